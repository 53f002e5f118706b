// EDIT then OK on a figure the player left as EDIT showed it changes nothing:
// no store, no write, and the figure label keeps its caption. Each figure of
// the save below would change if it went through its row's store: the rating
// takes the promoter off warning, an unset B-show percentage reaches the file
// as 60, and the encoded figures do not come back from their encodings as
// they were stored.
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <utility>

#include "model/store/save_layout.h"
#include "model/store/saved_game_store.h"
#include "support/case_name.h"
#include "support/ui_window_fixture.h"
#include "windows/home/home_window.h"
#include "windows/kit/window_host.h"

namespace vm {
namespace {

using vmtest::SaveBuilder;
namespace PL = PromotionLine;

struct Row {
  const char* what;
  WindowHost::Window window;
  const char* editLabel;
  const char* figureLabel;
  const char* box;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.what; }

SaveBuilder FiguresSave() {
  SaveBuilder save;
  save.promotion(std::string(SaveBuilder::kPlayer))
      .set(PL::BankBalance, "0001500000")
      .set(PL::PromotionMomentum, "064")
      .set(PL::HouseShowAttendance, "001200")
      .set(PL::AShowTvAttendance, "3000")
      .set(PL::BShowAttendancePercent, "-")
      .set(PL::BigShowAttendanceBase, "41666")  // shown as 49999, which stores as 41665
      .set(PL::BigShowBuys, "0.3189")            // shown as 1000, which stores as 0.3188
      .set(PL::TvReach, "National")
      .show(0, "Steel Sunday", "TV", "1.54321")   // five decimals: stored back with four
      .show(1, "Steel Monday", "PPV", "0012000")
      .show(2, "Steel Friday", "TV", "2.00001")
      .show(3, "Steel Extra", "PPV", "5000.0");  // shown as 5000
  save.mainLine(MainDataLine::PromoterRating, "45")
      .mainLine(MainDataLine::OnWarning, "Yes")
      .mainLine(MainDataLine::WarningWeeksLeft, "3");
  return save;
}

// Each file of the save folder with its bytes and its inode: a file put in
// place by a rewrite is a new file, even when its bytes are the same.
using Files = std::map<std::string, std::pair<std::string, ino_t>>;

Files ReadFiles(const std::filesystem::path& folder) {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    struct stat info {};
    EXPECT_EQ(::stat(entry.path().c_str(), &info), 0) << entry.path();
    files[entry.path().filename().string()] = {vmtest::ReadBytes(entry.path()), info.st_ino};
  }
  return files;
}

class UntouchedOkTest : public vmtest::WindowTest, public ::testing::WithParamInterface<Row> {};

TEST_P(UntouchedOkTest, ClosesTheRowAndChangesNothing) {
  const Row& r = GetParam();
  const std::filesystem::path folder = addSave(FiguresSave());
  useSave();
  windows().form3().show();
  FormWindow& window = windows().window(r.window);
  window.Open();
  auto* edit = window.control<LabelButton>(r.editLabel);
  auto* label = window.control<QLabel>(r.figureLabel);
  auto* box = window.control<TextBox>(r.box);
  const QString caption = label->text();
  const SavedGameStore store = windows().store();
  const Files files = ReadFiles(folder);

  click(edit);
  ASSERT_EQ(edit->text(), "OK");
  const QString shown = box->text();
  ASSERT_FALSE(shown.isEmpty());
  click(edit);

  EXPECT_EQ(edit->text(), "EDIT");
  EXPECT_TRUE(box->isHidden());
  EXPECT_FALSE(label->isHidden());
  EXPECT_EQ(label->text(), caption);
  EXPECT_EQ(box->text(), shown);
  EXPECT_TRUE(windows().store() == store);
  EXPECT_TRUE(ReadFiles(folder) == files);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UntouchedOkTest,
    ::testing::Values(
        Row{"BankBalance", WindowHost::kHome, "EditLbl1", "BankBalanceLbl", "BankBalanceTxt"},
        Row{"PromoterRating", WindowHost::kHome, "EditLbl2", "PromoterRatinglbl", "PromoterRatingTxt"},
        Row{"Momentum", WindowHost::kHome, "EditLbl3", "PromMomentumlbl", "PromMomentumTxt"},
        Row{"HouseShowAttendance", WindowHost::kAttendance, "EditLbl1", "HouseShowAttLbl", "HouseShowAttTxt"},
        Row{"AShowAttendance", WindowHost::kAttendance, "EditLbl2", "AShowAttLbl", "AShowAttTxt"},
        Row{"BShowAttendance", WindowHost::kAttendance, "EditLbl3", "BShowAttLbl", "BShowAttTxt"},
        Row{"BigShowAttendance", WindowHost::kAttendance, "EditLbl4", "BigShowAttLbl", "BigShowAttTxt"},
        Row{"PpvBuys", WindowHost::kPpvBuys, "EditLbl1", "PPVBuysLbl", "PPVBuysTxt"},
        Row{"AShow1Viewers", WindowHost::kViewership, "EditLbl1", "AShow1ViewersLbl", "AShow1ViewersTxt"},
        Row{"AShow2Buys", WindowHost::kViewership, "EditLbl2", "AShow2ViewersLbl", "AShow2ViewersTxt"},
        Row{"BShow1Viewers", WindowHost::kViewership, "EditLbl3", "BShow1ViewersLbl", "BShow1ViewersTxt"},
        Row{"BShow2Buys", WindowHost::kViewership, "EditLbl4", "BShow2ViewersLbl", "BShow2ViewersTxt"}),
    vmtest::CaseName());

// An untouched OK leaves the row as EDIT found it: the figure is still
// stored when the player changes it on the next EDIT, and a figure typed
// back to what EDIT showed after a refusal closes the row as well.
TEST_F(UntouchedOkTest, AFigureChangedAfterwardsIsStoredAsTyped) {
  addSave(FiguresSave());
  useSave();
  windows().form3().show();
  Form3& home = windows().form3();
  home.Open();
  auto* edit = home.control<LabelButton>("EditLbl2");
  auto* box = home.control<TextBox>("PromoterRatingTxt");

  click(edit);
  type(box, "101");
  dialogs.expectWarning("Must be a whole number in the range 1-100.");
  click(edit);
  ASSERT_EQ(edit->text(), "OK");
  type(box, "45");
  click(edit);
  EXPECT_EQ(edit->text(), "EDIT");
  EXPECT_EQ(windows().store()[L::MainData].read(MainDataLine::OnWarning), "Yes");

  click(edit);
  type(box, "46");
  click(edit);
  EXPECT_EQ(windows().store()[L::MainData].read(MainDataLine::PromoterRating), "46");
  EXPECT_EQ(windows().store()[L::MainData].read(MainDataLine::OnWarning), "No");
  EXPECT_EQ(home.control<QLabel>("PromoterRatinglbl")->text(), "46%");
}

}  // namespace
}  // namespace vm
