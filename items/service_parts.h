#pragma once
// The pieces that the NPC service windows (the banks, the warehouse, selling
// to a shop and the sale store) share: their fixed buttons and amount
// editors, a cell that shows a stack of one of the player's containers, the
// slot lists of marked cells, the refusal texts and the end of the service.
#include <cstdint>
#include <functional>
#include <string>

class TBaseThing;
class THx_ItemImage;
class TPx_Editor;
class TPx_FixedButton;
class TPx_GrBasic;

// A button of one picture strip whose frames are width x height, taking no
// focus; silent ones play no click sound.
TPx_FixedButton* ServiceButton(TPx_GrBasic* parent, const char* picture, int32_t left, int32_t top,
                               int32_t width, int32_t height, bool silent = false);
// Such a button that closes its window: it sounds when let go, and then `close` runs.
TPx_FixedButton* ServiceCloseButton(TPx_GrBasic* parent, const char* picture, int32_t left,
                                    int32_t top, int32_t width, int32_t height,
                                    std::function<void()> close);
// A right-aligned editor of at most maxLength digits in white, showing "0".
TPx_Editor* AmountEditor(TPx_GrBasic* parent, int32_t left, int32_t top, int32_t width,
                         int32_t height, int32_t maxLength);
// A value field of the two trade windows in a colour on black, taking clicks on its whole
// rectangle: a money field takes right-aligned digits, any other only shows its text.
TPx_Editor* TradeValueField(TPx_GrBasic* parent, int32_t left, int32_t top, int32_t width,
                            int32_t height, uint16_t colour, bool money);
// An item cell at (left, top) that starts no drag, its tag the slot, its picture 32 x 32 (the
// empty slot's picture until a stack fills it).
void PlaceServiceCell(THx_ItemImage& cell, int32_t slot, int32_t left, int32_t top,
                      int32_t size = 32, const char* picture = "");

// The cell shows the stack of slot `slot`: its count, name, id, attributes,
// growth points and picture (none for an empty slot).
void ShowStack(THx_ItemImage& cell, const TBaseThing& stack, int32_t slot);
// The cell shows nothing.
void ShowNoStack(THx_ItemImage& cell);

// The whole text as a number 0..limit, or -1 when it is empty, not all
// digits or past the limit.
int64_t DigitsValue(const std::string& text, int64_t limit);

// A text on the message panel for the given time.
void ServiceNotice(const char* utf8, int32_t ms = 2000);
// The NPC service ends: the event engine reports it on a following frame.
void EndNpcService();
