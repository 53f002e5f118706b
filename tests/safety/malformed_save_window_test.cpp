// Saves the program did not expect, through the real windows: a save it cannot
// read is refused with a warning naming the file; any other loads with reads
// past the end giving "", every editor opens on it, and nothing is written.
#include <QComboBox>
#include <QFile>
#include <QListWidget>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "model/common/text_codec.h"
#include "model/store/save_folder.h"
#include "model/store/save_layout.h"
#include "model/wrestlers/deletion.h"
#include "safety/folder_snapshot.h"
#include "support/case_name.h"
#include "support/ui_window_fixture.h"
#include "windows/home/home_window.h"
#include "windows/shows/attendance_window.h"
#include "windows/shows/feud_window.h"
#include "windows/shows/ppv_buys_window.h"
#include "windows/shows/viewership_window.h"
#include "windows/start/save_chooser_window.h"
#include "windows/start/startup_window.h"
#include "windows/wrestlers/other_wrestlers_window.h"
#include "windows/wrestlers/your_wrestlers_window.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using vmtest::Crlf;
using vmtest::SaveBuilder;
using vmtest::Snapshot;
using vmtest::TakeSnapshot;

const std::string kPlayer(SaveBuilder::kPlayer);

// A small save that every editor has something to show for.
SaveBuilder OrdinarySave() {
  SaveBuilder save;
  save.promotion("Rival Wrestling").set(PromotionLine::BankBalance, "42");
  save.promotion(kPlayer).set(PromotionLine::BankBalance, "1500000");
  save.wrestler("Ace Hart");
  save.wrestler("Bo Rivers", "Rival Wrestling");
  save.winLoss("Ace Hart", "Male", "5", "6");
  save.title(kPlayer, "World Title", "<TYP=SING>", {"Ace Hart"});
  save.feud(0, "Singles", {"Ace Hart", "Bo Rivers"});
  save.history("Old Title").history("1st Week of March 2025").history("Vacated");
  return save;
}

std::vector<std::string> FirstLines(const std::string& bytes, std::size_t n) {
  std::vector<std::string> lines = SplitLines(bytes);
  lines.resize(std::min(n, lines.size()));
  return lines;
}

// Every byte value but the line ends, which a binary file has anywhere.
std::string BinaryBytes(std::size_t blocks) {
  std::string bytes;
  for (std::size_t b = 0; b < blocks; ++b) {
    for (int c = 0; c < 256; ++c) bytes.push_back(static_cast<char>(c));
  }
  return bytes;
}

class MalformedSaveTest : public vmtest::WindowTest {
 protected:
  // Starts as the player does: the start-up window hands over to the chooser,
  // where the save is chosen.
  Form2& choose(const std::string& name) {
    windows().form1().show();
    windows().form1().Timer2_Timer();
    Form2& chooser = windows().form2();
    auto* combo = chooser.control<QComboBox>("Combo1");
    const int index = combo->findText(QFile::decodeName(QByteArray::fromStdString(name)));
    EXPECT_GE(index, 0) << name;
    combo->setCurrentIndex(index);
    return chooser;
  }
  LabelButton* loadLabel() { return windows().form2().control<LabelButton>("LoadGamelbl"); }
  Snapshot snapshot() { return TakeSnapshot(game.path()); }

  // Opens each editor from the home screen, does what the player would do to
  // look around in it, and leaves by HOME SCREEN.
  void visitEveryEditor() {
    Form3& home = windows().form3();
    const struct {
      const char* menu;
      FormWindow* (*window)(WindowSet&);
    } editors[] = {
        {"Label8", [](WindowSet& w) -> FormWindow* { return &w.form4(); }},
        {"Label9", [](WindowSet& w) -> FormWindow* { return &w.form5(); }},
        {"Label10", [](WindowSet& w) -> FormWindow* { return &w.form6(); }},
        {"Label13", [](WindowSet& w) -> FormWindow* { return &w.form7(); }},
        {"Label15", [](WindowSet& w) -> FormWindow* { return &w.form8(); }},
        {"Label14", [](WindowSet& w) -> FormWindow* { return &w.form9(); }},
    };
    for (const auto& e : editors) {
      SCOPED_TRACE(e.menu);
      const std::string_view menu = e.menu;
      if (menu == "Label8" && ListedWrestlerNames(windows().store(), WrestlerWindow::Roster).empty()) {
        dialogs.expectInformation("You don't have any wrestlers under contract!");
      }
      if (menu == "Label9" && ListedWrestlerNames(windows().store(), WrestlerWindow::Others).empty()) {
        dialogs.expectInformation("No other wrestlers found!");
      }
      click(home.control<LabelButton>(e.menu));
      FormWindow& w = *e.window(windows());
      ASSERT_TRUE(w.isVisible());
      lookAround(w);
      click(w.control<LabelButton>("Label11"));
      ASSERT_TRUE(home.isVisible()) << "HOME SCREEN did not lead home";
    }
    dialogs.verifyAllShown();
  }

