#pragma once
// The sample game folder against the demo server, clicked through as a
// person does: the fixture of the end-to-end tests that play the demo. It
// starts the server on free ports, writes the folder's Setup.ini for them
// and knows the screens before the world: the server list, the login
// window and the new-character wizard.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/types.h"
#include "tests/app/client_e2e_fixture.h"
#include "tests/kit/built_sample_game.h"
#include "tests/kit/child_process.h"
#include "tests/kit/golden_check.h"
#include "tests/kit/png_image.h"
#include "tools/sample_game.h"

namespace client_e2e {

// The demo server as the run command starts it, on free ports, holding the
// status service's first round so that the signals stand still and leaving
// out what it plays a minute after a request (the quiz), which would come in
// the middle of a long test; extra arguments go before the script.
class DemoServer {
 public:
  DemoServer(const std::filesystem::path& log, const std::vector<std::string>& extra)
      : log_(log), process_(Command(extra), log.string()) {
    if (process_.Started()) WaitFor([this] { return Read(), StatusPort != 0; });
  }

  // What it printed so far, and the last count of requests in it.
  std::string Log() { return Read(); }
  size_t Requests() {
    std::istringstream lines(Read());
    std::string word;
    size_t count = 0, value = 0;
    while (lines >> word)
      if (word == "requests" && lines >> value) count = value;
    return count;
  }

  // Stops the server and answers what it printed.
  std::string Stop() {
    process_.Stop();
    return Read();
  }

  uint16_t Port = 0;
  uint16_t StatusPort = 0;
  static constexpr const char* WalkShow = "0601:0:0";

 private:
  static std::vector<std::string> Command(const std::vector<std::string>& extra) {
    // Every walk (6/1) is named in the log, for the tests that wait for a step.
    std::vector<std::string> command{std::string(CLIENT_BINARY_DIR) + "/tools/demo_server",
                                     "--still",
                                     "--long-waits",
                                     "never",
                                     "--show",
                                     WalkShow};
    command.insert(command.end(), extra.begin(), extra.end());
    command.push_back(std::string(CLIENT_SOURCE_DIR) + "/tools/demo_server.script");
    return command;
  }

  std::string Read() {
    std::ifstream in(log_);
    std::stringstream text;
    text << in.rdbuf();
    std::istringstream lines(text.str());
    std::string word;
    unsigned value = 0;
    while (lines >> word) {
      if (word == "port" && lines >> value) Port = uint16_t(value);
      if (word == "status" && lines >> value) StatusPort = uint16_t(value);
    }
    return text.str();
  }

