/*
 * Provides the benchmarks' shared helpers: generated game folders, a baseline of plain POSIX reads
 * and atomic writes, a peak-memory probe, driving the save chooser, and the summary's medians and
 * number formats. GameFolder writes each (wrestlers, use) folder once per process and records it
 * in a static map; FreshGameFolder uses that map to regenerate the same folder in place, and
 * BenchSave and SaveBytes build on GameFolder. Every failure goes through Fail, which ends the
 * process at once. Measure and TimeInto in the header append samples to Results() under ResultKey,
 * and median() reads them back.
 */
#include "bench_kit.h"

#include <QApplication>
#include <QComboBox>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/window_set.h"
#include "model/common/numbers.h"
#include "demo_save/demo_save.h"
#include "model/store/save_layout.h"
#include "model/store/saved_game_store.h"
#include "windows/start/save_chooser_window.h"

namespace vmbench {

namespace fs = std::filesystem;

// std::endl and fflush(nullptr) push out every stdio stream first, because _Exit runs no
// destructors or atexit handlers and flushes nothing itself.
void Fail(const std::string& what) {
  std::cerr << "vaultmend_bench: " << what << std::endl;
  std::fflush(nullptr);
  // Straight out: the windows cannot be closed from here.
  std::_Exit(1);
}

fs::path WorkFolder() {
  // An unset or empty variable falls back to the executable's folder, which QCoreApplication only
  // reports once an application object exists.
  if (const char* dir = std::getenv("VAULTMEND_BENCH_DIR"); dir && *dir) return dir;
  return fs::path(QCoreApplication::applicationDirPath().toStdString()) / "bench-saves";
}

std::string SaveName() { return "Bench Career"; }

void WriteBenchGame(const fs::path& game, std::size_t wrestlers) {
  vmdemo::DemoOptions options;
  options.wrestlers = wrestlers;
  options.saves = {SaveName()};
  if (auto error = vmdemo::WriteDemoGameFolder(game, options)) Fail(*error);
}

namespace {

// A function-local static, so the cache is built on first call and lasts the whole process.
std::map<std::pair<std::size_t, Use>, fs::path>& MadeGames() {
  static std::map<std::pair<std::size_t, Use>, fs::path> made;
  return made;
}

}  // namespace

fs::path GameFolder(std::size_t wrestlers, Use use) {
  auto& made = MadeGames();
  if (auto it = made.find({wrestlers, use}); it != made.end()) return it->second;
  // Indexed by the enumerator's value, so this order must match Use: Use::Writing with 10000
  // wrestlers gives WorkFolder()/"writing-10000".
  static constexpr const char* kUses[] = {"reading", "writing", "windows", "memory"};
  const fs::path game = WorkFolder() / (std::string(kUses[static_cast<int>(use)]) + "-" +
                                        std::to_string(wrestlers));
  // The folder is recorded only after it is written, because a failed write ends the process
  // through Fail.
  WriteBenchGame(game, wrestlers);
  made.emplace(std::pair(wrestlers, use), game);
  return game;
}

fs::path FreshGameFolder(std::size_t wrestlers, Use use) {
  auto& made = MadeGames();
  // An already made folder is regenerated in place, undoing earlier writes or deletions. A folder
  // not made yet is written fresh by GameFolder.
  if (auto it = made.find({wrestlers, use}); it != made.end()) {
    WriteBenchGame(it->second, wrestlers);
    return it->second;
  }
  return GameFolder(wrestlers, use);
}

vm::SaveFolder BenchSave(std::size_t wrestlers, Use use) {
  return vm::SaveFolder(vm::SaveFolderPath(GameFolder(wrestlers, use), SaveName()));
}

std::size_t SaveBytes(std::size_t wrestlers) {
  // Measures the Reading copy, generating it on the first call.
  const vm::SaveFolder folder = BenchSave(wrestlers, Use::Reading);
  std::size_t total = 0;
  for (std::string_view file : vm::SaveFile::All) total += fs::file_size(folder.filePath(file));
  return total;
}

namespace {

// errno must still hold the failed call's code, so callers call this straight after the failing
// system call.
[[noreturn]] void SystemFail(const char* call, const fs::path& file) {
  Fail(std::string(call) + " " + file.string() + ": " + std::strerror(errno));
}

}  // namespace

RawFiles RawRead(const vm::SaveFolder& folder) {
  RawFiles read;
  for (std::string_view name : vm::SaveFile::All) {
    const fs::path file = folder.filePath(name);
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) SystemFail("open", file);
    struct stat st {};
    if (::fstat(fd, &st) != 0) SystemFail("fstat", file);
    const std::size_t size = static_cast<std::size_t>(st.st_size);
    std::unique_ptr<char[]> bytes(new char[size]);
    std::size_t got = 0;
    // Retries short reads until the fstat size is reached. A zero return (end of file before that
    // size) fails just like an error.
    while (got < size) {
      const ssize_t n = ::read(fd, bytes.get() + got, size - got);
      if (n <= 0) SystemFail("read", file);
      got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // bytes and sizes grow together, so index i in both is the i-th name of vm::SaveFile::All.
    read.bytes.push_back(std::move(bytes));
    read.sizes.push_back(got);
    read.total += got;
  }
  return read;
}

double RawAtomicWrite(const fs::path& file, std::string_view bytes) {
  std::string name = ".";
  name += file.filename().string();
  name += ".raw-tmp";
  // A hidden sibling in the same folder, so the rename stays on one filesystem: "x.dat" gets
  // ".x.dat.raw-tmp".
  const fs::path temporary = file.parent_path() / name;
  // O_TRUNC makes a temporary left over from an earlier run start empty.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) SystemFail("open", temporary);
  std::size_t put = 0;
  while (put < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + put, bytes.size() - put);
    if (n <= 0) SystemFail("write", temporary);
    put += static_cast<std::size_t>(n);
  }
  using Clock = std::chrono::steady_clock;
  // Only the two fsync calls are timed. The writes, the rename and the opens stay out of the
  // returned figure.
  const auto syncStart = Clock::now();
  if (::fsync(fd) != 0) SystemFail("fsync", temporary);
  std::chrono::duration<double, std::milli> synced = Clock::now() - syncStart;
  ::close(fd);
  if (::rename(temporary.c_str(), file.c_str()) != 0) SystemFail("rename", file);
  // Syncing the folder makes the rename itself durable. That fsync's result is not checked.
  const int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) SystemFail("open", file.parent_path());
  const auto dirSyncStart = Clock::now();
  ::fsync(dir);
  synced += Clock::now() - dirSyncStart;
  ::close(dir);
  return synced.count();
}

