#pragma once
// The party (THx_TeamManage, global TeamManage), made by the start-up loader.
// The server owns parties; the client asks to join or invites (13/1, 13/7)
// and mirrors on every character of the map what the server reports: who
// leads, who belongs and who carries the party mark. The party itself lives
// in each character's party fields; the manager keeps the two pending ids.
#include <cstdint>
#include <string>

class TBasePlayer;

class THx_TeamManage {
 public:
  // The player last asked to join or invited, 0 when none; requests 13/1 and 13/7 send it.
  int32_t TargetId = 0;
  // The player who asked to join the local player's party; request 13/3 answers it.
  int32_t RequesterId = 0;

  // A click on a player in the join cursor mode: the checks in order, each
  // refusal told for 1.5 s, then the walk to the player (or to the leader of
  // a member) and 13/1.
  void RequestJoin(int32_t id);
  // A click on a player in the invite cursor mode: as the join, for a player
  // in no party, and 13/7.
  void Invite(int32_t id);

  // Message 13/5: a member joins a leader with fewer than four members.
  void AddMember(const std::string& data);
  // Message 13/4 (and a player of the map gone offline): the id leaves its
  // party; a leader leaving ends it.
  void RemoveMember(int32_t id);
  // Message 13/6: records {leader, count, count member ids} to the end.
  void ReceiveParties(const std::string& data);
  // Message 13/10: the answer to our invitation.
  void ReceiveInviteAnswer(const std::string& data);
  // Messages 13/11 and 13/12: the party marks.
  void SetTeamMarks(const std::string& data);
  void ClearTeamMark(const std::string& data);
  // Message 13/13: why a party could not be made.
  void ShowRefusal(const std::string& data);
  // Message 22/1: an event NPC's state byte.
  void SetNpcState(const std::string& data);
  // The party fields of the character in a player-table slot (0 the local
  // player) cleared, its followers shown again at its side.
  void ClearTeamOf(int32_t slot);
  static void ClearTeam(TBasePlayer& character);

  // Message 19/4: the general in the local player's fight party.
  void SetFightFollower(const std::string& data);

 private:
  // The checks both requests make first; false once one refused.
  static bool MayAsk(const TBasePlayer& target, bool invite);
  // Walks to the character and takes it as the target; false when no way is found.
  bool TakeTarget(const TBasePlayer& target);
};

extern THx_TeamManage* TeamManage;
