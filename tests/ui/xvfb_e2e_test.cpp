// Widgets on the real display under a private X server: real pointer events
// reach the widgets through the display's events and the input device, the
// right handler fires, and the screen shows the pressed frame while the
// button is held; real Thai keys type their code page 874 bytes into a
// focused editor through the display's text input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/input_device.h"
#include "media/picture_store.h"
#include "platform/application.h"
#include "platform/backend.h"
#include "platform/codepage.h"
#include "platform/display.h"
#include "spriteblit/spriteblit.h"
#include "tests/kit/input_driver.h"
#include "tests/kit/scoped_env.h"
#include "tests/kit/x_capture.h"
#include "tests/kit/x_server.h"
#include "tests/ui/ui_fixture.h"
#include "ui/button.h"
#include "ui/editor.h"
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

// The display's window at 800 x 600 on a private X server, with the
// picture store, the input device and the registry, and the display's
// mouse and key events handed to the device as the main window does.
class WidgetsOnTheRealDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Ok()) << "Xvfb did not start";
    ASSERT_TRUE(x.Ok());
    folder.Write("pic\\images.Bmg",
                 EncodePack({{"skin.bmp", EncodeBmp(Filled(20, 60, SkinColour))},
                             {"strip.bmp", EncodeBmp(Filled(30, 60, [](int32_t, int32_t y) {
                                return StripColour[y / 20];
                              }))}}));
    Application = &app;
    SelectBackend(TBackendKind::Real);
    fv_Init(0);
    fv_CheckMMX_Bit16(1);
    draw = std::make_unique<TDXDraw>();
    draw->Caption = "Widgets check";
    draw->Initialize();
    ASSERT_TRUE(draw->CanDraw());
    ASSERT_TRUE(app.ProcessMessagesUntil(
        [&] { return (window = x.FindWindow("Widgets check")) != 0; }, 5000));
    x.MoveResizeWindow(window, 0, 0, 800, 600);
    ASSERT_TRUE(app.ProcessMessagesUntil(
        [&] { return x.Geometry(window, g) && g.Width == 800 && g.Height == 600; }, 5000));

    PicDB = new TPx_CachePicDB;
    PicDB->SetDXDraw(draw.get());
    PicDB->BudgetBytes = 1638400;
    PicDB->RegisterPack(AppPath + "pic\\images.Bmg");
    Px_HInputDevice = new TPx_HInputDevice;
    Px_UIHandler = new TPx_UIHandler(Px_HInputDevice);

    // The display's clicks too, as the main window hands them on.
    RouteToInputDevice(*draw);
  }
  void TearDown() override {
    delete Px_UIHandler;
    Px_UIHandler = nullptr;
    delete Px_HInputDevice;
    Px_HInputDevice = nullptr;
    delete PicDB;
    PicDB = nullptr;
    draw.reset();
    Application = nullptr;
    SelectBackend(TBackendKind::Headless);
  }

  void Frame() {
    draw->Surface()->Fill(0);
    Px_HInputDevice->ClearStopObject();
    Px_UIHandler->UpdateAll();
    Px_UIHandler->Frame();
    draw->Flip();
  }
  template <typename Done>
  bool Until(Done done) {
    return app.ProcessMessagesUntil(
        [&] {
          Frame();
          x.Sync();
          return done();
        },
        5000);
  }
  TPx_Form* ShownForm() {
    auto* form = new TPx_Form;
    form->Setup("skin", 200, 150, 300, 200, true, 0, 0, 20, 20);
    Px_UIHandler->Add(form);
    form->Show();
    return form;
  }
  // A press and release of the left button at a surface point.
  void Click(int32_t sx, int32_t sy) {
    x.MovePointer(g.X + sx, g.Y + sy);
    x.Button(1, true);
    x.Button(1, false);
  }

  XServerSession server{1024, 768};
  ScopedEnv driver{"SDL_VIDEODRIVER", "x11"};
  XTestClient x;
  ProgramFolder folder;
  TApplication app;
  std::unique_ptr<TDXDraw> draw;
  uint64_t window = 0;
  TWindowGeometry g;
};

TEST_F(WidgetsOnTheRealDisplay, RealClicksFireTheRightButtonAndShowItPressed) {
  TPx_Form* form = ShownForm();
  auto* ok = new TPx_FixedButton(form);
  ok->Setup("strip", 40, 80, 30, 20, true, 0, 0, 30, 20);
  auto* cancel = new TPx_FixedButton(form);
  cancel->Setup("strip", 200, 80, 30, 20, true, 0, 0, 30, 20);
  std::string fired;
  ok->OnLeftUp = [&] { fired += "ok "; };
  cancel->OnLeftUp = [&] { fired += "cancel "; };

  // The cancel button's middle: surface (415, 240).
  x.Focus(window);
  x.MovePointer(g.X + 415, g.Y + 240);
  ASSERT_TRUE(Until([&] { return Px_HInputDevice->FStopObject == cancel; }));
  x.Button(1, true);
  ASSERT_TRUE(Until([&] { return cancel->Pressed; }));
  EXPECT_TRUE(Until([&] { return Near(x.CaptureWindow(window).At(415, 240), StripColour[2]); }))
      << "the pressed frame is on the screen";
  EXPECT_TRUE(Near(x.CaptureWindow(window).At(255, 240), StripColour[0])) << "ok stays up";
  x.Button(1, false);
  ASSERT_TRUE(Until([&] { return !fired.empty(); }));
  EXPECT_EQ(fired, "cancel ");
}

TEST_F(WidgetsOnTheRealDisplay, RealThaiKeysTypeIntoTheFocusedEditor) {
  TPx_Form* form = ShownForm();
  auto* editor = new TPx_Editor(form);
  editor->Setup("", 20, 20, 200, 20);
  // Keys go to the window that has the keyboard, which the window reports
  // a little after it was given it: no key is sent before that.
  ASSERT_TRUE(Until([&] {
    if (!x.TakesInput(window)) x.Focus(window);
    return draw->HasFocus();
  })) << "the window never took the keyboard";
  x.MovePointer(g.X + 270, g.Y + 180);
  ASSERT_TRUE(Until([&] { return Px_HInputDevice->FStopObject == editor; }));
  Click(270, 180);
  ASSERT_TRUE(Until([&] { return Px_HInputDevice->FFocusedObject == editor; }));

  auto type = [&](const char* keysym) {
    ASSERT_TRUE(x.Key(keysym, true)) << keysym;
    x.Key(keysym, false);
  };
  // KO KAI with SARA I and MAI EK stack in one cell; SARA AM after KHO
  // KHWAI with MAI EK puts the tone mark between NIKHAHIT and SARA AA.
  for (const char* keysym : {"Thai_kokai", "Thai_sarai", "Thai_maiek", "Thai_khokhwai",
                             "Thai_maiek", "Thai_saraam", "a"})
    type(keysym);
  const std::string typed = cp874("กิ่คํ่า") + "a";
  EXPECT_TRUE(Until([&] { return editor->Text.size() >= typed.size(); }));
  EXPECT_EQ(editor->Text, typed);
  EXPECT_EQ(editor->Plot.CellCount, 4);

  type("BackSpace");
  type("BackSpace");
  const std::string kept = cp874("กิ่คํ่");
  EXPECT_TRUE(Until([&] { return editor->Text.size() <= kept.size(); }));
  EXPECT_EQ(editor->Text, kept);
}

}  // namespace
}  // namespace ui_test
