#pragma once
// Fixtures of the mail readers' local files (the message logs log<id>.dat and the unread-mail
// files UnReadMsg.dat): runs of 165-byte mail records with no header, each the sender's id
// (u32), the text as a length byte and 152 bytes, and the sent time (Double), written here byte
// by byte.
#include <cstdint>
#include <string>
#include <vector>

struct TMailLogEntry {
  uint32_t Sender = 0;
  std::string Text;  // written as given, up to 152 bytes
  double Sent = 0;
  // The length byte as written; -1: the text's length.
  int32_t LengthByte = -1;
};

// One record, 165 bytes.
std::string MailLogRecord(const TMailLogEntry& entry);
// The records one after the other, as a log or an unread-mail file holds them.
std::string MailLogFile(const std::vector<TMailLogEntry>& entries);
