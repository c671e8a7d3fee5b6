// The options window and the per-character settings file on the entered
// map: what entering the world reads from the file, what closing the window
// writes back, the volumes the frames give the sound object, the two fight
// switches sent to the scripted server as they are clicked, and the names
// over the characters following the display switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/debug_memo.h"
#include "hud/channel_form.h"
#include "hud/option_form.h"
#include "hud/settings_file.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "tests/hud/hud_world_fixture.h"
#include "tests/kit/built_sample_game.h"
#include "tests/kit/golden_check.h"
#include "tests/kit/png_image.h"
#include "tools/body_builder.h"
#include "ui/talk_msg_form.h"
#include "world/player/player.h"

namespace {

// Starts the client on a prepared settings file and follows its values into the windows, the sound
// object, the server's messages and the file again. A fixture puts the wanted text in file_ and
// PrepareFiles writes it ahead of the client's start, so a test body begins with the values
// already read. The two table suites take that text from their parameters, while the click tests
// leave file_ empty and begin from the first values. Checks on the written file come after a click
// on the window's close button. Clicks and pixels are screen coordinates, spelt as sums of an
// origin, a control's offset and a step inside it.
std::string SettingsPath() {
  return SettingsFilePath(uint32_t(HudWorldTest::OwnId));
}

// The file as the test left it before the client started.
class OptionsTest : public HudWorldTest {
 protected:
  void PrepareFiles() override {
    // An empty optional means that no file is made at all, which is the new character's case; an
    // empty string would still create a file.
    if (!file_) return;
    // The path is the client's: its program folder is the test's folder.
    SetAppPath(folder_.Folder());
    // The user folder has to exist before the file can be written into it.
    ForceDirectories(AppPath + "user");
    WriteWholeFile(SettingsPath(), *file_);
  }
  std::string Written() const {
    std::string text;
    ReadWholeFile(SettingsPath(), text);
    return text;
  }
  // Opens the window as the chat bar's options button does, then closes it with its own
  // close button.
  void OpenAndClose() {
    // Toggle opens the window only from the closed state, so the helper expects it closed and
    // leaves it closed again. The fatal assertions end just this helper; callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    Hx_OptionForm->Toggle();
    Frame();
    ASSERT_TRUE(Hx_OptionForm->Visible);
    ClickAt(344 + 193 + 35, 364 + 12);
    ASSERT_FALSE(Hx_OptionForm->Visible);
  }
  std::optional<std::string> file_;
};

// Stands before UserLine because namespace-scope objects of one file are initialised in the order
// of their definition; the other way round UserLine would be built from a string not yet
// constructed.
const std::string Id = std::to_string(HudWorldTest::OwnId);
// Good lines, more than a real file ever holds: none of them is taken.
std::string Oversized() {
  std::string text = "infoDisplayA=4\r\nchanel3=4\r\nUser=" + Id + "\r\nmusicOn=0\r\n";
  while (text.size() <= 64 * 1024) text += "emotion1=2\r\n";
  return text;
}
const std::string UserLine = "User=" + Id + "\r\n";
// Everything a writer writes for the window's first values, in its order.
std::string Defaults(const std::string& before = "", const std::string& after = "") {
  // The User line leads the writer's own keys. Lines passed as before stay ahead of it, as unknown
  // keys do when the writer appends what the file lacks.
  return before + "User=" + Id +
         "\r\ninfoDisplayA=1\r\ninfoDisplayB=1\r\nchanel1=1\r\nchanel2=9\r\nchanel3=0\r\n"
         "chanel5=6\r\nchanel6=4\r\nchanel7=5\r\nchatBG=0\r\nChannel_On1=On\r\nChannel_On2=On\r\n"
         "Channel_On3=On\r\nChannel_On4=On\r\nChannel_On5=On\r\nChannel_On6=On\r\nmusicOn=1\r\n"
         "soundOn=1\r\nmusicVolume=8\r\nsoundVolume=9\r\nSoundMode=1\r\n" +
         after;
}

// One row of the settings table: the file's text, the values expected once the world is entered,
// and the exact bytes expected after the window closes.
struct FileCase {
  const char* name;
  std::optional<std::string> file;  // none: no file
  uint8_t displayA;                 // read on entering the world
  uint8_t colour3;                  // the colour number of chat channel 3
  uint8_t musicOn;
  int32_t musicStep;
  uint8_t privateSwitch;  // switch 1 of the chat channels window
  std::string written;    // after the window closes
};
// GoogleTest finds this overload through the type's namespace and prints the case's name in its
// messages instead of a dump of the object's bytes.
void PrintTo(const FileCase& c, std::ostream* os) {
  *os << c.name;
}
class SettingsFile : public OptionsTest, public ::testing::WithParamInterface<FileCase> {
 protected:
  void PrepareFiles() override {
    // Must come before the base call, which returns at once while file_ is empty and would then
    // write nothing.
    file_ = GetParam().file;
    OptionsTest::PrepareFiles();
  }
};

// The memo lines that name the settings file.
int SettingsMemoLines() {
  int n = 0;
  // The resolved path is searched for, so other lines of the memo don't count.
  for (int32_t i = 0; i < Form1->Memo1->Lines.Count(); ++i)
    if (Form1->Memo1->Lines[i].find(ResolvePath(SettingsPath())) != std::string::npos) ++n;
  return n;
}

TEST_P(SettingsFile, IsReadOnEnteringAndRewrittenWithItsOtherLinesKept) {
  const FileCase& c = GetParam();
  const std::string name = c.name;
  // Just the two refused files are reported, once each. A missing file, unknown keys, empty values
  // and another user's sound pass without a line.
  EXPECT_EQ(
      SettingsMemoLines(),
      name == "ADamagedFileReadsAsDefaults" || name == "AFileOver64KBReadsAsDefaults" ? 1 : 0);
  EXPECT_EQ(Hx_OptionForm->infoDisplayA, c.displayA);
  EXPECT_EQ(TalkMsgForm->ColourNumbers[3], c.colour3);
  EXPECT_EQ(Hx_OptionForm->MusicOn, c.musicOn);
  EXPECT_EQ(Hx_OptionForm->MusicSlider.Position, c.musicStep);
  EXPECT_EQ(Ym_ChannelForm->Switches[1], c.privateSwitch);
  // Closing rewrites the file, so the values read on entering are checked first. No control is
  // changed in between, and the written text shows what reading made of the file.
  ASSERT_NO_FATAL_FAILURE(OpenAndClose());
  EXPECT_EQ(Written(), c.written);
}

// Expected texts follow one pattern: a known key is rewritten where it first stands, in the
// writer's spelling, and missing keys are appended in the writer's order. With infoDisplayA=2 then
// infoDisplayA=4, the 2 is taken and the second line stays as it was; a lone LF or CR ends a line
// too, but CRLF is written. Sound values count only under the own User line, while infoDisplayA=5
// is taken without one. The damaged file loses even its good infoDisplayA=4 to the default 1 but
// keeps its line order; the oversized one is replaced whole.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsFile,
    ::testing::Values(
        FileCase{"NewCharacter", std::nullopt, 1, 0, 1, 8, 1, Defaults()},
        FileCase{"KeysInAnyCase", "INFODISPLAYA=3\r\nChanel3=4\r\nchannel_on2=Off\r\n", 3, 4, 1, 8,
                 0,
                 "infoDisplayA=3\r\nchanel3=4\r\nChannel_On2=Off\r\nUser=" + Id +
                     "\r\ninfoDisplayB=1\r\nchanel1=1\r\nchanel2=9\r\nchanel5=6\r\nchanel6=4\r\n"
                     "chanel7=5\r\nchatBG=0\r\nChannel_On1=On\r\nChannel_On3=On\r\n"
                     "Channel_On4=On\r\nChannel_On5=On\r\nChannel_On6=On\r\nmusicOn=1\r\n"
                     "soundOn=1\r\nmusicVolume=8\r\nsoundVolume=9\r\nSoundMode=1\r\n"},
        FileCase{"TheFirstLineWins", "infoDisplayA=2\ninfoDisplayA=4\r", 2, 0, 1, 8, 1,
                 "infoDisplayA=2\r\ninfoDisplayA=4\r\nUser=" + Id +
                     "\r\ninfoDisplayB=1\r\nchanel1=1\r\nchanel2=9\r\nchanel3=0\r\nchanel5=6\r\n"
                     "chanel6=4\r\nchanel7=5\r\nchatBG=0\r\nChannel_On1=On\r\nChannel_On2=On\r\n"
                     "Channel_On3=On\r\nChannel_On4=On\r\nChannel_On5=On\r\nChannel_On6=On\r\n"
                     "musicOn=1\r\nsoundOn=1\r\nmusicVolume=8\r\nsoundVolume=9\r\nSoundMode=1\r\n"},
        FileCase{"UnknownKeysSurvive", "emotion3=7\r\nskin=2\r\n", 1, 0, 1, 8, 1,
                 Defaults("emotion3=7\r\nskin=2\r\n")},
        FileCase{
            "AnotherUsersSoundIsNotTaken", "User=77\r\nmusicOn=0\r\nmusicVolume=3\r\n", 1, 0, 1, 8,
            1,
            "User=" + Id +
                "\r\nmusicOn=1\r\nmusicVolume=8\r\ninfoDisplayA=1\r\ninfoDisplayB=1\r\n"
                "chanel1=1\r\nchanel2=9\r\nchanel3=0\r\nchanel5=6\r\nchanel6=4\r\nchanel7=5\r\n"
                "chatBG=0\r\nChannel_On1=On\r\nChannel_On2=On\r\nChannel_On3=On\r\n"
                "Channel_On4=On\r\nChannel_On5=On\r\nChannel_On6=On\r\nsoundOn=1\r\n"
                "soundVolume=9\r\nSoundMode=1\r\n"},
        FileCase{"NoUserNoSound", "musicOn=0\r\nmusicVolume=3\r\ninfoDisplayA=5\r\n", 5, 0, 1, 8, 1,
                 "musicOn=1\r\nmusicVolume=8\r\ninfoDisplayA=5\r\nUser=" + Id +
                     "\r\ninfoDisplayB=1\r\nchanel1=1\r\nchanel2=9\r\nchanel3=0\r\nchanel5=6\r\n"
                     "chanel6=4\r\nchanel7=5\r\nchatBG=0\r\nChannel_On1=On\r\nChannel_On2=On\r\n"
                     "Channel_On3=On\r\nChannel_On4=On\r\nChannel_On5=On\r\nChannel_On6=On\r\n"
                     "soundOn=1\r\nsoundVolume=9\r\nSoundMode=1\r\n"},
        FileCase{"TheOwnSound", UserLine + "musicOn=0\r\nmusicVolume=3\r\nSoundMode=2\r\n", 1, 0, 0,
                 3, 1,
                 UserLine +
                     "musicOn=0\r\nmusicVolume=3\r\nSoundMode=2\r\ninfoDisplayA=1\r\n"
                     "infoDisplayB=1\r\nchanel1=1\r\nchanel2=9\r\nchanel3=0\r\nchanel5=6\r\n"
                     "chanel6=4\r\nchanel7=5\r\nchatBG=0\r\nChannel_On1=On\r\nChannel_On2=On\r\n"
                     "Channel_On3=On\r\nChannel_On4=On\r\nChannel_On5=On\r\nChannel_On6=On\r\n"
                     "soundOn=1\r\nsoundVolume=9\r\n"},
        FileCase{"EmptyValuesAreAbsent", "infoDisplayA=\r\nChannel_On2=\r\n", 1, 0, 1, 8, 1,
                 "infoDisplayA=1\r\nChannel_On2=On\r\nUser=" + Id +
                     "\r\ninfoDisplayB=1\r\nchanel1=1\r\nchanel2=9\r\nchanel3=0\r\nchanel5=6\r\n"
                     "chanel6=4\r\nchanel7=5\r\nchatBG=0\r\nChannel_On1=On\r\n"
                     "Channel_On3=On\r\nChannel_On4=On\r\nChannel_On5=On\r\nChannel_On6=On\r\n"
                     "musicOn=1\r\nsoundOn=1\r\nmusicVolume=8\r\nsoundVolume=9\r\nSoundMode=1\r\n"},
        FileCase{"ADamagedFileReadsAsDefaults", "infoDisplayA=4\r\nchanel3=x7\r\nUser=", 1, 0, 1, 8,
                 1,
                 "infoDisplayA=1\r\nchanel3=0\r\nUser=" + Id +
                     "\r\ninfoDisplayB=1\r\nchanel1=1\r\nchanel2=9\r\nchanel5=6\r\n"
                     "chanel6=4\r\nchanel7=5\r\nchatBG=0\r\nChannel_On1=On\r\nChannel_On2=On\r\n"
                     "Channel_On3=On\r\nChannel_On4=On\r\nChannel_On5=On\r\nChannel_On6=On\r\n"
                     "musicOn=1\r\nsoundOn=1\r\nmusicVolume=8\r\nsoundVolume=9\r\nSoundMode=1\r\n"},
        FileCase{"AFileOver64KBReadsAsDefaults", Oversized(), 1, 0, 1, 8, 1, Defaults()}),
    [](const auto& info) { return std::string(info.param.name); });

