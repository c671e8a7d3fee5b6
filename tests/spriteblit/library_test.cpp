// The library's frame: exports, state and lifecycle.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "spriteblit/blit_set.h"
#include "spriteblit/spriteblit.h"
#include "tests/kit/shared_library.h"
#include "tests/spriteblit/surface.h"

namespace {

// The library is tested here as a whole: the symbols it exports, loading it at run time, and the
// state its calls share. That state is the pixel format, set by fv_CheckMMX_Bit16, and the colour
// key, set by fv_Init. It outlives a single call, so tests either set what they need or, for the
// starting values, run in a process of their own. GreenFillPixel makes the current format visible
// from outside.
const std::vector<std::string> kExports = {
    "fv_ARGB",
    "fv_CheckMMX_Bit16",
    "fv_Clipper_AlphaChannel_Blt",
    "fv_Clipper_AlphaChannel_Blt2",
    "fv_Clipper_Alpha_ColorKey_Blt",
    "fv_Clipper_Alpha_Fill",
    "fv_Clipper_BlackAlpha_ColorKey_Blt",
    "fv_Clipper_Blt",
    "fv_Clipper_ColorKey_Blt",
    "fv_Clipper_LightAlpha_ColorKey_Blt",
    "fv_Clipper_Runs_Add_Blt",
    "fv_Clipper_Runs_Blt",
    "fv_Free",
    "fv_Init",
    "fv_LoadTga",
    "fv_Normal_Blt",
    "fv_Reduce_Blt",
    "fv_Reduce_ColorKey_Blt",
    "fv_Runs_Encode",
    "fv_Runs_MaxWords",
};

TEST(SpriteblitLibrary, ExportsItsNamesAndNothingElse) {
  // The lists are compared in order, so a new export goes into kExports at its sorted place, where
  // capitals come before the underscore: AlphaChannel stands ahead of Alpha_ColorKey.
  EXPECT_EQ(DefinedDynamicSymbols(CLIENT_BINARY_DIR "/app/libspriteblit.so"), kExports);
}

TEST(SpriteblitLibrary, LoadsByNameAndResolvesEveryExport) {
  LoadedLibrary library("libspriteblit.so");
  ASSERT_TRUE(library.Loaded()) << library.Error();
  for (const std::string& name : kExports) EXPECT_NE(library.Symbol(name), nullptr) << name;
  // The symbol is called through a pointer as well, which shows that the exported name leads to a
  // working function: 40 is 0x28, hence 0xFF282828.
  auto argb = reinterpret_cast<uint32_t (*)(uint32_t, uint32_t, uint32_t, uint32_t)>(
      library.Symbol("fv_ARGB"));
  ASSERT_NE(argb, nullptr);
  EXPECT_EQ(argb(255, 40, 40, 40), 0xFF282828u);
}

struct ArgbCase {
  uint32_t a, r, g, b, expected;
};

// Each argument is cut to eight bits, so 0x1234 contributes 0x34 and 0x1FF contributes 0xFF;
// nothing spills into the neighbouring byte.
TEST(SpriteblitLibrary, ArgbPacksTheLowBytes) {
  const ArgbCase cases[] = {
      {255, 40, 40, 40, 0xFF282828u},
      {1, 2, 3, 4, 0x01020304u},
      {0x1FF, 0, 0, 0, 0xFF000000u},
      {0x1234, 0x5678, 0x9ABC, 0xDEF0, 0x3478BCF0u},
  };
  for (const ArgbCase& c : cases) EXPECT_EQ(fv_ARGB(c.a, c.r, c.g, c.b), c.expected) << c.a;
}

// A full-alpha fill of pure green shows the format: all 6 green bits in
// RGB565, 5 in RGB555.
uint16_t GreenFillPixel() {
  Surface s(1, 1, 0);
  fv_Clipper_Alpha_Fill(1, 1, s.Pixels(), s.Pitch(), 0, 0, 1, 1, 0xFF00FF00u, 0);
  return s.At(0, 0);
}

// Only a low half of exactly 1 selects RGB565. 2 gives RGB555, and so does 0x10000, whose low half
// is 0, while 0x10001 counts as 1.
TEST(SpriteblitLibrary, FormatModeUsesOnlyTheLowSixteenBits) {
  const std::array<std::pair<uint32_t, uint16_t>, 5> cases = {{
      {1, 0x07E0},
      {0, 0x03E0},
      {2, 0x03E0},
      {0x10000, 0x03E0},
      {0x10001, 0x07E0},
  }};
  for (const auto& [mode, pixel] : cases) {
    fv_CheckMMX_Bit16(mode);
    EXPECT_EQ(GreenFillPixel(), pixel) << std::hex << mode;
  }
}

TEST(SpriteblitLibrary, InitKeepsTheLowSixteenBitsOfTheKey) {
  // The key kept is 0x2345. The first source pixel equals it and leaves the destination alone; the
  // second differs by one and is copied.
  fv_Init(0x12345);
  Surface src(2, 1), dst(2, 1, 0x1111);
  src.At(0, 0) = 0x2345;
  src.At(1, 0) = 0x2346;
  const fv_Rect r{0, 0, 2, 1};
  fv_Clipper_ColorKey_Blt(2, 1, dst.Pixels(), src.Pixels(), dst.Pitch(), src.Pitch(), 0, 0, &r);
  EXPECT_EQ(dst.Row(0), (std::vector<uint16_t>{0x1111, 0x2346}));
  fv_Free();
}

// A library fresh from loading: RGB555 and key 0, blits working before
// fv_Init. Checked in a child process, where nothing has touched the state.
void ExitZeroWhenFresh() {
  Surface src(2, 1), dst(2, 1, 0x1111);
  src.At(1, 0) = 0x0042;
  const fv_Rect r{0, 0, 2, 1};
  fv_Clipper_ColorKey_Blt(2, 1, dst.Pixels(), src.Pixels(), dst.Pitch(), src.Pitch(), 0, 0, &r);
  const bool keyZero = dst.At(0, 0) == 0x1111 && dst.At(1, 0) == 0x0042;
  // The exit code is the only result the parent sees, so both findings are folded into it: 0 when
  // the key is 0 and the format is RGB555.
  std::exit(keyZero && GreenFillPixel() == 0x03E0 ? 0 : 1);
}

TEST(SpriteblitLibrary, FreshLibraryWorksInRgb555WithKeyZero) {
  // In this style the child starts the test binary anew instead of carrying on from a fork, so it
  // does not inherit the format and key set by earlier tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ExitZeroWhenFresh(), testing::ExitedWithCode(0), "");
}

TEST(SpriteblitLibrary, LoadTgaWithoutLoaderDoesNothingAndFreeTwiceIsHarmless) {
  fv_Init(0);
  fv_Free();
  fv_Free();
  // The outputs are filled with recognisable values beforehand, so a write by the failed load
  // would show.
  std::vector<uint16_t> pixels(4, 7);
  std::vector<uint8_t> alpha(4, 7);
  uint16_t width = 77, height = 77;
  fv_LoadTga(CLIENT_SOURCE_DIR "/no-such-file.tga", pixels.data(), alpha.data(), &width, &height);
  EXPECT_EQ(width, 77);
  EXPECT_EQ(height, 77);
  EXPECT_EQ(pixels[0], 7);
}

}  // namespace

