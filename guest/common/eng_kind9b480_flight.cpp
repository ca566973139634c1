// Fighter kind 9B480's flight: the pad-steered flight control, the lift-off that leads into it, and the
// lane object pair, motion-mode routines its motion step runs with R4 = the fighter.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t STEP = 0x00006000u;  // 0.375, the steering and drag step

}  // namespace

// 0609DD10: the pad-steered flight. Each pass steers the three speeds by the held bits (x by 0x0040 /
// 0x0080 within 8.0, writing the facing; y by 0x0010 / 0x0020 and z by 0x8000 / 0x0800 within 6.0, a
// speed just inside a limit passing it by less than a step), drags the axes whose keys are both up, moves
// by the world speeds, holds y at -384.0 and z within -256.0..1024.0, lands on its floor, picks the slow
// or fast flight action by |x speed| against 4.0, and starts a move on a new 0x0001 or 0x0004. While
// the event byte is set the held word is forced to 0x0020 (descent only). R14 the fighter, frame R14, PR.
// Inner entries: 0609DD18 the x steering; 0609DD34 and 0609DD36 its left test (R2 the speed at
// 0609DD36), 0609DD3C the step, 0609DD44 the facing; 0609DD56, 0609DD58, 0609DD60 and 0609DD68 the right
// the same way; 0609DD70 the y steering; 0609DDA8 the z steering, 0609DDAC its step down, 0609DDCE its
// step up; 0609DDEC the x drag (0609DDF4 with R2 the speed read, 0609DDF6 its sign test of R2, 0609DE38
// the rest test of R2 and the store); 0609DE48..0609DE6A the y drag (0609DE54 the read, 0609DE56 the sign
// test of R2, 0609DE58 the step down, 0609DE5C the join, 0609DE5E the step up, 0609DE64 the rest test,
// 0609DE6A the store of R2); 0609DE72..0609DE9C the z drag the same way (0609DE94 the zero, 0609DE9A the
// store, 0609DE9C after it); 0609DEA4..0609DEBE the move, axis by axis; 0609DEC4..0609DEE8 the limits
// (0609DECE and 0609DEDE, 0609DEE8 the clamps); 0609DEEC the floor test; 0609DEFC the landing;
// 0609DF34 the absolute x speed, 0609DF3C the fast test of R0, 0609DF54 the slow test, 0609DF56 its
// restart, 0609DF5E action 52; 0609DF62..0609DF6C the buttons (R0 the pressed word at 0609DF64);
// 0609DF7A and 0609DF7C the way into the 0x0001 move (R4 as found at 0609DF7C, PR popped); 0609DF8C
// the way into the 0x0004 move. 0609DF8E, the delay slot of that jump (R14 popped, then the routine's
// own exit), is the leaf vs_0609DF8E.
SH2_BODY(eng_0609DD10, vs::F_0609DD10, vs::F_0609DD18, vs::F_0609DD34, vs::F_0609DD36, vs::F_0609DD3C,
         vs::F_0609DD44, vs::F_0609DD56, vs::F_0609DD58, vs::F_0609DD60, vs::F_0609DD68, vs::F_0609DD70,
         vs::F_0609DDA8, vs::F_0609DDAC, vs::F_0609DDCE, vs::F_0609DDEC, vs::F_0609DDF4, vs::F_0609DDF6,
         vs::F_0609DE38, vs::F_0609DE48, vs::F_0609DE54, vs::F_0609DE56, vs::F_0609DE58, vs::F_0609DE5C,
         vs::F_0609DE5E, vs::F_0609DE64, vs::F_0609DE6A, vs::F_0609DE72, vs::F_0609DE78, vs::F_0609DE7C,
         vs::F_0609DE82, vs::F_0609DE84, vs::F_0609DE86, vs::F_0609DE88, vs::F_0609DE94, vs::F_0609DE9A,
         vs::F_0609DE9C, vs::F_0609DEA4, vs::F_0609DEA8, vs::F_0609DEAC, vs::F_0609DEB0, vs::F_0609DEBA,
         vs::F_0609DEBE, vs::F_0609DEC4, vs::F_0609DEC8, vs::F_0609DECE, vs::F_0609DED6, vs::F_0609DEDE,
         vs::F_0609DEE6, vs::F_0609DEE8, vs::F_0609DEEC, vs::F_0609DEFC, vs::F_0609DF34, vs::F_0609DF3C,
         vs::F_0609DF54, vs::F_0609DF56, vs::F_0609DF5E, vs::F_0609DF62, vs::F_0609DF64, vs::F_0609DF6C,
         vs::F_0609DF7A, vs::F_0609DF7C, vs::F_0609DF8C)
