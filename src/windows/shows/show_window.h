// What the show windows share: their figure rows under the instruction, the
// figure texts, and a HOME SCREEN that writes the window's file on the way out.
#pragma once

#include <QString>

#include <array>
#include <memory>
#include <string_view>

#include "model/common/numbers.h"
#include "model/store/saved_game_store.h"
#include "windows/kit/window_kit.h"

namespace vm {

class WindowHost;

// The four controls of one figure row and its caption.
struct FigureRow {
  const char* captionLabel;
  const char* caption;
  const char* figureLabel;
  const char* box;  // hidden, lying exactly over the figure label
  const char* editLabel;
  int boxLength;    // the most characters the player can type
};

// Four rows, 600 twips apart from the top 2160: the caption, the figure
// (initially "$100,000,000"), its box and an EDIT label.
void BuildFigureRows(FormWindow* window, const std::array<FigureRow, 4>& rows);

// The range of a PPV-buys or viewers figure, and the warning for any other.
inline constexpr double kFewestBuysOrViewers = 1000;
inline constexpr double kMostBuysOrViewers = 100000000;
inline const QString kBuysOrViewersMessage =
    QStringLiteral("Must be a whole numeric value in the range 1000 - 100000000.");

// A figure as its label shows it: with "##,000", a figure of hundreds of
// digits cut for display as every label cuts a long text.
QString FigureCaption(const Figure& figure);
// A figure as its box holds it: with "0", whole.
QString FigureBoxText(const Figure& figure);

// What a window that writes its file when left changes in the store: from
// its opening until it is left, every change is recorded, so that leaving
// either saves them as one change or drops them all.
class ChangesSavedOnLeaving {
 public:
  ChangesSavedOnLeaving(FormWindow& window, WindowHost& windows, StoreFile file);
  ~ChangesSavedOnLeaving();

  // The window opens: its changes are recorded from here, or go on being
  // recorded should it be opened again before it was left.
  void begin();
  // HOME SCREEN: saves the file, then shows the home screen.
  void leaveForHome();
  // The close box, after the exit question: saves the file; true when the
  // program may end.
  bool leaveForExit();

 private:
  // Saves the window's changes. When they cannot be saved, the warning is
  // shown and the player is asked whether to leave without them: Yes drops
  // them, so that the store holds what the file holds. True when the window
  // may be left.
  bool save();

  FormWindow& window_;
  WindowHost& windows_;
  StoreFile file_;
  std::unique_ptr<StoreChange> changes_;
};

}  // namespace vm
