// A player's figure drawn layer by layer: every layer of the fixture is a
// one-row frame whose opaque pixels make a column of its own and one column
// for each pair of layers, so the pixels read back tell which layers were
// drawn and, pair by pair, which came later.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/role_sets.h"
#include "items/item_table.h"
#include "media/light.h"
#include "media/palette_blit.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "platform/display.h"
#include "platform/files.h"
#include "social/city_manage.h"
#include "tests/kit/software_store.h"
#include "tests/world/characters/world_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/jma_writer.h"
#include "tools/npc_writer.h"
#include "tools/program_folder.h"
#include "tools/record_file_writer.h"
#include "world/characters/follow_npc.h"
#include "world/characters/horse.h"
#include "world/characters/players.h"
#include "world/npc_table.h"
#include "world/player/player.h"
#include "world/sky/scene_weather_flags.h"

namespace {
constexpr uint16_t Fill = 0x1234;
constexpr int32_t X0 = 400, Y0 = 300;
constexpr uint8_t BannerIndex = 230;  // a palette entry that the blue shift changes

// Items by slot; the figures they add for body type 1 and body type 2.
constexpr uint16_t Hat = 101, Robe = 102, Sword = 103, Boots = 104, Cloak = 105, Veil = 106,
                   Costume = 107, Lantern = 108, Bare = 109, Staff = 110;

struct TLayerSpec {
  char Letter;
  const char* Set1;
  int32_t Figure1;
  const char* Set2;
  int32_t Figure2;
};
// A lower-case letter is the banner drawn with the blue shift.
const std::vector<TLayerSpec> Layers = {
    {'B', "002", 2001, "003", 3001},   {'H', "002h", 2101, "003h", 3101},
    {'E', "008", 8000, "009", 9000},   {'W', "002w", 2050, "003w", 3050},
    {'1', "002c", 2201, "pdz5", 3201}, {'2', "pdz2", 2302, "pdz6", 3302},
    {'4', "pdz1", 2304, "pdz4", 3304}, {'5', "pdz3", 2305, "003s", 3305},
    {'A', "pdz2", 2324, "pdz6", 3332}, {'O', "pdz2", 2321, "pdz6", 3329},
    {'C', "002c", 2214, "pdz5", 3212}, {'M', "002w", 2060, "003w", 3060},
};
const size_t N = Layers.size();
const size_t Columns = N + N * (N - 1) / 2;

size_t PairColumn(size_t i, size_t j) {
  size_t c = N;
  for (size_t a = 0; a < N; ++a)
    for (size_t b = a + 1; b < N; ++b, ++c)
      if (a == i && b == j) return c;
  return 0;
}

uint32_t ColourOf(size_t i) {
  return uint32_t((i + 1) * 20) << 16 | 0x0808;
}

// The layer's frame: one row, opaque in its own column and in its pairs'.
JmaAction LayerAction(size_t i, int32_t figure) {
  JmaAction a;
  a.name = std::to_string(figure) + ".act";
  a.framesPerPose.assign(63, 1);
  const uint8_t index = Layers[i].Letter == 'A' ? BannerIndex : 1;
  JmaFrameSpec f;
  f.canvasWidth = 128;
  f.canvasHeight = 128;
  f.anchorY = 96;  // the row lies on the character's screen line
  f.width = uint32_t(Columns);
  f.height = 1;
  f.pixels.assign(Columns, 0);
  f.pixels[i] = index;
  for (size_t j = 0; j < N; ++j)
    if (j != i) f.pixels[PairColumn(std::min(i, j), std::max(i, j))] = index;
  a.frames.assign(63, f);
  a.palette[index] = ColourOf(i);
  return a;
}

uint16_t PixelOf(uint32_t colour, bool blueShift) {
  std::array<uint8_t, JmaPaletteSize> palette{};
  palette[4 * BannerIndex] = uint8_t(colour);
  palette[4 * BannerIndex + 1] = uint8_t(colour >> 8);
  palette[4 * BannerIndex + 2] = uint8_t(colour >> 16);
  std::array<uint8_t, 45> dyes{};
  dyes.fill(4);
  Trole_show::ApplyDyes(palette, dyes, blueShift);
  std::array<uint16_t, 256> pixels{};
  Trole_show::PaletteTo16(palette, pixels);
  return pixels[BannerIndex];
}

class FigureLayers : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StartSoftwareStore(draw_, store_, buffer_, Fill);
    PicDB = &store_;
    std::map<std::string, std::vector<JmaAction>> sets;
    for (size_t i = 0; i < N; ++i) {
      sets[Layers[i].Set1].push_back(LayerAction(i, Layers[i].Figure1));
      sets[Layers[i].Set2].push_back(LayerAction(i, Layers[i].Figure2));
      colours_[PixelOf(ColourOf(i), false)] = Layers[i].Letter;
    }
    colours_[PixelOf(ColourOf(8), true)] = 'a';
    // A tall grey body (look 2) that covers the signs beside the head.
    JmaAction tall = SolidJmaAction(2002, 128, 128, 0x808080);
    tall.framesPerPose.assign(63, 1);
    tall.frames[0].canvasHeight = 128;
    tall.frames.assign(63, tall.frames[0]);
    sets["002"].push_back(tall);
    for (auto& [name, actions] : sets) {
      WriteSet(name, actions);
      made_.push_back(std::make_unique<Trole_show>(name, 2));
      *Slot(name) = made_.back().get();
    }
    using table_rows::Item;
    FItem = new TFItem;
    FItem->ReadRecords(table_rows::ItemFile()
                           .Add(Item(Hat).Kind(1).Figures(2201, 3201))
                           .Add(Item(Robe).Kind(2).Figures(2302, 3302))
                           .Add(Item(Sword).Kind(3).Figures(2050, 3050))
                           .Add(Item(Boots).Kind(4).Figures(2304, 3304))
                           .Add(Item(Cloak).Kind(5).Figures(2305, 3305))
                           .Add(Item(Veil).Kind(6).Figures(2321, 3329))
                           .Add(Item(Costume).Kind(6).Figures(2214, 3212))
                           .Add(Item(Lantern).Kind(3).Figures(2012, 3012))
                           .Add(Item(Bare).Kind(2).Figures(1000, 1000))
                           .Add(Item(Staff).Kind(3).Figures(2060, 3060))
                           .Bytes());
    CityManage = new TCityManage;
    HumManage->WorldReady = true;
    Player->SceneMode = 1;  // figures at full size
    Player->MapNo = 1201;
  }
  void TearDown() override {
    delete CityManage;
    CityManage = nullptr;
    delete FItem;
    FItem = nullptr;
    for (const std::string& name : RoleSetNames()) *Slot(name) = nullptr;
    PicDB = nullptr;
    SceneWeatherFlags = 0;
    WorldTest::TearDown();
  }
  static Trole_show** Slot(const std::string& name) {
    static const std::map<std::string, Trole_show**> slots = {
        {"002", &RoleShow002},   {"002h", &RoleShow002h}, {"002c", &RoleShow002c},
        {"pdz1", &RoleShowpdz1}, {"pdz2", &RoleShowpdz2}, {"pdz3", &RoleShowpdz3},
        {"002w", &RoleShow002w}, {"003", &RoleShow003},   {"003h", &RoleShow003h},
        {"pdz4", &RoleShowpdz4}, {"pdz5", &RoleShowpdz5}, {"pdz6", &RoleShowpdz6},
        {"003s", &RoleShow003s}, {"003w", &RoleShow003w}, {"008", &RoleShow008},
        {"009", &RoleShow009},   {"001", &RoleShow001}};
    static Trole_show* unused = nullptr;
    const auto it = slots.find(name);
    return it == slots.end() ? &unused : it->second;
  }
  // A player of the body type wearing the items, standing at (X0, Y0).
  TPlayers& Wearing(uint8_t bodyType, std::initializer_list<uint16_t> items) {
    other_ = std::make_unique<TPlayers>(5);
    TPlayers& p = *other_;
    p.Id = 7001;
    p.BodyType = bodyType;
    p.LookNo = 1;
    p.HeadNo = 1;
    p.Dyes.fill(4);
    p.ScreenX = X0;
    p.ScreenY = Y0;
    for (const uint16_t id : items) p.Equipment[FItem->GetKind(id)].ItemId = id;
    return p;
  }
  // The layers drawn, from the first to the last.
  std::string Drawn() const {
    const int32_t left = X0 - 64;
    const auto at = [&](size_t column) -> char {
      const uint16_t p = buffer_[size_t(Y0) * 800 + size_t(left) + column];
      if (p == Fill) return '.';
      const auto it = colours_.find(p);
      return it == colours_.end() ? '?' : it->second;
    };
    std::vector<std::pair<int, char>> ranks;
    for (size_t i = 0; i < N; ++i) {
      const char seen = at(i);
      if (seen == '.') continue;
      int wins = 0;
      for (size_t j = 0; j < N; ++j)
        if (j != i && at(j) != '.' && at(PairColumn(std::min(i, j), std::max(i, j))) == seen)
          ++wins;
      ranks.push_back({wins, seen});
    }
    std::sort(ranks.begin(), ranks.end());
    std::string order;
    for (const auto& r : ranks) order += r.second;
    return order;
  }
  void Clear() { std::fill(buffer_.begin(), buffer_.end(), Fill); }
  void WriteSet(const std::string& name, const std::vector<JmaAction>& actions) const {
    const JmaFiles files = EncodeJma(actions);
    folder_.Write("jma\\" + name + ".jma", files.jma);
    folder_.Write("jma\\" + name + ".jxa", files.jxa);
  }

  ProgramFolder folder_;
  TDXDraw draw_;
  TPx_CachePicDB store_;
  std::vector<uint16_t> buffer_;
  std::vector<std::unique_ptr<Trole_show>> made_;
  std::map<uint16_t, char> colours_;
  std::unique_ptr<TPlayers> other_;
};