  // Loads each listed wrestler and cancels; picks each feud; starts and
  // reverts each figure edit.
  void lookAround(FormWindow& w) {
    if (auto* list = w.findChild<QListWidget*>("List1")) {
      for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(item).center());
        click(w.control<LabelButton>("Label28"));  // CANCEL CHANGES
      }
    }
    if (auto* feuds = w.findChild<QComboBox*>("FeudCombo")) {
      for (int i = 0; i < feuds->count(); ++i) feuds->setCurrentIndex(i);
    }
    for (LabelButton* edit : w.findChildren<LabelButton*>()) {
      if (edit->text() != "EDIT" || !edit->isEnabled()) continue;
      click(edit);
      for (TextBox* box : w.findChildren<TextBox*>()) {
        if (box->isVisible()) box->clear();
      }
      click(edit);  // OK with a blank box puts the stored figure back
    }
  }
};

// Saves that cannot be read: a warning naming the file; the chooser stays,
// nothing is loaded and nothing is written.
struct RefusedCase {
  std::string what;
  std::function<void(SaveBuilder&)> breakIt;
  std::string file;
  const char* reason;
  std::function<void(const fs::path& folder)> afterWriting = [](const fs::path&) {};
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.what; }

class RefusedSaveTest : public MalformedSaveTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedSaveTest, WarnsNamingTheFileAndStaysOnTheChooser) {
  const RefusedCase& c = GetParam();
  SaveBuilder save = OrdinarySave();
  c.breakIt(save);
  c.afterWriting(addSave(save));
  const Snapshot before = snapshot();
  Form2& chooser = choose("Career");
  ASSERT_TRUE(loadLabel()->isEnabled());

  dialogs.expectWarningContaining({QString("\"%1\"").arg(QString::fromStdString(c.file)), "could not be read", c.reason});
  click(loadLabel());

  EXPECT_TRUE(chooser.isVisible());
  EXPECT_FALSE(windows().exists(3));
  EXPECT_EQ(windows().store(), SavedGameStore{});
  EXPECT_EQ(vmtest::Differences(before, snapshot()), "");
}

std::vector<RefusedCase> RefusedCases() {
  std::vector<RefusedCase> cases;
  for (std::string_view file : SaveFile::All) {
    cases.push_back({"Missing_" + std::string(file.substr(0, file.find('.'))),
                     [file](SaveBuilder& s) { s.without(std::string(file)); }, std::string(file),
                     "No such file"});
  }
  cases.push_back({"WrestlersOf33Lines",
                   [](SaveBuilder& s) { s.raw("wrestlers.bv1", Crlf(std::vector<std::string>(33, "x"))); },
                   "wrestlers.bv1", "33 lines"});
  cases.push_back({"WinLossOf5Lines",
                   [](SaveBuilder& s) { s.raw("winloss.bv1", Crlf({"Ace Hart", "Male", "5", "6", "Bo"})); },
                   "winloss.bv1", "5 lines"});
  cases.push_back({"BinaryWrestlers", [](SaveBuilder& s) { s.raw("wrestlers.bv1", BinaryBytes(5)); },
                   "wrestlers.bv1", "not a whole number"});
  cases.push_back({"PromotionsIsAFolder", [](SaveBuilder& s) { s.without("promotions.bv1"); }, "promotions.bv1",
                   "folder", [](const fs::path& folder) { fs::create_directory(folder / "promotions.bv1"); }});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Saves, RefusedSaveTest, ::testing::ValuesIn(RefusedCases()),
                         vmtest::CaseName());

// Saves that load: the lines that are there are read, the lines that are not
// read as "", every editor opens, and leaving them writes nothing new.
struct OddCase {
  const char* what;
  std::function<void(SaveBuilder&)> change;
  QString rating;    // the promoter rating caption; kAsStored: line 6 and "%", as a label shows it
  QString momentum;  // the promotion momentum caption
};

const QString kAsStored = QStringLiteral("(as stored)");

void PrintTo(const OddCase& c, std::ostream* os) { *os << c.what; }

class OddSaveTest : public MalformedSaveTest, public ::testing::WithParamInterface<OddCase> {};

TEST_P(OddSaveTest, LoadsAndEveryEditorOpensWithoutWriting) {
  const OddCase& c = GetParam();
  SaveBuilder save = OrdinarySave();
  c.change(save);
  addSave(save);
  const Snapshot before = snapshot();
  choose("Career");
  click(loadLabel());
  Form3& home = windows().form3();
  ASSERT_TRUE(home.isVisible());
  const QString rating = c.rating == kAsStored
                            ? ShownText(windows().store()[L::MainData].read(MainDataLine::PromoterRating) + "%")
                            : c.rating;
  EXPECT_TRUE(home.control<QLabel>("PromoterRatinglbl")->text() == rating);
  EXPECT_EQ(home.control<QLabel>("PromMomentumlbl")->text(), c.momentum);

  visitEveryEditor();

  // Leaving the feud, PPV-buys and viewership editors with nothing changed
  // writes nothing, whatever ends the files' lines.
  EXPECT_EQ(vmtest::Differences(before, snapshot()), "");
}

