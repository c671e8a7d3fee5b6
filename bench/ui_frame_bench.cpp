// The windows' per-frame work: UpdateAll and Frame of the registry over 200
// registered windows of which 10 are shown, each a skinned form with twelve
// picture buttons, the mouse resting on one of them; and the look change
// window drawing its two preview figures (the whole one turning) and its
// five-group sliders' three bars; the arena rank window with a full page of
// five ranked rows, and the cart-to-inn window with four followers, six inn
// generals and its journey bar; the point shop with a full page of ten goods,
// its list filled from the goods index on every frame; the slot machine
// spinning with its 24 bulbs and its lit cells; and the friend list's army
// page of 104 members against a full world-player cache of 2,100 players (its
// header lines, the online count over the whole member table, five rows with
// their figures, levels, presence and got-mail frames); the army window's
// emblem page (576 cell swatches, an ellipse in progress over them, the
// preview and five sample thumbnails) and the commander's allies list with
// five lines, each with its presence mark and emblem; the chess-piece table at
// its fullest (the table picture, 32 pile pieces scaled, 32 discards in their
// rows, four full hands, the sprites, four panels with their figures, names
// and money); the lotto betting screen with its 42 balls, a full list of 20
// bets, five chosen balls and a seven-digit pool over its full-screen picture;
// and the army donation window over a full bag of 25 offered stacks, three of
// them chosen, its cells rebuilt from the bag and the item records on every
// frame. Reports the time per frame and its share of the 30 ms frame tick.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/run_failure.h"
#include "core/input_device.h"
#include "games/body_set.h"
#include "games/cart_to_inn_form.h"
#include "games/galaxy_rank_form.h"
#include "games/gs_form.h"
#include "games/lotto_manager.h"
#include "games/sg_help.h"
#include "games/slot_form.h"
#include "games/water_war_inn_form.h"
#include "games/zm_chess_back_grd.h"
#include "games/zm_chess_main.h"
#include "games/zm_chess_player.h"
#include "games/zm_chess_result.h"
#include "games/zm_chess_wait.h"
#include "items/item_table.h"
#include "media/emblems.h"
#include "media/number_strips.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "media/text_system.h"
#include "platform/display.h"
#include "platform/files.h"
#include "social/ally_list_form.h"
#include "social/army_form.h"
#include "social/army_list.h"
#include "social/donate_form.h"
#include "social/icq_list.h"
#include "social/organ_manage.h"
#include "spriteblit/spriteblit.h"
#include "tools/bmp_writer.h"
#include "tools/jma_writer.h"
#include "tools/jpeg_writer.h"
#include "tools/pack_writer.h"
#include "tools/program_folder.h"
#include "tools/record_file_writer.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/ui_handler.h"
#include "world/characters/follow_npc.h"
#include "world/characters/human.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/player/player.h"