TEST_F(FigureLayers, WornItemsStackInTheirOrderForBothBodies) {
  struct Case {
    uint8_t body, pose, emotion;
    std::initializer_list<uint16_t> items;
    const char* drawn;
  };
  const Case cases[] = {
      {1, 0, 0, {Hat, Robe, Sword, Boots, Cloak}, "B542H1W"},
      {2, 0, 0, {Hat, Robe, Sword, Boots, Cloak}, "B542H1W"},
      {1, 4, 0, {Hat, Robe, Sword, Boots, Cloak}, "B542H1W"},  // a back pose
      // The emotion that hides the face swaps the head and drops the hat.
      {1, 0, 113, {Hat, Robe, Sword}, "B2EW"},
      {2, 0, 113, {Hat, Robe, Sword}, "B2EW"},
      // A costume goes over the head and hat; an overlay item hides what lies under it.
      {1, 0, 0, {Hat, Robe, Sword, Costume}, "B2H1CW"},
      {1, 0, 0, {Hat, Robe, Sword, Boots, Cloak, Veil}, "BOW"},
      {2, 0, 0, {Hat, Robe, Sword, Boots, Cloak, Veil}, "BOW"},
      // A worn item of no figure draws nothing; nor does a weapon from pose 58 on.
      {1, 0, 0, {Bare, Sword}, "BHW"},
      {1, 60, 0, {Hat, Sword}, "BH1"},
      {2, 60, 0, {Hat, Sword}, "BH1"},
      {3, 0, 0, {Hat, Sword}, ""},
  };
  for (const Case& c : cases) {
    Clear();
    TPlayers& p = Wearing(c.body, c.items);
    p.Pose = c.pose;
    p.Action = c.pose == 60 ? 59 : THuman::PoseGroup(c.pose);
    p.EmotionNo = c.emotion;
    p.DrawFigure(1, pbKeyed, 255);
    EXPECT_EQ(Drawn(), c.drawn) << "body " << int(c.body) << " pose " << int(c.pose) << " emotion "
                                << int(c.emotion);
  }
}

