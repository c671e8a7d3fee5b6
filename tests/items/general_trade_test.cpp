// The trade of generals over the scripted server's socket: the arrows step through the
// player's generals and none, the both-OK button confirms the money and the general (25/11),
// the partner's offer fills the left half with the general's loyalty, counters and equipment
// (25/12), the pop-up over the partner's general lists its values, and the trade and cancel
// buttons send the decision (25/12); the partner's offer cut at every length reads nothing
// outside its bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/frame_globals.h"
#include "games/sport_manage.h"
#include "items/item_table.h"
#include "items/trade_fnpc_menu.h"
#include "media/bmp_decoder.h"
#include "platform/codepage.h"
#include "tests/items/items_socket_fixture.h"
#include "tests/kit/golden_check.h"
#include "tests/kit/png_image.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "tools/jma_writer.h"
#include "tools/npc_writer.h"
#include "tools/pack_writer.h"
#include "tools/record_file_writer.h"
#include "tools/skill_writer.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "world/characters/follow_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/player/player.h"

namespace general_trade_test {
namespace {
using namespace table_rows;

constexpr int32_t GeneralOwnId = 4001, PartnerId = 3005;
constexpr uint16_t Wen = 11, Red = 12, Guan = 30, Helm = 701, TradeCharm = 702;
// The generals' figures in the NPC set, and the trade window's background.
constexpr uint16_t WenLook = 5, GuanLook = 7;
constexpr uint32_t WenRgb = 0x40C060, GuanRgb = 0xE08030, TradeFormRgb = 0x303848;

NpcEntry GeneralNpc(uint16_t id, const char* name, uint8_t level, uint8_t element) {
  NpcEntry e;
  e.name = name;
  e.kind = 4;
  e.npcId = id;
  e.level = level;
  e.element = element;
  return e;
}

class GeneralTrade : public ItemsSocketTest {
 protected:
  GeneralTrade() : ItemsSocketTest(GeneralOwnId) {}
  void Prepare() override {
    NpcEntry guan = GeneralNpc(Guan, "Guan", 30, 3);
    // Its three skills at record offsets 66, 68 and 70: 10001 and 12001.
    guan.raw = {{66, 0x11}, {67, 0x27}, {70, 0xE1}, {71, 0x2E}};
    guan.look = GuanLook;
    NpcEntry wen = GeneralNpc(Wen, "Wen", 10, 1);
    wen.look = WenLook;
    const std::vector<uint8_t> npcs = NpcFile({wen, GeneralNpc(Red, "Red", 12, 2), guan});
    folder_.Write("Data/Npc.Dat", std::string(npcs.begin(), npcs.end()));
    TRecordFileWriter skills = SkillFile();
    skills.Add(TSkillRow(10001).Name("Stone"));
    skills.Add(TSkillRow(12001).Name("Fire"));
    folder_.Write("Data/Skill.Dat", skills.Bytes());
    const JmaFiles figures = EncodeJma({SolidJmaFigure(1000 + WenLook, 20, 50, WenRgb),
                                        SolidJmaFigure(1000 + GuanLook, 24, 60, GuanRgb)});
    folder_.Write("jma/001.jma", std::string(figures.jma.begin(), figures.jma.end()));
    folder_.Write("jma/001.jxa", std::string(figures.jxa.begin(), figures.jxa.end()));
    const std::vector<uint8_t> pack =
        EncodePack({{"Form_TradeFNpc.bmp", EncodeSolidBmp(422, 360, TradeFormRgb)}});
    folder_.Write("pic/images2.Bmg", std::string(pack.begin(), pack.end()));
    folder_.Write("Data/Item.Dat", ItemFile()
                                       .Add(Item(Helm).Name("helm").Kind(2))
                                       .Add(Item(TradeCharm).Name("charm").Kind(0))
                                       .Bytes());
  }
  void SetUp() override {
    ItemsSocketTest::SetUp();
    if (HasFatalFailure()) return;
    server_->Reply(TBodyBuilder(26, 4).I32(900).I32(0));
    server_->Reply(TBodyBuilder(15, 1).I32(GeneralOwnId).U8(1).U32(Wen).U8(1));
    server_->Reply(TBodyBuilder(15, 1).I32(GeneralOwnId).U8(3).U32(Red).U8(2));
    TLookMessage partner;
    partner.Id = PartnerId;
    partner.MapNo = 1;
    partner.X = 460;
    partner.Y = 300;
    partner.Name = "Trader";
    server_->Reply(OtherEnterMessage(partner));
    ASSERT_TRUE(Settled([] {
      return HumManage->IndexOfId(PartnerId) != 0 && Player->Followers[3] != nullptr &&
             Player->Money == 900;
    }));
    server_->Reply(TBodyBuilder(25, 10).I32(PartnerId));
    ASSERT_TRUE(FramesUntil([] { return Hx_TradeFNpcMenu->Visible; }));
  }
  void TearDown() override {
    if (SportManage) SportManage->Kind = 0;
    ItemsSocketTest::TearDown();
  }
  std::vector<std::string> Sent(size_t count) { return SentOf({25}, count); }
  // A general's figure stands with its feet at (x, 160) in the window; the frames reach 18 and
  // more pixels above them.
  uint16_t FigurePixel(int32_t x) {
    const TPoint at = Hx_TradeFNpcMenu->GetScreenPos();
    return Shown().Pixel(at.X + x, at.Y + 160 + 10);
  }
  static uint16_t Rgb(uint32_t c) {
    return BitmapColour(uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 0);
  }
  // The partner's offer: money, the general, its name and base loyalty, the counters, the
  // equipment entries and the information block.
  static std::string Offer(uint8_t baseLoyalty, std::array<uint8_t, 3> counters) {
    TBodyBuilder b(25, 12);
    b.I32(250).U16(Guan).U8(30).U16(800).U16(700).U16(300).U16(250).LText("Guan");
    b.U8(baseLoyalty).U8(counters[0]).U8(counters[1]).U8(counters[2]).U8(2);
    b.U16(Helm).U8(7).U8(1).U8(2).U8(3).U32(0);
    b.U16(TradeCharm).U8(0).U8(0).U8(0).U8(0).U32(0);
    TBodyBuilder block;
    block.U16(Guan).LText("Guan");
    for (int i = 0; i < 10; ++i) block.U8(0);
    block.U16(700).U16(250).U16(41).U16(52).U16(63).U16(74).U32(0).U8(30);
    for (int i = 0; i < 27; ++i) block.U8(0);
    return b.Bytes() + block.Bytes();
  }
};

TEST_F(GeneralTrade, TheArrowsConfirmAndDecide) {
  THx_TradeFNpcMenu& w = *Hx_TradeFNpcMenu;
  EXPECT_EQ(w.PartnerName->Text, "Trader");
  EXPECT_EQ(w.OwnName->Text, "Me");
  // Two generals: right from none to 1, 2 and back to none; left from none to 2.
  ClickOn(*w.NextGeneral, 6, 6);
  EXPECT_EQ(w.ChosenGeneral, 1);
  EXPECT_EQ(w.OwnGeneralName->Text, "Wen");
  ClickOn(*w.NextGeneral, 6, 6);
  EXPECT_EQ(w.ChosenGeneral, 3);
  ClickOn(*w.NextGeneral, 6, 6);
  EXPECT_EQ(w.GeneralOrder, 0);
  EXPECT_EQ(w.ChosenGeneral, 0);
  EXPECT_EQ(w.OwnGeneralName->Text, "");
  ClickOn(*w.PreviousGeneral, 6, 6);
  EXPECT_EQ(w.GeneralOrder, 2);
  EXPECT_EQ(w.ChosenGeneral, 3);

  // More money than carried is refused; then 300 and general slot 3 go out.
  ClickOn(*w.OwnMoney);
  w.OwnMoney->SetText("");
  Input().Text("901");
  Frame();
  ClickOn(*w.BothOkButton);
  EXPECT_EQ(Panel(), cp874("เงินทองบนตัวไม่พอ"));
  w.OwnMoney->SetText("300");
  ClickOn(*w.BothOkButton);
  std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], TBodyBuilder(25, 11).I32(300).U8(3).Bytes());
  EXPECT_FALSE(w.BothOkButton->Visible);
  EXPECT_TRUE(w.TradeButton->Visible);
  ClickOn(*w.NextGeneral, 6, 6);
  EXPECT_EQ(w.ChosenGeneral, 3) << "confirmed: the arrows no longer change the general";

