// The sound driver's command dispatch and status reporting.
#include "sound/snd_driver.h"

#include <stdio.h>
#include <string.h>

#include "disc/cdda.h"
#include "machine/hle_mem.h"
#include "runtime/sh2_mem.h"
#include "sound/snd_pcm.h"

snd_driver_state snd_driver;

namespace {

snd_seq_slot *slot(uint8_t n) {
    return n < SND_SEQ_SLOTS ? &snd_driver.seq[n] : nullptr;
}

// A pan code (bit 4 = left, bits 0..3 the magnitude) back to a signed pan.
int8_t pan_of_code(uint8_t code) {
    int a = code & 0x0F;
    return (int8_t)((code & 0x10) ? -a : a);
}

void slot_defaults(snd_seq_slot &s) {
    memset(&s, 0, sizeof s);
    s.volume = s.volume_target = 127;
}

void unknown(uint8_t code) {
    uint8_t bit = (uint8_t)(1u << (code & 7));
    if (snd_driver.unknown_said[code >> 3] & bit) return;
    snd_driver.unknown_said[code >> 3] |= bit;
    fprintf(stderr, "[hle] sound: command %02X ignored\n", code);
}

void write_u8(uint32_t off, uint8_t v) {
    bv_sound_ram[off] = v;
}

}  // namespace

void snd_driver_reset(void) {
    uint8_t said[sizeof snd_driver.unknown_said];
    memcpy(said, snd_driver.unknown_said, sizeof said);
    memset(&snd_driver, 0, sizeof snd_driver);
    for (snd_seq_slot &s : snd_driver.seq) slot_defaults(s);
    snd_driver.master_volume = 15;
    memcpy(snd_driver.unknown_said, said, sizeof said);
}

void snd_driver_command(const snd_command *c) {
    const uint8_t *b = c->b;
    snd_seq_slot *s = nullptr;
    snd_driver.commands++;
    switch (b[0]) {
    case 0x01:  // sequence start: number, bank, song, priority
        if ((s = slot(b[2]))) {
            s->state = SND_SEQ_PLAYING;
            s->bank = b[3];
            s->song = b[4];
            s->priority = b[5];
            s->counter = 0;
        }
        break;
    case 0x02:  // sequence stop
        if ((s = slot(b[2]))) s->state = SND_SEQ_STOPPED;
        break;
    case 0x03:  // sequence pause
        if ((s = slot(b[2])) && s->state == SND_SEQ_PLAYING) s->state = SND_SEQ_PAUSED;
        break;
    case 0x04:  // sequence continue
        if ((s = slot(b[2])) && s->state == SND_SEQ_PAUSED) s->state = SND_SEQ_PLAYING;
        break;
    case 0x05:  // sequence volume with a fade rate
        if ((s = slot(b[2]))) {
            s->volume_target = b[3] & 0x7F;
            s->fade_rate = b[4];
            if (s->fade_rate == 0) s->volume = s->volume_target;
        }
        break;
    case 0x07:  // sequence tempo (bytes 4 and 5, high first)
        if ((s = slot(b[2]))) s->tempo = (int16_t)(b[4] << 8 | b[5]);
        break;
    case 0x08: snd_driver.area_map = b[2]; break;  // the map itself was copied inside the write
    case 0x09:                                     // direct MIDI message
        memcpy(snd_driver.midi, b + 2, 4);
        snd_driver.midi_count++;
        break;
    case 0x0A: snd_driver.analysis = 1; break;
    case 0x0B: snd_driver.analysis = 0; break;
    case 0x0C: snd_driver.dsp_stopped = 1; break;
    case 0x0D: {  // driver reset: everything stops and returns to its defaults
        uint32_t resets = snd_driver.resets + 1;
        uint64_t n = snd_driver.commands;
        snd_driver_reset();
        snd_driver.resets = resets;
        snd_driver.commands = n;
        snd_pcm_stop_all();
        break;
    }
    case 0x80:  // CD-DA level, left and right, in bits 5..7
        bv_cdda.level_l = b[2] >> 5;
        bv_cdda.level_r = b[3] >> 5;
        break;
    case 0x81:  // CD-DA pan codes, left and right
        bv_cdda.pan_l = pan_of_code(b[2]);
        bv_cdda.pan_r = pan_of_code(b[3]);
        break;
    case 0x82: snd_driver.master_volume = b[2] & 0x0F; break;
    case 0x83:
        snd_driver.effect = b[2];
        snd_driver.dsp_stopped = 0;
        break;
    case 0x85: snd_pcm_start(c); break;
    case 0x86: snd_pcm_stop(c); break;
    case 0x87:
        snd_driver.mixer_bank = b[2];
        snd_driver.mixer = b[3];
        break;
    case 0x88:
        snd_driver.out_level[b[2] & (SND_OUTPUTS - 1)] = b[3] >> 5;
        snd_driver.out_pan[b[2] & (SND_OUTPUTS - 1)] = b[3] & 0x1F;
        break;
    case 0x89: snd_driver.hw_test = b[2]; break;  // answered inside the write
    case 0x8A: snd_pcm_change(c); break;
    default:
        snd_driver.commands--;
        unknown(b[0]);
        break;
    }
}

void snd_driver_frame(void) {
    for (snd_seq_slot &s : snd_driver.seq) {
        if (s.volume != s.volume_target && s.fade_rate) {
            int v = s.volume, t = s.volume_target, r = s.fade_rate;
            v = v < t ? (v + r > t ? t : v + r) : (v - r < t ? t : v - r);
            s.volume = (uint8_t)v;
        }
        if (s.state == SND_SEQ_PLAYING) s.counter++;
    }
    uint32_t base = sh2_be32(bv_sound_ram + SND_HDR_CMD_AREA);
    // The status lies at base + 0x80 .. base + 0xBF: nothing is written unless all of it fits.
    if (base == 0 || base > HLE_SOUND_RAM_SIZE - 0xC0) return;
    for (int n = 0; n < SND_SEQ_SLOTS; ++n) {
        const snd_seq_slot &s = snd_driver.seq[n];
        write_u8(base + 0x80 + 2 * n, s.state);
        write_u8(base + 0x81 + 2 * n, s.state == SND_SEQ_STOPPED ? 0 : s.song);
        write_u8(base + 0xB0 + 2 * n, (uint8_t)(s.counter >> 8));
        write_u8(base + 0xB1 + 2 * n, (uint8_t)s.counter);
    }
    // The analysis block: no voices are sounded, so every level reads 0.
    if (snd_driver.analysis)
        for (uint32_t k = 0; k < 16; ++k) write_u8(base + 0x90 + k, 0);
}
