/*
 * Reads the index of the event pack and, for one map at a time, turns that map's blob into the
 * objects of TEventTables. ReadPackIndex has to run first, since LoadEventFile finds a blob's
 * offset through the names it gathered. The blob is one unbroken stream without section offsets,
 * so the readers must consume every field in order, unused ones too. A value beyond its limit
 * throws, and LoadEventFile turns the exception into a message.
 */
#include "world/events/event_pack.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "core/body_reader.h"
#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "world/events/event_objects.h"

namespace {

// Every limit of the format filled gives a blob of about 4 MB; no reading
// of a blob takes more of the pack than this.
constexpr size_t LargestBlob = size_t(8) << 20;
// Kept as text because it serves both as a name to find in the index and as input to MapNumber.
constexpr const char* FallbackMap = "12003";

void Tell(const std::string& big5) {
  ShowMessage(big5, CP_BIG5);
}

// Only ASCII capitals change, whatever the locale.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return s;
}

// A short string stored in `width` bytes: its length byte, then at most
// width - 1 characters.
std::string ShortString(TBodyReader& in, size_t width) {
  // The field takes all of its `width` bytes whatever the length byte says, so the reader always
  // ends at the next field. With width 24 and length 9, 24 bytes are consumed and 9 characters
  // returned; a length of 200 is cut to 23.
  const uint8_t length = in.U8();
  const std::string chars = in.Block(width - 1);
  return chars.substr(0, std::min<size_t>(length, width - 1));
}

// A scrambled text of `width` bytes, unscrambled and cut to `keep`.
std::string Scrambled(TBodyReader& in, size_t width, size_t keep) {
  return UnscrambleEventText(ShortString(in, width)).substr(0, keep);
}

// The offset counts from the start of the blob, not of the pack, and lies just behind the
// offending value, which has been read by then.
[[noreturn]] void Malformed(const char* what, size_t at) {
  throw std::runtime_error("Eve.Emg: " + std::string(what) + " out of range at offset " +
                           std::to_string(at));
}

// A count or a record number checked against the format's limit.
size_t Within(size_t value, size_t limit, const char* what, const TBodyReader& in) {
  // The limit itself is allowed because the arrays have one element more than their limit. Zero
  // passes too: as a count it reads nothing, as a record number it replaces the blank element.
  if (value > limit) Malformed(what, in.Offset());
  return value;
}

// The vertical value comes before the horizontal one, unlike the X, Y pairs elsewhere in the blob.
void ReadArea(TBodyReader& in, TArea& a) {
  a.Top = in.I32();
  a.Left = in.I32();
  a.Width = in.I32();
  a.Height = in.I32();
}

// Fills elements 1..count and leaves element 0 alone, so the array must hold count + 1 bytes;
// callers check the count first.
void ReadIds(TBodyReader& in, uint8_t* ids, size_t count) {
  for (size_t i = 1; i <= count; ++i) ids[i] = in.U8();
}

void ReadRoles(TBodyReader& in, TEventTables& t) {
  // The role count is a signed 32-bit value, while the other tables start with 16 bits.
  const int32_t count = in.I32();
  if (count < 0) Malformed("role count", in.Offset());
  const size_t records = Within(size_t(count), RoleLimit, "role count", in);
  for (size_t n = 1; n <= records; ++n) {
    auto r = std::make_unique<TRole>();
    r->Id = in.U16();
    r->NpcId = in.U16();
    // EventIds has 32 elements and element 0 is not used, which leaves room for 31.
    r->EventCount = uint16_t(Within(in.U16(), 31, "role event count", in));
    ReadIds(in, r->EventIds.data(), r->EventCount);
    r->ExtraCount = uint8_t(Within(in.U8(), 50, "role extra count", in));
    ReadIds(in, r->ExtraIds.data(), r->ExtraCount);
    r->PathLast = in.U8();
    // PathLast is the last index, not a count: 3 means four points, and 0 still means one. The
    // index is a size_t because a byte could never pass a PathLast of 255 and the loop would not
    // end. Path has 256 elements, so every byte value fits.
    for (size_t i = 0; i <= r->PathLast; ++i) {
      r->Path[i].X = in.I32();
      r->Path[i].Y = in.I32();
    }
    r->MoveKind = in.U8();
    r->PathMode = in.U8();
    r->B2 = in.U8();
    r->Direction = in.U8();
    r->StepDelay = in.U16();
    r->SpeedFactor = in.U8();
    for (int32_t* l : {&r->L1, &r->L2, &r->L3, &r->L4, &r->L5, &r->L6}) *l = in.I32();
    r->X = in.I32();
    r->Y = in.I32();
    r->StartHidden = in.U8();
    r->StartState = in.U8();
    r->HorseId = in.U16();
    r->B1 = in.U8();
    r->Seated = in.U8();
    ReadArea(in, r->Area);
    ReadArea(in, r->ChaseArea);
    r->ChaseSpeed = in.U8();
    r->ZoneRadius = in.U16();
    // A role record carries no table number; its position in the blob is its slot. Goods, doors
    // and mines work the same way, while surfaces, entry points, pair records, events and fights
    // name their own slot.
    t.Roles[n] = std::move(r);
    t.RoleCount = int32_t(n);
  }
}

