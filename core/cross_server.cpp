/*
 * Handles the server's answers about moving the character and finds server names and addresses in
 * Server.ini. A successful move records both server numbers and resets the game; if either end is
 * a cross-server, the client also reconnects to the target under TransferWait. Later socket
 * failures come back through TransferReconnectFailed, which ends that wait. Refusals and results
 * are shown as timed panel messages, while an offer becomes a question whose acceptance sends
 * 46/1.
 */
#include "core/cross_server.h"

#include <array>
#include <charconv>
#include <stdexcept>

#include "core/dispatch_cases.h"
#include "core/main_window.h"
#include "core/protocol.h"
#include "core/reset_game_state.h"
#include "core/select_server.h"
#include "core/settings.h"
#include "core/status_connection.h"
#include "core/wire_transport.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/string_list.h"
#include "ui/talk_msg_form_plus.h"

uint8_t ServerNo = 0;
uint8_t TransferToServerNo = 0;
uint8_t TransferFromServerNo = 0;

namespace {
constexpr uint32_t TransferMs = 2000;

void PanelText(const std::string& text) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(text, TransferMs, 0, 0);
}

// The whole text must be a number. One leading plus is dropped first because from_chars does not
// accept it: "+5" gives 5, while "5a", " 5" and an empty text throw.
int32_t LineNumber(const std::string& text) {
  int32_t value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  if (first == last || error != std::errc() || end != last)
    throw std::invalid_argument("'" + text + "' is not a valid integer value");
  return value;
}

const std::string& MoveFailedText() {
  return cp874("รูปแบบServer.iniผิดพลาด โปรดล๊อคอินใหม่");
}

const std::string& TargetNotConnectedText() {
  return cp874("ยังไม่ได้ต่อสายกับServerเป้าหมาย โปรดรอสักครู่จึงทดลองใหม่");
}

// The game socket goes to the target server and greets it; false when the
// list gives it no address to go to. A server that cannot be reached is
// reported later by the socket's events, through TransferReconnectFailed.
bool ReconnectTo(uint8_t target) {
  if (!Form1) return false;
  std::string address;
  // ReadServerIni throws when a line it considers has no valid number before its dot. Here that
  // counts as having no address, so the caller reports the failure on the panel instead of the
  // exception escaping.
  try {
    address = ReadServerIni(target, 1);
  } catch (const std::invalid_argument&) {
    address.clear();
  }
  Form1->ClientSocket1->Port = ClientSettings.GamePort;
  StatusPending.clear();
  if (address.empty()) return false;
  ConnectGameServer(address);
  return true;
}
}  // namespace

// The wait screen would hide the server list and the error for good: the
// wait ends here, and the player chooses a server again.
void TransferReconnectFailed(TReconnectFailure how) {
  StatusPending.clear();
  if (Form1) Form1->ClientSocket1->Close();
  if (FCtrl) FCtrl->TransferWait = 0;
  switch (how) {
    case TReconnectFailure::NoAddress:
      PanelText(MoveFailedText());
      break;
    case TReconnectFailure::Refused:
      PanelText(TargetNotConnectedText());
      break;
    case TReconnectFailure::HungUp:
      PanelText(cp874("สายหลุดจาก Server"));
      break;
  }
}

bool IsCrossServerNumber(uint8_t number) {
  // 195 becomes 95 and counts; 100 is not above 100, so it stays 100 and does not, and 200 becomes
  // 0 and does not.
  const int n = number > 100 ? number % 100 : number;
  return n >= 90 && n <= 99;
}

bool IsCrossServerScene(uint16_t scene) {
  return scene >= 54901 && scene <= 54904;
}

std::string ReadServerIni(int32_t number, int32_t field) {
  TStringList lines;
  const std::string path = AppPath + "Server.ini";
  if (!FileExists(path)) return {};
  lines.LoadFromFile(path);
  for (int i = 0; i < lines.Count(); ++i) {
    const std::string& line = lines[i];
    const size_t dot = line.find('.');
    const size_t star = line.find('*');
    // A usable line has a dot and, somewhere after it, a star; others are skipped before their
    // number is parsed, so headings and blank lines cannot throw. From "7.North*host*x", field 1
    // gives "host" and field 2 gives "7.North", number included.
    if (dot == std::string::npos || star == std::string::npos || star <= dot) continue;
    if (LineNumber(line.substr(0, dot)) != number) continue;
    std::string result;
    if (field == 1) {
      result = line.substr(star + 1);
      // Without a second star find answers npos, and the rest of the line is kept whole.
      result = result.substr(0, result.find('*'));
    } else if (field == 2) {
      result = line.substr(0, star);
    }
    // A matching line with an empty address does not end the search; a later line with the same
    // number may still supply one.
    if (!result.empty()) return result;
  }
  return {};
}

