// A figure of hundreds of digits, beyond any double, is shown in every window
// as its digits, in its label (cut to fit, with "...") and in its box: never
// as "inf", and never as a made-up "000". A decoded figure is decoded exactly.
#include <ostream>
#include <string>

#include "model/common/text_codec.h"
#include "support/case_name.h"
#include "windows/kit/window_host.h"
#include "windows/shows/show_window_fixture.h"

namespace vm {
namespace {

using vmtest::PromotionRecord;
using vmtest::SaveBuilder;
namespace PL = PromotionLine;

const std::string kHuge = "1" + std::string(400, '0');  // 401 digits

struct HugeCase {
  const char* what;
  WindowHost::Window window;
  void (*put)(PromotionRecord& player);  // puts a huge line in the player's record
  const char* editLabel;
  const char* figureLabel;
  const char* box;
  std::string label;  // what the label shows, before a label's cut of a long text
  std::string inBox;  // what EDIT (and a revert) shows in the box
};

void PrintTo(const HugeCase& c, std::ostream* os) { *os << c.what; }

const HugeCase kCases[] = {
    {"HomeBankBalance", WindowHost::kHome, [](PromotionRecord& p) { p.set(PL::BankBalance, kHuge); },
     "EditLbl1", "BankBalanceLbl", "BankBalanceTxt", "$" + kHuge, kHuge},
    {"HouseShowAttendance", WindowHost::kAttendance,
     [](PromotionRecord& p) { p.set(PL::HouseShowAttendance, kHuge); }, "EditLbl1", "HouseShowAttLbl",
     "HouseShowAttTxt", kHuge, kHuge},
    {"AShowAttendance", WindowHost::kAttendance, [](PromotionRecord& p) { p.set(PL::AShowTvAttendance, kHuge); },
     "EditLbl2", "AShowAttLbl", "AShowAttTxt", kHuge, kHuge},
    // Shown as the stored base x 1.2.
    {"BigShowAttendance", WindowHost::kAttendance,
     [](PromotionRecord& p) { p.set(PL::BigShowAttendanceBase, kHuge); }, "EditLbl4", "BigShowAttLbl",
     "BigShowAttTxt", "12" + std::string(399, '0'), "12" + std::string(399, '0')},
    // Shown as the stored line x 3450 / 1.1.
    {"PpvBuys", WindowHost::kPpvBuys, [](PromotionRecord& p) { p.set(PL::BigShowBuys, "11" + std::string(399, '0')); },
     "EditLbl1", "PPVBuysLbl", "PPVBuysTxt", "345" + std::string(401, '0'), "345" + std::string(401, '0')},
    // A TV show's viewers are the stored line x 10000 x 0.8.
    {"AShow1Viewers", WindowHost::kViewership, [](PromotionRecord& p) { p.show(0, "Steel Sunday", "TV", kHuge); },
     "EditLbl1", "AShow1ViewersLbl", "AShow1ViewersTxt", "8" + std::string(403, '0'), "8" + std::string(403, '0')},
    // A weekly pay-per-view show's buys are stored as they are.
    {"AShow2Buys", WindowHost::kViewership, [](PromotionRecord& p) { p.show(1, "Steel Monday", "PPV", kHuge); },
     "EditLbl2", "AShow2ViewersLbl", "AShow2ViewersTxt", kHuge, kHuge},
};

class HugeFigureTest : public vmtest::ShowWindowTest, public ::testing::WithParamInterface<HugeCase> {};

TEST_P(HugeFigureTest, ShowsItsDigitsCutToFit) {
  const HugeCase& c = GetParam();
  SaveBuilder save;
  PromotionRecord& player = save.promotion(std::string(SaveBuilder::kPlayer)).set(PL::TvReach, "National");
  c.put(player);
  load(save);
  windows().form3().show();
  FormWindow& window = windows().window(c.window);
  window.Open();
  auto* label = window.control<FittingLabel>(c.figureLabel);
  auto* edit = window.control<LabelButton>(c.editLabel);
  auto* box = window.control<TextBox>(c.box);

  const QString caption = ShownText(c.label);
  EXPECT_EQ(label->text(), caption);
  vmtest::ExpectShownCutToFit(label);
  click(edit);
  EXPECT_EQ(box->text().toStdString(), c.inBox);
  // OK on a blank box puts the stored figure back.
  type(box, "");
  click(edit);
  click(edit);
  EXPECT_EQ(box->text().toStdString(), c.inBox);
  EXPECT_EQ(label->text(), caption);
}

INSTANTIATE_TEST_SUITE_P(Figures, HugeFigureTest, ::testing::ValuesIn(kCases), vmtest::CaseName());

}  // namespace
}  // namespace vm
