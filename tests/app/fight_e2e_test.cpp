// The demo's fight, as a person plays it: the player walks to the marked place by the Wolf,
// presses the status bar's PK button and clicks the Wolf, which sends the fight request; the
// demo server opens the fight and its first command phase. The world freezes, the entry wipe
// plays, and the field shows the player, its two followers and the three monsters on their
// cells, the countdown over them. Each click on a monster gives the player's normal attack, which
// the server answers with the turn made of the bytes sent: the player runs to the monster and
// fells it, and the next command phase opens. When the last monster lies, the server ends the
// fight: the world shows again, with the results text. Between the first and second commands
// the follower Wen throws its fire ball volley at the Boar and raises its fire amulet on the
// player, the Crow rains arrows on the player's side and the Boar ices the player's row; Wen
// blesses the own row, Red Hare dashes at the Boar and the two monsters standing answer with
// their five spells; then the followers and the monsters trade their strikes, and the last spells
// play: Wen's god water and shooting stars, Red Hare's roasting fire, the monsters' toothed balls,
// cold adularia, lightning ball and war elephants, and the Brawler of the player's side juggling
// the Boar; each shown by the colour of its picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/types.h"
#include "tests/app/sample_game_e2e.h"
#include "tools/sample_game.h"

namespace {
using namespace client_e2e;

// The view's origin where the player arrives at (700, 500), and a point of the player's body
// there.
constexpr int32_t FightViewX = 300, FightViewY = 200;
constexpr int32_t FightArrivalX = 400, FightArrivalY = 304;
// The status bar's PK button (its fifth button, 24 pixels square at (98, 2)).
constexpr int32_t PkButtonX = 98 + 12, PkButtonY = 2 + 12;
// The world between the status bar and the chat bar, where the Wolf is looked for.
constexpr TRect WorldArea{0, 80, 800, 560};
// The field's background in the top right corner, clear of the status bar and its fight
// layout: the earth of the first row's thirteenth square, of the first square's shade.
constexpr uint32_t FieldEarthRgb = 0x4A3A28;
constexpr int32_t FieldEarthX = 780, FieldEarthY = 4;
// The fighters on their cells, their names over them: the monsters on row 1 (cells (1, 1) to
// (1, 3), about (340, 248) to (206, 314)) and the player with its followers on row 2 (cells
// (2, 0) to (2, 2), about (674, 354) to (540, 420)); above the chat lines.
constexpr TRect FightersArea{150, 150, 720, 440};
// How long the demo's spells and strikes after the Wolf's fall may take to play, before the next
// command phase: about two and a half minutes at the script's pace, with room for a busy machine.
constexpr int DemoFightSpellsSeconds = 300;

constexpr uint32_t PlayerBodyRgb = 0x3060E0;
constexpr uint32_t FieldWenRgb = 0xE0B030, FieldRedHareRgb = 0x806040;
// Red Hare under the flare its anger's status keeps on it (the flare's 0x402000 added).
constexpr uint32_t FieldAngryRedHareRgb = 0xC08040;
// The cells of the monsters, the Boar (1, 1), the Wolf (1, 2) and the Crow (1, 3), and the
// player's (2, 2), each with room for its figure above its point.
constexpr TRect BoarCellArea{280, 167, 400, 267};
constexpr TRect WolfCellArea{213, 200, 333, 300};
constexpr TRect CrowCellArea{146, 234, 266, 334};
constexpr TRect PlayerCellArea{480, 340, 600, 440};
// Where the turn's mark stands over the player (over Wen, on its right, when it is Wen's turn).
constexpr TRect PlayerTurnMarkArea{490, 260, 586, 360};
// Where the numbers float over the monsters' side, and the countdown of the command phase in the
// middle of the screen, in the same red.
constexpr TRect NumbersArea{40, 40, 480, 400};
constexpr TRect CountdownArea{360, 290, 440, 340};
constexpr uint32_t DamageRgb = 0xF03030;
// The message panel with the results text, its frame in the sample skin's light blue (the world
// round it depends on where the player stood).
constexpr TRect ResultsPanel{303, 40, 496, 100};
constexpr uint32_t ResultsFrameRgb = 0xC5D2E6;

// The pixel of a row (TRgbImage::At's, 0 outside the shot) read in place: a call per pixel cost
// as much as the test of its colour.
inline const uint32_t* RowOf(const TRgbImage& shot, int32_t y) {
  return y >= 0 && y < shot.Height ? shot.Pixels.data() + size_t(y) * size_t(shot.Width) : nullptr;
}
inline uint32_t PixelOf(const TRgbImage& shot, const uint32_t* row, int32_t x) {
  return row && x >= 0 && x < shot.Width ? row[x] : 0;
}

// Whether a pixel of an area of a shot shows what the test looks for. The walk asks it of whole
// shots several times a second: a pixel of the colour just tested (the field stands in long
// runs of one colour) is not tested again.
template <class F>
bool AnyIn(const TRgbImage& shot, const TRect& area, F shows) {
  bool tested = false;
  uint32_t last = 0;
  for (int32_t y = area.Top; y < area.Bottom; ++y) {
    const uint32_t* row = RowOf(shot, y);
    for (int32_t x = area.Left; x < area.Right; ++x) {
      const uint32_t p = PixelOf(shot, row, x);
      if (tested && p == last) continue;
      if (shows(p)) return true;
      last = p;
      tested = true;
    }
  }
  return false;
}

// Whether a colour shows anywhere in an area of a shot.
bool ShowsIn(const TRgbImage& shot, const TRect& area, uint32_t rgb) {
  return AnyIn(shot, area, [rgb](uint32_t p) { return NearRgb(p, rgb); });
}

// Whether a number floats over the monsters: their side's red outside the countdown.
bool NumberFloats(const TRgbImage& shot) {
  for (int32_t y = NumbersArea.Top; y < NumbersArea.Bottom; ++y) {
    const uint32_t* row = RowOf(shot, y);
    for (int32_t x = NumbersArea.Left; x < NumbersArea.Right; ++x) {
      const bool countdown = x >= CountdownArea.Left && x < CountdownArea.Right &&
                             y >= CountdownArea.Top && y < CountdownArea.Bottom;
      if (!countdown && NearRgb(PixelOf(shot, row, x), DamageRgb)) return true;
    }
  }
  return false;
}

// How many pixels of an area of a shot a test of their channels holds for. The walk tests
// whole shots for several spells several times a second: a pixel of the colour just tested
// (most of the field stands in long runs of one colour) takes the answer already found.
template <class F>
int32_t CountIn(const TRgbImage& shot, const TRect& area, F holds) {
  int32_t n = 0;
  bool tested = false, held = false;
  uint32_t last = 0;
  for (int32_t y = area.Top; y < area.Bottom; ++y) {
    const uint32_t* row = RowOf(shot, y);
    for (int32_t x = area.Left; x < area.Right; ++x) {
      const uint32_t p = PixelOf(shot, row, x);
      if (!tested || p != last) {
        held = holds(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF);
        last = p;
        tested = true;
      }
      n += held;
    }
  }
  return n;
}

// The bounding box of a colour's pixels in an area of a shot; empty when none shows.
TRect BoxOf(const TRgbImage& shot, const TRect& area, uint32_t rgb) {
  TRect box{area.Right, area.Bottom, area.Left, area.Top};
  for (int32_t y = area.Top; y < area.Bottom; ++y) {
    const uint32_t* row = RowOf(shot, y);
    for (int32_t x = area.Left; x < area.Right; ++x)
      if (NearRgb(PixelOf(shot, row, x), rgb)) {
        box.Left = std::min(box.Left, x);
        box.Top = std::min(box.Top, y);
        box.Right = std::max(box.Right, x + 1);
        box.Bottom = std::max(box.Bottom, y + 1);
      }
  }
  return box;
}
bool Empty(const TRect& r) {
  return r.Right <= r.Left || r.Bottom <= r.Top;
}
// The fire balls of Wen's volley over the field: the ball's colour, a little of the field's
// dark earth showing through it, and the box round every such pixel (empty when none shows).
// The ball's colour lies apart from every fighter's, the sparks' and the numbers'.
bool BallPixel(uint32_t p) {
  const uint32_t r = p >> 16 & 0xFF, g = p >> 8 & 0xFF, b = p & 0xFF;
  const uint32_t br = SampleFireBallRgb >> 16 & 0xFF, bg = SampleFireBallRgb >> 8 & 0xFF,
                 bb = SampleFireBallRgb & 0xFF;
  return r + 40 >= br && g + 40 >= bg && g <= bg + 12 && b + 40 >= bb && b <= bb + 12;
}
struct TBalls {
  TRect box;
  int32_t pixels = 0;
};
TBalls BallsIn(const TRgbImage& shot, const TRect& area) {
  TBalls out{{area.Right, area.Bottom, area.Left, area.Top}, 0};
  for (int32_t y = area.Top; y < area.Bottom; ++y) {
    const uint32_t* row = RowOf(shot, y);
    for (int32_t x = area.Left; x < area.Right; ++x)
      if (BallPixel(PixelOf(shot, row, x))) {
        ++out.pixels;
        out.box.Left = std::min(out.box.Left, x);
        out.box.Top = std::min(out.box.Top, y);
        out.box.Right = std::max(out.box.Right, x + 1);
        out.box.Bottom = std::max(out.box.Bottom, y + 1);
      }
  }
  return out;
}

// The spells that follow the volley, each by its colour over the field: Wen's fire amulet on
// the player (its green added to what lies under it), the arrows the Crow's rain leaves in the
// player's side (opaque) and the Boar's ice on the player's row (its blue added). The count of
// such pixels in the fighters' area.
bool AmuletPixel(uint32_t p) {
  return (p >> 8 & 0xFF) >= 0xF0 && (p >> 16 & 0xFF) <= 0x70;
}
bool ArrowPixel(uint32_t p) {
  return NearRgb(p, SampleArrowRgb);
}
bool IcePixel(uint32_t p) {
  return (p & 0xFF) >= 0xF0 && (p >> 16 & 0xFF) <= 0x70 && (p >> 8 & 0xFF) <= 0x70;
}
int32_t PixelsIn(const TRgbImage& shot, const TRect& area, bool (*is)(uint32_t)) {
  return CountIn(shot, area,
                 [is](uint32_t r, uint32_t g, uint32_t b) { return is(r << 16 | g << 8 | b); });
}

// The later spells of the demo fight by their pictures' colours: the banner and the bolts added
// to what lies under them (their own channels near full, the others as the field's), the others
// opaque.
bool BannerPixel(uint32_t p) {
  return (p >> 16 & 0xFF) >= 0xF0 && (p >> 8 & 0xFF) >= 0xF0 && (p & 0xFF) < 0x80;
}
bool BoltPixel(uint32_t p) {
  return (p >> 16 & 0xFF) >= 0xE0 && (p & 0xFF) >= 0xC8 && (p >> 8 & 0xFF) < 0x70;
}
template <uint32_t Rgb>
bool OpaquePixel(uint32_t p) {
  return NearRgb(p, Rgb);
}
// The gold shield over the player's cell: its blue added to the player's figure and the field,
// which the amulet's green and the blessing's glow under it leave out.
bool GoldShieldPixel(uint32_t p) {
  return (p & 0xFF) >= 0xF8 && (p >> 16 & 0xFF) <= 0x70 && (p >> 8 & 0xFF) <= 0x70;
}
constexpr TRect GoldShieldArea{440, 300, 640, 520};
struct TLaterSpell {
  const char* name;
  bool (*shows)(uint32_t);
};
constexpr TLaterSpell LaterSpells[] = {{"blessing", &BannerPixel},
                                       {"sword_dash", &OpaquePixel<SampleFlyingSwordRgb>},
                                       {"tiger_roar", &OpaquePixel<SampleTigerRoarRgb>},
                                       {"bolt_rain", &BoltPixel},
                                       {"peach_strike", &OpaquePixel<SamplePeachHeroRgb>},
                                       {"great_bow", &OpaquePixel<SampleGreatBowRgb>},
                                       {"snake_dash", &OpaquePixel<SampleSnakeRgb>}};
// The demo fight's last spells by their pictures' colours. The opaque ones show as drawn; the
// ones added to what lies under them are told by the band each channel comes to over the field's
// earth: the channels the picture fills, and the one where the earth still shows through.
struct TChannelBands {
  uint8_t low[3];
  uint8_t high[3];
};
bool Within(uint32_t p, const TChannelBands& b) {
  for (int c = 0; c < 3; ++c) {
    const uint32_t v = p >> (16 - 8 * c) & 0xFF;
    if (v < b.low[c] || v > b.high[c]) return false;
  }
  return true;
}
bool GodWaterPixel(uint32_t p) {
  return Within(p, {{0x68, 0xD0, 0x9C}, {0xA0, 0xFC, 0xBC}});
}
bool RoastFlamePixel(uint32_t p) {
  return Within(p, {{0xF8, 0x98, 0x20}, {0xFF, 0xC8, 0x44}});
}
bool FrostRingPixel(uint32_t p) {
  return Within(p, {{0x40, 0xA8, 0x58}, {0x74, 0xD8, 0x7C}});
}
bool LightningBallPixel(uint32_t p) {
  return Within(p, {{0xBC, 0x30, 0xF8}, {0xF0, 0x5C, 0xFF}});
}
bool JugglePixel(uint32_t p) {
  return Within(p, {{0x40, 0xA8, 0xF8}, {0x74, 0xD8, 0xFF}});
}
bool IceShardsOrFrostPixel(uint32_t p) {
  return NearRgb(p, SampleIceShardRgb) || FrostRingPixel(p);
}

// The last spells of the demo fight, each by its colour anywhere on the screen: the god water's
// waves over the player's side, the shooting stars' shells, Red Hare's roasting fire balls, the
// Boar's toothed balls, the Crow's ice shards or frost ring, the Boar's lightning ball, the
// Crow's war elephants, and the Brawler come over to the Boar's side to juggle it (or the
// juggle's flash).
constexpr TRect WholeScreen{0, 0, 800, 600};
template <bool (*Is)(uint32_t)>
bool ShowsAnywhere(const TRgbImage& shot) {
  return AnyIn(shot, WholeScreen, Is);
}
// An opaque picture: a disc's worth of its colour, more than the few pixels where lights added
// over a figure's edge may happen to reach it.
template <uint32_t Rgb>
bool OpaqueAnywhere(const TRgbImage& shot) {
  return CountIn(shot, WholeScreen, [](uint32_t r, uint32_t g, uint32_t b) {
           return NearRgb(r << 16 | g << 8 | b, Rgb);
         }) >= 40;
}
// The shells fly from Wen to the Boar's row. The lights that last on the player (the shield, the
// blessing) add up over its blue body to a lilac that passes for the shells' colour, so the
// player's cell is not looked at for them.
bool ShellsShow(const TRgbImage& shot) {
  const auto shell = [](uint32_t r, uint32_t g, uint32_t b) {
    return NearRgb(r << 16 | g << 8 | b, SampleShellRgb);
  };
  return CountIn(shot, WholeScreen, shell) - CountIn(shot, PlayerCellArea, shell) >= 40;
}
bool BrawlerJuggles(const TRgbImage& shot) {
  return ShowsIn(shot, {150, 100, 440, 340}, SampleBrawlerRgb) || ShowsAnywhere<&JugglePixel>(shot);
}
struct TLastSpell {
  const char* name;
  bool (*shows)(const TRgbImage&);
};
constexpr TLastSpell LastSpells[] = {{"god_water", &ShowsAnywhere<&GodWaterPixel>},
                                     {"shooting_stars", &ShellsShow},
                                     {"roast_flame", &ShowsAnywhere<&RoastFlamePixel>},
                                     {"toothed_balls", &OpaqueAnywhere<SampleToothedBallRgb>},
                                     {"cold_adularia", &ShowsAnywhere<&IceShardsOrFrostPixel>},
                                     {"lightning_ball", &ShowsAnywhere<&LightningBallPixel>},
                                     {"war_elephants", &OpaqueAnywhere<SampleElephantRgb>},
                                     {"juggle", &BrawlerJuggles}};

// A monster lies: its figure wider than tall on its cell.
bool Lies(const TRgbImage& shot, const TRect& cell, uint32_t rgb) {
  const TRect box = BoxOf(shot, cell, rgb);
  return !Empty(box) && box.Right - box.Left > box.Bottom - box.Top;
}

class FightE2E : public SampleGameE2E {
 protected:
  // The server shows the fight request and each command it received when it stops.
  FightE2E() : SampleGameE2E({"--show", "0B02:2:5", "--show", "3201:2:6"}) {}
  explicit FightE2E(const std::vector<std::string>& serverArguments)
      : SampleGameE2E(serverArguments) {}