  std::filesystem::path log_;
  ChildProcess process_;
};

inline std::string Golden(const std::string& name) {
  return std::string(CLIENT_SOURCE_DIR) + "/tests/app/golden/" + name + ".png";
}

// A part of a shot as a picture.
// Written through a pointer into the sized picture: a test waits on crops
// several times a second, and its code is not optimised.
inline TPngImage Crop(const TRgbImage& shot, const TRect& r) {
  TPngImage image;
  image.Width = r.Right - r.Left;
  image.Height = r.Bottom - r.Top;
  if (image.Width <= 0 || image.Height <= 0) return image;
  image.Rgb.resize(size_t(image.Width) * size_t(image.Height) * 3);
  uint8_t* out = image.Rgb.data();
  for (int32_t y = r.Top; y < r.Bottom; ++y)
    for (int32_t x = r.Left; x < r.Right; ++x) {
      const uint32_t p = shot.At(x, y);
      *out++ = uint8_t(p >> 16);
      *out++ = uint8_t(p >> 8);
      *out++ = uint8_t(p);
    }
  return image;
}

// The blocked cells' colour on the sample map.
constexpr uint32_t BlockedRgb = 0x803028;

// The view's origin on the map, from the west edge of the wall (map x 400,
// crossed by map row 310) and the top edge of the row of blocked cells
// below it (map y 400, in map column 500), looked for within 40 pixels of
// the expected origin; false when the picture has neither there. A walk's
// end snaps the player to its cell with the last frame's rest of the step,
// and the view has not taken that rest, so the view's origin after a walk
// is only known to a few pixels.
inline bool FindView(const TRgbImage& shot, int32_t expectedX, int32_t expectedY, int32_t& x,
                     int32_t& y) {
  const auto first = [](int32_t from, const std::function<bool(int32_t)>& blocked) {
    for (int32_t i = from - 40; i <= from + 40; ++i)
      if (blocked(i) && !blocked(i - 1)) return i;
    return INT32_MIN;
  };
  const int32_t wall = first(400 - expectedX, [&](int32_t sx) {
    return NearRgb(shot.At(sx, 310 - expectedY), BlockedRgb);
  });
  if (wall == INT32_MIN) return false;
  x = 400 - wall;
  const int32_t row =
      first(400 - expectedY, [&](int32_t sy) { return NearRgb(shot.At(500 - x, sy), BlockedRgb); });
  if (row == INT32_MIN) return false;
  y = 400 - row;
  return true;
}

class SampleGameE2E : public ClientE2E {
 protected:
  // The sample map where the player arrives at (700, 500), the view at (300, 200): a blocked
  // cell of its wall below the status bar and a point of the player's figure.
  static constexpr int32_t SampleWallX = 105, SampleWallY = 190;
  static constexpr int32_t ArrivalFigureX = 400, ArrivalFigureY = 304;
  // The chat lines over the map, above the ticker along the bottom.
  static constexpr TRect ChatArea{13, 440, 13 + 387, 538};
  // The windows on the 800 x 600 game surface before the world.
  static constexpr TRect ServerListArea{187, 80, 187 + 421, 80 + 300};
  static constexpr TRect LoginArea{276, 177, 276 + 250, 177 + 140};
  // The new-character wizard's top left corner.
  static constexpr int32_t WizardX = 175, WizardY = 150;

  explicit SampleGameE2E(const std::vector<std::string>& serverArguments = {})
      : server_(logs_.Path() / "demo_server.log", serverArguments) {}

  void SetUp() override {
    ClientE2E::SetUp();
    if (HasFatalFailure()) return;
    CopyBuiltSampleGame(game_.Path());
    ASSERT_NE(server_.StatusPort, 0) << "the demo server did not start";
    game_.Write("Setup.ini", SampleSetupIni(server_.Port, server_.StatusPort));
  }

  // Whether the pixel at (x, y) of the game surface has about the colour
  // of a sample picture's part.
  bool Shows(uint64_t window, int32_t x, int32_t y, uint32_t rgb) {
    return NearRgb(input_.CapturePixel(window, x, y), rgb);
  }

  // A click on the game surface: the press goes once a frame drawn after the pointer's move
  // has reached the window, so that the frame's pass has found the part under the pointer, also
  // when the machine is busy.
  void ClickGame(uint64_t window, int32_t x, int32_t y) {
    PointAt(window, x, y);
    if (!HasFatalFailure()) Press();
  }

  // A double click: once a frame has found the spot under the pointer, two presses and
  // releases in one batch, which the client reads in one go however busy the machine is, so
  // that SDL, which counts a double click by its own clock as it reads each press, counts it.
  void DoubleClickGame(uint64_t window, int32_t x, int32_t y) {
    PointAt(window, x, y);
    if (!HasFatalFailure()) input_.Clicks(1, 2);
  }

  // The pointer on the spot of the game surface until a frame has found it there.
  void PointAt(uint64_t window, int32_t x, int32_t y) {
    MovePointer(window, x, y);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(input_.AwaitFrame(window, WaitSeconds * 1000))
        << "no frame was drawn after the pointer moved to " << x << ", " << y;
  }

