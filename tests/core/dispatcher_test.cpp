#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <string>

#include "core/main_window.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "hud/will_close_form.h"
#include "items/inn_forms.h"
#include "platform/application.h"
#include "platform/codepage.h"
#include "world/player.h"

namespace {
class DispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = std::make_unique<TApplication>();
    Application = app_.get();
    FCtrl = new TFCtrl;
    SedQueue = new TStringList;
    RevQueue = new TStringList;
    FConnect = new TFConnect;
    Form1 = new TForm1;
    Player = new TPlayer;
    WillCloseForm = new TKo_WillCloseForm1;
    ConnectionOpen = 1;
  }
  void TearDown() override {
    delete WillCloseForm;
    WillCloseForm = nullptr;
    delete Player;
    Player = nullptr;
    delete Form1;
    Form1 = nullptr;
    delete FConnect;
    FConnect = nullptr;
    delete RevQueue;
    RevQueue = nullptr;
    delete SedQueue;
    SedQueue = nullptr;
    delete FCtrl;
    FCtrl = nullptr;
    ConnectionOpen = 0;
    Application = nullptr;
    app_.reset();
  }
  std::unique_ptr<TApplication> app_;
};

struct ReasonCase {
  const char* name;
  uint8_t reason;
  int32_t playerId;
  const char* text;  // UTF-8
  bool back, fix, exit, end;
};
void PrintTo(const ReasonCase& c, std::ostream* os) {
  *os << c.name;
}

class DisconnectReasons : public DispatcherTest,
                          public ::testing::WithParamInterface<ReasonCase> {};

TEST_P(DisconnectReasons, StoreTheTextChooseTheButtonsAndGreetAgain) {
  const ReasonCase& c = GetParam();
  Player->Id = c.playerId;
  WillCloseForm->EndButton.Visible = true;
  FConnect->Receive(0, std::string(1, char(c.reason)));
  EXPECT_EQ(FCtrl->DisconnectText, cp874(c.text));
  EXPECT_EQ(WillCloseForm->TextEditor.Text, cp874(c.text));
  EXPECT_TRUE(WillCloseForm->Visible);
  EXPECT_EQ(WillCloseForm->BackButton.Visible, c.back);
  EXPECT_EQ(WillCloseForm->FixButton.Visible, c.fix);
  EXPECT_EQ(WillCloseForm->ExitButton.Visible, c.exit);
  EXPECT_EQ(WillCloseForm->EndButton.Visible, c.end);
  ASSERT_EQ(SedQueue->Count(), 1);
  EXPECT_EQ((*SedQueue)[0], std::string("\xF4\x44\x01\x00\x00", 5));
  EXPECT_EQ(Form1->TransKind, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, DisconnectReasons,
    ::testing::Values(
        ReasonCase{"private_text", 1, 100, "ตัดสาย:1", false, false, false, true},
        ReasonCase{"staff_sees_the_text", 4, 7, "4:ถูกตัดโดย Server", true, false, true, true},
        ReasonCase{"player_sees_the_number", 4, 100, "ตัดสาย:4", true, false, true, true},
        ReasonCase{"everybody", 15, 100, "15:ลบสำเร็จโปรดเข้าเกมใหม่", true, false, true, true},
        ReasonCase{"fix", 17, 100, "17:เวอร์ชั่นไม่ถูกต้อง,โปรดแก้ไขไฟล์ใหม่", false, true, true, false},
        ReasonCase{"two_colons", 55, 100, "55::กำลังบันทึกข้อมูลการโยกย้ายลงใน Server เป้าหมาย ", true,
                   false, true, true},
        ReasonCase{"zero", 0, 100, "255:สายหลุดจาก Server", false, false, false, true},
        ReasonCase{"unlisted", 39, 100, "255:สายหลุดจาก Server", false, false, false, true},
        ReasonCase{"past_the_table", 57, 100, "255:สายหลุดจาก Server", false, false, false, true},
        ReasonCase{"far_past", 200, 100, "255:สายหลุดจาก Server", false, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DispatcherTest, InnRestHoldsOnlyWithTheInnWindow) {
  FConnect->Receive(31, std::string(1, '\x0A'));
  EXPECT_EQ(FCtrl->DispatchHold, 0);
  INNAnsForm = new TINNAnsForm;
  FConnect->Receive(31, std::string(1, '\x0B'));
  EXPECT_EQ(FCtrl->DispatchHold, 0);
  FConnect->Receive(31, std::string(1, '\x0A'));
  EXPECT_EQ(FCtrl->DispatchHold, 6);
  EXPECT_EQ(INNAnsForm->Resting, 1);
  delete INNAnsForm;
  INNAnsForm = nullptr;
}

TEST_F(DispatcherTest, CodesWithoutACaseDoNothing) {
  for (int code = 0; code < 256; ++code) {
    if (code == 0 || code == 31) continue;
    FConnect->Receive(uint8_t(code), std::string("\x01\x02", 2));
    FConnect->Receive(uint8_t(code), "");
  }
  EXPECT_EQ(SedQueue->Count(), 0);
  EXPECT_FALSE(WillCloseForm->Visible);
}
}  // namespace