void ReadGoods(TBodyReader& in, TEventTables& t) {
  const size_t records = Within(in.U16(), GoodsLimit, "goods count", in);
  for (size_t n = 1; n <= records; ++n) {
    auto g = std::make_unique<TGoods>();
    g->B1 = in.U8();
    g->W1 = in.U16();
    g->L1 = in.I32();
    g->L2 = in.I32();
    g->W2 = in.U16();
    t.Goods[n] = std::move(g);
    t.GoodsCount = uint16_t(n);
  }
}

// The part that doors and mines share; each caller reads its own trailing fields right after it.
void ReadZone(TBodyReader& in, TZone& z) {
  z.Number = in.U16();
  // One less than for roles, as a zone's EventIds has only 31 elements.
  z.EventCount = uint16_t(Within(in.U16(), 30, "zone event count", in));
  ReadIds(in, z.EventIds.data(), z.EventCount);
  z.X = in.I32();
  z.Y = in.I32();
  z.Columns = in.I32();
  z.Rows = in.I32();
}

void ReadDoors(TBodyReader& in, TEventTables& t) {
  const size_t records = Within(in.U16(), DoorLimit, "door count", in);
  for (size_t n = 1; n <= records; ++n) {
    auto d = std::make_unique<TDoor>();
    ReadZone(in, *d);
    d->Marker.Kind = in.U8();
    d->Marker.X = in.U16();
    d->Marker.Y = in.U16();
    t.Doors[n] = std::move(d);
    t.DoorCount = uint16_t(n);
  }
}

void ReadMines(TBodyReader& in, TEventTables& t) {
  const size_t records = Within(in.U16(), MineLimit, "mine count", in);
  for (size_t n = 1; n <= records; ++n) {
    auto m = std::make_unique<TMine>();
    ReadZone(in, *m);
    m->B1 = in.U8();
    t.Mines[n] = std::move(m);
    t.MineCount = uint16_t(n);
  }
}

// The entry form that the client drops from every surface.
bool Dropped(const TSurfaceEntry& e) {
  // All three values must match; the same Id with another Source or Group is kept.
  return e.Id == 20393 && e.Source == 1 && e.Group == 3;
}

void ReadSurfaces(TBodyReader& in, TEventTables& t) {
  const size_t records = Within(in.U16(), SurfaceLimit, "surface count", in);
  for (size_t n = 1; n <= records; ++n) {
    // Slot and count are independent: two records numbered 5 and 9 fill those slots and leave
    // SurfaceCount at 2. SurfaceCount is therefore no upper bound for a surface number. A repeated
    // number replaces the earlier object.
    const size_t number = Within(in.U16(), SurfaceLimit, "surface number", in);
    auto s = std::make_unique<TSurface>();
    s->Number = uint16_t(number);
    s->W1 = in.U16();
    const size_t entries = Within(in.U8(), 20, "surface entry count", in);
    s->B1 = in.U8();
    in.U8();  // the kept count, made anew below
    s->WindowKind = in.U8();
    uint8_t kept = 0;
    for (size_t i = 0; i < entries; ++i) {
      TSurfaceEntry e;
      e.Id = in.U16();
      e.Source = in.U8();
      e.Group = in.U8();
      e.Flag = in.U8();
      // Kept entries close up from element 1. If the second of four is dropped, the others land in
      // 1, 2 and 3 and kept ends at 3. A dropped entry has still been read in full, which keeps
      // the stream in step.
      if (!Dropped(e)) s->Entries[++kept] = e;
    }
    s->EntryCount = s->KeptCount = kept;
    t.Surfaces[number] = std::move(s);
    t.SurfaceCount = uint16_t(n);
  }
}

