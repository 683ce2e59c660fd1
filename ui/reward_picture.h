// The picture of the second reward window, drawn in code: a moonlit plum branch over the corner
// of a board where five black stones stand in a row, and the title of the reward.
#pragma once

#include <QImage>

QImage Reward_Picture(QSize size);
