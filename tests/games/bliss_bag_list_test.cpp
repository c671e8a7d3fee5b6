// The bliss-bag window on the main window as the program makes it: bags come into the player's
// bag from the scripted server, a right click on a bag's cell in the items window opens the
// window, whose size, close buttons, entry cells and lines are read back from the display.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/frame_globals.h"
#include "games/bliss_bag_list.h"
#include "platform/codepage.h"
#include "tests/games/services_fixture.h"
#include "tests/kit/pixel565.h"
#include "tests/kit/scoped_working_folder.h"
#include "tools/bmp_writer.h"
#include "tools/pack_writer.h"

namespace bliss_bag_list_test {
namespace {
using namespace services_fixture;
constexpr int32_t BlissOwnId = 7701;
constexpr uint32_t BlissSkin = 0x405060, BlissClose = 0xC03020, BlissSmallClose = 0x20C030;
constexpr uint32_t BlissBagIcon = 0xE0E020, BlissGoodsIcon = 0x2040E0;
constexpr uint16_t BlissPlainItem = 21150;
// Bag k (0..) holds the first Entries[k] goods, goods n in count n.
constexpr uint16_t FirstBag = 46100;
const std::vector<int32_t> BlissEntries = {3, 10, 11, 9, 0, 21, 30};

uint16_t Bag(size_t k) {
  return uint16_t(FirstBag + k);
}

class BlissBags : public ServicesTest {
 protected:
  BlissBags() : ServicesTest(BlissOwnId) {}
  void Prepare() override {
    using namespace table_rows;
    ServicesTest::Prepare();
    TRecordFileWriter items = ItemFile();
    for (size_t k = 0; k < BlissEntries.size(); ++k)
      items.Add(Item(Bag(k)).Name("bag" + std::to_string(k)).Category(38).Picture(901));
    for (uint16_t n = 0; n < 30; ++n)
      items.Add(Item(uint16_t(FirstGoods + n)).Name("g" + std::to_string(n + 1)).Picture(902));
    items.Add(Item(BlissPlainItem).Name("plain").Picture(902));
    folder_.Write("Data/Item.Dat", items.Bytes());
    TRecordFileWriter bags(190);
    for (size_t k = 0; k < BlissEntries.size(); ++k) {
      std::vector<TBagContent> contents;
      for (int32_t n = 1; n <= BlissEntries[k]; ++n)
        contents.push_back({uint16_t(FirstGoods + n - 1), uint8_t(n)});
      bags.Add(BlissBag(Bag(k), uint8_t(k + 1), contents));
    }
    folder_.Write("Data/BlissBag.Dat", bags.Bytes());
    // The bag table is read from the working folder, as the client's start reads it.
    working_.emplace(folder_.Path());
    const std::vector<uint8_t> pack = EncodePack({
        {"form_module.bmp", EncodeSolidBmp(200, 180, BlissSkin)},
        {"btn_Close.bmp", EncodeSolidBmp(70, 75, BlissClose)},
        {"btn_close_s.bmp", EncodeSolidBmp(17, 51, BlissSmallClose)},
        {"901.bmp", EncodeSolidBmp(32, 32, BlissBagIcon)},
        {"902.bmp", EncodeSolidBmp(32, 32, BlissGoodsIcon)},
    });
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
  }
  void TearDown() override {
    ServicesTest::TearDown();
    working_.reset();
  }
  TTq_BlissBagList& W() { return *Tq_BlissBagList; }
  // The item comes into the bag, the items window open to show its cell.
  THx_EquipImage& CellOf(uint16_t id) {
    const uint8_t slot = Give(id);
    if (!Px_EquipForm2->Visible) {
      Input().Key('I', ssCtrl);
      Frame();
    }
    EXPECT_TRUE(Px_EquipForm2->Visible);
    // The player keeps the items window at the screen's left, beside where the bag window opens.
    Px_EquipForm2->Left = 0;
    Px_EquipForm2->Top = 0;
    return *Px_EquipForm2->BagCells[slot];
  }
  void RightClickOn(const TPx_GrBasic& part) {
    const TPoint at = part.GetScreenPos();
    Input().Move(at.X + 12, at.Y + 12);
    Frame();
    Input().Press(mbRight);
    Input().Release(mbRight);
    Frame();
    // The pointer leaves the cell, so that its item's pop-up covers nothing read back.
    Input().Move(5, ScreenHeight - 5);
    Frame();
  }
  uint16_t At(int32_t x, int32_t y) {
    const TPoint w = W().GetScreenPos();
    return Shown().Pixel(w.X + x, w.Y + y);
  }
  // Whether the window's point (x, y) lies on the screen: a large window hangs off its edges.
  bool Seen(int32_t x, int32_t y) {
    const TPoint w = W().GetScreenPos();
    return w.X + x >= 0 && w.Y + y >= 0 && w.X + x < ScreenWidth && w.Y + y < ScreenHeight;
  }
  void ExpectAt(int32_t x, int32_t y, uint32_t rgb, bool equal, const char* what) {
    if (!Seen(x, y)) return;
    if (equal)
      EXPECT_EQ(At(x, y), Rgb565(rgb)) << what << " at " << x << ", " << y;
    else
      EXPECT_NE(At(x, y), Rgb565(rgb)) << what << " at " << x << ", " << y;
  }
  // The window's skin covers exactly width x height, judged at its far edges where the screen
  // shows them.
  void ExpectSize(int32_t width, int32_t height) {
    EXPECT_EQ(W().Width, width);
    EXPECT_EQ(W().Height, height);
    ExpectAt(width - 2, height / 2, BlissSkin, true, "inside the right edge");
    ExpectAt(width + 1, height / 2, BlissSkin, false, "right of the window");
    ExpectAt(width / 2 + 20, height - 2, BlissSkin, true, "inside the bottom edge");
    ExpectAt(width / 2 + 20, height + 1, BlissSkin, false, "below the window");
  }
  // The close buttons' pictures at their places for the size.
  void ExpectCloseButtons(int32_t width, int32_t height) {
    ExpectAt(width - 120 + 35, height - 44 + 12, BlissClose, true, "the close button");
    ExpectAt(width - 23 + 8, 5 + 8, BlissSmallClose, true, "the small close button");
  }