// The volumes the frames give the sound object for the values read on entering.
struct SoundCase {
  const char* name;
  std::string file;
  // The volumes expected on the sound object, not the steps of the file.
  int32_t music, effects;
};
void PrintTo(const SoundCase& c, std::ostream* os) {
  *os << c.name;
}
class Volumes : public OptionsTest, public ::testing::WithParamInterface<SoundCase> {
 protected:
  void PrepareFiles() override {
    // The own User line goes first because sound values are taken only from a file that names this
    // character; without it every case would give the default volumes.
    file_ = UserLine + GetParam().file;
    OptionsTest::PrepareFiles();
  }
};

TEST_P(Volumes, FollowTheStepsAndSwitchesEveryFrame) {
  const SoundCase& c = GetParam();
  // Fatal, because the lines below dereference the sound object.
  ASSERT_EQ(SoundReady, 1);
  Frame();
  EXPECT_EQ(Sound->MusicVolume, c.music);
  EXPECT_EQ(Sound->EffectVolume, c.effects);
}

// A step s gives s * 300 - 3600 for music and s * 300 - 3000 for effects: the default steps 8 and
// 9 give -1200 and -300. A switch that is off gives -10000 whatever the step. Steps 0 and 10 are
// both accepted; 11 is out of range and falls back to the default 8, hence -1200. SoundMode 2
// leaves the music formula as it is.
INSTANTIATE_TEST_SUITE_P(
    Table, Volumes,
    ::testing::Values(SoundCase{"Defaults", "", 8 * 300 - 3600, 9 * 300 - 3000},
                      SoundCase{"Quietest", "musicVolume=0\r\nsoundVolume=0\r\n", -3600, -3000},
                      SoundCase{"Loudest", "musicVolume=10\r\nsoundVolume=10\r\n", -600, 0},
                      SoundCase{"MusicOff", "musicOn=0\r\nmusicVolume=10\r\n", -10000, -300},
                      SoundCase{"SoundOff", "soundOn=0\r\n", -1200, -10000},
                      SoundCase{"WaveMusic", "SoundMode=2\r\nmusicVolume=2\r\n", -3000, -300},
                      SoundCase{"StepOutOfRange", "musicVolume=11\r\n", -1200, -300}),
    [](const auto& info) { return std::string(info.param.name); });

