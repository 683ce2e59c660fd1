// The brain's moves and the opponent's on the live board, through the game's own procedures.
#include "brain/brain_game.h"

#include "brain/forked_choice.h"
#include "game/board_scans.h"
#include "game/computer_turn.h"
#include "game/globals.h"
#include "game/move_choice.h"
#include "game/move_code.h"
#include "game/new_board.h"
#include "game/place_stone.h"
#include "game/self_play.h"
#include "game/static_scores.h"

namespace {

// The colour of the next stone when the stones on the board alternated from black.
int32_t Colour_To_Move() {
  return step % 2 == 0 ? BLACK : WHITE;
}

// The instant move: every static score at full strength and the best corrected total, with no
// lookahead and no draw; a few board sweeps, where a lookahead stage costs hundreds.
int32_t Instant_Choice() {
  Deeps = 100;
  Active_Deeps = 1;
  QiangZhi = 0;
  c_initFen_AND_CerterFen();
  c_LaJiFen();
  Find_SiQi();
  c_Pre_One_Fen(1 - isfirst);
  c_Pre_One_Fen(isfirst);
  c_ZhiMing_Fen(1 - isfirst);
  c_ZhiMing_Fen(isfirst);
  c_ZongFen_And_Adjust_It();
  Find_Bigger();
  if (BigP1_Row != 0) return Move_Code(BigP1_Row, BigP1_Line);
  // Nothing scored: the first empty crossing, else the first where no five can come.
  for (const int32_t code : {EMPTY, DEAD}) {
    for (int32_t Row = 1; Row <= MAX; ++Row) {
      for (int32_t Line = 1; Line <= MAX; ++Line) {
        if (QiZi[Row][Line] == code) return Move_Code(Row, Line);
      }
    }
  }
  return 0;
}

}  // namespace

bool Playable_Size(int32_t lines) {
  return lines >= 7 && lines <= MAX_LINES;
}

Brain_Game::Brain_Game(int32_t level) : level_(level) {
  Set_Start_Values();
  Set_36 = 0;
  Set_JiBie = level;
  tot = level;
}

void Brain_Game::New_Match(int32_t lines) {
  MAX = lines;
  Build_Centre_Scores(true);
  has_board_ = true;
  New_Game();
}

void Brain_Game::New_Game() {
  Empty_Board();
  clock_.Forget_Costs();
}

void Brain_Game::Empty_Board() {
  Start_Self_Play();
  own_colour_ = -1;
}

bool Brain_Game::Board_Empty() const {
  return step == 0;
}

bool Brain_Game::On_Board(Crossing at) const {
  return at.Row >= 1 && at.Row <= MAX && at.Line >= 1 && at.Line <= MAX;
}

bool Brain_Game::Holds_Stone(Crossing at) const {
  return QiZi[at.Row][at.Line] < MARGIN;
}

void Brain_Game::Play_Opponent(Crossing at) {
  // The opponent opened the game: the brain has the other colour.
  if (own_colour_ < 0) own_colour_ = 1 - Colour_To_Move();
  Place_Stone(Move_Code(at.Row, at.Line), 1 - own_colour_);
  Mouse_X = at.Row;
  Mouse_Y = at.Line;
}

void Brain_Game::Set_Position(const std::vector<Position_Stone> &stones) {
  // Managers may send the whole position before every move: the levels' costs stay known.
  Empty_Board();
  int32_t own = 0, opponent = 0;
  for (const Position_Stone &stone : stones) ++(stone.own ? own : opponent);
  // Black moves first, so the side with fewer stones is white.
  if (!stones.empty()) own_colour_ = opponent > own ? WHITE : BLACK;
  for (const Position_Stone &stone : stones) {
    Place_Stone(Move_Code(stone.at.Row, stone.at.Line), stone.own ? own_colour_ : 1 - own_colour_);
    if (!stone.own) {
      Mouse_X = stone.at.Row;
      Mouse_Y = stone.at.Line;
    }
  }
}

void Brain_Game::Take_Back(Crossing at) {
  const int32_t code = Move_Code(at.Row, at.Line);
  int32_t k = 1;
  while (QiZi_Step[k] != code) ++k;
  for (; k < step; ++k) QiZi_Step[k] = QiZi_Step[k + 1];
  QiZi_Step[step] = 0;
  --step;
  QiZi[at.Row][at.Line] = EMPTY;
  // With a stone gone, lines of five may pass the dead crossings again.
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      if (QiZi[Row][Line] == DEAD) QiZi[Row][Line] = EMPTY;
    }
  }
  if (ShiTong_Row == at.Row && ShiTong_Line == at.Line) ShiTong_Row = ShiTong_Line = 0;
  if (Mouse_X == at.Row && Mouse_Y == at.Line) Mouse_X = Mouse_Y = 0;
  if (step == 0) own_colour_ = -1;
}

int32_t Brain_Game::Timed_Choice(Brain_Time deadline) {
  const Brain_Time start = std::chrono::steady_clock::now();
  const int32_t level = clock_.Level_For(level_, start, deadline);
  if (level == INSTANT_LEVEL) return Instant_Choice();
  // The instant move comes first, ready for a level that runs out of time; the child starts
  // from the state as it was before. Once the child runs, the brain only waits: nothing of its
  // own work is left for the moment the answer is due.
  static Game_State before;
  before = Program_State;
  const int32_t instant = Instant_Choice();
  Forked_Choice choice(level, before);
  const auto chosen = choice.Wait(deadline);
  if (choice.Started()) clock_.Record(level, std::chrono::steady_clock::now() - start, !!chosen);
  if (!chosen) return instant;
  // The child's state holds the level of this move; the brain's own level comes back.
  Set_JiBie = level_;
  tot = level_;
  return *chosen;
}

std::optional<Crossing> Brain_Game::Reply(Brain_Time arrived) {
  if (own_colour_ < 0) own_colour_ = Colour_To_Move();
  // The engine plays the side 1 - isfirst.
  isfirst = 1 - own_colour_;
  const auto deadline = clock_.Deadline(arrived, MAX * MAX - step);
  const int32_t code = deadline ? Timed_Choice(*deadline) : Choose_Computer_Move();
  if (code == 0) return std::nullopt;
  Place_Stone(code, own_colour_);
  return Crossing{Code_Row(code), Code_Line(code)};
}
