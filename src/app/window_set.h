// The program's nine windows: Form1 is created at start, every other window on
// first use; windows are hidden when left and closed only when the program ends.
#pragma once

#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>

#include "model/store/save_folder.h"

namespace vm {

class Dialogs;
class SavedGameStore;
class Form1;
class Form2;
class Form3;
class Form4;
class Form5;
class Form6;
class Form7;
class Form8;
class Form9;

class WindowSet {
 public:
  struct Options {
    std::filesystem::path gameFolder;    // the folder that holds "Saved Games"
    Dialogs* dialogs = nullptr;          // message boxes (scripted in tests)
    std::function<void()> endProgram;    // ends the run; called at most once
  };

  explicit WindowSet(Options options);
  ~WindowSet();
  WindowSet(const WindowSet&) = delete;
  WindowSet& operator=(const WindowSet&) = delete;

  Form1& form1();
  Form2& form2();
  Form3& form3();
  Form4& form4();
  Form5& form5();
  Form6& form6();
  Form7& form7();
  Form8& form8();
  Form9& form9();
  // Whether window n (1 to 9) has been created and not yet released.
  bool exists(int n) const;

  Dialogs& dialogs() const { return *options_.dialogs; }
  const std::filesystem::path& gameFolder() const { return options_.gameFolder; }

  // The one loaded save, held by the save chooser.
  SavedGameStore& store();
  // The loaded save's folder, built afresh from the save chooser's choice.
  SaveFolder saveFolder();

  // "Are you sure you wish to exit the Vaultmend?"; true only for Yes.
  bool ConfirmExit();
  // Closes and releases the nine windows in order Form1 to Form9, then ends
  // the program. Runs once; a second call (from a window's end of life) does nothing.
  void UnloadAllForms();
  // Ends the program at once, without closing the windows one by one.
  void EndProgram();
  bool ended() const { return ended_; }
  bool unloading() const { return unloading_; }

 private:
  template <typename F>
  F& get(std::unique_ptr<F>& slot);

  Options options_;
  std::unique_ptr<QObject> closeGuard_;
  std::unique_ptr<Form1> form1_;
  std::unique_ptr<Form2> form2_;
  std::unique_ptr<Form3> form3_;
  std::unique_ptr<Form4> form4_;
  std::unique_ptr<Form5> form5_;
  std::unique_ptr<Form6> form6_;
  std::unique_ptr<Form7> form7_;
  std::unique_ptr<Form8> form8_;
  std::unique_ptr<Form9> form9_;
  bool unloading_ = false;
  bool ended_ = false;
};

}  // namespace vm
