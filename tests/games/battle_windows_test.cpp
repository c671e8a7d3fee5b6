// The battle windows over the scripted server's socket: the gift exchange opened by 36/13 lists
// the item table's gifts the dearest first, four to a page, and asks for the chosen one (63/1)
// when the battle points and the bag allow; the land rules window asks to join (63/8, 63/2); the
// lake rules window counts the players of its group (63/21) and asks to join it (63/22, 63/3);
// the system menu shows the rules of the battle the player takes part in.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "games/battle_form.h"
#include "games/battle_help.h"
#include "games/water_battle_help.h"
#include "hud/input_bar.h"
#include "hud/system_form.h"
#include "items/thing_manage.h"
#include "platform/codepage.h"
#include "platform/virtual_keys.h"
#include "tests/items/items_socket_fixture.h"
#include "tests/kit/demo_script.h"
#include "tests/kit/pixel565.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/pack_writer.h"
#include "tools/record_file_writer.h"
#include "tools/server_script.h"
#include "ui/button.h"
#include "ui/char_msg.h"
#include "ui/memo.h"
#include "ui/talk_msg_form.h"
#include "world/player/player.h"

namespace battle_windows_test {
namespace {
constexpr int32_t BattleOwnId = 7601;
// Gifts 1..9 of the item table, gift n costing 10 n points, and two of price 500 (A before B in
// the table); a priced item of the excluded category, and a plain item without a price.
constexpr uint16_t FirstGift = 22101, EqualA = 22201, EqualB = 22202, Excluded = 22301,
                   Plain = 22302, BagFiller = 22401;

class BattleWindows : public ItemsSocketTest {
 protected:
  BattleWindows() : ItemsSocketTest(BattleOwnId) {}
  void Prepare() override {
    using namespace table_rows;
    TRecordFileWriter items = ItemFile();
    for (uint16_t n = 1; n <= Gifts(); ++n)
      items.Add(Item(uint16_t(FirstGift + n - 1))
                    .Name("gift" + std::to_string(n))
                    .Picture(uint16_t(900 + n))
                    .BattlePrice(uint16_t(10 * n))
                    .Description("about" + std::to_string(n)));
    if (WithEqualPrices()) {
      items.Add(Item(EqualA).Name("equalA").BattlePrice(500));
      items.Add(Item(EqualB).Name("equalB").BattlePrice(500));
    }
    items.Add(Item(Excluded).Name("excluded").Category(66).BattlePrice(5000));
    items.Add(Item(Plain).Name("plain"));
    for (uint16_t n = 0; n < 25; ++n) items.Add(Item(uint16_t(BagFiller + n)).Name("filler"));
    folder_.Write("Data/Item.Dat", items.Bytes());
  }
  virtual uint16_t Gifts() const { return 9; }
  virtual bool WithEqualPrices() const { return false; }

