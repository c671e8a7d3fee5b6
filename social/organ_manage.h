#pragma once
// The army manager (THx_OrganManage, global OrganManage): the own army with its posts, member
// table, declaration, dates and counters, the other armies with their alliances, and the
// requests that carry a player, an army or an answer.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/emblems.h"

// One record of the member table; its first fields are laid out like a friend record.
struct TArmyMember {
  uint32_t Id = 0;  // 0: empty
  uint8_t Unread = 0;
  uint8_t Reserved = 0;
  std::string Name;  // at most 14 characters
  uint8_t Level = 0;
  uint8_t Element = 0;
  uint8_t BodyKind = 0;
  uint8_t Figure = 0;
  uint32_t Look1 = 0;
  uint32_t Look2 = 0;
  int32_t Merit = 0;
  uint8_t Highlight = 0;
  std::array<uint8_t, 41> Rights{};  // 1..40, 0 = not granted
};

// One army of the army list.
struct TArmyEntry {
  uint32_t AllianceId = 0;  // 0: in no alliance
  uint32_t ArmyId = 0;
  uint32_t LeaderId = 0;
  std::string LeaderName;
  std::string Name;  // at most 14 characters
  uint8_t Order = 0;
};

// One army's emblem, laid out as the emblem file holds it (296 bytes, little-endian).
struct TEmblemRecord {
  uint32_t ArmyId = 0;
  TEnsign Pixels{};  // all 255: not received yet
  uint8_t Version = 0;
  std::array<uint8_t, 3> Reserved{};
};
constexpr size_t EmblemRecordSize = 296;

// Room for the commander, three deputies and 99 members (index 0 is never filled).
constexpr int32_t ArmyMemberSlots = 104;

class THx_OrganManage {
 public:
  virtual ~THx_OrganManage();

  // Requests. Each parks its values for the message builder and sends.
  // With the army-invitation cursor armed: invites the player last clicked on the map.
  void InviteMember();
  void RemoveMember(uint32_t id);
  void AppointDeputy(uint32_t id);
  void DismissDeputy(uint32_t id);
  void HandOverCommand(uint32_t id);
  void SetMemberRight(uint32_t id, uint8_t number, uint8_t value);
  void ToggleAllianceSwitch();
  void RequestArmyList();
  void LeaveAlliance();
  void AskProposeAlliance(uint32_t armyId);
  void ProposeAlliance();
  void ClearTargetArmy() { TargetArmyId = 0; }
  void AskLeaveAlliance();

  // Questions the server asks on another player's behalf, answered 1 (OK), 2 (Cancel) or 3
  // (the display time ran out).
  void AskInvitation(int32_t inviterId);
  void AskDeputy(int32_t askerId);
  void AskCommander(int32_t askerId);
  void AskAlliance(uint32_t armyId);

  // Lookups.
  bool IsAllyLeader(uint32_t id) const;
  TArmyEntry* FindArmyEntry(uint32_t armyId);
  uint16_t PruneToAllies();
  int CompareArmyEntries(const TArmyEntry& a, const TArmyEntry& b) const;
  // The record 1..ArmyMemberCount of the id, or none.
  TArmyMember* FindMember(uint32_t id);
  // The ids of the filled records, posts first.
  std::vector<int32_t> MemberIds() const;
  // The index of the first record in from..ArmyMemberCount (within the table) with the id, 0
  // when none.
  int32_t IndexOfMember(uint32_t id, int32_t from = 1) const;
  // The bonus rate of the army's donations of a development kind 1..5, by the highest value of
  // that kind among the cities it holds and by how many of them have it at 3.
  double DonationBonus(uint32_t armyId, int32_t kind) const;
  // A character renamed: every record of the id takes the name, cut to its 14 characters.
  void RenameMember(uint32_t id, const std::string& name);

  // Replies (bodies from the code byte on).
  void ReceiveArmyInfo(const std::string& data);
  void MemberAdded(uint32_t id);
  void MemberRemoved(uint32_t id);
  void ReceiveDeputyAppointed(uint32_t id);
  void ReceiveDeputyDismissed(uint32_t id);
  void ReceiveCommandChange(uint8_t kind, uint32_t id);
  void ReceiveMemberRight(uint8_t number, uint32_t id, uint8_t value);
  void ReceiveMemberMerit(uint32_t id, uint8_t flag, int32_t merit);
  struct TPlayerArmy {
    int32_t PlayerId = 0;
    int32_t ArmyId = 0;
    std::string Name;
  };
  void ReceivePlayerArmies(const std::vector<TPlayerArmy>& entries);
  void ReceiveArmyName(const std::string& name);
  void ReceiveArmyList(const std::string& data);
  void ReceiveAllianceAccepted(uint32_t otherArmyId, uint32_t allianceId);
  void ReceiveAllianceDissolved();
  void ReceiveArmyLeftAlliance(uint32_t armyId);
  // The counters by key; a key outside the array names nothing.
  void SetResource(uint8_t key, int32_t value);
  void SetWeapon(uint8_t key, int32_t value);
  void SetStore(uint8_t key, int32_t value);
  // The army created by the local player (39/1 result 0), with the name typed.
  void ArmyCreated(const std::string& name);
  // The local player left or the army was dissolved.
  void LeftArmy();
  // The local player's jobs.
  void ReceiveResourceValue(uint8_t kind, int32_t value);
  void ReceiveResourceStart(uint8_t kind, int32_t value, uint16_t level);
  void ReceiveProductionValue(uint8_t kind, int32_t value);
  void ReceiveProductionStart(uint8_t kind, int32_t value, uint8_t extra, uint16_t target);
  void ReceiveFeatherValue(int32_t value);
  void ReceiveFeatherStart(int32_t value, uint8_t extra, uint16_t target);
  // How long a resource work or a production of the kind runs, in ms.
  static uint32_t ResourceWorkDuration(uint8_t kind);
  static uint32_t ProductionDuration(uint8_t kind);

