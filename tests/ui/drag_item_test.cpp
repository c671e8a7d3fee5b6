// Item icons and dragging: a press takes the item up at its grab offset and
// empties the slot, the release drops it on the widget under the mouse,
// the drag item is cleared after; counts, the mouse square and the glint.
#include "ui/drag_item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_window.h"
#include "media/text_system.h"
#include "tests/ui/ui_fixture.h"
#include "ui/form.h"
#include "ui/item_image.h"
#include "ui/item_object.h"

namespace ui_test {
namespace {

constexpr uint32_t Solid = 0xC08040;
constexpr uint32_t Glint = 0x3060F0;

class Dragging : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    BmpPicture strip;
    strip.width = 32;
    // Eleven 32 by 32 frames stacked make 352 rows, all in one colour, so whichever frame is drawn
    // gives the same pixel.
    strip.height = 32 * 11;
    for (int32_t y = 0; y < strip.height; ++y)
      for (int32_t x = 0; x < strip.width; ++x) strip.pixels.push_back(Glint);
    folder.Write("pic\\blink.Bmg", EncodePack({{"blink.bmp", EncodeBmp(strip)}}));
    PicDB->RegisterPack(AppPath + "pic\\blink.Bmg");
    Px_DragItem = new TPx_DragItem;
    window = new TPx_FixedForm;
    window->Setup("", 100, 100, 300, 200);
    Reg().Add(window);
    window->Show();
    // With the window at (100, 100), source covers screen pixels 120 to 159 on both axes and
    // target covers x 220 to 259, y 120 to 159. The mouse points in the tests rely on this.
    source = Icon(20, 20);
    target = Icon(120, 20);
  }
  void TearDown() override {
    delete Px_DragItem;
    // The pointer outlives the fixture, so it is set to null and no later test can reach the
    // deleted item.
    Px_DragItem = nullptr;
    UiTest::TearDown();
  }
  TPx_ItemImage* Icon(int32_t x, int32_t y) {
    auto* icon = new TPx_ItemImage(window);
    icon->Setup("solid", x, y, 40, 40, true, 0, 0, 40, 40);
    return icon;
  }
  // A frame as the frame loop draws it: the windows, then the dragged item.
  void Frame(int32_t x, int32_t y) {
    FrameAt(x, y);
    Px_DragItem->Frame(&Dev());
  }

  TPx_FixedForm* window = nullptr;
  TPx_ItemImage* source = nullptr;
  TPx_ItemImage* target = nullptr;
};

