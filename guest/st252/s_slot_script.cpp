// The scenes' slot script step 06099F9C: one frame of the step that the frame hook wrote into an actor
// slot's step byte of the event record (turns, poses, placings, walks, the run in and out, the jump, the
// boss's fall with its object, the bursts, the beam between the boss and slot 8's actor, the column
// object, fighter kind C's first action, the score word). A finished step writes its successor into the
// slot's step byte; the routine returns the step byte (-1 for an empty slot).
//
// Frame: R14 to R8 and PR pushed, no locals. In the steps: R8 = GAME.BIN's action reset, R9 = 4 x the
// slot, R10 = 1, R11 = 0, R12 = the slot, R13 = R6 = the event record, R14 = the actor. The return
// points of the calls are chosen inside each step, one per call site.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st252/st252.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t STEPS = 12;   // s8 per slot: the slot's step byte
constexpr uint32_t TARGET = 56;  // s32 the camera target, the base of the positions
constexpr uint32_t COUNTS = 80;  // s32 per slot: the slot's counter
constexpr uint32_t BOSS = k0::STORY_ACTORS + 4 * 7;
constexpr uint32_t SLOT8 = k0::STORY_ACTORS + 4 * 8;
constexpr uint32_t COLUMN = 12;  // u32 of slot 8's actor: the column object of step 21

enum entry_point : uint32_t {
    E_HEAD = 0x06099F9Cu,
    E_COUNTED = 0x0609A488u,  // step 18 below 192: R1 = the counter's address, R2 = counter + 1
};

// The steps' code, each at SCRIPT_BASE + its offset (steps 2 to 24 in address order).
enum step_code : uint32_t {
    S2 = 0x0609A046u,
    S3 = 0x0609A060u,
    S4 = 0x0609A068u,
    S5 = 0x0609A07Eu,
    S6 = 0x0609A0A4u,
    S7 = 0x0609A10Cu,
    S8 = 0x0609A18Eu,
    S9 = 0x0609A1BEu,
    S10 = 0x0609A1E6u,
    S11 = 0x0609A204u,
    S12 = 0x0609A226u,
    S13 = 0x0609A2B0u,
    S14 = 0x0609A322u,
    S15 = 0x0609A340u,
    S16 = 0x0609A3A8u,
    S17 = 0x0609A450u,
    S18 = 0x0609A476u,
    S19 = 0x0609A4A4u,
    S20 = 0x0609A4F4u,
    S21 = 0x0609A59Cu,
    S22 = 0x0609A670u,
    S23 = 0x0609A688u,
    S24 = 0x0609A6A8u,
};
static_assert(S2 == st252::SCRIPT_BASE + 0x32u && S24 == st252::SCRIPT_BASE + 0x694u);

uint32_t step_at(const sh2_ctx *c) {
    return c->r[13] + STEPS + c->r[12];
}
void set_step(const sh2_ctx *c, uint32_t v) {
    wr8(step_at(c), v);
}
uint32_t count_at(const sh2_ctx *c) {
    return c->r[13] + COUNTS + c->r[9];
}
uint32_t count(const sh2_ctx *c) {
    return rd32(count_at(c));
}
void set_count(const sh2_ctx *c, uint32_t v) {
    wr32(count_at(c), v);
}
uint32_t target(const sh2_ctx *c) {
    return rd32(c->r[13] + TARGET);
}
uint32_t action(const sh2_ctx *c) {
    return rd8(c->r[14] + act::ACTION);
}
void set_action(const sh2_ctx *c, uint32_t v) {
    wr8(c->r[14] + act::ACTION, v);
}

// A walk point of steps 7 and 13 for the slot: false when the slot has none.
bool walk_point(uint32_t slot, bool second, uint32_t t, uint32_t *x, uint32_t *z) {
    struct point {
        uint32_t slot, dx, z;
    };
    static const point first[] = {
        {0, 0xFF700000u, 0}, {1, 0xFFB00000u, 0}, {2, 0xFFB00000u, 0x00600000u}, {7, 0x00400000u, 0}};
    static const point later[] = {{0, 0xFF800000u, 0},           {1, 0xFFE00000u, 0},
                                  {2, 0x00200000u, 0},           {3, 0xFFA00000u, 0x00600000u},
                                  {4, 0x00800000u, 0x00600000u}, {5, 0x00600000u, 0x00C00000u}};
    const point *p = second ? later : first;
    const size_t n = second ? sizeof later / sizeof *later : sizeof first / sizeof *first;
    for (size_t k = 0; k < n; ++k)
        if (p[k].slot == slot) {
            *x = t + p[k].dx;
            *z = p[k].z;
            return true;
        }
    return false;
}

}  // namespace

