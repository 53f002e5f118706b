// The program's nine windows: Form1 is created at start, every other window on
// first use; windows are hidden when left and closed only when the program ends.
#pragma once

#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>

#include "app/session.h"
#include "windows/kit/window_host.h"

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

// The folder the program was started in, which it takes for the game's main
// folder; empty when the system cannot tell it, as when that folder was
// removed while the player's terminal was still in it.
std::filesystem::path StartFolder();

class WindowSet final : public WindowHost {
 public:
  struct Options {
    std::filesystem::path gameFolder;    // the folder that holds "Saved Games"; empty for none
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

  Dialogs& dialogs() const override { return *options_.dialogs; }
  const std::filesystem::path& gameFolder() const override { return options_.gameFolder; }

  SavedGameStore& store() override { return session_.store; }
  const SaveFolder& saveFolder() const override { return session_.folder; }
  const QString& overview() const override { return session_.overview; }
  void StartSession(SavedGameStore store, SaveFolder folder, QString overview) override;

  FormWindow& window(Window n) override;
  void Open(Window n) override;
  void BackToHome(FormWindow* from) override;

  bool ConfirmExit() override;
  // Runs once; a second call (from a window's end of life) does nothing.
  void UnloadAllForms() override;
  void EndProgram() override;
  bool ended() const { return ended_; }
  bool unloading() const { return unloading_; }

 private:
  template <typename F>
  F& get(std::unique_ptr<F>& slot);

  Options options_;
  Session session_;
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