  // The press and the release: both go to the part the last frame found under the pointer, so
  // nothing has to pass between them.
  void Press() {
    input_.Button(1, true);
    input_.Sync();
    input_.Button(1, false);
    input_.Sync();
  }

  // The view's origin once it has stood still for a second, near the
  // expected one.
  bool StillView(uint64_t window, int32_t expectedX, int32_t expectedY, int32_t& x, int32_t& y) {
    int32_t still = 0;
    x = INT32_MIN;
    TRgbImage shot;
    const bool found = WaitFor([&] {
      int32_t nx = 0, ny = 0;
      shot = input_.CaptureWindow(window);
      const bool seen = FindView(shot, expectedX, expectedY, nx, ny);
      still = seen && nx == x && ny == y ? still + 1 : 0;
      x = nx;
      y = ny;
      return still >= 10;
    });
    if (!found) Keep(shot, "demo_view");
    return found;
  }

  // The first pixel of about the colour in the box of the game surface, or none.
  bool FindRgb(uint64_t window, const TRect& box, uint32_t rgb, TPoint& at) {
    const TRgbImage shot = input_.CaptureWindow(window);
    for (int32_t y = box.Top; y < box.Bottom; ++y)
      for (int32_t x = box.Left; x < box.Right; ++x)
        if (NearRgb(shot.At(x, y), rgb)) {
          at = {x, y};
          return true;
        }
    return false;
  }

  // The walk to the map's north-west in two clicks, clear of the status bar, the hidden guard's
  // touch, the door and the Elder's trigger cell and touch: to (600, 250), then to (290, 190),
  // where the view reaches the map's corner, near the Shopkeeper at (160, 140), the Scribe at
  // (160, 230) and the Banker at (240, 280). The view's origin where the walk ended.
  void WalkToTheNorthWest(uint64_t window, int32_t& viewX, int32_t& viewY) {
    ClickGame(window, 300, 50);
    RestPointer(window);
    ASSERT_TRUE(StillView(window, 200, 0, viewX, viewY)) << "the first walk did not end";
    ClickGame(window, 290 - viewX, 190 - viewY);
    RestPointer(window);
    ASSERT_TRUE(StillView(window, 0, 0, viewX, viewY)) << "the second walk did not end";
  }

  // From the start of the program onto the sample map and on to its north-west; then until a
  // role's figure of the colour shows in the box of the map (its screen box once the view is
  // known), kept as a shot of the name when it never does.
  void WalkToTheNorthWestRole(uint64_t& main, int32_t& viewX, int32_t& viewY, const TRect& mapBox,
                              uint32_t rgb, const std::string& name) {
    EnterWorld(main);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitFor([&] { return Shows(main, 400, 304, 0x3060E0); })) << "no sample map";
    WalkToTheNorthWest(main, viewX, viewY);
    if (HasFatalFailure()) return;
    const TRect box{mapBox.Left - viewX, mapBox.Top - viewY, mapBox.Right - viewX,
                    mapBox.Bottom - viewY};
    TPoint at;
    const bool seen = WaitFor([&] { return FindRgb(main, box, rgb, at); });
    if (!seen) Keep(input_.CaptureWindow(main), name);
    ASSERT_TRUE(seen) << "the role never came into view";
  }

  // The pointer stays clear of the windows, whose parts light up under it.
  void PointerAway(uint64_t window) { MovePointer(window, 700, 500); }
  // On a map the pointer rests where no character comes.
  void RestPointer(uint64_t window) { MovePointer(window, 60, 580); }

