#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/main_window.h"
#include "core/select_server.h"
#include "core/settings.h"
#include "core/status_connection.h"
#include "platform/application.h"
#include "tests/kit/server_list_fixture.h"
#include "tools/program_folder.h"
#include "tools/scripted_server.h"

namespace {
// Generous: a guard against a hang, never a measure of speed.
constexpr uint32_t StatusWaitMs = 10000;

// The status service sends plain byte pairs: a scripted server with the key
// 0 sends its raw steps as they are.
class StatusConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = std::make_unique<TApplication>();
    Application = app_.get();
    Form1 = new TForm1;
    Px_SelectServer = new TPx_SelectServer;
    ListServers(200);
    service_ = std::make_unique<TScriptedServer>(0);
    ASSERT_TRUE(service_->Listening());
  }
  void TearDown() override {
    service_.reset();
    delete Px_SelectServer;
    Px_SelectServer = nullptr;
    delete Form1;
    Form1 = nullptr;
    Application = nullptr;
    app_.reset();
  }

  void Open() {
    Form1->OpenStatusConnection("127.0.0.1", service_->Port());
    ASSERT_TRUE(Until([] { return Form1->ClientSocket3->Connected(); }));
    ASSERT_TRUE(service_->WaitConnections(1, StatusWaitMs));
  }

  // Sends the bytes in a write of their own and waits until the client has
  // taken them in.
  template <typename F>
  void Deliver(const std::string& bytes, F taken) {
    service_->Raw(bytes);
    ASSERT_TRUE(service_->WaitIdle(StatusWaitMs));
    ASSERT_TRUE(Until(taken));
  }

  template <typename F>
  bool Until(F done) {
    return Application->ProcessMessagesUntil(done, StatusWaitMs);
  }

  ProgramFolder folder_;
  std::unique_ptr<TApplication> app_;
  std::unique_ptr<TScriptedServer> service_;
};

TEST_F(StatusConnectionTest, PairSplitAcrossReadsIsCompletedByTheNextRead) {
  Open();
  Deliver(std::string("\x05\x02\x07", 3), [] { return StatusPending.size() == 1; });
  EXPECT_EQ(StatusTable[5], 2);
  EXPECT_EQ(StatusTable[7], 0);
  EXPECT_EQ(Px_SelectServer->Load(5), 2);
  Deliver(std::string("\x01", 1), [] { return StatusTable[7] == 1; });
  EXPECT_TRUE(StatusPending.empty());
  EXPECT_EQ(Px_SelectServer->Load(7), 1);
}

TEST_F(StatusConnectionTest, LoadZeroIsStoredButTheWindowKeepsTheLastLoad) {
  Open();
  Deliver(std::string("\x03\x02", 2), [] { return StatusTable[3] == 2; });
  Deliver(std::string("\x03\x00\x04\x01", 4), [] { return StatusTable[4] == 1; });
  EXPECT_EQ(StatusTable[3], 0);
  EXPECT_EQ(Px_SelectServer->Load(3), 2);
}

TEST_F(StatusConnectionTest, IndexZeroIsStoredAndNeverShown) {
  Open();
  Deliver(std::string("\x00\x01\x02\x03", 4), [] { return StatusTable[2] == 3; });
  EXPECT_EQ(StatusTable[0], 1);
  EXPECT_EQ(Px_SelectServer->Load(0), 0);
}

TEST_F(StatusConnectionTest, IndexAboveTheTableIsIgnoredAndKeepsThePairsInStep) {
  Open();
  Deliver(std::string("\xC8\x01\xC9\x02\xFF\x03\x06\x02", 8), [] { return StatusTable[6] == 2; });
  EXPECT_EQ(StatusTable[200], 1);
  EXPECT_EQ(Px_SelectServer->Load(200), 1);
  for (size_t i = 1; i < 200; ++i) {
    if (i != 6) {
      EXPECT_EQ(StatusTable[i], 0) << i;
    }
  }
}

TEST_F(StatusConnectionTest, ManyPairsInPiecesOfOddSizes) {
  Open();
  std::string stream;
  for (int i = 1; i <= 200; ++i) {
    stream.push_back(char(i));
    stream.push_back(char(i % 3 + 1));
  }
  service_->Raw(stream, {1, 4, 77, 200, 333});
  ASSERT_TRUE(Until([] { return StatusTable[200] != 0; }));
  for (int i = 1; i <= 200; ++i) EXPECT_EQ(StatusTable[size_t(i)], i % 3 + 1) << i;
}

TEST_F(StatusConnectionTest, OpeningStartsFromAnEmptyTable) {
  StatusTable.fill(9);
  StatusPending = "x";
  Open();
  EXPECT_EQ(StatusTable[5], 0);
  EXPECT_TRUE(StatusPending.empty());
  EXPECT_EQ(Form1->ClientSocket3->Port, service_->Port());
}

TEST_F(StatusConnectionTest, AddressAndPortComeFromTheSetupFile) {
  ProgramFolder game;
  game.Write("Setup.ini", "[System]\r\nLightAddress=127.0.0.1\r\nStatusPort=" +
                              std::to_string(service_->Port()) + "\r\n");
  ClientSettings.Load();
  Form1->OpenStatusConnection(ClientSettings.LightAddress, ClientSettings.StatusPort);
  ASSERT_TRUE(service_->WaitConnections(1, StatusWaitMs));
  Deliver(std::string("\x01\x03", 2), [] { return StatusTable[1] == 3; });
  game.Write("Setup.ini", "[System]\r\n");
  ClientSettings.Load();
  EXPECT_EQ(ClientSettings.LightAddress, "127.0.0.1");
  EXPECT_EQ(ClientSettings.StatusPort, TClientSettings::DefaultStatusPort);
  ClientSettings = TClientSettings();
}

TEST_F(StatusConnectionTest, UnreachableServiceClosesSilentlyAndKeepsTheLoads) {
  Open();
  Deliver(std::string("\x08\x02", 2), [] { return StatusTable[8] == 2; });
  // A port nobody listens on any more: the connect fails with an error event.
  const uint16_t gone = service_->Port();
  service_.reset();
  Form1->ClientSocket3->Close();
  Form1->ClientSocket3->Port = gone;
  Form1->ClientSocket3->Open();
  ASSERT_TRUE(Until([] { return !Form1->ClientSocket3->Active(); }));
  EXPECT_EQ(StatusTable[8], 2);
  EXPECT_EQ(Px_SelectServer->Load(8), 2);
}
}  // namespace
