#pragma once
// Writes the army replies that carry lists, in the server's layout: the army record (39/2)
// and the army list (43/4).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TArmyMemberFixture {
  uint32_t Id = 0;
  std::string Name;
  uint8_t Level = 0;
  uint8_t Element = 0;
  uint8_t BodyKind = 0;
  uint8_t Figure = 0;
  uint32_t Look1 = 0;
  uint32_t Look2 = 0;
  uint8_t Highlight = 0;
  int32_t Merit = 0;
  std::array<uint8_t, 5> Rights{};  // flag 8j + k is bit k - 1 of byte j
};

struct TArmyInfoFixture {
  std::string Name;
  uint8_t Deputies = 0;
  // Counted as announced: the entries beyond the posts (the count byte is this minus 4,
  // unless CountByte is set).
  std::vector<TArmyMemberFixture> Entries;  // the commander, the deputies, then the members
  int32_t CountByte = -1;
  std::string Declaration;
  double DissolveDate = 0.0;
  double FoundingDate = 0.0;
  uint8_t AllianceSwitch = 0;
};

// 39/2: the commander and the deputies fill their posts, the members follow; no entry stands
// for a deputy post left empty.
std::string ArmyInfoBody(const TArmyInfoFixture& army);

struct TArmyEntryFixture {
  uint32_t AllianceId = 0;
  uint32_t ArmyId = 0;
  uint32_t LeaderId = 0;
  std::string LeaderName;
  std::string Name;
  uint8_t Order = 0;
};

// 43/4: the armies in the given order.
std::string ArmyListBody(const std::vector<TArmyEntryFixture>& armies);

// One reply of each row of the army (39), alliance (43) and marriage (45) replies in the
// server's layout, whole, with the counts of the list replies lying past their entries where a
// list has a count (45/12) or a counted name (39/9, 43/4).
std::vector<std::string> OrganReplyBodies();
