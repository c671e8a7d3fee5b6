/*
 * Turns script text into TScriptLine records and plays them into a TScriptedServer.
 * ReadServerScript takes the text line by line, lets ParseHex and ParseDecimal read the operands,
 * gathers an on block into one line with its replies, and writes repeat blocks out in full.
 * ChangeLongWaits may then alter the delays, and AddScriptStep hands each line to the server. The
 * delays have to be changed before the lines are added, since the server is given its own list of
 * replies built from them.
 */
#include "tools/server_script.h"

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <utility>

#include "tools/scripted_server.h"

namespace {
// Consumes the rest of the line, adding to Bytes, Split and Copies as the words come. An empty
// rest is accepted, so a caller that needs at least one byte checks for it.
bool ParseHex(std::istringstream& in, TScriptLine& line) {
  std::string word;
  while (in >> word) {
    if (word == "split") {
      std::string list;
      if (!(in >> list)) return false;
      std::stringstream ls(list);
      std::string n;
      while (std::getline(ls, n, ',')) line.Split.push_back(std::strtoul(n.c_str(), nullptr, 10));
      continue;
    }
    if (word[0] == '@') {
      // @code:offset:count, the code in hex; a count of * takes the rest of the request.
      if (line.Verb != "reply") return false;
      unsigned long parts[3] = {};
      const char* at = word.c_str() + 1;
      // With :* the count is no number, so the loop below reads two parts and the colon before the
      // star ends the second.
      const bool toEnd = word.size() > 2 && word.compare(word.size() - 2, 2, ":*") == 0;
      for (int i = 0; i < (toEnd ? 2 : 3); ++i) {
        char* end = nullptr;
        parts[i] = std::strtoul(at, &end, i == 0 ? 16 : 10);
        // strtoul would skip a sign or a blank by itself; asking for a digit first refuses them.
        if (end == at || *end != (i < 2 ? ':' : '\0') || !std::isxdigit(uint8_t(*at))) return false;
        at = end + 1;
      }
      // Any nonzero value does here: it passes the range check, and ToEnd is stored in its place.
      if (toEnd) parts[2] = 1;
      if (parts[0] > 255 || parts[1] > 65535 || parts[2] == 0 || parts[2] > 65535) return false;
      // The copy takes no room in Bytes; it notes how many literal bytes stand before it. "03
      // @01:2:4 05" gives Bytes 03 05 and a copy at 1, code 1, from 2, count 4.
      line.Copies.push_back({line.Bytes.size(), uint8_t(parts[0]), parts[1],
                             toEnd ? TScriptedServer::ToEnd : parts[2]});
      continue;
    }
    char* end = nullptr;
    const unsigned long v = std::strtoul(word.c_str(), &end, 16);
    if (*end != '\0' || v > 255) return false;
    line.Bytes.push_back(char(v));
  }
  return true;
}

// Needs at least one number. One too large for strtoul comes back as its largest value and so
// fails the limit too.
bool ParseDecimal(std::istringstream& in, TScriptLine& line, uint32_t limit) {
  std::string word;
  while (in >> word) {
    char* end = nullptr;
    const unsigned long v = std::strtoul(word.c_str(), &end, 10);
    if (*end != '\0' || v > limit) return false;
    line.Values.push_back(uint32_t(v));
  }
  return !line.Values.empty();
}

bool HexVerb(const std::string& verb) {
  return verb == "expect" || verb == "request" || verb == "reply" || verb == "stray" ||
         verb == "drip";
}
}  // namespace

