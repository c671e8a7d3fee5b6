// Arbitrary bytes as an .MMG package (its directory at the end) and as
// dat\cuts.dat: both as given, and tiled to the cut table's full size so
// that the records themselves are reached. The package goes through a file
// of this process's own, as the program reads it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "media/tex_pic_rects.h"
#include "media/wmg_data.h"

namespace {

struct TPackageFile {
  TPackageFile() {
    std::random_device rd;
    path = (std::filesystem::temp_directory_path() /
            ("mmg_cuts_fuzz_" + std::to_string(rd()) + std::to_string(rd()) + ".MMG"))
               .string();
  }
  ~TPackageFile() {
    std::error_code ec;
    std::filesystem::remove(path, ec);
  }
  std::string path;
};

const std::string& PackagePath() {
  static const TPackageFile file;
  return file.path;
}

void Package(const uint8_t* data, size_t size) {
  {
    std::ofstream out(PackagePath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }
  const THx_WmgData package(PackagePath());
  if (size_t(package.Names.Count()) != package.Entries.size()) __builtin_trap();
  if (package.Entries.size() * WmgEntrySize + 2 > size && !package.Entries.empty())
    __builtin_trap();
  for (const THx_WmgEntry& e : package.Entries) {
    if (e.Name.size() > size_t(WmgNameLength)) __builtin_trap();
    package.GetOffset(e.Name);
  }
  package.GetOffset("1.Map");
}

void Cuts(const std::vector<uint8_t>& file) {
  LoadCutsTable(file);
  Tdq_TexPicRects rects;
  for (int32_t rows = 1; rows <= CutTableSide; ++rows)
    for (int32_t cols = 1; cols <= CutTableSide; ++cols) {
      const size_t before = rects.Placements.size();
      rects.Split({cols, rows, cols + cols * 16 - 3, rows + rows * 16 - 5});
      if (rects.Placements.size() - before > size_t(CutTableSide) && cols < 25 && rows < 25)
        __builtin_trap();
      if (rects.Placements.size() > 4096) {
        rects.Textures.clear();
        rects.Placements.clear();
      }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Package(data, size);
  Cuts(std::vector<uint8_t>(data, data + size));
  if (size > 0) {
    static std::vector<uint8_t> tiled(CutsFileBytes);
    size_t filled = std::min(size, tiled.size());
    std::memcpy(tiled.data(), data, filled);
    while (filled < tiled.size()) {
      const size_t n = std::min(filled, tiled.size() - filled);
      std::memcpy(tiled.data() + filled, tiled.data(), n);
      filled += n;
    }
    Cuts(tiled);
  }
  return 0;
}
