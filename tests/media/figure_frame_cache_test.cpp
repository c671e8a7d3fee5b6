// Character frames drawn from their converted form: the pixels read back
// from the frame buffer are those of the plain palette blit for random
// frames, dyes, scales, mirrors, clips and hovered figures' highlights; the
// cache keeps within its bound and drops the least recently drawn first; a
// frame off the view is neither converted nor drawn; the bound is a setting.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/mouse_records.h"
#include "core/settings.h"
#include "core/wire_transport.h"
#include "media/figure_blits.h"
#include "media/figure_frame_cache.h"
#include "media/frame_runs.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "tests/kit/software_store.h"
#include "tools/jma_writer.h"
#include "tools/program_folder.h"
#include "world/characters/human.h"

namespace {

constexpr uint16_t NotDrawn = 0x1234;
constexpr int32_t Actions = 48;

// A frame of random size on a random canvas, figure-like: rows of opaque
// pixels between transparent margins, with holes, and palette entries the
// drawing leaves out or treats apart (pure green, pure blue, black).
JmaAction RandomAction(int32_t id, std::mt19937& random) {
  const auto pick = [&](int32_t low, int32_t high) {
    return std::uniform_int_distribution<int32_t>(low, high)(random);
  };
  JmaAction a;
  a.name = std::to_string(id) + ".act";
  a.framesPerPose = {2};
  for (int f = 0; f < 2; ++f) {
    JmaFrameSpec frame;
    const uint16_t canvases[] = {64, 128, 256, 512};
    frame.canvasWidth = canvases[pick(0, 3)];
    frame.canvasHeight = canvases[pick(0, 3)];
    frame.anchorX = uint16_t(pick(0, 40));
    frame.anchorY = uint16_t(pick(0, 60));
    frame.width = uint32_t(pick(1, 45));
    frame.height = uint32_t(pick(1, 50));
    for (uint32_t y = 0; y < frame.height; ++y) {
      const int32_t from = pick(0, int32_t(frame.width) / 2);
      const int32_t to = pick(from, int32_t(frame.width));
      for (uint32_t x = 0; x < frame.width; ++x) {
        const bool inside = int32_t(x) >= from && int32_t(x) < to && pick(0, 9) != 0;
        frame.pixels.push_back(inside ? uint8_t(pick(1, 255)) : 0);
      }
    }
    a.frames.push_back(frame);
  }
  for (uint32_t i = 0; i < 256; ++i) a.palette[i] = uint32_t(pick(0, 0xFFFFFF));
  a.palette[pick(1, 255)] = 0x00FF00;
  a.palette[pick(1, 255)] = 0x0000FF;
  a.palette[pick(1, 255)] = 0x000000;
  return a;
}

class FigureFrames_ : public ::testing::Test {
 protected:
  void SetUp() override {
    StartSoftwareStore(draw, store, buffer, NotDrawn);
    PicDB = &store;
    fMouse = &mouse;
    FCtrl = new TFCtrl;
    FigureFrames.Clear();
  }
  void TearDown() override {
    ClientSettings = TClientSettings();
    FigureFrames.Clear();
    delete FCtrl;
    FCtrl = nullptr;
    PicDB = nullptr;
    fMouse = nullptr;
  }
  void Write(const std::string& name, const std::vector<JmaAction>& actions) {
    const JmaFiles files = EncodeJma(actions);
    folder.Write("jma\\" + name + ".jma", files.jma);
    folder.Write("jma\\" + name + ".jxa", files.jxa);
  }
  // Set 002 of actions 1000, 1007, ... of random frames, and 1159 (whose
  // entry 254 is drawn) when asked.
  void WriteRandomActions(std::mt19937& random, bool with1159) {
    std::vector<JmaAction> actions;
    for (int32_t i = 0; i < Actions; ++i) actions.push_back(RandomAction(1000 + 7 * i, random));
    if (with1159) actions.push_back(RandomAction(1159, random));
    Write("002", actions);
  }
  std::vector<uint16_t> DrawnBy(Trole_show& set, int32_t action, uint8_t frame, uint8_t mode) {
    std::fill(buffer.begin(), buffer.end(), NotDrawn);
    uint8_t count = 0, state = frame;
    set.Draw(action, 0, count, state, *human, true, frame, mode, 200, 0, blueShift);
    return buffer;
  }

