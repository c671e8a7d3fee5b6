// The world frame of a crowded map: the map's JPEG pieces, 255 ground
// objects of three animated pictures (about 50 of them on the screen), 800
// other players (about 150 of them on the screen, all walking), the
// movement pass, the draw list, the character pass and the overlay pass,
// each figure drawn from a generated body set into the 800 x 600 frame
// buffer; the map is read from its package as the client reads it; then the
// same crowd dressed in five worn layers and a weapon each. And the
// path search at its worst: an open 40-cell diagonal, a maze of corridors
// whose goal is its deepest reachable cell, a blocked start and goal, and 50
// searches for 50 walk messages in one tick. And the crowd's frame under
// weather at its fullest (every weather pool full, 255 falling drops, 150
// fireworks, 150 water balls in flight, the rain's darkening) with 400
// clouds over a 12,000 x 12,000 map. And the crowd's frame at sea, with 255 floating items lit
// and marked and 40 wrecks, the water war's part stated as its share of the frame; and the same
// sea with its 250 ship-skill shots and 500 floating numbers all live. Each figure is reported
// as a share of the 30 ms tick, measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/run_failure.h"
#include "core/frame_globals.h"
#include "core/input_device.h"
#include "core/mouse_records.h"
#include "core/wire_transport.h"
#include "fight/fight_number.h"
#include "games/sea_warfare.h"
#include "games/water_manage.h"
#include "items/gd_thing_manage.h"
#include "items/item_table.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "media/wmg_data.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/random.h"
#include "spriteblit/spriteblit.h"
#include "tools/bmp_writer.h"
#include "tools/jma_writer.h"
#include "tools/jpeg_writer.h"
#include "tools/map_writer.h"
#include "tools/npc_writer.h"
#include "tools/pack_writer.h"
#include "tools/program_folder.h"
#include "tools/record_file_writer.h"
#include "tools/wem_writer.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/events/map_npc.h"
#include "world/map/map.h"
#include "world/map/path_search.h"
#include "world/map/small_map.h"
#include "world/npc_table.h"
#include "world/player/player.h"
#include "world/sky/cloud_manage.h"
#include "world/sky/effect_manage.h"
#include "world/sky/scene_weather_flags.h"

