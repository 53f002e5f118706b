// The text boxes of the two wrestler editors: what they show of the save, how
// entering them selects it, and what the player's paste, drop and undo leave
// in them and in the files.
#include <QClipboard>
#include <QGuiApplication>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model/common/text_codec.h"
#include "model/store/file_bytes.h"
#include "model/store/loader.h"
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

// A click inside a name selects the whole of it, so the name typed replaces
// it rather than landing where the click did.
TEST_F(NameBoxTest, AClickIntoANameBoxSelectsAllOfIt) {
  SaveBuilder save;
  save.wrestler("Axel Steele", "Free Agent")
      .set(L::Expires, "Free Agent")
      .set(L::ShortName, "Axel")
      .set(L::LongName, "Axel \"Iron\" Steele");
  Form5& w = openOthers(save);
  activate(&w);
  choose(w, "Axel Steele");
  for (const char* name : {"NormalNameTxt", "ShortNameTxt", "LongNametxt"}) {
    SCOPED_TRACE(name);
    TextBox* nameBox = box(w, name);
    clickInText(nameBox, 2);
    EXPECT_EQ(nameBox->selectedText(), nameBox->text());
    QTest::keyClicks(nameBox, "Zed Kane");
    EXPECT_EQ(nameBox->text(), "Zed Kane");
  }
}

// How a text reaches a box at the end of its name.
enum class Way { Paste, Drop, UndoRedo };

struct PastedNameCase {
  std::string what;
  const char* box;
  L stored;
  const char* field;  // as the warning names it
  QString added;      // pasted or dropped at the end of the stored name
  QString kept;       // what of it the box keeps
  bool refused;       // CONFIRM refuses a control character kept in the name
  Way way;
};

void PrintTo(const PastedNameCase& c, std::ostream* os) { *os << c.what; }

std::vector<PastedNameCase> PastedNameCases() {
  const struct {
    const char* what;
    const char* box;
    L stored;
    const char* field;
  } boxes[] = {{"NormalName", "NormalNameTxt", L::NormalName, "Normal Name"},
               {"ShortName", "ShortNameTxt", L::ShortName, "Short Name"},
               {"LongName", "LongNametxt", L::LongName, "Long Name"}};
  const struct {
    const char* what;
    QString added, kept;
    bool refused;
  } texts[] = {
      {"LFAtStart", "\nJr", "", false},
      {"LFInTheMiddle", " J\nr", " J", false},
      {"LFAtEnd", " Jr\n", " Jr", false},
      {"CRAtStart", "\rJr", "", false},
      {"CRInTheMiddle", " J\rr", " J", false},
      {"CRAtEnd", " Jr\r", " Jr", false},
      {"CRLFAtStart", "\r\nJr", "", false},
      {"CRLFInTheMiddle", " J\r\nr", " J", false},
      {"CRLFAtEnd", " Jr\r\n", " Jr", false},
      {"Tab", " J\tr", " J\tr", true},
      {"Nul", QStringLiteral(" J") + QChar(0) + QStringLiteral("r"),
       QStringLiteral(" J") + QChar(0) + QStringLiteral("r"), true},
  };
  const struct {
    const char* what;
    Way way;
  } ways[] = {{"Pasted", Way::Paste},
              {"Dropped", Way::Drop},
              {"PastedUndoneRedone", Way::UndoRedo}};
  std::vector<PastedNameCase> cases;
  for (const auto& b : boxes) {
    for (const auto& t : texts) {
      for (const auto& w : ways) {
        cases.push_back({std::string(b.what) + "_" + t.what + "_" + w.what, b.box, b.stored,
                         b.field, t.added, t.kept, t.refused, w.way});
      }
    }
  }
  return cases;
}

