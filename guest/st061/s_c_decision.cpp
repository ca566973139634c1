// The decision of kind E's computer control (also run by the yielding-opponent control): by the
// distances between the actor and its nearest opponent, their heights, the actor's gauge and random
// rolls, it presses buttons or completes the kind's commands directly, and mostly ends by turning the
// actor toward the opponent.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// Chooses one reaction for a computer-run actor by passing through a cascade of range tests, each
// of which either acts and leaves or falls through to the next rule. A gap in depth is settled
// first; otherwise two grounded fighters take one of two distance ladders picked by a random bit,
// and the remaining cases go to the rules for airborne fighters, where a ladder that settles
// nothing also ends up. The outcome is written into the actor's record as button words or as a
// command's completed byte. Working values stay in the sh2_ctx registers and stack because the
// routine can be entered at many inner addresses that expect them there.
void st061_060A17EC(sh2_ctx *c);  // the pressed command's end (guest/common/stage_st061.cpp)

namespace {

const sh2_saves &D = st061::SAVES_0609DEBC;

// Command records are 4 bytes apart with the completed byte at offset 2, so slot 14 gives COMMANDS
// + 58 and slot 15 gives COMMANDS + 62.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
// Needs exact equality, so a body whose height value exceeds its floor's counts as neither
// grounded nor airborne.
bool grounded(uint32_t x) {
    return rd32(x + act::HEIGHT) == rd32(x + act::FLOOR);
}
// Height values shrink upward. The compare is signed, so a negative height still counts as higher
// than a floor at zero.
bool airborne(uint32_t x) {
    return (int32_t)rd32(x + act::HEIGHT) < (int32_t)rd32(x + act::FLOOR);
}

// Each value names a label in st061_decide. An entry has to appear here, in the SH2_INNER list and
// in the switch; a value without a case runs from the head.
enum from : uint32_t {
    // 060A1724: the decision (R4 = the control record); the other entries join it inside (see
    // `st061_decide`).
    E_HEAD = 0x060A1724u,
    E_172C = 0x060A172Cu,
    E_175C = 0x060A175Cu,
    E_1796 = 0x060A1796u,
    E_17FC = 0x060A17FCu,
    E_180A = 0x060A180Au,
    E_186E = 0x060A186Eu,
    E_1874 = 0x060A1874u,
    E_18A0 = 0x060A18A0u,
    E_18A2 = 0x060A18A2u,
    E_18C8 = 0x060A18C8u,
    E_18CE = 0x060A18CEu,
    E_18FA = 0x060A18FAu,
    E_1908 = 0x060A1908u,
    E_193E = 0x060A193Eu,
    E_1948 = 0x060A1948u,
    E_1974 = 0x060A1974u,
    E_19AA = 0x060A19AAu,
    E_19E6 = 0x060A19E6u,
    E_19EE = 0x060A19EEu,
    E_1A30 = 0x060A1A30u,
    E_1A62 = 0x060A1A62u,
    E_1A74 = 0x060A1A74u,
    E_1AA4 = 0x060A1AA4u,
    E_1AD4 = 0x060A1AD4u,
    E_1B34 = 0x060A1B34u,
    E_1B6E = 0x060A1B6Eu,
    E_1B98 = 0x060A1B98u,
    E_1BC4 = 0x060A1BC4u,
    E_1C08 = 0x060A1C08u,
    E_1C4C = 0x060A1C4Cu,
    E_1C78 = 0x060A1C78u,
    E_1CA0 = 0x060A1CA0u,
};

}  // namespace

// The registers throughout: R14 = the actor, R12 = the opponent, R11 = |dx|, R9 = |dy|, R8 = 0x800000,
// R13 = 1 (every flag's value, and the parity mask); in the same plane also R10 = GAME.BIN's turn toward
// the opponent and [R15] the direction toward it, [R15 + 4] the same plus the down bit.
#define EA     (c->r[14])
#define EDX    (c->r[11])
#define EDY    (c->r[9])
// Read as signed 16 bits, so a negative gauge fails every "greater than" test below instead of
// passing as a huge number.
#define EGAUGE ((int32_t)rds16(EA + act::GAUGE))
// Completed command `slot` (its facing pair's by the actor's facing when `pair`).
#define EFLAG(slot, pair)                                                                                    \
    wr8(EA + done_of((slot) + ((pair) && rd8(EA + act::FACING) != 0 ? 1u : 0u)), c->r[13])