void eng_0609DD10(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_0606BAF8;  // R14, PR
    // The selector is compared unmapped.
    if (entry == vs::F_0609DD18) goto eD18;
    if (entry == vs::F_0609DD34) goto eD34;
    if (entry == vs::F_0609DD36) goto eD36;
    if (entry == vs::F_0609DD3C) goto eD3C;
    if (entry == vs::F_0609DD44) goto eD44;
    if (entry == vs::F_0609DD56) goto eD56;
    if (entry == vs::F_0609DD58) goto eD58;
    if (entry == vs::F_0609DD60) goto eD60;
    if (entry == vs::F_0609DD68) goto eD68;
    if (entry == vs::F_0609DD70) goto eD70;
    if (entry == vs::F_0609DDA8) goto eDA8;
    if (entry == vs::F_0609DDAC) goto eDAC;
    if (entry == vs::F_0609DDCE) goto eDCE;
    if (entry == vs::F_0609DDEC) goto eDEC;
    if (entry == vs::F_0609DDF4) goto eDF4;
    if (entry == vs::F_0609DDF6) goto eDF6;
    if (entry == vs::F_0609DE38) goto eE38;
    if (entry == vs::F_0609DE48) goto eE48;
    if (entry == vs::F_0609DE54) goto eE54;
    if (entry == vs::F_0609DE56) goto eE56;
    if (entry == vs::F_0609DE58) goto eE58;
    if (entry == vs::F_0609DE5C) goto eE5C;
    if (entry == vs::F_0609DE5E) goto eE5E;
    if (entry == vs::F_0609DE64) goto eE64;
    if (entry == vs::F_0609DE6A) goto eE6A;
    if (entry == vs::F_0609DE72) goto eE72;
    if (entry == vs::F_0609DE78) goto eE78;
    if (entry == vs::F_0609DE7C) goto eE7C;
    if (entry == vs::F_0609DE82) goto eE82;
    if (entry == vs::F_0609DE84) goto eE84;
    if (entry == vs::F_0609DE86) goto eE86;
    if (entry == vs::F_0609DE88) goto eE88;
    if (entry == vs::F_0609DE94) goto eE94;
    if (entry == vs::F_0609DE9A) goto eE9A;
    if (entry == vs::F_0609DE9C) goto eE9C;
    if (entry == vs::F_0609DEA4) goto eEA4;
    if (entry == vs::F_0609DEA8) goto eEA8;
    if (entry == vs::F_0609DEAC) goto eEAC;
    if (entry == vs::F_0609DEB0) goto eEB0;
    if (entry == vs::F_0609DEBA) goto eEBA;
    if (entry == vs::F_0609DEBE) goto eEBE;
    if (entry == vs::F_0609DEC4) goto eEC4;
    if (entry == vs::F_0609DEC8) goto eEC8;
    if (entry == vs::F_0609DECE) goto eECE;
    if (entry == vs::F_0609DED6) goto eED6;
    if (entry == vs::F_0609DEDE) goto eEDE;
    if (entry == vs::F_0609DEE6) goto eEE6;
    if (entry == vs::F_0609DEE8) goto eEE8;
    if (entry == vs::F_0609DEEC) goto eEEC;
    if (entry == vs::F_0609DEFC) goto eEFC;
    if (entry == vs::F_0609DF34) goto eF34;
    if (entry == vs::F_0609DF3C) goto eF3C;
    if (entry == vs::F_0609DF54) goto eF54;
    if (entry == vs::F_0609DF56) goto eF56;
    if (entry == vs::F_0609DF5E) goto eF5E;
    if (entry == vs::F_0609DF62) goto eF62;
    if (entry == vs::F_0609DF64) goto eF64;
    if (entry == vs::F_0609DF6C) goto eF6C;
    if (entry == vs::F_0609DF7A) goto eF7A;
    if (entry == vs::F_0609DF7C) goto eF7C;
    if (entry == vs::F_0609DF8C) goto eF8C;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(k0::STORY_EVENT) != 0) wr16(c->r[14] + act::HELD, 0x0020);
