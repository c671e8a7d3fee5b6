// Arbitrary bytes through the picture store's readers, the first byte
// picking the road: even, the rest as the member of a bitmap pack and of a
// JPEG pack (the BMP decoder, the JPEG loader and its tile decoding); odd,
// the rest as a whole pack file (the directory and the members it points
// at). The store draws what it finds onto the headless display. An input
// takes one road: bytes that make a picture seldom make a pack's
// directory, and the other road would only fail on them again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "media/picture_store.h"
#include "platform/dialogs.h"
#include "platform/display.h"
#include "spriteblit/spriteblit.h"
#include "tests/fuzz/run_flags.h"
#include "tests/fuzz/served_file.h"
#include "tools/pack_writer.h"

namespace {

struct TScreen {
  TScreen() : buffer(800 * 600) {
    fv_Init(0);
    fv_CheckMMX_Bit16(1);
    draw.Initialize();
  }
  TDXDraw draw;
  std::vector<uint16_t> buffer;
};

// The store is made once (its 1,500 surface slots cost more to make than
// an input to read) and brought back after each use to what a new one
// holds: no pictures, no packs, no names tried.
void Emptied(TPx_CachePicDB* store) {
  store->FreeBitmaps();
  store->FreeJpegPictures();
  store->FreeTgaPictures();
  store->BitmapPacks.Clear();
  store->JpegPacks.Clear();
  store->TgaPacks.Clear();
  store->TriedNames.clear();
  store->SlotCount = 0;
  store->Diagnostics.Clear();
}

TPx_CachePicDB& Prepared(TScreen& screen) {
  static TPx_CachePicDB* const store = new TPx_CachePicDB;
  store->SetDXDraw(&screen.draw);
  store->SetTargetBuffer(screen.buffer.data());
  store->BudgetBytes = 1638400;
  return *store;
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

// Each input is decoded as four packs' pictures and drawn through every blit.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  StartRunsWith(argc, argv, {"-entropic=0"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TScreen screen;
  static TServedFile memberBmg(FuzzFolder + "member.Bmg"), memberJmg(FuzzFolder + "member.Jmg"),
      wholeBmg(FuzzFolder + "whole.Bmg"), wholeJmg(FuzzFolder + "whole.Jmg");
  if (size == 0) return 0;
  const bool whole = data[0] % 2 == 1;
  ++data;
  --size;
  TPx_CachePicDB& store = Prepared(screen);
  if (!whole) {
    const std::vector<uint8_t> bytes(data, data + size);
    store.RegisterPack(memberBmg.Serve(EncodePack({{"fuzz.bmp", bytes}})));
    store.RegisterPack(memberJmg.Serve(EncodePack({{"fuzz.jpg", bytes}})));
    UseBitmap(store, store.GetIndex("fuzz"));
    store.FindInPacks("fuzz", PackKindJpeg, 0);
    UseJpeg(store, store.GetJpegIndex("fuzz"));
  } else {
    store.RegisterPack(wholeBmg.Serve(data, size));
    store.RegisterPack(wholeJmg.Serve(data, size));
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
  Emptied(&store);
  DialogRecorder().Clear();
  return 0;
}
