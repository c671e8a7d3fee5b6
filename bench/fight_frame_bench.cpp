// The fight frame: a field with its background copied into the frame buffer
// and 21 fighters seated on its cells (each a generated figure that every
// pose draws), updated and drawn once a frame, on the headless display with
// the fake clock and a seeded random source. Reported as a share of the 30 ms
// tick, measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "core/frame_globals.h"
#include "core/mouse_records.h"
#include "core/wire_transport.h"
#include "fight/attack.h"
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
  TFightScene() {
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

// Every light slot of the six skill objects of all 21 places lit with a looping strip at its
// fighter, half of them colour-keyed and half blended. The field seats 20, so one place's
// lights are drawn without being stepped.
int32_t LightEverySlot() {
  int32_t lit = 0;
  for (int32_t p = 0; p < FighterPlaces; ++p) {
    const TFightHum* f = FightField->Fighters[size_t(p)].get();
    TSkill* owners[] = {FightField->Attacks[size_t(p)].get(), FightField->Seals[size_t(p)].get(),
                        FightField->Varies[size_t(p)].get(),  FightField->Faints[size_t(p)].get(),
                        FightField->Specs[size_t(p)].get(),   FightField->Strongs[size_t(p)].get()};
    for (TSkill* owner : owners)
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

}  // namespace
