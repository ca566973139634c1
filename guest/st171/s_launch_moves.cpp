// The stage's launching moves (motion modes 27 to 36): each ends its move by standing the actor up once
// the animation has ended, and otherwise waits for one tick of one animation frame to create the
// move's objects (320-byte work blocks under a GAME.BIN handler, cleared by GAME.BIN's block routines
// and placed in front of the actor); mode 34 keeps its object (the actor's +12) and carries it while
// its frame lasts. Modes 29 and 30 create no work block: 29 waits for the end, 30 refills the gauge
// and requests one effect object through the shared spawn request.
//
// Frames: R14 (the actor), R13 (the object) and PR for the routines that create work blocks, R14 and
// PR for modes 29 and 30. The listing gives no return points of the calls: the ones below are chosen
// inside each routine, in the order of its calls.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st171/st171.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st171::SAVES_0609A6D6;
const sh2_saves &S2 = st171::SAVES_0609A6A4;
constexpr uint32_t HELD = 12;  // u32 of the actor: the carried object, 0 when none
constexpr uint32_t REQ = game::SPAWN_REQUEST;

// The direction factor of the placements: -1 for facing 0, +1 for facing 1.
uint32_t side(uint32_t a) {
    return 2u * (uint32_t)rds8(a + act::FACING) - 1u;
}
// The 16-by-16 product of the side and a halfword of the actor (the placements of modes 27 and 28).
uint32_t side16(sh2_ctx *c, uint32_t a, uint32_t off) {
    c->macl = (uint32_t)((int32_t)(int16_t)side(a) * (int32_t)rds16(a + off));
    return c->macl;
}
uint32_t side32(sh2_ctx *c, uint32_t a, uint32_t off) {
    c->macl = side(a) * (uint32_t)rds16(a + off);
    return c->macl;
}

void leave(sh2_ctx *c, const sh2_saves &s) {
    pop_saves(c, s);
    RTS(c);
}
// The frame popped, then `fn` with R4 = the actor (it returns to the dispatcher).
void hand_on(sh2_ctx *c, const sh2_saves &s, uint32_t fn) {
    c->r[4] = c->r[14];
    pop_saves(c, s);
    GJUMP(c, fn);
}
// The frame popped, then the sound request `id` (it returns to the dispatcher).
void sound_tail(sh2_ctx *c, uint32_t id) {
    pop_saves(c, S);
    c->r[4] = id;
    GJUMP(c, k0::F_060082B4);
}

bool on_tick(uint32_t a, uint8_t frame, uint16_t tick) {
    return rd8(a + act::FRAME) == frame && rd16(a + act::FRAME_TIMER) == tick;
}

// Modes 27 and 28: an effect object at `x_sign` times the side offset, with the X speed `vx`.
void effect_fields(sh2_ctx *c, uint32_t o, uint32_t a, uint32_t x_sign, uint32_t vx) {
    wr16(o + obj::LIFE, 32);
    wr8(o + obj::KIND, 0);
    wr8(o + act::MOTION, 28);
    wr8(o + obj::BOX_PATTERN, 4);
    wr16(o + obj::COLOUR, 0x1850);
    const uint32_t k = side16(c, a, act::SCALE_X);
    wr32(o + obj::X, rd32(a + act::X) - x_sign * (k * 0x2000u));
    c->macl = (uint32_t)rds16(a + act::SCALE_Y) * 0x3000u;
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    wr32(o + obj::VX, vx);
    for (uint32_t off = 152; off >= 140; off -= 4) wr32(o + off, 0);
    wr32(o + 156, 32);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::SCALE, rd16(a + act::SCALE));
}

// The side bytes the objects take from the actor.
void side_bytes(uint32_t o, uint32_t a) {
    wr8(o + obj::BIT, rd8(a + act::BIT));
    wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
}

// The two objects of mode 32: A still (its +180 16), B moving at 8.0 (+180 48).
void strike_fields(sh2_ctx *c, uint32_t o, uint32_t a, bool moving) {
    wr32(o + obj::X, rd32(a + act::X) - side32(c, a, act::SCALE_X) * 0x3000u);
    wr32(o + obj::HEIGHT, 0);
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    if (moving) {
        wr32(o + obj::VX, 0x00080000u);
        for (uint32_t off = 140; off <= 156; off += 4) wr32(o + off, 0);
    }
    wr16(o + obj::COLOUR, 0x1860);
    wr16(o + obj::SCALE, rd16(a + act::SCALE));
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(o + obj::HEADING, 0);
    wr16(o + 180, moving ? 48 : 16);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    side_bytes(o, a);
    wr32(o + obj::PARENT, a);
}