  TNz_Battleform& Gift() { return *Nz_Battleform; }
  void OpenGifts(int32_t points) {
    server_->Reply(TBodyBuilder(63, 5).I32(points));
    server_->Reply(TBodyBuilder(36, 13));
    ASSERT_TRUE(
        Settled([this, points] { return Gift().Visible && Player->BattlePoints == points; }));
  }
  // The names the list shows, each cut from its row's first column.
  std::vector<std::string> ShownNames() {
    std::vector<std::string> names;
    for (const std::string& line : Gift().GiftList.Lines) {
      const size_t end = line.find(' ', 1);
      names.push_back(line.substr(1, end - 1));
    }
    return names;
  }
  void ClickRow(int32_t row) { ClickOn(Gift().GiftList, 200, 35 * row + 17); }
  std::vector<std::string> Requests(uint8_t code, uint8_t sub) {
    return ReceivedUpToFence([&](const std::string& b) {
      return b.size() >= 2 && uint8_t(b[0]) == code && uint8_t(b[1]) == sub;
    });
  }
  static std::string Rules(const TNz_BattleHelp& w) {
    std::string text;
    for (const std::string& line : w.RulesMemo->Lines) text += line;
    return text;
  }
  static bool JoinButtons(const TNz_BattleHelp& w) {
    return w.OkButton->Visible && w.CancelButton->Visible && !w.CloseButton->Visible;
  }
  static bool InformationButtons(const TNz_BattleHelp& w) {
    return !w.OkButton->Visible && !w.CancelButton->Visible && w.CloseButton->Visible;
  }
};

TEST_F(BattleWindows, NineGiftsMakeThreePagesTheDearestFirstAndTheArrowsStopAtTheEnds) {
  OpenGifts(0);
  EXPECT_EQ(Gift().PageCount, 3);
  EXPECT_EQ(ShownNames(), (std::vector<std::string>{"gift9", "gift8", "gift7", "gift6"}))
      << "the excluded category and the unpriced item are no gifts";
  // The row: a blank, the name in 16, a blank in 18, the price right-aligned in 10; the picture
  // by its number; the description beside it.
  EXPECT_EQ(Gift().GiftList.Lines[0],
            " gift9" + std::string(11, ' ') + std::string(18, ' ') + std::string(8, ' ') + "90");
  EXPECT_EQ(Gift().GiftList.Column2[0], "about9");
  ClickOn(Gift().NextButton);
  ClickOn(Gift().NextButton);
  EXPECT_EQ(Gift().Page, 3);
  EXPECT_EQ(ShownNames(), (std::vector<std::string>{"gift1"}));
  ClickOn(Gift().NextButton);
  EXPECT_EQ(Gift().Page, 3) << "the arrow stops at the last page";
  EXPECT_EQ(ShownNames(), (std::vector<std::string>{"gift1"}));
  for (int i = 0; i < 3; ++i) ClickOn(Gift().PreviousButton);
  EXPECT_EQ(Gift().Page, 1);
  EXPECT_EQ(ShownNames().front(), "gift9");
}

// The exchange drawn with pictures of plain colours: the window, its two dots and the gifts'.
constexpr uint32_t GiftSkin = 0x384050, GiftDot1 = 0xC04030, GiftDot2 = 0x3040C0,
                   GiftIcon9 = 0xE0E020, GiftIconOther = 0x20A040;
class BattleGiftPictures : public BattleWindows {
 protected:
  void Prepare() override {
    BattleWindows::Prepare();
    std::vector<PackMember> pictures = {
        {"Form_BattleGift.bmp", EncodeSolidBmp(452, 250, GiftSkin)},
        {"BattleDot1.bmp", EncodeSolidBmp(12, 12, GiftDot1)},
        {"BattleDot2.bmp", EncodeSolidBmp(12, 12, GiftDot2)},
    };
    for (int32_t n = 1; n <= 9; ++n)
      pictures.push_back({std::to_string(900 + n) + ".bmp",
                          EncodeSolidBmp(32, 32, n == 9 ? GiftIcon9 : GiftIconOther)});
    const std::vector<uint8_t> pack = EncodePack(pictures);
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
  }
  uint16_t At(int32_t x, int32_t y) {
    const TPoint w = Gift().GetScreenPos();
    return Shown().Pixel(w.X + x, w.Y + y);
  }
  // Whether the colour shows anywhere in the window's rectangle (x, y, width, height).
  bool Shows(uint32_t rgb, int32_t x, int32_t y, int32_t width, int32_t height) {
    for (int32_t dy = 0; dy < height; ++dy)
      for (int32_t dx = 0; dx < width; ++dx)
        if (At(x + dx, y + dy) == Rgb565(rgb)) return true;
    return false;
  }
};

TEST_F(BattleGiftPictures, TheWindowShowsItsDotsAndTheDearestGiftsPictureFirst) {
  OpenGifts(70);
  Frame();
  const TPoint w = Gift().GetScreenPos();
  EXPECT_EQ(w.X, (800 - 452) / 2);
  EXPECT_EQ(w.Y, (600 - 250) / 2);
  EXPECT_EQ(At(440, 20), Rgb565(GiftSkin));
  EXPECT_EQ(At(105 + 6, 220 + 6), Rgb565(GiftDot1));
  EXPECT_EQ(At(320 + 6, 220 + 6), Rgb565(GiftDot2));
  EXPECT_TRUE(Shows(GiftIcon9, 19, 60, 60, 35)) << "gift 9's picture on the first row";
  EXPECT_FALSE(Shows(GiftIcon9, 19, 95, 60, 105)) << "and on no other";
  ClickOn(Gift().NextButton);
  Frame();
  EXPECT_FALSE(Shows(GiftIcon9, 19, 60, 60, 140)) << "page 2 lists gifts 5 to 2";
  EXPECT_TRUE(Shows(GiftIconOther, 19, 60, 60, 35));
}

class BattleGiftsOfEqualPrice : public BattleWindows {
 protected:
  uint16_t Gifts() const override { return 0; }
  bool WithEqualPrices() const override { return true; }
};

TEST_F(BattleGiftsOfEqualPrice, ChangePlacesInTheSort) {
  OpenGifts(0);
  EXPECT_EQ(Gift().PageCount, 1);
  EXPECT_EQ(ShownNames(), (std::vector<std::string>{"equalB", "equalA"}));
}

struct TGiftCase {
  const char* name;
  int32_t points;
  int32_t row;  // of page 1: gift 9 - row, costing 10 (9 - row)
  bool bagFull;
  const char* refusal;  // null: the request leaves
};

TEST_F(BattleWindows, AGiftIsAskedForWhenThePointsCoverItAndTheBagHasRoom) {
  const std::vector<TGiftCase> cases{
      {"the price equals the points", 70, 2, false, nullptr},
      {"one point short", 69, 2, false, "คะแนนสะสมของการรบไม่เพียงพอ!"},
      {"the points before the bag", 0, 0, true, "คะแนนสะสมของการรบไม่เพียงพอ!"},
      {"a full bag", 1000, 0, true, "บนตัวไม่มีที่ว่างสำหรับใส่ของแลก!"},
  };
  bool filled = false;
  for (const TGiftCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.bagFull && !filled) {
      for (int32_t s = 0; s < 25; ++s) server_->Reply(BagAdd(uint16_t(BagFiller + s), 1));
      ASSERT_TRUE(Settled([] { return ThingManage->FirstFreeBagSlot() == 0; }));
      filled = true;
    }
    OpenGifts(c.points);
    ClearPanel();
    ClickRow(c.row);
    if (c.refusal)
      EXPECT_EQ(Panel(), cp874(c.refusal));
    else
      EXPECT_FALSE(Px_MsgPanel->Visible);
  }
  EXPECT_EQ(Requests(63, 1), (std::vector<std::string>{TBodyBuilder(63, 1).U16(FirstGift + 6)}));
}

TEST_F(BattleWindows, TheLandRulesAskToJoinTheBattleTheServerNamed) {
  TNz_BattleHelp& w = *Nz_BattleHelp;
  server_->Reply(TBodyBuilder(63, 8).U8(5));
  ASSERT_TRUE(Settled([&w] { return w.Visible; }));
  EXPECT_TRUE(JoinButtons(w));
  ASSERT_FALSE(w.RulesMemo->Lines.empty());
  EXPECT_EQ(w.RulesMemo->Lines[0], cp874("[การศึกเขาต้าซิง]"))
      << "a battle the client does not know shows the first battle's rules";
  ClickOn(*w.OkButton);
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(Requests(63, 2),
            (std::vector<std::string>{TBodyBuilder(63, 2).U8(5).I32(BattleOwnId)}));

  server_->Reply(TBodyBuilder(63, 8).U8(3));
  ASSERT_TRUE(Settled([&w] { return w.Visible; }));
  EXPECT_EQ(w.RulesMemo->Lines[0], cp874("[ศึกปราบตั๋งโต๊ะ]"));
  ClickOn(*w.CancelButton);
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(Requests(63, 2).size(), 1u) << "Cancel asks nothing";
}

struct TLakeCase {
  const char* name;
  uint8_t group, countGroup, count;
  const char* shown;  // the count line
};

TEST_F(BattleWindows, TheLakeRulesCountTheGroupsPlayersAndAskToJoinIt) {
  TNz_WaterBattleHelp& w = *Nz_WaterBattleHelp;
  const std::vector<TLakeCase> cases{
      {"a full group", 2, 2, 40, "จำนวนคนในฉาก:40/40(เต็มแล้ว)"},
      {"an empty group", 2, 2, 0, "จำนวนคนในฉาก:0/40"},
      {"one short of full", 3, 3, 39, "จำนวนคนในฉาก:39/40"},
      {"another group's count", 4, 5, 40, "จำนวนคนในฉาก:0/40"},
      {"a group past the table", 9, 9, 40, "จำนวนคนในฉาก:/40"},
  };
  for (const TLakeCase& c : cases) {
    SCOPED_TRACE(c.name);
    server_->Reply(TBodyBuilder(63, 22).U8(1).U8(c.group));
    server_->Reply(TBodyBuilder(63, 21).U8(c.countGroup).U8(c.count));
    ASSERT_TRUE(Settled([&] { return w.Visible && w.Group == c.group; }));
    // The count reaches the window after the question: wait for the fence.
    Requests(63, 3);
    EXPECT_TRUE(JoinButtons(w));
    EXPECT_NE(Rules(w).find(cp874(c.shown) + cp874("เงื่อนไขการชนะ:")), std::string::npos)
        << Rules(w);
    EXPECT_EQ(w.RulesMemo->Lines[0], cp874("[การศึกทะเลสาปผอหยาง]"));
    ClickOn(*w.OkButton);
    EXPECT_FALSE(w.Visible);
  }
  EXPECT_EQ(Requests(63, 3),
            (std::vector<std::string>{TBodyBuilder(63, 3).U8(2), TBodyBuilder(63, 3).U8(2),
                                      TBodyBuilder(63, 3).U8(3), TBodyBuilder(63, 3).U8(4),
                                      TBodyBuilder(63, 3).U8(9)}));
}

TEST_F(BattleWindows, TheSystemMenuShowsTheRulesOfTheBattlesThePlayerTakesPartIn) {
  // The server names the land battle and the lake group the player takes part in.
  server_->Reply(TBodyBuilder(63, 3).U8(2));
  server_->Reply(TBodyBuilder(63, 10).U8(1));
  ASSERT_TRUE(Settled([] { return Player->ExpBonusA == 2 && Player->ExpBonusB == 1; }));
  ClickOn(Px_InputBar->FunctionButtons[4]);
  ASSERT_TRUE(Px_SystemForm->Visible);
  const TPx_GrBasic& help = Px_SystemForm->MenuButtons[TPx_SystemForm::HelpButton];
  ASSERT_TRUE(help.Visible);
  ClickOn(help);
  ASSERT_TRUE(Settled([] { return Nz_BattleHelp->Visible && Nz_WaterBattleHelp->Visible; }));
  EXPECT_TRUE(InformationButtons(*Nz_BattleHelp));
  EXPECT_TRUE(InformationButtons(*Nz_WaterBattleHelp));
  EXPECT_EQ(Nz_BattleHelp->RulesMemo->Lines[0], cp874("[การศึกที่จวี้ลู่]"));
  // The lake window lies over the land one: each Close hides the one on top.
  ClickOn(*Nz_WaterBattleHelp->CloseButton);
  EXPECT_FALSE(Nz_WaterBattleHelp->Visible);
  EXPECT_TRUE(Nz_BattleHelp->Visible);
  ClickOn(*Nz_BattleHelp->CloseButton);
  EXPECT_FALSE(Nz_BattleHelp->Visible);
  EXPECT_EQ(Requests(63, 2).size(), 0u);
}

// The demo's block as the demo server plays it, its minute's wait made short: the chat line
// "battle" announces the battle and asks; left unanswered, the server starts the battle all the
// same; OK then joins battle 2 with 100 battle points.
TEST_F(BattleWindows, TheDemoServersLandBattleAnnouncesAsksAndJoins) {
  std::istringstream block(
      DemoScriptBlock("# ---- The land battle (begin)", "# ---- The land battle (end)"));
  std::vector<TScriptLine> lines;
  std::string error;
  ASSERT_TRUE(ReadServerScript(block, "land battle", lines, error)) << error;
  ASSERT_EQ(lines.size(), 3u);
  ChangeLongWaits(lines, 300);
  for (const TScriptLine& line : lines) ASSERT_TRUE(AddScriptStep(*server_, line));
  TalkMsgForm->List->ClearMessages();
  const auto said = [](const char* utf8) {
    for (const TPx_CharMsg::TMessage& m : TalkMsgForm->List->Messages)
      if (m.Channel == 0 && SaidPart(m.Text) == cp874(utf8)) return true;
    return false;
  };
  Input().Key(vkReturn);
  Input().Text("battle");
  Input().Key(vkReturn);
  TNz_BattleHelp& w = *Nz_BattleHelp;
  ASSERT_TRUE(Settled([&] { return w.Visible; }));
  EXPECT_TRUE(said("การรบกำลังจะเริ่มต้นขึ้นแล้ว ขอให้ผู้เล่นทุกท่านรีบเข้าสนามรบเตรียมตัว"));
  EXPECT_TRUE(JoinButtons(w));
  EXPECT_EQ(w.RulesMemo->Lines[0], cp874("[การศึกที่จวี้ลู่]"));
  // Nobody answers: the server starts the battle without the newcomer; the question stays.
  const char* started = "การรบเริ่มต้นขึ้นแล้ว, ขอให้ผู้เล่นทุกท่านเฝ้ารักษาสนามรบ!!";
  ASSERT_TRUE(FramesUntil([&] { return said(started); }));
  EXPECT_TRUE(w.Visible);
  TalkMsgForm->List->ClearMessages();
  ClickOn(*w.OkButton);
  ASSERT_TRUE(Settled([&] { return said(started) && Player->BattlePoints == 100; }));
  EXPECT_EQ(Player->ExpBonusA, 2) << "the newcomer fights in battle 2";
  EXPECT_EQ(Requests(63, 2),
            (std::vector<std::string>{TBodyBuilder(63, 2).U8(2).I32(BattleOwnId)}));
}
// The demo's gift block: the chat line "gifts" gives 100 points and opens the exchange; the gift
// chosen comes into the bag.
TEST_F(BattleWindows, TheDemoServersGiftsComeIntoTheBag) {
  std::istringstream block(
      DemoScriptBlock("# ---- The battle gifts (begin)", "# ---- The battle gifts (end)"));
  std::vector<TScriptLine> lines;
  std::string error;
  ASSERT_TRUE(ReadServerScript(block, "battle gifts", lines, error)) << error;
  ASSERT_EQ(lines.size(), 2u);
  for (const TScriptLine& line : lines) ASSERT_TRUE(AddScriptStep(*server_, line));
  Input().Key(vkReturn);
  Input().Text("gifts");
  Input().Key(vkReturn);
  ASSERT_TRUE(Settled([this] { return Gift().Visible && Player->BattlePoints == 100; }));
  ASSERT_EQ(ShownNames().front(), "gift9");
  ClickRow(0);
  ASSERT_TRUE(Settled([] { return ThingManage->FindBagItem(FirstGift + 8, false) != 0; }));
}
}  // namespace
}  // namespace battle_windows_test
