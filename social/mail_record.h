#pragma once
// TMailRecord: one mail as the mail readers queue it and as the message logs and the unread-mail
// files keep it, 165 bytes: the sender's id (u32), the text as a short string (a length byte and
// up to 152 characters in 153 bytes) and the sent time (a date-time Double).
#include <cstddef>
#include <cstdint>
#include <string>

constexpr size_t MailRecordBytes = 165;
constexpr size_t MailTextLimit = 152;

struct TMailRecord {
  uint32_t SenderId = 0;  // 0: empty
  std::string Text;       // at most 152 characters
  double SentTime = 0;
};

// The record's 165 bytes; a longer text is cut to its 152 characters.
std::string EncodeMailRecord(const TMailRecord& Mail);
// The record at Bytes (MailRecordBytes of them); a length byte past 152 reads 152 characters.
TMailRecord DecodeMailRecord(const uint8_t* Bytes);
