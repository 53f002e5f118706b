// The demo game folder generator: its saves load, hold what a career save
// holds, come out the same on every run and grow to the sizes asked for.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "demo_save/demo_save.h"
#include "model/shows/feud_rules.h"
#include "model/store/loader.h"
#include "model/store/save_layout.h"
#include "support/save_builder.h"

namespace {

namespace fs = std::filesystem;
using vm::L;
using vmtest::TempDir;

struct Outcome {
  int status;
  std::string out, err;
};

// Runs the generator in-process with string streams, so tests read its exit status and messages
// without starting a process.
Outcome Generate(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int status = vmdemo::RunDemoSave(args, out, err);
  return {status, out.str(), err.str()};
}

vm::SavedGameStore Load(const fs::path& game, const std::string& save) {
  vm::LoadOutcome loaded = vm::LoadSavedGame(vm::SaveFolder(game / "Saved Games" / save));
  // EXPECT rather than ASSERT lets a failed load report its error and still return the store the
  // outcome holds. error is dereferenced only in the failure message.
  EXPECT_FALSE(loaded.error.has_value()) << save << ": " << loaded.error->describe("load");
  return std::move(loaded.store);
}

// Every file below the folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  // Keys are paths relative to the folder, so snapshots of one folder compare by name. std::map
  // keeps them sorted, and the name lists built later rely on that order.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files[fs::relative(entry.path(), folder).string()] = vmtest::ReadBytes(entry.path());
    }
  }
  return files;
}

bool Any(const vm::StoreList& list, const std::string& value) {
  // A plain linear search. It returns false for an empty list.
  for (const std::string& item : list.items()) {
    if (item == value) return true;
  }
  return false;
}

// The lines that name wrestlers must name wrestlers of the save.
void ExpectNamesExist(const vm::SavedGameStore& store) {
  // A set of the normal names. If its size differs from the wrestler count, two wrestlers share a
  // name.
  const std::set<std::string> names(store[L::NormalName].items().begin(), store[L::NormalName].items().end());
  EXPECT_EQ(names.size(), store.wrestlerCount()) << "names are not unique";
  for (const std::string& name : store[L::WLNames].items()) {
    EXPECT_TRUE(names.count(name)) << name;
  }
  for (std::size_t w = 0; w < store.wrestlerCount(); ++w) {
    const std::string& valet = store[L::Valet].read(w);
    // "no" marks a wrestler without a valet and is skipped.
    if (valet != "no") {
      EXPECT_TRUE(names.count(valet)) << valet;
    }
  }
  const vm::StoreList& titles = store[L::Championships];
  // Championships are stored as records of RecordLines lines each, so c steps from the first line
  // of one title to the first line of the next.
  for (std::size_t c = 0; c < titles.length(); c += vm::ChampionshipLine::RecordLines) {
    const bool singles =
        titles.read(c + vm::ChampionshipLine::TitleTags).find("<TYP=SING>") != std::string::npos;
    const std::string& holder = titles.read(c + vm::ChampionshipLine::TitleHolder);
    if (singles && holder != "Vacant") {
      EXPECT_TRUE(names.count(holder)) << holder;
    }
    for (std::size_t m = 0; m < 3; ++m) {
      const std::string& member = titles.read(c + vm::ChampionshipLine::TitleHolderMember1 + m);
      // An empty member line is an unused slot and is skipped.
      if (!member.empty()) {
        EXPECT_TRUE(names.count(member)) << member;
      }
    }
  }
}

