// The shapeshifter's motion modes, written once against ST281.BIN's addresses for the stages that hold
// them at a shift (ST291.BIN 0x4B8 higher, ST242.BIN 0x764C higher): 26 the transformation, 27 the
// straight flight that a press breaks off, 28 the twin-spawn strike, 31 the half circle about a centre, 33
// the steerable jump (or the dive it hands over to), 34 the dive that raises a landing effect. Frames
// (modes 27, 31, 34): R14, then PR (mode 31 a word below); R14 = the actor. Return points of calls whose
// delay slot is an entry follow from that entry; the others are chosen inside the routines.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st281::SAVES_0609A2C2;

int32_t sx(uint32_t v) {
    return (int32_t)v;
}
// X moved by the X speed along the facing (0: larger X).
uint32_t stepped_x(uint32_t a) {
    const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
    return rds8(a + act::FACING) == 0 ? x + v : x - v;
}
void rise(uint32_t a) {
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
}
void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}
void leave(sh2_ctx *c, const sh2_saves &f) {
    pop_saves(c, f);
    RTS(c);
}
// d = 2 x facing - 1 (the facing read signed).
int32_t side_of(uint32_t a) {
    return 2 * (int32_t)rds8(a + act::FACING) - 1;
}
// The signed 16-bit product the guest forms with muls.w.
uint32_t mul16(uint32_t a, uint32_t b) {
    return (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
}

}  // namespace

// 06099FC8 (canonical): mode 26, R4 = the actor. At the animation's end: the display effect back, a
// new stage sub-task 36 in place of the slot's (none when it has none), the actor kind 60 and its linked
// part kind 61 with their display words and pattern slots released, both set up anew (+2 = 0), the actor
// standing in action 1 on the floor. Otherwise: the rise on frame 1, two one-in-16 sparkle pairs before
// frame 3, and on frame 3's first tick sound 38, the flash to +255 and a 212-byte glow object at the feet.
// Frame: R14, then R13, R12, R11, R10, R9, PR; R14 = the actor, R12 = 0; in the sparkle draws R9 = the
// emitter, R10 = the random number, R11 = the absolute value, R13 = the effect request. Inner entries:
// 06099FCA past the push of R14; 06099FD0 past the pushes of R14 and R13 (R14 = the actor, R0 = 88);
// 06099FFA the ramp back (R3 = the ramp starter, R5 = 120, R6/R7 the published and target offsets);
// 0609A050 the delay slot of the linked part's release (R13 = it); 0609A080 the end's last fields (R0 =
// 263); 0609A0E0 the frame test (R4 = the frame); 0609A110 pair A's height on (R0 = 168, R2/R3 the scale);
// 0609A14A its kind (R0 = 0..5); 0609A1A0 pair B's last depth on (R0 = 4, R2 = the depth); 0609A1B0 its
// kind; 0609A1BE the delay slot of its second emit; 0609A1E4 the ramp up (R2 = the publisher, R6 = R13 =
// 0xFF); 0609A1F0 its start (R3, R5 = 120, R7); 0609A254/0609A256 the object's test (R13; T = none);
// 0609A27C/0609A282 its height on; 0609A2AE its last word.
SH2_BODY(stg_06099FC8, st281::F_06099FC8, st281::F_06099FCA, st281::F_06099FD0, st281::F_06099FFA,
         st281::F_0609A050, st281::F_0609A080, st281::F_0609A0E0, st281::F_0609A110, st281::F_0609A14A,
         st281::F_0609A1A0, st281::F_0609A1B0, st281::F_0609A1BE, st281::F_0609A1E4, st281::F_0609A1F0,
         st281::F_0609A254, st281::F_0609A256, st281::F_0609A27C, st281::F_0609A282, st281::F_0609A2AE)
