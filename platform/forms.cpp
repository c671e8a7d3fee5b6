/*
 * Implements the form kit as plain objects whose fields hold the state, with calls out to the real
 * toolkit made only when HeadlessBackend() is false. Two separate trees run through it:
 * owner_/components_ decides who deletes whom, while parent_/controls_ decides where a control
 * stands and is never used for deletion. A modal show goes through ShowModal into a scripted or a
 * real loop; both wait for ModalResult and let CloseModal accept or refuse it. Widgets hang off
 * controls as peers and must go before the container they stand in. Tree nodes are owned by their
 * parent node or the root list, so raw node pointers last only until Delete or Clear.
 */
#include "platform/forms.h"

#include <strings.h>
#include <algorithm>
#include <cctype>

#include "platform/backend.h"
#include "platform/dialogs.h"
#include "platform/files.h"

TComponent::TComponent(TComponent* AOwner) : owner_(AOwner) {
  if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  // Owned components go first, newest first, as they were built on each other.
  std::vector<TComponent*> owned;
  // The list is emptied and each child's owner_ cleared before its delete; otherwise the child's
  // destructor would erase itself from the vector being walked.
  owned.swap(components_);
  for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
    (*it)->owner_ = nullptr;
    delete *it;
  }
  // A component deleted on its own leaves its owner's list here, so the owner does not delete it a
  // second time.
  if (owner_) std::erase(owner_->components_, this);
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount()) return nullptr;
  return components_[size_t(index)];
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  if (name.empty()) return nullptr;
  for (TComponent* c : components_)
    if (strcasecmp(c->Name.c_str(), name.c_str()) == 0) return c;
  return nullptr;
}

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

TControl::~TControl() {
  // At this point the derived part is already destroyed, so the cast inside DropPeer gives null
  // and only this control's own peer goes. ~TWinControl has dealt with the controls on it before.
  DropPeer();
  SetParent(nullptr);
}

// Goes depth first, so the widgets of inner controls are released before the container that holds
// them.
void TControl::DropPeer() {
  if (auto* w = dynamic_cast<TWinControl*>(this))
    for (TControl* c : w->controls_) c->DropPeer();
  peer_.reset();
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  // Refuses a parent that is this control or stands on it. A cycle would make the upward walks in
  // ParentForm and EffectiveCodePage endless.
  for (TWinControl* p = parent; p; p = p->parent_)
    if (p == this) return;
  // A widget stands in its parent's container; a new parent builds it anew.
  DropPeer();
  if (parent_) std::erase(parent_->controls_, this);
  parent_ = parent;
  if (parent_) parent_->controls_.push_back(this);
}

// Climbs to the topmost control and casts that one, so a form without a parent answers itself.
TForm* TControl::ParentForm() {
  TControl* c = this;
  while (c->parent_) c = c->parent_;
  return dynamic_cast<TForm*>(c);
}

// The nearest nonzero CodePage wins: an edit with 0 on a panel with 0 on a form with 874 gives
// 874. The fallback serves controls that stand on no form.
int TControl::EffectiveCodePage() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (c->CodePage != 0) return c->CodePage;
  return 874;
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // Compared before the fields are overwritten. A pure move does not call Resized, and the handler
  // sees the new bounds when it runs.
  const bool sized = width != Width || height != Height;
  Left = left;
  Top = top;
  Width = width;
  Height = height;
  if (sized) Resized();
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

// Controls on this one are detached, not deleted, since their owner frees them. Clearing parent_
// keeps their later destructors from reaching into this object.
TWinControl::~TWinControl() {
  std::vector<TControl*> children;
  children.swap(controls_);
  for (TControl* c : children) {
    c->DropPeer();
    c->parent_ = nullptr;
  }
}

TControl* TWinControl::Controls(int index) const {
  if (index < 0 || index >= ControlCount()) return nullptr;
  return controls_[size_t(index)];
}

namespace {
int g_modalDepth = 0;
}  // namespace

