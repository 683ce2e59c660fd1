// Listening, connecting and the life of the one connection between two copies of the game.
#include "net/connection.h"

Peer_Ports Ports;

void ListenClick() {}

void ConnectClick() {}