void stg_06099FC8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &F = st281::SAVES_06099FC8;
    uint32_t *r = c->r;
    if (entry == st281::F_06099FCA) goto pushed_r14;  // the selector is compared unmapped
    if (entry == st281::F_06099FD0) goto pushed_r13;
    if (entry == st281::F_06099FFA) goto ramp_back;
    if (entry == st281::F_0609A050) goto link_released;
    if (entry == st281::F_0609A080) goto end_fields;
    if (entry == st281::F_0609A0E0) goto frame_test;
    if (entry == st281::F_0609A110) goto a_height;
    if (entry == st281::F_0609A14A) goto a_kind;
    if (entry == st281::F_0609A1A0) goto b_depth;
    if (entry == st281::F_0609A1B0) goto b_kind;
    if (entry == st281::F_0609A1BE) goto b_emitted;
    if (entry == st281::F_0609A1E4) goto ramp_up;
    if (entry == st281::F_0609A1F0) goto ramp_up_start;
    if (entry == st281::F_0609A254) goto object_test;
    if (entry == st281::F_0609A256) goto object_branch;
    if (entry == st281::F_0609A27C) goto object_height;
    if (entry == st281::F_0609A282) goto object_height;
    if (entry == st281::F_0609A2AE) goto object_last;
    push(c, r[14]);
pushed_r14:
    r[0] = act::ANIM_END;  // set between the pushes of R14 and R13
    push(c, r[13]);
    r[14] = r[4];
pushed_r13:
    push_saves(c, F, 2);
    r[12] = 0;
    if (rds8(r[14] + r[0]) == 1) {
        // The end of the move.
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
        GCALL_ARGS(c, game::F_06063760, img(m, 0x06099FF0u), r[12], r[12], r[12]);
        r[3] = game::F_06063796, r[5] = 120, r[6] = k0::COLOUR_OFFSET_A, r[7] = k0::COLOUR_OFFSET_TARGET;
    ramp_back:
        r[4] = r[12];
        GCALL(c, r[3], img(m, 0x06099FFEu));
        r[4] = rd32(k0::STORY_SUBTASKS + 4 * rd8(r[14] + act::SLOT));
        if (r[4] != 0) {
            GCALL(c, k0::F_060093FA, img(m, 0x0609A012u));
            GCALL_ARGS(c, game::F_06061C5E, img(m, 0x0609A01Au), r[14], 36u);
        }
        GCALL_ARGS(c, k0::F_06005D28, img(m, 0x0609A024u), r[14] + act::DRAW);
        wr8(r[14] + act::KIND, 60);
        wr16(r[14] + act::COLOUR, rd16(game::KIND60_DISPLAY));
        wr16(r[14] + act::BASE_COLOUR, rd16(game::KIND60_DISPLAY));
        wr16(r[14] + act::GAUGE_MAX, 0xFFFF);
        wr16(r[14] + act::POINTS_MAX, 0xFFFF);
        wr16(r[14] + act::STATE, r[12]);
        r[13] = rd32(r[14] + act::PART2);
        // The guest takes the link without a test. A zero link names no record: its release is not made;
        // the stores after stay (they land in the ROM).
        if (r[13] != 0) {
            r[4] = r[13] + act::DRAW;
            GCALL(c, k0::F_06005D28, img(m, 0x0609A052u));
        }
        goto link_types;
    link_released:
        r[4] = r[13] + act::DRAW;  // the slot's addition; its call is not made
    link_types:
        wr8(r[13] + act::KIND, 61);
        wr16(r[13] + act::COLOUR, rd16(game::KIND61_DISPLAY));
        wr16(r[13] + act::BASE_COLOUR, rd16(game::KIND61_DISPLAY));
        wr16(r[13] + act::STATE, r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x0609A06Au), r[14]);
        GCALL_ARGS(c, game::F_0606C612, img(m, 0x0609A072u), r[14]);
        wr8(r[14] + act::ACTION, 1);
        r[0] = act::MOTION;
        wr8(r[14] + r[0], 1);
    end_fields:
        wr8(r[14] + act::CROUCH, r[12]);
        wr32(r[14] + act::HEIGHT, rd32(r[14] + act::FLOOR));
        return leave(c, F);
    }
    if (rd8(r[14] + act::FRAME) == 1) wr32(r[14] + act::HEIGHT, rd32(r[14] + act::HEIGHT) - 0x4000u);
    r[4] = (uint32_t)(int32_t)rds8(r[14] + act::FRAME);
