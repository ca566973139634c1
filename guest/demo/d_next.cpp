// The next-stream queue: its accessors, the readiness of the queued stream, the stop that abandons
// the playing stream for it, the compatibility test of two streams' sound set-ups and the hand-over
// that lets the queued stream continue the playing one's PCM ring and clock.
#include "guest/demo/demo.h"
#include "runtime/sh2_unit.h"

namespace {

// Readiness: R4 = the queued handle, R5 = S, R6 = C, R7 = H; [R15] = the bytes needed, [R15+4] =
// the file size up to the end of its last chunk. R0 = 0 ready, 1 loading, 2 none, 3 ring too small.
enum { RD_QUEUE, RD_SOME, RD_RING, RD_HEADER, RD_FIRST, RD_SECOND, RD_READY };
// The entries past the first take no frame, yet each path gives READY_FRAME back at the end. A
// caller entering there must already have R15 lowered, with the registers and stack words that the
// remaining steps read.
void readiness(sh2_ctx *c, int at) {
    switch (at) {
    case RD_SOME: goto some;
    case RD_RING: goto ring;
    case RD_HEADER: goto header;
    case RD_FIRST: goto first;
    case RD_SECOND: goto second;
    case RD_READY: goto ready;
    default: break;
    }
    c->r[15] -= demo::READY_FRAME;
    c->r[4] = rd32(demo::NEXT_HANDLE);
    if (c->r[4] == 0) {
        c->r[0] = 2;
        goto out;
    }
    c->r[5] = rd32(c->r[4]);
    c->r[6] = c->r[5] + demo::CONTROL;
    c->r[7] = rd32(c->r[5] + demo::HEADER_PTR);
some:
    // C+84 counts the bytes loaded so far. Eight are needed before H+4, the header's size, can be
    // read.
    if (rd32(c->r[6] + 84) < 8) goto loading;
ring:
    wr32(c->r[6] + 20, rd32(c->r[7] + 4));
    // A header larger than the ring could not be loaded whole, so this gives 3 rather than 1,
    // which would keep a caller waiting.
    if (rd32(c->r[6] + 112) < rd32(c->r[6] + 20)) {
        c->r[0] = 3;
        goto out;
    }
header:
    if (rd32(c->r[6] + 84) < rd32(c->r[6] + 20)) goto loading;
first:
    // The 16-byte chunk entries start at H+64, with the offset at +0 and the length at +4. The
    // first chunk must be loaded along with the header.
    wr32(c->r[15], rd32(c->r[6] + 20) + rd32(c->r[7] + 64 + 4));
second:
    // The second chunk is also needed when the first has 0xFFFFFFFF at +8 and the second has not.
    // With a header of 0x800 and lengths 0x4000 and 0x6000, the need grows from 0x4800 to 0xA800.
    if (rd32(c->r[7] + 60) >= 2 && rd32(c->r[7] + 64 + 8) == 0xFFFFFFFFu &&
        rd32(c->r[7] + 80 + 8) != 0xFFFFFFFFu)
        wr32(c->r[15], rd32(c->r[15]) + rd32(c->r[7] + 80 + 4));
    if (rd32(c->r[6] + 84) < rd32(c->r[15])) goto loading;
    // The last entry: with 3 chunks it is at H+96. Its offset counts from the end of the header,
    // so the header's size is added to get a file position.
    c->r[1] = c->r[7] + 64 + 16 * (rd32(c->r[7] + 60) - 1);
    wr32(c->r[15] + 4, rd32(c->r[7] + 4) + rd32(c->r[1]) + rd32(c->r[1] + 4));
    // S+12 is a further minimum of loaded bytes, capped at the file's end so that a short file can
    // become ready: with 0x20000 in S+12 and an end at 0x9000, 0x9000 is enough.
    c->r[2] = rd32(c->r[5] + 12) < rd32(c->r[15] + 4) ? rd32(c->r[5] + 12) : rd32(c->r[15] + 4);
    if (rd32(c->r[6] + 84) < c->r[2]) goto loading;
ready:
    c->r[0] = 0;
    goto out;
loading:
    c->r[0] = 1;
out:
    c->r[15] += demo::READY_FRAME;
    RTS(c);
}

// R4 = the playing handle, or 0 to stop nothing. The queue is emptied once F_06061CC8 has had the
// queued handle, so that the same stream is not taken twice.
void stop_for_next(sh2_ctx *c) {
    push_saves(c, demo::SAVES_06062776);
    if (c->r[4] != 0) GCALL(c, demo::F_06061E2C, 0x06062782u);
    c->r[4] = rd32(demo::NEXT_HANDLE);
    GCALL(c, demo::F_06061CC8, 0x0606278Au);
    wr32(demo::NEXT_HANDLE, 0);
    pop_saves(c, demo::SAVES_06062776);
    RTS(c);
}

// Compatibility of a (R13 = Sa) and b (R14 = Sb); the fragments are its successive comparisons.
enum { CP_START, CP_RING, CP_FORMAT, CP_RATE, CP_RESULT };
uint32_t hdr(uint32_t S) {
    return rd32(S + demo::HEADER_PTR);
}
// R0 = 1 when b can follow a, else 0. The entries past the first push nothing but the exits pop
// the saves, so they rely on the frame, R13 and R14 of a call already under way.
void compatible(sh2_ctx *c, int at) {
    switch (at) {
    case CP_RING: goto ring;
    case CP_FORMAT: goto format;
    case CP_RATE: goto rate;
    case CP_RESULT: goto result;
    default: break;
    }
    push_saves(c, demo::SAVES_0606253A);
    c->r[13] = rd32(c->r[4]);
    c->r[14] = rd32(c->r[5]);
    // A stream with 0 in C+124 is refused without an error report; pause skips its sound work on
    // the same field.
    if (rd32(c->r[13] + demo::CONTROL + 124) == 0 || rd32(c->r[14] + demo::CONTROL + 124) == 0) goto no;
    if (rd32(c->r[13] + 32) != rd32(c->r[14] + 32)) goto differ;
ring:
    // S+36 is the PCM ring that pause rotates, so both streams must use the same one.
    if (rd32(c->r[13] + 36) != rd32(c->r[14] + 36)) goto differ;
    if (rd32(c->r[13] + 40) != rd32(c->r[14] + 40)) goto differ;
format:
    // Pause rotates a second ring unless H+37 is 1, and doubles the sample count into bytes unless
    // H+38 is 8, so samples carried over need both to match.
    if (rd8(hdr(c->r[13]) + 37) != rd8(hdr(c->r[14]) + 37)) goto differ;
    if (rd8(hdr(c->r[13]) + 38) != rd8(hdr(c->r[14]) + 38)) goto differ;
rate:
    if (rd32(c->r[13] + demo::CONTROL + 140) != rd32(c->r[14] + demo::CONTROL + 140)) goto differ;
    // This mismatch has its own code and jumps past differ, so that 0x602 does not replace 0x603
    // as the last error.
    if (rd32(hdr(c->r[13]) + 56) != rd32(hdr(c->r[14]) + 56)) {
        c->r[4] = 0x603;
        GCALL(c, demo::F_06061600, 0x060625C4u);
        goto no;
    }
result:
    c->r[0] = 1;
    pop_saves(c, demo::SAVES_0606253A);
    RTS(c);
differ:
    c->r[4] = 0x602;
    GCALL(c, demo::F_06061600, 0x060625DAu);
no:
    // Set after the report, because the error function may leave another value in R0.
    c->r[0] = 0;
    pop_saves(c, demo::SAVES_0606253A);
    RTS(c);
}

// Hand-over from a (R13) to b (R14): R12 = Ca, R11 = Cb, R10 = Sa then Sb's copy source.
void hand_over(sh2_ctx *c) {
    push_saves(c, demo::SAVES_060625E4);
    c->r[13] = c->r[4];
    c->r[14] = c->r[5];
    c->r[4] = c->r[14];
    GCALL(c, demo::F_060620EE, 0x060625F4u);
    // Both checks come before the first copy, so a refusal (-1 here, -2 when the sound set-ups
    // differ) takes over nothing from a.
    if (c->r[0] != 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto out;
    }
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    GCALL(c, demo::F_0606253A, 0x06062604u);
    if (c->r[0] == 0) {
        c->r[0] = 0xFFFFFFFEu;
        goto out;
    }
    c->r[10] = rd32(c->r[13]);
    c->r[11] = rd32(c->r[14]);
    wr32(c->r[11] + 44, rd32(c->r[10] + 44));
    wr32(c->r[11] + 48, rd32(c->r[10] + 48));
    c->r[12] = c->r[10] + demo::CONTROL;
    // R11 changes from Sb to Cb here, so the words at S+44 and S+48 have to be copied before.
    c->r[11] += demo::CONTROL;
    static constexpr uint32_t first[] = {136, 152, 160};
    static constexpr uint32_t then[] = {272, 144, 164, 168};
    // Pause takes C+152 less C+160 as the unplayed samples, so both must come from a: 5000 and
    // 4200 leave 800 for b as well.
    for (uint32_t off : first) wr32(c->r[11] + off, rd32(c->r[12] + off));
    // Reads b's own C+152, so it must follow the loop that fills it.
    wr32(c->r[11] + 156, rd32(c->r[11] + 152));
    wr32(c->r[11] + 264, rd32(demo::FRAME_COUNT));
    for (uint32_t off : then) wr32(c->r[11] + off, rd32(c->r[12] + off));
    // 4 is the value at which control accepts a pause; a's own C+4 is not changed here.
    wr32(c->r[11] + 4, 4);
    c->r[0] = 0;
out:
    pop_saves(c, demo::SAVES_060625E4);
    RTS(c);
}

}  // namespace

