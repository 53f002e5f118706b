// The wrestler editors' controls: their tables, and typed pointers to them,
// found once by name when the window is built.
#pragma once

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace vm {

class FormWindow;
class LabelButton;
class TextBox;

// The captions of WrestlerStatus and ChangeStatusButton for a loaded wrestler.
inline constexpr const char* kAvailableCaption = "Wrestler is available";
inline constexpr const char* kUnavailableCaption = "Wrestler is unavailable";
inline constexpr const char* kMakeAvailableCaption = "Make Available";

// A scroll bar and the label that shows its value.
struct ValueBar {
  QScrollBar* scroll = nullptr;
  QLabel* label = nullptr;
};

struct EditorControls {
  // Both editors.
  QListWidget* list = nullptr;             // List1
  QLabel* wrestlerName = nullptr;          // WrestlerName
  LabelButton* deleteButton = nullptr;     // DeleteWrestlerLbl
  ValueBar draw, ability, hardcore, mic, charisma, retire;
  QCheckBox* retired = nullptr;            // RetiredCheck
  QCheckBox* decided = nullptr;            // DecidedCheck
  QComboBox* promotion = nullptr;          // PromCombo
  QComboBox* gender = nullptr;             // GenderCombo
  QComboBox* disp = nullptr;               // DispCombo
  QComboBox* weight = nullptr;             // WeightCombo
  QComboBox* expireMonth = nullptr;        // ExpireMonthCombo
  QComboBox* expireYear = nullptr;         // ExpireYearCombo
  TextBox* wages = nullptr;                // WagesTxt
  QLabel* status = nullptr;                // WrestlerStatus
  QPushButton* changeStatus = nullptr;     // ChangeStatusButton
  LabelButton* confirm = nullptr;          // Label27, CONFIRM CHANGES
  LabelButton* cancel = nullptr;           // Label28, CANCEL CHANGES
  LabelButton* home = nullptr;             // Label11, HOME SCREEN

  // The roster editor's own; null in the other.
  LabelButton* makeAllHappy = nullptr;     // Label3
  LabelButton* makeAllAvailable = nullptr; // Label5
  ValueBar cond, morale, momentum;
  QComboBox* role = nullptr;               // RoleCombo
  TextBox* wins = nullptr;                 // WinsTxt
  TextBox* losses = nullptr;               // LossesTxt

  // The other-wrestlers editor's own; null in the roster editor.
  TextBox* normalName = nullptr;           // NormalNameTxt
  TextBox* shortName = nullptr;            // ShortNameTxt
  TextBox* longName = nullptr;             // LongNametxt
  QComboBox* indieBookings = nullptr;      // IndieBookingsCombo
  QComboBox* basedIn = nullptr;            // BasedInCombo
};

// Builds the controls both editors share, then the roster editor's own or the
// other editor's own, and returns them.
EditorControls BuildEditorControls(FormWindow* window, bool roster);

}  // namespace vm
