/*
 * Reads one map entry out of the Ground package into fixed tables, then keeps the view on it and
 * draws its ground every frame. A scene change runs release, read and centre in that order,
 * because the release walks the old object count and the centring needs the new size. Reading
 * fills the tables first and loads pictures afterwards, so a damaged entry is still shown as far
 * as it was read. Drawing builds a key of the view and the pieces' places, and that key decides
 * between copying the kept ground and drawing the tiles again. The tables count from 1, while the
 * name lists count from 0.
 */
#include "world/map/map.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>

#include "core/anim_pack_level.h"
#include "core/body_reader.h"
#include "core/debug_memo.h"
#include "core/main_window.h"
#include "games/sport_manage.h"
#include "media/picture_store.h"
#include "media/sound.h"
#include "media/wmg_data.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/swallowed_exceptions.h"
#include "ui/talk_msg_form_plus.h"
#include "world/map/ground_obj.h"

TMap* Map = nullptr;

// The clamp lets callers loop over slots 1 to the result without a null test on the map or a
// bounds test of their own.
int32_t MapGroundCount() {
  return Map ? std::clamp(Map->GroundCount, 0, MapMaxGroundObjects) : 0;
}
std::array<uint8_t, 3> MapOnceFlags{};

namespace {

// Size overrides by map number: the files of these maps give sizes the
// ground pictures do not fill.
struct TSizeOverride {
  int32_t MapNo;
  int32_t Width;  // 0: kept
  int32_t Height;
};
// Map 21411 gets width 2360 and keeps the height from its file; map 18443 keeps its width and gets
// height 1125.
constexpr TSizeOverride SizeOverrides[] = {
    {18443, 0, 1125}, {19002, 0, 735}, {21411, 2360, 0}, {21441, 0, 1135}, {59000, 0, 2170},
};

constexpr uint32_t MapMaxSide = 1u << 20;
constexpr int32_t PieceWarningMs = 3000;
// Data levels from this one on hold every ground picture.
constexpr uint8_t FullDataLevel = 8;

// The map entry read in sequence from its offset in the package, straight
// from the file through a buffer: an entry may claim far more cells, zones
// or objects than a map holds, and the surplus is skipped, never loaded. A
// read past the end of the file throws EReaderError.
class TEntryCursor {
 public:
  TEntryCursor(const FileReader& file, uint64_t offset) : file_(file), pos_(offset) {}

  // Copies across buffer borders: with 2 bytes left in the buffer, a 5-byte read takes those 2,
  // refills at the new position and takes the other 3. The first read always refills, since the
  // buffer starts with length 0.
  void Read(void* target, size_t size) {
    auto* out = static_cast<uint8_t*>(target);
    while (size > 0) {
      if (pos_ < bufferAt_ || pos_ >= bufferAt_ + bufferLength_) Fill();
      const size_t from = size_t(pos_ - bufferAt_);
      const size_t n = std::min(size, bufferLength_ - from);
      std::copy_n(buffer_.data() + from, n, out);
      out += n;
      size -= n;
      pos_ += n;
    }
  }
  void Skip(uint64_t size) {
    // The position is compared first so that the unsigned subtraction cannot wrap. Comparing size
    // with the remainder, not pos_ + size with the end, also keeps a huge size from overflowing.
    // Skipping exactly to the end is allowed.
    if (pos_ > file_.Size() || size > file_.Size() - pos_)
      throw EReaderError(size_t(pos_), size_t(size), size_t(file_.Size()));
    // The buffer is left alone: the next read sees whether the new position still lies in it and
    // refills if not.
    pos_ += size;
  }
  uint8_t U8() { return uint8_t(Little<1>()); }
  uint16_t U16() { return uint16_t(Little<2>()); }
  uint32_t U32() { return Little<4>(); }

 private:
  static constexpr size_t BufferSize = 8 * 1024;

