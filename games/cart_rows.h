#pragma once
// What the two horse-cart windows share: their 171 x 33 general rows, the own player's followers
// they list on the right with the refusals of a follower that may not go, the drawing of a row's
// name, HP and level, the cover of a selected row, and the cart's icon by kind and model.
#include <cstdint>
#include <string>

class TFollowNpc;
class TPx_ItemImage;

// A row at (x, y) of its window that starts no drag; its tag is its place.
void SetupCartRow(TPx_ItemImage& row, int32_t x, int32_t y, int32_t place);
// The own player's follower of place 1..4 when it has an id.
const TFollowNpc* CartFollowerAt(uint8_t place);
// A click on follower row `place`: a task general (kinds 0 and 2) and a general that died in the
// city war are refused with the window's texts; else the selection toggles.
void CartFollowerClick(uint8_t& selected, int32_t place, const char* kindRefusal,
                       const char* diedRefusal);
// A click on a row of the window's own side, whose place holds a general or not.
void CartPlaceClick(uint8_t& selected, int32_t place, bool holdsGeneral);
// The row's name in the colour of its follower kind (0 and 2 the task colours), its HP and level.
void DrawCartRow(const TPx_ItemImage& row, const std::string& name, uint8_t kind, int32_t hp,
                 int32_t level, uint16_t textColour);
// The followers' rows and the own player's name.
void DrawCartFollowers(const TPx_ItemImage* rows, int32_t left, int32_t top, uint16_t textColour);
void DrawCartSelection(const TPx_ItemImage& row);
// The cart refusals, 2000 ms in the message panel.
void CartRefusal(const char* text);
// The icon of the own cart: "ICON_Cart" for kind 1, by model for kind 2; `current` otherwise.
std::string CartIconName(const std::string& current);
// Whether a general is already in the inn, in the cart or among the followers.
bool CartInInn(int32_t id);
bool CartInCart(int32_t id);
bool CartAmongFollowers(int32_t id);
// Whether the selected follower is the mount being ridden.
bool CartFollowerRidden(uint8_t place);
