#include "windows/wrestlers/your_wrestlers_window.h"

#include <QComboBox>
#include <QScrollBar>

#include "model/common/numbers.h"
#include "model/common/text_codec.h"
#include "model/store/save_layout.h"
#include "model/store/saved_game_store.h"
#include "model/wrestlers/bulk_changes.h"
#include "model/wrestlers/deletion.h"
#include "windows/kit/window_host.h"

namespace vm {

namespace {

const QString kInjured = ShowText(WrestlerValue::Injured);

}  // namespace

Form4::Form4(WindowHost& windows) : WrestlerEditorWindow("Form4", WrestlerWindow::Roster, windows) {
  setBackground(Picture("form4"));
  connect(ui().makeAllHappy, &LabelButton::clicked, this, &Form4::Label3_Click);
  connect(ui().makeAllAvailable, &LabelButton::clicked, this, &Form4::Label5_Click);
  connectBar(ui().cond, &Form4::CondScroll_Change);
  connectBar(ui().morale, &Form4::MoraleScroll_Change);
  connectBar(ui().momentum, &Form4::MomScroll_Change);
}

void Form4::Open() {
  // The wins and losses on show belong to the wrestler last loaded, who may be
  // of another save: a fresh window shows none.
  PutBoxText(ui().wins, QString());
  PutBoxText(ui().losses, QString());
  WrestlerEditorWindow::Open();
}

void Form4::CondScroll_Change() { ScrollValueLabel(ui().cond); }
void Form4::MoraleScroll_Change() { ScrollValueLabel(ui().morale); }
void Form4::MomScroll_Change() { ScrollValueLabel(ui().momentum); }

void Form4::Label3_Click() {
  runBulkChange(
      QStringLiteral("This will make all of your contracted wrestlers have 100 for Morale."),
      &MakeAllHappy, QStringLiteral("Morale Boost successfully completed."));
}

void Form4::Label5_Click() {
  runBulkChange(QStringLiteral("This will make all of your contracted wrestlers available to "
                               "work, fully healing any injuries."),
                &MakeAllAvailable, QStringLiteral("Mass Healing successfully completed."));
}

void Form4::clearOwnControls() {
  for (const ValueBar& bar : {ui().cond, ui().morale, ui().momentum}) {
    bar.scroll->setValue(bar.scroll->minimum());
    bar.label->setText(QStringLiteral("-"));
    bar.scroll->setEnabled(false);
  }
  ui().role->setEnabled(false);
  ui().role->setCurrentIndex(0);
  // The last wrestler's wins and losses stay on show, disabled.
  ui().wins->setEnabled(false);
  ui().losses->setEnabled(false);
}

void Form4::enableOwnBrowsing(bool enabled) {
  ui().makeAllHappy->setEnabled(enabled);
  ui().makeAllAvailable->setEnabled(enabled);
}

void Form4::loadOwnControls(const std::string& wrestler, std::optional<std::size_t> i) {
  SavedGameStore& s = store();
  const ValueBar& mom = ui().momentum;
  const StoreList& names = s[L::WLNames];
  bool winLossEntry = false;
  for (std::size_t j = 0; j < names.length(); ++j) {
    if (names.read(j) != wrestler) continue;
    winLossEntry = true;
    if (j < s[L::Momentum].length()) {
      showClampedFigure(mom, s[L::Momentum], j, 1, 100);
    } else {
      // A win/loss entry the momentum file has no line for: nothing to show
      // or to correct, and nothing is written past the end of the file.
      mom.scroll->setValue(mom.scroll->minimum());
      mom.label->setText(QStringLiteral("-"));
    }
    PutBoxText(ui().wins, ShowText(s[L::WLWins].read(j)));
    PutBoxText(ui().losses, ShowText(s[L::WLLosses].read(j)));
  }
  // Without a win/loss entry he has no wins or losses to show or to store:
  // the boxes show nothing, not the wrestler shown before, and stay disabled.
  if (!winLossEntry) {
    PutBoxText(ui().wins, QString());
    PutBoxText(ui().losses, QString());
  }
  ui().wins->setEnabled(winLossEntry);
  ui().losses->setEnabled(winLossEntry);
  if (!i) return;

  showClampedFigure(ui().morale, s[L::Morale], *i, 1, 100);
  const ValueBar& cond = ui().cond;
  if (s[L::Cond].read(*i) == WrestlerValue::Injured) {
    cond.scroll->setValue(1);
    cond.scroll->setEnabled(false);
    cond.label->setText(kInjured);
  } else {
    cond.scroll->setEnabled(true);
    showClampedFigure(cond, s[L::Cond], *i, 1, 100);
  }

  QComboBox* roles = ui().role;
  int item = 0;
  for (const RoleChoice& choice : kRoleChoices) {
    if (s[L::Role].read(*i) == choice.code) item = roles->findText(ShowText(choice.shown));
  }
  roles->setCurrentIndex(item);
}

void Form4::enableOwnControls() {
  // Wins and losses are enabled by the load, only for a wrestler with a win/loss entry.
  for (QWidget* w : std::initializer_list<QWidget*>{ui().morale.scroll, ui().momentum.scroll,
                                                    ui().role}) {
    w->setEnabled(true);
  }
}

// The roster window always shows the player's promotion.
const std::string& Form4::shownPromotion(std::size_t) const {
  return store()[L::MainData].read(MainDataLine::PlayerPromotionName);
}

void Form4::madeAvailable() {
  if (ui().cond.label->text() == kInjured) {
    ui().cond.scroll->setValue(100);
    ui().cond.scroll->setEnabled(true);
  }
}

void Form4::readOwnEntries(WrestlerEntries& entries) const {
  entries.roster = WrestlerEntries::Roster{.role = ui().role->currentText(),
                                           .wins = ui().wins->text(),
                                           .losses = ui().losses->text()};
}

WriteResult Form4::saveEdits(const std::string& wrestler, EditedWrestler common) {
  const RosterWrestlerEdit edit{.common = std::move(common),
                                .injured = ui().cond.label->text() == kInjured,
                                .cond = Bytes(ui().cond.label->text()),
                                .morale = NumberText(ui().morale.scroll->value()),
                                .role = Bytes(ui().role->currentText()),
                                .wins = Bytes(ui().wins->text()),
                                .losses = Bytes(ui().losses->text()),
                                .momentum = NumberText(ui().momentum.scroll->value())};
  return ConfirmRosterWrestler(store(), windows().saveFolder(), wrestler, edit);
}

QString Form4::nobodyToList() const {
  return QStringLiteral("You don't have any wrestlers under contract!");
}

}  // namespace vm
