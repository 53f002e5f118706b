#include "windows/start/save_chooser_window.h"

#include <QByteArray>
#include <QComboBox>
#include <QSignalBlocker>
#include <QVariant>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "model/common/text_codec.h"
#include "model/home/home_figures.h"
#include "model/store/loader.h"
#include "windows/kit/dialogs.h"
#include "windows/kit/window_host.h"

namespace vm {

Form2::Form2(WindowHost& windows) : FormWindow("Form2"), windows_(windows) {
  namespace C = Colour;
  BuildControls(this, {
      {Kind::ComboBox, "Combo1", 4440, 2520, 10215, 465, "", C::Black, C::Silver},
      {Kind::Label, "Label1", 4440, 3120, 2535, 375, "Save Name", C::White, C::Olive},
      {Kind::Label, "SaveNameLbl", 7080, 3120, 7575, 375, "- None Selected -", C::Black, C::Silver},
      {Kind::Label, "Label3", 4440, 3600, 2535, 375, "Last Saved", C::White, C::Olive},
      {Kind::Label, "LastSavedLbl", 7080, 3600, 7575, 375, "- No Information -", C::Black,
       C::Silver},
      {Kind::Label, "Label5", 4440, 4080, 2535, 375, "Details", C::White, C::Olive},
      {Kind::Label, "DetailsLbl", 7080, 4080, 7575, 855, "- No Information -", C::Black, C::Silver},
      {Kind::LabelButton, "LoadGamelbl", 9360, 5040, 5295, 420, "LOAD THIS SAVE", C::White,
       C::DarkYellow, Align::Centre, 11.25, true, false},
      {Kind::LabelButton, "Label4", 7080, 5040, 2175, 420, "EXIT", C::White, C::DarkYellow,
       Align::Centre},
      {Kind::Shape, "Shape1", 4320, 2400, 10455, 3255, "", C::DarkYellow},
  });
  setBackground(Picture("form2"));
  ConnectChoice(control<QComboBox>("Combo1"), this, &Form2::Combo1_Click);
  connect(control<LabelButton>("LoadGamelbl"), &LabelButton::clicked, this,
          &Form2::LoadGamelbl_Click);
  connect(control<LabelButton>("Label4"), &LabelButton::clicked, this, &Form2::Label4_Click);
}

// Every sub-folder of "Saved Games" is a save, named by the folder's own
// name. They are listed by name, ignoring letter case, so the list reads the
// same on every platform. Each item keeps the bytes of its folder's name,
// which lead to the folder whatever their encoding.
void Form2::Open() {
  auto* combo = control<QComboBox>("Combo1");
  struct Save {
    QString shown;
    QByteArray folder;
  };
  std::vector<Save> saves;
  for (const std::string& folder : ListSaveNames(windows_.gameFolder())) {
    saves.push_back({FolderNameText(folder), QByteArray::fromStdString(folder)});
  }
  std::stable_sort(saves.begin(), saves.end(),
                   [](const Save& a, const Save& b) { return LessIgnoringCase(a.shown, b.shown); });
  {
    // Filled in one go; choosing the first name below describes it once.
    const QSignalBlocker blocker(combo);
    combo->clear();
    for (const Save& save : saves) combo->addItem(save.shown, save.folder);
    combo->setCurrentIndex(-1);
  }
  if (combo->count() > 0) combo->setCurrentIndex(0);
  SwitchWindow(&windows_.window(WindowHost::kStartup), this);
}

std::string Form2::folderName() const {
  const QVariant folder = control<QComboBox>("Combo1")->currentData();
  return folder.isValid() ? folder.toByteArray().toStdString() : saveName().toStdString();
}

SaveFolder Form2::chosenFolder() const {
  return SaveFolder(SaveFolderPath(windows_.gameFolder(), folderName()));
}

QString Form2::saveName() const { return control<QComboBox>("Combo1")->currentText(); }

void Form2::Combo1_Click() {
  auto* load = control<LabelButton>("LoadGamelbl");
  const QString name = saveName();
  if (name.isEmpty()) {
    control<QLabel>("SaveNameLbl")->setText(kNoneSelected);
    load->setEnabled(false);
    return;
  }
  control<QLabel>("SaveNameLbl")->setText(name);
  // Only the header "<save name>.sav" inside the save's folder counts; one
  // that is missing, unreadable or shorter than four lines gives no details.
  const std::optional<SaveHeader> header = ReadSaveHeader(chosenFolder().path(), folderName());
  if (!header) {
    control<QLabel>("LastSavedLbl")->setText(kNoInformation);
    control<QLabel>("DetailsLbl")->setText(kNoInformation);
    load->setEnabled(false);
    return;
  }
  control<QLabel>("LastSavedLbl")
      ->setText(ShownText(header->date) + QStringLiteral(" at ") + ShownText(header->time));
  control<QLabel>("DetailsLbl")->setText(ShownText(header->details));
  load->setEnabled(true);
}

void Form2::LoadGamelbl_Click() {
  const QString name = saveName();
  if (name.isEmpty()) return;
  auto* load = control<LabelButton>("LoadGamelbl");
  const SaveFolder folder = chosenFolder();
  LoadOutcome outcome;
  {
    // Afterwards the label shows the default pointer, not its own.
    const HourglassCursor hourglass(load, QCursor(Qt::ArrowCursor));
    // Read into a fresh store; the loaded save is replaced only when every
    // file has been read, so a failed load leaves everything as it was.
    outcome = LoadSavedGame(folder);
  }
  if (outcome.error) {
    windows_.dialogs().warn(LoadFailureText(*outcome.error));
    return;
  }
  // The overview is built from the shown texts: the folder's name and the
  // details as the chooser shows them.
  const QString overview = OverviewCaption(name, control<QLabel>("DetailsLbl")->text());
  windows_.StartSession(std::move(outcome.store), folder, overview);
  windows_.Open(WindowHost::kHome);
}

void Form2::Label4_Click() {
  if (windows_.ConfirmExit()) windows_.UnloadAllForms();
}

}  // namespace vm
