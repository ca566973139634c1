// The character's special-move motion modes that release child objects: 31 one projectile at step 2's
// first tick, fast or slow by the variant +148; 32 a spark every fourth tick of step 4's first 32, each
// with sound 29 and an effect object; 33 one object placed 64.0, 160.0 or 320.0 in front by the variant,
// with sound 31. Each ends at the animation's end in a standing action. Frames: mode 31 R14, R13, PR,
// MACL; mode 32 R14, R13, R12, PR, MACL; mode 33 R14, R13, PR; R13 = the actor, R14 = the child, R12 = 0
// in mode 32. The return points of the calls are chosen inside the routines.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609B63A: the spark request's tail (R4 = the request, R14 = the spark, R2 = the object's action).
SH2_SAME(0x0609B63A, st042_0609BB5A)  // the spark request's last fields, the frame popped, the spawn

namespace {

constexpr uint32_t REQ = game::SPAWN_REQUEST;

int32_t sign_of(uint32_t a) {
    return 2 * (int32_t)rds8(a + act::FACING) - 1;
}
void leave(sh2_ctx *c, const sh2_saves &s) {
    pop_saves(c, s);
    RTS(c);
}
void tail(sh2_ctx *c, const sh2_saves &s, uint32_t to) {
    pop_saves(c, s);
    GJUMP(c, to);
}
// The child's speeds and accelerations +156 to +140 cleared, in that order.
void still(uint32_t o) {
    wr32(o + obj::ADEPTH, 0);
    wr32(o + obj::AHEIGHT, 0);
    wr32(o + obj::AX, 0);
    wr32(o + obj::VDEPTH, 0);
    wr32(o + obj::VHEIGHT, 0);
}

}  // namespace

// 0609B2FC: mode 31 of actor R4.
SH2_ENTRY void st251_0609B2FC(sh2_ctx *c) {
    uint32_t *r = c->r;
    const sh2_saves &S = st251::SAVES_0609B2FC;
    push_saves(c, S);
    r[13] = r[4];
    if (rd8(r[13] + act::ANIM_END) == 1) {
        r[4] = r[13];
        return tail(c, S, game::F_0606AA36);
    }
    if (rd8(r[13] + act::FRAME) != 2 || rd16(r[13] + act::FRAME_TIMER) != 0) return leave(c, S);
    GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607BA42, 0x0609B324u, 0x0609B330u);
    r[14] = r[0];
    if (r[14] == 0) return leave(c, S);
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609B33Cu, r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609B344u, r[14] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609B34Cu, r[14] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609B354u, r[14] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609B35Cu, r[14] + 196);
    {
        const uint32_t a = r[13], o = r[14];
        wr8(o + obj::KIND, 0);
        wr8(o + act::ACTION, 66);
        wr8(o + act::MOTION, 6);
        wr16(o + obj::COLOUR, 0x1840);
        wr32(o + obj::X, rd32(a + act::X) - ((uint32_t)(sign_of(a) * (int32_t)rds16(a + act::SCALE)) << 13));
        wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT));
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        const bool directed = rd32(a + act::AX) != 0;
        wr32(o + obj::VX, directed ? 0x60000u : 0x20000u);
        wr8(o + act::FRAME_LEN, directed ? 3 : 6);
        wr16(o + 182, directed ? 8 : 0x20);
    }
    GDIVIDE(c, (uint32_t)(int32_t)rds16(r[13] + act::SCALE), 4u, 0x0609B3D2u);
    wr16(r[14] + obj::SCALE, 3u * r[0]);
    still(r[14]);
    wr8(r[14] + obj::FACING, rd8(r[13] + act::FACING));
    wr16(r[14] + obj::DEPTH_BIAS, rd16(r[13] + act::DEPTH_BIAS));
    wr8(r[14] + act::BIT, rd8(r[13] + act::BIT));
    wr8(r[14] + act::SAVED_SIDE, rd8(r[13] + act::SAVED_SIDE));
    leave(c, S);
}

// 0609B482: mode 32 of actor R4; 0609B480: the caller's R14 popped first. Inside, the frame pushed and R13
// = the actor: 0609B4F2 the step test (R0 = the step); 0609B526 the allocation (R0 = the record count, R4
// = 0xB0, R5 = 0x210); 0609B552 the third block's set-up (R14 = R4 = the spark, R2 = its routine);
// 0609B5C0 the depth (R0 = 132, R2 = the actor's depth, R3 = 4.0, R12 = 0); 0609B604 the owner and the
// stats (R3 = the stats routine, R5 = R14 = the spark).
SH2_INNER(st251_spark_mode, st251::F_0609B482, 0x0609B480u, 0x0609B4F2u, 0x0609B526u, 0x0609B552u,
          0x0609B5C0u, 0x0609B604u)
