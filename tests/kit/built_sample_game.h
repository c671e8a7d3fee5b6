#pragma once
// The sample game folder the build writes (the sample_game_folder target,
// from the sample_game program): the files WriteSampleGame writes, already
// written. A test copies them from here instead of drawing the sample's
// pictures and maps anew, which costs seconds of processor time under the
// sanitizers in every process that does it. Only for the test programs that
// depend on that target (tests/CMakeLists.txt).
#include <filesystem>

inline std::filesystem::path BuiltSampleGame() {
  return std::filesystem::path(CLIENT_BINARY_DIR) / "sample_game";
}

// The sample game's files into the folder, replacing what it holds of them.
inline void CopyBuiltSampleGame(const std::filesystem::path& to) {
  std::filesystem::copy(
      BuiltSampleGame(), to,
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}
