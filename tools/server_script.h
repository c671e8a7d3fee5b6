#pragma once
// The scripted server's scripts as text files, one step a line, bytes in hex:
//   expect 00              the client's next body, exactly
//   request 01             the next body that starts with these bytes (a code,
//                          or a code and its sub-code); others are passed over
//   reply 01 09 05 [split 2,7]
//   reply 03 @01:2:4 05    @01:2:4 stands for 4 bytes from offset 2 of the
//                          request of code 01 that an expect or request step
//                          took last (code in hex, offset and count in
//                          decimal); a reply may carry several
//   stray AA BB            bytes outside any frame
//   drip 01 09 05          a frame one byte at a time
//   drop                   close the connection
//   pause 200              milliseconds
//   repeat 50              the steps up to the matching end, 50 times over
//   end                    (blocks may nest); a server that should keep
//                          something up for a session repeats it often
//   on 14 08               a standing answer: each time the client sends a
//   reply 07 ...           body that starts with these bytes, whenever that
//   end                    is, the replies up to the end are sent at once,
//                          while the other steps go on (their @ copies may
//                          take that body's bytes); such a body is not
//                          taken by an expect or request step. Only reply
//                          lines, without split, stand inside; it stands
//                          outside any repeat, for the whole script, and the
//                          first whose bytes fit answers
//   on 14 08 in lake       a standing answer only while the connection is in
//                          the stage lake (a name of the script's own); it
//                          goes before the answers of no stage
//   stage sea              inside an on block: once its replies are sent, the
//                          connection is in the stage sea (each connection
//                          begins in none)
//   after 2000             inside an on block: the replies below it are sent
//                          so many milliseconds after those above it, while
//                          the steps and the other answers go on (a server
//                          that plays a scene once it is asked for)
//   timeout 25000 32 01 .. inside an on block, after a reply: unless the
//                          client sends a body of this code (32) within so
//                          many milliseconds of the reply before it, the
//                          server takes these bytes as the client's, for
//                          the standing answers (the turn a server plays
//                          for a player who lets a phase's time run out)
//   on 06 01 06 once       a standing answer for the first such body of each
//                          connection only (after "in lake" when it has a
//                          stage); the bodies after it go to the steps or to
//                          the other answers, as if it were not there
//   on 25 01 once also     a standing answer that leaves the body it answers
//                          to the steps all the same (the last word): a
//                          server that plays something once a request the
//                          steps wait for has come
// and, for the status service beside it, in decimal:
//   loads 1 3 2            one round of loads, of server lines 1, 2, 3
//   loads-every 4000       milliseconds between rounds
// Empty lines and lines starting with # are skipped.
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "tools/scripted_server.h"

struct TScriptLine {
  int32_t Number = 0;  // the line's number in the file, from 1
  std::string Verb;
  std::string Bytes;
  std::vector<size_t> Split;
  std::vector<TScriptedServer::TCopy> Copies;  // a reply's @code:offset:count tokens
  std::vector<uint32_t> Values;                // pause, loads and loads-every; an on
                                               // block's reply: its delay after the one before
  std::vector<TScriptLine> Replies;            // an on block's reply lines
  std::string Stage;                           // an on block's stage, empty for any
  std::string NextStage;                       // the stage an on block's answer puts in
  bool Once = false;                           // an on block answers one body a connection
  bool Also = false;                           // an on block leaves the body to the steps
};

// Reads a whole script, with its repeated blocks written out; false with a
// message naming the first line that cannot be read (an end without its
// repeat names the end, a repeat without its end the repeat, and a script
// that repeats to more than MaxScriptSteps steps the repeat that does).
constexpr size_t MaxScriptSteps = 1000000;
bool ReadServerScript(std::istream& in, const std::string& name, std::vector<TScriptLine>& lines,
                      std::string& error);

// The long waits of the on blocks, those of at least LongWaitMs before a reply: each becomes
// waitMs, or, while waitMs is NeverWait, it and the replies after it in its block are dropped.
// A test that must not meet what a server plays a minute after a request drops them, and one
// that looks at it waits a moment instead of the minute.
constexpr uint32_t LongWaitMs = 30000;
constexpr uint32_t NeverWait = UINT32_MAX;
void ChangeLongWaits(std::vector<TScriptLine>& lines, uint32_t waitMs);

// Adds a line's step (or standing answer) to the server; false for the
// status service's lines.
bool AddScriptStep(TScriptedServer& server, const TScriptLine& line);
