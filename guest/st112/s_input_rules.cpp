// The stage character's input rules, once a running frame of its control task with R4 = the record:
// after a success roll, simulated pad words or a completed command byte for the controlled actor by the
// X, height and depth distances to the nearest opponent, which of the two stands on its floor and which
// is higher, the facing, the gauge points and one-in-sixteen draws (the random number's low four bits
// through the absolute value). The first rule that holds writes and ends the routine; a draw is made
// only when the rule's earlier conditions hold. The return points of the calls are chosen inside the
// routine where no entry names them.
//
// Frame: R14 (pushed first), R13 to R8, PR, then two words: [R15] the direction toward the opponent,
// [R15 + 4] that direction with up. Once the distances are known: R14 = the actor, R12 = the opponent,
// R11 = |dx|, R9 = |dy|, R8 = 0x800000, R13 = 1, and in the near lane R10 = GAME.BIN's facing check.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/st112.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st05vs_0609BFF4(sh2_ctx *c);  // +422 = R3, the two words dropped, the frame popped
void st041_0609B8FE(sh2_ctx *c);   // command 18 completed, +422 = 0x1000, the same exit

namespace {

constexpr uint32_t done_byte(uint32_t k) {
    return act::COMMANDS + 4 * k + 2;
}
// Command slot k completed (R13 = 1), or slot k + 1 when the actor faces toward smaller X.
void flag_by_facing(sh2_ctx *c, uint32_t k) {
    wr8(c->r[14] + done_byte(rd8(c->r[14] + act::FACING) == 0 ? k : k + 1), c->r[13]);
}
void flag(sh2_ctx *c, uint32_t k) {
    wr8(c->r[14] + done_byte(k), c->r[13]);
}
int32_t points(sh2_ctx *c) {
    return (int32_t)rds16(c->r[14] + act::GAUGE);
}
void pads(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
}
void leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st112::SAVES_060A6288);
    RTS(c);
}

}  // namespace

// The face step: GAME.BIN's facing check of the actor toward the opponent (R10), then the exit.
#define FACE_LEAVE(c, ret)                                                                                   \
    do {                                                                                                     \
        GCALL_ARGS((c), (c)->r[10], (ret), (c)->r[14], (c)->r[12]);                                          \
        leave(c);                                                                                            \
        return;                                                                                              \
    } while (0)

// 060A6288 the routine; 060A628A past its push of R14; 060A62B0 the distances (R0 = 124); 060A62E0 the
// far lane (T = |dx| >= 0x800000); 060A62F0 its first rule past the random call (R0 = the number);
// 060A6320 its second rule's points test; 060A6344 that rule's press; 060A63AA the near lane's up word
// (R3); 060A63BE the ground rules; 060A6414 the toward press (R2 = the press); 060A6446 the face step;
// 060A64AA the sixth press of the first list (T = the draw passed); 060A64DC the seventh's draw;
// 060A650E the second list; 060A6550 its press (R2); 060A658C its fourth rule; 060A65B8 that rule's pad
// store (R2 held, R3 pressed); 060A65F6 its sixth rule (T = |dx| >= 0x1800000); 060A6630 its seventh's
// draw (T = points > 64); 060A66C0 the rules against an opponent in the air from the second;
// 060A66C8 inside it (R1 = 0x600000); 060A66F8 the rules above the opponent; 060A672A inside the second
// (R1 = 0x500000); 060A6796 the fourth's draw past the absolute value (R0 = its result).
SH2_INNER(st112_input_rules, st112::F_060A6288, 0x060A628Au, 0x060A62B0u, 0x060A62E0u, 0x060A62F0u,
          0x060A6320u, 0x060A6344u, 0x060A63AAu, 0x060A63BEu, 0x060A6414u, 0x060A6446u, 0x060A64AAu,
          0x060A64DCu, 0x060A650Eu, 0x060A6550u, 0x060A658Cu, 0x060A65B8u, 0x060A65F6u, 0x060A6630u,
          0x060A66C0u, 0x060A66C8u, 0x060A66F8u, 0x060A672Au, 0x060A6796u)
