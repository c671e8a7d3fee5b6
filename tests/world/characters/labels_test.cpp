// The texts over characters, the label pass and the screen counters, read
// back as pixels of the headless display and of the frame buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/protocol.h"
#include "games/sport_manage.h"
#include "hud/option_form.h"
#include "items/life_manage.h"
#include "media/bmp_decoder.h"
#include "media/emblems.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/display.h"
#include "platform/text_output.h"
#include "platform/thai_break.h"
#include "social/city_manage.h"
#include "social/organ_manage.h"
#include "tests/kit/software_store.h"
#include "tests/world/characters/world_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "tools/pack_writer.h"
#include "tools/program_folder.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/characters/foreign_npc.h"
#include "world/characters/gar_npc.h"
#include "world/characters/overlay_text.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/events/map_npc.h"
#include "world/player/player.h"

namespace {

// One colour in the two forms the tests need: Packed() goes into the bitmaps they write, Pixel()
// is the 16-bit value they expect to read back after drawing.
struct Rgb {
  uint8_t r, g, b;
  uint32_t Packed() const { return uint32_t(r) << 16 | uint32_t(g) << 8 | b; }
  uint16_t Pixel() const { return BitmapColour(r, g, b, 0); }
};

// The picture colours must differ from one another and from black, because a test tells which
// picture was drawn from a single pixel and takes 0 as nothing drawn.
constexpr Rgb LabelRailColour{200, 40, 40};
constexpr Rgb LabelHpColour{40, 200, 40};
constexpr Rgb KillsColour{10, 100, 200};
constexpr Rgb DeadColour{20, 110, 210};
constexpr Rgb AlivesColour{30, 120, 220};
constexpr Rgb PersonaColour{40, 130, 230};
constexpr Rgb TeamColour{50, 140, 240};
// Digit d of a number strip.
Rgb DigitColour(int32_t d) {
  // Digit 0 has red 100, digit 5 has 150 and digit 9 has 190, which still fits a byte. The steps
  // must stay wide enough for ten different 16-bit pixels, since the countdown test turns a pixel
  // back into its digit.
  return Rgb{uint8_t(100 + d * 10), 60, 180};
}

std::vector<uint8_t> Solid(int32_t w, int32_t h, Rgb c) {
  BmpPicture bmp;
  bmp.width = w;
  bmp.height = h;
  bmp.pixels.assign(size_t(w) * size_t(h), c.Packed());
  return EncodeBmp(bmp);
}

// Ten digit cells side by side, each of its own colour.
std::vector<uint8_t> DigitStrip(int32_t cellW, int32_t cellH, int32_t step) {
  BmpPicture bmp;
  bmp.width = step * 10;
  bmp.height = cellH;
  // Columns past cellW within a step are grey gaps. With cells of 10 and a step of 11, column 10
  // is grey and column 11 starts digit 1; with 26 and 26 there is no gap. A number cut from the
  // wrong column would therefore show grey or a neighbour's colour.
  for (int32_t y = 0; y < cellH; ++y)
    for (int32_t x = 0; x < bmp.width; ++x)
      bmp.pixels.push_back(x % step < cellW ? DigitColour(x / step).Packed() : 0x808080u);
  return EncodeBmp(bmp);
}

// Takes an overlay colour through the same two conversions as drawn text, so a test can look for a
// text by its colour on the back surface without knowing the shapes of its glyphs.
uint16_t TextColourPixel(uint16_t value) {
  return TextPixel(MapTextColor(value), false);
}

// Sets up drawing without a window: pictures come from a pack written for the test, texts land on
// the back surface, and the bars and emblems of the label pass land in buffer_. Tests place
// characters, run one pass and look for colours. The managers are globals, so SetUp creates them
// and TearDown frees them and nulls the pointers.
class Labels : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    store_ = std::make_unique<TPx_CachePicDB>();
    StartSoftwareStore(*Form1->DXDraw1, *store_, buffer_, 0);
    // The pack has to be on disk before RegisterPack reads it, and its entry names are the keys by
    // which pictures are looked up, so renaming one here makes its picture go missing.
    folder_.Write("pic\\labels.Bmg", EncodePack({{"Rail.bmp", Solid(40, 6, LabelRailColour)},
                                                 {"HpBar.bmp", Solid(40, 4, LabelHpColour)},
                                                 {"icon_KillEmyNum.bmp", Solid(8, 8, KillsColour)},
                                                 {"icon_DeadMan.bmp", Solid(8, 8, DeadColour)},
                                                 {"icon_Alives.bmp", Solid(8, 8, AlivesColour)},
                                                 {"PersonaExp.bmp", Solid(8, 8, PersonaColour)},
                                                 {"TeamExp.bmp", Solid(8, 8, TeamColour)},
                                                 {"Number_MB2.bmp", DigitStrip(10, 12, 11)},
                                                 {"Number_LR.bmp", DigitStrip(26, 35, 26)}}));
    store_->RegisterPack(AppPath + "pic\\labels.Bmg");
    // PicDB must point at the filled store before LoadNumberPictures runs, because that call
    // resolves the digit strips to picture indexes.
    PicDB = store_.get();
    LoadNumberPictures();
    Form1->BreakHandle = InitTEBreak();
    InitTextSystem(*Form1->DXDraw1);
    InitEnsignPalette();
    // The manager left by the base fixture is replaced, so that the draw list and the character
    // tables start empty. WorldReady has to be set too: the emblem test shows that the label pass
    // draws no emblem without it.
    delete HumManage;
    HumManage = new THumManage;
    HumManage->WorldReady = true;
    CityManage = new TCityManage;
    OrganManage = new THx_OrganManage;
    LifeManage = new TLifeManage;
    Player->SceneMode = 1;
    // Left of the screen by more than the 50 pixels at which overlays stop being written, so the
    // local player adds no text until a test moves it into view.
    Player->ScreenX = -100;
    Player->ScreenY = 300;
    Clear();
  }
  void TearDown() override {
    // The table only borrows npc_, which dies with the fixture, so the entry is cleared before
    // that happens.
    MapNpcs[1] = nullptr;
    EventManage->RoleCount = 0;
    delete LifeManage;
    LifeManage = nullptr;
    delete OrganManage;
    OrganManage = nullptr;
    delete CityManage;
    CityManage = nullptr;
    FreeTextSystem();
    CloseTEBreak(Form1->BreakHandle);
    Form1->BreakHandle = nullptr;
    // The indexes belong to the store about to be freed. They go back to -1, and PicDB to null,
    // before the store is reset, so that no later test meets an index or a pointer into it.
    NumberPictures.fill(-1);
    PicDB = nullptr;
    store_.reset();
    WorldTest::TearDown();
  }

  TDirectDrawSurface& Back() { return *Form1->DXDraw1->Surface(); }
  // Both drawing targets are wiped, so a pixel that is not 0 after a pass was written by that
  // pass.
  void Clear() {
    Back().Fill(0);
    std::fill(buffer_.begin(), buffer_.end(), 0);
  }
  // One frame's overlay pass, as the frame loop runs it after the windows.
  void Overlays() {
    Clear();
    HumManage->BuildDrawList();
    HumManage->DrawOverlays();
  }
  // The same steps as Overlays() but with the other drawing call. The draw list is built anew each
  // time, so changes made to characters since the last pass take effect. Bars and emblems are then
  // read with Buffer(), not Back().
  void LabelPass() {
    Clear();
    HumManage->BuildDrawList();
    HumManage->DrawLabels();
  }
  // The box around the back surface's pixels of one value; empty when none.
  TRect BoxOf(uint16_t pixel) {
    // Starts inside out, so that the first match sets all four sides and no match leaves Right
    // below Left, which is what Empty() tests. Right and Bottom are one past the last pixel: a
    // text on columns 392 to 407 gives Left 392 and Right 408, and its centre comes out as 400.
    TRect box{800, 600, -1, -1};
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x)
        if (Back().Pixel(x, y) == pixel) {
          box.Left = std::min(box.Left, x);
          box.Top = std::min(box.Top, y);
          box.Right = std::max(box.Right, x + 1);
          box.Bottom = std::max(box.Bottom, y + 1);
        }
    return box;
  }
  static bool Empty(const TRect& r) { return r.Right <= r.Left; }
  bool AnythingOnBack() {
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x)
        if (Back().Pixel(x, y) != 0) return true;
    return false;
  }
  // The frame buffer is one run of rows 800 pixels wide, so (378, 172) is element 172 * 800 + 378.
  // The coordinates are not checked.
  uint16_t Buffer(int32_t x, int32_t y) const { return buffer_[size_t(y) * 800 + size_t(x)]; }

  // No one on the map but a new local player off the screen.
  void Reset() {
    // Brings back the starting state between the cases of one test. The local player is a new
    // object afterwards, so references to the old one are dead. The option form, CityManage,
    // LifeManage and the fields of npc_ are left as they were; cases that change those must set
    // them again themselves.
    HumManage->ClearPlayers();
    HumManage->UpdateHighestSlot();
    HumManage->PlayerCount = 0;
    delete Player;
    Player = new TPlayer;
    Player->SceneMode = 1;
    Player->ScreenX = -100;
    Player->ScreenY = 300;
    MapNpcs[1] = nullptr;
    EventManage->RoleCount = 0;
  }
  // Puts another player in slot 3 with its feet at (400, 300). UpdateHighestSlot follows the
  // filling of the slot, so that the manager's upper bound covers it. The returned reference holds
  // until the next Reset().
  TPlayers& Other(const std::string& name = "HH") {
    TPlayers& p = *THumManage::MakePlayer(3);
    p.Id = 5000;
    p.Present = true;
    p.SetName(name);
    p.ScreenX = 400;
    p.ScreenY = 300;
    p.FigureHeight = 90;
    HumManage->UpdateHighestSlot();
    HumManage->PlayerCount = 1;
    return p;
  }
  // Registers the fixture's own NPC instead of a new one. Only name, place and height are set
  // again; Id, Kind, NpcCategory, Hp and Ground keep what an earlier case gave them.
  TMapNpc& EventNpc() {
    npc_.SetName("HH");
    npc_.ScreenX = 400;
    npc_.ScreenY = 300;
    npc_.FigureHeight = 90;
    MapNpcs[1] = &npc_;
    EventManage->RoleCount = 1;
    return npc_;
  }

  ProgramFolder folder_;
  std::unique_ptr<TPx_CachePicDB> store_;
  // The frame buffer handed to StartSoftwareStore, 16 bits a pixel.
  std::vector<uint16_t> buffer_;
  TMapNpc npc_{801};
};

