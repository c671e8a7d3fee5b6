#pragma once
// TNz_Battleform: the window that exchanges battle points for gifts (global
// Nz_Battleform, made by the start-up loader).

#include "ui/form.h"

class TNz_Battleform : public TPx_Form {};

extern TNz_Battleform* Nz_Battleform;
