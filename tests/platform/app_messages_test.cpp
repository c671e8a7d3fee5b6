// The private messages between running copies of the client: copies listening in one folder,
// each with its own socket, take each broadcast through the main loop, the sender included.
#include "platform/app_messages.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/application.h"

namespace {

struct TReceivedMessage {
  uint32_t message, wParam, lParam;
  bool operator==(const TReceivedMessage&) const = default;
};

// Objects made in a test's body are gone before TearDown runs, so Application is still set while
// the copies close their sockets.
class AppMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application = &app_;
    // Short: a socket's path has room for little more than a hundred characters.
    static int serial = 0;
    // The process id keeps test processes running side by side apart, and the serial separates the
    // tests within one process.
    folder_ = std::filesystem::temp_directory_path() /
              ("app-messages-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
    // Clears what an earlier process with the same id may have left. The folder is not made here:
    // the first copy has to make it, and its mode is then checked.
    std::filesystem::remove_all(folder_);
  }
  void TearDown() override {
    Application = nullptr;
    std::filesystem::remove_all(folder_);
  }
  // The list is held by reference, so it must outlive the copy that fills it. The tests declare
  // their lists first, which destroys them last.
  TAppMessages::TReceived Into(std::vector<TReceivedMessage>& list) {
    return [&list](uint32_t m, uint32_t w, uint32_t l) { list.push_back({m, w, l}); };
  }
  bool Until(const std::function<bool()>& done) { return app_.ProcessMessagesUntil(done, 5000); }
  // directory_iterator throws on a folder that does not exist, so call this only once a copy or
  // the test has made it.
  size_t SocketFiles() const {
    size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder_))
      n += e.path().extension() == ".sock";
    return n;
  }
  // A datagram from a socket of the test's own, not a copy of the client.
  void SendRaw(const std::string& to, const std::string& bytes) {
    const int fd = socket(AF_UNIX, SOCK_DGRAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    // The address starts as all zeros and at most size - 1 characters are copied, so the path
    // stays terminated. A longer path would be cut.
    std::strncpy(a.sun_path, to.c_str(), sizeof a.sun_path - 1);
    // A datagram goes whole or not at all, so the count must equal the size; for an empty one both
    // are 0.
    EXPECT_EQ(sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof a),
              ssize_t(bytes.size()));
    close(fd);
  }
  TApplication app_;
  std::filesystem::path folder_;
};

TEST_F(AppMessagesTest, ABroadcastReachesEveryCopyTheSenderIncluded) {
  std::vector<TReceivedMessage> a, b, c;
  TAppMessages first(Into(a), folder_.string());
  TAppMessages second(Into(b), folder_.string());
  TAppMessages third(Into(c), folder_.string());
  ASSERT_TRUE(first.Listening());
  const auto mode = std::filesystem::status(folder_).permissions();
  EXPECT_EQ(mode & std::filesystem::perms::all, std::filesystem::perms::owner_all)
      << "the folder it made is the user's alone";
  // Broadcast returns how many copies it reached, the sender among them.
  EXPECT_EQ(first.Broadcast(32769), 3);
  // The three sockets may become readable in any order, so the wait is for all the lists together.
  ASSERT_TRUE(Until([&] { return a.size() == 1 && b.size() == 1 && c.size() == 1; }));
  for (const auto* got : {&a, &b, &c}) EXPECT_EQ(got->front(), (TReceivedMessage{32769, 0, 0}));
  EXPECT_EQ(second.Broadcast(7, 1, 2), 3);
  ASSERT_TRUE(Until([&] { return a.size() == 2 && b.size() == 2 && c.size() == 2; }));
  EXPECT_EQ(c.back(), (TReceivedMessage{7, 1, 2}));
}

