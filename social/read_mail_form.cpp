/*
 * Reads the mail of one correspondent at a time, from two sources: the queue of mail not read yet
 * and the correspondent's local log. A queued mail is moved into Current when shown and goes into
 * the log when the reader steps on or hides. LogPosition tells the sources apart, 0 standing for a
 * mail from the queue and 1 upwards for a log record. MailKind and CorrespondentId must be set
 * before Show, since the log and the counts depend on them.
 */
#include "social/read_mail_form.h"

#include <algorithm>

#include "core/time_helpers.h"
#include "media/picture_store.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "social/friend_figure.h"
#include "social/icq_list.h"
#include "social/organ_manage.h"
#include "social/send_mail_form.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/characters/human.h"
#include "world/characters/portrait_figure.h"

TPx_ReadMailForm* Px_ReadMailForm = nullptr;
TPx_ReadMailForm* Px_ArmyReadMailForm = nullptr;

namespace {
constexpr int32_t ReaderWidth = 300, ReaderHeight = 315;
// Has to match, letter for letter, the prefix that the wedding invitation list puts before its
// text. If the two differed, the marker would be shown as part of the mail and the invitation
// picture would not appear.
const std::string InvitationMarker = "^inviation^";

void ReaderPicture(int32_t index, int32_t x, int32_t y) {
  if (PicDB && index >= 0) PicDB->Draw(index, x, y, true);
}
}  // namespace

TPx_ReadMailForm::TPx_ReadMailForm() {
  Name = "Px_ReadMailForm";
  Setup("form_MailReceive", 10, 50, ReaderWidth, ReaderHeight, true, 0, 0, ReaderWidth,
        ReaderHeight);
  Visible = false;
  Text.SetBounds(21, 58, 165, 167);
  Text.ReadOnly = true;
  Text.MaxLength = int32_t(MailTextLimit);
  Text.TextColor = 0x07E0;
  AddChild(&Text);
  SetupFixedButton(*this, ReplyButton, "btn_reply", 116, 236, 70, 25);
  ReplyButton.OnLeftUp = [this] { Reply(); };
  SetupCloseButton(*this, CloseTopButton, "btn_close_s", Width - 23, 5, 17, 17);
  SetupCloseButton(*this, CloseBottomButton, "btn_Close", (Width - 70) / 2, Height - 44, 70, 25);
  CloseBottomButton.SetHint("[ESC]");
  SetupFixedButton(*this, NextMailButton, "btn_NextMail", 35, 236, 70, 25);
  NextMailButton.OnLeftUp = [this] { NextMail(); };
  SetupFixedButton(*this, PrevMailButton, "btn_PrevMail", 35, 271, 70, 25);
  PrevMailButton.OnLeftUp = [this] { PrevMail(); };
  SetupFixedButton(*this, DeleteMailButton, "btn_deleteMail", 199, 236, 70, 25);
  DeleteMailButton.OnLeftUp = [this] { DeleteMail(); };
  GmPicture = PictureNamed("icon_bado02");
  NextIcon = PictureNamed("icon_NextMail");
  PrevIcon = PictureNamed("icon_PrevMail");
  InvitationPicture = PictureNamed("form_invitation2");
  SetTextColor(TextColor);
}

// While an invitation is on show its text keeps the colour it has; the header's colour and style
// change in either case.
void TPx_ReadMailForm::SetTextColor(uint16_t Colour) {
  TPx_FixedForm::SetTextColor(Colour);
  if (IsInvitation == 0) Text.TextColor = Colour;
  TextStyle = Colour == 65535 ? 2 : 0;
}

// The loop does not stop at the first match, so every record with the id takes the value. The
// clamp keeps a bad count inside the table: a member count of 120 is read as 103, the last slot.
// Members start at 1 because slot 0 is never filled.
void TPx_ReadMailForm::MarkUnread(uint32_t Id, uint8_t Value) {
  if (MailKind == 0) {
    for (int32_t i = 0; i <= std::clamp(FriendCount, 0, MostFriends); ++i)
      if (FriendList[size_t(i)].Id == Id) FriendList[size_t(i)].Unread = Value;
  } else if (OrganManage) {
    const int32_t count = std::clamp(OrganManage->ArmyMemberCount, 0, ArmyMemberSlots - 1);
    for (int32_t i = 1; i <= count; ++i)
      if (OrganManage->ArmyMembers[size_t(i)].Id == Id)
        OrganManage->ArmyMembers[size_t(i)].Unread = Value;
  }
}

bool TPx_ReadMailForm::UnreadMarked(uint32_t Id) const {
  if (MailKind == 0) {
    for (int32_t i = 0; i <= std::clamp(FriendCount, 0, MostFriends); ++i)
      if (FriendList[size_t(i)].Id == Id && FriendList[size_t(i)].Unread != 0) return true;
  } else if (OrganManage) {
    const int32_t count = std::clamp(OrganManage->ArmyMemberCount, 0, ArmyMemberSlots - 1);
    for (int32_t i = 1; i <= count; ++i)
      if (OrganManage->ArmyMembers[size_t(i)].Id == Id &&
          OrganManage->ArmyMembers[size_t(i)].Unread != 0)
        return true;
  }
  return false;
}

