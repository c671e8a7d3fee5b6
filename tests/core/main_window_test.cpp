/*
 * Checks the main window from creation through the helpers it offers afterwards, mostly on the
 * shared Form1 and the global objects that a fixture builds around it. Derived fixtures override
 * Prepare or Configure to put files, a desktop mode or a surface format in place before startup
 * uses them, and the test bodies then inspect the resulting globals. Time-dependent behaviour is
 * driven through clock_ and queued work through Application's message pump, so a test has to
 * advance or pump before it checks. Global objects that a test or fixture makes for itself are
 * deleted and set back to null by it.
 */
#include "core/main_window.h"
#include "tools/record_file_writer.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "core/cursors.h"
#include "core/display_mode.h"
#include "core/door_lights.h"
#include "core/input_device.h"
#include "core/mouse_records.h"
#include "core/protocol.h"
#include "core/select_server.h"
#include "core/settings.h"
#include "core/startup_info.h"
#include "core/status_connection.h"
#include "core/wire_transport.h"
#include "fight/fight_manage.h"
#include "items/item_table.h"
#include "items/thing_manage.h"
#include "items/water_war_bank_manage.h"
#include "media/ground.h"
#include "media/picture_store.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "spriteblit/spriteblit.h"
#include "tests/kit/main_window_fixture.h"
#include "tests/kit/message_text.h"
#include "tests/kit/server_list_fixture.h"
#include "tests/kit/swallowed_check.h"
#include "tools/scripted_server.h"
#include "tools/wav_writer.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/ui_handler.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/world_player.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace {
TEST_F(MainWindowTest, CreationMakesTheWindowAndWhatItKeeps) {
  EXPECT_EQ(AppPath, folder_.Path().string() + "\\");
  EXPECT_EQ(ScreenWidth, 800);
  EXPECT_EQ(ScreenHeight, 600);
  EXPECT_EQ(ScreenCenterX, 400);
  EXPECT_EQ(ScreenCenterY, 300);
  // ASSERT stops at the first wrong entry, so a table that was not filled gives one failure
  // instead of one for every element.
  for (int8_t c : CursorTable) ASSERT_EQ(c, -1);
  EXPECT_EQ(Form1->Caption, "VE DoVovu");
  EXPECT_EQ(Form1->ScreenMode, FullScreenMode);
  EXPECT_TRUE(Form1->DXDraw1->FullScreen);
  EXPECT_EQ(Form1->BorderStyle, bsNone);
  EXPECT_EQ(Form1->DXTimer1->Interval(), 30u);
  EXPECT_EQ(Form1->ZoomRect, (TRect{0, 0, 800, 600}));
  EXPECT_EQ(Rgb555Display, 0);
  EXPECT_EQ(ConnectionOpen, 0);
  EXPECT_EQ(Form1->StartPic, -1) << "no pictures in this folder";
  EXPECT_EQ(Form1->LoadAnimPic, -1);
  EXPECT_NE(StillBuf, nullptr);
  // The casts to void* let pointers of unrelated types share one initializer list; a new global
  // can be added to the list without another check.
  for (const void* made :
       {(void*)FCtrl, (void*)fMouse, (void*)MouseInfo, (void*)PicDB, (void*)Player,
        (void*)Players[0], (void*)RevQueue, (void*)SedQueue, (void*)Ground, (void*)FItem,
        (void*)Hx_Door, (void*)FightManage, (void*)WorldPlayers[0], (void*)Map, (void*)FConnect,
        (void*)ThingManage, (void*)WaterWarBankManage, (void*)RoleFrameSurface})
    EXPECT_NE(made, nullptr);
  EXPECT_EQ(FightManage->ClickedFighter.Place, -1);
  EXPECT_EQ(PicDB->BudgetBytes, 1638400);
  // The picture store draws into the still buffer itself, not a copy, so the two pointers must be
  // equal.
  EXPECT_EQ(PicDB->TargetBuffer, StillBuf);
  EXPECT_EQ(PicDB->DefaultSkinFolder, AppPath + "menu\\skins\\default\\");
  EXPECT_EQ(Map->Folder, AppPath);
  EXPECT_FALSE(Form1->Panel1->Visible);
  EXPECT_EQ(Form1->Panel1->Left, 630);
  EXPECT_EQ(Form1->Panel4->Width, 140);
  EXPECT_TRUE(Form1->ClientSocket3->Active()) << "the status connection is opened";
}

