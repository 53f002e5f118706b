// The two wrestler editors: Form4 (EDIT YOUR WRESTLERS, the player's contracted
// roster) and Form5 (EDIT OTHER WRESTLERS, everyone else). They are twins: one
// implementation, with the roster window adding condition, morale, momentum,
// role, wins and losses and the two mass label-buttons, and the other window
// adding the three names, indie bookings and the based-in place.
//
// The controls are the state: the selected wrestler is the text of List1, and
// every operation finds his record again by that name in the store.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "model/store/save_folder.h"
#include "windows/kit/window_kit.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace vm {

class Dialogs;
class SavedGameStore;
class WindowHost;

class WrestlerEditorWindow : public FormWindow {
  Q_OBJECT
 public:
  // The home screen's menu entry: fills the list and the rebuilt drop-downs
  // from the store, clears the editor, switches from the home screen and, when
  // there is nobody to list, says so over the window.
  void Open() override;

  // Browse mode: nothing selected, every editing control cleared and disabled,
  // HOME SCREEN enabled.
  void ClearStats();

  // Reactions, connected to the controls' change signals so that a change made
  // by code runs them as a change made by the player does.
  void List1_Click();                 // loads the selected wrestler: edit mode
  // Each scroll bar's change shows its value in its label (ScrollValueLabel).
  void DrawScroll_Change();
  void AbilityScroll_Change();
  void HCScroll_Change();
  void MicScroll_Change();
  void CharismaScroll_Change();
  void RetireScroll_Change();
  void RetiredCheck_Click();
  void DecidedCheck_Click();
  void PromCombo_Click();
  void ChangeStatusButton_Click();    // Make Available
  void Label27_Click();               // CONFIRM CHANGES
  void Label28_Click();               // CANCEL CHANGES
  void DeleteWrestlerLbl_Click();     // DELETE
  void Label11_Click();               // HOME SCREEN

 protected:
  enum class Twin { Roster, Others };
  WrestlerEditorWindow(const char* objectName, Twin twin, WindowHost& windows);

  bool roster() const { return twin_ == Twin::Roster; }
  WindowHost& windows() const { return windows_; }
  Dialogs& dialogs() const;
  SavedGameStore& store() const;

  // Enables List1 (and in the roster window the two mass label-buttons).
  void enableBrowsing(bool enabled);

  // What every bar's change does: its value label shows its value.
  void ScrollValueLabel(const char* bar);
  // Runs the reaction whenever the bar's value changes.
  template <typename Window>
  void connectBar(const char* bar, void (Window::*reaction)());

  // A change to many wrestlers at once: the question with "Proceed?", the
  // change with its rewrite, then the notice (or what stopped the rewrite).
  void runBulkChange(const QString& question,
                     WriteResult (*change)(SavedGameStore&, const SaveFolder&),
                     const QString& notice);

 private:
  struct Bar {
    QScrollBar* scroll;
    QLabel* label;
  };

  void buildControls();
  void connectReactions();
  void fillList();
  void fillExpireYears();
  void fillPromotions();

  // The name of the wrestler in the editor: the text of List1, as stored.
  std::string name() const;

  // The retirement boxes' shared reaction; `box` has just changed.
  void retirementBoxChanged(QCheckBox* box, QCheckBox* other, const QString& word);
  // Shows a stored figure on its bar by the clamp rule.
  void showClampedFigure(const Bar& bar, StoreList& list, std::size_t index, int low, int high);
  void loadRecord(std::size_t i);

  // CONFIRM's checks in order; the first that fails shows its warning.
  bool checksPass();
  // Writes the edited values and rewrites the files; the first failed write.
  WriteResult saveEdits(const std::string& name);
  // Makes the selected list entry follow a wrestler's new Normal Name.
  void renameListEntry(const QString& newName);
  void showFailure(const WriteResult& result);

  Twin twin_;
  WindowHost& windows_;
  QListWidget* list_;
  std::vector<Bar> bars_;  // in ClearStats order, RetireScroll last
  // The wrestler whose deletion failed at his own files: still listed, but
  // gone from the store, with only those files left to write.
  std::optional<std::string> unfinishedDeletion_;
  // The roster wrestler whose release by CONFIRM failed at a write: his first
  // win/loss entry is already out of the store, so the next try leaves the
  // one that is first now.
  std::optional<std::string> unfinishedRelease_;
};

class Form4 : public WrestlerEditorWindow {
  Q_OBJECT
 public:
  explicit Form4(WindowHost& windows);

  void Label3_Click();  // MAKE ALL HAPPY
  void Label5_Click();  // MAKE ALL AVAILABLE
  void CondScroll_Change();
  void MoraleScroll_Change();
  void MomScroll_Change();
};

class Form5 : public WrestlerEditorWindow {
  Q_OBJECT
 public:
  explicit Form5(WindowHost& windows);
};

}  // namespace vm
