// A label that acts as a button, as the windows' capital captions do.
#pragma once

#include <QLabel>

namespace vm {

// A label that acts as a button: a left click while it is enabled emits
// clicked(); a double-click is one click.
class LabelButton : public QLabel {
  Q_OBJECT
 public:
  explicit LabelButton(QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // The second press of a double-click: it makes no click of its own.
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

}  // namespace vm
