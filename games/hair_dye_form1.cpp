#include "games/hair_dye_form1.h"

Thairdye_Form1* hairdye_Form1 = nullptr;
