#pragma once
// Data\Talk.Dat made at test time: 257-byte records (a u16 id, then a short
// string of up to 254 bytes), the header record first. The fields are
// written plain, as the client reads them.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct TalkLine {
  uint16_t id = 0;
  std::string text;  // code-page bytes, cut to 254
};

// The header (its id the version, its text headerText), then the lines in
// the order given.
std::vector<uint8_t> TalkFile(const std::vector<TalkLine>& lines, uint16_t version = 2,
                              const std::string& headerText = "");

// Header-only Data\Talk.Dat and Data\Npc.Dat under their names in a game
// folder: a folder without them makes the main window's creation report
// each missing file in a message box.
std::vector<std::pair<std::string, std::string>> EmptyDialogueTables();
