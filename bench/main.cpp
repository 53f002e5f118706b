// vaultmend_bench: runs every benchmark, then prints a summary of medians
// with the ratios and the targets they are held to, and the program's peak
// memory with a large save loaded.
//
//   vaultmend_bench [Google Benchmark options, e.g. --benchmark_filter=load]
#include <QApplication>
#include <QProcess>

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "app/window_set.h"
#include "bench_kit.h"
#include "model/common/numbers.h"
#include "windows/home/home_window.h"
#include "windows/kit/dialogs.h"
#include "windows/shows/attendance_window.h"
#include "windows/shows/feud_window.h"
#include "windows/shows/ppv_buys_window.h"
#include "windows/shows/viewership_window.h"
#include "windows/start/startup_window.h"
#include "windows/wrestlers/wrestler_editor_window.h"

namespace vmbench {
namespace {

constexpr double kLoadTarget = 1.3;
constexpr double kWriteTarget = 1.5;
constexpr double kWindowTargetMs = 50;
constexpr double kGrowthTarget = 2.2;
constexpr const char* kProbeOption = "--memory-probe=";

// ---------------------------------------------------------------------------
// Peak memory, measured in a process of its own so that nothing else counts.

class SilentDialogs : public vm::Dialogs {
 public:
  bool ask(const QString&) override { return true; }
  void warn(const QString& text) override { Fail("unexpected warning: " + text.toStdString()); }
  void inform(const QString&) override {}
};

std::size_t PeakResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stoul(line.substr(6));
  }
  return 0;
}

// "empty": the nine windows made and the start-up window shown, no save.
// "loaded": the same, then the 10,000-wrestler save loaded through LOAD THIS
// SAVE and every editor opened once.
int MemoryProbe(const std::string& kind) {
  SilentDialogs dialogs;
  vm::WindowSet windows({GameFolder(kLarge, Use::Memory), &dialogs, [] {}});
  windows.form1().show();
  windows.form2(); windows.form3(); windows.form4(); windows.form5();
  windows.form6(); windows.form7(); windows.form8(); windows.form9();
  QApplication::processEvents();
  if (kind == "loaded") {
    LoadThroughChooser(windows, kLarge);
    auto visit = [&](auto& window) {
      window.Open();
      QApplication::processEvents();
      windows.form3().show();
      window.hide();
    };
    visit(windows.form4());
    visit(windows.form5());
    visit(windows.form6());
    visit(windows.form7());
    visit(windows.form8());
    visit(windows.form9());
  }
  std::printf("%zu\n", PeakResidentKiB());
  return 0;
}

