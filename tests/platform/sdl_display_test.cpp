// The real back end under a private X server: what is flipped must be on the
// screen, scaled the way the window is, and real input must reach the
// handlers in surface pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/application.h"
#include "platform/backend.h"
#include "platform/display.h"
#include "tests/kit/scoped_env.h"
#include "tests/kit/x_capture.h"
#include "tests/kit/x_server.h"

namespace {
// Regions large enough that scaling keeps their middles exact.
void DrawPattern(TDirectDrawSurface& s) {
  const bool rgb555 = s.Format() == sfRgb555;
  s.Fill(0x001F);
  s.FillRect(Rect(0, 0, 50, 50), rgb555 ? 0x7FFF : 0xFFFF);
  s.FillRect(Rect(100, 100, 300, 250), rgb555 ? 0x7C00 : 0xF800);
  s.FillRect(Rect(500, 350, 700, 550), rgb555 ? 0x03E0 : 0x07E0);
  s.FillRect(Rect(740, 540, 800, 600), rgb555 ? 0x7FE0 : 0xFFE0);
}

struct Sample {
  int32_t x, y;
  uint32_t rgb;
};
const Sample kSamples[] = {
    {25, 25, 0xFFFFFF},   {200, 175, 0xFF0000}, {110, 110, 0xFF0000}, {290, 240, 0xFF0000},
    {600, 450, 0x00FF00}, {400, 300, 0x0000FF}, {770, 570, 0xFFFF00}, {400, 20, 0x0000FF},
    {60, 60, 0x0000FF},   {20, 580, 0x0000FF},
};

bool Near(uint32_t a, uint32_t b) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int ca = int((a >> shift) & 255), cb = int((b >> shift) & 255);
    if (std::abs(ca - cb) > 24) return false;
  }
  return true;
}

// Where the 800 x 600 picture should be inside an image: as large as fits,
// centred.
struct Box {
  int32_t x, y, w, h;
};
Box Fit(int32_t w, int32_t h) {
  if (int64_t(w) * 600 <= int64_t(h) * 800)
    return Box{0, (h - w * 600 / 800) / 2, w, w * 600 / 800};
  return Box{(w - h * 800 / 600) / 2, 0, h * 800 / 600, h};
}

std::string Mismatch(const TRgbImage& image, const Box& box) {
  for (const Sample& s : kSamples) {
    const int32_t x = box.x + int32_t((int64_t(s.x) * 2 + 1) * box.w / 1600);
    const int32_t y = box.y + int32_t((int64_t(s.y) * 2 + 1) * box.h / 1200);
    if (!Near(image.At(x, y), s.rgb)) {
      char text[96];
      std::snprintf(text, sizeof text, "(%d,%d) shows %06X, not %06X", s.x, s.y, image.At(x, y),
                    s.rgb);
      return text;
    }
  }
  // The bars around the picture are black.
  const int32_t midY = box.y + box.h / 2, midX = box.x + box.w / 2;
  if (box.x > 2 && (image.At(1, midY) != 0 || image.At(image.Width - 2, midY) != 0))
    return "the side bars are not black";
  if (box.y > 2 && (image.At(midX, 1) != 0 || image.At(midX, image.Height - 2) != 0))
    return "the top and bottom bars are not black";
  return "";
}

class SdlDisplay : public ::testing::Test {
 protected:
  void Start(int screenW, int screenH, bool fullScreen) {
    server = std::make_unique<XServerSession>(screenW, screenH);
    ASSERT_TRUE(server->Ok()) << "Xvfb did not start";
    driver.emplace("SDL_VIDEODRIVER", "x11");
    x = std::make_unique<XTestClient>();
    ASSERT_TRUE(x->Ok());
    if (windowManager) {
      manager = std::make_unique<XWindowManagerStandIn>();
      ASSERT_TRUE(manager->Ok());
    }
    SelectBackend(TBackendKind::Real);
    Application = &app;
    draw = std::make_unique<TDXDraw>();
    draw->Caption = "Display check";
    draw->FullScreen = fullScreen;
    draw->Format = format;
    draw->Initialize();
    ASSERT_TRUE(draw->CanDraw());
    // Xvfb offers no direct rendering: left to choose, the display writes
    // its framebuffer; CTest runs the suite once more with the renderer forced.
    const char* forced = std::getenv("CLIENT_PRESENTATION");
    EXPECT_EQ(draw->PresentedThrough(),
              forced && std::string(forced) == "renderer" ? prRenderer : prFramebuffer);
    ASSERT_TRUE(app.ProcessMessagesUntil(
        [&] { return (window = x->FindWindow("Display check")) != 0; }, 5000));
  }