TEST_F(FigureLayers, TheModelItemReplacesTheWeaponAndPose58DrawsNone) {
  TPlayers& p = Wearing(1, {Sword});
  p.ModelWord = Staff;
  p.DrawFigure(1, pbKeyed, 255);
  EXPECT_EQ(Drawn(), "BHM");
  Clear();
  p.Pose = 58;
  p.DrawLayers(pbKeyed, 255, 0);
  EXPECT_EQ(Drawn(), "BH");
}

TEST_F(FigureLayers, TheArmyBannerLiesUnderOrOverTheBody) {
  struct Case {
    uint8_t body, pose;
    bool commander;
    const char* drawn;
  };
  const Case cases[] = {
      {1, 4, true, "AB2H1W"},   // a back pose: the banner first, unshifted for a commander
      {1, 0, true, "B2H1WA"},   // a front pose: over everything
      {1, 0, false, "B2H1Wa"},  // a deputy's banner is shifted to blue
      {2, 39, true, "B2H1WA"},  // body type 2 puts it first in pose 39 only at 0 or 2
      {2, 43, true, "AB2H1W"},
  };
  for (const Case& c : cases) {
    Clear();
    // As the city states (41/5) would set them: the commander of city 2's first side, or a
    // deputy of city 3's second.
    CityManage->Cities = {};
    (c.commander ? CityManage->Cities[2].SideA[1] : CityManage->Cities[3].SideB[3]) = 7001;
    TPlayers& p = Wearing(c.body, {Hat, Robe, Sword});
    p.Pose = c.pose;
    p.Action = THuman::PoseGroup(c.pose);
    p.FrameCount = 1;  // the frame byte the banner's order is decided by
    p.DrawFigure(1, pbKeyed, 255);
    EXPECT_EQ(Drawn(), c.drawn) << "body " << int(c.body) << " pose " << int(c.pose);
  }
  // Long hair falls over the banner: the head and hat are drawn again after it.
  Clear();
  TPlayers& p = Wearing(1, {Hat, Robe});
  p.HeadNo = 2;
  p.FrameCount = 1;
  p.DrawFigure(1, pbKeyed, 255);
  EXPECT_EQ(Drawn(), "B2A1") << "the fixture has no head 2; the hat goes on again";
}

