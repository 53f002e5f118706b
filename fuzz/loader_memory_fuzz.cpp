// Any save folder, kept in memory: the loader either refuses it naming the
// right file, or loads exactly its lines; what it loads survives a rewrite and
// a reload, the home screen's figures can be made from it, and the wrestler
// operations keep the store's shape on it and write what they changed. The
// folders never touch the disk, so that thousands of inputs run a second.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "model/common/text_codec.h"
#include "model/home/home_figures.h"
#include "save_checks.h"
#include "model/wrestlers/bulk_changes.h"
#include "model/wrestlers/deletion.h"
#include "model/wrestlers/rename.h"

namespace {

using namespace vm;
using vmfuzz::Require;

// The folders of every run, made once: their files' room is used again.
const SaveFolder& Folder(const char* name) {
  static std::map<std::string, SaveFolder, std::less<>> folders;
  auto found = folders.find(name);
  if (found == folders.end()) found = folders.emplace(name, SaveFolder::InMemory(name)).first;
  return found->second;
}
const SaveFolder& Save() { return Folder("Saved Games/Fuzz"); }
const SaveFolder& Copy() { return Folder("Copy"); }
const SaveFolder& Expected() { return Folder("Expected"); }
const SaveFolder& Loaded() { return Folder("Loaded"); }

// The shape every operation keeps: whole records, and fixed-length files.
void RequireShape(const SavedGameStore& before, const SavedGameStore& after) {
  for (std::size_t n = 0; n < kWrestlerRecordLines; ++n) {
    Require(after[WrestlerLine(n)].length() == after.wrestlerCount(), "wrestler columns differ in length");
  }
  for (L list : kWinLossLists) {
    Require(after[list].length() == after.winLossCount(), "win/loss columns differ in length");
  }
  for (L list : {L::MainData, L::Promotions, L::Championships}) {
    Require(after[list].length() == before[list].length(), "a fixed-length list changed its length");
  }
  Require(after[L::TitleHistory].length() >= before[L::TitleHistory].length(), "the title history shrank");
}

// Runs one operation in a folder holding the whole save (as the loaded
// store's rewrite left it in Loaded), on the store loaded from it, then checks
// the shape, and that the files now hold what a rewrite of the changed store
// gives.
template <typename Op>
void RequireOperation(const SavedGameStore& store, Op op, const char* what) {
  *Copy().memoryFiles() = *Loaded().memoryFiles();
  LoadOutcome copied = LoadSavedGame(Copy());
  Require(!copied.error && copied.store == store, "the rewritten save did not load as it was");
  SavedGameStore& changed = copied.store;
  Require(op(changed, Copy()).ok(), what);
  RequireShape(store, changed);
  Require(vmtest::RewriteEveryFile(Expected(), changed), "the changed store could not be written");
  Require(*Copy().memoryFiles() == *Expected().memoryFiles(), "an operation left a change unwritten");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vmfuzz::SaveInput input = vmfuzz::SplitInput(data, size);
  SaveFolder::MemoryFiles& files = *Save().memoryFiles();
  for (std::size_t i = 0; i < input.parts.size(); ++i) {
    const std::string name(vmfuzz::SaveInput::FileName(i));
    if (input.missing[i]) {
      files.erase(name);
    } else {
      files[name] = input.parts[i];
    }
  }
  const std::optional<SavedGameStore> loaded = vmfuzz::RequireLoad(input, Save());
  if (!loaded) return 0;
  const SavedGameStore& store = *loaded;

  // What the home screen shows can be made from any save.
  const std::optional<SaveHeader> header = ReadSaveHeaderFile(Save(), vmfuzz::kHeaderFile);
  static_cast<void>(ReadHomeFigures(store));
  const QString overview = OverviewCaption(QString::fromUtf8(vmfuzz::kSaveName.data(), vmfuzz::kSaveName.size()),
                                           header ? ShownText(header->details) : QString());
  Require(overview.startsWith(QStringLiteral("'Fuzz' ")), "the overview lost the save's name");

  vmfuzz::RequireRoundTrip(store, Loaded());

  // The wrestler operations, on the first wrestler (or a name nobody has).
  const std::string name = store.wrestlerCount() ? store[L::NormalName].read(0) : "Nobody";
  RequireOperation(store, [](SavedGameStore& s, const SaveFolder& f) { return MakeAllHappy(s, f); },
                   "MAKE ALL HAPPY failed");
  RequireOperation(store, [](SavedGameStore& s, const SaveFolder& f) { return MakeAllAvailable(s, f); },
                   "MAKE ALL AVAILABLE failed");
  RequireOperation(store, [&](SavedGameStore& s, const SaveFolder& f) { return DeleteRosterWrestler(s, f, name); },
                   "deleting a roster wrestler failed");
  RequireOperation(store, [&](SavedGameStore& s, const SaveFolder& f) { return DeleteOtherWrestler(s, f, name); },
                   "deleting another wrestler failed");
  RequireOperation(store,
                   [&](SavedGameStore& s, const SaveFolder& f) {
                     // As the editor does: the references first, then the wrestler himself.
                     WriteResult result = RenameWrestlerReferences(s, f, name, name + " II");
                     if (s.wrestlerCount()) s[L::NormalName].set(0, name + " II");
                     return result.ok() ? RewriteWrestlersFile(f, s) : result;
                   },
                   "renaming a wrestler's references failed");
  return 0;
}
