#pragma once
// Running a piece of a test in a child process, for kills and concurrent writers.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>

namespace wuselix::test {

// Runs body in a child process and returns its pid. The child never returns into the test
// program: it ends with 0, or 1 when body threw.
template <class Body>
pid_t child(Body body) {
    const pid_t pid = fork();
    if (pid == 0) {
        try {
            body();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "child: %s\n", e.what());
            _exit(1);
        }
        _exit(0);
    }
    return pid;
}

// The child's wait status.
inline int waitFor(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

}  // namespace wuselix::test
