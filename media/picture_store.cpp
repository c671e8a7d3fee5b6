/*
 * Keeps decoded 16-bit pictures in memory and draws them through cached DirectDraw surfaces or by
 * software blits into a pixel buffer. GetIndex turns a name into an index, loading the picture on
 * first request, and the draw methods take that index. Surface draws go through SurfaceFor and
 * AcquireSlot, which tie a picture to one of a limited number of slots; the tie holds only while
 * picture and slot agree on index and name. Usage counts, lowered by AgeSurfaces, decide which
 * surfaces EvictSurfaces drops. Bitmaps and BitmapNames run in step and must change together.
 */
#include "media/picture_store.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "core/body_reader.h"
#include "core/debug_memo.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "spriteblit/spriteblit.h"

TPx_CachePicDB* PicDB = nullptr;

namespace {

// Two bytes per 16-bit pixel, so 800 x 600 gives 960000; AcquireSlot uses it to estimate a surface
// not yet made.
int32_t PictureBytes(const TPx_BitmapRecord& picture) {
  return picture.Width * picture.Height * 2;
}

int32_t SurfaceBytes(const TDirectDrawSurface& surface) {
  return surface.Width() * surface.Height() * 2;
}

fv_Rect ToFv(const TRect& r) {
  return fv_Rect{r.Left, r.Top, r.Right, r.Bottom};
}

bool Empty(const TRect& r) {
  return r.Left >= r.Right || r.Top >= r.Bottom;
}

// The part of source inside a picture of w x h, and the destination point
// moved by what was cut away at the left and the top; false when nothing is
// left or the point leaves the coordinate range.
bool CutToPicture(TRect& source, int32_t& x, int32_t& y, int32_t w, int32_t h) {
  if (Empty(source)) return false;
  const TRect cut{std::max(source.Left, 0), std::max(source.Top, 0), std::min(source.Right, w),
                  std::min(source.Bottom, h)};
  if (Empty(cut)) return false;
  // A source Left of -5 drawn at x = 100 becomes Left 0 at x = 105, so the remaining pixels land
  // where they would have. The cut only moves the point right or down, hence only the upper limit
  // is checked below.
  const int64_t nx = int64_t{x} + cut.Left - source.Left;
  const int64_t ny = int64_t{y} + cut.Top - source.Top;
  if (nx > INT32_MAX || ny > INT32_MAX) return false;
  x = int32_t(nx);
  y = int32_t(ny);
  source = cut;
  return true;
}

}  // namespace

TPx_CachePicDB::TPx_CachePicDB() = default;
TPx_CachePicDB::~TPx_CachePicDB() = default;

void TPx_CachePicDB::Diagnose(const std::string& line) {
  if (!AddMemoLine(line)) Diagnostics.Add(line);
}

// Linear search over BitmapNames; the first match wins, letter case aside, and -1 means not
// loaded.
int32_t TPx_CachePicDB::BitmapIndex(const std::string& Name) const {
  for (size_t i = 0; i < Bitmaps.size(); ++i)
    if (SamePictureName(BitmapNames.Strings[i], Name)) return int32_t(i);
  return -1;
}

// The first place that has the file decides: DefaultSkinFolder, then SkinFolder, then the packs.
// Loading returns no result, so the index is looked up again at the end, and a failed load gives
// -1.
int32_t TPx_CachePicDB::GetIndex(const std::string& Name) {
  const int32_t loaded = BitmapIndex(Name);
  if (loaded >= 0) return loaded;
  // A name tried before and not loaded since is not there: no new search,
  // and nothing else to wait for (a frame may ask for it every tick).
  if (TriedNames.count(Name)) return -1;
  // Recorded before the attempt, so a name that fails to load is searched and reported here once,
  // not at each request.
  TriedNames.insert(Name);
  // An unset skin folder is skipped rather than read as the working folder.
  if (!DefaultSkinFolder.empty() && FileExists(DefaultSkinFolder + Name + ".bmp"))
    LoadBitmap(DefaultSkinFolder, Name, 0);
  else if (!SkinFolder.empty() && FileExists(SkinFolder + Name + ".bmp"))
    LoadBitmap(SkinFolder, Name, 0);
  else
    FindInPacks(Name, PackKindBitmap, 0);
  return BitmapIndex(Name);
}

