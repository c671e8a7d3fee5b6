// The items and equipment window in the demo, as a person uses it: Ctrl+I on the sample map
// opens it with the demo's herbs in the bag, the coat worn (compared with their goldens) and the
// wearer's figure; resting on the herbs shows the item pop-up (its golden), a drag of the herbs
// onto another bag cell moves one piece there once the demo server has answered, and a Ctrl-drag
// onto the ground asks how many and throws the number the dialog's arrow leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/types.h"
#include "tests/app/sample_game_e2e.h"

namespace {
using namespace client_e2e;

// The window's place, its background colour and the colours of the demo's herb and coat.
constexpr int32_t ItemsLeft = 90, ItemsTop = 30;
constexpr uint32_t ItemsRgb = 0x30384A, HerbRgb = 0x30A040, CoatRgb = 0xA06030;
// The wearer's figure stands on (107, 230) in the window: a point of its blue trunk.
constexpr TPoint FigureTrunk{ItemsLeft + 107, ItemsTop + 230};
constexpr uint32_t BodyRgb = 0x3060E0;
// The top of the equipment page (name, level, bars and the head, wrist and weapon cells) and
// the bag's five rows of cells, clear of the figure, whose pose moves.
constexpr TRect WearerColumn{ItemsLeft, ItemsTop + 60, ItemsLeft + 228, ItemsTop + 160};
constexpr TRect BagArea{ItemsLeft + 20, ItemsTop + 305, ItemsLeft + 210, ItemsTop + 495};
// The pop-up's yellow lines, and the quantity dialog's background.
constexpr uint32_t PopLineRgb = 0xF8FC00, DialogRgb = 0x3A3050;
constexpr int32_t DialogLeft = 300, DialogTop = 255;

// From a cell's centre, points of its picture that its label and count leave in the picture's
// colour: near its top right corner and near its bottom right corner.
constexpr int32_t PlainX = 11, PlainY = -12, LowY = 12;

TPoint BagCell(int32_t slot) {
  return {ItemsLeft + 25 + 36 * ((slot - 1) % 5) + 16, ItemsTop + 310 + 36 * ((slot - 1) / 5) + 16};
}

bool ItemsShownIn(const TRgbImage& shot, const TRect& area, uint32_t rgb) {
  for (int32_t y = area.Top; y < area.Bottom; ++y)
    for (int32_t x = area.Left; x < area.Right; ++x)
      if (NearRgb(shot.At(x, y), rgb)) return true;
  return false;
}

class ItemsE2E : public SampleGameE2E {
 protected:
  // The last move and the last throw the client sent, shown when the server stops.
  ItemsE2E() : SampleGameE2E({"--show", "170A:0:5", "--show", "1703:0:4"}) {}

