#include "platform/codepage.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {
// Opening a conversion looks its modules up and sets up its steps, which
// costs more than converting a line of text: the conversions opened stay
// open for the program's life, one per pair of code pages, each used by one
// thread at a time and reset before each text. They are never closed, so
// that a text converted as the program ends finds them still there.
struct TOpenConversion {
  const char* To;  // the names are literals
  const char* From;
  iconv_t Cd;
};

// One conversion; a character the target lacks becomes '?', an invalid input
// byte is skipped, so untrusted text never stops a conversion half way.
std::string Convert(const char* to, const char* from, std::string_view in, const char* fallback) {
  static auto* const open = new std::vector<TOpenConversion>();
  static auto* const lock = new std::mutex();
  const std::lock_guard<std::mutex> guard(*lock);
  if (open->empty()) {
    // Every conversion the program makes opens with the first: opening one
    // loads its module, and a load waits until any other thread's load of a
    // library has ended (the web browser's takes a while).
    static constexpr const char* Pairs[][2] = {
        {"CP874", "UTF-8"}, {"UTF-8", "CP874"},  {"CP950", "UTF-8"},
        {"UTF-8", "CP950"}, {"GB2312", "UTF-8"}, {"UTF-8", "GB2312"},
    };
    for (const auto& pair : Pairs) {
      const iconv_t opened = iconv_open(pair[0], pair[1]);
      if (opened != iconv_t(-1)) open->push_back({pair[0], pair[1], opened});
    }
  }
  iconv_t cd = iconv_t(-1);
  for (const TOpenConversion& c : *open)
    if (std::strcmp(c.To, to) == 0 && std::strcmp(c.From, from) == 0) cd = c.Cd;
  if (cd == iconv_t(-1)) {
    cd = iconv_open(to, from);
    if (cd == iconv_t(-1)) return std::string(in);
    open->push_back({to, from, cd});
  }
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  std::string out;
  out.reserve(in.size() * 2 + 4);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char buf[512];
  while (srcLeft > 0) {
    char* dst = buf;
    size_t dstLeft = sizeof buf;
    const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf, size_t(dst - buf));
    if (rc != size_t(-1)) continue;
    if (errno == E2BIG) continue;
    if (errno == EILSEQ || errno == EINVAL) {
      // Skip one offending input unit: a whole UTF-8 sequence when the input
      // is UTF-8, else one byte.
      size_t skip = 1;
      if (std::string_view(from) == "UTF-8") {
        // The lead byte and the continuation bytes that follow it.
        const unsigned char c = static_cast<unsigned char>(*src);
        const size_t want = c >= 0xF8 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        while (skip < want && skip < srcLeft &&
               (static_cast<unsigned char>(src[skip]) & 0xC0) == 0x80)
          ++skip;
        out += fallback;
      }
      src += skip;
      srcLeft -= skip;
      continue;
    }
    break;
  }
  char* dst = buf;
  size_t dstLeft = sizeof buf;
  iconv(cd, nullptr, nullptr, &dst, &dstLeft);
  out.append(buf, size_t(dst - buf));
  return out;
}

const std::string& Cached(std::map<std::string, std::string>& cache, const char* literal,
                          std::string (*convert)(std::string_view)) {
  static std::mutex lock;
  std::lock_guard<std::mutex> guard(lock);
  auto it = cache.find(literal);
  if (it == cache.end()) it = cache.emplace(literal, convert(literal)).first;
  return it->second;
}
}  // namespace

std::string Utf8ToCp874(std::string_view utf8) {
  return Convert("CP874", "UTF-8", utf8, "?");
}
std::string Cp874ToUtf8(std::string_view cp874) {
  return Convert("UTF-8", "CP874", cp874, "");
}
std::string Utf8ToCp950(std::string_view utf8) {
  return Convert("CP950", "UTF-8", utf8, "?");
}
std::string Cp950ToUtf8(std::string_view cp950) {
  return Convert("UTF-8", "CP950", cp950, "");
}
std::string Utf8ToGb2312(std::string_view utf8) {
  return Convert("GB2312", "UTF-8", utf8, "?");
}
std::string Gb2312ToUtf8(std::string_view gb) {
  return Convert("UTF-8", "GB2312", gb, "");
}

const std::string& cp874(const char* utf8Literal) {
  static std::map<std::string, std::string> cache;
  return Cached(cache, utf8Literal, Utf8ToCp874);
}

const std::string& cp950(const char* utf8Literal) {
  static std::map<std::string, std::string> cache;
  return Cached(cache, utf8Literal, Utf8ToCp950);
}
