// What the show windows share: their figure rows under the instruction, the
// figure texts, and a HOME SCREEN that writes the window's file on the way out.
#pragma once

#include <QString>

#include <array>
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

// The write of a window that writes its file when left: the file is saved
// (with any file an earlier save left unwritten). A failed write is
// reported; false then, with nothing lost.
bool WriteWindowFile(WindowHost& windows, StoreFile file);

// HOME SCREEN of a window that writes its file when left: the file is
// written, then the home screen is shown. After a failed write the player
// stays in the window.
void WriteAndGoHome(FormWindow* window, WindowHost& windows, StoreFile file);

}  // namespace vm
