/*
 * Builds each mail record by appending its fields to a string, low byte first; a file is the
 * records joined, so no entries give an empty string.
 */
#include "tools/mail_log_writer.h"

#include <cstring>

std::string MailLogRecord(const TMailLogEntry& entry) {
  std::string out;
  for (int i = 0; i < 4; ++i) out += char((entry.Sender >> (8 * i)) & 0xFF);
  const size_t n = entry.Text.size() < 152 ? entry.Text.size() : 152;
  // A given LengthByte changes this byte alone; the text field keeps its n characters and zero
  // padding.
  out += char(entry.LengthByte >= 0 ? entry.LengthByte : int32_t(n));
  std::string text = entry.Text.substr(0, n);
  text.resize(152, '\0');
  out += text;
  uint64_t bits = 0;
  std::memcpy(&bits, &entry.Sent, sizeof bits);
  for (int i = 0; i < 8; ++i) out += char((bits >> (8 * i)) & 0xFF);
  return out;
}

std::string MailLogFile(const std::vector<TMailLogEntry>& entries) {
  std::string out;
  for (const TMailLogEntry& e : entries) out += MailLogRecord(e);
  return out;
}
