// The programs' log file: whatever is planted at its name (a FIFO, a link, a second name of another
// file) when the last run's file cannot be moved aside is left alone, and the program goes on without
// a log file after one line on standard error; an ordinary start writes its lines there. A terminal
// that takes nothing is not waited for, repeats of a line are counted, and the file keeps its size.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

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

// Runs body in a child whose standard error is err_fd, with the log started (XDG_STATE_HOME at state);
// the child ends with exit (1 after body), 8 when the log did not start, and is ended by SIGALRM when
// it still runs after 20 s.
pid_t start_logged(const std::string &state, int err_fd, const std::function<void()> &body) {
    fflush(stdout);
    fflush(stderr);
    pid_t pid = fork();
    if (pid == 0) {
        if (dup2(err_fd, 2) < 0) _exit(9);
        alarm(20);
        setenv("XDG_STATE_HOME", state.c_str(), 1);
        if (!bv_log_start("brimvale", nullptr, 0)) _exit(8);
        body();
        exit(1);
    }
    return pid;
}

// The exit code, or 100 + the signal that ended the child.
int status_of(pid_t pid) {
    int st = 0;
    waitpid(pid, &st, 0);
    return WIFEXITED(st) ? WEXITSTATUS(st) : 100 + (WIFSIGNALED(st) ? WTERMSIG(st) : 0);
}

// The log's text without the time stamp that starts each line.
std::string unstamped(const std::string &text) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(at, end - at);
        const bool stamped =
            line.size() >= 24 && line[4] == '-' && line[10] == ' ' && line[19] == '.' && line[23] == ' ';
        out += stamped ? line.substr(24) : "<no time stamp>" + line;
        at = end;
    }
    return out;
}

std::string numbered(const char *what, int i) {
    char line[160];
    std::snprintf(line, sizeof line, "[test] line %07d of %s, long enough to fill a pipe soon\n", i, what);
    return line;
}

// A terminal that takes nothing (a pipe or a socket nobody reads) does not hold the program up: what
// it cannot take is left out and counted, the file has every line (also one written at once meanwhile),
// and when it is read again it is first told how much it missed.
TEST(LogFile, ATerminalThatTakesNothingIsNotWaitedFor) {
    temp_dir d{"bv_log"};
    const std::string state = d.at("state"), log = state + "/brimvale/brimvale.log";
    std::string first;
    for (int i = 0; i < 3000; ++i) first += numbered("the first part", i);
    const std::string at_once = "[test] said at once", after = "[test] the reader is back\n";
    for (const bool socket : {false, true}) {
        SCOPED_TRACE(socket ? "a socket" : "a pipe");
        int term[2], ready[2], go[2];
        ASSERT_EQ(socket ? socketpair(AF_UNIX, SOCK_STREAM, 0, term) : pipe(term), 0);
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe(go), 0);
        pid_t pid = start_logged(state, term[1], [&] {
            close(term[0]);
            close(ready[0]);
            close(go[1]);
            for (int i = 0; i < 3000; ++i) std::fputs(numbered("the first part", i).c_str(), stderr);
            bv_log_now(at_once.c_str());
            char c;
            if (write(ready[1], "r", 1) != 1 || read(go[0], &c, 1) != 1) _exit(7);
            std::fputs(after.c_str(), stderr);
        });
        close(term[1]);
        close(ready[1]);
        close(go[0]);
        char c;
        const bool went_on = read(ready[0], &c, 1) == 1;
        close(ready[0]);
        // What the terminal holds now is all it took of the first part.
        std::string shown;
        char buf[4096];
        fcntl(term[0], F_SETFL, O_NONBLOCK);
        for (ssize_t n; (n = read(term[0], buf, sizeof buf)) > 0;) shown.append(buf, (size_t)n);
        const size_t took = shown.size();
        if (went_on) {
            EXPECT_EQ(write(go[1], "g", 1), 1);
        }
        close(go[1]);
        fcntl(term[0], F_SETFL, 0);
        for (ssize_t n; (n = read(term[0], buf, sizeof buf)) > 0;) shown.append(buf, (size_t)n);
        close(term[0]);
        const int status = status_of(pid);
        ASSERT_TRUE(went_on) << "the writer waited for the terminal (status " << status << ")";
        EXPECT_EQ(status, 1);
        ASSERT_GT(took, 0u);
        ASSERT_LT(took, first.size());
        const bool cut = first[took - 1] != '\n';
        const std::string missed = std::to_string(first.size() - took + at_once.size() + 1);
        EXPECT_EQ(shown, first.substr(0, took) + (cut ? "\n" : "") + "[log] " + missed +
                             " bytes were not shown here (the terminal took nothing for a while); " + log +
                             " has them all\n" + after);
        EXPECT_EQ(unstamped(file_text(log)),
                  first + at_once + "\n[log] " + missed +
                      " bytes were not shown on the terminal (it takes nothing)\n" + "[log] " + missed +
                      " bytes were not shown on the terminal (it took nothing for a while)\n" + after);
    }
}

