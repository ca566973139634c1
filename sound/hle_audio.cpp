// The audio frame: commands, PCM streams, driver status, CD-DA, in that order.
#include "sound/hle_audio.h"

#include "disc/cdda_player.h"
#include "machine/hle_file.h"
#include "machine/hle_hooks.h"
#include "machine/hle_snd.h"
#include "sound/bv_audio.h"
#include "sound/snd_driver.h"
#include "sound/snd_pcm.h"

namespace {

// Runs the sound side once per video frame through a hook that the install functions set. Queued
// commands are applied first, so a start is already audible in that frame's rendering. PCM streams
// and the CD player then take turns in one scratch buffer, and each result is put on its stream
// before the next render overwrites it.
float g_buf[BV_AUDIO_FRAME * 2];

void install_common(void) {
    hle_audio_reset();
    hle_frame_hooks.audio_frame = hle_audio_frame;
}

}  // namespace

void hle_audio_reset(void) {
    snd_pcm_reset();
    snd_driver_reset();
    cdda_player_reset();
    for (int s = 0; s < BV_AUDIO_STREAMS; ++s) bv_audio_clear(s);
}

void hle_audio_install(void) {
    bv_audio_open();
    install_common();
}

void hle_audio_install_manual(void) {
    bv_audio_open_manual();
    install_common();
}

void hle_audio_shutdown(void) {
    // Cleared only while it still holds this frame function, so a hook installed by someone else
    // survives the shutdown.
    if (hle_frame_hooks.audio_frame == hle_audio_frame) hle_frame_hooks.audio_frame = nullptr;
    cdda_player_reset();
    bv_audio_close();
}

void hle_audio_frame(void) {
    snd_command c;
    while (hle_snd_pop(&c)) snd_driver_command(&c);

    for (int n = 0; n < SND_PCM_STREAMS; ++n)
        if (snd_pcm_render(n, g_buf, BV_AUDIO_FRAME)) bv_audio_put(BV_STREAM_PCM0 + n, g_buf, BV_AUDIO_FRAME);
    snd_pcm_write_positions();

    // Sequences are not decoded: the driver's stream stays silent, its status still moves.
    snd_driver_frame();

    cdda_player_set_disc(hle_disc_ready ? &hle_disc : nullptr);
    if (cdda_player_render(g_buf, BV_AUDIO_FRAME) > 0) bv_audio_put(BV_STREAM_CDDA, g_buf, BV_AUDIO_FRAME);
}

double hle_audio_pcm_seconds(void) {
    int n = snd_pcm_first_running();
    // The queue length must belong to the stream whose frames are counted.
    return snd_pcm_seconds(n >= 0 ? bv_audio_queued(BV_STREAM_PCM0 + n) : 0);
}
