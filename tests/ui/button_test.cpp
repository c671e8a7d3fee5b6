/*
 * Drives three kinds of button with simulated mouse input and checks when their actions, pictures
 * and sounds follow. The fixture shows a window holding one fixed button whose handlers count into
 * ups and downs; tests press, release or draw at a point and then read state, counts and pixels.
 * Button positions are relative to the window but mouse points are screen coordinates, so moving
 * the window changes what each point hits.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "media/sound.h"
#include "platform/sound_mixer.h"
#include "tests/ui/ui_fixture.h"
#include "tools/wav_writer.h"
#include "ui/button.h"
#include "ui/form.h"

namespace ui_test {
namespace {

class Buttons : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    window = new TPx_FixedForm;
    window->Setup("", 100, 100, 200, 100);
    Reg().Add(window);
    window->Show();
    button = new TPx_FixedButton(window);
    // Relative to the window at (100, 100), this covers screen x 110 to 139 and y 110 to 129, so
    // (115, 115) lies on the button and (200, 180) on bare window.
    button->Setup("strip", 10, 10, 30, 20, true, 0, 0, 30, 20);
    button->OnLeftUp = [this] { ++ups; };
    button->OnLeftDown = [this] { ++downs; };
  }
  // Runs after tests that never called InitSound too. DXSound1 and MediaPlayer2 are members,
  // destroyed after TearDown, so they still exist when FreeSound runs.
  void TearDown() override {
    FreeSound();
    SoundReady = 0;
    UiTest::TearDown();
  }
  // Effect channels that play `name` under the program folder.
  int Playing(const char* name) {
    // Sound is dereferenced here, so call this only after InitSound. Both end channels are
    // included, and a sound started twice counts as 2, so an expected 1 also catches doubled
    // playback.
    int n = 0;
    for (int c = FirstEffectChannel; c <= LastEffectChannel; ++c)
      if (Sound->Channels[size_t(c)]->Playing() &&
          Sound->Channels[size_t(c)]->FileName() == AppPath + name)
        ++n;
    return n;
  }
  TPx_FixedForm* window = nullptr;
  TPx_FixedButton* button = nullptr;
  int ups = 0, downs = 0;
  TDXSound DXSound1;
  TMediaPlayer MediaPlayer2;
};

// Every kind of button, clicked through the display as a player clicks:
// the release and the click the display raises with it run the action
// once; a press that began elsewhere runs nothing.
struct KindCase {
  // Becomes the suffix of the generated test name, so it must be unique and hold only letters,
  // digits and underscores.
  const char* name;
  TPx_Component* (*make)(TPx_GrBasic* parent);
};
void PrintTo(const KindCase& c, std::ostream* os) {
  *os << c.name;
}
class ButtonKinds : public Buttons, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ButtonKinds, OneClickRunsTheActionOnceAndAPressFromElsewhereNothing) {
  TPx_Component* b = GetParam().make(window);
  int fired = 0;
  b->Tag = 1;
  b->OnLeftUpTag = [&](int32_t tag) { fired += tag; };
  ClickAt(165, 125);
  EXPECT_EQ(fired, 1);
  ClickAt(165, 125);
  EXPECT_EQ(fired, 2);
  Press(20, 20);
  Release(165, 125);
  EXPECT_EQ(fired, 2) << "pressed off the windows, released on the button";
  // The points used below are right only while the window stays at (100, 100), so moving is turned
  // off before a press lands on its bare area.
  window->Movable = false;
  Press(250, 180);
  Release(165, 125);
  EXPECT_EQ(fired, 2) << "pressed on the window, released on the button";
  Press(165, 125);
  Release(250, 180);
  EXPECT_EQ(fired, 2) << "pressed on the button, released on the window";
  MoveTo(165, 125);
  input.DoubleClick(165, 125);
  EXPECT_EQ(fired, 4) << "two presses and releases";
}

INSTANTIATE_TEST_SUITE_P(Kinds, ButtonKinds,
                         ::testing::Values(KindCase{"fixed",
                                                    [](TPx_GrBasic* parent) -> TPx_Component* {
                                                      // Each kind sits at (50, 20), screen x 150 to 179
                                                      // and y 120 to 139, so the same click at (165, 125)
                                                      // hits it and misses the fixture's own button, which
                                                      // ends at x 139.
                                                      auto* b = new TPx_FixedButton(parent);
                                                      b->Setup("strip", 50, 20, 30, 20, true, 0, 0,
                                                               30, 20);
                                                      return b;
                                                    }},
                                           KindCase{"skinned",
                                                    [](TPx_GrBasic* parent) -> TPx_Component* {
                                                      auto* b = new TPx_Button(parent);
                                                      b->Setup("skin", 50, 20, 30, 20, true, 0, 0,
                                                               20, 20);
                                                      b->PixelHitTest = false;
                                                      return b;
                                                    }},
                                           KindCase{"change_picture",
                                                    [](TPx_GrBasic* parent) -> TPx_Component* {
                                                      auto* b = new TTq_ChangePicButton(parent);
                                                      b->Setup("solid", 50, 20, 30, 20);
                                                      return b;
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Buttons, ACompletePressAndReleaseFires) {
  FrameAt(115, 115);
  EXPECT_EQ(button->ButtonState, 1);
  EXPECT_EQ(Px(115, 115), P(StripColour[1]));
  Press(115, 115);
  EXPECT_EQ(button->ButtonState, 2);
  FrameAt(115, 115);
  EXPECT_EQ(Px(115, 115), P(StripColour[2])) << "the pressed frame";
  Release(116, 116);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(button->ButtonState, 1);
}

TEST_F(Buttons, PressDragOffAndReleaseFiresNothing) {
  Press(115, 115);
  Release(200, 180);
  EXPECT_EQ(ups, 0);
  EXPECT_FALSE(button->Pressed);
  MoveTo(115, 115);
  EXPECT_EQ(button->ButtonState, 1) << "pressed again only after a new press";
  // This release ends no press: the earlier one was used up off the button, which is why coming
  // back gave state 1 and not 2.
  input.Release();
  EXPECT_EQ(ups, 0);
}

TEST_F(Buttons, AStayDownButtonShowsThePressedFrameAndStillFires) {
  button->StayDown = true;
  FrameAt(250, 180);
  EXPECT_EQ(button->ButtonState, 2);
  EXPECT_EQ(Px(115, 115), P(StripColour[2]));
  Press(115, 115);
  Release(115, 115);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(button->ButtonState, 2);
}

TEST_F(Buttons, ADisabledFixedButtonStillSoundsAndFiresItsPressButNeverItsRelease) {
  SetHeadlessAudioDevice(true);
  folder.Write("sound\\wa0018.wav", MakeWav(WavShape{}));
  InitSound(DXSound1, MediaPlayer2);
  ASSERT_EQ(SoundReady, 1);
  button->Enabled = false;
  Press(115, 115);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(Playing("sound\\wa0018.wav"), 1);
  Release(115, 115);
  EXPECT_EQ(ups, 0);
}

TEST_F(Buttons, NoPressSoundWhenTheReleasePlaysOne) {
  SetHeadlessAudioDevice(true);
  folder.Write("sound\\wa0018.wav", MakeWav(WavShape{}));
  // Both files exist, so the 0 for the press sound cannot come from a missing file.
  folder.Write("sound\\wd0002.wav", MakeWav(WavShape{}));
  InitSound(DXSound1, MediaPlayer2);
  button->ReleaseSound = true;
  Press(115, 115);
  EXPECT_EQ(Playing("sound\\wa0018.wav"), 0);
  Release(115, 115);
  EXPECT_EQ(Playing("sound\\wd0002.wav"), 1);
}

TEST_F(Buttons, ClickFromCodeFiresWhileTheWindowIsShownEvenWhenTheButtonIsHidden) {
  button->SetVisible(false);
  button->Click();
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(button->ButtonState, 2);
  window->SetVisible(false);
  button->Click();
  EXPECT_EQ(ups, 1);
  window->SetVisible(true);
  // The window is shown again first, so Enabled is the only thing left to refuse the click.
  button->Enabled = false;
  button->Click();
  EXPECT_EQ(ups, 1);
}

TEST_F(Buttons, CaptionLayoutCentresAndMayGoNegative) {
  button->SetCaption("ab");
  // Two characters of 8 pixels give (30 - 16) / 2 + 10 = 17, and the height gives 5 / 2 + 10 = 12
  // in integers. Seven characters are 56 wide, so X becomes -13 + 10 = -3 and is not clamped to 0.
  EXPECT_EQ(button->CaptionX, (30 - 16) / 2 + 10);
  EXPECT_EQ(button->CaptionY, (20 - 15) / 2 + 10);
  button->SetCaption("abcdefg");
  EXPECT_EQ(button->CaptionX, (30 - 56) / 2 + 10);
  button->SetFontSize(2);
  EXPECT_EQ(button->CharWidth, 12);
  EXPECT_EQ(button->LineHeight, 24);
  button->SetFontSize(9);
  EXPECT_EQ(button->CharWidth, 12) << "other sizes keep the metrics";
}

TEST_F(Buttons, SkinnedButtonFiresOnlyForAPressOnItself) {
  auto* b = new TPx_Button(window);
  b->Setup("skin", 100, 10, 40, 30, true, 0, 0, 20, 20);
  int fired = 0;
  b->OnLeftUpTag = [&](int32_t tag) { fired += tag; };
  // The tag is read when the action runs, not when the handler is set, so 5 arrives although it is
  // assigned afterwards.
  b->Tag = 5;
  FrameAt(210, 120);
  EXPECT_EQ(b->ButtonState, 1);
  Press(210, 120);
  EXPECT_TRUE(b->Pressed);
  Release(210, 120);
  EXPECT_EQ(fired, 5);
  Press(210, 120);
  Release(280, 190);
  EXPECT_EQ(fired, 5);
  // Unlike the fixed button, whose press action still runs when disabled, this kind does not even
  // become pressed.
  b->Enabled = false;
  Press(210, 120);
  EXPECT_FALSE(b->Pressed);
}

TEST_F(Buttons, ChangePicButtonHeldThenDraggedOffShowsTheNormalPicture) {
  auto* b = new TTq_ChangePicButton(window);
  b->Setup("solid", 100, 10, 40, 40);
  b->SetPictures(PicDB->GetIndex("solid"), PicDB->GetIndex("holed"));
  Press(210, 120);
  EXPECT_TRUE(b->IsDown);
  FrameAt(210, 120);
  EXPECT_EQ(Px(210, 120), P(0x8040C0)) << "the down picture";
  MoveTo(280, 190);
  EXPECT_FALSE(b->IsDown);
  // The mouse is back over the button with the press still unreleased, yet the first picture given
  // to SetPictures shows.
  FrameAt(210, 120);
  EXPECT_EQ(Px(210, 120), P(0xC08040));
}

}  // namespace
}  // namespace ui_test
