// A large save: every wrestler operation on ten thousand wrestlers, whose
// files are written in many pieces and one of whose lines is longer than a
// piece, leaves each file it writes holding exactly the changed store's lines,
// and a save that loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/store/line_writer.h"
#include "model/store/loader.h"
#include "model/store/save_layout.h"
#include "model/wrestlers/bulk_changes.h"
#include "model/wrestlers/deletion.h"
#include "model/wrestlers/release.h"
#include "model/wrestlers/removal.h"
#include "model/wrestlers/rename.h"
#include "model/wrestlers/wrestler_edit.h"

namespace vm {
namespace {

constexpr std::size_t kWrestlers = 10000;
constexpr std::size_t kTitles = 500;
constexpr std::size_t kPromotions = 40;
const std::string kPlayer = "Steel City Wrestling";

// Adding 100000 gives every name six digits and the same length, from Wrestler number 100000 for
// wrestler 0 to Wrestler number 109999 for wrestler 9999, so no name is a prefix of another.
std::string Name(std::size_t i) { return "Wrestler number " + std::to_string(100000 + i); }

// Half the wrestlers are the player's; each has a win/loss entry with its
// momentum line and is some other wrestler's valet; the promotions' name slots
// and the titles name them throughout.
SavedGameStore LargeSave() {
  SavedGameStore store;
  for (std::size_t i = 0; i < kWrestlers; ++i) {
    for (std::size_t n = 0; n < kWrestlerRecordLines; ++n)
      store[WrestlerLine(n)].append("line " + std::to_string(n));
    store[L::NormalName].set(i, Name(i));
    // Even indices are the player's, 5000 in all; the rest go to Rival 0 to Rival 6 by i % 7, so
    // wrestler 5001 joins Rival 3.
    store[L::Promotion].set(i, i % 2 == 0 ? kPlayer : "Rival " + std::to_string(i % 7));
    // Each wrestler's valet is the next one, wrapping so that wrestler 9999's valet is wrestler 0.
    store[L::Valet].set(i, Name((i + 1) % kWrestlers));
    store[L::Injury].set(i, i % 3 == 0 ? "2" : "0");
    // Only wrestler 3333 gets a description 100 characters longer than one LineWriter piece.
    if (i == kWrestlers / 3) store[L::Desc].set(i, std::string(LineWriter::kPiece + 100, 'd'));
    store[L::WLNames].append(Name(i));
    store[L::WLGenders].append("Male");
    store[L::WLWins].append("10");
    store[L::WLLosses].append("5");
    store[L::Momentum].append("50");
  }
  std::vector<std::string> main(340, "md");
  main[MainDataLine::PlayerPromotionName] = kPlayer;
  store[L::MainData] = StoreList(main);
  for (std::size_t p = 0; p < kPromotions; ++p) {
    // Each promotion record's lines name consecutive wrestlers, and its first line is then
    // overwritten with the owner: the player for promotion 0, Rival for the rest.
    for (std::size_t n = 0; n < PromotionLine::RecordLines; ++n)
      store[L::Promotions].append(Name((p * PromotionLine::RecordLines + n) % kWrestlers));
    store[L::Promotions].set(p * PromotionLine::RecordLines, p == 0 ? kPlayer : "Rival");
  }
  for (std::size_t c = 0; c < kTitles; ++c) {
    // Title records start three wrestlers apart, so their name windows overlap; odd titles are the
    // player's and titles 0, 3, 6 and so on are trios.
    for (std::size_t n = 0; n < ChampionshipLine::RecordLines; ++n)
      store[L::Championships].append(Name((c * 3 + n) % kWrestlers));
    store[L::Championships].set(c * ChampionshipLine::RecordLines, c % 2 ? kPlayer : "Rival");
    store[L::Championships].set(c * ChampionshipLine::RecordLines + ChampionshipLine::TitleTags,
                                c % 3 ? "<TYP=SING>" : "<TYP=TRIO>");
  }
  return store;
}

// The store's seven files in an in-memory folder.
SaveFolder::MemoryFiles FilesOf(const SavedGameStore& store) {
  // Uses the same writers as the operations, so the result serves both as the starting files and
  // as what a written file must hold afterwards.
  const SaveFolder folder = SaveFolder::InMemory("large");
  EXPECT_TRUE(RewriteWrestlersFile(folder, store).ok());
  EXPECT_TRUE(RewriteWinLossFile(folder, store).ok());
  const std::pair<std::string_view, L> lists[] = {
      {SaveFile::MainData, L::MainData},           {SaveFile::Promotions, L::Promotions},
      {SaveFile::Championships, L::Championships}, {SaveFile::TitleHistory, L::TitleHistory},
      {SaveFile::Momentum, L::Momentum}};
  for (const auto& [file, list] : lists) EXPECT_TRUE(RewriteListFile(folder, file, store[list]).ok());
  return *folder.memoryFiles();
}

EditedWrestler Values(std::string promotion) {
  return {"50", "60", "30", "40", "55", Retirement::Years, "10", std::move(promotion), "Female", "Face", "Heavy",
          "March", "2030", "1500", true};
}

TEST(LargeSave, EveryOperationWritesExactlyTheChangedLines) {
  const SavedGameStore large = LargeSave();
  const SaveFolder::MemoryFiles files = FilesOf(large);
  SaveFolder folder = SaveFolder::InMemory("large");
  // Wrestler 5000 is even, so the player's; 5001 % 7 is 3, so other is in Rival 3, the promotion
  // the rename edit keeps.
  const std::string middle = Name(kWrestlers / 2);       // one of the player's
  const std::string other = Name(kWrestlers / 2 + 1);    // of another promotion

  RosterWrestlerEdit roster{Values("Free Agent"), false, "100", "70", "Mid Carder", "1", "2", "50"};
  OtherWrestlerEdit renamed{Values("Rival 3"), "Renamed Wrestler", "Ren", "Renamed Long", "No", "UK"};
  const struct {
    const char* name;
    std::function<WriteResult(SavedGameStore&)> run;
  } operations[] = {
      {"release", [&](auto& s) { return ReleaseFromPlayerPromotion(s, folder, middle); }},
      {"removal", [&](auto& s) { return RemoveFromAllPromotions(s, folder, other); }},
      {"rename", [&](auto& s) { return RenameWrestlerReferences(s, folder, other, "New Name"); }},
      {"roster deletion", [&](auto& s) { return DeleteRosterWrestler(s, folder, middle); }},
      {"other deletion", [&](auto& s) { return DeleteOtherWrestler(s, folder, other); }},
      {"make all happy", [&](auto& s) { return MakeAllHappy(s, folder); }},
      {"make all available", [&](auto& s) { return MakeAllAvailable(s, folder); }},
      {"roster confirm", [&](auto& s) { return ConfirmRosterWrestler(s, folder, middle, roster); }},
      {"other confirm", [&](auto& s) { return ConfirmOtherWrestler(s, folder, other, renamed); }},
      {"list", [&](auto& s) {
         // Listing writes nothing; the roster holds the 5000 even-indexed wrestlers.
         EXPECT_EQ(ListedWrestlerNames(s, WrestlerWindow::Roster).size(), kWrestlers / 2);
         return WriteResult();
       }},
  };
  std::vector<std::string> written;
  // Records each written file name and returns no error, so no write fails.
  folder.setWriteHook([&](std::string_view file) -> std::optional<std::string> {
    written.emplace_back(file);
    return std::nullopt;
  });
  for (const auto& op : operations) {
    SCOPED_TRACE(op.name);
    *folder.memoryFiles() = files;
    written.clear();
    // Each operation starts from the unchanged files and a fresh copy of the store, so none sees
    // another's changes.
    SavedGameStore store = large;
    const WriteResult result = op.run(store);
    ASSERT_TRUE(result.ok()) << result.error().describe("write");
    // A written file holds the changed store's lines; the others are as they were.
    const SaveFolder::MemoryFiles expected = FilesOf(store);
    for (std::string_view file : SaveFile::All) {
      const bool wasWritten = std::find(written.begin(), written.end(), file) != written.end();
      const std::string& want = (wasWritten ? expected : files).at(std::string(file));
      // EXPECT_TRUE on == reports only the file name on failure, where EXPECT_EQ would print both
      // whole files.
      EXPECT_TRUE(folder.memoryFiles()->at(std::string(file)) == want) << file;
    }
    // The folder as the operation left it must also load without error.
    LoadOutcome loaded = LoadSavedGame(folder);
    ASSERT_FALSE(loaded.error) << loaded.error->describe("load");
  }
}

}  // namespace
}  // namespace vm