void st251_spark_mode(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    const sh2_saves &S = st251::SAVES_0609B482;
    switch (entry) {
    case 0x0609B480u: r[14] = pop(c); break;
    case 0x0609B482u: break;  // the head
    case 0x0609B4F2u: goto step_test;
    case 0x0609B526u: goto alloc;
    case 0x0609B552u: goto third_block;
    case 0x0609B5C0u: goto depth;
    case 0x0609B604u: goto owner;
    default: break;
    }
    push_saves(c, S);
    r[13] = r[4];
    r[12] = 0;
    if (rd8(r[13] + act::ANIM_END) == 1) {
        r[4] = r[13];
        return tail(c, S, game::F_0606AA00);
    }
    r[0] = rd8(r[13] + act::FRAME);
step_test:
    if (r[0] != 4 || (int32_t)rds16(r[13] + act::FRAME_TIMER) >= 32) return leave(c, S);
    GREMAINDER(c, (uint32_t)(int32_t)rds16(r[13] + act::FRAME_TIMER), 4u, 0x0609B50Au);
    if (r[0] != 0) return leave(c, S);
    GCALL_ARGS(c, k0::F_060094F4, 0x0609B51Au, 320u);
    r[4] = 0xB0, r[5] = 0x210;
alloc:
    r[6] = r[0], r[7] = game::F_0607B5EA;
    GCALL(c, k0::F_06009478, 0x0609B52Au);
    r[14] = r[0];
    if (r[14] == 0) return leave(c, S);
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609B536u, r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609B53Eu, r[14] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609B546u, r[14] + 100);
    r[4] = r[14], r[2] = game::F_0606CD5C;
third_block:
    r[4] += 120;
    GCALL(c, r[2], 0x0609B556u);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609B55Eu, r[14] + 196);
    wr8(r[14] + obj::KIND, 1);
    wr8(r[14] + act::ACTION, 7);
    wr8(r[14] + act::MOTION, 4);
    wr16(r[14] + obj::COLOUR, 0x40);
    wr32(r[14] + obj::X,
         rd32(r[13] + act::X) - ((uint32_t)(sign_of(r[13]) * (int32_t)rds16(r[13] + act::SCALE_X)) << 13));
    GRANDOM(c, 0x0609B592u);
    GBINARY(c, k0::F_0601B86C, r[0], 48u, 0x0609B59Cu);
    wr32(r[14] + obj::HEIGHT,
         rd32(r[13] + act::HEIGHT) -
             ((uint32_t)((int32_t)rds16(r[13] + act::SCALE_Y) * (int32_t)(r[0] + 8)) << 8));
    r[0] = act::DEPTH, r[2] = rd32(r[13] + act::DEPTH), r[3] = 0x40000, r[12] = 0;
depth:
    wr32(r[14] + r[0], r[2]);
    wr32(r[14] + obj::VX, r[3]);
    wr32(r[14] + obj::ADEPTH, r[12]);
    wr32(r[14] + obj::AHEIGHT, r[12]);
    wr32(r[14] + obj::AX, r[12]);
    wr32(r[14] + obj::VDEPTH, r[12]);
    wr32(r[14] + obj::VHEIGHT, r[12]);
    wr8(r[14] + obj::FACING, rd8(r[13] + act::FACING));
    wr16(r[14] + obj::DEPTH_BIAS, rd16(r[13] + act::DEPTH_BIAS) + 1u);
    wr16(r[14] + obj::SCALE, rd16(r[13] + act::SCALE));
    wr16(r[14] + 182, 48);
    wr8(r[14] + act::BIT, rd8(r[13] + act::BIT));
    wr8(r[14] + act::SAVED_SIDE, rd8(r[13] + act::SAVED_SIDE));
    r[3] = game::F_0606F434, r[5] = r[14];
