// Motion routines of ST043.BIN's type B character for modes 34 to 37 and 39, written once against
// ST043.BIN's addresses for the stages that hold the character at a shift (ST103.BIN's type B, 0x42C
// higher): the held effect, the burst, the shot emitter, the jump attack and the first flight attack.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/common/stage_st043_moves.h"
#include "guest/common/stage_st043_type_b.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t COMPANION_HANDLER = 0x0607E040u;  // GAME.BIN's handler of the companion object
constexpr uint32_t EFFECT_HANDLER = 0x0607C074u;     // GAME.BIN's handler of the 320-byte effect child
constexpr uint32_t PART_HANDLER = 0x0607BA42u;       // GAME.BIN's handler of the thrown part
constexpr uint32_t STRIKE_HANDLER = 0x0607D306u;     // GAME.BIN's handler of the ground-strike child
constexpr uint32_t LINK = 12;                        // the actor's linked companion
constexpr uint32_t ENDING = 2;                       // a companion's task state from its ending on

constexpr sh2_saves SAVES = st043::SAVES_060A0432;  // R14, R13, PR, MACL: every routine here

// The tick on which the animation shows frame 2 with the timer at 0.
inline bool spawn_tick(uint32_t a) {
    return rd8(a + act::FRAME) == 2 && rd16(a + act::FRAME_TIMER) == 0;
}

// The frame popped, then on to `to` with R4 the actor.
#define TB_LEAVE(c, a, to)                                                                                   \
    do {                                                                                                     \
        const uint32_t actor_ = (a);                                                                         \
        pop_saves((c), SAVES);                                                                               \
        (c)->r[4] = actor_;                                                                                  \
        GJUMP((c), (to));                                                                                    \
    } while (0)
#define TB_RETURN(c)                                                                                         \
    do {                                                                                                     \
        pop_saves((c), SAVES);                                                                               \
        RTS(c);                                                                                              \
        return;                                                                                              \
    } while (0)

}  // namespace

// 060A0D90: standing; a companion 36.0 in front and 50.0 up through frame 2 (a quarter of the scale,
// timer 16, step 288); at the end of the animation on to standing. The actor is in R14 from the head on,
// the companion in R13 from its allocation on; another copy of the routine is entered at 0E40 at the
// companion's scale word (R3 = the actor's, R13 the companion) and 0E94 at its placement (R4 the
// companion, R3 = the actor's facing read signed, R0 = 187); 0D9A is the end test past the head's
// set-up (R14 the actor, R0 = 88).
namespace {
enum hold_from { H_HEAD, H_TEST, H_SCALE, H_PLACE };

void hold_body(sh2_ctx *c, const sh2_reloc *m, hold_from from) {
    switch (from) {
    case H_HEAD: break;
    case H_TEST: goto test;
    case H_SCALE: goto scale;
    case H_PLACE: goto place;
    }
    push_saves(c, SAVES);
    c->r[14] = c->r[4];
    c->r[0] = act::ANIM_END;
test:
    if (rd8(c->r[14] + c->r[0]) == 1) TB_LEAVE(c, c->r[14], game::F_0606AA00);
    if (spawn_tick(c->r[14])) {
        GNEW_TASK(c, 320, 0xB0, 0x210, COMPANION_HANDLER, img(m, 0x060A0DBEu), img(m, 0x060A0DCAu));
        c->r[13] = c->r[0];
        wr32(c->r[14] + LINK, c->r[13]);
        if (c->r[13] != 0) {
            TB_CLEAR(c, c->r[13], img(m, 0x060A0DD8u), img(m, 0x060A0DE2u), img(m, 0x060A0DECu),
                     img(m, 0x060A0DF6u), img(m, 0x060A0E00u));
            wr16(c->r[13] + act::COLOUR, 0x1870);
            wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) - 4u);
            c->r[3] = (uint32_t)rds16(c->r[14] + act::SCALE);
        scale:
            wr16(c->r[13] + act::SCALE, (uint32_t)((int32_t)c->r[3] / 4));
            wr16(c->r[13] + act::MODE_TIMER, 16);
            wr16(c->r[13] + 176, 288);
            wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
            wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
            wr32(c->r[13] + 8, c->r[14]);
            c->r[4] = c->r[14];
            c->r[5] = c->r[13];
            GCALL(c, game::F_0606F434, img(m, 0x060A0E5Cu));
        }
    }
    // Through frame 2 the linked companion (unlinked when it is ending, placed all the same).
    if (rd8(c->r[14] + act::FRAME) != 2 || rd32(c->r[14] + LINK) == 0) TB_RETURN(c);
    c->r[4] = rd32(c->r[14] + LINK);
    if (rd16(c->r[4] + tsk::STATE) >= ENDING) wr32(c->r[14] + LINK, 0);
    c->r[0] = act::FACING;
    c->r[3] = (uint32_t)rds8(c->r[14] + act::FACING);
