// The child's choice and its state sent back over a pipe.
#include "brain/forked_choice.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <type_traits>

#include "game/computer_turn.h"
#include "game/globals.h"
#include "game/random.h"

namespace {

// Everything the brain keeps between moves lives in the program state and the generator.
struct Child_Result {
  int32_t code;
  uint32_t random;
  Game_State state;
};
static_assert(std::is_trivially_copyable_v<Game_State>);

// Ten steps below normal: a tenth of a normal process's share of a busy processor.
constexpr int CHILD_NICENESS = 10;

// One result at a time, outside the stack: a few tens of kilobytes.
Child_Result received;

// Children killed or finished are reaped as later moves begin; none is left waiting long.
void Reap_Ended_Children() {
  while (waitpid(-1, nullptr, WNOHANG) > 0) {
  }
}

// The child's whole life: choose, write the result, end without running any exit handler
// (they belong to the parent, as do its other threads, which the child does not have).
[[noreturn]] void Choose_In_Child(int32_t level, const Game_State &start, int output,
                                  pid_t parent) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(0);
  // The parent must answer at the deadline whatever the child does: on a busy machine the
  // child yields the processor to it, and to the manager that reads the answer.
  setpriority(PRIO_PROCESS, 0, CHILD_NICENESS);
  Program_State = start;
  Set_JiBie = level;
  tot = level;
  static Child_Result result;
  result.code = Choose_Computer_Move();
  result.random = Program_Random.State();
  result.state = Program_State;
  const char *bytes = reinterpret_cast<const char *>(&result);
  std::size_t done = 0;
  while (done < sizeof result) {
    const ssize_t count = write(output, bytes + done, sizeof result - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    done += static_cast<std::size_t>(count);
  }
  _exit(0);
}

}  // namespace

Forked_Choice::Forked_Choice(int32_t level, const Game_State &start) {
  Reap_Ended_Children();
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return;
  const pid_t parent = getpid();
  child_ = fork();
  if (child_ == 0) {
    close(ends[0]);
    Choose_In_Child(level, start, ends[1], parent);
  }
  close(ends[1]);
  if (child_ < 0) {
    close(ends[0]);
    return;
  }
  result_ = ends[0];
}

Forked_Choice::~Forked_Choice() {
  if (child_ > 0) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, WNOHANG);
  }
  if (result_ >= 0) close(result_);
}

std::optional<int32_t> Forked_Choice::Wait(Brain_Time deadline) {
  if (!Started()) return std::nullopt;
  char *bytes = reinterpret_cast<char *>(&received);
  std::size_t done = 0;
  while (done < sizeof received) {
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left <= Brain_Duration::zero()) return std::nullopt;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(left - seconds);
    const timespec wait{static_cast<time_t>(seconds.count()),
                        static_cast<long>(nanoseconds.count())};
    pollfd watched{result_, POLLIN, 0};
    const int ready = ppoll(&watched, 1, &wait, nullptr);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) continue;
    const ssize_t count = read(result_, bytes + done, sizeof received - done);
    if (count < 0 && errno == EINTR) continue;
    // The child ended without its whole result: it failed, and the caller's move stands.
    if (count <= 0) return std::nullopt;
    done += static_cast<std::size_t>(count);
  }
  Program_State = received.state;
  Program_Random = Random_Generator(received.random);
  return received.code;
}