// The flip count is compared exactly: the terms add up to 155. A loading step that gains or loses
// a flip therefore has to change the matching term here.
TEST_F(MainWindowTest, LoaderStartsTheFrameLoopLast) {
  EXPECT_NE(Px_HInputDevice, nullptr);
  EXPECT_NE(Px_UIHandler, nullptr);
  EXPECT_NE(HumManage, nullptr);
  EXPECT_NE(GameCursor, nullptr);
  // One to start, one before each pack but the last two items, one each
  // before the registry, between the window groups and before the strips,
  // one before each animation set and one after them, and twelve among the
  // extra files of the smallest animation pack.
  EXPECT_EQ(Form1->DXDraw1->FlipCount(), 1u + 100 + 1 + 7 + 1 + 33 + 12);
}

// One startup situation and the window it must give. The name becomes the test's suffix, so it
// must be unique in the suite and hold nothing but letters, digits and underscores.
struct MainWindowCase {
  const char* name;
  const char* sinfo;  // null: no Sinfo.txt
  int32_t desktopWidth, desktopHeight;
  bool fullScreen;
  TFormBorderStyle border;
  const char* caption;
};
// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the same
// namespace as the type. Without it a failure would print the struct's raw bytes.
void PrintTo(const MainWindowCase& c, std::ostream* os) {
  *os << c.name;
}

class MainWindowModes : public MainWindowTest,
                        public ::testing::WithParamInterface<MainWindowCase> {
 protected:
  // Both the file and the desktop size must be set in this hook, because the border, the caption
  // and the mode are already decided when the test body starts.
  void Prepare() override {
    const MainWindowCase& c = GetParam();
    if (c.sinfo) folder_.Write("Sinfo.txt", c.sinfo);
    DesktopModes.Current = TDisplayModeRecord{c.desktopWidth, c.desktopHeight, 60, 16};
  }
};

TEST_P(MainWindowModes, ScreenModeBorderAndCaption) {
  const MainWindowCase& c = GetParam();
  EXPECT_EQ(Form1->DXDraw1->FullScreen, c.fullScreen);
  EXPECT_EQ(Form1->BorderStyle, c.border);
  EXPECT_EQ(Form1->Caption, c.caption);
  EXPECT_EQ(Form1->DXDraw1->Caption, c.caption);
  // A window keeps its close item disabled until the loader has ended; the
  // loader's last act enables it again.
  EXPECT_EQ(Form1->SystemMenuClose, c.fullScreen);
  // The pump has to stand between the two checks: a windowed form reports false before it and true
  // after it, while a full-screen form reports true both times.
  Application->ProcessMessages();
  EXPECT_TRUE(Form1->SystemMenuClose);
}

// A first line of WindowScreen selects a window, and another word such as x leaves full screen. A
// window on an 800x600 desktop has no border, since it is as large as the desktop, while on
// 1024x768 it gets a single one. Sim or Simplified on the second line puts a space in front of the
// caption, in either mode.
INSTANTIATE_TEST_SUITE_P(
    Modes, MainWindowModes,
    ::testing::Values(MainWindowCase{"full_screen", nullptr, 1024, 768, true, bsNone, "VE DoVovu"},
                      MainWindowCase{"window_on_800x600", "WindowScreen\r\n", 800, 600, false,
                                     bsNone, "VE DoVovu"},
                      MainWindowCase{"window_elsewhere", "WindowScreen\r\nSim\r\n", 1024, 768,
                                     false, bsSingle, " VE DoVovu"},
                      MainWindowCase{"simplified_full_screen", "x\r\nSimplified\r\n", 800, 600,
                                     true, bsNone, " VE DoVovu"}),
    [](const auto& info) { return std::string(info.param.name); });