place:
    wr32(c->r[4] + act::X,
         rd32(c->r[14] + act::X) - (2u * c->r[3] - 1u) * (uint32_t)rds16(c->r[14] + act::SCALE_X) * 0x2400u);
    wr32(c->r[4] + act::HEIGHT, tb_above(c->r[14], 0x3200u));
    wr32(c->r[4] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
    TB_RETURN(c);
}

}  // namespace

SH2_BODY(stg_060A0D90, st043::F_060A0D90)
void stg_060A0D90(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hold_body(c, m, H_HEAD);
}
SH2_BODY(stg_060A0D9A, st043::F_060A0D9A)
void stg_060A0D9A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hold_body(c, m, H_TEST);
}
SH2_BODY(stg_060A0E40, st043::F_060A0E40)
void stg_060A0E40(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hold_body(c, m, H_SCALE);
}
SH2_BODY(stg_060A0E94, st043::F_060A0E94)
void stg_060A0E94(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    hold_body(c, m, H_PLACE);
}

namespace {

// 060A0ED6's effect child from its speed on (0FF0: R0 = 136, R3 = its +156, R4 = its X speed).
// From its X speed on (R0 = 136, R3 = 8, R4 = 0), its facing on (R0 = 187) or its +259 on (R0 = 259,
// R2 = the actor's +259).
enum effect_from { E_SPEED, E_FACING, E_BIT };

void effect_tail(sh2_ctx *c, const sh2_reloc *m, effect_from from = E_SPEED) {
    const uint32_t a = c->r[13], p = c->r[14];
    switch (from) {
    case E_SPEED: break;
    case E_FACING: goto facing;
    case E_BIT: goto bit;
    }
    wr32(p + c->r[0], c->r[4]);
    wr32(p + act::MOTION_WORD, c->r[3]);
    c->r[0] = act::FACING;
facing:
    wr8(p + c->r[0], rd8(a + act::FACING));
    wr16(p + act::SCALE, rd16(a + act::SCALE));
    c->r[0] = act::BIT;
    c->r[2] = rd8(a + act::BIT);
bit:
    wr8(p + c->r[0], c->r[2]);
    wr8(p + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    c->r[4] = a;
    c->r[5] = p;
    GCALL(c, game::F_0606F434, img(m, 0x060A1018u));
    pop_saves(c, SAVES);
    c->r[4] = 31;
    GJUMP(c, k0::F_060082B4);
}

// 060A102E's part from its type byte on (10DE: R0 = 186, R4 = 0) or its mode on (10EE: R0 = 263,
// R3 = its colour, R4 = 0, R5 = its mode).
void part_tail(sh2_ctx *c, const sh2_reloc *, bool from_mode) {
    const uint32_t a = c->r[13], p = c->r[14];
    if (!from_mode) {
        wr8(p + c->r[0], c->r[4]);
        wr8(p + act::ACTION, 71);
        c->r[0] = act::MOTION;
        c->r[3] = 0x1840;
        c->r[5] = 6;
    }
    wr8(p + c->r[0], c->r[5]);
    wr16(p + act::COLOUR, c->r[3]);
    wr32(p + act::X, tb_front(a, (uint32_t)rds16(a + act::SCALE), 0x5000u));
    wr32(p + act::HEIGHT, rd32(a + act::HEIGHT));
    wr32(p + act::DEPTH, rd32(a + act::DEPTH));
    wr32(p + act::VX, 0x00040000u);
    wr8(p + act::FRAME_LEN, 6);
    wr16(p + 182, 0x0100);
    wr16(p + act::SCALE, (uint32_t)((int32_t)rds16(a + act::SCALE) / 4) * 3u);
    for (uint32_t off : {act::MOTION_WORD, act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT})
        wr32(p + off, 0);
    wr8(p + act::FACING, rd8(a + act::FACING));
    wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    wr8(p + act::BIT, rd8(a + act::BIT));
    wr8(p + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    pop_saves(c, SAVES);
    RTS(c);
}

// 060A102E's thrown part entered inside its set-up: 1038 past the pushes of R14, R13 and PR (R0 = 88,
// R13 the actor), 109E at the record count (R3 = the count routine, R4 = 320), 10CA with three of the
// part's blocks cleared (R14 the part), 10F6 at its X (R0 = 187), 1144 at its scale (R2 = R3 = a
// quarter of the actor's scale), 1148 at the scale's store (R0 = 164, R2 = the scale, R4 = 0).
enum part_from { P_PUSHED, P_COUNT, P_CLEARED, P_X, P_SCALE, P_STORE };

void part_inside(sh2_ctx *c, const sh2_reloc *m, part_from from) {
    uint32_t a = c->r[13], p = c->r[14];
    switch (from) {
    case P_PUSHED: break;
    case P_COUNT: goto count;
    case P_CLEARED: goto cleared;
    case P_X: goto x;
    case P_SCALE: goto scale;
    case P_STORE: goto store;
    }
    push_saves(c, SAVES, 3);
    if (rd8(c->r[13] + act::ANIM_END) == 1) TB_LEAVE(c, c->r[13], game::F_0606AA36);
    if (!spawn_tick(c->r[13])) TB_RETURN(c);
    c->r[3] = k0::F_060094F4;
    c->r[4] = 320;
count:
    GCALL(c, c->r[3], img(m, 0x060A10A2u));
    c->r[6] = c->r[0];
    c->r[4] = 0xB0, c->r[5] = 0x210, c->r[7] = PART_HANDLER;
    GCALL(c, k0::F_06009478, img(m, 0x060A10AEu));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) TB_RETURN(c);
    GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x060A10B8u), c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, img(m, 0x060A10C0u), c->r[14] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x060A10CAu), c->r[14] + 100);