class OptionClicks : public OptionsTest {
 protected:
  void Open() {
    Hx_OptionForm->Toggle();
    Frame();
    ASSERT_TRUE(Hx_OptionForm->Visible);
  }
  // Switch i of the window on the screen.
  void ClickSwitch(int32_t i) { ClickAt(344 + 150 + 22, 42 + 35 * i + 12); }
};

TEST_F(OptionClicks, TheFightSwitchesGoToTheServerAsTheyAreClicked) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // Remembers how many messages came earlier, so that only those caused by the clicks are
  // compared.
  const size_t before = server_->Received().size();
  ClickSwitch(0);
  EXPECT_EQ(Hx_OptionForm->ServerSwitch1, 0);
  ClickSwitch(1);
  ClickSwitch(0);
  // The messages cross a socket, so frames run until all three have arrived before the list is
  // copied.
  ASSERT_TRUE(FramesUntil([&] { return server_->Received().size() >= before + 3; }));
  const std::vector<std::string> got = server_->Received();
  // Each message is 0x21, the switch's number counted from 1, and its new state: first off, second
  // off, first on again. The explicit length 3 is needed because a plain literal would end at its
  // zero byte.
  EXPECT_EQ(
      std::vector<std::string>(got.begin() + std::ptrdiff_t(before), got.end()),
      (std::vector<std::string>{std::string("\x21\x01\x00", 3), std::string("\x21\x02\x00", 3),
                                std::string("\x21\x01\x01", 3)}));
  // The window shows each switch as the click left it.
  EXPECT_EQ(Shown().Pixel(344 + 150 + 5, 42 + 5), Rgb(hud_colours::On));
  EXPECT_EQ(Shown().Pixel(344 + 150 + 5, 77 + 5), Rgb(hud_colours::Off));
}

