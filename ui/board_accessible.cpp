// The accessible interfaces of the panels and the board. The crossing under the cursor has no
// widget of its own: it is a child of the board's interface that always describes the cursor's
// crossing, so a screen reader hears its name change as the cursor moves.
#include "ui/board_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include "game/globals.h"
#include "game/move_code.h"
#include "ui/board_area.h"
#include "ui/panel.h"
#include "view/geometry.h"

namespace {

// Whether a panel can be pressed is read from its focus policy. The test is on one bit, so
// StrongFocus, which includes TabFocus, passes, while ClickFocus alone does not.
bool Clickable(const Panel *panel) {
  return (panel->focusPolicy() & Qt::TabFocus) != 0;
}

class Panel_Accessible : public QAccessibleWidget {
 public:
  explicit Panel_Accessible(Panel *panel) : QAccessibleWidget(panel) {}

  QAccessible::Role role() const override {
    // A status panel is announced as plain text even if it can take the focus. The press action
    // below depends on Clickable alone, so such a panel still offers it.
    return Clickable(panel()) && !panel()->Is_Status() ? QAccessible::Button
                                                       : QAccessible::StaticText;
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return panel()->Caption();
    if (kind == QAccessible::Description) return panel()->Hint();
    return QAccessibleWidget::text(kind);
  }
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    // Put first so that a reader that runs the first action presses the panel.
    if (Clickable(panel())) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString &name) override {
    // Queued: a panel may open a modal window, which must not run inside the reader's call.
    if (name == pressAction() && Clickable(panel()))
      QMetaObject::invokeMethod(panel(), &Panel::clicked, Qt::QueuedConnection);
    else
      QAccessibleWidget::doAction(name);
  }

 private:
  // The cast holds because the constructor accepts nothing but a Panel.
  Panel *panel() const { return static_cast<Panel *>(widget()); }
};

// Stores nothing but a guarded pointer to the board and works out each answer from the cursor when
// asked, so there is no copy to keep in step. The pointer turns null when the board is destroyed;
// isValid then reports false and the other methods return empty answers.
class Crossing_Accessible : public QAccessibleInterface {
 public:
  explicit Crossing_Accessible(Board_Area *board) : board(board) {}

  bool isValid() const override { return board != nullptr; }
  // There is no QObject behind a crossing, so the accessibility cache cannot find this interface
  // by object; Board_Accessible registers it by hand.
  QObject *object() const override { return nullptr; }
  QWindow *window() const override {
    return board != nullptr ? board->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface *parent() const override {
    return board != nullptr ? QAccessible::queryAccessibleInterface(board) : nullptr;
  }
  QAccessibleInterface *child(int) const override { return nullptr; }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }
  QAccessibleInterface *focusChild() const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name || board == nullptr) return QString();
    return Crossing_Text(board->Cursor().Row, board->Cursor().Line);
  }
  void setText(QAccessible::Text, const QString &) override {}
  QRect rect() const override {
    if (board == nullptr || !board->Cursor().shown) return QRect();
    const QPoint centre(Crossing_X(board->Cursor().Row), Crossing_Y(board->Cursor().Line));
    // A box of one cell around the crossing. With spacings 36 and 33 the halves are 18 and 16, as
    // integer division drops the rest. The corners are mapped to the screen because readers expect
    // global coordinates.
    const QPoint half(EveryRow / 2, EveryLine / 2);
    return QRect(board->mapToGlobal(centre - half), board->mapToGlobal(centre + half));
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    // Focus follows Cursor_Drawn, while visibility follows the cursor's shown flag, so a crossing
    // can be visible without having the focus.
    state.focused = board != nullptr && board->Cursor_Drawn();
    state.invisible = board == nullptr || !board->Cursor().shown;
    return state;
  }

 private:
  QPointer<Board_Area> board;
};

// Adds the crossing as one extra child after the board's real child widgets. With n widgets its
// index is n and the count n + 1; childCount, child and indexOfChild must agree on this, or a
// reader walking the tree would lose the crossing.
class Board_Accessible : public QAccessibleWidget {
 public:
  explicit Board_Accessible(Board_Area *board)
      : QAccessibleWidget(board, QAccessible::Canvas, QStringLiteral("棋盘")),
        crossing(new Crossing_Accessible(board)),
        crossing_id(QAccessible::registerAccessibleInterface(crossing)) {}
  // Removing the id from the cache also deletes the crossing, so it must not be deleted a second
  // time.
  ~Board_Accessible() override { QAccessible::deleteAccessibleInterface(crossing_id); }

