// The platform layer under SDL's dummy drivers (and the X server of the test run for OpenGL).
#include "platform/sdlx/sdlx.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Exercises the platform layer through real SDL: events, windows, timing, pictures, threads, audio
// and graphics set-up. Tests on the fixture get the dummy video driver, with one init and one quit
// around each. The audio, OpenGL and Vulkan tests choose their own driver in the environment
// before they call init, because SDL reads the choice there. The fixture sets its driver every
// time, since the display tests leave theirs in the environment.
struct SdlxTest : ::testing::Test {
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_TRUE(sdlx_Init(SDLX_INIT_VIDEO | SDLX_INIT_EVENTS)) << sdlx_GetError();
    }
    void TearDown() override { sdlx_Quit(); }
};

TEST_F(SdlxTest, PushedEventsComeBackUnchangedAndInOrder) {
    sdlx_event e{};
    // Start-up may have queued events of its own, which would otherwise come out ahead of the two
    // pushed below.
    while (sdlx_PollEvent(&e)) {}
    sdlx_event k{};
    k.type = SDLX_EVENT_KEY_DOWN;
    k.key.scancode = SDLX_SCANCODE_F12;
    k.key.down = true;
    ASSERT_TRUE(sdlx_PushEvent(&k));
    sdlx_event g{};
    g.type = SDLX_EVENT_GAMEPAD_BUTTON_DOWN;
    g.gamepad.which = 7;
    g.gamepad.button = SDLX_GAMEPAD_BUTTON_BACK;
    g.gamepad.down = true;
    ASSERT_TRUE(sdlx_PushEvent(&g));
    ASSERT_TRUE(sdlx_PollEvent(&e));
    EXPECT_EQ(e.type, SDLX_EVENT_KEY_DOWN);
    EXPECT_EQ(e.key.scancode, (uint32_t)SDLX_SCANCODE_F12);
    EXPECT_TRUE(e.key.down);
    // The event was pushed with a zero timestamp, so the time was filled in on the way through the
    // queue.
    EXPECT_NE(e.timestamp, 0u);
    ASSERT_TRUE(sdlx_PollEvent(&e));
    EXPECT_EQ(e.type, SDLX_EVENT_GAMEPAD_BUTTON_DOWN);
    EXPECT_EQ(e.gamepad.which, 7u);
    EXPECT_EQ(e.gamepad.button, SDLX_GAMEPAD_BUTTON_BACK);
    EXPECT_FALSE(sdlx_PollEvent(&e));
}

TEST_F(SdlxTest, WindowSizesAndFlags) {
    sdlx_window *w = sdlx_CreateWindow("t", 320, 240, SDLX_WINDOW_RESIZABLE | SDLX_WINDOW_HIDDEN);
    ASSERT_NE(w, nullptr) << sdlx_GetError();
    int cw = 0, ch = 0;
    EXPECT_TRUE(sdlx_GetWindowSize(w, &cw, &ch));
    EXPECT_EQ(cw, 320);
    EXPECT_EQ(ch, 240);
    EXPECT_TRUE(sdlx_GetWindowSizeInPixels(w, &cw, &ch));
    EXPECT_EQ(cw, 320);
    EXPECT_TRUE(sdlx_GetWindowFlags(w) & SDLX_WINDOW_RESIZABLE);
    EXPECT_TRUE(sdlx_SetWindowSize(w, 640, 480));
    sdlx_GetWindowSize(w, &cw, &ch);
    EXPECT_EQ(cw, 640);
    // A zero width is reported as a failure.
    EXPECT_FALSE(sdlx_SetWindowSize(w, 0, 480));
    EXPECT_GT(sdlx_GetDisplayContentScale(w), 0.0f);
    sdlx_DestroyWindow(w);
}

TEST_F(SdlxTest, BasePathIsKeptAndEndsInSeparator) {
    const char *a = sdlx_GetBasePath();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a[std::strlen(a) - 1], '/');
    // Comparing the pointers, not the text, shows that repeated calls hand out one string.
    EXPECT_EQ(a, sdlx_GetBasePath());  // the same string, not a new copy
    // The path is joined without adding a slash, so this relies on the final separator. It also
    // ties the test to an executable named test_host in that folder.
    EXPECT_TRUE(std::filesystem::exists(std::string(a) + "test_host"));
}

