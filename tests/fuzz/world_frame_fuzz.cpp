// A few arbitrary messages into the dispatcher with every owner present,
// the local player in the world on a map of 1600 x 1200, then one world
// frame drawn on the headless display as the frame loop draws it (the
// movement pass, the map, the draw list, the character pass and the
// overlays): what the messages stored is drawn, and nothing is drawn
// outside the frame. Input: messages of a u16 length and that many bytes
// (the code first, then the body), at most four; the players they made
// leave after the frame.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/body_reader.h"
#include "core/frame_globals.h"
#include "core/mouse_records.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "media/picture_store.h"
#include "media/wmg_data.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/display.h"
#include "spriteblit/spriteblit.h"
#include "tests/fuzz/every_owner.h"
#include "tests/fuzz/run_flags.h"
#include "tests/fuzz/served_file.h"
#include "tools/map_writer.h"
#include "world/characters/hum_manage.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace {

constexpr size_t MostMessages = 4;

struct TWorld {
  TWorld() {
    MakeEveryOwner();
    fv_Init(0);
    fv_CheckMMX_Bit16(1);
    draw.Initialize();
    // One row of guard pixels after the frame.
    buffer.assign(size_t(draw.SurfaceWidth()) * size_t(draw.SurfaceHeight() + 1), Guard);
    store.SetDXDraw(&draw);
    store.SetTargetBuffer(buffer.data());
    PicDB = &store;
    SetAppPath(FuzzFolder);
    ground.Serve(GroundPackage({{1, OpenMap(1600, 1200)}}));
    GroundMmg = new THx_WmgData(ground.Path());
    delete Map;
    Map = new TMap(&draw, AppPath);
    Map->ReadMapFile(AppPath + "data\\1.Map");
    Map->SetViewOrigin(0, 0);
    Player->PlaceAt(400, 300);
    FCtrl->InWorld = 1;
    HumManage->WorldReady = true;
  }
  static constexpr uint16_t Guard = 0x5A5A;
  TFakeClock clock{100000};
  TServedFile ground{FuzzFolder + "Data/Ground.MMG"};
  TDXDraw draw;
  TPx_CachePicDB store;
  std::vector<uint16_t> buffer;
};

void DrawWorldFrame(TWorld& world) {
  world.clock.Advance(30);
  FrameTime = timeGetTime();
  HumManage->SetHoverObject(-1);
  MoveAllHumans();
  Map->Draw();
  HumManage->BuildDrawList();
  HumManage->DrawHumans();
  HumManage->DrawOverlays();
}

}  // namespace

// Every owner lives across the inputs, and the cases reach most of the client.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  StartRunsWith(argc, argv, {"-detect_leaks=0", "-entropic=0"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TWorld world;
  FCtrl->DispatchHold = 0;
  SedQueue->Clear();
  size_t at = 0;
  for (size_t n = 0; n < MostMessages && at + 2 < size; ++n) {
    const size_t length = std::min<size_t>(size_t(data[at] | data[at + 1] << 8), size - at - 2);
    at += 2;
    if (length == 0) continue;
    const uint8_t code = uint8_t(data[at] % 200);
    // A copy of exactly the body's bytes, so that a read past it is caught.
    const std::string body(reinterpret_cast<const char*>(data + at + 1), length - 1);
    at += length;
    try {
      FConnect->Receive(code, body);
    } catch (const EReaderError&) {
    }
  }
  DrawWorldFrame(world);
  const size_t frame = world.buffer.size() - size_t(world.draw.SurfaceWidth());
  for (size_t i = frame; i < world.buffer.size(); ++i)
    if (world.buffer[i] != TWorld::Guard) __builtin_trap();
  HumManage->ClearPlayers();
  HumManage->ClearObjectHumans();
  DialogRecorder().Clear();
  return 0;
}