// A name already loaded only gains a count, which ReleaseBitmap takes back; Folder and Tint then
// have no effect.
void TPx_CachePicDB::LoadBitmap(const std::string& Folder, const std::string& Name, uint32_t Tint) {
  const int32_t loaded = BitmapIndex(Name);
  if (loaded >= 0) {
    // The count stops at its top rather than wrapping to a picture that the
    // next release would remove.
    uint8_t& count = Bitmaps[size_t(loaded)].LoadCount;
    if (count < UINT8_MAX) ++count;
    return;
  }
  const std::string path = Folder + Name + ".bmp";
  std::vector<uint8_t> file;
  TPx_BitmapRecord record;
  if (!FileExists(path) || !ReadWholeFile(path, file) || !DecodeInto(file, Tint, record)) {
    Diagnose(Folder + Name + cp950(".bmp 不存在"));
    return;
  }
  record.Name = Name;
  AppendBitmap(std::move(record));
}

// Looks among the loaded pictures of the kind first and raises the count on a hit; otherwise it
// searches that kind's packs. An unknown Kind has no pack list and ends as not found.
void TPx_CachePicDB::FindInPacks(const std::string& Name, uint8_t Kind, uint32_t Tint) {
  if (Kind == PackKindBitmap) {
    const int32_t loaded = BitmapIndex(Name);
    if (loaded >= 0) {
      uint8_t& count = Bitmaps[size_t(loaded)].LoadCount;
      if (count < UINT8_MAX) ++count;
      return;
    }
  } else if (Kind == PackKindJpeg) {
    const int32_t loaded = GetJpegIndex(Name);
    if (loaded >= 0) {
      ++JpegLoaders[size_t(loaded)].LoadCount;
      return;
    }
  } else if (Kind == PackKindTga) {
    const int loaded = TgaNames.IndexOf(Name);
    if (loaded >= 0 && size_t(loaded) < Tgas.size()) {
      ++Tgas[size_t(loaded)].LoadCount;
      return;
    }
  }

  const TMrgDataList* packs = Kind == PackKindBitmap ? &BitmapPacks
                              : Kind == PackKindJpeg ? &JpegPacks
                              : Kind == PackKindTga  ? &TgaPacks
                                                     : nullptr;
  std::vector<uint8_t> member;
  bool found = false;
  try {
    found = packs && packs->Search(Name, member);
  } catch (const EReaderError&) {
    found = false;
  }
  if (!found) {
    Diagnose(Name + cp950(" 不存在"));
    return;
  }
  if (Kind == PackKindBitmap) {
    TPx_BitmapRecord record;
    if (!DecodeInto(member, Tint, record)) {
      Diagnose(Name + cp950(" 不存在"));
      return;
    }
    record.Name = Name;
    AppendBitmap(std::move(record));
  } else if (Kind == PackKindJpeg) {
    LoadJpegFromStream(member, Name);
  }
}

void TPx_CachePicDB::RegisterPack(const std::string& FileName) {
  if (!FileExists(FileName)) {
    Diagnose(cp950("找不到檔案:") + FileName);
    return;
  }
  // The dot counts only behind the last separator: in "skin.v2/pack" it belongs to the folder, so
  // the file has no extension and is refused below.
  const size_t separator = FileName.find_last_of("\\/:");
  const size_t dot = FileName.rfind('.');
  const std::string ext =
      dot != std::string::npos && (separator == std::string::npos || dot > separator)
          ? FileName.substr(dot)
          : std::string();
  TMrgDataList* list = SamePictureName(ext, ".BMg")   ? &BitmapPacks
                       : SamePictureName(ext, ".JMg") ? &JpegPacks
                       : SamePictureName(ext, ".TMg") ? &TgaPacks
                                                      : nullptr;
  if (!list) {
    Diagnose(FileName + cp950("之副檔名不是可判別檔案用途的"));
    return;
  }
  // A directory that promises more than the file holds makes the whole pack
  // unusable; its pictures are then simply not found.
  try {
    list->AddPack(FileName);
  } catch (const EReaderError&) {
    Diagnose(FileName + cp950(" 檔案格式錯誤"));
  }
}