  void ClearArmyList();
  void SortArmyList();
  // Back to no army; the parked request fields, the alliance switch and the emblems stay.
  void Reset();

  // The armies' emblems, mirrored per server in the emblem file so that an emblem is fetched
  // again only when its version changes.
  void ClearEmblems();
  // The first record of the army, or none.
  TEmblemRecord* FindEmblem(uint32_t armyId);
  // The index of the army's first record, -1 when none.
  int32_t IndexOfEmblem(uint32_t armyId) const;
  // The pixels of the record at an index; none outside the list.
  const TEnsign* EmblemAt(int32_t index) const {
    return index >= 0 && size_t(index) < Emblems.size() ? &Emblems[size_t(index)].Pixels : nullptr;
  }
  // All 288 bytes 255: an emblem not received yet.
  static bool IsBlankEmblem(const TEnsign& pixels);
  // Fills the list's records from the emblem file where the versions agree and asks the server
  // (39/19) for the rest; without a file it asks with no ids and applies nothing.
  void LoadEmblems();
  // Writes the list as the emblem file, when it holds anything.
  void SaveEmblems();
  // The emblem indexes of the local player and the players on the map, and of the cities.
  void ApplyEmblemsToPlayers();
  void ApplyEmblemsToCities();
  // Both, after the players' armies changed.
  void RenewEmblemIndexes();
  // AppPath + "user\Server<n>\AllOrgEnsign.dat" of the current server.
  static std::string EmblemFilePath();
  // AppPath + "user\sample<nn>.ens", the number two digits at least.
  static std::string SampleEmblemPath(uint8_t sample);
  // Replies (bodies from the sub-code on): the own army's emblem (39/30), the emblem list
  // (39/31), emblem data (39/32) and a forced change to a sample emblem (39/34).
  void ReceiveEmblemUpdate(const std::string& data);
  void RevEmblemList(const std::string& data);
  void RevEmblemData(const std::string& data);
  void ForceEmblemChange(const std::string& data);

  int32_t TargetId = 0;
  std::string ArmyName;
  std::array<uint32_t, 5> PostIds{};  // 1 commander, 2..4 deputies
  uint8_t DeputyCount = 0;
  std::string Declaration;
  double DissolveDate = 0.0;  // 0.0: no dissolution pending
  double FoundingDate = 0.0;
  uint8_t Answer = 0;
  std::array<int32_t, 8> Resources{};  // 1..7
  std::array<int32_t, 9> Weapons{};    // 1..8
  std::array<int32_t, 15> Store{};     // 1..14
  uint8_t RightNumber = 0;
  uint8_t RightValue = 0;
  uint8_t AllianceSwitchOff = 0;
  TArmyEntry OwnArmyEntry;
  std::vector<std::unique_ptr<TArmyEntry>> ArmyList;
  std::vector<TEmblemRecord> Emblems;
  std::string EmblemRequest;
  uint32_t TargetArmyId = 0;

  std::array<TArmyMember, ArmyMemberSlots> ArmyMembers{};
  int32_t ArmyMemberCount = 0;

 private:
  // Closes the deputy posts up over post p, as a deputy leaving or rising does.
  void CloseDeputyPost(int32_t p);
  // Removes record i (above the posts), moving the later ones down.
  void RemoveRecord(int32_t i);
  // The record at index i, or none when i is outside the table.
  TArmyMember* Record(int32_t i);
  bool LeaderOnline(uint32_t armyId) const;
  void AnswerQuestion(uint8_t code, uint8_t subCode, uint8_t answer);
  void AnswerAlliance(uint8_t answer);
};

extern THx_OrganManage* OrganManage;

// The two appearance numbers of a world-player cache entry: its dye digits 0..8, and 9..14
// followed by 24..26, each a decimal digit, most significant first.
class TWorldPlayer;
struct TCachedLooks {
  uint32_t Look1 = 0;
  uint32_t Look2 = 0;
};
TCachedLooks CachedLooks(const TWorldPlayer& Entry);
