#pragma once
// The party and fight actions that the menu bar's pop-ups and the developer's panel offer
// alike.
#include <cstdint>

class TPx_Form;

// The local player is a member of a party, not its leader.
bool IsPartyMember();
// Arms a mouse mode whose next click on a character asks something of it, with the same world
// cursor kind unless told otherwise.
void ArmMouseMode(uint8_t mode, bool cursor = true);
// A fight entry (watch 3, join 4, PK 1): a party member gets the refusal in the message panel
// for its time and nothing changes; otherwise the mode is armed. Answers whether it was.
bool ArmFightEntry(uint8_t mode, const char* refusal, int32_t ms);
// The party's join entry: refused to a party member; otherwise mode 2 and the pick sound.
// Answers whether it was armed.
bool ArmPartyJoin();
// Leaves or dismisses the party (13/4); dismissing also clears the party state of every member
// of the local player's list and then its own.
void LeaveParty();
void DismissParty();
// A form moved back inside the game surface.
void KeepOnScreen(TPx_Form& form);
