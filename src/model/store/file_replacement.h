// Replacing one file on disk whole and atomically. The only place where the
// program writes a file: it holds the system calls that make the rewrite safe
// in a folder that other programs can write into as well.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "model/store/save_folder.h"

namespace vm {

// The system's reason for an error number, in plain words.
std::string SystemReason(int code);

// The temporary a rewrite of a file with this name makes beside it.
std::string TemporaryFileName(std::string_view fileName);

// Hands one piece of the new bytes on; false once a piece could not be written.
using PutPiece = std::function<bool(std::string_view piece)>;

// Replaces the file at `file` (named `fileName` in messages) by the bytes that
// produce hands to the PutPiece it is given.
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
