// The horse-cart windows over the scripted server's socket: a click on the own cart opens the
// choice window with its two lines, which lead to the cart window and the cart-to-inn window;
// row clicks select and unselect, the arrows' refusals come in their order and the requests
// 15/10 to 15/16 reach the server; the cart's journey bar grows on the fake clock to 66 pixels.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "games/cart_form.h"
#include "games/cart_select_form.h"
#include "games/cart_to_inn_form.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "tests/items/items_socket_fixture.h"
#include "tests/kit/pixel565.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/npc_writer.h"
#include "tools/pack_writer.h"
#include "world/characters/cart_npc.h"
#include "world/characters/follow_npc.h"
#include "world/characters/hum_manage.h"
#include "world/player/player.h"

namespace cart_windows_test {
namespace {
// Feeds party, cart and inn state to the client as server replies, clicks through the choice
// window into one of two transfer windows, and checks selections, panel texts and the bytes of the
// requests. Party has to run first, since the later clicks rely on the cart and the generals it
// waits for. OpenThrough then picks the window by line, 0 for the inn and 1 for the cart. The
// windows read the shared Player object, which the refusal test also changes by hand and restores
// after each case. Sent returns the cart requests in sending order, so a test compares a whole
// click sequence at once.
constexpr int32_t CartOwnId = 7701;
// Zhao and Wen follow the player at places 1 and 2, Ma rides in the cart and Wei stays at the inn.
// The ids differ, so a refusal for an identical general arises only where a case copies Wen's id
// into another list.
constexpr uint16_t CartZhao = 20101, CartMa = 20102, CartWei = 20103, CartWen = 20104;
// The bar is measured by counting pixels of this colour, so no other picture in the pack may use
// it.
constexpr uint32_t CartBarColour = 0x00C0F0;

class CartWindows : public ItemsSocketTest {
 protected:
  CartWindows() : ItemsSocketTest(CartOwnId) {}
  void Prepare() override {
    std::vector<NpcEntry> npcs;
    for (const auto& [id, name] :
         std::vector<std::tuple<uint16_t, const char*>>{{CartZhao, "Zhao"},
                                                        {CartMa, "Ma"},
                                                        {CartWei, "Wei"},
                                                        {CartWen, "Wen"},
                                                        {30006, "cart"},
                                                        {30014, "tiger"}}) {
      // The entries differ in id and name only; kind, look and level are the same for all six.
      NpcEntry e;
      e.npcId = id;
      e.name = name;
      e.kind = 4;
      e.look = 301;
      e.level = 30;
      npcs.push_back(e);
    }
    const std::vector<uint8_t> file = NpcFile(npcs);
    // The range constructor copies by length, so zero bytes inside the table do not cut the file
    // short.
    folder_.Write("Data/Npc.Dat", std::string(file.begin(), file.end()));
    // The filled bar picture is 80 pixels wide and its empty counterpart 66. A bar that measures
    // 66 was therefore stopped by the window's own limit and not by the end of the picture.
    std::vector<PackMember> pictures{
        {"Form_Cart1.bmp", EncodeSolidBmp(420, 330, 0x203040)},
        {"Form_Cart2.bmp", EncodeSolidBmp(420, 261, 0x203040)},
        {"SelFNpcRect.bmp", EncodeSolidBmp(171, 33, 0x404040)},
        {"panel18.bmp", EncodeSolidBmp(50, 50, 0x304050)},
        {"panel8.bmp", EncodeSolidBmp(50, 50, 0x102030)},
        {"icon_transition1.bmp", EncodeSolidBmp(66, 11, 0x101010)},
        {"icon_transition2.bmp", EncodeSolidBmp(80, 11, CartBarColour)},
    };
    for (const char* b : {"btn_Bank_Gold_L", "btn_Bank_Gold_R"})
      pictures.push_back({std::string(b) + ".bmp", EncodeSolidBmp(27, 176, 0x606060)});
    for (const char* b : {"btn_close", "btn_cancel"})
      pictures.push_back({std::string(b) + ".bmp", EncodeSolidBmp(70, 75, 0x606060)});
    pictures.push_back({"btn_close_s.bmp", EncodeSolidBmp(17, 51, 0x606060)});
    const std::vector<uint8_t> pack = EncodePack(pictures);
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
  }
  void SetUp() override {
    ItemsSocketTest::SetUp();
    // A failed ASSERT in the base SetUp leaves only that function, so the failure has to be tested
    // here before going on.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Settled([] { return !Px_MsgPanel->Visible; }));
  }
  // The server gives the cart of a kind and model and the generals: followers 1 and 2, the
  // cart's generals and the inn's.
  void Party(uint8_t kind, uint8_t model) {
    // The last two bytes are the cart's kind and model. Kind 1 with model 0 is expected to give
    // two places, kind 2 with model 1 four places and the tiger icon.
    server_->Reply(TBodyBuilder(23, 69).I32(CartOwnId).U8(0).I32(0).I32(0).U8(kind).U8(model));
    server_->Reply(TBodyBuilder(15, 1).I32(CartOwnId).U8(1).U32(CartZhao).U8(1));
    server_->Reply(TBodyBuilder(15, 1).I32(CartOwnId).U8(2).U32(CartWen).U8(1));
    server_->Reply(TBodyBuilder(15, 10).U8(1).U16(CartMa).U8(21).U16(210).LText("Ma"));
    server_->Reply(TBodyBuilder(31, 6).U8(1).U16(CartWei).U8(33).U16(330).LText("Wei"));
    // The follower pointer is tested before its Id is read, as the place may still be empty in the
    // first frames. Zhao needs no condition of his own, because his message goes out before Wen's.
    // A failed ASSERT only leaves this helper, which is why each caller checks HasFatalFailure
    // afterwards.
    ASSERT_TRUE(Settled([kind] {
      return Player->CartKind == kind && Player->Cart && Player->Followers[2] &&
             Player->Followers[2]->Id == CartWen && Player->CartGenerals[1].Id == CartMa &&
             Player->InnGenerals[1].Id == CartWei;
    }));
  }
  // A click on the own cart, then line `line` of the choice window.
  void OpenThrough(int32_t line) {
    Input().Move(300, 200);
    Frame();
    // The cart is named as the hover object by its pick id after the pointer has been parked, so
    // the press finds it without the test knowing where it is drawn.
    HumManage->SetHoverObject(Player->Cart->PickId);
    Input().Press();
    Input().Release();
    Frame();
    ASSERT_TRUE(Lv_CartSelectForm->Visible);
    EXPECT_EQ(Lv_CartSelectForm->Choices.Lines,
              (std::vector<std::string>{cp874("ส่งขุนพล"), cp874("ขุนพลรถม้า")}));
    ClickOn(Lv_CartSelectForm->Choices, 10, 20 * line + 6);
    EXPECT_FALSE(Lv_CartSelectForm->Visible);
  }
  std::vector<std::string> Sent() {
    // The length is tested before the two bytes are read, and the casts keep bytes above 127 from
    // comparing as negative. A 15/2 body, for example, is dropped.
    return ReceivedUpToFence([](const std::string& b) {
      return b.size() >= 2 && uint8_t(b[0]) == 15 && uint8_t(b[1]) >= 10 && uint8_t(b[1]) <= 16;
    });
  }
};

TEST_F(CartWindows, ACartOfKindOneShowsTwoPlacesAndARowClickedAgainClears) {
  Party(1, 0);
  if (HasFatalFailure()) return;
  OpenThrough(1);
  TLv_CartForm& w = *Lv_CartForm;
  ASSERT_TRUE(w.Visible);
  EXPECT_EQ(w.CartPlaces, 2);
  // Rows count from 0 and places from 1, so CartRows[1] is place 2, the last one this cart has.
  EXPECT_TRUE(w.CartRows[1].Visible);
  EXPECT_FALSE(w.CartRows[2].Visible);
  EXPECT_FALSE(w.CartRows[3].Visible);
  ClickOn(w.CartRows[0]);
  EXPECT_EQ(w.CartSel, 1);
  ClickOn(w.CartRows[0]);
  EXPECT_EQ(w.CartSel, 0) << "a second click clears";
  // Party fills cart place 1 only, so the second row is shown but holds nobody to choose.
  ClickOn(w.CartRows[1]);
  EXPECT_EQ(w.CartSel, 0) << "an empty place";
  ClickOn(w.FollowerRows[1]);
  // The selection is the follower's place number, one more than the row's index; 0 means none.
  EXPECT_EQ(w.FollowerSel, 2);
  ClickOn(w.FollowerRows[1]);
  EXPECT_EQ(w.FollowerSel, 0);
}

TEST_F(CartWindows, WenGoesIntoTheCartComesOutAndIsExchanged) {
  Party(2, 1);
  if (HasFatalFailure()) return;
  OpenThrough(1);
  TLv_CartForm& w = *Lv_CartForm;
  EXPECT_EQ(w.CartPlaces, 4);
  ClickOn(w.FollowerRows[1]);
  ClickOn(w.DepositButton);
  // Wen is still chosen after the deposit, so this click clears him and the take goes out with
  // cart place 1 alone. The later click chooses him again, and with both sides chosen the left
  // arrow asks for an exchange: 15/12 with follower 2 and place 1.
  ClickOn(w.FollowerRows[1]);
  ClickOn(w.CartRows[0]);
  ClickOn(w.TakeButton);
  ClickOn(w.FollowerRows[1]);
  ClickOn(w.DepositButton);
  EXPECT_EQ(Sent(),
            (std::vector<std::string>{TBodyBuilder(15, 10).U8(2), TBodyBuilder(15, 11).U8(1),
                                      TBodyBuilder(15, 12).U8(2).U8(1)}));
  ClickOn(w.CloseButton);
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(w.FollowerSel, 0) << "hiding clears the selections";
  EXPECT_EQ(w.CartSel, 0);
}

// One rigged situation and the text it must bring up. Follower and place are numbered from 1, so
// that 0 can mean that no row is clicked.
struct TRefusalCase {
  const char* name;
  bool toInn;    // the cart-to-inn window, else the cart window
  bool deposit;  // the left arrow, else the right
  // Runs after the rows are clicked and before the arrow, so it cannot disturb the choosing.
  std::function<void()> state;
  int32_t follower;  // the follower row clicked, 0 none
  int32_t place;     // the cart or inn row clicked, 0 none
  const char* refusal;
};

TEST_F(CartWindows, TheArrowsRefuseInTheirOrder) {
  Party(2, 1);
  if (HasFatalFailure()) return;
  const auto ridden = [] { Player->Followers[2]->Ridden = 1; };
  const auto sending = [] { Player->CartFlag = 1; };
  // The inn's first general takes Wen's id, so the follower Wen has a double there; maFollows does
  // the same in the cart.
  const auto weiFollows = [] { Player->InnGenerals[1].Id = CartWen; };
  const auto maFollows = [] { Player->CartGenerals[1].Id = CartWen; };
  // The texts are compared whole, including the leading space of the one about a double at the
  // inn.
  const std::vector<TRefusalCase> cases{
      {"cart: ridden", false, true, ridden, 2, 0, "ม้าที่กำลังขี่จะเก็บเข้าไปในรถม้าได้ยังไงนะ? อย่าล้อเล่นดีกว่า"},
      {"cart: already at the inn", false, true, weiFollows, 2, 0,
       " ในโรงเตี๊ยมของท่านมีขุนพลที่เหมือนกันอยู่แล้ว"},
      {"cart: already in the cart", false, true, maFollows, 2, 0, "ในรถม้าของท่านมีขุนพลที่เหมือนกันอยู่แล้ว"},
      {"cart: nobody chosen", false, true, [] {}, 0, 0, "โปรดเลือกขุนพลที่ต้องการฝากเข้า1คนจากด้านขวา"},
      {"cart take: ridden first", false, false, ridden, 2, 1,
       "ม้าที่กำลังขี่จะเก็บเข้าไปในรถม้าได้ยังไงนะ? อย่าล้อเล่นดีกว่า"},
      {"cart take: among the followers", false, false, maFollows, 0, 1,
       "ในตัวของท่านมีขุนพลที่เหมือนกันอยู่แล้ว"},
      {"cart take: nobody chosen", false, false, [] {}, 0, 0,
       "โปรดเลือกขุนพลที่ต้องการรับไป1คนจากด้านซ้าย"},
      {"inn: sending first", true, true,
       [] {
         // Two refusals apply at once here, and the expected text is the one for a transfer
         // already under way, so that check comes before the ridden one.
         Player->Followers[2]->Ridden = 1;
         Player->CartFlag = 1;
       },
       2, 0, "ท่านกำลังส่งขุนพลอยู่แล้ว"},
      {"inn: ridden", true, true, ridden, 2, 0, "ม้าที่กำลังขี่ไม่สามารถเก็บในโรงเตี๊ยมผ่านทางรถม้า"},
      {"inn: already at the inn", true, true, weiFollows, 2, 0,
       " ในโรงเตี๊ยมของท่านมีขุนพลที่เหมือนกันอยู่แล้ว"},
      {"inn: in the cart", true, true, maFollows, 2, 0, "ในรถม้าของท่านมีขุนพลที่เหมือนกันอยู่แล้ว"},
      {"inn: nobody chosen", true, true, [] {}, 0, 0, "โปรดเลือกขุนพลที่ต้องการฝากเข้า1คนจากด้านขวา"},
      {"inn take: sending", true, false, sending, 0, 1, "ท่านกำลังส่งขุนพลอยู่แล้ว"},
      {"inn take: among the followers", true, false, weiFollows, 0, 1,
       "ในตัวของท่านมีขุนพลที่เหมือนกันอยู่แล้ว"},
      {"inn take: nobody chosen", true, false, [] {}, 0, 0, "โปรดเลือกขุนพลที่ต้องการรับไป1คนจากด้านซ้าย"},
  };
  for (const TRefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    OpenThrough(c.toInn ? 0 : 1);
    // The two forms are different types, so both branches are cast to their common base to give
    // the conditional one type.
    TPx_FixedForm& w = c.toInn ? static_cast<TPx_FixedForm&>(*Lv_CartToInnForm)
                               : static_cast<TPx_FixedForm&>(*Lv_CartForm);
    ASSERT_TRUE(w.Visible);
    TPx_ItemImage* followers =
        c.toInn ? Lv_CartToInnForm->FollowerRows.data() : Lv_CartForm->FollowerRows.data();
    TPx_ItemImage* places =
        c.toInn ? Lv_CartToInnForm->InnRows.data() : Lv_CartForm->CartRows.data();
    if (c.follower) ClickOn(followers[c.follower - 1]);
    if (c.place) ClickOn(places[c.place - 1]);
    c.state();
    // Several cases expect the same text, so a message left from an earlier case could otherwise
    // pass for this one.
    ClearPanel();
    TPx_FixedButton& arrow =
        c.toInn ? (c.deposit ? Lv_CartToInnForm->DepositButton : Lv_CartToInnForm->TakeButton)
                : (c.deposit ? Lv_CartForm->DepositButton : Lv_CartForm->TakeButton);
    ClickOn(arrow);
    EXPECT_EQ(Panel(), cp874(c.refusal));
    // All four values a state function may touch are put back, whichever case ran, so the next one
    // starts from what Party set up.
    Player->Followers[2]->Ridden = 0;
    Player->CartFlag = 0;
    Player->InnGenerals[1].Id = CartWei;
    Player->CartGenerals[1].Id = CartMa;
    w.Hide();
    // The cart window clears its selections when hidden; the inn window's are set to 0 here. A
    // choice left standing would turn the next case's row click into a clearing one.
    if (c.toInn) {
      Lv_CartToInnForm->FollowerSel = 0;
      Lv_CartToInnForm->InnSel = 0;
    }
  }
  // Checked once after all cases: no refused arrow click may have sent a cart request.
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CartWindows, TheInnRequestsAndTheJourneyBarStopsAt66Pixels) {
  Party(2, 1);
  if (HasFatalFailure()) return;
  OpenThrough(0);
  TLv_CartToInnForm& w = *Lv_CartToInnForm;
  ASSERT_TRUE(w.Visible);
  EXPECT_EQ(w.CartIconName, "ICON_Cart_Tiger");
  ClickOn(w.FollowerRows[1]);
  ClickOn(w.DepositButton);
  // The same click pattern as in the cart window: this click clears Wen before the take, and the
  // one after it chooses him again for the exchange.
  ClickOn(w.FollowerRows[1]);
  ClickOn(w.InnRows[0]);
  ClickOn(w.TakeButton);
  ClickOn(w.FollowerRows[1]);
  ClickOn(w.DepositButton);
  ClickOn(w.CancelButton);
  EXPECT_EQ(Sent(),
            (std::vector<std::string>{TBodyBuilder(15, 13).U8(2), TBodyBuilder(15, 14).U8(1),
                                      TBodyBuilder(15, 15).U8(2).U8(1), TBodyBuilder(15, 16)}));
  // The cart leaves (15/12 phase 1): the bar grows one step per 1364 ms while drawn.
  server_->Reply(TBodyBuilder(15, 12).U8(1));
  ASSERT_TRUE(Settled([] { return Player->CartFlag == 1; }));
  EXPECT_EQ(w.Progress, 0);
  const auto barWidth = [this, &w] {
    // Counts from the bar's left end along one pixel row until the colour changes. The limit is
    // the picture's full 80 pixels and not 66, so a bar that grew too long would show up as a
    // larger number.
    const TPoint at = w.GetScreenPos();
    int32_t width = 0;
    while (width < 80 && Shown().Pixel(at.X + 332 + width, at.Y + 225) == Rgb565(CartBarColour))
      ++width;
    return width;
  };
  // The bar moves on only when drawn, so every advance of the clock gets its own frame. It gains 3
  // pixels a step, and 22 steps make 66; the three steps beyond that prove that it stops.
  for (int32_t step = 1; step <= 25; ++step) {
    clock_->Advance(1364);
    Frame();
  }
  Frame();
  EXPECT_EQ(w.Progress, 22);
  EXPECT_EQ(barWidth(), 66);
  // The cart is back (phase 3): the bar is cleared.
  server_->Reply(TBodyBuilder(15, 12).U8(3));
  // The flag returning to 0 shows that the message was handled, so the progress is read only after
  // it.
  ASSERT_TRUE(Settled([] { return Player->CartFlag == 0; }));
  EXPECT_EQ(w.Progress, 0);
}
}  // namespace
}  // namespace cart_windows_test
