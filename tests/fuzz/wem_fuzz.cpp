// Arbitrary bytes as a ground object: the first 21 bytes its .wem record in
// Data\Wem.MMG, the next four its place, the rest (up to 8192 bytes) the
// picture the record names, in a bitmap pack. The object is loaded with a light colour and
// drawn over some frames onto the headless display.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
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
    std::filesystem::create_directories(folder.Path + "Data");
    std::filesystem::create_directories(folder.Path + "pic");
    // The directory is read once from a package whose one record starts
    // at 0; each input then writes the record as the whole file.
    const std::vector<uint8_t> package = MmgPackage({{"1.wem", {}}});
    folder.Write("Data/Wem.MMG", package.data(), package.size());
    directory = std::make_unique<THx_WmgData>(folder.Path + "Data/Wem.MMG");
    fv_Init(0);
    fv_CheckMMX_Bit16(1);
    draw.Initialize();
    PicDB = &store;
    store.SetDXDraw(&draw);
    store.SetTargetBuffer(buffer.data());
    WritePicture(nullptr, 0);
    store.RegisterPack(folder.Path + "pic/fuzz.Bmg");
  }
  // The pack is registered once: its one member, picture 1, has room for
  // PictureRoom bytes, which each input fills (the rest zeros) in place.
  void WritePicture(const uint8_t* bytes, size_t size) {
    std::vector<uint8_t> picture(bytes, bytes + std::min(size, PictureRoom));
    picture.resize(PictureRoom, 0);
    const std::vector<uint8_t> pack = EncodePack({{"1.bmp", picture}});
    folder.Write("pic/fuzz.Bmg", pack.data(), pack.size());
  }
  static constexpr size_t PictureRoom = 8192;
  TScratchFolder folder{"wem-fuzz"};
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
  world.folder.Write("Data/Wem.MMG", record.data(), record.size());
  const size_t pictureAt = std::min<size_t>(size, WemRecordSize + 4);
  world.WritePicture(data + pictureAt, size - pictureAt);

  WemMmg = world.directory.get();
  Rgb555Display = size % 2;
  TGroundObj object;
  object.LoadWem(world.folder.Path + "Data\\1.wem", size > 4 ? 0x302010u * data[4] : 0);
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
