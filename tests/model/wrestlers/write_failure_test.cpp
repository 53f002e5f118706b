// Every wrestler operation stops at the first file it cannot write: the files
// before it are whole and final, that file and every later one are untouched,
// and the error names the file and the reason.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "model/wrestlers/bulk_changes.h"
#include "model/wrestlers/deletion.h"
#include "model/wrestlers/operation_fixture.h"
#include "model/wrestlers/release.h"
#include "model/wrestlers/removal.h"
#include "model/wrestlers/rename.h"
#include "model/wrestlers/wrestler_edit.h"

namespace vm {
namespace {

using vmtest::kReferenceFiles;
using vmtest::kReleaseFiles;
using vmtest::kRosterFiles;
using vmtest::SaveBuilder;
using vmtest::Then;

using vmtest::kAce;
using vmtest::kCal;
using vmtest::kPlayer;

// A save in which both wrestlers are named by every kind of line.
SaveBuilder NamedEverywhere() {
  SaveBuilder save;
  save.wrestler(kAce).set(L::Morale, "40").set(L::Injury, "2");
  save.wrestler("Bea Stone").set(L::Valet, kAce);
  save.wrestler(kCal, "Rival Pro");
  save.wrestler("Dee Free", "Free Agent").set(L::Valet, kCal);
  save.winLoss(kAce, "Male", "1", "2", "50").winLoss(kCal, "Male", "3", "4", "60");
  save.feud(0, "Singles", {kAce, kCal});
  save.promotion(kPlayer).set(7, kAce).set(101, kCal);
  save.promotion("Rival Pro").set(93, kCal);
  save.title(kPlayer, "SCW World", "<TYP=SING>", {kAce});
  save.title("Rival Pro", "Rival Tag", "<TYP=TAG>", {kCal, "Gus Hale"});
  save.history("Old Belt");
  return save;
}

RosterWrestlerEdit AceMovesToTheRival() {
  RosterWrestlerEdit edit;
  edit.common = {"50", "60", "30", "40", "55", Retirement::Years, "10", "Rival Pro", "Male", "Face", "Heavy",
                 "March", "2027", "1500", false};
  edit.cond = "100";  // not injured
  edit.morale = "70";
  edit.role = "Mid Carder";
  edit.wins = "1";
  edit.losses = "2";
  edit.momentum = "50";
  return edit;
}

OtherWrestlerEdit CalIsRenamed() {
  OtherWrestlerEdit edit;
  edit.common = {"50", "60", "30", "40", "55", Retirement::Years, "10", "Rival Pro", "Male", "Face", "Heavy",
                 "March", "2027", "1500", true};
  edit.normalName = "Cal Crow";
  edit.shortName = "Cal";
  edit.longName = "Cal the Crow";
  edit.indieBookings = "No";
  edit.basedIn = "USA";
  return edit;
}

using Operation = std::function<WriteResult(SavedGameStore&, const SaveFolder&)>;

struct Case {
  const char* name;
  Operation run;
  std::vector<std::string> files;
};

const Case kCases[] = {
    {"release", [](auto& s, auto& f) { return ReleaseFromPlayerPromotion(s, f, kAce); },
     kReleaseFiles},
    {"removal", [](auto& s, auto& f) { return RemoveFromAllPromotions(s, f, kCal); },
     kReferenceFiles},
    {"rename", [](auto& s, auto& f) { return RenameWrestlerReferences(s, f, kCal, "Cal Crow"); },
     kReferenceFiles},
    {"roster deletion", [](auto& s, auto& f) { return DeleteRosterWrestler(s, f, kAce); },
     Then(kReleaseFiles, kRosterFiles)},
    {"other deletion", [](auto& s, auto& f) { return DeleteOtherWrestler(s, f, kCal); },
     Then(kReferenceFiles, {"wrestlers.bv1"})},
    {"make all happy", [](auto& s, auto& f) { return MakeAllHappy(s, f); }, {"wrestlers.bv1"}},
    {"make all available", [](auto& s, auto& f) { return MakeAllAvailable(s, f); },
     {"wrestlers.bv1"}},
    {"roster confirm",
     [](auto& s, auto& f) { return ConfirmRosterWrestler(s, f, kAce, AceMovesToTheRival()); },
     Then(kReleaseFiles, kRosterFiles)},
    {"other confirm",
     [](auto& s, auto& f) { return ConfirmOtherWrestler(s, f, kCal, CalIsRenamed()); },
     Then(kReferenceFiles, {"wrestlers.bv1"})},
};

struct Outcome {
  WriteResult result;
  std::vector<std::string> written;
  std::map<std::string, std::string, std::less<>> files;
};

// Runs the operation on a freshly written and loaded save; a write of the
// named file fails.
Outcome RunOnFreshSave(const SaveBuilder& save, const Operation& operation,
                   const std::string& failAt = "") {
  vmtest::TempDir game;
  const std::filesystem::path path = save.writeTo(game.path(), "Career");
  LoadOutcome loaded = LoadSavedGame(SaveFolder(path));
  EXPECT_FALSE(loaded.error);
  Outcome run;
  SaveFolder folder(path);
  folder.setWriteHook([&](std::string_view file) -> std::optional<std::string> {
    run.written.emplace_back(file);
    if (file == failAt) return vmtest::kDiskFull;
    return std::nullopt;
  });
  run.result = operation(loaded.store, folder);
  for (std::string_view file : SaveFile::All) run.files[std::string(file)] = vmtest::ReadBytes(path / file);
  return run;
}

TEST(WriteFailure, EachOperationStopsAtTheFileThatFails) {
  const SaveBuilder save = NamedEverywhere();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Outcome reference = RunOnFreshSave(save, c.run);
    ASSERT_TRUE(reference.result.ok());
    ASSERT_EQ(reference.written, c.files);

    for (std::size_t k = 0; k < c.files.size(); ++k) {
      const std::string& failing = c.files[k];
      SCOPED_TRACE(failing);
      const Outcome run = RunOnFreshSave(save, c.run, failing);
      ASSERT_FALSE(run.result.ok());
      EXPECT_EQ(run.result.error().fileName, failing);
      EXPECT_EQ(run.result.error().reason, vmtest::kDiskFull);
      EXPECT_EQ(run.written, std::vector<std::string>(c.files.begin(), c.files.begin() + k + 1));
      for (std::string_view file : SaveFile::All) {
        const bool before = std::find(c.files.begin(), c.files.begin() + k, file) != c.files.begin() + k;
        EXPECT_EQ(run.files.at(std::string(file)),
                  before ? reference.files.at(std::string(file)) : save.fileBytes(file))
            << file;
      }
    }
  }
}

// The files a stopped save did not write stay marked in the store, and every
// later save writes them with its own, in the same order, naming a marked
// file that fails again. A save loaded afresh has none.
TEST(WriteFailure, ALaterSaveWritesTheFilesAStoppedOneLeft) {
  const SaveBuilder save = NamedEverywhere();
  vmtest::TempDir game;
  const std::filesystem::path path = save.writeTo(game.path(), "Career");
  LoadOutcome loaded = LoadSavedGame(SaveFolder(path));
  ASSERT_FALSE(loaded.error);
  SaveFolder folder(path);
  std::vector<std::string> written;
  std::string failAt = "championships.bv1";
  folder.setWriteHook([&](std::string_view file) -> std::optional<std::string> {
    written.emplace_back(file);
    if (file == failAt) return vmtest::kDiskFull;
    return std::nullopt;
  });
  ASSERT_FALSE(RenameWrestlerReferences(loaded.store, folder, kCal, "Cal Crow").ok());

  written.clear();
  const WriteResult again = SaveChanges(loaded.store, folder, {StoreFile::MainData});
  ASSERT_FALSE(again.ok());
  EXPECT_EQ(again.error().fileName, "championships.bv1");
  EXPECT_EQ(written, (std::vector<std::string>{"maindata.bv1", "championships.bv1"}));

  failAt.clear();
  written.clear();
  ASSERT_TRUE(SaveChanges(loaded.store, folder, {StoreFile::Wrestlers}).ok());
  EXPECT_EQ(written,
            (std::vector<std::string>{"championships.bv1", "titlehistory.bv1", "wrestlers.bv1"}));
  SavedGameStore clean = LoadSavedGame(SaveFolder(path)).store;
  EXPECT_EQ(clean, loaded.store);

  written.clear();
  ASSERT_TRUE(SaveChanges(loaded.store, folder, {}).ok());
  EXPECT_TRUE(written.empty());
  for (StoreFile file : {StoreFile::Promotions, StoreFile::Championships})
    EXPECT_FALSE(clean.isUnsaved(file));
}

}  // namespace
}  // namespace vm