  void TearDown() override {
    draw.reset();
    Application = nullptr;
    SelectBackend(TBackendKind::Headless);
    manager.reset();
    x.reset();
    server.reset();
    driver.reset();
  }

  // Runs the loop until the image that `capture` reads shows the pattern,
  // fitted to the image; returns the last mismatch, empty once it is found.
  template <typename Capture>
  std::string WaitForPattern(Capture capture, uint32_t timeoutMs = 5000) {
    std::string last = "nothing captured";
    app.ProcessMessagesUntil(
        [&] {
          x->Sync();
          const TRgbImage image = capture();
          if (image.Width == 0) return false;
          last = Mismatch(image, Fit(image.Width, image.Height));
          return last.empty();
        },
        timeoutMs);
    return last;
  }

  std::string WaitForPatternInWindow() {
    return WaitForPattern([&] { return x->CaptureWindow(window); });
  }

  std::unique_ptr<XServerSession> server;
  std::optional<ScopedEnv> driver;
  std::unique_ptr<XTestClient> x;
  TSurfaceFormat format = sfRgb565;
  bool windowManager = false;
  std::unique_ptr<XWindowManagerStandIn> manager;
  TApplication app;
  std::unique_ptr<TDXDraw> draw;
  uint64_t window = 0;
};

TEST_F(SdlDisplay, WindowShowsTheFlippedPage) {
  ASSERT_NO_FATAL_FAILURE(Start(1024, 768, false));
  DrawPattern(*draw->Surface());
  draw->Flip();
  EXPECT_EQ(draw->FlipCount(), 1u);
  EXPECT_EQ(WaitForPatternInWindow(), "");
  TWindowGeometry g;
  ASSERT_TRUE(x->Geometry(window, g));
  EXPECT_EQ(g.Width, 800);
  EXPECT_EQ(g.Height, 600);
}

TEST_F(SdlDisplay, Rgb555PagesShowTheSameColours) {
  format = sfRgb555;
  ASSERT_NO_FATAL_FAILURE(Start(1024, 768, false));
  DrawPattern(*draw->Surface());
  draw->Flip();
  EXPECT_EQ(WaitForPatternInWindow(), "");
}

TEST_F(SdlDisplay, ResizedWindowScalesThePicture) {
  ASSERT_NO_FATAL_FAILURE(Start(1280, 1024, false));
  DrawPattern(*draw->Surface());
  draw->Flip();
  ASSERT_EQ(WaitForPatternInWindow(), "");

  x->MoveResizeWindow(window, 0, 0, 1000, 750);
  EXPECT_EQ(WaitForPattern([&] {
              const TRgbImage image = x->CaptureWindow(window);
              return image.Width == 1000 && image.Height == 750 ? image : TRgbImage{};
            }),
            "");

  // A window of another shape gets bars.
  x->MoveResizeWindow(window, 0, 0, 1100, 600);
  EXPECT_EQ(WaitForPattern([&] {
              const TRgbImage image = x->CaptureWindow(window);
              return image.Width == 1100 ? image : TRgbImage{};
            }),
            "");
}

TEST_F(SdlDisplay, PageFlippedByAnotherThreadIsShownByTheMainLoop) {
  ASSERT_NO_FATAL_FAILURE(Start(1024, 768, false));
  std::thread loader([&] {
    DrawPattern(*draw->Surface());
    draw->Flip();
  });
  loader.join();
  EXPECT_EQ(draw->FlipCount(), 1u);
  EXPECT_EQ(WaitForPatternInWindow(), "");
}

TEST_F(SdlDisplay, AFlipThatChangesAFewRowsShowsThemAndKeepsTheRest) {
  ASSERT_NO_FATAL_FAILURE(Start(1024, 768, false));
  TDirectDrawSurface& page = *draw->Surface();
  DrawPattern(page);
  draw->Flip();
  ASSERT_EQ(WaitForPatternInWindow(), "");
  // A band no sample point lies in, then the band taken away again.
  const struct {
    uint16_t fill;
    uint32_t rgb;
  } steps[] = {{0xFFFF, 0xFFFFFF}, {0x001F, 0x0000FF}};
  for (const auto& step : steps) {
    page.FillRect(Rect(100, 400, 300, 450), step.fill);
    draw->Flip();
    std::string last;
    EXPECT_TRUE(app.ProcessMessagesUntil(
        [&] {
          x->Sync();
          const TRgbImage image = x->CaptureWindow(window);
          if (image.Width != 800) return false;
          last = Mismatch(image, Fit(800, 600));
          return last.empty() && Near(image.At(101, 401), step.rgb) &&
                 Near(image.At(200, 425), step.rgb) && Near(image.At(298, 448), step.rgb);
        },
        5000))
        << "the band is not " << std::hex << step.rgb << " " << last;
  }
}

