// Running a piece of a test in a forked child: for work that is killed on
// purpose, that changes process limits, or that must run as an ordinary user.
#pragma once

#include <grp.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace vmtest {

// The account the permission tests run as when the tests run as root, whom
// permission bits do not bind.
inline constexpr uid_t kUnprivilegedId = 65534;

inline bool RunningAsRoot() { return ::geteuid() == 0; }

// Hands a folder tree to the unprivileged account, so that a child which drops
// to it owns what it writes, as a player owns his saves.
inline void GiveToUnprivilegedUser(const std::filesystem::path& root) {
  if (!RunningAsRoot()) return;
  std::error_code ec;
  ::lchown(root.c_str(), kUnprivilegedId, kUnprivilegedId);
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    ::lchown(it->path().c_str(), kUnprivilegedId, kUnprivilegedId);
  }
}

// In a child: drops root to the unprivileged account; false if that failed.
inline bool DropToUnprivilegedUser() {
  if (!RunningAsRoot()) return true;
  return ::setgroups(0, nullptr) == 0 && ::setgid(kUnprivilegedId) == 0 &&
         ::setuid(kUnprivilegedId) == 0 && ::geteuid() == kUnprivilegedId;
}

struct ChildResult {
  bool exitedNormally = false;
  int exitCode = -1;
  std::string output;  // what the child's body returned
};

// Runs body() in a forked child and returns what it returned. The child ends
// with _exit, so none of the parent's test machinery runs twice.
template <typename Body>
ChildResult RunInChild(Body body) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    const std::string out = body();
    std::size_t done = 0;
    while (done < out.size()) {
      const ssize_t n = ::write(fds[1], out.data() + done, out.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::close(fds[1]);
    ::_exit(0);
  }
  ::close(fds[1]);
  ChildResult result;
  if (pid < 0) {
    ::close(fds[0]);
    return result;
  }
  char buffer[4096];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) {
    result.output.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  result.exitedNormally = WIFEXITED(status);
  result.exitCode = result.exitedNormally ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace vmtest
