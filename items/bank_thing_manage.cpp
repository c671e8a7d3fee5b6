#include "items/bank_thing_manage.h"

#include <array>

#include "core/body_reader.h"
#include "fight/calculator.h"
#include "world/player/player.h"

TBankThingManage* BankThingManage = nullptr;

namespace {
using TBankPage = std::array<TBankThing, 51>;
constexpr size_t BankEntrySize = 12;

uint8_t FreeSlotOf(const TBankPage& page) {
  for (size_t slot = 1; slot < page.size(); ++slot)
    if (page[slot].Count == 0) return uint8_t(slot);
  return 0;
}

uint8_t StackOf(const TBankPage& page, uint16_t id, bool needRoom) {
  for (size_t slot = 1; slot < page.size(); ++slot) {
    const TBankThing& s = page[slot];
    if (s.Count > 0 && s.Id == id && (!needRoom || s.Count < TBaseThing::StackLimit))
      return uint8_t(slot);
  }
  return 0;
}

// One entry of a bank list or put: slot, id, count, four attributes, growth points. A slot
// outside the page names nothing and is passed over.
void PutBankEntry(TBankPage& page, TBodyReader& in) {
  const uint8_t slot = in.U8();
  const uint16_t id = in.U16();
  const uint8_t count = in.U8();
  std::array<uint8_t, 4> a{};
  for (uint8_t& b : a) b = in.U8();
  const uint32_t points = in.U32();
  if (slot == 0 || slot >= page.size()) return;
  page[slot].Put(id, count, a[0], a[1], a[2], a[3],
                 TCalculator::SkillLevelFromPoints(id, 0, points), points);
}

// Replies 30/1 and 30/9: whole entries only; a shorter tail is not one.
void PutBankList(TBankPage& page, const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const size_t entries = in.Remaining() / BankEntrySize;
  for (size_t k = 0; k < entries; ++k) PutBankEntry(page, in);
}

void RemoveFromBankSlot(TBankPage& page, const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const uint8_t slot = in.U8();
  const uint8_t count = in.U8();
  if (slot != 0 && slot < page.size()) page[slot].Remove(count);
}

// Replies 30/2 and 30/10: id, count, four attributes, growth points.
template <void (TPlayer::*Add)(uint16_t, int32_t, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t,
                               uint32_t)>
void AddToBankPage(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const uint16_t id = in.U16();
  const uint8_t count = in.U8();
  std::array<uint8_t, 4> a{};
  for (uint8_t& b : a) b = in.U8();
  const uint32_t points = in.U32();
  if (Player)
    (Player->*Add)(id, count, a[0], a[1], a[2], a[3],
                   TCalculator::SkillLevelFromPoints(id, 0, points), points);
}
}  // namespace

uint8_t TBankThingManage::FirstFreeBankSlot() const {
  return Player ? FreeSlotOf(Player->BankPage1) : 0;
}

uint8_t TBankThingManage::FindBankItem(uint16_t id, bool needRoom) const {
  return Player ? StackOf(Player->BankPage1, id, needRoom) : 0;
}

uint8_t TBankThingManage::FirstFreeBank2Slot() const {
  return Player ? FreeSlotOf(Player->BankPage2) : 0;
}

uint8_t TBankThingManage::FindBank2Item(uint16_t id, bool needRoom) const {
  return Player ? StackOf(Player->BankPage2, id, needRoom) : 0;
}

void TBankThingManage::RevBankList(const std::string& data) {
  if (Player) PutBankList(Player->BankPage1, data);
}

void TBankThingManage::RevBankAdd(const std::string& data) {
  AddToBankPage<&TPlayer::AddBankItem>(data);
}

void TBankThingManage::RevBankTake(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const uint16_t id = in.U16();
  const uint8_t count = in.U8();
  if (Player) Player->RemoveBankItems(id, count);
}

void TBankThingManage::RevBankPut(const std::string& data) {
  if (!Player) return;
  TBodyReader in = TBodyReader::Message(data, 1);
  PutBankEntry(Player->BankPage1, in);
}

void TBankThingManage::RevBankRemove(const std::string& data) {
  if (Player) RemoveFromBankSlot(Player->BankPage1, data);
}

void TBankThingManage::RevBankEmpty(const std::string&) {
  if (!Player) return;
  for (size_t slot = 1; slot < Player->BankPage1.size(); ++slot)
    Player->BankPage1[slot].Remove(TBaseThing::StackLimit);
}

void TBankThingManage::RevBank2List(const std::string& data) {
  if (Player) PutBankList(Player->BankPage2, data);
}

void TBankThingManage::RevBank2Add(const std::string& data) {
  AddToBankPage<&TPlayer::AddBankPage2Item>(data);
}

void TBankThingManage::RevBank2Remove(const std::string& data) {
  if (Player) RemoveFromBankSlot(Player->BankPage2, data);
}
