/*
 * Pins down how TPx_Form paints, hit-tests, moves and shows itself, by running whole frames and
 * then reading back pixels and form fields. The tiling tests rebuild the expected skin position of
 * a pixel on their own and compare it with the surface. The movement tests press at a known offset
 * inside a 100 x 100 form, move the pointer and check the snapped position. A form handed to the
 * registry stays with it, while a form or panel that is not handed over is deleted by its test.
 */
#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "tests/kit/message_text.h"
#include "tests/ui/ui_fixture.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

namespace ui_test {
namespace {

class Panels : public UiTest {};

// The skin column that the tiling puts at panel column x.
int32_t SkinColumn(int32_t x, int32_t width) {
  // The 20-pixel skin splits into a 6-pixel margin, an 8-pixel centre and another 6-pixel margin.
  // For width 101, x 14 gives (14 - 6) % 8 + 6 = 6, the start of the second centre tile, and x 95
  // gives 95 - 95 + 14 = 14, the first column of the right margin.
  const int32_t m = 6, skin = 20, centre = 8;
  if (x < m) return x;
  if (x < width - m) return (x - m) % centre + m;
  return x - (width - m) + skin - m;
}

struct TileCase {
  int32_t width;
};

class PanelTiling : public Panels, public ::testing::WithParamInterface<TileCase> {};

TEST_P(PanelTiling, EveryColumnComesFromItsSkinColumn) {
  const int32_t w = GetParam().width;
  auto* f = new TPx_Form;
  f->Setup("skin", 100, 100, w, 30, true, 0, 0, 20, 20);
  Reg().Add(f);
  f->Show();
  FrameAt(700, 500);
  for (int32_t y : {0, 3, 10, 17, 29}) {
    // Rows follow the same rule with the height fixed at 30, so the bottom margin starts at row
    // 24. Row 17 maps to 11 % 8 + 6 = 9 and row 29 to 19, the last row of the skin copy.
    const int32_t sy = y < 6 ? y : (y < 24 ? (y - 6) % 8 + 6 : y - 24 + 14);
    for (int32_t x = 0; x < w; ++x) {
      const int32_t sx = SkinColumn(x, w);
      const uint32_t rgb = SkinColour(sx, sy);
      // Pure green is the skin's key colour: such a pixel is not drawn, so the 0 of the background
      // is expected there.
      const uint16_t expected = rgb == 0x00FF00 ? 0 : P(rgb);
      ASSERT_EQ(Px(100 + x, 100 + y), expected) << "x " << x << " y " << y << " width " << w;
    }
    EXPECT_EQ(Px(100 + w, 100 + y), 0) << "nothing right of the panel";
  }
}

// Width 12 is two margins with no centre, and 13 leaves a single centre column. Width 100 holds 88
// / 8 = 11 whole tiles, and 101 adds a twelfth tile cut to one column.
INSTANTIATE_TEST_SUITE_P(Widths, PanelTiling,
                         ::testing::Values(TileCase{12}, TileCase{13}, TileCase{100},
                                           TileCase{101}),
                         [](const auto& info) { return std::to_string(info.param.width); });

TEST_F(Panels, AHundredPixelPanelHasElevenFullCentreTiles) {
  auto* f = new TPx_Form;
  f->Setup("skin", 0, 0, 100, 30, true, 0, 0, 20, 20);
  const int32_t inner = f->Width - f->MarginLeft - f->MarginRight;
  const int32_t centre = f->SrcWidth - f->MarginLeft - f->MarginRight;
  EXPECT_EQ(inner / centre, 11);
  EXPECT_EQ(inner % centre, 0);
  delete f;
}

TEST_F(Panels, ATransparentPixelOfARepeatedEdgeTileMissesThePanel) {
  auto* f = new TPx_Form;
  f->Setup("skin", 100, 100, 100, 30, true, 0, 0, 20, 20);
  Reg().Add(f);
  f->Show();
  // Skin (8, 2) is the key; the top edge repeats it every 8 columns.
  EXPECT_FALSE(f->HitTest(100 + 8, 102));
  // Panel column 16 maps to (16 - 6) % 8 + 6 = 8, the key column again, so the hit test has to
  // follow the tiling and not the raw offset.
  EXPECT_FALSE(f->HitTest(100 + 16, 102));
  EXPECT_TRUE(f->HitTest(100 + 9, 102));
  f->PixelHitTest = false;
  EXPECT_TRUE(f->HitTest(100 + 8, 102));
}

TEST_F(Panels, HoverStateSelectsTheSkinRow) {
  auto* f = new TPx_Form;
  f->Setup("skin", 100, 100, 40, 40, true, 0, 0, 20, 20);
  f->HoverStates = true;
  Reg().Add(f);
  f->Show();
  FrameAt(110, 110);
  EXPECT_EQ(f->State, 1);
  FrameAt(110, 110);
  // State 1 reads the skin one source height further down, so panel pixel (0, 0) comes from skin
  // row 20.
  EXPECT_EQ(Px(100, 100), P(SkinColour(0, 20))) << "drawn from the second skin copy";
  FrameAt(300, 300);
  EXPECT_EQ(f->State, 0);
}

class Forms : public UiTest {
 protected:
  TPx_Form* form() {
    auto* f = new TPx_Form;
    f->Setup("skin", 300, 200, 100, 100, true, 0, 0, 20, 20);
    // With the pixel test off the whole rectangle can be grabbed, so the presses below do not
    // depend on where the skin is transparent.
    f->PixelHitTest = false;
    Reg().Add(f);
    f->Show();
    return f;
  }
};

struct DragCase {
  const char* name;
  int32_t toX, toY;  // where the grab point goes (grabbed at +50, +50)
  int32_t left, top;
};

class FormDrag : public Forms, public ::testing::WithParamInterface<DragCase> {};

TEST_P(FormDrag, ClampsAtThePlayArea) {
  const DragCase& c = GetParam();
  TPx_Form* f = form();
  Press(350, 250);
  ASSERT_TRUE(f->Dragging);
  input.Move(c.toX, c.toY);
  // The frame runs with the pointer on the grab point of wherever the move left the form. The drag
  // offset stays +50, +50, and the position must also hold after the frame's own clamp.
  FrameAt(f->Left + 50, f->Top + 50);
  EXPECT_EQ(f->Left, c.left);
  EXPECT_EQ(f->Top, c.top);
}

// The form lands at the pointer minus 50. Pointer 59 gives left 9, which snaps to 0, while 60
// gives 10 and stays. Pointer 741 puts the right edge on 791, which snaps to 800 (left 700), and
// 740 leaves it on 790.
INSTANTIATE_TEST_SUITE_P(Lines, FormDrag,
                         ::testing::Values(DragCase{"inside", 400, 300, 350, 250},
                                           DragCase{"left_below_10_snaps", 59, 300, 0, 250},
                                           DragCase{"left_10_stays", 60, 300, 10, 250},
                                           DragCase{"right_past_790_snaps", 741, 300, 700, 250},
                                           DragCase{"right_790_stays", 740, 300, 690, 250},
                                           DragCase{"top_below_10_snaps", 400, 59, 350, 0},
                                           DragCase{"bottom_past_540_while_moving", 400, 500, 350,
                                                    450}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Forms, WithoutDraggingTheRightEdgeSnapsPast790AndTheBottomPast555) {
  TPx_Form* f = form();
  f->Left = 692;  // right edge 792
  f->Top = 456;   // bottom 556
  FrameAt(0, 0);
  EXPECT_EQ(f->Left, 700);
  EXPECT_EQ(f->Top, 465) << "moved to end at 565";
  // Both edges now sit exactly on their limits, 790 and 555, which are still allowed: only going
  // past them snaps.
  f->Left = 690;
  f->Top = 455;
  FrameAt(0, 0);
  EXPECT_EQ(f->Left, 690);
  EXPECT_EQ(f->Top, 455);
}

TEST_F(Forms, DraggingStopsWhenThePointerCrossesAButton) {
  auto* f = new TPx_Form;
  f->Setup("skin", 300, 200, 100, 100, true, 0, 0, 20, 20);
  f->PixelHitTest = false;
  auto* b = new TPx_FixedButton(f);
  b->Setup("strip", 12, 5, 30, 20, true, 0, 0, 30, 20);
  Reg().Add(f);
  f->Show();
  // The grab point is 5 pixels into the form, left of the button that starts at 12. Moving to x 14
  // would put the form at 9, so it snaps to 0 and the button then covers x 12 to 41, under the
  // pointer.
  Press(305, 210);
  ASSERT_TRUE(f->Dragging);
  // The snap to the left edge leaves the pointer over the button.
  MoveTo(14, 210);
  EXPECT_EQ(f->Left, 0);
  EXPECT_EQ(Dev().FStopObject, b);
  EXPECT_FALSE(f->Dragging);
  input.Move(200, 300);
  EXPECT_EQ(f->Left, 0) << "no longer follows the mouse";
}

TEST_F(Forms, RightClickRollsTheFormToTheBottomLine) {
  TPx_Form* f = form();
  ClickAt(350, 250, mbRight);
  EXPECT_TRUE(f->RolledUp);
  // Rolled up, only the top 6 pixels stay above the line at 565.
  EXPECT_EQ(f->Top, 565 - 6);
  FrameAt(0, 0);
  EXPECT_EQ(f->Top, 465) << "the frame's clamp puts its bottom on 565";
  // With rolling up disallowed the right click must do nothing, or Top would be 559 again.
  f->CanRollUp = false;
  f->RightUp(0, 0, 0);
  EXPECT_EQ(f->Top, 465);
}

TEST_F(Forms, ShowingBringsToTheTopAndTheHintOnlyOverTheTitleBand) {
  TPx_Form* a = form();
  TPx_Form* b = form();
  EXPECT_EQ(Reg().Forms.back(), b);
  a->Show();
  EXPECT_EQ(Reg().Forms.back(), a);
  a->SetHint("x");
  // Offset 50 inside the form is below the title band and offset 10 is within it. The surface is
  // cleared first, so a non-zero pixel can only come from the hint.
  Dev().SetMousePos(310, 250);
  draw.Surface()->Fill(0);
  a->DrawHint();
  const THintBox h = HintBoxAt(300, 200, "x");
  EXPECT_EQ(Px(h.Box.Left + 2, h.Box.Top + 2), 0) << "below the title band";
  Dev().SetMousePos(310, 210);
  a->DrawHint();
  EXPECT_NE(Px(h.Box.Left + 2, h.Box.Top + 2), 0);
}

TEST_F(Forms, ToggleOnMap10701OnlyShowsTheMessage) {
  Player = new TPlayer;
  Px_MsgPanel = new TPx_TalkMsgFormPlus;
  TPx_Form* f = form();
  // form() returns a visible form, so it is hidden first to let Toggle try to open it.
  f->Hide();
  Player->MapNo = 10701;
  f->Toggle();
  EXPECT_FALSE(f->Visible);
  EXPECT_TRUE(Px_MsgPanel->Visible);
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("สถานที่นี้ไม่สามารถใช้ความสามารถนี้ชั่วคราว"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 1200u);
  Player->MapNo = 10700;
  f->Toggle();
  EXPECT_TRUE(f->Visible);
  delete Px_MsgPanel;
  Px_MsgPanel = nullptr;
  delete Player;
  Player = nullptr;
}

}  // namespace
}  // namespace ui_test
