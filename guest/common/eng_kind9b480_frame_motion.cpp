// Fighter kind 9B480: its motion step. While the fighter is not being hit (word +242 >= 0) two chances
// of 1 in 32 each draw a pair of jagged lines from a point above the fighter (80.0 at size 0x100) down
// to it, in a colour 97..102; then modes 17..42 run the kind's routine whose body the module's table
// of offsets names (any other mode, and the shared body, the shared motion step), and a re-run flag
// +274 of 1 runs the check runner once more and is cleared.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_0609EFBA;  // R14, R13, R12, R11, R10, PR

}  // namespace

// 0609EFBA: R14 = the fighter; during the lines R10 = the random number, R11 = the jagged line, R12 = the
// absolute value, R13 = the line request. The bodies of the table start at 0609F0BE + the offset.
// 0609EFBE is entered with R14 and R13 pushed (it pushes the rest); 0609F1BA is the shared step's call.
// The bodies 78 to 218 are 10 bytes each (the callee's address loaded, the call, R4 = R14 in its slot,
// the branch to the re-run step and its slot), 228, 236 and 244 are 8 (the call by displacement, its
// slot, the branch and its slot) and 252 falls into the re-run step at its return point 0609F1C0. So a
// call's return point is the body's branch (0609F112, 0609F11C, 0609F130, 0609F13A; 0609F1A6, 0609F1AE,
// 0609F1B6), an entry at a call's slot sets R4 = R14 and goes on to the re-run step without the call
// (0609F124, 0609F138, 0609F14C, 0609F156, 0609F188, 0609F19C, 0609F1BE), an entry at a body's start
// calls its routine (0609F12A, 0609F134, 0609F15C, 0609F17A), and an entry at a body's last slot runs
// on into the next body (0609F15A, 0609F178, 0609F18C, 0609F1A8, 0609F1B8). 0609F060, 0609F066,
// 0609F068, 0609F072 and 0609F078 lie in the second line's request at instructions not known: the
// request is filled again from its start (the fighter's values into the same fields, before the
// colour's draw).
SH2_BODY(eng_0609EFBA, vs::F_0609EFBA, vs::F_0609EFBE, vs::F_0609EFCC, vs::F_0609EFD8, vs::F_0609EFDC,
         vs::F_0609EFE0, vs::F_0609EFEC, vs::F_0609EFEE, vs::F_0609EFF6, vs::F_0609EFFC, vs::F_0609F004,
         vs::F_0609F008, vs::F_0609F02A, vs::F_0609F02C, vs::F_0609F03A, vs::F_0609F040, vs::F_0609F056,
         vs::F_0609F058, vs::F_0609F06C, vs::F_0609F06E, vs::F_0609F076, vs::F_0609F080, vs::F_0609F094,
         vs::F_0609F09C, vs::F_0609F0A2, vs::F_0609F10E, vs::F_0609F120, vs::F_0609F138, vs::F_0609F148,
         vs::F_0609F14A, vs::F_0609F156, vs::F_0609F15A, vs::F_0609F178, vs::F_0609F180, vs::F_0609F18C,
         vs::F_0609F18E, vs::F_0609F194, vs::F_0609F1A8, vs::F_0609F1B6, vs::F_0609F1BA, vs::F_0609F1C6,
         vs::F_0609F1D0, vs::F_0609F1D2, vs::F_0609F060, vs::F_0609F066, vs::F_0609F068, vs::F_0609F072,
         vs::F_0609F078, vs::F_0609F112, vs::F_0609F11C, vs::F_0609F124, vs::F_0609F12A, vs::F_0609F130,
         vs::F_0609F134, vs::F_0609F13A, vs::F_0609F14C, vs::F_0609F15C, vs::F_0609F17A, vs::F_0609F188,
         vs::F_0609F19C, vs::F_0609F1B8, vs::F_0609F1BE, vs::F_0609F1C0)
