/*
 * Creates and dresses the widgets that windows share, so that their pictures, margins and end
 * sizes are kept in one place. The functions that allocate hand the parent to the widget's
 * constructor and return the new widget for further adjustment; those that take a widget by
 * reference set up one the caller already has. Of the latter, the ones also given a parent, form
 * or panel add the widget to it as a child, while SetupStrip, SetupEditorBox and SetupItemCell
 * leave that to the caller.
 */
#include "ui/window_parts.h"

#include <utility>

#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/item_image.h"
#include "ui/scroll_button.h"
#include "ui/select_text.h"

// The source area starts at the picture's corner and has the part's own size, so a 27 by 19 button
// uses 27 by 19 of its picture. A part whose size differs from its source area needs Setup
// directly, as in SetupModuleButton.
void SetupStrip(TPx_GrBasic& part, const std::string& picture, int32_t left, int32_t top,
                int32_t width, int32_t height) {
  part.Setup(picture, left, top, width, height, true, 0, 0, width, height);
}

void SetupFixedButton(TPx_GrBasic& parent, TPx_FixedButton& button, const std::string& picture,
                      int32_t left, int32_t top, int32_t width, int32_t height) {
  SetupStrip(button, picture, left, top, width, height);
  parent.AddChild(&button);
}

TPx_FixedButton* MakeFixedButton(TPx_GrBasic* parent, const std::string& picture, int32_t left,
                                 int32_t top, int32_t width, int32_t height) {
  auto* button = new TPx_FixedButton(parent);
  SetupStrip(*button, picture, left, top, width, height);
  return button;
}

TPx_FixedButton* MakeUnfocusedButton(TPx_GrBasic* parent, const std::string& picture, int32_t left,
                                     int32_t top, int32_t width, int32_t height, bool silent) {
  auto* button = MakeFixedButton(parent, picture, left, top, width, height);
  button->CanFocus = false;
  // Without silent the click sound stays as the constructor left it.
  if (silent) button->ClickSound = 255;
  return button;
}

void SetupCloseButton(TPx_Component& Form, TPx_FixedButton& Button, const char* PicName, int32_t X,
                      int32_t Y, int32_t W, int32_t H) {
  SetupStrip(Button, PicName, X, Y, W, H);
  Button.CanFocus = false;
  // The handler keeps a reference to Form, so Form must live as long as the button can be clicked.
  Button.OnLeftUp = [&Form] { Form.Hide(); };
  Form.AddChild(&Button);
}

// Unlike SetupCloseButton it leaves the action to the caller: the window is hidden only if close
// does it.
TPx_FixedButton* MakeCloseButton(TPx_GrBasic* parent, const std::string& picture, int32_t left,
                                 int32_t top, int32_t width, int32_t height,
                                 std::function<void()> close) {
  auto* button = MakeUnfocusedButton(parent, picture, left, top, width, height);
  button->ReleaseSound = true;
  button->OnLeftUp = std::move(close);
  return button;
}

void SetupModuleButton(TPx_GrBasic& parent, TPx_Button& button, int32_t left, int32_t top,
                       int32_t width, int32_t height) {
  // The source area stays 70 by 25 whatever size the button gets; ModuleButton takes that area
  // from its caller instead.
  button.Setup("btn_module", left, top, width, height, true, 0, 0, 70, 25);
  button.SetMargins(10, 10, 10, 10);
  button.TextColor = White;
  parent.AddChild(&button);
}

TPx_Button* ModuleButton(TPx_GrBasic& parent, const char* caption, int32_t left, int32_t top,
                         int32_t width, int32_t height, int32_t srcWidth, int32_t srcHeight,
                         std::function<void()> click) {
  auto* button = new TPx_Button(&parent);
  button->Setup("btn_module", left, top, width, height, true, 0, 0, srcWidth, srcHeight);
  button->SetMargins(10, 10, 10, 10);
  button->TextColor = White;
  // The caption comes in unconverted. cp950 turns it into Big5 bytes, and the code page set next
  // has to match them for the text to be read correctly.
  button->SetCaption(cp950(caption));
  button->CaptionCodePage = TTextCodePage::Big5;
  // An empty click leaves OnLeftUp as the constructor made it.
  if (click) button->OnLeftUp = std::move(click);
  return button;
}

void SetupEditorBox(TPx_Editor& editor, int32_t left, int32_t top, int32_t width, int32_t height) {
  editor.Setup("editorBG", left, top, width, height, true, 0, 0, 50, 20);
}

