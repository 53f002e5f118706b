// Drop-down lists, and the reaction that runs whenever one of their items is
// chosen.
#pragma once

#include <QComboBox>
#include <QObject>

namespace vm {

// A drop-down list. Besides Qt's change signals it reports the player's pick
// of the item that was already chosen, which changes nothing and so emits none
// of them. The mouse wheel turns it only once the player has entered it (by a
// click or Tab): over any other drop-down the wheel goes on to the window, and
// takes no focus.
class DropDown : public QComboBox {
  Q_OBJECT
 public:
  explicit DropDown(QWidget* parent = nullptr);

 signals:
  void chosenAgain(int index);

 protected:
  // The ways a player starts a pick: each notes the item chosen before it.
  void showPopup() override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  int indexBeforePick_ = -1;
};

// Runs the reaction whenever an item of the drop-down is chosen: at every
// change of its chosen item, by the player or by code, and at the player's
// pick of the item already chosen. A pick runs it once.
template <typename Receiver, typename Reaction>
void ConnectChoice(QComboBox* combo, Receiver* receiver, Reaction reaction) {
  auto* dropDown = qobject_cast<DropDown*>(combo);
  Q_ASSERT_X(dropDown, "ConnectChoice", "the control is not a drop-down of the kit");
  QObject::connect(dropDown, &QComboBox::currentIndexChanged, receiver, reaction);
  QObject::connect(dropDown, &DropDown::chosenAgain, receiver, reaction);
}

}  // namespace vm
