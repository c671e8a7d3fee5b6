#pragma once
// A world test run once per path of the flood (TFloodPath), skipped where
// this processor cannot run the path, and giving back the path it found: a
// machine with AVX2 would otherwise never try the two-column words that a
// processor without it takes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "world/map/path_search.h"

template <typename Base>
class OnEachFloodPath : public Base, public testing::WithParamInterface<TFloodPath> {
 protected:
  void SetUp() override {
    Base::SetUp();
    found_ = CurrentFloodPath();
    if (!FloodPathRuns(GetParam()))
      GTEST_SKIP() << "this processor cannot run the " << FloodPathName(GetParam()) << " path";
    UseFloodPath(GetParam());
    ASSERT_EQ(CurrentFloodPath(), GetParam());
  }
  void TearDown() override {
    UseFloodPath(found_);
    Base::TearDown();
  }

 private:
  TFloodPath found_ = TFloodPath::Sse2;
};

// A failure names the path it was on.
inline void PrintTo(TFloodPath path, std::ostream* out) {
  *out << FloodPathName(path);
}

inline auto EveryFloodPath() {
  return testing::Values(TFloodPath::Sse2, TFloodPath::Avx2);
}

inline std::string FloodPathTestName(const testing::TestParamInfo<TFloodPath>& info) {
  return FloodPathName(info.param);
}