owner:
    wr32(r[14] + 8, r[13]);
    GCALL_ARGS(c, r[3], 0x0609B60Cu, r[13], r[5]);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609B614u, 29u);
    // The spark's effect object.
    r[4] = REQ;
    wr32(r[4] + 4, rd32(r[14] + obj::X));
    wr32(r[4] + 8, rd32(r[14] + obj::HEIGHT));
    wr32(r[4] + 12, rd32(r[14] + obj::DEPTH));
    for (uint32_t off = 36; off >= 16; off -= 4) wr32(r[4] + off, 0);
    wr16(r[4] + 42, rd16(r[14] + obj::SCALE));
    r[2] = 16;
    st042_0609BB5A(c);
}

// 0609B6CC: mode 33 of actor R4. Inside, the frame pushed, R13 = the actor: 0609B704 the spawn test (T =
// the first tick); 0609B744 the last block's set-up (R14 = the object); 0609B782, 0609B7B2, 0609B7E2 the
// placements of variants 0 (R0 = 187), 1 (R2 = the facing sign x 0x140000) and 2 (R0 = 124, R1 = the X);
// 0609B80E the common tail (R0 = 174, R3 = the actor's +174, R4 = 31).
SH2_INNER(st251_placed_mode, st251::F_0609B6CC, 0x0609B704u, 0x0609B744u, 0x0609B782u, 0x0609B7B2u,
          0x0609B7E2u, 0x0609B80Eu)
void st251_placed_mode(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    const sh2_saves &S = st251::SAVES_0609B6CC;
    switch (entry) {
    case 0x0609B704u: goto spawn_test;
    case 0x0609B744u: goto last_block;
    case 0x0609B782u: goto variant_0;
    case 0x0609B7B2u: goto variant_1;
    case 0x0609B7E2u: goto variant_2;
    case 0x0609B80Eu: goto common_tail;
    default: break;
    }
    push_saves(c, S);
    r[13] = r[4];
    if (rd8(r[13] + act::ANIM_END) == 1) {
        r[4] = r[13];
        return tail(c, S, game::F_0606AA00);
    }
    if (rd8(r[13] + act::FRAME) != 2) return leave(c, S);
    c->t = rd16(r[13] + act::FRAME_TIMER) == 0;
spawn_test:
    if (!c->t) return leave(c, S);
    GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607C524, 0x0609B714u, 0x0609B720u);
    r[14] = r[0];
    if (r[14] == 0) return leave(c, S);
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609B72Cu, r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609B734u, r[14] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609B73Cu, r[14] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609B744u, r[14] + 120);
last_block:
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609B74Cu, r[14] + 196);
    wr8(r[14] + obj::KIND, 0);
    wr8(r[14] + act::ACTION, 70);
    wr8(r[14] + act::MOTION, 20);
    wr16(r[14] + obj::COLOUR, 80);
    wr32(r[14] + obj::HEIGHT, rd32(r[13] + act::HEIGHT));
    wr32(r[14] + obj::DEPTH, rd32(r[13] + act::DEPTH));
    wr8(r[14] + act::FRAME_LEN, 2);
    switch (rd32(r[13] + act::AX)) {
    case 0:
        r[0] = act::FACING;
    variant_0:
        wr32(r[14] + obj::X,
             rd32(r[13] + act::X) - (uint32_t)((2 * (int32_t)rds8(r[13] + r[0]) - 1) * 0x400000));
        break;
    case 1:
        r[2] = (uint32_t)(sign_of(r[13]) * 0x140000);
    variant_1:
        wr32(r[14] + obj::X, rd32(r[13] + act::X) - (r[2] << 3));
        break;
    case 2:
        r[0] = obj::X, r[1] = rd32(r[13] + act::X) - (uint32_t)(sign_of(r[13]) * 0x1400000);
    variant_2:
        wr32(r[14] + r[0], r[1]);
        break;
    default: break;
    }
    still(r[14]);
    wr32(r[14] + obj::VX, 0);
    wr8(r[14] + obj::FACING, rd8(r[13] + act::FACING));
    wr16(r[14] + obj::SCALE, rd16(r[13] + act::SCALE));
    r[0] = obj::DEPTH_BIAS, r[3] = rd16(r[13] + act::DEPTH_BIAS), r[4] = 31;
common_tail:
    wr16(r[14] + r[0], r[3]);
    wr8(r[14] + act::BIT, rd8(r[13] + act::BIT));
    wr8(r[14] + act::SAVED_SIDE, rd8(r[13] + act::SAVED_SIDE));
    tail(c, S, k0::F_060082B4);
}