// The pass skips a figure whose layers' box, as it was last drawn, lies off
// the view with room to spare; one that comes back is drawn again.
TEST_F(FigureLayers, AFigureWhoseBoxLiesOffTheViewIsSkippedUntilItComesBack) {
  TPlayers& p = Wearing(1, {Hat, Robe, Sword});
  struct Case {
    int32_t y;
    bool offView;
    bool shown;
  };
  // Every layer is one row on the screen line.
  const Case cases[] = {{300, false, true}, {599, false, true}, {640, false, false},
                        {700, true, false}, {730, true, false}, {300, false, true}};
  for (const Case& c : cases) {
    Clear();
    p.ScreenY = c.y;
    EXPECT_EQ(p.FigureOffView(), c.offView) << c.y;
    p.DrawFigure(1, pbKeyed, 255);
    const bool shown =
        std::any_of(buffer_.begin(), buffer_.end(), [](uint16_t v) { return v != Fill; });
    EXPECT_EQ(shown, c.shown) << c.y;
    if (c.y == 300) {
      EXPECT_EQ(Drawn(), "B2H1W");
    }
  }
  EXPECT_EQ(p.FigureBox, (TRect{-64, 0, -64 + int32_t(Columns), 1}));
}

TEST(WornLayerRules, OverlayItemsByBodyTypeAndPose) {
  TFItem items;
  using table_rows::Item;
  items.ReadRecords(table_rows::ItemFile()
                        .Add(Item(1).Figures(2321, 3329))
                        .Add(Item(2).Figures(2353, 3361))
                        .Add(Item(3).Figures(2214, 3212))
                        .Add(Item(4).Figures(3329, 2321))
                        .Bytes());
  FItem = &items;
  struct Case {
    uint8_t body, pose;
    uint16_t item;
    bool overlay;
  };
  const Case cases[] = {
      {1, 0, 1, true},   {2, 0, 1, true},   {1, 0, 2, true},   {1, 17, 2, true},
      {1, 18, 2, false}, {1, 25, 2, false}, {2, 20, 2, false}, {2, 26, 2, true},
      {1, 0, 3, false},  {2, 0, 3, false},  {1, 0, 4, false},  {2, 0, 4, false},
      {0, 0, 1, false},  {3, 0, 1, false},  {1, 0, 0, false},  {1, 0, 999, false},
  };
  THuman h;
  for (const Case& c : cases) {
    h.BodyType = c.body;
    h.Pose = c.pose;
    EXPECT_EQ(h.IsOverlayItem(c.item), c.overlay)
        << "body " << int(c.body) << " pose " << int(c.pose) << " item " << c.item;
  }
  FItem = nullptr;
}

