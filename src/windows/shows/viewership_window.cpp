/*
 * Builds and runs the window for the figures of the player's four weekly shows. Each of the four
 * rows from BuildFigureRows gets its own EditOkGroup row, whose lambdas capture the show's index.
 * They read through ReadShowFigure and store through StoreShowFigure, into the store only. Open
 * reads the whole Viewership record to name the rows and decide which are visible. It then swaps
 * the instruction for a no-shows message when no EDIT label remains visible. ChangesSavedOnLeaving
 * records the edits from Open onwards and writes the StoreFile::Promotions file on HOME SCREEN or
 * exit.
 */
#include "windows/shows/viewership_window.h"

#include <array>
#include <optional>

#include "model/common/numbers.h"
#include "model/common/text_codec.h"
#include "model/shows/show_figures.h"
#include "model/store/save_layout.h"
#include "model/store/saved_game_store.h"
#include "windows/kit/edit_ok.h"
#include "windows/kit/window_host.h"
#include "windows/shows/show_window.h"

namespace vm {

namespace {

// A Show 1, A Show 2, B Show 1, B Show 2, in the order of Viewership::shows.
constexpr std::array<FigureRow, 4> kShows = {{
    {"AShow1Name", "A Show 1", "AShow1ViewersLbl", "AShow1ViewersTxt", "EditLbl1", 9},
    {"AShow2Name", "A Show 2", "AShow2ViewersLbl", "AShow2ViewersTxt", "EditLbl2", 9},
    {"BShow1Name", "B Show 1", "BShow1ViewersLbl", "BShow1ViewersTxt", "EditLbl3", 9},
    {"BShow2Name", "B Show 2", "BShow2ViewersLbl", "BShow2ViewersTxt", "EditLbl4", 9},
}};

// Open puts this text back on every visit, because an earlier visit may have replaced it with
// kNoShows.
const QString kInstruction =
    QStringLiteral("Enter the average number of viewers if on National TV or buys if weekly PPV");
const QString kNoShows = QStringLiteral("You have no shows airing on National TV or Weekly PPV.");

}  // namespace

Form9::Form9(WindowHost& windows)
    : FormWindow("Form9"), windows_(windows), leaving_(*this, windows, StoreFile::Promotions) {
  BuildControls(this, {
      {Kind::Label, "OverviewLbl", 1800, 1440, 15015, 375,
       "Enter the average number of viewers if on National TV or buys if weekly PPV"},
      {Kind::LabelButton, "Label11", 240, 8760, 18615, 375, "HOME SCREEN", Colour::White,
       Colour::DarkYellow, Align::Centre},
  });
  BuildFigureRows(this, kShows);
  setBackground(Picture("form9"));

  editOk_ = new EditOkGroup(windows_.dialogs(), EditOkGroup::Style{}, *this);
  // The position in kShows is the show index passed to ReadShowFigure and StoreShowFigure, so the
  // table's order must match the record's.
  for (std::size_t show = 0; show < kShows.size(); ++show) {
    const FigureRow& parts = kShows[show];
    editOk_->addRow({
        .editLabel = parts.editLabel,
        .box = parts.box,
        .figureLabel = parts.figureLabel,
        .lower = kFewestBuysOrViewers,
        .upper = kMostBuysOrViewers,
        .rejectMessage = kBuysOrViewersMessage,
        .storedText = [this, show] {
          const std::optional<Figure> figure = ReadShowFigure(windows_.store(), show);
          return figure ? FigureBoxText(*figure) : QString();
        },
        // Kept in the store only; HOME SCREEN writes the file.
        .store = [this, show, label = parts.figureLabel](const std::string& typed) {
          // The caption is updated only when StoreShowFigure accepts the typed text; otherwise the
          // old figure stays on the label.
          if (StoreShowFigure(windows_.store(), show, typed)) {
            control<QLabel>(label)->setText(FigureCaption(ReadFigure(typed)));
          }
          return WriteResult();
        },
    });
    SelectAllOnFocus(control<TextBox>(parts.box));
  }
  editOk_->setLockedLabels({control<LabelButton>("Label11")});
  connect(control<LabelButton>("Label11"), &LabelButton::clicked, this, &Form9::Label11_Click);
}

void Form9::Open() {
  leaving_.begin();
  auto* overview = control<QLabel>("OverviewLbl");
  overview->setText(kInstruction);
  if (const std::optional<Viewership> viewership = ReadViewership(windows_.store())) {
    for (std::size_t show = 0; show < kShows.size(); ++show) {
      const FigureRow& parts = kShows[show];
      const WeeklyShow& weekly = viewership->shows[show];
      auto* name = control<QLabel>(parts.captionLabel);
      auto* label = control<QLabel>(parts.figureLabel);
      auto* box = control<TextBox>(parts.box);
      auto* edit = control<LabelButton>(parts.editLabel);
      // Each visit starts with the box hidden, so the figure label is what shows.
      box->hide();
      editOk_->setRowAvailable(show, true);
      // Example: a show with an empty name keeps whatever texts it had and is hidden below. A
      // named show of a promotion whose national flag is false gets its texts filled but stays
      // hidden too.
      const bool shown = !weekly.name.empty();
      if (shown) {
        name->setText(ShownText(weekly.name));
        label->setText(FigureCaption(weekly.figure));
        PutBoxText(box, FigureBoxText(weekly.figure));
      }
      // A promotion without national reach has no show to edit here.
      for (QWidget* w : std::initializer_list<QWidget*>{name, label, edit})
        w->setVisible(shown && viewership->national);
    }
  } else {
    // Without a record of the player's the save has no shows: each row shows
    // no name and no figure, and cannot be edited.
    for (std::size_t show = 0; show < kShows.size(); ++show) {
      const FigureRow& parts = kShows[show];
      // Texts are cleared but the three controls are shown again, which undoes any hiding left by
      // an earlier visit.
      control<QLabel>(parts.captionLabel)->clear();
      control<QLabel>(parts.figureLabel)->clear();
      auto* box = control<TextBox>(parts.box);
      PutBoxText(box, QString());
      box->hide();
      for (const char* shown : {parts.captionLabel, parts.figureLabel, parts.editLabel}) {
        control<QWidget>(shown)->show();
      }
      editOk_->setRowAvailable(show, false);
    }
  }
  // isHidden tells an explicit hide, which setVisible(false) above sets, even before the window is
  // on screen; isVisible would be false for every row at that point.
  bool anyShow = false;
  for (const FigureRow& parts : kShows) anyShow = anyShow || !control<LabelButton>(parts.editLabel)->isHidden();
  // Example: with no record every EDIT label was shown, so the instruction stays. With the
  // national flag false, all four were hidden and kNoShows replaces the instruction.
  if (!anyShow) overview->setText(kNoShows);
  SwitchWindow(&windows_.window(WindowHost::kHome), this);
}

void Form9::Label11_Click() { leaving_.leaveForHome(); }

bool Form9::WriteBeforeExit() { return leaving_.leaveForExit(); }

}  // namespace vm