void ReadEntryPoints(TBodyReader& in, TEventTables& t) {
  const size_t records = Within(in.U16(), EntryPointLimit, "entry point count", in);
  for (size_t n = 1; n <= records; ++n) {
    const size_t number = Within(in.U16(), EntryPointLimit, "entry point number", in);
    TEntryPoint e;
    e.W1 = in.U16();
    e.W2 = in.U16();
    e.L1 = in.I32();
    e.L2 = in.I32();
    e.ArrivalByte = in.U8();
    // The stored field is 21 bytes: the length byte and 20 characters.
    e.Name = Scrambled(in, 21, 20);
    e.W3 = in.U16();
    e.B1 = in.U8();
    t.EntryPoints[number] = std::move(e);
    t.EntryPointCount = uint16_t(n);
  }
}

void ReadPairRecords(TBodyReader& in, TEventTables& t) {
  const size_t records = Within(in.U16(), PairRecordLimit, "pair record count", in);
  for (size_t n = 1; n <= records; ++n) {
    const size_t number = Within(in.U16(), PairRecordLimit, "pair record number", in);
    TPairRecord p;
    p.W1 = in.U16();
    p.B1 = in.U8();
    // ListB has 31 elements, one fewer than ListA, and so sets the limit of 30.
    p.PairCount = uint8_t(Within(in.U8(), 30, "pair count", in));
    ReadIds(in, p.ListA.data(), p.PairCount);
    // The lists are stored one after the other, not interleaved: with PairCount 2 the bytes are A1
    // A2 B1 B2. Pair i is ListA[i] with ListB[i].
    ReadIds(in, p.ListB.data(), p.PairCount);
    p.B2 = in.U8();
    t.PairRecords[number] = p;
    t.PairRecordCount = uint16_t(n);
  }
}

// A result takes 14 bytes. Reading it whole before it is stored means a blob ending inside it adds
// no half-filled result.
std::unique_ptr<TResult> ReadResult(TBodyReader& in) {
  auto r = std::make_unique<TResult>();
  r->ResultId = in.U16();
  r->Param = in.U8();
  r->Kind = in.U8();
  r->Sub = in.U8();
  r->Target = in.U16();
  r->Op = in.U8();
  r->Value = in.I32();
  r->Ref = in.U16();
  return r;
}

// The condition goes into its event before its results are read, so that a
// blob ending inside it leaves what was read in the tables.
void ReadCondition(TBodyReader& in, TCondition& c) {
  // The stored order is not that of the struct: B6 lies between B3 and L1, and B4 comes only after
  // Data and B7. TWinCondition shares TLogic but is stored in another order, so the two can't use
  // one reader.
  c.B1 = in.U8();
  c.B2 = in.U8();
  c.W1 = in.U16();
  c.B3 = in.U8();
  c.B6 = in.U8();
  c.L1 = in.I32();
  in.Block(c.Data.data(), c.Data.size());
  c.B7 = in.U8();
  c.B4 = in.U8();
  c.W2 = in.U16();
  const size_t results = Within(in.U8(), 30, "result count", in);
  for (size_t i = 1; i <= results; ++i) {
    c.Results[i] = ReadResult(in);
    c.ResultCount = uint8_t(i);
  }
}

void ReadEvents(TBodyReader& in, TEventTables& t) {
  const size_t records = Within(in.U16(), EventLimit, "event count", in);
  for (size_t n = 1; n <= records; ++n) {
    const size_t number = Within(in.U16(), EventLimit, "event number", in);
    // Stored and counted before its contents are read, so when a later field fails, the event
    // stays with the conditions read so far. ReadFights does the same.
    t.Events[number] = std::make_unique<TEvent>();
    t.EventCount = uint16_t(n);
    TEvent& e = *t.Events[number];
    e.Id = uint16_t(number);
    e.Name = Scrambled(in, 9, 8);
    e.L1 = in.I32();
    const size_t conditions = Within(in.U8(), 30, "condition count", in);
    for (size_t i = 1; i <= conditions; ++i) {
      e.Conditions[i] = std::make_unique<TCondition>();
      e.ConditionCount = uint8_t(i);
      ReadCondition(in, *e.Conditions[i]);
    }
  }
}

