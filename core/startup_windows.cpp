/*
 * Runs the program from its start to its exit status and builds the standard windows around the
 * game. RunClient loads the settings, shows the agreement and the notice modally, then creates the
 * lasting windows and enters the message loop. Constructors make the controls and tie their events
 * to methods; FormCreate, which RunClient calls by hand straight afterwards, sets texts and sizes
 * where a window needs it. The agreement answers through ModalResult, and a refusal ends the
 * program before Form1 exists.
 */
#include "core/startup_windows.h"

#include <any>

#include "core/display_mode.h"
#include "core/main_window.h"
#include "core/settings.h"
#include "core/startup_info.h"
#include "platform/application.h"
#include "platform/codepage.h"
#include "platform/core_dumps.h"
#include "platform/dialogs.h"
#include "platform/files.h"

// Both are null until RunClient creates the windows, and again once it has deleted them.
TForm2* Form2 = nullptr;
TGmForm* GmForm = nullptr;

namespace {
constexpr int32_t MemoMaxWidth = 560;
constexpr int32_t MemoTop = 20;

// Makes the form both owner and parent of the control; the windows keep plain pointers and delete
// none of them.
template <typename T>
T* Control(TForm* form, const char* name) {
  T* c = new T(form);
  c->Name = name;
  c->SetParent(form);
  return c;
}

// The agreement shown when the game folder carries none.
const char* const DefaultAgreement =
    "โปรดอ่านและยอมรับข้อตกลงการใช้งานก่อนเข้าเล่นเกม\r\n"
    "การกด \"ตกลง\" หมายความว่าท่านยอมรับข้อตกลงทั้งหมด";
}  // namespace

TForm3::TForm3(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form3";
  BorderStyle = bsSingle;
  FormStyle = fsStayOnTop;
  Memo1 = Control<TMemo>(this, "Memo1");
  // Stays in the memo unless FormCreate reads an agreement from the game folder.
  Memo1->Lines.SetText(cp874(DefaultAgreement));
  Agree = Control<TButton>(this, "Agree");
  DisAgree = Control<TButton>(this, "DisAgree");
  Agree->OnClick = [this](TObject*) { AgreeClick(); };
  DisAgree->OnClick = [this](TObject*) { DisAgreeClick(); };
  OnClose = [this](TObject*, TCloseAction& action) { FormClose(action); };
}

void TForm3::FormCreate() {
  WindowState = wsMaximized;
  TDisplayModeRecord mode;
  GetDeviceMode(mode);
  Left = 0;
  Top = 0;
  Width = mode.Width;
  Height = mode.Height;

  // With a window 1024 by 768 the memo is 560 wide and 668 high, its left edge at 512 - 280 = 232.
  // At a width of 560 or less it takes the desktop width less 40 instead.
  Memo1->Width = Width > MemoMaxWidth ? MemoMaxWidth : mode.Width - 40;
  Memo1->Height = mode.Height - 100;
  Memo1->Left = Width / 2 - Memo1->Width / 2;
  Memo1->Top = MemoTop;
  Memo1->ReadOnly = true;
  Agree->Top = Memo1->Top + Memo1->Height + 10;
  DisAgree->Top = Agree->Top;
  // The buttons stand 50 pixels to either side of the middle, which leaves 100 between them
  // whatever their widths.
  Agree->Left = mode.Width / 2 - Agree->Width - 50;
  DisAgree->Left = mode.Width / 2 + 50;

  ProgramFolder = AppPath;
  const TStartupInfo info = ReadStartupInfo(ProgramFolder);
  std::string base;
  if (info.Exists) {
    ScreenMode = info.ScreenMode();
    base = ProgramFolder + "txt\\AgreeT";
  } else {
    ScreenMode = FullScreenMode;
    base = ProgramFolder + "txt\\Agree.txt";
  }
  // A .dat file wins: when it exists but cannot be read, the .txt is not tried and the built-in
  // text stays. The .txt is loaded into a separate list first, so a failed load leaves the memo as
  // it was.
  if (FileExists(base + ".dat")) {
    ReadFile(base + ".dat");
  } else if (FileExists(base + ".txt")) {
    TStringList lines;
    try {
      lines.LoadFromFile(base + ".txt");
      Memo1->Clear();
      for (const auto& line : lines.Strings) Memo1->Lines.Add(line);
    } catch (const EFileError&) {
    }
  }

  Caption = cp874("สัญญาตกลงใช้เกม VE DoVovu");
  Agree->Caption = cp874("ตกลง");
  DisAgree->Caption = cp874("ไม่ตกลง");
}