INSTANTIATE_TEST_SUITE_P(
    Saves, OddSaveTest,
    ::testing::Values(
        OddCase{"PromotionsCutInsideThePlayersRecord",
                [](SaveBuilder& s) {
                  std::vector<std::string> lines = FirstLines(s.fileBytes("promotions.bv1"), 164 + 30);
                  s.raw("promotions.bv1", Crlf(lines));
                },
                "45%", "%"},
        OddCase{"MainDataShorterThanItsFeuds",
                [](SaveBuilder& s) { s.raw("maindata.bv1", Crlf(FirstLines(s.fileBytes("maindata.bv1"), 40))); },
                "45%", "50%"},
        OddCase{"MainDataOfFiveLines",
                [](SaveBuilder& s) { s.raw("maindata.bv1", Crlf(FirstLines(s.fileBytes("maindata.bv1"), 5))); },
                "%", "50%"},
        OddCase{"ChampionshipsCutInsideARecord",
                [](SaveBuilder& s) {
                  s.raw("championships.bv1", Crlf(FirstLines(s.fileBytes("championships.bv1"), 7)));
                },
                "45%", "50%"},
        OddCase{"BinaryMainData", [](SaveBuilder& s) { s.raw("maindata.bv1", BinaryBytes(4)); },
                kAsStored, ""},
        OddCase{"LineFeedsAndLoneCarriageReturns",
                [](SaveBuilder& s) {
                  const auto endEachWith = [](const std::string& bytes, const char* end) {
                    std::string out;
                    for (const std::string& line : SplitLines(bytes)) out += line + end;
                    return out;
                  };
                  s.raw("maindata.bv1", endEachWith(s.fileBytes("maindata.bv1"), "\n"));
                  s.raw("promotions.bv1", endEachWith(s.fileBytes("promotions.bv1"), "\r"));
                  s.raw("titlehistory.bv1", endEachWith(s.fileBytes("titlehistory.bv1"), "\n"));
                },
                "45%", "50%"},
        OddCase{"EveryFileEmpty",
                [](SaveBuilder& s) {
                  for (std::string_view file : SaveFile::All) s.raw(std::string(file), "");
                },
                "%", ""},
        OddCase{"TenMegabyteLines",
                [](SaveBuilder& s) {
                  // One shown on the home screen, one in the wrestler editors' promotion lists.
                  s.mainLine(MainDataLine::PromoterRating, std::string(10 << 20, '9'));
                  std::vector<std::string> lines = SplitLines(s.fileBytes("promotions.bv1"));
                  lines[0] = std::string(10 << 20, 'R');
                  s.raw("promotions.bv1", Crlf(lines));
                },
                kAsStored, "50%"}),
    vmtest::CaseName());

// A header of two lines gives no details, so the save cannot be chosen for loading.
TEST_F(MalformedSaveTest, AHeaderOfTwoLinesCannotBeLoaded) {
  SaveBuilder save = OrdinarySave();
  save.header({"BV1", "Week 3"});
  addSave(save);
  const Snapshot before = snapshot();
  Form2& chooser = choose("Career");
  EXPECT_EQ(chooser.control<QLabel>("DetailsLbl")->text(), Form2::kNoInformation);
  EXPECT_FALSE(loadLabel()->isEnabled());
  click(loadLabel());
  EXPECT_FALSE(windows().exists(3));
  EXPECT_EQ(vmtest::Differences(before, snapshot()), "");
}

// Blanks, quotes and letters beyond ASCII in the save's folder name: it is
// listed, loaded and written to under that name, and no other save is touched.
TEST_F(MalformedSaveTest, ASaveNameWithBlanksQuotesAndAccentsIsLoadedAndWrittenInPlace) {
  const std::string name = "Joe's \"Big\" Save \xc3\x89mile \xc3\x9cnal \xe8\xa9\xa6\xe5\x90\x88";
  addSave(OrdinarySave(), name);
  addSave(OrdinarySave(), "Career");
  const Snapshot before = snapshot();
  Form2& chooser = choose(name);
  const QString shown = QString::fromUtf8(name);
  EXPECT_EQ(chooser.control<QLabel>("SaveNameLbl")->text(), shown);
  ASSERT_TRUE(loadLabel()->isEnabled());
  click(loadLabel());
  Form3& home = windows().form3();
  ASSERT_TRUE(home.isVisible());
  EXPECT_EQ(home.OverviewLabelText, "'" + shown + "' Steel City Wrestling - Week 3");

  click(home.control<LabelButton>("EditLbl1"));
  type(home.control<TextBox>("BankBalanceTxt"), "2500");
  click(home.control<LabelButton>("EditLbl1"));
  EXPECT_EQ(home.control<QLabel>("BankBalanceLbl")->text(), "$2,500");

  Snapshot expected = before;
  const std::string promotions = "Saved Games/" + name + "/promotions.bv1";
  std::vector<std::string> lines = SplitLines(before.at(promotions));
  lines[PromotionLine::RecordLines + PromotionLine::BankBalance] = "2500";
  expected[promotions] = JoinLines(lines);
  EXPECT_EQ(vmtest::Differences(expected, snapshot()), "");
}

}  // namespace
}  // namespace vm
