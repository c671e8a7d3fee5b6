#pragma once
// The desktop's standard message box, with the Windows flags and answers the
// client code uses, and the dialog recorder: the headless back end's double,
// which records every message box and modal form and answers them from a
// script the test sets.
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

constexpr unsigned MB_OK = 0x00;
constexpr unsigned MB_OKCANCEL = 0x01;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x02;
constexpr unsigned MB_YESNOCANCEL = 0x03;
constexpr unsigned MB_YESNO = 0x04;
constexpr unsigned MB_RETRYCANCEL = 0x05;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Code pages the boxes take their texts in.
constexpr int CP_THAI = 874;
constexpr int CP_BIG5 = 950;
constexpr int CP_GB2312 = 936;

// Shows a modal box and answers which button closed it. The main loop goes
// on while it is open. It may be called from another thread (the start-up
// loader's table readers): the box is then shown by the main thread and the
// caller waits for the answer.
int MessageBox(const std::string& text, const std::string& caption, unsigned flags = MB_OK,
               int codePage = CP_THAI);
// A box with an OK button, captioned with the application's title.
void ShowMessage(const std::string& text, int codePage = CP_THAI);
// The Yes/No confirmation: IDYES (= mrYes, 6) or IDNO (= mrNo, 7).
int ConfirmYesNo(const std::string& text, const std::string& caption = {}, int codePage = CP_THAI);

// The buttons a box with these flags has, in the order shown, and the answer
// when it is closed without a button (0: it cannot be closed that way).
std::vector<int> MessageBoxButtons(unsigned flags);
int MessageBoxCloseAnswer(unsigned flags);

class TForm;
// One action of a script on a modal form, e.g. a click of a named button.
using TModalStep = std::function<void(TForm& form)>;
TModalStep ClickStep(const std::string& componentName);
TModalStep CloseBoxStep();
TModalStep ModalResultStep(int modalResult);

struct TShownDialog {
  enum TKind { MessageBoxKind, ModalFormKind };
  TKind Kind = MessageBoxKind;
  std::string Text;     // the box's text as given; empty for a form
  std::string Caption;  // the box's or the form's caption, as given
  std::string Name;     // the form's Name; empty for a box
  unsigned Flags = 0;
  int CodePage = CP_THAI;
  int Answer = 0;  // the box's button, or the form's modal result
  bool Scripted = false;
};

// Headless answers. A message box takes the next queued answer, or, with none
// queued, its first button (what Return would press). A modal form takes the
// first queued script whose form name matches (empty matches any), runs its
// OnShow and then the steps in order until it has closed; a form still open
// after its steps is closed with the close box, and one that refuses even
// that returns mrNone.
class TDialogRecorder {
 public:
  void QueueAnswer(int answer);
  void QueueModal(const std::string& formName, std::vector<TModalStep> steps);
  void Clear();

  std::vector<TShownDialog> Shown() const;
  size_t PendingAnswers() const;
  size_t PendingModals() const;

  // Used by the headless back end.
  int AnswerMessageBox(const std::string& text, const std::string& caption, unsigned flags,
                       int codePage);
  bool TakeModalScript(const std::string& formName, std::vector<TModalStep>& steps);
  void RecordModal(const std::string& name, const std::string& caption, int result, bool scripted);

 private:
  struct TModalScript {
    std::string FormName;
    std::vector<TModalStep> Steps;
  };
  mutable std::mutex lock_;
  std::deque<int> answers_;
  std::deque<TModalScript> modals_;
  std::vector<TShownDialog> shown_;
};

TDialogRecorder& DialogRecorder();
