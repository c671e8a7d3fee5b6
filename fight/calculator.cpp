#include "fight/calculator.h"

TCalculator* Calculator = nullptr;
