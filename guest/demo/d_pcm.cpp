// The intro player's PCM stream: the start, change and stop commands posted through the kernel's
// sound-driver interface with interrupts masked, and the sound-RAM rings' bookkeeping (the block
// copy with its guard sample, the free space, the advance after a write).
#include "guest/demo/demo.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

using namespace demo;

// A post that finds no free command slot is tried again after a short wait. The sound driver frees
// its slots between frames, which a guest busy loop never reaches here: the tries are bounded, and a
// command that finds no slot after them is dropped.
constexpr uint32_t kPostTries = 1u << 16;

uint32_t field(uint32_t s, uint32_t off) {
    return rd32(s + off);
}

// The stack words of the command routines' frames, from R15.
constexpr uint32_t CHANNEL = 0;  // the 10-byte channel block
constexpr uint32_t STREAM = 12;  // the 6-byte stream block (start only)
constexpr uint32_t MASK = 20;    // the saved interrupt mask
constexpr uint32_t TRIES = 24;   // posts tried so far
constexpr uint32_t OCTAVE = 28;  // the octave shift across the pitch's calls
constexpr uint32_t LOCALS = 32;

// The channel block at R15 + CHANNEL for the record R14, levels R13 and R12 (-1: the record's).
void channel_block(sh2_ctx *c) {
    const uint32_t b = c->r[15] + CHANNEL;
    wr8(b, field(c->r[14], 32));
    wr8(b + 1, c->r[13] != 0xFFFFFFFFu ? c->r[13] : field(c->r[14], 48));
    wr8(b + 2, c->r[12] != 0xFFFFFFFFu ? c->r[12] : field(c->r[14], 44));
    wr32(b + 6, 0);
}

// The pitch word into the channel block: 44100 / (rate + 1) picks the octave from the module's
// table, then fns = ((rate - (44100 >> octave)) << 10) / (44100 >> octave). Ends the enclosing routine
// unless every call came back; `ret` is the first call's return point (the others follow it).
#define PITCH(c, ret)                                                                                        \
    do {                                                                                                     \
        (c)->r[1] = 44100;                                                                                   \
        (c)->r[0] = field((c)->r[14], 196) + 1;                                                              \
        GCALL((c), k0::F_0601BBE0, (ret));                                                                   \
        wr32((c)->r[15] + OCTAVE, rds8(PCM_OCTAVES + (c)->r[0]));                                            \
        (c)->r[0] = 44100;                                                                                   \
        (c)->r[1] = rd32((c)->r[15] + OCTAVE);                                                               \
        GCALL((c), k0::F_0601BA04, (ret) + 14);                                                              \
        (c)->r[1] = (field((c)->r[14], 196) - (c)->r[0]) << 10;                                              \
        GCALL((c), k0::F_0601BBE0, (ret) + 26);                                                              \
        wr16((c)->r[15] + CHANNEL + 4,                                                                       \
             ((0 - rd32((c)->r[15] + OCTAVE)) << 11 & 0x7FFFu) | ((c)->r[0] & 0x3FFu));                      \
    } while (0)

// The posting loop: the mask saved, then masked tries of the service until one finds a slot (R0 = 0),
// the mask restored between tries. Leaves interrupts masked after a posted command.
#define POST(c, service, ret, ...)                                                                           \
    do {                                                                                                     \
        wr32((c)->r[15] + MASK, (c)->i);                                                                     \
        wr32((c)->r[15] + TRIES, 0);                                                                         \
        for (;;) {                                                                                           \
            (c)->i = 15;                                                                                     \
            __VA_ARGS__;                                                                                     \
            GCALL((c), (service), (ret));                                                                    \
            if ((c)->r[0] != 1) break;                                                                       \
            (c)->i = rd32((c)->r[15] + MASK) & 15;                                                           \
            wr32((c)->r[15] + TRIES, rd32((c)->r[15] + TRIES) + 1);                                          \
            if (rd32((c)->r[15] + TRIES) >= kPostTries) break;                                               \
        }                                                                                                    \
    } while (0)

}  // namespace

// Change command: R4 = the handle, R5 = level A, R6 = level B (-1: the record's own).
SH2_ENTRY void demo_06063EDE(sh2_ctx *c) {
    push_saves(c, SAVES_06063EDE);
    c->r[15] -= LOCALS;
    c->r[14] = rd32(c->r[4]);
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    if (field(c->r[14], 180) == 0) goto out;
    channel_block(c);
    PITCH(c, 0x06063F26u);
    POST(c, k0::F_06014F56, 0x06063F7Au, c->r[4] = c->r[15] + CHANNEL);
    c->i = rd32(c->r[15] + MASK) & 15;
out:
    c->r[15] += LOCALS;
    pop_saves(c, SAVES_06063EDE);
    RTS(c);
}

