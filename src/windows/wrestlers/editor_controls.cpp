/*
 * Lays out the controls of the two wrestler editor windows from tables of Control rows and hands
 * them back as one EditorControls. BuildTables builds the parts both windows share, then one of
 * two extra sets chosen by roster. The helper functions fix each kind's size, colours and column,
 * so that rows line up on a 600-twip grid. BuildEditorControls then looks every control up by
 * name, so each name it uses must have been built under the same flag. Tab order and the
 * disabled-text palette are set once, after all controls exist.
 */
#include "windows/wrestlers/editor_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>

#include "windows/kit/window_kit.h"

namespace vm {

namespace {

// The layout, in twips. The middle and right columns have rows 600 apart.
constexpr int Row(int n) { return 900 + 600 * n; }
// Row(n) gives a row's top: Row(0) is 900, Row(3) is 2700 and Row(9) is 6300.
constexpr int kListX = 300, kListW = 4500;
// Captions end at 7875, 75 twips before the bars begin at 7950.
constexpr int kCaptionX = 5100, kCaptionW = 2775;            // middle column
// Bars run from 7950 to 11175, so each value label starts 150 twips to the right of its bar.
constexpr int kBarX = 7950, kBarW = 3225, kValueX = 11325;
constexpr int kRightCaptionX = 12600, kRightCaptionW = 2625;  // right column
constexpr int kFieldX = 15300, kFieldW = 3525;
// A field is 390 high against a caption's 360 at the same top, so it reaches 30 twips lower than
// its caption.
constexpr int kLabelH = 360, kFieldH = 390, kButtonH = 480;
// Where the middle and right columns begin: their frames' left edges.
constexpr int kMiddleColumnX = 4980, kRightColumnX = 12480;

// Rows of the control tables.
Control Caption(const char* name, int left, int top, int width, const char* caption) {
  // Every label is kLabelH high; callers pass the top, so the same helper serves the grid rows and
  // the list's heading at 210.
  return {.kind = Kind::Label, .name = name, .left = left, .top = top, .width = width,
          .height = kLabelH, .caption = caption};
}
Control Scroll(const char* name, int row, int maximum) {
  // The bar sits 30 twips below the row top and is 300 high. Its middle, at Row(n)+180, therefore
  // meets the middle of the 360-high caption beside it. Every bar's range starts at 1.
  return {.kind = Kind::ScrollBar, .name = name, .left = kBarX, .top = Row(row) + 30,
          .width = kBarW, .height = 300, .minimum = 1, .maximum = maximum};
}
// Each value label is 900 wide at kValueX and starts with "-" as its text.
Control Value(const char* name, int row) { return Caption(name, kValueX, Row(row), 900, "-"); }
Control Combo(const char* name, int left, int top, int width, const char* items,
              bool sorted = false) {
  // The entries are given as one string with '|' between them, as the tables below pass them.
  // sorted is set only for the promotion combo.
  return {.kind = Kind::ComboBox, .name = name, .left = left, .top = top, .width = width,
          .height = kFieldH, .foreground = Colour::Black, .background = Colour::Silver,
          .items = items, .sorted = sorted};
}
Control Box(const char* name, int left, int top, int width, int maxLength,
            const char* toolTip = "") {
  return {.kind = Kind::TextBox, .name = name, .left = left, .top = top, .width = width,
          .height = kFieldH, .foreground = Colour::Black, .background = Colour::Silver,
          .maxLength = maxLength, .toolTip = toolTip};
}
Control Check(const char* name, int left, int width, const char* caption) {
  // Both check boxes share Row(9), 6300, and differ only in their left edge and width.
  return {.kind = Kind::CheckBox, .name = name, .left = left, .top = Row(9), .width = width,
          .height = kFieldH, .caption = caption, .foreground = Colour::Black,
          .background = Colour::Silver};
}
// Buttons default to dark yellow; only DELETE passes red.
Control Button(const char* name, int left, int top, int width, int height, const char* caption,
               int background = Colour::DarkYellow) {
  return {.kind = Kind::LabelButton, .name = name, .left = left, .top = top, .width = width,
          .height = height, .caption = caption, .background = background,
          .align = Align::Centre};
}
// A frame is given only a foreground colour, dark yellow, and no background.
Control Frame(const char* name, int left, int top, int width, int height) {
  return {.kind = Kind::Shape, .name = name, .left = left, .top = top, .width = width,
          .height = height, .foreground = Colour::DarkYellow};
}
// The list starts at 630, just under the heading label that spans 210 to 570. Only its height
// differs between the two windows.
Control List(int height) {
  return {.kind = Kind::List, .name = "List1", .left = kListX, .top = 630, .width = kListW,
          .height = height, .background = Colour::Black};
}

void BuildTables(FormWindow* window, bool roster) {
  // Both windows. The frames go first so that every control lies over them.
  BuildControls(window, {
      Frame("Shape1", kMiddleColumnX, 750, 7380, 6000),
      Frame("Shape2", kRightColumnX, 750, 6450, 6150),
      Caption("Label1", kListX, 210, kListW, "Select a wrestler to edit"),
      {.kind = Kind::Label, .name = "WrestlerName", .left = 5100, .top = 120, .width = 11100,
       .height = 600, .caption = "Wrestler Name", .foreground = Colour::DarkYellow,
       .align = Align::Centre, .pointSize = 14.25},
      Button("DeleteWrestlerLbl", 16500, 180, 2250, kButtonH, "DELETE", Colour::Red),

      Caption("Label2", kCaptionX, Row(3), kCaptionW, "Draw Value"),
      Scroll("DrawScroll", 3, 99), Value("DrawLbl", 3),
      Caption("Label4", kCaptionX, Row(4), kCaptionW, "Ability"),
      Scroll("AbilityScroll", 4, 99), Value("AbilityLbl", 4),
      Caption("Label6", kCaptionX, Row(5), kCaptionW, "Hardcore Ability"),
      Scroll("HCScroll", 5, 99), Value("HCLbl", 5),
      Caption("Label8", kCaptionX, Row(6), kCaptionW, "Mic Skills"),
      Scroll("MicScroll", 6, 99), Value("MicLbl", 6),
      Caption("Label10", kCaptionX, Row(7), kCaptionW, "Charisma"),
      Scroll("CharismaScroll", 7, 99), Value("CharismaLbl", 7),
      Caption("Label17", kCaptionX, Row(8), kCaptionW, "Years Until Retire"),
      Scroll("RetireScroll", 8, 50), Value("RetireLbl", 8),
      Check("RetiredCheck", kBarX, 1575, "Retired"),
      Check("DecidedCheck", 9750, 1650, "Decided"),

      Caption("Label19", kRightCaptionX, Row(0), kRightCaptionW, "Promotion"),
      Combo("PromCombo", kFieldX, Row(0), kFieldW, "", true),
      Caption("Label20", kRightCaptionX, Row(1), kRightCaptionW, "Gender"),
      Combo("GenderCombo", kFieldX, Row(1), kFieldW, "- Select -|Male|Female"),
      Caption("Label21", kRightCaptionX, Row(2), kRightCaptionW, "Disposition"),
      Combo("DispCombo", kFieldX, Row(2), kFieldW, "- Select -|Face|Heel"),
      Caption("Label22", kRightCaptionX, Row(3), kRightCaptionW, "Weight"),
      Combo("WeightCombo", kFieldX, Row(3), kFieldW, "- Select -|Light|Heavy"),
      Caption("Label24", kRightCaptionX, Row(6), kRightCaptionW, "Contract Expires"),
      Combo("ExpireMonthCombo", kFieldX, Row(6), 1800,
            "- Select -|January|February|March|April|May|June|July|August|September|October|"
            "November|December"),
      Combo("ExpireYearCombo", 17175, Row(6), 1650, ""),
      Caption("Label26", kRightCaptionX, Row(7), kRightCaptionW, "Wages ($)"),
      Box("WagesTxt", kFieldX, Row(7), kFieldW, 9, "Enter the weekly wages"),
      {.kind = Kind::Label, .name = "WrestlerStatus", .left = kRightCaptionX, .top = Row(8) + 60,
       .width = 6225, .height = 420, .caption = "-", .align = Align::Centre},
      {.kind = Kind::Button, .name = "ChangeStatusButton", .left = 14100, .top = Row(9) + 60,
       .width = 3225, .height = 450, .caption = "-", .foreground = Colour::Black,
       .background = Colour::Silver},

      Button("Label27", kCaptionX, 7125, 3450, kButtonH, "CONFIRM CHANGES"),
      Button("Label28", 8775, 7125, 3450, kButtonH, "CANCEL CHANGES"),
      Button("Label11", kListX, 8625, 18510, 510, "HOME SCREEN"),
  });

  // Label3, Label5, Label7 and Label9 are built in both branches with different roles, so what
  // they are depends on roster; BuildEditorControls reads them only under the same flag.
  if (roster) {
    // The list ends at 630 + 6600 = 7230, leaving room for the two buttons below it at 7380 and
    // 7950.
    BuildControls(window, {
        List(6600),
        Button("Label3", kListX, 7380, kListW, 450, "MAKE ALL HAPPY"),
        Button("Label5", kListX, 7950, kListW, 450, "MAKE ALL AVAILABLE"),

        Caption("Label13", kCaptionX, Row(0), kCaptionW, "Condition"),
        Scroll("CondScroll", 0, 100), Value("CondLbl", 0),
        Caption("Label15", kCaptionX, Row(1), kCaptionW, "Morale"),
        Scroll("MoraleScroll", 1, 100), Value("MoraleLbl", 1),
        Caption("Label14", kCaptionX, Row(2), kCaptionW, "Momentum"),
        Scroll("MomScroll", 2, 100), Value("MomLbl", 2),

        Caption("Label23", kRightCaptionX, Row(4), kRightCaptionW, "Role"),
        Combo("RoleCombo", kFieldX, Row(4), kFieldW,
              "- Select -|Lower Carder|Mid Carder|Upper Carder|Non-Wrestling"),
        Caption("Label7", kRightCaptionX, Row(5), 900, "Wins"),
        Box("WinsTxt", 13575, Row(5), 1650, 6),
        Caption("Label9", kFieldX, Row(5), 1200, "Losses"),
        Box("LossesTxt", 16575, Row(5), 2250, 6),
    });
  } else {
    // With no buttons under it, the list runs to 630 + 7770 = 8400, just above HOME SCREEN at
    // 8625.
    BuildControls(window, {
        List(7770),

        Caption("Label7", kCaptionX, Row(0), kCaptionW, "Normal Name"),
        Box("NormalNameTxt", kBarX, Row(0), 4275, 50),
        Caption("Label9", kCaptionX, Row(1), kCaptionW, "Short Name"),
        Box("ShortNameTxt", kBarX, Row(1), 4275, 15),
        Caption("Label12", kCaptionX, Row(2), kCaptionW, "Long Name"),
        Box("LongNametxt", kBarX, Row(2), 4275, 70),

        Caption("Label3", kRightCaptionX, Row(4), kRightCaptionW, "Indie Bookings?"),
        Combo("IndieBookingsCombo", kFieldX, Row(4), kFieldW, "- Select -|Yes|No"),
        Caption("Label5", kRightCaptionX, Row(5), kRightCaptionW, "Based In"),
        Combo("BasedInCombo", kFieldX, Row(5), kFieldW, "- Select -|USA|UK|Japan|Other"),
    });
  }

  // Done once every control exists, so the tab order covers both sets. The column edges
  // kMiddleColumnX and kRightColumnX are passed as the places that divide it.
  SetTabOrderByPlace(window, {kMiddleColumnX, kRightColumnX});

  // Disabled text on the light grey controls stays dark enough to read.
  for (QWidget* w : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    // Only check boxes, combo boxes, line edits and push buttons are changed; every other direct
    // child keeps its palette.
    if (!qobject_cast<QCheckBox*>(w) && !qobject_cast<QComboBox*>(w) &&
        !qobject_cast<QLineEdit*>(w) && !qobject_cast<QPushButton*>(w)) {
      continue;
    }
    QPalette palette = w->palette();
    // All three text roles are set because the different widget kinds draw their text with
    // different roles.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      palette.setColor(QPalette::Disabled, role, QColor(0x50, 0x50, 0x50));
    }
    // The palette is copied, changed and set back, so each widget's other colours stay as they
    // were.
    w->setPalette(palette);
  }
}

ValueBar FindBar(const FormWindow& w, const char* scroll, const char* label) {
  // Pairs a scroll bar with its value label, both looked up by name in w.
  return {w.control<QScrollBar>(scroll), w.control<QLabel>(label)};
}

}  // namespace

