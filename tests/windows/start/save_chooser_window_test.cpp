/*
 * These tests drive the save chooser window through the shared window fixture. Each test writes
 * save folders with SaveBuilder and addSave, lets the start-up window's second timer handler hand
 * over to the chooser, and then reads the chooser's labels, combo box and load label by control
 * name. Clicking the load label fills the store and switches to the home window, whose labels and
 * store the tests then check. Scripted dialogs must be told about each expected warning or
 * question before the click that raises it. Parameterised suites cover unreadable headers, the
 * figures shown after a load, and files that make a load fail.
 */
#include <QComboBox>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "model/common/text_codec.h"
#include "model/store/save_layout.h"
#include "support/case_name.h"
#include "support/ui_close_recorder.h"
#include "support/ui_window_fixture.h"
#include "windows/home/home_window.h"
#include "windows/start/save_chooser_window.h"
#include "windows/start/startup_window.h"

namespace vm {
namespace {

using vmtest::SaveBuilder;
using vmtest::WindowTest;

// Each helper looks its control up by name on the chooser at every call; names() copies the combo
// entries in the order shown, so a test can compare the whole list at once.
class ChooserTest : public WindowTest {
 protected:
  // The start-up window hands over to the chooser with the saves listed.
  Form2& listSaves() {
    // The window is shown first, as in a normal start, and then the second timer's handler is
    // called directly instead of waiting for the timer to fire.
    windows().form1().show();
    windows().form1().Timer2_Timer();
    return windows().form2();
  }
  QString text(const char* name) { return windows().form2().control<QLabel>(name)->text(); }
  QComboBox* combo() { return windows().form2().control<QComboBox>("Combo1"); }
  LabelButton* loadLabel() { return windows().form2().control<LabelButton>("LoadGamelbl"); }
  QStringList names() {
    QStringList out;
    for (int i = 0; i < combo()->count(); ++i) out << combo()->itemText(i);
    return out;
  }
  // The header lines are a tag, the details, a date and a time; the chooser shows the details line
  // and joins the date and time as "date at time".
  static SaveBuilder withHeader(std::vector<std::string> lines) {
    SaveBuilder save;
    save.header(std::move(lines));
    return save;
  }
};

// No saves are added, so this checks only what the chooser looks like before anything is listed:
// its texts, sizes and colours, a disabled load label and an enabled exit label (Label4).
TEST_F(ChooserTest, ControlsStartInTheirDesignState) {
  Form2& chooser = windows().form2();
  EXPECT_EQ(chooser.windowTitle(), "Brawlvane - Vaultmend");
  EXPECT_EQ(chooser.size(), QSize(1274, 624));
  EXPECT_EQ(combo()->geometry(), TwipRect(4440, 2520, 10215, 465));
  EXPECT_EQ(chooser.control<QLabel>("DetailsLbl")->geometry(), TwipRect(7080, 4080, 7575, 855));
  EXPECT_EQ(loadLabel()->geometry(), TwipRect(9360, 5040, 5295, 420));
  EXPECT_EQ(text("SaveNameLbl"), "- None Selected -");
  EXPECT_EQ(text("LastSavedLbl"), "- No Information -");
  EXPECT_EQ(text("DetailsLbl"), "- No Information -");
  EXPECT_FALSE(loadLabel()->isEnabled());
  EXPECT_TRUE(chooser.control<LabelButton>("Label4")->isEnabled());
  EXPECT_EQ(chooser.control<QLabel>("SaveNameLbl")->palette().color(QPalette::Window),
            BgrColor(Colour::Silver));
  EXPECT_EQ(chooser.control<QLabel>("Label1")->palette().color(QPalette::Window),
            BgrColor(Colour::Olive));
  EXPECT_EQ(loadLabel()->palette().color(QPalette::Window), BgrColor(Colour::DarkYellow));
}

// Saves are listed by name without regard to case; the first is chosen and
// described at once, whether or not every save has a header.
TEST_F(ChooserTest, ListsEverySaveFolderAndDescribesTheFirst) {
  addSave(withHeader({"BV1", "Charlie details", "01/01/2026", "10:00"}), "charlie");
  addSave(withHeader({"BV1", "Alpha details", "02/02/2026", "11:30"}), "Alpha");
  // The headerless save falls between the other two, so listing must not stop at a save without a
  // header.
  addSave(SaveBuilder().noHeader(), "bravo");
  listSaves();
  EXPECT_EQ(names(), (QStringList{"Alpha", "bravo", "charlie"}));
  EXPECT_EQ(combo()->currentIndex(), 0);
  EXPECT_EQ(text("SaveNameLbl"), "Alpha");
  EXPECT_EQ(text("LastSavedLbl"), "02/02/2026 at 11:30");
  EXPECT_EQ(text("DetailsLbl"), "Alpha details");
  EXPECT_TRUE(loadLabel()->isEnabled());
}

// A folder name beyond plain ASCII names the same folder when its header and
// its files are read, and shows as the file system gives it.
TEST_F(ChooserTest, LoadsASaveWhoseFolderNameIsNotPlainAscii) {
  // The folder name is given as UTF-8 bytes, and every check decodes it from UTF-8.
  const std::string name = "Caf\xc3\xa9 K\xc3\xb6ln";
  addSave(withHeader({"BV1", "Week 9", "01/01/2026", "10:00"}), name);
  listSaves();
  EXPECT_EQ(text("SaveNameLbl"), QString::fromUtf8(name.c_str()));
  ASSERT_TRUE(loadLabel()->isEnabled());
  click(loadLabel());
  // The overview is the save name in single quotes, a space, then the details line.
  EXPECT_EQ(windows().form3().OverviewLabelText,
            QStringLiteral("'%1' Week 9").arg(QString::fromUtf8(name.c_str())));
}

// A folder whose name is not UTF-8 (copied with the bytes of a Windows-1252
// name) is listed beside the others with its name read as Windows-1252; its
// header is read and its save loaded from the folder of that name. A file is
// no save.
TEST_F(ChooserTest, ListsAndLoadsASaveWhoseFolderNameIsWindows1252) {
  // These bytes are not valid UTF-8; oddShown below is the same name in UTF-8, so the chooser must
  // decode this folder name as Windows-1252.
  const std::string odd = "Caf\xe9 Career";
  const std::string utf8 = "K\xc3\xb6ln Career";
  SaveBuilder cafe = withHeader({"BV1", "Cafe details", "05/05/2026", "08:00"});
  // A balance of 4321 must show as "$4,321", which proves this save's promotions file was the one
  // read.
  cafe.promotion(std::string(SaveBuilder::kPlayer)).set(PromotionLine::BankBalance, "4321");
  addSave(cafe, odd);
  addSave(withHeader({"BV1", "Koln details", "06/06/2026", "09:00"}), utf8);
  // A plain file in Saved Games is not listed, so only the two folders appear.
  vmtest::WriteBytes(game.path() / "Saved Games" / "notes.txt", "not a save");
  const QString oddShown = QString::fromUtf8("Caf\xc3\xa9 Career");
  listSaves();
  EXPECT_EQ(names(), (QStringList{oddShown, QString::fromUtf8(utf8.c_str())}));
  EXPECT_EQ(text("SaveNameLbl"), oddShown);
  EXPECT_EQ(text("LastSavedLbl"), "05/05/2026 at 08:00");
  EXPECT_EQ(text("DetailsLbl"), "Cafe details");
  ASSERT_TRUE(loadLabel()->isEnabled());

  click(loadLabel());
  Form3& home = windows().form3();
  ASSERT_TRUE(home.isVisible());
  EXPECT_EQ(home.OverviewLabelText, "'" + oddShown + "' Cafe details");
  EXPECT_EQ(home.control<QLabel>("BankBalanceLbl")->text(), "$4,321");
  // The store reads from the folder's raw byte name, not from the decoded name shown, so it finds
  // the folder that really exists.
  EXPECT_EQ(windows().saveFolder().path(), game.path() / "Saved Games" / odd);

  // Going back to the chooser and picking the second save must describe it and enable loading
  // again.
  click(home.control<LabelButton>("Label11"));  // LOAD A DIFFERENT SAVE
  combo()->setCurrentIndex(1);
  EXPECT_EQ(text("DetailsLbl"), "Koln details");
  EXPECT_TRUE(loadLabel()->isEnabled());
}

// The warnings name a Windows-1252 folder as the chooser lists it: a load
// that finds a file missing, and then a write that the file system refuses.
TEST_F(ChooserTest, WarningsNameAWindows1252FolderAsTheChooserShowsIt) {
  const std::string odd = "Caf\xe9 Career";
  // The warnings must spell the path with the decoded name, and the trailing slash lets the file
  // name follow it directly.
  const QString folder = QString::fromStdString(game.path().string()) +
                         QString::fromUtf8("/Saved Games/Caf\xc3\xa9 Career/");
  SaveBuilder save = withHeader({"BV1", "Week 1", "01/01/2026", "10:00"});
  save.promotion(std::string(SaveBuilder::kPlayer));
  // This first copy has no promotions file, so the load fails and the home window is never
  // created.
  addSave(SaveBuilder(save).without(std::string(SaveFile::Promotions)), odd);
  listSaves();
  ASSERT_TRUE(loadLabel()->isEnabled());
  dialogs.expectWarningContaining({"could not be loaded", folder + "promotions.bv1"});
  click(loadLabel());
  ASSERT_FALSE(windows().exists(3));

  // Writing the complete save under the same name fills in the missing file; the returned folder
  // path is used next to reach the main data file.
  const std::filesystem::path files = addSave(save, odd);
  // With every write bit removed, the main data file can still be read for the load but not
  // written, so the only later failure is the save.
  std::filesystem::permissions(files / std::string(SaveFile::MainData),
                               std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                   std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
  click(loadLabel());
  Form3& home = windows().form3();
  ASSERT_TRUE(home.isVisible());
  // Clicking EditLbl2 before and after typing the rating brings about the write that the read-only
  // file refuses.
  click(home.control<LabelButton>("EditLbl2"));
  type(home.control<QLineEdit>("PromoterRatingTxt"), "50");
  dialogs.expectWarningContaining({"could not be saved", folder + "maindata.bv1"});
  click(home.control<LabelButton>("EditLbl2"));
  // A U+FFFD character in any message would mean the folder name had been decoded as UTF-8 rather
  // than as the chooser shows it.
  for (const vmtest::Message& shown : dialogs.shown()) {
    EXPECT_FALSE(shown.text.contains(QChar::ReplacementCharacter)) << shown.text.toStdString();
  }
}

// A 16 MB line shows cut to what a label can show, with "...", in the chooser
// and on the home screen; the store keeps the line whole.
TEST_F(ChooserTest, LongLinesShowCutAndStayWholeInTheStore) {
  // 16 << 20 is 16,777,216 characters; the text shown is kShownCharacters of them followed by
  // "...".
  const std::string longLine(16 << 20, '7');
  const QString cut = QString(kShownCharacters, QChar('7')) + "...";
  SaveBuilder save;
  save.promotion(std::string(SaveBuilder::kPlayer));
  save.mainLine(MainDataLine::PromoterRating, longLine)
      .header({"BV1", longLine, "01/01/2026", "10:00"});
  addSave(save, "Career");
  listSaves();
  EXPECT_EQ(text("DetailsLbl"), cut);
  ASSERT_TRUE(loadLabel()->isEnabled());
  click(loadLabel());
  Form3& home = windows().form3();
  EXPECT_EQ(home.control<QLabel>("OverviewLbl")->text(), "'Career' " + cut);
  EXPECT_EQ(home.control<QLabel>("PromoterRatinglbl")->text(), cut);
  // Only the labels cut the line; the store returns all 16,777,216 characters.
  EXPECT_EQ(windows().store()[L::MainData].read(MainDataLine::PromoterRating), longLine);
}

// A save name and details longer than their labels show as much as fits on
// the labels' rows and end with "...", in the chooser and on the home screen;
// one-row labels keep to one line. The texts themselves stay whole.
TEST_F(ChooserTest, LongNamesAndDetailsShowCutToTheirLabels) {
  std::string name;
  while (name.size() < 80) name += "Steel City Wrestling ";
  name.resize(80);
  std::string details;
  for (int week = 1; details.size() < 400; ++week) details += "Week " + std::to_string(week) + " at the Arena, ";
  details.resize(400);
  addSave(withHeader({"BV1", details, "01/01/2026", "10:00"}), name);
  listSaves();
  const auto* saveName = windows().form2().control<FittingLabel>("SaveNameLbl");
  const auto* detailsLabel = windows().form2().control<FittingLabel>("DetailsLbl");
  EXPECT_EQ(saveName->text(), QString::fromStdString(name));
  // text() keeps the whole name and the whole details (as ShownText gives them); only the shown
  // text is cut, and ExpectShownCutToFit checks that cut.
  EXPECT_EQ(detailsLabel->text(), ShownText(details));
  vmtest::ExpectShownCutToFit(saveName);
  vmtest::ExpectShownCutToFit(detailsLabel);
  // The details label spans several rows, so its shown text must keep at least one line break
  // rather than being squeezed onto one line.
  EXPECT_GT(detailsLabel->shownText().count(QLatin1Char('\n')), 0) << "the details keep their rows";

  ASSERT_TRUE(loadLabel()->isEnabled());
  click(loadLabel());
  Form3& home = windows().form3();
  ASSERT_TRUE(home.isVisible());
  const auto* overview = home.control<FittingLabel>("OverviewLbl");
  const QString whole = "'" + QString::fromStdString(name) + "' " + ShownText(details);
  // Both the stored overview and the label's text() stay whole; only what the label shows is cut.
  EXPECT_EQ(home.OverviewLabelText, whole);
  EXPECT_EQ(overview->text(), whole);
  vmtest::ExpectShownCutToFit(overview);
}

TEST_F(ChooserTest, AnEmptySavedGamesFolderLeavesOnlyExit) {
  // An existing but empty Saved Games folder still opens the chooser, unlike a missing folder,
  // with nothing listed and loading disabled.
  std::filesystem::create_directories(game.path() / "Saved Games");
  Form2& chooser = listSaves();
  EXPECT_TRUE(chooser.isVisible());
  EXPECT_EQ(combo()->count(), 0);
  EXPECT_EQ(text("SaveNameLbl"), "- None Selected -");
  EXPECT_EQ(text("LastSavedLbl"), "- No Information -");
  EXPECT_FALSE(loadLabel()->isEnabled());
}

TEST_F(ChooserTest, TrimsTheDateAndTimeAndKeepsTheDetailsAsTheyAre) {
  // The details keep their outer spaces, and their Windows-1252 byte is shown decoded; the date
  // and time lose their blanks, and a fifth line is ignored.
  addSave(withHeader({"BV1", "  Caf\xe9 Wrestling - Week 3  ", "   03/03/2026  ", "\t21:15 ",
                      "line five is not read"}),
          "Career");
  listSaves();
  // Only blanks are trimmed; a tab is part of the time.
  EXPECT_EQ(text("LastSavedLbl"), "03/03/2026 at \t21:15");
  EXPECT_EQ(text("DetailsLbl"), QString::fromUtf8("  Caf\xc3\xa9 Wrestling - Week 3  "));
  EXPECT_TRUE(loadLabel()->isEnabled());
}

// Saves whose header is missing, misnamed, short or not a file: no details,
// and LOAD THIS SAVE is disabled, also after a save that had them.
struct HeaderCase {
  // The case name, printed by PrintTo and used for the test name.
  const char* what;
  // Called on the Beta folder after it has been written without a header, to set up the case.
  void (*make)(const std::filesystem::path& folder);
};

// GoogleTest uses this to print the parameter in failure messages.
void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.what; }

// Picking the save that is already chosen reads its header again, so that a
// header written meanwhile is shown and the save can be loaded.
TEST_F(ChooserTest, PickingTheChosenSaveAgainReadsItsHeaderAgain) {
  addSave(SaveBuilder().noHeader(), "Beta");
  listSaves();
  ASSERT_EQ(text("DetailsLbl"), "- No Information -");
  ASSERT_FALSE(loadLabel()->isEnabled());
  // Saving under the same name adds the header to the Beta folder that is already listed.
  addSave(withHeader({"BV1", "Beta details", "04/04/2026", "09:45"}), "Beta");
  // Index 0 is already selected, so only a fresh read of the header when it is picked again can
  // update the labels.
  pick(combo(), 0);
  EXPECT_EQ(text("SaveNameLbl"), "Beta");
  EXPECT_EQ(text("LastSavedLbl"), "04/04/2026 at 09:45");
  EXPECT_EQ(text("DetailsLbl"), "Beta details");
  EXPECT_TRUE(loadLabel()->isEnabled());
}

class HeaderlessTest : public ChooserTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderlessTest, ShowsNoInformationAndCannotBeLoaded) {
  // Alpha has a header and is listed and chosen first, so loading starts enabled; switching to
  // Beta must disable it again.
  addSave(SaveBuilder(), "Alpha");
  const auto folder = addSave(SaveBuilder().noHeader(), "Beta");
  GetParam().make(folder);
  listSaves();
  ASSERT_TRUE(loadLabel()->isEnabled());
  combo()->setCurrentIndex(1);
  EXPECT_EQ(text("SaveNameLbl"), "Beta");
  EXPECT_EQ(text("LastSavedLbl"), "- No Information -");
  EXPECT_EQ(text("DetailsLbl"), "- No Information -");
  EXPECT_FALSE(loadLabel()->isEnabled());
  // Clicking the disabled label must not create the home window.
  click(loadLabel());
  EXPECT_FALSE(windows().exists(3));
}

INSTANTIATE_TEST_SUITE_P(
    Headers, HeaderlessTest,
    ::testing::Values(
        HeaderCase{"Missing", [](const std::filesystem::path&) {}},
        HeaderCase{"UnderAnotherName",
                   [](const std::filesystem::path& f) {
                     // A header under a name other than the folder's is not read, even though it
                     // has four lines.
                     vmtest::WriteBytes(f / "Other.sav", vmtest::Crlf({"a", "b", "c", "d"}));
                   }},
        HeaderCase{"ThreeLines",
                   [](const std::filesystem::path& f) {
                     // Three lines are one too few, because the time is on the fourth.
                     vmtest::WriteBytes(f / "Beta.sav", vmtest::Crlf({"BV1", "Details", "Date"}));
                   }},
        HeaderCase{"AFolder",
                   [](const std::filesystem::path& f) {
                     // A folder with the header's name is not a header file.
                     std::filesystem::create_directory(f / "Beta.sav");
                   }}),
    vmtest::CaseName());

// What the loader shows on the home screen.
struct LoadCase {
  const char* what;
  // Each pair adds another player record, with its bank balance and its momentum.
  std::vector<std::pair<std::string, std::string>> playerRecords;  // bank, momentum
  // The first three values are written to main data; the three QStrings are the texts the home
  // screen is expected to show.
  std::string rating, onWarning, weeks;
  QString bank, ratingCaption, momentum;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.what; }

class LoadTest : public ChooserTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadTest, FillsTheHomeScreenAndSwitchesToIt) {
  const LoadCase& c = GetParam();
  SaveBuilder save;
  // The rival record is written before any player record, so the shown balance must come from a
  // player record, not from the first record in the file.
  save.promotion("Rival Wrestling").set(PromotionLine::BankBalance, "42");
  for (const auto& [bank, momentum] : c.playerRecords) {
    save.promotion(std::string(SaveBuilder::kPlayer))
        .set(PromotionLine::BankBalance, bank)
        .set(PromotionLine::PromotionMomentum, momentum);
  }
  save.mainLine(MainDataLine::PromoterRating, c.rating)
      .mainLine(MainDataLine::OnWarning, c.onWarning)
      .mainLine(MainDataLine::WarningWeeksLeft, c.weeks)
      .header({"BV1", "Steel City - Week 3", "03/03/2026", "21:15"});
  addSave(save, "Career");
  Form2& chooser = listSaves();
  // The chooser is moved so the test can check that the home window opens in the same place.
  chooser.move(30, 20);

