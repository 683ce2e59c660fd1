// Starting and ending network play: listening on the port, asking for the peer's address and
// connecting, and the port the two endpoints use.
#pragma once

#include <cstdint>

// Starts listening while network play is chosen (Set_JiBie below 0), else stops listening and
// drops a connection the listener accepted.
void ListenClick();

// Drops the client endpoint's connection, asks for the peer's address or computer name and,
// when one is given, starts connecting to it.
void ConnectClick();

// The ports of the two endpoints: always 1025 in the program. Tests open them elsewhere; a
// listening port of 0 lets the system choose a free one.
struct Peer_Ports {
  uint16_t listen = 1025;
  uint16_t connect = 1025;
};
extern Peer_Ports Ports;