// The calls of the steps, each with R4 = the actor.
#define SC_RESET(c, ret)    GCALL_ARGS((c), (c)->r[8], (ret), (c)->r[14])
#define SC_CALL(c, fn, ret) GCALL_ARGS((c), (fn), (ret), (c)->r[14])
#define SC_BURST(c, n, ret) GCALL_ARGS((c), game::F_06062AE8, (ret), (c)->r[14], 16u, (n))

// 06099F9C: R4 = the slot, R5 = the event record (R6, the caller's tag, is not read).
// 0609A488: step 18's count stored (R2 to @R1), then its burst and the exit.
SH2_INNER(st252_slot_script, 0x06099F9Cu, 0x0609A488u)
void st252_slot_script(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_COUNTED: goto counted;
    default: break;
    }
    push_saves(c, st252::SAVES_06099F9C);
    c->r[12] = c->r[4];
    c->r[13] = c->r[5];
    c->r[6] = c->r[5];
    c->r[9] = 4 * c->r[12];
    c->r[14] = rd32(k0::STORY_ACTORS + c->r[9]);
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto restore;
    }
    c->r[8] = game::F_0606C5F0;
    c->r[10] = 1;
    c->r[11] = 0;
    {
        const uint32_t k = (uint32_t)(int32_t)rds8(step_at(c)) - 2u;
        if (k >= 23u) goto done;
        const uint32_t to = st252::SCRIPT_BASE + (uint32_t)(int32_t)rds16(st252::SCRIPT_STEPS + 2 * k);
        switch (to) {
        case S2: goto s2;
        case S3: goto s3;
        case S4: goto s4;
        case S5: goto s5;
        case S6: goto s6;
        case S7: goto s7;
        case S8: goto s8;
        case S9: goto s9;
        case S10: goto s10;
        case S11: goto s11;
        case S12: goto s12;
        case S13: goto s13;
        case S14: goto s14;
        case S15: goto s15;
        case S16: goto s16;
        case S17: goto s17;
        case S18: goto s18;
        case S19: goto s19;
        case S20: goto s20;
        case S21: goto s21;
        case S22: goto s22;
        case S23: goto s23;
        case S24: goto s24;
        default: GJUMP(c, to);
        }
    }

    // 2: standing, turn toward X = the counter.
s2:
    if (action(c) != 16) goto done;
    GCALL_ARGS(c, game::F_06062810, S2 + 0x0Au, c->r[14], count(c));
    goto finished;

    // 3: action 1.
s3:
    SC_RESET(c, S3 + 4);
    set_action(c, 1);
    goto finished;

    // 4: stopped, standing in motion mode 1.
s4:
    SC_RESET(c, S4 + 4);
    SC_CALL(c, game::F_060627F0, S4 + 0x0Au);
    set_action(c, 16);
    wr8(c->r[14] + act::MOTION, 1);
    goto finished;

    // 5: done at once; from action 1, action 3 in motion mode 2.
s5:
    set_step(c, c->r[10]);
    if (action(c) != 1) goto done;
    SC_RESET(c, S5 + 0x12u);
    set_action(c, 3);
    wr8(c->r[14] + act::CPU_PHASE, c->r[11]);
    wr8(c->r[14] + act::MOTION, 2);
    goto done;

    // 6: placed by slot beside the target; slot 7 waits 48 frames in step 9.
