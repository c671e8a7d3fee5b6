// The pentagon window: each army value puts its corner on a ray from the centre, value 0 at the
// centre and the full scale of 5000 at 80 pixels, counter-clockwise from the top; indexes outside
// 0..4 are ignored. Opened from the status window on the entered map, it fills the pentagon of
// the player's values in cyan inside a blue edge.
#include "hud/moral_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hud/main_status.h"
#include "hud/status_info_form.h"
#include "tests/hud/hud_world_fixture.h"
#include "tools/body_builder.h"
#include "world/player/player.h"

namespace {
struct CornerCase {
  int32_t index, value;
  TPoint offset;
};

TEST(PentagonCorners, LieOnTheirRaysByTheFullScale) {
  const std::vector<CornerCase> cases{
      {0, 0, {0, 0}},        {0, 5000, {0, -80}},   {0, 10000, {0, -160}},
      {1, 2500, {-38, -12}}, {1, 5000, {-76, -24}}, {2, 5000, {-47, 64}},
      {3, 5000, {47, 64}},   {4, 5000, {76, -24}},  {2, -5000, {47, -64}},
  };
  for (const CornerCase& c : cases) {
    const TPoint p = TPx_MoralForm::CornerOffset(c.index, c.value);
    EXPECT_EQ(p.X, c.offset.X) << c.index << " " << c.value;
    EXPECT_EQ(p.Y, c.offset.Y) << c.index << " " << c.value;
  }
}

TEST(PentagonCorners, AnIndexOutsideTheFiveIsIgnored) {
  TPx_MoralForm form;
  form.SetValue(5, 3000);
  form.SetValue(-1, 3000);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(form.Values[i], 0);
    EXPECT_EQ(form.Corners[i].X, 0);
    EXPECT_EQ(form.Corners[i].Y, 0);
  }
  form.SetValue(4, 5000);
  EXPECT_EQ(form.Values[4], 5000);
  EXPECT_EQ(form.Corners[4].X, 76);
}

class PentagonWindow : public HudWorldTest {
 protected:
  void PrepareFiles() override {
    std::vector<PackMember> pictures{
        {"form_status.bmp", EncodeSolidBmp(228, 480, 0x283848)},
        {"form_Moral.bmp", EncodeSolidBmp(227, 360, 0x202020)},
        {"btn_Moral.bmp", EncodeSolidBmp(44, 75, 0x606060)},
    };
    WritePictures(pictures);
  }
  void ArmyValue(uint32_t index, uint32_t value) {
    server_->Reply(TBodyBuilder(8, 1).U8(50).U8(1).U32(value).U32(index));
    ASSERT_TRUE(FramesUntil([&] { return Player->Stat50[index] == value; }));
  }
};

TEST_F(PentagonWindow, OpenedFromTheStatusWindowItFillsThePlayersValues) {
  for (uint32_t i = 1; i <= 5; ++i) ArmyValue(i, 2500);
  ClickOn(Px_MainStatus->Buttons[1]);
  ASSERT_TRUE(Px_StatusInfoForm->Visible);
  ClickOn(Px_StatusInfoForm->MoralButton);
  ASSERT_TRUE(Px_MoralForm->Visible);
  Frame();
  const TPoint c{Px_MoralForm->Left + 109, Px_MoralForm->Top + 145};
  EXPECT_EQ(Shown().Pixel(c.X, c.Y), Rgb(0x00FFFF)) << "the centre is filled";
  EXPECT_EQ(Shown().Pixel(c.X, c.Y - 30), Rgb(0x00FFFF));
  EXPECT_EQ(Shown().Pixel(c.X, c.Y - 40), Rgb(0x0000FF)) << "the top corner's edge";
  EXPECT_EQ(Shown().Pixel(c.X, c.Y - 50), Rgb(0x202020)) << "outside: the background";
  EXPECT_EQ(Shown().Pixel(c.X - 70, c.Y), Rgb(0x202020));
}
}  // namespace
