// The start-up order through the seams, the disc path rules, a boot of an assembled kernel that runs
// frames, the discless start, and the watchdog.
#include "host/bv_boot.h"
#include "host/bv_start.h"
#include "host/bv_watchdog.h"
#include "common/long_path.h"
#include "host_fixture.h"
#include "platform/fs/bv_fs.h"
#include "platform/os/bv_log.h"
#include "runtime/sh2_call.h"
#include "runtime/sh2_mem.h"
#include "runtime/sh2_module.h"
#include "common/x_windows.h"

#include <fcntl.h>
#include <limits.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <algorithm>

namespace fs = std::filesystem;
using namespace host_test;

namespace {

std::vector<std::string> steps;
std::string hle_disc;
int hle_imported = -1;
std::vector<uint8_t> kernel_image = {0x00, 0x0B, 0x00, 0x09};  // rts; nop
int fail_vulkan = 1;

void rec_step(const char *s) {
    steps.push_back(s);
}
int rec_backend(sdlx_window *w, bv_backend b) {
    steps.push_back(b == BV_BACKEND_VULKAN ? "backend vulkan" : "backend gl");
    uint64_t f = sdlx_GetWindowFlags(w);
    // The window was made for the backend that is being started.
    EXPECT_TRUE(b == BV_BACKEND_VULKAN ? (f & SDLX_WINDOW_VULKAN) : (f & SDLX_WINDOW_OPENGL));
    return b == BV_BACKEND_VULKAN && fail_vulkan ? -1 : 0;
}
int rec_gfx_init(sdlx_window *, int scale) {
    steps.push_back("gfx_init op " + std::to_string(scale));
    return 0;
}
int rec_set_hd(int, int) {
    steps.push_back("gfx_set_hd");
    return 0;
}
int rec_pending(const char *) {
    steps.push_back("apply_pending_pack");
    return 0;
}
int rec_mount(const char *) {
    steps.push_back("pack_mount");
    return 0;
}
// The frames the game has ended: at each frame end the count goes to the file frames_file names, when
// it names one (a test that signals the game in a child waits on it for the frames it needs).
std::string frames_file;
int frames_ended;
void test_frame_end(sh2_ctx *c) {
    bv_platform_frame();
    if (!frames_file.empty()) std::ofstream(frames_file) << ++frames_ended;
    c->next = c->pr;
}
// In a child: its frame ends are counted into path.
void count_frames_in(const std::string &path) {
    frames_file = path;
    frames_ended = 0;
}
int rec_hle_init(const char *disc, int imported) {
    steps.push_back("hle_init op");
    hle_disc = disc;
    hle_imported = imported;
    sh2_override(0x060043DC, test_frame_end);
    return 0;
}
void rec_modules(void) {
    steps.push_back("modules op");
}
void rec_wide(void) {
    steps.push_back("wide op");
}
void rec_bios(void) {
    steps.push_back("bios op");
}
int rec_sys(uint8_t *out, size_t size) {
    steps.push_back("system area");
    memset(out, 0, size);
    memcpy(out + 0x20, "QT-40712  V1.002", 16);
    sh2_put_be32(out + 0xE0, 0x1800);
    return (int)size;
}
int rec_file(const char *name, uint8_t *out, size_t size) {
    steps.push_back(std::string("file ") + name);
    if (strcmp(name, "0KRNL.BIN") || kernel_image.size() > size) return -1;
    memcpy(out, kernel_image.data(), kernel_image.size());
    return (int)kernel_image.size();
}

struct StartTest : ShellTest {
    fs::path dir;
    std::string pack;
    std::string display;
    void SetUp() override {
        ShellTest::SetUp();
        if (const char *d = std::getenv("DISPLAY")) display = d;
        sdlx_Quit();  // bv_main starts SDL itself
        dir = fs::path(testing::TempDir()) / ("start_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        pack = (dir / "hd.bvp").string();
        std::ofstream(pack) << "pack";
        steps.clear();
        hle_disc.clear();
        hle_imported = -1;
        fail_vulkan = 1;
        kernel_image = {0x00, 0x0B, 0x00, 0x09};
        bv_start_step = rec_step;
        bv_host_ops.backend_start = rec_backend;
        bv_host_ops.gfx_init = rec_gfx_init;
        bv_host_ops.gfx_set_hd = rec_set_hd;
        bv_host_ops.apply_pending_pack = rec_pending;
        bv_host_ops.pack_mount = rec_mount;
        bv_host_ops.hle_init = rec_hle_init;
        bv_host_ops.modules_register = rec_modules;
        bv_host_ops.hle_wide_install = rec_wide;
        bv_host_ops.bios_write_guest = rec_bios;
        bv_host_ops.disc_read_system_area = rec_sys;
        bv_host_ops.disc_read_file = rec_file;
        bv_path_set_data_dir(dir.c_str());
        setenv("BV_PACK", pack.c_str(), 1);
        setenv("BV_NOPACE", "1", 1);
        unsetenv("BV_DISC");
        unsetenv("BV_WATCHDOG");
        bv_port_set_saves_dir((dir / "saves").c_str());
    }
    void TearDown() override {
        bv_start_step = nullptr;
        unsetenv("BV_PACK");
        unsetenv("BV_NOPACE");
        unsetenv("BV_DISC");
        unsetenv("BV_WATCHDOG");
        fs::remove_all(dir);
        bv_host_ops_neutral();
        if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        bv_frame.exit_program = fake_exit;
    }
    int run(std::vector<const char *> args) {
        std::vector<char *> argv = {(char *)"brimvale"};
        for (const char *a : args) argv.push_back((char *)a);
        argv.push_back(nullptr);
        return bv_main((int)argv.size() - 1, argv.data());
    }
};

TEST_F(StartTest, StepsRunInTheStartUpOrderAndVulkanFallsBackToANewGlWindow) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no X display: run the tests under xvfb-run";
    unsetenv("SDL_VIDEODRIVER");
    setenv("BV_WATCHDOG", "600", 1);
    testing::internal::CaptureStderr();
    int rc = run({"--disc", "given.cue", "--scale", "6"});
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 0) << err;
    std::vector<std::string> want = {
        "watchdog",      "port.cfg",      "scale",          "sdl",       "disc",       "pack",
        "pack_mount",    "window vulkan", "backend vulkan", "window gl", "backend gl", "gfx_init",
        "gfx_init op 6", "settings",      "gfx_set_hd",     "gamepads",  "runtime",    "hle_init",
        "hle_init op",   "modules",       "modules op",     "wide",      "wide op",    "boot",
        "bios op",       "system area",   "file 0KRNL.BIN", "run",       "shutdown"};
    EXPECT_EQ(steps, want);
    EXPECT_EQ(hle_disc, "given.cue");
    EXPECT_EQ(hle_imported, 0);
    EXPECT_NE(err.find("the Vulkan renderer did not start"), std::string::npos) << err;
    EXPECT_NE(err.find("[hle] the game returned to the BIOS"), std::string::npos) << err;
    // The boot left the master as the kernel expects it.
    EXPECT_EQ(g_master.vbr, BV_BOOT_MASTER_VBR);
    EXPECT_EQ(g_master.i, 15u);
    EXPECT_EQ(sh2_hi_rd32(BV_BOOT_IP_ADDR + 0x20), 0x51542D34u);  // "QT-4": the initial program's area
    EXPECT_EQ(sh2_hi_rd16(BV_BOOT_KERNEL_ADDR), 0x000Bu);
}

// --disc wins over BV_DISC; an empty BV_DISC counts as unset.
TEST_F(StartTest, DiscPathRule) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no X display: run the tests under xvfb-run";
    unsetenv("SDL_VIDEODRIVER");
    fail_vulkan = 0;
    struct {
        const char *env;
        std::vector<const char *> args;
        std::string want;
        int imported;
    } cases[] = {
        {"from-env.cue", {"--disc", "from-option.cue"}, "from-option.cue", 0},
        {"from-env.cue", {}, "from-env.cue", 0},
        {"", {}, "", 1},  // empty counts as unset: the imported image beside the program
    };
    fs::create_directories(dir / "datos");
    std::ofstream(dir / "datos" / "bv.cue") << "FILE x";
    for (auto &c : cases) {
        setenv("BV_DISC", c.env, 1);
        testing::internal::CaptureStderr();
        int rc = run(c.args);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(rc, 0) << err;
        std::string want = c.want.empty() ? (dir / "datos" / "bv.cue").string() : c.want;
        EXPECT_EQ(hle_disc, want);
        EXPECT_EQ(hle_imported, c.imported);
    }
}

