// A change to the loaded save: the store can take it back, and its files
// reach the disk whole or not at all, never over another program's change,
// and not at all where they would not change.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/store/loader.h"
#include "model/store/save_change.h"
#include "model/store/save_layout.h"
#include "support/save_builder.h"

namespace vm {
namespace {

using vmtest::SaveBuilder;

// Every kind of change a list takes, each inside or past its end, nested
// inside one another: undone, the store is as it was; kept, it stays.
TEST(StoreChangeTest, UndoPutsBackEveryKindOfChangeAndKeepKeepsThem) {
  SavedGameStore store;
  for (const char* item : {"a", "b", "c"}) store[L::MainData].append(item);
  store[L::Momentum].append("50");
  const SavedGameStore before = store;

  const auto changeEverything = [&] {
    store[L::MainData].set(1, "B");
    store[L::MainData].set(5, "past the end");
    store[L::MainData].removeAt(0);
    store[L::MainData].append("d");
    store[L::TitleHistory].appendText("new");
    store[L::Momentum].clear();
    store[L::Promotions] = StoreList({"x", "y"});
  };
  {
    StoreChange outer(store);
    changeEverything();
    {
      StoreChange inner(store);
      store[L::MainData].set(0, "inner");
      inner.undo();
    }
    EXPECT_EQ(store[L::MainData].read(0), "B");
    StoreChange kept(store);
    store[L::Momentum].append("kept inside");
    kept.keep();
    outer.undo();
  }
  EXPECT_EQ(store, before);

  {
    StoreChange change(store);
    changeEverything();
    change.keep();
  }
  EXPECT_EQ(store[L::MainData].items(), (std::vector<std::string>{"B", "c", "", "", "past the end", "d"}));
  // Left open, a change is undone when it goes.
  const SavedGameStore changed = store;
  {
    StoreChange open(store);
    store[L::MainData].set(0, "dropped");
  }
  EXPECT_EQ(store, changed);
}

// A stamp is of the bytes, however they are handed over; a byte changed
// anywhere, or one more at the end, makes another; lines that end in LF
// alone have the fingerprint of the same lines ended by CR LF beside it.
TEST(FileStampTest, TheBytesDecideNotHowTheyAreCutIntoPieces) {
  std::string bytes(200'000, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + i * 7 % 26);
  const FileStamp whole = StampOf(bytes);
  for (std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{65'535}, std::size_t{65'536},
                            std::size_t{65'537}, bytes.size()}) {
    StampMaker maker;
    for (std::size_t at = 0; at < bytes.size(); at += piece) maker.add(std::string_view(bytes).substr(at, piece));
    EXPECT_TRUE(maker.finish().sameBytes(whole)) << piece;
  }
  for (std::size_t at : {std::size_t{0}, std::size_t{65'535}, std::size_t{65'536}, bytes.size() - 1}) {
    std::string changed = bytes;
    changed[at] = '#';
    EXPECT_FALSE(StampOf(changed).sameBytes(whole)) << at;
  }
  EXPECT_FALSE(StampOf(bytes + '\0').sameBytes(whole));
  EXPECT_FALSE(StampOf(bytes.substr(0, 65'536)).sameBytes(StampOf(bytes.substr(0, 65'536) + std::string(65'536, '\0'))));

  const FileStamp lf = StampOfRead("one\ntwo\n");
  EXPECT_TRUE(lf.sameLines(StampOf("one\r\ntwo\r\n")));
  EXPECT_FALSE(lf.sameBytes(StampOf("one\r\ntwo\r\n")));
  for (const char* read : {"one\r\ntwo", "one\r\ntwo\r\n", "one\r\ntwo\n", "one\rtwo\r\n", "one\ntwo\r"}) {
    EXPECT_TRUE(StampOfRead(read).sameLines(StampOf("one\r\ntwo\r\n"))) << testing::PrintToString(read);
  }
  EXPECT_FALSE(StampOfRead("one\r\ntwo\r\n").sameLines(StampOf("one\r\ntwo\r\n\r\n")));
}

class SaveChangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    save.promotion(std::string(SaveBuilder::kPlayer)).set(PromotionLine::BankBalance, "1000");
    save.wrestler("Ace Hart");
    folderPath = save.writeTo(game.path(), "Career");
    LoadOutcome loaded = LoadSavedGame(SaveFolder(folderPath));
    ASSERT_FALSE(loaded.error);
    store = std::move(loaded.store);
    folder = SaveFolder(folderPath);
    folder.setStepHook([this](SaveFolder::Step step, std::string_view file) -> std::optional<std::string> {
      if (step == SaveFolder::Step::Write) written.emplace_back(file);
      return std::nullopt;
    });
  }

  WriteResult setBankBalance(const std::string& figure) {
    return SaveChange(store, folder, {StoreFile::Promotions, StoreFile::MainData}, [&] {
      store[L::Promotions].set(PromotionLine::BankBalance, figure);
    });
  }
  std::filesystem::path file(std::string_view name) const { return folderPath / std::string(name); }

  vmtest::TempDir game;
  SaveBuilder save;
  std::filesystem::path folderPath;
  SavedGameStore store;
  SaveFolder folder{""};
  std::vector<std::string> written;
};

// Of a change's files, only those whose bytes change are written, so an
// unchanged file is never a failure: here the main data file cannot be
// written at all.
TEST_F(SaveChangeTest, OnlyTheFilesThatChangeAreWritten) {
  std::filesystem::permissions(file(SaveFile::MainData), std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  ASSERT_TRUE(setBankBalance("2000").ok());
  EXPECT_EQ(written, (std::vector<std::string>{"promotions.bv1"}));
  ASSERT_TRUE(setBankBalance("2000").ok());
  EXPECT_EQ(written, (std::vector<std::string>{"promotions.bv1"}));
}

// Lines that end in LF alone are the same lines: left as they are.
TEST_F(SaveChangeTest, AFileWhoseLinesEndOtherwiseIsLeftAloneWhenItsLinesStay) {
  std::string lf = save.fileBytes(SaveFile::Promotions);
  std::erase(lf, '\r');
  vmtest::WriteBytes(file(SaveFile::Promotions), lf);
  store = LoadSavedGame(folder).store;
  ASSERT_TRUE(setBankBalance("1000").ok());
  EXPECT_TRUE(written.empty());
  EXPECT_EQ(vmtest::ReadBytes(file(SaveFile::Promotions)), lf);
  ASSERT_TRUE(setBankBalance("3000").ok());
  EXPECT_EQ(written, (std::vector<std::string>{"promotions.bv1"}));
}

// Another program rewrote the file after the load, with the same size and
// the same modification time: the change is refused whole, the other
// program's bytes stay, and the store is as it was. A second try after the
// save is loaded again goes through.
TEST_F(SaveChangeTest, AFileAnotherProgramChangedIsNeverOverwritten) {
  const auto promotions = file(SaveFile::Promotions);
  const auto time = std::filesystem::last_write_time(promotions);
  std::string theirs = vmtest::ReadBytes(promotions);
  theirs.replace(theirs.find("\r\n1000\r\n"), 8, "\r\n7777\r\n");
  vmtest::WriteBytes(promotions, theirs);
  std::filesystem::last_write_time(promotions, time);
  const SavedGameStore before = store;

  const WriteResult result = setBankBalance("2000");
  ASSERT_FALSE(result.ok());
  ASSERT_EQ(result.errors().size(), 1u);
  EXPECT_EQ(result.error().fileName, "promotions.bv1");
  EXPECT_EQ(result.error().kind, FileError::Kind::ChangedElsewhere);
  EXPECT_EQ(result.error().reason, "changed by another program after Vaultmend loaded this save");
  EXPECT_TRUE(result.leftAsItWas());
  EXPECT_EQ(vmtest::ReadBytes(promotions), theirs);
  EXPECT_EQ(store, before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folderPath), {}),
            static_cast<std::ptrdiff_t>(SaveFile::All.size() + 1));  // no temporary left

  store = LoadSavedGame(folder).store;
  ASSERT_TRUE(setBankBalance("2000").ok());
  EXPECT_NE(vmtest::ReadBytes(promotions).find("\r\n2000\r\n"), std::string::npos);
}

TEST_F(SaveChangeTest, AFileAnotherProgramRemovedIsNotMadeAgain) {
  std::filesystem::remove(file(SaveFile::Promotions));
  const WriteResult result = setBankBalance("2000");
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().kind, FileError::Kind::ChangedElsewhere);
  EXPECT_EQ(result.error().reason, "removed by another program after Vaultmend loaded this save");
  EXPECT_FALSE(std::filesystem::exists(file(SaveFile::Promotions)));
}

// A save's folder, or "Saved Games" itself, gone: the reason names the
// folder that no longer exists.
TEST_F(SaveChangeTest, AFolderThatIsGoneIsNamed) {
  const struct {
    std::filesystem::path gone;
    const char* reason;
  } cases[] = {{folderPath, "the folder \"Career\" no longer exists"},
               {folderPath.parent_path(), "the folder \"Saved Games\" no longer exists"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    std::filesystem::rename(c.gone, game.path() / "away");
    const WriteResult result = setBankBalance("2000");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().reason, c.reason);
    EXPECT_EQ(result.error().kind, FileError::Kind::Failed);
    std::filesystem::rename(game.path() / "away", c.gone);
  }
}

}  // namespace
}  // namespace vm
