// The sockets, their options and the wiring of their events to the main window's handlers.
#include "net/endpoints.h"

#include "net/chat_log.h"

Net_Endpoints *Endpoints = nullptr;
Socket_Events Socket_Handlers;

namespace {

// Gives each message its own packet at once rather than waiting to join it with the next.
void Low_Delay(QTcpSocket *socket) {
  socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

}  // namespace

QString Dotted_Address(const QHostAddress &address) {
  bool is_v4 = false;
  const quint32 v4 = address.toIPv4Address(&is_v4);
  return is_v4 ? QHostAddress(v4).toString() : address.toString();
}

Net_Endpoints::Net_Endpoints(QObject *parent)
    : QObject(parent),
      ClientSocket(new QTcpSocket(this)),
      ServerSocket(new QTcpServer(this)),
      queue(this) {
  Endpoints = this;
  Connect_Events(ClientSocket, true);
  connect(ServerSocket, &QTcpServer::newConnection, this, &Net_Endpoints::Accept_Pending);
}

Net_Endpoints::~Net_Endpoints() {
  // The window and its handlers are going: the sockets close without telling anyone.
  queue.Clear();
  ClientSocket->disconnect(this);
  if (accepted != nullptr) accepted->disconnect(this);
  ServerSocket->disconnect(this);
  ClientSocket->abort();
  if (accepted != nullptr) accepted->abort();
  ServerSocket->close();
  if (Endpoints == this) Endpoints = nullptr;
}

void Net_Endpoints::Connect_Events(QTcpSocket *socket, bool is_client) {
  connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Hand_On_Read(socket); });
  if (is_client) {
    // Socket options take effect only on a socket that exists, that is once connected.
    connect(socket, &QTcpSocket::connected, this, [socket] { Low_Delay(socket); });
    // The connect handler may open the rules window and its nested loop: it runs from a queued
    // call, so that no socket event of Qt's is still being delivered meanwhile.
    connect(
        socket, &QTcpSocket::connected, this,
        [socket] {
          // The attempt may have failed or been dropped in between.
          if (socket->state() == QAbstractSocket::ConnectedState)
            Socket_Handlers.client_connected();
        },
        Qt::QueuedConnection);
    connect(socket, &QTcpSocket::disconnected, this,
            [this] { Report_Disconnect(&Socket_Events::client_disconnected); });
    connect(socket, &QTcpSocket::errorOccurred, this, [] { Socket_Handlers.client_error(); });
  } else {
    connect(socket, &QTcpSocket::disconnected, this,
            [this] { Report_Disconnect(&Socket_Events::server_client_disconnected); });
    connect(socket, &QTcpSocket::errorOccurred, this,
            [] { Socket_Handlers.server_client_error(); });
  }
}

void Net_Endpoints::Report_Disconnect(std::function<void()> Socket_Events::*handler) {
  if (closing) {
    (Socket_Handlers.*handler)();
    return;
  }
  QMetaObject::invokeMethod(
      this, [handler] { (Socket_Handlers.*handler)(); }, Qt::QueuedConnection);
}

void Net_Endpoints::Close_Client() {
  queue.Drop(ClientSocket);
  if (ClientSocket->state() != QAbstractSocket::UnconnectedState) ++closed_here;
  closing = true;
  ClientSocket->abort();
  closing = false;
  client_reads.Forget();
}

void Net_Endpoints::Connect_Client(const QString &host, uint16_t port) {
  client_reads.Forget();
  ClientSocket->connectToHost(host, port);
}

bool Net_Endpoints::Start_Listening(uint16_t port) {
  return ServerSocket->listen(QHostAddress::Any, port);
}

void Net_Endpoints::Stop_Server() {
  ServerSocket->close();
  QTcpSocket *peer = accepted;
  accepted = nullptr;
  peer_reads.Forget();
  if (peer == nullptr) return;
  queue.Drop(peer);
  ++closed_here;
  closing = true;
  peer->abort();
  closing = false;
  peer->deleteLater();
}

void Net_Endpoints::Send(QTcpSocket *to, const QByteArray &bytes) {
  queue.Send(to, bytes);
}

void Net_Endpoints::Accept_Pending() {
  while (QTcpSocket *socket = ServerSocket->nextPendingConnection()) {
    if (accepted != nullptr) {
      // One peer only: a further connection is closed at once and the peer stays.
      socket->abort();
      socket->deleteLater();
      Log_Refusal(QStringLiteral("另一台计算机的连接"));
      continue;
    }
    accepted = socket;
    peer_reads.Forget();
    Low_Delay(socket);
    Connect_Events(socket, false);
    Socket_Handlers.server_accepted();
    // Queued for the same reason as the client's connect handler; the peer may be gone by then.
    QMetaObject::invokeMethod(
        this,
        [peer = QPointer<QTcpSocket>(socket)] {
          if (peer != nullptr && peer->state() == QAbstractSocket::ConnectedState)
            Socket_Handlers.server_client_connected();
        },
        Qt::QueuedConnection);
  }
}

void Net_Endpoints::Hand_On_Read(QTcpSocket *socket) {
  Whole_Reads &reads = socket == ClientSocket ? client_reads : peer_reads;
  const QByteArray bytes = reads.Take(socket->readAll());
  if (bytes.isEmpty()) return;
  // Taken off the socket now, applied outside this event: a message that opens the rules
  // window must not hold up the reads that come while it is shown.
  QMetaObject::invokeMethod(
      this,
      [this, bytes, connection = closed_here] {
        if (connection == closed_here) Socket_Handlers.received(bytes);
      },
      Qt::QueuedConnection);
}
