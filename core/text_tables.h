#pragma once
// The display texts that windows of several subsystems share, in code page
// 874: element, skill-kind, attribute and equipment names, emotes and actions,
// window hints, officer ranks, server load, siege units, resources and online
// states. Made before any window and read-only for the whole run.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// Element 0..6; 0 is no element.
extern const std::array<std::string, 7> ElementNames;
// Hints of the new-character wizard's element buttons 0..3.
extern const std::array<std::string, 4> ElementHints;
// Skill kind 0..19.
extern const std::array<std::string, 20> SkillKindNames;
// Attribute code 0..14.
extern const std::array<std::string, 15> AttributeNames;
// Equipment slot 0..8.
extern const std::array<std::string, 9> EquipSlotNames;
// Labels 0..4 of the main status bar.
extern const std::array<std::string, 5> StatusBarLabels;
// 0 life, 1 level, beside a party or army member.
extern const std::array<std::string, 2> MemberStatLabels;
// Emote 0..24.
extern const std::array<std::string, 25> EmoteNames;
// Action 25..49 of the emote window: entry action - 25.
extern const std::array<std::string, 25> ActionNames;
// Target count 1..8 of a skill: entry count - 1.
extern const std::array<std::string, 8> TargetCountNames;
// Button 0..11 of the system window.
extern const std::array<std::string, 12> SystemMenuHints;
// Option row 0..14.
extern const std::array<std::string, 15> OptionHints;
// Officer rank 1..42: entry rank - 1.
extern const std::array<std::string, 42> OfficerRankNames;
// Server load 0..3.
extern const std::array<std::string, 4> ServerLoadNames;
// Siege unit kind 12..22: entry kind - 12.
extern const std::array<std::string, 11> SiegeUnitNames;
// Army resource 0..4.
extern const std::array<std::string, 5> ResourceNames;
// Online state 0..3.
extern const std::array<std::string, 4> OnlineStateNames;

// The entry at index, or an empty text outside the table: many indexes come
// from the server.
template <size_t N>
const std::string& TableText(const std::array<std::string, N>& table, int64_t index) {
  static const std::string empty;
  if (index < 0 || index >= int64_t(N)) return empty;
  return table[size_t(index)];
}
