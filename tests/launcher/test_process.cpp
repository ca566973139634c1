// Starting programs (waited, detached), game detection over real processes, waits.
#include <gtest/gtest.h>
#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>

#include "launcher/core/install_dir.h"
#include "launcher/core/process.h"
#include "lc_support.h"
#include "update/bv_process.h"

namespace {

using clock_type = std::chrono::steady_clock;

// Steady clock time, so a change of the system's date cannot upset a measurement. Fractions are
// cut off: 249.9 ms counts as 249.
long ms_since(clock_type::time_point t) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(clock_type::now() - t).count());
}

// Variables for the programs a test starts, which inherit them from this process. The destructor
// unsets each key rather than restoring an earlier value, and it runs on an early ASSERT return
// too, so nothing leaks into the next test.
struct env_set {
    std::vector<std::string> keys;
    void set(const char *k, const std::string &v) {
        setenv(k, v.c_str(), 1);
        keys.push_back(k);
    }
    ~env_set() {
        for (auto &k : keys) unsetenv(k.c_str());
    }
};

TEST(Spawn, ArgumentsArriveUnchanged) {
    temp_dir t("bv_launcher_spawn");
    // This process's standard input is a pipe for the test, so the programs' null device shows.
    int saved_in = dup(0);
    // The write end stays open until the test ends. A program that wrongly inherited this pipe
    // would therefore show it as its standard input instead of the expected /dev/null.
    int pfd[2];
    ASSERT_EQ(pipe(pfd), 0);
    dup2(pfd[0], 0);
    close(pfd[0]);
    // Puts the real standard input back on descriptor 0 and closes both the saved copy and the
    // pipe's write end. As a destructor it also does so when an ASSERT in the loop leaves the test
    // early.
    struct restore {
        int fd, w;
        ~restore() {
            dup2(fd, 0);
            close(fd);
            close(w);
        }
    } restore_in{saved_in, pfd[1]};
    env_set env;
    env.set("BV_ECHO_OUT", t.at("rec"));
    struct row {
        const char *name;
        std::vector<std::string> args;
    };
    const std::vector<row> rows = {
        {"blanks", {"a b", "  lead", "trail  "}},
        {"quotes", {"say \"hi\"", "'single'", "\""}},
        {"backslashes", {"ends\\", "a\\\\b", "\\\"", "C:\\dir\\"}},
        {"empty", {"", "x", ""}},
        {"utf-8", {"año", "日本語", "ü\xe2\x80\x8b"}},
        {"shell characters", {"$HOME", "`id`", "a;b|c&d", "*", "%1", "--carpeta"}},
        {"none", {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        bv_fs_remove(t.at("rec").c_str());
        // These pointers borrow the row's strings, so the row must outlive the call. The list ends
        // with nullptr and leaves out the program's own name; for the row "none" it is just the
        // nullptr.
        std::vector<const char *> a;
        for (auto &s : r.args) a.push_back(s.c_str());
        a.push_back(nullptr);
        // No program can end with -5, as exit codes seen by a parent run from 0 to 255, so a value
        // that was not written shows.
        int code = -5;
        ASSERT_EQ(bv_run_wait(BV_TEST_ECHO, a.data(), t.path.c_str(), &code), 1);
        EXPECT_EQ(code, 0);
        std::vector<std::string> got = lc::echo_values(t.at("rec"), "arg");
        // Guards got[0] and begin() + 1 below, which need at least one element.
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got[0], BV_TEST_ECHO);
        // The program's path comes first in the record, so the row "quotes" gives four values and
        // the last three are compared.
        EXPECT_EQ(std::vector<std::string>(got.begin() + 1, got.end()), r.args);
        EXPECT_EQ(lc::echo_values(t.at("rec"), "cwd"), std::vector<std::string>{t.path});
        EXPECT_EQ(lc::echo_values(t.at("rec"), "stdin"), std::vector<std::string>{"/dev/null"});
    }
}

TEST(Spawn, ExitCodesAndMissingPrograms) {
    temp_dir t("bv_launcher_exit");
    env_set env;
    env.set("BV_ECHO_EXIT", "3");
    int code = -5;
    // Both the argument list and the start folder may be null. The return value says whether the
    // program ran, 1 here, and its exit code, 3, comes back separately through the pointer.
    EXPECT_EQ(bv_run_wait(BV_TEST_ECHO, nullptr, nullptr, &code), 1);
    EXPECT_EQ(code, 3);
    code = -5;
    EXPECT_EQ(bv_run_wait(t.at("missing").c_str(), nullptr, nullptr, &code), 0);
    EXPECT_EQ(code, -5) << "untouched";
    // Mode 0644 has no execute bit at all, so the exec is refused even when the tests run as root.
    lc::put(t.at("not_executable"), "#!/bin/sh\nexit 0\n", 0644);
    EXPECT_EQ(bv_run_wait(t.at("not_executable").c_str(), nullptr, nullptr, &code), 0);
    EXPECT_EQ(code, -5);
    EXPECT_EQ(bv_spawn(t.at("missing").c_str(), nullptr, nullptr), 0);
    // A start folder that does not exist counts as a failed start, although the program itself is
    // there: it must not run in some other folder instead.
    EXPECT_EQ(bv_run_wait(BV_TEST_ECHO, nullptr, t.at("no_such_folder").c_str(), &code), 0);
    EXPECT_EQ(bv_spawn(BV_TEST_ECHO, nullptr, t.at("no_such_folder").c_str()), 0);
    EXPECT_EQ(code, -5);
    EXPECT_FALSE(LaunchDetached(t.at("missing"), {"a"}, t.path));
}

TEST(Spawn, HiddenOutputGoesToTheUpdateLog) {
    temp_dir t("bv_launcher_hidden");
    const char *args[] = {"-c", "echo out; echo err >&2", nullptr};
    int code = -1;
    ASSERT_EQ(bv_run_wait("/bin/sh", args, t.path.c_str(), &code), 1);
    EXPECT_EQ(code, 0);
    // The log appears in the start folder given to the call, and both output streams share it in
    // the order they were written.
    EXPECT_EQ(file_text(t.at("update.log")), "out\nerr\n");
    ASSERT_EQ(bv_run_wait("/bin/sh", args, t.path.c_str(), &code), 1);
    EXPECT_EQ(file_text(t.at("update.log")), "out\nerr\nout\nerr\n") << "appended";
}

// Children of this process that have ended and were not reaped.
int zombie_children(void) {
    int n = 0;
    std::string me = std::to_string(getpid());
    DIR *d = opendir("/proc");
    while (struct dirent *e = readdir(d)) {
        if (e->d_name[0] < '0' || e->d_name[0] > '9') continue;
        // A process can vanish between the listing and this open. Its state and parent then stay
        // empty, which matches no process id, so it is not counted.
        std::ifstream f(std::string("/proc/") + e->d_name + "/status");
        std::string line, state, ppid;
        while (std::getline(f, line)) {
            if (line.rfind("State:", 0) == 0) state = line;
            // The search starts at 5, just past "PPid:", and skips the tab: "PPid:\t42" gives
            // "42", ready to compare with this process's id as text.
            if (line.rfind("PPid:", 0) == 0) ppid = line.substr(line.find_first_not_of(" \t", 5));
        }
        if (ppid == me && state.find('Z') != std::string::npos) n++;
    }
    closedir(d);
    return n;
}

TEST(Spawn, DetachedChildOutlivesItsStarterWithoutInheritedDescriptors) {
    temp_dir t("bv_launcher_detach");
    env_set env;
    env.set("BV_ECHO_OUT", t.at("rec"));
    env.set("BV_ECHO_SLEEP_MS", "300");
    // A descriptor without close-on-exec, which a careless start would hand on.
    int leak = open(t.at("leak").c_str(), O_WRONLY | O_CREAT, 0644);
    // Below 3 it would pass for one of the three standard descriptors, and the check of the
    // child's list could not tell it had leaked.
    ASSERT_GE(leak, 3);
    auto start = clock_type::now();
    ASSERT_TRUE(LaunchDetached(BV_TEST_ECHO, {"x y"}, t.path));
    // The bound lies under the child's 300 ms sleep, so a start that waited for the child to end
    // would fail here.
    EXPECT_LT(ms_since(start), 250) << "it does not wait";
    EXPECT_EQ(zombie_children(), 0);
    ASSERT_TRUE(lc::wait_for(t.at("rec"), 5000));
    // Closed only now, so that it was open for the whole start and could have been inherited.
    close(leak);
    std::vector<std::string> fds = lc::echo_values(t.at("rec"), "fd");
    EXPECT_EQ(fds, (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_NE(lc::echo_values(t.at("rec"), "ppid")[0], std::to_string(getpid())) << "not our child";
    // A session's id is the process id of its leader, so equal values mean the program leads its
    // own session and is apart from the launcher's terminal.
    EXPECT_EQ(lc::echo_values(t.at("rec"), "sid"), lc::echo_values(t.at("rec"), "pid"))
        << "a session of its own";
    EXPECT_EQ(lc::echo_values(t.at("rec"), "cwd")[0], t.path);
    EXPECT_EQ(lc::echo_values(t.at("rec"), "arg")[1], "x y");
    EXPECT_EQ(zombie_children(), 0);
}

// A copy of the echo program named like the game, kept running by a long sleep.
struct fake_game {
    pid_t pid = -1;
    fake_game(const std::string &dir) {
        std::string exe = dir + "/brimvale";
        bv_fs_mkdirs(dir.c_str());
        // The kernel names a process after the file it was started from, so the copy must be
        // called brimvale to look like the game.
        bv_fs_copy(BV_TEST_ECHO, exe.c_str());
        std::string sleep_env = "BV_ECHO_SLEEP_MS=60000";
        char *argv[] = {const_cast<char *>(exe.c_str()), nullptr};
        // The whole environment of the fake game: nothing set by a test, such as a record file,
        // reaches it.
        char *envp[] = {sleep_env.data(), nullptr};
        posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, envp);
    }
    void stop() {
        // Makes a second stop harmless, as when the destructor follows a stop in the test. The
        // check also matters for kill: an id of -1 would signal every process this user may
        // signal.
        if (pid > 0) {
            kill(pid, SIGKILL);
            // Reaping removes the process's entry from /proc, so the next IsGameRunning does not
            // meet a zombie with the game's name.
            waitpid(pid, nullptr, 0);
            pid = -1;
        }
    }
    ~fake_game() { stop(); }
};

TEST(GameProcess, EachInstallAnswersForItsOwnGame) {
    temp_dir t("bv_launcher_game");
    std::string a = t.at("install a"), b = t.at("install b"), c = t.at("install c");
    // Here the game's file exists but was not started, so neither the file nor another folder's
    // running brimvale may count as this install's game.
    lc::put(c + "/brimvale", "not running", 0755);
    fake_game ga(a), gb(b);
    ASSERT_GT(ga.pid, 0);
    ASSERT_GT(gb.pid, 0);
    // comm is set at the exec: both run once they have got there.
    for (auto t0 = std::chrono::steady_clock::now();
         !(IsGameRunning(a) && IsGameRunning(b)) &&
         std::chrono::steady_clock::now() - t0 < std::chrono::seconds(60);)
        usleep(10000);
    EXPECT_TRUE(IsGameRunning(a));
    EXPECT_TRUE(IsGameRunning(b));
    EXPECT_FALSE(IsGameRunning(c)) << "same name, other folder";
    EXPECT_FALSE(IsGameRunning(t.at("nowhere")));
    ga.stop();
    EXPECT_FALSE(IsGameRunning(a));
    EXPECT_TRUE(IsGameRunning(b));
    // A game whose file was replaced (an update renamed a new one over it) still runs from there.
    lc::put(b + "/brimvale", "new build", 0755);
    // Once a running program's file is replaced by a rename, /proc shows its executable's path
    // with " (deleted)" at the end, so a plain comparison of paths would miss this game.
    EXPECT_TRUE(IsGameRunning(b));
    gb.stop();
    EXPECT_FALSE(IsGameRunning(b));
}

TEST(GameProcess, WaitProcessExit) {
    auto start = clock_type::now();
    WaitProcessExit(0, 5000);
    EXPECT_LT(ms_since(start), 50) << "id 0";
    pid_t pid = 0;
    const char *argv[] = {"/bin/sleep", "0.3", nullptr};
    ASSERT_EQ(posix_spawn(&pid, "/bin/sleep", nullptr, nullptr, const_cast<char **>(argv), environ), 0);
    start = clock_type::now();
    // The child is not reaped until the waitpid below, so when it ends it remains as a zombie. The
    // wait must take that as ended, or it would last the full 5000 ms.
    WaitProcessExit(static_cast<uint32_t>(pid), 5000);
    long took = ms_since(start);
    // Less than the 300 ms sleep, because the clock starts after the spawn, when part of the sleep
    // may already be over.
    EXPECT_GE(took, 200);
    EXPECT_LT(took, 2000) << "returns when the process ends, long before its time-out";
    waitpid(pid, nullptr, 0);
    start = clock_type::now();
    WaitProcessExit(static_cast<uint32_t>(pid), 5000);
    EXPECT_LT(ms_since(start), 50) << "a process that is gone";
    const char *long_argv[] = {"/bin/sleep", "10", nullptr};
    ASSERT_EQ(posix_spawn(&pid, "/bin/sleep", nullptr, nullptr, const_cast<char **>(long_argv), environ), 0);
    start = clock_type::now();
    WaitProcessExit(static_cast<uint32_t>(pid), 150);
    took = ms_since(start);
    EXPECT_GE(took, 140);
    EXPECT_LT(took, 1000) << "the time-out";
    // The sleeper has most of its ten seconds left, so it is killed and reaped rather than left
    // behind.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

TEST(GameProcess, LaunchGame) {
    temp_dir t("bv_launcher_launch");
    // The language is a global shared by the tests; the message checked below is the English one.
    g_es = 0;
    std::string err;
    EXPECT_FALSE(LaunchGame(t.path, &err));
    EXPECT_EQ(err, "the game is missing");
    bv_fs_copy(BV_TEST_ECHO, t.at("brimvale").c_str());
    env_set env;
    env.set("BV_ECHO_OUT", t.at("rec"));
    ASSERT_TRUE(LaunchGame(t.path, &err));
    ASSERT_TRUE(lc::wait_for(t.at("rec"), 5000));
    EXPECT_EQ(lc::echo_values(t.at("rec"), "cwd")[0], t.path) << "the game runs in its install folder";
    // The single value is the program's own path: the game gets no arguments.
    EXPECT_EQ(lc::echo_values(t.at("rec"), "arg").size(), 1u);
}

TEST(GameProcess, FolderUrl) {
    struct row {
        const char *in;
        const char *want;
    };
    // Escaping goes byte by byte over the UTF-8 text, so ñ becomes %C3%B1. Slashes stay as
    // separators, and a literal percent sign becomes %25 so that it is not read as the start of an
    // escape.
    for (const row &r : std::vector<row>{
             {"/home/ana/Brimvale HD Remaster", "file:///home/ana/Brimvale%20HD%20Remaster"},
             {"/a/100%/#?x", "file:///a/100%25/%23%3Fx"},
             {"/ñ", "file:///%C3%B1"},
             {"/a-b_c.d~e", "file:///a-b_c.d~e"},
         }) {
        SCOPED_TRACE(r.in);
        EXPECT_EQ(FolderUrl(r.in), r.want);
    }
}

// The Folder button's xdg-open: a failure is told with the folder's path (its control bytes escaped)
// and what xdg-open said; a success or a file manager that stays in the foreground tells nothing.
TEST(GameProcess, OpenFolderSaysWhenTheFolderCannotBeOpened) {
    lc::temp_home h;
    std::string bin = h.root.at("bin"), empty = h.root.at("empty_bin"), rec = h.root.at("opened");
    bv_fs_mkdirs(empty.c_str());
    // Stands in for the desktop's program: it records the address it was given, then fails or
    // succeeds as XDG_ANSWER says. Answer 4 prints a terminal title sequence, which must reach the
    // user escaped.
    lc::put(bin + "/xdg-open",
            "#!/bin/sh\necho \"$1\" > \"$REC\"\ncase \"$XDG_ANSWER\" in\n"
            "3) echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3;;\n"
            "4) printf 'gio: \\033]0;owned\\007failed\\n' >&2; exit 4;;\n"
            "wait) sleep 11;;\nesac\nexit 0\n",
            0755);
    const std::string folder = "/home/ana/Brimvale\x1b[2J HD";
    const std::string shown = "/home/ana/Brimvale\\x1B[2J HD";
    struct row {
        const char *name, *path, *answer;
        std::string want;
    };
    const std::vector<row> rows = {
        {"no method", "bin", "3",
         "Could not open the folder " + shown +
             ": no program of this desktop opens folders (xdg-open: no method available for opening "
             "'file:///home/ana/Brimvale%1B%5B2J%20HD'). Open it in your file manager."},
        {"failed, with control bytes", "bin", "4",
         "Could not open the folder " + shown +
             ": xdg-open ended with code 4 (gio: \\x1B]0;owned\\x07failed). Open it in your file manager."},
        {"missing", "empty", "0",
         "Could not open the folder " + shown +
             ": xdg-open (of xdg-utils) is not installed. Open it in your "
             "file manager."},
        {"opened", "bin", "0", ""},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // PATH holds this one folder alone, so an xdg-open installed on the machine cannot answer
        // in place of the script, and the empty folder makes it missing.
        h.set("PATH", std::string(r.path) == "bin" ? bin : empty);
        h.set("REC", rec);
        h.set("XDG_ANSWER", r.answer);
        // The record shows that the script ran, so the one from the previous row has to go first.
        bv_fs_remove(rec.c_str());
        testing::internal::CaptureStderr();
        OpenFolder(folder);
        std::string got;
        auto t0 = std::chrono::steady_clock::now();
        // OpenFolder's result arrives later, so it is polled every 20 ms for up to 5 seconds, and
        // a failure ends the loop as soon as its text is there.
        while (got.empty() && std::chrono::steady_clock::now() - t0 < std::chrono::seconds(5)) {
            usleep(20000);
            got = OpenFolderProblem();
            // Success has no text to wait for. The record proves the script started, and 300 ms
            // more give a mistaken problem time to appear.
            if (r.want.empty() && lc::exists(rec)) {
                usleep(300000);
                got = OpenFolderProblem();
                break;
            }
        }
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(got, r.want);
        // Reading the problem also clears it, so the window does not repeat the message.
        EXPECT_EQ(OpenFolderProblem(), "") << "told once";
        if (!r.want.empty()) {
            EXPECT_NE(err.find("[launcher] " + r.want + "\n"), std::string::npos) << err;
        }
    }
}

TEST(GameProcess, DiscAudioTracksOfANonImage) {
    temp_dir t("bv_launcher_disc");
    // A sheet that cannot be read gives -1, which stays distinct from a disc with 0 audio tracks.
    EXPECT_EQ(DiscAudioTracks(t.at("missing.cue")), -1);
}

TEST(GameProcess, ImportProgressCancelAndCodes) {
    BvTask task;
    bv_task_init(&task);
    // Zero tells the import to go on; after the cancel below the same call answers nonzero, which
    // stops it.
    EXPECT_EQ(ImportProgress(&task, 10, 100), 0);
    BvTaskInfo info;
    bv_task_get(&task, &info);
    // Progress comes in sectors and the task keeps bytes, at 2352 per raw CD sector: 10 of 100
    // sectors become 23520 of 235200.
    EXPECT_EQ(info.done, 10 * 2352);
    EXPECT_EQ(info.total, 100 * 2352);
    bv_task_cancel(&task);
    EXPECT_NE(ImportProgress(&task, 11, 100), 0);
    // The import's own code passes through; a disc other than the supported one leaves datos alone.
    temp_dir t("bv_launcher_import");
    lc::put(t.at("inst/datos/bv.cue"), "old");
    lc::put(t.at("img.bin"), std::string(2352 * 4, '\0'));
    lc::put(t.at("img.cue"), "FILE \"img.bin\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n");
    // Starts at 5 so that the 0 expected below can only have been written by the call.
    int32_t tracks = 5;
    int32_t r = ImportDisc(t.at("img.cue"), t.at("inst"), &task, &tracks);
    EXPECT_EQ(r, -2);
    EXPECT_EQ(tracks, 0);
    bv_task_get(&task, &info);
    EXPECT_EQ(std::string(info.phase), "Checking and copying the disc");
    // The refused disc must not cost the user the sheet already installed.
    EXPECT_EQ(file_text(t.at("inst/datos/bv.cue")), "old");
    EXPECT_EQ(ImportDisc(t.at("img.bin"), t.at("inst"), &task, &tracks), -6) << "not a sheet";
    bv_task_free(&task);
}

}  // namespace