namespace {

constexpr double TickSeconds = 0.030;
constexpr int32_t Others = 800;

// One body figure: 8 poses of 4 frames, 40 x 80 palette pixels, a key
// pixel in every seven of each row (solid: an oval silhouette on a
// transparent ground, one run a row, as figures' frames mostly are).
JmaAction Body(int32_t id, bool solid = false) {
  JmaAction a;
  a.name = std::to_string(id) + ".act";
  a.framesPerPose = std::vector<uint8_t>(16, 4);
  for (int32_t f = 0; f < 16 * 4; ++f) {
    JmaFrameSpec frame;
    frame.canvasWidth = 64;
    frame.canvasHeight = 96;
    frame.anchorX = 12;
    frame.anchorY = 8;
    frame.width = 40;
    frame.height = 80;
    for (uint32_t y = 0; y < frame.height; ++y)
      for (uint32_t x = 0; x < frame.width; ++x) {
        const int32_t dx = int32_t(x) - 20, dy = int32_t(y) - 40;
        const bool key = solid ? dx * dx * 4 + dy * dy >= 39 * 39 : (x * 2 + y) % 7 == 0;
        frame.pixels.push_back(key ? 0 : uint8_t(16 + (x + f) % 32));
      }
    a.frames.push_back(frame);
  }
  for (uint32_t i = 0; i < 256; ++i) a.palette[i] = i * 0x010101u;
  return a;
}

double Share(const std::chrono::steady_clock::time_point& start, benchmark::State& state,
             double per = 1) {
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / double(std::max<int64_t>(state.iterations(), 1)) / per / TickSeconds;
}

// Map 1, 2400 x 1800 pixels in twelve JPEG pieces of 640 (the last column
// and row narrower), a ground of 20-pixel cells; 255 ground objects of three
// kinds spread over it, one in five within the first screen.
constexpr int32_t MapW = 2400, MapH = 1800;

void WriteMap(const ProgramFolder& folder) {
  MapFile map = OpenMap(MapW, MapH);
  std::vector<PackMember> pieces;
  uint16_t picture = 101;
  for (int32_t y = 0; y < MapH; y += 640)
    for (int32_t x = 0; x < MapW; x += 640) {
      JpegPicture jpeg;
      jpeg.width = std::min(640, MapW - x);
      jpeg.height = std::min(640, MapH - y);
      for (int32_t j = 0; j < jpeg.height; ++j)
        for (int32_t i = 0; i < jpeg.width; ++i)
          jpeg.pixels.push_back((i % 20 == 0 || j % 20 == 0)
                                    ? 0x3C6038u
                                    : 0x2A4A2Au + uint32_t(picture % 4) * 0x060606u);
      pieces.push_back({std::to_string(picture) + ".jpg", EncodeJpeg(jpeg)});
      map.pieces.push_back({picture++, uint16_t(x), uint16_t(y)});
    }
  // A torch of three frames, a fountain of four drawn with light and a
  // flag of two sorted with the characters.
  const std::vector<WemEntry> records = {{1, {9001, 0, 1, 3, 150, 20, 120, 255, 0}},
                                         {2, {9002, 0, 1, 4, 200, 60, 160, 160, 4}},
                                         {3, {9003, 0, 1, 2, 400, 30, 60, 255, 3}}};
  std::vector<PackMember> pictures;
  for (const WemEntry& e : records) {
    BmpPicture bmp;
    bmp.width = e.record.width;
    bmp.height = e.record.height;
    for (int32_t j = 0; j < bmp.height; ++j)
      for (int32_t i = 0; i < bmp.width; ++i)
        bmp.pixels.push_back((i + j) % 5 == 0 ? 0x00FF00u
                                              : 0x805010u + uint32_t(j % 16) * 0x040404u);
    pictures.push_back({std::to_string(e.record.picture) + ".bmp", EncodeBmp(bmp)});
  }
  for (int32_t k = 0; k < MapMaxGroundObjects; ++k) {
    const bool near = k % 5 == 0;
    const int32_t x = near ? (k * 41) % 780 : (k * 67) % (MapW - 40);
    const int32_t y = near ? 40 + (k * 23) % 540 : (k * 53) % (MapH - 40);
    map.grounds.push_back({uint32_t(1 + k % 3), uint16_t(x), uint16_t(y)});
  }
  // The ground items' money piles and their glint.
  for (const char* pile : {"GdMoney1", "GdMoney2", "GdMoney3", "GdMoney4", "GdMoney5"})
    pictures.push_back({std::string(pile) + ".bmp", EncodeSolidBmp(32, 32, 0xC0A020)});
  pictures.push_back({"blink.bmp", EncodeSolidBmp(32, 32 * 11, 0x303030)});
  folder.Write("pic\\map.Jmg", EncodePack(pieces));
  folder.Write("pic\\images30.Bmg", EncodePack(pictures));
  folder.Write("Data\\Ground.MMG", GroundPackage({{1, map}}));
  folder.Write("Data\\Wem.MMG", WemPackage(records));
}

struct TWorld {
  TWorld() {
    fv_Init(0);
    fv_CheckMMX_Bit16(1);
    draw.Initialize();
    buffer.assign(size_t(draw.SurfaceWidth()) * size_t(draw.SurfaceHeight()), 0);
    store.SetDXDraw(&draw);
    store.SetTargetBuffer(buffer.data());
    PicDB = &store;
    fMouse = &mouse;
    const JmaFiles files = EncodeJma({Body(1001)});
    folder.Write("jma\\001.jma", files.jma);
    folder.Write("jma\\001.jxa", files.jxa);
    RoleShow001 = new Trole_show("001", 1);
    FCtrl = new TFCtrl;
    FCtrl->InWorld = 1;
    WriteMap(folder);
    store.RegisterPack(AppPath + "pic\\map.Jmg");
    store.RegisterPack(AppPath + "pic\\images30.Bmg");
    GroundMmg = new THx_WmgData(AppPath + "Data\\Ground.MMG");
    WemMmg = new THx_WmgData(AppPath + "Data\\Wem.MMG");
    SetRandSeed(1);
    Map = new TMap(&draw, AppPath);
    Map->ReadMapFile(AppPath + "data\\1.Map");
    Map->SetViewOrigin(0, 0);
    Player = new TPlayer;
    Player->PlaceAt(400, 300);
    HumManage = new THumManage;
    HumManage->WorldReady = true;
    for (int32_t slot = 1; slot <= Others; ++slot) {
      TPlayers& p = *THumManage::MakePlayer(slot);
      p.Id = 100000 + slot;
      p.Present = true;
      p.LookNo = 1;
      // About one in five stands within the screen, the others up to 4,000 pixels away.
      const bool near = slot % 5 == 0;
      const int32_t x = near ? (slot * 37) % 800 : 800 + (slot * 53) % 3200;
      const int32_t y = near ? 100 + (slot * 29) % 500 : (slot * 31) % 4000;
      p.PlaceAt(x, y);
      p.SetDestination(x + 60, y + 40);
    }
    HumManage->UpdateHighestSlot();
    // The ground's table full of money piles, one in five on the screen, each drawn and hit-tested
    // under the mouse every frame.
    Px_HInputDevice = &input;
    GdThingManage = new TGdThingManage;
    for (int32_t k = 0; k < 255; ++k) {
      const bool near = k % 5 == 0;
      const int32_t x = near ? 20 + (k * 43) % 760 : 800 + (k * 59) % 3200;
      const int32_t y = near ? 40 + (k * 31) % 520 : (k * 47) % 4000;
      GdThingManage->AddMoney(uint32_t(1 + k * 397), x, y, false);
    }
    // A map of scene mode 2, which the mini-map explores.
    Player->MapNo = 1501;
    Player->SetSceneMode();
    miniMap.SetMap(Map);
  }
  ~TWorld() {
    // Left without saving: the benchmark keeps no explored cells.
    miniMap.Image.clear();
    miniMap.Clear();
    THumManage::FreePlayerTable();
    delete GdThingManage;
    GdThingManage = nullptr;
    Px_HInputDevice = nullptr;
    delete HumManage;
    HumManage = nullptr;
    delete Player;
    Player = nullptr;
    delete Map;
    Map = nullptr;
    delete WemMmg;
    WemMmg = nullptr;
    delete GroundMmg;
    GroundMmg = nullptr;
    delete FCtrl;
    FCtrl = nullptr;
    delete RoleShow001;
    RoleShow001 = nullptr;
    PicDB = nullptr;
    fMouse = nullptr;
  }
  TFakeClock clock{100000};
  ProgramFolder folder;
  TDXDraw draw;
  TPx_CachePicDB store;
  std::vector<uint16_t> buffer;
  TfMouse mouse;
  TPx_SmallMap miniMap;
  TPx_HInputDevice input;
};

void WorldFrame(TWorld& world) {
  world.clock.Advance(30);
  FrameTime = timeGetTime();
  HumManage->SetHoverObject(-1);
  MoveAllHumans();
  Map->Draw();
  world.miniMap.Explore();
  HumManage->BuildDrawList();
  HumManage->DrawHumans();
  HumManage->DrawOverlays();
}

void BM_WorldFrame(benchmark::State& state) {
  TWorld world;
  // Counted after a first frame, which decodes the pieces it shows.
  const auto frame = [&] { WorldFrame(world); };
  frame();
  if (Map->PieceIndex[1] < 0 || Map->GroundCount != MapMaxGroundObjects)
    FailRun(state, "the map was not read");
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    frame();
    benchmark::DoNotOptimize(world.buffer.data());
  }
  state.counters["tick_share"] = Share(start, state);
  state.counters["drawn_list"] = HumManage->DrawCount;
  // The share of the frame's pixels that the last frame painted: the map's
  // pieces cover the screen.
  const auto painted =
      std::count_if(world.buffer.begin(), world.buffer.end(), [](uint16_t p) { return p != 0; });
  state.counters["painted"] = double(painted) / double(world.buffer.size());
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same crowd dressed: every player of body type 1 wearing five items
// with layers of their own (hat, robe, boots, cloak, costume) and a weapon,
// each layer a figure of its own set.
struct TDressedWorld {
  struct TLayer {
    const char* Set;
    Trole_show** Global;
    int32_t Figure;
    uint8_t Slot;  // 0 for the body and the head
  };
  static constexpr std::array<TLayer, 8> Layers = {{{"002", &RoleShow002, 2001, 0},
                                                    {"002h", &RoleShow002h, 2101, 0},
                                                    {"002c", &RoleShow002c, 2201, 1},
                                                    {"pdz2", &RoleShowpdz2, 2302, 2},
                                                    {"002w", &RoleShow002w, 2050, 3},
                                                    {"pdz1", &RoleShowpdz1, 2304, 4},
                                                    {"pdz3", &RoleShowpdz3, 2305, 5},
                                                    {"002c", &RoleShow002c, 2214, 6}}};
  explicit TDressedWorld(bool solid = false) {
    std::map<std::string, std::vector<JmaAction>> sets;
    TRecordFileWriter items = table_rows::ItemFile();
    for (const TLayer& l : Layers) {
      sets[l.Set].push_back(Body(l.Figure, solid));
      if (l.Slot != 0)
        items.Add(table_rows::Item(uint16_t(200 + l.Slot))
                      .Kind(l.Slot)
                      .Figures(uint16_t(l.Figure), 1000));
    }
    for (const auto& [name, actions] : sets) {
      const JmaFiles files = EncodeJma(actions);
      world.folder.Write("jma\\" + name + ".jma", files.jma);
      world.folder.Write("jma\\" + name + ".jxa", files.jxa);
      made.push_back(std::make_unique<Trole_show>(name, 2));
      for (const TLayer& l : Layers)
        if (name == l.Set) *l.Global = made.back().get();
    }
    FItem = new TFItem;
    FItem->ReadRecords(items.Bytes());
    for (int32_t slot = 1; slot <= Others; ++slot) {
      TPlayers& p = *Players[size_t(slot)];
      p.BodyType = 1;
      p.HeadNo = 1;
      for (uint8_t s = 1; s <= 6; ++s) p.Equipment[s].ItemId = uint16_t(200 + s);
    }
  }
  ~TDressedWorld() {
    for (const TLayer& l : Layers) *l.Global = nullptr;
    delete FItem;
    FItem = nullptr;
  }
  TWorld world;
  std::vector<std::unique_ptr<Trole_show>> made;
};

void RunDressed(benchmark::State& state, bool solid) {
  TDressedWorld dressed(solid);
  WorldFrame(dressed.world);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    WorldFrame(dressed.world);
    benchmark::DoNotOptimize(dressed.world.buffer.data());
  }
  state.counters["tick_share"] = Share(start, state);
  state.counters["drawn_list"] = HumManage->DrawCount;
}

