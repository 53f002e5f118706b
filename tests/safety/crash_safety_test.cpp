// A rewrite killed at any moment leaves every file of the save either as it was
// or as it was meant to become, and the next rewrite leaves nothing beside it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "model/store/loader.h"
#include "model/store/save_folder.h"
#include "model/store/save_layout.h"
#include "safety/child_process.h"
#include "safety/rewrite_every_file.h"
#include "support/save_builder.h"

namespace vmtest {
namespace {

namespace fs = std::filesystem;
using namespace vm;
using Clock = std::chrono::steady_clock;

using Files = std::map<std::string, std::string, std::less<>>;

Files ReadSave(const fs::path& folder) {
  Files files;
  for (std::string_view name : SaveFile::All) files[std::string(name)] = ReadBytes(folder / name);
  return files;
}

std::set<std::string> Entries(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// A save of the given size on disk, and the store after a round of edits that
// makes every file change: some grow, some shrink, some keep their length.
struct Scenario {
  fs::path folder;
  Files before;
  Files after;
  SavedGameStore edited;
  std::set<std::string> entries;
};

Scenario MakeScenario(const fs::path& game, std::size_t wrestlers) {
  SaveBuilder save;
  save.promotion(std::string(SaveBuilder::kPlayer));
  for (int p = 0; p < 20; ++p) save.promotion("Rival " + std::to_string(p));
  for (std::size_t k = 0; k < wrestlers; ++k) {
    const std::string name = "Wrestler " + std::to_string(k);
    save.wrestler(name, k % 3 == 0 ? std::string(SaveBuilder::kPlayer) : "Rival " + std::to_string(k % 20));
    save.winLoss(name, "Male", std::to_string(k % 50), std::to_string(k % 7));
  }
  for (int t = 0; t < 30; ++t) {
    save.title(std::string(SaveBuilder::kPlayer), "Title " + std::to_string(t), "<TYP=SING>",
               {"Wrestler " + std::to_string(t)});
  }
  for (int h = 0; h < 300; ++h) save.history("History line " + std::to_string(h));

  Scenario s;
  s.folder = save.writeTo(game, "Career");
  s.before = ReadSave(s.folder);
  s.entries = Entries(s.folder);
  LoadOutcome loaded = LoadSavedGame(SaveFolder(s.folder));
  EXPECT_FALSE(loaded.error);
  s.edited = std::move(loaded.store);
  SavedGameStore& st = s.edited;
  st.removeWrestlerAt(0);                          // wrestlers: shorter
  st.removeWinLossAt(0);                           // win/loss and momentum: shorter
  st[L::MainData].set(MainDataLine::PromoterRating, "99");
  st[L::Promotions].set(PromotionLine::BankBalance, "123456789012");
  st[L::Championships].set(ChampionshipLine::TitleHolder, "Vacant");
  for (int h = 0; h < 3; ++h) st[L::TitleHistory].append("Vacated " + std::to_string(h));  // longer

  TempDir reference;
  fs::create_directories(reference.path());
  EXPECT_TRUE(RewriteEveryFile(SaveFolder(reference.path()), st));
  s.after = ReadSave(reference.path());
  for (const auto& [name, bytes] : s.before) EXPECT_TRUE(bytes != s.after[name]) << name << " does not change";
  return s;
}

struct Tally {
  int trials = 0;
  int interrupted = 0;     // some file still held its old content
  int mixed = 0;           // old and new files side by side
  int staleTemporary = 0;  // a temporary was left beside a file
};

// Runs the rewrites in a child, kills it after the delay, and checks what is on disk.
void KillTrial(const Scenario& s, std::chrono::microseconds delay, Tally& tally) {
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) ::_exit(RewriteEveryFile(SaveFolder(s.folder), s.edited) ? 0 : 1);
  std::this_thread::sleep_for(delay);
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFEXITED(status)) {
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the rewrites failed in the child";
  }