  ProgramFolder folder;
  TDXDraw draw;
  TPx_CachePicDB store;
  std::vector<uint16_t> buffer;
  TfMouse mouse;
  std::unique_ptr<THuman> human = std::make_unique<THuman>();
  bool blueShift = false;
};

TEST_F(FigureFrames_, ConvertedFramesDrawThePixelsOfThePlainPath) {
  std::mt19937 random(20261217);
  const auto pick = [&](int32_t low, int32_t high) {
    return std::uniform_int_distribution<int32_t>(low, high)(random);
  };
  WriteRandomActions(random, true);
  Trole_show set("002", 21);
  size_t converted = 0, drawnCases = 0, litCases = 0;
  for (int32_t round = 0; round < 200; ++round) {
    const int32_t action = round % 50 == 49 ? 1159 : 1000 + 7 * pick(0, Actions - 1);
    const uint8_t frame = uint8_t(pick(0, 1));
    human = std::make_unique<THuman>();
    THuman& h = *human;
    for (uint8_t& d : h.Dyes) d = uint8_t(pick(0, 9));
    h.Flipped = uint8_t(pick(0, 3) == 0);
    h.Outlined = uint8_t(pick(0, 15) == 0);
    h.ScreenX = pick(-80, 880);
    h.ScreenY = pick(-60, 800);
    h.PickId = pick(0, 3) == 0 ? -2 : 3;
    blueShift = pick(0, 1) == 1;
    // Scales: whole, halved on plain ground, a visitor's height, a story
    // scene's two factors.
    FCtrl->MovieMode = 0;
    switch (pick(0, 3)) {
      case 0:
        h.Ground = 2;
        break;
      case 1:
        h.Ground = 0;
        break;
      case 2:
        h.Id = 38021;
        h.StatusMark = 172;
        h.EffectA = uint8_t(pick(1, 30));
        break;
      default:
        FCtrl->MovieMode = 1;
        h.EffectA = uint8_t(pick(1, 30));
        h.EffectB = uint8_t(pick(1, 30));
        break;
    }
    mouse.X = pick(0, 799);
    mouse.Y = pick(0, 599);
    // Keyed (converted) mostly; the modes that blend keep the plain path.
    const uint8_t mode = pick(0, 5) == 0 ? uint8_t(pick(0, 4)) : uint8_t(1);
    SCOPED_TRACE("round " + std::to_string(round));

    ClientSettings.FrameCacheMegabytes = 0;
    const size_t before = FigureFrames.Count();
    // Every other round the mouse is somewhere over the frame, so that the
    // highlight of a hovered figure is drawn too.
    if (round % 2 == 0) {
      DrawnBy(set, action, frame, mode);
      const TRect at = set.Placed;
      if (at.Right - at.Left > 2 && at.Bottom - at.Top > 2) {
        mouse.X = pick(at.Left + 1, at.Right - 2);
        mouse.Y = pick(at.Top + 1, at.Bottom - 2);
      }
    }
    const std::vector<uint16_t> plain = DrawnBy(set, action, frame, mode);
    if (set.Hover && h.PickId != -2 && mode == 1) ++litCases;
    ASSERT_EQ(FigureFrames.Count(), before) << "nothing is kept without room";
    ClientSettings.FrameCacheMegabytes = 32;
    ASSERT_EQ(DrawnBy(set, action, frame, mode), plain) << "converting";
    converted += FigureFrames.Count() - before;
    ASSERT_EQ(DrawnBy(set, action, frame, mode), plain) << "from the cache";
    if (std::count(plain.begin(), plain.end(), NotDrawn) != std::ptrdiff_t(plain.size()))
      ++drawnCases;
  }
  // The cases reach both paths and draw something often enough to mean it.
  EXPECT_GT(converted, 40u);
  EXPECT_GT(drawnCases, 70u);
  EXPECT_GT(litCases, 10u) << "hovered figures drawn with their highlight";
}

// A figure's layers held and blitted together draw what they draw one by
// one: overlapping, some the plain way between held ones, some converted
// while others are held (the cache then grows and moves its frames).
TEST_F(FigureFrames_, HeldLayersDrawWhatTheyDrawOneByOne) {
  std::mt19937 random(20261230);
  const auto pick = [&](int32_t low, int32_t high) {
    return std::uniform_int_distribution<int32_t>(low, high)(random);
  };
  WriteRandomActions(random, false);
  Trole_show set("002", 21);
  ClientSettings.FrameCacheMegabytes = 32;
  size_t heldCases = 0;
  for (int32_t round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    human = std::make_unique<THuman>();
    THuman& h = *human;
    h.Ground = 2;
    for (uint8_t& d : h.Dyes) d = uint8_t(pick(0, 9));
    h.Flipped = uint8_t(pick(0, 3) == 0);
    struct TLayer {
      int32_t Action, X, Y;
      uint8_t Frame, Mode;
    };
    std::vector<TLayer> layers;
    for (int32_t l = pick(2, 40); l > 0; --l)
      layers.push_back({1000 + 7 * pick(0, Actions - 1), pick(0, 160), pick(40, 200),
                        uint8_t(pick(0, 1)), pick(0, 4) == 0 ? uint8_t(pick(0, 4)) : uint8_t(1)});
    mouse.X = pick(0, 200);
    mouse.Y = pick(0, 200);
    const auto draw = [&](bool hold) {
      std::fill(buffer.begin(), buffer.end(), NotDrawn);
      std::unique_ptr<TFigureBlitsHold> held;
      if (hold) held = std::make_unique<TFigureBlitsHold>();
      for (const TLayer& l : layers) {
        h.ScreenX = l.X;
        h.ScreenY = l.Y;
        uint8_t count = 0, state = l.Frame;
        set.Draw(l.Action, 0, count, state, h, true, l.Frame, l.Mode, 200, 0, false);
      }
      if (FigureBlits.Held() != 0) ++heldCases;
      held.reset();
      EXPECT_EQ(FigureBlits.Held(), 0u);
      return buffer;
    };
    FigureFrames.Clear();
    const std::vector<uint16_t> oneByOne = draw(false);
    FigureFrames.Clear();
    ASSERT_EQ(draw(true), oneByOne) << "converted while held";
    ASSERT_EQ(draw(true), oneByOne) << "held from the cache";
  }
  EXPECT_GT(heldCases, 40u) << "frames were held";
}

TEST_F(FigureFrames_, AFrameOffTheViewIsNeitherConvertedNorDrawn) {
  JmaAction a = SolidJmaAction(1000, 20, 30, 0xC08040);
  a.frames[0].canvasWidth = 64;
  a.frames[0].canvasHeight = 128;
  Write("002", {a});
  Trole_show set("002", 21);
  human->Ground = 2;
  human->Dyes.fill(4);
  struct Case {
    int32_t x, y;
    bool shown;
  };
  // The frame stands at x - 32 .. x - 12, y - 96 .. y - 66.
  for (const Case& c : {Case{12, 300, false}, Case{13, 300, true}, Case{400, 66, false},
                        Case{400, 67, true}, Case{832, 300, false}, Case{831, 300, true},
                        Case{400, 696, false}, Case{400, 695, true}, Case{5000, -4000, false}}) {
    human->ScreenX = c.x;
    human->ScreenY = c.y;
    FigureFrames.Clear();
    const std::vector<uint16_t> seen = DrawnBy(set, 1000, 0, 1);
    const bool shown =
        std::count(seen.begin(), seen.end(), NotDrawn) != std::ptrdiff_t(seen.size());
    EXPECT_EQ(shown, c.shown) << c.x << "," << c.y;
    EXPECT_EQ(FigureFrames.Count(), c.shown ? 1u : 0u) << c.x << "," << c.y;
    EXPECT_EQ(set.Placed, (TRect{c.x - 32, c.y - 96, c.x - 12, c.y - 66}));
  }
}

TEST_F(FigureFrames_, TheLeastRecentlyDrawnGoFirstWithinTheBound) {
  ClientSettings.FrameCacheMegabytes = 1;
  TFigureFrameCache cache;
  const auto key = [](uint32_t n) { return TFigureFrameKey{7, n, 64, 64, 0}; };
  for (uint32_t n = 0; n < 200; ++n) {
    TFigureFrame* f = cache.Add(key(n), 64, 64);
    ASSERT_NE(f, nullptr);
    f->Pixels[0] = uint16_t(n);
    cache.Finish(*f);
    // Frame 0 is drawn every time: it stays while those after it go.
    ASSERT_NE(cache.Find(key(0)), nullptr) << n;
    EXPECT_LE(cache.Bytes(), TFigureFrameCache::LimitBytes());
  }
  EXPECT_LT(cache.Count(), 200u);
  EXPECT_GT(cache.Count(), 100u) << "8 KiB frames in a 1 MiB bound";
  EXPECT_EQ(cache.Find(key(1)), nullptr) << "the oldest went first";
  const TFigureFrame* last = cache.Find(key(199));
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->Pixels[0], 199);
  EXPECT_EQ(last->Width, 64);
  // Another frame of the same number but mirrored or of another size is
  // another entry.
  EXPECT_EQ(cache.Find(TFigureFrameKey{7, 199, 64, 64, 1}), nullptr);
  EXPECT_EQ(cache.Find(TFigureFrameKey{7, 199, 64, 32, 0}), nullptr);
  // A frame that would take more than an eighth of the bound is not kept.
  EXPECT_EQ(cache.Add(key(1000), 300, 300), nullptr);
  ClientSettings.FrameCacheMegabytes = 0;
  EXPECT_EQ(cache.Add(key(1001), 1, 1), nullptr);
}