class MainWindowLeftovers : public MainWindowTest {
 protected:
  // The two files stand for remains of an earlier installation that startup must delete. The ini
  // file names some settings and leaves others out, so one start covers both values that are read
  // and values that fall back.
  void Prepare() override {
    folder_.Write("Menu/Skins/default/Form_Vender.bmp", "old");
    folder_.Write("fv.dll", "old");
    folder_.Write("Setup.ini", "[System]\r\nWireKey=17\r\nAgreementKey=99\r\nStatusPort=1\r\n");
  }
};

TEST_F(MainWindowLeftovers, OldFilesGoAndSettingsAreRead) {
  EXPECT_FALSE(folder_.Exists("Menu/Skins/default/Form_Vender.bmp"));
  EXPECT_FALSE(folder_.Exists("fv.dll"));
  EXPECT_EQ(ClientSettings.WireKey, 17);
  EXPECT_EQ(ClientSettings.AgreementKey, 99);
  // Neither the game port nor the light address is in the ini file written above, so these two
  // checks cover the defaults.
  EXPECT_EQ(ClientSettings.GamePort, 6414);
  EXPECT_EQ(ClientSettings.LightAddress, "127.0.0.1");
}

struct PixelFormatCase {
  TSurfaceFormat format;
  uint8_t rgb555;
  // Opaque white as a 16-bit pixel. RGB565 uses all sixteen bits, giving 0xFFFF; RGB555 leaves the
  // top bit clear, giving 0x7FFF.
  uint16_t white;
};
void PrintTo(const PixelFormatCase& c, std::ostream* os) {
  *os << (c.rgb555 ? "RGB555" : "RGB565");
}

class MainWindowPixels : public MainWindowTest,
                         public ::testing::WithParamInterface<PixelFormatCase> {
 protected:
  // The format has to be on the drawing component before startup passes it to the blitting
  // library; the test body finds the flag already set.
  void Configure(TForm1& form) override { form.DXDraw1->Format = GetParam().format; }
};

TEST_P(MainWindowPixels, TheBlittingLibraryIsToldTheDisplaysFormat) {
  EXPECT_EQ(Rgb555Display, GetParam().rgb555);
  uint16_t pixel = 0;
  // Treats the single variable as a surface of one pixel with a two-byte row. The result depends
  // on the format the library was told, so this checks more than the flag.
  fv_Clipper_Alpha_Fill(1, 1, &pixel, 2, 0, 0, 1, 1, fv_ARGB(255, 255, 255, 255), 0);
  EXPECT_EQ(pixel, GetParam().white);
}

INSTANTIATE_TEST_SUITE_P(Formats, MainWindowPixels,
                         ::testing::Values(PixelFormatCase{sfRgb565, 0, 0xFFFF},
                                           PixelFormatCase{sfRgb555, 1, 0x7FFF}));

TEST_F(MainWindowTest, SurfaceLossIsRestored) {
  bool lost = true;
  Form1->DXDraw1->LoseSurfaces();
  EXPECT_FALSE(Form1->DXDraw1->CanDraw());
  Form1->DXDraw1->Restore();
  lost = !Form1->DXDraw1->CanDraw();
  EXPECT_FALSE(lost);
  EXPECT_NE(PicDB, nullptr);
}

struct BrowserCase {
  int32_t x, y;
  bool hit;
};
void PrintTo(const BrowserCase& c, std::ostream* os) {
  *os << c.x << "," << c.y;
}

class WebLink : public ::testing::TestWithParam<BrowserCase> {};

TEST_P(WebLink, BoundsAreExclusive) {
  // The form is constructed without the window fixture, so CheckBrowser must not depend on
  // anything that startup creates.
  TForm1 form;
  EXPECT_EQ(form.CheckBrowser(GetParam().x, GetParam().y), GetParam().hit);
}

// Across, 48 and 236 hit while 47 and 237 miss, so the limits themselves lie outside. Downwards,
// 589 hits and 590 misses; the upper edge is pinned less tightly, somewhere between 575 and 580.
INSTANTIATE_TEST_SUITE_P(Points, WebLink,
                         ::testing::Values(BrowserCase{48, 580, true}, BrowserCase{236, 589, true},
                                           BrowserCase{47, 580, false},
                                           BrowserCase{237, 580, false},
                                           BrowserCase{100, 590, false},
                                           BrowserCase{100, 575, false}));

