#pragma once
// Moving the character between servers, and the temporary cross-servers
// where players of several home servers meet (server numbers 90..99, and
// 190..199 taken modulo 100).
#include <cstdint>
#include <string>

// The server the client is on, and the target and origin of the last move;
// the automatic login after a move to or from a cross-server clears both.
extern uint8_t ServerNo;
extern uint8_t TransferToServerNo;
extern uint8_t TransferFromServerNo;

bool IsCrossServerNumber(uint8_t number);
bool IsCrossServerScene(uint16_t scene);

// The address (field 1) or the display text (field 2) of server n in
// SERVER.INI, from the first line that gives a non-empty one; empty when
// none does. A considered line whose text before its "." is no decimal
// number raises std::invalid_argument.
std::string ReadServerIni(int32_t number, int32_t field);

// Messages 46/1 (move result), 46/2 (move refused) and 46/3 (move offered),
// each handed the body without its code byte.
void ShowTransferResult(const std::string& data);
void ShowTransferRefusal(const std::string& data);
void AskTransfer(const std::string& data);

// The reconnection of a move to or from a cross-server failed: the socket
// closes, the wait ends and the player is told why, over the server list.
enum class TReconnectFailure : uint8_t {
  NoAddress,  // SERVER.INI gives the target no address
  Refused,    // the target's address could not be reached
  HungUp,     // the target closed the connection before the login was done
};
void TransferReconnectFailed(TReconnectFailure how);
