// The shapeshifter's motion mode 29: the ring-burst leap. From frame 3 on, in the air and off the held
// frames, sound 34 every 64 ticks and a rising object on the floor at one of sixteen points of a ring
// every second tick; the landing on a held frame with its effect; standing at the end.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

enum ring_entry : uint32_t { L_HEAD = 0x0609A628u, L_FALL = 0x0609A860u };

// The signed 16-bit product the guest forms with muls.w.
uint32_t mul16(uint32_t a, uint32_t b) {
    return (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
}

// R0 = R1 op R0 through the compiler run-time routine `fn`.
bool runtime_op(sh2_ctx *c, uint32_t fn, uint32_t r1, uint32_t r0, uint32_t ret) {
    c->r[1] = r1;
    c->r[0] = r0;
    GCALL_BOOL(c, fn, ret);
    return true;
}

// One ring object at the angle (C & 0x1F) x 32 (R14 the actor, R11 its +156, the sine and cosine in
// the local halfwords); a full table skips it. False when a callee did not come back.
bool ring_object(sh2_ctx *c, uint32_t count) {
    const uint32_t a = c->r[14];
    const uint32_t angle = (count & 0x1Fu) * 32u;
    c->r[4] = angle;
    GCALL_BOOL(c, k0::F_06009764, 0x0609A6B0u);
    wr16(c->r[15], c->r[0]);
    c->r[4] = angle;
    GCALL_BOOL(c, k0::F_06009772, 0x0609A6B8u);
    wr16(c->r[15] + 2, c->r[0]);
    c->r[4] = 320;
    GCALL_BOOL(c, k0::F_060094F4, 0x0609A6C2u);
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = game::F_0607B5EA;
    GCALL_BOOL(c, k0::F_06009478, 0x0609A6D0u);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return true;
    const uint32_t b = c->r[13];
    c->r[4] = b;
    GCALL_BOOL(c, game::F_0606CCFC, 0x0609A6DAu);
    c->r[4] = b + 76u;
    GCALL_BOOL(c, game::F_0606CD04, 0x0609A6E2u);
    c->r[4] = b + 100u;
    GCALL_BOOL(c, game::F_0606CD3A, 0x0609A6EAu);
    c->r[4] = b + 120u;
    GCALL_BOOL(c, game::F_0606CD5C, 0x0609A6F2u);
    c->r[4] = b + 196u;
    GCALL_BOOL(c, game::F_0606CDB8, 0x0609A6FAu);
    wr8(b + act::KIND, 1);
    wr8(b + act::ACTION, 10);
    wr8(b + act::MOTION, 35);
    wr16(b + act::COLOUR, 6272);
    const uint32_t p = sx16(c->r[11]);
    if (!runtime_op(c, k0::F_0601B6A0, p, 32, 0x0609A71Au)) return false;
    const uint32_t q = c->r[0] * 4u;
    if (!runtime_op(c, k0::F_0601B6A0, mul16(rd16(c->r[15]), rd16(a + act::SCALE_X)), 256, 0x0609A72Eu))
        return false;
    wr32(b + act::X, rd32(a + act::X) + q * c->r[0]);
    wr32(b + act::HEIGHT, rd32(a + act::FLOOR));
    if (!runtime_op(c, k0::F_0601B6A0, mul16(rd16(c->r[15] + 2), rd16(a + act::SCALE_Y)), 256, 0x0609A74Au))
        return false;
    wr32(b + act::DEPTH, rd32(a + act::DEPTH) - q * c->r[0]);
    wr32(b + act::VX, 0);
    wr32(b + act::VHEIGHT, 0u - p * 1024u);
    wr32(b + 144, 0);
    wr32(b + act::MOTION_WORD, 0);
    wr32(b + act::AHEIGHT, 0);
    wr32(b + act::AX, 0);
    wr8(b + act::FACING, rd8(a + act::FACING));
    wr16(b + 176, 0);  // the object's +176
    wr16(b + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    wr16(b + act::SCALE, p);
    wr16(b + 182, 32);  // the object's +182
    wr8(b + act::BIT, rd8(a + act::BIT) - 4u);
    wr8(b + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    c->r[4] = a;
    c->r[5] = b;
    GCALL_BOOL(c, game::F_0606F434, 0x0609A7B8u);
    return true;
}

// The local word dropped and the frame popped.
void pop_frame(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st281::SAVES_0609A628);
}

}  // namespace

// 0609A628: mode 29, R4 = the actor (R14; R11 its +156, R12 = 0, R13 the new object; two local
// halfwords). 0609A860: the fall (R0 = 140, R1 = +140, R3 = +152, the frame pushed): the speed by the
// gravity, the height by the speed, then the landing test and the end.
SH2_INNER(st281_shapeshifter_ring_leap, 0x0609A628u, 0x0609A860u)
void st281_shapeshifter_ring_leap(sh2_ctx *c, uint32_t e) {
    uint32_t a = c->r[14];
    if (e == L_FALL) goto fall;
    push_saves(c, st281::SAVES_0609A628);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    a = c->r[14];
    c->r[11] = rd32(a + act::MOTION_WORD);
    c->r[12] = 0;
    if (rd8(a + act::PHASE) != 0 || rd8(a + act::FRAME) < 3) goto end;
    if (rd8(a + act::FRAME_LEN) != 255) {
        if (!runtime_op(c, k0::F_0601B7A4, sx16(rd16(a + act::MODE_TIMER)), 64, 0x0609A674u)) return;
        if (c->r[0] == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609A680u, 34u);
        if (!runtime_op(c, k0::F_0601B7A4, sx16(rd16(a + act::MODE_TIMER)), 2, 0x0609A690u)) return;
        if (c->r[0] == 0 && !ring_object(c, rd16(a + act::MODE_TIMER))) return;
        wr16(a + act::MODE_TIMER, rd16(a + act::MODE_TIMER) + 1u);
    }
    if ((int32_t)rd32(a + act::VHEIGHT) < 0) {
        if ((int32_t)rd32(a + act::VX) <= 0)
            wr32(a + act::VX, 0);
        else
            wr32(a + act::VX, rd32(a + act::VX) + rd32(a + act::AX));
        const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
    } else {
        wr32(a + act::AHEIGHT, 0x3000);
    }
    c->r[0] = act::VHEIGHT;
    c->r[1] = rd32(a + act::VHEIGHT);
    c->r[3] = rd32(a + act::AHEIGHT);
fall:
    c->r[1] += c->r[3];
    wr32(a + act::VHEIGHT, c->r[1]);
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + c->r[1]);
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR) && rd8(a + act::FRAME_LEN) == 255) {
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
        wr16(a + act::FRAME_TIMER, 0);
        wr8(a + act::PHASE, rd8(a + act::PHASE) + 1u);
        const uint32_t q = game::SPAWN_REQUEST;
        wr32(q + 4, rd32(a + act::X));
        wr32(q + 8, rd32(a + act::HEIGHT));
        wr32(q + 12, rd32(a + act::DEPTH));
        wr16(q + 42, rd16(a + act::SCALE));
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS));
        pop_frame(c);
        c->r[4] = q;
        GJUMP(c, game::F_0607862C);
    }
end:
    if (rds8(a + act::ANIM_END) == 1) {
        pop_frame(c);
        c->r[4] = a;
        GJUMP(c, game::F_0606AA00);
    }
    pop_frame(c);
    RTS(c);
}
