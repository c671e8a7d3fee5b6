#pragma once
// The server-status connection: the loads the service reports per server
// line, kept in StatusTable (index 0..200) and passed to the server choice
// window. The socket and its events belong to the main window.
#include <array>
#include <cstdint>
#include <string>

extern std::array<uint8_t, 201> StatusTable;
// The odd byte of a pair that a read cut in two.
extern std::string StatusPending;

// The bytes of one read from the service: its pairs into StatusTable (an odd
// byte waits in StatusPending for the next read), then every known load to
// the server choice window.
void TakeStatusBytes(const std::string& got);
