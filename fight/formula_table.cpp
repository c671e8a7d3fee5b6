#include "fight/formula_table.h"

TFormula* FFormula = nullptr;
