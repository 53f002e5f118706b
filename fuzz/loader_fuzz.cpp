// Any save folder on disk: the loader either refuses it naming the right file,
// or loads exactly its lines, and what it loads survives a rewrite on disk and
// a reload. The operations are checked on the in-memory folder, many times
// faster (loader_memory_fuzz.cpp); this target keeps the real files' reads and
// synced rewrites in the run.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_checks.h"
#include "model/home/home_figures.h"
#include "model/store/loader.h"
#include "model/store/save_folder.h"
#include "model/store/save_layout.h"
#include "model/store/saved_game_store.h"
#include "model/wrestlers/bulk_changes.h"
#include "model/wrestlers/deletion.h"
#include "model/wrestlers/rename.h"
#include "safety/rewrite_every_file.h"
#include "save_checks.h"

namespace {

namespace fs = std::filesystem;
using vmfuzz::Require;

// A folder of this process's own, in memory where the system offers one.
const fs::path& Workspace() {
  static const fs::path root = [] {
    std::error_code ec;
    fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path dir = base / ("vaultmend-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Save");
    fs::create_directories(dir / "Copy");
    std::atexit([] { std::error_code e; fs::remove_all(Workspace(), e); });
    return dir;
  }();
  return root;
}

void Put(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  Require(static_cast<bool>(out), "the fuzz input could not be written to disk");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vmfuzz::SaveInput input = vmfuzz::SplitInput(data, size);
  const fs::path folder = Workspace() / "Save";
  for (std::size_t i = 0; i < input.parts.size(); ++i) {
    const fs::path file = folder / std::string(vmfuzz::SaveInput::FileName(i));
    std::error_code ec;
    fs::remove(file, ec);
    if (!input.missing[i]) Put(file, input.parts[i]);
  }
  const std::optional<vm::SavedGameStore> store = vmfuzz::RequireLoad(input, vm::SaveFolder(folder));
  if (store) vmfuzz::RequireRoundTrip(*store, vm::SaveFolder(Workspace() / "Copy"));
  return 0;
}
