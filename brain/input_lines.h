// The manager's lines, read from standard input on a thread of their own, so that END
// quits the brain at once even while the engine is thinking.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// A line as it came, with the moment it arrived: a move's time runs from there.
struct Input_Line {
  std::string text;
  std::chrono::steady_clock::time_point arrived;
};

class Input_Lines {
 public:
  // Starts reading the file descriptor; END on a line of its own ends the process at once,
  // writing nothing. Lines end with CR LF, LF or CR; a line longer than `longest` is cut
  // there, and what is handed on is still longer than `longest`, so the reader sees it.
  Input_Lines(int descriptor, std::size_t longest);
  ~Input_Lines();
  Input_Lines(const Input_Lines &) = delete;
  Input_Lines &operator=(const Input_Lines &) = delete;

  // The next line, waiting for it; none once the input has ended.
  std::optional<Input_Line> Next();

 private:
  void Read_All();
  void Hand_On(std::string line);

  int descriptor_;
  std::size_t longest_;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<Input_Line> lines_;
  bool ended_ = false;
  std::thread reader_;
};