cleared:
    GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x060A10D4u), c->r[14] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x060A10DEu), c->r[14] + 196);
    a = c->r[13], p = c->r[14];
    wr8(p + act::KIND, 0);
    c->r[5] = 6;
    wr8(p + act::ACTION, 71);
    wr8(p + act::MOTION, c->r[5]);
    wr16(p + act::COLOUR, 0x1840);
    c->r[0] = act::FACING;
    c->r[2] = rd8(a + act::FACING);
    c->r[4] = 0;
x:
    a = c->r[13], p = c->r[14];
    wr32(p + act::X, tb_front(a, (uint32_t)rds16(a + act::SCALE), 0x5000u));
    wr32(p + act::HEIGHT, rd32(a + act::HEIGHT));
    wr32(p + act::DEPTH, rd32(a + act::DEPTH));
    wr32(p + act::VX, 0x00040000u);
    wr8(p + act::FRAME_LEN, 6);
    wr16(p + 182, 0x0100);
    c->r[0] = act::SCALE;
    c->r[2] = c->r[3] = (uint32_t)((int32_t)rds16(a + act::SCALE) / 4);
    c->r[4] = 0;
scale:
    c->r[2] = 2u * c->r[2] + c->r[3];
store:
    a = c->r[13], p = c->r[14];
    wr16(p + c->r[0], c->r[2]);
    for (uint32_t off : {act::MOTION_WORD, act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT})
        wr32(p + off, 0);
    wr8(p + act::FACING, rd8(a + act::FACING));
    wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    wr8(p + act::BIT, rd8(a + act::BIT));
    wr8(p + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    pop_saves(c, SAVES);
    RTS(c);
}

// 060A1180's jump attack entered inside it, with the actor in R14 and the held companion in R13 as
// the listing has them at these points: 11DC at the height speed's update (R0 = 124), 11EA at the
// height's update (R3 = the new height speed), 121A at the allocation's result (R0), 121C at its test
// (R13 = the result), 124E at the companion's facing (R5 = R13 = the companion, R0 = 160), 1270 at the
// companion's timer (R5 = R13 = the companion), 1282 at its owner (R5 = R13), 12A0 at the release test
// (R0 = the companion's state, read signed), 12AE at its X (R4 = the companion, R5 = 2, R3 = the
// actor's facing read signed, R0 = 187), 12D0 at its height (R3 = the actor's height scale), 1300 at
// the landing test without a companion.
enum jump_from {
    J_SPEED,
    J_HEIGHT,
    J_ALLOCATED,
    J_TESTED,
    J_FACING,
    J_TIMER,
    J_OWNER,
    J_RELEASE,
    J_PLACE_X,
    J_PLACE_HEIGHT,
    J_LAND
};

