/*
 * Formats officer entries as text and, as a separate step, scrambles a finished text.
 */
#include "tools/officer_writer.h"

std::string OfficerText(const std::vector<OfficerEntry>& entries) {
  std::string text;
  for (const OfficerEntry& e : entries)
    text += std::to_string(e.number) + "." + e.name + "\r\n" + e.description + "\r\n";
  return text;
}

std::string ScrambledOfficerFile(const std::string& text, uint8_t key) {
  std::string bytes = text;
  // Applying the same key again restores the text; key 0 leaves it unchanged.
  for (char& c : bytes) c = char(uint8_t(c) ^ key);
  return bytes;
}
