#include "tests/kit/server_list_fixture.h"

#include <string>

#include "core/select_server.h"
#include "platform/files.h"

void ListServers(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i)
    text += ".Server " + std::to_string(i) + "*10.0.0." + std::to_string(i % 250 + 1) + "\r\n";
  WriteWholeFile(AppPath + "SERVER.INI", text);
  Px_SelectServer->Show();
}
