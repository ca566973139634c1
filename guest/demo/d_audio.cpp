// The audio chunk stage: an audio chunk moved from the stream ring into the PCM ring(s) in sound RAM,
// by a list of on-chip DMA transfers (mode 1) or by the CPU, split by channel and at the ring end;
// and the silence tail written once after a stream's last sound. R13 = the handle, R14 = C, R12 = S,
// R11 = the header, R10 = the chunk's ring position, R9 = the bytes per channel; locals at R15:
// +0 room to the end of ring A, +4 write address A, +8 write address B, +12 chunk size, +16 free
// bytes per channel, +20 bytes of a wrapped copy's second part.
#include "guest/common/idioms.h"
#include "guest/demo/demo.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// Moves one audio chunk from the stream ring into the PCM ring or rings, and writes zeros once
// behind a stream's last sound. The chunk stage finds the source address, tests whether the chunk
// can go now, asks for the write addresses, then either starts the first of up to four listed
// transfers or copies on the CPU. Both routines work in the guest's own registers and stack frame,
// so an entry halfway in relies on values already there. The control block at R14 keeps the
// transfer list and the counters between calls.
constexpr uint32_t LOCALS = 24;
uint32_t cw(sh2_ctx *c, uint32_t off) {
    return rd32(c->r[14] + off);
}
void set_cw(sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(c->r[14] + off, v);
}
void count(sh2_ctx *c, uint32_t off) {
    set_cw(c, off, cw(c, off) + 1);
}
// Reads relative to R15 as it stands, so an offset names the right local only while nothing extra
// is pushed.
uint32_t K(sh2_ctx *c, uint32_t off) {
    return rd32(c->r[15] + off);
}
bool stereo(sh2_ctx *c) {
    return rd8(c->r[11] + 37) == 2;
}
uint32_t ring_a(sh2_ctx *c) {
    return rd32(c->r[12] + 36);
}
// Ring B follows ring A directly; bit 0 of the size is dropped, so a size of 0x1001 places it
// 0x1000 bytes on.
uint32_t ring_b(sh2_ctx *c) {
    return ring_a(c) + (cw(c, 128) & ~1u);
}

// Entries are 12 bytes from +212, so entry 3 lies at +248. The length is in units of 4 bytes.
void entry(sh2_ctx *c, uint32_t i, uint32_t to, uint32_t from, uint32_t words) {
    const uint32_t e = c->r[14] + 212 + 12 * i;
    wr32(e, to);
    wr32(e + 4, from);
    wr32(e + 8, words);
}

// The output addresses are taken before the fifth argument is pushed, so they point at the
// unshifted locals; adding 4 to R15 afterwards drops that argument. Each use overwrites locals +0,
// +4, +8 and +16.
#define QUERY(c, ret)                                                                                        \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[13];                                                                              \
        (c)->r[5] = (c)->r[15] + 4;                                                                          \
        (c)->r[6] = (c)->r[15] + 8;                                                                          \
        (c)->r[7] = (c)->r[15];                                                                              \
        push((c), (c)->r[15] + 16);                                                                          \
        GCALL((c), demo::F_060643A4, (ret));                                                                 \
        (c)->r[15] += 4;                                                                                     \
    } while (0)

// One PCM copy of `bytes` from `from` to `to`; the locals move 8 bytes up while the words are pushed.
#define COPY(c, to, from, bytes, ret)                                                                        \
    do {                                                                                                     \
        (c)->r[7] = (to);                                                                                    \
        (c)->r[0] = (from);                                                                                  \
        (c)->r[1] = (bytes);                                                                                 \
        push((c), (c)->r[1]);                                                                                \
        push((c), (c)->r[0]);                                                                                \
        (c)->r[4] = (c)->r[14];                                                                              \
        (c)->r[5] = (c)->r[12] + 4;                                                                          \
        (c)->r[6] = (c)->r[11];                                                                              \
        GCALL((c), demo::F_060642A8, (ret));                                                                 \
        (c)->r[15] += 8;                                                                                     \
    } while (0)

