/*
 * Builds and runs the window where the player edits one figure: the average PPV buys of a Big
 * Show. The window has a caption label, a hidden text box lying over it and an EDIT label, all
 * tied together by one EditOkGroup row. The row reads its starting text through ReadPpvBuys and
 * hands an accepted figure to StorePpvBuys, which changes only the store. A ChangesSavedOnLeaving
 * member, begun in Open, records those store changes. It writes the StoreFile::Promotions file
 * when HOME SCREEN is clicked or the program closes.
 */
#include "windows/shows/ppv_buys_window.h"

#include <optional>

#include "model/common/numbers.h"
#include "model/shows/show_figures.h"
#include "model/store/save_layout.h"
#include "model/store/saved_game_store.h"
#include "windows/kit/edit_ok.h"
#include "windows/kit/window_host.h"
#include "windows/shows/show_window.h"

namespace vm {

Form8::Form8(WindowHost& windows)
    : FormWindow("Form8"), windows_(windows), leaving_(*this, windows, StoreFile::Promotions) {
  const int button = Colour::DarkYellow;
  BuildControls(this, {
      {Kind::Label, "OverviewLbl", 1800, 1920, 15015, 375,
       "Enter the average number of PPV buys for a Big Show with average prestige"},
      {Kind::Label, "Label1", 2280, 2640, 5055, 375, "Number of Buys"},
      {Kind::Label, "PPVBuysLbl", 7440, 2640, 7575, 375, "$100,000,000"},
      {Kind::TextBox, "PPVBuysTxt", 7440, 2640, 7575, 375, "Text1", Colour::Black, Colour::Silver,
       Align::Left, 11.25, false, true, 9},
      {Kind::LabelButton, "EditLbl1", 15120, 2640, 1935, 375, "EDIT", Colour::White, button,
       Align::Centre},
      {Kind::LabelButton, "Label11", 240, 8760, 18615, 375, "HOME SCREEN", Colour::White, button,
       Align::Centre},
  });
  setBackground(Picture("form8"));

  // The group's single row binds EDIT, the box and the figure label. It is given the shared bounds
  // of 1000 to 100000000 and the warning text from show_window.h.
  editOk_ = new EditOkGroup(windows_.dialogs(), EditOkGroup::Style{}, *this);
  editOk_->addRow({
      .editLabel = "EditLbl1",
      .box = "PPVBuysTxt",
      .figureLabel = "PPVBuysLbl",
      .lower = kFewestBuysOrViewers,
      .upper = kMostBuysOrViewers,
      .rejectMessage = kBuysOrViewersMessage,
      .storedText = [this] {
        const std::optional<Figure> buys = ReadPpvBuys(windows_.store());
        return buys ? FigureBoxText(*buys) : QString();
      },
      // Kept in the store only; HOME SCREEN writes the file.
      .store = [this](const std::string& typed) {
        // The label takes the new caption only when StorePpvBuys reports the figure stored, so a
        // refused store leaves the old figure on show.
        const Figure buys = ReadFigure(typed);
        if (StorePpvBuys(windows_.store(), buys.number)) {
          control<QLabel>("PPVBuysLbl")->setText(FigureCaption(buys));
        }
        return WriteResult();
      },
  });
  editOk_->setLockedLabels({control<LabelButton>("Label11")});
  SelectAllOnFocus(control<TextBox>("PPVBuysTxt"));
  connect(control<LabelButton>("Label11"), &LabelButton::clicked, this, &Form8::Label11_Click);
}

void Form8::Open() {
  // Called before anything here can change the store, so that every edit of this visit is later
  // kept or undone together with the rest.
  leaving_.begin();
  auto* label = control<QLabel>("PPVBuysLbl");
  auto* box = control<TextBox>("PPVBuysTxt");
  // Without a record of the player's the save has no figure: nothing to show or edit.
  const std::optional<Figure> buys = ReadPpvBuys(windows_.store());
  label->setText(buys ? FigureCaption(*buys) : QString());
  PutBoxText(box, buys ? FigureBoxText(*buys) : QString());
  // Row 0 is the only row; it is made unavailable when there is no figure, so EDIT cannot store
  // into a save that lacks the record.
  editOk_->setRowAvailable(0, buys.has_value());
  // The box is hidden and the label shown on every visit, whatever state the row was in when the
  // window was last left.
  box->hide();
  label->show();
  SwitchWindow(&windows_.window(WindowHost::kHome), this);
}

void Form8::Label11_Click() { leaving_.leaveForHome(); }

bool Form8::WriteBeforeExit() { return leaving_.leaveForExit(); }

}  // namespace vm
