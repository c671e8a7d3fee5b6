// The music player in the entered world: the tracks it lists from the mp3s
// folder and its play list file each time it opens, what its transport
// buttons and the track list's clicks play on the main window's media player
// as the fake clock moves the sound on, the tags its frames read, and the
// sort whose thread hands the new order to the main loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "core/loading_thread.h"
#include "hud/mp3_player_form.h"
#include "hud/option_form.h"
#include "hud/settings_file.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/sound_mixer.h"
#include "tests/hud/hud_world_fixture.h"
#include "tests/kit/built_sample_game.h"
#include "tests/kit/golden_check.h"
#include "tests/kit/png_image.h"
#include "tools/sample_game.h"
#include "tools/wav_writer.h"

namespace {

namespace fs = std::filesystem;

// One sound file to be written for a test. The three tag texts go to MakeMp3 as they are.
struct Track {
  std::string Name;  // under mp3s
  std::string Title, Artist, Album;
  // 40 frames last about a second, short enough for a test to wait for the track's end.
  uint32_t Frames = 40;
};

class Mp3Player : public HudWorldTest {
 protected:
  void PrepareFiles() override {
    // The program's path has to point at the test's folder first, since the next line builds its
    // directory from AppPath.
    SetAppPath(folder_.Folder());
    ForceDirectories(AppPath + "user");
    // The tracks come from a virtual method, so a derived suite changes the folder by overriding
    // it and keeps the rest of this preparation.
    for (const Track& t : Tracks()) WriteTrack(t);
    if (!PlayList().empty()) folder_.Write("mp3s/Winamp.bm", PlayList());
  }
  virtual std::vector<Track> Tracks() const {
    // The names mix their case and one has two dots. In plain byte order C.MP3 would come first;
    // the player has to list a, b, C.
    return {{"b.mp3", "", "", ""}, {"a.song.mp3", "", "", ""}, {"C.MP3", "", "", ""}};
  }
  virtual std::string PlayList() const { return ""; }
  void WriteTrack(const Track& t) {
    Mp3Shape shape;
    shape.Frames = t.Frames;
    shape.Title = t.Title;
    shape.Artist = t.Artist;
    shape.Album = t.Album;
    const std::vector<uint8_t> bytes = MakeMp3(shape);
    // The string is built from the iterator range, so zero bytes inside the sound data are kept.
    folder_.Write("mp3s/" + t.Name, std::string(bytes.begin(), bytes.end()));
  }
  std::string TrackPath(const std::string& name) const {
    return (folder_.Path() / "mp3s" / name).string();
  }

  TPx_Mp3PlayerForm& Form() { return *Px_Mp3PlayerForm; }
  // Opened as the music item's use opens it, then dragged by its top edge below the status
  // bar, so that every button lies free.
  void Open() {
    // The checks in here end only this helper when they fail, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    Form().Show();
    Frame();
    ASSERT_TRUE(Form().Visible);
    Input().Move(470, 40);
    Frame();
    // The button goes down at y 40 and comes up at 240, with a frame after the move for the form
    // to follow. A Top of 200 or more afterwards proves that the drag took hold.
    Input().Press();
    Input().Move(470, 240);
    Frame();
    Input().Release();
    Frame();
    ASSERT_GE(Form().Top, 200);
  }
  // Transport buttons 0..8: play, pause, stop, next, previous, repeat, volume down and up, size.
  void ClickButton(int32_t k) { ClickAt(Form().Left + 31 + 40 * k + 20, Form().Top + 47); }
  // The middle of a 20 pixel line, with the first line starting 102 below the form's top: row 2
  // lies at Top + 152. Rows count from 0, and no scroll position enters, so it fits a list
  // standing at its top.
  int32_t LineY(int32_t row) const { return Px_Mp3PlayerForm->Top + 102 + 20 * row + 10; }
  void DoubleClickLine(int32_t row) {
    const int32_t x = Form().Left + 60;
    // The pointer rests on the line for one frame before the double click, and one more frame runs
    // after it.
    Input().Move(x, LineY(row));
    Frame();
    Input().DoubleClick(x, LineY(row));
    Frame();
  }
  // What the media player plays, as heard: the file name, or empty for silence.
  static std::string Heard() {
    // Only the media player's voice counts; other sounds of the game are passed over. A paused
    // player has no audible voice, so the tests see a pause as silence.
    for (const TAudibleVoice& v : AudibleVoices())
      if (v.MediaPlayer) return ExtractFileName(v.FileName);
    return "";
  }
  static int32_t HeardVolume() {
    for (const TAudibleVoice& v : AudibleVoices())
      if (v.MediaPlayer) return v.Volume;
    return 1;
  }
  // Frames of the fake clock alone, for what needs no message from the server.
  template <typename F>
  bool FramesOnly(F done) {
    // The condition is asked before each frame, so one that already holds costs no frame. It is
    // asked once more at the end, which lets the last frame of the budget count; it must therefore
    // bear being called repeatedly.
    for (int32_t i = 0; i < FrameBudget && !done(); ++i) Frame();
    return done();
  }
  std::vector<uint16_t> Colours() { return Form().TrackList.Colors; }
  int MemoLinesWith(const std::string& text) {
    int n = 0;
    // Lines are counted, not occurrences, so a message that is to appear once gives 1.
    for (int32_t i = 0; i < Form1->Memo1->Lines.Count(); ++i)
      if (Form1->Memo1->Lines[i].find(text) != std::string::npos) ++n;
    return n;
  }
  // The lists stay parallel: every track has its line, title, artist and path.
  void ExpectParallel() {
    const size_t n = Form().Paths.size();
    EXPECT_EQ(Form().TrackList.Lines.size(), n);
    EXPECT_EQ(Form().TrackList.Colors.size(), n);
    EXPECT_EQ(Form().Titles.size(), n);
    EXPECT_EQ(Form().Artists.size(), n);
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const std::string& p : Form().Paths) names.push_back(ExtractFileName(p));
    return names;
  }
};

