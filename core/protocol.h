#pragma once
// The game protocol object: the field codecs that turn numbers into the byte
// strings of the wire and back (little-endian throughout), the message
// builder Send and the dispatcher Receive. It owns no connection.
#include <cstddef>
#include <cstdint>
#include <string>

// A message's first two bytes: its code and sub-code.
inline std::string MessageHead(uint8_t code, uint8_t subCode) {
  return {char(code), char(subCode)};
}

class TFConnect {
 public:
  // Encoders: each returns exactly the stated number of bytes; a value is
  // taken as its low bits, nothing is checked.
  static std::string BoolToChr(bool value);
  static std::string WordToStr2(uint16_t value);
  static std::string IntToStr4(int32_t value);
  static std::string LongToStr4(uint32_t value);
  static std::string BufferToStr(const void* block, size_t count);

  // Decoders read from the start of the field they are given and never fail:
  // a missing byte counts as 0 and bytes beyond the ones needed are ignored.
  static bool ChrToBool(const std::string& s);
  static uint16_t Str2ToWord(const std::string& s);
  static int32_t Str4ToInt(const std::string& s);
  static uint32_t Str4ToLong(const std::string& s);
  static double Str8ToDouble(const std::string& s);
  // Copies the string into the block; never more than blockSize bytes, since
  // the string may come from the server and the block is the caller's.
  static void StrToBuffer(const std::string& s, void* block, size_t blockSize);

  // Where a message carries a sign byte beside an amount, 2 means negative.
  static int32_t SignedAmount(uint8_t sign, int32_t amount) {
    return sign == 2 ? int32_t(0u - uint32_t(amount)) : amount;
  }

  // The event-map transfer that message 12 leaves for the event-map entry.
  int32_t PendingMapNo = 0;  // a u16 kept in 32 bits
  int32_t PendingX = 0;
  int32_t PendingY = 0;
  int32_t PendingCharId = 0;
  int32_t PendingSceneIndex = 0;  // its low byte is used
  // Completes the pending event-map transfer; nothing while none is pending.
  void EnterPendingEventMap();

  // Builds the request (code, sub-code) and hands it to the send queue.
  void Send(uint8_t code, uint8_t subCode);
  // Handles one server message: its code and the body without the code byte.
  void Receive(uint8_t code, const std::string& data);
};

extern TFConnect* FConnect;

// The gate of the message builder: nothing is built while it is 0. The
// server choice opens it once a game server was chosen.
extern uint8_t ConnectionOpen;
