#pragma once
// The demo script's own lines for the socket tests that play a block of it: the bodies of the
// lines of one verb ("reply", "on") from the line that starts with a block's first marker to the
// one that starts with its last (the block's first copy), bytes in hex as the script writes them.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> DemoScriptBodies(const std::string& first, const std::string& last,
                                                 const std::string& verb = "reply") {
  std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/tools/demo_server.script");
  std::vector<std::string> out;
  bool inside = false;
  const std::string head = verb + " ";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(first, 0) == 0) inside = true;
    if (line.rfind(last, 0) == 0) break;
    if (!inside || line.rfind(head, 0) != 0) continue;
    std::istringstream hex(line.substr(head.size()));
    std::string body;
    for (std::string byte; hex >> byte;) body.push_back(char(std::stoi(byte, nullptr, 16)));
    out.push_back(body);
  }
  return out;
}

// The demo script's lines from the line that starts with `first` to the one that starts with
// `last` (the block's first copy), as the script holds them.
inline std::string DemoScriptBlock(const std::string& first, const std::string& last) {
  std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/tools/demo_server.script");
  std::string block;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(first, 0) == 0) inside = true;
    if (line.rfind(last, 0) == 0) break;
    if (inside) block += line + "\n";
  }
  return block;
}
