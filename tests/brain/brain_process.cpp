// Running pbrain-weilan on pipes: fork and exec, poll with a time limit, reap the child.
#include "tests/brain/brain_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace {

// Close-on-exec keeps the raw pipe ends out of every program started later. A child that inherited
// the write end of its own input would never see that input end when Close_Input closes this
// side's copy.
void Make_Pipe(int ends[2]) {
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
}

}  // namespace

Brain_Process::Brain_Process(const std::vector<std::string> &arguments) {
  int in[2], out[2], err[2];
  Make_Pipe(in);
  Make_Pipe(out);
  Make_Pipe(err);
  std::vector<std::string> words{WEILAN_BRAIN_PROGRAM};
  words.insert(words.end(), arguments.begin(), arguments.end());
  // The pointers lead into the strings of words, which must stay unchanged until execv; the null
  // pointer ends the list.
  std::vector<char *> argv;
  for (std::string &word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    // The descriptors made by dup2 do not carry the close-on-exec flag, so just these three
    // survive execv.
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    execv(argv[0], argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and the stream buffers copied
    // from the test, and Wait_Exit then gives 127.
    _exit(127);
  }
  // With the child's ends closed here, a read of output_ or errors_ meets the end of the stream
  // once the brain is gone.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  input_ = in[1];
  output_ = out[0];
  errors_ = err[0];
  // A brain that quit must not take the test with it through SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
}

Brain_Process::~Brain_Process() {
  // A brain whose end the test did not wait for must end cleanly at the end of its input:
  // a sanitizer report makes it end otherwise.
  const bool awaited = exited_;
  // The input is closed before the wait, since the end of input is what tells a brain still
  // running to quit.
  Close_Input();
  const int code = Wait_Exit(30);
  if (!exited_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (!awaited && code != 0) {
    ADD_FAILURE() << "the brain ended with " << code << ": " << Error_Output();
  }
  close(output_);
  close(errors_);
}

void Brain_Process::Write(const std::string &bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t count = write(input_, bytes.data() + done, bytes.size() - done);
    // A failed write is dropped without a word; the test notices it by the answer that does not
    // come.
    if (count <= 0) return;
    done += static_cast<std::size_t>(count);
  }
}

// False stands alike for silence, the end of the stream and an error, so callers simply stop
// reading.
bool Brain_Process::Fill(int descriptor, std::string &into, double seconds) {
  pollfd watched{descriptor, POLLIN, 0};
  if (poll(&watched, 1, static_cast<int>(seconds * 1000)) <= 0) return false;
  char buffer[4096];
  const ssize_t count = read(descriptor, buffer, sizeof buffer);
  if (count <= 0) return false;
  into.append(buffer, static_cast<std::size_t>(count));
  return true;
}

std::optional<std::string> Brain_Process::Read_Line(double seconds) {
  // The deadline is fixed once, so bytes that trickle in without a line end do not prolong the
  // wait.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (true) {
    const std::size_t end = pending_.find_first_of("\r\n");
    if (end != std::string::npos) {
      std::string line = pending_.substr(0, end);
      std::size_t next = end + 1;
      // CR LF counts as one line end: with "7,7\r\n" pending, end is 3 and next becomes 5.
      if (pending_[end] == '\r' && next < pending_.size() && pending_[next] == '\n') ++next;
      pending_.erase(0, next);
      return line;
    }
    const double left =
        std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0 || !Fill(output_, pending_, left)) return std::nullopt;
  }
}

std::string Brain_Process::Ask(const std::string &line) {
  Send(line);
  return Read_Line().value_or("<no answer>");
}

void Brain_Process::Close_Input() {
  if (input_ >= 0) close(input_);
  input_ = -1;
}

int Brain_Process::Wait_Exit(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // A child can be reaped only once, so exited_ and exit_code_ keep the result for later calls.
  while (!exited_) {
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      exited_ = true;
      exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      break;
    }
    if (std::chrono::steady_clock::now() > deadline) return -1;
    usleep(10000);
  }
  return exit_code_;
}

std::string Brain_Process::Error_Output() {
  // Stops at the first half second of silence or at the end of the stream. The text is kept, so a
  // later call returns it again.
  while (Fill(errors_, error_text_, 0.5)) {
  }
  return error_text_;
}

std::string Brain_Process::Unread_Output(double seconds) {
  // The limit holds for each read, not for the whole call; pending_ is emptied afterwards.
  while (Fill(output_, pending_, seconds)) {
  }
  std::string rest;
  rest.swap(pending_);
  return rest;
}
