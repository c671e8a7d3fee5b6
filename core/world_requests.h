#pragma once
// The bodies of the world's requests (chat, parties, quizzes, event maps,
// the server-side options), built from their holders' values at the call.
#include <cstdint>
#include <optional>
#include <string>

// The body of (code, sub-code), or nothing when the pair has none here or
// its holder does not exist.
std::optional<std::string> WorldRequest(uint8_t code, uint8_t subCode);
