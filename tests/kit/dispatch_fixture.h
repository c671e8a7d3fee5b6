#pragma once
// The dispatcher with its connection record, queues, main window, local
// player and disconnection window; no socket. Tests of one feature's
// messages derive from it, make the owners they need through Own and include
// the headers of what they look into themselves.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "platform/codepage.h"
#include "tests/kit/connection_globals.h"
#include "tests/kit/message_text.h"
#include "tests/kit/owned_test.h"
#include "tools/body_builder.h"

class DispatcherTest : public TOwnedTest {
 protected:
  void SetUp() override;
  // The owners the test made first, the last made first; then the tables,
  // the window and the player of SetUp.
  void TearDown() override;

  // A whole message body, its code byte first.
  static void Receive(const std::string& body);
  // A world-player cache entry, freed by TearDown.
  static void Cache(size_t slot, int32_t id, const char* name);

  std::optional<ConnectionGlobals> connection_;
};

// One message and the message-panel text it shows, for tables of notices.
struct PanelCase {
  const char* name;
  std::string body;  // from the code byte on
  const char* text;  // UTF-8; null when the panel stays shut
  uint32_t ms;
};
inline void PrintTo(const PanelCase& c, std::ostream* os) {
  *os << c.name;
}

void ExpectPanel(const PanelCase& c);

// A message of a code and sub-code with one byte after them.
std::string Sub(uint8_t code, uint8_t sub, uint8_t byte);
