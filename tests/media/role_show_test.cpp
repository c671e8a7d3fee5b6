#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/anim_pack_level.h"
#include "core/mouse_records.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/files.h"
#include "tests/kit/software_store.h"
#include "tools/jma_writer.h"
#include "tools/program_folder.h"
#include "world/characters/human.h"

namespace {

constexpr int32_t W = 800;
constexpr uint16_t Fill = 0x1234;

void WriteSet(const ProgramFolder& folder, const std::string& name,
              const std::vector<JmaAction>& actions) {
  const JmaFiles files = EncodeJma(actions);
  folder.Write("jma\\" + name + ".jma", files.jma);
  folder.Write("jma\\" + name + ".jxa", files.jxa);
}

// A 4 x 3 frame on a 64 x 128 canvas anchored at (10, 20), its pixels
// indexes 1, 2, 3, 4 along each row, with a hole (index 0) at (1, 1).
JmaAction Figure(int32_t id) {
  JmaAction a = SolidJmaAction(id, 4, 3, 0xC08040);
  JmaFrameSpec& f = a.frames[0];
  f.canvasWidth = 64;
  f.canvasHeight = 128;
  f.anchorX = 10;
  f.anchorY = 20;
  for (uint32_t y = 0; y < 3; ++y)
    for (uint32_t x = 0; x < 4; ++x) f.pixels[y * 4 + x] = uint8_t(x + 1);
  f.pixels[5] = 0;
  a.palette[2] = 0x0000FF;  // pure blue: not drawn
  a.palette[3] = 0x000000;  // black: drawn as a dark green
  a.palette[4] = 0x10F020;
  return a;
}

class RoleShow : public ::testing::Test {
 protected:
  void SetUp() override {
    StartSoftwareStore(draw, store, buffer, Fill);
    PicDB = &store;
    fMouse = &mouse;
    human.Ground = 2;  // in water the figure is not halved on plain maps
    human.Dyes.fill(4);
    human.ScreenX = 300;
    human.ScreenY = 400;
  }
  void TearDown() override {
    PicDB = nullptr;
    fMouse = nullptr;
  }
  uint16_t At(int32_t x, int32_t y) const { return buffer[size_t(y) * W + size_t(x)]; }
  size_t Drawn() const {
    return size_t(
        std::count_if(buffer.begin(), buffer.end(), [](uint16_t p) { return p != Fill; }));
  }
  bool DrawOnce(Trole_show& set, int32_t action, uint8_t pose = 0) {
    uint8_t count = 0, state = 0;
    return set.Draw(action, pose, count, state, human, true, 255, 1, 255, 0, false);
  }

