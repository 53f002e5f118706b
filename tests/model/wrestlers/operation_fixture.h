// A save written to a temporary folder and loaded into a store, with a save
// folder that records which files are written, in order, and can be told to
// make one of them fail.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/store/loader.h"
#include "model/store/save_folder.h"
#include "model/store/saved_game_store.h"
#include "support/save_builder.h"

namespace vmtest {

inline constexpr const char* kDiskFull = "no space left on the disk";
inline const std::string kPlayer(SaveBuilder::kPlayer);
inline const std::string kAce = "Ace Carver";  // one of the player's wrestlers
inline const std::string kCal = "Cal Rook";    // a wrestler of another promotion

// What vacating title c leaves in its record, and the entry it appends to the
// title history.
inline void ExpectVacated(SaveBuilder& expected, std::size_t c, const std::string& date) {
  TitleRecord& title = expected.titles().at(c);
  title.set(6, "Vacant").set(7, "").set(8, "").set(9, "").set(10, "0").set(13, "0");
  expected.history(title.lines[1]).history(date).history("Vacated");
}

// A save in which every line that can name a wrestler holds the text: valets
// of the player's wrestler and of a free agent, the name slots of the player's
// promotion and of another, holder lines of titles of both, and a feud. The
// companion lines hold something else, and one win/loss entry has no name.
inline SaveBuilder EveryNameLineHolds(const std::string& text) {
  SaveBuilder save;
  save.wrestler("Bea Stone").set(L::Valet, text);
  save.wrestler("Dee Free", "Free Agent").set(L::Valet, text);
  for (const std::string& owner : {kPlayer, std::string("Rival Pro")}) {
    PromotionRecord& promotion = save.promotion(owner);
    for (std::size_t line : {7, 93, 95, 97, 99, 101, 102}) promotion.set(line, text);
    for (std::size_t line = 108; line <= 123; ++line) promotion.set(line, text);
    for (std::size_t line : {94, 96, 98, 100, 124}) promotion.set(line, "kept");
    save.title(owner, owner + " Title", "<TYP=SING>", {text});
    save.title(owner, owner + " Trios", "<TYP=TRIO>", {text, text, text});
  }
  save.feud(0, "Singles", {text, text});
  save.winLoss("", "Male", "1", "1", "10");
  return save;
}

class OperationTest : public ::testing::Test {
 protected:
  void use(const SaveBuilder& save) {
    original = save;
    folderPath = save.writeTo(game.path(), "Career");
    vm::LoadOutcome outcome = vm::LoadSavedGame(vm::SaveFolder(folderPath));
    ASSERT_FALSE(outcome.error) << outcome.error->describe("load");
    store = std::move(outcome.store);
    folder = std::make_unique<vm::SaveFolder>(folderPath);
    restart();
    folder->setWriteHook([this](std::string_view file) -> std::optional<std::string> {
      written.emplace_back(file);
      if (failAt && file == *failAt) return kDiskFull;
      return std::nullopt;
    });
  }

  std::string onDisk(std::string_view file) const { return ReadBytes(folderPath / file); }

  // What comes next is checked against the save as it is now on disk.
  void restart() {
    written.clear();
    for (std::string_view file : vm::SaveFile::All) baseline[std::string(file)] = onDisk(file);
  }

  // Of the files the operation saves (in this order), those whose bytes
  // change were written, in that order, and no others; each holds what the
  // expected save gives, every other file is as it was; and the store is what
  // loading the expected save gives, also for lists whose file was not written.
  void expectSave(const SaveBuilder& expected, const std::vector<std::string>& files) {
    std::vector<std::string> changed;
    for (const std::string& file : files) {
      if (expected.fileBytes(file) != baseline.at(file)) changed.push_back(file);
    }
    EXPECT_EQ(written, changed);
    for (std::string_view file : vm::SaveFile::All) {
      const bool rewritten = std::find(files.begin(), files.end(), file) != files.end();
      EXPECT_EQ(SplitForDiff(onDisk(file)),
                SplitForDiff(rewritten ? expected.fileBytes(file) : baseline.at(std::string(file))))
          << file;
    }
    expectStore(expected);
  }

  void expectStore(const SaveBuilder& expected) {
    TempDir other;
    vm::LoadOutcome outcome = vm::LoadSavedGame(vm::SaveFolder(expected.writeTo(other.path(), "E")));
    ASSERT_FALSE(outcome.error);
    for (std::size_t n = 0; n < vm::kStoreListCount; ++n) {
      const vm::L list = static_cast<vm::L>(n);
      EXPECT_EQ(store[list].items(), outcome.store[list].items()) << "store list " << n;
    }
  }

  TempDir game;
  SaveBuilder original;
  std::filesystem::path folderPath;
  vm::SavedGameStore store;
  std::unique_ptr<vm::SaveFolder> folder;
  std::vector<std::string> written;
  std::optional<std::string> failAt;
  // The save's files as they were before the operation checked.
  std::map<std::string, std::string, std::less<>> baseline;

 private:
  // Lines, so that a failure shows which line differs; a missing final CR LF
  // shows as a last line with no "\r".
  static std::vector<std::string> SplitForDiff(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', start)) {
      lines.push_back(bytes.substr(start, at - start));
      start = at + 1;
    }
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
  }
};

// The groups of files the operations rewrite, each in the order written.
inline const std::vector<std::string> kReleaseFiles = {"maindata.bv1", "promotions.bv1",
                                                       "championships.bv1", "titlehistory.bv1"};
inline const std::vector<std::string> kReferenceFiles = {"promotions.bv1", "championships.bv1",
                                                         "titlehistory.bv1"};
inline const std::vector<std::string> kRosterFiles = {"wrestlers.bv1", "winloss.bv1",
                                                      "momentum.bv1"};

inline std::vector<std::string> Then(std::vector<std::string> first,
                                     const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace vmtest
