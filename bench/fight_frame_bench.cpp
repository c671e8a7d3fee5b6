// The fight frame: a field with its background copied into the frame buffer
// and 21 fighters seated on its cells (each a generated figure that every
// pose draws), updated and drawn once a frame, on the headless display with
// the fake clock and a seeded random source. Reported as a share of the 30 ms
// tick, measured in the same run. BM_EveryEffectEverywhere plays each built
// effect number on all places at once, with every light picture it starts as
// large as the game's large effect pictures, and reports the frames' 95th
// percentile and worst as shares of the tick.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bench/run_failure.h"
#include "bench/thread_clock.h"
#include "core/frame_globals.h"
#include "core/mouse_records.h"
#include "core/wire_transport.h"
#include "fight/attack.h"
#include "fight/effect_table.h"
#include "fight/faint.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/fight_manage.h"
#include "fight/seal.h"
#include "fight/special_holder.h"
#include "fight/strong.h"
#include "fight/vary.h"
#include "media/light.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/random.h"
#include "spriteblit/spriteblit.h"
#include "tools/bmp_writer.h"
#include "tools/jma_writer.h"
#include "tools/pack_writer.h"
#include "tools/program_folder.h"
#include "world/player/player.h"

namespace {

constexpr double TickSeconds = 0.030;
// The light strip every slot plays in the row with all lights in use.
constexpr uint8_t LightFrames = 6;

struct TFightScene {
  // Pictures more than the field's own go into the field's pack.
  explicit TFightScene(const std::vector<PackMember>& more = {}) {
    fv_Init(0);
    fv_CheckMMX_Bit16(1);
    draw.Initialize();
    ScreenWidth = uint16_t(draw.SurfaceWidth());
    ScreenHeight = uint16_t(draw.SurfaceHeight());
    ScreenCenterX = uint16_t(ScreenWidth / 2);
    ScreenCenterY = uint16_t(ScreenHeight / 2);
    frame.assign(size_t(ScreenWidth) * ScreenHeight, 0);
    StillBuf = frame.data();
    store.SetDXDraw(&draw);
    store.SetTargetBuffer(StillBuf);
    PicDB = &store;
    MouseInfo = &mouse;
    const JmaFiles files = EncodeJma({SolidJmaFigure(1001, 40, 80, 0x80A0C0)});
    folder.Write("jma\\001.jma", files.jma);
    folder.Write("jma\\001.jxa", files.jxa);
    RoleShow001 = new Trole_show("001", 1);
    std::vector<PackMember> pictures;
    pictures.push_back({"FField3.bmp", EncodeSolidBmp(832, 640, 0x406080)});
    pictures.push_back({"AwlYellow.bmp", EncodeSolidBmp(24, 24 * 6, 0xF0E020)});
    pictures.push_back({"E124.bmp", EncodeSolidBmp(20, 20 * 4, 0xE02020)});
    pictures.push_back({"L10065.bmp", EncodeSolidBmp(64, 64 * LightFrames, 0x30C0F0)});
    pictures.insert(pictures.end(), more.begin(), more.end());
    folder.Write("pic\\fight.Bmg", EncodePack(pictures));
    store.RegisterPack(AppPath + "pic\\fight.Bmg");
    FCtrl = new TFCtrl;
    FCtrl->InWorld = 1;
    FightManage = new TFightManage;
    SetRandSeed(1);
    Player = new TPlayer;
    Player->Id = 50000;
    Player->FightState = 1;
    FightField = new TFightField(3, 0);
    FightField->EntryDone();
    background.assign(frame.begin(), frame.end());
    // The own player on place 0, twenty others on the other places; the last shares a cell.
    for (int32_t k = 0; k < FighterPlaces; ++k) {
      THuman figure(-1);
      figure.Id = k == 0 ? Player->Id : 60000 + k;
      figure.Kind = 2;
      figure.LookNo = 1;
      const uint8_t row = uint8_t(k % FieldRows), column = uint8_t(k / FieldRows % FieldColumns);
      uint8_t mode = 1;
      FightField->PlaceHuman(figure, row, column, 0, false, TFightValues{500, 200, 400, 150, 30, 2},
                             mode);
    }
    for (int32_t p = 0; p < FighterPlaces; ++p)
      if (FightField->Fighters[size_t(p)]->InUse()) ++seated;
  }
  ~TFightScene() {
    delete FightField;
    FightField = nullptr;
    delete Player;
    Player = nullptr;
    delete FightManage;
    FightManage = nullptr;
    delete FCtrl;
    FCtrl = nullptr;
    delete RoleShow001;
    RoleShow001 = nullptr;
    PicDB = nullptr;
    MouseInfo = nullptr;
    StillBuf = nullptr;
  }
  TFakeClock clock{100000};
  ProgramFolder folder;
  TDXDraw draw;
  TPx_CachePicDB store;
  TMouseInfo mouse;
  std::vector<uint16_t> frame;
  std::vector<uint16_t> background;
  int32_t seated = 0;
};

// The frame as the frame loop plays it once the entry is over: the frozen background back in
// the frame buffer, then the field's update and drawing.
void FightFrame(TFightScene& scene) {
  scene.clock.Advance(30);
  FrameTime = timeGetTime();
  std::memcpy(scene.frame.data(), scene.background.data(), scene.frame.size() * 2);
  FightField->Update();
  FightField->Draw();
}

// The frames of a run, reported as their share of the tick.
void MeasureFrames(benchmark::State& state, TFightScene& scene) {
  FightFrame(scene);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    FightFrame(scene);
    benchmark::DoNotOptimize(scene.frame.data());
  }
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  state.counters["tick_share"] =
      spent.count() / double(std::max<int64_t>(state.iterations(), 1)) / TickSeconds;
  state.counters["fighters"] = scene.seated;
}

