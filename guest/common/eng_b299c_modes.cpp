// Fighter type B299C: motion modes 39, 40, 26, 27 and 29, each one run per sub-step of fighter R4.
//
// Mode 39 (action 54): the countdown +156; at 0 or below standing, and with +180 = 0 the gauge move.
// Mode 40 (action 184): standing at the end of the animation; a new 0x04 on frame 0 starts action 185.
// Mode 26 (actions 216 and 217): still on frames 0 to 6; then until the one landing, rising, the forward
// speed run down by +148 (0 once it is not positive) moves the fighter, falling, the gravity turns to
// 0x3000; the landing needs the floor and a held frame (+92 = 255) and ends in the dust pair.
// Mode 27 (actions 218 and 219): from frame 3 to frame 8 (218) or 20 (219) the dash at a constant speed
// with a hit box every run and a trail copy on each frame's first tick.
// Mode 29 (action 222): on frame 1 the straight dive, bounced off by a contact (action 224 in mode 5),
// landing with the dust pair.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S1 = vs::SAVES_06085142;  // R14, PR
const sh2_saves &S2 = vs::SAVES_060B2E7A;  // R14, R13, PR

// The fighter R14 moved along its facing by its x speed.
void b299c_move_x(sh2_ctx *c) {
    c->r[2] = rd32(c->r[14] + act::VX);
    c->r[3] = rd32(c->r[14] + act::X);
    wr32(c->r[14] + act::X, rd8(c->r[14] + act::FACING) != 0 ? c->r[3] - c->r[2] : c->r[3] + c->r[2]);
}
// A tail jump of fighter R14 with the frame popped.
void b299c_tail(sh2_ctx *c, const sh2_saves &s, uint32_t target) {
    c->r[4] = c->r[14];
    pop_saves(c, s);
    GJUMP(c, target);
}
void b299c_ret(sh2_ctx *c, const sh2_saves &s) {
    pop_saves(c, s);
    RTS(c);
}
// The landing of fighter R14 on its floor: the next frame from its first tick.
void b299c_land(sh2_ctx *c) {
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
    wr16(c->r[14] + act::FRAME_TIMER, 0);
}

}  // namespace

// 060B2CFA: mode 39.
SH2_BODY(eng_060B2CFA, vs::F_060B2CFA)
void eng_060B2CFA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S1);
    c->r[14] = c->r[4];
    c->r[0] = act::MOTION_WORD;
    c->r[3] = rd32(c->r[14] + c->r[0]) - 1u;
    wr32(c->r[14] + c->r[0], c->r[3]);
    if ((int32_t)c->r[3] > 0) return b299c_ret(c, S1);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606BAF8), img(m, 0x060B2D16u));
    if (rd16(c->r[14] + act::MODE_TIMER) != 0) return b299c_ret(c, S1);
    b299c_tail(c, S1, img(m, vs::F_060B2CC4));
}

// 060B2D44: mode 40.
SH2_BODY(eng_060B2D44, vs::F_060B2D44)
void eng_060B2D44(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S1);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) return b299c_tail(c, S1, img(m, vs::F_0606BAF8));
    if (rd8(c->r[14] + act::FRAME) == 0 && (rd16(c->r[14] + act::PRESSED) & 0x04u))
        return b299c_tail(c, S1, img(m, vs::F_060B2A4A));
    b299c_ret(c, S1);
}

// 060B2D90: mode 26 (no frame: it leaves by a jump or a return).
SH2_BODY(eng_060B2D90, vs::F_060B2D90)
void eng_060B2D90(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::PHASE) == 0 && rd8(a + act::FRAME) > 6) {
        if ((int32_t)rd32(a + act::VHEIGHT) < 0) {
            c->r[2] = rd32(a + act::VX);
            c->r[2] = (int32_t)c->r[2] > 0 ? c->r[2] + rd32(a + act::AX) : 0;
            wr32(a + act::VX, c->r[2]);
            c->r[3] = rd32(a + act::X);
            wr32(a + act::X, rd8(a + act::FACING) != 0 ? c->r[3] - c->r[2] : c->r[3] + c->r[2]);
        } else {
            wr32(a + act::AHEIGHT, 0x3000);
        }
        c->r[3] = rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT);
        wr32(a + act::VHEIGHT, c->r[3]);
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + c->r[3]);
        if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR) &&
            rd8(a + act::FRAME_LEN) == 0xFF) {
            wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
            wr16(a + act::FRAME_TIMER, 0);
            wr8(a + act::PHASE, rd8(a + act::PHASE) + 1u);
            c->r[4] = bss(m, vs::SPAWN_REQUEST);
            gspawn_request_from(c->r[4], a);
            GJUMP(c, img(m, vs::F_06079724));
            return;
        }
    }
    if (rd8(a + act::ANIM_END) == 1) {
        GJUMP(c, img(m, vs::F_0606BAF8));
        return;
    }
    RTS(c);
}

