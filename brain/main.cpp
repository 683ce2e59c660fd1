// pbrain-weilan: the game's computer player as a brain for five-in-a-row tournament
// managers, speaking their protocol on standard input and output.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "brain/input_lines.h"
#include "brain/protocol_text.h"
#include "brain/session.h"

namespace {

// Checks the optional level, then answers the manager's lines one at a time until the input ends.
// A refused argument returns 2 before the reader thread exists, since leaving main later would
// wait in its destructor for the end of input.
constexpr int32_t STRONGEST_LEVEL = 100;
constexpr int32_t WEAKEST_LEVEL = 20;

const char *const USAGE =
    "usage: pbrain-weilan [LEVEL]\n"
    "Plays five in a row (freestyle, boards of 7 to 21 lines) for a tournament manager\n"
    "on standard input and output. LEVEL is the difficulty from 20 to 100 (default 100,\n"
    "the strongest).\n";

void Write_Line(const std::string &line) {
  const std::string text = line + "\r\n";
  std::fwrite(text.data(), 1, text.size(), stdout);
  // A pipe is fully buffered, so without the flush the answer would stay here while the manager
  // waits for it.
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char **argv) {
  int32_t level = STRONGEST_LEVEL;
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(USAGE, stdout);
    return 0;
  }
  if (argc > 2) {
    std::fputs(USAGE, stderr);
    return 2;
  }
  if (argc == 2) {
    const auto given = Parse_Number(argv[1]);
    // Both bounds are allowed: 20 and 100 pass, 19 and 101 do not. The empty result is tested
    // first, before the value is read.
    if (!given || *given < WEAKEST_LEVEL || *given > STRONGEST_LEVEL) {
      std::fprintf(stderr, "pbrain-weilan: the level must be a number from %d to %d\n%s",
                   WEAKEST_LEVEL, STRONGEST_LEVEL, USAGE);
      return 2;
    }
    level = *given;
  }
  Brain_Session session(level);
  Input_Lines input(STDIN_FILENO, MAX_LINE_LENGTH);
  while (const auto line = input.Next()) {
    // All answers to a line are written before the next is taken; lines arriving meanwhile wait in
    // the queue.
    for (const std::string &answer : session.Handle(line->text, line->arrived)) Write_Line(answer);
  }
  return 0;
}