using Lines = std::vector<std::string>;

// The folder's names in order without regard to case, each up to its first dot.
TEST_F(Mp3Player, TheFolderIsListedInOrderByNamesToTheirFirstDot) {
  // Showing the form is enough to fill the list; the drag of Open is needed only where the test
  // clicks.
  Form().Show();
  EXPECT_EQ(Form().TrackList.Lines, (Lines{"a", "b", "C"}));
  EXPECT_EQ(Names(), (Lines{"a.song.mp3", "b.mp3", "C.MP3"}));
  ExpectParallel();
}

// Each opening drops the tracks whose files are gone and adds the new ones, keeping the
// playing track the same track.
TEST_F(Mp3Player, EachOpeningPrunesMissingFilesAndAddsNewOnes) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // C.MP3 is the third line. With a.song.mp3 gone it becomes index 1, and d.mp3 is added behind
  // it.
  DoubleClickLine(2);
  ASSERT_EQ(Heard(), "C.MP3");
  fs::remove(TrackPath("a.song.mp3"));
  WriteTrack({"d.mp3", "", "", ""});
  // The folder is read again when the form opens, so it has to be closed and shown once more to
  // notice the changes.
  Form().Hide();
  Form().Show();
  EXPECT_EQ(Names(), (Lines{"b.mp3", "C.MP3", "d.mp3"}));
  EXPECT_EQ(Form().TrackList.Lines.back(), "d");
  EXPECT_EQ(Form().Current, 1) << "the playing track keeps its place in the list";
  EXPECT_EQ(Colours()[1], TPx_Mp3PlayerForm::CurrentColour);
  ExpectParallel();
}

struct PlayListCase {
  const char* name;
  // Pairs of lines: a sound's path, then the title to show for it.
  std::string file;  // the play list, with @ for the folder of the tracks
  Lines lines;       // after the folder's a, b and C
  // How many memo lines speak of the play list after the first opening: 0 for a list read through,
  // 1 for one that is damaged or too large.
  int memoLines;
};
void PrintTo(const PlayListCase& c, std::ostream* os) {
  *os << c.name;
}

class Mp3PlayLists : public Mp3Player, public ::testing::WithParamInterface<PlayListCase> {
 protected:
  void PrepareFiles() override {
    Mp3Player::PrepareFiles();
    // These lie in a subfolder, which the folder's own listing does not take in, so they can reach
    // the list only through the play list.
    WriteTrack({"other/x.mp3", "", "", ""});
    WriteTrack({"other/y.mp3", "", "", ""});
    std::string text = GetParam().file;
    const std::string root = folder_.Path().string() + "/mp3s/";
    // The search goes on from the place just replaced, so root itself must hold no @, or the loop
    // would find it again.
    for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at))
      text.replace(at, 1, root);
    folder_.Write("mp3s/Winamp.bm", text);
  }
};

TEST_P(Mp3PlayLists, PairsAddTheirTitlesOnceAndADamagedFileSaysSoOnce) {
  const PlayListCase& c = GetParam();
  Form().Show();
  // The folder's tracks come first in their own order, and the play list's follow in the order of
  // the file.
  Lines expected{"a", "b", "C"};
  expected.insert(expected.end(), c.lines.begin(), c.lines.end());
  EXPECT_EQ(Form().TrackList.Lines, expected);
  ExpectParallel();
  EXPECT_EQ(MemoLinesWith("Play list"), c.memoLines);
  Form().Hide();
  // The second opening reads the same folder and play list again, and the count must not grow.
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(Form().TrackList.GetCount(), int32_t(expected.size())) << "nothing is added twice";
  // The player goes on: its last line plays.
  DoubleClickLine(int32_t(expected.size()) - 1);
  EXPECT_TRUE(Form().Playing);
  EXPECT_FALSE(Heard().empty());
}

