// The counters' results for trial stones, from each colour's runs and line windows kept from
// pass to pass and brought up to date around the crossings that changed.
#include "game/trial_tables.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "game/directions.h"
#include "game/engine_state.h"
#include "game/globals.h"
#include "game/line_patterns.h"
#include "game/on_board.h"
#include "game/own_state.h"
#include "game/trial_patterns.h"

namespace trial_tables {

namespace {

template <int32_t Stride>
constexpr std::array<std::ptrdiff_t, 32> Trial_Steps = [] {
  std::array<std::ptrdiff_t, 32> steps{};
  for (std::size_t n = 0; n < steps.size(); ++n)
    steps[n] = Four_Trials[n].dr * Stride + Four_Trials[n].dl;
  return steps;
}();

// The colour of the last Prepare and its tables, which the reads below use.
constinit thread_local Colour_State *state = nullptr;

#ifdef WEILAN_SELF_CHECK
// The crossings of the last update (-1: a fresh build), shown with the board when a kept table
// differs from a fresh build.
constexpr int32_t MOST_CHANGES_SHOWN = 24;
thread_local Crossing last_changed[MOST_CHANGES_SHOWN];
thread_local int32_t last_changes = -1;
// The fresh build each kept table is compared with.
thread_local Colour_State fresh_build;
#endif

constexpr std::array<int32_t, 11> Power_Of_Three = [] {
  std::array<int32_t, 11> power{};
  power[0] = 1;
  for (std::size_t k = 1; k < power.size(); ++k) power[k] = power[k - 1] * 3;
  return power;
}();

uint8_t Step_Run(int32_t Row, int32_t Line, uint8_t run) {
  return QiZi[Row][Line] == Kept_State.prepared ? static_cast<uint8_t>(std::min(run + 1, 5)) : 0;
}

int32_t Digit_Of_Code(int32_t code) {
  return code == Kept_State.prepared ? OWN : (code == EMPTY ? OPEN : OTHER);
}

int32_t Digit(int32_t Row, int32_t Line) {
  return Digit_Of_Code(QiZi[Row][Line]);
}

uint8_t Classes_Of(const Runs &r) {
  uint8_t classes = 0;
  for (int32_t i = 0; i < 4; ++i)
    classes |= static_cast<uint8_t>(Run_Class(1 + r.back[i] + r.ahead[i]) << (2 * i));
  return classes;
}

// The windows of every crossing along one line of the board, from its first crossing
// (Row, Line) on: each window is the one before shifted by one cell.
void Slide_Windows(std::size_t i, int32_t Row, int32_t Line) {
  const Direction &d = Directions[i];
  int32_t index = 0;
  for (int32_t k = 5; k >= -5; --k) index = index * 3 + Digit(Row + k * d.dr, Line + k * d.dl);
  for (;;) {
    state->window(i, Row, Line) = index;
    const int32_t out = Digit(Row - 5 * d.dr, Line - 5 * d.dl);
    Row += d.dr;
    Line += d.dl;
    if (!On_Board(Row, Line)) return;
    index = (index - out) / 3 + Digit(Row + 5 * d.dr, Line + 5 * d.dl) * TOP_DIGIT;
  }
}

// The three counters' results for a trial stone, read from the crossing's four windows.
Threes Threes_Of_Windows(Colour_State &s, int32_t Row, int32_t Line) {
  uint32_t live = 0, split = 0, own = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const uint8_t hits = Window_Hits[static_cast<std::size_t>(s.window(i, Row, Line))];
    live |= (hits & 7u) << (3 * i);
    split |= (hits >> 3 & 15u) << (4 * i);
    own |= hits >> 7;
  }
  return {Huo3s_Of[live], Tiao3s_Of[split], own != 0, true};
}

// Marks (or clears) the five point as trial n of every crossing n steps back from it.
void Mark_Near_Fives(int32_t Row, int32_t Line, bool listed) {
  uint32_t *const at = &state->near_fives(Row, Line);
  for (std::size_t n = 0; n < 32; ++n) {
    uint32_t &mask = at[-Trial_Steps<SPARE_CELLS>[n]];
    mask = listed ? mask | 1u << n : mask & ~(1u << n);
  }
}

bool Is_Five_Point(int32_t Row, int32_t Line) {
  return state->run(Row, Line).classes != 0 && QiZi[Row][Line] == EMPTY;
}

void Find_Five_Points() {
  state->five_points = 0;
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      state->listed[Row][Line] = Is_Five_Point(Row, Line);
      if (!state->listed[Row][Line]) continue;
      state->five_point[state->five_points++] = {Row, Line};
      Mark_Near_Fives(Row, Line, true);
    }
  }
}

