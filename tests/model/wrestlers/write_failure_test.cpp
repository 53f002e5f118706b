// Every wrestler operation is saved whole or not at all: whichever of its
// files fails, and whether it fails being written or being put in place, the
// save's seven files and the loaded store are as they were, no temporary is
// left, and trying again ends byte for byte where one clean run ends.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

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
  SavedGameStore store;         // the loaded store afterwards
  bool storeAsItWas = false;    // the same lines as when it was loaded
  std::vector<std::string> leftovers;  // names in the folder besides the save's
};

using Step = SaveFolder::Step;

struct Fault {
  Step step;
  std::string file;
};

std::map<std::string, std::string, std::less<>> Files(const std::filesystem::path& path) {
  std::map<std::string, std::string, std::less<>> files;
  for (std::string_view file : SaveFile::All) files[std::string(file)] = vmtest::ReadBytes(path / file);
  return files;
}

void Record(Outcome& run, const SavedGameStore& store, const SavedGameStore& loaded,
            const std::filesystem::path& path) {
  run.files = Files(path);
  run.store = store;
  run.storeAsItWas = store == loaded;
  run.leftovers.clear();
  for (const auto& entry : std::filesystem::directory_iterator(path)) {
    const std::string name = entry.path().filename().string();
    if (std::find(SaveFile::All.begin(), SaveFile::All.end(), name) == SaveFile::All.end() &&
        name != "Career.sav")
      run.leftovers.push_back(name);
  }
}

// Runs the operation on a freshly written and loaded save, the fault (if
// any) injected; then, where it failed, runs it once more without it.
std::pair<Outcome, Outcome> RunOnFreshSave(const SaveBuilder& save, const Operation& operation,
                                           const std::optional<Fault>& fault = std::nullopt) {
  vmtest::TempDir game;
  const std::filesystem::path path = save.writeTo(game.path(), "Career");
  LoadOutcome loaded = LoadSavedGame(SaveFolder(path));
  EXPECT_FALSE(loaded.error);
  Outcome first;
  Outcome retry;
  bool armed = true;
  SaveFolder folder(path);
  folder.setStepHook([&](Step step, std::string_view file) -> std::optional<std::string> {
    if (step == Step::Write) (armed ? first : retry).written.emplace_back(file);
    if (armed && fault && step == fault->step && file == fault->file) return vmtest::kDiskFull;
    return std::nullopt;
  });
  const SavedGameStore asLoaded = loaded.store;
  first.result = operation(loaded.store, folder);
  Record(first, loaded.store, asLoaded, path);
  if (!first.result.ok()) {
    armed = false;
    retry.result = operation(loaded.store, folder);
    Record(retry, loaded.store, asLoaded, path);
  }
  return {first, retry};
}

TEST(WholeOrNothing, EveryFileOfEveryOperationFailingLeavesTheSaveAsItWasAndARetryEndsAsOneCleanRun) {
  const SaveBuilder save = NamedEverywhere();
  const std::map<std::string, std::string, std::less<>> before = [&] {
    vmtest::TempDir game;
    return Files(save.writeTo(game.path(), "Career"));
  }();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Outcome clean = RunOnFreshSave(save, c.run).first;
    ASSERT_TRUE(clean.result.ok());
    // Of its files, those it changes are written, in the order every save
    // writes them.
    std::vector<std::string> changed;
    for (const std::string& file : c.files) {
      if (clean.files.at(file) != before.at(file)) changed.push_back(file);
    }
    ASSERT_EQ(clean.written, changed);
    ASSERT_FALSE(changed.empty());

    for (Step step : {Step::Write, Step::PutInPlace}) {
      for (const std::string& failing : changed) {
        SCOPED_TRACE(failing + (step == Step::Write ? " failing when written" : " failing when put in place"));
        const auto [run, retry] = RunOnFreshSave(save, c.run, Fault{step, failing});
        ASSERT_FALSE(run.result.ok());
        EXPECT_EQ(run.result.error().fileName, failing);
        EXPECT_EQ(run.result.error().reason, vmtest::kDiskFull);
        EXPECT_TRUE(run.result.leftAsItWas());
        EXPECT_EQ(run.files, before);
        EXPECT_TRUE(run.storeAsItWas);
        EXPECT_TRUE(run.leftovers.empty()) << run.leftovers.front();

        ASSERT_TRUE(retry.result.ok());
        EXPECT_EQ(retry.written, changed);
        EXPECT_EQ(retry.files, clean.files);
        EXPECT_EQ(retry.store, clean.store);
      }
    }
  }
}

// Every file that cannot be written is named, each with its reason, not
// only the first.
TEST(WholeOrNothing, EachFileThatCannotBeWrittenIsNamed) {
  vmtest::TempDir game;
  const std::filesystem::path path = NamedEverywhere().writeTo(game.path(), "Career");
  LoadOutcome loaded = LoadSavedGame(SaveFolder(path));
  ASSERT_FALSE(loaded.error);
  SaveFolder folder(path);
  folder.setWriteHook([](std::string_view file) -> std::optional<std::string> {
    if (file == SaveFile::Promotions) return "no room";
    if (file == SaveFile::WinLoss) return "the disk is gone";
    return std::nullopt;
  });
  const WriteResult result = DeleteRosterWrestler(loaded.store, folder, kAce);
  ASSERT_EQ(result.errors().size(), 2u);
  EXPECT_EQ(result.errors()[0].fileName, "promotions.bv1");
  EXPECT_EQ(result.errors()[0].reason, "no room");
  EXPECT_EQ(result.errors()[1].fileName, "winloss.bv1");
  EXPECT_EQ(result.errors()[1].reason, "the disk is gone");
}

