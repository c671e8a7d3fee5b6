// Arbitrary bytes as a ground object: the first 21 bytes its .wem record in
// Data\Wem.MMG, the next four its place, the rest (up to 8192 bytes) the
// picture the record names, in a bitmap pack. The object is loaded with a light colour and
// drawn over some frames onto the headless display.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "media/picture_store.h"
#include "media/wmg_data.h"
#include "platform/display.h"
#include "spriteblit/spriteblit.h"
#include "tests/fuzz/served_file.h"
#include "tools/mmg_writer.h"
#include "tools/pack_writer.h"
#include "world/map/ground_obj.h"

namespace {

struct TWorld {
  TWorld() : buffer(800 * 600) {
    // The directory is read once from a package whose one record starts
    // at 0; each input then serves the record as the whole file.
    wem.Serve(MmgPackage({{"1.wem", {}}}));
    directory = std::make_unique<THx_WmgData>(wem.Path());
    fv_Init(0);
    fv_CheckMMX_Bit16(1);
    draw.Initialize();
    PicDB = &store;
    store.SetDXDraw(&draw);
    store.SetTargetBuffer(buffer.data());
    // The pack is registered once: its one member, picture 1, ends the pack
    // with room for PictureRoom bytes, which each input fills (the rest
    // zeros) in place, as the store reads it through the pack it holds open.
    const std::vector<uint8_t> encoded =
        EncodePack({{"1.bmp", std::vector<uint8_t>(PictureRoom, 0)}});
    pack = std::make_shared<std::vector<uint8_t>>(encoded);
    ServeFile(packPath, pack);
    store.RegisterPack(packPath);
  }
  ~TWorld() { ServeFile(packPath, nullptr); }
  void WritePicture(const uint8_t* bytes, size_t size) {
    const size_t n = std::min(size, PictureRoom);
    uint8_t* picture = pack->data() + (pack->size() - PictureRoom);
    std::copy_n(bytes, n, picture);
    std::fill(picture + n, picture + PictureRoom, uint8_t(0));
  }
  static constexpr size_t PictureRoom = 8192;
  TServedFile wem{FuzzFolder + "Data/Wem.MMG"};
  const std::string packPath = FuzzFolder + "pic/fuzz.Bmg";
  std::shared_ptr<std::vector<uint8_t>> pack;
  std::unique_ptr<THx_WmgData> directory;
  TDXDraw draw;
  TPx_CachePicDB store;
  std::vector<uint16_t> buffer;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TWorld world;
  // The record names picture 1 whatever its first four bytes say.
  std::vector<uint8_t> record(data, data + std::min<size_t>(size, WemRecordSize));
  for (size_t i = 0; i < 4 && i < record.size(); ++i) record[i] = i == 0 ? 1 : 0;
  world.wem.Serve(record);
  const size_t pictureAt = std::min<size_t>(size, WemRecordSize + 4);
  world.WritePicture(data + pictureAt, size - pictureAt);

  WemMmg = world.directory.get();
  Rgb555Display = size % 2;
  TGroundObj object;
  object.LoadWem(FuzzFolder + "Data\\1.wem", size > 4 ? 0x302010u * data[4] : 0);
  WemMmg = nullptr;
  if (object.HasPixels &&
      object.Pixels.size() < size_t(object.PixelWidth) * size_t(object.PixelHeight))
    __builtin_trap();
  if (size >= WemRecordSize + 4) {
    object.Left = int16_t(data[21] | data[22] << 8);
    object.Top = int16_t(data[23] | data[24] << 8);
  }
  for (uint32_t t = 0; t < 3; ++t) {
    FrameTime = t * 700;
    object.Draw();
    if (object.FrameCount > 0 && object.CurrentFrame >= object.FrameCount) __builtin_trap();
  }
  if (world.store.Diagnostics.Count() != 0) __builtin_trap();  // the pack was there
  return 0;
}