  click(loadLabel());

  Form3& home = windows().form3();
  EXPECT_TRUE(home.isVisible());
  EXPECT_FALSE(chooser.isVisible());
  EXPECT_EQ(home.pos(), chooser.pos());
  EXPECT_EQ(home.control<QLabel>("BankBalanceLbl")->text(), c.bank);
  EXPECT_EQ(home.control<QLabel>("PromoterRatinglbl")->text(), c.ratingCaption);
  EXPECT_EQ(home.control<QLabel>("PromMomentumlbl")->text(), c.momentum);
  EXPECT_EQ(home.control<QLabel>("OverviewLbl")->text(), "'Career' Steel City - Week 3");
  EXPECT_EQ(home.OverviewLabelText, "'Career' Steel City - Week 3");
  EXPECT_EQ(windows().store()[L::MainData].read(MainDataLine::PromoterRating), c.rating);
  // There is one rival record plus one per player record, so with two player records the store
  // must hold 164 * 3 = 492.
  EXPECT_EQ(windows().store()[L::Promotions].length(), 164 * (1 + c.playerRecords.size()));
  // After its hourglass, LOAD THIS SAVE shows the default pointer.
  EXPECT_EQ(loadLabel()->cursor().shape(), Qt::ArrowCursor);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, LoadTest,
    ::testing::Values(
        LoadCase{"OnWarning", {{"1234567", "64"}}, "45", "Yes", "3", "$1,234,567",
                 "45% (On warning - 3 week(s) left)", "64%"},
        LoadCase{"WarningNeedsExactYes", {{"5", "0"}}, "80", "yes", "3", "$005", "80%", "0%"},
        LoadCase{"LaterRecordWins", {{"100", "10"}, {"2000", "20"}}, "50", "No", "0", "$2,000",
                 "50%", "20%"},
        LoadCase{"NoPlayerRecordShowsNoBankBalanceOrMomentum", {}, "50", "No", "0", "", "50%",
                 ""}),
    vmtest::CaseName());

