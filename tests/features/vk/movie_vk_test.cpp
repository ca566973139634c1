// The intro movie through the Vulkan renderer (lavapipe under Xvfb): the frame the sound clock chose is
// what the window shows.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "features/ft.h"
#include "features/movie_clip.h"
#include "harness/guest_fixture.h"
#include "platform/sdlx/sdlx.h"
#include "runtime/sh2.h"
#include "sound/hle_audio.h"
#include "video/common/scenes.h"
#include "video/vulkan/vk_backend.h"

namespace {

// Plays a short clip through the Vulkan renderer and reads the window's centre pixel back, first
// with the movie open and then after another overlay has replaced DEMO.BIN. g_secs stands in for
// the sound clock, so the test decides which frame is due. Each check needs the same order:
// hle_movie_frame updates the movie, gfx_render draws, and vk_read_window copies the result.
double g_secs;
double fake_clock() {
    return g_secs;
}

TEST(MovieVulkan, ShownFrameReadsBack) {
    setenv("BV_VK_VALIDATION", "1", 1);
    ASSERT_TRUE(sdlx_Init(SDLX_INIT_VIDEO)) << "no video (run under xvfb-run): " << sdlx_GetError();
    sdlx_window *win = sdlx_CreateWindow("movie", 320, 240, SDLX_WINDOW_VULKAN | SDLX_WINDOW_HIDDEN);
    ASSERT_NE(win, nullptr) << sdlx_GetError();
    ASSERT_EQ(gfx_backend_vulkan.init(win, 1), 0) << "the Vulkan renderer did not start";
    gfx_set_backend(&gfx_backend_vulkan, 0);
    {
        // The inner block ends the fixture's life before the backend is detached and shut down.
        guest_fixture f;
        static const sh2_func_entry none[] = {{0, 0, nullptr}};
        static const sh2_module demo = {"DEMO.BIN", 0x06060000, 0x10000, 0, none};
        sh2_test_install(&demo);
        std::string path = "movie_vk.ivf";
        write_all(path, clip());
        setenv("BV_MOVIE", path.c_str(), 1);
        ft_movie_clock = fake_clock;
        // A time before the start lets the first call open the movie before frame 0 is due.
        g_secs = -1;
        hle_movie_frame(1);
        ft_movie_info i;
        ft_movie_info_get(&i);
        ASSERT_EQ(i.open, 1);
        for (int t = 0; t <= 3; ++t) {
            // Waiting before the clock moves gives the due frame time to be ready. The last pass
            // sets 3 / 24 = 0.125 s, which is frame 3.
            ft_movie_wait_ring(4, 3000);
            g_secs = t / 24.0;
            hle_movie_frame(1);
        }
        ft_movie_info_get(&i);
        EXPECT_EQ(i.shown_frame, 3);
        vt::snap s;
        vt::base(s);
        // A full red layer lies in the same scene, so a missing movie would show as red instead of
        // grey.
        vt::flat_layer(s, 31);
        gfx_set_scale(1);
        gfx_render(s.s);
        int w = 0, h = 0;
        uint8_t *px = vk_read_window(&w, &h);
        ASSERT_NE(px, nullptr);
        // Four bytes per pixel, rows from the top of the buffer: at 320x240 the centre is 4 * (120
        // * 320 + 160) = 154240.
        const uint8_t *c = px + 4 * ((size_t)(h / 2) * (size_t)w + (size_t)(w / 2));
        EXPECT_NEAR(c[0], grey_of(3), 3) << "frame 3's grey, not the red console layer";
        EXPECT_NEAR(c[1], grey_of(3), 3);
        EXPECT_NEAR(c[2], grey_of(3), 3);
        free(px);
        gfx_present();
        // Leaving DEMO.BIN: the console picture again.
        sh2_overlay_loaded("OPTION.BIN", 0x06060000, 0x10000);
        // The overlay change takes effect on the movie by this call, and the unchanged scene is
        // then drawn again.
        hle_movie_frame(1);
        ft_movie_info_get(&i);
        EXPECT_EQ(i.open, 0);
        gfx_render(s.s);
        px = vk_read_window(&w, &h);
        ASSERT_NE(px, nullptr);
        c = px + 4 * ((size_t)(h / 2) * (size_t)w + (size_t)(w / 2));
        EXPECT_EQ(c[0], 31 << 3) << "the red layer";
        EXPECT_EQ(c[1], 0);
        free(px);
        gfx_present();
        movie_close();
        // The clock pointer and the variable are global to the process, so later tests would
        // otherwise inherit them.
        ft_movie_clock = hle_audio_pcm_seconds;
        unsetenv("BV_MOVIE");
    }
    gfx_set_backend(nullptr, 0);
    // The message count is read while the renderer still exists, and the window outlives the
    // renderer that draws to it.
    EXPECT_EQ(gfx_backend_vulkan.debug_messages(), 0);
    gfx_backend_vulkan.shutdown();
    sdlx_DestroyWindow(win);
    sdlx_Quit();
}

}  // namespace
