// The receive path at a tick's ceiling: 50 messages of one kind handed to
// the dispatcher (TFConnect::Receive) in one tick, each row reported as a
// share of the 30 ms tick. The rows: 50 other players' walks (message 6/1)
// on a line in the open; 50 walks that must go round a wall; message 4 for
// 50 players already on the map; message 4 for 50 players who come into
// view (taken off the map again between ticks, outside the timing); 50
// chat lines of the "all" channel; and the walks round the wall on each
// path of the flood (two or four columns at a time); 50 bag lists (23/5) and
// 50 warehouse lists (23/43) of all 25 slots; 50 army records (39/2) of a full army (the
// commander, three deputies and 99 members) and 50 army lists (43/4) of 200 armies. The map is 120
// x 90 open cells, so that a search round the wall floods its whole window.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "bench/run_failure.h"
#include "bench/thread_clock.h"
#include "core/protocol.h"
#include "games/dragon_boat.h"
#include "hud/channel_form.h"
#include "items/thing_manage.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/random.h"
#include "social/city_manage.h"
#include "social/organ_manage.h"
#include "tests/kit/connection_globals.h"
#include "tools/army_message_writer.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/w_hum_manage.h"
#include "world/map/map.h"
#include "world/map/path_search.h"
#include "world/player/player.h"

namespace {

constexpr double TickSeconds = 0.030;
constexpr int32_t Walkers = 50;
constexpr uint16_t MapNo = 1000;
constexpr int32_t FirstId = 200000;

// A message body split as the dispatcher takes it: the code byte and the rest.
struct TBody {
  uint8_t Code = 0;
  std::string Data;
};

TBody Split(const std::string& body) {
  return {uint8_t(body[0]), body.substr(1)};
}

// The wall: column 20 blocked from row 0 to row 26, so that a walk from the
// west side to the east goes round its south end.
constexpr int32_t WallColumn = 20, WallEnd = 26;

struct TReceiveWorld {
  explicit TReceiveWorld(bool wall) {
    SetRandSeed(7);
    Map = new TMap(nullptr, "");
    Map->GridColumns = 120;
    Map->GridRows = 90;
    for (auto& column : Map->Cells) column.fill(1);
    for (int32_t c = 1; c <= Map->GridColumns; ++c)
      for (int32_t r = 1; r <= Map->GridRows; ++r) Map->Cells[size_t(c)][size_t(r)] = 0;
    if (wall)
      for (int32_t r = 0; r <= WallEnd; ++r) Map->Cells[size_t(WallColumn + 1)][size_t(r + 1)] = 1;
    Player = new TPlayer;
    Player->Id = 9001;
    Player->MapNo = MapNo;
    Player->PlaceAt(400, 300);
    HumManage = new THumManage;
    HumManage->WorldReady = true;
    WHumManage = new TWHumManage;
    TalkMsgForm = new TTalkMsgForm;
    Ym_ChannelForm = new TYm_ChannelForm;
    Ym_ChannelForm->EnableChannel(TYm_ChannelForm::All);
  }
  ~TReceiveWorld() {
    delete Ym_ChannelForm;
    Ym_ChannelForm = nullptr;
    delete TalkMsgForm;
    TalkMsgForm = nullptr;
    THumManage::FreePlayerTable();
    TWHumManage::FreeCache();
    delete WHumManage;
    WHumManage = nullptr;
    delete HumManage;
    HumManage = nullptr;
    delete Player;
    Player = nullptr;
    delete Map;
    Map = nullptr;
  }
  TReceiveWorld(const TReceiveWorld&) = delete;
  TReceiveWorld& operator=(const TReceiveWorld&) = delete;

