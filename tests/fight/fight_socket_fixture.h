#pragma once
// A client window connected to the scripted server on a real socket, the local player entered on
// its map: the fight's messages arrive as the server sends them and the frame loop plays them.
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
#include "tools/character_message_writer.h"
#include "tools/scripted_server.h"

class FightSocketTest : public MainWindowTest {
 protected:
  // A guard against a hang, never a measure of speed.
  static constexpr uint32_t SocketWaitMs = 10000;
  static constexpr int32_t FrameBudget = 400;

  explicit FightSocketTest(int32_t ownId) : ownId_(ownId) {}

  void SetUp() override {
    MainWindowTest::SetUp();
    if (HasFatalFailure()) return;
    // The player chose the server, which put its list away, before the world was entered.
    if (Px_SelectServer) Px_SelectServer->Hide();
    server_ = std::make_unique<TScriptedServer>(ClientSettings.WireKey);
    ASSERT_TRUE(server_->Listening());
    Form1->ClientSocket1->Address = "127.0.0.1";
    Form1->ClientSocket1->Port = server_->Port();
    Form1->ClientSocket1->Open();
    ASSERT_TRUE(Until([] { return Form1->ClientSocket1->Connected(); }));
    ASSERT_TRUE(server_->WaitConnections(1, SocketWaitMs));
    // The first character message names the local player and enters its map.
    SetLocalAccountNumber(ownId_);
    TEnterMessage entry;
    entry.Id = ownId_;
    entry.MapNo = 1;
    entry.X = 400;
    entry.Y = 300;
    entry.Name = "Me";
    server_->Reply(LocalEnterMessage(entry));
    const int32_t id = ownId_;
    ASSERT_TRUE(FramesUntil([id] { return FCtrl->InWorld == 1 && LocalPlayerHasId(id); }));
  }
  void TearDown() override {
    server_.reset();
    // A field the test left open is the fight manager's, not the window's: the next test in
    // the process must start without it.
    delete FightField;
    FightField = nullptr;
    EndLocalPlayerFight();
    MainWindowTest::TearDown();
  }

  template <typename F>
  bool Until(F done) {
    return Application->ProcessMessagesUntil(done, SocketWaitMs);
  }
  // One tick of the frame timer, 30 ms on.
  void Frame() {
    clock_->Advance(30);
    Application->ProcessMessages();
    Form1->DXTimer1Timer();
  }
  template <typename F>
  bool FramesUntil(F done) {
    for (int32_t i = 0; i < FrameBudget; ++i) {
      if (done()) return true;
      // What the server sent is read before the frame that dispatches it.
      Application->ProcessMessagesUntil([] { return RevQueue->Count() > 0; }, 20);
      Frame();
    }
    return done();
  }

  // What the server has received once a bare 11/9 sent now has come after it: the bodies a
  // test keeps.
  template <typename Keep>
  std::vector<std::string> ReceivedUpToFence(Keep keep) {
    const size_t before = server_->Received().size();
    FConnect->Send(11, 9);
    const std::string fence{char(11), char(9)};
    EXPECT_TRUE(FramesUntil([&] {
      const std::vector<std::string> got = server_->Received();
      return got.size() > before && got.back() == fence;
    }));
    std::vector<std::string> kept;
    for (const std::string& body : server_->Received())
      if (keep(body)) kept.push_back(body);
    return kept;
  }
  const int32_t ownId_;
  std::unique_ptr<TScriptedServer> server_;
};
