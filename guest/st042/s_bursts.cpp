// The row-13 kind's blink and burst motion modes: the horizontal blink (mode 26), the depth blink
// (mode 27) and the two bursts of mode 16. Each burst spawns six small effect objects at random
// places within the actor's size and requests one sound.
//
// Registers in the bursts: R13 = the actor, R14 = the object description, R12 = 0, R8 = the objects'
// sprite base, R9 = the objects left, R10 = the actor's width, R11 = its height; the random offsets in
// the two stack longs.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st042/st042.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SOUND = 51;
constexpr uint32_t BASE = 0x1880u;

enum mode : int { M26, M27, M16 };
enum burst_from : int { B_TOP, B_DIV3, B_FIELDS };
enum pattern : int { P_NORMAL, P_WIDE, P_HIGH };

// The motion modes. `locals` is the size of the stack longs below the saves.
void bursts(sh2_ctx *c, mode m, burst_from e, int pushed = 0) {
    const uint32_t locals = m == M16 ? 12 : 8;
    pattern p = P_NORMAL;
    bool last = true;  // the burst's sound ends the routine
    uint32_t frame = 0, timer = 0;
    int32_t w = 0, h = 0;
    if (e == B_DIV3) goto div3;
    if (e == B_FIELDS) goto fields;
    if (m == M16) {
        // 0609AD04 pushes R14 and R13 and sets R13 and R0; 0609AD0C the rest.
        push_saves(c, st042::SAVES_0609AD04, pushed);
        if (pushed == 0) {
            c->r[13] = c->r[4];
            c->r[0] = act::ANIM_END;
        }
    } else {
        push_saves(c, st042::SAVES_0609A9AC);
        c->r[13] = c->r[4];
        c->r[0] = act::ANIM_END;
    }
    c->r[15] -= locals;
    if (rds8(c->r[13] + c->r[0]) == 1) {
        c->r[4] = c->r[13];
        c->r[3] = m == M16 && (int32_t)rds16(c->r[13] + act::STUN) < 0 ? game::F_0606C528 : game::F_0606AA00;
        c->r[15] += locals;
        pop_saves(c, m == M16 ? st042::SAVES_0609AD04 : st042::SAVES_0609A9AC);
        GJUMP(c, c->r[3]);
    }
    frame = rd8(c->r[13] + act::FRAME);
    timer = rd16(c->r[13] + act::FRAME_TIMER);
    if (m == M26) {
        if (frame == 1 && timer == 0) {
            const uint32_t x = rd32(c->r[13] + act::X), d = rd32(c->r[13] + act::VX);
            wr32(c->r[13] + act::X, rd8(c->r[13] + act::FACING) == 0 ? x + d : x - d);
        }
        if (!((frame == 0 && timer == 0) || (frame == 1 && timer == 8))) goto done;
    } else if (m == M27) {
        if (frame == 1 && timer == 16) wr32(c->r[13] + act::DEPTH, rd32(c->r[13] + act::MOTION_WORD));
        if (!((frame == 0 && timer == 0) || (frame == 1 && timer == 16))) goto done;
    } else {
        if (frame == 0 && timer == 0) {
            p = P_WIDE;
            last = false;
        } else if (frame == 1 && timer == 8) {
            p = P_HIGH;
        } else {
            goto done;
        }
    }

burst:
    c->r[14] = game::SPAWN_REQUEST;
    c->r[8] = BASE;
    c->r[12] = 0;
    c->r[9] = 6;
next:
    c->r[10] = rd32(rd32(c->r[13] + act::PARAMS) + 24);
    c->r[11] = rd32(rd32(c->r[13] + act::PARAMS) + 28);
    GRANDOM_MOD(c, c->r[10], 0x0609AB80u, 0x0609AB88u);
    if (p == P_WIDE) {
        GABS(c, 2 * c->r[0], 0x0609AD40u);
    } else {
        c->r[2] = k0::F_0601BBE0;
    div3:
        GBINARY(c, c->r[2], c->r[0], 3u, 0x0609AC08u);
        GABS(c, 4 * c->r[0], 0x0609AC10u);
    }
    wr32(c->r[15], c->r[0]);
    c->r[11] = rd32(rd32(c->r[13] + act::PARAMS) + 28);
    h = (int32_t)c->r[11];
    if (p == P_WIDE) h /= 4;
    GRANDOM_MOD(c, (uint32_t)h, 0x0609AC1Eu, 0x0609AC26u);
    GABS(c, c->r[0], 0x0609AC2Eu);
    wr32(c->r[15] + 4, c->r[0]);
    GRANDOM(c, 0x0609AC36u);
    w = (int32_t)rd32(rd32(c->r[13] + act::PARAMS) + 24);
    wr32(c->r[14] + 4, rd32(c->r[13] + act::X) + rd32(c->r[15]) - (uint32_t)(p == P_WIDE ? w : w / 2));
    wr32(c->r[14] + 8, rd32(c->r[13] + act::HEIGHT) - rd32(c->r[15] + 4) - (p == P_HIGH ? 0x00200000u : 0u));
    wr32(c->r[14] + 12, rd32(c->r[13] + act::DEPTH));
    c->r[0] = act::SCALE;
fields:
    wr32(c->r[14] + 16, c->r[12]);
    wr32(c->r[14] + 24, c->r[12]);
    wr32(c->r[14] + 28, c->r[12]);
    wr32(c->r[14] + 32, c->r[12]);
    wr32(c->r[14] + 36, c->r[12]);
    wr32(c->r[14] + 20, 0xFFFF0000u);
    {
        const int32_t s = (int32_t)rds16(c->r[13] + c->r[0]);
        wr16(c->r[14] + 42, (uint32_t)(s + s / 2));
    }
    wr8(c->r[14] + 52, 67);
    wr8(c->r[14] + 54, c->r[12]);
    wr16(c->r[14] + 50, c->r[8]);
    wr8(c->r[14] + 55, rd8(c->r[13] + act::FACING));
    wr16(c->r[14] + 46, rd16(c->r[13] + act::DEPTH_BIAS));
    c->r[4] = c->r[14];
    GCALL(c, game::F_06077FFC, 0x0609AC9Au);
    c->r[9] -= 1;
    if (c->r[9] != 0) goto next;
    c->r[4] = SOUND;
    if (last) {
        c->r[15] += locals;
        pop_saves(c, m == M16 ? st042::SAVES_0609AD04 : st042::SAVES_0609A9AC);
        GJUMP(c, k0::F_060082B4);
    }
    GCALL(c, k0::F_060082B4, 0x0609AD9Au);
    // Mode 16 after its first burst: the second one waits for frame 1.
    if (rd8(c->r[13] + act::FRAME) == 1 && rd16(c->r[13] + act::FRAME_TIMER) == 8) {
        p = P_HIGH;
        last = true;
        goto burst;
    }
done:
    c->r[15] += locals;
    pop_saves(c, m == M16 ? st042::SAVES_0609AD04 : st042::SAVES_0609A9AC);
    RTS(c);
}

}  // namespace

