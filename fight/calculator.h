#pragma once
// The damage calculator (TCalculator, global Calculator).

// Not built yet: the damage calculator; it holds nothing.
class TCalculator {};

extern TCalculator* Calculator;
