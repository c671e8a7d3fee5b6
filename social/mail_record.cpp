/*
 * Turns a mail into its fixed record and back; both functions must keep the same offsets: id at 0,
 * text length at 4, text at 5, sent time at 157.
 */
#include "social/mail_record.h"

#include <algorithm>
#include <cstring>

std::string EncodeMailRecord(const TMailRecord& Mail) {
  std::string out(MailRecordBytes, '\0');
  // Low byte first: 0x01020304 is stored as 04 03 02 01.
  for (size_t i = 0; i < 4; ++i) out[i] = char((Mail.SenderId >> (8 * i)) & 0xFF);
  const size_t n = std::min(Mail.Text.size(), MailTextLimit);
  out[4] = char(n);
  std::memcpy(out.data() + 5, Mail.Text.data(), n);
  std::memcpy(out.data() + 157, &Mail.SentTime, sizeof Mail.SentTime);
  return out;
}

TMailRecord DecodeMailRecord(const uint8_t* Bytes) {
  TMailRecord m;
  for (size_t i = 0; i < 4; ++i) m.SenderId |= uint32_t(Bytes[i]) << (8 * i);
  const size_t n = std::min<size_t>(Bytes[4], MailTextLimit);
  m.Text.assign(reinterpret_cast<const char*>(Bytes + 5), n);
  std::memcpy(&m.SentTime, Bytes + 157, sizeof m.SentTime);
  return m;
}
