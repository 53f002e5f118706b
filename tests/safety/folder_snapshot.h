// Every file and folder under a folder, with each file's bytes: taken before
// and after something runs, it shows whatever was written.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "support/save_builder.h"

namespace vmtest {

// Relative path -> bytes; a folder is recorded as "<folder>", a link as
// "<link to TARGET>" (never followed) and anything else as "<other>".
using Snapshot = std::map<std::string, std::string>;

inline Snapshot TakeSnapshot(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  Snapshot snapshot;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string name = entry.path().lexically_relative(root).string();
    const fs::file_status status = entry.symlink_status();
    if (fs::is_symlink(status)) snapshot[name] = "<link to " + fs::read_symlink(entry.path()).string() + ">";
    else if (fs::is_directory(status)) snapshot[name] = "<folder>";
    else if (fs::is_regular_file(status)) snapshot[name] = ReadBytes(entry.path());
    else snapshot[name] = "<other>";
  }
  return snapshot;
}

// The names whose entries differ, appeared or disappeared.
inline std::string Differences(const Snapshot& before, const Snapshot& after) {
  std::string out;
  for (const auto& [name, bytes] : before) {
    auto it = after.find(name);
    if (it == after.end()) out += " -" + name;
    else if (it->second != bytes) out += " ~" + name;
  }
  for (const auto& [name, bytes] : after) {
    if (!before.contains(name)) out += " +" + name;
  }
  return out;
}

}  // namespace vmtest
