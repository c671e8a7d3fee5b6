/*
 * Takes a screenshot and writes two files for it: a 24-bit bitmap and a scrambled check record.
 * GetPicAndSave2 copies the 16-bit back surface, stamps time and address into the copy, widens it
 * to 24 bits and computes the fingerprint from those same pixels. The one shared CheckRecord is
 * refilled for each picture, so its setters must overwrite what the last picture left. The check
 * file is written before the bitmap, and the message appears after both succeeded.
 */
#include "core/screenshots.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/frame_globals.h"
#include "core/main_window.h"
#include "core/settings.h"
#include "core/time_helpers.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/text_output.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/player/player.h"

Tym_CheckBmp* CheckRecord = nullptr;

namespace {
constexpr int32_t FingerprintRows = 168;
constexpr size_t CheckAddressOffset = 16, CheckAddressMax = 20;
constexpr size_t CheckNameOffset = 37, CheckNameMax = 15;
constexpr size_t CheckSumsOffset = 56;
constexpr size_t CheckCountOffset = 80;

void Put32(std::array<uint8_t, CheckRecordSize>& bytes, size_t at, uint32_t v) {
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = uint8_t(v >> (8 * i));
}

// Writes a length byte followed by max characters of room, so a field takes max + 1 bytes: the
// address fills 16..36 and the name 37..52. The rest of the room is zeroed, because the record is
// reused and a shorter text would otherwise keep the tail of a longer one.
void PutShortString(std::array<uint8_t, CheckRecordSize>& bytes, size_t at, const std::string& s,
                    size_t max) {
  const size_t n = std::min(s.size(), max);
  bytes[at] = uint8_t(n);
  std::memcpy(bytes.data() + at + 1, s.data(), n);
  std::fill(bytes.begin() + ptrdiff_t(at + 1 + n), bytes.begin() + ptrdiff_t(at + 1 + max), 0);
}

void PutLE(std::string& out, uint32_t v, size_t bytes) {
  for (size_t i = 0; i < bytes; ++i) out.push_back(char(uint8_t(v >> (8 * i))));
}

// The 16-bit pixel as 8-bit channels, the low bits repeating the high ones.
void SplitPixel(uint16_t p, bool rgb555, uint8_t& r, uint8_t& g, uint8_t& b) {
  const uint32_t r5 = rgb555 ? (p >> 10) & 31 : (p >> 11) & 31;
  // Green is brought to six bits in both formats. In the 555 format its top bit is repeated as the
  // sixth: 16 becomes 32 | 1 = 33, then 33 << 2 | 33 >> 4 = 134. Full green, 31, becomes 63 and
  // then 255, so white stays white.
  const uint32_t g6 = rgb555 ? ((p >> 5) & 31) << 1 | ((p >> 9) & 1) : (p >> 5) & 63;
  const uint32_t b5 = p & 31;
  r = uint8_t(r5 << 3 | r5 >> 2);
  g = uint8_t(g6 << 2 | g6 >> 4);
  b = uint8_t(b5 << 3 | b5 >> 2);
}

std::string PhotoPath(const std::string& baseName, const char* ext) {
  return AppPath + "photo\\" + baseName + ext;
}
}  // namespace

bool InFirstRowSet(int32_t row) {
  // The remainder repeats every seven rows and picks rows 2, 5 and 6 of each seven: row 2 gives 85
  // % 7 = 1, which counts, while row 0 gives 11 % 7 = 4, which does not.
  return row >= 0 && row < FingerprintRows && (row * 37 + 11) % 7 < 3;
}

bool InSecondRowSet(int32_t row) {
  // This picks rows 2 to 5 of each nine: row 3 gives 164 % 9 = 2. Row 2 is in both sets, and
  // FingerprintOf then uses it for the first sum alone.
  return row >= 0 && row < FingerprintRows && (row * 53 + 5) % 9 < 4;
}