  ++tally.trials;
  int oldFiles = 0, newFiles = 0;
  const Files onDisk = ReadSave(s.folder);
  for (const auto& [name, bytes] : onDisk) {
    const bool isOld = bytes == s.before.at(name);
    const bool isNew = bytes == s.after.at(name);
    ASSERT_TRUE(isOld || isNew) << name << " is neither old nor new after a kill at "
                                << delay.count() << " us (" << bytes.size() << " bytes)";
    oldFiles += isOld;
    newFiles += isNew;
  }
  tally.interrupted += oldFiles > 0;
  tally.mixed += oldFiles > 0 && newFiles > 0;
  tally.staleTemporary += Entries(s.folder) != s.entries;

  // The next successful write of every file puts the old save back and must
  // leave nothing else in the folder.
  const SaveFolder folder(s.folder);
  for (const auto& [name, bytes] : s.before) ASSERT_TRUE(folder.replaceFile(name, bytes).ok()) << name;
  ASSERT_EQ(Entries(s.folder), s.entries) << "left behind after a kill at " << delay.count() << " us";
  ASSERT_TRUE(ReadSave(s.folder) == s.before) << "the old save did not come back";
}

TEST(CrashSafety, KilledRewritesLeaveOldOrNewFilesAndNothingBehind) {
  struct Size {
    std::size_t wrestlers;
    int trials;
  };
  const Size sizes[] = {{10, 80}, {1000, 70}, {10000, 60}};
  const unsigned start = std::random_device{}();
  std::mt19937 rng(start);
  SCOPED_TRACE("start " + std::to_string(start));

  Tally total;
  for (const Size& size : sizes) {
    SCOPED_TRACE(std::to_string(size.wrestlers) + " wrestlers");
    TempDir game;
    const Scenario s = MakeScenario(game.path(), size.wrestlers);
    ASSERT_FALSE(HasFailure());

    // Uninterrupted runs give the span over which the kills are spread (the
    // shorter of two, so that a moment of load elsewhere does not stretch it).
    std::chrono::microseconds span = std::chrono::microseconds::max();
    for (int run = 0; run < 2; ++run) {
      const auto start = Clock::now();
      const ChildResult full = RunInChild([&] { return RewriteEveryFile(SaveFolder(s.folder), s.edited) ? "ok" : "failed"; });
      span = std::min(span, std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start));
      ASSERT_EQ(full.output, "ok");
      ASSERT_TRUE(ReadSave(s.folder) == s.after) << "an uninterrupted run did not write the new save";
      for (const auto& [name, bytes] : s.before) ASSERT_TRUE(SaveFolder(s.folder).replaceFile(name, bytes).ok());
    }

    // Kill moments spread evenly over the span and a little past it, each jittered.
    Tally tally;
    std::uniform_real_distribution<double> jitter(0.0, 1.0);
    for (int t = 0; t < size.trials; ++t) {
      const double at = (t + jitter(rng)) / size.trials * 1.1;
      KillTrial(s, std::chrono::microseconds(static_cast<long>(at * static_cast<double>(span.count()))), tally);
      if (HasFatalFailure()) return;
    }
    total.trials += tally.trials;
    total.interrupted += tally.interrupted;
    total.mixed += tally.mixed;
    total.staleTemporary += tally.staleTemporary;
    std::printf("[ trials   ] %zu wrestlers: %d kills over %lld us, %d interrupted, %d mixed, %d left a temporary\n",
                size.wrestlers, tally.trials, static_cast<long long>(span.count()), tally.interrupted,
                tally.mixed, tally.staleTemporary);
  }
  EXPECT_GE(total.trials, 200);
  // The kills really landed inside the rewrites, between files and inside one.
  EXPECT_GT(total.mixed, 0);
  EXPECT_GT(total.staleTemporary, 0);
}

}  // namespace
}  // namespace vmtest
