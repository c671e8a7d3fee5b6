// The scripted game server as a program, for trying the client by hand and
// for the end-to-end runs:
//   scripted_server [--port N] [--key K] SCRIPT
// It prints "port N" once it listens, plays the script (its language is in
// tools/server_script.h; the status service's lines are refused) and ends
// when the script is done and the client has gone (exit 1 when an
// expectation failed).
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/settings.h"
#include "tools/scripted_server.h"
#include "tools/server_script.h"

int main(int argc, char** argv) {
  unsigned port = 0;
  unsigned key = TClientSettings::DefaultWireKey;
  std::string scriptPath;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--port" && i + 1 < argc) {
      port = unsigned(std::strtoul(argv[++i], nullptr, 10));
    } else if (a == "--key" && i + 1 < argc) {
      key = unsigned(std::strtoul(argv[++i], nullptr, 0));
    } else {
      scriptPath = a;
    }
  }
  if (scriptPath.empty() || port > 65535 || key > 255) {
    std::cerr << "usage: scripted_server [--port N] [--key K] SCRIPT\n";
    return 2;
  }
  std::ifstream script(scriptPath);
  if (!script) {
    std::cerr << "cannot read " << scriptPath << "\n";
    return 2;
  }
  std::vector<TScriptLine> lines;
  std::string error;
  if (!ReadServerScript(script, scriptPath, lines, error)) {
    std::cerr << error << "\n";
    return 2;
  }

  TScriptedServer server{uint8_t(key), uint16_t(port)};
  if (!server.Listening()) {
    std::cerr << "cannot listen on port " << port << "\n";
    return 2;
  }
  std::cout << "port " << server.Port() << std::endl;
  for (const TScriptLine& line : lines) {
    if (!AddScriptStep(server, line)) {
      std::cerr << scriptPath << ":" << line.Number << ": not a step of the game server\n";
      return 2;
    }
  }

  while (!server.WaitIdle(1000)) {
  }
  if (server.Connections() > 0) server.WaitPeerClosed(24u * 3600u * 1000u);
  for (const auto& f : server.Failures()) std::cerr << f << "\n";
  return server.Failures().empty() ? 0 : 1;
}
