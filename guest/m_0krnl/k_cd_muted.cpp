// CD-DA started or resumed muted: the caller raises the level afterwards. Requests to the sound
// driver and the CD block are sent again until accepted (R0 = 0); the waits poll the drive status.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// Stack frame of both: a 20-byte play record at +0 (its start position record doubles as the seek
// record), a 12-byte drive status record at +20.
constexpr uint32_t PLAY = 0, STATUS = 20, FRAME = 32;

// 060087F4: R4 = track (low byte), R5 = play mode, R6 = sectors after the track's start. Pans -15/+15,
// caps 6/6, levels 0/0; a seek to index 1 of the track, a wait for the drive to pause there, a seek
// to that frame address + R6 and a wait; then play from index 1 to index 99 of the track with the mode
// R5 | 0x80 (bit 7: the play keeps the position the seek reached). No result.
SH2_ENTRY void m_0krnl_060087F4(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060087F4);
    c->r[15] -= FRAME;
    c->r[14] = c->r[4] & 0xFFu;  // track
    c->r[13] = c->r[5] & 0xFFu;  // mode
    c->r[12] = c->r[6];          // sectors
    do {
        c->r[4] = 0xFFFFFFF1u;
        c->r[5] = 15;
        GCALL(c, k0::F_060151AC, 0x0600880Au);
    } while (c->r[0] != 0);
    wr8(k0::CDDA_CAP_L, 6);
    wr8(k0::CDDA_CAP_R, 6);
    c->r[4] = 0;
    c->r[5] = 0;
    GCALL(c, k0::F_060086D4, 0x0600881Eu);
    do {
        wr32(c->r[15] + PLAY, k0::CD_POS_TRACK);
        wr8(c->r[15] + PLAY + 4, c->r[14]);
        wr8(c->r[15] + PLAY + 5, 1);
        c->r[4] = c->r[15] + PLAY;
        GCALL(c, k0::F_06013F06, 0x06008834u);
    } while (c->r[0] != 0);
    do {
        c->r[4] = c->r[15] + STATUS;
        GCALL(c, k0::F_06013ADA, 0x0600883Eu);
    } while (rd8(c->r[15] + STATUS) != k0::CD_PAUSED);
    c->r[11] = (rd32(c->r[15] + STATUS + 8) & 0xFFFFFFu) + c->r[12];  // the start frame address + R6
    do {
        wr32(c->r[15] + PLAY, k0::CD_POS_FAD);
        wr32(c->r[15] + PLAY + 4, c->r[11]);
        c->r[4] = c->r[15] + PLAY;
        GCALL(c, k0::F_06013F06, 0x0600885Cu);
    } while (c->r[0] != 0);
    do {
        c->r[4] = c->r[15] + STATUS;
        GCALL(c, k0::F_06013ADA, 0x06008866u);
    } while (rd8(c->r[15] + STATUS) != k0::CD_PAUSED);
    do {
        wr32(c->r[15] + PLAY, k0::CD_POS_TRACK);
        wr8(c->r[15] + PLAY + 4, c->r[14]);
        wr8(c->r[15] + PLAY + 5, 1);
        wr32(c->r[15] + PLAY + 8, k0::CD_POS_TRACK);
        wr8(c->r[15] + PLAY + 12, c->r[14]);
        wr8(c->r[15] + PLAY + 13, 99);
        wr8(c->r[15] + PLAY + 16, c->r[13] | 0x80u);
        c->r[4] = c->r[15] + PLAY;
        GCALL(c, k0::F_06013E48, 0x06008898u);
    } while (c->r[0] != 0);
    c->r[15] += FRAME;
    pop_saves(c, k0::SAVES_060087F4);
    RTS(c);
}

// 0600891C: R4 = disc position (frame address), R5 = play mode. Pans -15/+15, caps 6/6, levels 0/0;
// a seek to the position, a wait for the drive to pause there, then play on from there with the mode
// R5 | 0x80, start and end unchanged. No result.
SH2_ENTRY void m_0krnl_0600891C(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0600891C);
    c->r[15] -= FRAME;
    c->r[14] = c->r[4];
    c->r[13] = c->r[5] & 0xFFu;
    do {
        c->r[4] = 0xFFFFFFF1u;
        c->r[5] = 15;
        GCALL(c, k0::F_060151AC, 0x0600892Eu);
    } while (c->r[0] != 0);
    wr8(k0::CDDA_CAP_L, 6);
    wr8(k0::CDDA_CAP_R, 6);
    c->r[4] = 0;
    c->r[5] = 0;
    GCALL(c, k0::F_060086D4, 0x06008942u);
    do {
        wr32(c->r[15] + PLAY, k0::CD_POS_FAD);
        wr32(c->r[15] + PLAY + 4, c->r[14]);
        c->r[4] = c->r[15] + PLAY;
        GCALL(c, k0::F_06013F06, 0x06008954u);
    } while (c->r[0] != 0);
    do {
        c->r[4] = c->r[15] + STATUS;
        GCALL(c, k0::F_06013ADA, 0x0600895Eu);
    } while (rd8(c->r[15] + STATUS) != k0::CD_PAUSED);
    do {
        wr32(c->r[15] + PLAY, k0::CD_POS_UNCHANGED);
        wr32(c->r[15] + PLAY + 8, k0::CD_POS_UNCHANGED);
        wr8(c->r[15] + PLAY + 16, c->r[13] | 0x80u);
        c->r[4] = c->r[15] + PLAY;
        GCALL(c, k0::F_06013E48, 0x0600897Eu);
    } while (c->r[0] != 0);
    c->r[15] += FRAME;
    pop_saves(c, k0::SAVES_0600891C);
    RTS(c);
}
