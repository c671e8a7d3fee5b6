#pragma once
// The one reader of message bodies and data files. Every byte that comes from
// the server or from a file is taken through it: each read checks that the
// bytes are there first, and a read that would run past the end throws
// EReaderError with the offset where the bytes ran out. Nothing is read and
// the position does not move when a read fails.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

class EReaderError : public std::runtime_error {
 public:
  EReaderError(size_t offset, size_t wanted, size_t size);
  // Where the failed read began, counted from the start of the data.
  size_t Offset() const { return offset_; }
  size_t Wanted() const { return wanted_; }

 private:
  size_t offset_;
  size_t wanted_;
};

class TBodyReader {
 public:
  // The reader does not own the bytes; they must outlive it.
  explicit TBodyReader(std::string_view data, size_t start = 0);
  TBodyReader(const void* data, size_t size);

  uint8_t U8();
  // True exactly when the byte is 1, as the protocol's Boolean fields are read.
  bool Bool();
  uint16_t U16();
  int32_t I32();
  uint32_t U32();
  // Eight raw bytes of an IEEE 754 double, little-endian.
  double Double();
  // Every byte from here to the end (possibly none).
  std::string Text();
  // A u8 length, then that many bytes.
  std::string LText();
  // Exactly n bytes.
  std::string Block(size_t n);
  void Block(void* out, size_t n);
  void Skip(size_t n);

  size_t Offset() const { return pos_; }
  size_t Size() const { return data_.size(); }
  size_t Remaining() const { return data_.size() - pos_; }
  bool AtEnd() const { return pos_ >= data_.size(); }

 private:
  void CheckRead(size_t n) const;
  uint32_t LittleEndian(size_t n);

  std::string_view data_;
  size_t pos_ = 0;
};
