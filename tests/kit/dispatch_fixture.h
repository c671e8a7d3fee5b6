#pragma once
// The dispatcher with its connection record, queues, main window, local
// player and disconnection window; no socket. Tests of one feature's
// messages derive from it and make the owners they need themselves.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "hud/will_close_form.h"
#include "platform/codepage.h"
#include "tests/kit/connection_globals.h"
#include "tests/kit/local_player.h"
#include "tests/kit/message_text.h"
#include "tools/body_builder.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"

class DispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    connection_.emplace();
    MakeLocalPlayer();
    Ko_WillCloseForm1 = new TKo_WillCloseForm1;
  }
  void TearDown() override {
    for (auto free = frees_.rbegin(); free != frees_.rend(); ++free) (*free)();
    frees_.clear();
    THumManage::FreePlayerTable();
    TWHumManage::FreeCache();
    delete Ko_WillCloseForm1;
    Ko_WillCloseForm1 = nullptr;
    FreeLocalPlayer();
    connection_.reset();
  }

  // Makes the owner behind a global for this test; TearDown frees it and
  // empties the global again, the last made first.
  template <typename T>
  void Own(T*& global) {
    global = new T;
    frees_.push_back([&global] {
      delete global;
      global = nullptr;
    });
  }
  // A whole message body, its code byte first.
  static void Receive(const std::string& body) {
    FConnect->Receive(uint8_t(body[0]), body.substr(1));
  }
  // A world-player cache entry, freed by TearDown.
  static void Cache(size_t slot, int32_t id, const char* name) {
    TWorldPlayer& entry = *TWHumManage::MakeEntry(int32_t(slot));
    entry.Id = id;
    entry.Name = cp874(name);
  }

  std::optional<ConnectionGlobals> connection_;
  std::vector<std::function<void()>> frees_;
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

inline void ExpectPanel(const PanelCase& c) {
  if (!c.text) {
    EXPECT_FALSE(Px_MsgPanel->Visible);
    EXPECT_EQ(ShownText(*Px_MsgPanel), "");
    return;
  }
  EXPECT_TRUE(Px_MsgPanel->Visible);
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874(c.text));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, c.ms);
}

// A message of a code and sub-code with one byte after them.
inline std::string Sub(uint8_t code, uint8_t sub, uint8_t byte) {
  return TBodyBuilder(code, sub).U8(byte);
}
