// The launcher window against a bare window of the same kind (SDL's 2D renderer with Dear ImGui, the
// same three fonts) that draws ImGui's demo window: the time from start to the first presented frame,
// and the CPU time (of the whole process, the renderer's threads included) of one frame of the
// launcher page with its uninstall view open against one frame of the demo window; and the share of a
// core the launcher page uses while left alone. Run by hand under an X server (xvfb-run); each pair
// reports its time per iteration.
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "common/temp_dir.h"
#include "launcher/core/install_dir.h"
#include "launcher/core/options.h"
#include "launcher/ui/ui.h"
#include "platform/fs/bv_fs.h"
#include "platform/sdlx/sdlx_ui.h"
#include "update/bv_net.h"

namespace {

double cpu_seconds(void) {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

// The bare window: the steps every ImGui window on this renderer takes, then the demo window.
struct bare_window {
    sdlx_ui *ui = nullptr;
    bool open(void) {
        std::string err;
        const char *stage = "";
        if (!sdlx_ui_InitSDL(&err)) return false;
        ui = sdlx_ui_Create("bare", 1100, 700, 0, &stage, &err);
        if (!ui) return false;
        ImGui::CreateContext();
        ImGuiIO &io = ImGui::GetIO();
        io.IniFilename = nullptr;
        ImFontConfig cfg;
        cfg.FontDataOwnedByAtlas = false;
        void *data = (void *)bv_embed_font;
        int size = (int)bv_embed_font_size;
        static const ImWchar glyphs[] = {0x0020, 0x00FF, 0x2010, 0x2027, 0x20AC, 0x20AC, 0};
        io.FontDefault = io.Fonts->AddFontFromMemoryTTF(data, size, 21, &cfg, glyphs);
        io.Fonts->AddFontFromMemoryTTF(data, size, 30, &cfg, glyphs);
        io.Fonts->AddFontFromMemoryTTF(data, size, 46, &cfg, glyphs);
        return sdlx_ui_InitImGui(ui);
    }
    void frame(void) {
        sdlx_ui_events ev;
        sdlx_ui_PollEvents(ui, &ev);
        sdlx_ui_NewFrame(ui);
        ImGui::NewFrame();
        ImGui::ShowDemoWindow();
        ImGui::Render();
        sdlx_ui_Present(ui, 10, 5, 4, 255);
    }
    void close(void) {
        sdlx_ui_ShutdownImGui(ui);
        ImGui::DestroyContext();
        sdlx_ui_Destroy(ui);
    }
};

void BM_BareFirstFrame(benchmark::State &state) {
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        bare_window w;
        if (!w.open()) {
            state.SkipWithError("no window");
            return;
        }
        w.frame();
        auto t1 = std::chrono::steady_clock::now();
        w.close();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
}
BENCHMARK(BM_BareFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The launcher on its wizard's first page (the default start: no installation in the folder).
void BM_LauncherFirstFrame(benchmark::State &state) {
    temp_dir home("bv_bench_window");
    setenv("HOME", home.path.c_str(), 1);
    setenv("XDG_DATA_HOME", (home.path + "/share").c_str(), 1);
    g_opt = Options();
    g_opt.carpeta = home.path + "/none";
    for (auto _ : state) {
        std::chrono::steady_clock::time_point t1;
        g_ui_frame_hook = [&t1](sdlx_ui *) {
            t1 = std::chrono::steady_clock::now();
            A->quit = true;
        };
        auto t0 = std::chrono::steady_clock::now();
        if (RunUi() != 0) {
            state.SkipWithError("no window");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    g_ui_frame_hook = nullptr;
}
BENCHMARK(BM_LauncherFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

constexpr int kFrames = 300;

void BM_BareDemoFrameCpu(benchmark::State &state) {
    bare_window w;
    if (!w.open()) {
        state.SkipWithError("no window");
        return;
    }
    for (int i = 0; i < 10; i++) w.frame();
    for (auto _ : state) {
        double c0 = cpu_seconds();
        for (int i = 0; i < kFrames; i++) w.frame();
        state.SetIterationTime((cpu_seconds() - c0) / kFrames);
    }
    w.close();
}
BENCHMARK(BM_BareDemoFrameCpu)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5);

// An installation in root for the launcher page to open on, with nothing to answer its fetches.
void open_installation(const temp_dir &root) {
    std::string inst = root.path + "/inst";
    bv_fs_mkdirs((inst + "/datos").c_str());
    bv_fs_save((inst + "/version.json").c_str(), "{\"game\":\"0.1.0\",\"pack\":1}\n", 26);
    bv_fs_save((inst + "/" BV_GAME_EXE).c_str(), "x", 1);
    bv_fs_save((inst + "/datos/bv.cue").c_str(), "", 0);
    setenv("HOME", root.path.c_str(), 1);
    g_opt = Options();
    g_opt.carpeta = inst;
    bv_net_set_base("https://127.0.0.1:9/bv/");
}

// The launcher page of an installation, its updates box filled in and the uninstall view open.
void BM_LauncherPagePopupFrameCpu(benchmark::State &state) {
    temp_dir root("bv_bench_window");
    open_installation(root);
    for (auto _ : state) {
        int frame = 0;
        double c0 = 0, c1 = 0;
        g_ui_frame_hook = [&](sdlx_ui *) {
            if (frame < 10) {
                // Over the failed fetches (nothing answers): both manifests as received.
                A->uninstall_open = true;
                std::lock_guard<std::mutex> lock(A->manifest_mutex);
                A->game_state = MF_RECEIVED;
                A->pack_state = MF_RECEIVED;
                std::snprintf(A->game_manifest.version, sizeof A->game_manifest.version, "0.1.1");
                A->game_manifest.size = 22020096;
                A->pack_manifest.version = 2;
                A->pack_manifest.size = 3041918976LL;
            }
            if (frame == 10) c0 = cpu_seconds();
            if (frame == 10 + kFrames) {
                c1 = cpu_seconds();
                A->quit = true;
            }
            frame++;
        };
        if (RunUi() != 0) {
            state.SkipWithError("no window");
            return;
        }
        state.SetIterationTime((c1 - c0) / kFrames);
    }
    g_ui_frame_hook = nullptr;
}
BENCHMARK(BM_LauncherPagePopupFrameCpu)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5);

// The launcher page of an installation left alone (nothing changes, no input): the share of one core
// its whole process uses over 3 s, after 1 s to settle; the row's time is the CPU time per second.
void BM_LauncherPageIdleCpu(benchmark::State &state) {
    temp_dir root("bv_bench_window");
    // Nothing answers: both fetches fail at once and the page stays as it is.
    open_installation(root);
    double share = 0;
    long rss_kib = 0;
    for (auto _ : state) {
        std::thread quit([&share, &rss_kib]() {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            double c0 = cpu_seconds();
            auto t0 = std::chrono::steady_clock::now();
            std::this_thread::sleep_for(std::chrono::seconds(3));
            share = (cpu_seconds() - c0) /
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            long pages = 0;
            if (FILE *f = std::fopen("/proc/self/statm", "r")) {
                long size = 0;
                if (std::fscanf(f, "%ld %ld", &size, &pages) != 2) pages = 0;
                std::fclose(f);
            }
            rss_kib = pages * 4;
            sdlx_ui_PushQuit();
        });
        int rc = RunUi();
        quit.join();
        if (rc != 0) {
            state.SkipWithError("no window");
            return;
        }
        state.SetIterationTime(share);
    }
    state.counters["core_percent"] = share * 100;
    state.counters["rss_MiB"] = (double)rss_kib / 1024;
}
BENCHMARK(BM_LauncherPageIdleCpu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
