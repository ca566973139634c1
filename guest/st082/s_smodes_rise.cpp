// The special kind's motion cases 17 to 19: the rise (puffs every twentieth tick of the first sixteen
// animation frames, the climb while frame 16 lasts, the hover at the end), the single child in front of
// it, and the rising ring (puffs sized by its stat during frames 0 to 2, and in frame 2 a shot on every
// even timer value from a point going round a circle about it, each flying upward).
#include "guest/st082/smodes.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_inner.h"

namespace {

constexpr uint32_t SINGLE_HANDLER = game::F_0607C074;  // GAME.BIN's handler of the single child
constexpr uint32_t RING_HANDLER = game::F_0607B5EA;    // GAME.BIN's handler of the ring's shots
constexpr uint32_t L_SIN = 0, L_COS = 4, L_BYTES = 8;  // the ring's locals (from R15)

// ---- The rising ring (R13 the actor, R14 the shot; R9 = R11 = power, R10 = 256, R12 = 0) ----

enum ring_from : uint32_t {
    // 060A0B32: case 19, the rising ring (R4 = the actor): R14 pushed, then on in 060A0B34.
    G_START = 0x060A0B32u,
    // 060A0B34: the rest of its frame (R14 pushed), the end test, the puffs and the shots.
    G_REST = 0x060A0B34u,
    // 060A0C18: the puff's drawing order (R4 = the request, R0 = 46, R3 = the value), its spawn, the count
    // and the shots.
    G_PUFF_LAST = 0x060A0C18u,
    // 060A0C7E: the shot's records (R3 = the record count's routine, R4 = 320, the locals set) and its
    // fields.
    G_SHOT = 0x060A0C7Eu,
};

void ring_leave(sh2_ctx *c) {
    c->r[15] += L_BYTES;
    pop_saves(c, st082::SAVES_060A0B32);
    RTS(c);
}

}  // namespace

SH2_INNER(st082_ring_body, 0x060A0B32u, 0x060A0B34u, 0x060A0C18u, 0x060A0C7Eu)
void st082_ring_body(sh2_ctx *c, uint32_t from) {
    uint32_t a, o;
    switch (from) {
    case G_START: break;
    case G_REST: goto rest;
    case G_PUFF_LAST: goto puff_last;
    case G_SHOT: goto shot;
    }
    push(c, c->r[14]);
rest:
    push_saves(c, st082::SAVES_060A0B32, 1);
    c->r[15] -= L_BYTES;
    c->r[13] = c->r[4];
    c->r[10] = 256;
    c->r[11] = (uint32_t)rd8(c->r[13] + act::STATS + 2) * 20u + c->r[10];
    c->r[9] = (uint32_t)(int32_t)(int16_t)c->r[11];
    c->r[12] = 0;
    if (rds8(c->r[13] + act::ANIM_END) == 1) {  // R4 still the actor
        c->r[15] += L_BYTES;
        pop_saves(c, st082::SAVES_060A0B32);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[13] + act::FRAME) >= 3) goto shots;
    GREMAINDER(c, rd32(c->r[13] + act::MOTION_WORD), 20, 0x060A0B7Cu);
    if (c->r[0] != 0) goto count;
    sm_puff(c->r[13], c->r[11], c->r[9], 0x1880);
    c->r[4] = game::SPAWN_REQUEST;
    c->r[0] = 46;
    c->r[3] = rd16(c->r[13] + act::DEPTH_BIAS);
puff_last:
    // R4 = the request, R0 = 46, R3 = its drawing order.
    wr16(c->r[4] + c->r[0], c->r[3]);
    GCALL(c, game::F_06077FFC, 0x060A0C20u);
count:
    wr32(c->r[13] + act::MOTION_WORD, rd32(c->r[13] + act::MOTION_WORD) + 1);
shots:
    if (rd8(c->r[13] + act::FRAME) != 2) return ring_leave(c);
    GREMAINDER(c, (uint32_t)rds16(c->r[13] + act::FRAME_TIMER), 64, 0x060A0C3Au);
    if (c->r[0] == 0) GCALL_ARGS(c, k0::F_060082B4, 0x060A0C44u, 34);
    GREMAINDER(c, (uint32_t)rds16(c->r[13] + act::FRAME_TIMER), 2, 0x060A0C4Eu);
    if (c->r[0] != 0) return ring_leave(c);
    GCALL_ARGS(c, k0::F_06009764, 0x060A0C62u, ((uint32_t)rds16(c->r[13] + act::FRAME_TIMER) << 5) & 0x3FFu);
    wr16(c->r[15] + L_SIN, c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, 0x060A0C72u, ((uint32_t)rds16(c->r[13] + act::FRAME_TIMER) << 5) & 0x3FFu);
    wr16(c->r[15] + L_COS, c->r[0]);
    c->r[3] = k0::F_060094F4;
    c->r[4] = SM_CHILD_BYTES;
