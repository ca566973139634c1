// The host frame: pads, widescreen against the snapshot, scene-wide mode, pacing, screenshots, quit.
#include "host/bv_pace.h"
#include "host/bv_shot.h"
#include "host_fixture.h"
#include "runtime/sh2_module.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace host_test;

namespace {

TEST(PadMap, KeysAndButtonsTable) {
    struct {
        uint32_t key;
        uint16_t bit;
    } keys[] = {{SDLX_SCANCODE_RIGHT, BV_PAD_RIGHT},
                {SDLX_SCANCODE_LEFT, BV_PAD_LEFT},
                {SDLX_SCANCODE_DOWN, BV_PAD_DOWN},
                {SDLX_SCANCODE_UP, BV_PAD_UP},
                {SDLX_SCANCODE_RETURN, BV_PAD_START},
                {SDLX_SCANCODE_Z, BV_PAD_A},
                {SDLX_SCANCODE_X, BV_PAD_B},
                {SDLX_SCANCODE_C, BV_PAD_C},
                {SDLX_SCANCODE_A, BV_PAD_X},
                {SDLX_SCANCODE_S, BV_PAD_Y},
                {SDLX_SCANCODE_D, BV_PAD_Z},
                {SDLX_SCANCODE_Q, BV_PAD_L},
                {SDLX_SCANCODE_W, BV_PAD_R},
                {SDLX_SCANCODE_F9, 0},
                {SDLX_SCANCODE_SPACE, 0}};
    for (auto &k : keys) EXPECT_EQ(bv_pad_key_bit(k.key), k.bit) << k.key;
    // The bits are the pad word's: 15 RIGHT ... 3 L.
    EXPECT_EQ(BV_PAD_RIGHT, 0x8000);
    EXPECT_EQ(BV_PAD_START, 0x0800);
    EXPECT_EQ(BV_PAD_B, 0x0100);
    EXPECT_EQ(BV_PAD_L, 0x0008);
    int16_t axes[SDLX_GAMEPAD_AXIS_COUNT] = {};
    EXPECT_EQ(bv_pad_gamepad_word(1u << SDLX_GAMEPAD_BUTTON_SOUTH | 1u << SDLX_GAMEPAD_BUTTON_START, axes),
              BV_PAD_A | BV_PAD_START);
    EXPECT_EQ(bv_pad_gamepad_word(1u << SDLX_GAMEPAD_BUTTON_BACK | 1u << SDLX_GAMEPAD_BUTTON_GUIDE, axes), 0);
    axes[SDLX_GAMEPAD_AXIS_LEFTX] = -20000;
    axes[SDLX_GAMEPAD_AXIS_LEFTY] = 16383;  // inside the dead zone
    axes[SDLX_GAMEPAD_AXIS_RIGHT_TRIGGER] = 30000;
    EXPECT_EQ(bv_pad_gamepad_word(0, axes), BV_PAD_LEFT | BV_PAD_R);
}

TEST_F(ShellTest, KeyEventsReachPlayerZero) {
    push_key(SDLX_SCANCODE_Z, true);
    push_key(SDLX_SCANCODE_RIGHT, true);
    push_key(SDLX_SCANCODE_RETURN, true);
    push_key(SDLX_SCANCODE_RETURN, false);
    bv_platform_frame();
    EXPECT_EQ(bv_pad_buttons[0], BV_PAD_A | BV_PAD_RIGHT);
    EXPECT_EQ(bv_pad_connected[0], 1);  // the keyboard is always there
    EXPECT_EQ(bv_pad_connected[1], 0);
    push_key(SDLX_SCANCODE_Z, false);
    bv_platform_frame();
    EXPECT_EQ(bv_pad_buttons[0], BV_PAD_RIGHT);
    sdlx_event e{};
    e.type = SDLX_EVENT_WINDOW_FOCUS_LOST;  // the key-up will never come
    sdlx_PushEvent(&e);
    bv_platform_frame();
    EXPECT_EQ(bv_pad_buttons[0], 0);
}

TEST_F(ShellTest, F9TogglesTheConsoleLookAndTheWidening) {
    bv_port.widescreen = 1;
    bv_platform_frame();
    EXPECT_EQ(sh2_wide_x, 53);
    push_key(SDLX_SCANCODE_F9, true);
    bv_platform_frame();
    EXPECT_EQ(keldar_view, 1);
    EXPECT_EQ(sh2_wide_x, 0);
    push_key(SDLX_SCANCODE_F9, false);
    push_key(SDLX_SCANCODE_F9, true);
    bv_platform_frame();
    EXPECT_EQ(keldar_view, 0);
    EXPECT_EQ(sh2_wide_x, 53);
}

TEST(WideX, ValuesForEachSetting) {
    EXPECT_EQ(bv_wide_x_for(0, 0), 0);
    EXPECT_EQ(bv_wide_x_for(1, 0), 53);
    EXPECT_EQ(bv_wide_x_for(2, 0), 32);
    EXPECT_EQ(bv_wide_x_for(1, 1), 0);
    EXPECT_EQ(bv_wide_x_for(2, 1), 0);
}

std::vector<std::pair<uint32_t, int32_t>> snaps;
std::vector<int> movie_allowed;
void rec_snapshot(uint32_t frame, int32_t wide, int32_t) {
    snaps.push_back({frame, wide});
}
void rec_movie(int allowed) {
    movie_allowed.push_back(allowed);
}

// The snapshot of frame k holds the widening the guest saw while it ran frame k, also across a change
// of the setting.
TEST_F(ShellTest, SnapshotHoldsTheWideningTheGuestSaw) {
    snaps.clear();
    bv_host_ops.gfx_snapshot = rec_snapshot;
    bv_port.widescreen = 1;
    std::vector<int32_t> seen;
    for (int k = 0; k < 5; ++k) {
        seen.push_back(sh2_wide_x);  // what guest code reads during frame k
        if (k == 2) {
            bv_port.widescreen = 2;
            bv_port_changed();
        }
        bv_platform_frame();
    }
    ASSERT_EQ(snaps.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(snaps[k].first, (uint32_t)k);
        EXPECT_EQ(snaps[k].second, seen[k]) << k;
    }
    EXPECT_EQ(seen[1], 53);
    EXPECT_EQ(seen[3], 32);
}

std::vector<int> vsyncs;
void rec_vsync(int on) {
    vsyncs.push_back(on);
}

// The changed mark: the next frame applies the settings and writes port.cfg; a frame without it does
// neither.
TEST_F(ShellTest, ChangedSettingsAreAppliedAndSavedByTheNextFrame) {
    namespace fs = std::filesystem;
    fs::remove_all(bv_port_saves_dir());
    vsyncs.clear();
    bv_host_ops.gfx_set_vsync = rec_vsync;
    bv_platform_frame();
    EXPECT_TRUE(vsyncs.empty());
    EXPECT_FALSE(fs::exists(bv_port_path()));
    bv_port.vsync = 0;
    bv_port.widescreen = 2;
    bv_port_changed();
    bv_platform_frame();
    EXPECT_EQ(vsyncs, std::vector<int>{0});
    std::ifstream f(bv_port_path());
    std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\nvsync=0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nwidescreen=2\n"), std::string::npos) << text;
    bv_platform_frame();
    EXPECT_EQ(vsyncs.size(), 1u);  // applied once
    fs::remove_all(bv_port_saves_dir());
}

TEST_F(ShellTest, MovieIsAllowedOnlyWithHdTexturesOutsideTheConsoleLook) {
    movie_allowed.clear();
    bv_host_ops.hle_movie_frame = rec_movie;
    bv_port.hd_textures = 1;
    bv_platform_frame();
    keldar_view = 1;
    bv_platform_frame();
    keldar_view = 0;
    bv_port.hd_textures = 0;
    bv_platform_frame();
    EXPECT_EQ(movie_allowed, (std::vector<int>{1, 0, 0}));
}

TEST(SceneMode, ForEachModuleName) {
    struct {
        const char *name;
        int mode;
    } cases[] = {{nullptr, 0},    {"DEMO.BIN", 0},  {"ENDING.BIN", 0}, {"KESP_CHK.BIN", 0}, {"GAME.BIN", 1},
                 {"VS.BIN", 1},   {"TVS.BIN", 1},   {"MOVA.BIN", 2},   {"VNL.BIN", 2},      {"TITLE.BIN", 2},
                 {"TEST.BIN", 2}, {"START.BIN", 2}, {"demo.bin", 0},   {"OPTION.BIN", 2}};
    for (auto &c : cases) EXPECT_EQ(bv_scene_mode_for(c.name), c.mode) << (c.name ? c.name : "none");
}

const sh2_func_entry no_funcs[] = {{0, 0, nullptr}};

TEST_F(ShellTest, SceneModeFollowsTheActiveModuleWithALineOnAChange) {
    static const sh2_module title = {"TITLE.BIN", 0x06060000, 0x100, 0, no_funcs};
    static const sh2_module game = {"GAME.BIN", 0x06060000, 0x100, 0, no_funcs};
    static const sh2_module *const list[] = {&title, &game, nullptr};
    sh2_overlay_register(list);
    testing::internal::CaptureStderr();
    EXPECT_EQ(bv_scene_mode_now(), 0);  // nothing active
    sh2_test_install(&title);
    EXPECT_EQ(bv_scene_mode_now(), 2);
    EXPECT_EQ(bv_scene_mode_now(), 2);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[scene] no module: scene-wide mode 0"), std::string::npos) << err;
    EXPECT_NE(err.find("[scene] TITLE.BIN: scene-wide mode 2"), std::string::npos) << err;
    EXPECT_EQ(err.find("TITLE.BIN", err.find("TITLE.BIN") + 1), std::string::npos)
        << "reported once: " << err;
}

TEST(Pace, DeadlinesAreExactAndAStallResynchronises) {
    bv_pace p;
    bv_pace_init(&p, BV_FRAME_NS);
    uint64_t now = 1000;
    EXPECT_EQ(bv_pace_next(&p, now), 1000u);
    for (uint64_t k = 1; k <= 600; ++k) {
        now += 3000000 + (k % 7) * 1000000;  // uneven work, always within the frame
        uint64_t until = bv_pace_next(&p, now);
        ASSERT_EQ(until, 1000 + k * 16666666ull) << k;
        now = until;
    }
    // A frame 2.5 periods late is still made up for...
    uint64_t base = now;
    now = base + 16666666ull * 7 / 2;
    EXPECT_EQ(bv_pace_next(&p, now), base + 16666666ull);
    EXPECT_EQ(p.resyncs, 0u);
    // ...one more than 3 periods late starts afresh from now.
    base = p.deadline;
    now = base + 16666666ull * 5;
    EXPECT_EQ(bv_pace_next(&p, now), now);
    EXPECT_EQ(p.resyncs, 1u);
    EXPECT_EQ(bv_pace_next(&p, now + 100), now + 16666666ull);
}

TEST_F(ShellTest, FramesSleepToTheDeadlineUnlessPacingIsOff) {
    for (int k = 0; k < 4; ++k) {
        fake_now_ns += fake_work_ns;
        bv_platform_frame();
    }
    ASSERT_EQ(fake_sleeps.size(), 3u);  // the first frame sets the beat
    EXPECT_EQ(fake_sleeps[1] - fake_sleeps[0], 16666666u);
    EXPECT_EQ(fake_sleeps[2] - fake_sleeps[1], 16666666u);
    setenv("BV_NOPACE", "1", 1);
    bv_frame_init();
    fake_sleeps.clear();
    for (int k = 0; k < 3; ++k) bv_platform_frame();
    EXPECT_TRUE(fake_sleeps.empty());
    unsetenv("BV_NOPACE");
}

TEST(PaceReal, SixtyFramesTakeOneSecond) {
    bv_pace p;
    bv_pace_init(&p, BV_FRAME_NS);
    uint64_t t0 = sdlx_GetTicksNS();
    for (int k = 0; k <= 60; ++k) sdlx_DelayUntilNS(bv_pace_next(&p, sdlx_GetTicksNS()));
    double s = (double)(sdlx_GetTicksNS() - t0) / 1e9;
    // Never early; late only by what a loaded machine's scheduler adds to the last wake-up (the
    // deadlines are absolute, so lateness does not add up). 30 or 120 frames a second fall outside.
    EXPECT_GE(s, 0.99);
    EXPECT_LE(s, 1.3);
}

TEST_F(ShellTest, FrameLimitEndsTheProgram) {
    setenv("BV_FRAMES", "3", 1);
    bv_frame_init();
    unsetenv("BV_FRAMES");
    testing::internal::CaptureStderr();
    for (int k = 0; k < 3; ++k) bv_platform_frame();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(exits, 1);
    EXPECT_NE(err.find("frame limit of 3 frames"), std::string::npos);
}

TEST_F(ShellTest, QuitAndWindowCloseEndTheProgram) {
    sdlx_event e{};
    e.type = SDLX_EVENT_QUIT;
    sdlx_PushEvent(&e);
    bv_platform_frame();
    EXPECT_EQ(exits, 1);
    e.type = SDLX_EVENT_WINDOW_CLOSE_REQUESTED;
    ASSERT_TRUE(sdlx_PushEvent(&e)) << sdlx_GetError();
    bv_platform_frame();
    EXPECT_EQ(exits, 2);
}

TEST(ShotName, NumberingAboveTheHighestPresent) {
    fs::path d = fs::path(testing::TempDir()) / ("shots_" + std::to_string(getpid()));
    fs::remove_all(d);
    EXPECT_EQ(bv_shot_next_number(d.c_str()), 1u);  // no folder yet
    fs::create_directories(d);
    EXPECT_EQ(bv_shot_next_number(d.c_str()), 1u);
    for (const char *n : {"cap_000002.bmp", "cap_000010.bmp", "cap_1234567.bmp.txt", "cap_99999999.png",
                          "cap_.bmp", "xcap_000500.bmp", "cap_00a001.bmp"})
        std::ofstream(d / n) << "x";
    EXPECT_EQ(bv_shot_next_number(d.c_str()), 11u);
    std::ofstream(d / "cap_1234567.bmp") << "x";  // beyond six digits still counts
    EXPECT_EQ(bv_shot_next_number(d.c_str()), 1234568u);
    char name[256];
    ASSERT_TRUE(bv_shot_name(name, sizeof name, "capturas", 1));
    EXPECT_STREQ(name, "capturas/cap_000001.bmp");
    EXPECT_FALSE(bv_shot_name(name, 10, "capturas", 1));
    fs::remove_all(d);
}

// The last number a name may have counts like any other: with it present no number above the highest
// is free (0). Longer numbers are not the program's names and are left out.
TEST(ShotName, TheLastNumberPresentLeavesNoNextName) {
    fs::path d = fs::path(testing::TempDir()) / ("shots_last_" + std::to_string(getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    std::ofstream(d / "cap_4294967294.bmp") << "x";
    std::ofstream(d / "cap_99999999999.bmp") << "x";
    std::ofstream(d / "snap4294967295.bmp") << "x";  // not a screenshot's name
    EXPECT_EQ(bv_shot_next_number(d.c_str()), 4294967295u);
    std::ofstream(d / "cap_4294967295.bmp") << "x";
    EXPECT_EQ(bv_shot_next_number(d.c_str()), 0u);
    fs::remove_all(d);
}

// The file is made exclusively: a file, a link (dangling or not) or a FIFO at a name is left as it
// is and the next number is taken; past the last number nothing is free.
TEST(ShotName, CreationTakesTheNextFreeNameAndFollowsNothing) {
    fs::path d = fs::path(testing::TempDir()) / ("shots_create_" + std::to_string(getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    std::ofstream(d / "target") << "keep";
    std::ofstream(d / "cap_000005.bmp") << "old";
    fs::create_symlink(d / "target", d / "cap_000006.bmp");
    fs::create_symlink(d / "gone", d / "cap_000007.bmp");
    ASSERT_EQ(mkfifo((d / "cap_000008.bmp").c_str(), 0644), 0);
    char path[512];
    int fd = bv_shot_create(d.c_str(), 5, path, sizeof path);
    ASSERT_GE(fd, 0) << strerror(errno);
    close(fd);
    EXPECT_EQ(std::string(path), (d / "cap_000009.bmp").string());
    std::ifstream target(d / "target"), old(d / "cap_000005.bmp");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(target), {}), "keep");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "old");
    EXPECT_FALSE(fs::exists(d / "gone"));
    std::ofstream(d / "cap_4294967295.bmp") << "x";
    errno = 0;
    EXPECT_EQ(bv_shot_create(d.c_str(), 4294967295u, path, sizeof path), -1);
    EXPECT_EQ(errno, EEXIST);
    errno = 0;
    EXPECT_EQ(bv_shot_create(d.c_str(), 0, path, sizeof path), -1);
    EXPECT_EQ(errno, EEXIST);
    fs::remove_all(d);
}

uint8_t *fake_composite(int *w, int *h) {
    *w = 4;
    *h = 2;
    uint8_t *p = (uint8_t *)malloc(4 * 2 * 4);
    for (int i = 0; i < 32; ++i) p[i] = (uint8_t)(i * 8);
    return p;
}

TEST_F(ShellTest, F12WritesTheNextScreenshot) {
    fs::path d = fs::path(testing::TempDir()) / ("capturas_" + std::to_string(getpid()));
    fs::remove_all(d);
    std::string dir = d.string();
    bv_frame.shot_dir = dir.c_str();
    bv_host_ops.gfx_read_composite = fake_composite;
    testing::internal::CaptureStderr();
    push_key(SDLX_SCANCODE_F12, true);
    bv_platform_frame();
    bv_platform_frame();  // one press, one picture
    push_key(SDLX_SCANCODE_F12, false);
    push_key(SDLX_SCANCODE_F12, true);
    bv_platform_frame();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(fs::exists(d / "cap_000001.bmp")) << err;
    EXPECT_TRUE(fs::exists(d / "cap_000002.bmp")) << err;
    EXPECT_FALSE(fs::exists(d / "cap_000003.bmp")) << err;
    EXPECT_NE(err.find("[shot] " + dir + "/cap_000001.bmp"), std::string::npos) << err;
    int w = 0, h = 0;
    uint8_t *px = sdlx_LoadBMP((d / "cap_000001.bmp").c_str(), &w, &h);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(px[4 * 5 + 0], 5 * 32);  // pixel 5, red
    sdlx_free(px);
    // No picture from the renderer: a line, no file.
    bv_host_ops_neutral();
    testing::internal::CaptureStderr();
    push_key(SDLX_SCANCODE_F12, false);
    push_key(SDLX_SCANCODE_F12, true);
    bv_platform_frame();
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[shot] cannot write " + dir + "/cap_000003.bmp"), std::string::npos) << err;
    fs::remove_all(d);
}

// Past the highest number nothing is written through a link or into a FIFO planted at the next name
// (the FIFO is held open here, so that a writer that opened it would not block but leave bytes in it):
// the line says no name is free, and what is there keeps its bytes. A file that cannot be written whole
// (a full disk) is said and removed.
TEST_F(ShellTest, AScreenshotNeverWritesThroughALinkOrIntoAFifoAndSaysWhenNoNameIsFree) {
    fs::path d = fs::path(testing::TempDir()) / ("capturas_planted_" + std::to_string(getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    std::string dir = d.string();
    bv_host_ops.gfx_read_composite = fake_composite;
    std::ofstream(d / "cap_4294967294.bmp") << "x";
    std::ofstream(d / "target") << "keep";
    for (const char *kind : {"link", "fifo"}) {
        SCOPED_TRACE(kind);
        const fs::path last = d / "cap_4294967295.bmp";
        fs::remove(last);
        int fifo = -1;
        if (!strcmp(kind, "link")) {
            fs::create_symlink(d / "target", last);
        } else {
            ASSERT_EQ(mkfifo(last.c_str(), 0644), 0);
            fifo = open(last.c_str(), O_RDWR | O_NONBLOCK);
            ASSERT_GE(fifo, 0);
        }
        testing::internal::CaptureStderr();
        EXPECT_EQ(bv_shot_take(dir.c_str()), -1);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("[shot] no free screenshot name in " + dir + ": "), std::string::npos) << err;
        std::ifstream target(d / "target");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(target), {}), "keep");
        if (fifo >= 0) {
            char b;
            EXPECT_EQ(read(fifo, &b, 1), -1) << "bytes were written into the FIFO";
            close(fifo);
        }
    }

    // A full disk (the file size limit, in a child): the line says why and no cut file is left.
    fs::remove_all(d);
    fflush(stderr);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 2);
        close(fds[0]);
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit rl = {40, 40};
        setrlimit(RLIMIT_FSIZE, &rl);
        _exit(bv_shot_take(dir.c_str()) == -1 ? 0 : 1);
    }
    close(fds[1]);
    std::string err;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) err.append(buf, (size_t)n);
    close(fds[0]);
    int st = 0;
    waitpid(pid, &st, 0);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << err;
    EXPECT_NE(err.find("[shot] cannot write " + dir + "/cap_000001.bmp: "), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(d / "cap_000001.bmp"));
    fs::remove_all(d);
    bv_host_ops_neutral();
}

}  // namespace

