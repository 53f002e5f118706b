/*
 * Builds and runs a wrestler editor window from control tables: one shared layout, plus a second
 * set chosen by roster(). The roster twin (Form4) adds condition, morale, momentum, role, wins,
 * losses and two mass-change buttons; the other twin (Form5) adds the three name boxes, indie
 * bookings and base. Open fills the list, the expiry years and the promotions, then clears every
 * field into browse mode. Picking a list entry runs List1_Click, which loads the record and locks
 * browsing until CONFIRM or CANCEL. CONFIRM runs checksPass and then saveEdits, which reads every
 * control back into an edit record for the model's confirm functions. unfinishedRelease_ and
 * unfinishedDeletion_ remember a wrestler whose save or deletion failed part way, so that a retry
 * takes a different path.
 */
#include "windows/wrestlers/wrestler_editor_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

#include "model/common/numbers.h"
#include "model/common/text_codec.h"
#include "model/store/save_layout.h"
#include "model/store/saved_game_store.h"
#include "model/wrestlers/bulk_changes.h"
#include "model/wrestlers/deletion.h"
#include "model/wrestlers/wrestler_edit.h"
#include "model/wrestlers/wrestler_load.h"
#include "windows/kit/dialogs.h"
#include "windows/kit/window_host.h"

namespace vm {

namespace {

// Turns each byte of the view into one Latin-1 character. It goes by data() and size(), so the
// view needs no terminator.
QString Latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The placeholder at index 0 of the choice combos. checksPass refuses any checked combo still
// showing it, and loadRecord falls back to index 0 when a stored value matches nothing.
const QString kSelect = QStringLiteral("- Select -");
// PromCombo_Click and loadRecord compare the promotion combo's text with this to decide whether
// the contract expiry combos are usable.
const QString kFreeAgent = Latin1(WrestlerValue::FreeAgent);
const QString kAvailable = Latin1(StatusCaption::Available);
const QString kUnavailable = Latin1(StatusCaption::Unavailable);
const QString kMakeAvailable = QStringLiteral("Make Available");
// loadRecord puts this on CondLbl for an injured wrestler. ChangeStatusButton_Click looks for it
// there, and saveEdits stores CondLbl's text as the condition.
const QString kInjured = Latin1(WrestlerValue::Injured);

// The layout, in twips. The middle and right columns have rows 600 apart.
constexpr int Row(int n) { return 900 + 600 * n; }
// Worked numbers: the list spans 300 to 4800 and the middle column captions start at 5100. Row(0)
// is 900 and Row(9), where the check boxes sit, is 6300.
constexpr int kListX = 300, kListW = 4500;
constexpr int kCaptionX = 5100, kCaptionW = 2775;            // middle column
// A bar runs from 7950 to 11175, so its value label at 11325 leaves a 150-twip gap to its right.
constexpr int kBarX = 7950, kBarW = 3225, kValueX = 11325;
constexpr int kRightCaptionX = 12600, kRightCaptionW = 2625;  // right column
constexpr int kFieldX = 15300, kFieldW = 3525;
// Heights shared by the labels, the input fields and the label-buttons.
constexpr int kLabelH = 360, kFieldH = 390, kButtonH = 480;

// Rows of the control tables.
Control Caption(const char* name, int left, int top, int width, const char* caption) {
  // A plain caption label of the shared label height, with no colours set.
  return {.kind = Kind::Label, .name = name, .left = left, .top = top, .width = width,
          .height = kLabelH, .caption = caption};
}
// The +30 centres the 300-high bar in a 360-high label row: (360 - 300) / 2 = 30. Every bar starts
// at 1, so ClearStats' reset to minimum() always lands on 1.
Control Scroll(const char* name, int row, int maximum) {
  return {.kind = Kind::ScrollBar, .name = name, .left = kBarX, .top = Row(row) + 30,
          .width = kBarW, .height = 300, .minimum = 1, .maximum = maximum};
}
// A bar's value label, shown as "-" until a wrestler is loaded.
Control Value(const char* name, int row) { return Caption(name, kValueX, Row(row), 900, "-"); }
Control Combo(const char* name, int left, int top, int width, const char* items,
              bool sorted = false) {
  // Every combo and text box gets black text on silver. The disabled-text palette at the end of
  // buildControls depends on this light background.
  return {.kind = Kind::ComboBox, .name = name, .left = left, .top = top, .width = width,
          .height = kFieldH, .foreground = Colour::Black, .background = Colour::Silver,
          .items = items, .sorted = sorted};
}
Control Box(const char* name, int left, int top, int width, int maxLength,
            const char* toolTip = "") {
  // maxLength caps how many characters can be typed, e.g. 6 for wins and losses and 9 for wages.
  return {.kind = Kind::TextBox, .name = name, .left = left, .top = top, .width = width,
          .height = kFieldH, .foreground = Colour::Black, .background = Colour::Silver,
          .maxLength = maxLength, .toolTip = toolTip};
}
Control Check(const char* name, int left, int width, const char* caption) {
  // Check boxes always sit on Row(9), below the retirement bar on Row(8).
  return {.kind = Kind::CheckBox, .name = name, .left = left, .top = Row(9), .width = width,
          .height = kFieldH, .caption = caption, .foreground = Colour::Black,
          .background = Colour::Silver};
}
Control Button(const char* name, int left, int top, int width, int height, const char* caption,
               int background = Colour::DarkYellow) {
  // Defaults to dark yellow; DELETE passes red instead.
  return {.kind = Kind::LabelButton, .name = name, .left = left, .top = top, .width = width,
          .height = height, .caption = caption, .background = background,
          .align = Align::Centre};
}
Control Frame(const char* name, int left, int top, int width, int height) {
  // An outline only, with its colour given as foreground.
  return {.kind = Kind::Shape, .name = name, .left = left, .top = top, .width = width,
          .height = height, .foreground = Colour::DarkYellow};
}
// Both twins name the list "List1", which the constructor looks up. Roster height 6600 ends at
// 7230, above the mass buttons at 7380. The others' 7770 ends at 8400, above HOME SCREEN at 8625.
Control List(int height) {
  return {.kind = Kind::List, .name = "List1", .left = kListX, .top = 630, .width = kListW,
          .height = height, .background = Colour::Black};
}

}  // namespace

// ---------------------------------------------------------------------------
// Controls

WrestlerEditorWindow::WrestlerEditorWindow(const char* objectName, Twin twin, WindowHost& windows)
    : FormWindow(objectName), twin_(twin), windows_(windows) {
  // The controls must exist before any control<> or findChild lookup below.
  buildControls();
  list_ = control<QListWidget>("List1");
  // Each scroll bar paired with the label that shows its value. ClearStats and ScrollValueLabel
  // walk bars_.
  const char* barNames[][2] = {
      {"DrawScroll", "DrawLbl"},   {"AbilityScroll", "AbilityLbl"},   {"HCScroll", "HCLbl"},
      {"MicScroll", "MicLbl"},     {"CharismaScroll", "CharismaLbl"}, {"CondScroll", "CondLbl"},
      {"MoraleScroll", "MoraleLbl"}, {"MomScroll", "MomLbl"},         {"RetireScroll", "RetireLbl"}};
  for (const auto& [scroll, label] : barNames) {
    // Condition, morale and momentum exist only on the roster twin. findChild gives null for the
    // missing ones, so bars_ holds only the bars this twin built.
    auto* bar = findChild<QScrollBar*>(QString::fromLatin1(scroll), Qt::FindDirectChildrenOnly);
    if (bar) bars_.push_back({bar, control<QLabel>(label)});
  }
  // Runs after list_ is set, because one of its connections is on the list.
  connectReactions();
}

// Builds the shared controls and then one twin's own set; Form4 and Form5 later connect reactions
// to these controls by name.
void WrestlerEditorWindow::buildControls() {
  // Both windows. The frames go first so that every control lies over them.
  BuildControls(this, {
      Frame("Shape1", 4980, 750, 7380, 6000),
      Frame("Shape2", 12480, 750, 6450, 6150),
      Caption("Label1", kListX, 210, kListW, "Select a wrestler to edit"),
      {.kind = Kind::Label, .name = "WrestlerName", .left = 5100, .top = 120, .width = 11100,
       .height = 600, .caption = "Wrestler Name", .foreground = Colour::DarkYellow,
       .align = Align::Centre, .pointSize = 14.25},
      Button("DeleteWrestlerLbl", 16500, 180, 2250, kButtonH, "DELETE", Colour::Red),

      Caption("Label2", kCaptionX, Row(3), kCaptionW, "Draw Value"),
      Scroll("DrawScroll", 3, 99), Value("DrawLbl", 3),
      Caption("Label4", kCaptionX, Row(4), kCaptionW, "Ability"),
      Scroll("AbilityScroll", 4, 99), Value("AbilityLbl", 4),
      Caption("Label6", kCaptionX, Row(5), kCaptionW, "Hardcore Ability"),
      Scroll("HCScroll", 5, 99), Value("HCLbl", 5),
      Caption("Label8", kCaptionX, Row(6), kCaptionW, "Mic Skills"),
      Scroll("MicScroll", 6, 99), Value("MicLbl", 6),
      Caption("Label10", kCaptionX, Row(7), kCaptionW, "Charisma"),
      Scroll("CharismaScroll", 7, 99), Value("CharismaLbl", 7),
      Caption("Label17", kCaptionX, Row(8), kCaptionW, "Years Until Retire"),
      Scroll("RetireScroll", 8, 50), Value("RetireLbl", 8),
      Check("RetiredCheck", kBarX, 1575, "Retired"),
      Check("DecidedCheck", 9750, 1650, "Decided"),

      Caption("Label19", kRightCaptionX, Row(0), kRightCaptionW, "Promotion"),
      Combo("PromCombo", kFieldX, Row(0), kFieldW, "", true),
      Caption("Label20", kRightCaptionX, Row(1), kRightCaptionW, "Gender"),
      Combo("GenderCombo", kFieldX, Row(1), kFieldW, "- Select -|Male|Female"),
      Caption("Label21", kRightCaptionX, Row(2), kRightCaptionW, "Disposition"),
      Combo("DispCombo", kFieldX, Row(2), kFieldW, "- Select -|Face|Heel"),
      Caption("Label22", kRightCaptionX, Row(3), kRightCaptionW, "Weight"),
      Combo("WeightCombo", kFieldX, Row(3), kFieldW, "- Select -|Light|Heavy"),
      Caption("Label24", kRightCaptionX, Row(6), kRightCaptionW, "Contract Expires"),
      Combo("ExpireMonthCombo", kFieldX, Row(6), 1800,
            "- Select -|January|February|March|April|May|June|July|August|September|October|"
            "November|December"),
      Combo("ExpireYearCombo", 17175, Row(6), 1650, ""),
      Caption("Label26", kRightCaptionX, Row(7), kRightCaptionW, "Wages ($)"),
      Box("WagesTxt", kFieldX, Row(7), kFieldW, 9, "Enter the weekly wages"),
      {.kind = Kind::Label, .name = "WrestlerStatus", .left = kRightCaptionX, .top = Row(8) + 60,
       .width = 6225, .height = 420, .caption = "-", .align = Align::Centre},
      {.kind = Kind::Button, .name = "ChangeStatusButton", .left = 14100, .top = Row(9) + 60,
       .width = 3225, .height = 450, .caption = "-", .foreground = Colour::Black,
       .background = Colour::Silver},

      Button("Label27", kCaptionX, 7125, 3450, kButtonH, "CONFIRM CHANGES"),
      Button("Label28", 8775, 7125, 3450, kButtonH, "CANCEL CHANGES"),
      Button("Label11", kListX, 8625, 18510, 510, "HOME SCREEN"),
  });

  // The roster twin: a shorter list with the two mass buttons under it, three more bars in the top
  // rows of the middle column, and role, wins and losses on the right.
  if (roster()) {
    BuildControls(this, {
        List(6600),
        Button("Label3", kListX, 7380, kListW, 450, "MAKE ALL HAPPY"),
        Button("Label5", kListX, 7950, kListW, 450, "MAKE ALL AVAILABLE"),

        Caption("Label13", kCaptionX, Row(0), kCaptionW, "Condition"),
        Scroll("CondScroll", 0, 100), Value("CondLbl", 0),
        Caption("Label15", kCaptionX, Row(1), kCaptionW, "Morale"),
        Scroll("MoraleScroll", 1, 100), Value("MoraleLbl", 1),
        Caption("Label14", kCaptionX, Row(2), kCaptionW, "Momentum"),
        Scroll("MomScroll", 2, 100), Value("MomLbl", 2),

        Caption("Label23", kRightCaptionX, Row(4), kRightCaptionW, "Role"),
        Combo("RoleCombo", kFieldX, Row(4), kFieldW,
              "- Select -|Lower Carder|Mid Carder|Upper Carder|Non-Wrestling"),
        Caption("Label7", kRightCaptionX, Row(5), 900, "Wins"),
        Box("WinsTxt", 13575, Row(5), 1650, 6),
        Caption("Label9", kFieldX, Row(5), 1200, "Losses"),
        Box("LossesTxt", 16575, Row(5), 2250, 6),
    });
  } else {
    // The other twin uses the middle column's top rows for names instead of bars, and the right
    // column for indie bookings and base.
    BuildControls(this, {
        List(7770),

        Caption("Label7", kCaptionX, Row(0), kCaptionW, "Normal Name"),
        Box("NormalNameTxt", kBarX, Row(0), 4275, 50),
        Caption("Label9", kCaptionX, Row(1), kCaptionW, "Short Name"),
        Box("ShortNameTxt", kBarX, Row(1), 4275, 15),
        Caption("Label12", kCaptionX, Row(2), kCaptionW, "Long Name"),
        Box("LongNametxt", kBarX, Row(2), 4275, 70),

        Caption("Label3", kRightCaptionX, Row(4), kRightCaptionW, "Indie Bookings?"),
        Combo("IndieBookingsCombo", kFieldX, Row(4), kFieldW, "- Select -|Yes|No"),
        Caption("Label5", kRightCaptionX, Row(5), kRightCaptionW, "Based In"),
        Combo("BasedInCombo", kFieldX, Row(5), kFieldW, "- Select -|USA|UK|Japan|Other"),
    });
    // Typing into a name box then replaces its whole text.
    for (const char* box : {"NormalNameTxt", "ShortNameTxt", "LongNametxt"}) {
      SelectAllOnFocus(control<TextBox>(box));  // the name boxes' GotFocus
    }
  }

  // Disabled text on the light grey controls stays dark enough to read.
  for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    // Only these four kinds of widget get the darker disabled text; labels and label-buttons keep
    // their palettes.
    if (!qobject_cast<QCheckBox*>(w) && !qobject_cast<QComboBox*>(w) &&
        !qobject_cast<QLineEdit*>(w) && !qobject_cast<QPushButton*>(w)) {
      continue;
    }
    QPalette palette = w->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      // The same dark grey is used for every text role in the disabled state.
      palette.setColor(QPalette::Disabled, role, QColor(0x50, 0x50, 0x50));
    }
    w->setPalette(palette);
  }
}