// The five points stay in board order as one comes or goes.
bool Before(const Crossing &c, int32_t Row, int32_t Line) {
  return c.Row < Row || (c.Row == Row && c.Line < Line);
}

void List_Five_Point(int32_t Row, int32_t Line) {
  Colour_State &s = *state;
  int32_t k = s.five_points++;
  for (; k > 0 && !Before(s.five_point[k - 1], Row, Line); --k)
    s.five_point[k] = s.five_point[k - 1];
  s.five_point[k] = {Row, Line};
}

void Unlist_Five_Point(int32_t Row, int32_t Line) {
  Colour_State &s = *state;
  int32_t k = 0;
  while (s.five_point[k].Row != Row || s.five_point[k].Line != Line) ++k;
  for (--s.five_points; k < s.five_points; ++k) s.five_point[k] = s.five_point[k + 1];
}

void Build() {
#ifdef WEILAN_SELF_CHECK
  if (state != &fresh_build) last_changes = -1;
#endif
  Colour_State &s = *state;
  s.built = true;
  s.lines = MAX;
  s.overline = Rule_Overline();
  for (int32_t Row = Board_Grid::low; Row <= Board_Grid::high; ++Row)
    std::memcpy(&s.seen(Row, Board_Grid::low), &QiZi[Row][Board_Grid::low],
                sizeof(int32_t) * BOARD_CELLS);
  std::memset(s.spare_and_readers, 0, sizeof s.spare_and_readers);
  std::memset(s.spare_and_near_fives, 0, sizeof s.spare_and_near_fives);
  for (auto &row : s.spare_and_threes)
    for (Threes &t : row) t.kept = false;
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      s.result(Row, Line).valid = false;
      Runs &r = s.run(Row, Line);
      r.back[0] = Step_Run(Row - 1, Line, s.run(Row - 1, Line).back[0]);
      r.back[1] = Step_Run(Row, Line - 1, s.run(Row, Line - 1).back[1]);
      r.back[2] = Step_Run(Row - 1, Line + 1, s.run(Row - 1, Line + 1).back[2]);
      r.back[3] = Step_Run(Row - 1, Line - 1, s.run(Row - 1, Line - 1).back[3]);
    }
  }
  for (int32_t Row = MAX; Row >= 1; --Row) {
    for (int32_t Line = MAX; Line >= 1; --Line) {
      Runs &r = s.run(Row, Line);
      r.ahead[0] = Step_Run(Row + 1, Line, s.run(Row + 1, Line).ahead[0]);
      r.ahead[1] = Step_Run(Row, Line + 1, s.run(Row, Line + 1).ahead[1]);
      r.ahead[2] = Step_Run(Row + 1, Line - 1, s.run(Row + 1, Line - 1).ahead[2]);
      r.ahead[3] = Step_Run(Row + 1, Line + 1, s.run(Row + 1, Line + 1).ahead[3]);
      r.classes = Classes_Of(r);
    }
  }
  // Every line of the board once, from its first crossing.
  for (int32_t k = 1; k <= MAX; ++k) {
    Slide_Windows(0, 1, k);
    Slide_Windows(1, k, 1);
    Slide_Windows(2, 1, k);
    if (k > 1) Slide_Windows(2, k, MAX);
    Slide_Windows(3, 1, k);
    if (k > 1) Slide_Windows(3, k, 1);
  }
  Find_Five_Points();
}

// Every result on the crossing's four lines within four, which may now see a five point
// appear or go.
void Forget_Around(int32_t Row, int32_t Line) {
  for (const Trial &t : Four_Trials) {
    state->result(Row - t.dr, Line - t.dl).valid = false;
  }
  state->result(Row, Line).valid = false;
}

// The crossing's cell or runs changed: its own result, and every result that read it as one
// of the trials in `trials`.
void Forget_Readers(int32_t Row, int32_t Line, uint32_t trials = ~0u) {
  state->result(Row, Line).valid = false;
  uint32_t &readers = state->readers(Row, Line);
  Result *const at = &state->result(Row, Line);
  for (uint32_t rest = readers & trials; rest != 0; rest &= rest - 1) {
    const auto n = static_cast<std::size_t>(std::countr_zero(rest));
    Result &r = at[-Trial_Steps<SPARE_CELLS>[n]];
    r.valid = r.valid && !(r.reads >> n & 1);
  }
  readers &= ~trials;
}

