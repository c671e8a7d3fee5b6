/*
 * Draws one animated figure layer by layer: a set loads the directory of its animation files,
 * picks the block of an action, reads one frame record and blits the palette pixels in the
 * figure's dyes. Draw settles pose, frame and temporary offsets, then DrawFrame places, scales,
 * hit-tests and colours the frame read last, so a record must be read before DrawFrame runs.
 * Software drawing goes through dyed palettes and a shared cache of converted frames, or through a
 * plain palette blit when the cache does not fit; the other path uses a display surface. The sets
 * of a figure group share a hover state, so pointing at one layer lights the others.
 */
#include "media/role_show.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <span>
#include <utility>

#include "core/anim_pack_level.h"
#include "core/body_reader.h"
#include "core/mouse_records.h"
#include "core/wire_transport.h"
#include "fight/fight_manage.h"
#include "media/figure_blits.h"
#include "media/figure_frame_cache.h"
#include "media/figure_layer_frames.h"
#include "media/palette_blit.h"
#include "media/picture_store.h"
#include "platform/display.h"
#include "social/city_manage.h"
#include "world/characters/hum_manage.h"
#include "world/characters/human.h"
#include "world/npc_table.h"
#include "world/player/player.h"
#include "world/sky/scene_weather_flags.h"

// The pointers start null. The group table below holds the addresses of these globals, not the
// sets, so a set may be created, replaced or dropped at any time, and readers of the table must
// expect null.
Trole_show* RoleShow001 = nullptr;
Trole_show* RoleShow001w = nullptr;
Trole_show* RoleShow002 = nullptr;
Trole_show* RoleShow002h = nullptr;
Trole_show* RoleShow002c = nullptr;
Trole_show* RoleShowpdz2 = nullptr;
Trole_show* RoleShowpdz3 = nullptr;
Trole_show* RoleShowpdz1 = nullptr;
Trole_show* RoleShow002w = nullptr;
Trole_show* RoleShow003 = nullptr;
Trole_show* RoleShow003h = nullptr;
Trole_show* RoleShowpdz5 = nullptr;
Trole_show* RoleShowpdz6 = nullptr;
Trole_show* RoleShow003s = nullptr;
Trole_show* RoleShowpdz4 = nullptr;
Trole_show* RoleShow003w = nullptr;
Trole_show* RoleShow004 = nullptr;
Trole_show* RoleShow005 = nullptr;
Trole_show* RoleShow006 = nullptr;
Trole_show* RoleShow007 = nullptr;
Trole_show* RoleShow008 = nullptr;
Trole_show* RoleShow009 = nullptr;
Trole_show* RoleShow002b = nullptr;
Trole_show* RoleShow002bh = nullptr;
Trole_show* RoleShow002bc = nullptr;
Trole_show* RoleShow003b = nullptr;
Trole_show* RoleShow003bh = nullptr;
Trole_show* RoleShow003bc = nullptr;
Trole_show* RoleShow002k = nullptr;
Trole_show* RoleShow002kh = nullptr;
Trole_show* RoleShow003k = nullptr;
Trole_show* RoleShow003kh = nullptr;

namespace {

// Both ends belong to the range: In(a, 1000, 1005) accepts 1000 and 1005. The action tables below
// rely on it.
bool In(int32_t v, int32_t low, int32_t high) {
  return v >= low && v <= high;
}

bool OneOf(int32_t v, std::initializer_list<int32_t> values) {
  return std::find(values.begin(), values.end(), v) != values.end();
}

template <typename E>
bool OneOf(E v, std::initializer_list<E> values) {
  return std::find(values.begin(), values.end(), v) != values.end();
}

// Rounds to the nearest whole number, and with the default rounding mode halves go to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t Round(double v) {
  return int32_t(std::llrint(v));
}

// The figure groups whose sets share one hover state, one after another;
// the first set of a group is drawn first and the others follow it. Every
// layer drawn looks its set up here, so the table is flat.
using TSetGlobal = Trole_show* const*;
constexpr TSetGlobal GroupMembers[] = {
    // 0: 001
    &RoleShow001, &RoleShow001w,
    // 2: 002
    &RoleShow002, &RoleShow002h, &RoleShow002c, &RoleShowpdz1, &RoleShowpdz2, &RoleShowpdz3,
    &RoleShow002w, &RoleShow002b, &RoleShow002bh, &RoleShow002bc, &RoleShow008,
    // 13: 003
    &RoleShow003, &RoleShow003h, &RoleShow003s, &RoleShowpdz4, &RoleShowpdz5, &RoleShowpdz6,
    &RoleShow003w, &RoleShow003b, &RoleShow003bh, &RoleShow003bc, &RoleShow009};
// Where each group begins in GroupMembers, closed by the table's size. A set added to a group
// moves the starts of the groups after it, so the numbers here must be changed with the table.
constexpr size_t GroupStarts[] = {0, 2, 13, std::size(GroupMembers)};

// The place of the set among the members, std::size(GroupMembers) for none:
// every member read straight from its global, with no branch, as most sets
// drawn belong to no group.
template <size_t... M>
size_t GroupMemberAmong(const Trole_show* set, std::index_sequence<M...>) {
  // The size of the table stands for "not found" and is what GroupAt turns into an empty group.
  size_t found = std::size(GroupMembers);
  ((found = *GroupMembers[M] == set ? M : found), ...);
  return found;
}

size_t GroupMemberOf(const Trole_show* set) {
  return GroupMemberAmong(set, std::make_index_sequence<std::size(GroupMembers)>());
}

// Finds the group by walking the starts until one lies beyond the member: member 5 passes start 2
// and stops at 13, giving members 2 to 12. The closing start ends the walk, because a member that
// reaches it was refused at the top.
std::span<const TSetGlobal> GroupAt(size_t member) {
  if (member >= std::size(GroupMembers)) return {};
  size_t g = 1;
  while (GroupStarts[g] <= member) ++g;
  return {GroupMembers + GroupStarts[g - 1], GroupMembers + GroupStarts[g]};
}

bool LocalInFight() {
  return Player && Player->FightState != 0;
}

// Palette entries are four bytes, blue first; the fourth byte is left as it was.
void SetEntry(std::array<uint8_t, JmaPaletteSize>& colours, size_t entry, uint8_t r, uint8_t g,
              uint8_t b) {
  colours[entry * 4] = b;
  colours[entry * 4 + 1] = g;
  colours[entry * 4 + 2] = r;
}

// Keeps a dyed channel within 5 to 250, so 240 + 125 becomes 250 and 30 - 100 becomes 5. As no
// changed channel can be 0 or 255, a dye cannot produce the pure green or pure blue that stand for
// undrawn pixels.
uint8_t Channel(int32_t v) {
  return uint8_t(v < 5 ? 5 : v > 250 ? 250 : v);
}

constexpr uint32_t White = 0xFFFFFF;
// The hover highlight: the figure added once more at 0x8C of 255.
constexpr uint32_t RoleShowHighlight = uint32_t(0x8C) << 24 | White;

// Converted frames of every set share one cache: each palette made gets a
// number of its own across the sets.
std::atomic<uint64_t> paletteSerials{0};

}  // namespace

// Compared as text once, in the constructor, so that drawing tests an enum. A name missing here
// becomes Other, and Draw then skips the pose overrides, shadows, offsets and temporary dyes for
// that set.
Trole_show::TSetName Trole_show::NameOf(const std::string& SetName) {
  static const std::pair<const char*, TSetName> named[] = {
      {"001", TSetName::N001},     {"001w", TSetName::N001w},   {"002", TSetName::N002},
      {"003", TSetName::N003},     {"002w", TSetName::N002w},   {"003w", TSetName::N003w},
      {"008", TSetName::N008},     {"009", TSetName::N009},     {"002b", TSetName::N002b},
      {"002bh", TSetName::N002bh}, {"002bc", TSetName::N002bc}, {"003b", TSetName::N003b},
      {"003bh", TSetName::N003bh}, {"003bc", TSetName::N003bc}, {"pdz6", TSetName::Npdz6}};
  for (const auto& [name, value] : named)
    if (SetName == name) return value;
  return TSetName::Other;
}