// Flips from another thread that come before the main loop presents are shown once: the rows
// of the first must reach the window though the second changed others.
TEST_F(SdlDisplay, TwoFlipsBeforeOnePresentShowTheRowsOfBoth) {
  ASSERT_NO_FATAL_FAILURE(Start(1024, 768, false));
  TDirectDrawSurface& page = *draw->Surface();
  DrawPattern(page);
  draw->Flip();
  ASSERT_EQ(WaitForPatternInWindow(), "");
  const uint32_t presents = draw->PresentCount();
  // Two bands no sample point lies in, one a flip.
  std::thread loader([&] {
    page.FillRect(Rect(100, 400, 300, 425), 0xFFFF);
    draw->Flip();
    page.FillRect(Rect(100, 425, 300, 450), 0xFFFF);
    draw->Flip();
  });
  loader.join();
  std::string last;
  EXPECT_TRUE(app.ProcessMessagesUntil(
      [&] {
        x->Sync();
        const TRgbImage image = x->CaptureWindow(window);
        if (image.Width != 800) return false;
        last = Mismatch(image, Fit(800, 600));
        return last.empty() && Near(image.At(101, 401), 0xFFFFFF) &&
               Near(image.At(298, 423), 0xFFFFFF) && Near(image.At(101, 426), 0xFFFFFF) &&
               Near(image.At(298, 448), 0xFFFFFF);
      },
      5000))
      << "both bands are not white " << last;
  EXPECT_GT(draw->PresentCount(), presents);
}

TEST_F(SdlDisplay, AnUncoveredWindowShowsTheWholePageAgain) {
  ASSERT_NO_FATAL_FAILURE(Start(1024, 768, false));
  DrawPattern(*draw->Surface());
  draw->Flip();
  ASSERT_EQ(WaitForPatternInWindow(), "");
  // Most of the window off the screen and back: what was off is drawn again
  // although no new page came.
  TWindowGeometry g;
  ASSERT_TRUE(x->Geometry(window, g));
  x->MoveResizeWindow(window, -700, -500, 800, 600);
  x->Sync();
  x->MoveResizeWindow(window, g.X, g.Y, 800, 600);
  x->Sync();
  EXPECT_EQ(WaitForPatternInWindow(), "");
}

// The end-to-end tests press once a frame drawn after the pointer's move has reached the window,
// which they learn from an exposure of the window and the whole pages after it: the page of the
// frame after an exposure goes whole, also when nothing on it changed.
TEST_F(SdlDisplay, TheFrameAfterAnExposureReachesTheWindowWhole) {
  ASSERT_NO_FATAL_FAILURE(Start(1024, 768, false));
  DrawPattern(*draw->Surface());
  draw->Flip();
  ASSERT_EQ(WaitForPatternInWindow(), "");
  const uint32_t before = draw->FlipCount();
  std::atomic<int> drawn{-1};
  std::thread watcher([&] { drawn = x->AwaitFrame(window, 10000) ? 1 : 0; });
  // The same page flipped as the game's frames flip it, every 30 ms.
  auto last = std::chrono::steady_clock::now();
  app.ProcessMessagesUntil(
      [&] {
        if (std::chrono::steady_clock::now() - last >= std::chrono::milliseconds(30)) {
          last = std::chrono::steady_clock::now();
          draw->Flip();
        }
        return drawn.load() >= 0;
      },
      20000);
  watcher.join();
  EXPECT_EQ(drawn.load(), 1) << "no whole page came after the exposure";
  EXPECT_GT(draw->FlipCount(), before) << "the watch ended before a frame";
  EXPECT_EQ(WaitForPatternInWindow(), "");
}

TEST_F(SdlDisplay, ClipboardCarriesThaiText) {
  ASSERT_NO_FATAL_FAILURE(Start(1024, 768, false));
  const std::string text = "\xA1\xD2\xC3 ok";
  draw->SetClipboardText(text);
  EXPECT_EQ(draw->ClipboardText(), text);
}

// What the handlers saw, one line an event.
struct Seen {
  std::vector<std::string> lines;
  bool Has(const std::string& line) const {
    for (const auto& l : lines)
      if (l == line) return true;
    return false;
  }
};