// A line that repeats the one before it is counted, not written again: the count stands for the
// repeats when another line comes or at the end, on the terminal and in the file alike.
TEST(LogFile, RepeatsOfALineAreCounted) {
    temp_dir d{"bv_log"};
    const std::string state = d.at("state"), log = state + "/brimvale/brimvale.log", shown = d.at("shown");
    struct fold_case {
        const char *what;
        // Each write flushed on its own; "~..." is left in stderr's buffer, ">..." goes to the log file
        // alone, "!..." is a line written at once (bv_log_now).
        std::vector<std::string> writes;
        std::string want;
        std::string file_want = "";  // when the file differs from the terminal
    } cases[] = {
        {"three of one line", {"a\n", "a\n", "a\n", "b\n"}, "a\n[log] the last line again 2 times\nb\n"},
        {"told at the end", {"a\n", "b\n", "b\n"}, "a\nb\n[log] the last line again 1 time\n"},
        {"in one write",
         {"a\na\nb\nb\nb\n"},
         "a\n[log] the last line again 1 time\nb\n[log] the last line again 2 times\n"},
        {"a line that starts as the last one", {"abc\n", "ab", "x\n"}, "abc\nabx\n"},
        {"a longer line", {"abc\n", "abcd\n", "abc\n"}, "abc\nabcd\nabc\n"},
        {"a repeat in two writes",
         {"abc\n", "ab", "c\n", "d\n"},
         "abc\n[log] the last line again 1 time\nd\n"},
        {"the start of a repeat at the end",
         {"abc\n", "abc\n", "ab"},
         "abc\n[log] the last line again 1 time\nab"},
        {"the start of a repeat left in the buffer", {"abc\n", "~ab"}, "abc\nab"},
        {"a line for the file alone after repeats",
         {"a\n", "a\n", ">x\n", "b\n"},
         "a\n[log] the last line again 1 time\nb\n",
         "a\n[log] the last line again 1 time\nx\nb\n"},
        {"a line at once after repeats",
         {"a\n", "a\n", "!now"},
         "a\n[log] the last line again 1 time\nnow\n"},
        {"a line at once inside a line", {"abc", "!now", "def\n"}, "abc\nnow\ndef\n"},
    };
    std::string before = "<none>";  // the log of the case before, kept as brimvale.log.1
    for (const fold_case &k : cases) {
        SCOPED_TRACE(k.what);
        int fd = open(shown.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        pid_t pid = start_logged(state, fd, [&] {
            for (const std::string &w : k.writes) {
                if (w[0] == '!') {
                    bv_log_now(w.c_str() + 1);
                } else if (w[0] == '>') {
                    std::fputs(w.c_str() + 1, bv_log_file_only());
                } else {
                    std::fputs(w.c_str() + (w[0] == '~'), stderr);
                    if (w[0] != '~') std::fflush(stderr);
                }
            }
        });
        close(fd);
        EXPECT_EQ(status_of(pid), 1);
        EXPECT_EQ(file_text(shown), k.want);
        EXPECT_EQ(unstamped(file_text(log)), k.file_want.empty() ? k.want : k.file_want);
        EXPECT_EQ(file_text(log + ".1"), before);
        before = file_text(log);
    }

    // A load tried again and again: the terminal and the file get the line, a count at most once a
    // second while the repeats go on, and the next line.
    const std::string again = "[hle] cannot read GAME.BIN from the disc; trying again\n";
    int fd = open(shown.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    struct timespec t0, t1;
    clock_gettime(CLOCK_MONOTONIC, &t0);
    pid_t pid = start_logged(state, fd, [&] {
        for (int i = 0; i < 300000; ++i) std::fputs(again.c_str(), stderr);
        std::fputs("[hle] giving up\n", stderr);
    });
    close(fd);
    EXPECT_EQ(status_of(pid), 1);
    clock_gettime(CLOCK_MONOTONIC, &t1);
    const long seconds = (long)(t1.tv_sec - t0.tv_sec) + 1;
    for (const std::string &text : {file_text(shown), unstamped(file_text(log))}) {
        ASSERT_LT(text.size(), 4096u) << text.substr(0, 4096);
        ASSERT_EQ(text.rfind(again, 0), 0u) << text;
        std::vector<std::string> lines;
        size_t at = again.size(), nl;
        while ((nl = text.find('\n', at)) != std::string::npos)
            lines.push_back(text.substr(at, nl - at)), at = nl + 1;
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "[hle] giving up");
        lines.pop_back();
        EXPECT_GE(lines.size(), 1u);
        EXPECT_LE((long)lines.size(), seconds) << text;
        long long told = 0;
        for (const std::string &l : lines) {
            unsigned long long n = 0;
            char rest[16] = "";
            EXPECT_EQ(std::sscanf(l.c_str(), "[log] the last line again %llu time%15s", &n, rest), 2) << l;
            told += (long long)n;
        }
        EXPECT_EQ(told, 299999);
    }
}

// The log file is kept under its limit whatever is written: a line that starts past it moves the
// file to brimvale.log.1 and starts a new one that says where the log came from, a line with no end
// is cut, and when the file cannot be moved it starts again from empty.
TEST(LogFile, TheFileKeepsItsSize) {
    temp_dir d{"bv_log"};
    const std::string state = d.at("state"), log = state + "/brimvale/brimvale.log", old = log + ".1";
    const int null = open("/dev/null", O_WRONLY);
    ASSERT_GE(null, 0);
    const int lines = (int)(BV_LOG_FILE_MAX * 5 / 2 / numbered("the log", 0).size());

    pid_t pid = start_logged(state, null, [&] {
        for (int i = 0; i < lines; ++i) std::fputs(numbered("the log", i).c_str(), stderr);
    });
    EXPECT_EQ(status_of(pid), 1);
    const std::string now = unstamped(file_text(log)), before = unstamped(file_text(old));
    EXPECT_LE(file_text(log).size(), BV_LOG_FILE_MAX + 200);
    EXPECT_LE(file_text(old).size(), BV_LOG_FILE_MAX + 200);
    const std::string from = "[log] the log goes on from " + old + ", which reached " +
                             std::to_string(BV_LOG_FILE_MAX) + " bytes\n";
    ASSERT_EQ(now.rfind(from, 0), 0u) << now.substr(0, 200);
    const std::string on = "[log] the log goes on in " + log + "\n";
    ASSERT_GE(before.size(), on.size());
    ASSERT_EQ(before.substr(before.size() - on.size()), on);
    // Nothing is lost between the two files, and the last line is in the new one.
    int last_before = -1, first_now = -1;
    const size_t cut = before.rfind("[test] line ", before.size() - on.size());
    ASSERT_NE(cut, std::string::npos);
    EXPECT_EQ(std::sscanf(before.c_str() + cut, "[test] line %d", &last_before), 1);
    EXPECT_EQ(std::sscanf(now.c_str() + from.size(), "[test] line %d", &first_now), 1);
    EXPECT_EQ(first_now, last_before + 1);
    EXPECT_EQ(now.substr(now.size() - numbered("the log", lines - 1).size()), numbered("the log", lines - 1));

    // One write of a line with no end, twice the limit: cut, and each file stays near the limit.
    pid = start_logged(state, null, [&] {
        std::string endless(2 * BV_LOG_FILE_MAX, 'x');
        std::fwrite(endless.data(), 1, endless.size(), stderr);
        std::fputs("\n[test] the end\n", stderr);
    });
    EXPECT_EQ(status_of(pid), 1);
    EXPECT_LE(file_text(log).size(), BV_LOG_FILE_MAX + 64 * 1024 + 200);
    EXPECT_LE(file_text(old).size(), BV_LOG_FILE_MAX + 64 * 1024 + 200);
    const std::string end_text = file_text(log), cut_text = unstamped(file_text(old));
    EXPECT_EQ(end_text.substr(end_text.size() - 15), "[test] the end\n");
    EXPECT_EQ(cut_text.substr(cut_text.size() - on.size() - 2), "x\n" + on);

    // The old name is a folder with something in it: the file starts again from empty.
    ASSERT_EQ(bv_fs_remove(old.c_str()), 1);
    ASSERT_EQ(mkdir(old.c_str(), 0700), 0);
    ASSERT_TRUE(put(old + "/keep", "k"));
    pid = start_logged(state, null, [&] {
        for (int i = 0; i < lines / 2; ++i) std::fputs(numbered("the log", i).c_str(), stderr);
    });
    EXPECT_EQ(status_of(pid), 1);
    EXPECT_LE(file_text(log).size(), BV_LOG_FILE_MAX + 200);
    const std::string again = "[log] the log reached " + std::to_string(BV_LOG_FILE_MAX) +
                              " bytes and starts again here: it could not be moved to " + old +
                              " (Is a directory)\n";
    EXPECT_EQ(unstamped(file_text(log)).rfind(again, 0), 0u) << unstamped(file_text(log)).substr(0, 300);
    EXPECT_EQ(file_text(old + "/keep"), "k");
    close(null);
}

// One program of a name writes the log at a time. While one runs, another start of the name moves
// and writes nothing: its lines go to the terminal only, after one line that names the one that runs,
// whose file keeps all of its lines. A start that got no file (a FIFO at its name) keeps nobody else
// from the log.
TEST(LogFile, OneProgramOfANameWritesItAtATime) {
    temp_dir d{"bv_log"};
    const std::string state = d.at("state"), log = state + "/brimvale/brimvale.log", err = d.at("stderr");
    const int null = open("/dev/null", O_WRONLY);
    ASSERT_GE(null, 0);
    // A child that starts the log, says it is ready, and ends when told (at the latest when the test ends).
    struct runner {
        pid_t pid = -1;
        int ready = -1, go = -1;
        void start(const std::string &state, int err_fd, bool want_log) {
            int r[2], g[2];
            if (pipe(r) != 0 || pipe(g) != 0) return;
            fflush(stdout);
            fflush(stderr);
            pid = fork();
            if (pid == 0) {
                close(r[0]);
                close(g[1]);
                if (dup2(err_fd, 2) < 0) _exit(9);
                alarm(20);
                setenv("XDG_STATE_HOME", state.c_str(), 1);
                if (bv_log_start("brimvale", nullptr, 0) != want_log) _exit(8);
                if (want_log && bv_log_start("brimvale", nullptr, 0)) _exit(6);  // once per process
                std::fprintf(stderr, "[test] the first one's line\n");
                char c = 1;
                if (write(r[1], &c, 1) != 1 || read(g[0], &c, 1) != 1) _exit(7);
                std::fprintf(stderr, "[test] the first one's last line\n");
                exit(1);
            }
            close(r[1]);
            close(g[0]);
            ready = r[0];
            go = g[1];
        }
        bool up() {
            char c;
            return ready >= 0 && read(ready, &c, 1) == 1;
        }
        int end() {
            if (go >= 0 && write(go, "g", 1) == 1) {}
            if (go >= 0) close(go);
            if (ready >= 0) close(ready);
            go = ready = -1;
            const int st = pid > 0 ? status_of(pid) : -1;
            pid = -1;
            return st;
        }
        ~runner() { end(); }
    };
    {
        runner first;
        first.start(state, null, true);
        ASSERT_TRUE(first.up());
        for (int again = 0; again < 2; again++) {
            start_result r = start_in_child(state, err);
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(r.err,
                      "[log] no log file for this start: another brimvale (process " +
                          std::to_string(first.pid) + ") runs and writes " + log +
                          ", which is left as it is; the lines are on the terminal only\n[test] a line after "
                          "the start\n");
        }
        EXPECT_EQ(first.end(), 1);
        EXPECT_EQ(unstamped(file_text(log)),
                  "[test] the first one's line\n[test] the first one's last line\n");
        EXPECT_FALSE(bv_fs_exists((log + ".1").c_str()));
    }
    // A FIFO at the name, and the last run's name a folder with something in it (nothing is moved).
    ASSERT_EQ(bv_fs_remove(log.c_str()), 1);
    ASSERT_EQ(mkfifo(log.c_str(), 0600), 0);
    ASSERT_EQ(mkdir((log + ".1").c_str(), 0700), 0);
    ASSERT_TRUE(put(log + ".1/keep", "k"));
    runner without;
    without.start(state, null, false);
    ASSERT_TRUE(without.up());
    ASSERT_EQ(bv_fs_remove(log.c_str()), 1);
    start_result r = start_in_child(state, err);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(unstamped(file_text(log)), "[test] a line after the start\n");
    EXPECT_EQ(without.end(), 1);
    close(null);
}

// A write the file refuses (here the size limit for files, its signal ignored as the programs do)
// loses that line in the file, and the terminal is told once with the cause; once the file takes a
// line again, the next refusal is told again.
TEST(LogFile, AWriteTheFileRefusesIsToldOnceOnTheTerminal) {
    temp_dir d{"bv_log"};
    const std::string state = d.at("state"), log = state + "/brimvale/brimvale.log";
    int term[2];
    ASSERT_EQ(pipe(term), 0);
    pid_t pid = start_logged(state, term[1], [&] {
        close(term[0]);
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit was;
        if (getrlimit(RLIMIT_FSIZE, &was) != 0) _exit(6);
        struct rlimit small = was;
        small.rlim_cur = 40;
        if (setrlimit(RLIMIT_FSIZE, &small) != 0) _exit(6);
        std::fputs("[test] 1 fits\n", stderr);            // 24 + 14 bytes
        std::fputs("[test] 2 past the limit\n", stderr);  // cut after 2 bytes, then refused
        std::fputs("[test] 3 past the limit\n", stderr);
        if (setrlimit(RLIMIT_FSIZE, &was) != 0) _exit(6);
        std::fputs("[test] 4 taken again\n", stderr);
        small.rlim_cur = file_text(log).size();
        if (setrlimit(RLIMIT_FSIZE, &small) != 0) _exit(6);
        std::fputs("[test] 5 past the limit\n", stderr);
    });
    close(term[1]);
    std::string shown;
    char buf[4096];
    for (ssize_t n; (n = read(term[0], buf, sizeof buf)) > 0;) shown.append(buf, (size_t)n);
    close(term[0]);
    EXPECT_EQ(status_of(pid), 1);
    const std::string told =
        "[log] " + log +
        " takes no more lines (the file would pass the size limit for files); they are on "
        "the terminal only\n";
    EXPECT_EQ(shown, "[test] 1 fits\n[test] 2 past the limit\n" + told +
                         "[test] 3 past the limit\n[test] 4 taken again\n[test] 5 past the limit\n" + told);
}

}  // namespace
