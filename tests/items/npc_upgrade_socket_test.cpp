// The rebirth of generals over the scripted server's socket: the server opens the window in
// either mode, the window lists each general that qualifies with the rebirth item made for it,
// pages through them, previews the reborn form from the NPC table, and OK asks for the rebirth;
// the server's result is told in the message panel.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "fight/calculator.h"
#include "items/npc_upgrade_form.h"
#include "media/bmp_decoder.h"
#include "platform/codepage.h"
#include "tests/items/items_socket_fixture.h"
#include "tools/body_builder.h"
#include "tools/jma_writer.h"
#include "tools/npc_writer.h"
#include "tools/record_file_writer.h"
#include "world/characters/follow_npc.h"
#include "world/characters/human.h"
#include "world/events/event_manage.h"
#include "world/player/player.h"

namespace npc_upgrade_socket_test {
namespace {
constexpr int32_t UpgradeOwnId = 4401;
// Both books below name UpZhaoReborn as the form they lead to, so one reborn entry in the NPC
// table serves both rebirths.
constexpr uint16_t UpZhao = 20001, UpMa = 20003, UpZhaoReborn = 20101;
constexpr uint16_t FirstRebirthBook = 601, SecondRebirthBook = 602;
constexpr uint16_t RebornSkill = 3012;
constexpr uint32_t UpFigureRgb = 0x20A0D0;  // the generals' figure in the NPC set

// Builds an 8/2 message that sets one value of the follower in the given slot. The tests use code
// 35 for the level and code 64 for the loyalty, so FollowerStat(2, 64, 99) gives the second
// general loyalty 99.
std::string FollowerStat(uint8_t slot, uint8_t code, int32_t value) {
  return TBodyBuilder(8, 2).U8(4).U16(slot).U8(code).U8(1).I32(value).I32(0);
}

// Gives the player two generals and the books for them. Zhao in slot 1 qualifies for the first
// rebirth, while Ma in slot 2 is one loyalty point short of the second, so each test starts from a
// known side of the condition.
class UpgradeOverSocket : public ItemsSocketTest {
 protected:
  UpgradeOverSocket() : ItemsSocketTest(UpgradeOwnId) {}
  void Prepare() override {
    std::vector<NpcEntry> npcs;
    for (const auto& [id, name] : std::vector<std::tuple<uint16_t, const char*>>{
             {UpZhao, "Zhao"}, {UpMa, "Ma"}, {UpZhaoReborn, "ZhaoX"}}) {
      NpcEntry e;
      e.npcId = id;
      e.name = name;
      e.kind = 4;
      e.look = 301;
      e.level = 30;
      // Only the reborn form gets stats and a skill, because the preview is read from this entry.
      // The skill id is stored low byte first: 3012 is 0x0BC4, so offset 66 holds 0xC4 and offset
      // 67 holds 0x0B. No second skill is written, which leaves its id 0.
      if (id == UpZhaoReborn) {
        e.stats = {50, 40, 11, 12, 13, 14};  // offsets 50..60
        e.raw = {{66, uint8_t(RebornSkill & 0xFF)}, {67, uint8_t(RebornSkill >> 8)}};
      }
      npcs.push_back(e);
    }
    const std::vector<uint8_t> file = NpcFile(npcs);
    folder_.Write("Data/Npc.Dat", std::string(file.begin(), file.end()));
    // One solid colour fills the figure, so a single pixel is enough to tell later whether a
    // general was drawn.
    const JmaFiles figures = EncodeJma({SolidJmaFigure(1301, 20, 50, UpFigureRgb)});
    folder_.Write("jma/001.jma", std::string(figures.jma.begin(), figures.jma.end()));
    folder_.Write("jma/001.jxa", std::string(figures.jxa.begin(), figures.jxa.end()));
    using namespace table_rows;
    // A book is tied to its general by the id at offset 38 and to the reborn form by the id at
    // offset 42. These must match the ids written to the NPC table above.
    folder_.Write("Data/Item.Dat", ItemFile()
                                       .Add(Item(FirstRebirthBook)
                                                .Name("book1")
                                                .Kind(9)
                                                .Category(37)
                                                .U16(32, 65)
                                                .U16(34, 65)
                                                .U32(38, UpZhao)
                                                .U16(42, UpZhaoReborn))
                                       .Add(Item(SecondRebirthBook)
                                                .Name("book2")
                                                .Kind(9)
                                                .Category(51)
                                                .U16(32, 67)
                                                .U16(34, 67)
                                                .U32(38, UpMa)
                                                .U16(42, UpZhaoReborn))
                                       .Bytes());
  }
  void SetUp() override {
    ItemsSocketTest::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so without this check the
    // lines below would run on a fixture that is not ready.
    if (HasFatalFailure()) return;
    // The generals must join before their values are sent, since FollowerStat addresses them by
    // slot.
    server_->Reply(TBodyBuilder(15, 1).I32(UpgradeOwnId).U8(1).U32(UpZhao).U8(1));
    server_->Reply(TBodyBuilder(15, 1).I32(UpgradeOwnId).U8(2).U32(UpMa).U8(2));
    // Level 31 differs from the table's 30, so the window's figure shows whether it took the
    // follower's own level.
    server_->Reply(FollowerStat(1, 35, 31));
    server_->Reply(FollowerStat(1, 64, 60));
    server_->Reply(FollowerStat(2, 35, 60));
    server_->Reply(FollowerStat(2, 64, 99));
    // 23/8: slot, id, count, four item bytes, growth points.
    const std::vector<std::pair<uint8_t, uint16_t>> stacks = {
        {1, FirstRebirthBook}, {2, SecondRebirthBook}, {3, FirstRebirthBook}};
    for (const auto& [slot, book] : stacks)
      server_->Reply(TBodyBuilder(23, 8).U8(slot).U16(book).U8(1).U32(0).U32(0));
    // Waits for the last loyalty and the last stack sent, so a test never opens the window on a
    // half-filled bag.
    ASSERT_TRUE(Settled([] {
      return Player->Followers[2]->Loyalty == 99 && Player->Bag[3].Id == FirstRebirthBook;
    }));
    ClearPanel();
  }
  std::vector<std::string> Sent(size_t count) { return SentOf({44}, count); }
  TPx_NPCUpgradeForm& W() { return *Px_NPCUpgradeForm; }
};

TEST_F(UpgradeOverSocket, FirstRebirthListsPagesPreviewsAndAsks) {
  server_->Reply(TBodyBuilder(44, 2));
  ASSERT_TRUE(FramesUntil([] { return Px_NPCUpgradeForm->Visible; }));
  ASSERT_EQ(W().Candidates.size(), 2u) << "two stacks of the same book, two entries";
  // Compares addresses: the entry points at the player's own follower.
  EXPECT_EQ(W().Candidates[0], Player->Followers[1].get());
  EXPECT_EQ(W().Figures[0]->Name, "Zhao");
  EXPECT_EQ(W().Figures[0]->Level, 31);
  const THuman& reborn = *W().Figures[1];
  EXPECT_EQ(reborn.Name, "ZhaoX");
  EXPECT_EQ(reborn.Level, 1);
  // The table's order differs from the attribute order: its first two stats, 50 and 40, land in
  // Attributes[5] and [6], and the following 11 to 14 start at Attributes[1].
  EXPECT_EQ(reborn.Attributes[1], 11);
  EXPECT_EQ(reborn.Attributes[4], 14);
  EXPECT_EQ(reborn.Attributes[5], 50);
  EXPECT_EQ(reborn.Attributes[6], 40);
  // The expected value uses level 1 and the 50 from the table, not the level 31 of the general
  // being reborn.
  EXPECT_EQ(reborn.Hp, TCalculator::MaxHP(1, 50, 0, 0, 0, 0));
  EXPECT_EQ(W().SkillNames[1][1], "") << "a skill id of 0 has no name";
  EXPECT_EQ(W().SkillPictures[1][1], -1) << "and no picture";
  // The general and its reborn self stand over the window, their feet at (107, 185) and
  // (309, 185); the frames reach 18 pixels above them.
  Frame();
  const TPoint at = W().GetScreenPos();
  // The screen is compared in 16-bit pixels, so the colour is split into 0x20, 0xA0 and 0xD0 and
  // converted first.
  const uint16_t figure =
      BitmapColour(uint8_t(UpFigureRgb >> 16), uint8_t(UpFigureRgb >> 8), uint8_t(UpFigureRgb), 0);
  EXPECT_EQ(Shown().Pixel(at.X + 107, at.Y + 185 + 10), figure);
  EXPECT_EQ(Shown().Pixel(at.X + 309, at.Y + 185 + 10), figure);

  ClickOn(W().NextButton);
  EXPECT_EQ(W().Index, 1);
  ClickOn(W().NextButton);
  EXPECT_EQ(W().Index, 0) << "paging on from the last shows the first";
  ClickOn(W().PreviousButton);
  EXPECT_EQ(W().Index, 1);

  ClickOn(W().OkButton);
  const std::vector<std::string> got = Sent(2);
  ASSERT_EQ(got.size(), 2u) << "one request per stack of the book";
  // 0x2C is 44, followed by request 1 and follower slot 1. Both stacks belong to Zhao, so the two
  // requests are identical.
  EXPECT_EQ(got[0], std::string("\x2C\x01\x01", 3));
  EXPECT_EQ(got[1], std::string("\x2C\x01\x01", 3));
  EXPECT_FALSE(W().Visible);
  EXPECT_TRUE(ServiceEnded(1)) << "hiding ends the service";
}

TEST_F(UpgradeOverSocket, SecondRebirthWantsFullLoyalty) {
  server_->Reply(TBodyBuilder(44, 3));
  ASSERT_TRUE(FramesUntil([] { return Px_NPCUpgradeForm->Visible; }));
  EXPECT_TRUE(W().Candidates.empty()) << "loyalty 99 is not listed";
  ClickOn(W().OkButton);
  EXPECT_TRUE(W().Visible) << "OK without a candidate does nothing";
  // The window has to be hidden before the next 44/3, or the wait for it to show could be met by
  // the old one.
  ClickOn(W().CancelButton);
  EXPECT_FALSE(W().Visible);

  server_->Reply(FollowerStat(2, 64, 100));
  server_->Reply(TBodyBuilder(44, 3));
  // Waiting for the candidate as well as the window makes sure the list was built with the new
  // loyalty of 100.
  ASSERT_TRUE(FramesUntil(
      [] { return Px_NPCUpgradeForm->Visible && Px_NPCUpgradeForm->Candidates.size() == 1; }));
  ClickOn(W().OkButton);
  const std::vector<std::string> got = Sent(1);
  // Exactly one request in total also shows that the earlier OK on the empty list and the cancel
  // sent none.
  ASSERT_EQ(got.size(), 1u);
  // The second rebirth asks with request 3, here for slot 2, where the first used request 1.
  EXPECT_EQ(got[0], std::string("\x2C\x03\x02", 3));
}

TEST_F(UpgradeOverSocket, TheServersResultsAreTold) {
  const std::vector<std::pair<uint8_t, const char*>> results = {
      {0, "เกิดใหม่สำเร็จ"},
      {3, "ขุนพลที่ต้องการเกิดใหม่ระดับต่ำกว่า 30"},
      {4, "ผู้เล่นไม่สามารถมีขุนพลที่เกิดใหม่อยู่ในโรงเตี๊ยมซ้ำซ้อนกัน "},
      {11, "ระดับความซื่อสัตย์ของขุนพลที่ต้องการจุติใหม่ต่ำกว่า100"},
      {255, "ผิดพลาดนอกเหนือ"},
  };
  for (const auto& [result, text] : results) {
    // The panel must be hidden before each reply, otherwise the wait would end at once on the
    // previous text.
    ClearPanel();
    server_->Reply(TBodyBuilder(44, 1).U8(result));
    ASSERT_TRUE(FramesUntil([] { return Px_MsgPanel->Visible; })) << int(result);
    EXPECT_EQ(Panel(), cp874(text)) << int(result);
  }
  ClearPanel();
  server_->Reply(TBodyBuilder(44, 1).U8(12));
  server_->Reply(TBodyBuilder(44, 1));
  // A silent result gives nothing to wait for, so a message with a known text follows result 12
  // and the 44/1 sent without its result byte.
  server_->Reply(TBodyBuilder(26, 3));
  ASSERT_TRUE(FramesUntil([] { return Px_MsgPanel->Visible; }));
  EXPECT_EQ(Panel(), cp874("เงินทองเนื้อที่ไม่พอ..")) << "result 12 shows nothing";
}
}  // namespace
}  // namespace npc_upgrade_socket_test
