// EDIT YOUR ATTENDANCE: the house-show, A-show TV, B-show TV and big-show
// attendance of the player's promotion, each edited in place; every accepted
// figure is written to "promotions.bv1" at once.
#pragma once

#include <string>

#include "model/shows/show_figures.h"
#include "model/store/save_folder.h"
#include "windows/kit/window_kit.h"

namespace vm {

class EditOkGroup;
class WindowHost;

class Form6 : public FormWindow {
  Q_OBJECT
 public:
  explicit Form6(WindowHost& windows);
  // Fills the window from the store and switches to it from the home screen.
  void Open() override;
  // HOME SCREEN: back to the home screen; nothing is written.
  void Label11_Click();

 private:
  // Stores an accepted figure into every player's record and writes the file.
  WriteResult storeFigure(Attendance row, const std::string& typed);
  // The row's caption for the figure as the player edits it.
  void showFigure(Attendance row, const std::string& figure);

  WindowHost& windows_;
  EditOkGroup* editOk_ = nullptr;
};

}  // namespace vm