TEST_F(OptionClicks, TheServersSwitchesAndRefusalsShowInTheWindowAndThePanel) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // Message 33/2 carries both states, here first off and second on, the reverse of what the clicks
  // test ends with.
  Deliver(TBodyBuilder(33, 2).U8(0).U8(1), [] { return Hx_OptionForm->ServerSwitch1 == 0; });
  EXPECT_EQ(Shown().Pixel(344 + 150 + 5, 42 + 5), Rgb(hud_colours::Off));
  EXPECT_EQ(Shown().Pixel(344 + 150 + 5, 77 + 5), Rgb(hud_colours::On));
  // Hidden first, so that the wait below can end only when the refusal shows the panel again.
  Px_MsgPanel->Visible = false;
  Deliver(TBodyBuilder(33, 1).U8(1), [] { return Px_MsgPanel->Visible; });
  EXPECT_EQ(PanelText(), cp874("ฝ่ายตรงข้ามยังไม่เปิดสวิทช์  PK"));
}

TEST_F(OptionClicks, TheNameDisplaySwitchCyclesItsModeAndKeepsIt) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // The mode starts at 1 and wraps from 5 back to 1. The sixth click leaves it at 2, which differs
  // from the default, so the file check below can tell a kept value from a fresh one.
  for (uint8_t mode : {2, 3, 4, 5, 1, 2}) {
    ClickSwitch(3);
    EXPECT_EQ(Hx_OptionForm->infoDisplayA, mode);
  }
  ClickSwitch(4);
  EXPECT_EQ(Hx_OptionForm->infoDisplayB, 2);
  ClickAt(344 + 193 + 35, 364 + 12);
  // The two lines are adjacent because there was no earlier file and the keys are written in the
  // writer's own order.
  EXPECT_NE(Written().find("infoDisplayA=2\r\ninfoDisplayB=2\r\n"), std::string::npos) << Written();
}

