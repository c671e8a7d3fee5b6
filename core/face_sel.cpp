/*
 * Defines the global pointer to the face-choice window, null at start.
 */
#include "core/face_sel.h"

TVu_FaceSel* Vu_FaceSel = nullptr;
