#pragma once
// The game connection's byte stream turned into messages and back: the
// connection and frame control record TFCtrl, the send and receive queues,
// and the frame constants. The pumps and the socket events are members of
// the main window (core/main_window.h).
#include <cstdint>
#include <deque>
#include <string>

#include "platform/forms.h"
#include "platform/string_list.h"

// Every frame, both ways: F4 44, the body's length (u16), the body.
constexpr uint8_t FrameMark1 = 0xF4;
constexpr uint8_t FrameMark2 = 0x44;
constexpr size_t FrameHeaderSize = 4;
// The length field counts the body alone, in 16 bits.
constexpr size_t MaxBodySize = 65535;
// The send pump leaves at least this long between two send attempts.
constexpr uint32_t SendIntervalMs = 100;
// The receive pump dispatches at most this many messages per tick.
constexpr int DispatchPerTick = 50;
// One keep-alive at most this often while in the world.
constexpr uint32_t KeepAliveIntervalMs = 600000;

class TFCtrl : public TObject {
 public:
  TFCtrl();

  uint8_t InWorld = 0;
  uint8_t LoggedIn = 0;
  uint8_t DisconnectShown = 0;
  std::string RecvBuf;  // unscrambled bytes not yet cut into frames
  uint8_t DispatchHold = 0;
  uint32_t SendStamp = 0;
  uint8_t DebugShow1 = 1;
  uint8_t DebugShow2 = 1;
  uint8_t DebugShow3 = 1;
  std::string DisconnectText;
  uint8_t HideHumans = 0;
  uint8_t MovieMode = 0;
  uint8_t TransferWait = 0;
  uint32_t WalkStamp = 0;
  std::string RemoteAddress;
  std::string LocalAddress;
  uint8_t AreaSide = 0;
  uint32_t KeepAliveStamp = 0;
  uint8_t TipPending = 0;
  // A figure layer whose bit is set is not drawn; while it is not 0 no
  // overlay texts are written.
  uint8_t LayerMask = 0;
  // While set no character moves; while PathDisplay is on the waypoints
  // of each walk are drawn.
  uint8_t WorldPaused = 0;
  uint8_t PathDisplay = 0;

  // Every byte XORed with the key; a key of 0 means the configured wire key.
  static std::string Encode(const std::string& text, uint8_t key);
  static std::string Decode(const std::string& text, uint8_t key);

  void SetInWorld(uint8_t value);
  // Enters the local player's map, first entry into the world or a map
  // change: loads the map, resets and shows the world's windows, marks the
  // client in the world, tells the server and fades the screen in.
  void EnterMap();
  // 1 when the map point lies beyond camp line boundary (1..4) of the war
  // layout, else 0; also kept in AreaSide.
  uint8_t TestLineSide(int32_t x, int32_t y, uint8_t boundary, uint8_t layout);
  static void YieldSlice();
  bool KeepAliveDue();
  void KeepAlive();

  // What a player types where others see it: true when the text may be used.
  // A name the player chooses, against the built-in name lists.
  static bool IsNameAllowed(const std::string& text);
  // A chat line before it is sent, against the built-in chat words.
  static bool IsTextAllowed(const std::string& text);
  // A received line before it is shown, against the forbidden-word table.
  static bool IsNotTaboo(const std::string& text);
};

// The received bodies waiting for the dispatcher, a string list read from
// its head: a crowded map queues tens of thousands of messages, and taking
// the head must not cost the length of what waits behind it.
class ReceiveQueue {
 public:
  int Count() const { return int(bodies_.size()); }
  void Add(std::string body) { bodies_.push_back(std::move(body)); }
  void Clear() { bodies_.clear(); }
  // Out of range deletes nothing; the head and the tail cost the same
  // whatever the length, and the bodies that stay are not moved.
  void Delete(int index);
  const std::string& operator[](int index) const { return bodies_.at(size_t(index)); }

 private:
  std::deque<std::string> bodies_;
};

extern TFCtrl* FCtrl;
// Frames waiting to leave (plain, scrambled when written) and received
// bodies waiting for the dispatcher; index 0 is the oldest.
extern TStringList* SedQueue;
extern ReceiveQueue* RevQueue;
