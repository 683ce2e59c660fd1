// What the layers below the windows may ask of the main window: its message panel, undo panel,
// start button, first-move box, chat log and reward windows. The windows install these at
// start-up; the layers below call them and never include a window's header.
#pragma once

#include <QString>
#include <functional>

// The two reward windows the points open.
enum class Reward_Window { SIAOSI, PHOTO };

struct Window_Hooks {
  // The message panel's caption.
  std::function<void(const QString &caption)> show_message;
  // Whether the message panel is hidden by its own flag, and whether it and the start button
  // are set to be shown in the main window.
  std::function<bool()> message_panel_hidden;
  std::function<bool()> message_panel_shown;
  std::function<bool()> start_button_shown;
  // The undo panel shown or hidden.
  std::function<void(bool shown)> show_undo_panel;
  // The start button's caption.
  std::function<void(const QString &caption)> set_start_button_text;
  // Whether the first-move box is ticked.
  std::function<bool()> first_move_ticked;
  // The board's client area repainted at once, before a long computation.
  std::function<void()> repaint_board;
  // The start panel "弈" taken away.
  std::function<void()> hide_start_panel;
  // One line at the end of the chat log; nothing while there is no main window.
  std::function<void(const QString &line)> chat_log;
  // The reward window shown modally, when it exists.
  std::function<void(Reward_Window window)> show_reward_window;
};

// Empty until the main window installs them.
extern Window_Hooks Hooks;