TEST(WornLayerRules, WhatEachPictureHidesForBothBodies) {
  TFItem items;
  using table_rows::Item;
  // Items by the figures the rules name: id = the body-type-1 figure, its
  // body-type-2 counterpart beside it.
  const std::vector<std::pair<uint16_t, uint16_t>> figures = {
      {2321, 3329}, {2332, 3340}, {2336, 3344}, {2233, 3231}, {2340, 3348},
      {2353, 3361}, {2358, 3365}, {2334, 3342}, {2348, 3356}, {2354, 3362},
      {2322, 0},    {2337, 0},    {2338, 3346}, {2248, 3246}, {2100, 3100}};
  TRecordFileWriter file = table_rows::ItemFile();
  for (const auto& [one, two] : figures) file.Add(Item(one).Figures(one, two == 0 ? 1 : two));
  items.ReadRecords(file.Bytes());
  FItem = &items;
  struct Case {
    uint8_t body;
    uint16_t p;                    // the picture asked about
    uint16_t slot1, slot2, slot6;  // items worn (body-type-1 figure numbers as ids)
    uint8_t pose;
    const char* shown;  // slots 0..7
  };
  const Case cases[] = {
      {1, 2321, 0, 0, 0, 0, "...W...W"},
      {2, 3329, 0, 0, 0, 0, "...W...W"},
      {1, 2332, 0, 0, 0, 0, "...W..WW"},
      {2, 3340, 0, 0, 0, 0, "...W..WW"},
      {1, 2336, 0, 0, 0, 0, "WW.W..WW"},
      {1, 2336, 2233, 0, 0, 0, ".W.W..WW"},
      {2, 3344, 2233, 0, 0, 0, ".W.W..WW"},
      {1, 2340, 0, 0, 0, 0, "W..W..WW"},
      {1, 2353, 0, 0, 0, 0, "......WW"},
      {1, 2353, 0, 0, 0, 20, "WWWWWWWW"},
      {2, 3361, 0, 0, 0, 0, "......WW"},
      {1, 2358, 0, 0, 0, 0, "WW.W..WW"},
      // Slot 2 decides unless slot 6 holds an overlay item that is not an exception.
      {1, 0, 0, 2348, 0, 0, "..WW..WW"},
      {2, 0, 0, 2348, 0, 0, "..WW..WW"},
      {1, 0, 0, 2348, 2321, 0, "WWWWWWWW"},
      {1, 2334, 0, 2348, 2334, 0, "..WW..WW"},
      {1, 0, 0, 2354, 0, 0, "..W....W"},
      {2, 0, 0, 2354, 0, 0, "..W....W"},
      {1, 0, 0, 2322, 0, 0, "..WWWWWW"},
      {2, 0, 0, 2322, 0, 0, "WWWWWWWW"},
      {1, 0, 0, 2337, 0, 0, "WWWW..WW"},
      {2, 0, 0, 2337, 0, 0, "WWWWWWWW"},
      {1, 0, 0, 2338, 0, 0, "..WW..WW"},
      {2, 0, 0, 2338, 0, 0, "..WW..WW"},
      {1, 0, 2248, 0, 0, 0, ".WWWWWWW"},
      {2, 0, 2248, 0, 0, 0, ".WWWWWWW"},
      {1, 0, 2100, 0, 0, 0, "WWWWWWWW"},
      {0, 2321, 0, 0, 0, 0, "WWWWWWWW"},
  };
  THuman h;
  for (const Case& c : cases) {
    h.BodyType = c.body;
    h.Pose = c.pose;
    h.Equipment[1].ItemId = c.slot1;
    h.Equipment[2].ItemId = c.slot2;
    h.Equipment[6].ItemId = c.slot6;
    std::string shown;
    for (uint8_t s = 0; s < 8; ++s) shown += h.ShowsWornLayer(c.p, s) ? 'W' : '.';
    EXPECT_EQ(shown, c.shown) << "body " << int(c.body) << " picture " << c.p << " slot 2 "
                              << c.slot2 << " slot 6 " << c.slot6;
  }
  FItem = nullptr;
}

TEST(WornLayerRules, BackOrnamentGoesFirstByPoseAndFrame) {
  struct Case {
    uint8_t body, pose;
    const char* byFrame;  // frames 0..3
  };
  const Case cases[] = {
      {1, 3, "1111"},  {1, 39, "1111"}, {1, 27, "1110"}, {1, 35, "1100"},  {1, 43, "1100"},
      {1, 0, "0000"},  {1, 6, "0000"},  {1, 56, "0000"}, {2, 3, "1111"},   {2, 43, "1111"},
      {2, 27, "1100"}, {2, 35, "1000"}, {2, 37, "1000"}, {2, 39, "1010"},  {2, 41, "1010"},
      {2, 6, "0000"},  {0, 3, "0000"},  {3, 3, "0000"},  {1, 200, "0000"},
  };
  for (const Case& c : cases) {
    std::string got;
    for (uint8_t f = 0; f < 4; ++f) got += THuman::BackLayerFirst(c.body, c.pose, f) ? '1' : '0';
    EXPECT_EQ(got, c.byFrame) << "body " << int(c.body) << " pose " << int(c.pose);
  }
}