void jump_inside(sh2_ctx *c, const sh2_reloc *m, jump_from from) {
    switch (from) {
    case J_SPEED: break;
    case J_HEIGHT: goto height;
    case J_ALLOCATED: goto allocated;
    case J_TESTED: goto tested;
    case J_FACING: goto facing;
    case J_TIMER: goto timer;
    case J_OWNER: goto owner;
    case J_RELEASE: goto release;
    case J_PLACE_X: goto place_x;
    case J_PLACE_HEIGHT: goto place_height;
    case J_LAND: goto land;
    }
    c->r[3] = rd32(c->r[14] + act::VHEIGHT) + rd32(c->r[14] + act::AHEIGHT);
    wr32(c->r[14] + act::VHEIGHT, c->r[3]);
    c->r[0] = act::VHEIGHT;
height:
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + c->r[3]);
    if (!spawn_tick(c->r[14])) goto hold;
    GNEW_TASK(c, 320, 0xB0, 0x210, COMPANION_HANDLER, img(m, 0x060A120Au), img(m, 0x060A1216u));
    wr32(c->r[14] + LINK, c->r[0]);
allocated:
    c->r[13] = c->r[0];
tested:
    if (c->r[13] == 0) goto hold;
    TB_CLEAR(c, c->r[13], img(m, 0x060A1228u), img(m, 0x060A1232u), img(m, 0x060A123Cu), img(m, 0x060A1246u),
             img(m, 0x060A1250u));
    wr16(c->r[13] + act::COLOUR, 0x1870);
facing:
    wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) - 4u);
    wr16(c->r[13] + act::SCALE, (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) / 2));
    c->r[2] = 64, c->r[3] = 352, c->r[5] = c->r[13];
timer:
    wr16(c->r[5] + act::MODE_TIMER, c->r[2]);
    wr16(c->r[5] + 176, c->r[3]);
    wr8(c->r[5] + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[5] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
owner:
    wr32(c->r[5] + 8, c->r[14]);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606F434, img(m, 0x060A12A8u));
hold:
    if (rd8(c->r[14] + act::FRAME) != 2 || rd32(c->r[14] + LINK) == 0) goto land;
    c->r[5] = ENDING;
    c->r[4] = rd32(c->r[14] + LINK);
    c->r[0] = (uint32_t)rds16(c->r[4] + tsk::STATE);
release:
    if ((c->r[0] & 0xFFFFu) >= ENDING) wr32(c->r[14] + LINK, 0);
    c->r[0] = act::FACING;
    c->r[3] = (uint32_t)rds8(c->r[14] + act::FACING);
place_x:
    // X less (2 x R3 - 1) x the X scale x 0x4000: R3 the facing as read.
    wr32(c->r[4] + act::X,
         rd32(c->r[14] + act::X) - (2u * c->r[3] - 1u) * (uint32_t)rds16(c->r[14] + act::SCALE_X) * 0x4000u);
    c->r[3] = (uint32_t)rds16(c->r[14] + act::SCALE_Y);
place_height:
    wr32(c->r[4] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) - c->r[3] * 0x1000u);
    wr32(c->r[4] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) {
        wr16(c->r[4] + tsk::STATE, c->r[5]);
        TB_LEAVE(c, c->r[14], game::F_0606ACC0);
    }
land:
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR))
        TB_LEAVE(c, c->r[14], game::F_0606ACC0);
    TB_RETURN(c);
}

// 060A15B2, the first flight attack, entered at its head or inside it: 15BA past its first three pushes
// (R0 = 88, R4 the actor), 15C2 at the end flag's branch (T the flag's test), 15F2 at the frame test
// (R0 the frame byte), 1604 in the record count's delay slot (R0 the count), 1616 after the allocation
// (T set when it failed), 1636 at the last block service, 1646 at its colour (R0 = 160, R4 = 0, its
// height), 1648 at its placement (R0 = 187, R4 = 0), 1678 at its facing (R0 = 187, R2 the actor's
// facing, R4 = 0), 169C at its second mark, 16A8 at the routine's end. Another copy of the routine is
// entered at 15B4 before its pushes (R0 = 88, R4 the actor), 15F4 at the frame test's branch (T set on
// frame 2), 1612 at the allocation's result (R0), 1626 at the third block service, 1644 at the colour
// word (R0 = 160, R2 = 0x1860, R4 = 0), 165A at the placement (R0 = 124, R1 = the actor's X, R3 = the X
// scale x (2 x facing - 1), R4 = 0) and 1686 at the scale word (R0 = 164, R4 = 0, R5 the strike).
enum strike_from {
    S_HEAD,
    S_SAVES,
    S_PUSHED,
    S_END_TEST,
    S_FRAME,
    S_FRAME_TESTED,
    S_COUNTED,
    S_RESULT,
    S_ALLOCATED,
    S_CLEARED2,
    S_LAST_BLOCK,
    S_KIND,
    S_COLOUR,
    S_PLACE,
    S_PLACED_AT,
    S_FACING_LOAD,
    S_FACING,
    S_SCALE,
    S_MARK,
    S_EXIT
};

