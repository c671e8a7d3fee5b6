#pragma once
// TClientSocket: the non-blocking TCP client of the game and status
// connections (IPv4). Its events (connect, read, disconnect, error) are
// always delivered on the main thread from the application's loop, between
// the frame ticks, never from inside a call of the socket's own methods
// except Close, which reports the disconnect of a connected socket at once.
// Socket errors never raise: after the error event the connection is closed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

enum TErrorEvent : uint8_t {
  eeGeneral,
  eeSend,
  eeReceive,
  eeConnect,
  eeDisconnect,
  eeAccept,
  eeLookup
};

class TClientSocket {
 public:
  using TSocketNotifyEvent = std::function<void(TClientSocket& socket)>;
  using TSocketErrorEvent =
      std::function<void(TClientSocket& socket, TErrorEvent kind, int& errorCode)>;

  TClientSocket();
  ~TClientSocket();
  TClientSocket(const TClientSocket&) = delete;
  TClientSocket& operator=(const TClientSocket&) = delete;

  // A dotted IPv4 address wins over a host name when both are set.
  std::string Address;
  std::string Host;
  uint16_t Port = 0;

  TSocketNotifyEvent OnConnect;
  TSocketNotifyEvent OnRead;
  TSocketNotifyEvent OnDisconnect;
  TSocketErrorEvent OnError;

  // Starts connecting; the outcome arrives as OnConnect or OnError.
  void Open();
  // Ends the connection or the attempt; OnDisconnect runs when it was connected.
  void Close();
  bool Active() const;
  void SetActive(bool value);
  bool Connected() const;

  // Bytes the system accepted; 0 when not connected; -1 when the send would
  // block or failed (a failure is reported by OnError afterwards).
  int SendBuf(const void* data, int count);
  int SendText(const std::string& text);

  // What has arrived and not been taken yet.
  std::string ReceiveText();
  int ReceiveBuf(void* out, int count);
  int ReceiveLength() const;

  // Dotted addresses of the two ends, as seen at the connect.
  const std::string& RemoteAddress() const { return remoteAddress_; }
  const std::string& LocalAddress() const { return localAddress_; }

 private:
  enum class TState { Closed, Connecting, Connected };

  void OnReady(uint32_t generation, bool readable, bool writable, bool error);
  void FinishConnect();
  void StopWatching();
  void ReadAvailable(uint32_t generation);
  // Reports an error on the main loop's next turn, then closes.
  void PostError(TErrorEvent kind, int code);
  void ReportError(uint32_t generation, TErrorEvent kind, int code);
  void Teardown();

  int fd_ = -1;
  int watch_ = 0;
  TState state_ = TState::Closed;
  uint32_t generation_ = 0;
  std::string received_;
  std::string remoteAddress_;
  std::string localAddress_;
  std::shared_ptr<TClientSocket*> self_;
};
