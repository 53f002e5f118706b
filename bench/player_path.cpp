// vaultmend_player_path: what a player waits for after starting the program,
// each time on the first run in a fresh process, against the floor of the
// same work done with plain system calls in a fresh process.
//
// The player's first pass, on the real windows offscreen with every question
// answered Yes: LOAD THIS SAVE on the save chooser, open EDIT YOUR WRESTLERS,
// pick a wrestler, CONFIRM CHANGES, back to the home screen, open EDIT OTHER
// WRESTLERS, pick a wrestler, DELETE. The floor reads the save's seven files
// and atomically rewrites (write, sync, rename, folder sync) every file that
// CONFIRM CHANGES and DELETE rewrote, once per action, with the bytes read.
// The peak memory (VmHWM) of the pass on the largest save is set against an
// "empty" process: the same windows made, the save picked, nothing loaded.
//
//   vaultmend_player_path [--runs N]     runs everything, prints the table
//
// The saves are generated under $VAULTMEND_BENCH_DIR (or "bench-saves" beside
// the program), and every run starts from a fresh copy of the save, synced to
// the disk. Path, floor and the sizes take turns in every round, so that the
// machine's drift meets all of them alike.
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QProcess>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/window_set.h"
#include "bench_kit.h"
#include "windows/home/home_window.h"
#include "windows/start/save_chooser_window.h"
#include "model/store/save_layout.h"
#include "model/store/saved_game_store.h"
#include "windows/start/startup_window.h"
#include "windows/wrestlers/other_wrestlers_window.h"
#include "windows/wrestlers/your_wrestlers_window.h"

