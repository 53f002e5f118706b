#include "model/store/save_change.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "model/store/file_replacement.h"
#include "model/store/line_writer.h"
#include "model/store/save_layout.h"

namespace vm {

namespace {

struct FileWrite {
  StoreFile file;
  std::string_view name;
};

// Each file after those whose lines it may name: the wrestlers, win/loss and
// momentum files go last.
constexpr std::array<FileWrite, kStoreFileCount> kWriteOrder = {{
    {StoreFile::MainData, SaveFile::MainData},
    {StoreFile::Promotions, SaveFile::Promotions},
    {StoreFile::Championships, SaveFile::Championships},
    {StoreFile::TitleHistory, SaveFile::TitleHistory},
    {StoreFile::Wrestlers, SaveFile::Wrestlers},
    {StoreFile::WinLoss, SaveFile::WinLoss},
    {StoreFile::Momentum, SaveFile::Momentum},
}};

// One file of the save being written.
struct Pending {
  const FileWrite* file;
  FileStamp stamp;                        // of the new bytes
  std::optional<SaveFolder::Prepared> prepared;
  std::optional<std::string> before;      // the file's bytes on disk, to put back
};

std::function<void(const PutPiece&)> Producer(const SavedGameStore& store, StoreFile file) {
  return [&store, file](const PutPiece& put) {
    LineWriter out(put);
    WriteStoreFile(store, file, out);
    out.flush();
  };
}

FileStamp StampOfProduced(const std::function<void(const PutPiece&)>& produce) {
  StampMaker maker;
  produce([&](std::string_view piece) {
    maker.add(piece);
    return true;
  });
  return maker.finish();
}

FileError Error(const SaveFolder& folder, std::string_view name, std::string reason,
                FileError::Kind kind) {
  return FileError{std::string(name), folder.filePath(name).string(), std::move(reason), kind};
}

// Reads the file as it is on disk into p.before; an error when it is not the
// file the program last read or wrote.
std::optional<FileError> CheckOnDisk(const SavedGameStore& store, const SaveFolder& folder,
                                     Pending& p) {
  const std::string_view name = p.file->name;
  const std::optional<FileStamp>& last = store.stamp(p.file->file);
  if (!folder.holds(name)) {
    if (!folder.memoryFiles() && !std::filesystem::exists(folder.path())) {
      return Error(folder, name, FolderReason(folder.path(), ENOENT), FileError::Kind::Failed);
    }
    if (!last) return std::nullopt;  // a file the save did not have, made new
    return Error(folder, name, "removed by another program after Vaultmend loaded this save",
                 FileError::Kind::ChangedElsewhere);
  }
  std::string bytes;
  if (std::optional<FileError> error = folder.readFile(name, bytes)) return error;
  if (last && !StampOf(bytes).sameBytes(*last)) {
    return Error(folder, name, "changed by another program after Vaultmend loaded this save",
                 FileError::Kind::ChangedElsewhere);
  }
  p.before = std::move(bytes);
  return std::nullopt;
}

// After a failure to put a file in place: the files already put in place get
// their old bytes back. Gives the files that could not be.
std::vector<FileError> PutBack(const SaveFolder& folder, std::vector<Pending>& placed) {
  std::vector<FileError> errors;
  for (auto p = placed.rbegin(); p != placed.rend(); ++p) {
    const std::string_view name = p->file->name;
    WriteResult r;
    if (!p->before) {
      r = Error(folder, name, "it did not exist before, and a file that did not is not removed",
                FileError::Kind::NotPutBack);
    } else {
      r = folder.putBack(name, *p->before);
    }
    for (FileError error : r.errors()) {
      error.kind = FileError::Kind::NotPutBack;
      errors.push_back(std::move(error));
    }
  }
  return errors;
}

}  // namespace

WriteResult SaveFiles(SavedGameStore& store, const SaveFolder& folder,
                      std::initializer_list<StoreFile> files) {
  std::vector<Pending> pending;
  std::vector<FileError> errors;
  for (const FileWrite& file : kWriteOrder) {
    if (std::find(files.begin(), files.end(), file.file) == files.end()) continue;
    const auto produce = Producer(store, file.file);
    Pending p{&file, StampOfProduced(produce), std::nullopt, std::nullopt};
    const std::optional<FileStamp>& last = store.stamp(file.file);
    // The same bytes, or the same lines the file held with other line ends.
    if (last && (last->sameBytes(p.stamp) || last->sameLines(p.stamp))) continue;
    if (WriteResult r = folder.prepareFile(file.name, produce, p.prepared); !r) {
      errors.insert(errors.end(), r.errors().begin(), r.errors().end());
      continue;
    }
    pending.push_back(std::move(p));
  }
  for (Pending& p : pending) {
    if (std::optional<FileError> error = CheckOnDisk(store, folder, p)) errors.push_back(*error);
  }
  if (!errors.empty()) return WriteResult(std::move(errors));  // the temporaries go with pending

  for (std::size_t i = 0; i < pending.size(); ++i) {
    if (WriteResult r = pending[i].prepared->putInPlace(); !r) {
      errors = r.errors();
      std::vector<Pending> placed(std::make_move_iterator(pending.begin()),
                                  std::make_move_iterator(pending.begin() + static_cast<std::ptrdiff_t>(i)));
      std::vector<FileError> notPutBack = PutBack(folder, placed);
      errors.insert(errors.end(), notPutBack.begin(), notPutBack.end());
      return WriteResult(std::move(errors));
    }
  }
  for (Pending& p : pending) {
    p.stamp.modified = folder.modifiedTime(p.file->name);
    store.setStamp(p.file->file, p.stamp);
  }
  return {};
}

WriteResult SaveChange(SavedGameStore& store, const SaveFolder& folder,
                       std::initializer_list<StoreFile> files, const std::function<void()>& change) {
  StoreChange made(store);
  change();
  WriteResult written = SaveFiles(store, folder, files);
  if (written) {
    made.keep();
  } else {
    made.undo();
  }
  return written;
}

}  // namespace vm
