// Whether a control of the main window is set to be shown, as its own flag says, whether or
// not the window itself is on the screen yet.
#pragma once

#include <QWidget>

inline bool Shown(const QWidget *control) {
  return control->isVisibleTo(control->window());
}