// A stone came on the empty crossing: a result that counted it as a trial and got nothing
// from it, and read Find_Six elsewhere, counts the same without it, and keeps its mark on the
// crossing so that the stone's going forgets it. A change of its runs forgets it on its own.
void Forget_Filled(int32_t Row, int32_t Line) {
  state->result(Row, Line).valid = false;
  uint32_t &readers = state->readers(Row, Line);
  Result *const at = &state->result(Row, Line);
  uint32_t still = 0;
  for (uint32_t rest = readers; rest != 0; rest &= rest - 1) {
    const auto n = static_cast<std::size_t>(std::countr_zero(rest));
    Result &r = at[-Trial_Steps<SPARE_CELLS>[n]];
    if (!r.valid || !(r.reads >> n & 1)) continue;
    if ((r.silent >> n & 1) && r.six_trial != static_cast<int8_t>(n)) {
      still |= 1u << n;
      continue;
    }
    r.valid = false;
  }
  readers = still;
}

// The trials along each line: a trial's count reads its own runs only along the line it lies
// on, and the classes of all of them.
constexpr std::array<uint32_t, 4> Trials_Along = [] {
  std::array<uint32_t, 4> trials{};
  for (std::size_t n = 0; n < Four_Trials.size(); ++n)
    trials[static_cast<std::size_t>(Four_Trials[n].direction)] |= 1u << n;
  return trials;
}();

// A cell's digit changed by `change`: the windows along direction i that hold it, and the
// threes read from them. One copy for each direction, so that every cell is a fixed step.
template <std::size_t i>
void Add_Digit(Colour_State &s, int32_t Row, int32_t Line, int32_t change) {
  constexpr Direction d = Directions[i];
  for (int32_t k = -5; k <= 5; ++k) {
    s.window(i, Row - k * d.dr, Line - k * d.dl) +=
        change * Power_Of_Three[static_cast<std::size_t>(k + 5)];
    s.threes(Row - k * d.dr, Line - k * d.dl).kept = false;
  }
}

// The crossings that changed since the last pass, in board order, so that the runs along
// every line are carried forwards from crossings already brought up to date (and backwards
// in the opposite order).
constexpr int32_t MOST_UPDATES = 24;

