// The emote window as a player uses it: Ctrl+E opens it, a click on an emote shows it over the
// player and the scripted server receives 32/1 with 100 + the entry, the shortcut slots are filled
// by dragging with the mouse on the headless display, fired with Ctrl and their keys, and kept in
// the per-character settings file between openings.
#include "hud/emotiom_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/input_device.h"
#include "core/main_window.h"
#include "core/protocol.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "platform/virtual_keys.h"
#include "spriteblit/spriteblit.h"
#include "tests/kit/input_driver.h"
#include "tests/kit/message_text.h"
#include "tests/kit/wire_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/pack_writer.h"
#include "tools/program_folder.h"
#include "ui/drag_item.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/ui_handler.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/player/player.h"

namespace {
// The settings file name is derived from this id: 5000 ^ 0x5A is 5074, so the tests read and write
// user\save5074.dat.
constexpr int32_t EmotePlayerId = 5000;
constexpr int32_t EmoteWindowLeft = 572;

// A flat-coloured column of 32 by 32 cells, one per row. The emote pictures get four rows and the
// buttons three.
BmpPicture IconStrip(int32_t rows) {
  BmpPicture p;
  p.width = 32;
  p.height = 32 * rows;
  p.pixels.assign(size_t(p.width * p.height), 0x806040);
  return p;
}

class EmoteWindow : public WireTest {
 protected:
  void SetUp() override {
    WireTest::SetUp();
    fv_Init(0);
    fv_CheckMMX_Bit16(1);
    Form1->DXDraw1->Initialize();
    input_.emplace(*Form1->DXDraw1);
    FCtrl->InWorld = 1;
    // The emotion pictures and the action frames the window looks up when it is made.
    std::vector<PackMember> pictures;
    // The 25 names E100 to E124 run over the same numbers the emotes send: entry 0 goes with 100,
    // entry 24 with 124.
    for (int32_t n = 100; n < 125; ++n)
      pictures.push_back({"E" + std::to_string(n) + ".bmp", EncodeBmp(IconStrip(4))});
    pictures.push_back({"btn_blank.bmp", EncodeBmp(IconStrip(3))});
    for (int32_t k = 1; k <= 14; ++k)
      pictures.push_back({"btn_Action" + std::to_string(k) + ".bmp", EncodeBmp(IconStrip(3))});
    folder_.Write("pic\\emotes.Bmg", EncodePack(pictures));
    Own(PicDB);
    PicDB->SetDXDraw(Form1->DXDraw1.get());
    PicDB->BudgetBytes = 1638400;
    // The pack has to be in the folder and registered before the window is constructed below, or
    // its picture indices would stay at -1, which the tests read as no picture.
    PicDB->RegisterPack(AppPath + "pic\\emotes.Bmg");
    Own(Px_HInputDevice);
    Own(Px_UIHandler, Px_HInputDevice);
    // The window leaves the handler's list before it is deleted, so the handler keeps no pointer
    // to a dead window. The null check covers a SetUp that stopped before the window was made.
    AtTearDown([] {
      if (Px_EmotiomForm) Px_UIHandler->Remove(Px_EmotiomForm);
      delete Px_EmotiomForm;
      Px_EmotiomForm = nullptr;
    });
    Own(Px_DragItem);
    Own(Player);
    Player->Id = EmotePlayerId;
    Player->BodyType = 1;
    Own(HumManage);
    AtTearDown([] { HumManage->ClearPlayers(); });
    Own(Px_MsgPanel);
    Px_EmotiomForm = new TPx_EmotiomForm;
    Px_UIHandler->Add(Px_EmotiomForm);
    Connect();
  }
  TPx_EmotiomForm& Window() { return *Px_EmotiomForm; }
  // A frame as the frame loop runs the windows, then the dragged item.
  void Frame() {
    clock_->Advance(30);
    Px_HInputDevice->ClearStopObject();
    Px_UIHandler->UpdateAll();
    Px_UIHandler->Frame();
    Px_DragItem->Frame(Px_HInputDevice);
  }
  // The mouse as a hand moves it, a frame between each step; the timer's gate lets the mouse
  // reach the widgets meanwhile.
  void Drag(TPoint from, TPoint to) {
    Form1->DXTimer1->SetEnabled(true);
    input_->Move(from.X, from.Y);
    Frame();
    input_->Press();
    Frame();
    input_->Move(to.X, to.Y);
    Frame();
    input_->Release();
    Frame();
    Form1->DXTimer1->SetEnabled(false);
  }
  // A click is a drag whose ends coincide, so a frame runs between press and release. A press and
  // release inside a single frame has its own test below.
  void Click(TPoint at) { Drag(at, at); }
  // The middle of a place of the pages, and of a shortcut slot, on the screen.
  static TPoint Place(int32_t i) {
    // Places count row by row, five to a row, in cells of 36 pixels. Place 7 is column 2, row 1: x
    // = 572 + 26 + 72 + 18 = 688, y = 69 + 36 + 18 = 123. The emote page and the action page share
    // this grid.
    return {EmoteWindowLeft + 26 + 36 * (i % 5) + 18, 69 + 36 * (i / 5) + 18};
  }
  static TPoint Slot(int32_t s) {
    // Two rows of five slots, the rows 59 pixels apart. Slot 7 is column 2 of the second row: x =
    // 572 + 25 + 72 + 18 = 687, y = 288 + 59 + 18 = 365.
    return {EmoteWindowLeft + 25 + 36 * (s % 5) + 18, 288 + 59 * (s / 5) + 18};
  }
  static constexpr TPoint ActionTab{EmoteWindowLeft + 12 + 55 + 27, 46};
  // The same key opens and closes the window. Opening reads the shortcut slots from the settings
  // file and closing writes them back, so tests that prepare a file write it while the window is
  // closed.
  void ToggleWindow() { input_->Key('E', ssCtrl); }