// A save that cannot be read leaves the chooser, the loaded save and the home
// screen as they were, and says which file failed.
struct BrokenCase {
  const char* what;
  // The file name the warning must contain.
  const char* file;
  // Damages the Beta save before it is written.
  void (*breakIt)(SaveBuilder& save);
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }

class FailedLoadTest : public ChooserTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(FailedLoadTest, WarnsNamingTheFileAndKeepsThePreviousSave) {
  SaveBuilder good;
  // Alpha's balance of 777 must still show after the failed load; Beta's 999 must never appear.
  good.promotion(std::string(SaveBuilder::kPlayer)).set(PromotionLine::BankBalance, "777");
  addSave(good, "Alpha");
  SaveBuilder broken;
  broken.promotion(std::string(SaveBuilder::kPlayer)).set(PromotionLine::BankBalance, "999");
  GetParam().breakIt(broken);
  addSave(broken, "Beta");
  listSaves();
  click(loadLabel());
  Form3& home = windows().form3();
  // A copy of the store after Alpha is loaded, compared with the store once the load of Beta has
  // failed.
  const SavedGameStore before = windows().store();
  click(home.control<LabelButton>("Label11"));  // LOAD A DIFFERENT SAVE
  combo()->setCurrentIndex(1);
  ASSERT_TRUE(loadLabel()->isEnabled());

