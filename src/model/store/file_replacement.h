// Replacing one file on disk whole and atomically. The only place where the
// program writes a file: it holds the system calls that make the rewrite safe
// in a folder that other programs can write into as well.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/store/save_folder.h"

namespace vm {

// The system's reason for an error number, in plain words.
std::string SystemReason(int code);

// The temporary a rewrite of a file with this name makes beside it.
std::string TemporaryFileName(std::string_view fileName);

// A new file written whole and synced beside the file it is to replace,
// ready to be put in its place. Until then the file is as it was; a
// replacement dropped without being put in place removes its temporary.
class PreparedReplacement {
 public:
  PreparedReplacement(PreparedReplacement&& other) noexcept;
  PreparedReplacement& operator=(PreparedReplacement&&) = delete;
  PreparedReplacement(const PreparedReplacement&) = delete;
  PreparedReplacement& operator=(const PreparedReplacement&) = delete;
  ~PreparedReplacement();

  // Renames the temporary over the file, then syncs the folder. Once.
  WriteResult putInPlace();

 private:
  friend WriteResult PrepareReplacement(const std::filesystem::path&, std::string_view,
                                        const std::function<void(const PutPiece&)>&,
                                        std::optional<PreparedReplacement>&);
  PreparedReplacement() = default;
  void abandon();

  int folder_ = -1;               // the replaced file's folder, open
  std::string name_;              // the replaced file's name in it
  std::string temporaryName_;     // the temporary's name in it
  std::filesystem::path target_;  // the replaced file, for messages
  std::string fileName_;          // the name messages give the file
  bool pending_ = false;          // the temporary is there, not yet put in place
};

// Writes the bytes that produce hands to the PutPiece it is given into a
// temporary for the file at `file` (named `fileName` in messages), with every
// check of ReplaceFileAtomically, and syncs it; on success `prepared` holds
// it, ready to be put in place.
WriteResult PrepareReplacement(const std::filesystem::path& file, std::string_view fileName,
                               const std::function<void(const PutPiece&)>& produce,
                               std::optional<PreparedReplacement>& prepared);

// The reason to give when a file's folder cannot be opened: a folder that
// is gone, or one above it that is, is named as no longer there.
std::string FolderReason(const std::filesystem::path& folder, int code);

// Replaces the file at `file` (named `fileName` in messages) by the bytes that
// produce hands to the PutPiece it is given: PrepareReplacement, then
// putInPlace.
//
// A file that is a symbolic link to an ordinary file is followed: that file
// is replaced in its own folder and the link stays as it is. A link to
// nothing, to a folder or to anything else is refused, as is a folder, a pipe
// or another thing that is not an ordinary file in the file's place, and a
// file with no write permission bit set.
//
// The bytes go to a temporary (TemporaryFileName) beside the replaced file,
// created new and never through a link. It takes the old file's owner, group
// and mode (the owner where the system permits it), is flushed to the disk and
// renamed over the old file, and the folder is flushed. An ordinary file
// already at the temporary's name is a temporary left by a stopped run and is
// removed first; anything else there refuses the write and is left alone. On
// failure the old file is untouched and the temporary is removed.
WriteResult ReplaceFileAtomically(const std::filesystem::path& file, std::string_view fileName,
                                  const std::function<void(const PutPiece&)>& produce);

}  // namespace vm