  // The requests of code 32 the server received, once what is queued went out.
  std::vector<std::string> Emotes(size_t atLeast) {
    const auto emotes = [this] {
      std::vector<std::string> found;
      for (const std::string& r : server_->Received())
        if (!r.empty() && uint8_t(r[0]) == 32) found.push_back(r);
      return found;
    };
    // Waiting for the empty queue as well as the count lets a surplus request arrive too, so a
    // caller's exact size check can catch it. A timeout is a non-fatal failure and the list is
    // still returned, which is why callers assert its size before indexing.
    EXPECT_TRUE(Until([&] {
      TickLater();
      return SedQueue->Count() == 0 && emotes().size() >= atLeast;
    }));
    return emotes();
  }
  void ExpectNoEmoteSent() {
    TickLater();
    for (const std::string& r : server_->Received())
      EXPECT_NE(uint8_t(r[0]), 32) << testing::PrintToString(r);
  }
  std::string SettingsFile() const {
    return "user\\save" + std::to_string(EmotePlayerId ^ 0x5A) + ".dat";
  }
  // A hidden panel reads as an empty string, so a case that expects no message can compare with
  // "".
  std::string Panel() const { return Px_MsgPanel->Visible ? ShownText(*Px_MsgPanel) : ""; }

  ProgramFolder folder_;
  // Optional because the driver needs the display, which SetUp initialises first.
  std::optional<TInputDriver> input_;
};

// One byte follows the 32/1 head: 100 plus the entry, so entry 7 is sent as 107.
std::string EmoteRequest(uint8_t number) {
  return MessageHead(32, 1) + char(number);
}

TEST_F(EmoteWindow, AClickedEmoteShowsOverThePlayerAndGoesToTheServer) {
  ToggleWindow();
  ASSERT_TRUE(Window().Visible);
  Click(Place(7));
  EXPECT_EQ(Player->EmotionNo, 107);
  const std::vector<std::string> got = Emotes(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], EmoteRequest(107));
  EXPECT_EQ(Window().EmoteImages[7].Tag, 7) << "the emote never leaves its place";
  EXPECT_NE(Window().EmoteImages[7].PictureIndex, -1);
  EXPECT_NE(Window().EmoteImages[7].ExtraPicture, -1);
}

