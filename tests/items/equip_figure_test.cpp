// The figure of the items window's shown wearer, opened from the status bar: it stands over the
// window, where the window's own figure drawing puts it, and goes with the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud/main_status.h"
#include "items/equip_form2.h"
#include "media/bmp_decoder.h"
#include "tests/items/items_socket_fixture.h"
#include "tools/jma_writer.h"

namespace equip_figure_test {
namespace {
// The player's body, model 0 of the first body kind.
constexpr uint32_t EquipBodyRgb = 0x50D0A0;

class EquipFigure : public ItemsSocketTest {
 protected:
  EquipFigure() : ItemsSocketTest(6401) {}
  void Prepare() override {
    const JmaFiles files = EncodeJma({SolidJmaFigure(2000, 20, 50, EquipBodyRgb)});
    folder_.Write("jma/002.jma", std::string(files.jma.begin(), files.jma.end()));
    folder_.Write("jma/002.jxa", std::string(files.jxa.begin(), files.jxa.end()));
  }
  // The figure stands with its feet at (107, 230) in the window; its frame reaches 18 pixels
  // above them.
  uint16_t FigurePixel() {
    const TPoint at = Px_EquipForm2->GetScreenPos();
    return Shown().Pixel(at.X + 107, at.Y + 230 + 10);
  }
  static uint16_t Rgb(uint32_t c) {
    return BitmapColour(uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 0);
  }
};

TEST_F(EquipFigure, TheShownWearerStandsOverTheWindow) {
  Frame();
  EXPECT_NE(FigurePixel(), Rgb(EquipBodyRgb)) << "nothing there before the window opens";
  ClickOn(Px_MainStatus->Buttons[2]);
  ASSERT_TRUE(Px_EquipForm2->Visible);
  Frame();
  EXPECT_EQ(FigurePixel(), Rgb(EquipBodyRgb));
  ClickOn(Px_MainStatus->Buttons[2]);
  ASSERT_FALSE(Px_EquipForm2->Visible);
  Frame();
  EXPECT_NE(FigurePixel(), Rgb(EquipBodyRgb)) << "the figure goes with the window";
}

}  // namespace
}  // namespace equip_figure_test