std::string mounted;
int pending_result;
int rec_pending_result(const char *) {
    steps.push_back("apply_pending_pack");
    return pending_result;
}
int rec_mount_path(const char *path) {
    mounted = path;
    return 0;
}

// BV_PACK: unset or empty takes the pending pack and then packs/hd.bvp beside the program, "0" no pack,
// anything else is the path; a path with no file there mounts nothing.
TEST_F(StartTest, PackMountFollowsBvPack) {
    bv_host_ops.apply_pending_pack = rec_pending_result;
    bv_host_ops.pack_mount = rec_mount_path;
    fs::create_directories(dir / "packs");
    std::string beside = (dir / "packs" / "hd.bvp").string();
    // A pack whose path is exactly as long as the buffer allows (2,047 bytes): a BV_PACK of that path
    // and more would name it if it were cut.
    std::string longdir = dir.string();
    while (longdir.size() + 201 + 8 < 2047) {
        longdir += "/" + std::string(200, 'd');
        fs::create_directories(longdir);
    }
    std::string at_limit = longdir + "/" + std::string(2047 - longdir.size() - 1, 'p');
    ASSERT_EQ(at_limit.size(), 2047u);
    std::ofstream(at_limit) << "pack";
    std::string too_long = at_limit + ".bak";
    struct {
        const char *env;  // null: unset
        bool beside_exists;
        int pending;
        bool asks_pending;
        std::string want;
    } cases[] = {
        {nullptr, true, 0, true, beside},
        {"", true, 1, true, beside},
        {nullptr, false, 0, true, ""},
        {"0", true, 0, false, ""},
        {pack.c_str(), true, 0, false, pack},
        {"/nonexistent/hd.bvp", true, 0, false, ""},
        {at_limit.c_str(), true, 0, false, at_limit},
        {too_long.c_str(), true, 0, false, ""},
    };
    for (auto &c : cases) {
        std::string what = c.env ? c.env : "(unset)";
        if (c.env)
            setenv("BV_PACK", c.env, 1);
        else
            unsetenv("BV_PACK");
        if (c.beside_exists)
            std::ofstream(beside) << "pack";
        else
            fs::remove(beside);
        steps.clear();
        mounted.clear();
        pending_result = c.pending;
        testing::internal::CaptureStderr();
        bv_mount_pack();
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(mounted, c.want) << what;
        EXPECT_EQ(!steps.empty(), c.asks_pending) << what;
        EXPECT_EQ(err.find("[bvpack] new pack moved into place") != std::string::npos, c.pending == 1)
            << what << err;
        EXPECT_EQ(err.find("[bvpack] BV_PACK is ") != std::string::npos, c.env == too_long.c_str())
            << what << err;
    }
}

// Everything a child wrote into the pipe until it closed, then the child's wait status in *st.
std::string child_output(int fd, pid_t pid, int *st) {
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) out.append(buf, (size_t)n);
    close(fd);
    waitpid(pid, st, 0);
    return out;
}

// A kernel assembled at 0x06004000 calls the frame end N times and returns to the BIOS.
std::vector<uint8_t> assemble_kernel(const std::string &src, const fs::path &dir,
                                     const std::string &as_flags = "") {
    std::vector<uint8_t> code;
    if (!assemble_kernel_code(src, dir.string(), "k.bin", &code, as_flags)) return {};
    return code;
}

// A kernel that calls the frame end for ever.
const char endless_kernel_src[] = R"(
        .text
        .global _start
_start: mov.l   fe, r0
        jsr     @r0
        nop
        bra     _start
        nop
        .align 2
fe:     .long   0x060043DC
)";

TEST_F(StartTest, AssembledKernelRunsItsFramesThenReturnsToTheBios) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no X display: run the tests under xvfb-run";
    unsetenv("SDL_VIDEODRIVER");
    fail_vulkan = 0;
    kernel_image = assemble_kernel(frames_kernel_src, dir, "--defsym FRAMES=5");
    ASSERT_FALSE(kernel_image.empty()) << "sh-elf-as/sh-elf-ld (binutils-sh-elf) failed or missing";
    setenv("BV_FRAMES", "100", 1);
    uint64_t before = bv_watchdog_frames();
    testing::internal::CaptureStderr();
    int rc = run({"--disc", "k.cue"});
    std::string err = testing::internal::GetCapturedStderr();
    unsetenv("BV_FRAMES");
    EXPECT_EQ(rc, 0) << err;
    EXPECT_EQ(bv_frame.frame, 5u);
    EXPECT_EQ(bv_watchdog_frames() - before, 5u);
    EXPECT_NE(err.find("[hle] the game returned to the BIOS"), std::string::npos) << err;
}

TEST_F(StartTest, FrameLimitStopsAKernelThatNeverReturns) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no X display: run the tests under xvfb-run";
    unsetenv("SDL_VIDEODRIVER");
    fail_vulkan = 0;
    kernel_image = assemble_kernel(endless_kernel_src, dir);
    ASSERT_FALSE(kernel_image.empty()) << "sh-elf-as/sh-elf-ld (binutils-sh-elf) failed or missing";
    // The real exit ends the process: run it in a child and look at its status and lines.
    fflush(stdout);
    fflush(stderr);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 2);
        close(fds[0]);
        setenv("BV_FRAMES", "7", 1);
        bv_frame.exit_program = nullptr;  // the program's own exit
        _exit(run({"--disc", "k.cue"}) + 100);
    }
    close(fds[1]);
    int st = 0;
    std::string err = child_output(fds[0], pid, &st);
    ASSERT_TRUE(WIFEXITED(st)) << err;
    EXPECT_EQ(WEXITSTATUS(st), 0) << err;
    EXPECT_NE(err.find("frame limit of 7 frames reached"), std::string::npos) << err;
    EXPECT_TRUE(fs::exists(dir / "saves" / "port.cfg"));  // ending saves the settings
}

TEST_F(StartTest, WithoutADiscItSaysWhatItNeedsAndFails) {
    unsetenv("DISPLAY");  // no desktop: no dialog, and the message box cannot block
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    testing::internal::CaptureStderr();
    int rc = run({});
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 1);
    EXPECT_NE(err.find("[hle] no disc image: run with --disc"), std::string::npos) << err;
    EXPECT_NE(err.find("QT-40712 V1.002"), std::string::npos) << err;
    EXPECT_EQ(std::find(steps.begin(), steps.end(), "hle_init"), steps.end());
}

TEST_F(StartTest, UnknownOptionPrintsTheUsageAndGivesTwo) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(run({"--windowed"}), 2);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("usage: brimvale"), std::string::npos);
    EXPECT_TRUE(steps.empty());  // nothing started
}

// A second game on the same saves folder does not start: the first one's lock on the folder (here
// taken as another copy of the game would take it) ends it before anything is read or shown, with the
// folder's name. Once the folder is free the start goes on, and bv_main gives the lock back.
TEST_F(StartTest, ASecondGameOnTheSameSavesFolderRefusesToStart) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const fs::path saves = dir / "saves";
    fs::create_directories(saves);
    int held = bv_fs_lock_folder(saves.c_str());
    ASSERT_GE(held, 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(run({"--disc", "given.cue"}), 1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[hle] another copy of the game is running on the saves folder " +
                       fs::canonical(saves).string() + ": close it first"),
              std::string::npos)
        << err;
    EXPECT_TRUE(steps.empty()) << "nothing started";
    bv_fs_unlock_folder(held);

    testing::internal::CaptureStderr();
    run({"--disc", "given.cue"});
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("another copy of the game"), std::string::npos) << err;
    EXPECT_NE(std::find(steps.begin(), steps.end(), "port.cfg"), steps.end());
    held = bv_fs_lock_folder(saves.c_str());
    EXPECT_GE(held, 0) << "the lock was given back when bv_main returned";
    bv_fs_unlock_folder(held);
}