std::optional<std::size_t> ProbeInChild(const char* kind) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(), {QString(kProbeOption) + kind});
  if (!child.waitForFinished(120'000) || child.exitCode() != 0) return std::nullopt;
  bool ok = false;
  const std::size_t kib = QString::fromLatin1(child.readAllStandardOutput()).trimmed().toULongLong(&ok);
  return ok ? std::optional(kib) : std::nullopt;
}

// ---------------------------------------------------------------------------
// The summary.

std::optional<double> Median(const std::string& name, std::size_t wrestlers) {
  const auto& results = Results();
  auto it = results.find(ResultKey(name, wrestlers));
  if (it == results.end() || it->second.samples.empty()) return std::nullopt;
  return it->second.median();
}

std::string Ms(std::optional<double> ms) {
  if (!ms) return "-";
  char text[32];
  std::snprintf(text, sizeof text, *ms < 10 ? "%.2f" : "%.1f", *ms);
  return text;
}

std::optional<double> Divide(std::optional<double> a, std::optional<double> b) {
  if (!a || !b || *b <= 0) return std::nullopt;
  return *a / *b;
}

std::string Ratio(std::optional<double> ratio) {
  if (!ratio) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.2fx", *ratio);
  return text;
}

const char* Verdict(std::optional<double> value, double limit) {
  if (!value) return "";
  return *value <= limit ? "met" : "MISSED";
}

std::string Wrestlers(std::size_t n) {
  return vm::FormatNumber(static_cast<double>(n), vm::Mask::Thousands);
}

void PrintSummary(bool withMemory) {
  std::printf("\n## Vaultmend benchmarks: medians in milliseconds\n\n");
  std::printf("Load (LoadSavedGame) against a raw read of the same seven files "
              "(target <= %.1fx):\n\n", kLoadTarget);
  std::printf("| wrestlers | save MB | raw read | load | ratio | target | load + first use "
              "of every list |\n");
  std::printf("|---:|---:|---:|---:|---:|:---|---:|\n");
  for (std::size_t n : {kSmall, kLarge, kHuge}) {
    const auto raw = Median("raw read", n), load = Median("load", n);
    const auto ratio = Divide(load, raw);
    std::printf("| %s | %.1f | %s | %s | %s | %s | %s |\n", Wrestlers(n).c_str(),
                static_cast<double>(SaveBytes(n)) / 1e6, Ms(raw).c_str(), Ms(load).c_str(),
                Ratio(ratio).c_str(), Verdict(ratio, kLoadTarget),
                Ms(Median("load + first use", n)).c_str());
  }

  std::printf("\nWrite actions against a raw atomic write of the same files with the same "
              "bytes (target <= %.1fx):\n\n", kWriteTarget);
  std::printf("| action | wrestlers | raw write | action | ratio | target |\n");
  std::printf("|:---|---:|---:|---:|---:|:---|\n");
  for (const std::string& action : WriteActionNames()) {
    for (std::size_t n : {kSmall, kLarge, kHuge}) {
      const auto raw = Median("raw write: " + action, n), done = Median(action, n);
      const auto ratio = Divide(done, raw);
      std::printf("| %s | %s | %s | %s | %s | %s |\n", action.c_str(), Wrestlers(n).c_str(),
                  Ms(raw).c_str(), Ms(done).c_str(), Ratio(ratio).c_str(),
                  Verdict(ratio, kWriteTarget));
    }
  }

  std::printf("\nWindow actions, offscreen, repaint included (target < %.0f ms at 10,000; "
              "20,000 <= %.1fx of 10,000):\n\n", kWindowTargetMs, kGrowthTarget);
  std::printf("| action | 10,000 | 20,000 | growth | target |\n");
  std::printf("|:---|---:|---:|---:|:---|\n");
  for (const std::string& action : WindowActionNames()) {
    const auto large = Median(action, kLarge), huge = Median(action, kHuge);
    const auto growth = Divide(huge, large);
    const bool met = large && *large < kWindowTargetMs && growth && *growth <= kGrowthTarget;
    std::printf("| %s | %s | %s | %s | %s |\n", action.c_str(), Ms(large).c_str(),
                Ms(huge).c_str(), Ratio(growth).c_str(), !large ? "" : met ? "met" : "MISSED");
  }

  if (!withMemory) return;
  const auto empty = ProbeInChild("empty"), loaded = ProbeInChild("loaded");
  std::printf("\nPeak memory (VmHWM), the 10,000-wrestler save loaded and every editor "
              "opened (target <= 2 x empty + 3 x save):\n\n");
  if (!empty || !loaded) {
    std::printf("(could not be measured)\n");
    return;
  }
  const double saveMiB = static_cast<double>(SaveBytes(kLarge)) / (1024.0 * 1024.0);
  const double emptyMiB = static_cast<double>(*empty) / 1024.0;
  const double loadedMiB = static_cast<double>(*loaded) / 1024.0;
  const double limit = 2 * emptyMiB + 3 * saveMiB;
  std::printf("| empty window set | save | loaded | limit | target |\n");
  std::printf("|---:|---:|---:|---:|:---|\n");
  std::printf("| %.1f MiB | %.1f MiB | %.1f MiB | %.1f MiB | %s |\n", emptyMiB, saveMiB, loadedMiB,
              limit, loadedMiB <= limit ? "met" : "MISSED");
}

}  // namespace
}  // namespace vmbench

int main(int argc, char** argv) {
  // The windows are measured without a screen, the same on every machine.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc == 2 && std::string(argv[1]).rfind(vmbench::kProbeOption, 0) == 0) {
    return vmbench::MemoryProbe(std::string(argv[1]).substr(std::string(vmbench::kProbeOption).size()));
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  vmbench::RegisterStoreBenchmarks();
  vmbench::RegisterWindowBenchmarks();
  // Memory is measured on a whole run only, not for a chosen few benchmarks.
  const std::string filter = benchmark::GetBenchmarkFilter();
  const bool whole = filter.empty() || filter == "." || filter == "all";
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  vmbench::EndWindowBenchmarks();
  vmbench::PrintSummary(whole);
  return 0;
}