  // Logs in, walks to the marked place by the Wolf, arms the PK mode and clicks the Wolf; waits
  // for the field with its monsters.
  void OpenTheFight(uint64_t& main) {
    EnterWorld(main);
    if (HasFatalFailure()) return;
    WalkToTheWolfAndFight(main);
  }
  void WalkToTheWolfAndFight(uint64_t main) {
    ASSERT_TRUE(WaitFor([&] { return Shows(main, FightArrivalX, FightArrivalY, PlayerBodyRgb); }))
        << "no figure on the sample map";
    const TRect& place = SampleFightPlace;
    ClickGame(main, (place.Left + place.Right) / 2 - FightViewX,
              (place.Top + place.Bottom) / 2 - FightViewY);
    RestPointer(main);
    // The player stands on the place: the Wolf's figure, beside it, stays where it is from one
    // shot to the next while the view no longer moves.
    TRect wolf{}, last{};
    TRgbImage shot;
    int still = 0;
    ASSERT_TRUE(WaitFor([&] {
      shot = input_.CaptureWindow(main);
      wolf = BoxOf(shot, WorldArea, SampleWolfRgb);
      const TRect player = BoxOf(shot, WorldArea, PlayerBodyRgb);
      const bool near =
          !Empty(wolf) && !Empty(player) &&
          std::abs((wolf.Left + wolf.Right) / 2 - (player.Left + player.Right) / 2) < 80;
      still = near && wolf.Left == last.Left && wolf.Top == last.Top ? still + 1 : 0;
      last = wolf;
      return still >= 3;
    })) << "the player did not come to the Wolf";
    ClickGame(main, PkButtonX, PkButtonY);
    ClickGame(main, (wolf.Left + wolf.Right) / 2, (wolf.Top + wolf.Bottom) / 2);
    RestPointer(main);
    const bool shown = WaitFor([&] {
      shot = input_.CaptureWindow(main);
      return FieldShown(shot);
    });
    if (!shown) Keep(shot, "demo_fight_open");
    ASSERT_TRUE(shown) << "no fight field with its monsters";
  }
  static bool FieldShown(const TRgbImage& screen) {
    return NearRgb(screen.At(FieldEarthX, FieldEarthY), FieldEarthRgb) &&
           ShowsIn(screen, FightersArea, SampleWolfRgb) &&
           ShowsIn(screen, FightersArea, SampleBoarRgb) &&
           ShowsIn(screen, FightersArea, SampleCrowRgb);
  }
  // The fight is over: the field's earth is gone and the player stands in the world.
  static bool BackInTheWorld(const TRgbImage& screen) {
    return !NearRgb(screen.At(FieldEarthX, FieldEarthY), FieldEarthRgb) &&
           ShowsIn(screen, WorldArea, PlayerBodyRgb);
  }
  // The mark over the player: its command is being given.
  static bool PlayersTurn(const TRgbImage& screen) {
    return ShowsIn(screen, PlayerTurnMarkArea, SampleTurnMarkRgb);
  }
  // The field with every fighter on its cell, no one moving and nothing floating.
  static bool Settled(const TRgbImage& screen) {
    return FieldShown(screen) && ShowsIn(screen, PlayerCellArea, PlayerBodyRgb) &&
           ShowsIn(screen, FightersArea, FieldWenRgb) &&
           (ShowsIn(screen, FightersArea, FieldRedHareRgb) ||
            ShowsIn(screen, FightersArea, FieldAngryRedHareRgb)) &&
           !NumberFloats(screen);
  }
  // A click on a monster's figure in its cell, once it stands there during the player's turn:
  // its figure taller than wide, in the same place in two shots one after the other. The spells
  // before a phase move monsters about (a juggle throws one up, a charge rides it across the
  // field, a roar hides it), and a busy machine may still be drawing one on its way back when
  // the phase has opened; a click where it was found while it moved would miss it.
  void ClickMonster(uint64_t main, const TRect& cell, uint32_t rgb) {
    TRect box{}, last{};
    TRgbImage shot;
    const bool stands = WaitFor([&] {
      shot = input_.CaptureWindow(main);
      box = BoxOf(shot, cell, rgb);
      const bool still = box == last;
      last = box;
      return PlayersTurn(shot) && !Empty(box) && box.Bottom - box.Top > box.Right - box.Left &&
             still;
    });
    if (!stands) Keep(shot, "demo_fight_monster_" + std::to_string(rgb));
    ASSERT_TRUE(stands) << "no monster of " << std::hex << rgb
                        << " standing on its cell during the player's turn";
    ClickGame(main, (box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2);
    RestPointer(main);
  }
};

TEST_F(FightE2E, TheFightRequestOpensTheFieldWithItsFightersAndTheCommandPhase) {
  uint64_t main = 0;
  OpenTheFight(main);
  if (HasFatalFailure()) return;
  // The player and its followers enter: they come onto their cells from behind them.
  TRgbImage shot;
  const bool entered = WaitFor([&] {
    shot = input_.CaptureWindow(main);
    return Settled(shot);
  });
  if (!entered) Keep(shot, "demo_fight");
  EXPECT_TRUE(ShowsIn(shot, FightersArea, PlayerBodyRgb)) << "the player is not on the field";
  EXPECT_TRUE(ShowsIn(shot, FightersArea, FieldWenRgb)) << "Wen is not on the field";
  EXPECT_TRUE(ShowsIn(shot, FightersArea, FieldRedHareRgb)) << "Red Hare is not on the field";
  EXPECT_TRUE(ShowsIn(shot, WholeScreen, SampleBrawlerRgb)) << "the Brawler is not on the field";
  // The command phase: its countdown stands in the middle of the field; the golden blanks it,
  // as it changes every second.
  const auto commanding = [](const TRgbImage& screen) {
    return Settled(screen) && PlayersTurn(screen) && ShowsIn(screen, CountdownArea, DamageRgb);
  };
  const bool phase = WaitFor([&] {
    shot = input_.CaptureWindow(main);
    return commanding(shot);
  });
  if (!phase) Keep(shot, "demo_fight_command");
  ASSERT_TRUE(phase) << "no command phase with the player's turn and the countdown";
  const bool written =
      MatchGoldenBlanking(main, FightersArea, {CountdownArea}, "demo_fight", commanding);
  const std::string log = server_.Stop();
  EXPECT_NE(log.find("shown 0B02:2:5 03 29 00 00 00"), std::string::npos)
      << "the request against the Wolf, a map NPC\n"
      << log;
  if (written) GTEST_SKIP() << "golden written";
}

// Three commands, one at each monster, each felling it; the third ends the fight. Each command
// waits for the player's turn: the mark over the player, whose command is being given.
TEST_F(FightE2E, EachCommandFellsItsMonsterAndTheLastEndsTheFightWithTheResults) {
  uint64_t main = 0;
  OpenTheFight(main);
  if (HasFatalFailure()) return;
  TRgbImage shot;
  bool written = false;
  struct TTarget {
    TRect cell;
    uint32_t rgb;
    const char* name;
  };
  const std::vector<TTarget> targets{{WolfCellArea, SampleWolfRgb, "Wolf"},
                                     {BoarCellArea, SampleBoarRgb, "Boar"},
                                     {CrowCellArea, SampleCrowRgb, "Crow"}};
  for (size_t k = 0; k < targets.size(); ++k) {
    const TTarget& t = targets[k];
    // The command phase with the player's turn, the monsters struck before lying.
    const auto ready = [&](const TRgbImage& screen) {
      for (size_t j = 0; j < k; ++j)
        if (!Lies(screen, targets[j].cell, targets[j].rgb)) return false;
      return Settled(screen) && PlayersTurn(screen);
    };
    const bool turn = WaitFor([&] {
      shot = input_.CaptureWindow(main);
      return ready(shot);
    });
    if (!turn) Keep(shot, std::string("demo_fight_turn_") + t.name);
    ASSERT_TRUE(turn) << "no turn of the player's before the command at the " << t.name;
    // Before the spells, and after them with the lights that stay to the end of the fight, no
    // picture on the field passes for one of the last spells.
    if (k <= 1)
      for (const TLastSpell& spell : LastSpells)
        if (spell.shows(shot)) {
          Keep(shot, std::string("demo_fight_not_") + spell.name);
          ADD_FAILURE() << spell.name << " shows before the command at the " << t.name;
        }
    if (k == 1)
      written =
          MatchGoldenBlanking(main, FightersArea, {CountdownArea}, "demo_fight_turn", ready) ||
          written;
    ClickMonster(main, t.cell, t.rgb);
    if (HasFatalFailure()) return;
    const bool floated = WaitFor([&] {
      shot = input_.CaptureWindow(main);
      return NumberFloats(shot);
    });
    if (!floated) Keep(shot, std::string("demo_fight_numbers_") + t.name);
    ASSERT_TRUE(floated) << "no number floated over the " << t.name;
    // Once the Wolf lies, the demo plays its spells and strikes before the next command phase:
    // Wen's fire ball volley at the Boar (its balls fly on from one shot to the next), Wen's
    // amulet on the player, the Crow's arrows in the player's side and the Boar's ice on the
    // player's row, the blessing, the sword dash and the monsters' answers, then the strikes the
    // followers and the monsters trade, each in its own colour. Every shot is looked at for all
    // that have not shown yet, so that a spell the shots of a busy machine miss is reported alone
    // and does not hide the ones after it.
    if (k == 0) {
      struct TSpellSeen {
        std::string name;
        std::function<bool(const TRgbImage&)> shows;
        bool seen = false;
      };
      std::vector<TSpellSeen> spells;
      TBalls first{};
      spells.push_back({"fire ball volley in flight", [&first](const TRgbImage& s) {
                          const TBalls now = BallsIn(s, FightersArea);
                          if (now.pixels < 40) return false;
                          if (first.pixels == 0) {
                            first = now;
                            return false;
                          }
                          return now.box.Left != first.box.Left || now.box.Top != first.box.Top ||
                                 now.box.Right != first.box.Right ||
                                 now.box.Bottom != first.box.Bottom;
                        }});
      struct TSpell {
        bool (*is)(uint32_t);
        const char* name;
      };
      for (const TSpell& spell : {TSpell{&AmuletPixel, "amulet"}, TSpell{&ArrowPixel, "arrows"},
                                  TSpell{&IcePixel, "ice"}})
        spells.push_back({spell.name, [is = spell.is](const TRgbImage& s) {
                            return PixelsIn(s, FightersArea, is) >= 40;
                          }});
      for (const TLaterSpell& spell : LaterSpells)
        spells.push_back({spell.name, [shows = spell.shows](const TRgbImage& s) {
                            return AnyIn(s, FightersArea, shows);
                          }});
      struct TStrikeSeen {
        const char* name;
        std::function<bool(const TRgbImage&)> shows;
      };
      const TStrikeSeen strikes[] = {
          {"tai_chi",
           [](const TRgbImage& s) {
             return ShowsIn(s, {396, 0, 444, 260}, SampleBoltRgb);
           }},
          {"fire_pit",
           [](const TRgbImage& s) {
             return ShowsIn(s, {200, 250, 340, 380}, SampleFirePitRgb);
           }},
          {"spirit_axe", [](const TRgbImage& s) { return ShowsIn(s, FightersArea, SampleAxeRgb); }},
          {"serpents",
           [](const TRgbImage& s) {
             return ShowsIn(s, {0, 0, 800, 600}, SampleSerpentRgb);
           }},
          {"sea_of_fire",
           [](const TRgbImage& s) {
             return CountIn(s, {460, 300, 720, 560}, [](uint32_t r, uint32_t g, uint32_t b) {
                      return r >= 200 && g <= 90 && b <= 90;
                    }) >= 20;
           }},
          {"earth_sword",
           [](const TRgbImage& s) {
             return CountIn(s, {0, 0, 800, 600}, [](uint32_t r, uint32_t g, uint32_t b) {
                      return r < 200 && g >= 250 && b >= 250;
                    }) >= 20;
           }},
          {"yellow_scarf", [](const TRgbImage& s) {
             return CountIn(s, {0, 0, 800, 600}, [](uint32_t r, uint32_t g, uint32_t b) {
                      return r >= 250 && g < 200 && b >= 250;
                    }) >= 20;
           }}};
      for (const TStrikeSeen& strike : strikes)
        spells.push_back({std::string(strike.name) + " strike", strike.shows});
      // Then Red Hare's anger, its sparks rising from under it, and Wen's gold shield over the
      // player's cell.
      spells.push_back({"anger's sparks", [](const TRgbImage& s) {
                          return AnyIn(s, FightersArea, &OpaquePixel<SampleAngerSparkRgb>);
                        }});
      spells.push_back({"gold shield over the player's cell", [](const TRgbImage& s) {
                          return PixelsIn(s, GoldShieldArea, &GoldShieldPixel) >= 40;
                        }});
      // Then the monsters' last answers, each by its opaque picture anywhere on the screen: the
      // knight's rider, the dragon-king's heads, the meteors and the flying swords' cast.
      struct TAnswerSeen {
        const char* name;
        uint32_t rgb;
      };
      for (const TAnswerSeen& answer : {TAnswerSeen{"knight_strike", SampleKnightRgb},
                                        TAnswerSeen{"dragon_king", SampleDragonHeadRgb},
                                        TAnswerSeen{"meteors", SampleMeteorRgb},
                                        TAnswerSeen{"flying_swords", SampleSwordCastRgb}})
        spells.push_back(
            {std::string(answer.name) + " answer", [rgb = answer.rgb](const TRgbImage& s) {
               return ShowsIn(s, {0, 0, 800, 600}, rgb);
             }});
      // Then the last spells.
      for (const TLastSpell& spell : LastSpells)
        spells.push_back({std::string(spell.name) + " spell", spell.shows});
      const bool all = WaitFor(
          [&] {
            shot = input_.CaptureWindow(main);
            bool done = true;
            for (TSpellSeen& spell : spells) {
              if (!spell.seen) spell.seen = spell.shows(shot);
              done = done && spell.seen;
            }
            return done;
          },
          DemoFightSpellsSeconds);
      if (!all) Keep(shot, "demo_fight_spells");
      for (const TSpellSeen& spell : spells)
        EXPECT_TRUE(spell.seen) << "no " << spell.name << " on the field after the Wolf fell";
      // The gold shield's status keeps it on the player into the next command phase.
      const bool kept = WaitFor([&] {
        shot = input_.CaptureWindow(main);
        return PlayersTurn(shot) && PixelsIn(shot, GoldShieldArea, &GoldShieldPixel) >= 40;
      });
      if (!kept) Keep(shot, "demo_fight_gold_shield_kept");
      EXPECT_TRUE(kept) << "the gold shield's status did not stay on the player";
    }
  }

  // The server ends the fight: the player walks off, the exit wipe, the world with the player
  // where it stood, and the results text in the message panel.
  const bool world = WaitFor([&] { return BackInTheWorld(shot = input_.CaptureWindow(main)); });
  if (!world) Keep(shot, "demo_fight_end");
  ASSERT_TRUE(world) << "the fight did not end in the world";
  // The results text in the message panel, for six seconds: the player's gain of experience.
  const auto results = [](const TRgbImage& screen) {
    return !NearRgb(screen.At(FieldEarthX, FieldEarthY), FieldEarthRgb) &&
           NearRgb(screen.At(ResultsPanel.Left, ResultsPanel.Top), ResultsFrameRgb) &&
           NearRgb(screen.At(ResultsPanel.Right - 1, ResultsPanel.Bottom - 1), ResultsFrameRgb);
  };
  const bool shown = WaitFor([&] {
    shot = input_.CaptureWindow(main);
    return results(shot);
  });
  if (!shown) Keep(shot, "demo_fight_results");
  EXPECT_TRUE(shown) << "no results text after the fight";
  if (shown) written = MatchGolden(main, ResultsPanel, "demo_fight_results", results) || written;
  const std::string log = server_.Stop();
  for (const char* command :
       {"shown 3201:2:6 02 02 01 02 10 27", "shown 3201:2:6 02 02 01 01 10 27",
        "shown 3201:2:6 02 02 01 03 10 27"})
    EXPECT_NE(log.find(command), std::string::npos) << command << "\n" << log;
  if (written) GTEST_SKIP() << "golden written";
}

// A command phase the player lets run out: the countdown ends, the server plays the player's
// default turn when its time is up, and the next phase opens; the fight goes on to its end. A
// suite of its own, as the phase's time alone is half a minute. The Boar falls first: the demo
// plays its spells and strikes (two and a half minutes, which the walk above looks at) only when
// the Wolf is the first to fall, and nothing here depends on them.
class RunOutFightE2E : public FightE2E {};

TEST_F(RunOutFightE2E, APhaseLeftToRunOutIsPlayedByTheServerAndTheFightGoesOnToItsEnd) {
  uint64_t main = 0;
  OpenTheFight(main);
  if (HasFatalFailure()) return;
  TRgbImage shot;
  const auto commanding = [](const TRgbImage& screen) {
    return Settled(screen) && PlayersTurn(screen) && ShowsIn(screen, CountdownArea, DamageRgb);
  };
  ASSERT_TRUE(WaitFor([&] { return commanding(shot = input_.CaptureWindow(main)); }))
      << "no command phase";
  // No click: the countdown runs out (or, on a machine too busy to count the seconds as fast,
  // the server's turn ends it first).
  const bool over = WaitFor([&] {
    shot = input_.CaptureWindow(main);
    return FieldShown(shot) && !ShowsIn(shot, CountdownArea, DamageRgb);
  });
  if (!over) Keep(shot, "demo_fight_run_out");
  ASSERT_TRUE(over) << "the command phase did not end with its countdown";
  const struct {
    TRect cell;
    uint32_t rgb;
    const char* name;
  } targets[] = {{BoarCellArea, SampleBoarRgb, "Boar"},
                 {WolfCellArea, SampleWolfRgb, "Wolf"},
                 {CrowCellArea, SampleCrowRgb, "Crow"}};
  for (const auto& t : targets) {
    const bool turn = WaitFor(
        [&] {
          shot = input_.CaptureWindow(main);
          return Settled(shot) && PlayersTurn(shot) && ShowsIn(shot, CountdownArea, DamageRgb) &&
                 !Lies(shot, t.cell, t.rgb);
        },
        DemoFightSpellsSeconds);
    if (!turn) Keep(shot, std::string("demo_fight_after_run_out_") + t.name);
    ASSERT_TRUE(turn) << "no turn of the player's before the command at the " << t.name;
    ClickMonster(main, t.cell, t.rgb);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitFor([&] { return Lies(input_.CaptureWindow(main), t.cell, t.rgb); }))
        << "the " << t.name << " did not fall";
  }
  const bool world = WaitFor([&] { return BackInTheWorld(shot = input_.CaptureWindow(main)); });
  if (!world) Keep(shot, "demo_fight_end_after_run_out");
  ASSERT_TRUE(world) << "the fight did not end in the world";
  const std::string log = server_.Stop();
  // The first command the server took from the client is the one at the Boar: the phase that
  // ran out was played by the server.
  const size_t first = log.find("shown 3201:2:6");
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.compare(first, 32, "shown 3201:2:6 02 02 01 01 10 27"), 0) << log;
}