void strike(sh2_ctx *c, const sh2_reloc *m, strike_from from) {
    uint32_t a, p;
    switch (from) {
    case S_HEAD: break;
    case S_SAVES:
        push_saves(c, SAVES);
        c->r[13] = c->r[4];
        goto test;
    case S_PUSHED: goto pushed;
    case S_END_TEST: goto end_test;
    case S_FRAME: goto frame;
    case S_FRAME_TESTED: goto frame_tested;
    case S_COUNTED: c->r[4] = 320; goto counted;
    case S_RESULT: goto result;
    case S_ALLOCATED: goto allocated;
    case S_CLEARED2: goto cleared2;
    case S_LAST_BLOCK: goto last_block;
    case S_KIND:
        wr16(c->r[14] + c->r[0], c->r[2]);
        c->r[0] = act::FACING;
        goto place;
    case S_COLOUR: goto colour;
    case S_PLACE: goto place;
    case S_PLACED_AT: goto placed_at;
    case S_FACING_LOAD: goto facing_load;
    case S_FACING: goto facing;
    case S_SCALE: goto scale;
    case S_MARK: goto mark;
    case S_EXIT: goto exit;
    }
    push_saves(c, SAVES);
    c->r[13] = c->r[4];
    c->r[0] = act::ANIM_END;
    goto test;
pushed:
    c->r[13] = c->r[4];
    push_saves(c, SAVES, 3);
test:
    c->t = rd8(c->r[13] + c->r[0]) == 1;
end_test:
    if (c->t) TB_LEAVE(c, c->r[13], img(m, st043::F_060A0244));
    c->r[0] = rds8(c->r[13] + act::FRAME);
frame:
    c->t = c->r[0] == 2;
frame_tested:
    if (!c->t || rd16(c->r[13] + act::FRAME_TIMER) != 0) TB_RETURN(c);
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x060A1606u));
counted:
    c->r[6] = c->r[0];
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
    c->r[7] = STRIKE_HANDLER;
    GCALL(c, k0::F_06009478, img(m, 0x060A1614u));
result:
    c->r[14] = c->r[0];
    c->t = c->r[14] == 0;
allocated:
    if (c->t) TB_RETURN(c);
    GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x060A1620u), c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, img(m, 0x060A162Au), c->r[14] + 76);
cleared2:
    GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x060A1634u), c->r[14] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x060A163Eu), c->r[14] + 120);
last_block:
    GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x060A1644u), c->r[14] + 196);
    c->r[0] = act::COLOUR;
    c->r[4] = 0;
colour:
    wr16(c->r[14] + c->r[0], 0x1860);
    c->r[0] = act::FACING;
place:
    a = c->r[13];
    p = c->r[14];
    c->r[1] = rd32(a + act::X);
    c->r[3] = (2u * rd8(a + c->r[0]) - 1u) * (uint32_t)rds16(a + act::SCALE_X);
placed_at:
    // R1 = the actor's X, R3 = (2 x facing - 1) x its X scale, R4 = 0.
    a = c->r[13];
    p = c->r[14];
    wr32(p + act::X, c->r[1] - c->r[3] * 0x3000u);
    wr32(p + act::HEIGHT, c->r[4]);
    wr32(p + act::DEPTH, rd32(a + act::DEPTH));
    c->r[0] = act::FACING;
facing_load:
    // R0 = 187: the actor's facing read signed into R2.
    c->r[2] = rds8(c->r[13] + c->r[0]);
facing:
    a = c->r[13];
    p = c->r[14];
    wr8(p + c->r[0], c->r[2]);
    wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    c->r[0] = act::SCALE;
