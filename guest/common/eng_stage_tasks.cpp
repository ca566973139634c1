// Two system tasks of the stages: the floor shadow that draws its owner's sprite a second time at the
// owner's floor, flattened and shrunk by the height above it, and the placement task that creates the
// stage's placed objects as the camera's edges come within 256 pixels of them.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The three colour-offset halfwords of the zfx2, all set to one value.
void colour_offset(uint32_t v) {
    for (uint32_t k = 0; k < 3; ++k) wr16(eng::COLOUR_OFFSET_A + 2 * k, v);
}

}  // namespace

// 06077064 (canonical): floor shadow task R4 of the owner +8. A new task waits for the object hold to
// clear; a drawing task reuses the owner's draw record after the owner has queued its own sprite:
// scales cut by the height above the floor (a quarter of the height), placed at the floor through the
// perspective, drawn from the slot pool. The task ends with its owner. R14 = the owner, R13 = 0,
// R12 = the task; the frame holds the relative height (+0) and the depth (+4). With `colour` set the
// shadow clears the kernel's colour gate and, when something sets it again, sets the zfx2 colour
// offset for its own draw (GAME.BIN's form); VS.BIN's form leaves both alone.
void eng_floor_shadow(sh2_ctx *c, const sh2_reloc *m, bool colour) {
    push_saves(c, vs::SAVES_06077064);
    c->r[15] -= 8;
    c->r[12] = c->r[4];
    c->r[14] = rd32(c->r[12] + 8);
    c->r[13] = 0;
    {
        const uint32_t t = c->r[12], o = c->r[14];
        if (rd16(t + 2) <= 1 && (rd16(o + obj::STATE) >= 2 || rd16(o + obj::RUN) == 0)) wr16(t + 2, 2);
        switch (rd16(t + 2)) {
        case 0:
            if (rd8(k0::STORY_PAUSE) == 0) wr16(t + 2, 1);
            goto out;
        case 1: break;
        case 2: wr16(t + 2, 3); goto out;
        case 3:  // R4 still holds the task
            c->r[15] += 8;
            pop_saves(c, vs::SAVES_06077064);
            GJUMP(c, k0::F_060093FA);
        default: goto out;
        }
    }
    if (colour) wr8(k0::COLOUR_GATE, 0);
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[14] + act::FLOOR);
    GCALL(c, k0::F_0601BBBC, img(m, 0x060770FCu));
    if ((int32_t)c->r[0] >= 0x2000000) goto out;
    {
        const uint32_t o = c->r[14], cam = bss(m, vs::CAMERA);
        const uint32_t f = 256u - shar(c->r[0], 17);
        c->macl = (uint32_t)((int32_t)rds16(o + obj::SCALE_X) * (int32_t)f);
        wr16(o + obj::SCALE_X, shar(c->macl, 8));
        c->macl = (uint32_t)((int32_t)rds16(o + obj::SCALE_Y) * (int32_t)f);
        wr16(o + obj::SCALE_Y, shar(c->macl, 10));
        const uint32_t y =
            rd32(o + obj::FLOOR) - rd32(cam + cam::HEIGHT) - rd32(bss(m, vs::SHAKE)) +
            (rds8(o + obj::NUDGE_Y) + rds16(o + obj::FRAME_Y)) * (rds16(o + obj::SCALE_Y) << 8);
        wr32(c->r[15], y);
        wr16(c->r[15] + 4, shar(rd32(cam + cam::DEPTH) + rd32(o + obj::DEPTH), 16));
        wr16(o + 50, ((rd16(o + 50) & 0x1C00u) == 0x1000u ? 0x1000u : 0u) | 0xF0u);
        wr16(o + 44, 0);
        c->r[4] = rd32(o + obj::X) - rd32(cam + cam::X) +
                  (rds8(o + obj::NUDGE_X) + rds16(o + obj::FRAME_X)) * (rds16(o + obj::SCALE_X) << 8);
        c->r[5] = rds16(c->r[15] + 4);
    }
    GCALL(c, img(m, vs::F_060D2054), img(m, 0x060771D8u));
    wr16(c->r[14] + 28, c->r[0] + 160);
    c->r[4] = rd32(c->r[15]);
    c->r[5] = rds16(c->r[15] + 4);
    GCALL(c, img(m, vs::F_060D2054), img(m, 0x060771E6u));
    wr16(c->r[14] + 30, c->r[0] + 112);
    c->r[4] = rds16(c->r[14] + act::SCALE_X);
    c->r[5] = rds16(c->r[15] + 4);
    GCALL(c, img(m, vs::F_060D2008), img(m, 0x060771F4u));
    wr16(c->r[14] + 32, c->r[0]);
    c->r[4] = rds16(c->r[14] + act::SCALE_Y);
    c->r[5] = rds16(c->r[15] + 4);
    GCALL(c, img(m, vs::F_060D2008), img(m, 0x06077204u));
    wr16(c->r[14] + 34, c->r[0]);
    if (colour && rd8(k0::COLOUR_GATE) != 0) colour_offset(0x180);
    {
        const int32_t x = (int16_t)rd16(c->r[14] + 28), y = (int16_t)rd16(c->r[14] + 30);
        const int32_t w = sh2_wide_x;
        if (-64 - w < x && x < 384 + w && -64 - w < y && y < 480) {
            c->r[4] = c->r[14] + act::DRAW;
            GCALL(c, k0::F_0600F0A8, img(m, 0x06077282u));
        }
    }
    if (colour && rd8(k0::COLOUR_GATE) != 0) colour_offset(0);
out:
    c->r[15] += 8;
    pop_saves(c, vs::SAVES_06077064);
    RTS(c);
}

