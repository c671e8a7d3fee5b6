// Arbitrary bytes as a character animation file pair: a 24-bit length, a
// padding count and a padding byte, then that many bytes as the start of
// the .jma, the rest as its .jxa. The .jma goes on with the padding byte,
// count x 256 times, so that a small input makes action blocks past 64 KiB
// (the pixels of a frame that claims more than a 16-bit canvas holds) while
// a run keeps its speed. The actions of the directory are drawn in a few
// poses and frames on both paths, with the mouse over the figure, dyed,
// outlined and flipped, whole, halved and cut by the screen's edge: the
// frames' runs are made from the lying records and the frames converted.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/mouse_records.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "platform/display.h"
#include "platform/files.h"
#include "spriteblit/spriteblit.h"
#include "tests/fuzz/run_flags.h"
#include "tests/fuzz/served_file.h"
#include "world/characters/human.h"

// Each input makes a character, its set and its converted frames.
extern "C" const char* __asan_default_options() {
  return LeanAllocatorOptions;
}

// The picture store and its surfaces live across the inputs, and each input
// draws its frames dozens of times.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  StartRunsWith(argc, argv, {"-detect_leaks=0", "-entropic=0"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TServedFile jmaFile(FuzzFolder + "jma/fz.jma");
  static TServedFile jxaFile(FuzzFolder + "jma/fz.jxa");
  static TDXDraw draw;
  static std::vector<uint16_t> buffer;
  static TPx_CachePicDB store;
  static TfMouse mouse;
  if (buffer.empty()) {
    fv_Init(0);
    fv_CheckMMX_Bit16(1);
    draw.Initialize();
    buffer.assign(size_t(draw.SurfaceWidth()) * size_t(draw.SurfaceHeight()), 0);
    store.SetDXDraw(&draw);
    store.SetTargetBuffer(buffer.data());
    PicDB = &store;
    fMouse = &mouse;
    SetAppPath(FuzzFolder);
  }
  constexpr size_t Head = 5;
  constexpr size_t PadUnit = 256;
  if (size < Head) return 0;
  const size_t length = size_t(data[0]) | size_t(data[1]) << 8 | size_t(data[2]) << 16;
  const size_t half = std::min(size - Head, length);
  std::vector<uint8_t> jma(data + Head, data + Head + half);
  jma.resize(half + size_t(data[3]) * PadUnit, data[4]);
  // A padded file keeps its directory within the input's own bytes: entries
  // made of padding are all alike, and thousands of them would only slow
  // the run.
  if (data[3] != 0 && jma.size() >= 12) {
    const size_t own = half >= 14 ? (half - 14) / 28 : 0;
    if ((size_t(jma[10]) | size_t(jma[11]) << 8) > own) {
      jma[10] = uint8_t(own);
      jma[11] = uint8_t(own >> 8);
    }
  }
  data += Head;
  size -= Head;
  jmaFile.Serve(std::move(jma));
  jxaFile.Serve(data + half, size - half);
  Trole_show set("fz", 1);
  THuman human;
  human.ScreenX = 400;
  human.ScreenY = 300;
  // Each action once, and the first few of them: a padded directory may
  // name one action thousands of times, which would only repeat the same
  // drawing and slow the run.
  constexpr size_t MostActions = 16;
  std::vector<int32_t> drawn;
  for (const TJmpItem& item : set.Directory.Items) {
    if (std::find(drawn.begin(), drawn.end(), item.ActionId) != drawn.end()) continue;
    if (drawn.size() == MostActions) break;
    drawn.push_back(item.ActionId);
    for (uint8_t pose = 0; pose < 3; ++pose) {
      for (uint8_t frame = 0; frame < 3; ++frame) {
        human.Outlined = frame == 1;
        human.Flipped = frame == 2;
        human.Dyes[frame] = uint8_t(frame * 4);
        // Whole and halved, and cut at the left edge.
        human.Ground = pose == 2 ? 2 : 0;
        human.ScreenX = frame == 2 ? 10 : 400;
        uint8_t count = 0, state = frame;
        mouse.X = 380 + frame * 10;
        mouse.Y = 280 + pose * 10;
        set.Draw(item.ActionId, pose, count, state, human, true, frame, frame, 200, 0, pose == 1);
        set.Draw(item.ActionId, pose, count, state, human, false, frame, 1, 255, 0, false);
      }
    }
  }
  return 0;
}
