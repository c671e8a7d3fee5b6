// The partner's information window on the client entered over the scripted server's socket:
// opened by the status window's partner button once the server reports a marriage, filled by
// the partner message, and read back from the display's pixels: the anniversary's name, the
// online state and the partner's figure.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hud/main_status.h"
#include "hud/status_info_form.h"
#include "platform/codepage.h"
#include "social/partner_info_form.h"
#include "tests/hud/hud_world_fixture.h"
#include "tests/kit/demo_script.h"
#include "tools/body_builder.h"
#include "tools/jma_writer.h"
#include "world/characters/human.h"
#include "world/player/player.h"

namespace partner_info_form_test {
namespace {
// An id for which the test creates no character, so what the window shows about the partner has to
// come from the messages.
constexpr int32_t PartnerWalkerId = 7007;
// Every picture has a colour of its own, so one pixel read from the display tells which picture
// was drawn there.
constexpr uint32_t StatusRgb = 0x283848, OnlineRgb = 0x00FF00, OfflineRgb = 0x800000,
                   HeartRgb = 0xC00060, FigureRgb = 0x40C0E0, OtherFigureRgb = 0xE0A040;

// Supplies solid pictures and figures for the status and partner windows, and helpers that marry
// the player and open the status window by clicks.
class PartnerWindow : public HudWorldTest {
 protected:
  void PrepareFiles() override {
    std::vector<PackMember> pictures{
        {"form_status.bmp", EncodeSolidBmp(228, 480, StatusRgb)},
        {"online.bmp", EncodeSolidBmp(20, 16, OnlineRgb)},
        {"offline.bmp", EncodeSolidBmp(20, 16, OfflineRgb)},
        {"Icon_Heart.bmp", EncodeSolidBmp(16, 16, HeartRgb)},
    };
    for (const char* name :
         {"btn_skill", "btn_Moral", "btn_Job", "Btn_partner", "Arrow_L2", "Arrow_R2"})
      pictures.push_back({std::string(name) + ".bmp", EncodeSolidBmp(44, 75, 0x606060)});
    WritePictures(pictures);
    // Two figures share the archive, so picking the wrong one shows as the wrong colour and not
    // merely as an empty spot. The .jma and .jxa files come from one encoding and have to be
    // written together.
    const JmaFiles files = EncodeJma(
        {SolidJmaFigure(6000, 30, 40, OtherFigureRgb), SolidJmaFigure(6003, 30, 40, FigureRgb)});
    folder_.Write("jma/006.jma", std::string(files.jma.begin(), files.jma.end()));
    folder_.Write("jma/006.jxa", std::string(files.jxa.begin(), files.jxa.end()));
  }
  // 45/3: married to Walker since a date, with the anniversary byte.
  void Marry(uint8_t anniversary) {
    // Waits for the partner and the state together. The anniversary is the last field, so a
    // marriage read only halfway does not pass.
    Deliver(TBodyBuilder(45, 3).I32(PartnerWalkerId).Double(46000.0).U8(anniversary), [=] {
      return Player->PartnerId == PartnerWalkerId && Player->PartnerState == anniversary;
    });
  }
  // Holds an ASSERT, which returns from this helper alone; callers therefore wrap it in
  // ASSERT_NO_FATAL_FAILURE. The extra frame draws the window before anything is clicked or read.
  void OpenStatus() {
    ClickOn(Px_MainStatus->Buttons[1]);
    ASSERT_TRUE(Px_StatusInfoForm->Visible);
    Frame();
  }
  TPoint At() const { return Nz_partnerInfoForm->GetScreenPos(); }
  // White ink in the anniversary's band.
  int32_t AnniversaryInk() { return InkEnd(At().X + 100, At().Y + 110, 138); }
};

TEST_F(PartnerWindow, TheAnniversaryIsNamedByTheYearsMarried) {
  // The marriage comes first because the partner button is hidden while the player has no partner.
  Marry(1);
  ASSERT_NO_FATAL_FAILURE(OpenStatus());
  ClickOn(Px_StatusInfoForm->PartnerButton);
  ASSERT_TRUE(Nz_partnerInfoForm->Visible);
  // Years 1 to 12 have a name each, 13 and 255 must stay at the twelfth, and 0 has none. The 0
  // stands last so that a name is already on the display and has to disappear.
  const struct {
    uint8_t years;
    const char* name;
  } cases[] = {
      {1, "แต่งงานกระดาษ"},  {2, "แต่งงานผ้า"},         {3, "แต่งงานไหม"},    {4, "แต่งงานงาช้าง"},
      {5, "แต่งงานหยก"},     {6, "แต่งงานแก้วผลึก"},     {7, "แต่งงานเงิน"},    {8, "แต่งงานไข่มุก"},
      {9, "แต่งงานพลอยแดง"}, {10, "แต่งงานพลอยน้ำเงิน"}, {11, "แต่งงานทองคำ"}, {12, "แต่งงานเพชร"},
      {13, "แต่งงานเพชร"},   {255, "แต่งงานเพชร"},     {0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.years));
    // 45/13: the anniversary alone.
    Deliver(TBodyBuilder(45, 13).U8(c.years), [&] { return Player->PartnerState == c.years; });
    if (!c.name) {
      EXPECT_EQ(AnniversaryInk(), -1);
    } else if (cp874(c.name).size() * 8 <= 138) {
      // In cp874 a Thai character is one byte, drawn 8 pixels wide, so up to 17 bytes fit into 138
      // pixels. The name for 12 years has 11 bytes and takes 88, while the one for 10 years has
      // 18, would need 144 and goes to the branch below.
      ExpectTextEnd(At().X + 100, At().Y + 110, 138, cp874(c.name));
    } else {
      // A name of more bytes than its box holds at 8 pixels a byte wraps inside the box.
      EXPECT_GT(AnniversaryInk(), At().X + 100);
      EXPECT_LE(AnniversaryInk(), At().X + 100 + 138);
    }
  }
}

TEST_F(PartnerWindow, TheButtonShowsNothingUnmarried) {
  ASSERT_NO_FATAL_FAILURE(OpenStatus());
  // The place is taken from the hidden button, so the click lands where it would be and shows that
  // hiding also stops it from reacting.
  const TRect r = Px_StatusInfoForm->PartnerButton.GetScreenRect();
  EXPECT_FALSE(Px_StatusInfoForm->PartnerButton.Visible);
  ClickAt((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  EXPECT_FALSE(Nz_partnerInfoForm->Visible);
  Marry(2);
  ASSERT_TRUE(Px_StatusInfoForm->PartnerButton.Visible);
  ClickOn(Px_StatusInfoForm->PartnerButton);
  EXPECT_TRUE(Nz_partnerInfoForm->Visible);
  // The button toggles: the second click closes the window that the first one opened.
  ClickOn(Px_StatusInfoForm->PartnerButton);
  EXPECT_FALSE(Nz_partnerInfoForm->Visible);
  // Divorced (45/2) the window cannot be opened again.
  ClickOn(Px_StatusInfoForm->PartnerButton);
  ASSERT_TRUE(Nz_partnerInfoForm->Visible);
  // The divorce arrives while the window is open and must both close it and hide the button. The
  // id sent is the player's own and not the partner's, and the marriage still ends.
  Deliver(TBodyBuilder(45, 2).I32(OwnId).U8(0), [] { return Player->PartnerId == 0; });
  EXPECT_FALSE(Nz_partnerInfoForm->Visible);
  EXPECT_FALSE(Px_StatusInfoForm->PartnerButton.Visible);
}

TEST_F(PartnerWindow, AnUncachedPartnerIsOfflineAndDrawnFromTheLookNumbers) {
  Marry(3);
  // Walker: level 30, element 2, body kind 1, figure 3; no world-player cache entry.
  Deliver(TBodyBuilder(45, 16)
              .U32(PartnerWalkerId)
              .LText("Walker")
              .U8(30)
              .U8(2)
              .U8(1)
              .U8(3)
              .U32(123456789)
              .U32(987654)
              .Bytes(),
          [] { return Nz_partnerInfoForm->Figure->Name == "Walker"; });
  EXPECT_FALSE(Nz_partnerInfoForm->Visible) << "the message shows nothing";
  ASSERT_NO_FATAL_FAILURE(OpenStatus());
  ClickOn(Px_StatusInfoForm->PartnerButton);
  ASSERT_TRUE(Nz_partnerInfoForm->Visible);
  Frame();
  // The partner has no cache entry, so the offline picture is expected. The figure's colour two
  // checks below tells 6003, chosen by the figure byte 3, from 6000 in the same archive.
  EXPECT_EQ(Shown().Pixel(At().X + 80, At().Y + 72), Rgb(OfflineRgb));
  EXPECT_EQ(Shown().Pixel(At().X + 80, At().Y + 115), Rgb(HeartRgb));
  EXPECT_EQ(Shown().Pixel(At().X + 40, At().Y + 70 + 12), Rgb(FigureRgb)) << "figure 6003";
  ExpectTextEnd(At().X + 75, At().Y + 45, 150, "Walker");
  EXPECT_EQ(Nz_partnerInfoForm->Look1, 123456789u);
  EXPECT_EQ(Nz_partnerInfoForm->Look2, 987654u);
}

TEST_F(PartnerWindow, ANameLongerThanTheBodyTakesWhatIsThere) {
  Marry(1);
  // The length byte claims 200 but four bytes follow. The name takes those four, nothing is left
  // for the other fields, and the level and look numbers must read 0.
  Deliver(TBodyBuilder(45, 16).U32(PartnerWalkerId).U8(200).Text("Walk").Bytes(),
          [] { return Nz_partnerInfoForm->Figure->Name == "Walk"; });
  EXPECT_EQ(Nz_partnerInfoForm->Figure->Level, 0);
  EXPECT_EQ(Nz_partnerInfoForm->Look1, 0u);
  ASSERT_NO_FATAL_FAILURE(OpenStatus());
  ClickOn(Px_StatusInfoForm->PartnerButton);
  ASSERT_TRUE(Nz_partnerInfoForm->Visible);
  ExpectTextEnd(At().X + 75, At().Y + 45, 150, "Walk");
}
TEST_F(PartnerWindow, TheDemoServersDonationAnswerAndMarriageShow) {
  const std::vector<std::string> replies = DemoScriptBodies(
      "# ---- The donation and the partner (begin)", "# ---- The donation and the partner (end)");
  ASSERT_EQ(replies.size(), 3u);
  Deliver(replies[0], [] { return Px_MsgPanel->Visible; });
  EXPECT_EQ(PanelText(), cp874("บริจาคสำเร็จ"));
  // The marriage has to be in place before the status window opens, or its partner button would
  // not show.
  Deliver(replies[1], [] { return Player->PartnerId == 3001; });
  Deliver(replies[2], [] { return Nz_partnerInfoForm->Figure->Name == "Walker"; });
  ASSERT_NO_FATAL_FAILURE(OpenStatus());
  ClickOn(Px_StatusInfoForm->PartnerButton);
  ASSERT_TRUE(Nz_partnerInfoForm->Visible);
  ExpectTextEnd(At().X + 75, At().Y + 45, 150, "Walker");
  // This is the name for 2 years in the table of the first test, so the script's marriage has to
  // carry the anniversary 2.
  ExpectTextEnd(At().X + 100, At().Y + 110, 138, cp874("แต่งงานผ้า"));
}
}  // namespace
}  // namespace partner_info_form_test