TEST(DemoSave, DefaultFolderHoldsTwoCareerSavesAndOneWithoutHeader) {
  TempDir game;
  const Outcome run = Generate({game.path().string()});
  ASSERT_EQ(run.status, 0) << run.err;

  // These flags are ORed over all saves, so each case must appear in at least one save, not in
  // every one.
  bool unsetPercent = false;
  bool accentedName = false;
  std::set<std::string> players;
  for (const char* save : vmdemo::kDemoSaves) {
    SCOPED_TRACE(save);
    const vm::SavedGameStore store = Load(game.path(), save);
    // Each default save must also have a readable header file. The headerless save is checked
    // separately at the end.
    ASSERT_TRUE(vm::ReadSaveHeader(game.path() / "Saved Games" / save, save).has_value());

    EXPECT_EQ(store.wrestlerCount(), 150u);
    EXPECT_EQ(store.winLossCount(), 150u);
    EXPECT_EQ(store[L::Momentum].length(), 150u);
    // Promotions and championships are fixed-size records, so a length is the count times
    // RecordLines. For example, 8 promotions give 8 × RecordLines lines.
    EXPECT_EQ(store[L::Promotions].length(), 8u * vm::PromotionLine::RecordLines);
    EXPECT_EQ(store[L::Championships].length(), 20u * vm::ChampionshipLine::RecordLines);
    EXPECT_GE(store[L::MainData].length(), vm::MainDataLine::UsedLines);
    EXPECT_GT(store[L::TitleHistory].length(), 0u);
    // Title history entries take three lines each, so the length must be a non-zero multiple of 3.
    EXPECT_EQ(store[L::TitleHistory].length() % 3, 0u);
    ExpectNamesExist(store);

    // The player's promotion, once, with national TV: a weekly PPV show and TV shows.
    const std::string& player = store[L::MainData].read(vm::MainDataLine::PlayerPromotionName);
    players.insert(player);
    const std::vector<std::size_t> records = vm::FindPlayerPromotionRecord(store);
    // Exactly one record of the player's promotion must exist in each save.
    ASSERT_EQ(records.size(), 1u);
    const vm::StoreList& promotions = store[L::Promotions];
    const std::size_t r = records[0];
    EXPECT_EQ(promotions.read(r + vm::PromotionLine::TvReach), "National");
    std::multiset<std::string> kinds;
    for (std::size_t start : vm::ShowBlock::Starts) {
      // Each show slot starts at one of ShowBlock::Starts within the record. A slot whose first
      // line is empty is unused and adds no kind.
      if (!promotions.read(r + start).empty()) kinds.insert(promotions.read(r + start + vm::ShowBlock::ShowKind));
    }
    EXPECT_EQ(kinds.count("PPV"), 1u);
    EXPECT_GE(kinds.count("TV"), 1u);
    // "-" is the unset attendance percentage. It must appear in at least one save.
    unsetPercent |= promotions.read(r + vm::PromotionLine::BShowAttendancePercent) == "-";

    // Contracted wrestlers, free agents, and the values an editor must put right.
    std::size_t contracted = 0, freeAgents = 0;
    for (std::size_t w = 0; w < store.wrestlerCount(); ++w) {
      // The comparisons add as 0 or 1, counting the player's wrestlers and the free agents.
      contracted += store[L::Promotion].read(w) == player;
      freeAgents += store[L::Promotion].read(w) == "Free Agent";
      // Every wrestler's codeline must yield a based-in value. The wrestler's name is printed on
      // failure.
      EXPECT_TRUE(vm::ReadBasedIn(store[L::Codeline].read(w)).has_value()) << store[L::NormalName].read(w);
      // The byte 0xE9 in any name of any save sets accentedName.
      accentedName |= store[L::NormalName].read(w).find('\xE9') != std::string::npos;
    }
    EXPECT_GE(contracted, 20u);
    EXPECT_GT(freeAgents, 0u);
    // Each of these values must occur on at least one wrestler in every save.
    EXPECT_TRUE(Any(store[L::Morale], "150"));
    EXPECT_TRUE(Any(store[L::Charisma], "0"));
    EXPECT_TRUE(Any(store[L::Cond], "Inj"));
    EXPECT_TRUE(Any(store[L::Retire], "R"));
    EXPECT_TRUE(Any(store[L::Retire], "D"));

    // Four current feuds of the player's wrestlers: singles and tag team,
    // hot, warm and cold, one about to cool off.
    const vm::StoreList& main = store[L::MainData];
    std::set<std::string> types, states;
    std::size_t current = 0, shortLived = 0;
    for (std::size_t k = 0; k < vm::FeudSlot::Count; ++k) {
      // Slots that IsCurrentFeud rejects are skipped. Exactly four current slots are expected.
      if (!vm::IsCurrentFeud(store, k)) continue;
      ++current;
      const std::size_t s = vm::FeudSlot::Start(k);
      types.insert(main.read(s));
      const bool cold = main.read(s + vm::FeudSlot::FeudState) == "Cold";
      // Cold takes precedence. Otherwise a heat of exactly "100" is hot, and any other heat is
      // warm.
      states.insert(cold ? "cold" : main.read(s + vm::FeudSlot::FeudHeat) == "100" ? "hot" : "warm");
      // A feud is short-lived when it is not cold and its longevity is below 8. stoi throws on a
      // non-numeric line, which fails the test.
      shortLived += !cold && std::stoi(main.read(s + vm::FeudSlot::FeudLongevity)) < 8;
      // Singles feuds have two participants and other feuds four, read from consecutive lines
      // starting at FeudParticipant1. Each must be under contract to the player's promotion.
      const std::size_t people = main.read(s) == "Singles" ? 2 : 4;
      for (std::size_t p = 0; p < people; ++p) {
        const auto w = vm::FindWrestlerIndex(store, main.read(s + vm::FeudSlot::FeudParticipant1 + p));
        ASSERT_TRUE(w.has_value());
        EXPECT_EQ(store[L::Promotion].read(*w), player);
      }
    }
    EXPECT_EQ(current, 4u);
    EXPECT_EQ(types, (std::set<std::string>{"Singles", "Tag Team"}));
    EXPECT_EQ(states, (std::set<std::string>{"hot", "warm", "cold"}));
    EXPECT_EQ(shortLived, 1u);
  }
  // The player promotion names, gathered over all saves, must differ between saves.
  EXPECT_EQ(players.size(), 2u) << "each save is a different promotion's career";
  EXPECT_TRUE(unsetPercent);
  EXPECT_TRUE(accentedName);

  // One header carries blanks around its date and time.
  const std::string header =
      vmtest::ReadBytes(game.path() / "Saved Games" / vmdemo::kDemoSaves[1] / (std::string(vmdemo::kDemoSaves[1]) + ".sav"));
  EXPECT_NE(header.find("\r\n  02/12/2025  \r\n"), std::string::npos);

  // The third folder holds a save but no header file.
  const fs::path headerless = game.path() / "Saved Games" / vmdemo::kHeaderlessSave;
  // Without its header file, the save still loads in full, with 150 wrestlers.
  EXPECT_FALSE(vm::ReadSaveHeader(headerless, vmdemo::kHeaderlessSave).has_value());
  EXPECT_EQ(Load(game.path(), vmdemo::kHeaderlessSave).wrestlerCount(), 150u);
}