TEST(Sdlx, TicksAdvanceAndSleepsReachTheirDeadline) {
    uint64_t t0 = sdlx_GetTicksNS();
    sdlx_DelayNS(2000000);
    uint64_t t1 = sdlx_GetTicksNS();
    EXPECT_GE(t1 - t0, 2000000u);
    sdlx_DelayUntilNS(t1 + 1500000);
    EXPECT_GE(sdlx_GetTicksNS(), t1 + 1500000);
    uint64_t t2 = sdlx_GetTicksNS();
    sdlx_DelayUntilNS(t0);  // already past: returns at once
    // With unsigned times, a past deadline minus the current time would wrap to an enormous wait;
    // the 1 ms bound catches that.
    EXPECT_LT(sdlx_GetTicksNS() - t2, 1000000u);
}

TEST(Sdlx, BmpRoundTripKeepsPixelsAndDropsAlpha) {
    // An odd width matters: three 24-bit pixels take 9 bytes, and BMP pads each row to 12. The
    // padding must not turn up in the pixels read back.
    const int w = 3, h = 2;
    uint8_t px[w * h * 4];
    for (int i = 0; i < w * h; ++i) {
        // Each channel follows its own formula, so swapped channels or flipped rows show up. Pixel
        // 1, for example, is 10, 199, 8.
        px[i * 4 + 0] = (uint8_t)(10 * i);
        px[i * 4 + 1] = (uint8_t)(200 - i);
        px[i * 4 + 2] = (uint8_t)(7 * i + 1);
        px[i * 4 + 3] = 0;  // a composite's alpha must not make the picture transparent
    }
    std::string path = testing::TempDir() + "sdlx_rt_" + std::to_string(getpid()) + ".bmp";
    ASSERT_TRUE(sdlx_SaveBMP(path.c_str(), px, w, h, w * 4, SDLX_PIXELFORMAT_RGBA32)) << sdlx_GetError();
    FILE *f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // The bit depth is at offset 28, after the 14-byte file header and 14 bytes of the info
    // header, so 30 bytes reach just past it.
    uint8_t hdr[30];
    ASSERT_EQ(std::fread(hdr, 1, 30, f), 30u);
    std::fclose(f);
    EXPECT_EQ(hdr[0], 'B');
    EXPECT_EQ(hdr[1], 'M');
    EXPECT_EQ(hdr[28], 24);  // bits per pixel
    int rw = 0, rh = 0;
    uint8_t *back = sdlx_LoadBMP(path.c_str(), &rw, &rh);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(rw, w);
    ASSERT_EQ(rh, h);
    for (int i = 0; i < w * h; ++i) {
        EXPECT_EQ(back[i * 4 + 0], px[i * 4 + 0]) << i;
        EXPECT_EQ(back[i * 4 + 1], px[i * 4 + 1]) << i;
        EXPECT_EQ(back[i * 4 + 2], px[i * 4 + 2]) << i;
        // The file has no alpha channel, so the loader supplies opaque alpha although the source
        // had 0.
        EXPECT_EQ(back[i * 4 + 3], 255) << i;
    }
    sdlx_free(back);
    std::remove(path.c_str());
    EXPECT_FALSE(sdlx_SaveBMP((testing::TempDir() + "no/such/dir/x.bmp").c_str(), px, w, h, w * 4,
                              SDLX_PIXELFORMAT_RGBA32));
}

TEST(Sdlx, ThreadsMutexAndConditionHandOverAValue) {
    struct box {
        sdlx_mutex *m;
        sdlx_condition *c;
        int v;
    } b{sdlx_CreateMutex(), sdlx_CreateCondition(), 0};
    // The thread function captures nothing and gets the box through its user pointer. The box is
    // on this stack, so the thread must be joined before the test returns.
    sdlx_thread *t = sdlx_CreateThread(
        [](void *u) -> int {
            box *p = (box *)u;
            sdlx_LockMutex(p->m);
            p->v = 42;
            sdlx_SignalCondition(p->c);
            sdlx_UnlockMutex(p->m);
            return 5;
        },
        "t", &b);
    ASSERT_NE(t, nullptr);
    // The value is checked under the mutex before waiting. If the thread has already signalled, v
    // is 42 and the loop is skipped, so the signal cannot be missed; otherwise the wait gives up
    // the mutex while it sleeps. The loop also covers a wake-up that comes without a new value.
    sdlx_LockMutex(b.m);
    while (b.v == 0) ASSERT_TRUE(sdlx_WaitConditionTimeout(b.c, b.m, 5000));
    sdlx_UnlockMutex(b.m);
    int st = 0;
    // Joining yields the return value 5 and makes the read of v without the mutex below well
    // ordered.
    sdlx_WaitThread(t, &st);
    EXPECT_EQ(b.v, 42);
    EXPECT_EQ(st, 5);
    // The count of 1 lets the first wait succeed without blocking; the second finds 0 and times
    // out after 1 ms.
    sdlx_semaphore *s = sdlx_CreateSemaphore(1);
    EXPECT_TRUE(sdlx_WaitSemaphoreTimeout(s, 0));
    EXPECT_FALSE(sdlx_WaitSemaphoreTimeout(s, 1));
    sdlx_DestroySemaphore(s);
    sdlx_DestroyCondition(b.c);
    sdlx_DestroyMutex(b.m);
    EXPECT_GE(sdlx_GetNumLogicalCPUCores(), 1);
}