// Refreshes pictures already loaded from the files of a folder; ReloadBitmap passes over names the
// store does not hold. All names are gathered first, so a clash such as a.bmp and A.bmp throws
// before any picture is changed.
void TPx_CachePicDB::LoadBitmapFolder(const std::string& Folder, uint32_t Tint) {
  std::set<std::string, TPictureNameLess> names;
  for (const std::string& file : ListFiles(Folder, "*.bmp")) {
    const std::string name = file.substr(0, file.find('.'));
    if (!names.insert(name).second)
      throw std::runtime_error("Two pictures named " + name + " in " + Folder);
  }
  for (const std::string& name : names) ReloadBitmap(Folder, name, Tint);
}

void TPx_CachePicDB::ReloadBitmap(const std::string& Folder, const std::string& Name,
                                  uint32_t Tint) {
  const int32_t index = BitmapIndex(Name);
  if (index < 0) return;
  // The new file is decoded first, so a damaged one leaves the picture as it was.
  const std::string path = Folder + Name + ".bmp";
  std::vector<uint8_t> file;
  TPx_BitmapRecord fresh;
  if (!ReadWholeFile(path, file) || !DecodeInto(file, Tint, fresh)) {
    Diagnose(Folder + Name + cp950(".bmp 不存在"));
    return;
  }
  // The old surface must go, or SurfaceFor would keep returning it with the previous pixels. The
  // picture keeps its index, so indexes held by callers stay valid.
  FreeSlotOf(index);
  TPx_BitmapRecord& picture = Bitmaps[size_t(index)];
  picture.Pixels = std::move(fresh.Pixels);
  picture.Width = fresh.Width;
  picture.Height = fresh.Height;
  picture.SlotIndex = -1;
  picture.LoadCount = 1;
}

// Takes back one load and removes the picture with the last one. Pictures behind it then move down
// one, so an index kept from before may name another picture.
void TPx_CachePicDB::ReleaseBitmap(int32_t Index) {
  if (!ValidIndex(Index)) return;
  TPx_BitmapRecord& picture = Bitmaps[size_t(Index)];
  if (picture.LoadCount > 1) {
    --picture.LoadCount;
    return;
  }
  // Must run before the erase, while Index still names this picture and its slot can be matched.
  FreeSlotOf(Index);
  Bitmaps.erase(Bitmaps.begin() + Index);
  BitmapNames.Delete(Index);
}

// Slots are taken in order (SlotCount the next never used), so those past
// SlotCount hold nothing to free.
void TPx_CachePicDB::FreeBitmaps() {
  for (int32_t s = 0; s < SlotCount; ++s) FreeSlot(s);
  UsedBytes = 0;
  Bitmaps.clear();
  BitmapNames.Clear();
}

void TPx_CachePicDB::FreeTgaPictures() {
  Tgas.clear();
  TgaNames.Clear();
}

// Drops the surfaces but keeps the decoded pixels, from which SurfaceFor makes a surface anew at
// the next draw.
void TPx_CachePicDB::FreeSurfaces() {
  for (int32_t s = 0; s < SlotCount; ++s) FreeSlot(s);
  for (TPx_BitmapRecord& picture : Bitmaps) picture.SlotIndex = -1;
  UsedBytes = 0;
  SlotCount = 0;
}

// Lowers each count by one down to a floor of -1; a surface becomes evictable at 0, but stays
// until EvictSurfaces runs.
void TPx_CachePicDB::AgeSurfaces() {
  for (int32_t s = 0; s < SlotCount; ++s)
    if (Slots[size_t(s)].Usage > -1) --Slots[size_t(s)].Usage;
}

