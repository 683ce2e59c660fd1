// Listening, connecting and the life of the one connection between two copies of the game:
// the main window's listen, connect and disconnect panels and the socket events.
#include "net/connection.h"

#include "game/globals.h"
#include "hooks/dialogs.h"
#include "net/endpoints.h"
#include "net/rules_window.h"

Peer_Ports Ports;
std::function<void()> Computer_Takes_Peer_Side;

namespace {

const QString TITLE_WAITING = QStringLiteral("等待别人加入...");
const QString TITLE_LOCAL = QStringLiteral("自定义对弈规则:");

QString Connected_Title(const QHostAddress &peer) {
  return QStringLiteral("连接") + Dotted_Address(peer);
}

// Leaves local play for network play, remembering the mode to come back to.
void Enter_Network_Mode() {
  if (Set_JiBie >= 0) Set_JB_bak = Set_JiBie;
  Set_JiBie = -100;
}

// Both sides alike, once the connection is made: the same start settings on both boards and
// the rules window open for the two players to agree the game.
void Connection_Made(const QHostAddress &peer) {
  Connected = true;
  Set_HuiQi = true;
  Tick_Undo_Box(true);
  // The listener moves first.
  isfirst = ZhuJiao ? 1 : 0;
  Tick_First_Move_Boxes(ZhuJiao);
  MAX = 15;
  Show_Size_Text(15);
  Set_36 = 0;
  Tick_Double_Three_Box(false);
  Tick_Overline_Box(false);
  Show_Title_Line(Connected_Title(peer));
  Enter_Network_Mode();
  step = 0;
  if (!FormOpen) Open_Rules_Window();
}

// Both sides alike, when the connection has gone: back to the mode before network play, the
// computer taking the peer's side at once when it is to move.
void Connection_Ended() {
  Connected = false;
  Set_JiBie = Set_JB_bak;
  if (Set_JiBie > 0 && InTheWork == 1 && step % 2 == isfirst) Computer_Takes_Peer_Side();
  ListenClick();
}

}  // namespace

void ListenClick() {
  Listen_Checked = Set_JiBie < 0;
  if (!Listen_Checked) {
    Endpoints->port_taken_told = false;
    Endpoints->Stop_Server();
    Show_Title_Line(TITLE_LOCAL);
    return;
  }
  Endpoints->Close_Client();
  if (!Endpoints->ServerSocket->isListening() && !Endpoints->Start_Listening(Ports.listen)) {
    // Another program holds the port. Network play stays chosen, so "无" returns to local play.
    // The rules window's listen role tries once more at opening; one message is enough.
    Show_Title_Line(TITLE_LOCAL);
    if (Endpoints->port_taken_told) return;
    Endpoints->port_taken_told = true;
    Dialogs.message_box(QStringLiteral("端口%1已被别的程序占用,无法等待别人加入。\n"
                                       "请按\"无\"回到单机对弈。")
                            .arg(Ports.listen),
                        QStringLiteral("网络联机"));
    return;
  }
  Show_Title_Line(TITLE_WAITING);
}

void ConnectClick() {
  Endpoints->Close_Client();
  const std::optional<QString> host = Dialogs.input_query(
      QStringLiteral("计算机连接"), QStringLiteral("请输入对方的IP地址[或计算机名称]:"), QString());
  if (!host.has_value() || host->isEmpty()) return;
  Endpoints->Connect_Client(*host, Ports.connect);
}

void Listen_Panel_Click() {
  Enter_Network_Mode();
  ListenClick();
  ZhuJiao = true;
  Open_Rules_Window();
}

void Connect_Panel_Click() {
  Enter_Network_Mode();
  ZhuJiao = false;
  Open_Rules_Window();
}

void Disconnect_Panel_Click() {
  Endpoints->Close_Client();
  Connected = false;
  Set_JiBie = Set_JB_bak;
  ListenClick();
  // The rules window's role is taken off, so that "山" or "有" afterwards chooses it anew and
  // its handler listens or asks for the address again.
  Clear_Rules_Window_Roles();
}

void Server_Accepted() {
  Show_Title_Line(Connected_Title(Endpoints->Accepted()->peerAddress()));
}

void Server_Client_Connected() {
  Connection_Made(Endpoints->Accepted()->peerAddress());
}

void Client_Connected() {
  Connection_Made(Endpoints->ClientSocket->peerAddress());
}

void Server_Client_Disconnected() {
  Endpoints->Stop_Server();
  Connection_Ended();
}

void Client_Disconnected() {
  Connection_Ended();
}

// Errors are the socket's own business: nothing is shown, the program keeps waiting in network
// play until the player tries again or presses "无".
void Socket_Error() {
  Connected = false;
}
