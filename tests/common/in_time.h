// Runs a piece of code in a child process that is stopped after a few seconds and may take 2 GiB of
// address space, for loads that must not wait on a FIFO or read a device for ever: the child's exit
// code, or -1 when it had to be stopped (or died).
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

inline int exit_code_in_time(unsigned seconds, const std::function<int()> &body) {
    pid_t pid = fork();
    if (pid < 0) return -2;
    if (pid == 0) {
        struct rlimit as = {2ull << 30, 2ull << 30};
        setrlimit(RLIMIT_AS, &as);
        alarm(seconds);
        _exit(body());
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -2;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
