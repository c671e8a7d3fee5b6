#pragma once
// A headless game surface with a picture store, the input device and the
// window registry, and small pictures to build widgets from.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/input_device.h"
#include "core/mouse_records.h"
#include "media/picture_store.h"
#include "platform/backend.h"
#include "platform/display.h"
#include "platform/files.h"
#include "spriteblit/spriteblit.h"
#include "tests/kit/input_driver.h"
#include "tools/bmp_writer.h"
#include "tools/pack_writer.h"
#include "tools/program_folder.h"
#include "ui/ui_handler.h"

namespace ui_test {

inline uint32_t SkinColour(int32_t x, int32_t y) {
  if (x == 8 && y % 20 == 2) return 0x00FF00;  // one key pixel in the top edge's tile
  return uint32_t(10 + x * 10) << 16 | uint32_t(20 + y * 3) << 8 | 50;
}
constexpr uint32_t StripColour[3] = {0x2040C0, 0x40C020, 0xC02040};

inline BmpPicture Filled(int32_t w, int32_t h, uint32_t (*colour)(int32_t, int32_t)) {
  BmpPicture p;
  p.width = w;
  p.height = h;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) p.pixels.push_back(colour(x, y));
  return p;
}

// RGB565 of a 24-bit colour as the store keeps it.
inline uint16_t P(uint32_t rgb) {
  return BitmapColour(uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 0);
}

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SelectBackend(TBackendKind::Headless);
    fv_Init(0);
    fv_CheckMMX_Bit16(1);
    draw.Initialize();
    RouteToInputDevice(draw);
    PicDB = new TPx_CachePicDB;
    PicDB->SetDXDraw(&draw);
    PicDB->BudgetBytes = 1638400;
    folder.Write(
        "pic\\images.Bmg",
        EncodePack({
            {"solid.bmp",
             EncodeBmp(Filled(40, 40, [](int32_t, int32_t) -> uint32_t { return 0xC08040; }))},
            {"holed.bmp", EncodeBmp(Filled(20, 20,
                                           [](int32_t x, int32_t y) -> uint32_t {
                                             return x == 5 && y == 5 ? 0x00FF00 : 0x8040C0;
                                           }))},
            {"skin.bmp", EncodeBmp(Filled(20, 60, SkinColour))},
            {"strip.bmp",
             EncodeBmp(Filled(30, 60,
                              [](int32_t, int32_t y) -> uint32_t { return StripColour[y / 20]; }))},
        }));
    PicDB->RegisterPack(AppPath + "pic\\images.Bmg");
    Px_HInputDevice = new TPx_HInputDevice;
    Px_UIHandler = new TPx_UIHandler(Px_HInputDevice);
    MouseInfo = new TMouseInfo;
  }
  void TearDown() override {
    delete Px_UIHandler;
    Px_UIHandler = nullptr;
    delete Px_HInputDevice;
    Px_HInputDevice = nullptr;
    delete MouseInfo;
    MouseInfo = nullptr;
    delete PicDB;
    PicDB = nullptr;
  }

  TPx_HInputDevice& Dev() { return *Px_HInputDevice; }
  TPx_UIHandler& Reg() { return *Px_UIHandler; }
  // One frame of the windows with the mouse at (x, y), as the frame loop runs it.
  void FrameAt(int32_t x, int32_t y) {
    Dev().SetMousePos(x, y);
    draw.Surface()->Fill(0);
    Dev().ClearStopObject();
    Reg().UpdateAll();
    Reg().Frame();
  }
  // The mouse as a hand moves it: the pointer goes to (x, y), a frame
  // finds what is under it, then the button goes down or up there. The
  // display raises the click with the release, as a real window does.
  void MoveTo(int32_t x, int32_t y) {
    input.Move(x, y);
    FrameAt(x, y);
  }
  void Press(int32_t x, int32_t y, TMouseButton b = mbLeft) {
    MoveTo(x, y);
    input.Press(b);
  }
  void Release(int32_t x, int32_t y, TMouseButton b = mbLeft) {
    MoveTo(x, y);
    input.Release(b);
  }
  void ClickAt(int32_t x, int32_t y, TMouseButton b = mbLeft) {
    Press(x, y, b);
    Release(x, y, b);
  }
  uint16_t Px(int32_t x, int32_t y) const { return draw.Surface()->Pixel(x, y); }

  ProgramFolder folder;
  TDXDraw draw;
  TInputDriver input{draw};
};

}  // namespace ui_test
