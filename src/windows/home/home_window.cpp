/*
 * Builds the home screen from a control table, wires its eight menu labels, and gives its three
 * figures in-place editors run by an EditOkGroup. Open reads the figures from the store, fills the
 * captions through ShowLoadedSave, then switches in from the save chooser. Each accepted figure is
 * written through one SaveChange naming a single save file, and its caption changes only after
 * that write. OverviewLabelText is shared state: ShowLoadedSave sets it, and the group reads it
 * back to restore the overview after an edit.
 */
#include "windows/home/home_window.h"

#include <optional>
#include <string>

#include "model/common/text_codec.h"
#include "model/home/home_figures.h"
#include "model/store/save_change.h"
#include "model/store/save_layout.h"
#include "model/store/saved_game_store.h"
#include "windows/kit/edit_ok.h"
#include "windows/kit/window_host.h"

namespace vm {

namespace {

// The menu labels, top to bottom, and their clicks.
struct MenuEntry {
  const char* name;
  void (Form3::*click)();
};
// Both the click wiring in the constructor and the labels locked during an edit come from this
// table, so an entry added here is wired and locked alike.
constexpr MenuEntry kMenu[] = {
    {"Label8", &Form3::Label8_Click},   {"Label9", &Form3::Label9_Click},
    {"Label10", &Form3::Label10_Click}, {"Label13", &Form3::Label13_Click},
    {"Label15", &Form3::Label15_Click}, {"Label14", &Form3::Label14_Click},
    {"Label11", &Form3::Label11_Click}, {"Label12", &Form3::Label12_Click},
};

}  // namespace

Form3::Form3(WindowHost& windows) : FormWindow("Form3"), windows_(windows) {
  namespace C = Colour;
  // Row height in twips; rows start 480 apart (1920, 2400, 2880), leaving 105 twips between one
  // row's bottom and the next row's top.
  constexpr int kRow = 375;
  // Each text box takes exactly its figure label's place and starts hidden with a typing limit of
  // 15; Shape1 frames the figure rows, spanning 1800 to 3375 around rows ending at 3255.
  BuildControls(this, {
      {Kind::Label, "OverviewLbl", 2040, 1440, 15015, kRow, "Details of save show here"},
      {Kind::Label, "Label1", 2160, 1920, 5055, kRow, "Your Bank Balance"},
      {Kind::Label, "Label2", 2160, 2400, 5055, kRow, "Your Promoter Rating"},
      {Kind::Label, "Label3", 2160, 2880, 5055, kRow, "Your Promotion Momentum"},
      {Kind::Label, "BankBalanceLbl", 7320, 1920, 7575, kRow, "$100,000,000"},
      {Kind::Label, "PromoterRatinglbl", 7320, 2400, 7575, kRow, "75%"},
      {Kind::Label, "PromMomentumlbl", 7320, 2880, 7575, kRow, "82%"},
      {Kind::TextBox, "BankBalanceTxt", 7320, 1920, 7575, kRow, "Text1", C::Black, C::Silver,
       Align::Left, 11.25, false, true, 15},
      {Kind::TextBox, "PromoterRatingTxt", 7320, 2400, 7575, kRow, "Text1", C::Black, C::Silver,
       Align::Left, 11.25, false, true, 15},
      {Kind::TextBox, "PromMomentumTxt", 7320, 2880, 7575, kRow, "Text1", C::Black, C::Silver,
       Align::Left, 11.25, false, true, 15},
      {Kind::LabelButton, "EditLbl1", 15000, 1920, 1935, kRow, "EDIT", C::White, C::DarkYellow,
       Align::Centre},
      {Kind::LabelButton, "EditLbl2", 15000, 2400, 1935, kRow, "EDIT", C::White, C::DarkYellow,
       Align::Centre},
      {Kind::LabelButton, "EditLbl3", 15000, 2880, 1935, kRow, "EDIT", C::White, C::DarkYellow,
       Align::Centre},
      {Kind::Shape, "Shape1", 2040, 1800, 15015, 1575, "", C::DarkYellow},
      {Kind::LabelButton, "Label8", 5820, 4200, 7455, kRow, "EDIT YOUR WRESTLERS", C::White,
       C::DarkYellow, Align::Centre},
      {Kind::LabelButton, "Label9", 5820, 4680, 7455, kRow, "EDIT OTHER WRESTLERS", C::White,
       C::DarkYellow, Align::Centre},
      {Kind::LabelButton, "Label10", 5820, 5160, 7455, kRow, "EDIT YOUR ATTENDANCE", C::White,
       C::DarkYellow, Align::Centre},
      {Kind::LabelButton, "Label13", 5820, 5640, 7455, kRow, "EDIT YOUR FEUDS", C::White,
       C::DarkYellow, Align::Centre},
      {Kind::LabelButton, "Label15", 5820, 6120, 7455, kRow, "EDIT YOUR PPV BUYS", C::White,
       C::DarkYellow, Align::Centre},
      {Kind::LabelButton, "Label14", 5820, 6600, 7455, kRow, "EDIT YOUR VIEWERSHIP", C::White,
       C::DarkYellow, Align::Centre},
      {Kind::LabelButton, "Label11", 5820, 7440, 7455, kRow, "LOAD A DIFFERENT SAVE", C::White,
       C::DarkYellow, Align::Centre},
      {Kind::LabelButton, "Label12", 5820, 7920, 7455, kRow, "EXIT", C::White, C::DarkYellow,
       Align::Centre},
  });
  setBackground(Picture("form3"));

  for (const MenuEntry& entry : kMenu) {
    connect(control<LabelButton>(entry.name), &LabelButton::clicked, this, entry.click);
  }
  // Must follow BuildControls: the editors find their controls by name.
  addFigureEditors();
}

void Form3::addFigureEditors() {
  EditOkGroup::Style style;
  style.homeScreen = true;
  style.overview = control<QLabel>("OverviewLbl");
  // Read at every OK, so it gives the overview of whichever save was loaded last, not the one at
  // construction.
  style.overviewText = [this] { return OverviewLabelText; };
  // The group takes this window as its QObject parent, so the window owns it.
  editors_ = new EditOkGroup(windows_.dialogs(), std::move(style), *this);

  struct Figure {
    const char* edit;
    const char* box;
    const char* label;
    std::optional<double> lower, upper;
    QString message;
    std::string (*stored)(const SavedGameStore&);
    bool (*store)(SavedGameStore&, const std::string&);
    std::string (*caption)(std::string_view);
    StoreFile file;
  };
  // Static, so the element references captured by the row lambdas stay valid after this function
  // returns. Bank balance has no bounds, rating takes 1 to 100, momentum 0 to 100; rating goes to
  // MainData, the others to Promotions.
  static const Figure kFigures[] = {
      {"EditLbl1", "BankBalanceTxt", "BankBalanceLbl", std::nullopt, std::nullopt,
       kBankBalanceMessage, StoredBankBalance, StoreBankBalance, BankBalanceCaption,
       StoreFile::Promotions},
      {"EditLbl2", "PromoterRatingTxt", "PromoterRatinglbl", 1, 100, kPromoterRatingMessage,
       StoredPromoterRating, StorePromoterRating, PercentCaption, StoreFile::MainData},
      {"EditLbl3", "PromMomentumTxt", "PromMomentumlbl", 0, 100, kMomentumMessage,
       StoredPromotionMomentum, StorePromotionMomentum, PercentCaption, StoreFile::Promotions},
  };
  for (const Figure& figure : kFigures) {
    // Rows are indexed in kFigures order (0 bank balance, 1 rating, 2 momentum); ShowLoadedSave
    // and the EditLbl slots rely on these indexes.
    editors_->addRow({
        .editLabel = figure.edit,
        .box = figure.box,
        .figureLabel = figure.label,
        .lower = figure.lower,
        .upper = figure.upper,
        .rejectMessage = figure.message,
        .storedText = [this, &figure] { return ShowText(figure.stored(windows_.store())); },
        .store = [this, &figure](const std::string& typed) {
          SavedGameStore& store = windows_.store();
          bool stored = false;
          // SaveChange is given only this figure's file and runs the store inside its lambda;
          // stored records whether the store call accepted the figure.
          const WriteResult written = SaveChange(store, windows_.saveFolder(), {figure.file},
                                                 [&] { stored = figure.store(store, typed); });
          // When the write succeeds but the store call reports false, the row still closes and the
          // label keeps its old caption.
          if (written && stored) control<QLabel>(figure.label)->setText(ShownText(figure.caption(typed)));
          return written;
        },
    });
  }

  std::vector<QWidget*> menu;
  for (const MenuEntry& entry : kMenu) menu.push_back(control<LabelButton>(entry.name));
  editors_->setLockedLabels(std::move(menu));
}

// Only rows 0 and 2 can become unavailable; the promoter rating is always shown and its row's
// availability is never changed here.
void Form3::ShowLoadedSave(const HomeFigures& figures, const QString& overview) {
  // A figure the save has no record for is shown empty and cannot be edited:
  // nothing of an earlier save stays on show as this one's.
  const auto showRecordFigure = [this](const char* label, std::size_t editor,
                                       const std::optional<std::string>& figure) {
    control<QLabel>(label)->setText(figure ? ShownText(*figure) : QString());
    editors_->setRowAvailable(editor, figure.has_value());
  };
  showRecordFigure("BankBalanceLbl", 0, figures.bankBalance);
  showRecordFigure("PromMomentumlbl", 2, figures.promotionMomentum);
  control<QLabel>("PromoterRatinglbl")->setText(ShownText(figures.promoterRating));
  control<QLabel>("OverviewLbl")->setText(overview);
  // Kept for the editors, which replace the overview with a revert hint while a row is open.
  OverviewLabelText = overview;
}

void Form3::Open() {
  // Figures are read from the store on each opening, so the captions match what it holds now.
  ShowLoadedSave(ReadHomeFigures(windows_.store()), windows_.overview());
  SwitchWindow(&windows_.window(WindowHost::kSaveChooser), this);
}

// The index matches the row's place in kFigures; click() then starts or finishes editing by the
// label's caption.
void Form3::EditLbl1_Click() { editors_->click(0); }
void Form3::EditLbl2_Click() { editors_->click(1); }
void Form3::EditLbl3_Click() { editors_->click(2); }

void Form3::Label8_Click() { windows_.Open(WindowHost::kYourWrestlers); }
void Form3::Label9_Click() { windows_.Open(WindowHost::kOtherWrestlers); }
void Form3::Label10_Click() { windows_.Open(WindowHost::kAttendance); }
void Form3::Label13_Click() { windows_.Open(WindowHost::kFeuds); }
void Form3::Label15_Click() { windows_.Open(WindowHost::kPpvBuys); }
void Form3::Label14_Click() { windows_.Open(WindowHost::kViewership); }

// Back to the chooser as it was left; the loaded save stays in the store.
void Form3::Label11_Click() { SwitchWindow(this, &windows_.window(WindowHost::kSaveChooser)); }

// Ends the program at once: nothing is written and no window is closed first.
void Form3::Label12_Click() {
  if (windows_.ConfirmExit()) windows_.EndProgram();
}

}  // namespace vm
