// The allies list on the client entered over the scripted server's socket, opened from the army
// window: its lines, the layouts of the commander and of a member, the presence marks and
// emblems beside the lines, and the alliance requests checked as bytes at the server.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hud/input_bar.h"
#include "media/emblems.h"
#include "platform/codepage.h"
#include "social/ally_list_form.h"
#include "social/army_form.h"
#include "social/organ_manage.h"
#include "tests/hud/hud_world_fixture.h"
#include "tests/kit/demo_script.h"
#include "tools/army_message_writer.h"
#include "tools/body_builder.h"
#include "tools/emblem_file_writer.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/w_hum_manage.h"
#include "world/player/player.h"

namespace ally_list_form_test {
namespace {
constexpr uint32_t AllyCommanderId = 6300, TigerLeader = 7100, BearLeader = 7200;
// Two distinct colours, so a single pixel tells which presence mark was drawn.
constexpr uint32_t AllyOnlineColour = 0x10E010, AllyOfflineColour = 0xE01010;

// Tests set up the army with ArmyOf, open the window with OpenAllies and feed it lists with
// Deliver, whose condition waits until the client has taken the message in. Helpers that use
// ASSERT leave only themselves on failure, so callers wrap them in ASSERT_NO_FATAL_FAILURE.
class AllyList : public HudWorldTest {
 protected:
  void PrepareFiles() override {
    std::vector<PackMember> pictures = {
        {"icon_online.bmp", EncodeSolidBmp(16, 16, AllyOnlineColour)},
        {"icon_offline.bmp", EncodeSolidBmp(16, 16, AllyOfflineColour)},
    };
    for (const std::string name :
         {"Btn_ArmyMail", "btn_Resource", "btn_weaponry", "btn_ensign", "Btn_DisableAllyFunc",
          "Btn_EnableAllyFunc", "Btn_UpdateAllyInfo", "btn_LeaveAlly", "btn_ok", "btn_cancel"})
      pictures.push_back({name + ".bmp", EncodeSolidBmp(70, 75, hud_colours::Button)});
    for (int32_t i = 1; i <= 6; ++i)
      pictures.push_back({"Btn_ArmyMain" + std::to_string(i) + ".bmp",
                          EncodeSolidBmp(70, 25, hud_colours::Button)});
    WritePictures(pictures);
  }
  // The army Lions (army 21) with its commander as given (0: the local player).
  void ArmyOf(uint32_t commander) {
    // Two messages are needed. The army info names the leader, which decides between the
    // commander's layout and the member's; 39/9 then puts the local player into army 21. Each wait
    // looks at the field its own message sets, so the second is not sent before the first has
    // worked.
    const uint32_t head = commander == 0 ? uint32_t(OwnId) : commander;
    TArmyInfoFixture army;
    army.Name = "Lions";
    army.Entries.push_back(TArmyMemberFixture{.Id = head, .Name = "Head"});
    if (commander != 0) army.Entries.push_back(TArmyMemberFixture{.Id = uint32_t(OwnId)});
    Deliver(ArmyInfoBody(army), [head] { return Player->ArmyLeaderId == head; });
    Deliver(TBodyBuilder(39, 9).I32(OwnId).I32(21).LText("Lions").U8(0),
            [] { return Player->OrganId == 21; });
  }
  // Brings another player's character into the world, which is what makes an army leader count as
  // online here. IndexOfId gives 0 for an id it does not find, hence the wait for a positive
  // index.
  void Known(int32_t id, const char* name) {
    TLookMessage m;
    m.Id = id;
    m.Name = name;
    m.MapNo = 1;
    m.X = 500;
    m.Y = 300;
    server_->Reply(OtherEnterMessage(m));
    ASSERT_TRUE(FramesUntil([id] { return WHumManage->IndexOfId(id) > 0; }));
  }
  // The army window's alliance button.
  void OpenAllies() {
    Frame();
    // The army window can still be open from an earlier case; then the alliance button alone is
    // clicked. Whether the allies window opened is left to the caller, because a member without
    // allies must not see it.
    if (!Px_ArmyForm->Visible) ClickOn(Px_InputBar->FunctionButtons[5]);
    ASSERT_TRUE(Px_ArmyForm->Visible);
    ClickOn(Px_ArmyForm->MainButtons[4]);
  }
  // A message starts with its code and sub-code. The casts matter where char is signed, since
  // codes from 128 up would compare as negative.
  bool Received(uint8_t code, uint8_t sub) const {
    for (const std::string& f : server_->Received())
      if (f.size() >= 2 && uint8_t(f[0]) == code && uint8_t(f[1]) == sub) return true;
    return false;
  }
  // For messages that may have been sent before: a test takes the count first and compares it
  // after the action.
  size_t Count(uint8_t code, uint8_t sub) const {
    size_t n = 0;
    for (const std::string& f : server_->Received())
      n += f.size() >= 2 && uint8_t(f[0]) == code && uint8_t(f[1]) == sub ? 1 : 0;
    return n;
  }
  // The local army comes first, the Tigers share its alliance and the Bears have none. With
  // ownAlliance 0 all three are free. The last number in each entry is the one shown in front of
  // the leader's name.
  static std::vector<TArmyEntryFixture> Armies(uint32_t ownAlliance, uint32_t head) {
    return {{ownAlliance, 21, head, "Head", "Lions", 1},
            {ownAlliance == 0 ? 0u : ownAlliance, 31, TigerLeader, "Stripes", "Tigers", 4},
            {0, 32, BearLeader, "Grizzly", "Bears", 12}};
  }
  // The panel's text contains line breaks; without them the question compares as one string,
  // wherever it was wrapped.
  static std::string AskText() {
    std::string text = ShownText(*Px_AskPanel);
    std::erase(text, '\r');
    std::erase(text, '\n');
    return text;
  }
  void DoubleClickFirstLine() {
    // Rows are 36 pixels apart, so 10 pixels down lies in the first one. A frame runs between the
    // move and the double click, so the pointer is already over the list when the click comes.
    const TPoint list = Px_AllyListForm->ArmyLines.GetScreenPos();
    Input().Move(list.X + 40, list.Y + 10);
    Frame();
    Input().DoubleClick(list.X + 40, list.Y + 10);
    Frame();
    Frame();
  }
  void AnswerAsk(bool ok) {
    // The panel may be visible some frames before it reports itself opened, so the click waits for
    // that.
    ASSERT_TRUE(FramesUntil([] { return Px_AskPanel->Opened; }));
    ClickOn(ok ? *Px_AskPanel->OkButton : *Px_AskPanel->CancelButton);
  }
};

// Pads on the right and never cuts. The three state texts have 15, 15 and 13 bytes, so a width of
// 10 adds nothing to them and they stand whole.
std::string AllyPad(const std::string& s, size_t w) {
  return s.size() >= w ? s : s + std::string(w - s.size(), ' ');
}

TEST_F(AllyList, TheLinesStandInTheirColumns) {
  ArmyOf(0);
  ASSERT_NO_FATAL_FAILURE(OpenAllies());
  ASSERT_TRUE(Px_AllyListForm->Visible);
  ASSERT_TRUE(FramesUntil([this] { return Received(43, 4); })) << "the commander asks the list";
  const std::string fourteen = "Fourteen_Bytes";  // 14 bytes: no room left before the state
  // Four entries give three lines, since the local army is not listed. The entries are sent in
  // another order than they are shown: the ally comes first, then the free army, then the one in a
  // foreign alliance.
  Deliver(ArmyListBody({{9, 21, uint32_t(OwnId), "Head", "Lions", 1},
                        {9, 31, TigerLeader, "Stripes", "Tigers", 4},
                        {5, 33, 7300, "A_leader_of_16_b", fourteen, 123},
                        {0, 32, BearLeader, "Grizzly", "Bears", 12}}),
          [] { return Px_AllyListForm->ArmyLines.GetCount() == 3; });
  const std::string ours = cp874("พันธมิตรฝ่ายเรา"), theirs = cp874("พันธมิตรฝ่ายเขา"),
                    none = cp874("ไม่มีพันธมิตร");
  // The army name is padded to 15 bytes, the number right-aligned in 4, and the leader's name
  // padded to 14 after a space. A longer leader's name is not cut: the one of 16 bytes stands
  // whole.
  const std::vector<std::string> expected = {
      "Tigers         " + AllyPad(ours, 10) + "   4 Stripes       ",
      "Bears          " + AllyPad(none, 10) + "  12 Grizzly       ",
      fourteen + " " + AllyPad(theirs, 10) + " 123 A_leader_of_16_b",
  };
  EXPECT_EQ(Px_AllyListForm->ArmyLines.Lines, expected);
}

TEST_F(AllyList, TheLeaveButtonWaitsForAnAlliance) {
  ArmyOf(0);
  ASSERT_NO_FATAL_FAILURE(OpenAllies());
  // Nobody is allied, so the commander gets the tall layout without the leave button.
  Deliver(ArmyListBody(Armies(0, uint32_t(OwnId))),
          [] { return Px_AllyListForm->ArmyLines.GetCount() == 2; });
  EXPECT_EQ(Px_AllyListForm->Height, 332);
  EXPECT_TRUE(Px_AllyListForm->SwitchButton.Visible && Px_AllyListForm->ReloadButton.Visible);
  EXPECT_FALSE(Px_AllyListForm->LeaveButton.Visible);
  EXPECT_EQ(Px_AllyListForm->CloseBottomButton.Top, 332 - 44);
  // 43/2 result 1: the Bears accepted, alliance 77.
  Deliver(TBodyBuilder(43, 2).U8(1).U32(32).U32(77).Bytes(),
          [] { return OrganManage->OwnArmyEntry.AllianceId == 77; });
  EXPECT_TRUE(Px_AllyListForm->LeaveButton.Visible);
  // The Bears, second before, are now the only ally and move to the first line.
  EXPECT_NE(Px_AllyListForm->ArmyLines.Lines[0].find(cp874("พันธมิตรฝ่ายเรา")), std::string::npos);
}

TEST_F(AllyList, AMemberSeesOneLineOfAllies) {
  ArmyOf(AllyCommanderId);
  // The commander's reload reached the member's client too.
  std::vector<TArmyEntryFixture> armies = Armies(9, AllyCommanderId);
  armies.push_back({9, 34, 7400, "Mane", "Wolves", 2});
  // Five entries were sent but the condition counts others only:
  Deliver(ArmyListBody(armies), [] { return OrganManage->ArmyList.size() == 3; });
  const size_t asked = Count(43, 4);
  ASSERT_NO_FATAL_FAILURE(OpenAllies());
  ASSERT_TRUE(Px_AllyListForm->Visible);
  // The member's window is lower, but its close button keeps the same distance of 44 from the
  // bottom: 163 - 44 = 119.
  EXPECT_EQ(Px_AllyListForm->Height, 163);
  EXPECT_EQ(Px_AllyListForm->CloseBottomButton.Top, 119);
  // Two allies but one visible line, and the scroll bar is hidden as well.
  EXPECT_EQ(Px_AllyListForm->ArmyLines.VisibleLines, 1);
  EXPECT_EQ(Px_AllyListForm->ArmyLines.GetCount(), 2) << "the Bears are no ally";
  EXPECT_FALSE(Px_AllyListForm->SwitchButton.Visible || Px_AllyListForm->ReloadButton.Visible ||
               Px_AllyListForm->LeaveButton.Visible || Px_AllyListForm->ListScroll.Visible);
  Frame();
  EXPECT_EQ(Count(43, 4), asked) << "only the commander asks for the list";
  // One presence mark: the first line alone.
  const TPoint at = Px_AllyListForm->GetScreenPos();
  // The 16 pixel mark starts at 62 + 8 and the last 8 leads to its middle. The leader of the first
  // line was never brought into the world, so the mark is the offline one. A second row would have
  // its mark 36 pixels lower.
  EXPECT_EQ(Shown().Pixel(at.X + 416 + 8, at.Y + 62 + 8 + 8), Rgb(AllyOfflineColour));
  EXPECT_NE(Shown().Pixel(at.X + 416 + 8, at.Y + 62 + 8 + 36 + 8), Rgb(AllyOfflineColour));
}

TEST_F(AllyList, AMemberWithoutAlliesIsToldAndTheWindowCloses) {
  ArmyOf(AllyCommanderId);
  Deliver(ArmyListBody(Armies(0, AllyCommanderId)),
          [] { return OrganManage->ArmyList.size() == 2; });
  ASSERT_NO_FATAL_FAILURE(OpenAllies());
  // OpenAllies passes all the same, as it checks the army window alone.
  EXPECT_FALSE(Px_AllyListForm->Visible);
  EXPECT_EQ(PanelText(), cp874("กองทัพนี้ไม่มีพันธมิตร"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 5000u);
}

TEST_F(AllyList, EmblemsAndPresenceStandBesideTheirLines) {
  ArmyOf(0);
  // Only the Tigers' leader enters the world, so one list shows both presence marks.
  ASSERT_NO_FATAL_FAILURE(Known(int32_t(TigerLeader), "Stripes"));
  // The emblem list makes an entry for army 31, and the data that follows brings its pixels. The
  // second wait is for version 1, which the entry has only once the data is in.
  Deliver(EmblemListBody({{31, 1}}), [] { return OrganManage->Emblems.size() == 1; });
  Deliver(EmblemDataBody({{31, 1, SolidEmblemPixels(6)}}),
          [] { return OrganManage->Emblems[0].Version == 1; });
  ASSERT_NO_FATAL_FAILURE(OpenAllies());
  Deliver(ArmyListBody(Armies(0, uint32_t(OwnId))),
          [] { return Px_AllyListForm->ArmyLines.GetCount() == 2; });
  ASSERT_EQ(Px_AllyListForm->ArmyLines.Lines[0].substr(0, 6), "Tigers");
  const TPoint at = Px_AllyListForm->GetScreenPos();
  // The emblem is one solid colour, so a pixel 12 in from its corner stands for all of it.
  const auto emblemPixel = [&](int32_t v) {
    return Shown().Pixel(at.X + 21 + 12, at.Y + 71 + 36 * v + 12);
  };
  const auto markPixel = [&](int32_t v) {
    return Shown().Pixel(at.X + 416 + 8, at.Y + 70 + 36 * v + 8);
  };
  Frame();
  EXPECT_EQ(emblemPixel(0), EnsignPalette[6]);
  EXPECT_NE(emblemPixel(1), EnsignPalette[6]) << "the Bears have no emblem";
  EXPECT_EQ(markPixel(0), Rgb(AllyOnlineColour));
  EXPECT_EQ(markPixel(1), Rgb(AllyOfflineColour));
  // After the display lost its surfaces the emblem is drawn again.
  Form1->DXDraw1->LoseSurfaces();
  Form1->DXDraw1->Restore();
  ASSERT_TRUE(Form1->DXDraw1->CanDraw());
  Frame();
  EXPECT_EQ(emblemPixel(0), EnsignPalette[6]);
}

TEST_F(AllyList, TheButtonsSendTheSwitchTheReloadAndTheLeave) {
  ArmyOf(0);
  ASSERT_NO_FATAL_FAILURE(OpenAllies());
  Deliver(ArmyListBody(Armies(9, uint32_t(OwnId))),
          [] { return Px_AllyListForm->LeaveButton.Visible; });
  // The result is dropped on purpose: the call sets the mark, so the next one returns what the
  // click sent.
  SentSinceMark(39);
  ClickOn(Px_AllyListForm->SwitchButton);
  ASSERT_TRUE(FramesUntil([this] { return Received(39, 17); }));
  // 0x27 is 39 and 0x11 is 17; the byte 1 asks for the switch to be off. The button changes its
  // picture after the server's 39/28 reply below.
  EXPECT_EQ(SentSinceMark(39).back(), std::string("\x27\x11\x01", 3)) << "refuse proposals";
  Deliver(TBodyBuilder(39, 28).U8(1).Bytes(), [] { return OrganManage->AllianceSwitchOff == 1; });
  EXPECT_EQ(Px_AllyListForm->SwitchButton.PictureIndex, PictureNamed("Btn_EnableAllyFunc"));
  // Opening the window has already sent one 43/4, so only a higher count proves that the button
  // asked again.
  const size_t reloads = Count(43, 4);
  ClickOn(Px_AllyListForm->ReloadButton);
  ASSERT_TRUE(FramesUntil([&] { return Count(43, 4) > reloads; }));
}

struct AllyQuestionCase {
  const char* name;
  uint32_t ownAlliance;
  // Proposing needs the Bears on the first line, where the double click lands.
  bool leave;  // the leave button, else a double click on the Bears
  std::string text;
  bool ok;
  std::string sent;  // empty: nothing
};

TEST_F(AllyList, TheQuestionsAskFirstAndSendOnlyOnOk) {
  ArmyOf(0);
  ASSERT_NO_FATAL_FAILURE(Known(int32_t(BearLeader), "Grizzly"));
  const std::string propose = cp874("ต้องการสอบถามหรือไม่") + "Bears" + cp874("ยินยอมเป็นพันธมิตรหรือไม่?");
  const AllyQuestionCase cases[] = {
      {"leave, cancelled", 9, true, cp874("ยืนยันต้องการออกจากพันธมิตร?"), false, ""},
      {"leave", 9, true, cp874("ยืนยันต้องการออกจากพันธมิตร?"), true, "\x2b\x03"},
      {"propose, cancelled", 0, false, propose, false, ""},
      {"propose", 0, false, propose, true, TBodyBuilder(43, 1).U32(32).Bytes()},
  };
  for (const AllyQuestionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // An earlier case may have left the window closed.
    if (!Px_AllyListForm->Visible) ASSERT_NO_FATAL_FAILURE(OpenAllies());
    // The Bears are sent with the number 0 to stand ahead of the Tigers' 4, although they come
    // later in the message. The wait also checks the army id and the line count, since the
    // alliance alone may already match from the case before.
    Deliver(ArmyListBody({{c.ownAlliance, 21, uint32_t(OwnId), "Head", "Lions", 1},
                          {c.ownAlliance, 31, TigerLeader, "Stripes", "Tigers", 4},
                          {0, 32, BearLeader, "Grizzly", "Bears", 0}}),
            [&c] {
              return OrganManage->OwnArmyEntry.AllianceId == c.ownAlliance &&
                     OrganManage->OwnArmyEntry.ArmyId == 21 &&
                     Px_AllyListForm->ArmyLines.GetCount() == 2;
            });
    if (!c.leave) ASSERT_EQ(Px_AllyListForm->ArmyLines.Lines[0].substr(0, 5), "Bears");
    // Marked only after the list has arrived, so that the window's own request for it, also code
    // 43, is not counted as an answer to the question.
    SentSinceMark(43);
    if (c.leave)
      ClickOn(Px_AllyListForm->LeaveButton);
    else
      DoubleClickFirstLine();
    ASSERT_TRUE(Px_AskPanel->Visible);
    EXPECT_EQ(AskText(), c.text);
    ASSERT_NO_FATAL_FAILURE(AnswerAsk(c.ok));
    const std::vector<std::string> sent = SentSinceMark(43);
    if (c.sent.empty()) {
      EXPECT_TRUE(sent.empty());
    } else {
      // Leaving is the bare pair 43/3, as "\x2b\x03" spells it; a proposal is 43/1 with the army
      // number 32.
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0], c.sent);
    }
  }
}

struct AllyProposalCase {
  const char* name;
  bool leaderOnline;
  uint32_t ownAlliance;
  bool asked;
};

TEST_F(AllyList, ADoubleClickProposesAnAllianceOnlyWhenItCan) {
  ArmyOf(0);
  // The order matters: once the Bears' leader has entered the world nothing takes him out again,
  // so the offline case has to run first. In the second case he is online, which leaves the
  // alliance as the one reason for no question.
  const AllyProposalCase cases[] = {
      {"leader offline", false, 0, false},
      {"own army allied", true, 9, false},
      {"both free, leader online", true, 0, true},
  };
  for (const AllyProposalCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.leaderOnline && WHumManage->IndexOfId(int32_t(BearLeader)) == 0)
      ASSERT_NO_FATAL_FAILURE(Known(int32_t(BearLeader), "Grizzly"));
    if (!Px_AllyListForm->Visible) ASSERT_NO_FATAL_FAILURE(OpenAllies());
    Deliver(ArmyListBody({{c.ownAlliance, 21, uint32_t(OwnId), "Head", "Lions", 1},
                          {0, 32, BearLeader, "Grizzly", "Bears", 12}}),
            [&c] {
              return OrganManage->OwnArmyEntry.AllianceId == c.ownAlliance &&
                     OrganManage->OwnArmyEntry.ArmyId == 21 &&
                     Px_AllyListForm->ArmyLines.GetCount() == 1;
            });
    DoubleClickFirstLine();
    EXPECT_EQ(Px_AskPanel->Visible, c.asked);
    // Cancelling closes the question without sending a proposal.
    if (c.asked) ASSERT_NO_FATAL_FAILURE(AnswerAsk(false));
  }
}