void BM_WorldFrameDressed(benchmark::State& state) {
  RunDressed(state, false);
}
BENCHMARK(BM_WorldFrameDressed)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same dressed crowd whose layers are solid silhouettes: the figure's
// share without the lattice of key pixels, which cuts each row of every
// layer into six runs.
void BM_WorldFrameDressedSolid(benchmark::State& state) {
  RunDressed(state, true);
}
BENCHMARK(BM_WorldFrameDressedSolid)->Unit(benchmark::kMillisecond)->UseRealTime();

// The crowd's frame at sea on a sea map of the lake battle: the 255 ground items float lit, each
// with its pick mark (the player may take them all), 40 ships sink on the screen as wrecks
// (a wreck that ends is sunk again), the boat icon runs and the target mark follows an event
// NPC. The water war's own work is timed within the frame and reported as its share of it.
struct TSeaWorld {
  static constexpr size_t Sinking = TWaterManage::WreckSlots;
  TSeaWorld() {
    std::vector<PackMember> pictures;
    pictures.push_back({"L0.bmp", EncodeSolidBmp(24, 5 * 24, 0xE0A020)});
    pictures.push_back({"L10695.bmp", EncodeSolidBmp(30, 8 * 10, 0xF0F0F0)});
    pictures.push_back({"L10682.bmp", EncodeSolidBmp(60, 4 * 30, 0x705030)});
    pictures.push_back({"L10592.bmp", EncodeSolidBmp(30, 8 * 10, 0xF04040)});
    pictures.push_back({"Boat01R.bmp", EncodeSolidBmp(40, 4 * 20, 0x305878)});
    // The volley's flight in its eight directions and its splash.
    for (int32_t k = 0; k < 8; ++k)
      pictures.push_back(
          {"L" + std::to_string(10570 + k) + ".bmp", EncodeSolidBmp(16, 6 * 16, 0xC0C0C0)});
    pictures.push_back({"L10600.bmp", EncodeSolidBmp(40, 4 * 40, 0x80A0E0)});
    world.folder.Write("pic\\images31.Bmg", EncodePack(pictures));
    world.store.RegisterPack(AppPath + "pic\\images31.Bmg");
    NpcEntry ship;
    ship.name = "Raider";
    ship.npcId = 23;
    ship.look = 1472;
    ship.raw = {{62, 1}};
    const std::vector<uint8_t> npcs = NpcFile({ship});
    world.folder.Write("Data\\Npc.Dat", std::string(npcs.begin(), npcs.end()));
    FNpc = new TFNpc;
    FNpc->LoadFromFile(AppPath + "Data\\Npc.Dat");
    for (size_t i = 1; i <= Sinking; ++i) {
      auto* npc = new TMapNpc(int32_t(800 + i));
      npc->LoadNpcRecord(23, false);
      npc->PlaceAt(int32_t(40 + (i * 97) % 720), int32_t(60 + (i * 53) % 500));
      npc->ScreenX = npc->X;
      npc->ScreenY = npc->Y;
      npc->RestPose = uint8_t(i % 8);
      MapNpcs[i] = npc;
    }
    WaterManage = new TWaterManage;
    Player->MapMode = 2;
    Player->AtSea = 1;
    Player->ShipKind = 1;
    Player->ShipStopped = 1;
    Player->WaterTargetKind = 3;
    Player->WaterTargetIndex = 1;
    WaterManage->SetBoatPicture(0);
    WaterManage->SetPlayerMark();
    // A minute on, everyone may take every item.
    world.clock.Advance(61000);
  }
  ~TSeaWorld() {
    delete WaterManage;
    WaterManage = nullptr;
    for (size_t i = 1; i <= Sinking; ++i) {
      delete MapNpcs[i];
      MapNpcs[i] = nullptr;
    }
    delete FNpc;
    FNpc = nullptr;
  }
  // The frame as the frame tick runs it at sea, the water war's steps timed apart.
  void Frame() {
    world.clock.Advance(30);
    FrameTime = timeGetTime();
    HumManage->SetHoverObject(-1);
    MoveAllHumans();
    GdThingManage->UpdateScreenPositions();
    Map->Draw();
    HumManage->BuildDrawList();
    auto t0 = std::chrono::steady_clock::now();
    WaterManage->AnimateThingMarks();
    WaterManage->AnimateThingLights();
    WaterManage->UpdatePlayerMark();
    sea += std::chrono::steady_clock::now() - t0;
    HumManage->DrawHumans();
    HumManage->DrawOverlays();
    t0 = std::chrono::steady_clock::now();
    WaterManage->Draw();
    for (int32_t n = WaterManage->WreckCount(); n < int32_t(Sinking); ++n)
      WaterManage->AddWreck(uint16_t(1 + n));
    sea += std::chrono::steady_clock::now() - t0;
  }
  int32_t Lit() const {
    int32_t n = 0;
    for (size_t i = 1; i <= TWaterManage::ItemSlots; ++i)
      n += WaterManage->ItemLights[i] && WaterManage->ItemMarks[i] ? 1 : 0;
    return n;
  }
  TWorld world;
  std::chrono::steady_clock::duration sea{};
};

