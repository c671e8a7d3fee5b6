#include <array>
#include <string>
#include <unordered_map>

#include "core/body_reader.h"
#include "core/dispatch_cases.h"
#include "core/protocol.h"

namespace {
// Codes that begin with a sub-code, whether their handlers are wired or not: each reads
// it, so a message with nothing after its code fails there.
bool HasSubCodeCase(uint8_t code) {
  switch (code) {
    case 1:
    case 2:
    case 5:
    case 6:
    case 8:
    case 9:
    case 11:
    case 13:
    case 14:
    case 15:
    case 16:
    case 19:
    case 20:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case 29:
    case 30:
    case 32:
    case 33:
    case 35:
    case 36:
    case 37:
    case 38:
    case 39:
    case 40:
    case 41:
    case 42:
    case 43:
    case 44:
    case 45:
    case 46:
    case 50:
    case 51:
    case 52:
    case 53:
    case 54:
    case 55:
    case 56:
    case 57:
    case 58:
    case 59:
    case 60:
    case 61:
    case 62:
    case 63:
    case 64:
    case 65:
    case 66:
    case 67:
    case 69:
    case 70:
    case 71:
    case 72:
    case 199:
      return true;
    default:
      return false;
  }
}

struct TCaseIndex {
  std::array<TCaseHandler, 200> Codes{};
  std::unordered_map<uint16_t, TCaseHandler> SubCodes;
};

const TCaseIndex& Cases() {
  static const TCaseIndex index = [] {
    TCaseIndex x;
    for (const TDispatchCases& file : AllDispatchCases()) {
      for (const TCodeCase& c : file.Codes) x.Codes[c.Code] = c.Handler;
      for (const TSubCodeCase& c : file.SubCodes)
        x.SubCodes.emplace(uint16_t(c.Code << 8 | c.SubCode), c.Handler);
    }
    return x;
  }();
  return index;
}
}  // namespace

std::span<const TDispatchCases> AllDispatchCases() {
  static const std::array<TDispatchCases, 8> all = {AccountCases(), WorldCases(), SocialCases(),
                                                    OrganCases(),   FightCases(), ItemCases(),
                                                    ServiceCases(), GameCases()};
  return all;
}

// Server messages by code. Every field is taken through the message reader:
// fields past the end of a short message read as zeros, nothing is read past
// the body, and only a message with nothing after its code byte raises (at
// its sub-code or first field), which the pump drops with its one diagnostic
// line. Codes without a case (10, 17, 18, 21, 28, 34, 47-49, 68, 73-198 and
// anything above 199) and sub-codes without an entry do nothing.
void TFConnect::Receive(uint8_t code, const std::string& data) {
  if (code >= 200) return;
  const TCaseIndex& cases = Cases();
  if (TCaseHandler whole = cases.Codes[code]) return whole(data);
  if (!HasSubCodeCase(code)) return;
  const uint8_t subCode = BodyAt(data, 1).U8();
  const auto found = cases.SubCodes.find(uint16_t(code << 8 | subCode));
  if (found != cases.SubCodes.end()) found->second(data);
}
