// Alt+P on the main window: the picture of the last frame drawn and its check file in photo\,
// named by the fake clock's time. The check file, unscrambled with the key setting, is compared
// byte for byte with a record this test builds from the picture file itself and from the players
// the server entered; the picture reads back through the program's BMP decoder.
#include "core/screenshots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/settings.h"
#include "media/bmp_decoder.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/types.h"
#include "tests/kit/main_window_fixture.h"
#include "tests/kit/message_text.h"
#include "tests/kit/world_socket_fixture.h"
#include "tools/character_message_writer.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/player/player.h"

namespace {
// The id the test enters the world with, expected in the first four bytes of the record. It
// differs from the ids of the other players, so a mix-up shows.
constexpr int32_t ShotOwnId = 4101;

// Gives full paths in whatever order ListFiles returns them; a caller that needs an order has to
// sort.
std::vector<std::string> Photos(const std::string& ext) {
  std::vector<std::string> names;
  for (const std::string& f : ListFiles(AppPath + "photo", "*" + ext))
    names.push_back(AppPath + "photo/" + f);
  return names;
}

// Reads four bytes, lowest first: 20 03 00 00 in hex gives 800. The cast to uint8_t keeps a byte
// of 0x80 or more from being sign-extended over the higher bytes.
uint32_t Le32(const std::string& b, size_t at) {
  return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
         uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}

// The reverse of Le32. It overwrites in place and never grows the string, so at + 4 must lie
// within it.
void Put(std::string& r, size_t at, uint32_t v) {
  for (size_t i = 0; i < 4; ++i) r[at + i] = char(uint8_t(v >> (8 * i)));
}

// The record as the check file must hold it, built from the picture file's own pixels.
std::string ExpectedRecord(const std::string& bmp, int32_t id, uint16_t mapNo, int32_t x, int32_t y,
                           const std::string& address, const std::string& name,
                           const std::vector<std::array<int32_t, 3>>& players,
                           const std::string& before) {
  // Without an earlier record all bytes start at zero, so every byte not set below must be zero in
  // the file too.
  std::string r = before.empty() ? std::string(CheckRecordSize, '\0') : before;
  Put(r, 0, uint32_t(id));
  r[4] = char(mapNo & 0xFF);
  r[5] = char(mapNo >> 8);
  Put(r, 8, uint32_t(x));
  Put(r, 12, uint32_t(y));
  // A length byte, then the text. The address has the 20 bytes from 17 to 36, which is why
  // Address() cuts it at 20; one more would run into the name's length at 37.
  r[16] = char(address.size());
  r.replace(17, address.size(), address);
  r[37] = char(name.size());
  r.replace(38, name.size(), name);
  // Width and height stand at offsets 18 and 22 of a BMP file, and the pixels begin at 54, after
  // the 14-byte file header and the 40-byte info header.
  const int32_t w = int32_t(Le32(bmp, 18)), h = int32_t(Le32(bmp, 22));
  // BMP rows are padded to a multiple of four bytes: 800 pixels take 2400 bytes as they are, 801
  // would take 2403 and be padded to 2404.
  const size_t stride = (size_t(w) * 3 + 3) / 4 * 4;
  uint32_t red = 0, green = 0, blue = 0, first = 0, second = 0;
  int64_t pixel = 0;
  for (int32_t row = 0; row < h; ++row) {
    const size_t at = 54 + stride * size_t(h - 1 - row);  // bottom-up
    for (int32_t col = 0; col < w; ++col, ++pixel) {
      // The bytes of a 24-bit pixel are stored blue, green, red.
      const uint32_t b = uint8_t(bmp[at + 3 * size_t(col)]);
      const uint32_t g = uint8_t(bmp[at + 3 * size_t(col) + 1]);
      red += uint8_t(bmp[at + 3 * size_t(col) + 2]);
      green += g;
      blue += b;
      // The count runs on from row to row. On even pixels green is lowered to an even value and
      // blue raised to an odd one, on odd pixels the reverse: green 7 and blue 8 become 6 and 9,
      // or stay 7 and 8. The three plain sums take the colours unadjusted.
      const bool even = pixel % 2 == 0;  // phase 1 on the first pixel of the picture
      const uint32_t gAdj = even ? (g % 2 ? g - 1 : g) : (g % 2 ? g : g + 1);
      const uint32_t bAdj = even ? (b % 2 ? b : b + 1) : (b % 2 ? b - 1 : b);
      // A row of the first set adds green only, a row of the second set blue only; rows in neither
      // count just in the plain sums.
      if (InFirstRowSet(row))
        first += gAdj;
      else if (InSecondRowSet(row))
        second += bAdj;
    }
  }
  // The second sum is stored twice, at 72 and at 76. The plain sums cannot overflow for an 800 x
  // 600 picture: 480000 times 255 is 122400000.
  for (const auto& [at, v] : {std::pair{56, red},
                              {60, green},
                              {64, blue},
                              {68, first},
                              {72, second},
                              {76, second},
                              {80, uint32_t(players.size())}})
    Put(r, size_t(at), v);
  // Each player takes 12 bytes for id, x and y. The first stands at 96 and the second at 108,
  // because the 12 bytes from 84 belong to entry 0.
  for (size_t k = 0; k < players.size(); ++k)
    for (size_t f = 0; f < 3; ++f) Put(r, 96 + 12 * k + 4 * f, uint32_t(players[k][f]));
  return r;
}

// XOR with the same byte undoes itself, so this works only while ClientSettings holds the key the
// file was written with.
std::string Unscrambled(const std::string& bft) {
  std::string out = bft;
  for (char& c : out) c = char(uint8_t(c) ^ ClientSettings.ScreenshotKey);
  return out;
}

class Screenshots : public WorldSocketTest {
 protected:
  void Prepare() override { folder_.Write("Setup.ini", "[System]\r\nScreenshotKey=77\r\n"); }
  // Waits for the number of pictures to grow, so it also works when the folder already has some.
  // Call it through ASSERT_NO_FATAL_FAILURE, since a failed assert here returns only from this
  // method.
  void Shoot() {
    const size_t before = Photos(".bmp").size();
    Input().Key('P', ssAlt);
    ASSERT_TRUE(FramesUntil([&] { return Photos(".bmp").size() > before; }));
  }
  static std::string Read(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes)) << path;
    return bytes;
  }
  static std::string Address() {
    std::string a;
    Form1->GetIP(a);
    return a.substr(0, 20);
  }
};

