// The form kit and the message box on the headless back end: fields,
// ownership, modal shows answered from the dialog recorder's script.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "tests/kit/dialog_recorder.h"
#include "tools/program_folder.h"

namespace {

// The shape of the agreement window: a memo and two buttons, closing by the
// close box counts as declining.
struct AgreementForm : TForm {
  // The form passed to each constructor becomes the owner, so these three are freed with the form
  // and must not be deleted separately. The TForm base is built before the member initialisers
  // run, so `this` can already serve as owner.
  TMemo* Memo1 = new TMemo(this);
  TButton* Agree = new TButton(this);
  TButton* DisAgree = new TButton(this);
  int shows = 0;

  AgreementForm() {
    // The names are lookup keys as well as labels: OnModal("Form3") matches the form and
    // ClickStep("Agree") matches the button, so renaming either one breaks the scripts below.
    Name = "Form3";
    Caption = cp874("สัญญาตกลงใช้เกม VE DoVovu");
    Memo1->Name = "Memo1";
    Memo1->ReadOnly = true;
    Memo1->SetParent(this);
    Agree->Name = "Agree";
    Agree->Caption = cp874("ตกลง");
    Agree->SetParent(this);
    // ModalResult here is the form's own field, reached through the captured this, and not the
    // button's field of the same name. Giving it a value is what ends the modal show.
    Agree->OnClick = [this](TObject*) { ModalResult = mrYes; };
    DisAgree->Name = "DisAgree";
    DisAgree->Caption = cp874("ไม่ตกลง");
    DisAgree->SetParent(this);
    DisAgree->OnClick = [this](TObject*) { ModalResult = mrNo; };
    OnShow = [this](TObject*) { ++shows; };
    // A close box click does not run either button handler, so the result arrives here as
    // something other than mrYes and is turned into mrNo. Without this step ShowModal would give
    // mrCancel for the close box, as it does for the plain form in
    // ButtonModalResultReachesTheFormBeforeOnClick.
    OnClose = [this](TObject*, TCloseAction&) {
      if (ModalResult != mrYes) ModalResult = mrNo;
    };
  }
};

class FormsTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so the recorder starts with no scripts and no
  // recorded boxes, and the indexes and counts checked below begin at zero.
  void SetUp() override { SelectBackend(TBackendKind::Headless); }
  ScopedDialogRecorder dialogs;
};

TEST_F(FormsTest, MemoKeepsItsLinesAndAFormFreesWhatItOwns) {
  auto form = std::make_unique<TForm>();
  // The constructor argument is the owner, which frees the memo and finds it by name. SetParent
  // separately puts it in the control list of what it sits on. ComponentCount follows the first
  // link and ControlCount the second.
  auto* memo = new TMemo(form.get());
  memo->Name = "Memo5";
  memo->SetParent(form.get());
  memo->Lines.Add(cp874("บรรทัดแรก"));
  memo->Lines.Add("second");
  EXPECT_EQ(memo->Lines.Count(), 2);
  EXPECT_EQ(memo->Lines[0], cp874("บรรทัดแรก"));
  memo->Clear();
  EXPECT_EQ(memo->Lines.Count(), 0);

  // The name was set as "Memo5", so this lookup also checks that case is ignored.
  EXPECT_EQ(form->FindComponent("memo5"), memo);
  EXPECT_EQ(form->ControlCount(), 1);
  EXPECT_EQ(memo->ParentForm(), form.get());

  // A control freed by hand leaves neither its owner nor its parent pointing at it.
  delete memo;
  EXPECT_EQ(form->FindComponent("Memo5"), nullptr);
  EXPECT_EQ(form->ComponentCount(), 0);
  EXPECT_EQ(form->ControlCount(), 0);

  // Controls on a panel, owned by the form, created before and after the panel.
  auto* early = new TButton(form.get());
  auto* panel = new TPanel(form.get());
  auto* late = new TLabel(form.get());
  panel->SetParent(form.get());
  // Both children sit on the panel but belong to the form. With one created before the panel and
  // one after, freeing in creation order or in reverse meets a child that outlives its panel as
  // well as a panel that outlives its child.
  early->SetParent(panel);
  late->SetParent(panel);
  EXPECT_EQ(panel->ControlCount(), 2);
  form.reset();  // ASan reports any use of a freed control here
}

