#include "core/body_reader.h"

#include <cstring>

EReaderError::EReaderError(size_t offset, size_t wanted, size_t size)
    : std::runtime_error("read of " + std::to_string(wanted) + " bytes at offset " +
                         std::to_string(offset) + " runs past the end (" + std::to_string(size) +
                         " bytes)"),
      offset_(offset),
      wanted_(wanted) {}

TBodyReader::TBodyReader(std::string_view data, size_t start) : data_(data) {
  if (start > data_.size()) throw EReaderError(data_.size(), start - data_.size(), data_.size());
  pos_ = start;
}

TBodyReader::TBodyReader(const void* data, size_t size)
    : data_(static_cast<const char*>(data), size) {}

void TBodyReader::CheckRead(size_t n) const {
  if (n > data_.size() - pos_) throw EReaderError(pos_, n, data_.size());
}

uint32_t TBodyReader::LittleEndian(size_t n) {
  CheckRead(n);
  uint32_t v = 0;
  for (size_t i = 0; i < n; ++i) v |= uint32_t(uint8_t(data_[pos_ + i])) << (8 * i);
  pos_ += n;
  return v;
}

uint8_t TBodyReader::U8() {
  return uint8_t(LittleEndian(1));
}

bool TBodyReader::Bool() {
  return U8() == 1;
}

uint16_t TBodyReader::U16() {
  return uint16_t(LittleEndian(2));
}

int32_t TBodyReader::I32() {
  return int32_t(LittleEndian(4));
}

uint32_t TBodyReader::U32() {
  return LittleEndian(4);
}

double TBodyReader::Double() {
  CheckRead(8);
  uint64_t bits = 0;
  for (size_t i = 0; i < 8; ++i) bits |= uint64_t(uint8_t(data_[pos_ + i])) << (8 * i);
  pos_ += 8;
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

std::string TBodyReader::Text() {
  std::string s(data_.substr(pos_));
  pos_ = data_.size();
  return s;
}

std::string TBodyReader::LText() {
  const size_t start = pos_;
  const uint8_t n = U8();
  try {
    return Block(n);
  } catch (const EReaderError&) {
    pos_ = start;
    throw;
  }
}

std::string TBodyReader::Block(size_t n) {
  CheckRead(n);
  std::string s(data_.substr(pos_, n));
  pos_ += n;
  return s;
}

void TBodyReader::Block(void* out, size_t n) {
  CheckRead(n);
  if (n > 0) std::memcpy(out, data_.data() + pos_, n);
  pos_ += n;
}

void TBodyReader::Skip(size_t n) {
  CheckRead(n);
  pos_ += n;
}
