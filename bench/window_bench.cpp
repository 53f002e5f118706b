// The windows on their own screen-less platform, driven as the player drives
// them, on a large save: each measured action includes the repaint it causes.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <functional>
#include <memory>

#include "app/window_set.h"
#include "bench_kit.h"
#include "windows/home/home_window.h"
#include "windows/kit/dialogs.h"
#include "windows/shows/attendance_window.h"
#include "windows/shows/feud_window.h"
#include "windows/shows/ppv_buys_window.h"
#include "windows/shows/viewership_window.h"
#include "windows/start/save_chooser_window.h"
#include "windows/wrestlers/other_wrestlers_window.h"
#include "windows/wrestlers/your_wrestlers_window.h"

namespace vmbench {
namespace {

// One window set with the save of a size loaded through LOAD THIS SAVE.
struct Session {
  AnsweringDialogs dialogs;
  std::unique_ptr<vm::WindowSet> windows;
};

// Only one window set at a time, as in the program.
std::unique_ptr<Session> session;
std::size_t sessionSize = 0;

Session& SessionFor(std::size_t wrestlers) {
  if (session && sessionSize == wrestlers) return *session;
  session.reset();
  session = std::make_unique<Session>();
  sessionSize = wrestlers;
  Session* s = session.get();
  s->windows = std::make_unique<vm::WindowSet>(
      vm::WindowSet::Options{FreshGameFolder(wrestlers, Use::Windows), &s->dialogs, [] {}});
  LoadThroughChooser(*s->windows, wrestlers);
  return *s;
}

// Back on the home screen without any work of the window left.
void ShowHomeScreen(vm::WindowSet& w, QWidget* from) {
  w.form3().show();
  from->hide();
  QApplication::processEvents();
}

void Settle() { QApplication::processEvents(); }

QListWidget* List(vm::WrestlerEditorWindow& window) {
  return window.findChild<QListWidget*>("List1");
}

// LOAD THIS SAVE on the save chooser, up to the home screen's repaint.
void LoadThisSave(benchmark::State& state) {
  vm::WindowSet& w = *SessionFor(static_cast<std::size_t>(state.range(0))).windows;
  Measure(
      state, "form2: LOAD THIS SAVE",
      [&] {
        w.form2().show();
        w.form3().hide();
        Settle();
      },
      [&] {
        w.form2().LoadGamelbl_Click();
        Settle();
      });
  if (!w.form3().isVisible()) Fail("LOAD THIS SAVE did not show the home screen");
}

template <typename Window>
void OpenEditor(benchmark::State& state, const char* name, Window& (vm::WindowSet::*form)()) {
  vm::WindowSet& w = *SessionFor(static_cast<std::size_t>(state.range(0))).windows;
  Window& window = (w.*form)();
  Measure(
      state, name, [&] { ShowHomeScreen(w, &window); },
      [&] {
        window.Open();
        Settle();
      });
  if (!window.isVisible()) Fail(std::string(name) + " did not show its window");
}

vm::WrestlerEditorWindow& Editor(vm::WindowSet& w, bool roster) {
  if (roster) return w.form4();
  return w.form5();
}

// The first opening after a load: the save's files are taken apart on first
// use, and the list, empty as when the window was made, is filled.
void FirstOpen(benchmark::State& state, bool roster) {
  vm::WindowSet& w = *SessionFor(static_cast<std::size_t>(state.range(0))).windows;
  vm::WrestlerEditorWindow& window = Editor(w, roster);
  Measure(
      state, roster ? "form4: open after LOAD THIS SAVE" : "form5: open after LOAD THIS SAVE",
      [&] {
        ShowHomeScreen(w, &window);
        List(window)->clear();
        w.form3().hide();
        w.form2().show();
        w.form2().LoadGamelbl_Click();
        Settle();
      },
      [&] {
        window.Open();
        Settle();
      });
}

// An editor opened in browse mode; rows are taken in turn from the middle on.
struct EditorBench {
  EditorBench(benchmark::State& state, bool roster)
      : w(*SessionFor(static_cast<std::size_t>(state.range(0))).windows),
        window(Editor(w, roster)),
        list(List(window)) {
    ShowHomeScreen(w, &window);
    window.Open();
    Settle();
    if (list->count() < 2) Fail("too few wrestlers listed");
  }
  // Back to browsing with nobody loaded, as CANCEL CHANGES leaves it.
  void browse() {
    if (list->currentRow() >= 0) window.Label28_Click();
    Settle();
  }
  void select() {
    list->setCurrentRow(next++ % list->count());
  }