TShotFingerprint FingerprintOf(const uint8_t* pixels, int32_t width, int32_t height,
                               size_t rowBytes) {
  TShotFingerprint f;
  bool phase = true;  // runs on across the rows
  for (int32_t y = 0; y < height; ++y) {
    const uint8_t* row = pixels + size_t(y) * rowBytes;
    const bool first = InFirstRowSet(y);
    const bool second = !first && InSecondRowSet(y);
    for (int32_t x = 0; x < width; ++x) {
      const uint32_t blue = row[3 * x], green = row[3 * x + 1], red = row[3 * x + 2];
      // The colour sums take the untouched channels of every row; the parity changes below affect
      // the two partial sums alone. Rows from 168 on add to the colour sums only.
      f.Red += red;
      f.Green += green;
      f.Blue += blue;
      uint32_t b = blue, g = green;
      // Neighbouring pixels get opposite parities: blue odd and green even, then blue even and
      // green odd. Blue 100 with green 51 counts as 101 and 50 in the first phase and stays 100
      // and 51 in the other. Even values go up and odd ones down, so the result stays within
      // 0..255.
      if (phase) {
        if (b % 2 == 0) ++b;
        if (g % 2 == 1) --g;
      } else {
        if (b % 2 == 1) --b;
        if (g % 2 == 0) ++g;
      }
      if (first) f.First += g;
      if (second) f.Second += b;
      phase = !phase;
    }
  }
  return f;
}

std::string EncodeBmp24(const uint8_t* pixels, int32_t width, int32_t height, size_t rowBytes) {
  // Rounds the row up to a multiple of four: a width of 5 needs 15 bytes, and (15 + 3) & ~3 gives
  // 16, one byte of padding.
  const uint32_t stride = (uint32_t(width) * 3 + 3) & ~3u;
  const uint32_t imageSize = stride * uint32_t(height);
  std::string out;
  out.reserve(54 + imageSize);
  out += "BM";
  // The pixels start at byte 54, after a file header of 14 bytes and an info header of 40.
  PutLE(out, 54 + imageSize, 4);
  PutLE(out, 0, 4);
  PutLE(out, 54, 4);
  PutLE(out, 40, 4);
  PutLE(out, uint32_t(width), 4);
  PutLE(out, uint32_t(height), 4);
  PutLE(out, 1, 2);
  PutLE(out, 24, 2);
  PutLE(out, 0, 4);  // no compression
  PutLE(out, imageSize, 4);
  PutLE(out, 0, 4);
  PutLE(out, 0, 4);
  PutLE(out, 0, 4);
  PutLE(out, 0, 4);
  // The height in the header is positive, which in a bitmap means that the bottom row comes first.
  for (int32_t y = height - 1; y >= 0; --y) {
    out.append(reinterpret_cast<const char*>(pixels + size_t(y) * rowBytes), size_t(width) * 3);
    out.append(stride - uint32_t(width) * 3, '\0');
  }
  return out;
}

void Tym_CheckBmp::SetPlayer(int32_t id, uint16_t mapNo, int32_t x, int32_t y) {
  Put32(Bytes, 0, uint32_t(id));
  Bytes[4] = uint8_t(mapNo);
  Bytes[5] = uint8_t(mapNo >> 8);
  Put32(Bytes, 8, uint32_t(x));
  Put32(Bytes, 12, uint32_t(y));
}

void Tym_CheckBmp::SetTexts(const std::string& address, const std::string& baseName) {
  PutShortString(Bytes, CheckAddressOffset, address, CheckAddressMax);
  PutShortString(Bytes, CheckNameOffset, baseName, CheckNameMax);
}

void Tym_CheckBmp::SetFingerprint(const TShotFingerprint& sums) {
  // The six words fill bytes 56..79 and end just before the count at 80.
  Put32(Bytes, CheckSumsOffset, sums.Red);
  Put32(Bytes, CheckSumsOffset + 4, sums.Green);
  Put32(Bytes, CheckSumsOffset + 8, sums.Blue);
  Put32(Bytes, CheckSumsOffset + 12, sums.First);
  Put32(Bytes, CheckSumsOffset + 16, sums.Second);
  Put32(Bytes, CheckSumsOffset + 20, sums.Second);
}

void Tym_CheckBmp::SetCount(int32_t n) {
  Put32(Bytes, CheckCountOffset, uint32_t(n));
}

void Tym_CheckBmp::SetEntry(int32_t k, int32_t id, int32_t x, int32_t y) {
  if (k < 1 || k > MaxCheckEntries) return;
  // Entry 1 starts at 84 + 12 = 96, and entry 1800 ends at 21696, exactly the size of the record.
  // A k outside 1..1800 would write over the header fields or past the array, so it is dropped.
  const size_t at = CheckEntriesOffset + CheckEntrySize * size_t(k);
  Put32(Bytes, at, uint32_t(id));
  Put32(Bytes, at + 4, uint32_t(x));
  Put32(Bytes, at + 8, uint32_t(y));
}

