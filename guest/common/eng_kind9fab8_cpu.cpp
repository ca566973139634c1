// Fighter kind of 0609FAB8 played by the computer: the controller task and its two inputs. The task
// (R14 = its record, R13 = the fighter, R12 = 0, R11 = 16) sends a record below 48 to 48 at once when
// the fighter is gone (task state 2 or more, or its run freed), without the hold test and with the pad
// words left; otherwise the hold byte returns and the pad words are cleared. Then by the state: 0 waits
// for the fighter and stands it (16), 1 launches it into free flight (17), 16 roams, runs the close
// combat input and the guard reaction and goes to 17 in a flight action, 17 keeps the distance in
// flight and goes back to 16 in actions 0-39 or 96-159, 48 and 49 free the record. The inputs write the
// pad words and sequence done flags a player's pad would give, from the distances to the nearest
// opponent and random draws; most end by turning the fighter toward the opponent.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void vs_060A0D84(sh2_ctx *c);

namespace {

const sh2_saves &S_TASK = vs::SAVES_06098582;   // R14, R13, R12, R11, PR
const sh2_saves &S_INPUT = vs::SAVES_0608E32C;  // R14, R13, R12, R11, R10, R9, R8, PR
const sh2_saves &S_NO_PR = vs::SAVES_0609C1F6;  // R14, R13, R12, R11, R10, R9, R8

constexpr uint32_t DONE2 = act::COMMANDS + 4 * 2 + 2, DONE3 = act::COMMANDS + 4 * 3 + 2;
constexpr uint32_t DONE8 = act::COMMANDS + 4 * 8 + 2, DONE10 = act::COMMANDS + 4 * 10 + 2;
constexpr uint32_t DONE11 = act::COMMANDS + 4 * 11 + 2;

}  // namespace

// 060A0D16: R4 = the controller record. Inner entries take the registers as found: 060A0D1C is inside
// the pushes (R14, R13 pushed, R14 = the record); 060A0D32 the run test on R0 = the fighter's task
// state; 060A0D44 the state store of R0 before the hold test; 060A0D46 the hold test; 060A0D50 and 060A0D52
// the clears from +418, 060A0D5A and 060A0D5C the last at R0 + 2 and R0; 060A0D68 the switch on R0 (R11 =
// 16); 060A0D78 state 48's step; 060A0D82 and 060A0D84 the normal exit (the leaf vs_060A0D84); 060A0D90 state
// 0's start, 060A0D9C its return point (R0 = 86), 060A0DA8 the speeds at R0; 060A0DCC state 1's test,
// 060A0DDC its return point, 060A0DE4 (R3 = 52), 060A0DEC (R0 = 263, R2 = 28), 060A0DF0 (R0 = 263, R3 = the
// height), 060A0DFA (R0 = 128) and 060A0DFC its stores; 060A0DFE and 060A0E94 the state store of R0 and the
// exit; 060A0E0C, a branch's slot, R0 - 1 and then the new target; 060A0E24 the roaming call on T; 060A0E4C
// and 060A0E5A the flight tests on T with R0, R4; 060A0E66, the slot of the state store, stores R0 and runs
// state 17; 060A0E7A, the return point of the distance input, and 060A0E80 (R4 the action, R3 = 96) the tests
// back to 16; 060A0EA0 pops PR, R11 and frees; 060A0EA4 pops R12 to R14 and frees; 060A0EAC, the free jump's
// slot, pops R14 and then the normal exit.
SH2_BODY(eng_060A0D16, vs::F_060A0D16, vs::F_060A0D1C, vs::F_060A0D32, vs::F_060A0D44, vs::F_060A0D46,
         vs::F_060A0D50, vs::F_060A0D52, vs::F_060A0D5A, vs::F_060A0D5C, vs::F_060A0D68, vs::F_060A0D78,
         vs::F_060A0D82, vs::F_060A0D90, vs::F_060A0D9C, vs::F_060A0DA8, vs::F_060A0DCC, vs::F_060A0DDC,
         vs::F_060A0DE4, vs::F_060A0DEC, vs::F_060A0DF0, vs::F_060A0DFA, vs::F_060A0DFC, vs::F_060A0DFE,
         vs::F_060A0E0C, vs::F_060A0E24, vs::F_060A0E4C, vs::F_060A0E5A, vs::F_060A0E66, vs::F_060A0E7A,
         vs::F_060A0E80, vs::F_060A0E94, vs::F_060A0EA0, vs::F_060A0EA4, vs::F_060A0EAC)
