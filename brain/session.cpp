// The protocol's commands, their checks and their answers.
#include "brain/session.h"

#include <algorithm>
#include <charconv>

#include "brain/protocol_text.h"

namespace {

using Answers = std::vector<std::string>;

Answers Error(const std::string &reason) {
  return {"ERROR " + reason};
}

const char *const NO_BOARD = "no board yet: START first";

const char *const ABOUT =
    "name=\"WeiLan\", version=\"" WEILAN_VERSION "\", author=\"WeiLan\", country=\"CN\"";

std::string Size_Fault(int32_t width, int32_t height) {
  if (width != height) return "only square boards are played";
  return "board size " + std::to_string(width) + " is not played: sizes from 7 to 21 only";
}

std::string Point_Text(Crossing at) {
  return std::to_string(at.Row - 1) + "," + std::to_string(at.Line - 1);
}

// Settings whose value is a number; the brain takes note of them and needs none.
bool Numeric_Info_Key(const std::string &key) {
  static const char *const keys[] = {"TIMEOUT_TURN", "TIMEOUT_MATCH", "TIME_LEFT", "MAX_MEMORY",
                                     "GAME_TYPE"};
  return std::any_of(std::begin(keys), std::end(keys), [&](const char *k) { return key == k; });
}

// A time in milliseconds; one beyond any match (more than thirty years) is cut there, so that
// adding it to the clock stays in range.
int64_t Milliseconds(std::string_view text) {
  constexpr int64_t LONGEST = 1'000'000'000'000;
  const std::string_view digits = text.substr(text.front() == '-' ? 1 : 0);
  int64_t value = 0;
  const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (fault != std::errc() || value > LONGEST) value = LONGEST;
  return text.front() == '-' ? -value : value;
}

}  // namespace

Answers Brain_Session::Handle(std::string_view line, Brain_Time arrived) {
  arrived_ = arrived;
  if (line.size() > MAX_LINE_LENGTH) {
    // A long line in a position block spoils the block; elsewhere it is refused at once.
    if (in_board_) {
      if (board_fault_.empty()) board_fault_ = "a BOARD line is too long";
      return {};
    }
    return Error("line too long");
  }
  if (Trim(line).empty()) return {};
  if (in_board_) return Board_Line(line);
  return Command(line);
}

Answers Brain_Session::Command(std::string_view line) {
  const Command_Line command = Split_Command(line);
  const std::string &word = command.word;
  const std::string_view rest = command.rest;
  if (word == "START") {
    const auto size = Parse_Number(rest);
    if (!size) return Error("START needs a board size, as in START 15");
    return Start(*size, *size);
  }
  if (word == "RECTSTART") {
    const auto size = Parse_Numbers(rest, 2);
    if (!size) return Error("RECTSTART needs a width and a height, as in RECTSTART 15,15");
    return Start((*size)[0], (*size)[1]);
  }
  if (word == "RESTART") {
    if (!game_.Has_Board()) return Error(NO_BOARD);
    game_.New_Game();
    return {"OK"};
  }
  if (word == "BEGIN") {
    if (!game_.Has_Board()) return Error(NO_BOARD);
    if (!game_.Board_Empty()) return Error("BEGIN needs an empty board: RESTART first");
    return Reply();
  }
  if (word == "TURN") return Turn(rest);
  if (word == "BOARD") {
    in_board_ = true;
    board_stones_.clear();
    board_fault_ = game_.Has_Board() ? "" : NO_BOARD;
    return {};
  }
  if (word == "TAKEBACK") return Take_Back(rest);
  if (word == "INFO") return Info(rest);
  if (word == "ABOUT") return {ABOUT};
  if (word == "DONE") return Error("DONE without BOARD");
  // END never reaches here: the input reader quits on it at once.
  return {"UNKNOWN command " + Printable(Trim(line))};
}

Answers Brain_Session::Start(int32_t width, int32_t height) {
  if (width != height || !Playable_Size(width)) return Error(Size_Fault(width, height));
  game_.New_Match(width);
  return {"OK"};
}

