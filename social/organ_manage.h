#pragma once
// The organisations (THx_OrganManage, global OrganManage).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "media/emblems.h"

class THx_OrganManage {
 public:
  // The ids of the allied armies' members.
  std::vector<int32_t> AllyMemberIds;
  // Not built yet: the armies' emblems; no army has one (-1).
  int32_t IndexOfEmblem(uint32_t) const { return -1; }
  bool IsAllyMember(int32_t id) const {
    for (int32_t m : AllyMemberIds)
      if (m == id) return true;
    return false;
  }
  // Not built yet: what these server messages change; each is handed the whole body and changes
  // nothing.
  void ReceiveCreateResult(const std::string&) {}
  void ShowInvitation(const std::string&) {}
  void ReceiveInviteResult(const std::string&) {}
  // Not built yet: the checks and the invitation request; the player invited is only kept.
  int32_t InvitedId = 0;
  void InvitePlayer(int32_t playerId) { InvitedId = playerId; }
  void ReceiveLeaveResult(const std::string&) {}
  void ReceiveDissolveResult(const std::string&) {}
  void ShowResultMessage(const std::string&) {}
  void ShowRulesHelp(const std::string&) {}
  void AskDeputyOffer(const std::string&) {}
  void AskLeaderOffer(const std::string&) {}
  void RevTableValue1(const std::string&) {}
  void ReceiveDonateResult(const std::string&) {}
  void RevCommandRights(const std::string&) {}
  void RevPostAccepted(const std::string&) {}
  void ReceiveAllianceSwitch(const std::string&) {}
  void ReceiveEmblemUpdate(const std::string&) {}
  void RevEmblemList(const std::string&) {}
  void RevEmblemData(const std::string&) {}
  void RevArmyTitle(const std::string&) {}
  void ForceEmblemChange(const std::string&) {}
  void RevResourceValue1(const std::string&) {}
  void RevResourceEvent1(const std::string&) {}
  void RevResourceValue2(const std::string&) {}
  void RevResourceEvent2(const std::string&) {}
  void RevResourceValue3(const std::string&) {}
  void RevResourceEvent3(const std::string&) {}
  void AskAllianceOffer(const std::string&) {}
  void ReceiveAllianceAnswer(const std::string&) {}
  void RevAllyAdded(const std::string&) {}
  void RevAllyRemoved(const std::string&) {}
  void RevArmyInfo(const std::string&) {}
  void RevMemberMerit(const std::string&) {}
  void RevTableValue2(const std::string&) {}
  void RevTableValue3(const std::string&) {}
  void ReceiveAllianceLeave(const std::string&) {}

  // The army labels of players: each player's army id and name, for the local player (whose
  // army name the manager keeps too) or the player of that id on the map.
  struct TPlayerArmy {
    int32_t PlayerId = 0;
    int32_t ArmyId = 0;
    std::string Name;
  };
  void ReceivePlayerArmies(const std::vector<TPlayerArmy>& entries);
  // Not built yet: the emblem indexes of the players and of the cities are not renewed.
  void RenewEmblemIndexes() {}
  std::string ArmyName;  // the local player's army

  // When the server dissolves the army unless it has enough members of level 15 or more;
  // 0.0 while no dissolution is planned.
  double DissolveDate = 0.0;
  int32_t ArmyId = 0;      // the player's army, 0: none
  int32_t AllianceId = 0;  // 0: the army belongs to no alliance
  struct TArmyMember {
    int32_t Id = 0;
    uint8_t Post = 0;
    int32_t Look1 = 0;  // the first look number of the member's figure
    std::string Name;   // at most 14 characters
  };
  std::vector<TArmyMember> Members;
  std::array<int32_t, 4> Officers{};  // 0: a free officer slot

  void MemberAdded(int32_t id) {
    if (!FindMember(id)) Members.push_back({id, 0, 0, {}});
  }
  // A rename: every member record of the id takes the name, cut to its 14 characters.
  void RenameMember(int32_t id, const std::string& name) {
    for (TArmyMember& m : Members)
      if (m.Id == id) m.Name = name.substr(0, 14);
  }
  void MemberRemoved(int32_t id) {
    std::erase_if(Members, [id](const TArmyMember& m) { return m.Id == id; });
  }
  void RevOfficerAdded(int32_t id) {
    for (int32_t& slot : Officers)
      if (slot == 0) {
        slot = id;
        return;
      }
  }
  void RevOfficerRemoved(int32_t id) {
    for (int32_t& slot : Officers)
      if (slot == id) slot = 0;
  }
  void RevMemberPost(int32_t id, uint8_t post) {
    if (TArmyMember* m = FindMember(id)) m->Post = post;
  }
  // Not built yet: the emblems' surfaces and file; writing and freeing them change nothing.
  void SaveEmblems() {}
  void ClearEmblems() {}
  // The organisations' emblems by index, and the five resource amounts of the own
  // organisation (1..5).
  std::vector<TEnsign> Emblems;
  const TEnsign* EmblemAt(int32_t index) const {
    return index >= 0 && size_t(index) < Emblems.size() ? &Emblems[size_t(index)] : nullptr;
  }
  std::array<int32_t, 6> Resources{};
  // Back to no army: no members, officers, allies or planned dissolution.
  void Reset() {
    ArmyName.clear();
    Members.clear();
    Officers.fill(0);
    AllyMemberIds.clear();
    AllianceId = 0;
    DissolveDate = 0.0;
  }
  TArmyMember* FindMember(int32_t id) {
    for (TArmyMember& m : Members)
      if (m.Id == id) return &m;
    return nullptr;
  }
};

extern THx_OrganManage* OrganManage;