TEST_F(Dragging, APressTakesTheItemUpAndTheDropReachesTheWidgetUnderTheMouse) {
  source->ItemId = 0x12345;
  source->Value1 = 7;
  source->Value2 = 8;
  source->Count = 3;
  source->Tag = 4;
  source->SetHint("sword");
  const int32_t picture = source->PictureIndex;
  Press(127, 129);  // 7, 9 into the icon at (120, 120)
  TPx_DragItem& d = *Px_DragItem;
  EXPECT_TRUE(d.Dragging);
  EXPECT_TRUE(d.Visible);
  EXPECT_EQ(d.Source, source);
  EXPECT_EQ(d.PictureIndex, picture);
  EXPECT_EQ(d.ItemId, 0x12345u);
  EXPECT_EQ(d.Value1, 7);
  EXPECT_EQ(d.Value2, 8);
  EXPECT_EQ(d.Count, 3);
  EXPECT_EQ(d.Tag, 4);
  EXPECT_EQ(d.Hint, "sword");
  EXPECT_EQ(d.GrabX, 7);
  EXPECT_EQ(d.GrabY, 9);
  EXPECT_EQ(source->PictureIndex, -1) << "the slot is empty while its item is carried";
  EXPECT_EQ(source->Hint, "");
  EXPECT_EQ(source->Value1, 0);
  EXPECT_EQ(source->Value2, 0);
  // ItemId and Count stay on the source; the press clears its picture, hint and both values.
  EXPECT_EQ(source->ItemId, 0x12345u);
  EXPECT_EQ(source->Count, 3);

  // The first frame finds the item under the mouse, so moves reach it.
  Frame(127, 129);
  EXPECT_EQ(Dev().DragObject, &d);
  input.Move(500, 400);
  Frame(500, 400);
  // The grab offset is subtracted from the mouse point: 500 - 7 = 493 and 400 - 9 = 391.
  EXPECT_EQ(d.Left, 493);
  EXPECT_EQ(d.Top, 391);
  EXPECT_EQ(Dev().DragObject, &d);
  EXPECT_EQ(Px(493, 391), P(Solid)) << "the item is drawn under the mouse at its grab offset";
  EXPECT_EQ(Px(120, 120), 0) << "the empty slot draws nothing";

  std::vector<TPx_GrBasic*> drops;
  // The handler runs before the item is reset, so it can still read what is carried. The reset
  // also empties OnDrop, so a handler serves one drop and must be set again for the next drag.
  d.OnDrop = [&](TPx_DragItem* item, TPx_GrBasic* on) {
    EXPECT_EQ(item, &d);
    EXPECT_EQ(item->Value1, 7) << "the handler still sees the item";
    drops.push_back(on);
  };
  Release(230, 130);
  EXPECT_EQ(drops, (std::vector<TPx_GrBasic*>{target}));
  EXPECT_FALSE(d.Dragging);
  EXPECT_FALSE(d.Visible);
  EXPECT_EQ(d.PictureIndex, -1);
  EXPECT_EQ(d.Tag, -1);
  EXPECT_EQ(d.ItemId, 0u);
  EXPECT_EQ(d.Value1, 0);
  EXPECT_FALSE(d.OnDrop);
  EXPECT_EQ(d.Count, 3) << "the count stays";
  EXPECT_EQ(source->PictureIndex, -1) << "only the drop handler refills a slot";
}

TEST_F(Dragging, ADropOverNothingTellsTheHandlerSo) {
  Press(130, 130);
  Frame(130, 130);
  // Starts as a non-null widget, so the final null can only come from the handler having run.
  TPx_GrBasic* seen = source;
  Px_DragItem->OnDrop = [&](TPx_DragItem*, TPx_GrBasic* on) { seen = on; };
  Release(700, 550);
  EXPECT_EQ(seen, nullptr);
}

TEST_F(Dragging, IconsThatStartNoDragKeepTheirItemButStillActivateTheirWindow) {
  struct Case {
    const char* what;
    void (*set)(TPx_ItemImage&);
  } cases[] = {
      {"kind 3", [](TPx_ItemImage& i) { i.Kind = 3; }},
      {"kind 4", [](TPx_ItemImage& i) { i.Kind = 4; }},
      {"drag off", [](TPx_ItemImage& i) { i.DragEnabled = false; }},
      {"no picture", [](TPx_ItemImage& i) { i.PictureIndex = -1; }},
  };
  auto* other = new TPx_FixedForm;
  other->Setup("solid", 600, 400, 40, 40);
  Reg().Add(other);
  other->Show();
  for (const Case& c : cases) {
    source->Setup("solid", 20, 20, 40, 40, true, 0, 0, 40, 40);
    source->Kind = 0;
    source->DragEnabled = true;
    c.set(*source);
    const int32_t picture = source->PictureIndex;
    // The other window is made active first; otherwise the later check that window is active could
    // hold without the icon's press having done anything.
    Press(610, 410);
    Release(610, 410);
    ASSERT_EQ(Reg().ActiveForm, other);
    Press(130, 130);
    EXPECT_FALSE(Px_DragItem->Dragging) << c.what;
    EXPECT_EQ(source->PictureIndex, picture) << c.what;
    EXPECT_EQ(Reg().ActiveForm, window) << c.what;
    Release(130, 130);
  }
  // A hidden icon: a press made on it reaches it without starting a drag.
  source->Setup("solid", 20, 20, 40, 40, true, 0, 0, 40, 40);
  // Setup has brought back the picture that the last case removed, and DragEnabled is still true
  // from that case, so being hidden is the only reason left for no drag.
  source->Kind = 0;
  MoveTo(130, 130);
  source->Hide();
  input.Press();
  EXPECT_FALSE(Px_DragItem->Dragging);
  EXPECT_NE(source->PictureIndex, -1);
}

