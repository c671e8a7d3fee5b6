#pragma once
// TQe_LeaveWordForm: the left-messages board an NPC's dialogue opens (global
// Qe_LeaveWordForm, made by the start-up loader). Players leave short
// messages for everybody; each row shows the sender's figure, name and
// message. The server sends the whole board, each new message and each
// removal; the player leaves (at most three own messages), deletes an own
// message, seeks a sender and pages five rows at a time.
#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "ui/form.h"

class TPx_Editor;
class TPx_FixedButton;
class TQe_RoleImgList;
struct TRoleFigureRecord;

// A date-time as the board shows it, "yyyy/m/d ampmhh:mm" with the board's
// fixed designators and separators ("2026/12/9 PM03:07"). A value outside the
// years 1..9999, or not a number, throws std::out_of_range.
std::string LeaveWordTimeText(TDateTime When);

class TQe_LeaveWordForm : public TPx_Form {
 public:
  TQe_LeaveWordForm();

  static constexpr int32_t MaxRows = 500;
  static constexpr int32_t PageRows = 5;
  static constexpr int32_t MaxOwnMessages = 3;

  TQe_RoleImgList* WordList = nullptr;  // rows oldest first; row data the time text
  TPx_FixedButton* CloseSmall = nullptr;
  TPx_FixedButton* CloseButton = nullptr;
  TPx_Editor* MessageEditor = nullptr;
  TPx_FixedButton* LeaveButton = nullptr;
  TPx_FixedButton* DeleteButton = nullptr;
  TPx_Editor* NameEditor = nullptr;
  TPx_FixedButton* SeekButton = nullptr;
  TPx_FixedButton* PrevButton = nullptr;
  TPx_FixedButton* NextButton = nullptr;
  // 0 idle, 1 a delete request waits for the server, 2 a leave request.
  uint8_t Waiting = 0;
  uint8_t TotalPages = 0;
  uint8_t CurrentPage = 0;  // 1-based, 0 while the board is empty

  void Show() override;
  void SetTextColor(uint16_t Colour) override;
  void Draw() override;

  void Leave();
  void DeleteWord();
  void DoForwardFind();
  void NextPage();
  void PrevPage();
  void RowSelect(int32_t Index);
  void RowDoubleClick(int32_t Index);
  void CloseClick();
  void RecomputePages();
  // How many rows of the board the local player left.
  int32_t OwnRowCount() const;

  // The local player's looks changed: its rows show the new first look number or figure.
  void SetOwnRowNumber(int32_t id, int32_t value);
  void SetOwnRowByte(int32_t id, int32_t value);

  // Server messages, each handed the whole body.
  void RevAllLeaveWord(const std::string& data);
  void RevLeaveWord(const std::string& data);
  void RevClearLeaveWord(const std::string& data);

 private:
  bool IsOwnName(const std::string& name) const;
  void AddWord(const std::string& text, TDateTime when, const std::string& name,
               const TRoleFigureRecord& record);
};

extern TQe_LeaveWordForm* Qe_LeaveWordForm;
