// Loading the selected wrestler into the editor, and Make Available.
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

#include "model/common/text_codec.h"
#include "model/store/save_layout.h"
#include "model/store/saved_game_store.h"
#include "windows/wrestlers/wrestler_editor.h"

namespace vm {

void WrestlerEditorWindow::showClampedFigure(const ValueBar& bar, StoreList& list,
                                             std::size_t index, int low, int high) {
  // The bar is set before the label because the bar's reaction writes its number into the label.
  // The label then shows the stored text, even when ClampStoredFigure moved the bar away from it.
  bar.scroll->setValue(ClampStoredFigure(list, index, low, high));
  bar.label->setText(ShowText(list.read(index)));
}

void WrestlerEditorWindow::List1_Click() {
  // This runs on every selection change, including clearSelection in ClearStats, and an empty name
  // returns at once.
  const std::string wrestler = name();
  if (wrestler.empty()) return;

  enableBrowsing(false);
  ui_.home->setEnabled(false);
  ui_.wrestlerName->setText(SelectedText(ui_.list));

  const std::optional<std::size_t> i = FindWrestlerIndex(store(), wrestler);
  // Without a matching record, the shared controls keep their browse-mode values but are still
  // enabled below. loadOwnControls receives the empty index.
  if (i) loadRecord(*i);
  loadOwnControls(wrestler, i);

  // The retire bar and both boxes are left out of this list, because loadRecord enables them
  // according to the stored retirement.
  for (QWidget* w : std::initializer_list<QWidget*>{
           ui_.draw.scroll, ui_.ability.scroll, ui_.hardcore.scroll, ui_.mic.scroll,
           ui_.charisma.scroll, ui_.confirm, ui_.cancel, ui_.deleteButton, ui_.promotion,
           ui_.gender, ui_.disp, ui_.weight, ui_.wages}) {
    w->setEnabled(true);
  }
  enableOwnControls();
}

void WrestlerEditorWindow::loadRecord(std::size_t i) {
  SavedGameStore& s = store();
  showClampedFigure(ui_.draw, s[L::DrawValue], i, 1, 99);
  showClampedFigure(ui_.ability, s[L::Ability], i, 1, 99);
  showClampedFigure(ui_.hardcore, s[L::Hardcore], i, 1, 99);
  showClampedFigure(ui_.mic, s[L::MicSkills], i, 1, 99);
  showClampedFigure(ui_.charisma, s[L::Charisma], i, 1, 99);

  // Retirement: "R" retired, "D" decided to retire, otherwise years to go.
  QScrollBar* retireScroll = ui_.retire.scroll;
  QLabel* retireLabel = ui_.retire.label;
  QCheckBox* retired = ui_.retired;
  QCheckBox* decided = ui_.decided;
  const std::string retire = s[L::Retire].read(i);
  if (retire == WrestlerValue::Retired || retire == WrestlerValue::DecidedToRetire) {
    const bool isRetired = retire == WrestlerValue::Retired;
    retireLabel->setText(ShowText(retire));
    retireScroll->setValue(1);
    // setChecked runs retirementBoxChanged, which moves the bar and label and enables or disables
    // controls. The setEnabled lines after it set the final state, in which only the ticked box
    // stays usable, so that it can be unticked.
    retired->setChecked(isRetired);
    decided->setChecked(!isRetired);
    retireScroll->setEnabled(false);
    retired->setEnabled(isRetired);
    decided->setEnabled(!isRetired);
  } else {
    // The label shows the stored text; the bar's own reaction replaces it
    // whenever the bar moves off 1.
    retireLabel->setText(ShowText(retire));
    // The years are limited to 1 to 50.
    retireScroll->setValue(ClampStoredFigure(s[L::Retire], i, 1, 50));
    retired->setChecked(false);
    decided->setChecked(false);
    retireScroll->setEnabled(true);
    retired->setEnabled(true);
    decided->setEnabled(true);
  }

  // Contract expiry: "March 2027" style text; the last matching item wins.
  const QString expires = ShowText(s[L::Expires].read(i));
  QComboBox* months = ui_.expireMonth;
  int month = 0;
  for (int k = 0; k < months->count(); ++k) {
    // A month item matches only when the stored text starts with that item followed by a space.
    // The year item must equal the text's last four characters. When nothing matches, item 0 is
    // kept.
    if (expires.startsWith(months->itemText(k) + QLatin1Char(' '))) month = k;
  }
  months->setCurrentIndex(month);
  QComboBox* years = ui_.expireYear;
  const QString lastFour = expires.right(4);
  int year = 0;
  for (int k = 0; k < years->count(); ++k) {
    if (years->itemText(k) == lastFour) year = k;
  }
  years->setCurrentIndex(year);

  QComboBox* promotion = ui_.promotion;
  // findText gives -1 for an unknown promotion, and std::max turns that into item 0.
  promotion->setCurrentIndex(std::max(0, promotion->findText(ShowText(shownPromotion(i)))));
  // This repeats the PromCombo_Click rule here rather than relying on the combo's reaction.
  const bool freeAgent = promotion->currentText() == ShowText(WrestlerValue::FreeAgent);
  for (QComboBox* combo : {months, years}) {
    if (freeAgent) combo->setCurrentIndex(0);
    combo->setEnabled(!freeAgent);
  }

  // Any value other than Female selects item 1. For Disp, anything but Heel selects item 1, and
  // for weight anything but Light selects item 2.
  ui_.gender->setCurrentIndex(s[L::Gender].read(i) == WrestlerValue::Female ? 2 : 1);
  ui_.disp->setCurrentIndex(s[L::Disp].read(i) == WrestlerValue::Heel ? 2 : 1);
  ui_.weight->setCurrentIndex(s[L::WeightClass].read(i) == WrestlerValue::Light ? 1 : 2);

  const bool available = s[L::Injury].read(i) == WrestlerValue::Available;
  ui_.status->setText(QLatin1String(available ? kAvailableCaption : kUnavailableCaption));
  SetColours(ui_.status, available ? Colour::Green : Colour::Red, std::nullopt);
  // Make Available is offered only for a wrestler whose Injury field is not Available.
  ui_.changeStatus->setText(available ? QStringLiteral("-") : QLatin1String(kMakeAvailableCaption));
  ui_.changeStatus->setEnabled(!available);
  PutBoxText(ui_.wages, ShowText(s[L::Wages].read(i)));
}

void WrestlerEditorWindow::ChangeStatusButton_Click() {
  // Only the caption changes here. readEdit reads this caption as availability, so the store
  // learns of the change on CONFIRM.
  ui_.status->setText(QLatin1String(kAvailableCaption));
  SetColours(ui_.status, Colour::Green, std::nullopt);
  ui_.changeStatus->setEnabled(false);
  madeAvailable();
}

}  // namespace vm
