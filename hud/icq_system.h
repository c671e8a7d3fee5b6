#pragma once
// TVu_ICQSystem: friends pop-up menu of the main menu bar (global Vu_ICQSystem, made by the start-
// up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TVu_ICQSystem : public TPx_Form {};

extern TVu_ICQSystem* Vu_ICQSystem;
