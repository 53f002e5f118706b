/*
 * Supplies the other-wrestlers editor's own steps to the shared WrestlerEditorWindow flow.
 * clearOwnControls and enableOwnControls switch the three name boxes and two drop-downs between
 * browse and edit mode. loadOwnControls fills them from the wrestler's store record.
 * readOwnEntries hands their shown texts to the checks, and saveEdits hands their stored bytes to
 * ConfirmOtherWrestler. The base class calls these hooks at fixed points, and the class keeps no
 * state beyond its controls.
 */
#include "windows/wrestlers/other_wrestlers_window.h"

#include <QComboBox>

#include "model/common/text_codec.h"
#include "model/store/save_layout.h"
#include "model/store/saved_game_store.h"
#include "windows/kit/window_host.h"

namespace vm {

Form5::Form5(WindowHost& windows) : WrestlerEditorWindow("Form5", WrestlerWindow::Others, windows) {
  setBackground(Picture("form5"));
}

void Form5::clearOwnControls() {
  for (TextBox* box : {ui().normalName, ui().shortName, ui().longName}) {
    PutBoxText(box, QString());
    box->setEnabled(false);
  }
  for (QComboBox* combo : {ui().indieBookings, ui().basedIn}) {
    combo->setCurrentIndex(0);
    combo->setEnabled(false);
  }
}

void Form5::loadOwnControls(const std::string&, std::optional<std::size_t> i) {
  // With no record index, the controls are left as they are. The wrestler name argument is not
  // used here.
  if (!i) return;
  const SavedGameStore& s = store();
  PutBoxText(ui().normalName, ShowText(s[L::NormalName].read(*i)));
  PutBoxText(ui().shortName, ShowText(s[L::ShortName].read(*i)));
  PutBoxText(ui().longName, ShowText(s[L::LongName].read(*i)));
  const std::string& indie = s[L::IndieBookings].read(*i);
  // A stored "Yes" selects item 1 and "No" selects item 2. Any other stored text falls back to
  // item 0.
  ui().indieBookings->setCurrentIndex(indie == "Yes" ? 1 : indie == "No" ? 2 : 0);
  const std::optional<std::size_t> place = ReadBasedIn(s[L::Codeline].read(*i));
  // Item 0 comes before the places, so ReadBasedIn's place is shifted by one: place 3 selects item
  // 4. Having no place selects item 0.
  ui().basedIn->setCurrentIndex(place ? static_cast<int>(*place) + 1 : 0);
}

void Form5::enableOwnControls() {
  for (QWidget* w : std::initializer_list<QWidget*>{ui().normalName, ui().shortName, ui().longName,
                                                    ui().indieBookings, ui().basedIn}) {
    w->setEnabled(true);
  }
}

const std::string& Form5::shownPromotion(std::size_t i) const {
  // The promotion comes straight from the Promotion field of record i.
  return store()[L::Promotion].read(i);
}

void Form5::readOwnEntries(WrestlerEntries& entries) const {
  entries.others = WrestlerEntries::Others{.normalName = ui().normalName->text(),
                                           .shortName = ui().shortName->text(),
                                           .longName = ui().longName->text(),
                                           .indieBookings = ui().indieBookings->currentText(),
                                           .basedIn = ui().basedIn->currentText()};
}

WriteResult Form5::saveEdits(const std::string& wrestler, EditedWrestler common) {
  // The shared values arrive already read by readEdit. Only this window's texts are turned into
  // stored bytes here, by Bytes.
  const OtherWrestlerEdit edit{.common = std::move(common),
                               .normalName = Bytes(ui().normalName->text()),
                               .shortName = Bytes(ui().shortName->text()),
                               .longName = Bytes(ui().longName->text()),
                               .indieBookings = Bytes(ui().indieBookings->currentText()),
                               .basedIn = Bytes(ui().basedIn->currentText())};
  // A failed result leaves the list as it was. The list entry moves only when the write succeeds
  // and the new Normal Name differs, as bytes, from the old name.
  WriteResult result = ConfirmOtherWrestler(store(), windows().saveFolder(), wrestler, edit);
  // Once saved, the store knows him by his new name, and the list follows.
  if (result && edit.normalName != wrestler) renameListEntry(ui().normalName->text());
  return result;
}

// Open shows this when ListedWrestlerNames gives nobody for this window.
QString Form5::nobodyToList() const { return QStringLiteral("No other wrestlers found!"); }

}  // namespace vm
