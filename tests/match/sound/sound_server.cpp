// The daemon and the recorder run as children of the test that die with it (a parent-death
// signal), so no server outlives a crashed or killed test; the folder goes with the server.
#include "tests/match/sound/sound_server.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

// Each helper process is started by Spawn and ended by End_Child. The constructor makes the folder
// and sets the client variables before Start launches the daemon, and Start then polls the socket
// until a connection succeeds. The recorder writes into that same folder and Stop_Recording reads
// the file back, so the folder is removed last. Startup problems are kept as text in failure_
// instead of being thrown.
extern char **environ;

namespace {

constexpr const char *Sink = "weilan_test";

// Polls every 10 ms because waitpid has no time limit of its own. ECHILD counts as gone too: the
// child was already reaped.
bool Wait_For_Exit(pid_t child, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    const pid_t r = waitpid(child, &status, WNOHANG);
    if (r == child || (r < 0 && errno == ECHILD)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

}  // namespace

pid_t Spawn(const std::vector<std::string> &argv, const std::vector<std::string> &environment) {
  // Everything the child needs is made before the fork: after it, only exec-safe calls.
  std::vector<std::string> env_strings(environment);
  for (char **e = environ; *e != nullptr; ++e) env_strings.emplace_back(*e);
  std::vector<char *> envp;
  // These pointers reach into env_strings, so that vector must not change from here on.
  for (auto &s : env_strings) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::vector<std::string> args(argv);
  std::vector<char *> argp;
  for (auto &s : args) argp.push_back(s.data());
  argp.push_back(nullptr);
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child != 0) return child;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // If the parent died between fork and prctl, no death signal would ever come; the changed parent
  // id reveals that.
  if (getppid() != parent) _exit(127);
  const int null = open("/dev/null", O_RDWR);
  dup2(null, STDIN_FILENO);
  dup2(null, STDOUT_FILENO);
  // Earlier entries win: ours come first, so they override the inherited ones.
  execvpe(argp[0], argp.data(), envp.data());
  // Reached only when exec fails. The caller has a valid id even then and learns of it only by the
  // child's exit. _exit skips the exit handlers and buffers copied from the test.
  _exit(127);
}

void End_Child(pid_t child) {
  // kill with 0 or -1 would signal a whole group of processes, not one child.
  if (child <= 0) return;
  kill(child, SIGTERM);
  if (Wait_For_Exit(child, std::chrono::seconds(1))) return;
  kill(child, SIGKILL);
  Wait_For_Exit(child, std::chrono::seconds(5));
}

Private_Sound_Server::Private_Sound_Server() {
  const char *base = std::getenv("XDG_RUNTIME_DIR");
  std::string pattern = std::string(base != nullptr ? base : "/tmp") + "/weilan-sound-XXXXXX";
  // mkdtemp fills in the X's in place. On failure folder_ stays empty, which Start and the
  // destructor take as nothing to do.
  if (mkdtemp(pattern.data()) == nullptr) {
    failure_ = "no folder for the sound server";
    return;
  }
  folder_ = pattern;
  std::ofstream(folder_ + "/client.conf") << "autospawn = no\n";
  setenv("PULSE_SERVER", Address().c_str(), 1);
  setenv("PULSE_CLIENTCONFIG", (folder_ + "/client.conf").c_str(), 1);
  Start();
}

Private_Sound_Server::~Private_Sound_Server() {
  // A stopped daemon would not act on SIGTERM until continued, so it is woken first.
  Hang(false);
  End_Child(recorder_);
  Stop();
  if (!folder_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
}

void Private_Sound_Server::Start() {
  if (folder_.empty() || running_) return;
  std::filesystem::remove(folder_ + "/native");
  const std::string log = folder_ + "/daemon.log";
  daemon_ = Spawn(
      {"pulseaudio", "-n", "--daemonize=no", "--use-pid-file=no", "--system=no",
       "--exit-idle-time=-1", "--realtime=no", "--high-priority=no", "--log-target=file:" + log,
       "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + folder_ + "/native", "-L",
       std::string("module-null-sink rate=44100 format=s16le channels=2 sink_name=") + Sink},
      {"HOME=" + folder_, "XDG_RUNTIME_DIR=" + folder_, "XDG_CONFIG_HOME=" + folder_ + "/config",
       "PULSE_RUNTIME_PATH=" + folder_ + "/runtime", "PULSE_STATE_PATH=" + folder_ + "/state",
       "DBUS_SESSION_BUS_ADDRESS=unix:path=" + folder_ + "/no-bus"});
  if (daemon_ < 0) {
    failure_ = "could not start pulseaudio";
    return;
  }
  for (int i = 0; i < 1000 && !running_; ++i) {
    int status = 0;
    if (waitpid(daemon_, &status, WNOHANG) == daemon_) {
      // Already reaped, so the id must not be signalled again: the system may reuse it.
      daemon_ = -1;
      std::ifstream in(log);
      failure_ = "pulseaudio ended at once: " + std::string(std::istreambuf_iterator<char>(in), {});
      return;
    }
    running_ = Answers();
    if (!running_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // daemon_ keeps its id here, so Stop still ends the unresponsive process.
  if (!running_) failure_ = "pulseaudio did not answer within 10 s";
}

void Private_Sound_Server::Stop() {
  End_Child(daemon_);
  daemon_ = -1;
  running_ = false;
}

void Private_Sound_Server::Hang(bool hang) {
  if (daemon_ > 0) kill(daemon_, hang ? SIGSTOP : SIGCONT);
}

// A bare connect, closed at once: it shows that the socket is listening, without any exchange of
// the sound protocol.
bool Private_Sound_Server::Answers() const {
  const int s = socket(AF_UNIX, SOCK_STREAM, 0);
  if (s < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = folder_ + "/native";
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  const bool ok = connect(s, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
  close(s);
  return ok;
}

bool Private_Sound_Server::Start_Recording() {
  const std::string file = folder_ + "/recording.raw";
  // With the old file gone, a size above zero can only come from the new recorder.
  std::filesystem::remove(file);
  recorder_ =
      Spawn({"parec", "--server=" + Address(), "--device=" + std::string(Sink) + ".monitor",
             "--raw", "--format=s16le", "--rate=44100", "--channels=2", "--latency-msec=20", file},
            {});
  // The monitor gives silence while nothing plays, so the file grows once recording runs.
  for (int i = 0; i < 1000 && recorder_ > 0; ++i) {
    std::error_code e;
    // On an error file_size returns the largest unsigned value, which is also above zero, hence
    // the check of e.
    if (std::filesystem::file_size(file, e) > 0 && !e) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

std::vector<int16_t> Private_Sound_Server::Stop_Recording() {
  if (recorder_ > 0) kill(recorder_, SIGINT);
  if (!Wait_For_Exit(recorder_, std::chrono::seconds(2))) End_Child(recorder_);
  recorder_ = -1;
  std::ifstream in(folder_ + "/recording.raw", std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  std::vector<int16_t> frames(bytes.size() / sizeof(int16_t));
  std::memcpy(frames.data(), bytes.data(), frames.size() * sizeof(int16_t));
  // Keeps whole stereo frames: 11 bytes give 5 samples, and dropping the last leaves 2 frames.
  if (frames.size() % 2 != 0) frames.pop_back();
  return frames;
}

void Stall_This_Process(int milliseconds) {
  const pid_t me = getpid();
  // A stopped process cannot wake itself, so a child does the waiting.
  const pid_t child = fork();
  if (child == 0) {
    kill(me, SIGSTOP);
    // Nanoseconds must stay below a second: 1500 ms becomes 1 s and 500000000 ns.
    const timespec pause{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    nanosleep(&pause, nullptr);
    kill(me, SIGCONT);
    _exit(0);
  }
  // Reaps the child, and returns only after the whole stall, since the child exits after sending
  // SIGCONT.
  if (child > 0) waitpid(child, nullptr, 0);
}
