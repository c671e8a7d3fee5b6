// The three-dice game's code 59 through the dispatcher: rolls cut at every length and with die
// values or result codes outside their ranges change nothing, turns and outcomes outside theirs
// are ignored, and each outcome sets the amount won or lost of the game under way.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/protocol.h"
#include "games/sbd_manager.h"
#include "games/sport_manage.h"
#include "media/light.h"
#include "tests/kit/dispatch_fixture.h"
#include "tools/body_builder.h"
#include "ui/talk_msg_form_plus.h"

namespace {
class ThreeDiceMessages : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    Own(Px_MsgPanel);
    Own(SportManage);
    Receive(TBodyBuilder(57, 1).U8(2).U8(1));
    ASSERT_NE(SBDManager, nullptr);
  }
  TSBDManager& Game() { return *SBDManager; }
  // What a roll changes: the sides, the turn, the flags and the dice.
  struct TState {
    std::array<int32_t, 6> dice;
    std::array<int32_t, 2> codes;
    uint8_t turn, lastTurn;
    bool playing, showPlayer;
    bool anyDie;
    bool operator==(const TState&) const = default;
  };
  TState State() {
    const TSBDManager& g = Game();
    return {{g.Sides[1].Dice[0], g.Sides[1].Dice[1], g.Sides[1].Dice[2], g.Sides[2].Dice[0],
             g.Sides[2].Dice[1], g.Sides[2].Dice[2]},
            {g.Sides[1].ResultCode, g.Sides[2].ResultCode},
            g.Turn,
            g.LastTurn,
            g.Playing,
            g.ShowPlayerDice,
            g.DiceEffects[0] || g.DiceEffects[1] || g.DiceEffects[2]};
  }
};

TEST_F(ThreeDiceMessages, ARollCutAtEveryLengthIsShownOnlyWithItsThreeDice) {
  const std::string whole = TBodyBuilder(59, 2).U8(3).U8(3).U8(5).U8(5);
  const TState before = State();
  // The body holds the code byte; m bytes follow it, from the sub-code on.
  for (size_t n = 2; n < whole.size() - 1; ++n) {
    SCOPED_TRACE(n - 1);
    Receive(whole.substr(0, n));
    EXPECT_EQ(State(), before) << "a missing die reads as 0, which no die shows";
  }
  // Without its result code the roll reads code 0: no score yet.
  Receive(whole.substr(0, whole.size() - 1));
  EXPECT_EQ(Game().Sides[2].Dice, (std::array<int32_t, 3>{3, 3, 5}));
  EXPECT_EQ(Game().Sides[2].ResultCode, 0);
  EXPECT_TRUE(Game().Playing);
  Receive(whole);
  EXPECT_EQ(Game().Sides[2].ResultCode, 5);
  for (size_t i = 0; i < 3; ++i) {
    ASSERT_NE(Game().DiceEffects[i], nullptr);
    EXPECT_EQ(Game().DiceEffects[i]->Active, 10251);
    EXPECT_EQ(Game().DiceStage[i], 0);
  }
}

TEST_F(ThreeDiceMessages, ARollWithADieOrACodeOutOfRangeChangesNothing) {
  Receive(TBodyBuilder(59, 1).U8(1));
  const TState before = State();
  for (const uint8_t bad : {0, 7, 8, 255})
    for (size_t at = 0; at < 3; ++at) {
      SCOPED_TRACE(testing::Message() << int(bad) << " as die " << at + 1);
      std::array<uint8_t, 3> dice{2, 2, 4};
      dice[at] = bad;
      Receive(TBodyBuilder(59, 2).U8(dice[0]).U8(dice[1]).U8(dice[2]).U8(4));
      EXPECT_EQ(State(), before);
    }
  for (const uint8_t code : {8, 9, 255}) {
    Receive(TBodyBuilder(59, 2).U8(2).U8(2).U8(4).U8(code));
    EXPECT_EQ(State(), before) << int(code);
  }
  EXPECT_FALSE(Px_MsgPanel->Visible);
}

TEST_F(ThreeDiceMessages, TurnsAndOutcomesOutsideTheirValuesAreIgnored) {
  for (const uint8_t turn : {0, 3, 255}) {
    Receive(TBodyBuilder(59, 1).U8(turn));
    EXPECT_EQ(Game().Turn, 2) << int(turn);
  }
  Receive(TBodyBuilder(59, 1));
  EXPECT_EQ(Game().Turn, 2) << "a missing turn reads as 0";
  Receive(TBodyBuilder(59, 1).U8(1));
  EXPECT_EQ(Game().Turn, 1);
  Game().Stake = 500;
  Receive(TBodyBuilder(59, 2).U8(1).U8(1).U8(3).U8(3));
  for (const uint8_t outcome : {0, 4, 255}) {
    Receive(TBodyBuilder(59, 3).U8(outcome));
    EXPECT_EQ(Game().Result, 0) << int(outcome);
    EXPECT_TRUE(Game().Playing);
  }
  Receive(TBodyBuilder(59, 3));
  EXPECT_TRUE(Game().Playing) << "a missing outcome reads as 0";
}

TEST_F(ThreeDiceMessages, EachOutcomeSetsTheAmountOfTheGameUnderWay) {
  const std::vector<std::pair<uint8_t, int32_t>> cases = {{1, -700}, {2, 1400}, {3, 2800}};
  for (const auto& [outcome, won] : cases) {
    SCOPED_TRACE(int(outcome));
    Game().Stake = 700;
    Receive(TBodyBuilder(59, 2).U8(4).U8(4).U8(1).U8(1));
    EXPECT_EQ(Game().Winnings, 0) << "a roll clears the last amount";
    Receive(TBodyBuilder(59, 3).U8(outcome));
    EXPECT_EQ(Game().Result, outcome);
    EXPECT_EQ(Game().Winnings, won);
    EXPECT_FALSE(Game().Playing);
    // A second outcome of the same game changes no amount.
    Receive(TBodyBuilder(59, 3).U8(2));
    EXPECT_EQ(Game().Winnings, won);
  }
}
}  // namespace
