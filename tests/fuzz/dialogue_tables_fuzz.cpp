// Arbitrary bytes as Data\Talk.Dat or Data\Npc.Dat (the first byte picks
// the file), read as the main window's creation reads it, then asked what
// NPCs, events and scenes ask of it with ids from the bytes: no crash, no
// read outside the file or the table, every index pointing at a record of
// its id. The file is served from memory; the tables are made once and the
// records an input read are emptied after it; the message boxes go to the
// headless recorder, emptied each time.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/dialogs.h"
#include "tests/fuzz/served_file.h"
#include "world/npc_table.h"
#include "world/talk_table.h"

namespace {

uint16_t WordFromEnd(const uint8_t* data, size_t size, size_t back) {
  if (size < back + 2) return uint16_t(back * 7 + 1);
  return uint16_t(data[size - back - 2] | data[size - back - 1] << 8);
}

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void Talk(const uint8_t* data, size_t size) {
  static TServedFile file(FuzzFolder + "Data/Talk.Dat");
  static TFTalk* const talk = new TFTalk;
  file.Serve(data, size);
  talk->LoadFromFile(FuzzFolder + "Data\\Talk.Dat");
  Check(size_t(talk->RecordCount) <= std::min(size / TalkRecordSize, size_t(TalkRecordLimit) + 1));
  for (size_t back : {0u, 2u, 4u}) {
    const uint16_t id = WordFromEnd(data, size, back);
    const uint16_t record = talk->IndexOfId(id);
    Check(record == 0 || talk->Records[record].Id == id);
    Check(talk->TextOfId(id).size() <= TalkTextLimit);
    talk->ReplaceText("%d", "12345", record);
    Check(talk->Records[record].Text.size() <= TalkTextLimit);
  }
  Check(talk->TextOfId(33108).size() <= TalkTextLimit);
  // The next input starts from a table as made.
  for (size_t i = 0; i <= size_t(talk->RecordCount) && i < talk->Records.size(); ++i)
    talk->Records[i] = TTalkRecord{};
  talk->RecordCount = 0;
}

void Npc(const uint8_t* data, size_t size) {
  static TServedFile file(FuzzFolder + "Data/Npc.Dat");
  static TFNpc* const npc = new TFNpc;
  file.Serve(data, size);
  npc->LoadFromFile(FuzzFolder + "Data\\Npc.Dat");
  Check(size_t(npc->RecordCount) <= std::min(size / NpcRecordSize, size_t(NpcRecordLimit) + 1));
  for (size_t back : {0u, 2u, 4u}) {
    const uint16_t id = WordFromEnd(data, size, back);
    const uint16_t record = npc->IndexOfId(id);
    Check(record == 0 || npc->Records[record].NpcId == id);
    TNpcRecordBytes bytes{};
    npc->GetRecord(id, bytes);
    npc->GetLevel(id);
    npc->GetKind(id);
    npc->GetElement(id);
    Check(npc->RecordName(record).size() <= NpcNameLimit);
  }
  // The name search walks the whole table: once an input.
  const std::string name = npc->RecordName(npc->IndexOfId(WordFromEnd(data, size, 0)));
  const uint16_t named = npc->IndexOfName(name);
  Check(named == 0 || npc->Records[named].Name == name);
  Check(npc->RecordName(-1).empty() && npc->RecordName(NpcRecordLimit + 1).empty());
  for (size_t i = 0; i <= size_t(npc->RecordCount) && i < npc->Records.size(); ++i)
    npc->Records[i] = TNpcRecord{};
  npc->RecordCount = 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  if (data[0] % 2 == 0)
    Talk(data + 1, size - 1);
  else
    Npc(data + 1, size - 1);
  DialogRecorder().Clear();
  return 0;
}
