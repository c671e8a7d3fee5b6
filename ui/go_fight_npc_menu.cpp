/*
 * Holds the global pointer to the follower choice window, null at first.
 */
#include "ui/go_fight_npc_menu.h"

THx_GoFightNpcMenu* Hx_GoFightNpcMenu = nullptr;