shot:
    // R3 = the record count's routine, R4 = 320, the locals set.
    GCALL(c, c->r[3], 0x060A0C82u);
    GCALL_ARGS(c, k0::F_06009478, 0x060A0C92u, SM_CHILD_LO, SM_CHILD_HI, c->r[0], RING_HANDLER);
    if (c->r[0] == 0) return ring_leave(c);
    c->r[14] = c->r[0];
    SM_BLOCKS(c, 14, 0x060A0CA2u, 0x060A0CAAu, 0x060A0CB2u, 0x060A0CBAu, 0x060A0CC2u);
    o = c->r[14];
    wr8(o + obj::KIND, 1);
    wr8(o + obj::ANIMATION, 10);
    wr8(o + obj::STEP, 35);
    wr16(o + obj::COLOUR, 0x1880);
    GDIVIDE(c, c->r[9], 32, 0x060A0CD0u);
    c->r[9] = c->r[0] << 2;  // the radius k; power stays in R11
    GDIVIDE(c, (uint32_t)((int32_t)rds16(c->r[13] + act::SCALE_X) * rds16(c->r[15] + L_SIN)), c->r[10],
            0x060A0CE8u);
    a = c->r[13];
    wr32(c->r[14] + obj::X, rd32(a + act::X) + c->r[9] * c->r[0]);
    wr32(c->r[14] + obj::HEIGHT, rd32(a + act::HEIGHT));
    GDIVIDE(c, (uint32_t)((int32_t)rds16(c->r[15] + L_COS) * rds16(c->r[13] + act::SCALE_Y)), c->r[10],
            0x060A0D0Cu);
    a = c->r[13];
    o = c->r[14];
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH) - c->r[9] * c->r[0]);
    wr32(o + obj::VX, c->r[12]);
    wr32(o + obj::VHEIGHT, 0u - (c->r[11] << 10));
    for (uint32_t off : {144u, 156u, 152u, 148u}) wr32(o + off, c->r[12]);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::HEADING, c->r[12]);
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    wr16(o + obj::SCALE, c->r[11]);
    wr16(o + obj::LIFE, 0x20);
    wr8(o + obj::BIT, rd8(a + act::BIT) - 4);
    wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    c->r[4] = a;
    c->r[5] = o;
    c->r[15] += L_BYTES;
    pop_saves(c, st082::SAVES_060A0B32);
    GJUMP(c, game::F_0606F434);
}

// 060A0988: case 17, the rise (R4 = the actor): 8.0 up each tick of frame 16; during frames 0 to 15 a
// puff whenever the tick counter +156 is a multiple of 20, the counter counted; the hover at the end.
SH2_ENTRY void st082_060A0988(sh2_ctx *c) {
    push_saves(c, st082::SAVES_060A0988);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::FRAME) == 16)
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + 0xFFF80000u);
    if (rd8(c->r[14] + act::FRAME) < 16) {
        GREMAINDER(c, rd32(c->r[14] + act::MOTION_WORD), 20, 0x060A09ACu);
        if (c->r[0] == 0) {
            const uint32_t k = (uint32_t)rds16(c->r[14] + act::SCALE);
            sm_puff(c->r[14], k, k, 0x1850);
            GCALL_ARGS(c, game::F_06077FFC, 0x060A0A0Cu, game::SPAWN_REQUEST);
        }
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + 1);
    }
    c->r[4] = c->r[14];
    const bool end = rds8(c->r[14] + act::ANIM_END) == 1;
    pop_saves(c, st082::SAVES_060A0988);
    if (end) GJUMP(c, st082::F_0609EFD8);
    RTS(c);
}

// 060A0A38: case 18, the single child (R4 = the actor): standing at the end of the animation; on frame
// 2's first tick one child at the actor, 64.0 up, with no owner and no stats.
SH2_ENTRY void st082_060A0A38(sh2_ctx *c) {
    uint32_t a, o;
    push_saves(c, st082::SAVES_060A0A38);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        pop_saves(c, st082::SAVES_060A0A38);
        GJUMP(c, game::F_0606AA00);
    }
    if (sm_first_tick(c->r[13], 2)) {
        GNEW_TASK(c, SM_CHILD_BYTES, SM_CHILD_LO, SM_CHILD_HI, SINGLE_HANDLER, 0x060A0A5Eu, 0x060A0A6Au);
        c->r[14] = c->r[0];
        if (c->r[14] != 0) {
            SM_BLOCKS(c, 14, 0x060A0A7Au, 0x060A0A82u, 0x060A0A8Au, 0x060A0A92u, 0x060A0A9Au);
            a = c->r[13];
            o = c->r[14];
            wr16(o + obj::LIFE, 0x20);
            wr8(o + obj::KIND, 0);
            wr8(o + obj::STEP, 28);
            wr8(o + obj::BOX_PATTERN, 3);
            wr16(o + obj::COLOUR, 0x1850);
            wr32(o + obj::X, rd32(a + act::X));
            wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - ((uint32_t)rds16(a + act::SCALE_Y) << 14));
            wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
            for (uint32_t off : {152u, 148u, 144u, 140u, 136u}) wr32(o + off, 0);
            wr32(o + obj::ADEPTH, 0x20);
            wr8(o + obj::FACING, rd8(a + act::FACING));
            wr16(o + obj::SCALE, rd16(a + act::SCALE));
        }
    }
    pop_saves(c, st082::SAVES_060A0A38);
    RTS(c);
}