// Fills Record only after DecodeBmp succeeds and leaves its Name alone: callers of AppendBitmap
// set it first, and ReloadBitmap keeps the old one.
bool TPx_CachePicDB::DecodeInto(const std::vector<uint8_t>& File, uint32_t Tint,
                                TPx_BitmapRecord& Record) {
  TBmpImage image;
  if (!DecodeBmp(File, Tint, image)) return false;
  Record.Width = image.Width;
  Record.Height = image.Height;
  Record.Pixels = std::move(image.Pixels);
  Record.LoadCount = 1;
  Record.SlotIndex = -1;
  return true;
}

void TPx_CachePicDB::AppendBitmap(TPx_BitmapRecord Record) {
  // The name is read before Record is moved away on the next line.
  BitmapNames.Add(Record.Name);
  Bitmaps.push_back(std::move(Record));
}

// Makes the slot free for FindFreeSlot, which goes by PictureIndex being -1. Usage is left as it
// is, since AcquireSlot sets it on reuse.
void TPx_CachePicDB::FreeSlot(int32_t Slot) {
  TPx_SurfaceSlot& slot = Slots[size_t(Slot)];
  // Bytes are counted only for slots that hold a surface, so they must be taken off before the
  // reset.
  if (slot.Surface) UsedBytes -= SurfaceBytes(*slot.Surface);
  slot.Surface.reset();
  // The picture is told only while the slot is still its own: after a
  // release moved pictures down, the index may name another one.
  const int32_t owner = slot.PictureIndex;
  if (ValidIndex(owner)) {
    TPx_BitmapRecord& picture = Bitmaps[size_t(owner)];
    if (picture.SlotIndex == Slot && SamePictureName(picture.Name, slot.Name))
      picture.SlotIndex = -1;
  }
  slot.PictureIndex = -1;
  slot.Name.clear();
}

void TPx_CachePicDB::FreeSlotOf(int32_t Index) {
  const int32_t s = Bitmaps[size_t(Index)].SlotIndex;
  // Frees the slot only if it still points back at this picture by index and name; otherwise it
  // may serve another one, and only the picture's own link is dropped.
  if (s >= 0 && s < PictureSlotLimit && Slots[size_t(s)].PictureIndex == Index &&
      SamePictureName(Slots[size_t(s)].Name, Bitmaps[size_t(Index)].Name))
    FreeSlot(s);
  Bitmaps[size_t(Index)].SlotIndex = -1;
}

// Searches the slots used so far; after -1, AcquireSlot may still open a new one at SlotCount.
int32_t TPx_CachePicDB::FindFreeSlot() const {
  for (int32_t s = 0; s < SlotCount; ++s)
    if (Slots[size_t(s)].PictureIndex == -1) return s;
  return -1;
}

void TPx_CachePicDB::EvictSurfaces() {
  for (int32_t s = 0; s < SlotCount; ++s) {
    const TPx_SurfaceSlot& slot = Slots[size_t(s)];
    // Slots in recent use keep their surfaces, so this may free nothing and the byte budget can be
    // exceeded.
    if (slot.Surface && slot.Usage <= 0) FreeSlot(s);
  }
}