void BM_WorldFrameAtSea(benchmark::State& state) {
  TSeaWorld s;
  s.Frame();
  s.Frame();
  if (s.Lit() != 255 || WaterManage->WreckCount() != 40 || !WaterManage->TargetMark)
    FailRun(state, "the sea has not its 255 lit items, 40 wrecks and the target mark");
  s.sea = {};
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    s.Frame();
    benchmark::DoNotOptimize(s.world.buffer.data());
  }
  const std::chrono::duration<double> whole = std::chrono::steady_clock::now() - start;
  const std::chrono::duration<double> sea = s.sea;
  state.counters["tick_share"] = Share(start, state);
  state.counters["sea_share_of_frame"] = whole.count() > 0 ? sea.count() / whole.count() : 0;
  state.counters["lit_items"] = s.Lit();
  state.counters["wrecks"] = WaterManage->WreckCount();
}
BENCHMARK(BM_WorldFrameAtSea)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sea at its busiest: every one of the 250 shot slots holds a volley shot of the local
// player's at one of the 40 ships, and both of every slot's floating numbers run; a shot or
// number that ends is made again before the next frame, outside the timing.
struct TShotSea : TSeaWorld {
  void Refill() {
    TWaterManage& w = *WaterManage;
    for (size_t i = 1; i <= TWaterManage::ShotSlots; ++i) {
      if (!w.Shots[i]) {
        auto shot = std::make_unique<TSeaWarfare>();
        shot->Source = {1, 0};
        shot->Target = {3, int32_t(1 + i % Sinking)};
        shot->SetSkill(31001);
        shot->Hit = uint8_t(i % 2);
        shot->Stage = 1;
        w.Shots[i] = std::move(shot);
        ++w.ShotCount;
      }
      const TPoint at = ShotEndScreenPoint(w.Shots[i]->Target);
      for (auto* numbers : {&w.SailorNumbers, &w.ArmourNumbers}) {
        if ((*numbers)[i]) continue;
        (*numbers)[i] = std::make_unique<TNumber>();
        (*numbers)[i]->Start("33", 3, at.X, at.Y, at.X, at.Y - 100, 0.2, 4);
      }
    }
  }
  int32_t Shots() const {
    return int32_t(std::count_if(WaterManage->Shots.begin(), WaterManage->Shots.end(),
                                 [](const auto& s) { return !!s; }));
  }
  int32_t Numbers() const {
    int32_t n = 0;
    for (size_t i = 1; i <= TWaterManage::ShotSlots; ++i)
      n += (WaterManage->SailorNumbers[i] ? 1 : 0) + (WaterManage->ArmourNumbers[i] ? 1 : 0);
    return n;
  }
};

