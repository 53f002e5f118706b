// The save model on its own: loading a save against reading its files, and
// each kind of write against writing the same bytes with plain system calls.
#include <functional>
#include <optional>

#include "bench_kit.h"
#include "model/home/home_figures.h"
#include "model/store/line_writer.h"
#include "model/store/loader.h"
#include "model/store/save_layout.h"
#include "model/wrestlers/bulk_changes.h"
#include "model/wrestlers/deletion.h"
#include "model/wrestlers/wrestler_edit.h"

namespace vmbench {
namespace {

using vm::L;
using vm::SavedGameStore;
using vm::SaveFolder;
using vm::WriteResult;

// Uses every list once, which takes each file apart into its lines.
void UseEveryList(const SavedGameStore& store) {
  for (std::size_t n = 0; n < vm::kStoreListCount; ++n) {
    benchmark::DoNotOptimize(store[static_cast<L>(n)].length());
  }
}

// A loaded save with every list in use, as it is once the editors have been
// opened.
vm::SavedGameStore LoadOrFail(const SaveFolder& folder) {
  vm::LoadOutcome outcome = vm::LoadSavedGame(folder);
  if (outcome.error) Fail(outcome.error->describe("Could not load"));
  UseEveryList(outcome.store);
  return std::move(outcome.store);
}

// Each iteration times the load and a raw read of the same seven files, the
// raw read before the load in one iteration and after it in the next, so
// that drift in the machine's speed meets both alike and cannot swing the
// ratio. The store and the buffers of the previous iteration are freed
// untimed: each side is timed for reading one save.
void Load(benchmark::State& state) {
  const std::size_t wrestlers = static_cast<std::size_t>(state.range(0));
  const SaveFolder folder = BenchSave(wrestlers, Use::Reading);
  Measured& raw = Results()[ResultKey("raw read", wrestlers)];
  std::optional<vm::LoadOutcome> loaded;
  std::optional<RawFiles> read;
  auto rawRead = [&] {
    read.reset();
    TimeInto(raw, [&] { read.emplace(RawRead(folder)); });
  };
  bool rawFirst = true;
  Measure(
      state, "load",
      [&] {
        loaded.reset();
        if (rawFirst) rawRead();
      },
      [&] { loaded.emplace(vm::LoadSavedGame(folder)); },
      [&] {
        if (!rawFirst) rawRead();
        rawFirst = !rawFirst;
      });
  if (loaded->error) Fail(loaded->error->describe("Could not load"));
  state.counters["raw_ms"] = raw.median();
}

// The load and then the first use of every list, which takes each file apart
// into its lines.
void LoadAndUse(benchmark::State& state) {
  const SaveFolder folder = BenchSave(static_cast<std::size_t>(state.range(0)), Use::Reading);
  std::optional<vm::LoadOutcome> loaded;
  Measure(state, "load + first use", [&] { loaded.reset(); },
          [&] {
            loaded.emplace(vm::LoadSavedGame(folder));
            UseEveryList(loaded->store);
          });
}

// A write action of the model, as the windows call it: what a window has in
// hand before the player clicks (the wrestler picked in its list, the values
// read from its controls) is made untimed by prepare, and the action it gives
// is what is timed.
using Act = std::function<WriteResult(SavedGameStore&, const SaveFolder&)>;
struct WriteAction {
  const char* name;
  // Run before each timed action, to put the store back where it must be.
  bool restoreStore;
  std::function<Act(const SavedGameStore&)> prepare;
};

// The wrestler the actions work on: one in the middle of a window's list.
std::string Victim(const SavedGameStore& store, vm::WrestlerWindow window) {
  const std::vector<std::string> names = vm::ListedWrestlerNames(store, window);
  if (names.empty()) Fail("no wrestler to work on");
  return names[names.size() / 2];
}

// What the other-wrestlers editor reads from its controls for a wrestler it
// shows unchanged, except for his new Normal Name.
vm::OtherWrestlerEdit UnchangedOtherWrestler(const SavedGameStore& s, std::size_t i,
                                             std::string newName) {
  vm::OtherWrestlerEdit edit;
  vm::EditedWrestler& e = edit.common;
  e.drawValue = s[L::DrawValue].read(i);
  e.ability = s[L::Ability].read(i);
  e.hardcore = s[L::Hardcore].read(i);
  e.micSkills = s[L::MicSkills].read(i);
  e.charisma = s[L::Charisma].read(i);
  const std::string& retire = s[L::Retire].read(i);
  e.retirement = retire == vm::WrestlerValue::Retired           ? vm::Retirement::Retired
                 : retire == vm::WrestlerValue::DecidedToRetire ? vm::Retirement::DecidedToRetire
                                                                : vm::Retirement::Years;
  e.yearsToRetire = retire;
  e.promotion = s[L::Promotion].read(i);
  e.gender = s[L::Gender].read(i);
  e.disp = s[L::Disp].read(i);
  e.weightClass = s[L::WeightClass].read(i);
  const std::string& expires = s[L::Expires].read(i);
  const std::size_t space = expires.find(' ');
  e.expireMonth = expires.substr(0, space);
  e.expireYear = space == std::string::npos ? "" : expires.substr(space + 1);
  e.wages = s[L::Wages].read(i);
  e.available = s[L::Injury].read(i) == vm::WrestlerValue::Available;
  edit.normalName = std::move(newName);
  edit.shortName = s[L::ShortName].read(i);
  edit.longName = s[L::LongName].read(i);
  edit.indieBookings = s[L::IndieBookings].read(i);
  const auto basedIn = vm::ReadBasedIn(s[L::Codeline].read(i));
  edit.basedIn = basedIn ? std::string(vm::kBasedInTags[*basedIn].shownAs) : "Other";
  return edit;
}

// Confirming a wrestler of the other-wrestlers editor with a new Normal Name;
// each run swaps between his own name and a new one.
Act ConfirmWithRename(const SavedGameStore& store) {
  static std::string name;
  if (name.empty() || !vm::FindWrestlerIndex(store, name)) {
    name = Victim(store, vm::WrestlerWindow::Others);
  }
  const std::size_t i = *vm::FindWrestlerIndex(store, name);
  const std::string next = name.ends_with(" II") ? name.substr(0, name.size() - 3) : name + " II";
  Act act = [shown = name, edit = UnchangedOtherWrestler(store, i, next)](
                SavedGameStore& s, const SaveFolder& f) {
    return vm::ConfirmOtherWrestler(s, f, shown, edit);
  };
  name = next;
  return act;
}

// An action that needs nothing from a window.
std::function<Act(const SavedGameStore&)> Plain(Act act) {
  return [act = std::move(act)](const SavedGameStore&) { return act; };
}

// Deleting the wrestler picked in a window's list.
std::function<Act(const SavedGameStore&)> Deleting(
    vm::WrestlerWindow window,
    WriteResult (*remove)(SavedGameStore&, const SaveFolder&, std::string_view)) {
  return [=](const SavedGameStore& store) {
    return Act([=, name = Victim(store, window)](SavedGameStore& s, const SaveFolder& f) {
      return remove(s, f, name);
    });
  };
}

const std::vector<WriteAction>& WriteActions() {
  static const std::vector<WriteAction> actions = {
      {"confirm + rename", false, ConfirmWithRename},
      {"delete (roster)", true,
       Deleting(vm::WrestlerWindow::Roster,
                [](SavedGameStore& s, const SaveFolder& f, std::string_view name) {
                  return vm::DeleteRosterWrestler(s, f, name);
                })},
      {"delete (others)", true, Deleting(vm::WrestlerWindow::Others, vm::DeleteOtherWrestler)},
      {"make all happy", false, Plain(vm::MakeAllHappy)},
      {"make all available", true, Plain(vm::MakeAllAvailable)},
      {"bank balance", false, Plain([](SavedGameStore& s, const SaveFolder& f) {
         vm::StoreBankBalance(s, "7250000");
         return vm::RewriteListFile(f, vm::SaveFile::Promotions, s[L::Promotions]);
       })},
  };
  return actions;
}

// The files an action rewrites, in order, with the bytes it wrote.
using Rewritten = std::vector<std::pair<std::filesystem::path, std::string>>;

const Rewritten& FilesRewrittenBy(const WriteAction& action, std::size_t wrestlers) {
  static std::map<std::string, Rewritten> seen;
  const std::string key = ResultKey(action.name, wrestlers);
  if (auto it = seen.find(key); it != seen.end()) return it->second;
  SaveFolder folder = BenchSave(wrestlers, Use::Writing);
  SavedGameStore store = LoadOrFail(folder);
  store.forgetStamps();  // every file of the action, changed or not
  std::vector<std::string> names;
  folder.setWriteHook([&](std::string_view file) {
    names.emplace_back(file);
    return std::optional<std::string>{};
  });
  if (WriteResult r = action.prepare(store)(store, folder); !r) {
    Fail(r.error().describe("Could not write"));
  }
  Rewritten files;
  for (const std::string& name : names) {
    std::string bytes;
    if (auto e = folder.readFile(name, bytes)) Fail(e->describe("Could not read"));
    files.emplace_back(folder.filePath(name), std::move(bytes));
  }
  return seen.emplace(key, std::move(files)).first->second;
}

// Each iteration runs the action and the raw write of the same files, so
// that both meet the disk in the same state (how long a sync takes varies
// from moment to moment), the raw write before the action in one iteration
// and after it in the next. The action writes every one of its files: the
// store has no stamps, as the raw write and the action take turns on the
// files. What the program adds before it puts the files in place, reading
// each file again and comparing its stamp, is timed on its own as "check".
void Write(benchmark::State& state, const WriteAction* action) {
  const std::size_t wrestlers = static_cast<std::size_t>(state.range(0));
  const SaveFolder folder = BenchSave(wrestlers, Use::Writing);
  const Rewritten& files = FilesRewrittenBy(*action, wrestlers);
  SavedGameStore loaded = LoadOrFail(folder);
  loaded.forgetStamps();
  SavedGameStore store = loaded;
  Measured& check = Results()[ResultKey(std::string("check: ") + action->name, wrestlers)];
  std::vector<vm::FileStamp> stamps;
  for (const auto& file : files) stamps.push_back(vm::StampOf(file.second));
  const auto checkFiles = [&] {
    TimeInto(check, [&] {
      for (std::size_t k = 0; k < files.size(); ++k) {
        std::string onDisk;
        if (auto e = folder.readFile(files[k].first.filename().string(), onDisk)) {
          Fail(e->describe("Could not read"));
        }
        benchmark::DoNotOptimize(vm::StampOf(onDisk).sameBytes(stamps[k]));
      }
    });
  };
  state.counters["files"] = static_cast<double>(files.size());
  Measured& raw = Results()[ResultKey(std::string("raw write: ") + action->name, wrestlers)];
  Measured& synced = Results()[ResultKey(std::string("raw write syncs: ") + action->name, wrestlers)];
  auto rawWrite = [&] {
    double syncMs = 0;
    TimeInto(raw, [&] {
      for (const auto& [path, bytes] : files) syncMs += RawAtomicWrite(path, bytes);
    });
    synced.samples.push_back(syncMs);
  };
  bool rawFirst = true;
  Act act;
  Measure(
      state, action->name,
      [&] {
        if (action->restoreStore) store = loaded;
        act = action->prepare(store);
        if (rawFirst) rawWrite();
      },
      [&] {
        if (WriteResult r = act(store, folder); !r) Fail(r.error().describe("Could not write"));
      },
      [&] {
        if (!rawFirst) rawWrite();
        rawFirst = !rawFirst;
        checkFiles();
      });
  state.counters["raw_ms"] = raw.median();
  state.counters["check_ms"] = check.median();
}

}  // namespace

std::vector<std::string> WriteActionNames() {
  std::vector<std::string> names;
  for (const WriteAction& action : WriteActions()) names.emplace_back(action.name);
  return names;
}

void RegisterStoreBenchmarks() {
  for (std::size_t n : {kSmall, kLarge, kHuge}) {
    const auto size = static_cast<std::int64_t>(n);
    benchmark::RegisterBenchmark("load", Load)->Arg(size)->Iterations(60)->UseManualTime();
    benchmark::RegisterBenchmark("load + first use", LoadAndUse)->Arg(size)->Iterations(40)->UseManualTime();
  }
  for (const WriteAction& action : WriteActions()) {
    for (std::size_t n : {kSmall, kLarge, kHuge}) {
      const auto size = static_cast<std::int64_t>(n);
      benchmark::RegisterBenchmark(action.name, Write, &action)
          ->Arg(size)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
    }
  }
}

}  // namespace vmbench