frame_test:
    if ((r[4] & 0xFFu) > 2) goto timer_test;
    r[9] = game::F_0606F9C2, r[10] = k0::F_06012336, r[11] = k0::F_0601BBBC, r[13] = game::EFFECT_REQUEST;
    GCALL(c, r[10], img(m, 0x0609A0FCu));
    GCALL_ARGS(c, r[11], img(m, 0x0609A104u), r[0] & 0x0Fu);
    if (r[0] == 0) {
        // Pair A.
        wr32(r[13] + 0, rd32(r[14] + act::X));
        r[0] = act::SCALE_Y;
        r[3] = (uint32_t)(int32_t)rds16(r[14] + r[0]);
        r[2] = 2 * r[3];
    a_height:
        wr32(r[13] + 4, rd32(r[14] + act::HEIGHT) - mul16(rd16(r[14] + act::SCALE_Y), 0x6000));
        wr32(r[13] + 8, rd32(r[14] + act::DEPTH));
        wr32(r[13] + 12, rd32(r[14] + act::X));
        wr32(r[13] + 16, rd32(r[14] + act::HEIGHT));
        wr32(r[13] + 20, rd32(r[14] + act::DEPTH));
        wr16(r[13] + 26, 4);
        GCALL(c, r[10], img(m, 0x0609A13Au));
        GBINARY(c, k0::F_0601B86C, r[0], 6u, img(m, 0x0609A144u));
        r[4] = r[0];
        GCALL(c, r[11], img(m, 0x0609A14Cu));
        goto a_kind_set;
    a_kind:
        r[4] = r[0];  // the slot hands the remainder on; its call is not made
    a_kind_set:
        wr16(r[13] + 24, r[0] + 81);
        GCALL_ARGS(c, r[9], img(m, 0x0609A158u), r[13]);
        GCALL_ARGS(c, r[9], img(m, 0x0609A160u), r[13]);
    }
    GCALL(c, r[10], img(m, 0x0609A168u));
    GCALL_ARGS(c, r[11], img(m, 0x0609A170u), r[0] & 0x0Fu);
    if (r[0] != 0) goto timer_test;
    // Pair B.
    wr32(r[13] + 0, rd32(r[14] + act::X));
    wr32(r[13] + 4, rd32(r[14] + act::HEIGHT) - mul16(rd16(r[14] + act::SCALE_Y), 0x6000));
    wr32(r[13] + 8, rd32(r[14] + act::DEPTH));
    wr32(r[13] + 12, rd32(r[14] + act::X));
    wr32(r[13] + 16, rd32(r[14] + act::HEIGHT));
    r[2] = rd32(r[14] + act::DEPTH), r[0] = 4;
b_depth:
    wr32(r[13] + 20, r[2]);
    wr16(r[13] + 26, r[0]);
    GCALL(c, r[10], img(m, 0x0609A1A6u));
    GBINARY(c, k0::F_0601B86C, r[0], 6u, img(m, 0x0609A1ACu));
    r[4] = r[0];
    GCALL(c, r[11], img(m, 0x0609A1B2u));
    goto b_kind_set;
b_kind:
    r[4] = r[0];  // the slot hands the remainder on; its call is not made
b_kind_set:
    wr16(r[13] + 24, r[0] + 81);
    GCALL_ARGS(c, r[9], img(m, 0x0609A1BAu), r[13]);
    r[4] = r[13];
    GCALL(c, r[9], img(m, 0x0609A1C0u));
    goto timer_test;
b_emitted:
    r[4] = r[13];  // the slot hands the request on; its call is not made
timer_test:
    if (rd8(r[14] + act::FRAME) != 3 || rd16(r[14] + act::FRAME_TIMER) != 0) return leave(c, F);
    // The display effect.
    GCALL_ARGS(c, k0::F_060082B4, img(m, 0x0609A1DAu), 38u);
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
    r[2] = game::F_06063760, r[6] = 0xFF, r[13] = 0xFF;