  vm::WindowSet& w;
  vm::WrestlerEditorWindow& window;
  QListWidget* list;
  int next = 0;
};

void LoadWrestler(benchmark::State& state, bool roster) {
  EditorBench e(state, roster);
  e.next = e.list->count() / 3;
  Measure(state, roster ? "form4: load a wrestler" : "form5: load a wrestler",
          [&] { e.browse(); },
          [&] {
            e.select();
            Settle();
          });
  e.browse();
}

AnsweringDialogs& Answers(benchmark::State& state) {
  return SessionFor(static_cast<std::size_t>(state.range(0))).dialogs;
}

void ExpectNotice(benchmark::State& state, const char* notice) {
  if (Answers(state).notice != notice) {
    Fail(std::string("expected \"") + notice + "\", got \"" + Answers(state).notice.toStdString() + "\"");
  }
}

// CONFIRM CHANGES; in the other-wrestlers window with a new Normal Name.
void Confirm(benchmark::State& state, bool roster) {
  EditorBench e(state, roster);
  e.next = e.list->count() / 2;
  auto* normalName = e.window.findChild<QLineEdit*>("NormalNameTxt");
  auto* expireYear = e.window.findChild<QComboBox*>("ExpireYearCombo");
  int renamed = 0;
  Measure(state, roster ? "form4: CONFIRM" : "form5: CONFIRM + rename",
          [&] {
            e.browse();
            e.select();
            // A contract that has run out is extended, as the editor demands.
            if (expireYear->isEnabled()) expireYear->setCurrentIndex(expireYear->count() - 1);
            if (!roster) normalName->setText(QStringLiteral("Renamed %1").arg(++renamed));
            Settle();
          },
          [&] {
            e.window.Label27_Click();
            Settle();
          });
  ExpectNotice(state, "Changes saved successfully.");
}

void Delete(benchmark::State& state, bool roster) {
  EditorBench e(state, roster);
  e.next = e.list->count() / 2;
  Measure(state, roster ? "form4: DELETE" : "form5: DELETE",
          [&] {
            e.browse();
            e.select();
            Settle();
          },
          [&] {
            e.window.DeleteWrestlerLbl_Click();
            Settle();
          });
  ExpectNotice(state, "Deletion completed.");
}

constexpr int kWindowRounds = 3;
constexpr int kWindowIterations = 15;

using Action = void (*)(benchmark::State&);

// In the order the summary shows them.
const std::vector<std::pair<const char*, Action>>& WindowActions() {
  static const std::vector<std::pair<const char*, Action>> actions = {
      {"form2: LOAD THIS SAVE", LoadThisSave},
      {"form4: open", [](benchmark::State& s) { OpenEditor(s, "form4: open", &vm::WindowSet::form4); }},
      {"form5: open", [](benchmark::State& s) { OpenEditor(s, "form5: open", &vm::WindowSet::form5); }},
      {"form4: open after LOAD THIS SAVE", [](benchmark::State& s) { FirstOpen(s, true); }},
      {"form5: open after LOAD THIS SAVE", [](benchmark::State& s) { FirstOpen(s, false); }},
      {"form4: load a wrestler", [](benchmark::State& s) { LoadWrestler(s, true); }},
      {"form5: load a wrestler", [](benchmark::State& s) { LoadWrestler(s, false); }},
      {"form4: CONFIRM", [](benchmark::State& s) { Confirm(s, true); }},
      {"form5: CONFIRM + rename", [](benchmark::State& s) { Confirm(s, false); }},
      {"form4: DELETE", [](benchmark::State& s) { Delete(s, true); }},
      {"form5: DELETE", [](benchmark::State& s) { Delete(s, false); }},
      {"form6: open", [](benchmark::State& s) { OpenEditor(s, "form6: open", &vm::WindowSet::form6); }},
      {"form7: open", [](benchmark::State& s) { OpenEditor(s, "form7: open", &vm::WindowSet::form7); }},
      {"form8: open", [](benchmark::State& s) { OpenEditor(s, "form8: open", &vm::WindowSet::form8); }},
      {"form9: open", [](benchmark::State& s) { OpenEditor(s, "form9: open", &vm::WindowSet::form9); }},
  };
  return actions;
}

}  // namespace

std::vector<std::string> WindowActionNames() {
  std::vector<std::string> names;
  for (const auto& [name, fn] : WindowActions()) names.emplace_back(name);
  return names;
}

void EndWindowBenchmarks() { session.reset(); }

void RegisterWindowBenchmarks() {
  // The growth from 10,000 to 20,000 wrestlers compares two blocks of runs,
  // so the sizes take turns in three rounds, and the machine's drift over the
  // run meets both; the summary's median is over the rounds together. A new
  // round starts a new window set on the save written afresh.
  for (int round = 0; round < kWindowRounds; ++round) {
    for (std::size_t n : {kLarge, kHuge}) {
      for (const auto& [name, fn] : WindowActions()) {
        benchmark::RegisterBenchmark(name, fn)
            ->Arg(static_cast<std::int64_t>(n))
            ->Iterations(kWindowIterations)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
      }
    }
  }
}

}  // namespace vmbench
