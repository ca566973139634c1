// Fighter kind C's own motion modes: 26 (the arc after a wind-up, its one landing with the dust pair),
// 27 and 28 (the slide with an effect every fourth frame, standing and a new choice at the end) and 29
// (the gauge special: two attack objects, a follower effect and the end by the gauge).
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609B9DC: mode 29's shared end: R10 to R14 popped (MACL, PR, R8 and R9 popped already), then the routine
// at R3 (the stat copy).
SH2_SAME(0x0609B9DC, vs_060927E8)

namespace {

// ---- Mode 26: the routine saves nothing; R4 is the actor throughout.

// The end test: standing once the animation has ended.
void arc_end(sh2_ctx *c) {
    if (rd8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

// The dust request's last field, the draw order, then the dust pair's spawner.
void arc_dust(sh2_ctx *c) {
    wr16(game::SPAWN_REQUEST + 46, rd16(c->r[4] + act::DEPTH_BIAS));
    c->r[4] = game::SPAWN_REQUEST;
    GJUMP(c, game::F_0607862C);
}

// The landing: on the floor, the next frame, the landing counted, the dust request at the actor, then
// the dust pair's spawner.
void arc_land(sh2_ctx *c) {
    const uint32_t a = c->r[4], q = game::SPAWN_REQUEST;
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
    wr16(a + act::FRAME_TIMER, 0);
    wr8(a + act::PHASE, rd8(a + act::PHASE) + 1u);
    wr32(q + 4, rd32(a + act::X));
    wr32(q + 8, rd32(a + act::HEIGHT));
    wr32(q + 12, rd32(a + act::DEPTH));
    wr16(q + 42, rd16(a + act::SCALE));
    wr8(q + 55, rd8(a + act::FACING));
    arc_dust(c);
}

// The height step, then the landing on a waiting frame at or below the floor, else the end test.
void arc_height(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR) || rd8(a + act::FRAME_LEN) != 255)
        return arc_end(c);
    arc_land(c);
}

// ---- Modes 27 and 28: a frame of R14 and PR, R14 the actor.

// Both frames are the same: R14 and PR.
constexpr const sh2_saves &SLIDE_SAVES = st12vs::SAVES_0609B544;
static_assert(st12vs::SAVES_0609B544.n == st12vs::SAVES_0609B628.n);

struct slide_mode {
    uint32_t end_call, limit;  // the standing call's address, the moving frames' bound
};
constexpr slide_mode MODE_27{0x0609B552u, 8}, MODE_28{0x0609B632u, 16};

void slide_leave(sh2_ctx *c) {
    pop_saves(c, SLIDE_SAVES);
    RTS(c);
}

// After the standing action: all four choosers asked for again in this frame.
void slide_rechoose(sh2_ctx *c) {
    wr8(c->r[14] + act::CHECKS, 7);
    wr8(c->r[14] + act::RERUN, 1);
    slide_leave(c);
}

// The effect on the first tick of frames 1, 5 (, 9 and 13): behind the actor, facing the other way.
void slide_effect(sh2_ctx *c) {
    const uint32_t a = c->r[14], f = rd8(a + act::FRAME);
    if ((f & 3u) != 1 || rd16(a + act::FRAME_TIMER) != 0) return slide_leave(c);
    const uint32_t q = game::SPAWN_REQUEST;
    wr32(q + 4, rd32(a + act::X));
    wr32(q + 8, rd32(a + act::HEIGHT));
    wr32(q + 12, rd32(a + act::DEPTH));
    for (uint32_t o = 16; o <= 36; o += 4) wr32(q + o, 0);
    wr16(q + 42, rds16(a + act::SCALE) * 2u);
    wr8(q + 52, 0x41);
    wr8(q + 54, 0);
    wr16(q + 50, 0x80);
    wr8(q + 55, 1u - rd8(a + act::FACING));
    wr16(q + 46, rd16(a + act::DEPTH_BIAS));
    pop_saves(c, SLIDE_SAVES);
    c->r[4] = q;
    GJUMP(c, game::F_06077FFC);
}

void slide(sh2_ctx *c, const slide_mode &m) {
    push_saves(c, SLIDE_SAVES);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606AA00, m.end_call + 0x08u);
        return slide_rechoose(c);
    }
    const uint32_t a = c->r[14], f = rd8(a + act::FRAME);
    if (f == 0 || f >= m.limit) return slide_leave(c);
    const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
    slide_effect(c);
}

}  // namespace