eD18:  // x: left within -8.0, the facing 1; then right within 8.0, the facing 0
    if ((rd16(c->r[14] + act::HELD) & 0x0040u) == 0) goto eD56;
eD34:
    c->r[2] = rd32(c->r[14] + act::VX);
eD36:
    if ((int32_t)c->r[2] <= (int32_t)0xFFF80000u) goto eD56;
eD3C:
    wr32(c->r[14] + act::VX, rd32(c->r[14] + act::VX) - STEP);
eD44:
    wr8(c->r[14] + act::FACING, 1);
eD56:
    if ((rd16(c->r[14] + act::HELD) & 0x0080u) == 0) goto eD70;
eD58:
    if ((int32_t)rd32(c->r[14] + act::VX) >= 0x00080000) goto eD70;
eD60:
    wr32(c->r[14] + act::VX, rd32(c->r[14] + act::VX) + STEP);
eD68:
    wr8(c->r[14] + act::FACING, 0);
eD70:  // y: up and down within 6.0
    if ((rd16(c->r[14] + act::HELD) & 0x0010u) != 0 &&
        (int32_t)rd32(c->r[14] + act::VHEIGHT) > (int32_t)0xFFFA0000u)
        wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) - STEP);
    if ((rd16(c->r[14] + act::HELD) & 0x0020u) != 0 && (int32_t)rd32(c->r[14] + act::VHEIGHT) < 0x00060000)
        wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + STEP);
eDA8:  // z: the two depth directions within 6.0
    if ((rd16(c->r[14] + act::HELD) & 0x8000u) == 0 ||
        (int32_t)rd32(c->r[14] + act::VDEPTH) <= (int32_t)0xFFFA0000u)
        goto eDCE;
eDAC:
    wr32(c->r[14] + act::VDEPTH, rd32(c->r[14] + act::VDEPTH) - STEP);
eDCE:
    if ((rd16(c->r[14] + act::HELD) & 0x0800u) != 0 && (int32_t)rd32(c->r[14] + act::VDEPTH) < 0x00060000)
        wr32(c->r[14] + act::VDEPTH, rd32(c->r[14] + act::VDEPTH) + STEP);
eDEC:  // the x drag, both x keys up
    if ((rd16(c->r[14] + act::HELD) & 0x00C0u) != 0) goto eE48;
eDF4:
    c->r[2] = rd32(c->r[14] + act::VX);
eDF6:
    c->r[2] = (int32_t)c->r[2] > 0 ? c->r[2] - STEP : c->r[2] + STEP;
eE38:
    if ((c->r[2] >> 16) == 0) c->r[2] = 0;
    wr32(c->r[14] + act::VX, c->r[2]);
eE48:  // the y drag, both y keys up
    if ((rd16(c->r[14] + act::HELD) & 0x0030u) != 0) goto eE72;
eE54:
    c->r[2] = rd32(c->r[14] + act::VHEIGHT);
eE56:
    if ((int32_t)c->r[2] <= 0) goto eE5E;
eE58:
    c->r[2] -= STEP;
eE5C:
    goto eE64;
eE5E:
    c->r[2] += STEP;
eE64:
    if ((c->r[2] >> 16) == 0) c->r[2] = 0;
eE6A:
    wr32(c->r[14] + act::VHEIGHT, c->r[2]);
eE72:  // the z drag, both depth keys up
    if ((rd16(c->r[14] + act::HELD) & 0x8800u) != 0) goto eEA4;
eE78:
    c->r[2] = rd32(c->r[14] + act::VDEPTH);
eE7C:
    if ((int32_t)c->r[2] <= 0) goto eE86;
eE82:
    c->r[2] -= STEP;
eE84:
    goto eE88;