// Where the saves folder's file system cannot lock (flock fails with ENOLCK, as on NFS without its
// lock service), the game says so in one line and goes on without the lock, whether the folder is
// there at the start or made once the game goes on. Without the lock nothing tells of another copy on
// the folder, so the temporaries of interrupted saves stay.
TEST_F(StartTest, ASavesFolderThatCannotBeLockedIsUsedWithoutTheLock) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const fs::path saves = dir / "saves";
    bv_fs_flock_fn = [](int, int) {
        errno = ENOLCK;
        return -1;
    };
    for (bool there : {true, false}) {
        SCOPED_TRACE(there ? "the folder is there" : "the folder is made");
        fs::remove_all(saves);
        if (there) {
            fs::create_directories(saves);
            std::ofstream(saves / ".port.cfg.bvtmp.AbC123") << "12345";
        }
        steps.clear();
        testing::internal::CaptureStderr();
        run({"--disc", "given.cue"});
        std::string err = testing::internal::GetCapturedStderr();
        const std::string line =
            "[hle] the saves folder " + saves.string() + " cannot be locked (" + strerror(ENOLCK) +
            "): the game goes on without the lock, so it cannot tell whether another copy "
            "of the game uses the folder; run only one at a time on it\n";
        const size_t at = err.find(line);
        EXPECT_NE(at, std::string::npos) << err;
        EXPECT_EQ(err.find(line, at + 1), std::string::npos) << "said once\n" << err;
        EXPECT_EQ(err.find("cannot be opened"), std::string::npos) << err;
        EXPECT_NE(std::find(steps.begin(), steps.end(), "pack_mount"), steps.end()) << "the game went on\n"
                                                                                    << err;
        EXPECT_TRUE(fs::is_directory(saves));
        if (there) {
            EXPECT_TRUE(fs::exists(saves / ".port.cfg.bvtmp.AbC123")) << "removed without the lock";
        }
    }
    bv_fs_flock_fn = flock;
}

// A saves path that is not a folder the game can write ends the start before anything is read, with
// a line naming the path and what is there; what is there is left as it was. The read-only folder is
// a read-only tmpfs mounted over it in a mount namespace of a child's own (root needs a mount that
// refuses writes: permission bits do not stop it).
TEST_F(StartTest, ASavesPathThatIsNotAWritableFolderRefusesToStart) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::ofstream(dir / "notes") << "my notes";
    struct row {
        const char *name;
        std::function<void(const fs::path &)> make;
        std::string what;
    };
    const fs::path gone = dir / "gone";
    const row rows[] = {
        {"file", [](const fs::path &p) { std::ofstream(p) << "my notes"; },
         "not a folder but a regular file"},
        {"fifo", [](const fs::path &p) { mkfifo(p.c_str(), 0644); }, "not a folder but a FIFO (named pipe)"},
        {"dangling", [&](const fs::path &p) { fs::create_symlink(gone, p); },
         "not a folder but a link to " + gone.string() + ", which leads nowhere (nothing is there)"},
        {"null", [](const fs::path &p) { fs::create_symlink("/dev/null", p); },
         "not a folder but a link to /dev/null, a character device"},
        {"below a file", [&](const fs::path &) {}, "a path that cannot be looked at (Not a directory)"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fs::path saves = std::string(r.name) == "below a file" ? dir / "notes" / "saves" : dir / "saves";
        bv_port_set_saves_dir(saves.c_str());
        r.make(saves);
        struct stat before;
        const bool there = lstat(saves.c_str(), &before) == 0;
        steps.clear();
        testing::internal::CaptureStderr();
        EXPECT_EQ(run({"--disc", "given.cue"}), 1);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("[hle] the saves folder " + saves.string() + " is " + r.what +
                           ": the game keeps its saves and settings there, and they would be lost."),
                  std::string::npos)
            << err;
        EXPECT_TRUE(steps.empty()) << "nothing started";
        struct stat after;
        EXPECT_EQ(lstat(saves.c_str(), &after) == 0, there);
        if (there) {
            EXPECT_EQ(after.st_mode, before.st_mode);
        }
        EXPECT_FALSE(fs::exists(gone)) << "nothing made through the link";
        std::ifstream notes(dir / "notes");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(notes), {}), "my notes");
        fs::remove(dir / "saves");
    }

    // A read-only folder: the child mounts it and runs the start; 90 when it could not mount.
    const fs::path saves = dir / "saves";
    bv_port_set_saves_dir(saves.c_str());
    fs::create_directories(saves);
    fflush(stdout);
    fflush(stderr);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 2);
        close(fds[0]);
        if (unshare(CLONE_NEWNS) != 0) {
            // Not root: a user namespace of its own gives the mount namespace.
            uid_t uid = getuid();
            gid_t gid = getgid();
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) _exit(90);
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
            std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
        }
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", saves.c_str(), "tmpfs", MS_RDONLY, "size=64k") != 0)
            _exit(90);
        steps.clear();
        int rc = run({"--disc", "given.cue"});
        int free_again = bv_fs_lock_folder(saves.c_str());
        _exit(rc + 100 + (steps.empty() ? 0 : 50) + (free_again >= 0 ? 0 : 20));
    }
    close(fds[1]);
    int st = 0;
    std::string err = child_output(fds[0], pid, &st);
    ASSERT_TRUE(WIFEXITED(st)) << err;
    ASSERT_NE(WEXITSTATUS(st), 90) << "no read-only mount could be made for the test";
    EXPECT_EQ(WEXITSTATUS(st), 101)
        << "100 + the exit code, 50 more when the start went on, 20 more when the folder stayed locked\n"
        << err;
    EXPECT_NE(err.find("[hle] the saves folder " + saves.string() +
                       " is a folder on a read-only file system: the game keeps its saves"),
              std::string::npos)
        << err;
}

namespace {
std::string held_path;
int held_at_the_pack = -1;
int mount_checking_the_lock(const char *) {
    int fd = bv_fs_lock_folder(held_path.c_str());
    held_at_the_pack = fd < 0 && errno == EWOULDBLOCK;
    bv_fs_unlock_folder(fd);
    return 0;
}
}  // namespace

// The saves folder is made only once the start goes on past the disc check: a refused disc, or no
// disc at all, leaves no folder behind. A start that goes on makes it and holds it.
TEST_F(StartTest, TheSavesFolderIsMadeOnlyWhenTheGameGoesOn) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const fs::path saves = dir / "saves";
    void (*old_box)(const char *) = bv_error_box;
    bv_error_box = [](const char *) {};
    bv_host_ops.disc_open = [](const char *, int) {
        fprintf(stderr, "[disc] the sheet is empty\n");
        return -1;
    };
    testing::internal::CaptureStderr();
    EXPECT_EQ(run({"--disc", "given.cue"}), 1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot be used"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(saves)) << "a refused disc left the saves folder";
    bv_host_ops_neutral();
    testing::internal::CaptureStderr();
    EXPECT_EQ(run({}), 1);
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[hle] no disc image"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(saves)) << "a start without a disc left the saves folder";
    bv_error_box = old_box;

    bv_host_ops.pack_mount = mount_checking_the_lock;  // the first step past the disc check
    held_path = saves.string();
    held_at_the_pack = -1;
    testing::internal::CaptureStderr();
    run({"--disc", "given.cue"});
    err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(fs::is_directory(saves)) << err;
    EXPECT_EQ(held_at_the_pack, 1) << "the game ran without holding its saves folder\n" << err;
}

namespace {
int tidy_calls = 0;
int tidy_held = -1;
int tidy_saves(int fd, uint64_t *bytes) {
    ++tidy_calls;
    struct stat a, b;
    int other = bv_fs_lock_folder(held_path.c_str());
    tidy_held = other < 0 && errno == EWOULDBLOCK && fstat(fd, &a) == 0 && stat(held_path.c_str(), &b) == 0 &&
                a.st_ino == b.st_ino && a.st_dev == b.st_dev;
    bv_fs_unlock_folder(other);
    *bytes += 100;
    return 1;
}
}  // namespace

// The temporary files of interrupted saves go at the start, once the game holds the saves folder: the
// save files' (through the machine's op, given the held folder) and the settings file's own
// (".port.cfg.bvtmp.XXXXXX", regular files only); the player's files stay, also those named like the
// temporaries of earlier versions ("port.cfg.new.XXXXXX"). A start refused by another copy's lock
// removes nothing.
TEST_F(StartTest, StaleTemporariesGoOnceTheSavesFolderIsHeld) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const fs::path saves = dir / "saves";
    fs::create_directories(saves);
    std::ofstream(saves / ".port.cfg.bvtmp.AbC123") << "12345";
    const char *kept[] = {".port.cfg.bvtmp.AbC12", "port.cfg.new.backup", "port.cfg.new.AbC123",
                          "port.cfg.bvtmp.AbC123", ".other.bvtmp.AbC123"};
    for (const char *n : kept) std::ofstream(saves / n) << "x";
    std::ofstream(dir / "outside") << "keep";
    fs::create_symlink(dir / "outside", saves / ".port.cfg.bvtmp.Zz0000");
    bv_host_ops.saves_tidy = tidy_saves;
    held_path = saves.string();
    tidy_calls = 0;
    tidy_held = -1;
    int held = bv_fs_lock_folder(saves.c_str());
    ASSERT_GE(held, 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(run({"--disc", "given.cue"}), 1);
    std::string err = testing::internal::GetCapturedStderr();
    bv_fs_unlock_folder(held);
    EXPECT_NE(err.find("another copy of the game"), std::string::npos) << err;
    EXPECT_EQ(tidy_calls, 0);
    EXPECT_TRUE(fs::exists(saves / ".port.cfg.bvtmp.AbC123"))
        << "removed while another copy holds the folder";

    testing::internal::CaptureStderr();
    run({"--disc", "given.cue"});
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(tidy_calls, 1) << err;
    EXPECT_EQ(tidy_held, 1) << "not given the held saves folder";
    EXPECT_FALSE(fs::exists(saves / ".port.cfg.bvtmp.AbC123")) << err;
    for (const char *n : kept) EXPECT_TRUE(fs::exists(saves / n)) << n;
    EXPECT_TRUE(fs::is_symlink(saves / ".port.cfg.bvtmp.Zz0000"));
    std::ifstream outside(dir / "outside");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(outside), {}), "keep");
    EXPECT_NE(err.find("[hle] removed 2 temporary files (105 bytes) that interrupted saves left in " +
                       saves.string() + "\n"),
              std::string::npos)
        << err;
}