namespace vmbench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The sizes measured: the floor target is held at the first, the step and
// growth targets at the last two.
constexpr std::size_t kPathSizes[] = {1'000, 10'000, 50'000};
constexpr int kDefaultRuns = 7;

constexpr double kFloorTarget = 2.0;      // whole pass at 1,000 wrestlers, against the floor
constexpr double kStepTargetMs = 500;     // every step at 50,000 wrestlers
constexpr double kGrowthTarget = 5.5;     // 50,000 against 10,000
constexpr double kMemorySaveFactor = 3;   // peak <= empty + 3 x the save

// The steps of the pass, in order; the two that end in synced rewrites are
// marked in the table.
constexpr const char* kSteps[] = {"LOAD THIS SAVE",         "open EDIT YOUR WRESTLERS",
                                  "pick a wrestler (yours)", "CONFIRM CHANGES",
                                  "open EDIT OTHER WRESTLERS", "pick a wrestler (others)",
                                  "DELETE"};
constexpr const char* kConfirmStep = "CONFIRM CHANGES";
constexpr const char* kDeleteStep = "DELETE";

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Settle() { QApplication::processEvents(); }

// ---------------------------------------------------------------------------
// The child processes. Each prints its figures as tab-separated lines.

// The seven files' inode numbers: an atomic rewrite puts a new file in place.
std::map<std::string, ino_t> Inodes(const vm::SaveFolder& folder) {
  std::map<std::string, ino_t> inodes;
  for (std::string_view name : vm::SaveFile::All) {
    struct stat st {};
    if (::stat(folder.filePath(name).c_str(), &st) != 0) Fail("stat " + std::string(name));
    inodes.emplace(name, st.st_ino);
  }
  return inodes;
}

void PrintRewritten(const char* step, const std::map<std::string, ino_t>& before,
                    const std::map<std::string, ino_t>& after) {
  for (const auto& [name, inode] : before) {
    if (after.at(name) != inode) std::printf("rewrote\t%s\t%s\n", step, name.c_str());
  }
}

// The windows up to the save chooser with the save picked, as after the
// start-up window (whose twelve seconds are not the program's work).
void UpToTheChooser(vm::WindowSet& windows) {
  windows.form1().show();
  Settle();
  ChooseSave(windows);
  windows.form1().hide();
  Settle();
}

QListWidget* EditorList(vm::WrestlerEditorWindow& window) {
  auto* list = window.findChild<QListWidget*>("List1");
  if (!list || list->count() == 0) Fail("an editor listed nobody");
  return list;
}

void ExpectNotice(const AnsweringDialogs& dialogs, const char* notice) {
  if (dialogs.notice != notice) {
    Fail(std::string("expected \"") + notice + "\", got \"" + dialogs.notice.toStdString() + "\"");
  }
}

int PathChild(const fs::path& game) {
  AnsweringDialogs dialogs;
  vm::WindowSet windows({game, &dialogs, [] {}});
  UpToTheChooser(windows);
  const vm::SaveFolder folder(vm::SaveFolderPath(game, SaveName()));

  auto step = [](const char* name, auto&& work) {
    const auto start = Clock::now();
    work();
    Settle();
    std::printf("step\t%s\t%.3f\n", name, MsSince(start));
  };

  // Between the steps only what the player's own path does runs, and checks
  // that cost nothing: a window made or a list of the store first used here
  // would take that work out of the step that the player waits for. Each
  // window is made by the click that opens it, and the wrestler file is taken
  // apart by the first open of an editor, as in the program.
  const auto passStart = Clock::now();
  step(kSteps[0], [&] { windows.form2().LoadGamelbl_Click(); });
  if (!windows.form3().isVisible() || windows.saveFolder().path() != folder.path()) {
    Fail("LOAD THIS SAVE did not show the home screen with the save");
  }

  step(kSteps[1], [&] { windows.form3().Label8_Click(); });
  vm::Form4& yours = windows.form4();
  if (!yours.isVisible()) Fail("EDIT YOUR WRESTLERS did not open");
  QListWidget* yourList = EditorList(yours);
  step(kSteps[2], [&] { yourList->setCurrentRow(yourList->count() / 2); });
  // A contract that has run out is extended, as the editor demands.
  auto* expireYear = yours.findChild<QComboBox*>("ExpireYearCombo");
  if (expireYear && expireYear->isEnabled()) expireYear->setCurrentIndex(expireYear->count() - 1);
  auto before = Inodes(folder);
  step(kConfirmStep, [&] { yours.Label27_Click(); });
  ExpectNotice(dialogs, "Changes saved successfully.");
  auto after = Inodes(folder);
  PrintRewritten(kConfirmStep, before, after);

  yours.Label11_Click();  // HOME SCREEN
  Settle();
  if (!windows.form3().isVisible()) Fail("HOME SCREEN did not show the home screen");

  step(kSteps[4], [&] { windows.form3().Label9_Click(); });
  vm::Form5& others = windows.form5();
  if (!others.isVisible()) Fail("EDIT OTHER WRESTLERS did not open");
  QListWidget* otherList = EditorList(others);
  step(kSteps[5], [&] { otherList->setCurrentRow(otherList->count() / 2); });
  before = after;
  step(kDeleteStep, [&] { others.DeleteWrestlerLbl_Click(); });
  ExpectNotice(dialogs, "Deletion completed.");
  PrintRewritten(kDeleteStep, before, Inodes(folder));
  std::printf("pass\t%.3f\n", MsSince(passStart));
  std::printf("peak\t%zu\n", PeakResidentKiB());
  return 0;
}

// The windows the pass uses, made, with the save picked and nothing loaded.
int EmptyChild(const fs::path& game) {
  AnsweringDialogs dialogs;
  vm::WindowSet windows({game, &dialogs, [] {}});
  UpToTheChooser(windows);
  windows.form3();
  windows.form4();
  windows.form5();
  Settle();
  std::printf("peak\t%zu\n", PeakResidentKiB());
  return 0;
}

std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

// Reads the seven files, then rewrites the files of each action in turn.
int FloorChild(const fs::path& game, const std::vector<std::string>& actions) {
  const vm::SaveFolder folder(vm::SaveFolderPath(game, SaveName()));
  const auto start = Clock::now();
  const RawFiles read = RawRead(folder);
  double syncMs = 0;
  for (const std::string& action : actions) {
    for (const std::string& name : SplitCommas(action)) {
      const auto at = std::find(vm::SaveFile::All.begin(), vm::SaveFile::All.end(), name);
      if (at == vm::SaveFile::All.end()) Fail("not a save file: " + name);
      const auto i = static_cast<std::size_t>(std::distance(vm::SaveFile::All.begin(), at));
      syncMs += RawAtomicWrite(folder.filePath(name), {read.bytes[i].get(), read.sizes[i]});
    }
  }
  std::printf("floor\t%.3f\n", MsSince(start));
  std::printf("syncs\t%.3f\n", syncMs);
  return 0;
}

// ---------------------------------------------------------------------------
// The driver.

// A copy of a folder's tree, every file and folder synced to the disk, so
// that no write of the copy is left for a measured sync to wait for.
void CopySynced(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::remove_all(to, ec);
  if (ec) Fail("could not remove " + to.string() + ": " + ec.message());
  std::vector<fs::path> folders = {to};
  fs::create_directories(to);
  for (const auto& entry : fs::recursive_directory_iterator(from)) {
    const fs::path target = to / fs::relative(entry.path(), from);
    if (entry.is_directory()) {
      fs::create_directory(target);
      folders.push_back(target);
      continue;
    }
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    RawAtomicWrite(target, bytes);
  }
  for (const fs::path& folder : folders) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
      ::fsync(fd);
      ::close(fd);
    }
  }
}