Answers Brain_Session::Info(std::string_view rest) {
  const Command_Line setting = Split_Command(rest);
  if (setting.word.empty()) return Error("INFO needs a key and a value");
  if (setting.word == "RULE") {
    const auto rule = Parse_Number(setting.rest);
    if (!rule) return Error("INFO rule needs a number");
    if (*rule != 0) {
      return Error("rule " + std::to_string(*rule) +
                   " is not played: freestyle only (rule 0, five or more wins)");
    }
    return {};
  }
  // Memory and match times may exceed 32 bits; only the form of the number matters here.
  if (Numeric_Info_Key(setting.word) && !Is_Integer(setting.rest)) {
    return Error("INFO " + Printable(rest) + ": the value is no number");
  }
  // The clock: a limit below zero sets none; a time left below zero leaves only the instant
  // move.
  Move_Clock &clock = game_.Clock();
  if (setting.word == "TIMEOUT_TURN")
    clock.Set_Turn_Limit(std::max<int64_t>(-1, Milliseconds(setting.rest)));
  if (setting.word == "TIMEOUT_MATCH")
    clock.Set_Match_Limit(std::max<int64_t>(0, Milliseconds(setting.rest)));
  if (setting.word == "TIME_LEFT") clock.Set_Time_Left(Milliseconds(setting.rest));
  // The memory the engine needs is fixed and small, so max_memory asks nothing of it;
  // evaluate, folder and keys unknown to the brain are accepted and ignored.
  return {};
}

std::optional<Crossing> Brain_Session::Read_Crossing(std::string_view text,
                                                     std::string &fault) const {
  const auto xy = Parse_Numbers(text, 2);
  if (!xy) {
    // Built by appending: GCC 12 warns falsely on assigning a short literal here.
    fault.assign(1, '\'');
    fault += Printable(text);
    fault += "' is no crossing X,Y";
    return std::nullopt;
  }
  const Crossing at{(*xy)[0] + 1, (*xy)[1] + 1};
  if (!game_.On_Board(at)) {
    fault = Printable(text) + " is off the board";
    return std::nullopt;
  }
  return at;
}

Answers Brain_Session::Turn(std::string_view rest) {
  if (!game_.Has_Board()) return Error(NO_BOARD);
  std::string fault;
  const auto at = Read_Crossing(rest, fault);
  if (!at) return Error("TURN: " + fault);
  if (game_.Holds_Stone(*at)) return Error("TURN: " + Point_Text(*at) + " is not empty");
  game_.Play_Opponent(*at);
  return Reply();
}

Answers Brain_Session::Take_Back(std::string_view rest) {
  if (!game_.Has_Board()) return Error(NO_BOARD);
  std::string fault;
  const auto at = Read_Crossing(rest, fault);
  if (!at) return Error("TAKEBACK: " + fault);
  if (!game_.Holds_Stone(*at)) return Error("TAKEBACK: " + Point_Text(*at) + " holds no stone");
  game_.Take_Back(*at);
  return {"OK"};
}

Answers Brain_Session::Board_Line(std::string_view line) {
  if (Split_Command(line).word == "DONE") return Board_Done();
  if (!board_fault_.empty()) return {};
  const auto fields = Parse_Numbers(line, 3);
  if (!fields || (*fields)[2] < 1 || (*fields)[2] > 3) {
    board_fault_ = "BOARD line '" + Printable(Trim(line)) + "' is not X,Y,F with F 1 or 2";
    return {};
  }
  if ((*fields)[2] == 3) {
    board_fault_ = "continuous games are not played (BOARD field 3)";
    return {};
  }
  const Crossing at{(*fields)[0] + 1, (*fields)[1] + 1};
  if (!game_.On_Board(at)) {
    board_fault_ = "BOARD: " + Point_Text(at) + " is off the board";
    return {};
  }
  for (const Position_Stone &stone : board_stones_) {
    if (stone.at == at) {
      board_fault_ = "BOARD: " + Point_Text(at) + " is given twice";
      return {};
    }
  }
  board_stones_.push_back({at, (*fields)[2] == 1});
  return {};
}

Answers Brain_Session::Board_Done() {
  in_board_ = false;
  // A refused position leaves the board as it was.
  if (!board_fault_.empty()) return Error(board_fault_);
  game_.Set_Position(board_stones_);
  return Reply();
}

Answers Brain_Session::Reply() {
  const auto move = game_.Reply(arrived_);
  if (!move) return Error("the board is full: no move is left");
  return {Point_Text(*move)};
}