struct PanCase {
  const char* name;
  int32_t x, y;
  TRect before, after;
};
void PrintTo(const PanCase& c, std::ostream* os) {
  *os << c.name;
}

class PanZoom : public MainWindowTest, public ::testing::WithParamInterface<PanCase> {};

TEST_P(PanZoom, EdgesMoveTheZoomRectangle) {
  const PanCase& c = GetParam();
  Form1->ZoomLevel = 3;
  Form1->ZoomRect = c.before;
  Px_HInputDevice->SetMousePos(c.x, c.y);
  Form1->PanZoomRect();
  EXPECT_EQ(Form1->ZoomRect, c.after);
  // The pointer is still where it was, at an edge in most cases, so an unchanged rectangle shows
  // that the zoom level alone stops the move.
  Form1->ZoomLevel = 0;
  Form1->PanZoomRect();
  EXPECT_EQ(Form1->ZoomRect, c.after) << "not zoomed: nothing moves";
}

// A move is 10 pixels and keeps the rectangle's size: at the left edge 60..740 becomes 50..730. A
// left side of 5 would become -5, so that move is refused whole, not shortened. A right side of
// 790 may reach exactly 800. In a corner both axes move at once, here left by 10 and down by 10.
INSTANTIATE_TEST_SUITE_P(
    Edges, PanZoom,
    ::testing::Values(PanCase{"left", 5, 300, {60, 45, 740, 555}, {50, 45, 730, 555}},
                      PanCase{"left_blocked", 5, 300, {5, 45, 685, 555}, {5, 45, 685, 555}},
                      PanCase{"right", 795, 300, {60, 45, 740, 555}, {70, 45, 750, 555}},
                      PanCase{
                          "right_to_the_edge", 800, 300, {60, 45, 790, 555}, {70, 45, 800, 555}},
                      PanCase{"corner", 0, 600, {60, 45, 740, 555}, {50, 55, 730, 565}},
                      PanCase{"middle", 400, 300, {60, 45, 740, 555}, {60, 45, 740, 555}}),
    [](const auto& info) { return std::string(info.param.name); });

class StartupMusic : public MainWindowTest {
 protected:
  void Prepare() override {
    WavShape shape;
    // Short enough that a clock step of 400 ms runs well past the end of the piece.
    shape.LengthMs = 200;
    folder_.Write("Sound/WC0001.wav", std::string(MakeWavString(shape)));
    folder_.Write("Sound/WC0002.wav", std::string(MakeWavString(shape)));
  }
  static std::string MakeWavString(const WavShape& shape) {
    const auto bytes = MakeWav(shape);
    return std::string(bytes.begin(), bytes.end());
  }
};

TEST_F(StartupMusic, PlaysAndLoops) {
  ASSERT_EQ(SoundReady, 1);
  EXPECT_EQ(SoundMode, 1);
  EXPECT_TRUE(Form1->MediaPlayer1->Enabled);
  EXPECT_TRUE(Form1->MediaPlayer1->Playing());
  EXPECT_TRUE(Form1->MediaPlayer2->IsOpen());
  EXPECT_FALSE(Form1->MediaPlayer2->Playing());
  clock_->Advance(400);
  // The player stops at its end and does not loop by itself; CheckStartMusic is what starts it
  // again, so it has to be called repeatedly while music should go on.
  EXPECT_EQ(Form1->MediaPlayer1->Position(), Form1->MediaPlayer1->Length());
  Form1->CheckStartMusic();
  EXPECT_TRUE(Form1->MediaPlayer1->Playing());
  EXPECT_LT(Form1->MediaPlayer1->Position(), Form1->MediaPlayer1->Length());
}

TEST_F(MainWindowTest, WithoutTheMusicFileNoPlayerOpens) {
  EXPECT_FALSE(Form1->MediaPlayer1->IsOpen());
  EXPECT_FALSE(Form1->MediaPlayer2->IsOpen());
  // The repeated check must also cope with a missing file, and not open a player that startup left
  // closed.
  Form1->CheckStartMusic();
  EXPECT_FALSE(Form1->MediaPlayer1->IsOpen());
}