s6:
    set_step(c, 8);
    switch (c->r[12]) {
    case 0:
        wr32(c->r[14] + act::X, target(c) - 0x01600000u);
        wr32(c->r[14] + act::DEPTH, 0);
        break;
    case 1:
        wr32(c->r[14] + act::X, target(c) - 0x01200000u);
        wr32(c->r[14] + act::DEPTH, 0);
        break;
    case 2:
        wr32(c->r[14] + act::X, target(c) - 0x01200000u);
        wr32(c->r[14] + act::DEPTH, 0x00600000u);
        break;
    case 7:
        wr32(c->r[14] + act::X, target(c) + 0x01600000u);
        wr32(c->r[14] + act::DEPTH, 0);
        set_count(c, 48);
        set_step(c, 9);
        break;
    default: break;
    }
    goto done;

    // 7 and 13: the walk to the slot's point; on arrival the counter = the target, then step 2 or 14.
s7:
    if (!walk_point(c->r[12], false, target(c), &c->r[5], &c->r[6])) goto done;
    GCALL_ARGS(c, game::F_06062970, S7 + 0x70u, c->r[14]);
    if (c->r[0] != 0) goto done;
    set_count(c, target(c));
    set_step(c, 2);
    goto done;
s13:
    if (!walk_point(c->r[12], true, target(c), &c->r[5], &c->r[6])) goto done;
    GCALL_ARGS(c, game::F_06062970, S13 + 0x5Eu, c->r[14]);
    if (c->r[0] != 0) goto done;
    set_count(c, target(c));
    set_step(c, 14);
    goto done;

    // 8: the walk right (pad 0x0080 held), in action 22 at 1.5 facing +X.
s8:
    wr16(c->r[14] + act::HELD, 0x0080);
    if (action(c) == 22) goto done;
    SC_RESET(c, S8 + 0x12u);
    SC_CALL(c, game::F_060627F0, S8 + 0x18u);
    set_action(c, 22);
    wr32(c->r[14] + act::VX, 0x00018000u);
    wr8(c->r[14] + act::FACING, 0);
    goto done;

    // 9: the counter's frames, then the jump to the target + 96.0 in 64 frames.
s9:
    set_count(c, count(c) - 1);
    if (count(c) != 0) goto done;
    GCALL_ARGS(c, game::F_06062876, S9 + 0x1Au, c->r[14], target(c) + 0x00600000u, 0u, 64u);
    goto finished;

    // 10: standing: action 7 in motion mode 1, facing -X.
s10:
    if (action(c) != 16) goto done;
    SC_RESET(c, S10 + 0x0Au);
    set_action(c, 7);
    wr8(c->r[14] + act::MOTION, 1);
    wr8(c->r[14] + act::FACING, 1);
    goto finished;

    // 11: action 63 backing off at -1.0.
s11:
    if (action(c) == 63) goto done;
    SC_RESET(c, S11 + 0x0Au);
    SC_CALL(c, game::F_060627F0, S11 + 0x10u);
    set_action(c, 63);
    wr32(c->r[14] + act::VX, 0xFFFF0000u);
    goto done;

    // 12: the run right (action 23 at 3.0) until 48.0 past slot 8's actor; then standing, the counter =
    // that actor's X, step 2.
s12:
    if (action(c) != 23) {
        SC_RESET(c, S12 + 0x0Cu);
        SC_CALL(c, game::F_060627F0, S12 + 0x12u);
        set_action(c, 23);
        wr32(c->r[14] + act::VX, 0x00030000u);
        wr8(c->r[14] + act::FACING, 0);
    }
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(rd32(SLOT8) + act::X) + 0x00300000u)) goto done;
    SC_RESET(c, S12 + 0x68u);
    set_action(c, 16);
    set_count(c, rd32(rd32(SLOT8) + act::X));
    set_step(c, 2);
    goto done;

    // 14: standing, turn toward X = the counter, then step 15.
s14:
    if (action(c) != 16) goto done;
    GCALL_ARGS(c, game::F_06062810, S14 + 0x0Cu, c->r[14], count(c));
    set_step(c, 15);
    goto done;

    // 15: the pose: from standing action 4; when its animation ends, action 1.
s15:
    if (action(c) == 16) {
        SC_RESET(c, S15 + 0x0Eu);
        set_action(c, 4);
        goto done;
    }
    if (action(c) != 4) goto done;
    SC_CALL(c, game::F_0606EFB8, S15 + 0x26u);
    if ((c->r[0] & 0xFFu) == 0) goto done;
    SC_RESET(c, S15 + 0x32u);
    set_action(c, 1);
    goto finished;

    // 16: the object at the boss (a run of 320 bytes under the missile routine); none free: tried
    // again next frame. The object is kept on the stack over the reset.