TEST_F(Dragging, TheMouseSquareIsCentredOnTheSourcePicture) {
  source->Setup("solid", 20, 20, 40, 40, true, 0, 0, 32, 32);
  // The offset is (40 - 32) / 2 = 4 on both axes. The square starts at 120 - 4 = 116 and is 40
  // wide, so 155 is on and 156 is off; its middle, 136, is also that of a 32-pixel picture
  // starting at 120.
  EXPECT_EQ(source->OffsetX, 4);
  EXPECT_EQ(source->OffsetY, 4);
  struct Case {
    int32_t x, y;
    bool on;
  } cases[] = {{116, 116, true},  {115, 120, false}, {120, 115, false}, {155, 155, true},
               {156, 150, false}, {150, 156, false}, {136, 136, true}};
  for (const Case& c : cases) {
    FrameAt(c.x, c.y);
    EXPECT_EQ(Dev().FStopObject == source, c.on) << c.x << "," << c.y;
  }
  target->Setup("solid", 120, 20, 40, 40);
  EXPECT_EQ(target->OffsetX, 0) << "without a source rectangle the picture is the icon";
}

TEST_F(Dragging, AnItemObjectGlintsElevenFramesInEveryHundredAndOne) {
  std::vector<uint16_t> scene(800 * 600, 0);
  PicDB->SetTargetBuffer(scene.data());
  TPx_itemObject item;
  item.SetItem("no such picture", 10, 10, 32, 32, false, 5, 5);
  EXPECT_EQ(item.PictureIndex, -1) << "no picture \"1000\" in these packs";
  EXPECT_EQ(item.SrcLeft, 0);
  ASSERT_NE(item.BlinkPicture, -1);
  int glints = 0;
  // 202 frames are two full cycles of 101, so the count is 2 * 11 = 22 wherever in the cycle the
  // item starts. Clearing the pixel before each frame keeps an earlier glint from being counted
  // again.
  for (int frame = 0; frame < 202; ++frame) {
    scene[10 * 800 + 10] = 0;
    item.Frame(&Dev());
    if (scene[10 * 800 + 10] == P(Glint)) ++glints;
  }
  EXPECT_EQ(glints, 22);
  // The buffer is local, so PicDB must let go of it before the test returns.
  PicDB->SetTargetBuffer(nullptr);
}

// Counts need the text renderer, which draws on the main window's display.
TEST_F(Dragging, AnIconShowsItsCountUnlessItHasNoneOrIsOfKindTwo) {
  TForm1 form;
  Form1 = &form;
  form.DXDraw1->Initialize();
  InitTextSystem(*form.DXDraw1);
  PicDB->SetDXDraw(form.DXDraw1.get());
  TDirectDrawSurface& back = *form.DXDraw1->Surface();
  auto countPixels = [&](int32_t count, uint8_t kind) {
    source->Count = count;
    source->Kind = kind;
    back.Fill(0);
    source->Draw();
    // Scans x 122 to 139 and y 140 to 159, the lower left of the icon. Each pixel that is not
    // Solid counts, so a result of 0 also proves that the icon was drawn: on the bare fill all 360
    // pixels would count.
    int n = 0;
    for (int32_t y = 140; y < 160; ++y)
      for (int32_t x = 122; x < 140; ++x)
        if (back.Pixel(x, y) != P(Solid)) ++n;
    return n;
  };
  EXPECT_GT(countPixels(5, 0), 0);
  EXPECT_EQ(countPixels(0, 0), 0);
  EXPECT_EQ(countPixels(5, 2), 0);
  // The form is local, so the text system is freed while its display still exists, and PicDB and
  // Form1 stop pointing at it before the test returns.
  FreeTextSystem();
  PicDB->SetDXDraw(&draw);
  Form1 = nullptr;
}

}  // namespace
}  // namespace ui_test