ramp_up:
    r[4] = r[13], r[5] = r[13];
    GCALL(c, r[2], img(m, 0x0609A1EAu));
    r[3] = game::F_06063796, r[5] = 120, r[7] = k0::COLOUR_OFFSET_TARGET;
ramp_up_start:
    r[4] = 0, r[6] = k0::COLOUR_OFFSET_A;
    GCALL(c, r[3], img(m, 0x0609A1F8u));
    // The glow object.
    GNEW_TASK(c, 212u, 0xB0u, 0x210u, game::F_06077D06, img(m, 0x0609A202u), img(m, 0x0609A252u));
    r[13] = r[0];
object_test:
    c->t = r[13] == 0;
object_branch:
    if (c->t) return leave(c, F);
    GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609A25Eu), r[13]);
    GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609A266u), r[13] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609A26Eu), r[13] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609A276u), r[13] + obj::POS);
    wr32(r[13] + obj::X, rd32(r[14] + act::X));
object_height:
    wr32(r[13] + obj::HEIGHT, rd32(r[14] + act::FLOOR));
    wr32(r[13] + obj::DEPTH, rd32(r[14] + act::DEPTH));
    wr16(r[13] + obj::COLOUR, 0x1850);
    wr16(r[13] + obj::SCALE, (uint32_t)((int32_t)rds16(r[14] + act::SCALE) * 6));
    wr8(r[13] + obj::FACING, 0);
    wr16(r[13] + obj::DEPTH_BIAS, rd16(r[14] + act::DEPTH_BIAS) - 1u);
object_last:
    wr16(r[13] + act::MODE_TIMER, 0x0110);
    leave(c, F);
}

// A child's run: R13 = it or 0.
#define NEW_CHILD(c, ret)                                                                                    \
    do {                                                                                                     \
        GNEW_TASK((c), 320u, 0xB0u, 0x210u, game::F_0607D306, (ret), (ret) + 12u);                           \
        (c)->r[13] = (c)->r[0];                                                                              \
    } while (0)

// 0609A322 (canonical): mode 28, R4 = the actor: standing at the animation's end; on frame 0's first tick
// two effect objects above and in front (the second a plain copy) and sound 38; on frame 3's first tick
// two 320-byte children of GAME.BIN's routine 0607D306 in front, carrying the actor's side and stats.
// Frame: R14, then R13, R12, PR, MACL; R14 = the actor, R13 = the effect request or the current child,
// R12 = 0x1850. Inner entries, the frame pushed but at the first: 0609A328 past the push of R14 (R14 = the
// actor, R0 = 88); 0609A39A the first effect's X (R1 = the actor's X, R3 = its offset, R0 = 164, R5 = 0,
// R12, R13 = the request); 0609A3A2 its height (R1 = the scale, R3 = 0x5800); 0609A3A8 past its height's
// reads (R0 = 128, R2 = the height, MACL = the scale x 0x5800); 0609A3D2 its size (R0 = 42, R2 = the
// size, R5 = 0); 0609A3E4 its facing (R0 = 187); 0609A416 the timer test (R0 = 84); 0609A428 the frame
// test (T = frame 3); 0609A458 child A's third block on (R13 = R4 = the child); 0609A488 its place (R0 =
// 124, R1 = the X, R2 = R3 = the side x the X scale); 0609A4B8 its +174 (R0 = 174, R3 = the actor's);
// 0609A522 its +261 on (R3 = the stats routine, R5 = the child); 0609A54C child B's second block on (R13 =
// the child); 0609A578 its place (R0 = 166, R3 = the facing); 0609A5BC its last fields (R4 = the actor,
// R5 = the child). The offsets are 32-bit products of the side and the scale words.
SH2_BODY(stg_0609A322, st281::F_0609A322, st281::F_0609A328, st281::F_0609A39A, st281::F_0609A3A2,
         st281::F_0609A3A8, st281::F_0609A3D2, st281::F_0609A3E4, st281::F_0609A416, st281::F_0609A428,
         st281::F_0609A458, st281::F_0609A488, st281::F_0609A4B8, st281::F_0609A522, st281::F_0609A54C,
         st281::F_0609A578, st281::F_0609A5BC)