TEST_F(FormsTest, ReparentingKeepsTheControlListsRight) {
  TForm form;
  auto* a = new TPanel(&form);
  auto* b = new TPanel(&form);
  auto* edit = new TEdit(&form);
  a->SetParent(&form);
  b->SetParent(&form);
  edit->SetParent(a);
  // Setting a new parent has to take the control out of the old parent's list too, or a would keep
  // a pointer to a control it no longer holds.
  edit->SetParent(b);
  EXPECT_EQ(a->ControlCount(), 0);
  ASSERT_EQ(b->ControlCount(), 1);
  EXPECT_EQ(b->Controls(0), edit);
  // A control cannot become its own ancestor.
  a->SetParent(b);
  // By now a sits on b, so this call would close a loop in which a walk up the parents has no end.
  // It is ignored without an exception, and b stays on the form.
  b->SetParent(a);
  EXPECT_EQ(b->Parent(), &form);
  // The controls on b are detached, not freed, because the form owns them. That is why edit can
  // still be read afterwards.
  delete b;
  EXPECT_EQ(edit->Parent(), nullptr);
  EXPECT_EQ(edit->ParentForm(), nullptr);
}

TEST_F(FormsTest, CodePageComesFromTheNearestParentThatNamesOne) {
  TForm form;
  auto* panel = new TPanel(&form);
  auto* box = new TCheckBox(&form);
  panel->SetParent(&form);
  box->SetParent(panel);
  // No control names a code page yet, so the search runs out of parents and falls back to 874.
  EXPECT_EQ(box->EffectiveCodePage(), 874);
  box->CodePage = CP_BIG5;
  EXPECT_EQ(box->EffectiveCodePage(), CP_BIG5);
  // The lookup goes only upwards: a page set on the box does not affect the panel that holds it.
  EXPECT_EQ(panel->EffectiveCodePage(), 874);
  form.CodePage = CP_BIG5;
  // Zero means "ask the parent". The panel has no page of its own either, so the search passes
  // through it and stops at the form's CP_BIG5.
  box->CodePage = 0;
  EXPECT_EQ(box->EffectiveCodePage(), CP_BIG5);
}

struct ModalCase {
  const char* name;
  // Steps are played in order while the form is modal. An empty list is a case of its own and ends
  // as if the close box had been used.
  std::vector<TModalStep> steps;
  TModalResult expected;
};

TEST_F(FormsTest, ModalAgreementAnswersByButtonOrCloseBox) {
  const std::vector<ModalCase> cases = {
      {"agree", {ClickStep("Agree")}, mrYes},
      {"decline", {ClickStep("DisAgree")}, mrNo},
      {"close box", {CloseBoxStep()}, mrNo},
      {"no steps: the close box", {}, mrNo},
      {"result set directly", {ModalResultStep(mrYes)}, mrYes},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new form for each case keeps ModalResult and shows from carrying over. The script must be
    // queued before ShowModal, which returns only when the form is done.
    AgreementForm form;
    dialogs.OnModal("Form3", c.steps);
    EXPECT_EQ(form.ShowModal(), c.expected);
    EXPECT_EQ(form.ModalResult, c.expected);
    EXPECT_FALSE(form.Visible);
    EXPECT_FALSE(form.Modal());
    EXPECT_EQ(form.shows, 1);
  }
  // The recorder outlives the forms of the loop and gathers one entry per show, so entry 0 is the
  // "agree" case.
  const auto shown = dialogs.ModalForms();
  ASSERT_EQ(shown.size(), cases.size());
  EXPECT_EQ(shown[0].Name, "Form3");
  EXPECT_EQ(shown[0].Caption, cp874("สัญญาตกลงใช้เกม VE DoVovu"));
  EXPECT_EQ(shown[0].Answer, mrYes);
  EXPECT_TRUE(shown[0].Scripted);
}