// The device callback mixes the bound streams with their gains and clamps; SDL's disk driver writes the
// device's output to a file, so the mix can be checked sample by sample.
TEST(SdlxAudio, BoundStreamsAreMixedWithGainAndClamped) {
    std::string out = testing::TempDir() + "sdlx_mix_" + std::to_string(getpid()) + ".raw";
    std::remove(out.c_str());
    setenv("SDL_AUDIODRIVER", "disk", 1);
    // The file name must be in place before init, as with the driver, and the process id keeps
    // parallel runs apart.
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    ASSERT_TRUE(sdlx_Init(SDLX_INIT_AUDIO)) << sdlx_GetError();
    ASSERT_STREQ(sdlx_GetCurrentAudioDriver(), "disk");
    sdlx_audio_spec got{};
    sdlx_audio_device_id dev = sdlx_OpenAudioDevice(44100, 2, &got);
    ASSERT_NE(dev, 0u) << sdlx_GetError();
    EXPECT_EQ(got.freq, 44100);
    EXPECT_EQ(got.channels, 2);
    sdlx_audio_spec s16 = {SDLX_AUDIO_S16, 2, 44100};
    sdlx_audio_stream *a = sdlx_CreateAudioStream(&s16, nullptr);
    sdlx_audio_stream *b = sdlx_CreateAudioStream(&s16, nullptr);
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(sdlx_BindAudioStream(dev, a));
    ASSERT_TRUE(sdlx_BindAudioStream(dev, b));
    // A second binding must fail, or the stream could be mixed in twice.
    EXPECT_FALSE(sdlx_BindAudioStream(dev, a));  // bound once only
    const int frames = 4096;
    std::vector<int16_t> pa(frames * 2), pb(frames * 2);
    for (int i = 0; i < frames; ++i) {
        pa[i * 2] = 30000, pa[i * 2 + 1] = 1000;  // left clamps against b, right does not
        pb[i * 2] = 30000, pb[i * 2 + 1] = -3000;
    }
    // On the left, 30000 + 15000 = 45000 passes the 16-bit range and clamps to 32767. On the
    // right, 1000 - 1500 = -500 stays as it is.
    sdlx_SetAudioStreamGain(b, 0.5f);
    // The lock keeps the device callback from draining one stream before the other has its data,
    // so both start on the same frame. It also makes the queued size exact: 4096 frames of 4 bytes
    // are 16384.
    sdlx_LockAudioDevice(dev);
    ASSERT_TRUE(sdlx_PutAudioStreamData(a, pa.data(), (int)(pa.size() * 2)));
    ASSERT_TRUE(sdlx_PutAudioStreamData(b, pb.data(), (int)(pb.size() * 2)));
    EXPECT_EQ(sdlx_GetAudioStreamQueued(a), frames * 4);
    sdlx_UnlockAudioDevice(dev);
    sdlx_ResumeAudioDevice(dev);
    // The five-second limit turns a device that never drains into a failed check below instead of
    // a hang.
    uint64_t t0 = sdlx_GetTicksNS();
    while ((sdlx_GetAudioStreamQueued(a) > 0 || sdlx_GetAudioStreamQueued(b) > 0) &&
           sdlx_GetTicksNS() - t0 < 5 * SDLX_NS_PER_SECOND)
        sdlx_DelayNS(1000000);
    EXPECT_EQ(sdlx_GetAudioStreamQueued(a), 0);
    // Closing the device before the file is opened ends the disk driver's writing, so the read
    // sees the finished output.
    sdlx_CloseAudioDevice(dev);
    sdlx_DestroyAudioStream(a);
    sdlx_DestroyAudioStream(b);
    sdlx_Quit();
    unsetenv("SDL_AUDIODRIVER");
    // A paused device plays silence, so the mix starts after the silence written before the resume.
    FILE *f = std::fopen(out.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::vector<int16_t> pcm;
    int16_t buf[4096];
    for (size_t n; (n = std::fread(buf, 2, 4096, f)) > 0;) pcm.insert(pcm.end(), buf, buf + n);
    std::fclose(f);
    std::remove(out.c_str());
    size_t first = 0;
    while (first < pcm.size() && pcm[first] == 0) ++first;
    // Samples alternate left and right, so the start must be an even index; an odd one such as
    // 4097 goes back to 4096. Otherwise the channels would be compared crosswise.
    first &= ~(size_t)1;
    // Without this check the loop below could read past the end of pcm: it needs 8192 samples from
    // the start of the mix.
    ASSERT_GE(pcm.size(), first + frames * 2) << "the mix is missing from the device's output";
    // The frames are checked back to back, so a gap or a lost frame between two device buffers
    // fails too.
    for (int i = 0; i < frames; ++i) {
        ASSERT_EQ(pcm[first + i * 2], 32767) << i;
        ASSERT_EQ(pcm[first + i * 2 + 1], 1000 - 1500) << i;
    }
}

// OpenGL needs a real display: the test run provides one through Xvfb.
TEST(SdlxGl, ContextAndProcAddressOnTheTestDisplay) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no X display: run the tests under xvfb-run";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    ASSERT_TRUE(sdlx_Init(SDLX_INIT_VIDEO)) << sdlx_GetError();
    // The version and profile have to be set before the window and context are created, because
    // SDL applies them at creation.
    sdlx_GL_SetAttribute(SDLX_GL_CONTEXT_MAJOR_VERSION, 3);
    sdlx_GL_SetAttribute(SDLX_GL_CONTEXT_MINOR_VERSION, 3);
    sdlx_GL_SetAttribute(SDLX_GL_CONTEXT_PROFILE_MASK, SDLX_GL_CONTEXT_PROFILE_CORE);
    sdlx_window *w = sdlx_CreateWindow("gl", 64, 48, SDLX_WINDOW_OPENGL | SDLX_WINDOW_HIDDEN);
    ASSERT_NE(w, nullptr) << sdlx_GetError();
    sdlx_gl_context c = sdlx_GL_CreateContext(w);
    ASSERT_NE(c, nullptr) << sdlx_GetError();
    EXPECT_TRUE(sdlx_GL_MakeCurrent(w, c));
    EXPECT_NE(sdlx_GL_GetProcAddress("glClear"), nullptr);
    // This function arrived with OpenGL 2.0, so the lookup is tried beyond the oldest entry points
    // such as glClear.
    EXPECT_NE(sdlx_GL_GetProcAddress("glCreateShader"), nullptr);
    int pw = 0, ph = 0;
    EXPECT_TRUE(sdlx_GetWindowSizeInPixels(w, &pw, &ph));
    EXPECT_EQ(pw, 64);
    EXPECT_TRUE(sdlx_GL_SwapWindow(w));
    // The context goes before the window it was created for, and both go before SDL shuts down.
    sdlx_GL_DestroyContext(c);
    sdlx_DestroyWindow(w);
    sdlx_Quit();
}

}  // namespace

