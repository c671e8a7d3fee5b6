/*
 * Applies the server's bank and warship messages to the local player. RevBankItem and
 * RevBankItemRemove change one bank slot each, while RevDockData reads a kind byte and passes the
 * same reader on, so each helper starts just behind that byte. Ship slots go through ShipAt, which
 * turns a bad slot or an absent player into null.
 */
#include "items/water_war_bank_manage.h"

#include <cstdint>

#include "core/body_reader.h"
#include "games/water_war_inn_form.h"
#include "items/bag_entry.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form_plus.h"
#include "world/npc_table.h"
#include "world/player/player.h"

TWaterWarBankManage* WaterWarBankManage = nullptr;

namespace {
constexpr size_t ShipEntrySize = 12;
constexpr size_t ShipNoticeLimit = 27;

// Slot 0 is refused like one past the end; callers drop the change on null.
TPlayer::TShip* ShipAt(uint8_t slot) {
  if (!Player || slot < 1 || slot >= Player->Ships.size()) return nullptr;
  return &Player->Ships[slot];
}

void ReceiveShip(TBodyReader& in) {
  const uint8_t slot = in.U8();
  const uint16_t id = in.U16();
  TPlayer::TShip* ship = ShipAt(slot);
  if (!ship) return;
  // Only the id is written; cargo and the in-use flag keep what the slot held.
  ship->ItemId = id;
  const uint16_t record = FNpc ? FNpc->IndexOfId(id) : 0;
  const std::string name = FNpc ? FNpc->RecordName(record) : std::string();
  // Code page 874 has one byte per character, so the cut at 27 splits none; the prefix takes 13,
  // leaving 14 for the name.
  if (Px_MsgPanel)
    Px_MsgPanel->ShowMessage((cp874("ได้รับเรือรบ:") + name).substr(0, ShipNoticeLimit), 2000, false,
                             0);
}

// fields: the bytes after the sub-code, the kind byte first.
void ReceiveShipList(TBodyReader& in, size_t fields) {
  if (!Player) return;
  const uint8_t current = in.U8();
  Player->CurrentShip = 0;
  for (TPlayer::TShip& s : Player->Ships) s = {};
  Player->CurrentShip = current;
  // The kind and current-ship bytes are taken off first: 30 bytes give 28 / 12 = 2 entries, and
  // the 4 left over are ignored.
  const size_t count = fields >= 2 ? (fields - 2) / ShipEntrySize : 0;
  for (size_t n = 0; n < count; ++n) {
    const uint8_t slot = in.U8();
    TPlayer::TShip entry;
    entry.ItemId = in.U16();
    for (uint16_t& c : entry.Cargo) c = in.U16();
    entry.InUse = in.Bool() ? 1 : 0;
    // The entry is read whole before its slot is judged, so a bad slot is dropped without shifting
    // the entries after it.
    if (TPlayer::TShip* ship = ShipAt(slot)) *ship = entry;
  }
}

void RemoveShip(TBodyReader& in) {
  const uint8_t slot = in.U8();
  TPlayer::TShip* ship = ShipAt(slot);
  if (!ship) return;
  // ResetShipSlots runs while CurrentShip and the ship's entry still stand; both are cleared
  // afterwards.
  if (slot == Player->CurrentShip) {
    Player->ResetShipSlots();
    Player->CurrentShip = 0;
  }
  *ship = {};
  // The dock's selection names no ship once one has gone.
  if (WaterWarInnForm) WaterWarInnForm->SelectedShip = 0;
}
}  // namespace

void TWaterWarBankManage::RevBankItem(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  if (Player) PutBagEntry(Player->WaterWarBank, ReadBagEntry(in));
}

void TWaterWarBankManage::RevBankItemRemove(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const uint8_t slot = in.U8();
  const uint8_t count = in.U8();
  if (Player && slot < Player->WaterWarBank.size()) Player->WaterWarBank[slot].Remove(count);
}

void TWaterWarBankManage::RevDockData(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  // The lists' counts are taken from the bytes after the sub-code.
  const size_t fields = data.empty() ? 0 : data.size() - 1;
  switch (in.U8()) {
    case 1:
      ReceiveShip(in);
      break;
    case 2:
      ReceiveShipList(in, fields);
      break;
    case 3:
      RemoveShip(in);
      break;
    case 4: {
      if (!Player) break;
      const size_t count = fields >= 1 ? (fields - 1) / BagEntrySize : 0;
      // Unlike the ship list, the bank is not emptied here first.
      for (size_t n = 0; n < count; ++n) PutBagEntry(Player->WaterWarBank, ReadBagEntry(in));
      break;
    }
    default:
      break;
  }
}
