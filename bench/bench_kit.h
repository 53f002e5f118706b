// What the benchmarks share: the generated saves, a baseline of plain system
// calls to compare the program's reads and writes with, and the timing of
// each iteration for the summary's medians.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/store/save_folder.h"
#include "windows/kit/dialogs.h"

namespace vm {
class WindowSet;
}

namespace vmbench {

// The save sizes measured, in wrestlers.
inline constexpr std::size_t kSmall = 1'000;
inline constexpr std::size_t kLarge = 10'000;
inline constexpr std::size_t kHuge = 20'000;

// The folder the benchmarks work in (on the disk the program would write to,
// not in memory): $VAULTMEND_BENCH_DIR, or "bench-saves" beside the program.
std::filesystem::path WorkFolder();

// What a save is used for: each use gets a copy of its own, since writing
// and deleting change it.
enum class Use { Reading, Writing, Windows, Memory };

// The game folder holding one generated save of that many wrestlers, made on
// first use in this run. The save is called SaveName().
std::filesystem::path GameFolder(std::size_t wrestlers, Use use);
// The same, written afresh: a save the earlier work changed is put back.
std::filesystem::path FreshGameFolder(std::size_t wrestlers, Use use);
// Writes a game folder holding the one save SaveName() of that many wrestlers.
void WriteBenchGame(const std::filesystem::path& game, std::size_t wrestlers);
std::string SaveName();
vm::SaveFolder BenchSave(std::size_t wrestlers, Use use);
// The bytes of the generated save's seven data files together.
std::size_t SaveBytes(std::size_t wrestlers);

// The seven files read whole into memory with plain system calls.
struct RawFiles {
  std::vector<std::unique_ptr<char[]>> bytes;
  std::vector<std::size_t> sizes;  // of each file, in the order of vm::SaveFile::All
  std::size_t total = 0;
};
RawFiles RawRead(const vm::SaveFolder& folder);
// A file replaced with plain system calls in the way the program does it:
// a temporary beside it, written, synced, renamed over it, and the folder synced.
// Gives the milliseconds spent in the two syncs.
double RawAtomicWrite(const std::filesystem::path& file, std::string_view bytes);

// The process's peak resident memory so far (VmHWM), in KiB.
std::size_t PeakResidentKiB();

// Message boxes that answer every question with Yes and keep the last notice.
// A warning means the action did not do what it is measured for, and stops
// the run.
class AnsweringDialogs : public vm::Dialogs {
 public:
  bool ask(const QString&) override { return true; }
  void warn(const QString& text) override;
  void inform(const QString& text) override { notice = text; }
  QString notice;
};

// Every iteration's time in milliseconds, by benchmark name and size.
struct Measured {
  std::vector<double> samples;
  double median() const;
};
std::map<std::string, Measured>& Results();
std::string ResultKey(std::string_view name, std::size_t wrestlers);

// Runs the benchmark loop: prepare() untimed, act() timed, then finish()
// untimed. Each iteration's time goes to the benchmark (manual time) and to
// the summary.
template <typename Prepare, typename Act, typename Finish>
void Measure(benchmark::State& state, std::string_view name, Prepare prepare, Act act,
             Finish finish) {
  Measured& m = Results()[ResultKey(name, static_cast<std::size_t>(state.range(0)))];
  for (auto _ : state) {
    prepare();
    const auto start = std::chrono::steady_clock::now();
    act();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    m.samples.push_back(took.count() * 1000.0);
    finish();
  }
}

template <typename Prepare, typename Act>
void Measure(benchmark::State& state, std::string_view name, Prepare prepare, Act act) {
  Measure(state, name, prepare, act, [] {});
}

// Times one run of work into the samples of another measurement.
template <typename Work>
void TimeInto(Measured& measured, Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  measured.samples.push_back(took.count());
}

// The summaries' figures: milliseconds to three significant digits or two
// decimals, a ratio as "1.23x", a count of wrestlers as "10,000"; "-" for
// a figure not measured.
std::string FormatMs(std::optional<double> ms);
std::string FormatRatio(std::optional<double> ratio);
std::string FormatWrestlers(std::size_t wrestlers);

// The benchmarks of each part, registered in the order they run, and the
// names of their actions in the order the summary shows them.
void RegisterStoreBenchmarks();
void RegisterWindowBenchmarks();
std::vector<std::string> WriteActionNames();
std::vector<std::string> WindowActionNames();
// The save SaveName() picked on the save chooser, which is shown.
void ChooseSave(vm::WindowSet& windows);
// The save of that size chosen on the save chooser and loaded with LOAD THIS SAVE.
void LoadThroughChooser(vm::WindowSet& windows, std::size_t wrestlers);
// Closes the windows the window benchmarks used, while the application lives.
void EndWindowBenchmarks();

// A benchmark that failed to do its work stops the whole run: a figure for
// work not done would be worse than none.
[[noreturn]] void Fail(const std::string& what);

}  // namespace vmbench