bool Tym_CheckBmp::SaveToFile(const std::string& fileName, const Tym_CheckBmp& record) {
  std::string out(record.Bytes.begin(), record.Bytes.end());
  // The scrambling works on a copy, so the record in memory stays readable. Applying the same key
  // again restores the bytes.
  for (char& c : out) c = char(uint8_t(c) ^ ClientSettings.ScreenshotKey);
  return WriteWholeFile(fileName, out);
}

void TForm1::GetPicAndSave2() {
  if (!DirectoryExists(AppPath + "photo")) ForceDirectories(AppPath + "photo");
  // One picture a second: a second press within it waits for the next.
  std::string baseName = MonthSecondText(Now());
  while (FileExists(PhotoPath(baseName, ".bmp"))) {
    Sleep(10);
    baseName = MonthSecondText(Now());
  }

  const int32_t w = ScreenWidth, h = ScreenHeight;
  std::vector<uint16_t> frame(size_t(w) * size_t(h), 0);
  bool rgb555 = false;
  // Without a back surface, or when the lock fails, the frame keeps its zeros and a black picture
  // is stamped and saved. Rows are copied one by one because the surface's pitch is in bytes and
  // can be larger than the visible row.
  if (TDirectDrawSurface* back = BackSurface()) {
    rgb555 = back->Format() == sfRgb555;
    uint16_t* bits = nullptr;
    int32_t pitch = 0;
    if (back->Lock(bits, pitch)) {
      const int32_t rows = std::min(h, back->Height()), cols = std::min(w, back->Width());
      for (int32_t y = 0; y < rows; ++y)
        std::memcpy(frame.data() + size_t(y) * size_t(w),
                    reinterpret_cast<const uint8_t*>(bits) + size_t(y) * size_t(pitch),
                    size_t(cols) * 2);
      back->Unlock();
    }
  }
  std::string address;
  GetIP(address);
  // The stamp in the canvas's defaults: black text on a white ground.
  const TTextTarget target{frame.data(), w * 2, w, h, rgb555};
  TTextStyle stamp;
  stamp.Color = TextRgb(0, 0, 0);
  stamp.Opaque = true;
  stamp.BackColor = TextRgb(255, 255, 255);
  stamp.CodePage = TTextCodePage::Big5;
  // The text goes into the copied frame, not onto the screen, and before the widening, so that the
  // fingerprint covers the stamp too.
  DrawText(target, 0, 0, LongStampText(Now()), stamp);
  DrawText(target, 0, 15, address, stamp);

  const size_t rowBytes = size_t(w) * 3;
  std::vector<uint8_t> picture(rowBytes * size_t(h));
  for (size_t i = 0; i < frame.size(); ++i)
    SplitPixel(frame[i], rgb555, picture[3 * i + 2], picture[3 * i + 1], picture[3 * i]);

  if (!CheckRecord) return;
  Tym_CheckBmp& record = *CheckRecord;
  // Without a player the zeros are still written, or the record would keep the id and place from
  // an earlier picture.
  if (Player)
    record.SetPlayer(Player->Id, Player->MapNo, Player->X, Player->Y);
  else
    record.SetPlayer(0, 0, 0, 0);
  record.SetTexts(address, baseName);
  record.SetFingerprint(FingerprintOf(picture.data(), w, h, rowBytes));
  int32_t n = 0;
  if (HumManage) {
    const int32_t last = std::min(HumManage->HighestPlayerSlot, MaxCheckEntries);
    for (int32_t slot = 1; slot <= last; ++slot) {
      const TPlayers* p = Players[size_t(slot)];
      if (!p || !p->Present) continue;
      // Empty slots leave no gaps: with players in slots 1 and 3, entries 1 and 2 are filled and
      // the count is 2. Since n never exceeds slot, SetEntry does not drop any of them.
      record.SetEntry(++n, p->Id, p->X, p->Y);
    }
  }
  record.SetCount(n);

  // If the bitmap fails after the check file was written, the check file stays behind. The search
  // for a free name looks at bitmaps alone, so that name can be used again.
  const std::string bmpPath = PhotoPath(baseName, ".bmp");
  // A folder that could not be made, or a full disk: nothing is said to be saved.
  if (!Tym_CheckBmp::SaveToFile(PhotoPath(baseName, ".bft"), record)) return;
  if (!WriteWholeFile(bmpPath, EncodeBmp24(picture.data(), w, h, rowBytes))) return;
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874("เซฟไฟล์ไปยัง แล้ว") + ResolvePath(bmpPath), 2000);
}