eE86:
    c->r[2] += STEP;
eE88:
    if ((c->r[2] >> 16) != 0) goto eE9A;
eE94:
    c->r[2] = 0;
eE9A:
    wr32(c->r[14] + act::VDEPTH, c->r[2]);
eE9C:
eEA4:  // the move by the world speeds
    c->r[2] = rd32(c->r[14] + act::VX);
eEA8:
    wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + c->r[2]);
eEAC:
    c->r[2] = rd32(c->r[14] + act::VHEIGHT);
eEB0:
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + c->r[2]);
eEBA:
    c->r[2] = rd32(c->r[14] + act::VDEPTH);
eEBE:
    wr32(c->r[14] + act::DEPTH, rd32(c->r[14] + act::DEPTH) + c->r[2]);
eEC4:  // the ceiling and the depth box
    c->r[2] = rd32(c->r[14] + act::HEIGHT);
eEC8:
    if ((int32_t)c->r[2] >= (int32_t)0xFE800000u) goto eED6;
eECE:
    wr32(c->r[14] + act::HEIGHT, 0xFE800000u);
eED6:
    if ((int32_t)rd32(c->r[14] + act::DEPTH) >= (int32_t)0xFF000000u) goto eEE6;
eEDE:
    wr32(c->r[14] + act::DEPTH, 0xFF000000u);
eEE6:
    if ((int32_t)rd32(c->r[14] + act::DEPTH) <= 0x04000000) goto eEEC;
eEE8:
    wr32(c->r[14] + act::DEPTH, 0x04000000u);
eEEC:  // on the floor: the landing in the routine's place
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::FLOOR)) goto eF34;
eEFC:
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, img(m, vs::F_0606BDB8));
    return;
eF34:  // slow or fast flight by |x speed| against 4.0
    c->r[4] = rd32(c->r[14] + act::VX);
    GCALL(c, k0::F_0601BBBC, img(m, 0x0609DF3Cu));
eF3C:
    if ((int32_t)c->r[0] < 0x00040000) goto eF54;
    if (rd8(c->r[14] + act::ACTION) != 52) goto eF62;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x0609DF4Cu));
    wr8(c->r[14] + act::ACTION, 54);
    goto eF62;
eF54:
    if (rd8(c->r[14] + act::ACTION) != 54) goto eF62;
eF56:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x0609DF5Eu));
eF5E:
    wr8(c->r[14] + act::ACTION, 52);
eF62:  // a new 0x0001 or 0x0004 starts a move
    c->r[0] = rd16(c->r[14] + act::PRESSED);
eF64:
    if ((c->r[0] & 0x0001u) != 0) goto eF7A;
eF6C:
    if ((rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) goto eF8C;
    goto out;
eF7A:
    c->r[4] = c->r[14];
    c->pr = pop(c);
eF7C:
    c->r[14] = pop(c);
    GJUMP(c, img(m, vs::F_0609B744));
    return;
eF8C:
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, img(m, vs::F_0609B704));
    return;
out:
    pop_saves(c, S);
    RTS(c);
}

// 0609DF96: the lift-off, a leaf (R0, R1, R2, R3 and R5). Every pass of frame 2 moves the fighter 4.0
// along its facing (+ for facing 1) and 6.0 up; then, the end flag set, the flight starter in its place.
// Inner entries: 0609DF9E the frame test of R0; 0609DFA0 the step by the facing, 0609DFA8 the step -4.0
// of facing 0; 0609DFB4 the x plus the step R5, 0609DFB8 its store of R3; 0609DFC0 the y plus R2 (-6.0),
// 0609DFC2 its store of R3; 0609DFC4, 0609DFC8 (R0 = 88) and 0609DFCA (R0 the flag) the end test;
// 0609DFCC the jump; 0609DFD0 the return.
SH2_BODY(eng_0609DF96, vs::F_0609DF96, vs::F_0609DF9E, vs::F_0609DFA0, vs::F_0609DFA8, vs::F_0609DFB4,
         vs::F_0609DFB8, vs::F_0609DFC0, vs::F_0609DFC2, vs::F_0609DFC4, vs::F_0609DFC8, vs::F_0609DFCA,
         vs::F_0609DFCC, vs::F_0609DFD0)