// Throws EFileError when the set's file cannot be opened, naming the resolved path; the caller
// then has no set at all. The header is read here directly, the directory by its own loader.
Trole_show::Trole_show(const std::string& SetName, uint8_t Number)
    : SetNumber(Number), named_(NameOf(SetName)), Name(SetName) {
  const std::string path = AppPath + "jma\\" + SetName + ".jma";
  FileReader header(path);
  if (!header.IsOpen()) {
    std::string message = "Cannot open file \"";
    message.append(ResolvePath(path)).append("\"");
    throw EFileError(message);
  }
  header.ReadAt(0, FileHeader.data(), FileHeader.size());
  Directory.Load(SetName, false);
}

void Trole_show::AddFile(const std::string& FileName) {
  Directory.Load(FileName, true);
}

// A missing action or a pose beyond the attributes counts as 0 frames, and Draw draws no frame for
// 0.
uint8_t Trole_show::FrameCountOf(const TJmpItem* Item, uint8_t Pose) {
  return Item && Pose < JxaAttributeCount ? Item->Attributes[Pose] : 0;
}

// The last attribute is not a frame count but the number of poses: a limit of 8 allows poses 0 to
// 7. A missing action has limit 0, which refuses every pose.
uint8_t Trole_show::PoseLimitOf(const TJmpItem* Item) {
  return Item ? Item->Attributes[JxaAttributeCount - 1] : 0;
}

uint8_t Trole_show::GetFrameCount(int32_t Action, uint8_t Pose) const {
  return FrameCountOf(Directory.Find(Action), Pose);
}

uint8_t Trole_show::GetPoseLimit(int32_t Action) const {
  return PoseLimitOf(Directory.Find(Action));
}

// Actions below 1000 and actions absent from the directory change nothing: the frame fields keep
// what the previous read left in them.
void Trole_show::ReadFrameInfo(int32_t Action, uint8_t FrameNo, uint8_t Pose) {
  if (Action < 1000) return;
  if (const TJmpItem* item = Directory.Find(Action))
    ReadFrame(Action, *item, FrameNo, Pose, GetTickCount());
}

// Takes one frame record out of the slot's block and remembers where its palette and pixels lie.
// They are kept as offsets together with the block's serial, so DrawFrame can reuse them while the
// slot holds that block and works them out again once it does not.
void Trole_show::ReadRecord(const TJmpSlot& slot, uint32_t index) {
  const std::vector<uint8_t>& data = slot.Data;
  ActionHeader.fill(0);
  std::copy_n(data.begin(), std::min(data.size(), ActionHeader.size()), ActionHeader.begin());
  // A record outside the block reads as empty: nothing of it is drawn.
  ReadJmaFrame(data, index, Frame);
  frameRecord_ = uint32_t(index);
  recordBlock_ = slot.Serial;
  // The palette follows the header and the whole table of frame records. DrawFrame repeats this
  // sum for a block that was not read last, so the two must stay alike. It is taken in 64 bits so
  // that a large frame count cannot wrap.
  paletteAt_ = JmaHeaderSize + uint64_t(JmaFrameCount(ActionHeader)) * JmaFrameRecordSize;
  const std::span<const uint8_t> pixels = JmaFramePixels(data, Frame);
  // A frame without pixels gets offset 0, but it is pixelBytes_ being 0 that tells DrawFrame there
  // are none.
  pixelsAt_ = pixels.empty() ? 0 : uint64_t(pixels.data() - data.data());
  pixelBytes_ = pixels.size();
  FrameWidth = int32_t(Frame.Width);
  // This height feeds the figure's height in Draw; a value above 65000 counts as 0 there.
  // DrawFrame goes by Frame.Height with its own limit.
  FrameHeight = Frame.Height <= 65000 ? int32_t(Frame.Height) : 0;
}

// Works the answer out anew and stores it with the action and AnimPackLevel it holds for, since
// both can change the answer while the set's name stays the same.
bool Trole_show::NewDyeExempt(int32_t a) const {
  exemptAction_ = a;
  exemptLevel_ = AnimPackLevel;
  exempt_ = DyeExemptOf(a);
  return exempt_;
}

// True when the figure keeps the palette stored in its file, without its dyes and without the blue
// shift. The rules are independent and one match is enough, so their order does not matter.
bool Trole_show::DyeExemptOf(int32_t a) const {
  if (OneOf(named_, {TSetName::N008, TSetName::N009, TSetName::N002bc, TSetName::N003bc}))
    return true;
  if (named_ == TSetName::N001 && AnimPackLevel == 1 && In(a, 1000, 1005)) return true;
  if (named_ == TSetName::N002w && OneOf(a, {2013, 2014})) return true;
  if (named_ == TSetName::N003w && OneOf(a, {3012, 3013})) return true;
  if (named_ == TSetName::N001 && OneOf(a, {1016, 1043})) return true;
  if (named_ != TSetName::N001 &&
      OneOf(a, {2214, 2321, 2323, 2332, 2333, 2334, 2336, 2339, 2340, 2353, 2358, 2360,
                3212, 3331, 3340, 3341, 3342, 3344, 3347, 3348, 3361, 3365, 3367}))
    return true;
  if (a == 3329 && AnimPackLevel >= 3) return true;
  return named_ == TSetName::N001 && a == 1000 && AnimPackLevel == 3;
}

// Tells whether palette entry 254 is made pure green, and so left undrawn, as entry 255 is. The
// early range test must enclose every exception listed below it: an exception under 1159 or over
// 1656 has no effect until the bounds are widened.
bool Trole_show::IsKeyTwo(int32_t a) {
  // Asked for every layer drawn: most actions lie outside the few that are not.
  if (a < 1159 || a > 1656) return true;
  return !(a == 1159 || In(a, 1161, 1164) || In(a, 1185, 1188) ||
           OneOf(a, {1446, 1471, 1646, 1647, 1651, 1652, 1656}));
}

// The exceptions belong to set 001; the other sets say yes for any action, and DrawShadow decides
// which of them cast a shadow.
bool Trole_show::HasShadow(int32_t a) const {
  if (named_ != TSetName::N001) return true;
  return !(OneOf(a, {1134, 1136, 1137, 1197, 1198, 1366, 1655}) || In(a, 1187, 1190) ||
           In(a, 1200, 1214) || In(a, 1320, 1322) || In(a, 1447, 1449) || In(a, 1453, 1455) ||
           In(a, 1472, 1477) || In(a, 1521, 1525) || In(a, 1577, 1580));
}

// At AnimPackLevel 0 action 1003 is the one big figure; at other levels the three listed actions
// take its place.
bool Trole_show::HasBigShadow(int32_t a) const {
  if (named_ != TSetName::N001) return false;
  if (AnimPackLevel == 0) return a == 1003;
  return OneOf(a, {1135, 1138, 1217});
}