class StatusService : public MainWindowTest {
 protected:
  void Prepare() override {
    folder_.Write("Setup.ini", "[System]\r\nLightAddress=127.0.0.1\r\nStatusPort=" +
                                   std::to_string(server_.Port()) + "\r\n");
  }
  // Port 0 lets the system choose a free port. The member is constructed before SetUp runs, so the
  // real port is known when Prepare writes it into the ini file.
  TScriptedServer server_{0};
};

TEST_F(StatusService, LoadsArriveInPairsAcrossReads) {
  Px_SelectServer = new TPx_SelectServer;
  ListServers(8);
  ASSERT_TRUE(server_.WaitConnections(1, 10000));
  // The stream is pairs of server number and load. Here 5,2 is complete and takes effect, while
  // the lone 7 must wait in StatusPending for its load.
  server_.Raw(std::string("\x05\x02\x07", 3));
  ASSERT_TRUE(server_.WaitIdle(10000));
  ASSERT_TRUE(Application->ProcessMessagesUntil([] { return StatusTable[5] == 2; }, 10000));
  EXPECT_EQ(StatusTable[7], 0);
  EXPECT_EQ(StatusPending, "\x07");
  // The leading 1 completes the held 7, then come 3,0 and 201,9. The explicit length is needed
  // because the zero byte would otherwise end the string.
  server_.Raw(std::string("\x01\x03\x00\xC9\x09", 5));
  ASSERT_TRUE(Application->ProcessMessagesUntil([] { return StatusTable[7] == 1; }, 10000));
  ASSERT_TRUE(Application->ProcessMessagesUntil([] { return StatusTable[3] == 0; }, 10000));
  EXPECT_EQ(Px_SelectServer->Load(5), 2);
  EXPECT_EQ(Px_SelectServer->Load(7), 1);
  server_.Raw(std::string("\x03\x00", 2));
  ASSERT_TRUE(server_.WaitIdle(10000));
  // The condition cannot become true, so this pumps messages for the full 100 ms and gives a
  // wrongly forwarded load time to show up. The result is ignored for that reason.
  Application->ProcessMessagesUntil([] { return false; }, 100);
  EXPECT_EQ(Px_SelectServer->Load(3), 0) << "a load of 0 is never passed on";
  delete Px_SelectServer;
  Px_SelectServer = nullptr;
}

TEST_F(MainWindowTest, ExceptionsReachingTheLoopAreDropped) {
  ExpectSwallowed thrown("dropped", 1);
  // The closure runs inside ProcessMessages and not at the time of posting, so the exception has
  // to be caught by the message loop itself.
  Application->Post([] { throw std::runtime_error("dropped"); });
  EXPECT_NO_THROW(Application->ProcessMessages());
}

TEST_F(MainWindowTest, CopyToBackSurfaceCutsWhatFallsOff) {
  // Twenty 16-bit pixels to a row, hence the pitch of 40 bytes passed below.
  std::vector<uint16_t> source(20 * 10, 0x4321);
  Back().Fill(0);
  // At 790,595 ten columns and five rows of the block remain on the 800x600 surface, so its last
  // pixel is filled and column 789 stays untouched.
  Form1->CopyToBackSurface(source.data(), 40, 790, 595, TRect{0, 0, 20, 10});
  EXPECT_EQ(Back().Pixel(799, 599), 0x4321);
  EXPECT_EQ(Back().Pixel(789, 599), 0);
  // At -5,-5 the visible part is columns 0 to 14 and rows 0 to 4, which makes 15,5 the first pixel
  // diagonally beyond it.
  Form1->CopyToBackSurface(source.data(), 40, -5, -5, TRect{0, 0, 20, 10});
  EXPECT_EQ(Back().Pixel(0, 0), 0x4321);
  EXPECT_EQ(Back().Pixel(15, 5), 0);
}

