// Shared pieces of the launcher tests: a temporary HOME with the XDG folders inside it, files, the
// records of the echo program, and running a program with its standard error captured.
#pragma once
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "common/temp_dir.h"
#include "launcher/core/options.h"
#include "platform/fs/bv_fs.h"

extern char **environ;

namespace lc {

inline bool put(const std::string &path, const std::string &data, mode_t mode = 0644) {
    size_t cut = path.rfind('/');
    if (cut != std::string::npos) bv_fs_mkdirs(path.substr(0, cut).c_str());
    bool ok = bv_fs_save(path.c_str(), data.data(), data.size()) == 1;
    return ok && chmod(path.c_str(), mode) == 0;
}

#ifdef BV_TEST_FAULT
// LD_PRELOAD=<the fault library>, for a program run's environment (built with +=: GCC 12 reads a false
// overread into the one-expression form at some lengths of the build folder's path).
inline std::string fault_preload() {
    std::string s = "LD_PRELOAD=";
    s += BV_TEST_FAULT;
    return s;
}
#endif

inline bool exists(const std::string &path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// The number of descriptors open in this process.
inline size_t open_descriptors() {
    size_t n = 0;
    if (DIR *d = opendir("/proc/self/fd")) {
        while (readdir(d)) n++;
        closedir(d);
    }
    return n;
}

// A fresh HOME with XDG_DATA_HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR inside it, and a folder for the
// installation locks (BV_TEST_CERROJOS, in place of /tmp); the old values come back at the end. The
// options record is reset too.
struct temp_home {
    temp_dir root{"bv_launcher"};
    std::string home, data, config, runtime, locks;
    std::vector<std::pair<std::string, std::string>> saved;
    std::vector<std::string> unset_after;
    temp_home() {
        home = root.at("home");
        data = home + "/.local/share";
        config = home + "/.config";
        runtime = root.at("run");
        locks = root.at("locks");
        // With this user's folder of locks in it, as the first launcher leaves it.
        bv_fs_mkdirs((locks + "/brimvale-" + std::to_string(getuid())).c_str());
        chmod((locks + "/brimvale-" + std::to_string(getuid())).c_str(), 0700);
        bv_fs_mkdirs(data.c_str());
        bv_fs_mkdirs(config.c_str());
        bv_fs_mkdirs(runtime.c_str());
        chmod(runtime.c_str(), 0700);
        set("HOME", home);
        set("XDG_DATA_HOME", data);
        set("XDG_CONFIG_HOME", config);
        set("XDG_RUNTIME_DIR", runtime);
        set("BV_TEST_CERROJOS", locks);
        g_opt = Options();
        g_es = 0;
    }
    void set(const std::string &k, const std::string &v) {
        const char *old = std::getenv(k.c_str());
        if (old)
            saved.emplace_back(k, old);
        else
            unset_after.push_back(k);
        setenv(k.c_str(), v.c_str(), 1);
    }
    ~temp_home() {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it)
            setenv(it->first.c_str(), it->second.c_str(), 1);
        for (const std::string &k : unset_after) unsetenv(k.c_str());
        g_opt = Options();
        g_es = 0;
    }
};

// The echo program's record: every "key=value" in order.
inline std::vector<std::pair<std::string, std::string>> echo_record(const std::string &path) {
    std::vector<std::pair<std::string, std::string>> out;
    std::string s = file_text(path);
    if (s == "<none>") return out;
    size_t p = 0;
    while (p < s.size()) {
        size_t end = s.find('\0', p);
        if (end == std::string::npos) end = s.size();
        std::string item = s.substr(p, end - p);
        size_t eq = item.find('=');
        if (eq != std::string::npos) out.emplace_back(item.substr(0, eq), item.substr(eq + 1));
        p = end + 1;
    }
    return out;
}

inline std::vector<std::string> echo_values(const std::string &path, const std::string &key) {
    std::vector<std::string> v;
    for (auto &kv : echo_record(path))
        if (kv.first == key) v.push_back(kv.second);
    return v;
}

// Waits up to ms for a file to appear.
inline bool wait_for(const std::string &path, int ms) {
    for (int i = 0; i < ms / 10; i++) {
        if (exists(path)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return exists(path);
}

// Waits up to ms for a file to hold the text.
inline bool wait_for_text(const std::string &path, const std::string &text, int ms) {
    for (int i = 0; i < ms / 10; i++) {
        if (file_text(path).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return file_text(path).find(text) != std::string::npos;
}

struct run_result {
    int code = -1;
    std::string err;
};

// Starts argv with extra environment entries ("K=V"; "K=" with nothing after '=' removes K) and its
// standard error in errf; the process id, or -1.
// This process's environment with the changes made ("K=V"; "K=" removes K), as "K=V" entries.
inline std::vector<std::string> environment_with(const std::vector<std::string> &env_changes) {
    std::map<std::string, std::string> env;
    for (char **e = environ; *e; ++e) {
        std::string s = *e;
        size_t eq = s.find('=');
        if (eq != std::string::npos) env[s.substr(0, eq)] = s.substr(eq + 1);
    }
    for (const std::string &c : env_changes) {
        size_t eq = c.find('=');
        if (eq + 1 == c.size())
            env.erase(c.substr(0, eq));
        else
            env[c.substr(0, eq)] = c.substr(eq + 1);
    }
    std::vector<std::string> envs;
    for (auto &kv : env) envs.push_back(kv.first + "=" + kv.second);
    return envs;
}

inline pid_t spawn(const std::vector<std::string> &argv, const std::vector<std::string> &env_changes,
                   const std::string &cwd, const std::string &errf) {
    const std::vector<std::string> envs = environment_with(env_changes);
    std::vector<char *> a, e;
    for (auto &s : argv) a.push_back(const_cast<char *>(s.c_str()));
    a.push_back(nullptr);
    for (auto &s : envs) e.push_back(const_cast<char *>(s.c_str()));
    e.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, errf.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&fa, cwd.c_str());
    pid_t pid;
    int rc = posix_spawn(&pid, a[0], &fa, nullptr, a.data(), e.data());
    posix_spawn_file_actions_destroy(&fa);
    return rc == 0 ? pid : -1;
}

// Runs argv as spawn does, with its standard error in a file; waits for it. while_running, when given,
// gets the process id first (to signal the program at a chosen moment).
inline run_result run(const std::vector<std::string> &argv, const std::vector<std::string> &env_changes = {},
                      const std::string &cwd = "", const std::string &errfile = "",
                      const std::function<void(pid_t)> &while_running = {}) {
    run_result r;
    temp_dir t("bv_launcher_run");
    // A given file outlives the call, for the lines of programs that the started one leaves running.
    std::string errf = errfile.empty() ? t.at("stderr") : errfile;
    pid_t pid = spawn(argv, env_changes, cwd, errf);
    if (pid < 0) return r;
    if (while_running) while_running(pid);
    int st = 0;
    waitpid(pid, &st, 0);
    r.code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.err = file_text(errf);
    return r;
}

// Runs argv as run does, under a size limit for files of limit bytes (RLIMIT_FSIZE, as ulimit -f sets
// it), with SIGXFSZ at its default action as a shell gives it, whatever this process does with it: a
// program that does not ignore it ends by it at its first write past the limit. Its standard error is
// a pipe (a file would be under the limit too). The code is the exit code, or 128 + the signal that
// ended the program (as a shell shows it).
inline run_result run_with_file_limit(const std::vector<std::string> &argv,
                                      const std::vector<std::string> &env_changes, const std::string &cwd,
                                      rlim_t limit) {
    run_result r;
    const std::vector<std::string> envs = environment_with(env_changes);
    std::vector<char *> a, e;
    for (auto &s : argv) a.push_back(const_cast<char *>(s.c_str()));
    a.push_back(nullptr);
    for (auto &s : envs) e.push_back(const_cast<char *>(s.c_str()));
    e.push_back(nullptr);
    int err[2];
    const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (in < 0 || pipe2(err, O_CLOEXEC) != 0) return r;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        struct sigaction dfl = {};
        dfl.sa_handler = SIG_DFL;
        sigaction(SIGXFSZ, &dfl, nullptr);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        struct rlimit l = {limit, limit};
        if (dup2(in, 0) < 0 || dup2(err[1], 2) < 0 || setrlimit(RLIMIT_FSIZE, &l) != 0 ||
            (!cwd.empty() && chdir(cwd.c_str()) != 0))
            _exit(127);
        execve(a[0], a.data(), e.data());
        _exit(127);
    }
    close(err[1]);
    close(in);
    if (pid > 0) {
        char buf[4096];
        for (ssize_t n; (n = read(err[0], buf, sizeof buf)) != 0;) {
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) break;
            r.err.append(buf, (size_t)n);
        }
    }
    close(err[0]);
    if (pid < 0) return r;
    int st = 0;
    waitpid(pid, &st, 0);
    r.code = WIFEXITED(st) ? WEXITSTATUS(st) : WIFSIGNALED(st) ? 128 + WTERMSIG(st) : -1;
    return r;
}

}  // namespace lc