// The count is raised only after an enemy is in its slot, so elements 1..count are never null.
void ReadSide(TBodyReader& in, std::array<std::unique_ptr<TEnemy>, 21>& side, uint16_t& count) {
  const size_t enemies = Within(in.U16(), 20, "enemy count", in);
  for (size_t i = 1; i <= enemies; ++i) {
    auto e = std::make_unique<TEnemy>();
    e->Id = in.U16();
    e->NpcId = in.U16();
    e->B1 = in.U8();
    e->B2 = in.U8();
    side[i] = std::move(e);
    count = uint16_t(i);
  }
}

// The caller has already placed this object in its fight, so a failure here leaves it there with
// the win conditions finished so far.
void ReadFightEvent(TBodyReader& in, TFightEvent& f) {
  f.Id = in.U16();
  f.Name = Scrambled(in, 9, 8);
  const size_t wins = Within(in.U8(), 30, "win condition count", in);
  for (size_t i = 1; i <= wins; ++i) {
    auto w = std::make_unique<TWinCondition>();
    w->B1 = in.U8();
    w->B2 = in.U8();
    w->W1 = in.U16();
    w->B3 = in.U8();
    w->L1 = in.I32();
    w->B4 = in.U8();
    w->W2 = in.U16();
    w->B5 = in.U8();
    f.WinConditions[i] = std::move(w);
    f.WinCount = uint8_t(i);
  }
}

void ReadFights(TBodyReader& in, TEventTables& t) {
  const size_t records = Within(in.U16(), FightLimit, "fight count", in);
  for (size_t n = 1; n <= records; ++n) {
    const size_t number = Within(in.U16(), FightLimit, "fight number", in);
    t.Fights[number] = std::make_unique<TFight>();
    t.FightCount = uint16_t(n);
    TFight& f = *t.Fights[number];
    f.Number = uint16_t(number);
    f.B1 = in.U8();
    f.B2 = in.U8();
    f.B3 = in.U8();
    ReadSide(in, f.SideA, f.SideACount);
    ReadSide(in, f.SideB, f.SideBCount);
    const size_t fightEvents = Within(in.U16(), 30, "fight event count", in);
    for (size_t i = 1; i <= fightEvents; ++i) {
      f.FightEvents[i] = std::make_unique<TFightEvent>();
      f.FightEventCount = uint16_t(i);
      ReadFightEvent(in, *f.FightEvents[i]);
    }
  }
}

// Each count follows the records stored, so that a blob that ends early
// leaves no count naming a record that is not there.
void ReadBlob(TBodyReader& in, TEventTables& t) {
  // All counts drop to 0 before the first read, so a section that is never reached reports no
  // records. Only counts are reset here: objects of an earlier blob stay in the slots this one
  // does not fill until TEventTables::Clear empties them.
  t.RoleCount = 0;
  t.GoodsCount = t.DoorCount = t.MineCount = t.SurfaceCount = t.EntryPointCount = 0;
  t.PairRecordCount = t.EventCount = t.FightCount = 0;
  t.HeaderWord = in.U16();
  // Read only to move past its 101 bytes.
  Scrambled(in, 101, 100);  // the title is not kept
  // The order of these calls is the order of the sections in the blob; swapping two would read one
  // section's bytes as the other's.
  ReadRoles(in, t);
  ReadGoods(in, t);
  ReadDoors(in, t);
  ReadMines(in, t);
  ReadSurfaces(in, t);
  ReadEntryPoints(in, t);
  ReadPairRecords(in, t);
  ReadEvents(in, t);
  ReadFights(in, t);
}

// The whole text must be a number: "12003" gives 12003, while "12a", " 12" and an empty name
// throw.
uint16_t MapNumber(const std::string& name) {
  int32_t value = 0;
  const char* end = name.data() + name.size();
  const auto [at, error] = std::from_chars(name.data(), end, value);
  if (name.empty() || error != std::errc() || at != end)
    throw std::runtime_error("'" + name + "' is not a valid integer value");
  return uint16_t(value);
}

}  // namespace

std::string UnscrambleEventText(const std::string& text) {
  return text;
}

