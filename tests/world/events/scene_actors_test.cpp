/*
 * Sets up scene actors by hand and checks how they move, choose a frame, draw and take on their
 * looks. Most tests start a scene without content, change the fields of its ground, picture or
 * role directly, advance the fake clock and call Move or Draw themselves, so the timeline never
 * runs. Results are read from the actor's fields or from the frame buffer. Movement and animation
 * count from stamps, which a test sets to the present before it advances the clock. The buffer
 * keeps what was drawn before, so it is cleared ahead of a draw whose pixels are to be judged.
 */
#include <gtest/gtest.h>

#include "media/role_show.h"
#include "tests/world/events/scene_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/jma_writer.h"
#include "tools/jpeg_writer.h"
#include "world/characters/human.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/events/scene_motion.h"
#include "world/player/player.h"

namespace scene_actors_test {

class SceneActors : public SceneFixture {
 protected:
  // A playing scene with nothing in it, for actors to be placed in by hand.
  TMovie& Empty() {
    // The movie belongs to CurrentMovie, and the next Start deletes it: a reference from an
    // earlier call must not be used after a new one.
    StyScene s;
    s.frames = Frames(3, 100000);
    return Start(s);
  }
  // Returns the store's index for the picture, the value an actor's PictureIndex takes.
  int32_t LoadPicture(const std::string& name, int32_t w, int32_t h, uint32_t rgb) {
    folder_->Write("pic\\" + name + ".bmp", EncodeSolidBmp(w, h, rgb));
    store_.LoadBitmap(AppPath + "pic\\", name, 0);
    return store_.GetIndex(name);
  }
  // The bounding box of the pixels of one value.
  TRect Box(uint16_t value) const {
    // Starts inside out, so that a colour found nowhere leaves Right at -1, which the tests read
    // as "nothing drawn". Right and Bottom lie one past the last pixel.
    TRect r{ScreenWidth, ScreenHeight, -1, -1};
    for (int32_t y = 0; y < ScreenHeight; ++y)
      for (int32_t x = 0; x < ScreenWidth; ++x)
        if (Pixel(x, y) == value) {
          r.Left = std::min(r.Left, x);
          r.Top = std::min(r.Top, y);
          r.Right = std::max(r.Right, x + 1);
          r.Bottom = std::max(r.Bottom, y + 1);
        }
    return r;
  }
};

// The step is the time times the speed: 100 ms at 0.12 gives 12 pixels, kind 1 covers 8 in that
// time and kind 3 covers 20 in 50 ms. On a diagonal both axes take the full step, it is not shared
// out by length. When one way is shorter, that axis moves in proportion: 12 * 10 / 100 = 1.2, so x
// goes from 100 to 101.
TEST_F(SceneActors, MovementByElapsedTime) {
  struct Case {
    const char* what;
    int32_t tx, ty, speed;
    uint32_t ms;
    int32_t x, y;
  };
  // From (100, 100), 0.12 pixels a millisecond unless the speed kind says otherwise.
  for (const Case& c :
       {Case{"straight down keeps x", 100, 300, 2, 100, 100, 112},
        Case{"straight left keeps y", 0, 100, 1, 100, 92, 100},
        Case{"diagonal moves both", 200, 200, 3, 50, 120, 120},
        Case{"steep: the short axis its share", 110, 200, 2, 100, 101, 112},
        Case{"a step past the goal lands on it", 103, 98, 2, 100, 103, 98},
        Case{"an unknown speed moves as the normal one", 100, 300, 9, 100, 100, 112}}) {
    Tym_Picture p(&draw_, nullptr);
    p.SetPlace(100, 100, c.tx, c.ty);
    p.SpeedKind = c.speed;
    // Without this the elapsed time would not be the case's own ms.
    p.MoveStamp = Now();
    clock_->Advance(c.ms);
    p.Move();
    EXPECT_EQ(std::pair(p.X, p.Y), std::pair(c.x, c.y)) << c.what;
  }
}

TEST_F(SceneActors, RoleRecordsItsTrailEvery100MsWhileItMoves) {
  Tym_Role r(&draw_, NpcRoleKind, nullptr);
  r.SetPlace(100, 100, 100, 400);
  // Both stamps start together, so each 101 ms tick is a step of 12 pixels and is also past the
  // 100 ms of the trail.
  r.MoveStamp = r.TrailStamp = Now();
  for (int i = 0; i < 6; ++i) {
    clock_->Advance(101);
    r.Move();
  }
  // Entry 1 is the newest. The sixth Move records 160, where the fifth had left the role, and then
  // steps on; entry 5 is from the second Move and holds 112.
  EXPECT_EQ(r.TrailY[1], 100 + 5 * 12) << "recorded before the step";
  EXPECT_EQ(r.TrailY[5], 100 + 1 * 12);
  EXPECT_EQ(r.TrailX[5], 100);
}

// Column and row both advance with the frame and wrap on their own, so a 2 x 2 sheet shows only
// its two diagonal cells. The count starts at 1 and the first draw already moves it, hence column
// 2 first in the row of ten.
TEST_F(SceneActors, PictureFramesAreCellsOfRowsAndColumns) {
  struct Case {
    int32_t rows, columns, hold;
    std::vector<std::pair<int32_t, int32_t>> cells;  // (column, row) per display frame
  };
  for (const Case& c :
       {Case{1,
             10,
             0,
             {{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {0, 0}, {1, 0}}},
        Case{2, 2, 0, {{0, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 0}}},
        Case{1, 10, 10, {{0, 0}, {0, 0}}}}) {
    TMovie& m = Empty();
    Tym_Picture& p = *m.Pictures[1];
    p.Width = 100;
    p.Height = 40;
    p.Rows = c.rows;
    p.Columns = c.columns;
    p.AnimFrame = 1;
    p.FrameInterval = 50;
    // A hold frame other than 0 stops the animation: with 10, both draws give the same cell.
    p.Steps[0].HoldFrame = c.hold;
    p.FrameStamp = Now();
    for (const auto& [col, row] : c.cells) {
      // Just past the 50 ms interval, so each draw goes on by exactly one frame.
      clock_->Advance(51);
      p.Draw();
      TRect r;
      ASSERT_TRUE(p.FrameRect(r));
      // For 1 x 10 a cell is 10 by 40, so column 3 gives the rectangle (30, 0, 40, 40).
      const int32_t fw = 100 / c.columns, fh = 40 / c.rows;
      EXPECT_EQ(r, (TRect{col * fw, row * fh, (col + 1) * fw, (row + 1) * fh}))
          << c.rows << " x " << c.columns << " frame " << p.AnimFrame;
    }
  }
}

TEST_F(SceneActors, PictureDrawsItsCellOnItsBottomCentreWithTheShake) {
  TMovie& m = Empty();
  Tym_Picture& p = *m.Pictures[1];
  p.PictureIndex = LoadPicture("P1", 40, 60, 0xFF0000);
  p.Width = 40;
  p.Height = 60;
  p.Rows = 2;
  p.Columns = 1;
  // Place and target are the same, so the picture stands still while it is drawn.
  p.SetPlace(300, 200, 300, 200);
  m.Ground->ViewX = 100;
  m.Ground->ViewY = 50;
  m.ShakeX = 5;
  m.ShakeY = -5;
  ClearFrame();
  p.Draw();
  // 40 x 30 cells; the bottom centre at (300 - 105, 200 - 45).
  EXPECT_EQ(Box(0xF800), (TRect{175, 125, 215, 155}));

  // Counts of zero or less must be caught before a cell size is worked out from them, as a zero
  // would be a divisor.
  for (const auto& [rows, columns] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{-2, 3}}) {
    p.Rows = rows;
    p.Columns = columns;
    ClearFrame();
    p.Draw();
    EXPECT_EQ(Box(0xF800).Right, -1)
        << "no frame size, nothing drawn: " << rows << " x " << columns;
  }
}

TEST_F(SceneActors, GroundDrawsAtItsViewAndTheFadeVeilsIt) {
  JpegPicture g;
  // The store counts a JPEG picture's size in whole 64-pixel tiles.
  g.width = 1024;
  g.height = 768;
  g.pixels.assign(size_t(g.width) * size_t(g.height), 0xF0F0F0);
  store_.LoadJpegFromStream(EncodeJpeg(g), "G1");
  StyScene s;
  s.ground = StyGround{"G1", 0, {{600, 400}, {600, 400}}};
  s.frames = Frames(3, 100000);
  TMovie& m = Start(s);
  EXPECT_EQ(SceneWidth, 1024);
  // The view is the ground's point less half the screen: 600 - 400 and 400 - 300.
  EXPECT_EQ(m.Ground->ViewX, 200);
  EXPECT_EQ(m.Ground->ViewY, 100);
  ClearFrame();
  m.Ground->Draw();
  // The shift leaves the red of a 5-6-5 pixel, 0 to 31. 0xF0 would be 30; the bound is lower
  // because JPEG does not keep colours exactly.
  EXPECT_GT(Pixel(0, 0) >> 11, 26);
  EXPECT_GT(Pixel(799, 599) >> 11, 26);

  // Level 0 hides the ground and 255, the fixture's value, is the other end. At 128 about half of
  // the red 30 is left, near 15.
  m.Fading = 1;
  FadeLevel = 0;
  ClearFrame();
  m.Ground->Draw();
  EXPECT_LT(Pixel(400, 300) >> 11, 2) << "fully veiled";
  FadeLevel = 128;
  ClearFrame();
  m.Ground->Draw();
  EXPECT_GT(Pixel(400, 300) >> 11, 10);
  EXPECT_LT(Pixel(400, 300) >> 11, 20) << "half veiled";
}

TEST_F(SceneActors, GroundPansAndStaysInsideItsPicture) {
  TMovie& m = Empty();
  Tym_Ground& g = *m.Ground;
  SceneWidth = 1200;
  SceneHeight = 900;
  g.ViewX = g.ViewY = 100;
  g.TargetX = -300;
  g.TargetY = 100;
  // Kind 3 moves 0.4 pixels a millisecond, so 200 ms take the view from 100 to 20. The next 80
  // would pass the edge: the view stops at 0 and the target is pulled back there too.
  g.SpeedKind = 3;
  g.MoveStamp = Now();
  clock_->Advance(200);
  g.Move();
  EXPECT_EQ(g.ViewX, 20);
  clock_->Advance(200);
  g.Move();
  EXPECT_EQ(std::pair(g.ViewX, g.TargetX), std::pair(0, 0)) << "held at the picture's edge";
  // Far beyond the limit of 1200 - 800 = 400.
  g.TargetX = 1000;
  clock_->Advance(1000);
  g.Move();
  EXPECT_EQ(g.ViewX, 400) << "the right edge: the picture's width less the screen's";
}

TEST_F(SceneActors, DressingAsThePlayerAndFromAnNpc) {
  TWorldPlayer& w = *TWHumManage::MakeEntry(0);
  w.BodyType = 2;
  w.HeadNo = 4;
  // Two different bytes, so that the role's low byte can be told from the whole value its Human
  // keeps.
  w.LookNo = 0x0105;
  w.Dyes.fill(3);
  Player->SetName("Me");
  Player->Equipment[3].ItemId = 77;
  Player->Equipment[3].ItemKind = 3;
  Player->Equipment[3].PictureIndex = 12;
  Tym_Role main(&draw_, MainRoleKind, nullptr);
  main.DressAsPlayer();
  EXPECT_EQ(main.BodyType, 2);
  EXPECT_EQ(main.HeadNo, 4);
  EXPECT_EQ(main.LookNo, 5) << "the low byte";
  EXPECT_EQ(main.Human->LookNo, 0x0105);
  EXPECT_EQ(main.Human->BodyType, 2);
  EXPECT_EQ(main.Human->Dyes[44], 3);
  EXPECT_EQ(main.Human->Name, "Me");
  for (const TEquip* e : {&main.Equipment[3], &main.Human->Equipment[3]}) {
    EXPECT_EQ(e->ItemId, 77);
    EXPECT_EQ(e->ItemKind, 3);
    EXPECT_EQ(e->PictureIndex, 12);
  }
  // The entry w comes from this cache and is not used after this.
  TWHumManage::FreeCache();

  NpcEntry npc;
  npc.name = "Blacksmith";
  npc.npcId = 9;
  npc.look = 1234;
  // Each number stands for nine dyes, one per decimal digit with leading zeros. 123456789 fills
  // dyes 0 to 8, the 4 becomes eight zeros and a 4 at index 17, the 0 clears 18 to 26, and
  // 987000001 puts 9 at 27 and 1 at 35.
  npc.dyes = {123456789, 4, 0, 987000001};
  Tables({npc}, {});
  Tym_Role r(&draw_, NpcRoleKind, nullptr);
  r.NpcId = 9;
  r.DressFromNpc();
  EXPECT_EQ(r.FigureNo, 1234);
  EXPECT_EQ(r.Human->Name, "Blacksmith");
  EXPECT_EQ(r.Human->FigureHeight, 100);
  const std::array<uint8_t, 9> first{1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_TRUE(std::equal(first.begin(), first.end(), r.Dyes.begin()));
  EXPECT_EQ(r.Dyes[17], 4);
  EXPECT_EQ(r.Dyes[27], 9);
  EXPECT_EQ(r.Dyes[35], 1);
  EXPECT_EQ(r.Human->Dyes, r.Dyes);
  // The role still wears figure 1234 from the call before, so a lookup that changed nothing would
  // be noticed.
  r.NpcId = 4444;
  r.DressFromNpc();
  EXPECT_EQ(r.FigureNo, 0) << "an id the table lacks dresses from record 0";
}

TEST_F(SceneActors, RoleFigureFramesDirectionsAndShapes) {
  // Figure 1500 of the NPC set: pose 0 of three frames, each a solid block
  // of its own colour; pose 6 (facing right) of one frame.
  JmaAction a;
  a.name = "1500.act";
  a.framesPerPose = {3, 0, 0, 0, 0, 0, 1, 0};
  for (int f = 0; f < 4; ++f) {
    JmaFrameSpec s;
    s.width = 10;
    s.height = 20;
    // The pixel value is a palette index, so frames 0 to 3 use the entries 1 to 4 set below.
    s.pixels.assign(200, uint8_t(f + 1));
    a.frames.push_back(s);
  }
  // Pure green and pure blue would be transparent.
  a.palette[1] = 0xFF0000;
  a.palette[2] = 0x20F020;
  a.palette[3] = 0x1020F8;
  a.palette[4] = 0xFFFF00;
  const JmaFiles files = EncodeJma({a});
  folder_->Write("jma\\001.jma", files.jma);
  folder_->Write("jma\\001.jxa", files.jxa);
  Trole_show set("001", 1);
  // Points at a local object, so it has to be cleared before the test ends.
  RoleShow001 = &set;

  TMovie& m = Empty();
  Tym_Role& r = *m.Roles[1];
  r.FigureNo = 1500;
  r.Human->BodyType = 0;
  r.Arrived = 1;
  r.SetPlace(300, 300, 300, 300);
  // Hold frames count from 1 while Human->Frame counts from 0, and 0 means no hold, as used
  // further down.
  r.Steps[0].HoldFrame = 3;
  ClearFrame();
  r.Draw(false, 0, 0);
  EXPECT_EQ(r.Human->Frame, 2) << "hold frame 3 shows the third frame";
  // 0x1020F8 in 5-6-5: red 2, green 8 and blue 31 make 0x111F.
  EXPECT_NE(Box(0x111F).Right, -1) << "the third frame's colour is drawn";
  r.Steps[0].HoldFrame = 9;
  r.Draw(false, 0, 0);
  EXPECT_EQ(r.Human->Frame, 2) << "past the last frame: the last";

  // Not arrived and with its target on the right, the role walks and turns to direction 6, whose
  // single frame is the fourth block, yellow.
  r.Steps[0].HoldFrame = 0;
  r.Arrived = 0;
  r.TargetX = 500;
  ClearFrame();
  r.Draw(false, 0, 4);
  EXPECT_EQ(r.Direction, 6) << "a walker faces its target";
  EXPECT_EQ(r.Human->Flipped, 1) << "mode 4 draws upside down";
  EXPECT_NE(Box(0xFFE0).Right, -1);
  // Each draw sets the effect and the flip afresh: mode 5 comes right after the flipped mode 4 and
  // must be upright again.
  for (const auto& [mode, a, flipped] :
       {std::tuple{5, 15, 0}, std::tuple{6, 5, 0}, std::tuple{0, 10, 0}}) {
    r.Draw(false, 0, uint8_t(mode));
    EXPECT_EQ(r.Human->EffectA, a) << mode;
    EXPECT_EQ(r.Human->Flipped, flipped) << mode;
  }
  RoleShow001 = nullptr;
}

}  // namespace scene_actors_test
