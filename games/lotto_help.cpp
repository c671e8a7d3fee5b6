/*
 * Gives the rules window's global pointer its storage, null until assigned.
 */
#include "games/lotto_help.h"

TNz_LottoHelp* Nz_LottoHelp = nullptr;