std::size_t PeakResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // A line such as "VmHWM:   5120 kB" yields 5120: stoul skips the leading blanks and stops at
    // the space before "kB". A missing file or line gives 0.
    if (line.rfind("VmHWM:", 0) == 0) return std::stoul(line.substr(6));
  }
  return 0;
}

void AnsweringDialogs::warn(const QString& text) {
  Fail("unexpected warning: " + text.toStdString());
}

void ChooseSave(vm::WindowSet& windows) {
  vm::Form2& chooser = windows.form2();
  auto* combo = chooser.control<QComboBox>("Combo1");
  const QString save = QString::fromStdString(SaveName());
  // findText < 0 means the save is not listed yet, so repeated calls add it only once.
  if (combo->findText(save) < 0) combo->addItem(save);
  combo->setCurrentText(save);
  chooser.show();
}

void LoadThroughChooser(vm::WindowSet& windows, std::size_t wrestlers) {
  ChooseSave(windows);
  windows.form2().LoadGamelbl_Click();
  // A load that leaves a different wrestler count (none, for example) means it failed, and the run
  // stops.
  if (windows.store().wrestlerCount() != wrestlers) Fail("the save did not load");
  // Runs queued events now, so they do not fall into the next timed work.
  QApplication::processEvents();
}

double Measured::median() const {
  if (samples.empty()) return 0;
  std::vector<double> sorted = samples;
  std::sort(sorted.begin(), sorted.end());
  const std::size_t n = sorted.size();
  // Sorts a copy so the samples keep their order. {4, 1, 3, 2} sorts to {1, 2, 3, 4}, and the even
  // count averages (2 + 3) / 2 = 2.5. An odd count takes the middle value.
  return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

std::string FormatMs(std::optional<double> ms) {
  if (!ms) return "-";
  char text[32];
  // Fewer decimals as values grow: 3.14159 gives "3.14", 42.17 gives "42.2", and 123.6 gives
  // "124".
  std::snprintf(text, sizeof text, *ms < 10 ? "%.2f" : *ms < 100 ? "%.1f" : "%.0f", *ms);
  return text;
}

std::string FormatRatio(std::optional<double> ratio) {
  if (!ratio) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.2fx", *ratio);
  return text;
}

std::string FormatWrestlers(std::size_t wrestlers) {
  return vm::FormatNumber(static_cast<double>(wrestlers), vm::Mask::Thousands);
}

// Shared store: Measure and TimeInto fill it, and the summary reads it.
std::map<std::string, Measured>& Results() {
  static std::map<std::string, Measured> results;
  return results;
}

// "load" at 10000 wrestlers becomes "load/10000", which keeps each size's samples apart under one
// name.
std::string ResultKey(std::string_view name, std::size_t wrestlers) {
  return std::string(name) + "/" + std::to_string(wrestlers);
}

}  // namespace vmbench
