#pragma once
// TPx_SelectServer: the server choice window, the first in-game window. It
// lists the game servers of SERVER.INI in a list with its scroll bar, with a
// signal picture per line for the load the server-status service reported;
// choosing a line (a click, or Enter on the row under the mouse) connects
// the game socket to that server and greets it. The list's first visible
// line is kept across runs in user\save.dat (key TopLine).
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "ui/form.h"

class TPx_FixedButton;
class TPx_SelectText;
class TTq_MyScrollButton;

// One line of SERVER.INI as the server list reads it: the display text
// (everything before the first "*"), the address (up to the next "*"), and
// the number before the first "." when the line has one.
struct TServerLine {
  std::string Text;
  std::string Address;
  bool HasNumber = false;
  int32_t Number = 0;
};
TServerLine ParseServerLine(const std::string& line);

// Points the game socket at a numeric IPv4 address on the game port, opens
// the way for requests and sends the greeting.
void ConnectGameServer(const std::string& address);

class TPx_SelectServer : public TPx_Form {
 public:
  static constexpr int32_t VisibleLines = 10;
  static constexpr int32_t LineHeight = 20;

  TPx_SelectServer();
  // The list may hold the keyboard focus: the device forgets it.
  ~TPx_SelectServer() override;

  // One display text per listed server, in file order; its top index is
  // the first visible line.
  TPx_SelectText* ServerList = nullptr;
  TTq_MyScrollButton* ScrollBar = nullptr;
  // Parallel to the server list's lines.
  std::vector<std::string> AddressList;
  TPx_panel* InnerPanel = nullptr;
  TPx_FixedButton* QuitButton = nullptr;
  int32_t SignalPicture = -1;
  int32_t TitlePic = -1;
  // The first visible line to restore, saved in user\save.dat.
  int32_t TopLine = 0;

  void Show() override;
  void Hide() override;
  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;

  // index counts the listed servers from 1; a load above 3 shows as 0, and
  // an index outside the list is ignored. Safe from the main thread while
  // the loading thread's first Show fills the list.
  void SetLoad(int32_t index, uint8_t value);
  // The load of listed server index (from 1); 0 outside the list.
  uint8_t Load(int32_t index) const;
  int32_t LoadCount() const;

  // index counts the listed servers from 0.
  void ChooseServer(int32_t index);
  void LoadTopLine();
  // A save that fails (a read-only folder, a folder or a dangling link in
  // the file's place) costs one diagnostic line and nothing else.
  void SaveTopLine() const;

 private:
  void ReadServerList();
  void DrawSignals(const TPx_HInputDevice* Device) const;

  mutable std::mutex loadsLock_;
  std::vector<uint8_t> loads_;
};

extern TPx_SelectServer* Px_SelectServer;