  // The warning must name the failing file and say that it could not be loaded.
  dialogs.expectWarningContaining({QString::fromLatin1(GetParam().file), "could not be"});
  click(loadLabel());

  EXPECT_TRUE(windows().form2().isVisible());
  EXPECT_FALSE(home.isVisible());
  // A failed load must leave the whole store exactly as it was before.
  EXPECT_EQ(windows().store(), before);
  EXPECT_EQ(home.control<QLabel>("BankBalanceLbl")->text(), "$777");
  EXPECT_EQ(home.OverviewLabelText, "'Alpha' Steel City Wrestling - Week 3");
  EXPECT_EQ(text("SaveNameLbl"), "Beta");
}

INSTANTIATE_TEST_SUITE_P(
    Files, FailedLoadTest,
    ::testing::Values(
        BrokenCase{"MissingFile", "promotions.bv1",
                   [](SaveBuilder& s) { s.without(std::string(SaveFile::Promotions)); }},
        BrokenCase{"CutShortWrestlers", "wrestlers.bv1",
                   [](SaveBuilder& s) {
                     s.wrestler("Ace Hart");
                     // The wrestler's record is replaced by 33 lines of "x", which makes the
                     // wrestlers file too short to read.
                     s.raw(std::string(SaveFile::Wrestlers),
                           vmtest::Crlf(std::vector<std::string>(33, "x")));
                   }}),
    vmtest::CaseName());