enum { AT_START, AT_BODY, AT_STEREO_WRAP, AT_CPU };

// Returns R0 = 0 when the chunk was dealt with and -1 when it must be offered again. Only AT_START
// builds the frame, but every path ends by releasing it.
void audio_stage(sh2_ctx *c, int at) {
    // Declared ahead of the switch because a goto may not jump over an initialisation.
    uint32_t a = 0, d = 0;
    switch (at) {
    case AT_BODY: goto body;
    case AT_STEREO_WRAP: goto stereo_wrap;
    case AT_CPU: goto cpu;
    default: break;
    }
    push_saves(c, demo::SAVES_060628C6);
    c->r[15] -= LOCALS;
    c->r[13] = c->r[4];
    c->r[12] = rd32(c->r[13]);
    c->r[14] = c->r[12] + demo::CONTROL;
    c->r[11] = rd32(c->r[12] + demo::HEADER_PTR);
    c->r[8] = c->r[11] + 64 + 16 * cw(c, 12);
    wr32(c->r[15] + 12, rd32(c->r[8] + 4));
    a = cw(c, 20) + rd32(c->r[8]);
    d = a - cw(c, 108);
    // Below the ring size at +112 the distance is added as it is; otherwise its magnitude goes
    // through the call with the ring size, and the result is added or subtracted by the distance's
    // sign.
    if (a < cw(c, 112)) {
        c->r[10] = cw(c, 100) + d;
    } else if ((int32_t)d >= 0) {
        c->r[1] = d;
        c->r[0] = cw(c, 112);
        GCALL(c, k0::F_0601B86C, 0x06062926u);
        c->r[10] = cw(c, 100) + c->r[0];
    } else {
        c->r[1] = 0u - d;
        c->r[0] = cw(c, 112);
        GCALL(c, k0::F_0601B86C, 0x06062944u);
        c->r[10] = cw(c, 100) - c->r[0];
    }
body:
    // Loaded again because an entry at this label skips the code that set R8.
    c->r[8] = c->r[11] + 64 + 16 * cw(c, 12);
    // The chunk's end must not lie past the position at +84; otherwise nothing has been changed
    // but the counter at +300.
    if (cw(c, 84) < cw(c, 20) + rd32(c->r[8]) + K(c, 12)) {
        count(c, 300);
        goto again;
    }
    // With +124 zero the chunk is reported as used in full without being copied.
    if (cw(c, 124) == 0) {
        c->r[4] = c->r[13];
        c->r[5] = K(c, 12);
        GCALL(c, demo::F_06061C10, 0x06062992u);
        goto taken;
    }
    if ((cw(c, 192) == 1 && rd32(demo::PCM_BUSY) != 0) || (cw(c, 192) == 2 && rd32(demo::COPY_BUSY) != 0)) {
        count(c, 296);
        goto again;
    }
    // For a stereo chunk of 4096 bytes R9 is 2048: the first half goes to ring B, the second to
    // ring A.
    c->r[9] = rd8(c->r[11] + 37) == 1 ? K(c, 12) : K(c, 12) >> 1;
    QUERY(c, 0x060629D6u);
    if (K(c, 16) < c->r[9]) {
        count(c, 296);
        goto again;
    }
    // Only counted; the copy goes ahead.
    if (cw(c, 128) < K(c, 16)) count(c, 288);
    c->r[4] = c->r[13];
    c->r[5] = c->r[10];
    c->r[6] = K(c, 12);
    GCALL(c, demo::F_06061BC8, 0x060629FCu);
    if (cw(c, 192) != 1) goto cpu;
    // The list is started from its highest index, so +208 holds the number of entries less one and
    // the part due first gets the highest entry.
    if (K(c, 0) >= c->r[9]) {
        if (!stereo(c)) {
            set_cw(c, 208, 0);
            entry(c, 0, K(c, 4), c->r[10], c->r[9] >> 2);
        } else {
            set_cw(c, 208, 1);
            entry(c, 1, K(c, 8), c->r[10], c->r[9] >> 2);
            entry(c, 0, K(c, 4), c->r[10] + c->r[9], c->r[9] >> 2);
        }
    } else if (!stereo(c)) {
        set_cw(c, 208, 1);
        entry(c, 1, K(c, 4), c->r[10], K(c, 0) >> 2);
        entry(c, 0, ring_a(c), c->r[10] + K(c, 0), (c->r[9] - K(c, 0)) >> 2);
    } else {
    // With R9 = 2048 and 512 bytes of room, entries 3 and 2 move 128 units each up to the ring
    // ends, and entries 1 and 0 move 384 each to the ring starts, from R10 + 512 and R10 + 2560.
    stereo_wrap:
        set_cw(c, 208, 3);
        entry(c, 3, K(c, 8), c->r[10], K(c, 0) >> 2);
        entry(c, 2, K(c, 4), c->r[10] + c->r[9], K(c, 0) >> 2);
        entry(c, 1, ring_b(c), c->r[10] + K(c, 0), (c->r[9] - K(c, 0)) >> 2);
        entry(c, 0, ring_a(c), c->r[10] + c->r[9] + K(c, 0), (c->r[9] - K(c, 0)) >> 2);
    }
    // These are the two byte counts that the CPU path passes to its reporting calls; here they are
    // stored instead. The busy word is set before the transfer starts and holds off further mode 1
    // chunks while it is nonzero.
    set_cw(c, 200, c->r[9]);
    set_cw(c, 204, K(c, 12));
    set_cw(c, 196, 1);
    wr32(demo::PCM_BUSY, 1);
    c->r[0] = c->r[14] + 212 + 12 * cw(c, 208);
    c->r[4] = rd32(c->r[0]);
    c->r[5] = rd32(c->r[0] + 4);
    c->r[6] = rd32(c->r[0] + 8);
    GCALL(c, k0::F_06012350, 0x06062AD2u);
    goto taken;

cpu:
    if (K(c, 0) >= c->r[9]) {
        if (stereo(c)) {
            COPY(c, K(c, 8), c->r[10], c->r[9], 0x06062BDCu);
            COPY(c, K(c, 4), c->r[10] + c->r[9], c->r[9], 0x06062BF2u);
        } else {
            COPY(c, K(c, 4), c->r[10], c->r[9], 0x06062C06u);
        }
        GCALL_ARGS(c, demo::F_06064448, 0x06062C10u, c->r[13], c->r[9]);
    } else {
        if (stereo(c)) {
            COPY(c, K(c, 8), c->r[10], K(c, 0), 0x06062C2Au);
            COPY(c, K(c, 4), c->r[10] + c->r[9], K(c, 0), 0x06062C40u);
        } else {
            COPY(c, K(c, 4), c->r[10], K(c, 0), 0x06062C54u);
        }
        GCALL_ARGS(c, demo::F_06064448, 0x06062C5Eu, c->r[13], K(c, 0));
        // The remainder is saved before the second query, which overwrites the room it is computed
        // from. With R9 = 2048 and 512 bytes of room it is 1536, so the source resumes at R10 +
        // 512.
        wr32(c->r[15] + 20, c->r[9] - K(c, 0));
        QUERY(c, 0x06062C78u);
        if (stereo(c)) {
            COPY(c, K(c, 8), c->r[10] + (c->r[9] - K(c, 20)), K(c, 20), 0x06062C96u);
            COPY(c, K(c, 4), c->r[10] + c->r[9] + (c->r[9] - K(c, 20)), K(c, 20), 0x06062CB0u);
        } else {
            COPY(c, K(c, 4), c->r[10] + (c->r[9] - K(c, 20)), K(c, 20), 0x06062CC6u);
        }
        GCALL_ARGS(c, demo::F_06064448, 0x06062CD0u, c->r[13], K(c, 20));
    }
    c->r[4] = c->r[13];
    c->r[5] = K(c, 12);
    GCALL(c, demo::F_06061C10, 0x06062CDEu);
taken:
    c->r[0] = 0;
    goto out;
again:
    c->r[0] = 0xFFFFFFFFu;
out:
    c->r[15] += LOCALS;
    pop_saves(c, demo::SAVES_060628C6);
    RTS(c);
}