TEST_F(EmoteWindow, AQuickClickWithinOneFrameStillPerformsTheEmoteAndKeepsItsPlace) {
  ToggleWindow();
  // The timer is switched by hand here because Drag would put a frame between press and release.
  // Both events must wait for the same Frame call.
  Form1->DXTimer1->SetEnabled(true);
  input_->Move(Place(2).X, Place(2).Y);
  Frame();
  input_->Press();
  input_->Release();
  Frame();
  Form1->DXTimer1->SetEnabled(false);
  const std::vector<std::string> got = Emotes(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], EmoteRequest(102));
  EXPECT_NE(Window().EmoteImages[2].PictureIndex, -1) << "the emote is back in its place";
  EXPECT_EQ(Window().EmoteImages[2].Tag, 2);
}

TEST_F(EmoteWindow, WhileKissingAnEmoteFirstMakesThePlayerStand) {
  ToggleWindow();
  // Action 58 is the state the click has to end first. The order on the wire matters: the 32/2
  // with the pose goes out before the 32/1 with the emote, and the player is left in action 8.
  Player->Action = 58;
  Click(Place(0));
  const std::vector<std::string> got = Emotes(2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], MessageHead(32, 2) + char(Player->Pose));
  EXPECT_EQ(Player->Action, 8);
  EXPECT_EQ(got[1], EmoteRequest(100));
}

TEST_F(EmoteWindow, ShortcutsAreDraggedExchangedEmptiedAndKeptInTheSettingsFile) {
  ToggleWindow();
  Drag(Place(3), Slot(2));
  Drag(Place(5), Slot(7));
  EXPECT_EQ(Window().ShortcutSlots[2].Tag, 3);
  EXPECT_EQ(Window().ShortcutSlots[7].Tag, 5);
  EXPECT_EQ(Window().EmoteImages[3].Tag, 3) << "the place keeps its emote";
  Drag(Slot(2), Slot(7));
  EXPECT_EQ(Window().ShortcutSlots[2].Tag, 5) << "two slots exchange";
  EXPECT_EQ(Window().ShortcutSlots[7].Tag, 3);
  // x = 672, y = 440 is still inside the window but on no slot, while x = 100 in the next drop
  // lies left of the window's edge at 572.
  Drag(Slot(7), {EmoteWindowLeft + 100, 440});
  EXPECT_EQ(Window().ShortcutSlots[7].Tag, 3) << "dropped on the window it stays";
  Drag(Slot(7), {100, 300});
  EXPECT_EQ(Window().ShortcutSlots[7].Tag, -1) << "dropped on the world it is emptied";
  ToggleWindow();
  ASSERT_FALSE(Window().Visible);
  // Closing wrote all ten keys, with -1 for an empty slot. Slot 2 holds 5 after the exchange, so
  // Ctrl+3 below sends 105.
  EXPECT_EQ(folder_.Read(SettingsFile()),
            "emotion0=-1\r\nemotion1=-1\r\nemotion2=5\r\nemotion3=-1\r\nemotion4=-1\r\n"
            "emotion5=-1\r\nemotion6=-1\r\nemotion7=-1\r\nemotion8=-1\r\nemotion9=-1\r\n");
  // The keys work with the window closed; the slot performs what it holds.
  input_->Key('3', ssCtrl);
  const std::vector<std::string> got = Emotes(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], EmoteRequest(105));
}

