#pragma once
// TYm_OfficerView: the officer posts window (global Ym_OfficerView, made by the start-up
// loader): the historical officers of txt\Officer.dat that the character has met, in pages of
// ten names, and the life and figure of the one chosen. The server keeps which officers the
// character holds as a bit set (reply 5/6); each officer the game adds sends the whole set back
// (request 5/6).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/button.h"
#include "ui/form.h"

class THuman;
class TPx_Memo;
class TPx_ScrollButton;
class TPx_SelectTextPlus;
class Tgw_SelectText;

struct TOfficerRecord {
  uint32_t Number = 0;      // the officer's NPC number
  std::string Name;         // at most 14 characters
  std::string Description;  // at most 240 characters
  uint8_t Held = 0;
};

// The records of an unscrambled file: each the number in decimal, ".", the name, CR LF, the
// description, CR LF. A file that is damaged or cut gives no records, and damagedAt the offset
// of the record where it is (npos for a sound file).
std::vector<TOfficerRecord> ParseOfficerRecords(const std::string& text, size_t& damagedAt);

class TYm_OfficerView : public TPx_Form {
 public:
  TYm_OfficerView();
  ~TYm_OfficerView() override;

  static constexpr int32_t PageLines = 10;
  static constexpr size_t NameLength = 14;
  static constexpr size_t DescriptionLength = 240;

  std::vector<TOfficerRecord> Records;  // record r at index r - 1
  // Record r is bit 7 - (r - 1) mod 8 of byte (r - 1) div 8; the set has count div 8 + 1 bytes.
  std::vector<uint8_t> HeldBits;
  std::unique_ptr<THuman> Figure;
  uint8_t DetailShown = 0;

  Tgw_SelectText* PostList = nullptr;
  TPx_ScrollButton* PostScrollBar = nullptr;
  TPx_Memo* NameLine = nullptr;
  TPx_SelectTextPlus* DescriptionList = nullptr;
  TPx_ScrollButton* DescriptionScrollBar = nullptr;
  TPx_FixedButton* PreviousPageButton = nullptr;
  TPx_FixedButton* NextPageButton = nullptr;
  TPx_Memo* PageLine = nullptr;
  TPx_FixedButton* CloseButton = nullptr;
  int32_t ListPicture = -1;
  int32_t DescribePicture = -1;

  // Reads txt\Officer.dat of the program folder; a missing or unreadable file leaves no records.
  void LoadPosts();
  // Adds the officer of the NPC number to the list; with send the whole set goes to the server.
  void AddPost(int32_t number, bool send);
  // Reply 5/6, the data from the sub-code on.
  void SetPostsFromServer(const std::string& data);
  // Empties the list and the detail; the set stays.
  void Clear();
  // Forgets every held officer, when another character may enter.
  void ForgetHeld();
  void ShowPost(int32_t line);
  void NextPage();
  void PreviousPage();
  std::string PageText() const;
  void Draw() override;

 private:
  void ShowDetail(const TOfficerRecord& record);
  const TOfficerRecord* FirstNamed(const std::string& name) const;
};

extern TYm_OfficerView* Ym_OfficerView;
