// The generals window's party rows, for a party the server forms: another player comes into view
// (message 4) and joins the local player's party (13/5). Its row shows the member's name and its
// element's icon while it is on the map; over the HP and level columns the window tips what they
// are. Pixels are read back from the headless display.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hud/input_bar.h"
#include "hud/team_form.h"
#include "tests/hud/hud_world_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "tools/pack_writer.h"
#include "world/characters/hum_manage.h"

namespace team_form_party_test {
namespace {
constexpr int32_t PartyMemberId = 6001;
constexpr uint32_t TeamBackground = 0x283040, WaterIcon = 0x40A0C0, FireIcon = 0xC04040;

class TeamFormParty : public HudWorldTest {
 protected:
  void PrepareFiles() override {
    std::vector<PackMember> pictures{{"form_Team.bmp", EncodeSolidBmp(350, 425, TeamBackground)}};
    const uint32_t elements[4] = {0x806020, WaterIcon, FireIcon, 0x208060};
    for (int k = 1; k <= 4; ++k) {
      const std::string n = std::to_string(k);
      pictures.push_back({"icon_0" + n + ".bmp", EncodeSolidBmp(28, 28, elements[k - 1])});
      pictures.push_back({"icon_career_0" + n + ".bmp", EncodeSolidBmp(28, 28, 0xE0E0E0)});
    }
    for (const char* name : {"btn_AssignTeamMate", "btn_AssignConsole", "btn_dismiss"})
      pictures.push_back({std::string(name) + ".bmp", EncodeSolidBmp(70, 75, 0x606060)});
    WritePictures(pictures);
  }
  void SetUp() override {
    HudWorldTest::SetUp();
    if (HasFatalFailure()) return;
    ClickOn(Px_InputBar->FunctionButtons[0]);
    ASSERT_TRUE(Px_TeamForm->Visible);
  }
  // Member Liu, at level 12, of the element: its identity and look.
  static std::string LiuLooks(uint8_t element) {
    TLookMessage m;
    m.Id = PartyMemberId;
    m.BodyType = 2;
    m.MapNo = 1;
    m.X = 420;
    m.Y = 300;
    m.StatByteA = element;
    m.StatByteB = 12;
    m.Name = "Liu";
    return LookMessage(m);
  }
  // Liu, of the element water, comes into view.
  void LiuComesIntoView() {
    Deliver(LiuLooks(2), [] { return HumManage->OnMap(PartyMemberId) != nullptr; });
  }
  TPoint At(int32_t x, int32_t y) const { return {Px_TeamForm->Left + x, Px_TeamForm->Top + y}; }
  uint16_t Pixel(const TPoint& p) { return Shown().Pixel(p.X, p.Y); }
  // Whether the box shows anything but the window's background.
  bool Drawn(const TRect& r) {
    for (int32_t y = r.Top; y < r.Bottom; ++y)
      for (int32_t x = r.Left; x < r.Right; ++x)
        if (Shown().Pixel(x, y) != Rgb(TeamBackground)) return true;
    return false;
  }
  TRect NameBox(size_t row) const {
    const TPoint a = At(75, 237 + 34 * int32_t(row));
    return {a.X, a.Y, a.X + 138, a.Y + 18};
  }
};

TEST_F(TeamFormParty, AMemberTheServerAddsIsListedWithItsNameAndElement) {
  const TPoint icon = At(284 + 14, 240 + 14);
  Frame();
  EXPECT_FALSE(Drawn(NameBox(0))) << "no party, no row";
  EXPECT_EQ(Pixel(icon), Rgb(TeamBackground));

  LiuComesIntoView();
  Deliver(TBodyBuilder(13, 5).I32(HudWorldTest::OwnId).I32(PartyMemberId),
          [] { return Px_TeamForm->PartyRowIds[0] == PartyMemberId; });
  EXPECT_TRUE(Drawn(NameBox(0))) << "the member's name";
  EXPECT_FALSE(Drawn(NameBox(1))) << "one member, one row";
  EXPECT_EQ(Pixel(icon), Rgb(WaterIcon)) << "its element's icon";
  EXPECT_TRUE(Px_TeamForm->MemberButtons[0].Visible);

  // Its element changes: the icon follows what the map's character holds.
  Deliver(LiuLooks(3), [&] { return Pixel(icon) == Rgb(FireIcon); });
}

TEST_F(TeamFormParty, TheHpAndLevelColumnsTipWhatTheyShow) {
  LiuComesIntoView();
  Deliver(TBodyBuilder(13, 5).I32(HudWorldTest::OwnId).I32(PartyMemberId),
          [] { return Px_TeamForm->PartyRowIds[0] == PartyMemberId; });
  // A tip's box stands left of and above its zone's bottom-left corner.
  const auto tipShown = [&](const TPoint& mouse, const TPoint& probe) {
    Input().Move(mouse.X, mouse.Y);
    Frame();
    Frame();
    return Pixel(probe) != Rgb(TeamBackground);
  };
  // The party row's HP zone (74, 253) 150 x 16, and the player's level zone (226, 68) 60 x 16;
  // the HP tip is wider than the level's.
  const TPoint hpProbe = At(74 - 60, 253 + 16 - 10), levelProbe = At(226 - 30, 68 + 16 - 10);
  EXPECT_FALSE(tipShown(At(200, 400), hpProbe)) << "away from the columns, no tip";
  EXPECT_TRUE(tipShown(At(74 + 100, 253 + 8), hpProbe)) << "the HP column's tip";
  EXPECT_FALSE(tipShown(At(226 + 30, 68 + 8), At(226 - 60, 68 + 16 - 10)))
      << "the level's tip is narrower";
  EXPECT_TRUE(tipShown(At(226 + 30, 68 + 8), levelProbe)) << "the level column's tip";
}
}  // namespace
}  // namespace team_form_party_test