TEST_F(FormsTest, ButtonModalResultReachesTheFormBeforeOnClick) {
  TForm form;
  auto* ok = new TButton(&form);
  ok->Name = "Ok";
  ok->ModalResult = mrOk;
  ok->SetParent(&form);
  // Starting from -1 tells a handler that did not run from one that saw a result.
  TModalResult seen = -1;
  ok->OnClick = [&](TObject*) { seen = form.ModalResult; };
  // This form is given no Name, so its script is queued under the empty string.
  dialogs.ClickOnModal("", "Ok");
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_EQ(seen, mrOk);

  // A disabled button does nothing.
  ok->Enabled = false;
  seen = -1;
  dialogs.ClickOnModal("", "Ok");
  // The click on the disabled button leaves the form open and the script is then used up, so the
  // close box answers with mrCancel. The mrOk of the first show must not survive into this one.
  EXPECT_EQ(form.ShowModal(), mrCancel);
  EXPECT_EQ(seen, -1);
}

TEST_F(FormsTest, OnCloseQueryCanRefuseAModalClose) {
  TForm form;
  auto* ok = new TButton(&form);
  ok->Name = "Ok";
  ok->ModalResult = mrOk;
  ok->SetParent(&form);
  int asked = 0;
  // The first request makes asked 1 and is refused; the second makes it 2 and is allowed.
  form.OnCloseQuery = [&](TObject*, bool& canClose) { canClose = ++asked > 1; };
  std::vector<bool> visibleBetween;
  std::vector<TModalResult> resultBetween;
  // A step can be any callable taking the form. The middle one looks at the state between the
  // refused click and the accepted one.
  dialogs.OnModal("", {ClickStep("Ok"),
                       [&](TForm& f) {
                         visibleBetween.push_back(f.Visible);
                         // A refused close has to put the result back to mrNone, since a leftover
                         // mrOk would still count as an answer.
                         resultBetween.push_back(f.ModalResult);
                       },
                       ClickStep("Ok")});
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(visibleBetween, std::vector<bool>{true});
  EXPECT_EQ(resultBetween, std::vector<TModalResult>{mrNone});
}

TEST_F(FormsTest, AModalFormThatNeverClosesDoesNotHoldTheHeadlessRun) {
  TForm form;
  form.Name = "Form4";
  form.OnClose = [](TObject*, TCloseAction& action) { action = caNone; };
  dialogs.OnModal("Form4", {CloseBoxStep()});
  // caNone turns the only scripted close down and no steps remain. ShowModal then gives up, hides
  // the form and returns mrNone, where waiting on would hang the run.
  EXPECT_EQ(form.ShowModal(), mrNone);
  EXPECT_FALSE(form.Visible);
  ASSERT_EQ(dialogs.ModalForms().size(), 1u);
  EXPECT_EQ(dialogs.ModalForms()[0].Answer, mrNone);
}

TEST_F(FormsTest, ModalScriptsGoToTheFormTheyName) {
  AgreementForm agreement;
  TForm notice;
  notice.Name = "Form4";
  // The scripts are queued in the opposite order to the shows: Form4 comes first here, yet Form3
  // is shown first. Only matching by name gives each form its own steps.
  dialogs.ClickOnModal("Form4", "nothing there").ClickOnModal("Form3", "Agree");
  // The notice window's script names a control it lacks: the test hears of it.
  EXPECT_EQ(agreement.ShowModal(), mrYes);
  EXPECT_THROW(notice.ShowModal(), EFormsError);
  // The exception leaves from inside the modal show, so the modal state has to be undone on that
  // way out as well.
  EXPECT_FALSE(notice.Modal());
}

