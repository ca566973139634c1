// The intro player's sound clock: the masked tail of the timer read, the block stamp and the time
// since it, the played-sample position, the per-vblank poll of the PCM play-position bytes, and the
// conversion of the clock into film time. Products a * b / c are formed in 32 bits through the
// kernel's division and remainder routines, in the order b (a / c), (a % c)(b / c), (a % c)(b % c) / c.
#include "guest/demo/demo.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

using namespace demo;

uint32_t record(uint32_t handle) {
    return rd32(handle);
}
uint32_t field(uint32_t s, uint32_t off) {
    return rd32(s + off);
}

// The play-position byte of PCM stream n in the sound driver's command area.
uint32_t position_byte(uint32_t n) {
    return rd8(PCM_POSITIONS + rd32(SOUND_COMMAND_AREA) + 2 * n);
}

// The field rate x 64 of the TV status word.
uint32_t field_rate(uint32_t status) {
    if ((status & 1) == 0) return (status & 0xC0) == 0 ? 3829 : 3836;
    return (status & 0xC0) == 0 ? 3195 : 3200;
}

// The exact product R6 * R7 / R10 into the word at R12, signed first division and remainder for
// vblank counts, all unsigned for sample counts; the first division is done when `from_second` is
// set (R9 holds its product). R8 and R9 carry the partial results.
void scale(sh2_ctx *c, bool is_signed, bool from_second) {
    if (!from_second) {
        c->r[1] = c->r[6];
        c->r[0] = c->r[10];
        GCALL(c, is_signed ? k0::F_0601B6A0 : k0::F_0601BBE0, 0x06063740u);
        c->macl = c->r[0] * c->r[7];
        c->r[9] = c->macl;
    }
    c->r[1] = c->r[6];
    c->r[0] = c->r[10];
    GCALL(c, is_signed ? k0::F_0601B7A4 : k0::F_0601B86C, 0x060637A8u);
    c->r[8] = c->r[0];
    c->r[1] = c->r[7];
    c->r[0] = c->r[10];
    GCALL(c, k0::F_0601BBE0, 0x060637B4u);
    c->macl = c->r[8] * c->r[0];
    c->r[9] += c->macl;
    c->r[1] = c->r[7];
    c->r[0] = c->r[10];
    GCALL(c, k0::F_0601B86C, 0x060637C2u);
    c->macl = c->r[8] * c->r[0];
    c->r[1] = c->macl;
    c->r[0] = c->r[10];
    GCALL(c, k0::F_0601BBE0, 0x060637CEu);
    c->r[9] += c->r[0];
    wr32(c->r[12], c->r[9]);
    pop_saves(c, SAVES_060636E8);
    RTS(c);
}

void both(sh2_ctx *c, uint32_t v) {
    wr32(c->r[13], v);
    wr32(c->r[12], v);
}

enum { AT_START, AT_3829, AT_50HZ };

// The sample path's time: n (R6) * ts / the sample rate, all unsigned; the raw count first.
void sample_time(sh2_ctx *c) {
    wr32(c->r[13], c->r[6]);
    c->r[7] = rd32(c->r[11] + 56);
    c->r[10] = field(c->r[14], 196);
    scale(c, false, false);
}

// Elapsed film time: R8 = the handle, R14 = the record, R12 = the time's word, R13 = the raw count's,
// R11 = the film information. The vblank path divides 2n (R6) by the field rate, ts << 5 in R7.
void elapsed(sh2_ctx *c, int at) {
    if (at == AT_3829) goto at_3829;
    if (at == AT_50HZ) goto at_50hz;
    push_saves(c, SAVES_060636E8);
    c->r[8] = c->r[4];
    c->r[14] = record(c->r[8]);
    c->r[12] = c->r[5];
    c->r[13] = c->r[6];
    c->r[11] = field(c->r[14], 368);
    {
        const int32_t mode = (int32_t)field(c->r[14], 60);
        if (mode < -1 || mode > 5) goto out;
        if (mode == -1 || mode == 0) {
            both(c, 0xFFFFFFFFu);
            goto out;
        }
        if (mode == 2 || mode == 3) {
            both(c, 0);
            goto out;
        }
        if (field(c->r[14], 104) == 0) {
            if (mode == 1) {
                c->r[6] = field(c->r[14], 216) - field(c->r[14], 212);
                sample_time(c);
                return;
            }
            c->r[4] = c->r[8];
            GCALL(c, F_06063624, 0x0606371Au);
            c->r[6] = field(c->r[14], 216) + c->r[0] - field(c->r[14], 212);
            sample_time(c);
            return;
        }
        const uint32_t n = (mode == 1 ? field(c->r[14], 324) : rd32(FRAME_COUNT)) - field(c->r[14], 320);
        wr32(c->r[13], n);
        c->r[6] = 2 * n;
        c->r[7] = rd32(c->r[11] + 56) << 5;
        c->r[4] = rd16(TV_STATUS);
        c->r[5] = c->r[4] & 1;
        if (c->r[5] == 0) {
            if ((c->r[4] & 0xC0) == 0) goto at_3829;
            c->r[10] = 3836;
            scale(c, true, false);
            return;
        }
        c->r[10] = field_rate(c->r[4]);
        c->r[1] = c->r[6];
        c->r[0] = c->r[10];
        GCALL(c, k0::F_0601B6A0, 0x06063788u);
        c->macl = c->r[0] * c->r[7];
        c->r[9] = c->macl;
        c->t = (c->r[4] & 0xC0) == 0;
        goto at_50hz;
    }
out:
    pop_saves(c, SAVES_060636E8);
    RTS(c);
    return;
at_3829:
    c->r[7] = rd32(c->r[11] + 56) << 5;
    c->r[10] = 3829;
    scale(c, true, false);
    return;
at_50hz:
    c->r[10] = c->t ? 3195 : 3200;
    scale(c, true, true);
}

