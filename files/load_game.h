// Loading a saved game: the open dialog, the checks, and every step that puts the game, its
// points and settings, the windows' controls and the board in place.
#pragma once

#include <cstdint>
#include <span>

// Asks for a file and loads it. A cancelled dialog or a file that cannot be opened changes
// nothing and shows nothing; a bad file shows the bad-file message and changes nothing.
void Get_GameData_From_File();

// Loads the game the bytes hold. False, with nothing changed, for bytes that fail the checks
// or hold a game no save of this program writes.
bool Load_Game_From_Bytes(std::span<const uint8_t> bytes);
