// The wedding in the world over a real connection: the vow question of 45/7 by the partner's
// body, answered with the mouse on the question panel's buttons, the answer the server receives
// (45/3), the blessing (45/11) and notice (45/15) lines and the celebration effect of 45/14.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/input_device.h"
#include "core/main_window.h"
#include "media/light.h"
#include "platform/codepage.h"
#include "tests/kit/input_driver.h"
#include "tests/kit/message_text.h"
#include "tests/world/characters/presence_fixture.h"
#include "tools/body_builder.h"
#include "ui/button.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/ui_handler.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/events/map_npc.h"
#include "world/player/player.h"

namespace wedding_test {
namespace {
constexpr int32_t WeddingOwnId = 5100;
constexpr int32_t PartnerId = 6200;
constexpr int32_t GuestId = 6300;

// The question panel is reached through the UI handler, which reads the mouse from the input
// device, so all three exist before a test delivers its first message. TearDown takes them apart
// in the reverse order and sets the globals to null, since the next test builds its own.
class Wedding : public presence_test::PresenceTest {
 protected:
  void SetUp() override {
    PresenceTest::SetUp();
    Player->Id = WeddingOwnId;
    Player->Name = "Somsak";
    TalkMsgForm = new TTalkMsgForm;
    Form1->DXDraw1->Initialize();
    Px_HInputDevice = new TPx_HInputDevice;
    Px_UIHandler = new TPx_UIHandler(Px_HInputDevice);
    Px_AskPanel = new TPx_TalkMsgFormPlus;
    // The handler owns the panel from here on. Deleting Px_AskPanel separately would free it
    // twice, so TearDown only clears that pointer.
    Px_UIHandler->Add(Px_AskPanel);
  }
  void TearDown() override {
    // The slot may still point at the priest on the stack of a finished test, so it is emptied
    // before anything else is torn down.
    MapNpcs[2] = nullptr;
    delete Px_UIHandler;  // frees the question panel
    Px_UIHandler = nullptr;
    Px_AskPanel = nullptr;
    delete Px_HInputDevice;
    Px_HInputDevice = nullptr;
    delete TalkMsgForm;
    TalkMsgForm = nullptr;
    PresenceTest::TearDown();
  }