scale:
    // R0 = 164, R4 = 0: the scale word on.
    a = c->r[13];
    p = c->r[14];
    wr16(p + c->r[0], rd16(a + act::SCALE));
    wr16(p + act::MODE_TIMER, 32);
    wr16(p + 176, c->r[4]);
    wr8(p + act::BIT, rd8(a + act::BIT));
    c->r[0] = act::SAVED_SIDE;
    c->r[5] = p;
mark:
    a = c->r[13];
    wr8(c->r[5] + c->r[0], rd8(a + act::SAVED_SIDE));
    wr32(c->r[14] + 8, a);
    c->r[4] = a;
    c->r[5] = c->r[14];
    GCALL(c, game::F_0606F434, img(m, 0x060A16A8u));
exit:
    pop_saves(c, SAVES);
    c->r[4] = 32;
    GJUMP(c, k0::F_060082B4);
}

// 060A0ED6 past its allocation (R0 = the child or 0, R13 the actor, the frame pushed): the child's
// blocks and fields, its stats, then sound 31.
void effect_made(sh2_ctx *c, const sh2_reloc *m) {
    c->r[14] = c->r[0];
    if (c->r[14] == 0) TB_RETURN(c);
    TB_CLEAR(c, c->r[14], img(m, 0x060A0F1Au), img(m, 0x060A0F24u), img(m, 0x060A0F2Eu), img(m, 0x060A0F38u),
             img(m, 0x060A0F42u));
    const uint32_t a = c->r[13], p = c->r[14];
    wr16(p + 182, 0x0101);
    wr16(p + act::MODE_TIMER, 0x0040);
    wr8(p + act::KIND, 0);
    wr8(p + act::MOTION, 21);
    wr8(p + act::BOX_PAT, 2);
    wr16(p + act::COLOUR, 0x1850);
    wr32(p + act::X, tb_front(a, (uint32_t)rds16(a + act::SCALE_X), 0x5000u));
    wr32(p + act::HEIGHT, rd32(a + act::HEIGHT));
    wr32(p + act::DEPTH, rd32(a + act::DEPTH));
    for (uint32_t off : {act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT}) wr32(p + off, 0);
    c->r[0] = act::VX;
    c->r[3] = 8;
    c->r[4] = 0;
    effect_tail(c, m);
}

}  // namespace

// 060A0ED6: on frame 2's first tick an effect child 80.0 in front at the actor's height, at rest
// (+156 = 8), stats copied, then sound 31; at the end of the animation on to action 18.
SH2_BODY(stg_060A0ED6, st043::F_060A0ED6)
void stg_060A0ED6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, SAVES);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) TB_LEAVE(c, c->r[13], game::F_0606AA36);
    if (!spawn_tick(c->r[13])) TB_RETURN(c);
    GNEW_TASK(c, 320, 0xB0, 0x210, EFFECT_HANDLER, img(m, 0x060A0F04u), img(m, 0x060A0F10u));
    effect_made(c, m);
}
// 060A0F54: 060A0ED6 from its allocation (R0 = the record count, R4 = 0xB0, R5 = 0x210, R7 = the
// handler, R13 the actor, the frame pushed).
SH2_BODY(stg_060A0F54, st043::F_060A0F54)
void stg_060A0F54(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[6] = c->r[0];
    GCALL(c, k0::F_06009478, img(m, 0x060A0F10u));
    effect_made(c, m);
}
// 060A0FF0: the effect child from its X speed on (R0 = 136, R3 = 8, R4 = 0, R13 the actor, R14 the child).
SH2_BODY(stg_060A0FF0, st043::F_060A0FF0)
void stg_060A0FF0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    effect_tail(c, m);
}
// 060A0FF8: the effect child from its facing on (R0 = 187, R13 the actor, R14 the child).
SH2_BODY(stg_060A0FF8, st043::F_060A0FF8)
void stg_060A0FF8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    effect_tail(c, m, E_FACING);
}
// 060A1006: the effect child from its +259 on (R0 = 259, R2 = the actor's +259).
SH2_BODY(stg_060A1006, st043::F_060A1006)
void stg_060A1006(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    effect_tail(c, m, E_BIT);
}