// 0609B436: motion mode 26 of fighter R4: after the wind-up (frames 0 to 2) and until the landing, the
// arc (forward only while rising, straight down at 0.1875 while falling), then the end test.
SH2_ENTRY void st12vs_0609B436(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::PHASE) != 0 || rd8(a + act::FRAME) < 3) return arc_end(c);
    if ((int32_t)rd32(a + act::VHEIGHT) < 0)
        stage_arc_rise(a);
    else
        wr32(a + act::AHEIGHT, 0x00003000u);
    arc_height(c);
}
// 0609B480: the backward move (facing 1) by the new X speed, then the height step.
SH2_ENTRY void st12vs_0609B480(sh2_ctx *c) {
    wr32(c->r[4] + act::X, rd32(c->r[4] + act::X) - rd32(c->r[4] + act::VX));
    arc_height(c);
}
// 0609B4C0: the height step and the floor test.
SH2_ENTRY void st12vs_0609B4C0(sh2_ctx *c) {
    arc_height(c);
}
// 0609B4F2: the landing.
SH2_ENTRY void st12vs_0609B4F2(sh2_ctx *c) {
    arc_land(c);
}
// 0609B526: the landing's last field of the dust request (R4 the actor) and the spawn. Nothing but the
// routine's own path reaches it, so the field is read from the actor as the native path does.
SH2_ENTRY void st12vs_0609B526(sh2_ctx *c) {
    arc_dust(c);
}

// 0609B544 and 0609B628: motion modes 27 and 28 of fighter R4: the slide on frames 1 to 7 (to 15) with
// an effect on the first tick of every fourth frame from 1; at the animation's end standing, then the
// choosers again in this frame.
SH2_ENTRY void st12vs_0609B544(sh2_ctx *c) {
    slide(c, MODE_27);
}
SH2_ENTRY void st12vs_0609B628(sh2_ctx *c) {
    slide(c, MODE_28);
}
// 0609B552: mode 27's end of the animation (the frame pushed, R14 the actor): standing, the new choice.
SH2_ENTRY void st12vs_0609B552(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606AA00, 0x0609B55Au);
    slide_rechoose(c);
}
// 0609B5C0 and 0609B6A8: the effect-frame test and the effect request (mode 27, mode 28).
SH2_ENTRY void st12vs_0609B5C0(sh2_ctx *c) {
    slide_effect(c);
}
// 0609B63A: mode 28 after the standing action: the new choice.
SH2_ENTRY void st12vs_0609B63A(sh2_ctx *c) {
    slide_rechoose(c);
}
SH2_ENTRY void st12vs_0609B6A8(sh2_ctx *c) {
    slide_effect(c);
}
// 0609B604 (mode 27's last fields of the effect request and the spawn) and 0609B704 (mode 28's spawn):
// points inside the effect request, whose earlier part is the effect-frame tests and stores of the
// actor's fields and constants into the request record, with no call made yet and the frame still
// pushed (the last field, +46, is read through R14): these rows run the request from its tests
// (0609B5C0, 0609B6A8), which store the same values again.
SH2_ENTRY void st12vs_0609B604(sh2_ctx *c) {
    slide_effect(c);
}
SH2_ENTRY void st12vs_0609B704(sh2_ctx *c) {
    slide_effect(c);
}

// ---- Mode 29: a frame of R14 to R8, PR and MACL, then a local word whose first halfword holds the
// stat bonus; R14 = the actor, R13 = the new object.
namespace {

// An object's preparation, the same code at each of its three places S (0609B7B2, 0609B854, 0609B8E8):
// the count of task records for 320 bytes (its call returns at S + 4), the allocation with the handler
// `routine` (S + 0x12) into R13, and, when there is one, its five blocks cleared (the last clear returns
// at S + 0x30, where the object's fields begin). Macros: their calls stay in the routine.
#define ST12VS_SPECIAL_COUNT(c, s)                                                                           \
    do {                                                                                                     \
        (c)->r[4] = 0x140;                                                                                   \
        GCALL((c), k0::F_060094F4, (s) + 0x04u);                                                             \
    } while (0)
#define ST12VS_SPECIAL_ALLOC(c, routine, s)                                                                  \
    do {                                                                                                     \
        (c)->r[6] = (c)->r[0];                                                                               \
        (c)->r[4] = 0xB0, (c)->r[5] = 0x210;                                                                 \
        (c)->r[7] = (routine);                                                                               \
        GCALL((c), k0::F_06009478, (s) + 0x12u);                                                             \
    } while (0)
#define ST12VS_SPECIAL_CLEARS(c, s, none)                                                                    \
    do {                                                                                                     \
        (c)->r[13] = (c)->r[0];                                                                              \
        if ((c)->r[13] == 0) goto none;                                                                      \
        (c)->r[4] = (c)->r[13];                                                                              \
        GCALL((c), game::F_0606CCFC, (s) + 0x1Cu);                                                           \
        (c)->r[4] = (c)->r[13] + 76;                                                                         \
        GCALL((c), game::F_0606CD04, (s) + 0x22u);                                                           \
        (c)->r[4] = (c)->r[13] + 100;                                                                        \
        GCALL((c), game::F_0606CD3A, (s) + 0x28u);                                                           \
        (c)->r[4] = (c)->r[13] + 120;                                                                        \
        GCALL((c), game::F_0606CD5C, (s) + 0x2Cu);                                                           \
        (c)->r[4] = (c)->r[13] + 196;                                                                        \
        GCALL((c), game::F_0606CDB8, (s) + 0x30u);                                                           \
    } while (0)

constexpr uint32_t STAT_BONUS = 268;  // u8 the stat that enlarges the attack objects

enum special_entry : uint32_t {
    E_SPECIAL = 0x0609B710u,
    E_GAUGE_BELOW = 0x0609B744u,
    E_FRAME_2 = 0x0609B7B2u,
    E_FIRST_FIELDS = 0x0609B7E2u,
    E_FOLLOWER = 0x0609B854u,
    E_FOLLOWER_COUNTED = 0x0609B858u,
    E_FOLLOWER_MADE = 0x0609B866u,
    E_FOLLOWER_FIELDS = 0x0609B884u,
    E_FRAME_5_TEST = 0x0609B8CAu,
    E_FRAME_5 = 0x0609B8E8u,
    E_SECOND_FIELDS = 0x0609B918u,  // the second object's fields (no entry of its own: 0609B94C runs from it)
};

void special_leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st12vs::SAVES_0609B710);
    RTS(c);
}