void st112_input_rules(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st112::SAVES_060A6288;
    switch (entry) {
    case 0x060A628Au: goto pushed;
    case 0x060A62B0u: goto distances;
    case 0x060A62E0u: goto far_lane;
    case 0x060A62F0u: goto f1_drawn;
    case 0x060A6320u: goto f2_points;
    case 0x060A6344u: goto f2_press;
    case 0x060A63AAu: goto near_up;
    case 0x060A63BEu: goto ground;
    case 0x060A6414u: goto toward_press;
    case 0x060A6446u: goto face;
    case 0x060A64AAu: goto a6_drawn;
    case 0x060A64DCu: goto a7_draw;
    case 0x060A650Eu: goto list_b;
    case 0x060A6550u: goto b_press;
    case 0x060A658Cu: goto b4;
    case 0x060A65B8u: goto b4_pads;
    case 0x060A65F6u: goto b6;
    case 0x060A6630u: goto b7_draw;
    case 0x060A66C0u: goto s2;
    case 0x060A66C8u: goto s2_dy;
    case 0x060A66F8u: goto above;
    case 0x060A672Au: goto u2_dy;
    case 0x060A6796u: goto u4_drawn;
    default: break;
    }
    push_saves(c, st112::SAVES_060A6288_FIRST);
pushed:
    push_saves(c, S, 1);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[12] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x060A62A6u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    c->r[0] = act::X;
distances:
    GABS(c, rd32(c->r[14] + c->r[0]) - rd32(c->r[12] + c->r[0]), 0x060A62BCu);
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[12] + act::HEIGHT), 0x060A62C8u);
    c->r[9] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[12] + act::DEPTH), 0x060A62D4u);
    c->r[8] = 0x800000;
    c->r[13] = 1;
    if ((int32_t)c->r[0] <= 0x100000) goto near_lane;
    c->t = (int32_t)c->r[11] >= (int32_t)c->r[8];

    // Far lane: the opponent on another depth line.
far_lane:
    if (c->t || points(c) <= 16) goto f2;
    GRANDOM(c, 0x060A62F0u);
f1_drawn:
    GABS(c, c->r[0] & 0xFu, 0x060A62F8u);
    if (c->r[0] == 0) {
        flag_by_facing(c, 14);
        c->r[3] = 0x1000;
        return st05vs_0609BFF4(c);
    }
f2:
    if (!stage_below(c->r[11], 0x1000000)) return leave(c);
f2_points:
    if (points(c) <= 128) return leave(c);
    GRANDOM_MASK_ABS(c, 0xFu, 0x060A632Au, 0x060A6332u);
    if (c->r[0] != 0) return leave(c);
f2_press:
    if (rd8(c->r[14] + act::FACING) == 0) return st041_0609B8FE(c);
    flag(c, 19);
    c->r[3] = 0x1000;
    return st05vs_0609BFF4(c);

near_lane:
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[12] + act::X)) {
        wr32(c->r[15], 0x80);
        c->r[3] = 0xA0;
    } else {
        wr32(c->r[15], 0x40);
        c->r[3] = 0x60;
    }
near_up:
    wr32(c->r[15] + 4, c->r[3]);
    c->r[10] = game::F_0606EEFE;
ground:
    if (!stage_on_floor(c->r[14])) goto air;
    if ((int32_t)c->r[11] > (int32_t)c->r[8] && stage_below(c->r[11], 0xA00000)) {
        GRANDOM(c, 0x060A63D8u);
        if ((c->r[0] & 0xFu) == 0) {
            const bool toward_larger = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[12] + act::X);
            wr16(c->r[14] + act::HELD, toward_larger ? 0x90u : 0x50u);
            return leave(c);
        }
    }
    GRANDOM(c, 0x060A63F2u);
    if ((c->r[0] & c->r[13]) == 0) goto list_b;

    // List A.
    if (stage_below(c->r[11], 0x380000)) {
        c->r[2] = 4;
        goto toward_press;
    }
    if (stage_below(c->r[11], 0x400000)) {
        pads(c, 0, 1);
        goto face;
    }
    if (stage_below(c->r[11], 0x500000)) {
        c->r[2] = 1;
        goto toward_press;
    }
    if (stage_below(c->r[11], 0x600000)) {
        c->r[2] = 4;
        goto toward_press;
    }
    if (stage_below(c->r[11], c->r[8])) {
        pads(c, 0, 4);
        goto face;
    }
    goto a6;
