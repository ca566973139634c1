#include "update/bv_process.h"

#include <errno.h>
#include <fcntl.h>
#include <linux/close_range.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char **environ;

namespace {

// Marks every descriptor from 3 up close-on-exec, so the started program inherits only 0 to 2.
void cloexec_from_3(void) {
    syscall(SYS_close_range, 3u, ~0u, CLOSE_RANGE_CLOEXEC);
}

std::vector<char *> argv_of(const char *program, const char *const *args) {
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program));
    for (const char *const *a = args; a && *a; ++a) argv.push_back(const_cast<char *>(*a));
    argv.push_back(nullptr);
    return argv;
}

int wait_child(pid_t pid, int *code) {
    int st = 0;
    for (;;) {
        pid_t r = waitpid(pid, &st, 0);
        if (r == pid) break;
        if (r < 0 && errno == EINTR) continue;
        return 1;  // started, but its end cannot be read
    }
    if (code) *code = WIFEXITED(st) ? WEXITSTATUS(st) : 1;
    return 1;
}

int spawn_waited(const char *program, char *const *argv, const char *cwd, int *code, int hidden) {
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    if (cwd) posix_spawn_file_actions_addchdir_np(&fa, cwd);
    if (hidden) {
        // Opened after the change of folder, so a relative log lands in the program's working folder.
        if (cwd)
            posix_spawn_file_actions_addopen(&fa, 1, "update.log", O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW,
                                             0644);
        else
            posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&fa, 1, 2);
    }
    posix_spawn_file_actions_addclosefrom_np(&fa, 3);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, program, &fa, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) return 0;
    int status = 0;
    wait_child(pid, &status);
    // posix_spawn reports a failed exec as the child's exit 127 on some systems; here it fails the
    // call itself, so 127 is the program's own code.
    if (code) *code = status;
    return 1;
}

// Double fork: the middle process ends at once and is reaped here; the program, its child, is
// adopted by init in a session of its own. A close-on-exec pipe tells whether the exec happened.
int spawn_detached(const char *program, char *const *argv, const char *cwd, int hidden) {
    int pfd[2];
    if (pipe2(pfd, O_CLOEXEC) != 0) return 0;
    pid_t mid = fork();
    if (mid < 0) {
        close(pfd[0]);
        close(pfd[1]);
        return 0;
    }
    if (mid == 0) {
        // Only async-signal-safe calls from here on.
        pid_t pid = fork();
        if (pid != 0) _exit(pid < 0 ? 1 : 0);
        setsid();
        int err = 0;
        int in = open("/dev/null", O_RDONLY);
        if (in < 0 || dup2(in, 0) < 0) err = errno ? errno : EIO;
        if (in > 0) close(in);
        if (!err && cwd && chdir(cwd) != 0) err = errno;
        if (!err && hidden) {
            int out = cwd ? open("update.log", O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW, 0644)
                          : open("/dev/null", O_WRONLY);
            if (out < 0 || dup2(out, 1) < 0 || dup2(out, 2) < 0) err = errno ? errno : EIO;
            if (out > 2) close(out);
        }
        if (!err) {
            cloexec_from_3();
            execve(program, argv, environ);
            err = errno;
        }
        ssize_t w = write(pfd[1], &err, sizeof err);
        (void)w;
        _exit(127);
    }
    close(pfd[1]);
    int st = 0;
    while (waitpid(mid, &st, 0) < 0 && errno == EINTR) {}
    int err = 0;
    ssize_t n;
    do {
        n = read(pfd[0], &err, sizeof err);
    } while (n < 0 && errno == EINTR);
    close(pfd[0]);
    if (!WIFEXITED(st) || WEXITSTATUS(st) != 0) return 0;
    // Nothing read: the pipe closed at the exec.
    return n == 0 ? 1 : 0;
}

}  // namespace

int spawn_win(const char *program, const char *const *args, const char *cwd, int wait, int *code,
              int hidden) {
    if (!program || !*program) return 0;
    std::vector<char *> argv = argv_of(program, args);
    if (wait) return spawn_waited(program, argv.data(), cwd, code, hidden);
    return spawn_detached(program, argv.data(), cwd, hidden);
}

int bv_run_wait(const char *program, const char *const *args, const char *cwd, int *code) {
    return spawn_win(program, args, cwd, 1, code, 1);
}

int bv_spawn(const char *program, const char *const *args, const char *cwd) {
    return spawn_win(program, args, cwd, 0, nullptr, 0);
}

uint32_t bv_current_pid(void) {
    return static_cast<uint32_t>(getpid());
}