SH2_INNER(st061_decide, 0x060A1724u, 0x060A172Cu, 0x060A175Cu, 0x060A1796u, 0x060A17FCu, 0x060A180Au,
          0x060A186Eu, 0x060A1874u, 0x060A18A0u, 0x060A18A2u, 0x060A18C8u, 0x060A18CEu, 0x060A18FAu,
          0x060A1908u, 0x060A193Eu, 0x060A1948u, 0x060A1974u, 0x060A19AAu, 0x060A19E6u, 0x060A19EEu,
          0x060A1A30u, 0x060A1A62u, 0x060A1A74u, 0x060A1AA4u, 0x060A1AD4u, 0x060A1B34u, 0x060A1B6Eu,
          0x060A1B98u, 0x060A1BC4u, 0x060A1C08u, 0x060A1C4Cu, 0x060A1C78u, 0x060A1CA0u)
void st061_decide(sh2_ctx *c, uint32_t from) {
    // Each jump lands in the middle of the flow, so R0 to R4 and c->t must already hold what the
    // code after that label reads. Moving those values into initialised C++ locals would break
    // such entries, and C++ rejects a jump past an initialiser.
    switch (from) {
    case E_172C: goto e172C;
    case E_175C: goto e175C;
    case E_1796: goto e1796;
    case E_17FC: goto e17FC;
    case E_180A: goto e180A;
    case E_186E: goto e186E;
    case E_1874: goto e1874;
    case E_18A0: goto e18A0;
    case E_18A2: goto e18A2;
    case E_18C8: goto e18C8;
    case E_18CE: goto e18CE;
    case E_18FA: goto e18FA;
    case E_1908: goto e1908;
    case E_193E: goto e193E;
    case E_1948: goto e1948;
    case E_1974: goto e1974;
    case E_19AA: goto e19AA;
    case E_19E6: goto e19E6;
    case E_19EE: goto e19EE;
    case E_1A30: goto e1A30;
    case E_1A62: goto e1A62;
    case E_1A74: goto e1A74;
    case E_1AA4: goto e1AA4;
    case E_1AD4: goto e1AD4;
    case E_1B34: goto e1B34;
    case E_1B6E: goto e1B6E;
    case E_1B98: goto e1B98;
    case E_1BC4: goto e1BC4;
    case E_1C08: goto e1C08;
    case E_1C4C: goto e1C4C;
    case E_1C78: goto e1C78;
    case E_1CA0: goto e1CA0;
    default: break;
    }
    push(c, c->r[14]);
    push(c, c->r[13]);
    push(c, c->r[12]);
    push(c, c->r[11]);
// Entering here assumes R14, R13, R12 and R11 are already pushed; push_saves is passed 4 to
// continue after them, so that the single pop at the end matches both routes.
e172C:
    push_saves(c, D, 4);
    c->r[15] -= 8;
    EA = rd32(c->r[4] + ctl::ACTOR);
    c->r[12] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x060A173Eu, EA);
    // Only the low byte of the result counts; when it is zero the routine leaves without pressing
    // anything or turning.
    if ((c->r[0] & 0xFFu) == 0) goto end;
    GABS(c, rd32(EA + act::X) - rd32(c->r[12] + act::X), 0x060A175Au);
    EDX = c->r[0];
e175C:
    GABS(c, rd32(EA + act::HEIGHT) - rd32(c->r[12] + act::HEIGHT), 0x060A1768u);
    EDY = c->r[0];
    GABS(c, rd32(EA + act::DEPTH) - rd32(c->r[12] + act::DEPTH), 0x060A1776u);
    // Read as 16.16 fixed point, R8 is 128.0 and the depth tolerance tested below is 16.0. Both
    // constants must be set before the branch, since both sides use R8 and the same-plane side
    // uses R13.
    c->r[8] = 0x00800000u;
    c->r[13] = 1;
    if (c->r[0] <= 0x00100000u) goto e17FC;
    // Another depth plane: the long-range specials.
    if (!(EDX < c->r[8] && EGAUGE > 16)) goto plane_2;
    GRANDOM_MASK_ABS(c, 15u, 0x060A178Eu, 0x060A1796u);
e1796:
    // Zero is one of sixteen masked values. A failed roll falls into the next rule, so at a
    // distance of 100.0 with a gauge of 200 both specials get a roll.
    if (c->r[0] == 0) {
        c->r[0] = done_of(rd8(EA + act::FACING) != 0 ? 15u : 14u);
        goto e17EC;
    }
