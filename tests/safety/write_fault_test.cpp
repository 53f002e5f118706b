// A write that the file system refuses leaves the old file whole, leaves no
// temporary beside it, names the file and the reason, and the next write works.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "model/store/save_folder.h"
#include "model/store/save_layout.h"
#include "safety/child_process.h"
#include "support/save_builder.h"

namespace vmtest {
namespace {

namespace fs = std::filesystem;
using namespace vm;

std::set<std::string> Entries(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// "ok", or the failed file's name and the reason, as one line.
std::string Outcome(const WriteResult& result) {
  return result.ok() ? "ok" : result.error().fileName + ": " + result.error().reason;
}

struct Fault {
  const char* name;
  std::function<void(const fs::path& folder)> arrange;  // done by the test, before the write
  bool asPlayer;        // the write runs in a child as an ordinary user
  bool needsRoot;       // the arrangement gives a file to another user
  std::size_t fileSizeLimit;  // 0: none; otherwise the child's file-size limit
  const char* reason;   // expected in the error
};

TEST(WriteFaults, RefusedWritesNameTheFileAndLeaveItWhole) {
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
         fs::permissions(f / "promotions.bv1", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
       }, true, true, 0, "Permission denied"},
      {"a folder where the file should be",
       [](const fs::path& f) { fs::remove(f / "promotions.bv1"); fs::create_directory(f / "promotions.bv1"); },
       false, false, 0, "folder"},
      {"out of room", [](const fs::path&) {}, false, false, 4096, "too large"},
  };

  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    if (fault.needsRoot && !RunningAsRoot()) continue;
    TempDir game;
    SaveBuilder save;
    save.promotion(std::string(SaveBuilder::kPlayer));
    const fs::path folder = save.writeTo(game.path(), "Career");
    GiveToUnprivilegedUser(game.path());
    fault.arrange(folder);
    const bool wasFolder = fs::is_directory(folder / "promotions.bv1");
    const std::string before = wasFolder ? "" : ReadBytes(folder / "promotions.bv1");
    const std::set<std::string> entries = Entries(folder);

    const ChildResult child = RunInChild([&]() -> std::string {
      if (fault.asPlayer && !DropToUnprivilegedUser()) return "could not drop privileges";
      if (fault.fileSizeLimit) {
        ::signal(SIGXFSZ, SIG_IGN);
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
    EXPECT_EQ(child.output.rfind(expectedStart, 0), 0u) << child.output;
    EXPECT_NE(child.output.find(fault.reason), std::string::npos) << child.output;
    if (!fault.asPlayer || fault.fileSizeLimit) {
      EXPECT_TRUE(child.output.ends_with("\nok")) << child.output;
      EXPECT_EQ(ReadBytes(folder / "titlehistory.bv1"), Crlf({"after the fault"}));
    }
    if (wasFolder) {
      EXPECT_TRUE(fs::is_empty(folder / "promotions.bv1"));
    } else {
      EXPECT_TRUE(ReadBytes(folder / "promotions.bv1") == before) << "the old file was changed";
    }
    EXPECT_EQ(Entries(folder), entries) << "something was left beside the file";
  }
}

TEST(WriteFaults, KeepsTheFilesModeAndWritesThroughALink) {
  TempDir game;
  SaveBuilder save;
  const fs::path folder = save.writeTo(game.path(), "Career");
  const SaveFolder sf(folder);
  fs::permissions(folder / "maindata.bv1", fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(sf.replaceFile(SaveFile::MainData, "new\r\n").ok());
  EXPECT_EQ(fs::status(folder / "maindata.bv1").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  // A save file kept elsewhere and linked into the folder stays linked.
  const fs::path elsewhere = game.path() / "momentum.real";
  fs::rename(folder / "momentum.bv1", elsewhere);
  fs::create_symlink(elsewhere, folder / "momentum.bv1");
  ASSERT_TRUE(sf.replaceFile(SaveFile::Momentum, "61\r\n").ok());
  EXPECT_TRUE(fs::is_symlink(folder / "momentum.bv1"));
  EXPECT_EQ(ReadBytes(elsewhere), "61\r\n");
}

// Whatever a stopped run left under a temporary's name is cleared by the next write.
TEST(WriteFaults, StaleTemporariesOfAnyKindAreReplaced) {
  TempDir game;
  const fs::path folder = SaveBuilder().writeTo(game.path(), "Career");
  const std::set<std::string> entries = Entries(folder);
  WriteBytes(folder / ".maindata.bv1.vaultmend-tmp", "half a fi");
  fs::permissions(folder / ".maindata.bv1.vaultmend-tmp", fs::perms::owner_read);
  fs::create_directory(folder / ".momentum.bv1.vaultmend-tmp");
  const SaveFolder sf(folder);
  EXPECT_TRUE(sf.replaceFile(SaveFile::MainData, "a\r\n").ok());
  EXPECT_TRUE(sf.replaceFile(SaveFile::Momentum, "b\r\n").ok());
  EXPECT_EQ(ReadBytes(folder / "maindata.bv1"), "a\r\n");
  EXPECT_EQ(ReadBytes(folder / "momentum.bv1"), "b\r\n");
  EXPECT_EQ(Entries(folder), entries);
}

}  // namespace
}  // namespace vmtest
