// The mechanism box on the main window over the scripted server's socket: opened by a double
// click on its item in the bag, its sliders, actions and start button driven by injected clicks
// and the requests read at the server; the server's start, stop, crystal and remaining-time
// messages played through the dispatcher; the countdown under the fake clock; the status bar's
// gear that brings a hidden box back; the locked slider and its fill read back from the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "fight/fight_field.h"
#include "games/apparatus_menu.h"
#include "games/my_scroll_button.h"
#include "games/return_condition_menu.h"
#include "hud/main_status.h"
#include "items/equip_form2.h"
#include "items/equip_image.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "tests/items/items_socket_fixture.h"
#include "tests/kit/pixel565.h"
#include "tools/bmp_writer.h"
#include "tools/pack_writer.h"
#include "tools/record_file_writer.h"
#include "world/characters/human.h"
#include "world/player/player.h"

namespace apparatus_menu_test {
namespace {
constexpr int32_t BoxOwnId = 7651;
constexpr uint16_t BoxItem = TTq_ApparatusMenu::BoxItem;
constexpr uint32_t BoxHpFill = 0xE02020, BoxSpFill = 0x2020E0, BoxRail = 0x406040;

// A gear's six 30 x 20 frames, each in a colour of its own.
uint32_t GearFrame(int32_t f) {
  return 0x10A040 + uint32_t(f) * 0x200000;
}
std::vector<uint8_t> GearStrip() {
  BmpPicture strip;
  strip.width = 30;
  strip.height = 120;
  for (int32_t y = 0; y < 120; ++y)
    for (int32_t x = 0; x < 30; ++x) strip.pixels.push_back(GearFrame(y / 20));
  return EncodeBmp(strip);
}

std::string Bytes(std::initializer_list<int> v) {
  std::string s;
  for (int b : v) s += char(b);
  return s;
}

class MechanismBox : public ItemsSocketTest {
 protected:
  MechanismBox() : ItemsSocketTest(BoxOwnId) {}
  void Prepare() override {
    using namespace table_rows;
    folder_.Write("Data/Item.Dat",
                  ItemFile().Add(Item(BoxItem).Name("box").Category(38).RequiredLevel(0)).Bytes());
    std::vector<PackMember> pictures{
        {"form_AutomaticBox.bmp", EncodeSolidBmp(234, 454, 0x303040)},
        {"icon_rail1.bmp", EncodeSolidBmp(106, 16, BoxRail)},
        // No thumb picture: the thumb, drawn over the fill's end, would hide where it ends.
        {"icon_HP1.bmp", EncodeSolidBmp(100, 10, BoxHpFill)},
        {"icon_SP1.bmp", EncodeSolidBmp(100, 10, BoxSpFill)},
        {"btn_close_s.bmp", EncodeSolidBmp(17, 51, 0x808080)},
        {"btn_PetBox.bmp", EncodeSolidBmp(73, 68, 0x605030)},
        {"btn_SparBox.bmp", EncodeSolidBmp(14, 11, 0x605030)},
        {"Light_Gear03.bmp", EncodeSolidBmp(68, 210, 0x908070)},
        {"Light_Gear01.bmp", GearStrip()},
        {"Light_Gear02.bmp", GearStrip()},
        {"form_module.bmp", EncodeSolidBmp(200, 180, 0x405060)}};
    for (const char* name :
         {"Btn_Attack", "Btn_Skill2", "Btn_Defense", "Btn_Attack_Red", "Btn_Skill2_Red",
          "Btn_Defense_Red", "Btn_Off_Gray", "Btn_On_Red", "btn_Set_Up"})
      pictures.push_back({std::string(name) + ".bmp", EncodeSolidBmp(44, 25, 0x707070)});
    for (const char* name : {"Btn_Start", "Btn_Pause", "Btn_Hide"})
      pictures.push_back({std::string(name) + ".bmp", EncodeSolidBmp(44, 75, 0x707070)});
    const std::vector<uint8_t> pack = EncodePack(pictures);
    // Names too long for the pack's directory lie in the skin folder.
    for (const char* name : {"btn_Arrowhead_Subtract", "btn_Arrowhead_Add"}) {
      const std::vector<uint8_t> bmp = EncodeSolidBmp(13, 13, 0x505050);
      folder_.Write(std::string("menu/skins/default/") + name + ".bmp",
                    std::string(bmp.begin(), bmp.end()));
    }
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
  }
  void TearDown() override {
    if (Tq_ApparatusMenu) {
      Tq_ApparatusMenu->RemainingTime = 0;
      Tq_ApparatusMenu->Hide();
      Tq_ApparatusMenu->Reset();
    }
    ItemsSocketTest::TearDown();
  }
  // The box item comes into the bag and a double click on its cell opens the box.
  void OpenBox() {
    server_->Reply(BagAdd(BoxItem, 1));
    ASSERT_TRUE(Settled([&] { return BoxSlot() != 0; }));
    if (!Px_EquipForm2->Visible) {
      Input().Key('I', ssCtrl);
      Frame();
    }
    const uint8_t slot = BoxSlot();
    const TRect r = Px_EquipForm2->BagCells[slot]->GetScreenRect();
    DoubleClickOn(*Px_EquipForm2->BagCells[slot], (r.Right - r.Left) / 2, (r.Bottom - r.Top) / 2);
    ASSERT_TRUE(FramesUntil([] { return Tq_ApparatusMenu->Visible; }));
    // The bag is put away: the box's left side lies under it.
    Px_EquipForm2->Hide();
    Frame();
  }
  static uint8_t BoxSlot() {
    for (size_t s = 1; s < Player->Bag.size(); ++s)
      if (Player->Bag[s].Id == BoxItem) return uint8_t(s);
    return 0;
  }
  // The 65 requests of a sub-code the server holds.
  std::vector<std::string> Box(uint8_t subCode) const {
    std::vector<std::string> got;
    for (const std::string& f : ReceivedOf(65))
      if (f.size() >= 2 && uint8_t(f[1]) == subCode) got.push_back(f);
    return got;
  }
  // 11/11: the remaining time in days.
  static std::string TimeLeft(double days) { return TBodyBuilder(11, 11).Double(days); }
  TTq_ApparatusMenu& box() { return *Tq_ApparatusMenu; }
};

TEST_F(MechanismBox, SlidersStopAtTheirEndsAndStartSendsThresholdsAndReturnFlags) {
  OpenBox();
  if (HasFatalFailure()) return;
  TTq_ApparatusMenu& b = box();
  struct TStepCase {
    uint8_t row, line;
    int32_t from;
    bool plus;
    int32_t to;
  };
  for (const TStepCase c : {TStepCase{1, 0, 100, true, 100}, TStepCase{1, 1, 0, false, 0},
                            TStepCase{2, 0, 60, true, 61}, TStepCase{2, 1, 60, false, 59}}) {
    SCOPED_TRACE(int(c.row) * 10 + c.line);
    b.Sliders[c.row][c.line]->SetPosition(c.from);
    TPx_GrBasic& button = c.plus ? *b.PlusButtons[c.row][c.line] : *b.MinusButtons[c.row][c.line];
    PressOn(button);
    EXPECT_EQ(b.Sliders[c.row][c.line]->Position, c.to);
  }
  // Return condition 2 is switched off in its window.
  PressOn(*b.ReturnButton);
  ASSERT_TRUE(Tq_ReturnConditionMenu->Visible);
  PressOn(*Tq_ReturnConditionMenu->Buttons[2]);
  EXPECT_FALSE(b.ReturnFlags[2]);
  // Both actions 0: the start goes all the same.
  PressOn(*b.StartButton);
  const std::vector<std::string> got = SentOf({65}, 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], Bytes({65, 1, 100, 0, 61, 59, 1, 0, 1, 1}));
}

TEST_F(MechanismBox, ChoosingTheChosenActionKeepsItAndTheFightGetsTheRowsActions) {
  OpenBox();
  if (HasFatalFailure()) return;
  TTq_ApparatusMenu& b = box();
  PressOn(*b.ActionButtons[1][0]);
  EXPECT_EQ(b.Rows[1].Action, TTq_ApparatusMenu::ActionAttack);
  EXPECT_EQ(b.ActionButtons[1][0]->PictureIndex, PictureNamed("Btn_Attack_Red"));
  PressOn(*b.ActionButtons[1][0]);
  EXPECT_EQ(b.Rows[1].Action, TTq_ApparatusMenu::ActionAttack) << "chosen again: kept";
  EXPECT_EQ(b.ActionButtons[1][0]->PictureIndex, PictureNamed("Btn_Attack_Red"));
  PressOn(*b.ActionButtons[1][2]);
  EXPECT_EQ(b.Rows[1].Action, TTq_ApparatusMenu::ActionDefend);
  EXPECT_EQ(b.ActionButtons[1][0]->PictureIndex, PictureNamed("Btn_Attack"));
  EXPECT_EQ(b.ActionButtons[1][2]->PictureIndex, PictureNamed("Btn_Defense_Red"));
  PressOn(*b.ActionButtons[2][1]);
  EXPECT_EQ(b.Rows[2].Action, TTq_ApparatusMenu::ActionSkill);
  // Once the server has started the box, its controls are locked.
  Deliver(TBodyBuilder(65, 1), [&] { return b.Running; });
  EXPECT_FALSE(b.StartButton->Visible);
  EXPECT_TRUE(b.PauseButton->Visible);
  PressOn(*b.ActionButtons[1][0]);
  EXPECT_EQ(b.Rows[1].Action, TTq_ApparatusMenu::ActionDefend) << "locked while running";
  EXPECT_FALSE(Player->Bag.empty());
  EXPECT_FALSE(Px_EquipForm2->BagCells[BoxSlot()]->DragEnabled);
  PressOn(*b.PauseButton);
  const std::vector<std::string> got = SentOf({65}, 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], Bytes({65, 2}));
  Deliver(TBodyBuilder(65, 2), [&] { return !b.Running; });
  EXPECT_TRUE(Px_EquipForm2->BagCells[BoxSlot()]->DragEnabled);
  EXPECT_TRUE(b.StartButton->Visible);
}

