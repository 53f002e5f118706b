// Saving a change to the loaded save: every file it rewrites reaches the disk
// whole, or none does, and never over another program's change.
#pragma once

#include <functional>
#include <initializer_list>

#include "model/store/save_folder.h"
#include "model/store/saved_game_store.h"

namespace vm {

// The save's seven files: what a change that may touch any of them saves.
inline constexpr std::initializer_list<StoreFile> kEveryStoreFile = {
    StoreFile::MainData, StoreFile::Promotions, StoreFile::Championships, StoreFile::TitleHistory,
    StoreFile::Wrestlers, StoreFile::WinLoss, StoreFile::Momentum};

// Writes the files as the store holds them, whole or not at all:
//  1. A file whose new bytes are those the program last read or wrote (or
//     hold the same lines, where the file ends its lines otherwise) is left
//     alone: not written, not checked, never a failure.
//  2. Every other file is written whole to a temporary beside it and synced,
//     and checked that it can replace the file.
//  3. Each file on disk is read and must still be the one the program last
//     read or wrote (its stamp); one that another program changed refuses
//     the whole save.
//  4. Only when every file is ready are they put in place, one by one, in
//     the order every save writes them (main data, promotions, championships,
//     title history, wrestlers, win/loss, momentum). Should one of them fail,
//     those already put in place get back the bytes that were read in step 3.
// Any failure removes every temporary and gives every file that failed, with
// its reason; the save's files are then as they were. On success the stamps
// of the files written are the new bytes'. The store's lines are not changed
// either way.
WriteResult SaveFiles(SavedGameStore& store, const SaveFolder& folder,
                      std::initializer_list<StoreFile> files);

// A change to the loaded save: change() makes it in the store, then the files
// are saved as SaveFiles says. When they cannot be, the store is put back as
// it was before change() ran, so that it holds nothing that is not on disk.
WriteResult SaveChange(SavedGameStore& store, const SaveFolder& folder,
                       std::initializer_list<StoreFile> files, const std::function<void()>& change);

}  // namespace vm
