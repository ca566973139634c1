// The installation's lock: a second taker finds it busy and learns the holder's process id, by any
// spelling of the folder and whatever its environment; released, or left by a process that is gone,
// it never blocks; one that cannot be taken is one line; nothing of another user ends it; launchers of
// earlier builds and this one exclude each other; a helper waits for it; a window job on a held
// installation ends with the text and never runs.
#include <gtest/gtest.h>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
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
    // Every try of the wait let its descriptors go: only the two that hold the lock stay (its file and
    // the one earlier builds lock).
    EXPECT_EQ(lc::open_descriptors(), open_before + 2);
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
    // Outside the tests the place is the user's folder in /tmp, named with the user's id, and the
    // folder's key names the file; earlier builds' file has both in its name directly in /tmp.
    unsetenv("BV_TEST_CERROJOS");
    const std::string real = InstallLock::PathFor(inst), older = InstallLock::OlderPathFor(inst);
    const std::string folder = "/tmp/brimvale-" + std::to_string(getuid());
    EXPECT_EQ(InstallLock::FolderPath(), folder);
    const std::string head = folder + "/instalacion-";
    EXPECT_EQ(real.rfind(head, 0), 0u) << real;
    EXPECT_EQ(real.size(), head.size() + 16 + 5) << real;
    EXPECT_EQ(real.substr(real.size() - 5), ".lock");
    EXPECT_EQ(older, "/tmp/brimvale-instalacion-" + std::to_string(getuid()) + "-" +
                         real.substr(head.size(), 16) + ".lock");
    setenv("XDG_RUNTIME_DIR", h.runtime.c_str(), 1);
    setenv("TMPDIR", h.root.at("other").c_str(), 1);
    EXPECT_EQ(InstallLock::PathFor(inst), real);
    EXPECT_EQ(InstallLock::OlderPathFor(inst), older);
}