s16:
    GCALL_ARGS(c, k0::F_060094F4, S16 + 0x08u, 320u);
    GCALL_ARGS(c, k0::F_06009478, S16 + 0x18u, 0xB0u, 0x210u, c->r[0], game::F_0607D306);
    if (c->r[0] == 0) goto done;
    push(c, c->r[0]);
    SC_RESET(c, S16 + 0x22u);
    c->r[3] = pop(c);
    set_action(c, 53);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + act::FACING, 0);
    c->r[2] = rd32(BOSS);
    wr8(c->r[2] + act::BOX_MASK, 0xFF);
    wr16(c->r[2] + act::POINTS, 0);
    wr16(c->r[3] + obj::COLOUR, 0x1460);
    wr32(c->r[3] + obj::X, rd32(c->r[2] + act::X));
    wr32(c->r[3] + obj::HEIGHT, 0);
    wr32(c->r[3] + obj::DEPTH, rd32(c->r[2] + act::DEPTH) - 1);
    wr8(c->r[3] + obj::FACING, rd8(c->r[2] + act::FACING));
    wr16(c->r[3] + obj::DEPTH_BIAS, rd16(c->r[2] + act::DEPTH_BIAS));
    wr16(c->r[3] + obj::SCALE, rd16(c->r[2] + act::SCALE));
    wr16(c->r[3] + obj::HEADING, 0);
    wr8(c->r[3] + obj::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[3] + obj::SAVED_SIDE, 0);
    wr32(c->r[3] + obj::PARENT, c->r[14]);
    wr16(c->r[3] + obj::COUNTER, 64);
    wr8(c->r[3] + obj::BOX_MASK, 0xFF);
    GCALL_ARGS(c, game::F_060627D0, S16 + 0x92u, c->r[3] + obj::STATE_BLOCK, 5u);
    set_count(c, target(c));
    set_step(c, 2);
    goto done;

    // 17: from action 114, action 101 in motion mode 1, out of points, stun full.
s17:
    if (action(c) != 114) goto done;
    SC_RESET(c, S17 + 0x0Au);
    set_action(c, 101);
    wr16(c->r[14] + act::POINTS, 0);
    wr16(c->r[14] + act::STUN, rd16(c->r[14] + act::STUN_MAX));
    wr8(c->r[14] + act::MOTION, 1);
    goto finished;

    // 18: the counter up to 192, a burst of counter / 64 each frame.
s18:
    c->r[1] = count_at(c);
    c->r[2] = rd32(c->r[1]);
    if ((int32_t)c->r[2] >= 192) goto burst18;
    c->r[2] += 1;
counted:
    wr32(c->r[1], c->r[2]);
burst18:
    SC_BURST(c, (uint32_t)((int32_t)count(c) / 64), S18 + 0x28u);
    goto done;

    // 19: action 72 in motion mode 2, a burst of 2, then step 20.
s19:
    SC_RESET(c, S19 + 0x08u);
    set_action(c, 72);
    wr8(c->r[14] + act::MOTION, 2);
    SC_BURST(c, 2u, S19 + 0x1Cu);
    set_step(c, 20);
    goto done;

    // 20: from standing action 67 (slot 8 to step 21); in action 67 the beam to slot 8's actor: two
    // effects a frame, their looks stepping with the counter.
s20:
    if (action(c) == 16) {
        SC_RESET(c, S20 + 0x0Eu);
        SC_CALL(c, game::F_060627F0, S20 + 0x14u);
        set_action(c, 67);
        wr8(c->r[13] + STEPS + 8, 21);
    } else if (action(c) != 67) {
        goto done;
    }
    set_count(c, count(c) + 1);
    {
        const uint32_t r = game::EFFECT_REQUEST, v = rd32(SLOT8);
        wr32(r + 0, rd32(c->r[14] + act::X));
        wr32(r + 4,
             rd32(c->r[14] + act::HEIGHT) - (uint32_t)((int32_t)rd32(rd32(c->r[14] + act::PARAMS) + 28) / 2));
        wr32(r + 12, rd32(v + act::X));
        wr32(r + 16, rd32(v + act::HEIGHT));
        wr16(r + 26, 6);
        wr16(r + 24, 0x1441u + (count(c) & 7u));
    }
    GCALL_ARGS(c, game::F_0606F9C2, S20 + 0x84u, game::EFFECT_REQUEST);
    wr16(game::EFFECT_REQUEST + 24, 0x1442u + (count(c) & 7u));
    GCALL_ARGS(c, game::F_0606F9C2, S20 + 0x9Cu, game::EFFECT_REQUEST);
    goto done;

    // 21: the column object at the actor (212 bytes under its handler), then action 100 rising; on
    // the first frame the counter is non-zero, the finish: the fall in motion mode 9, step 25.
