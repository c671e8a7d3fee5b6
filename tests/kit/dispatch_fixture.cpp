/*
 * Builds the globals a dispatcher test needs and passes message bodies straight to FConnect. SetUp
 * makes the connection, then the player, then the closing window, and TearDown takes them down in
 * reverse.
 */
#include "tests/kit/dispatch_fixture.h"

#include "core/protocol.h"
#include "hud/will_close_form.h"
#include "tests/kit/local_player.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"

void DispatcherTest::SetUp() {
  connection_.emplace();
  MakeLocalPlayer();
  Ko_WillCloseForm1 = new TKo_WillCloseForm1;
}

void DispatcherTest::TearDown() {
  // First, while the player and connection that the owned objects may use still exist.
  TOwnedTest::TearDown();
  THumManage::FreePlayerTable();
  TWHumManage::FreeCache();
  delete Ko_WillCloseForm1;
  Ko_WillCloseForm1 = nullptr;
  FreeLocalPlayer();
  connection_.reset();
}

void DispatcherTest::Receive(const std::string& body) {
  // Splits off the code byte. The body needs at least that byte: on an empty one substr(1) throws.
  FConnect->Receive(uint8_t(body[0]), body.substr(1));
}

void DispatcherTest::Cache(size_t slot, int32_t id, const char* name) {
  TWorldPlayer& entry = *TWHumManage::MakeEntry(int32_t(slot));
  entry.Id = id;
  entry.Name = cp874(name);
}

void ExpectPanel(const PanelCase& c) {
  if (!c.text) {
    EXPECT_FALSE(Px_MsgPanel->Visible);
    EXPECT_EQ(ShownText(*Px_MsgPanel), "");
    return;
  }
  EXPECT_TRUE(Px_MsgPanel->Visible);
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874(c.text));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, c.ms);
}

std::string Sub(uint8_t code, uint8_t sub, uint8_t byte) {
  return TBodyBuilder(code, sub).U8(byte);
}
