// Loads a built save into a store, for the show rules' tests.
#pragma once

#include <gtest/gtest.h>

#include "model/store/loader.h"
#include "model/store/save_folder.h"
#include "support/save_builder.h"

namespace vmtest {

class ShowModelTest : public ::testing::Test {
 protected:
  vm::SavedGameStore load(const SaveBuilder& save) {
    vm::LoadOutcome outcome = vm::LoadSavedGame(vm::SaveFolder(save.writeTo(game.path(), "Career")));
    EXPECT_FALSE(outcome.error) << outcome.error->describe("load");
    return std::move(outcome.store);
  }
  TempDir game;
};

}  // namespace vmtest
