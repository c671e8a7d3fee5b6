#include <array>
#include <string>
#include <unordered_map>

#include "core/body_reader.h"
#include "core/dispatch_cases.h"
#include "core/protocol.h"

namespace {
struct TCaseIndex {
  std::array<TCaseHandler, 200> Codes{};
  std::unordered_map<uint16_t, TCaseHandler> SubCodes;
  // The codes with at least one sub-code row: each begins with its sub-code,
  // so a message with nothing after such a code fails there.
  std::array<bool, 200> HasSubCodes{};
  std::array<const TCodeHook*, 200> Hooks{};
};

const TCaseIndex& Cases() {
  static const TCaseIndex index = [] {
    TCaseIndex x;
    for (const TDispatchCases& file : AllDispatchCases()) {
      for (const TCodeCase& c : file.Codes) x.Codes[c.Code] = c.Handler;
      for (const TSubCodeCase& c : file.SubCodes) {
        x.SubCodes.emplace(uint16_t(c.Code << 8 | c.SubCode), c.Handler);
        x.HasSubCodes[c.Code] = true;
      }
      for (const TCodeHook& h : file.Hooks) x.Hooks[h.Code] = &h;
    }
    return x;
  }();
  return index;
}
}  // namespace

std::span<const TDispatchCases> AllDispatchCases() {
  static const std::array<TDispatchCases, 10> all = {
      AccountCases(),  WorldCases(), SocialCases(), OrganCases(),   FightCases(),
      FollowerCases(), EventCases(), ItemCases(),   ServiceCases(), GameCases()};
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
  if (!cases.HasSubCodes[code]) return;
  const TCodeHook* hook = cases.Hooks[code];
  if (hook && hook->Before) hook->Before(data);
  const uint8_t subCode = BodyAt(data, 1).U8();
  const auto found = cases.SubCodes.find(uint16_t(code << 8 | subCode));
  if (found != cases.SubCodes.end()) found->second(data);
  if (hook && hook->After) hook->After(data);
}
