// The server list on the real display under a private X server: a real
// click on a line connects the game socket to the scripted server on the
// loopback and the greeting arrives; a click while logged in does nothing.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/input_device.h"
#include "core/main_window.h"
#include "core/protocol.h"
#include "core/select_server.h"
#include "core/settings.h"
#include "core/wire_transport.h"
#include "media/picture_store.h"
#include "platform/application.h"
#include "platform/backend.h"
#include "platform/display.h"
#include "spriteblit/spriteblit.h"
#include "tests/kit/input_driver.h"
#include "tests/kit/pre_world_fixture.h"
#include "tests/kit/scoped_env.h"
#include "tests/kit/x_capture.h"
#include "tests/kit/x_server.h"
#include "tools/program_folder.h"
#include "tools/scripted_server.h"
#include "ui/select_text.h"
#include "ui/ui_handler.h"

namespace {

TEST(ServerListOnTheRealDisplay, ARealClickConnectsAndGreetsUnlessLoggedIn) {
  XServerSession session(1024, 768);
  ASSERT_TRUE(session.Ok()) << "Xvfb did not start";
  ScopedEnv driver("SDL_VIDEODRIVER", "x11");
  XTestClient x;
  ASSERT_TRUE(x.Ok());
  ProgramFolder folder;
  folder.Write("pic\\windows.Bmg", PreWorldPack());
  folder.Write("SERVER.INI", "1.Loopback*127.0.0.1\r\n2.Elsewhere*10.255.255.1\r\n");
  // Held in an optional so that the test can end it by hand, after the window's block closes but
  // before the settings and the backend are put back.
  std::optional<ConnectionGlobals> connection(std::in_place);
  ConnectionOpen = 0;
  ClientSettings = TClientSettings();
  // Built with the client's own wire key, after the settings are reset, so both ends use the same
  // key. The port is known only once the server listens, and is then copied into the settings the
  // click will use.
  TScriptedServer server(ClientSettings.WireKey);
  ASSERT_TRUE(server.Listening());
  ClientSettings.GamePort = server.Port();
  SelectBackend(TBackendKind::Real);
  fv_Init(0);
  fv_CheckMMX_Bit16(1);
  {
    TDXDraw draw;
    draw.Caption = "Server list check";
    draw.Initialize();
    ASSERT_TRUE(draw.CanDraw());
    uint64_t window = 0;
    // The window is found by its caption, so this text must match draw.Caption; the search yields
    // 0 until the window is there.
    ASSERT_TRUE(Application->ProcessMessagesUntil(
        [&] { return (window = x.FindWindow("Server list check")) != 0; }, 5000));
    // The X server carries out the move in its own time, so the next wait polls until the new size
    // is reported. The click helper relies on the position left in g.
    x.MoveResizeWindow(window, 0, 0, 800, 600);
    TWindowGeometry g;
    ASSERT_TRUE(Application->ProcessMessagesUntil(
        [&] { return x.Geometry(window, g) && g.Width == 800 && g.Height == 600; }, 5000));

    PicDB = new TPx_CachePicDB;
    PicDB->SetDXDraw(&draw);
    PicDB->BudgetBytes = 1638400;
    PicDB->RegisterPack(AppPath + "pic\\windows.Bmg");
    Px_HInputDevice = new TPx_HInputDevice;
    Px_UIHandler = new TPx_UIHandler(Px_HInputDevice);
    Px_SelectServer = new TPx_SelectServer;
    Px_UIHandler->Add(Px_SelectServer);
    Px_SelectServer->Show();
    ASSERT_EQ(Px_SelectServer->ServerList->GetCount(), 2);

    RouteToInputDevice(draw);
    // One pass of the program's loop. The stop object is cleared first, so what a wait reads after
    // the pass was found during that pass.
    auto frame = [&] {
      draw.Surface()->Fill(0);
      Px_HInputDevice->ClearStopObject();
      Px_UIHandler->UpdateAll();
      Px_UIHandler->Frame();
      draw.Flip();
      Form1->Hx_DelSedQueue();
      Form1->Hx_DelRevQueue();
    };
    auto until = [&](auto done) {
      return Application->ProcessMessagesUntil(
          [&] {
            frame();
            x.Sync();
            return done();
          },
          PreWorldWaitMs);
    };
    // The first line: the list starts at (229, 130) on the surface.
    auto click = [&] {
      // 31 right of the list's corner and 10 below it; g turns the surface point into a screen
      // point.
      x.MovePointer(g.X + 260, g.Y + 140);
      // The press waits until the list is the object under the pointer.
      EXPECT_TRUE(
          until([] { return Px_HInputDevice->FStopObject == Px_SelectServer->ServerList; }));
      x.Button(1, true);
      // Done at once, but only after a frame has run, so the press is handled before the button is
      // released.
      until([] { return true; });
      x.Button(1, false);
    };

    server.Expect(std::string(1, '\0'));
    x.Focus(window);
    click();
    ASSERT_TRUE(until([] { return !Px_SelectServer->Visible; }));
    EXPECT_TRUE(until([&] { return server.WaitReceived(1, 0); })) << "the greeting arrives";
    ASSERT_TRUE(server.WaitIdle(PreWorldWaitMs));
    EXPECT_TRUE(server.Failures().empty()) << server.Failures()[0];
    EXPECT_EQ(Form1->ClientSocket1->RemoteAddress(), "127.0.0.1");

    Px_SelectServer->Show();
    FCtrl->LoggedIn = 1;
    click();
    // Time for a connect and a greeting that must not come.
    Application->ProcessMessagesUntil(
        [&] {
          frame();
          // Never done, so the wait runs its full 300 ms.
          return false;
        },
        300);
    EXPECT_TRUE(Px_SelectServer->Visible);
    // The one connection and one message counted here are those of the first click.
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_EQ(server.Received().size(), 1u) << "nothing more was sent";
    EXPECT_EQ(Form1->ClientSocket1->Address, "127.0.0.1");

    // The handler was built on the input device and goes before it. The picture store holds a
    // pointer to draw, so it must go before this block ends.
    delete Px_UIHandler;
    Px_UIHandler = nullptr;
    Px_SelectServer = nullptr;
    delete Px_HInputDevice;
    Px_HInputDevice = nullptr;
    delete PicDB;
    PicDB = nullptr;
    Form1->ClientSocket1->Close();
  }
  connection.reset();
  ClientSettings = TClientSettings();
  SelectBackend(TBackendKind::Headless);
}

}  // namespace
