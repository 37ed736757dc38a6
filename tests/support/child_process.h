#pragma once

#include <csignal>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "support/eventually.h"
#include "support/temp_folder.h"

// Another program, with its output kept. It never outlives this object or the thread that made it.
// To change its environment, start it through `env`.
class ChildProcess {
 public:
  explicit ChildProcess(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const std::string output = mFolder.Path() / "output", errors = mFolder.Path() / "errors";
    mId = fork();
    if (mId < 0) throw std::runtime_error("cannot start " + command.front());
    if (mId > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(creat(output.c_str(), 0600), STDOUT_FILENO);
    dup2(creat(errors.c_str(), 0600), STDERR_FILENO);
    execvp(arguments.front(), arguments.data());
    _exit(127);
  }
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess() {
    Signal(SIGTERM);
    Wait();
  }

  pid_t Id() const { return mId; }
  std::string Output() const { return engine::ReadFile(mFolder.Path() / "output").value_or(""); }
  std::string Errors() const { return engine::ReadFile(mFolder.Path() / "errors").value_or(""); }

  bool HasEnded() {
    if (int status = 0; !mStatus && waitpid(mId, &status, WNOHANG) == mId) mStatus = status;
    return mStatus.has_value();
  }

  void Signal(int signal) {
    if (!HasEnded()) kill(mId, signal);
  }

  // The exit code, or minus the signal that ended the program. One that hangs is killed.
  int Wait() {
    while (!Eventually([this] { return HasEnded(); })) Signal(SIGKILL);
    return WIFEXITED(*mStatus) ? WEXITSTATUS(*mStatus) : -WTERMSIG(*mStatus);
  }

 private:
  TempFolder mFolder;
  pid_t mId;
  std::optional<int> mStatus;
};