// Good pairs, more than a real list holds: none of them is taken.
std::string OversizedPlayList() {
  // The first pair names a real file, so First would show up in the list if any part of the file
  // were used. The filler pairs then take the text just past 1048576 bytes.
  std::string text = "@other/x.mp3\r\nFirst\r\n";
  while (text.size() <= 1024 * 1024) text += "/nowhere/none.mp3\r\nGone\r\n";
  return text;
}
// The first 46 characters end with "forty-six", so the cut drops only the exclamation marks.
const std::string Long50 = "An entry title that runs on past the forty-six!!!";
// What stands before the damage is kept: BinaryBytes lists First but not the good pair after the
// bad line. A missing file is left out without a memo line, and B.mp3 is known as the folder's
// b.mp3 in spite of its case. The binary text is given its length because its second byte is zero.
INSTANTIATE_TEST_SUITE_P(
    Table, Mp3PlayLists,
    ::testing::Values(
        PlayListCase{"PairsInOrder",
                     "@other/x.mp3\r\nFirst\r\n@other/y.mp3\r\nSecond\r\n",
                     {"First", "Second"},
                     0},
        PlayListCase{"LineFeedsOnlyAndNoLastEnd",
                     "@other/x.mp3\nFirst\n@other/y.mp3\nSecond",
                     {"First", "Second"},
                     0},
        PlayListCase{"AFolderTrackIsListedOnce",
                     "@B.mp3\r\nAgain\r\n@other/x.mp3\r\nFirst\r\n",
                     {"First"},
                     0},
        PlayListCase{
            "ATitleIsCutTo46", "@other/x.mp3\r\n" + Long50 + "\r\n", {Long50.substr(0, 46)}, 0},
        PlayListCase{"AMissingFileIsLeftOut",
                     "@none.mp3\r\nGone\r\n@other/y.mp3\r\nSecond\r\n",
                     {"Second"},
                     0},
        PlayListCase{
            "ANameWithoutItsTitle", "@other/x.mp3\r\nFirst\r\n@other/y.mp3\r\n", {"First"}, 1},
        PlayListCase{"BinaryBytes",
                     "@other/x.mp3\r\nFirst\r\n" + std::string("\x01\0\xFF", 3) +
                         "\r\n@other/y.mp3\r\nSecond\r\n",
                     {"First"},
                     1},
        PlayListCase{"AFileOver1MBIsNotRead", OversizedPlayList(), {}, 1}));

class Mp3Transport : public Mp3Player {
 protected:
  void SetUp() override {
    Mp3Player::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be asked for
    // here before going on.
    if (HasFatalFailure()) return;
    // Without sound the play button does nothing, and the tests below would fail for a reason of
    // their surroundings.
    ASSERT_EQ(SoundReady, 1);
    ASSERT_NO_FATAL_FAILURE(Open());
  }
  // Frames until the media player is heard playing the file, or falls silent.
  bool FramesUntilHeard(const std::string& name) {
    return FramesOnly([&] { return Heard() == name; });
  }
};

TEST_F(Mp3Transport, NextPlaysOnAndStopsAfterTheLastTrackWithoutRepeat) {
  ClickButton(0);
  EXPECT_EQ(Heard(), "a.song.mp3") << "play with nothing chosen starts at the first track";
  // While a track plays, its line has 63488 and the others 64512. After the stop below, all lines
  // are back at 65535.
  EXPECT_EQ(Colours(), (std::vector<uint16_t>{63488, 64512, 64512}));
  ClickButton(3);
  EXPECT_EQ(Heard(), "b.mp3");
  ClickButton(3);
  EXPECT_EQ(Heard(), "C.MP3");
  // There is no track after the third and repeat is off, so this click ends the play: no current
  // track is left, which is index -1, and the seek bar can no longer be moved.
  ClickButton(3);
  EXPECT_EQ(Heard(), "");
  EXPECT_FALSE(Form().Playing);
  EXPECT_EQ(Form().Current, -1);
  EXPECT_EQ(Colours(), (std::vector<uint16_t>{65535, 65535, 65535}));
  EXPECT_FALSE(Form().SeekBar.Adjustable);
}

TEST_F(Mp3Transport, RepeatWrapsBothWays) {
  ClickButton(5);
  EXPECT_TRUE(Form().Repeat);
  EXPECT_TRUE(Form().RepeatButton.StayDown);
  ClickButton(0);
  // From index 0 previous goes round to index 2, and the next click on button 3 comes back from 2
  // to 0.
  ClickButton(4);
  EXPECT_EQ(Heard(), "C.MP3") << "previous on the first track plays the last";
  ClickButton(3);
  EXPECT_EQ(Heard(), "a.song.mp3") << "next on the last track plays the first";
  // A second click on the repeat button switches it off again.
  ClickButton(5);
  ClickButton(4);
  EXPECT_EQ(Heard(), "a.song.mp3") << "without repeat previous on the first does nothing";
}

