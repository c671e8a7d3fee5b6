// The large portrait of the speaking NPC: chosen by NPC id, drawn at the
// left edge standing on line 567, hiding the chat window, and only while an
// event dialog's result shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "core/big_npc_bmp.h"
#include "tests/ui/ui_fixture.h"
#include "ui/talk_msg_form.h"

namespace {
using ui_test::P;

// The two colours tell which picture was drawn. Neither may be 0, which stands both for the
// cleared surface and for "nothing drawn" in the cases.
constexpr uint32_t Shared = 0x40C080;
constexpr uint32_t Own = 0xC04080;

class Portraits : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    auto solid = [](int32_t w, int32_t h, uint32_t colour) {
      BmpPicture p;
      p.width = w;
      p.height = h;
      p.pixels.assign(size_t(w * h), colour);
      return EncodeBmp(p);
    };
    // Npc_38093 is packed on purpose although its case expects no drawing: the refusal must come
    // from the id, not from a missing picture.
    folder.Write("pic\\npc.Bmg", EncodePack({
                                     {"Npc_38099.bmp", solid(30, 40, Shared)},
                                     {"Npc_14201.bmp", solid(20, 60, Own)},
                                     {"Npc_38093.bmp", solid(20, 60, Own)},
                                 }));
    PicDB->RegisterPack(AppPath + "pic\\npc.Bmg");
    Lv_BigNpcBmp = new TLv_BigNpcBmp;
    TalkMsgForm = new TTalkMsgForm;
    TalkMsgForm->Visible = true;
  }
  void TearDown() override {
    delete TalkMsgForm;
    delete Lv_BigNpcBmp;
    Lv_BigNpcBmp = nullptr;
    UiTest::TearDown();
  }
};

struct PortraitCase {
  const char* name;
  int32_t state, npcId;
  uint32_t colour;  // 0: nothing drawn
  int32_t height;
};
void PrintTo(const PortraitCase& c, std::ostream* os) {
  *os << c.name;
}

class PortraitCases : public Portraits, public ::testing::WithParamInterface<PortraitCase> {};

TEST_P(PortraitCases, StandOnLine567AtTheLeftEdge) {
  const PortraitCase& c = GetParam();
  Lv_BigNpcBmp->State = c.state;
  // Clearing to 0 lets untouched pixels be told from the portrait.
  draw.Surface()->Fill(0);
  Lv_BigNpcBmp->Draw(c.npcId);
  if (c.colour == 0) {
    EXPECT_EQ(Px(5, 560), 0);
    EXPECT_TRUE(TalkMsgForm->Visible) << "the chat window stays";
    return;
  }
  EXPECT_EQ(Px(0, 566), P(c.colour));
  EXPECT_EQ(Px(0, 567 - c.height), P(c.colour));
  EXPECT_EQ(Px(0, 566 - c.height), 0);
  EXPECT_EQ(Px(5, 567), 0);
  EXPECT_FALSE(TalkMsgForm->Visible) << "the portrait stands in front of the chat";
}

// Id 14200 has no picture of its own and gets the one of Npc_38099, while 14201 uses its own.
// 14202 also lacks a picture but draws nothing, so the shared portrait is no general fallback. The
// last case repeats 14200 with State 0 to show that the state alone suppresses it.
INSTANTIATE_TEST_SUITE_P(BigNpcBmp, PortraitCases,
                         ::testing::Values(PortraitCase{"shared_portrait", 20, 14200, Shared, 40},
                                           PortraitCase{"own_portrait", 20, 14201, Own, 60},
                                           PortraitCase{"listed_without_portrait", 20, 38093, 0, 0},
                                           PortraitCase{"not_in_the_packs", 20, 14202, 0, 0},
                                           PortraitCase{"no_dialog_result", 0, 14200, 0, 0}));
}  // namespace
