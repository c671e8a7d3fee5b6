/*
 * Holds the dialog's global pointer, null until something assigns it.
 */
#include "ui/edit_name_menu.h"

THx_EditNameMenu* Hx_EditNameMenu = nullptr;
