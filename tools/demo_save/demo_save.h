// The demo game folder: saves of a made-up career, written in the game's own
// file layouts, for trying the editor out and for measuring it on large saves.
#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vmdemo {

struct DemoOptions {
  std::size_t wrestlers = 150;
  // Left unset, these grow with the number of wrestlers.
  std::optional<std::size_t> promotions;
  std::optional<std::size_t> titles;
  std::optional<std::size_t> historyEntries;  // three lines each
  // Empty: the demo's two saves and a third folder without its header file.
  std::vector<std::string> saves;

  std::size_t promotionCount() const;
  std::size_t titleCount() const;
  std::size_t historyEntryCount() const;
};

inline constexpr std::size_t kMinWrestlers = 30;
inline constexpr std::size_t kMinPromotions = 2;

// The names of the folders written by default.
inline constexpr const char* kDemoSaves[] = {"Iron Harbor Career", "Saltmarsh Rebuild"};
inline constexpr const char* kHeaderlessSave = "Old Backup";

struct DemoCommand {
  std::filesystem::path gameFolder;
  DemoOptions options;
};

// The command line without the program's name; an error text when it is wrong.
std::variant<DemoCommand, std::string> ParseDemoCommand(const std::vector<std::string>& args);

// The files of one save, each as its lines: the seven data files by their
// names, then the header file's four lines.
struct DemoSave {
  std::vector<std::pair<std::string, std::vector<std::string>>> files;
  std::vector<std::string> header;
};

// The save numbered `index`: its player's promotion, date and figures depend
// on the number.
DemoSave BuildDemoSave(const DemoOptions& options, std::size_t index);

// Writes "<game folder>/Saved Games/<save>/" for every save. Each save folder
// is emptied first, so that a second run replaces the first one's files;
// other folders of "Saved Games" are left alone. An error text on failure.
std::optional<std::string> WriteDemoGameFolder(const std::filesystem::path& gameFolder,
                                               const DemoOptions& options);

// The whole program: parses the arguments, writes the folder, reports.
int RunDemoSave(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace vmdemo