  TFakeClock clock{100000};
  ConnectionGlobals connection;
};

// Walker k's cell on the west side of the wall, rows 2..26.
int32_t WestColumn(int32_t k) {
  return 6 + k % 10;
}
int32_t WalkRow(int32_t k) {
  return 2 + (k * 7) % 25;
}

std::vector<TBody> Looks() {
  std::vector<TBody> bodies;
  for (int32_t k = 0; k < Walkers; ++k) {
    TLookMessage m;
    m.Id = FirstId + k;
    m.MapNo = MapNo;
    m.X = uint16_t(20 * WestColumn(k) + 2);
    m.Y = uint16_t(20 * WalkRow(k) + 15);
    m.LookNo = 1;
    m.Name = "walker" + std::to_string(k);
    bodies.push_back(Split(LookMessage(m)));
  }
  return bodies;
}

void Dispatch(const std::vector<TBody>& bodies) {
  for (const TBody& b : bodies) FConnect->Receive(b.Code, b.Data);
}

// Times one tick's messages; the benchmark's own time is the tick's, and the
// counters its share of the 30 ms tick, by the clock and by the processor
// time the thread was given (which a loaded machine leaves nearer the work).
template <typename Before>
void TimeTicks(benchmark::State& state, const std::vector<TBody>& bodies, Before&& before) {
  double spent = 0;
  double worked = 0;
  for (auto _ : state) {
    before();
    const double startCpu = ThreadSeconds();
    const auto start = std::chrono::steady_clock::now();
    Dispatch(bodies);
    const std::chrono::duration<double> tick = std::chrono::steady_clock::now() - start;
    worked += ThreadSeconds() - startCpu;
    state.SetIterationTime(tick.count());
    spent += tick.count();
  }
  state.counters["tick_share"] = spent / double(state.iterations()) / TickSeconds;
  state.counters["cpu_share"] = worked / double(state.iterations()) / TickSeconds;
}

// Walks from the west side: in the open to a cell of the same side on a
// clear line, or across the wall to the east side.
void TimeWalks(benchmark::State& state, bool wall) {
  TReceiveWorld world(wall);
  Dispatch(Looks());
  std::vector<TBody> walks;
  for (int32_t k = 0; k < Walkers; ++k) {
    const int32_t c = wall ? 24 + k % 12 : WestColumn(k) + 3 + k % 5;
    const int32_t r = wall ? 2 + (k * 11) % 20 : WalkRow(k) + 1 + k % 3;
    walks.push_back(
        Split(WalkMessage(FirstId + k, 2, uint16_t(20 * c + 2), uint16_t(20 * r + 15))));
  }
  Dispatch(walks);
  int32_t found = 0;
  int32_t waypoints = 0;
  for (int32_t k = 0; k < Walkers; ++k) {
    const TPlayers* p = HumManage->OnMap(FirstId + k);
    if (p && p->WaypointCount >= 2) ++found;
    if (p) waypoints += p->WaypointCount;
  }
  // Every walk round the wall turns at least once.
  if (found != Walkers || waypoints < Walkers * (wall ? 3 : 2)) {
    FailRun(state, "the walks were not searched");
    return;
  }
  TimeTicks(state, walks, [] {});
  state.counters["waypoints"] = double(waypoints) / Walkers;
}

void BM_Walks(benchmark::State& state) {
  TimeWalks(state, state.range(0) == 1);
}
BENCHMARK(BM_Walks)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("open_wall")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

// The walks round the wall on each path of the flood: 0 the two-column
// words a processor without AVX2 takes, 1 the four-column ones.
void BM_WallWalksByFloodPath(benchmark::State& state) {
  const TFloodPath path = TFloodPath(state.range(0));
  if (!FloodPathRuns(path)) {
    state.SkipWithError("this processor cannot run the path");
    return;
  }
  const TFloodPath found = CurrentFloodPath();
  UseFloodPath(path);
  TimeWalks(state, true);
  UseFloodPath(found);
}
BENCHMARK(BM_WallWalksByFloodPath)
    ->Arg(int64_t(TFloodPath::Sse2))
    ->Arg(int64_t(TFloodPath::Avx2))
    ->ArgName("sse2_avx2")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

// Message 4 for players on the map already, or for players new on it: the
// new ones leave the map again before each tick.
void BM_Looks(benchmark::State& state) {
  const bool fresh = state.range(0) == 1;
  TReceiveWorld world(false);
  const std::vector<TBody> looks = Looks();
  Dispatch(looks);
  if (HumManage->PlayerCount != Walkers) FailRun(state, "the players did not enter");
  TimeTicks(state, looks, [fresh] {
    if (fresh)
      for (int32_t k = 0; k < Walkers; ++k) HumManage->RemovePlayer(FirstId + k);
  });
  if (HumManage->PlayerCount != Walkers) FailRun(state, "the players did not enter");
}
BENCHMARK(BM_Looks)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("known_new")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

// Fifty lines of the "all" channel from players of the map.
void BM_ChatLines(benchmark::State& state) {
  TReceiveWorld world(false);
  Dispatch(Looks());
  std::vector<TBody> lines;
  for (int32_t k = 0; k < Walkers; ++k)
    lines.push_back(Split(
        TBodyBuilder(2, 1).I32(FirstId + k).Text(cp874("สวัสดีครับ ") + std::to_string(k)).Bytes()));
  Dispatch(lines);
  if (!TalkMsgForm->List || TalkMsgForm->List->Messages.empty())
    FailRun(state, "no line reached the chat window");
  TimeTicks(state, lines, [] {});
}
BENCHMARK(BM_ChatLines)->Unit(benchmark::kMicrosecond)->UseManualTime();

// Fifty full lists of the bag (23/5) or of the warehouse (23/43): 25 entries of 12 bytes each,
// every slot named, the growth points of every fifth entry past the first levels. The bag list
// empties the bag first; the warehouse list adds to its stacks, so the warehouse is emptied
// before each tick, outside the timing.
void BM_ContainerLists(benchmark::State& state) {
  const bool warehouse = state.range(0) == 1;
  TReceiveWorld world(false);
  ThingManage = new TThingManage;
  std::vector<TBody> lists;
  for (int32_t k = 0; k < Walkers; ++k) {
    TBodyBuilder b(23, warehouse ? 43 : 5);
    for (uint8_t slot = 1; slot <= 25; ++slot)
      b.U8(slot)
          .U16(uint16_t(1000 + slot))
          .U8(uint8_t(1 + slot % 20))
          .U8(uint8_t(slot % 3))
          .U8(uint8_t(slot % 5))
          .U8(uint8_t(slot * 3))
          .U8(uint8_t(slot % 4))
          .U32(slot % 5 == 0 ? uint32_t(40 * slot) : 0);
    lists.push_back(Split(b.Bytes()));
  }
  Dispatch(lists);
  // Every slot holds its entry: the bag the last list's count, the warehouse at least that.
  int32_t filled = 0;
  for (uint8_t slot = 1; slot <= 25; ++slot) {
    const TThing& t = warehouse ? Player->Warehouse[slot] : Player->Bag[slot];
    const int32_t count = 1 + slot % 20;
    if (t.Id == 1000 + slot && (warehouse ? t.Count >= count : t.Count == count)) ++filled;
  }
  if (filled == 25)
    TimeTicks(state, lists, [warehouse] {
      if (warehouse)
        for (TThing& t : Player->Warehouse) t.Clear();
    });
  else
    FailRun(state, "the lists did not fill the slots");
  delete ThingManage;
  ThingManage = nullptr;
}
BENCHMARK(BM_ContainerLists)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("bag_warehouse")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

// Fifty army records of a full army (39/2: the commander, three deputies and 99 members, each
// with its name and rights), or fifty army lists of 200 armies (43/4), the own among them.
void BM_ArmyLists(benchmark::State& state) {
  const bool list = state.range(0) == 1;
  TReceiveWorld world(false);
  OrganManage = new THx_OrganManage;
  constexpr uint32_t Commander = 300000;
  TArmyInfoFixture army;
  army.Name = "Lions";
  army.Deputies = 3;
  for (uint32_t k = 0; k < 103; ++k)
    army.Entries.push_back(TArmyMemberFixture{.Id = Commander + k,
                                              .Name = "member" + std::to_string(k),
                                              .Level = uint8_t(k),
                                              .Look1 = 123456789,
                                              .Rights = {0x81, 0, 0x10, 0, uint8_t(k)}});
  const TBody record = Split(ArmyInfoBody(army));
  std::vector<TArmyEntryFixture> armies;
  for (uint32_t k = 0; k < 200; ++k)
    armies.push_back({.AllianceId = k % 7,
                      .ArmyId = 5000 + k,
                      .LeaderId = Commander + k * 3,
                      .LeaderName = "leader" + std::to_string(k),
                      .Name = "army" + std::to_string(k),
                      .Order = uint8_t(k * 37)});
  const TBody armyList = Split(ArmyListBody(armies));
  Dispatch({record});
  Dispatch({armyList});
  const std::vector<TBody> bodies(size_t(Walkers), list ? armyList : record);
  const bool filled =
      OrganManage->ArmyMemberCount == 103 && OrganManage->ArmyMembers[103].Id == Commander + 102 &&
      OrganManage->ArmyList.size() == 199 && OrganManage->OwnArmyEntry.ArmyId == 5000;
  if (filled)
    TimeTicks(state, bodies, [] {});
  else
    FailRun(state, "the army record or the army list did not fill the tables");
  delete OrganManage;
  OrganManage = nullptr;
}
BENCHMARK(BM_ArmyLists)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("record_list")
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

// Fifty city-state messages (41/5), each naming all five siege cities with their occupier, the
// commanders of both sides and the challenger; the emblems of the two armies are looked up for
// every entry. Also given: the cost of one message in microseconds.
void BM_CityOwners(benchmark::State& state) {
  TReceiveWorld world(false);
  OrganManage = new THx_OrganManage;
  CityManage = new TCityManage;
  TBodyBuilder b(41, 5);
  for (uint8_t city = 1; city <= 5; ++city) {
    b.U8(city).U8(uint8_t(city % 3 + 1)).U8(city % 2).LText("occupier" + std::to_string(city));
    for (uint32_t k = 0; k < 8; ++k) b.U32(300000 + city * 10 + k);
    b.U32(5000 + city).LText("challenger" + std::to_string(city)).U32(6000 + city);
  }
  const TBody owners = Split(b.Bytes());
  Dispatch({owners});
  bool filled = true;
  for (size_t city = 1; city <= 5; ++city)
    filled = filled && CityManage->Cities[city].OwnerName == "occupier" + std::to_string(city) &&
             CityManage->Cities[city].RivalArmyId == 6000 + city;
  if (filled) {
    TimeTicks(state, std::vector<TBody>(size_t(Walkers), owners), [] {});
    state.counters["us_per_message"] =
        state.counters["tick_share"].value * TickSeconds / Walkers * 1e6;
  } else {
    FailRun(state, "the city messages did not fill the five cities");
  }
  delete CityManage;
  CityManage = nullptr;
  delete OrganManage;
  OrganManage = nullptr;
}
BENCHMARK(BM_CityOwners)->Unit(benchmark::kMicrosecond)->UseManualTime();

// Players of the map for the mechanism box's and the race's messages: count of them in rows of
// 30, each named and placed in the open.
std::vector<TBody> BenchGamePlayers(int32_t count) {
  std::vector<TBody> bodies;
  for (int32_t k = 0; k < count; ++k) {
    TLookMessage m;
    m.Id = FirstId + k;
    m.MapNo = MapNo;
    m.X = uint16_t(20 * (2 + k % 30) + 2);
    m.Y = uint16_t(20 * (2 + (k / 30) % 80) + 15);
    m.LookNo = 1;
    m.Name = "player" + std::to_string(k);
    bodies.push_back(Split(LookMessage(m)));
  }
  return bodies;
}

// The time of one message of a tick's fifty, in microseconds, from the tick's share.
void BenchPerMessage(benchmark::State& state, size_t messages) {
  if (state.counters.count("tick_share") == 0 || messages == 0) return;
  state.counters["message_us"] =
      state.counters["tick_share"].value * TickSeconds * 1e6 / double(messages);
}

// Fifty companion lists of the mechanism box (65/4) for 600 players of the map, each switched
// on: the first list, outside the timing, gives every player its companion; the timed ones put
// each on its owner again.
void BM_CompanionLists(benchmark::State& state) {
  constexpr int32_t Companions = 600;
  TReceiveWorld world(false);
  Dispatch(BenchGamePlayers(Companions));
  if (HumManage->PlayerCount != Companions) {
    FailRun(state, "the players did not enter");
    return;
  }
  TBodyBuilder list(65, 4);
  for (int32_t k = 0; k < Companions; ++k) list.I32(FirstId + k).U8(1);
  const TBody body = Split(list.Bytes());
  Dispatch({body});
  int32_t switched = 0;
  for (int32_t k = 0; k < Companions; ++k) {
    const TPlayers* p = HumManage->OnMap(FirstId + k);
    if (p && p->Companion) ++switched;
  }
  if (switched != Companions) {
    FailRun(state, "the list gave no companions");
    return;
  }
  const std::vector<TBody> bodies(size_t(Walkers), body);
  TimeTicks(state, bodies, [] {});
  BenchPerMessage(state, bodies.size());
}
BENCHMARK(BM_CompanionLists)->Unit(benchmark::kMicrosecond)->UseManualTime();

// Fifty race moves (70/3) of 50 boats of the map and the local player's, each rowing a few cells
// east of where it is; the boats go back to their places before each tick.
void BM_BoatMoves(benchmark::State& state) {
  constexpr int32_t Boats = 50;
  TReceiveWorld world(false);
  Tq_DragonBoat = new TTq_DragonBoat;
  Dispatch(BenchGamePlayers(Boats));
  std::vector<TBody> bodies;
  for (int32_t m = 0; m < Walkers; ++m) {
    TBodyBuilder moves(70, 3);
    moves.U8(uint8_t(Boats + 1));
    for (int32_t k = 0; k < Boats; ++k)
      moves.I32(FirstId + k)
          .U16(uint16_t(20 * (6 + k % 30 + m % 5) + 2))
          .U16(uint16_t(20 * (2 + k / 30) + 15))
          .U8(uint8_t(5 + m % 4));
    moves.I32(Player->Id).U16(uint16_t(500 + 20 * (m % 5))).U16(300).U8(6);
    bodies.push_back(Split(moves.Bytes()));
  }
  const auto home = [] {
    for (int32_t k = 0; k < Boats; ++k)
      if (TPlayers* p = HumManage->OnMap(FirstId + k))
        p->PlaceAt(20 * (2 + k % 30) + 2, 20 * (2 + k / 30) + 15);
    Player->PlaceAt(400, 300);
  };
  Dispatch({bodies.back()});
  // Each boat heads for the last move's point.
  const int32_t last = Walkers - 1;
  int32_t rowing = 0;
  for (int32_t k = 0; k < Boats; ++k) {
    const TPlayers* p = HumManage->OnMap(FirstId + k);
    if (p && p->MapSpeed == 5 + last % 4 && p->WaypointCount == 2 &&
        p->Waypoints[2].X == 20 * (6 + k % 30 + last % 5) + 2)
      ++rowing;
  }
  if (rowing != Boats || Player->MapSpeed != 6)
    FailRun(state, "the moves set no boat rowing");
  else
    TimeTicks(state, bodies, home);
  BenchPerMessage(state, bodies.size());
  delete Tq_DragonBoat;
  Tq_DragonBoat = nullptr;
}
BENCHMARK(BM_BoatMoves)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