TEST_F(EmoteWindow, TheCtrlKeysFireTheirSlotsWhateverOtherModifiersAreHeld) {
  // Slot s holds emote 20 - s.
  std::string file = "Volume=3\r\n";
  // The keys are in capitals here although the window writes them in small letters, so the test
  // also needs the lookup to ignore case. Slot 0 gets 20 and slot 9 gets 11.
  for (int32_t s = 0; s < 10; ++s)
    file += "EMOTION" + std::to_string(s) + "=" + std::to_string(20 - s) + "\r\n";
  folder_.Write(SettingsFile(), file);
  // The first toggle loads the slots and the second saves them and closes the window. The keys are
  // then pressed with the window closed, and the Volume line has been through a save by the time
  // it is checked.
  ToggleWindow();
  ToggleWindow();
  const std::vector<std::pair<uint16_t, TShiftState>> keys{
      {'1', ssCtrl}, {'2', ssCtrl}, {'3', ssCtrl},           {'4', ssCtrl},
      {'5', ssCtrl}, {'Z', ssCtrl}, {'X', ssCtrl},           {'C', ssCtrl},
      {'V', ssCtrl}, {'B', ssCtrl}, {'1', ssCtrl | ssShift}, {'1', ssCtrl | ssAlt}};
  for (const auto& [key, shift] : keys) input_->Key(key, shift);
  const std::vector<std::string> got = Emotes(keys.size());
  ASSERT_EQ(got.size(), keys.size());
  // Keys 1 to 5 fire slots 0 to 4, and Z, X, C, V, B fire slots 5 to 9. Slot s holds 20 - s and
  // sends 100 + 20 - s, so slot 9 sends 111.
  for (size_t s = 0; s < 10; ++s) EXPECT_EQ(got[s], EmoteRequest(uint8_t(120 - s))) << "slot " << s;
  EXPECT_EQ(got[10], EmoteRequest(120));
  EXPECT_EQ(got[11], EmoteRequest(120));
  EXPECT_NE(folder_.Read(SettingsFile()).find("Volume=3\r\n"), std::string::npos)
      << "the other keys of the file survive";
}

TEST_F(EmoteWindow, AnEmptySlotTakesItsKeyAndDoesNothing) {
  ToggleWindow();
  // The result tells whether the key belongs to a slot, not whether anything was performed: an
  // empty slot still takes its key. 6 has no slot, and 1 without Ctrl is left to others.
  EXPECT_TRUE(Window().HandleHotKey('1', ssCtrl));
  EXPECT_FALSE(Window().HandleHotKey('6', ssCtrl));
  EXPECT_FALSE(Window().HandleHotKey('1', 0));
  input_->Key('1', ssCtrl);
  ExpectNoEmoteSent();
}

TEST_F(EmoteWindow, ASettingsFileWithoutOrWithEmptyKeysLeavesTheSlots) {
  ToggleWindow();
  Drag(Place(9), Slot(4));
  ToggleWindow();
  // The file is replaced while the window is closed, because closing would overwrite it. The next
  // opening reads it over the slots still in memory, where slot 4 holds 9.
  folder_.Write(SettingsFile(), "emotion4=\r\nemotion5=bad\r\nemotion6=99\r\n");
  ToggleWindow();
  EXPECT_EQ(Window().ShortcutSlots[4].Tag, 9) << "an empty value counts as missing";
  EXPECT_EQ(Window().ShortcutSlots[5].Tag, -1) << "no number names no entry";
  EXPECT_EQ(Window().ShortcutSlots[6].Tag, -1) << "no place past the 50 entries";
}

struct EmoteActionCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture and reach the player
  // through the globals. It runs after SetUp and before the window is opened.
  void (*state)();
  bool plays;
  // Null means the panel must show nothing, which also holds for refusals that happen silently.
  const char* message;  // UTF-8
};

// gtest finds this by argument lookup and prints the case's name in failures instead of its raw
// bytes.
void PrintTo(const EmoteActionCase& c, std::ostream* os) {
  *os << c.name;
}

