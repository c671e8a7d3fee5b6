// The world frame of a crowded map: 800 other players (about 150 of them on
// the screen, all walking), 255 ground-object slots, the movement pass, the
// draw list, the character pass and the overlay pass, each figure drawn from
// a generated body set into the 800 x 600 frame buffer; then the same crowd
// dressed in five worn layers and a weapon. And the path search
// at its worst: an open 40-cell diagonal, a maze, a blocked start and goal,
// and 50 searches for 50 walk messages in one tick. Each figure is reported
// as a share of the 30 ms tick, measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/mouse_records.h"
#include "core/wire_transport.h"
#include "items/item_table.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "spriteblit/spriteblit.h"
#include "tools/jma_writer.h"
#include "tools/program_folder.h"
#include "tools/record_file_writer.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/map/map.h"
#include "world/map/path_search.h"
#include "world/player/player.h"

namespace {

constexpr double TickSeconds = 0.030;
constexpr int32_t Others = 800;

// One body figure: 8 poses of 4 frames, 40 x 80 palette pixels.
JmaAction Body(int32_t id) {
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
      for (uint32_t x = 0; x < frame.width; ++x)
        frame.pixels.push_back((x * 2 + y) % 7 == 0 ? 0 : uint8_t(16 + (x + f) % 32));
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
    Map = new TMap(&draw, AppPath);
    Map->GridColumns = Map->GridRows = MapMaxCells;
    for (auto& column : Map->Cells) column.fill(0);
    Map->GroundCount = MapMaxGroundObjects;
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
  }
  ~TWorld() {
    THumManage::FreePlayerTable();
    delete HumManage;
    HumManage = nullptr;
    delete Player;
    Player = nullptr;
    delete Map;
    Map = nullptr;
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
};

void BM_WorldFrame(benchmark::State& state) {
  TWorld world;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    world.clock.Advance(30);
    HumManage->SetHoverObject(-1);
    MoveAllHumans();
    if (Map) Map->Draw();
    HumManage->BuildDrawList();
    HumManage->DrawHumans();
    HumManage->DrawOverlays();
    benchmark::DoNotOptimize(world.buffer.data());
  }
  state.counters["tick_share"] = Share(start, state);
  state.counters["drawn_list"] = HumManage->DrawCount;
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
  TDressedWorld() {
    std::map<std::string, std::vector<JmaAction>> sets;
    TRecordFileWriter items = table_rows::ItemFile();
    for (const TLayer& l : Layers) {
      sets[l.Set].push_back(Body(l.Figure));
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

void BM_WorldFrameDressed(benchmark::State& state) {
  TDressedWorld dressed;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    dressed.world.clock.Advance(30);
    HumManage->SetHoverObject(-1);
    MoveAllHumans();
    if (Map) Map->Draw();
    HumManage->BuildDrawList();
    HumManage->DrawHumans();
    HumManage->DrawOverlays();
    benchmark::DoNotOptimize(dressed.world.buffer.data());
  }
  state.counters["tick_share"] = Share(start, state);
  state.counters["drawn_list"] = HumManage->DrawCount;
}
BENCHMARK(BM_WorldFrameDressed)->Unit(benchmark::kMillisecond)->UseRealTime();

// A map of open ground with a search's worst cases laid on it.
struct TSearchMap {
  explicit TSearchMap(int kind) {
    FCtrl = new TFCtrl;
    Map = new TMap(nullptr, "");
    Map->GridColumns = Map->GridRows = MapMaxCells;
    for (auto& column : Map->Cells) column.fill(0);
    if (kind == 1) {
      // A maze of walls every other column, each open at alternate ends.
      for (int32_t c = 2; c < 80; c += 2)
        for (int32_t r = 0; r < 60; ++r)
          if (r != ((c / 2) % 2 == 0 ? 59 : 0)) Map->Cells[size_t(c + 1)][size_t(r + 1)] = 1;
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
  ~TSearchMap() {
    delete Player;
    Player = nullptr;
    delete Map;
    Map = nullptr;
    delete FCtrl;
    FCtrl = nullptr;
  }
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
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (kind == 0) map.Search(0, 0, 40, 29);
    if (kind == 1) map.Search(1, 1, 39, 29);
    if (kind == 2) map.Search(2, 2, 33, 28);
    if (kind == 3)
      for (int k = 0; k < 50; ++k) map.Search(1, 1 + k % 20, 39, 29 - k % 20);
    benchmark::DoNotOptimize(Player->WaypointCount);
  }
  state.counters["tick_share"] = Share(start, state);
  state.counters["waypoints"] = Player->WaypointCount;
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
