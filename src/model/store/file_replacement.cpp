#include "model/store/file_replacement.h"

#include <QtGlobal>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <utility>

#if defined(Q_OS_WIN)
#include <QFile>
#include <QFileInfo>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vm {

std::string SystemReason(int code) { return std::error_code(code, std::generic_category()).message(); }

std::string TemporaryFileName(std::string_view fileName) {
  return "." + std::string(fileName) + ".vaultmend-tmp";
}

std::string FolderReason(const std::filesystem::path& folder, int code) {
  if (code != ENOENT) return SystemReason(code);
  // The nearest folder on the way that is gone is the one to name.
  std::filesystem::path gone = folder;
  std::error_code error;
  while (gone.has_parent_path() && gone.parent_path() != gone &&
         !std::filesystem::exists(gone.parent_path(), error)) {
    gone = gone.parent_path();
  }
  return "the folder \"" + gone.filename().string() + "\" no longer exists";
}

PreparedReplacement::PreparedReplacement(PreparedReplacement&& other) noexcept
    : folder_(std::exchange(other.folder_, -1)),
      name_(std::move(other.name_)),
      temporaryName_(std::move(other.temporaryName_)),
      target_(std::move(other.target_)),
      fileName_(std::move(other.fileName_)),
      pending_(std::exchange(other.pending_, false)) {}

PreparedReplacement::~PreparedReplacement() { abandon(); }

WriteResult ReplaceFileAtomically(const std::filesystem::path& file, std::string_view fileName,
                                  const std::function<void(const PutPiece&)>& produce) {
  std::optional<PreparedReplacement> prepared;
  if (WriteResult r = PrepareReplacement(file, fileName, produce, prepared); !r) return r;
  return prepared->putInPlace();
}

#if defined(Q_OS_WIN)

// Without links, owners and modes to keep, the library's files serve; the
// temporary is put in place by the file system's replacing rename.
namespace {

QString ToQString(const std::filesystem::path& p) { return QString::fromStdWString(p.wstring()); }

}  // namespace

WriteResult PrepareReplacement(const std::filesystem::path& file, std::string_view fileName,
                               const std::function<void(const PutPiece&)>& produce,
                               std::optional<PreparedReplacement>& prepared) {
  auto fail = [&](const QString& reason) {
    return WriteResult(FileError{std::string(fileName), file.string(), reason.toStdString()});
  };
  const QFileInfo info(ToQString(file));
  if (!QFileInfo(ToQString(file.parent_path())).isDir()) {
    return WriteResult(FileError{std::string(fileName), file.string(), FolderReason(file.parent_path(), ENOENT)});
  }
  if (info.isDir()) return fail(QStringLiteral("it is a folder, not a file"));
  if (info.exists() && !info.isWritable()) return fail(QStringLiteral("the file is read-only"));
  PreparedReplacement ready;
  ready.target_ = file;
  ready.fileName_ = std::string(fileName);
  ready.name_ = file.filename().string();
  ready.temporaryName_ = TemporaryFileName(ready.name_);
  const QString temporary = ToQString(file.parent_path() / ready.temporaryName_);
  QFile::remove(temporary);
  QFile out(temporary);
  if (!out.open(QIODevice::NewOnly | QIODevice::WriteOnly)) return fail(out.errorString());
  ready.pending_ = true;
  bool written = true;
  produce([&](std::string_view piece) {
    written = written && out.write(piece.data(), static_cast<qsizetype>(piece.size())) ==
                             static_cast<qint64>(piece.size());
    return written;
  });
  if (!written || !out.flush()) return fail(out.errorString());
  out.close();
  prepared.emplace(std::move(ready));
  return {};
}

WriteResult PreparedReplacement::putInPlace() {
  std::error_code error;
  std::filesystem::rename(target_.parent_path() / temporaryName_, target_, error);
  if (error) {
    abandon();
    return FileError{fileName_, target_.string(), error.message()};
  }
  pending_ = false;
  return {};
}

void PreparedReplacement::abandon() {
  if (!pending_) return;
  pending_ = false;
  std::error_code error;
  std::filesystem::remove(target_.parent_path() / temporaryName_, error);
}

#else

namespace {

// A file descriptor, closed when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(); }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Hands the descriptor over; it is no longer closed here.
  int release() { return std::exchange(fd_, -1); }
  void reset(int fd) {
    close();
    fd_ = fd;
  }
  // Closes now; false if the close reported an error.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

// What stands at a name, in words, for a message.
std::string KindOf(mode_t mode) {
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "an ordinary file";
}

// Where a file that is a link leads: the real path of the file it points to,
// or the reason it cannot be followed.
struct Followed {
  std::filesystem::path path;
  std::string refusal;  // empty when path is the file to replace
};

Followed FollowLink(const std::filesystem::path& link) {
  std::error_code ec;
  const std::string pointsTo = "it is a link to \"" + std::filesystem::read_symlink(link, ec).string() + "\"";
  struct stat info {};
  if (::stat(link.c_str(), &info) != 0) {
    const int code = errno;
    return {{}, pointsTo + (code == ENOENT ? ", which does not exist" : ", which cannot be followed: " + SystemReason(code))};
  }
  if (!S_ISREG(info.st_mode)) return {{}, pointsTo + ", which is " + KindOf(info.st_mode) + ", not a file"};
  const std::unique_ptr<char, decltype(&std::free)> real(::realpath(link.c_str(), nullptr), &std::free);
  if (!real) return {{}, pointsTo + ", which cannot be followed: " + SystemReason(errno)};
  return {real.get(), {}};
}

}  // namespace

