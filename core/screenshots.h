#pragma once
// Tym_CheckBmp: the screenshot writer and its check file (global
// CheckRecord, made by the main window).
class Tym_CheckBmp {};

extern Tym_CheckBmp* CheckRecord;