// The absolute sound position in film time (same frame and registers as the elapsed time).
void absolute(sh2_ctx *c) {
    push_saves(c, SAVES_060636E8);
    c->r[8] = c->r[4];
    c->r[14] = record(c->r[8]);
    c->r[12] = c->r[5];
    c->r[13] = c->r[6];
    c->r[11] = field(c->r[14], 368);
    {
        const int32_t mode = (int32_t)field(c->r[14], 60);
        if (mode < -1 || mode > 5) goto out;
        if (mode == -1 || mode == 0 || field(c->r[14], 104) != 0) {
            both(c, 0xFFFFFFFFu);
            goto out;
        }
        if (mode == 1) {
            c->r[6] = field(c->r[14], 216);
            sample_time(c);
            return;
        }
        c->r[4] = c->r[8];
        GCALL(c, F_06063624, 0x06063CBEu);
        c->r[6] = field(c->r[14], 216) + c->r[0];
        sample_time(c);
        return;
    }
out:
    pop_saves(c, SAVES_060636E8);
    RTS(c);
}

// The interrupt mask of SR saved in the stack word at a, then raised to 15; and back.
void mask_on(sh2_ctx *c, uint32_t a) {
    wr32(a, sh2_get_sr(c) & 0xF0u);
    c->i = 15;
}
void mask_back(sh2_ctx *c, uint32_t a) {
    c->i = (rd32(a) >> 4) & 15;
}

// Coarse time since the block stamp: R3 = the record + 56, PR and two words on the stack (the mask
// and R3 across the timer read).
void since_stamp(sh2_ctx *c) {
    wr32(c->r[15] + 4, c->r[3]);
    mask_on(c, c->r[15]);
    GCALL(c, F_06063520, 0x060635EEu);
    c->r[3] = rd32(c->r[15] + 4);
    c->r[0] -= rd32(c->r[3] + 164);
    mask_back(c, c->r[15]);
    c->r[15] += 8;
    pop_saves(c, SAVES_060635D6);
    RTS(c);
}

}  // namespace

// The tail of the masked timer read: SR = (R3 & R2) | R0, R0 = R4.
SH2_ENTRY void demo_06063572(sh2_ctx *c) {
    sh2_set_sr(c, (c->r[3] & c->r[2]) | c->r[0]);
    c->r[0] = c->r[4];
    RTS(c);
}

// Stamps the coarse timer into the record's block stamp (R4 = the handle), interrupts masked.
SH2_ENTRY void demo_06063590(sh2_ctx *c) {
    push_saves(c, SAVES_06063590);
    c->r[15] -= 4;
    c->r[8] = record(c->r[4]);
    mask_on(c, c->r[15]);
    GCALL(c, F_06063520, 0x060635A8u);
    wr32(c->r[8] + 220, c->r[0]);
    mask_back(c, c->r[15]);
    c->r[15] += 4;
    pop_saves(c, SAVES_06063590);
    RTS(c);
}

// R0 = coarse timer - block stamp (R4 = the handle).
SH2_ENTRY void demo_060635D6(sh2_ctx *c) {
    push_saves(c, SAVES_060635D6);
    c->r[15] -= 8;
    c->r[3] = record(c->r[4]) + 56;
    since_stamp(c);
}
SH2_ENTRY void demo_060635E0(sh2_ctx *c) {
    since_stamp(c);
}