TEST_F(Mp3Transport, ATrackEndMovesToTheNextAndTheLastEndStops) {
  DoubleClickLine(1);
  ASSERT_EQ(Heard(), "b.mp3");
  // The double click plays the line and leaves none chosen.
  EXPECT_EQ(Form().Selected, -1);
  // No button is clicked from here on: the frames move the fake clock over the end of the short
  // track, and the player goes on by itself.
  ASSERT_TRUE(FramesUntilHeard("C.MP3"));
  EXPECT_EQ(Form().Current, 2);
  ASSERT_TRUE(FramesOnly([&] { return !Form().Playing; }));
  EXPECT_EQ(Heard(), "");
  EXPECT_EQ(Colours(), (std::vector<uint16_t>{65535, 65535, 65535}));
}

TEST_F(Mp3Transport, AChosenLinePlaysOnPlayAndPauseHoldsThePosition) {
  // A single click only chooses the line. The play button then starts the chosen line instead of
  // the first.
  ClickAt(Form().Left + 60, LineY(2));
  EXPECT_EQ(Form().Selected, 2);
  EXPECT_EQ(Colours()[2], TPx_Mp3PlayerForm::ChosenColour);
  ClickButton(0);
  EXPECT_EQ(Heard(), "C.MP3");
  EXPECT_TRUE(Form().PlayButton.StayDown);
  ClickButton(1);
  EXPECT_TRUE(Form().Paused);
  EXPECT_TRUE(Form().PauseButton.StayDown);
  EXPECT_FALSE(Form().PlayButton.StayDown);
  EXPECT_EQ(Heard(), "");
  // The clock runs on for twenty frames while the position has to stay exactly here, so the pause
  // holds the sound itself and not just its button.
  const uint32_t held = Form1->MediaPlayer1->Position();
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(Form1->MediaPlayer1->Position(), held);
  ClickButton(0);
  EXPECT_EQ(Heard(), "C.MP3") << "play goes on from the pause";
  EXPECT_FALSE(Form().Paused);
  EXPECT_FALSE(Form().PauseButton.StayDown);
  // At least the held position, as the sound may already have moved on during the click.
  EXPECT_GE(Form1->MediaPlayer1->Position(), held);
  // Unlike a pause, a stop takes the position back to 0.
  ClickButton(2);
  EXPECT_EQ(Heard(), "");
  EXPECT_EQ(Form1->MediaPlayer1->Position(), 0u);
}

TEST_F(Mp3Transport, ASeekWhilePausedStaysPaused) {
  ClickButton(0);
  ClickButton(1);
  ASSERT_TRUE(Form().Paused);
  const TRect bar = Form().SeekBar.GetScreenRect();
  // The click lands at three quarters of the bar, and the check asks only for more than half,
  // which leaves room for the bar's rounding.
  ClickAt(bar.Left + (bar.Right - bar.Left) * 3 / 4, (bar.Top + bar.Bottom) / 2);
  const uint32_t at = Form1->MediaPlayer1->Position();
  EXPECT_GT(at, Form1->MediaPlayer1->Length() / 2);
  EXPECT_EQ(Heard(), "");
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(Form1->MediaPlayer1->Position(), at);
  // The pause button works both ways: a second click resumes the play.
  ClickButton(1);
  EXPECT_EQ(Heard(), "a.song.mp3") << "the pause button goes on from the new place";
}

TEST_F(Mp3Transport, AClickOnTheSeekBarMovesThePlay) {
  ClickButton(0);
  const TRect bar = Form().SeekBar.GetScreenRect();
  ClickAt(bar.Left + (bar.Right - bar.Left) * 3 / 4, (bar.Top + bar.Bottom) / 2);
  // The track is playing, so its position keeps moving and only a lower limit can be asked for.
  EXPECT_GT(Form1->MediaPlayer1->Position(), Form1->MediaPlayer1->Length() / 2);
  EXPECT_EQ(Heard(), "a.song.mp3");
}

struct VolumeCase {
  const char* name;
  int32_t start;
  int32_t button;  // 6 down, 7 up
  int32_t clicks;
  int32_t end;
};
void PrintTo(const VolumeCase& c, std::ostream* os) {
  *os << c.name;
}
class Mp3Volumes : public Mp3Transport, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(Mp3Volumes, StepBy50Inside0To1000) {
  const VolumeCase& c = GetParam();
  // The volume is set on the media player and the form reopened, because the form takes the volume
  // over when it opens.
  Form1->MediaPlayer1->SetAudioVolume(c.start);
  Form().Hide();
  Form().Show();
  ASSERT_EQ(Form().Volume, c.start) << "opening takes the media player's volume";
  // A track has to play, or there would be no voice whose volume could be heard.
  ClickButton(0);
  // A click moves the volume by 50 and stops at the ends: 980 becomes 1000, 30 becomes 0, and 500
  // after two clicks down is 400.
  for (int i = 0; i < c.clicks; ++i) ClickButton(c.button);
  EXPECT_EQ(Form().Volume, c.end);
  EXPECT_EQ(Form1->MediaPlayer1->AudioVolume(), c.end);
  ClickButton(3);
  EXPECT_EQ(Form1->MediaPlayer1->AudioVolume(), c.end) << "the next track keeps it";
  // The voice has a scale of its own; only the two ends of 0 to 1000 are compared with it.
  if (c.end == 0) EXPECT_EQ(HeardVolume(), SoundVolumeSilent);
  if (c.end == 1000) EXPECT_EQ(HeardVolume(), SoundVolumeFull);
}

