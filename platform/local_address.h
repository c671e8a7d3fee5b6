#pragma once
// The local machine's IPv4 address as dotted text, for the screenshot
// caption.
#include <string>

// The last IPv4 address of the machine's interface list (loopback
// included), in dotted decimal; empty when the machine has none or the list
// cannot be read.
std::string LocalIPv4Address();