EditorControls BuildEditorControls(FormWindow* window, bool roster) {
  // Every control is built before the first lookup, since control<> finds controls by the names
  // given in the tables.
  BuildTables(window, roster);
  const FormWindow& w = *window;
  EditorControls c;
  c.list = w.control<QListWidget>("List1");
  c.wrestlerName = w.control<QLabel>("WrestlerName");
  c.deleteButton = w.control<LabelButton>("DeleteWrestlerLbl");
  c.draw = FindBar(w, "DrawScroll", "DrawLbl");
  c.ability = FindBar(w, "AbilityScroll", "AbilityLbl");
  c.hardcore = FindBar(w, "HCScroll", "HCLbl");
  c.mic = FindBar(w, "MicScroll", "MicLbl");
  c.charisma = FindBar(w, "CharismaScroll", "CharismaLbl");
  c.retire = FindBar(w, "RetireScroll", "RetireLbl");
  c.retired = w.control<QCheckBox>("RetiredCheck");
  c.decided = w.control<QCheckBox>("DecidedCheck");
  c.promotion = w.control<QComboBox>("PromCombo");
  c.gender = w.control<QComboBox>("GenderCombo");
  c.disp = w.control<QComboBox>("DispCombo");
  c.weight = w.control<QComboBox>("WeightCombo");
  c.expireMonth = w.control<QComboBox>("ExpireMonthCombo");
  c.expireYear = w.control<QComboBox>("ExpireYearCombo");
  c.wages = w.control<TextBox>("WagesTxt");
  c.status = w.control<QLabel>("WrestlerStatus");
  c.changeStatus = w.control<QPushButton>("ChangeStatusButton");
  c.confirm = w.control<LabelButton>("Label27");
  c.cancel = w.control<LabelButton>("Label28");
  c.home = w.control<LabelButton>("Label11");
  // Only the set built for this roster flag is looked up; the other set's fields are not set here.
  if (roster) {
    c.makeAllHappy = w.control<LabelButton>("Label3");
    c.makeAllAvailable = w.control<LabelButton>("Label5");
    c.cond = FindBar(w, "CondScroll", "CondLbl");
    c.morale = FindBar(w, "MoraleScroll", "MoraleLbl");
    c.momentum = FindBar(w, "MomScroll", "MomLbl");
    c.role = w.control<QComboBox>("RoleCombo");
    c.wins = w.control<TextBox>("WinsTxt");
    c.losses = w.control<TextBox>("LossesTxt");
  } else {
    c.normalName = w.control<TextBox>("NormalNameTxt");
    c.shortName = w.control<TextBox>("ShortNameTxt");
    c.longName = w.control<TextBox>("LongNametxt");
    c.indieBookings = w.control<QComboBox>("IndieBookingsCombo");
    c.basedIn = w.control<QComboBox>("BasedInCombo");
    // The name boxes' GotFocus.
    for (TextBox* box : {c.normalName, c.shortName, c.longName}) SelectAllOnFocus(box);
  }
  return c;
}

}  // namespace vm
