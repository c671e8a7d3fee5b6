// The run command's session, as a person clicks through it: the sample game
// folder against the demo server and its status service, with real input
// under a private X server. The server list (with the loads the status
// service reports), the login window, the map, the player's figure before
// and after a walk, another player on its walk round the pond, the crowd
// round a stall, the player's follower behind it after a walk east and the
// cart behind the rider Carter are compared with their goldens; then the
// story scene that the Elder's trigger cell plays and the Elder's speech in
// the question panel, and the lake map behind the door, whose rain falls
// anew on each run, by its colours; last the sea map behind the lake's door,
// where the player boards a ship (compared with its golden), sails it toward
// an island and turns it; at the end it sails the ship back west into the
// quay, which leads to the lake map again. The chat lines are compared after a line typed
// where the player arrives and after a whisper to Walker, whose whisper back
// shows among them.

#include <algorithm>
#include <chrono>
#include <climits>
#include <functional>
#include <iostream>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/types.h"
#include "tests/app/sample_game_e2e.h"
#include "tests/kit/child_process.h"
#include "tests/kit/golden_check.h"
#include "tests/kit/png_image.h"
#include "tools/sample_game.h"

namespace {
using namespace client_e2e;
namespace fs = std::filesystem;

// On the sample map: a blocked cell of its wall below the status bar, and the ground around it.
constexpr int32_t MapWallX = 105, MapWallY = 190;
constexpr TRect MapArea{20, 20, 20 + 340, 20 + 240};
// Map areas (in map pixels, not on the screen): the ground round the
// player's figure where it arrives and where it goes after the click, at
// the corner of the wall; and the pond, round which the demo's other
// player walks.
constexpr TRect StartGround{580, 400, 820, 600};
constexpr TRect WallCorner{380, 250, 620, 450};
constexpr TRect Pond{820, 490, 1040, 720};
// The view's origin where the player arrives at (700, 500).
constexpr int32_t StartViewX = 300, StartViewY = 200;
// Screen points of the player's body where it arrives, and of Walker's
// body at two corners of the pond, between the vest and the sash it wears.
constexpr int32_t FigureX = 400, FigureY = 304;
constexpr int32_t WalkerEastX = 682, WalkerEastY = 362, WalkerSouthY = 482;
// The crowd round Seller's stall in the top right of the screen, and the
// point of the Merchant's body where the second point of its wander,
// (1002, 395), puts it; the NPC bodies' green.
constexpr TRect CrowdArea{440, 10, 800, 228};
constexpr int32_t MerchantX = 1002 - StartViewX, MerchantY = 395 - StartViewY + 4;
constexpr uint32_t NpcRgb = 0x30A050;
// The status bar with its bars and badges, and a point of its HP bar.
constexpr TRect StatusBarArea{0, 0, 280, 170};
constexpr int32_t StatusHpX = 34, StatusHpY = 87;
// The blocked cells' colour on the sample map.
constexpr uint32_t BlockedRgb = 0x803028;
// The story scene's sky and trees, above the road where its figures walk,
// and the middle of the screen where the question panel opens.
constexpr TRect SceneArea{0, 0, 800, 380};
constexpr TRect SpeechArea{100, 40, 700, 430};
// Inside the question panel's border: the panel stands where the screen
// puts it, whatever the map behind it, whose view a walk's end leaves known
// only to a few pixels.
constexpr TRect PanelArea{265, 85, 535, 235};

// A map area on the screen, for the view at (x, y).
TRect OnScreen(const TRect& area, int32_t x, int32_t y) {
  return {area.Left - x, area.Top - y, area.Right - x, area.Bottom - y};
}

// The demo followers' body colours.
constexpr uint32_t WenRgb = 0xE0B030, HorseRgb = 0x806040;

// Where the player and its followers stand on the screen after the walk
// east, clear of the other players and the chat lines.
constexpr TRect FollowArea{200, 100, 600, 430};

// The bounding box of the pixels of a colour in an area (that one unless
// another is given), right and bottom outside; empty when there are none.
TRect FindFigure(const TRgbImage& shot, uint32_t rgb, const TRect& area = FollowArea) {
  TRect r{INT32_MAX, INT32_MAX, 0, 0};
  for (int32_t y = area.Top; y < area.Bottom; ++y)
    for (int32_t x = area.Left; x < area.Right; ++x)
      if (NearRgb(shot.At(x, y), rgb)) {
        r.Left = std::min(r.Left, x);
        r.Top = std::min(r.Top, y);
        r.Right = std::max(r.Right, x + 1);
        r.Bottom = std::max(r.Bottom, y + 1);
      }
  return r.Right == 0 ? TRect{} : r;
}

// The sea map: its water, the ship's pennant, and the area of the ship in the middle of the
// screen, round the player's point there (the island's sand: SeaIslandLeft).
constexpr uint32_t SeaRgb = 0x2050A0, PennantRgb = 0xE03030;
constexpr int32_t ShipX = 400, ShipY = 300;
constexpr TRect ShipArea{ShipX - 56, ShipY - 56, ShipX + 56, ShipY + 56};

// Carter's colours: the rider's body, its white horse and the wood of its
// cart; and the map area round (762, 175), where Carter's ride east ends,
// which nothing else reaches.
constexpr uint32_t CarterRgb = 0x20A0A0, MareRgb = 0xD8D0C0, CartWoodRgb = 0xB08850;
constexpr TRect CarterArea{660, 100, 800, 215};
// The cart's picture: a rail of 3 rows over the wood, 22 rows in all. Its
// back half is covered neither by the horse nor by its rider, however far
// behind them the cart stops on its owner's trail.
constexpr int32_t CartRailRows = 3, CartRows = 22, CartBackHalf = 20;

// The lake map's ground and lake (lit or not by the clouds over them) and the rain's streaks and
// splashes, which fall anew on each run, with the player by the lake at (700, 500).
bool LakeShown(const TRgbImage& screen) {
  int32_t ground = 0, lake = 0, drops = 0;
  for (int32_t y = 0; y < 430; ++y)
    for (int32_t x = 0; x < 800; ++x) {
      const uint32_t p = screen.At(x, y);
      if (NearRgb(p, 0xA8C8F0) || NearRgb(p, 0xD0E0F8)) ++drops;
      if (x < 400 && NearRgb(p, 0x6A7A3A)) ++ground;
      if (x >= 600 && NearRgb(p, 0x2A5A9A)) ++lake;
    }
  return ground >= 1000 && lake >= 1000 && drops >= 10;
}

class DemoE2E : public SampleGameE2E {
 protected:
  // The server shows the points of the character creation and the last walk when it stops.
  DemoE2E()
      : SampleGameE2E({"--show", "0901:15:6", "--show", "0601:2:5", "--show", "0202:2:5", "--show",
                       "0203:2:8", "--show", "2001:2:1"}) {}

