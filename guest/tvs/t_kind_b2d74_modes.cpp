// Fighter kind 060B2D74's motion modes 39 (the countdown of action 54), 40 (the counter of action 184),
// 27 (the dashes of actions 218 and 219) and 29 (the dive of action 222), each run once per motion step
// with the fighter in R4. They do what VS.BIN's type B299C modes do, at TVS.BIN's own call sites and with
// TVS.BIN's frames: mode 40 builds none, mode 29 saves R13 (0, the cleared timer) besides R14.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_06085142;   // R14, PR
const sh2_saves &SM = vs::SAVES_060A4C6E;  // R14, R13, PR

void pop_return(sh2_ctx *c, const sh2_saves &saves) {
    pop_saves(c, saves);
    RTS(c);
}
// A tail jump of fighter R14 through `reg` (2 or 3) with the frame popped.
void tail(sh2_ctx *c, const sh2_saves &saves, unsigned reg, uint32_t target) {
    c->r[reg] = target;
    c->r[4] = c->r[14];
    pop_saves(c, saves);
    GJUMP(c, target);
}
// Fighter R14 moved along its facing by its x speed.
void move_x(sh2_ctx *c) {
    c->r[2] = rd32(c->r[14] + act::VX);
    c->r[3] = rd32(c->r[14] + act::X);
    wr32(c->r[14] + act::X, rds8(c->r[14] + act::FACING) != 0 ? c->r[3] - c->r[2] : c->r[3] + c->r[2]);
}

}  // namespace

// 060B30D2: +156 counts down; at 0 or below the fighter stands (R2 = the starter), and with the word +180
// 0 it goes on in the gauge move of action 226.
SH2_ENTRY void tvs_060B30D2(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = act::MOTION_WORD;
    c->r[3] = rd32(c->r[14] + c->r[0]) - 1u;
    wr32(c->r[14] + c->r[0], c->r[3]);
    c->r[3] = rd32(c->r[14] + c->r[0]);
    if ((int32_t)c->r[3] > 0) return pop_return(c, S);
    c->r[2] = tvs::F_0606BED0;
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], 0x060B30ECu);
    if (rds16(c->r[14] + act::MODE_TIMER) != 0) return pop_return(c, S);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, tvs::F_060B309C);
}

// 060B311C (no frame): at the animation's end standing (R3 = the starter); on frame 0 a new 0x0004 starts
// action 185 on the ground; else back.
SH2_ENTRY void tvs_060B311C(sh2_ctx *c) {
    if (rds8(c->r[4] + act::ANIM_END) == 1) {
        c->r[3] = tvs::F_0606BED0;
        GJUMP(c, c->r[3]);
        return;
    }
    if (rds8(c->r[4] + act::FRAME) == 0 && (rd16(c->r[4] + act::PRESSED) & 0x0004u) != 0) {
        GJUMP(c, tvs::F_060B2E22);
        return;
    }
    RTS(c);
}

// 060B3252: at the animation's end standing (R2). Action 218 on frames 3 to 8 and 219 on frames 3 to 20
// dash along the facing with one attack box per step (R3 = the box routine) and, on a frame's first step,
// end in the after-image spawner (R2) with the effect request of the fighter's own animation and frame.
SH2_ENTRY void tvs_060B3252(sh2_ctx *c) {
    push_saves(c, SM);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) return tail(c, SM, 2, tvs::F_0606BED0);
    c->r[1] = (uint32_t)rds8(c->r[14] + act::FRAME);
    c->r[0] = rd8(c->r[14] + act::ACTION);
    const int32_t f = (int32_t)c->r[1];
    const bool live = f > 2 && ((c->r[0] == 218 && f <= 8) || (c->r[0] == 219 && f <= 20));
    if (!live) return pop_return(c, SM);
    move_x(c);
    c->r[13] = 0;
    // The dash's box: kind 220, class 26, 16 ahead and 16 up, 16 x 16 x 8, then 32.
    static const uint16_t WORDS[] = {16, 0xFFF0u, 0, 16, 16, 8, 32, 0, 0};
    c->r[5] = tvs::BOX_REQUEST;
    wr8(c->r[5] + 4, 220);
    wr8(c->r[5] + 5, 26);
    for (unsigned i = 0; i < 9; ++i) wr16(c->r[5] + 6 + 2 * i, WORDS[i]);
    c->r[3] = tvs::F_0606F5B0;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x060B330Cu);
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0) return pop_return(c, SM);
    c->r[4] = tvs::EFFECT_REQUEST;
    wr32(c->r[4] + 4, rd32(c->r[14] + act::X));
    wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
    for (uint32_t o = 36; o >= 16; o -= 4) wr32(c->r[4] + o, c->r[13]);
    wr16(c->r[4] + 42, rd16(c->r[14] + act::SCALE));
    wr16(c->r[4] + 48, 8);
    wr8(c->r[4] + 52, rd8(c->r[14] + act::ACTION));
    wr8(c->r[4] + 53, rd8(c->r[14] + act::FRAME));
    wr8(c->r[4] + 54, 59);
    wr16(c->r[4] + 50, rd16(c->r[14] + act::COLOUR) | 0x1800u);
    wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1u);
    wr32(c->r[4] + 0, c->r[14]);
    c->r[2] = tvs::F_0607979C;
    pop_saves(c, SM);
    GJUMP(c, c->r[2]);
}

// 060B33A4: on frame 1 a contact turns the dive into the rebound (action 224, mode 5: the animation
// restarted through R3, the speeds set); without one the fighter moves by its speeds and, on reaching its
// ground, lands on it with the next frame and the landing effect (R3). At the animation's end standing (R2).
SH2_ENTRY void tvs_060B33A4(sh2_ctx *c) {
    push_saves(c, SM);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::FRAME) == 1) {
        c->r[13] = 0;
        if (rd8(c->r[14] + act::CONTACTS) & 7u) {
            c->r[3] = tvs::F_0606DAC0;
            c->r[4] = c->r[14];
            GCALL(c, c->r[3], 0x060B33C6u);
            wr8(c->r[14] + act::ACTION, 224);
            wr8(c->r[14] + act::MOTION, 5);
            wr8(c->r[14] + act::CROUCH, c->r[13]);
            wr8(c->r[14] + act::AIR_JUMPS, c->r[13]);
            wr32(c->r[14] + act::VX, 0x00028000u);
            wr32(c->r[14] + act::VHEIGHT, 0xFFFC0000u);
            wr32(c->r[14] + act::AHEIGHT, 0x00004000u);
            return pop_return(c, SM);
        }
        move_x(c);
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
        if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) {
            wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
            wr16(c->r[14] + act::FRAME_TIMER, c->r[13]);
            c->r[4] = tvs::EFFECT_REQUEST;
            wr32(c->r[4] + 4, rd32(c->r[14] + act::X));
            wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT));
            wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
            wr16(c->r[4] + 42, rd16(c->r[14] + act::SCALE));
            wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
            wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
            c->r[3] = tvs::F_06079AFC;
            GCALL(c, c->r[3], 0x060B3464u);
        }
    }
    if (rds8(c->r[14] + act::ANIM_END) == 1) return tail(c, SM, 2, tvs::F_0606BED0);
    pop_return(c, SM);
}
