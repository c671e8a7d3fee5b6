#pragma once
// The one reader of message bodies and data files. Every byte that comes from
// the server or from a file is taken through it, and nothing is ever read
// outside the bytes it was given.
//
// A data file is read strictly: a read that would run past the end throws
// EReaderError with the offset where the bytes ran out; nothing is read and
// the position does not move when a read fails. A short file is an error.
//
// A server message is read the way the protocol decodes it (Message()): the
// server sends short bodies and relies on the missing bytes reading as 0. A
// number lying wholly or partly past the end takes 0 for its missing bytes, a
// text starting past the end is empty, a text or block running past the end
// takes what is there. Only a message with nothing after its code byte fails,
// at its first read.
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
  // A reader of a message body (the bytes after the code byte) standing at
  // `start`, which may lie past the end.
  static TBodyReader Message(std::string_view data, size_t start = 0);

  // The number fields are read here, in the reader's header: a list of a few hundred entries
  // reads thousands of them in a tick, and each costs one test that its bytes are all there.
  uint8_t U8() { return uint8_t(Field<1>()); }
  // True exactly when the byte is 1, as the protocol's Boolean fields are read.
  bool Bool() { return U8() == 1; }
  uint16_t U16() { return uint16_t(Field<2>()); }
  int32_t I32() { return int32_t(Field<4>()); }
  // An i32 position on the map, in pixels. No map reaches past what a u16 position holds, so a
  // value beyond +-MaxCoordinate is held there: the view and screen sums on it cannot overflow.
  int32_t Coordinate() {
    const int32_t v = I32();
    return v < -MaxCoordinate ? -MaxCoordinate : v > MaxCoordinate ? MaxCoordinate : v;
  }
  static constexpr int32_t MaxCoordinate = 65535;
  uint32_t U32() { return Field<4>(); }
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
  size_t Remaining() const { return pos_ < data_.size() ? data_.size() - pos_ : 0; }
  bool AtEnd() const { return pos_ >= data_.size(); }

 private:
  // The position never passes this, however far a message reader is skipped past its end, so
  // that a position plus a field's length cannot wrap round to bytes at the start.
  static constexpr size_t MaxOffset = SIZE_MAX / 2;

  // A little-endian number of N bytes. When they are all there it is read at once; every other
  // case (a strict reader's error, an empty body, a field wholly or partly past the end of a
  // message) is the short read's.
  template <size_t N>
  uint32_t Field() {
    if (pos_ + N <= data_.size()) [[likely]] {
      uint32_t v = 0;
      for (size_t i = 0; i < N; ++i) v |= uint32_t(uint8_t(data_[pos_ + i])) << (8 * i);
      pos_ += N;
      return v;
    }
    return ShortField(N);
  }
  uint32_t ShortField(size_t n);
  // Strict: throws unless n bytes are there. Message: throws only for an
  // empty body. Answers how many of the n bytes are there.
  size_t CheckRead(size_t n) const;
  uint8_t ByteAt(size_t i) const { return i < data_.size() ? uint8_t(data_[i]) : 0; }
  // Moves on n bytes, held at MaxOffset.
  void Advance(size_t n) { pos_ = n < MaxOffset - pos_ ? pos_ + n : MaxOffset; }

  std::string_view data_;
  size_t pos_ = 0;
  bool zeroFill_ = false;
};

// A message reader standing at body offset `offset`. Offsets count from the
// code byte, which `data` does not hold, so offset 1 is data[0]. Fields past
// the end of a short message read as zeros (see TBodyReader::Message).
inline TBodyReader BodyAt(std::string_view data, size_t offset) {
  return TBodyReader::Message(data, offset - 1);
}
