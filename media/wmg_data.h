#pragma once
// THx_WmgData: an .MMG package of maps and ground animations, opened by its
// directory (globals GroundMmg and WemMmg). Until packages are read, the
// directory is empty.
#include <string>

class THx_WmgData {
 public:
  explicit THx_WmgData(std::string path) : Path(std::move(path)) {}
  THx_WmgData(const THx_WmgData&) = delete;
  THx_WmgData& operator=(const THx_WmgData&) = delete;
  std::string Path;
};

extern THx_WmgData* GroundMmg;
extern THx_WmgData* WemMmg;
