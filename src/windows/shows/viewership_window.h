// EDIT YOUR VIEWERSHIP: the average viewers (national TV) or buys (weekly
// pay-per-view) of the player's four weekly shows, each edited in place; the
// figures are kept in the store and written to "promotions.bv1" when the
// player goes back to the home screen.
#pragma once

#include "windows/kit/window_kit.h"
#include "windows/shows/show_window.h"

namespace vm {

class EditOkGroup;
class WindowHost;

class Form9 : public FormWindow {
  Q_OBJECT
 public:
  explicit Form9(WindowHost& windows);
  // Fills the window from the store and switches to it from the home screen.
  void Open() override;
  // HOME SCREEN: writes "promotions.bv1", then back to the home screen; a
  // failed write keeps the player here with nothing lost.
  void Label11_Click();
  // The close box answered Yes: writes "promotions.bv1" as HOME SCREEN does,
  // before the program ends; false when that write failed.
  bool WriteBeforeExit() override;

 private:
  WindowHost& windows_;
  ChangesSavedOnLeaving leaving_;
  EditOkGroup* editOk_ = nullptr;
};

}  // namespace vm
