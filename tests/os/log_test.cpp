// The programs' log file: whatever is planted at its name (a FIFO, a link, a second name of another
// file) when the last run's file cannot be moved aside is left alone, and the program goes on without
// a log file after one line on standard error; an ordinary start writes its lines there.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/temp_dir.h"
#include "platform/os/bv_log.h"

namespace {

bool put(const std::string &path, const std::string &bytes) {
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

struct start_result {
    int status = -1;  // the child's exit status: 1 the log started, 0 it did not, else it was stopped
    std::string err;  // what reached standard error
};

// Starts the log in a child (it replaces stderr, once per process) with XDG_STATE_HOME at state, then
// writes one line; a start that blocks is ended after 5 s.
start_result start_in_child(const std::string &state, const std::string &err_file) {
    fflush(stdout);
    fflush(stderr);
    pid_t pid = fork();
    if (pid == 0) {
        FILE *e = std::freopen(err_file.c_str(), "w", stderr);
        if (!e) _exit(9);
        alarm(5);
        setenv("XDG_STATE_HOME", state.c_str(), 1);
        bool ok = bv_log_start("brimvale", nullptr, 0);
        std::fprintf(stderr, "[test] a line after the start\n");
        std::fflush(stderr);
        _exit(ok ? 1 : 0);
    }
    start_result r;
    int st = 0;
    waitpid(pid, &st, 0);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 100 + (WIFSIGNALED(st) ? WTERMSIG(st) : 0);
    r.err = file_text(err_file);
    return r;
}

TEST(LogFile, WhatIsPlantedAtItsNameIsLeftAloneAndTheProgramGoesOn) {
    temp_dir d{"bv_log"};
    const std::string state = d.at("state"), logs = state + "/brimvale", log = logs + "/brimvale.log";
    const std::string canary = d.at("canary"), err = d.at("stderr");
    ASSERT_EQ(system(("mkdir -p '" + logs + "'").c_str()), 0);
    ASSERT_TRUE(put(canary, "someone else's file"));
    struct plant_case {
        const char *what;
        int (*plant)(const std::string &canary, const std::string &log);
        const char *why;
    } cases[] = {
        {"a FIFO", [](const std::string &, const std::string &l) { return mkfifo(l.c_str(), 0600); },
         "it is not a regular file"},
        {"a link to another file",
         [](const std::string &c, const std::string &l) { return symlink(c.c_str(), l.c_str()); },
         "it is a symbolic link"},
        {"a second name of another file",
         [](const std::string &c, const std::string &l) { return link(c.c_str(), l.c_str()); },
         "it has another name (a hard link)"},
        {"a folder", [](const std::string &, const std::string &l) { return mkdir(l.c_str(), 0700); },
         "Is a directory"},
    };
    // The last run's file cannot be moved aside: a folder with something in it holds its name.
    ASSERT_EQ(mkdir((log + ".1").c_str(), 0700), 0);
    ASSERT_TRUE(put(log + ".1/keep", "k"));
    for (const plant_case &k : cases) {
        SCOPED_TRACE(k.what);
        ASSERT_EQ(k.plant(canary, log), 0);
        start_result r = start_in_child(state, err);
        EXPECT_EQ(r.status, 0) << "1: the log started; 114: blocked and stopped\n" << r.err;
        EXPECT_EQ(r.err, "[log] no log file: " + log + " is not written (" + k.why +
                             "); going on without one\n[test] a line after the start\n");
        EXPECT_EQ(file_text(canary), "someone else's file");
        EXPECT_EQ(bv_fs_remove(log.c_str()), 1);
    }
    // Nothing in the way: the lines go to the terminal and, time-stamped, to the file.
    start_result r = start_in_child(state, err);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.err, "[test] a line after the start\n");
    const std::string text = file_text(log);
    EXPECT_EQ(text.size(), 24 + r.err.size()) << text;
    EXPECT_EQ(text.substr(24), r.err);
    struct stat st;
    ASSERT_EQ(lstat(log.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
}

}  // namespace