TEST_F(MechanismBox, CrystalRecordsCountByLengthAndSlotsOutsideTheBoxAreSkipped) {
  OpenBox();
  if (HasFatalFailure()) return;
  TTq_ApparatusMenu& b = box();
  // Only the sub-code: no record.
  Deliver(TBodyBuilder(65, 6), [] { return true; });
  EXPECT_EQ(b.FindCrystal(0), 1);
  // 11 bytes after the code: two records and one byte over.
  Deliver(TBodyBuilder(65, 6).U8(2).U16(46150).U16(4).U8(3).U16(46151).U16(0).U8(1),
          [&] { return b.Crystals[3].ItemId == 46151; });
  EXPECT_EQ(b.Crystals[2].ItemId, 46150);
  EXPECT_EQ(b.Crystals[2].Uses, 4);
  EXPECT_EQ(b.Crystals[1].ItemId, 0);
  EXPECT_EQ(b.FreeCrystalSlot(), 1);
  // Slots 0 and 4 change nothing; the stone with no uses left counts as a free slot.
  Deliver(TBodyBuilder(65, 6).U8(0).U16(1).U16(1).U8(4).U16(2).U16(2).U8(1).U16(46152).U16(9),
          [&] { return b.Crystals[1].ItemId == 46152; });
  EXPECT_EQ(b.FindCrystal(1), 0);
  EXPECT_EQ(b.FindCrystal(2), 0);
  EXPECT_EQ(b.FreeCrystalSlot(), 3);
  EXPECT_FALSE(b.CrystalBoxes[1]->Visible) << "a slot with a stone hides its box";
}

