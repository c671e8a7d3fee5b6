// The start-up loader with the real display under a private X server: the
// loading frames drawn on the loader thread reach the screen, the server
// list is shown and the frame timer starts only once loading has ended, and
// a close asked for while loading is held until then.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/display_mode.h"
#include "core/loading_thread.h"
#include "core/main_window.h"
#include "core/role_sets.h"
#include "core/select_server.h"
#include "hud/system_form.h"
#include "media/role_show.h"
#include "platform/application.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "tests/kit/main_window_fixture.h"
#include "tests/kit/scoped_env.h"
#include "tests/kit/scoped_working_folder.h"
#include "tests/kit/swallowed_check.h"
#include "tests/kit/temp_folder.h"
#include "tests/kit/x_capture.h"
#include "tests/kit/x_server.h"
#include "tools/bmp_writer.h"
#include "tools/jma_writer.h"
#include "tools/sample_game.h"
#include "ui/ui_handler.h"

namespace {

// The four pictures of the loading animation, 10 x 40 pixels each.
constexpr std::array<uint32_t, 4> Bands{0xFF0000, 0x00FFFF, 0x0000FF, 0xFFFF00};

bool Near(uint32_t a, uint32_t b) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int ca = int((a >> shift) & 255), cb = int((b >> shift) & 255);
    if (std::abs(ca - cb) > 24) return false;
  }
  return true;
}

bool ShowsAnimation(uint32_t rgb) {
  for (const uint32_t band : Bands)
    if (Near(rgb, band)) return true;
  return false;
}

TEST(LoaderOnTheRealDisplay, FramesShowThenTheServerListAndAnEarlyCloseWaitsForTheLoader) {
  XServerSession server(1024, 768);
  ASSERT_TRUE(server.Ok()) << "Xvfb did not start";
  ScopedEnv driver("SDL_VIDEODRIVER", "x11");
  // No sound device, as on CI: the main window goes on without sound.
  ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
  ExpectSwallowed noSound("InitSound");
  XTestClient x;
  ASSERT_TRUE(x.Ok());

  TempFolder folder;
  folder.Write("Setup.ini", "[System]\r\nLightAddress=127.0.0.1\r\nStatusPort=1\r\n");
  folder.Write("Sinfo.txt", "WindowScreen\r\n\r\n");
  for (const auto& [name, bytes] : EmptyRoleSetFiles()) folder.Write(name, bytes);
  BmpPicture anim;
  anim.width = 10;
  anim.height = 160;
  for (int y = 0; y < 160; ++y)
    for (int i = 0; i < 10; ++i) anim.pixels.push_back(Bands[size_t(y / 40)]);
  const std::vector<uint8_t> bytes = EncodeBmp(anim);
  folder.Write("pic/Anim_load0.bmp", std::string(bytes.begin(), bytes.end()));
  // The tables, in the folder that is also the working folder: a missing
  // one would stop the start at its message box.
  WriteSampleTables(folder.Folder());
  ScopedWorkingFolder working(folder.Path());

  TApplication app;
  Application = &app;
  SelectBackend(TBackendKind::Real);
  DesktopModes = TDesktopModes();
  DesktopModes.Current = TDisplayModeRecord{1024, 768, 60, 16};
  Application->ExeName = folder.Folder() + "client";
  Form1 = new TForm1;
  Form1->FormCreate();
  ASSERT_TRUE(Form1->Created());
  ASSERT_TRUE(Form1->Loading());
  // The window manager's close, before the loop has run once: the loader
  // has certainly not ended yet.
  Form1->DXDraw1->OnCloseRequest();
  EXPECT_FALSE(app.Terminated()) << "held while loading";

  uint64_t window = 0;
  bool framesSeen = false;
  bool closedEarly = false;
  bool timerBeforeTheEnd = false;
  ASSERT_TRUE(app.ProcessMessagesUntil(
      [&] {
        if (app.Terminated() && Form1->Loading()) closedEarly = true;
        if (Form1->DXTimer1->Enabled()) {
          // What the timer's start makes visible is complete.
          if (!RoleShow003kh || !Px_SelectServer || !Px_SelectServer->Visible)
            timerBeforeTheEnd = true;
        } else if (!framesSeen) {
          if (!window) window = x.FindWindow("VE DoVovu");
          x.Sync();
          if (window) framesSeen = ShowsAnimation(x.CapturePixel(window, 400, 430));
        }
        return app.Terminated();
      },
      60000));
  EXPECT_FALSE(closedEarly);
  EXPECT_FALSE(timerBeforeTheEnd);
  EXPECT_FALSE(Form1->Loading());
  EXPECT_TRUE(Form1->DXTimer1->Enabled());
  EXPECT_TRUE(Px_SelectServer->Visible) << "the server list is shown";
  ASSERT_NE(RoleShow003kh, nullptr);
  EXPECT_GT(Form1->DXDraw1->PresentCount(), 0u) << "the main thread presents the loader's pages";
  if (!framesSeen) {
    // The loop ended with the close before any frame of the game: the last
    // loading frame is still what the window shows. On a loaded machine the
    // loader may also have ended before the window was found by its title.
    app.ProcessMessagesUntil(
        [&] {
          if (!window) window = x.FindWindow("VE DoVovu");
          x.Sync();
          return framesSeen = window != 0 && ShowsAnimation(x.CapturePixel(window, 400, 430));
        },
        5000);
  }
  EXPECT_TRUE(framesSeen) << "a loading frame reached the screen";

  Form1->FormDestroy();
  delete Form1;
  Form1 = nullptr;
  EXPECT_EQ(Px_SystemForm, nullptr) << "the registry's windows leave no global behind";
  EXPECT_EQ(RoleShow001, nullptr);
  FreeWhatTheReleaseLeaves();
  Application = nullptr;
  SelectBackend(TBackendKind::Headless);
}

}  // namespace