void eng_060A0D16(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A0D1C) goto eD1C;
    if (entry == vs::F_060A0D32) goto eD32;
    if (entry == vs::F_060A0D44) {
        wr16(c->r[14] + ctl::STATE, c->r[0]);
        goto eD46;
    }
    if (entry == vs::F_060A0D46) goto eD46;
    if (entry == vs::F_060A0D50 || entry == vs::F_060A0D52) goto eD52;
    if (entry == vs::F_060A0D5A) goto eD5A;
    if (entry == vs::F_060A0D5C) goto eD5C;
    if (entry == vs::F_060A0D68) goto eD68;
    if (entry == vs::F_060A0D78) goto eD78;
    if (entry == vs::F_060A0D82) goto leave;
    if (entry == vs::F_060A0D90) goto eD90;
    if (entry == vs::F_060A0D9C) goto eD9C;
    if (entry == vs::F_060A0DA8) goto eDA8;
    if (entry == vs::F_060A0DCC) goto eDCC;
    if (entry == vs::F_060A0DDC) goto eDDC;
    if (entry == vs::F_060A0DE4) goto eDE4;
    if (entry == vs::F_060A0DEC) goto eDEC;
    if (entry == vs::F_060A0DF0) goto eDF0;
    if (entry == vs::F_060A0DFA) goto eDFA;
    if (entry == vs::F_060A0DFC) goto eDFC;
    if (entry == vs::F_060A0DFE || entry == vs::F_060A0E94) goto store;
    if (entry == vs::F_060A0E0C) {
        c->r[0] -= 1;
        goto pick;
    }
    if (entry == vs::F_060A0E24) goto eE24;
    if (entry == vs::F_060A0E4C) goto eE4C;
    if (entry == vs::F_060A0E5A) goto eE5A;
    if (entry == vs::F_060A0E66) {
        wr16(c->r[14] + ctl::STATE, c->r[0]);
        goto flight;
    }
    if (entry == vs::F_060A0E7A) goto eE7A;
    if (entry == vs::F_060A0E80) goto eE80;
    if (entry == vs::F_060A0EA0) goto eEA0;
    if (entry == vs::F_060A0EA4) goto eEA4;
    if (entry == vs::F_060A0EAC) {
        c->r[14] = pop(c);
        goto leave;
    }
    push(c, c->r[14]);
    push(c, c->r[13]);
    c->r[14] = c->r[4];
eD1C:
    push_saves(c, S_TASK, 2);
    c->r[4] = 48;
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[0] = rd16(c->r[14] + ctl::STATE);
    c->t = c->r[0] >= c->r[4];
    c->r[12] = 0;
    if (c->t) goto eD46;
    c->r[0] = rd16(c->r[13] + act::STATE);
eD32:
    c->r[3] = 2;
    if (c->r[0] < c->r[3] && rd16(c->r[13] + act::RUN) != 0) goto eD46;
    wr16(c->r[14] + ctl::STATE, c->r[4]);
    goto eD62;
eD46:
    c->r[3] = k0::STORY_EVENT;
    if (rd8(c->r[3]) != 0) goto leave;
eD52:
    c->r[0] = act::HELD;
    wr16(c->r[13] + c->r[0], c->r[12]);
    c->r[0] += 2;
    wr16(c->r[13] + c->r[0], c->r[12]);
eD5A:
    c->r[0] += 2;
eD5C:
    wr16(c->r[13] + c->r[0], c->r[12]);
eD62:
    c->r[0] = rd16(c->r[14] + ctl::STATE);
    c->r[11] = 16;
    if (c->r[0] == 0) goto wait;
eD68:
    if (c->r[0] == 1) goto launch;
    if (c->r[0] == 16) goto ground;
    if (c->r[0] == 17) goto flight;
    if (c->r[0] == 48) goto eD78;
    if (c->r[0] == 49) {
        c->r[4] = c->r[14];
        goto eEA0;
    }
    goto leave;
eD78:  // state 48: on to 49 and freed
    wr16(c->r[14] + ctl::STATE, rd16(c->r[14] + ctl::STATE) + 1u);
    c->r[4] = c->r[14];
    goto eEA0;
wait:  // state 0: the fighter stood once it runs
    if (rd16(c->r[13] + act::STATE) == 0) goto leave;
eD90:
    c->r[0] = c->r[12];
    c->r[3] = img(m, vs::F_0606D6E8);
    wr16(c->r[14] + ctl::RETARGET, c->r[0]);
    c->r[4] = c->r[13];
    GCALL(c, c->r[3], img(m, vs::F_060A0D9C));
eD9C:
    c->r[0] = act::ACTION;
    c->r[3] = 2;
    wr8(c->r[13] + c->r[0], c->r[11]);
    c->r[0] = act::MOTION;
    wr8(c->r[13] + c->r[0], c->r[3]);
    c->r[0] -= 127;
eDA8:
    wr32(c->r[13] + c->r[0], c->r[12]);
    c->r[0] += 4;
    wr32(c->r[13] + c->r[0], c->r[12]);
    c->r[0] = c->r[11];
    goto store;
launch:  // state 1: the fighter launched into free flight once it runs
eDCC:
    if (rd16(c->r[13] + act::STATE) == 0) goto leave;
    c->r[0] = c->r[12];
    c->r[3] = img(m, vs::F_0606D6E8);
    wr16(c->r[14] + ctl::RETARGET, c->r[0]);
    c->r[4] = c->r[13];
    GCALL(c, c->r[3], img(m, vs::F_060A0DDC));
eDDC:
    c->r[2] = img(m, vs::F_0606D70A);
    c->r[4] = c->r[13];
    GCALL(c, c->r[2], img(m, 0x060A0DE2u));
    c->r[3] = 52;
eDE4:
    c->r[0] = act::ACTION;
    c->r[2] = 28;
    wr8(c->r[13] + c->r[0], c->r[3]);
    c->r[0] = act::MOTION;
eDEC:
    c->r[3] = 0xFF800000u;
    wr8(c->r[13] + c->r[0], c->r[2]);
eDF0:
    c->r[0] += 9;
    wr8(c->r[13] + c->r[0], c->r[12]);
    c->r[0] -= 60;
    wr32(c->r[13] + c->r[0], c->r[12]);
    c->r[0] -= 84;
eDFA:
    wr32(c->r[13] + c->r[0], c->r[3]);
eDFC:
    c->r[0] = 17;
store:
    wr16(c->r[14] + ctl::STATE, c->r[0]);
    goto leave;