TEST_F(FormsTest, ModelessCloseAsksCloseQueryAndOnClose) {
  struct Case {
    const char* name;
    bool canClose;
    TCloseAction action;
    bool visibleAfter;
  };
  const Case cases[] = {
      {"hides", true, caHide, false},
      {"refused by close query", false, caHide, true},
      {"kept by OnClose", true, caNone, true},
      {"caFree hides too", true, caFree, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TForm form;
    int shown = 0, hidden = 0;
    form.OnShow = [&](TObject*) { ++shown; };
    form.OnHide = [&](TObject*) { ++hidden; };
    // The query comes before OnClose and can end the matter alone: the second case asks for caHide
    // but stays visible because canClose is false.
    form.OnCloseQuery = [&](TObject*, bool& canClose) { canClose = c.canClose; };
    form.OnClose = [&](TObject*, TCloseAction& action) { action = c.action; };
    form.Show();
    // Showing a form that is already visible must not run OnShow again.
    form.Show();
    EXPECT_EQ(shown, 1);
    // The form is a local that is read after this call, so the caFree case depends on Close hiding
    // it without deleting it on the spot.
    form.Close();
    EXPECT_EQ(form.Visible, c.visibleAfter);
    EXPECT_EQ(hidden, c.visibleAfter ? 0 : 1);
  }
}

TEST_F(FormsTest, SetBoundsRunsOnResizeOnlyWhenTheSizeChanges) {
  TForm form;
  int resized = 0;
  form.OnResize = [&](TObject*) { ++resized; };
  // This call changes the size and counts once. The next one only moves the form, from 0,0 to
  // 10,10, and so leaves the count at 1.
  form.SetBounds(0, 0, 800, 600);
  form.SetBounds(10, 10, 800, 600);
  form.Width = 640;  // a plain field write is only a value
  EXPECT_EQ(resized, 1);
  EXPECT_EQ(form.Left, 10);
  EXPECT_EQ(form.ClientWidth(), 640);
}

TEST_F(FormsTest, WebBrowserAsksBeforeEveryNavigationAndCanRefuse) {
  ProgramFolder folder;
  folder.Write("Index1.HTML", "<html><body>notice</body></html>");
  folder.Write("Page Two.html", "<html></html>");
  TForm form;
  auto* web = new TWebBrowser(&form);
  web->SetParent(&form);
  std::vector<std::string> asked;
  web->OnBeforeNavigate2 = [&](TObject* sender, const std::string& url, bool& cancel) {
    EXPECT_EQ(sender, web);
    asked.push_back(url);
    // A refused address is still noted in asked, but LocationURL keeps the last page that was let
    // through.
    cancel = url.find("auction") != std::string::npos;
  };

  web->Navigate("http://www.example.com/");
  EXPECT_EQ(web->LocationURL(), "http://www.example.com/");
  web->Navigate("http://auction.example.com/");
  EXPECT_EQ(web->LocationURL(), "http://www.example.com/");

  // A local page in the program folder, named Windows-style in another case.
  web->Navigate(AppPath + "index1.html");
  EXPECT_EQ(web->LocationURL(), "file://" + folder.Root() + "/Index1.HTML");
  // The path is first matched to the real file name regardless of case, then made into a URL,
  // which turns the space into %20.
  web->Navigate(AppPath + "page two.html");
  EXPECT_EQ(web->LocationURL(), "file://" + folder.Root() + "/Page%20Two.html");

  // The handler is given the finished URL, not the text passed to Navigate, so the local pages
  // appear here with their names as stored on disk.
  const std::vector<std::string> expected = {
      "http://www.example.com/", "http://auction.example.com/",
      "file://" + folder.Root() + "/Index1.HTML", "file://" + folder.Root() + "/Page%20Two.html"};
  EXPECT_EQ(asked, expected);
}

TEST_F(FormsTest, NavigationURLTellsAddressesFromPaths) {
  EXPECT_EQ(NavigationURL("about:blank"), "about:blank");
  EXPECT_EQ(NavigationURL("https://a.example/x?y=1"), "https://a.example/x?y=1");
  EXPECT_EQ(NavigationURL("/tmp/none here/a.html"), "file:///tmp/none%20here/a.html");
  // A drive letter is no scheme.
  EXPECT_EQ(NavigationURL("C:\\x.html").rfind("file://", 0), 0u);
}

TEST_F(FormsTest, MessageBoxIsRecordedAndAnsweredFromTheScript) {
  // Answers form a queue used up one per box: IDNO goes to the first, IDCANCEL to the second, and
  // the third finds it empty.
  dialogs.Answer(IDNO).Answer(IDCANCEL);
  const std::string question =
      cp874("เกมนี้ต้องการสีเป็น 16 Bits จึงจะสามารถแสดงผลแบบวินโดว์ ท่านต้องการตั้งค่าหรือไม่?");
  EXPECT_EQ(ConfirmYesNo(question), IDNO);
  EXPECT_EQ(MessageBox("Retry?", "Caption", MB_OKCANCEL | MB_ICONWARNING), IDCANCEL);
  // Unscripted boxes take their first button.
  EXPECT_EQ(ConfirmYesNo(question), IDYES);
  MessageBox(cp950("Item.Dat檔不存在"), "", MB_OK | MB_ICONERROR, CP_BIG5);

  const auto boxes = dialogs.MessageBoxes();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0].Text, question);
  EXPECT_EQ(boxes[0].Flags, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(boxes[0].Answer, IDNO);
  EXPECT_TRUE(boxes[0].Scripted);
  EXPECT_EQ(boxes[1].Caption, "Caption");
  EXPECT_EQ(boxes[1].Flags, MB_OKCANCEL | MB_ICONWARNING);
  EXPECT_EQ(boxes[2].Answer, IDYES);
  EXPECT_FALSE(boxes[2].Scripted);
  EXPECT_EQ(boxes[3].CodePage, CP_BIG5);
  // Texts() gives UTF-8, decoded by the code page of each box: Big5 for this one, and 874 for the
  // first, which named none.
  EXPECT_EQ(dialogs.Texts()[3], "Item.Dat檔不存在");
  EXPECT_EQ(dialogs.Texts()[0], Cp874ToUtf8(question));
}