SH2_ENTRY void demo_0606253A(sh2_ctx *c) {
    compatible(c, CP_START);
}
SH2_ENTRY void demo_06062568(sh2_ctx *c) {
    compatible(c, CP_RING);
}
SH2_ENTRY void demo_06062588(sh2_ctx *c) {
    compatible(c, CP_FORMAT);
}
SH2_ENTRY void demo_060625A4(sh2_ctx *c) {
    compatible(c, CP_RATE);
}
SH2_ENTRY void demo_060625CC(sh2_ctx *c) {
    compatible(c, CP_RESULT);
}
SH2_ENTRY void demo_060625E4(sh2_ctx *c) {
    hand_over(c);
}
// Replaces a handle already queued; 0 empties the queue, which readiness reports as 2.
SH2_ENTRY void demo_06062682(sh2_ctx *c) {
    wr32(demo::NEXT_HANDLE, c->r[4]);
    RTS(c);
}
SH2_ENTRY void demo_06062688(sh2_ctx *c) {
    c->r[0] = rd32(demo::NEXT_HANDLE);
    RTS(c);
}
SH2_ENTRY void demo_06062698(sh2_ctx *c) {
    readiness(c, RD_QUEUE);
}
SH2_ENTRY void demo_060626A8(sh2_ctx *c) {
    readiness(c, RD_SOME);
}
SH2_ENTRY void demo_060626C8(sh2_ctx *c) {
    readiness(c, RD_RING);
}
SH2_ENTRY void demo_060626DC(sh2_ctx *c) {
    readiness(c, RD_HEADER);
}
SH2_ENTRY void demo_060626EC(sh2_ctx *c) {
    readiness(c, RD_FIRST);
}
// Entered here, [R15] must already hold the header's size plus the first chunk's length.
SH2_ENTRY void demo_060626F0(sh2_ctx *c) {
    readiness(c, RD_SECOND);
}
SH2_ENTRY void demo_06062770(sh2_ctx *c) {
    readiness(c, RD_READY);
}
SH2_ENTRY void demo_06062776(sh2_ctx *c) {
    stop_for_next(c);
}