ground:  // state 16: a new random target when the countdown runs out
    c->r[0] = (uint32_t)rds16(c->r[14] + ctl::RETARGET);
    if ((int32_t)c->r[0] > 0) {
        wr16(c->r[14] + ctl::RETARGET, c->r[0] - 1u);
        goto roam;
    }
pick:
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606FDEA), img(m, 0x060A0E16u));
    wr32(c->r[14] + ctl::TARGET, c->r[0]);
    GRANDOM(c, img(m, 0x060A0E1Cu));
    wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
roam:
    c->r[1] = rd32(c->r[14] + ctl::TARGET);
    c->t = c->r[1] == 0;
eE24:
    if (!c->t) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D806), img(m, 0x060A0E2Au));
    }
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606FB20), img(m, 0x060A0E32u));
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060A0EE4), img(m, 0x060A0E3Cu));
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606DCF0), img(m, 0x060A0E42u));
    }
    c->r[4] = (uint32_t)rds8(c->r[13] + act::ACTION);
    c->r[0] = c->r[4] & 0xFFu;
    c->t = c->r[0] == 52;
eE4C:
    c->r[4] = c->r[0];
    if (c->t || c->r[0] == 53) {
        c->r[0] = 17;
        goto store;
    }
    c->t = c->r[0] == 54;
eE5A:
    if (c->t || c->r[4] == 55) {
        c->r[0] = 17;
        goto store;
    }
    goto leave;
flight:  // state 17: the distance kept while an opponent is near
    c->r[2] = img(m, vs::F_0606FB20);
    c->r[4] = c->r[13];
    GCALL(c, c->r[2], img(m, 0x060A0E70u));
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060A11E2), img(m, vs::F_060A0E7A));
    }
eE7A:
    c->r[4] = (uint32_t)rds8(c->r[13] + act::ACTION);
    c->r[3] = 96;
eE80:
    c->r[4] &= 0xFFu;
    if ((int32_t)c->r[4] < (int32_t)c->r[3]) {
        c->r[2] = 40;
        c->t = (int32_t)c->r[4] >= (int32_t)c->r[2];
        if (!c->t) {
            c->r[0] = c->r[11];
            goto store;
        }
        goto leave;
    }
    c->r[1] = 159;
    c->t = (int32_t)c->r[4] > (int32_t)c->r[1];
    if (!c->t) {
        c->r[0] = c->r[11];
        goto store;
    }
    c->r[2] = 40;
    c->t = true;
    goto leave;
eEA0:  // the record freed
    c->pr = pop(c);
    c->r[11] = pop(c);
eEA4:
    c->r[3] = k0::F_060093FA;
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
leave:
    vs_060A0D84(c);
}

// 060A0EE4: R4 = the controller record; R14 = the fighter, R13 = the opponent, R12 = d_x, R9 = d_h,
// R8 = 96.0, R10 = the turn routine, R11 the absolute value, then 1; the locals: the direction toward
// the opponent and that direction + 0x20. Inner entries take the registers as found: 060A0F04 tests
// the chance result; 060A0F0C the distances from R0 = 124; 060A0F18 and 060A0F1E d_h (R4, R3 as found
// at 060A0F1E); 060A0F34 the depth exit on T; 060A0F6A the height ladders; 060A0F6E the ground ladder;
// 060A0F84, 060A0F88 the far step (T at 060A0F88), 060A0F9C and 060A0FA8 its hold (R1 at 060A0FA8);
// 060A0FBA, the slot of the first draw, the absolute value of R0 & 15; 060A1014, 060A102E, 060A1040 the
// rows of an odd draw (R0, R1 at 060A1014; 060A1018 the pressed word from R11 at R0 and the turn; R0
// the draw at 060A1040); 060A1064, 060A1068, 060A1076 and 060A1078 (the 256.0 test), 060A1086, 060A10A4
// the rows of an even draw; 060A10D8 the air-target rows (R0 = 120, R4 = 32), 060A111C their 96.0 height
// test; 060A1136 and 060A1140 the rows of own above the opponent (R2 at 060A1140); 060A1186 own height
// at R0 = 128 and 060A1188 the last rows (R4, R5, R6 as found); 060A11B0 the turn; 060A11BC the last
// row's writes. Points TVS.BIN lists besides: 060A0F74 (in the floor tests) runs them again from
// 060A0F6E, and 060A0F86 (in the far step's band test) and 060A0F8C (its draw's call, whose register is
// not known) run that step again from 060A0F84, both only reading and comparing before the draw;
// 060A0F90 is that draw's return (R0 the draw); 060A103C calls the third odd-draw row's draw through R1
// with R4 = 15 in the call's slot, and 060A103E is that slot alone (the call not made).
SH2_BODY(eng_060A0EE4, vs::F_060A0EE4, vs::F_060A0F04, vs::F_060A0F0C, vs::F_060A0F18, vs::F_060A0F1E,
         vs::F_060A0F34, vs::F_060A0F6A, vs::F_060A0F6E, vs::F_060A0F84, vs::F_060A0F88, vs::F_060A0F9C,
         vs::F_060A0FA8, vs::F_060A0FBA, vs::F_060A1014, vs::F_060A1018, vs::F_060A102E, vs::F_060A1040,
         vs::F_060A1064, vs::F_060A1068, vs::F_060A1076, vs::F_060A1078, vs::F_060A1086, vs::F_060A10A4,
         vs::F_060A10D8, vs::F_060A111C, vs::F_060A1136, vs::F_060A1140, vs::F_060A1186, vs::F_060A1188,
         vs::F_060A11B0, vs::F_060A11BC, vs::F_060A0F74, vs::F_060A0F86, vs::F_060A0F8C, vs::F_060A0F90,
         vs::F_060A103C, vs::F_060A103E)
