// The guest bodies of the CD-DA level, track play and pause. In the running system the machine
// model's native CD-DA services stand over these three addresses; the bodies are what a guest run
// without them does.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 060086D4: R4 = left level, R5 = right level (low bytes), each limited by its cap byte; the CD-DA
// level command is sent again until the sound driver accepts it.
SH2_ENTRY void m_0krnl_060086D4(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060086D4);
    c->r[14] = c->r[4] & 0xFFu;
    if (c->r[14] > rd8(k0::CDDA_CAP_L)) c->r[14] = rd8(k0::CDDA_CAP_L);
    c->r[13] = c->r[5] & 0xFFu;
    if (c->r[13] > rd8(k0::CDDA_CAP_R)) c->r[13] = rd8(k0::CDDA_CAP_R);
    do {
        c->r[4] = c->r[14];
        c->r[5] = c->r[13];
        GCALL(c, k0::F_06015114, 0x060086F8u);
    } while (c->r[0] != 0);
    pop_saves(c, k0::SAVES_060086D4);
    RTS(c);
}

// 06008714: R4 = track (low byte), R5 = play mode (low nibble: repeat count). Caps 6/6, levels 6/6,
// pans -15/+15, then the whole track from index 1 to index 99. No result.
SH2_ENTRY void m_0krnl_06008714(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06008714);
    c->r[15] -= 20;
    c->r[14] = c->r[4] & 0xFFu;
    c->r[13] = c->r[5] & 0xFFu;
    wr8(k0::CDDA_CAP_L, 6);
    wr8(k0::CDDA_CAP_R, 6);
    c->r[4] = 6;
    c->r[5] = 6;
    GCALL(c, k0::F_060086D4, 0x0600872Cu);
    do {
        c->r[4] = 0xFFFFFFF1u;
        c->r[5] = 15;
        GCALL(c, k0::F_060151AC, 0x06008736u);
    } while (c->r[0] != 0);
    do {
        wr32(c->r[15], k0::CD_POS_TRACK);
        wr8(c->r[15] + 4, c->r[14]);
        wr8(c->r[15] + 5, 1);
        wr32(c->r[15] + 8, k0::CD_POS_TRACK);
        wr8(c->r[15] + 12, c->r[14]);
        wr8(c->r[15] + 13, 99);
        wr8(c->r[15] + 16, c->r[13]);
        c->r[4] = c->r[15];
        GCALL(c, k0::F_06013E48, 0x06008768u);
    } while (c->r[0] != 0);
    c->r[15] += 20;
    pop_saves(c, k0::SAVES_06008714);
    RTS(c);
}

// 060089BA: levels 0/0, a seek that leaves the position unchanged (the drive pauses), a status read;
// R0 = the current disc position (frame address).
SH2_ENTRY void m_0krnl_060089BA(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060089BA);
    c->r[15] -= 20;
    c->r[4] = 0;
    c->r[5] = 0;
    GCALL(c, k0::F_060086D4, 0x060089C6u);
    do {
        wr32(c->r[15], k0::CD_POS_UNCHANGED);
        c->r[4] = c->r[15];
        GCALL(c, k0::F_06013F06, 0x060089D2u);
    } while (c->r[0] != 0);
    c->r[4] = c->r[15] + 8;
    GCALL(c, k0::F_06013ADA, 0x060089DAu);
    c->r[0] = rd32(c->r[15] + 16);
    c->r[15] += 20;
    pop_saves(c, k0::SAVES_060089BA);
    RTS(c);
}