s21:
    if (action(c) != 100) {
        GCALL_ARGS(c, k0::F_060094F4, S21 + 0x0Au, 212u);
        GCALL_ARGS(c, k0::F_06009478, S21 + 0x1Au, 0xB0u, 0x210u, c->r[0], game::F_06077D06);
        if (c->r[0] == 0) goto done;
        wr32(c->r[14] + COLUMN, c->r[0]);
        GCALL_ARGS(c, game::F_0606CCFC, S21 + 0x26u, rd32(c->r[14] + COLUMN));
        GCALL_ARGS(c, game::F_0606CD04, S21 + 0x30u, rd32(c->r[14] + COLUMN) + obj::ANIM);
        GCALL_ARGS(c, game::F_0606CD3A, S21 + 0x3Au, rd32(c->r[14] + COLUMN) + obj::BOXES);
        GCALL_ARGS(c, game::F_0606CD5C, S21 + 0x44u, rd32(c->r[14] + COLUMN) + obj::POS);
        c->r[3] = rd32(c->r[14] + COLUMN);
        wr32(c->r[3] + obj::X, rd32(c->r[14] + act::X));
        wr32(c->r[3] + obj::HEIGHT, rd32(c->r[14] + act::HEIGHT));
        wr32(c->r[3] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
        wr16(c->r[3] + obj::COLOUR, 0x1450);
        wr16(c->r[3] + obj::SCALE, 512);
        wr16(c->r[3] + obj::DEPTH_BIAS, 0xFFFC);
        wr8(c->r[3] + obj::FACING, 0);
        wr16(c->r[3] + obj::COUNTER, 0xFFFF);
        SC_RESET(c, S21 + 0x7Au);
        SC_CALL(c, game::F_060627F0, S21 + 0x80u);
        set_action(c, 100);
        wr8(c->r[14] + act::MOTION, 0);
        wr32(c->r[14] + act::VHEIGHT, 0xFFFF8000u);
        set_count(c, 0);
    }
    if (count(c) == 0) goto done;
    wr16(rd32(c->r[14] + COLUMN) + obj::COUNTER, 16);
    wr8(c->r[14] + act::MOTION, 9);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[1] = rd32(rd32(c->r[14] + act::PARAMS) + 20);
    c->r[0] = 3;
    GCALL(c, k0::F_0601B6A0, S21 + 0xBAu);
    wr32(c->r[14] + act::AHEIGHT, c->r[0]);
    wr16(c->r[14] + act::POINTS, 0xFFFF);
    set_step(c, 25);
    goto done;

    // 22: standing once the counter is set; a burst of 2 each frame.
s22:
    if (count(c) != 0) SC_CALL(c, game::F_0606AA00, S22 + 0x0Au);
    SC_BURST(c, 2u, S22 + 0x14u);
    goto done;

    // 23: fighter kind C's first action once; done when back in motion mode 1.
s23:
    if (count(c) == 0) {
        SC_CALL(c, st252::F_0609DEBA, S23 + 0x0Au);
        set_count(c, c->r[10]);
    }
    if (rd8(c->r[14] + act::MOTION) != 1) goto done;
    goto finished;

    // 24: the score word = the counter's low half.
s24:
    wr16(c->r[14] + act::SCORE, count(c));
    goto finished;

finished:
    set_step(c, c->r[10]);
done:
    c->r[0] = (uint32_t)(int32_t)rds8(step_at(c));
restore:
    pop_saves(c, st252::SAVES_06099F9C);
    RTS(c);
}

#undef SC_RESET
#undef SC_CALL
#undef SC_BURST
