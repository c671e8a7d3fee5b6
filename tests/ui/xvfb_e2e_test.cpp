// A form with two picture buttons from a fixture skin pack on the real
// display under a private X server: real pointer events reach the widgets
// through the display's events and the input device, the right handler
// fires, and the screen shows the pressed frame while the button is held.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/input_device.h"
#include "media/picture_store.h"
#include "platform/application.h"
#include "platform/backend.h"
#include "platform/display.h"
#include "spriteblit/spriteblit.h"
#include "tests/kit/scoped_env.h"
#include "tests/kit/x_capture.h"
#include "tests/kit/x_server.h"
#include "tests/ui/ui_fixture.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/ui_handler.h"

namespace ui_test {
namespace {

bool Near(uint32_t a, uint32_t b) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int ca = int((a >> shift) & 255), cb = int((b >> shift) & 255);
    if (std::abs(ca - cb) > 24) return false;
  }
  return true;
}

TEST(WidgetsOnTheRealDisplay, RealClicksFireTheRightButtonAndShowItPressed) {
  XServerSession server(1024, 768);
  ASSERT_TRUE(server.Ok()) << "Xvfb did not start";
  ScopedEnv driver("SDL_VIDEODRIVER", "x11");
  XTestClient x;
  ASSERT_TRUE(x.Ok());
  ProgramFolder folder;
  folder.Write("pic\\images.Bmg",
               EncodePack({{"skin.bmp", EncodeBmp(Filled(20, 60, SkinColour))},
                           {"strip.bmp", EncodeBmp(Filled(30, 60, [](int32_t, int32_t y) {
                              return StripColour[y / 20];
                            }))}}));
  TApplication app;
  Application = &app;
  SelectBackend(TBackendKind::Real);
  fv_Init(0);
  fv_CheckMMX_Bit16(1);
  {
    TDXDraw draw;
    draw.Caption = "Widgets check";
    draw.Initialize();
    ASSERT_TRUE(draw.CanDraw());
    uint64_t window = 0;
    ASSERT_TRUE(app.ProcessMessagesUntil(
        [&] { return (window = x.FindWindow("Widgets check")) != 0; }, 5000));
    x.MoveResizeWindow(window, 0, 0, 800, 600);
    TWindowGeometry g;
    ASSERT_TRUE(app.ProcessMessagesUntil(
        [&] { return x.Geometry(window, g) && g.Width == 800 && g.Height == 600; }, 5000));

    PicDB = new TPx_CachePicDB;
    PicDB->SetDXDraw(&draw);
    PicDB->BudgetBytes = 1638400;
    PicDB->RegisterPack(AppPath + "pic\\images.Bmg");
    Px_HInputDevice = new TPx_HInputDevice;
    Px_UIHandler = new TPx_UIHandler(Px_HInputDevice);

    auto* form = new TPx_Form;
    form->Setup("skin", 200, 150, 300, 200, true, 0, 0, 20, 20);
    auto* ok = new TPx_FixedButton(form);
    ok->Setup("strip", 40, 80, 30, 20, true, 0, 0, 30, 20);
    auto* cancel = new TPx_FixedButton(form);
    cancel->Setup("strip", 200, 80, 30, 20, true, 0, 0, 30, 20);
    std::string fired;
    ok->OnLeftUp = [&] { fired += "ok "; };
    cancel->OnLeftUp = [&] { fired += "cancel "; };
    Px_UIHandler->Add(form);
    form->Show();

    draw.OnMouseMove = [](TShiftState s, int32_t mx, int32_t my) {
      Px_HInputDevice->MouseMove(s, mx, my);
    };
    draw.OnMouseDown = [](TMouseButton b, TShiftState s, int32_t mx, int32_t my) {
      Px_HInputDevice->MouseDown(b, s, mx, my);
    };
    draw.OnMouseUp = [](TMouseButton b, TShiftState s, int32_t mx, int32_t my) {
      Px_HInputDevice->MouseUp(b, s, mx, my);
    };
    auto frame = [&] {
      draw.Surface()->Fill(0);
      Px_HInputDevice->ClearStopObject();
      Px_UIHandler->UpdateAll();
      Px_UIHandler->Frame();
      draw.Flip();
    };
    auto until = [&](auto done) {
      return app.ProcessMessagesUntil(
          [&] {
            frame();
            x.Sync();
            return done();
          },
          5000);
    };

    // The cancel button's middle: surface (415, 240).
    x.Focus(window);
    x.MovePointer(g.X + 415, g.Y + 240);
    ASSERT_TRUE(until([&] { return Px_HInputDevice->FStopObject == cancel; }));
    x.Button(1, true);
    ASSERT_TRUE(until([&] { return cancel->Pressed; }));
    EXPECT_TRUE(until([&] { return Near(x.CaptureWindow(window).At(415, 240), StripColour[2]); }))
        << "the pressed frame is on the screen";
    EXPECT_TRUE(Near(x.CaptureWindow(window).At(255, 240), StripColour[0])) << "ok stays up";
    x.Button(1, false);
    ASSERT_TRUE(until([&] { return !fired.empty(); }));
    EXPECT_EQ(fired, "cancel ");

    delete Px_UIHandler;
    Px_UIHandler = nullptr;
    delete Px_HInputDevice;
    Px_HInputDevice = nullptr;
    delete PicDB;
    PicDB = nullptr;
  }
  Application = nullptr;
  SelectBackend(TBackendKind::Headless);
}

}  // namespace
}  // namespace ui_test
