/*
 * Writes small scene files, loads them into TMovie and drives playback with chosen clock steps.
 * StyScene structs are encoded to a file and started; Tick then advances the time and the
 * timeline, and RunTo brings the scene to a given frame. Results are read from the movie's tables,
 * whose actors count from 1, and from globals such as FCtrl, FadeLevel, SceneQueue and Form1.
 * Those globals outlive a single scene, so a test that plays several sets the ones it depends on
 * before the next start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "tests/kit/swallowed_check.h"
#include "tests/world/events/scene_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/sample_game.h"
#include "tools/wav_writer.h"
#include "world/characters/human.h"
#include "world/events/movie.h"

namespace movie_test {

class Movie : public SceneFixture {};

// One NPC role that stands, walks straight down to (100, 160) fast and
// stands there: due in frames 0..2.
StyScene Walker(std::vector<StyFrame> frames) {
  // Steps and frames share their index here: in frame 1 the role walks 60 pixels, which takes 150
  // ms at 0.4 pixels a millisecond. Three steps give LastStep 2.
  StyScene s;
  StyRole r;
  r.steps = {{100, 100}, {100, 160, 3}, {100, 160}};
  s.roles = {r};
  s.frames = std::move(frames);
  return s;
}

TEST_F(Movie, FrameAdvancesWhenEveryDueActorArrivedAndItsHoldTimePassed) {
  std::vector<StyFrame> frames = Frames(4);
  frames[0].hold = 100;
  TMovie& m = Start(Walker(frames));
  // FrameCount is the number of the last frame, not how many there are: Frames(4) makes frames
  // 0..3.
  ASSERT_EQ(m.FrameCount, 3);
  Tym_Role& role = *m.Roles[1];
  Tick(m, 50);
  EXPECT_EQ(m.Frame, 0) << "the role stands at its goal, but the hold time has not passed";
  Tick(m, 51);
  ASSERT_EQ(m.Frame, 1);
  EXPECT_EQ(role.TargetY, 160);
  Tick(m, 100);
  EXPECT_EQ(m.Frame, 1) << "the walker is under way";
  EXPECT_EQ(role.X, 100) << "a target straight below keeps x";
  EXPECT_EQ(role.Y, 140) << "0.4 pixels a millisecond";
  EXPECT_EQ(role.Arrived, 0);
  // 60 ms would carry the walker 24 pixels, to 164; it is stopped at its target, 160.
  Tick(m, 60);
  EXPECT_EQ(m.Frame, 2) << "the frame completes in the display frame of the arrival";
  EXPECT_EQ(role.Y, 160);
  EXPECT_EQ(role.Action, 8) << "a walker that arrives stands";
  Tick(m, 0);
  EXPECT_EQ(m.Frame, 2) << "a hold time of 0 still needs time to pass";
  // Frame 2 goes to 3 and then to 4, one past the last; the scene still counts as playing there
  // and ends on the tick after.
  Tick(m, 1);
  Tick(m, 1);
  EXPECT_EQ(m.Frame, 4);
  EXPECT_EQ(m.Playing, 1);
  Tick(m, 1);
  EXPECT_EQ(m.Playing, 0);
  EXPECT_EQ(FCtrl->MovieMode, 2);
}

TEST_F(Movie, EndTurnsEventScenesIntoTheStillAndOthersOff) {
  for (const auto& [mode, after] : {std::pair{1, 2}, std::pair{3, 0}}) {
    TMovie& m = Start(StyScene{}, uint8_t(mode));
    for (int i = 0; i < 5 && m.Playing == 1; ++i) Tick(m, 10);
    EXPECT_EQ(m.Playing, 0);
    EXPECT_EQ(FCtrl->MovieMode, after) << "mode " << mode;
  }
}

TEST_F(Movie, PlayWhilePlayingQueuesTheFile) {
  TMovie& m = Start(Walker(Frames(4)));
  const std::string second = WriteScene(EncodeSty(StyScene{}), "second");
  // Play returns without loading the second file: the counts checked below are still the walker's,
  // while the queued scene has no roles.
  m.Play(second);
  ASSERT_EQ(SceneQueue->Count(), 1);
  EXPECT_EQ((*SceneQueue)[0], second);
  EXPECT_EQ(m.FrameCount, 3) << "the running scene goes on";
  EXPECT_EQ(m.RoleCount, 1);
}

TEST_F(Movie, TalkShowsInTheQuestionPanelAndHoldsTheTimeline) {
  NpcEntry sage;
  sage.name = "Sage";
  sage.npcId = 7;
  Tables({sage}, {{5, "Hello there"}});
  Px_AskPanel = new TPx_TalkMsgFormPlus;
  StyScene s;
  s.frames = Frames(3);
  s.talks = {{7, 5, 1, 1000}};
  TMovie& m = Start(s);
  ASSERT_TRUE(RunTo(m, 1));
  Tick(m, 10);
  EXPECT_EQ(m.TalkShowing, 1);
  EXPECT_EQ(Px_AskPanel->Lines, std::vector<std::string>{"Hello there"});
  ASSERT_NE(SceneSpeaker, nullptr);
  EXPECT_EQ(SceneSpeaker->Name, "Sage");
  EXPECT_EQ(SceneSpeaker->Id, 7);
  Tick(m, 990);
  EXPECT_EQ(m.Frame, 1) << "the talk holds the timeline for its duration";
  // 990 + 11 = 1001 ms after the tick that put up the talk its time is over, and the frame
  // completes in that same tick.
  Tick(m, 11);
  EXPECT_EQ(m.TalkShowing, 0);
  EXPECT_EQ(m.Talks[1]->Done, 1);
  EXPECT_EQ(m.Frame, 2);
}

TEST_F(Movie, FadeTakesFiftyOneDisplayFramesAndOneToEndWhileTheTimelineStands) {
  for (const auto& [a, from, to] : {std::tuple{2, 255, 0}, std::tuple{1, 0, 255}}) {
    std::vector<StyFrame> frames = Frames(3);
    frames[1].a = uint8_t(a);
    TMovie& m = Start(Walker(frames));
    ASSERT_TRUE(RunTo(m, 1));
    ASSERT_EQ(m.Fading, 1);
    EXPECT_EQ(FadeLevel, from);
    const int32_t y = m.Roles[1]->Y;
    int32_t displayFrames = 0;
    // Levels move by 5, so 255 / 5 = 51 ticks cross the range and one more clears Fading. The cap
    // of 100 stops the loop if a fade never ends.
    while (m.Fading == 1 && displayFrames < 100) {
      Tick(m, 10);
      ++displayFrames;
      EXPECT_EQ(m.Frame, 1);
    }
    EXPECT_EQ(displayFrames, 52) << "byte A " << a;
    EXPECT_EQ(FadeLevel, to);
    EXPECT_EQ(m.Roles[1]->Y, y) << "nobody moves while the fade runs";
    Tick(m, 10);
    EXPECT_GT(m.Roles[1]->Y, y) << "the walk goes on from where it stood, without a jump";
    // 10 ms at 0.4 pixels make 4; had the 520 ms of the fade counted, the walker would already be
    // at 160.
    EXPECT_LE(m.Roles[1]->Y, y + 4);
  }
}

TEST_F(Movie, ShakePatterns) {
  // One offset per tick; the eighth equals the first, so the pattern repeats after seven.
  const std::vector<std::pair<int32_t, int32_t>> strong = {{5, -5}, {-5, 5}, {5, 2},  {-5, -5},
                                                           {0, 0},  {5, 5},  {0, -2}, {5, -5}};
  std::vector<StyFrame> frames = Frames(3, 100000);
  frames[0].hold = 0;
  frames[1].b = 1;
  TMovie& m = Start(StyScene{{}, {}, {}, {}, frames, {}});
  ASSERT_TRUE(RunTo(m, 1));
  for (const auto& [x, y] : strong) {
    Tick(m, 10);
    EXPECT_EQ(std::pair(m.ShakeX, m.ShakeY), std::pair(x, y));
  }

  // The light shake quickens: 180 ms to its first step, 8 ms less each time after.
  frames[1].b = 0;
  frames[1].c = 2;
  TMovie& light = Start(StyScene{{}, {}, {}, {}, frames, {}});
  ASSERT_TRUE(RunTo(light, 1));
  EXPECT_EQ(light.ShakeInterval, 180);
  struct Step {
    uint32_t ms;
    int32_t x, y;
  };
  // A step falls due when the interval is exceeded: 180 ms change nothing, 1 more does. The
  // interval then drops to 172 and after that to 164, which the last 165 ms exceed.
  for (const Step& s :
       {Step{180, 0, 0}, Step{1, 2, -2}, Step{172, 2, -2}, Step{1, -2, 2}, Step{165, 3, 0}}) {
    Tick(light, s.ms);
    EXPECT_EQ(std::pair(light.ShakeX, light.ShakeY), std::pair(s.x, s.y)) << s.ms;
  }
}

TEST_F(Movie, ZoomsGoThroughTheMainWindowsZoomRectangle) {
  std::vector<StyFrame> frames = Frames(3, 100000);
  frames[0].hold = 0;
  frames[1].b = 4;
  TMovie& m = Start(StyScene{{}, {}, {}, {}, frames, {}});
  ASSERT_TRUE(RunTo(m, 1));
  Tick(m, 30);
  EXPECT_EQ(Form1->ZoomLevel, 0) << "one step every 30 ms";
  Tick(m, 1);
  EXPECT_EQ(Form1->ZoomLevel, 1);
  // Level 1 takes 20 pixels off the left and right of 800 by 600 and 15 off the top and bottom,
  // which keeps the 4:3 shape: 760 by 570.
  EXPECT_EQ(Form1->ZoomRect, (TRect{20, 15, 780, 585}));
  Tick(m, 31);
  EXPECT_EQ(Form1->ZoomLevel, 2);

  frames[1].b = 0;
  frames[1].c = 6;
  TMovie& sudden = Start(StyScene{{}, {}, {}, {}, frames, {}});
  ASSERT_TRUE(RunTo(sudden, 1));
  Tick(sudden, 1);
  // The sudden zoom sets level and rectangle in a single tick and does not step through the levels
  // between.
  EXPECT_EQ(Form1->ZoomLevel, 9);
  EXPECT_EQ(Form1->ZoomRect, (TRect{240, 180, 560, 420}));
  Tick(sudden, 1);
  EXPECT_EQ(Form1->ZoomRect, (TRect{240, 180, 560, 420})) << "only once";
}

TEST_F(Movie, ByteAFadesAndForcesWeather) {
  struct Case {
    uint8_t first, second;
    int32_t fadeAtLoad;
    uint8_t weatherAtLoad, weatherLater;
  };
  // Bytes 3, 4 and 5 give weather 1, 2 and 3, byte 6 gives 6, and 7 and 9 give 0. The first
  // frame's byte is applied while loading, the second's once frame 1 is reached.
  for (const Case& c :
       {Case{1, 0, 0, 0, 0}, Case{5, 4, 255, 3, 2}, Case{3, 6, 255, 1, 6}, Case{7, 9, 255, 0, 0}}) {
    std::vector<StyFrame> frames = Frames(3);
    frames[0].a = c.first;
    frames[1].a = c.second;
    // Set before each load, so a 0 afterwards shows that the load itself prepared the fade in; the
    // other first bytes leave 255 alone.
    FadeLevel = 255;
    TMovie& m = Start(StyScene{{}, {}, {}, {}, frames, {}});
    EXPECT_EQ(FadeLevel, c.fadeAtLoad) << int(c.first);
    EXPECT_EQ(m.WeatherKind, c.weatherAtLoad) << int(c.first);
    ASSERT_TRUE(RunTo(m, 1));
    EXPECT_EQ(m.WeatherKind, c.weatherLater) << int(c.second);
  }
}

TEST_F(Movie, MusicByteAndStepSoundsPlayFromTheSoundTable) {
  WavShape shape;
  folder_->Write("Sound\\10.wav", MakeWav(shape));
  folder_->Write("Sound\\WA0001.wav", MakeWav(shape));
  folder_->Write("Mp3s\\WM0001.mp3", MakeWav(shape));
  struct Case {
    uint8_t d, soundMode;
    std::string music;
  };
  for (const Case& c : {Case{1, 0, "Sound\\10.wav"}, Case{133, 0, ""}, Case{255, 1, ""},
                        Case{112, 0, ""}, Case{112, 1, "Mp3s\\WM0001.mp3"}}) {
    std::vector<StyFrame> frames = Frames(3);
    frames[1].d = c.d;
    SoundMode = c.soundMode;
    // Cleared so that a name left by the case before cannot pass for this one's.
    CurrentMusic.clear();
    TMovie& m = Start(StyScene{{}, {}, {}, {}, frames, {}});
    ASSERT_TRUE(RunTo(m, 1));
    EXPECT_EQ(CurrentMusic, c.music.empty() ? "" : AppPath + c.music) << int(c.d);
  }
  SoundMode = 0;

  StyScene s = Walker(Frames(3));
  s.roles[0].steps[1].sound = 15;
  TMovie& m = Start(s);
  ASSERT_TRUE(RunTo(m, 1));
  bool played = false;
  for (int ch = FirstEffectChannel; ch <= LastEffectChannel; ++ch)
    played |= Sound->Channels[size_t(ch)]->Playing() &&
              Sound->Channels[size_t(ch)]->FileName() == AppPath + "Sound\\WA0001.wav";
  EXPECT_TRUE(played) << "a role's step sound plays as it sets out";
  EXPECT_EQ(SceneSoundFile(132), AppPath + "Sound\\WC0016.wav");
  EXPECT_EQ(SceneSoundFile(121), AppPath + "Mp3s\\WM00010.mp3");
  // Numbers and file names do not run in step: 15 gives WA0001 but 50 gives WA0038, not WA0036, so
  // a name cannot be worked out by counting.
  EXPECT_EQ(SceneSoundFile(50), AppPath + "Sound\\WA0038.wav");
  EXPECT_EQ(SceneSoundFile(133), "");
}

TEST_F(Movie, ActorsAreDrawnFromTheFrameAfterTheirStartLowerOnesLast) {
  // In the 16-bit frame red 0xFF0000 becomes 0xF800; olive 0x808000 becomes (16 << 11) + (32 << 5)
  // = 0x8400.
  for (const auto& [name, rgb] : {std::pair{"Red", 0xFF0000u}, std::pair{"Olive", 0x808000u}}) {
    folder_->Write(std::string("pic\\") + name + ".bmp", EncodeSolidBmp(40, 40, rgb));
    store_.LoadBitmap(AppPath + "pic\\", name, 0);
  }
  StyScene s;
  // The olive picture stands lower, so it covers the red one where they meet.
  s.pictures = {StyPicture{"Olive", 0, 0, 255, 1, 1, 200, {{210, 330}, {210, 330}, {210, 330}}},
                StyPicture{"Red", 0, 0, 255, 1, 1, 200, {{200, 300}, {200, 300}, {200, 300}}}};
  s.frames = Frames(4);
  s.frames[0].hold = 100;
  TMovie& m = Start(s);
  EXPECT_EQ(m.Pictures[1]->PictureIndex, store_.GetIndex("Olive"));
  Tick(m, 10);
  ClearFrame();
  m.Draw();
  EXPECT_EQ(Pixel(200, 280), 0) << "not drawn in its start frame";
  ASSERT_TRUE(RunTo(m, 1));
  ClearFrame();
  m.Draw();
  // With a picture's point at its bottom middle, red covers about x 180..220, y 260..300 and olive
  // x 190..230, y 290..330: this pixel is red alone, the next one lies in both.
  EXPECT_EQ(Pixel(185, 270), 0xF800);
  EXPECT_EQ(Pixel(205, 295), 0x8400) << "the lower picture is drawn last";
  ASSERT_TRUE(RunTo(m, 3));
  ClearFrame();
  m.Draw();
  EXPECT_EQ(Pixel(205, 295), 0) << "past its last step";
}

TEST_F(Movie, TheSampleSceneFadesInWalksTalksAndFadesOut) {
  WriteSampleScene(folder_->Root());
  store_.RegisterPack(AppPath + "pic\\map29.Jmg");
  NpcEntry wen;
  wen.name = "Wen";
  wen.npcId = 11;
  wen.look = 1003;
  Tables({wen}, {{1, "Welcome to the sample map."}});
  Px_AskPanel = new TPx_TalkMsgFormPlus;
  // The path as event result 5 builds it: the program folder, then \sty\ and the number.
  TMovie& m = StartFile(AppPath + "\\sty\\" + std::to_string(1) + ".sty");
  ASSERT_EQ(m.FrameCount, 4);
  EXPECT_EQ(SceneWidth, 1024);
  int32_t fadingFrames = 0, talkFrames = 0;
  // 1000 ticks of 30 ms allow 30 seconds. Fading and TalkShowing are 0 or 1, so the sums count
  // display frames.
  for (int i = 0; i < 1000 && m.Playing == 1; ++i) {
    Tick(m, 30);
    m.Draw();
    fadingFrames += m.Fading;
    talkFrames += m.TalkShowing;
  }
  EXPECT_EQ(m.Playing, 0);
  EXPECT_EQ(FCtrl->MovieMode, 2);
  // Each fade: the display frame that starts it and 51 steps of 5 levels.
  EXPECT_EQ(fadingFrames, 2 * 52) << "a fade in and a fade out";
  // 2500 / 30 is 83 in whole numbers, so at least 82 ticks must show the talk.
  EXPECT_GT(talkFrames, 2500 / 30 - 2);
  EXPECT_EQ(Px_AskPanel->Lines, std::vector<std::string>{"Welcome to the sample map."});
  EXPECT_EQ(m.MainRole->X, 470) << "the player walked to Wen";
  EXPECT_EQ(m.Roles[1]->X, 540) << "and Wen to the player";
  EXPECT_EQ(m.Roles[1]->Human->Name, "Wen");
}

// The file with header field 0..5 replaced.
std::vector<uint8_t> WithHeaderField(int32_t field, int32_t value, std::vector<uint8_t> bytes) {
  // Byte 0 comes before the fields, which are 4 bytes each, lowest byte first: field 4 starts at 1
  // + 4 * 4 = 17. The vector is a copy, so the caller's bytes stay as they were.
  for (int i = 0; i < 4; ++i) bytes[size_t(1 + 4 * field + i)] = uint8_t(uint32_t(value) >> 8 * i);
  return bytes;
}

// Damaged files play with what was read and never reach past their bytes
// or the actors' tables.
TEST_F(Movie, DamagedFilesPlayWithWhatWasRead) {
  const std::vector<uint8_t> whole = EncodeSty(Walker(Frames(4, 5)));
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    int32_t roleCount, frameCount, lastStep;
    // True when the load ran into a failure that was swallowed; a role count of 101 is refused
    // without one.
    bool noted;
  };
  // 40 bytes are the 25 of the header and 15 of the role's record. LastStep, at 33, is inside the
  // cut yet comes out as 0: a role read only in part keeps no step count.
  const std::vector<uint8_t> cut(whole.begin(), whole.begin() + 40);
  std::vector<uint8_t> lastStep256 = whole;
  lastStep256[33] = 0;
  lastStep256[34] = 1;  // the role's LastStep, 256
  const Case cases[] = {
      {"cut inside the role", cut, 1, 3, 0, true},
      {"too many roles", WithHeaderField(1, 101, whole), 0, 0, 0, false},
      {"a timeline past the file", WithHeaderField(5, 0x7FFFFFFF, whole), 1, 0, 2, true},
      {"more talks than written", WithHeaderField(4, 3, whole), 1, 3, 2, true},
      {"more roles than written", WithHeaderField(1, 2, whole), 2, 3, 2, true},
      {"a step count past the table", lastStep256, 1, 3, 0, true},
      {"empty", {}, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    TMovie& m = StartFile(WriteScene(c.bytes));
    EXPECT_EQ(m.RoleCount, c.roleCount) << c.what;
    EXPECT_EQ(m.FrameCount, c.frameCount) << c.what;
    EXPECT_EQ(m.Roles[1]->LastStep, c.lastStep) << c.what;
    EXPECT_EQ(!TakeSwallowed().empty(), c.noted) << c.what;
    // Nothing is asserted in this loop; it runs the loaded counts through movement and drawing,
    // where a wrong one would be used as an index.
    for (int i = 0; i < 50 && m.Playing == 1; ++i) {
      Tick(m, 20);
      m.Draw();
    }
  }
  TMovie& missing = StartFile(AppPath + "sty\\none.sty");
  EXPECT_EQ(missing.Playing, 1);
  Tick(missing, 1);
  Tick(missing, 1);
  EXPECT_EQ(missing.Playing, 0) << "a missing file ends at once";
}

// The memo's lines about scene files (the pictures a scene names have lines
// of their own).
std::vector<std::string> SceneLines() {
  std::vector<std::string> lines;
  for (const std::string& line : Form1->Memo1->Lines.Strings)
    if (line.find(".sty") != std::string::npos) lines.push_back(line);
  return lines;
}

// A damaged scene is named, with the offset where its reading stopped, in
// the memo and in the log alike; a missing one is no damage and says nothing.
TEST_F(Movie, ADamagedSceneIsNamedWithItsOffsetInTheMemoAndTheLog) {
  const std::vector<uint8_t> whole = EncodeSty(Walker(Frames(4, 5)));
  std::vector<uint8_t> lastStep256 = whole;
  // Byte 33 keeps its 2, so the step count becomes 256 + 2 = 258; the offset reported is where
  // that field begins.
  lastStep256[34] = 1;
  struct Case {
    const char* what;
    std::optional<std::vector<uint8_t>> bytes;  // none: a folder
    int64_t offset;                             // -1: no line
    bool readShort;
  };
  const Case cases[] = {
      // The role's record begins at 25; its direction, at 37, is cut.
      {"cut inside the role", std::vector<uint8_t>(whole.begin(), whole.begin() + 40), 37, true},
      {"too many roles", WithHeaderField(1, 101, whole), 5, false},
      {"too many talks", WithHeaderField(4, 101, whole), 17, false},
      {"a step count past the table", lastStep256, 33, true},
      {"empty", std::vector<uint8_t>{}, 0, true},
      {"a folder", std::nullopt, 0, false},
      {"whole", whole, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = std::string("s") + std::to_string(&c - cases);
    if (c.bytes)
      WriteScene(*c.bytes, name);
    else
      folder_->MakeFolder("sty\\" + name + ".sty");
    Form1->Memo1->Lines.Clear();
    std::optional<ExpectSwallowed> stopped;
    // Set before the load and alive until the end of this pass, so just the cases with a short
    // read expect a swallowed failure in TMovie::Load.
    if (c.readShort) stopped.emplace("TMovie::Load", 1);
    testing::internal::CaptureStderr();
    StartFile(AppPath + "sty\\" + name + ".sty");
    const std::string log = testing::internal::GetCapturedStderr();
    if (c.offset < 0) {
      EXPECT_EQ(SceneLines(), std::vector<std::string>{});
      EXPECT_EQ(log, "");
      continue;
    }
    const std::string line = folder_->PathOf("sty/" + name + ".sty") +
                             ": scene damaged at offset " + std::to_string(c.offset);
    // Whole lists are compared, not searched, so a second line about the scene would fail the test
    // too.
    EXPECT_EQ(SceneLines(), std::vector<std::string>{line});
    EXPECT_EQ(log, line + "\n");
  }
  Form1->Memo1->Lines.Clear();
  testing::internal::CaptureStderr();
  StartFile(AppPath + "sty\\none.sty");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(SceneLines(), std::vector<std::string>{});
}

}  // namespace movie_test
