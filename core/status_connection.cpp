/*
 * Turns the status service's byte stream into loads: each socket read goes through
 * TakeStatusBytes, which fills StatusTable and passes the nonzero entries on.
 */
#include "core/status_connection.h"

#include "core/main_window.h"
#include "core/select_server.h"

std::array<uint8_t, 201> StatusTable{};
std::string StatusPending;

namespace {
constexpr int StatusReadTries = 6;
}

void TForm1::OpenStatusConnection(const std::string& address, uint16_t port) {
  // Old loads and a leftover half pair must go before opening, or the new stream would be paired
  // one byte off.
  StatusTable.fill(0);
  ClientSocket3->Port = port;
  ClientSocket3->Address.clear();
  ClientSocket3->Host = address;
  StatusPending.clear();
  ClientSocket3->Open();
}

void TForm1::ClientSocket3Read(TClientSocket& socket) {
  std::string got;
  for (int i = 0; i < StatusReadTries && got.empty(); ++i) got = socket.ReceiveText();
  TakeStatusBytes(got);
}

void TakeStatusBytes(const std::string& got) {
  // One waiting byte and four new ones make two pairs and leave one byte waiting again.
  std::string buf = StatusPending + got;
  StatusPending.clear();
  size_t at = 0;
  for (; buf.size() - at >= 2; at += 2) {
    const uint8_t index = uint8_t(buf[at]);
    // The table has 201 entries; a pair for any other index is ignored.
    if (index < StatusTable.size()) StatusTable[index] = uint8_t(buf[at + 1]);
  }
  StatusPending = buf.substr(at);
  if (Px_SelectServer) {
    // Starts at 1 because SetLoad counts servers from 1.
    for (int32_t i = 1; i <= 200; ++i)
      if (StatusTable[size_t(i)] != 0) Px_SelectServer->SetLoad(i, StatusTable[size_t(i)]);
  }
}

void TForm1::ClientSocket3Error(TClientSocket& socket, TErrorEvent, int& errorCode) {
  socket.Close();
  errorCode = 0;
}
