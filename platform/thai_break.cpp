#include "platform/thai_break.h"

#include <thai/thbrk.h>

#include <memory>
#include <string_view>
#include <vector>

struct TTEBreak {
  struct Deleter {
    void operator()(ThBrk* brk) const { th_brk_delete(brk); }
  };
  std::unique_ptr<ThBrk, Deleter> Brk;
  uint8_t MaxChars = 0;
};

namespace {

// Upper and lower vowels, tone marks and the other signs that sit on the
// letter before them: a forced cut must not leave one at a line's start.
bool IsThaiMark(unsigned char c) {
  return c == 0xD1 || (c >= 0xD4 && c <= 0xDA) || (c >= 0xE7 && c <= 0xEE);
}

// The end of the visible part of [start, end): trailing spaces do not count.
size_t VisibleEnd(std::string_view text, size_t start, size_t end) {
  while (end > start && text[end - 1] == ' ') --end;
  return end;
}

size_t SkipSpaces(std::string_view text, size_t pos) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
  return pos;
}

// Breaks one carriage-return-free piece of text into `out`.
void BreakSegment(ThBrk* brk, std::string_view seg, size_t maxChars, std::string& out) {
  const std::string zeroTerminated(seg);
  std::vector<int> found(zeroTerminated.size() + 1);
  const int count = th_brk_find_breaks(
      brk, reinterpret_cast<const thchar_t*>(zeroTerminated.c_str()), found.data(), found.size());
  std::vector<size_t> breaks;
  for (int i = 0; i < count && i < int(found.size()); ++i) {
    if (found[i] > 0 && size_t(found[i]) < seg.size()) breaks.push_back(size_t(found[i]));
  }

  size_t start = 0;
  while (start < seg.size()) {
    if (VisibleEnd(seg, start, seg.size()) - start <= maxChars) {
      out.append(seg.substr(start));
      return;
    }
    size_t lineEnd = start;
    size_t next = start;
    for (const size_t b : breaks) {
      if (b <= start) continue;
      const size_t end = VisibleEnd(seg, start, b);
      if (end - start > maxChars) break;
      if (end > start) {
        lineEnd = end;
        next = b;
      }
    }
    if (lineEnd == start) {
      // One word fills more than a line: cut it at the limit.
      size_t cut = start + maxChars;
      while (cut > start && IsThaiMark(static_cast<unsigned char>(seg[cut]))) --cut;
      if (cut == start) {
        cut = start + maxChars;
        while (cut < seg.size() && IsThaiMark(static_cast<unsigned char>(seg[cut]))) ++cut;
      }
      lineEnd = cut;
      next = cut;
    }
    out.append(seg.substr(start, lineEnd - start));
    start = SkipSpaces(seg, next);
    if (start < seg.size()) out += '\r';
  }
}

}  // namespace

TTEBreak* InitTEBreak() {
  ThBrk* brk = th_brk_new(nullptr);
  if (brk == nullptr) return nullptr;
  auto* handle = new TTEBreak;
  handle->Brk.reset(brk);
  return handle;
}

void CloseTEBreak(TTEBreak* handle) {
  delete handle;
}

void SetBreakParams(TTEBreak* handle, uint8_t maxChars) {
  if (handle != nullptr) handle->MaxChars = maxChars;
}

std::string BreakString(TTEBreak* handle, const std::string& text) {
  if (handle == nullptr || handle->MaxChars == 0) return {};
  const std::string_view whole(text.c_str());
  if (whole.empty()) return {};
  std::string out;
  out.reserve(whole.size() + whole.size() / handle->MaxChars + 1);
  size_t pos = 0;
  while (true) {
    const size_t cr = whole.find('\r', pos);
    BreakSegment(handle->Brk.get(), whole.substr(pos, cr == std::string_view::npos ? cr : cr - pos),
                 handle->MaxChars, out);
    if (cr == std::string_view::npos) break;
    out += '\r';
    pos = cr + 1;
  }
  return out;
}
