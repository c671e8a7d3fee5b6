// The demo's wedding invitations as a newcomer meets them: the chat line "wedding" opens the
// recipients window at the top right; Stander named on its others tab, a text written on its
// last tab and OK send the invitations (45/1), and the server hands back Walker's own invitation
// card, which stands at the left with its picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/types.h"
#include "tests/app/sample_game_e2e.h"

namespace {
using namespace client_e2e;

// The sample's recipients window: its title, the text tab, OK; the card's picture.
constexpr uint32_t InvitationTitleRgb = 0x804060, OtherTabRgb = 0x504070, TextTabRgb = 0x704050,
                   OkRgb = 0x287828, CardRgb = 0x804060;
constexpr TRect RecipientsArea{510, 0, 800, 474};
constexpr TRect TabRow{510, 25, 800, 65};
constexpr TRect CardArea{29, 106, 29 + 165, 106 + 167};

class WeddingInvitationsE2E : public SampleGameE2E {
 protected:
  WeddingInvitationsE2E() : SampleGameE2E({"--long-waits", "never", "--show", "2D01:2:4"}) {}
  bool Covers(uint64_t window, const TRect& area, uint32_t rgb, int32_t least) {
    const TRgbImage shot = input_.CaptureWindow(window);
    int32_t n = 0;
    for (int32_t y = area.Top; y < area.Bottom; ++y)
      for (int32_t x = area.Left; x < area.Right; ++x) n += NearRgb(shot.At(x, y), rgb);
    return n >= least;
  }
};

TEST_F(WeddingInvitationsE2E, TheChatLineOpensTheRecipientsAndOkBringsWalkersCard) {
  uint64_t main = 0;
  EnterSampleMap(main);
  if (HasFatalFailure()) return;
  RestPointer(main);
  TypeText("wedding");
  PressKey("Return");
  const bool opened = WaitFor([&] {
    return Covers(main, {530, 5, 650, 25}, InvitationTitleRgb, 600);
  });
  ASSERT_TRUE(opened) << "no recipients window; drawn: " << Shot(main, "wedding_recipients");
  EXPECT_FALSE(Covers(main, CardArea, CardRgb, 2000)) << "no card before the invitations";

  // The text tab stands last in the row, wherever the army tab puts it.
  TPoint tab{};
  ASSERT_TRUE(FindRgb(main, TabRow, TextTabRgb, tab))
      << "no text tab; drawn: " << Shot(main, "wedding_tabs");
  // Stander, on the map, is invited as one of the others; then the text.
  ClickButton(main, tab.X - 1 - 55, tab.Y - 1, 55, 30, OtherTabRgb);
  if (HasFatalFailure()) return;
  ClickGame(main, RecipientsArea.Left + 90, 407);
  if (HasFatalFailure()) return;
  TypeText("Stander");
  PressKey("Return");
  ClickButton(main, tab.X - 1, tab.Y - 1, 55, 30, TextTabRgb);
  if (HasFatalFailure()) return;
  ClickGame(main, RecipientsArea.Left + 40, 90);
  if (HasFatalFailure()) return;
  TypeText("Come");
  ClickButton(main, RecipientsArea.Left + 40, 434, 70, 25, OkRgb);
  if (HasFatalFailure()) return;
  const bool sent = WaitFor([&] { return SeenInLog(server_.Log(), "2D01:2:4") >= 1; });
  EXPECT_TRUE(sent) << "no invitations at the server: " << server_.Log();
  const bool card = WaitFor([&] { return Covers(main, CardArea, CardRgb, 8000); });
  EXPECT_TRUE(card) << "no invitation card; drawn: " << Shot(main, "wedding_card");
  EXPECT_FALSE(Covers(main, {530, 5, 650, 25}, InvitationTitleRgb, 600))
      << "the recipients window closes once the invitations are sent";
  server_.Stop();
}
}  // namespace
