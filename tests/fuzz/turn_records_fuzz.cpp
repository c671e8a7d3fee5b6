// The turn's messages (50/1, 50/2 and the status list 53/1) through the dispatcher onto a fight
// of seven fighters, then every hit their records could get and the flush, and a bounded stretch
// of steps of the field on a fake clock in which the effects and statuses they started run: no
// crash, no read outside the body. The first byte picks the message, the rest is its body after the
// code byte.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/body_reader.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/fight_number.h"
#include "platform/clock.h"
#include "tests/fuzz/every_owner.h"
#include "tests/fuzz/run_flags.h"
#include "tools/fight_message_writer.h"
#include "tools/npc_writer.h"
#include "world/npc_table.h"

namespace {
FightCombatant TurnFuzzRecord(uint8_t kind, int32_t id, uint8_t row, uint8_t column, uint16_t hp) {
  FightCombatant r;
  r.mode = 1;
  r.kind = kind;
  r.id = id;
  r.row = row;
  r.column = column;
  r.maxHp = 100;
  r.hp = hp;
  r.level = 5;
  return r;
}

// The monsters of the fight in the NPC table, written once before the first input; the archer's
// record byte 44 is a weapon sound.
void LoadTurnFuzzNpcs() {
  std::vector<NpcEntry> npcs;
  for (const uint16_t id : {20001, 37008, 20002, 20003, 42170}) {
    NpcEntry e;
    e.npcId = id;
    e.name = "n" + std::to_string(id);
    e.kind = id == 20003 ? 4 : 6;
    e.look = 301;
    e.hp = id == 20001 ? 7u << 16 | 100 : 100;
    npcs.push_back(e);
  }
  const std::vector<uint8_t> bytes = NpcFile(npcs);
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("turn_records_fuzz_" + std::to_string(getpid()) + ".Dat");
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  FNpc->LoadFromFile(path.string());
  std::filesystem::remove(path);
}

// The own player (the owners' id 0) on (2, 2), monsters, a dead one, another player and a
// follower of the own player.
const std::string& TurnFuzzFight() {
  static const std::string start =
      FightStartMessage(3, 0,
                        {TurnFuzzRecord(2, 0, 2, 2, 100), TurnFuzzRecord(6, 20001, 1, 2, 100),
                         TurnFuzzRecord(6, 37008, 1, 3, 100), TurnFuzzRecord(6, 20002, 0, 1, 0),
                         TurnFuzzRecord(2, 6100, 3, 1, 100), TurnFuzzRecord(4, 20003, 2, 0, 100),
                         TurnFuzzRecord(6, 42170, 0, 4, 100)});
  return start;
}
}  // namespace

// Every owner lives across the inputs.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  StartRunsWith(argc, argv, {"-detect_leaks=0"});
  return 0;
}

// The frames the field is stepped after each message (stepped only: its drawing is the world
// frame target's), and the time each moves on: the effects' steps wait on the clock, so each
// frame moves it as far as several of the frame loop's would.
constexpr int TurnFuzzFrames = 8;
constexpr uint32_t TurnFuzzFrameMs = 250;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TFakeClock& clock = EveryOwnerOnFakeClock();
  static bool ready = (LoadTurnFuzzNpcs(), true);
  (void)ready;
  if (size < 2) return 0;
  // The fight is made once, in place of the owners' empty field; each input finds its fighters
  // as the start placed them.
  static bool started = false;
  if (!started) {
    started = true;
    delete FightField;
    FightField = nullptr;
    FCtrl->DispatchHold = 0;
    const std::string& start = TurnFuzzFight();
    FConnect->Receive(uint8_t(start[0]), start.substr(1));
  }
  if (!FightField) return 0;
  FCtrl->DispatchHold = 0;
  for (int32_t p = 0; p < FighterPlaces; ++p) {
    TFightHum* f = FightField->Fighter(p);
    if (!f || !f->InUse()) continue;
    f->Hp = f->MaxHp;
    f->KnockOff = 0;
    f->StateLook = uint8_t(100 + p * 2);
    f->Numbers.clear();
  }
  static constexpr uint8_t Codes[] = {50, 50, 53};
  static constexpr uint8_t SubCodes[] = {1, 2, 1};
  const size_t pick = data[0] % 3;
  // Exactly the body's bytes, so that a read past them is caught.
  std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  body[0] = char(SubCodes[pick]);
  try {
    FConnect->Receive(Codes[pick], body);
  } catch (const EReaderError&) {
  }
  for (int32_t p = 0; p < FighterPlaces && FightField; ++p) {
    TFightHum* f = FightField->Fighter(p);
    if (!f) continue;
    const std::vector<TEffectRecord> records = f->Effects;
    uint8_t hits = 1;
    for (const TEffectRecord& r : records) {
      f->ShowHit(r.Row, r.Column, uint8_t(1 + hits % 2), hits);
      f->ApplyHit(r.Row, r.Column, 30, hits);
      hits = uint8_t(hits % 4 + 1);
    }
    f->FlushEffects(hits);
    f->UpdateNumbers();
    f->DrawNumbers();
  }
  for (int frame = 0; frame < TurnFuzzFrames && FightField; ++frame) {
    clock.Advance(TurnFuzzFrameMs);
    FightField->Update();
  }
  return 0;
}