namespace {

// Gamepads through SDL's virtual joysticks: connect and disconnect lines, the face buttons, players.
struct GamepadTest : ShellTest {
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(sdlx_Init(SDLX_INIT_GAMEPAD)) << sdlx_GetError();
    }
};

TEST_F(GamepadTest, PadsConnectDriveTheirPlayersAndDisconnect) {
    testing::internal::CaptureStderr();
    uint32_t a = sdlx_AttachVirtualJoystick("Pad One");
    uint32_t b = sdlx_AttachVirtualJoystick("Pad Two");
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    bv_platform_frame();
    EXPECT_EQ(bv_pad_connected[0], 1);
    EXPECT_EQ(bv_pad_connected[1], 1);
    EXPECT_EQ(bv_pad_connected[2], 0);
    ASSERT_TRUE(sdlx_SetJoystickVirtualButton(a, SDLX_GAMEPAD_BUTTON_SOUTH, true));
    ASSERT_TRUE(sdlx_SetJoystickVirtualButton(b, SDLX_GAMEPAD_BUTTON_START, true));
    ASSERT_TRUE(sdlx_SetJoystickVirtualAxis(b, SDLX_GAMEPAD_AXIS_LEFTX, 32767));
    push_key(SDLX_SCANCODE_UP, true);  // the keyboard shares player 0 with the first pad
    bv_platform_frame();
    bv_platform_frame();
    EXPECT_EQ(bv_pad_buttons[0], BV_PAD_A | BV_PAD_UP);
    EXPECT_EQ(bv_pad_buttons[1], BV_PAD_START | BV_PAD_RIGHT);
    // Back toggles the console look once per press.
    ASSERT_TRUE(sdlx_SetJoystickVirtualButton(b, SDLX_GAMEPAD_BUTTON_BACK, true));
    bv_platform_frame();
    bv_platform_frame();
    EXPECT_EQ(keldar_view, 1);
    ASSERT_TRUE(sdlx_DetachVirtualJoystick(a));
    bv_platform_frame();
    std::string err = testing::internal::GetCapturedStderr();
    // The second pad moves up to player 0 beside the keyboard.
    EXPECT_EQ(bv_pad_connected[1], 0);
    EXPECT_EQ(bv_pad_buttons[0], BV_PAD_UP | BV_PAD_START | BV_PAD_RIGHT);
    EXPECT_NE(err.find("[input] gamepad 1: Pad One connected"), std::string::npos) << err;
    EXPECT_NE(err.find("[input] gamepad 2: Pad Two connected"), std::string::npos) << err;
    EXPECT_NE(err.find("[input] gamepad 1: Pad One disconnected"), std::string::npos) << err;
    sdlx_DetachVirtualJoystick(b);
}

}  // namespace