void eng_060A0EE4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A0F74) goto eF6E;
    if (entry == vs::F_060A0F86 || entry == vs::F_060A0F8C) goto eF84;
    if (entry == vs::F_060A0F90) goto eF90;
    if (entry == vs::F_060A103C) goto e103C;
    if (entry == vs::F_060A103E) {
        c->r[4] = 15;
        goto e1040;
    }
    if (entry == vs::F_060A0F04) goto eF04;
    if (entry == vs::F_060A0F0C) goto eF0C;
    if (entry == vs::F_060A0F18) goto eF18;
    if (entry == vs::F_060A0F1E) goto eF1E;
    if (entry == vs::F_060A0F34) goto eF34;
    if (entry == vs::F_060A0F6A) goto step13;
    if (entry == vs::F_060A0F6E) goto eF6E;
    if (entry == vs::F_060A0F84) goto eF84;
    if (entry == vs::F_060A0F88) goto eF88;
    if (entry == vs::F_060A0F9C) goto eF9C;
    if (entry == vs::F_060A0FA8) goto eFA8;
    if (entry == vs::F_060A0FBA) goto eFBA;
    if (entry == vs::F_060A1014) goto e1014;
    if (entry == vs::F_060A102E || entry == vs::F_060A11B0) goto face;
    if (entry == vs::F_060A1040) goto e1040;
    if (entry == vs::F_060A1064) goto e1064;
    if (entry == vs::F_060A1068) goto e1068;
    if (entry == vs::F_060A1018) goto e1018;
    if (entry == vs::F_060A1076 || entry == vs::F_060A1078) goto e1078;
    if (entry == vs::F_060A111C) goto e111C;
    if (entry == vs::F_060A1186) goto e1186;
    if (entry == vs::F_060A1086) goto e1086;
    if (entry == vs::F_060A10A4) goto e10A4;
    if (entry == vs::F_060A10D8) goto e10D8;
    if (entry == vs::F_060A1136) goto e1136;
    if (entry == vs::F_060A1140) goto e1140;
    if (entry == vs::F_060A1188) goto e1188;
    if (entry == vs::F_060A11BC) goto e11BC;
    push_saves(c, S_INPUT);
    c->r[15] -= 8;
    c->r[3] = img(m, vs::F_06070050);
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, vs::F_060A0F04));
eF04:  // the chance test
    c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    if (c->r[0] == 0) goto exit;
    c->r[0] = act::X;
eF0C:  // the distances
    c->r[11] = k0::F_0601BBBC;
    c->r[3] = rd32(c->r[13] + c->r[0]);
    c->r[4] = rd32(c->r[14] + c->r[0]) - c->r[3];
    GCALL(c, c->r[11], img(m, 0x060A0F16u));
    c->r[12] = c->r[0];
eF18:
    c->r[0] = act::HEIGHT;
    c->r[3] = rd32(c->r[13] + c->r[0]);
    c->r[4] = rd32(c->r[14] + c->r[0]);
eF1E:
    c->r[4] -= c->r[3];
    GCALL(c, c->r[11], img(m, 0x060A0F24u));
    c->r[9] = c->r[0];
    c->r[0] = act::DEPTH;
    c->r[3] = rd32(c->r[13] + c->r[0]);
    c->r[4] = rd32(c->r[14] + c->r[0]) - c->r[3];
    GCALL(c, c->r[11], img(m, 0x060A0F30u));
    c->r[4] = c->r[0];
    c->r[3] = 0x100000;
    c->t = (int32_t)c->r[4] > (int32_t)c->r[3];
eF34:
    if (c->t) goto exit;
    c->r[1] = rd32(c->r[13] + act::X);
    c->r[2] = rd32(c->r[14] + act::X);
    if ((int32_t)c->r[2] < (int32_t)c->r[1]) {
        c->r[3] = 128;
        c->r[2] = 160;
        wr32(c->r[15], c->r[3]);
        wr32(c->r[15] + 4, c->r[2]);
    } else {
        c->r[1] = 64;
        c->r[3] = 96;
        wr32(c->r[15], c->r[1]);
        wr32(c->r[15] + 4, c->r[3]);
    }
    c->r[8] = 0x600000;
    c->r[0] = act::FLOOR;
    c->r[10] = img(m, vs::F_0606FFF6);
    c->r[3] = rd32(c->r[14] + c->r[0]);
    c->r[0] = act::HEIGHT;
    c->r[2] = rd32(c->r[14] + c->r[0]);
    c->r[11] = 1;
    if (c->r[3] != c->r[2]) goto step13;
eF6E:  // both on their floors: the ground ladder
    if (rd32(c->r[13] + act::FLOOR) != rd32(c->r[13] + act::HEIGHT)) goto step13;
    if ((int32_t)c->r[12] <= 0xC00000) goto step8;
eF84:
    c->r[1] = 0x1000000;
    c->t = (int32_t)c->r[12] > (int32_t)(c->r[1] - 1u);
eF88:
    if (c->t) goto step8;
    GRANDOM(c, img(m, vs::F_060A0F90));
eF90:
    if ((c->r[0] & 15u) != 0) goto step8;
    c->r[0] = act::X;
    c->r[3] = rd32(c->r[13] + c->r[0]);
    c->r[2] = rd32(c->r[14] + c->r[0]);
    c->t = (int32_t)c->r[2] >= (int32_t)c->r[3];
