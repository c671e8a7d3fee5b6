#pragma once
// The helpers that place a window's parts at the coordinates of its layout:
// a part showing the frames of a picture strip, fixed buttons (held by the
// window or made for it), close buttons, captioned buttons on the module
// skin, editor boxes, amount editors and value fields, list bars and item
// cells. A window's file calls them with its own coordinates and sets its
// own handlers; none of them chooses a place. The Setup... helpers set up a
// part the window holds, the Make... helpers make one that its parent owns.
#include <cstdint>
#include <functional>
#include <string>

class TPx_Button;
class TPx_Component;
class TPx_Editor;
class TPx_FixedButton;
class TPx_GrBasic;
class TPx_ItemImage;
class TPx_ScrollButton;
class TPx_SelectText;

// The part at (left, top) of its parent, width x height, showing the frames of its picture
// strip that are its own size, the first one at the strip's corner.
void SetupStrip(TPx_GrBasic& part, const std::string& picture, int32_t left, int32_t top,
                int32_t width, int32_t height);

// A fixed button the window holds, set up as a strip and added to parent.
void SetupFixedButton(TPx_GrBasic& parent, TPx_FixedButton& button, const std::string& picture,
                      int32_t left, int32_t top, int32_t width, int32_t height);
// A fixed button of parent, set up as a strip.
TPx_FixedButton* MakeFixedButton(TPx_GrBasic* parent, const std::string& picture, int32_t left,
                                 int32_t top, int32_t width, int32_t height);
// Such a button that takes no focus, so that a click leaves the keys with the window's editor;
// a silent one plays no press sound.
TPx_FixedButton* MakeUnfocusedButton(TPx_GrBasic* parent, const std::string& picture, int32_t left,
                                     int32_t top, int32_t width, int32_t height,
                                     bool silent = false);

// A close button of a window at (X, Y) inside it, its picture's first W x H
// frame: it takes no focus and hides the window on a click.
void SetupCloseButton(TPx_Component& Form, TPx_FixedButton& Button, const char* PicName, int32_t X,
                      int32_t Y, int32_t W, int32_t H);
// A close button of parent that takes no focus: it sounds when let go, and then `close` runs.
TPx_FixedButton* MakeCloseButton(TPx_GrBasic* parent, const std::string& picture, int32_t left,
                                 int32_t top, int32_t width, int32_t height,
                                 std::function<void()> close);

// A button the window holds on the module skin (its 70 x 25 picture drawn by its 10-pixel
// edges at any size) with a white caption, added to parent.
void SetupModuleButton(TPx_GrBasic& parent, TPx_Button& button, int32_t left, int32_t top,
                       int32_t width, int32_t height);
// Such a button of parent with its Big5 caption, the skin's picture srcWidth x srcHeight.
TPx_Button* ModuleButton(TPx_GrBasic& parent, const char* caption, int32_t left, int32_t top,
                         int32_t width, int32_t height, int32_t srcWidth, int32_t srcHeight,
                         std::function<void()> click);

// An editor the window holds at (left, top), width x height, on the editor skin (its 50 x 20
// picture drawn by its edges at any size).
void SetupEditorBox(TPx_Editor& editor, int32_t left, int32_t top, int32_t width, int32_t height);
// A right-aligned editor of parent taking at most maxLength digits in white, showing "0".
TPx_Editor* MakeAmountEditor(TPx_GrBasic* parent, int32_t left, int32_t top, int32_t width,
                             int32_t height, int32_t maxLength);
// A value field of parent in a colour on black, taking clicks on its whole rectangle: a money
// field takes right-aligned digits, any other only shows its text.
TPx_Editor* MakeValueField(TPx_GrBasic* parent, int32_t left, int32_t top, int32_t width,
                           int32_t height, uint16_t colour, bool money);

// The hidden scroll bar of a list at (left, top), height tall, on the thin rail "rail_H4".
TPx_ScrollButton* MakeListBar(TPx_GrBasic* parent, int32_t left, int32_t top, int32_t height);
// A list's scroll bar at (left, top), 20 wide and height tall, on the rail "rail_H3" with its
// 12 x 130 thumb; it takes no focus.
TPx_ScrollButton* MakeWideListBar(TPx_GrBasic* parent, int32_t left, int32_t top, int32_t height);

// A scroll bar at (left, top), 15 wide and height tall, on the rail picture with its 15 x 130
// thumb and end sizes 12 and 15, as the rank and news windows put one beside their lists.
TPx_ScrollButton* MakeRailBar(TPx_GrBasic* parent, const char* rail, const char* thumb,
                              int32_t left, int32_t top, int32_t height);

// An item cell at (left, top), size x size, that starts no drag, its tag `tag`, showing a 32 x 32
// picture (the given one until an item fills it).
void SetupItemCell(TPx_ItemImage& cell, int32_t tag, int32_t left, int32_t top, int32_t size = 32,
                   const char* picture = "");

// The list panel's scroll bar on the H3 rail down the panel's right edge, scrolling the list.
void SetupListScrollBar(TPx_GrBasic& panel, TPx_ScrollButton& bar, TPx_SelectText& list);
