// The demo server: a game server and a server-status service on 127.0.0.1
// that let the client be tried without a real server:
//   demo_server [--port N] [--status-port N] [--key K] [--still]
//               [--long-waits MS|never] [--show START:OFFSET:COUNT]... SCRIPT
// The script (language in tools/server_script.h, the demo's own in
// tools/demo_server.script) is played from its start on every connection of
// the game client; its loads lines are the status service's rounds (--still
// keeps the first round, for screenshots). It prints "port N" and
// "status N" once both listen, and runs until it
// is stopped (SIGTERM or SIGINT), printing "requests N" whenever the count of
// requests taken changes. It never shows what the client sends (a
// login carries a password) but the bytes a --show asks for: COUNT bytes
// from OFFSET of each request that starts with the hex bytes START, a line
// each, printed when it stops ("shown 0901:15:6 03 00 02 00 00 01"; "none"
// when there was none), so that a test can see the points of a creation
// and of every walk. While it runs, "seen START:OFFSET:COUNT" tells, as it
// comes, each request a --show asks for (its name only, not its bytes), so
// that a test can wait for one. --long-waits gives each wait of 30 seconds or
// more in the script's on blocks MS milliseconds instead, or, with never,
// drops it with the replies after it in its block.
#include <signal.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/settings.h"
#include "tools/scripted_server.h"
#include "tools/server_script.h"
#include "tools/status_service.h"

int main(int argc, char** argv) {
  unsigned port = 0;
  unsigned statusPort = 0;
  unsigned key = TClientSettings::DefaultWireKey;
  bool still = false;
  uint32_t longWaits = 0;
  bool longWaitsChanged = false;
  std::string scriptPath;
  struct TShow {
    std::string asked;  // the argument as given
    std::string start;
    size_t offset = 0;
    size_t count = 0;
  };
  std::vector<TShow> shows;
  // START:OFFSET:COUNT, START an even number of hex digits.
  const auto readShow = [](const std::string& asked, TShow& show) {
    show.asked = asked;
    std::istringstream in(asked);
    std::string start, offset, count;
    if (!std::getline(in, start, ':') || !std::getline(in, offset, ':') ||
        !std::getline(in, count) || start.empty() || start.size() % 2 != 0)
      return false;
    for (size_t i = 0; i < start.size(); i += 2) {
      char* end = nullptr;
      const std::string pair = start.substr(i, 2);
      const unsigned long byte = std::strtoul(pair.c_str(), &end, 16);
      if (*end != 0) return false;
      show.start.push_back(char(byte));
    }
    char* end = nullptr;
    show.offset = std::strtoul(offset.c_str(), &end, 10);
    if (*end != 0) return false;
    show.count = std::strtoul(count.c_str(), &end, 10);
    return *end == 0 && show.count <= 64;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--port" && i + 1 < argc) {
      port = unsigned(std::strtoul(argv[++i], nullptr, 10));
    } else if (a == "--status-port" && i + 1 < argc) {
      statusPort = unsigned(std::strtoul(argv[++i], nullptr, 10));
    } else if (a == "--key" && i + 1 < argc) {
      key = unsigned(std::strtoul(argv[++i], nullptr, 0));
    } else if (a == "--long-waits" && i + 1 < argc) {
      const std::string v = argv[++i];
      char* end = nullptr;
      longWaits = v == "never" ? NeverWait : uint32_t(std::strtoul(v.c_str(), &end, 10));
      if (v != "never" && (v.empty() || *end != 0 || longWaits >= LongWaitMs)) {
        std::cerr << "cannot read --long-waits " << v << "\n";
        return 2;
      }
      longWaitsChanged = true;
    } else if (a == "--still") {
      still = true;
    } else if (a == "--show" && i + 1 < argc) {
      TShow show;
      if (!readShow(argv[++i], show)) {
        std::cerr << "cannot read --show " << argv[i] << "\n";
        return 2;
      }
      shows.push_back(show);
    } else {
      scriptPath = a;
    }
  }
  if (scriptPath.empty() || port > 65535 || statusPort > 65535 || key > 255) {
    std::cerr << "usage: demo_server [--port N] [--status-port N] [--key K] [--still] "
                 "[--long-waits MS|never] [--show START:OFFSET:COUNT]... SCRIPT\n";
    return 2;
  }
  std::ifstream script(scriptPath);
  std::vector<TScriptLine> lines;
  std::string error;
  if (!script) error = "cannot read " + scriptPath;
  if (!error.empty() || !ReadServerScript(script, scriptPath, lines, error)) {
    std::cerr << error << "\n";
    return 2;
  }
  if (longWaitsChanged) ChangeLongWaits(lines, longWaits);

  // Blocked before any thread starts, so that every thread leaves the stop
  // signals to the wait below.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGTERM);
  sigaddset(&stops, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  TScriptedServer server{uint8_t(key), uint16_t(port)};
  TStatusService status{uint16_t(statusPort)};
  if (!server.Listening() || !status.Listening()) {
    std::cerr << "cannot listen on 127.0.0.1 port " << (server.Listening() ? statusPort : port)
              << "\n";
    return 2;
  }

  std::vector<std::vector<uint8_t>> rounds;
  uint32_t period = 0;
  for (const TScriptLine& line : lines) {
    if (line.Verb == "loads") {
      rounds.emplace_back(line.Values.begin(), line.Values.end());
    } else if (line.Verb == "loads-every") {
      period = line.Values[0];
    } else {
      AddScriptStep(server, line);
    }
  }
  server.RepeatEachConnection();
  if (still && rounds.size() > 1) rounds.resize(1);
  status.Play(rounds, still ? 0 : period);

  std::cout << "port " << server.Port() << "\nstatus " << status.Port() << std::endl;
  // How many requests came, as they come, so that a test knows when the
  // client has got as far as it should.
  size_t told = 0;
  const timespec poll{0, 200 * 1000 * 1000};
  while (sigtimedwait(&stops, nullptr, &poll) < 0) {
    const std::vector<std::string> received = server.Received();
    if (received.size() == told) continue;
    for (size_t i = told; i < received.size(); ++i)
      for (const TShow& show : shows)
        if (received[i].rfind(show.start, 0) == 0) std::cout << "seen " << show.asked << "\n";
    std::cout << "requests " << (told = received.size()) << std::endl;
  }
  std::cout << server.Connections() << " game connections, " << server.Received().size()
            << " requests, " << server.PassedOver()
            << " passed over; script played: " << (server.WaitIdle(0) ? "yes" : "no") << std::endl;
  const std::vector<std::string> received = server.Received();
  for (const TShow& show : shows) {
    bool any = false;
    for (const std::string& body : received)
      if (body.rfind(show.start, 0) == 0 && body.size() >= show.offset + show.count) {
        std::cout << "shown " << show.asked << " "
                  << TScriptedServer::Hex(body.substr(show.offset, show.count)) << std::endl;
        any = true;
      }
    if (!any) std::cout << "shown " << show.asked << " none" << std::endl;
  }
  return 0;
}
