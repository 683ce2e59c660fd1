// Where the background music is found: "music.mid" in the current folder first, then the
// copy installed with the program.
#pragma once

#include <QString>

// The music file to open: the current folder's "music.mid" when it has one, else the one in
// the program's installed data folder when that exists, else the current folder's name again
// (opening it then fails, and the program plays no music, as without the file).
QString Music_File_Path();

// The same look-up from the given current folder and the folder of the program file.
QString Music_File_Path(const QString &current_folder, const QString &program_folder);