  void Fill() {
    bufferAt_ = pos_;
    bufferLength_ = file_.ReadAt(pos_, buffer_.data(), BufferSize);
    // A short read near the end of the file is normal and is served as it is; only a read of no
    // bytes counts as running past the end.
    if (bufferLength_ == 0) throw EReaderError(size_t(pos_), 1, size_t(file_.Size()));
  }
  // An entry is read a few bytes at a time: those that lie in the buffer
  // are taken from it straight away.
  template <size_t N>
  uint32_t Little() {
    static_assert(N <= 4);
    uint8_t bytes[4] = {};
    // The length is tested before N is subtracted from it, as the unsigned difference would wrap
    // on an empty or very short buffer. A value split by the buffer's end goes through Read.
    if (pos_ >= bufferAt_ && bufferLength_ >= N && pos_ - bufferAt_ <= bufferLength_ - N) {
      std::copy_n(buffer_.data() + (pos_ - bufferAt_), N, bytes);
      pos_ += N;
    } else {
      Read(bytes, N);
    }
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
           uint32_t(bytes[3]) << 24;
  }

  // Held by reference, so the reader must outlive the cursor.
  const FileReader& file_;
  uint64_t pos_;
  std::array<uint8_t, BufferSize> buffer_;
  uint64_t bufferAt_ = 0;
  size_t bufferLength_ = 0;
};

// "DATA\12003.Map" gives "12003.Map"; a path without a separator comes back whole, and one ending
// in a separator gives an empty name.
std::string FileNamePart(const std::string& path) {
  const size_t cut = path.find_last_of("\\/");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace

TMap::TMap(TDXDraw* display, std::string folder) : Folder(std::move(folder)), Display(display) {
  for (size_t i = 0; i < GroundObjects.size(); ++i) {
    GroundObjects[i] = std::make_unique<TGroundObj>();
    GroundObjects[i]->PickId = GroundPickIdBase + int32_t(i);
  }
  PieceIndex.fill(-1);
  Clear();
}

TMap::~TMap() {
  Clear();
  ReleaseGroundObjects(true);
}

// The view, the light colour, ValueA, ValueB, the name lists and PieceIndex are not touched here.
// The constructor may call this because GroundCount starts at 0, so the loop over the objects does
// nothing.
void TMap::Clear() {
  PieceCount = 0;
  // One fill of the whole grid: the columns lie one after another.
  static_assert(sizeof(Cells) == sizeof(uint8_t) * (MapMaxCells + 1) * (MapMaxCells + 1));
  std::memset(&Cells, CellBlocked, sizeof Cells);
  ZoneCount = 0;
  // The objects are reset before the count is zeroed, since the count is what bounds the loop.
  for (int32_t i = 1; i <= GroundCount; ++i) GroundObjects[size_t(i)]->Reset();
  GroundCount = 0;
  Width = Height = GridColumns = GridRows = 0;
  ExtraCount = 0;
  FlagA = 100;
  FlagB = 0;
  OffsetX = OffsetY = 0;
  Name.clear();
}

// The entry is one untagged sequence: size, pieces, grid, zones, objects, flags, extras, name, two
// values, light. Each section must be consumed to its last byte, even where its records are
// dropped, or everything after it is read from the wrong place.
void TMap::ReadMapFile(const std::string& Path) {
  Clear();
  const std::string entry = FileNamePart(Path);
  PieceNames.Clear();
  GroundNames.Clear();
  PieceIndex.fill(-1);
  // The directory's answer for a name it does not list is the package's
  // first byte, which is some other map or none: such a map reads nothing.
  if (!GroundMmg || GroundMmg->Names.IndexOf(entry) < 0) {
    AddDiagnosticLine("map " + entry + " is not in Ground.MMG");
    return;
  }
  // atoi stops at the first non-digit and gives 0 for a name without a leading number, which
  // matches no override.
  const int32_t mapNo = std::atoi(entry.substr(0, entry.find('.')).c_str());

  struct TGroundRecord {
    uint32_t Wem;
    uint16_t X, Y;
  };
  // The objects are only collected while reading: their pictures are converted with the map's
  // light colour, which stands at the very end of the entry.
  std::vector<TGroundRecord> grounds;
  const std::string package = Folder + "Data\\Ground.MMG";
  const FileReader file(package);
  try {
    // A package that cannot be opened takes the same path as a short one: it is noted and the map
    // stays as Clear left it.
    if (!file.IsOpen()) throw EReaderError(0, 1, 0);
    TEntryCursor in(file, GroundMmg->GetOffset(entry));

    // The view's sums of sizes and positions must stay numbers: no map
    // comes near this size, the grid itself covers only 5000 pixels.
    Width = int32_t(std::min<uint32_t>(in.U32(), MapMaxSide));
    Height = int32_t(std::min<uint32_t>(in.U32(), MapMaxSide));
    for (const TSizeOverride& o : SizeOverrides) {
      if (o.MapNo != mapNo) continue;
      if (o.Width) Width = o.Width;
      if (o.Height) Height = o.Height;
    }
    // Must follow the size overrides. The integer division rounds down to whole cells: a screen of
    // 1024 and a map of 800 give 224 / 2 = 112, then 5 cells, so 100 pixels.
    if (ScreenWidth > Width) OffsetX = (ScreenWidth - Width) / 2 / MapCellSize * MapCellSize;
    if (ScreenHeight > Height) OffsetY = (ScreenHeight - Height) / 2 / MapCellSize * MapCellSize;

    const uint8_t pieces = in.U8();
    for (uint8_t i = 0; i < pieces; ++i) {
      const uint16_t picture = in.U16();
      const uint16_t x = in.U16();
      const uint16_t y = in.U16();
      // AddPiece drops pieces past the twentieth, but their names are still listed, so PieceNames
      // can be longer than PieceCount.
      AddPiece(x, y, picture);
      PieceNames.Add(std::to_string(picture));
    }

    const uint16_t columns = in.U16();
    const uint16_t rows = in.U16();
    // Users index the grid by these, so they never pass what it holds.
    GridColumns = std::min<int32_t>(columns, MapMaxCells);
    GridRows = std::min<int32_t>(rows, MapMaxCells);
    for (int32_t c = 1; c <= columns; ++c) {
      if (c > MapMaxCells) {
        // With 300 columns of 100 rows the loop stops at column 251 and skips 50 * 100 = 5000
        // bytes in one go.
        in.Skip(uint64_t(columns - c + 1) * rows);
        break;
      }
      // Rows count from 1, so the bytes go in after the unused row 0. The skip below passes over
      // rows beyond the 250th and is 0 on a normal map.
      in.Read(Cells[size_t(c)].data() + 1, size_t(GridRows));
      in.Skip(uint64_t(rows - GridRows));
    }

    const uint16_t zones = in.U16();
    for (uint16_t i = 0; i < zones; ++i) {
      TMapZone z;
      z.X = in.U16();
      z.Y = in.U16();
      z.Sound = in.U8();
      z.Radius = in.U8();
      if (ZoneCount < MapMaxZones) Zones[size_t(++ZoneCount)] = z;
    }

    const uint16_t objects = in.U16();
    for (uint16_t i = 0; i < objects; ++i) {
      TGroundRecord g;
      g.Wem = in.U32();
      g.X = in.U16();
      g.Y = in.U16();
      // The record has been read by now, so the position stays right although the object is
      // dropped.
      if (grounds.size() >= size_t(MapMaxGroundObjects)) continue;
      grounds.push_back(g);
      GroundNames.Add(std::to_string(g.Wem));
    }

    FlagA = in.U8();
    FlagB = in.U8();
    ExtraCount = in.U8();
    // The count is one byte, so slots 1 to 255 fit the table of 256.
    for (int32_t i = 1; i <= ExtraCount; ++i) in.Read(Extras[size_t(i)].data(), MapExtraSize);
    uint8_t name[10] = {};
    in.Read(name, sizeof name);
    // The first byte is the length and up to 9 characters follow; a length of 12 is cut to 9, so
    // nothing past the array is read.
    Name.assign(reinterpret_cast<const char*>(name + 1), std::min<size_t>(name[0], 9));
    ValueA = int32_t(in.U32());
    ValueB = int32_t(in.U32());
    LightR = in.U8();
    LightG = in.U8();
    LightB = in.U8();
  } catch (const EReaderError& e) {
    // A short file keeps what was read; the map is drawn from it.
    NoteSwallowed("TMap::ReadMapFile", std::current_exception());
    NoteDamagedFile(package, "map " + entry, e.Offset());
  }

  // Placed after the catch so that a short file also gets pictures for the pieces it did give.
  LoadPiecePictures();
  const uint32_t light = LightColour();
  for (const TGroundRecord& g : grounds) AddGroundObject(g.X, g.Y, g.Wem, light);
}

// PieceIndex is cleared before the store is tested, so without a store every piece counts as not
// found. The indexes are looked up in a second pass, after the packs were searched for every name.
void TMap::LoadPiecePictures() {
  PieceIndex.fill(-1);
  if (!PicDB) return;
  PicDB->FreeJpegTiles();
  for (int32_t i = PieceNames.Count() - 1; i >= 0; --i)
    PicDB->FindInPacks(PieceNames[i], PackKindJpeg, 0);
  for (int32_t i = 1; i <= PieceCount; ++i)
    PieceIndex[size_t(i)] = PicDB->GetJpegIndex(std::to_string(Pieces[size_t(i)].Picture));
}

void TMap::AddPiece(int32_t X, int32_t Y, int32_t Picture) {
  if (PieceCount >= MapMaxPieces) return;
  ++PieceCount;
  // The first piece lies at the map's corner whatever its record says.
  Pieces[size_t(PieceCount)] =
      PieceCount == 1 ? TMapPiece{0, 0, Picture} : TMapPiece{X, Y, Picture};
}

void TMap::AddGroundObject(int32_t X, int32_t Y, uint32_t Wem, uint32_t Colour) {
  if (GroundCount >= MapMaxGroundObjects) return;
  // The slot's object already exists and is reused; the count is raised first, so the first object
  // lands in slot 1.
  TGroundObj& object = *GroundObjects[size_t(++GroundCount)];
  object.LoadWem(Folder + "Data\\", std::to_string(Wem) + ".wem", Colour);
  object.SetPosition(X, Y);
}

// Walks only the slots GroundCount still covers, so it has to run before Clear sets that count to
// 0. The count itself stays.
void TMap::ReleaseGroundObjects(bool DeleteNames) {
  if (DeleteNames) GroundNames.Clear();
  for (int32_t i = 1; i <= GroundCount; ++i) GroundObjects[size_t(i)]->FreePixels();
}

void TMap::ChangeMap(int32_t MapNo, int32_t X, int32_t Y) {
  Sleep(100);
  StopAllSound();
  Sleep(100);
  ReleaseGroundObjects(true);
  // Only the file-name part of this path matters; the package is opened by ReadMapFile under its
  // own path.
  ReadMapFile(Folder + "DATA\\" + std::to_string(MapNo) + ".Map");
  CenterOn(X, Y);
}

// Each axis has three cases: held at 0, centred, or held at the far edge. With an 800-pixel
// display, centre 400 and width 2000, X = 1000 gives ViewX 600, and X = 1900 gives 2000 - 800 - 20
// = 1180.
void TMap::CenterOn(int32_t X, int32_t Y) {
  // The display's size; before it has a surface, the screen's.
  const bool sized = Display && Display->SurfaceWidth() > 0;
  const int32_t dw = sized ? Display->SurfaceWidth() : ScreenWidth;
  const int32_t dh = sized ? Display->SurfaceHeight() : ScreenHeight;
  const int32_t midX = ScreenCenterX, midY = ScreenCenterY;
  if (X - midX <= 0)
    ViewX = 0;
  else if (X + midX <= Width)
    ViewX = X - midX;
  else
    // Near the right edge the view stops 20 pixels short of the border.
    ViewX = dw < Width ? Width - dw - MapCellSize : 0;
  if (Y - midY <= 0)
    ViewY = 0;
  else if (Y + midY <= Height + MapBottomSlack)
    ViewY = Y - midY;
  else
    ViewY = Height > dh ? Height - dh + MapBottomSlack : 0;
}

// The view follows only once the player has reached the middle of the screen on the side the step
// leads to, so near an edge the player walks while the view stands. An axis moves by the whole
// step or not at all. Left and up are tested with the step added, so they never take the view
// below 0; right and down are tested before the step.
int32_t TMap::ScrollWithPlayer(int32_t dx, int32_t dy, int32_t sx, int32_t sy) {
  const int32_t oldX = ViewX, oldY = ViewY;
  if (dx > 0 && ScreenWidth + ViewX < Width && sx >= ScreenCenterX) ViewX += dx;
  if (dx < 0 && ViewX + dx >= 0 && sx <= ScreenCenterX) ViewX += dx;
  if (dy < 0 && ViewY + dy >= 0 && sy <= ScreenCenterY) ViewY += dy;
  if (dy > 0 && ScreenHeight + ViewY < Height + MapBottomSlack && sy >= ScreenCenterY) ViewY += dy;
  return (ViewX != oldX ? 1 : 0) + (ViewY != oldY ? 2 : 0);
}

// Outside the grid the answer is 0, which has no blocked bit, whereas a cell inside the grid that
// the file did not fill reads as blocked.
uint8_t TMap::CellAt(int32_t X, int32_t Y) const {
  const uint8_t* cell = const_cast<TMap*>(this)->CellRefAt(X, Y);
  return cell ? *cell : 0;
}

uint8_t* TMap::CellRefAt(int32_t X, int32_t Y) {
  // Rounding up gives 1-based cells: with no offset, pixels 1 to 20 are column 1, pixel 21 is
  // column 2, and pixel 0 gives column 0, which is outside. The limit is the table's 250 cells,
  // not GridColumns.
  const double column = std::ceil((double(X) - OffsetX) / MapCellSize);
  const double row = std::ceil((double(Y) - OffsetY) / MapCellSize);
  if (column < 1 || column > MapMaxCells || row < 1 || row > MapMaxCells) return nullptr;
  return &Cells[size_t(column)][size_t(row)];
}

// Zones are stored in map cells, so the centring offset is taken off first; it is a multiple of
// the cell size and divides evenly. The area is a square: centre 10 with radius 2 covers columns 8
// to 12. Where zones overlap, the lowest number wins.
int32_t TMap::ZoneAt(int32_t Column, int32_t Row) const {
  const int32_t c = Column - OffsetX / MapCellSize, r = Row - OffsetY / MapCellSize;
  for (int32_t i = 1; i <= ZoneCount; ++i) {
    const TMapZone& z = Zones[size_t(i)];
    if (z.X - z.Radius <= c && c <= z.X + z.Radius && z.Y - z.Radius <= r && r <= z.Y + z.Radius)
      return i;
  }
  return 0;
}

int32_t TMap::FirstPieceNumber() const {
  if (PieceNames.Count() == 0) return 0;
  const std::string& text = PieceNames[0];
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number within range: "12a" gives 0, not 12.
  if (ec != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

uint32_t TMap::LightColour() const {
  return uint32_t(LightR) << 16 | uint32_t(LightG) << 8 | LightB;
}

void TMap::Draw() {
  if ((SportManage && SportManage->Kind != 0) || PieceCount == 0) return;
  uint32_t tint = LightColour();
  if (Form1 && Form1->ScrollBar1 && Form1->ScrollBar2 && Form1->ScrollBar3) {
    // One non-zero bar replaces the map's light entirely, with the other bars counting as they
    // stand: 10, 0, 0 gives a pure red of 10. With the three at 0 the map's own light is used.
    const int32_t r = Form1->ScrollBar1->Position, g = Form1->ScrollBar2->Position,
                  b = Form1->ScrollBar3->Position;
    if (r != 0 || g != 0 || b != 0)
      tint = uint32_t(r & 0xFF) << 16 | uint32_t(g & 0xFF) << 8 | uint32_t(b & 0xFF);
  }
  // A standing view copies the ground kept from the frames before and only
  // counts the tiles' use; a tile that had to be decoded meanwhile makes the
  // pieces drawn again over the copy.
  TGroundKey key;
  // A true result also means that the store and its target buffer exist, which the copy and the
  // branches after the loop rely on.
  const bool keyed = MakeGroundKey(key);
  const bool copied = keyed && GroundPage.Holds(key);
  if (copied) GroundPage.CopyTo(PicDB->TargetBuffer);
  GroundCovered.clear();
  for (int32_t i = 1; i <= PieceCount; ++i) {
    if (PieceIndex[size_t(i)] == -1 && AnimPackLevel < FullDataLevel && !PieceWarningShown) {
      if (Px_MsgPanel)
        Px_MsgPanel->ShowMessage(cp874("ยังไม่ได้ติดตั้งแผ่น [VE Dovovu] เวอร์ชั่นล่าสุด") + "\r" +
                                     cp874("หน้าจอแสดงคำเตือนกับเสียงดนตรีผิดปกติ!"),
                                 PieceWarningMs);
      // Set even when there is no panel to show the message, so the test is made once until the
      // flag is cleared elsewhere.
      PieceWarningShown = true;
    }
    if (PicDB)
      GroundCovered.push_back(
          PicDB->DrawJpeg(PieceIndex[size_t(i)], PieceScreenX(i), PieceScreenY(i), tint,
                          copied ? TPx_CachePicDB::jdCountOnly : TPx_CachePicDB::jdDrawAndCount));
  }
  // The generation moved while the tiles were only counted, so the copy may be out of date. The
  // second pass draws without counting, as the use was counted above, and the page is forgotten so
  // that it is built afresh.
  if (copied && PicDB->JpegGeneration != key.Generation) {
    for (int32_t i = 1; i <= PieceCount; ++i)
      PicDB->DrawJpeg(PieceIndex[size_t(i)], PieceScreenX(i), PieceScreenY(i), tint,
                      TPx_CachePicDB::jdDrawOnly);
    GroundPage.Forget();
  } else if (!copied && keyed) {
    // Drawing may itself decode tiles, so the key takes the count as it stands afterwards. If it
    // goes from 7 to 9 here, the next frame starts with 9 and can match; a key left at 7 never
    // would.
    key.Generation = PicDB->JpegGeneration;
    GroundPage.Drawn(key, PicDB->TargetBuffer, GroundCovered);
  } else if (!keyed) {
    GroundPage.Forget();
  }
  // The objects draw with this view, so they must be drawn after the map to move together with the
  // ground.
  for (int32_t i = 1; i <= GroundCount; ++i) GroundObjects[size_t(i)]->SetView(ViewX, ViewY);
}

// Pass a freshly made key: slots beyond PieceCount are not written, yet the comparison covers
// them. The pieces use slots 1 to PieceCount, so the count must stay below the table's 21. On
// false the key is unchanged.
bool TMap::MakeGroundKey(TGroundKey& key) const {
  if (!PicDB || !PicDB->TargetBuffer || !PicDB->DXDraw ||
      PieceCount >= int32_t(TGroundKey::MaxPieces))
    return false;
  key.Store = PicDB;
  key.Width = PicDB->DXDraw->SurfaceWidth();
  key.Height = PicDB->DXDraw->SurfaceHeight();
  key.Generation = PicDB->JpegGeneration;
  key.Count = PieceCount;
  for (int32_t i = 1; i <= PieceCount; ++i)
    key.Pieces[size_t(i)] = {PieceIndex[size_t(i)], PieceScreenX(i), PieceScreenY(i)};
  return true;
}

bool TMap::GroundFillsFrame() const {
  // The same test with which Draw leaves early, since in that case no ground would be copied.
  if ((SportManage && SportManage->Kind != 0) || PieceCount == 0) return false;
  TGroundKey key;
  return MakeGroundKey(key) && GroundPage.HoldsWhole(key);
}

// Without a picture store the objects keep the indexes they had.
void TMap::ResolveGroundPictures() {
  if (!PicDB) return;
  for (int32_t i = 1; i <= GroundCount; ++i) {
    TGroundObj& object = *GroundObjects[size_t(i)];
    object.PictureIndex = PicDB->GetIndex(object.PictureName);
  }
}
