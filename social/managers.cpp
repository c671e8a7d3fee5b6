/*
 * Defines the two global manager pointers, both null at start.
 */
#include "social/managers.h"

THx_OrganManage* OrganManage = nullptr;
TCityManage* CityManage = nullptr;