void Listen(TDXDraw& d, Seen& seen) {
  auto pos = [](int32_t x, int32_t y) { return std::to_string(x) + "," + std::to_string(y); };
  d.OnMouseMove = [&seen, pos](TShiftState s, int32_t x, int32_t y) {
    seen.lines.push_back("move s" + std::to_string(s) + " " + pos(x, y));
  };
  d.OnMouseDown = [&seen, pos](TMouseButton b, TShiftState s, int32_t x, int32_t y) {
    seen.lines.push_back("down " + std::to_string(b) + " s" + std::to_string(s) + " " + pos(x, y));
  };
  d.OnMouseUp = [&seen, pos](TMouseButton b, TShiftState s, int32_t x, int32_t y) {
    seen.lines.push_back("up " + std::to_string(b) + " s" + std::to_string(s) + " " + pos(x, y));
  };
  d.OnClick = [&seen] { seen.lines.push_back("click"); };
  d.OnDblClick = [&seen] { seen.lines.push_back("dblclick"); };
  d.OnKeyDown = [&seen](uint16_t& k, TShiftState s) {
    seen.lines.push_back("keydown " + std::to_string(k) + " s" + std::to_string(s));
  };
  d.OnFormKeyUp = [&seen](uint16_t& k, TShiftState s) {
    seen.lines.push_back("keyup " + std::to_string(k) + " s" + std::to_string(s));
  };
  d.OnFormChar = [&seen](uint8_t c) { seen.lines.push_back("char " + std::to_string(c)); };
  d.OnFormMouseWheelUp = [&seen](TShiftState, TPoint p, bool&) {
    seen.lines.push_back("wheelup " + std::to_string(p.X) + "," + std::to_string(p.Y));
  };
}

TEST_F(SdlDisplay, AColourCursorReplacesTheArrowAndGoesBack) {
  ASSERT_NO_FATAL_FAILURE(Start(1024, 768, false));
  TAniFrame frame;
  frame.Width = 16;
  frame.Height = 16;
  frame.HotX = 3;
  frame.HotY = 4;
  frame.Pixels.assign(16 * 16, 0xF800);
  frame.Pixels[0] = 0;
  draw->SetCursorImage(&frame);
  EXPECT_EQ(draw->CursorImage(), &frame);
  TAniFrame broken;  // no pixels: the arrow stays
  draw->SetCursorImage(&broken);
  draw->SetCursorImage(nullptr);
  EXPECT_EQ(draw->CursorImage(), nullptr);
  DrawPattern(*draw->Surface());
  draw->Flip();
  EXPECT_EQ(WaitForPatternInWindow(), "") << "the window goes on showing its pages";
}

TEST_F(SdlDisplay, FullScreenScalesToTheDesktopKeepingTheAspect) {
  windowManager = true;
  ASSERT_NO_FATAL_FAILURE(Start(1280, 720, true));
  DrawPattern(*draw->Surface());
  draw->Flip();
  EXPECT_EQ(WaitForPattern([&] { return x->CaptureScreen(); }), "");
  EXPECT_GE(manager->FullScreenRequests(), 1) << "full screen is asked of the window manager";
  EXPECT_EQ(x->ScreenWidth(), 1280) << "the desktop mode stays";
  EXPECT_EQ(x->ScreenHeight(), 720);

  // Scaled by 1.2 behind bars of 160 pixels: the pointer maps through both,
  // and on a bar it stays at the picture's edge.
  Seen seen;
  Listen(*draw, seen);
  x->MovePointer(160 + 480, 360);
  EXPECT_TRUE(app.ProcessMessagesUntil([&] { return seen.Has("move s0 400,300"); }, 5000));
  x->MovePointer(10, 120);
  EXPECT_TRUE(app.ProcessMessagesUntil([&] { return seen.Has("move s0 0,100"); }, 5000));
  x->MovePointer(1279, 719);
  EXPECT_TRUE(app.ProcessMessagesUntil([&] { return seen.Has("move s0 799,599"); }, 5000));
}