  SportManage->Kind = 1;
  ClickOn(*w.TradeButton);
  EXPECT_EQ(Panel(), cp874("ขณะนี้งดใช้ Function นี้"));
  SportManage->Kind = 0;
  ClickOn(*w.TradeButton);
  got = Sent(2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], TBodyBuilder(25, 12).U8(1).Bytes());
  ClickOn(*w.CancelButton);
  got = Sent(3);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[2], TBodyBuilder(25, 12).U8(2).Bytes());
  // The outcome closes the window.
  server_->Reply(TBodyBuilder(25, 11).U8(15));
  ASSERT_TRUE(FramesUntil([&] { return !w.Visible; }));
  EXPECT_EQ(Panel(), cp874("ระบบยุติซื้อขาย"));
}

TEST_F(GeneralTrade, ConfirmingWithoutAGeneralSendsNone) {
  ClickOn(*Hx_TradeFNpcMenu->BothOkButton);
  const std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], TBodyBuilder(25, 11).I32(0).U8(0).Bytes());
}

// A general the server marks as died in the city war (19/6) and the player's second-generation
// warrior (its record, 69/9) are not traded; once the mark is lifted the general goes out.
TEST_F(GeneralTrade, NeitherAGeneralDeadInTheCityWarNorTheChildIsTraded) {
  THx_TradeFNpcMenu& w = *Hx_TradeFNpcMenu;
  server_->Reply(TBodyBuilder(19, 6).U8(3).U8(1));
  std::string child(93, '\0');
  child[0] = 4;
  server_->Reply(TBodyBuilder(69, 9).U8(1).U16(93).Text(child));
  ASSERT_TRUE(Settled([] {
    return Player->GeneralDiedInCityWar[3] == 1 && Player->Followers[1]->SkillSource == 4;
  }));
  ClickOn(*w.NextGeneral, 6, 6);
  ASSERT_EQ(w.ChosenGeneral, 1);
  ClickOn(*w.BothOkButton);
  EXPECT_EQ(Panel(), cp874("นักรบรุ่นที่สองค้าขายไม่ได้"));
  ClearPanel();
  ClickOn(*w.NextGeneral, 6, 6);
  ASSERT_EQ(w.ChosenGeneral, 3);
  ClickOn(*w.BothOkButton);
  EXPECT_EQ(Panel(), cp874("ในช่วงเวลาสงครามโจมตีเมือง,ขุนพลที่ตายแล้วซื้อขายไม่ได้"));
  EXPECT_TRUE(w.BothOkButton->Visible) << "nothing was confirmed";

  server_->Reply(TBodyBuilder(19, 6).U8(3).U8(0));
  ASSERT_TRUE(Settled([] { return Player->GeneralDiedInCityWar[3] == 0; }));
  w.OwnMoney->SetText("5");
  ClickOn(*w.BothOkButton);
  const std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u) << "the refused confirmations sent nothing";
  EXPECT_EQ(got[0], TBodyBuilder(25, 11).I32(5).U8(3).Bytes());
}