class EmoteActions : public EmoteWindow, public testing::WithParamInterface<EmoteActionCase> {};

TEST_P(EmoteActions, PlayThePoseOrAreRefused) {
  const EmoteActionCase& c = GetParam();
  c.state();
  ToggleWindow();
  Click(ActionTab);
  ASSERT_TRUE(Window().ActionImages[1].Visible);
  Click(Place(1));  // wave, pose 50
  // An action is reported with 32/2 and the player's pose, not with the 32/1 of the emotes. A
  // refused one must leave both the wire and the player's action alone.
  if (c.plays) {
    const std::vector<std::string> got = Emotes(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(Player->Action, 50);
    EXPECT_EQ(got[0], MessageHead(32, 2) + char(Player->Pose));
  } else {
    ExpectNoEmoteSent();
    EXPECT_NE(Player->Action, 50);
  }
  EXPECT_EQ(Panel(), c.message ? cp874(c.message) : "");
}

// Puts player 77 on the map and makes it the leader of the local player's party. The reference
// lets a case set Idle, which decides between refusal and play.
TPlayers& PartyLeader() {
  TPlayers& leader = *HumManage->EnterPlayer(77);
  Player->TeamState = 2;
  Player->LeaderId = 77;
  return leader;
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, EmoteActions,
    testing::Values(
        EmoteActionCase{"free", [] {}, true, nullptr},
        EmoteActionCase{"riding", [] { Player->RidingMount = 1; }, false, nullptr},
        EmoteActionCase{"guarding", [] { Player->GuardByte = 1; }, false,
                        " ในระหว่างเฝ้าป้องกัน,ไม่สามารถเริ่มก่อน"},
        EmoteActionCase{"leader_walking", [] { PartyLeader().Idle = false; }, false,
                        "กำลังดำเนินการ ไม่สามารถกระทำ "},
        EmoteActionCase{"leader_standing", [] { PartyLeader().Idle = true; }, true, nullptr},
        EmoteActionCase{"leader_not_on_the_map",
                        [] {
                          // The leader's id is set but player 77 never enters HumManage, so there
                          // is no figure to look up. The action is refused without a message.
                          Player->TeamState = 2;
                          Player->LeaderId = 77;
                        },
                        false, nullptr},
        EmoteActionCase{"figure_without_the_pose", [] { Player->BodyType = 0; }, false, nullptr}),
    [](const testing::TestParamInfo<EmoteActionCase>& info) {
      // gtest accepts only letters, digits and underscores in these names and requires them to be
      // unique, so the case names in the table must keep to that.
      return std::string(info.param.name);
    });

TEST_F(EmoteWindow, PonderIsOfferedOnlyToRebornPlayersAndItsSlotsGoOtherwise) {
  folder_.Write(SettingsFile(), "emotion0=37\r\nemotion1=38\r\n");
  Player->CartKind = 1;
  ToggleWindow();
  // Entries 0 to 24 are the emotes and the actions follow from 25, so entry 37 is action 12 and
  // entry 38 is action 13.
  EXPECT_EQ(Window().ShortcutSlots[0].Tag, 37);
  EXPECT_NE(Window().ActionImages[12].ExtraPicture, -1);
  EXPECT_EQ(Window().ShortcutSlots[1].Tag, -1) << "no kiss without its item";
  EXPECT_EQ(Window().ActionImages[13].ExtraPicture, -1);
  ToggleWindow();
  // CartKind changes after the close that saved 37 for slot 0. The reopened window therefore meets
  // an entry it no longer offers and must empty the slot itself.
  Player->CartKind = 0;
  ToggleWindow();
  EXPECT_EQ(Window().ShortcutSlots[0].Tag, -1);
  EXPECT_EQ(Window().ActionImages[12].ExtraPicture, -1);
  EXPECT_EQ(Window().ActionImages[12].Hint, "");
}
}  // namespace
