// The real client under a private X server with each way of presenting the
// game surface forced, and with the choice left to it: the sample servers'
// list is the same picture on the screen every way, its golden; left to
// choose, the client on an X server without direct rendering (what a
// machine without a graphics card has) writes its framebuffer and never
// loads a GL driver.
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/app/client_e2e_fixture.h"
#include "tests/kit/child_process.h"
#include "tests/kit/golden_check.h"
#include "tests/kit/png_image.h"
#include "tools/sample_game.h"

namespace {
using namespace client_e2e;
namespace fs = std::filesystem;

// The server list on the 800 x 600 game surface, and a point of its title
// picture that the loader draws once the list is made.
constexpr int32_t ListLeft = 187, ListTop = 80, ListWidth = 421, ListHeight = 300;
constexpr int32_t TitleX = 187 + 20 + 4, TitleY = 80 + 17 + 4;
constexpr uint32_t TitleRgb = 0x6040A0;

std::string FileText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class PresentationE2E : public ClientE2E {
 protected:
  void SetUp() override {
    ClientE2E::SetUp();
    if (HasFatalFailure()) return;
    fs::copy(fs::path(CLIENT_BINARY_DIR) / "sample_game", game_.Path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // The demo server holding its status service's first round, so that
    // the list's load signals stand still, as in the demo's golden.
    const fs::path log = logs_.Path() / "demo_server.log";
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{std::string(CLIENT_BINARY_DIR) + "/tools/demo_server", "--still",
                                 std::string(CLIENT_SOURCE_DIR) + "/tools/demo_server.script"},
        log.string());
    ASSERT_TRUE(server_->Started());
    unsigned port = 0, status = 0;
    ASSERT_TRUE(WaitFor([&] {
      std::istringstream lines(FileText(log));
      std::string word;
      unsigned value = 0;
      while (lines >> word) {
        if (word == "port" && lines >> value) port = value;
        if (word == "status" && lines >> value) status = value;
      }
      return status != 0;
    })) << "the demo server did not start";
    game_.Write("Setup.ini", SampleSetupIni(uint16_t(port), uint16_t(status)));
  }

  // Started with the environment given, clicked through the agreement and
  // the notice up to the server list; the main window, or 0.
  uint64_t OpenServerList(const std::string& environment) {
    Start("SDL_AUDIODRIVER=dummy " + environment);
    ClickAgreement(true);
    const uint64_t notice = WaitWindow(NoticeTitle);
    EXPECT_NE(notice, 0u) << "no notice window";
    if (!notice) return 0;
    ClickAt(notice, 800 / 2, 600 - 65 + 12);
    const uint64_t main = WaitWindow(MainTitle);
    EXPECT_NE(main, 0u) << "no main window";
    if (!main) return 0;
    // The pointer away from the list, whose lines light up under it.
    TWindowGeometry g;
    EXPECT_TRUE(input_.Geometry(main, g));
    input_.MovePointer(g.X + 700, g.Y + 500);
    input_.Sync();
    EXPECT_TRUE(WaitFor([&] {
      return NearRgb(input_.CapturePixel(main, TitleX, TitleY), TitleRgb);
    })) << "no server list";
    return main;
  }

  // The list against the demo's golden, waited for: the list's parts may
  // still be drawn in when it first shows.
  void ExpectTheDemoList(uint64_t main) {
    TPngImage golden, shot;
    ASSERT_TRUE(
        ReadPng(std::string(CLIENT_SOURCE_DIR) + "/tests/app/golden/demo_server_list.png", golden));
    const bool same = WaitFor([&] {
      const TRgbImage screen = input_.CaptureWindow(main);
      shot = TPngImage{};
      shot.Width = ListWidth;
      shot.Height = ListHeight;
      for (int32_t y = ListTop; y < ListTop + ListHeight; ++y)
        for (int32_t x = ListLeft; x < ListLeft + ListWidth; ++x) {
          const uint32_t p = screen.At(x, y);
          shot.Rgb.push_back(uint8_t(p >> 16));
          shot.Rgb.push_back(uint8_t(p >> 8));
          shot.Rgb.push_back(uint8_t(p));
        }
      return shot == golden;
    });
    if (!same) {
      WritePng((logs_.Path() / "server_list.png").string(), shot);
      ADD_FAILURE() << CountDifferentPixels(shot, golden) << " pixels differ from the golden";
    }
  }

  // The shared objects the running client has mapped, one path a line.
  std::string MappedFiles() {
    const std::string pid = FileText(game_.Path() / "client.pid");
    return FileText(fs::path("/proc") / std::to_string(std::stoi(pid)) / "maps");
  }

  TempFolder logs_;
  std::unique_ptr<ChildProcess> server_;
};

TEST_F(PresentationE2E, TheRendererShowsTheDemoList) {
  const uint64_t main = OpenServerList("CLIENT_PRESENTATION=renderer");
  ASSERT_NE(main, 0u);
  ExpectTheDemoList(main);
}

TEST_F(PresentationE2E, TheFramebufferShowsTheDemoList) {
  const uint64_t main = OpenServerList("CLIENT_PRESENTATION=framebuffer");
  ASSERT_NE(main, 0u);
  ExpectTheDemoList(main);
}

TEST_F(PresentationE2E, TheSettingForcesAWayAsTheEnvironmentDoes) {
  std::string ini = FileText(game_.Path() / "Setup.ini");
  ini += "Presentation=framebuffer\r\n";
  game_.Write("Setup.ini", ini);
  // SDL's own choice of renderer left to it: only the setting keeps GL out.
  const uint64_t main = OpenServerList("env -u SDL_RENDER_DRIVER -u CLIENT_PRESENTATION");
  ASSERT_NE(main, 0u);
  ExpectTheDemoList(main);
  EXPECT_EQ(MappedFiles().find("libGLX_mesa"), std::string::npos);
}

TEST_F(PresentationE2E, LeftToChooseOnXvfbItLoadsNoGlDriver) {
  // Nothing steers SDL to its software renderer: what the client itself
  // chooses is what a player without a graphics card gets.
  const uint64_t main = OpenServerList("env -u SDL_RENDER_DRIVER -u CLIENT_PRESENTATION");
  ASSERT_NE(main, 0u);
  ExpectTheDemoList(main);
  const std::string maps = MappedFiles();
  // The program links GL's dispatch libraries (through the toolkit's web
  // view); the drivers behind them are what a GL context loads.
  for (const char* driver : {"libGLX_mesa", "libEGL_mesa", "libgallium", "swrast_dri", "libLLVM"})
    EXPECT_EQ(maps.find(driver), std::string::npos) << driver << " is loaded";
}
}  // namespace