// Should a file already put in place also fail to be put back, the result
// says that the save is not as it was, and names that file too.
TEST(WholeOrNothing, AFileThatCannotBePutBackIsNamedAndTheSaveIsNotCalledAsItWas) {
  vmtest::TempDir game;
  const SaveBuilder save = NamedEverywhere();
  const std::filesystem::path path = save.writeTo(game.path(), "Career");
  LoadOutcome loaded = LoadSavedGame(SaveFolder(path));
  ASSERT_FALSE(loaded.error);
  SaveFolder folder(path);
  folder.setStepHook([](Step step, std::string_view file) -> std::optional<std::string> {
    if (step == Step::PutInPlace && file == SaveFile::Championships) return "no room";
    if (step == Step::PutBack && file == SaveFile::MainData) return "the disk is gone";
    return std::nullopt;
  });
  const WriteResult result = ReleaseFromPlayerPromotion(loaded.store, folder, kAce);
  ASSERT_FALSE(result.ok());
  EXPECT_FALSE(result.leftAsItWas());
  ASSERT_EQ(result.errors().size(), 2u);
  EXPECT_EQ(result.errors()[0].fileName, "championships.bv1");
  EXPECT_EQ(result.errors()[1].fileName, "maindata.bv1");
  EXPECT_EQ(result.errors()[1].kind, FileError::Kind::NotPutBack);
  // The promotions file was put back; the main data file holds the change.
  EXPECT_EQ(vmtest::ReadBytes(path / "promotions.bv1"), save.fileBytes("promotions.bv1"));
  EXPECT_NE(vmtest::ReadBytes(path / "maindata.bv1"), save.fileBytes("maindata.bv1"));
}

// Two wrestlers share Ace's name; the window acts on the first, who is the
// player's, and the other is the player's too or not. A release takes his
// first win/loss entry once, whether the CONFIRM or DELETE that makes it runs
// clean or is tried again after a failed write; the other keeps his entry.
TEST(WholeOrNothing, AReleaseOfOneOfTwoWrestlersOfANameTakesHisEntryOnceWhenTriedAgain) {
  const std::string kRival = "Rival Pro";
  for (const std::string& other : {kPlayer, kRival}) {
    SaveBuilder save;
    save.wrestler(kAce).set(L::ShortName, "First");
    save.wrestler(kAce, other).set(L::ShortName, "Other");
    save.winLoss(kAce, "Male", "1", "2", "50").winLoss("Bea Stone", "Female", "3", "4", "40");
    save.winLoss(kAce, "Male", "5", "6", "60");
    save.title(kPlayer, "SCW World", "<TYP=SING>", {kAce});
    const struct {
      const char* what;
      Operation run;
      std::vector<std::string> winLossNames;  // after it
    } cases[] = {
        {"CONFIRM", [](auto& s, auto& f) { return ConfirmRosterWrestler(s, f, kAce, AceMovesToTheRival()); },
         {"Bea Stone", kAce}},
        {"DELETE", [](auto& s, auto& f) { return DeleteRosterWrestler(s, f, kAce); }, {"Bea Stone"}},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", the other one in " + other);
      const Outcome clean = RunOnFreshSave(save, c.run).first;
      ASSERT_TRUE(clean.result.ok());
      EXPECT_EQ(clean.store[L::WLNames].items(), c.winLossNames);
      EXPECT_EQ(clean.store[L::ShortName].items().back(), "Other");
      for (Step step : {Step::Write, Step::PutInPlace}) {
        const auto [run, retry] = RunOnFreshSave(save, c.run, Fault{step, "championships.bv1"});
        ASSERT_FALSE(run.result.ok());
        ASSERT_TRUE(retry.result.ok());
        EXPECT_EQ(retry.files, clean.files);
        EXPECT_EQ(retry.store, clean.store);
      }
    }
  }
}

// The first wrestler of the name, whom the window acts on, is not the
// player's: moving him to another promotion releases nobody, though a
// wrestler of his name is the player's.
TEST(WholeOrNothing, AWrestlerOutsideThePlayersPromotionIsNotReleasedForAnotherOfHisName) {
  SaveBuilder save;
  save.wrestler(kAce, "Rival Pro").set(L::ShortName, "First");
  save.wrestler(kAce).set(L::ShortName, "Other");
  save.wrestler("Bea Stone").set(L::Valet, kAce);
  save.winLoss(kAce, "Male", "1", "2", "50");
  const Outcome run =
      RunOnFreshSave(save, [](auto& s, auto& f) {
        return ConfirmRosterWrestler(s, f, kAce, AceMovesToTheRival());
      }).first;
  ASSERT_TRUE(run.result.ok());
  EXPECT_EQ(run.store[L::WLNames].items(), std::vector<std::string>{kAce});
  EXPECT_EQ(run.store[L::Valet].read(2), kAce);
  for (const std::string& file : kReleaseFiles) EXPECT_EQ(run.files.at(file), save.fileBytes(file)) << file;
}

}  // namespace
}  // namespace vm
