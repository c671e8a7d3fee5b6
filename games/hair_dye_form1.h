#pragma once
// Thairdye_Form1: hair and skin dye window (global hairdye_Form1, made by the start-up loader).
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class Thairdye_Form1 : public TPx_Form {};

extern Thairdye_Form1* hairdye_Form1;
