/*
 * Implements the helpers the show windows share: laying out four figure rows, and formatting a
 * Figure for a label (thousands mask) or for a box (whole number). ChangesSavedOnLeaving holds a
 * StoreChange from begin until the window is left. It then keeps or undoes that change according
 * to whether SaveFiles wrote the window's file.
 */
#include "windows/shows/show_window.h"

#include "model/common/text_codec.h"
#include "model/store/save_change.h"
#include "model/store/save_folder.h"
#include "windows/kit/dialogs.h"
#include "windows/kit/window_host.h"

namespace vm {

void BuildFigureRows(FormWindow* window, const std::array<FigureRow, 4>& rows) {
  // Example: the rows sit at tops 2160, 2760, 3360 and 3960. The figure label and its box share
  // one rectangle, so the box covers the label when it is shown.
  int top = 2160;
  for (const FigureRow& row : rows) {
    BuildControls(window, {
        {Kind::Label, row.captionLabel, 2040, top, 5295, 375, row.caption},
        {Kind::Label, row.figureLabel, 7440, top, 7575, 375, "$100,000,000"},
        {Kind::TextBox, row.box, 7440, top, 7575, 375, "Text1", Colour::Black, Colour::Silver,
         Align::Left, 11.25, false, true, row.boxLength},
        {Kind::LabelButton, row.editLabel, 15120, top, 1935, 375, "EDIT", Colour::White,
         Colour::DarkYellow, Align::Centre},
    });
    top += 600;
  }
}

QString FigureCaption(const Figure& figure) { return ShownText(FormatNumber(figure, Mask::Thousands)); }

QString FigureBoxText(const Figure& figure) { return ShowText(FormatNumber(figure, Mask::Whole)); }

ChangesSavedOnLeaving::ChangesSavedOnLeaving(FormWindow& window, WindowHost& windows, StoreFile file)
    : window_(window), windows_(windows), file_(file) {}

ChangesSavedOnLeaving::~ChangesSavedOnLeaving() {
  // The program ends: whatever was not saved is not kept.
  if (changes_) changes_->undo();
}

void ChangesSavedOnLeaving::begin() {
  // Opened again before it was left: the changes so far are still to save.
  if (!changes_) changes_ = std::make_unique<StoreChange>(windows_.store());
}

bool ChangesSavedOnLeaving::save() {
  const WriteResult written = SaveFiles(windows_.store(), windows_.saveFolder(), {file_});
  if (!written) {
    windows_.dialogs().warn(WriteFailureText(written));
    // Answering No returns false with changes_ untouched, so the player stays on the window and
    // the record goes on.
    if (!windows_.dialogs().ask(kLeaveWithoutSavingQuestion)) return false;
    if (changes_) changes_->undo();
  } else if (changes_) {
    changes_->keep();
  }
  changes_.reset();
  return true;
}

void ChangesSavedOnLeaving::leaveForHome() {
  if (save()) windows_.BackToHome(&window_);
}

bool ChangesSavedOnLeaving::leaveForExit() { return save(); }

}  // namespace vm