// The quarter (or three quarters) of a scale, the quotient truncated toward 0.
uint32_t quarter(uint32_t v) {
    const int32_t s = (int16_t)v;
    return (uint32_t)((s < 0 ? s + 3 : s) >> 2);
}

// The hold point of mode 34's object `o`: 36.0 in front of the actor and 50.0 above it at scale 1.0.
void hold_point(sh2_ctx *c, uint32_t o, uint32_t a, uint32_t facing) {
    c->macl = (2u * facing - 1u) * (uint32_t)rds16(a + act::SCALE_X);
    wr32(o + obj::X, rd32(a + act::X) - c->macl * 0x2400u);
    c->macl = (uint32_t)rds16(a + act::SCALE_Y) * 0x3200u;
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
}

}  // namespace

// A 320-byte object among records 0xB0..0x20F under `handler`, into R13 (0: none); `ret` is the
// record count's return point, the allocation's 12 bytes on.
#define ST171_ALLOCATE(c, handler, ret)                                                                      \
    do {                                                                                                     \
        GNEW_TASK((c), 320u, 0xB0u, 0x210u, (handler), (ret), (ret) + 0x0Cu);                                \
        (c)->r[13] = (c)->r[0];                                                                              \
    } while (0)
// GAME.BIN's clearing of the object R13's blocks; the return points 8 bytes apart from `ret`.
#define ST171_CLEAR(c, ret)                                                                                  \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606CCFC, (ret), (c)->r[13]);                                                \
        GCALL_ARGS((c), game::F_0606CD04, (ret) + 8u, (c)->r[13] + 76u);                                     \
        GCALL_ARGS((c), game::F_0606CD3A, (ret) + 16u, (c)->r[13] + 100u);                                   \
        GCALL_ARGS((c), game::F_0606CD5C, (ret) + 24u, (c)->r[13] + 120u);                                   \
        GCALL_ARGS((c), game::F_0606CDB8, (ret) + 32u, (c)->r[13] + 196u);                                   \
    } while (0)
// The actor's stats copied into the object R13.
#define ST171_STATS(c, ret) GCALL_ARGS((c), game::F_0606F434, (ret), (c)->r[14], (c)->r[13])

// 0609A6A4: motion mode 29: at the animation's end action 114 under GAME.BIN's motion mode 17.
SH2_ENTRY void st171_0609A6A4(sh2_ctx *c) {
    push_saves(c, S2);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A6B6u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609A6BEu, c->r[14]);
        wr8(c->r[14] + act::ACTION, 114);
        wr8(c->r[14] + act::MOTION, 17);
        wr8(c->r[14] + act::CROUCH, 0);
    }
    leave(c, S2);
}

// 0609A6D6: motion mode 27: one effect object on frame 2's first tick.
SH2_ENTRY void st171_0609A6D6(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) return hand_on(c, S, game::F_0606AA00);
    if (!on_tick(c->r[14], 2, 0)) return leave(c, S);
    ST171_ALLOCATE(c, game::F_0607C074, 0x0609A700u);
    if (c->r[13] != 0) {
        ST171_CLEAR(c, 0x0609A714u);
        effect_fields(c, c->r[13], c->r[14], 1, 0);
    }
    leave(c, S);
}

// 0609A80C: motion mode 28: on frame 2's first tick two effect objects on either side of the actor,
// moving apart at 4.0; the second is tried when the first found no room.
SH2_ENTRY void st171_0609A80C(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) return hand_on(c, S, game::F_0606AA00);
    if (!on_tick(c->r[14], 2, 0)) return leave(c, S);
    ST171_ALLOCATE(c, game::F_0607C074, 0x0609A868u);
    if (c->r[13] != 0) {
        ST171_CLEAR(c, 0x0609A874u);
        effect_fields(c, c->r[13], c->r[14], 1, 0x00040000u);
    }
    ST171_ALLOCATE(c, game::F_0607C074, 0x0609A934u);
    if (c->r[13] != 0) {
        ST171_CLEAR(c, 0x0609A948u);
        effect_fields(c, c->r[13], c->r[14], 0xFFFFFFFFu, 0xFFFC0000u);
    }
    leave(c, S);
}