void Update(const Crossing *changed, int32_t count) {
  Colour_State &s = *state;
  // The size read once: the stores below could otherwise change it for the compiler.
  const int32_t lines = MAX;
  const auto on_board = [lines](int32_t Row, int32_t Line) {
    return Row >= 1 && Row <= lines && Line >= 1 && Line <= lines;
  };
  // The crossings whose cell or runs changed, for the five points at the end.
  // Each changed crossing and at most five runs on each side of it along each line.
  Crossing touched[MOST_UPDATES * 41];
  int32_t touches = 0;
  for (int32_t n = 0; n < count; ++n) {
    const auto [Row, Line] = changed[n];
    const int32_t old_digit = Digit_Of_Code(s.seen(Row, Line));
    const int32_t new_digit = Digit(Row, Line);
    const bool filled = s.seen(Row, Line) == EMPTY && QiZi[Row][Line] != EMPTY;
    s.seen(Row, Line) = QiZi[Row][Line];
    if (filled) {
      Forget_Filled(Row, Line);
    } else {
      Forget_Readers(Row, Line);
    }
    touched[touches++] = changed[n];
    if (old_digit == new_digit) continue;
    const int32_t change = new_digit - old_digit;
    Add_Digit<0>(s, Row, Line, change);
    Add_Digit<1>(s, Row, Line, change);
    Add_Digit<2>(s, Row, Line, change);
    Add_Digit<3>(s, Row, Line, change);
  }
  // Only an empty crossing's runs are read; a stone's runs only carry the count on. A run
  // that comes out as it was leaves the ones after it as they were, up to the next changed
  // crossing, which comes later in board order and carries on from there.
  auto runs_changed = [&](int32_t Row, int32_t Line, std::size_t i) {
    Runs &r = s.run(Row, Line);
    const uint8_t classes = r.classes;
    r.classes = Classes_Of(r);
    if (QiZi[Row][Line] != EMPTY) return;
    Forget_Readers(Row, Line, r.classes == classes ? Trials_Along[i] : ~0u);
    touched[touches++] = {Row, Line};
  };
  // Each line's steps as constants: one copy of the walks for each direction.
  auto carry_back = [&](auto line, int32_t Row, int32_t Line) {
    constexpr std::size_t i = decltype(line)::value;
    constexpr Direction d = Directions[i];
    for (int32_t j = 1; j <= 5 && on_board(Row + j * d.dr, Line + j * d.dl); ++j) {
      const int32_t YRow = Row + j * d.dr, YLine = Line + j * d.dl;
      const uint8_t back =
          Step_Run(YRow - d.dr, YLine - d.dl, s.run(YRow - d.dr, YLine - d.dl).back[i]);
      if (back == s.run(YRow, YLine).back[i]) continue;
      s.run(YRow, YLine).back[i] = back;
      runs_changed(YRow, YLine, i);
    }
  };
  auto carry_ahead = [&](auto line, int32_t Row, int32_t Line) {
    constexpr std::size_t i = decltype(line)::value;
    constexpr Direction d = Directions[i];
    for (int32_t j = 1; j <= 5 && on_board(Row - j * d.dr, Line - j * d.dl); ++j) {
      const int32_t YRow = Row - j * d.dr, YLine = Line - j * d.dl;
      const uint8_t ahead =
          Step_Run(YRow + d.dr, YLine + d.dl, s.run(YRow + d.dr, YLine + d.dl).ahead[i]);
      if (ahead == s.run(YRow, YLine).ahead[i]) continue;
      s.run(YRow, YLine).ahead[i] = ahead;
      runs_changed(YRow, YLine, i);
    }
  };
  using Line_0 = std::integral_constant<std::size_t, 0>;
  using Line_1 = std::integral_constant<std::size_t, 1>;
  using Line_2 = std::integral_constant<std::size_t, 2>;
  using Line_3 = std::integral_constant<std::size_t, 3>;
  for (int32_t n = 0; n < count; ++n) {
    const auto [Row, Line] = changed[n];
    carry_back(Line_0{}, Row, Line);
    carry_back(Line_1{}, Row, Line);
    carry_back(Line_2{}, Row, Line);
    carry_back(Line_3{}, Row, Line);
  }
  for (int32_t n = count - 1; n >= 0; --n) {
    const auto [Row, Line] = changed[n];
    carry_ahead(Line_0{}, Row, Line);
    carry_ahead(Line_1{}, Row, Line);
    carry_ahead(Line_2{}, Row, Line);
    carry_ahead(Line_3{}, Row, Line);
  }
  for (int32_t n = 0; n < touches; ++n) {
    const auto [Row, Line] = touched[n];
    if (Is_Five_Point(Row, Line) == s.listed[Row][Line]) continue;
    s.listed[Row][Line] = !s.listed[Row][Line];
    Forget_Around(Row, Line);
    Mark_Near_Fives(Row, Line, s.listed[Row][Line]);
    if (s.listed[Row][Line]) {
      List_Five_Point(Row, Line);
    } else {
      Unlist_Five_Point(Row, Line);
    }
  }
}

// The classes of the runs a trial stone at t makes with the stone at (Row, Line): at the end
// of the stone's own run the two runs join through it, elsewhere they are the board's.
[[gnu::always_inline]] inline uint32_t Trial_Classes(const Runs &p, std::size_t n) {
  const Trial &t = Four_Trials[n];
  const Runs &r = (&p)[Trial_Steps<RUN_CELLS>[n]];
  const auto i = static_cast<std::size_t>(t.direction);
  int32_t joined = -1;
  if (t.distance > 0 && p.ahead[i] == t.distance - 1)
    joined = 1 + std::min(t.distance + p.back[i], 5) + r.ahead[i];
  else if (t.distance < 0 && p.back[i] == -t.distance - 1)
    joined = 1 + std::min(-t.distance + p.ahead[i], 5) + r.back[i];
  if (joined < 0) return r.classes;
  return (r.classes & ~(3u << (2 * i))) | static_cast<uint32_t>(Run_Class(joined)) << (2 * i);
}

