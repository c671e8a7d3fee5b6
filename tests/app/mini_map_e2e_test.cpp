// The demo's mini-map, as a person plays it: the sample map's second door
// leads to the garden, a map of scene mode 2, where the mini-map frame shows
// what the player has seen; its gate leads on to the lake map, and the
// client, started anew in the same folder, shows the garden's explored
// cells again as soon as the player arrives there.

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/types.h"
#include "tests/app/client_e2e_fixture.h"
#include "tests/kit/child_process.h"
#include "tests/kit/png_image.h"
#include "tools/sample_game.h"

namespace {
using namespace client_e2e;
namespace fs = std::filesystem;

constexpr TRect GardenLoginArea{276, 177, 276 + 250, 177 + 140};
constexpr int32_t GardenWizardX = 175, GardenWizardY = 150;
// The sample map where the player arrives at (700, 500), the view at (300, 200): its wall, the
// player's figure, and the second door at (760..799, 660..679).
constexpr int32_t SampleWallX = 105, SampleWallY = 110;
constexpr int32_t ArrivalFigureX = 400, ArrivalFigureY = 304;
constexpr int32_t SecondDoorX = 780 - 300, SecondDoorY = 670 - 200;
// The garden, where the player arrives at (800, 600), the view at (400, 300): its lawn and the
// lines of its cells, a screen point of lawn, and the point (1120, 610) short of its gate at
// (1160..1239, 600..619), from where one step of the right arrow ends in the gate (a click on
// the gate itself would go through it without the walk).
constexpr uint32_t LawnRgb = 0x3A7A30, LawnLineRgb = 0x468A3A;
constexpr int32_t LawnX = 50, LawnY = 250;
constexpr int32_t BeforeGateX = 1120 - 400, BeforeGateY = 610 - 300;
// The mini-map frame at the top right: a 100 x 75 image of the garden, centred in the frame's
// inner area of 154 x 124 inside its 3-pixel border. Image point (40, 30) is on the screen where
// the player arrives; (90, 40) is east of it, seen only on the walk toward the gate.
constexpr int32_t ImageLeft = 640 + 3 + 27, ImageTop = 3 + 24;
constexpr int32_t SeenX = ImageLeft + 40, SeenY = ImageTop + 30;
constexpr int32_t EastX = ImageLeft + 90, EastY = ImageTop + 40;
// The lake map's ground.
constexpr uint32_t LakeGroundRgb = 0x6A7A3A;

bool Lawn(uint32_t p) {
  return NearRgb(p, LawnRgb) || NearRgb(p, LawnLineRgb);
}

// The demo server on free ports, holding the status service's first round.
class GardenServer {
 public:
  explicit GardenServer(const fs::path& log)
      : log_(log),
        process_({std::string(CLIENT_BINARY_DIR) + "/tools/demo_server", "--still",
                  std::string(CLIENT_SOURCE_DIR) + "/tools/demo_server.script"},
                 log.string()) {
    if (process_.Started()) WaitFor([this] { return Read(), StatusPort != 0; });
  }
  uint16_t Port = 0;
  uint16_t StatusPort = 0;