// A hint names where a frame lay when it was found: once the frame has gone
// and its place holds another, or the cache was emptied, the hint finds
// the frame of its own key or nothing, never the one now in its place.
TEST_F(FigureFrames_, AHintNeverFindsAnotherKeysFrame) {
  ClientSettings.FrameCacheMegabytes = 1;
  TFigureFrameCache cache;
  const auto key = [](uint32_t n) { return TFigureFrameKey{9, n, 64, 64, 0}; };
  const auto add = [&](uint32_t n, uint32_t* hint) {
    TFigureFrame* f = cache.Add(key(n), 64, 64, hint);
    ASSERT_NE(f, nullptr);
    f->Pixels[0] = uint16_t(n);
    cache.Finish(*f);
  };
  uint32_t first = UINT32_MAX;
  add(0, &first);
  ASSERT_NE(first, UINT32_MAX);
  const TFigureFrame* found = cache.Find(key(0), &first);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Pixels[0], 0);
  // Frame 0 goes first as the others come; one of them takes its place.
  uint32_t other = UINT32_MAX, taker = 0;
  for (uint32_t n = 1; n < 400 && other != first; ++n) {
    add(n, &other);
    taker = n;
  }
  ASSERT_EQ(other, first) << "a later frame took the first one's place";
  EXPECT_EQ(cache.Find(key(0), &first), nullptr);
  const TFigureFrame* inPlace = cache.Find(key(taker), &first);
  ASSERT_NE(inPlace, nullptr);
  EXPECT_EQ(inPlace->Pixels[0], taker);
  // A hint to a frame kept elsewhere is told where it lies now.
  uint32_t stale = first;
  add(500, nullptr);
  const TFigureFrame* kept = cache.Find(key(500), &stale);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->Pixels[0], 500);
  EXPECT_NE(stale, first);
  EXPECT_EQ(cache.Find(key(500), &stale), kept);
  // An emptied cache: the hint lies past its entries.
  cache.Clear();
  EXPECT_EQ(cache.Find(key(500), &stale), nullptr);
}

