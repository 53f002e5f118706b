// Shared steps for the show and feud window tests.
#pragma once

#include <QLabel>
#include <QLineEdit>

#include <filesystem>
#include <string>
#include <string_view>

#include "support/ui_window_fixture.h"
#include "windows/kit/dialogs.h"
#include "windows/home/home_window.h"

namespace vmtest {

class ShowWindowTest : public WindowTest {
 protected:
  // Writes the save and loads it, as LOAD THIS SAVE would.
  void load(const SaveBuilder& save) {
    addSave(save);
    useSave();
  }

  // Makes the next write of a save file fail: a folder stands where the file was.
  // A folder stands in the file's place until unblockFile puts the file back.
  void blockFile(std::string_view fileName) {
    const std::filesystem::path file = game.path() / "Saved Games" / "Career" / std::string(fileName);
    std::filesystem::rename(file, game.path() / "blocked");
    std::filesystem::create_directory(file);
  }
  void unblockFile(std::string_view fileName) {
    const std::filesystem::path file = game.path() / "Saved Games" / "Career" / std::string(fileName);
    std::filesystem::remove(file);
    std::filesystem::rename(game.path() / "blocked", file);
  }

  // The same lines ending in LF only: a rewrite is then told by its CR LF endings.
  static std::string LfOnly(std::string crlf) {
    std::string out;
    for (char c : crlf)
      if (c != '\r') out += c;
    return out;
  }

  // Loads the save with one file's lines ending in LF only, and gives back the
  // bytes a rewrite of that file, unchanged, must leave.
  std::string loadWithLfEndings(SaveBuilder save, std::string_view fileName) {
    const std::string rewritten = save.fileBytes(fileName);
    save.raw(std::string(fileName), LfOnly(rewritten));
    load(save);
    return rewritten;
  }

  // HOME SCREEN while the file cannot be written: a warning naming the file,
  // the question whether to leave without saving, and with No the player
  // stays in the window; once the file can be written again, HOME SCREEN
  // writes it and goes back to the home screen.
  void homeScreenFailsThenSucceeds(QWidget* window, QWidget* homeScreen, std::string_view fileName) {
    blockFile(fileName);
    dialogs.expectWarningContaining({QString::fromUtf8(fileName.data(), fileName.size())});
    dialogs.expectQuestion(vm::kLeaveWithoutSavingQuestion, false);
    click(homeScreen);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(onHomeScreen());
    unblockFile(fileName);
    click(homeScreen);
    EXPECT_TRUE(onHomeScreen());
    EXPECT_FALSE(window->isVisible());
  }

  static QString Text(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    return qobject_cast<QLineEdit*>(w)->text();
  }

  bool onHomeScreen() { return windows().form3().isVisible(); }
};

}  // namespace vmtest