// Returns the picture's slot with its usage raised, or -1 for a bad index or when all slots are
// taken and in use. A new slot has no surface yet; SurfaceFor fills it.
int32_t TPx_CachePicDB::AcquireSlot(int32_t Index) {
  if (!ValidIndex(Index)) return -1;
  TPx_BitmapRecord& picture = Bitmaps[size_t(Index)];
  // After picture 2 is released, old picture 3 has index 2 while its slot still says 3. The link
  // is then dropped and another slot taken, and the old slot waits for eviction.
  if (picture.SlotIndex != -1) {
    const TPx_SurfaceSlot& slot = Slots[size_t(picture.SlotIndex)];
    if (slot.PictureIndex != Index || !SamePictureName(slot.Name, picture.Name))
      picture.SlotIndex = -1;
  }
  if (picture.SlotIndex == -1) {
    if (int64_t{UsedBytes} + PictureBytes(picture) > BudgetBytes) EvictSurfaces();
    int32_t free = FindFreeSlot();
    if (free == -1 && SlotCount == PictureSlotLimit) {
      // The eviction may free slots of pictures no longer drawn; one of
      // them serves this draw at once.
      EvictSurfaces();
      free = FindFreeSlot();
      if (free == -1) return -1;
    }
    if (free == -1) free = SlotCount++;
    TPx_SurfaceSlot& slot = Slots[size_t(free)];
    slot.Surface.reset();
    slot.PictureIndex = Index;
    // Raised to 3 below, so a picture drawn once can be evicted after three calls of AgeSurfaces;
    // one drawn again at 0 or less starts from 2.
    slot.Usage = 2;
    slot.Name = picture.Name;
    picture.SlotIndex = free;
  }
  int32_t& usage = Slots[size_t(picture.SlotIndex)].Usage;
  if (usage <= 0)
    usage = 2;
  else if (usage < INT32_MAX)
    ++usage;
  return picture.SlotIndex;
}

// Gives the picture's surface, made from its pixels at the first draw and reused after. The slot
// owns it, so the pointer holds only until that slot is freed. A non-null result also tells the
// draw methods that DXDraw and its surface exist.
TDirectDrawSurface* TPx_CachePicDB::SurfaceFor(int32_t Index, uint16_t KeyColor) {
  if (!ValidIndex(Index) || !DXDraw || !DXDraw->Surface()) return nullptr;
  const int32_t s = AcquireSlot(Index);
  if (s < 0) return nullptr;
  TPx_SurfaceSlot& slot = Slots[size_t(s)];
  if (slot.Surface) return slot.Surface.get();

  const TPx_BitmapRecord& picture = Bitmaps[size_t(Index)];
  auto surface = std::make_unique<TDirectDrawSurface>(DXDraw->DDraw());
  surface->SetSize(picture.Width, picture.Height);
  surface->TransparentColor = KeyColor;
  uint16_t* bits = nullptr;
  int32_t pitch = 0;
  if (!surface->Lock(bits, pitch)) {
    // Nothing is drawn, and the slot is given back so that the next draw
    // makes the surface anew instead of showing an unfilled one.
    FreeSlot(s);
    return nullptr;
  }
  // Copied row by row because pitch is in bytes and may be wider than the picture: 50 pixels fill
  // 100 bytes, and the next row starts at pitch.
  for (int32_t y = 0; y < picture.Height; ++y)
    std::memcpy(reinterpret_cast<uint8_t*>(bits) + size_t(y) * size_t(pitch),
                picture.Pixels.data() + size_t(y) * size_t(picture.Width),
                size_t(picture.Width) * 2);
  surface->Unlock();
  slot.Surface = std::move(surface);
  UsedBytes += SurfaceBytes(*slot.Surface);
  return slot.Surface.get();
}

void TPx_CachePicDB::Draw(int32_t Index, int32_t X, int32_t Y, bool Transparent,
                          uint16_t KeyColor) {
  TDirectDrawSurface* surface = SurfaceFor(Index, KeyColor);
  if (surface) DXDraw->Surface()->Draw(X, Y, surface, Transparent);
}

void TPx_CachePicDB::DrawRect(int32_t Index, int32_t X, int32_t Y, const TRect& SrcRect,
                              bool Transparent, uint16_t KeyColor) {
  TDirectDrawSurface* surface = SurfaceFor(Index, KeyColor);
  if (surface) DXDraw->Surface()->Draw(X, Y, SrcRect, surface, Transparent);
}

