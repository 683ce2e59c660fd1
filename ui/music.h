// The background music of the main window: its start with the program, its loop, and the
// switch of sound and music on the panel "勤".
#pragma once

// The last step of the main window's creation: "music.mid" in the current folder, or else the
// copy installed with the program, if it can be opened and played, starts playing. A missing or
// unplayable file leaves the program silent.
void Start_Music();

// Starts or stops the music so that it follows Set_Music, when there is a music file.
void Follow_Music_Setting();