// Played-sample position of the movie R4: -1 without a clock, else 4096 per block played plus the
// samples the timer has run since the last block (modes 2 to 5), a multiple of 4. R14 = the record,
// R8 = the time, then the remainder; the stack words hold the quotient and rate / timer rate.
SH2_ENTRY void demo_06063624(sh2_ctx *c) {
    push_saves(c, SAVES_06063624);
    c->r[15] -= 8;
    c->r[14] = record(c->r[4]);
    {
        const int32_t mode = (int32_t)field(c->r[14], 60);
        if (mode == -1 || mode == 0) {
            c->r[0] = 0xFFFFFFFFu;
            goto out;
        }
        c->r[8] = 0;
        if (mode >= 2 && mode <= 5) {
            GCALL(c, F_060635D6, 0x06063644u);
            c->r[8] = c->r[0];
        }
    }
    c->r[1] = c->r[8];
    c->r[0] = field(c->r[14], 224);
    GCALL(c, k0::F_0601B6A0, 0x06063654u);
    wr32(c->r[15], c->r[0]);
    c->r[1] = c->r[8];
    c->r[0] = field(c->r[14], 224);
    GCALL(c, k0::F_0601B7A4, 0x06063660u);
    c->r[8] = c->r[0];
    c->r[1] = field(c->r[14], 196);
    c->r[0] = field(c->r[14], 224);
    GCALL(c, k0::F_0601BBE0, 0x0606366Cu);
    wr32(c->r[15] + 4, c->r[0]);
    c->r[1] = field(c->r[14], 196);
    c->r[0] = field(c->r[14], 224);
    GCALL(c, k0::F_0601B86C, 0x06063678u);
    c->macl = c->r[8] * c->r[0];
    c->r[1] = c->macl;
    c->r[0] = field(c->r[14], 224);
    GCALL(c, k0::F_0601BBE0, 0x06063686u);
    c->macl = field(c->r[14], 196) * rd32(c->r[15]);
    c->r[1] = c->macl;
    c->macl = c->r[8] * rd32(c->r[15] + 4);
    c->r[1] += c->macl + c->r[0];
    c->r[0] = ((field(c->r[14], 200) << 12) + c->r[1]) & ~3u;
out:
    c->r[15] += 8;
    pop_saves(c, SAVES_06063624);
    RTS(c);
}

// R4 = a PCM stream: its play-position byte into the cache; R0 = the byte, sign-extended.
SH2_ENTRY void demo_06063E4A(sh2_ctx *c) {
    const uint32_t b = position_byte(c->r[4]);
    wr8(PCM_STATUS_CACHE + c->r[4], b);
    c->r[0] = sx8(b);
    RTS(c);
}

// Per vblank: the streams whose play-position byte changed since the last look; each movie counting
// blocks (clock mode 4) on such a stream, three vblanks or more after its start, counts one block and
// restamps. R13 = the changed mask, R14 = the slot, R12 = the handle.
SH2_ENTRY void demo_06063E70(sh2_ctx *c) {
    push_saves(c, SAVES_06063E70);
    c->r[13] = 0;
    for (uint32_t n = 0; n < 8; ++n) {
        if (position_byte(n) != rd8(PCM_STATUS_CACHE + n)) {
            wr8(PCM_STATUS_CACHE + n, position_byte(n));
            c->r[13] |= rd8(PCM_CHANNEL_BITS + n);
        }
    }
    if ((c->r[13] & 0xFF) == 0) goto out;
    for (c->r[14] = 0; c->r[14] < 32; c->r[14] += 1) {
        c->r[4] = c->r[14];
        GCALL(c, F_06062794, 0x06063EBAu);
        c->r[12] = c->r[0];
        if (c->r[12] == 0) continue;
        {
            const uint32_t s = record(c->r[12]);
            if (field(s, 60) != 4) continue;
            if ((rd8(PCM_CHANNEL_BITS + field(s, 32)) & c->r[13]) == 0) continue;
            if ((int32_t)(rd32(FRAME_COUNT) - field(s, 328)) < 3) continue;
            wr32(s + 200, field(s, 200) + 1);
        }
        c->r[4] = c->r[12];
        GCALL(c, F_06063590, 0x06063ED6u);
    }
out:
    pop_saves(c, SAVES_06063E70);
    RTS(c);
}

// Elapsed film time: R4 = the handle, R5 = the time's word, R6 = the raw count's.
SH2_ENTRY void demo_060636E8(sh2_ctx *c) {
    elapsed(c, AT_START);
}
SH2_ENTRY void demo_06063760(sh2_ctx *c) {
    elapsed(c, AT_3829);
}
SH2_ENTRY void demo_06063796(sh2_ctx *c) {
    elapsed(c, AT_50HZ);
}
// Absolute sound position in film time: the same arguments.
SH2_ENTRY void demo_06063C82(sh2_ctx *c) {
    absolute(c);
}
