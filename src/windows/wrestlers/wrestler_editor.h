// The editor both wrestler windows are: Form4 (EDIT YOUR WRESTLERS, the
// player's contracted roster) and Form5 (EDIT OTHER WRESTLERS, everyone else).
// This class is what they share; each window adds its own controls through the
// hooks below: the roster window condition, morale, momentum, role, wins and
// losses and the two mass label-buttons, the other window the three names,
// indie bookings and the based-in place.
//
// The controls are the state: the selected wrestler is the text of List1, and
// every operation finds his record again by that name in the store.
#pragma once

#include <QScrollBar>
#include <QString>

#include <cstddef>
#include <optional>
#include <string>

#include "model/store/save_folder.h"
#include "model/wrestlers/deletion.h"
#include "model/wrestlers/wrestler_checks.h"
#include "model/wrestlers/wrestler_edit.h"
#include "model/wrestlers/wrestler_load.h"
#include "windows/kit/window_kit.h"
#include "windows/wrestlers/editor_controls.h"

class QCheckBox;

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
  WrestlerEditorWindow(const char* objectName, WrestlerWindow which, WindowHost& windows);

  // What each window adds to the shared steps.
  // Browse mode: clears and disables the window's own controls.
  virtual void clearOwnControls() = 0;
  // Enables or disables the window's own controls of browse mode.
  virtual void enableOwnBrowsing(bool) {}
  // Loads the window's own controls for the wrestler, at his record i when
  // there is one; then enables them.
  virtual void loadOwnControls(const std::string& wrestler, std::optional<std::size_t> i) = 0;
  virtual void enableOwnControls() = 0;
  // The promotion PromCombo shows for the wrestler at record i.
  virtual const std::string& shownPromotion(std::size_t i) const = 0;
  // After Make Available.
  virtual void madeAvailable() {}
  // Adds the window's own entries for CONFIRM's checks.
  virtual void readOwnEntries(WrestlerEntries& entries) const = 0;
  // Saves the wrestler with the shared values read; the first failed write.
  virtual WriteResult saveEdits(const std::string& wrestler, EditedWrestler common) = 0;
  // What the window says when it opens with nobody to list.
  virtual QString nobodyToList() const = 0;

  const EditorControls& ui() const { return ui_; }
  WindowHost& windows() const { return windows_; }
  Dialogs& dialogs() const;
  SavedGameStore& store() const;

  // Shows the bar's value in its label.
  static void ScrollValueLabel(const ValueBar& bar);
  // Runs the reaction whenever the bar's value changes.
  template <typename Window>
  void connectBar(const ValueBar& bar, void (Window::*reaction)()) {
    connect(bar.scroll, &QScrollBar::valueChanged, static_cast<Window*>(this), reaction);
  }
  // Shows a stored figure on its bar by the clamp rule.
  static void showClampedFigure(const ValueBar& bar, StoreList& list, std::size_t index, int low,
                                int high);
  // The bytes to store for a control's text.
  static std::string Bytes(const QString& shown);
  // Makes the selected list entry follow a wrestler's new Normal Name.
  void renameListEntry(const QString& newName);

  // A change to many wrestlers at once: the question with "Proceed?", the
  // change with its rewrite, then the notice (or what stopped the rewrite).
  void runBulkChange(const QString& question,
                     WriteResult (*change)(SavedGameStore&, const SaveFolder&),
                     const QString& notice);

 private:
  void connectReactions();
  void fillList();
  void fillExpireYears();
  void fillPromotions();
  // Enables List1 and the window's own controls of browse mode.
  void enableBrowsing(bool enabled);

  // The name of the wrestler in the editor: the text of List1, as stored.
  std::string name() const;

  // The retirement boxes' shared reaction; `box` has just changed.
  void retirementBoxChanged(QCheckBox* box, QCheckBox* other, const QString& word);
  void loadRecord(std::size_t i);

  WrestlerEntries readEntries() const;
  EditedWrestler readEdit() const;
  void showFailure(const WriteResult& result);

  WrestlerWindow which_;
  WindowHost& windows_;
  EditorControls ui_;
};

}  // namespace vm