void eng_0609EFBA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t v;
    if (entry == vs::F_0609F060 || entry == vs::F_0609F066 || entry == vs::F_0609F068 ||
        entry == vs::F_0609F072 || entry == vs::F_0609F078)
        goto fill2;
    if (entry == vs::F_0609F112 || entry == vs::F_0609F11C || entry == vs::F_0609F130 ||
        entry == vs::F_0609F13A || entry == vs::F_0609F1C0)
        goto rerun;
    if (entry == vs::F_0609F124 || entry == vs::F_0609F14C || entry == vs::F_0609F188 ||
        entry == vs::F_0609F19C || entry == vs::F_0609F1BE) {
        c->r[4] = c->r[14];
        goto rerun;
    }
    if (entry == vs::F_0609F12A) goto eF12A;
    if (entry == vs::F_0609F134) goto eF134;
    if (entry == vs::F_0609F15C) goto eF15A;
    if (entry == vs::F_0609F17A) goto eF178;
    if (entry == vs::F_0609F1B8) goto shared;
    if (entry == vs::F_0609EFBE) {
        push_saves(c, S, 2);
        goto eEFBE;
    }
    if (entry == vs::F_0609EFCC) goto eEFCC;
    if (entry == vs::F_0609EFD8) goto eEFD8;
    if (entry == vs::F_0609EFDC) goto eEFDC;
    if (entry == vs::F_0609EFE0) {
        c->r[4] &= c->r[0];
        goto eEFE2;
    }
    if (entry == vs::F_0609EFEC) goto eEFEC;
    if (entry == vs::F_0609EFEE) goto eEFEE;
    if (entry == vs::F_0609EFF6) goto eEFF6;
    if (entry == vs::F_0609EFFC) goto eEFFC;
    if (entry == vs::F_0609F004) goto eF004;
    if (entry == vs::F_0609F008) goto eF008;
    if (entry == vs::F_0609F02A) goto eF02A;
    if (entry == vs::F_0609F02C) goto eF02C;
    if (entry == vs::F_0609F03A) goto eF03A;
    if (entry == vs::F_0609F040) goto eF040;
    if (entry == vs::F_0609F056) goto eF056;
    if (entry == vs::F_0609F058) goto eF058;
    if (entry == vs::F_0609F06C) goto eF06C;
    if (entry == vs::F_0609F06E) goto eF06E;
    if (entry == vs::F_0609F076) goto eF076;
    if (entry == vs::F_0609F080) goto eF080;
    if (entry == vs::F_0609F094) goto eF094;
    if (entry == vs::F_0609F09C) goto eF09C;
    if (entry == vs::F_0609F0A2) goto eF0A2;
    if (entry == vs::F_0609F10E) goto eF10E;
    if (entry == vs::F_0609F120) goto eF120;
    if (entry == vs::F_0609F138 || entry == vs::F_0609F156) {
        c->r[4] = c->r[14];
        goto rerun;
    }
    if (entry == vs::F_0609F148) goto eF148;
    if (entry == vs::F_0609F14A) goto eF14A;
    if (entry == vs::F_0609F15A) goto eF15A;
    if (entry == vs::F_0609F178) goto eF178;
    if (entry == vs::F_0609F180 || entry == vs::F_0609F194 || entry == vs::F_0609F1B6) goto rerun;
    if (entry == vs::F_0609F18C) goto eF18E;
    if (entry == vs::F_0609F18E) goto eF18E;
    if (entry == vs::F_0609F1A8) goto eF1A8;
    if (entry == vs::F_0609F1BA) goto shared;
    if (entry == vs::F_0609F1C6) goto eF1C6;
    if (entry == vs::F_0609F1D0) goto eF1D0;
    if (entry == vs::F_0609F1D2) goto eF1D2;
    push_saves(c, S);
eEFBE:
    c->r[14] = c->r[4];
    c->r[0] = act::POINTS;
    c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]);