TEST(Watchdog, ParseTable) {
    EXPECT_EQ(bv_watchdog_parse(nullptr), 0);
    EXPECT_EQ(bv_watchdog_parse(""), 0);
    EXPECT_EQ(bv_watchdog_parse("0"), 0);
    EXPECT_EQ(bv_watchdog_parse("-3"), 0);
    EXPECT_EQ(bv_watchdog_parse("5s"), 0);
    EXPECT_EQ(bv_watchdog_parse("5"), 5);
}

TEST(Watchdog, EndsAStalledChildWithItsLine) {
    fflush(stdout);
    fflush(stderr);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    uint64_t t0 = sdlx_GetTicksNS();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 2);
        close(fds[0]);
        bv_watchdog_start(1);
        for (int i = 0; i < 3; ++i) {  // a few frames, then the main thread stalls
            bv_watchdog_tick();
            usleep(300000);
        }
        sleep(10);
        _exit(0);
    }
    close(fds[1]);
    int st = 0;
    std::string err = child_output(fds[0], pid, &st);
    double s = (double)(sdlx_GetTicksNS() - t0) / 1e9;
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 3);
    EXPECT_NE(err.find("[watchdog] no frame for 1 s; ending the process"), std::string::npos) << err;
    EXPECT_LT(s, 0.9 + 2 + 1.0);  // the frames, then within N + 1 s (with room for a loaded machine)
}

}  // namespace

namespace {
int asked_for_disc;
int ask_none(char *, size_t) {
    asked_for_disc++;
    return 0;  // the dialog was closed without a choice
}
}  // namespace

// A datos folder with files but no bv.cue is moved aside as datos_anterior before the import asks for
// the disc (so the import can put its folder there); when that name is taken it is reported by name
// and nothing is asked. An empty datos folder is left to the import.
TEST_F(StartTest, DatosWithoutASheetIsMovedAsideOrReportedByName) {
    setenv("BV_NODIALOGS", "1", 1);
    int (*old_ask)(char *, size_t) = bv_ask_disc;
    bv_ask_disc = ask_none;
    struct {
        const char *what;
        bool files, anterior_taken;
        bool moved, asks;
        const char *line;
    } cases[] = {
        {"files and no sheet", true, false, true, true, "holds files but no bv.cue; moved aside as "},
        {"files, no sheet, datos_anterior taken", true, true, false, false, "and "},
        {"empty folder", false, false, false, true, nullptr},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir / "datos");
        fs::remove_all(dir / "datos_anterior");
        fs::create_directories(dir / "datos");
        if (c.files) std::ofstream(dir / "datos" / "track01.iso") << "half an import";
        if (c.anterior_taken) fs::create_directories(dir / "datos_anterior" / "old");
        asked_for_disc = 0;
        testing::internal::CaptureStderr();
        EXPECT_EQ(bv_first_start_import((dir / "datos").c_str()), 1);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(asked_for_disc, c.asks ? 1 : 0);
        EXPECT_EQ(fs::exists(dir / "datos_anterior" / "track01.iso"), c.moved);
        EXPECT_EQ(fs::exists(dir / "datos" / "track01.iso"), c.files && !c.moved);
        if (c.line) {
            EXPECT_NE(
                err.find(std::string("[disc] ") + (dir / "datos").string() + " holds files but no bv.cue"),
                std::string::npos)
                << err;
            EXPECT_NE(err.find(c.line), std::string::npos) << err;
        }
        EXPECT_EQ(err.find("room on the drive"), std::string::npos) << err;
    }
    bv_ask_disc = old_ask;
    unsetenv("BV_NODIALOGS");
}

// The game takes any folder the launcher installs to (up to BV_INSTALL_DIR_MAX bytes) as its own: it
// reads version.json there, moves a pending pack into place, mounts the pack and finds the imported
// disc. A longer folder counts as unknown, and the log says so with its length and the limit.
std::string g_installed_in, g_pending_in;
int rec_installed(const char *dir, char *out, size_t size) {
    g_installed_in = dir;
    snprintf(out, size, "0.1.0");
    return 1;
}
int rec_pending_in(const char *dir) {
    g_pending_in = dir;
    return 0;
}

TEST_F(StartTest, AFolderUpToTheInstallLimitIsTheGamesOwn) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no X display: run the tests under xvfb-run";
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("BV_PACK");
    fail_vulkan = 0;
    // A disc not found is never asked for.
    setenv("BV_NODIALOGS", "1", 1);
    int (*old_ask)(char *, size_t) = bv_ask_disc;
    bv_ask_disc = ask_none;
    const std::string deep = long_path(dir.string(), BV_INSTALL_DIR_MAX, true);
    ASSERT_EQ(deep.size(), BV_INSTALL_DIR_MAX);
    fs::create_directories(deep + "/datos");
    std::ofstream(deep + "/datos/bv.cue") << "FILE x";
    fs::create_directories(deep + "/packs");
    std::ofstream(deep + "/packs/hd.bvp") << "pack";
    bv_host_ops.installed_version = rec_installed;
    bv_host_ops.apply_pending_pack = rec_pending_in;
    bv_host_ops.pack_mount = rec_mount_path;
    g_installed_in.clear();
    g_pending_in.clear();
    mounted.clear();
    bv_path_set_data_dir((deep + "/").c_str());
    EXPECT_EQ(bv_path_data_dir(), deep + "/");
    EXPECT_EQ(bv_path_data_dir_refused(), 0u);
    testing::internal::CaptureStderr();
    int rc = run({});
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 0) << err;
    EXPECT_EQ(g_installed_in, deep + "/");
    EXPECT_NE(err.find("[hle] brimvale 0.1.0\n"), std::string::npos) << err;
    EXPECT_EQ(g_pending_in, deep + "/");
    EXPECT_EQ(mounted, deep + "/packs/hd.bvp");
    EXPECT_EQ(hle_disc, deep + "/datos/bv.cue");
    EXPECT_EQ(hle_imported, 1);

    // One byte more: not the game's folder, and the log says why.
    bv_path_set_data_dir((deep + "d").c_str());
    EXPECT_EQ(std::string(bv_path_data_dir()), "");
    EXPECT_EQ(bv_path_data_dir_refused(), BV_INSTALL_DIR_MAX + 1);
    testing::internal::CaptureStderr();
    run({});
    err = testing::internal::GetCapturedStderr();
    bv_ask_disc = old_ask;
    unsetenv("BV_NODIALOGS");
    EXPECT_NE(err.find("[hle] the game's folder is 2049 bytes long, more than the 2048 an install folder may "
                       "have: version.json, the imported disc and the HD pack are not looked for beside the "
                       "program. Move the game to a folder with a shorter path\n"),
              std::string::npos)
        << err;
}

// A disc left as datos_anterior while datos holds none (an import ended between the two renames that
// replace an earlier one, or an older launcher ended while a new image was being chosen) is put back
// and used, when datos is missing or an empty folder; nothing is asked.
TEST_F(StartTest, ADiscLeftAsideIsPutBackAndUsed) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no X display: run the tests under xvfb-run";
    unsetenv("SDL_VIDEODRIVER");
    fail_vulkan = 0;
    setenv("BV_NODIALOGS", "1", 1);
    int (*old_ask)(char *, size_t) = bv_ask_disc;
    bv_ask_disc = ask_none;
    for (bool empty_datos : {false, true}) {
        SCOPED_TRACE(empty_datos ? "an empty datos folder" : "no datos");
        fs::remove_all(dir / "datos");
        fs::create_directories(dir / "datos_anterior");
        std::ofstream(dir / "datos_anterior" / "bv.cue") << "FILE x";
        if (empty_datos) fs::create_directories(dir / "datos");
        asked_for_disc = 0;
        hle_disc.clear();
        testing::internal::CaptureStderr();
        int rc = run({});
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(rc, 0) << err;
        EXPECT_EQ(asked_for_disc, 0);
        EXPECT_EQ(hle_disc, (dir / "datos" / "bv.cue").string());
        EXPECT_EQ(hle_imported, 1);
        EXPECT_FALSE(fs::exists(dir / "datos_anterior"));
        EXPECT_NE(err.find("[disc] the disc data set aside as " + (dir / "datos_anterior").string() +
                           " is back in " + (dir / "datos").string() + "\n"),
                  std::string::npos)
            << err;
    }
    bv_ask_disc = old_ask;
    unsetenv("BV_NODIALOGS");
}