TEST_F(Screenshots, TheCheckFileHoldsThePictureTheTakerAndThePlayers) {
  ASSERT_NO_FATAL_FAILURE(StartServer());
  ASSERT_NO_FATAL_FAILURE(Connect(true));
  ASSERT_NO_FATAL_FAILURE(Enter(ShotOwnId, 1, {1, 0}, true));
  ASSERT_EQ(ClientSettings.ScreenshotKey, 77) << "the key is the setting's";
  const std::vector<std::array<int32_t, 3>> others = {
      {7101, 400, 300}, {7102, 420, 320}, {7103, 440, 340}};
  for (const auto& o : others) {
    TLookMessage m;
    m.Id = o[0];
    m.MapNo = 1;
    m.X = uint16_t(o[1]);
    m.Y = uint16_t(o[2]);
    m.Name = "p" + std::to_string(o[0]);
    server_->Reply(OtherEnterMessage(m));
  }
  // The server sends the three in this order, so once the last is known the others have been
  // handled.
  ASSERT_TRUE(FramesUntil([] { return HumManage->IndexOfId(7103) != 0; }));
  Frame();
  ASSERT_NO_FATAL_FAILURE(Shoot());
  const std::vector<std::string> bmps = Photos(".bmp"), bfts = Photos(".bft");
  ASSERT_EQ(bmps.size(), 1u);
  ASSERT_EQ(bfts.size(), 1u);
  // The ten characters before the extension are shared by both files and also stand in the record.
  const std::string name = ExtractFileName(bmps[0]).substr(0, 10);
  EXPECT_EQ(ExtractFileName(bfts[0]), name + ".bft");
  std::string said = ShownText(*Px_MsgPanel);
  std::erase(said, '\r');
  EXPECT_EQ(said, cp874("เซฟไฟล์ไปยัง แล้ว") + ResolvePath(bmps[0]));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000);

  const std::string bmp = Read(bmps[0]);
  const std::string record = Unscrambled(Read(bfts[0]));
  ASSERT_EQ(record.size(), CheckRecordSize);
  // The positions are taken from the client's own players instead of the messages, so the record
  // is compared with what the client held.
  std::vector<std::array<int32_t, 3>> entered;
  for (const auto& o : others) {
    const TPlayers* p = HumManage->PlayerById(o[0]);
    ASSERT_NE(p, nullptr);
    entered.push_back({o[0], p->X, p->Y});
  }
  EXPECT_EQ(record,
            ExpectedRecord(bmp, ShotOwnId, 1, Player->X, Player->Y, Address(), name, entered, ""));
  EXPECT_EQ(record.substr(84, 12), std::string(12, '\0')) << "entry 0 stays zero";
  EXPECT_EQ(int32_t(Le32(record, 96)), 7101);
  EXPECT_EQ(int32_t(Le32(record, 108)), 7102);
  EXPECT_EQ(int32_t(Le32(record, 120)), 7103);

  // The picture is the frame: 800 x 600, and below the stamp the back surface's pixels.
  TBmpImage image;
  ASSERT_TRUE(DecodeBmp({reinterpret_cast<const uint8_t*>(bmp.data()), bmp.size()}, 0, image));
  EXPECT_EQ(image.Width, 800);
  EXPECT_EQ(image.Height, 600);
  EXPECT_EQ(image.BitCount, 24);
  uint16_t* bits = nullptr;
  int32_t pitch = 0;
  ASSERT_TRUE(Back().Lock(bits, pitch));
  int32_t differ = 0;
  // Starts at row 40 to stay clear of the stamp and samples 80 rows of 160 pixels. The pitch is in
  // bytes and a pixel has two, hence the halving.
  for (int32_t y = 40; y < 600; y += 7)
    for (int32_t x = 0; x < 800; x += 5) {
      const uint16_t want = bits[size_t(y) * size_t(pitch / 2) + size_t(x)];
      const uint16_t got = image.Pixels[size_t(y) * 800 + size_t(x)];
      // The decoder's colour rule lifts black to 1 and keys pure green.
      if (got != want && !(want == 0 && got == 1) && !(got == 0 && want == 0x07E0)) ++differ;
    }
  Back().Unlock();
  EXPECT_EQ(differ, 0);
  // The stamp: black text on white at the top left.
  EXPECT_EQ(image.Pixels[1], 0xFFFF);
}

