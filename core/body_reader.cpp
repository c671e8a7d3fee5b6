/*
 * Decodes little-endian numbers, texts and blocks from borrowed bytes. Reads here first ask
 * CheckRead how many bytes are there, then copy those and advance by the full length asked. The
 * zeroFill_ flag alone separates a strict reader from a message reader.
 */
#include "core/body_reader.h"

#include <algorithm>
#include <cstring>

EReaderError::EReaderError(size_t offset, size_t wanted, size_t size)
    : std::runtime_error("read of " + std::to_string(wanted) + " bytes at offset " +
                         std::to_string(offset) + " runs past the end (" + std::to_string(size) +
                         " bytes)"),
      offset_(offset),
      wanted_(wanted) {}

TBodyReader::TBodyReader(std::string_view data, size_t start) : data_(data) {
  // Tested before the subtraction, which is unsigned and would wrap for a smaller start.
  if (start > data_.size()) throw EReaderError(data_.size(), start - data_.size(), data_.size());
  pos_ = start;
}

TBodyReader::TBodyReader(const void* data, size_t size)
    : data_(static_cast<const char*>(data), size) {}

TBodyReader TBodyReader::Message(std::string_view data, size_t start) {
  TBodyReader r(data);
  r.pos_ = std::min(start, MaxOffset);
  r.zeroFill_ = true;
  return r;
}

size_t TBodyReader::CheckRead(size_t n) const {
  const size_t there = pos_ < data_.size() ? std::min(n, data_.size() - pos_) : 0;
  // With 3 bytes and a U16 at position 2, one byte is there: a strict reader throws, a message
  // reader takes 0 as the high byte.
  if (zeroFill_ ? data_.empty() : there < n) throw EReaderError(pos_, n, data_.size());
  return there;
}

uint32_t TBodyReader::ShortField(size_t n) {
  CheckRead(n);
  uint32_t v = 0;
  for (size_t i = 0; i < n; ++i) v |= uint32_t(ByteAt(pos_ + i)) << (8 * i);
  Advance(n);
  return v;
}

double TBodyReader::Double() {
  CheckRead(8);
  uint64_t bits = 0;
  for (size_t i = 0; i < 8; ++i) bits |= uint64_t(ByteAt(pos_ + i)) << (8 * i);
  Advance(8);
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

std::string TBodyReader::Text() {
  // Zero bytes always suffice for a strict reader, so this test only makes an empty message fail.
  if (zeroFill_) CheckRead(0);
  std::string s = pos_ < data_.size() ? std::string(data_.substr(pos_)) : std::string();
  // A message reader may already stand past the end; the larger value keeps it from moving back.
  pos_ = std::max(pos_, data_.size());
  return s;
}

std::string TBodyReader::LText() {
  const size_t start = pos_;
  const uint8_t n = U8();
  try {
    return Block(n);
  } catch (const EReaderError&) {
    // U8 has already passed the length byte, so the position is put back to keep a failed read
    // from moving it.
    pos_ = start;
    throw;
  }
}

std::string TBodyReader::Block(size_t n) {
  const size_t there = CheckRead(n);
  std::string s = there > 0 ? std::string(data_.substr(pos_, there)) : std::string();
  // Advances by n even when fewer bytes were there, so the fields after it keep their offsets.
  Advance(n);
  return s;
}

void TBodyReader::Block(void* out, size_t n) {
  const size_t there = CheckRead(n);
  if (there > 0) std::memcpy(out, data_.data() + pos_, there);
  if (n > there) std::memset(static_cast<char*>(out) + there, 0, n - there);
  Advance(n);
}

void TBodyReader::Skip(size_t n) {
  CheckRead(n);
  Advance(n);
}