TEST_F(GeneralTrade, ThePartnersOfferShowsLoyaltyCountersEquipmentAndThePopUp) {
  THx_TradeFNpcMenu& w = *Hx_TradeFNpcMenu;
  // Loyalty 80 of a general of level 30: 55 to a player of level 25, 60 to one of level 40.
  for (const auto& [level, loyalty] : {std::pair{25, 55}, std::pair{40, 60}}) {
    SCOPED_TRACE(level);
    Player->Level = uint8_t(level);
    w.PartnerGeneralName->SetText("");
    server_->Reply(Offer(80, {0, 0, 3}));
    ASSERT_TRUE(FramesUntil([&] { return !w.PartnerGeneralName->Text.empty(); }));
    EXPECT_EQ(w.PartnerGeneralName->Text, "Guan" + cp874("ความซื่อสัตย์:") + std::to_string(loyalty));
  }
  EXPECT_EQ(w.PartnerMoney->Text, "250");
  EXPECT_EQ(w.PartnerFigure->Level, 30);
  EXPECT_EQ(w.PartnerFigure->MaxHp, 800);
  EXPECT_EQ(w.PartnerCounters[1]->PictureIndex, -1);
  EXPECT_EQ(w.PartnerCounters[2]->PictureIndex, -1);
  EXPECT_EQ(w.PartnerCounters[3]->Count, 3);
  EXPECT_EQ(w.PartnerCounters[3]->Hint, cp874("ของใช้ไปแล้ว:") + "3");
  EXPECT_EQ(w.PartnerEquip[2]->ItemId, Helm);
  EXPECT_EQ(w.PartnerEquip[2]->Attributes, (std::array<uint8_t, 5>{7, 1, 2, 3, 0}));
  for (size_t i : {1, 3, 4, 5, 6}) EXPECT_EQ(w.PartnerEquip[i]->ItemId, 0u) << "kind 0 is ignored";

  const std::vector<std::string> lines = {
      "[Guan]",
      "LV: 30",
      "HP: 700",
      "SP: 250",
      cp874("HP สูงสุด: ") + "800",
      cp874("SP สูงสุด: ") + "300",
      cp874("พลังโจมตี: ") + "52",
      cp874("พลังป้องกัน: ") + "63",
      cp874("ปัญญา: ") + "41",
      cp874("ความว่องไว: ") + "74",
      cp874("คุณสมบัติ: ") + cp874("ไฟ"),
      "skill: Stone Fire ",
  };
  EXPECT_EQ(w.PopUp->Lines, lines);
  // The mouse on the partner's general: the pop-up of 12 lines, 270 high, kept above the
  // screen's bottom edge.
  const TPoint at = w.GetScreenPos();
  Input().Move(at.X + 85, at.Y + 150);
  Frame();
  Frame();
  EXPECT_EQ(w.PartnerFigure->MouseOver, 1);
  EXPECT_EQ(w.PopUp->Height, 270);
  EXPECT_EQ(w.PopUp->Left, at.X + 85);
  EXPECT_EQ(w.PopUp->Top, 600 - 270);
  Input().Move(at.X + 300, at.Y + 150);
  Frame();
  Frame();
  EXPECT_EQ(w.PartnerFigure->MouseOver, 0);

  // The offer cut after each of its bytes reads what is there and nothing outside it.
  const std::string offer = Offer(80, {1, 2, 3});
  for (size_t n = 2; n < offer.size(); ++n) server_->Reply(offer.substr(0, n));
  server_->Reply(TBodyBuilder(26, 1).I32(1));
  ASSERT_TRUE(FramesUntil([] { return Player->Money == 901; }));
  // An offer counting more entries than it holds.
  server_->Reply(TBodyBuilder(25, 12)
                     .I32(5)
                     .U16(Guan)
                     .U8(1)
                     .U16(1)
                     .U16(1)
                     .U16(1)
                     .U16(1)
                     .LText("G")
                     .U8(1)
                     .U8(0)
                     .U8(0)
                     .U8(0)
                     .U8(200)
                     .U16(Helm)
                     .U8(1));
  server_->Reply(TBodyBuilder(26, 1).I32(1));
  ASSERT_TRUE(FramesUntil([] { return Player->Money == 902; }));
  EXPECT_EQ(w.PartnerMoney->Text, "5");
}
TEST_F(GeneralTrade, TheChosenAndTheOfferedGeneralsStandInTheirHalves) {
  THx_TradeFNpcMenu& w = *Hx_TradeFNpcMenu;
  Frame();
  EXPECT_EQ(FigurePixel(300), Rgb(TradeFormRgb)) << "no general chosen, no figure";
  EXPECT_EQ(FigurePixel(85), Rgb(TradeFormRgb)) << "no offer yet";
  ClickOn(*w.NextGeneral, 6, 6);
  ASSERT_EQ(w.ChosenGeneral, 1);
  EXPECT_EQ(FigurePixel(300), Rgb(WenRgb));
  server_->Reply(Offer(80, {0, 0, 0}));
  ASSERT_TRUE(FramesUntil([&] { return w.PartnerFigure->Id == Guan; }));
  Frame();
  EXPECT_EQ(FigurePixel(85), Rgb(GuanRgb));
  // The pointer off the partner's general, so that its pop-up stays away.
  Input().Move(20, 590);
  Frame();
  Frame();
  ASSERT_EQ(w.PartnerFigure->MouseOver, 0);
  const TPoint at = w.GetScreenPos();
  std::vector<uint16_t> pixels;
  for (int32_t y = at.Y; y < at.Y + 360; ++y)
    for (int32_t x = at.X; x < at.X + 422; ++x) pixels.push_back(Shown().Pixel(x, y));
  const std::string golden =
      std::string(CLIENT_SOURCE_DIR) + "/tests/items/golden/general_trade_figures.png";
  if (UpdateOrCompareGolden(ImageFromPixels16(pixels.data(), 422 * 2, 422, 360, false), golden))
    GTEST_SKIP() << "wrote " << golden;
  // Stepping on to none takes the own figure away.
  ClickOn(*w.NextGeneral, 6, 6);
  ClickOn(*w.NextGeneral, 6, 6);
  ASSERT_EQ(w.ChosenGeneral, 0);
  EXPECT_EQ(FigurePixel(300), Rgb(TradeFormRgb));
}
}  // namespace
}  // namespace general_trade_test
