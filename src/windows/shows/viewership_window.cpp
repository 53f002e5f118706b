#include "windows/shows/viewership_window.h"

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

// A Show 1, A Show 2, B Show 1, B Show 2, in the order of ShowBlock::Starts.
constexpr std::array<FigureRow, 4> kShows = {{
    {"AShow1Name", "A Show 1", "AShow1ViewersLbl", "AShow1ViewersTxt", "EditLbl1", 9},
    {"AShow2Name", "A Show 2", "AShow2ViewersLbl", "AShow2ViewersTxt", "EditLbl2", 9},
    {"BShow1Name", "B Show 1", "BShow1ViewersLbl", "BShow1ViewersTxt", "EditLbl3", 9},
    {"BShow2Name", "B Show 2", "BShow2ViewersLbl", "BShow2ViewersTxt", "EditLbl4", 9},
}};

const QString kInstruction =
    QStringLiteral("Enter the average number of viewers if on National TV or buys if weekly PPV");
const QString kNoShows = QStringLiteral("You have no shows airing on National TV or Weekly PPV.");

std::size_t Line(std::size_t record, std::size_t show, std::size_t inBlock) {
  return record + ShowBlock::Starts[show] + inBlock;
}

}  // namespace

Form9::Form9(WindowHost& windows) : FormWindow("Form9"), windows_(windows) {
  BuildControls(this, {
      {Kind::Label, "OverviewLbl", 1800, 1440, 15015, 375,
       "Enter the average number of viewers if on National TV or buys if weekly PPV"},
      {Kind::LabelButton, "Label11", 240, 8760, 18615, 375, "HOME SCREEN", Colour::White,
       Colour::DarkYellow, Align::Centre},
  });
  BuildFigureRows(this, kShows);
  setBackground(Picture("form9"));

  editOk_ = new EditOkGroup(windows_.dialogs(), EditOkGroup::Style{}, this);
  for (std::size_t show = 0; show < kShows.size(); ++show) {
    const FigureRow& parts = kShows[show];
    auto* label = control<QLabel>(parts.figureLabel);
    EditOkGroup::Row row;
    row.editLabel = control<LabelButton>(parts.editLabel);
    row.box = control<TextBox>(parts.box);
    row.figureLabel = label;
    row.lower = 1000;
    row.upper = 100000000;
    row.rejectMessage =
        QStringLiteral("Must be a whole numeric value in the range 1000 - 100000000.");
    // Every record of the player's promotion is visited, so the last one's figure is put back.
    row.storedText = [this, show] {
      QString text;
      for (std::size_t record : FindPlayerPromotionRecord(windows_.store()))
        text = MaskedText(shownFigure(record, show), Mask::Whole);
      return text;
    };
    // Kept in the store only; HOME SCREEN writes the file.
    row.store = [this, show, label](const std::string& typed) {
      StoreList& promotions = windows_.store()[L::Promotions];
      const std::vector<std::size_t> records = FindPlayerPromotionRecord(windows_.store());
      for (std::size_t record : records) {
        const bool payPerView = promotions.read(Line(record, show, ShowBlock::ShowKind)) == ShowBlock::PPV;
        promotions.set(Line(record, show, ShowBlock::ShowFigure),
                       payPerView ? typed : EncodeNationalViewers(NumericValue(typed)));
      }
      if (!records.empty()) label->setText(MaskedText(NumericValue(typed), Mask::Thousands));
      return WriteResult();
    };
    editOk_->addRow(std::move(row));
    SelectAllOnFocus(control<TextBox>(parts.box));
  }
  editOk_->setLockedLabels({control<LabelButton>("Label11")});
  connect(control<LabelButton>("Label11"), &LabelButton::clicked, this, &Form9::Label11_Click);
}

double Form9::shownFigure(std::size_t record, std::size_t show) const {
  const StoreList& promotions = windows_.store()[L::Promotions];
  const std::string& figure = promotions.read(Line(record, show, ShowBlock::ShowFigure));
  if (promotions.read(Line(record, show, ShowBlock::ShowKind)) == ShowBlock::PPV) return NumericValue(figure);
  return DecodeNationalViewers(figure);
}

void Form9::Open() {
  auto* overview = control<QLabel>("OverviewLbl");
  overview->setText(kInstruction);
  const std::vector<std::size_t> records = FindPlayerPromotionRecord(windows_.store());
  if (!records.empty()) {
    // Only the first record of the player's promotion is shown.
    const std::size_t record = records.front();
    const StoreList& promotions = windows_.store()[L::Promotions];
    const bool national = promotions.read(record + PromotionLine::TvReach) == PromotionLine::National;
    for (std::size_t show = 0; show < kShows.size(); ++show) {
      const FigureRow& parts = kShows[show];
      auto* name = control<QLabel>(parts.captionLabel);
      auto* label = control<QLabel>(parts.figureLabel);
      auto* box = control<TextBox>(parts.box);
      auto* edit = control<LabelButton>(parts.editLabel);
      const std::string& showName = promotions.read(Line(record, show, ShowBlock::ShowName));
      box->hide();
      const bool shown = !showName.empty();
      if (shown) {
        name->setText(ShownText(showName));
        label->setText(MaskedText(shownFigure(record, show), Mask::Thousands));
        PutBoxText(box, MaskedText(shownFigure(record, show), Mask::Whole));
      }
      // A promotion without national reach has no show to edit here.
      for (QWidget* w : std::initializer_list<QWidget*>{name, label, edit})
        w->setVisible(shown && national);
    }
  }
  bool anyShow = false;
  for (const FigureRow& parts : kShows) anyShow = anyShow || !control<LabelButton>(parts.editLabel)->isHidden();
  if (!anyShow) overview->setText(kNoShows);
  SwitchWindow(&windows_.window(WindowHost::kHome), this);
}

void Form9::Label11_Click() { WriteAndGoHome(this, windows_, SaveFile::Promotions, L::Promotions); }

}  // namespace vm