// Appends to lines as it reads, so after a refusal the steps before the bad line are still in
// there. Lines inside an on block go to its Replies and count as one step together.
bool ReadServerScript(std::istream& in, const std::string& name, std::vector<TScriptLine>& lines,
                      std::string& error) {
  // The open repeat blocks: where each starts in lines, how often, and the
  // line that opened it.
  struct TBlock {
    size_t start;
    uint32_t times;
    std::string text;
    int32_t number;
  };
  std::vector<TBlock> open;
  // The on block being read, with the line that opened it.
  bool inOn = false;
  TScriptLine on;
  std::string onText;
  // The delay an "after" line gives the on block's next reply.
  uint32_t onDelay = 0;
  const auto refuse = [&](int32_t number, const std::string& text) {
    error = name + ":" + std::to_string(number) + ": cannot read \"" + text + "\"";
    return false;
  };
  std::string text;
  int32_t number = 0;
  while (std::getline(in, text)) {
    ++number;
    std::istringstream words(text);
    TScriptLine line;
    line.Number = number;
    if (!(words >> line.Verb) || line.Verb[0] == '#') continue;
    if (line.Verb == "on") {
      // The bytes, then "in" and a stage, then "once", then "also", at the end.
      std::vector<std::string> tokens;
      for (std::string w; words >> w;) tokens.push_back(w);
      // Options are taken off the back, so their order matters: "once also" is read, while "also
      // once" leaves "also" among the bytes, where ParseHex refuses it.
      if (!tokens.empty() && tokens.back() == "also") {
        line.Also = true;
        tokens.pop_back();
      }
      if (!tokens.empty() && tokens.back() == "once") {
        line.Once = true;
        tokens.pop_back();
      }
      if (tokens.size() >= 2 && tokens[tokens.size() - 2] == "in") {
        line.Stage = tokens.back();
        tokens.resize(tokens.size() - 2);
      }
      std::string bytes;
      for (const std::string& t : tokens) bytes += t + " ";
      std::istringstream hex(bytes);
      // Blocks of this kind neither nest nor stand in a repeat. An @ copy fails in ParseHex, as
      // the verb is not reply.
      if (inOn || !open.empty() || !ParseHex(hex, line) || line.Bytes.empty() ||
          !line.Split.empty())
        return refuse(number, text);
      inOn = true;
      onDelay = 0;
      on = std::move(line);
      onText = text;
      continue;
    }
    if (inOn) {
      std::string more;
      // An end with a word after it falls through to the reply check below and is refused there.
      if (line.Verb == "end" && !(words >> more)) {
        inOn = false;
        if (lines.size() >= MaxScriptSteps) return refuse(number, text);
        lines.push_back(std::move(on));
        on = {};
        continue;
      }
      if (line.Verb == "after") {
        if (!ParseDecimal(words, line, 24u * 3600u * 1000u) || line.Values.size() != 1)
          return refuse(number, text);
        // Held for one reply: the exchange below resets it to 0. "after 2000" and two replies give
        // delays 2000 and 0, so the second follows the first directly.
        onDelay = line.Values[0];
        continue;
      }
      if (line.Verb == "stage") {
        if (!on.NextStage.empty() || !(words >> on.NextStage) || words >> more)
          return refuse(number, text);
        continue;
      }
      if (line.Verb == "timeout") {
        // The wait, then the stand-in's bytes: the code and what follows.
        std::string wait;
        char* end = nullptr;
        const unsigned long ms = (words >> wait) ? std::strtoul(wait.c_str(), &end, 10) : 0;
        // The test for an empty wait comes first because end is still null when no word was read.
        if (wait.empty() || *end != '\0' || ms == 0 || ms > 24ul * 3600ul * 1000ul ||
            on.Replies.empty() || !ParseHex(words, line) || line.Bytes.empty() ||
            !line.Split.empty() || !line.Copies.empty())
          return refuse(number, text);
        // A pending after is added to the wait: "after 2000" and "timeout 25000" make 27000.
        line.Values = {std::exchange(onDelay, 0) + uint32_t(ms)};
        on.Replies.push_back(std::move(line));
        continue;
      }
      if (line.Verb != "reply" || !ParseHex(words, line) || !line.Split.empty())
        return refuse(number, text);
      line.Values = {std::exchange(onDelay, 0)};
      on.Replies.push_back(std::move(line));
      continue;
    }
    if (line.Verb == "repeat") {
      if (!ParseDecimal(words, line, 100000) || line.Values.size() != 1 || line.Values[0] == 0)
        return refuse(number, text);
      open.push_back({lines.size(), line.Values[0], text, number});
      continue;
    }
    if (line.Verb == "end") {
      std::string more;
      if (open.empty() || words >> more) return refuse(number, text);
      // The innermost repeat closes first, so an outer one counts the inner steps already written
      // out: A and three times B make 4 steps, and an outer repeat of 2 makes 8.
      const TBlock block = open.back();
      open.pop_back();
      const size_t size = lines.size() - block.start;
      // Checked before anything is copied. The start never exceeds MaxScriptSteps, so the
      // subtraction cannot wrap.
      if (size * block.times > MaxScriptSteps - block.start)
        return refuse(block.number, block.text);
      lines.reserve(block.start + size * block.times);
      // Starts at 1 because the lines read are themselves the first round.
      for (uint32_t k = 1; k < block.times; ++k)
        for (size_t i = 0; i < size; ++i) lines.push_back(lines[block.start + i]);
      continue;
    }
    // A verb that none of the tests below knows leaves this false and is refused.
    bool ok = false;
    if (line.Verb == "drop") ok = true;
    if (line.Verb == "pause" || line.Verb == "loads-every")
      ok = ParseDecimal(words, line, 24u * 3600u * 1000u) && line.Values.size() == 1;
    if (line.Verb == "loads") ok = ParseDecimal(words, line, 255);
    if (HexVerb(line.Verb)) ok = ParseHex(words, line);
    if (!ok) return refuse(number, text);
    if (lines.size() >= MaxScriptSteps) return refuse(number, text);
    lines.push_back(std::move(line));
  }
  // At most one of these two can be open at the end, since neither block may stand inside the
  // other.
  if (!open.empty()) return refuse(open.back().number, open.back().text);
  if (inOn) return refuse(on.Number, onText);
  return true;
}

// Relies on ReadServerScript for the values: a pause has exactly one. The loads and loads-every
// lines add nothing and return false.
bool AddScriptStep(TScriptedServer& server, const TScriptLine& line) {
  const std::string& v = line.Verb;
  if (v == "expect")
    server.Expect(line.Bytes);
  else if (v == "request")
    server.Request(line.Bytes);
  else if (v == "reply")
    server.ReplyCopying(line.Bytes, line.Copies, line.Split);
  else if (v == "stray")
    server.Raw(line.Bytes, line.Split);
  else if (v == "drip")
    server.Drip(line.Bytes);
  else if (v == "drop")
    server.Drop();
  else if (v == "pause")
    server.Pause(line.Values[0]);
  else if (v == "on") {
    std::vector<TScriptedServer::TAnswer> replies;
    for (const TScriptLine& r : line.Replies)
      replies.push_back(
          {r.Bytes, r.Copies, r.Values.empty() ? 0 : r.Values[0], r.Verb == "timeout"});
    server.On(line.Bytes, std::move(replies), line.Stage, line.NextStage, line.Once, line.Also);
  } else
    return false;
  return true;
}

void ChangeLongWaits(std::vector<TScriptLine>& lines, uint32_t waitMs) {
  for (TScriptLine& line : lines) {
    if (line.Verb != "on") continue;
    for (size_t i = 0; i < line.Replies.size(); ++i) {
      uint32_t& delay = line.Replies[i].Values[0];
      if (delay < LongWaitMs) continue;
      if (waitMs == NeverWait) {
        // The later replies go too, as their delays count from the one dropped. The loop must end
        // here, because delay refers to an erased element.
        line.Replies.resize(i);
        break;
      }
      delay = waitMs;
    }
  }
}