// Only this user can make the lock's folder and files: whatever another user puts in its way (a
// folder, a file or a link at the folder's name, a file or a folder at the lock file's name; anyone
// can work out these names) refuses the lock with the thing and its owner named, and the work must not
// go on: a window job fails with the text, a helper stops waiting. A link at the folder's name is
// refused whoever made it. Another user's file at the name earlier builds lock in /tmp is passed over:
// the lock holds, and a second taker finds it busy. The folder is made private when missing or open.
TEST(InstallLock, NothingOfAnotherUserEndsIt) {
    lc::temp_home h;
    const std::string inst = h.root.at("inst");
    const std::string folder = InstallLock::FolderPath(), file = InstallLock::PathFor(inst);
    const uid_t other = 65534;
    const struct passwd *pw = getpwuid(other);
    ASSERT_NE(pw, nullptr) << "no user 65534 on this machine";
    const std::string them = "user 65534 (" + std::string(pw->pw_name) + ")";
    auto owned_by_them = [&](const std::string &p) { return lchown(p.c_str(), other, other) == 0; };
    const std::string mine = h.root.at("mine");
    bv_fs_mkdirs(mine.c_str());
    struct row {
        const char *name;
        std::function<bool()> plant;
        std::string path, what;
    };
    const std::string not_folder = ", not a folder of this user's own",
                      not_file = ", not a file of this user's own";
    const std::vector<row> rows = {
        {"another user's folder at the folder's name",
         [&] { return mkdir(folder.c_str(), 0700) == 0 && owned_by_them(folder); }, folder,
         "a folder of " + them + not_folder},
        {"another user's link at the folder's name",
         [&] { return symlink(mine.c_str(), folder.c_str()) == 0 && owned_by_them(folder); }, folder,
         "a symbolic link of " + them + not_folder},
        {"this user's link at the folder's name", [&] { return symlink(mine.c_str(), folder.c_str()) == 0; },
         folder, "a symbolic link of this user" + not_folder},
        {"another user's file at the folder's name",
         [&] { return lc::put(folder, "") && owned_by_them(folder); }, folder,
         "a regular file of " + them + not_folder},
        {"another user's empty file at the lock file's name",
         [&] { return mkdir(folder.c_str(), 0700) == 0 && lc::put(file, "") && owned_by_them(file); }, file,
         "a regular file of " + them + not_file},
        {"another user's folder at the lock file's name",
         [&] {
             return mkdir(folder.c_str(), 0700) == 0 && mkdir(file.c_str(), 0700) == 0 && owned_by_them(file);
         },
         file, "a folder of " + them + not_file},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        bv_fs_remove_tree(folder.c_str());
        ASSERT_TRUE(r.plant()) << "making a file of another user needs root";
        struct stat planted;
        ASSERT_EQ(lstat(r.path.c_str(), &planted), 0);
        const std::string refusal = "the installation's lock cannot be taken: " + r.path + " is " + r.what +
                                    "; nothing is done, as with it another user could have two launchers "
                                    "work on this installation at once (have it removed and try again)";
        const size_t open_before = lc::open_descriptors();
        testing::internal::CaptureStderr();
        {
            InstallLock lock(inst, "[auto] ");
            EXPECT_TRUE(lock.Refused());
            EXPECT_FALSE(lock.Busy());
            EXPECT_EQ(lock.Refusal(), refusal);
            EXPECT_EQ(lock.Problem(), "") << "never going on without it";
            EXPECT_TRUE(lock.Retry()) << "nothing to wait for";
            EXPECT_TRUE(lock.Refused());
            lock.Wait("[helper] ", 5);
            BvTask task;
            bv_task_init(&task);
            EXPECT_FALSE(lock.Claim(&task));
            BvTaskInfo info;
            bv_task_get(&task, &info);
            EXPECT_EQ(std::string(info.error), refusal);
            bv_task_free(&task);
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the caller says it";
        EXPECT_EQ(lc::open_descriptors(), open_before) << "no descriptor left open";
        struct stat after;
        ASSERT_EQ(lstat(r.path.c_str(), &after), 0);
        EXPECT_EQ(after.st_uid, planted.st_uid) << "left as it was";
        EXPECT_EQ(after.st_mode, planted.st_mode) << "left as it was";
        EXPECT_EQ(after.st_ino, planted.st_ino) << "left as it was";
    }
    g_es = 1;
    EXPECT_EQ(InstallLock(inst).Refusal(),
              "no se puede tomar el cerrojo de la instalación: " + file +
                  " es una carpeta del usuario 65534 (" + pw->pw_name +
                  "), no un fichero propio de este usuario; no se hace nada, porque con eso otro usuario "
                  "podría hacer que dos lanzadores trabajen a la vez en esta instalación (haz que lo quiten "
                  "y vuelve a intentarlo)");
    g_es = 0;

    // No folder yet: it is made, this user's own and private; one left open is made private.
    for (mode_t mode : {0u, 0777u}) {
        SCOPED_TRACE(mode);
        bv_fs_remove_tree(folder.c_str());
        if (mode) {
            ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
            ASSERT_EQ(chmod(folder.c_str(), mode), 0);
        }
        InstallLock lock(inst);
        EXPECT_FALSE(lock.Refused()) << lock.Refusal();
        EXPECT_TRUE(lock.Problem().empty()) << lock.Problem();
        struct stat st;
        ASSERT_EQ(lstat(folder.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        EXPECT_EQ(st.st_uid, getuid());
        EXPECT_EQ(file_text(file), std::to_string(getpid()) + "\n");
    }

    // The issue of earlier builds: an empty file of another user at their name.
    const std::string older = InstallLock::OlderPathFor(inst);
    ASSERT_TRUE(lc::put(older, "") && owned_by_them(older));
    InstallLock first(inst);
    EXPECT_FALSE(first.Busy());
    EXPECT_FALSE(first.Refused()) << first.Refusal();
    EXPECT_TRUE(first.Problem().empty()) << first.Problem();
    InstallLock second(inst);
    EXPECT_TRUE(second.Busy());
    EXPECT_EQ(second.Holder(), getpid());
    EXPECT_EQ(file_text(older), "") << "another user's file is left alone";
}

// Launchers of earlier builds lock a file directly in /tmp: one of them at work keeps this build's
// launchers out, naming it, and this build's launcher at work holds that file too, so that one of
// them started meanwhile finds it busy.
TEST(InstallLock, LaunchersOfEarlierBuildsAndThisOneExcludeEachOther) {
    lc::temp_home h;
    const std::string inst = h.root.at("inst"), older = InstallLock::OlderPathFor(inst);
    {
        int earlier = open(older.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(earlier, 0);
        ASSERT_EQ(flock(earlier, LOCK_EX | LOCK_NB), 0);
        ASSERT_EQ(pwrite(earlier, "4242\n", 5, 0), 5);
        InstallLock lock(inst);
        EXPECT_TRUE(lock.Busy());
        EXPECT_EQ(lock.Holder(), 4242);
        InstallLock next(inst);
        EXPECT_TRUE(next.Busy()) << "the one that found it busy holds nothing";
        EXPECT_EQ(next.Holder(), 4242);
        close(earlier);
        EXPECT_TRUE(lock.Retry());
        EXPECT_FALSE(lock.Busy());
        int later = open(older.c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(later, 0);
        EXPECT_NE(flock(later, LOCK_EX | LOCK_NB), 0) << "an earlier build finds this one at work";
        EXPECT_EQ(file_text(older), std::to_string(getpid()) + "\n");
        close(later);
    }
    int later = open(older.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(later, 0);
    EXPECT_EQ(flock(later, LOCK_EX | LOCK_NB), 0) << "released with the lock";
    close(later);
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
