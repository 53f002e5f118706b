/*
 * Builds the attendance editing window from four figure rows. Each row is wired into an
 * EditOkGroup with its accepted range, a reader of the stored figure and a writer. Open reads each
 * row's figure from the store, fills the hidden box and the caption, and makes rows with no figure
 * unavailable before switching from the home screen. An accepted figure goes through storeFigure,
 * which runs StoreAttendance inside SaveChange for the promotions file. kControls, kLimits and
 * kAllRows are all indexed by Attendance's numeric value, so their orders must stay in step.
 */
#include "windows/shows/attendance_window.h"

#include <array>
#include <optional>

#include "model/common/text_codec.h"
#include "model/shows/show_figures.h"
#include "model/store/save_change.h"
#include "model/store/save_layout.h"
#include "model/store/saved_game_store.h"
#include "windows/kit/edit_ok.h"
#include "windows/kit/window_host.h"
#include "windows/shows/show_window.h"

namespace vm {

namespace {

// The four rows under the hint, in the order of Attendance.
constexpr std::array<FigureRow, 4> kControls = {{
    {"Label1", "House Show Attendance", "HouseShowAttLbl", "HouseShowAttTxt", "EditLbl1", 6},
    {"Label4", "A-Show TV Attendance", "AShowAttLbl", "AShowAttTxt", "EditLbl2", 6},
    {"Label7", "B-Show TV Attendance", "BShowAttLbl", "BShowAttTxt", "EditLbl3", 2},
    {"Label3", "Big Show Attendance (on PPV)", "BigShowAttLbl", "BigShowAttTxt", "EditLbl4", 6},
}};

// The figures the rows accept, in the order of Attendance.
struct Limits {
  // The accepted range, passed to the row's EditOkGroup entry as lower and upper.
  double lower, upper;
  const char* rejectMessage;
};

// Shared by the three rows whose range is 10 to 500000.
const char* const kRangeMessage = "Figure must be a whole number in the range 10-500000.";

// Only the third entry, the B-show row, has the narrower 10 to 99 range.
constexpr std::array<Limits, 4> kLimits = {{
    {10, 500000, kRangeMessage},
    {10, 500000, kRangeMessage},
    {10, 99, "Figure must be a whole number in the range 10-99."},
    {10, 500000, kRangeMessage},
}};

// Rows are visited in this order when building the edit group and on each Open.
constexpr std::array<Attendance, 4> kAllRows = {Attendance::HouseShow, Attendance::AShowTv,
                                                 Attendance::BShowPercent, Attendance::BigShow};

// Turns a row into its position in kControls and kLimits, which assumes the enum's values run 0 to
// 3 in the table order.
std::size_t Index(Attendance row) { return static_cast<std::size_t>(row); }

}  // namespace

Form6::Form6(WindowHost& windows) : FormWindow("Form6"), windows_(windows) {
  BuildControls(this, {
      {Kind::Label, "OverviewLbl", 1800, 1440, 15015, 375,
       "Click OK while text is blank to revert to the saved figure"},
      {Kind::Label, "Label2", 2040, 4680, 15015, 495,
       "Note - Big Show attendance should be based on Big Shows with average prestige."},
      {Kind::LabelButton, "Label11", 240, 8760, 18615, 375, "HOME SCREEN", Colour::White,
       Colour::DarkYellow, Align::Centre},
  });
  BuildFigureRows(this, kControls);
  setBackground(Picture("form6"));

  editOk_ = new EditOkGroup(windows_.dialogs(), EditOkGroup::Style{}, *this);
  for (Attendance row : kAllRows) {
    const FigureRow& controls = kControls[Index(row)];
    const Limits& limits = kLimits[Index(row)];
    // storedText gives an empty text when the store has no figure for the row; store hands the
    // typed text to storeFigure.
    editOk_->addRow({
        .editLabel = controls.editLabel,
        .box = controls.box,
        .figureLabel = controls.figureLabel,
        .lower = limits.lower,
        .upper = limits.upper,
        .rejectMessage = QString::fromUtf8(limits.rejectMessage),
        .storedText = [this, row] { return ShowText(ReadAttendance(windows_.store(), row).value_or("")); },
        .store = [this, row](const std::string& typed) { return storeFigure(row, typed); },
    });
  }
  // The HOME SCREEN button is the only label handed to the group as locked.
  editOk_->setLockedLabels({control<LabelButton>("Label11")});
  // The big-show box has no focus event of its own.
  for (Attendance row : {Attendance::HouseShow, Attendance::AShowTv, Attendance::BShowPercent}) {
    SelectAllOnFocus(control<TextBox>(kControls[Index(row)].box));
  }
  connect(control<LabelButton>("Label11"), &LabelButton::clicked, this, &Form6::Label11_Click);
}

void Form6::showFigure(Attendance row, const std::string& figure) {
  // The caption text comes from AttendanceCaption, so it can differ from the raw figure stored.
  control<QLabel>(kControls[Index(row)].figureLabel)->setText(ShownText(AttendanceCaption(row, figure)));
}

void Form6::Open() {
  for (Attendance row : kAllRows) {
    // Read box by box: the B-show box puts 60 in place of an unset percentage.
    const std::optional<std::string> figure = ReadAttendance(windows_.store(), row);
    // Without a record of the player's the save has no figure: nothing to show or edit.
    PutBoxText(control<TextBox>(kControls[Index(row)].box), figure ? ShowText(*figure) : QString());
    if (figure) {
      showFigure(row, *figure);
    } else {
      control<QLabel>(kControls[Index(row)].figureLabel)->clear();
    }
    // A row with no stored figure stays unavailable, so nothing can be typed into it.
    editOk_->setRowAvailable(Index(row), figure.has_value());
  }
  // Every box is hidden and every caption shown, so each Open starts in display mode whatever edit
  // was left open before.
  for (const FigureRow& row : kControls) {
    control<TextBox>(row.box)->hide();
    control<QLabel>(row.figureLabel)->show();
  }
  SwitchWindow(&windows_.window(WindowHost::kHome), this);
}

WriteResult Form6::storeFigure(Attendance row, const std::string& typed) {
  bool stored = false;
  // stored is set inside the change callback, so it is only true if SaveChange ran it and
  // StoreAttendance reported success.
  const WriteResult written = SaveChange(windows_.store(), windows_.saveFolder(), {StoreFile::Promotions},
                                         [&] { stored = StoreAttendance(windows_.store(), row, typed); });
  // The caption changes only when both the file write and the store succeed; the write result is
  // returned either way.
  if (written && stored) showFigure(row, typed);
  return written;
}

void Form6::Label11_Click() { windows_.BackToHome(this); }

}  // namespace vm