INSTANTIATE_TEST_SUITE_P(Table, Mp3Volumes,
                         ::testing::Values(VolumeCase{"UpAt980", 980, 7, 1, 1000},
                                           VolumeCase{"UpStaysAt1000", 1000, 7, 2, 1000},
                                           VolumeCase{"DownAt30", 30, 6, 1, 0},
                                           VolumeCase{"DownTwice", 500, 6, 2, 400}));

TEST_F(Mp3Transport, TheSizeButtonShrinksToTheTransportRowAndBack) {
  ClickButton(8);
  // The list and its scroll bar are checked without waiting for the resize. The panel around them
  // is looked at only after it.
  EXPECT_FALSE(Form().TrackList.Visible);
  EXPECT_FALSE(Form().ScrollBar.Visible);
  ASSERT_TRUE(FramesOnly([&] { return !Form().Resizing; }));
  EXPECT_EQ(Form().Height, TPx_Mp3PlayerForm::SmallHeight);
  EXPECT_FALSE(Form().ListPanel.Visible);
  ClickButton(8);
  ASSERT_TRUE(FramesOnly([&] { return !Form().Resizing; }));
  EXPECT_EQ(Form().Height, TPx_Mp3PlayerForm::FullHeight);
  EXPECT_TRUE(Form().ListPanel.Visible);
  EXPECT_EQ(Form().ListPanel.Height, TPx_Mp3PlayerForm::FullHeight - 93);
  EXPECT_TRUE(Form().TrackList.Visible);
  EXPECT_TRUE(Form().ScrollBar.Visible);
}

TEST_F(Mp3Transport, WithoutSoundNothingPlays) {
  SoundReady = 0;
  ClickButton(0);
  ClickButton(7);
  // Set back before the checks, since the switch is a global and the other tests need it at 1.
  SoundReady = 1;
  EXPECT_FALSE(Form().Playing);
  EXPECT_EQ(Heard(), "");
}

// Opening the player turns the game's own music off and writes the settings file; a second
// opening leaves the switch as it is.
TEST_F(Mp3Player, OpeningTurnsTheGameMusicOffOnce) {
  ASSERT_EQ(Hx_OptionForm->MusicOn, 1);
  Form().Show();
  EXPECT_EQ(Hx_OptionForm->MusicOn, 0);
  // The settings are read back from the disk right after the opening, which proves that they are
  // written then and not only when the form closes.
  std::string written;
  ASSERT_TRUE(ReadWholeFile(SettingsFilePath(uint32_t(OwnId)), written));
  EXPECT_NE(written.find("musicOn=0"), std::string::npos);
  Form().Hide();
  Form().Show();
  EXPECT_EQ(Hx_OptionForm->MusicOn, 0);
}

class Mp3TagPass : public Mp3Player {
 protected:
  // The order of the titles differs from that of the file names, so a sort by title really moves
  // the tracks. Listed by name the rows are 0 aaa, 1 bad, 2 mid and 3 zed; the tests that follow
  // use these numbers.
  std::vector<Track> Tracks() const override {
    return {{"zed.mp3", "Alpha", "Yvonne", "First Album"},
            {"mid.mp3", "Zulu", "Adam", ""},
            {"aaa.mp3", "", "", ""}};
  }
  void PrepareFiles() override {
    Mp3Player::PrepareFiles();
    // It has the right extension but no sound in it, so it is listed like the others and fails
    // only when it is read or played.
    folder_.Write("mp3s/bad.mp3", std::string("no frames in here, only words"));
  }
};