TEST_F(FigureLayers, TheLanternGlowsAtTheHandInDarkScenesOnly) {
  struct Case {
    uint8_t flags, body, pose, frame;
    bool lit;
    int32_t x, y;
  };
  const Case cases[] = {
      {8, 1, 4, 0, true, 432, 385},  {8, 1, 4, 2, true, 432, 385}, {8, 1, 5, 3, true, 393, 381},
      {8, 1, 5, 7, true, 393, 381},  {8, 2, 0, 1, true, 376, 376}, {8, 2, 18, 2, true, 368, 348},
      {8 | 4, 1, 4, 0, false, 0, 0}, {16, 1, 4, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    SceneWeatherFlags = c.flags;
    TPlayers& p = Wearing(c.body, {Lantern});
    p.Pose = c.pose;
    p.Action = THuman::PoseGroup(c.pose);
    p.Frame = c.frame;
    p.DrawLantern(1);
    ASSERT_EQ(p.LightFields[0] != nullptr, c.lit) << int(c.flags);
    if (!c.lit) continue;
    EXPECT_EQ(p.LightFields[0]->X, c.x) << "pose " << int(c.pose) << " frame " << int(c.frame);
    EXPECT_EQ(p.LightFields[0]->Y, c.y) << "pose " << int(c.pose) << " frame " << int(c.frame);
    EXPECT_EQ(p.LightFields[0]->PictureName, "LanternLight1");
    EXPECT_EQ(p.LightFields[1]->X, X0);
    EXPECT_EQ(p.LightFields[1]->Y, Y0 + 66);
  }
  // Any other weapon gives no glow.
  SceneWeatherFlags = 8;
  TPlayers& p = Wearing(1, {Sword});
  p.DrawFigure(1, pbKeyed, 255);
  EXPECT_EQ(p.LightFields[0], nullptr);
}

TEST_F(FigureLayers, AMountStandsUnderItsRider) {
  NpcEntry horse;
  horse.npcId = 8100;
  horse.look = 1010;
  horse.weapon = {6, 0};
  folder_.Write("Data\\Npc.Dat", NpcFile({horse}));
  FNpc = new TFNpc;
  FNpc->LoadFromFile(AppPath + "Data\\Npc.Dat");
  WriteSet("001", {LayerAction(0, 1010)});
  Trole_show set001("001", 1);
  RoleShow001 = &set001;

  struct Case {
    uint8_t category, scene;
    int32_t y;
  };
  for (const Case& c :
       {Case{22, 0, Y0 + 12}, Case{22, 1, Y0 + 20}, Case{9, 0, Y0}, Case{5, 0, 222}}) {
    TPlayers& p = Wearing(1, {});
    p.Followers[2] = std::make_unique<TFollowNpc>(-1, &p);
    TFollowNpc& f = *p.Followers[2];
    f.NpcCategory = c.category;
    f.ScreenX = 111;
    f.ScreenY = 222;
    p.RidingMount = 1;
    p.Horse = std::make_unique<THorse>();
    p.Horse->SetMount(8100, 0);
    p.Horse->FollowerSlot = 2;
    EXPECT_EQ(p.Horse->Figure, 1010u);
    EXPECT_EQ(p.Horse->LookByte, 6);
    p.Pose = 21;
    p.Action = 18;
    Player->SceneMode = c.scene;
    p.DrawFigure(1, pbKeyed, 255);
    EXPECT_EQ(f.ScreenY, c.y) << "category " << int(c.category) << " scene " << int(c.scene);
    EXPECT_EQ(f.ScreenX, c.category == 5 ? 111 : X0);
    EXPECT_EQ(f.Pose, 21) << "the mount takes the rider's pose";
  }
  THorse unknown;
  unknown.SetMount(9999, 8100);
  EXPECT_EQ(unknown.Figure, 0u);
  EXPECT_EQ(unknown.SpeedNpcId, 8100u);
  RoleShow001 = nullptr;
  delete FNpc;
  FNpc = nullptr;
}

// Effect state 10: six translucent copies at the after-image places, the
// oldest the faintest.
TEST_F(FigureLayers, AfterImagesOfState10FadeWithAge) {
  JmaAction white = SolidJmaAction(1000, 4, 3, 0xFFFFFF);
  white.frames[0].canvasWidth = 64;
  white.frames[0].canvasHeight = 128;
  white.frames[0].anchorY = 96;
  WriteSet("001", {white});
  Trole_show set001("001", 1);
  RoleShow001 = &set001;
  THuman h;
  h.Kind = 3;
  h.Dyes.fill(4);
  h.ScreenX = 100;
  h.ScreenY = 500;
  h.EffectState = 10;
  for (int32_t k = 0; k < 6; ++k) h.AfterImages[size_t(k)] = {100 + 80 * k, 500};
  h.AfterImages[4] = h.AfterImages[0];  // a place the figure has not left yet
  std::fill(buffer_.begin(), buffer_.end(), 0);
  h.DrawFigure(1, pbKeyed, 255);
  const auto at = [&](int32_t x) { return buffer_[size_t(500) * 800 + size_t(x - 32)]; };
  EXPECT_EQ(at(100), 0xFFFF) << "the figure itself, opaque over its copy";
  std::vector<int> green;
  for (int32_t k : {1, 2, 3, 5}) green.push_back((at(100 + 80 * k) >> 5) & 63);
  EXPECT_TRUE(std::is_sorted(green.rbegin(), green.rend())) << green[0] << " " << green[3];
  EXPECT_GT(green[3], 0) << "the oldest copy is faint but drawn";
  EXPECT_EQ(at(420), 0) << "a copy at the figure's own place is not drawn again elsewhere";
  EXPECT_EQ(h.ScreenX, 100);
  EXPECT_EQ(h.EffectByte, 0);
  RoleShow001 = nullptr;
}
}  // namespace

