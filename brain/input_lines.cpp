// Splitting standard input into lines on the reader thread, and END handled there.
#include "brain/input_lines.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "brain/protocol_text.h"

// A reader thread cuts the input into lines and queues each with its arrival time, and Next takes
// them off in order on the caller's thread. The mutex guards the queue and the end flag. The
// thread is the class's last member, so all it uses exists before it starts.
Input_Lines::Input_Lines(int descriptor, std::size_t longest)
    : descriptor_(descriptor), longest_(longest), reader_([this] { Read_All(); }) {}

Input_Lines::~Input_Lines() {
  reader_.join();
}

std::optional<Input_Line> Input_Lines::Next() {
  std::unique_lock lock(mutex_);
  // Lines still queued when the input ends are handed out first.
  arrived_.wait(lock, [this] { return !lines_.empty() || ended_; });
  if (lines_.empty()) return std::nullopt;
  Input_Line line = std::move(lines_.front());
  lines_.pop_front();
  return line;
}

void Input_Lines::Hand_On(std::string line) {
  if (Split_Command(line).word == "END" && Trim(Split_Command(line).rest).empty()) {
    // Ends the process from the reader thread without destructors or exit handlers, so nothing
    // waits for the other thread.
    std::_Exit(EXIT_SUCCESS);
  }
  const auto now = std::chrono::steady_clock::now();
  std::lock_guard lock(mutex_);
  lines_.push_back({std::move(line), now});
  arrived_.notify_one();
}

void Input_Lines::Read_All() {
  std::string line;
  bool cut = false;  // the current line is past its longest and its rest is dropped
  char buffer[4096];
  while (true) {
    const ssize_t count = read(descriptor_, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    for (ssize_t i = 0; i < count; ++i) {
      const char c = buffer[i];
      // CR LF matches twice, so an empty line follows the text.
      if (c == '\r' || c == '\n') {
        Hand_On(std::move(line));
        line.clear();
        cut = false;
      } else if (!cut) {
        line += c;
        // With a longest of 3, "abcde" is kept as "abcd".
        cut = line.size() > longest_;
      }
    }
  }
  if (!line.empty()) Hand_On(std::move(line));
  std::lock_guard lock(mutex_);
  ended_ = true;
  arrived_.notify_one();
}