TModalScope::TModalScope() {
  ++g_modalDepth;
}
TModalScope::~TModalScope() {
  --g_modalDepth;
}
int ModalDepth() {
  return g_modalDepth;
}

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
  CodePage = 874;
  Visible = false;
  Width = 320;
  Height = 240;
}

TForm::~TForm() = default;

void TForm::Resized() {
  if (OnResize) OnResize(this);
}

void TForm::Show() {
  // Raises before any field changes, so a failed show leaves the form marked as it was.
  if (!HeadlessBackend()) RequireFormsToolkit();
  const bool wasVisible = Visible;
  Visible = true;
  // OnShow runs only when a hidden form appears, and ahead of ShowRealForm, so fields it fills are
  // set by then. OnActivate runs on each call.
  if (!wasVisible && OnShow) OnShow(this);
  if (!HeadlessBackend()) ShowRealForm(*this);
  if (OnActivate) OnActivate(this);
}

void TForm::Hide() {
  const bool wasVisible = Visible;
  Visible = false;
  if (!HeadlessBackend()) HideRealForm(*this);
  if (wasVisible && OnHide) OnHide(this);
}

bool TForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

void TForm::Close() {
  // A modal form only gets its answer here; the modal loop picks it up and CloseModal asks the
  // handlers, which would otherwise be asked twice.
  if (modal_) {
    ModalResult = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  if (OnClose) OnClose(this, action);
  // A form is freed by whoever made it, so caFree only hides it here.
  if (action != caNone) Hide();
}

// Decides whether a set ModalResult may end the modal show; the caller does the hiding. A refusal
// by OnCloseQuery, or caNone from OnClose, resets the answer to mrNone so that waiting can go on.
bool TForm::CloseModal() {
  TCloseAction action = caNone;
  if (CloseQuery()) {
    action = caHide;
    if (OnClose) OnClose(this, action);
  }
  if (action == caNone) {
    ModalResult = mrNone;
    return false;
  }
  return true;
}

TModalResult TForm::ShowModal() {
  if (modal_) throw EFormsError("the form is already shown modally");
  TModalScope depth;
  // An answer left from an earlier show or a button click would otherwise end this one at once.
  ModalResult = mrNone;
  modal_ = true;
  TModalResult result = mrNone;
  try {
    result = HeadlessBackend() ? ShowModalHeadless() : ShowModalReal();
  } catch (...) {
    // Without this reset a throwing handler would leave the form modal, and the next ShowModal
    // would be refused. The depth count is restored by the scope object.
    modal_ = false;
    throw;
  }
  modal_ = false;
  return result;
}

TModalResult TForm::ShowModalHeadless() {
  std::vector<TModalStep> steps;
  const bool scripted = DialogRecorder().TakeModalScript(Name, steps);
  Show();
  bool closed = false;
  // Run after each step, as the real loop checks after events: a pending answer is offered to
  // CloseModal, and a refused one lets the next step act.
  auto settle = [&] {
    if (!closed && ModalResult != mrNone) closed = CloseModal();
  };
  for (auto& step : steps) {
    if (closed) break;
    step(*this);
    settle();
  }
  // A script that ends without an accepted answer is treated as a click on the close box. With no
  // steps and no refusing handler, Close sets mrCancel and the result is 2; if the handlers
  // refuse, the result is 0 and the form is hidden anyway.
  if (!closed) {
    Close();
    settle();
  }
  if (!closed) ModalResult = mrNone;
  const TModalResult result = ModalResult;
  // The result is copied and modal_ cleared before Hide, so OnHide sees a form that is no longer
  // modal and cannot alter the answer returned.
  modal_ = false;
  Hide();
  DialogRecorder().RecordModal(Name, Caption, result, scripted);
  return result;
}

TModalResult TForm::ShowModalReal() {
  Show();
  for (;;) {
    const bool running = RunModalLoop([this] { return ModalResult != mrNone; });
    // When the application ends, the close handlers are not asked, so they cannot hold the loop
    // open.
    if (!running) {
      ModalResult = mrCancel;
      break;
    }
    if (CloseModal()) break;
  }
  const TModalResult result = ModalResult;
  modal_ = false;
  Hide();
  return result;
}

TButton::TButton(TComponent* AOwner) : TControl(AOwner) {
  Width = 75;
  Height = 25;
}

void TButton::Click() {
  if (!Enabled) return;
  // A button with mrNone leaves the form's answer untouched, so its OnClick can decide it.
  if (ModalResult != mrNone)
    if (TForm* form = ParentForm()) form->ModalResult = ModalResult;
  TControl::Click();
}

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner) {
  Width = 65;
  Height = 17;
}

