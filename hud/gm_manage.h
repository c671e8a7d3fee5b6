#pragma once
// TGmManage (global GmManage): the game-master notices of messages 16 and 199. Each handler turns
// one body into lines: for the players in the chat window, for the staff in the memos of the
// game-master window (its look-up page, message-board page and function log). It keeps nothing
// between messages.
#include <string>

class TGmManage {
 public:
  // Server messages, each handed the body from its sub-code byte on.
  void ShowMuteState(const std::string& data);       // 16/3
  void ShowPlayerPosition(const std::string& data);  // 16/4
  void ShowIdNameList(const std::string& data);      // 16/6
  void ShowActionResult(const std::string& data);    // 16/9
  void ShowMuteDetails(const std::string& data);     // 16/10
  void ShowMuteMinutes(const std::string& data);     // 16/11
  void ShowMuteNotice(const std::string& data);      // 16/12
  void ShowNameLookup(const std::string& data);      // 16/14
  void ShowNameLookup2(const std::string& data);     // 16/15
  void ShowSystemLine(const std::string& data);      // 16/18
  void ShowPrivateLine(const std::string& data);     // 199/4
  void ShowPublicLine(const std::string& data);      // 199/6
};

extern TGmManage* GmManage;