// Start command: R4 = the handle. The stream block (mode, ring address >> 4, ring length) and the
// channel block; then the stream's position byte seeds the status cache, still masked.
SH2_ENTRY void demo_06064014(sh2_ctx *c) {
    push_saves(c, SAVES_06064014);
    c->r[15] -= LOCALS;
    c->r[14] = rd32(c->r[4]);
    c->r[13] = 0xFFFFFFFFu;
    c->r[12] = 0xFFFFFFFFu;
    if (field(c->r[14], 180) == 0) goto out;
    {
        const uint32_t film = field(c->r[14], 368), b = c->r[15] + STREAM;
        wr8(b, (rd8(film + 37) != 1 ? 0x80u : 0) | (rd8(film + 38) != 16 ? 0x10u : 0));
        wr16(b + 2, field(c->r[14], 36) >> 4);
        wr16(b + 4, field(c->r[14], 40));
    }
    channel_block(c);
    PITCH(c, 0x0606407Cu);
    POST(c, k0::F_06014DB8, 0x060640E6u, c->r[4] = c->r[15] + STREAM, c->r[5] = c->r[15] + CHANNEL);
    c->r[4] = field(c->r[14], 32);
    GCALL(c, F_06063E4A, 0x06064108u);
    c->i = rd32(c->r[15] + MASK) & 15;
out:
    c->r[15] += LOCALS;
    pop_saves(c, SAVES_06064014);
    RTS(c);
}

// Stop command: R4 = the handle.
SH2_ENTRY void demo_060641D8(sh2_ctx *c) {
    push_saves(c, SAVES_06064014);
    c->r[15] -= LOCALS;
    c->r[14] = rd32(c->r[4]);
    if (field(c->r[14], 180) == 0) goto out;
    POST(c, k0::F_06014EE8, 0x06064206u, c->r[4] = field(c->r[14], 32));
    c->i = rd32(c->r[15] + MASK) & 15;
out:
    c->r[15] += LOCALS;
    pop_saves(c, SAVES_06064014);
    RTS(c);
}

// Block copy into a ring: R4 = C (its +128 the ring size, +132 the ring end), R5 = the playback
// parameters (+32 the first ring's start), R6 = the film information, R7 = the destination; on the
// stack the source and the byte count. k longwords, the last first; a block at a ring's start also
// fills the ring's last sample slot with its first sample.
SH2_ENTRY void demo_060642A8(sh2_ctx *c) {
    push_saves(c, SAVES_060642A8);
    c->r[14] = rd32(c->r[15] + 4 * SAVES_060642A8.n);
    c->r[13] = rd32(c->r[15] + 4 * SAVES_060642A8.n + 4) >> 2;
    for (uint32_t k = c->r[13]; k-- > 0;) wr32(c->r[7] + 4 * k, rd32(c->r[14] + 4 * k));
    if (c->r[7] == rd32(c->r[5] + 32) || c->r[7] == rd32(c->r[4] + 132)) {
        const uint32_t size = rd32(c->r[4] + 128);
        if (rd8(c->r[6] + 38) == 16)
            wr16(c->r[7] + size - 2, rd16(c->r[7]));
        else
            wr8(c->r[7] + size - 1, rd8(c->r[7]));
    }
    c->r[0] = 0;
    pop_saves(c, SAVES_060642A8);
    RTS(c);
}

// Free space: R4 = the handle; R5, R6 = words for both rings' write addresses, R7 = a word for the
// bytes free before the ring's end, the stack argument a word for all bytes free.
SH2_ENTRY void demo_060643A4(sh2_ctx *c) {
    push_saves(c, SAVES_060643A4);
    c->r[14] = rd32(c->r[4]);
    {
        const uint32_t s = c->r[14], film = field(s, 368);
        const uint32_t played = (field(s, 200) << 12) + field(s, 216);
        uint32_t buffered = field(s, 208) - played;
        if (rd8(film + 38) != 8) buffered *= 2;
        const uint32_t size = field(s, 184), free = size - buffered;
        wr32(rd32(c->r[15] + 4 * SAVES_060643A4.n), free);
        if (buffered == size) {
            wr32(c->r[7], 0);
            wr32(c->r[5], 0);
            wr32(c->r[6], 0);
        } else {
            const uint32_t end = field(s, 188), write = field(s, 192);
            wr32(c->r[7], end < write + free ? end - write : free);
            wr32(c->r[5], write);
            wr32(c->r[6], write + (size & ~1u));
        }
    }
    pop_saves(c, SAVES_060643A4);
    RTS(c);
}

// Advance after a write of R5 bytes per ring: samples queued, the write address, wrapped at the end.
SH2_ENTRY void demo_06064448(sh2_ctx *c) {
    const uint32_t s = rd32(c->r[4]), film = field(s, 368);
    wr32(s + 208, field(s, 208) + (rd8(film + 38) == 8 ? c->r[5] : c->r[5] >> 1));
    wr32(s + 192, field(s, 192) + (c->r[5] & ~1u));
    if (field(s, 192) >= field(s, 188)) wr32(s + 192, field(s, 192) - (field(s, 184) & ~1u));
    RTS(c);
}

#undef PITCH
#undef POST
