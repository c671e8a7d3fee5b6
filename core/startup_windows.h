#pragma once
// The standard windows outside the game surface: the user agreement
// (TForm3) and the notice (TForm4), shown modally before any game window
// exists; the web browser (TForm2, global Form2) and the game-master window
// (TGmForm, global GmForm), which live until the program ends.
#include <array>
#include <cstdint>
#include <string>

#include "core/display_mode.h"
#include "platform/forms.h"

class TForm3 : public TForm {
 public:
  explicit TForm3(TComponent* AOwner = nullptr);

  TMemo* Memo1;
  TButton* Agree;
  TButton* DisAgree;

  uint8_t ScreenMode = 1;
  std::string ProgramFolder;

  void FormCreate();
  void FormShow() {}
  void FormActivate() {}
  void FormClose(TCloseAction& action);
  void AgreeClick();
  void DisAgreeClick();
  void GetDeviceMode(TDisplayModeRecord& mode);
  bool SetDeviceMode(const TDisplayModeRecord& mode);
  void ReadFile(const std::string& fileName);
};

class TForm4 : public TForm {
 public:
  explicit TForm4(TComponent* AOwner = nullptr);

  TWebBrowser* WebBrowser1;
  TButton* Button1;

  uint8_t ScreenMode = 1;
  std::string ProgramFolder;

  void FormCreate();
  void FormResize();
  void Button1Click();
  void FormClose(TCloseAction& action);
};

class TForm2 : public TForm {
 public:
  explicit TForm2(TComponent* AOwner = nullptr);

  TWebBrowser* WebBrowser1;

  void FormCreate();
  void FormResize();
  void ShowSaleNet();
};

// What a node of the game-master window's tree carries.
using TGmNodeData = std::array<int32_t, 6>;

class TGmForm : public TForm {
 public:
  explicit TGmForm(TComponent* AOwner = nullptr);

  TPageControl* PageControl1;
  TTreeView* TreeView1;
  TEdit* Edit6;
  TEdit* Edit7;
  TEdit* Edit8;
  // The look-up results on the first page, the message board's results on its page, and the
  // running log on the function page.
  TMemo* Memo1;
  TMemo* Memo2;
  TMemo* Memo5;
  TCheckBox* CheckBox2;
  TButton* Button36;
  TButton* Button37;
  TStringGrid* StringGrid1;

  void FormCreate() {}
  void TreeView1Click();
  void TreeView1DblClick() {}
  void StringGrid1MouseUp() {}
  void Button36Click();
  void Button37Click();
};

extern TForm2* Form2;
extern TGmForm* GmForm;

// The program: the agreement, the notice, then the main window and the
// loop until it closes. Answers the exit status.
int RunClient();