 private:
  void Read() {
    std::ifstream in(log_);
    std::string word;
    unsigned value = 0;
    while (in >> word) {
      if (word == "port" && in >> value) Port = uint16_t(value);
      if (word == "status" && in >> value) StatusPort = uint16_t(value);
    }
  }
  fs::path log_;
  ChildProcess process_;
};

class MiniMapE2E : public ClientE2E {
 protected:
  void SetUp() override {
    ClientE2E::SetUp();
    if (HasFatalFailure()) return;
    fs::copy(fs::path(CLIENT_BINARY_DIR) / "sample_game", game_.Path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    ASSERT_NE(server_.StatusPort, 0) << "the demo server did not start";
    game_.Write("Setup.ini", SampleSetupIni(server_.Port, server_.StatusPort));
  }

  // What the window shows, written where a failure names it.
  std::string Shot(uint64_t window, const std::string& name) {
    const TRgbImage screen = input_.CaptureWindow(window);
    TPngImage image;
    image.Width = 800;
    image.Height = 600;
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x) {
        const uint32_t p = screen.At(x, y);
        image.Rgb.push_back(uint8_t(p >> 16));
        image.Rgb.push_back(uint8_t(p >> 8));
        image.Rgb.push_back(uint8_t(p));
      }
    const std::string path = (fs::temp_directory_path() / (name + ".actual.png")).string();
    WritePng(path, image);
    return path;
  }
  uint32_t At(uint64_t window, int32_t x, int32_t y) {
    return input_.CaptureWindow(window).At(x, y);
  }
  bool Shows(uint64_t window, int32_t x, int32_t y, uint32_t rgb) {
    return NearRgb(At(window, x, y), rgb);
  }
  // The pointer rests on the spot for a few frames before the press, as a hand's does.
  void ClickGame(uint64_t window, int32_t x, int32_t y) {
    TWindowGeometry g;
    ASSERT_TRUE(input_.Geometry(window, g));
    input_.MovePointer(g.X + x, g.Y + y);
    input_.Sync();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    input_.Button(1, true);
    input_.Sync();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    input_.Button(1, false);
    input_.Sync();
  }
  void PointerAway(uint64_t window) {
    TWindowGeometry g;
    ASSERT_TRUE(input_.Geometry(window, g));
    input_.MovePointer(g.X + 60, g.Y + 580);
    input_.Sync();
  }
  // A sample button lights up under the pointer once a frame has found it there.
  void ClickButton(uint64_t window, int32_t left, int32_t top, int32_t w, int32_t h, uint32_t rgb) {
    TWindowGeometry g;
    ASSERT_TRUE(input_.Geometry(window, g));
    input_.MovePointer(g.X + left + w / 2, g.Y + top + h / 2);
    input_.Sync();
    uint32_t hover = 0;
    for (int shift = 0; shift <= 16; shift += 8)
      hover |= std::min<uint32_t>(255, (rgb >> shift & 0xFF) + 40) << shift;
    ASSERT_TRUE(WaitFor([&] { return Shows(window, left + 3, top + 3, hover); }))
        << "the button at " << left << ", " << top << " never lit up";
    input_.Button(1, true);
    input_.Sync();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    input_.Button(1, false);
    input_.Sync();
  }
  void Type(const std::string& keys) {
    for (char c : keys) {
      const std::string name(1, c);
      input_.Key(name, true);
      input_.Key(name, false);
    }
    input_.Sync();
  }

  // From the start of the program through the login and the wizard onto the sample map, the
  // player's figure standing where it arrived.
  void EnterSampleMap(uint64_t& main) {
    Start("SDL_AUDIODRIVER=dummy");
    ClickAgreement(true);
    const uint64_t notice = WaitWindow(NoticeTitle);
    ASSERT_NE(notice, 0u) << "no notice window";
    ClickAt(notice, 800 / 2, 600 - 65 + 12);
    main = WaitWindow(MainTitle);
    ASSERT_NE(main, 0u) << "no main window";
    PointerAway(main);
    ASSERT_TRUE(WaitFor([&] { return Shows(main, 187 + 20 + 4, 80 + 17 + 4, 0x6040A0); }))
        << "no server list";
    ClickGame(main, 300, 80 + 41 + 9 + 10);
    PointerAway(main);
    const auto loginShown = [&] {
      return Shows(main, GardenLoginArea.Left + 30, GardenLoginArea.Top + 30, 0x305070);
    };
    ASSERT_TRUE(WaitFor(loginShown)) << "no login window";
    Type("qw2468");
    ClickGame(main, GardenLoginArea.Left + 80 + 40, GardenLoginArea.Top + 64 + 11);
    Type("secret");
    ClickGame(main, GardenLoginArea.Left + 40 + 35, GardenLoginArea.Top + 100 + 12);
    PointerAway(main);
    ASSERT_TRUE(WaitFor([&] { return !loginShown(); })) << "the login window stayed";
    const auto step = [&](uint32_t rgb) {
      return WaitFor([&] { return Shows(main, GardenWizardX + 20, GardenWizardY + 200, rgb); });
    };
    const auto next = [&] {
      ClickButton(main, GardenWizardX + 145, GardenWizardY + 255, 70, 25, 0x287828);
    };
    ASSERT_TRUE(step(0x3A3050)) << "no wizard";
    Type("hero");
    next();
    ASSERT_TRUE(step(0x304050)) << "no looks step";
    next();
    ASSERT_TRUE(step(0x403828)) << "no attributes step";
    // Next goes on once the six points are given.
    for (int32_t row : {0, 0, 0, 2, 2, 5})
      ClickButton(main, GardenWizardX + 236, GardenWizardY + 95 + 23 * row, 21, 20, 0x208030);
    next();
    ASSERT_TRUE(step(0x3A2840)) << "no password step";
    for (const char* field : {"secret12", "secret12", "secret34", "secret34"}) {
      Type(field);
      input_.Key("Return", true);
      input_.Key("Return", false);
      input_.Sync();
    }
    next();
    PointerAway(main);
    ASSERT_TRUE(WaitFor([&] { return Shows(main, SampleWallX, SampleWallY, 0x803028); }))
        << "no sample map";
    ASSERT_TRUE(WaitFor([&] { return Shows(main, ArrivalFigureX, ArrivalFigureY, 0x3060E0); }))
        << "no figure";
  }

