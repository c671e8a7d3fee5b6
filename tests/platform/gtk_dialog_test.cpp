// The real back end of the message box and the form kit under a private X
// server, answered by real key presses and clicks (XTEST).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/forms.h"
#include "tests/kit/x_capture.h"
#include "tests/kit/x_server.h"
#include "tools/program_folder.h"

namespace {

// GTK keeps its display for the life of the process, so every test of a run
// shares one server.
XServerSession& Server() {
  static XServerSession server(800, 600);
  return server;
}

class GtkDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Server().Ok()) << "Xvfb did not start";
    x_ = std::make_unique<XTestClient>();
    ASSERT_TRUE(x_->Ok());
    SelectBackend(TBackendKind::Real);
    app_ = std::make_unique<TApplication>();
    Application = app_.get();
    ASSERT_TRUE(InitFormsToolkit());
    // A safety net: a dialog nobody answers ends with the application
    // instead of holding the test.
    const uint32_t deadline = GetTickCount() + 30000;
    app_->AddTimedSource({[deadline](uint32_t& due) {
                            due = deadline;
                            return true;
                          },
                          [this] { app_->Terminate(); }});
  }

  void TearDown() override {
    Application = nullptr;
    app_.reset();
    SelectBackend(TBackendKind::Headless);
    x_.reset();
  }

  // A window of the given size filled by a web browser, with a margin.
  static TWebBrowser* BrowserOn(TForm& form, const std::string& caption, int width, int height) {
    form.Caption = caption;
    form.SetBounds(0, 0, width, height);
    auto* web = new TWebBrowser(&form);
    web->SetParent(&form);
    web->SetBounds(5, 5, width - 20, height - 40);
    return web;
  }

  // Every 10 ms of the loop that the window's own modal loop turns: once the
  // window titled `title` is on the screen, it is given the keyboard, and
  // once it has it, `act` runs, until it says it is done. Keys sent before
  // the window takes input would race its start and could go nowhere.
  void WhenItTakesInput(const std::string& title, std::function<bool(uint64_t window)> act) {
    auto done = std::make_shared<bool>(false);
    auto next = std::make_shared<uint32_t>(GetTickCount());
    app_->AddTimedSource({[done, next](uint32_t& due) {
                            due = *next;
                            return !*done;
                          },
                          [this, title, act, done, next] {
                            *next = GetTickCount() + 10;
                            const uint64_t window = x_->FindWindow(title);
                            if (!window) return;
                            if (!x_->TakesInput(window)) {
                              x_->Focus(window);
                              return;
                            }
                            *done = act(window);
                          }});
  }
  void PressKey(const std::string& title, const std::string& keysym) {
    WhenItTakesInput(title, [this, keysym](uint64_t) {
      x_->Key(keysym, true);
      x_->Key(keysym, false);
      return true;
    });
  }

  std::unique_ptr<XTestClient> x_;
  std::unique_ptr<TApplication> app_;
};

