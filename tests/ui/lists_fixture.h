#pragma once
// The scroll, progress, list and memo tests: the UI fixture with a window
// at (100, 100) and the pictures of a bar skin. The rail's two 4-pixel ends
// and its middle rows have colours of their own, the middle one per row so
// that the repeat shows; the thumb and the fill have one 8-pixel column per
// state.
#include <cstdint>

#include "core/main_window.h"
#include "tests/ui/ui_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/pack_writer.h"
#include "ui/form.h"

namespace ui_test {

constexpr uint32_t RailTop = 0xC02020;
constexpr uint32_t RailBottom = 0x2020C0;
inline uint32_t RailMiddle(int32_t row) {
  return 0x404040 + uint32_t(row) * 0x040000;
}
constexpr uint32_t ThumbColour[3] = {0xE0A040, 0xA0E040, 0x40A0E0};
constexpr uint32_t CaretColour = 0xF0F0F0;

inline uint32_t RailPixel(int32_t, int32_t y) {
  if (y < 4) return RailTop;
  if (y >= 36) return RailBottom;
  return RailMiddle(y - 4);
}
inline uint32_t ThumbPixel(int32_t x, int32_t) {
  return ThumbColour[x / 8];
}

class ListsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    folder.Write("pic\\images2.Bmg",
                 EncodePack({
                     {"rail.bmp", EncodeBmp(Filled(12, 40, RailPixel))},
                     {"thumb.bmp", EncodeBmp(Filled(24, 30, ThumbPixel))},
                     {"inputCursor2.bmp",
                      EncodeBmp(Filled(3, 18, [](int32_t, int32_t) { return CaretColour; }))},
                 }));
    PicDB->RegisterPack(AppPath + "pic\\images2.Bmg");
    window = new TPx_FixedForm;
    window->Setup("", 100, 100, 400, 300);
    Reg().Add(window);
    window->Show();
    FrameTime = 1000;
  }
  void TearDown() override {
    FrameTime = 0;
    UiTest::TearDown();
  }
  void Wheel(bool down) { input.Wheel(down ? -1 : 1); }
  void Key(uint16_t key) { input.Key(key); }

  TPx_FixedForm* window = nullptr;
};

}  // namespace ui_test
