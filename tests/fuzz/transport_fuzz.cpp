// Arbitrary bytes from the game server, cut into arbitrary reads, through
// the read splitting and the receive pump with its dispatcher.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/main_window.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "items/inn_ans_form.h"
#include "tests/fuzz/every_owner.h"
#include "tests/fuzz/run_flags.h"

// Every owner lives across the inputs, and the cases reach most of the client.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  StartRunsWith(argc, argv, {"-detect_leaks=0", "-entropic=0"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TFakeClock& clock = EveryOwnerOnFakeClock();
  clock.Advance(30);
  FCtrl->RecvBuf.clear();
  FCtrl->DispatchHold = 0;
  RevQueue->Clear();
  SedQueue->Clear();
  Form1->Memo1->Clear();

  // The first byte sets the size of the reads, so that frames fall across
  // read boundaries in every way.
  if (size == 0) return 0;
  const size_t piece = size_t(data[0] % 64) + 1;
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  for (size_t at = 0; at < bytes.size(); at += piece) {
    Form1->TakeReceived(bytes.substr(at, piece));
    if (FCtrl->RecvBuf.size() > 65535 + 4) __builtin_trap();
    Form1->Hx_DelRevQueue();
    INNAnsForm->UpdateRest();
  }
  // The frames go on, a quarter of a second apart: a hold on the dispatch (the inn's rest keeps
  // the messages behind it for seven seconds) ends, and what it kept is dispatched. Each rest in
  // the bytes holds anew, so the frames go on as long as a rest or a message goes; a rest still
  // running with nothing behind it is let end too: the next input starts with no hold, and a rest
  // left half done would meet that input's screen transitions in a state the client never sees.
  // The queue must not stand still for 64 frames.
  for (int still = 0; still < 64 && (RevQueue->Count() > 0 || INNAnsForm->Resting != 0);) {
    const auto before = RevQueue->Count();
    const uint8_t resting = INNAnsForm->Resting;
    clock.Advance(250);
    Form1->Hx_DelRevQueue();
    INNAnsForm->UpdateRest();
    still = RevQueue->Count() < before || INNAnsForm->Resting != resting ? 0 : still + 1;
  }
  if (RevQueue->Count() != 0) __builtin_trap();
  return 0;
}
