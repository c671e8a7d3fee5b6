// Arbitrary bytes through the picture store's readers: as the member of a
// bitmap pack and of a JPEG pack (the BMP decoder, the JPEG loader and its
// tile decoding), and as a whole pack file (the directory and the members it
// points at). The store draws what it finds onto the headless display.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "media/picture_store.h"
#include "platform/dialogs.h"
#include "platform/display.h"
#include "spriteblit/spriteblit.h"

namespace {

// The run's own folder for the files it writes, removed when the run ends.
struct TScratch {
  TScratch() {
    std::random_device rd;
    const std::filesystem::path p =
        std::filesystem::temp_directory_path() / ("picture-store-fuzz-" + std::to_string(rd()));
    std::filesystem::create_directories(p);
    Path = p.string() + "/";
  }
  ~TScratch() {
    std::error_code ec;
    std::filesystem::remove_all(Path, ec);
  }
  std::string Path;
};

const std::string& Folder() {
  static const TScratch scratch;
  return scratch.Path;
}

void Put(std::vector<uint8_t>& out, uint32_t value, unsigned bytes) {
  for (unsigned i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

std::vector<uint8_t> PackOf(const std::string& name, const std::vector<uint8_t>& member) {
  std::vector<uint8_t> out;
  Put(out, 1, 2);
  out.push_back(static_cast<uint8_t>(name.size()));
  out.insert(out.end(), name.begin(), name.end());
  out.resize(2 + 24, 0);
  Put(out, 2 + 32, 4);
  Put(out, uint32_t(member.size()), 4);
  out.insert(out.end(), member.begin(), member.end());
  return out;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

struct TScreen {
  TScreen() : buffer(800 * 600) {
    fv_Init(0);
    fv_CheckMMX_Bit16(1);
    draw.Initialize();
  }
  TDXDraw draw;
  std::vector<uint16_t> buffer;
};

void Prepare(TPx_CachePicDB& store, TScreen& screen) {
  store.SetDXDraw(&screen.draw);
  store.SetTargetBuffer(screen.buffer.data());
  store.BudgetBytes = 1638400;
}

void UseBitmap(TPx_CachePicDB& store, int32_t i) {
  if (i < 0) return;
  store.Draw(i, 10, 10, true);
  store.DrawAlpha(i, TRect{-5, -5, 40, 40}, store.GetRect(i), 128, true);
  store.DrawColorKey(i, -3, 590);
  store.DrawColorKeyRect(i, 795, 5, TRect{1, 1, 9, 9}, nullptr, true);
  store.DrawScaledColorKey(i, TRect{-10, -10, 30, 30}, store.GetRect(i));
  store.IsPixelNot(i, 1, 1, 0);
}

void UseJpeg(TPx_CachePicDB& store, int32_t j) {
  if (j < 0) return;
  const int32_t columns = store.GetJpegColumns(j), rows = store.GetJpegRows(j);
  if (columns == 0 || rows == 0) return;
  store.GetJpegTile(j, 0, 0, true, 0x102030);
  store.GetJpegTile(j, columns - 1, rows - 1, true, 0);
  store.DrawJpeg(j, -20, -20, 0);
}

std::string WithoutExtension(const std::string& name) {
  return name.size() >= 4 ? name.substr(0, name.size() - 4) : name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TScreen screen;
  const std::vector<uint8_t> bytes(data, data + size);
  const std::string& dir = Folder();
  WriteFile(dir + "member.Bmg", PackOf("fuzz.bmp", bytes));
  WriteFile(dir + "member.Jmg", PackOf("fuzz.jpg", bytes));
  WriteFile(dir + "whole.Bmg", bytes);
  WriteFile(dir + "whole.Jmg", bytes);

  {
    TPx_CachePicDB store;
    Prepare(store, screen);
    store.RegisterPack(dir + "member.Bmg");
    store.RegisterPack(dir + "member.Jmg");
    UseBitmap(store, store.GetIndex("fuzz"));
    store.FindInPacks("fuzz", PackKindJpeg, 0);
    UseJpeg(store, store.GetJpegIndex("fuzz"));
  }
  {
    TPx_CachePicDB store;
    Prepare(store, screen);
    store.RegisterPack(dir + "whole.Bmg");
    store.RegisterPack(dir + "whole.Jmg");
    if (store.BitmapPacks.Count() == 1) {
      const TStringList& names = store.BitmapPacks.GetPack(0).Names;
      for (int n = 0; n < names.Count() && n < 8; ++n)
        UseBitmap(store, store.GetIndex(WithoutExtension(names[n])));
    }
    if (store.JpegPacks.Count() == 1) {
      const TStringList& names = store.JpegPacks.GetPack(0).Names;
      for (int n = 0; n < names.Count() && n < 4; ++n) {
        const std::string name = WithoutExtension(names[n]);
        store.FindInPacks(name, PackKindJpeg, 0);
        UseJpeg(store, store.GetJpegIndex(name));
      }
    }
  }
  DialogRecorder().Clear();
  return 0;
}