eEFCC:
    if ((int32_t)c->r[3] < 0) {
        c->r[0] = act::MOTION;
        goto eF0A2;
    }
    c->r[10] = k0::F_06012336;
    c->r[11] = img(m, vs::F_06070ABA);
    c->r[12] = k0::F_0601BBBC;
    c->r[13] = bss(m, vs::LINE_REQUEST);
eEFD8:
    GCALL(c, c->r[10], img(m, vs::F_0609EFDC));
eEFDC:
    c->r[4] = 31;
    c->r[4] &= c->r[0];
    GCALL(c, c->r[12], img(m, 0x0609EFE2u));
eEFE2:
    if (c->r[0] != 0) goto eF03A;
    c->r[0] = act::X;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    c->r[0] = act::SCALE_Y;
eEFEC:
    wr32(c->r[13], c->r[3]);
eEFEE:
    c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[2] = c->r[3] * 5u;
eEFF6:
    c->r[2] <<= 12;
eEFFC:
    c->r[0] -= 40;
    c->r[1] = rd32(c->r[14] + c->r[0]) - c->r[2];
    c->r[0] += 4;
eF004:
    wr32(c->r[13] + 4, c->r[1]);
    c->r[3] = rd32(c->r[14] + c->r[0]);
eF008:
    wr32(c->r[13] + 8, c->r[3]);
    wr32(c->r[13] + 12, rd32(c->r[14] + act::X));
    wr32(c->r[13] + 16, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[13] + 20, rd32(c->r[14] + act::DEPTH));
    c->r[0] = 4;
    wr16(c->r[13] + 26, c->r[0]);
    GCALL(c, c->r[10], img(m, 0x0609F020u));
    c->r[1] = c->r[0];
    c->r[0] = 6;
    GCALL(c, k0::F_0601B86C, img(m, vs::F_0609F02A));
eF02A:
    c->r[4] = c->r[0];
    GCALL(c, c->r[12], img(m, vs::F_0609F02C));
eF02C:
    c->r[0] += 97;
    wr16(c->r[13] + 24, c->r[0]);
    c->r[4] = c->r[13];
    GCALL(c, c->r[11], img(m, 0x0609F034u));
    c->r[4] = c->r[13];
    GCALL(c, c->r[11], img(m, vs::F_0609F03A));
eF03A:
    GCALL(c, c->r[10], img(m, vs::F_0609F040));
eF040:
    c->r[4] = 31;
    c->r[4] &= c->r[0];
    GCALL(c, c->r[12], img(m, 0x0609F046u));
    if (c->r[0] != 0) {
        c->r[0] = act::MOTION;
        goto eF0A2;
    }
fill2:
    wr32(c->r[13], rd32(c->r[14] + act::X));
    c->r[0] = act::SCALE_Y;
    c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[2] = c->r[3];
eF056:
    c->r[2] <<= 2;
eF058:
    c->r[2] = (c->r[2] + c->r[3]) << 12;
    c->r[0] -= 40;
    c->r[1] = rd32(c->r[14] + c->r[0]) - c->r[2];
    c->r[0] += 4;
    wr32(c->r[13] + 4, c->r[1]);
    c->r[3] = rd32(c->r[14] + c->r[0]);
eF06C:
    wr32(c->r[13] + 8, c->r[3]);
eF06E:
    c->r[0] = act::X;
    c->r[2] = rd32(c->r[14] + c->r[0]);
    c->r[0] = act::HEIGHT;
    wr32(c->r[13] + 12, c->r[2]);
eF076:
    c->r[3] = rd32(c->r[14] + c->r[0]);
    wr32(c->r[13] + 16, c->r[3]);
    c->r[0] = act::DEPTH;
    c->r[2] = rd32(c->r[14] + c->r[0]);
    c->r[0] = 4;