TEST(DemoSave, SecondRunWritesTheSameBytesAndClearsWhatWasThere) {
  TempDir game;
  ASSERT_EQ(Generate({game.path().string()}).status, 0);
  const auto first = Snapshot(game.path());

  const fs::path save = game.path() / "Saved Games" / vmdemo::kDemoSaves[0];
  // A generated file is edited, a stray .tmp file is added and a folder the generator never writes
  // is created. This sets up three outcomes for the second run: overwrite, remove and keep.
  vmtest::WriteBytes(save / "wrestlers.bv1", "edited\r\n");
  vmtest::WriteBytes(save / "promotions.bv1.tmp", "left over\r\n");
  fs::create_directories(game.path() / "Saved Games" / "Player's Own");
  vmtest::WriteBytes(game.path() / "Saved Games" / "Player's Own" / "note.txt", "keep");

  ASSERT_EQ(Generate({game.path().string()}).status, 0);
  auto second = Snapshot(game.path());
  // erase returns 1 only if the note survived the run. Removing it leaves only generated files to
  // compare.
  EXPECT_EQ(second.erase((fs::path("Saved Games") / "Player's Own" / "note.txt").string()), 1u)
      << "a folder the generator did not write is left alone";
  std::vector<std::string> firstNames, secondNames;
  for (const auto& [name, bytes] : first) firstNames.push_back(name);
  for (const auto& [name, bytes] : second) secondNames.push_back(name);
  // Names are compared first, so a missing or extra file shows up as a whole list. The map order
  // makes both lists sorted.
  ASSERT_EQ(secondNames, firstNames);
  // Compared with == so that a mismatch prints only the file name, not the bytes.
  for (const auto& [name, bytes] : first) EXPECT_TRUE(second[name] == bytes) << name << " differs";
}