void eng_0609DF96(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // The selector is compared unmapped.
    if (entry == vs::F_0609DF9E) goto eF9E;
    if (entry == vs::F_0609DFA0) goto eFA0;
    if (entry == vs::F_0609DFA8) goto eFA8;
    if (entry == vs::F_0609DFB4) goto eFB4;
    if (entry == vs::F_0609DFB8) goto eFB8;
    if (entry == vs::F_0609DFC0) goto eFC0;
    if (entry == vs::F_0609DFC2) goto eFC2;
    if (entry == vs::F_0609DFC4) goto eFC4;
    if (entry == vs::F_0609DFC8) goto eFC8;
    if (entry == vs::F_0609DFCA) goto eFCA;
    if (entry == vs::F_0609DFCC) goto eFCC;
    if (entry == vs::F_0609DFD0) goto eFD0;
    c->r[0] = act::FRAME;
    c->r[0] = rd8(c->r[4] + c->r[0]);
eF9E:
    if (c->r[0] != 2) goto eFC4;
eFA0:
    c->r[5] = 0x00040000u;
    if (rds8(c->r[4] + act::FACING) != 0) goto eFB4;
eFA8:
    c->r[5] = 0xFFFC0000u;
eFB4:
    c->r[3] = rd32(c->r[4] + act::X) + c->r[5];
eFB8:
    wr32(c->r[4] + act::X, c->r[3]);
    c->r[2] = 0xFFFA0000u;
eFC0:
    c->r[3] = rd32(c->r[4] + act::HEIGHT) + c->r[2];
eFC2:
    wr32(c->r[4] + act::HEIGHT, c->r[3]);
eFC4:
    c->r[0] = act::ANIM_END;
eFC8:
    c->r[0] = (uint32_t)rds8(c->r[4] + c->r[0]);
eFCA:
    if (c->r[0] != 1) goto eFD0;
eFCC:
    GJUMP(c, img(m, vs::F_0609B7E2));
    return;
eFD0:
    RTS(c);
}

// 0609DFD6: the lane object pair. At the animation's end standing in the routine's place; on the first
// tick of frame 21 two objects 192.0 in front of the fighter (unscaled) on the depth lane of long +148
// (0, 1, 2: z 0, 96.0, 192.0; any other lane writes no z): a type 3 object with action 217 under the
// large-object handler, owned by the fighter, and a type 0 object in mode 21 under the other handler,
// then sound 31 in the routine's place. A failed first allocation skips to the second; a failed second
// ends the pass without the sound. R13 the fighter, R14 the object, R12 = 0 from the spawn on.
// Inner entries: 0609DFE4 the end flag read, 0609DFE6 its test of R0; 0609DFE8 and 0609DFF2 the way to
// standing (R4 = R13, then the pops; R14 alone left at 0609DFF2); 0609E034 and 0609E036 the frame and
// tick tests; 0609E03A the record count, 0609E03C the allocation with R0 the count, 0609E048 with R0
// the run, 0609E050 R12 = 0 and the run's test; 0609E058..0609E076 the set-up of the first object (R4
// = R14 at 0609E058, + 76 at 0609E05E, 0609E062 adding 76 to R4 then the third call, 0609E066 and
// 0609E068 the third, 0609E070 the fourth, 0609E076 the fifth); 0609E08E..0609E0E8 its fields (R3 the
// factor at 0609E0A0, its 12.0 multiple at 0609E0A8 and the offset at 0609E0AC; 0609E0C4 the lane 1 test
// of R0, 0609E0CC the store of R3); 0609E110 the second object; 0609E13C its first two set-up calls,
// 0609E14C and 0609E14E its last three; 0609E16A..0609E250 its fields (0609E1DE and 0609E1EE with R3
// the factor and the offset, 0609E1FE lane 0, 0609E21C the store of R3 as the lane-2 depth); 0609E254,
// 0609E25C and 0609E262 the epilogue into the sound (R4 = 31 at 0609E254); 0609E268 the exit's pops
// after PR. Points inside the second object's fields with no call in them run from the fields' entry
// before them again (the same values stored, the factor recomputed): 0609E1B4 from 0609E16A, 0609E1C0
// from 0609E1BA, 0609E1DC and 0609E1E0 from 0609E1D4 (the factor and its shifts, R3 taken afresh).
SH2_BODY(eng_0609DFD6, vs::F_0609DFD6, vs::F_0609DFE4, vs::F_0609DFE6, vs::F_0609DFE8, vs::F_0609DFF2,
         vs::F_0609E034, vs::F_0609E036, vs::F_0609E03A, vs::F_0609E03C, vs::F_0609E048, vs::F_0609E050,
         vs::F_0609E058, vs::F_0609E05E, vs::F_0609E062, vs::F_0609E066, vs::F_0609E068, vs::F_0609E070,
         vs::F_0609E076, vs::F_0609E08E, vs::F_0609E098, vs::F_0609E0A0, vs::F_0609E0A8, vs::F_0609E0AC,
         vs::F_0609E0B4, vs::F_0609E0BA, vs::F_0609E0C4, vs::F_0609E0CC, vs::F_0609E0E4, vs::F_0609E0E6,
         vs::F_0609E0E8, vs::F_0609E110, vs::F_0609E13C, vs::F_0609E14C, vs::F_0609E14E, vs::F_0609E16A,
         vs::F_0609E1BA, vs::F_0609E1D4, vs::F_0609E1DE, vs::F_0609E1EE, vs::F_0609E1FE, vs::F_0609E21C,
         vs::F_0609E220, vs::F_0609E22C, vs::F_0609E230, vs::F_0609E23A, vs::F_0609E23C, vs::F_0609E250,
         vs::F_0609E254, vs::F_0609E25C, vs::F_0609E262, vs::F_0609E268, vs::F_0609E1B4, vs::F_0609E1C0,
         vs::F_0609E1DC, vs::F_0609E1E0)