// 0609AA18: motion mode 30: the gauge refills by a 256th of its maximum (at least 1) up to the maximum
// each frame; on the move's first tick an effect object (the stage's spawner, from the spawn request);
// at the end the actor stands and its checks 7 run again at once.
SH2_ENTRY void st171_0609AA18(sh2_ctx *c) {
    push_saves(c, S2);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    {
        const int32_t max = rds16(a + act::GAUGE_MAX);
        int32_t q = (max < 0 ? max + 255 : max) >> 8;
        if (q == 0) q = 1;
        wr16(a + act::GAUGE, rd16(a + act::GAUGE) + (uint32_t)q);
        if ((int32_t)rds16(a + act::GAUGE) > max) wr16(a + act::GAUGE, (uint32_t)max);
    }
    if (rd8(a + act::ANIM_END) == 1) {
        GCALL_ARGS(c, game::F_0606AA00, 0x0609AA5Cu, c->r[14]);
        wr8(c->r[14] + act::RERUN, 1);
        wr8(c->r[14] + act::CHECKS, 7);
        return leave(c, S2);
    }
    if (!on_tick(a, 0, 0)) return leave(c, S2);
    wr32(REQ + 4, rd32(a + act::X));
    wr32(REQ + 8, rd32(a + act::HEIGHT));
    wr32(REQ + 12, rd32(a + act::DEPTH));
    for (uint32_t off = 36; off >= 16; off -= 4) wr32(REQ + off, 0);
    wr16(REQ + 42, rd16(a + act::SCALE));
    wr8(REQ + 52, 255);
    wr16(REQ + 50, (rd16(a + act::COLOUR) + 16u) | 0x1800u);
    wr8(REQ + 55, rd8(a + act::FACING));
    wr16(REQ + 44, 0);
    wr16(REQ + 46, rd16(a + act::DEPTH_BIAS) - 1u);
    pop_saves(c, S2);
    c->r[4] = REQ;
    GJUMP(c, st171::F_0609EA5C);
}

// 0609AAEE: motion mode 31: on frame 2's first tick a missile object on the ground 48.0 in front of
// the actor, owned by it with its stats, then sound 32.
SH2_ENTRY void st171_0609AAEE(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) return hand_on(c, S, game::F_0606AA00);
    if (!on_tick(c->r[14], 2, 0)) return leave(c, S);
    ST171_ALLOCATE(c, game::F_0607D306, 0x0609AB18u);
    if (c->r[13] == 0) return leave(c, S);
    ST171_CLEAR(c, 0x0609AB2Cu);
    {
        const uint32_t o = c->r[13], a = c->r[14];
        wr16(o + obj::COLOUR, 0x1860);
        const uint32_t k = side16(c, a, act::SCALE_X);
        wr32(o + obj::X, rd32(a + act::X) - k * 0x3000u);
        wr32(o + obj::HEIGHT, 0);
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        wr8(o + obj::FACING, rd8(a + act::FACING));
        wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(o + obj::SCALE, rd16(a + act::SCALE));
        wr16(o + 180, 32);
        wr16(o + obj::HEADING, 0);
        side_bytes(o, a);
        wr32(o + obj::PARENT, a);
    }
    ST171_STATS(c, 0x0609ABD6u);
    sound_tail(c, 32);
}

// 0609ABFC: motion mode 32: on frame 2's first tick a still missile object and sound 32, on its tick 16
// a moving beam carrier and sound 32; both on the ground 48.0 in front, owned, with the stats.
SH2_ENTRY void st171_0609ABFC(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) return hand_on(c, S, game::F_0606AA00);
    if (on_tick(c->r[14], 2, 0)) {
        ST171_ALLOCATE(c, game::F_0607D306, 0x0609AC24u);
        if (c->r[13] != 0) {
            ST171_CLEAR(c, 0x0609AC3Cu);
            strike_fields(c, c->r[13], c->r[14], false);
            ST171_STATS(c, 0x0609AC90u);
            GCALL_ARGS(c, k0::F_060082B4, 0x0609AC98u, 32u);
        }
    }
    if (!on_tick(c->r[14], 2, 16)) return leave(c, S);
    ST171_ALLOCATE(c, game::F_0607DBEE, 0x0609ACC4u);
    if (c->r[13] == 0) return leave(c, S);
    ST171_CLEAR(c, 0x0609ACD8u);
    strike_fields(c, c->r[13], c->r[14], true);
    ST171_STATS(c, 0x0609AE38u);
    sound_tail(c, 32);
}