TEdit::TEdit(TComponent* AOwner) : TControl(AOwner) {
  Width = 121;
  Height = 21;
}

TMemo::TMemo(TComponent* AOwner) : TControl(AOwner) {
  Width = 185;
  Height = 89;
}

TCheckBox::TCheckBox(TComponent* AOwner) : TControl(AOwner) {
  Width = 97;
  Height = 17;
}

void TCheckBox::Click() {
  if (!Enabled) return;
  Checked = !Checked;
  TControl::Click();
}

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner) {
  Width = 185;
  Height = 41;
}

TScrollBar::TScrollBar(TComponent* AOwner) : TControl(AOwner) {
  Width = 121;
  Height = 17;
}

void TScrollBar::SetPosition(int position) {
  // std::clamp needs its lower bound not above the upper one, hence the max: with Min 10 and Max 5
  // the position becomes 10.
  position = std::clamp(position, Min, std::max(Min, Max));
  // An unchanged position stays silent, which also stops a handler that sets the same value from
  // calling itself forever.
  if (position == Position) return;
  Position = position;
  if (OnChange) OnChange(this);
}

TTreeNode* TTreeNode::Item(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return children_[size_t(index)].get();
}

int TTreeNode::Level() const {
  int level = 0;
  for (const TTreeNode* p = parent_; p; p = p->parent_) ++level;
  return level;
}

void TTreeNode::Expand(bool recurse) {
  Expanded = true;
  if (recurse)
    for (auto& c : children_) c->Expand(true);
}

namespace {
// A node counts as inside its own tree; a null node is in none.
bool Contains(const TTreeNode* tree, const TTreeNode* node) {
  for (const TTreeNode* n = node; n; n = n->Parent())
    if (n == tree) return true;
  return false;
}

int CountNodes(const TTreeNode& node) {
  int n = 1;
  for (int i = 0; i < node.Count(); ++i) n += CountNodes(*node.Item(i));
  return n;
}

// Walks parent before children, with index shared by reference as a countdown. For roots A
// (children B, C) and D, index 3 drops to 2 after A, 1 after B and 0 after C, so Item's next root,
// D, is found.
TTreeNode* NthNode(TTreeNode& node, int& index) {
  if (index == 0) return &node;
  --index;
  for (int i = 0; i < node.Count(); ++i)
    if (TTreeNode* found = NthNode(*node.Item(i), index)) return found;
  return nullptr;
}
}  // namespace

TTreeNode* TTreeNodes::Add(TTreeNode* sibling, const std::string& text) {
  return AddChild(sibling ? sibling->Parent() : nullptr, text);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text) {
  // The constructor is private and open to this class as a friend, which std::make_unique could
  // not use.
  auto node = std::unique_ptr<TTreeNode>(new TTreeNode(parent));
  node->Text = text;
  TTreeNode* raw = node.get();
  (parent ? parent->children_ : roots_).push_back(std::move(node));
  return raw;
}

void TTreeNodes::Clear() {
  // Selected is a bare pointer into the nodes, so it is cleared before they are freed.
  owner_.Selected = nullptr;
  roots_.clear();
}

void TTreeNodes::Delete(TTreeNode* node) {
  if (!node) return;
  // Erasing a node frees its whole subtree, so a selection on a descendant must go too.
  if (Contains(node, owner_.Selected)) owner_.Selected = nullptr;
  auto& list = node->Parent() ? node->Parent()->children_ : roots_;
  std::erase_if(list, [node](const std::unique_ptr<TTreeNode>& n) { return n.get() == node; });
}

