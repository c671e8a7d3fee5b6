// The local player's purse, bank, sale account and water-war ship stores.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/body_reader.h"
#include "hud/main_status.h"
#include "items/inter_form.h"
#include "items/money_account_form.h"
#include "platform/codepage.h"
#include "world/player/player.h"

namespace {
constexpr int64_t MoneyLimit = 9999999;
constexpr int64_t SaleMoneyLimit = 2000000000;
constexpr uint8_t ShipAssetsLimit = 250;

// The money bank window shows both amounts whenever either changes; the status bar's money
// control tells the money carried.
void RefreshBankWindow() {
  if (MoneyAccountForm) MoneyAccountForm->UpdateAmounts();
}

void RefreshMoneyHint(int32_t money) {
  RefreshBankWindow();
  if (Px_MainStatus)
    Px_MainStatus->SetMoneyHint(cp874("เงินทอง: ") + std::to_string(money) + cp874("ตำลึง"));
}
}  // namespace

// The sums are taken in 64 bits: an amount from the server may be anything,
// and a refused change must not wrap into an accepted one. No change takes an
// amount past the limit or below 0. A spend or a withdrawal still subtracts from
// an amount the server set above the limit: only a negative one, which adds,
// is held to it.
bool TPlayer::AddMoney(int32_t amount) {
  const int64_t sum = int64_t(Money) + amount;
  if (sum > MoneyLimit || sum < 0) return false;
  Money = int32_t(sum);
  RefreshMoneyHint(Money);
  return true;
}

bool TPlayer::SpendMoney(int32_t amount) {
  if (amount > Money) return false;
  const int64_t rest = int64_t(Money) - amount;
  if (amount < 0 && rest > MoneyLimit) return false;
  Money = int32_t(rest);
  RefreshMoneyHint(Money);
  return true;
}

bool TPlayer::AddBankMoney(int32_t amount) {
  const int64_t sum = int64_t(BankMoney) + amount;
  if (sum > MoneyLimit || sum < 0) return false;
  BankMoney = int32_t(sum);
  RefreshBankWindow();
  return true;
}

bool TPlayer::TakeBankMoney(int32_t amount) {
  if (amount > BankMoney) return false;
  const int64_t rest = int64_t(BankMoney) - amount;
  if (amount < 0 && rest > MoneyLimit) return false;
  BankMoney = int32_t(rest);
  RefreshBankWindow();
  return true;
}

// The server's own counts stand as they come, past the limit too.
void TPlayer::ReceiveMoney(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  Money = in.I32();
  SaleMoney = in.I32();
  RefreshMoneyHint(Money);
}

void TPlayer::ReceiveBankMoney(const std::string& data) {
  BankMoney = TBodyReader::Message(data, 1).I32();
  RefreshBankWindow();
}

bool TPlayer::AddSaleMoney(int32_t amount) {
  const int64_t sum = int64_t(SaleMoney) + amount;
  if (sum > SaleMoneyLimit || sum < 0) return false;
  SaleMoney = int32_t(sum);
  return true;
}

bool TPlayer::TakeSaleMoney(int32_t amount) {
  const int64_t rest = int64_t(SaleMoney) - amount;
  if (rest > SaleMoneyLimit || rest < 0) return false;
  SaleMoney = int32_t(rest);
  return true;
}

bool TPlayer::MoneyWindowsClosed() const {
  if (MoneyAccountForm && MoneyAccountForm->Visible) return false;
  if (InterForm && InterForm->Visible) return false;
  return true;
}

bool TPlayer::AddWaterSoldiers(uint16_t count) {
  SailorNow = uint16_t(std::min<int32_t>(SailorNow + count, SailorMax));
  return true;
}

bool TPlayer::AddShipAssets(uint8_t count) {
  JewelNow = uint8_t(std::min<int32_t>(JewelNow + count, ShipAssetsLimit));
  return true;
}

bool TPlayer::AddGunpowder(uint16_t count) {
  ArmsNow = uint16_t(std::min<int32_t>(ArmsNow + count, ArmsMax));
  return true;
}