// Id, map and position are all zero and the player count is 0, but address, file name and colour
// sums are filled in as usual.
TEST_F(Screenshots, BeforeLoginTheRecordHoldsTheEmptyPlayerAndNoEntries) {
  ASSERT_NO_FATAL_FAILURE(Shoot());
  const std::vector<std::string> bmps = Photos(".bmp");
  ASSERT_EQ(bmps.size(), 1u);
  const std::string name = ExtractFileName(bmps[0]).substr(0, 10);
  const std::string record = Unscrambled(Read(AppPath + "photo/" + name + ".bft"));
  EXPECT_EQ(record, ExpectedRecord(Read(bmps[0]), 0, 0, 0, 0, Address(), name, {}, ""));
}

// The second press within the same second waits for the next: the names are one second apart.
TEST_F(Screenshots, TwoPressesInOneSecondAreNamedOneSecondApart) {
  // Just after a whole second, so that both presses fall within it.
  clock_->Advance(uint32_t(1000 - uint64_t(clock_->NowValue() * 86400000.0 + 0.5) % 1000) + 1);
  Input().Key('P', ssAlt);
  Input().Key('P', ssAlt);
  ASSERT_TRUE(FramesUntil([&] { return Photos(".bmp").size() == 2; }));
  std::vector<std::string> names;
  for (const std::string& f : Photos(".bmp")) names.push_back(ExtractFileName(f).substr(0, 10));
  // The names have equal length and begin alike, so sorting as text puts the earlier one first.
  std::sort(names.begin(), names.end());
  // Characters 4 to 9 are hours, minutes and seconds. Turning them into seconds keeps the
  // difference right across a minute: 120559 and 120600 are 43559 and 43560, one apart.
  const auto seconds = [](const std::string& n) {
    return std::stoi(n.substr(4, 2)) * 3600 + std::stoi(n.substr(6, 2)) * 60 +
           std::stoi(n.substr(8, 2));
  };
  EXPECT_EQ(names[0].substr(0, 4), names[1].substr(0, 4));
  EXPECT_EQ(seconds(names[1]) - seconds(names[0]), 1) << names[0] << " " << names[1];
  EXPECT_EQ(Photos(".bft").size(), 2u);
}
}  // namespace