void eng_0609DFD6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_060700D2;  // R14, R13, R12, PR
    // The selector is compared unmapped.
    if (entry == vs::F_0609DFE4) goto eFE4;
    if (entry == vs::F_0609DFE6) goto eFE6;
    if (entry == vs::F_0609DFE8) goto eFE8;
    if (entry == vs::F_0609DFF2) goto eFF2;
    if (entry == vs::F_0609E034) goto e034;
    if (entry == vs::F_0609E036) goto e036;
    if (entry == vs::F_0609E03A) goto e03A;
    if (entry == vs::F_0609E03C) goto e03C;
    if (entry == vs::F_0609E048) goto e048;
    if (entry == vs::F_0609E050) goto e050;
    if (entry == vs::F_0609E058) goto e058;
    if (entry == vs::F_0609E05E) goto e05E;
    if (entry == vs::F_0609E062) goto e062;
    if (entry == vs::F_0609E066) goto e066;
    if (entry == vs::F_0609E068) goto e068;
    if (entry == vs::F_0609E070) goto e070;
    if (entry == vs::F_0609E076) goto e076;
    if (entry == vs::F_0609E08E) goto e08E;
    if (entry == vs::F_0609E098) goto e098;
    if (entry == vs::F_0609E0A0) goto e0A0;
    if (entry == vs::F_0609E0A8) goto e0A8;
    if (entry == vs::F_0609E0AC) goto e0AC;
    if (entry == vs::F_0609E0B4) goto e0B4;
    if (entry == vs::F_0609E0BA) goto e0BA;
    if (entry == vs::F_0609E0C4) goto e0C4;
    if (entry == vs::F_0609E0CC) goto e0CC;
    if (entry == vs::F_0609E0E4) goto e0E4;
    if (entry == vs::F_0609E0E6) goto e0E6;
    if (entry == vs::F_0609E0E8) goto e0E8;
    if (entry == vs::F_0609E110) goto e110;
    if (entry == vs::F_0609E13C) goto e13C;
    if (entry == vs::F_0609E14C) goto e14C;
    if (entry == vs::F_0609E14E) goto e14E;
    if (entry == vs::F_0609E16A || entry == vs::F_0609E1B4) goto e16A;
    if (entry == vs::F_0609E1BA || entry == vs::F_0609E1C0) goto e1BA;
    if (entry == vs::F_0609E1D4 || entry == vs::F_0609E1DC || entry == vs::F_0609E1E0) goto e1D4;
    if (entry == vs::F_0609E1DE) goto e1DE;
    if (entry == vs::F_0609E1EE) goto e1EE;
    if (entry == vs::F_0609E1FE) goto e1FE;
    if (entry == vs::F_0609E21C) goto e21C;
    if (entry == vs::F_0609E220) goto e220;
    if (entry == vs::F_0609E22C) goto e22C;
    if (entry == vs::F_0609E230) goto e230;
    if (entry == vs::F_0609E23A) goto e23A;
    if (entry == vs::F_0609E23C) goto e23C;
    if (entry == vs::F_0609E250) goto e250;
    if (entry == vs::F_0609E254) goto e254;
    if (entry == vs::F_0609E25C) goto e25C;
    if (entry == vs::F_0609E262) goto e262;
    if (entry == vs::F_0609E268) goto e268;
    push_saves(c, S);
    c->r[13] = c->r[4];
