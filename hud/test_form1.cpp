#include "hud/test_form1.h"

TKo_TestForm1* Ko_TestForm1 = nullptr;
