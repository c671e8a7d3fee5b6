#pragma once
// TQe_AnnounceForm: the announcement window an NPC's dialogue opens (global
// Qe_AnnounceForm, made by the start-up loader). The server sends the text
// (36/2) and opens the window (36/1); the text shows in a read-only area
// that scrolls, always from its first line.
#include <string>

#include "ui/form.h"

class TPx_FixedButton;
class TPx_Memo;
class TPx_ScrollButton;

class TQe_AnnounceForm : public TPx_Form {
 public:
  TQe_AnnounceForm();

  TPx_Memo* TextArea = nullptr;  // a child of the frame panel
  TPx_ScrollButton* ScrollBar = nullptr;
  std::string AnnounceText;
  TPx_FixedButton* CloseSmall = nullptr;
  TPx_FixedButton* CloseButton = nullptr;
  TPx_panel* FramePanel = nullptr;

  void Show() override;
  // The text area shows the announcement again from its first line.
  void ClearList();
  void CloseClick();
};

extern TQe_AnnounceForm* Qe_AnnounceForm;