TEST_F(FormsTest, MessageBoxFromAnotherThreadIsRecordedToo) {
  dialogs.Answer(IDOK);
  int answer = 0;
  std::thread loader([&] { answer = MessageBox(cp950("Talk.Dat檔不存在"), "", MB_OK, CP_BIG5); });
  // The join must come before answer is read: it makes the thread's write visible here and keeps
  // the captured local alive while the thread uses it.
  loader.join();
  EXPECT_EQ(answer, IDOK);
  ASSERT_EQ(dialogs.Texts().size(), 1u);
  EXPECT_EQ(dialogs.Texts()[0], "Talk.Dat檔不存在");
}

TEST_F(FormsTest, ShowMessageUsesAnOkBox) {
  ShowMessage(cp874("ปิด"));
  ASSERT_EQ(dialogs.MessageBoxes().size(), 1u);
  EXPECT_EQ(dialogs.MessageBoxes()[0].Flags, MB_OK);
  // ShowMessage returns no answer, so the choice of the only button is checked through the record.
  EXPECT_EQ(dialogs.MessageBoxes()[0].Answer, IDOK);
}

TEST_F(FormsTest, MessageBoxButtonSets) {
  struct Case {
    unsigned flags;
    std::vector<int> buttons;
    // This is the answer when the box is closed without a button: IDCANCEL where the set has one,
    // IDOK for a lone OK, and 0 where the user has to choose.
    int closeAnswer;
  };
  const Case cases[] = {
      {MB_OK | MB_ICONINFORMATION, {IDOK}, IDOK},
      {MB_OKCANCEL, {IDOK, IDCANCEL}, IDCANCEL},
      {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}, 0},
      {MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}, IDCANCEL},
      {MB_YESNO | MB_ICONQUESTION, {IDYES, IDNO}, 0},
      {MB_RETRYCANCEL | MB_ICONERROR, {IDRETRY, IDCANCEL}, IDCANCEL},
      {0x0F, {IDOK}, IDOK},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    // The icon flags share the same word and must not disturb the choice of buttons. The last
    // case, 0x0F, matches none of the button sets and falls back to a single OK.
    EXPECT_EQ(MessageBoxButtons(c.flags), c.buttons);
    EXPECT_EQ(MessageBoxCloseAnswer(c.flags), c.closeAnswer);
  }
}

TEST_F(FormsTest, TreeViewNodesInDisplayOrder) {
  TForm form;
  auto* tree = new TTreeView(&form);
  tree->SetParent(&form);
  TTreeNode* player = tree->Items.AddChild(nullptr, "1001");
  TTreeNode* status = tree->Items.AddChild(player, "TeamStatus: 1");
  tree->Items.AddChild(status, "LeaderID: 1001");
  // Add places the node beside the one given, while AddChild places it beneath. "2002-3" is
  // therefore a second top node, listed after everything under "1001".
  TTreeNode* other = tree->Items.Add(player, "2002-3");
  tree->Items.AddChild(other, "NpcCount: 0");
  other->Data = std::vector<int32_t>{7, 0, 0, 0, 8, 9};

  ASSERT_EQ(tree->Items.Count(), 5);
  const char* order[] = {"1001", "TeamStatus: 1", "LeaderID: 1001", "2002-3", "NpcCount: 0"};
  // Indexes run depth first, each node before its children: "1001" is 0, its child 1, its
  // grandchild 2, "2002-3" is 3 and its child 4.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(tree->Items.Item(i)->Text, order[i]);
  EXPECT_EQ(tree->Items.Item(5), nullptr);
  EXPECT_EQ(tree->Items.Item(-1), nullptr);
  EXPECT_EQ(tree->Items.Item(2)->Level(), 2);
  EXPECT_EQ(tree->Items.TopCount(), 2);

  int clicks = 0;
  tree->OnClick = [&](TObject*) {
    ++clicks;
    // The cast must name exactly the type stored in Data, or it throws. Selected is read here, so
    // ClickNode has to set it before running OnClick.
    const auto& record = std::any_cast<const std::vector<int32_t>&>(tree->Selected->Data);
    EXPECT_EQ(record[4], 8);
  };
  tree->ClickNode(other);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(tree->Selected, other);

  // Deleting the branch that holds the selection clears it.
  tree->Items.Delete(other);
  EXPECT_EQ(tree->Selected, nullptr);
  // The child goes with its parent, so five nodes become three.
  EXPECT_EQ(tree->Items.Count(), 3);
  tree->Selected = status;
  tree->Items.Clear();
  EXPECT_EQ(tree->Selected, nullptr);
  EXPECT_EQ(tree->Items.GetFirstNode(), nullptr);
}