// Silence tail: R11 = the bytes still to fill; locals write A (+0), room (+4), write B (+8), free (+12).
void silence_tail(sh2_ctx *c) {
    push_saves(c, demo::SAVES_06062CFE);
    c->r[15] -= 16;
    c->r[13] = c->r[4];
    c->r[12] = rd32(c->r[13]);
    c->r[14] = c->r[12] + demo::CONTROL;
    // The header is in R10 here and R11 becomes a byte count, so stereo(), which reads R11, cannot
    // be used in this routine.
    c->r[10] = rd32(c->r[12] + demo::HEADER_PTR);
    if (cw(c, 124) == 0 || cw(c, 148) != 0) goto out;
    c->r[1] = cw(c, 140);
    c->r[0] = cw(c, 76);
    GCALL(c, k0::F_0601BBE0, 0x06062D24u);
    // Samples other than 8-bit take two bytes, and the total is cut to a multiple of 4: 1001
    // samples of 16 bits give 2002, then 2000.
    c->r[11] = (rd8(c->r[10] + 38) == 8 ? c->r[0] : 2 * c->r[0]) & ~3u;
    c->r[4] = c->r[13];
    c->r[5] = c->r[15];
    c->r[6] = c->r[15] + 8;
    c->r[7] = c->r[15] + 4;
    push(c, c->r[15] + 12);
    GCALL(c, demo::F_060643A4, 0x06062D44u);
    c->r[15] += 4;
    // Leaves before the flag at +148 is set, so a later call can try again when there is more free
    // space.
    if (rd32(c->r[15] + 12) < c->r[11]) goto out;
    set_cw(c, 148, 1);
    // With 2000 bytes to fill and 1200 of room, 600 halfwords go up to the ring end and 400 to its
    // start. The addresses are replaced only after both channels' first parts are written.
    if (rd32(c->r[15] + 4) < c->r[11]) {
        if (rd8(c->r[10] + 37) == 2)
            GCALL_ARGS(c, demo::F_06064590, 0x06062D6Cu, rd32(c->r[15] + 8), 0, rd32(c->r[15] + 4) >> 1);
        GCALL_ARGS(c, demo::F_06064590, 0x06062D7Au, rd32(c->r[15]), 0, rd32(c->r[15] + 4) >> 1);
        c->r[11] -= rd32(c->r[15] + 4);
        wr32(c->r[15], rd32(c->r[12] + 36));
        wr32(c->r[15] + 8, rd32(c->r[12] + 36) + (cw(c, 128) & ~1u));
    }
    if (rd8(c->r[10] + 37) == 2)
        GCALL_ARGS(c, demo::F_06064590, 0x06062DA2u, rd32(c->r[15] + 8), 0, c->r[11] >> 1);
    GCALL_ARGS(c, demo::F_06064590, 0x06062DB0u, rd32(c->r[15]), 0, c->r[11] >> 1);
out:
    c->r[15] += 16;
    pop_saves(c, demo::SAVES_06062CFE);
    RTS(c);
}

}  // namespace

SH2_ENTRY void demo_060628C6(sh2_ctx *c) {
    audio_stage(c, AT_START);
}
// Needs R10 to R14 and the chunk size at local +12.
SH2_ENTRY void demo_06062970(sh2_ctx *c) {
    audio_stage(c, AT_BODY);
}
// Needs R9 to R14 and locals +0 to +12, for a stereo chunk that does not fit before the ring end.
SH2_ENTRY void demo_06062AE8(sh2_ctx *c) {
    audio_stage(c, AT_STEREO_WRAP);
}
// Needs the same registers and locals, for either channel count.
SH2_ENTRY void demo_06062BC4(sh2_ctx *c) {
    audio_stage(c, AT_CPU);
}
SH2_ENTRY void demo_06062CFE(sh2_ctx *c) {
    silence_tail(c);
}

#undef QUERY
#undef COPY
