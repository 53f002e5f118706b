/*
 * Implements the shared wrestler editor. Open fills the list and drop-downs from the store and
 * leaves the window in browse mode, and selecting an entry loads that wrestler for editing.
 * CONFIRM, CANCEL and DELETE then return the window to browse mode. All state lives in the
 * controls: each action re-reads the wrestler's name from the list selection and finds him again
 * in the store. The virtual hooks (clearOwnControls, readOwnEntries, saveEdits and the others) are
 * called at fixed points so each window can add its own controls. Writes go through the store and
 * the save folder held by WindowHost, and their WriteResult tests false on failure.
 */
#include "windows/wrestlers/wrestler_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "model/common/numbers.h"
#include "model/common/text_codec.h"
#include "model/store/save_layout.h"
#include "model/store/saved_game_store.h"
#include "model/wrestlers/deletion.h"
#include "windows/kit/dialogs.h"
#include "windows/kit/window_host.h"

namespace vm {

namespace {

// Drop-down texts compared against later: kSelect is item 0 of the rebuilt year and promotion
// drop-downs, and kFreeAgent is the promotion that disables contract expiry.
const QString kSelect = ShowText(kNoChoice);
const QString kFreeAgent = ShowText(WrestlerValue::FreeAgent);

}  // namespace

// ---------------------------------------------------------------------------
// Controls

WrestlerEditorWindow::WrestlerEditorWindow(const char* objectName, WrestlerWindow which,
                                           WindowHost& windows)
    : FormWindow(objectName),
      which_(which),
      windows_(windows),
      ui_(BuildEditorControls(this, which == WrestlerWindow::Roster)) {
  // Reactions are connected once, after ui_ is built. From then on they also fire on changes made
  // by code, such as the setValue and setChecked calls in ClearStats and loadRecord.
  connectReactions();
}

void WrestlerEditorWindow::connectReactions() {
  connectBar(ui_.draw, &WrestlerEditorWindow::DrawScroll_Change);
  connectBar(ui_.ability, &WrestlerEditorWindow::AbilityScroll_Change);
  connectBar(ui_.hardcore, &WrestlerEditorWindow::HCScroll_Change);
  connectBar(ui_.mic, &WrestlerEditorWindow::MicScroll_Change);
  connectBar(ui_.charisma, &WrestlerEditorWindow::CharismaScroll_Change);
  connectBar(ui_.retire, &WrestlerEditorWindow::RetireScroll_Change);
  connect(ui_.retired, &QCheckBox::toggled, this, &WrestlerEditorWindow::RetiredCheck_Click);
  connect(ui_.decided, &QCheckBox::toggled, this, &WrestlerEditorWindow::DecidedCheck_Click);
  ConnectChoice(ui_.promotion, this, &WrestlerEditorWindow::PromCombo_Click);
  connect(ui_.list, &QListWidget::itemSelectionChanged, this, &WrestlerEditorWindow::List1_Click);
  connect(ui_.changeStatus, &QPushButton::clicked, this,
          &WrestlerEditorWindow::ChangeStatusButton_Click);
  connect(ui_.confirm, &LabelButton::clicked, this, &WrestlerEditorWindow::Label27_Click);
  connect(ui_.cancel, &LabelButton::clicked, this, &WrestlerEditorWindow::Label28_Click);
  connect(ui_.deleteButton, &LabelButton::clicked, this,
          &WrestlerEditorWindow::DeleteWrestlerLbl_Click);
  connect(ui_.home, &LabelButton::clicked, this, &WrestlerEditorWindow::Label11_Click);
}

Dialogs& WrestlerEditorWindow::dialogs() const { return windows_.dialogs(); }
SavedGameStore& WrestlerEditorWindow::store() const { return windows_.store(); }

std::string WrestlerEditorWindow::name() const {
  // List items are shown from stored bytes, so they always convert back.
  return StoreText(SelectedText(ui_.list)).value_or(std::string());
}

// Every text the editors offer besides the name boxes (which are checked
// first) comes from stored bytes or from fixed words, so it always converts back.
std::string WrestlerEditorWindow::Bytes(const QString& shown) {
  // A text that cannot be converted becomes an empty string rather than an error.
  return StoreText(shown).value_or(std::string());
}

void WrestlerEditorWindow::enableBrowsing(bool enabled) {
  ui_.list->setEnabled(enabled);
  // The default enableOwnBrowsing does nothing, so in a window that does not override it only the
  // list changes.
  enableOwnBrowsing(enabled);
}

// ---------------------------------------------------------------------------
// Opening

void WrestlerEditorWindow::fillList() {
  // The names arrive as stored bytes and are turned into shown text one by one before
  // SetSortedItems takes them.
  const std::vector<std::string> names = ListedWrestlerNames(store(), which_);
  QStringList items;
  items.reserve(static_cast<qsizetype>(names.size()));
  for (const std::string& n : names) items << ShowText(n);
  SetSortedItems(ui_.list, std::move(items));
}

void WrestlerEditorWindow::fillExpireYears() {
  const double first = NumericValue(store()[L::MainData].read(MainDataLine::CurrentYear));
  QStringList items{kSelect};
  // Eleven years follow kSelect: the current year read from MainData and the ten after it. A
  // current year Y gives items 1 to 11, holding Y through Y+10.
  for (int k = 0; k <= 10; ++k) items << QString::fromStdString(NumberText(first + k));
  ui_.expireYear->clear();
  ui_.expireYear->addItems(items);
}

void WrestlerEditorWindow::fillPromotions() {
  QStringList items{kSelect, kFreeAgent};
  const StoreList& promotions = store()[L::Promotions];
  // Promotions holds records of RecordLines lines each. The loop steps r record by record and
  // reads each record's PromotionName line.
  for (std::size_t r = 0; r < promotions.length(); r += PromotionLine::RecordLines) {
    // No wrestler can join a promotion without a name, such as the one a
    // blank line at the end of the file makes.
    const std::string& name = promotions.read(r + PromotionLine::PromotionName);
    if (!name.empty()) items << ShowText(name);
  }
  SetSortedItems(ui_.promotion, std::move(items));
}

void WrestlerEditorWindow::Open() {
  fillList();
  fillExpireYears();
  fillPromotions();
  // ClearStats runs after the drop-downs are rebuilt, so that each one's index 0 is the new first
  // item.
  ClearStats();
  const bool anyone = ui_.list->count() > 0;
  // With an empty list the list stays disabled, which leaves HOME SCREEN, enabled by ClearStats,
  // as the only way on.
  enableBrowsing(anyone);
  SwitchWindow(&windows_.window(WindowHost::kHome), this);
  if (!anyone) dialogs().inform(nobodyToList());
}

// ---------------------------------------------------------------------------
// Browse mode and the reactions

void WrestlerEditorWindow::ClearStats() {
  // List1_Click runs on this selection change. It returns at once because name() is now empty.
  ui_.list->clearSelection();
  ui_.wrestlerName->setText(QString());
  // Unticking a box runs retirementBoxChanged, which re-enables the retire bar and the other box.
  // That is why the boxes are disabled after being unticked, and why the bar loop below must come
  // after this one.
  for (QCheckBox* box : {ui_.retired, ui_.decided}) {
    box->setChecked(false);
    box->setEnabled(false);
  }
  for (const ValueBar& bar : {ui_.draw, ui_.ability, ui_.hardcore, ui_.mic, ui_.charisma, ui_.retire}) {
    // setValue runs the bar's reaction, which writes the number into the label. The "-" set next
    // replaces it, so these two lines must stay in this order.
    bar.scroll->setValue(bar.scroll->minimum());
    bar.label->setText(QStringLiteral("-"));
    bar.scroll->setEnabled(false);
  }
  // DELETE is disabled together with CONFIRM and CANCEL, so that nothing acts until a wrestler is
  // loaded.
  for (LabelButton* button : {ui_.confirm, ui_.cancel, ui_.deleteButton}) button->setEnabled(false);
  for (QComboBox* combo : {ui_.promotion, ui_.gender, ui_.disp, ui_.weight, ui_.expireMonth,
                           ui_.expireYear}) {
    combo->setEnabled(false);
    combo->setCurrentIndex(0);
  }
  PutBoxText(ui_.wages, QString());
  ui_.wages->setEnabled(false);
  ui_.status->setText(QStringLiteral("-"));
  SetColours(ui_.status, Colour::White, std::nullopt);
  ui_.changeStatus->setText(QStringLiteral("-"));
  ui_.changeStatus->setEnabled(false);
  // The window's own controls are cleared after the shared ones.
  clearOwnControls();
  ui_.home->setEnabled(true);
}

void WrestlerEditorWindow::ScrollValueLabel(const ValueBar& bar) {
  bar.label->setText(QString::fromStdString(NumberText(bar.scroll->value())));
}

void WrestlerEditorWindow::DrawScroll_Change() { ScrollValueLabel(ui_.draw); }
void WrestlerEditorWindow::AbilityScroll_Change() { ScrollValueLabel(ui_.ability); }
void WrestlerEditorWindow::HCScroll_Change() { ScrollValueLabel(ui_.hardcore); }
void WrestlerEditorWindow::MicScroll_Change() { ScrollValueLabel(ui_.mic); }
void WrestlerEditorWindow::CharismaScroll_Change() { ScrollValueLabel(ui_.charisma); }
void WrestlerEditorWindow::RetireScroll_Change() { ScrollValueLabel(ui_.retire); }

void WrestlerEditorWindow::retirementBoxChanged(QCheckBox* box, QCheckBox* other,
                                                const QString& word) {
  QScrollBar* scroll = ui_.retire.scroll;
  // Unticking frees the bar at its minimum with its number shown and lets the other box be ticked.
  // Ticking locks the bar, clears and disables the other box, and shows the word instead of a
  // number. Together these keep the two boxes exclusive.
  if (!box->isChecked()) {
    scroll->setValue(scroll->minimum());
    // If the bar already sits at its minimum, setValue emits no change, so the label is written
    // here directly.
    ui_.retire.label->setText(QString::fromStdString(NumberText(scroll->value())));
    scroll->setEnabled(true);
    other->setChecked(false);
    other->setEnabled(true);
  } else {
    other->setEnabled(false);
    other->setChecked(false);
    scroll->setValue(scroll->minimum());
    scroll->setEnabled(false);
    ui_.retire.label->setText(word);
  }
}

void WrestlerEditorWindow::RetiredCheck_Click() {
  retirementBoxChanged(ui_.retired, ui_.decided, ShowText(WrestlerValue::Retired));
}

void WrestlerEditorWindow::DecidedCheck_Click() {
  retirementBoxChanged(ui_.decided, ui_.retired, ShowText(WrestlerValue::DecidedToRetire));
}

void WrestlerEditorWindow::PromCombo_Click() {
  // Choosing Free Agent resets the expiry month and year to item 0 and disables them. Any other
  // choice only enables them again.
  const bool freeAgent = ui_.promotion->currentText() == kFreeAgent;
  for (QComboBox* combo : {ui_.expireMonth, ui_.expireYear}) {
    if (freeAgent) combo->setCurrentIndex(0);
    combo->setEnabled(!freeAgent);
  }
}

void WrestlerEditorWindow::Label28_Click() {
  // Nothing is written: ClearStats throws away the edited values, and the store keeps what it had.
  ClearStats();
  enableBrowsing(true);
  ui_.home->setEnabled(true);
}

void WrestlerEditorWindow::Label11_Click() { windows_.BackToHome(this); }

// ---------------------------------------------------------------------------
// CONFIRM CHANGES, DELETE and the mass label-buttons

WrestlerEntries WrestlerEditorWindow::readEntries() const {
  WrestlerEntries entries;
  // These are the shown texts, not stored bytes. They go to ConfirmWarning, and readOwnEntries
  // adds the window's own.
  entries.promotion = ui_.promotion->currentText();
  entries.gender = ui_.gender->currentText();
  entries.disp = ui_.disp->currentText();
  entries.weightClass = ui_.weight->currentText();
  entries.expireMonth = ui_.expireMonth->currentText();
  entries.expireYear = ui_.expireYear->currentText();
  entries.wages = ui_.wages->text();
  readOwnEntries(entries);
  return entries;
}

EditedWrestler WrestlerEditorWindow::readEdit() const {
  auto value = [](const ValueBar& bar) { return NumberText(bar.scroll->value()); };
  auto shown = [](const QComboBox* combo) { return Bytes(combo->currentText()); };
  // If both boxes are ticked, Retired takes precedence. With neither ticked, the bar's years
  // count.
  const Retirement retirement = ui_.retired->isChecked()   ? Retirement::Retired
                                : ui_.decided->isChecked() ? Retirement::DecidedToRetire
                                                           : Retirement::Years;
  // yearsToRetire is the label's text, so it is either the bar's number or the Retired or
  // DecidedToRetire word. Availability is read back from the status caption that loadRecord or
  // Make Available set.
  return {.drawValue = value(ui_.draw),
          .ability = value(ui_.ability),
          .hardcore = value(ui_.hardcore),
          .micSkills = value(ui_.mic),
          .charisma = value(ui_.charisma),
          .retirement = retirement,
          .yearsToRetire = Bytes(ui_.retire.label->text()),
          .promotion = shown(ui_.promotion),
          .gender = shown(ui_.gender),
          .disp = shown(ui_.disp),
          .weightClass = shown(ui_.weight),
          .expireMonth = shown(ui_.expireMonth),
          .expireYear = shown(ui_.expireYear),
          .wages = Bytes(ui_.wages->text()),
          .available = ui_.status->text() == QLatin1String(kAvailableCaption)};
}

void WrestlerEditorWindow::renameListEntry(const QString& newName) {
  QListWidget* list = ui_.list;
  const QList<QListWidgetItem*> selected = list->selectedItems();
  if (selected.isEmpty()) return;
  // Moving the entry must not run the list's reaction: he stays loaded.
  const QSignalBlocker blocker(list);
  // The selected item is taken out, then a binary search finds the first row whose text sorts
  // after newName under LessIgnoringCase. With rows A, C, E and newName D: middle 1 (C) moves row
  // to 2, middle 2 (E) moves upper to 2, so D is inserted at row 2.
  QListWidgetItem* item = list->takeItem(list->row(selected.front()));
  item->setText(newName);
  int row = 0;
  for (int upper = list->count(); row < upper;) {  // after any equal names
    const int middle = (row + upper) / 2;
    if (LessIgnoringCase(newName, list->item(middle)->text())) {
      upper = middle;
    } else {
      row = middle + 1;
    }
  }
  list->insertItem(row, item);
  // The moved item is selected again so that name() returns the new name.
  list->setCurrentItem(item);
  item->setSelected(true);
}

void WrestlerEditorWindow::showFailure(const WriteResult& result) {
  dialogs().warn(WriteFailureText(result));
}

void WrestlerEditorWindow::Label27_Click() {
  // Refusing here writes nothing. A warning from ConfirmWarning, which checks the shown entries,
  // also stops the save before anything is written.
  if (!dialogs().ask(QStringLiteral("Save these changes to the file?"))) {
    dialogs().inform(QStringLiteral("Save aborted."));
    return;
  }
  const std::string wrestler = name();
  if (const std::optional<QString> warning = ConfirmWarning(store(), wrestler, readEntries())) {
    dialogs().warn(*warning);
    return;
  }
  WriteResult result;
  {
    // The hourglass lives only for the save's scope, which ends before any dialog is shown.
    const HourglassCursor hourglass(ui_.confirm, ButtonCursor());
    result = saveEdits(wrestler, readEdit());
  }
  if (!result) {
    // Nothing was saved: he stays loaded with his edits, so that the save
    // can be tried again or given up with CANCEL.
    showFailure(result);
    return;
  }
  dialogs().inform(QStringLiteral("Changes saved successfully."));
  // Only after a successful save does the window go back to browse mode.
  ClearStats();
  enableBrowsing(true);
  ui_.home->setEnabled(true);
}

void WrestlerEditorWindow::DeleteWrestlerLbl_Click() {
  if (!dialogs().ask(QStringLiteral("Completely delete all trace of this wrestler from your save "
                                    "and vacate any Championship they hold?"))) {
    dialogs().inform(QStringLiteral("Action aborted."));
    return;
  }
  WriteResult result;
  {
    const HourglassCursor hourglass(ui_.deleteButton, ButtonCursor());
    // The name is read while the wrestler is still selected, before anything is removed.
    const std::string wrestler = name();
    const SaveFolder& folder = windows_.saveFolder();
    result = which_ == WrestlerWindow::Roster ? DeleteRosterWrestler(store(), folder, wrestler)
                                              : DeleteOtherWrestler(store(), folder, wrestler);
  }
  if (!result) {
    // Nothing was deleted: he stays loaded and listed.
    showFailure(result);
    return;
  }
  // The list is rebuilt from the store after the deletion. Browsing is enabled again only if
  // anyone is still listed.
  fillList();
  ClearStats();
  enableBrowsing(ui_.list->count() > 0);
  dialogs().inform(QStringLiteral("Deletion completed."));
}

void WrestlerEditorWindow::runBulkChange(const QString& question,
                                         WriteResult (*change)(SavedGameStore&, const SaveFolder&),
                                         const QString& notice) {
  // A refusal ends silently, unlike CONFIRM and DELETE, which both say the action was aborted.
  if (!dialogs().ask(question + QStringLiteral("\n\nProceed?"))) return;
  // The change and its rewrite are left entirely to the passed function, which gets the store and
  // the save folder.
  const WriteResult result = change(store(), windows_.saveFolder());
  if (!result) {
    showFailure(result);
    return;
  }
  dialogs().inform(notice);
}

}  // namespace vm
