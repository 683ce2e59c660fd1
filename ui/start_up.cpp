// The start sequence. The other windows belong to the main window, so they stay above it and
// end with it.
#include "ui/start_up.h"

#include <QApplication>

#include "ui/fonts.h"
#include "ui/form_set.h"
#include "ui/info_windows.h"
#include "ui/main_window.h"
#include "ui/window_keeper.h"

void Start_Program() {
  QCoreApplication::setApplicationName(QStringLiteral("苇岚五子"));
  // Lets the desktop match the window to its menu entry weilan.desktop.
  QGuiApplication::setDesktopFileName(QStringLiteral("weilan"));
  // The main window's closing ends the program, not the closing of the last visible window.
  QApplication::setQuitOnLastWindowClosed(false);
  Install_Font_Substitutes();
  Keep_Windows_In_View();
  new TMainForm();
  Form1 = new TForm1(MainForm);
  Form2 = new TForm2(MainForm);
  Form3 = new TForm3(MainForm);
  Form4 = new TForm4(MainForm);
  Form5 = new TForm5(MainForm);
  FormSet = new TFormSet(MainForm);
  Form_Notes = new TForm_Notes(MainForm);
  Form_SFQD = new TForm_SFQD(MainForm);
  Form_XXS = new TForm_XXS(MainForm);
  Form_P = new TForm_P(MainForm);
  Form6 = new TForm6(MainForm);
}

int Run_Program() {
  Show_Main_Window();
  const int result = QApplication::exec();
  End_Program();
  return result;
}

void End_Program() {
  delete MainForm;
  Form1 = nullptr;
  Form2 = nullptr;
  Form3 = nullptr;
  Form4 = nullptr;
  Form5 = nullptr;
  FormSet = nullptr;
  Form_Notes = nullptr;
  Form_SFQD = nullptr;
  Form_XXS = nullptr;
  Form_P = nullptr;
  Form6 = nullptr;
}