TEST_F(MechanismBox, TheCountdownAsksEachFrameOnceTimeIsUpAndAClockSetBackKeepsTheTimeLeft) {
  OpenBox();
  if (HasFatalFailure()) return;
  TTq_ApparatusMenu& b = box();
  const double hour = 1.0 / 24;
  Deliver(TimeLeft(2 * hour), [&] { return b.RemainingTime != 0; });
  EXPECT_NEAR(b.EndTime - Now(), 2 * hour, 1e-6);
  // The clock set back an hour: the time left stays, the end moves.
  const double left = b.RemainingTime;
  clock_->ShiftNow(-hour);
  Frame();
  EXPECT_NEAR(b.RemainingTime, left, 1e-6);
  EXPECT_NEAR(b.EndTime, Now() + b.RemainingTime, 1e-9);
  EXPECT_TRUE(Box(3).empty());
  // Past the end, every drawn frame asks.
  clock_->ShiftNow(3 * hour);
  for (int i = 0; i < 3; ++i) Frame();
  const std::vector<std::string> asked = SentOf({65}, 3);
  EXPECT_GE(asked.size(), 3u);
  for (const std::string& a : asked) EXPECT_EQ(a, Bytes({65, 3}));
  // Hidden, the box counts no more.
  b.Hide();
  Frame();
  const auto countdown = [](const std::string& f) { return f == Bytes({65, 3}); };
  const size_t before = ReceivedUpToFence(countdown).size();
  Idle();
  EXPECT_EQ(ReceivedUpToFence(countdown).size(), before);
}