// The static_cast lets a twin connect a reaction that is its own member, as Form4 does for its
// extra bars.
template <typename Window>
void WrestlerEditorWindow::connectBar(const char* bar, void (Window::*reaction)()) {
  connect(control<QScrollBar>(bar), &QScrollBar::valueChanged, static_cast<Window*>(this), reaction);
}

// Connects only the controls that both twins build. Form4's constructor connects the roster-only
// bars and buttons.
void WrestlerEditorWindow::connectReactions() {
  connectBar("DrawScroll", &WrestlerEditorWindow::DrawScroll_Change);
  connectBar("AbilityScroll", &WrestlerEditorWindow::AbilityScroll_Change);
  connectBar("HCScroll", &WrestlerEditorWindow::HCScroll_Change);
  connectBar("MicScroll", &WrestlerEditorWindow::MicScroll_Change);
  connectBar("CharismaScroll", &WrestlerEditorWindow::CharismaScroll_Change);
  connectBar("RetireScroll", &WrestlerEditorWindow::RetireScroll_Change);
  connect(control<QCheckBox>("RetiredCheck"), &QCheckBox::toggled, this,
          &WrestlerEditorWindow::RetiredCheck_Click);
  connect(control<QCheckBox>("DecidedCheck"), &QCheckBox::toggled, this,
          &WrestlerEditorWindow::DecidedCheck_Click);
  ConnectChoice(control<QComboBox>("PromCombo"), this, &WrestlerEditorWindow::PromCombo_Click);
  connect(list_, &QListWidget::itemSelectionChanged, this, &WrestlerEditorWindow::List1_Click);
  connect(control<QPushButton>("ChangeStatusButton"), &QPushButton::clicked, this,
          &WrestlerEditorWindow::ChangeStatusButton_Click);
  connect(control<LabelButton>("Label27"), &LabelButton::clicked, this,
          &WrestlerEditorWindow::Label27_Click);
  connect(control<LabelButton>("Label28"), &LabelButton::clicked, this,
          &WrestlerEditorWindow::Label28_Click);
  connect(control<LabelButton>("DeleteWrestlerLbl"), &LabelButton::clicked, this,
          &WrestlerEditorWindow::DeleteWrestlerLbl_Click);
  connect(control<LabelButton>("Label11"), &LabelButton::clicked, this,
          &WrestlerEditorWindow::Label11_Click);
}

