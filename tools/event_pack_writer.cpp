/*
 * Serialises event records held in memory into the bytes of an event pack. EncodeEveBlob appends a
 * map's sections to one TBodyBuilder in a fixed order, leaving the shapes that recur to the small
 * helpers, and EventPack sets finished blobs behind an index of names and offsets. The sections
 * carry no tags, so a reader finds a field only by consuming everything before it, and a changed
 * width or order shifts all that follows.
 */
#include "tools/event_pack_writer.h"

#include "tools/body_builder.h"

namespace {

// A short string of `width` bytes: its length byte, the characters, zeros.
void Short(TBodyBuilder& b, const std::string& s, size_t width) {
  // The length byte takes one of the width bytes, so at width 9 "abc" becomes 3, the three
  // characters and five zeros, while a longer name is cut to 8 characters.
  const std::string chars = s.substr(0, width - 1);
  b.U8(uint8_t(chars.size()));
  b.Text(chars + std::string(width - 1 - chars.size(), '\0'));
}

void Zone(TBodyBuilder& b, const TZone& z) {
  b.U16(z.Number).U16(z.EventCount);
  // Ids are counted from 1 and slot 0 is skipped. A count beyond the list is padded with zeros:
  // EventCount 3 with two elements in EventIds writes EventIds[1], 0, 0.
  for (size_t i = 1; i <= z.EventCount; ++i) b.U8(i < z.EventIds.size() ? z.EventIds[i] : 0);
  b.I32(z.X).I32(z.Y).I32(z.Columns).I32(z.Rows);
}

void Area(TBodyBuilder& b, const TArea& a) {
  b.I32(a.Top).I32(a.Left).I32(a.Width).I32(a.Height);
}

void Role(TBodyBuilder& b, const TRole& r) {
  b.U16(r.Id).U16(r.NpcId).U16(r.EventCount);
  for (size_t i = 1; i <= r.EventCount; ++i) b.U8(i < r.EventIds.size() ? r.EventIds[i] : 0);
  b.U8(r.ExtraCount);
  for (size_t i = 1; i <= r.ExtraCount; ++i) b.U8(i < r.ExtraIds.size() ? r.ExtraIds[i] : 0);
  b.U8(r.PathLast);
  // PathLast is the last index, not a count, so 0 still writes one point. Path must hold PathLast
  // + 1 points, as there is no zero padding here.
  for (size_t i = 0; i <= r.PathLast; ++i) b.I32(r.Path[i].X).I32(r.Path[i].Y);
  b.U8(r.MoveKind).U8(r.PathMode).U8(r.B2).U8(r.Direction).U16(r.StepDelay).U8(r.SpeedFactor);
  for (int32_t l : {r.L1, r.L2, r.L3, r.L4, r.L5, r.L6}) b.I32(l);
  b.I32(r.X).I32(r.Y).U8(r.StartHidden).U8(r.StartState).U16(r.HorseId).U8(r.B1).U8(r.Seated);
  Area(b, r.Area);
  Area(b, r.ChaseArea);
  b.U8(r.ChaseSpeed).U16(r.ZoneRadius);
}

void Enemies(TBodyBuilder& b, const std::vector<TEnemy>& side) {
  b.U16(uint16_t(side.size()));
  for (const TEnemy& e : side) b.U16(e.Id).U16(e.NpcId).U8(e.B1).U8(e.B2);
}

}  // namespace

