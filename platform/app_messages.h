#pragma once
// Private messages between the running copies of the client, in place of the
// desktop's window messages: each copy listens on a datagram socket of its
// own in one folder of the user's, and a broadcast reaches every copy that
// listens there, this one included. Messages arrive on the main thread from
// the main loop. The folder must belong to the user and be closed to everyone
// else, and a datagram sent by another user is dropped, so no other account
// can close the player's game.
#include <cstdint>
#include <functional>
#include <string>

class TAppMessages {
 public:
  using TReceived = std::function<void(uint32_t message, uint32_t wParam, uint32_t lParam)>;

  // Listens in the folder, making it (private) when it is missing. A folder
  // that is not a private folder of the user leaves the copy deaf and mute.
  explicit TAppMessages(TReceived received, std::string folder = DefaultFolder());
  ~TAppMessages();
  TAppMessages(const TAppMessages&) = delete;
  TAppMessages& operator=(const TAppMessages&) = delete;

  // Sends the message to every copy listening in the folder; answers how
  // many took it. The socket of a copy that ended without removing it goes.
  int32_t Broadcast(uint32_t message, uint32_t wParam = 0, uint32_t lParam = 0);
  bool Listening() const { return fd_ >= 0; }
  const std::string& Folder() const { return folder_; }

  // The real back end: the user's runtime folder (XDG_RUNTIME_DIR), else a
  // folder of the user's id under /tmp. Headless, a folder of this process
  // alone, so that test programs running side by side never reach each other.
  static std::string DefaultFolder();

 private:
  void Receive();

  TReceived received_;
  std::string folder_;
  std::string path_;
  int fd_ = -1;
  int watch_ = 0;
};