toward_press:
    pads(c, rd32(c->r[15]), c->r[2]);
    FACE_LEAVE(c, 0x060A6420u);
face:
    FACE_LEAVE(c, 0x060A644Cu);
a6:
    if (!stage_below(c->r[11], 0x1800000)) goto a7;
    GRANDOM_MASK_ABS(c, 0xFu, 0x060A649Eu, 0x060A64A6u);
    c->t = c->r[0] == 0;
a6_drawn:
    if (c->t) {
        flag_by_facing(c, 14);
        c->r[3] = 4;
        return st05vs_0609BFF4(c);
    }
a7:
    if (!stage_below(c->r[11], 0x2000000) || points(c) <= 64) goto air;
a7_draw:
    GRANDOM_MASK_ABS(c, 0xFu, 0x060A64E2u, 0x060A64EAu);
    if (c->r[0] != 0) goto air;
    flag_by_facing(c, 16);
    c->r[3] = 0x1000;
    return st05vs_0609BFF4(c);

list_b:
    if (stage_below(c->r[11], 0x380000)) {
        flag_by_facing(c, 20);
        c->r[3] = 4;
        return st05vs_0609BFF4(c);
    }
    if (stage_below(c->r[11], 0x400000)) {
        c->r[2] = 1;
    } else if (stage_below(c->r[11], 0x600000)) {
        c->r[2] = 4;
    } else {
        goto b4;
    }
    c->r[0] = act::HELD;
    wr16(c->r[14] + c->r[0], 0x20);
b_press:
    wr16(c->r[14] + act::PRESSED, c->r[2]);
    FACE_LEAVE(c, 0x060A655Cu);
b4:
    if (!stage_below(c->r[11], c->r[8])) goto b5;
    GRANDOM_MASK_ABS(c, 0xFu, 0x060A6598u, 0x060A65A0u);
    if (c->r[0] == 0) {
        flag(c, 10);
        wr16(c->r[14] + act::CHANGED, 1);
        FACE_LEAVE(c, 0x060A65B0u);
    }
    c->r[2] = rd32(c->r[15] + 4);
    c->r[3] = 4;
    c->r[0] = act::HELD;
b4_pads:
    pads(c, c->r[2], c->r[3]);
    FACE_LEAVE(c, 0x060A65C4u);
b5:
    if (stage_below(c->r[11], 0x1000000)) {
        GRANDOM_MASK_ABS(c, 0xFu, 0x060A65D8u, 0x060A65E0u);
        if (c->r[0] == 0) {
            flag_by_facing(c, 14);
            c->r[3] = 1;
            return st05vs_0609BFF4(c);
        }
    }
    c->t = (int32_t)c->r[11] >= 0x1800000;
b6:
    if (!c->t && points(c) > 64) {
        GRANDOM_MASK_ABS(c, 0xFu, 0x060A6606u, 0x060A660Eu);
        if (c->r[0] == 0) {
            flag(c, 8);
            wr16(c->r[14] + act::CHANGED, 0x1000);
            FACE_LEAVE(c, 0x060A661Eu);
        }
    }
    if (!stage_below(c->r[11], 0x2000000)) goto air;
    c->t = points(c) > 64;
b7_draw:
    if (c->t) {
        GRANDOM_MASK_ABS(c, 0xFu, 0x060A6636u, 0x060A663Eu);
        if (c->r[0] == 0) {
            flag(c, 10);
            wr16(c->r[14] + act::CHANGED, 0x1000);
            FACE_LEAVE(c, 0x060A664Eu);
        }
    }

    // The air section: the actor standing against an opponent in the air, then by who is higher.
