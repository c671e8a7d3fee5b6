#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "media/picture_store.h"
#include "platform/display.h"
#include "platform/files.h"
#include "tools/bmp_writer.h"
#include "tools/pack_writer.h"
#include "tools/program_folder.h"

namespace {

class Cache : public ::testing::Test {
 protected:
  void SetUp() override {
    draw.Initialize();
    store.SetDXDraw(&draw);
    store.BudgetBytes = 1638400;
  }

  // Pictures "p0", "p1", ... of the given sizes, loaded in that order; each
  // is filled with its own number plus 1, so that draws can be told apart.
  void Load(const std::vector<std::pair<int32_t, int32_t>>& sizes) {
    std::vector<PackMember> members;
    for (size_t i = 0; i < sizes.size(); ++i) {
      BmpPicture p;
      p.width = sizes[i].first;
      p.height = sizes[i].second;
      p.pixels.assign(size_t(p.width) * size_t(p.height), uint32_t((i % 200 + 8) << 16));
      members.push_back({"p" + std::to_string(i) + ".bmp", EncodeBmp(p)});
    }
    const std::string pack = "pic\\cache" + std::to_string(packs++) + ".Bmg";
    folder.Write(pack, EncodePack(members));
    store.RegisterPack(AppPath + pack);
    for (size_t i = 0; i < sizes.size(); ++i) store.GetIndex("p" + std::to_string(i));
  }
  void LoadSquares(int n, int32_t side) {
    Load(std::vector<std::pair<int32_t, int32_t>>(size_t(n), {side, side}));
  }

  bool HasSurface(int32_t index) const {
    const TPx_BitmapRecord& p = store.Bitmaps[size_t(index)];
    if (p.SlotIndex < 0) return false;
    const TPx_SurfaceSlot& s = store.Slots[size_t(p.SlotIndex)];
    return s.PictureIndex == index && s.Name == p.Name && s.Surface != nullptr;
  }
  int32_t UsageOf(int32_t index) const {
    return store.Slots[size_t(store.Bitmaps[size_t(index)].SlotIndex)].Usage;
  }
  int32_t SurfaceBytesHeld() const {
    int32_t sum = 0;
    for (const TPx_SurfaceSlot& s : store.Slots)
      if (s.Surface) sum += s.Surface->Width() * s.Surface->Height() * 2;
    return sum;
  }
  void DrawPicture(int32_t index) { store.Draw(index, 0, 0, false); }