// 46/1: target server at offset 2, the two result codes at 3 and 4.
void ShowTransferResult(const std::string& data) {
  // Offsets count the code byte, so offset 2 is data[1]. Codes missing from a short body read as
  // 0, and the pair 0 and 0 counts as a failure with no reason added.
  TBodyReader in = BodyAt(data, 2);
  const uint8_t target = in.U8();
  const uint8_t r1 = in.U8();
  const uint8_t r2 = in.U8();
  // The codes count only as a pair: 1 with 2 is a move, and so is 0 with 7, but 1 with 7 is not.
  const bool moved = ((r1 == 1 || r1 == 2) && (r2 == 2 || r2 == 3)) || (r1 == 0 && r2 == 7);
  if (moved) {
    TransferToServerNo = target;
    TransferFromServerNo = ServerNo;
    // Testing both ends covers the way out to a cross-server and the way home. A move between two
    // ordinary servers skips the reconnection and only resets and reports.
    if (IsCrossServerNumber(TransferToServerNo) || IsCrossServerNumber(TransferFromServerNo)) {
      ResetGameState();
      // Set once the old connection is closed, so that only a failure of
      // the new one counts as the move failing.
      if (FCtrl) FCtrl->TransferWait = 1;
      if (!ReconnectTo(target)) TransferReconnectFailed(TReconnectFailure::NoAddress);
      return;
    }
    std::string text = cp874("ย้ายชื่อ");
    const std::string name = ReadServerIni(target, 2);
    if (!name.empty()) text += cp874("ถึง") + " " + name + " ";
    ResetGameState();
    PanelText(text + cp874("สำเร็จ"));
    return;
  }
  std::string text = cp874("ย้ายชื่อล้มเหลว");
  // Each code adds its own reason, so one message can carry two: r1 3 with r2 1 says that the
  // target is busy and that its quota is full. Codes without a case add nothing.
  switch (r1) {
    case 3:
      text += cp874(":Serverเป้าหมายกำลังยุ่ง...");
      break;
    case 4:
      text += cp874(":กำลังดำเนินการตามคำขอ โปรดรอสักครู่");
      break;
    case 5:
      text += ":" + TargetNotConnectedText();
      break;
    case 7:
      text += cp874(":กิจกรรมข้าม Server ก่อนหน้านี้ยังไม่เสร็จสิ้น");
      break;
    case 8:
      text += cp874(":ไม่สามารถต่อสายกับServerย้ายชื่อ โปรดรอสักครู่จึงทดลองใหม่");
      break;
    case 10:
      text += cp874(": ขอส่งข้อมูลข้าม Server  ซ้ำอีกครั้ง ยกเลิกกิจกรรมข้าม Server ก่อนหน้านี้");
      break;
    default:
      break;
  }
  switch (r2) {
    case 1:
      text += cp874(":จำนวนคนที่ย้ายไปServerเป้าหมายเต็มแล้ว");
      break;
    case 5:
      text += cp874(":ยังไม่กลับมาจากServerเป้าหมาย");
      break;
    case 6:
      text += cp874(":Serverเป้าหมายไม่มีข้อมูลผู้เล่น");
      break;
    case 8:
      text += ":" + TargetNotConnectedText();
      break;
    case 9:
      text += cp874(":กำลังบันทึกข้อมูลการโยกย้ายลงใน Server เป้าหมาย ");
      break;
    default:
      break;
  }
  PanelText(text);
}

void ShowTransferRefusal(const std::string& data) {
  static constexpr std::array<const char*, 4> Reasons = {
      "Server นี้ยังไม่เปิด Function ไร้ขอบเขตชั่วคราว",
      "ท่านอยู่ใน Server นี้แล้ว",
      "เวลาที่รอโยกย้ายยังไม่ครบกำหนด",
      "ระหว่างทำกิจกรรมจะโยกย้ายไม่ได้",
  };
  const uint8_t reason = BodyAt(data, 2).U8();
  // Reasons 1 to 4 map to entries 0 to 3. The lower bound also stops a short body, whose reason
  // reads as 0, from indexing before the array.
  if (reason >= 1 && reason <= Reasons.size()) PanelText(cp874(Reasons[reason - 1]));
}

void AskTransfer(const std::string& data) {
  const uint8_t target = BodyAt(data, 2).U8();
  const std::string question = cp874("แน่ใจว่าต้องการโยกย้ายไป server: ") + ReadServerIni(target, 2);
  if (!Px_AskPanel) return;
  // The target number serves only for the question's text; the request sent on acceptance does not
  // carry it. Declining sends nothing.
  Px_AskPanel->Ask(
      question, false,
      [] {
        if (FConnect) FConnect->Send(46, 1);
      },
      [] {});
}