// 060A102E: on frame 2's first tick a thrown part (action 71, mode 6) 80.0 per unit of the scale word
// in front, moving at 4.0, three quarters of the quarter scale; no stats, no owner, no sound; at the end
// of the animation on to action 18.
SH2_BODY(stg_060A102E, st043::F_060A102E)
void stg_060A102E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, SAVES);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) TB_LEAVE(c, c->r[13], game::F_0606AA36);
    if (!spawn_tick(c->r[13])) TB_RETURN(c);
    GNEW_TASK(c, 320, 0xB0, 0x210, PART_HANDLER, img(m, 0x060A105Cu), img(m, 0x060A1068u));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) TB_RETURN(c);
    TB_CLEAR(c, c->r[14], img(m, 0x060A1072u), img(m, 0x060A107Cu), img(m, 0x060A1086u), img(m, 0x060A1090u),
             img(m, 0x060A109Au));
    c->r[0] = act::KIND;
    c->r[4] = 0;
    part_tail(c, m, false);
}
// 060A1038, 060A109E, 060A10CA, 060A10F6, 060A1144: the thrown part entered inside its set-up (see
// part_inside).
SH2_BODY(stg_060A1038, st043::F_060A1038)
void stg_060A1038(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    part_inside(c, m, P_PUSHED);
}
SH2_BODY(stg_060A109E, st043::F_060A109E)
void stg_060A109E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    part_inside(c, m, P_COUNT);
}
SH2_BODY(stg_060A10CA, st043::F_060A10CA)
void stg_060A10CA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    part_inside(c, m, P_CLEARED);
}
SH2_BODY(stg_060A10F6, st043::F_060A10F6)
void stg_060A10F6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    part_inside(c, m, P_X);
}
SH2_BODY(stg_060A1144, st043::F_060A1144)
void stg_060A1144(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    part_inside(c, m, P_SCALE);
}
SH2_BODY(stg_060A1148, st043::F_060A1148)
void stg_060A1148(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    part_inside(c, m, P_STORE);
}
// 060A10DE: the part from its type byte on (R0 = 186, R4 = 0, R13 the actor, R14 the part).
SH2_BODY(stg_060A10DE, st043::F_060A10DE)
void stg_060A10DE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    part_tail(c, m, false);
}
// 060A10EE: the part from its mode on (R0 = 263, R3 = 0x1840, R5 = 6).
SH2_BODY(stg_060A10EE, st043::F_060A10EE)
void stg_060A10EE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    part_tail(c, m, true);
}

// 060A1180: falling (X by the speed along the facing, height under gravity); a companion 64.0 in front
// and 16.0 up through frame 2 (half the scale, timer 64, step 352); on reaching the floor the companion
// placed this tick is ended and the actor lands. The actor is in R14 from the head on, the companion in
// R13, as at the routine's inner entries.
SH2_BODY(stg_060A1180, st043::F_060A1180)
void stg_060A1180(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, SAVES);
    c->r[14] = c->r[4];
    move_step_x(c->r[14]);
    jump_inside(c, m, J_SPEED);
}

// 060A11EA, 060A121A, 060A1270, 060A12A0, 060A12D0, 060A1300: the jump attack entered inside it (see
// jump_inside).
// 060A11DC, 060A121C, 060A124E, 060A1282, 060A12AE: the same at the points another copy of the
// routine is entered at (see jump_inside).
SH2_BODY(stg_060A11DC, st043::F_060A11DC)
void stg_060A11DC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    jump_inside(c, m, J_SPEED);
}
SH2_BODY(stg_060A121C, st043::F_060A121C)
void stg_060A121C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    jump_inside(c, m, J_TESTED);
}
SH2_BODY(stg_060A124E, st043::F_060A124E)
void stg_060A124E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    jump_inside(c, m, J_FACING);
}
SH2_BODY(stg_060A1282, st043::F_060A1282)
void stg_060A1282(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    jump_inside(c, m, J_OWNER);
}
SH2_BODY(stg_060A12AE, st043::F_060A12AE)
void stg_060A12AE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    jump_inside(c, m, J_PLACE_X);
}
SH2_BODY(stg_060A11EA, st043::F_060A11EA)
void stg_060A11EA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    jump_inside(c, m, J_HEIGHT);
}
SH2_BODY(stg_060A121A, st043::F_060A121A)
void stg_060A121A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    jump_inside(c, m, J_ALLOCATED);
}
SH2_BODY(stg_060A1270, st043::F_060A1270)
void stg_060A1270(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    jump_inside(c, m, J_TIMER);
}
SH2_BODY(stg_060A12A0, st043::F_060A12A0)
void stg_060A12A0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    jump_inside(c, m, J_RELEASE);
}
SH2_BODY(stg_060A12D0, st043::F_060A12D0)
void stg_060A12D0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    jump_inside(c, m, J_PLACE_HEIGHT);
}
SH2_BODY(stg_060A1300, st043::F_060A1300)
void stg_060A1300(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    jump_inside(c, m, J_LAND);
}