plane_2:
    if (EDX < 0x01000000u && EGAUGE > 128) {
        GRANDOM_MASK_ABS(c, 15u, 0x060A17B8u, 0x060A17C0u);
        if (c->r[0] == 0) {
            c->r[0] = done_of(rd8(EA + act::FACING) != 0 ? 19u : 18u);
            goto e17EC;
        }
    }
    goto end;
// R0 carries the address of the completed byte, which is not written here. The frame is still
// pushed at this call and the pops at the end are skipped, so the callee takes over both.
e17EC:
    st061_060A17EC(c);
    return;
e17FC:
    // Equal X positions take the else branch, giving 0x40 as the direction toward the opponent.
    if ((int32_t)rd32(EA + act::X) < (int32_t)rd32(c->r[12] + act::X)) {
        c->r[3] = 0x80;
        c->r[2] = 0xA0;
    } else {
        c->r[3] = 0x40;
        c->r[2] = 0x60;
    }
e180A:
    wr32(c->r[15], c->r[3]);
    wr32(c->r[15] + 4, c->r[2]);
    c->r[10] = game::F_0606EEFE;
    if (!grounded(EA) || !grounded(c->r[12])) goto rule_h;
    // Together with the next test this leaves the open band from 128.0 to 160.0, where one draw in
    // sixteen holds the direction plus up (0x10). Outside the band, or on a failed roll, the
    // ladders decide.
    if (EDX <= c->r[8]) goto parity;
e186E:
    if (EDX >= 0x00A00000u) goto parity;
e1874:
    GRANDOM(c, 0x060A187Au);
    if ((c->r[0] & 15u) == 0) {
        wr16(EA + act::HELD, rd32(c->r[15]) | 0x10u);
        goto end;
    }
// A fresh draw picks the ladder by its low bit: even goes to e19AA, odd continues below.
parity:
    GRANDOM(c, 0x060A18A0u);
e18A0:
    c->t = (c->r[0] & c->r[13]) == 0;
e18A2:
    if (c->t) goto e19AA;
    // The odd ladder.
    c->r[0] = act::HELD;
    // The rungs are tested in ascending order, so each needs only its upper bound: 56.0, 64.0,
    // 80.0, 96.0, then 128.0. At 70.0, for example, the third rung holds the direction and stores
    // 1 in the word after HELD.
    if (EDX < 0x00380000u) {
        wr16(EA + c->r[0], rd32(c->r[15]));
        c->r[3] = 4;
        goto e1908;
    }
    if (EDX < 0x00400000u) {
        c->r[1] = 0;
        goto e18C8;
    }
    if (EDX < 0x00500000u) {
        c->r[1] = rd32(c->r[15]);
        goto e18C8;
    }
    if (EDX < 0x00600000u) {
        wr16(EA + c->r[0], rd32(c->r[15]));
        c->r[3] = 4;
        goto e1908;
    }
e18FA:
    if (EDX < c->r[8]) {
        c->r[0] = act::HELD;
        wr16(EA + c->r[0], 0);
        c->r[3] = 4;
        goto e1908;
    }
    // From 384.0 up to 512.0 only the gauge rule is tried, and from 512.0 on not even that.
    // Between 128.0 and 384.0 a roll for slot 14 or 15 comes first.
    if (EDX >= 0x01800000u) {
        if (EDX < 0x02000000u) goto rule_p;
        goto rule_h;
    }
    GRANDOM(c, 0x060A193Eu);
    c->r[3] = k0::F_0601BBBC;
e193E:
    c->r[4] = c->r[0] & 15u;
    GCALL(c, c->r[3], 0x060A1946u);
    if (c->r[0] != 0) goto rule_p;
e1948:
    // This path goes to end and not to e18CE, so the turn cannot change the facing that has just
    // chosen between slots 14 and 15.
    EFLAG(14u, true);
    wr16(EA + act::CHANGED, 4);
    goto end;
rule_p:
    c->t = EGAUGE > 64;
e1974:
    if (c->t) {
        GRANDOM_MASK_ABS(c, 15u, 0x060A197Cu, 0x060A1984u);
        if (c->r[0] == 0) {
            EFLAG(16u, true);
            wr16(EA + act::CHANGED, 0x1000);
            goto end;
        }
    }
    goto rule_h;
