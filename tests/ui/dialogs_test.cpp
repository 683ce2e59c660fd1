// The real dialogs behind the dialog table: answers come back as the callers expect them.
#include "hooks/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "tests/support/held_program.h"

namespace {

// Runs the answer on the modal dialog of the given type as soon as it is shown.
template <typename Dialog_Type>
void Answer_When_Shown(std::function<void(Dialog_Type &)> answer) {
  auto *poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, answer] {
    auto *dialog = qobject_cast<Dialog_Type *>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    answer(*dialog);
  });
  poll->start(10);
}

TEST(Dialogs, FilterPairsBecomeNameFilters) {
  EXPECT_EQ(
      Name_Filters(QStringLiteral("ReViVu Game File(*.ROV)|*.ROV|All File (*.*)|*.*")),
      (QStringList{QStringLiteral("ReViVu Game File(*.ROV)"), QStringLiteral("All File (*.*)")}));
  EXPECT_EQ(Name_Filters(QStringLiteral("Games|*.ROV")),
            QStringList{QStringLiteral("Games (*.ROV)")});
  EXPECT_TRUE(Name_Filters(QString()).isEmpty());
}

TEST(Dialogs, InputQueryConfirmedAndCancelled) {
  QString title, prompt, initial;
  Answer_When_Shown<QInputDialog>([&](QInputDialog &dialog) {
    title = dialog.windowTitle();
    prompt = dialog.labelText();
    initial = dialog.textValue();
    dialog.setTextValue(QStringLiteral("127.0.0.1"));
    dialog.accept();
  });
  EXPECT_EQ(Dialogs.input_query(QStringLiteral("计算机连接"), QStringLiteral("请输入:"),
                                QStringLiteral("start")),
            QStringLiteral("127.0.0.1"));
  EXPECT_EQ(title, QStringLiteral("计算机连接"));
  EXPECT_EQ(prompt, QStringLiteral("请输入:"));
  EXPECT_EQ(initial, QStringLiteral("start"));

  Answer_When_Shown<QInputDialog>([](QInputDialog &dialog) { dialog.reject(); });
  EXPECT_EQ(Dialogs.input_query(QStringLiteral("t"), QStringLiteral("p"), QString()), std::nullopt);
}

TEST(Dialogs, SaveAddsTheDefaultExtensionInTheStartFolder) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const File_Dialog_Request request{
      QStringLiteral("保存当前游戏进度(Save Games)"),
      QStringLiteral("ReViVu Game File(*.ROV)|*.ROV|All File (*.*)|*.*"), QStringLiteral("ROV"),
      QStringLiteral("Noname"), folder.path()};
  QString title, shown_folder;
  Answer_When_Shown<QFileDialog>([&](QFileDialog &dialog) {
    title = dialog.windowTitle();
    shown_folder = dialog.directory().absolutePath();
    static_cast<QDialog &>(dialog).accept();
  });
  EXPECT_EQ(Dialogs.save_file(request), QDir(folder.path()).filePath(QStringLiteral("Noname.ROV")));
  EXPECT_EQ(title, request.title);
  EXPECT_EQ(shown_folder, QDir(folder.path()).absolutePath());

  // The open dialog takes the name of a file that does not exist; cancelling gives nothing.
  Answer_When_Shown<QFileDialog>(
      [](QFileDialog &dialog) { static_cast<QDialog &>(dialog).accept(); });
  EXPECT_EQ(Dialogs.open_file(request), QDir(folder.path()).filePath(QStringLiteral("Noname.ROV")));
  Answer_When_Shown<QFileDialog>([](QFileDialog &dialog) { dialog.reject(); });
  EXPECT_EQ(Dialogs.open_file(request), std::nullopt);
}

TEST(Dialogs, MessageBoxWithTextCaptionAndOneOkButton) {
  QString text, caption;
  qsizetype buttons = 0;
  Answer_When_Shown<QMessageBox>([&](QMessageBox &box) {
    text = box.text();
    caption = box.windowTitle();
    buttons = box.buttons().size();
    box.button(QMessageBox::Ok)->click();
  });
  Dialogs.message_box(QStringLiteral("您选择的文件有问题！"), QStringLiteral("警告："));
  EXPECT_EQ(text, QStringLiteral("您选择的文件有问题！"));
  EXPECT_EQ(caption, QStringLiteral("警告："));
  EXPECT_EQ(buttons, 1);
}

TEST(Dialogs, ShowModalReturnsTheWindowsResult) {
  QDialog window;
  QTimer::singleShot(0, &window, [&] { window.done(5); });
  EXPECT_EQ(Dialogs.show_modal(window), 5);
  EXPECT_FALSE(window.isVisible());
}

// Every dialog belongs to the main window even while the main window is not the active one
// (the program in the background, or no window manager to make any window active): only a
// dialog transient for it stays above it under every window manager.
TEST(Dialogs, EveryDialogIsTransientForTheMainWindow) {
  Start_Held_Program();
  MainForm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
  struct Owner_Seen {
    bool parent = false;
    bool transient = false;
  };
  auto record = [](Owner_Seen &seen, QDialog &dialog, QWidget *owner) {
    seen.parent = dialog.parentWidget() == owner;
    seen.transient = dialog.windowHandle() != nullptr &&
                     dialog.windowHandle()->transientParent() == owner->windowHandle();
  };
  Owner_Seen input, box, file, window;
  Answer_When_Shown<QInputDialog>([&](QInputDialog &dialog) {
    record(input, dialog, MainForm);
    dialog.reject();
  });
  Dialogs.input_query(QStringLiteral("t"), QStringLiteral("p"), QString());
  Answer_When_Shown<QMessageBox>([&](QMessageBox &dialog) {
    record(box, dialog, MainForm);
    dialog.reject();
  });
  Dialogs.message_box(QStringLiteral("text"), QStringLiteral("caption"));
  Answer_When_Shown<QFileDialog>([&](QFileDialog &dialog) {
    record(file, dialog, MainForm);
    dialog.reject();
  });
  Dialogs.open_file(
      {QStringLiteral("t"), QStringLiteral("All|*.*"), QString(), QString(), QDir::tempPath()});
  // A window made without a parent is given the main window when it is shown.
  {
    QDialog orphan;
    QTimer::singleShot(0, &orphan, [&] {
      record(window, orphan, MainForm);
      orphan.reject();
    });
    Dialogs.show_modal(orphan);
  }
  for (const auto &[name, seen] : {std::pair{"input", input}, std::pair{"message", box},
                                   std::pair{"file", file}, std::pair{"window", window}}) {
    EXPECT_TRUE(seen.parent) << name;
    EXPECT_TRUE(seen.transient) << name;
  }

  // Asked from a modal window, a dialog belongs to that window, which stays above the main one.
  Owner_Seen inner;
  {
    QDialog outer(MainForm);
    QTimer::singleShot(0, &outer, [&] {
      Answer_When_Shown<QMessageBox>([&](QMessageBox &dialog) {
        record(inner, dialog, &outer);
        dialog.reject();
      });
      Dialogs.message_box(QStringLiteral("text"), QStringLiteral("caption"));
      outer.reject();
    });
    Dialogs.show_modal(outer);
  }
  EXPECT_TRUE(inner.parent);
  EXPECT_TRUE(inner.transient);
  End_Program();
}

}  // namespace