TEST_F(Mp3TagPass, TheFramesReadOneTagEachWithAndWithoutATag) {
  Form().Show();
  EXPECT_EQ(Form().TrackList.Lines, (Lines{"aaa", "bad", "mid", "zed"}));
  // A single frame fills the title of the first track and leaves the second for the next frame.
  Frame();
  EXPECT_FALSE(Form().Titles[0].empty());
  EXPECT_TRUE(Form().Titles[1].empty()) << "one tag a frame";
  // The tags are read from the top of the list down, so a title on the last track means that the
  // pass is through.
  ASSERT_TRUE(FramesOnly([&] { return !Form().Titles.back().empty(); }));
  // A file without a title in its tag gets its file name with the extension.
  EXPECT_EQ(Form().Titles, (Lines{"aaa.mp3", "bad.mp3", "Zulu", "Alpha"}));
  EXPECT_EQ(Form().Artists, (Lines{"Unknown Artist", "Unknown Artist", "Adam", "Yvonne"}));
  // The artist starts at column 26; 40 frames last a second.
  const auto line = [](const std::string& title, const std::string& rest) {
    // Pads the title to 25 characters, so it must not be longer than that: "Zulu" is followed by
    // 21 spaces.
    return title + std::string(25 - title.size(), ' ') + rest;
  };
  EXPECT_EQ(Form().TrackList.Lines,
            (Lines{line("aaa.mp3", "Unknown Artist  0:01"), line("bad.mp3", "Unknown Artist  0:00"),
                   line("Zulu", "Adam  0:01"), line("Alpha", "Yvonne  0:01")}));
  ExpectParallel();
}

// A play list may name a sound that is no MP3 file: it keeps its line, takes its file name as
// its title, and the tag pass goes on past it.
class Mp3TagPassWithAWave : public Mp3TagPass {
 protected:
  void PrepareFiles() override {
    Mp3TagPass::PrepareFiles();
    WavShape shape;
    const std::vector<uint8_t> wave = MakeWav(shape);
    folder_.Write("mp3s/other/tone.wav", std::string(wave.begin(), wave.end()));
    // The second pair names a track that the folder already gave, so the list grows by the wave
    // alone.
    folder_.Write("mp3s/Winamp.bm", folder_.Path().string() + "/mp3s/other/tone.wav\r\nA tone\r\n" +
                                        TrackPath("zed.mp3") + "\r\nAgain\r\n");
  }
};

TEST_F(Mp3TagPassWithAWave, TheTagPassGoesOnPastIt) {
  Form().Show();
  ASSERT_EQ(Form().TrackList.Lines.back(), "A tone") << "zed.mp3 is the folder's already";
  // Waits until no title is empty. A pass that stopped at the wave would leave its title empty and
  // use up the frames.
  ASSERT_TRUE(FramesOnly([&] {
    return std::none_of(Form().Titles.begin(), Form().Titles.end(),
                        [](const std::string& t) { return t.empty(); });
  }));
  EXPECT_EQ(Form().Titles.back(), "tone.wav");
  EXPECT_EQ(Form().TrackList.Lines.back(), "A tone");
  ExpectParallel();
}

TEST_F(Mp3TagPass, TheRunningTitleComesFromTheTagOrTheFileName) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // Row 3 has title, artist and album. Row 2 has no album, and its brackets go too; row 0 has no
  // tag and shows its file name up to the dot.
  DoubleClickLine(3);
  EXPECT_EQ(Form().TitleText, "[ Alpha ] Yvonne ( First Album )");
  DoubleClickLine(2);
  EXPECT_EQ(Form().TitleText, "[ Zulu ] Adam");
  DoubleClickLine(0);
  EXPECT_EQ(Form().TitleText, "aaa");
}

TEST_F(Mp3TagPass, ADamagedFileSaysSoOnceAndThePlayerGoesOn) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // The damaged file is tried as any other: nothing plays, and one memo line names it.
  DoubleClickLine(1);
  EXPECT_FALSE(Form().Playing);
  EXPECT_EQ(Heard(), "");
  EXPECT_EQ(MemoLinesWith("bad.mp3"), 1);
  DoubleClickLine(2);
  EXPECT_EQ(Heard(), "mid.mp3");
  EXPECT_TRUE(Form().Playing);
}

struct ScrollCase {
  const char* name;
  std::string title, artist;  // "[ title ] artist"
  // The first character shown (0-based) at each step of the scroll.
  std::vector<size_t> starts;
};
void PrintTo(const ScrollCase& c, std::ostream* os) {
  *os << c.name;
}
class Mp3TitleScroll : public Mp3Player, public ::testing::WithParamInterface<ScrollCase> {
 protected:
  std::vector<Track> Tracks() const override {
    return {{"long.mp3", GetParam().title, GetParam().artist, ""}};
  }
};

// The title moves every 300 ms of frames; the steps of one cycle are shown in turn.
TEST_P(Mp3TitleScroll, StepsEvery300MsAndWraps) {
  const ScrollCase& c = GetParam();
  ASSERT_EQ(SoundReady, 1);
  ASSERT_NO_FATAL_FAILURE(Open());
  DoubleClickLine(0);
  const std::string& text = Form().TitleText;
  // The five extra characters are "[ " and " ] " around the title. A title of 30 with an artist of
  // 11 gives 46, which fits; an artist of 15 gives 50.
  ASSERT_EQ(text.size(), c.title.size() + c.artist.size() + 5);
  // The number of the last step, counted from 0: sixteen starts give 15, and a text that fits
  // gives 0.
  EXPECT_EQ(Form().TitleScrollSteps, c.starts.size() - 1);
  // Long enough not to end during the test.
  for (size_t cycle = 0; cycle < 2; ++cycle) {
    for (size_t step = 0; step < c.starts.size(); ++step) {
      ASSERT_TRUE(FramesOnly([&] { return Form().TitleScrollStep == step; })) << step;
      // A window of 46 characters onto the text. With 50 characters the last start is 4, and the
      // window then ends with the text.
      EXPECT_EQ(Form().ShownTitleText(), text.substr(c.starts[step], 46)) << step;
    }
  }
}

