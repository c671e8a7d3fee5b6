#pragma once
// TPx_ReadMailForm: a mail reader with its log; two instances, the friends'
// (global FriendMailReader) and the army's (global ArmyMailReader), made by
// the start-up loader.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests and its mail files; it keeps the
// mail received in memory.
class TPx_ReadMailForm : public TPx_Form {
 public:
  struct TMail {
    int32_t SenderId = 0;
    std::string Text;
    double Date = 0.0;  // days since 1899-12-30
  };
  std::vector<TMail> Mails;
  // 0 the friends' mail, 1 the army's.
  uint8_t MailKind = 0;

  void AddMail(int32_t senderId, const std::string& text, double date) {
    Mails.push_back({senderId, text, date});
  }
  // Reads the reader's unread-mail file; no mail is kept on disk yet, so none waits.
  void LoadUnreadMail() {}
  // Writes the unread mail file and lists the log files; no log is kept on disk yet.
  void SaveUnreadMail() {}
  void ListLogFiles() {}
  void Reset() { Mails.clear(); }
};

extern TPx_ReadMailForm* FriendMailReader;
extern TPx_ReadMailForm* ArmyMailReader;