TEST(DemoSave, SizeOptionsGiveConsistentSavesOfThatSize) {
  TempDir game;
  const Outcome run = Generate({game.path().string(), "--wrestlers", "1000", "--saves", "Big", "Bigger"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Naming saves with --saves replaces the default set, so the first default save's folder is not
  // written.
  EXPECT_FALSE(fs::exists(game.path() / "Saved Games" / vmdemo::kDemoSaves[0]));
  for (const char* save : {"Big", "Bigger"}) {
    SCOPED_TRACE(save);
    const vm::SavedGameStore store = Load(game.path(), save);
    EXPECT_EQ(store.wrestlerCount(), 1000u);
    EXPECT_EQ(store.winLossCount(), 1000u);
    EXPECT_EQ(store[L::Momentum].length(), 1000u);
    // With 1000 wrestlers the promotion count is not given, so it is derived from the length,
    // which must divide evenly.
    const std::size_t promotions = store[L::Promotions].length() / vm::PromotionLine::RecordLines;
    EXPECT_EQ(store[L::Promotions].length() % vm::PromotionLine::RecordLines, 0u);
    EXPECT_GT(promotions, 8u) << "promotions grow with the wrestlers";
    EXPECT_EQ(store[L::Championships].length() % vm::ChampionshipLine::RecordLines, 0u);
    EXPECT_EQ(vm::FindPlayerPromotionRecord(store).size(), 1u);
    ExpectNamesExist(store);
  }

  // Every size is given exactly: 40 wrestlers, 3 promotions, 7 titles and 5 history entries. At
  // three lines each, the history entries give the 15 lines checked below.
  const Outcome exact = Generate({game.path().string(), "--wrestlers", "40", "--promotions", "3", "--titles",
                              "7", "--history", "5", "--saves", "Small"});
  ASSERT_EQ(exact.status, 0) << exact.err;
  const vm::SavedGameStore small = Load(game.path(), "Small");
  EXPECT_EQ(small.wrestlerCount(), 40u);
  EXPECT_EQ(small[L::Promotions].length(), 3u * vm::PromotionLine::RecordLines);
  EXPECT_EQ(small[L::Championships].length(), 7u * vm::ChampionshipLine::RecordLines);
  EXPECT_EQ(small[L::TitleHistory].length(), 15u);
  ExpectNamesExist(small);
}

TEST(DemoSave, WrongArgumentsAreRefusedAndWriteNothing) {
  TempDir game;
  const std::string folder = game.path().string();
  // Each case must be refused. They cover missing values, non-numbers, counts the generator
  // rejects (29 wrestlers, 1 promotion), trailing characters, a repeated save name, a name that
  // leaves the folder, an unknown option and a second folder.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {folder, "--wrestlers"},
      {folder, "--wrestlers", "many"},
      {folder, "--wrestlers", "29"},
      {folder, "--wrestlers", "-5"},
      {folder, "--promotions", "1"},
      {folder, "--titles", "12x"},
      {folder, "--saves"},
      {folder, "--saves", "A", "A"},
      {folder, "--saves", "../Elsewhere"},
      {folder, "--colour"},
      {folder, "second folder"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const Outcome run = Generate(args);
    // Status 2 with a usage message marks an argument error, distinct from the status 1 of a
    // failed write below.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("usage:"), std::string::npos);
  }
  // No case creates even the Saved Games folder, so arguments are checked before anything is
  // written.
  EXPECT_FALSE(fs::exists(game.path() / "Saved Games"));
}

TEST(DemoSave, FolderThatCannotBeWrittenIsReported) {
  TempDir game;
  // A plain file where the Saved Games folder belongs makes creating the save folder fail.
  vmtest::WriteBytes(game.path() / "Saved Games", "a file, not a folder");
  const Outcome run = Generate({game.path().string(), "--saves", "Career"});
  // A write failure gives status 1, and the message names the save it could not write.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Career"), std::string::npos) << run.err;
}

}  // namespace