// Each case brings one character into view and expects its name in one colour and no text in the
// other three. The cases also fix which rule wins: a fight turns another player's cyan to yellow,
// and a cart that is not on a camp-war map turns it purple.
TEST_F(Labels, NamesTakeTheColourOfTheirKindTheFightAndTheCampWar) {
  struct Case {
    const char* name;
    std::function<void()> place;
    uint16_t colour;
  };
  const Case cases[] = {
      {"local player",
       [] {
         Player->SetName("HH");
         Player->ScreenX = 400;
         Player->FigureHeight = 90;
       },
       OverlayYellow},
      {"another player", [this] { Other(); }, OverlayCyan},
      {"another player in a fight",
       [this] {
         Other();
         Player->FightState = 1;
       },
       OverlayYellow},
      {"another player with a cart", [this] { Other().CartKind = 2; }, OverlayPurple},
      {"a cart on a camp-war map",
       [this] {
         Other().CartKind = 1;
         Player->CampWarCity = 2;
       },
       OverlayCyan},
      {"event NPC", [this] { EventNpc(); }, OverlayWhite},
  };
  const uint16_t all[] = {OverlayYellow, OverlayCyan, OverlayPurple, OverlayWhite};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.place();
    Overlays();
    const TRect box = BoxOf(TextColourPixel(c.colour));
    ASSERT_FALSE(Empty(box));
    EXPECT_NEAR((box.Left + box.Right) / 2, 400, 4) << "centred on the figure";
    for (uint16_t other : all)
      if (other != c.colour) {
        EXPECT_TRUE(Empty(BoxOf(TextColourPixel(other)))) << other;
      }
    // Resetting after the case is enough here, since SetUp already gave the first one a clean
    // state. It undoes FightState and CampWarCity as well, because they live in the local player.
    Reset();
  }
}