// XOR with the one key byte turns the stored bytes back into text. A failed read returns before
// the memo is cleared, which keeps the text already there.
void TForm3::ReadFile(const std::string& fileName) {
  std::string bytes;
  if (!ReadWholeFile(fileName, bytes)) return;
  Memo1->Clear();
  for (char& c : bytes) c = char(uint8_t(c) ^ ClientSettings.AgreementKey);
  Memo1->Lines.SetText(bytes);
}

void TForm3::GetDeviceMode(TDisplayModeRecord& mode) {
  mode = DesktopModes.Current;
}

// Takes only a mode equal to one in DesktopModes.Available; otherwise Current is left alone and
// the answer is false.
bool TForm3::SetDeviceMode(const TDisplayModeRecord& mode) {
  for (const TDisplayModeRecord& m : DesktopModes.Available) {
    if (m == mode) {
      DesktopModes.Current = m;
      return true;
    }
  }
  return false;
}

// Full screen accepts at once, but a windowed game needs a 16-bit desktop. At 1024 by 768 in 32
// bits, for example, the player is asked first, and a yes looks for the same size and refresh rate
// in 16 bits. Declining, or finding no such mode, counts as refusing the agreement.
void TForm3::AgreeClick() {
  if (ScreenMode == FullScreenMode) {
    ModalResult = mrYes;
    return;
  }
  TDisplayModeRecord mode;
  GetDeviceMode(mode);
  if (mode.BitsPerPixel == 16) {
    ModalResult = mrYes;
    return;
  }
  if (ConfirmYesNo(cp874("เกมนี้ต้องการสีเป็น 16 Bits จึงจะสามารถแสดงผลแบบวินโดว์ "
                         "ท่านต้องการตั้งค่าหรือไม่?"),
                   Caption) != IDYES) {
    ModalResult = mrNo;
    return;
  }
  if (SetDeviceMode(TDisplayModeRecord{mode.Width, mode.Height, mode.RefreshRate, 16})) {
    ModalResult = mrYes;
    return;
  }
  ShowMessage(cp874("ไม่สามารถตั้งค่าระบบ โปรดตรวจสอบฮาร์ดแวร์ว่ามีความผิดพลาดหรือไม่!"));
  ModalResult = mrNo;
}

void TForm3::DisAgreeClick() {
  ModalResult = mrNo;
}

// Closing the window without agreeing becomes a refusal. RunClient tests for mrNo alone, so any
// other leftover result would let the start go on.
void TForm3::FormClose(TCloseAction&) {
  if (ModalResult != mrYes) ModalResult = mrNo;
}

TForm4::TForm4(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form4";
  WebBrowser1 = Control<TWebBrowser>(this, "WebBrowser1");
  Button1 = Control<TButton>(this, "Button1");
  Button1->OnClick = [this](TObject*) { Button1Click(); };
  OnResize = [this](TObject*) { FormResize(); };
  OnClose = [this](TObject*, TCloseAction& action) { FormClose(action); };
}

void TForm4::FormCreate() {
  ProgramFolder = AppPath;
  const TStartupInfo info = ReadStartupInfo(ProgramFolder);
  ScreenMode = info.ScreenMode();
  std::string page;
  if (info.Simplified()) {
    Caption = cp874(" VE DoVovu ประกาศ");
    page = ProgramFolder + "index1s.html";
  } else {
    Caption = cp874("VE DoVovu ประกาศ");
    page = ProgramFolder + "index1.html";
  }
  Button1->Caption = cp874("ปิด");
  WebBrowser1->Navigate(page);
  SetBounds(0, 0, 800, 600);
  SystemMenuClose = false;
  if (ScreenMode == FullScreenMode) FormStyle = fsStayOnTop;
  // Lays the window out once here, whether or not SetBounds raised OnResize.
  FormResize();
}

// At 800 by 600 the browser is 780 by 520 and ends at 525, ten pixels above the button at 535.
void TForm4::FormResize() {
  WebBrowser1->SetBounds(5, 5, Width - 20, Height - 80);
  Button1->Left = Width / 2 - Button1->Width / 2;
  Button1->Top = Height - 65;
  Button1->Enabled = true;
}

void TForm4::Button1Click() {
  ModalResult = mrYes;
}

// However the notice is closed, the result is the same, and RunClient goes on without looking at
// it.
void TForm4::FormClose(TCloseAction&) {
  ModalResult = mrYes;
}

TForm2::TForm2(TComponent* AOwner) : TForm(AOwner) {
  Name = "Form2";
  WebBrowser1 = Control<TWebBrowser>(this, "WebBrowser1");
  OnResize = [this](TObject*) { FormResize(); };
}