TEST_F(OptionClicks, TheColourArrowsWrapAndTheBackgroundToo) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // Taken from the form instead of a fixed number, so the test holds for whatever colour the
  // channel starts with.
  const uint8_t first = TalkMsgForm->ColourNumbers[7];
  for (int i = 0; i < 10; ++i) ClickAt(344 + 430 + 7, 48 + 35 * 4 + 6);
  EXPECT_EQ(TalkMsgForm->ColourNumbers[7], first) << "ten steps bring the alliance colour back";
  EXPECT_EQ(TalkMsgForm->Background, 0);
  ClickAt(344 + 355 + 7, 48 + 35 * 6 + 6);
  // One click on this arrow goes from 0 to 2, round the end of the range instead of below zero.
  EXPECT_EQ(TalkMsgForm->Background, 2);
}

TEST_F(OptionClicks, TheChannelsSwitchOpensTheChannelsWindowWhoseSwitchesTheFileKeeps) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ClickSwitch(2);
  ASSERT_TRUE(Ym_ChannelForm->Visible);
  // The channels window's switch 1 (private) at its place.
  ClickAt(422 + 80 + 22, 28 + 42 + 35 + 12);
  // Switches count from 0 but the file's keys from 1: index 1 is Channel_On2, the line looked for
  // at the end.
  EXPECT_EQ(Ym_ChannelForm->Switches[1], 0);
  // The picture changes only when a frame is drawn, so one runs before the pixel is read.
  Frame();
  EXPECT_EQ(Shown().Pixel(422 + 80 + 3, 28 + 77 + 3), Rgb(hud_colours::Off));
  ClickAt(344 + 193 + 35, 364 + 12);
  EXPECT_NE(Written().find("Channel_On2=Off\r\n"), std::string::npos);
}

