// vaultmend_bench: runs every benchmark, then prints a summary of medians
// with the ratios and the targets they are held to. (What a player waits
// for in a fresh process, and the peak memory, are measured by
// vaultmend_player_path.)
//
//   vaultmend_bench [Google Benchmark options, e.g. --benchmark_filter=load]
#include <QApplication>

#include <cstdio>
#include <optional>
#include <string>

#include "bench_kit.h"
#include "model/common/numbers.h"
#include "windows/home/home_window.h"
#include "windows/kit/dialogs.h"
#include "windows/shows/attendance_window.h"
#include "windows/shows/feud_window.h"
#include "windows/shows/ppv_buys_window.h"
#include "windows/shows/viewership_window.h"
#include "windows/start/startup_window.h"
#include "windows/wrestlers/other_wrestlers_window.h"
#include "windows/wrestlers/your_wrestlers_window.h"

namespace vmbench {
namespace {

// Action time over raw write time. Verdict compares with <=, so exactly 1.50x counts as met.
constexpr double kWriteTarget = 1.5;
// The 10,000-wrestler figure must be strictly below this.
constexpr double kWindowTargetMs = 50;
// kHuge over kLarge: 40 ms then 80 ms gives 2.00x, which is met.
constexpr double kGrowthTarget = 2.2;
// Window actions that end in synced rewrites of the save's files.
constexpr const char* kSyncedWindowActions[] = {"form4: CONFIRM", "form5: CONFIRM + rename",
                                                "form4: DELETE", "form5: DELETE"};

// ---------------------------------------------------------------------------
// The summary.

std::optional<double> Median(const std::string& name, std::size_t wrestlers) {
  const auto& results = Results();
  auto it = results.find(ResultKey(name, wrestlers));
  // A benchmark skipped by a filter has no samples, so the table prints "-" rather than 0.
  if (it == results.end() || it->second.samples.empty()) return std::nullopt;
  return it->second.median();
}

std::optional<double> Divide(std::optional<double> a, std::optional<double> b) {
  // A missing side, or a zero or negative divisor, gives no ratio instead of a division by zero.
  if (!a || !b || *b <= 0) return std::nullopt;
  return *a / *b;
}

const char* Verdict(std::optional<double> value, double limit) {
  // An unmeasured figure leaves the target column blank.
  if (!value) return "";
  return *value <= limit ? "met" : "MISSED";
}

std::string Percent(std::optional<double> share) {
  if (!share) return "-";
  char text[32];
  // 0.873 prints as "87%", since %% is the literal percent sign.
  std::snprintf(text, sizeof text, "%.0f%%", *share * 100);
  return text;
}

bool Synced(const std::string& action) {
  for (const char* name : kSyncedWindowActions) {
    // Only exact names match, so the action names must be spelled as in kSyncedWindowActions.
    if (action == name) return true;
  }
  return false;
}

void PrintSummary() {
  std::printf("\n## Vaultmend benchmarks: medians in milliseconds\n\n");
  std::printf("Load (LoadSavedGame) against a raw read of the same seven files, the two "
              "timed in turn in every iteration (no target: the load also counts the lines "
              "that refuse a save that is not whole records):\n\n");
  std::printf("| wrestlers | save MB | raw read | load | ratio | load + first use "
              "of every list |\n");
  std::printf("|---:|---:|---:|---:|---:|---:|\n");
  // SaveBytes generates the Reading save if it is missing, so the MB column is filled even when
  // the load benchmarks were filtered out.
  for (std::size_t n : {kSmall, kLarge, kHuge}) {
    const auto raw = Median("raw read", n), load = Median("load", n);
    std::printf("| %s | %.1f | %s | %s | %s | %s |\n", FormatWrestlers(n).c_str(),
                static_cast<double>(SaveBytes(n)) / 1e6, FormatMs(raw).c_str(), FormatMs(load).c_str(),
                FormatRatio(Divide(load, raw)).c_str(), FormatMs(Median("load + first use", n)).c_str());
  }

  std::printf("\nWrite actions against a raw atomic write of the same files with the same "
              "bytes (target <= %.1fx). Both are bound by the disk's sync time: the last "
              "column is the share of the raw write spent waiting for its syncs. \"check\" is "
              "what the action adds before it puts its files in place: each file read again "
              "and its fingerprint compared, so that another program's change is never "
              "overwritten.\n\n",
              kWriteTarget);
  std::printf("| action | wrestlers | raw write | action | ratio | target | syncs in raw write | check |\n");
  std::printf("|:---|---:|---:|---:|---:|:---|---:|---:|\n");
  for (const std::string& action : WriteActionNames()) {
    for (std::size_t n : {kSmall, kLarge, kHuge}) {
      // The raw write, its syncs and the check are stored under the action's name with these
      // prefixes, so the benchmarks must record them under the same strings.
      const auto raw = Median("raw write: " + action, n), done = Median(action, n);
      const auto ratio = Divide(done, raw);
      std::printf("| %s | %s | %s | %s | %s | %s | %s | %s |\n", action.c_str(), FormatWrestlers(n).c_str(),
                  FormatMs(raw).c_str(), FormatMs(done).c_str(), FormatRatio(ratio).c_str(),
                  Verdict(ratio, kWriteTarget),
                  Percent(Divide(Median("raw write syncs: " + action, n), raw)).c_str(),
                  FormatMs(Median("check: " + action, n)).c_str());
    }
  }

  std::printf("\nWindow actions, offscreen, repaint included, the two sizes taking turns in "
              "%s (target < %.0f ms at 10,000; 20,000 <= %.1fx of 10,000; \"sync\": ends "
              "in synced rewrites, so bound by the disk's sync time):\n\n",
              "rounds", kWindowTargetMs, kGrowthTarget);
  std::printf("| action | 10,000 | 20,000 | growth | target |\n");
  std::printf("|:---|---:|---:|---:|:---|\n");
  for (const std::string& action : WindowActionNames()) {
    const auto large = Median(action, kLarge), huge = Median(action, kHuge);
    const auto growth = Divide(huge, large);
    // Met needs the 10,000 figure under the target and a growth within bound. A missing 20,000
    // figure therefore reads MISSED, while a missing 10,000 figure leaves the column blank.
    const bool met = large && *large < kWindowTargetMs && growth && *growth <= kGrowthTarget;
    std::printf("| %s%s | %s | %s | %s | %s |\n", action.c_str(), Synced(action) ? " (sync)" : "",
                FormatMs(large).c_str(), FormatMs(huge).c_str(), FormatRatio(growth).c_str(),
                !large ? "" : met ? "met" : "MISSED");
  }
}

}  // namespace
}  // namespace vmbench

int main(int argc, char** argv) {
  // The windows are measured without a screen, the same on every machine.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QApplication takes argc by reference and removes the options it knows. benchmark::Initialize
  // then strips its own, and any argument still left ends the program with 2.
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  vmbench::RegisterStoreBenchmarks();
  vmbench::RegisterWindowBenchmarks();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Closes the windows after the benchmark library is done but before app is destroyed at return.
  // The summary prints last, after the library's own report.
  vmbench::EndWindowBenchmarks();
  vmbench::PrintSummary();
  return 0;
}
