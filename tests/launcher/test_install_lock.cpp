// The installation's lock: a second taker finds it busy and learns the holder's process id, by any
// spelling of the folder; released, or left by a process that is gone, it never blocks; a helper waits
// for it; a window job on a held installation ends with the text and never runs.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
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
    // A lock that is free is taken without a word.
    InstallLock free_one(h.root.at("else"));
    testing::internal::CaptureStderr();
    free_one.Wait("[helper] ", 5);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(free_one.Busy());
    EXPECT_TRUE(InstallLock(inst).Busy()) << "held by the helper now";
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
