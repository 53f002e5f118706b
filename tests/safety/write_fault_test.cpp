// A write that the file system refuses leaves the old file whole, leaves no
// temporary beside it, names the file and the reason, and the next write works.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "model/store/save_folder.h"
#include "model/store/save_layout.h"
#include "safety/child_process.h"
#include "model/store/loader.h"
#include "model/store/save_folder.h"
#include "model/store/save_layout.h"
#include "safety/folder_snapshot.h"
#include "support/save_builder.h"

namespace vmtest {
namespace {

namespace fs = std::filesystem;
using namespace vm;

// Lists only the names directly inside the folder, not below it, as a set, so comparing two calls
// shows a temporary or other entry left beside the save files whatever order the directory yields
// them in.
std::set<std::string> Entries(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// "ok", or the failed file's name and the reason, as one line.
std::string Outcome(const WriteResult& result) {
  // For a failed write this gives, for example, "promotions.bv1: Permission denied"; the test
  // below checks that the child's output starts with the file name and, when a second write runs,
  // ends with "\nok".
  return result.ok() ? "ok" : result.error().fileName + ": " + result.error().reason;
}

// One way for the file system to refuse the write of "promotions.bv1"; a case with needsRoot is
// skipped unless the test runs as root, and a nonzero fileSizeLimit is applied only inside the
// child.
struct Fault {
  const char* name;
  std::function<void(const fs::path& folder)> arrange;  // done by the test, before the write
  bool asPlayer;        // the write runs in a child as an ordinary user
  bool needsRoot;       // the arrangement gives a file to another user
  std::size_t fileSizeLimit;  // 0: none; otherwise the child's file-size limit
  const char* reason;   // expected in the error
};

TEST(WriteFaults, RefusedWritesNameTheFileAndLeaveItWhole) {
  // 64 KiB of figures, so with the 4096-byte file-size limit of the "out of room" case the write
  // must exceed the limit and fail.
  const std::string bigFigures(64 * 1024, '7');
  const Fault faults[] = {
      {"read-only save folder",
       [](const fs::path& f) { fs::permissions(f, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write, fs::perm_options::remove); },
       true, false, 0, "Permission denied"},
      {"read-only file, as its owner",
       [](const fs::path& f) { fs::permissions(f / "promotions.bv1", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read); },
       true, false, 0, "read-only"},
      {"read-only file, as this user (binds even for root)",
       [](const fs::path& f) { fs::permissions(f / "promotions.bv1", fs::perms::owner_read); },
       false, false, 0, "read-only"},
      {"file owned by another user", [](const fs::path& f) {
         ::chown((f / "promotions.bv1").c_str(), 0, 0);
         // After the chown to user and group 0, mode 0644 lets the unprivileged player read the
         // file but not write it.
         fs::permissions(f / "promotions.bv1", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
       }, true, true, 0, "Permission denied"},
      {"a folder where the file should be",
       [](const fs::path& f) { fs::remove(f / "promotions.bv1"); fs::create_directory(f / "promotions.bv1"); },
       false, false, 0, "folder"},
      {"out of room", [](const fs::path&) {}, false, false, 4096, "too large"},
  };

  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    // Giving a file to user 0 needs root, so without it this case is skipped instead of failing.
    if (fault.needsRoot && !RunningAsRoot()) continue;
    // Each fault gets a fresh game folder, so no fault's arrangement carries into the next.
    TempDir game;
    SaveBuilder save;
    save.promotion(std::string(SaveBuilder::kPlayer));
    const fs::path folder = save.writeTo(game.path(), "Career");
    // The game folder goes to the unprivileged user first and the fault is arranged afterwards, on
    // top of that ownership.
    GiveToUnprivilegedUser(game.path());
    fault.arrange(folder);
    // A folder at the file's name cannot be read as bytes, so in that case there is nothing to
    // compare and emptiness is checked instead.
    const bool wasFolder = fs::is_directory(folder / "promotions.bv1");
    const std::string before = wasFolder ? "" : ReadBytes(folder / "promotions.bv1");
    const std::set<std::string> entries = Entries(folder);

    // Dropping privileges and lowering the file-size limit both change the process they run in, so
    // the writes happen in a child and only the outcome text comes back.
    const ChildResult child = RunInChild([&]() -> std::string {
      if (fault.asPlayer && !DropToUnprivilegedUser()) return "could not drop privileges";
      if (fault.fileSizeLimit) {
        ::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limits are the same, so the child cannot raise its own limit again.
        const rlimit limit{fault.fileSizeLimit, fault.fileSizeLimit};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return "could not limit the file size";
      }
      const SaveFolder sf(folder);
      std::string out = Outcome(sf.replaceFile(SaveFile::Promotions, bigFigures));
      // The program goes on: a write that the fault does not touch still works.
      if (!fault.asPlayer || fault.fileSizeLimit) {
        out += "\n" + Outcome(sf.replaceFile(SaveFile::TitleHistory, Crlf({"after the fault"})));
      }
      return out;
    });
    ASSERT_TRUE(child.exitedNormally);
    const std::string expectedStart = "promotions.bv1: ";
    // rfind with position 0 returns 0 only if the output begins with the prefix, which means the
    // first write was refused rather than reported as "ok".
    EXPECT_EQ(child.output.rfind(expectedStart, 0), 0u) << child.output;
    EXPECT_NE(child.output.find(fault.reason), std::string::npos) << child.output;
    if (!fault.asPlayer || fault.fileSizeLimit) {
      EXPECT_TRUE(child.output.ends_with("\nok")) << child.output;
      EXPECT_EQ(ReadBytes(folder / "titlehistory.bv1"), Crlf({"after the fault"}));
    }
    // The write must not have put anything inside the folder that stood at the file's name.
    if (wasFolder) {
      EXPECT_TRUE(fs::is_empty(folder / "promotions.bv1"));
    } else {
      EXPECT_TRUE(ReadBytes(folder / "promotions.bv1") == before) << "the old file was changed";
    }
    // An unchanged set of names means no temporary was left behind after the refusal.
    EXPECT_EQ(Entries(folder), entries) << "something was left beside the file";
  }
}

// A save folder that other programs can write into: whatever stands at a
// temporary's name is never written or followed, and a file that is a link
// is replaced where it lies or, leading nowhere, refused. Reading keeps the
// same rule.
struct LinkCase {
  const char* name;
  // Arranged before the write: the save folder, and a folder outside it.
  std::function<void(const fs::path& save, const fs::path& elsewhere)> arrange;
  const char* refusal;      // nullptr: "momentum.bv1" is written; else part of the reason
  const char* failingPath;  // the path the refusal names, under the game folder
  const char* changes;      // everything that changed under the game folder
  bool loads;               // the save still loads afterwards
};

TEST(WriteFaults, LinksAndWhateverStandsAtTheTemporaryName) {
  // Relative to the game folder; cases keep pointers into this string, so it is declared before
  // them and lives until the loop ends.
  const std::string tmp = "Saved Games/Career/.momentum.bv1.vaultmend-tmp";
  // Moves the real file out of the save folder and leaves a symbolic link in its place; a
  // successful write must then change only the target, as the expected " ~elsewhere/momentum.real"
  // says.
  auto elsewhereFile = [](const fs::path& save, const fs::path& elsewhere) {
    fs::rename(save / "momentum.bv1", elsewhere / "momentum.real");
    fs::create_symlink(elsewhere / "momentum.real", save / "momentum.bv1");
  };
  const LinkCase cases[] = {
      {"a link planted at the temporary name, to a file outside",
       [](const fs::path& save, const fs::path& elsewhere) {
         fs::create_symlink(elsewhere / "notes.txt", save / ".momentum.bv1.vaultmend-tmp");
       },
       "a symbolic link is in the way at the name of its temporary file \".momentum.bv1.vaultmend-tmp\"",
       tmp.c_str(), "", true},
      {"a link planted at the temporary name, to nothing yet",
       [](const fs::path& save, const fs::path& elsewhere) {
         fs::create_symlink(elsewhere / "new.txt", save / ".momentum.bv1.vaultmend-tmp");
       },
       "a symbolic link is in the way", tmp.c_str(), "", true},
      {"a folder at the temporary name",
       [](const fs::path& save, const fs::path&) { fs::create_directory(save / ".momentum.bv1.vaultmend-tmp"); },
       "a folder is in the way", tmp.c_str(), "", true},
      {"a pipe at the temporary name",
       [](const fs::path& save, const fs::path&) { ::mkfifo((save / ".momentum.bv1.vaultmend-tmp").c_str(), 0600); },
       "a pipe is in the way", tmp.c_str(), "", true},
      {"a read-only temporary left by a killed run",
       [](const fs::path& save, const fs::path&) {
         // A stale, read-only temporary is not a refusal: the expected changes show it removed and
         // momentum.bv1 rewritten.
         WriteBytes(save / ".momentum.bv1.vaultmend-tmp", "half a fi");
         fs::permissions(save / ".momentum.bv1.vaultmend-tmp", fs::perms::owner_read);
       },
       nullptr, nullptr, " -Saved Games/Career/.momentum.bv1.vaultmend-tmp ~Saved Games/Career/momentum.bv1", true},
      {"a link to a file elsewhere", elsewhereFile, nullptr, nullptr, " ~elsewhere/momentum.real", true},
      {"a link to a file whose folder has a link at the temporary name",
       [&](const fs::path& save, const fs::path& elsewhere) {
         // The temporary is made beside the link's target, so the link planted in that folder is
         // the one refused, and the refusal names it under elsewhere.
         elsewhereFile(save, elsewhere);
         fs::create_symlink(elsewhere / "notes.txt", elsewhere / ".momentum.real.vaultmend-tmp");
       },
       "\".momentum.real.vaultmend-tmp\"", "elsewhere/.momentum.real.vaultmend-tmp", "", true},
      {"a link to nothing",
       [](const fs::path& save, const fs::path& elsewhere) {
         // A link that leads nowhere is refused and, as loads is false, the save no longer loads
         // either.
         fs::remove(save / "momentum.bv1");
         fs::create_symlink(elsewhere / "gone.bv1", save / "momentum.bv1");
       },
       "elsewhere/gone.bv1\", which does not exist", "Saved Games/Career/momentum.bv1", "", false},
      {"a link to a folder",
       [](const fs::path& save, const fs::path& elsewhere) {
         fs::remove(save / "momentum.bv1");
         fs::create_symlink(elsewhere, save / "momentum.bv1");
       },
       "which is a folder, not a file", "Saved Games/Career/momentum.bv1", "", false},
      {"a pipe in the file's place",
       [](const fs::path& save, const fs::path&) {
         fs::remove(save / "momentum.bv1");
         ::mkfifo((save / "momentum.bv1").c_str(), 0600);
       },
       "it is a pipe, not an ordinary file", "Saved Games/Career/momentum.bv1", "", false},
      {"a file with a second name elsewhere, which keeps the old bytes",
       [](const fs::path& save, const fs::path& elsewhere) {
         // Only the save's name is expected to change while momentum.copy keeps its bytes, so the
         // file must be replaced by a new one rather than overwritten in place.
         fs::create_hard_link(save / "momentum.bv1", elsewhere / "momentum.copy");
       },
       nullptr, nullptr, " ~Saved Games/Career/momentum.bv1", true},
  };

  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir game;
    const fs::path save = SaveBuilder().writeTo(game.path(), "Career");
    const fs::path elsewhere = game.path() / "elsewhere";
    fs::create_directory(elsewhere);
    // Gives the planted links an existing target whose bytes the snapshot can show were never
    // written through a link.
    WriteBytes(elsewhere / "notes.txt", "another program's file");
    c.arrange(save, elsewhere);
    // Taken after the arrangement, so only what the write itself did shows up as a difference.
    const Snapshot before = TakeSnapshot(game.path());

    const SaveFolder sf(save);
    const WriteResult result = sf.replaceFile(SaveFile::Momentum, "61\r\n");
    if (c.refusal) {
      ASSERT_FALSE(result.ok());
      EXPECT_EQ(result.error().fileName, "momentum.bv1");
      EXPECT_NE(result.error().reason.find(c.refusal), std::string::npos) << result.error().reason;
      EXPECT_EQ(result.error().path, (game.path() / c.failingPath).string());
    } else {
      // The message after ASSERT_TRUE is built only on failure, so error() is read only when the
      // result is not ok.
      ASSERT_TRUE(result.ok()) << result.error().describe("write");
      EXPECT_EQ(ReadBytes(save / "momentum.bv1"), "61\r\n");
    }
    EXPECT_EQ(Differences(before, TakeSnapshot(game.path())), c.changes);
    const LoadOutcome loaded = LoadSavedGame(sf);
    // loaded.error being empty means the save loaded; every case but the dangling link, the link
    // to a folder and the pipe expects that.
    EXPECT_EQ(!loaded.error, c.loads);
    if (loaded.error) {
      EXPECT_EQ(loaded.error->fileName, "momentum.bv1");
    }
  }
}

// A rewrite keeps the file's owner, group and mode: an administrator's
// rewrite leaves the player's file his own.
struct OwnerCase {
  const char* name;
  bool asPlayer;     // the write runs as the player, who owns the save
  fs::perms mode;
};

TEST(WriteFaults, KeepsTheFilesOwnerGroupAndMode) {
  using P = fs::perms;
  const OwnerCase cases[] = {
      {"rewritten by the administrator", false, P::owner_read | P::owner_write | P::group_read},
      {"rewritten by the player", true, P::owner_read | P::owner_write | P::others_read},
  };
  for (const OwnerCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir game;
    const fs::path save = SaveBuilder().writeTo(game.path(), "Career");
    GiveToUnprivilegedUser(game.path());
    // The mode is set after the folder is handed to the player, so it is the mode the player's
    // file carries before the rewrite.
    fs::permissions(save / "maindata.bv1", c.mode);
    struct stat before {};
    ASSERT_EQ(::stat((save / "maindata.bv1").c_str(), &before), 0);

    const ChildResult child = RunInChild([&]() -> std::string {
      if (c.asPlayer && !DropToUnprivilegedUser()) return "could not drop privileges";
      return Outcome(SaveFolder(save).replaceFile(SaveFile::MainData, "new\r\n"));
    });
    ASSERT_TRUE(child.exitedNormally);
    EXPECT_EQ(child.output, "ok");
    struct stat after {};
    ASSERT_EQ(::stat((save / "maindata.bv1").c_str(), &after), 0);
    // A different inode shows the file was replaced, so matching owner, group and mode prove they
    // were carried over to the new file.
    EXPECT_NE(after.st_ino, before.st_ino) << "not replaced";
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode, before.st_mode);
  }
}

}  // namespace
}  // namespace vmtest