eF080:
    wr32(c->r[13] + 20, c->r[2]);
    wr16(c->r[13] + 26, c->r[0]);
    GCALL(c, c->r[10], img(m, 0x0609F086u));
    c->r[1] = c->r[0];
    c->r[0] = 6;
    GCALL(c, k0::F_0601B86C, img(m, 0x0609F08Cu));
    c->r[4] = c->r[0];
    GCALL(c, c->r[12], img(m, 0x0609F092u));
    c->r[0] += 97;
eF094:
    wr16(c->r[13] + 24, c->r[0]);
    c->r[4] = c->r[13];
    GCALL(c, c->r[11], img(m, 0x0609F09Au));
    c->r[4] = c->r[13];
eF09C:
    GCALL(c, c->r[11], img(m, 0x0609F0A0u));
    c->r[0] = act::MOTION;
eF0A2:
    c->r[0] = rd8(c->r[14] + c->r[0]) - 17u;
    c->r[4] = c->r[14];
    if (c->r[0] >= 26) goto shared;
    v = (uint32_t)rds16(img(m, vs::KIND9B480_MODES) + 2 * c->r[0]);
    switch (v) {
    case 78: c->r[3] = img(m, vs::F_0609BA12); goto eF10E;
    case 88: GCALL(c, img(m, vs::F_0609BFF4), img(m, vs::F_0609F11C)); goto rerun;
    case 98: goto eF120;
    case 108: goto eF12A;
    case 118: goto eF134;
    case 128: GCALL(c, img(m, vs::F_0609CCB0), img(m, 0x0609F144u)); goto rerun;
    case 138: goto eF148;
    case 148: GCALL(c, img(m, vs::F_0609D1E8), img(m, 0x0609F158u)); goto rerun;
    case 158: goto eF15A;
    case 168: GCALL(c, img(m, vs::F_0609D4C8), img(m, 0x0609F16Cu)); goto rerun;
    case 178: GCALL(c, img(m, vs::F_0609D718), img(m, 0x0609F176u)); goto rerun;
    case 188: goto eF178;
    case 198: GCALL(c, img(m, vs::F_0609DD10), img(m, 0x0609F18Au)); goto rerun;
    case 208: goto eF18E;
    case 218: GCALL(c, img(m, vs::F_0609DFD6), img(m, 0x0609F19Eu)); goto rerun;
    case 228: GCALL(c, img(m, vs::F_0609E288), img(m, vs::F_0609F1A6)); goto rerun;
    case 236: goto eF1A8;
    case 244: GCALL(c, img(m, vs::F_0609E688), img(m, vs::F_0609F1B6)); goto rerun;
    case 252: goto shared;
    default: GJUMP(c, img(m, 0x0609F0BEu) + v);
    }
eF10E:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, vs::F_0609F112));
    goto rerun;
eF120:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609C058), img(m, 0x0609F126u));
    goto rerun;
eF12A:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609C24C), img(m, vs::F_0609F130));
    goto rerun;
eF134:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609C9FE), img(m, vs::F_0609F13A));
    goto rerun;
eF148:
    c->r[3] = img(m, vs::F_0609CE74);
eF14A:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609F14Eu));
    goto rerun;
eF15A:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609D2FA), img(m, 0x0609F162u));
    goto rerun;
eF178:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609DAD0), img(m, vs::F_0609F180));
    goto rerun;
eF18E:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609DF96), img(m, vs::F_0609F194));
    goto rerun;
eF1A8:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609E3FC), img(m, vs::F_0609F1AE));
    goto rerun;
shared:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606A534), img(m, vs::F_0609F1C0));
rerun:
    c->r[0] = act::RERUN;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = c->r[0] == 1;
eF1C6:
    if (!c->t) goto eF1D2;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609EF50), img(m, 0x0609F1CCu));
    c->r[0] = act::RERUN;
    c->r[3] = 0;
eF1D0:
    wr8(c->r[14] + c->r[0], c->r[3]);
eF1D2:
    pop_saves(c, S);
    RTS(c);
}