  // The walk into the sample map's second door ends in the garden with its mini-map.
  void EnterGarden(uint64_t main) {
    ClickGame(main, SecondDoorX, SecondDoorY);
    PointerAway(main);
    ASSERT_TRUE(WaitFor([&] { return Lawn(At(main, LawnX, LawnY)); })) << "no garden";
    ASSERT_TRUE(WaitFor([&] { return Lawn(At(main, SeenX, SeenY)); }))
        << "the mini-map does not show where the player stands";
  }

  // Ends the program as a signal does and waits until it has gone.
  void StopClient() {
    std::system(("kill -TERM $(cat '" + game_.Folder() + "client.pid') 2>/dev/null").c_str());
    ASSERT_TRUE(WaitFor([&] { return !running_.load(); })) << "the client did not end";
    runner_.join();
  }

  TempFolder logs_;
  GardenServer server_{logs_.Path() / "demo_server.log"};
};

TEST_F(MiniMapE2E, TheGardensMiniMapKeepsWhatThePlayerSawAcrossARestart) {
  uint64_t main = 0;
  EnterSampleMap(main);
  if (HasFatalFailure()) return;
  EnterGarden(main);
  if (HasFatalFailure()) return;
  EXPECT_EQ(At(main, EastX, EastY) & 0xF0F0F0, 0u) << "east of the screen nothing is seen yet";

  // The walk east sees the garden's east; the gate leads on to the lake map.
  ClickGame(main, BeforeGateX, BeforeGateY);
  PointerAway(main);
  ASSERT_TRUE(WaitFor([&] { return Lawn(At(main, EastX, EastY)); }))
      << "the walk east did not show in the mini-map; drawn: " << Shot(main, "garden_walk");
  // The click's walk (and the followers' joining on it) ends before the step: an arrow key
  // pressed while the player still walks only turns the walk. The lawn's lines low on the
  // screen, below the chat lines, move as long as the view follows the walk.
  std::vector<uint32_t> lastRow;
  int32_t still = 0;
  ASSERT_TRUE(WaitFor([&] {
    const TRgbImage shot = input_.CaptureWindow(main);
    std::vector<uint32_t> row;
    for (int32_t x = 0; x < 520; ++x) row.push_back(shot.At(x, 585));
    still = row == lastRow ? still + 1 : 0;
    lastRow = std::move(row);
    return still >= 10;
  })) << "the walk to the gate did not end; drawn: "
      << Shot(main, "garden_walk_end");
  input_.Key("Right", true);
  input_.Sync();
  std::this_thread::sleep_for(std::chrono::milliseconds(350));
  input_.Key("Right", false);
  input_.Sync();
  const auto onLake = [&] {
    const TRgbImage shot = input_.CaptureWindow(main);
    int32_t ground = 0;
    for (int32_t y = 0; y < 430; y += 4)
      for (int32_t x = 0; x < 400; x += 4) ground += NearRgb(shot.At(x, y), LakeGroundRgb);
    return ground >= 100;
  };
  ASSERT_TRUE(WaitFor(onLake)) << "the gate did not lead to the lake map; drawn: "
                               << Shot(main, "garden_gate");
  ASSERT_TRUE(WaitFor([&] { return fs::exists(game_.Path() / "user/Map/12501.MapData"); }))
      << "the garden's explored cells were not kept";

  StopClient();
  if (HasFatalFailure()) return;
  EnterSampleMap(main);
  if (HasFatalFailure()) return;
  EnterGarden(main);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(Lawn(At(main, EastX, EastY)))
      << "the garden's east, seen before the restart; drawn: " << Shot(main, "garden_again");
}
}  // namespace