  std::optional<ScopedWorkingFolder> working_;
};

struct TBlissSize {
  size_t bag;
  int32_t width, height;
};

TEST_F(BlissBags, ARightClickOnABagShowsItsEntriesInColumnsOfTenSizedByTheirCount) {
  const std::vector<TBlissSize> cases = {
      {0, 240, 250}, {1, 240, 530}, {2, 460, 530}, {3, 240, 490},
      {4, 240, 130}, {5, 690, 530}, {6, 690, 530},
  };
  for (const TBlissSize& c : cases) {
    SCOPED_TRACE("bag of " + std::to_string(BlissEntries[c.bag]) + " entries");
    THx_EquipImage& cell = CellOf(Bag(c.bag));
    RightClickOn(cell);
    ASSERT_TRUE(FramesUntil([this] { return W().Visible; }));
    Frame();
    ExpectSize(c.width, c.height);
    ExpectCloseButtons(c.width, c.height);
    ExpectAt(10 + 15, 30 + 15, BlissBagIcon, true, "the bag itself");
    const int32_t n = BlissEntries[c.bag];
    for (int32_t i = 1; i <= 30; ++i) {
      const TPoint p = TTq_BlissBagList::EntryPlace(i);
      if (p.X + 30 > c.width) continue;
      if (i <= n)
        ExpectAt(p.X + 15, p.Y + 15, BlissGoodsIcon, true, "an entry");
      else if (p.Y + 30 < c.height)
        ExpectAt(p.X + 15, p.Y + 15, BlissSkin, true, "no entry");
    }
    // The small close button hides the window; Esc where the window hangs off the screen.
    if (Seen(c.width - 23 + 8, 5 + 8)) {
      ClickOn(*W().SmallCloseButton);
    } else {
      Input().Key(vkEscape);
      Frame();
    }
    EXPECT_FALSE(W().Visible);
  }
}

TEST_F(BlissBags, TheEleventhEntryTopsTheSecondColumnWithItsNameAndCount) {
  RightClickOn(CellOf(Bag(2)));
  ASSERT_TRUE(FramesUntil([this] { return W().Visible; }));
  Frame();
  EXPECT_EQ(At(230 + 15, 80 + 15), Rgb565(BlissGoodsIcon));
  EXPECT_EQ(At(230 + 15, 120 + 15), Rgb565(BlissSkin)) << "the twelfth row is empty";
  // Its line right of its cell, 10 pixels lower than the cell's top.
  int32_t lit = 0;
  for (int32_t y = 90; y < 110; ++y)
    for (int32_t x = 263; x < 263 + 8 * 5; ++x) lit += At(x, y) != Rgb565(BlissSkin);
  EXPECT_GT(lit, 0) << "\"g11*11\" is drawn";
  int32_t below = 0;
  for (int32_t y = 130; y < 150; ++y)
    for (int32_t x = 263; x < 263 + 8 * 5; ++x) below += At(x, y) != Rgb565(BlissSkin);
  EXPECT_EQ(below, 0) << "no line for a twelfth entry";
  // The big close button hides it too.
  ClickOn(*W().CloseButton, 35, 12);
  EXPECT_FALSE(W().Visible);
}

TEST_F(BlissBags, ASecondBagReplacesTheContentAndTheSizeWithoutMovingTheWindow) {
  THx_EquipImage& big = CellOf(Bag(5));
  THx_EquipImage& small = CellOf(Bag(0));
  RightClickOn(big);
  ASSERT_TRUE(FramesUntil([this] { return W().Visible; }));
  const TPoint before = W().GetScreenPos();
  const TRect cells = small.GetScreenRect();
  const TRect win{before.X, before.Y, before.X + 690, before.Y + 530};
  const bool covered = cells.Left < win.Right && cells.Right > win.Left && cells.Top < win.Bottom &&
                       cells.Bottom > win.Top;
  ASSERT_FALSE(covered) << "the bag's cell lies under the window";
  RightClickOn(small);
  Frame();
  EXPECT_TRUE(W().Visible);
  EXPECT_EQ(W().GetScreenPos().X, before.X);
  EXPECT_EQ(W().GetScreenPos().Y, before.Y);
  ExpectSize(240, 250);
  ExpectCloseButtons(240, 250);
  EXPECT_EQ(At(15 + 10, 80 + 40 * 3 + 15), Rgb565(BlissSkin)) << "the fourth entry is gone";
}

TEST_F(BlissBags, AnItemThatIsNoBlissBagOpensNothing) {
  RightClickOn(CellOf(BlissPlainItem));
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_FALSE(W().Visible);
}
}  // namespace
}  // namespace bliss_bag_list_test