// Gives the pose to draw in place of the requested one, or 255 to keep it. Draw applies the result
// before checking the pose limit, so an override the action lacks draws nothing. The first
// matching rule returns.
uint8_t Trole_show::PoseOverride(int32_t a, const THuman& c) const {
  if (named_ != TSetName::N001) return 255;
  // Maps the figure's current action to a fixed pose. The parameter is the pose for action 8, the
  // one entry that differs between callers: it is 8 for action 1035 and 31 for 1320.
  const auto byAction = [&c](uint8_t eight) -> uint8_t {
    switch (c.Action) {
      case 8:
        return eight;
      case 16:
        return 17;
      case 26:
        return 27;
      case 28:
        return 29;
      case 30:
        return 31;
      default:
        return 255;
    }
  };
  if (a == 1024) return c.Pose >= 4 ? 0 : 255;
  if (In(a, 1035, 1040) || a == 1095 || a == 1096) return byAction(8);
  if (a == 1188 || a == 1190) return OneOf(c.Action, {34, 36, 38, 40}) ? 8 : byAction(8);
  if (In(a, 1320, 1325)) return byAction(31);
  if (a == 1197) {
    // No city manager or no city found leaves level 0, which falls to pose 12 like the other
    // levels outside 2 and 3; level 2 gives 13 and level 3 gives 14.
    const uint8_t city = CityManage ? CityManage->FindCity(uint16_t(c.Id), 9) : 0;
    const uint8_t level = city != 0 ? CityManage->GetCityLevel(city) : 0;
    return level == 2 ? 13 : level == 3 ? 14 : 12;
  }
  if (a == 1198) return 12;
  if (a == 1201 || In(a, 1208, 1214)) return 8;
  return 255;
}