// The attack object R13's fields but its position: the draw word, the facing, the depth bias, the scale
// with the bonus, the timer 16, the angle, the actor's bytes and the owner.
void attack_fields(sh2_ctx *c, uint32_t angle) {
    const uint32_t a = c->r[14], o = c->r[13];
    wr16(o + obj::COLOUR, 0x1850);
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(o + obj::SCALE, rd16(a + act::SCALE) + rd16(c->r[15]));
    wr16(o + obj::COUNTER, 16);
    wr16(o + obj::HEADING, angle);
    wr8(o + obj::BIT, rd8(a + act::BIT));
    wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + obj::PARENT, a);
}

}  // namespace

// 0609B710: motion mode 29 of fighter R4, the gauge special: at the animation's end action 9 when the
// spend left the gauge below 0, else standing; on the first tick of frame 2 an attack object above the
// actor (with sound 32) and a follower effect linked at +196; on the first tick of frame 5 a second
// attack object ahead, its stat copy as the tail call through the shared end (0609B9DC).
// 0609B744: the end of the animation with the gauge below 0.
// 0609B7B2: frame 2's first attack object from its sizing and allocation.
// 0609B7E2: the first attack object's fields, from the last block clear's return (R13 = the object).
// 0609B854: the follower effect from its sizing (the sound's return, where a failed first allocation
// goes too).
// 0609B858: the follower's allocation from the count's return (R0 = the count).
// 0609B866: the follower from the allocation's return (R0 = the object or 0): its test and block clears.
// 0609B884: the follower's fields and the link, from the last block clear's return (R13 = the object).
// 0609B8CA: the frame-5 test after frame 2's work.
// 0609B8E8: frame 5's attack object from its allocation.
// Each preparation is the same code 0x30 bytes long (0609B7B2 to 0609B7E2, 0609B854 to 0609B884), so the
// entries of the allocation and the clears fall on the follower's count and allocation returns and the
// fields begin at each last clear's return.
SH2_INNER(st12vs_gauge_special, 0x0609B710u, 0x0609B744u, 0x0609B7B2u, 0x0609B7E2u, 0x0609B854u, 0x0609B858u,
          0x0609B866u, 0x0609B884u, 0x0609B8CAu, 0x0609B8E8u)
void st12vs_gauge_special(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_GAUGE_BELOW: goto gauge_below;
    case E_FRAME_2: goto frame_2;
    case E_FIRST_FIELDS: goto first_fields;
    case E_FOLLOWER: goto follower;
    case E_FOLLOWER_COUNTED: goto follower_counted;
    case E_FOLLOWER_MADE: goto follower_made;
    case E_FOLLOWER_FIELDS: goto follower_fields;
    case E_FRAME_5_TEST: goto frame_5_test;
    case E_FRAME_5: goto frame_5;
    case E_SECOND_FIELDS: goto second_fields;
    default: break;
    }
    push_saves(c, st12vs::SAVES_0609B710);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr16(c->r[15], rd8(c->r[14] + STAT_BONUS) * 8u);
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        if ((int32_t)rds16(c->r[14] + act::GAUGE) < 0) goto gauge_below;
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, st12vs::SAVES_0609B710);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0) return special_leave(c);
    if (rd8(c->r[14] + act::FRAME) != 2) goto frame_5_test;
