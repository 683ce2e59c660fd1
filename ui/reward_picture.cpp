// Drawing the reward picture: night sky, moon, board corner with the winning five, plum
// blossoms, the title; and the window that shows it filling its client area.
#include "ui/reward_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "ui/fonts.h"
#include "ui/info_windows.h"

namespace {

// Needs a width of at least 1 and a height of at least 2, since the star rule takes remainders by
// the width and by half the height.
void Draw_Sky(QPainter &p, QSize size) {
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0, QColor(12, 20, 58));
  sky.setColorAt(1, QColor(58, 40, 92));
  p.fillRect(QRect(QPoint(0, 0), size), sky);
  // A few stars, placed by a fixed rule so that the picture is the same every time.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 40; ++i) {
    // At 640 by 480, star 7 has x = 710 % 640 = 70 and y = 388 % 240 = 148, so stars stay in the
    // upper half; its alpha is 120 + 259 % 120 = 139.
    const int x = (i * 97 + 31) % size.width();
    const int y = (i * 53 + 17) % (size.height() / 2);
    p.setBrush(QColor(255, 255, 230, 120 + (i * 37) % 120));
    p.drawEllipse(QPointF(x, y), 1.2, 1.2);
  }
  QRadialGradient glow(QPointF(size.width() * 0.8, size.height() * 0.2), 70);
  glow.setColorAt(0, QColor(255, 250, 220));
  glow.setColorAt(0.6, QColor(255, 240, 190));
  // Alpha falls to 0 exactly at the disc's edge, so the moon melts into the sky without a rim. Its
  // radius is 70 pixels at any picture size; only its centre scales.
  glow.setColorAt(1, QColor(255, 240, 190, 0));
  p.setBrush(glow);
  p.drawEllipse(QPointF(size.width() * 0.8, size.height() * 0.2), 70, 70);
}

void Draw_Board(QPainter &p, QSize size) {
  // The corner of a wooden board, seen from above, in the lower half.
  const QRectF board(size.width() * 0.08, size.height() * 0.5, size.width() * 0.62,
                     size.height() * 0.46);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(214, 168, 96));
  p.drawRoundedRect(board, 6, 6);
  // The height fixes the square cell, and grid points lie at whole multiples of it from the top
  // left corner. At 640 by 480 the board is 220.8 high and a cell 27.6.
  const double cell = board.height() / 8;
  p.setPen(QPen(QColor(90, 60, 30), 1.2));
  for (int i = 1; i < 8; ++i) {
    p.drawLine(QPointF(board.left() + cell * 0.5, board.top() + i * cell),
               QPointF(board.right() - cell * 0.5, board.top() + i * cell));
  }
  // The number of columns follows from the width: at 640 by 480 x runs from 78.8 to 410, 13 lines,
  // and the next, 437.6, is past the limit of 436.96.
  for (double x = board.left() + cell; x < board.right() - cell * 0.4; x += cell)
    p.drawLine(QPointF(x, board.top() + cell * 0.5), QPointF(x, board.bottom() - cell * 0.5));
  // Five black in a row, a gold line through them, and the white stones that could not stop it.
  QPointF five[5];
  // Columns 2 to 6 with rows 6 to 2: a diagonal rising to the right, each stone on a grid point.
  for (int i = 0; i < 5; ++i)
    five[i] = QPointF(board.left() + cell * (i + 2), board.top() + cell * (6 - i));
  // None of these shares a point with the five; the last, column 1 and row 7, closes the
  // diagonal's lower end.
  const QPointF whites[] = {{board.left() + cell * 3, board.top() + cell * 6},
                            {board.left() + cell * 4, board.top() + cell * 3},
                            {board.left() + cell * 6, board.top() + cell * 4},
                            {board.left() + cell * 1, board.top() + cell * 7}};
  for (const QPointF &at : whites) {
    // The gradient's centre sits up and to the left of the stone's, which makes the stone look lit
    // from there.
    QRadialGradient shine(at - QPointF(cell * 0.12, cell * 0.12), cell * 0.5);
    shine.setColorAt(0, Qt::white);
    shine.setColorAt(1, QColor(190, 190, 190));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.setBrush(shine);
    p.drawEllipse(at, cell * 0.42, cell * 0.42);
  }
  // Drawn before the black stones, which cover it, so the gold shows only in the gaps between
  // them.
  p.setPen(QPen(QColor(255, 210, 60, 200), cell * 0.16, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(five[0], five[4]);
  for (const QPointF &at : five) {
    QRadialGradient shine(at - QPointF(cell * 0.12, cell * 0.12), cell * 0.5);
    shine.setColorAt(0, QColor(110, 110, 110));
    shine.setColorAt(1, Qt::black);
    // Without this the wide gold pen would outline every black stone.
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(at, cell * 0.42, cell * 0.42);
  }
}

// Five petals 72 degrees apart overlap around the centre and reach 1.25 times the radius: 15
// pixels for a radius of 12.
void Draw_Blossom(QPainter &p, QPointF at, double radius) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 190, 205));
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * std::numbers::pi / 5;
    p.drawEllipse(at + QPointF(std::cos(a), std::sin(a)) * radius * 0.7, radius * 0.55,
                  radius * 0.55);
  }
  p.setBrush(QColor(255, 230, 120));
  p.drawEllipse(at, radius * 0.25, radius * 0.25);
}

