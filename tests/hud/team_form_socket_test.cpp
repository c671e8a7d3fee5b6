// The generals window over the scripted server's socket: the followers the server gives are
// listed with their names in editors; an own general is renamed there (a person's name of the
// chronicles and a forbidden word are refused, an unchanged name sends nothing), the fight toggle
// asks for the fighting general and sends it back to rest, and expelling asks first; the rows'
// numbers stand in the digit strip's own cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/wire_transport.h"
#include "hud/input_bar.h"
#include "hud/team_form.h"
#include "items/taboo_table.h"
#include "media/bmp_decoder.h"
#include "platform/codepage.h"
#include "tests/items/items_socket_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/npc_writer.h"
#include "tools/pack_writer.h"
#include "tools/record_file_writer.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

namespace team_form_socket_test {
namespace {
constexpr int32_t TeamOwnId = 4201;
constexpr uint16_t ZhaoId = 20001, GuanId = 20002, MaId = 20003;
constexpr uint16_t VkBack = 8, VkReturn = 13, VkEnd = 35;
// The digit strip of the window's numbers.
constexpr uint32_t TeamDigitRgb = 0x30D0F0;
// The fight toggle of a resting general and of one that died in the city war.
constexpr uint32_t TeamRestRgb = 0x2080E0, TeamDeadRgb = 0xE02040;

class TeamFormOverSocket : public ItemsSocketTest {
 protected:
  TeamFormOverSocket() : ItemsSocketTest(TeamOwnId) {}
  void Prepare() override {
    std::vector<NpcEntry> npcs;
    for (const auto& [id, name, kind] : std::vector<std::tuple<uint16_t, const char*, uint8_t>>{
             {ZhaoId, "Zhao", 4}, {GuanId, "Guan", 2}, {MaId, "Ma", 4}}) {
      NpcEntry e;
      e.npcId = id;
      e.name = name;
      e.kind = kind;
      e.look = 301;
      e.level = 30;
      npcs.push_back(e);
    }
    const std::vector<uint8_t> file = NpcFile(npcs);
    folder_.Write("Data/Npc.Dat", std::string(file.begin(), file.end()));
    const std::vector<uint8_t> pack =
        EncodePack({{"Number_MB2.bmp", EncodeSolidBmp(110, 12, TeamDigitRgb)},
                    {"btn_AssignRest.bmp", EncodeSolidBmp(20, 20, TeamRestRgb)},
                    {"btn_Dead.bmp", EncodeSolidBmp(20, 20, TeamDeadRgb)}});
    folder_.Write("pic/images3.Bmg", std::string(pack.begin(), pack.end()));
    folder_.Write("Data/QxoTw.Dat",
                  TRecordFileWriter(TEp_Taboo::RecordSize).Add(table_rows::Taboo("bad")).Bytes());
  }
  void SetUp() override {
    ItemsSocketTest::SetUp();
    if (HasFatalFailure()) return;
    server_->Reply(TBodyBuilder(15, 1).I32(TeamOwnId).U8(1).U32(ZhaoId).U8(1));
    server_->Reply(TBodyBuilder(15, 1).I32(TeamOwnId).U8(2).U32(MaId).U8(2));
    ASSERT_TRUE(Settled([] { return Player->Followers[2] && Player->Followers[2]->Id == MaId; }));
    ClickOn(Px_InputBar->FunctionButtons[0]);
    ASSERT_TRUE(Px_TeamForm->Visible);
  }
  std::vector<std::string> Sent(size_t count) { return SentOf({13, 15, 19}, count); }
  size_t SentCount() const {
    size_t n = 0;
    for (uint8_t code : {13, 15, 19}) n += ReceivedOf(code).size();
    return n;
  }
  // Empties the focused editor and types the name, then Enter.
  void TypeName(const std::string& name) {
    Input().Key(VkEnd);
    for (int i = 0; i < 16; ++i) Input().Key(VkBack);
    Input().Text(name);
    Frame();
    Input().Key(VkReturn);
    Frame();
  }
  TPx_Editor& Editor(size_t i) { return Px_TeamForm->NameEditors[i]; }
  // The colour the fight toggle of the window's row shows.
  uint16_t TogglePixel(size_t row) {
    const TPoint at = Px_TeamForm->FightToggles[row].GetScreenPos();
    return Shown().Pixel(at.X + 3, at.Y + 3);
  }
  static uint16_t Rgb(uint32_t c) {
    return BitmapColour(uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 0);
  }
};

TEST_F(TeamFormOverSocket, TheFollowersAreListedAndAnOwnGeneralIsRenamed) {
  EXPECT_EQ(Editor(0).Text, "Zhao");
  EXPECT_EQ(Editor(1).Text, "Ma");
  EXPECT_FALSE(Editor(2).Visible);
  EXPECT_TRUE(Px_TeamForm->FightToggles[0].Visible);
  EXPECT_TRUE(Px_TeamForm->ExpelButtons[1].Visible);
  EXPECT_FALSE(Px_TeamForm->ExpelButtons[2].Visible);
  EXPECT_TRUE(Editor(0).ReadOnly);

  ClickOn(Editor(0));
  ASSERT_FALSE(Editor(0).ReadOnly) << "an own general's name may be edited";
  TypeName("Guan");
  EXPECT_EQ(Panel(), cp874("โปรดอย่าเลือกชื่อที่ซ้ำกับบุคคลในสามก๊ก"));
  EXPECT_FALSE(Editor(0).ReadOnly) << "the editing goes on";
  ClearPanel();
  TypeName("xbadx");
  EXPECT_EQ(Panel(), cp874("ชื่อไม่ถูกต้อง โปรดตั้งชื่อใหม่!"));
  EXPECT_EQ(Editor(0).Text, "") << "a forbidden word empties the editor";
  EXPECT_FALSE(Editor(0).ReadOnly);
  ClearPanel();
  TypeName("Zhao");
  EXPECT_TRUE(Editor(0).ReadOnly) << "the own name is the general's to keep, and unchanged";
  Idle();
  EXPECT_EQ(SentCount(), 0u) << "nothing changed, nothing is sent";

  ClickOn(Editor(0));
  TypeName("Nu");
  std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], std::string("\x0F\x06\x01Nu", 5));
  EXPECT_TRUE(Editor(0).ReadOnly);
}

