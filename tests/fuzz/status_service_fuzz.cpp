// Arbitrary bytes from the server-status service, cut into arbitrary reads
// (the first byte sets their size), taken as the status socket's reads are
// taken, with the server choice window listing five servers: every load it
// keeps is one it can show, and no odd byte waits longer than one read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/select_server.h"
#include "core/status_connection.h"
#include "platform/application.h"
#include "platform/files.h"
#include "tests/fuzz/served_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TServedFile servers(FuzzFolder + "SERVER.INI");
  static TPx_SelectServer* const window = [] {
    SetAppPath(FuzzFolder);
    const std::string list =
        "1.A*10.0.0.1\r\n2.B*10.0.0.2\r\n3.C*10.0.0.3\r\n4.D*10.0.0.4\r\n"
        "5.E*10.0.0.5\r\n";
    servers.Serve(reinterpret_cast<const uint8_t*>(list.data()), list.size());
    Application = new TApplication;
    Px_SelectServer = new TPx_SelectServer;
    Px_SelectServer->Show();
    if (Px_SelectServer->LoadCount() != 5) __builtin_trap();
    return Px_SelectServer;
  }();
  if (size == 0) return 0;
  StatusTable.fill(0);
  StatusPending.clear();
  for (int32_t i = 1; i <= 5; ++i) window->SetLoad(i, 0);
  const size_t piece = size_t(data[0] % 16) + 1;
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  for (size_t at = 0; at < bytes.size(); at += piece) {
    TakeStatusBytes(bytes.substr(at, piece));
    if (StatusPending.size() > 1) __builtin_trap();
  }
  for (int32_t i = 0; i <= 6; ++i)
    if (window->Load(i) > 3) __builtin_trap();
  return 0;
}
