/*
 * Sets up the clock, fresh settings, connection and server in that order, and drives the socket
 * and queues by hand.
 */
#include "tests/kit/wire_fixture.h"

#include "core/main_window.h"

void WireTest::SetUp() {
  clock_ = std::make_unique<TFakeClock>(1000000);
  ClientSettings = TClientSettings();
  connection_.emplace();
  server_ = std::make_unique<TScriptedServer>(ClientSettings.WireKey);
  ASSERT_TRUE(server_->Listening());
}

void WireTest::TearDown() {
  // The owners go first, while the connection and clock they may use still exist.
  TOwnedTest::TearDown();
  connection_.reset();
  server_.reset();
  clock_.reset();
}

void WireTest::Open() {
  Form1->ClientSocket1->Address = "127.0.0.1";
  Form1->ClientSocket1->Port = server_->Port();
  Form1->ClientSocket1->Open();
}

void WireTest::Connect() {
  Open();
  ASSERT_TRUE(Until([] { return Form1->ClientSocket1->Connected(); }));
  ASSERT_TRUE(server_->WaitConnections(1, WaitMs));
}

void WireTest::Tick() {
  Form1->Hx_DelSedQueue();
  Form1->Hx_DelRevQueue();
}

void WireTest::TickLater(uint32_t ms) {
  clock_->Advance(ms);
  Tick();
}

std::string WireTest::Wire(const std::string& body) {
  // Framed first, then scrambled with the key the server was given in SetUp.
  return WireScramble(WireFrame(body), ClientSettings.WireKey);
}
