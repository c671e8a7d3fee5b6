#pragma once
// Fixture writer of the officer posts file txt\Officer.dat: per officer its NPC number in
// decimal, ".", the name, CR LF, the life text, CR LF; the whole file scrambled by XOR with a
// one-byte key.
#include <cstdint>
#include <string>
#include <vector>

struct OfficerEntry {
  uint32_t number = 0;
  std::string name;
  std::string description;
};

// The records as plain text.
std::string OfficerText(const std::vector<OfficerEntry>& entries);
// Text scrambled with the key, as the file holds it.
std::string ScrambledOfficerFile(const std::string& text, uint8_t key);