void BM_WorldFrameSeaShots(benchmark::State& state) {
  TShotSea s;
  s.Refill();
  s.Frame();
  s.Refill();
  if (s.Shots() != 250 || s.Numbers() != 500)
    FailRun(state, "the sea has not its 250 shots and 500 numbers");
  s.sea = {};
  std::chrono::steady_clock::duration refills{};
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    s.Frame();
    const auto t0 = std::chrono::steady_clock::now();
    s.Refill();
    refills += std::chrono::steady_clock::now() - t0;
    benchmark::DoNotOptimize(s.world.buffer.data());
  }
  const std::chrono::duration<double> whole = std::chrono::steady_clock::now() - start - refills;
  const std::chrono::duration<double> sea = s.sea;
  const double frames = double(state.iterations());
  state.counters["frame_ms"] = frames > 0 ? whole.count() * 1000 / frames : 0;
  state.counters["tick_share"] = frames > 0 ? whole.count() * 1000 / frames / 30 : 0;
  state.counters["sea_share_of_frame"] = whole.count() > 0 ? sea.count() / whole.count() : 0;
  state.counters["shots"] = s.Shots();
  state.counters["numbers"] = s.Numbers();
}
BENCHMARK(BM_WorldFrameSeaShots)->Unit(benchmark::kMillisecond)->UseRealTime();