// 0609A9AC: motion mode 26, the blink along the facing: a burst on the first tick of frame 0, the jump
// by the blink distance on the first tick of frame 1, a burst on its ninth; standing at the end.
SH2_ENTRY void st042_0609A9AC(sh2_ctx *c) {
    bursts(c, M26, B_TOP);
}
// 0609AB42: motion mode 27, the depth blink: bursts on the first tick of frame 0 and on the
// seventeenth of frame 1, the depth line taken just before the second; standing at the end.
SH2_ENTRY void st042_0609AB42(sh2_ctx *c) {
    bursts(c, M27, B_TOP);
}
// 0609AC00: mode 27's burst from its division by 3 (R0 = the draw modulo the width, R2 the divider).
SH2_ENTRY void st042_0609AC00(sh2_ctx *c) {
    bursts(c, M27, B_DIV3);
}
// 0609AC66: mode 27's burst object from its fields after the position (R0 = the scale's offset).
SH2_ENTRY void st042_0609AC66(sh2_ctx *c) {
    bursts(c, M27, B_FIELDS);
}
// 0609AD04: motion mode 16: a wide burst about the feet on the first tick of frame 0, a higher one on
// the ninth tick of frame 1; at the end standing, or action 5 when the gauge is below zero.
SH2_ENTRY void st042_0609AD04(sh2_ctx *c) {
    bursts(c, M16, B_TOP);
}
// 0609AD0C: mode 16 with R14 and R13 pushed, R13 = the actor and R0 = 88.
SH2_ENTRY void st042_0609AD0C(sh2_ctx *c) {
    bursts(c, M16, B_TOP, 2);
}
