#pragma once
// The scripted game server of the tests: listens on 127.0.0.1, speaks the
// wire frames and the XOR scrambling, and plays a script of expected request
// bodies and replies on its own thread. Steps run in the order they were
// added; a step that needs a connection waits for the client to connect, and
// after Drop the next such step waits for a new connection. Everything the
// client sends is recorded, frame by frame.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class TScriptedServer {
 public:
  // port 0 picks a free port; Port() tells which.
  explicit TScriptedServer(uint8_t key, uint16_t port = 0);
  ~TScriptedServer();
  TScriptedServer(const TScriptedServer&) = delete;
  TScriptedServer& operator=(const TScriptedServer&) = delete;

  uint16_t Port() const { return port_; }
  bool Listening() const { return listenFd_ >= 0; }

  // Waits for the client's next frame and compares its body.
  TScriptedServer& Expect(const std::string& body);
  // Waits for a frame whose body starts with start (a code, or a code and
  // its sub-code); frames before it are passed over and counted, never
  // failed or shown, as a body may carry a password.
  TScriptedServer& Request(const std::string& start);
  // Sends a frame; splitAt cuts the scrambled bytes into separate writes at
  // those offsets, with a pause between the writes.
  TScriptedServer& Reply(const std::string& body, std::vector<size_t> splitAt = {});
  // Bytes of a request put into a reply: count bytes from offset from of the
  // body last taken by Expect or Request whose code (first byte) is code,
  // inserted at offset at of the reply's body as given (copies in the order
  // of their offsets).
  struct TCopy {
    size_t at = 0;
    uint8_t code = 0;
    size_t from = 0;
    size_t count = 0;  // ToEnd: every byte from `from` on
  };
  static constexpr size_t ToEnd = SIZE_MAX;
  // A reply built when it is sent, with the copies put in; a copy that the
  // request cannot give is a failure, filled with zeros.
  TScriptedServer& ReplyCopying(const std::string& body, std::vector<TCopy> copies,
                                std::vector<size_t> splitAt = {});
  // A standing answer: from now on, each frame whose body starts with start
  // is answered at once with these replies (bodies, with copies of that
  // frame or of earlier requests put in as ReplyCopying does), whatever step
  // the script is at, while the steps go on. Such a frame is recorded but
  // left out of what Expect and Request take. The first answer added whose
  // start fits is the one sent; answers stand for every connection.
  //
  // A connection is in a stage, named by the script (none when it begins),
  // as a server knows where the player stands: an answer given a stage
  // stands only while the connection is in it, and goes before the answers
  // of no stage; an answer given a next stage puts the connection in it
  // once sent. An answer given once answers the first such frame of each
  // connection only, and stands aside for the frames after it. An answer
  // given also leaves the frame it answers to the steps all the same.
  // A reply of an answer may wait: it is sent delayMs after the reply before
  // it, while the steps and the other answers go on.
  //
  // A stand-in is no reply but a body the server takes as the client's, for
  // its standing answers, delayMs after the reply before it, unless the
  // client has meanwhile sent a body of the stand-in's code (its first
  // byte): the turn a server plays for a player who lets the time run out.
  struct TAnswer {
    std::string body;
    std::vector<TCopy> copies;
    uint32_t delayMs = 0;
    bool standIn = false;
  };
  TScriptedServer& On(const std::string& start, std::vector<TAnswer> replies,
                      const std::string& stage = "", const std::string& nextStage = "",
                      bool once = false, bool also = false);
  // Frames a standing answer answered.
  size_t Answered() const;

  // Sends plain bytes as they are (scrambled, not framed).
  TScriptedServer& Raw(const std::string& bytes, std::vector<size_t> splitAt = {});
  // Bytes that belong to no frame, ahead of what follows.
  TScriptedServer& Stray(const std::string& bytes) { return Raw(bytes); }
  // A frame written one byte at a time.
  TScriptedServer& Drip(const std::string& body);
  // Closes the connection.
  TScriptedServer& Drop();
  // Waits so long before the next step, reading the connection meanwhile.
  TScriptedServer& Pause(uint32_t ms);
  // The steps added so far are played again from the first on each new
  // connection, whatever the last connection left undone.
  void RepeatEachConnection();

  // While held the server takes nothing from the connection, so that the
  // client's writes back up (a receive buffer of a few kilobytes).
  void HoldReading(bool hold);

  // Waits until every step so far has run; false on timeout.
  bool WaitIdle(uint32_t timeoutMs);
  // True while the server owes the client bytes or has the client's bytes still to take: a step
  // it can run now (a reply, a pause, a drop, a request waiting for a frame it holds), an
  // answer not yet written or not yet due, or the client's bytes unread on the connection or
  // being read. A client that sees false has everything the server sent in its socket.
  bool Owes() const;
  // Waits until the server owes nothing; false on timeout.
  bool WaitOwingNothing(uint32_t timeoutMs);
  // Waits until at least count frames were received in all.
  bool WaitReceived(size_t count, uint32_t timeoutMs);
  bool WaitConnections(int count, uint32_t timeoutMs);
  // Waits until the client has closed the current connection.
  bool WaitPeerClosed(uint32_t timeoutMs);

  std::vector<std::string> Received() const;
  std::vector<std::string> Failures() const;
  int Connections() const;
  // Bytes received that were not part of any frame.
  size_t StrayBytes() const;
  // Frames a Request passed over.
  size_t PassedOver() const;

  // Hex text of bytes, for messages.
  static std::string Hex(const std::string& bytes);

 private:
  // The failure line of a request that is not the one expected.
  static std::string Mismatch(const std::string& expected, const std::string& got);
  struct TStep {
    enum class TKind { Expect, Request, Write, Drip, Drop, Pause } kind;
    // Scrambled wire bytes for Write and Drip, unless copies is not empty:
    // then the body of a Write; the body for Expect.
    std::string bytes;
    std::vector<size_t> splitAt;
    uint32_t ms = 0;
    std::vector<TCopy> copies;
  };

  TScriptedServer& Add(TStep step);
  void Run();
  bool StepNeedsConnection(const TStep& s) const;
  // Owes, with the lock held.
  bool OwesLocked() const;
  // Runs the head step when it can; true when it ran.
  bool TryStep(TStep& step);
  // ReadAvailable marks the reading, which ReadAndAnswer does.
  void ReadAvailable();
  void ReadAndAnswer();
  void Parse();
  void CloseConnection();
  bool WriteAll(const std::string& bytes);
  void Wake();
  // Called with the lock held: the first standing answer that fits the body
  // answers it; false when none does. A body of the client's own that an
  // answer given also takes goes on to the steps.
  bool Answer(std::string& body, bool fromClient);
  // Called with the lock held: the body with the copies put in.
  std::string BodyWithCopies(const std::string& body, const std::vector<TCopy>& copies);
  struct TStanding {
    std::string start;
    std::vector<TAnswer> replies;
    std::string stage;
    std::string nextStage;
    bool once = false;
    bool spent = false;  // a once answer that has answered on this connection
    bool also = false;   // the frame goes on to the steps
  };

  const uint8_t key_;
  uint16_t port_ = 0;
  int listenFd_ = -1;
  int wakeFd_ = -1;
  int connFd_ = -1;

  mutable std::mutex lock_;
  std::condition_variable changed_;
  std::deque<TStep> steps_;
  std::deque<TStep> repeated_;
  bool repeat_ = false;
  bool running_ = false;  // a step is being carried out
  bool reading_ = false;  // the client's bytes are being taken and answered
  bool stop_ = false;
  std::string inbox_;  // unscrambled bytes not yet cut into frames
  std::deque<std::string> pending_;
  std::vector<TStanding> standing_;
  std::string stage_;  // the connection's stage, empty for none
  // Scrambled frames of standing answers not yet written.
  std::string answers_;
  // Answers' replies that wait for their time, in the order they are due.
  // A stand-in waits with the count of bodies received when it was given.
  struct TLater {
    std::chrono::steady_clock::time_point due;
    std::string bytes;    // scrambled frames
    std::string standIn;  // or the body of a stand-in
    size_t receivedAt = 0;
  };
  std::deque<TLater> later_;
  // Writes the waiting replies whose time has come.
  void SendDue();
  bool writingDue_ = false;  // the replies that fell due are being written
  size_t answered_ = 0;
  // By code, the body the last Expect or Request took, for the copies of
  // ReplyCopying; never shown.
  std::map<uint8_t, std::string> taken_;
  std::vector<std::string> received_;
  std::vector<std::string> failures_;
  int connections_ = 0;
  bool peerClosed_ = false;
  bool holdReading_ = false;
  size_t strayBytes_ = 0;
  size_t passedOver_ = 0;
  // The end of the pause step at the head, once it has begun.
  bool pausing_ = false;
  std::chrono::steady_clock::time_point pauseEnd_;

  std::thread thread_;
};
