/*
 * Runs the window's frame timer by hand and checks what each tick shows, flips, sends and leaves
 * in its buffers. A world tick copies StillBuf to the screen, enlarged from ZoomRect when zoomed,
 * and leaves StillBuf black; a frozen copy, a scene or the transfer wait can take its place.
 * Received messages are pumped even when nothing of the world is drawn. The tests set the global
 * state first, call DXTimer1Timer, then compare pixels and the change in the flip count, so the
 * order of filling, ticking and checking matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/main_window.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "fight/fight_field.h"
#include "media/bmp_decoder.h"
#include "platform/files.h"
#include "platform/random.h"
#include "tests/kit/main_window_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/character_message_writer.h"
#include "tools/pack_writer.h"
#include "tools/sty_writer.h"
#include "world/events/movie.h"
#include "world/player/player.h"

namespace {
class FrameLoopTest : public MainWindowTest {
 protected:
  // Samples every seventh pixel in both directions, 115 by 86 points, which catches any filled
  // area at least seven pixels wide and high.
  bool ShownIsBlack() {
    for (int y = 0; y < 600; y += 7)
      for (int x = 0; x < 800; x += 7)
        if (Shown().Pixel(x, y) != 0) return false;
    return true;
  }
  // Enters through SetInWorld alone, without an enter message, so world frames can be tested
  // without a map entry.
  void EnterWorld() { FCtrl->SetInWorld(1); }
  // The count runs on over the window's life, so the tests compare it with a value taken just
  // before the tick.
  uint32_t Flips() { return Form1->DXDraw1->FlipCount(); }
};

TEST_F(FrameLoopTest, PreWorldIsBlackPlusWhatExists) {
  // Both the back surface and the frame buffer hold something before the tick. A black screen then
  // shows that neither came through, and the unchanged buffer shows that this path does not clear
  // it as a world frame does.
  Back().Fill(0x1234);
  FillStillBuf();
  const uint32_t flips = Flips();
  Form1->DXTimer1Timer();
  EXPECT_EQ(Flips(), flips + 1);
  EXPECT_TRUE(ShownIsBlack());
  EXPECT_EQ(Still(10, 10), Pattern(10, 10)) << "the pre-world screen never shows the frame buffer";
}

TEST_F(FrameLoopTest, TransferWaitShowsOnlyTheWaitScreenButTheNetworkGoesOn) {
  EnterWorld();
  ConnectionOpen = 1;
  // With the connection open and the clock this far on, a world tick would owe a keep-alive, so
  // the empty send queue below is due to the wait.
  clock_->SetTick(700000);
  FCtrl->TransferWait = 1;
  // Code 99 has no case in the dispatcher, so the message leaves the queue without any other
  // effect on the test.
  RevQueue->Add(std::string("\x63\x01", 2));
  const uint32_t flips = Flips();
  const uint8_t frame = Form1->LoadAnimFrame;
  Form1->DXTimer1Timer();
  EXPECT_EQ(RevQueue->Count(), 0);
  EXPECT_EQ(SedQueue->Count(), 0) << "no keep-alive while waiting";
  EXPECT_EQ(Flips(), flips + 1);
  // The wait picture has four frames and wraps, so 3 is followed by 0.
  EXPECT_EQ(Form1->LoadAnimFrame, (frame + 1) % 4);
}

TEST_F(FrameLoopTest, WorldFrameReachesTheScreenAndTheBufferStartsBlack) {
  EnterWorld();
  FillStillBuf();
  Form1->DXTimer1Timer();
  // Opposite corners and an inner point together show that the buffer is copied over the full 800
  // by 600 without a shift.
  EXPECT_EQ(Shown().Pixel(0, 0), Pattern(0, 0));
  EXPECT_EQ(Shown().Pixel(799, 599), Pattern(799, 599));
  EXPECT_EQ(Shown().Pixel(123, 456), Pattern(123, 456));
  EXPECT_TRUE(StillBufEmpty());
  EXPECT_EQ(FrameTime, timeGetTime());
}

// The world's ticks leave the back surface as it was and copy the frame buffer over it: what the
// page held before must show nowhere, plain or zoomed. The same tick over a black page is what
// each must show.
TEST_F(FrameLoopTest, WorldFrameShowsNothingOfTheBackSurfaceBefore) {
  EnterWorld();
  for (int zoom = 0; zoom < 2; ++zoom) {
    if (zoom == 1)
      for (int i = 0; i < 12; ++i) Form1->ShrinkZoomRect();
    std::vector<uint16_t> overBlack;
    const TRect zoomRect = Form1->ZoomRect;  // a tick pans it
    // Black has to come first: its picture becomes the reference that the second pass, over
    // 0x1234, is compared with.
    for (const uint16_t before : {uint16_t(0), uint16_t(0x1234)}) {
      // The previous tick may have panned the rectangle. Putting it back makes both passes show
      // the same part of the buffer.
      Form1->ZoomRect = zoomRect;
      Back().Fill(before);
      FillStillBuf();
      Form1->DXTimer1Timer();
      std::vector<uint16_t> shown;
      for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) shown.push_back(Shown().Pixel(x, y));
      if (before == 0) {
        overBlack = std::move(shown);
        continue;
      }
      // Stops at the first difference, since a wrong frame could otherwise report up to 480000 of
      // them. Index 1605 is printed as 5,2.
      for (size_t p = 0; p < shown.size(); ++p)
        ASSERT_EQ(shown[p], overBlack[p]) << p % 800 << "," << p / 800 << " zoom " << zoom;
    }
  }
}

TEST_F(FrameLoopTest, ZoomShowsTheZoomRectangleScaledUp) {
  for (int i = 0; i < 12; ++i) Form1->ShrinkZoomRect();
  // Twelve calls but nine levels: the last three change nothing. Each level takes 20 pixels off
  // the left and right and 15 off the top and bottom, so nine give 180 and 135, leaving 440 by 330
  // around the centre.
  EXPECT_EQ(Form1->ZoomLevel, 9);
  EXPECT_EQ(Form1->ZoomRect, (TRect{180, 135, 620, 465}));
  EnterWorld();
  FillStillBuf();
  Form1->DXTimer1Timer();
  EXPECT_EQ(Shown().Pixel(0, 0), Pattern(180, 135));
  EXPECT_EQ(Shown().Pixel(400, 300), Pattern(400, 300));
  EXPECT_TRUE(StillBufEmpty());
}

TEST_F(FrameLoopTest, GrowingTheZoomKeepsItOnTheScreen) {
  for (int i = 0; i < 3; ++i) Form1->ShrinkZoomRect();
  Form1->ZoomRect = TRect{0, 0, 680, 510};
  Form1->GrowZoomRect();
  EXPECT_EQ(Form1->ZoomLevel, 2);
  // Growing evenly from the corner would give -20 and -15 on the left and top; the rectangle is
  // moved back inside and keeps its full new size of 720 by 540.
  EXPECT_EQ(Form1->ZoomRect, (TRect{0, 0, 720, 540}));
  Form1->ZoomRect = TRect{120, 90, 800, 600};
  Form1->GrowZoomRect();
  // The same at the opposite corner: 820 and 615 would pass the edge, so the rectangle moves 20
  // left and 15 up. The size grows from the rectangle as it stands, not from ZoomLevel.
  EXPECT_EQ(Form1->ZoomRect, (TRect{80, 60, 800, 600}));
  Form1->GrowZoomRect();
  // The level is already 0 after the call before, so this one checks that it does not go below.
  Form1->GrowZoomRect();
  EXPECT_EQ(Form1->ZoomLevel, 0);
}

TEST_F(FrameLoopTest, FrozenFrameStandsInForTheWorld) {
  FillStillBuf();
  Form1->CopyBufToStillBuf();
  // With the live buffer blank, the pattern on the screen can come only from the frozen copy.
  std::fill(StillBuf, StillBuf + 800 * 600, 0);
  Form1->ShowFrozen = 1;
  EnterWorld();
  Form1->DXTimer1Timer();
  EXPECT_EQ(Shown().Pixel(321, 123), Pattern(321, 123));
}

TEST_F(FrameLoopTest, ShakingFightBackgroundMovesByTheOffsetItStores) {
  // The field opens with its entry wipe, which leaves the frozen frame behind it.
  FightField = new TFightField;
  Player->FightState = 1;
  EnterWorld();
  // Lets the wipe run out before the test puts its own frozen picture in place; the bound keeps a
  // wipe that never ends from hanging the test.
  for (int i = 0; i < 20 && Form1->ShowFrozen == 0; ++i) Form1->DXTimer1Timer();
  ASSERT_EQ(Form1->ShowFrozen, 1);
  FillStillBuf();
  Form1->CopyBufToStillBuf();
  std::fill(StillBuf, StillBuf + 800 * 600, 0);
  FightField->ShakeScreen = 1;
  // A fixed seed makes the five offsets the same on each run.
  SetRandSeed(7);
  for (int i = 0; i < 5; ++i) {
    Form1->DXTimer1Timer();
    const int dx = FightField->ShakeOffset.X, dy = FightField->ShakeOffset.Y;
    EXPECT_GE(dx, -5);
    EXPECT_LE(dx, 4);
    EXPECT_GE(dy, -5);
    EXPECT_LE(dy, 4);
    // The offset is read after the tick, so it is the one just drawn with: at an offset of (-5,
    // 4), the background's point (400, 300) is found at (395, 304).
    EXPECT_EQ(Shown().Pixel(400 + dx, 300 + dy), Pattern(400, 300));
  }
  delete FightField;
  FightField = nullptr;
}

TEST_F(FrameLoopTest, SceneThatEndsHoldsItsLastFrameWithoutAFlip) {
  EnterWorld();
  // Zoomed in beforehand, so that the checks below can see the end of the scene reset both the
  // level and the rectangle.
  for (int i = 0; i < 2; ++i) Form1->ShrinkZoomRect();
  FCtrl->MovieMode = 1;
  CurrentMovie = new TMovie(Form1->DXDraw1.get());
  CurrentMovie->Frame = 1;  // past its last frame
  const uint32_t flips = Flips();
  Form1->DXTimer1Timer();
  EXPECT_EQ(FCtrl->MovieMode, 2);
  EXPECT_EQ(Form1->MovieStill, 1);
  EXPECT_EQ(CurrentMovie, nullptr);
  EXPECT_NE(FrozenBuf, nullptr);
  EXPECT_EQ(Form1->ZoomLevel, 0);
  EXPECT_EQ(Form1->ZoomRect, (TRect{0, 0, 800, 600}));
  EXPECT_EQ(Flips(), flips);
  Form1->DXTimer1Timer();
  EXPECT_EQ(Flips(), flips) << "held: nothing is flipped";
  Form1->MovieStill = 0;
  Form1->DXTimer1Timer();
  EXPECT_EQ(Flips(), flips + 1) << "released: the world is drawn";
}

TEST_F(FrameLoopTest, StorySceneIsDrawnInPlaceOfTheWorldUntilItsStillIsHeld) {
  const std::vector<uint8_t> picture = EncodeSolidBmp(40, 40, 0xFF0000);
  folder_.Write("menu/skins/default/ScenePic.bmp", std::string(picture.begin(), picture.end()));
  StyScene s;
  s.pictures = {StyPicture{"ScenePic", 0, 0, 255, 1, 1, 200, {{300, 300}, {300, 300}}}};
  s.frames = std::vector<StyFrame>(2, StyFrame{50, 0, 0, 0, 0});
  const std::vector<uint8_t> file = EncodeSty(s);
  folder_.Write("sty/1.sty", std::string(file.begin(), file.end()));
  EnterWorld();
  FCtrl->MovieMode = 1;
  CurrentMovie = new TMovie(Form1->DXDraw1.get());
  CurrentMovie->Play(AppPath + "\\sty\\1.sty");
  // Confirms that the files were found and read; without the picture, the pixel checks below would
  // mean nothing.
  ASSERT_EQ(CurrentMovie->PictureCount, 1);
  FillStillBuf();
  // A tick that ends the scene deletes the movie and clears the pointer, so the pointer is tested
  // before Frame is read.
  for (int i = 0; i < 3 && CurrentMovie && CurrentMovie->Frame < 1; ++i) {
    clock_->Advance(30);
    Form1->DXTimer1Timer();
  }
  ASSERT_NE(CurrentMovie, nullptr);
  ASSERT_EQ(CurrentMovie->Frame, 1);
  clock_->Advance(30);
  const uint32_t flips = Flips();
  Form1->DXTimer1Timer();
  EXPECT_EQ(Flips(), flips + 1);
  // Pure red, 0xFF0000 in the bitmap, is 0xF800 on the 16-bit screen: five red bits at the top,
  // the rest zero.
  EXPECT_EQ(Shown().Pixel(300, 280), 0xF800) << "the scene's picture";
  EXPECT_EQ(Shown().Pixel(100, 100), 0) << "no map under the scene";
  for (int i = 0; i < 10 && FCtrl->MovieMode == 1; ++i) {
    clock_->Advance(30);
    Form1->DXTimer1Timer();
  }
  EXPECT_EQ(FCtrl->MovieMode, 2);
  EXPECT_EQ(Form1->MovieStill, 1);
  EXPECT_EQ(CurrentMovie, nullptr);
}

TEST_F(FrameLoopTest, QueuedSceneStartsWhenTheLastOneEnds) {
  EnterWorld();
  FCtrl->MovieMode = 3;
  CurrentMovie = new TMovie(Form1->DXDraw1.get());
  CurrentMovie->Frame = 1;
  StyScene queued;
  queued.frames.resize(4);
  const std::vector<uint8_t> file = EncodeSty(queued);
  folder_.Write("sty/s2.sty", std::string(file.begin(), file.end()));
  SceneQueue->Add(AppPath + "sty\\s2.sty");
  Form1->DXTimer1Timer();
  ASSERT_NE(CurrentMovie, nullptr);
  EXPECT_EQ(CurrentMovie->Playing, 1);
  // Four stored frames are read as 3. The finished scene had no file, so this value identifies the
  // new one.
  EXPECT_EQ(CurrentMovie->FrameCount, 3) << "the queued file is the one read";
  EXPECT_EQ(FCtrl->MovieMode, 1);
  EXPECT_EQ(SceneQueue->Count(), 0);
  // The queued scene starts within the same tick, without the hold that an ending scene otherwise
  // leaves.
  EXPECT_EQ(Form1->MovieStill, 0);
}

TEST_F(FrameLoopTest, WithoutADisplayOnlyTheNetworkRuns) {
  EnterWorld();
  // The tick must still empty the receive queue with the surfaces gone, and must flip again on the
  // first tick after Restore.
  Form1->DXDraw1->LoseSurfaces();
  RevQueue->Add(std::string("\x63\x01", 2));
  const uint32_t flips = Flips();
  Form1->DXTimer1Timer();
  EXPECT_EQ(RevQueue->Count(), 0);
  EXPECT_EQ(Flips(), flips);
  Form1->DXDraw1->Restore();
  Form1->DXTimer1Timer();
  EXPECT_EQ(Flips(), flips + 1);
}

TEST_F(FrameLoopTest, KeepAliveAtTheEndOfAWorldTick) {
  ConnectionOpen = 1;
  clock_->SetTick(600000);
  Form1->DXTimer1Timer();
  // The connection and the clock are the same as in the second tick, so being in the world is what
  // makes the difference.
  EXPECT_EQ(SedQueue->Count(), 0) << "not before the world";
  EnterWorld();
  Form1->DXTimer1Timer();
  ASSERT_EQ(SedQueue->Count(), 1);
  // A frame with the body length 2, low byte first, then code 10 and sub-code 1.
  EXPECT_EQ((*SedQueue)[0], std::string("\xF4\x44\x02\x00\x0A\x01", 6));
}

TEST_F(FrameLoopTest, TransitionBeforeTheWorldStepsAndEnds) {
  bool done = false;
  Form1->StartTransition(2);
  Form1->OnTransitionDone = [&] { done = true; };
  // The transition takes 15 ticks: after 14 the callback has not run and the kind is still set,
  // and the next tick does both, without the world being entered.
  for (int i = 0; i < 14; ++i) Form1->DXTimer1Timer();
  EXPECT_FALSE(done);
  EXPECT_EQ(Form1->TransKind, 2);
  Form1->DXTimer1Timer();
  EXPECT_TRUE(done);
  EXPECT_EQ(Form1->TransKind, 0);
}

TEST_F(FrameLoopTest, TilesAreCutFromTheFrameBuffer) {
  FillStillBuf();
  Form1->CopyBufToGridBuf();
  ASSERT_NE(GridBuf[3][2], nullptr);
  // Tiles are 40 by 40, indexed by column, then row, with the pixels stored row by row. Column 3
  // and row 2 start at (120, 80), so the pixel 5 across and 6 down is (125, 86).
  EXPECT_EQ(GridBuf[3][2][6 * 40 + 5], Pattern(125, 86));
  // The last pixel of the last tile: 19 * 40 + 39 = 799 and 14 * 40 + 39 = 599.
  EXPECT_EQ(GridBuf[19][14][39 * 40 + 39], Pattern(799, 599));
  // Cuts again while the first tiles still exist; a single free afterwards must still leave the
  // entry null.
  Form1->CopyBufToGridBuf();
  Form1->freeGridBuf();
  EXPECT_EQ(GridBuf[3][2], nullptr);
}

TEST_F(FrameLoopTest, NewFrozenCopyReplacesTheOld) {
  FillStillBuf();
  Form1->CopyBufToStillBuf();
  const uint16_t* first = FrozenBuf;
  ASSERT_NE(first, nullptr);
  Form1->CopyBufToStillBuf();
  // The contents are checked rather than the address, because the new copy may be given the memory
  // of the old one.
  EXPECT_EQ(FrozenBuf[800 * 10 + 10], Pattern(10, 10));
}
// The counters a fight frame draws follow the arena kind that the map entry
// took, as under the position line: the survivors on an arena.
class FightCounters : public FrameLoopTest {
 protected:
  // The icon's colour as red, green and blue bytes; the fight test looks for the same three,
  // converted to the screen's 16 bits.
  static constexpr uint32_t Alives = 0x1E78DC;
  void Prepare() override {
    BmpPicture icon;
    icon.width = 8;
    icon.height = 8;
    icon.pixels.assign(64, Alives);
    const std::vector<uint8_t> pack = EncodePack({{"icon_Alives.bmp", EncodeBmp(icon)}});
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
  }
};

// What the picture store draws into the frame buffer shows in the next world frame, and only
// in it: frame after frame, the buffer the store draws into is the one the frame shows, black
// again once shown.
class FrameBufferFrames : public FrameLoopTest {
 protected:
  // The pack has to be on disk before the picture store reads it, so it is written here rather
  // than in the test body.
  void Prepare() override {
    const std::vector<uint8_t> pack =
        EncodePack({{"frame_mark.bmp", EncodeSolidBmp(8, 8, 0x30A050)}});
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
  }
};

TEST_F(FrameBufferFrames, WhatTheStoreDrawsShowsInTheNextFrameOnly) {
  EnterWorld();
  // The store knows the picture by its name without the extension.
  const int32_t mark = PicDB->GetIndex("frame_mark");
  ASSERT_GE(mark, 0);
  const uint16_t colour = BitmapColour(0x30, 0xA0, 0x50, 0);
  for (int frame = 0; frame < 5; ++frame) {
    // Moves 40 pixels each frame, more than the mark's 8, so the marks never overlap: frame 1
    // draws at 140, and a pixel still lit at 103 would be left over from frame 0.
    const int32_t x = 100 + 40 * frame, y = 200;
    PicDB->DrawColorKey(mark, x, y);
    Form1->DXTimer1Timer();
    EXPECT_EQ(Shown().Pixel(x + 3, y + 3), colour) << "frame " << frame;
    if (frame > 0) EXPECT_EQ(Shown().Pixel(x - 40 + 3, y + 3), 0) << "frame " << frame;
    EXPECT_TRUE(StillBufEmpty()) << "frame " << frame;
  }
}

TEST_F(FightCounters, AFightOnAnArenaShowsTheSurvivors) {
  EnterWorld();
  Player->Id = 5001;
  FCtrl->LoggedIn = 1;
  TEnterMessage entry;
  entry.Id = 5001;
  entry.MapNo = 54551;
  entry.X = 300;
  entry.Y = 300;
  const std::string body = LocalEnterMessage(entry);
  // The written message starts with its code, which Receive takes as a separate argument, so it is
  // split off here.
  FConnect->Receive(uint8_t(body[0]), body.substr(1));
  // Set after the entry message, so the fight frame is drawn with the arena kind that the entry
  // has already settled.
  Player->FightState = 1;
  Form1->DXTimer1Timer();
  EXPECT_EQ(Shown().Pixel(679, 102), BitmapColour(0x1E, 0x78, 0xDC, 0));
}
}  // namespace