eF9C:
    if (c->t) {
        c->r[1] = 0x50;
    eFA8:
        c->r[0] = act::HELD;
        wr16(c->r[14] + c->r[0], c->r[1]);
        goto exit;
    }
    c->r[3] = 0x90;
    c->r[0] = act::HELD;
    wr16(c->r[14] + c->r[0], c->r[3]);
    goto exit;
step8:
    c->r[3] = 0x800000;
    if ((int32_t)c->r[12] > (int32_t)c->r[3]) {
        c->r[1] = k0::F_06012336;
        GCALL(c, c->r[1], img(m, 0x060A0FBCu));
        goto eFBC;
    eFBA:;
    eFBC:
        c->r[3] = k0::F_0601BBBC;
        c->r[4] = c->r[0] & 15u;
        GCALL(c, c->r[3], img(m, 0x060A0FC4u));
        if (c->r[0] == 0) {
            c->r[0] = DONE8;
            wr8(c->r[14] + c->r[0], c->r[11]);
            goto exit;
        }
    }
    c->r[3] = k0::F_06012336;
    GCALL(c, c->r[3], img(m, 0x060A0FD6u));
    if ((c->r[11] & c->r[0]) == 0) goto e1064;
    c->r[3] = 0x400000;
    if ((int32_t)c->r[12] < (int32_t)c->r[3]) {
        c->r[0] = act::HELD;
        c->r[1] = 0;
    e1014:
        wr16(c->r[14] + c->r[0], c->r[1]);
        c->r[0] = act::PRESSED;
    e1018:
        wr16(c->r[14] + c->r[0], c->r[11]);
        goto face;
    }
    if ((int32_t)c->r[12] < (int32_t)c->r[8]) {
        c->r[3] = 4;
        c->r[2] = rd32(c->r[15]);
        c->r[0] = act::HELD;
        wr16(c->r[14] + c->r[0], c->r[2]);
        c->r[0] = act::PRESSED;
        wr16(c->r[14] + c->r[0], c->r[3]);
        goto face;
    }
    if (c->r[12] >= 0x1800000u) goto step13;
    c->r[1] = k0::F_06012336;
e103C:
    c->r[4] = 15;
    GCALL(c, c->r[1], img(m, vs::F_060A1040));
e1040:
    c->r[3] = k0::F_0601BBBC;
    c->r[4] &= c->r[0];
    GCALL(c, c->r[3], img(m, 0x060A1048u));
    if (c->r[0] != 0) goto step13;
    c->r[0] = act::FACING;
    c->r[1] = (uint32_t)rds8(c->r[14] + c->r[0]);
    wr8(c->r[14] + (c->r[1] != 0 ? DONE11 : DONE10), c->r[11]);
    c->r[3] = 4;
    c->r[0] = act::CHANGED;
    wr16(c->r[14] + c->r[0], c->r[3]);
    goto exit;
e1064:  // an even draw
    c->r[1] = 0x400000;
    c->t = (int32_t)c->r[12] > (int32_t)(c->r[1] - 1u);
e1068:
    if (!c->t) {
        c->r[2] = rd32(c->r[15]);
        c->r[0] = act::HELD;
        wr16(c->r[14] + c->r[0], c->r[2]);
        c->r[0] = act::PRESSED;
        wr16(c->r[14] + c->r[0], c->r[11]);
        goto face;
    }
e1078:
    c->r[3] = 0x1000000;
    if ((int32_t)c->r[12] >= (int32_t)c->r[3]) goto step13;
    c->r[1] = k0::F_06012336;
    c->r[3] = k0::F_0601BBBC;
    GCALL(c, c->r[1], img(m, vs::F_060A1086));
e1086:
    c->r[4] = c->r[0] & 15u;
    GCALL(c, c->r[3], img(m, 0x060A108Cu));
    if (c->r[0] != 0) goto step13;
    c->r[0] = act::FACING;
    c->r[1] = (uint32_t)rds8(c->r[14] + c->r[0]);
    wr8(c->r[14] + (c->r[1] != 0 ? DONE11 : DONE10), c->r[11]);
    c->r[0] = act::CHANGED;
e10A4:
    wr16(c->r[14] + c->r[0], c->r[11]);
    goto exit;
step13:  // the height ladders
    c->r[0] = act::FLOOR;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    c->r[0] = act::HEIGHT;
    c->r[2] = rd32(c->r[14] + c->r[0]);
    c->r[4] = 32;
    if (c->r[3] != c->r[2]) goto load15;
    c->r[0] = act::FLOOR;
e10D8:  // own on its floor, the opponent above its own
    c->r[3] = rd32(c->r[13] + c->r[0]);
    c->r[0] = act::HEIGHT;
    c->r[1] = rd32(c->r[13] + c->r[0]);
    if ((int32_t)c->r[1] < (int32_t)c->r[3]) {
        if ((int32_t)c->r[12] < 0x200000 && (int32_t)c->r[9] < 0x600000) {
            c->r[3] = rd32(c->r[15] + 4);
            c->r[0] = act::HELD;
            wr16(c->r[14] + c->r[0], c->r[3]);
            c->r[0] = act::PRESSED;
            wr16(c->r[14] + c->r[0], c->r[11]);
            goto face;
        }
        if (c->r[12] <= 0x3FFFFFu && (int32_t)c->r[9] <= 0x7FFFFF) {
            c->r[0] = act::HELD;
            c->r[2] = 4;
            c->r[3] = 0;
            wr16(c->r[14] + c->r[0], c->r[3]);
            c->r[0] = act::PRESSED;
            wr16(c->r[14] + c->r[0], c->r[2]);
            goto face;
        }
        if ((int32_t)c->r[12] >= (int32_t)c->r[8]) goto load15;
    e111C:
        if ((int32_t)c->r[9] > (int32_t)c->r[8]) {
            c->r[0] = act::HELD;
            c->r[3] = 4;
            wr16(c->r[14] + c->r[0], c->r[4]);
            c->r[0] = act::PRESSED;
            wr16(c->r[14] + c->r[0], c->r[3]);
            goto face;
        }
    }