// Shared store: R0 is the offset of the held word and R1 its value, both set by the rung that
// jumps here.
e18C8:
    wr16(EA + c->r[0], c->r[1]);
    wr16(EA + c->r[0] + 2, 1);
    goto e18CE;
e1908:
    wr16(EA + c->r[0] + 2, c->r[3]);
    goto e18CE;
e19AA:
    // The even ladder.
    if (EDX < 0x00380000u) {
        // Closer than 56.0 the even ladder completes slot 20 or 21 outright, with no roll and no
        // gauge test.
        EFLAG(20u, true);
        wr16(EA + act::CHANGED, 4);
        goto end;
    }
    if (EDX < 0x00400000u) {
        wr16(EA + act::HELD, 0x20);
        c->r[0] = act::PRESSED;
        c->r[2] = 1;
        goto e19EE;
    }
    if (EDX < 0x00600000u) {
        c->r[0] = act::HELD;
        goto e19E6;
    }
    if (EDX < c->r[8]) {
        GRANDOM(c, 0x060A1A30u);
        goto e1A30;
    }
    c->t = EDX >= 0x01000000u;
    goto e1A62;
// Also reached from the rule for an actor above its opponent; R0 must be the HELD offset on
// arrival, and is then reused for PRESSED.
e19E6:
    wr16(EA + c->r[0], 0x20);
    c->r[0] = act::PRESSED;
    c->r[2] = 4;
e19EE:
    wr16(EA + c->r[0], c->r[2]);
    goto e18CE;
e1A30:
    GABS(c, c->r[0] & 15u, 0x060A1A38u);
    if (c->r[0] == 0) {
        EFLAG(10u, false);
        wr16(EA + act::CHANGED, 1);
        goto e18CE;
    }
    wr16(EA + act::HELD, rd32(c->r[15] + 4));
    c->r[0] = act::PRESSED;
    c->r[2] = 4;
    goto e19EE;
e1A62:
    // c->t means 256.0 or farther. Nearer distances roll for slot 14 or 15 first and, on failure,
    // still drop into rule_q1.
    if (c->t) {
        if (EDX < 0x01800000u) goto rule_q1;
        goto rule_q2;
    }
    GRANDOM_MASK_ABS(c, 15u, 0x060A1A6Au, 0x060A1A72u);
    c->t = c->r[0] == 0;
e1A74:
    if (c->t) {
        EFLAG(14u, true);
        wr16(EA + act::CHANGED, 1);
        goto end;
    }
// Rules q1 and q2 roll separately. At 200.0 with a gauge of 100, a failed draw for slot 14 or 15
// is followed by one for slot 8 and then one for slot 10 before rule_h.
rule_q1:
    if (EGAUGE <= 64) goto rule_q2;
    GRANDOM(c, 0x060A1AA4u);
e1AA4:
    GABS(c, c->r[0] & 15u, 0x060A1AACu);
    if (c->r[0] == 0) {
        EFLAG(8u, false);
        wr16(EA + act::CHANGED, 0x1000);
        goto e18CE;
    }
rule_q2:
    if (EDX >= 0x02000000u || EGAUGE <= 64) goto rule_h;
    GRANDOM(c, 0x060A1AD4u);
e1AD4:
    GABS(c, c->r[0] & 15u, 0x060A1ADCu);
    if (c->r[0] == 0) {
        EFLAG(10u, false);
        wr16(EA + act::CHANGED, 0x1000);
        goto e18CE;
    }
rule_h:
    if (!(grounded(EA) && airborne(c->r[12]))) goto rule_s;
    // The gauge threshold is passed in R2 because the entry at e1B34 reads it from there.
    c->r[2] = 64;
e1B34:
    // Against an opponent in the air.
    if (EDX < 0x00200000u && EGAUGE > (int32_t)c->r[2]) {
        GRANDOM_MASK_ABS(c, 15u, 0x060A1B40u, 0x060A1B48u);
        if (c->r[0] == 0) {
            EFLAG(10u, false);
            wr16(EA + act::CHANGED, 0x1000);
            goto e18CE;
        }
    }
    // No roll here: once the special above is passed over, an opponent within 64.0 across and 96.0
    // in height gets slot 8 every time, and one within 128.0 both ways gets slot 10.
    if (EDX < 0x00400000u && EDY < 0x00600000u) {
        EFLAG(8u, false);
        c->r[0] = act::CHANGED;
        goto e1B6E;
    }
    if (EDX < c->r[8] && EDY < c->r[8]) {
        EFLAG(10u, false);
        wr16(EA + act::CHANGED, 4);
        goto e18CE;
    }
    goto rule_s;