namespace {
constexpr uint16_t SignAPixel = 0xFFE0, SignCPixel = 0x07FF, GreyPixel = 0x8410;

// The signs beside the head: pictures of four frames stacked, one per
// facing, drawn before the body in a back pose and after it otherwise.
TEST_F(FigureLayers, TimedSignsBesideTheHead) {
  for (size_t i = 0; i < 8; ++i) {
    const std::string name = "L1015" + std::to_string(i + 1);
    const bool a = i < 4;
    folder_.Write("pic\\" + name + ".bmp",
                  EncodeSolidBmp(a ? 80 : 65, a ? 320 : 260, a ? 0xFFFF00 : 0x00FFFF));
    store_.LoadBitmap(AppPath + "pic\\", name, 0);
    PreloadedPicsA[i] = store_.GetIndex(name);
  }
  struct Case {
    uint8_t pose, flagA, flagC;
    int32_t x;
    uint16_t atA, atC;  // inside sign A (facing 0) and sign C (facing 1), over the body
  };
  const Case cases[] = {
      {0, 1, 1, X0, SignAPixel, SignCPixel},  {4, 1, 1, X0, GreyPixel, GreyPixel},
      {0, 0, 1, X0, GreyPixel, SignCPixel},   {0, 1, 0, X0, SignAPixel, GreyPixel},
      {0, 1, 0, 66, SignAPixel, GreyPixel},   {0, 1, 0, 65, GreyPixel, GreyPixel},  // on the edge
      {60, 1, 1, X0, SignAPixel, SignCPixel},
  };
  for (const Case& c : cases) {
    Clear();
    TPlayers& p = Wearing(1, {});
    p.LookNo = 2;
    p.FigureHeight = 90;
    p.ScreenX = c.x;
    p.Pose = c.pose;
    p.Action = c.pose == 60 ? 59 : THuman::PoseGroup(c.pose);
    p.TimedFlagA = c.flagA;
    p.TimedFlagC = c.flagC;
    p.TimedFlagD = 1;
    p.DrawFigure(1, pbKeyed, 255);
    const auto at = [&](int32_t x, int32_t y) { return buffer_[size_t(y) * 800 + size_t(x)]; };
    EXPECT_EQ(at(c.x - 60, Y0 - 80), c.atA) << "pose " << int(c.pose) << " x " << c.x;
    EXPECT_EQ(at(c.x + 50, Y0 - 80), c.atC) << "pose " << int(c.pose) << " x " << c.x;
  }
  // The frames turn every 200 ms, 0..3 and round again.
  TPlayers& p = Wearing(1, {});
  p.TimedFlagA = 1;
  p.TimedStampA = GetTickCount();
  std::string frames;
  for (int i = 0; i < 6; ++i) {
    clock_->Advance(199);
    p.DrawTimedSignA(0);
    frames += std::to_string(p.TimedValueA);
    clock_->Advance(1);
    p.DrawTimedSignA(0);
    frames += std::to_string(p.TimedValueA);
  }
  EXPECT_EQ(frames, "011223300112");
  // A walk turns the sign to the side it walks to.
  p.Idle = false;
  p.X = 100;
  p.Y = 100;
  p.SetWalkTarget(50, 200);
  p.DrawTimedSignA(0);
  EXPECT_EQ(p.TimedFlagB, 1);
  p.SetWalkTarget(150, 50);
  p.DrawTimedSignA(0);
  EXPECT_EQ(p.TimedFlagB, 2);
}
}  // namespace