void Paste(QWidget* box, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

class PastedNameTest : public WrestlerWindowTest,
                       public ::testing::WithParamInterface<PastedNameCase> {};

// A name box keeps what is pasted or dropped only up to its first line break,
// and undo and redo bring no break back. CONFIRM CHANGES then writes what the
// box shows, and the save loads again with every file as many lines long as
// before; a name that holds another control character is refused.
TEST_P(PastedNameTest, NoLineBreakReachesAFile) {
  const PastedNameCase& c = GetParam();
  SaveBuilder save;
  save.promotion("Apex Pro").set(PromotionLine::WrestlerRefSingles[0], "Dax Reed");
  save.wrestler("Dax Reed", "Free Agent").set(L::Expires, "Free Agent");
  save.wrestler("Ely Trent", "Apex Pro").set(L::Valet, "Dax Reed");
  save.title("Apex Pro", "Apex Title", "<TYP=SING>", {"Dax Reed"});
  Form5& w = openOthers(save);
  choose(w, "Dax Reed");
  TextBox* nameBox = box(w, c.box);
  const QString stored = nameBox->text();
  nameBox->end(false);
  switch (c.way) {
    case Way::Paste:
      Paste(nameBox, c.added);
      break;
    case Way::Drop:
      dropAtEnd(nameBox, c.added);
      break;
    case Way::UndoRedo:
      Paste(nameBox, c.added);
      QTest::keySequence(nameBox, QKeySequence::Undo);
      EXPECT_EQ(nameBox->text(), stored);
      QTest::keySequence(nameBox, QKeySequence::Redo);
      break;
  }
  const QString shown = stored + c.kept;
  ASSERT_EQ(nameBox->text(), shown);

  dialogs.expectQuestion("Save these changes to the file?", true);
  if (c.refused) {
    dialogs.expectWarning(QStringLiteral("The new %1 you have entered holds a control character, such "
                                         "as a tab, that a name cannot hold.\n\nPlease type the name "
                                         "without it.")
                              .arg(QLatin1String(c.field)));
    clickLabel(w, "Label27");
    EXPECT_TRUE(enabled(w, "Label27"));
    EXPECT_EQ(nameBox->text(), shown);
    for (std::string_view file : SaveFile::All) {
      EXPECT_EQ(fileBytes(file), save.fileBytes(file)) << file;
    }
    return;
  }
  dialogs.expectInformation("Changes saved successfully.");
  clickLabel(w, "Label27");
  for (std::string_view file : SaveFile::All) {
    EXPECT_EQ(CountLines(fileBytes(file)), CountLines(save.fileBytes(file))) << file;
  }
  const LoadOutcome reloaded = LoadSavedGame(SaveFolder(game.path() / "Saved Games" / "Career"));
  ASSERT_FALSE(reloaded.error) << reloaded.error->describe("load");
  EXPECT_EQ(reloaded.store[c.stored].read(0), StoreText(shown));
}

INSTANTIATE_TEST_SUITE_P(NameBoxes, PastedNameTest, ::testing::ValuesIn(PastedNameCases()),
                         vmtest::CaseName());

// Undo gives back a stored Short Name longer than the box lets the player
// type (20 characters against 15) whole, and CONFIRM CHANGES writes it whole.
TEST_F(NameBoxTest, UndoGivesBackAStoredNameLongerThanTheLimitWhole) {
  const QString whole = QStringLiteral("Maximilian Thunderer");
  const struct {
    const char* what;
    std::function<void(TextBox*)> edit;
    QString edited;
  } cases[] = {
      {"select all, type Z",
       [](TextBox* b) {
         QTest::keySequence(b, QKeySequence::SelectAll);
         QTest::keyClicks(b, "Z");
       },
       "Z"},
      {"End, Backspace",
       [](TextBox* b) {
         b->end(false);
         QTest::keyClick(b, Qt::Key_Backspace);
       },
       whole.chopped(1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SaveBuilder save;
    save.wrestler("Dax Reed", "Free Agent")
        .set(L::Expires, "Free Agent")
        .set(L::ShortName, whole.toStdString());
    Form5& w = openOthers(save);
    choose(w, "Dax Reed");
    TextBox* shortName = box(w, "ShortNameTxt");
    ASSERT_EQ(shortName->text(), whole);
    c.edit(shortName);
    EXPECT_EQ(shortName->text(), c.edited);
    QTest::keySequence(shortName, QKeySequence::Undo);
    EXPECT_EQ(shortName->text(), whole);
    QTest::keySequence(shortName, QKeySequence::Redo);
    EXPECT_EQ(shortName->text(), c.edited);
    QTest::keySequence(shortName, QKeySequence::Undo);
    EXPECT_EQ(shortName->text(), whole);

    dialogs.expectQuestion("Save these changes to the file?", true);
    dialogs.expectInformation("Changes saved successfully.");
    clickLabel(w, "Label27");
    EXPECT_EQ(fileBytes(SaveFile::Wrestlers), save.fileBytes(SaveFile::Wrestlers));
  }
}

}  // namespace
}  // namespace vm