namespace {

// The Vulkan loader through SDL on the test display: a window for a Vulkan surface and the instance
// extensions that surface needs.
TEST(SdlxVulkan, WindowAndSurfaceExtensionsOnTheTestDisplay) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no X display: run the tests under xvfb-run";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    ASSERT_TRUE(sdlx_Init(SDLX_INIT_VIDEO)) << sdlx_GetError();
    // The Vulkan flag makes SDL load the Vulkan loader while creating the window, so the address
    // lookup below depends on this step.
    sdlx_window *w = sdlx_CreateWindow("vk", 64, 48, SDLX_WINDOW_VULKAN | SDLX_WINDOW_HIDDEN);
    ASSERT_NE(w, nullptr) << sdlx_GetError();
    EXPECT_TRUE(sdlx_GetWindowFlags(w) & SDLX_WINDOW_VULKAN);
    EXPECT_NE(sdlx_Vulkan_GetVkGetInstanceProcAddr(), nullptr);
    uint32_t n = 0;
    const char *const *ext = sdlx_Vulkan_GetInstanceExtensions(&n);
    ASSERT_NE(ext, nullptr) << sdlx_GetError();
    // Copying the names into strings lets the search compare text instead of pointers.
    std::vector<std::string> names(ext, ext + n);
    // Only the extension common to every window system is checked; the platform's own surface
    // extension depends on the video driver.
    EXPECT_NE(std::find(names.begin(), names.end(), "VK_KHR_surface"), names.end());
    EXPECT_FALSE(sdlx_Vulkan_CreateSurface(w, nullptr, nullptr));  // refused, not a crash
    int pw = 0, ph = 0;
    EXPECT_TRUE(sdlx_GetWindowSizeInPixels(w, &pw, &ph));
    EXPECT_EQ(pw, 64);
    sdlx_DestroyWindow(w);
    sdlx_Quit();
}

}  // namespace