int TTreeNodes::Count() const {
  int n = 0;
  for (auto& r : roots_) n += CountNodes(*r);
  return n;
}

TTreeNode* TTreeNodes::Item(int index) const {
  if (index < 0) return nullptr;
  for (auto& r : roots_)
    if (TTreeNode* found = NthNode(*r, index)) return found;
  return nullptr;
}

TTreeNode* TTreeNodes::Top(int index) const {
  if (index < 0 || index >= TopCount()) return nullptr;
  return roots_[size_t(index)].get();
}

TTreeView::TTreeView(TComponent* AOwner) : TControl(AOwner) {
  Width = 121;
  Height = 97;
}

void TTreeView::ClickNode(TTreeNode* node) {
  Selected = node;
  Click();
}

TStringGrid::TStringGrid(TComponent* AOwner) : TControl(AOwner) {
  Width = 320;
  Height = 120;
}

// Reads without creating an entry, unlike Cells, and gives an empty string for an unwritten cell.
std::string TStringGrid::Cell(int col, int row) const {
  auto it = cells_.find({col, row});
  return it == cells_.end() ? std::string() : it->second;
}

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner) {
  Width = 289;
  Height = 193;
}

int TPageControl::PageCount() const {
  int n = 0;
  for (int i = 0; i < ControlCount(); ++i)
    if (dynamic_cast<TTabSheet*>(Controls(i))) ++n;
  return n;
}

// Index counts tab sheets only: with a sheet, a label and a sheet as controls, Pages(1) is the
// second sheet. A negative or too large index gives null.
TTabSheet* TPageControl::Pages(int index) const {
  for (int i = 0; i < ControlCount(); ++i) {
    if (auto* sheet = dynamic_cast<TTabSheet*>(Controls(i))) {
      if (index == 0) return sheet;
      --index;
    }
  }
  return nullptr;
}

TTabSheet* TPageControl::AddPage(const std::string& caption) {
  auto* sheet = new TTabSheet(Owner() ? Owner() : this);
  sheet->Caption = caption;
  sheet->SetPageControl(this);
  return sheet;
}

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {}

TPageControl* TTabSheet::PageControl() const {
  return dynamic_cast<TPageControl*>(Parent());
}

TWebBrowser::TWebBrowser(TComponent* AOwner) : TControl(AOwner) {
  Width = 300;
  Height = 150;
}

namespace {
bool HasScheme(const std::string& s) {
  // A drive letter ("C:") is not a scheme.
  const size_t colon = s.find(':');
  if (colon == std::string::npos || colon < 2) return false;
  if (!std::isalpha(static_cast<unsigned char>(s[0]))) return false;
  for (size_t i = 1; i < colon; ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

std::string FileURL(const std::string& path) {
  static const char hex[] = "0123456789ABCDEF";
  std::string url = "file://";
  // The unsigned type keeps bytes above 127 from giving a negative index into hex. A space, 0x20,
  // becomes %20.
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url += char(c);
    } else {
      url += '%';
      url += hex[c >> 4];
      url += hex[c & 15];
    }
  }
  return url;
}
}  // namespace

std::string NavigationURL(const std::string& urlOrPath) {
  if (HasScheme(urlOrPath)) return urlOrPath;
  std::string path = ResolvePath(urlOrPath);
  // A path still relative after resolving is taken from the program folder, starting again from
  // the text as given.
  if (path.empty() || path[0] != '/') path = ResolvePath(AppPath + urlOrPath);
  return FileURL(path);
}

bool TWebBrowser::AllowNavigation(const std::string& url) {
  bool cancel = false;
  if (OnBeforeNavigate2) OnBeforeNavigate2(this, url, cancel);
  return !cancel;
}

void TWebBrowser::Navigate(const std::string& urlOrPath) {
  const std::string url = NavigationURL(urlOrPath);
  // A refused navigation leaves location_ on the page already shown.
  if (!AllowNavigation(url)) return;
  location_ = url;
  if (!HeadlessBackend()) NavigateRealBrowser(*this, url);
}
