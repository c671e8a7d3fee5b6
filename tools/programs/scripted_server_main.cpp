// The scripted game server as a program, for trying the client by hand and
// for the end-to-end runs:
//   scripted_server [--port N] [--key K] SCRIPT
// It prints "port N" once it listens, plays the script and ends when the
// script is done and the client has gone (exit 1 when an expectation failed).
// Script lines, bytes in hex:
//   expect 00              the client's next body
//   reply 01 09 05 [split 2,7]
//   stray AA BB            bytes outside any frame
//   drip 01 09 05          a frame one byte at a time
//   drop                   close the connection
//   pause 200              milliseconds
// Empty lines and lines starting with # are skipped.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/settings.h"
#include "tools/scripted_server.h"

namespace {
bool ParseHex(std::istringstream& in, std::string& out, std::vector<size_t>& split) {
  std::string word;
  while (in >> word) {
    if (word == "split") {
      std::string list;
      if (!(in >> list)) return false;
      std::stringstream ls(list);
      std::string n;
      while (std::getline(ls, n, ',')) split.push_back(std::strtoul(n.c_str(), nullptr, 10));
      continue;
    }
    char* end = nullptr;
    const unsigned long v = std::strtoul(word.c_str(), &end, 16);
    if (*end != '\0' || v > 255) return false;
    out.push_back(char(v));
  }
  return true;
}
}  // namespace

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

  TScriptedServer server{uint8_t(key), uint16_t(port)};
  if (!server.Listening()) {
    std::cerr << "cannot listen on port " << port << "\n";
    return 2;
  }
  std::cout << "port " << server.Port() << std::endl;

  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    std::istringstream in(line);
    std::string verb;
    if (!(in >> verb) || verb[0] == '#') continue;
    std::string bytes;
    std::vector<size_t> split;
    if (verb == "drop") {
      server.Drop();
    } else if (verb == "pause") {
      unsigned ms = 0;
      in >> ms;
      server.Pause(ms);
    } else if (ParseHex(in, bytes, split) &&
               (verb == "expect" || verb == "reply" || verb == "stray" || verb == "drip")) {
      if (verb == "expect") server.Expect(bytes);
      if (verb == "reply") server.Reply(bytes, split);
      if (verb == "stray") server.Raw(bytes, split);
      if (verb == "drip") server.Drip(bytes);
    } else {
      std::cerr << scriptPath << ":" << number << ": cannot read \"" << line << "\"\n";
      return 2;
    }
  }

  while (!server.WaitIdle(1000)) {
  }
  if (server.Connections() > 0) server.WaitPeerClosed(24u * 3600u * 1000u);
  for (const auto& f : server.Failures()) std::cerr << f << "\n";
  return server.Failures().empty() ? 0 : 1;
}