// SPRITEBLIT_PATH forces a path for diagnosis; a name this processor cannot
// run, or no name at all, gives the fastest path it runs.
TEST(SpriteblitLibrary, ForcedPathIsTakenOnlyWhereTheProcessorRunsIt) {
  using spriteblit::Path;
  // SSE2 is the fallback taken without asking the processor. The scalar path is never the fastest
  // choice and comes only by name.
  const Path fastest = spriteblit::Runs(Path::Avx512) ? Path::Avx512
                       : spriteblit::Runs(Path::Avx2) ? Path::Avx2
                                                      : Path::Sse2;
  struct Choice {
    const char* requested;
    Path expected;
  };
  // Names must match exactly: capitals, a shortened name or a trailing space all lead to the
  // fastest path. A known name the processor cannot run does the same, so the expected values for
  // avx2 and avx512 depend on the machine.
  const Choice choices[] = {
      {nullptr, fastest},
      {"scalar", Path::Scalar},
      {"sse2", Path::Sse2},
      {"avx2", spriteblit::Runs(Path::Avx2) ? Path::Avx2 : fastest},
      {"avx512", spriteblit::Runs(Path::Avx512) ? Path::Avx512 : fastest},
      {"", fastest},
      {"AVX2", fastest},
      {"avx", fastest},
      {"scalar ", fastest},
  };
  for (const Choice& c : choices)
    EXPECT_EQ(spriteblit::ChoosePath(c.requested), c.expected)
        << (c.requested ? c.requested : "(none)");
}