TEST_F(MainWindowTest, ReadIniValue) {
  folder_.Write("x.ini", "[A]\r\nk=v\r\n");
  std::string value = "old";
  EXPECT_TRUE(Form1->ReadIniValue(AppPath + "x.ini", "A", "k", value));
  EXPECT_EQ(value, "v");
  EXPECT_FALSE(Form1->ReadIniValue(AppPath + "x.ini", "B", "k", value));
  // A failed lookup clears the output instead of leaving the earlier value, so callers must not
  // expect a default placed there to survive.
  EXPECT_EQ(value, "");
  EXPECT_FALSE(Form1->ReadIniValue(AppPath + "none.ini", "A", "k", value));
  EXPECT_FALSE(Form1->ReadIniValue(AppPath + "x.ini", "", "k", value));
}

class AutoPotion : public MainWindowTest {
 protected:
  void SetUp() override {
    // The base must run first, because it creates the Player and FItem objects used below. The
    // charm in equipment slot 6 is what permits automatic use; a refusal case takes it away again.
    MainWindowTest::SetUp();
    Px_MsgPanel = new TPx_TalkMsgFormPlus;
    AddItem(900, "Charm", 0, 0, 0, AutoPotionCharmByte);
    Player->Equipment[6].ItemId = 900;
    Player->Name = "me";
  }
  void TearDown() override {
    delete Px_MsgPanel;
    Px_MsgPanel = nullptr;
    MainWindowTest::TearDown();
  }
  static constexpr uint8_t AutoPotionCharmByte = 29;
  void AddItem(uint16_t id, const std::string& name, uint8_t category, uint16_t effect,
               int32_t amount, uint8_t charm = 0) {
    // Writes fields at fixed byte offsets in an item record: the name fills the first 21 bytes, so
    // the category follows at 21. These offsets must match the layout that TFItem reads.
    TRecordBuilder r(TFItem::RecordSize);
    r.Short(0, name, 21).U8(21, category).U16(22, id).U16(32, effect);
    r.U32(38, uint32_t(amount)).U8(49, charm);
    // The file keeps its earlier records and the table is read again as a whole, so the charm and
    // previous potions stay known after another item is added.
    items_.Add(r);
    FItem->ReadRecords(items_.Bytes());
  }
  // A held slot is one offered in the stall.
  void Bag(int slot, uint16_t id, uint8_t count, uint8_t locked = 0) {
    TThing& t = Player->Bag[size_t(slot)];
    t.Clear();
    t.Id = id;
    t.Count = count;
    t.ForSale = locked;
  }
  TRecordFileWriter items_ = table_rows::ItemFile();
  void Check() {
    // Two seconds is the shortest wait that allows another potion; 1999 ms is still refused.
    clock_->Advance(2000);
    Form1->AutoUsePotion();
  }
};