// 0609AE52: motion mode 33: on frame 1's first tick a large object 36.0 in front of the actor and
// 50.0 above (at scale 1.0) moving forward at 4.0, owned, with the stats; sound 29, then its effect
// through GAME.BIN's spawner (the request's owner and its +40 and +48 as earlier users left them).
SH2_ENTRY void st171_0609AE52(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) return hand_on(c, S, game::F_0606AA00);
    if (!on_tick(c->r[14], 1, 0)) return leave(c, S);
    ST171_ALLOCATE(c, game::F_0607B5EA, 0x0609AE7Au);
    if (c->r[13] == 0) return leave(c, S);
    ST171_CLEAR(c, 0x0609AE8Eu);
    {
        const uint32_t o = c->r[13], a = c->r[14];
        wr8(o + obj::ANIMATION, 7);
        wr32(o + obj::X, rd32(a + act::X) - side32(c, a, act::SCALE_X) * 0x2400u);
        c->macl = (uint32_t)rds16(a + act::SCALE_Y) * 0x3200u;
        wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        wr32(o + obj::VX, rd8(a + act::FACING) == 0 ? 0x00040000u : 0xFFFC0000u);
        wr32(o + 140, 0);
        wr32(o + 144, 0);
        wr32(o + 148, 0x8000);
        wr32(o + 152, 0x8000);
        wr32(o + 156, 0x8000);
        wr16(o + obj::COLOUR, 64);
        wr16(o + obj::SCALE, rd16(a + act::SCALE));
        wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(o + obj::LIFE, 64);
        wr8(o + obj::KIND, 1);
        wr8(o + obj::FACING, rd8(a + act::FACING));
        side_bytes(o, a);
        wr8(o + act::MOTION, 5);
        wr32(o + obj::PARENT, a);
    }
    ST171_STATS(c, 0x0609AFBAu);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609AFC2u, 29u);
    {
        const uint32_t o = c->r[13];
        wr32(REQ + 4, rd32(o + obj::X));
        wr32(REQ + 8, rd32(o + obj::HEIGHT));
        wr32(REQ + 12, rd32(o + obj::DEPTH));
        for (uint32_t off = 36; off >= 16; off -= 4) wr32(REQ + off, 0);
        wr16(REQ + 42, rd16(o + obj::SCALE));
        wr8(REQ + 52, 16);
        wr8(REQ + 54, 0);
        wr16(REQ + 50, rd16(o + obj::COLOUR) | 0x1800u);
        wr8(REQ + 55, rd8(o + obj::FACING));
        wr16(REQ + 46, rd16(o + obj::DEPTH_BIAS));
    }
    pop_saves(c, S);
    c->r[4] = REQ;
    GJUMP(c, game::F_06077FFC);
}