// Mail is added at the end, which keeps the queue in order of arrival. With 1001 mails waiting, a
// further one is dropped and the player is told. The sender is marked before ShowNextIfUnread,
// which reads that mark.
void TPx_ReadMailForm::ReceiveMail(uint32_t SenderId, const std::string& MailText,
                                   double SentTime) {
  if (QueueCount > MailQueueSlots - 1) {
    PanelMessage(cp874("ข้อมูลถึงขีดจำกัด"), 2000);
    return;
  }
  Queue[size_t(QueueCount)] = TMailRecord{SenderId, MailText.substr(0, MailTextLimit), SentTime};
  ++QueueCount;
  MarkUnread(SenderId, 1);
  ShowNextIfUnread();
}

// Tests the correspondent on show, not the sender, so mail from somebody else does not bring up
// the button by itself.
void TPx_ReadMailForm::ShowNextIfUnread() {
  if (UnreadMarked(CorrespondentId)) NextMailButton.SetVisible(true);
}

// Current is not counted, as TakeMail has already removed it from the queue.
int32_t TPx_ReadMailForm::CountMail() const {
  int32_t n = 0;
  for (int32_t i = 0; i < QueueCount; ++i)
    if (Queue[size_t(i)].SenderId == CorrespondentId) ++n;
  return n;
}

// Takes the correspondent's oldest queued mail. Current is emptied at once, so a caller must run
// LogCurrent first or the mail held there is lost.
bool TPx_ReadMailForm::TakeMail() {
  Current = TMailRecord{};
  PrevMailButton.SetVisible(false);
  for (int32_t i = 0; i < QueueCount; ++i) {
    if (Queue[size_t(i)].SenderId != CorrespondentId) continue;
    ShowMail(Queue[size_t(i)]);
    // Copied before the move below overwrites the slot.
    Current = Queue[size_t(i)];
    // Closes the gap and keeps the order. With 5 mails and a match at index 2, the mails at 3 and
    // 4 move to 2 and 3, the count becomes 4 and slot 4 is emptied.
    std::move(Queue.begin() + i + 1, Queue.begin() + QueueCount, Queue.begin() + i);
    --QueueCount;
    Queue[size_t(QueueCount)] = TMailRecord{};
    PrevMailButton.SetVisible(LogRecordCount() >= 1);
    return true;
  }
  return false;
}

// The marker is cut from the displayed text only. The record keeps it, so the same mail is
// recognised as an invitation whenever it is shown again.
void TPx_ReadMailForm::ShowMail(const TMailRecord& Mail) {
  Text.Clear();
  IsInvitation = 0;
  if (Mail.Text.compare(0, InvitationMarker.size(), InvitationMarker) == 0) {
    Text.Text = Mail.Text.substr(InvitationMarker.size());
    IsInvitation = 1;
  } else {
    Text.Text = Mail.Text;
  }
  Text.Layout();
  HeaderText = DateTimeText(Mail.SentTime);
}

// On a reader already open this only resets the position and the keep flag; the log is not opened
// again.
void TPx_ReadMailForm::Show() {
  LogPosition = 0;
  KeepCurrent = 1;
  if (Visible) return;
  TPx_FixedForm::Show();
  OpenLog();
  if (CountMail() == 0) NextMailButton.SetVisible(false);
}

// Sender id 0 stands for no mail. Emptying Current afterwards keeps a second call from logging the
// same mail twice.
void TPx_ReadMailForm::LogCurrent() {
  if (Current.SenderId != 0) AppendToLog(Current);
  Current = TMailRecord{};
}

// The mail on show is logged while the log is still open. CloseLog has to come last, as it also
// deletes a log that holds no record.
void TPx_ReadMailForm::Hide() {
  TPx_FixedForm::Hide();
  LogCurrent();
  Text.Clear();
  CloseLog();
}

// Pages forward through the log first and turns to the queue once the last record has been passed.
void TPx_ReadMailForm::NextMail() {
  PrevMailButton.SetVisible(false);
  if (!LogStream.empty() && LogPosition != 0) {
    if (KeepCurrent == 0) {
      RemoveLogRecord(LogPosition);
      // Stepping back makes up for the records that moved down. Deleting record 2 of 5 sets the
      // position to 1, and the step below goes to 2 again, which now holds the former record 3.
      --LogPosition;
    }
    const int32_t n = LogRecordCount();
    bool stepped = false;
    if (n > LogPosition) {
      ++LogPosition;
      ShowMail(ReadLogRecord(LogPosition));
      stepped = true;
    }
    PrevMailButton.SetVisible(LogPosition > 1);
    // At the last record the button stays as long as queued mail remains, since the next click
    // takes that mail.
    if (LogPosition == n && CountMail() == 0) NextMailButton.SetVisible(false);
    KeepCurrent = 1;
    if (stepped) return;
  }
  // Must run before TakeMail, which empties Current.
  LogCurrent();
  if (TakeMail()) {
    LogPosition = 0;
    KeepCurrent = 1;
  }
  // Once the last queued mail has been taken, the correspondent's unread mark is cleared along
  // with the button.
  if (CountMail() == 0) {
    NextMailButton.SetVisible(false);
    MarkUnread(CorrespondentId, 0);
  }
}

