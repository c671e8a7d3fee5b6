// Arbitrary bytes as a ground object: the first 21 bytes its .wem record in
// Data\Wem.MMG, the next four its place, the rest the picture the record
// names, in a bitmap pack. The object is loaded with a light colour and
// drawn over some frames onto the headless display.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "media/picture_store.h"
#include "media/wmg_data.h"
#include "platform/display.h"
#include "spriteblit/spriteblit.h"
#include "tests/fuzz/scratch_folder.h"
#include "tools/mmg_writer.h"
#include "tools/pack_writer.h"
#include "world/map/ground_obj.h"

namespace {

struct TWorld {
  TWorld() : buffer(800 * 600) {
    fv_Init(0);
    fv_CheckMMX_Bit16(1);
    draw.Initialize();
    PicDB = &store;
    store.SetDXDraw(&draw);
    store.SetTargetBuffer(buffer.data());
  }
  TScratchFolder folder{"wem-fuzz"};
  TDXDraw draw;
  TPx_CachePicDB store;
  std::vector<uint16_t> buffer;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TWorld world;
  const std::vector<uint8_t> bytes(data, data + size);
  const size_t recordEnd = std::min<size_t>(size, WemRecordSize);
  const std::vector<uint8_t> record(bytes.begin(), bytes.begin() + long(recordEnd));
  const std::vector<uint8_t> wem = MmgPackage({{"1.wem", record}});
  world.folder.Write("Data/Wem.MMG", wem.data(), wem.size());
  uint32_t picture = 0;
  for (size_t i = 0; i < 4 && i < size; ++i) picture |= uint32_t(data[i]) << (8 * i);
  const size_t pictureAt = std::min<size_t>(size, WemRecordSize + 4);
  const std::vector<uint8_t> bmp(bytes.begin() + long(pictureAt), bytes.end());
  const std::vector<uint8_t> pack = EncodePack({{std::to_string(picture) + ".bmp", bmp}});
  world.folder.Write("pic/fuzz.Bmg", pack.data(), pack.size());
  world.store.BitmapPacks.Clear();
  world.store.RegisterPack(world.folder.Path + "pic/fuzz.Bmg");

  THx_WmgData directory(world.folder.Path + "Data/Wem.MMG");
  WemMmg = &directory;
  Rgb555Display = size % 2;
  TGroundObj object;
  object.LoadWem(world.folder.Path + "Data\\1.wem", size > 4 ? 0x302010u * data[4] : 0);
  WemMmg = nullptr;
  if (object.HasPixels &&
      object.Pixels.size() < size_t(object.PixelWidth) * size_t(object.PixelHeight))
    __builtin_trap();
  if (size >= pictureAt) {
    object.Left = int16_t(data[21] | data[22] << 8);
    object.Top = int16_t(data[23] | data[24] << 8);
  }
  for (uint32_t t = 0; t < 5; ++t) {
    FrameTime = t * 700;
    object.Draw();
    if (object.FrameCount > 0 && object.CurrentFrame >= object.FrameCount) __builtin_trap();
  }
  return 0;
}