load15:
    c->r[6] = 0x300000;
    c->r[0] = act::HEIGHT;
    c->r[5] = rd32(c->r[13] + c->r[0]);
    c->r[3] = rd32(c->r[14] + c->r[0]);
e1136:  // own above the opponent
    if ((int32_t)c->r[3] < (int32_t)c->r[5]) {
        if ((int32_t)c->r[12] < (int32_t)c->r[6]) {
            c->r[2] = 0x500000;
        e1140:
            if ((int32_t)c->r[9] < (int32_t)c->r[2]) {
                c->r[0] = act::HELD;
                wr16(c->r[14] + c->r[0], c->r[4]);
                c->r[0] = act::PRESSED;
                wr16(c->r[14] + c->r[0], c->r[11]);
                goto face;
            }
            if ((int32_t)c->r[12] < (int32_t)c->r[8] && (int32_t)c->r[9] < (int32_t)c->r[8]) {
                c->r[3] = 4;
                wr16(c->r[14] + act::HELD, c->r[4]);
                wr16(c->r[14] + act::PRESSED, c->r[3]);
                goto face;
            }
        } else if ((int32_t)c->r[12] < (int32_t)c->r[8] && (int32_t)c->r[9] < (int32_t)c->r[8]) {
            c->r[0] = act::HELD;
            c->r[3] = 4;
            wr16(c->r[14] + c->r[0], c->r[4]);
            c->r[0] = act::PRESSED;
            wr16(c->r[14] + c->r[0], c->r[3]);
            goto face;
        }
    }
    c->r[0] = act::HEIGHT;
e1186:
    c->r[4] = rd32(c->r[14] + c->r[0]);
e1188:  // both above their floors, the opponent above own
    c->r[0] = act::FLOOR;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    if ((int32_t)c->r[4] >= (int32_t)c->r[3]) goto exit;
    c->r[1] = rd32(c->r[13] + act::FLOOR);
    if ((int32_t)c->r[5] >= (int32_t)c->r[1] || (int32_t)c->r[5] >= (int32_t)c->r[4]) goto exit;
    if ((int32_t)c->r[12] < (int32_t)c->r[6] && (int32_t)c->r[9] < 0x500000) {
        c->r[2] = 0x500000;
        c->r[0] = act::HELD;
        c->r[1] = 0;
        wr16(c->r[14] + c->r[0], c->r[1]);
        c->r[0] = act::PRESSED;
        wr16(c->r[14] + c->r[0], c->r[11]);
        goto face;
    }
    if (!((int32_t)c->r[12] < (int32_t)c->r[8] && (int32_t)c->r[9] < (int32_t)c->r[8])) goto exit;
e11BC:
    c->r[0] = act::HELD;
    c->r[2] = 4;
    wr16(c->r[14] + c->r[0], 0);
    c->r[0] = act::PRESSED;
    wr16(c->r[14] + c->r[0], c->r[2]);
face:  // turned toward the opponent when it looks away
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[10], img(m, 0x060A11CCu));
exit:
    c->r[15] += 8;
    pop_saves(c, S_INPUT);
    RTS(c);
}

// 060A11E2: R4 = the controller record; R14 = the fighter, R13 = the opponent, R9 = 4, R8 = 96.0,
// R12 = d_x, R11 = d_h, R10 the absolute value, then d_z, then 1. Inner entries take the registers as
// found: 060A11F4 pushes PR (R0 = 246); 060A1216 the distances from R0 = 124; 060A1248 and 060A1258 the
// near x bit (R0, R1 at 060A1258); 060A1294 the far x bit from R0; 060A129C, 060A12A6 (R2, R3),
// 060A12AC and 060A12B4 the near height bit; 060A12BE and 060A12C4 the far one; 060A12E6 the depth bit
// on T; 060A1302 the chance test; 060A1318 the first attack on T; 060A1324 its draw through R2;
// 060A1338, 060A133C and 060A1348 (R0) its flag and word; 060A13A0 (R0) and 060A13A4 the second
// attack's; 060A13D4, 060A13DC and 060A13E8 the turn's pops and jump through R3; the exit with PR
// popped (060A13EE) is the shared leaf's code, an alias row of the module.
SH2_BODY(eng_060A11E2, vs::F_060A11E2, vs::F_060A11F4, vs::F_060A1216, vs::F_060A1248, vs::F_060A1258,
         vs::F_060A1294, vs::F_060A129C, vs::F_060A12A6, vs::F_060A12AC, vs::F_060A12B4, vs::F_060A12BE,
         vs::F_060A12C4, vs::F_060A12E6, vs::F_060A1302, vs::F_060A1318, vs::F_060A1324, vs::F_060A1338,
         vs::F_060A133C, vs::F_060A1348, vs::F_060A13A0, vs::F_060A13A4, vs::F_060A13D4, vs::F_060A13DC,
         vs::F_060A13E8)