// Each trial read is marked in its cell's readers as it is read.
Result Compute(int32_t Row, int32_t Line, uint32_t *readers) {
  const Colour_State &s = *state;
  Result result{};
  result.valid = true;

  const Runs &p = s.run(Row, Line);
  // The board as prepared, which is the board as it stands.
  const int32_t *const cells = &s.seen(Row, Line);
  const auto &outcome = Five_Outcome[s.overline ? 1 : 0];
  // Only the ends of the stone's own runs and the crossings that already complete a five can
  // add to the count or the direction; every other trial leaves the four count alone.
  uint32_t telling = 0;
  uint8_t outcomes[32];
  auto read = [&](std::size_t n) {
    result.reads |= 1u << n;
    readers[Trial_Steps<SPARE_CELLS>[n]] |= 1u << n;
    return cells[Trial_Steps<BOARD_CELLS>[n]] == EMPTY;
  };
  // At the end of a run the trial's run along the line joins the stone's through it.
  auto end = [&](std::size_t i, std::size_t n, int32_t joined, uint8_t classes) {
    if (!read(n)) return;
    telling |= 1u << n;
    outcomes[n] =
        outcome[(classes & ~(3u << (2 * i))) | static_cast<uint32_t>(Run_Class(joined)) << (2 * i)];
    if (outcomes[n] == 0) result.silent |= 1u << n;
  };
  for (std::size_t i = 0; i < 4; ++i) {
    const int32_t ahead = p.ahead[i], back = p.back[i];
    if (ahead <= 3) {
      const auto n = static_cast<std::size_t>(Trial_At[i][static_cast<std::size_t>(ahead + 6)]);
      const Runs &r = (&p)[Trial_Steps<RUN_CELLS>[n]];
      end(i, n, 1 + std::min(ahead + 1 + back, 5) + r.ahead[i], r.classes);
    }
    if (back <= 3) {
      const auto n = static_cast<std::size_t>(Trial_At[i][static_cast<std::size_t>(4 - back)]);
      const Runs &r = (&p)[Trial_Steps<RUN_CELLS>[n]];
      end(i, n, 1 + std::min(back + 1 + ahead, 5) + r.back[i], r.classes);
    }
  }
  // A five point that is no end of the stone's runs keeps the board's runs.
  for (uint32_t rest = s.near_fives(Row, Line) & ~telling; rest != 0; rest &= rest - 1) {
    const auto n = static_cast<std::size_t>(std::countr_zero(rest));
    if (!read(n)) continue;
    telling |= 1u << n;
    outcomes[n] = outcome[(&p)[Trial_Steps<RUN_CELLS>[n]].classes];
    if (outcomes[n] == 0) result.silent |= 1u << n;
  }
  int32_t chong4 = 0;
  for (uint32_t rest = telling; rest != 0; rest &= rest - 1) {
    const uint8_t o = outcomes[std::countr_zero(rest)];
    if (o >> 2) chong4 = chong4 % 100 + Directions[(o >> 2) - 1].code;
    if (o & 1) ++chong4;
  }
  result.chong4 = chong4;
  // Each five test starts with Find_Six cleared: the last empty trial leaves its own.
  result.six = -1;
  result.six_trial = -1;
  for (int32_t n = 31; n >= 0; --n) {
    const auto k = static_cast<std::size_t>(n);
    result.reads |= 1u << n;
    readers[Trial_Steps<SPARE_CELLS>[k]] |= 1u << n;
    if (cells[Trial_Steps<BOARD_CELLS>[k]] != EMPTY) continue;
    result.six = (outcome[Trial_Classes(p, k)] & 2) != 0 ? 1 : 0;
    result.six_trial = static_cast<int8_t>(n);
    break;
  }
  return result;
}

// Counts the fours of a trial stone afresh and marks the trials it read; out of line, so that
// the kept results are read without its frame.
void Bring_Up_To_Date();

[[gnu::noinline]] void Remember(int32_t Row, int32_t Line) {
  state->result(Row, Line) = Compute(Row, Line, &state->readers(Row, Line));
}

// No stone of the colour within five cells on the stone's lines and no five point within
// the four counter's reach: every trial's runs are too short for five, so the stone makes no
// three and no four.
bool Quiet(int32_t Row, int32_t Line, uint32_t own) {
  return own == 0 && state->near_fives(Row, Line) == 0;
}