TEST_F(AllyList, ShortListsWriteNothingOutsideTheRows) {
  ArmyOf(0);
  ASSERT_NO_FATAL_FAILURE(OpenAllies());
  const std::string full = ArmyListBody(Armies(9, uint32_t(OwnId)));
  // Each cut list is followed by a switch reply, whose effect shows the list was read.
  uint8_t mark = 0;
  const auto after = [&](const std::string& body) {
    server_->Reply(body);
    // The value alternates 1, 0, 1 and so on, so the condition cannot already hold from the
    // previous reply.
    mark ^= 1;
    const uint8_t m = mark;
    Deliver(TBodyBuilder(39, 28).U8(m).Bytes(),
            [m] { return OrganManage->AllianceSwitchOff == m; });
  };
  // Starts at 2 to keep the code and sub-code. Steps of 3 end the body at different places inside
  // numbers and names.
  for (size_t cut = 2; cut < full.size(); cut += 3) {
    SCOPED_TRACE(cut);
    after(full.substr(0, cut));
    EXPECT_LE(Px_AllyListForm->ArmyLines.GetCount(), 3);
    // Lines and rows must stay in step however short the list was.
    EXPECT_EQ(Px_AllyListForm->ArmyRows.size(), size_t(Px_AllyListForm->ArmyLines.GetCount()));
  }
  // An entry announcing a leader name far longer than the body.
  after(TBodyBuilder(43, 4).U32(0).U32(40).U32(7).U8(200).Bytes() + "ab");
  EXPECT_EQ(Px_AllyListForm->ArmyLines.GetCount(), 1);
}

// The demo's army list, as its server sends it on the chat line "allies", shown to a member of
// the Lions (Walker, 3001, commands): the Eagles alone, allied with the Lions.
TEST_F(AllyList, TheDemosMemberSeesTheEaglesAllied) {
  ArmyOf(3001);
  const std::vector<std::string> replies =
      DemoScriptBodies("# ---- The emblem page and the allies list (begin)",
                       "# ---- The emblem page and the allies list (end)");
  // The two marker lines must enclose exactly one reply, or the wait below would be fed the wrong
  // message.
  ASSERT_EQ(replies.size(), 1u);
  Deliver(replies[0], [] { return OrganManage->OwnArmyEntry.AllianceId == 5; });
  ASSERT_NO_FATAL_FAILURE(OpenAllies());
  ASSERT_TRUE(Px_AllyListForm->Visible);
  ASSERT_EQ(Px_AllyListForm->ArmyLines.GetCount(), 1);
  EXPECT_EQ(Px_AllyListForm->ArmyLines.Lines[0],
            "Eagles         " + AllyPad(cp874("พันธมิตรฝ่ายเรา"), 10) + "   2 Hawk          ");
}

}  // namespace
}  // namespace ally_list_form_test