namespace {
constexpr uint16_t ChildPixel = 0xF81F;

// The second-generation warrior beside the local player whose child has died: a small figure
// outside fights and scenes, drawn only while it lies wholly inside the screen.
TEST_F(FigureLayers, TheChildFigureStandsBesideThePlayerWhoseChildDied) {
  for (size_t i = 0; i < 4; ++i) {
    const std::string name = "L1077" + std::to_string(i + 4);
    folder_.Write("pic\\" + name + ".bmp", EncodeSolidBmp(80, 320, 0xFF00FF));
    store_.LoadBitmap(AppPath + "pic\\", name, 0);
  }
  for (size_t f = 0; f < 4; ++f)
    PreloadedPicsB[f] = store_.GetIndex(std::array{"L10776", "L10775", "L10774", "L10777"}[f]);
  TPlayer& p = *Player;
  p.BodyType = 1;
  p.LookNo = 1;
  p.HeadNo = 1;
  p.Dyes.fill(4);
  p.SceneMode = 0;
  p.ScreenY = 300;
  p.TimedFlagB = 0;
  const auto at = [&](int32_t x, int32_t y) { return buffer_[size_t(y) * 800 + size_t(x)]; };
  struct Case {
    const char* name;
    int32_t screenX;
    uint8_t childState;
    bool drawn;
  };
  const Case cases[] = {
      {"inside", 30, 2, true},
      {"left edge at -5", 20, 2, false},
      {"child alive", 30, 0, false},
      {"grown child", 30, 3, false},
  };
  for (const Case& c : cases) {
    Clear();
    p.ScreenX = c.screenX;
    p.ChildState = c.childState;
    p.DrawFigure(1, pbKeyed, 255);
    // Facing 0: beside the far side, 40 x 40 from half the figure's height (the fixture's body
    // is 90 high, so the square spans y 255..295; at x 30 it spans x 5..45).
    const int32_t left = c.screenX - 65 + 40;
    ASSERT_EQ(p.FigureHeight, 90);
    const int32_t top = 300 - 45;
    const bool all = at(left + 1, top + 1) == ChildPixel && at(left + 39, top + 39) == ChildPixel;
    EXPECT_EQ(all, c.drawn) << c.name;
    if (!c.drawn) {
      EXPECT_NE(at(std::max(left + 10, 1), top + 10), ChildPixel) << c.name;
    }
    if (c.drawn) {
      EXPECT_NE(at(left - 1, top + 10), ChildPixel) << "nothing left of the square";
      EXPECT_NE(at(left + 40, top + 10), ChildPixel);
      EXPECT_NE(at(left + 10, top - 1), ChildPixel) << "nor above or below it";
      EXPECT_NE(at(left + 10, top + 40), ChildPixel);
    }
  }
  // Another player is never given the figure outside a fight.
  Clear();
  TPlayers& other = Wearing(1, {});
  other.ScreenX = 30;
  other.ScreenY = 300;
  other.FigureHeight = 90;
  p.ChildState = 2;
  other.DrawFigure(1, pbKeyed, 255);
  EXPECT_NE(at(10, 265), ChildPixel);
  p.ChildState = 0;
}
}  // namespace
