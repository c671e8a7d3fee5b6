/*
 * Gives the server messages about organisations one class to be handed to, each method taking the
 * message body by reference as a string. The class has no fields and its methods are inline with
 * empty bodies, so a call keeps nothing of its argument. The two globals are the way to reach the
 * managers.
 */
#pragma once
// The organisations (THx_OrganManage, global OrganManage) and the siege
// cities (TCityManage, global CityManage).
#include <string>

class THx_OrganManage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void ReceiveCreateResult(const std::string&) {}
  void ShowInvitation(const std::string&) {}
  void ReceiveInviteResult(const std::string&) {}
  void ReceiveLeaveResult(const std::string&) {}
  void RevArmyEntry(const std::string&) {}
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
};
// Has no members; the type serves to give CityManage something to point to.
class TCityManage {};

// Both start out null, so a caller tests the pointer first: even a method with an empty body may
// not be called through a null pointer.
extern THx_OrganManage* OrganManage;
extern TCityManage* CityManage;