void TPx_CachePicDB::DrawStretch(int32_t Index, const TRect& DestRect, const TRect& SrcRect,
                                 bool Transparent, uint16_t KeyColor) {
  TDirectDrawSurface* surface = SurfaceFor(Index, KeyColor);
  if (surface) DXDraw->Surface()->StretchDraw(DestRect, SrcRect, surface, Transparent);
}

void TPx_CachePicDB::DrawAlpha(int32_t Index, const TRect& DestRect, const TRect& SrcRect,
                               uint8_t Alpha, bool Transparent, uint16_t KeyColor) {
  TDirectDrawSurface* surface = SurfaceFor(Index, KeyColor);
  if (!surface) return;
  // The black background of effect pictures stays out: their near-black is
  // the key of the blend.
  surface->TransparentColor = 1;
  DXDraw->Surface()->DrawAlpha(DestRect, SrcRect, surface, Transparent, Alpha);
}

// The software path: it reads the decoded pixels directly and uses no slot or surface. It writes
// to Dst, or to TargetBuffer when Dst is null, and takes either to have rows of SurfaceWidth x 2
// bytes. Level matters only when Light is set.
void TPx_CachePicDB::SoftBlit(int32_t Index, int32_t X, int32_t Y, const TRect& SrcRect,
                              uint16_t* Dst, bool Mirror, bool Light, uint8_t Level) {
  if (!ValidIndex(Index) || !DXDraw) return;
  uint16_t* target = Dst ? Dst : TargetBuffer;
  const int32_t dw = DXDraw->SurfaceWidth(), dh = DXDraw->SurfaceHeight();
  if (!target || dw <= 0 || dh <= 0) return;
  const TPx_BitmapRecord& picture = Bitmaps[size_t(Index)];
  TRect source = SrcRect;
  if (!CutToPicture(source, X, Y, picture.Width, picture.Height)) return;

  const uint16_t* pixels = picture.Pixels.data();
  int32_t pitch = picture.Width;
  if (Mirror) {
    // Only the rectangle taken is mirrored, into a block of its own size: the effects draw one
    // frame of a tall strip, and mirroring the whole strip for it cost more than the blit. The
    // mirrored picture's columns [Left, Right) are the picture's [Width - Right, Width - Left),
    // reversed.
    const int32_t w = source.Right - source.Left, h = source.Bottom - source.Top;
    thread_local std::vector<uint16_t> softBlitMirrorBlock;
    softBlitMirrorBlock.resize(size_t(w) * size_t(h) + 4);
    for (int32_t y = 0; y < h; ++y) {
      // In a picture 100 wide, mirrored columns 10 to 29 come from columns 70 to 89, read
      // backwards: the first pixel is column 89.
      const uint16_t* in = pixels + size_t(source.Top + y) * size_t(picture.Width) +
                           size_t(picture.Width - source.Right);
      std::reverse_copy(in, in + w, softBlitMirrorBlock.data() + size_t(y) * size_t(w));
    }
    pixels = softBlitMirrorBlock.data();
    pitch = w;
    source = TRect{0, 0, w, h};
  }
  const fv_Rect rect = ToFv(source);
  if (Light)
    fv_Clipper_LightAlpha_ColorKey_Blt(dw, dh, target, pixels, dw * 2, pitch * 2, X, Y, &rect,
                                       Level);
  else
    fv_Clipper_ColorKey_Blt(dw, dh, target, pixels, dw * 2, pitch * 2, X, Y, &rect);
}

void TPx_CachePicDB::DrawColorKey(int32_t Index, int32_t X, int32_t Y, uint16_t* Dst) {
  SoftBlit(Index, X, Y, GetRect(Index), Dst, false, false, 0);
}

void TPx_CachePicDB::DrawColorKeyRect(int32_t Index, int32_t X, int32_t Y, const TRect& SrcRect,
                                      uint16_t* Dst, bool Mirror) {
  SoftBlit(Index, X, Y, SrcRect, Dst, Mirror, false, 0);
}

void TPx_CachePicDB::DrawLightAlpha(int32_t Index, int32_t X, int32_t Y, uint8_t Level) {
  SoftBlit(Index, X, Y, GetRect(Index), nullptr, false, true, Level);
}