const std::string Title30 = "A thirty character title here!";
INSTANTIATE_TEST_SUITE_P(
    Table, Mp3TitleScroll,
    ::testing::Values(ScrollCase{"Exactly46DoesNotMove", Title30, "Eleven char", {0}},
                      ScrollCase{"Of50ScrollsThrough16Steps",
                                 Title30,
                                 "Fifteen chars!!",
                                 {0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 4, 4, 4, 4, 4}}));
}  // namespace

namespace {

class Mp3Sort : public Mp3TagPass {
 protected:
  void SetUp() override {
    Mp3TagPass::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Open());
    // The sort goes by the titles and artists from the tags, so the tag pass has to be through
    // before a header is clicked.
    ASSERT_TRUE(FramesOnly([&] { return !Form().Titles.back().empty(); }));
    // A track in the middle plays on during the sort, and the tests look for it at its new index.
    DoubleClickLine(2);
    ASSERT_EQ(Heard(), "mid.mp3");
  }
  // The sort's thread has ended: only the main loop's turn hands its order over.
  void AwaitSort() {
    ASSERT_NE(Form().SortThread(), nullptr);
    // Waiting for the thread makes the state below certain: the order is ready, yet the form is
    // still busy, shows its box and keeps the old list until the main loop runs.
    Form().SortThread()->WaitFor();
    EXPECT_TRUE(Form().Busy);
    EXPECT_EQ(Names(), (Lines{"aaa.mp3", "bad.mp3", "mid.mp3", "zed.mp3"}));
    EXPECT_TRUE(Form().TagBox.Visible);
    EXPECT_FALSE(Form().TrackList.Visible);
    // The main loop runs here and takes the new order over. The form then stops being busy and
    // shows the list again.
    ASSERT_TRUE(Until([&] { return !Form().Busy; }));
    EXPECT_FALSE(Form().TagBox.Visible);
    EXPECT_TRUE(Form().TrackList.Visible);
    ExpectParallel();
  }
};

TEST_F(Mp3Sort, TheTitleHeaderSortsWithoutRegardToCaseAndTheLinesGoWithTheirTracks) {
  ClickOn(Form().TitleHeader);
  ASSERT_NO_FATAL_FAILURE(AwaitSort());
  // By title the order is aaa.mp3, Alpha, bad.mp3, Zulu. With regard to case, Alpha and Zulu would
  // come before both small letters.
  EXPECT_EQ(Names(), (Lines{"aaa.mp3", "zed.mp3", "bad.mp3", "mid.mp3"}));
  EXPECT_EQ(Form().Titles, (Lines{"aaa.mp3", "Alpha", "bad.mp3", "Zulu"}));
  EXPECT_EQ(Form().Artists, (Lines{"Unknown Artist", "Yvonne", "Unknown Artist", "Adam"}));
  EXPECT_EQ(Form().TrackList.Lines[1].substr(0, 5), "Alpha");
  EXPECT_EQ(Form().TrackList.Lines[3].substr(0, 4), "Zulu");
  EXPECT_EQ(Form().Current, 3) << "the playing track is found at its new place";
  EXPECT_EQ(Colours(), (std::vector<uint16_t>{64512, 64512, 64512, 63488}));
  // The playing track is now the last, so next has nowhere to go without repeat.
  ClickButton(3);
  EXPECT_EQ(Heard(), "") << "next after the last track of the new order stops";
}

TEST_F(Mp3Sort, TheArtistHeaderKeepsTheListOrderOfEqualArtistsAndASecondClickWaits) {
  ClickOn(Form().ArtistHeader);
  // This click comes while the form is busy with the first sort and must be ignored; the order
  // below is the one by artist.
  ClickOn(Form().TitleHeader);
  ASSERT_NO_FATAL_FAILURE(AwaitSort());
  // Adam comes first and Yvonne last. The two unknown artists are equal, so aaa.mp3 stays before
  // bad.mp3 as in the list.
  EXPECT_EQ(Names(), (Lines{"mid.mp3", "aaa.mp3", "bad.mp3", "zed.mp3"}));
  EXPECT_EQ(Form().Current, 0);
  // Frames and a turn of the message loop give a second sort the chance to start and show itself,
  // if the click had been kept.
  for (int i = 0; i < 5; ++i) Frame();
  Application->ProcessMessages();
  EXPECT_EQ(Names(), (Lines{"mid.mp3", "aaa.mp3", "bad.mp3", "zed.mp3"}))
      << "the click during the sort started none";
}

