// The chat bar's fight buttons in a fight the mechanism box fights, over the scripted server's
// socket: the server starts the box (65/1), a fight opens and its command phase begins, and no
// fight button is offered, where a fight the player commands offers all seven; a box started
// while the player commands takes the buttons away.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fight/fight_field.h"
#include "games/apparatus_menu.h"
#include "hud/input_bar.h"
#include "tests/items/items_socket_fixture.h"
#include "tools/body_builder.h"
#include "tools/fight_message_writer.h"
#include "tools/npc_writer.h"
#include "world/player/player.h"

namespace box_fight_buttons_test {
namespace {
constexpr int32_t BoxFighterId = 6450;
constexpr uint16_t BoxWolf = 31102;

class BoxFightButtons : public ItemsSocketTest {
 protected:
  BoxFightButtons() : ItemsSocketTest(BoxFighterId) {}
  void Prepare() override {
    NpcEntry wolf;
    wolf.npcId = BoxWolf;
    wolf.name = "wolf";
    wolf.kind = 6;
    wolf.look = 301;
    const std::vector<uint8_t> npcs = NpcFile({wolf});
    folder_.Write("Data/Npc.Dat", std::string(npcs.begin(), npcs.end()));
  }
  void TearDown() override {
    if (Tq_ApparatusMenu) Tq_ApparatusMenu->Reset();
    ItemsSocketTest::TearDown();
  }
  // A fight with a wolf, up to its first command phase, once the fight buttons' slide is over.
  void FightUntilCommanding() {
    server_->Reply(FightStartMessage(
        3, 0,
        {CellCombatant(1, 2, BoxFighterId, 2, 2, 90), CellCombatant(1, 6, BoxWolf, 1, 2, 90)}));
    ASSERT_TRUE(FramesUntil([] { return FightField != nullptr && FCtrl->DispatchHold == 0; }));
    server_->Reply(TBodyBuilder(52, 1));
    ASSERT_TRUE(FramesUntil([] {
      return FightField->InCommandPhase && Px_InputBar->FightButtonsShown &&
             Px_InputBar->SlideStep == 0;
    }));
  }
  static std::vector<bool> ButtonsShown() {
    std::vector<bool> shown;
    for (const TPx_FixedButton& b : Px_InputBar->FightButtons) shown.push_back(b.Visible);
    return shown;
  }
};

TEST_F(BoxFightButtons, TheBoxsFightOffersNoFightButton) {
  server_->Reply(TBodyBuilder(65, 1));
  ASSERT_TRUE(FramesUntil([] { return Tq_ApparatusMenu->Running; }));
  ASSERT_NO_FATAL_FAILURE(FightUntilCommanding());
  EXPECT_EQ(FightField->AutoPlay, 1) << "the box plays the fight";
  EXPECT_EQ(ButtonsShown(), std::vector<bool>(Px_InputBar->FightButtons.size(), false));
}

TEST_F(BoxFightButtons, AFightOfThePlayersOwnOffersEveryFightButton) {
  ASSERT_NO_FATAL_FAILURE(FightUntilCommanding());
  EXPECT_EQ(FightField->AutoPlay, 0);
  EXPECT_EQ(ButtonsShown(), std::vector<bool>(Px_InputBar->FightButtons.size(), true));
}
TEST_F(BoxFightButtons, TheBoxStartedWhileThePlayerCommandsTakesTheFightButtonsAway) {
  ASSERT_NO_FATAL_FAILURE(FightUntilCommanding());
  ASSERT_EQ(ButtonsShown(), std::vector<bool>(Px_InputBar->FightButtons.size(), true));
  server_->Reply(TBodyBuilder(65, 1));
  ASSERT_TRUE(FramesUntil([] { return Tq_ApparatusMenu->Running; }));
  EXPECT_EQ(FightField->AutoPlay, 1);
  EXPECT_FALSE(Px_InputBar->FightButtonsShown);
  EXPECT_EQ(ButtonsShown(), std::vector<bool>(Px_InputBar->FightButtons.size(), false));
}
}  // namespace
}  // namespace box_fight_buttons_test