frame_2:
    ST12VS_SPECIAL_COUNT(c, E_FRAME_2);
    ST12VS_SPECIAL_ALLOC(c, game::F_0607D306, E_FRAME_2);
    ST12VS_SPECIAL_CLEARS(c, E_FRAME_2, follower);
first_fields : {
    const uint32_t a = c->r[14], o = c->r[13];
    wr32(o + obj::X, rd32(a + act::X));
    c->macl = (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x6A00);
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
    attack_fields(c, 0);
}
    GCALL_ARGS(c, game::F_0606F434, 0x0609B842u, c->r[14], c->r[13]);
    c->r[4] = 0x20;
    GCALL(c, k0::F_060082B4, E_FOLLOWER);
follower:
    ST12VS_SPECIAL_COUNT(c, E_FOLLOWER);
follower_counted:
    ST12VS_SPECIAL_ALLOC(c, game::F_0607CBDA, E_FOLLOWER);
follower_made:
    ST12VS_SPECIAL_CLEARS(c, E_FOLLOWER, done);
follower_fields : {
    const uint32_t a = c->r[14], o = c->r[13];
    wr32(o + obj::PARENT, a);
    wr16(o + obj::FRAME_TIMER, 0x38);
    wr8(o + obj::BIT, rd8(a + act::BIT));
    wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr16(o + obj::SCALE, rd16(a + act::SCALE));
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    wr32(a + act::STATUS_OBJ, o);
}
    GCALL_ARGS(c, game::F_0606F434, E_FRAME_5_TEST, c->r[14], c->r[13]);
frame_5_test:
    if (rd8(c->r[14] + act::FRAME) != 5) return special_leave(c);
frame_5:
    ST12VS_SPECIAL_COUNT(c, E_FRAME_5);
    ST12VS_SPECIAL_ALLOC(c, game::F_0607D306, E_FRAME_5);
    ST12VS_SPECIAL_CLEARS(c, E_FRAME_5, done);
second_fields : {
    const uint32_t a = c->r[14], o = c->r[13];
    c->macl =
        (uint32_t)((int32_t)(int16_t)(2u * rd8(a + act::FACING) - 1u) * (int32_t)rds16(a + act::SCALE_X));
    wr32(o + obj::X, rd32(a + act::X) - c->macl * 0x2400u);
    c->macl = (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x4000);
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
    attack_fields(c, 0x100);
}
    // The exit hands the stat copy on: the local, MACL, PR, R8 and R9 popped, then the shared end.
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    c->r[3] = game::F_0606F434;
    c->r[15] += 4;
    c->macl = pop(c);
    c->pr = pop(c);
    c->r[8] = pop(c);
    c->r[9] = pop(c);
    return vs_060927E8(c);
gauge_below:
    c->r[4] = c->r[14];
    c->r[15] += 4;
    pop_saves(c, st12vs::SAVES_0609B710);
    GJUMP(c, game::F_0606C4EC);
done:
    special_leave(c);
}

// The entries inside the objects' fields: each field set-up is stores of the actor's fields, the bonus
// and constants into the object, up to its stat copy (or the exit), so what it stores before such a point
// it stores again with the same values, and no call has been made in it yet. These rows run the set-up
// from its start (R13 = the object, R14 = the actor, the frame and the local word).
// 0609B80E: inside the first attack object's fields (before its stat copy and the sound).
SH2_ENTRY void st12vs_0609B80E(sh2_ctx *c) {
    st12vs_gauge_special(c, E_FIRST_FIELDS);
}
// 0609B898 and 0609B8B6: inside the follower's fields and link (before its stat copy, which returns at
// 0609B8CA).
SH2_ENTRY void st12vs_0609B898(sh2_ctx *c) {
    st12vs_gauge_special(c, E_FOLLOWER_FIELDS);
}
SH2_ENTRY void st12vs_0609B8B6(sh2_ctx *c) {
    st12vs_gauge_special(c, E_FOLLOWER_FIELDS);
}
// 0609B94C, 0609B998 and 0609B9A4: inside the second attack object's fields (before the exit's pops),
// which begin at 0609B918, its last block clear's return.
SH2_ENTRY void st12vs_0609B94C(sh2_ctx *c) {
    st12vs_gauge_special(c, E_SECOND_FIELDS);
}
SH2_ENTRY void st12vs_0609B998(sh2_ctx *c) {
    st12vs_gauge_special(c, E_SECOND_FIELDS);
}
SH2_ENTRY void st12vs_0609B9A4(sh2_ctx *c) {
    st12vs_gauge_special(c, E_SECOND_FIELDS);
}

#undef ST12VS_SPECIAL_COUNT
#undef ST12VS_SPECIAL_ALLOC
#undef ST12VS_SPECIAL_CLEARS
