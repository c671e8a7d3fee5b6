/*
 * Connects a TClientSocket to a scripted server on the loopback address and checks which events it
 * reports, how often and when. The handlers only count or collect, and the tests turn the loop
 * until a count is reached. Apart from a disconnect caused by Close, the events tested arrive from
 * the loop and not from inside the call that led to them. SendText returns the number of bytes
 * accepted, which is 0 while there is no connection.
 */
#include "platform/client_socket.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/application.h"
#include "tools/scripted_server.h"

namespace {
// Only an upper limit, since a wait ends as soon as its condition holds.
constexpr uint32_t WaitMs = 10000;

class ClientSocketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = std::make_unique<TApplication>();
    Application = app_.get();
    // Port 0 lets the system choose a free port, which is then read back for the client.
    server_ = std::make_unique<TScriptedServer>(0);
    socket_.Address = "127.0.0.1";
    socket_.Port = server_->Port();
    socket_.OnConnect = [this](TClientSocket&) { ++connects_; };
    socket_.OnDisconnect = [this](TClientSocket&) { ++disconnects_; };
    // Appends, because a stream may deliver one send in several pieces. Tests therefore wait for a
    // size or an event, not for one read.
    socket_.OnRead = [this](TClientSocket& s) { received_ += s.ReceiveText(); };
    socket_.OnError = [this](TClientSocket&, TErrorEvent kind, int& code) {
      ++errors_;
      lastKind_ = kind;
      lastCode_ = code;
    };
  }
  // The socket closes first, while its loop and the counters its handlers touch still exist.
  // Application is cleared before the loop is destroyed, so it never points at a dead one.
  void TearDown() override {
    socket_.Close();
    server_.reset();
    Application = nullptr;
    app_.reset();
  }
  template <typename F>
  bool Until(F done) {
    return Application->ProcessMessagesUntil(done, WaitMs);
  }

  std::unique_ptr<TApplication> app_;
  std::unique_ptr<TScriptedServer> server_;
  TClientSocket socket_;
  int connects_ = 0, disconnects_ = 0, errors_ = 0;
  TErrorEvent lastKind_ = eeGeneral;
  int lastCode_ = 0;
  std::string received_;
};

TEST_F(ClientSocketTest, SendBeforeConnectAcceptsNothing) {
  EXPECT_EQ(socket_.SendText("abc"), 0);
  socket_.Open();
  // Open makes the socket active at once, but it is connected only after the loop has run.
  EXPECT_TRUE(socket_.Active());
  EXPECT_FALSE(socket_.Connected());
  EXPECT_EQ(socket_.SendText("abc"), 0);
  EXPECT_EQ(connects_, 0) << "the connect is reported from the loop, not from Open";
}

TEST_F(ClientSocketTest, ConnectsReadsAndSends) {
  socket_.Open();
  ASSERT_TRUE(Until([&] { return connects_ == 1; }));
  EXPECT_TRUE(socket_.Connected());
  EXPECT_EQ(socket_.RemoteAddress(), "127.0.0.1");
  EXPECT_EQ(socket_.LocalAddress(), "127.0.0.1");

  server_->Raw(std::string("\x01\x02\x03", 3));
  ASSERT_TRUE(Until([&] { return received_.size() == 3; }));
  EXPECT_EQ(received_, std::string("\x01\x02\x03", 3));

  // After two leading bytes, 02 00 is the payload's length with the low byte first, so 2 bytes
  // follow. The server hands back only those. The explicit 6 is needed because the text holds a
  // zero byte.
  const std::string frame("\xF4\x44\x02\x00\x0A\x01", 6);
  EXPECT_EQ(socket_.SendText(frame), 6);
  ASSERT_TRUE(server_->WaitReceived(1, WaitMs));
  EXPECT_EQ(server_->Received()[0], std::string("\x0A\x01", 2));
}

TEST_F(ClientSocketTest, PeerDropIsOneDisconnect) {
  socket_.Open();
  ASSERT_TRUE(Until([&] { return connects_ == 1; }));
  // Data and hang-up may be waiting together when the loop looks, so the bytes must be read before
  // the drop is reported.
  server_->Raw("xy").Drop();
  ASSERT_TRUE(Until([&] { return disconnects_ == 1; }));
  EXPECT_EQ(received_, "xy") << "what came before the drop is read first";
  EXPECT_FALSE(socket_.Active());
  EXPECT_EQ(socket_.SendText("abc"), 0);
  // One more turn would show a second disconnect.
  app_->ProcessMessages();
  EXPECT_EQ(disconnects_, 1);
  EXPECT_EQ(errors_, 0);
}

TEST_F(ClientSocketTest, CloseReportsTheDisconnectAtOnce) {
  socket_.Open();
  ASSERT_TRUE(Until([&] { return connects_ == 1; }));
  socket_.Close();
  // No loop turn lies between Close and this check, so the handler must have run inside Close.
  EXPECT_EQ(disconnects_, 1);
  EXPECT_FALSE(socket_.Active());
  ASSERT_TRUE(server_->WaitPeerClosed(WaitMs));
}

TEST_F(ClientSocketTest, RefusedConnectIsAnErrorFromTheLoopAndCloses) {
  // Saved before the server goes, as this port was just in use and is now free, so the connect is
  // refused.
  const uint16_t port = server_->Port();
  server_.reset();  // nobody listens there now
  socket_.Port = port;
  socket_.Open();
  EXPECT_EQ(errors_, 0);
  ASSERT_TRUE(Until([&] { return errors_ == 1; }));
  EXPECT_EQ(lastKind_, eeConnect);
  EXPECT_NE(lastCode_, 0);
  EXPECT_FALSE(socket_.Active());
  EXPECT_EQ(connects_, 0);
  // The connection never stood, so its failure counts as an error and not as a disconnect.
  EXPECT_EQ(disconnects_, 0);
  app_->ProcessMessages();
  EXPECT_EQ(errors_, 1);
}

TEST_F(ClientSocketTest, LookupFailureIsAnError) {
  socket_.Address = "not an address";
  socket_.Open();
  ASSERT_TRUE(Until([&] { return errors_ == 1; }));
  EXPECT_EQ(lastKind_, eeLookup);
  EXPECT_FALSE(socket_.Active());
}

TEST_F(ClientSocketTest, ReopensAfterADrop) {
  socket_.Open();
  ASSERT_TRUE(Until([&] { return connects_ == 1; }));
  server_->Drop();
  ASSERT_TRUE(Until([&] { return disconnects_ == 1; }));
  socket_.Open();
  ASSERT_TRUE(Until([&] { return connects_ == 2; }));
  // The same socket object connects again, and the server counts both connections.
  EXPECT_TRUE(server_->WaitConnections(2, WaitMs));
}

TEST_F(ClientSocketTest, DestroyedWhileAnErrorIsPendingStaysQuiet) {
  auto other = std::make_unique<TClientSocket>();
  int errors = 0;
  other->Address = "not an address";
  other->OnError = [&](TClientSocket&, TErrorEvent, int&) { ++errors; };
  other->Open();
  // The lookup error is still waiting for the loop. It must go with the socket, or the next turn
  // would call into a destroyed object.
  other.reset();
  app_->ProcessMessages();
  EXPECT_EQ(errors, 0);
}
}  // namespace
