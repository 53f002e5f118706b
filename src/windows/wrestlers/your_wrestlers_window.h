// EDIT YOUR WRESTLERS: the wrestler editor over the player's contracted
// roster, with condition, morale, momentum, role, wins and losses, and the
// mass label-buttons MAKE ALL HAPPY and MAKE ALL AVAILABLE.
#pragma once

#include <optional>
#include <string>

#include "windows/wrestlers/wrestler_editor.h"

namespace vm {

class Form4 : public WrestlerEditorWindow {
  Q_OBJECT
 public:
  explicit Form4(WindowHost& windows);

  void Open() override;

  void Label3_Click();  // MAKE ALL HAPPY
  void Label5_Click();  // MAKE ALL AVAILABLE
  void CondScroll_Change();
  void MoraleScroll_Change();
  void MomScroll_Change();

 protected:
  void clearOwnControls() override;
  void enableOwnBrowsing(bool enabled) override;
  void loadOwnControls(const std::string& wrestler, std::optional<std::size_t> i) override;
  void enableOwnControls() override;
  const std::string& shownPromotion(std::size_t i) const override;
  void madeAvailable() override;
  void readOwnEntries(WrestlerEntries& entries) const override;
  WriteResult saveEdits(const std::string& wrestler, EditedWrestler common) override;
  QString nobodyToList() const override;
};

}  // namespace vm
