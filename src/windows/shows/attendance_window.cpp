#include "windows/shows/attendance_window.h"

#include <array>

#include "model/common/numbers.h"
#include "model/common/text_codec.h"
#include "model/store/encodings.h"
#include "model/store/save_layout.h"
#include "model/store/saved_game_store.h"
#include "windows/kit/edit_ok.h"
#include "windows/kit/window_host.h"
#include "windows/shows/show_window.h"

namespace vm {

namespace {

// The four rows under the hint, in the order of Form6::Row.
constexpr std::array<FigureRow, 4> kControls = {{
    {"Label1", "House Show Attendance", "HouseShowAttLbl", "HouseShowAttTxt", "EditLbl1", 6},
    {"Label4", "A-Show TV Attendance", "AShowAttLbl", "AShowAttTxt", "EditLbl2", 6},
    {"Label7", "B-Show TV Attendance", "BShowAttLbl", "BShowAttTxt", "EditLbl3", 2},
    {"Label3", "Big Show Attendance (on PPV)", "BigShowAttLbl", "BigShowAttTxt", "EditLbl4", 6},
}};

struct Figure {
  std::size_t line;  // in the promotion record
  double lower, upper;
  const char* rejectMessage;
};

const char* const kRangeMessage = "Figure must be a whole number in the range 10-500000.";

constexpr std::array<Figure, 4> kFigures = {{
    {PromotionLine::HouseShowAttendance, 10, 500000, kRangeMessage},
    {PromotionLine::AShowTvAttendance, 10, 500000, kRangeMessage},
    {PromotionLine::BShowAttendancePercent, 10, 99,
     "Figure must be a whole number in the range 10-99."},
    {PromotionLine::BigShowAttendanceBase, 10, 500000, kRangeMessage},
}};

constexpr std::array<Form6::Row, 4> kAllRows = {Form6::Row::HouseShow, Form6::Row::AShowTv,
                                                Form6::Row::BShowTv, Form6::Row::BigShow};

const FigureRow& Controls(Form6::Row row) { return kControls[static_cast<std::size_t>(row)]; }
const Figure& FigureOf(Form6::Row row) { return kFigures[static_cast<std::size_t>(row)]; }

// A B-show percentage of "-" has never been set; the game's own default is 60.
constexpr std::string_view kUnsetPercent = "-";
constexpr std::string_view kDefaultPercent = "60";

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

  editOk_ = new EditOkGroup(windows_.dialogs(), EditOkGroup::Style{}, this);
  for (Row row : kAllRows) {
    EditOkGroup::Row r;
    r.editLabel = control<LabelButton>(Controls(row).editLabel);
    r.box = control<TextBox>(Controls(row).box);
    r.figureLabel = control<QLabel>(Controls(row).figureLabel);
    r.lower = FigureOf(row).lower;
    r.upper = FigureOf(row).upper;
    r.rejectMessage = QString::fromUtf8(FigureOf(row).rejectMessage);
    r.storedText = [this, row] {
      QString text;
      for (std::size_t record : FindPlayerPromotionRecord(windows_.store())) text = boxText(record, row);
      return text;
    };
    r.store = [this, row](const std::string& typed) { return storeFigure(row, typed); };
    editOk_->addRow(std::move(r));
  }
  editOk_->setLockedLabels({control<LabelButton>("Label11")});
  // The big-show box has no focus event of its own.
  for (Row row : {Row::HouseShow, Row::AShowTv, Row::BShowTv}) {
    SelectAllOnFocus(control<TextBox>(Controls(row).box));
  }
  connect(control<LabelButton>("Label11"), &LabelButton::clicked, this, &Form6::Label11_Click);
}

QString Form6::boxText(std::size_t record, Row row) {
  StoreList& promotions = windows_.store()[L::Promotions];
  const std::size_t line = record + FigureOf(row).line;
  switch (row) {
    case Row::BShowTv:
      if (promotions.read(line) == kUnsetPercent) promotions.set(line, std::string(kDefaultPercent));
      return ShowText(promotions.read(line));
    case Row::BigShow:
      return QString::fromStdString(DecodeBigShowAttendance(promotions.read(line)));
    case Row::HouseShow:
    case Row::AShowTv:
      break;
  }
  return ShowText(promotions.read(line));
}

// Rows 1 to 3 show their stored line; the big show is labelled where it is set.
void Form6::setFigureLabel(Row row, std::size_t record) {
  const std::string& line = windows_.store()[L::Promotions].read(record + FigureOf(row).line);
  auto* label = control<QLabel>(Controls(row).figureLabel);
  if (row == Row::BShowTv) {
    label->setText(ShowText(line) + QStringLiteral("% of the A-Show Attendance"));
  } else {
    label->setText(MaskedText(NumericValue(line), Mask::Thousands));
  }
}

void Form6::Open() {
  for (std::size_t record : FindPlayerPromotionRecord(windows_.store())) {
    for (Row row : {Row::HouseShow, Row::AShowTv, Row::BShowTv}) {
      // The box is filled first: it puts 60 in place of an unset B-show percentage.
      PutBoxText(control<TextBox>(Controls(row).box), boxText(record, row));
      setFigureLabel(row, record);
    }
    auto* bigBox = control<TextBox>(Controls(Row::BigShow).box);
    PutBoxText(bigBox, boxText(record, Row::BigShow));
    control<QLabel>(Controls(Row::BigShow).figureLabel)
        ->setText(MaskedText(NumericValue(bigBox->text().toStdString()), Mask::Thousands));
  }
  for (const FigureRow& row : kControls) {
    control<TextBox>(row.box)->hide();
    control<QLabel>(row.figureLabel)->show();
  }
  SwitchWindow(&windows_.window(WindowHost::kHome), this);
}

WriteResult Form6::storeFigure(Row row, const std::string& typed) {
  StoreList& promotions = windows_.store()[L::Promotions];
  for (std::size_t record : FindPlayerPromotionRecord(windows_.store())) {
    const std::size_t line = record + FigureOf(row).line;
    if (row == Row::BigShow) {
      promotions.set(line, EncodeBigShowAttendance(typed));
      // The label shows the figure as typed, not the one the stored line gives back.
      control<QLabel>(Controls(row).figureLabel)->setText(MaskedText(NumericValue(typed), Mask::Thousands));
    } else {
      promotions.set(line, typed);
      setFigureLabel(row, record);
    }
  }
  return RewriteListFile(windows_.saveFolder(), SaveFile::Promotions, promotions);
}

void Form6::Label11_Click() { windows_.BackToHome(this); }

}  // namespace vm