// From a queued mail this goes to the newest log record, and from a record to the one before it.
// With nothing to go back to, the reader hides, which DeleteMail and the composer detect through
// Visible.
void TPx_ReadMailForm::PrevMail() {
  int32_t n = LogRecordCount();
  if (LogPosition == 0) {
    if (n == 0) {
      Hide();
      return;
    }
    LogPosition = uint8_t(n);
    ShowMail(ReadLogRecord(LogPosition));
  } else if (LogPosition == 1) {
    if (KeepCurrent == 0) {
      RemoveLogRecord(1);
      if (LogRecordCount() == 0) {
        Hide();
        return;
      }
      // The record shown is gone: the one that took its place is shown.
      ShowMail(ReadLogRecord(1));
    }
  } else {
    // Removing record 4 leaves record 3 where it was, so the same decrement serves with and
    // without a deletion.
    if (KeepCurrent == 0) RemoveLogRecord(LogPosition);
    --LogPosition;
    ShowMail(ReadLogRecord(LogPosition));
  }
  // Logged only after the position is chosen. With 3 records in the log, the reader shows record 3
  // and the mail just left is added behind it, so it can be reached again with the next button.
  LogCurrent();
  // Counted again, because a record may have been removed or added since the first count.
  n = LogRecordCount();
  NextMailButton.SetVisible(CountMail() > 0 || n > LogPosition);
  PrevMailButton.SetVisible(LogPosition > 1);
  KeepCurrent = 1;
}

// The deletion of a log record is done by the step that follows, which finds KeepCurrent at 0. It
// goes forward when a later record or queued mail exists, else back: at record 3 of 3 with an
// empty queue, record 2 is shown next.
void TPx_ReadMailForm::DeleteMail() {
  KeepCurrent = 0;
  const int32_t n = LogRecordCount();
  if ((LogPosition != 0 && n > LogPosition) || CountMail() > 0)
    NextMail();
  else
    PrevMail();
  if (!Visible) PanelMessage(cp874("เมล์จากคนผู้นี้ถูกลบหมดแล้ว"), 5000);
}

// Kind and recipient are handed over before Show, so the composer opens on the same correspondent
// and in the same place. Hiding the reader also logs the mail being answered.
void TPx_ReadMailForm::Reply() {
  if (Px_SendMailForm) {
    Px_SendMailForm->MailKind = MailKind;
    Px_SendMailForm->RecipientId = CorrespondentId;
    Px_SendMailForm->SetPosition(Left, Top);
    Px_SendMailForm->Show();
  }
  Hide();
}

// Current is dropped without going into the log, and the queue is emptied, so unread mail that
// should survive has to be saved before this call.
void TPx_ReadMailForm::Reset() {
  CloseLog();
  Queue.fill(TMailRecord{});
  QueueCount = 0;
  CorrespondentId = 0;
  Current = TMailRecord{};
  LogPosition = 0;
  Text.Clear();
  IsInvitation = 0;
  KeepCurrent = 1;
  NextMailButton.SetVisible(true);
  PrevMailButton.SetVisible(true);
}

void TPx_ReadMailForm::Draw() {
  TPx_FixedForm::Draw();
  const TPoint at = GetScreenPos();
  if (TextRenderer && !HeaderText.empty()) {
    TPoint end;
    TextRenderer->TextOut(at.X + 24, at.Y + 38, TextStyle, TextColor, 0, 200, 16, HeaderText,
                          nullptr, 0, end);
  }
  if (MailKind == 0 && CorrespondentId == GmMailboxId) {
    ReaderPicture(GmPicture, at.X + 180, at.Y + 115);
  } else {
    DrawCorrespondentFigure(MailKind, CorrespondentId, at.X + 230, at.Y + 193);
  }
  if (IsInvitation == 1) ReaderPicture(InvitationPicture, at.X + 19, at.Y + 56);
  // A hidden button is replaced by a plain icon in the same spot, so the layout does not change.
  if (!NextMailButton.Visible)
    ReaderPicture(NextIcon, at.X + NextMailButton.Left, at.Y + NextMailButton.Top);
  if (!PrevMailButton.Visible)
    ReaderPicture(PrevIcon, at.X + PrevMailButton.Left, at.Y + PrevMailButton.Top);
}
