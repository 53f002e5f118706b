// EDIT OTHER WRESTLERS: the wrestler editor over everyone outside the
// player's promotion, with the three names, indie bookings and the based-in
// place.
#pragma once

#include <optional>
#include <string>

#include "windows/wrestlers/wrestler_editor.h"

namespace vm {

class Form5 : public WrestlerEditorWindow {
  Q_OBJECT
 public:
  explicit Form5(WindowHost& windows);

 protected:
  void clearOwnControls() override;
  void loadOwnControls(const std::string& wrestler, std::optional<std::size_t> i) override;
  void enableOwnControls() override;
  const std::string& shownPromotion(std::size_t i) const override;
  void readOwnEntries(WrestlerEntries& entries) const override;
  WriteResult saveEdits(const std::string& wrestler, EditedWrestler common) override;
  QString nobodyToList() const override;
};

}  // namespace vm