// One child's figures by name ("step\tLOAD THIS SAVE\t12.3" gives
// "LOAD THIS SAVE"), and the files each action rewrote.
struct ChildFigures {
  std::map<std::string, double> figures;
  std::map<std::string, std::vector<std::string>> rewritten;
};

ChildFigures RunChild(const QStringList& arguments) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(), arguments);
  if (!child.waitForFinished(300'000) || child.exitStatus() != QProcess::NormalExit ||
      child.exitCode() != 0) {
    Fail("a measured process failed: " + arguments.join(' ').toStdString());
  }
  ChildFigures out;
  std::stringstream lines(child.readAllStandardOutput().toStdString());
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    if (fields.size() == 3 && fields[0] == "rewrote") {
      out.rewritten[fields[1]].push_back(fields[2]);
    } else if (fields.size() == 3 && fields[0] == "step") {
      out.figures[fields[1]] = std::stod(fields[2]);
    } else if (fields.size() == 2) {
      out.figures[fields[0]] = std::stod(fields[1]);
    }
  }
  return out;
}

QString Joined(const std::vector<std::string>& names) {
  QStringList parts;
  for (const std::string& name : names) parts << QString::fromStdString(name);
  return parts.join(',');
}

struct Size {
  std::size_t wrestlers;
  fs::path pristine;  // the generated game folder, never written to
  fs::path game;      // the copy each run works on
  std::size_t saveBytes = 0;
  std::map<std::string, std::vector<std::string>> rewritten;
  std::map<std::string, Measured> figures;  // every run's figure, by name
};

void Collect(Size& size, const ChildFigures& child) {
  for (const auto& [name, value] : child.figures) size.figures[name].samples.push_back(value);
}

std::optional<double> Median(const Size& size, const std::string& name) {
  auto it = size.figures.find(name);
  if (it == size.figures.end() || it->second.samples.empty()) return std::nullopt;
  return it->second.median();
}

double MiB(double bytes) { return bytes / (1024.0 * 1024.0); }