void Draw_Plum(QPainter &p, QSize size) {
  const double w = size.width();
  const double h = size.height();
  QPainterPath branch(QPointF(w * 0.02, h * 0.12));
  branch.cubicTo(QPointF(w * 0.2, h * 0.16), QPointF(w * 0.3, h * 0.05),
                 QPointF(w * 0.55, h * 0.1));
  QPainterPath twig(QPointF(w * 0.22, h * 0.14));
  twig.cubicTo(QPointF(w * 0.27, h * 0.25), QPointF(w * 0.33, h * 0.28),
               QPointF(w * 0.4, h * 0.36));
  // The brush of the last stone is still set, and drawPath would fill the area under each open
  // curve with it.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(70, 40, 30), 7, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(branch);
  p.setPen(QPen(QColor(70, 40, 30), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(twig);
  const double points[][3] = {{0.1, 0.13, 11}, {0.18, 0.14, 9},  {0.3, 0.1, 12}, {0.42, 0.07, 10},
                              {0.52, 0.1, 9},  {0.26, 0.22, 10}, {0.34, 0.3, 9}, {0.4, 0.36, 11}};
  // Each row holds x and y as fractions of the picture and a radius in pixels, so blossoms move
  // with the size but do not grow. They come after the wood to lie on top of it.
  for (const auto &b : points) Draw_Blossom(p, QPointF(w * b[0], h * b[1]), b[2]);
}

void Draw_Title(QPainter &p, QSize size) {
  p.setPen(QColor(255, 215, 90));
  p.setFont(Pixel_Font(KAI_FAMILY, size.height() / 9, true));
  // Starts at 0.74 of the width, clear of the board, which ends at 0.70.
  const QRectF column(size.width() * 0.74, size.height() * 0.38, size.width() * 0.22,
                      size.height() * 0.58);
  // Read from top to bottom, as a scroll hangs.
  p.drawText(column, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("一\n流\n高\n手"));
}

}  // namespace

QImage Reward_Picture(QSize size) {
  QImage picture(size, QImage::Format_RGB32);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // The sky must come first: a new QImage has undefined pixels, and this fill covers them all. The
  // painter's pen and brush carry over between these calls, so each one sets its own before
  // drawing.
  Draw_Sky(p, size);
  Draw_Board(p, size);
  Draw_Plum(p, size);
  Draw_Title(p, size);
  return picture;
}

TForm_P::TForm_P(QWidget *parent)
    : Information_Window(parent, QStringLiteral("送给一流高手"), QSize(640, 480)) {
  Image1 = new QLabel(this);
  Image1->setGeometry(rect());
  // Rendered once, here, at the window's current size, so it fits the label pixel for pixel.
  Image1->setPixmap(QPixmap::fromImage(Reward_Picture(size())));
}
