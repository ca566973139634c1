// Kinds 060C88C8 and 060C9CF0: their own motion modes. Modes 26 (action 168) and 29 (actions 218 to
// 221) are the rushes: the object slides along its facing, leaves a trail effect every sixth (mode 29:
// fourth) step while faster than 2.0, and its speed drops to two thirds at the first step of each frame
// from frame 2 on; mode 29 stands still in frame 0 and skips to frame 2 on a contact in frame 1. Modes
// 27 and 28 (actions 217 and 216) place a 320-byte child in front of the object at one frame and shake
// the screen; mode 30 (action 222) keeps its child linked in +12 and holds it above the object while
// frame 2 lasts, shrinking the child's +176.
#include <initializer_list>

#include "guest/common/eng.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t STEPS = act::AX;  // the step counter of the rushes (cleared by the starter)
constexpr uint32_t TRAIL_SPEED = 0x00020000u;

// A rush's ending, trail period and return points (the remainder, the trail spawn, the division).
struct c88_rush {
    uint32_t ending;
    uint32_t period;
    bool waits;  // mode 29: frame 0 waits, a contact in frame 1 skips to frame 2
    uint32_t ret_rem, ret_spawn, ret_div;
};

constexpr c88_rush RUSH_26{vs::F_0606BB2E, 6, false, 0x060C8B86u, 0x060C8BDAu, 0x060C8BFCu};
constexpr c88_rush RUSH_29{vs::F_0606BAF8, 4, true, 0x060C8F02u, 0x060C8F3Au, 0x060C8F58u};

void c88_rush_mode(sh2_ctx *c, const sh2_reloc *m, const c88_rush &k) {
    const sh2_saves &S = vs::SAVES_060C8B4E;
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        pop_saves(c, S);
        GJUMP(c, img(m, k.ending));
    }
    if (k.waits) {
        if (rd8(a + act::FRAME) == 0) {
            pop_saves(c, S);
            RTS(c);
            return;
        }
        if (rd8(a + act::FRAME) == 1 && (rd8(a + act::CONTACTS) & 0x08u)) {
            wr8(a + act::FRAME, 2);
            wr16(a + act::FRAME_TIMER, 0);
        }
    }
    GREMAINDER(c, rd32(a + STEPS), k.period, img(m, k.ret_rem));
    if (c->r[0] == 0 && (int32_t)rd32(a + act::VX) > (int32_t)TRAIL_SPEED) {
        c->r[4] = bss(m, vs::SPAWN_REQUEST);
        const uint32_t q = c->r[4];
        wr32(q + 4, rd32(a + act::X));
        wr32(q + 8, rd32(a + act::HEIGHT));
        wr32(q + 12, rd32(a + act::DEPTH));
        wr16(q + 42, rd16(a + act::SCALE));
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS));
        GCALL(c, img(m, vs::F_06079660), img(m, k.ret_spawn));
    }
    wr32(a + STEPS, rd32(a + STEPS) + 1u);
    if (rd8(a + act::FRAME) > 1 && rd16(a + act::FRAME_TIMER) == 0) {
        GDIVIDE(c, rd32(a + act::VX), 3, img(m, k.ret_div));
        wr32(a + act::VX, c->r[0] << 1);
    }
    c->r[3] = rd32(a + act::VX);
    c->r[0] = act::X;
    if (rd8(a + act::FACING) != 0)
        wr32(a + c->r[0], rd32(a + c->r[0]) - c->r[3]);
    else
        wr32(a + c->r[0], rd32(a + c->r[0]) + c->r[3]);
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// Mode 26: the rush of action 168, a trail every sixth step, standing low (action 18) at the end.
SH2_BODY(eng_060C8B4E, vs::F_060C8B4E)
void eng_060C8B4E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c88_rush_mode(c, m, RUSH_26);
}

// Mode 29: the rushes of actions 218 to 221, a trail every fourth step, standing (action 16) at the end.
SH2_BODY(eng_060C8E7E, vs::F_060C8E7E)
void eng_060C8E7E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c88_rush_mode(c, m, RUSH_29);
}

