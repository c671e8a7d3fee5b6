#pragma once
// A main window with its connection record and queues, talking to the
// scripted server over a real socket, with the clock in the test's hand.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/main_window.h"
#include "core/protocol.h"
#include "core/settings.h"
#include "core/wire_transport.h"
#include "platform/clock.h"
#include "tests/kit/connection_globals.h"
#include "tools/body_builder.h"
#include "tools/scripted_server.h"

// Generous: a guard against a hang, never a measure of speed.
constexpr uint32_t WaitMs = 10000;

class WireTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock_ = std::make_unique<TFakeClock>(1000000);
    ClientSettings = TClientSettings();
    connection_.emplace();
    server_ = std::make_unique<TScriptedServer>(ClientSettings.WireKey);
    ASSERT_TRUE(server_->Listening());
  }

  void TearDown() override {
    connection_.reset();
    server_.reset();
    clock_.reset();
  }

  void Open() {
    Form1->ClientSocket1->Address = "127.0.0.1";
    Form1->ClientSocket1->Port = server_->Port();
    Form1->ClientSocket1->Open();
  }

  void Connect() {
    Open();
    ASSERT_TRUE(Until([] { return Form1->ClientSocket1->Connected(); }));
    ASSERT_TRUE(server_->WaitConnections(1, WaitMs));
  }

  template <typename F>
  bool Until(F done) {
    return Application->ProcessMessagesUntil(done, WaitMs);
  }

  // The network steps of a frame tick.
  void Tick() {
    Form1->Hx_DelSedQueue();
    Form1->Hx_DelRevQueue();
  }

  // Lets the send pump's interval pass, then ticks.
  void TickLater(uint32_t ms = SendIntervalMs) {
    clock_->Advance(ms);
    Tick();
  }

  std::string Wire(const std::string& body) {
    return WireScramble(WireFrame(body), ClientSettings.WireKey);
  }

  std::optional<ConnectionGlobals> connection_;
  std::unique_ptr<TFakeClock> clock_;
  std::unique_ptr<TScriptedServer> server_;
};
