// Decoding a chosen video chunk into the picture buffer outside the timed playback: chunk n alone,
// and the seek that decodes from the nearest key frame at or before n up to n. Both parse the
// header first, need the chunks in the ring, and leave the picture pending with its key flag.
// R12 = S, R13 = C, R11 = H, R8 = the chunk's ring address.
#include "guest/demo/demo.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// Turns a chunk number into a decoded picture by way of the header's chunk table, the ring and the
// decoder that the header's video format selects. Both routines take the handle in R4 and n in R5,
// and they load S, C and H only once the header parse has succeeded, because the table lookup and
// the ring addresses depend on what it sets. The ring-address and decode steps expand in place as
// macros, since a GCALL that does not come back leaves the routine containing it. A finished
// decode shows in C+24 and C+8, which the key-frame and picture-due queries read.
uint32_t cw(sh2_ctx *c, uint32_t off) {
    return rd32(c->r[13] + off);
}

// The ring address of the file offset in R2 into R8.
#define RING_ADDR(c, ret1, ret2)                                                                             \
    do {                                                                                                     \
        (c)->r[1] = (c)->r[2] - cw((c), 108);                                                                \
        if ((c)->r[2] < cw((c), 112)) {                                                                      \
            (c)->r[8] = (c)->r[1] + cw((c), 100);                                                            \
        } else if ((int32_t)(c)->r[1] >= 0) {                                                                \
            (c)->r[0] = cw((c), 112);                                                                        \
            GCALL((c), k0::F_0601B86C, (ret1));                                                              \
            (c)->r[8] = cw((c), 100) + (c)->r[0];                                                            \
        } else {                                                                                             \
            (c)->r[1] = cw((c), 108) - (c)->r[2];                                                            \
            (c)->r[0] = cw((c), 112);                                                                        \
            GCALL((c), k0::F_0601B86C, (ret2));                                                              \
            (c)->r[8] = cw((c), 100) - (c)->r[0];                                                            \
        }                                                                                                    \
    } while (0)

// One video chunk at R8 of `size` bytes into the picture; a decoder error is reported.
#define DECODE(c, handle, size, report, ret_raw, ret_join, ret_dec, ret_err)                                 \
    do {                                                                                                     \
        if (rd32((c)->r[11] + 24) == demo::RAW_VIDEO) {                                                      \
            (c)->r[15] -= 20;                                                                                \
            wr32((c)->r[15], cw((c), 52));                                                                   \
            wr32((c)->r[15] + 4, rd32((c)->r[11] + 28));                                                     \
            wr32((c)->r[15] + 8, rd32((c)->r[11] + 32));                                                     \
            wr32((c)->r[15] + 12, cw((c), 100));                                                             \
            wr32((c)->r[15] + 16, cw((c), 104));                                                             \
            (c)->r[4] = (c)->r[8];                                                                           \
            (c)->r[5] = rd32((c)->r[12] + 16);                                                               \
            (c)->r[6] = rd32((c)->r[12] + 20);                                                               \
            (c)->r[7] = rds8((c)->r[11] + 36);                                                               \
            GCALL((c), demo::F_06065674, (ret_raw));                                                         \
        } else {                                                                                             \
            (c)->r[4] = (handle);                                                                            \
            (c)->r[5] = (c)->r[8];                                                                           \
            (c)->r[6] = (size);                                                                              \
            GCALL((c), demo::F_06061BC8, (ret_join));                                                        \
            (c)->r[15] -= 20;                                                                                \
            wr32((c)->r[15], cw((c), 52));                                                                   \
            wr32((c)->r[15] + 4, (c)->r[12] + 436);                                                          \
            wr32((c)->r[15] + 8, 0);                                                                         \
            wr32((c)->r[15] + 12, rd32((c)->r[11] + 44));                                                    \
            wr32((c)->r[15] + 16, cw((c), 68));                                                              \
            (c)->r[4] = (c)->r[8];                                                                           \
            (c)->r[5] = rd32((c)->r[12] + 16);                                                               \
            (c)->r[6] = rd32((c)->r[12] + 20);                                                               \
            (c)->r[7] = rds8((c)->r[11] + 36);                                                               \
            GCALL((c), demo::F_060652DA, (ret_dec));                                                         \
        }                                                                                                    \
        (c)->r[15] += 20;                                                                                    \
        if ((c)->r[0] != 0) {                                                                                \
            (c)->r[4] = (c)->r[0];                                                                           \
            GCALL((c), (report), (ret_err));                                                                 \
        }                                                                                                    \
    } while (0)