// The crowd under the heaviest sky: every weather kind on with its pool
// full, the drops, fireworks and water balls at their table sizes, all held
// on the screen (no particle lands, no effect ends), and 400 clouds over a
// map of 12,000 x 12,000 pixels, about four of them on the screen.
struct TStormWorld {
  TStormWorld() {
    std::vector<PackMember> members;
    const auto strip = [&](const std::string& name, int32_t w, int32_t h, uint32_t rgb) {
      members.push_back({name + ".bmp", EncodeSolidBmp(w, h, rgb)});
    };
    strip("icon_leaves", 32, 32 * 5, 0x806020);
    strip("icon_Snow1", 12, 12 * 4, 0xF0F0F0);
    strip("icon_Snow2", 16, 16 * 4, 0xE0E0E0);
    strip("icon_Rains1", 24, 96 * 6, 0x8080C0);
    strip("icon_Rains2", 24, 96 * 6, 0x9090D0);
    strip("icon_Star1", 48, 48 * 11, 0x606000);
    strip("Bribe1", 32, 32 * 6, 0xC0A000);
    strip("Bribe2", 32, 32 * 6, 0xC0B000);
    strip("L10310", 64, 64 * 22, 0x806040);
    strip("7001", 32, 32, 0x2040C0);
    for (int n = 1; n <= 5; ++n) strip("cloud" + std::to_string(n), 400, 300, 0x303030);
    world.folder.Write("pic\\images40.Bmg", EncodePack(members));
    world.store.RegisterPack(AppPath + "pic\\images40.Bmg");
    FItem = new TFItem;
    FItem->ReadRecords(table_rows::ItemFile().Add(table_rows::Item(46089).Picture(7001)).Bytes());
    Player->Id = 5000;
    EffectManage = new TYm_EffectManage;
    SceneWeatherFlags = 1 | 2 | 4 | 16 | 32;
    TYm_EffectManage& e = *EffectManage;
    const auto fill = [](auto& pool) {
      for (size_t i = 1; i < pool.size(); ++i) {
        pool[i].Reset();
        pool[i].Active = true;
        pool[i].Speed = 0;  // moved every frame, yet never landing
      }
    };
    fill(e.Leaves);
    fill(e.Snowflakes);
    fill(e.RainDrops);
    fill(e.OnlyRainDrops);
    fill(e.Stars);
    for (int32_t k = 0; k < 255; ++k) e.AddBribe(0, 20 + (k * 37) % 760, 600 + (k * 23) % 560);
    for (size_t i = 1; i < e.Bribes.size(); ++i) {
      TBribe* drop = e.Bribes[i].get();
      drop->Active = true;
      drop->Speed = 0;
      drop->Y = 100 + (drop->TargetY - 600) % 400;
    }
    std::string rockets(1, char(70));
    rockets += '\x01';
    const auto u16 = [&](uint16_t v) {
      rockets += char(v & 0xFF);
      rockets += char(v >> 8);
    };
    u16(400);
    u16(300);
    rockets += char(150);
    e.ReceiveFirework(rockets);
    for (size_t i = 1; i < e.Fireworks.size(); ++i) e.Fireworks[i]->FrameInterval = 1u << 30;
    for (int32_t k = 0; k < 150; ++k) {
      // Sub-code 72, thrower and target the local player (5000), ball kind 1.
      const std::string ball("\x48\x88\x13\0\0\x88\x13\0\0\x01", 10);
      Player->PlaceAt(100 + (k * 41) % 600, 100 + (k * 17) % 400);
      e.ReceiveWaterBall(ball);
    }
    for (size_t i = 1; i < e.WaterBalls.size(); ++i) {
      TWaterBallLight& ball = *e.WaterBalls[i];
      ball.Speed = 0;  // held in its flight
      ball.X = ball.HitX + 60;
    }
    Player->PlaceAt(400, 300);
    // Clouds drift over the open maps only (scene mode 0): on the crowd's map of scene mode 2 the
    // cloud layer would drop its clouds at the first frame.
    Player->MapNo = 1000;
    Player->SetSceneMode();
    // The cloud layer over a map of 12,000 x 12,000 pixels; the map's own
    // pieces still cover the first screen.
    Map->Width = Map->Height = 12000;
    CloudManage = new TPx_CloudManage;
    CloudManage->Build();
    CloudManage->SetDirection(32);
    CloudManage->SetSpeed(3);
  }
  ~TStormWorld() {
    delete CloudManage;
    CloudManage = nullptr;
    delete EffectManage;
    EffectManage = nullptr;
    SceneWeatherFlags = 0;
    delete FItem;
    FItem = nullptr;
  }
  // The sky's part of the frame, in the frame loop's order.
  static void Sky() {
    EffectManage->DrawBack(0);
    CloudManage->Process();
    EffectManage->DrawFront(0);
    EffectManage->ProcessBribes();
    EffectManage->ProcessFireworks();
    EffectManage->ProcessWaterBalls();
    EffectManage->ProcessCountdown();
    EffectManage->CheckTimedWeather();
  }
  // Whether the whole storm is still there after a frame: every cloud, drop, firework and
  // water ball it was laid out with.
  static bool LaidOut() {
    int32_t on = 0;
    for (const auto& drop : EffectManage->Bribes) on += drop && drop->Active ? 1 : 0;
    return CloudManage->CloudCount == 400 && CloudManage->Clouds.size() == 400 && on == 255 &&
           EffectManage->FireworkCount == 150 && EffectManage->WaterBallCount == 150;
  }
  TWorld world;
};

