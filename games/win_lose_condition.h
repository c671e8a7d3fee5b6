#pragma once
// The win and lose conditions (TLv_WinLoseCondition, global Lv_WinLoseCondition).

// Not built yet: the win and lose conditions; none is kept.
class TLv_WinLoseCondition {};

extern TLv_WinLoseCondition* Lv_WinLoseCondition;