void TEventPack::ReadPackIndex(const std::string& path) {
  Names.clear();
  Offsets.clear();
  // BlobBytes uses memory_ while no file is open, so bytes handed over earlier must not outlive
  // this call.
  memory_.clear();
  if (!FileExists(path) || !file_.Open(path)) {
    Tell(cp950("沒有") + "Eve.Emg" + cp950("...請下載更新"));
    return;
  }
  ReadIndex();
}

void TEventPack::ReadPackIndex(std::vector<uint8_t> bytes) {
  Names.clear();
  Offsets.clear();
  // A fresh reader has no open file, which makes BlobBytes turn to memory_. This has to come
  // before ReadIndex, which already fetches its bytes that way.
  file_ = FileReader();
  memory_ = std::move(bytes);
  ReadIndex();
}

void TEventPack::ReadIndex() {
  // The largest index, 65535 entries of 32 bytes after the 2-byte count, is 2097122 bytes and fits
  // within LargestBlob.
  std::string head = BlobBytes(0);
  TBodyReader in(head);
  try {
    const uint16_t count = in.U16();
    // An empty index takes the same path as a short one: the message, and no names.
    if (count == 0) throw std::runtime_error("no entries");
    // The whole index is there before anything of it is kept.
    in.Skip(size_t(count) * EventPackEntrySize);
    in = TBodyReader(head, 2);
    for (size_t i = 0; i < count; ++i) {
      // An entry is 24 bytes of name, 4 of offset and 4 that are passed over, together
      // EventPackEntrySize.
      std::string name = ShortString(in, 24);
      const size_t dot = name.find('.');
      // Cuts the dot and up to three characters after it: "12003.eve" becomes "12003", the form
      // LoadEventFile searches for. A name without a dot stays whole.
      if (dot != std::string::npos) name.erase(dot, 4);
      Names.push_back(std::move(name));
      Offsets.push_back(in.U32());
      in.Skip(4);
    }
  } catch (const std::exception&) {
    // Both lists are emptied together, as name k is only meaningful with offset k.
    Names.clear();
    Offsets.clear();
    Tell("Eve.Emg" + cp950("沒有足夠的資訊...請下載更新"));
  }
}

// The result usually runs on past the wanted blob, because no blob size is kept; the readers stop
// by their own counts. An offset at or behind the end gives an empty string, which then fails at
// the first read.
std::string TEventPack::BlobBytes(uint32_t offset) const {
  if (!file_.IsOpen()) {
    if (offset >= memory_.size()) return {};
    const size_t size = std::min(memory_.size() - offset, LargestBlob);
    return std::string(memory_.begin() + offset, memory_.begin() + offset + size);
  }
  if (offset >= file_.Size()) return {};
  std::string bytes(size_t(std::min<uint64_t>(file_.Size() - offset, LargestBlob)), '\0');
  // Cut to the bytes really read, so a short read looks like a blob that ends early and not like
  // one padded with zeros.
  bytes.resize(file_.ReadAt(offset, bytes.data(), bytes.size()));
  return bytes;
}

void TEventPack::LoadEventFile(const std::string& mapName, TEventTables& tables) const {
  // Done outside the try and before anything can fail, so lookups with number 0 find an object
  // even when the map can't be loaded.
  tables.MakeBlanks();
  try {
    // Comes before the search, so a name that is no number fails here and never reaches the
    // fallback.
    tables.EventMap = MapNumber(mapName);
    // Returns Names.size() when nothing matches. Case is ignored, and the first of several equal
    // names wins.
    const auto find = [this](const std::string& name) {
      const std::string wanted = Lower(name);
      for (size_t k = 0; k < Names.size(); ++k)
        if (Lower(Names[k]) == wanted) return k;
      return Names.size();
    };
    size_t k = find(mapName);
    if (k == Names.size()) {
      // EventMap names the map whose blob is used, so with the fallback it becomes 12003 and
      // differs from the map asked for.
      tables.EventMap = MapNumber(FallbackMap);
      k = find(FallbackMap);
    }
    // Reached when the fallback is absent too, as with an empty index. The message names the map
    // that was asked for, since mapName is unchanged.
    if (k == Names.size()) throw std::runtime_error("erg" + cp950("中找不到") + mapName + ".eve");
    const std::string blob = BlobBytes(Offsets[k]);
    TBodyReader in(blob);
    ReadBlob(in, tables);
  } catch (const std::exception& e) {
    Tell(e.what() + std::string("In <procedure TEventManage.LoadEventFile>"));
  }
}
