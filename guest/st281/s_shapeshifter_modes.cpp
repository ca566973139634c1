// The shapeshifter's simple motion modes: 27 (the run-up, ending in the fall and a re-run of the
// reactions), 30 (the steerable flight), 31 (the half circle), 32 (the drift, ST242.BIN's code), 33 (the
// steerable jump) and 34 (the dive with its landing effect).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st242_060A2112(sh2_ctx *c);
void st281_0609A930(sh2_ctx *c);

// 0609AAC6: mode 32: the fall or the landing once the animation ends, else X along the facing and the
// height by the speeds.
SH2_SAME(0x0609AAC6, st242_060A2112)

namespace {

// X by the horizontal speed along the facing.
void move_x(uint32_t a) {
    const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) != 0 ? x - v : x + v);
}

}  // namespace

// 0609A2C2: mode 27, R4 = the actor: X along the facing and the height by the vertical speed; once the
// animation ends, or in action 23 at a new press of 0x0002, the fall with the reactions run again for
// check bit 0x10.
SH2_ENTRY void st281_0609A2C2(sh2_ctx *c) {
    push_saves(c, st281::SAVES_0609A2C2);
    c->r[14] = c->r[4];
    move_x(c->r[14]);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    if (rds8(c->r[14] + act::ANIM_END) == 1 ||
        (rd8(c->r[14] + act::ACTION) == 23 && (rd16(c->r[14] + act::PRESSED) & 0x0002u))) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606AD8C, 0x0609A306u);
        wr8(c->r[14] + act::RERUN, 1);
        wr8(c->r[14] + act::CHECKS, 16);
    }
    pop_saves(c, st281::SAVES_0609A2C2);
    RTS(c);
}

// 0609A930: mode 30: the steerable climb on the moving frames, never below the floor, then the fall or
// the landing (the code other stages hold too).
SH2_SAME(0x0609A930, st281_0609A930)

// 0609A9E2: mode 31, R4 = the actor (a word of the stack for the sine): once the animation ends, the
// fall or the landing; before frame 4 the half circle of radius 320 x sine around the centre (+136,
// +144), the facing turned on frame 2's first tick, the angle stepped by +154; on frame 4 the depth back
// to its start.
SH2_ENTRY void st281_0609A9E2(sh2_ctx *c) {
    push_saves(c, st281::SAVES_0609A2C2);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, st281::SAVES_0609A2C2);
        if ((int32_t)rd32(c->r[4] + act::HEIGHT) < (int32_t)rd32(c->r[4] + act::FLOOR))
            GJUMP(c, game::F_0606AD8C);
        wr32(c->r[4] + act::HEIGHT, rd32(c->r[4] + act::FLOOR));
        GJUMP(c, game::F_0606ACC0);
    }
    if (rd8(c->r[14] + act::FRAME) < 4) {
        if (rd8(c->r[14] + act::FRAME) == 2 && rd16(c->r[14] + act::FRAME_TIMER) == 0)
            wr8(c->r[14] + act::FACING, 1 - rd8(c->r[14] + act::FACING));
        c->r[4] = rds16(c->r[14] + act::MODE_TIMER);
        GCALL(c, k0::F_06009764, 0x0609AA2Au);
        wr32(c->r[15], sx16(c->r[0]));
        c->r[4] = rds16(c->r[14] + act::MODE_TIMER);
        GCALL(c, k0::F_06009772, 0x0609AA36u);
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::VX) + 320u * rd32(c->r[15]));
        wr32(c->r[14] + act::DEPTH, rd32(c->r[14] + act::VDEPTH) + 320u * sx16(c->r[0]));
        wr16(c->r[14] + act::MODE_TIMER,
             rd16(c->r[14] + act::MODE_TIMER) + rd16(c->r[14] + act::AHEIGHT + 2));
    }
    if (rd8(c->r[14] + act::FRAME) == 4) wr32(c->r[14] + act::DEPTH, rd32(c->r[14] + act::MOTION_WORD));
    c->r[15] += 4;
    pop_saves(c, st281::SAVES_0609A2C2);
    RTS(c);
}

// 0609AB2C: mode 33, R4 = the actor: the dive at a new press of 0x0001 or 0x0004 once the climb has
// slowed below 7.0; else X steered by the held 0x0040 (smaller X) and 0x0080 (larger X) within -4.0 ..
// 4.0, the height under gravity, the landing on reaching the floor.
SH2_ENTRY void st281_0609AB2C(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if ((rd16(a + act::PRESSED) & 0x0005u) && (int32_t)rd32(a + act::VHEIGHT) > -0x70000)
        GJUMP(c, st281::F_06099F64);
    const uint32_t held = rd16(a + act::HELD);
    if ((held & 0x0040u) && (int32_t)rd32(a + act::VX) > -0x40000)
        wr32(a + act::VX, rd32(a + act::VX) - 0x8000u);
    if ((held & 0x0080u) && (int32_t)rd32(a + act::VX) < 0x40000)
        wr32(a + act::VX, rd32(a + act::VX) + 0x8000u);
    wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR)) RTS(c);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    GJUMP(c, game::F_0606ACC0);
}

namespace {
enum dive_entry : uint32_t { D_HEAD = 0x0609ABC0u, D_END = 0x0609AC66u };
}  // namespace

// 0609ABC0: mode 34, R4 = the actor: on frame 2 the dive along the facing at its vertical speed (no
// gravity); on reaching the floor the next frame at once and the landing effect. 0609AC66: the end test
// (R14 = the actor, R14 and PR pushed): standing once the animation ends.
SH2_INNER(st281_shapeshifter_dive, 0x0609ABC0u, 0x0609AC66u)
void st281_shapeshifter_dive(sh2_ctx *c, uint32_t e) {
    uint32_t q = 0;
    if (e == D_END) goto end;
    push_saves(c, st281::SAVES_0609A2C2);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::FRAME) == 2) {
        move_x(c->r[14]);
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
        if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) {
            wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
            wr16(c->r[14] + act::FRAME_TIMER, 0);
            q = game::SPAWN_REQUEST;
            wr32(q + 4, rd32(c->r[14] + act::X));
            wr32(q + 8, rd32(c->r[14] + act::HEIGHT));
            wr32(q + 12, rd32(c->r[14] + act::DEPTH));
            wr16(q + 42, rd16(c->r[14] + act::SCALE));
            wr8(q + 55, rd8(c->r[14] + act::FACING));
            wr16(q + 46, rd16(c->r[14] + act::DEPTH_BIAS));
            c->r[4] = q;
            GCALL(c, game::F_0607862C, 0x0609AC66u);
        }
    }
end:
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st281::SAVES_0609A2C2);
        GJUMP(c, game::F_0606AA00);
    }
    pop_saves(c, st281::SAVES_0609A2C2);
    RTS(c);
}