// An import that found no room: the box (its text on the terminal too) is the import's own text with
// the sizes, in place of the usual one.
TEST_F(StartTest, AnImportWithoutRoomSaysSoInItsBox) {
    setenv("BV_NODIALOGS", "1", 1);
    int (*old_ask)(char *, size_t) = bv_ask_disc;
    bv_ask_disc = [](char *out, size_t size) {
        snprintf(out, size, "/games/game.cue");
        return 1;
    };
    bv_host_ops.disc_import = [](const char *, const char *, int (*)(void *, uint64_t, uint64_t), void *) {
        return -8;
    };
    bv_host_ops.disc_import_text = [](int code) {
        return code == -8 ? "No room on the disk: the disc needs 550.0 MB free in /x, and 12.0 MB are free."
                          : nullptr;
    };
    testing::internal::CaptureStderr();
    EXPECT_EQ(bv_first_start_import((dir / "datos").c_str()), 1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(
        err.find("[disc] the import of /games/game.cue failed (-8)\nNo room on the disk: the disc needs "
                 "550.0 MB free in /x, and 12.0 MB are free.\n"),
        std::string::npos)
        << err;
    EXPECT_EQ(err.find("room on the drive"), std::string::npos) << err;
    bv_ask_disc = old_ask;
    unsetenv("BV_NODIALOGS");
}

namespace {

// Waits up to ms milliseconds for the child to end: true with its status in *st.
bool child_ended(pid_t pid, int *st, int ms) {
    for (int t = 0; t < ms; t += 10) {
        if (waitpid(pid, st, WNOHANG) == pid) return true;
        usleep(10000);
    }
    return false;
}

template <class F> bool soon(F cond, int ms) {
    for (int t = 0; t < ms; t += 10) {
        if (cond()) return true;
        usleep(10000);
    }
    return cond();
}

// Waits (up to a minute: frames are slow on a loaded machine) until the game in a child has ended at
// least n frames, as it counts them into path.
bool frames_ended_in(const fs::path &path, int n) {
    return soon(
        [&] {
            std::ifstream f(path);
            int got = 0;
            return f >> got && got >= n;
        },
        60000);
}

// The processes whose parent is pid.
std::vector<pid_t> children_of(pid_t pid) {
    std::vector<pid_t> out;
    for (const auto &e : fs::directory_iterator("/proc")) {
        std::string name = e.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream f(e.path() / "stat");
        std::string line;
        std::getline(f, line);
        size_t close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 1));
        char state;
        int ppid = 0;
        if (rest >> state >> ppid && ppid == pid) out.push_back((pid_t)std::stoi(name));
    }
    return out;
}

std::string slurp(const fs::path &p) {
    std::ifstream f(p);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

}  // namespace

// SIGTERM or SIGINT while the disc picker waits ends the picker's program and the game, at once and
// with 0 (the player asked to stop; nothing failed).
TEST_F(StartTest, EndsOnASignalWhileTheDiscPickerIsOpen) {
    fs::create_directories(dir / "bin");
    fs::path marker = dir / "picker.pid";
    {
        std::ofstream z(dir / "bin" / "zenity");
        z << "#!/bin/sh\necho $$ > '" << marker.string() << "'\nexec /bin/sleep 60\n";
    }
    fs::permissions(dir / "bin" / "zenity", fs::perms::owner_all);
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        fs::remove(marker);
        fflush(stdout);
        fflush(stderr);
        pid_t pid = fork();
        if (pid == 0) {
            int null = open("/dev/null", O_WRONLY);
            dup2(null, 2);
            setenv("PATH", (dir / "bin").c_str(), 1);
            if (!getenv("DISPLAY")) setenv("DISPLAY", ":0", 1);  // the picker only looks at the name
            unsetenv("BV_NODIALOGS");
            _exit(run({}) + 100);
        }
        ASSERT_TRUE(soon([&] { return fs::exists(marker) && fs::file_size(marker) > 0; }, 10000))
            << "the picker never started";
        pid_t picker = (pid_t)std::stoi(slurp(marker));
        uint64_t t0 = sdlx_GetTicksNS();
        kill(pid, sig);
        int st = 0;
        bool ended = child_ended(pid, &st, 5000);
        if (!ended) kill(pid, SIGKILL), waitpid(pid, &st, 0);
        kill(picker, SIGKILL);
        ASSERT_TRUE(ended) << "the game went on waiting for the picker";
        EXPECT_LT((double)(sdlx_GetTicksNS() - t0) / 1e9, 1.0);
        ASSERT_TRUE(WIFEXITED(st));
        EXPECT_EQ(WEXITSTATUS(st), 100);
        errno = 0;
        EXPECT_NE(kill(picker, 0), 0) << "the picker's program was left running";
    }
}

// During the first start's import the request stops the import and ends the game with 0.
TEST_F(StartTest, EndsOnASignalDuringTheImport) {
    fflush(stdout);
    fflush(stderr);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 2);
        close(fds[0]);
        bv_ask_disc = [](char *out, size_t size) {
            snprintf(out, size, "/games/game.cue");
            return 1;
        };
        // An import that reports its progress until it is told to stop, the signal coming at 10 %.
        bv_host_ops.disc_import = [](const char *, const char *, int (*progress)(void *, uint64_t, uint64_t),
                                     void *user) {
            for (uint64_t done = 0; done <= 1000; ++done) {
                if (done == 100) raise(SIGTERM);
                if (progress(user, done, 1000) != 0) return done > 100 ? -1 : -2;
            }
            return 0;
        };
        _exit(run({}) + 100);
    }
    close(fds[1]);
    int st = 0;
    std::string err = child_output(fds[0], pid, &st);
    ASSERT_TRUE(WIFEXITED(st)) << err;
    EXPECT_EQ(WEXITSTATUS(st), 100) << err;
    EXPECT_NE(
        err.find("[hle] asked to end (signal 15) during the import of /games/game.cue; nothing was kept"),
        std::string::npos)
        << err;
    EXPECT_EQ(err.find("import 11%"), std::string::npos) << "the import stopped at once: " << err;
}

// The request during a long step of the start-up, before the game's code runs, ends the game after
// that step with 0 and a line that says during what it came: no later step runs (no window when it
// came before the window), nothing is saved, and a disc check it stopped is not taken for a wrong disc.
TEST_F(StartTest, EndsAfterTheStartUpStepDuringWhichTheSignalCame) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no X display: run the tests under xvfb-run";
    unsetenv("SDL_VIDEODRIVER");
    fail_vulkan = 0;
    struct {
        const char *what;
        void (*put)(void);  // puts in the seam that is the step, which raises the signal
        const char *during;
        const char *next;  // the first step that must not run (a line, or the start of one)
    } cases[] = {
        {"a disc check the signal stopped",
         [] {
             bv_host_ops.disc_open = [](const char *, int) {
                 raise(SIGTERM);
                 return BV_DISC_CHECK_STOPPED;
             };
         },
         "the disc check of \"k.cue\"", "pack\n"},
        {"a disc check that ended as the signal came",
         [] {
             bv_host_ops.disc_open = [](const char *, int) {
                 raise(SIGTERM);
                 return 0;
             };
         },
         "the disc check of \"k.cue\"", "pack\n"},
        {"the HD pack's mount",
         [] {
             bv_host_ops.pack_mount = [](const char *) {
                 raise(SIGTERM);
                 return 0;
             };
         },
         "the HD pack's set-up", "window"},
        {"the renderer's start",
         [] {
             bv_host_ops.gfx_init = [](sdlx_window *, int) {
                 raise(SIGTERM);
                 return 0;
             };
         },
         "the renderer's start", "settings\n"},
        {"the machine's set-up",
         [] {
             bv_host_ops.hle_init = [](const char *disc, int imported) {
                 raise(SIGTERM);
                 return rec_hle_init(disc, imported);
             };
         },
         "the machine's set-up", "modules\n"},
        {"the module registration", [] { bv_host_ops.modules_register = [] { raise(SIGTERM); }; },
         "the registration of the game's modules", "boot\n"},
        {"the boot", [] { bv_host_ops.bios_write_guest = [] { raise(SIGTERM); }; }, "the boot", "run\n"},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir / "saves");
        fflush(stdout);
        fflush(stderr);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        if (pid == 0) {
            dup2(fds[1], 2);
            close(fds[0]);
            c.put();
            bv_start_step = [](const char *step) { fprintf(stderr, "[step] %s\n", step); };
            _exit(run({"--disc", "k.cue"}) + 100);
        }
        close(fds[1]);
        int st = 0;
        std::string err = child_output(fds[0], pid, &st);
        ASSERT_TRUE(WIFEXITED(st)) << err;
        EXPECT_EQ(WEXITSTATUS(st), 100) << err;
        EXPECT_NE(
            err.find(std::string("[hle] asked to end (signal 15) during ") + c.during + "; the game ends\n"),
            std::string::npos)
            << err;
        EXPECT_EQ(err.find(std::string("[step] ") + c.next), std::string::npos) << err;
        for (const char *never : {"cannot be used", "returned to the BIOS", "caught in a loop", "saving"})
            EXPECT_EQ(err.find(never), std::string::npos) << never << " in:\n" << err;
        EXPECT_FALSE(fs::exists(dir / "saves" / "port.cfg")) << err;
    }
}