void BM_FightFrame(benchmark::State& state) {
  TFightScene scene;
  MeasureFrames(state, scene);
  // The share of the frame's pixels that the fighters painted over the background.
  size_t painted = 0;
  for (size_t i = 0; i < scene.frame.size(); ++i)
    if (scene.frame[i] != scene.background[i]) ++painted;
  state.counters["painted"] = double(painted) / double(scene.frame.size());
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The six skill objects of a place: its runner and its five status holders.
std::array<TSkill*, 6> SkillObjectsOf(int32_t p) {
  return {FightField->Attacks[size_t(p)].get(), FightField->Seals[size_t(p)].get(),
          FightField->Varies[size_t(p)].get(),  FightField->Faints[size_t(p)].get(),
          FightField->Specs[size_t(p)].get(),   FightField->Strongs[size_t(p)].get()};
}

// Every light slot of the six skill objects of all 21 places lit with a looping strip at its
// fighter, half of them colour-keyed and half blended. The field seats 20, so one place's
// lights are drawn without being stepped.
int32_t LightEverySlot() {
  int32_t lit = 0;
  for (int32_t p = 0; p < FighterPlaces; ++p) {
    const TFightHum* f = FightField->Fighters[size_t(p)].get();
    for (TSkill* owner : SkillObjectsOf(p))
      for (size_t slot = 0; slot < LightSlots; ++slot) {
        TLightParams light;
        light.Interval = 50;
        light.First = 1;
        light.Last = LightFrames;
        light.Rows = LightFrames;
        light.X = f->X + int32_t(slot) * 3;
        light.Y = f->Y;
        light.Blend = slot % 2 ? 255 : 30;
        light.Loop = 1;
        light.YOffset = 20;
        owner->StartLight(slot, 10065, light);
        ++lit;
      }
  }
  return lit;
}

void BM_FightFrameAllLights(benchmark::State& state) {
  TFightScene scene;
  const int32_t lit = LightEverySlot();
  MeasureFrames(state, scene);
  state.counters["lights"] = lit;
  int32_t active = 0;
  for (const auto& a : FightField->Attacks)
    for (const auto& l : a->Lights) active += l->Active != 0;
  state.counters["runner_lights_on"] = active;
}
BENCHMARK(BM_FightFrameAllLights)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- Every built effect on every place ----

// The side of a frame of each light picture: as large as the game's large effect pictures (a
// spell's glow over a whole figure), each frame a round glow on the colour key. The strips of
// the lights an effect owns have rows the field cannot see: theirs are one square of that side,
// which the light cuts into its frames.
constexpr int32_t LightSide = 160;
constexpr uint8_t UnknownRows = 0;
// Each number is played until every runner is idle, or for this many frames.
constexpr int32_t EffectFrameLimit = 700;

// A strip of rows frames (or one square for a strip of rows not known).
std::vector<uint8_t> GlowStrip(uint8_t rows) {
  const int32_t frames = std::max<int32_t>(rows, 1);
  const int32_t frameHeight = rows == UnknownRows ? LightSide / frames : LightSide;
  BmpPicture strip;
  strip.width = LightSide;
  strip.height = frameHeight * frames;
  strip.pixels.assign(size_t(strip.width) * size_t(strip.height), 0);
  const int32_t r = std::min(LightSide, frameHeight) / 2 - 2;
  for (int32_t f = 0; f < frames; ++f)
    for (int32_t y = 0; y < frameHeight; ++y)
      for (int32_t x = 0; x < LightSide; ++x) {
        const int32_t dx = x - LightSide / 2, dy = y - frameHeight / 2;
        const int32_t d2 = dx * dx + dy * dy;
        if (r <= 0 || d2 >= r * r) continue;
        const uint32_t level = uint32_t(255 - 200 * d2 / (r * r));
        strip.pixels[size_t(f * frameHeight + y) * size_t(LightSide) + size_t(x)] =
            level << 16 | (level * 3 / 4) << 8 | uint32_t(40 + f);
      }
  return EncodeBmp(strip);
}

// Whether every runner of the field is idle again.
bool RunnersIdle() {
  for (const auto& a : FightField->Attacks)
    if (a && a->Number != 0) return false;
  return true;
}

// The number started on every place, each at a fighter of the other side.
void StartEverywhere(uint16_t number) {
  for (int32_t p = 0; p < FighterPlaces; ++p) {
    if (!FightField->Fighters[size_t(p)]->InUse()) continue;
    const int32_t target = (p + FieldRows / 2) % FighterPlaces;
    FightField->Attacks[size_t(p)]->StartSkill(number, target, 2);
  }
}

// The light pictures a number starts, with their strips' rows where a runner's or a holder's
// light names them: the field played once without them, asking the picture store for each.
std::map<std::string, uint8_t> LightsOf(uint16_t number) {
  TFightScene scene;
  std::map<std::string, uint8_t> lights;
  StartEverywhere(number);
  const auto note = [&](const TLight& l) {
    if (l.Active != 0 && !l.PictureName.empty() && l.FrameRows != UnknownRows)
      lights[l.PictureName] = l.FrameRows;
  };
  for (int32_t frame = 0; frame < EffectFrameLimit && !RunnersIdle(); ++frame) {
    FightFrame(scene);
    for (int32_t p = 0; p < FighterPlaces; ++p) {
      for (TSkill* owner : SkillObjectsOf(p))
        for (const auto& l : owner->Lights) note(*l);
    }
  }
  // The pictures only an effect's own lights asked for were reported missing by name.
  const std::string missing = " ";
  for (const std::string& line : scene.store.Diagnostics.Strings) {
    const size_t cut = line.find(missing);
    if (cut == std::string::npos || line.rfind("L", 0) != 0) continue;
    lights.emplace(line.substr(0, cut), UnknownRows);
  }
  return lights;
}

struct TEffectFrames {
  uint16_t Number = 0;
  double P95 = 0;
  double Worst = 0;
  int32_t Frames = 0;
};

// One number played everywhere with its pictures: the frames' 95th percentile and worst, in
// seconds.
TEffectFrames PlayEverywhere(uint16_t number) {
  std::vector<PackMember> pictures;
  for (const auto& [name, rows] : LightsOf(number))
    pictures.push_back({name + ".bmp", GlowStrip(rows)});
  TFightScene scene(pictures);
  StartEverywhere(number);
  std::vector<double> frames;
  for (int32_t frame = 0; frame < EffectFrameLimit && !RunnersIdle(); ++frame) {
    // The thread's processor time: on a shared machine the wall clock of a frame mostly
    // measured the other work that took the core.
    const double start = ThreadSeconds();
    FightFrame(scene);
    frames.push_back(ThreadSeconds() - start);
  }
  TEffectFrames out{number, 0, 0, int32_t(frames.size())};
  if (frames.empty()) return out;
  std::sort(frames.begin(), frames.end());
  out.P95 = frames[std::min(frames.size() - 1, frames.size() * 95 / 100)];
  out.Worst = frames.back();
  return out;
}

void BM_EveryEffectEverywhere(benchmark::State& state) {
  std::vector<uint16_t> numbers;
  // CLIENT_BENCH_EFFECTS (numbers separated by commas) plays only those, for profiling one.
  std::set<uint16_t> only;
  if (const char* list = std::getenv("CLIENT_BENCH_EFFECTS"))
    for (const char* p = list; *p;) {
      char* end = nullptr;
      const unsigned long n = std::strtoul(p, &end, 10);
      if (end == p) break;
      only.insert(uint16_t(n));
      p = *end == ',' ? end + 1 : end;
    }
  for (const TEffectRow& row : EffectTable())
    if (row.Kind != TEffectKind::Nothing && EffectOps(row.Number) &&
        (only.empty() || only.count(row.Number)))
      numbers.push_back(row.Number);
  if (numbers.empty()) return FailRun(state, "no effect number has its class");
  TEffectFrames heaviest, worst;
  double sumP95 = 0;
  std::vector<TEffectFrames> all;
  for (auto _ : state) {
    heaviest = worst = TEffectFrames{};
    sumP95 = 0;
    all.clear();
    for (uint16_t n : numbers) {
      const TEffectFrames f = PlayEverywhere(n);
      all.push_back(f);
      sumP95 += f.P95;
      if (f.P95 > heaviest.P95) heaviest = f;
      if (f.Worst > worst.Worst) worst = f;
    }
  }
  // The five heaviest numbers by their 95th percentile, with it as a share of the tick.
  std::sort(all.begin(), all.end(),
            [](const TEffectFrames& a, const TEffectFrames& b) { return a.P95 > b.P95; });
  std::string label = "heaviest p95:";
  for (size_t i = 0; i < std::min<size_t>(5, all.size()); ++i) {
    char part[32];
    std::snprintf(part, sizeof part, " %u=%.1f%%", unsigned(all[i].Number),
                  all[i].P95 / TickSeconds * 100);
    label += part;
  }
  state.SetLabel(label);
  state.counters["numbers"] = double(numbers.size());
  state.counters["heaviest"] = heaviest.Number;
  state.counters["heaviest_p95_share"] = heaviest.P95 / TickSeconds;
  state.counters["heaviest_worst_share"] = heaviest.Worst / TickSeconds;
  state.counters["worst_frame_of"] = worst.Number;
  state.counters["worst_share"] = worst.Worst / TickSeconds;
  state.counters["mean_p95_share"] = sumP95 / double(numbers.size()) / TickSeconds;
}
BENCHMARK(BM_EveryEffectEverywhere)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
