// The music: "music.mid" from the current folder or else the installed copy, played again each
// time it ends while music is wanted, and started or stopped as the music setting says.
#include "ui/music.h"

#include <QFile>

#include "game/globals.h"
#include "match/sound/music_file.h"
#include "match/sound/music_player.h"
#include "ui/main_window.h"

void Start_Music() {
  const QString music_file = Music_File_Path();
  QFile file(music_file);
  const bool readable = file.open(QIODevice::ReadOnly);
  file.close();
  if (!readable) {
    MusicFileExist = false;
    return;
  }
  // The player, with its synthesizer and sound font, is made only when there is music for it.
  if (MainForm->MediaPlayer1 == nullptr) {
    MainForm->MediaPlayer1 = new Music_Player(Program_Mixer(), MainForm);
    QObject::connect(MainForm->MediaPlayer1, &Music_Player::Finished, MainForm,
                     &TMainForm::MediaPlayer1Notify);
  }
  // A file the player cannot read counts as no music file, so that nothing claims to play.
  MusicFileExist = MainForm->MediaPlayer1->Open(music_file);
  if (!MusicFileExist) return;
  MainForm->MediaPlayer1->Play();
  Music_Playing = true;
}

void Follow_Music_Setting() {
  // A music file known to exist has its player; a flag set by other means finds none to switch.
  if (!MusicFileExist || MainForm->MediaPlayer1 == nullptr) return;
  if (Set_Music) {
    if (!Music_Playing) MainForm->MediaPlayer1->Play();
    Music_Playing = true;
  } else {
    if (Music_Playing) MainForm->MediaPlayer1->Stop();
    Music_Playing = false;
  }
}

void TMainForm::MediaPlayer1Notify() {
  // A stop the program ordered ends the play command too; music is no longer wanted by then.
  if (Set_Music) MediaPlayer1->Play();
}