// Chunk n alone: R14 = the handle, R10 = the error report, R9 = the chunk's entry; locals [R15] the
// last error before the parse, [R15+4] n.
void decode_one(sh2_ctx *c) {
    push_saves(c, demo::SAVES_06061250);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    // n goes to the stack because R5 is a scratch register that the calls below may change.
    wr32(c->r[15] + 4, c->r[5]);
    c->r[10] = demo::F_06061600;
    // The last error is sampled before the parse so that the -1 it returns can be told apart
    // afterwards. A successful parse also enters play state 3 and adds the header size to C+88 and
    // C+96.
    GCALL(c, demo::F_06061670, 0x06061264u);
    wr32(c->r[15], c->r[0]);
    c->r[4] = c->r[14];
    GCALL(c, demo::F_060620EE, 0x0606126Cu);
    if (c->r[0] != 0) {
        // A changed last error means the parse has already reported why it refused the header. An
        // unchanged one means too little data had arrived, which the parse leaves unreported, so
        // 0xA01 is reported here.
        if (rd32(demo::LAST_ERROR) != rd32(c->r[15])) goto out;
        c->r[4] = 0xA01;
        GCALL(c, c->r[10], 0x06061282u);
        goto out;
    }
    c->r[12] = rd32(c->r[14]);
    c->r[13] = c->r[12] + demo::CONTROL;
    c->r[11] = rd32(c->r[12] + demo::HEADER_PTR);
    // Table entries are 16 bytes from H+64 on: offset, size, then the stamp at +8. Entry 3 is at H
    // + 64 + 48 = H+112.
    c->r[9] = c->r[11] + 64 + 16 * rd32(c->r[15] + 4);
    // The stamp 0xFFFFFFFF marks an audio chunk, which has no picture to decode.
    if (rd32(c->r[9] + 8) == 0xFFFFFFFFu) {
        c->r[4] = 0xA02;
        GCALL(c, c->r[10], 0x060612A6u);
        goto out;
    }
    // Entry offsets count from the end of the header, so the header size C+20 is added to get a
    // file offset. With a 0x400 byte header, an entry offset of 0x1000 and a size of 0x800, the
    // chunk runs from 0x1400 to 0x1C00 and C+84 must be at least 0x1C00.
    c->r[2] = cw(c, 20) + rd32(c->r[9]);
    if (c->r[2] + rd32(c->r[9] + 4) > cw(c, 84)) {
        c->r[4] = 0xA01;
        GCALL(c, c->r[10], 0x060612C4u);
        goto out;
    }
    // C+100 is the buffer start plus C+108, so offsets below C+108 fall in the header sectors just
    // before the ring. With C+108 = 0x800 and a larger ring, offset 0x1400 gives C+100 + 0xC00 and
    // offset 0x600 gives C+100 - 0x200. Offsets from the ring size C+112 up go through 0601B86C.
    RING_ADDR(c, 0x060612E8u, 0x06061304u);
    // Raw video is passed the ring's bounds C+100 and C+104. Other video first goes through
    // 06061BC8 with its address and size, as its decoder gets no bounds. After a reported decoder
    // error control still goes on to the two writes below.
    DECODE(c, c->r[14], rd32(c->r[9] + 4), c->r[10], 0x06061340u, 0x0606134Cu, 0x0606137Eu, 0x0606138Au);
    // Bit 31 of the stamp is clear on a key frame: 0x00000258 gives 1, 0x80000258 gives 0.
    wr32(c->r[13] + 24, (rd32(c->r[9] + 8) & 0x80000000u) == 0 ? 1 : 0);
    wr32(c->r[13] + 8, 1);
out:
    c->r[15] += 8;
    pop_saves(c, demo::SAVES_06061250);
    RTS(c);
}

// The seek: R14 = the entry i, R9 = the error report, R10 = 0x80000000 (the stamp's flag bit);
// locals [R15] the entry's byte offset, +4 S, +8 n, +12 the handle, +16 the chunk size, +20 the key.
constexpr uint32_t SEEK_LOCALS = 24;
// Reads relative to the current R15, so it is valid only while R15 stands at the base of the
// locals. With 20 bytes of call arguments below them, L(c, 12) would read an argument instead of
// the handle.
uint32_t L(sh2_ctx *c, uint32_t off) {
    return rd32(c->r[15] + off);
}

