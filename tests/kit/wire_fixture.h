#pragma once
// A main window with its connection record and queues, talking to the
// scripted server over a real socket, with the clock in the test's hand;
// the test makes the owners it needs through Own.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/settings.h"
#include "core/wire_transport.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "tests/kit/connection_globals.h"
#include "tests/kit/owned_test.h"
#include "tools/body_builder.h"
#include "tools/scripted_server.h"

// Generous: a guard against a hang, never a measure of speed.
constexpr uint32_t WaitMs = 10000;

class WireTest : public TOwnedTest {
 protected:
  void SetUp() override;
  // The owners the test made first, the last made first; then the connection.
  void TearDown() override;

  // The main window's socket opened toward the scripted server; Connect
  // also waits until both ends hold the connection.
  void Open();
  void Connect();

  template <typename F>
  bool Until(F done) {
    return Application->ProcessMessagesUntil(done, WaitMs);
  }

  // The network steps of a frame tick.
  void Tick();
  // Lets the send pump's interval pass, then ticks.
  void TickLater(uint32_t ms = SendIntervalMs);

  std::string Wire(const std::string& body);

  std::optional<ConnectionGlobals> connection_;
  std::unique_ptr<TFakeClock> clock_;
  std::unique_ptr<TScriptedServer> server_;
};
