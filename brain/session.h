// The brain's side of the manager's protocol: each line read gives the lines to answer,
// with the protocol's coordinates (X the column, Y the row, from 0) mapped to the board.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "brain/brain_game.h"

// Lines longer than this are refused whole.
constexpr std::size_t MAX_LINE_LENGTH = 4096;

class Brain_Session {
 public:
  explicit Brain_Session(int32_t level) : game_(level) {}

  // The answers to one line of input (without its line end) that arrived at `arrived`; empty
  // lines get none. A move's time limit runs from its line's arrival.
  std::vector<std::string> Handle(std::string_view line,
                                  Brain_Time arrived = std::chrono::steady_clock::now());

 private:
  std::vector<std::string> Command(std::string_view line);
  std::vector<std::string> Start(int32_t width, int32_t height);
  std::vector<std::string> Info(std::string_view rest);
  std::vector<std::string> Turn(std::string_view rest);
  std::vector<std::string> Take_Back(std::string_view rest);
  std::vector<std::string> Board_Line(std::string_view line);
  std::vector<std::string> Board_Done();
  std::vector<std::string> Reply();
  // The crossing of "X,Y", or the reason it is none.
  std::optional<Crossing> Read_Crossing(std::string_view text, std::string &fault) const;

  Brain_Game game_;
  Brain_Time arrived_{};
  bool in_board_ = false;
  std::vector<Position_Stone> board_stones_;
  std::string board_fault_;
};
