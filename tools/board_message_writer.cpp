/*
 * Writes board and ranking records back to back without a count, so names, and texts inside a
 * list, carry their own length.
 */
#include "tools/board_message_writer.h"

#include "tools/body_builder.h"

std::string AllLeaveWordsMessage(const std::vector<TBoardWordRecord>& words) {
  TBodyBuilder b(36, 4);
  for (const TBoardWordRecord& w : words)
    b.U32(0).LText(w.Name).U8(w.Kind).U8(w.Figure).U32(w.Look1).U32(w.Look2).Double(w.When).LText(
        w.Text);
  return b;
}

// The text needs no length here, since it is the last field and runs to the body's end.
std::string LeaveWordMessage(int32_t senderId, double when, const std::string& text) {
  return TBodyBuilder(36, 5).I32(senderId).Double(when).Text(text);
}

std::string AllChartOrderMessage(const std::vector<TRankRecord>& ranks) {
  TBodyBuilder b(36, 8);
  for (const TRankRecord& r : ranks)
    b.U32(0).LText(r.Name).U8(r.Level).U8(r.Kind).U8(r.Figure).U32(r.Look1).U32(r.Look2);
  return b;
}
