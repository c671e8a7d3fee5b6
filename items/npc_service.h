#pragma once
// What the NPC service windows (the banks, the warehouse, selling to a shop
// and the sale store) share beyond their parts: a cell that shows a stack of
// one of the player's containers, the amount check, their notices and the
// end of the service.
#include <cstdint>
#include <string>

class TBaseThing;
class THx_ItemImage;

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