TEST_F(AppMessagesTest, ACopyThatEndedLeavesNoSocketAndOneThatCrashedLosesItsOnTheNextBroadcast) {
  std::vector<TReceivedMessage> a, b;
  TAppMessages first(Into(a), folder_.string());
  ASSERT_TRUE(first.Listening());
  {
    // The inner block ends this copy early, so its destructor has to remove the second socket
    // file.
    TAppMessages gone(Into(b), folder_.string());
    EXPECT_EQ(SocketFiles(), 2u);
  }
  EXPECT_EQ(SocketFiles(), 1u) << "a copy that ends takes its socket with it";
  // A crashed copy: its socket file stays with nobody behind it.
  const std::string stale = (folder_ / "1-0.sock").string();
  const int fd = socket(AF_UNIX, SOCK_DGRAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, stale.c_str(), sizeof address.sun_path - 1);
  // bind creates the socket's file and close does not delete it, which leaves the same trace as a
  // process that died.
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  close(fd);
  EXPECT_EQ(SocketFiles(), 2u);
  // Sending to the dead socket is refused, so it is not counted and its file is removed: 1
  // reached, and from 2 files down to 1.
  EXPECT_EQ(first.Broadcast(32769), 1);
  EXPECT_EQ(SocketFiles(), 1u);
  ASSERT_TRUE(Until([&] { return a.size() == 1; }));
  EXPECT_TRUE(b.empty());
}

TEST_F(AppMessagesTest, AFolderOthersMayEnterLeavesTheCopyDeafAndMute) {
  std::filesystem::create_directory(folder_);
  // Set outright, because the mode create_directory gives is narrowed by the umask and might come
  // out private.
  std::filesystem::permissions(folder_, std::filesystem::perms::owner_all |
                                            std::filesystem::perms::group_all |
                                            std::filesystem::perms::others_all);
  std::vector<TReceivedMessage> a;
  TAppMessages open(Into(a), folder_.string());
  EXPECT_FALSE(open.Listening());
  EXPECT_EQ(open.Broadcast(32769), 0);
  EXPECT_EQ(SocketFiles(), 0u);
  // A link to a private folder is no private folder either.
  const std::filesystem::path real = folder_ / "real";
  std::filesystem::create_directory(real);
  // The target gets the owner-only mode that a plain folder is accepted with, so a check that
  // followed the link would find nothing to refuse.
  std::filesystem::permissions(real, std::filesystem::perms::owner_all);
  std::filesystem::create_directory_symlink(real, folder_ / "link");
  TAppMessages linked(Into(a), (folder_ / "link").string());
  EXPECT_FALSE(linked.Listening());
  EXPECT_TRUE(a.empty());
}

// A message is exactly 12 bytes, three 32-bit numbers with the low byte first. Sizes 11 and 13
// stand on either side of that, and a read of 0 bytes from a datagram socket is an empty datagram,
// not the end of a stream, so the copy must go on listening.
TEST_F(AppMessagesTest, AShortALongOrAnEmptyDatagramIsDroppedAndTheNextWholeOneArrives) {
  std::vector<TReceivedMessage> a;
  TAppMessages copy(Into(a), folder_.string());
  ASSERT_TRUE(copy.Listening());
  std::string target;
  // A single copy is listening, so the folder holds one file and the loop ends on its socket.
  for (const auto& e : std::filesystem::directory_iterator(folder_)) target = e.path().string();
  SendRaw(target, std::string(11, '\x01'));
  SendRaw(target, std::string(13, '\x01'));
  SendRaw(target, std::string());
  // The length is given because the text holds zero bytes. 01 80 00 00 reads as 0x8001 = 32769,
  // followed by 5 and 6.
  SendRaw(target, std::string("\x01\x80\0\0\x05\0\0\0\x06\0\0\0", 12));
  ASSERT_TRUE(Until([&] { return !a.empty(); }));
  // One more turn lets any datagram still waiting arrive before the count is checked.
  app_.ProcessMessages();
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a.front(), (TReceivedMessage{32769, 5, 6}));
}

}  // namespace
