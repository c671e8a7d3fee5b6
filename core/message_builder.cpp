#include "core/main_window.h"
#include "core/protocol.h"

// Requests are built by code and sub-code; a code or sub-code without a body
// sends nothing, and nothing at all is built until a server was chosen.
void TFConnect::Send(uint8_t code, uint8_t subCode) {
  if (ConnectionOpen == 0 || Form1 == nullptr) return;
  std::string body;
  switch (code) {
    case 0:
      body.push_back('\0');
      break;
    case 10:
      if (subCode != 1) return;
      body = {char(10), char(1)};
      break;
    default:
      return;
  }
  Form1->Hx_AddSedQueue(body);
}
