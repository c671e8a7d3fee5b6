// The extractor, the siege tactics and the level change over the scripted server's socket: the
// server's 36/22, 41/23, 66/31 and 66/32 as real bodies through the dispatcher, the extractor's
// and the level question's clicks on the display and their requests at the server, and the
// tactic items' refusals when used from the bag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/me_extractor.h"
#include "games/tactics_form.h"
#include "items/equip_form2.h"
#include "platform/codepage.h"
#include "social/city_manage.h"
#include "tests/items/items_socket_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/pack_writer.h"
#include "tools/record_file_writer.h"
#include "world/player/player.h"

namespace siege_services_test {
namespace {
constexpr int32_t SiegeOwnId = 7901;

// Deliver plays a server body into the client, Give and UseFromBag drive a tactic item through the
// bag, and Sent reads back what the client asked of the server.
class SiegeServices : public ItemsSocketTest {
 protected:
  SiegeServices() : ItemsSocketTest(SiegeOwnId) {}
  void Prepare() override {
    using namespace table_rows;
    TRecordFileWriter items = ItemFile();
    // Each tactic item gets a record whose name carries its id, such as "tactic54018", all in
    // category 17.
    for (const uint16_t id : TTq_TacticsForm::TacticItems)
      items.Add(Item(id).Name("tactic" + std::to_string(id)).Category(17));
    folder_.Write("Data/Item.Dat", items.Bytes());
    std::vector<PackMember> pictures{{"form_module.bmp", EncodeSolidBmp(200, 180, 0x405060)}};
    for (int32_t i = 1; i <= 5; ++i)
      pictures.push_back(
          {"btn_CityItem" + std::to_string(i) + ".bmp", EncodeSolidBmp(70, 75, 0x606060)});
    const std::vector<uint8_t> pack = EncodePack(pictures);
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
  }
  void SetUp() override {
    ItemsSocketTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this test
    // the next line would run on a half-built fixture.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Settled([] { return !Px_MsgPanel->Visible; }));
  }
  void TearDown() override {
    // Player can still be null here when the set-up failed early.
    if (Player) Player->FightState = 0;
    ItemsSocketTest::TearDown();
  }
  // The 11/9 body goes last, so the frames run until the server owes nothing, and one more frame
  // follows before the test looks at the windows. The ASSERT leaves only this helper, not the test
  // that called it.
  void Deliver(const std::string& body) {
    server_->Reply(body);
    server_->Reply(TBodyBuilder(11, 9));
    ASSERT_TRUE(FramesUntil([this] { return !server_->Owes(); }));
    Frame();
  }
  // Drops the same characters as Unspaced; the two must stay alike, since the question's text is
  // compared through both.
  static std::string Asked() {
    std::string text = ShownText(*Px_AskPanel);
    std::erase(text, '\r');
    std::erase(text, ' ');
    return text;
  }
  static std::string Unspaced(const std::string& text) {
    std::string out = text;
    std::erase(out, '\r');
    std::erase(out, ' ');
    return out;
  }
  // The size test comes first so that a body shorter than two bytes is skipped, not indexed.
  std::vector<std::string> Sent(uint8_t code, uint8_t sub) {
    return ReceivedUpToFence([&](const std::string& b) {
      return b.size() >= 2 && uint8_t(b[0]) == code && uint8_t(b[1]) == sub;
    });
  }
  // The search starts at slot 1, so 0 can mean "never arrived". That 0 is returned after the
  // failed EXPECT, and UseFromBag then stops on it.
  uint8_t Give(uint16_t id) {
    server_->Reply(BagAdd(id, 1));
    uint8_t slot = 0;
    EXPECT_TRUE(Settled([&] {
      for (size_t s = 1; s < Player->Bag.size(); ++s)
        if (Player->Bag[s].Id == id) slot = uint8_t(s);
      return slot != 0;
    }));
    ClearPanel();
    return slot;
  }
  void UseFromBag(uint8_t slot) {
    ASSERT_NE(slot, 0);
    if (!Px_EquipForm2->Visible) {
      Input().Key('I', ssCtrl);
      Frame();
    }
    // The click offsets count from the cell's own corner, so half the width and half the height
    // hit its middle.
    const TRect r = Px_EquipForm2->BagCells[slot]->GetScreenRect();
    DoubleClickOn(*Px_EquipForm2->BagCells[slot], (r.Right - r.Left) / 2, (r.Bottom - r.Top) / 2);
  }
};

TEST_F(SiegeServices, TheExtractorTakesWholePairsAndSendsTheChosenKind) {
  TTq_MEExtractor& w = *Tq_MEExtractor;
  Deliver(TBodyBuilder(41, 23));
  EXPECT_EQ(w.Remaining, (std::array<uint8_t, 6>{})) << "only the sub-code: no pair";
  Deliver(TBodyBuilder(41, 23).U8(2).U8(7));
  EXPECT_EQ(w.Remaining[2], 7) << "three bytes after the code: one pair";
  // A partial pair and kinds outside 1..5 change nothing.
  Deliver(TBodyBuilder(41, 23).U8(5).U8(9).U8(0).U8(4).U8(6).U8(1).U8(3));
  // The body reads as (5,9), (0,4), (6,1) and a lone 3: only the first pair lands. Kind 2 keeps
  // its 7 from the body before, so a new body does not reset the kinds it leaves out.
  EXPECT_EQ(w.Remaining, (std::array<uint8_t, 6>{0, 0, 7, 0, 0, 9}));
  Deliver(TBodyBuilder(36, 22));
  ASSERT_TRUE(w.Visible);
  // The buttons count from 0 and the kinds from 1, so button 3 asks for kind 4. Its count is still
  // 0, and the request goes out all the same.
  ClickOn(w.ItemButtons[3]);
  EXPECT_TRUE(w.Visible) << "the window stays open";
  EXPECT_EQ(Sent(41, 4), (std::vector<std::string>{TBodyBuilder(41, 4).U8(4)}));
}

// The body picks the route: when it is filled, the item, map and fight fields are not read.
struct TSiegeTextCase {
  const char* name;
  std::string body;   // a server message, or empty for a tactic item used
  uint16_t item;      // the tactic item used
  uint16_t map;       // the map the player stands on
  uint8_t fight;      // the player's fight state
  std::string shown;  // the panel's text or the question's, empty none
  bool question;
};

TEST_F(SiegeServices, TheQuestionAndTheRefusalTexts) {
  // Sets the level the offers build on: 40 with 5 more gives the 45 in the first case.
  Deliver(TBodyBuilder(8, 1).U8(35).U8(1).I32(40).I32(0));
  ASSERT_EQ(Player->Level, 40);
  const uint16_t siege3 = CityTable[3].SiegeMap;
  const std::vector<TSiegeTextCase> cases{
      {"a level offer", TBodyBuilder(66, 31).U8(5).U32(12000), 0, 0, 0,
       cp874("เลเวลเพิ่มจาก 40 เป็น 45 ต้องใช้คะแนน 12000 "), true},
      {"no levels: the same level twice", TBodyBuilder(66, 31).U8(0).U32(7), 0, 0, 0,
       cp874("เลเวลเพิ่มจาก 40 เป็น 40 ต้องใช้คะแนน 7 "), true},
      {"a cut offer", TBodyBuilder(66, 31), 0, 0, 0, cp874("เลเวลเพิ่มจาก 40 เป็น 40 ต้องใช้คะแนน 0 "),
       true},
      {"refusal 1", TBodyBuilder(66, 32).U8(1), 0, 0, 0, cp874("server หักแต้มล้มเหลว"), false},
      {"refusal 2", TBodyBuilder(66, 32).U8(2), 0, 0, 0, cp874("เลยเลเวลขั้นสูงสุดที่กำหนดไปแล้ว"), false},
      {"refusal 3", TBodyBuilder(66, 32).U8(3), 0, 0, 0,
       cp874("เลเวลในตอนนี้ไม่สามารถใช้วิธีนี้เพิ่มเวเวลได้"), false},
      {"refusal 4: nothing", TBodyBuilder(66, 32).U8(4), 0, 0, 0, "", false},
      {"city 2's item on city 3's siege map", "", 54018, siege3, 0,
       cp874("ไอเท็มพิเศษนี้จำกัดใช้เฉพาะฉากสงครามโจมตีเมืองของเมืองนั้น"), false},
      // Nobody holds city 3 and the player has no army: the lookups count it the holder's
      // side, and only its posts refuse it.
      {"city 3's item by no commander", "", 54019, siege3, 0,
       cp874("ไอเท็มพิเศษนี้จำกัดใช้เฉพาะแม่ทัพหรือรองแม่ทัพ"), false},
  };
  for (const TSiegeTextCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes away the last case's question, so that it cannot pass for this one's.
    Px_AskPanel->Hide();
    if (!c.body.empty()) {
      // Without this, refusal 4, which expects no text, would find the text of refusal 3.
      ClearPanel();
      Deliver(c.body);
    } else {
      const uint8_t slot = Give(c.item);
      Player->MapNo = c.map;
      Player->FightState = c.fight;
      UseFromBag(slot);
      Player->FightState = 0;
      EXPECT_FALSE(Tq_TacticsForm->Visible);
    }
    if (c.question) {
      ASSERT_TRUE(Px_AskPanel->Visible);
      EXPECT_EQ(Asked(), Unspaced(c.shown));
    } else {
      // A hidden panel counts as no text, whatever it last held.
      EXPECT_EQ(Px_MsgPanel->Visible ? Panel() : "", c.shown);
    }
  }
}

TEST_F(SiegeServices, OkOnTheLevelOfferConfirmsItAndCancelSendsNothing) {
  Deliver(TBodyBuilder(66, 31).U8(1).U32(100));
  ASSERT_TRUE(FramesUntil([] { return Px_AskPanel->Opened; }));
  // Cancel is tried before OK, while no 66/31 request has gone out yet, so the empty list speaks
  // for Cancel alone.
  ClickOn(*Px_AskPanel->CancelButton);
  EXPECT_TRUE(Sent(66, 31).empty());
  Deliver(TBodyBuilder(66, 31).U8(1).U32(100));
  ASSERT_TRUE(FramesUntil([] { return Px_AskPanel->Visible && Px_AskPanel->Opened; }));
  ClickOn(*Px_AskPanel->OkButton);
  // The confirmation is the bare code and sub-code, with neither levels nor points, and comparing
  // the whole list also proves it was sent just once.
  EXPECT_EQ(Sent(66, 31), (std::vector<std::string>{TBodyBuilder(66, 31)}));
}
}  // namespace
}  // namespace siege_services_test
