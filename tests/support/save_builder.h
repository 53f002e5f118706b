// Builds small save folders for tests: fields are set by name, every other
// line gets a plausible default, and the files are written with CR LF.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/store/save_layout.h"
#include "model/store/saved_game_store.h"

namespace vmtest {

using vm::L;

struct WrestlerRecord {
  std::array<std::string, vm::kWrestlerRecordLines> lines;
  WrestlerRecord& set(L field, std::string value) {
    lines.at(vm::ListIndex(field)) = std::move(value);
    return *this;
  }
  const std::string& get(L field) const { return lines.at(vm::ListIndex(field)); }
};

struct PromotionRecord {
  std::vector<std::string> lines;  // 164
  PromotionRecord& set(std::size_t offset, std::string value) {
    lines.at(offset) = std::move(value);
    return *this;
  }
  // Sets the name, kind and figure of show block b (0..3: A1, A2, B1, B2).
  PromotionRecord& show(std::size_t b, std::string name, std::string kind, std::string figure);
};

struct TitleRecord {
  std::vector<std::string> lines;  // 20
  TitleRecord& set(std::size_t offset, std::string value) {
    lines.at(offset) = std::move(value);
    return *this;
  }
};

struct WinLossRecord {
  std::string name, gender, wins, losses;
  std::optional<std::string> momentum;  // none: no momentum line for this entry
};

class SaveBuilder {
 public:
  static constexpr std::string_view kPlayer = "Steel City Wrestling";

  explicit SaveBuilder(std::string playerPromotion = std::string(kPlayer));

  // A wrestler with defaults; the player's promotion unless told otherwise.
  WrestlerRecord& wrestler(const std::string& normalName);
  WrestlerRecord& wrestler(const std::string& normalName, const std::string& promotion);
  // A promotion record with defaults (the player's own is not added for you).
  PromotionRecord& promotion(const std::string& name);
  TitleRecord& title(const std::string& owner, const std::string& name, std::string_view typeTag,
                   const std::vector<std::string>& holders);
  SaveBuilder& winLoss(std::string name, std::string gender, std::string wins,
                       std::string losses, std::optional<std::string> momentum = "50");
  // Fills feud slot k.
  SaveBuilder& feud(std::size_t k, std::string type, std::vector<std::string> participants,
                    std::string heat = "50", std::string longevity = "10",
                    std::string state = "Hot");
  SaveBuilder& mainLine(std::size_t line, std::string value);
  SaveBuilder& history(std::string line);
  // Header lines (the ".sav" file); by default four lines.
  SaveBuilder& header(std::vector<std::string> lines);
  SaveBuilder& noHeader();
  // Replaces a data file's bytes with exactly these.
  SaveBuilder& raw(std::string fileName, std::string bytes);
  SaveBuilder& without(std::string fileName);

  std::vector<std::string>& mainData() { return main_; }
  std::vector<WrestlerRecord>& wrestlers() { return wrestlers_; }
  std::vector<PromotionRecord>& promotions() { return promotions_; }
  std::vector<TitleRecord>& titles() { return titles_; }
  std::vector<WinLossRecord>& winLosses() { return winLoss_; }
  std::vector<std::string>& historyLines() { return history_; }

  // The bytes each file gets.
  std::string fileBytes(std::string_view fileName) const;
  // Writes "<game folder>/Saved Games/<save name>/" and returns that folder.
  std::filesystem::path writeTo(const std::filesystem::path& gameFolder,
                                const std::string& saveName) const;

 private:
  std::string player_;
  std::vector<WrestlerRecord> wrestlers_;
  std::vector<PromotionRecord> promotions_;
  std::vector<TitleRecord> titles_;
  std::vector<WinLossRecord> winLoss_;
  std::vector<std::string> main_;
  std::vector<std::string> history_;
  std::optional<std::vector<std::string>> header_;
  bool writeHeader_ = true;
  std::map<std::string, std::optional<std::string>, std::less<>> raw_;
};

// A fresh folder under the system's temporary directory, removed afterwards.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
// Lines joined with CR LF after each.
std::string Crlf(const std::vector<std::string>& lines);

}  // namespace vmtest
