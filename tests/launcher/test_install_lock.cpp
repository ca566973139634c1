// The installation's lock: a second taker finds it busy and learns the holder's process id, by any
// spelling of the folder and whatever its environment; released, or left by a process that is gone,
// it never blocks; one that cannot be taken is one line; a helper waits for it; a window job on a held
// installation ends with the text and never runs.
#include <gtest/gtest.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "launcher/core/install_lock.h"
#include "launcher/core/options.h"
#include "launcher/ui/ui.h"
#include "lc_support.h"

namespace {

// Another launcher's lock: the file's flock through a descriptor of its own, with that launcher's id.
struct other_launcher {
    int fd = -1;
    other_launcher(const std::string &install_dir, const char *pid) {
        fd = open(InstallLock::PathFor(install_dir).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
        EXPECT_EQ(ftruncate(fd, 0), 0);
        EXPECT_EQ(pwrite(fd, pid, strlen(pid), 0), (ssize_t)strlen(pid));
    }
    ~other_launcher() { end(); }
    void end() {
        if (fd >= 0) close(fd);
        fd = -1;
    }
};

const char *kBusy = "another launcher is installing or updating this installation";

TEST(InstallLock, ASecondTakerFindsItBusyByAnySpelling) {
    lc::temp_home h;
    const std::string inst = h.root.at("games/inst");  // not made yet: the lock comes first
    lc::put(h.root.at("real/x"), "x");
    ASSERT_EQ(symlink(h.root.at("real").c_str(), h.root.at("link").c_str()), 0);
    {
        InstallLock first(inst);
        EXPECT_FALSE(first.Busy());
        EXPECT_EQ(file_text(InstallLock::PathFor(inst)), std::to_string(getpid()) + "\n");
        const std::string mine = std::string(kBusy) + " (pid " + std::to_string(getpid()) + ")";
        for (const std::string &spelled :
             {inst, inst + "/", h.root.at("games/./inst"), h.root.at("games/x/../inst")}) {
            SCOPED_TRACE(spelled);
            InstallLock second(spelled);
            EXPECT_TRUE(second.Busy());
            EXPECT_EQ(second.Holder(), getpid());
            EXPECT_EQ(second.BusyText(), mine);
        }
        EXPECT_TRUE(first.Retry()) << "the holder keeps it";
        EXPECT_FALSE(first.Busy());
        EXPECT_FALSE(InstallLock(h.root.at("games/other")).Busy()) << "another installation";
        // A folder reached through a link is the folder itself.
        InstallLock real(h.root.at("real"));
        EXPECT_TRUE(InstallLock(h.root.at("link")).Busy());
        EXPECT_TRUE(InstallLock(h.root.at("link/")).Busy());
        // The task's text says what to do, in the launcher's language.
        BvTask task;
        bv_task_init(&task);
        InstallLock second(inst);
        EXPECT_FALSE(second.Claim(&task));
        BvTaskInfo info;
        bv_task_get(&task, &info);
        EXPECT_EQ(std::string(info.error), mine + ": wait until it has finished and try again");
        g_es = 1;
        EXPECT_EQ(second.BusyText(), "otro lanzador está instalando o actualizando esta instalación (pid " +
                                         std::to_string(getpid()) + ")");
        g_es = 0;
        EXPECT_FALSE(second.Retry()) << "still held";
        bv_task_free(&task);
    }
    // Released with its holder: the file stays, naming a process that holds nothing.
    EXPECT_TRUE(lc::exists(InstallLock::PathFor(inst)));
    InstallLock again(inst);
    EXPECT_FALSE(again.Busy());
    // No installation named: no lock at all.
    EXPECT_FALSE(InstallLock("").Busy());
}

TEST(InstallLock, ALockOfAProcessThatIsGoneNeverBlocks) {
    lc::temp_home h;
    const std::string inst = h.root.at("inst");
    // What a killed launcher leaves: its file, its id, no flock (the kernel dropped it with the process).
    other_launcher gone(inst, "999999\n");
    {
        InstallLock busy(inst);
        EXPECT_TRUE(busy.Busy());
        EXPECT_EQ(busy.Holder(), 999999);
        gone.end();
        EXPECT_TRUE(busy.Retry());
        EXPECT_FALSE(busy.Busy());
        EXPECT_EQ(busy.Holder(), 0);
        EXPECT_EQ(file_text(InstallLock::PathFor(inst)), std::to_string(getpid()) + "\n");
    }
    other_launcher unknown(inst, "");
    InstallLock busy(inst);
    EXPECT_EQ(busy.BusyText(), kBusy) << "no process named when the file names none";
}

TEST(InstallLock, AHelperWaitsForIt) {
    lc::temp_home h;
    const std::string inst = h.root.at("inst");
    const size_t open_before = lc::open_descriptors();
    other_launcher other(inst, "4242\n");
    std::atomic<bool> ended{false};
    std::thread ends([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ended = true;
        other.end();
    });
    InstallLock lock(inst);
    testing::internal::CaptureStderr();
    lock.Wait("[helper] ", 5);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(ended) << "waited for the other";
    EXPECT_FALSE(lock.Busy());
    EXPECT_EQ(err, "[helper] " + std::string(kBusy) + " (pid 4242): waiting for it to finish\n");
    ends.join();
    // Every try of the wait let its descriptor go: only the one that holds the lock stays.
    EXPECT_EQ(lc::open_descriptors(), open_before + 1);
    // A lock that is free is taken without a word.
    InstallLock free_one(h.root.at("else"));
    testing::internal::CaptureStderr();
    free_one.Wait("[helper] ", 5);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(free_one.Busy());
    EXPECT_TRUE(InstallLock(inst).Busy()) << "held by the helper now";
}

// Launchers started from a session, from cron or ssh (no runtime folder), under another runtime
// folder or one that is a regular file share one lock per installation: the place depends on nothing
// of the environment (/tmp, or the tests' folder for it).
TEST(InstallLock, OneLockWhateverTheEnvironment) {
    lc::temp_home h;
    const std::string inst = h.root.at("inst");
    lc::put(h.root.at("plain"), "x");
    bv_fs_mkdirs(h.root.at("other").c_str());
    InstallLock first(inst);
    ASSERT_FALSE(first.Busy());
    const std::string place = InstallLock::PathFor(inst);
    struct row {
        const char *name, *var, *value;  // value nullptr: unset
    };
    const std::string plain = h.root.at("plain"), other = h.root.at("other");
    const std::vector<row> rows = {
        {"no runtime folder", "XDG_RUNTIME_DIR", nullptr},
        {"another runtime folder", "XDG_RUNTIME_DIR", other.c_str()},
        {"a runtime folder that is a regular file", "XDG_RUNTIME_DIR", plain.c_str()},
        {"a relative runtime folder", "XDG_RUNTIME_DIR", "run"},
        {"another temporary folder", "TMPDIR", other.c_str()},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        h.set(r.var, "");
        if (r.value)
            setenv(r.var, r.value, 1);
        else
            unsetenv(r.var);
        EXPECT_EQ(InstallLock::PathFor(inst), place);
        InstallLock second(inst);
        EXPECT_TRUE(second.Busy());
        EXPECT_EQ(second.Holder(), getpid());
    }
    // Outside the tests the place is /tmp, with the user's id and the folder's key in the name.
    unsetenv("BV_TEST_CERROJOS");
    const std::string real = InstallLock::PathFor(inst);
    const std::string head = "/tmp/brimvale-instalacion-" + std::to_string(getuid()) + "-";
    EXPECT_EQ(real.rfind(head, 0), 0u) << real;
    EXPECT_EQ(real.size(), head.size() + 16 + 5) << real;
    EXPECT_EQ(real.substr(real.size() - 5), ".lock");
    setenv("XDG_RUNTIME_DIR", h.runtime.c_str(), 1);
    EXPECT_EQ(InstallLock::PathFor(inst), real);
}

// A lock file that cannot be made or locked (a folder, a FIFO or a link at its name): the work goes on
// without the lock, and one line on standard error, after the caller's prefix, says so and why.
TEST(InstallLock, ALockThatCannotBeTakenSaysSoInOneLine) {
    lc::temp_home h;
    struct row {
        const char *name;
        void (*make)(const std::string &path);
        const char *cause;
    };
    const std::vector<row> rows = {
        {"a folder", [](const std::string &p) { bv_fs_mkdirs(p.c_str()); }, "Is a directory"},
        {"a fifo", [](const std::string &p) { mkfifo(p.c_str(), 0600); }, "not a regular file of this user"},
        {"a link", [](const std::string &p) { symlink("/dev/null", p.c_str()); },
         "Too many levels of symbolic links"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        const std::string inst = h.root.at(std::string("inst ") + r.name);
        const std::string path = InstallLock::PathFor(inst);
        r.make(path);
        for (const char *prefix : {"[launcher] ", "[auto] "}) {
            const size_t open_before = lc::open_descriptors();
            testing::internal::CaptureStderr();
            {
                InstallLock lock(inst, prefix);
                EXPECT_FALSE(lock.Busy()) << "the work goes on";
                EXPECT_TRUE(lock.Retry());
            }
            EXPECT_EQ(testing::internal::GetCapturedStderr(),
                      std::string(prefix) + "the installation's lock cannot be taken (" + path + ": " +
                          r.cause + "): going on without it\n");
            EXPECT_EQ(lc::open_descriptors(), open_before) << "no descriptor left open";
        }
        // A caller that says it itself gets the text and nothing is written.
        testing::internal::CaptureStderr();
        InstallLock quiet(inst, nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(quiet.Problem(), "the installation's lock cannot be taken (" + path + ": " + r.cause +
                                       "): going on without it");
    }
    // A lock that is taken says nothing and has no problem.
    testing::internal::CaptureStderr();
    InstallLock fine(h.root.at("fine"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(fine.Problem().empty());
}

// The kernel's lock table names the process that holds an flock, for a file or a folder; a free one
// names none.
TEST(InstallLock, TheHolderOfAnFlockIsNamed) {
    lc::temp_home h;
    lc::put(h.root.at("f"), "x");
    for (const std::string &path : {h.root.at("f"), h.root.at("")}) {
        SCOPED_TRACE(path);
        int held = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        int asked = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(held, 0);
        ASSERT_GE(asked, 0);
        EXPECT_EQ(FlockHolder(asked), 0);
        ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
        EXPECT_EQ(FlockHolder(asked), getpid());
        close(held);
        EXPECT_EQ(FlockHolder(asked), 0);
        close(asked);
    }
}

// A window job runs under the lock of the window's installation: with another launcher at work on it
// the job ends with the text and its body never runs; once that one has ended the same job runs.
TEST(InstallLock, AWindowJobOnABusyInstallationStops) {
    lc::temp_home h;
    App app;
    A = &app;
    bv_task_init(&app.task);
    app.install_dir = h.root.at("inst");
    auto other = std::make_unique<other_launcher>(app.install_dir, "4242\n");
    std::atomic<int> ran{0};
    auto run_job = [&] {
        StartJob(JOB_COPY, [&ran] {
            ran++;
            return true;
        });
        int spins = 0;
        while (!JobEnded() && spins++ < 5000) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        app.job = JOB_NONE;
    };
    run_job();
    EXPECT_FALSE(app.job_ok);
    EXPECT_EQ(app.job_message, std::string(kBusy) + " (pid 4242): wait until it has finished and try again");
    EXPECT_EQ(ran, 0);
    other.reset();
    run_job();
    EXPECT_TRUE(app.job_ok);
    EXPECT_EQ(ran, 1);
    if (app.job_thread.joinable()) app.job_thread.join();
    bv_task_free(&app.task);
    A = nullptr;
}

}  // namespace