void BM_WorldFrameStorm(benchmark::State& state) {
  TStormWorld storm;
  const auto frame = [&] {
    WorldFrame(storm.world);
    TStormWorld::Sky();
  };
  frame();
  if (!TStormWorld::LaidOut()) {
    FailRun(state, "the storm was not laid out");
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    frame();
    benchmark::DoNotOptimize(storm.world.buffer.data());
  }
  state.counters["tick_share"] = Share(start, state);
  state.counters["clouds"] = CloudManage->CloudCount;
}
BENCHMARK(BM_WorldFrameStorm)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sky's part alone, over the same frame buffer.
void BM_StormSkyOnly(benchmark::State& state) {
  TStormWorld storm;
  WorldFrame(storm.world);
  TStormWorld::Sky();
  if (!TStormWorld::LaidOut()) {
    FailRun(state, "the storm was not laid out");
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    storm.world.clock.Advance(30);
    TStormWorld::Sky();
    benchmark::DoNotOptimize(storm.world.buffer.data());
  }
  state.counters["tick_share"] = Share(start, state);
}
BENCHMARK(BM_StormSkyOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// A map of open ground with a search's worst cases laid on it.
struct TSearchMap {
  explicit TSearchMap(int kind) {
    FCtrl = new TFCtrl;
    Map = new TMap(nullptr, "");
    Map->GridColumns = Map->GridRows = MapMaxCells;
    for (auto& column : Map->Cells) column.fill(0);
    if (kind == 1 || kind == 3) {
      // A maze of one-cell corridors over the screen's cells: rooms at the
      // odd cells, walls between them, dug by a depth-first walk from the
      // corner in a fixed order, so that every room is reached by one way.
      for (int32_t c = 0; c <= 40; ++c)
        for (int32_t r = 0; r <= 30; ++r) Map->Cells[size_t(c + 1)][size_t(r + 1)] = 1;
      constexpr int32_t Columns = 20, Rows = 15;
      std::vector<bool> dug(size_t(Columns * Rows), false);
      std::vector<std::pair<int32_t, int32_t>> path{{0, 0}};
      uint32_t seed = 12345;
      const auto open = [&](int32_t c, int32_t r) { Map->Cells[size_t(c + 1)][size_t(r + 1)] = 0; };
      dug[0] = true;
      open(1, 1);
      while (!path.empty()) {
        const auto [i, j] = path.back();
        std::vector<std::pair<int32_t, int32_t>> next;
        for (const auto& [di, dj] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const int32_t ni = i + di, nj = j + dj;
          if (ni >= 0 && nj >= 0 && ni < Columns && nj < Rows && !dug[size_t(nj * Columns + ni)])
            next.push_back({ni, nj});
        }
        if (next.empty()) {
          path.pop_back();
          continue;
        }
        seed = seed * 1103515245u + 12345u;
        const auto [ni, nj] = next[(seed >> 16) % next.size()];
        dug[size_t(nj * Columns + ni)] = true;
        open(i + ni + 1, j + nj + 1);
        open(2 * ni + 1, 2 * nj + 1);
        path.push_back({ni, nj});
      }
      // The goal: the reached cell farthest from the corner.
      Flood({1, 1}, true, 1);
      uint8_t farthest = 0;
      for (int32_t i = 1; i <= PathWindow; ++i)
        for (int32_t j = 1; j <= PathWindow; ++j)
          if (PathGrid[size_t(i)][size_t(j)] != PathUnreached &&
              PathGrid[size_t(i)][size_t(j)] > farthest) {
            farthest = PathGrid[size_t(i)][size_t(j)];
            MazeGoal = {1 + i - PathCentre, 1 + j - PathCentre};
          }
    }
    if (kind == 2) {
      // Start and goal both inside blocked ground.
      for (int32_t c = 0; c < 6; ++c)
        for (int32_t r = 0; r < 6; ++r) {
          Map->Cells[size_t(c + 1)][size_t(r + 1)] = 1;
          Map->Cells[size_t(c + 31)][size_t(r + 26)] = 1;
        }
    }
    Player = new TPlayer;
  }
  TPathCell MazeGoal;
  ~TSearchMap() {
    delete Player;
    Player = nullptr;
    delete Map;
    Map = nullptr;
    delete FCtrl;
    FCtrl = nullptr;
  }
  // Another player's walk to the middle of a cell, as message 6/1 reports it.
  void SearchOther(int32_t c1, int32_t r1, int32_t c2, int32_t r2) {
    other.PlaceAt(20 * c1 + 2, 20 * r1 + 15);
    other.SetWalkTarget(20 * c2 + 2, 20 * r2 + 15);
    other.GoalCellX = c2;
    other.GoalCellY = r2;
    other.PlanPath();
  }
  TPlayers other{1};
  void Search(int32_t c1, int32_t r1, int32_t c2, int32_t r2) {
    Player->PlaceAt(20 * c1 + 2, 20 * r1 + 15);
    Player->CellX = c1;
    Player->CellY = r1;
    Player->GoalCellX = c2;
    Player->GoalCellY = r2;
    Player->PlanPath();
  }
};

void BM_PathSearch(benchmark::State& state) {
  const int kind = int(state.range(0));
  TSearchMap map(kind);
  int32_t walks = 0;  // of the fifty searches, those that found a way
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (kind == 0) map.Search(0, 0, 40, 29);
    if (kind == 1) map.Search(1, 1, map.MazeGoal.C, map.MazeGoal.R);
    if (kind == 2) map.Search(2, 2, 33, 28);
    // Fifty other players in the maze, from rooms of the west side to rooms
    // across it, as fifty walk messages of one tick.
    walks = 0;
    if (kind == 3)
      for (int k = 0; k < 50; ++k) {
        map.SearchOther(1 + 2 * (k % 5), 1 + 2 * (k % 15), 39 - 2 * (k % 7), 29 - 2 * (k % 11));
        if (map.other.WaypointCount >= 2) ++walks;
      }
    benchmark::DoNotOptimize(Player->WaypointCount);
    benchmark::DoNotOptimize(map.other.WaypointCount);
  }
  state.counters["tick_share"] = Share(start, state);
  state.counters["waypoints"] = kind == 3 ? map.other.WaypointCount : Player->WaypointCount;
  if (kind == 3) state.counters["walks"] = walks;
}
BENCHMARK(BM_PathSearch)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->ArgName("open_maze_blocked_fifty")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
