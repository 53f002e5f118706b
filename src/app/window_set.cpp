#include "app/window_set.h"

#include <QCloseEvent>

#include <system_error>
#include <type_traits>

#include "windows/home/home_window.h"
#include "windows/kit/dialogs.h"
#include "windows/kit/window_kit.h"
#include "windows/shows/attendance_window.h"
#include "windows/shows/feud_window.h"
#include "windows/shows/ppv_buys_window.h"
#include "windows/shows/viewership_window.h"
#include "windows/start/save_chooser_window.h"
#include "windows/start/startup_window.h"
#include "windows/wrestlers/other_wrestlers_window.h"
#include "windows/wrestlers/your_wrestlers_window.h"

namespace vm {

namespace {

// The close box of every window but the start-up window (which ends the
// program without a question) asks the exit question first: Yes closes all
// windows in order, any other answer keeps the window open. A window that
// writes its file when left writes it after the Yes; should that fail, the
// program stays on it. The closes that the ordered unload makes itself pass
// without a question.
class CloseGuard : public QObject {
 public:
  explicit CloseGuard(WindowSet& windows) : windows_(windows) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Close || windows_.unloading() || windows_.ended()) {
      return QObject::eventFilter(watched, event);
    }
    if (windows_.ConfirmExit()) {
      auto* window = qobject_cast<FormWindow*>(watched);
      if (window && !window->WriteBeforeExit()) {
        event->ignore();
        return true;
      }
      windows_.UnloadAllForms();
      return false;
    }
    event->ignore();
    return true;
  }

 private:
  WindowSet& windows_;
};

}  // namespace

std::filesystem::path StartFolder() {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::current_path(error);
  if (error) return {};
  return folder;
}

WindowSet::WindowSet(Options options)
    : options_(std::move(options)), closeGuard_(std::make_unique<CloseGuard>(*this)) {}

WindowSet::~WindowSet() {
  // Released in the same order as UnloadAllForms would.
  form1_.reset();
  form2_.reset();
  form3_.reset();
  form4_.reset();
  form5_.reset();
  form6_.reset();
  form7_.reset();
  form8_.reset();
  form9_.reset();
}

template <typename F>
F& WindowSet::get(std::unique_ptr<F>& slot) {
  if (!slot) {
    slot = std::make_unique<F>(*this);
    if constexpr (!std::is_same_v<F, Form1>) slot->installEventFilter(closeGuard_.get());
  }
  return *slot;
}

Form1& WindowSet::form1() { return get(form1_); }
Form2& WindowSet::form2() { return get(form2_); }
Form3& WindowSet::form3() { return get(form3_); }
Form4& WindowSet::form4() { return get(form4_); }
Form5& WindowSet::form5() { return get(form5_); }
Form6& WindowSet::form6() { return get(form6_); }
Form7& WindowSet::form7() { return get(form7_); }
Form8& WindowSet::form8() { return get(form8_); }
Form9& WindowSet::form9() { return get(form9_); }

bool WindowSet::exists(int n) const {
  switch (n) {
    case 1: return form1_ != nullptr;
    case 2: return form2_ != nullptr;
    case 3: return form3_ != nullptr;
    case 4: return form4_ != nullptr;
    case 5: return form5_ != nullptr;
    case 6: return form6_ != nullptr;
    case 7: return form7_ != nullptr;
    case 8: return form8_ != nullptr;
    case 9: return form9_ != nullptr;
    default: return false;
  }
}

void WindowSet::StartSession(SavedGameStore store, SaveFolder folder, QString overview) {
  session_.store = std::move(store);
  session_.folder = std::move(folder);
  session_.overview = std::move(overview);
}

FormWindow& WindowSet::window(Window n) {
  switch (n) {
    case kStartup: return form1();
    case kSaveChooser: return form2();
    case kHome: return form3();
    case kYourWrestlers: return form4();
    case kOtherWrestlers: return form5();
    case kAttendance: return form6();
    case kFeuds: return form7();
    case kPpvBuys: return form8();
    case kViewership: return form9();
  }
  Q_UNREACHABLE();
}

void WindowSet::Open(Window n) { window(n).Open(); }

void WindowSet::BackToHome(FormWindow* from) { SwitchWindow(from, &form3()); }

bool WindowSet::ConfirmExit() {
  return dialogs().ask(QStringLiteral("Are you sure you wish to exit the Vaultmend?"));
}

namespace {

// Closes a window (its close event runs) and releases it later, once the
// handler that asked for it has returned.
template <typename F>
void CloseAndRelease(std::unique_ptr<F>& slot) {
  if (!slot) return;
  F* window = slot.release();
  window->close();
  window->deleteLater();
}

}  // namespace

void WindowSet::UnloadAllForms() {
  if (unloading_) return;
  unloading_ = true;
  CloseAndRelease(form1_);
  CloseAndRelease(form2_);
  CloseAndRelease(form3_);
  CloseAndRelease(form4_);
  CloseAndRelease(form5_);
  CloseAndRelease(form6_);
  CloseAndRelease(form7_);
  CloseAndRelease(form8_);
  CloseAndRelease(form9_);
  EndProgram();
}

void WindowSet::EndProgram() {
  if (ended_) return;
  ended_ = true;
  if (options_.endProgram) options_.endProgram();
}

}  // namespace vm