  // A click on a sample button of colour rgb whose top left corner is at
  // (left, top): once the pointer is on it, the button's hover frame (one
  // shade lighter) shows that a frame has found it under the pointer, also
  // when the machine is busy; then the press and the release.
  void ClickButton(uint64_t window, int32_t left, int32_t top, int32_t w, int32_t h, uint32_t rgb) {
    HoverButton(window, left, top, w, h, rgb);
    if (!HasFatalFailure()) Press();
  }
  // The pointer on such a button until its hover frame shows: a frame has then also handled
  // everything sent before the move.
  void HoverButton(uint64_t window, int32_t left, int32_t top, int32_t w, int32_t h, uint32_t rgb) {
    MovePointer(window, left + w / 2, top + h / 2);
    uint32_t hover = 0;
    for (int shift = 0; shift <= 16; shift += 8)
      hover |= std::min<uint32_t>(255, (rgb >> shift & 0xFF) + 40) << shift;
    ASSERT_TRUE(WaitFor([&] { return Shows(window, left + 3, top + 3, hover); }))
        << "the button at " << left << ", " << top << " never lit up";
  }

  void Type(const std::string& keys) {
    for (char c : keys) {
      const std::string name(1, c);
      input_.Key(name, true);
      input_.Key(name, false);
    }
    input_.Sync();
  }

  // Text typed key by key as a keyboard gives it: capitals with the shift key held.
  void TypeText(const std::string& text) {
    for (const char c : text) {
      const bool capital = c >= 'A' && c <= 'Z';
      const std::string name = c == ' '   ? "space"
                               : c == '/' ? "slash"
                               : capital  ? std::string(1, char(c - 'A' + 'a'))
                                          : std::string(1, c);
      if (capital) input_.Key("Shift_L", true);
      input_.Key(name, true);
      input_.Key(name, false);
      if (capital) input_.Key("Shift_L", false);
    }
    input_.Sync();
  }
  void PressKey(const std::string& name) {
    input_.Key(name, true);
    input_.Key(name, false);
    input_.Sync();
  }
  // A key held down, as the steering of a walk or of a ship wants it, until the client has
  // acted on it (`acted`), then let go; false when it never did.
  bool HoldKeyUntil(const std::string& keysym, const std::function<bool()>& acted) {
    input_.Key(keysym, true);
    input_.Sync();
    const bool done = WaitFor(acted);
    input_.Key(keysym, false);
    input_.Sync();
    return done;
  }
  // An arrow held until the client has taken its keyboard step: the step waits out the walk's
  // repeat time since the last walk, and the demo server names the walk it sends.
  bool HoldKeyForAStep(const std::string& keysym) {
    const size_t before = SeenInLog(server_.Log(), DemoServer::WalkShow);
    return HoldKeyUntil(keysym,
                        [&] { return SeenInLog(server_.Log(), DemoServer::WalkShow) > before; });
  }
  // The up arrow lets a stopped ship go: while a key is held the ship only steers, and it
  // cruises once none is. So the arrow is held until a frame drawn after its press has reached
  // the window (that frame's pass read the key down), then let go; false when no such frame came.
  bool LetTheShipGo(uint64_t window) {
    input_.Key("Up", true);
    input_.Sync();
    const bool read = input_.AwaitFrame(window, WaitSeconds * 1000);
    input_.Key("Up", false);
    input_.Sync();
    return read;
  }

  // At sea, where the sample sea's island lies east of the ship's arrival: the island's west edge
  // on the screen row of its sand above the ship, -1 when it is not there.
  static int32_t SeaIslandLeft(const TRgbImage& screen) {
    for (int32_t x = 0; x < 800; ++x)
      if (NearRgb(screen.At(x, 250), 0xD8C890)) return x;
    return -1;
  }
  // The up arrow sets sail: the ship cruises east and the view goes with it (the island's edge
  // leaves where it was at the arrival), until the forward probe finds the island's cells ahead
  // and the ship stops at the last free point, (800, 600). The island's west edge once the view
  // has stood still for ten shots, -1 when it never did.
  int32_t SailToTheIsland(uint64_t window) {
    const int32_t arrival = SeaIslandLeft(input_.CaptureWindow(window));
    if (!LetTheShipGo(window) ||
        !WaitFor([&] { return SeaIslandLeft(input_.CaptureWindow(window)) != arrival; }))
      return -1;
    int32_t left = -1, still = 0;
    const bool rest = WaitFor([&] {
      const int32_t now = SeaIslandLeft(input_.CaptureWindow(window));
      still = now == left ? still + 1 : 0;
      left = now;
      return still >= 10 && left >= 0 && left < 600;
    });
    return rest ? left : -1;
  }

