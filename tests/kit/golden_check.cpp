/*
 * Writes or compares a golden picture; false covers both a match and a mismatch, and only the
 * recorded test failure tells them apart.
 */
#include "tests/kit/golden_check.h"

#include <gtest/gtest.h>

#include <filesystem>

bool UpdateOrCompareGolden(const TPngImage& drawn, const std::string& golden) {
  const std::filesystem::path path(golden);
  if (UpdateExpectedRequested()) {
    // A failed write fails the test but still returns true.
    EXPECT_TRUE(WritePng(path.string(), drawn)) << "cannot write " << path;
    return true;
  }
  TPngImage expected;
  if (!ReadPng(path.string(), expected)) {
    ADD_FAILURE() << path << " is missing: run with CLIENT_UPDATE_GOLDEN=1 to make it";
    return false;
  }
  const int64_t different = CountDifferentPixels(drawn, expected);
  if (different != 0) {
    // Named after the golden: panel.png leaves panel.actual.png.
    const std::filesystem::path actual =
        std::filesystem::temp_directory_path() /
        (path.stem().string() + ".actual" + path.extension().string());
    WritePng(actual.string(), drawn);
    ADD_FAILURE() << different << " pixels differ from " << path << "; drawn: " << actual;
  }
  return false;
}
