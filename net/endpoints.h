// The two socket endpoints of network play on Qt's sockets: the client, the listening server
// with the one peer it accepted, the send queue, and the reads handed on as received texts.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <cstdint>
#include <functional>

#include "net/send_queue.h"
#include "net/whole_reads.h"

// Where the socket events and the received bytes go: the main window's socket handlers, which
// the windows install at start-up, and the handler of the peer's messages.
struct Socket_Events {
  std::function<void()> server_accepted;
  std::function<void()> server_client_connected;
  std::function<void()> client_connected;
  std::function<void()> server_client_disconnected;
  std::function<void()> client_disconnected;
  std::function<void()> server_client_error;
  std::function<void()> client_error;
  std::function<void(const QByteArray &bytes)> received;
};

extern Socket_Events Socket_Handlers;

class Net_Endpoints : public QObject {
  Q_OBJECT

 public:
  // Made with the main window and ended with it; the socket events go to its handlers.
  explicit Net_Endpoints(QObject *parent);
  ~Net_Endpoints() override;

  QTcpSocket *ClientSocket;
  QTcpServer *ServerSocket;
  // The first accepted connection while it lasts, else null.
  QTcpSocket *Accepted() const { return accepted; }

  // Drops the client's connection or attempt at once; a connection ends with its disconnect
  // event before this returns.
  void Close_Client();
  void Connect_Client(const QString &host, uint16_t port);
  // False when the port cannot be had.
  bool Start_Listening(uint16_t port);
  // Stops listening and drops the accepted connection (its disconnect event comes first).
  void Stop_Server();
  // The message to the socket through the queue, each on the wire by itself.
  void Send(QTcpSocket *to, const QByteArray &bytes);

  // Whether the player has been told, since network play was chosen, that the port is taken.
  bool port_taken_told = false;

 private:
  void Accept_Pending();
  void Hand_On_Read(QTcpSocket *socket);
  void Connect_Events(QTcpSocket *socket, bool is_client);

  // A connection's disconnect: at once when this side closes it, else behind the texts that
  // arrived before it, so that they are applied first, as they came.
  void Report_Disconnect(std::function<void()> Socket_Events::*handler);

  QPointer<QTcpSocket> accepted;
  Send_Queue queue;
  // The reads of the client's connection and of the accepted one, each joined on its own.
  Whole_Reads client_reads, peer_reads;
  // How many connections this side has closed; a text read before the count changed belongs to
  // a connection that is gone and is not applied.
  uint64_t closed_here = 0;
  bool closing = false;
};

extern Net_Endpoints *Endpoints;

// The peer's address in dotted form, also when an IPv4 peer reached an IPv6 listener.
QString Dotted_Address(const QHostAddress &address);