std::string EncodeEveBlob(const EveBlob& blob) {
  TBodyBuilder b;
  b.U16(blob.headerWord);
  Short(b, blob.title, 101);
  // The role count takes 32 bits, the counts of the other sections 16. An empty section still
  // writes its count.
  b.I32(int32_t(blob.roles.size()));
  for (const TRole& r : blob.roles) Role(b, r);
  b.U16(uint16_t(blob.goods.size()));
  for (const TGoods& g : blob.goods) b.U8(g.B1).U16(g.W1).I32(g.L1).I32(g.L2).U16(g.W2);
  b.U16(uint16_t(blob.doors.size()));
  for (const TDoor& d : blob.doors) {
    Zone(b, d);
    b.U8(d.Marker.Kind).U16(d.Marker.X).U16(d.Marker.Y);
  }
  b.U16(uint16_t(blob.mines.size()));
  for (const TMine& m : blob.mines) {
    Zone(b, m);
    b.U8(m.B1);
  }
  b.U16(uint16_t(blob.surfaces.size()));
  for (const EveSurface& s : blob.surfaces) {
    // The entry count comes from the vector, while keptCount goes out as given, so the two may
    // disagree.
    b.U16(s.number).U16(s.W1).U8(uint8_t(s.entries.size())).U8(s.B1).U8(s.keptCount);
    b.U8(s.WindowKind);
    for (const TSurfaceEntry& e : s.entries) b.U16(e.Id).U8(e.Source).U8(e.Group).U8(e.Flag);
  }
  b.U16(uint16_t(blob.entryPoints.size()));
  for (const EveEntryPoint& e : blob.entryPoints) {
    const TEntryPoint& p = e.point;
    b.U16(e.number).U16(p.W1).U16(p.W2).I32(p.L1).I32(p.L2).U8(p.ArrivalByte);
    Short(b, p.Name, 21);
    b.U16(p.W3).U8(p.B1);
  }
  b.U16(uint16_t(blob.pairRecords.size()));
  for (const EvePairRecord& e : blob.pairRecords) {
    const TPairRecord& p = e.pairs;
    b.U16(e.number).U16(p.W1).U8(p.B1).U8(p.PairCount);
    // All of ListA goes before all of ListB, again from index 1: PairCount 2 writes A[1], A[2],
    // B[1], B[2].
    for (size_t i = 1; i <= p.PairCount; ++i) b.U8(i < p.ListA.size() ? p.ListA[i] : 0);
    for (size_t i = 1; i <= p.PairCount; ++i) b.U8(i < p.ListB.size() ? p.ListB[i] : 0);
    b.U8(p.B2);
  }
  b.U16(uint16_t(blob.events.size()));
  for (const EveEvent& e : blob.events) {
    b.U16(e.number);
    Short(b, e.name, 9);
    b.I32(e.L1).U8(uint8_t(e.conditions.size()));
    for (const EveCondition& c : e.conditions) {
      const TLogic& l = c.logic;
      // The fields of c.logic and of the condition itself interleave here, so neither can be
      // written as a unit. A condition takes 23 bytes, plus 14 for each result.
      b.U8(l.B1).U8(l.B2).U16(l.W1).U8(l.B3).U8(c.B6).I32(l.L1);
      for (uint8_t d : c.Data) b.U8(d);
      b.U8(c.B7).U8(l.B4).U16(c.W2).U8(uint8_t(c.results.size()));
      for (const TResult& r : c.results)
        b.U16(r.ResultId)
            .U8(r.Param)
            .U8(r.Kind)
            .U8(r.Sub)
            .U16(r.Target)
            .U8(r.Op)
            .I32(r.Value)
            .U16(r.Ref);
    }
  }
  b.U16(uint16_t(blob.fights.size()));
  for (const EveFight& f : blob.fights) {
    b.U16(f.number).U8(f.B1).U8(f.B2).U8(f.B3);
    Enemies(b, f.sideA);
    Enemies(b, f.sideB);
    b.U16(uint16_t(f.fightEvents.size()));
    for (const EveFightEvent& e : f.fightEvents) {
      b.U16(e.Id);
      Short(b, e.name, 9);
      b.U8(uint8_t(e.wins.size()));
      for (const TWinCondition& w : e.wins)
        b.U8(w.B1).U8(w.B2).U16(w.W1).U8(w.B3).I32(w.L1).U8(w.B4).U16(w.W2).U8(w.B5);
    }
  }
  return b.Bytes();
}

std::vector<uint8_t> EventPack(const std::vector<EveMap>& maps) {
  TBodyBuilder b;
  b.U16(uint16_t(maps.size()));
  // Offsets count from the start of the pack, past the 2-byte count and the index. With two maps
  // the first blob is at 66, and if it has 100 bytes the second is at 166.
  uint32_t offset = uint32_t(2 + maps.size() * 32);
  for (const EveMap& m : maps) {
    Short(b, m.name, 24);
    b.U32(offset).U32(0);
    offset += uint32_t(m.blob.size());
  }
  // Must keep the index's order and add no padding, or the offsets above no longer point at their
  // blobs.
  for (const EveMap& m : maps) b.Text(m.blob);
  const std::string& bytes = b.Bytes();
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}