TEST_F(GtkDialogTest, ConfirmationAnsweredWithReturnIsYes) {
  PressKey("Colour depth", "Return");
  const int answer =
      MessageBox(cp874("เกมนี้ต้องการสีเป็น 16 Bits จึงจะสามารถแสดงผลแบบวินโดว์ ท่านต้องการตั้งค่าหรือไม่?"),
                 "Colour depth", MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(answer, IDYES);
  EXPECT_FALSE(app_->Terminated());
  EXPECT_EQ(ModalDepth(), 0);
}

TEST_F(GtkDialogTest, EscapeCancelsAnOkCancelBox) {
  PressKey("Big5 box", "Escape");
  const int answer =
      MessageBox(cp950("Item.Dat檔不存在"), "Big5 box", MB_OKCANCEL | MB_ICONERROR, CP_BIG5);
  EXPECT_EQ(answer, IDCANCEL);
  EXPECT_FALSE(app_->Terminated());
}

TEST_F(GtkDialogTest, ModalFormWithMemoAndTwoButtonsClosesByAClick) {
  TForm form;
  form.Caption = "Agreement test";
  form.BorderStyle = bsSingle;
  form.FormStyle = fsStayOnTop;
  form.SetBounds(40, 30, 400, 300);
  auto* memo = new TMemo(&form);
  memo->SetParent(&form);
  memo->SetBounds(10, 10, 380, 200);
  memo->ReadOnly = true;
  memo->Lines.Add(cp874("สัญญาตกลงใช้เกม"));
  memo->Lines.Add("second line");
  auto* agree = new TButton(&form);
  agree->SetParent(&form);
  agree->Caption = cp874("ตกลง");
  agree->SetBounds(50, 230, 100, 30);
  agree->ModalResult = mrYes;
  auto* disagree = new TButton(&form);
  disagree->SetParent(&form);
  disagree->Caption = cp874("ไม่ตกลง");
  disagree->SetBounds(250, 230, 100, 30);
  int clicks = 0;
  disagree->OnClick = [&](TObject*) {
    ++clicks;
    form.ModalResult = mrNo;
  };
  bool shownVisible = false;
  form.OnShow = [&](TObject*) { shownVisible = form.Visible; };

  // The main loop goes on under the modal form: a timer keeps firing, and
  // the click comes only after its third tick, at the middle of "ไม่ตกลง"
  // on the screen (no window manager moves the window).
  int ticks = 0;
  uint32_t next = GetTickCount();
  app_->AddTimedSource({[&](uint32_t& due) {
                          due = next;
                          return true;
                        },
                        [&] {
                          ++ticks;
                          next = GetTickCount() + 10;
                        }});
  WhenItTakesInput("Agreement test", [&](uint64_t) {
    if (ticks < 3) return false;
    x_->MovePointer(340, 275);
    x_->Button(1, true);
    x_->Button(1, false);
    return true;
  });
  EXPECT_EQ(form.ShowModal(), mrNo);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(shownVisible);
  EXPECT_FALSE(form.Visible);
  EXPECT_GE(ticks, 3);
  EXPECT_FALSE(app_->Terminated());
  // The window was given its fields.
  EXPECT_EQ(form.Left, 40);
  EXPECT_EQ(form.Top, 30);
}

// The notice closed at once: its browser goes away before the web view it
// waits for is made (WebKit is loaded on a thread of its own), and the next
// browser shown still gets its view and its page.
TEST_F(GtkDialogTest, ABrowserGoneBeforeItsViewIsMadeLeavesTheNextOneItsPage) {
  ProgramFolder folder;
  folder.Write("index1.html", "<html><body>notice</body></html>");
  // The page goes on to a third by itself, which only its view can do.
  folder.Write("page2.html",
               "<html><body><script>location.href='page3.html';</script></body></html>");
  folder.Write("page3.html", "<html><body>three</body></html>");
  {
    TForm notice;
    BrowserOn(notice, "Closed at once", 320, 240)->Navigate(AppPath + "index1.html");
    notice.Show();
    notice.Hide();
  }
  TForm form;
  TWebBrowser* web = BrowserOn(form, "Shown after", 320, 240);
  std::vector<std::string> asked;
  web->OnBeforeNavigate2 = [&](TObject*, const std::string& url, bool&) { asked.push_back(url); };
  web->Navigate(AppPath + "page2.html");
  form.Show();
  const std::string second = "file://" + folder.Root() + "/page2.html";
  const std::string third = "file://" + folder.Root() + "/page3.html";
  EXPECT_TRUE(app_->ProcessMessagesUntil([&] { return web->LocationURL() == third; }, 60000))
      << web->LocationURL();
  EXPECT_EQ(asked, (std::vector<std::string>{second, third}));
  form.Hide();
}

TEST_F(GtkDialogTest, WebBrowserAsksBeforeThePageOwnLinks) {
  ProgramFolder folder;
  // The page follows two links of its own: the first is refused, the second
  // (another local page) is let through.
  folder.Write("Index1.html",
               "<html><body><a id=a href='http://auction.invalid/'>a</a>"
               "<a id=b href='page2.html'>b</a><script>"
               "document.getElementById('a').click();"
               "setTimeout(function(){document.getElementById('b').click();}, 200);"
               "</script></body></html>");
  folder.Write("page2.html", "<html><body>two</body></html>");
  TForm form;
  TWebBrowser* web = BrowserOn(form, "Browser test", 640, 480);
  std::vector<std::string> asked;
  web->OnBeforeNavigate2 = [&](TObject*, const std::string& url, bool& cancel) {
    asked.push_back(url);
    cancel = url.find("auction") != std::string::npos;
  };
  web->Navigate(AppPath + "index1.html");
  form.Show();
  const std::string second = "file://" + folder.Root() + "/page2.html";
  EXPECT_TRUE(app_->ProcessMessagesUntil([&] { return web->LocationURL() == second; }, 60000))
      << web->LocationURL();
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0], "file://" + folder.Root() + "/Index1.html");
  EXPECT_EQ(asked[1], "http://auction.invalid/");
  EXPECT_EQ(asked[2], second);
  form.Hide();
}

}  // namespace