// The dialogs and the save store both come from the window host, so every window shares them.
Dialogs& WrestlerEditorWindow::dialogs() const { return windows_.dialogs(); }
SavedGameStore& WrestlerEditorWindow::store() const { return windows_.store(); }

// Returns the selected entry in store bytes. An empty string means no usable selection, and
// List1_Click stops on it.
std::string WrestlerEditorWindow::name() const {
  // List items are shown from stored bytes, so they always convert back.
  return StoreText(SelectedText(list_)).value_or(std::string());
}

// Turns the list on or off, and on the roster twin the two mass buttons with it, because those
// buttons exist only there.
void WrestlerEditorWindow::enableBrowsing(bool enabled) {
  list_->setEnabled(enabled);
  if (roster()) {
    control<LabelButton>("Label3")->setEnabled(enabled);
    control<LabelButton>("Label5")->setEnabled(enabled);
  }
}

// ---------------------------------------------------------------------------
// Opening

void WrestlerEditorWindow::fillList() {
  // The store decides which names each twin lists; the list receives them in display text.
  const std::vector<std::string> names = ListedWrestlerNames(
      store(), roster() ? WrestlerWindow::Roster : WrestlerWindow::Others);
  QStringList items;
  items.reserve(static_cast<qsizetype>(names.size()));
  for (const std::string& n : names) items << ShowText(n);
  SetSortedItems(list_, std::move(items));
}

// Offers "- Select -" followed by the current year and the ten years after it, eleven year entries
// in all.
void WrestlerEditorWindow::fillExpireYears() {
  auto* years = control<QComboBox>("ExpireYearCombo");
  const double first = NumericValue(store()[L::MainData].read(MainDataLine::CurrentYear));
  QStringList items{kSelect};
  // NumberText formats each year the same way the year labels are read back in loadRecord and
  // checksPass.
  for (int k = 0; k <= 10; ++k) items << QString::fromStdString(NumberText(first + k));
  years->clear();
  years->addItems(items);
}

void WrestlerEditorWindow::fillPromotions() {
  // "- Select -" and the free-agent choice always come first in the supplied items, ahead of every
  // stored promotion.
  QStringList items{kSelect, kFreeAgent};
  const StoreList& promotions = store()[L::Promotions];
  // Each promotion takes RecordLines lines in the store. Stepping by that count visits the name
  // line of each record in turn.
  for (std::size_t r = 0; r < promotions.length(); r += PromotionLine::RecordLines) {
    items << ShowText(promotions.read(r + PromotionLine::PromotionName));
  }
  SetSortedItems(control<QComboBox>("PromCombo"), std::move(items));
}

