// The demo's character services, as a newcomer tries them: the chat line "services" brings a
// rename item, a hair style item and a hair dye into the bag; a double click on the rename item
// in the items window (Ctrl+I) opens the rename window at the items window's right edge; a name
// typed and Enter ask for confirmation, whose Cancel shows the window again and sends nothing;
// confirmed, the rename reaches the server, whose answer renames the player. The hair style
// item's window sends the style chosen with its arrows, the dye's the values of its sliders.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/types.h"
#include "tests/app/sample_game_e2e.h"

namespace {
using namespace client_e2e;

// The bag's cells (the items window at 90, 30, 228 wide) and the items' pictures.
constexpr TRect ServicesBagArea{90 + 20, 30 + 305, 90 + 210, 30 + 495};
constexpr uint32_t RenameItemRgb = 0xA06020, HairItemRgb = 0x6020A0, DyeItemRgb = 0x20A060;
constexpr uint32_t ItemsWindowRgb = 0x30384A;
// The rename window at the items window's right edge, 225 from the top; its editor's box.
constexpr int32_t RenameLeft = 90 + 228, RenameTop = 225;
constexpr uint32_t RenameEditorRgb = 0x101828;
// The question panel's OK, in the screen's upper middle, above the rename window.
constexpr TRect QuestionArea{250, 60, 560, 224};
constexpr uint32_t OkRgb = 0x287828;
// The hair style and dye windows at (400, 100): their arrows and slider buttons.
constexpr uint32_t ServicesArrowRgb = 0x806020, UpRgb = 0x208030;

class ServicesE2E : public SampleGameE2E {
 protected:
  ServicesE2E()
      : SampleGameE2E({"--show", std::string(ServicesLine) + ":0:2", "--show", "4301:2:5", "--show",
                       "172F:2:2", "--show", "1726:2:4"}) {}
  // The chat line "services" on the default channel.
  static constexpr const char* ServicesLine = "02027365727669636573";
  void CtrlI() {
    input_.Key("Control_L", true);
    PressKey("i");
    input_.Key("Control_L", false);
    input_.Sync();
  }
  // The item of that colour in the bag, double-clicked.
  void UseItem(uint64_t main, uint32_t rgb) {
    TPoint item;
    const bool there = WaitFor([&] { return FindRgb(main, ServicesBagArea, rgb, item); });
    if (!there) Keep(input_.CaptureWindow(main), "services_bag");
    ASSERT_TRUE(there) << "the item is not in the bag";
    DoubleClickGame(main, item.X + 3, item.Y + 3);
    PointerAway(main);
  }
  bool RenameShown(uint64_t main) {
    return Shows(main, RenameLeft + 21 + 120, RenameTop + 40 + 20, RenameEditorRgb);
  }
  bool Seen(const std::string& request) {
    return server_.Log().find("seen " + request) != std::string::npos;
  }
};

TEST_F(ServicesE2E, TheRenameItemRenamesThePlayerOnceConfirmed) {
  uint64_t main = 0;
  EnterSampleMap(main);
  if (HasFatalFailure()) return;
  RestPointer(main);
  TypeText("services");
  PressKey("Return");
  ASSERT_TRUE(WaitFor([&] { return Seen(std::string(ServicesLine) + ":0:2"); }))
      << "the line was not sent";
  CtrlI();
  UseItem(main, RenameItemRgb);
  if (HasFatalFailure()) return;
  const bool shown = WaitFor([&] { return RenameShown(main); });
  if (!shown) Keep(input_.CaptureWindow(main), "rename_window");
  ASSERT_TRUE(shown) << "no rename window";
  ClickGame(main, RenameLeft + 21 + 30, RenameTop + 40 + 12);
  TypeText("Nova");
  ClickGame(main, RenameLeft + 15 + 35, RenameTop + 75 + 12);
  PointerAway(main);
  TPoint ok;
  const bool asked = WaitFor([&] { return FindRgb(main, QuestionArea, OkRgb, ok); });
  if (!asked) Keep(input_.CaptureWindow(main), "rename_question");
  ASSERT_TRUE(asked) << "no question";
  // Its Cancel, 80 pixels right of its OK.
  ClickGame(main, ok.X + 80 + 20, ok.Y + 10);
  PointerAway(main);
  const bool again =
      WaitFor([&] { return !FindRgb(main, QuestionArea, OkRgb, ok) && RenameShown(main); });
  if (!again) Keep(input_.CaptureWindow(main), "rename_cancelled");
  ASSERT_TRUE(again) << "Cancel on the question does not show the rename window again";
  EXPECT_FALSE(Seen("4301:2:5")) << "Cancel sent the rename";

  // Again, confirmed: the name is still in the editor.
  ClickGame(main, RenameLeft + 15 + 35, RenameTop + 75 + 12);
  PointerAway(main);
  ASSERT_TRUE(WaitFor([&] { return FindRgb(main, QuestionArea, OkRgb, ok); })) << "no question";
  ClickGame(main, ok.X + 20, ok.Y + 10);
  PointerAway(main);
  ASSERT_TRUE(WaitFor([&] { return Seen("4301:2:5"); })) << "no rename sent\n" << server_.Log();
  const bool closed = WaitFor([&] { return !RenameShown(main); });
  if (!closed) Keep(input_.CaptureWindow(main), "rename_answered");
  ASSERT_TRUE(closed) << "the server's answer does not close the window";
  // The question's modal turn put the items window away; it comes back, or Ctrl+I brings it.
  if (!WaitFor([&] { return Shows(main, 90 + 215, 30 + 400, ItemsWindowRgb); }, 5)) {
    CtrlI();
    ASSERT_TRUE(WaitFor([&] { return Shows(main, 90 + 215, 30 + 400, ItemsWindowRgb); }))
        << "no items window";
  }

  // The hair style: the next arrow, then OK.
  UseItem(main, HairItemRgb);
  if (HasFatalFailure()) return;
  TPoint arrow;
  ASSERT_TRUE(WaitFor([&] {
    return FindRgb(main, TRect{590, 230, 620, 250}, ServicesArrowRgb, arrow);
  })) << "no hair style window";
  ClickGame(main, 400 + 190 + 10, 100 + 130 + 8);
  ClickGame(main, 400 + 50 + 20, 100 + 350 + 10);
  PointerAway(main);
  ASSERT_TRUE(WaitFor([&] { return Seen("172F:2:2"); })) << "no hair style sent";

  // The dye: value 3 up, then OK.
  UseItem(main, DyeItemRgb);
  if (HasFatalFailure()) return;
  TPoint up;
  ASSERT_TRUE(WaitFor([&] {
    return FindRgb(main, TRect{590, 390, 615, 420}, UpRgb, up);
  })) << "no dye window";
  ClickGame(main, 400 + 192 + 8, 100 + 295 + 8);
  ClickGame(main, 400 + 50 + 20, 100 + 350 + 10);
  PointerAway(main);
  ASSERT_TRUE(WaitFor([&] { return Seen("1726:2:4"); })) << "no dye sent";

  const std::string log = server_.Stop();
  // The bag slot, then the name's bytes: "Nova" once, whatever was cancelled before.
  const size_t nova = log.find(" 4E 6F 76 61");
  EXPECT_NE(nova, std::string::npos) << log;
  EXPECT_EQ(log.find(" 4E 6F 76 61", nova + 1), std::string::npos) << log;
}
}  // namespace