#ifdef WEILAN_SELF_CHECK
// The self-check of the sanitized build: every kept table of the prepared colour against a
// fresh build of the same board, crossing by crossing; the first difference stops the program.
[[noreturn]] void Kept_Table_Differs(const char *table, int32_t Row, int32_t Line, int64_t kept,
                                     int64_t fresh) {
  // The board line by line, Row across: x black, o white, . empty, D dead, ? the rest.
  for (int32_t L = 1; L <= MAX; ++L) {
    for (int32_t R = 1; R <= MAX; ++R) {
      const int32_t code = QiZi[R][L];
      std::fputc(code == BLACK   ? 'x'
                 : code == WHITE ? 'o'
                 : code == EMPTY ? '.'
                 : code == DEAD  ? 'D'
                                 : '?',
                 stderr);
    }
    std::fputc('\n', stderr);
  }
  std::fprintf(stderr, "the last update changed %d crossings:", static_cast<int>(last_changes));
  for (int32_t n = 0; n < last_changes; ++n)
    std::fprintf(stderr, " (%d,%d)", static_cast<int>(last_changed[n].Row),
                 static_cast<int>(last_changed[n].Line));
  std::fputc('\n', stderr);
  std::fprintf(stderr,
               "kept table differs from a fresh build: %s of colour %d at (%d,%d) on %d lines: "
               "kept %lld, fresh %lld\n",
               table, static_cast<int>(Kept_State.prepared), static_cast<int>(Row),
               static_cast<int>(Line), static_cast<int>(MAX), static_cast<long long>(kept),
               static_cast<long long>(fresh));
  std::abort();
}

void Check_Against_Fresh_Build() {
  Colour_State &fresh = fresh_build;
  thread_local uint32_t scratch_readers[SPARE_CELLS * SPARE_CELLS];
  Colour_State &kept = *state;
  state = &fresh;
  Build();
  state = &kept;
  auto same = [](const char *table, int32_t Row, int32_t Line, int64_t a, int64_t b) {
    if (a != b) Kept_Table_Differs(table, Row, Line, a, b);
  };
  same("rule", 0, 0, kept.overline, fresh.overline);
  same("size", 0, 0, kept.lines, fresh.lines);
  for (int32_t Row = -4; Row <= MAX + 5; ++Row)
    for (int32_t Line = -4; Line <= MAX + 5; ++Line)
      same("board", Row, Line, kept.seen(Row, Line), fresh.seen(Row, Line));
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      const Runs &a = kept.run(Row, Line), &b = fresh.run(Row, Line);
      for (std::size_t i = 0; i < 4; ++i) {
        static constexpr const char *back[4] = {"run back 100", "run back 200", "run back 300",
                                                "run back 400"};
        static constexpr const char *ahead[4] = {"run ahead 100", "run ahead 200", "run ahead 300",
                                                 "run ahead 400"};
        static constexpr const char *window[4] = {"window 100", "window 200", "window 300",
                                                  "window 400"};
        same(back[i], Row, Line, a.back[i], b.back[i]);
        same(ahead[i], Row, Line, a.ahead[i], b.ahead[i]);
        same(window[i], Row, Line, kept.window(i, Row, Line), fresh.window(i, Row, Line));
      }
      same("run classes", Row, Line, a.classes, b.classes);
      same("five point", Row, Line, kept.listed[Row][Line], fresh.listed[Row][Line]);
      same("five points near", Row, Line, kept.near_fives(Row, Line), fresh.near_fives(Row, Line));
      if (QiZi[Row][Line] != EMPTY) continue;
      const Threes &t = kept.threes(Row, Line);
      if (t.kept) {
        const Threes u = Threes_Of_Windows(fresh, Row, Line);
        same("live threes", Row, Line, t.huo3, u.huo3);
        same("split threes", Row, Line, t.tiao3, u.tiao3);
        same("own stone near", Row, Line, t.own, u.own);
      }
      const Result &r = kept.result(Row, Line);
      if (r.valid) {
        state = &fresh;
        const Result u = Compute(Row, Line, &scratch_readers[Spare_Index(Row, Line)]);
        state = &kept;
        same("four count", Row, Line, r.chong4, u.chong4);
        same("four count six", Row, Line, r.six, u.six);
        same("four count six trial", Row, Line, r.six_trial, u.six_trial);
        // A kept result may still count a trial that a stone has since filled; among the
        // empty trials its silent ones are a fresh count's, and it marks every trial a fresh
        // count reads, each mark also in the trial's readers.
        uint32_t empty = 0;
        for (std::size_t n = 0; n < 32; ++n) {
          const Trial &t = Four_Trials[n];
          if (QiZi[Row + t.dr][Line + t.dl] == EMPTY) empty |= 1u << n;
        }
        same("four count silent trials", Row, Line, r.silent & empty, u.silent);
        same("four count trials unmarked", Row, Line, u.reads & ~r.reads, 0);
        const uint32_t *const readers = &kept.readers(Row, Line);
        uint32_t unread = 0;
        for (std::size_t n = 0; n < 32; ++n)
          if ((r.reads >> n & 1) && !(readers[Trial_Steps<SPARE_CELLS>[n]] >> n & 1))
            unread |= 1u << n;
        same("four count marks not in readers", Row, Line, unread, 0);
      }
    }
  }
  same("five points", 0, 0, kept.five_points, fresh.five_points);
  for (int32_t n = 0; n < kept.five_points; ++n) {
    same("five point row", n, 0, kept.five_point[n].Row, fresh.five_point[n].Row);
    same("five point line", n, 0, kept.five_point[n].Line, fresh.five_point[n].Line);
  }
}
#endif
}  // namespace