// Refills everything from the store and leaves the window in browse mode, with nobody loaded.
void WrestlerEditorWindow::Open() {
  // A retry after a partial failure only makes sense while the same list stays open. Reopening
  // starts clean.
  unfinishedDeletion_.reset();  // the list is the store's again
  unfinishedRelease_.reset();
  fillList();
  fillExpireYears();
  fillPromotions();
  ClearStats();
  // With nobody to list, the list and the mass buttons stay disabled and only HOME SCREEN works.
  const bool anyone = list_->count() > 0;
  enableBrowsing(anyone);
  // The window is shown before the notice, which is raised over it.
  SwitchWindow(&windows_.window(WindowHost::kHome), this);
  if (!anyone) {
    dialogs().inform(roster() ? QStringLiteral("You don't have any wrestlers under contract!")
                              : QStringLiteral("No other wrestlers found!"));
  }
}

// ---------------------------------------------------------------------------
// Browse mode and the reactions

void WrestlerEditorWindow::ClearStats() {
  // Clearing the selection can run List1_Click, which does nothing once name() comes back empty.
  list_->clearSelection();
  control<QLabel>("WrestlerName")->setText(QString());
  if (!roster()) {
    for (const char* box : {"NormalNameTxt", "ShortNameTxt", "LongNametxt"}) {
      control<TextBox>(box)->setText(QString());
      control<TextBox>(box)->setEnabled(false);
    }
  }
  auto* retired = control<QCheckBox>("RetiredCheck");
  auto* decided = control<QCheckBox>("DecidedCheck");
  // Unchecking runs the retirement reactions, which re-enable the bar and the other box. The
  // disables that follow, and the bar loop, undo that.
  retired->setChecked(false);
  decided->setChecked(false);
  retired->setEnabled(false);
  decided->setEnabled(false);
  for (const Bar& bar : bars_) {
    // setValue runs the bar's reaction, which writes "1" on its label. The next line then
    // overwrites it with "-".
    bar.scroll->setValue(bar.scroll->minimum());
    bar.label->setText(QStringLiteral("-"));
    bar.scroll->setEnabled(false);
  }
  for (const char* label : {"Label27", "Label28", "DeleteWrestlerLbl"}) {
    control<LabelButton>(label)->setEnabled(false);
  }
  // Index 0 is "- Select -" in every fixed list, so an unloaded form shows nothing chosen.
  std::vector<const char*> combos = {"PromCombo", "GenderCombo", "DispCombo", "WeightCombo"};
  if (roster()) combos.push_back("RoleCombo");
  combos.insert(combos.end(), {"ExpireMonthCombo", "ExpireYearCombo"});
  for (const char* name : combos) {
    auto* combo = control<QComboBox>(name);
    combo->setEnabled(false);
    combo->setCurrentIndex(0);
  }
  control<TextBox>("WagesTxt")->setText(QString());
  control<TextBox>("WagesTxt")->setEnabled(false);
  if (roster()) {
    // The last wrestler's wins and losses stay on show.
    control<TextBox>("WinsTxt")->setEnabled(false);
    control<TextBox>("LossesTxt")->setEnabled(false);
  }
  auto* status = control<QLabel>("WrestlerStatus");
  status->setText(QStringLiteral("-"));
  SetColours(status, Colour::White, std::nullopt);
  auto* button = control<QPushButton>("ChangeStatusButton");
  button->setText(QStringLiteral("-"));
  button->setEnabled(false);
  if (!roster()) {
    for (const char* name : {"IndieBookingsCombo", "BasedInCombo"}) {
      control<QComboBox>(name)->setCurrentIndex(0);
      control<QComboBox>(name)->setEnabled(false);
    }
  }
  // Browse mode always offers the way home.
  control<LabelButton>("Label11")->setEnabled(true);
}

// Matches the bar by pointer among bars_. A bar not in bars_ leaves every label unchanged.
void WrestlerEditorWindow::ScrollValueLabel(const char* bar) {
  auto* scroll = control<QScrollBar>(bar);
  for (const Bar& b : bars_) {
    if (b.scroll == scroll) b.label->setText(QString::fromStdString(NumberText(scroll->value())));
  }
}

void WrestlerEditorWindow::DrawScroll_Change() { ScrollValueLabel("DrawScroll"); }
void WrestlerEditorWindow::AbilityScroll_Change() { ScrollValueLabel("AbilityScroll"); }
void WrestlerEditorWindow::HCScroll_Change() { ScrollValueLabel("HCScroll"); }
void WrestlerEditorWindow::MicScroll_Change() { ScrollValueLabel("MicScroll"); }
void WrestlerEditorWindow::CharismaScroll_Change() { ScrollValueLabel("CharismaScroll"); }
void WrestlerEditorWindow::RetireScroll_Change() { ScrollValueLabel("RetireScroll"); }

// Keeps the two retirement boxes exclusive and decides what RetireLbl holds, which saveEdits
// stores as the retirement value: years as a number, or the given word.
void WrestlerEditorWindow::retirementBoxChanged(QCheckBox* box, QCheckBox* other,
                                                const QString& word) {
  auto* scroll = control<QScrollBar>("RetireScroll");
  auto* label = control<QLabel>("RetireLbl");
  if (!box->isChecked()) {
    // When unchecking, the bar is usually already at 1, so setValue fires no reaction. That is why
    // the label is written directly here.
    scroll->setValue(scroll->minimum());
    label->setText(QString::fromStdString(NumberText(scroll->value())));
    scroll->setEnabled(true);
    // Unchecking one box leaves neither ticked, and both become usable again.
    other->setChecked(false);
    other->setEnabled(true);
  } else {
    // Checking one box locks the other and the bar. The label then shows "R" or "D" in place of
    // years.
    other->setEnabled(false);
    other->setChecked(false);
    scroll->setValue(scroll->minimum());
    scroll->setEnabled(false);
    label->setText(word);
  }
}

void WrestlerEditorWindow::RetiredCheck_Click() {
  retirementBoxChanged(control<QCheckBox>("RetiredCheck"), control<QCheckBox>("DecidedCheck"),
                       QStringLiteral("R"));
}

void WrestlerEditorWindow::DecidedCheck_Click() {
  retirementBoxChanged(control<QCheckBox>("DecidedCheck"), control<QCheckBox>("RetiredCheck"),
                       QStringLiteral("D"));
}

// A free agent has no contract, so the expiry combos go back to "- Select -" and are locked.
// checksPass then skips them because they are disabled.
void WrestlerEditorWindow::PromCombo_Click() {
  const bool freeAgent = control<QComboBox>("PromCombo")->currentText() == kFreeAgent;
  for (const char* name : {"ExpireMonthCombo", "ExpireYearCombo"}) {
    auto* combo = control<QComboBox>(name);
    if (freeAgent) combo->setCurrentIndex(0);
    combo->setEnabled(!freeAgent);
  }
}

