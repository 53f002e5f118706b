// A large save: every wrestler operation is one pass over the lists it
// touches, so each finishes well within a generous bound. The files go to a
// memory-backed folder where there is one, so that the bound measures the work
// rather than the disk. It catches gross slowness only; the benchmarks measure.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "model/store/save_layout.h"
#include "model/wrestlers/bulk_changes.h"
#include "model/wrestlers/deletion.h"
#include "model/wrestlers/release.h"
#include "model/wrestlers/removal.h"
#include "model/wrestlers/rename.h"
#include "model/wrestlers/wrestler_edit.h"
#include "support/save_builder.h"

namespace vm {
namespace {

constexpr std::size_t kWrestlers = 10000;
constexpr std::size_t kTitles = 500;
constexpr std::size_t kPromotions = 40;
const std::string kPlayer = "Steel City Wrestling";

// Each operation takes some tens of milliseconds in an optimised build, most
// of it writing files; a machine busy with other work can make that several
// times longer. The bound is set so that only gross slowness fails, never a
// busy machine; the better of two runs is taken. Unoptimised and sanitised
// builds are given more.
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
constexpr long long kBoundMs = 1000;
#else
constexpr long long kBoundMs = 4000;
#endif

std::string Name(std::size_t i) { return "Wrestler number " + std::to_string(100000 + i); }

// Half the wrestlers are the player's; each has a win/loss entry with its
// momentum line and is some other wrestler's valet; the promotions' name slots
// and the titles name them throughout.
SavedGameStore LargeSave() {
  SavedGameStore store;
  for (std::size_t i = 0; i < kWrestlers; ++i) {
    for (std::size_t n = 0; n < kWrestlerRecordLines; ++n)
      store[WrestlerLine(n)].append("line " + std::to_string(n));
    store[L::NormalName].set(i, Name(i));
    store[L::Promotion].set(i, i % 2 == 0 ? kPlayer : "Rival " + std::to_string(i % 7));
    store[L::Valet].set(i, Name((i + 1) % kWrestlers));
    store[L::Injury].set(i, i % 3 == 0 ? "2" : "0");
    store[L::WLNames].append(Name(i));
    store[L::WLGenders].append("Male");
    store[L::WLWins].append("10");
    store[L::WLLosses].append("5");
    store[L::Momentum].append("50");
  }
  std::vector<std::string> main(340, "md");
  main[MainDataLine::PlayerPromotionName] = kPlayer;
  store[L::MainData] = StoreList(main);
  for (std::size_t p = 0; p < kPromotions; ++p) {
    for (std::size_t n = 0; n < PromotionLine::RecordLines; ++n)
      store[L::Promotions].append(Name((p * PromotionLine::RecordLines + n) % kWrestlers));
    store[L::Promotions].set(p * PromotionLine::RecordLines, p == 0 ? kPlayer : "Rival");
  }
  for (std::size_t c = 0; c < kTitles; ++c) {
    for (std::size_t n = 0; n < ChampionshipLine::RecordLines; ++n)
      store[L::Championships].append(Name((c * 3 + n) % kWrestlers));
    store[L::Championships].set(c * ChampionshipLine::RecordLines, c % 2 ? kPlayer : "Rival");
    store[L::Championships].set(c * ChampionshipLine::RecordLines + ChampionshipLine::TitleTags,
                                c % 3 ? "<TYP=SING>" : "<TYP=TRIO>");
  }
  return store;
}

// A folder in memory (/dev/shm) where the system has one, else a temporary one.
class ScratchFolder {
 public:
  ScratchFolder() {
    namespace fs = std::filesystem;
    if (std::error_code ec; fs::is_directory("/dev/shm", ec)) {
      path_ = fs::path("/dev/shm") / ("vaultmend-speed-" + std::to_string(::getpid()));
      if (fs::create_directories(path_, ec); !ec) return;
    }
    path_ = fallback_.path();
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (path_ != fallback_.path()) std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  vmtest::TempDir fallback_;
  std::filesystem::path path_;
};

EditedWrestler Values(std::string promotion) {
  return {"50", "60", "30", "40", "55", Retirement::Years, "10", std::move(promotion), "Female", "Face", "Heavy",
          "March", "2030", "1500", true};
}

TEST(OperationSpeed, EachOperationOnTenThousandWrestlersStaysQuick) {
  const SavedGameStore large = LargeSave();
  ScratchFolder dir;
  const SaveFolder folder(dir.path());
  const std::string middle = Name(kWrestlers / 2);       // one of the player's
  const std::string other = Name(kWrestlers / 2 + 1);    // of another promotion

  RosterWrestlerEdit roster{Values("Free Agent"), false, "100", "70", "Mid Carder", "1", "2", "50"};
  OtherWrestlerEdit renamed{Values("Rival 3"), "Renamed Wrestler", "Ren", "Renamed Long", "No", "UK"};
  const struct {
    const char* name;
    std::function<WriteResult(SavedGameStore&)> run;
  } operations[] = {
      {"release", [&](auto& s) { return ReleaseFromPlayerPromotion(s, folder, middle); }},
      {"removal", [&](auto& s) { return RemoveFromAllPromotions(s, folder, other); }},
      {"rename", [&](auto& s) { return RenameWrestlerReferences(s, folder, other, "New Name"); }},
      {"roster deletion", [&](auto& s) { return DeleteRosterWrestler(s, folder, middle); }},
      {"other deletion", [&](auto& s) { return DeleteOtherWrestler(s, folder, other); }},
      {"make all happy", [&](auto& s) { return MakeAllHappy(s, folder); }},
      {"make all available", [&](auto& s) { return MakeAllAvailable(s, folder); }},
      {"roster confirm", [&](auto& s) { return ConfirmRosterWrestler(s, folder, middle, roster); }},
      {"other confirm", [&](auto& s) { return ConfirmOtherWrestler(s, folder, other, renamed); }},
      {"list", [&](auto& s) {
         EXPECT_EQ(ListedWrestlerNames(s, WrestlerWindow::Roster).size(), kWrestlers / 2);
         return WriteResult();
       }},
  };
  for (const auto& op : operations) {
    long long best = -1;
    for (int attempt = 0; attempt < 2; ++attempt) {
      SavedGameStore store = large;
      const auto start = std::chrono::steady_clock::now();
      const WriteResult result = op.run(store);
      const long long elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - start)
                                    .count();
      ASSERT_TRUE(result.ok()) << op.name << ": " << result.error().describe("write");
      if (best < 0 || elapsed < best) best = elapsed;
    }
    EXPECT_LT(best, kBoundMs) << op.name;
  }
}

}  // namespace
}  // namespace vm