TEST_F(MechanismBox, TheGearsTurnWhileTheBoxRunsAndRestOnTheirFirstFrame) {
  OpenBox();
  if (HasFatalFailure()) return;
  TTq_ApparatusMenu& b = box();
  // Gear 1 stands on (Left + 45, Top + 5), its frame's bottom 52 pixels lower; gear 2 on
  // (Left - 51, Top + 402).
  const auto gear = [&](int32_t g) {
    const int32_t x = g == 1 ? b.Left + 45 : b.Left - 51, y = g == 1 ? b.Top + 5 : b.Top + 402;
    return Shown().Pixel(x, y + 52 - 10);
  };
  const auto frames = [&](int32_t n) {
    std::set<uint16_t> seen;
    for (int32_t i = 0; i < n; ++i) {
      clock_->Advance(50);
      Frame();
      seen.insert(gear(1));
    }
    return seen;
  };
  EXPECT_EQ(frames(20), std::set<uint16_t>{Rgb565(GearFrame(0))}) << "at rest before the start";
  EXPECT_EQ(gear(2), Rgb565(GearFrame(0)));
  Deliver(TBodyBuilder(65, 1), [&] { return b.Running; });
  EXPECT_EQ(frames(40).size(), 6u) << "all six frames turn by";
  Deliver(TBodyBuilder(65, 2), [&] { return !b.Running; });
  EXPECT_EQ(frames(20), std::set<uint16_t>{Rgb565(GearFrame(0))}) << "at rest after the stop";
  // A fight's shaking screen does not move the gears off the box: gear 1's left edge stays at
  // Left + 30.
  FightField = new TFightField;
  FightField->ShakeScreen = 1;
  FightField->ShakeOffset = TPoint{6, 6};
  Frame();
  const int32_t y = b.Top + 5 + 52 - 10;
  EXPECT_EQ(Shown().Pixel(b.Left + 30, y), Rgb565(GearFrame(0)));
  EXPECT_NE(Shown().Pixel(b.Left + 29, y), Rgb565(GearFrame(0)));
  delete FightField;
  FightField = nullptr;
}

TEST_F(MechanismBox, TheCompanionTakesThePetBoxPlaceOnceTheTimeIsKnown) {
  OpenBox();
  if (HasFatalFailure()) return;
  TTq_ApparatusMenu& b = box();
  const auto petBox = [&] {
    return Shown().Pixel(b.Left - 73 + 36, b.Top - 28 + 34) == Rgb565(0x605030);
  };
  Frame();
  EXPECT_TRUE(petBox());
  EXPECT_EQ(b.Figure, nullptr);
  Deliver(TimeLeft(2), [&] { return b.RemainingTime != 0; });
  ASSERT_TRUE(FramesUntil([&] { return !petBox(); }));
  ASSERT_NE(b.Figure, nullptr);
  EXPECT_EQ(b.Figure->Action, 16) << "standing while the box waits";
  Deliver(TBodyBuilder(65, 1), [&] { return b.Running; });
  Frame();
  EXPECT_EQ(b.Figure->Action, 0) << "working while it runs";
  clock_->ShiftNow(3);
  Frame();
  EXPECT_EQ(b.Figure->Action, 26) << "spent once the time is over";
  b.Reset();
  EXPECT_EQ(b.Figure, nullptr);
  Frame();
  EXPECT_TRUE(petBox());
}

TEST_F(MechanismBox, TheBoxItemLeavingTheBagWhileRunningHidesTheBoxAndStopsIt) {
  OpenBox();
  if (HasFatalFailure()) return;
  TTq_ApparatusMenu& b = box();
  Deliver(TBodyBuilder(65, 1), [&] { return b.Running; });
  Deliver(TBodyBuilder(23, 7).U16(BoxItem).U8(1), [] { return BoxSlot() == 0; });
  ASSERT_TRUE(FramesUntil([&] { return !b.Visible; }));
  const std::vector<std::string> got = SentOf({65}, 1);
  ASSERT_GE(got.size(), 1u);
  EXPECT_EQ(got[0], Bytes({65, 2}));
}

