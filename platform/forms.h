#pragma once
// The standard windows outside the game surface (agreement, notice, browser,
// game-master window, hidden debug panels): a small form kit in the shape the
// client code was written against. Forms and controls keep their values in
// plain fields; the real back end (GTK 3, WebKitGTK for the web browser)
// creates the widgets when a form is first shown and reflects the fields onto
// them on every loop turn, and what the user changes (typed text, a ticked
// box, a moved window) comes back into the fields. On the headless back end
// the forms are just their fields, and a modal show is answered from the
// dialog recorder's script (platform/dialogs.h).
//
// Texts are code-page bytes: 874 unless the form (or a control) names
// another code page; they become UTF-8 only on their way into GTK, and typed
// text comes back in the same code page.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/string_list.h"

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
enum TFormStyle { fsNormal, fsStayOnTop };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TScrollBarKind { sbHorizontal, sbVertical };

// Raised when the real back end cannot show a window (no X display).
class EFormsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Real back end: initialises GTK once (never on the headless back end) and
// hooks its event pump into the application's main loop. Answers false when
// no display can be opened; showing a real form or box then raises EFormsError.
bool InitFormsToolkit();
// Number of modal forms and message boxes open now: while it is above 0 the
// other windows of the program should take no input, as under the VCL.
int ModalDepth();

class TObject {
 public:
  virtual ~TObject() = default;
};

class TComponent;
class TControl;
class TWinControl;
class TForm;
struct TControlPeer;
struct TControlPeerDeleter {
  void operator()(TControlPeer* peer) const;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

// A component owns the components created with it as their owner and frees
// them when it is freed.
class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  std::string Name;
  int Tag = 0;

  TComponent* Owner() const { return owner_; }
  int ComponentCount() const { return int(components_.size()); }
  TComponent* Components(int index) const;
  // The owned component of that name (letter case ignored), or null.
  TComponent* FindComponent(const std::string& name) const;

 private:
  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
};

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool Visible = true;
  bool Enabled = true;
  std::string Caption;
  // Code page of this control's texts; 0 takes its parent's. A form starts
  // with 874.
  int CodePage = 0;
  TNotifyEvent OnClick;

  TWinControl* Parent() const { return parent_; }
  void SetParent(TWinControl* parent);
  // The form this control stands on, through its parents; null when none.
  TForm* ParentForm();
  int EffectiveCodePage() const;

  // Moving or sizing through these runs the resize handler (a form's
  // OnResize); writing the fields directly does not.
  void SetBounds(int left, int top, int width, int height);
  void Show() { Visible = true; }
  void Hide() { Visible = false; }
  // What a click of the user does: the real back end calls it, and scripts
  // of the headless back end click through it.
  virtual void Click();

  // The real back end's widgets of this control; null until it is shown.
  TControlPeer* Peer() const { return peer_.get(); }
  void SetPeer(TControlPeer* peer) { peer_.reset(peer); }
  // Drops the widgets of this control and of the controls on it.
  void DropPeer();

 protected:
  virtual void Resized() {}

 private:
  friend class TWinControl;
  TWinControl* parent_ = nullptr;
  std::unique_ptr<TControlPeer, TControlPeerDeleter> peer_;
};

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* AOwner) : TControl(AOwner) {}
  ~TWinControl() override;

  int ControlCount() const { return int(controls_.size()); }
  TControl* Controls(int index) const;

 private:
  friend class TControl;
  std::vector<TControl*> controls_;
};

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* AOwner = nullptr);
  ~TForm() override;

  TFormBorderStyle BorderStyle = bsSizeable;
  TFormStyle FormStyle = fsNormal;
  TWindowState WindowState = wsNormal;
  // The close item of the window menu (and the close box); false disables it.
  bool SystemMenuClose = true;
  TModalResult ModalResult = mrNone;

  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnActivate;
  TNotifyEvent OnResize;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

  int ClientWidth() const { return Width; }
  int ClientHeight() const { return Height; }

  void Show();
  void Hide();
  // The close box: a modal form answers mrCancel; any other form asks
  // OnCloseQuery, then OnClose decides whether it hides.
  void Close();
  bool CloseQuery();
  // Shows the form and runs the main loop (timer, sockets, other windows go
  // on) until ModalResult is set and the form agrees to close. Headless, it
  // does not wait: the dialog recorder's script acts on the form instead.
  TModalResult ShowModal();
  bool Modal() const { return modal_; }

 protected:
  void Resized() override;

 private:
  bool CloseModal();
  TModalResult ShowModalHeadless();
  TModalResult ShowModalReal();
  bool modal_ = false;
};

class TButton : public TControl {
 public:
  explicit TButton(TComponent* AOwner);
  // A click hands this to the form's ModalResult before OnClick runs.
  TModalResult ModalResult = mrNone;
  void Click() override;
};

class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* AOwner);
};

class TEdit : public TControl {
 public:
  explicit TEdit(TComponent* AOwner);
  std::string Text;
  bool ReadOnly = false;
  // Runs when the user changes the text.
  TNotifyEvent OnChange;
};

class TMemo : public TControl {
 public:
  explicit TMemo(TComponent* AOwner);
  TStringList Lines;
  bool ReadOnly = false;
  bool WordWrap = true;
  void Clear() { Lines.Clear(); }
  TNotifyEvent OnChange;
};