// Makes the RGB565 table the blits use, in which 0 means undrawn. Entry 0, pure green and pure
// blue become 0; pure black would become 0 too and vanish, so it is stored as the faint green 4 <<
// 5 = 128. Red 255, green 255, blue 10 gives 0xFFE1.
void Trole_show::PaletteTo16(const std::array<uint8_t, JmaPaletteSize>& Source,
                             std::array<uint16_t, 256>& Target) {
  Target[0] = 0;
  for (size_t i = 1; i < 256; ++i) {
    const uint8_t b = Source[i * 4], g = Source[i * 4 + 1], r = Source[i * 4 + 2];
    if (r == 0 && g == 0 && b == 0)
      Target[i] = 4 << 5;
    else if ((r == 0 && g == 255 && b == 0) || (r == 0 && g == 0 && b == 255))
      Target[i] = 0;
    else
      Target[i] = uint16_t((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
  }
}

void Trole_show::ApplyDyes(std::array<uint8_t, JmaPaletteSize>& Colours,
                           const std::array<uint8_t, 45>& Dyes, bool BlueShift) {
  // Entries 16..207 in twelve blocks of sixteen, each with its red, green
  // and blue dyes; the channels are stored blue first. Every channel is
  // changed by its own dye alone, so each dye is taken once for its block.
  uint8_t* const colours = Colours.data();
  for (size_t block = 0; block < 12; ++block) {
    for (size_t c = 0; c < 3; ++c) {
      // A dye of 4 leaves the channel as stored, 0 and 255 included: the
      // clamp would make pure green and pure blue, which are not drawn, into
      // colours that show, and pure black, drawn as a green of 4, into a
      // green of 1.
      const int32_t dye = Dyes[3 * block + c];
      if (dye == 4) continue;
      // A step of the dye is worth 25: dye 6 adds 50, so a stored 100 becomes 150, and dye 0 takes
      // 100 away.
      const int32_t shift = (dye - 4) * 25;
      // Entry 16 starts the first block, and 2 - c turns the dye order red, green, blue into the
      // stored order blue, green, red. For block 1 and red this is (16 + 16) * 4 + 2 = byte 130.
      // Twelve blocks use 36 of the 45 dyes; the last nine are not read here.
      uint8_t* channel = colours + (16 + block * 16) * 4 + 2 - c;
      for (size_t e = 0; e < 16; ++e, channel += 4) *channel = Channel(*channel + shift);
    }
  }
  if (!BlueShift) return;
  // These sixteen entries lie behind the dyed ones, which end at 207, so the shift applies to the
  // stored colours and does not add to a dye.
  for (size_t entry = 224; entry <= 239; ++entry) {
    uint8_t* e = &Colours[entry * 4];
    e[2] = Channel(e[2] - 100);
    e[1] = Channel(e[1] - 50);
    e[0] = Channel(e[0] + 100);
  }
}

// litSets_ counts the sets whose group light is on. It moves only when the flag really changes;
// without the early return a set lit twice would be counted twice and the count would not come
// back to 0.
void Trole_show::LightGroup(Trole_show& Set, bool Lit) {
  if ((Set.GroupHover != 0) == Lit) return;
  Set.GroupHover = uint8_t(Lit);
  if (Lit)
    ++litSets_;
  else
    --litSets_;
}

// A set destroyed while lit must leave the count, or litSets_ would stay too high from then on.
Trole_show::~Trole_show() {
  LightGroup(*this, false);
}

// A hovered set lights itself and its whole group at once. An unhovered one takes over the state
// of the group's first set; the first set itself, or a set without a group, goes dark. This works
// because the first set is drawn before the others: it settles the state and they follow.
void Trole_show::SetGroupHoverNow(bool Hovered) {
  // The place found last is checked with one read, since any global may be
  // given another set at any time.
  static_assert(std::size(GroupMembers) < UINT8_MAX);
  // A set in no group is given the table's size, 24, which fails this test, so it is looked for
  // again on the next call and is found should it have been put into a group meanwhile.
  if (groupMember_ >= std::size(GroupMembers) || *GroupMembers[groupMember_] != this)
    groupMember_ = uint8_t(GroupMemberOf(this));
  const std::span<const TSetGlobal> group = GroupAt(groupMember_);
  if (Hovered) {
    Hover = 1;
    LightGroup(*this, true);
    for (TSetGlobal member : group)
      if (*member) LightGroup(**member, true);
    return;
  }
  Hover = 0;
  const Trole_show* first = group.empty() ? nullptr : *group.front();
  LightGroup(*this, first && first != this && first->GroupHover != 0);
}

namespace {
// Whether cutting `cut` of `drawn` destination pixels off the start of a
// scaled frame of `source` pixels leaves the palette blit stepping through
// the source as it does uncut: it restarts the steps at the cut, which a
// frame converted whole agrees with only when the steps are exact there.
bool CutKeepsSteps(int32_t cut, int32_t source, int32_t drawn) {
  // Nothing cut means nothing restarts. 100 source pixels drawn as 50 pass: 10000 divides by 50,
  // and so does a cut of 3 times 100. Drawn as 70 they fail, as 10000 leaves 60 over. drawn must
  // not be 0 when there is a cut; DrawFrame has turned empty rectangles away before asking.
  if (cut <= 0) return true;
  return (int64_t(source) * 100) % drawn == 0 && (int64_t(cut) * source) % drawn == 0;
}
}  // namespace

// Every layer drawn looks its palette up: the dyes are taken eight bytes at a
// time (the last five overlapping) and mixed by multiplication, straight
// from where they lie.
size_t Trole_show::KeyHash(uint64_t Block, const std::array<uint8_t, 45>& Dyes, uint8_t Flags) {
  uint64_t h = Block * 0x9E3779B97F4A7C15ull ^ Flags;
  for (size_t at : {0, 8, 16, 24, 32, 37}) {
    uint64_t word;
    std::memcpy(&word, Dyes.data() + at, sizeof word);
    h = (h ^ word) * 0xFF51AFD7ED558CCDull;
    // Multiplication carries differences upwards only, while the table takes the low bits of the
    // hash, so the high half is folded down after each word.
    h ^= h >> 32;
  }
  return size_t(h);
}

// Compared with no call, the dyes as the hash takes them.
bool Trole_show::SameKey(const TPaletteKey& k, uint64_t Block, const std::array<uint8_t, 45>& Dyes,
                         uint8_t Flags) {
  return k.Block == Block && k.Flags == Flags && SameDyes(k.Dyes, Dyes);
}

// Puts a palette's index into the open hash table, moving on to the next free slot on a collision.
// Slots hold the index plus one, since 0 marks a free slot. The table must have a power of two of
// slots, for the mask, and at least one free, or the search would not end; DyedPalette sees to
// both.
void Trole_show::PlacePalette(size_t Index) {
  const size_t mask = paletteSlots_.size() - 1;
  const TPaletteKey& key = paletteKeys_[Index];
  size_t at = KeyHash(key.Block, key.Dyes, key.Flags) & mask;
  while (paletteSlots_[at] != 0) at = (at + 1) & mask;
  paletteSlots_[at] = uint32_t(Index + 1);
}

// Finds the palette for a block, dyes and flags, or makes it. The caller must have checked that a
// whole palette lies at PaletteAt. The reference must not be kept across another call, which may
// clear the palettes.
Trole_show::TDyedPalette& Trole_show::DyedPalette(const TJmpSlot& Slot, uint64_t PaletteAt,
                                                  const std::array<uint8_t, 45>* Dyes,
                                                  uint8_t Flags) {
  // An undyed palette is filed under zero dyes. A figure whose dyes really are zero is still kept
  // apart, because its flags carry PaletteDyed.
  static constexpr std::array<uint8_t, 45> Undyed{};
  const std::array<uint8_t, 45>& dyes = Dyes ? *Dyes : Undyed;
  // Before the first palette there are no slots, and the mask would be worthless.
  if (!paletteSlots_.empty()) {
    const size_t mask = paletteSlots_.size() - 1;
    for (size_t at = KeyHash(Slot.Serial, dyes, Flags) & mask; paletteSlots_[at] != 0;
         at = (at + 1) & mask)
      if (SameKey(paletteKeys_[paletteSlots_[at] - 1], Slot.Serial, dyes, Flags))
        return palettes_[paletteSlots_[at] - 1];
  }
  // The palettes of every dye a crowd wears stay few; a set that has met
  // very many starts again rather than keep them all.
  if (palettes_.size() >= MostPalettes) {
    // Keys and palettes share their indices and are emptied together; the slots are zeroed but
    // keep their number. Serials run on, so frames converted with a dropped palette cannot be
    // mistaken for those of a later one.
    paletteKeys_.clear();
    palettes_.clear();
    std::fill(paletteSlots_.begin(), paletteSlots_.end(), 0);
  }
  // Keeps the table at most half full: 16 slots serve 8 palettes, and the ninth needs 18 and
  // doubles them to 32. The mask changes with the size, so the palettes already held are placed
  // again.
  if (paletteSlots_.size() < 2 * (palettes_.size() + 1)) {
    paletteSlots_.assign(std::max<size_t>(16, paletteSlots_.size() * 2), 0);
    for (size_t i = 0; i < palettes_.size(); ++i) PlacePalette(i);
  }
  std::array<uint8_t, JmaPaletteSize> colours;
  std::copy_n(Slot.Data.begin() + ptrdiff_t(PaletteAt), JmaPaletteSize, colours.begin());
  // The order of the steps counts: the outline wipes out the dyed entries, entry 255 is made
  // undrawn, and the lit edge then gives it yellow. With the last two exchanged the edge would not
  // show.
  if (Dyes) ApplyDyes(colours, *Dyes, (Flags & PaletteBlueShift) != 0);
  if (Flags & PaletteOutlined)
    for (size_t e = 16; e <= 239; ++e) SetEntry(colours, e, 0, 255, 0);
  SetEntry(colours, 255, 0, 255, 0);
  if (Flags & PaletteKeyTwo) SetEntry(colours, 254, 0, 255, 0);
  if (Flags & PaletteLitEdge) SetEntry(colours, 255, 255, 255, 10);
  // The key goes in before PlacePalette, which hashes it from paletteKeys_.
  paletteKeys_.push_back(TPaletteKey{Slot.Serial, dyes, Flags});
  TDyedPalette& made = palettes_.emplace_back();
  PlacePalette(palettes_.size() - 1);
  PaletteTo16(colours, made.Colours);
  // Counted up before use, so the first serial is 1 and 0 is free to mean "no palette yet" in a
  // figure's layer.
  made.Serial = ++paletteSerials;
  return made;
}

// Draws the record read last from CurrentSlot and returns whether the mouse is on it. Slot 0
// counts as none. The hover result is returned even when nothing could be drawn, and Placed stays
// empty unless the frame got a place on the screen, which Draw needs for the figure's box.
bool Trole_show::DrawFrame(int32_t Action, THuman& Character, bool Software, uint8_t BlitMode,
                           uint8_t Alpha, uint32_t Colour, bool BlueShift) {
  Placed = TRect{};
  if (Action < 1000 || CurrentSlot <= 0 || size_t(CurrentSlot) >= Directory.Slots.size())
    return false;
  const TJmpSlot& slot = Directory.Slots[size_t(CurrentSlot)];
  const std::vector<uint8_t>& data = slot.Data;
  // The record read last is of this block while the slot holds it still.
  const bool readHere = slot.Serial != 0 && slot.Serial == recordBlock_;
  const uint64_t paletteAt =
      readHere ? paletteAt_
               : JmaHeaderSize + uint64_t(JmaFrameCount(ActionHeader)) * JmaFrameRecordSize;
  if (paletteAt + JmaPaletteSize > data.size()) return false;

  bool outlineGreen = false;
  // An outlined figure keeps just the entries outside 16 to 239, its inside becoming undrawn
  // green. For the listed actions of set number 1 the whole frame is blended at 100 of 255
  // instead, whatever mode the caller asked for.
  if (Character.Outlined) {
    if (SetNumber == 1 && OneOf(Action, {1123, 1131, 1204, 1206, 1226, 1255})) {
      BlitMode = pbBlend;
      Alpha = 100;
    } else {
      outlineGreen = true;
    }
  }
  const bool keyTwo = IsKeyTwo(Action);
  // The surface path takes the palette as the 8-bit picture carries it.
  if (!Software) {
    std::copy_n(data.begin() + ptrdiff_t(paletteAt), JmaPaletteSize, Palette.begin());
    if (!Character.Outlined && !IsDyeExempt(Action)) ApplyDyes(Palette, Character.Dyes, BlueShift);
    if (outlineGreen)
      for (size_t e = 16; e <= 239; ++e) SetEntry(Palette, e, 0, 255, 0);
    SetEntry(Palette, 255, 0, 255, 0);
    if (keyTwo) SetEntry(Palette, 254, 0, 255, 0);
  }

  // Placement: the figure stands with its feet on (x0, y0).
  const int32_t x0 = Character.ScreenX + int32_t(Character.FightValues[0]);
  const int32_t y0 = Character.ScreenY + int32_t(Character.FightValues[1]);
  // The canvas reaches k pixels below the foot point, by its height. With a 256 x 256 canvas,
  // anchor (100, 40) and feet at (400, 300), left is 400 - 128 + 100 = 372 and top is 300 - 256 +
  // 40 + 96 = 180. Weapon sets take 32 for any canvas.
  int32_t k = Frame.CanvasHeight == 256 ? 96 : Frame.CanvasHeight == 512 ? 160 : 32;
  if (IsWeaponSet()) k = 32;
  const int32_t left = x0 - Frame.CanvasWidth / 2 + Frame.AnchorX;
  const int32_t top = y0 - Frame.CanvasHeight + Frame.AnchorY + k;

  // sy scales the width and the height, sx the height once more. With sy 0.8 and sx 0.5 a 100 x
  // 100 frame is drawn 80 x 40. Later rules replace earlier ones, so a fight or one of the two
  // movie modes has the last word.
  double sx = 1, sy = 1;
  if (Software) {
    if (LocalSceneMode() == 0 && Character.Ground != 2) sy = 0.5;
    if (Character.Id == 38021 && Character.StatusMark == 172) sy = Character.EffectA / 10.0;
    if (named_ == TSetName::N001 && Action == 1197) sy = 1;
    if (named_ == TSetName::N001 && In(Action, 1472, 1477)) sy = 0.7;
    if (LocalInFight() || (FCtrl && (FCtrl->MovieMode == 1 || FCtrl->MovieMode == 3))) {
      sy = Character.EffectA / 10.0;
      sx = Character.EffectB / 10.0;
    }
  }
  // The size drawn is decided here once, and the pixel block is checked
  // against exactly it. A record wider or taller than a 16-bit canvas lies:
  // nothing of it is drawn.
  const std::span<const uint8_t> block(data);
  const std::span<const uint8_t> framePixels =
      !readHere          ? JmaFramePixels(block, Frame)
      : pixelBytes_ == 0 ? std::span<const uint8_t>()
                         : block.subspan(size_t(pixelsAt_), size_t(pixelBytes_));
  const bool sized = Frame.Width <= 65535 && Frame.Height <= 65535;
  const int32_t width = sized ? int32_t(Frame.Width) : 0;
  const int32_t height = sized ? int32_t(Frame.Height) : 0;
  // Unscaled, as most figures are, the place is whole numbers throughout.
  const bool unscaled = sx == 1 && sy == 1;
  // The distance from the foot point is scaled, not the corner, so the feet stay in place at any
  // size. In the example above with sy 0.5, left becomes 400 - 28 * 0.5 = 386 instead of 372.
  const int32_t sLeft = unscaled ? left : Round(x0 - (Frame.CanvasWidth / 2 - Frame.AnchorX) * sy);
  const int32_t sTop = unscaled ? y0 - (Frame.CanvasHeight - Frame.AnchorY - k)
                                : Round(y0 - (Frame.CanvasHeight - Frame.AnchorY - k) * sx * sy);
  const TRect scaled =
      unscaled ? TRect{sLeft, sTop, sLeft + width, sTop + height}
               : TRect{sLeft, sTop, sLeft + Round(width * sy), sTop + Round(height * sx * sy)};

  // The pixel block of the frame, rows padded to a multiple of 4.
  const uint64_t stride = JmaStride(uint32_t(width));
  const uint8_t* pixels = framePixels.empty() ? nullptr : framePixels.data();

  bool hovered = false;
  // Such a figure is not drawn in this function; it answers to the mouse within 10 pixels of its
  // foot point either way.
  if (Character.NpcCategory == 23) {
    hovered = fMouse && std::abs(fMouse->X - x0) <= 10 && std::abs(fMouse->Y - y0) <= 10;
    SetGroupHover(hovered);
    return hovered;
  }
  if (fMouse && pixels && fMouse->X > scaled.Left && fMouse->X < scaled.Right &&
      fMouse->Y > scaled.Top && fMouse->Y < scaled.Bottom) {
    // Takes the mouse back to source pixels by dividing by the scale: at sy 0.5, a point 30 below
    // the top is source row 60. Palette index 0 is a miss, so the mouse passes through the empty
    // parts of the frame; other indices hit, even those whose colour is not drawn.
    const int64_t row = int64_t(std::floor((fMouse->Y - scaled.Top) / sy / sx));
    const int64_t column = std::llrint((fMouse->X - scaled.Left) / sy);
    const uint64_t at = uint64_t(row) * stride + uint64_t(column);
    hovered = row >= 0 && column >= 0 && row < height && at < Frame.DataSize && pixels[at] != 0;
  }
  // Must come before lit is read, since it may switch this set's Hover and GroupHover.
  SetGroupHover(hovered);
  const bool lit = Hover || GroupHover;

  const bool litEdge =
      Software && ((LocalInFight() && lit) || Character.Outlined) && named_ != TSetName::N001w;
  if (!pixels || width == 0 || height == 0) return hovered;

  // A PickId of -2 marks a figure that does not light up; Draw uses it for the reflection.
  const bool highlight = lit && Character.PickId != -2 && !(SetNumber == 1 && Action == 1197);
  // The surface path draws unscaled, and the blit mode, alpha and colour do not reach it. The
  // layers held back are flushed first so that this one lands on top of them.
  if (!Software) {
    Placed = TRect{left, top, left + width, top + height};
    FigureBlits.Flush();
    BlitSurface(RowsInOrder(pixels, stride, height, Character.Flipped != 0), width, height,
                uint32_t(stride), left, top, highlight);
    return hovered;
  }
  if (!PicDB || !PicDB->TargetBuffer || !PicDB->DXDraw) return hovered;
  const int32_t dw = PicDB->DXDraw->SurfaceWidth(), dh = PicDB->DXDraw->SurfaceHeight();
  if (dw <= 0 || dh <= 0) return hovered;
  // Set before the test for the view, so a figure off the screen still gets its box.
  Placed = scaled;
  // A frame that lies off the view costs no palette work.
  if (scaled.Right <= 0 || scaled.Bottom <= 0 || scaled.Left >= dw || scaled.Top >= dh ||
      scaled.Left >= scaled.Right || scaled.Top >= scaled.Bottom)
    return hovered;
  const bool dyed = !Character.Outlined && !IsDyeExempt(Action);
  // The flags are part of the palette's key, so whatever alters the colours needs a bit here;
  // without one, two looks would share a palette. The blue shift counts only with dyes because
  // ApplyDyes carries it out.
  const uint8_t flags =
      uint8_t((dyed ? PaletteDyed : 0) | (dyed && BlueShift ? PaletteBlueShift : 0) |
              (outlineGreen ? PaletteOutlined : 0) | (keyTwo ? PaletteKeyTwo : 0) |
              (litEdge ? PaletteLitEdge : 0));
  const std::array<uint8_t, 45>* dyes = dyed ? &Character.Dyes : nullptr;
  // The palette is looked up only when a frame is not kept converted or
  // must be drawn the plain way.
  TDyedPalette* palette = nullptr;
  const TFigureFrame* converted = nullptr;
  // A frame placed with no cut at its top or left keeps its steps.
  if (Colour == 0 && BlitMode == pbKeyed &&
      ((scaled.Left >= 0 && scaled.Top >= 0) || FrameKeeps(scaled))) {
    // The figure remembers the palette of the block and where its frames
    // were kept.
    if (!Character.LayerFrames) Character.LayerFrames = std::make_unique<TFigureLayerFrames>();
    const bool mirrored = Character.Flipped != 0;
    TFigureLayerFrames::TLayer& layer =
        Character.LayerFrames->Layer(slot.Serial, flags, mirrored, frameRecord_, Character.Dyes);
    uint32_t& hint = TFigureLayerFrames::HintOf(layer, frameRecord_);
    // The serial remembered may belong to a palette that has since been cleared. That does no
    // harm: the converted frame can still be found by it, and if not, the palette is made again
    // under a new serial.
    if (layer.Palette != 0)
      converted = FigureFrames.Find(FrameKey(layer.Palette, scaled, mirrored), &hint);
    if (!converted) {
      palette = &DyedPalette(slot, paletteAt, dyes, flags);
      layer.Palette = palette->Serial;
      converted = Converted(slot, *palette, framePixels, mirrored, scaled, hint);
    }
  }
  if (converted) {
    FigureBlits.Draw(*converted, PicDB->TargetBuffer, dw, dh, scaled.Left, scaled.Top);
    // The blit takes the strength in five bits: the top five of 0x8C are 17, out of 31.
    if (highlight)
      FigureBlits.Draw(*converted, PicDB->TargetBuffer, dw, dh, scaled.Left, scaled.Top,
                       RoleShowHighlight >> 27);
    return hovered;
  }
  // Reached when the mode, a tint or the cut rules out a converted frame, or the cache would not
  // take one. A palette already made above is used again. A nonzero Colour forces the tint mode,
  // and Alpha then plays no part.
  TDyedPalette& colours = palette ? *palette : DyedPalette(slot, paletteAt, dyes, flags);
  DrawPlain(colours.Colours, RowsInOrder(pixels, stride, height, Character.Flipped != 0), stride,
            width, height, scaled, dw, dh, Colour != 0 ? pbTint : BlitMode,
            Colour != 0 ? Colour : uint32_t(Alpha) << 24 | White, highlight);
  return hovered;
}

// Mirroring here turns the figure upside down. Flipped rows are copied into Work, so the returned
// pointer holds until the next flipped call; unflipped rows are returned where they lie.
const uint8_t* Trole_show::RowsInOrder(const uint8_t* Pixels, uint64_t Stride, int32_t Height,
                                       bool Flipped) {
  if (!Flipped) return Pixels;
  Work.resize(size_t(Stride * uint64_t(Height)));
  for (int32_t y = 0; y < Height; ++y)
    std::copy_n(Pixels + uint64_t(Height - 1 - y) * Stride, Stride,
                Work.begin() + ptrdiff_t(uint64_t(y) * Stride));
  return Work.data();
}

void Trole_show::DrawPlain(const std::array<uint16_t, 256>& Colours, const uint8_t* Rows,
                           uint64_t Stride, int32_t Width, int32_t Height, const TRect& Scaled,
                           int32_t dw, int32_t dh, uint8_t Mode, uint32_t Colour, bool Lit) {
  // Drawn over whatever was held before it.
  FigureBlits.Flush();
  const std::span<uint16_t> target(PicDB->TargetBuffer, size_t(dw) * size_t(dh));
  const std::span<const uint8_t> source(Rows, size_t(Stride * uint64_t(Height)));
  // Each pass gets fresh rectangles, so the highlight starts from the full frame whatever the
  // first pass did to its own.
  const auto blit = [&](uint8_t mode, uint32_t colour) {
    TRect dst = Scaled, src{0, 0, Width, Height};
    PaletteScaleBlit(dw, dh, target, source, Colours, dw * 2, int32_t(Stride), dst, src, mode,
                     colour, true);
  };
  blit(Mode, Colour);
  if (Lit) blit(pbAdd, RoleShowHighlight);
}

// Just the left and top edges are asked about: a cut on the right or bottom ends the steps early
// without shifting them.
bool Trole_show::FrameKeeps(const TRect& Scaled) const {
  const int32_t w = Scaled.Right - Scaled.Left, h = Scaled.Bottom - Scaled.Top;
  return CutKeepsSteps(-Scaled.Left, int32_t(Frame.Width), w) &&
         CutKeepsSteps(-Scaled.Top, int32_t(Frame.Height), h);
}

// The screen place is not part of the key, so the same frame serves wherever it stands. The
// palette serial already stands for the block, the dyes and the flags, which is why they are not
// repeated.
TFigureFrameKey Trole_show::FrameKey(uint64_t Palette, const TRect& Scaled, bool Mirrored) const {
  return TFigureFrameKey{Palette, frameRecord_, uint32_t(Scaled.Right - Scaled.Left),
                         uint32_t(Scaled.Bottom - Scaled.Top), uint8_t(Mirrored)};
}

// Returns the kept frame or converts and keeps it; null means the cache did not take it, and
// DrawFrame then draws the plain way. Finish comes after the pixels are written, as it completes
// the filled frame.
const TFigureFrame* Trole_show::Converted(const TJmpSlot& Slot, const TDyedPalette& Colours,
                                          std::span<const uint8_t> Pixels, bool Mirrored,
                                          const TRect& Scaled, uint32_t& Hint) {
  const TFigureFrameKey key = FrameKey(Colours.Serial, Scaled, Mirrored);
  if (const TFigureFrame* kept = FigureFrames.Find(key, &Hint)) return kept;
  TFigureFrame* made = FigureFrames.Add(key, int32_t(key.Width), int32_t(key.Height), &Hint);
  if (made) {
    ConvertFrame(Slot, Colours.Colours, Pixels, Mirrored, *made);
    FigureFrames.Finish(*made);
  }
  return made;
}

void Trole_show::ConvertFrame(const TJmpSlot& Slot, const std::array<uint16_t, 256>& Colours,
                              std::span<const uint8_t> Pixels, bool Mirrored, TFigureFrame& Out) {
  const int32_t width = int32_t(Frame.Width), height = int32_t(Frame.Height);
  const size_t stride = size_t(JmaStride(Frame.Width));
  // Steps are in hundredths and cut to whole numbers: 100 columns drawn as 70 give 142, so column
  // 10 reads source column 14. They must match the palette blit's steps, or a figure would change
  // its look between the two ways. Out's sizes must not be 0.
  const int64_t xs = int64_t(width) * 100 / Out.Width;
  const int64_t ys = int64_t(height) * 100 / Out.Height;
  // The palette blit's steps: destination column i reads source column
  // xs * i / 100, row j source row ys * j / 100 (counted from the bottom
  // when mirrored).
  const bool unscaled = Out.Width == width && Out.Height == height;
  // Runs are in source columns, so they fit unscaled frames alone.
  const bool byRuns = unscaled && Slot.Runs.Has(frameRecord_);
  for (int32_t j = 0; j < Out.Height; ++j) {
    const int64_t r = ys * j / 100;
    const uint32_t from = uint32_t(Mirrored ? height - 1 - r : r);
    const uint8_t* in = Pixels.data() + size_t(from) * stride;
    uint16_t* out = Out.Pixels.data() + size_t(j) * size_t(Out.Width);
    if (byRuns) {
      // A row of runs is a count followed by pairs of start and length: 2, 3, 4, 10, 1 means
      // columns 3 to 6 and column 10. Columns outside the runs are not written here.
      const std::span<const uint16_t> runs = Slot.Runs.Row(frameRecord_, from);
      for (size_t n = 0; !runs.empty() && n < runs[0]; ++n) {
        const size_t start = runs[1 + 2 * n], length = runs[2 + 2 * n];
        for (size_t x = start; x < start + length; ++x) out[x] = Colours[in[x]];
      }
    } else {
      for (int32_t i = 0; i < Out.Width; ++i) out[i] = Colours[in[xs * i / 100]];
    }
  }
}

void Trole_show::BlitSurface(const uint8_t* pixels, int32_t width, int32_t height, uint32_t stride,
                             int32_t left, int32_t top, bool highlight) {
  if (!PicDB || !PicDB->DXDraw || !PicDB->DXDraw->Surface()) return;
  // The header of the 8-bit picture the surface is made from.
  BmpHeader.fill(0);
  const auto put32 = [this](size_t at, uint32_t v) {
    for (size_t i = 0; i < 4; ++i) BmpHeader[at + i] = uint8_t(v >> (8 * i));
  };
  BmpHeader[0] = 'B';
  BmpHeader[1] = 'M';
  // 1078 is where the pixels start in an 8-bit BMP: 14 bytes of file header, 40 of picture header
  // and 256 palette entries of 4 bytes.
  put32(2, Frame.DataSize + 1078);
  put32(10, 1078);
  put32(14, 40);
  put32(18, uint32_t(width));
  put32(22, uint32_t(height));
  BmpHeader[26] = 1;
  BmpHeader[28] = 8;
  put32(34, Frame.DataSize);

  // One surface serves every call and is resized to the frame, so its pixels last only until the
  // next figure.
  static TDirectDrawSurface shared;
  shared.SetSize(width, height);
  uint16_t* bits = nullptr;
  int32_t pitch = 0;
  if (!shared.Lock(bits, pitch)) return;
  std::array<uint16_t, 256> colours{};
  for (size_t i = 0; i < 256; ++i) {
    const uint8_t b = Palette[i * 4], g = Palette[i * 4 + 1], r = Palette[i * 4 + 2];
    colours[i] = uint16_t((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
  }
  for (int32_t y = 0; y < height; ++y) {
    // The pitch is in bytes and may exceed the width, hence the halving for 16-bit pixels.
    uint16_t* out = bits + size_t(y) * size_t(pitch / 2);
    const uint8_t* in = pixels + size_t(y) * stride;
    for (int32_t x = 0; x < width; ++x) out[x] = colours[in[x]];
  }
  shared.Unlock();
  // 0x07E0 is pure green in RGB565, the colour DrawFrame gave the entries that must not show.
  shared.TransparentColor = 0x07E0;
  TDirectDrawSurface& back = *PicDB->DXDraw->Surface();
  back.Draw(left, top, &shared, true);
  if (!highlight) return;
  // The highlight adds the figure once more at level 100 of 255.
  if (!back.Lock(bits, pitch)) return;
  // The palette blit knows nothing of the surface's key colour; left as green, the undrawn parts
  // would be added as a bright green box.
  for (uint16_t& c : colours)
    if (c == 0x07E0) c = 0;
  TRect dst{left, top, left + width, top + height}, src{0, 0, width, height};
  PaletteScaleBlit(back.Width(), back.Height(),
                   std::span<uint16_t>(bits, size_t(pitch / 2) * size_t(back.Height())),
                   std::span<const uint8_t>(pixels, size_t(stride) * size_t(height)), colours,
                   pitch, int32_t(stride), dst, src, pbAdd, uint32_t(100) << 24 | White, true);
  back.Unlock();
}

// Limited to three sets, so the other layers of a figure do not lay further shadows over it.
// Outside a fight, two of the weather flags suppress shadows.
void Trole_show::DrawShadow(int32_t Action, uint8_t Pose, uint8_t FrameState,
                            const THuman& Character) {
  if (!OneOf(named_, {TSetName::N001, TSetName::N002, TSetName::N003}) || !HumManage || !PicDB)
    return;
  const bool fight = LocalInFight();
  if (!fight && (SceneWeatherFlags & (4 | 8))) return;
  const bool plain = LocalSceneMode() == 0 && !fight;
  const int32_t x = Character.ScreenX, y = Character.ScreenY;
  // The shadow lies under the layers held so far.
  FigureBlits.Flush();
  // The horse's shadow is decided before the figure's own shadow settings are looked at, so those
  // do not hide it.
  if (named_ == TSetName::N001 && Action == 1010) {
    // The picture has a strip of 128 rows for each direction, the upper half for the plain scene
    // and the lower for the rest. Direction 2 reads rows 256 to 320 or 320 to 384; a fight uses
    // direction 1.
    const int32_t d = fight ? 1 : THuman::PoseDirection(Character.Pose);
    if (plain)
      PicDB->DrawColorKeyRect(HumManage->HorseShadowPicture, x - 62, y - 42,
                              TRect{0, 128 * d, 128, 128 * d + 64});
    else
      PicDB->DrawColorKeyRect(HumManage->HorseShadowPicture, x - 62, y - 30,
                              TRect{0, 128 * d + 64, 128, 128 * d + 128});
    return;
  }
  if (!Character.ShowShadow || Character.NpcCategory == 23 || Character.RidingMount ||
      !HasShadow(Action) || Character.EffectState == 7)
    return;
  if (plain) {
    PicDB->DrawColorKeyRect(HumManage->ShadowPicture, x - 11, y - 3, TRect{0, 0, 23, 11});
  } else if (HasBigShadow(Action)) {
    PicDB->DrawColorKey(HumManage->MonsterShadowPicture, x - 47, y - 18);
  } else if (In(Action, 1091, 1094) && Pose == 26 && FrameState == 1) {
    PicDB->DrawColorKeyRect(HumManage->ShadowPicture, x - 28, y - 12, TRect{49, 88, 80, 105});
  } else {
    PicDB->DrawColorKeyRect(HumManage->ShadowPicture, x - 15, y - 7, TRect{49, 88, 80, 105});
  }
}

// Draw calls this with sign 1 before drawing and -1 after it with the same arguments. The second
// call must work out the same offset, so nothing it reads may change in between, or the figure
// would creep across the screen. The rules add up: a player in action 59 drawn with 1648 moves up
// 40 + 64 = 104.
void Trole_show::ApplyFigureOffsets(int32_t a, uint8_t Pose, uint8_t FrameState, THuman& c,
                                    int32_t sign) {
  if (named_ == TSetName::Other) return;
  int32_t dx = 0, dy = 0;
  if (named_ == TSetName::N001) {
    const bool player = c.Kind == 1 || c.Kind == 2;
    if (player && c.Action == 59) dy -= 40;
    if (player && c.BodyType == 0 && c.LookNo == 120) dy -= 20;
    if (a == 1122) dy -= 30;
    if (OneOf(a, {1411, 1470, 1572, 1648, 1649, 1702})) dy -= 64;
    const bool aside = (a == 1188 || a == 1190) ||
                       (AnimPackLevel == 1 && (a == 1007 || a == 1009)) ||
                       (In(AnimPackLevel, 2, 9) && (a == 1204 || a == 1206));
    if (aside) {
      dx -= 50;
      dy += 30;
    }
    // The shift is halved when LocalSceneMode is 0, the mode in which DrawFrame starts from half
    // size for figures whose Ground is not 2.
    if (AnimPackLevel == 3 && a == 1227 && Pose == 8 && FrameState == 3)
      dx += LocalSceneMode() != 0 ? 28 : 14;
    if ((AnimPackLevel == 5 && In(a, 1000, 1002)) ||
        (In(AnimPackLevel, 6, 9) && In(a, 1447, 1449))) {
      dx -= 35;
      dy += 70;
    }
    if (In(AnimPackLevel, 7, 9) && In(a, 1521, 1524)) dy -= 64;
  }
  if (OneOf(named_, {TSetName::N002b, TSetName::N002bh, TSetName::N002bc, TSetName::N003b,
                     TSetName::N003bh, TSetName::N003bc}))
    dy += 40;
  c.ScreenX += sign * dx;
  c.ScreenY += sign * dy;
}

// Changes the figure's own dyes for one layer. The originals go to Saved before the first change,
// and true tells Draw to put them back; Saved holds nothing useful on false.
bool Trole_show::ApplyTemporaryDyes(int32_t a, THuman& c, std::array<uint8_t, 45>& Saved) {
  bool saved = false;
  const auto save = [&] {
    if (!saved) Saved = c.Dyes;
    saved = true;
  };
  if (named_ == TSetName::N001 && (c.Kind == 1 || c.Kind == 2) && In(a, 1472, 1477) && FNpc &&
      FNpc->IndexOfId(c.ShipNpcId) != 0) {
    save();
    std::array<uint8_t, 92> record{};
    FNpc->GetRecord(c.ShipNpcId, record);
    TBodyReader in(record.data(), record.size());
    in.Skip(22);
    // Four 32-bit values from byte 22 of the record, one for each dye group.
    for (int32_t group = 1; group <= 4; ++group)
      THumManage::SeparatePatt(c.Dyes, in.I32(), group, 255);
  }
  if (AnimPackLevel == 2 && named_ == TSetName::N001 && a == 1223 &&
      (c.Pose == 42 || c.Pose == 43)) {
    save();
    // Dyes 3 to 5 belong to the second block, entries 32 to 47: red and green lose 100, blue gains
    // 125.
    c.Dyes[3] = 0;
    c.Dyes[4] = 0;
    c.Dyes[5] = 9;
  }
  if (AnimPackLevel == 2 && named_ == TSetName::Npdz6 && a == 3329) {
    save();
    // Written to dyes 18 to 23, which are blocks 6 and 7, entries 112 to 143. The first keeps its
    // red and gains 50 green and 75 blue; the second gains 25 in each channel.
    const uint8_t dyes[] = {4, 6, 7, 5, 5, 5};
    std::copy(std::begin(dyes), std::end(dyes), c.Dyes.begin() + 18);
  }
  return saved;
}

bool Trole_show::Draw(int32_t Action, uint8_t Pose, uint8_t& FrameCount, uint8_t& FrameState,
                      THuman& Character, bool Software, uint8_t FrameChoice, uint8_t BlitMode,
                      uint8_t Alpha, uint32_t Colour, bool BlueShift) {
  return Draw(Action, Pose, FrameCount, FrameState, Character, Software, FrameChoice, BlitMode,
              Alpha, Colour, BlueShift, GetTickCount());
}

// Draws one layer for one tick of the clock. FrameState is the layer's running frame, which the
// caller hands in again next time; FrameCount is handed back. The early return for a pose out of
// range leaves both, and the hover state, untouched.
bool Trole_show::Draw(int32_t Action, uint8_t Pose, uint8_t& FrameCount, uint8_t& FrameState,
                      THuman& Character, bool Software, uint8_t FrameChoice, uint8_t BlitMode,
                      uint8_t Alpha, uint32_t Colour, bool BlueShift, uint32_t now) {
  // One reading of the clock and one lookup of the action serve the layer.
  Directory.Purge(now);
  const TJmpItem* item = Directory.Find(Action);
  // The sets drawn apart by name are few: the others skip those calls.
  const bool named = named_ != TSetName::Other;
  const uint8_t override = named ? PoseOverride(Action, Character) : 255;
  if (override != 255) Pose = override;
  // Goes by the figure's own pose and overrules the pose chosen above. A pose of 12 wraps to 255,
  // which no limit exceeds, so nothing is drawn.
  if (!LocalInFight() && (Character.Kind == 1 || Character.Kind == 2) && Character.Action == 59)
    Pose = uint8_t(Character.Pose - 13);
  // A missing action has limit 0 and ends here, which is what makes it right to use item without a
  // test further down.
  if (PoseLimitOf(item) <= Pose) return false;

  if (named) DrawShadow(Action, Pose, FrameState, Character);

  FrameCount = FrameCountOf(item, Pose);
  if (FrameCount != 0) {
    // A frame given by the caller wins, then two skill modes hold frame 0; 255 leaves the choice
    // to NextFrame.
    const uint8_t forced = FrameChoice < 255                                        ? FrameChoice
                           : (Character.SkillMode == 1 || Character.SkillMode == 3) ? 0
                                                                                    : 255;
    FrameState = Character.NextFrame(FrameState, forced, now);
    // A copy, so that the pose held on its first frame below does not reset the running
    // FrameState.
    uint8_t frame = FrameState;
    if (AnimPackLevel == 1 && SetNumber == 1 && (Action == 1003 || Action == 1005)) FrameCount = 3;
    if (Character.BodyType == 1 && Pose == 20) frame = 0;
    if (Action >= 1000) ReadFrame(Action, *item, frame, Pose, now);
  }

  const uint32_t figure =
      Character.Kind == 1 || Character.Kind == 2 ? Character.ShipFigure % 1000 : Character.LookNo;
  // The height follows upwards at once but downwards only past 20 pixels, so it does not tremble
  // with the frames: at 120, a frame of 110 changes nothing, 95 gives 95 and 130 gives 130. The
  // line below then holds it to at least 90.
  if (FrameHeight > Character.FigureHeight || FrameHeight < Character.FigureHeight - 20)
    Character.FigureHeight = uint16_t(FrameHeight);
  if (Character.FigureHeight < 90 || In(int32_t(figure), 472, 477)) Character.FigureHeight = 90;

  // The figure's box is kept relative to its screen point as it comes in.
  const int32_t baseX = Character.ScreenX, baseY = Character.ScreenY;
  // Widens the figure's box by what was just placed. The first layer with a place sets the box; a
  // layer that got none leaves it alone.
  const auto addToBox = [&] {
    if (Placed.Left >= Placed.Right || Placed.Top >= Placed.Bottom) return;
    const TRect r{Placed.Left - baseX, Placed.Top - baseY, Placed.Right - baseX,
                  Placed.Bottom - baseY};
    TRect& box = Character.FigureBox;
    if (box.Left >= box.Right || box.Top >= box.Bottom) {
      box = r;
      return;
    }
    box = {std::min(box.Left, r.Left), std::min(box.Top, r.Top), std::max(box.Right, r.Right),
           std::max(box.Bottom, r.Bottom)};
  };
  // From here to AdjustForDraw(false) the figure carries temporary places and dyes. A return in
  // between would leave them on the figure.
  Character.AdjustForDraw(true);
  if (Character.FlyState && Character.FlyByte) {
    Character.ScreenX += Character.FlyValueC;
    Character.ScreenY -= Character.FlyValueB;
  }
  if (named) ApplyFigureOffsets(Action, Pose, FrameState, Character, 1);
  std::array<uint8_t, 45> savedDyes;
  const bool dyesChanged = named && ApplyTemporaryDyes(Action, Character, savedDyes);

  bool hovered = false;
  const uint8_t state = Character.EffectState;
  // In these effect states the layer itself is not drawn. DrawFrame is then not called, so the
  // layer reports no hover and leaves the group's light as it was.
  const bool afterImagesOnly =
      Character.EffectByte == 0 &&
      ((state == 4 && Character.EffectCounter < 20) ||
       (state == 5 && Character.EffectCounter < 3) || state == 6 || state == 7);
  if (!afterImagesOnly && FrameCount != 0) {
    hovered = DrawFrame(Action, Character, Software, BlitMode, Alpha, Colour, BlueShift);
    addToBox();
    // On this map the figure is drawn a second time as a reflection: upside down, one figure
    // height lower and blended at 128. The fields changed for it are put back afterwards, and its
    // hover result is not taken, so the mouse does not pick the figure by its reflection.
    if (Software && !LocalInFight() && Player && Player->MapNo == 59841) {
      const int32_t pick = Character.PickId;
      const uint8_t flipped = Character.Flipped;
      Character.Flipped = 1;
      Character.ScreenY += Character.FigureHeight;
      Character.PickId = -2;
      DrawFrame(Action, Character, Software, pbBlend, 128, Colour, BlueShift);
      addToBox();
      Character.Flipped = flipped;
      Character.ScreenY -= Character.FigureHeight;
      Character.PickId = pick;
    }
  }
  if (named) ApplyFigureOffsets(Action, Pose, FrameState, Character, -1);
  if (dyesChanged) Character.Dyes = savedDyes;
  Character.AdjustForDraw(false);

  if (hovered) {
    if (LocalInFight()) {
      if (FightManage) FightManage->SetCursorFighter(Character.PickId);
    } else if (HumManage) {
      HumManage->SetHoverObject(Character.PickId);
    }
  }
  // Taken from the group, not from this layer, so the figure counts as pointed at when the mouse
  // is on another of its layers.
  Character.MouseOver = GroupHover;
  return hovered;
}