// 060B2E7A: mode 27 (R13 the box request, then the spawn request).
SH2_BODY(eng_060B2E7A, vs::F_060B2E7A)
void eng_060B2E7A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S2);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) return b299c_tail(c, S2, img(m, vs::F_0606BAF8));
    c->r[1] = rd8(c->r[14] + act::FRAME);
    if (c->r[1] <= 2) return b299c_ret(c, S2);
    c->r[0] = rd8(c->r[14] + act::ACTION);
    const bool live = (c->r[0] == 218 && (int32_t)c->r[1] <= 8) || (c->r[0] == 219 && (int32_t)c->r[1] <= 20);
    if (!live) return b299c_ret(c, S2);
    b299c_move_x(c);
    // The hit box: 16 ahead and 16 up, 16 x 16 x 8, then 32 x 0 x 0.
    static const uint16_t box[9] = {16, 0xFFF0u, 0, 16, 16, 8, 32, 0, 0};
    c->r[13] = bss(m, vs::BOX_REQUEST);
    wr8(c->r[13] + 4, 220);
    wr8(c->r[13] + 5, 26);
    for (int i = 0; i < 9; ++i) wr16(c->r[13] + 6 + 2 * (uint32_t)i, box[i]);
    GCALL_ARGS(c, img(m, vs::F_0606F1D8), img(m, 0x060B2EF2u), c->r[14], c->r[13]);
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0) return b299c_ret(c, S2);
    // The trail copy: a large object of the fighter's own animation and frame, in mode 59.
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    wr32(c->r[13] + 0, c->r[14]);
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X));
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    for (uint32_t o = 16; o <= 36; o += 4) wr32(c->r[13] + o, 0);
    wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
    wr16(c->r[13] + 48, 8);
    wr8(c->r[13] + 52, rd8(c->r[14] + act::ACTION));
    wr8(c->r[13] + 53, rd8(c->r[14] + act::FRAME));
    wr8(c->r[13] + 54, 59);
    wr16(c->r[13] + 50, rd16(c->r[14] + act::COLOUR) | 0x1800u);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1u);
    c->r[4] = c->r[13];
    pop_saves(c, S2);
    GJUMP(c, img(m, vs::F_060793C4));
}

// 060B2FCC: mode 29.
SH2_BODY(eng_060B2FCC, vs::F_060B2FCC)
void eng_060B2FCC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S1);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::FRAME) == 1) {
        if (rd8(c->r[14] + act::CONTACTS) & 7u) {
            // The bounce: the animation restarts with the speeds kept, then the common mode 5 flies it.
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x060B2FEAu));
            wr8(c->r[14] + act::ACTION, 224);
            wr8(c->r[14] + act::MOTION, 5);
            c->r[3] = 0;
            wr8(c->r[14] + act::CROUCH, c->r[3]);
            wr8(c->r[14] + act::AIR_JUMPS, c->r[3]);
            wr32(c->r[14] + act::VX, 0x00028000u);
            wr32(c->r[14] + act::VHEIGHT, 0xFFFC0000u);
            wr32(c->r[14] + act::AHEIGHT, 0x00004000u);
            return b299c_ret(c, S1);
        }
        b299c_move_x(c);
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
        if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) {
            b299c_land(c);
            c->r[4] = bss(m, vs::SPAWN_REQUEST);
            gspawn_request_from(c->r[4], c->r[14]);
            GCALL(c, img(m, vs::F_06079724), img(m, 0x060B3080u));
        }
    }
    if (rd8(c->r[14] + act::ANIM_END) == 1) return b299c_tail(c, S1, img(m, vs::F_0606BAF8));
    b299c_ret(c, S1);
}
