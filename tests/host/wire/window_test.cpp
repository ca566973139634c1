// The game's window as the desktop sees it: the class the launcher's desktop entries name, and the
// icon from icon.png beside the program.
#include "host/bv_host.h"
#include "host/bv_start.h"
#include "platform/sdlx/sdlx.h"
#include "settings/bv_paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Opens a real X11 window through the wired bv_window_made hook and asks xprop, a separate
// process, which class and icon the X server holds for it. The icon is a 16 by 16 PNG written to a
// temporary data directory, which has to be in place before the hook runs. Driver and window class
// are set before sdlx_Init, and the window stays open until xprop has answered or the time is up.
extern "C" unsigned char *stbi_write_png_to_mem(const unsigned char *pixels, int stride_bytes, int x, int y,
                                                int n, int *out_len);

namespace fs = std::filesystem;

namespace {

// Returns what the command printed, or an empty string if it could not be started; the exit status
// is dropped.
std::string run_out(const std::string &cmd) {
    std::string out;
    if (FILE *p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        pclose(p);
    }
    return out;
}

TEST(GameWindow, CarriesTheEntriesClassAndTheProgramsIcon) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no X display: run the tests under xvfb-run";
    ASSERT_EQ(access("/usr/bin/xprop", X_OK), 0)
        << "xprop (x11-utils) is needed: scripts/setup.sh installs it";
    fs::path dir = fs::path(testing::TempDir()) / ("window_" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::vector<uint8_t> px(16 * 16 * 4, 0xC0);
    int len = 0;
    unsigned char *png = stbi_write_png_to_mem(px.data(), 16 * 4, 16, 16, 4, &len);
    ASSERT_NE(png, nullptr);
    std::ofstream(dir / "icon.png", std::ios::binary).write((const char *)png, len);
    free(png);
    std::string old_data = bv_path_data_dir();
    bv_path_set_data_dir(dir.c_str());
    bv_host_wire();
    ASSERT_NE(bv_window_made, nullptr);
    // An earlier test may have left video running with another driver; the settings below are
    // meant for a fresh start.
    sdlx_Quit();
    setenv("SDL_VIDEODRIVER", "x11", 1);
    unsetenv("SDL_VIDEO_X11_WMCLASS");
    sdlx_SetWindowClass(BV_WINDOW_CLASS);
    ASSERT_TRUE(sdlx_Init(SDLX_INIT_VIDEO | SDLX_INIT_EVENTS)) << sdlx_GetError();
    // xprop finds the window by title, so the process id keeps parallel runs on one display apart.
    std::string title = "game window test " + std::to_string(getpid());
    sdlx_window *w = sdlx_CreateWindow(title.c_str(), 64, 64, 0);
    ASSERT_NE(w, nullptr) << sdlx_GetError();
    bv_window_made(w);
    // Until the X server has the window's class and icon (the events are taken meanwhile, which sends
    // SDL's requests on), for up to a minute: a loaded machine can be slow to get there.
    std::string props;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Running out of time is no failure in itself: the last output stays in props and the
    // expectations at the end judge it.
    do {
        sdlx_event e;
        while (sdlx_PollEvent(&e)) {}
        props = run_out("/usr/bin/xprop -name '" + title + "' WM_CLASS _NET_WM_ICON 2>&1");
    } while ((props.find("WM_CLASS(STRING) = ") == std::string::npos ||
              props.find("Icon (16 x 16)") == std::string::npos) &&
             std::chrono::steady_clock::now() < until);
    // Cleanup comes before the expectations, which need only the text in props.
    sdlx_DestroyWindow(w);
    sdlx_Quit();
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_VIDEO_X11_WMCLASS");
    bv_window_made = nullptr;
    bv_host_ops_neutral();
    bv_path_set_data_dir(old_data.c_str());
    fs::remove_all(dir);
    EXPECT_NE(props.find("WM_CLASS(STRING) = \"" BV_WINDOW_CLASS "\""), std::string::npos) << props;
    EXPECT_NE(props.find("_NET_WM_ICON(CARDINAL)"), std::string::npos) << props;
    EXPECT_NE(props.find("Icon (16 x 16)"), std::string::npos) << props;
}

}  // namespace