void TPx_CachePicDB::DrawLightAlphaRect(int32_t Index, int32_t X, int32_t Y, const TRect& SrcRect,
                                        uint8_t Level, bool Mirror) {
  SoftBlit(Index, X, Y, SrcRect, nullptr, Mirror, true, Level);
}

void TPx_CachePicDB::DrawScaledColorKey(int32_t Index, const TRect& DestRect, const TRect& SrcRect,
                                        uint16_t* Dst) {
  if (!ValidIndex(Index) || !DXDraw) return;
  uint16_t* target = Dst ? Dst : TargetBuffer;
  const int32_t dw = DXDraw->SurfaceWidth(), dh = DXDraw->SurfaceHeight();
  if (!target || dw <= 0 || dh <= 0 || Empty(DestRect) || Empty(SrcRect)) return;
  const TPx_BitmapRecord& picture = Bitmaps[size_t(Index)];
  // A source outside the picture is refused, not cut, since cutting it would change the scale
  // against DestRect.
  if (SrcRect.Left < 0 || SrcRect.Top < 0 || SrcRect.Right > picture.Width ||
      SrcRect.Bottom > picture.Height)
    return;
  const fv_Rect source = ToFv(SrcRect);
  if (DestRect.Left >= 0 && DestRect.Top >= 0 && DestRect.Right <= dw && DestRect.Bottom <= dh) {
    const fv_Rect dest = ToFv(DestRect);
    fv_Reduce_ColorKey_Blt(target, picture.Pixels.data(), dw * 2, picture.Width * 2, &dest,
                           &source);
    return;
  }
  // The scaled blit does not clip: it draws into a block of the whole
  // destination rectangle, whose keyed copy is then clipped to the buffer.
  const int64_t w = int64_t{DestRect.Right} - DestRect.Left;
  const int64_t h = int64_t{DestRect.Bottom} - DestRect.Top;
  if (w * h > ScaledClipPixelLimit) return;
  // Zero-filled, so pixels the scaled blit leaves out hold a defined value when the keyed copy
  // reads them.
  std::vector<uint16_t> block(size_t(w * h), 0);
  const fv_Rect whole{0, 0, int32_t(w), int32_t(h)};
  fv_Reduce_ColorKey_Blt(block.data(), picture.Pixels.data(), int32_t(w * 2), picture.Width * 2,
                         &whole, &source);
  fv_Clipper_ColorKey_Blt(dw, dh, target, block.data(), dw * 2, int32_t(w * 2), DestRect.Left,
                          DestRect.Top, &whole);
}

int32_t TPx_CachePicDB::GetWidth(int32_t Index) const {
  return ValidIndex(Index) ? Bitmaps[size_t(Index)].Width : 0;
}

int32_t TPx_CachePicDB::GetHeight(int32_t Index) const {
  return ValidIndex(Index) ? Bitmaps[size_t(Index)].Height : 0;
}

TRect TPx_CachePicDB::GetRect(int32_t Index) const {
  // A bad index gives an empty 0 x 0 rectangle, since width and height are then 0.
  return TRect{0, 0, GetWidth(Index), GetHeight(Index)};
}

std::string TPx_CachePicDB::GetName(int32_t Index) const {
  return ValidIndex(Index) ? Bitmaps[size_t(Index)].Name : std::string();
}

// True when the pixel differs from Colour. Outside the picture or with a bad index it is false,
// the same answer as for an equal pixel.
bool TPx_CachePicDB::IsPixelNot(int32_t Index, int32_t X, int32_t Y, uint32_t Colour) const {
  if (!ValidIndex(Index)) return false;
  const TPx_BitmapRecord& picture = Bitmaps[size_t(Index)];
  if (X < 0 || Y < 0 || X >= picture.Width || Y >= picture.Height) return false;
  return picture.Pixels[size_t(Y) * size_t(picture.Width) + size_t(X)] != Colour;
}
