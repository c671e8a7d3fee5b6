#include "tests/kit/world_socket_fixture.h"

#include "core/main_window.h"
#include "core/protocol.h"
#include "core/settings.h"
#include "core/wire_transport.h"
#include "tests/kit/local_player.h"
#include "tools/character_message_writer.h"

void WorldSocketTest::TearDown() {
  server_.reset();
  MainWindowTest::TearDown();
}

void WorldSocketTest::StartServer() {
  server_ = std::make_unique<TScriptedServer>(ClientSettings.WireKey);
  ASSERT_TRUE(server_->Listening());
}

void WorldSocketTest::Connect(bool requests) {
  const int before = server_->Connections();
  Form1->ClientSocket1->Address = "127.0.0.1";
  Form1->ClientSocket1->Port = server_->Port();
  Form1->ClientSocket1->Open();
  if (requests) ConnectionOpen = 1;
  ASSERT_TRUE(Until([] { return Form1->ClientSocket1->Connected(); }));
  ASSERT_TRUE(server_->WaitConnections(before + 1, SocketWaitMs));
}

void WorldSocketTest::Enter(int32_t id, uint16_t mapNo, std::pair<uint8_t, uint8_t> body,
                            bool settle) {
  SetLocalAccountNumber(id);
  TEnterMessage entry;
  entry.Id = id;
  entry.MapNo = mapNo;
  entry.X = 400;
  entry.Y = 300;
  entry.Name = "Me";
  entry.BodyType = body.first;
  entry.LookNo = body.second;
  server_->Reply(LocalEnterMessage(entry));
  ASSERT_TRUE(FramesUntil([id] { return FCtrl->InWorld == 1 && LocalPlayerHasId(id); }));
  // The map's entry transition ends before the test looks at the screen.
  if (settle) ASSERT_TRUE(FramesUntil([] { return Form1->TransKind == 0; }));
}

void WorldSocketTest::Frame() {
  clock_->Advance(30);
  if (readEachFrame_) Application->ProcessMessages();
  Form1->DXTimer1Timer();
}

void WorldSocketTest::ReadSocket() {
  if (RevQueue->Count() > 0) return;
  // When nothing is owed, what the server sent before lies in the socket already and one turn
  // of the loop takes it; otherwise the frame waits for the server to have sent what it owes
  // and taken what the client sent, then takes what came.
  const bool owed = server_->Owes();
  Application->ProcessMessages();
  if (!owed || RevQueue->Count() > 0) return;
  server_->WaitOwingNothing(FrameSocketWaitMs);
  Application->ProcessMessages();
}

std::vector<std::string> WorldSocketTest::SentSinceMark(uint8_t code) {
  SendFence(10, 1);
  EXPECT_TRUE(FramesUntil([&] {
    const std::vector<std::string> got = server_->Received();
    return got.size() > requestMark_ && uint8_t(got.back()[0]) == 10;
  }));
  std::vector<std::string> sent;
  const std::vector<std::string> got = server_->Received();
  for (size_t i = requestMark_; i < got.size(); ++i)
    if (uint8_t(got[i][0]) == code) sent.push_back(got[i]);
  requestMark_ = got.size();
  return sent;
}

std::string WorldSocketTest::SendFence(uint8_t code, uint8_t sub) {
  FConnect->Send(code, sub);
  return std::string{char(code), char(sub)};
}
