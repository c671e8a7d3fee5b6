#pragma once
// The local player on a real connection with the overlay pictures of the work bars (the items
// window's frame and filling) in a picture store drawing into a software buffer, the text
// renderer on the back surface, and frames drawn as the frame loop draws the characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/main_window.h"
#include "items/equip_form2.h"
#include "media/bmp_decoder.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/display.h"
#include "platform/thai_break.h"
#include "tests/kit/software_store.h"
#include "tests/world/characters/presence_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/pack_writer.h"
#include "tools/program_folder.h"
#include "world/characters/overlay_text.h"

namespace work_bar_test {
constexpr uint32_t BarFrameColour = 0x808040;
constexpr uint32_t BarFillColour = 0x40A0F0;
constexpr int32_t PlayerScreenX = 300;
constexpr int32_t PlayerScreenY = 300;
// The bar's top-left corner, 15 pixels left of and below the player's screen point.
constexpr int32_t BarLeft = PlayerScreenX - 15;
constexpr int32_t BarTop = PlayerScreenY + 15;

inline uint16_t PixelOf(uint32_t rgb) {
  return BitmapColour(uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 0);
}

inline std::vector<uint8_t> SolidBmp(int32_t w, int32_t h, uint32_t rgb) {
  BmpPicture bmp;
  bmp.width = w;
  bmp.height = h;
  bmp.pixels.assign(size_t(w) * size_t(h), rgb);
  return EncodeBmp(bmp);
}

class WorkBarTest : public presence_test::PresenceTest {
 protected:
  // Further pictures of the test's own, by file name.
  void StartStore(std::vector<PackMember> pictures = {}) {
    store_ = std::make_unique<TPx_CachePicDB>();
    StartSoftwareStore(*Form1->DXDraw1, *store_, buffer_, 0);
    pictures.push_back({"icon_transition1.bmp", SolidBmp(70, 11, BarFrameColour)});
    pictures.push_back({"icon_transition2.bmp", SolidBmp(66, 11, BarFillColour)});
    folder_.Write("pic\\bars.Bmg", EncodePack(pictures));
    store_->RegisterPack(AppPath + "pic\\bars.Bmg");
    PicDB = store_.get();
    Form1->BreakHandle = InitTEBreak();
    InitTextSystem(*Form1->DXDraw1);
    Px_EquipForm2 = new TPx_EquipForm2;
    HumManage->WorldReady = true;
    Player->X = 600;
    Player->Y = 400;
    Player->ScreenX = PlayerScreenX;
    Player->ScreenY = PlayerScreenY;
    Player->FigureHeight = 90;
    Player->MoveTime = GetTickCount();
  }
  void TearDown() override {
    delete Px_EquipForm2;
    Px_EquipForm2 = nullptr;
    if (store_) {
      FreeTextSystem();
      CloseTEBreak(Form1->BreakHandle);
      Form1->BreakHandle = nullptr;
    }
    PicDB = nullptr;
    store_.reset();
    PresenceTest::TearDown();
  }
  TDirectDrawSurface& Back() { return *Form1->DXDraw1->Surface(); }
  // One frame of the characters' pass and of the overlays, on empty pixels.
  void Frame() {
    Back().Fill(0);
    std::fill(buffer_.begin(), buffer_.end(), 0);
    HumManage->BuildDrawList();
    HumManage->DrawHumans();
    HumManage->DrawOverlays();
  }
  uint16_t Buffer(int32_t x, int32_t y) const { return buffer_[size_t(y) * 800 + size_t(x)]; }
  bool BufferHas(uint16_t pixel) const {
    return std::find(buffer_.begin(), buffer_.end(), pixel) != buffer_.end();
  }
  // The filled steps of the bar as drawn: the fill colour's run along its middle row.
  int32_t FilledPixels() const {
    int32_t n = 0;
    while (n < 70 && Buffer(BarLeft + n, BarTop + 5) == PixelOf(BarFillColour)) ++n;
    return n;
  }
  bool BarShown() const { return Buffer(BarLeft + 69, BarTop + 5) == PixelOf(BarFrameColour); }
  std::vector<uint16_t> BackPixels() {
    std::vector<uint16_t> pixels;
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x) pixels.push_back(Back().Pixel(x, y));
    return pixels;
  }
  // The back surface as the overlay style draws the lines (x, y, text) on an empty screen.
  std::vector<uint16_t> ExpectedText(
      const std::vector<std::tuple<int32_t, int32_t, std::string>>& lines) {
    Back().Fill(0);
    for (const auto& [x, y, text] : lines) OverlayTextFrom(x, y, OverlayWhite, text);
    return BackPixels();
  }
  // The requests of a code and sub-code that the server received so far, once `count` came.
  std::vector<std::string> Requests(uint8_t code, uint8_t sub, size_t count) {
    std::vector<std::string> found;
    EXPECT_TRUE(Until([&] {
      TickLater();
      found.clear();
      for (const std::string& frame : server_->Received())
        if (frame.size() >= 2 && uint8_t(frame[0]) == code && uint8_t(frame[1]) == sub)
          found.push_back(frame);
      return found.size() >= count && SedQueue->Count() == 0;
    }));
    return found;
  }

  ProgramFolder folder_;
  std::unique_ptr<TPx_CachePicDB> store_;
  std::vector<uint16_t> buffer_;
};
}  // namespace work_bar_test