// Marks the loaded wrestler available on screen only; saveEdits later stores the status label's
// text.
void WrestlerEditorWindow::ChangeStatusButton_Click() {
  auto* status = control<QLabel>("WrestlerStatus");
  status->setText(kAvailable);
  SetColours(status, Colour::Green, std::nullopt);
  control<QPushButton>("ChangeStatusButton")->setEnabled(false);
  // loadRecord pins an injured wrestler's condition bar at 1. Setting 100 fires CondScroll_Change,
  // which replaces the injured word with "100" so that a figure gets saved.
  if (roster() && control<QLabel>("CondLbl")->text() == kInjured) {
    auto* cond = control<QScrollBar>("CondScroll");
    cond->setValue(100);
    cond->setEnabled(true);
  }
}

// Drops the edits without writing, and returns to browse mode.
void WrestlerEditorWindow::Label28_Click() {
  ClearStats();
  enableBrowsing(true);
  control<LabelButton>("Label11")->setEnabled(true);
}

void WrestlerEditorWindow::Label11_Click() { windows_.BackToHome(this); }

// ---------------------------------------------------------------------------
// Loading the selected wrestler

void WrestlerEditorWindow::showClampedFigure(const Bar& bar, StoreList& list, std::size_t index,
                                             int low, int high) {
  // The bar gets the figure clamped to low..high, but the label shows the stored text as it is.
  // setValue's reaction writes first and this label text then wins, so an out-of-range stored
  // figure stays visible until the bar is moved.
  bar.scroll->setValue(ClampStoredFigure(list, index, low, high));
  bar.label->setText(ShowText(list.read(index)));
}

// Loads the selected wrestler into the form and locks browsing until CONFIRM or CANCEL.
void WrestlerEditorWindow::List1_Click() {
  const std::string wrestler = name();
  if (wrestler.empty()) return;

  // HOME SCREEN is locked too, so nobody leaves with edits pending.
  enableBrowsing(false);
  control<LabelButton>("Label11")->setEnabled(false);
  control<QLabel>("WrestlerName")->setText(SelectedText(list_));

  SavedGameStore& s = store();
  if (roster()) {
    // Momentum and the win/loss figures are indexed by the position in the win/loss name list, not
    // by the wrestler's record index, so they are loaded here rather than in loadRecord.
    const Bar mom{control<QScrollBar>("MomScroll"), control<QLabel>("MomLbl")};
    const StoreList& names = s[L::WLNames];
    // The scan has no break, so when a name appears more than once the last entry's figures are
    // shown. With no entry at all, the previous wins and losses stay on show.
    for (std::size_t j = 0; j < names.length(); ++j) {
      if (names.read(j) != wrestler) continue;
      if (j < s[L::Momentum].length()) {
        showClampedFigure(mom, s[L::Momentum], j, 1, 100);
      } else {
        // A win/loss entry the momentum file has no line for: nothing to show
        // or to correct, and nothing is written past the end of the file.
        mom.scroll->setValue(mom.scroll->minimum());
        mom.label->setText(QStringLiteral("-"));
      }
      control<TextBox>("WinsTxt")->setText(ShowText(s[L::WLWins].read(j)));
      control<TextBox>("LossesTxt")->setText(ShowText(s[L::WLLosses].read(j)));
    }
  }

  // A name with no wrestler record loads nothing else, but the controls below are still enabled.
  if (const std::optional<std::size_t> i = FindWrestlerIndex(s, wrestler)) loadRecord(*i);

  // The condition bar, the retirement bar and both check boxes are missing here on purpose:
  // loadRecord decides whether each is usable.
  std::vector<const char*> enabled = {
      "DrawScroll", "AbilityScroll", "HCScroll",  "MicScroll",   "CharismaScroll",
      "Label27",    "Label28",       "DeleteWrestlerLbl", "PromCombo", "GenderCombo",
      "DispCombo",  "WeightCombo",   "WagesTxt"};
  if (roster()) {
    enabled.insert(enabled.end(),
                   {"MoraleScroll", "MomScroll", "RoleCombo", "WinsTxt", "LossesTxt"});
  } else {
    enabled.insert(enabled.end(), {"NormalNameTxt", "ShortNameTxt", "LongNametxt",
                                   "IndieBookingsCombo", "BasedInCombo"});
  }
  for (const char* name : enabled) control<QWidget>(name)->setEnabled(true);
}

