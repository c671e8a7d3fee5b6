// Arbitrary bytes as a character animation file pair: a 16-bit length, that
// many bytes as the .jma, the rest as its .jxa. Every action of the directory is drawn in a few
// poses and frames on both paths, with the mouse over the figure, dyed,
// outlined and flipped.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/mouse_records.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "platform/display.h"
#include "platform/files.h"
#include "spriteblit/spriteblit.h"
#include "tests/fuzz/scratch_folder.h"
#include "world/characters/human.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TScratchFolder folder("role_show_fuzz");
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
    SetAppPath(folder.Path);
    std::filesystem::create_directories(folder.Path + "jma");
  }
  if (size < 2) return 0;
  const size_t half = std::min<size_t>(size - 2, size_t(data[0]) | size_t(data[1]) << 8);
  data += 2;
  size -= 2;
  folder.Write("jma/fz.jma", data, half);
  folder.Write("jma/fz.jxa", data + half, size - half);
  Trole_show set("fz", 1);
  THuman human;
  human.ScreenX = 400;
  human.ScreenY = 300;
  for (const TJmpItem& item : set.Directory.Items) {
    for (uint8_t pose = 0; pose < 3; ++pose) {
      for (uint8_t frame = 0; frame < 3; ++frame) {
        human.Outlined = frame == 1;
        human.Flipped = frame == 2;
        human.Dyes[frame] = uint8_t(frame * 4);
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
