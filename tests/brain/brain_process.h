// The brain as a manager runs it: the real pbrain-weilan in a child process, its standard
// input and output on pipes, lines written and answers read back with a time limit.
#pragma once

#include <optional>
#include <string>
#include <vector>

class Brain_Process {
 public:
  // Starts the brain with the given command-line arguments.
  explicit Brain_Process(const std::vector<std::string> &arguments = {});
  ~Brain_Process();
  Brain_Process(const Brain_Process &) = delete;
  Brain_Process &operator=(const Brain_Process &) = delete;

  // Writes the bytes as they are, and a line with the manager's CR LF.
  void Write(const std::string &bytes);
  void Send(const std::string &line) { Write(line + "\r\n"); }
  // The next line of the answer without its line end; none when the brain ended its output
  // or stayed silent for `seconds`.
  std::optional<std::string> Read_Line(double seconds = 120);
  // Sends the line and reads one answer line.
  std::string Ask(const std::string &line);
  // Closes the brain's input.
  void Close_Input();
  // Waits for the brain to end; its exit code, or -1 when it was ended by a signal or is
  // still running after `seconds`.
  int Wait_Exit(double seconds = 30);
  // Everything the brain wrote on standard error so far.
  std::string Error_Output();
  // Every byte the brain wrote on standard output that was not yet read as a line.
  std::string Unread_Output(double seconds);

 private:
  bool Fill(int descriptor, std::string &into, double seconds);

  int pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  int errors_ = -1;
  std::string pending_;
  std::string error_text_;
  bool exited_ = false;
  int exit_code_ = -1;
};
