#pragma once
// The main window connected to the scripted server on a real socket, the local player entered
// on its map: the server's messages arrive as it sends them and the frame loop of the fake
// clock plays them. A frame waits on the socket only while the server owes the client bytes or
// has the client's request still to take; otherwise frames follow each other at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "tests/kit/main_window_fixture.h"
#include "tools/scripted_server.h"

class WorldSocketTest : public MainWindowTest {
 protected:
  // Guards against a hang, never measures of speed.
  static constexpr uint32_t SocketWaitMs = 10000;
  static constexpr int32_t FrameBudget = 400;
  // The longest one frame waits for the server; a wait ends as soon as a message is queued.
  static constexpr uint32_t FrameSocketWaitMs = 20;

  void TearDown() override;

  // The server, listening; the connection is Connect's.
  void StartServer();
  // Opens the game connection to the server, as choosing a server does; with requests, the
  // requests go out from then on, as the server list's choice lets them.
  void Connect(bool requests);
  // The first character message names the local player and enters the map; with settle, the
  // frames run on until the map's entry transition has ended.
  void Enter(int32_t id, uint16_t mapNo, std::pair<uint8_t, uint8_t> body, bool settle);

  template <typename F>
  bool Until(F done) {
    return Application->ProcessMessagesUntil(done, SocketWaitMs);
  }
  // One tick of the frame timer, 30 ms on; with readEachFrame_ the window's events and the
  // socket are taken first, as the program's loop takes them between ticks.
  void Frame();
  // What the server has sent is read before the frame that dispatches it.
  void ReadSocket();
  template <typename F>
  bool FramesUntil(F done) {
    for (int32_t i = 0; i < FrameBudget; ++i) {
      if (done()) return true;
      ReadSocket();
      Frame();
    }
    return done();
  }
  // The server's message, read and dispatched: frames run until done holds, then one more
  // shows what it changed.
  template <typename F>
  void Deliver(const std::string& body, F done) {
    server_->Reply(body);
    ASSERT_TRUE(FramesUntil(done));
    Frame();
  }

  // What the server has received once a bare fence request sent now has come after it: the
  // bodies a test keeps.
  template <typename Keep>
  std::vector<std::string> ReceivedUpToFence(Keep keep) {
    const size_t before = server_->Received().size();
    const std::string fence = SendFence(11, 9);
    EXPECT_TRUE(FramesUntil([&] {
      const std::vector<std::string> got = server_->Received();
      return got.size() > before && got.back() == fence;
    }));
    std::vector<std::string> kept;
    for (const std::string& body : server_->Received())
      if (keep(body)) kept.push_back(body);
    return kept;
  }
  // From here on SentSinceMark looks.
  void MarkRequests() { requestMark_ = server_->Received().size(); }
  // The requests of the code sent since the mark, once a keep-alive sent after them has
  // arrived; the mark moves behind them.
  std::vector<std::string> SentSinceMark(uint8_t code);

  std::unique_ptr<TScriptedServer> server_;
  size_t requestMark_ = 0;
  bool readEachFrame_ = false;

 private:
  // Queues the bare request; its body.
  static std::string SendFence(uint8_t code, uint8_t sub);
};