air:
    if (!stage_on_floor(c->r[14]) || !stage_in_air(c->r[12])) goto split;
    if (stage_below(c->r[11], 0x200000) && points(c) > 64) {
        GRANDOM_MASK_ABS(c, 0xFu, 0x060A66A4u, 0x060A66ACu);
        if (c->r[0] == 0) {
            flag(c, 10);
            wr16(c->r[14] + act::CHANGED, 0x1000);
            FACE_LEAVE(c, 0x060A66BCu);
        }
    }
s2:
    if (stage_below(c->r[11], 0x400000)) {
        c->r[1] = 0x600000;
    s2_dy:
        if (stage_below(c->r[9], c->r[1])) {
            flag(c, 8);
            wr16(c->r[14] + act::CHANGED, 1);
            FACE_LEAVE(c, 0x060A66D8u);
        }
    }
    if (stage_below(c->r[11], c->r[8]) && stage_below(c->r[9], c->r[8])) {
        flag(c, 10);
        wr16(c->r[14] + act::CHANGED, 4);
        FACE_LEAVE(c, 0x060A66ECu);
    }
split:
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[12] + act::HEIGHT)) goto under;
above:
    if (stage_below(c->r[11], 0x300000) && stage_below(c->r[9], 0x500000)) {
        GRANDOM_MASK_ABS(c, 0xFu, 0x060A670Cu, 0x060A6714u);
        if (c->r[0] == 0) {
            flag(c, 12);
            wr16(c->r[14] + act::HELD, 0);
            return leave(c);
        }
    }
    if (stage_below(c->r[11], 0x300000)) {
        c->r[1] = 0x500000;
    u2_dy:
        if (stage_below(c->r[9], c->r[1])) {
            pads(c, 0x20, 1);
            FACE_LEAVE(c, 0x060A673Au);
        }
    }
    if (stage_below(c->r[11], 0x600000) && stage_below(c->r[9], 0x600000)) {
        pads(c, 0x20, 4);
        FACE_LEAVE(c, 0x060A6760u);
    }
    if (stage_below(c->r[11], c->r[8]) && stage_below(c->r[9], c->r[8])) {
        GRANDOM_MASK_ABS(c, 0xFu, 0x060A678Eu, 0x060A6796u);
    u4_drawn:
        c->r[4] &= c->r[0];
        if (c->r[0] == 0) {
            flag(c, 4);
            c->r[3] = 1;
            return st05vs_0609BFF4(c);
        }
    }
    if ((int32_t)c->r[11] > (int32_t)c->r[8] && (int32_t)c->r[9] > (int32_t)c->r[8]) {
        GRANDOM_MASK_ABS(c, 0xFu, 0x060A67B2u, 0x060A67BAu);
        if (c->r[0] == 0) {
            flag(c, 4);
            c->r[3] = 4;
            return st05vs_0609BFF4(c);
        }
    }
    return leave(c);

under:
    if (!stage_in_air(c->r[14]) || !stage_in_air(c->r[12])) return leave(c);
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) <= (int32_t)rd32(c->r[12] + act::HEIGHT)) return leave(c);
    if (stage_below(c->r[11], 0x300000) && stage_below(c->r[9], 0x500000)) {
        GRANDOM_MASK_ABS(c, 0xFu, 0x060A67F4u, 0x060A67FCu);
        if (c->r[0] == 0) {
            flag(c, 12);
            wr16(c->r[14] + act::HELD, 0);
            return leave(c);
        }
        pads(c, 0, 1);
        FACE_LEAVE(c, 0x060A681Au);
    }
    if (stage_below(c->r[11], 0x600000) && stage_below(c->r[9], 0x600000)) {
        pads(c, 0, 4);
        FACE_LEAVE(c, 0x060A6834u);
    }
    return leave(c);
}

#undef FACE_LEAVE
