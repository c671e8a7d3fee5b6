/*
 * Decodes animated cursor files from memory and checks the frames, hot spots, 16-bit pixels, play
 * order and step times that come out. Most input is the TwoFrames shape passed through EncodeAni,
 * which single tests then cut short or damage. One file is spelled out by hand, so that reader and
 * fixture writer cannot simply agree on the same mistake. FrameAt is tested on top of a decoded
 * cursor, since it needs both the sequence and the rates.
 */
#include "platform/ani_cursor.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tools/ani_writer.h"
#include "tools/program_folder.h"

namespace {

// Two 4 x 3 images, red then blue, as 0xAARRGGBB words. The hot spot (1, 2) has unequal parts so
// that swapped coordinates would show, and the black pixel lies at row 1, column 2, which is index
// 1 * 4 + 2 = 6.
AniShape TwoFrames() {
  AniShape shape;
  AniImage a = SolidAniImage(4, 3, 0xFFFF0000);
  a.hotX = 1;
  a.hotY = 2;
  a.pixels[size_t(1 * 4 + 2)] = 0xFF000000;  // opaque black
  shape.frames.push_back(a);
  shape.frames.push_back(SolidAniImage(4, 3, 0xFF0000FF));
  return shape;
}

TEST(AniCursor, ReadsFramesHotSpotsAndPixels) {
  TAniCursor c;
  ASSERT_TRUE(ReadAniCursor(EncodeAni(TwoFrames()), c));
  ASSERT_EQ(c.Frames.size(), 2u);
  const TAniFrame& f = c.Frames[0];
  EXPECT_EQ(f.Width, 4);
  EXPECT_EQ(f.Height, 3);
  EXPECT_EQ(f.HotX, 1);
  EXPECT_EQ(f.HotY, 2);
  // Pixels come out with 5 bits of red, 6 of green and 5 of blue: full red is 0xF800 and full blue
  // 0x001F. The value 0 is taken for transparent, so opaque black, which would also convert to 0,
  // must come out as 1.
  EXPECT_EQ(f.Pixels[0], 0) << "transparent";
  EXPECT_EQ(f.Pixels[1], 0xF800);
  EXPECT_EQ(f.Pixels[size_t(1 * 4 + 2)], 1) << "black stays visible";
  EXPECT_EQ(c.Frames[1].Pixels[5], 0x001F);
  // The shape names no sequence and no rates, so the frames play in file order and each step lasts
  // the same time.
  EXPECT_EQ(c.Sequence, (std::vector<uint32_t>{0, 1}));
  EXPECT_EQ(c.Rates, (std::vector<uint32_t>{10, 10}));
}

// A whole file written out byte by byte, independent of the fixture writer:
// one 1 x 1 cursor image, opaque red, hot spot (0, 0).
const std::vector<uint8_t> MinimalStandardAni = {
    'R',  'I',  'F',  'F',  138, 0, 0, 0, 'A', 'C', 'O', 'N',  //
    'a',  'n',  'i',  'h',  36,  0, 0, 0,                      //
    36,   0,    0,    0,                                       // header size
    1,    0,    0,    0,                                       // frames
    1,    0,    0,    0,                                       // steps
    0,    0,    0,    0,    0,   0, 0, 0,                      // width, height
    0,    0,    0,    0,    0,   0, 0, 0,                      // bit count, planes
    8,    0,    0,    0,                                       // rate
    1,    0,    0,    0,                                       // flags: icons
    'L',  'I',  'S',  'T',  82,  0, 0, 0, 'f', 'r', 'a', 'm',  //
    'i',  'c',  'o',  'n',  70,  0, 0, 0,                      //
    0,    0,    2,    0,    1,   0,                            // cursor file, one image
    1,    1,    0,    0,    0,   0, 0, 0, 48,  0,   0,   0,   22, 0, 0,  0,  // its entry
    40,   0,    0,    0,    1,   0, 0, 0, 2,   0,   0,   0,   1,  0, 32, 0,  // bitmap header
    0,    0,    0,    0,    0,   0, 0, 0, 0,   0,   0,   0,   0,  0, 0,  0,  //
    0,    0,    0,    0,    0,   0, 0, 0,                                    //
    0x00, 0x00, 0xFF, 0xFF,                                                  // the pixel, BGRA
    0,    0,    0,    0,                                                     // its mask row
};
// The 12 bytes of the RIFF head and the 8 of the anih chunk's name and size come first: 12 + 8 =
// 20.
constexpr size_t HeaderSizeField = 20;

TEST(AniCursor, StandardThirtySixByteHeaderLoads) {
  // The header's own size field is not what bounds the header.
  for (const uint8_t headerSizeField : {36, 0}) {
    std::vector<uint8_t> bytes = MinimalStandardAni;
    // Guards the hand-typed table: the RIFF size of 138 leaves out its own 8-byte head, and 138 +
    // 8 = 146.
    ASSERT_EQ(bytes.size(), 146u);
    bytes[HeaderSizeField] = headerSizeField;
    TAniCursor c;
    ASSERT_TRUE(ReadAniCursor(bytes, c)) << int(headerSizeField);
    ASSERT_EQ(c.Frames.size(), 1u);
    EXPECT_EQ(c.Frames[0].Width, 1);
    // The bitmap header says height 2 because, in a cursor image, it counts the colour rows and
    // the mask rows together. The frame's height is half of that.
    EXPECT_EQ(c.Frames[0].Height, 1);
    EXPECT_EQ(c.Frames[0].Pixels, (std::vector<uint16_t>{0xF800}));
    EXPECT_EQ(c.Sequence, (std::vector<uint32_t>{0}));
    // With no rate chunk in the file, the step takes the rate in the header.
    EXPECT_EQ(c.Rates, (std::vector<uint32_t>{8}));
  }
}

// Rates count sixtieths of a second, so 6 is 100 ms. Frame 1 shows from 0 to 99, frame 0 from 100
// to 299 and frame 1 from 300 to 399; a boundary belongs to the later step. The cycle is 400 ms
// long, so 400 reads as 0 and 500 as 100.
TEST(AniCursor, SequenceAndRatesPickTheFrameByTime) {
  AniShape shape = TwoFrames();
  shape.sequence = {1, 0, 1};
  shape.rates = {6, 12, 6};  // 100 ms, 200 ms, 100 ms
  TAniCursor c;
  ASSERT_TRUE(ReadAniCursor(EncodeAni(shape), c));
  struct Case {
    uint32_t ms;
    size_t frame;
  };
  for (const Case& k : {Case{0, 1}, Case{99, 1}, Case{100, 0}, Case{299, 0}, Case{300, 1},
                        Case{400, 1}, Case{500, 0}}) {
    const TAniFrame* f = c.FrameAt(k.ms);
    ASSERT_NE(f, nullptr);
    // Compared by address: FrameAt points into Frames itself, so its result holds only while that
    // vector is left alone.
    EXPECT_EQ(f, &c.Frames[k.frame]) << k.ms;
  }
}

// Tries each length from 0 up to one byte short of the whole file. Frames must stay empty as well,
// so a failed read never hands on the frames it had got through.
TEST(AniCursor, EveryTruncationFailsCleanly) {
  const std::vector<uint8_t> whole = EncodeAni(TwoFrames());
  for (size_t n = 0; n < whole.size(); ++n) {
    TAniCursor c;
    const std::vector<uint8_t> part(whole.begin(), whole.begin() + long(n));
    EXPECT_FALSE(ReadAniCursor(part, c)) << n;
    EXPECT_TRUE(c.Frames.empty());
  }
}

TEST(AniCursor, LiesInTheFileAreRefused) {
  struct Case {
    const char* name;
    // Each function does the encoding itself, since some lies must go into the shape before it and
    // others into the bytes after it.
    void (*damage)(AniShape&, std::vector<uint8_t>&);
  };
  const Case cases[] = {
      {"sequence_past_the_frames",
       [](AniShape& s, std::vector<uint8_t>& b) {
         s.sequence = {0, 5};
         b = EncodeAni(s);
       }},
      {"not_acon",
       [](AniShape& s, std::vector<uint8_t>& b) {
         b = EncodeAni(s);
         b[8] = 'X';
       }},
      {"huge_chunk",
       [](AniShape& s, std::vector<uint8_t>& b) {
         b = EncodeAni(s);
         // Bytes 16 to 19 are the first chunk's size, low byte first, here 0x7FFFFFFF. Adding even
         // a small position to that overflows a signed 32-bit number.
         b[16] = 0xFF;
         b[17] = 0xFF;
         b[18] = 0xFF;
         b[19] = 0x7F;
       }},
      {"header_shorter_than_36",
       [](AniShape& s, std::vector<uint8_t>& b) {
         b = EncodeAni(s);
         // Changes the chunk's size, which does bound the header, and not the header's own size
         // field at byte 20.
         b[16] = 32;
       }},
      {"no_frames",
       [](AniShape& s, std::vector<uint8_t>& b) {
         s.frames.clear();
         b = EncodeAni(s);
       }},
  };
  for (const Case& c : cases) {
    AniShape shape = TwoFrames();
    std::vector<uint8_t> bytes;
    c.damage(shape, bytes);
    TAniCursor cursor;
    EXPECT_FALSE(ReadAniCursor(bytes, cursor)) << c.name;
  }
}

TEST(AniCursor, AMissingFileIsNotRead) {
  TAniCursor c;
  EXPECT_FALSE(LoadAniCursor("/nonexistent/cursor1.ani", c));
  // Nor a folder or a link to nothing in its place.
  ProgramFolder game;
  // Comes before the link because it also makes the parent folder cursor, without which
  // create_symlink would throw. Linux lets a folder be opened for reading and fails only the read,
  // so a successful open proves nothing.
  game.MakeFolder("cursor/cursor1.ani");
  std::filesystem::create_symlink(game.PathOf("nowhere"), game.PathOf("cursor/cursor2.ani"));
  EXPECT_FALSE(LoadAniCursor(game.PathOf("cursor/cursor1.ani"), c));
  EXPECT_FALSE(LoadAniCursor(game.PathOf("cursor/cursor2.ani"), c));
}

}  // namespace
