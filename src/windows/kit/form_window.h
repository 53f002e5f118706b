// A window of the program, its place in twips, and the move from one window
// to another.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

namespace vm {

// Positions and sizes are given in twips, 15 to a pixel.
inline constexpr int kTwipsPerPixel = 15;
constexpr int Px(int twips) { return twips / kTwipsPerPixel; }
inline QRect TwipRect(int left, int top, int width, int height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}
inline constexpr int kClientWidthTwips = 19110;
inline constexpr int kClientHeightTwips = 9360;

// A window of the program: caption "Brawlvane - Vaultmend", a fixed client
// area of 19110 by 9360 twips, black under its background picture, Verdana.
class FormWindow : public QWidget {
  Q_OBJECT
 public:
  explicit FormWindow(const char* objectName, QWidget* parent = nullptr);
  // Fills the window and shows it in place of the window it is opened from.
  // Windows that are only ever switched to keep this empty.
  virtual void Open() {}
  // The close box was answered Yes and the program is about to end: a window
  // that writes its file when the player leaves it writes that file now.
  // False when the player, told that it could not be written, chose to stay.
  virtual bool WriteBeforeExit() { return true; }

  void setBackground(const QPixmap& picture);
  const QPixmap& background() const { return background_; }

  // A child control by its name; asserts that it exists and has that type.
  template <typename T>
  T* control(const char* name) const {
    T* w = findChild<T*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    Q_ASSERT_X(w, "FormWindow::control", name);
    return w;
  }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap background_;
};

// Moves the target to the current window's place (keeping its size), shows it,
// repaints it, then hides the current window.
void SwitchWindow(QWidget* current, QWidget* target);

}  // namespace vm