// The first general's level, 30, from (246, 104) of the window in digits of 10 x 12, the strip's
// own cells: a 4 x 6 digit would not reach the probe.
TEST_F(TeamFormOverSocket, TheLevelDigitsStandInTheStripsOwnCells) {
  Frame();
  const TPoint at = Px_TeamForm->GetScreenPos();
  EXPECT_EQ(Shown().Pixel(at.X + 246 + 6, at.Y + 104 + 9),
            BitmapColour(uint8_t(TeamDigitRgb >> 16), uint8_t(TeamDigitRgb >> 8),
                         uint8_t(TeamDigitRgb), 0));
}

TEST_F(TeamFormOverSocket, TheFightToggleAndExpelling) {
  ClickOn(Px_TeamForm->FightToggles[1]);
  std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], TBodyBuilder(19, 1).I32(MaId).Bytes());
  server_->Reply(TBodyBuilder(19, 1).I32(MaId));
  ASSERT_TRUE(FramesUntil([] { return Px_TeamForm->FollowerFlags[2] == 1; }));
  ClickOn(Px_TeamForm->FightToggles[1]);
  got = Sent(2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], TBodyBuilder(19, 2).Bytes());

  ClickOn(Px_TeamForm->ExpelButtons[0]);
  ASSERT_TRUE(FramesUntil([] { return Px_AskPanel->Visible; }));
  EXPECT_EQ(SentCount(), 2u) << "the question comes first";
  ASSERT_TRUE(FramesUntil([] { return Px_AskPanel->OkButton->Visible; }));
  ClickOn(*Px_AskPanel->OkButton);
  got = Sent(3);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[2], std::string("\x0F\x02\x01", 3));
}

TEST_F(TeamFormOverSocket, ARiddenGeneralNeitherFightsNorIsExpelled) {
  server_->Reply(TBodyBuilder(15, 5).I32(TeamOwnId).U32(ZhaoId).U32(0));
  ASSERT_TRUE(FramesUntil([] { return Player->Followers[1]->Ridden == 1; }));
  ClickOn(Px_TeamForm->FightToggles[0]);
  EXPECT_EQ(Panel(), cp874("ตั้งค่าเวลาขี่ม้าไม่สามารถออกรบ!"));
  ClickOn(Px_TeamForm->ExpelButtons[0]);
  EXPECT_EQ(Panel(), cp874("เวลาขี่ม้าไม่สามารถขับไล่!"));
  EXPECT_FALSE(Px_AskPanel->Visible);
  Idle();
  EXPECT_EQ(SentCount(), 0u);
}

// The server marks the generals that died in the city war by slot (19/6, a slot past 4 ends the
// list): their toggles show it, and such a general neither goes to fight nor is expelled until
// the mark is lifted.
TEST_F(TeamFormOverSocket, AGeneralThatDiedInTheCityWarNeitherFightsNorIsExpelled) {
  ASSERT_TRUE(FramesUntil([&] { return TogglePixel(1) == Rgb(TeamRestRgb); }));
  server_->Reply(TBodyBuilder(19, 6).U8(2).U8(1).U8(5).U8(1).U8(1).U8(1));
  ASSERT_TRUE(FramesUntil([&] { return TogglePixel(1) == Rgb(TeamDeadRgb); }));
  EXPECT_EQ(TogglePixel(0), Rgb(TeamRestRgb)) << "the pair after slot 5 is not read";
  ClickOn(Px_TeamForm->FightToggles[1]);
  EXPECT_EQ(Panel(), cp874("ในช่วงเวลาสงครามโจมตีเมือง,ขุนพลที่ตายแล้วไม่สามารถออกรบซ้ำอีก"));
  ClearPanel();
  ClickOn(Px_TeamForm->ExpelButtons[1]);
  EXPECT_EQ(Panel(), cp874("ในช่วงเวลาสงครามโจมตีเมือง,ขุนพลที่ตายแล้วไม่สามารถขับไล่"));
  EXPECT_FALSE(Px_AskPanel->Visible);
  Idle();
  EXPECT_EQ(SentCount(), 0u);

  server_->Reply(TBodyBuilder(19, 6).U8(2).U8(0));
  ASSERT_TRUE(FramesUntil([&] { return TogglePixel(1) == Rgb(TeamRestRgb); }));
  ClickOn(Px_TeamForm->FightToggles[1]);
  const std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], TBodyBuilder(19, 1).I32(MaId).Bytes());
}
}  // namespace
}  // namespace team_form_socket_test