// 060A15B2: on frame 2's first tick an owned ground strike 48.0 in front at height 0, then sound 32; at
// the end of the animation on to action 53.
SH2_BODY(stg_060A15B2, st043::F_060A15B2)
void stg_060A15B2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    strike(c, m, S_HEAD);
}
// 060A15BA: past the pushes of R14, R13 and PR (R0 = 88, R4 the actor).
SH2_BODY(stg_060A15BA, st043::F_060A15BA)
void stg_060A15BA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    strike(c, m, S_PUSHED);
}
// 060A15C2: the end flag's branch (T set when the flag is 1).
SH2_BODY(stg_060A15C2, st043::F_060A15C2)
void stg_060A15C2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    strike(c, m, S_END_TEST);
}
// 060A15F2: the frame test on R0 (the frame byte), then the timer's.
SH2_BODY(stg_060A15F2, st043::F_060A15F2)
void stg_060A15F2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    strike(c, m, S_FRAME);
}
// 060A1604: the record count's delay slot (R4 = 320), the allocation with the count in R0 on.
SH2_BODY(stg_060A1604, st043::F_060A1604)
void stg_060A1604(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    strike(c, m, S_COUNTED);
}
// 060A1616: after the allocation (T set when it failed, R13 the actor, R14 the strike).
SH2_BODY(stg_060A1616, st043::F_060A1616)
void stg_060A1616(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    strike(c, m, S_ALLOCATED);
}
// 060A1636: the strike's last block service (R14 the strike) on.
SH2_BODY(stg_060A1636, st043::F_060A1636)
void stg_060A1636(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    strike(c, m, S_LAST_BLOCK);
}
// 060A1646: the strike from its colour on (R0 = 160, R4 = 0).
SH2_BODY(stg_060A1646, st043::F_060A1646)
void stg_060A1646(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    strike(c, m, S_COLOUR);
}
// 060A1648: the strike's placement (the facing read at R0 = 187, its height from R4 = 0) on.
SH2_BODY(stg_060A1648, st043::F_060A1648)
void stg_060A1648(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    strike(c, m, S_PLACE);
}
// 060A1676: the strike's facing from its load (R0 = 187, R13 the actor, R14 the strike).
SH2_BODY(stg_060A1676, st043::F_060A1676)
void stg_060A1676(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    strike(c, m, S_FACING_LOAD);
}
// 060A1678: the strike's facing from R2 at R0 (187), its +176 from R4 (0) on.
SH2_BODY(stg_060A1678, st043::F_060A1678)
void stg_060A1678(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    strike(c, m, S_FACING);
}
// 060A169C: the strike from its second mark on (R0 = 261, R5 = the strike).
SH2_BODY(stg_060A169C, st043::F_060A169C)
void stg_060A169C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    strike(c, m, S_MARK);
}
// 060A15B4, 060A15F4, 060A1612, 060A1626, 060A1644, 060A165A, 060A1686: the first flight attack at
// the points another copy of the routine is entered at (see strike).
SH2_BODY(stg_060A15B4, st043::F_060A15B4)
void stg_060A15B4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    strike(c, m, S_SAVES);
}
SH2_BODY(stg_060A15F4, st043::F_060A15F4)
void stg_060A15F4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    strike(c, m, S_FRAME_TESTED);
}
SH2_BODY(stg_060A1612, st043::F_060A1612)
void stg_060A1612(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    strike(c, m, S_RESULT);
}
SH2_BODY(stg_060A1626, st043::F_060A1626)
void stg_060A1626(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    strike(c, m, S_CLEARED2);
}
SH2_BODY(stg_060A1644, st043::F_060A1644)
void stg_060A1644(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    strike(c, m, S_KIND);
}
SH2_BODY(stg_060A165A, st043::F_060A165A)
void stg_060A165A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    strike(c, m, S_PLACED_AT);
}
SH2_BODY(stg_060A1686, st043::F_060A1686)
void stg_060A1686(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    strike(c, m, S_SCALE);
}
// 060A16A8: the routine's end: R14, R13, PR and MACL popped, on to sound 32.
SH2_BODY(stg_060A16A8, st043::F_060A16A8)
void stg_060A16A8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    strike(c, m, S_EXIT);
}

#undef TB_LEAVE
#undef TB_RETURN
