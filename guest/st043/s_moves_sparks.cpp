// Two moves of the stage's characters that throw out small sparks with sound 54: the spark run (a
// spark in front on every tick while the character moves on) and the charged leap (a randomly aimed
// spark every second tick of frame 0, then a flight to the floor).
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/moves.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

enum run_from : uint32_t {
    // 0609B4F2: the spark run, R4 = the actor; the falling action at the animation's end.
    R_HEAD = 0x0609B4F2u,
    // 0609B552: its spark after the X (the frame pushed, R14 the actor), and the move.
    R_SPARK_REST = 0x0609B552u,
    // 0609B5C0: its speed's acceleration (the frame pushed, R14 the actor), the move not made.
    R_ACCEL = 0x0609B5C0u,
};

}  // namespace

// Spark run: R14 the actor.
SH2_INNER(st043_run_body, 0x0609B4F2u, 0x0609B552u, 0x0609B5C0u)
void st043_run_body(sh2_ctx *c, uint32_t from) {
    if (from == R_SPARK_REST) goto spark_rest;
    if (from == R_ACCEL) goto accel;
    push_saves(c, st043::SAVES_0609B4F2);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st043::SAVES_0609B4F2);
        GJUMP(c, game::F_0606AD8C);
    }
    GCALL_ARGS(c, k0::F_060082B4, 0x0609B50Au, 54u);
    {
        const uint32_t a = c->r[14];
        const uint32_t dir = 2u * rd8(a + act::FACING) - 1u;
        wr32(game::SPAWN_REQUEST + 4, rd32(a + act::X) - dir * (uint32_t)rds16(a + act::SCALE_X) * 0x800u);
    }
spark_rest : {
    const uint32_t a = c->r[14], s = game::SPAWN_REQUEST;
    wr32(s + 8, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x3400u);
    wr32(s + 12, rd32(a + act::DEPTH));
    for (uint32_t off : {24u, 20u, 16u}) wr32(s + off, 0x00010000u);
    wr16(s + 42, rd16(a + act::SCALE));
    wr8(s + 52, 66);
    wr8(s + 54, 0);
    wr16(s + 50, 0x1840);
    wr8(s + 55, rd8(a + act::FACING));
    wr16(s + 46, rd16(a + act::DEPTH_BIAS) - 1);
    c->r[4] = s;
}
    GCALL(c, game::F_060787A4, 0x0609B5A8u);
    move_step_x(c->r[14]);
accel:
    wr32(c->r[14] + act::VX, rd32(c->r[14] + act::VX) + rd32(c->r[14] + act::AX));
    pop_saves(c, st043::SAVES_0609B4F2);
    RTS(c);
}

// 0609C2B8: the charged leap, R4 = the actor.
SH2_ENTRY void st043_0609C2B8(sh2_ctx *c) {
    push_saves(c, st043::SAVES_0609C2B8);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::FRAME) != 0) {
        const uint32_t a = c->r[14];
        move_step_x(a);
        move_fall(a);
        if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
            wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
            c->r[4] = a;
            c->macl = pop(c);
            c->pr = pop(c);
            c->r[3] = game::F_0606ACC0;
            GJUMP(c, st043::F_0609C3CC);
        }
        pop_saves(c, st043::SAVES_0609C2B8);
        RTS(c);
        return;
    }
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 2u, 0x0609C2F6u);
    if (c->r[0] != 0) {
        pop_saves(c, st043::SAVES_0609C2B8);
        RTS(c);
        return;
    }
    GCALL_ARGS(c, k0::F_060082B4, 0x0609C300u, 54u);
    {
        const uint32_t a = c->r[14], s = game::SPAWN_REQUEST;
        c->r[13] = s;
        wr32(s + 4, rd32(a + act::X));
        wr32(s + 8, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x3000u);
        wr32(s + 12, rd32(a + act::DEPTH));
    }
    GRANDOM(c, 0x0609C31Au);
    wr32(c->r[13] + 16, 0u - (uint32_t)rds16(c->r[14] + act::SCALE_X) * (c->r[0] & 0x3FFu));
    GRANDOM(c, 0x0609C332u);
    {
        const uint32_t a = c->r[14], s = c->r[13];
        wr32(s + 20, (uint32_t)rds16(a + act::SCALE_Y) * ((c->r[0] & 0x7FFu) - 1024u));
        for (uint32_t off : {24u, 36u, 32u, 28u}) wr32(s + off, 0);
        wr16(s + 42, rd16(a + act::SCALE) * 2u);
        wr8(s + 52, 66);
        wr8(s + 54, 1);
        wr16(s + 50, 0x1840);
        wr8(s + 55, rd8(a + act::FACING));
        wr16(s + 46, rd16(a + act::DEPTH_BIAS) - 1);
        c->r[4] = s;
    }
    pop_saves(c, st043::SAVES_0609C2B8);
    GJUMP(c, game::F_06077FFC);
}

// 0609C3CC: R12, R13 and R14 popped, on to the routine at R3.
SH2_ENTRY void st043_0609C3CC(sh2_ctx *c) {
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}