void stg_0609A322(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &F = st281::SAVES_0609A322;
    constexpr uint32_t LOOK = 0x1850;
    uint32_t *r = c->r;
    if (entry == st281::F_0609A328) goto pushed_r14;  // the selector is compared unmapped
    if (entry == st281::F_0609A39A) goto effect_x;
    if (entry == st281::F_0609A3A2) goto effect_height;
    if (entry == st281::F_0609A3A8) goto effect_below;
    if (entry == st281::F_0609A3D2) goto effect_size;
    if (entry == st281::F_0609A3E4) goto effect_facing;
    if (entry == st281::F_0609A416) goto timer_test;
    if (entry == st281::F_0609A428) goto frame_test;
    if (entry == st281::F_0609A458) goto a_third_block;
    if (entry == st281::F_0609A488) goto a_place;
    if (entry == st281::F_0609A4B8) goto a_bias;
    if (entry == st281::F_0609A522) goto a_side;
    if (entry == st281::F_0609A54C) goto b_second_block;
    if (entry == st281::F_0609A578) goto b_place;
    if (entry == st281::F_0609A5BC) goto b_last;
    push(c, r[14]);
    r[14] = r[4];
    r[0] = act::ANIM_END;
pushed_r14:
    push_saves(c, F, 1);
    if (rds8(r[14] + r[0]) == 1) {
        r[4] = r[14];
        pop_saves(c, F);
        GJUMP(c, game::F_0606AA00);
    }
    r[12] = LOOK;
    if (rd8(r[14] + act::FRAME) != 0 || rd16(r[14] + act::FRAME_TIMER) != 0) goto timer_test_r0;
    // The effect burst.
    r[13] = game::SPAWN_REQUEST;
    r[3] = (uint32_t)(side_of(r[14]) * (int32_t)rds16(r[14] + act::SCALE) * 0x1A00);
    r[1] = rd32(r[14] + act::X), r[0] = act::SCALE, r[5] = 0;
effect_x:
    wr32(r[13] + 4, r[1] + r[3]);
    r[1] = (uint32_t)(int32_t)rds16(r[14] + r[0]), r[3] = 0x5800;
effect_height:
    c->macl = mul16(r[1], r[3]);
    r[0] = act::HEIGHT;
    r[2] = rd32(r[14] + r[0]);
effect_below:
    wr32(r[13] + 8, r[2] - c->macl);
    wr32(r[13] + 12, rd32(r[14] + act::DEPTH));
    for (uint32_t off = 36; off >= 16; off -= 4) wr32(r[13] + off, r[5]);
    {
        const int32_t s = rds16(r[14] + act::SCALE);
        r[2] = (uint32_t)(s + s / 2), r[0] = 42;
    }
effect_size:
    wr16(r[13] + r[0], r[2]);
    wr8(r[13] + 52, 17);
    wr8(r[13] + 54, r[5]);
    wr16(r[13] + 50, r[12]);
    r[0] = act::FACING;
effect_facing:
    wr8(r[13] + 55, rd8(r[14] + r[0]));
    wr16(r[13] + 46, rd16(r[14] + act::DEPTH_BIAS) - 1u);
    GCALL_ARGS(c, game::F_06077FFC, img(m, 0x0609A3F6u), r[13]);
    wr8(r[13] + 52, 5);
    wr16(r[13] + 46, rd16(r[14] + act::DEPTH_BIAS));
    GCALL_ARGS(c, game::F_060780CA, img(m, 0x0609A40Au), r[13]);
    GCALL_ARGS(c, k0::F_060082B4, img(m, 0x0609A412u), 38u);
timer_test_r0:
    r[0] = act::FRAME_TIMER;
timer_test:
    if (rd16(r[14] + r[0]) != 0) return leave(c, F);
    c->t = rd8(r[14] + act::FRAME) == 3;
frame_test:
    if (!c->t) return leave(c, F);
    // Child A.
    NEW_CHILD(c, img(m, 0x0609A438u));
    if (r[13] == 0) goto child_b;
    GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609A450u), r[13]);
    GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609A458u), r[13] + 76);
    r[4] = r[13];
