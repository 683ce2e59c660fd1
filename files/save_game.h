// Saving the game on the board: the save dialog, the 1020 bytes and the safe replace of the
// chosen file.
#pragma once

#include <QString>
#include <span>

// Readies the process for saving, once at start: a write past the file-size limit fails with
// the system's reason, as on a full disk, where the limit's signal would end the program.
void Start_Saving();

// Asks for a file name and saves the game there; a failure shows the system's error text.
void Save_GameData_To_File();

// Puts the bytes in place of the named file only once all of them are written and flushed to
// disk; on any failure the old file stays as it was, no temporary file remains, and `error`
// holds the system's error text.
bool Write_File_Safely(const QString &name, std::span<const uint8_t> bytes, QString &error);
