#include "core/select_server.h"

TPx_SelectServer* Px_SelectServer = nullptr;