  // Puts another player into the table of those present on the map. The slot number also becomes
  // PlayerCount, so slots must be filled from 1 upwards without gaps: the partner takes 1, then
  // the guest 2.
  TPlayers& OnMap(int32_t id, int32_t slot, uint8_t body, const std::string& name) {
    TPlayers& p = *THumManage::MakePlayer(slot);
    p.Id = id;
    p.Present = true;
    p.BodyType = body;
    p.Name = name;
    p.PlaceAt(200, 200);
    HumManage->PlayerCount = slot;
    HumManage->UpdateHighestSlot();
    return p;
  }
  // Writes only to the TWHumManage cache. Someone entered here has a name that can be looked up by
  // id, yet is not on the map.
  static void Cache(int32_t slot, int32_t id, const std::string& name) {
    TWorldPlayer& entry = *TWHumManage::MakeEntry(slot);
    entry.Id = id;
    entry.Name = name;
  }
  // The timer's handler is called directly after the fake clock moves 30 ms, so a frame runs
  // exactly when the test asks for one.
  void Frame() {
    clock_->Advance(30);
    Form1->DXTimer1Timer();
  }
  // Presses and releases the mouse on a button of the open question. The frame timer runs only
  // meanwhile, so that no frame takes the server's next message before the test does.
  void Answer(TPx_FixedButton* TPx_TalkMsgFormPlus::*button) {
    Form1->DXTimer1->SetEnabled(true);
    // Waits at most 20 frames, or 600 ms of fake time, for the panel to open. A panel that stays
    // shut ends the loop instead of hanging the test.
    for (int32_t i = 0; i < 20 && !Px_AskPanel->Opened; ++i) Frame();
    const TPx_FixedButton& chosen = *(Px_AskPanel->*button);
    // A fatal assertion leaves only this helper, which is why the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(chosen.Visible);
    const TRect r = chosen.GetScreenRect();
    TInputDriver input(*Form1->DXDraw1);
    input.Move((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    // A frame runs between move, press and release, so the panel gets to see each state of the
    // mouse by itself.
    Frame();
    input.Press();
    Frame();
    input.Release();
    for (int32_t i = 0; i < 20 && Px_AskPanel->Visible; ++i) Frame();
    EXPECT_FALSE(Px_AskPanel->Visible);
    Form1->DXTimer1->SetEnabled(false);
  }
  // The vow answers the server received.
  std::vector<std::string> Answers(size_t count) {
    std::vector<std::string> answers;
    EXPECT_TRUE(Until([&] {
      TickLater();
      // Received() is walked from its beginning on each poll, so the list is emptied first.
      // Otherwise one answer would be counted again at every poll.
      answers.clear();
      for (const std::string& frame : server_->Received())
        if (frame.size() >= 2 && uint8_t(frame[0]) == 45 && uint8_t(frame[1]) == 3)
          answers.push_back(frame);
      return answers.size() >= count;
    }));
    return answers;
  }
  static const std::vector<TPx_CharMsg::TMessage>& Lines() { return TalkMsgForm->List->Messages; }
};

// Asks two questions in turn. Body 2 brings the wording for a wife and Cancel sends 1; body 1
// brings the wording for a husband and OK sends 2. Both answers carry the id of the person asked
// about.
TEST_F(Wedding, TheVowNamesTheBodysRoleAndEachButtonSendsItsAnswer) {
  TMapNpc priest;
  priest.Id = 20001;
  // The 16-bit number at the end of the 45/7 body is an index into MapNpcs: the 2 sent below picks
  // this entry, and its Id 20001 shows up as the speaker.
  MapNpcs[2] = &priest;
  OnMap(PartnerId, 1, 2, "Dao");
  Deliver(TBodyBuilder(45, 7).I32(PartnerId).U16(2));
  EXPECT_EQ(Player->ProposerId, PartnerId);
  ASSERT_TRUE(Px_AskPanel->Visible);
  EXPECT_EQ(ShownText(*Px_AskPanel),
            cp874("ท่านยินยอมรับ ") + "Dao " + cp874("เป็นภรรยา ปกป้องเธอตลอดชีวิตหรือไม่?"));
  ASSERT_NE(Px_AskPanel->Speaker, nullptr);
  EXPECT_EQ(Px_AskPanel->Speaker->Id, 20001) << "the event NPC of the index speaks";
  EXPECT_FALSE(Px_AskPanel->PortraitMode);
  ASSERT_NO_FATAL_FAILURE(Answer(&TPx_TalkMsgFormPlus::CancelButton));
  const std::string no = TBodyBuilder(45, 3).I32(PartnerId).U8(1);
  EXPECT_EQ(Answers(1), std::vector<std::string>{no});

  OnMap(GuestId, 2, 1, "Chai");
  Deliver(TBodyBuilder(45, 7).I32(GuestId).U16(0));
  // This wording has two spaces before the name where the other has one, and the comparison is
  // exact.
  EXPECT_EQ(ShownText(*Px_AskPanel),
            cp874("ท่านยินยอมรับ  ") + "Chai " + cp874("เป็นสามี ดูแลเขาตลอดชีวิตหรือไม่?"));
  ASSERT_NO_FATAL_FAILURE(Answer(&TPx_TalkMsgFormPlus::OkButton));
  const std::string yes = TBodyBuilder(45, 3).I32(GuestId).U8(2);
  // The received list still holds the first answer, so two are awaited and their order is checked
  // as well.
  EXPECT_EQ(Answers(2), (std::vector<std::string>{no, yes}));
}

// The proposer's id is stored even though no player with that id is present. Only the question
// depends on finding the player, because its wording needs the body and the name.
TEST_F(Wedding, NoVowIsAskedOfAPartnerOffTheMap) {
  Deliver(TBodyBuilder(45, 7).I32(PartnerId).U16(2));
  EXPECT_EQ(Player->ProposerId, PartnerId);
  EXPECT_FALSE(Px_AskPanel->Visible);
}

TEST_F(Wedding, TheBlessingNeedsBothInTheCacheTheNoticeTakesTheOwnNameForTheRest) {
  Cache(1, PartnerId, "Dao");
  Deliver(TBodyBuilder(45, 11).I32(WeddingOwnId).I32(PartnerId));
  EXPECT_TRUE(Lines().empty()) << "the local player is not in the cache";
  // An id of 0 stands for the second person here, and one known name is not enough for a line.
  Deliver(TBodyBuilder(45, 11).I32(PartnerId).I32(0));
  EXPECT_TRUE(Lines().empty());
  Cache(2, GuestId, "Chai");
  Deliver(TBodyBuilder(45, 11).I32(PartnerId).I32(GuestId));
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0].Text, cp874("(ระบบประกาศ): ขออวยพร ") + "Dao" + cp874(" กับ ") + "Chai" +
                                 cp874(" ได้แต่งงานเป็นสามีภรรยาแล้ว!"));
  EXPECT_EQ(Lines()[0].SpeakerId, WeddingOwnId);
  EXPECT_EQ(Lines()[0].Channel, 0);

  // The local player is still missing from the cache, but the notice takes "Somsak" from
  // Player->Name, where the blessing above gave no line for the same pair.
  Deliver(TBodyBuilder(45, 15).I32(WeddingOwnId).I32(PartnerId));
  ASSERT_EQ(Lines().size(), 2u);
  EXPECT_EQ(Lines()[1].Text,
            cp874("(ระบบประกาศ):") + "Somsak" + cp874(" กับ ") + "Dao" +
                cp874(" กำลังจะก้าวเดินบนพรมแดงเข้าสู่หอพิธี ยินดีต้อนรับทุกท่านเข้าร่วมมอบเงินของขวัญและจุดประทัด "
                      "มาร่วมอวยพรคู่บ่าวสาวนี้ด้วยกัน"));
  EXPECT_EQ(Lines()[1].SpeakerId, WeddingOwnId);
  Deliver(TBodyBuilder(45, 15).I32(0).I32(PartnerId));
  EXPECT_EQ(Lines().size(), 2u) << "an id of 0 names nobody";
}

// The body of 45/14 is a run of 32-bit ids. The local player and the partner get their light, and
// 7777 matches nobody.
TEST_F(Wedding, TheCelebrationLightsTheNamedPlayersTheLocalOneToo) {
  TPlayers& partner = OnMap(PartnerId, 1, 2, "Dao");
  TPlayers& guest = OnMap(GuestId, 2, 1, "Chai");
  // The last id cut short is no id.
  Deliver(TBodyBuilder(45, 14).I32(WeddingOwnId).I32(PartnerId).I32(7777).U16(GuestId));
  ASSERT_NE(Player->RingLight, nullptr);
  EXPECT_EQ(Player->RingLight->Active, 10247);
  ASSERT_NE(partner.RingLight, nullptr);
  EXPECT_EQ(partner.RingLight->LastFrame, 14);
  EXPECT_EQ(partner.RingLight->FrameInterval, 80u);
  // GuestId fits in the 16 bits that were sent, so a reader that filled the missing bytes with
  // zeros could have lit the guest.
  EXPECT_EQ(guest.RingLight, nullptr);
}
}  // namespace
}  // namespace wedding_test