// One figure drawn screen after screen remembers the palette and the place
// of each layer's frames. Whatever changes between two screens (its dyes,
// its action, its frame, its mirror, its outline, the cache emptied or crowded so that
// other frames take the places it remembers, its action blocks dropped and
// read again), it draws what a figure seen for the first time draws.
TEST_F(FigureFrames_, AFigureNeverDrawsAFrameItRememberedOnceItChanged) {
  TFakeClock clock(1000);
  std::mt19937 random(20261219);
  const auto pick = [&](int32_t low, int32_t high) {
    return std::uniform_int_distribution<int32_t>(low, high)(random);
  };
  std::vector<JmaAction> actions;
  for (int32_t i = 0; i < 4; ++i) actions.push_back(RandomAction(1000 + i, random));
  // Wide frames, one drawn a screen, crowd a 1 MiB cache.
  for (int32_t i = 0; i < 8; ++i) {
    actions.push_back(SolidJmaAction(1100 + i, 300, 200, uint32_t(0x102030 * (i + 1))));
  }
  Write("002", actions);
  Trole_show set("002", 21);
  THuman& kept = *human;
  kept.Ground = 2;
  kept.ScreenX = 400;
  kept.ScreenY = 300;
  kept.PickId = 3;
  kept.Dyes.fill(4);
  mouse.X = -100;
  mouse.Y = -100;
  int32_t action = 1000;
  uint8_t frame = 0;
  size_t drawn = 0;
  for (int32_t step = 0; step < 150; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    switch (pick(0, 8)) {
      case 0:
        kept.Dyes[size_t(pick(0, 44))] = uint8_t(pick(0, 9));
        break;
      case 1:
        action = 1000 + pick(0, 3);
        break;
      case 2:
        frame = uint8_t(pick(0, 1));
        break;
      case 3:
        kept.Flipped = uint8_t(1 - kept.Flipped);
        break;
      case 4:
        FigureFrames.Clear();
        break;
      case 5: {
        // Other figures' frames take the cache's room and places.
        ClientSettings.FrameCacheMegabytes = 1;
        THuman other;
        other.Ground = 2;
        other.ScreenX = 400;
        other.ScreenY = 300;
        for (int32_t w = 0; w < 4; ++w) {
          uint8_t count = 0, state = 0;
          set.Draw(1100 + pick(0, 7), 0, count, state, other, true, 0, 1, 255, 0, false);
        }
        ClientSettings.FrameCacheMegabytes = 32;
        break;
      }
      case 6:
        // Every block unused half an hour is dropped, and read again when drawn.
        clock.Advance(JmpUnusedLimit + JmpPurgeInterval);
        break;
      case 7:
        // Outlined, the palette hides the dyed entries.
        kept.Outlined = uint8_t(1 - kept.Outlined);
        break;
      default:
        break;  // the same screen again
    }
    THuman fresh;
    fresh.Ground = kept.Ground;
    fresh.ScreenX = kept.ScreenX;
    fresh.ScreenY = kept.ScreenY;
    fresh.PickId = kept.PickId;
    fresh.Dyes = kept.Dyes;
    fresh.Flipped = kept.Flipped;
    fresh.Outlined = kept.Outlined;
    const std::vector<uint16_t> seen = DrawnBy(set, action, frame, 1);
    std::fill(buffer.begin(), buffer.end(), NotDrawn);
    uint8_t count = 0, state = frame;
    set.Draw(action, 0, count, state, fresh, true, frame, 1, 200, 0, false);
    ASSERT_EQ(seen, buffer);
    if (std::count(seen.begin(), seen.end(), NotDrawn) != std::ptrdiff_t(seen.size())) ++drawn;
  }
  EXPECT_GT(drawn, 30u);
}