  TFakeClock clock;
  ProgramFolder folder;
  TDXDraw draw;
  TPx_CachePicDB store;
  std::vector<uint16_t> buffer;
  TfMouse mouse;
  THuman human;
};

TEST_F(RoleShow, FrameRecordIndexSumsTheFramesOfTheEarlierPoses) {
  JmaAction a;
  a.name = "1200.act";
  a.framesPerPose = {8, 8, 8};
  for (uint32_t i = 0; i < 24; ++i) {
    JmaFrameSpec f;
    f.width = i + 1;
    f.height = 2;
    a.frames.push_back(f);
  }
  WriteSet(folder, "002", {a});
  Trole_show set("002", 21);
  EXPECT_EQ(set.GetFrameCount(1200, 2), 8);
  EXPECT_EQ(set.GetFrameCount(1200, 3), 0);
  EXPECT_EQ(set.GetPoseLimit(1200), 3);
  EXPECT_EQ(set.GetPoseLimit(1999), 0);
  set.ReadFrameInfo(1200, 0, 2);
  EXPECT_EQ(set.FrameWidth, 17);
  set.ReadFrameInfo(1200, 3, 1);
  EXPECT_EQ(set.FrameWidth, 12);
  EXPECT_EQ(set.FrameHeight, 2);
}

TEST_F(RoleShow, MissingFilesAndSmallActionsDrawNothing) {
  EXPECT_THROW(Trole_show("none", 1), EFileError);
  const JmaFiles files = EncodeJma({Figure(1000)});
  folder.Write("jma\\005.jma", files.jma);
  Trole_show set("005", 53);
  EXPECT_EQ(set.GetPoseLimit(1000), 0) << "without its .jxa the set has no actions";
  EXPECT_FALSE(DrawOnce(set, 1000));
  EXPECT_EQ(Drawn(), 0u);
}

TEST_F(RoleShow, CachedBlocksArePurgedAfterThirtyMinutesAtMostOnceAMinute) {
  WriteSet(folder, "002", {Figure(1000), Figure(1001)});
  Trole_show set("002", 21);
  TJmpList& list = set.Directory;
  const int32_t slot = list.GetActionSlot(1000);
  EXPECT_EQ(slot, 1);
  EXPECT_EQ(list.GetActionSlot(1001), 2);
  EXPECT_EQ(list.GetActionSlot(1000), 1) << "a cached action keeps its slot";
  clock.Advance(1799990);
  list.GetActionSlot(1001);
  list.Purge();
  EXPECT_EQ(list.Slots[1].ActionId, 1000) << "not yet 30 minutes unused";
  clock.Advance(20);
  list.Purge();
  EXPECT_EQ(list.Slots[1].ActionId, 1000) << "the last purge was less than a minute ago";
  clock.Advance(60000);
  list.Purge();
  EXPECT_EQ(list.Slots[1].ActionId, 0);
  EXPECT_TRUE(list.Slots[1].Data.empty());
  EXPECT_EQ(list.Slots[2].ActionId, 1001) << "used 60 s ago";
  // The next use reads the block again, into the lowest free slot.
  EXPECT_EQ(list.GetActionSlot(1000), 1);
  EXPECT_FALSE(list.Slots[1].Data.empty());
}

TEST_F(RoleShow, DyesAddTwentyFivePerStepWithinTheChannelLimits) {
  std::array<uint8_t, JmaPaletteSize> colours{};
  for (size_t e = 0; e < 256; ++e) {
    colours[e * 4] = 100;      // blue
    colours[e * 4 + 1] = 240;  // green
    colours[e * 4 + 2] = 20;   // red
  }
  std::array<uint8_t, 45> dyes{};
  dyes.fill(4);
  auto same = colours;
  Trole_show::ApplyDyes(same, dyes, false);
  EXPECT_EQ(same, colours) << "dye 4 leaves every colour as stored";

  dyes[3] = 0;  // block 2 (entries 32..47) red - 100
  dyes[4] = 8;  // green + 100
  dyes[5] = 5;  // blue + 25
  auto dyed = colours;
  Trole_show::ApplyDyes(dyed, dyes, true);
  for (size_t e : {32u, 47u}) {
    EXPECT_EQ(dyed[e * 4 + 2], 5) << e;
    EXPECT_EQ(dyed[e * 4 + 1], 250) << e;
    EXPECT_EQ(dyed[e * 4], 125) << e;
  }
  for (size_t e : {31u, 48u, 208u}) EXPECT_EQ(dyed[e * 4 + 2], 20) << e;
  // The blue shift on 224..239.
  EXPECT_EQ(dyed[224 * 4 + 2], 5);
  EXPECT_EQ(dyed[239 * 4 + 1], 190);
  EXPECT_EQ(dyed[239 * 4], 200);
  EXPECT_EQ(dyed[240 * 4], 100);
}

// Each dye byte against the stored channels 0 and 255 and the colours the
// conversion treats apart (black, pure green, pure blue), as the frame is
// drawn: dyed, then converted.
TEST_F(RoleShow, ADyeOfFourLeavesEveryColourAsStoredAndOthersAddWithinTheLimits) {
  struct Case {
    const char* name;
    std::array<uint8_t, 3> dye;  // red, green, blue
    uint32_t stored;             // 0xRRGGBB
    uint32_t dyed;
    uint16_t pixel;
  };
  const auto rgb565 = [](uint32_t c) {
    return uint16_t((c >> 19 & 31) << 11 | (c >> 10 & 63) << 5 | (c >> 3 & 31));
  };
  const Case cases[] = {
      {"BlackStaysBlack", {4, 4, 4}, 0x000000, 0x000000, 4 << 5},
      {"PureGreenStaysInvisible", {4, 4, 4}, 0x00FF00, 0x00FF00, 0},
      {"PureBlueStaysInvisible", {4, 4, 4}, 0x0000FF, 0x0000FF, 0},
      {"WhiteStaysWhite", {4, 4, 4}, 0xFFFFFF, 0xFFFFFF, 0xFFFF},
      {"FullAndEmptyChannelsStay", {4, 4, 4}, 0xFF00FF, 0xFF00FF, 0xF81F},
      {"OneStepUpFromZero", {5, 4, 4}, 0x000000, 0x190000, rgb565(0x190000)},
      {"OneStepDownFromFull", {4, 3, 4}, 0x00FF00, 0x00E600, rgb565(0x00E600)},
      {"UpFromFullIsHeldAt250", {8, 4, 5}, 0xFF00FF, 0xFA00FA, rgb565(0xFA00FA)},
      {"DownFromZeroIsHeldAt5", {0, 4, 4}, 0x0000FF, 0x0500FF, rgb565(0x0500FF)},
      {"OnlyTheDyedChannelMoves", {4, 4, 0}, 0x00FF00, 0x00FF05, rgb565(0x00FF05)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<uint8_t, JmaPaletteSize> colours{};
    for (size_t e = 0; e < 256; ++e) {
      colours[e * 4] = uint8_t(c.stored);
      colours[e * 4 + 1] = uint8_t(c.stored >> 8);
      colours[e * 4 + 2] = uint8_t(c.stored >> 16);
    }
    std::array<uint8_t, 45> dyes{};
    dyes.fill(4);
    // Block 5 (entries 80..95) takes the case's dyes; the others dye by 4.
    std::copy(c.dye.begin(), c.dye.end(), dyes.begin() + 12);
    Trole_show::ApplyDyes(colours, dyes, false);
    std::array<uint16_t, 256> pixels{};
    Trole_show::PaletteTo16(colours, pixels);
    for (size_t e : {80u, 95u}) {
      EXPECT_EQ(colours[e * 4 + 2], uint8_t(c.dyed >> 16)) << "red of " << e;
      EXPECT_EQ(colours[e * 4 + 1], uint8_t(c.dyed >> 8)) << "green of " << e;
      EXPECT_EQ(colours[e * 4], uint8_t(c.dyed)) << "blue of " << e;
      EXPECT_EQ(pixels[e], c.pixel) << e;
    }
    const uint16_t asStored = c.stored == 0                                  ? uint16_t(4 << 5)
                              : c.stored == 0x00FF00 || c.stored == 0x0000FF ? uint16_t(0)
                                                                             : rgb565(c.stored);
    for (size_t e : {16u, 79u, 96u, 207u}) EXPECT_EQ(pixels[e], asStored) << e;
  }
}

TEST_F(RoleShow, PaletteConversionLeavesKeyColoursOut) {
  std::array<uint8_t, JmaPaletteSize> colours{};
  const auto set = [&](size_t e, uint8_t r, uint8_t g, uint8_t b) {
    colours[e * 4] = b;
    colours[e * 4 + 1] = g;
    colours[e * 4 + 2] = r;
  };
  set(0, 200, 200, 200);
  set(1, 0, 0, 0);
  set(2, 0, 255, 0);
  set(3, 0, 0, 255);
  set(4, 255, 255, 255);
  set(5, 0x88, 0x44, 0x22);
  std::array<uint16_t, 256> out{};
  Trole_show::PaletteTo16(colours, out);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 4 << 5);
  EXPECT_EQ(out[2], 0);
  EXPECT_EQ(out[3], 0);
  EXPECT_EQ(out[4], 0xFFFF);
  EXPECT_EQ(out[5], (0x88 >> 3) << 11 | (0x44 >> 2) << 5 | (0x22 >> 3));
}

TEST_F(RoleShow, DrawsTheFrameByItsAnchorLeavingInvisibleEntriesOut) {
  WriteSet(folder, "002", {Figure(1000)});
  Trole_show set("002", 21);
  human.Outlined = 0;
  EXPECT_FALSE(DrawOnce(set, 1000));
  // Feet at (300, 400): left 300 - 32 + 10, top 400 - 128 + 20 + 32.
  const int32_t left = 278, top = 324;
  EXPECT_EQ(At(left, top), uint16_t((0xC0 >> 3) << 11 | (0x80 >> 2) << 5 | (0x40 >> 3)));
  EXPECT_EQ(At(left + 1, top), Fill) << "pure blue is not drawn";
  EXPECT_EQ(At(left + 2, top), 4 << 5) << "black is drawn dark green";
  EXPECT_EQ(At(left + 1, top + 1), Fill) << "index 0 is not drawn";
  EXPECT_EQ(At(left - 1, top), Fill);
  EXPECT_EQ(At(left, top + 3), Fill);
  EXPECT_EQ(Drawn(), 9u);
}

TEST_F(RoleShow, EntriesTwoFiftyFourAndFiftyFiveAreKeyedByAction) {
  struct Case {
    int32_t action;
    bool entry254Drawn;
  };
  for (const Case& c : {Case{1000, false}, Case{1159, true}, Case{1647, true}}) {
    JmaAction a = SolidJmaAction(c.action, 2, 1, 0x808080);
    a.frames[0].pixels = {254, 255};
    a.palette[254] = 0x404040;
    a.palette[255] = 0x404040;
    WriteSet(folder, "004", {a});
    Trole_show set("004", 33);
    std::fill(buffer.begin(), buffer.end(), Fill);
    DrawOnce(set, c.action);
    EXPECT_EQ(Drawn(), c.entry254Drawn ? 1u : 0u) << c.action;
  }
}

// The figure's dyes colour the action's frames at one pack level, others
// colour it at the level where it wears fixed dyes (for that layer alone:
// the figure keeps its own), and none at the level where it is drawn as
// stored; drawing it again at each level gives that level's colours.
TEST_F(RoleShow, DyesFollowThePackLevelAndTemporaryDyesLastOneLayer) {
  JmaAction a = SolidJmaAction(3329, 2, 2, 0x646464);
  a.frames[0].canvasWidth = 64;
  a.frames[0].canvasHeight = 128;
  a.frames[0].anchorX = 10;
  a.frames[0].anchorY = 20;
  a.frames[0].pixels.assign(4, 112);  // block 6: dyes 18, 19, 20
  a.palette[112] = 0x646464;
  WriteSet(folder, "pdz6", {a});
  Trole_show set("pdz6", 44);
  human.Dyes[19] = 8;  // green + 100
  const std::array<uint8_t, 45> own = human.Dyes;
  const auto rgb = [](uint32_t r, uint32_t g, uint32_t b) {
    return uint16_t((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
  };
  struct Case {
    uint8_t level;
    uint16_t pixel;
  };
  const uint8_t before = AnimPackLevel;
  for (const Case& c :
       {Case{1, rgb(100, 200, 100)}, Case{2, rgb(100, 150, 175)}, Case{3, rgb(100, 100, 100)},
        Case{1, rgb(100, 200, 100)}, Case{3, rgb(100, 100, 100)}, Case{2, rgb(100, 150, 175)}}) {
    AnimPackLevel = c.level;
    std::fill(buffer.begin(), buffer.end(), Fill);
    DrawOnce(set, 3329);
    EXPECT_EQ(At(278, 324), c.pixel) << "level " << int(c.level);
    EXPECT_EQ(human.Dyes, own) << "level " << int(c.level);
  }
  AnimPackLevel = before;
}

TEST_F(RoleShow, CanvasHeightAndWeaponSetsChooseTheLift) {
  struct Case {
    uint16_t canvasHeight;
    uint8_t setNumber;
    int32_t top;
  };
  for (const Case& c : {Case{128, 21, 400 - 128 + 32}, Case{256, 21, 400 - 256 + 96},
                        Case{512, 21, 400 - 512 + 160}, Case{256, 27, 400 - 256 + 32}}) {
    JmaAction a = SolidJmaAction(1000, 2, 2, 0xFFFFFF);
    a.frames[0].canvasWidth = 40;
    a.frames[0].canvasHeight = c.canvasHeight;
    WriteSet(folder, "006", {a});
    Trole_show set("006", c.setNumber);
    std::fill(buffer.begin(), buffer.end(), Fill);
    DrawOnce(set, 1000);
    EXPECT_EQ(At(280, c.top), 0xFFFF) << c.canvasHeight << " " << int(c.setNumber);
    EXPECT_EQ(At(280, c.top - 1), Fill) << c.canvasHeight << " " << int(c.setNumber);
  }
}

TEST_F(RoleShow, PlainMapsHalveTheFigureAndFightsScaleItByItsFactors) {
  JmaAction a = SolidJmaAction(1000, 40, 40, 0xFFFFFF);
  a.frames[0].canvasWidth = 40;
  a.frames[0].canvasHeight = 72;  // the feet stand on the canvas bottom
  WriteSet(folder, "006", {a});
  Trole_show set("006", 34);
  human.Ground = 0;
  DrawOnce(set, 1000);
  EXPECT_EQ(Drawn(), 20u * 20u);
  EXPECT_EQ(At(290, 390), 0xFFFF);
  EXPECT_EQ(At(289, 390), Fill);
}

TEST_F(RoleShow, HoverNeedsADrawnPixelAndSpreadsOverTheFigureGroup) {
  WriteSet(folder, "001", {Figure(1000)});
  WriteSet(folder, "001w", {Figure(1000)});
  auto body = std::make_unique<Trole_show>("001", 1);
  auto weapon = std::make_unique<Trole_show>("001w", 3);
  RoleShow001 = body.get();
  RoleShow001w = weapon.get();
  struct Case {
    int32_t x, y;
    bool hovered;
  };
  // The frame covers 278..281 x 324..326; the hover test is strict at the edges.
  for (const Case& c : {Case{279, 325, false}, Case{280, 325, true}, Case{281, 325, true},
                        Case{278, 325, false}, Case{280, 327, false}, Case{280, 324, false}}) {
    mouse.X = c.x;
    mouse.Y = c.y;
    EXPECT_EQ(DrawOnce(*body, 1000), c.hovered) << c.x << "," << c.y;
    EXPECT_EQ(human.MouseOver, c.hovered ? 1 : 0);
    if (c.hovered) {
      EXPECT_EQ(weapon->GroupHover, 1) << "set at once by the hovered body";
    }
    // The weapon, hovered or not, follows the body's state.
    mouse.X = 0;
    DrawOnce(*weapon, 1000);
    EXPECT_EQ(weapon->Hover, 0);
    EXPECT_EQ(weapon->GroupHover, c.hovered ? 1 : 0);
  }
  // The highlight adds over the hovered figure.
  mouse.X = 280;
  mouse.Y = 325;
  std::fill(buffer.begin(), buffer.end(), Fill);
  human.PickId = 5;
  DrawOnce(*body, 1000);
  const uint16_t lit = At(280 - 2, 324);
  std::fill(buffer.begin(), buffer.end(), Fill);
  human.PickId = -2;
  DrawOnce(*body, 1000);
  EXPECT_NE(At(278, 324), lit) << "a figure of pick id -2 is not highlighted";
  RoleShow001 = nullptr;
  RoleShow001w = nullptr;
}

// Drawing remembers where a set stood among the groups and skips the group
// while nothing is lit: a set given to another group's global, or to none,
// follows the group it is in now.
TEST_F(RoleShow, ASetFollowsTheGroupItsGlobalNowPutsItIn) {
  WriteSet(folder, "001", {Figure(1000)});
  WriteSet(folder, "002", {Figure(1000)});
  WriteSet(folder, "001w", {Figure(1000)});
  Trole_show first("001", 1), second("002", 21), part("001w", 3);
  const auto over = [&](bool on) {
    mouse.X = on ? 280 : 0;
    mouse.Y = 325;
  };
  // Drawn while in no group: nothing is lit, and it stays so.
  over(false);
  DrawOnce(part, 1000);
  EXPECT_EQ(part.GroupHover, 0);
  EXPECT_EQ(human.MouseOver, 0);

  RoleShow001 = &first;
  RoleShow001w = &part;
  over(true);
  EXPECT_TRUE(DrawOnce(first, 1000));
  over(false);
  DrawOnce(part, 1000);
  EXPECT_EQ(part.GroupHover, 1) << "lit with the body of its group";
  EXPECT_EQ(human.MouseOver, 1);

  // Moved to the second group, whose body is not hovered: the first body,
  // still lit from before, no longer lights it.
  RoleShow001w = nullptr;
  RoleShow002 = &second;
  RoleShow002h = &part;
  DrawOnce(second, 1000);
  DrawOnce(part, 1000);
  EXPECT_EQ(first.GroupHover, 1);
  EXPECT_EQ(part.GroupHover, 0) << "follows the body of its new group";
  EXPECT_EQ(human.MouseOver, 0);
  over(true);
  EXPECT_TRUE(DrawOnce(second, 1000));
  EXPECT_EQ(part.GroupHover, 1) << "lit at once by its new group's body";
  over(false);
  DrawOnce(part, 1000);
  EXPECT_EQ(part.GroupHover, 1);

  // In no group again: its own hover alone counts.
  RoleShow002h = nullptr;
  DrawOnce(part, 1000);
  EXPECT_EQ(part.GroupHover, 0);
  EXPECT_EQ(human.MouseOver, 0);
  // Every set back to unlit: drawing with nothing hovered leaves them so.
  DrawOnce(first, 1000);
  DrawOnce(second, 1000);
  DrawOnce(part, 1000);
  EXPECT_EQ(first.GroupHover + second.GroupHover + part.GroupHover, 0);
  RoleShow001 = nullptr;
  RoleShow002 = nullptr;
}

TEST_F(RoleShow, PosesAtOrAboveTheLimitDrawNothing) {
  JmaAction a = Figure(1000);
  a.framesPerPose = {1};
  a.poseLimit = 1;
  WriteSet(folder, "002", {a});
  Trole_show set("002", 21);
  EXPECT_FALSE(DrawOnce(set, 1000, 1));
  EXPECT_EQ(Drawn(), 0u);
  DrawOnce(set, 1000, 0);
  EXPECT_GT(Drawn(), 0u);
}

TEST_F(RoleShow, LyingDirectoriesAndRecordsDrawNothing) {
  std::vector<std::function<void(JmaFiles&)>> lies = {
      [](JmaFiles& f) {
        f.jma[10] = 0xFF;
        f.jma[11] = 0xFF;
        f.jma.resize(14 + 28 + 10);
      },
      [](JmaFiles& f) {
        f.jma[14 + 20] = 0xF0;
        f.jma[14 + 23] = 0x7F;
      },  // block past the end
      [](JmaFiles& f) {
        f.jma[14 + 24] = 20;
        f.jma[14 + 25] = 0;
        f.jma[14 + 26] = 0;
        f.jma[14 + 27] = 0;
      },
      [](JmaFiles& f) { f.jma[14 + 28 + 14 + 27] = 0x7F; },  // pixels far out
      [](JmaFiles& f) { f.jma[14 + 28 + 14 + 35] = 0x10; },  // a huge height
      [](JmaFiles& f) { f.jma[14 + 28 + 13] = 0x40; },       // thousands of records
      [](JmaFiles& f) { f.jxa.resize(20); },
  };
  for (size_t i = 0; i < lies.size(); ++i) {
    JmaFiles files = EncodeJma({Figure(1000)});
    lies[i](files);
    folder.Write("jma\\007.jma", files.jma);
    folder.Write("jma\\007.jxa", files.jxa);
    Trole_show set("007", 54);
    std::fill(buffer.begin(), buffer.end(), Fill);
    DrawOnce(set, 1000);
    EXPECT_EQ(Drawn(), 0u) << "lie " << i;
  }
}

// Records whose width or height passes what a 16-bit canvas holds, their
// pixels the last bytes of the action block, with the mouse over where they
// would stand: nothing is drawn on either path, nothing is hovered and
// nothing past the block is read. The widest true frame still draws.
TEST_F(RoleShow, FramesWiderOrTallerThanACanvasDrawNothing) {
  struct Case {
    const char* name;
    uint32_t width, height;   // as the record says
    uint32_t rowBytes, rows;  // the pixels the block holds
    bool drawn;
  };
  const Case cases[] = {
      {"Wide", 100000, 1, 65536, 1, false},
      {"Tall", 1, 70000, 4, 16384, false},
      {"TallOverAllItsRows", 1, 70000, 4, 65535, false},
      {"WidestCanvas", 65535, 1, 65535, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JmaAction a = SolidJmaAction(1000, c.rowBytes, c.rows, 0xFFFFFF);
    a.frames[0].canvasWidth = 64;
    a.frames[0].canvasHeight = 128;
    JmaFiles files = EncodeJma({a});
    SetFirstFrameSize(files, c.width, c.height);
    folder.Write("jma\\002.jma", files.jma);
    folder.Write("jma\\002.jxa", files.jxa);
    Trole_show set("002", 21);
    for (const bool software : {true, false}) {
      std::fill(buffer.begin(), buffer.end(), Fill);
      draw.Surface()->Fill(Fill);
      mouse.X = 300;
      mouse.Y = 305;
      uint8_t count = 0, state = 0;
      EXPECT_FALSE(set.Draw(1000, 0, count, state, human, software, 255, 1, 255, 0, false))
          << software;
      // The frame's top row would lie at 304 from x 268 on.
      const uint16_t shown = software ? At(300, 304) : draw.Surface()->Pixel(300, 304);
      EXPECT_EQ(shown != Fill, c.drawn) << software;
      if (!c.drawn) {
        EXPECT_EQ(Drawn(), 0u) << software;
      }
    }
  }
}

TEST_F(RoleShow, SurfacePathDrawsUnscaledWithGreenKeyed) {
  JmaAction a = Figure(1000);
  a.palette[2] = 0x00FF00;
  WriteSet(folder, "002", {a});
  Trole_show set("002", 21);
  TDirectDrawSurface& back = *draw.Surface();
  back.Fill(Fill);
  uint8_t count = 0, state = 0;
  set.Draw(1000, 0, count, state, human, false, 255, 1, 255, 0, false);
  EXPECT_EQ(back.Pixel(278, 324), uint16_t((0xC0 >> 3) << 11 | (0x80 >> 2) << 5 | (0x40 >> 3)));
  EXPECT_EQ(back.Pixel(279, 324), Fill) << "pure green is the surface's key";
  EXPECT_EQ(back.Pixel(280, 324), 0) << "black stays black on the surface";
  EXPECT_EQ(set.BmpHeader[0], 'B');
  EXPECT_EQ(set.BmpHeader[10], 0x36);
  EXPECT_EQ(set.BmpHeader[11], 0x04);
}

}  // namespace
