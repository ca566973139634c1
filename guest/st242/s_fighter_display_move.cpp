// The fighter's motion mode 26: on animation frames 0 to 2 two one-in-16 chances of an effect pair at the
// actor (frame 1 also lifts it by 0.25), on frame 3's first tick sound 38, the colour offsets ramped up
// over 120 frames and a 212-byte child at the actor's feet; at the animation's end the ramp back, the
// stage's sub-task 36 in place of the actor's own, the display slots released, types 60 and 61 and
// standing on the floor.
// Frame: R14, then R13, R12, R11, R10, R9, PR. R14 = the actor, R12 = 0; in the effect phase R9 = the
// effect emitter, R10 = the random number, R11 = the absolute value, R13 = the effect request. Return
// points of calls whose delay slot is an entry follow from that entry; the others are chosen inside.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st242::SAVES_060A1614;
constexpr uint32_t EFFECT = game::EFFECT_REQUEST;
constexpr uint32_t ACTOR_COLOUR = 0x060945C2u;  // s16 GAME data: the new type's colour halfword
constexpr uint32_t LINK_COLOUR = 0x060945C6u;   // s16 GAME data: the linked object's

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 060A1614: mode 26 of actor R4; 060A1616 past the push of R14. 060A1646: the ramp back (R3 = the ramp
// starter, R5 = 120, R6/R7 the published and target offsets, R12 = 0). 060A169C: the delay slot of the
// linked object's release (R13 = it). 060A16CC: the end's last fields (R0 = 263). 060A172C: the frame
// test (R4 = the frame). 060A175C: pair A's height on (R0 = 168, R2/R3 the scale); 060A1796 its kind
// (R0 = 0..5). 060A17EC: pair B's last depth on (R0 = 4, R2 = the depth); 060A17FC its kind; 060A180A
// the delay slot of its second emit. 060A1830: the ramp up (R2 = the publisher, R6 = R13 = 0xFF);
// 060A183C its start (R3, R5 = 120, R7). 060A18A0/060A18A2: the child's test (R13; T = no child);
// 060A18C8/060A18CE its height on; 060A18FA its last word.
SH2_INNER(st242_fighter_display_move, st242::F_060A1614, 0x060A1616u, 0x060A1646u, 0x060A169Cu, 0x060A16CCu,
          0x060A172Cu, 0x060A175Cu, 0x060A1796u, 0x060A17ECu, 0x060A17FCu, 0x060A180Au, 0x060A1830u,
          0x060A183Cu, 0x060A18A0u, 0x060A18A2u, 0x060A18C8u, 0x060A18CEu, 0x060A18FAu)
void st242_fighter_display_move(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    switch (entry) {
    case 0x060A1616u: goto pushed_r14;
    case 0x060A1646u: goto ramp_back;
    case 0x060A169Cu: goto link_released;
    case 0x060A16CCu: goto end_fields;
    case 0x060A172Cu: goto frame_test;
    case 0x060A175Cu: goto a_height;
    case 0x060A1796u: goto a_kind;
    case 0x060A17ECu: goto b_depth;
    case 0x060A17FCu: goto b_kind;
    case 0x060A180Au: goto b_emitted;
    case 0x060A1830u: goto ramp_up;
    case 0x060A183Cu: goto ramp_up_start;
    case 0x060A18A0u: goto child_test;
    case 0x060A18A2u: goto child_branch;
    case 0x060A18C8u:
    case 0x060A18CEu: goto child_height;
    case 0x060A18FAu: goto child_last;
    default: break;
    }
    push(c, r[14]);
pushed_r14:
    push_saves(c, S, 1);
    r[14] = r[4];
    r[12] = 0;
    if (rds8(r[14] + act::ANIM_END) == 1) {
        // The end of the move.
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
        GCALL_ARGS(c, game::F_06063760, 0x060A163Cu, r[12], r[12], r[12]);
        r[3] = game::F_06063796, r[5] = 120, r[6] = k0::COLOUR_OFFSET_A, r[7] = k0::COLOUR_OFFSET_TARGET;
    ramp_back:
        r[4] = r[12];
        GCALL(c, r[3], 0x060A164Au);
        r[4] = rd32(k0::STORY_SUBTASKS + 4 * rd8(r[14] + act::SLOT));
        if (r[4] != 0) {
            GCALL(c, k0::F_060093FA, 0x060A165Eu);
            GCALL_ARGS(c, game::F_06061C5E, 0x060A1666u, r[14], 36u);
        }
        GCALL_ARGS(c, k0::F_06005D28, 0x060A1670u, r[14] + act::DRAW);
        wr8(r[14] + act::KIND, 60);
        wr16(r[14] + act::COLOUR, rd16(ACTOR_COLOUR));
        wr16(r[14] + act::BASE_COLOUR, rd16(ACTOR_COLOUR));
        wr16(r[14] + act::GAUGE_MAX, 0xFFFF);
        wr16(r[14] + act::POINTS_MAX, 0xFFFF);
        wr16(r[14] + act::STATE, r[12]);
        r[13] = rd32(r[14] + act::PART2);
        // A zero link names no record: its release is not made; the stores after stay (they land in
        // the ROM).
        if (r[13] != 0) {
            r[4] = r[13] + act::DRAW;
            GCALL(c, k0::F_06005D28, 0x060A169Eu);
        }
        goto link_types;
    link_released:
        r[4] = r[13] + act::DRAW;  // the slot's addition; its call is not made
    link_types:
        wr8(r[13] + act::KIND, 61);
        wr16(r[13] + act::COLOUR, rd16(LINK_COLOUR));
        wr16(r[13] + act::BASE_COLOUR, rd16(LINK_COLOUR));
        wr16(r[13] + act::STATE, r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x060A16B6u, r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x060A16BEu, r[14]);
        wr8(r[14] + act::ACTION, 1);
        r[0] = act::MOTION;
        wr8(r[14] + r[0], 1);
    end_fields:
        wr8(r[14] + act::CROUCH, r[12]);
        wr32(r[14] + act::HEIGHT, rd32(r[14] + act::FLOOR));
        return leave(c);
    }
    if (rd8(r[14] + act::FRAME) == 1) wr32(r[14] + act::HEIGHT, rd32(r[14] + act::HEIGHT) - 0x4000u);
    r[4] = (uint32_t)(int32_t)rds8(r[14] + act::FRAME);
frame_test:
    if ((r[4] & 0xFFu) > 2) goto timer_test;
    r[9] = game::F_0606F9C2, r[10] = k0::F_06012336, r[11] = k0::F_0601BBBC, r[13] = EFFECT;
    GCALL(c, r[10], 0x060A1748u);
    GCALL_ARGS(c, r[11], 0x060A1750u, r[0] & 0x0Fu);
    if (r[0] == 0) {
        // Pair A.
        wr32(r[13] + 0, rd32(r[14] + act::X));
        r[0] = act::SCALE_Y;
        r[3] = (uint32_t)(int32_t)rds16(r[14] + r[0]);
        r[2] = 2 * r[3];
    a_height:
        wr32(r[13] + 4,
             rd32(r[14] + act::HEIGHT) - (uint32_t)((int32_t)rds16(r[14] + act::SCALE_Y) * 0x6000));
        wr32(r[13] + 8, rd32(r[14] + act::DEPTH));
        wr32(r[13] + 12, rd32(r[14] + act::X));
        wr32(r[13] + 16, rd32(r[14] + act::HEIGHT));
        wr32(r[13] + 20, rd32(r[14] + act::DEPTH));
        wr16(r[13] + 26, 4);
        GCALL(c, r[10], 0x060A1786u);
        GBINARY(c, k0::F_0601B86C, r[0], 6u, 0x060A1790u);
        r[4] = r[0];
        GCALL(c, r[11], 0x060A1798u);
        goto a_kind_set;
    a_kind:
        r[4] = r[0];  // the slot hands the remainder on; its call is not made
    a_kind_set:
        wr16(r[13] + 24, r[0] + 81);
        GCALL_ARGS(c, r[9], 0x060A17A4u, r[13]);
        GCALL_ARGS(c, r[9], 0x060A17ACu, r[13]);
    }
    GCALL(c, r[10], 0x060A17B4u);
    GCALL_ARGS(c, r[11], 0x060A17BCu, r[0] & 0x0Fu);
    if (r[0] != 0) goto timer_test;
    // Pair B.
    wr32(r[13] + 0, rd32(r[14] + act::X));
    wr32(r[13] + 4, rd32(r[14] + act::HEIGHT) - (uint32_t)((int32_t)rds16(r[14] + act::SCALE_Y) * 0x6000));
    wr32(r[13] + 8, rd32(r[14] + act::DEPTH));
    wr32(r[13] + 12, rd32(r[14] + act::X));
    wr32(r[13] + 16, rd32(r[14] + act::HEIGHT));
    r[2] = rd32(r[14] + act::DEPTH), r[0] = 4;
b_depth:
    wr32(r[13] + 20, r[2]);
    wr16(r[13] + 26, r[0]);
    GCALL(c, r[10], 0x060A17F2u);
    GBINARY(c, k0::F_0601B86C, r[0], 6u, 0x060A17F8u);
    r[4] = r[0];
    GCALL(c, r[11], 0x060A17FEu);
    goto b_kind_set;
b_kind:
    r[4] = r[0];  // the slot hands the remainder on; its call is not made
b_kind_set:
    wr16(r[13] + 24, r[0] + 81);
    GCALL_ARGS(c, r[9], 0x060A1806u, r[13]);
    r[4] = r[13];
    GCALL(c, r[9], 0x060A180Cu);
    goto timer_test;
b_emitted:
    r[4] = r[13];  // the slot hands the request on; its call is not made
timer_test:
    if (rd8(r[14] + act::FRAME) != 3 || rd16(r[14] + act::FRAME_TIMER) != 0) return leave(c);
    // The display effect.
    GCALL_ARGS(c, k0::F_060082B4, 0x060A1826u, 38u);
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
    r[2] = game::F_06063760, r[6] = 0xFF, r[13] = 0xFF;
ramp_up:
    r[4] = r[13], r[5] = r[13];
    GCALL(c, r[2], 0x060A1836u);
    r[3] = game::F_06063796, r[5] = 120, r[7] = k0::COLOUR_OFFSET_TARGET;
ramp_up_start:
    r[4] = 0, r[6] = k0::COLOUR_OFFSET_A;
    GCALL(c, r[3], 0x060A1844u);
    // The child.
    GNEW_TASK(c, 212u, 0xB0u, 0x210u, game::F_06077D06, 0x060A184Eu, 0x060A189Eu);
    r[13] = r[0];
child_test:
    c->t = r[13] == 0;
child_branch:
    if (c->t) return leave(c);
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A18AAu, r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A18B2u, r[13] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A18BAu, r[13] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A18C2u, r[13] + obj::POS);
    wr32(r[13] + obj::X, rd32(r[14] + act::X));
child_height:
    wr32(r[13] + obj::HEIGHT, rd32(r[14] + act::FLOOR));
    wr32(r[13] + obj::DEPTH, rd32(r[14] + act::DEPTH));
    wr16(r[13] + obj::COLOUR, 0x1850);
    wr16(r[13] + obj::SCALE, (uint32_t)((int32_t)rds16(r[14] + act::SCALE) * 6));
    wr8(r[13] + obj::FACING, 0);
    wr16(r[13] + obj::DEPTH_BIAS, rd16(r[14] + act::DEPTH_BIAS) - 1u);
child_last:
    wr16(r[13] + act::MODE_TIMER, 0x0110);
    leave(c);
}