// Four text colours tell the kinds of text apart, so each case is a row of four yes or no answers.
// White appears for wins only from the second on, and for a title only with a rank or on map
// 10991. Option 2 hides titles and organisations until the mouse is over the figure, while the
// name stays.
TEST_F(Labels, ArenaOrganisationAndStallTextsFollowTheMapTheOptionAndTheMouse) {
  Hx_OptionForm = new THx_OptionForm;
  struct Case {
    const char* name;
    std::function<void(TPlayers&)> set;
    // Only the presence of a colour is checked. The four wins case proves that a challenge text
    // appears, not which number it holds.
    bool white, orange, dark, cyan;  // arena texts, organisation, stall title, name
  };
  const Case cases[] = {
      {"one arena win shows no challenge",
       [](TPlayers& p) {
         Player->MapNo = 10991;
         p.ArenaWins = 1;
       },
       false, false, false, true},
      {"four wins show three",
       [](TPlayers& p) {
         Player->MapNo = 10991;
         p.ArenaWins = 4;
       },
       true, false, false, true},
      {"a title without a place elsewhere", [](TPlayers& p) { p.ArenaTitle = 5; }, false, false,
       false, true},
      {"a title with its place",
       [](TPlayers& p) {
         p.ArenaTitle = 5;
         p.ArenaRank = 2;
       },
       true, false, false, true},
      {"a title on the arena map",
       [](TPlayers& p) {
         Player->MapNo = 10991;
         p.ArenaTitle = 5;
       },
       true, false, false, true},
      {"a title under option 2",
       [](TPlayers& p) {
         Hx_OptionForm->infoDisplayA = 2;
         p.ArenaTitle = 5;
         p.ArenaRank = 2;
       },
       false, false, false, true},
      {"a title under option 2 and the mouse",
       [](TPlayers& p) {
         Hx_OptionForm->infoDisplayA = 2;
         p.ArenaTitle = 5;
         p.ArenaRank = 2;
         p.MouseOver = 1;
       },
       true, false, false, true},
      {"an organisation", [](TPlayers& p) { p.OrganName = "AB"; }, false, true, false, true},
      {"an organisation under option 2",
       [](TPlayers& p) {
         Hx_OptionForm->infoDisplayA = 2;
         p.OrganName = "AB";
       },
       false, false, false, true},
      {"an open stall",
       [](TPlayers& p) {
         p.StallOpen = 1;
         p.StallTitle = "SHOP";
       },
       false, false, true, true},
      {"a party member on water",
       [](TPlayers& p) {
         p.TeamState = 2;
         p.Ground = 2;
         p.OrganName = "AB";
       },
       false, false, false, false},
      {"a hidden guest", [](TPlayers& p) { p.Hidden = 1; }, false, false, false, false},
      {"a character of category 23", [](TPlayers& p) { p.NpcCategory = 23; }, false, false, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The order matters: Reset() replaces the local player, option 1 is the default, and c.set
    // then overrides either. The lambdas read the global Player when they run, so they change the
    // new object and not the one that existed when the table was built.
    Reset();
    Hx_OptionForm->infoDisplayA = 1;
    c.set(Other());
    Overlays();
    EXPECT_EQ(!Empty(BoxOf(TextColourPixel(OverlayWhite))), c.white);
    EXPECT_EQ(!Empty(BoxOf(TextColourPixel(OverlayOrange))), c.orange);
    EXPECT_EQ(!Empty(BoxOf(TextColourPixel(OverlayDark))), c.dark);
    EXPECT_EQ(!Empty(BoxOf(TextColourPixel(OverlayCyan))), c.cyan);
  }
  delete Hx_OptionForm;
  Hx_OptionForm = nullptr;
}

// Options 1 and 2 name everyone and 3 only the hovered. Option 4 adds those with the local
// player's LeaderId, and 5 those who are their own leader. A LeaderId of 0 means no party, so 6000
// against 6000 is shown but 0 against 0 is not.
TEST_F(Labels, ThePlayersOptionWritesTheNamesOfAllTheHoveredThePartyOrTheLeaders) {
  Hx_OptionForm = new THx_OptionForm;
  struct Case {
    const char* name;
    uint8_t option;
    bool mouse;
    int32_t leader;       // the other player's LeaderId; its own id is 5000
    int32_t localLeader;  // the local player's
    bool shown;
  };
  const Case cases[] = {
      {"everyone", 1, false, 0, 0, true},
      {"everyone, details under the mouse", 2, false, 0, 0, true},
      {"the hovered only: not hovered", 3, false, 0, 0, false},
      {"the hovered only: hovered", 3, true, 0, 0, true},
      {"the party: another party", 4, false, 7000, 6000, false},
      {"the party: the same party", 4, false, 6000, 6000, true},
      {"the party: no party on either side", 4, false, 0, 0, false},
      {"the party: another party hovered", 4, true, 7000, 6000, true},
      {"the leaders: a member", 5, false, 7000, 0, false},
      {"the leaders: a leader", 5, false, 5000, 0, true},
      {"the leaders: no party", 5, false, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Hx_OptionForm->infoDisplayA = c.option;
    Player->LeaderId = c.localLeader;
    TPlayers& p = Other();
    p.MouseOver = c.mouse ? 1 : 0;
    p.LeaderId = c.leader;
    // The stall gives the case a text that does not depend on the option. If it is there and the
    // name is not, the name was held back and the character was not simply missed.
    p.StallOpen = 1;
    p.StallTitle = "SHOP";
    Overlays();
    EXPECT_EQ(!Empty(BoxOf(TextColourPixel(OverlayCyan))), c.shown);
    EXPECT_FALSE(Empty(BoxOf(TextColourPixel(OverlayDark)))) << "the stall title shows always";
  }
  delete Hx_OptionForm;
  Hx_OptionForm = nullptr;
}

// The option treats the local player's followers and other players' followers differently. Under
// option 3 an unhovered follower is named if it is the player's own and not if it is another's;
// under option 5 a hovered one is named only if it is the player's own.
TEST_F(Labels, FollowersOfEveryPlayerShowTheirNamesAsTheFollowersOptionSays) {
  Hx_OptionForm = new THx_OptionForm;
  const auto follow = [](TBasePlayer& owner, int32_t x) -> TFollowNpc& {
    // The follower slots come filled with objects, so slot 1 is switched on instead of created.
    // Its place, x 200, keeps its name well away from the owner at 400, so the centre check below
    // cannot be met by the wrong figure.
    TFollowNpc& f = *owner.Followers[1];
    f.Present = true;
    f.Visible = 1;
    f.Order = 1;
    f.SetName("FF");
    f.ScreenX = x;
    f.ScreenY = 300;
    f.FigureHeight = 90;
    if (&owner == Player) f.PickId = 901;
    owner.FollowerCount = 1;
    return f;
  };
  struct Case {
    const char* name;
    bool local;  // a follower of the local player, else of another player
    uint8_t option;
    bool mouse;
    bool shown;
  };
  const Case cases[] = {
      {"another's, all", false, 1, false, true},
      {"another's, none", false, 2, false, false},
      {"another's, hovered only, not hovered", false, 3, false, false},
      {"another's, hovered only, hovered", false, 4, true, true},
      {"another's, none, hovered", false, 5, true, false},
      {"own, all", true, 1, false, true},
      {"own, option 3", true, 3, false, true},
      {"own, hovered only, not hovered", true, 4, false, false},
      {"own, hovered only, hovered", true, 5, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Hx_OptionForm->infoDisplayB = c.option;
    // The cast gives both branches one type, and Other() runs only when it is needed, so in the
    // local cases the map holds no second player.
    TBasePlayer& owner = c.local ? static_cast<TBasePlayer&>(*Player) : Other();
    follow(owner, 200).MouseOver = c.mouse ? 1 : 0;
    Overlays();
    const TRect box = BoxOf(TextColourPixel(OverlayOrange));
    EXPECT_EQ(!Empty(box), c.shown);
    if (c.shown) EXPECT_NEAR((box.Left + box.Right) / 2, 200, 4);
  }
  // Another player's followers follow it out of sight when it drives a cart on a mount.
  Reset();
  Hx_OptionForm->infoDisplayB = 1;
  TPlayers& driver = Other();
  follow(driver, 200);
  // The same follower was shown under option 1 in the first case, so the cart and the mount
  // together are what hides it here.
  driver.CartKind = 1;
  driver.RidingMount = 1;
  Overlays();
  EXPECT_TRUE(Empty(BoxOf(TextColourPixel(OverlayOrange))));
  delete Hx_OptionForm;
  Hx_OptionForm = nullptr;
}

// Chariots obey the followers option and disappear from the labels when occupied; object
// characters obey neither. Both are drawn in every case at different places, so the object's
// yellow name also proves that the pass ran when the chariot's red one is missing.
TEST_F(Labels, ChariotsAndObjectCharactersShowTheirNames) {
  Hx_OptionForm = new THx_OptionForm;
  // A chariot by message 41/1 and an object character by 41/20, on the records they carry.
  TChariotRecord record;
  record.Index = 1;
  record.X = 200;
  record.Y = 300;
  record.Name = "CC";
  record.OwnerOrgan = 77;
  CityManage->DefenderArmyId = 55;  // as the siege sides (41/4) set them: 77 attacks
  // The record creates the chariot in the entry of its Index, 1. The test gives the chariot no
  // screen place of its own, so the check for a name centred on 200 relies on the record's X.
  HumManage->ReceiveChariots({record});
  ASSERT_NE(NpcHumans[1], nullptr);
  TGarNpc& chariot = *NpcHumans[1];
  chariot.Present = true;  // as its NPC record makes it
  chariot.SetName("CC");
  chariot.FigureHeight = 90;
  HumManage->ReceiveObjects({TObjectRecord{1, 0, 600, 300, 0}});
  ASSERT_NE(ObjectHumans[1], nullptr);
  TForeignNpc& object = *ObjectHumans[1];
  object.SetName("OO");
  object.ScreenX = 600;
  object.ScreenY = 300;
  object.FigureHeight = 90;
  struct Case {
    uint8_t option;
    bool occupied;
    bool chariotShown;
  };
  for (const Case& c : {Case{1, false, true}, Case{3, false, true}, Case{2, false, false},
                        Case{5, false, false}, Case{1, true, false}}) {
    SCOPED_TRACE(testing::Message() << "option " << int(c.option) << " occupied " << c.occupied);
    Hx_OptionForm->infoDisplayB = c.option;
    chariot.Occupied = c.occupied ? 1 : 0;
    Overlays();
    const TRect red = BoxOf(TextColourPixel(OverlayRed));
    EXPECT_EQ(!Empty(red), c.chariotShown);
    if (c.chariotShown) EXPECT_NEAR((red.Left + red.Right) / 2, 200, 4);
    const TRect yellow = BoxOf(TextColourPixel(OverlayYellow));
    ASSERT_FALSE(Empty(yellow)) << "an object character's name shows whatever the option";
    EXPECT_NEAR((yellow.Left + yellow.Right) / 2, 600, 4);
  }
  // Both tables are emptied while the manager is still there, so the pointers taken above must not
  // be used after this.
  HumManage->ClearNpcs();
  HumManage->ClearObjectHumans();
  delete Hx_OptionForm;
  Hx_OptionForm = nullptr;
}

// Each blank frame is paired with a written one, because an empty screen alone would also pass if
// nothing were ever drawn. Hiding the panel brings the texts back, which shows that the open state
// counts and not the existence of the object.
TEST_F(Labels, NothingIsWrittenWhileTheQuestionPanelIsOpenOrASportGameRuns) {
  Other();
  EventNpc();
  Overlays();
  ASSERT_TRUE(AnythingOnBack());
  Px_AskPanel = new TPx_TalkMsgFormPlus;
  Px_AskPanel->Show();
  Overlays();
  EXPECT_FALSE(AnythingOnBack()) << "the question panel is open";
  Px_AskPanel->Hide();
  Overlays();
  EXPECT_TRUE(AnythingOnBack());
  delete Px_AskPanel;
  Px_AskPanel = nullptr;
  SportManage = new TSportManage;
  SportManage->Kind = 1;
  Overlays();
  EXPECT_FALSE(AnythingOnBack()) << "a sport game runs";
  delete SportManage;
  SportManage = nullptr;
}

// A city's character shows the names of the army holding the city and of its challenger, as
// the city states (41/5) give them: on one line for city 5, on two for the others, one line
// when nobody challenges.
TEST_F(Labels, ACitysCharacterShowsItsArmiesOnTheLinesOfItsCity) {
  struct Case {
    const char* name;
    int32_t npcId;
    uint8_t city;
    const char* rival;
    bool twoLines;
    // A letter is 8 pixels wide, so AA centred on 414 covers 406 to 422. On one line the second
    // name starts at 457 and BB ends at 473, hence 400 + 49 + 8 + 16. On two lines both names keep
    // the extent 406 to 422 and only the height grows.
    int32_t left, right;  // the names' horizontal extent
  };
  const Case cases[] = {
      {"city 5", 39005, 5, "BB", false, 414 - 8, 400 + 49 + 8 + 16},
      {"city 3", 39002, 3, "BB", true, 414 - 8, 414 + 8},
      {"no challenger", 39005, 5, "", false, 414 - 8, 414 + 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole table is emptied because Reset() does not touch CityManage, and names left from
    // the case before could be mistaken for this one's.
    CityManage->Cities = {};
    CityManage->Cities[c.city].OwnerName = "AA";
    CityManage->Cities[c.city].RivalName = c.rival;
    TMapNpc& npc = EventNpc();
    npc.Id = c.npcId;
    npc.Kind = 3;
    Overlays();
    const TRect box = BoxOf(TextColourPixel(OverlayOrange));
    ASSERT_FALSE(Empty(box));
    EXPECT_NEAR(box.Left, c.left, 3);
    EXPECT_NEAR(box.Right, c.right, 3);
    // One line of text is about 16 pixels high, so a box of more than 30 can only come from two
    // lines.
    EXPECT_EQ(box.Bottom - box.Top > 30, c.twoLines) << box.Top << ".." << box.Bottom;
    Reset();
  }
  // Kind is still 3 from the last case, because EventNpc() does not set it. The id is therefore
  // the only thing that differs from the cases that show names.
  EventNpc().Id = 39004;
  Overlays();
  EXPECT_TRUE(Empty(BoxOf(TextColourPixel(OverlayOrange)))) << "city 4 holds no names";
}

// On a camp-war map an attacker does not see a defender (or the defender's ally) who wears
// the disguise; the sides are the ones the siege sides (41/4) set.
TEST_F(Labels, ADisguisedDefenderIsHiddenFromTheAttackersOnly) {
  constexpr int32_t DefenderArmy = 40, AllyArmy = 41, AttackerArmy = 77;
  struct Case {
    const char* name;
    int32_t own, other;
    uint16_t worn;
    uint8_t campWarCity;
    bool shown;
  };
  const Case cases[] = {
      {"attacker sees a disguised defender", AttackerArmy, DefenderArmy, 23199, 2, false},
      {"attacker sees a disguised ally", AttackerArmy, AllyArmy, 23199, 2, false},
      {"attacker in no army", 0, DefenderArmy, 23199, 2, false},
      {"defender sees a defender", DefenderArmy, DefenderArmy, 23199, 2, true},
      {"ally sees a defender", AllyArmy, DefenderArmy, 23199, 2, true},
      {"attacker sees an attacker", AttackerArmy, AttackerArmy + 1, 23199, 2, true},
      {"undisguised", AttackerArmy, DefenderArmy, 23198, 2, true},
      {"off the camp war", AttackerArmy, DefenderArmy, 23199, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CityManage->DefenderArmyId = DefenderArmy;
    CityManage->AllyArmyId = AllyArmy;
    Player->OrganNo = c.own;
    Player->CampWarCity = c.campWarCity;
    TPlayers& other = Other();
    other.OrganNo = c.other;
    other.Equipment[6].ItemId = c.worn;
    Overlays();
    EXPECT_EQ(!Empty(BoxOf(TextColourPixel(OverlayCyan))), c.shown);
    Reset();
  }
}

// The counterpart of the party member on water, whose texts disappear: Ground 2 by itself does not
// hide an event NPC.
TEST_F(Labels, AnEventNpcOnWaterStillShowsItsName) {
  EventNpc().Ground = 2;
  Overlays();
  EXPECT_FALSE(Empty(BoxOf(TextColourPixel(OverlayWhite))));
}

TEST_F(Labels, TheNameStandsOverTheAnchorOfTheFigure) {
  struct Case {
    const char* name;
    uint8_t sceneMode, riding, jumping, fight;
    int32_t screenY;
    uint16_t lookNo;
    int32_t x, y;  // the anchor
  };
  // A standing figure is anchored at 300 - 90 = 210. Riding lifts that by 20 to 190, and a jump
  // counts from JumpY, 250 - 90 = 160. In scene mode 0 the anchor is 55 over the feet, or 62 when
  // riding. In a fight 120 - 90 = 30 is raised to the limit of 80, and look 322 moves the name 120
  // pixels to the right.
  const Case cases[] = {
      {"standing", 1, 0, 0, 0, 300, 0, 400, 210},
      {"scene mode 0", 0, 0, 0, 0, 300, 0, 400, 245},
      {"riding, scene mode 0", 0, 1, 0, 0, 300, 0, 400, 238},
      {"riding", 1, 1, 0, 0, 300, 0, 400, 190},
      {"jumping", 1, 0, 1, 0, 300, 0, 400, 160},
      {"in a fight, kept below the header", 1, 0, 0, 1, 120, 0, 400, 80},
      {"in a fight, a large figure", 1, 0, 0, 1, 300, 322, 520, 210},
  };
  // The value -1000 marks the lift as not yet measured. The first case measures how far down its
  // line the glyphs begin, and the others must match it exactly, so no font measure has to be
  // written into the test.
  int32_t lift = -1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TPlayers& p = Other();
    Player->SceneMode = c.sceneMode;
    Player->FightState = c.fight;
    p.ScreenY = c.screenY;
    p.RidingMount = c.riding;
    p.Jumping = c.jumping;
    p.JumpY = 250;
    p.LookNo = c.lookNo;
    Overlays();
    const TRect box = BoxOf(TextColourPixel(c.fight ? OverlayYellow : OverlayCyan));
    ASSERT_FALSE(Empty(box));
    EXPECT_NEAR((box.Left + box.Right) / 2, c.x, 4);
    // The name's line begins 10 pixels over the anchor; its glyphs stand a
    // fixed way down that line.
    if (lift == -1000) lift = box.Top - (c.y - 10);
    EXPECT_EQ(box.Top - (c.y - 10), lift);
    EXPECT_GE(lift, 0);
    EXPECT_LT(lift, 12);
  }
}

// The limits are 50 pixels past either edge, both included. Seventeen letters of 8 pixels reach 68
// to each side, so at -60 the name would still touch 8 columns of the screen. The blank frame
// there shows that the overlay is skipped and not merely clipped away.
TEST_F(Labels, OverlaysOfCharactersOffTheScreenAreNotWritten) {
  struct Case {
    int32_t screenX;
    bool drawn;
  };
  // A long name reaches onto the screen from either side.
  for (const Case c : {Case{-60, false}, Case{-50, true}, Case{850, true}, Case{851, false}}) {
    SCOPED_TRACE(c.screenX);
    Other("HHHHHHHHHHHHHHHHH").ScreenX = c.screenX;
    Overlays();
    EXPECT_EQ(AnythingOnBack(), c.drawn);
  }
}

// The bar needs category 35, hit points above 0 and a local player who is not held; the other
// three cases each break one of these. The rail goes with the bar, so the four points read 0 then.
TEST_F(Labels, TheLabelPassDrawsTheHitPointBarOfCategory35Only) {
  struct Case {
    uint8_t category;
    uint16_t hp;
    bool held;
    bool bar;
  };
  const Case cases[] = {
      {35, 50, false, true}, {35, 0, false, false}, {34, 50, false, false}, {35, 50, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.category) << " " << c.hp << " " << c.held);
    TMapNpc& npc = EventNpc();
    npc.NpcCategory = c.category;
    npc.Hp = c.hp;
    npc.MaxHp = 100;
    // Pictures are looked up by their name in the pack without the extension.
    npc.RailPicture = PicDB->GetIndex("Rail");
    npc.HpBarPicture = PicDB->GetIndex("HpBar");
    Player->Held = c.held;
    LabelPass();
    // Rail and bar from (382, 194): half the hit points fill 20 of 40 pixels.
    EXPECT_EQ(Buffer(390, 195), c.bar ? LabelHpColour.Pixel() : 0);
    // The last column of the bar: 40 * 50 / 100 = 20 columns from 382 end at 401, and 402 shows
    // the bare rail. The bar is 4 pixels high on a rail of 6, so row 199 shows the rail even under
    // the filled half.
    EXPECT_EQ(Buffer(401, 197), c.bar ? LabelHpColour.Pixel() : 0);
    EXPECT_EQ(Buffer(402, 195), c.bar ? LabelRailColour.Pixel() : 0);
    EXPECT_EQ(Buffer(390, 199), c.bar ? LabelRailColour.Pixel() : 0);
  }
}

TEST_F(Labels, TheLabelPassDrawsTheEmblemsOfPlayersBesideTheirOrganisation) {
  TEnsign emblem;
  // Both halves of the byte 0x11 are 1, so every pixel of the emblem takes palette entry 1 and any
  // point inside it can be tested.
  emblem.fill(0x11);
  OrganManage->Emblems = {TEmblemRecord{.ArmyId = 7, .Pixels = emblem}};
  const uint16_t mark = EnsignPalette[1];
  // A mark of 0 would look the same as the cleared buffer and make the checks below meaningless.
  ASSERT_NE(mark, 0);
  TPlayers& p = Other();
  // An index into OrganManage->Emblems, not an army id. New players hold -1, for none.
  p.Emblem = 0;
  p.OrganName = "AB";
  Player->Emblem = 0;
  Player->OrganName = "ABCD";
  Player->ScreenX = 200;
  Player->FigureHeight = 80;
  // Two letters give 400 - 14 - 2 * 4 = 378 and 300 - 90 - 38 = 172. The local player, with four
  // letters and a height of 80, gets 200 - 14 - 4 * 4 = 170 and 300 - 80 - 38 = 182.
  LabelPass();
  // x: 14 and 4 a character left of the figure; y: 38 over its head.
  EXPECT_EQ(Buffer(378, 172), mark);
  // The column to the left and the row above are blank, so (378, 172) is the very corner of the
  // emblem and not some point inside it.
  EXPECT_EQ(Buffer(377, 172), 0);
  EXPECT_EQ(Buffer(378, 171), 0);
  EXPECT_EQ(Buffer(170, 182), mark) << "the local player's";
  HumManage->WorldReady = false;
  LabelPass();
  EXPECT_EQ(Buffer(378, 172), 0);
}

// Compares SortDrawList with std::sort over the same random entries. Keys take 40 values, kinds 4
// and ids 30, so with 400 entries about ten share a key and the later comparisons are needed.
// Entries equal in all three fields cannot be told apart, so their order does not matter. The
// fixed seed makes a failure repeatable.
TEST(DrawListSort, OrdersByKeyThenKindThenIdWhateverTheStartingOrder) {
  THumManage manager;
  std::mt19937 random(7);
  // The sizes include the empty list, a single entry and a completely full array, where a step
  // past the end would show.
  for (int32_t count : {0, 1, 2, 3, 17, 400, int32_t(DrawListSize)}) {
    SCOPED_TRACE(count);
    std::vector<TDrawEntry> entries;
    for (int32_t i = 0; i < count; ++i)
      entries.push_back(
          {int32_t(random() % 30) - 5, uint8_t(1 + random() % 4), int32_t(random() % 40) - 300});
    // Only the first DrawCount entries belong to the list. Whatever lies behind them must not take
    // part in the sort.
    std::copy(entries.begin(), entries.end(), manager.DrawList.begin());
    manager.DrawCount = count;
    manager.SortDrawList();
    std::sort(entries.begin(), entries.end(), [](const TDrawEntry& a, const TDrawEntry& b) {
      if (a.Key != b.Key) return a.Key < b.Key;
      if (a.Kind != b.Kind) return a.Kind < b.Kind;
      return a.PickId < b.PickId;
    });
    for (int32_t i = 0; i < count; ++i) {
      const TDrawEntry& got = manager.DrawList[size_t(i)];
      ASSERT_EQ(got.Key, entries[size_t(i)].Key) << i;
      ASSERT_EQ(got.Kind, entries[size_t(i)].Kind) << i;
      ASSERT_EQ(got.PickId, entries[size_t(i)].PickId) << i;
    }
  }
}

// Keys more than 2^31 apart compare by their 32-bit difference, which wraps:
// the largest key then comes before the smallest.
TEST(DrawListSort, FarKeysKeepTheirWrappingOrder) {
  THumManage manager;
  // The values stand in the order PickId, Kind, Key. INT32_MAX minus INT32_MIN is 2^32 - 1, which
  // is -1 in 32 bits, so the largest key counts as the smaller one.
  manager.DrawList[0] = {1, 2, INT32_MIN};
  manager.DrawList[1] = {2, 2, INT32_MAX};
  manager.DrawCount = 2;
  manager.SortDrawList();
  EXPECT_EQ(manager.DrawList[0].Key, INT32_MAX);
  EXPECT_EQ(manager.DrawList[1].Key, INT32_MIN);
}

TEST_F(Labels, CountersStandAtTheirPlacesInAndOutOfFights) {
  // A place where a picture must begin. Black stands for a place where nothing may be drawn.
  struct Spot {
    Rgb colour;
    int32_t x, y;
  };
  struct Case {
    const char* name;
    std::function<void()> set;
    bool fight;
    std::vector<Spot> spots;
  };
  // The camp-war counters need a city whose WarOn is set and a local player with an OrganId. The
  // two cases that follow the plain ones take away one of these each and expect blanks.
  const auto campWar = [] {
    Player->CampWarCity = 3;
    CityManage->Cities[3].WarOn = 1;
    Player->OrganId = 7;
    Player->EnemiesKilled = 5;
  };
  const auto arena = [] {
    Player->PkMode = 1;
    LifeManage->AliveCount = 3;
  };
  // The two times appear crosswise: the personal picture goes with ExpBonusTimeB, so 4 stands on
  // the upper line, and the team picture with ExpBonusTimeA, so 6 stands on the lower one.
  const auto bonus = [] {
    Player->ExpBonusA = 1;
    Player->PkFlag = 1;
    Player->ExpBonusTimeA = 6;
    Player->ExpBonusTimeB = 4;
  };
  // A fight moves the counters 90 pixels down, from y 10 to y 100. The arena counter also moves
  // 160 to the right, from x 517 to 677.
  const Case cases[] = {
      {"camp war",
       campWar,
       false,
       {{KillsColour, 623, 10}, {DeadColour, 677, 12}, {DigitColour(5), 710, 12}}},
      {"camp war, fighting",
       campWar,
       true,
       {{KillsColour, 623, 100}, {DeadColour, 677, 102}, {DigitColour(5), 710, 102}}},
      {"camp war without an organisation",
       [&] {
         campWar();
         Player->OrganId = 0;
       },
       false,
       {{Rgb{0, 0, 0}, 623, 10}, {Rgb{0, 0, 0}, 710, 12}}},
      {"camp war before the siege",
       [&] {
         campWar();
         CityManage->Cities[3].WarOn = 0;
       },
       false,
       {{Rgb{0, 0, 0}, 623, 10}}},
      {"arena", arena, false, {{AlivesColour, 517, 10}, {DigitColour(3), 585, 12}}},
      {"arena, fighting", arena, true, {{AlivesColour, 677, 100}, {DigitColour(3), 745, 102}}},
      {"bonus",
       bonus,
       false,
       {{PersonaColour, 600, 10},
        {DigitColour(4), 684, 13},
        {TeamColour, 600, 35},
        {DigitColour(6), 684, 38}}},
      {"bonus, fighting",
       bonus,
       true,
       {{PersonaColour, 600, 100},
        {DigitColour(4), 684, 103},
        {TeamColour, 600, 125},
        {DigitColour(6), 684, 128}}},
      {"bonus off the battle maps",
       [&] {
         bonus();
         Player->PkFlag = 0;
       },
       false,
       {{Rgb{0, 0, 0}, 600, 10}, {Rgb{0, 0, 0}, 600, 35}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    // Reset() renews the local player only. The siege flag and the survivor count live in their
    // managers, and without these two lines one case's counters would show up in the next.
    CityManage->Cities[3] = {};
    LifeManage->AliveCount = 0;
    c.set();
    Player->FightState = c.fight ? 1 : 0;
    Clear();
    // Outside fights the position line draws them; in a fight the frame
    // draws them again over the fight.
    if (c.fight) {
      HumManage->DrawCounters();
    } else {
      HumManage->DrawPosition();
    }
    for (const Spot& s : c.spots) {
      // Black is compared as a plain 0, the value Clear() leaves, so the check does not depend on
      // how BitmapColour converts black.
      const uint16_t want = s.colour.Packed() == 0 ? 0 : s.colour.Pixel();
      // Two pixels inside the picture tell its colour, and the next check wants the column just
      // before it blank, which together fix its left edge.
      EXPECT_EQ(Back().Pixel(s.x + 2, s.y + 2), want) << s.x << "," << s.y;
      EXPECT_EQ(Back().Pixel(s.x - 1, s.y + 2), 0) << "begins at " << s.x;
    }
  }
}

// The map entry takes the arena kind of its map: on the arenas where the
// fighters stay nameless no name or organisation is written over anyone, and
// on every arena the position line counts the survivors.
TEST_F(Labels, TheMapEntryHidesTheTextsOfTheNamelessArenasAndCountsTheSurvivors) {
  // The arenas in which names are hidden run from 54541 to 54549 here; 54551 is an arena that
  // keeps them. Texts and survivors are separate answers because of that third kind.
  struct Case {
    const char* name;
    uint16_t map;
    bool texts, survivors;
  };
  const Case cases[] = {
      {"an ordinary map", 1201, true, false},
      {"the first nameless arena", 54541, false, true},
      {"the last nameless arena", 54549, false, true},
      {"an arena with names", 54551, true, true},
      {"past the arenas", 54560, true, false},
  };
  constexpr int32_t own = 5001, other = 6001;
  const auto receive = [](const std::string& body) {
    // The first byte of a body is the message number that Receive takes on its own; the rest is
    // passed without it.
    FConnect->Receive(uint8_t(body[0]), body.substr(1));
  };
  WHumManage = new TWHumManage;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    // Reset() does not reach this manager, so it is emptied by hand before the next map entry.
    WHumManage->Clear();
    LifeManage->AliveCount = 0;
    // The new local player needs its id before the entry message arrives, since the message names
    // the player it is about by that id.
    Player->Id = own;
    FCtrl->LoggedIn = 1;
    TEnterMessage self;
    self.Id = own;
    self.MapNo = c.map;
    self.X = 300;
    self.Y = 300;
    self.Name = "HH";
    receive(LocalEnterMessage(self));
    TLookMessage seen;
    seen.Id = other;
    seen.BodyType = 2;
    seen.MapNo = c.map;
    seen.X = 500;
    seen.Y = 300;
    seen.Name = "HH";
    receive(LookMessage(seen));
    // Gives both players the organisation AB, so an orange text is due wherever texts are allowed.
    // The survivor count of 7 is sent on ordinary maps too, where it must stay unseen.
    receive(TBodyBuilder(39, 9).I32(own).I32(21).LText("AB").I32(other).I32(21).LText("AB"));
    receive(TBodyBuilder(62, 2).U16(7));
    receive(TBodyBuilder(5, 4));
    // Without the second player the nameless cases would pass for the wrong reason, as there would
    // be no cyan name to hide.
    ASSERT_EQ(HumManage->PlayerCount, 1);

    Overlays();
    // Yellow is the local player's name, cyan the other's and orange the organisations. All three
    // must be there or all three missing.
    for (const uint16_t colour : {OverlayYellow, OverlayCyan, OverlayOrange})
      EXPECT_EQ(!Empty(BoxOf(TextColourPixel(colour))), c.texts) << colour;
    Clear();
    HumManage->DrawPosition();
    // Two pixels inside the arena counter's places outside a fight, (517, 10) for the picture and
    // (585, 12) for the digit.
    EXPECT_EQ(Back().Pixel(519, 12), c.survivors ? AlivesColour.Pixel() : 0);
    EXPECT_EQ(Back().Pixel(587, 14), c.survivors ? DigitColour(7).Pixel() : 0);
  }
  HumManage->ClearPlayers();
  TWHumManage::FreeCache();
  delete WHumManage;
  WHumManage = nullptr;
}

// The line is set flush right at x 630, so its start moves with its length: the 11 characters of
// X:700 Y:500 begin at 630 - 88 = 542, and Town X:7 Y:8 with 12 begins at 534.
TEST_F(Labels, ThePositionLineEndsAtTheSameColumnWithAndWithoutTheSceneName) {
  struct Case {
    const char* name;
    int32_t x, y;
    const char* scene;
    uint16_t sceneMap;
    const char* text;  // the line drawn
  };
  const Case cases[] = {
      {"no scene name", 700, 500, "", 1, "X:700 Y:500"},
      {"a longer place", 12345, 6, "", 1, "X:12345 Y:6"},
      {"the scene's name first", 7, 8, "Town", 1, "Town X:7 Y:8"},
      {"a name kept for another map", 7, 8, "Town", 2, "X:7 Y:8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Player->MapNo = 1;
    Player->X = c.x;
    Player->Y = c.y;
    HumManage->SceneName = c.scene;
    HumManage->SceneMapNo = c.sceneMap;
    Clear();
    HumManage->DrawPosition();
    const TRect box = BoxOf(TextColourPixel(OverlayWhite));
    ASSERT_FALSE(Empty(box));
    // Eight pixels a character to the left of x 630, on the line at y 550.
    const int32_t begins = 630 - 8 * int32_t(std::string(c.text).size());
    // A glyph may leave a few blank columns at the start of its cell, so the first pixel may lie
    // up to 3 to the right of the computed start.
    EXPECT_GE(box.Left, begins);
    EXPECT_LE(box.Left, begins + 3);
    EXPECT_LE(box.Right, 630);
    EXPECT_GE(box.Top, 550);
    EXPECT_LE(box.Bottom, 550 + 16) << "one line high";
    // DrawPosition does not just skip a name kept for another map, it also empties SceneName.
    if (c.sceneMap != 1) {
      EXPECT_TRUE(HumManage->SceneName.empty());
    }
  }
}

TEST_F(Labels, TheCountdownStepsDownASecondAtATimeAndGoesAfterZero) {
  // The digit at the middle of the screen, -1 for none.
  const auto shown = [this] {
    Clear();
    HumManage->BuildDrawList();
    HumManage->DrawOverlays();
    const uint16_t got = Back().Pixel(410, 314);
    for (int32_t d = 0; d <= 9; ++d)
      if (got == DigitColour(d).Pixel()) return d;
    return -1;
  };
  // The first byte, 0x32, is 50 and selects the countdown message of group 41; the second is the
  // number of seconds.
  FConnect->Receive(41, std::string("\x32\x03", 2));
  for (int32_t expected : {3, 2, 1, 0}) {
    SCOPED_TRACE(expected);
    EXPECT_EQ(shown(), expected);
    clock_->Advance(999);
    // A frame draws first and steps afterwards. At 0 and 999 ms it shows 3; at 1000 ms it still
    // shows 3 but leaves 2 behind, which the next pass of the loop sees without any further
    // advance of the clock.
    EXPECT_EQ(shown(), expected);
    clock_->Advance(1);
    EXPECT_EQ(shown(), expected) << "the step's own frame still shows the number";
  }
  // The frame that stepped past 0 ended the countdown, so this one draws no number and
  // CountdownTick is back at 0, its value for not running.
  EXPECT_EQ(shown(), -1);
  EXPECT_EQ(Player->CountdownTick, 0u);

  Player->Hidden = 1;
  FConnect->Receive(41, std::string("\x32\x07", 2));
  EXPECT_EQ(shown(), -1);
  // Reads the frame that shown() has just drawn. The middle is empty, and the digit stands in the
  // corner instead; both number strips share the same digit colours, so the check works for
  // either.
  EXPECT_EQ(Back().Pixel(745, 22), DigitColour(7).Pixel()) << "a hidden guest sees it top right";
}

}  // namespace
