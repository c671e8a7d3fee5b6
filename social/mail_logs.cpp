// The mail readers' local files: one log per correspondent of the mail read, oldest first and
// trimmed when written, and the unread-mail file that keeps the queue over a leaving of the
// world. Every file is a plain run of 165-byte mail records.
#include <algorithm>
#include <string>

#include "core/cross_server.h"
#include "hud/input_bar.h"
#include "hud/settings_file.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "social/membership.h"
#include "social/read_mail_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

namespace {
// A write that finds more than 100 records first drops the 25 oldest.
constexpr size_t LogTrimAbove = 100 * MailRecordBytes;
constexpr size_t LogTrimDrop = 25 * MailRecordBytes;

// A file that is missing or cannot be read counts as an empty log.
std::string ReadLogBytes(const std::string& path) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) bytes.clear();
  return bytes;
}
}  // namespace

// Server, mail kind and own id all go into the path, so the logs of two characters or of friends
// and army stay apart. Without a Player the id is 0.
std::string TPx_ReadMailForm::LogFolder() const {
  const uint32_t own = Player ? uint32_t(Player->Id) : 0;
  return AppPath + "user\\Server" + std::to_string(ServerNo) +
         (MailKind == 0 ? "\\MsgFriendLog" : "\\MsgArmyLog") + std::to_string(UserFileNameId(own));
}

std::string TPx_ReadMailForm::LogPath(uint32_t Correspondent) const {
  return LogFolder() + "\\log" + std::to_string(UserFileNameId(Correspondent)) + ".dat";
}

std::string TPx_ReadMailForm::UnreadPath() const {
  return LogFolder() + "\\UnReadMsg.dat";
}

// LogStream holds a path, not an open file; empty means no log yet. CorrespondentId must be set
// before this call.
void TPx_ReadMailForm::OpenLog() {
  const std::string path = LogPath(CorrespondentId);
  LogStream = FileExists(path) ? path : std::string();
  PrevMailButton.SetVisible(!LogStream.empty());
}

int32_t TPx_ReadMailForm::LogRecordCount() const {
  if (LogStream.empty()) return 0;
  const int64_t size = FileSize(LogStream);
  // Division drops an incomplete last record. A log grown through AppendToLog holds at most 101
  // records, which fits the byte.
  return size > 0 ? int32_t(uint8_t(size / int64_t(MailRecordBytes))) : 0;
}

// Positions count from 1: position 3 is read at byte 330. A position past the end gives an empty
// record, with SenderId 0.
TMailRecord TPx_ReadMailForm::ReadLogRecord(int32_t Position) const {
  if (LogStream.empty() || Position < 1) return TMailRecord{};
  FileReader file(LogStream);
  uint8_t bytes[MailRecordBytes];
  const uint64_t at = uint64_t(Position - 1) * MailRecordBytes;
  if (file.ReadAt(at, bytes, MailRecordBytes) != MailRecordBytes) return TMailRecord{};
  return DecodeMailRecord(bytes);
}

void TPx_ReadMailForm::AppendToLog(const TMailRecord& Mail) {
  if (KeepCurrent == 0) return;
  if (LogStream.empty()) {
    // The first mail kept creates the log, so reading without keeping leaves no folder behind.
    const std::string path = LogPath(CorrespondentId);
    if (!FileExists(path)) ForceDirectories(LogFolder());
    LogStream = path;
  }
  std::string bytes = ReadLogBytes(LogStream);
  // The oldest records are at the front. A log of 101 is cut to 76 and ends at 77 with the new
  // mail; one of exactly 100 just grows. After a trim, each remaining position is 25 lower.
  if (bytes.size() > LogTrimAbove) bytes.erase(0, LogTrimDrop);
  bytes += EncodeMailRecord(Mail);
  if (!WriteWholeFile(LogStream, bytes)) PanelMessage(cp950("無法儲存檔案"), 1000);
}

void TPx_ReadMailForm::RemoveLogRecord(int32_t Position) {
  if (LogStream.empty() || Position < 1) return;
  std::string bytes = ReadLogBytes(LogStream);
  const size_t from = size_t(Position - 1) * MailRecordBytes;
  if (from >= bytes.size()) return;
  // Later records move up, so their positions drop by one.
  bytes.erase(from, MailRecordBytes);
  WriteWholeFile(LogStream, bytes);
}

void TPx_ReadMailForm::CloseLog() {
  if (LogStream.empty()) return;
  // Removes a log whose last record was taken out.
  if (FileSize(LogStream) < int64_t(MailRecordBytes)) DeleteFile(LogStream);
  LogStream.clear();
}

void TPx_ReadMailForm::SaveUnreadMail() {
  const std::string path = UnreadPath();
  // Deleted before the queue is looked at, so that an empty queue leaves no old mail to be loaded
  // again.
  if (FileExists(path)) DeleteFile(path);
  if (QueueCount <= 0) return;
  ForceDirectories(LogFolder());
  std::string bytes;
  for (int32_t i = 0; i < std::min(QueueCount, MailQueueSlots); ++i)
    bytes += EncodeMailRecord(Queue[size_t(i)]);
  if (!WriteWholeFile(path, bytes)) PanelMessage(cp950("無法儲存檔案"), 1000);
}

void TPx_ReadMailForm::LoadUnreadMail() {
  const std::string path = UnreadPath();
  if (!FileExists(path)) return;
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return;
  int32_t queued = 0;
  // The bound skips an incomplete record at the end.
  for (size_t at = 0; at + MailRecordBytes <= bytes.size(); at += MailRecordBytes) {
    const TMailRecord m = DecodeMailRecord(reinterpret_cast<const uint8_t*>(bytes.data() + at));
    // Mail from senders no longer listed is dropped, so the friend or army list has to be filled
    // before this runs.
    const bool known =
        MailKind == 0 ? IsFriend(int32_t(m.SenderId)) : IsArmyMember(int32_t(m.SenderId));
    if (!known) continue;
    ReceiveMail(m.SenderId, m.Text, m.SentTime);
    ++queued;
  }
  if (queued > 0 && Px_InputBar) Px_InputBar->SetMailBlink();
}

void TPx_ReadMailForm::DeleteLogs() {
  Reset();
  const std::string folder = LogFolder();
  if (!DirectoryExists(folder)) return;
  // The pattern takes in UnReadMsg.dat along with the logs.
  for (const std::string& name : ListFiles(folder, "*.dat")) DeleteFile(folder + "\\" + name);
  RemoveDir(folder);
}
