// The fight's test windows, clicked on the screen in a fight over the scripted server's socket:
// the debug panel opens them by the staff right, the end-choice form's requests carry the choice,
// the pose and action lists act on the chosen fighter, the skill list plays the tabled skills
// from place 0 at place 1 and switches its two toggles, and the sound list plays its files.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "fight/action_list_menu.h"
#include "fight/attack.h"
#include "fight/fight_field.h"
#include "fight/fight_form1.h"
#include "fight/fight_hum.h"
#include "fight/pose_list_menu.h"
#include "fight/skill_list_menu.h"
#include "fight/sound_list_menu.h"
#include "hud/debug_menu.h"
#include "hud/test_form1.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "platform/sound_mixer.h"
#include "platform/virtual_keys.h"
#include "tests/fight/fight_socket_fixture.h"
#include "tests/kit/message_text.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/fight_message_writer.h"
#include "tools/npc_writer.h"
#include "tools/pack_writer.h"
#include "tools/scripted_server.h"
#include "tools/wav_writer.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/talk_msg_form_plus.h"

namespace {
constexpr int32_t FormsOwnId = 6300;
constexpr uint16_t FormsWolf = 31201;

class FightTestForms : public FightSocketTest {
 protected:
  FightTestForms() : FightSocketTest(FormsOwnId) {}
  void SetUp() override {
    FightSocketTest::SetUp();
    if (HasFatalFailure()) return;
    ConnectionOpen = 1;
    Form1->DXTimer1->SetEnabled(true);
    TestFighter = 0;
  }
  void TearDown() override {
    RunnerCycles.EffectVariantCycle = 0;
    TestFighter = 0;
    FightSocketTest::TearDown();
  }
  void Prepare() override {
    NpcEntry wolf;
    wolf.npcId = FormsWolf;
    wolf.name = "wolf";
    wolf.kind = 6;
    wolf.look = 301;
    wolf.level = 40;
    const std::vector<uint8_t> file = NpcFile({wolf});
    folder_.Write("Data/Npc.Dat", std::string(file.begin(), file.end()));
    // The skinned windows take the mouse only where their pictures have pixels.
    const std::vector<uint8_t> pack =
        EncodePack({{"form_module.bmp", EncodeSolidBmp(200, 180, 0x406080)},
                    {"btn_module.bmp", EncodeSolidBmp(70, 25, 0x804060)},
                    {"btn_close_s.bmp", EncodeSolidBmp(17, 17, 0x608040)},
                    {"editorBG.bmp", EncodeSolidBmp(50, 20, 0x202020)}});
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
    WavShape shape;
    shape.LengthMs = 2000;
    const std::vector<uint8_t> wav = MakeWav(shape);
    for (const char* name : {"sound/WB0020.wav", "sound/WB0001.wav"})
      folder_.Write(name, std::string(wav.begin(), wav.end()));
  }
  // The own character at (2, 2) in place 0, the wolf at (1, 2) in place 1.
  void StartFight() {
    server_->Reply(FightStartMessage(
        3, 0,
        {CellCombatant(1, 2, FormsOwnId, 2, 2, 90), CellCombatant(1, 6, FormsWolf, 1, 2, 90)}));
    ASSERT_TRUE(FramesUntil([] { return FightField != nullptr && FCtrl->DispatchHold == 0; }));
  }
  // The button of a form with a caption (UTF-8, in the code page of the list).
  static TPx_Button* ButtonOf(TPx_Form& form, const std::string& caption) {
    for (TPx_GrBasic* child : form.Children)
      if (auto* b = dynamic_cast<TPx_Button*>(child); b && b->Caption == caption) return b;
    return nullptr;
  }
  // A click on a widget of a form, with frames between the move, the press and the release as a
  // hand gives them.
  void ClickOn(const TPx_Form& form, const TPx_GrBasic& w) {
    Input().Move(form.Left + w.Left + w.Width / 2, form.Top + w.Top + w.Height / 2);
    Frame();
    Input().Press();
    Frame();
    Input().Release();
    Frame();
  }
  void Click(TPx_Form& form, const std::string& caption) {
    TPx_Button* b = ButtonOf(form, caption);
    ASSERT_NE(b, nullptr) << caption;
    ClickOn(form, *b);
  }
  // What the server received of the fight-end requests up to a bare 11/9 sent after them.
  std::vector<std::string> EndRequests() {
    return ReceivedUpToFence([](const std::string& body) {
      return body.size() >= 2 && body[0] == 11 && (body[1] == 0 || body[1] == 1);
    });
  }
  static bool EffectPlays(const std::string& file) {
    for (int c = FirstEffectChannel; c <= LastEffectChannel; ++c) {
      const auto& channel = *Sound->Channels[size_t(c)];
      if (channel.Playing() && channel.FileName().ends_with(file)) return true;
    }
    return false;
  }
  static std::string Message() {
    return Px_MsgPanel->Visible ? Squeezed(ShownText(*Px_MsgPanel)) : "";
  }
};

// The pose and sound lists are the staff's: no class of the rights table has right 105, so their
// buttons open nothing; the action and skill lists open and close for everyone.
TEST_F(FightTestForms, TheDebugPanelOpensTheListsByTheStaffRight) {
  ASSERT_NE(Ko_DebugMenu, nullptr);
  Ko_DebugMenu->Show();
  Frame();
  Click(*Ko_DebugMenu, "Pose");
  Click(*Ko_DebugMenu, cp950("戰音"));
  Click(*Ko_DebugMenu, "Action");
  Click(*Ko_DebugMenu, "Skill");
  EXPECT_FALSE(Hx_PoseListMenu->Visible);
  EXPECT_FALSE(Hx_SoundListMenu->Visible);
  EXPECT_TRUE(Hx_ActionListMenu->Visible);
  EXPECT_TRUE(Hx_SkillListMenu->Visible);
  Click(*Ko_DebugMenu, "Action");
  EXPECT_FALSE(Hx_ActionListMenu->Visible);
  // The skill list's own close button hides it.
  ClickOn(*Hx_SkillListMenu, Hx_SkillListMenu->CloseButton);
  EXPECT_FALSE(Hx_SkillListMenu->Visible);
}

// Won and lost ask to end the fight (11/0), fled and stopping to watch ask to leave it (11/1);
// stopping to watch sends the choice made before.
TEST_F(FightTestForms, TheEndChoiceGoesWithTheFightEndRequests) {
  ASSERT_NO_FATAL_FAILURE(StartFight());
  FightForm1->Show();
  EXPECT_FALSE(FightForm1->FleeButton->Visible);
  EXPECT_FALSE(FightForm1->StopWatchingButton->Visible);
  Click(*FightForm1, cp874("แพ้"));
  Click(*FightForm1, cp874("ชนะ"));
  FightForm1->WinButton->Visible = false;
  FightForm1->StopWatchingButton->Visible = true;
  Click(*FightForm1, cp874("ยุติชมการต่อสู้"));
  FightForm1->StopWatchingButton->Visible = false;
  FightForm1->FleeButton->Visible = true;
  Click(*FightForm1, cp874("หนี"));
  EXPECT_EQ(EndRequests(),
            (std::vector<std::string>{{11, 0, 2}, {11, 0, 1}, {11, 1, 1}, {11, 1, 3}}));
  EXPECT_EQ(FightForm1->EndChoice, 3);
}

// The place buttons and the editor choose the fighter; the pose, move-kind and fight-state buttons
// act on it.
TEST_F(FightTestForms, ThePoseAndActionListsActOnTheChosenFighter) {
  ASSERT_NO_FATAL_FAILURE(StartFight());
  Hx_ActionListMenu->Show();
  Hx_PoseListMenu->Show();
  Frame();
  Click(*Hx_ActionListMenu, "1");
  EXPECT_EQ(TestFighter, 1);
  EXPECT_EQ(Message(), Squeezed(cp950("控制FightHum:1")));
  Click(*Hx_PoseListMenu, cp950("挨"));
  TFightHum& wolf = *FightField->Fighter(1);
  EXPECT_EQ(wolf.Action, 30);
  const TFightHum& own = *FightField->Fighter(0);
  const uint8_t ownMode = own.MoveMode, ownState = own.EffectState;
  Click(*Hx_ActionListMenu, cp950("跳"));
  EXPECT_EQ(wolf.MoveMode, 2);
  Click(*Hx_ActionListMenu, cp950("震"));
  EXPECT_EQ(wolf.EffectState, 2);
  EXPECT_EQ(own.MoveMode, ownMode);
  EXPECT_EQ(own.EffectState, ownState);

  // The editor takes a place typed and Enter; anything else leaves the choice as it was.
  for (auto [typed, place] : {std::pair{"0", 0}, std::pair{"x", 0}, std::pair{"25", 0},
                              std::pair{"", 0}, std::pair{"2", 2}}) {
    SCOPED_TRACE(typed);
    ClickOn(*Hx_ActionListMenu, *Hx_ActionListMenu->PlaceEditor);
    Input().Key(vkEnd);
    for (int i = 0; i < 3; ++i) Input().Key(vkBack);
    Input().Text(typed);
    Input().Key(vkReturn);
    Frame();
    EXPECT_EQ(TestFighter, place);
  }
}

// The skill list plays the tabled skill from place 0 at place 1; the invisibility skill has no
// effect and only becomes the commanded fighter's skill; the two toggles switch on every click.
TEST_F(FightTestForms, TheSkillListPlaysItsSkillsAndSwitchesItsToggles) {
  ASSERT_NO_FATAL_FAILURE(StartFight());
  server_->Reply(TBodyBuilder(52, 1));
  ASSERT_TRUE(FramesUntil([] { return FightField->CommandedFighter == 0; }));
  Hx_SkillListMenu->Show();
  Frame();
  TAttack& runner = *FightField->Attacks[0];
  Click(*Hx_SkillListMenu, cp950("隱身"));
  EXPECT_EQ(Hx_SkillListMenu->LastTag, 9u);
  EXPECT_EQ(Hx_SkillListMenu->LastSkillId, 11080u);
  EXPECT_EQ(FightField->Fighter(0)->SkillId, 11080);
  EXPECT_EQ(runner.Number, 0);
  Click(*Hx_SkillListMenu, cp950("四狀"));
  EXPECT_EQ(runner.Number, 234);
  EXPECT_EQ(FightField->Fighter(0)->SkillId, 20015);
  Click(*Hx_SkillListMenu, cp950("四混"));
  EXPECT_EQ(runner.Number, 235);
  for (uint8_t expected : {1, 0, 1}) {
    Click(*Hx_SkillListMenu, cp950("地震"));
    EXPECT_EQ(FightField->ShakeScreen, expected);
    Click(*Hx_SkillListMenu, cp950("換"));
    EXPECT_EQ(RunnerCycles.EffectVariantCycle, expected);
  }
  EXPECT_EQ(TestSkillOfTag(14), 0);
  EXPECT_EQ(TestSkillOfTag(46), 50001);
  EXPECT_EQ(TestSkillOfTag(95), 20015);
}

// The test panel's view button plays the first mark skill's test effect in the running fight,
// the same as the skill list's entry; before the fight it did nothing. The panel shows only for
// staff, so it is shown here as entering the world shows it to them.
TEST_F(FightTestForms, TheTestPanelsViewButtonPlaysTheMarkSkillInAFight) {
  Ko_TestForm1->Show();
  Frame();
  ClickOn(*Ko_TestForm1, *Ko_TestForm1->ViewPictureButton);
  EXPECT_EQ(Hx_SkillListMenu->LastSkillId, 0u);
  ASSERT_NO_FATAL_FAILURE(StartFight());
  server_->Reply(TBodyBuilder(52, 1));
  ASSERT_TRUE(FramesUntil([] { return FightField->CommandedFighter == 0; }));
  ClickOn(*Ko_TestForm1, *Ko_TestForm1->ViewPictureButton);
  EXPECT_EQ(Hx_SkillListMenu->LastTag, 46u);
  EXPECT_EQ(Hx_SkillListMenu->LastSkillId, 50001u);
  EXPECT_EQ(FightField->Fighter(0)->SkillId, 50001);
}

// The sound list plays its file, in a fight or not; a tag without a file plays nothing.
TEST_F(FightTestForms, TheSoundListPlaysItsFilesOutsideAFight) {
  ASSERT_EQ(FightField, nullptr);
  Hx_SoundListMenu->Show();
  Frame();
  Click(*Hx_SoundListMenu, cp950("劍氣"));
  EXPECT_TRUE(EffectPlays("WB0020.wav"));
  Click(*Hx_SoundListMenu, cp950("拉弩"));
  EXPECT_TRUE(EffectPlays("WB0001.wav"));
  EXPECT_EQ(TestSoundOfTag(11), "sound\\WB0020.wav");
  EXPECT_EQ(TestSoundOfTag(72), "sound\\WB0002.wav");
  EXPECT_EQ(TestSoundOfTag(12), "");
}
}  // namespace