void PrintTable(const std::vector<Size>& sizes, const Measured& empty, int runs) {
  const Size& first = sizes.front();
  const Size& mid = sizes[sizes.size() - 2];
  const Size& last = sizes.back();
  std::printf("\n## Vaultmend player path: the first pass in a fresh process, "
              "medians of %d processes in milliseconds\n\n", runs);
  std::printf("Targets: every step < %.0f ms at %s wrestlers and %s <= %.1fx of %s; the whole "
              "pass <= %.1fx of the floor at %s. \"sync\": ends in synced rewrites, so bound "
              "by the disk's sync time.\n\n",
              kStepTargetMs, FormatWrestlers(last.wrestlers).c_str(), FormatWrestlers(last.wrestlers).c_str(),
              kGrowthTarget, FormatWrestlers(mid.wrestlers).c_str(), kFloorTarget,
              FormatWrestlers(first.wrestlers).c_str());
  std::printf("| step |");
  for (const Size& s : sizes) std::printf(" %s |", FormatWrestlers(s.wrestlers).c_str());
  std::printf(" growth | target |\n|:---|");
  for (std::size_t i = 0; i < sizes.size(); ++i) std::printf("---:|");
  std::printf("---:|:---|\n");

  auto row = [&](const std::string& label, const std::string& name, bool stepTarget) {
    std::printf("| %s |", label.c_str());
    for (const Size& s : sizes) std::printf(" %s |", FormatMs(Median(s, name)).c_str());
    const auto a = Median(mid, name), b = Median(last, name);
    if (!a || !b || *a <= 0) {
      std::printf(" - | |\n");
      return;
    }
    const double growth = *b / *a;
    const bool met = growth <= kGrowthTarget && (!stepTarget || *b < kStepTargetMs);
    std::printf(" %s | %s |\n", FormatRatio(growth).c_str(), met ? "met" : "MISSED");
  };
  for (const char* step : kSteps) {
    const bool synced = std::string(step) == kConfirmStep || std::string(step) == kDeleteStep;
    row(std::string(step) + (synced ? " (sync)" : ""), step, true);
  }
  row("whole pass, LOAD THIS SAVE to DELETE", "pass", false);

  // The floor and its ratio.
  std::printf("| floor: read 7 files, rewrite %zu + %zu (sync) |",
              first.rewritten.count(kConfirmStep) ? first.rewritten.at(kConfirmStep).size() : 0,
              first.rewritten.count(kDeleteStep) ? first.rewritten.at(kDeleteStep).size() : 0);
  for (const Size& s : sizes) std::printf(" %s |", FormatMs(Median(s, "floor")).c_str());
  std::printf(" | |\n| floor's share waiting for syncs |");
  for (const Size& s : sizes) {
    const auto floor = Median(s, "floor"), syncs = Median(s, "syncs");
    if (floor && syncs && *floor > 0) {
      std::printf(" %.0f%% |", 100 * *syncs / *floor);
    } else {
      std::printf(" - |");
    }
  }
  std::printf(" | |\n| whole pass / floor |");
  std::optional<double> firstRatio;
  for (const Size& s : sizes) {
    // The ratio of each process pair would mix processes; the medians are set
    // against each other, as for every other ratio of the benchmarks.
    const auto pass = Median(s, "pass"), floor = Median(s, "floor");
    if (pass && floor && *floor > 0) {
      if (&s == &first) firstRatio = *pass / *floor;
      std::printf(" %s |", FormatRatio(*pass / *floor).c_str());
    } else {
      std::printf(" - |");
    }
  }
  std::printf(" | %s |\n", !firstRatio ? "" : *firstRatio <= kFloorTarget ? "met" : "MISSED");

  std::printf("\nWhole pass, fastest and slowest process:");
  const char* separator = " ";
  for (const Size& s : sizes) {
    auto it = s.figures.find("pass");
    if (it == s.figures.end() || it->second.samples.empty()) continue;
    const auto [lo, hi] = std::minmax_element(it->second.samples.begin(), it->second.samples.end());
    std::printf("%s%s: %s to %s ms", separator, FormatWrestlers(s.wrestlers).c_str(),
                FormatMs(*lo).c_str(), FormatMs(*hi).c_str());
    separator = "; ";
  }
  std::printf(".\n");

  std::printf("\nPeak memory (VmHWM) of the pass at %s wrestlers against the same windows with "
              "no save loaded (target <= empty + %.0f x save):\n\n",
              FormatWrestlers(last.wrestlers).c_str(), kMemorySaveFactor);
  const auto peak = Median(last, "peak");
  if (!peak || empty.samples.empty()) {
    std::printf("(could not be measured)\n");
    return;
  }
  const double emptyMiB = empty.median() / 1024.0, peakMiB = *peak / 1024.0;
  const double saveMiB = MiB(static_cast<double>(last.saveBytes));
  const double limit = emptyMiB + kMemorySaveFactor * saveMiB;
  std::printf("| empty window set | save | peak | peak - empty | limit | target |\n");
  std::printf("|---:|---:|---:|---:|---:|:---|\n");
  std::printf("| %.1f MiB | %.1f MiB | %.1f MiB | %.1f x save | %.1f MiB | %s |\n", emptyMiB,
              saveMiB, peakMiB, (peakMiB - emptyMiB) / saveMiB, limit,
              peakMiB <= limit ? "met" : "MISSED");
}

