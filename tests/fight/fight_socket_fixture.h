#pragma once
// The kit's world on a socket for the fight: the fight's messages arrive as the server sends them
// and the frame loop plays them.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/protocol.h"
#include "core/select_server.h"
#include "core/settings.h"
#include "core/wire_transport.h"
#include "fight/fight_field.h"
#include "platform/application.h"
#include "tests/kit/local_player.h"
#include "tests/kit/main_window_fixture.h"
#include "tests/kit/world_socket_fixture.h"
#include "tools/character_message_writer.h"
#include "tools/scripted_server.h"

class FightSocketTest : public WorldSocketTest {
 protected:
  // The frames take the window's events and the socket between ticks, as the program's loop does.
  explicit FightSocketTest(int32_t ownId) : ownId_(ownId) { readEachFrame_ = true; }

  void SetUp() override {
    MainWindowTest::SetUp();
    if (HasFatalFailure()) return;
    // The player chose the server, which put its list away, before the world was entered.
    if (Px_SelectServer) Px_SelectServer->Hide();
    ASSERT_NO_FATAL_FAILURE(StartServer());
    ASSERT_NO_FATAL_FAILURE(Connect(false));
    ASSERT_NO_FATAL_FAILURE(Enter(ownId_, 1, {1, 0}, false));
  }
  void TearDown() override {
    server_.reset();
    // A field the test left open is the fight manager's, not the window's: the next test in
    // the process must start without it.
    delete FightField;
    FightField = nullptr;
    EndLocalPlayerFight();
    WorldSocketTest::TearDown();
  }

  const int32_t ownId_;
};