e1B6E:
    wr16(EA + c->r[0], c->r[13]);
    goto e18CE;
rule_s:
    // A smaller value is higher, so this picks the actor above its opponent; c->t then carries the
    // 48.0 distance test into e1B98.
    if ((int32_t)rd32(EA + act::HEIGHT) < (int32_t)rd32(c->r[12] + act::HEIGHT)) {
        c->t = EDX >= 0x00300000u;
        goto e1B98;
    }
    if (airborne(EA)) goto rule_j;
    goto end;
e1B98:
    // The actor above the opponent.
    if (c->t || EDY >= 0x00500000u) {
        // c->t is set again, now for 96.0, because e1C08 reads it as its own input.
        c->t = EDX >= 0x00600000u;
        goto e1C08;
    }
    GRANDOM_MASK_ABS(c, 15u, 0x060A1BBCu, 0x060A1BC4u);
e1BC4:
    if (c->r[0] == 0) {
        EFLAG(12u, false);
        wr16(EA + act::HELD, 0);
        goto end;
    }
    wr16(EA + act::HELD, 0x20);
    c->r[0] = act::PRESSED;
    c->r[2] = 1;
    goto e19EE;
e1C08:
    if (!c->t && EDY < 0x00600000u) {
        c->r[0] = act::HELD;
        goto e19E6;
    }
    if (EDX < c->r[8] && EDY < c->r[8]) {
        GRANDOM_MASK_ABS(c, 15u, 0x060A1C28u, 0x060A1C30u);
        if (c->r[0] == 0) {
            EFLAG(4u, false);
            wr16(EA + act::CHANGED, 1);
            goto end;
        }
        goto rule_s2;
    }
    // Both gaps must exceed 128.0 here. With 150.0 across but 100.0 in height, neither this rule
    // nor the one above applies and control moves on to rule_s2.
    if (!(EDX > c->r[8] && EDY > c->r[8])) goto rule_s2;
    c->r[3] = k0::F_06012336;
e1C4C:
    GCALL(c, c->r[3], 0x060A1C50u);
    GABS(c, c->r[0] & 15u, 0x060A1C58u);
    if (c->r[0] == 0) {
        EFLAG(4u, false);
        wr16(EA + act::CHANGED, 4);
        goto end;
    }
rule_s2:
    if (!airborne(EA)) goto end;
rule_j:
    // Both values are loaded before the label because an entry at e1C78 supplies them in R1 and
    // R4.
    c->r[1] = rd32(c->r[12] + act::FLOOR);
    c->r[4] = rd32(EA + act::HEIGHT);
e1C78:
    // The actor in the air below an opponent in the air.
    if ((int32_t)rd32(c->r[12] + act::HEIGHT) >= (int32_t)c->r[1]) goto end;
    // Equal heights leave as well; the actor must be strictly lower than the opponent.
    if ((int32_t)c->r[4] <= (int32_t)rd32(c->r[12] + act::HEIGHT)) goto end;
    if (EDX < 0x00300000u && EDY < 0x00500000u) {
        GRANDOM_MASK_ABS(c, 15u, 0x060A1C98u, 0x060A1CA0u);
        goto e1CA0;
    }
    if (EDX < 0x00600000u && EDY < 0x00600000u) {
        wr16(EA + act::HELD, 0);
        c->r[0] = act::PRESSED;
        c->r[2] = 4;
        goto e19EE;
    }
    goto end;
e1CA0:
    if (c->r[0] == 0) {
        EFLAG(12u, false);
        wr16(EA + act::HELD, 0);
        goto end;
    }
    wr16(EA + act::HELD, 0);
    c->r[0] = act::PRESSED;
    c->r[2] = 1;
    goto e19EE;
// R10 was set at e180A, so the different-plane branch, which leaves before that, must not come
// here.
e18CE:
    GCALL_ARGS(c, c->r[10], 0x060A1D04u, EA, c->r[12]);
// Drops the two direction words before the pops; every path arriving here must have the stack
// exactly as it was after they were reserved.
end:
    c->r[15] += 8;
    pop_saves(c, D);
    RTS(c);
}

#undef EA
#undef EDX
#undef EDY
#undef EGAUGE
#undef EFLAG

SH2_SAME(0x060A17EC, st061_060A17EC)  // the pressed command's end, the code other stages hold