// During play the request ends the game as closing its window does: the settings saved, exit 0.
TEST_F(StartTest, EndsOnASignalDuringPlayWithTheSettingsSaved) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no X display: run the tests under xvfb-run";
    unsetenv("SDL_VIDEODRIVER");
    fail_vulkan = 0;
    kernel_image = assemble_kernel(endless_kernel_src, dir);
    ASSERT_FALSE(kernel_image.empty()) << "sh-elf-as/sh-elf-ld (binutils-sh-elf) failed or missing";
    static std::string running;
    running = (dir / "running").string();
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        fs::remove(running);
        fs::remove(dir / "frames");
        fs::remove_all(dir / "saves");
        fflush(stdout);
        fflush(stderr);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        if (pid == 0) {
            dup2(fds[1], 2);
            close(fds[0]);
            bv_frame.exit_program = nullptr;  // the program's own exit
            bv_start_step = [](const char *step) {
                if (!strcmp(step, "run")) std::ofstream(running) << "1";
            };
            count_frames_in((dir / "frames").string());
            _exit(run({"--disc", "k.cue"}) + 100);
        }
        close(fds[1]);
        bool started = soon([&] { return fs::exists(running); }, 20000);
        // Frames go by.
        started = started && frames_ended_in(dir / "frames", 3);
        kill(pid, sig);
        int st = 0;
        std::string err = child_output(fds[0], pid, &st);
        ASSERT_TRUE(started) << err;
        ASSERT_TRUE(WIFEXITED(st)) << err;
        EXPECT_EQ(WEXITSTATUS(st), 0) << err;
        EXPECT_NE(err.find("[hle] asked to end (signal " + std::to_string(sig) + "); saving and closing"),
                  std::string::npos)
            << err;
        EXPECT_EQ(err.find("caught in a loop"), std::string::npos)
            << "the frame end took the request: " << err;
        EXPECT_TRUE(fs::exists(dir / "saves" / "port.cfg"));
    }
}

// Stands for a translated routine caught in a loop of its own: it never returns.
void translated_loop(sh2_ctx *) {
    static volatile uint64_t turns;
    for (;;) turns = turns + 1;
}

// Guest code that ends no frame (after three frames, the interpreter on a branch to itself, or a
// translated routine that loops) does not keep the game from ending: a second after the request the
// game ends with 0, its line and the settings saved, as the normal end does.
TEST_F(StartTest, EndsOnASignalWhileTheGameCodeEndsNoFrame) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no X display: run the tests under xvfb-run";
    unsetenv("SDL_VIDEODRIVER");
    fail_vulkan = 0;
    struct {
        const char *what;
        const char *src;
        int sig;
    } cases[] = {
        {"the interpreter on a branch to itself", "stay:   bra     stay\n        nop\n", SIGTERM},
        {"a translated routine that loops", "        mov.l   stuck, r0\n        jsr     @r0\n        nop\n",
         SIGINT},
    };
    // Three frames go by, then the code is caught.
    const std::string frames_then = R"(
        .text
        .global _start
_start: mov     #3, r8
1:      mov.l   fe, r0
        jsr     @r0
        nop
        dt      r8
        bf      1b
)";
    const std::string consts = R"(
        .align 2
fe:     .long   0x060043DC
stuck:  .long   0x06004100
)";
    static std::string running;
    running = (dir / "running").string();
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        kernel_image = assemble_kernel(frames_then + c.src + consts, dir);
        ASSERT_FALSE(kernel_image.empty()) << "sh-elf-as/sh-elf-ld (binutils-sh-elf) failed or missing";
        fs::remove(running);
        fs::remove(dir / "frames");
        fs::remove_all(dir / "saves");
        fflush(stdout);
        fflush(stderr);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        if (pid == 0) {
            dup2(fds[1], 2);
            close(fds[0]);
            bv_frame.exit_program = nullptr;  // the program's own exit
            bv_host_ops.hle_init = [](const char *disc, int imported) {
                sh2_override(0x06004100, translated_loop);
                return rec_hle_init(disc, imported);
            };
            bv_start_step = [](const char *step) {
                if (!strcmp(step, "run")) std::ofstream(running) << "1";
            };
            count_frames_in((dir / "frames").string());
            _exit(run({"--disc", "k.cue"}) + 100);
        }
        close(fds[1]);
        bool started = soon([&] { return fs::exists(running); }, 20000);
        // The three frames have gone by: the code is caught.
        started = started && frames_ended_in(dir / "frames", 3);
        uint64_t t0 = sdlx_GetTicksNS();
        kill(pid, c.sig);
        int st = 0;
        bool ended = child_ended(pid, &st, 5000);
        double took = (double)(sdlx_GetTicksNS() - t0) / 1e9;
        if (!ended) kill(pid, SIGKILL), waitpid(pid, &st, 0);
        std::string err = child_output(fds[0], pid, &st);
        ASSERT_TRUE(started) << err;
        if (!ended) {
            ADD_FAILURE() << "the game went on: " << err;
            continue;
        }
        // The main thread had its second to take the request at a frame end; the guard then ends the
        // game at once (the bound leaves a loaded machine room, and a game that went on runs past it).
        EXPECT_GE(took, 0.95);
        EXPECT_LT(took, 4.0);
        ASSERT_TRUE(WIFEXITED(st)) << err;
        EXPECT_EQ(WEXITSTATUS(st), 0) << err;
        EXPECT_NE(err.find("[hle] asked to end (signal " + std::to_string(c.sig) +
                           "), but the game's code has ended no frame for 1 s (it is caught in a loop): the "
                           "settings are saved and the game ends"),
                  std::string::npos)
            << err;
        EXPECT_TRUE(fs::exists(dir / "saves" / "port.cfg"));
    }
}

// Stands for a translated routine caught in a loop that writes a new line each turn (a load tried
// again and again).
void writing_loop(sh2_ctx *) {
    for (unsigned long long turn = 0;; ++turn)
        fprintf(stderr, "[test] turn %llu of a loop that ends no frame\n", turn);
}