WriteResult PrepareReplacement(const std::filesystem::path& file, std::string_view fileName,
                               const std::function<void(const PutPiece&)>& produce,
                               std::optional<PreparedReplacement>& prepared) {
  namespace fs = std::filesystem;
  auto fail = [&](const fs::path& where, std::string reason) {
    return WriteResult(FileError{std::string(fileName), where.string(), std::move(reason)});
  };

  // A link to a file is followed once, here; from then on everything happens
  // by name inside the one folder opened below, so nothing is followed again.
  fs::path target = file;
  struct stat info {};
  if (::lstat(file.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    Followed followed = FollowLink(file);
    if (!followed.refusal.empty()) return fail(file, followed.refusal);
    target = std::move(followed.path);
  }
  const fs::path folderPath = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string name = target.filename().string();
  Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) return fail(target, FolderReason(folderPath, errno));

  struct stat old {};
  const bool exists = ::fstatat(folder.get(), name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) return fail(target, SystemReason(errno));
  if (exists) {
    if (S_ISDIR(old.st_mode)) return fail(target, "it is a folder, not a file");
    // A link here is one that appeared after the file was looked at.
    if (!S_ISREG(old.st_mode)) return fail(target, "it is " + KindOf(old.st_mode) + ", not an ordinary file");
    // A file the player marked read-only is never replaced, even by a user
    // whom the permission bits do not bind.
    if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return fail(target, "the file is read-only");
    if (::faccessat(folder.get(), name.c_str(), W_OK, AT_EACCESS) != 0) return fail(target, SystemReason(errno));
  }

  // The temporary must be a new file: an exclusive create fails on anything
  // at its name, a link included, and follows nothing.
  const std::string temporaryName = TemporaryFileName(name);
  const fs::path temporary = folderPath / temporaryName;
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  // Private until it takes the old file's mode; a new file gets the usual one.
  const mode_t createMode = exists ? S_IRUSR | S_IWUSR : 0666;
  Descriptor out(-1);
  for (int attempt = 0;; ++attempt) {
    out.reset(::openat(folder.get(), temporaryName.c_str(), flags, createMode));
    if (out.valid()) break;
    if (errno != EEXIST || attempt == 2) return fail(target, SystemReason(errno));
    struct stat there {};
    if (::fstatat(folder.get(), temporaryName.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT) continue;  // gone meanwhile
      return fail(temporary, SystemReason(errno));
    }
    if (!S_ISREG(there.st_mode)) {
      return fail(temporary, KindOf(there.st_mode) + " is in the way at the name of its temporary file \"" +
                                 temporaryName + "\"; Vaultmend neither writes through it nor removes it");
    }
    // An ordinary file is a temporary left by a run that was stopped. Taking
    // the name away never changes what it names: should a link or another
    // file have taken its place meanwhile, only that name goes.
    if (::unlinkat(folder.get(), temporaryName.c_str(), 0) != 0 && errno != ENOENT) {
      return fail(temporary, SystemReason(errno));
    }
  }

  // From here the temporary is ours: it goes with the replacement unless it
  // is put in place.
  PreparedReplacement ready;
  ready.folder_ = folder.release();
  ready.name_ = name;
  ready.temporaryName_ = temporaryName;
  ready.target_ = target;
  ready.fileName_ = std::string(fileName);
  ready.pending_ = true;
  auto abandon = [&](int code) {
    out.close();
    return fail(target, SystemReason(code));
  };
  if (exists) {
    // The owner first: a change of owner clears set-id bits that the mode
    // then sets again. Only an administrator may give a file away; anyone
    // else keeps at least the group where it is one of theirs.
    if (::fchown(out.get(), old.st_uid, old.st_gid) != 0 &&
        ::fchown(out.get(), static_cast<uid_t>(-1), old.st_gid) != 0) {
      // The temporary stays the writer's own, as a file he makes would be.
    }
    if (::fchmod(out.get(), old.st_mode & 07777) != 0) return abandon(errno);
  }

  int writeError = 0;
  produce([&](std::string_view piece) {
    for (std::size_t done = 0; writeError == 0 && done < piece.size();) {
      const ssize_t n = ::write(out.get(), piece.data() + done, piece.size() - done);
      if (n > 0) {
        done += static_cast<std::size_t>(n);
      } else if (n == 0) {
        writeError = ENOSPC;
      } else if (errno != EINTR) {
        writeError = errno;
      }
    }
    return writeError == 0;
  });
  if (writeError != 0) return abandon(writeError);
  if (::fsync(out.get()) != 0) return abandon(errno);
  if (!out.close()) return abandon(errno);
  prepared.emplace(std::move(ready));
  return {};
}

WriteResult PreparedReplacement::putInPlace() {
  if (!pending_) return FileError{fileName_, target_.string(), "it was already put in place"};
  if (::renameat(folder_, temporaryName_.c_str(), folder_, name_.c_str()) != 0) {
    const int code = errno;
    abandon();
    return FileError{fileName_, target_.string(), SystemReason(code)};
  }
  pending_ = false;
  // Makes the rename itself durable. Best effort: some file systems refuse to
  // sync a folder, and the rename has happened either way.
  ::fsync(folder_);
  return {};
}

void PreparedReplacement::abandon() {
  if (pending_) ::unlinkat(folder_, temporaryName_.c_str(), 0);
  pending_ = false;
  if (folder_ >= 0) ::close(folder_);
  folder_ = -1;
}

#endif

}  // namespace vm