// Rock Throw, dragged from the skill window onto the shortcut bar's first slot before the fight,
// is the command that F1 chooses on the player's turn; the click on the Wolf sends it.
class SkillKeyFightE2E : public FightE2E {
 protected:
  SkillKeyFightE2E() : FightE2E({"--show", "3201:2:6"}) {}
};

TEST_F(SkillKeyFightE2E, F1ChoosesTheSkillOfTheFirstSlotAndTheClickOnTheWolfSendsIt) {
  uint64_t main = 0;
  EnterWorld(main);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(WaitFor([&] { return Shows(main, FightArrivalX, FightArrivalY, PlayerBodyRgb); }))
      << "no figure on the sample map";
  DragRockThrowOntoTheFirstSlot(main);
  if (HasFatalFailure()) return;
  // The skill window's close button ("[ESC]", 70 x 25 at (103, 316) in the window).
  ClickGame(main, 90 + 103 + 35, 30 + 316 + 12);
  WalkToTheWolfAndFight(main);
  if (HasFatalFailure()) return;
  TRgbImage shot;
  const bool turn = WaitFor([&] {
    shot = input_.CaptureWindow(main);
    return Settled(shot) && PlayersTurn(shot);
  });
  if (!turn) Keep(shot, "demo_fight_skill_turn");
  ASSERT_TRUE(turn) << "no turn of the player's";
  PressKey("F1");
  ClickMonster(main, WolfCellArea, SampleWolfRgb);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(WaitFor([&] {
    shot = input_.CaptureWindow(main);
    return NumberFloats(shot);
  })) << "no number floated over the Wolf";
  const std::string log = server_.Stop();
  EXPECT_NE(log.find("shown 3201:2:6 02 02 01 02 11 27"), std::string::npos)
      << "the command at the Wolf is Rock Throw (10001)\n"
      << log;
}
}  // namespace
