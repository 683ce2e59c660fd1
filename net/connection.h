// Starting and ending network play: listening on the port, asking for the peer's address and
// connecting, and the port the two endpoints use.
#pragma once

#include <cstdint>
#include <functional>

// Starts listening while network play is chosen (Set_JiBie below 0), else stops listening and
// drops a connection the listener accepted.
void ListenClick();

// Drops the client endpoint's connection, asks for the peer's address or computer name and,
// when one is given, starts connecting to it.
void ConnectClick();

// The main window's network panels: "山" listens, "有" connects, "无" ends network play.
void Listen_Panel_Click();
void Connect_Panel_Click();
void Disconnect_Panel_Click();

// The socket events: a peer accepted (its address in the title line at once), a connection
// made on either side, a connection gone on either side, and an error.
void Server_Accepted();
void Server_Client_Connected();
void Client_Connected();
void Server_Client_Disconnected();
void Client_Disconnected();
void Socket_Error();

// The computer's move for the side the peer left, when the connection has gone during a game
// against the computer; installed at start-up by the layer that plays the match.
extern std::function<void()> Computer_Takes_Peer_Side;

// The ports of the two endpoints: always 1025 in the program. Tests open them elsewhere; a
// listening port of 0 lets the system choose a free one.
struct Peer_Ports {
  uint16_t listen = 1025;
  uint16_t connect = 1025;
};
extern Peer_Ports Ports;