  void Pointer(uint64_t window, TPoint at) {
    TWindowGeometry g;
    ASSERT_TRUE(input_.Geometry(window, g));
    input_.MovePointer(g.X + at.X, g.Y + at.Y);
    input_.Sync();
  }
  // The pointer on a bag cell, until the pop-up beside it shows that a frame found it there.
  void RestOnCell(uint64_t window, int32_t slot) {
    Pointer(window, BagCell(slot));
    const TPoint c = BagCell(slot);
    const TRect beside{c.X + 20, c.Y - 16, c.X + 190, c.Y + 30};
    ASSERT_TRUE(WaitFor([&] {
      return ItemsShownIn(input_.CaptureWindow(window), beside, PopLineRgb);
    })) << "no pop-up beside bag cell "
        << slot;
  }
  // The left button pressed at `from`, where the pointer rests, and the pointer carried to
  // `to` as a hand carries it: first a few pixels down and back until the dragged picture
  // follows (a move before the first frame after the press finds nothing dragged), then a few
  // pixels at a time, each step once the picture is drawn under it; released there.
  void DragTo(uint64_t window, TPoint from, TPoint to, uint32_t rgb) {
    input_.Button(1, true);
    input_.Sync();
    int32_t nudge = 0;
    TRgbImage shot;
    const bool follows = WaitFor([&] {
      Pointer(window, {from.X, from.Y + 7 + nudge++ % 2});
      shot = input_.CaptureWindow(window);
      return NearRgb(shot.At(from.X + PlainX, from.Y + 20), rgb);
    });
    if (!follows) Keep(shot, "items_drag");
    ASSERT_TRUE(follows) << "nothing dragged";
    const int32_t steps = std::max(std::abs(to.X - from.X), std::abs(to.Y - from.Y)) / 6 + 1;
    for (int32_t i = 1; i <= steps; ++i) {
      const TPoint p{from.X + (to.X - from.X) * i / steps, from.Y + (to.Y - from.Y) * i / steps};
      Pointer(window, p);
      ASSERT_TRUE(WaitFor([&] { return Shows(window, p.X + PlainX, p.Y + LowY, rgb); }))
          << "the dragged picture did not follow to " << p.X << ", " << p.Y;
    }
    input_.Button(1, false);
    input_.Sync();
  }
};

TEST_F(ItemsE2E, CtrlIShowsTheBagAndTheWearerAndItsActionsReachTheServer) {
  uint64_t main = 0;
  EnterWorld(main);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(WaitFor([&] { return Shows(main, 400, 304, 0x3060E0); })) << "no sample map";
  RestPointer(main);
  input_.Key("Control_L", true);
  input_.Key("i", true);
  input_.Key("i", false);
  input_.Key("Control_L", false);
  input_.Sync();
  // The herbs in bag cell 1 and the coat (a piece of kind 1) the server had the player wear in
  // the head cell.
  const auto filled = [](const TRgbImage& shot) {
    const TPoint herb = BagCell(1);
    return NearRgb(shot.At(ItemsLeft + 215, ItemsTop + 400), ItemsRgb) &&
           NearRgb(shot.At(herb.X + PlainX, herb.Y + PlainY), HerbRgb) &&
           NearRgb(shot.At(ItemsLeft + 98 + 16 + PlainX, ItemsTop + 106 + 16 + PlainY), CoatRgb);
  };
  TRgbImage shot;
  const bool open = WaitFor([&] {
    shot = input_.CaptureWindow(main);
    return filled(shot);
  });
  if (!open) Keep(shot, "items_window");
  ASSERT_TRUE(open) << "no items window with the herbs and the coat";
  ASSERT_TRUE(WaitFor([&] { return Shows(main, FigureTrunk.X, FigureTrunk.Y, BodyRgb); }))
      << "no wearer's figure; drawn: " << Shot(main, "items_figure");
  bool written = MatchGolden(main, WearerColumn, "items_wearer", filled);
  written = MatchGolden(main, BagArea, "items_bag", filled) || written;

  // The herbs' pop-up beside their cell: the name and the description's empty lines.
  RestOnCell(main, 1);
  if (HasFatalFailure()) return;
  const TPoint herb = BagCell(1);
  const TRect popUp{herb.X + 20, herb.Y - 16, herb.X + 20 + 170, herb.Y - 16 + 80};
  written =
      MatchGolden(main, popUp, "items_pop_up",
                  [&](const TRgbImage& shot) { return ItemsShownIn(shot, popUp, PopLineRgb); }) ||
      written;

  // One herb onto bag cell 3: the server's answer puts it there.
  DragTo(main, BagCell(1), BagCell(3), HerbRgb);
  if (HasFatalFailure()) return;
  Pointer(main, {ItemsLeft + 215, ItemsTop + 100});
  ASSERT_TRUE(WaitFor([&] {
    return Shows(main, BagCell(3).X + PlainX, BagCell(3).Y + PlainY, HerbRgb);
  })) << "the moved herb never arrived";

  // A Ctrl-drag of the herbs onto the ground asks how many; one is typed and thrown.
  RestOnCell(main, 1);
  if (HasFatalFailure()) return;
  input_.Key("Control_L", true);
  input_.Sync();
  DragTo(main, BagCell(1), {420, 150}, HerbRgb);
  if (HasFatalFailure()) return;
  input_.Key("Control_L", false);
  input_.Sync();
  ASSERT_TRUE(WaitFor([&] { return Shows(main, DialogLeft + 150, DialogTop + 5, DialogRgb); }))
      << "no quantity dialog";
  // The down arrow takes one from the proposal, the whole stack (29 after the move).
  ClickGame(main, DialogLeft + 94 + 4, DialogTop + 30 + 5);
  // The throw itself is waited for: a request of another kind (the emblems asked for after the
  // entry) could pass for it, and the server then stop before the throw had come.
  const size_t before = SeenInLog(server_.Log(), "1703:0:4");
  ClickGame(main, DialogLeft + 25 + 35, DialogTop + 46 + 12);
  RestPointer(main);
  TRgbImage last;
  const bool closed = WaitFor([&] {
    last = input_.CaptureWindow(main);
    return !NearRgb(last.At(DialogLeft + 150, DialogTop + 5), DialogRgb);
  });
  if (!closed) Keep(last, "items_dialog");
  ASSERT_TRUE(closed) << "the dialog stayed";
  const bool thrown = WaitFor([&] { return SeenInLog(server_.Log(), "1703:0:4") > before; });
  if (!thrown) Keep(input_.CaptureWindow(main), "items_thrown");
  ASSERT_TRUE(thrown) << "nothing thrown";
  const std::string log = server_.Stop();
  EXPECT_NE(log.find("shown 170A:0:5 17 0A 01 01 03"), std::string::npos) << log;
  EXPECT_NE(log.find("shown 1703:0:4 17 03 01 1C"), std::string::npos) << log;
  if (written) GTEST_SKIP() << "goldens written";
}
}  // namespace