void TForm2::FormCreate() {
  Caption = "Official Website VE Dovovu";
  WebBrowser1->Navigate(ClientSettings.OfficialSite);
  SetBounds(0, 0, 800, 600);
  FormResize();
}

void TForm2::FormResize() {
  WebBrowser1->SetBounds(5, 5, Width - 20, Height - 40);
}

// Reuses the one browser window: caption and page change, but showing the window is left to the
// caller.
void TForm2::ShowSaleNet() {
  Caption = cp874("เว็บประมูลQX");
  WebBrowser1->Navigate(ClientSettings.AuctionSite);
}

TGmForm::TGmForm(TComponent* AOwner) : TForm(AOwner) {
  Name = "GmForm";
  Visible = false;
  PageControl1 = Control<TPageControl>(this, "PageControl1");
  TreeView1 = Control<TTreeView>(this, "TreeView1");
  Edit6 = Control<TEdit>(this, "Edit6");
  Edit7 = Control<TEdit>(this, "Edit7");
  Edit8 = Control<TEdit>(this, "Edit8");
  Memo1 = Control<TMemo>(this, "Memo1");
  Memo2 = Control<TMemo>(this, "Memo2");
  Memo5 = Control<TMemo>(this, "Memo5");
  // The look-up page first: the game-master notices turn to it when they show a look-up.
  Memo1->SetParent(PageControl1->AddPage("Lookup"));
  // Control first put the memos on the form itself; this moves them to their pages, whose order
  // follows the AddPage calls.
  Memo2->SetParent(PageControl1->AddPage("Message board"));
  Memo5->SetParent(PageControl1->AddPage("Function"));
  StringGrid1 = Control<TStringGrid>(this, "StringGrid1");
  CheckBox2 = Control<TCheckBox>(this, "CheckBox2");
  // The caption's bytes are in code page 950, not the Thai 874 of the other windows, so the box is
  // given its own page.
  CheckBox2->CodePage = 950;
  CheckBox2->Caption = cp950("戴耳機");
  Button36 = Control<TButton>(this, "Button36");
  Button37 = Control<TButton>(this, "Button37");
  TreeView1->OnClick = [this](TObject*) { TreeView1Click(); };
  TreeView1->OnDblClick = [this](TObject*) { TreeView1DblClick(); };
  Button36->OnClick = [this](TObject*) { Button36Click(); };
  Button37->OnClick = [this](TObject*) { Button37Click(); };
}

void TGmForm::TreeView1Click() {
  if (!TreeView1->Selected) return;
  // The pointer form of any_cast gives null for a node that carries something else, where the
  // reference form would throw; the edits then keep their values.
  const auto* data = std::any_cast<TGmNodeData>(&TreeView1->Selected->Data);
  if (!data) return;
  Edit6->Text = std::to_string((*data)[0]);
  Edit7->Text = std::to_string((*data)[4]);
  Edit8->Text = std::to_string((*data)[5]);
}

void TGmForm::Button36Click() {
  Close();
}

void TGmForm::Button37Click() {
  Memo5->Clear();
}

int RunClient() {
  // Comes before the agreement, which sizes itself from DesktopModes.Current.
  ReadDesktopMode();
  // Setup.ini before any window: the agreement's text is read with its key.
  try {
    ClientSettings.Load();
    if (ClientSettings.CoreDumps) AllowCoreDumps();
  } catch (const EFileError& e) {
    // Setup.ini exists but is unreadable or too large: the player sees the reason and the exit
    // status is 1, while a refused agreement ends with 0.
    MessageBox(e.what(), "VE DoVovu", MB_OK | MB_ICONERROR);
    Application->Terminate();
    return 1;
  }
  auto* agreement = new TForm3(nullptr);
  agreement->FormCreate();
  const TModalResult answer = agreement->ShowModal();
  delete agreement;
  if (answer == mrNo) {
    Application->Terminate();
    return 0;
  }

  auto* notice = new TForm4(nullptr);
  notice->FormCreate();
  notice->ShowModal();
  delete notice;

  Form1 = new TForm1(nullptr);
  Form1->FormCreate();
  Form2 = new TForm2(nullptr);
  Form2->FormCreate();
  GmForm = new TGmForm(nullptr);
  GmForm->FormCreate();

  Application->Run();

  // A start that failed ends after its box, and whoever started the
  // program hears of it.
  const int status = Form1->StartHasFailed() ? 1 : 0;
  // The windows go in reverse order of creation, and each global is nulled so that no dangling
  // pointer remains. FormDestroy needs a living Form1, and the status was read above for the same
  // reason.
  delete GmForm;
  GmForm = nullptr;
  delete Form2;
  Form2 = nullptr;
  Form1->FormDestroy();
  delete Form1;
  Form1 = nullptr;
  return status;
}
