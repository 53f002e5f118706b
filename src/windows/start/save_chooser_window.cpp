#include "windows/start/save_chooser_window.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSignalBlocker>

#include <optional>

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
// same on every platform.
void Form2::Open() {
  auto* combo = control<QComboBox>("Combo1");
  const QDir folder(SavedGamesPath(windows_.gameFolder()));
  const QStringList names =
      folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted);
  {
    // Filled in one go; choosing the first name below describes it once.
    const QSignalBlocker blocker(combo);
    SetSortedItems(combo, names);
    combo->setCurrentIndex(-1);
  }
  if (combo->count() > 0) combo->setCurrentIndex(0);
  SwitchWindow(&windows_.window(WindowHost::kStartup), this);
}

SaveFolder Form2::chosenFolder() const {
  return SaveFolder(SaveFolderPath(windows_.gameFolder(), QFile::encodeName(saveName()).toStdString()));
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
  const std::optional<SaveHeader> header =
      ReadSaveHeader(chosenFolder().path(), QFile::encodeName(name).toStdString());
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
    const HourglassCursor hourglass(load, ButtonCursor());
    // Read into a fresh store; the loaded save is replaced only when every
    // file has been read, so a failed load leaves everything as it was.
    outcome = LoadSavedGame(folder);
  }
  if (outcome.error) {
    windows_.dialogs().warn(LoadFailureText(*outcome.error));
    return;
  }
  // The overview is built from the shown texts: the folder's name as the
  // file system gives it and the details as the chooser shows them.
  const QString overview = OverviewCaption(name, control<QLabel>("DetailsLbl")->text());
  windows_.StartSession(std::move(outcome.store), folder, overview);
  windows_.Open(WindowHost::kHome);
}

void Form2::Label4_Click() {
  if (windows_.ConfirmExit()) windows_.UnloadAllForms();
}

}  // namespace vm