a_third_block:
    GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609A460u), r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609A468u), r[13] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x0609A470u), r[13] + 196);
    wr16(r[13] + obj::COLOUR, r[12]);
    r[3] = (uint32_t)(side_of(r[14]) * (int32_t)rds16(r[14] + act::SCALE_X)), r[2] = r[3];
    r[0] = obj::X, r[1] = rd32(r[14] + act::X);
a_place:
    wr32(r[13] + r[0], r[1] - r[3] * 0x2800u);
    wr32(r[13] + obj::HEIGHT, rd32(r[14] + act::HEIGHT) - mul16(rd16(r[14] + act::SCALE_Y), 0x4600));
    wr32(r[13] + obj::DEPTH, rd32(r[14] + act::DEPTH));
    wr8(r[13] + obj::FACING, rd8(r[14] + act::FACING));
    r[0] = obj::DEPTH_BIAS, r[3] = rd16(r[14] + act::DEPTH_BIAS);
a_bias:
    wr16(r[13] + r[0], r[3] + 1u);
    wr16(r[13] + obj::SCALE, rd16(r[14] + act::SCALE));
    wr16(r[13] + 180, 16);
    wr16(r[13] + 176, 0x0100);
    wr8(r[13] + act::BIT, rd8(r[14] + act::BIT));
    r[3] = game::F_0606F434, r[5] = r[13], r[0] = act::BIT;
a_side:
    wr8(r[13] + act::SAVED_SIDE, rd8(r[14] + act::SAVED_SIDE));
    wr32(r[13] + 8, r[14]);
    GCALL_ARGS(c, r[3], img(m, 0x0609A530u), r[14], r[5]);
child_b:
    NEW_CHILD(c, img(m, 0x0609A534u));
    if (r[13] == 0) return leave(c, F);
    GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609A54Cu), r[13]);
b_second_block:
    GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609A554u), r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609A55Cu), r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609A564u), r[13] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x0609A56Cu), r[13] + 196);
    wr16(r[13] + obj::COLOUR, LOOK);
    r[0] = act::SCALE_X, r[3] = (uint32_t)(int32_t)rds8(r[14] + act::FACING);
b_place:
    wr32(r[13] + obj::X,
         rd32(r[14] + act::X) - (uint32_t)((2 * (int32_t)r[3] - 1) * (int32_t)rds16(r[14] + r[0]) * 0x2000));
    wr32(r[13] + obj::HEIGHT, rd32(r[14] + act::HEIGHT) - mul16(rd16(r[14] + act::SCALE_Y), 0x3C00));
    wr32(r[13] + obj::DEPTH, rd32(r[14] + act::DEPTH));
    wr8(r[13] + obj::FACING, rd8(r[14] + act::FACING));
    wr16(r[13] + obj::DEPTH_BIAS, rd16(r[14] + act::DEPTH_BIAS) + 1u);
    r[0] = obj::DEPTH_BIAS, r[4] = r[14], r[5] = r[13];
b_last:
    wr16(r[5] + obj::SCALE, rd16(r[4] + act::SCALE));
    wr16(r[5] + 180, 16);
    wr16(r[5] + 176, 0x0100);
    wr8(r[5] + act::BIT, rd8(r[4] + act::BIT));
    wr8(r[5] + act::SAVED_SIDE, rd8(r[4] + act::SAVED_SIDE));
    wr32(r[5] + 8, r[4]);
    pop_saves(c, F);
    GJUMP(c, game::F_0606F434);
}
#undef NEW_CHILD

