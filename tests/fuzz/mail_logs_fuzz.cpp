// Arbitrary bytes as a mail reader's local files: the same bytes served as a correspondent's
// log and as the unread-mail file. The log is opened as the reader's Show opens it, every
// record is read and paged through back to front, and the unread-mail file is queued again
// for a friend: a file cut at any length reads its whole records and no further, a lying
// length byte reads no more than a record's text, and the queue never passes its 1001 slots.
#include <cstddef>
#include <cstdint>

#include "platform/files.h"
#include "social/icq_list.h"
#include "social/read_mail_form.h"
#include "tests/fuzz/served_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (SetAppPath(FuzzFolder), true);
  (void)ready;
  static TPx_ReadMailForm reader;
  // The files of correspondent 7 of player 0 on server 0, as the reader names them.
  reader.CorrespondentId = 7;
  static TServedFile log(reader.LogPath(7));
  static TServedFile unread(reader.UnreadPath());
  log.Serve(data, size);
  unread.Serve(data, size);
  reader.OpenLog();
  const int32_t n = reader.LogRecordCount();
  if (n != int32_t(uint8_t(size / MailRecordBytes))) __builtin_trap();
  for (int32_t k = 0; k <= n + 1; ++k)
    if (reader.ReadLogRecord(k).Text.size() > MailTextLimit) __builtin_trap();
  reader.LogPosition = uint8_t(n);
  while (reader.LogPosition > 1) reader.PrevMail();
  // The log stays as it was: nothing removed, nothing written.
  reader.LogStream.clear();
  FriendList[1].Id = 7;
  FriendCount = 1;
  reader.LoadUnreadMail();
  if (reader.QueueCount > MailQueueSlots) __builtin_trap();
  reader.QueueCount = 0;
  return 0;
}
