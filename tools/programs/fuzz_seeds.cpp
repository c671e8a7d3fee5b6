// Writes the seed corpora of the fuzz targets, a few well-formed inputs of
// each reader's format made by the fixture writers, so that every run starts
// inside its decoder rather than at its first check:
//   fuzz_seeds FOLDER
// FOLDER/<target>/ is emptied and filled for every target of tests/fuzz.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/dispatch_cases.h"
#include "core/settings.h"
#include "media/emblems.h"
#include "platform/codepage.h"
#include "spriteblit/sprite_runs.h"
#include "tools/ani_writer.h"
#include "tools/army_message_writer.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/cuts_writer.h"
#include "tools/emblem_file_writer.h"
#include "tools/event_pack_writer.h"
#include "tools/fight_message_writer.h"
#include "tools/jma_writer.h"
#include "tools/jpeg_writer.h"
#include "tools/mail_log_writer.h"
#include "tools/map_data_writer.h"
#include "tools/map_writer.h"
#include "tools/mmg_writer.h"
#include "tools/npc_writer.h"
#include "tools/officer_writer.h"
#include "tools/pack_writer.h"
#include "tools/record_file_writer.h"
#include "tools/skill_writer.h"
#include "tools/sty_writer.h"
#include "tools/talk_writer.h"
#include "tools/tga_writer.h"
#include "tools/turn_record_writer.h"
#include "tools/warp_writer.h"
#include "tools/wav_writer.h"
#include "tools/wem_writer.h"

namespace {

using Bytes = std::vector<uint8_t>;

class TCorpus {
 public:
  TCorpus(const std::filesystem::path& root, const std::string& target) : folder_(root / target) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void Add(const Bytes& bytes) {
    std::ofstream out(folder_ / ("seed-" + std::to_string(++count_)), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + folder_.string());
  }
  void Add(const std::string& bytes) { Add(Bytes(bytes.begin(), bytes.end())); }