// A standard error that takes nothing (a pipe nobody reads) while the stuck code writes to it does not
// keep the game from ending on a signal: it ends within two seconds, the settings saved first. When
// they cannot be saved (the saves folder on a full disk), the line on the terminal and in the log says
// so and why, and the status is 1.
TEST_F(StartTest, EndsOnASignalWhileStandardErrorTakesNothing) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no X display: run the tests under xvfb-run";
    unsetenv("SDL_VIDEODRIVER");
    fail_vulkan = 0;
    kernel_image = assemble_kernel(R"(
        .text
        .global _start
_start: mov.l   fe, r0
        jsr     @r0
        nop
        mov.l   stuck, r0
        jsr     @r0
        nop
        .align 2
fe:     .long   0x060043DC
stuck:  .long   0x06004100
)",
                                   dir);
    ASSERT_FALSE(kernel_image.empty()) << "sh-elf-as/sh-elf-ld (binutils-sh-elf) failed or missing";
    const fs::path saves = dir / "saves", state = dir / "state", log = state / "brimvale" / "brimvale.log";
    const std::string said =
        "[hle] asked to end (signal 15), but the game's code has ended no frame for 1 s (it "
        "is caught in a loop): ";
    struct {
        const char *what;
        bool log, full, writes;  // writes: the stuck code fills standard error, else it writes nothing
        int status;
        std::string line;
    } cases[] = {
        {"without a log file", false, false, true, 0, ""},
        {"with a log file", true, false, true, 0, said + "the settings are saved and the game ends"},
        {"with the saves on a full disk", true, true, false, 1,
         said + "the settings could not be saved to " + (saves / "port.cfg").string() +
             " (no room left on the device) and the game ends"},
    };
    static std::string running;
    running = (dir / "running").string();
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(running);
        fs::remove(dir / "frames");
        fs::remove_all(saves);
        fs::remove_all(state);
        fs::create_directories(saves);
        fflush(stdout);
        fflush(stderr);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        if (pid == 0) {
            dup2(fds[1], 2);
            close(fds[0]);
            close(fds[1]);
            if (c.full) {
                // A disk of its own, filled up: a tmpfs in a mount namespace of the child's own.
                if (unshare(CLONE_NEWNS) != 0 ||
                    mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                    mount("tmpfs", saves.c_str(), "tmpfs", 0, "size=64k") != 0)
                    _exit(90);
                int f = open((saves / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
                static const char block[4096] = {};
                while (write(f, block, sizeof block) > 0) {}
                if (errno != ENOSPC) _exit(91);
                close(f);
            }
            if (c.log) {
                setenv("XDG_STATE_HOME", state.c_str(), 1);
                if (!bv_log_start("brimvale", nullptr, 0)) _exit(92);
            }
            bv_frame.exit_program = nullptr;  // the program's own exit
            if (c.writes)
                bv_host_ops.hle_init = [](const char *disc, int imported) {
                    sh2_override(0x06004100, writing_loop);
                    return rec_hle_init(disc, imported);
                };
            else
                bv_host_ops.hle_init = [](const char *disc, int imported) {
                    sh2_override(0x06004100, translated_loop);
                    return rec_hle_init(disc, imported);
                };
            bv_start_step = [](const char *step) {
                if (!strcmp(step, "run")) std::ofstream(running) << "1";
            };
            count_frames_in((dir / "frames").string());
            _exit(run({"--disc", "k.cue"}) + 100);
        }
        close(fds[1]);
        // Nobody reads standard error until the game has ended. Its one frame has gone by: the code is
        // caught; the code that writes has filled the pipe (all but the last line) and waits on it.
        bool started = soon([&] { return fs::exists(running); }, 20000);
        started = started && frames_ended_in(dir / "frames", 1);
        auto pipe_full = [&] {
            int held = 0;
            return ioctl(fds[0], FIONREAD, &held) == 0 && held >= fcntl(fds[0], F_GETPIPE_SZ) - PIPE_BUF;
        };
        started = started && (!c.writes || soon(pipe_full, 60000));
        uint64_t t0 = sdlx_GetTicksNS();
        kill(pid, SIGTERM);
        int st = 0;
        bool ended = child_ended(pid, &st, 5000);
        double took = (double)(sdlx_GetTicksNS() - t0) / 1e9;
        if (!ended) kill(pid, SIGKILL), waitpid(pid, &st, 0);
        fcntl(fds[0], F_SETFL, O_NONBLOCK);
        std::string err = child_output(fds[0], pid, &st);
        ASSERT_TRUE(WIFEXITED(st) || !ended) << err.substr(0, 2000);
        ASSERT_FALSE(ended && WEXITSTATUS(st) >= 90 && WEXITSTATUS(st) < 100)
            << "the child could not set up its case: " << WEXITSTATUS(st);
        ASSERT_TRUE(started) << err.substr(0, 2000);
        if (!ended) {
            ADD_FAILURE() << "the game went on";
            continue;
        }
        // The guard's second, then its end (room for a loaded machine; a game that went on runs past it).
        EXPECT_LT(took, 4.0);
        EXPECT_EQ(WEXITSTATUS(st), c.status);
        EXPECT_EQ(fs::exists(saves / "port.cfg"), !c.full);
        if (!c.writes) {
            EXPECT_NE(err.find(c.line + "\n"), std::string::npos) << err;
        }
        if (c.log) {
            std::ifstream f(log);
            std::string text(std::istreambuf_iterator<char>(f), {});
            EXPECT_NE(text.find(" " + c.line + "\n"), std::string::npos)
                << text.substr(text.size() - std::min<size_t>(text.size(), 600));
        }
    }
}

// The program a process runs.
std::string exe_of(pid_t pid) {
    std::error_code ec;
    return fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec).string();
}

// The error box waits for the player; the request ends it and the game within a second, whichever way
// SDL shows the box: its own X11 box (a process of its own, which needs the X server's core fonts),
// the zenity copy it falls back to when that one ends, or a zenity box that starts a process of its
// own. Nothing the box started is left behind.
TEST_F(StartTest, EndsOnASignalWhileTheErrorBoxWaits) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no X display: run the tests under xvfb-run";
    ASSERT_EQ(access("/usr/bin/xprop", X_OK), 0) << "xprop (x11-utils) is needed";
    ASSERT_EQ(access("/usr/bin/xwininfo", X_OK), 0) << "xwininfo (x11-utils) is needed";
    fs::create_directories(dir / "empty");
    fs::create_directories(dir / "fake");
    fs::path marker = dir / "zenity.pids";
    {
        std::ofstream z(dir / "fake" / "zenity");
        z << "#!/bin/sh\n[ \"$1\" = --version ] && { echo 3.44.0; exit 0; }\n/bin/sleep 60 &\necho $$ $! > '"
          << marker.string() << ".new'\n/bin/mv '" << marker.string() << ".new' '" << marker.string()
          << "'\nwait\n";
    }
    fs::permissions(dir / "fake" / "zenity", fs::perms::owner_all);
    std::string path = getenv("PATH") ? getenv("PATH") : "";
    enum shown_by { sdl_box, fake_zenity };
    struct {
        const char *what;
        int sig;
        std::string path;
        const char *display;  // null: this one
        shown_by box;
    } cases[] = {
        {"SDL's own box, then its zenity copy", SIGTERM, path, nullptr, sdl_box},
        {"SDL's own box with no zenity", SIGINT, (dir / "empty").string(), nullptr, sdl_box},
        {"a zenity box that starts a process", SIGTERM, (dir / "fake").string(), ":4242", fake_zenity},
    };
    if (!cases[0].path.empty()) {
        bool zenity = false;
        for (size_t at = 0; at <= path.size();) {
            size_t end = path.find(':', at);
            if (end == std::string::npos) end = path.size();
            zenity |= access((path.substr(at, end - at) + "/zenity").c_str(), X_OK) == 0;
            at = end + 1;
        }
        ASSERT_TRUE(zenity) << "zenity is not on PATH (scripts/setup.sh test installs it)";
    }
    // Whatever the box leaves behind comes to this process once the game has ended.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(marker);
        // SDL's box names no process: it is told on the screen from the boxes of the tests beside this
        // one, and of the case before, by a title of its own.
        const std::string title = "Brimvale HD Remaster (test " + std::to_string(getpid()) + ", case " +
                                  std::to_string(&c - cases) + ")";
        fflush(stdout);
        fflush(stderr);
        pid_t pid = fork();
        if (pid == 0) {
            int null = open("/dev/null", O_WRONLY);
            dup2(null, 2);
            unsetenv("SDL_VIDEODRIVER");
            unsetenv("BV_NODIALOGS");
            setenv("PATH", c.path.c_str(), 1);
            if (c.display) setenv("DISPLAY", c.display, 1);
            bv_error_box_title = title.c_str();
            bv_show_error("[hle] a line", "A box that waits for the player.");
            _exit(7);
        }
        // The box is up: SDL's own box shows its window on the screen, naming no process (the zenity copy
        // SDL falls back to names its own), or the fake zenity has started its child and said so.
        bool shown = xw::within_a_minute([&] {
            if (c.box == fake_zenity) {
                std::ifstream f(marker);
                pid_t a = 0, b = 0;
                return f >> a >> b && kill(a, 0) == 0 && kill(b, 0) == 0;
            }
            for (const std::string &id : xw::windows_titled(title))
                if (xw::window_viewable(id) && xw::window_pid(id) == 0) return true;
            return false;
        });
        uint64_t t0 = sdlx_GetTicksNS();
        kill(pid, c.sig);
        int st = 0;
        bool ended = child_ended(pid, &st, 5000);
        double took = (double)(sdlx_GetTicksNS() - t0) / 1e9;
        if (!ended) kill(pid, SIGKILL), waitpid(pid, &st, 0);
        // Every process the box started is gone (reaped here) within a moment.
        bool none_left = soon(
            [] {
                while (waitpid(-1, nullptr, WNOHANG) > 0) {}
                return waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD;
            },
            3000);
        std::string left;
        for (pid_t p : children_of(getpid())) {
            left += " " + std::to_string(p) + " " + exe_of(p);
            kill(p, SIGKILL), waitpid(p, nullptr, 0);
        }
        EXPECT_TRUE(shown)
            << (c.box == sdl_box
                    ? "SDL's own box never showed: it needs the X server's core fonts (xfonts-base)"
                    : "the zenity box never started");
        EXPECT_TRUE(ended) << "the game went on waiting for the box";
        EXPECT_LT(took, 1.0);
        EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 7) << st;
        EXPECT_TRUE(none_left) << "the box was left on the screen:" << left;
    }
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

