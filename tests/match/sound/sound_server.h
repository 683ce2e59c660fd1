// A sound server of the test's own: a private PulseAudio daemon with one null sink, a recording
// of what that sink played, and a stall of the whole test process as a busy machine makes one.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

// Runs `argv` with `environment` added, in a child that dies with the test process whatever
// ends it; returns the child's id, or -1.
pid_t Spawn(const std::vector<std::string> &argv, const std::vector<std::string> &environment);
// Ends a child of ours: a polite signal, then SIGKILL when it has not gone within a second.
void End_Child(pid_t child);

class Private_Sound_Server {
 public:
  // Starts the daemon in a fresh runtime folder, and points this process's sound clients (Qt's
  // included) at it alone, with starting a server of their own forbidden.
  Private_Sound_Server();
  // Ends the daemon and removes its folder.
  ~Private_Sound_Server();
  Private_Sound_Server(const Private_Sound_Server &) = delete;
  Private_Sound_Server &operator=(const Private_Sound_Server &) = delete;

  // Whether the daemon accepts clients; what it said otherwise.
  bool Running() const { return running_; }
  const std::string &Failure() const { return failure_; }
  const std::string &Folder() const { return folder_; }
  // The server's address, as the sound clients take it.
  std::string Address() const { return "unix:" + folder_ + "/native"; }

  // Stops the daemon with SIGSTOP, as a server that no longer answers, or lets it go on.
  void Hang(bool hang);

  // Records everything the null sink plays into a file, until Stop_Recording; false when the
  // recorder did not start.
  bool Start_Recording();
  // The stereo frames recorded, interleaved 16-bit.
  std::vector<int16_t> Stop_Recording();

 private:
  void Start();
  void Stop();
  bool Answers() const;

  std::string folder_;
  std::string failure_;
  bool running_ = false;
  pid_t daemon_ = -1;
  pid_t recorder_ = -1;
};

// Stops this whole process with SIGSTOP for `milliseconds`, as a loaded machine or a debugger
// does, and lets it go on with SIGCONT; a child of ours sends both.
void Stall_This_Process(int milliseconds);