// `pushed` is how many registers the caller has already saved; the prologue stores the rest, so
// the common exit can restore the full set.
void seek(sh2_ctx *c, int pushed) {
    push_saves(c, demo::SAVES_060613F4, pushed);
    c->r[15] -= SEEK_LOCALS;
    c->r[9] = demo::F_06061600;
    c->r[10] = 0x80000000u;
    wr32(c->r[15] + 12, c->r[4]);
    wr32(c->r[15] + 8, c->r[5]);
    GCALL(c, demo::F_06061670, 0x06061416u);
    // R11 holds the earlier error only until the parse has been judged, then becomes H.
    c->r[11] = c->r[0];
    c->r[4] = L(c, 12);
    GCALL(c, demo::F_060620EE, 0x0606141Eu);
    if (c->r[0] != 0) {
        if (rd32(demo::LAST_ERROR) != c->r[11]) goto out;
        c->r[4] = 0xA01;
        GCALL(c, c->r[9], 0x06061432u);
        goto out;
    }
    c->r[12] = rd32(L(c, 12));
    wr32(c->r[15] + 4, c->r[12]);
    c->r[13] = c->r[12] + demo::CONTROL;
    c->r[11] = rd32(c->r[12] + demo::HEADER_PTR);
    // Checked before any decoding, so an audio n leaves the picture buffer as it was.
    if (rd32(c->r[11] + 64 + 16 * L(c, 8) + 8) == 0xFFFFFFFFu) {
        c->r[4] = 0xA02;
        GCALL(c, c->r[9], 0x0606145Cu);
        goto out;
    }
    // The walk back stops at a stamp with bit 31 clear. Audio stamps have that bit set too, so
    // they are passed over: with a key frame at 4, audio at 6 and n = 7, it stops at 4. The index
    // is compared as signed because it can reach -1.
    c->r[14] = L(c, 8);
    while ((int32_t)c->r[14] >= 0 && (rd32(c->r[11] + 64 + 16 * c->r[14] + 8) & c->r[10]) != 0) c->r[14] -= 1;
    // No key frame at or before n: decode from the first chunk on.
    if ((int32_t)c->r[14] < 0) c->r[14] = 0;
entry:
    // Entry n itself is included, as the frames after the key frame build on the picture left by
    // the ones before.
    if ((int32_t)c->r[14] > (int32_t)L(c, 8)) goto done;
    wr32(c->r[15], 64 + 16 * c->r[14]);
    c->r[3] = c->r[11] + L(c, 0);
    if (rd32(c->r[3] + 8) == 0xFFFFFFFFu) goto next;
    // Flag and size are copied to locals because R3 is scratch and may not survive the calls
    // below.
    wr32(c->r[15] + 20, (rd32(c->r[3] + 8) & c->r[10]) == 0 ? 1 : 0);
    wr32(c->r[15] + 16, rd32(c->r[3] + 4));
    c->r[2] = cw(c, 20) + rd32(c->r[3]);
    // Tested per chunk, so a shortage partway leaves the earlier frames decoded in the buffer but
    // skips the writes to C+24 and C+8.
    if (c->r[2] + L(c, 16) > cw(c, 84)) {
        c->r[4] = 0xA01;
        GCALL(c, c->r[9], 0x060614B0u);
        goto out;
    }
    RING_ADDR(c, 0x060614D6u, 0x060614F2u);
    // The macro reads both L() arguments before it lowers R15 for the stack arguments; that order
    // has to stay.
    DECODE(c, L(c, 12), L(c, 16), c->r[9], 0x0606152Eu, 0x0606153Au, 0x0606156Cu, 0x06061578u);
next:
    c->r[14] += 1;
    goto entry;
done:
    // The flag left in the local is that of n, the last video entry decoded, not of the key frame
    // the seek began at. Starting at 4 for a non-key n = 7 gives 0.
    wr32(c->r[13] + 24, L(c, 20));
    wr32(c->r[13] + 8, 1);
out:
    // Each exit passes here, since the saved registers lie directly above the locals.
    c->r[15] += SEEK_LOCALS;
    pop_saves(c, demo::SAVES_060613F4);
    RTS(c);
}

}  // namespace

// R0 is given no result; the outcome is in C+8 and the reported error.
SH2_ENTRY void demo_06061250(sh2_ctx *c) {
    decode_one(c);
}
SH2_ENTRY void demo_060613F4(sh2_ctx *c) {
    seek(c, 0);
}
// This and the entries below start inside the prologue, one 2-byte SH-2 instruction further each
// time, so the count is the distance from 060613F4 halved: 060613FA gives 6 / 2 = 3.
SH2_ENTRY void demo_060613F6(sh2_ctx *c) {
    seek(c, 1);
}
SH2_ENTRY void demo_060613F8(sh2_ctx *c) {
    seek(c, 2);
}
SH2_ENTRY void demo_060613FA(sh2_ctx *c) {
    seek(c, 3);
}
SH2_ENTRY void demo_060613FC(sh2_ctx *c) {
    seek(c, 4);
}
SH2_ENTRY void demo_060613FE(sh2_ctx *c) {
    seek(c, 5);
}
SH2_ENTRY void demo_06061400(sh2_ctx *c) {
    seek(c, 6);
}
// Seven registers are already on the stack here, (06061402 - 060613F4) / 2.
SH2_ENTRY void demo_06061402(sh2_ctx *c) {
    seek(c, 7);
}

#undef RING_ADDR
#undef DECODE