TEST_F(Mp3Sort, AnOpeningDuringTheSortAddsItsTracksAfterTheNewOrder) {
  ClickOn(Form().TitleHeader);
  ASSERT_TRUE(Form().Busy);
  // The file appears after the sort has started. AwaitSort still expects the four old names
  // following the reopening, so the new track joins the list only once the order has been taken
  // over.
  WriteTrack({"new.mp3", "", "", ""});
  Form().Hide();
  Form().Show();
  ASSERT_NO_FATAL_FAILURE(AwaitSort());
  EXPECT_EQ(Names(), (Lines{"aaa.mp3", "zed.mp3", "bad.mp3", "mid.mp3", "new.mp3"}));
}

TEST_F(Mp3Sort, LeavingTheWorldDuringTheSortDropsItsResult) {
  ClickOn(Form().TitleHeader);
  ASSERT_TRUE(Form().Busy);
  Form().StopPlayback();
  Form().ClearLists();
  // Clearing the lists ends the busy state at once, without waiting for the thread.
  EXPECT_FALSE(Form().Busy);
  // The thread is allowed to finish and the main loop to run, so that a late result would arrive
  // now. The lists must stay empty.
  Form().SortThread()->WaitFor();
  Application->ProcessMessages();
  EXPECT_TRUE(Form().Paths.empty());
  EXPECT_TRUE(Form().TrackList.Lines.empty());
  EXPECT_EQ(Heard(), "");
}

}  // namespace

namespace {

// The demo's player: the sample folder's tracks, sorted by their titles, the first of them
// playing, drawn from the sample game's pictures against tests/hud/golden/music_player.png (run
// with CLIENT_UPDATE_GOLDEN=1 to accept a deliberate change, and look at the picture).
class Mp3SampleGame : public Mp3Player {
 protected:
  void PrepareFiles() override {
    // The base preparation is not called: the tracks and the play list come from the copied sample
    // game.
    CopyBuiltSampleGame(folder_.Path());
    // The maps' music stays out: this fixture's packs send it down the wave road.
    fs::remove(folder_.Path() / "Mp3s" / "WM0001.mp3");
    fs::remove(folder_.Path() / "Mp3s" / "WM0006.mp3");
    // No status service: nothing listens on port 1.
    folder_.Write("Setup.ini", "[System]\r\nLightAddress=127.0.0.1\r\nStatusPort=1\r\n");
  }
};

TEST_F(Mp3SampleGame, ListsTheSampleTracksByTitleAndPlaysThem) {
  Form().Show();
  ASSERT_EQ(Form().Paths.size(), 4u) << "three in the folder, one from the play list";
  EXPECT_EQ(Form().TrackList.Lines.back(), "Evening, from the play list");
  Form().Hide();
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(FramesOnly([&] {
    return std::none_of(Form().Titles.begin(), Form().Titles.end(),
                        [](const std::string& t) { return t.empty(); });
  }));
  ClickOn(Form().TitleHeader);
  // The thread's end alone does not change the list; the loop after it has to run until the new
  // order is taken over.
  Form().SortThread()->WaitFor();
  ASSERT_TRUE(Until([&] { return !Form().Busy; }));
  // The Thai title sorts behind the Latin ones.
  EXPECT_EQ(Form().Titles,
            (Lines{"Evening.mp3", "Morning Song", "untitled tune.mp3", cp874("เพลงแม่น้ำ")}));
  DoubleClickLine(1);
  EXPECT_EQ(Heard(), "Morning Song.mp3");
  EXPECT_EQ(Form().TitleText, "[ Morning Song ] Sample Band ( Demo Sessions )");
  // The pointer goes to a fixed place and two frames are drawn, so the picture does not depend on
  // where the last click was.
  Input().Move(700, 500);
  Frame();
  Frame();
  std::vector<uint16_t> pixels;
  const TRect r = Form().GetScreenRect();
  // The pixels are gathered row by row from the top, two bytes each, which makes a row w * 2 bytes
  // long.
  for (int32_t y = r.Top; y < r.Bottom; ++y)
    for (int32_t x = r.Left; x < r.Right; ++x) pixels.push_back(Shown().Pixel(x, y));
  const int32_t w = r.Right - r.Left;
  const std::string golden = std::string(CLIENT_SOURCE_DIR) + "/tests/hud/golden/music_player.png";
  // True means that the golden was written instead of compared, so the test reports itself as
  // skipped and not as passed.
  if (UpdateOrCompareGolden(ImageFromPixels16(pixels.data(), w * 2, w, r.Bottom - r.Top, false),
                            golden))
    GTEST_SKIP() << "wrote " << golden;
}

}  // namespace
