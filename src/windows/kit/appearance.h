// The look every window shares: the game's colours, the button pointer and
// the pictures embedded in the program.
#pragma once

#include <QColor>
#include <QCursor>
#include <QPixmap>
#include <QWidget>

#include <optional>
#include <string_view>

namespace vm {

// A colour given as the game's BGR number (255 is red, 49344 dark yellow).
QColor BgrColor(int bgr);
namespace Colour {
inline constexpr int White = 16777215;
inline constexpr int Black = 0;
inline constexpr int Silver = 12632256;
inline constexpr int Olive = 32896;
inline constexpr int DarkYellow = 49344;
inline constexpr int Red = 255;
inline constexpr int Green = 65280;
}  // namespace Colour

// Sets a widget's text and background colours; a background of none is transparent.
void SetColours(QWidget* widget, int foreground, std::optional<int> background);

// The pointer every label-button and interactive control shows.
const QCursor& ButtonCursor();

// Picture resources embedded in the program.
QPixmap Picture(std::string_view name);

}  // namespace vm
