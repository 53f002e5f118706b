// EDIT YOUR FEUDS: the current feuds of the save, each with its heat bar;
// heat, longevity and state are changed in the store and written to
// "maindata.bv1" when the player goes back to the home screen.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/shows/feud_rules.h"
#include "windows/kit/window_kit.h"
#include "windows/shows/show_window.h"

namespace vm {

class WindowHost;

class Form7 : public FormWindow {
  Q_OBJECT
 public:
  explicit Form7(WindowHost& windows);
  // Fills the list of feuds from the store and switches to the window from the
  // home screen.
  void Open() override;

  // A feud chosen in the list (index into FeudCombo).
  void FeudCombo_Click(int index);
  void AddLongevityButton_Click();
  void IncreaseButton_Click();
  void MakeWarmButton_Click();
  // HOME SCREEN: writes "maindata.bv1", then back to the home screen; a failed
  // write keeps the player here with nothing lost.
  void Label11_Click();
  // The close box answered Yes: writes "maindata.bv1" as HOME SCREEN does,
  // before the program ends; false when that write failed.
  bool WriteBeforeExit() override;

  // The line of the main data at which the selected feud's slot begins; 0
  // until a feud is first selected, and kept while the window is away.
  std::int16_t FeudPos() const { return feudPos_; }

 private:
  std::size_t slot() const { return static_cast<std::size_t>(feudPos_); }
  // Shows the view: the bar's picture and width, the buttons and the warning.
  void showView();
  void sizeBar();

  WindowHost& windows_;
  ChangesSavedOnLeaving leaving_;
  std::int16_t feudPos_ = 0;
  FeudView view_;
};

}  // namespace vm