namespace {

constexpr int WindowCount = 200, ShownCount = 10, ButtonsPerWindow = 12;
constexpr double FrameTickMs = 30.0;

BmpPicture Picture(int32_t w, int32_t h, uint32_t colour) {
  BmpPicture p;
  p.width = w;
  p.height = h;
  p.pixels.assign(size_t(w) * size_t(h), colour);
  return p;
}

// The blitting library, the display and a picture store over one pack of the given pictures in
// the folder's pic\\images.Bmg, as the fixtures below start.
void OpenPictures(ProgramFolder& folder, TDXDraw& draw, const std::vector<PackMember>& pictures) {
  fv_Init(0);
  fv_CheckMMX_Bit16(1);
  draw.Initialize();
  folder.Write("pic\\images.Bmg", EncodePack(pictures));
  PicDB = new TPx_CachePicDB;
  PicDB->SetDXDraw(&draw);
  PicDB->BudgetBytes = 1638400;
  PicDB->RegisterPack(AppPath + "pic\\images.Bmg");
}

struct TFixture {
  TFixture() {
    OpenPictures(folder, draw,
                 {{"skin.bmp", EncodeBmp(Picture(20, 60, 0x406080))},
                  {"strip.bmp", EncodeBmp(Picture(30, 60, 0x80A040))}});
    Px_HInputDevice = new TPx_HInputDevice;
    Px_UIHandler = new TPx_UIHandler(Px_HInputDevice);
    for (int n = 0; n < WindowCount; ++n) {
      auto* f = new TPx_Form;
      f->Setup("skin", 20 + (n % ShownCount) * 70, 20 + (n % 7) * 60, 220, 160, true, 0, 0, 20, 20);
      for (int b = 0; b < ButtonsPerWindow; ++b) {
        auto* button = new TPx_FixedButton(f);
        button->Setup("strip", 10 + (b % 4) * 50, 20 + (b / 4) * 40, 30, 20, true, 0, 0, 30, 20);
      }
      Px_UIHandler->Add(f);
      if (n % (WindowCount / ShownCount) == 0) f->Show();
    }
    Px_HInputDevice->SetMousePos(45, 45);
  }
  ~TFixture() {
    delete Px_UIHandler;
    Px_UIHandler = nullptr;
    delete Px_HInputDevice;
    Px_HInputDevice = nullptr;
    delete PicDB;
    PicDB = nullptr;
  }
  ProgramFolder folder;
  TDXDraw draw;
};

// The registry's frames while the state runs, timed: the time per frame and its share of the
// tick; `observe` keeps what a frame makes from being optimised away.
template <typename F>
void TimeFrames(benchmark::State& state, F frame) {
  double totalMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    totalMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["ms_per_frame"] = benchmark::Counter(totalMs, benchmark::Counter::kAvgIterations);
  state.counters["share_of_30ms_tick"] =
      benchmark::Counter(totalMs / FrameTickMs, benchmark::Counter::kAvgIterations);
}

template <typename F>
void TimeRegistryFrames(benchmark::State& state, F observe) {
  TimeFrames(state, [&] {
    Px_HInputDevice->ClearStopObject();
    Px_UIHandler->UpdateAll();
    Px_UIHandler->Frame();
    observe();
  });
}

// The registry, its input device and the local player, freed.
void FreeRegistryAndPlayer() {
  delete Px_UIHandler;
  Px_UIHandler = nullptr;
  delete Px_HInputDevice;
  Px_HInputDevice = nullptr;
  delete Player;
  Player = nullptr;
}

void BM_WindowsFrame(benchmark::State& state) {
  TFixture fixture;
  TimeRegistryFrames(state, [&] { benchmark::DoNotOptimize(Px_HInputDevice->FStopObject); });
}
BENCHMARK(BM_WindowsFrame)->Unit(benchmark::kMicrosecond);

// A figure set of one action, 63 poses of one 60 x 100 frame.
void WriteFigureSet(ProgramFolder& folder, const std::string& name, int32_t action,
                    uint32_t colour) {
  const JmaFiles files = EncodeJma({SolidJmaFigure(action, 60, 100, colour)});
  folder.Write("jma\\" + name + ".jma", files.jma);
  folder.Write("jma\\" + name + ".jxa", files.jxa);
}

// The look change window as the player sees it: the body, head and close-up sets of figure
// kind 1, the window's skin, slider frames and bars.
struct TLookChangeFixture {
  TLookChangeFixture() {
    OpenPictures(folder, draw,
                 {{"Form_NewRole_6.bmp", EncodeBmp(Picture(486, 368, 0x406080))},
                  {"form_NewRole_2.bmp", EncodeBmp(Picture(200, 150, 0x604020))},
                  {"icon_05.bmp", EncodeBmp(Picture(120, 16, 0xC02020))},
                  {"icon_06.bmp", EncodeBmp(Picture(120, 16, 0x20C020))},
                  {"icon_07.bmp", EncodeBmp(Picture(120, 16, 0x2020C0))}});
    WriteFigureSet(folder, "002", 2000, 0x80A040);
    WriteFigureSet(folder, "002h", 2105, 0x402010);
    WriteFigureSet(folder, "004", 4005, 0xA08060);
    body = std::make_unique<Trole_show>("002", 21);
    head = std::make_unique<Trole_show>("002h", 22);
    face = std::make_unique<Trole_show>("004", 33);
    RoleShow002 = body.get();
    RoleShow002h = head.get();
    RoleShow004 = face.get();
    Player = new TPlayer;
    Player->BodyType = 1;
    Player->HeadNo = 5;
    Player->Dyes.fill(4);
    Px_HInputDevice = new TPx_HInputDevice;
    Px_UIHandler = new TPx_UIHandler(Px_HInputDevice);
    window = new TEp_BodySet;
    Px_UIHandler->Add(window);
    window->RevOpen(1, 0);
    Px_HInputDevice->SetMousePos(0, 590);
  }
  ~TLookChangeFixture() {
    FreeRegistryAndPlayer();
    RoleShow002 = RoleShow002h = RoleShow004 = nullptr;
    delete PicDB;
    PicDB = nullptr;
  }
  ProgramFolder folder;
  TDXDraw draw;
  std::unique_ptr<Trole_show> body, head, face;
  TEp_BodySet* window = nullptr;  // the registry's
};

void BM_LookChangeWindowFrame(benchmark::State& state) {
  TLookChangeFixture fixture;
  // The two figures must reach the screen: a first frame draws them, or there is nothing to
  // measure.
  Px_UIHandler->UpdateAll();
  Px_UIHandler->Frame();
  const TRect box = fixture.window->Preview->FigureBox;
  if (!fixture.window->Visible || box.Left >= box.Right || box.Top >= box.Bottom) {
    FailRun(state, "the look change window drew no preview figure");
    return;
  }
  TimeRegistryFrames(state, [&] { benchmark::DoNotOptimize(fixture.window->Preview->Pose); });
}
BENCHMARK(BM_LookChangeWindowFrame)->Unit(benchmark::kMicrosecond);

// The arena rank window showing a contest of twelve teams (its first five rows visible, each
// with its rank panel) and the cart-to-inn window with its rows full and the cart on its way.
struct TRankCartFixture {
  TRankCartFixture() {
    OpenPictures(folder, draw,
                 {{"form_modulePlus.bmp", EncodeBmp(Picture(200, 205, 0x406080))},
                  {"Panel22.bmp", EncodeBmp(Picture(120, 21, 0x304050))},
                  {"Form_Cart1.bmp", EncodeBmp(Picture(420, 330, 0x203040))},
                  {"SelFNpcRect.bmp", EncodeBmp(Picture(171, 33, 0x404040))},
                  {"icon_transition1.bmp", EncodeBmp(Picture(66, 11, 0x101010))},
                  {"icon_transition2.bmp", EncodeBmp(Picture(66, 11, 0x20C0F0))}});
    Player = new TPlayer;
    Player->Name = "Bench";
    Player->CartFlag = 1;
    for (size_t k = 1; k <= 4; ++k) {
      Player->Followers[k] = std::make_unique<TFollowNpc>();
      Player->Followers[k]->Id = int32_t(20000 + k);
      Player->Followers[k]->Name = "General" + std::to_string(k);
      Player->Followers[k]->Hp = 500;
      Player->Followers[k]->Level = 40;
    }
    for (size_t k = 1; k <= 6; ++k) {
      Player->InnGenerals[k].Id = uint16_t(21000 + k);
      Player->InnGenerals[k].Name = "Inn" + std::to_string(k);
      Player->InnGenerals[k].Hp = 300;
      Player->InnGenerals[k].Level = 30;
    }
    Px_HInputDevice = new TPx_HInputDevice;
    Px_UIHandler = new TPx_UIHandler(Px_HInputDevice);
    rank = new TOy_GalaxyRankForm;
    Px_UIHandler->Add(rank);
    // The body without its code byte, as the dispatcher hands it.
    std::string body{char(9), char(99), char(1), char(12), char(0)};
    for (int32_t e = 0; e < 12; ++e) {
      std::string entry(TOy_GalaxyRankForm::EntrySize, '\0');
      entry[4] = char(1 + e % 3);
      entry[5] = 5;
      entry.replace(6, 5, "Team" + std::string(1, char('A' + e)));
      entry[20] = char(12 - e);
      body += entry;
    }
    rank->RevRankList(body);
    rank->Show();
    cart = new TLv_CartToInnForm;
    Px_UIHandler->Add(cart);
    cart->Show();
    cart->FollowerSel = 2;
    cart->InnSel = 3;
    cart->Progress = 11;
    Px_HInputDevice->SetMousePos(0, 590);
  }
  ~TRankCartFixture() {
    delete Px_UIHandler;
    Px_UIHandler = nullptr;
    delete Px_HInputDevice;
    Px_HInputDevice = nullptr;
    delete Player;
    Player = nullptr;
    delete PicDB;
    PicDB = nullptr;
  }
  ProgramFolder folder;
  TDXDraw draw;
  TOy_GalaxyRankForm* rank = nullptr;  // the registry's
  TLv_CartToInnForm* cart = nullptr;   // the registry's
};

// One window of the fixture shown, the other hidden: the cost of the shown one per frame.
void RunRankCartFrames(benchmark::State& state, bool rankShown) {
  TRankCartFixture fixture;
  fixture.rank->SetVisible(rankShown);
  fixture.cart->SetVisible(!rankShown);
  if (rankShown && fixture.rank->List.GetCount() < 5) {
    FailRun(state, "the arena rank window holds no full page");
    return;
  }
  if (!rankShown && fixture.cart->Progress == 0) {
    FailRun(state, "the cart-to-inn window shows no journey");
    return;
  }
  double totalMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Px_HInputDevice->ClearStopObject();
    Px_UIHandler->UpdateAll();
    Px_UIHandler->Frame();
    benchmark::DoNotOptimize(Px_HInputDevice->FStopObject);
    totalMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["ms_per_frame"] = benchmark::Counter(totalMs, benchmark::Counter::kAvgIterations);
  state.counters["share_of_30ms_tick"] =
      benchmark::Counter(totalMs / FrameTickMs, benchmark::Counter::kAvgIterations);
}

void BM_ArenaRankWindowFrame(benchmark::State& state) {
  RunRankCartFrames(state, true);
}
BENCHMARK(BM_ArenaRankWindowFrame)->Unit(benchmark::kMicrosecond);

void BM_CartToInnWindowFrame(benchmark::State& state) {
  RunRankCartFrames(state, false);
}
BENCHMARK(BM_CartToInnWindowFrame)->Unit(benchmark::kMicrosecond);

// The point shop shown on a page of ten goods: its skin, list heading, the goods' icons and the
// page and balance digits, the list rebuilt from the index each frame.
struct TPointShopFixture {
  TPointShopFixture() {
    std::vector<PackMember> pictures{{"Form_GS.bmp", EncodeBmp(Picture(200, 206, 0x2C3C50))},
                                     {"Panel_GS.bmp", EncodeBmp(Picture(186, 144, 0x203040))},
                                     {"icon_GS_ListBar.bmp", EncodeBmp(Picture(650, 22, 0x304860))},
                                     {"btn_GS_1_0.bmp", EncodeBmp(Picture(51, 90, 0x285078))},
                                     {"btn_GS_1_1.bmp", EncodeBmp(Picture(51, 90, 0x386028))},
                                     {"Number_MB2.bmp", EncodeBmp(Picture(110, 12, 0xF0F0F0))},
                                     {"501.bmp", EncodeBmp(Picture(32, 32, 0x30A040))}};
    OpenPictures(folder, draw, pictures);
    TRecordFileWriter items = table_rows::ItemFile();
    for (uint16_t n = 0; n < 10; ++n)
      items.Add(table_rows::Item(uint16_t(501 + n)).Name("goods" + std::to_string(n)).Picture(501));
    FItem = new TFItem;
    FItem->ReadRecords(items.Bytes());
    Player = new TPlayer;
    Px_HInputDevice = new TPx_HInputDevice;
    Px_UIHandler = new TPx_UIHandler(Px_HInputDevice);
    shop = new TUb_GSForm;
    Px_UIHandler->Add(shop);
    for (int32_t p = 1; p <= 10; ++p)
      *GoodsIndex.At(1, 1, p) = TGoodsEntry{uint16_t(500 + p), uint16_t(10 * p), 1, 20, 1};
    GoodsIndex.Counts[1][1] = 10;
    shop->Reset();
    Player->ShopPoints = 12345;
    shop->Show();
    Px_HInputDevice->SetMousePos(300, 200);
  }
  ~TPointShopFixture() {
    FreeRegistryAndPlayer();
    delete FItem;
    FItem = nullptr;
    delete PicDB;
    PicDB = nullptr;
    GoodsIndex = TGoodsIndex{};
  }
  ProgramFolder folder;
  TDXDraw draw;
  TUb_GSForm* shop = nullptr;  // the registry's
};

void BM_PointShopFrame(benchmark::State& state) {
  TPointShopFixture fixture;
  Px_UIHandler->UpdateAll();
  Px_UIHandler->Frame();
  if (!fixture.shop->Visible || fixture.shop->List.Names.size() != 10) {
    FailRun(state, "the point shop showed no full page");
    return;
  }
  TimeRegistryFrames(state, [&] { benchmark::DoNotOptimize(fixture.shop->List.Names.data()); });
}
BENCHMARK(BM_PointShopFrame)->Unit(benchmark::kMicrosecond);

// The slot machine on its own pictures, a full prize set in the ring, spinning without end: a
// new win starts as soon as the wheel stops.
struct TSlotFixture {
  TSlotFixture() {
    std::vector<PackMember> members = {{"form_Slot.bmp", EncodeBmp(Picture(490, 490, 0x382A48))},
                                       {"Icon_Slot.bmp", EncodeBmp(Picture(32, 32, 0x202838))},
                                       {"btn_close_s.bmp", EncodeBmp(Picture(17, 51, 0x902828))}};
    for (int32_t g = 1; g <= 4; ++g)
      members.push_back({"Icon_Bulb" + std::to_string(g) + ".bmp",
                         EncodeBmp(Picture(g <= 2 ? 60 : 95, (g <= 2 ? 12 : 19) * 5, 0xC0A020))});
    OpenPictures(folder, draw, members);
    Px_HInputDevice = new TPx_HInputDevice;
    Px_UIHandler = new TPx_UIHandler(Px_HInputDevice);
    Nz_Slotform = new TNz_Slotform;
    Px_UIHandler->Add(Nz_Slotform);
    std::string prizes{char(72), char(1)};
    for (int32_t k = 1; k <= 16; ++k)
      prizes += std::string{char(0x65 + k), char(0x52), char(k), char(k)};
    Nz_Slotform->RevPrizeSet(prizes.substr(1));
    Nz_Slotform->Show();
    Px_HInputDevice->SetMousePos(0, 590);
  }
  ~TSlotFixture() {
    delete Px_UIHandler;
    Px_UIHandler = nullptr;
    Nz_Slotform = nullptr;
    delete Px_HInputDevice;
    Px_HInputDevice = nullptr;
    delete PicDB;
    PicDB = nullptr;
  }
  // The win on cell 5 (the data after the code byte, as the dispatcher hands it).
  const std::string win{char(2), char(5), char(0), char(0), char(0x6A), char(0x52), char(5)};
  ProgramFolder folder;
  TDXDraw draw;
};

void BM_SlotMachineSpinningFrame(benchmark::State& state) {
  TSlotFixture fixture;
  TNz_Slotform& slot = *Nz_Slotform;
  slot.RevWin(fixture.win);
  Px_UIHandler->UpdateAll();
  Px_UIHandler->Frame();
  if (!slot.Visible || !slot.Spinning || slot.BulbIcons[4] < 0 || slot.Cells[5].ItemId == 0) {
    FailRun(state, "the slot machine is not spinning on its pictures");
    return;
  }
  double totalMs = 0;
  for (auto _ : state) {
    if (!slot.Spinning) slot.RevWin(fixture.win);
    const auto start = std::chrono::steady_clock::now();
    Px_HInputDevice->ClearStopObject();
    Px_UIHandler->UpdateAll();
    Px_UIHandler->Frame();
    benchmark::DoNotOptimize(slot.Cursor);
    totalMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["ms_per_frame"] = benchmark::Counter(totalMs, benchmark::Counter::kAvgIterations);
  state.counters["share_of_30ms_tick"] =
      benchmark::Counter(totalMs / FrameTickMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SlotMachineSpinningFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
// The friend list on its army page: 104 member records (the commander, three deputies and 99
// members, every one with a figure of set 006 or 007 and mail waiting), every one of them and
// 2,000 other players in the world-player cache.
struct TFriendListFixture {
  TFriendListFixture() {
    OpenPictures(folder, draw,
                 {{"form_Mailplus.bmp", EncodeBmp(Picture(290, 444, 0x283848))},
                  {"online.bmp", EncodeBmp(Picture(16, 16, 0x20C040))},
                  {"offline.bmp", EncodeBmp(Picture(16, 16, 0x606060))},
                  {"Icon_LV.bmp", EncodeBmp(Picture(18, 12, 0x408060))},
                  {"anim_Gotmail.bmp", EncodeBmp(Picture(70, 50, 0xC0A020))},
                  {"Number_MB2.bmp", EncodeBmp(Picture(110, 12, 0xF0F0F0))}});
    InitTextSystem(draw);
    WriteFigureSet(folder, "006", 6001, 0x80A040);
    WriteFigureSet(folder, "007", 7001, 0x4080A0);
    kind1 = std::make_unique<Trole_show>("006", 26);
    kind2 = std::make_unique<Trole_show>("007", 27);
    RoleShow006 = kind1.get();
    RoleShow007 = kind2.get();
    InfoHuman = new THuman(-2);
    Player = new TPlayer;
    Player->Id = 5000;  // no member: every row but the empty one has its mail button
    Player->OrganId = 21;
    WHumManage = new TWHumManage;
    OrganManage = new THx_OrganManage;
    OrganManage->ArmyName = "Lions";
    OrganManage->DeputyCount = 3;
    OrganManage->FoundingDate = 46357.0;
    OrganManage->ArmyMemberCount = ArmyMemberSlots - 1;
    for (int32_t i = 1; i < ArmyMemberSlots; ++i) {
      TArmyMember& m = OrganManage->ArmyMembers[size_t(i)];
      m.Id = uint32_t(i);
      m.Name = "Member" + std::to_string(i);
      m.Level = uint8_t(i);
      m.BodyKind = uint8_t(1 + i % 2);
      m.Figure = 1;
      m.Unread = 1;
    }
    for (int32_t e = 1; e <= 2100; ++e) {
      TWorldPlayer* w = TWHumManage::MakeEntry(e);
      w->Id = e <= ArmyMemberSlots ? e : 100000 + e;
      w->Name = "P" + std::to_string(e);
      w->BodyType = uint8_t(1 + e % 2);
      w->LookNo = 1;
    }
    Px_HInputDevice = new TPx_HInputDevice;
    Px_UIHandler = new TPx_UIHandler(Px_HInputDevice);
    window = new TVu_ICQList;
    Px_UIHandler->Add(window);
    window->Show();
    window->SelectPage(1);
    Px_HInputDevice->SetMousePos(0, 590);
  }
  ~TFriendListFixture() {
    delete Px_UIHandler;
    Px_UIHandler = nullptr;
    delete Px_HInputDevice;
    Px_HInputDevice = nullptr;
    delete OrganManage;
    OrganManage = nullptr;
    TWHumManage::FreeCache();
    delete WHumManage;
    WHumManage = nullptr;
    delete Player;
    Player = nullptr;
    delete InfoHuman;
    InfoHuman = nullptr;
    RoleShow006 = RoleShow007 = nullptr;
    FreeTextSystem();
    delete PicDB;
    PicDB = nullptr;
  }
  ProgramFolder folder;
  TDXDraw draw;
  std::unique_ptr<Trole_show> kind1, kind2;
  TVu_ICQList* window = nullptr;  // the registry's
};

void BM_FriendListArmyPageFrame(benchmark::State& state) {
  TFriendListFixture fixture;
  Px_UIHandler->UpdateAll();
  Px_UIHandler->Frame();
  if (!fixture.window->Visible || fixture.window->PageKind != 1 ||
      !fixture.window->MailButtons[1].Visible) {
    FailRun(state, "the friend list shows no army page to draw");
    return;
  }
  double totalMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Px_HInputDevice->ClearStopObject();
    Px_UIHandler->UpdateAll();
    Px_UIHandler->Frame();
    benchmark::DoNotOptimize(fixture.window->BlinkFrame);
    totalMs +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["ms_per_frame"] = benchmark::Counter(totalMs, benchmark::Counter::kAvgIterations);
  state.counters["share_of_30ms_tick"] =
      benchmark::Counter(totalMs / FrameTickMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FriendListArmyPageFrame)->Unit(benchmark::kMicrosecond);

// The chess-piece table with every place full: the table's own pictures, the seated players in
// the world-player cache with figures of set 006, and the table drawn as the game draws it in the
// world layer and above the overlays.
struct TChessTableFixture {
  TChessTableFixture() : still(size_t(800) * 600) {
    fv_Init(0);
    fv_CheckMMX_Bit16(1);
    draw.Initialize();
    BmpPicture sheet = Picture(7 * 62, 5 * 62, 0xC0A060);
    for (int32_t y = 0; y < sheet.height; ++y)
      for (int32_t x = 0; x < sheet.width; ++x)
        if (x % 62 < 4 || y % 62 < 4) sheet.pixels[size_t(y * sheet.width + x)] = 0x00FF00;
    std::vector<PackMember> members = {{"ZMC_Piece.bmp", EncodeBmp(sheet)},
                                       {"ZMC_Status.bmp", EncodeBmp(Picture(170, 80, 0x405878))},
                                       {"btn_readme.bmp", EncodeBmp(Picture(70, 25, 0x286878))}};
    for (int32_t a = 1; a <= 4; ++a)
      members.push_back(
          {"ZMC_Btn" + std::to_string(a) + ".bmp", EncodeBmp(Picture(78, 270, 0x806020))});
    folder.Write("pic\\images.Bmg", EncodePack(members));
    JpegPicture table;
    table.width = 800;
    table.height = 600;
    table.pixels.assign(size_t(800) * 600, 0x2A5030);
    folder.Write("pic\\map31.Jmg", EncodePack({{"ZMChess.jpg", EncodeJpeg(table)}}));
    PicDB = new TPx_CachePicDB;
    PicDB->SetDXDraw(&draw);
    PicDB->BudgetBytes = 1638400;
    PicDB->RegisterPack(AppPath + "pic\\images.Bmg");
    PicDB->RegisterPack(AppPath + "pic\\map31.Jmg");
    PicDB->SetTargetBuffer(still.data());
    InitTextSystem(draw);
    WriteFigureSet(folder, "006", 6001, 0x80A040);
    kind1 = std::make_unique<Trole_show>("006", 26);
    RoleShow006 = kind1.get();
    Player = new TPlayer;
    Player->Id = 4000;
    Player->Name = "Newcomer";
    Player->Money = 123456;
    Player->BodyType = 1;
    Player->LookNo = 1;
    WHumManage = new TWHumManage;
    for (int32_t e = 1; e <= 3; ++e) {
      TWorldPlayer* w = TWHumManage::MakeEntry(e);
      w->Id = 4000 + e;
      w->Name = "Seat" + std::to_string(e + 1);
      w->BodyType = 1;
      w->LookNo = 1;
    }
    Oy_ZMChessResult = new TOy_ZMChessResult;
    Oy_ZMChessBackGrd = new TOy_ZMChessBackGrd;
    Oy_ZMChessMain = new TOy_ZMChessMain;
    TOy_ZMChessMain& game = *Oy_ZMChessMain;
    game.Player->Seat = 1;
    game.State = 3;
    game.TurnSeat = 3;
    game.TurnLight = 2;
    game.PileCount = 32;
    game.DiscardCount = 32;
    for (size_t i = 1; i <= 32; ++i) game.Discards[i] = uint8_t(10 * (1 + i % 2) + 1 + i % 7);
    for (size_t seat = 1; seat <= 4; ++seat) {
      game.SeatState[seat] = 1;
      game.SeatIds[seat] = int32_t(4000 + seat - 1);
      game.SeatNames[seat] = "Seat" + std::to_string(seat);
      game.SeatCash[seat] = 5000;
      for (size_t slot = 1; slot <= 5; ++slot)
        game.SeatHands[seat][slot] = uint8_t(10 * (1 + seat % 2) + slot);
    }
    game.Player->Pieces = game.SeatHands[1];
    game.CopyHand();
  }
  ~TChessTableFixture() {
    delete Oy_ZMChessMain;
    Oy_ZMChessMain = nullptr;
    delete Oy_ZMChessBackGrd;
    Oy_ZMChessBackGrd = nullptr;
    delete Oy_ZMChessResult;
    Oy_ZMChessResult = nullptr;
    TWHumManage::FreeCache();
    delete WHumManage;
    WHumManage = nullptr;
    delete Player;
    Player = nullptr;
    RoleShow006 = nullptr;
    FreeTextSystem();
    delete PicDB;
    PicDB = nullptr;
  }
  ProgramFolder folder;
  TDXDraw draw;
  std::vector<uint16_t> still;
  std::unique_ptr<Trole_show> kind1;
};

void BM_ChessTableFullFrame(benchmark::State& state) {
  TChessTableFixture fixture;
  TOy_ZMChessBackGrd& table = *Oy_ZMChessBackGrd;
  table.DrawTable();
  table.DrawOver();
  // The pile's first piece, a discard of the last row and the own hand's fifth piece must reach
  // the world's buffer, or there is nothing to measure.
  const auto at = [&](int32_t x, int32_t y) { return fixture.still[size_t(y * 800 + x)]; };
  const TRect pile = TOy_ZMChessBackGrd::PilePlace(1);
  const uint16_t back = uint16_t(0xC0 >> 3 << 11 | 0xA0 >> 2 << 5 | 0x60 >> 3);
  if (table.BackIndex == -1 || table.PieceIndex == -1 || table.StatusIndex == -1 ||
      at(pile.Left + 20, pile.Top + 20) != back || at(160 + 62 * 5 + 31 + 30, 460 + 30) != back ||
      at(400, 200 + 49 * 5 + 20) != back) {
    FailRun(state, "the chess table drew no full table");
    return;
  }
  TimeFrames(state, [&] {
    table.DrawTable();
    table.DrawOver();
    benchmark::DoNotOptimize(fixture.still[size_t(300 * 800 + 400)]);
  });
}
BENCHMARK(BM_ChessTableFullFrame)->Unit(benchmark::kMicrosecond);
}  // namespace

namespace {
// The army window on its emblem page and the allies list, both over the same pictures: the
// palette, the skins and the presence marks; six emblem samples in the user folder and an
// emblem for each of the six armies of the list.
struct TEmblemWindowsFixture {
  TEmblemWindowsFixture() {
    OpenPictures(folder, draw,
                 {{"form_modulePlus.bmp", EncodeBmp(Picture(200, 206, 0x283848))},
                  {"form_module.bmp", EncodeBmp(Picture(200, 180, 0x283848))},
                  {"icon_Pallette.bmp", EncodeBmp(Picture(124, 34, 0x80A040))},
                  {"panel9.bmp", EncodeBmp(Picture(50, 50, 0x202830))},
                  {"panel10.bmp", EncodeBmp(Picture(50, 50, 0x202830))},
                  {"btn_module1.bmp", EncodeBmp(Picture(70, 75, 0x385068))},
                  {"icon_online.bmp", EncodeBmp(Picture(16, 16, 0x20C040))},
                  {"icon_offline.bmp", EncodeBmp(Picture(16, 16, 0x606060))}});
    InitEnsignPalette();
    TEnsign sample;
    for (int32_t n = 0; n < EnsignPixels; ++n) SetEnsignPixel(sample, n, uint8_t(n % 16));
    for (int32_t k = 0; k < 6; ++k)
      folder.Write("user\\sample" + std::to_string(k) + ".ens",
                   std::string(sample.begin(), sample.end()));
    InitTextSystem(draw);
    Player = new TPlayer;
    Player->Id = 5000;
    Player->ArmyLeaderId = 5000;
    Player->OrganId = 21;
    WHumManage = new TWHumManage;
    OrganManage = new THx_OrganManage;
    OrganManage->PostIds[1] = 5000;
    for (uint32_t a = 0; a < 6; ++a) {
      auto e = std::make_unique<TArmyEntry>();
      e->ArmyId = 30 + a;
      e->LeaderId = 7000 + a;
      e->Name = "Army" + std::to_string(a);
      e->LeaderName = "Leader" + std::to_string(a);
      e->Order = uint8_t(a);
      OrganManage->ArmyList.push_back(std::move(e));
      TEmblemRecord r;
      r.ArmyId = 30 + a;
      r.Pixels = sample;
      r.Version = 1;
      OrganManage->Emblems.push_back(r);
    }
    Px_HInputDevice = new TPx_HInputDevice;
    Px_UIHandler = new TPx_UIHandler(Px_HInputDevice);
    army = new TPx_ArmyForm;
    Px_UIHandler->Add(army);
    allies = new TPx_AllyListForm;
    Px_UIHandler->Add(allies);
    Px_HInputDevice->SetMousePos(0, 590);
  }
  ~TEmblemWindowsFixture() {
    delete Px_UIHandler;
    Px_UIHandler = nullptr;
    delete Px_HInputDevice;
    Px_HInputDevice = nullptr;
    delete OrganManage;
    OrganManage = nullptr;
    delete WHumManage;
    WHumManage = nullptr;
    delete Player;
    Player = nullptr;
    FreeTextSystem();
    delete PicDB;
    PicDB = nullptr;
  }
  ProgramFolder folder;
  TDXDraw draw;
  TPx_ArmyForm* army = nullptr;        // the registry's
  TPx_AllyListForm* allies = nullptr;  // the registry's
};

void BM_ArmyEmblemPageFrame(benchmark::State& state) {
  TEmblemWindowsFixture fixture;
  TPx_ArmyForm& form = *fixture.army;
  form.Show();
  form.SelectPage(3);
  for (int32_t n = 0; n < EnsignPixels; ++n) form.Cells[size_t(n)] = uint8_t((n / 7) % 16);
  form.UpdatePreview();
  // An ellipse across most of the grid, being dragged.
  form.Tool = 4;
  form.Drawing = 1;
  form.StrokeStart = {1, 2};
  form.StrokeEnd = {22, 20};
  Px_UIHandler->UpdateAll();
  Px_UIHandler->Frame();
  if (!form.Visible || form.Page != 3 || form.Samples.size() != 6 || form.PalettePicture < 0) {
    FailRun(state, "the emblem page shows no grid, samples or palette to draw");
    return;
  }
  TimeRegistryFrames(state, [&] { benchmark::DoNotOptimize(form.EditorEmblem); });
}
BENCHMARK(BM_ArmyEmblemPageFrame)->Unit(benchmark::kMicrosecond);

void BM_AllyListFiveEmblemLinesFrame(benchmark::State& state) {
  TEmblemWindowsFixture fixture;
  TPx_AllyListForm& form = *fixture.allies;
  form.Show();
  Px_UIHandler->UpdateAll();
  Px_UIHandler->Frame();
  bool allEmblems = true;
  for (uint8_t has : form.RowHasEmblem) allEmblems = allEmblems && has == 1;
  if (!form.Visible || form.ArmyLines.GetCount() != 6 || !allEmblems) {
    FailRun(state, "the allies list shows no five lines with emblems to draw");
    return;
  }
  TimeRegistryFrames(state, [&] { benchmark::DoNotOptimize(form.RowOnline); });
}
BENCHMARK(BM_AllyListFiveEmblemLinesFrame)->Unit(benchmark::kMicrosecond);
// The lotto betting screen on its own pictures: the board's 42 ball strips (one under the
// mouse, five chosen), 20 bets of five two-digit numbers, the pool's digits, the words and the
// table over the full-screen picture.
struct TLottoFixture {
  TLottoFixture() {
    fv_Init(0);
    fv_CheckMMX_Bit16(1);
    draw.Initialize();
    buffer.assign(size_t(draw.SurfaceWidth()) * size_t(draw.SurfaceHeight()), 0);
    JpegPicture back;
    back.width = 800;
    back.height = 600;
    back.pixels.assign(size_t(800) * 600, 0x204060);
    folder.Write("pic\\lotto.Jmg", EncodePack({{"LOGround01.jpg", EncodeJpeg(back)}}));
    std::vector<PackMember> members = {{"LTable01.bmp", EncodeBmp(Picture(200, 440, 0x604020))},
                                       {"Number_MB2.bmp", EncodeBmp(Picture(110, 12, 0xC0C0C0))}};
    for (int32_t n = 1; n <= 42; ++n)
      members.push_back(
          {"Ball0" + std::to_string(n) + ".bmp", EncodeBmp(Picture(40, 120, 0x2080F0))});
    for (int32_t d = 0; d <= 9; ++d)
      members.push_back(
          {"LNum" + std::to_string(d) + ".bmp", EncodeBmp(Picture(26, 36, 0xF0C000))});
    for (int32_t w = 1; w <= 3; ++w)
      members.push_back(
          {"LWord0" + std::to_string(w) + ".bmp", EncodeBmp(Picture(300, 60, 0xE0E0E0))});
    folder.Write("pic\\lotto.Bmg", EncodePack(members));
    PicDB = new TPx_CachePicDB;
    PicDB->SetDXDraw(&draw);
    PicDB->SetTargetBuffer(buffer.data());
    PicDB->BudgetBytes = 1638400;
    PicDB->RegisterPack(AppPath + "pic\\lotto.Jmg");
    PicDB->RegisterPack(AppPath + "pic\\lotto.Bmg");
    LoadNumberPictures();
    LottoManager = new TLottoManager;
    for (int32_t k = 1; k <= 20; ++k)
      LottoManager->RevBetRecord(std::string{char(1), char(1), char(k), char(10 + k), char(20 + k),
                                             char(30 + k), char(40)});
    for (int32_t n : {3, 14, 25, 36, 42}) LottoManager->ToggleNumber(n);
    LottoManager->RevPoolAmount(std::string{char(2), char(0x87), char(0xD6), char(0x12), char(0)});
    LottoManager->MouseMove(TShiftState{}, 145, 205);
  }
  ~TLottoFixture() {
    delete LottoManager;
    LottoManager = nullptr;
    delete PicDB;
    PicDB = nullptr;
  }
  ProgramFolder folder;
  TDXDraw draw;
  std::vector<uint16_t> buffer;
};

void BM_LottoBettingScreenFrame(benchmark::State& state) {
  TLottoFixture fixture;
  TLottoManager& lotto = *LottoManager;
  const bool pictures = lotto.BackIndex != -1 && lotto.TableIndex != -1 &&
                        std::none_of(lotto.BallIndex.begin() + 1, lotto.BallIndex.end(),
                                     [](int32_t i) { return i == -1; }) &&
                        NumberPictures[LottoPlainDigits] != -1;
  if (!pictures || lotto.BetCount != 20 || lotto.ChosenCount != 5 || lotto.PoolAmount != 1234567 ||
      lotto.HoverColumn != 1) {
    FailRun(state, "the betting screen has not its pictures, bets, choice, pool and hover");
    return;
  }
  TimeFrames(state, [&] {
    lotto.Draw();
    benchmark::DoNotOptimize(fixture.buffer.data());
  });
}
BENCHMARK(BM_LottoBettingScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {
// The donation window over a bag of 25 stacks that are all offered: plain goods of every kind
// the window names and siege carts, three of them chosen.
struct TDonateFixture {
  TDonateFixture() {
    OpenPictures(folder, draw,
                 {{"form_Donate.bmp", EncodeBmp(Picture(422, 325, 0x283848))},
                  {"panel16.bmp", EncodeBmp(Picture(120, 20, 0x202020))},
                  {"icon_Resource1.bmp", EncodeBmp(Picture(24, 24, 0x806040))},
                  {"12.bmp", EncodeBmp(Picture(32, 32, 0x40A060))}});
    InitTextSystem(draw);
    using namespace table_rows;
    TRecordFileWriter items = ItemFile();
    // Donation kinds 1..8 and 10..21: every one offered.
    for (uint16_t k = 0; k < 20; ++k)
      items.Add(Item(uint16_t(400 + k))
                    .Name("goods")
                    .Picture(12)
                    .Kind(9)
                    .U8(46, uint8_t(k < 8 ? k + 1 : k + 2))
                    .U8(47, uint8_t(3 + k)));
    for (uint16_t k = 5; k <= 9; ++k)
      items.Add(Item(uint16_t(53000 + k)).Name("cart").Picture(12).Kind(9).Category(53));
    FItem = new TFItem;
    FItem->ReadRecords(items.Bytes());
    Player = new TPlayer;
    Player->OrganId = 21;
    Player->Money = 100000;
    for (uint8_t i = 1; i <= 25; ++i) {
      const uint16_t id = i <= 20 ? uint16_t(400 + i - 1) : uint16_t(53000 + i - 16);
      Player->Bag[i].Put(id, 5, 0, 0, 0, 0, 0, 0);
    }
    OrganManage = new THx_OrganManage;
    Px_HInputDevice = new TPx_HInputDevice;
    Px_UIHandler = new TPx_UIHandler(Px_HInputDevice);
    window = new TPx_DonateForm;
    Px_UIHandler->Add(window);
    window->Show();
    for (int32_t n : {3, 12, 22}) window->SlotClick(n);
    Px_HInputDevice->SetMousePos(0, 590);
  }
  ~TDonateFixture() {
    FreeRegistryAndPlayer();
    delete OrganManage;
    OrganManage = nullptr;
    delete FItem;
    FItem = nullptr;
    FreeTextSystem();
    delete PicDB;
    PicDB = nullptr;
  }
  ProgramFolder folder;
  TDXDraw draw;
  TPx_DonateForm* window = nullptr;  // the registry's
};

void BM_DonateWindowFrame(benchmark::State& state) {
  TDonateFixture fixture;
  Px_UIHandler->UpdateAll();
  Px_UIHandler->Frame();
  int32_t offered = 0;
  for (int32_t i = 1; i <= 25; ++i) offered += fixture.window->Slots[size_t(i)].ItemId != 0;
  if (!fixture.window->Visible || offered != 25 || fixture.window->Gains[5] == 0) {
    FailRun(state, "the donation window offers no full bag to draw");
    return;
  }
  TimeRegistryFrames(state, [&] { benchmark::DoNotOptimize(fixture.window->Slots[25].ItemId); });
}
BENCHMARK(BM_DonateWindowFrame)->Unit(benchmark::kMicrosecond);
}  // namespace

namespace {
// The army member list on its second page: five full rows (a name, merit, level, presence, the
// task-master mark, a lead-kind icon from the item table and the commander's four action buttons
// each), one name highlighted, every member and 2,000 other players in the world-player cache.
struct TArmyMemberListFixture {
  TArmyMemberListFixture() {
    std::vector<PackMember> pictures{{"form_Mailplus.bmp", EncodeBmp(Picture(290, 500, 0x283848))},
                                     {"online.bmp", EncodeBmp(Picture(16, 16, 0x20C040))},
                                     {"offline.bmp", EncodeBmp(Picture(16, 16, 0x606060))},
                                     {"OnBusy.bmp", EncodeBmp(Picture(16, 16, 0xC04020))},
                                     {"Away.bmp", EncodeBmp(Picture(16, 16, 0xC0C020))},
                                     {"icon_TaskMaster.bmp", EncodeBmp(Picture(24, 24, 0x8040C0))},
                                     {"Icon_LV.bmp", EncodeBmp(Picture(18, 12, 0x408060))},
                                     {"Number_MB2.bmp", EncodeBmp(Picture(110, 12, 0xF0F0F0))},
                                     {"530.bmp", EncodeBmp(Picture(28, 28, 0xA06030))}};
    for (int32_t a = 1; a <= 4; ++a)
      pictures.push_back(
          {"Btn_ArmyList" + std::to_string(a) + ".bmp", EncodeBmp(Picture(132, 25, 0x304860))});
    OpenPictures(folder, draw, pictures);
    InitTextSystem(draw);
    TRecordFileWriter items = table_rows::ItemFile();
    for (uint16_t n : {53001, 53002, 53003, 53004, 53012, 53013, 53014, 53015})
      items.Add(table_rows::Item(n).Name("lead" + std::to_string(n)).Picture(530));
    FItem = new TFItem;
    FItem->ReadRecords(items.Bytes());
    Player = new TPlayer;
    Player->Id = 1;
    Player->ArmyLeaderId = 1;
    WHumManage = new TWHumManage;
    OrganManage = new THx_OrganManage;
    OrganManage->ArmyName = "Lions";
    OrganManage->DeputyCount = 3;
    OrganManage->ArmyMemberCount = 12;
    OrganManage->PostIds[1] = 1;
    for (int32_t i = 1; i <= OrganManage->ArmyMemberCount; ++i) {
      TArmyMember& m = OrganManage->ArmyMembers[size_t(i)];
      m.Id = uint32_t(i);
      m.Name = "Member" + std::to_string(i);
      m.Level = uint8_t(10 + i);
      m.Merit = 1000 * i;
      m.Rights[1] = 1;
      m.Rights[size_t(2 + i % 8)] = 1;
      m.Highlight = i == 7 ? 1 : 0;
    }
    for (int32_t e = 1; e <= 2100; ++e) {
      TWorldPlayer* w = TWHumManage::MakeEntry(e);
      w->Id = e <= OrganManage->ArmyMemberCount ? e : 100000 + e;
      w->Name = "P" + std::to_string(e);
      w->ExtraByte = uint8_t(e % 3);
    }
    Px_HInputDevice = new TPx_HInputDevice;
    Px_UIHandler = new TPx_UIHandler(Px_HInputDevice);
    window = new TPx_ArmyList;
    Px_UIHandler->Add(window);
    window->Show();
    window->NextPage();
    Px_HInputDevice->SetMousePos(0, 590);
  }
  ~TArmyMemberListFixture() {
    FreeRegistryAndPlayer();
    delete OrganManage;
    OrganManage = nullptr;
    TWHumManage::FreeCache();
    delete WHumManage;
    WHumManage = nullptr;
    delete FItem;
    FItem = nullptr;
    FreeTextSystem();
    delete PicDB;
    PicDB = nullptr;
  }
  ProgramFolder folder;
  TDXDraw draw;
  TPx_ArmyList* window = nullptr;  // the registry's
};

void BM_ArmyMemberListFrame(benchmark::State& state) {
  TArmyMemberListFixture fixture;
  Px_UIHandler->UpdateAll();
  Px_UIHandler->Frame();
  const TPx_ArmyList& list = *fixture.window;
  bool full = list.Visible && list.MemberPage == 1;
  for (int32_t r = 0; r < 5 && full; ++r)
    full = list.RowOnline[size_t(r)] != 0 && list.RowLeadKind[size_t(r)] != 0 &&
           list.ActionButtons[size_t(r)][0].Visible;
  if (!full) {
    FailRun(state, "the member list shows no page of five full rows to draw");
    return;
  }
  TimeRegistryFrames(state, [&] { benchmark::DoNotOptimize(fixture.window->MemberPage); });
}
BENCHMARK(BM_ArmyMemberListFrame)->Unit(benchmark::kMicrosecond);
}  // namespace

namespace {
// The warship dock with five ships, the fighting one selected with four fittings, and a full
// water-war bank: every frame rebuilds its 34 cells from the player's data.
struct TDockFixture {
  TDockFixture() {
    OpenPictures(folder, draw,
                 {{"Form_WaterWarInn.bmp", EncodeBmp(Picture(251, 543, 0x283848))},
                  {"Yes.bmp", EncodeBmp(Picture(16, 16, 0x20A020))},
                  {"No.bmp", EncodeBmp(Picture(16, 16, 0xA02020))},
                  {"12.bmp", EncodeBmp(Picture(32, 32, 0x40A060))}});
    InitTextSystem(draw);
    using namespace table_rows;
    TRecordFileWriter items = ItemFile();
    for (uint16_t k = 0; k < 30; ++k)
      items.Add(Item(uint16_t(47000 + k)).Name("fitting").Picture(12).Kind(2).Category(61));
    FItem = new TFItem;
    FItem->ReadRecords(items.Bytes());
    Player = new TPlayer;
    for (uint8_t s = 1; s <= 5; ++s) {
      Player->Ships[s].ItemId = uint16_t(47000 + s);
      for (uint16_t& c : Player->Ships[s].Cargo) c = uint16_t(47010 + s);
      Player->Ships[s].InUse = s == 4 ? 1 : 0;
    }
    Player->CurrentShip = 2;
    for (uint8_t i = 1; i <= 25; ++i)
      Player->WaterWarBank[i].Put(uint16_t(47000 + i % 30), 1, 0, 0, 0, 0, 0, 0);
    Px_HInputDevice = new TPx_HInputDevice;
    Px_UIHandler = new TPx_UIHandler(Px_HInputDevice);
    window = new TWaterWarInnForm;
    Px_UIHandler->Add(window);
    window->Show();
    Px_HInputDevice->SetMousePos(0, 590);
  }
  ~TDockFixture() {
    FreeRegistryAndPlayer();
    delete FItem;
    FItem = nullptr;
    FreeTextSystem();
    delete PicDB;
    PicDB = nullptr;
  }
  ProgramFolder folder;
  TDXDraw draw;
  TWaterWarInnForm* window = nullptr;  // the registry's
};

void BM_WarshipDockFrame(benchmark::State& state) {
  TDockFixture fixture;
  Px_UIHandler->UpdateAll();
  Px_UIHandler->Frame();
  int32_t filled = 0;
  for (size_t i = 1; i <= 25; ++i) filled += fixture.window->BankCells[i].ItemId != 0;
  for (size_t j = 1; j <= 4; ++j) filled += fixture.window->FittingCells[j].ItemId != 0;
  for (size_t s = 1; s <= 5; ++s) filled += fixture.window->BoatCells[s].ItemId != 0;
  if (!fixture.window->Visible || fixture.window->SelectedShip != 2 || filled != 34) {
    FailRun(state, "the dock shows no full set of cells to draw");
    return;
  }
  TimeRegistryFrames(state,
                     [&] { benchmark::DoNotOptimize(fixture.window->BankCells[25].ItemId); });
}
BENCHMARK(BM_WarshipDockFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
