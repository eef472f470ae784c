// The helper that runs a piece of a test in a child process: a child that hangs is ended and
// named as a failure, so that it cannot hang the whole test run.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "ChildProcess.h"

namespace wuselix::test {
namespace {

// What the failure check below may touch: no locals there.
pid_t hung = 0;
int status = -1;

TEST(ChildProcess, AFinishedChildGivesItsExitStatus) {
    EXPECT_EQ(WEXITSTATUS(waitFor(child([] { throw std::runtime_error("broken"); }))), 1);
    EXPECT_EQ(waitFor(child([] {})), 0);
}

TEST(ChildProcess, AHungChildIsKilledAtTheBoundAndFailsTheTest) {
    hung = child([] {
        for (;;) pause();
    });
    EXPECT_NONFATAL_FAILURE(status = waitFor(hung, std::chrono::milliseconds(200)),
                            "still running after 200 ms");
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

}  // namespace
}  // namespace wuselix::test