TEST_F(ChooserTest, ExitAnsweredNoLeavesEverythingAsItWas) {
  addSave(SaveBuilder(), "Career");
  Form2& chooser = listSaves();
  // Answering no to the question must leave the chooser open, not end the program, and keep the
  // first two windows.
  dialogs.expectQuestion("Are you sure you wish to exit the Vaultmend?", false);
  click(chooser.control<LabelButton>("Label4"));
  EXPECT_TRUE(chooser.isVisible());
  EXPECT_EQ(endCount, 0);
  EXPECT_TRUE(windows().exists(1));
  EXPECT_TRUE(windows().exists(2));
}

TEST_F(ChooserTest, ExitAnsweredYesClosesAllNineWindowsInOrderAndEndsOnce) {
  addSave(SaveBuilder(), "Career");
  // The promotions file is read before the exit so the test can show that exiting writes nothing
  // to it.
  const std::string promotionsBefore = fileBytes(SaveFile::Promotions);
  vmtest::CloseRecorder recorder;
  vmtest::WatchAllWindows(windows(), recorder);
  Form2& chooser = listSaves();
  dialogs.expectQuestion("Are you sure you wish to exit the Vaultmend?", true);
  click(chooser.control<LabelButton>("Label4"));
  // Every window is closed in the order kAllWindowsInOrder gives, the program ends exactly once,
  // and none of windows 1 to 9 is left.
  EXPECT_EQ(recorder.order(), vmtest::kAllWindowsInOrder);
  EXPECT_EQ(endCount, 1);
  for (int n = 1; n <= 9; ++n) EXPECT_FALSE(windows().exists(n)) << n;
  EXPECT_EQ(fileBytes(SaveFile::Promotions), promotionsBefore);
}

}  // namespace
}  // namespace vm