  QAccessibleInterface *Crossing() const { return crossing; }

  QString text(QAccessible::Text kind) const override {
    // The last move played, by either side.
    if (kind == QAccessible::Description)
      return step > 0 ? QStringLiteral("最后一手：") + Move_Text(step) : QString();
    return QAccessibleWidget::text(kind);
  }
  int childCount() const override { return QAccessibleWidget::childCount() + 1; }
  QAccessibleInterface *child(int index) const override {
    if (index == QAccessibleWidget::childCount()) return crossing;
    return QAccessibleWidget::child(index);
  }
  int indexOfChild(const QAccessibleInterface *child) const override {
    if (child == crossing) return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
  }
  QAccessibleInterface *focusChild() const override {
    // While the cursor is drawn the crossing counts as the focused child, in line with the focused
    // state it reports itself.
    if (static_cast<Board_Area *>(widget())->Cursor_Drawn()) return crossing;
    return QAccessibleWidget::focusChild();
  }

 private:
  // Owned by the accessibility cache once registered; deleted with the board's interface.
  Crossing_Accessible *crossing;
  // Must stay declared after crossing: members are initialised in the order of declaration, and
  // registering needs the finished object.
  QAccessible::Id crossing_id;
};

// Qt calls this for any object that needs an interface. Null means the object is not handled here,
// and Qt goes on to its other factories.
QAccessibleInterface *Interface_Of(const QString &, QObject *object) {
  if (auto *board = qobject_cast<Board_Area *>(object)) return new Board_Accessible(board);
  if (auto *panel = qobject_cast<Panel *>(object)) return new Panel_Accessible(panel);
  return nullptr;
}

Board_Accessible *Interface_Of_Board(Board_Area *board) {
  // Qt keeps one interface per object, so repeated calls reach the same crossing. The cast gives
  // null if the board has an interface of another type, and the callers then announce nothing.
  return dynamic_cast<Board_Accessible *>(QAccessible::queryAccessibleInterface(board));
}

}  // namespace

namespace {

void Announce_Cursor(Board_Area *board) {
  // Without a screen reader or similar client no interface needs to be created.
  if (!QAccessible::isActive()) return;
  Board_Accessible *iface = Interface_Of_Board(board);
  if (iface == nullptr) return;
  // The focus event is sent only while the cursor is drawn and comes before the name, so the
  // reader is already on the crossing when its new name arrives.
  if (board->Cursor_Drawn()) {
    QAccessibleEvent focus(iface->Crossing(), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
  QAccessibleEvent name(iface->Crossing(), QAccessible::NameChanged);
  QAccessible::updateAccessibility(&name);
}

void Announce_Move(Board_Area *board, int32_t number) {
  if (!QAccessible::isActive()) return;
  Board_Accessible *iface = Interface_Of_Board(board);
  if (iface == nullptr) return;
  // The last move is the board's description, so a new move is announced as a change of that text.
  QAccessibleEvent move(iface, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&move);
  const Board_Cursor &cursor = board->Cursor();
  // The move may have landed on the crossing under the cursor, whose text then has to be read
  // again although the cursor did not move.
  if (cursor.shown && QiZi_Step[number] == Move_Code(cursor.Row, cursor.Line)) {
    QAccessibleEvent name(iface->Crossing(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
  }
}

}  // namespace

void Install_Board_Accessibility(Board_Area *board) {
  // The static value makes the factory go in once per process, however many boards are set up. It
  // has to be in place before the board's interface is first asked for, because Qt would otherwise
  // keep its default one and the announcements would find no Board_Accessible.
  static const bool installed = [] {
    QAccessible::installFactory(Interface_Of);
    return true;
  }();
  (void)installed;
  // With the board as context the connections end when it is destroyed, so the captured pointer is
  // not used afterwards. Call this once for a board: a second call would connect again and
  // announce everything twice.
  QObject::connect(board, &Board_Area::cursor_changed, board, [board] { Announce_Cursor(board); });
  QObject::connect(board, &Board_Area::move_played, board,
                   [board](int32_t number) { Announce_Move(board, number); });
}
