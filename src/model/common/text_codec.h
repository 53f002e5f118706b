// The save's lines are Windows-1252 bytes. Windows show them decoded and
// encode what the player types back the same way; every byte value maps to
// one character and back, so nothing is lost on the way through a window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QString>

namespace vm {

// Bytes as the player sees them. Bytes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) show as the control characters of the same
// value, so they too come back unchanged.
QString ShowText(std::string_view bytes);

// The mark that ends a text cut for display.
inline constexpr char kCutMark[] = "...";

// Bytes as a label or a list shows them: at most kShownCharacters, more than
// any of them has room for, and the cut mark after a text cut there. A window
// that shows a long line this way stays quick; the line itself is kept whole.
// A window's label then cuts what does not fit its rows with the same mark.
inline constexpr std::size_t kShownCharacters = 300;
QString ShownText(std::string_view bytes);

// A folder's name as the player sees it: decoded as UTF-8, the file
// system's own encoding, where its bytes are valid UTF-8, and otherwise as
// Windows-1252, the encoding of the game's own texts (a save folder copied
// by a tool that kept the bytes of its name).
QString FolderNameText(std::string_view bytes);

// A path, or a message that names one, as the player sees it: each name
// between separators shown as FolderNameText shows a folder's name. A save
// folder so reads in a message as the chooser lists it, whatever the
// encoding of the folders above it.
QString PathText(std::string_view bytes);

// Typed text as bytes, or none when a character has no Windows-1252 byte
// (the caller must refuse it rather than change it silently).
std::optional<std::string> StoreText(const QString& text);

}  // namespace vm
