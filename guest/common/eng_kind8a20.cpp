// Fighter kind 8A20 (parameter record 0x060D8A20; its starters, motion modes, recogniser and
// basic-movement check are the routines of eng_kind8ba0*.cpp): its command chooser, motion step,
// reaction step and set-up. Each takes the fighter in R4 and keeps it in R14.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_06085142;  // R14, PR

void done(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The motion step's modes 26-34 and their routines, compared in this order, with the points their calls
// return to (the call sequences differ in length); the common modes' call returns to 060940DC.
const uint32_t MODES[9] = {vs::F_06092C18, vs::F_06092F12, vs::F_06092F72, vs::F_06093278, vs::F_06093580,
                           vs::F_06093632, vs::F_06093716, vs::F_0609377C, vs::F_06093810};
const uint32_t MODE_RETS[9] = {0x0609408Eu, 0x06094098u, 0x060940A2u, 0x060940AAu, 0x060940B2u,
                               0x060940BAu, 0x060940C2u, 0x060940CAu, 0x060940D2u};

}  // namespace

// 06093FDE (0609400C: groups B, C and D, the frame built, R0 = 273; 06093FE2: the frame built, R14 = R4
// and R0 = 275 next; 06093FE6: the reaction byte's load, R0 = 275; 06093FEA: T = (reaction byte 0);
// 06094018: after group B, R0 its result sign-extended from the low byte): the command chooser. Nothing
// while a reaction is pending; then by the mask +273 (read before each test) the basic-movement check
// (its result not looked at), groups A, B, C and D, ending at the first whose R0 has a non-zero low
// byte.
SH2_BODY(eng_06093FDE, vs::F_06093FDE, vs::F_0609400C, vs::F_06093FE2, vs::F_06093FE6, vs::F_06093FEA,
         vs::F_06094018)
void eng_06093FDE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609400C) goto rest;
    if (entry == vs::F_06093FE6) goto load;
    if (entry == vs::F_06093FEA) goto test;
    if (entry == vs::F_06094018) goto after_b;
    if (entry != vs::F_06093FE2) push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = 275;
load:
    c->t = rd8(c->r[14] + c->r[0]) == 0;
test:
    if (!c->t) return done(c);
    c->r[0] = 273;
    if (rd8(c->r[14] + c->r[0]) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06093914), img(m, 0x06093FF2u));
    }
    c->r[0] = 273;
    if (rd8(c->r[14] + c->r[0]) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06093D1E), img(m, 0x06094004u));
        if (c->r[0] & 0xFFu) return done(c);
    }
    c->r[0] = 273;
rest:
    if (rd8(c->r[14] + c->r[0]) & 0x10u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06093EBA), img(m, 0x06094018u));
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    after_b:
        if (c->r[0] != 0) return done(c);
    }
    c->r[0] = 273;
    if (rd8(c->r[14] + c->r[0]) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06093AC2), img(m, 0x0609402Cu));
        if (c->r[0] & 0xFFu) return done(c);
    }
    c->r[0] = 273;
    if (rd8(c->r[14] + c->r[0]) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06093C64), img(m, 0x06094040u));
    }
    done(c);
}

// 06094054 (0609408C: from the delay slot of mode 26's call; 060940CC: mode 34's call; 0609409C: mode
// 28's call; 06094098: the re-run check; 060940A0: R4 = R14 and the re-run check; 06094060, 06094064,
// 06094068: the mode tests from 26, 27 or 28 on, R0 = the mode; 0609406E, 06094072, 06094076: T = (mode
// 29, 30 or 31), else the tests from the next mode on; all with the frame built): the motion step: the
// routine of modes 26-34, any other the common modes; then the chooser once more when +274 is 1 (the
// flag then cleared).
SH2_BODY(eng_06094054, vs::F_06094054, vs::F_0609408C, vs::F_060940CC, vs::F_06094060, vs::F_06094064,
         vs::F_06094068, vs::F_0609406E, vs::F_06094072, vs::F_06094076, vs::F_06094098, vs::F_0609409C,
         vs::F_060940A0)
