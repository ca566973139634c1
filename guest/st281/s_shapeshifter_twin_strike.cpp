// The shapeshifter's motion mode 28: the twin-spawn strike. Two effects behind it and sound 38 on frame
// 0's first tick, two 320-byte objects in front of it on frame 3's first tick, standing at the end.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

enum twin_entry : uint32_t { T_HEAD = 0x0609A322u, T_FIRST = 0x0609A488u };

// The signed 16-bit product the guest forms with muls.w.
uint32_t mul16(uint32_t a, uint32_t b) {
    return (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
}

// s = 2 x facing - 1.
uint32_t side(uint32_t a) {
    return 2u * rd8(a + act::FACING) - 1u;
}

// The object's records cleared (R13 the object) and +160 = R12; then R0 = 124, R1 = X, R2 = R3 =
// s x +166.
bool clear_object(sh2_ctx *c, uint32_t ret) {
    GCALL_BOOL(c, game::F_0606CCFC, ret);
    c->r[4] = c->r[13] + 76u;
    GCALL_BOOL(c, game::F_0606CD04, ret + 0x08u);
    c->r[4] = c->r[13] + 100u;
    GCALL_BOOL(c, game::F_0606CD3A, ret + 0x10u);
    c->r[4] = c->r[13] + 120u;
    GCALL_BOOL(c, game::F_0606CD5C, ret + 0x18u);
    c->r[4] = c->r[13] + 196u;
    GCALL_BOOL(c, game::F_0606CDB8, ret + 0x20u);
    wr16(c->r[13] + act::COLOUR, c->r[12]);
    c->r[0] = act::X;
    c->r[1] = rd32(c->r[14] + act::X);
    c->r[3] = c->r[2] = mul16(side(c->r[14]), rd16(c->r[14] + act::SCALE_X));
    return true;
}

// The object's fields from R1 = X and R3 = s x +166: in front by kx, above by ky, the actor's look
// and stats' owner.
void object_fields(sh2_ctx *c, uint32_t kx, uint32_t ky) {
    const uint32_t a = c->r[14], b = c->r[13];
    wr32(b + act::X, c->r[1] - mul16(c->r[3], kx));
    wr32(b + act::HEIGHT, rd32(a + act::HEIGHT) - mul16(rd16(a + act::SCALE_Y), ky));
    wr32(b + act::DEPTH, rd32(a + act::DEPTH));
    wr8(b + act::FACING, rd8(a + act::FACING));
    wr16(b + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(b + act::SCALE, rd16(a + act::SCALE));
    wr16(b + act::MODE_TIMER, 16);
    wr16(b + 176, 256);  // the object's +176
    wr8(b + act::BIT, rd8(a + act::BIT));
    wr8(b + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(b + 8, a);
    c->r[4] = a;
    c->r[5] = b;
}

}  // namespace

// 0609A322: mode 28, R4 = the actor (R14; R13 the request or the object, R12 = 6224). 0609A488: the
// first object's fields after its allocation (R0 = 124, R1 = X, R2 = R3 = s x +166, the frame pushed).
SH2_INNER(st281_shapeshifter_twin_strike, 0x0609A322u, 0x0609A488u)
void st281_shapeshifter_twin_strike(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0, q = game::SPAWN_REQUEST;
    if (e == T_FIRST) goto first;
    push_saves(c, st281::SAVES_0609A322);
    c->r[14] = c->r[4];
    c->r[12] = 6224;
    a = c->r[14];
    if (rds8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        pop_saves(c, st281::SAVES_0609A322);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(a + act::FRAME) == 0 && rd16(a + act::FRAME_TIMER) == 0) {
        c->r[13] = q;
        const uint32_t scale = rd16(a + act::SCALE);
        wr32(q + 4, rd32(a + act::X) + mul16(mul16(side(a), scale), 0x1A00));
        wr32(q + 8, rd32(a + act::HEIGHT) - mul16(scale, 0x5800));
        wr32(q + 12, rd32(a + act::DEPTH));
        for (uint32_t o = 36; o >= 16; o -= 4) wr32(q + o, 0);
        wr16(q + 42, sx16(scale) + (uint32_t)((int32_t)sx16(scale) / 2));
        wr8(q + 52, 17);
        wr8(q + 54, 0);
        wr16(q + 50, c->r[12]);
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS) - 1u);
        GCALL_ARGS(c, game::F_06077FFC, 0x0609A3CEu, q);
        wr8(q + 52, 5);
        wr16(q + 46, rd16(a + act::DEPTH_BIAS));
        GCALL_ARGS(c, game::F_060780CA, 0x0609A3DCu, q);
        GCALL_ARGS(c, k0::F_060082B4, 0x0609A3E2u, 38u);
    }
    if (rd16(a + act::FRAME_TIMER) != 0 || rd8(a + act::FRAME) != 3) {
        pop_saves(c, st281::SAVES_0609A322);
        RTS(c);
    }
    GNEW_TASK(c, 320u, 176u, 528u, game::F_0607D306, 0x0609A43Cu, 0x0609A44Au);
    c->r[13] = c->r[0];
    if (c->r[13] != 0) {
        c->r[4] = c->r[13];
        if (!clear_object(c, 0x0609A454u)) return;
    first:
        object_fields(c, 0x2800, 0x4600);
        GCALL(c, game::F_0606F434, 0x0609A4DAu);
    }
    GNEW_TASK(c, 320u, 176u, 528u, game::F_0607D306, 0x0609A4F0u, 0x0609A4FEu);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        pop_saves(c, st281::SAVES_0609A322);
        RTS(c);
    }
    c->r[4] = c->r[13];
    if (!clear_object(c, 0x0609A508u)) return;
    object_fields(c, 0x2000, 0x3C00);
    pop_saves(c, st281::SAVES_0609A322);
    GJUMP(c, game::F_0606F434);
}
