// What a window may ask of the program around it: the message boxes, the
// loaded save, another window by its number, and the way out. The window set
// provides it, so that no window needs to know another window's class.
#pragma once

#include <QString>

#include <filesystem>

#include "model/store/save_folder.h"
#include "model/store/saved_game_store.h"

namespace vm {

class Dialogs;
class FormWindow;

class WindowHost {
 public:
  // Form1 to Form9 by the number in their names.
  enum Window : int {
    kStartup = 1,
    kSaveChooser = 2,
    kHome = 3,
    kYourWrestlers = 4,
    kOtherWrestlers = 5,
    kAttendance = 6,
    kFeuds = 7,
    kPpvBuys = 8,
    kViewership = 9,
  };

  virtual Dialogs& dialogs() const = 0;
  // The folder the program was started in, which holds "Saved Games"; empty
  // when the system could not tell it.
  virtual const std::filesystem::path& gameFolder() const = 0;

  // The loaded save, its folder as it was at LOAD THIS SAVE, and the overview
  // that the home screen shows for it.
  virtual SavedGameStore& store() = 0;
  virtual const SaveFolder& saveFolder() const = 0;
  virtual const QString& overview() const = 0;
  // Makes a save that was read whole the loaded one.
  virtual void StartSession(SavedGameStore store, SaveFolder folder, QString overview) = 0;

  // Window n, created on first use.
  virtual FormWindow& window(Window n) = 0;
  // Window n's own way of opening: it fills itself and takes the place of the
  // window it is opened from.
  virtual void Open(Window n) = 0;
  // Hides `from` and shows the home screen as it was left.
  virtual void BackToHome(FormWindow* from) = 0;

  // "Are you sure you wish to exit the Vaultmend?"; true only for Yes.
  virtual bool ConfirmExit() = 0;
  // Closes and releases the nine windows in order, then ends the program.
  virtual void UnloadAllForms() = 0;
  // Ends the program at once, without closing the windows one by one.
  virtual void EndProgram() = 0;

 protected:
  ~WindowHost() = default;
};

}  // namespace vm