void Prepare(int32_t which) {
  Kept_State.prepared = which;
  state = &Kept_State.colours[which == BLACK ? 1 : 0];
  Bring_Up_To_Date();
#ifdef WEILAN_SELF_CHECK
  Check_Against_Fresh_Build();
#endif
}

namespace {

void Bring_Up_To_Date() {
  Colour_State &s = *state;
  if (!s.built || s.lines != MAX || s.overline != Rule_Overline()) {
    Build();
    return;
  }
  // Beyond a few changed crossings, or a change in the margin, a fresh build is the
  // simpler and cheaper way.
  // The rows a window or a run can read lie one after another in both: the board is most
  // often as it was at the last pass of this colour.
  const auto rows = static_cast<std::size_t>(MAX + 10);
  if (std::memcmp(&QiZi[-4][-4], &s.seen(-4, -4), sizeof(int32_t) * BOARD_CELLS * rows) == 0)
    return;
  Crossing changed[MOST_UPDATES];
  int32_t count = 0;
  for (int32_t Row = -4; Row <= MAX + 5; ++Row) {
    if (std::memcmp(&QiZi[Row][-4], &s.seen(Row, -4),
                    sizeof(int32_t) * static_cast<std::size_t>(MAX + 10)) == 0)
      continue;
    for (int32_t Line = -4; Line <= MAX + 5; ++Line) {
      if (QiZi[Row][Line] == s.seen(Row, Line)) continue;
      if (count == MOST_UPDATES || !On_Board(Row, Line)) {
        Build();
        return;
      }
      changed[count++] = {Row, Line};
    }
  }
#ifdef WEILAN_SELF_CHECK
  static_assert(MOST_UPDATES == MOST_CHANGES_SHOWN);
  last_changes = count;
  std::copy(changed, changed + count, last_changed);
#endif
  Update(changed, count);
}

}  // namespace

bool Five(int32_t Row, int32_t Line) {
  const uint8_t o = Five_Outcome[state->overline ? 1 : 0][state->run(Row, Line).classes];
  Find_Six = (o & 2) != 0;
  if (o >> 2) FindChong4s = FindChong4s % 100 + Directions[(o >> 2) - 1].code;
  return (o & 1) != 0;
}

std::span<const Crossing> Five_Points() {
  return {state->five_point, static_cast<std::size_t>(state->five_points)};
}

void Detect(int32_t Row, int32_t Line) {
  Threes &threes = state->threes(Row, Line);
  if (!threes.kept) threes = Threes_Of_Windows(*state, Row, Line);
  FindHuo3s = threes.huo3;
  FindTiao3s = threes.tiao3;
  if (Quiet(Row, Line, threes.own)) {
    // Each five test of the four counter starts with Find_Six cleared.
    FindChong4s = 0;
    for (int32_t n = 31; n >= 0; --n) {
      const Trial &t = Four_Trials[static_cast<std::size_t>(n)];
      if (QiZi[Row + t.dr][Line + t.dl] != EMPTY) continue;
      Find_Six = false;
      break;
    }
    return;
  }
  const Result &r = state->result(Row, Line);
  if (!r.valid) Remember(Row, Line);
  FindChong4s = r.chong4;
  if (r.six >= 0) Find_Six = r.six == 1;
}

}  // namespace trial_tables
