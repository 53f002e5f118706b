// A window set on a temporary game folder, with scripted message boxes.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>

#include "app/window_set.h"
#include "support/save_builder.h"
#include "support/ui_scripted_dialogs.h"
#include "windows/kit/window_kit.h"

namespace vmtest {

class WindowTest : public ::testing::Test {
 protected:
  WindowTest();
  ~WindowTest() override;

  // Writes a save into the game folder.
  std::filesystem::path addSave(const SaveBuilder& save, const std::string& name = "Career");
  // Makes the named save the chosen and loaded one, as if the player had
  // picked it and the loader had read it, without going through the windows.
  void useSave(const std::string& name = "Career");
  // The bytes of one of the loaded save's files.
  std::string fileBytes(std::string_view fileName, const std::string& save = "Career") const;

  // Creates the window set (done on first use).
  vm::WindowSet& windows();

  // Clicks a label-button (or any widget) with the left mouse button.
  static void click(QWidget* widget);
  // Double-clicks it with the events a window system delivers: press,
  // release, double-click, release.
  static void doubleClick(QWidget* widget);
  // Makes the window the active one, as it is for the player's keys. A
  // window made active gives the focus to its first control that takes it.
  static void activate(QWidget* window);
  // Enters a text box of the active window with Tab from the control before
  // it in the window's tab order (from none when the box is the only one).
  static void tabInto(QWidget* box);
  // Clicks into a text box at the place where its caret would stand before
  // the character at `position`, as the player clicks inside its text.
  static void clickInText(QLineEdit* box, int position);
  // Turns the mouse wheel over the middle of a widget by whole notches, up
  // (away from the player) for a positive count, with the event as the window
  // system delivers it: it gives the focus to a widget that takes it by the
  // wheel, and goes on to the parent when the widget ignores it.
  static void turnWheel(QWidget* widget, int notches);
  // Picks an item of a drop-down as the player does: opens its list, moves to
  // the item and presses Return, also when the item is already chosen.
  static void pick(QComboBox* combo, int index);
  // Replaces a text box's text as the player would: select all, type.
  static void type(QWidget* box, const QString& text);
  // Drags a text from another program onto the box and drops it after the
  // box's text (which must be shorter than the box is wide).
  static void dropAtEnd(QWidget* box, const QString& text);

  TempDir game;
  ScriptedDialogs dialogs;
  int endCount = 0;

 private:
  std::unique_ptr<vm::WindowSet> windows_;
};

// Checks that a label shows its text cut to what fits: within its width and
// height (one line where it is one row high), every row it has in use, the
// last one nearly full and ending with "...", and nothing but the start of
// its text before that.
void ExpectShownCutToFit(const vm::FittingLabel* label);

}  // namespace vmtest
