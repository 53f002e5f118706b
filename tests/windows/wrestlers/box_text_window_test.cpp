// The text boxes of the two wrestler editors: what they show of the save and
// how entering them selects it.
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/case_name.h"
#include "windows/wrestlers/wrestler_editor_window_fixture.h"

namespace vm {
namespace {

using vmtest::SaveBuilder;
using vmtest::WrestlerWindowTest;

// Stored texts longer than their boxes let the player type: Wages 9, Wins
// and Losses 6, Normal Name 50, Short Name 15, Long Name 70.
const std::string kWages = "0000000041861";
const std::string kWins = "1234567";
const std::string kLosses = "7654321";
const std::string kNormalName = "The Extraordinarily Magnificent Maximilian Thunderstrike";
const std::string kShortName = "Max Thunderstrike";
const std::string kLongName = kNormalName + " of the Seven Seas";

// A wrestler whose stored texts outrun the boxes of one editor.
struct LongTextCase {
  const char* what;
  bool roster;
  std::string wrestler;
  std::function<SaveBuilder()> save;
  std::vector<std::pair<const char*, std::string>> boxes;  // each box and the text it shows
};

void PrintTo(const LongTextCase& c, std::ostream* os) { *os << c.what; }

class LongStoredTextTest : public WrestlerWindowTest,
                           public ::testing::WithParamInterface<LongTextCase> {};

// Each box shows its stored text whole, and CONFIRM CHANGES with nothing
// changed writes every file as it was: no text is cut, and no name taken for a
// new one.
TEST_P(LongStoredTextTest, AnUnchangedConfirmWritesEveryFileAsItWas) {
  const LongTextCase& c = GetParam();
  const SaveBuilder save = c.save();
  FormWindow& w = c.roster ? static_cast<FormWindow&>(openRoster(save)) : openOthers(save);
  choose(w, QString::fromStdString(c.wrestler));
  for (const auto& [name, shown] : c.boxes) {
    EXPECT_EQ(box(w, name)->text(), QString::fromStdString(shown)) << name;
  }

  dialogs.expectQuestion("Save these changes to the file?", true);
  dialogs.expectInformation("Changes saved successfully.");
  clickLabel(w, "Label27");

  for (std::string_view file : SaveFile::All) EXPECT_EQ(fileBytes(file), save.fileBytes(file)) << file;
  EXPECT_EQ(listItems(w), QStringList{QString::fromStdString(c.wrestler)});
  // CONFIRM CHANGES gives back the label's own pointer after its hourglass.
  EXPECT_EQ(w.control<QWidget>("Label27")->cursor().shape(), ButtonCursor().shape());
}

INSTANTIATE_TEST_SUITE_P(
    Editors, LongStoredTextTest,
    ::testing::Values(
        LongTextCase{"YourWrestlers", true, "Vance Stone",
                     [] {
                       SaveBuilder save;
                       save.promotion(std::string(SaveBuilder::kPlayer));
                       save.wrestler("Vance Stone").set(L::Wages, kWages);
                       save.winLoss("Vance Stone", "Male", kWins, kLosses, "50");
                       return save;
                     },
                     {{"WagesTxt", kWages}, {"WinsTxt", kWins}, {"LossesTxt", kLosses}}},
        LongTextCase{"OtherWrestlers", false, kNormalName,
                     [] {
                       SaveBuilder save;
                       save.wrestler(kNormalName, "Free Agent")
                           .set(L::Expires, "Free Agent")
                           .set(L::ShortName, kShortName)
                           .set(L::LongName, kLongName)
                           .set(L::Wages, kWages);
                       return save;
                     },
                     {{"NormalNameTxt", kNormalName},
                      {"ShortNameTxt", kShortName},
                      {"LongNametxt", kLongName},
                      {"WagesTxt", kWages}}}),
    vmtest::CaseName());

// Entering a name box with Tab right after the editor filled it selects its
// whole text, however the player left the box before.
class NameBoxTest : public WrestlerWindowTest {};

TEST_F(NameBoxTest, TabIntoANameBoxJustFilledSelectsAllOfIt) {
  SaveBuilder save;
  save.wrestler("Dax Reed", "Free Agent").set(L::Expires, "Free Agent");
  save.wrestler("Ely Trent", "Free Agent").set(L::Expires, "Free Agent");
  Form5& w = openOthers(save);
  activate(&w);
  for (const char* wrestler : {"Dax Reed", "Ely Trent"}) {
    SCOPED_TRACE(wrestler);
    choose(w, wrestler);
    for (const char* name : {"NormalNameTxt", "ShortNameTxt", "LongNametxt"}) {
      TextBox* nameBox = box(w, name);
      tabInto(nameBox);
      EXPECT_FALSE(nameBox->text().isEmpty()) << name;
      EXPECT_EQ(nameBox->selectedText(), nameBox->text()) << name;
    }
    clickLabel(w, "Label28");  // CANCEL CHANGES
  }
}

}  // namespace
}  // namespace vm
