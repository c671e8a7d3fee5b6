// The options window and the block list, as a person uses them on the demo: the chat bar's
// options button opens the window (compared with its golden), its name display switch turned
// twice hides the other players' names on the map, and its chat channels switch leads to the
// block list, where Walker is blocked. The way back to the server list after a lost connection
// keeps the list in its file; the client, started anew in the same folder against a new demo
// server, shows neither Walker's line to everybody nor the other players' names.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/types.h"
#include "tests/app/sample_game_e2e.h"
#include "tools/sample_game.h"

namespace {
using namespace client_e2e;
namespace fs = std::filesystem;

// Over Seller, who keeps its stall at (820, 340): the stall's title and Seller's name, clear of
// the Guard's and the wandering Merchant's names.
constexpr TRect SellerLabels{470, 36, 560, 76};
// The options window at (344, 0), its name display switch (row 3) and its chat channels switch
// (row 2), and its close button.
constexpr TRect OptionsArea{344, 0, 800, 406};
constexpr int32_t SwitchX = 344 + 150, NameSwitchY = 42 + 35 * 3, ChannelSwitchY = 42 + 35 * 2;
constexpr int32_t OptionsCloseX = 344 + 193, OptionsCloseY = 364;
// The chat bar's options button.
constexpr int32_t OptionsButtonX = 648 + 30 * 3, OptionsButtonY = 565 + 7;
// The chat channels window at (422, 28): its block list button and its close button.
constexpr int32_t BlockListButtonX = 422 + 36, BlockListButtonY = 28 + 262;
constexpr int32_t ChannelsCloseX = 422 + 40, ChannelsCloseY = 28 + 303;
// The block list at (510, 0): its name editor, its block button and its close button.
constexpr TRect BlockListArea{510, 0, 510 + 228, 350};
constexpr int32_t NameEditorX = 510 + 16 + 70, NameEditorY = 254 + 11;
constexpr int32_t BlockX = 510 + 161, BlockY = 254;
constexpr int32_t BlockListCloseX = 510 + 79, BlockListCloseY = 306;
// The dialog of the lost connection at (300, 80): its back button.
constexpr TRect LostArea{300, 80, 500, 230};
constexpr int32_t BackX = 300 + 102 + 35, BackY = 80 + 110 + 12;
// The sample buttons' colours: a switch of modes, the channels switch and the block list
// button, the close buttons, the block button and the chat bar's function buttons.
constexpr uint32_t ModeRgb = 0x506050, ChannelsRgb = 0x505078, CloseRgb = 0x785028,
                   BlockRgb = 0x782828, FunctionRgb = 0x505068;

class OptionsE2E : public SampleGameE2E {
 protected:
  TPngImage Area(uint64_t window, const TRect& r) { return Crop(input_.CaptureWindow(window), r); }
  // An area once it has stood still for a second.
  TPngImage StillArea(uint64_t window, const TRect& r) {
    TPngImage last;
    int32_t still = 0;
    WaitFor([&] {
      TPngImage now = Area(window, r);
      still = now == last ? still + 1 : 0;
      last = std::move(now);
      return still >= 10;
    });
    return last;
  }

  // A click on a button that changes an area: with the pointer off the button again (its
  // hover frame gone), the area is waited for to change.
  void ClickChanging(uint64_t main, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t rgb,
                     const TRect& area, const char* what) {
    RestPointer(main);
    const TPngImage before = StillArea(main, area);
    ClickButton(main, x, y, w, h, rgb);
    if (HasFatalFailure()) return;
    RestPointer(main);
    ASSERT_TRUE(WaitFor([&] { return !(Area(main, area) == before); }))
        << what << "; drawn: " << Shot(main, "options_click");
  }

