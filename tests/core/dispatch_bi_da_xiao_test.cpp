// The big/small dice game's 58/1 through the dispatcher: cut at every length, with faces outside
// a die's six, and arriving while no throw was asked for.
#include <gtest/gtest.h>

#include <string>

#include "core/protocol.h"
#include "games/bi_da_xiao.h"
#include "games/sport_manage.h"
#include "media/light.h"
#include "tests/kit/dispatch_fixture.h"
#include "tools/body_builder.h"
#include "ui/talk_msg_form_plus.h"

namespace {
class DiceMessages : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    Own(Px_MsgPanel);
    Own(SportManage);
    Receive(TBodyBuilder(57, 1).U8(1).U8(1));
    ASSERT_NE(Oy_BiDaXiao, nullptr);
  }
  // The state of a throw whose request has left.
  static void Pending() {
    Oy_BiDaXiao->Stage = 4;
    Oy_BiDaXiao->BetSent = 1;
  }
};

TEST_F(DiceMessages, AThrowCutAtEveryLengthReadsItsMissingBytesAsZero) {
  // The body holds the code byte; m bytes follow it, from the sub-code on (a body without its
  // sub-code is the receive pump's to refuse).
  const std::string whole = TBodyBuilder(58, 1).U8(3).U8(5).U8(6).U8(1).I32(700);
  for (size_t n = 2; n <= whole.size(); ++n) {
    const size_t m = n - 1;
    SCOPED_TRACE(m);
    Pending();
    Receive(whole.substr(0, n));
    EXPECT_EQ(Oy_BiDaXiao->Stage, 5);
    const int32_t dice[] = {3, 5, 6};
    int32_t total = 0;
    for (size_t i = 1; i <= 3; ++i) {
      const int32_t want = m > i ? dice[i - 1] : 0;
      EXPECT_EQ(Oy_BiDaXiao->DiceValues[i], want) << i;
      total += want;
      EXPECT_GE(Oy_BiDaXiao->Dice[i]->FirstFrame, 1) << "a face of the six";
      EXPECT_LE(Oy_BiDaXiao->Dice[i]->FirstFrame, 6);
    }
    EXPECT_EQ(Oy_BiDaXiao->DiceTotal, total);
    EXPECT_EQ(Oy_BiDaXiao->Won, m > 4 ? 1 : 0);
    // 700 is BC 02 00 00: the first byte alone reads 188.
    const int32_t settled = m <= 5 ? 0 : m == 6 ? 188 : 700;
    EXPECT_EQ(Oy_BiDaXiao->Settlement, settled);
  }
}

TEST_F(DiceMessages, FacesOutsideTheSixAreShownAsTheNearestAndCountAsSent) {
  Pending();
  Receive(TBodyBuilder(58, 1).U8(0).U8(7).U8(255).U8(0).I32(10));
  EXPECT_EQ(Oy_BiDaXiao->DiceTotal, uint8_t(0 + 7 + 255));
  EXPECT_EQ(Oy_BiDaXiao->Dice[1]->FirstFrame, 1);
  EXPECT_EQ(Oy_BiDaXiao->Dice[2]->FirstFrame, 6);
  EXPECT_EQ(Oy_BiDaXiao->Dice[3]->FirstFrame, 6);
}

TEST_F(DiceMessages, AThrowNobodyAskedForChangesNothing) {
  for (uint8_t stage : {0, 1, 4, 5, 6, 7, 12}) {
    SCOPED_TRACE(int(stage));
    Oy_BiDaXiao->Stage = stage;
    Oy_BiDaXiao->BetSent = 0;
    Oy_BiDaXiao->Settlement = 0;
    Receive(TBodyBuilder(58, 1).U8(6).U8(6).U8(6).U8(1).I32(1000));
    EXPECT_EQ(Oy_BiDaXiao->Stage, stage);
    EXPECT_EQ(Oy_BiDaXiao->Settlement, 0);
  }
  Pending();
  Receive(TBodyBuilder(58, 2).U8(6).U8(6).U8(6).U8(1).I32(1000));
  EXPECT_EQ(Oy_BiDaXiao->Stage, 4) << "only sub-code 1 is a throw";
}
}  // namespace