namespace {

const sh2_saves &SC = vs::SAVES_060C8C30;

// MACL = (2 * facing - 1) * the object's x scale word (32-bit product).
void c88_forward(sh2_ctx *c, uint32_t a) {
    c->macl = (2u * rd8(a + act::FACING) - 1u) * (uint32_t)(int32_t)rds16(a + act::SCALE_X);
}

// A placed child's ending, frame, +156, shake strength and first return point.
struct c88_placed {
    uint32_t ending;
    uint8_t frame;
    uint32_t word156, strength;
    uint32_t ret;
};

constexpr c88_placed PLACED_27{vs::F_0606BB2E, 4, 64, 16, 0x060C8C70u};
constexpr c88_placed PLACED_28{vs::F_0606BAF8, 3, 32, 8, 0x060C8D8Cu};

// Modes 27 and 28 (R14 = the object, R13 = the child): at the frame's first step the child (handler
// 0607D16C; none when the table is full) 16 ahead of the object at scale 1.0, then the shake either way.
void c88_placed_mode(sh2_ctx *c, const sh2_reloc *m, const c88_placed &k) {
    push_saves(c, SC);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        pop_saves(c, SC);
        GJUMP(c, img(m, k.ending));
    }
    if (rd8(a + act::FRAME) != k.frame || rd16(a + act::FRAME_TIMER) != 0) {
        pop_saves(c, SC);
        RTS(c);
        return;
    }
    GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607D16C), img(m, k.ret), img(m, k.ret + 0x0Au));
    c->r[13] = c->r[0];
    if (c->r[13] != 0) {
        ENG_RESET_BLOCKS(13, true, img(m, k.ret + 0x14u));
        const uint32_t o = c->r[13];
        wr16(o + obj::LIFE, 32);
        wr8(o + obj::KIND, 0);
        wr8(o + act::MOTION, 27);
        wr8(o + obj::BOX_PATTERN, 1);
        wr16(o + obj::COLOUR, 0x1870);
        c88_forward(c, a);
        wr32(o + obj::X, rd32(a + act::X) - c->macl * 0x1000u);
        wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT));
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        for (uint32_t f : {act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT, act::VX}) wr32(o + f, 0);
        wr32(o + act::MOTION_WORD, k.word156);
        wr8(o + obj::FACING, rd8(a + act::FACING));
        wr16(o + obj::SCALE, rd16(a + act::SCALE));
    }
    c->r[4] = bss(m, vs::SHAKE);
    c->r[5] = k.strength;
    c->r[6] = 64;
    pop_saves(c, SC);
    GJUMP(c, img(m, vs::F_06070164));
}

}  // namespace

// Mode 27: the child at frame 4 (+156 = 64), the shake of strength 16; low standing at the end.
SH2_BODY(eng_060C8C30, vs::F_060C8C30)
void eng_060C8C30(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c88_placed_mode(c, m, PLACED_27);
}

// Mode 28: the child at frame 3 (+156 = 32), the shake of strength 8; standing at the end.
SH2_BODY(eng_060C8D4C, vs::F_060C8D4C)
void eng_060C8D4C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c88_placed_mode(c, m, PLACED_28);
}

// Mode 30 (R14 = the object, R13 = the child): at frame 2's first step the child (handler 0607F138)
// linked both ways (own +12 = it, also when none was made; its +8 = the object); on every step of frame
// 2 the linked child 8 ahead of and 80 above the object at scale 1.0, its +176 lowered by 2 once the
// frame timer is past 7, and the link dropped once the child's task state reaches 2.
SH2_BODY(eng_060C8F94, vs::F_060C8F94)
void eng_060C8F94(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, SC);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        pop_saves(c, SC);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    if (rd8(a + act::FRAME) == 2 && rd16(a + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607F138), img(m, 0x060C8FE4u), img(m, 0x060C8FEEu));
        wr32(a + obj::LINK, c->r[0]);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            ENG_RESET_BLOCKS(13, true, img(m, 0x060C9006u));
            const uint32_t o = c->r[13];
            wr16(o + obj::COLOUR, 0x1870);
            wr8(o + obj::FACING, rd8(a + act::FACING));
            wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 4u);
            wr16(o + obj::SCALE, (uint32_t)((int32_t)rds16(a + act::SCALE) / 2));
            wr16(o + act::MODE_TIMER, 64);
            wr16(o + obj::HEADING, 384);
            wr8(o + act::BIT, rd8(a + act::BIT));
            wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr32(o + obj::PARENT, a);
            GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, 0x060C9074u), a, c->r[13]);
        }
    }
    if (rd8(a + act::FRAME) == 2 && rd32(a + obj::LINK) != 0) {
        c->r[13] = rd32(a + obj::LINK);
        const uint32_t o = c->r[13];
        if (rd16(o + tsk::STATE) >= 2) wr32(a + obj::LINK, 0);
        c88_forward(c, a);
        wr32(o + obj::X, rd32(a + act::X) - c->macl * 0x800u);
        wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)(int32_t)rds16(a + act::SCALE_Y) * 0x5000u);
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        if ((int32_t)rds16(a + act::FRAME_TIMER) > 7) wr16(o + obj::HEADING, rd16(o + obj::HEADING) - 2u);
    }
    pop_saves(c, SC);
    RTS(c);
}
