#pragma once
// Running a piece of a test in a child process, for kills and concurrent writers.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>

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

// The child's wait status. A child still running after the bound is killed and the test
// fails, so that a hung child ends its test instead of the whole run; the bound is generous
// because a busy machine makes every child slow.
inline int waitFor(pid_t pid, std::chrono::milliseconds bound = std::chrono::minutes(2)) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "child " << pid << " still running after " << bound.count() << " ms";
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return status;
}

}  // namespace wuselix::test