  std::optional<DemoServer> again_;
};

TEST_F(OptionsE2E, TheNameDisplayHidesNamesAndTheBlockListHoldsAcrossARestart) {
  uint64_t main = 0;
  EnterSampleMap(main);
  if (HasFatalFailure()) return;
  RestPointer(main);
  const TPngImage named = StillArea(main, SellerLabels);

  // The options window, opened from the chat bar, the pointer off it: no help text.
  ClickChanging(main, OptionsButtonX, OptionsButtonY, 24, 24, FunctionRgb, OptionsArea,
                "the options button opened nothing");
  if (HasFatalFailure()) return;
  bool written = MatchGolden(main, OptionsArea, "demo_options_window");

  // The name display switch, from mode 1 to 2 and 3: only the name under the mouse is written.
  const TRect nameSwitch{SwitchX, NameSwitchY, SwitchX + 44, NameSwitchY + 25};
  ClickChanging(main, SwitchX, NameSwitchY, 44, 25, ModeRgb, nameSwitch, "no mode 2");
  if (HasFatalFailure()) return;
  ClickChanging(main, SwitchX, NameSwitchY, 44, 25, ModeRgb, nameSwitch, "no mode 3");
  if (HasFatalFailure()) return;

  // The chat channels switch opens the channels window, its block list button the block list,
  // where Walker's name is typed and blocked: the list holds it.
  ClickChanging(main, SwitchX, ChannelSwitchY, 44, 25, ChannelsRgb, BlockListArea,
                "no chat channels window");
  if (HasFatalFailure()) return;
  ClickChanging(main, BlockListButtonX, BlockListButtonY, 70, 25, ChannelsRgb, BlockListArea,
                "no block list");
  if (HasFatalFailure()) return;
  ClickGame(main, NameEditorX, NameEditorY);
  TypeText("Walker");
  const TRect listPanel{510 + 16, 63, 510 + 16 + 208, 63 + 181};
  ClickChanging(main, BlockX, BlockY, 44, 25, BlockRgb, listPanel, "Walker was not blocked");
  if (HasFatalFailure()) return;
  RestPointer(main);
  written = MatchGolden(main, BlockListArea, "block_list_walker") || written;

  // The windows closed, the top one first; the options window writes the settings file.
  ClickButton(main, BlockListCloseX, BlockListCloseY, 70, 25, CloseRgb);
  ClickButton(main, ChannelsCloseX, ChannelsCloseY, 70, 25, CloseRgb);
  ClickButton(main, OptionsCloseX, OptionsCloseY, 70, 25, CloseRgb);
  if (HasFatalFailure()) return;
  RestPointer(main);
  // Seller's name is gone from over its stall.
  ASSERT_TRUE(WaitFor([&] { return !(Area(main, SellerLabels) == named); }))
      << "the names stayed; drawn: " << Shot(main, "options_names");
  written = MatchGolden(main, SellerLabels, "names_under_the_mouse_only") || written;
  const TPngImage unnamed = StillArea(main, SellerLabels);

  // The server goes: the dialog of the lost connection, whose back button leads to the server
  // list and leaves the world, which writes the block list's file.
  const TPngImage world = Area(main, LostArea);
  server_.Stop();
  ASSERT_TRUE(WaitFor([&] { return !(Area(main, LostArea) == world); }))
      << "no dialog of the lost connection; drawn: " << Shot(main, "options_lost");
  ClickGame(main, BackX, BackY);
  PointerAway(main);
  ASSERT_TRUE(WaitFor([&] { return Shows(main, 187 + 20 + 4, 80 + 17 + 4, 0x6040A0); }))
      << "no server list; drawn: " << Shot(main, "options_back");
  const fs::path serverFolder = game_.Path() / "user" / "Server1";
  ASSERT_TRUE(WaitFor([&] {
    if (!fs::is_directory(serverFolder)) return false;
    for (const auto& e : fs::directory_iterator(serverFolder))
      if (e.path().filename().string().rfind("BlkLst", 0) == 0) return true;
    return false;
  })) << "the block list was not kept";
  StopClient();
  if (HasFatalFailure()) return;

  // Anew, against a new server: the entry's chat lines without Walker's, and the names
  // hidden as the settings file says.
  again_.emplace(logs_.Path() / "demo_server_again.log", std::vector<std::string>{});
  ASSERT_NE(again_->StatusPort, 0) << "the second demo server did not start";
  game_.Write("Setup.ini", SampleSetupIni(again_->Port, again_->StatusPort));
  EnterSampleMap(main);
  if (HasFatalFailure()) return;
  RestPointer(main);
  written = MatchGolden(main, ChatArea, "chat_without_walker") || written;
  EXPECT_TRUE(WaitFor([&] { return Area(main, SellerLabels) == unnamed; }))
      << "the names are written again; drawn: " << Shot(main, "options_names_again");
  if (written) GTEST_SKIP() << "goldens written";
}
}  // namespace
