/*
 * Checks the saved-game store from a single list up to whole saves on disk: splitting bytes into
 * lines, loading every file into the store's lists, and rewriting list and record files with CR LF
 * ends. Loads that must fail are checked for the file they name, the reason and an empty store.
 * Rewrites that must fail must leave the old file and no extra file. It also covers the size
 * limits that keep a load from reading a huge or endless file, the save header the chooser reads,
 * an in-memory folder, and the home figures read from the player's records.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "model/home/home_figures.h"
#include "model/store/line_writer.h"
#include "model/store/loader.h"
#include "model/store/save_folder.h"
#include "model/store/save_layout.h"
#include "support/save_builder.h"

namespace vm {
namespace {

using vmtest::Crlf;
using vmtest::ReadBytes;
using vmtest::SaveBuilder;
using vmtest::TempDir;
using vmtest::WriteBytes;
namespace fs = std::filesystem;

class StoreTest : public ::testing::Test {
 protected:
  // Writes the built save under the temporary game folder as a save called name and returns its
  // folder.
  fs::path write(const SaveBuilder& save, const std::string& name = "Career") {
    return save.writeTo(game.path(), name);
  }
  SavedGameStore load(const fs::path& folder) {
    LoadOutcome outcome = LoadSavedGame(SaveFolder(folder));
    // The message after EXPECT_FALSE is built only when the check fails, so error is dereferenced
    // only when it is set.
    EXPECT_FALSE(outcome.error) << outcome.error->describe("load");
    return std::move(outcome.store);
  }
  TempDir game;
};

TEST(StoreList, PrimitivesAndReadsPastTheEnd) {
  StoreList list;
  list.append("a");
  list.append("b");
  list.append("c");
  // Removing an item shifts the later ones down, leaving a and c.
  list.removeAt(1);
  EXPECT_EQ(list.items(), (std::vector<std::string>{"a", "c"}));
  list.set(0, "x");
  EXPECT_EQ(list.read(0), "x");
  // A read past the end gives an empty item and does not grow the list.
  EXPECT_EQ(list.read(2), "");
  EXPECT_EQ(list.length(), 2u);
  // A write past the end keeps the value: the list grows with empty items.
  list.set(4, "y");
  EXPECT_EQ(list.items(), (std::vector<std::string>{"x", "c", "", "", "y"}));
  list.clear();
  EXPECT_EQ(list.length(), 0u);
}

TEST(SplitLines, AllThreeLineEndings) {
  const struct {
    const char* bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"\r\n", {""}},
      {"\n\n", {"", ""}},
      {" a \r\n\tb", {" a ", "\tb"}},
  };
  // A CR followed by CR LF makes an empty line between them, and a final line end adds no empty
  // line; spaces and tabs stay in the line.
  for (const auto& c : cases) EXPECT_EQ(SplitLines(c.bytes), c.lines) << c.bytes;
}

TEST_F(StoreTest, TwoWrestlersFromSixtyFourLines) {
  SaveBuilder save;
  // Each wrestler adds one item to every one of the kWrestlerRecordLines column lists.
  save.wrestler("Ace Carver").set(L::LongName, "Ace Carver Long");
  save.wrestler(" Big Rook ", "Free Agent");
  const SavedGameStore store = load(write(save));
  for (std::size_t n = 0; n < kWrestlerRecordLines; ++n)
    EXPECT_EQ(store[WrestlerLine(n)].length(), 2u) << n;
  EXPECT_EQ(store[L::NormalName].items(), (std::vector<std::string>{"Ace Carver", " Big Rook "}));
  EXPECT_EQ(store[L::LongName].read(0), "Ace Carver Long");
  EXPECT_EQ(store[L::Promotion].read(1), "Free Agent");
  EXPECT_EQ(FindWrestlerIndex(store, " Big Rook "), 1u);
  // Names are matched exactly, surrounding spaces included.
  EXPECT_EQ(FindWrestlerIndex(store, "Big Rook"), std::nullopt);
}

TEST_F(StoreTest, LoadsEveryListAndEmptyFiles) {
  SaveBuilder save;
  save.promotion(std::string(SaveBuilder::kPlayer));
  save.title("Steel City Wrestling", "World Title", "<TYP=SING>", {"Ace"});
  save.winLoss("Ace", "Male", "3", "1", "77");
  save.winLoss("Bo", "Female", "0", "2", "12");
  const SavedGameStore store = load(write(save));
  // One promotion record gives 164 lines and one title 20, and the history file is empty; the
  // win/loss columns hold one item per record, with momentum taken from the fifth field.
  EXPECT_EQ(store[L::MainData].length(), 340u);
  EXPECT_EQ(store[L::Promotions].length(), 164u);
  EXPECT_EQ(store[L::Championships].length(), 20u);
  EXPECT_EQ(store[L::TitleHistory].length(), 0u);
  EXPECT_EQ(store[L::WLNames].items(), (std::vector<std::string>{"Ace", "Bo"}));
  EXPECT_EQ(store[L::WLGenders].items(), (std::vector<std::string>{"Male", "Female"}));
  EXPECT_EQ(store[L::WLLosses].items(), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(store[L::Momentum].items(), (std::vector<std::string>{"77", "12"}));
  EXPECT_EQ(store[L::NormalName].length(), 0u);
  // Reading far past the end of a list gives an empty line.
  EXPECT_EQ(store[L::Promotions].read(200), "");
}

TEST_F(StoreTest, EveryByteValueSurvivesALoadAndARewrite) {
  std::string line;
  // Every byte value except CR and LF, which would end the line.
  for (int b = 0; b < 256; ++b) {
    if (b != '\r' && b != '\n') line.push_back(static_cast<char>(b));
  }
  SaveBuilder save;
  // Leading and trailing spaces and an empty line must survive too.
  save.history(line).history("  padded  ").history("");
  const fs::path folder = write(save);
  const std::string before = ReadBytes(folder / "titlehistory.bv1");
  const SavedGameStore store = load(folder);
  EXPECT_EQ(store[L::TitleHistory].read(0), line);
  ASSERT_TRUE(RewriteListFile(SaveFolder(folder), SaveFile::TitleHistory, store[L::TitleHistory]));
  // Rewriting the loaded list reproduces the original bytes exactly.
  EXPECT_EQ(ReadBytes(folder / "titlehistory.bv1"), before);
}

TEST_F(StoreTest, RewritesEndEveryLineWithCrLf) {
  SaveBuilder save;
  save.raw("titlehistory.bv1", "one\ntwo\rthree");
  const fs::path folder = write(save);
  const SavedGameStore store = load(folder);
  ASSERT_TRUE(RewriteListFile(SaveFolder(folder), SaveFile::TitleHistory, store[L::TitleHistory]));
  // Mixed line ends come back as CR LF, and the last line gains one.
  EXPECT_EQ(ReadBytes(folder / "titlehistory.bv1"), "one\r\ntwo\r\nthree\r\n");
  ASSERT_TRUE(RewriteListFile(SaveFolder(folder), SaveFile::TitleHistory, StoreList{}));
  // An empty list writes an empty file.
  EXPECT_EQ(ReadBytes(folder / "titlehistory.bv1"), "");
}

// Lines are gathered into pieces of LineWriter::kPiece bytes: a line that
// just fills a piece, one that just misses, and lines longer than a piece
// must all come out whole and in order, in plain and in record files.
TEST_F(StoreTest, RewritesAreWholeAcrossPieceEdgesAndOverlongLines) {
  constexpr std::size_t piece = LineWriter::kPiece;
  std::vector<std::string> lines;
  for (std::size_t n = 0; n < 200'000; ++n) lines.push_back(std::to_string(n % 1000));
  // Each size around a piece is followed by a short line, so the next line starts at or just past
  // a piece edge.
  for (std::size_t size : {piece - 2, piece - 1, piece, piece + 5, 3 * piece}) {
    lines.emplace_back(size, static_cast<char>('a' + size % 26));
    lines.emplace_back("x");
  }
  // With its CR LF this line takes piece - 2 + 2 = piece bytes.
  lines.emplace_back(piece - 2, 'z');  // fills a fresh piece exactly
  SaveBuilder save;
  save.wrestler("Ace");
  const fs::path folder = write(save);
  const SaveFolder sf(folder);
  SavedGameStore store = load(folder);
  for (const std::string& line : lines) store[L::TitleHistory].append(line);
  ASSERT_TRUE(RewriteListFile(sf, SaveFile::TitleHistory, store[L::TitleHistory]));
  // EXPECT_TRUE on == reports a mismatch without printing both multi-megabyte files, which
  // EXPECT_EQ would do.
  EXPECT_TRUE(ReadBytes(folder / "titlehistory.bv1") == JoinLines(lines));

  // Wrestler records, each with one of the last thousand lines, the long
  // ones among them, as its description.
  const std::vector<std::string> record = SplitLines(save.fileBytes(SaveFile::Wrestlers));
  std::vector<std::string> expected;
  for (std::size_t k = lines.size() - 1'000; k < lines.size(); ++k) {
    for (std::size_t n = 0; n < kWrestlerRecordLines; ++n) {
      const std::string& item = WrestlerLine(n) == L::Desc ? lines[k] : record[n];
      // expected.size() / kWrestlerRecordLines is the wrestler being built, so the k-th of the
      // last thousand lines becomes the description of wrestler k - (lines.size() - 1000). This
      // overwrites Ace at index 0.
      store[WrestlerLine(n)].set(expected.size() / kWrestlerRecordLines, item);
      expected.push_back(item);
    }
  }
  ASSERT_TRUE(RewriteWrestlersFile(sf, store));
  EXPECT_TRUE(ReadBytes(folder / "wrestlers.bv1") == JoinLines(expected));
}

TEST_F(StoreTest, RecordRewritesInterleaveTheColumns) {
  SaveBuilder save;
  // A non-ASCII byte and doubled and trailing spaces must come through the rewrite unchanged.
  save.wrestler("Ace").set(L::Desc, "keeps \xE9 and  blanks ");
  save.wrestler("Bo", "Rival Pro");
  save.winLoss("Ace", "Male", "3", "1").winLoss("Bo", "Male", "0", "0");
  const fs::path folder = write(save);
  SavedGameStore store = load(folder);
  const SaveFolder sf(folder);
  ASSERT_TRUE(RewriteWrestlersFile(sf, store));
  ASSERT_TRUE(RewriteWinLossFile(sf, store));
  // An unchanged store rewrites both record files byte for byte as the builder wrote them.
  EXPECT_EQ(ReadBytes(folder / "wrestlers.bv1"), save.fileBytes(SaveFile::Wrestlers));
  EXPECT_EQ(ReadBytes(folder / "winloss.bv1"), save.fileBytes(SaveFile::WinLoss));

  store[L::Morale].set(1, "99");
  // Removing win/loss record 0 drops Ace's four lines and leaves Bo's.
  store.removeWinLossAt(0);
  ASSERT_TRUE(RewriteWrestlersFile(sf, store));
  ASSERT_TRUE(RewriteWinLossFile(sf, store));
  // The builder gets the same edit, so its bytes are the expected file.
  save.wrestlers()[1].set(L::Morale, "99");
  EXPECT_EQ(ReadBytes(folder / "wrestlers.bv1"), save.fileBytes(SaveFile::Wrestlers));
  EXPECT_EQ(ReadBytes(folder / "winloss.bv1"), Crlf({"Bo", "Male", "0", "0"}));
}

TEST_F(StoreTest, FailedRewriteLeavesTheOldFileWhole) {
  SaveBuilder save;
  const fs::path folder = write(save);
  const std::string before = ReadBytes(folder / "maindata.bv1");
  SavedGameStore store = load(folder);
  store[L::MainData].set(6, "99");

  // The target is a folder.
  fs::create_directory(folder / "odd.bv1");
  // A folder in the target's place makes the rewrite fail, and the error names the file.
  WriteResult dirResult = RewriteListFile(SaveFolder(folder), "odd.bv1", store[L::MainData]);
  ASSERT_FALSE(dirResult);
  EXPECT_EQ(dirResult.error().fileName, "odd.bv1");
  EXPECT_FALSE(dirResult.error().reason.empty());

  // An injected fault.
  SaveFolder faulty(folder);
  // The write hook's text becomes the failure reason, and the main data file keeps its old bytes.
  faulty.setWriteHook([](std::string_view) { return std::optional<std::string>("disk full"); });
  WriteResult hookResult = RewriteListFile(faulty, SaveFile::MainData, store[L::MainData]);
  ASSERT_FALSE(hookResult);
  EXPECT_EQ(hookResult.error().reason, "disk full");
  EXPECT_NE(hookResult.error().describe("Could not write").find("maindata.bv1"), std::string::npos);
  EXPECT_EQ(ReadBytes(folder / "maindata.bv1"), before);

  // A read-only folder (meaningful only where permissions bind).
  if (geteuid() != 0) {
    // Skipped for root, for whom file permissions do not bind.
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
    WriteResult roResult = RewriteListFile(SaveFolder(folder), SaveFile::MainData, store[L::MainData]);
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_FALSE(roResult);
    EXPECT_EQ(ReadBytes(folder / "maindata.bv1"), before);
  }
  // No temporary file may be left: every entry must end in .bv1 or .sav, and the odd.bv1 folder
  // does too.
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name.ends_with(".bv1") || name.ends_with(".sav")) << "left behind: " << name;
  }
}

TEST_F(StoreTest, FailedLoadNamesTheFileAndBuildsNothing) {
  struct Case {
    const char* name;
    void (*arrange)(SaveBuilder&);
    const char* file;
  };
  // Each case either removes a file or leaves a partial record, a wrestler one with 33 lines or a
  // four-line win/loss one with 5.
  const Case cases[] = {
      {"missing momentum", [](SaveBuilder& s) { s.without("momentum.bv1"); }, "momentum.bv1"},
      {"missing wrestlers", [](SaveBuilder& s) { s.without("wrestlers.bv1"); }, "wrestlers.bv1"},
      {"33 wrestler lines", [](SaveBuilder& s) { s.raw("wrestlers.bv1", Crlf(std::vector<std::string>(33, "x"))); }, "wrestlers.bv1"},
      {"5 win/loss lines", [](SaveBuilder& s) { s.raw("winloss.bv1", Crlf(std::vector<std::string>(5, "x"))); }, "winloss.bv1"},
  };
  for (const Case& c : cases) {
    SaveBuilder save;
    save.wrestler("Ace");
    c.arrange(save);
    TempDir dir;
    const LoadOutcome outcome = LoadSavedGame(SaveFolder(save.writeTo(dir.path(), "S")));
    ASSERT_TRUE(outcome.error) << c.name;
    EXPECT_EQ(outcome.error->fileName, c.file) << c.name;
    // A failed load returns an empty store, not a partly filled one.
    EXPECT_EQ(outcome.store, SavedGameStore{}) << c.name;
  }
}

// A load that waited on a pipe would hang the editor; a folder cannot be read.
TEST_F(StoreTest, LoadRefusesWhatIsNotAnOrdinaryFileWithoutWaiting) {
  struct Case {
    const char* file;
    void (*replace)(const fs::path&);
    const char* reason;
  };
  // Opening a FIFO for reading waits for a writer, so the load must refuse it rather than block; a
  // folder is refused with a reason of its own.
  const Case cases[] = {
      {"maindata.bv1", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       "it is not an ordinary file"},
      {"promotions.bv1", [](const fs::path& p) { fs::create_directory(p); },
       "it is a folder, not a file"},
  };
  for (const Case& c : cases) {
    SaveBuilder save;
    save.wrestler("Ace");
    TempDir dir;
    const fs::path folder = save.writeTo(dir.path(), "S");
    // The file is removed first so the FIFO or folder can take its name.
    fs::remove(folder / c.file);
    c.replace(folder / c.file);
    const LoadOutcome outcome = LoadSavedGame(SaveFolder(folder));
    ASSERT_TRUE(outcome.error) << c.file;
    EXPECT_EQ(outcome.error->fileName, c.file);
    EXPECT_EQ(outcome.error->reason, c.reason);
  }
}

// Makes a file `size` bytes long without using the disk: what lies past its
// written bytes reads as zero bytes.
void MakeSparse(const fs::path& file, off_t size) {
  // truncate extends the file with a hole and writes no data.
  ASSERT_EQ(::truncate(file.c_str(), size), 0) << file;
}

// 64 GiB: 64 << 30 bytes.
constexpr off_t kHugeFile = off_t{64} << 30;

// A file larger than any save holds is refused by name, whatever its size;
// none is read whole first, and none ends the program for want of memory.
TEST_F(StoreTest, LoadRefusesAFileTooLargeToHold) {
  struct Case {
    const char* file;
    off_t size;     // made sparse; 0 keeps the lines below
    std::size_t lineFeeds;
    const char* reason;
  };
  // Both a far larger file and one a single byte past kLargestFileBytes are refused with the same
  // reason. kMostFileLines + 1 line feeds, each an empty line, is one line too many, and the
  // reason gives that count.
  const Case cases[] = {
      {"momentum.bv1", kHugeFile, 0, "it is larger than 128 MiB, more than any save holds"},
      {"wrestlers.bv1", static_cast<off_t>(kLargestFileBytes) + 1, 0,
       "it is larger than 128 MiB, more than any save holds"},
      {"maindata.bv1", 0, kMostFileLines + 1, "it has 4194305 lines, more than any save holds"},
  };
  for (const Case& c : cases) {
    SaveBuilder save;
    save.wrestler("Ace");
    if (c.lineFeeds) save.raw(c.file, std::string(c.lineFeeds, '\n'));
    TempDir dir;
    const fs::path folder = save.writeTo(dir.path(), "S");
    if (c.size) MakeSparse(folder / c.file, c.size);
    const LoadOutcome outcome = LoadSavedGame(SaveFolder(folder));
    ASSERT_TRUE(outcome.error) << c.file;
    EXPECT_EQ(outcome.error->fileName, c.file);
    EXPECT_EQ(outcome.error->reason, c.reason);
    EXPECT_EQ(outcome.store, SavedGameStore{});
  }
  // At the limit itself a file still loads.
  SaveBuilder save;
  // Exactly kMostFileLines line feeds load as that many empty lines, with no extra line after the
  // last.
  save.raw("maindata.bv1", std::string(kMostFileLines, '\n'));
  EXPECT_EQ(load(write(save))[L::MainData].length(), kMostFileLines);
}

// The chooser needs the header's first four lines: it reads no further, and
// keeps the first kHeaderLineBytes of a longer line.
TEST_F(StoreTest, HeaderIsReadOnlyUpToItsFourthLine) {
  struct Case {
    const char* what;
    std::string bytes;
    off_t sparseSize;  // the file made this long afterwards; 0 leaves it
    std::optional<std::string> details;  // none: the header cannot be chosen
    std::string time;
  };
  // 16 MiB, longer than kHeaderLineBytes.
  const std::string longLine(16 << 20, 'x');
  // Four lines followed by a 64 GiB hole must read only the four lines. 32 MiB of line feeds begin
  // with four empty lines, so a header exists with empty details and time. A 16 MiB details line
  // is cut to its first kHeaderLineBytes. A file of zero bytes has no line end, and no header is
  // chosen. With 65535 a's, the CR is byte 65536 and its LF follows it; counted as one line end,
  // the lines are a..., b, c and d, so details is "b" and time is "d".
  const Case cases[] = {
      {"four lines, then 64 GiB", "BV1\r\nWeek 3\r\n01/02/2026\r\n 10:00\r\n", kHugeFile,
       "Week 3", "10:00"},
      {"32 MB of line feeds, then 64 GiB", std::string(32 << 20, '\n'), kHugeFile, "", ""},
      {"a 16 MB details line", "BV1\n" + longLine + "\n01/02/2026\r10:00", 0,
       longLine.substr(0, kHeaderLineBytes), "10:00"},
      {"64 GiB of zero bytes", "", kHugeFile, std::nullopt, ""},
      {"a CR LF split across the read's pieces",
       std::string((64 << 10) - 1, 'a') + "\r\nb\r\nc\r\nd", 0, "b", "d"},
  };
  for (const Case& c : cases) {
    const fs::path folder = write(SaveBuilder());
    // Only Career.sav is replaced; the other files stay as built.
    WriteBytes(folder / "Career.sav", c.bytes);
    if (c.sparseSize) MakeSparse(folder / "Career.sav", c.sparseSize);
    const std::optional<SaveHeader> header = ReadSaveHeader(folder, "Career");
    // A header is chosen exactly when the case gives details.
    ASSERT_EQ(header.has_value(), c.details.has_value()) << c.what;
    if (!header) continue;
    EXPECT_EQ(header->details, *c.details) << c.what;
    EXPECT_EQ(header->time, c.time) << c.what;
  }
}

// A folder kept in memory reads and replaces its files as one on disk does,
// and leaves the disk alone.
TEST(InMemorySaveFolder, ReadsAndReplacesItsOwnFiles) {
  // Kept in memory: no folder is made on disk.
  const SaveFolder folder = SaveFolder::InMemory("nowhere/Career");
  std::string bytes;
  // A file never written is missing, and the error names it.
  const std::optional<FileError> missing = folder.readFile("momentum.bv1", bytes);
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->fileName, "momentum.bv1");
  StoreList list;
  list.append("50");
  list.append("");
  ASSERT_TRUE(RewriteListFile(folder, "momentum.bv1", list).ok());
  ASSERT_FALSE(folder.readFile("momentum.bv1", bytes));
  // Each item, the empty last one too, ends with CR LF.
  EXPECT_EQ(bytes, "50\r\n\r\n");
  // Copies share their files, so a file replaced through the copy is read through the original.
  const SaveFolder copy = folder;  // shares the files
  ASSERT_TRUE(copy.replaceFile("momentum.bv1", "7").ok());
  FileBytes read;
  ASSERT_FALSE(folder.readFile("momentum.bv1", read));
  EXPECT_EQ(read.view(), "7");
  // Nothing was written to disk under the folder's path.
  EXPECT_FALSE(fs::exists("nowhere"));
}

TEST_F(StoreTest, PlayerRecordsAndHomeFigures) {
  SaveBuilder save;
  save.promotion(std::string(SaveBuilder::kPlayer)).set(PromotionLine::BankBalance, "5");
  save.promotion("Rival Pro").set(PromotionLine::BankBalance, "777");
  save.promotion(std::string(SaveBuilder::kPlayer))
      .set(PromotionLine::BankBalance, "1234567")
      .set(PromotionLine::PromotionMomentum, "64");
  save.mainLine(6, "45").mainLine(7, "Yes").mainLine(8, "3");
  const SavedGameStore store = load(write(save));
  EXPECT_EQ(FindPlayerPromotionRecord(store), (std::vector<std::size_t>{0, 328}));
  const HomeFigures figures = ReadHomeFigures(store);
  EXPECT_EQ(figures.bankBalance, "$1,234,567");
  EXPECT_EQ(figures.promotionMomentum, "64%");
  EXPECT_EQ(figures.promoterRating, "45% (On warning - 3 week(s) left)");
  EXPECT_EQ(OverviewCaption("Career", "Week 3"), "'Career' Week 3");
  // A short balance is padded with zeros to three digits.
  EXPECT_EQ(BankBalanceCaption("5"), "$005");
}

TEST_F(StoreTest, HomeFiguresWithoutAPlayerRecordOrWarning) {
  SaveBuilder save;
  save.promotion("Rival Pro");
  // Lowercase "yes" is not read as a warning, so the rating shows alone; without a player record
  // the balance and momentum are empty.
  save.mainLine(7, "yes");
  const SavedGameStore store = load(write(save));
  const HomeFigures figures = ReadHomeFigures(store);
  EXPECT_FALSE(figures.bankBalance);
  EXPECT_FALSE(figures.promotionMomentum);
  EXPECT_EQ(figures.promoterRating, "45%");
}

TEST_F(StoreTest, SaveHeaderDetails) {
  SaveBuilder save;
  // The header's second, third and fourth lines give details, date and time, trimmed of
  // surrounding spaces.
  save.header({"BV1", "Steel City - Week 3", "  03/03/2026 ", " 21:15  "});
  const fs::path folder = write(save, "Career");
  const auto header = ReadSaveHeader(folder, "Career");
  ASSERT_TRUE(header);
  EXPECT_EQ(header->details, "Steel City - Week 3");
  EXPECT_EQ(header->date, "03/03/2026");
  EXPECT_EQ(header->time, "21:15");

  SaveBuilder shortHeader;
  shortHeader.header({"BV1", "Only two"});
  // A header of fewer than four lines, or no header at all, gives none.
  EXPECT_FALSE(ReadSaveHeader(write(shortHeader, "Short"), "Short"));
  SaveBuilder none;
  none.noHeader();
  EXPECT_FALSE(ReadSaveHeader(write(none, "None"), "None"));
}

TEST_F(StoreTest, LoadingASecondSaveReplacesEverything) {
  SaveBuilder first;
  first.wrestler("Ace");
  first.history("old");
  SaveBuilder second("Other Promotion");
  second.wrestler("Zed", "Other Promotion");
  SavedGameStore store = load(write(first, "One"));
  // The second load replaces the first store whole: Ace and the history line are gone.
  store = load(write(second, "Two"));
  EXPECT_EQ(store[L::NormalName].items(), (std::vector<std::string>{"Zed"}));
  EXPECT_EQ(store[L::TitleHistory].length(), 0u);
  EXPECT_EQ(store[L::MainData].read(0), "Other Promotion");
}

}  // namespace
}  // namespace vm