TEST_F(FigureFrames_, TheBoundIsASettingOfSetupIni) {
  struct Case {
    const char* line;
    uint32_t megabytes;
  };
  for (const Case& c :
       {Case{"", 32}, Case{"FrameCacheMegabytes=0\r\n", 0}, Case{"FrameCacheMegabytes=64\r\n", 64},
        Case{"FrameCacheMegabytes=5000\r\n", 32}, Case{"FrameCacheMegabytes=many\r\n", 32}}) {
    folder.Write("Setup.ini", std::string("[System]\r\n") + c.line);
    ClientSettings.Load();
    EXPECT_EQ(ClientSettings.FrameCacheMegabytes, c.megabytes) << c.line;
    EXPECT_EQ(TFigureFrameCache::LimitBytes(), uint64_t(c.megabytes) << 20) << c.line;
  }
}

// Runs of a block whose records lie: outside the block, pixels past its end,
// and thousands of records naming the same pixels.
TEST_F(FigureFrames_, RunsAreMadeOnlyOfPixelsInsideTheBlock) {
  JmaAction a;
  a.name = "1000.act";
  a.framesPerPose = {3};
  for (int f = 0; f < 3; ++f) {
    JmaFrameSpec frame;
    frame.width = 6;
    frame.height = 2;
    frame.pixels = {0, 3, 3, 0, 0, 9, 1, 0, 0, 0, 0, 0};
    a.frames.push_back(frame);
  }
  const JmaFiles files = EncodeJma({a});
  const uint32_t at = uint32_t(files.jma[14 + 20]) | uint32_t(files.jma[14 + 21]) << 8;
  const uint32_t size = uint32_t(files.jma[14 + 24]) | uint32_t(files.jma[14 + 25]) << 8;
  std::vector<uint8_t> block(files.jma.begin() + at, files.jma.begin() + at + size);
  // Record 1's pixels run past the block; record 2 claims a frame too tall.
  block[14 + 40 + 24] = uint8_t(size - 10);
  block[14 + 40 + 25] = uint8_t((size - 10) >> 8);
  block[14 + 80 + 32] = 0xFF;
  block[14 + 80 + 33] = 0xFF;
  block[14 + 80 + 34] = 0x01;
  TFrameRuns runs;
  runs.Build(block);
  ASSERT_TRUE(runs.Has(0));
  EXPECT_FALSE(runs.Has(1));
  EXPECT_FALSE(runs.Has(2));
  EXPECT_FALSE(runs.Has(3));
  const std::vector<uint16_t> row0(runs.Row(0, 0).begin(), runs.Row(0, 0).end());
  EXPECT_EQ(row0, (std::vector<uint16_t>{2, 1, 2, 5, 1}));
  const std::vector<uint16_t> row1(runs.Row(0, 1).begin(), runs.Row(0, 1).end());
  EXPECT_EQ(row1, (std::vector<uint16_t>{1, 0, 1}));
  EXPECT_TRUE(runs.Row(0, 2).empty());
  // A header that claims far more records than the block holds.
  block[13] = 0x7F;
  runs.Build(block);
  EXPECT_TRUE(runs.Has(0));
  // Many records over the same large pixels: the work stays bounded by the
  // block, and the records past the bound draw the plain way.
  std::vector<uint8_t> big(14 + 40 * 2000 + 1024 + 256 * 256, 1);
  std::fill(big.begin(), big.begin() + 14, 0);
  big[10] = uint8_t(2000 & 0xFF);
  big[11] = uint8_t(2000 >> 8);
  for (size_t r = 0; r < 2000; ++r) {
    uint8_t* rec = big.data() + 14 + 40 * r;
    std::fill(rec, rec + 40, 0);
    const uint32_t offset = 14 + 40 * 2000 + 1024, bytes = 256 * 256;
    for (int i = 0; i < 4; ++i) {
      rec[20 + i] = uint8_t(bytes >> (8 * i));
      rec[24 + i] = uint8_t(offset >> (8 * i));
    }
    rec[28] = 0;
    rec[29] = 1;  // width 256
    rec[32] = 0;
    rec[33] = 1;  // height 256
  }
  runs.Build(big);
  EXPECT_TRUE(runs.Has(0));
  EXPECT_FALSE(runs.Has(1999));
  EXPECT_LT(runs.Words(), big.size() * 8);
}

}  // namespace