void eng_060A11E2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A11F4) goto e11F4;
    if (entry == vs::F_060A1216) goto e1216;
    if (entry == vs::F_060A1248) goto e1248;
    if (entry == vs::F_060A1258) goto e1258;
    if (entry == vs::F_060A1294) goto e1294;
    if (entry == vs::F_060A129C) goto e129C;
    if (entry == vs::F_060A12A6) goto e12A6;
    if (entry == vs::F_060A12AC) goto e12AC;
    if (entry == vs::F_060A12B4) goto e12B4;
    if (entry == vs::F_060A12BE) goto e12BE;
    if (entry == vs::F_060A12C4) goto e12C4;
    if (entry == vs::F_060A12E6) goto e12E6;
    if (entry == vs::F_060A1302) goto e1302;
    if (entry == vs::F_060A1318) goto e1318;
    if (entry == vs::F_060A1324) goto e1324;
    if (entry == vs::F_060A1338) goto e1338;
    if (entry == vs::F_060A133C) goto e133C;
    if (entry == vs::F_060A1348) goto e1348;
    if (entry == vs::F_060A13A0) goto e13A0;
    if (entry == vs::F_060A13A4) goto e13A4;
    if (entry == vs::F_060A13D4) goto face;
    if (entry == vs::F_060A13DC) goto e13DC;
    if (entry == vs::F_060A13E8) goto e13E8;
    for (int r = 14; r >= 9; r--) push(c, c->r[r]);
    c->r[9] = 4;
    c->r[0] = act::GAUGE;
    push(c, c->r[8]);
e11F4:
    push(c, c->pr);
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[0] = act::GAUGE_MAX;
    c->r[1] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[2] = k0::F_0601B6A0;
    c->r[0] = c->r[9];
    GCALL(c, c->r[2], img(m, 0x060A1206u));
    if ((int32_t)c->r[3] < (int32_t)c->r[0]) {  // a low gauge: climb only
        c->r[2] = 32;
        c->r[0] = act::HELD;
        wr16(c->r[14] + c->r[0], c->r[2]);
        c->pr = pop(c);
        goto exit;
    }
    c->r[0] = act::X;
    c->r[10] = k0::F_0601BBBC;
e1216:  // the distances
    c->r[3] = rd32(c->r[13] + c->r[0]);
    c->r[4] = rd32(c->r[14] + c->r[0]) - c->r[3];
    GCALL(c, c->r[10], img(m, 0x060A1220u));
    c->r[12] = c->r[0];
    c->r[0] = act::HEIGHT;
    c->r[4] = rd32(c->r[14] + c->r[0]) - rd32(c->r[13] + c->r[0]);
    GCALL(c, c->r[10], img(m, 0x060A122Cu));
    c->r[11] = c->r[0];
    c->r[0] = act::DEPTH;
    c->r[4] = rd32(c->r[14] + c->r[0]) - rd32(c->r[13] + c->r[0]);
    GCALL(c, c->r[10], img(m, 0x060A1238u));
    c->r[8] = 0x600000;
    c->r[10] = c->r[0];
    // x: away from the opponent when near, toward it when far
    if ((int32_t)c->r[12] < (int32_t)c->r[8]) {
        c->r[2] = rd32(c->r[13] + act::X);
        c->r[3] = rd32(c->r[14] + act::X);
        if ((int32_t)c->r[2] < (int32_t)c->r[3]) {
        e1248:
            c->r[0] = act::HELD;
            c->r[0] = rd16(c->r[14] + c->r[0]) | 0x80u;
            c->r[1] = act::HELD;
        } else {
            c->r[0] = act::HELD;
            c->r[0] = rd16(c->r[14] + c->r[0]) | 0x40u;
            c->r[1] = act::HELD;
        }
    e1258:
        wr16(c->r[14] + c->r[1], c->r[0]);
        c->r[3] = 0xC00000;
        if ((int32_t)c->r[12] > (int32_t)c->r[3]) goto far_x;
        goto e129C;
    }
    c->r[3] = 0xC00000;
    if (c->r[12] <= c->r[3]) goto e129C;
far_x:
    c->r[0] = act::X;
    c->r[1] = rd32(c->r[13] + c->r[0]);
    c->r[2] = rd32(c->r[14] + c->r[0]);
    c->r[0] = act::HELD;
    if ((int32_t)c->r[1] < (int32_t)c->r[2]) {
        wr16(c->r[14] + c->r[0], rd16(c->r[14] + c->r[0]) | 0x40u);
        goto e129C;
    }
    c->r[0] = rd16(c->r[14] + c->r[0]);
e1294:
    wr16(c->r[14] + act::HELD, c->r[0] | 0x80u);
e129C:  // height: away when near, toward when far
    if ((int32_t)c->r[11] < (int32_t)c->r[8]) {
        c->r[0] = act::HEIGHT;
        c->r[2] = rd32(c->r[13] + c->r[0]);
        c->r[3] = rd32(c->r[14] + c->r[0]);
    e12A6:
        c->r[0] = act::HELD;
        if ((int32_t)c->r[2] < (int32_t)c->r[3]) {
        e12AC:
            wr16(c->r[14] + c->r[0], rd16(c->r[14] + c->r[0]) | 0x20u);
        } else {
        e12B4:
            wr16(c->r[14] + c->r[0], rd16(c->r[14] + c->r[0]) | 0x10u);
        }
    }
