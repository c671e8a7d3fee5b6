/*
 * Holds the global pointer to the garrison window, null at first.
 */
#include "ui/garrison_menu.h"

THx_GarrisonMenu* Hx_GarrisonMenu = nullptr;
