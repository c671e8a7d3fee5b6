#pragma once
// TPx_ReadMailForm: a mail reader, two instances made by the start-up loader: the friends'
// (global Px_ReadMailForm, mail kind 0) and the army's (global Px_ArmyReadMailForm, kind 1). Each
// queues the mail not read yet; a mail read goes into the correspondent's local log, through
// which the reader pages back and forth and deletes. Mail not read when the player leaves the
// world waits in the unread-mail file until the friend list or the army information comes again.
#include <array>
#include <cstdint>
#include <string>

#include "social/mail_record.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/memo.h"

constexpr int32_t MailQueueSlots = 1001;

class TPx_ReadMailForm : public TPx_FixedForm {
 public:
  TPx_ReadMailForm();

  std::array<TMailRecord, MailQueueSlots> Queue{};
  int32_t QueueCount = 0;
  TPx_Memo Text;
  uint32_t CorrespondentId = 0;
  TPx_FixedButton ReplyButton, CloseTopButton, CloseBottomButton, NextMailButton, PrevMailButton,
      DeleteMailButton;
  int32_t GmPicture = -1;
  std::string HeaderText;
  uint8_t TextStyle = 2;
  uint8_t MailKind = 0;  // 0 friend mail, 1 army mail
  TMailRecord Current;
  uint8_t LogPosition = 0;  // 1-based log record shown; 0: not from the log
  // The open log of the correspondent: its path while open, empty while none is.
  std::string LogStream;
  int32_t NextIcon = -1, PrevIcon = -1;
  uint8_t KeepCurrent = 1;
  uint8_t IsInvitation = 0;
  int32_t InvitationPicture = -1;

  void SetTextColor(uint16_t Colour) override;
  void Draw() override;
  void Show() override;
  void Hide() override;

  void ReceiveMail(uint32_t SenderId, const std::string& MailText, double SentTime);
  bool TakeMail();
  int32_t CountMail() const;
  void ShowMail(const TMailRecord& Mail);
  void NextMail();
  void PrevMail();
  void DeleteMail();
  void Reply();
  void ShowNextIfUnread();
  void Reset();

  // The local logs of the reader's kind.
  void OpenLog();
  void AppendToLog(const TMailRecord& Mail);
  void RemoveLogRecord(int32_t Position);
  void SaveUnreadMail();
  void LoadUnreadMail();
  void DeleteLogs();
  // Records of the open log (the file's size div 165, taken as a byte); 0 with no log open.
  int32_t LogRecordCount() const;
  // Record k (1-based) of the open log; an empty record outside it.
  TMailRecord ReadLogRecord(int32_t Position) const;
  // The files of the reader's kind for the local player and a correspondent.
  std::string LogFolder() const;
  std::string LogPath(uint32_t Correspondent) const;
  std::string UnreadPath() const;

 private:
  // Frees the open log, deleting it when it holds no record.
  void CloseLog();
  // The unread byte of the correspondent's table records: friends 0..FriendCount for the
  // friend reader, members 1..ArmyMemberCount for the army reader.
  void MarkUnread(uint32_t Id, uint8_t Value);
  bool UnreadMarked(uint32_t Id) const;
  // Current, when it holds a mail, into the log, then cleared.
  void LogCurrent();
};

extern TPx_ReadMailForm* Px_ReadMailForm;
extern TPx_ReadMailForm* Px_ArmyReadMailForm;