TPx_Editor* MakeAmountEditor(TPx_GrBasic* parent, int32_t left, int32_t top, int32_t width,
                             int32_t height, int32_t maxLength) {
  auto* e = new TPx_Editor(parent);
  e->Setup("", left, top, width, height);
  e->InputKind = 1;
  e->Alignment = 2;
  e->MaxLength = maxLength;
  e->LengthLimited = true;
  e->TextColor = 0xFFFF;
  e->TextBackColor = 0;
  e->PixelHitTest = false;
  // The field starts with a number, so reading it before anything is typed does not give an empty
  // text.
  e->SetText("0");
  return e;
}

// With money the field gets the alignment and input kind of MakeAmountEditor, but no length limit
// and no starting text. Without it the field is read-only.
TPx_Editor* MakeValueField(TPx_GrBasic* parent, int32_t left, int32_t top, int32_t width,
                           int32_t height, uint16_t colour, bool money) {
  auto* e = new TPx_Editor(parent);
  e->Setup("", left, top, width, height);
  e->TextColor = colour;
  e->TextBackColor = 0;
  e->PixelHitTest = false;
  if (money) {
    e->Alignment = 2;
    e->InputKind = 1;
  } else {
    e->ReadOnly = true;
  }
  return e;
}

namespace {
// A list bar's rail (its width and its picture's size) and thumb (its picture's size and the
// end sizes of thumb and rail).
struct TListBarSkin {
  const char* Rail;
  int32_t Width, RailWidth, RailHeight;
  const char* Thumb;
  int32_t ThumbWidth, ThumbHeight, ThumbEnd, RailEnd;
};
// Width is the bar's size in the window, while RailWidth belongs to the picture: the thin bar puts
// a rail area 13 wide into 9, the wide one an area 15 wide into 20. Values match fields by
// position, so two swapped numbers still compile.
constexpr TListBarSkin ThinListRail{"rail_H4", 9, 13, 152, "bar_H4", 9, 100, 9, 9};
constexpr TListBarSkin WideListRail{"rail_H3", 20, 15, 201, "bar_H3", 12, 130, 16, 20};

TPx_ScrollButton* MakeSkinnedListBar(TPx_GrBasic* parent, const TListBarSkin& skin, int32_t left,
                                     int32_t top, int32_t height) {
  auto* bar = new TPx_ScrollButton(parent);
  bar->Setup(skin.Rail, left, top, skin.Width, height, true, 0, 0, skin.RailWidth, skin.RailHeight);
  bar->SetPicture(skin.Thumb, 0, 0, skin.ThumbWidth, skin.ThumbHeight);
  bar->SetEndSizes(skin.ThumbEnd, skin.RailEnd);
  return bar;
}
}  // namespace

TPx_ScrollButton* MakeListBar(TPx_GrBasic* parent, int32_t left, int32_t top, int32_t height) {
  auto* bar = MakeSkinnedListBar(parent, ThinListRail, left, top, height);
  // The bar is handed out reset and hidden, so it stays out of sight until something shows it.
  // MakeWideListBar does neither and takes the bar out of the focus order instead.
  bar->Reset();
  bar->Hide();
  return bar;
}

TPx_ScrollButton* MakeWideListBar(TPx_GrBasic* parent, int32_t left, int32_t top, int32_t height) {
  auto* bar = MakeSkinnedListBar(parent, WideListRail, left, top, height);
  bar->CanFocus = false;
  return bar;
}

// Width and thumb size are fixed here, so a rail and thumb passed in must suit a bar 15 wide with
// a thumb of 15 by 130.
TPx_ScrollButton* MakeRailBar(TPx_GrBasic* parent, const char* rail, const char* thumb,
                              int32_t left, int32_t top, int32_t height) {
  auto* bar = new TPx_ScrollButton(parent);
  bar->Setup(rail, left, top, 15, height);
  bar->SetPicture(thumb, 0, 0, 15, 130);
  bar->SetEndSizes(12, 15);
  return bar;
}

// A cell of any size uses the same 32 by 32 source area. Dragging is switched off here, so a
// caller that wants it must set DragEnabled after this call.
void SetupItemCell(TPx_ItemImage& cell, int32_t tag, int32_t left, int32_t top, int32_t size,
                   const char* picture) {
  cell.Setup(picture, left, top, size, size, true, 0, 0, 32, 32);
  cell.Tag = tag;
  cell.DragEnabled = false;
}

// The panel needs its final size first, because the bar takes its place and height from it just
// once: in a panel 200 wide the bar starts at 185 and ends flush with the right edge.
void SetupListScrollBar(TPx_GrBasic& panel, TPx_ScrollButton& bar, TPx_SelectText& list) {
  bar.Setup("rail_H3", panel.Width - 15, 0, 15, panel.Height, true, 0, 0, 15, 50);
  bar.SetPicture("bar_H3", 0, 0, 15, 30);
  bar.SetEndSizes(10, 16);
  bar.CanFocus = false;
  panel.AddChild(&bar);
  list.SetScrollBar(&bar);
}
