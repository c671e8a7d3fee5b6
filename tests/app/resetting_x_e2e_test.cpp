// The real program on an X server that starts anew when its last client
// leaves (a bare Xvfb, some remote desktops): every start reaches the
// agreement window. The program asks the server a question before its
// toolkit connects; had it closed that connection first, the toolkit would
// now and then meet the server resetting and find no display.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/app/client_e2e_fixture.h"
#include "tests/kit/child_process.h"
#include "tests/kit/scoped_env.h"
#include "tests/kit/scoped_working_folder.h"
#include "tests/kit/temp_folder.h"
#include "tests/kit/x_server.h"
#include "tools/sample_game.h"

namespace {
using namespace client_e2e;

constexpr int Starts = 30;

// The connections the X server has accepted and holds open, read from the
// kernel's list of local sockets: the test itself must not connect while the
// program has no connection, or its own leaving would reset the server.
int XClients(const std::string& display) {
  const std::string socket = "/tmp/.X11-unix/X" + display.substr(1);
  std::ifstream in("/proc/net/unix");
  std::string line;
  std::getline(in, line);
  int clients = 0;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string num, refs, protocol, flags, type, state, inode, path;
    fields >> num >> refs >> protocol >> flags >> type >> state >> inode >> path;
    if (state == "03" && (path == socket || path == "@" + socket)) ++clients;
  }
  return clients;
}

class ResettingXE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(x_.Ok()) << "no Xvfb";
    const std::filesystem::path bin = std::filesystem::path(CLIENT_BINARY_DIR) / "app";
    std::filesystem::create_symlink(bin / "client", game_.Path() / "client");
    std::filesystem::create_symlink(bin / "libspriteblit.so", game_.Path() / "libspriteblit.so");
    game_.Write("Sinfo.txt", "WindowScreen\r\n\r\n");
    game_.Write("txt/AgreeT.txt", "Agreement line\r\n");
    // Nothing listens on port 1: the status connection fails quietly.
    game_.Write("Setup.ini", "[System]\r\nLightAddress=127.0.0.1\r\nStatusPort=1\r\n");
    WriteSampleTables(game_.Folder());
  }

  XServerSession x_{1024, 768, true};
  TempFolder game_;
  // Some tables are read from the working folder, as a player starts the
  // program in its folder.
  ScopedWorkingFolder here_{game_.Path()};
  // SDL's dummy audio driver is no device: the program goes on silent.
  ScopedEnv audio_{"SDL_AUDIODRIVER", "dummy"};
};

TEST_F(ResettingXE2E, EveryOneOfThirtyStartsReachesTheAgreementWindow) {
  ASSERT_EQ(XClients(x_.Display()), 0) << "the server has clients before the first start";
  int reached = 0;
  for (int start = 1; start <= Starts; ++start) {
    ChildProcess client({game_.Folder() + "client"}, game_.Folder() + "client.log");
    ASSERT_TRUE(client.Started());
    ASSERT_TRUE(WaitFor([&] { return XClients(x_.Display()) > 0 || !client.Running(); }));
    uint64_t agreement = 0;
    WaitFor([&] {
      agreement = FindWindowNamed(game_.Folder(), AgreementTitle);
      return agreement != 0 || !client.Running();
    });
    if (agreement != 0) {
      ++reached;
    } else {
      std::ifstream log(game_.Folder() + "client.log");
      std::stringstream text;
      text << log.rdbuf();
      ADD_FAILURE() << "start " << start << " found no agreement window ("
                    << (client.Running() ? "still running" : "ended") << ", "
                    << XClients(x_.Display()) << " X clients):\n"
                    << text.str();
    }
    client.Stop();
    // The next start meets a server that has reset, as a player's would.
    ASSERT_TRUE(WaitFor([&] { return XClients(x_.Display()) == 0; }));
  }
  EXPECT_EQ(reached, Starts);
}

}  // namespace
