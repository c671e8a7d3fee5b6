// The message builder: Send finds the row of (code, sub-code) in the request
// table and queues what its builder makes.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/main_window.h"
#include "core/protocol.h"
#include "core/request_table.h"
#include "platform/wipe_text.h"

std::span<const TRequestRows> AllRequestRows() {
  static const std::array all{
      AccountRequests(), WorldRequests(),  FightRequests(), FollowerRequests(), ItemRequests(),
      HudRequests(),     SocialRequests(), GameRequests(),  TradeRequests(),
      ServiceRequests(),  // the NPC services
      OrganRequests(),
  };
  return all;
}

const TRequestRow* FindRequest(uint8_t code, uint8_t subCode) {
  // Each code's rows by sub-code, and its whole-code row, filled once.
  struct TIndex {
    std::array<std::array<const TRequestRow*, 256>, 256> Pairs{};
    std::array<const TRequestRow*, 256> Whole{};
  };
  static const std::unique_ptr<const TIndex> index = [] {
    auto built = std::make_unique<TIndex>();
    for (const TRequestRows rows : AllRequestRows()) {
      for (const TRequestRow& row : rows) {
        if (row.SubCode == WholeCode) {
          built->Whole[row.Code] = &row;
        } else {
          built->Pairs[row.Code][uint8_t(row.SubCode)] = &row;
        }
      }
    }
    return built;
  }();
  if (const TRequestRow* row = index->Pairs[code][subCode]) return row;
  return index->Whole[code];
}

std::optional<std::string> BuildRequest(uint8_t code, uint8_t subCode) {
  const TRequestRow* row = FindRequest(code, subCode);
  if (!row || !row->Build) return std::nullopt;
  return row->Build(subCode);
}

// Requests are built by code and sub-code; a code or sub-code without a row
// or whose holder gives no body sends nothing, and nothing at all is built
// until a server was chosen.
void TFConnect::Send(uint8_t code, uint8_t subCode) {
  if (ConnectionOpen == 0 || Form1 == nullptr) return;
  const TRequestRow* row = FindRequest(code, subCode);
  if (!row) return;
  if (row->BuildMany) {
    for (const std::string& body : row->BuildMany()) Form1->Hx_AddSedQueue(body);
  } else {
    std::optional<std::string> body = row->Build(subCode);
    if (!body) return;
    Form1->Hx_AddSedQueue(*body);
    // A body may hold a password or an identity card number (the login, the
    // identity registration); the queue has its copy now.
    WipeText(*body);
  }
  if (row->Queued) row->Queued();
}