// Fills every field from record i. The order matters, because later steps overwrite what the
// combos' and bars' reactions set.
void WrestlerEditorWindow::loadRecord(std::size_t i) {
  SavedGameStore& s = store();
  // Looks the controls up by name, so it also works for bars that are only on the roster twin.
  auto bar = [this](const char* scroll, const char* label) {
    return Bar{control<QScrollBar>(scroll), control<QLabel>(label)};
  };

  if (!roster()) {
    control<TextBox>("NormalNameTxt")->setText(ShowText(s[L::NormalName].read(i)));
    control<TextBox>("ShortNameTxt")->setText(ShowText(s[L::ShortName].read(i)));
    control<TextBox>("LongNametxt")->setText(ShowText(s[L::LongName].read(i)));
  }

  showClampedFigure(bar("DrawScroll", "DrawLbl"), s[L::DrawValue], i, 1, 99);
  showClampedFigure(bar("AbilityScroll", "AbilityLbl"), s[L::Ability], i, 1, 99);
  showClampedFigure(bar("HCScroll", "HCLbl"), s[L::Hardcore], i, 1, 99);
  showClampedFigure(bar("MicScroll", "MicLbl"), s[L::MicSkills], i, 1, 99);
  showClampedFigure(bar("CharismaScroll", "CharismaLbl"), s[L::Charisma], i, 1, 99);
  if (roster()) {
    showClampedFigure(bar("MoraleScroll", "MoraleLbl"), s[L::Morale], i, 1, 100);
    const Bar cond = bar("CondScroll", "CondLbl");
    // An injured wrestler's condition is a word, not a figure. The bar is pinned at 1 and locked,
    // and the label carries the word that saveEdits stores.
    if (s[L::Cond].read(i) == WrestlerValue::Injured) {
      cond.scroll->setValue(1);
      cond.scroll->setEnabled(false);
      cond.label->setText(kInjured);
    } else {
      cond.scroll->setEnabled(true);
      // Enabled first, so the bar can take the clamped value.
      showClampedFigure(cond, s[L::Cond], i, 1, 100);
    }
  }

  // Retirement: "R" retired, "D" decided to retire, otherwise years to go.
  auto* retireScroll = control<QScrollBar>("RetireScroll");
  auto* retireLabel = control<QLabel>("RetireLbl");
  auto* retired = control<QCheckBox>("RetiredCheck");
  auto* decided = control<QCheckBox>("DecidedCheck");
  const std::string retire = s[L::Retire].read(i);
  // Only the box that matches the stored word is usable, so the user can untick it to go back to
  // years. The other box stays locked.
  if (retire == WrestlerValue::Retired || retire == WrestlerValue::DecidedToRetire) {
    const bool isRetired = retire == WrestlerValue::Retired;
    retireLabel->setText(ShowText(retire));
    retireScroll->setValue(1);
    retired->setChecked(isRetired);
    decided->setChecked(!isRetired);
    retireScroll->setEnabled(false);
    retired->setEnabled(isRetired);
    decided->setEnabled(!isRetired);
  } else {
    // The label shows the stored text; the bar's own reaction replaces it
    // whenever the bar moves off 1.
    retireLabel->setText(ShowText(retire));
    // Years to go are clamped to the bar's range of 1 to 50.
    retireScroll->setValue(ClampStoredFigure(s[L::Retire], i, 1, 50));
    retired->setChecked(false);
    decided->setChecked(false);
    retireScroll->setEnabled(true);
    retired->setEnabled(true);
    decided->setEnabled(true);
  }

  // Contract expiry: "March 2027" style text; the last matching item wins.
  const QString expires = ShowText(s[L::Expires].read(i));
  auto* months = control<QComboBox>("ExpireMonthCombo");
  int month = 0;
  for (int k = 0; k < months->count(); ++k) {
    // An item matches only when the text starts with its name followed by a space, so "- Select -"
    // never matches and stays as the fallback at index 0.
    if (expires.startsWith(months->itemText(k) + QLatin1Char(' '))) month = k;
  }
  months->setCurrentIndex(month);
  auto* years = control<QComboBox>("ExpireYearCombo");
  // The year is taken as the last four characters. A year outside the eleven offered entries
  // leaves "- Select -".
  const QString lastFour = expires.right(4);
  int year = 0;
  for (int k = 0; k < years->count(); ++k) {
    if (years->itemText(k) == lastFour) year = k;
  }
  years->setCurrentIndex(year);

  // The roster window always shows the player's promotion.
  auto* promotion = control<QComboBox>("PromCombo");
  // The others twin shows each wrestler's stored promotion instead.
  const std::string& shown = roster() ? s[L::MainData].read(MainDataLine::PlayerPromotionName)
                                      : s[L::Promotion].read(i);
  // findText gives -1 for a promotion that is not listed; std::max turns that into index 0.
  promotion->setCurrentIndex(std::max(0, promotion->findText(ShowText(shown))));
  // The same free-agent rule as PromCombo_Click, applied here directly after loading.
  const bool freeAgent = promotion->currentText() == kFreeAgent;
  for (QComboBox* combo : {months, years}) {
    if (freeAgent) combo->setCurrentIndex(0);
    combo->setEnabled(!freeAgent);
  }

  // Two-way choices: any stored text other than the matched word shows the other option. For
  // example, gender shows Male unless the store holds the female value, so these three combos
  // never load on "- Select -".
  control<QComboBox>("GenderCombo")->setCurrentIndex(s[L::Gender].read(i) == WrestlerValue::Female ? 2 : 1);
  control<QComboBox>("DispCombo")->setCurrentIndex(s[L::Disp].read(i) == WrestlerValue::Heel ? 2 : 1);
  control<QComboBox>("WeightCombo")->setCurrentIndex(s[L::WeightClass].read(i) == WrestlerValue::Light ? 1 : 2);
  if (roster()) {
    auto* roles = control<QComboBox>("RoleCombo");
    int item = 0;
    // Without a break, the last role whose code matches the stored one decides the item. No match
    // leaves "- Select -".
    for (const RoleChoice& choice : kRoleChoices) {
      if (s[L::Role].read(i) == choice.code) item = roles->findText(Latin1(choice.shown));
    }
    roles->setCurrentIndex(item);
  }

  // Any stored value other than the available one counts as unavailable, and only then can the
  // status button be pressed.
  const bool available = s[L::Injury].read(i) == WrestlerValue::Available;
  auto* status = control<QLabel>("WrestlerStatus");
  status->setText(available ? kAvailable : kUnavailable);
  SetColours(status, available ? Colour::Green : Colour::Red, std::nullopt);
  auto* button = control<QPushButton>("ChangeStatusButton");
  button->setText(available ? QStringLiteral("-") : kMakeAvailable);
  button->setEnabled(!available);
  control<TextBox>("WagesTxt")->setText(ShowText(s[L::Wages].read(i)));

  if (!roster()) {
    const std::string& indie = s[L::IndieBookings].read(i);
    // Only exactly "Yes" or "No" select an item; any other text leaves "- Select -".
    control<QComboBox>("IndieBookingsCombo")->setCurrentIndex(indie == "Yes" ? 1 : indie == "No" ? 2 : 0);
    const std::optional<std::size_t> place = ReadBasedIn(s[L::Codeline].read(i));
    // Item 0 is "- Select -", so the base's position is moved up by one. No readable base selects
    // the placeholder.
    control<QComboBox>("BasedInCombo")->setCurrentIndex(place ? static_cast<int>(*place) + 1 : 0);
  }
}

// ---------------------------------------------------------------------------
// CONFIRM CHANGES, DELETE and the mass label-buttons

namespace {

// The bytes to store for a control's text. Every text the editors offer
// besides the name boxes (which are checked first) comes from stored bytes or
// from fixed words, so it always converts back.
std::string Bytes(const QString& shown) { return StoreText(shown).value_or(std::string()); }

// January to December count 1 to 12; any other text 0.
int MonthNumber(std::string_view month) {
  // For example, "March" sits at k = 2 and gives 3.
  for (std::size_t k = 0; k < kMonthNames.size(); ++k) {
    if (kMonthNames[k] == month) return static_cast<int>(k) + 1;
  }
  return 0;
}

// One message shape serves wages, wins and losses. %1 is replaced by the field's caption word.
QString NotValidText(const char* field) {
  return QStringLiteral("Value entered for %1 is not valid.\n\nMust be a whole positive numerical value.")
      .arg(QLatin1String(field));
}

// An empty box is refused too, unlike a blank figure in the in-place editors.
bool IsWholeFigure(const QString& typed) {
  // The emptiness test runs first, so the validator never sees an empty box.
  return !typed.isEmpty() && ValidateWholeFigure(typed.toStdString(), 0, std::nullopt);
}

}  // namespace

