/*
 * Builds small widget trees on a shown form covering screen 100 to 300 in both directions, then
 * checks who is under the mouse, what was painted and which handlers ran. Child positions are
 * relative to the parent, so the expected screen points are sums along the chain of parents.
 * FrameAt has to run before Dev().FStopObject or Px is read, since both describe the frame just
 * made; HitTest and the event methods are called directly and need none. The hint and tip tests
 * compare computed boxes first and then sample pixels just inside and outside them.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/ui/ui_fixture.h"
#include "ui/button.h"
#include "ui/form.h"

namespace ui_test {
namespace {

class Widgets : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    root = new TPx_FixedForm;
    root->Setup("", 100, 100, 200, 200);
    Reg().Add(root);
    root->Show();
  }
  TPx_Component* Child(TPx_GrBasic* parent, const char* pic, int32_t x, int32_t y, int32_t w,
                       int32_t h) {
    auto* c = new TPx_Component(parent);
    c->Setup(pic, x, y, w, h);
    return c;
  }
  TPx_FixedForm* root = nullptr;
};

TEST_F(Widgets, AHiddenParentHidesItsWholeSubtree) {
  // The child starts at 100 + 10 + 10 = 120, so the point (125, 125) is 5 pixels into it and also
  // inside the parent.
  TPx_Component* parent = Child(root, "", 10, 10, 100, 100);
  TPx_Component* child = Child(parent, "solid", 10, 10, 40, 40);
  parent->SetVisible(false);
  FrameAt(125, 125);
  EXPECT_EQ(Dev().FStopObject, root);
  EXPECT_EQ(Px(125, 125), 0);
  // Hiding the parent leaves the child's own flag alone, which is why showing the parent again is
  // enough to bring the child back.
  EXPECT_TRUE(child->Visible);
  parent->SetVisible(true);
  FrameAt(125, 125);
  EXPECT_EQ(Dev().FStopObject, child);
  EXPECT_EQ(Px(125, 125), P(0xC08040));
}

TEST_F(Widgets, ChildZeroIsDrawnOnTopAndTakesTheMouse) {
  // Both widgets cover (110, 110), but only the 40 pixel one reaches (125, 125). The first one
  // created is child zero.
  TPx_Component* first = Child(root, "holed", 0, 0, 20, 20);
  TPx_Component* second = Child(root, "solid", 0, 0, 40, 40);
  FrameAt(110, 110);
  EXPECT_EQ(Dev().FStopObject, first);
  EXPECT_EQ(Px(110, 110), P(0x8040C0));
  FrameAt(125, 125);
  EXPECT_EQ(Dev().FStopObject, second);
  EXPECT_EQ(first->GetScreenPos(), (TPoint{100, 100}));
}

TEST_F(Widgets, RightAndBottomEdgesAreOutside) {
  TPx_Component* c = Child(root, "", 10, 20, 30, 40);  // screen 110..140 x 120..160
  struct Case {
    int32_t x, y;
    bool inside;
  };
  // Left and top are inside, right and bottom are not: with x 110 and width 30, 139 is the last
  // column that hits and 140 the first that misses.
  const Case cases[] = {{110, 120, true},  {139, 159, true},  {140, 130, false},
                        {130, 160, false}, {109, 130, false}, {130, 119, false}};
  for (const Case& k : cases) EXPECT_EQ(c->HitTest(k.x, k.y), k.inside) << k.x << "," << k.y;
}

TEST_F(Widgets, ATransparentPixelFallsThroughToTheParent) {
  TPx_Component* c = Child(root, "holed", 0, 0, 20, 20);
  FrameAt(105, 105);
  EXPECT_EQ(Dev().FStopObject, root);
  FrameAt(106, 105);
  EXPECT_EQ(Dev().FStopObject, c);
  // With the pixel test off the whole rectangle takes the mouse, including the hole at (5, 5).
  c->PixelHitTest = false;
  FrameAt(105, 105);
  EXPECT_EQ(Dev().FStopObject, c);
  c->PixelHitTest = true;
  c->SetSize(30, 30);
  EXPECT_FALSE(c->HitTest(125, 125)) << "outside the picture counts as transparent";
}

TEST_F(Widgets, SetupWithAnEmptyNameKeepsThePicture) {
  TPx_Component* c = Child(root, "solid", 0, 0, 40, 40);
  const int32_t pic = c->PictureIndex;
  // Without this stop, a picture that was not found would let the comparison below pass as -1
  // against -1.
  ASSERT_NE(pic, -1);
  c->Setup("", 5, 6, 7, 8);
  EXPECT_EQ(c->PictureIndex, pic);
  // Only the picture survives an empty name. The source rectangle is set anew from the size given,
  // 7 x 8.
  EXPECT_EQ((TRect{c->SrcLeft, c->SrcTop, c->SrcWidth, c->SrcHeight}), (TRect{0, 0, 7, 8}));
  c->Setup("nothing-of-that-name", 0, 0, 1, 1);
  EXPECT_EQ(c->PictureIndex, -1);
}

TEST_F(Widgets, EventsFireNothingWhileTheWindowIsHidden) {
  TPx_Component* c = Child(root, "", 0, 0, 10, 10);
  int events = 0;
  c->OnLeftUp = [&] { ++events; };
  c->OnLeftDownTag = [&](int32_t tag) { events += tag; };
  c->OnDblClickTag = [&](int32_t) { ++events; };
  c->Tag = 10;
  // The form is hidden, not the widget, so the events must look further up than the widget they
  // are called on.
  root->SetVisible(false);
  c->LeftUp(0, 0, 0);
  c->LeftDown(0, 0, 0);
  c->DblClick();
  EXPECT_EQ(events, 0);
  root->SetVisible(true);
  c->LeftUp(0, 0, 0);
  c->LeftDown(0, 0, 0);
  c->DblClick();
  // One for the left release, 10 for the tag handed to the press handler, one for the double
  // click.
  EXPECT_EQ(events, 12);
}

TEST_F(Widgets, PlainHandlerFiresBeforeTheTaggedOne) {
  TPx_Component* c = Child(root, "", 0, 0, 10, 10);
  std::string order;
  c->OnRightUp = [&] { order += "plain,"; };
  c->OnRightUpTag = [&](int32_t t) { order += "tag" + std::to_string(t); };
  c->Tag = 7;
  c->RightUp(0, 0, 0);
  EXPECT_EQ(order, "plain,tag7");
}

TEST_F(Widgets, DestroyingAWidgetTakesItOutOfItsParent) {
  TPx_Component* a = Child(root, "", 0, 0, 1, 1);
  TPx_Component* b = Child(a, "", 0, 0, 1, 1);
  Child(b, "", 0, 0, 1, 1);
  // Three widgets hang below the form, but the count covers direct children only.
  EXPECT_EQ(root->ChildCount, 1);
  delete a;
  EXPECT_EQ(root->ChildCount, 0);
  EXPECT_TRUE(root->Children.empty());
}

TEST_F(Widgets, HintBoxStaysOnTheScreen) {
  struct Case {
    int32_t x, y;
    int32_t length;
    TRect box;
    TPoint shift;
  };
  // Three characters give a box 31 wide and 23 high, normally at x - 1 and y - 26. At x 790 that
  // would span 789 to 820, so it moves 22 left to end at 798. At y 10 the top would be -16, and 50
  // lower makes it 34. The text shift repeats the distance the box was moved.
  const Case cases[] = {
      {100, 100, 3, {99, 74, 99 + 31, 97}, {0, 0}},
      {790, 100, 3, {767, 74, 798, 97}, {-22, 0}},  // right edge 2 inside
      {0, 100, 3, {2, 74, 33, 97}, {3, 0}},
      {100, 10, 3, {99, 34, 130, 57}, {0, 50}},  // at the top edge: 50 lower
  };
  for (const Case& k : cases) {
    const THintBox h = HintBoxAt(k.x, k.y, std::string(size_t(k.length), 'x'));
    EXPECT_EQ(h.Box, k.box) << k.x << "," << k.y;
    EXPECT_EQ(h.TextShift, k.shift) << k.x << "," << k.y;
  }
}

TEST_F(Widgets, TextTipEndsAtItsPointAndAbove570) {
  EXPECT_EQ(TextTipBoxAt(300, 300, "abc"), (TRect{300 - 30, 300 - 24, 300, 300}));
  const TRect low = TextTipBoxAt(300, 590, std::string(45, 'x'));
  EXPECT_EQ(low.Bottom, 570);
  EXPECT_EQ(low.Height(), 44);
  EXPECT_EQ(low.Width(), 326);
}

TEST_F(Widgets, TheHintIsDrawnOverTheWindowsForTheWidgetUnderTheMouse) {
  TPx_Component* c = Child(root, "", 50, 50, 20, 20);
  c->SetHint("hi");
  FrameAt(155, 155);
  // The box hangs on the widget's top left corner, 100 + 50, and not on the mouse at 155.
  const THintBox h = HintBoxAt(150, 150, "hi");
  // Light blue (5, 6, 5 bits: 7, 34, 31) at 200 / 255 over black, rounded.
  EXPECT_EQ(Px(h.Box.Left + 1, h.Box.Top + 1), (5 << 11 | 27 << 5 | 24)) << "above the text";
  EXPECT_EQ(Px(h.Box.Left, h.Box.Top), P(0x000080)) << "navy outline";
}

TEST_F(Widgets, TextTipColoursAreCanvasColoursInTheSurfacesFormat) {
  // 0xF98B3D is red 61, green 139, blue 249 (light blue); 0xFF0000 is blue.
  // The fill is that light blue at 200 / 255 over a red background, rounded.
  struct Case {
    TSurfaceFormat format;
    uint16_t background, frame, fill;
  };
  // Red blends to (7 * 200 + 31 * 55) / 255 = 12.2, so 12. Green has no background part: 34 * 200
  // / 255 gives 27 with six bits, 17 * 200 / 255 gives 13 with five.
  const Case cases[] = {
      {sfRgb565, 0xF800, 0x001F, 12 << 11 | 27 << 5 | 24},  // (7, 34, 31) over (31, 0, 0)
      {sfRgb555, 0x7C00, 0x001F, 12 << 10 | 13 << 5 | 24},  // (7, 17, 31) over (31, 0, 0)
  };
  const TRect box = TextTipBoxAt(300, 300, "abc");
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.format));
    TDXDraw display;
    display.Format = c.format;
    display.Initialize();
    PicDB->SetDXDraw(&display);
    TDirectDrawSurface& s = *display.Surface();
    s.Fill(c.background);
    DrawTextTip(300, 300, "abc", 0xF98B3D, 0xFF0000);
    // The picture store goes back to the fixture's display before the local one is destroyed at
    // the end of the round.
    PicDB->SetDXDraw(&draw);
    EXPECT_EQ(s.Pixel(box.Left, box.Top), c.frame);
    EXPECT_EQ(s.Pixel(box.Right - 1, box.Bottom - 1), c.frame);
    EXPECT_EQ(s.Pixel(box.Left + 1, box.Bottom - 2), c.fill) << "left of and below the text";
    EXPECT_EQ(s.Pixel(box.Right - 2, box.Top + 1), c.fill) << "above the text";
    EXPECT_EQ(s.Pixel(box.Left - 1, box.Top), c.background);
    EXPECT_EQ(s.Pixel(box.Right, box.Bottom - 1), c.background);
  }
}

}  // namespace
}  // namespace ui_test