  ProgramFolder folder;
  TDXDraw draw;
  TPx_CachePicDB store;
  int packs = 0;
};

TEST_F(Cache, BudgetEvictsOnlyWhatHasAged) {
  LoadSquares(5, 10);  // 200 bytes each
  store.BudgetBytes = 600;
  for (int32_t i : {0, 1, 2}) DrawPicture(i);
  EXPECT_EQ(store.UsedBytes, 600);
  EXPECT_EQ(UsageOf(0), 3) << "a new slot leaves its first draw with 3";

  DrawPicture(3);
  EXPECT_TRUE(HasSurface(3)) << "made although the budget is passed";
  EXPECT_EQ(store.UsedBytes, 800) << "surfaces in use are never evicted";
  for (int32_t i : {0, 1, 2}) EXPECT_TRUE(HasSurface(i));

  for (int pass = 0; pass < 3; ++pass) store.AgeSurfaces();
  EXPECT_EQ(UsageOf(0), 0);
  DrawPicture(0);
  EXPECT_EQ(UsageOf(0), 2) << "a draw of an aged slot sets 2";
  EXPECT_EQ(store.UsedBytes, 800) << "a draw with a surface evicts nothing";

  DrawPicture(4);
  EXPECT_TRUE(HasSurface(0));
  EXPECT_TRUE(HasSurface(4));
  for (int32_t i : {1, 2, 3}) {
    EXPECT_FALSE(HasSurface(i)) << i;
    EXPECT_EQ(store.Bitmaps[size_t(i)].SlotIndex, -1) << i;
  }
  EXPECT_EQ(store.UsedBytes, 400);
  EXPECT_EQ(store.UsedBytes, SurfaceBytesHeld());
  EXPECT_EQ(store.Bitmaps[4].SlotIndex, 1) << "the lowest free slot is taken again";
  EXPECT_EQ(store.SlotCount, 4) << "the slot count never goes down";
}

TEST_F(Cache, SlotLimitRefusesOneMoreUntilSurfacesAge) {
  LoadSquares(PictureSlotLimit + 1, 1);
  store.BudgetBytes = 1 << 30;
  for (int32_t i = 0; i < PictureSlotLimit; ++i) DrawPicture(i);
  EXPECT_EQ(store.SlotCount, PictureSlotLimit);

  TDirectDrawSurface& back = *draw.Surface();
  back.Fill(0x1234);
  const int32_t extra = PictureSlotLimit;
  EXPECT_EQ(store.AcquireSlot(extra), -1);
  DrawPicture(extra);
  EXPECT_EQ(back.Pixel(0, 0), 0x1234) << "nothing is drawn";
  EXPECT_FALSE(HasSurface(extra));

  for (int pass = 0; pass < 4; ++pass) store.AgeSurfaces();
  DrawPicture(extra);
  EXPECT_TRUE(HasSurface(extra));
  EXPECT_EQ(back.Pixel(0, 0), store.Bitmaps[size_t(extra)].Pixels[0]);
  EXPECT_EQ(store.SlotCount, PictureSlotLimit);
  EXPECT_EQ(store.UsedBytes, SurfaceBytesHeld());
}

TEST_F(Cache, AgeingStopsAtMinusOne) {
  LoadSquares(1, 4);
  DrawPicture(0);
  for (int pass = 0; pass < 10; ++pass) store.AgeSurfaces();
  EXPECT_EQ(UsageOf(0), -1);
  DrawPicture(0);
  EXPECT_EQ(UsageOf(0), 2);
}

TEST_F(Cache, DrawnEveryFrameStaysWithOnePassAndSwingsWithTwo) {
  LoadSquares(2, 4);
  for (int frame = 0; frame < 20; ++frame) {
    store.AgeSurfaces();
    if (frame > 0) {
      EXPECT_GT(UsageOf(0), 0) << "one pass, frame " << frame;
    }
    DrawPicture(0);
  }
  // Two passes a frame: from the third frame on the picture is evictable
  // at the start of each frame until it has been drawn in it.
  for (int frame = 0; frame < 20; ++frame) {
    store.AgeSurfaces();
    const int32_t atStart = frame > 0 ? UsageOf(1) : 0;
    DrawPicture(1);
    if (frame >= 2) {
      EXPECT_EQ(atStart, 0) << "two passes, frame " << frame;
      EXPECT_EQ(UsageOf(1), 2);
    }
    store.AgeSurfaces();
  }
}

TEST_F(Cache, EvictedPictureIsMadeAgainIdentically) {
  Load({{7, 5}});
  TDirectDrawSurface& back = *draw.Surface();
  store.Draw(0, 10, 20, true);
  std::vector<uint16_t> first;
  for (int32_t y = 20; y < 25; ++y)
    for (int32_t x = 10; x < 17; ++x) first.push_back(back.Pixel(x, y));
  for (int pass = 0; pass < 3; ++pass) store.AgeSurfaces();
  store.EvictSurfaces();
  EXPECT_FALSE(HasSurface(0));
  EXPECT_EQ(store.UsedBytes, 0);
  back.Fill(0);
  store.Draw(0, 10, 20, true);
  std::vector<uint16_t> second;
  for (int32_t y = 20; y < 25; ++y)
    for (int32_t x = 10; x < 17; ++x) second.push_back(back.Pixel(x, y));
  EXPECT_EQ(first, second);
  EXPECT_EQ(first[0], store.Bitmaps[0].Pixels[0]);
}

TEST_F(Cache, ReleaseLeavesStaleSlotsThatNeverTouchTheNewOwnerOfTheIndex) {
  LoadSquares(3, 4);  // 32 bytes each
  for (int32_t i : {0, 1, 2}) DrawPicture(i);
  ASSERT_EQ(store.UsedBytes, 96);
  store.ReleaseBitmap(0);
  EXPECT_EQ(store.UsedBytes, 64) << "the released picture's surface goes";
  ASSERT_EQ(store.GetName(0), "p1");
  ASSERT_EQ(store.GetName(1), "p2");
  EXPECT_FALSE(HasSurface(0)) << "p1's old slot names index 1";
  EXPECT_FALSE(HasSurface(1));

  DrawPicture(1);  // p2 takes a new slot; its old one still holds a surface
  EXPECT_TRUE(HasSurface(1));
  const int32_t p2Slot = store.Bitmaps[1].SlotIndex;
  EXPECT_EQ(store.UsedBytes, 96);
  // p1's stale slot says index 1, now p2's; evicting it must leave p2 alone.
  for (int pass = 0; pass < 3; ++pass) store.AgeSurfaces();
  DrawPicture(1);
  store.EvictSurfaces();
  EXPECT_EQ(store.Bitmaps[1].SlotIndex, p2Slot);
  EXPECT_TRUE(HasSurface(1));
  EXPECT_EQ(store.UsedBytes, 32);
  EXPECT_EQ(store.UsedBytes, SurfaceBytesHeld());
}

TEST_F(Cache, FreeSurfacesAndReloadsLetGoOfSurfaces) {
  LoadSquares(2, 4);
  const std::string skin = AppPath + "menu\\skins\\s\\";
  BmpPicture bigger;
  bigger.width = bigger.height = 6;
  bigger.pixels.assign(36, 0xFFFFFF);
  folder.Write("menu\\skins\\s\\p1.bmp", EncodeBmp(bigger));
  DrawPicture(0);
  DrawPicture(1);
  store.ReloadBitmap(skin, "p1", 0);
  EXPECT_EQ(store.UsedBytes, 32);
  EXPECT_FALSE(HasSurface(1));
  DrawPicture(1);
  EXPECT_EQ(store.UsedBytes, 32 + 72);
  EXPECT_EQ(draw.Surface()->Pixel(5, 5), 0xFFFF);

  store.FreeSurfaces();
  EXPECT_EQ(store.UsedBytes, 0);
  EXPECT_EQ(store.SlotCount, 0);
  EXPECT_EQ(SurfaceBytesHeld(), 0);
  for (const TPx_BitmapRecord& p : store.Bitmaps) EXPECT_EQ(p.SlotIndex, -1);
  DrawPicture(1);
  EXPECT_TRUE(HasSurface(1));
  EXPECT_EQ(store.Bitmaps[1].SlotIndex, 0);
}

TEST_F(Cache, LostDisplayDrawsNothingAndHoldsNoSlot) {
  LoadSquares(1, 4);
  draw.LoseSurfaces();
  DrawPicture(0);
  EXPECT_FALSE(HasSurface(0));
  EXPECT_EQ(store.Bitmaps[0].SlotIndex, -1);
  EXPECT_EQ(store.UsedBytes, 0);
  EXPECT_EQ(store.FindFreeSlot(), store.SlotCount > 0 ? 0 : -1) << "the slot was given back";
  draw.Restore();
  DrawPicture(0);
  EXPECT_TRUE(HasSurface(0));
  EXPECT_EQ(draw.Surface()->Pixel(0, 0), store.Bitmaps[0].Pixels[0]);
}

TEST_F(Cache, NoDisplayTakesNoSlot) {
  LoadSquares(1, 4);
  TPx_CachePicDB bare;
  std::swap(bare.Bitmaps, store.Bitmaps);
  bare.BitmapNames = store.BitmapNames;
  bare.Draw(0, 0, 0, false);
  EXPECT_EQ(bare.SlotCount, 0);
}

// Many frames of draws among more pictures than the budget holds: after
// every draw the books balance, only aged surfaces were evicted, and a draw
// that made a surface beyond the budget left no aged surface behind.
TEST_F(Cache, RandomFramesKeepBudgetSlotsAndAgeing) {
  std::mt19937 rng(12345);
  std::vector<std::pair<int32_t, int32_t>> sizes;
  for (int i = 0; i < 60; ++i) sizes.push_back({int32_t(rng() % 20 + 1), int32_t(rng() % 20 + 1)});
  Load(sizes);
  store.BudgetBytes = 3000;
  for (int frame = 0; frame < 300; ++frame) {
    const int passes = frame % 50 < 25 ? 1 : 2;
    store.AgeSurfaces();
    const int draws = int(rng() % 12);
    for (int d = 0; d < draws; ++d) {
      const int32_t index = int32_t(rng() % 60);
      std::map<int32_t, int32_t> before;  // slot -> usage of slots with a surface
      for (int32_t s = 0; s < store.SlotCount; ++s)
        if (store.Slots[size_t(s)].Surface) before[s] = store.Slots[size_t(s)].Usage;
      const bool hadSurface = HasSurface(index);
      const int64_t bytes = int64_t(sizes[size_t(index)].first) * sizes[size_t(index)].second * 2;
      const bool overBudget = store.UsedBytes + bytes > store.BudgetBytes;

      DrawPicture(index);

      ASSERT_EQ(store.UsedBytes, SurfaceBytesHeld()) << "frame " << frame;
      ASSERT_LE(store.SlotCount, PictureSlotLimit);
      for (const auto& [slot, usage] : before) {
        if (!store.Slots[size_t(slot)].Surface) {
          ASSERT_LE(usage, 0) << "slot " << slot << " was evicted while in use";
        }
      }
      ASSERT_TRUE(HasSurface(index));
      if (!hadSurface && overBudget) {
        for (int32_t s = 0; s < store.SlotCount; ++s) {
          const TPx_SurfaceSlot& slot = store.Slots[size_t(s)];
          if (slot.Surface && s != store.Bitmaps[size_t(index)].SlotIndex) {
            ASSERT_GT(slot.Usage, 0);
          }
        }
      }
    }
    if (passes == 2) store.AgeSurfaces();
  }
  EXPECT_GT(store.SlotCount, 0);
}

}  // namespace