// Runs the checks in order and stops at the first failure with one warning: unchosen combos, whole
// figures, names, name clashes, then the expiry date.
bool WrestlerEditorWindow::checksPass() {
  std::vector<const char*> choices = {"PromCombo", "GenderCombo", "DispCombo", "WeightCombo"};
  if (roster()) {
    choices.push_back("RoleCombo");
  } else {
    choices.insert(choices.end(), {"IndieBookingsCombo", "BasedInCombo"});
  }
  // Expiry combos locked for a free agent are not required.
  for (const char* expiry : {"ExpireMonthCombo", "ExpireYearCombo"}) {
    if (control<QComboBox>(expiry)->isEnabled()) choices.push_back(expiry);
  }
  for (const char* name : choices) {
    if (control<QComboBox>(name)->currentText() == kSelect) {
      dialogs().warn(QStringLiteral(
          "There is at least one criteria where no option has been selected from the list."));
      return false;
    }
  }

  // Wins and losses exist only on the roster twin, so only there are they checked.
  std::vector<std::pair<const char*, const char*>> figures = {{"WagesTxt", "Wages"}};
  if (roster()) figures.insert(figures.end(), {{"WinsTxt", "Wins"}, {"LossesTxt", "Losses"}});
  for (const auto& [box, field] : figures) {
    if (!IsWholeFigure(control<TextBox>(box)->text())) {
      dialogs().warn(NotValidText(field));
      return false;
    }
  }

  const SavedGameStore& s = store();
  if (!roster()) {
    const QString names[] = {control<TextBox>("NormalNameTxt")->text(),
                             control<TextBox>("ShortNameTxt")->text(),
                             control<TextBox>("LongNametxt")->text()};
    // Blank names are reported before unstorable characters, so a blank box always gets the blank
    // message.
    for (const QString& typed : names) {
      if (typed.isEmpty()) {
        dialogs().warn(QStringLiteral("Name fields cannot be blank."));
        return false;
      }
    }
    for (const QString& typed : names) {
      if (!StoreText(typed)) {
        dialogs().warn(QStringLiteral(
            "The name \"%1\" holds a character that a Brawlvane save cannot store.\n\n"
            "Please type the name without it.").arg(typed));
        return false;
      }
    }
    const std::string wrestler = name();
    // Every name converted in the loop above, so these optionals hold values.
    const std::string normalName = *StoreText(names[0]);
    const std::string longName = *StoreText(names[2]);
    // The clash checks run only when the normal name changes. The short name is never checked, and
    // the long name only alongside a new normal name.
    if (normalName != wrestler) {
      bool normalTaken = false;
      bool longTaken = false;
      for (std::size_t i = 0; i < s.wrestlerCount(); ++i) {
        // Skips the wrestler's own record, found by his current name, so he never clashes with
        // himself.
        if (s[L::NormalName].read(i) == wrestler) continue;
        // No early break: both flags gather over all records, and the normal-name clash is
        // reported first.
        normalTaken = normalTaken || s[L::NormalName].read(i) == normalName;
        longTaken = longTaken || s[L::LongName].read(i) == longName;
      }
      if (normalTaken) {
        dialogs().warn(QStringLiteral(
            "The new Normal Name you have entered already exists in this save for another person."));
        return false;
      }
      if (longTaken) {
        dialogs().warn(QStringLiteral(
            "The new Long Name you have entered already exists in this save for another person."));
        return false;
      }
    }
  }

  const std::string& currentMonth = s[L::MainData].read(MainDataLine::CurrentMonth);
  const std::string& currentYear = s[L::MainData].read(MainDataLine::CurrentYear);
  // Only a date in the current year is tested. For example, with the current month March (3),
  // choosing February (2) or March (3) of this year is refused. A locked year combo shows "-
  // Select -", never the current year, so free agents pass.
  if (control<QComboBox>("ExpireYearCombo")->currentText() == ShowText(currentYear) &&
      MonthNumber(Bytes(control<QComboBox>("ExpireMonthCombo")->currentText())) <=
          MonthNumber(currentMonth)) {
    dialogs().warn(QStringLiteral("Contract expiry date cannot be in the same month or earlier as "
                                  "the current in-game date %1 %2.")
                       .arg(ShowText(currentMonth), ShowText(currentYear)));
    return false;
  }
  return true;
}

// Reads every control back into store bytes and hands the edit to the model for this twin; the
// result tells whether every file was written.
WriteResult WrestlerEditorWindow::saveEdits(const std::string& wrestler) {
  auto value = [this](const char* scroll) {
    return NumberText(control<QScrollBar>(scroll)->value());
  };
  auto shown = [this](const char* name) { return Bytes(control<QComboBox>(name)->currentText()); };
  auto typed = [this](const char* name) { return Bytes(control<TextBox>(name)->text()); };
  auto caption = [this](const char* name) { return Bytes(control<QLabel>(name)->text()); };

  EditedWrestler common;
  common.drawValue = value("DrawScroll");
  common.ability = value("AbilityScroll");
  common.hardcore = value("HCScroll");
  common.micSkills = value("MicScroll");
  common.charisma = value("CharismaScroll");
  // The retirement label holds a number of years or the "R"/"D" word set by the check boxes, and
  // is stored as it is.
  common.retire = caption("RetireLbl");
  common.promotion = shown("PromCombo");
  common.gender = shown("GenderCombo");
  common.disp = shown("DispCombo");
  common.weightClass = shown("WeightCombo");
  common.expireMonth = shown("ExpireMonthCombo");
  common.expireYear = shown("ExpireYearCombo");
  common.wages = typed("WagesTxt");
  // The status label's text is what gets stored, which is why ChangeStatusButton_Click only has to
  // change the label.
  common.status = caption("WrestlerStatus");

  if (roster()) {
    const RosterWrestlerEdit edit{.common = std::move(common),
                                  .cond = caption("CondLbl"),
                                  .morale = value("MoraleScroll"),
                                  .role = shown("RoleCombo"),
                                  .wins = typed("WinsTxt"),
                                  .losses = typed("LossesTxt"),
                                  .momentum = value("MomScroll")};
    // After an earlier failed confirm for this same wrestler set unfinishedRelease_, the first
    // win/loss entry is left alone instead of being taken out a second time.
    const FirstWinLossEntry entry = unfinishedRelease_ == wrestler ? FirstWinLossEntry::LeaveAlone
                                                                   : FirstWinLossEntry::TakeOut;
    WriteResult result = ConfirmRosterWrestler(store(), windows_.saveFolder(), wrestler, edit, entry);
    // On failure the wrestler is remembered only when RosterConfirmReleases holds for this edit.
    // Any other failure keeps what was remembered before.
    if (result) {
      unfinishedRelease_.reset();
    } else if (RosterConfirmReleases(store(), edit)) {
      unfinishedRelease_ = wrestler;
    }
    return result;
  }
  const OtherWrestlerEdit edit{.common = std::move(common),
                               .normalName = typed("NormalNameTxt"),
                               .shortName = typed("ShortNameTxt"),
                               .longName = typed("LongNametxt"),
                               .indieBookings = shown("IndieBookingsCombo"),
                               .basedIn = shown("BasedInCombo")};
  WriteResult result = ConfirmOtherWrestler(store(), windows_.saveFolder(), wrestler, edit);
  // The store now knows him by his new name, whether or not every file could
  // be written; the list follows, so that it never offers a name nobody has.
  if (edit.normalName != wrestler) renameListEntry(control<TextBox>("NormalNameTxt")->text());
  return result;
}

