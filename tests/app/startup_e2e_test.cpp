// The real client under a private X server, driven with real input: the
// agreement window, then the notice window, then the 800 x 600 main window;
// declining ends the program before any game window exists.
#include <fstream>
#include <iterator>
#include <string>

#include "tests/app/client_e2e_fixture.h"
#include "tools/sample_game.h"

namespace {
using namespace client_e2e;

class StartupE2E : public ClientE2E {
 protected:
  void SetUp() override {
    ClientE2E::SetUp();
    if (HasFatalFailure()) return;
    game_.Write("Sinfo.txt", "WindowScreen\r\n\r\n");
    game_.Write("txt/AgreeT.txt", "Agreement line\r\n");
    game_.Write("index1.html", "<html><body>notice</body></html>");
    // Nothing listens on port 1: the status connection fails quietly.
    game_.Write("Setup.ini", "[System]\r\nLightAddress=127.0.0.1\r\nStatusPort=1\r\n");
    // The tables, so that no missing-file message stands before the windows.
    WriteSampleTables(game_.Folder());
  }
};

TEST_F(StartupE2E, AcceptShowsTheNoticeThenTheMainWindow) {
  // SDL's dummy audio driver is no device: sound reports not ready and the
  // game runs on silent.
  Start("SDL_AUDIODRIVER=dummy");
  ClickAgreement(true);
  const uint64_t notice = WaitWindow(NoticeTitle);
  ASSERT_NE(notice, 0u) << "no notice window";
  EXPECT_EQ(FindWindow(MainTitle), 0u) << "no game window before the notice is closed";
  ClickAt(notice, 800 / 2, 600 - 65 + 12);

  const uint64_t main = WaitWindow(MainTitle);
  ASSERT_NE(main, 0u) << "no main window";
  TWindowGeometry g;
  ASSERT_TRUE(input_.Geometry(main, g));
  EXPECT_EQ(g.Width, 800);
  EXPECT_EQ(g.Height, 600);
  // The pre-world screen of a game folder without pictures is black.
  ASSERT_TRUE(WaitFor([&] {
    const TRgbImage shot = input_.CaptureWindow(main);
    return shot.Width == 800 && shot.At(400, 300) == 0 && shot.At(10, 590) == 0;
  }));
  EXPECT_TRUE(running_);
}

// WebKit loads on a thread of its own while the notice stands: its page
// comes into the window once it has, and the notice then closes as before.
TEST_F(StartupE2E, TheNoticeShowsItsPageOnceTheWebBrowserHasLoaded) {
  game_.Write("index1.html", "<html><body style=\"margin:0;background:#2080c0\"></body></html>");
  Start("SDL_AUDIODRIVER=dummy");
  ClickAgreement(true);
  const uint64_t notice = WaitWindow(NoticeTitle);
  ASSERT_NE(notice, 0u) << "no notice window";
  EXPECT_TRUE(WaitFor([&] {
    const TRgbImage shot = input_.CaptureWindow(notice);
    return shot.Width >= 400 && NearRgb(shot.At(300, 200), 0x2080C0);
  })) << "the notice's page never showed";
  ClickAt(notice, 800 / 2, 600 - 65 + 12);
  EXPECT_NE(WaitWindow(MainTitle), 0u) << "no main window";
}

// ALSA told of no sound card at all (a configuration that names no device,
// as on a machine without one): alsa-lib's own lines stay off the terminal,
// the program says once that it goes on silent, and it goes on.
TEST_F(StartupE2E, WithoutASoundDeviceTheProgramSaysSoOnceAndGoesOnSilent) {
  game_.Write("alsa.conf", "");
  Start("SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH='" + game_.Folder() + "alsa.conf'");
  ClickAgreement(true);
  const uint64_t notice = WaitWindow(NoticeTitle);
  ASSERT_NE(notice, 0u) << "no notice window";
  ClickAt(notice, 800 / 2, 600 - 65 + 12);
  ASSERT_NE(WaitWindow(MainTitle), 0u) << "no main window";
  const auto log = [&] {
    std::ifstream in(game_.Folder() + "client.log");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  const std::string told = "no audio device opens";
  ASSERT_TRUE(WaitFor([&] { return log().find(told) != std::string::npos; })) << log();
  const std::string text = log();
  EXPECT_EQ(text.find(told), text.rfind(told)) << text;
  EXPECT_EQ(text.find("ALSA lib"), std::string::npos) << text;
  EXPECT_TRUE(running_);
}

TEST_F(StartupE2E, DeclineEndsTheProgramWithoutAGameWindow) {
  Start();
  ClickAgreement(false);
  ASSERT_TRUE(WaitFor([&] { return !running_.load(); })) << "the program did not end";
  EXPECT_EQ(ExitCode(), 0);
  EXPECT_EQ(FindWindow(NoticeTitle), 0u);
  EXPECT_EQ(FindWindow(MainTitle), 0u);
}

TEST_F(StartupE2E, ADisplayThatCannotOpenEndsTheProgramWithAMessage) {
  Start("SDL_VIDEODRIVER=none-such");
  ClickAgreement(true);
  const uint64_t notice = WaitWindow(NoticeTitle);
  ASSERT_NE(notice, 0u);
  ClickAt(notice, 800 / 2, 600 - 65 + 12);
  // The creation failed: its message box is titled with the window's caption.
  const uint64_t box = WaitWindow(MainTitle);
  ASSERT_NE(box, 0u) << "no message";
  // The key only once the box is on the screen with the keyboard.
  ASSERT_TRUE(WaitFor([&] {
    if (!input_.TakesInput(box)) input_.Focus(box);
    return input_.TakesInput(box);
  })) << "the message never took the keyboard";
  input_.Key("Return", true);
  input_.Key("Return", false);
  input_.Sync();
  ASSERT_TRUE(WaitFor([&] { return !running_.load(); })) << "the program did not end";
  EXPECT_EQ(ExitCode(), 1) << "a start that failed says so";
}
}  // namespace
