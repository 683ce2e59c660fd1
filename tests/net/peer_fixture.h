// The program's network side against a raw peer written here: a plain TCP socket on loopback
// that sends the protocol's exact bytes and records every read of what the program sends.
#pragma once

#include <gtest/gtest.h>

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

#include "game/globals.h"
#include "match/computer_turn.h"
#include "net/connection.h"
#include "net/endpoints.h"
#include "tests/match/human_window.h"

class Raw_Peer {
 public:
  Raw_Peer() { Watch(); }

  bool Connect_To(uint16_t port) {
    socket->connectToHost(QHostAddress::LocalHost, port);
    return socket->waitForConnected(5000);
  }
  // Takes the program's connection on a listener of its own.
  void Adopt(QTcpSocket *accepted) {
    socket.reset(accepted);
    accepted->setParent(nullptr);
    Watch();
  }

  // The bytes as one write, on the wire at once.
  void Send_Bytes(const QByteArray &bytes) {
    socket->write(bytes);
    socket->flush();
    socket->waitForBytesWritten(1000);
  }
  void Send(const QString &text) { Send_Bytes(QStringEncoder("GBK")(text)); }

  // Each read as the program's bytes arrived, decoded from GBK.
  QStringList Reads() const {
    QStringList texts;
    for (const QByteArray &bytes : reads) texts << QStringDecoder("GBK")(bytes);
    return texts;
  }
  const QList<QByteArray> &Raw_Reads() const { return reads; }
  void Forget() { reads.clear(); }

  bool Wait_For_Reads(qsizetype count, int ms = 5000) {
    return QTest::qWaitFor([&] { return reads.size() >= count; }, ms);
  }
  // Lets the program's messages arrive until none came for a while, e.g. after the burst of a
  // new connection.
  void Settle(int quiet_ms = 250) {
    qsizetype seen = -1;
    while (seen != reads.size()) {
      seen = reads.size();
      QTest::qWait(quiet_ms);
    }
  }
  QTcpSocket &Socket() { return *socket; }

 private:
  void Watch() {
    QObject::connect(socket.get(), &QTcpSocket::readyRead, socket.get(),
                     [this] { reads.append(socket->readAll()); });
  }

  std::unique_ptr<QTcpSocket> socket = std::make_unique<QTcpSocket>();
  QList<QByteArray> reads;
};

// The program in network play with a raw peer; the program's endpoints on system-chosen ports.
class Peer_Fixture : public Human_Window {
 protected:
  void SetUp() override {
    Human_Window::SetUp();
    saved_ports = Ports;
    Ports.listen = 0;
    Dialogs.message_box = [this](const QString &text, const QString &) { messages << text; };
    Dialogs.input_query = [this](const QString &, const QString &,
                                 const QString &) -> std::optional<QString> {
      ++questions;
      return address;
    };
  }
  void TearDown() override {
    peer.reset();
    Human_Window::TearDown();
    Ports = saved_ports;
  }

  static uint16_t Listening_Port() { return Endpoints->ServerSocket->serverPort(); }

  // "山" pressed and the raw peer connected to the listener, its burst of start messages read.
  void Connect_To_Listener() {
    Click(MainForm->Panel5);
    ASSERT_TRUE(Endpoints->ServerSocket->isListening());
    ASSERT_TRUE(peer->Connect_To(Listening_Port()));
    ASSERT_TRUE(QTest::qWaitFor([] { return Connected; }, 5000));
    peer->Settle();
  }
  // The connected program's start state as the burst left it, with a game running.
  void Start_Connected_Game(int32_t colour) {
    Connect_To_Listener();
    isfirst = colour;
    MainForm->CheckBox->blockSignals(true);
    MainForm->CheckBox->setChecked(colour == BLACK);
    MainForm->CheckBox->blockSignals(false);
    Start_Working();
    ASSERT_EQ(isfirst, colour);
    peer->Forget();
  }
  // Sends a message and waits until the program shows that it applied it.
  bool Peer_Sends(const QString &text, const std::function<bool()> &applied) {
    peer->Send(text);
    return QTest::qWaitFor(applied, 5000);
  }
  static QString Chat_Log() { return MainForm->Memo2->toPlainText(); }

  std::unique_ptr<Raw_Peer> peer = std::make_unique<Raw_Peer>();
  QStringList messages;
  int questions = 0;
  std::optional<QString> address;

 private:
  Peer_Ports saved_ports;
};