// Moves the selected entry to its new sorted place without reloading the wrestler.
void WrestlerEditorWindow::renameListEntry(const QString& newName) {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  if (selected.isEmpty()) return;
  // Moving the entry must not run the list's reaction: he stays loaded.
  const QSignalBlocker blocker(list_);
  // The item is taken out first, so the search below runs over the other entries only.
  QListWidgetItem* item = list_->takeItem(list_->row(selected.front()));
  item->setText(newName);
  int row = 0;
  // Finds the first entry that sorts after the new name, ignoring case. For example, in [a, c, e]
  // with "c": middle 1 is not greater, so row becomes 2; middle 2, "e", is greater, so upper
  // becomes 2. The entry goes in at 2, after the existing "c".
  for (int upper = list_->count(); row < upper;) {  // after any equal names
    const int middle = (row + upper) / 2;
    if (LessIgnoringCase(newName, list_->item(middle)->text())) {
      upper = middle;
    } else {
      row = middle + 1;
    }
  }
  list_->insertItem(row, item);
  // Reselected while signals are still blocked, so List1_Click does not reload him.
  list_->setCurrentItem(item);
  item->setSelected(true);
}

// Shows the store's own text for the write error as a warning.
void WrestlerEditorWindow::showFailure(const WriteResult& result) {
  dialogs().warn(WriteFailureText(result.error()));
}

// The question comes before the checks, so declining never shows a validation warning.
void WrestlerEditorWindow::Label27_Click() {
  if (!dialogs().ask(QStringLiteral("Save these changes to the file?"))) {
    dialogs().inform(QStringLiteral("Save aborted."));
    return;
  }
  if (!checksPass()) return;
  WriteResult result;
  {
    // The busy cursor lasts only for the write. Its scope ends before any message box opens.
    const HourglassCursor hourglass(control<LabelButton>("Label27"), ButtonCursor());
    result = saveEdits(name());
  }
  if (!result) {
    // He stays loaded with his edits, so that the save can be tried again.
    showFailure(result);
    return;
  }
  dialogs().inform(QStringLiteral("Changes saved successfully."));
  // On success the form goes back to browse mode with nobody loaded.
  ClearStats();
  enableBrowsing(true);
  control<LabelButton>("Label11")->setEnabled(true);
}

// Deletes the loaded wrestler after confirmation. A retry after a failure that left only file
// writes to do takes the finishing path.
void WrestlerEditorWindow::DeleteWrestlerLbl_Click() {
  if (!dialogs().ask(QStringLiteral("Completely delete all trace of this wrestler from your save "
                                    "and vacate any Championship they hold?"))) {
    dialogs().inform(QStringLiteral("Action aborted."));
    return;
  }
  WriteResult result;
  {
    const HourglassCursor hourglass(control<LabelButton>("DeleteWrestlerLbl"), ButtonCursor());
    const std::string wrestler = name();
    const WrestlerWindow window = roster() ? WrestlerWindow::Roster : WrestlerWindow::Others;
    // unfinishedDeletion_ only ever names a wrestler whose removal from the store already
    // happened.
    if (unfinishedDeletion_ == wrestler) {
      // Pressed again after only his own files failed: he is already gone
      // from the store, and what is left is to write them.
      result = FinishDeletion(store(), windows_.saveFolder(), window);
    } else {
      result = roster() ? DeleteRosterWrestler(store(), windows_.saveFolder(), wrestler)
                        : DeleteOtherWrestler(store(), windows_.saveFolder(), wrestler);
    }
    // On success the list is rebuilt from the store. Browsing is allowed only if anyone is left,
    // and the form is cleared.
    if (result) {
      unfinishedDeletion_.reset();
      fillList();
      ClearStats();
      enableBrowsing(list_->count() > 0);
    } else if (DeletionLeftOnlyWrites(result.error(), window)) {
      unfinishedDeletion_ = wrestler;
    }
  }
  // The warning comes after the busy cursor is gone.
  if (!result) {
    showFailure(result);
    return;
  }
  dialogs().inform(QStringLiteral("Deletion completed."));
}

// Shared by the roster twin's mass buttons. Declining the question ends it silently, and the
// loaded form and list are left as they are.
void WrestlerEditorWindow::runBulkChange(const QString& question,
                                         WriteResult (*change)(SavedGameStore&, const SaveFolder&),
                                         const QString& notice) {
  if (!dialogs().ask(question + QStringLiteral("\n\nProceed?"))) return;
  // The change works on the whole store and writes the save folder in one call.
  const WriteResult result = change(store(), windows_.saveFolder());
  if (!result) {
    showFailure(result);
    return;
  }
  dialogs().inform(notice);
}

// ---------------------------------------------------------------------------
// The twins

Form4::Form4(WindowHost& windows) : WrestlerEditorWindow("Form4", Twin::Roster, windows) {
  // Each twin draws its own background picture.
  setBackground(Picture("form4"));
  // These buttons and the bars below exist only on the roster twin, so they are connected here
  // rather than in connectReactions.
  connect(control<LabelButton>("Label3"), &LabelButton::clicked, this, &Form4::Label3_Click);
  connect(control<LabelButton>("Label5"), &LabelButton::clicked, this, &Form4::Label5_Click);
  // Connecting through Form4's own members is what the cast in connectBar allows.
  connectBar("CondScroll", &Form4::CondScroll_Change);
  connectBar("MoraleScroll", &Form4::MoraleScroll_Change);
  connectBar("MomScroll", &Form4::MomScroll_Change);
}

// Like the shared bars, each one only updates its value label.
void Form4::CondScroll_Change() { ScrollValueLabel("CondScroll"); }
void Form4::MoraleScroll_Change() { ScrollValueLabel("MoraleScroll"); }
void Form4::MomScroll_Change() { ScrollValueLabel("MomScroll"); }

// Sets Morale to 100 for every contracted wrestler through MakeAllHappy, after asking.
void Form4::Label3_Click() {
  runBulkChange(
      QStringLiteral("This will make all of your contracted wrestlers have 100 for Morale."),
      &MakeAllHappy, QStringLiteral("Morale Boost successfully completed."));
}

// Makes every contracted wrestler available and healed through MakeAllAvailable, after asking.
void Form4::Label5_Click() {
  runBulkChange(QStringLiteral("This will make all of your contracted wrestlers available to "
                               "work, fully healing any injuries."),
                &MakeAllAvailable, QStringLiteral("Mass Healing successfully completed."));
}

// The other twin's extra controls need no reactions of their own beyond the shared ones.
Form5::Form5(WindowHost& windows) : WrestlerEditorWindow("Form5", Twin::Others, windows) {
  setBackground(Picture("form5"));
}

}  // namespace vm
