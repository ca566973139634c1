// One audio frame at full load: all eight PCM streams (stereo 16-bit, different pitches), CD-DA from a
// FLAC replacement file (sox-made, 44,100 Hz stereo, looping), and the mix of one video frame.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "disc/cdda_player.h"
#include "disc/cdfile_music.h"
#include "machine/hle.h"
#include "machine/hle_cd.h"
#include "machine/hle_file.h"
#include "runtime/sh2.h"
#include "sound/bv_audio.h"
#include "sound/hle_audio.h"
#include "sound/snd_driver.h"

namespace {

// Measures rendering and mixing one frame of sound with every PCM stream and the CD player busy.
// The set-up writes a small disc image and a music file into a temporary folder, resets the
// machine, and starts the streams through the same command dispatch a guest's commands use. The
// output is manual, so the benchmark's own mix call drains the queues and no audio device affects
// the timing.
std::string g_dir;

bool setup(void) {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array.
    char tmpl[] = "/tmp/bvbench_audio_XXXXXX";
    if (!mkdtemp(tmpl)) return false;
    g_dir = tmpl;
    std::string cmd = "mkdir -p '" + g_dir + "/music' && " +
                      "sox -n -r 44100 -c 2 -b 16 -e signed -L -t raw '" + g_dir +
                      "/t2.bin' synth 10 sine 441 2>/dev/null && " + "sox -n -r 44100 -c 2 -b 16 '" + g_dir +
                      "/music/track02.flac' synth 60 sine 300 sine 500 2>/dev/null";
    // The commands are chained with &&, so a missing sox or a failed conversion ends the set-up
    // here.
    if (system(cmd.c_str()) != 0) return false;
    FILE *f = fopen((g_dir + "/data.iso").c_str(), "wb");
    if (!f) return false;
    std::vector<uint8_t> z(20 * 2048, 0);
    fwrite(z.data(), 1, z.size(), f);
    fclose(f);
    f = fopen((g_dir + "/disc.cue").c_str(), "w");
    if (!f) return false;
    fprintf(f, "FILE \"data.iso\" BINARY\n TRACK 01 MODE1/2048\n  INDEX 01 00:00:00\n"
               "FILE \"t2.bin\" BINARY\n TRACK 02 AUDIO\n  INDEX 01 00:00:00\n");
    fclose(f);

    sh2_test_reset();
    hle_machine_reset();
    hle_file_reset();
    hle_cd_reset();
    disc_image img;
    if (disc_open(&img, (g_dir + "/disc.cue").c_str()) != 0) return false;
    hle_file_use_image(&img);
    hle_audio_install_manual();
    cdfile_set_folder((g_dir + "/music/").c_str());

    // Eight stereo 16-bit rings of 32,768 samples with noise in them, at eight pitches.
    sh2_put_be32(bv_sound_ram + SND_HDR_CMD_AREA, 0x1000);
    uint32_t x = 1;
    for (uint32_t i = 0x8000; i < 0x80000; ++i)
        bv_sound_ram[i] = (uint8_t)((x = x * 1103515245u + 12345u) >> 24);
    // These run from 11,025 Hz (0x7000) to 66,150 Hz (0x0200), so most streams land between
    // samples and need real interpolation.
    static const uint16_t pitch[8] = {0x7800, 0x7000, 0x0000, 0x0200, 0x7A00, 0x7C55, 0x0123, 0x7FFF};
    for (int n = 0; n < 8; ++n) {
        uint32_t ring = 0x8000 + (uint32_t)n * 0xE000;
        snd_command c = {};
        c.b[0] = 0x85;
        c.b[2] = (uint8_t)(0x80 | n);
        c.b[3] = (uint8_t)(6 << 5 | (n * 3 % 32));
        // Reverses the 16-byte units of snd_pcm_start: stream 1 at 0x16000 sends 0x16 and 0x00.
        c.b[4] = (uint8_t)(ring >> 12);
        c.b[5] = (uint8_t)(ring >> 4);
        c.b[6] = 0x60;  // 0x6000 samples per ring
        c.b[8] = (uint8_t)(pitch[n] >> 8);
        c.b[9] = (uint8_t)pitch[n];
        snd_driver_command(&c);
    }
    sh2_ctx ctx = {};
    ctx.r[4] = 2;
    ctx.r[5] = 15;
    ctx.pr = 0x06001234;
    k_cdda_play_track(&ctx);
    hle_audio_frame();
    // Checked after one full frame, so a run in which the player is not using the music file is
    // reported as failed rather than timed.
    return cdda_player_source() == CDDA_SRC_FILE;
}

void BM_AudioFrame(benchmark::State &state) {
    if (!setup()) {
        state.SkipWithError("set-up failed (sox, the disc image or the music file)");
        return;
    }
    std::vector<int16_t> mixed(BV_AUDIO_FRAME * 2);
    for (auto _ : state) {
        hle_audio_frame();
        // Mixes as many frames as each stream was just given, so the queues keep a steady length
        // from one iteration to the next.
        bv_audio_mix(mixed.data(), BV_AUDIO_FRAME);
        benchmark::DoNotOptimize(mixed.data());
    }
    hle_audio_shutdown();
    hle_file_close_disc();
    system(("rm -rf '" + g_dir + "'").c_str());
}
BENCHMARK(BM_AudioFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
