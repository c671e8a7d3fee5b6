// Arbitrary message bodies straight into the dispatcher, for every code it
// knows, with every owner a case can reach present: no crash, no read past
// the body. A failed read raises, as the receive pump expects.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/body_reader.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "fight/fight_field.h"
#include "tests/fuzz/every_owner.h"
#include "tests/fuzz/run_flags.h"

// Every owner lives across the inputs, and the cases reach most of the client.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  StartRunsWith(argc, argv, {"-detect_leaks=0", "-entropic=0"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = (MakeEveryOwner(), true);
  (void)ready;
  if (size == 0) return 0;
  FCtrl->DispatchHold = 0;
  SedQueue->Clear();
  const uint8_t code = uint8_t(data[0] % 200);
  // A copy of exactly the body's bytes, so that a read past it is caught.
  const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  // A start while a fight runs is dropped: each start the fuzzer makes opens a fight of its own,
  // whose fighters the messages after it find.
  constexpr uint8_t FightStart = 250;
  if (code == 11 && !body.empty() && uint8_t(body[0]) == FightStart) {
    delete FightField;
    FightField = nullptr;
  }
  try {
    FConnect->Receive(code, body);
  } catch (const EReaderError&) {
  }
  return 0;
}