// 0609A2C2 (canonical): mode 27, R4 = the actor: the step along the facing, the height by its speed; at
// the animation's end, or in action 23 at a new press of 0x0002, the fall with the checks run again for
// check bit 0x10 alone. 0609A2F2: the end test, R0 = the end flag (sign-extended); 0609A2FC: the
// break-off test, R0 = the action (sign-extended); R14 = the actor, the frame pushed at both.
SH2_BODY(stg_0609A2C2, st281::F_0609A2C2, st281::F_0609A2F2, st281::F_0609A2FC)
void stg_0609A2C2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry == st281::F_0609A2F2) goto end_test;  // the selector is compared unmapped
    if (entry == st281::F_0609A2FC) goto break_test;
    push_saves(c, S);
    r[14] = r[4];
    wr32(r[14] + act::X, stepped_x(r[14]));
    rise(r[14]);
    r[0] = (uint32_t)(int32_t)rds8(r[14] + act::ANIM_END);
end_test:
    if (r[0] == 1) goto fall;
    r[0] = (uint32_t)(int32_t)rds8(r[14] + act::ACTION);
break_test:
    if (r[0] != 23 || !(rd16(r[14] + act::PRESSED) & 0x0002u)) return leave(c);
fall:
    r[4] = r[14];
    GCALL(c, game::F_0606AD8C, img(m, 0x0609A310u));
    wr8(r[14] + act::RERUN, 1);
    wr8(r[14] + act::CHECKS, 0x10);
    leave(c);
}

// 0609A9E2 (canonical): mode 31, R4 = the actor (the sine kept in a halfword of the stack): at the
// animation's end the fall above the floor, else the landing on it; before frame 4 X and depth on the
// circle of radius 320 x sine, cosine about (+136, +144), the facing turned on frame 2's first tick, the
// angle +180 stepped by +154; on frame 4 the depth back to +156.
SH2_BODY(stg_0609A9E2, st281::F_0609A9E2)
void stg_0609A9E2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    uint32_t *r = c->r;
    push_saves(c, S);
    r[15] -= 4;
    r[14] = r[4];
    if (rds8(r[14] + act::ANIM_END) == 1) {
        r[4] = r[14];
        r[15] += 4;
        pop_saves(c, S);
        if (sx(rd32(r[4] + act::HEIGHT)) < sx(rd32(r[4] + act::FLOOR))) GJUMP(c, game::F_0606AD8C);
        wr32(r[4] + act::HEIGHT, rd32(r[4] + act::FLOOR));
        GJUMP(c, game::F_0606ACC0);
    }
    if (rd8(r[14] + act::FRAME) < 4) {
        if (rd8(r[14] + act::FRAME) == 2 && rd16(r[14] + act::FRAME_TIMER) == 0)
            wr8(r[14] + act::FACING, 1u - rd8(r[14] + act::FACING));
        r[4] = (uint32_t)(int32_t)rds16(r[14] + act::MODE_TIMER);
        GCALL(c, k0::F_06009764, img(m, 0x0609AA2Au));
        wr16(r[15], r[0]);
        r[4] = (uint32_t)(int32_t)rds16(r[14] + act::MODE_TIMER);
        GCALL(c, k0::F_06009772, img(m, 0x0609AA36u));
        wr32(r[14] + act::X, rd32(r[14] + act::VX) + 320u * (uint32_t)(int32_t)rds16(r[15]));
        wr32(r[14] + act::DEPTH, rd32(r[14] + act::VDEPTH) + 320u * (uint32_t)(int32_t)(int16_t)r[0]);
        wr16(r[14] + act::MODE_TIMER, rd16(r[14] + act::MODE_TIMER) + rd16(r[14] + act::AHEIGHT + 2));
    }
    if (rd8(r[14] + act::FRAME) == 4) wr32(r[14] + act::DEPTH, rd32(r[14] + act::MOTION_WORD));
    r[15] += 4;
    leave(c);
}

