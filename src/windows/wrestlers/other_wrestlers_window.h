// EDIT OTHER WRESTLERS: the wrestler editor over everyone outside the
// player's promotion, with the three names, indie bookings and the based-in
// place.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "windows/wrestlers/wrestler_editor.h"

namespace vm {

class Form5 : public WrestlerEditorWindow {
  Q_OBJECT
 public:
  explicit Form5(WindowHost& windows);

  void Open() override;

 protected:
  void clearOwnControls() override;
  void loadOwnControls(const std::string& wrestler, std::optional<std::size_t> i) override;
  void enableOwnControls() override;
  const std::string& shownPromotion(std::size_t i) const override;
  void readOwnEntries(WrestlerEntries& entries) const override;
  WriteResult saveEdits(const std::string& wrestler, EditedWrestler common) override;
  QString nobodyToList() const override;
  WriteResult deleteWrestler(const std::string& wrestler) override;

 private:
  // Wrestlers whose rename by CONFIRM stopped at a failed write, by the name
  // they have now, with the names they had before: some of their references
  // may still hold one of those, so the next CONFIRM or DELETE of him carries
  // them over first.
  std::map<std::string, std::vector<std::string>, std::less<>> unfinishedRenames_;
};

}  // namespace vm
