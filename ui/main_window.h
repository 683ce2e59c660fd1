// The main window TMainForm: the board's client area, the side controls, the main menu and the
// 100 ms timer. Its handlers are defined in ui/, in a file for each group of controls; what a
// handler does to the game lives in the layer below it belongs to (match/, net/, files/).
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "ui/board_area.h"
#include "ui/panel.h"

class Music_Player;

class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  // Builds every control in its start state, then runs FormCreate.
  TMainForm();
  ~TMainForm() override;

  // The client area the board is drawn on; every control below lies on it.
  Board_Area *Client;

  // The two columns of one-character panels, 棋海无涯苦作舟 and 书山有路勤为径.
  Panel *Panel1, *Panel2, *Panel3, *Panel11, *Panel13, *Panel15, *Panel14;
  Panel *Panel4, *Panel5, *Panel6, *Panel7, *Panel8, *Panel9, *Panel10;
  // Status lines, the message panel and the three controls that share one spot.
  Panel *Step_Panel, *tot_P, *Message_P;
  QCheckBox *CheckBox;
  Panel *Panel19, *Panel20;
  QPushButton *E_Button, *S_Button;
  // The compact layout's panels and the chat controls.
  Panel *Panel16, *Panel18, *Panel17;
  QCheckBox *CheckBox1;
  QPlainTextEdit *Memo2;
  QLineEdit *Edit1;
  // The start panel "弈", beneath all other controls over the whole client area.
  Panel *Panel12;
  QTimer *Timer1;
  // The media player of the music, made by the music start when there is a music file.
  Music_Player *MediaPlayer1 = nullptr;

  QMenu *Menu_Set, *Menu_Idea, *Menu_Talk, *Menu_Help;
  QAction *n2, *N11, *N12, *N6, *N10;
  QAction *rule, *mimi;
  QAction *N9, *N4;
  QAction *N3, *N5, *N8;

  // Start-up and the window-level events (ui/).
  void FormCreate();
  void FormPaint();
  void FormResize();
  void E_ButtonClick();
  void Panel18Click();
  void N10Click();

  // Board shifts (ui/board_controls.cpp).
  void Panel9Click();
  void Panel10Click();
  void Panel15Click();
  void Panel14Click();

  // Match control (ui/board_colour.cpp, match_controls.cpp, points_panels.cpp; the press and the
  // undo are played in match/): the board colour, whose full redraw needs the warning rings again.
  void Step_PanelClick();
  void FormMouseDown(Qt::MouseButton Button, int X, int Y);
  void S_ButtonClick();
  void Panel17Click();
  void CheckBoxClick();
  void Message_PClick();
  void Panel19Click();
  void Panel2Click();
  void Panel7Click();

  // Status panels and clock (ui/status_clock.cpp, side_layouts.cpp): the 100 ms tick, the time on
  // request, the two layouts of the side controls and the menu switch that hides them.
  void Timer1Timer();
  void tot_PClick();
  void Panel1Click();
  void Panel16Click();
  void N6Click();

  // Information windows, music and sound (ui/info_handlers.cpp, music.cpp,
  // rules_window_music.cpp): the menu items that
  // open the windows, the end of a play command of the music, and the sound switch "勤".
  void N3Click();
  void N5Click();
  void N8Click();
  void mimiClick();
  void ruleClick();
  void N9Click();
  void N4Click();
  void MediaPlayer1Notify();
  void Panel8Click();

  // Settings (ui/form_set_open.cpp): the rules and options window opened, and its result applied.
  void n2Click();

  // Network play (ui/net_controls.cpp, played in net/): the listen, connect and disconnect
  // panels, the socket events of the two sides and the chat controls.
  void Panel5Click();
  void Panel6Click();
  void Panel3Click();
  void ServerSocketAccept();
  void ServerSocketClientConnect();
  void ClientSocketConnect();
  void ServerSocketClientDisconnect();
  void ClientSocketDisconnect();
  void ServerSocketClientError();
  void ClientSocketError();
  void Edit1KeyDown(int Key);
  void CheckBox1Click();

  // Saved games (ui/saved_game_controls.cpp, played in files/).
  void Panel11Click();
  void Panel13Click();
  void N11Click();
  void N12Click();

 protected:
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void Create_Side_Controls();
  void Create_Main_Menu();
  // Tab reaches every panel that does something, Space or Return presses it.
  void Make_Keyboard_Reachable();
  // The handlers of match control on their controls.
  void Connect_Match_Controls();
  void Connect_Clock_Controls();
  void Connect_Information_Controls();
  // The menu item and the panel that open the rules and options window (ui/).
  void Connect_Settings_Controls();
  // The network panels, the chat controls and the two socket endpoints.
  void Connect_Net_Controls();
  // The saving and loading controls.
  void Connect_Saved_Game_Controls();
  // The layouts' common steps: the side controls shown or hidden, a maximized or minimized
  // window made normal, and the window's outer size set.
  void Show_Side_Controls(bool shown);
  void Make_Normal_Window();
  void Set_Outer_Size(int width, int height);
  // Sizes the window for the whole board and its frame, with room to the right of the frame and
  // below it, and for the side controls shown; the outer height is at least scale_height, the
  // height that keeps the board's scale on a large board.
  void Fit_Window_To_Board(int room_right, int room_below, int scale_height);
  void Keep_Surface_Size();
  // Whether the native window is in view, so that only coming into view repaints the board.
  bool Window_Exposed = false;
};

extern TMainForm *MainForm;

// The main window's design size, before anything maximizes it.
inline constexpr QSize MAIN_WINDOW_DESIGN_SIZE{699, 476};