e12BE:
    c->r[3] = 0x800000;
    if ((int32_t)c->r[11] > (int32_t)c->r[3]) {
    e12C4:
        c->r[0] = act::HEIGHT;
        c->r[1] = rd32(c->r[13] + c->r[0]);
        c->r[2] = rd32(c->r[14] + c->r[0]);
        c->r[0] = act::HELD;
        wr16(c->r[14] + c->r[0],
             rd16(c->r[14] + c->r[0]) | ((int32_t)c->r[1] < (int32_t)c->r[2] ? 0x10u : 0x20u));
    }
    c->r[3] = 0x100000;
    c->t = (int32_t)c->r[10] > (int32_t)c->r[3];
e12E6:  // depth: toward the opponent's line
    if (c->t) {
        c->r[0] = act::DEPTH;
        c->r[1] = rd32(c->r[13] + c->r[0]);
        c->r[2] = (int32_t)c->r[1] < (int32_t)rd32(c->r[14] + c->r[0]) ? 0x8000u : 0x0800u;
        c->r[0] = act::HELD;
        wr16(c->r[14] + c->r[0], rd16(c->r[14] + c->r[0]) | c->r[2]);
    }
e1302:  // the attacks: only by chance and on the same line
    c->r[3] = img(m, vs::F_06070050);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x060A130Au));
    c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    c->r[3] = 0x100000;
    if (c->r[0] == 0 || (int32_t)c->r[10] >= (int32_t)c->r[3]) {
        c->pr = pop(c);
        goto exit;
    }
    c->r[1] = 0x800000;
    c->t = (int32_t)c->r[12] > (int32_t)(c->r[1] - 1u);
e1318:
    c->r[10] = 1;
    if (!c->t) {
        c->r[0] = 0x1000000;
        if ((int32_t)c->r[11] < (int32_t)c->r[0]) {
            c->r[2] = k0::F_06012336;
        e1324:
            GCALL(c, c->r[2], img(m, 0x060A1328u));
            c->r[3] = k0::F_0601BBBC;
            c->r[4] = c->r[0] & 15u;
            GCALL(c, c->r[3], img(m, 0x060A1330u));
            if (c->r[0] == 0) {
                c->r[0] = act::FACING;
                c->r[1] = (uint32_t)rds8(c->r[14] + c->r[0]);
            e1338:
                if (c->r[1] != 0) {
                e133C:
                    c->r[0] = DONE3;
                    wr8(c->r[14] + c->r[0], c->r[10]);
                    c->r[0] = act::CHANGED;
                } else {
                    c->r[0] = DONE2;
                    wr8(c->r[14] + c->r[0], c->r[10]);
                    c->r[0] = act::CHANGED;
                }
            e1348:
                wr16(c->r[14] + c->r[0], c->r[10]);
                c->pr = pop(c);
                goto exit;
            }
        }
    }
    c->r[3] = 0x1800000;
    if ((int32_t)c->r[12] < (int32_t)c->r[3]) {
        c->r[1] = 0x800000;
        if ((int32_t)c->r[11] <= (int32_t)(c->r[1] - 1u)) {
            c->r[2] = k0::F_06012336;
            GCALL(c, c->r[2], img(m, 0x060A1380u));
            c->r[3] = k0::F_0601BBBC;
            c->r[4] = c->r[0] & 15u;
            GCALL(c, c->r[3], img(m, 0x060A1388u));
            if (c->r[0] == 0) {
                c->r[0] = act::FACING;
                c->r[1] = (uint32_t)rds8(c->r[14] + c->r[0]);
                if (c->r[1] != 0) {
                    c->r[0] = DONE3;
                e13A0:
                    wr8(c->r[14] + c->r[0], c->r[10]);
                    c->r[0] = act::CHANGED;
                    wr16(c->r[14] + c->r[0], c->r[9]);
                    c->pr = pop(c);
                    goto exit;
                }
            e13A4:
                c->r[0] = DONE2;
                wr8(c->r[14] + c->r[0], c->r[10]);
                c->r[0] = act::CHANGED;
                wr16(c->r[14] + c->r[0], c->r[9]);
                c->pr = pop(c);
                goto exit;
            }
        }
    }
    c->r[4] = 0;
    if ((int32_t)c->r[12] < (int32_t)c->r[8]) {
        c->r[0] = act::HELD;
        wr16(c->r[14] + c->r[0], c->r[4]);
        c->r[0] = act::PRESSED;
        wr16(c->r[14] + c->r[0], c->r[9]);
        goto face;
    }
    c->r[2] = 0x1000000;
    c->r[1] = 0xC00000;
    if ((int32_t)c->r[12] > (int32_t)(c->r[2] - 1u) || (int32_t)c->r[11] >= (int32_t)c->r[1]) {
        c->pr = pop(c);
        goto exit;
    }
    c->r[0] = act::HELD;
    wr16(c->r[14] + c->r[0], c->r[4]);
    c->r[0] = act::PRESSED;
    wr16(c->r[14] + c->r[0], c->r[10]);
face:  // the turn: entered by a jump after the frame is popped
    c->pr = pop(c);
    c->r[3] = img(m, vs::F_0606FFF6);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
e13DC:
    c->r[8] = pop(c);
    c->r[9] = pop(c);
    c->r[10] = pop(c);
    c->r[11] = pop(c);
    c->r[12] = pop(c);
    c->r[13] = pop(c);
e13E8:
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
exit:
    pop_saves(c, S_NO_PR);
    RTS(c);
}