// SDL counts the presses of one place; the second of two is the double click, which takes the
// place of the click, and a third is a plain click again. The presses come in one batch, so
// that the count does not hang on how busy the machine is.
TEST_F(SdlDisplay, TheSecondOfTwoRealPressesIsTheDoubleClick) {
  ASSERT_NO_FATAL_FAILURE(Start(1024, 768, false));
  Seen seen;
  Listen(*draw, seen);
  TWindowGeometry g;
  ASSERT_TRUE(x->Geometry(window, g));
  x->MovePointer(g.X + 200, g.Y + 100);
  ASSERT_TRUE(app.ProcessMessagesUntil([&] { return seen.Has("move s0 200,100"); }, 5000));
  const auto ups = [&] {
    return std::count(seen.lines.begin(), seen.lines.end(), std::string("up 0 s0 200,100"));
  };
  seen.lines.clear();
  x->Clicks(1, 2);
  ASSERT_TRUE(app.ProcessMessagesUntil([&] { return ups() == 2; }, 5000));
  EXPECT_EQ(seen.lines,
            (std::vector<std::string>{"down 0 s8 200,100", "click", "up 0 s0 200,100", "dblclick",
                                      "down 0 s72 200,100", "up 0 s0 200,100"}));
  seen.lines.clear();
  x->Clicks(1, 1);
  ASSERT_TRUE(app.ProcessMessagesUntil([&] { return ups() == 1; }, 5000));
  EXPECT_EQ(seen.lines,
            (std::vector<std::string>{"down 0 s8 200,100", "click", "up 0 s0 200,100"}));
}

TEST_F(SdlDisplay, RealInputArrivesInSurfacePixels) {
  ASSERT_NO_FATAL_FAILURE(Start(1280, 1024, false));
  Seen seen;
  Listen(*draw, seen);
  // Scaled by 1.25: window pixel (500, 375) is surface pixel (400, 300).
  x->MoveResizeWindow(window, 0, 0, 1000, 750);
  ASSERT_TRUE(app.ProcessMessagesUntil(
      [&] {
        TWindowGeometry g;
        return x->Geometry(window, g) && g.Width == 1000;
      },
      5000));
  TWindowGeometry g;
  ASSERT_TRUE(x->Geometry(window, g));
  x->MovePointer(g.X + 500, g.Y + 375);
  // Keys go to the window that has the keyboard, which the window reports
  // a little after it was given it: no key is sent before that.
  ASSERT_TRUE(app.ProcessMessagesUntil(
      [&] {
        if (!x->TakesInput(window)) x->Focus(window);
        return draw->HasFocus();
      },
      5000))
      << "the window never took the keyboard";
  auto waitFor = [&](const std::string& line) {
    return app.ProcessMessagesUntil([&] { return seen.Has(line); }, 5000);
  };
  ASSERT_TRUE(waitFor("move s0 400,300"));

  x->Button(1, true);
  x->Button(1, false);
  ASSERT_TRUE(waitFor("up 0 s0 400,300"));
  EXPECT_TRUE(seen.Has("down 0 s8 400,300"));
  EXPECT_TRUE(seen.Has("click"));

  x->MovePointer(g.X + 125, g.Y + 50);
  x->Button(3, true);
  x->Button(3, false);
  ASSERT_TRUE(waitFor("up 1 s0 100,40"));
  EXPECT_TRUE(seen.Has("down 1 s16 100,40"));

  x->Button(4, true);
  x->Button(4, false);
  EXPECT_TRUE(waitFor("wheelup 100,40"));

  seen.lines.clear();
  x->Key("a", true);
  x->Key("a", false);
  ASSERT_TRUE(waitFor("keyup 65 s0"));
  EXPECT_EQ(seen.lines, (std::vector<std::string>{"keydown 65 s0", "char 97", "keyup 65 s0"}));

  seen.lines.clear();
  x->Key("Shift_L", true);
  x->Key("b", true);
  x->Key("b", false);
  x->Key("Shift_L", false);
  ASSERT_TRUE(waitFor("keyup 16 s0"));
  EXPECT_EQ(seen.lines, (std::vector<std::string>{"keydown 16 s1", "keydown 66 s1", "char 66",
                                                  "keyup 66 s1", "keyup 16 s0"}));

  seen.lines.clear();
  x->Key("Left", true);
  x->Key("Left", false);
  x->Key("F5", true);
  x->Key("F5", false);
  x->Key("Return", true);
  x->Key("Return", false);
  ASSERT_TRUE(waitFor("keyup 13 s0"));
  EXPECT_TRUE(seen.Has("keydown 37 s0"));
  EXPECT_TRUE(seen.Has("keydown 116 s0"));
  EXPECT_TRUE(seen.Has("char 13"));

  // A Thai key types its code page 874 byte.
  seen.lines.clear();
  ASSERT_TRUE(x->Key("Thai_kokai", true));
  x->Key("Thai_kokai", false);
  EXPECT_TRUE(waitFor("char 161")) << ::testing::PrintToString(seen.lines);
}

}  // namespace