SH2_BODY(eng_06077064, vs::F_06077064)
void eng_06077064(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    eng_floor_shadow(c, m, true);
}

namespace {

// The placed entry i of table T into the task's +20..+34 (the key is already at +24).
void copy_entry(uint32_t t, uint32_t e) {
    wr16(t + 20, rd16(e + 6));
    wr16(t + 22, rd16(e + 8));
    wr16(t + 26, rd16(e + 2));
    wr16(t + 28, rd16(e + 4));
    wr16(t + 30, rd16(e + 10));
    wr16(t + 34, rd16(e + 12));
    wr16(t + 32, rd16(e + 14));
}

// The key of the entry at the cursor halfword `cur` of task t, also kept at +24.
int32_t key_at(uint32_t t, uint32_t table, uint32_t cur) {
    const uint32_t k = rds16(table + 16 * rds16(t + cur));
    wr16(t + 24, k);
    return (int32_t)k;
}

}  // namespace

// 06076E2C (canonical): the object placement task R4 over the stage's placement table +8. Each
// running frame hands every entry that the camera's right or left edge brings within 256 pixels to
// the entry creator (right side ascending, left side descending) and moves the cursors back without
// creating when an edge goes back. R14 = the task, R13 = the table, R8/R9 = the right edge and its
// bound, R10/R11 = the left edge and its bound, R12 = 0x7FFF; the frame's first word = the right edge.
// 06076F0C (VS.BIN's) is the head of the right side's hand-over: R0 = the halfword index of the
// entry's last field (8 x the right cursor + 7), the rest of the entry already copied.
SH2_BODY(eng_06076E2C, vs::F_06076E2C, vs::F_06076F0C)
void eng_06076E2C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06076F0C) {
        wr16(c->r[14] + 32, rd16(c->r[13] + 2 * c->r[0]));
        goto hand_right;
    }
    push_saves(c, vs::SAVES_06076E2C);
    c->r[15] -= 20;
    c->r[14] = c->r[4];
    switch (rd16(c->r[14] + 2)) {
    case 0: {
        const uint32_t t = c->r[14];
        wr16(t + 16, 1);
        wr16(t + 18, 1);
        wr16(t + 12, 0);
        wr16(t + 14, 0);
        wr8(t + 36, 0);
        wr16(t + 2, 1);
        goto out;
    }
    case 1:
        if (rd8(k0::STORY_PAUSE) != 0) goto out;
        break;
    case 2:  // R4 still holds the task
        c->r[15] += 20;
        pop_saves(c, vs::SAVES_06076E2C);
        GJUMP(c, k0::F_060093FA);
    default: goto out;
    }
    {
        const uint32_t cam = bss(m, vs::CAMERA);
        c->r[13] = rd32(c->r[14] + 8);
        c->r[10] = sx16(rd32(cam + cam::EDGE_L) >> 16);
        c->r[8] = sx16(shar(rd32(cam + cam::EDGE_R), 16));
        c->r[9] = c->r[8] + 256;
        c->r[11] = c->r[10] - 256;
        c->r[12] = 0x7FFF;
        wr32(c->r[15], c->r[8]);
    }
    if ((int32_t)c->r[8] > (int32_t)rds16(c->r[14] + 14)) {
        for (;;) {
            {
                const int32_t k = key_at(c->r[14], c->r[13], 18);
                if (k == (int32_t)c->r[12] || k > (int32_t)c->r[9]) break;
                copy_entry(c->r[14], c->r[13] + 16 * rds16(c->r[14] + 18));
            }
        hand_right:
            c->r[4] = c->r[14];
            c->r[5] = rds16(c->r[14] + 18);
            GCALL(c, img(m, vs::F_06076970), img(m, 0x06076F1Cu));
            wr16(c->r[14] + 18, rd16(c->r[14] + 18) + 1);
        }
    } else if ((int32_t)c->r[8] < (int32_t)rds16(c->r[14] + 14)) {
        for (;;) {
            const int32_t k = key_at(c->r[14], c->r[13], 18);
            if (k == -32768 || k <= (int32_t)c->r[9]) break;
            wr16(c->r[14] + 18, rd16(c->r[14] + 18) - 1);
        }
        wr16(c->r[14] + 18, rd16(c->r[14] + 18) + 1);
    }
    wr16(c->r[14] + 14, rd32(c->r[15]));
    c->r[11] = c->r[10] - 256;
    if ((int32_t)c->r[10] < (int32_t)rds16(c->r[14] + 12)) {
        for (;;) {
            const int32_t k = key_at(c->r[14], c->r[13], 16);
            if (k == -32768 || k < (int32_t)c->r[11]) break;
            copy_entry(c->r[14], c->r[13] + 16 * rds16(c->r[14] + 16));
            c->r[4] = c->r[14];
            c->r[5] = rds16(c->r[14] + 16);
            GCALL(c, img(m, vs::F_06076970), img(m, 0x06076FEAu));
            wr16(c->r[14] + 16, rd16(c->r[14] + 16) - 1);
        }
    } else if ((int32_t)rds16(c->r[14] + 12) < (int32_t)c->r[10]) {
        for (;;) {
            const int32_t k = key_at(c->r[14], c->r[13], 16);
            if (k == (int32_t)c->r[12] || k >= (int32_t)c->r[11]) break;
            wr16(c->r[14] + 16, rd16(c->r[14] + 16) + 1);
        }
        wr16(c->r[14] + 16, rd16(c->r[14] + 16) - 1);
    }
    wr16(c->r[14] + 12, c->r[10]);
    wr8(c->r[14] + 36, 0);
out:
    c->r[15] += 20;
    pop_saves(c, vs::SAVES_06076E2C);
    RTS(c);
}