eFE4:
    c->r[0] = (uint32_t)rds8(c->r[13] + act::ANIM_END);
eFE6:
    if (c->r[0] != 1) goto e034;
eFE8:  // the end: standing in the routine's place
    c->r[4] = c->r[13];
    c->pr = pop(c);
    c->r[12] = pop(c);
    c->r[13] = pop(c);
eFF2:
    c->r[14] = pop(c);
    GJUMP(c, img(m, vs::F_0606BAF8));
    return;
e034:  // the first tick of frame 21 only
    c->r[0] = rd8(c->r[13] + act::FRAME);
    if (c->r[0] != 21) goto out;
e036:
    c->r[0] = (uint32_t)rds16(c->r[13] + act::FRAME_TIMER);
    if (c->r[0] != 0) goto out;
e03A:  // the first object: type 3, action 217, owned
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x0609E03Cu));
e03C:
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607C6E2);
    GCALL(c, k0::F_06009478, img(m, 0x0609E048u));
e048:
    c->r[14] = c->r[0];
e050:
    c->r[12] = 0;
    if (c->r[14] == 0) goto e110;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x0609E058u));
e058:
    c->r[4] = c->r[14];
e05E:
    c->r[4] += obj::ANIM;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x0609E066u));
    goto e066;
e062:
    c->r[4] += obj::ANIM;
e066:
    c->r[4] = c->r[14] + obj::BOXES;
e068:
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x0609E070u));
e070:
    c->r[4] = c->r[14] + obj::POS;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x0609E076u));
e076:
    c->r[4] = c->r[14] + obj::STATE_BLOCK;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x0609E08Eu));
e08E:
    wr8(c->r[14] + act::KIND, 3);
    wr8(c->r[14] + act::ACTION, 217);
    wr8(c->r[14] + act::MOTION, c->r[12]);
    wr16(c->r[14] + act::COLOUR, rd16(c->r[13] + act::COLOUR));
e098:  // x: 192.0 in front, as (s << 19) + (s << 18), then << 4
    c->r[3] = 2u * (uint32_t)rds8(c->r[13] + act::FACING) - 1u;
e0A0:
    c->r[3] = (c->r[3] << 19) + (c->r[3] << 18);
e0A8:
    c->r[3] <<= 4;
e0AC:
    wr32(c->r[14] + act::X, rd32(c->r[13] + act::X) - c->r[3]);
e0B4:
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[13] + act::HEIGHT));
e0BA:  // the depth by the lane
    c->r[0] = rd32(c->r[13] + act::AX);
    if (c->r[0] == 0) {
        wr32(c->r[14] + act::DEPTH, c->r[12]);
        goto e0E4;
    }
e0C4:
    c->r[3] = 0x00600000u;
    if (c->r[0] == 1) goto e0CC;
    c->r[3] = 0x00C00000u;
    if (c->r[0] != 2) goto e0E4;
e0CC:
    wr32(c->r[14] + act::DEPTH, c->r[3]);
e0E4:
    wr32(c->r[14] + act::MOTION_WORD, c->r[12]);
