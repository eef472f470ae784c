#pragma once
// wuselix-sim as a child process: its exit status and what it printed, for tests of the
// runner itself. Its standard input is whatever file descriptor the test hands over.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace wuselix::test {

struct SimRun {
    int exitCode = -1;    // -1 when a signal ended it
    int signal = 0;       // that signal
    std::string output;   // standard output
    std::string errors;   // standard error
};

// Starts wuselix-sim with args and stdinFd as its standard input (-1: closed). Its outputs
// go to files (standard error to outputFile + ".err"), so that the test can feed standard
// input without a deadlock. A run that
// hangs is ended by an alarm after a minute, which the test then sees as signal 14.
inline pid_t startSim(const std::vector<std::string>& args, int stdinFd, const std::string& outputFile) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (stdinFd < 0) close(0);
        else if (stdinFd != 0) dup2(stdinFd, 0);
        const int out = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        const int err = open((outputFile + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(err, 2);
        std::vector<char*> argv = {const_cast<char*>(WUSELIX_SIM)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        signal(SIGPIPE, SIG_DFL);
        alarm(60);
        execv(WUSELIX_SIM, argv.data());
        _exit(127);
    }
    return pid;
}

inline SimRun finishSim(pid_t pid, const std::string& outputFile) {
    int status = 0;
    waitpid(pid, &status, 0);
    SimRun r;
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    const auto take = [](const std::string& file) {
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        std::remove(file.c_str());
        return text.str();
    };
    r.output = take(outputFile);
    r.errors = take(outputFile + ".err");
    return r;
}

// A run with the given script on standard input and args on the command line.
inline SimRun runSim(const std::string& script, const std::vector<std::string>& args = {}) {
    const std::string base = testing::TempDir() + "sim-" + std::to_string(getpid());
    const std::string input = base + ".wsim", output = base + ".out";
    std::ofstream(input, std::ios::binary) << script;
    const int fd = open(input.c_str(), O_RDONLY);
    const SimRun r = finishSim(startSim(args, fd, output), output);
    close(fd);
    std::remove(input.c_str());
    return r;
}

}  // namespace wuselix::test