 private:
  std::filesystem::path folder_;
  int count_ = 0;
};

Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// 24-bit pictures bottom row first and top row first, with row padding, and
// 8-bit ones with a short and a full colour table.
std::vector<Bytes> Bitmaps() {
  std::vector<Bytes> out;
  for (bool topDown : {false, true}) {
    BmpPicture p;
    p.width = 5;
    p.height = 3;
    p.topDown = topDown;
    for (uint32_t i = 0; i < 15; ++i) p.pixels.push_back(i * 0x112233 + (i == 4 ? 0 : 0x00FF00));
    out.push_back(EncodeBmp(p));
  }
  BmpPicture short_table;
  short_table.width = 6;
  short_table.height = 2;
  short_table.bitCount = 8;
  short_table.palette = {0x000000, 0x00FF00, 0x804020};
  short_table.pixels = {0, 1, 2, 2, 1, 0, 2, 2, 2, 0, 0, 1};
  out.push_back(EncodeBmp(short_table));
  BmpPicture full_table = short_table;
  full_table.palette.resize(256);
  for (uint32_t i = 0; i < 256; ++i) full_table.palette[i] = i * 0x010101;
  full_table.usedColours = 0;
  full_table.pixels = {255, 7, 128, 0, 1, 2, 3, 4, 5, 6, 200, 100};
  out.push_back(EncodeBmp(full_table));
  return out;
}

// One picture a tile wide, one of several tiles with a cut last row and
// column, grey, and progressive.
std::vector<Bytes> Jpegs() {
  std::vector<Bytes> out;
  out.push_back(EncodeJpeg(BlockPattern(16, 16)));
  JpegPicture tiles = BlockPattern(72, 80);
  tiles.fullChroma = false;
  out.push_back(EncodeJpeg(tiles));
  JpegPicture grey = BlockPattern(24, 8);
  grey.components = 1;
  out.push_back(EncodeJpeg(grey));
  JpegPicture progressive = BlockPattern(32, 24);
  progressive.progressive = true;
  progressive.quality = 60;
  out.push_back(EncodeJpeg(progressive));
  return out;
}

void AniSeeds(TCorpus& c) {
  AniShape one;
  one.frames = {SolidAniImage(2, 2, 0xFF112233)};
  c.Add(EncodeAni(one));
  AniShape steps;
  steps.frames = {SolidAniImage(4, 4, 0xFFFF0000), SolidAniImage(4, 4, 0x80FFFFFF),
                  SolidAniImage(4, 4, 0xFF0000FF)};
  steps.frames[1].hotX = 3;
  steps.frames[1].hotY = 2;
  steps.rates = {1, 5, 30, 2};
  steps.sequence = {0, 2, 1, 2};
  c.Add(EncodeAni(steps));
  AniShape sizes;
  sizes.rate = 3;
  sizes.frames = {SolidAniImage(1, 1, 0xFFFFFFFF), SolidAniImage(33, 7, 0xFF00FF00)};
  c.Add(EncodeAni(sizes));
}

void TgaSeeds(TCorpus& c) {
  struct TShape {
    uint8_t type, depth, mapBits, descriptor;
    std::vector<uint32_t> map;
    uint32_t value;
  };
  const TShape shapes[] = {
      {2, 15, 0, 0x20, {}, 0x7FFF},
      {2, 16, 0, 0x00, {}, 0xF800},
      {2, 24, 0, 0x20, {}, 0xFF8040},
      {2, 32, 0, 0x28, {}, 0x80FF8040},
      {3, 8, 0, 0x20, {}, 0x80},
      {3, 16, 0, 0x10, {}, 0x1280},
      {1, 8, 24, 0x20, {0, 0xFF8040}, 1},
      {1, 8, 32, 0x28, {0x10000000, 0x80FF8040}, 1},
      {1, 16, 16, 0x30, {0, 0xF800, 7}, 2},
  };
  for (const TShape& s : shapes)
    for (bool runLength : {false, true}) {
      TgaPicture t;
      t.imageType = uint8_t(s.type + (runLength ? 8 : 0));
      t.colourMapType = s.map.empty() ? 0 : 1;
      t.mapEntryBits = s.mapBits;
      t.map = s.map;
      t.width = 4;
      t.height = 3;
      t.depth = s.depth;
      t.descriptor = s.descriptor;
      t.id = runLength ? "" : "seed";
      t.values = {s.value, 0, s.value, s.value, s.value, 0, 0, 0, s.value, s.value, 0, s.value};
      c.Add(EncodeTga(t));
    }
}

// Small sprites (a figure's outline, runs at both edges, a row of nothing but
// key) encoded as runs: the header of sprite_runs_fuzz, the row offsets and
// the words.
void SpriteRunsSeeds(TCorpus& c) {
  struct TShape {
    int32_t width, height;
    uint8_t dstW, dstH;
    int8_t dstX, dstY;
    uint32_t mask;  // pixel x of a row is opaque where bit (x + row) % 32 is set
  };
  const TShape shapes[] = {
      {12, 6, 20, 10, 4, 2, 0x00F00F0F},
      {9, 4, 8, 4, -3, -1, 0xFFFF00FF},
      {32, 3, 16, 2, 5, 0, 0x55555555},
      {5, 5, 5, 5, 0, 0, 0},
  };
  for (const TShape& s : shapes) {
    std::vector<uint16_t> pixels(static_cast<size_t>(s.width) * s.height);
    for (int32_t y = 0; y < s.height; ++y)
      for (int32_t x = 0; x < s.width; ++x)
        if (s.mask >> ((x + y) % 32) & 1) pixels[size_t(y) * s.width + x] = uint16_t(0x1000 + x);
    std::vector<uint16_t> runs(spriteblit::RunsMaxWords(s.width, s.height));
    std::vector<uint32_t> offsets(size_t(s.height));
    const int32_t words =
        spriteblit::RunsEncode({true, 0}, pixels.data(), 2 * s.width, s.width, s.height,
                               runs.data(), uint32_t(runs.size()), offsets.data());
    if (words < 0) throw std::runtime_error("cannot encode a sprite seed");
    Bytes b = {uint8_t(s.width - 1), uint8_t(s.height - 1), s.dstW, s.dstH,
               uint8_t(s.dstX),      uint8_t(s.dstY),       1,      255};
    for (uint32_t o : offsets)
      for (int i = 0; i < 4; ++i) b.push_back(uint8_t(o >> (8 * i)));
    for (int32_t i = 0; i < words; ++i) {
      b.push_back(uint8_t(runs[size_t(i)]));
      b.push_back(uint8_t(runs[size_t(i)] >> 8));
    }
    c.Add(b);
  }
}

// The picture store's road byte, then bitmaps and JPEG files for the
// member's road and packs of them for the whole pack's road.
void PictureStoreSeeds(TCorpus& c) {
  const std::vector<Bytes> bitmaps = Bitmaps(), jpegs = Jpegs();
  for (const Bytes& b : bitmaps) c.Add(Concat({0}, b));
  for (const Bytes& j : jpegs) c.Add(Concat({0}, j));
  c.Add(Concat(
      {1},
      EncodePack({{"grass.bmp", bitmaps[0]}, {"stone.bmp", bitmaps[2]}, {"sky.bmp", bitmaps[3]}})));
  c.Add(Concat({1}, EncodePack({{"map.jpg", jpegs[1]}, {"face.jpg", jpegs[2]}})));
}

// The cut target takes a record's place (cols - 1, rows - 1), the split's
// offset (left, top) and the record's bytes; the whole input is also read as
// a package.
void MmgCutsSeeds(TCorpus& c) {
  c.Add(MmgPackage({{"1.Map", Bytes(40, 7)}, {"2.map", Bytes(3, 1)}, {"Ground12.wem", {}}}));
  c.Add(MmgPackage({{"a-name-of-twenty-ch.", Bytes(10, 2)}}));
  struct TCut {
    int32_t cols, rows;
    CutsRecord record;
  };
  const TCut cuts[] = {
      {1, 1, {{1}, {{0, 0, 0, 0, 1, 1, 0}}, std::nullopt}},
      {3, 2, {{3, 1}, {{0, 0, 0, 0, 2, 2, 0}, {2, 0, 0, 0, 1, 2, 1}}, std::nullopt}},
      {24, 24, {{5, 5, 5, 5}, {{0, 0, 0, 0, 16, 16, 0}, {16, 0, 0, 0, 8, 16, 1}}, 2}},
      {7, 5, {{2, 2, 2}, {{0, 0, 4, 4, 8, 8, 2}}, 30}},
  };
  for (const TCut& cut : cuts) {
    CutsFile table;
    table.Set(cut.cols, cut.rows, cut.record);
    const size_t at = CutsFile::RecordOffset(cut.cols, cut.rows);
    const Bytes record(table.Bytes().begin() + long(at),
                       table.Bytes().begin() + long(at + CutRecordBytes));
    c.Add(Concat({uint8_t(cut.cols - 1), uint8_t(cut.rows - 1), 5, 3}, record));
  }
}

// An animation file pair as the target takes it: a 24-bit length, a
// padding count (of 256 bytes) and byte, the .jma but for its last `padded`
// bytes, which the padding gives back, and the .jxa.
Bytes RoleShowInput(const JmaFiles& files, size_t padded, uint8_t fill) {
  const size_t n = files.jma.size() - padded;
  Bytes input = {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(padded / 256), fill};
  input.insert(input.end(), files.jma.begin(), files.jma.begin() + ptrdiff_t(n));
  return Concat(input, files.jxa);
}

// Maps: small ones with every kind of record, one cut short, one whose
// counts pass the tables' room.
void MapSeeds(TCorpus& c) {
  MapFile small = OpenMap(600, 400);
  small.pieces = {{11, 0, 0}, {12, 64, 0}};
  small.SetCell(2, 3, 1);
  small.SetCell(4, 1, 2);
  small.zones = {{3, 3, 7, 2}, {10, 4, 1, 0}};
  small.grounds = {{1, 100, 80}, {2, 300, 20}};
  small.extras = {{1, 2, 3, 4, 5, 6, 7, 8, 9}};
  small.name = "Sample";
  small.lightR = 30;
  c.Add(EncodeMap(small));
  MapFile cut = small;
  cut.truncateAt = 300;
  c.Add(EncodeMap(cut));
  MapFile wide = OpenMap(5200, 60);
  wide.gridColumns = 260;
  wide.cells.assign(size_t(260) * wide.gridRows, 0);
  c.Add(EncodeMap(wide));
}

// Ground objects: the record, the place (x, y as u16), the picture.
void WemSeeds(TCorpus& c) {
  const std::vector<Bytes> bitmaps = Bitmaps();
  const WemRecord records[] = {{501, 0, 2, 1, 0, 5, 3, 255, 0},
                               {502, 7, 0, 3, 100, 5, 3, 128, 3},
                               {503, 0, 1, 2, 50, 6, 2, 255, 4}};
  for (size_t i = 0; i < 3; ++i)
    c.Add(Concat(Concat(EncodeWem(records[i]), {40, 0, 30, 0}), bitmaps[i + 1]));
}

// The mini-map's explored cells for the target's three pieces: nothing, some
// tiles, a wholly explored piece; and one of another layout.
void MapDataSeeds(TCorpus& c) {
  std::vector<uint8_t> some(50, 0);
  for (size_t i = 0; i < some.size(); i += 3) some[i] = 1;
  c.Add(EncodeMapData({{10, 10, false, {}}, {5, 10, false, {}}, {5, 3, false, {}}}, 0));
  c.Add(EncodeMapData({{10, 10, true, {}}, {5, 10, false, some}, {5, 3, false, {1, 1}}}, 0x1234));
  c.Add(EncodeMapData({{10, 10, true, {}}, {5, 10, true, {}}, {5, 3, true, {}}}, 0xF800));
  c.Add(EncodeMapData({{4, 4, false, {1}}}, 7));
}

// Animation file pairs: a 16-bit length of the .jma, the .jma, the .jxa.
void RoleShowSeeds(TCorpus& c) {
  JmaAction poses;
  poses.name = "1200.a";
  poses.framesPerPose = {2, 1};
  for (uint32_t i = 0; i < 3; ++i) {
    JmaFrameSpec f;
    f.canvasHeight = uint16_t(i == 0 ? 256 : 512);
    f.width = 3 + i;
    f.height = 2;
    f.pixels.assign(f.width * f.height, uint8_t(200 + i));
    poses.frames.push_back(f);
  }
  const std::vector<std::vector<JmaAction>> sets = {
      {SolidJmaAction(1000, 4, 3, 0x102030)},
      {SolidJmaAction(1159, 2, 2, 0xFFFFFF), poses, SolidJmaAction(900, 1, 1, 0)},
  };
  for (const auto& actions : sets) c.Add(RoleShowInput(EncodeJma(actions), 0, 0));
  // Frames that claim more than a 16-bit canvas holds, their 64 KiB of
  // pixels (index 1) ending the action block: 100,000 x 1 and 1 x 70,000.
  struct Lie {
    uint32_t rowBytes, rows, width, height;
  };
  for (const Lie& lie : {Lie{65536, 1, 100000, 1}, Lie{4, 16384, 1, 70000}}) {
    JmaFiles files = EncodeJma({SolidJmaAction(1000, lie.rowBytes, lie.rows, 0xFFFFFF)});
    SetFirstFrameSize(files, lie.width, lie.height);
    c.Add(RoleShowInput(files, 255 * 256, 1));
  }
}

// Every body the dispatcher has a case for: its code (and sub-code), bare
// and followed by small field values.
std::vector<std::string> CaseBodies() {
  std::vector<std::string> out;
  const auto add = [&out](TBodyBuilder b) {
    out.push_back(b);
    out.push_back(b.I32(1).U16(2).U8(3).LText("ab").I32(0).U8(1).I32(4).Text("text"));
  };
  for (const TDispatchCases& file : AllDispatchCases()) {
    for (const TCodeCase& c : file.Codes) add(TBodyBuilder(c.Code));
    for (const TSubCodeCase& c : file.SubCodes) add(TBodyBuilder(c.Code, c.SubCode));
  }
  return out;
}

// One good file of each table, behind the byte that picks its reader (the
// order of the fuzz target), and a short and a partial one.
void DataTableSeeds(TCorpus& c) {
  using namespace table_rows;
  const auto add = [&c](uint8_t table, const TRecordFileWriter& file) {
    c.Add(std::string(1, char(table)) + file.Bytes());
  };
  add(0, WeapBodyFileOf([](uint8_t row, uint8_t column) { return uint16_t(row * 41 + column); }));
  add(1, TRecordFileWriter(34).Add(Suit("set", 3, {{{2, 25, 120}, {3, 207, 150}}})));
  add(2, TRecordFileWriter(43).Add(Rank("one", 0, {{{207, 50}}})).Add(Rank("two", 100)));
  add(3, TRecordFileWriter(190).Add(BlissBag(46100, 2, {{101, 3}, {102, 1}})));
  add(4, TRecordFileWriter(11).Add(Goods(1, 1, 1, 101)).Add(Goods(18, 9, 100, 102)));
  add(5, TRecordFileWriter(5).Add(SceneSet(1200, 1, 8, 0xFF)).Add(SceneSet(1300, 0, 0, 3)));
  TRecordFileWriter scenes = SceneFile();
  for (uint16_t s = 1; s <= 20; ++s) scenes.Add(Scene(uint16_t(s * 10), uint8_t(s % 3), "scene"));
  add(6, scenes);
  add(7, TRecordFileWriter(31).Add(Taboo("abc")).Add(Taboo("word")));
  add(8, CompoundFile()
             .Add(Compound(9001, {5, 5, 1}, {1, 2, 3}))
             .Add(Compound(9002, {0, 0, 12}, {1, 0, 0})));
  add(9, ItemFile().Add(Item(101).Name("sword").Picture(11).Kind(1)));
  TRecordFileWriter marks = MarkFile();
  for (uint16_t i = 1; i <= 20; ++i) marks.Add(Mark(uint16_t(i * 2), i, "task"));
  add(10, marks);
  add(11, TRecordFileWriter(7).Add(RollEgg(1, 101, 3)).Add(RollEgg(2, 102, 300)));
  add(6, SceneFile(3));
  add(1, TRecordFileWriter(34).Tail("partial"));
}

void SkillTableSeeds(TCorpus& c) {
  using namespace table_rows;
  const auto add = [&c](uint8_t file, const std::string& bytes) {
    c.Add(std::string(1, char(file)) + bytes);
  };
  add(0, SkillFile()
             .Add(Skill(10001).Name("Rock Throw").SpCost(8).Element(1).TargetKind(1).MaxLevel(10))
             .Add(Skill(14005).Name("Battle Cry").Category(239).Element(5).Text("all friends"))
             .Add(Skill(10001).Name("again"))
             .Bytes());
  add(0, SkillFile(3).Add(Skill(7)).Bytes());
  add(0, SkillFile().Add(Skill(8)).Tail("cut").Bytes());
  add(1, BoatSkillFile()
             .Add(BoatSkill(301).Name("Cannon").Ammunition(2).Range(6).NextGrade(302))
             .Add(BoatSkill(302).NextGrade(303))
             .Add(BoatSkill(303).NextGrade(303))
             .Add(BoatSkill(310).NextGrade(311))
             .Add(BoatSkill(311).NextGrade(310))
             .Bytes());
  TFormulaValues v = PlausibleGrowth();
  add(2, Formula(v).Bytes());
  v.ExpExponent = 1e300;
  v.HpExponent = -1e300;
  add(2, Formula(v).Bytes());
  add(2, Formula(v).Bytes().substr(0, 150));
}

// A fight of the fuzz target's own player (id 0) on (2, 2) with a monster, a player, a map NPC
// and a general, then the messages that name their cells.
void FightSeeds(TCorpus& c) {
  const auto record = [](uint8_t mode, uint8_t kind, int32_t id, uint8_t row, uint8_t column) {
    FightCombatant r;
    r.mode = mode;
    r.kind = kind;
    r.id = id;
    r.npcIndex = kind == 3 ? 1 : 0;
    r.row = row;
    r.column = column;
    r.maxHp = 100;
    r.hp = kind == 6 ? 0 : 100;
    r.level = 5;
    return r;
  };
  const std::vector<FightCombatant> fight = {record(1, 2, 0, 2, 2),     record(1, 6, 20001, 1, 2),
                                             record(1, 2, 6100, 3, 1),  record(1, 3, 0, 0, 0),
                                             record(1, 4, 20001, 2, 0), record(1, 9, 0, 3, 4)};
  c.Add(FightStartMessage(3, 0, fight));
  c.Add(FightStartMessage(111, 4, {record(4, 2, 0, 255, 255), record(1, 6, 20001, 1, 2)}));
  c.Add(FightStartMessage(3, 0, {record(100, 2, 0, 2, 2), record(1, 6, 20001, 9, 9)}));
  c.Add(FightJoinMessage(5, {record(0, 6, 20001, 0, 3), record(0, 9, 0, 2, 1)}));
  c.Add(TBodyBuilder(51, 1).U8(1).U8(2).U8(25).I32(40).U8(2).U8(2).U8(26).I32(7));
  c.Add(TBodyBuilder(53, 4).U16(501).U8(2).U8(2).U8(1).U8(2).U8(9).U8(9));
  c.Add(TBodyBuilder(53, 7).U8(1).U8(2).U8(0).U8(3));
  c.Add(TBodyBuilder(53, 14).U8(1).U8(2).U16(20001));
  c.Add(TBodyBuilder(53, 15).U8(2).U8(2).U8(67).U8(1).U16(9));
  for (uint8_t sub : {1, 3, 5, 12}) c.Add(TBodyBuilder(53, sub).U8(1).U8(2));
  c.Add(TBodyBuilder(11, 1).U8(1).U8(2));
  c.Add(TBodyBuilder(11, 0).I32(0).U16(0));
}

// The turn's messages behind the byte that picks them (0 50/1, 1 50/2, 2 53/1), without their
// code byte: actions on the fight of the turn target's seven fighters, with hits, misses,
// statuses and a record whose length lies.
void TurnRecordSeeds(TCorpus& c) {
  const auto add = [&c](uint8_t pick, const std::string& message) {
    c.Add(std::string(1, char(pick)) + message.substr(1));
  };
  const auto entry = [](uint8_t row, uint8_t column, uint8_t outcome, uint8_t reaction,
                        std::vector<TurnResult> results) {
    return TurnHit(row, column, std::move(results), outcome, reaction);
  };
  const auto action = [](uint8_t row, uint8_t column, uint16_t skill,
                         std::vector<TurnEntry> entries) {
    return TurnOf(row, column, skill, std::move(entries), 2);
  };
  add(0,
      TurnMessage({action(2, 2, 10000, {entry(1, 2, 1, 0, {{25, 40, 1}}), entry(1, 3, 0, 0, {})}),
                   action(1, 2, 10004, {entry(2, 2, 1, 1, {{25, 100, 1}, {221, 0, 0}})})}));
  add(0, TurnMessage({action(1, 3, 10000, {entry(2, 0, 2, 2, {{26, 7, 0}, {25, 200, 1}})}),
                      action(2, 2, 11010, {entry(2, 2, 1, 0, {{25, 30, 0}, {225, 0, 0}})})}));
  TurnAction lying = action(2, 2, 21027, {entry(1, 2, 1, 0, {{25, 9, 1}})});
  lying.length = 200;
  add(0, TurnMessage({lying}));
  add(1, TBodyBuilder(50, 2).U8(1).U8(2).U16(10000).U8(1).U8(1).U8(2).U8(1).U8(0).I32(5));
  add(2, StatusListMessage({{1, 2, 1, 10004}, {2, 2, 3, 14056}, {1, 3, 6, 0}, {0, 4, 5, 13020}}));
  // One turn of each skill of the strikes, the volleys, the punches, god water and the elephants.
  for (const uint16_t skill :
       {10006, 10027, 10029, 10030, 10032, 11005, 11028, 11029, 11030, 12027, 12028, 12029,
        12030, 13026, 13027, 16002, 21001, 21002, 21003, 21004, 21005, 21006, 21007, 21008})
    add(0,
        TurnMessage({action(
            2, 2, skill, {entry(1, 2, 1, 0, {{25, 40, 1}}), entry(1, 3, 1, 0, {{25, 20, 1}})})}));
  // One for each skill of the auras, the mirrors, the archery and the third-grade attacks, at the
  // row around a monster, with the status each gives; and their statuses on the status list.
  for (const uint16_t skill : {10026, 11024, 11025, 12024, 12025, 13021, 13025, 14033, 14036, 14037,
                               20025, 20026, 20027, 20028})
    add(0, TurnMessage({action(2, 2, skill,
                               {entry(1, 2, 1, 0, {{25, 20, 1}, {222, 0, 0}}),
                                entry(1, 3, 1, 0, {{25, 20, 1}, {225, 0, 0}}),
                                entry(0, 1, 1, 0, {{25, 20, 1}, {221, 0, 0}})})}));
  add(2, StatusListMessage({{1, 2, 2, 12024},
                            {1, 3, 5, 13020},
                            {2, 2, 1, 14033},
                            {2, 0, 1, 11028},
                            {0, 1, 3, 10025},
                            {2, 2, 2, 13025}}));
  // The strikes, the drawer and its kin, the snakes, the throws, the seas, the swords and the
  // scarf waves, one turn each on the target's row.
  for (const uint16_t skill :
       {10028, 10033, 10034, 11027, 11032, 11034, 12031, 12032, 12033, 13029, 13030,
        14042, 14044, 14054, 21013, 21014, 21015, 21021, 21022, 21029, 21030})
    add(0, TurnMessage({action(2, 2, skill,
                               {entry(1, 2, 1, 2, {{25, 20, 1}}), entry(1, 1, 1, 0, {{25, 5, 1}}),
                                entry(0, 2, 0, 0, {})})}));
  // The bolt rain, the tiger, the peach, the blessings, the siege stone and the sword dashes, from
  // the own player at the monsters' row and from a monster at the own player.
  for (const uint16_t skill : {14056, 20037, 20033, 20046, 21016, 21017, 21018, 21019, 21020, 21024,
                               21025, 21026, 21028, 21027, 21023, 20029})
    add(0,
        TurnMessage({action(2, 2, skill,
                            {entry(1, 2, 1, 0, {{25, 30, 1}}), entry(1, 3, 1, 0, {{25, 10, 1}})}),
                     action(1, 3, skill, {entry(2, 2, 1, 0, {{25, 5, 1}})})}));
  add(2, StatusListMessage({{1, 2, 4, 14056}, {2, 2, 5, 21026}}));
  // The anger effects and the effects derived from earlier classes, one turn each from the own
  // player at the monsters' row; and the statuses of the anger and of the companions.
  for (const uint16_t skill : {14040, 14053, 14046, 10031, 11031, 13033, 21010})
    add(0, TurnMessage({action(2, 2, skill,
                               {entry(1, 2, 1, 0, {{25, 30, 1}}), entry(1, 3, 1, 0, {{25, 10, 1}}),
                                entry(1, 1, 1, 0, {{25, 10, 1}})})}));
  add(2, StatusListMessage({{1, 2, 5, 14040},
                            {1, 3, 5, 14053},
                            {2, 2, 5, 14046},
                            {2, 1, 2, 10031},
                            {1, 1, 1, 10033},
                            {0, 2, 3, 12030},
                            {0, 3, 3, 13030},
                            {2, 3, 5, 11032},
                            {1, 0, 5, 14044}}));
  // The mounted charges, the dragon-king strike, the meteors, the gusts, the phoenix and the flying
  // swords, from the own player at the monsters' row and from a monster at the own player.
  for (const uint16_t skill : {11033, 21012, 12034, 21009, 13031, 21011, 13028})
    add(0,
        TurnMessage({action(2, 2, skill,
                            {entry(1, 2, 1, 0, {{25, 30, 1}}), entry(1, 3, 1, 0, {{25, 10, 1}})}),
                     action(1, 3, skill, {entry(2, 2, 1, 0, {{25, 5, 1}})})}));
}

// The item replies with whole entries: container lists and adds, worn lists, ground lists and
// notices, with slots, counts and follower numbers inside and past their tables.
void ItemReplySeeds(TCorpus& c) {
  for (const uint8_t slot : {1, 25, 26, 255}) {
    const auto entry = [slot](TBodyBuilder b) {
      return b.U8(slot).U16(101).U8(60).U8(5).U8(2).U8(103).U8(4).U32(900);
    };
    for (const uint8_t sub : {5, 8, 43, 47, 61, 102}) c.Add(entry(entry(TBodyBuilder(23, sub))));
    for (const uint8_t sub : {45, 49, 62, 104, 12, 19}) c.Add(TBodyBuilder(23, sub).U8(slot));
    c.Add(TBodyBuilder(23, 16).U8(slot).U8(slot));
    for (const uint8_t follower : {0, 2, 4, 5, 255}) {
      c.Add(TBodyBuilder(23, 21).U8(follower).U8(slot));
      c.Add(TBodyBuilder(23, 22).U8(follower).U8(slot).U8(3));
      c.Add(TBodyBuilder(23, 28).U8(follower).U8(slot).U8(250));
      c.Add(TBodyBuilder(23, 51).U8(follower).U8(slot));
      c.Add(TBodyBuilder(23, 73).U8(follower).U8(slot).U32(5000));
      c.Add(TBodyBuilder(23, 74).U8(follower).U8(slot));
      c.Add(TBodyBuilder(23, 35).U8(follower).U16(101));
      c.Add(TBodyBuilder(23, 52).U8(follower).U16(101).U8(2).U8(follower).U16(102).U8(1));
    }
    c.Add(TBodyBuilder(23, 100).U8(slot).U16(101).U8(3).U8(slot).U16(102).U8(60));
    c.Add(TBodyBuilder(23, 105).U8(0).U8(slot).U16(101).U8(3));
    c.Add(TBodyBuilder(23, 27).U8(slot).U8(100));
  }
  for (const uint16_t count : {1, 50, 120, 300, 65535})
    for (const uint8_t sub : {6, 48, 60, 103})
      c.Add(TBodyBuilder(23, sub).U16(101).U16(count).U8(0).U8(0).U8(0).U8(0).U32(0));
  c.Add(TBodyBuilder(23, 44).U16(101).U8(7).U8(0).U8(0).U8(0).U8(0).U32(0));
  c.Add(TBodyBuilder(23, 11)
            .U16(101)
            .U8(1)
            .U8(0)
            .U8(0)
            .U8(0)
            .U32(0)
            .U16(102)
            .U8(1)
            .U8(0)
            .U8(0)
            .U8(0)
            .U32(0)
            .U16(5));
  for (const uint16_t index : {0, 1, 255, 256, 65535}) {
    c.Add(TBodyBuilder(23, 2).U16(index).U8(1));
    c.Add(TBodyBuilder(23, 4)
              .U8(1)
              .U16(index)
              .U32(101)
              .U16(10)
              .U16(10)
              .U8(2)
              .U16(index)
              .U32(100)
              .U16(5)
              .U16(5)
              .U8(4)
              .U16(index)
              .U32(46074)
              .U16(5)
              .U16(5));
    c.Add(TBodyBuilder(23, 112).U8(5).U16(index).U32(101).U16(10).U16(10).U32(7));
  }
  for (const uint8_t kind : {0, 1, 2, 3, 4, 5})
    c.Add(TBodyBuilder(23, 3).U16(101).U16(300).U16(200).U8(kind).U32(7));
  for (const uint32_t amount : {0u, 99u, 100u, 99999u, 100000u})
    c.Add(TBodyBuilder(23, 18).U32(amount).U16(300).U16(200).U8(1));
  for (const uint8_t kind : {1, 2, 3, 4, 5}) {
    c.Add(TBodyBuilder(23, 111).U8(kind).I32(101).Text("holder"));
    c.Add(TBodyBuilder(23, 115).U8(kind).U16(4).U16(0));
    c.Add(TBodyBuilder(23, 110).U8(kind));
  }
  c.Add(TBodyBuilder(23, 76).U16(101).U32(0).I32(-5).U8(1));
  c.Add(TBodyBuilder(23, 101).U16(101).U8(3).U16(102).U8(1));
  for (const uint8_t fights : {0, 3}) c.Add(TBodyBuilder(53, 13).U16(101).U8(fights).U8(1));
}

// The account, transfer, server-state, cafe and notice replies with their bytes at the ends of
// their ranges: results past the listed ones, server numbers past the list, state pairs of an
// odd length and of index 0.
void AccountReplySeeds(TCorpus& c) {
  for (const uint8_t sub : {1, 2, 7})
    for (const uint8_t result : {0, 1, 5, 6, 255}) c.Add(TBodyBuilder(35, sub).U8(result));
  for (const uint8_t sub : {1, 2, 3}) c.Add(TBodyBuilder(46, sub).U8(255).U8(255).U8(255));
  c.Add(TBodyBuilder(54).U8(0).U8(9).U8(255).U8(255).U8(1));
  c.Add(TBodyBuilder(54).U8(1).U8(2).U8(7).U8(5).U8(3).U8(3));
  for (const uint8_t result : {0, 1, 2, 255}) c.Add(TBodyBuilder(55, 2).U8(result));
  c.Add(TBodyBuilder(55, 1).Text("cafe"));
  for (const uint8_t sub : {1, 2, 9}) c.Add(TBodyBuilder(71, sub).U8(1));
}

// The army record with every post and a few members, one announcing more records than the
// table holds, and an army list with the own army among the others.
void ArmySeeds(TCorpus& c) {
  TArmyInfoFixture army;
  army.Name = "Lions";
  army.Deputies = 3;
  for (uint32_t id = 0; id < 8; ++id)
    army.Entries.push_back(TArmyMemberFixture{.Id = id, .Name = "m", .Rights = {0xFF, 1}});
  army.Declaration = "rules";
  army.DissolveDate = 46000.5;
  c.Add(ArmyInfoBody(army));
  army.CountByte = 255;
  c.Add(ArmyInfoBody(army));
  c.Add(ArmyListBody(
      {{.AllianceId = 1, .ArmyId = 2, .LeaderId = 0, .Name = "own"},
       {.AllianceId = 1, .ArmyId = 3, .LeaderId = 6100, .LeaderName = "L", .Name = "b"},
       {.AllianceId = 0, .ArmyId = 4, .LeaderId = 7, .Name = "c", .Order = 2}}));
  // Every row of the army, alliance and marriage replies in its own layout.
  for (const std::string& body : OrganReplyBodies()) c.Add(body);
}

// The character services' openings and the rename's answers, well formed and lying: a forced
// rename, goods marks past the ten entries, candidates past the four places, a name without end.
void CharacterServiceSeeds(TCorpus& c) {
  c.Add(TBodyBuilder(1, 11));
  c.Add(TBodyBuilder(23, 75).U32(500).U8(1).U8(10).U8(0).U8(11).U8(255));
  c.Add(TBodyBuilder(36, 11));
  c.Add(TBodyBuilder(36, 14).U8(2).U8(7));
  c.Add(TBodyBuilder(36, 14).U8(9).U8(255));
  c.Add(TBodyBuilder(36, 12).U8(3).U8(1).U8(2).U8(3).U8(0));
  c.Add(TBodyBuilder(36, 12).U8(200).U8(4).U8(9).U8(255).U8(1).U8(2).U8(3));
  c.Add(TBodyBuilder(67, 1).U8(0).I32(0).Text("Renamed"));
  c.Add(TBodyBuilder(67, 1).U8(0).I32(6100).Text(std::string(300, 'n')));
  for (uint8_t result = 1; result <= 6; ++result) c.Add(TBodyBuilder(67, 1).U8(result));
}

// The siege cities' replies with whole entries and with lying counts and city numbers.
void CitySeeds(TCorpus& c) {
  for (const uint8_t city : {1, 0, 6, 255}) {
    TBodyBuilder owners(41, 5);
    owners.U8(city).U8(2).U8(1).LText("Lions");
    for (int k = 0; k < 8; ++k) owners.U32(uint32_t(100 + k));
    owners.U32(21).LText("Wolves").U32(22);
    c.Add(owners);
    c.Add(TBodyBuilder(41, 52).U8(city).U8(1).U8(2).U8(3).U8(0).U8(1).U8(2));
    c.Add(TBodyBuilder(41, 9).U8(4).U8(city).Text("Lions"));
  }
  c.Add(TBodyBuilder(41, 5).U8(1).U8(1).U8(0).U8(250).Text("cut"));
  TBodyBuilder allies(41, 4);
  allies.U32(21).U8(200);
  for (uint32_t k = 0; k < 20; ++k) allies.U32(30 + k);
  c.Add(allies);
  c.Add(TBodyBuilder(41, 51).I32(1).I32(2).U8(3).U8(0).U8(0));
  c.Add(TBodyBuilder(41, 11).U8(3).LText("Lions").I32(1).I32(2).I32(3).I32(4).I32(5).U16(6).U16(7));
  for (const uint8_t n : {11, 12, 15, 16, 200}) c.Add(TBodyBuilder(41, 6).U8(n));
}

// The mini-games of every kind started, the stakes of the chess-piece table, an end; the emblem
// replies whole and with a short last entry.
void SportAndEmblemSeeds(TCorpus& c) {
  for (uint8_t kind : {1, 2, 3, 4, 5, 6, 7, 255})
    for (uint8_t stake : {0, 1, 2}) c.Add(TBodyBuilder(57, 1).U8(kind).U8(stake));
  c.Add(TBodyBuilder(57, 2));
  c.Add(TBodyBuilder(57, 3).U8(2));
  const std::vector<TEmblemFixture> armies{{77, 1, SolidEmblemPixels(11)},
                                           {88, 2, BlankEmblemPixels()}};
  const std::string list = EmblemListBody(armies), data = EmblemDataBody(armies);
  c.Add(list);
  c.Add(list.substr(0, list.size() - 2));
  c.Add(data);
  c.Add(data.substr(0, data.size() - 100));
  const auto pixels = SolidEmblemPixels(4);
  c.Add(TBodyBuilder(39, 30).U8(3).Text(std::string(pixels.begin(), pixels.end())));
  for (uint8_t sample : {0, 5, 10, 255}) c.Add(TBodyBuilder(39, 34).U32(77).U8(sample));
}

// The chess-piece game's start and its messages with counts that lie (piece counts past the
// hand, a discard count past 32, final hands whose count runs past the body), and the point
// shop's replies at the ends of their ranges.
void ChessAndShopSeeds(TCorpus& c) {
  c.Add(TBodyBuilder(57, 1).U8(3).U8(1));
  c.Add(TBodyBuilder(60, 1).U8(11).U8(1).U8(2).I32(7).I32(100).U8(3).I32(8).I32(200).U8(9));
  c.Add(TBodyBuilder(60, 1).U8(7).U8(1).U8(17).U8(17).U8(17).U8(27));
  c.Add(TBodyBuilder(60, 1).U8(3).U8(15).U8(9).U8(9).U8(9).U8(9).U8(27));
  c.Add(TBodyBuilder(60, 1).U8(5).U8(200).U8(5).U8(4).U8(4).U8(4).U8(27).U8(2).U8(9));
  c.Add(TBodyBuilder(60, 1).U8(2).U8(0).U8(0).U8(5).U8(4).U8(6));
  c.Add(TBodyBuilder(60, 2).U8(2).U8(2).U8(3).U8(6).U8(0).U8(0));
  c.Add(TBodyBuilder(60, 2).U8(5).U8(40).U8(4).U8(4).U8(4).U8(4).U8(11).U8(200));
  c.Add(TBodyBuilder(60, 2).U8(9).U8(2).I32(7).I32(100));
  for (uint8_t state = 0; state <= 10; ++state) c.Add(TBodyBuilder(60, 3).U8(state).U8(2));
  c.Add(TBodyBuilder(60, 3).U8(5).U8(255).U8(27).U8(5).U8(11).U8(12));
  c.Add(TBodyBuilder(60, 3).U8(8).U8(3).U8(4).U8(21).U8(22).U8(23).U8(24).U8(200));
  c.Add(TBodyBuilder(60, 4).U8(255));
  c.Add(TBodyBuilder(66, 1).U8(18).U8(9).U8(10).U8(0).U8(255).U8(1));
  c.Add(TBodyBuilder(66, 1).U8(19).U8(10).U8(11));
  c.Add(TBodyBuilder(66, 2).U32(0xFFFFFFFF));
  c.Add(TBodyBuilder(66, 3).U16(501).U32(980).U8(2));
  c.Add(TBodyBuilder(66, 4).U8(4));
  c.Add(TBodyBuilder(66, 24).U8(1).U16(501).U8(255).Text("Delivered: "));
}

// The slot machine's prize set (cells in and outside the ring), wins on a ring cell, on a cell
// outside it and with bag slots outside the bag, and jackpots.
void SlotMachineSeeds(TCorpus& c) {
  TBodyBuilder prizes(72, 1);
  for (uint8_t k = 1; k <= 16; ++k) prizes.U16(uint16_t(21100 + k)).U8(k).U8(k == 16 ? 200 : k);
  c.Add(prizes);
  c.Add(TBodyBuilder(72, 2).U8(5).U8(3).U8(4).U16(21105).U8(2));
  c.Add(TBodyBuilder(72, 2).U8(0).U8(30).U8(255).U16(21105).U8(2));
  c.Add(TBodyBuilder(72, 2).U8(7).U8(30).U8(255).U16(0).U8(0));
  c.Add(TBodyBuilder(72, 3).U8(1));
  c.Add(TBodyBuilder(72, 3).U8(2));
  c.Add(TBodyBuilder(72, 5).I32(0).U16(21101).U8(1));
  c.Add(TBodyBuilder(72, 5).I32(-1).U16(21101).U8(255));
  c.Add(TBodyBuilder(72, 6).U16(65535));
}

// The dragon-boat race (code 70): every announcement kind and some past the table, the winner's
// name, boat moves whose count runs past the records, a finish, a race scene, standings of more
// than ten racers and with a lying count, the wins; and 36/24, which opens the standings.
void DragonBoatSeeds(TCorpus& c) {
  for (uint8_t kind : {0, 1, 2, 3, 4, 5, 6, 8, 9, 255}) c.Add(TBodyBuilder(70, 1).U8(kind));
  c.Add(TBodyBuilder(70, 1).U8(7).I32(0));
  c.Add(TBodyBuilder(70, 1).U8(7).I32(6100));
  c.Add(TBodyBuilder(70, 2));
  TBodyBuilder moves(70, 3);
  moves.U8(255);
  for (int32_t id : {0, 6100, -1}) moves.I32(id).U16(65535).U16(0).U8(255);
  c.Add(moves);
  c.Add(TBodyBuilder(70, 4).U16(65535));
  c.Add(TBodyBuilder(70, 5).U8(255).I32(0).I32(6100));
  TBodyBuilder board(70, 6);
  board.U8(12);
  for (int32_t k = 1; k <= 12; ++k) board.LText("Racer" + std::to_string(k)).U8(uint8_t(k));
  c.Add(board);
  c.Add(TBodyBuilder(70, 6).U8(255).U8(200).Text("Cut"));
  c.Add(TBodyBuilder(70, 7));
  c.Add(TBodyBuilder(70, 8).U8(255));
  c.Add(TBodyBuilder(70, 9).U8(1));
  c.Add(TBodyBuilder(36, 24));
}

// Friends and mail (code 14): a friend list of the GM mailbox and two friends, one whose name
// length runs past the end; mail with a text past the 152 characters; a list of 300 friends.
void FriendSeeds(TCorpus& c) {
  TBodyBuilder list(14, 5);
  list.U32(101).LText("GM").U32(0).U32(0).U32(0).U8(0);
  list.U32(7).LText("Walker").U8(30).U8(2).U8(1).U8(3).U32(123456789).U32(987654321).U8(1);
  c.Add(list.Bytes() + TBodyBuilder().U32(8).U8(64).Text("Cut").Bytes());
  TBodyBuilder many(14, 5);
  for (uint32_t id = 1; id <= 300; ++id) many.U32(id).LText("F").U32(0).U32(0).U32(0).U8(0);
  c.Add(many.Bytes());
  c.Add(TBodyBuilder(14, 1).I32(7).Double(46000.5).Text(std::string(200, 'm')).Bytes());
  c.Add(TBodyBuilder(14, 1).I32(101).Double(1.0).Text("^inviation^hi").Bytes());
  c.Add(TBodyBuilder(14, 4).I32(7).Bytes());
  c.Add(TBodyBuilder(14, 2).I32(7).Bytes());
  for (const uint8_t result : {0, 1, 2, 3}) c.Add(TBodyBuilder(14, 3).I32(7).U8(result).Bytes());
  // Weddings (code 45): a couple list whose count lies past its pairs, a card, the results.
  c.Add(TBodyBuilder(45, 12).I32(1000000).I32(7).I32(8).I32(9).Bytes());
  c.Add(TBodyBuilder(45, 10).I32(7).Double(46000.5).Text("come").Bytes());
  for (const uint8_t sub : {4, 5}) c.Add(TBodyBuilder(45, sub).Bytes());
  for (const uint8_t result : {0, 1, 6, 255}) c.Add(TBodyBuilder(45, 1).U8(result).I32(7).Bytes());
  c.Add(TBodyBuilder(45, 6).U8(0).Bytes());
  // The partner's information: whole, and with a name longer than the body.
  c.Add(TBodyBuilder(45, 16)
            .U32(7)
            .LText("Walker")
            .U8(30)
            .U8(2)
            .U8(1)
            .U8(3)
            .U32(123456789)
            .U32(987654321)
            .Bytes());
  c.Add(TBodyBuilder(45, 16).U32(7).U8(200).Text("Wal").Bytes());
}

// The big/small throw: whole, cut, faces outside a die's six and a loss of a negative amount.
void BigSmallSeeds(TCorpus& c) {
  const std::string whole = TBodyBuilder(58, 1).U8(1).U8(2).U8(6).U8(0).I32(100);
  for (size_t n = 1; n < whole.size(); ++n) c.Add(whole.substr(0, n));
  c.Add(whole);
  c.Add(TBodyBuilder(58, 1).U8(0).U8(7).U8(255).U8(1).I32(-5));
}

// The three-dice game (code 59): a start, rolls of both sides whole and cut, die values and
// result codes outside their ranges, turns and outcomes of every kind.
void ThreeDiceSeeds(TCorpus& c) {
  c.Add(TBodyBuilder(57, 1).U8(2).U8(1));
  const std::string roll = TBodyBuilder(59, 2).U8(3).U8(3).U8(5).U8(5);
  for (size_t n = 1; n < roll.size(); ++n) c.Add(roll.substr(0, n));
  c.Add(roll);
  c.Add(TBodyBuilder(59, 2).U8(0).U8(7).U8(255).U8(1));
  c.Add(TBodyBuilder(59, 2).U8(6).U8(6).U8(6).U8(7));
  c.Add(TBodyBuilder(59, 2).U8(1).U8(2).U8(3).U8(8));
  for (const uint8_t turn : {0, 1, 2, 3}) c.Add(TBodyBuilder(59, 1).U8(turn));
  for (const uint8_t outcome : {0, 1, 2, 3, 4}) c.Add(TBodyBuilder(59, 3).U8(outcome));
}

// The mechanism box (code 65 and 11/11): crystal records of every slot number with one cut
// short, companions past the map's players, the refusals, and remaining times at the ends.
void MechanismBoxSeeds(TCorpus& c) {
  TBodyBuilder crystals(65, 6);
  for (uint8_t slot : {uint8_t(0), uint8_t(1), uint8_t(3), uint8_t(4), uint8_t(255)})
    crystals.U8(slot).U16(46162).U16(slot);
  c.Add(crystals.Bytes() + TBodyBuilder().U8(2).U16(46150).Bytes());
  TBodyBuilder many(65, 4);
  for (int32_t id = 1; id <= 700; ++id) many.I32(id).U8(uint8_t(id & 1));
  c.Add(many);
  c.Add(TBodyBuilder(65, 3).I32(0).U8(1));
  for (uint8_t reason = 0; reason <= 3; ++reason) c.Add(TBodyBuilder(65, 7).U8(reason));
  for (double days : {0.0, -1.0, 1e300, 0.5}) c.Add(TBodyBuilder(11, 11).Double(days));
  c.Add(TBodyBuilder(11, 11).U32(0));
}

// The rows of codes 61 to 72 that no other group seeds with real fields: the lottery's chat
// lines, the arena, the battle fields of the local player and the ranking rows, the box's show,
// the hole game's refusals, renaming, the second-generation warrior's messages with whole and
// cut 93-byte records and lying counts, and the slot machine's opening.
void GameServiceSeeds(TCorpus& c) {
  c.Add(TBodyBuilder(61, 4).U8(1).U8(12).U8(23).U8(34).U8(42).U8(7));
  for (uint8_t reason : {0, 1, 2, 9, 10, 255}) c.Add(TBodyBuilder(61, 5).U8(reason));
  c.Add(TBodyBuilder(61, 10).Text("Winner"));
  for (uint8_t kind : {0, 1, 2, 3}) c.Add(TBodyBuilder(61, 11).U8(kind).U8(255).Text("Bridger"));
  for (uint8_t kind = 0; kind <= 7; ++kind) c.Add(TBodyBuilder(62, 1).U8(kind));
  c.Add(TBodyBuilder(62, 2).U16(65535));
  for (uint8_t sub : {3, 10}) c.Add(TBodyBuilder(63, sub).U8(255));
  for (uint8_t sub : {4, 5, 6}) c.Add(TBodyBuilder(63, sub).I32(INT32_MIN));
  for (uint8_t slot : {0, 1, 255}) c.Add(TBodyBuilder(63, 7).U8(slot).U16(65535));
  for (uint8_t state = 0; state <= 7; ++state)
    c.Add(TBodyBuilder(63, 11).U8(state).U8(1).U8(3).U32(20011));
  for (uint8_t number : {0, 1, 14, 15}) c.Add(TBodyBuilder(63, 12).U8(number));
  for (uint8_t value : {0, 1, 2, 3}) c.Add(TBodyBuilder(63, 13).U8(value));
  for (uint8_t row : {0, 1, 6, 7}) c.Add(TBodyBuilder(63, 20).U8(row).Text(std::string(23, 'r')));
  c.Add(TBodyBuilder(63, 20).U8(2).Text("cut"));
  for (uint8_t sub : {1, 2, 5}) c.Add(TBodyBuilder(65, sub));
  for (uint8_t reason : {0, 1, 2, 3}) c.Add(TBodyBuilder(66, 14).U8(reason));
  for (uint8_t result = 0; result <= 4; ++result)
    c.Add(TBodyBuilder(67, 1).U8(result).I32(6100).Text("NewName"));
  for (uint8_t result = 0; result <= 7; ++result) c.Add(TBodyBuilder(69, 1).U8(result));
  c.Add(TBodyBuilder(69, 2).U8(2).U8(27).I32(100).U8(40).I32(-5));
  c.Add(TBodyBuilder(69, 2).U8(255).U8(28).I32(1));
  for (uint16_t growth : {0, 1, 65535}) c.Add(TBodyBuilder(69, 3).U16(growth));
  c.Add(TBodyBuilder(69, 4).U16(321));
  for (uint8_t code : {26, 27, 32, 33}) c.Add(TBodyBuilder(69, 5).U8(code).U8(4).U16(55));
  for (uint8_t entry : {0, 1, 9, 10}) c.Add(TBodyBuilder(69, 6).U8(entry).U16(3001).U8(2));
  for (uint8_t state : {0, 2, 4}) {
    std::string record(93, '\0');
    record[0] = char(state);
    c.Add(TBodyBuilder(69, 7).U16(93).Text(record));
    c.Add(TBodyBuilder(69, 7).U16(93).Text(record.substr(0, 40)));
    c.Add(TBodyBuilder(69, 9).U8(1).U16(93).Text(record));
    c.Add(TBodyBuilder(69, 9).U8(255).U16(93).Text(record.substr(0, 10)));
  }
  c.Add(TBodyBuilder(69, 7).U16(92).Text(std::string(92, '\1')));
  for (uint16_t age : {399, 400}) c.Add(TBodyBuilder(69, 8).U16(age));
  for (uint8_t result : {0, 1, 3, 255}) c.Add(TBodyBuilder(69, 10).U8(1).U8(result).U8(2));
  c.Add(TBodyBuilder(69, 11).U8(3));
  c.Add(TBodyBuilder(72, 4));
}

// The land battle's states and refusals (63/1, 63/2) and the battle windows' questions (63/8,
// 63/21, 63/22): every state with battles and groups past the tables, NPC ids past the NPC
// table's index, and each body cut at every length.
void LandBattleSeeds(TCorpus& c) {
  const auto cuts = [&c](const std::string& whole) {
    for (size_t n = 2; n <= whole.size(); ++n) c.Add(whole.substr(0, n));
  };
  for (uint8_t state = 0; state <= 9; ++state)
    for (uint8_t battle : {uint8_t(0), uint8_t(2), uint8_t(4), uint8_t(255)})
      cuts(TBodyBuilder(63, 1).U8(state).U8(battle).U32(0x10001u).U16(5000).U8(1));
  c.Add(TBodyBuilder(63, 1).U8(6).U32(7).U16(10000));
  c.Add(TBodyBuilder(63, 1).U8(8).I32(-1));
  c.Add(TBodyBuilder(63, 1).U8(255).U8(255));
  for (uint8_t number : {uint8_t(0), uint8_t(1), uint8_t(10), uint8_t(11), uint8_t(255)})
    c.Add(TBodyBuilder(63, 2).U8(number));
  for (uint8_t battle : {uint8_t(0), uint8_t(3), uint8_t(5), uint8_t(255)})
    c.Add(TBodyBuilder(63, 8).U8(battle));
  for (uint8_t group : {uint8_t(0), uint8_t(1), uint8_t(5), uint8_t(6), uint8_t(255)}) {
    cuts(TBodyBuilder(63, 21).U8(group).U8(40));
    cuts(TBodyBuilder(63, 22).U8(1).U8(group));
  }
}

// The lotto screens started and fed: bet records past the 20 kept, numbers outside the board,
// prize classes outside 1..5, amounts at the ends of the range, bodies cut short.
std::vector<std::string> LottoBodies() {
  std::vector<std::string> out;
  out.push_back(TBodyBuilder(57, 1).U8(4));
  for (uint8_t state : {uint8_t(0), uint8_t(2), uint8_t(255)})
    out.push_back(TBodyBuilder(61, 1).U8(state).U8(4).U8(9).U8(10).U8(43).U8(255));
  out.push_back(TBodyBuilder(61, 1).U8(1).U8(4));
  for (const int32_t pool : {0, 1234567, -1, INT32_MAX, INT32_MIN})
    out.push_back(TBodyBuilder(61, 2).I32(pool));
  for (uint8_t result = 0; result <= 4; ++result) out.push_back(TBodyBuilder(61, 3).U8(result));
  out.push_back(TBodyBuilder(57, 2));
  out.push_back(TBodyBuilder(57, 1).U8(6));
  out.push_back(TBodyBuilder(61, 7).U8(0).U8(1).U8(2).U8(3).U8(4).U8(41));
  for (uint8_t k : {uint8_t(0), uint8_t(1), uint8_t(5), uint8_t(6), uint8_t(255)})
    out.push_back(TBodyBuilder(61, 8).U8(k).I32(k == 1 ? 0 : -1).I32(INT32_MIN));
  out.push_back(TBodyBuilder(61, 8).U8(2).I32(3).I32(1000));
  out.push_back(TBodyBuilder(61, 9).U8(1).U8(2).U8(3).U8(4).U8(5).U8(41));
  out.push_back(TBodyBuilder(61, 9).U8(0).U8(43).U8(255).U8(42));
  return out;
}

// The water war and the lake battle: a change onto a sea map first, so that the wrecks of 22/3
// are tried at sea; the ship lists whole and with a partial pair; the battle's course, refusals
// and ranking rows inside and outside 1..6; an event NPC's HP for an empty and a far slot.
void WaterBattleSeeds(TCorpus& c) {
  c.Add(TBodyBuilder(12).I32(0).U16(49401).U16(600).U16(600).U16(0));
  c.Add(TBodyBuilder(15, 15).U16(21).U8(1));
  c.Add(TBodyBuilder(15, 15).U16(0).U8(0));
  c.Add(TBodyBuilder(15, 13).I32(1).U16(21).I32(2).U16(22).I32(3).U8(9));
  c.Add(TBodyBuilder(15, 14).I32(1).U16(21));
  for (uint16_t slot : {uint16_t(0), uint16_t(1), uint16_t(100), uint16_t(101), uint16_t(65535)})
    c.Add(TBodyBuilder(22, 3).U16(slot).U16(5));
  for (uint8_t state = 0; state <= 7; ++state)
    c.Add(TBodyBuilder(63, 11).U8(state).U8(1).U8(3).U32(21));
  for (uint8_t row : {uint8_t(0), uint8_t(1), uint8_t(6), uint8_t(7), uint8_t(255)})
    c.Add(std::string(TBodyBuilder(63, 20).U8(row).U32(0).U8(200)) + std::string(18, 'A') +
          std::string(TBodyBuilder(0).I32(-1)).substr(1));
  for (uint8_t slot : {uint8_t(0), uint8_t(1), uint8_t(100), uint8_t(255)})
    c.Add(TBodyBuilder(63, 7).U8(slot).U16(500));
  for (uint8_t sub : {uint8_t(3), uint8_t(10), uint8_t(12), uint8_t(13)})
    c.Add(TBodyBuilder(63, sub).U8(2));
  c.Add(TBodyBuilder(36, 15));
}

// The water-war windows: 36/16 to 36/18 open them, 36/19 asks with known, unknown and cut kinds
// and costs; the bank's and the ships' slots past their tables.
void WaterWarWindowSeeds(TCorpus& c) {
  for (uint8_t sub : {uint8_t(16), uint8_t(17), uint8_t(18)}) c.Add(TBodyBuilder(36, sub));
  for (uint8_t kind : {uint8_t(0), uint8_t(1), uint8_t(2), uint8_t(3), uint8_t(255)})
    c.Add(TBodyBuilder(36, 19).U8(kind).I32(kind == 2 ? INT32_MIN : 1234567));
  c.Add(TBodyBuilder(36, 19).U8(1));
  for (uint8_t slot : {uint8_t(0), uint8_t(25), uint8_t(26), uint8_t(255)}) {
    c.Add(TBodyBuilder(30, 12).U8(slot).U16(47001).U8(1).U32(0).U32(0));
    c.Add(TBodyBuilder(31, 14).U8(4).U8(slot).U16(47001).U8(1).U32(0).U32(0));
    c.Add(
        TBodyBuilder(31, 14).U8(2).U8(slot).U8(slot).U16(47001).U16(1).U16(2).U16(3).U16(4).U8(1));
  }
}

// The ship skills' 64/1 at sea: damage values, then shots of every combination and hit mode,
// unknown kinds and combinations, slots past the tables and skills without pictures.
void ShipShotSeeds(TCorpus& c) {
  c.Add(TBodyBuilder(12).I32(0).U16(49401).U16(600).U16(600).U16(0));
  c.Add(TBodyBuilder(64, 1).U8(1).U8(3).U16(100).U16(7).U16(2).I32(0).I32(5));
  for (uint8_t combination :
       {uint8_t(0), uint8_t(1), uint8_t(2), uint8_t(3), uint8_t(4), uint8_t(9)})
    for (uint16_t skill : {uint16_t(31001), uint16_t(31011), uint16_t(31018), uint16_t(65535)})
      c.Add(TBodyBuilder(64, 1).U8(2).U8(combination).I32(0).I32(5).U16(skill).U8(1));
  for (int32_t slot : {-1, 0, 100, 101, 65535})
    c.Add(TBodyBuilder(64, 1).U8(2).U8(1).I32(slot).I32(slot).U16(31001).U8(0));
  c.Add(TBodyBuilder(64, 1).U8(7).U8(3));
  c.Add(TBodyBuilder(64, 1).U8(2));
}

// One well-formed body of every row of the characters', arena, cultivation, city, siege and
// water-war messages (codes 32, 33, 37, 38, 41 and 64), beside the bare bodies of CaseBodies.
void SiegeRowSeeds(TCorpus& c) {
  const int32_t other = 6100;
  c.Add(TBodyBuilder(32, 1).I32(other).U8(104));
  c.Add(TBodyBuilder(32, 2).I32(other).U8(27).I32(0).U8(26));
  for (const uint8_t reason : {1, 8, 9}) c.Add(TBodyBuilder(33, 1).U8(reason));
  c.Add(TBodyBuilder(33, 2).U8(0).U8(1));
  c.Add(TBodyBuilder(37, 1).I32(0).U16(513));
  c.Add(TBodyBuilder(37, 2).I32(other).U8(4));
  c.Add(TBodyBuilder(37, 3).U8(1));
  c.Add(TBodyBuilder(37, 4).U8(1));
  c.Add(TBodyBuilder(37, 5).U32(1).I32(7).U32(0).U32(2).I32(8).I32(9));
  c.Add(TBodyBuilder(37, 5).U32(0xFFFFFFFFu).I32(7));
  c.Add(TBodyBuilder(37, 6).I32(0).U8(5));
  c.Add(TBodyBuilder(38, 1).U32(120));
  c.Add(TBodyBuilder(41, 2).I32(0).U8(3).I32(other).U8(3));
  c.Add(TBodyBuilder(41, 3).I32(0).I32(other));
  c.Add(TBodyBuilder(41, 7).U8(3).U8(1).U8(4).U8(0));
  c.Add(TBodyBuilder(41, 8));
  for (const uint8_t n : {1, 2, 3, 13, 14}) c.Add(TBodyBuilder(41, 9).U8(n).U8(1).Text("Lions"));
  c.Add(TBodyBuilder(41, 10).U16(1500));
  c.Add(TBodyBuilder(41, 12).U8(3));
  c.Add(TBodyBuilder(41, 14));
  c.Add(TBodyBuilder(41, 15));
  c.Add(
      TBodyBuilder(41, 20).U8(3).I32(0).U16(400).U16(300).U8(0).U8(11).I32(0).U16(1).U16(1).U8(1));
  c.Add(TBodyBuilder(41, 21).U8(3).U16(480).U16(300));
  c.Add(TBodyBuilder(41, 22).U8(3));
  c.Add(TBodyBuilder(41, 50).U8(30));
  c.Add(TBodyBuilder(64, 1).U8(1).U8(4).U16(5).U16(6).U16(7).I32(1).I32(2));
  c.Add(TBodyBuilder(64, 2).U32(123456));
  c.Add(TBodyBuilder(64, 3).U8(1).U16(40).U8(255).U16(1));
}

void DispatcherSeeds(TCorpus& c) {
  MechanismBoxSeeds(c);
  LandBattleSeeds(c);
  WaterBattleSeeds(c);
  ShipShotSeeds(c);
  for (const std::string& body : CaseBodies()) c.Add(body);
  SportAndEmblemSeeds(c);
  for (const std::string& body : LottoBodies()) c.Add(body);
  // The window-opening family's arena, city-building and extractor rows, the extractor's counts
  // and the level change: whole, cut, and with counts past what they hold.
  std::string ranks = TBodyBuilder(36, 9).U8(99).U8(1).U16(2);
  for (uint8_t rank : {uint8_t(2), uint8_t(1)}) {
    std::string entry(72, '\0');
    entry[4] = 1;
    entry[5] = 4;
    entry.replace(6, 4, "Team");
    entry[20] = char(rank);
    ranks += entry;
  }
  c.Add(ranks);
  c.Add(TBodyBuilder(36, 9).U8(7).U8(2).U16(0xFFFF));
  for (uint8_t sub : {uint8_t(10), uint8_t(21), uint8_t(22)}) c.Add(TBodyBuilder(36, sub));
  c.Add(TBodyBuilder(41, 23).U8(1).U8(5).U8(3).U8(9).U8(7));
  c.Add(TBodyBuilder(41, 23).U8(2));
  c.Add(TBodyBuilder(66, 31).U8(3).U32(12000));
  c.Add(TBodyBuilder(66, 31).U8(255));
  for (uint8_t reason = 0; reason <= 4; ++reason) c.Add(TBodyBuilder(66, 32).U8(reason));
  ArmySeeds(c);
  CitySeeds(c);
  SiegeRowSeeds(c);
  FightSeeds(c);
  ItemReplySeeds(c);
  AccountReplySeeds(c);
  CharacterServiceSeeds(c);
  ChessAndShopSeeds(c);
  SlotMachineSeeds(c);
  DragonBoatSeeds(c);
  BigSmallSeeds(c);
  ThreeDiceSeeds(c);
  FriendSeeds(c);
  WaterWarWindowSeeds(c);
  GameServiceSeeds(c);
  // Map points at the ends of the i32 range: the chariots of 41/1 and a player's jump of 41/13
  // (the own id of the fuzz target's player, 0, and another).
  const int32_t ends[] = {INT32_MAX, INT32_MIN, -1, 65536};
  for (const int32_t x : ends)
    for (const int32_t y : ends) {
      c.Add(TBodyBuilder(41, 1).U8(3).I32(20159).U16(100).U32(7).I32(x).I32(y).LText("ram"));
      for (const int32_t id : {0, 6100}) c.Add(TBodyBuilder(41, 13).I32(id).I32(x).I32(y).U8(1));
    }
}

// The case bodies three to a seed, each behind its u16 length, for the
// target that draws a world frame after them.
void WorldFrameSeeds(TCorpus& c) {
  const auto framed = [&c](const std::vector<std::string>& bodies, size_t perSeed) {
    for (size_t first = 0; first < bodies.size(); first += perSeed) {
      std::string seed;
      for (size_t i = first; i < bodies.size() && i < first + perSeed; ++i) {
        const std::string& b = bodies[i];
        seed += char(b.size() & 0xFF);
        seed += char(b.size() >> 8);
        seed += b;
      }
      c.Add(seed);
    }
  };
  framed(CaseBodies(), 3);
  // The lotto screens drawn with their bets, pool, prizes and balls.
  framed(LottoBodies(), 13);
}

// Frames of the case bodies, a handful to a seed, scrambled as they come
// from the server and read in pieces of every size, with stray bytes now
// and then.
void TransportSeeds(TCorpus& c) {
  const std::vector<std::string> bodies = CaseBodies();
  const size_t perSeed = 6;
  for (size_t first = 0, n = 0; first < bodies.size(); first += perSeed, ++n) {
    std::string stream;
    for (size_t i = first; i < bodies.size() && i < first + perSeed; ++i) {
      stream += WireFrame(bodies[i]);
      if (n % 5 == 0) stream += std::string("\x01\xF4", 2);
    }
    c.Add(std::string(1, char(n * 7 % 64)) + WireScramble(stream, ClientSettings.WireKey));
  }
}

// Event packs: an empty blob, one of every record type under its own map
// and under 12003, and a blob that stops inside its first role.
void EventPackSeeds(TCorpus& c) {
  c.Add(EventPack({{"3.eve", EncodeEveBlob({})}}));
  EveBlob full;
  full.title = "seed";
  TRole role;
  role.EventCount = 1;
  role.EventIds[1] = 2;
  role.PathLast = 1;
  role.ZoneRadius = 30;
  full.roles = {role, role};
  full.goods = {TGoods{}};
  TDoor door;
  door.EventCount = 1;
  door.EventIds[1] = 2;
  door.Marker.Kind = 2;
  full.doors = {door};
  full.mines = {TMine{}};
  full.surfaces = {{4, 0, 0, 2, 1, {{20393, 1, 3, 0}, {7, 1, 1, 1}}}};
  full.entryPoints = {{1, TEntryPoint{1, 2, 3, 4, 5, "east", 6, 7}}};
  TPairRecord pairs;
  pairs.PairCount = 1;
  full.pairRecords = {{2, pairs}};
  EveCondition condition;
  condition.logic.B4 = 1;
  condition.results = {TResult{1, 0, 3, 0, 0, 0, 0, 6}};
  full.events = {{2, "talk", 0, {condition}}};
  full.fights = {{6, 0, 0, 0, {TEnemy{}}, {TEnemy{}}, {{1, "win", {TWinCondition{}}}}}};
  const std::string blob = EncodeEveBlob(full);
  c.Add(EventPack({{"3.eve", blob}}));
  c.Add(EventPack({{"5.eve", EncodeEveBlob({})}, {"12003.eve", blob}}));
  c.Add(EventPack({{"3.eve", blob.substr(0, 150)}}));
}

// Story scenes: one with every kind of record and effect byte, an empty
// one, and the full one cut inside its timeline.
void StySeeds(TCorpus& c) {
  StyScene full;
  full.mainRole = StyRole{0, 0, 2, {{100, 100}, {140, 100, 1, 255, 0, 1, 3}, {140, 100}}};
  full.roles = {StyRole{1, 1, 4, {{300, 200}, {300, 260, 3, 16, 2, 4}, {300, 260, 2, 8, 0, 6}}}};
  full.pictures = {StyPicture{"L10058", 1, 0, 200, 2, 3, 100, {{50, 50}, {60, 70, 3, 0, 15}}}};
  full.ground = StyGround{"50041", 0, {{400, 300}, {500, 350}, {600, 300}}};
  full.frames = {
      {10, 1, 1, 4, 1}, {0, 2, 2, 5, 0}, {20, 3, 3, 6, 112}, {0, 6, 0, 2, 200}, {5, 0, 4, 1, 0}};
  full.talks = {{65535, 3, 1, 50}, {1, 4, 2, 20}};
  const Bytes bytes = EncodeSty(full);
  c.Add(bytes);
  c.Add(EncodeSty(StyScene{}));
  c.Add(Bytes(bytes.begin(), bytes.end() - 40));
}

// The dialogue tables behind the byte that picks them (even Talk.Dat, odd
// Npc.Dat): whole files with the formatted line and the replaced text, one
// of another version, one cut inside a record; the last bytes ask for ids.
void DialogueTableSeeds(TCorpus& c) {
  const auto add = [&c](uint8_t table, Bytes file, uint16_t askedId) {
    file.push_back(uint8_t(askedId));
    file.push_back(uint8_t(askedId >> 8));
    c.Add(Concat({table}, file));
  };
  const Bytes talk = TalkFile({{10, "hello"},
                               {20, cp950("換20顆") + " x"},
                               {33108, "%-6d of %u %% %s %5d"},
                               {40000, std::string(254, 'w')},
                               {65535, "last"}});
  add(0, talk, 20);
  add(0, TalkFile({{5, "old"}}, 1), 5);
  add(0, Bytes(talk.begin(), talk.end() - 100), 33108);
  NpcEntry guard;
  guard.name = "guard";
  guard.npcId = 1201;
  guard.kind = 2;
  guard.level = 30;
  guard.element = 3;
  guard.dyes = {0x01020304, 5, 6, 7};
  NpcEntry twin = guard;
  twin.name = "a-name-of-14ch";
  twin.level = 31;
  const Bytes npc = NpcFile({guard, twin, NpcEntry{}});
  add(1, npc, 1201);
  add(1, NpcFile({guard}, 3), 1201);
  add(1, Bytes(npc.begin(), npc.end() - 50), 0);
}

// The text files behind the byte that picks them, in the order of the
// target: Setup.ini, SERVER.INI, user\save.dat, Server.ini, Skins.Flst,
// Sinfo.txt, txt\AgreeT.dat (scrambled with the agreement key),
// txt\AgreeT.txt, lines of key=value, txt\Officer.dat (scrambled with the officer key), and
// mp3s\Winamp.bm (pairs of a track's file name and its title).
void SettingsFileSeeds(TCorpus& c) {
  const auto add = [&c](uint8_t which, const std::string& text) {
    c.Add(std::string(1, char(which)) + text);
  };
  add(0,
      "[System]\r\nWireKey=$2A\r\nGamePort=7000\r\nLightAddress = status.example\r\n"
      "; a comment\r\n[Other]\nTestPassword=x\nStatusPort=0x1F40\n");
  add(0, "[System]\nFrameCacheMegabytes=99999\nAgreementKey=-1\n[System\nWireKey\n");
  std::string servers;
  for (int i = 1; i <= 14; ++i)
    servers += std::to_string(i == 3 ? 95 : i) + ".Server " + std::to_string(i) + "*10.0.0." +
               std::to_string(i) + (i % 4 == 0 ? "*x" : "") + "\r\n";
  add(1, servers + "\r\nNoStar\r\n.5.Dot*10.0.0.99\n");
  add(2, "Other=1\r\nTopLine=3\r\n");
  add(2, "TopLine=-7\nTopLine=2\n");
  add(2, "topline=+2147483647\r\n");
  add(3, "90.Cross*10.1.0.90*x\r\n1.Home*10.1.0.1\r\n95*nodot\r\n");
  add(4,
      "Blue\r\n$00FF00\r\nmenu\\skins\\Blue\r\nRed\r\n65535\r\nmenu\\skins\\Red\r\n"
      "Away\r\n0\r\n..\\..\\etc\r\nCut\r\n1\r\n");
  add(5, "WindowScreen\r\nSimplified\r\n");
  add(5, "FullScreen");
  std::string agreement = "line one\r\nline two\nthree";
  for (char& ch : agreement) ch = char(uint8_t(ch) ^ ClientSettings.AgreementKey);
  add(6, agreement);
  add(7, "first\r\n\r\nthird\n");
  add(8, "a=1\r\nb==2\r\n=3\r\nA=4\r\nnone\r\n");
  const std::string officers =
      OfficerText({{11, "Wen Yuan", "A scholar."}, {12, "A name far longer than fourteen", ""}});
  add(9, ScrambledOfficerFile(officers, ClientSettings.OfficerKey));
  add(9, ScrambledOfficerFile(officers.substr(0, officers.size() - 5), ClientSettings.OfficerKey));
  add(9, ScrambledOfficerFile("x1.Bad\r\nlife\r\n", ClientSettings.OfficerKey));
  add(10,
      "mp3s\\a.mp3\r\nFirst\r\nMP3S/B.MP3\r\nA title longer than the forty-six shown of it\r\n");
  add(10, "mp3s\\a.mp3\nAgain\nmp3s\\a.mp3\nTwice\nnone.mp3\nGone\nmp3s\\b.mp3\n");
  add(10, "mp3s\\b.mp3\r\n" + std::string("\0\xFF", 2) + "\r\nmp3s\\a.mp3\r\nAfter\r\n");
}

// Status pairs (server index, load) in reads of 1 to 16 bytes: loads for
// the listed servers, for indexes past them and past the table, and an odd
// byte left at the end.
void StatusServiceSeeds(TCorpus& c) {
  c.Add(Bytes{1, 1, 1, 2, 2, 3, 3, 5, 0});
  c.Add(Bytes{0, 1, 3, 200, 2, 201, 1, 255, 3, 4, 9, 5});
  c.Add(Bytes{15, 1, 2, 2, 3, 3, 1, 4, 2, 5, 3, 1, 0, 2, 1, 7});
}

// Sound files behind the byte that picks the player (even the wave channel,
// odd the media player): WAV files of both sample sizes and channel counts,
// a short one, and MP3 files with and without a tag.
void SoundFileSeeds(TCorpus& c) {
  for (uint8_t player : {0, 1}) {
    c.Add(Concat({player}, MakeWav({22050, 1, 16, 120, 440.0, 0.25})));
    c.Add(Concat({player}, MakeWav({11025, 2, 8, 60, 200.0, 0.5})));
    c.Add(Concat({player}, MakeWav({44100, 2, 16, 5, 1000.0, 0.1})));
  }
  c.Add(Concat({1}, MakeMp3({3, "", ""})));
  c.Add(Concat({1}, MakeMp3({2, "title", "artist"})));
}

// MP3 files of at most 1 KB whose tags the music list reads: untagged, an
// ID3v1 tag, ID3v2 tags of Latin-1 bytes (Thai code-page bytes, as the
// players' tags hold them) and of UTF-16 text, and a tag whose frames run
// past its size.
void Mp3TagSeeds(TCorpus& c) {
  c.Add(MakeMp3({2, "", ""}));
  c.Add(MakeMp3({2, "title", "artist", Mp3TagKind::Id3v1}));
  c.Add(MakeMp3({2, "\xE0\xBE\xC5\xA7 Song", "Band", Mp3TagKind::Id3v2Latin1}));
  c.Add(MakeMp3({2, "เพลง", "วง", Mp3TagKind::Id3v2Utf16}));
  Bytes cut = MakeMp3({1, "a long title for a cut tag", "x", Mp3TagKind::Id3v2Latin1});
  cut[9] = 8;
  c.Add(cut);
}

// Emblems: a pattern with every index, the transparent one among them, the
// last bytes placing it at the target's edges; one longer than an emblem
// and one cut short.
// The teleport table as its writer makes it: empty, a few destinations, a full table.
void WarpTableSeeds(TCorpus& c) {
  c.Add(WarpFile({}));
  c.Add(WarpFile({{"Luoyang", 12, 901, 5, 6}, {"TenLetters", 0xFFFF, 0, 0, 0xFFFFFFFFu}}));
  std::vector<WarpEntry> full;
  for (uint16_t r = 1; r <= 255; ++r)
    full.push_back({"W" + std::to_string(r), r, uint16_t(900 + r)});
  c.Add(WarpFile(full));
}

void EmblemSeeds(TCorpus& c) {
  TEnsign emblem{};
  for (int32_t n = 0; n < EnsignPixels; ++n) SetEnsignPixel(emblem, n, uint8_t((n / 7 + n) % 16));
  Bytes bytes(emblem.begin(), emblem.end());
  c.Add(Concat(bytes, {0x80, 20, 20, 0xF0, 0x10, 0xF8, 30, 23, 24}));
  c.Add(Concat(bytes, Bytes(40, 0xFF)));
  c.Add(Bytes(bytes.begin(), bytes.begin() + 200));
}

// Emblem files of a server: records matching the list, one of another version, a blank one,
// and one cut short.
void EmblemStoreSeeds(TCorpus& c) {
  const std::string file = EmblemFileBytes({{77, 1, SolidEmblemPixels(11)},
                                            {88, 2, SolidEmblemPixels(3)},
                                            {99, 3, BlankEmblemPixels()}});
  c.Add(file);
  c.Add(file.substr(0, file.size() - 1));
  std::string other = file;
  other[292] = 2;
  c.Add(other);
  c.Add(std::string());
}

// Mail logs: three records of correspondent 7, one an invitation, one with a text of all 152
// characters; one cut in its last record; one whose length byte claims more than a text holds.
void MailLogSeeds(TCorpus& c) {
  const std::string full = MailLogFile({{7, "hello", 46000.5},
                                        {7, "^inviation^come to the wedding", 46001.25},
                                        {7, std::string(152, 'x'), 46002.0}});
  c.Add(full);
  c.Add(full.substr(0, full.size() - 40));
  c.Add(MailLogFile({{7, "short", 1.0, 250}, {9, "not a friend", 2.0}}));
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  try {
    TCorpus ani(root, "ani_cursor_fuzz");
    AniSeeds(ani);
    TCorpus bmp(root, "bmp_decoder_fuzz");
    for (const Bytes& b : Bitmaps()) bmp.Add(b);
    TCorpus tga(root, "tga_fuzz");
    TgaSeeds(tga);
    TCorpus spriteRuns(root, "sprite_runs_fuzz");
    SpriteRunsSeeds(spriteRuns);
    TCorpus store(root, "picture_store_fuzz");
    PictureStoreSeeds(store);
    TCorpus mmg(root, "mmg_cuts_fuzz");
    MmgCutsSeeds(mmg);
    TCorpus map(root, "map_fuzz");
    MapSeeds(map);
    TCorpus eventPack(root, "event_pack_fuzz");
    EventPackSeeds(eventPack);
    TCorpus sty(root, "sty_fuzz");
    StySeeds(sty);
    TCorpus mapData(root, "map_data_fuzz");
    MapDataSeeds(mapData);
    TCorpus wem(root, "wem_fuzz");
    WemSeeds(wem);
    TCorpus dispatcher(root, "dispatcher_fuzz");
    DispatcherSeeds(dispatcher);
    TCorpus roleShow(root, "role_show_fuzz");
    RoleShowSeeds(roleShow);
    TCorpus tables(root, "data_tables_fuzz");
    DataTableSeeds(tables);
    TCorpus transport(root, "transport_fuzz");
    TransportSeeds(transport);
    TCorpus dialogue(root, "dialogue_tables_fuzz");
    DialogueTableSeeds(dialogue);
    TCorpus settings(root, "settings_files_fuzz");
    SettingsFileSeeds(settings);
    TCorpus status(root, "status_service_fuzz");
    StatusServiceSeeds(status);
    TCorpus worldFrame(root, "world_frame_fuzz");
    WorldFrameSeeds(worldFrame);
    TCorpus sounds(root, "sound_files_fuzz");
    SoundFileSeeds(sounds);
    TCorpus mp3Tags(root, "mp3_tags_fuzz");
    Mp3TagSeeds(mp3Tags);
    TCorpus turns(root, "turn_records_fuzz");
    TurnRecordSeeds(turns);
    TCorpus skillTables(root, "skill_tables_fuzz");
    SkillTableSeeds(skillTables);
    TCorpus emblems(root, "emblem_fuzz");
    EmblemSeeds(emblems);
    TCorpus emblemStore(root, "emblem_store_fuzz");
    EmblemStoreSeeds(emblemStore);
    TCorpus warps(root, "warp_table_fuzz");
    WarpTableSeeds(warps);
    TCorpus mailLogs(root, "mail_logs_fuzz");
    MailLogSeeds(mailLogs);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fuzz_seeds: %s\n", e.what());
    return 1;
  }
  return 0;
}