  // The program started and clicked through the agreement and the notice
  // up to the sample servers with the status service's first round of
  // loads, once the loader has made the list (its title picture is drawn).
  void OpenServerList(uint64_t& main) {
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
  }

  // Inside the login window's labels.
  bool LoginShown(uint64_t window) {
    return Shows(window, LoginArea.Left + 30, LoginArea.Top + 30, 0x305070);
  }

  // The list's first line: the greeting's answer opens the login window,
  // where an account the client's checks pass and its password are typed
  // (the on-screen keyboard opens below the window).
  void FillLogin(uint64_t main, const std::string& password = "secret") {
    ClickGame(main, 300, 80 + 41 + 9 + 10);
    PointerAway(main);
    ASSERT_TRUE(WaitFor([&] { return LoginShown(main); })) << "no login window";
    Type("qw2468");
    ClickGame(main, LoginArea.Left + 80 + 40, LoginArea.Top + 64 + 11);
    Type(password);
  }

  // The login's OK, and then the wizard, for an account without a
  // character, step by step, each step's background in a colour of its own,
  // up to the creation that the server answers with the entry into the map.
  // The wizard's four fields: the password and the secret code, each twice.
  using TWizardSecrets = std::array<std::string, 4>;
  static TWizardSecrets SampleWizardSecrets() {
    return {"secret12", "secret12", "secret34", "secret34"};
  }
  void LogInAndCreate(uint64_t main, const TWizardSecrets& secrets = SampleWizardSecrets()) {
    // The login button lit up first: a busy machine may not draw a frame
    // within a fixed wait, and the press would go to the part under the
    // pointer before.
    ClickButton(main, LoginArea.Left + 40, LoginArea.Top + 100, 70, 25, 0x287828);
    if (HasFatalFailure()) return;
    PointerAway(main);
    ASSERT_TRUE(WaitFor([&] { return !LoginShown(main); })) << "the login window stayed";
    const auto step = [&](uint32_t rgb) {
      return WaitFor([&] { return Shows(main, WizardX + 20, WizardY + 200, rgb); });
    };
    const auto next = [&] { ClickButton(main, WizardX + 145, WizardY + 255, 70, 25, 0x287828); };
    ASSERT_TRUE(step(0x3A3050)) << "no wizard";
    Type("hero");
    next();  // the name check, which the server accepts
    ASSERT_TRUE(step(0x304050)) << "no looks step";
    next();
    ASSERT_TRUE(step(0x403828)) << "no attributes step";
    // Each "+" gives one point: three to the first row, two to the third,
    // one to the sixth; then Next goes on to the passwords.
    for (int32_t row : {0, 0, 0, 2, 2, 5})
      ClickButton(main, WizardX + 236, WizardY + 95 + 23 * row, 21, 20, 0x208030);
    next();
    ASSERT_TRUE(step(0x3A2840)) << "no password step";
    for (const std::string& field : secrets) {
      Type(field);
      input_.Key("Return", true);
      input_.Key("Return", false);
      input_.Sync();
    }
    next();
    PointerAway(main);
    ASSERT_TRUE(WaitFor([&] { return !Shows(main, WizardX + 20, WizardY + 200, 0x3A2840); }))
        << "the wizard stayed";
  }

  // From the start of the program through the login and the wizard up to the entry into the
  // sample map.
  void EnterWorld(uint64_t& main, const std::string& password = "secret",
                  const TWizardSecrets& secrets = SampleWizardSecrets()) {
    OpenServerList(main);
    if (HasFatalFailure()) return;
    FillLogin(main, password);
    if (HasFatalFailure()) return;
    LogInAndCreate(main, secrets);
  }

