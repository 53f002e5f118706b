#include "windows/shows/show_window.h"

#include "model/common/text_codec.h"
#include "model/store/save_folder.h"
#include "windows/kit/dialogs.h"
#include "windows/kit/window_host.h"

namespace vm {

void BuildFigureRows(FormWindow* window, const std::array<FigureRow, 4>& rows) {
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

bool WriteWindowFile(WindowHost& windows, StoreFile file) {
  const WriteResult written = SaveChanges(windows.store(), windows.saveFolder(), {file});
  if (!written) {
    windows.dialogs().warn(WriteFailureText(written.error()));
    return false;
  }
  return true;
}

void WriteAndGoHome(FormWindow* window, WindowHost& windows, StoreFile file) {
  if (WriteWindowFile(windows, file)) windows.BackToHome(window);
}

}  // namespace vm
