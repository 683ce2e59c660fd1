// The counters and points that each event of a game against the computer changes: wins,
// losses, forbidden shapes, drawn positions, the move bonuses, resignation and accepted draw.
#pragma once

// The person made five: a win, its bonus at the level in force, then the reward check.
void Count_Person_Five();

// The person made an overline or a forbidden double three: a loss.
void Count_Person_Forbidden();

// The computer made five: a loss.
void Count_Computer_Five();

// The computer made an overline or a forbidden double three: a win, then the reward check.
void Count_Computer_Forbidden();

// No side can make five any more after the computer's move: the win bonus, no game counted.
void Count_Drawn_Position();

// After the computer's move: a point for move 5 and for every move that reaches a multiple
// of 20 (on boards of 13 lines and more).
void Count_Move_Bonus();

// A new game started in a running one: up to two thirds of the board played it is a
// resignation and costs a game and a tenth of the points; later the draw is accepted and
// earns a little. Early games (three stones or fewer) cost nothing. Sounds the alarm when it
// counted.
void Settle_Abandoned_Game();