// 0609B034: motion mode 34: on frame 2's first tick an object held by the actor (+12), carried to the
// hold point while frame 2 lasts and let go once its state reaches 2; at the end the actor stands.
// 0609B03E: the tests (R14 = the actor, R0 = 88); 0609B0E4: the object's set-up from its scale on
// (R13 = the object, R3 = the actor's scale); 0609B138: the hold point into R4 (R3 = the facing, R0 =
// 187). Each inner entry finds the whole frame pushed.
SH2_INNER(st171_held_orb, st171::F_0609B034, 0x0609B03Eu, 0x0609B0E4u, 0x0609B138u)
void st171_held_orb(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x0609B03Eu: goto tests;
    case 0x0609B0E4u: goto scale;
    case 0x0609B138u: goto place;
    default: break;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = act::ANIM_END;
tests:
    if (rd8(c->r[14] + act::ANIM_END) == 1) return hand_on(c, S, game::F_0606AA00);
    if (on_tick(c->r[14], 2, 0)) {
        ST171_ALLOCATE(c, game::F_0607E040, 0x0609B064u);
        wr32(c->r[14] + HELD, c->r[13]);
        if (c->r[13] != 0) {
            ST171_CLEAR(c, 0x0609B07Eu);
            wr16(c->r[13] + obj::COLOUR, 0x1870);
            wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) - 4u);
            c->r[3] = (uint32_t)rds16(c->r[14] + act::SCALE);
        scale:
            wr16(c->r[13] + obj::SCALE, quarter(c->r[3]));
            wr16(c->r[13] + 180, 16);
            wr16(c->r[13] + obj::HEADING, 0x0120);
            side_bytes(c->r[13], c->r[14]);
            wr32(c->r[13] + obj::PARENT, c->r[14]);
            ST171_STATS(c, 0x0609B11Au);
        }
    }
    if (rd8(c->r[14] + act::FRAME) != 2) return leave(c, S);
    c->r[4] = rd32(c->r[14] + HELD);
    if (c->r[4] == 0) return leave(c, S);
    if (rd16(c->r[4] + obj::STATE) >= 2) wr32(c->r[14] + HELD, 0);
    c->r[3] = (uint32_t)rds8(c->r[14] + act::FACING);
    c->r[0] = act::FACING;
place:
    hold_point(c, c->r[4], c->r[14], c->r[3]);
    leave(c, S);
}

// 0609B17A: motion mode 35: on frame 2's first tick a spinning hit-effect object 80.0 in front of the
// actor at its height, with the actor's stats but no owner; then sound 31. At the end action 18.
SH2_ENTRY void st171_0609B17A(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) return hand_on(c, S, game::F_0606AA36);
    if (!on_tick(c->r[14], 2, 0)) return leave(c, S);
    ST171_ALLOCATE(c, game::F_0607C074, 0x0609B1A2u);
    if (c->r[13] == 0) return leave(c, S);
    ST171_CLEAR(c, 0x0609B1B6u);
    {
        const uint32_t o = c->r[13], a = c->r[14];
        wr8(o + obj::BOX_PATTERN, 2);
        wr32(o + obj::X, rd32(a + act::X) - side32(c, a, act::SCALE_X) * 0x5000u);
        wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT));
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        for (uint32_t off = 136; off <= 152; off += 4) wr32(o + off, 0);
        wr32(o + 156, 8);
        wr16(o + obj::COLOUR, 0x1850);
        wr16(o + obj::SCALE, rd16(a + act::SCALE));
        wr16(o + 180, 64);
        wr16(o + obj::LIFE, 0x0101);
        wr8(o + obj::KIND, 0);
        wr8(o + obj::FACING, rd8(a + act::FACING));
        side_bytes(o, a);
        wr8(o + act::MOTION, 21);
    }
    ST171_STATS(c, 0x0609B2B8u);
    sound_tail(c, 31);
}

// 0609B2D2: motion mode 36: on frame 2's first tick a thrown object 80.0 in front of the actor (by its
// scale) at its height, three quarters of its scale, moving forward at 4.0; no owner, no stats, no
// sound. At the end action 18.
SH2_ENTRY void st171_0609B2D2(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) return hand_on(c, S, game::F_0606AA36);
    if (!on_tick(c->r[14], 2, 0)) return leave(c, S);
    ST171_ALLOCATE(c, game::F_0607BA42, 0x0609B2FAu);
    if (c->r[13] == 0) return leave(c, S);
    ST171_CLEAR(c, 0x0609B30Eu);
    {
        const uint32_t o = c->r[13], a = c->r[14];
        wr8(o + obj::ANIMATION, 71);
        wr8(o + 92, 6);
        wr32(o + obj::X, rd32(a + act::X) - side32(c, a, act::SCALE) * 0x5000u);
        wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT));
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        wr32(o + obj::VX, 0x00040000u);
        for (uint32_t off = 140; off <= 156; off += 4) wr32(o + off, 0);
        wr16(o + obj::COLOUR, 0x1840);
        wr16(o + obj::SCALE, 3u * quarter(rd16(a + act::SCALE)));
        wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
        wr16(o + obj::LIFE, 256);
        wr8(o + obj::KIND, 0);
        wr8(o + obj::FACING, rd8(a + act::FACING));
        side_bytes(o, a);
        wr8(o + act::MOTION, 6);
    }
    leave(c, S);
}
