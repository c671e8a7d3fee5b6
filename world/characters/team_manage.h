#pragma once
// The party (THx_TeamManage, global TeamManage), made by the start-up loader.
#include <cstdint>
#include <string>

class THx_TeamManage {
 public:
  // The player the party manager asked to join, answered by message 13/3.
  int32_t AskingId = 0;
  // The party the requests 13/1 and 13/7 name.
  int32_t PartyId = 0;
  // A member left: the local player's party fields lose it; the local player's
  // own id takes the player out of its party.
  void RemoveMember(int32_t id);
  // Not built yet: the checks and the join request; the player asked is only kept.
  void AskJoin(int32_t playerId) { AskingId = playerId; }
  // Not built yet: the checks and the invitation request; the player invited is only kept.
  int32_t InvitedId = 0;
  void Invite(int32_t playerId) { InvitedId = playerId; }
  // Not built yet: what these server messages change; each is handed the whole body and changes
  // nothing.
  void RevMemberJoined(const std::string&) {}
  void RevTeamList(const std::string&) {}
  void RevMemberInfo(const std::string&) {}
  void RevMemberState(const std::string&) {}
  void RevMemberUpdate(const std::string&) {}
  void RevRefusal(const std::string&) {}
  void RevTeamNotice(const std::string&) {}
  // Message 19/4: the general in the local player's fight party.
  void SetFightFollower(const std::string& data);
};

extern THx_TeamManage* TeamManage;
