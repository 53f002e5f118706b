// The horizontal scroll bars of the windows, which the player can also move
// from the keyboard.
#pragma once

#include <QScrollBar>

namespace vm {

// A horizontal scroll bar that takes the focus by Tab or a click. With the
// focus its keys move it as the desktop's own scroll bars move: Right and Down
// a step up, Left and Up a step down, Page Down a page up and Page Up a page
// down.
class ScrollBar : public QScrollBar {
  Q_OBJECT
 public:
  explicit ScrollBar(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vm
