// Every file and folder under a folder, with each file's bytes: taken before
// and after something runs, it shows whatever was written.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "support/save_builder.h"

namespace vmtest {

// Relative path -> bytes; a folder is recorded as "<folder>".
using Snapshot = std::map<std::string, std::string>;

inline Snapshot TakeSnapshot(const std::filesystem::path& root) {
  Snapshot snapshot;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string name = std::filesystem::relative(entry.path(), root).string();
    snapshot[name] = entry.is_directory() ? "<folder>" : ReadBytes(entry.path());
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