int Drive(int runs) {
  const fs::path root = WorkFolder() / "player-path";
  std::vector<Size> sizes;
  for (std::size_t n : kPathSizes) {
    Size s;
    s.wrestlers = n;
    s.pristine = root / ("pristine-" + std::to_string(n));
    s.game = root / ("game-" + std::to_string(n));
    WriteBenchGame(s.pristine, n);
    const vm::SaveFolder folder(vm::SaveFolderPath(s.pristine, SaveName()));
    for (std::string_view file : vm::SaveFile::All) s.saveBytes += fs::file_size(folder.filePath(file));
    sizes.push_back(std::move(s));
  }
  auto path = [](Size& s) {
    CopySynced(s.pristine, s.game);
    return RunChild({"--child=path", QString::fromStdString(s.game.string())});
  };
  auto floor = [](Size& s) {
    CopySynced(s.pristine, s.game);
    return RunChild({"--child=floor", QString::fromStdString(s.game.string()),
                     Joined(s.rewritten[kConfirmStep]), Joined(s.rewritten[kDeleteStep])});
  };
  // A first run of each size, not counted, finds the files each action
  // rewrites (and brings the program's files into the page cache).
  for (Size& s : sizes) {
    s.rewritten = path(s).rewritten;
    if (s.rewritten[kConfirmStep].empty() || s.rewritten[kDeleteStep].empty()) {
      Fail("CONFIRM CHANGES or DELETE rewrote no file");
    }
  }
  Measured empty;
  for (int run = 0; run < runs; ++run) {
    std::fprintf(stderr, "player path: round %d of %d\n", run + 1, runs);
    for (Size& s : sizes) {
      if (run % 2 == 0) {
        Collect(s, path(s));
        Collect(s, floor(s));
      } else {
        Collect(s, floor(s));
        Collect(s, path(s));
      }
    }
    const ChildFigures e = RunChild({"--child=empty", QString::fromStdString(sizes.back().game.string())});
    if (auto it = e.figures.find("peak"); it != e.figures.end()) empty.samples.push_back(it->second);
  }
  PrintTable(sizes, empty, runs);
  return 0;
}

}  // namespace
}  // namespace vmbench

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // The floor needs no windows: it is measured without Qt.
  if (args.size() >= 2 && args[0] == "--child=floor") {
    return vmbench::FloorChild(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (args.size() == 2 && args[0] == "--child=path") return vmbench::PathChild(args[1]);
  if (args.size() == 2 && args[0] == "--child=empty") return vmbench::EmptyChild(args[1]);
  int runs = vmbench::kDefaultRuns;
  if (args.size() == 2 && args[0] == "--runs") {
    runs = std::atoi(args[1].c_str());
  } else if (!args.empty()) {
    std::fprintf(stderr, "usage: vaultmend_player_path [--runs N]\n");
    return 2;
  }
  if (runs < 1) {
    std::fprintf(stderr, "vaultmend_player_path: --runs needs a number of 1 or more\n");
    return 2;
  }
  return vmbench::Drive(runs);
}