// 0609AB2C (canonical): mode 33, R4 = the actor (no frame): at a new press of 0x0001 or 0x0004 once the
// climb is slower than 7.0 the dive's starter; else the X speed steered by the held 0x0040 (smaller)
// and 0x0080 (larger) within -4.0 .. 4.0 in steps of 0.5, X by it unmirrored, the height under
// gravity, the landing on reaching the floor. 0609AB30: the dive test, R0 = the pressed word
// (sign-extended); 0609AB86: the X step, R3 = the X speed, R0 = 124; 0609AB92: the vertical step,
// R3 = the vertical acceleration, R0 = 140.
SH2_BODY(stg_0609AB2C, st281::F_0609AB2C, st281::F_0609AB30, st281::F_0609AB86, st281::F_0609AB92)
void stg_0609AB2C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t *r = c->r;
    const uint32_t a = r[4];
    if (entry == st281::F_0609AB86) goto x_step;
    if (entry == st281::F_0609AB92) goto vertical;
    if (entry != st281::F_0609AB30) r[0] = (uint32_t)(int32_t)rds16(a + act::PRESSED);
    if ((r[0] & 0x0005u) && sx(rd32(a + act::VHEIGHT)) > -0x70000) GJUMP(c, img(m, st281::F_06099F64));
    if ((rd16(a + act::HELD) & 0x0040u) && sx(rd32(a + act::VX)) > -0x40000)
        wr32(a + act::VX, rd32(a + act::VX) - 0x8000u);
    if ((rd16(a + act::HELD) & 0x0080u) && sx(rd32(a + act::VX)) < 0x40000)
        wr32(a + act::VX, rd32(a + act::VX) + 0x8000u);
    r[3] = rd32(a + act::VX);
    r[0] = act::X;
x_step:
    wr32(a + r[0], rd32(a + r[0]) + r[3]);
    r[0] = act::VHEIGHT;
    r[3] = rd32(a + act::AHEIGHT);
vertical:
    wr32(a + r[0], rd32(a + r[0]) + r[3]);
    rise(a);
    if (sx(rd32(a + act::HEIGHT)) >= sx(rd32(a + act::FLOOR))) {
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        GJUMP(c, game::F_0606ACC0);
    }
    RTS(c);
}

// 0609ABC0 (canonical): mode 34, R4 = the actor: on frame 2 the dive along the facing at its vertical
// speed (no gravity); on reaching the floor the next frame at once and the landing effect; at the
// animation's end standing. R14 = the actor, the frame pushed at the inner entries: 0609AC06, the new X
// in R4 stored at R14 + R0 (R0 = 124); 0609AC2C, the landing on the floor, R4 = the request, R2 = 0;
// 0609AC66, the end test (the landing effect's return).
SH2_BODY(stg_0609ABC0, st281::F_0609ABC0, st281::F_0609AC06, st281::F_0609AC2C, st281::F_0609AC66)
void stg_0609ABC0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry == st281::F_0609AC66) goto end_test;
    if (entry == st281::F_0609AC06) goto store_x;
    if (entry == st281::F_0609AC2C) goto landing;
    push_saves(c, S);
    r[14] = r[4];
    if (rds8(r[14] + act::FRAME) == 2) {
        r[4] = stepped_x(r[14]);
        r[0] = act::X;
    store_x:
        wr32(r[14] + r[0], r[4]);
        rise(r[14]);
        if (sx(rd32(r[14] + act::HEIGHT)) >= sx(rd32(r[14] + act::FLOOR))) {
            wr32(r[14] + act::HEIGHT, rd32(r[14] + act::FLOOR));
            r[4] = game::SPAWN_REQUEST;
            r[2] = 0;
        landing:
            wr8(r[14] + act::FRAME, rd8(r[14] + act::FRAME) + 1u);
            wr16(r[14] + act::FRAME_TIMER, r[2]);
            wr32(r[4] + 4, rd32(r[14] + act::X));
            wr32(r[4] + 8, rd32(r[14] + act::HEIGHT));
            wr32(r[4] + 12, rd32(r[14] + act::DEPTH));
            wr16(r[4] + 42, rd16(r[14] + act::SCALE));
            wr8(r[4] + 55, rd8(r[14] + act::FACING));
            wr16(r[4] + 46, rd16(r[14] + act::DEPTH_BIAS));
            GCALL(c, game::F_0607862C, img(m, st281::F_0609AC66));
        }
    }
end_test:
    if (rds8(r[14] + act::ANIM_END) == 1) {
        r[4] = r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    leave(c);
}
