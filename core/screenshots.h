#pragma once
// Tym_CheckBmp: the screenshot writer and its check file (global
// CheckRecord, made by the main window).
// Not built yet: the screenshot writer and its check file; nothing is written.
class Tym_CheckBmp {};

extern Tym_CheckBmp* CheckRecord;
