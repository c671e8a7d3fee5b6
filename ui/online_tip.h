#pragma once
// Tgw_OnLineTip: the online help window (global gw_OnLineTipForm, made by the start-up loader):
// the topics of txt\hotkeyt.txt in pages and, for a chosen topic, its lines of txt\hotkeye.txt;
// hiding it shows again the window it was opened from.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form.h"

class TPx_Button;
class TPx_FixedButton;
class TPx_Memo;
class TPx_panel;
class TPx_ScrollButton;
class Tgw_SelectText;

class Tgw_OnLineTip : public TPx_Form {
 public:
  Tgw_OnLineTip();

  // Topics a page of the list shows: its height over its line pitch.
  static constexpr int32_t PageLines = 10;
  int32_t PageCount = 0;
  int32_t CurrentPage = 1;
  // The start line (from 1) of each topic's text, one entry per line of the topics file.
  std::vector<uint16_t> TopicNumbers;
  // The lines of the texts file, each without its first four characters.
  std::vector<std::string> HelpTexts;
  TPx_FixedButton* CloseButton = nullptr;
  Tgw_SelectText* TopicList = nullptr;
  TPx_ScrollButton* TopicScrollBar = nullptr;
  TPx_ScrollButton* TextScrollBar = nullptr;
  TPx_Memo* TitleMemo = nullptr;
  TPx_Memo* PageMemo = nullptr;
  TPx_Memo* TextMemo = nullptr;
  TPx_FixedButton* PrevPageButton = nullptr;
  TPx_FixedButton* NextPageButton = nullptr;
  TPx_Button* BackButton = nullptr;
  TPx_Button* CloseTextButton = nullptr;
  TPx_panel* ListPanel = nullptr;
  TPx_panel* PagePanel = nullptr;
  int32_t HelpIcon = -1;
  // Shown again, once, when the help is hidden; none while the help was shown by itself.
  TPx_GrBasic* ReturnWindow = nullptr;

  // The text of topic i (from 0) in the text view; a topic past the last is ignored.
  void ShowPage(int32_t topic);
  // Back to the list view at the page it showed.
  void BackToTopics();
  void PrevPage();
  void NextPage();
  void UpdatePageMemo();
  // Shows the help at a topic, to show the window again when it is hidden.
  void Open(TPx_GrBasic* window, int32_t topic);
  void Hide() override;
  void Draw() override;

 private:
  void ReadTopics();
  void ReadTexts();
  // Centres a widget across the window.
  void Centre(TPx_GrBasic& widget) const;
};

extern Tgw_OnLineTip* gw_OnLineTipForm;
