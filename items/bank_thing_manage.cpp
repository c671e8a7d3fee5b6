#include "items/bank_thing_manage.h"

#include "core/body_reader.h"
#include "fight/calculator.h"
#include "world/player/player.h"

TBankThingManage* BankThingManage = nullptr;

void TBankThingManage::RevBankAdd(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const uint16_t id = in.U16();
  const uint8_t count = in.U8();
  const uint8_t wear = in.U8();
  const uint8_t element = in.U8();
  const uint8_t value = in.U8();
  const uint8_t resistance = in.U8();
  const uint32_t points = in.U32();
  if (Player)
    Player->AddBankItem(id, count, wear, element, value, resistance,
                        TCalculator::SkillLevelFromPoints(id, 0, points), points);
}

void TBankThingManage::RevBankTake(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  const uint16_t id = in.U16();
  const uint8_t count = in.U8();
  if (Player) Player->RemoveBankItems(id, count);
}