// The deficit is 600 and the stronger potion wins although it lies in a later slot. The expected
// count fits a potion being reckoned at 100 less than its amount: 600 / (350 - 100) is 2.4,
// rounded up to 3. Dividing by the plain 350 would give 2.
TEST_F(AutoPotion, UsesEnoughOfTheBestPotionForTheDeficit) {
  AddItem(10, "small", '4', 25, 150);
  AddItem(11, "big", '4', 25, 350);
  Bag(1, 10, 5);
  Bag(2, 11, 9);
  Player->MaxHp = 1000;
  Player->Hp = 400;
  Check();
  // The panel holds text in code page 874, so the Thai parts of the expected message are converted
  // before comparing.
  EXPECT_EQ(ShownText(*Px_MsgPanel), "me" + cp874(" ใช้ ") + "big 3" + cp874(" อัน"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
}

TEST_F(AutoPotion, NoMoreThanTheSlotHolds) {
  AddItem(11, "big", '4', 25, 350);
  // The same deficit asks for three, but the slot holds two, so the count is cut to two.
  Bag(4, 11, 2);
  Player->MaxHp = 1000;
  Player->Hp = 400;
  Check();
  EXPECT_EQ(ShownText(*Px_MsgPanel), "me" + cp874(" ใช้ ") + "big 2" + cp874(" อัน"));
}

TEST_F(AutoPotion, SpWhenHpIsFull) {
  // Effect 26 marks an SP potion, where 25 marks HP. A deficit of 400 with 300 - 100 = 200 per
  // potion gives exactly 2.
  AddItem(12, "blue", '4', 26, 300);
  Bag(3, 12, 4);
  Player->MaxSp = 500;
  Player->Sp = 100;
  Check();
  EXPECT_EQ(ShownText(*Px_MsgPanel), "me" + cp874(" ใช้ ") + "blue 2" + cp874(" อัน"));
}

// One refusal case. Each row departs in a single value from a setup in which potions are used, so
// a failure points at the condition that was not honoured.
struct PotionRefusal {
  const char* name;
  bool charm;
  uint8_t fightState;
  uint8_t locked;
  int32_t amount;
  uint32_t wait;
};
void PrintTo(const PotionRefusal& c, std::ostream* os) {
  *os << c.name;
}

class AutoPotionNone : public AutoPotion, public ::testing::WithParamInterface<PotionRefusal> {};

TEST_P(AutoPotionNone, UsesNothing) {
  const PotionRefusal& c = GetParam();
  if (!c.charm) Player->Equipment[6].ItemId = 0;
  Player->FightState = c.fightState;
  AddItem(11, "big", '4', 25, c.amount);
  Bag(1, 11, 5, c.locked);
  Player->MaxHp = 1000;
  Player->Hp = 400;
  // Stamping the present tick makes the wait exact, so that 1999 ms falls one millisecond short of
  // the interval.
  Form1->PotionStamp = GetTickCount();
  clock_->Advance(c.wait);
  Form1->AutoUsePotion();
  // Using a potion shows a message, so a panel that stays hidden stands for nothing used.
  EXPECT_FALSE(Px_MsgPanel->Visible);
}

// The row with amount 100 is the lower limit: less 100 it is worth nothing, so it must be passed
// over instead of being used as a divisor.
INSTANTIATE_TEST_SUITE_P(Cases, AutoPotionNone,
                         ::testing::Values(PotionRefusal{"no_charm", false, 0, 0, 350, 2000},
                                           PotionRefusal{"fighting", true, 1, 0, 350, 2000},
                                           PotionRefusal{"locked", true, 0, 1, 350, 2000},
                                           PotionRefusal{"too_soon", true, 0, 0, 350, 1999},
                                           PotionRefusal{"potion_of_100", true, 0, 0, 100, 2000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, DoorLightsHoldThirtyAndAnimate) {
  // One more than the limit: the 31st light is dropped and the count stays at 30.
  for (int i = 0; i < 31; ++i) Hx_Door->AddLight("lamp", 100 + i, 100, 8, 100, 4);
  EXPECT_EQ(Hx_Door->Count, 30);
  Hx_Door->Clear();
  EXPECT_EQ(Hx_Door->Count, 0);
  // Entry 0 outlives Clear and is not part of Count. Lights that are added start at index 1, as
  // the next one shows.
  EXPECT_NE(Hx_Door->Lights[0], nullptr);
  Hx_Door->AddLight("lamp", 100, 100, 8, 100, 0);
  ASSERT_EQ(Hx_Door->Count, 1);
  THx_DoorLight& light = *Hx_Door->Lights[1];
  EXPECT_EQ(light.FrameCount, 1) << "a strip of no frames counts as one";
  light.FrameCount = 3;
  // Starts the animation interval at the current time, so the first draw leaves frame 0 in place.
  // Each further 100 ms then moves one frame: 0, 1, 2 and back to 0.
  light.LastFrameChange = Now();
  Hx_Door->Draw();
  EXPECT_EQ(light.Frame, 0);
  clock_->Advance(100);
  Hx_Door->Draw();
  EXPECT_EQ(light.Frame, 1);
  clock_->Advance(100);
  Hx_Door->Draw();
  clock_->Advance(100);
  Hx_Door->Draw();
  EXPECT_EQ(light.Frame, 0);
  // Scrolling the view to 500 leaves the light at x 100 outside it. Another interval passes, yet
  // the frame stays, so an unseen light does not animate.
  Map->ViewX = 500;
  clock_->Advance(100);
  Hx_Door->Draw();
  EXPECT_EQ(light.Frame, 0) << "off the screen: not drawn";
}
}  // namespace