TEST_F(FormsTest, SmallControlsKeepTheirValues) {
  TForm form;
  auto* grid = new TStringGrid(&form);
  grid->ColCount = 2;
  grid->RowCount = 2;
  grid->Cells(1, 1) = "x";
  // Cells hands out a reference that can be written, even for a position outside the 2 by 2 grid.
  // Cell only reads, and gives an empty string where nothing was stored.
  grid->Cells(40, -3) = "outside";  // kept, not shown, no harm
  EXPECT_EQ(grid->Cell(1, 1), "x");
  EXPECT_EQ(grid->Cell(0, 0), "");
  EXPECT_EQ(grid->Cell(40, -3), "outside");

  auto* bar = new TScrollBar(&form);
  bar->Max = 255;
  int changes = 0;
  bar->OnChange = [&](TObject*) { ++changes; };
  bar->SetPosition(10);
  bar->SetPosition(10);
  // Values are held between 0 and Max before they are compared with the old one. The calls give
  // 10, 10, 255 and 0, so three of the four are changes.
  bar->SetPosition(999);
  EXPECT_EQ(bar->Position, 255);
  bar->SetPosition(-5);
  EXPECT_EQ(bar->Position, 0);
  EXPECT_EQ(changes, 3);

  auto* box = new TCheckBox(&form);
  box->Name = "CheckBox2";
  bool seen = false;
  // The handler reads Checked, which shows that Click flips the box before it calls OnClick.
  box->OnClick = [&](TObject*) { seen = box->Checked; };
  box->Click();
  EXPECT_TRUE(box->Checked);
  EXPECT_TRUE(seen);

  auto* pages = new TPageControl(&form);
  pages->SetParent(&form);
  TTabSheet* first = pages->AddPage("one");
  auto* second = new TTabSheet(&form);
  // A sheet made by hand joins the same list as one from AddPage, behind the pages already there.
  second->SetPageControl(pages);
  EXPECT_EQ(pages->PageCount(), 2);
  EXPECT_EQ(pages->Pages(0), first);
  EXPECT_EQ(pages->Pages(1), second);
  EXPECT_EQ(pages->Pages(2), nullptr);
  EXPECT_EQ(second->PageControl(), pages);
  EXPECT_EQ(form.FindComponent("CheckBox2"), box);
}

TEST_F(FormsTest, ModalDepthCountsWhileAFormIsModal) {
  TForm form;
  int depthInside = -1;
  // The step runs inside ShowModal, the only time the depth is above zero here. If it were
  // skipped, depthInside would stay at -1.
  dialogs.OnModal("", {[&](TForm&) { depthInside = ModalDepth(); }});
  form.ShowModal();
  EXPECT_EQ(depthInside, 1);
  EXPECT_EQ(ModalDepth(), 0);
}

TEST_F(FormsTest, TheHeadlessBackEndNeverStartsTheToolkit) {
  EXPECT_FALSE(InitFormsToolkit());
  TForm form;
  form.Show();
  // Showing still works without a toolkit: the form changes its own state and no native window is
  // made behind it.
  EXPECT_EQ(form.Peer(), nullptr);
}

}  // namespace