class TCheckBox : public TControl {
 public:
  explicit TCheckBox(TComponent* AOwner);
  bool Checked = false;
  // Toggles Checked, then OnClick.
  void Click() override;
};

class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* AOwner);
};

class TScrollBar : public TControl {
 public:
  explicit TScrollBar(TComponent* AOwner);
  TScrollBarKind Kind = sbHorizontal;
  int Min = 0;
  int Max = 100;
  int Position = 0;
  // Runs when the position changes, by the user or through SetPosition.
  TNotifyEvent OnChange;
  // Clamped to Min..Max.
  void SetPosition(int position);
};

class TTreeNode {
 public:
  TTreeNode(const TTreeNode&) = delete;
  TTreeNode& operator=(const TTreeNode&) = delete;

  std::string Text;
  std::any Data;
  bool Expanded = false;

  TTreeNode* Parent() const { return parent_; }
  int Count() const { return int(children_.size()); }
  TTreeNode* Item(int index) const;
  int Level() const;
  void Expand(bool recurse);

 private:
  friend class TTreeNodes;
  explicit TTreeNode(TTreeNode* parent) : parent_(parent) {}
  TTreeNode* parent_;
  std::vector<std::unique_ptr<TTreeNode>> children_;
};

class TTreeView;

class TTreeNodes {
 public:
  explicit TTreeNodes(TTreeView& owner) : owner_(owner) {}
  // A node after the last sibling of `sibling` (at the top level for null).
  TTreeNode* Add(TTreeNode* sibling, const std::string& text);
  // A node as the last child of `parent` (at the top level for null).
  TTreeNode* AddChild(TTreeNode* parent, const std::string& text);
  void Clear();
  void Delete(TTreeNode* node);
  // Every node counts, in display order (a parent before its children).
  int Count() const;
  TTreeNode* Item(int index) const;
  int TopCount() const { return int(roots_.size()); }
  TTreeNode* Top(int index) const;
  TTreeNode* GetFirstNode() const { return roots_.empty() ? nullptr : roots_[0].get(); }

 private:
  TTreeView& owner_;
  std::vector<std::unique_ptr<TTreeNode>> roots_;
};

class TTreeView : public TControl {
 public:
  explicit TTreeView(TComponent* AOwner);
  TTreeNodes Items{*this};
  TTreeNode* Selected = nullptr;
  TNotifyEvent OnDblClick;
  // Selects the node and clicks, as the user's click on it does.
  void ClickNode(TTreeNode* node);
};

class TStringGrid : public TControl {
 public:
  explicit TStringGrid(TComponent* AOwner);
  int ColCount = 5;
  int RowCount = 5;
  int FixedCols = 1;
  int FixedRows = 1;
  int Col = 1;
  int Row = 1;
  // Any cell can be written; the grid shows those inside ColCount x RowCount.
  std::string& Cells(int col, int row) { return cells_[{col, row}]; }
  std::string Cell(int col, int row) const;
  void ClearCells() { cells_.clear(); }

 private:
  std::map<std::pair<int, int>, std::string> cells_;
};

class TTabSheet;

class TPageControl : public TWinControl {
 public:
  explicit TPageControl(TComponent* AOwner);
  int ActivePageIndex = 0;
  TNotifyEvent OnChange;
  int PageCount() const;
  TTabSheet* Pages(int index) const;
  // A new page owned by the page control's owner, with this caption.
  TTabSheet* AddPage(const std::string& caption);
};

class TTabSheet : public TWinControl {
 public:
  explicit TTabSheet(TComponent* AOwner);
  void SetPageControl(TPageControl* pageControl) { SetParent(pageControl); }
  TPageControl* PageControl() const;
};

class TWebBrowser : public TControl {
 public:
  explicit TWebBrowser(TComponent* AOwner);
  // Asked before every navigation, the page's own links included; setting
  // Cancel keeps the page that is shown (the client opens the link elsewhere
  // or refuses it).
  std::function<void(TObject* Sender, const std::string& URL, bool& Cancel)> OnBeforeNavigate2;

  // A web address, or a local file path (Windows-style, through the
  // program-folder resolver) that is shown as a file:// page.
  void Navigate(const std::string& urlOrPath);
  const std::string& LocationURL() const { return location_; }
  // The real back end reports where the page went.
  void SetLocation(const std::string& url) { location_ = url; }
  // Asks OnBeforeNavigate2; true when the navigation may go on.
  bool AllowNavigation(const std::string& url);

 private:
  std::string location_;
};

// The URL that Navigate loads for a web address or a local path.
std::string NavigationURL(const std::string& urlOrPath);

// The real back end (forms_gtk.cpp). RequireFormsToolkit raises EFormsError
// without a display; a visible form's widgets follow its fields on every turn
// of the toolkit's pump.
void RequireFormsToolkit();
int RealMessageBox(const std::string& text, const std::string& caption, unsigned flags,
                   int codePage);
void SyncRealForm(TForm& form);
void ShowRealForm(TForm& form);
void HideRealForm(TForm& form);
void NavigateRealBrowser(TWebBrowser& browser, const std::string& url);
// Runs the main loop until done() or the application ends; false when it
// ended (the modal answer is then a cancel).
bool RunModalLoop(const std::function<bool()>& done);
// Counts one modal form or box for ModalDepth while it lives.
class TModalScope {
 public:
  TModalScope();
  ~TModalScope();
  TModalScope(const TModalScope&) = delete;
  TModalScope& operator=(const TModalScope&) = delete;
};