// With no display the game says so first and ends with 1, before SDL could draw off screen and
// before any file picker.
TEST_F(StartTest, WithoutADisplayItSaysSoFirstAndEndsBeforeAnyPicker) {
    struct {
        const char *what;
        const char *display;  // null: unset
    } cases[] = {{"nothing named", nullptr}, {"an X display nobody answers", ":4242"}};
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        fflush(stdout);
        fflush(stderr);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        if (pid == 0) {
            dup2(fds[1], 2);
            close(fds[0]);
            for (const char *v : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"})
                unsetenv(v);
            if (c.display) setenv("DISPLAY", c.display, 1);
            unsetenv("BV_NODIALOGS");
            bv_ask_disc = [](char *, size_t) {
                fprintf(stderr, "PICKER\n");
                return 0;
            };
            _exit(run({}) + 100);
        }
        close(fds[1]);
        int st = 0;
        std::string err = child_output(fds[0], pid, &st);
        ASSERT_TRUE(WIFEXITED(st)) << err;
        EXPECT_EQ(WEXITSTATUS(st), 101) << err;
        EXPECT_EQ(err.rfind("[hle] brimvale ", 0), 0u) << err;
        EXPECT_NE(err.find("[hle] no display: the game shows its picture in a window"), std::string::npos)
            << err;
        EXPECT_EQ(err.find("PICKER"), std::string::npos) << err;
        EXPECT_EQ(std::find(steps.begin(), steps.end(), "window vulkan"), steps.end());
    }
}

namespace {
std::vector<std::string> boxes;
int disc_refused(const char *, int) {
    fprintf(stderr, "[disc] data track SHA-256 0123\n");
    fprintf(stderr,
            "[disc] the sheet \"/home/player/Games/Some Long Folder Name/game.cue\" is empty; pass the "
            ".cue that came with your disc image's .bin files\n");
    return -1;
}
}  // namespace

// The log's first lines: the version, the arguments and the disc; a disc that cannot be used shows a
// box with the cause, then what to do, wrapped to a readable width, naming the launcher by where it is.
TEST_F(StartTest, LogBeginsWithVersionArgumentsAndDiscAndTheBoxSaysTheCause) {
    unsetenv("BV_NODIALOGS");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    bv_host_ops.disc_open = disc_refused;
    boxes.clear();
    void (*old_box)(const char *) = bv_error_box;
    bv_error_box = [](const char *t) { boxes.push_back(t); };
    std::ofstream(dir / "my game.cue") << "FILE";
    std::string cue = (dir / "my game.cue").string();
    testing::internal::CaptureStderr();
    int rc = run({"--scale=2", cue.c_str()});
    std::string err = testing::internal::GetCapturedStderr();
    bv_error_box = old_box;
    EXPECT_EQ(rc, 1);
    std::string real = fs::canonical(cue).string();
    EXPECT_EQ(err.rfind("[hle] brimvale 0.1.0 (not installed)\n[hle] arguments: --scale=2 \"" + cue +
                            "\"\n[hle] disc: " + real + "\n",
                        0),
              0u)
        << err;
    ASSERT_EQ(boxes.size(), 1u) << err;
    const std::string &box = boxes[0];
    std::string box_flat = box;
    std::replace(box_flat.begin(), box_flat.end(), '\n', ' ');
    EXPECT_EQ(
        box_flat.rfind("The sheet \"/home/player/Games/Some Long Folder Name/game.cue\" is empty; pass the "
                       ".cue that came with your disc image's .bin files  The game needs",
                       0),
        0u)
        << box;
    EXPECT_EQ(box.find("line above"), std::string::npos) << box;
    EXPECT_EQ(box.find("run.sh"), std::string::npos) << box;
    std::string dir_name = dir.string();
    size_t gap = box.find("\n\n");
    ASSERT_NE(gap, std::string::npos) << box;
    std::string todo = box.substr(gap + 2);
    EXPECT_NE(todo.find("--disc"), std::string::npos) << box;
    std::string flat = todo;
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    EXPECT_NE(flat.find("import the disc with BVLauncher in " + dir_name), std::string::npos) << box;
    std::istringstream lines(box);
    std::string line;
    int todo_lines = 0;
    bool past_gap = false;
    while (std::getline(lines, line)) {
        EXPECT_LE(line.size(), BV_BOX_WIDTH) << line;
        if (line.empty())
            past_gap = true;
        else if (past_gap)
            todo_lines++;
    }
    EXPECT_GE(todo_lines, 2);
    EXPECT_LE(todo_lines, 4);  // three, and one more for a long folder name
    // The terminal keeps its two lines: the cause, then what to do.
    EXPECT_NE(err.find("[hle] the disc image \"" + cue + "\" cannot be used (the line above says why)"),
              std::string::npos)
        << err;
}

TEST(ErrorBox, WrapTable) {
    struct {
        std::string text;
        size_t width;
        std::string wrapped;
    } cases[] = {
        {"short", 10, "short"},
        {"one two three four", 9, "one two\nthree\nfour"},
        {"one two\n\nthree", 20, "one two\n\nthree"},
        {"  blanks   between  ", 20, "blanks between"},
        {"see /a/long/path/of/folders.cue now", 12, "see\n/a/long/\npath/of/\nfolders.cue\nnow"},
        {"xxxxxxxxxxxxxxx", 6, "xxxxxx\nxxxxxx\nxxx"},
        {"", 10, ""},
    };
    for (auto &c : cases) EXPECT_EQ(bv_wrap_text(c.text, c.width), c.wrapped) << c.text;
}

// The launcher is named as the player can find it: in a source tree the run.sh command, installed the
// menu entry that starts this folder's launcher, else the program beside the game.
TEST(ErrorBox, LauncherHintByWhereTheProgramIs) {
    fs::path t = fs::path(testing::TempDir()) / ("hint_" + std::to_string(getpid()));
    fs::remove_all(t);
    fs::path prog = t / "tree" / "build-game" / "program";
    fs::create_directories(prog);
    fs::create_directories(t / "tree" / "scripts");
    std::ofstream(t / "tree" / "scripts" / "run.sh") << "#";
    std::ofstream(t / "tree" / "CMakeLists.txt") << "#";
    fs::path inst = t / "Games" / "Brimvale";
    fs::create_directories(inst);
    std::ofstream(inst / "version.json") << "{}";
    fs::path apps = t / "data" / "applications";
    fs::create_directories(apps);
    std::string old_data = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
    setenv("XDG_DATA_HOME", (t / "data").c_str(), 1);
    EXPECT_EQ(bv_launcher_hint((prog.string() + "/").c_str()),
              "the launcher (bash scripts/run.sh --launcher in the source folder)");
    EXPECT_EQ(bv_launcher_hint(inst.c_str()), "BVLauncher in " + inst.string());
    std::ofstream(apps / "Brimvale HD Remaster.desktop")
        << "[Desktop Entry]\nExec=\"" << (inst / "BVLauncher").string() << "\"\n";
    EXPECT_EQ(bv_launcher_hint((inst.string() + "/").c_str()),
              "the \"Brimvale HD Remaster\" entry of your applications menu");
    // An entry of another installation names another folder's launcher.
    fs::path other = t / "Other";
    fs::create_directories(other);
    EXPECT_EQ(bv_launcher_hint(other.c_str()), "BVLauncher in " + other.string());
    // No folder known: no entry is this folder's, and no folder is named.
    EXPECT_EQ(bv_launcher_hint(""), "BVLauncher");
    EXPECT_EQ(bv_launcher_hint(nullptr), "BVLauncher");
    if (old_data.empty())
        unsetenv("XDG_DATA_HOME");
    else
        setenv("XDG_DATA_HOME", old_data.c_str(), 1);
    fs::remove_all(t);
}