TEST_F(MechanismBox, TheHideButtonLeavesTheGearWhichBringsTheBoxBack) {
  OpenBox();
  if (HasFatalFailure()) return;
  TTq_ApparatusMenu& b = box();
  PressOn(*b.HideButton);
  EXPECT_FALSE(b.Visible);
  EXPECT_TRUE(b.HiddenByUser);
  TTq_DynamicButton& gear = Px_MainStatus->GearButton;
  ASSERT_TRUE(FramesUntil([&] { return gear.Visible; }));
  // Not running: the gear stays on its first row.
  Frame();
  EXPECT_EQ(gear.ButtonState, 0);
  PressOn(gear);
  ASSERT_TRUE(FramesUntil([&] { return b.Visible; }));
  EXPECT_FALSE(b.HiddenByUser);
  EXPECT_FALSE(gear.Visible);
}

TEST_F(MechanismBox, AGearOfIntervalZeroTurnsEveryFrame) {
  OpenBox();
  if (HasFatalFailure()) return;
  TTq_ApparatusMenu& b = box();
  Deliver(TBodyBuilder(65, 1), [&] { return b.Running; });
  PressOn(*b.HideButton);
  TTq_DynamicButton& gear = Px_MainStatus->GearButton;
  ASSERT_TRUE(FramesUntil([&] { return gear.Visible && gear.Animate; }));
  gear.Interval = 0;
  Input().Move(400, 300);
  std::vector<int> rows;
  for (int i = 0; i < 4; ++i) {
    Frame();
    rows.push_back(gear.ButtonState);
  }
  for (size_t i = 1; i < rows.size(); ++i) EXPECT_NE(rows[i], rows[i - 1]) << i;
}

TEST_F(MechanismBox, ALockedSliderKeepsItsPlaceAndItsFillIsReadBack) {
  OpenBox();
  if (HasFatalFailure()) return;
  TTq_ApparatusMenu& b = box();
  TTq_MyScrollButton& s = *b.Sliders[1][0];
  const TPoint at = s.GetScreenPos();
  // The pointer away from the box: no hint over the bar.
  Input().Move(10, 300);
  struct TFillCase {
    int32_t position, width;
  };
  for (const TFillCase c : {TFillCase{0, 0}, TFillCase{100, 99}, TFillCase{50, 49}}) {
    SCOPED_TRACE(c.position);
    s.SetPosition(c.position);
    // Along the rail's row y + 12 the fill's colour lies exactly on its width from x + 3.
    Frame();
    std::string row, want;
    for (int32_t x = at.X; x < at.X + 106; ++x) {
      const int32_t along = x - at.X;
      row += Shown().Pixel(x, at.Y + 12) == Rgb565(BoxHpFill) ? '#' : '.';
      want += along >= 3 && along < 3 + c.width ? '#' : '.';
    }
    EXPECT_EQ(row, want);
  }
  // A drag of the thumb, then the wheel and keys over the bar it left focused: unlocked each
  // moves the bar, locked none does.
  const auto handle = [&](int32_t& afterDrag, int32_t& afterWheel, int32_t& afterKeys) {
    s.SetPosition(50);
    Frame();
    const int32_t thumb = at.X + s.ThumbPos + 7;
    Input().Move(thumb, at.Y + 8);
    Frame();
    Input().Press();
    Frame();
    Input().Move(thumb + 40, at.Y + 8);
    Frame();
    Input().Release();
    Frame();
    afterDrag = s.Position;
    s.SetPosition(50);
    Input().Wheel(-3);
    Frame();
    Input().Wheel(3);
    Input().Wheel(3);
    Frame();
    afterWheel = s.Position;
    s.SetPosition(50);
    Input().Key(39);  // right arrow
    Input().Key(35);  // end
    Frame();
    afterKeys = s.Position;
  };
  int32_t drag = 0, wheel = 0, keys = 0;
  handle(drag, wheel, keys);
  EXPECT_NE(drag, 50) << "an unlocked bar follows the drag";
  EXPECT_NE(wheel, 50) << "an unlocked bar follows the wheel";
  Deliver(TBodyBuilder(65, 1), [&] { return b.Running; });
  handle(drag, wheel, keys);
  EXPECT_EQ(drag, 50);
  EXPECT_EQ(wheel, 50);
  EXPECT_EQ(keys, 50);
}

TEST(MechanismBoxFigure, TheElementGivesTheCompanionsLook) {
  struct TFigureCase {
    uint8_t element;
    uint16_t look;
  };
  for (const TFigureCase c : {TFigureCase{0, 0}, TFigureCase{1, 40041}, TFigureCase{4, 40044},
                              TFigureCase{5, 0}, TFigureCase{255, 0}})
    EXPECT_EQ(TTq_ApparatusMenu::FigureNo(c.element), c.look) << int(c.element);
}
}  // namespace
}  // namespace apparatus_menu_test
