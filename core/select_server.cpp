/*
 * Shows the list of servers with a load signal beside each line and connects to the one chosen.
 * Show reads the server file, sizes the load table to the list, replays the loads already known
 * and restores the scroll position; Hide saves that position. List lines and AddressList run in
 * parallel from 0, while loads are numbered from 1 and guarded by a lock. Choosing a line opens
 * the game connection and hides the window.
 */
#include "core/select_server.h"

#include <algorithm>
#include <charconv>

#include "core/cross_server.h"
#include "core/input_device.h"
#include "core/main_window.h"
#include "core/protocol.h"
#include "core/settings.h"
#include "core/status_connection.h"
#include "core/wire_transport.h"
#include "games/my_scroll_button.h"
#include "media/gb_to_big5.h"
#include "media/picture_store.h"
#include "media/sound.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/string_list.h"
#include "platform/swallowed_exceptions.h"
#include "ui/button.h"
#include "ui/select_text.h"

TPx_SelectServer* Px_SelectServer = nullptr;

namespace {
constexpr int32_t SignalSize = 18;
constexpr uint16_t ListTextColour = 65535;
constexpr const char* SaveFile = "user\\save.dat";
constexpr const char* TopLineKey = "TopLine";

// A whole decimal number (an optional sign, then digits, within 32 bits).
bool DecimalValue(const std::string& text, int32_t& value) {
  const char* first = text.data();
  const char* last = first + text.size();
  // std::from_chars accepts a minus but no plus, so a plus is stepped over here. The whole text
  // must be used up: "12a" fails, as does a number beyond 32 bits.
  if (first != last && *first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  return first != last && error == std::errc() && end == last;
}

const std::string& LoadTip(uint8_t load) {
  static const std::string tips[4] = {cp874("ยังไม่ต่อสาย"), cp874("ดี"), cp874("คึกคัก"),
                                      cp874("เบียดเสียด")};
  return tips[load < 4 ? load : 0];
}
}  // namespace

// A line reads text, star, address, and whatever follows a second star is ignored:
// "3.Alpha*host*9" gives the text "3.Alpha", the address "host" and the number 3. A line without a
// star is all address, with an empty text.
TServerLine ParseServerLine(const std::string& line) {
  TServerLine result;
  const size_t star = line.find('*');
  if (star == std::string::npos) {
    result.Address = line;
    return result;
  }
  result.Text = line.substr(0, star);
  result.Address = line.substr(star + 1);
  result.Address = result.Address.substr(0, result.Address.find('*'));
  const size_t dot = line.find('.');
  // The dot must come before the star; otherwise the first dot of a numeric address would be taken
  // for the end of the server number.
  if (dot != std::string::npos && dot > 0 && dot < star)
    result.HasNumber = DecimalValue(line.substr(0, dot), result.Number);
  return result;
}

void ConnectGameServer(const std::string& address) {
  if (!Form1) return;
  TClientSocket& socket = *Form1->ClientSocket1;
  socket.Port = ClientSettings.GamePort;
  socket.Host.clear();
  socket.Address = address;
  socket.Open();
  ConnectionOpen = 1;
  if (FConnect) FConnect->Send(0, 0);
}

TPx_SelectServer::TPx_SelectServer() {
  Name = "SelectServer";
  // The only way on from its screen: Esc must not hide it for good.
  EscCloses = false;
  Setup("panel15", 187, 80, 421, 300, true, 0, 0, 50, 50);
  SetMargins(13, 13, 13, 13);
  TitlePic = PicDB ? PicDB->GetIndex("icon_SelectServer") : -1;
  SignalPicture = PicDB ? PicDB->GetIndex("icon_ServerSignal") : -1;

  InnerPanel = new TPx_panel(this);
  InnerPanel->Setup("panel8", 16, 41, 376, 216, true, 0, 0, 50, 50);
  InnerPanel->SetMargins(8, 8, 8, 8);
  InnerPanel->HoverStates = false;

  ServerList = new TPx_SelectText(InnerPanel);
  ServerList->Name = "server list";
  ServerList->SetBounds(26, 9, 341, VisibleLines * LineHeight);
  ServerList->TextColor = ListTextColour;
  ServerList->OnSelect = [this](int32_t index) { ChooseServer(index); };

  // Right of the inner panel, level with its top; the list moves the bar
  // on keys and selection, and follows it when the bar is dragged.
  ScrollBar = new TTq_MyScrollButton(this);
  // The bar is placed from the inner panel's right edge, top and height, so the panel must have
  // its bounds by now.
  ScrollBar->Setup("rail_H3", InnerPanel->GetRight(), InnerPanel->Top, 15, InnerPanel->Height - 2,
                   true, 0, 0, 15, 201);
  ScrollBar->SetPicture("bar_H3", 0, 0, 12, 130);
  ScrollBar->SetEndSizes(10, 16);
  ServerList->SetScrollBar(ScrollBar);

  QuitButton = new TPx_FixedButton(this);
  QuitButton->Setup("btn_quit", 178, 261, 70, 25, true, 0, 0, 70, 25);
  // Closing the main window would only hide it while the program runs on:
  // the button ends the program as the close box does.
  QuitButton->OnLeftUp = [] {
    if (Form1) Form1->CloseRequested();
  };
}

TPx_SelectServer::~TPx_SelectServer() {
  // Show leaves the input device pointing at ServerList. The device has to forget this window's
  // controls before they are destroyed, or it would keep a dangling pointer.
  if (Px_HInputDevice) Px_HInputDevice->ForgetTree(this);
}

void TPx_SelectServer::Show() {
  TPx_Form::Show();
  // ChooseServer ignores clicks while this flag is set, so it is cleared each time the list
  // appears.
  if (FCtrl) FCtrl->LoggedIn = 0;
  ReadServerList();
  {
    // The lock ends with this block because SetLoad below takes the same std::mutex, which a
    // thread must not lock twice. The table must have its new size first, since SetLoad drops
    // numbers beyond it.
    const std::lock_guard<std::mutex> hold(loadsLock_);
    loads_.assign(size_t(ServerList->GetCount()), 0);
  }
  // Loads that came before the list was sized wait in the status table.
  for (int32_t i = 1; i <= 200; ++i)
    if (StatusTable[size_t(i)] != 0) SetLoad(i, StatusTable[size_t(i)]);
  LoadTopLine();
  // The arrow keys, Enter and the wheel reach the list from the start.
  if (Px_HInputDevice) Px_HInputDevice->FFocusedObject = ServerList;
}

void TPx_SelectServer::ReadServerList() {
  ServerList->Clear();
  AddressList.clear();
  const std::string path = AppPath + "SERVER.INI";
  // Without the file both lists stay empty, Show sizes the load table to 0 and no signals are
  // drawn.
  if (!FileExists(path)) return;
  TStringList lines;
  lines.LoadFromFile(path);
  const bool convert = IsSimplifiedChineseLocale();
  for (const std::string& line : lines.Strings) {
    if (line.empty()) continue;
    TServerLine server = ParseServerLine(line);
    if (convert) {
      std::string big5;
      GbToBig5(server.Text, big5);
      server.Text = big5;
    }
    if (server.HasNumber && IsCrossServerNumber(uint8_t(server.Number))) continue;
    // Insert keeps an empty display text, which Add would drop: the lines
    // must stay parallel to the addresses.
    ServerList->Insert(ServerList->GetCount(), server.Text);
    AddressList.push_back(server.Address);
  }
}

void TPx_SelectServer::Hide() {
  TPx_Form::Hide();
  SaveTopLine();
}

void TPx_SelectServer::SetLoad(int32_t index, uint8_t value) {
  const std::lock_guard<std::mutex> hold(loadsLock_);
  if (index < 1 || size_t(index) > loads_.size()) return;
  // The load picks one of four signal pictures and four tips, so a value above 3 is kept as 0.
  loads_[size_t(index - 1)] = value <= 3 ? value : 0;
}

uint8_t TPx_SelectServer::Load(int32_t index) const {
  const std::lock_guard<std::mutex> hold(loadsLock_);
  if (index < 1 || size_t(index) > loads_.size()) return 0;
  return loads_[size_t(index - 1)];
}

int32_t TPx_SelectServer::LoadCount() const {
  const std::lock_guard<std::mutex> hold(loadsLock_);
  return int32_t(loads_.size());
}

void TPx_SelectServer::LoadTopLine() {
  const std::string path = AppPath + SaveFile;
  if (!FileExists(path)) return;
  TStringList save;
  save.LoadFromFile(path);
  int32_t top = 0;
  // DecimalValue can store the leading digits of a text such as "12a" and still return false, so
  // top is set back to 0.
  if (!DecimalValue(save.Value(TopLineKey), top)) top = 0;
  const int32_t count = ServerList->GetCount();
  // Keeps the last page full: with VisibleLines + 5 servers a saved 9 becomes 5. A list that fits
  // on one page, or a negative value, starts at 0.
  if (count > VisibleLines && count - VisibleLines < top) top = count - VisibleLines;
  if (count <= VisibleLines || top < 0) top = 0;
  TopLine = top;
  ServerList->SetTopIndex(TopLine);
}

void TPx_SelectServer::SaveTopLine() const {
  const std::string path = AppPath + SaveFile;
  try {
    TStringList save;
    // The file is read first so that entries under other keys survive the rewrite.
    if (FileExists(path)) save.LoadFromFile(path);
    save.SetValue(TopLineKey, std::to_string(TopLine));
    // A program folder without its user folder still keeps the position.
    ForceDirectories(AppPath + "user");
    save.SaveToFile(path);
  } catch (const EFileError& e) {
    NoteSwallowed("TPx_SelectServer::SaveTopLine", std::current_exception());
    // The position is a comfort: the connection and the login go on.
    if (Form1 && Form1->Memo1) Form1->Memo1->Lines.Add(std::string("SaveTopLine: ") + e.what());
  }
}

void TPx_SelectServer::ChooseServer(int32_t index) {
  if (FCtrl && FCtrl->LoggedIn != 0) return;
  if (index < 0 || size_t(index) >= AddressList.size()) return;
  PlayEffect("sound\\WA0018.wav");
  // Hide writes TopLine to disk, so the list's present position must be taken over before it runs;
  // otherwise the position loaded by Show would be saved again.
  TopLine = ServerList->TopIndex;
  ConnectGameServer(AddressList[size_t(index)]);
  Hide();
}

void TPx_SelectServer::Draw() {
  TPx_Form::Draw();
  if (TitlePic != -1 && PicDB) PicDB->Draw(TitlePic, Left + 20, Top + 17, true);
}

void TPx_SelectServer::Frame(TPx_HInputDevice* Device) {
  TPx_Form::Frame(Device);
  // The signals are drawn from here because their tips need the mouse position, which Draw is not
  // given.
  if (!Visible) return;
  DrawSignals(Device);
}

void TPx_SelectServer::DrawSignals(const TPx_HInputDevice* Device) const {
  const int32_t x = Left + InnerPanel->Left + 7;
  for (int32_t r = 0; r < VisibleLines; ++r) {
    // Turns the visible row into a load number: the list counts from 0 and the loads from 1. With
    // fewer servers than rows the loop ends at the last load.
    const int32_t index = ServerList->TopIndex + r + 1;
    if (index > LoadCount()) break;
    const uint8_t load = Load(index);
    const int32_t y = Top + 49 + LineHeight * r;
    // The four signals lie below one another in a single picture, 18 pixels each: load 2 is cut
    // from 36 to 54.
    if (SignalPicture != -1 && PicDB)
      PicDB->DrawRect(SignalPicture, x, y,
                      TRect{0, SignalSize * load, SignalSize, SignalSize * (load + 1)}, true);
    if (!Device) continue;
    const int32_t mx = Device->MouseX, my = Device->MouseY;
    // The area for the tip begins one pixel left of the signal and covers x - 1 to x + 16. Without
    // a device the signals are still drawn, just without tips.
    if (mx >= x - 1 && mx < x - 1 + SignalSize && my >= y && my < y + SignalSize)
      DrawTextTip(mx, my, LoadTip(load), 0xF98B3D, 0xFF0000);
  }
}