void eng_06094054(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t first = 26;  // the first mode still compared
    if (entry == vs::F_0609408C || entry == vs::F_060940A0) {
        c->r[4] = c->r[14];
        goto rerun;
    }
    if (entry == vs::F_06094098) goto rerun;
    if (entry == vs::F_060940CC) {
        c->r[0] = 8;
        goto call;
    }
    if (entry == vs::F_0609409C) {
        c->r[0] = 2;
        goto call;
    }
    if (entry == vs::F_06094060 || entry == vs::F_06094064 || entry == vs::F_06094068) {
        first = entry == vs::F_06094060 ? 26 : entry == vs::F_06094064 ? 27 : 28;
        goto tests;
    }
    if (entry == vs::F_0609406E || entry == vs::F_06094072 || entry == vs::F_06094076) {
        first = entry == vs::F_0609406E ? 29 : entry == vs::F_06094072 ? 30 : 31;
        if (c->t) {
            c->r[0] = first - 26;
            goto call;
        }
        first += 1;
        goto tests;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
tests:
    c->r[0] -= 26u;
    if (c->r[0] >= 9 || c->r[0] < first - 26) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606A534), img(m, 0x060940DCu));
        goto rerun;
    }
call:
    c->r[4] = c->r[14];
    GCALL(c, img(m, MODES[c->r[0]]), img(m, MODE_RETS[c->r[0]]));
rerun:
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06093FDE), img(m, 0x060940F4u));
        c->r[0] = 274;
        wr8(c->r[14] + c->r[0], 0);
    }
    done(c);
}

// 06094108 (0609410C: R14 pushed, R0 = 86; 0609414C: only R14 left on the stack; 06094126: the frame
// built, in the actions 96-98, T = (X acceleration >= 0)): the reaction step: in
// the actions 96-98 with a negative X acceleration a new press of 0x0004 starts action 192; then
// reaction 184 is the kind's own starter, every other the shared reactions.
SH2_BODY(eng_06094108, vs::F_06094108, vs::F_0609410C, vs::F_0609414C, vs::F_06094126)
void eng_06094108(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609414C) goto own;
    if (entry == vs::F_06094126) goto sign;
    if (entry == vs::F_06094108) {
        push(c, c->r[14]);
        c->r[0] = 86;
    }
    push_saves(c, S, 1);
    c->r[14] = c->r[4];
    c->r[3] = rd8(c->r[14] + c->r[0]) - 96u;
    if (c->r[3] > 2) goto reaction;
    c->t = (int32_t)rd32(c->r[14] + act::AX) >= 0;
sign:
    if (!c->t && (rd16(c->r[14] + act::PRESSED) & 0x0004u)) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606C23C), img(m, 0x06094138u));
    }
reaction:
    c->r[4] = c->r[14];
    c->pr = pop(c);
    if (rd8(c->r[14] + act::REACTION) == 184) goto own;
    c->r[14] = pop(c);
    GJUMP(c, img(m, vs::F_0606A638));
own:
    c->r[14] = pop(c);
    GJUMP(c, img(m, vs::F_0609291C));
}

// 060947AC: the set-up: the parameter record, the scale 1.5, and the display word's 0x1800 set in +160
// and its copy +162. A leaf.
SH2_BODY(eng_060947AC, vs::F_060947AC)
void eng_060947AC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[3] = img(m, vs::KIND8A20_PARAMS);
    wr32(c->r[4] + act::PARAMS, c->r[3]);
    c->r[0] = 164;
    c->r[2] = 0x0180;
    wr16(c->r[4] + c->r[0], c->r[2]);
    c->r[0] = 160;
    c->r[2] = rd16(c->r[4] + c->r[0]) | 0x1800u;
    wr16(c->r[4] + 162, c->r[2]);
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}