  // The sample map's events, answered by the demo server's standing
  // answers: the Elder's trigger cell plays the story scene, a click on the
  // Elder shows its speech in the question panel, and the door leads to the
  // lake map, where it rains under clouds. True when a golden was written.
  bool EventSteps(uint64_t main);
  // Carter, who rides its horse east of the door with its horse cart
  // behind it. True when the golden was written.
  bool CartStep(uint64_t main);
  // The lake map's door to the sea map, where the player boards the server's ship, sails it
  // east toward the island and turns it. True when a golden was written.
  bool SeaSteps(uint64_t main);
  // At sea, the ship turned west and sailed into the quay, which leads back to the lake map.
  void QuaySteps(uint64_t main);
  // A line typed into the chat bar and sent with Enter, answered by Walker on the default channel
  // and with a whisper. True when a golden was written.
  bool ChatSteps(uint64_t main);
  // A whisper to Walker with /msg, and Walker's whisper back. True when the golden was written.
  bool WhisperStep(uint64_t main);
  // An emote from the emote window, opened with Ctrl+E.
  void EmoteStep(uint64_t main);
};

TEST_F(DemoE2E, AgreementNoticeServerListLoginAndTheServersAnswer) {
  uint64_t main = 0;
  OpenServerList(main);
  if (HasFatalFailure()) return;
  bool written = MatchGolden(main, ServerListArea, "demo_server_list");

  // The login window with the account and its password typed.
  FillLogin(main);
  if (HasFatalFailure()) return;
  written = MatchGolden(main, LoginArea, "demo_login") || written;

  // The account has no character: the wizard, up to the creation, which the server answers
  // with the entry into the map.
  LogInAndCreate(main);
  if (HasFatalFailure()) return;
  // The entry into the map asks for it: the fifth request.
  EXPECT_TRUE(WaitFor([&] { return server_.Requests() >= 5; })) << server_.Log();

  // The sample map: the server places the character at (700, 500), so the
  // view starts at (300, 200). The wall of blocked cells at map x 400..419
  // shows at screen x 100..119; the picture is of the ground left of the
  // character, where the wall meets the row of blocked cells below it.
  ASSERT_TRUE(WaitFor([&] { return Shows(main, MapWallX, MapWallY, 0x803028); })) << "no map";
  RestPointer(main);
  written = MatchGolden(main, MapArea, "demo_map") || written;
  // The chat lines the server sent after the entry: the system's, the game
  // master's and the two parts of an announcement, over the map where the
  // player arrived (Stander stands behind them).
  written = MatchGolden(main, ChatArea, "demo_chat") || written;
  // The status bar at the top left with the hit points, skill points and experience of the
  // server's full status, the level and the rank badges under them.
  ASSERT_TRUE(WaitFor([&] { return Shows(main, StatusHpX, StatusHpY, 0xC03030); }))
      << "no status bar";
  written = MatchGolden(main, StatusBarArea, "demo_status_bar") || written;

  // The player's blue figure stands in the middle of the screen.
  ASSERT_TRUE(WaitFor([&] { return Shows(main, FigureX, FigureY, 0x3060E0); })) << "no figure";
  written = MatchGolden(main, OnScreen(StartGround, StartViewX, StartViewY), "demo_walk_before") ||
            written;
  // A line typed and sent where the player arrived, and Walker's answers; then a whisper.
  written = ChatSteps(main) || written;
  if (HasFatalFailure()) return;
  written = WhisperStep(main) || written;

  // Walker, the other player the server sends, goes round the pond: each
  // side is walked in under a second and followed by two seconds of
  // standing at the corner, facing the way it came. Its red figure at
  // two of the corners, north-east and then south-east.
  const TRect pond = OnScreen(Pond, StartViewX, StartViewY);
  ASSERT_TRUE(WaitFor([&] { return Shows(main, WalkerEastX, WalkerEastY, 0xD04040); }))
      << "Walker never reached the north-east corner";
  const auto walkerAt = [](int32_t y) {
    return [y](const TRgbImage& screen) { return NearRgb(screen.At(WalkerEastX, y), 0xD04040); };
  };
  written = MatchGolden(main, pond, "demo_other_east", walkerAt(WalkerEastY)) || written;
  ASSERT_TRUE(WaitFor([&] { return Shows(main, WalkerEastX, WalkerSouthY, 0xD04040); }))
      << "Walker never reached the south-east corner";
  written = MatchGolden(main, pond, "demo_other_south", walkerAt(WalkerSouthY)) || written;

  // The crowd: Seller in its hat, vest and boots behind its stall sign with
  // the stall's title over its name, the Guard standing, and the Merchant
  // at the second point of its wander, facing the way it came from the
  // first.
  const auto merchantThere = [](const TRgbImage& screen) {
    return NearRgb(screen.At(MerchantX, MerchantY), NpcRgb);
  };
  ASSERT_TRUE(WaitFor([&] { return merchantThere(input_.CaptureWindow(main)); }))
      << "the Merchant never reached the second point of its wander";
  written = MatchGolden(main, CrowdArea, "demo_crowd", merchantThere) || written;

  // A click above the row of blocked cells, left of its end (map (500,
  // 340)): the player walks round the end of the row to the middle of the
  // cell clicked, and the view goes with it. The walk is over when the
  // view has stood still for a second.
  ClickGame(main, 500 - StartViewX, 340 - StartViewY);
  RestPointer(main);
  int32_t viewX = StartViewX, viewY = StartViewY, still = 0;
  ASSERT_TRUE(WaitFor([&] {
    int32_t x = 0, y = 0;
    const bool found = FindView(input_.CaptureWindow(main), 102, 55, x, y);
    still = found && x == viewX && y == viewY ? still + 1 : 0;
    viewX = x;
    viewY = y;
    return still >= 10;
  })) << "the player did not walk to the wall's corner";
  written = MatchGoldenAt(
                main,
                [&](const TRgbImage& shot) {
                  int32_t x = viewX, y = viewY;
                  if (FindView(shot, viewX, viewY, x, y)) {
                    viewX = x;
                    viewY = y;
                  }
                  return OnScreen(WallCorner, viewX, viewY);
                },
                "demo_walk_after") ||
            written;

  // Clicks east along the row above the blocked cells, to map (662, 355)
  // and then a cell further twice, to (702, 355): the walk east brings the
  // general Wen (gold) and the horse Red Hare (brown), who join the player
  // on its trail and walk behind it in their order, Wen the nearer. The
  // trail takes a point a cell or more from the last, wherever a frame puts
  // the player, so a long walk on a slow machine leaves its points far
  // apart; a walk of one cell from a stand takes exactly one. After the two
  // steps of a cell each, Wen stands within two cells of the player and the
  // horse within two of Wen, however slow the frames of the walks. The
  // figures are found by their colours; the golden is the top of Wen's
  // figure where it stands, which nothing else reaches.
  for (const int32_t x : {662, 682, 702}) {
    ClickGame(main, x - viewX, 355 - viewY);
    RestPointer(main);
    ASSERT_TRUE(StillView(main, x - 400, 55, viewX, viewY))
        << "the player did not walk east to " << x << ", 355";
  }
  TRect player{}, wen{}, horse{};
  int32_t standing = 0;
  ASSERT_TRUE(WaitFor([&] {
    const TRgbImage shot = input_.CaptureWindow(main);
    int32_t x = 0, y = 0;
    const bool east = FindView(shot, 302, 55, x, y) && x > 250;
    const TRect p = FindFigure(shot, 0x3060E0), w = FindFigure(shot, WenRgb),
                h = FindFigure(shot, HorseRgb);
    const bool same = east && x == viewX && p == player && w == wen && h == horse;
    standing = same ? standing + 1 : 0;
    viewX = x, player = p, wen = w, horse = h;
    return standing >= 10 && wen.Right > 0 && horse.Right > 0;
  })) << "the player and its followers did not come to a stand east of the wall";
  const auto centre = [](const TRect& r) { return (r.Left + r.Right) / 2; };
  EXPECT_GE(centre(player) - centre(wen), 20) << "Wen walks behind the player";
  EXPECT_LT(centre(player) - centre(wen), 50);
  EXPECT_GE(centre(wen) - centre(horse), 15) << "the horse walks behind Wen";
  EXPECT_LT(centre(wen) - centre(horse), 50);
  EXPECT_EQ(wen.Bottom, horse.Bottom) << "both stand on the row the player walked";
  // Wen's red plume stands on its gold body.
  written = MatchGolden(main, {wen.Left, wen.Top - 6, wen.Right, wen.Top + 34}, "demo_follower") ||
            written;

  // The left arrow held for a moment: one keyboard step of 80 pixels, from the middle of the
  // cell clicked to the middle of the cell 80 pixels west, (422, 355), which the server
  // receives as a walk.
  EXPECT_TRUE(HoldKeyForAStep("Left")) << "the arrow key sent no walk";
  written = CartStep(main) || written;
  written = EventSteps(main) || written;
  if (HasFatalFailure()) return;
  written = SeaSteps(main) || written;
  if (HasFatalFailure()) return;
  EmoteStep(main);
  if (HasFatalFailure()) return;
  QuaySteps(main);
  if (HasFatalFailure()) return;
  if (written) GTEST_SKIP() << "goldens written";
  EXPECT_TRUE(running_);
  TearDown();
  // The demo server took the greeting, the login, the name check, the
  // creation, the request to enter the map and the walk; its walk round
  // the pond goes on for as long as the client stays.
  const std::string log = server_.Stop();
  EXPECT_NE(log.find("shown 0901:15:6 03 00 02 00 00 01"), std::string::npos)
      << "the creation carries the points clicked\n"
      << log;
  // The walk: the direction of its last side, west once round the row's
  // end (2), then the middle of the cell clicked, (502, 355).
  EXPECT_NE(log.find("shown 0601:2:5 02 F6 01 63 01"), std::string::npos)
      << "the walk request carries the cell clicked\n"
      << log;
  // The walk east with the followers: facing east (6), to (702, 355).
  EXPECT_NE(log.find("shown 0601:2:5 06 BE 02 63 01"), std::string::npos)
      << "the second walk carries its cell\n"
      << log;
  // The arrow key's step from there: 80 pixels west, to (622, 355).
  EXPECT_NE(log.find("shown 0601:2:5 02 6E 02 63 01"), std::string::npos)
      << "the arrow key's walk goes to the cell west of the player\n"
      << log;
  EXPECT_EQ(log.find("secret"), std::string::npos) << "the password was shown";
  // At sea: the ship sailing east, stopped by the forward probe short of the island at the last
  // free point, (800, 600).
  EXPECT_NE(log.find("shown 0601:2:5 06 20 03 58 02"), std::string::npos)
      << "the ship's cruise goes east to the point before the island\n"
      << log;
  // The chat: the line on the default channel, the whisper to Walker (id 3001) and the emote,
  // the fourth place of the emote page (emotion 103).
  EXPECT_NE(log.find("shown 0202:2:5 68 65 6C 6C 6F"), std::string::npos)
      << "the typed line reaches the server\n"
      << log;
  EXPECT_NE(log.find("shown 0203:2:8 B9 0B 00 00 68 69 20 57"), std::string::npos)
      << "the whisper goes to Walker's id with the text after the name\n"
      << log;
  EXPECT_NE(log.find("shown 2001:2:1 67"), std::string::npos) << "the emote\n" << log;
}

bool DemoE2E::ChatSteps(uint64_t main) {
  // Typing in the world goes to the chat bar's line editor; Enter sends it on the default
  // channel, where the bar shows the player's own line at once and the demo server answers
  // with Walker's.
  const size_t before = server_.Requests();
  TypeText("hello");
  PressKey("Return");
  EXPECT_TRUE(WaitFor([&] { return server_.Requests() > before; })) << "the line was not sent";
  // Walker's answer, then its whisper, which makes it the private partner.
  bool written = MatchGolden(main, ChatArea, "demo_chat_sent");
  // The bar along the bottom of the screen, its editor emptied by the send.
  written = MatchGolden(main, {0, 565, 800, 600}, "demo_chat_bar") || written;
  return written;
}

bool DemoE2E::WhisperStep(uint64_t main) {
  // A second typed line, a whisper: "/msg" names Walker, the bar says who the partner is, the
  // line goes to Walker's id on the private channel with the text after the name, and Walker
  // whispers it back.
  const size_t before = server_.Requests();
  TypeText("/msg Walker hi Walker");
  PressKey("Return");
  EXPECT_TRUE(WaitFor([&] { return server_.Requests() > before; })) << "the whisper was not sent";
  return MatchGolden(main, ChatArea, "demo_chat_whisper");
}

void DemoE2E::EmoteStep(uint64_t main) {
  // The emote window (Ctrl+E) at the right edge; a click on its fourth emote shows it over the
  // player and tells the server.
  const size_t beforeEmote = server_.Requests();
  input_.Key("Control_L", true);
  PressKey("e");
  input_.Key("Control_L", false);
  input_.Sync();
  ClickGame(main, 572 + 26 + 36 * 3 + 18, 69 + 18);
  RestPointer(main);
  EXPECT_TRUE(WaitFor([&] { return server_.Requests() > beforeEmote; }))
      << "the emote was not sent";
}

bool DemoE2E::CartStep(uint64_t main) {
  int32_t viewX = 0, viewY = 0;
  EXPECT_TRUE(StillView(main, 222, 55, viewX, viewY)) << "the arrow key's walk did not end";
  // Carter rode east after the entry, and its last cell on the player's
  // first walk, when the frames of the ride before it were long over;
  // rider, horse and cart are found by their colours once they have stood
  // still for a second.
  const TRect area = OnScreen(CarterArea, viewX, viewY);
  TRect rider{}, mare{}, cart{};
  int32_t standing = 0;
  const bool found = WaitFor([&] {
    const TRgbImage shot = input_.CaptureWindow(main);
    const TRect r = FindFigure(shot, CarterRgb, area), m = FindFigure(shot, MareRgb, area),
                c = FindFigure(shot, CartWoodRgb, area);
    standing = r == rider && m == mare && c == cart ? standing + 1 : 0;
    rider = r, mare = m, cart = c;
    return standing >= 10 && rider.Right > 0 && mare.Right > 0 && cart.Right > 0;
  });
  EXPECT_TRUE(found) << "Carter, its horse and its cart are not standing east of the door";
  if (!found) return false;
  const auto centre = [](const TRect& r) { return (r.Left + r.Right) / 2; };
  EXPECT_NEAR(centre(rider), centre(mare), 2) << "Carter sits on its horse";
  EXPECT_NEAR(rider.Bottom, mare.Top, 6) << "its hips on the horse's back";
  EXPECT_GE(centre(mare) - centre(cart), 15) << "the cart trails west of its rider";
  EXPECT_LT(centre(mare) - centre(cart), 55);
  const int32_t cartTop = cart.Top - CartRailRows;
  EXPECT_EQ(cartTop + CartRows, mare.Bottom) << "the cart stands on the row Carter rode";
  return MatchGolden(main, {cart.Left, cartTop, cart.Left + CartBackHalf, cartTop + CartRows},
                     "demo_cart");
}

bool DemoE2E::EventSteps(uint64_t main) {
  bool written = false;
  int32_t viewX = 0, viewY = 0;
  EXPECT_TRUE(StillView(main, 222, 55, viewX, viewY)) << "the arrow key's walk did not end";
  // The trigger cell east of the Elder, (300..319, 140..159): the walk
  // onto it plays the story scene on its meadow, whose sky fills the top.
  ClickGame(main, 310 - viewX, 150 - viewY);
  RestPointer(main);
  EXPECT_TRUE(WaitFor([&] { return Shows(main, 400, 40, 0x6890C8); })) << "no story scene";
  // The meadow's sky and trees above the road where the figures walk, once
  // the scene has faded in.
  const auto skyShown = [](const TRgbImage& screen) {
    return NearRgb(screen.At(400, 40), 0x6890C8);
  };
  written = MatchGolden(main, SceneArea, "demo_scene", skyShown) || written;
  // Once the scene is over the talk ends and the map is back, the player
  // on the trigger cell (302, 155), the view at the map's corner.
  EXPECT_TRUE(StillView(main, 0, 0, viewX, viewY)) << "the map did not come back after the scene";

  // The Elder at (240, 140), clicked: its line in the question panel.
  const TPngImage before = Crop(input_.CaptureWindow(main), SpeechArea);
  const size_t requestsBefore = server_.Requests();
  ClickGame(main, 240 - viewX, 140 - viewY + 4);
  RestPointer(main);
  const auto panelShown = [&](const TRgbImage& screen) {
    return !(Crop(screen, SpeechArea) == before);
  };
  EXPECT_TRUE(WaitFor([&] { return panelShown(input_.CaptureWindow(main)); }))
      << "the Elder's speech did not show";
  EXPECT_TRUE(WaitFor([&] { return server_.Requests() > requestsBefore; }))
      << "the click on the Elder sent no talk request";
  written = MatchGolden(main, PanelArea, "demo_speech", panelShown) || written;
  // A click on the panel's line ends the step (20/6), and the talk ends.
  const TPngImage shown = Crop(input_.CaptureWindow(main), SpeechArea);
  TRect changed{INT32_MAX, INT32_MAX, 0, 0};
  for (int32_t y = 0; y < shown.Height; ++y)
    for (int32_t x = 0; x < shown.Width; ++x) {
      const size_t at = size_t(y * shown.Width + x) * 3;
      if (std::equal(shown.Rgb.begin() + long(at), shown.Rgb.begin() + long(at) + 3,
                     before.Rgb.begin() + long(at)))
        continue;
      changed = {std::min(changed.Left, x), std::min(changed.Top, y), std::max(changed.Right, x),
                 std::max(changed.Bottom, y)};
    }
  const size_t requestsShown = server_.Requests();
  ClickGame(main, SpeechArea.Left + (changed.Left + changed.Right) / 2,
            SpeechArea.Top + (changed.Top + changed.Bottom) / 2);
  RestPointer(main);
  EXPECT_TRUE(WaitFor([&] { return server_.Requests() > requestsShown; }))
      << "the click on the speech asked for no next step";
  EXPECT_TRUE(WaitFor([&] { return !panelShown(input_.CaptureWindow(main)); }))
      << "the speech stayed";

  // South of the door (580..619, 140..159), to (602, 235); the up arrow's
  // step of 80 pixels ends in the door, and the player goes to the lake
  // map, by the lake, where it rains.
  ClickGame(main, 600 - viewX, 230 - viewY);
  RestPointer(main);
  EXPECT_TRUE(StillView(main, 202, 0, viewX, viewY)) << "the player did not walk below the door";
  HoldKeyForAStep("Up");
  const bool lake = WaitFor([&] { return LakeShown(input_.CaptureWindow(main)); });
  if (!lake)
    WritePng((fs::temp_directory_path() / "demo_lake.actual.png").string(),
             Crop(input_.CaptureWindow(main), {0, 0, 800, 600}));
  EXPECT_TRUE(lake) << "no rain over the lake map; drawn: "
                    << (fs::temp_directory_path() / "demo_lake.actual.png");
  return written;
}

bool DemoE2E::SeaSteps(uint64_t main) {
  // The lake map's door at its shore, (760..799, 500..519): one step of the right arrow from
  // where the player arrived, (700, 500), ends in it, and the server moves the player to the sea
  // map at (600, 600), the view at (200, 300), the island's sand at screen x 620..739.
  HoldKeyForAStep("Right");
  const auto atSea = [&](const TRgbImage& screen) {
    return NearRgb(screen.At(310, 110), SeaRgb) && SeaIslandLeft(screen) == 620;
  };
  if (!WaitFor([&] { return atSea(input_.CaptureWindow(main)); })) {
    WritePng((fs::temp_directory_path() / "demo_sea.actual.png").string(),
             Crop(input_.CaptureWindow(main), {0, 0, 800, 600}));
    ADD_FAILURE() << "the lake map's door did not lead to the sea; drawn: "
                  << (fs::temp_directory_path() / "demo_sea.actual.png");
    return false;
  }
  // The server's answer to the arrival puts the player on its ship: the ship's figure, facing
  // east as the player walked, with its red pennant at the bow.
  const auto bowAt = [](const TRgbImage& screen) {
    return FindFigure(screen, PennantRgb, ShipArea);
  };
  const auto facingEast = [&](const TRgbImage& screen) {
    const TRect bow = bowAt(screen);
    return bow.Left >= ShipX + 15 && bow.Top <= ShipY && bow.Bottom > ShipY;
  };
  EXPECT_TRUE(WaitFor([&] { return facingEast(input_.CaptureWindow(main)); }))
      << "the player did not board the ship";
  bool written = MatchGolden(main, ShipArea, "demo_ship", facingEast);

  // Under sail the ship stops short of the island, the island's edge then at screen x 420 (the
  // view stops within a step of the ship's last frame of it).
  const int32_t left = SailToTheIsland(main);
  EXPECT_GE(left, 0) << "the ship did not sail toward the island";
  EXPECT_GE(left, 400) << "the ship stops short of the island";
  EXPECT_LE(left, 430) << "the ship stops short of the island";

  // The left arrow turns the ship to the left, from east to north-east: the bow rises.
  EXPECT_TRUE(HoldKeyUntil("Left", [&] {
    const TRect bow = bowAt(input_.CaptureWindow(main));
    return bow.Right > ShipX + 10 && bow.Bottom < ShipY - 4;
  })) << "the ship did not turn";

  return written;
}

void DemoE2E::QuaySteps(uint64_t main) {
  const auto bowAt = [](const TRgbImage& screen) {
    return FindFigure(screen, PennantRgb, ShipArea);
  };
  // The way back: turns to the left face the ship west, and it sails west past where it
  // arrived into the quay (x 400..439, the sea's whole height), which takes the player off its
  // ship and back to the lake map at (700, 500).
  const auto facingWest = [&](const TRgbImage& screen) {
    const TRect bow = bowAt(screen);
    return bow.Right <= ShipX - 15 && bow.Top <= ShipY && bow.Bottom > ShipY;
  };
  // A turn at a time, each once the bow holds still, for as many as the ship needs.
  const auto settled = [&] {
    TRect last{};
    int32_t same = 0;
    return WaitFor([&] {
      const TRect now = bowAt(input_.CaptureWindow(main));
      same = now.Left == last.Left && now.Top == last.Top && now.Right == last.Right &&
                     now.Bottom == last.Bottom
                 ? same + 1
                 : 0;
      last = now;
      return same >= 5;
    });
  };
  // Each turn held until the bow has moved.
  for (int turns = 0; turns < 8 && settled() && !facingWest(input_.CaptureWindow(main)); ++turns) {
    const TRect before = bowAt(input_.CaptureWindow(main));
    HoldKeyUntil("Left", [&] {
      const TRect now = bowAt(input_.CaptureWindow(main));
      return now.Left != before.Left || now.Top != before.Top || now.Right != before.Right ||
             now.Bottom != before.Bottom;
    });
  }
  EXPECT_TRUE(WaitFor([&] { return facingWest(input_.CaptureWindow(main)); }))
      << "the ship does not face west";
  EXPECT_TRUE(LetTheShipGo(main)) << "no frame was drawn with the up arrow held";
  // By the lake at (700, 500): its ground west of the player and the strip of the lake between
  // the shore (screen x 500) and the emote window, still open at the right.
  const auto byTheLake = [](const TRgbImage& screen) {
    int32_t ground = 0, lake = 0;
    for (int32_t y = 0; y < 430; ++y)
      for (int32_t x = 0; x < 570; ++x) {
        const uint32_t p = screen.At(x, y);
        if (x < 400 && NearRgb(p, 0x6A7A3A)) ++ground;
        if (x >= 505 && NearRgb(p, 0x2A5A9A)) ++lake;
      }
    return ground >= 1000 && lake >= 1000;
  };
  const bool back = WaitFor([&] { return byTheLake(input_.CaptureWindow(main)); });
  if (!back)
    WritePng((fs::temp_directory_path() / "demo_quay.actual.png").string(),
             Crop(input_.CaptureWindow(main), {0, 0, 800, 600}));
  EXPECT_TRUE(back) << "the sea's quay did not lead back to the lake map; drawn: "
                    << (fs::temp_directory_path() / "demo_quay.actual.png");
}

// The server list's quit button ends the program, as the close box does.
TEST_F(DemoE2E, TheQuitButtonEndsTheProgram) {
  uint64_t main = 0;
  OpenServerList(main);
  if (HasFatalFailure()) return;
  ClickGame(main, 187 + 178 + 35, 80 + 261 + 12);
  ASSERT_TRUE(WaitFor([&] { return !running_.load(); })) << "the program did not end";
  EXPECT_EQ(ExitCode(), 0);
}
}  // namespace