  // From the start of the program through the login and the wizard onto the sample map, the
  // player's figure standing where it arrived.
  void EnterSampleMap(uint64_t& main) {
    EnterWorld(main);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitFor([&] { return Shows(main, SampleWallX, SampleWallY, 0x803028); }))
        << "no sample map";
    ASSERT_TRUE(WaitFor([&] { return Shows(main, ArrivalFigureX, ArrivalFigureY, 0x3060E0); }))
        << "no figure";
  }

  // Ends the program as a signal does and waits until it has gone.
  void StopClient() {
    std::system(("kill -TERM $(cat '" + game_.Folder() + "client.pid') 2>/dev/null").c_str());
    ASSERT_TRUE(WaitFor([&] { return !running_.load(); })) << "the client did not end";
    runner_.join();
  }

  // What the window shows, written where a failure names it.
  std::string Shot(uint64_t window, const std::string& name) {
    return KeepShot(input_.CaptureWindow(window), name + ".actual");
  }

  // A shot left in the temporary folder to look at; answers its path.
  static std::string KeepShot(const TRgbImage& shot, const std::string& name) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / (name + ".png");
    WritePng(path.string(), Crop(shot, {0, 0, shot.Width, shot.Height}));
    return path.string();
  }

  // The picture in area of the game surface against its golden. The
  // editors' caret blinks, so a shot that matches is waited for; with the
  // update flag the picture is written once it has stood still for three
  // shots, each of which shows the moment meant (when one is given). True
  // when the golden was written.
  bool MatchGolden(uint64_t window, const TRect& area, const std::string& name,
                   const std::function<bool(const TRgbImage&)>& moment = nullptr) {
    return MatchGoldenAt(
        window, [&](const TRgbImage&) { return area; }, name, moment);
  }

  // As MatchGolden, with parts of the screen that change while the moment lasts (a countdown)
  // blanked to black in each shot before it is compared.
  bool MatchGoldenBlanking(uint64_t window, const TRect& area, const std::vector<TRect>& blanks,
                           const std::string& name,
                           const std::function<bool(const TRgbImage&)>& moment = nullptr) {
    return MatchGoldenAt(
        window, [&](const TRgbImage&) { return area; }, name, moment, blanks);
  }

  // As MatchGolden, for an area that each shot gives anew: a map area read
  // off the view the shot shows, which a late step of the walk may still
  // move by a pixel after the view seemed to stand still.
  bool MatchGoldenAt(uint64_t window, const std::function<TRect(const TRgbImage&)>& areaIn,
                     const std::string& name,
                     const std::function<bool(const TRgbImage&)>& moment = nullptr,
                     const std::vector<TRect>& blanks = {}) {
    TPngImage golden, shot;
    const bool compare = !UpdateExpectedRequested() && ReadPng(Golden(name), golden);
    int same = 0;
    TRgbImage screen;
    const bool matched = WaitFor([&] {
      screen = input_.CaptureWindow(window);
      TRgbImage blanked = screen;
      for (const TRect& b : blanks)
        for (int32_t y = std::max(b.Top, 0); y < std::min(b.Bottom, blanked.Height); ++y)
          for (int32_t x = std::max(b.Left, 0); x < std::min(b.Right, blanked.Width); ++x)
            blanked.Pixels[size_t(y) * size_t(blanked.Width) + size_t(x)] = 0;
      const TPngImage now = Crop(blanked, areaIn(screen));
      if (compare) {
        shot = now;
        return shot == golden;
      }
      same = now == shot && (!moment || moment(screen)) ? same + 1 : 0;
      shot = now;
      return same >= 2;
    });
    // What stood round the picture that never matched.
    if (compare && !matched) Keep(screen, name);
    return UpdateOrCompareGolden(shot, Golden(name));
  }

  // The status bar's skill button opens the skill window with Rock Throw, which the demo taught
  // on entering the world, beside the expanded shortcut bar; Rock Throw is dragged onto the
  // bar's first slot and shows there. The pointer rests on each place until a frame has found it
  // (the button's frame lights up, the carried icon follows).
  void DragRockThrowOntoTheFirstSlot(uint64_t main) {
    constexpr int32_t left = 90, top = 30;
    constexpr uint32_t windowRgb = 0x303848, iconRgb = 0x805030, barRgb = 0x2A3450;
    // Inside the first skill button's icon, clear of its label and of its frame.
    constexpr TPoint skill{left + 55 + 2 + 26, top + 88 + 2 + 6};
    constexpr TPoint skillMiddle{left + 55 + 18, top + 88 + 18};
    // The shortcut bar's first slot, expanded, and a point of its icon inside the frame.
    constexpr TPoint slot{640 + 8 + 12, 467 + 29 + 12};
    constexpr TPoint slotIcon{640 + 8 + 20, 467 + 29 + 4};
    ClickButton(main, 65, 4, 26, 26, 0x405070);
    if (HasFatalFailure()) return;
    TRgbImage shot;
    const bool open = WaitFor([&] {
      shot = input_.CaptureWindow(main);
      return NearRgb(shot.At(left + 260, top + 200), windowRgb) &&
             NearRgb(shot.At(skill.X, skill.Y), iconRgb) &&
             NearRgb(shot.At(640 + 150, 467 + 90), barRgb);
    });
    if (!open) Keep(shot, "skills_window");
    ASSERT_TRUE(open) << "no skill window with Rock Throw beside the expanded shortcut bar";
    // The press, and a frame after it (the carried icon's pressed frame is drawn where the
    // button was); then the pointer carried onto the first slot a few pixels at a time.
    constexpr TPoint frameEdge{left + 55, top + 88 + 10};
    MovePointer(main, skillMiddle.X, skillMiddle.Y);
    ASSERT_TRUE(WaitFor([&] { return Shows(main, frameEdge.X, frameEdge.Y, 0xE0E060); }))
        << "the skill button never lit up";
    input_.Button(1, true);
    input_.Sync();
    ASSERT_TRUE(WaitFor([&] { return Shows(main, frameEdge.X, frameEdge.Y, 0x60A0E0); }))
        << "nothing dragged";
    const int32_t dx = slot.X - skillMiddle.X, dy = slot.Y - skillMiddle.Y;
    const int32_t steps = std::max(std::abs(dx), std::abs(dy)) / 12 + 1;
    for (int32_t i = 1; i <= steps; ++i)
      MovePointer(main, skillMiddle.X + dx * i / steps, skillMiddle.Y + dy * i / steps);
    ASSERT_TRUE(WaitFor([&] { return Shows(main, slot.X + 10, slot.Y - 14, iconRgb); }))
        << "the carried skill did not follow";
    input_.Button(1, false);
    input_.Sync();
    MovePointer(main, 700, 300);
    const bool placed = WaitFor([&] {
      shot = input_.CaptureWindow(main);
      return NearRgb(shot.At(slotIcon.X, slotIcon.Y), iconRgb);
    });
    if (!placed) Keep(shot, "skills_slot");
    ASSERT_TRUE(placed) << "Rock Throw is not in the first slot";
  }

  // A shot the test gave up on, left in the temporary folder to look at.
  static void Keep(const TRgbImage& shot, const std::string& name) {
    std::cerr << "drawn: " << KeepShot(shot, name + ".screen") << "\n";
  }

  TempFolder logs_;
  DemoServer server_;

 private:
  void MovePointer(uint64_t window, int32_t x, int32_t y) {
    TWindowGeometry g;
    ASSERT_TRUE(input_.Geometry(window, g));
    input_.MovePointer(g.X + x, g.Y + y);
    input_.Sync();
  }
};
}  // namespace client_e2e