TEST_F(OptionClicks, TheHeadsetKeepsTheChannelOfEverybodyOn) {
  // While this item is in equipment slot 6, the click on switch 5 is refused with a notice that
  // stays for 5000 ms.
  Player->Equipment[6].ItemId = 46006;
  Ym_ChannelForm->Show();
  Frame();
  ClickAt(422 + 80 + 22, 28 + 42 + 35 * 5 + 12);
  EXPECT_EQ(Ym_ChannelForm->Switches[5], 1);
  EXPECT_EQ(PanelText(), cp874("ใส่หูฟังไม่สามารถปิดช่องเสียงรวม"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 5000u);
  // With the item gone the same click goes through, which shows that the refusal came from the
  // item and not from a missed switch.
  Player->Equipment[6].ItemId = 0;
  ClickAt(422 + 80 + 22, 28 + 42 + 35 * 5 + 12);
  EXPECT_EQ(Ym_ChannelForm->Switches[5], 0);
}

}  // namespace

namespace {

// The options window drawn from the sample game's pictures, against
// tests/hud/golden/options_window.png. To accept a deliberate change of the
// drawing, run with CLIENT_UPDATE_GOLDEN=1 or --update_expected and look at
// the picture.
class OptionsGolden : public HudWorldTest {
 protected:
  // The sample game is copied first; removing the music and writing Setup.ini then act on the
  // copy.
  void PrepareFiles() override {
    CopyBuiltSampleGame(folder_.Path());
    // The window is the picture; the maps' music stays out of it.
    std::filesystem::remove_all(folder_.Path() / "Mp3s");
    // No status service: nothing listens on port 1.
    folder_.Write("Setup.ini", "[System]\r\nLightAddress=127.0.0.1\r\nStatusPort=1\r\n");
  }
  // Reads the rectangle row by row, right and bottom edges excluded. The pixels lie without gaps
  // at 16 bits each, so a row is w * 2 bytes long.
  TPngImage Shot(const TRect& r) {
    std::vector<uint16_t> pixels;
    for (int32_t y = r.Top; y < r.Bottom; ++y)
      for (int32_t x = r.Left; x < r.Right; ++x) pixels.push_back(Shown().Pixel(x, y));
    const int32_t w = r.Right - r.Left;
    return ImageFromPixels16(pixels.data(), w * 2, w, r.Bottom - r.Top, false);
  }
};

TEST_F(OptionsGolden, TheWindowWithItsSwitchesSlidersColoursAndAHelpText) {
  Hx_OptionForm->Toggle();
  // The pointer on the alliance colour row: its help text shows.
  Input().Move(344 + 300, 48 + 35 * 4 + 4);
  Frame();
  Frame();
  ASSERT_TRUE(Hx_OptionForm->Visible);
  // Fatal, so that no picture is compared or accepted unless the pointer is on the row whose help
  // text belongs in it.
  ASSERT_EQ(Hx_OptionForm->HoveredItem, 9);
  const std::string golden =
      std::string(CLIENT_SOURCE_DIR) + "/tests/hud/golden/options_window.png";
  // A run that writes the golden picture has compared nothing, so it is reported as skipped and
  // not as passed. The rectangle is 456 by 406 pixels.
  if (UpdateOrCompareGolden(Shot(TRect{344, 0, 800, 406}), golden))
    GTEST_SKIP() << "wrote " << golden;
}

}  // namespace