e0E6:
    wr32(c->r[14] + act::AHEIGHT, c->r[12]);
e0E8:
    wr32(c->r[14] + act::AX, c->r[12]);
    wr32(c->r[14] + act::VDEPTH, c->r[12]);
    wr32(c->r[14] + act::VHEIGHT, c->r[12]);
    wr32(c->r[14] + act::VX, c->r[12]);
    wr8(c->r[14] + act::FACING, rd8(c->r[13] + act::FACING));
    wr16(c->r[14] + act::DEPTH_BIAS, rd16(c->r[13] + act::DEPTH_BIAS) + 1u);
    wr16(c->r[14] + act::SCALE, rd16(c->r[13] + act::SCALE));
    wr8(c->r[14] + act::BIT, rd8(c->r[13] + act::BIT));
    wr8(c->r[14] + act::SAVED_SIDE, rd8(c->r[13] + act::SAVED_SIDE));
    wr32(c->r[14] + obj::PARENT, c->r[13]);
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x0609E110u));
e110:  // the second object: type 0 in mode 21, under the other handler
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x0609E11Au));
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607D16C);
    GCALL(c, k0::F_06009478, img(m, 0x0609E12Cu));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto out;
e13C:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x0609E144u));
    c->r[4] = c->r[14] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x0609E14Cu));
e14C:
    c->r[4] = c->r[14] + obj::BOXES;
e14E:
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x0609E156u));
    c->r[4] = c->r[14] + obj::POS;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x0609E160u));
    c->r[4] = c->r[14] + obj::STATE_BLOCK;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x0609E16Au));
e16A:
    wr16(c->r[14] + obj::LIFE, 192);
e1BA:
    wr16(c->r[14] + act::MODE_TIMER, 60);
    wr8(c->r[14] + act::KIND, c->r[12]);
    wr8(c->r[14] + act::MOTION, 21);
    wr8(c->r[14] + obj::BOX_PATTERN, 2);
    wr16(c->r[14] + act::COLOUR, 0x1850);
e1D4:
    c->r[3] = 2u * (uint32_t)rds8(c->r[13] + act::FACING) - 1u;
e1DE:
    c->r[3] = ((c->r[3] << 19) + (c->r[3] << 18)) << 4;
e1EE:
    wr32(c->r[14] + act::X, rd32(c->r[13] + act::X) - c->r[3]);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[13] + act::HEIGHT));
    c->r[0] = rd32(c->r[13] + act::AX);
    if (c->r[0] == 0) goto e1FE;
    c->r[3] = 0x00600000u;
    if (c->r[0] == 1) goto e21C;
    c->r[3] = 0x00C00000u;
    if (c->r[0] == 2) goto e21C;
    goto e220;
e1FE:
    wr32(c->r[14] + act::DEPTH, c->r[12]);
    goto e220;
e21C:
    wr32(c->r[14] + act::DEPTH, c->r[3]);
e220:
    wr32(c->r[14] + act::AHEIGHT, c->r[12]);
    wr32(c->r[14] + act::AX, c->r[12]);
e22C:
    wr32(c->r[14] + act::VDEPTH, c->r[12]);
e230:
    wr32(c->r[14] + act::VHEIGHT, c->r[12]);
    wr32(c->r[14] + act::VX, c->r[12]);
    wr32(c->r[14] + act::MOTION_WORD, 8);
e23A:
    wr8(c->r[14] + act::FACING, rd8(c->r[13] + act::FACING));
e23C:
    wr16(c->r[14] + act::SCALE, rd16(c->r[13] + act::SCALE));
    wr8(c->r[14] + act::BIT, rd8(c->r[13] + act::BIT));
e250:
    wr8(c->r[14] + act::SAVED_SIDE, rd8(c->r[13] + act::SAVED_SIDE));
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x0609E254u));
e254:  // the epilogue into sound 31, which returns in the routine's place
    c->r[4] = 31;
    c->pr = pop(c);
e25C:
    c->r[12] = pop(c);
    c->r[13] = pop(c);
e262:
    c->r[14] = pop(c);
    GJUMP(c, k0::F_060082B4);
    return;
out:
    c->pr = pop(c);
e268:
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}
