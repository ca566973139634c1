// Fighter kind of 0609FAB8: the four routines the module's type switches drive it through. The reaction
// step hands the fighter to the common reaction dispatcher; the move-input check steps the common
// sequences and the kind's slots 8 to 11; the check step runs, while no reaction is pending, the
// control routines that the check flags +273 enable (bit 0, 2, 4, 1, 3 in that order; a started move of
// bit 2, 4 or 1 ends it); the motion step runs the kind's modes 26 to 32 or the shared motion step, and
// a re-run flag of 1 runs the check step once more and is cleared.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S_INPUT = vs::SAVES_060938CE;  // R14, R13, PR
const sh2_saves &S_STEP = vs::SAVES_06085142;   // R14, PR

constexpr uint32_t SLOT8 = 0x060D77CCu, SLOT9 = 0x060D77E4u, SLOT10 = 0x060D7A2Au, SLOT11 = 0x060D7A42u;

}  // namespace

// 060A0D06: R4 = the fighter; R0 = its reaction byte +275, zero-extended, for the dispatcher. 060A0D10
// takes R0 as found and only loads the dispatcher and jumps.
SH2_BODY(eng_060A0D06, vs::F_060A0D06, vs::F_060A0D10)
void eng_060A0D06(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry != vs::F_060A0D10) {
        c->r[0] = act::REACTION;
        c->r[0] = rd8(c->r[4] + c->r[0]);
    }
    c->r[3] = img(m, vs::F_0606A638);
    GJUMP(c, c->r[3]);
}

// 060A075C: R4 = the fighter, kept in R14; R13 = the sequence matcher. 060A075E and 060A0760 are the
// later pushes; 060A0764 makes the common call with R3 as found; 060A0766 is that call's slot (R14 =
// R4, no call); 060A0770, 060A0780 and 060A0788 the R4 = R14 slots of the calls of slots 8, 10 and 11
// (no call, on to the next slot); 060A0774 loads slot 9's table and calls R13 as found (R6 = 9 as
// found); 060A078E pops R14 alone and returns.
SH2_BODY(eng_060A075C, vs::F_060A075C, vs::F_060A075E, vs::F_060A0760, vs::F_060A0764, vs::F_060A0766,
         vs::F_060A0770, vs::F_060A0774, vs::F_060A0780, vs::F_060A0788, vs::F_060A078E)
void eng_060A075C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A075E) {
        push_saves(c, S_INPUT, 1);
        goto e762;
    }
    if (entry == vs::F_060A0760) {
        push_saves(c, S_INPUT, 2);
        goto e762;
    }
    if (entry == vs::F_060A0764) goto e764;
    if (entry == vs::F_060A0766) goto e766;
    if (entry == vs::F_060A0770) goto e770;
    if (entry == vs::F_060A0774) goto e774;
    if (entry == vs::F_060A0780) goto e780;
    if (entry == vs::F_060A0788) goto e788;
    if (entry == vs::F_060A078E) {
        c->r[14] = pop(c);
        RTS(c);
    }
    push_saves(c, S_INPUT);
e762:
    c->r[3] = img(m, vs::F_0606DF66);
e764:
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, 0x060A0768u));
    goto e768;
e766:
    c->r[14] = c->r[4];
e768:
    c->r[13] = img(m, vs::F_06069058);
    c->r[5] = img(m, SLOT8);
    c->r[6] = 8;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], img(m, 0x060A0772u));
    goto e772;
e770:
    c->r[4] = c->r[14];
e772:
    c->r[6] = 9;
e774:
    c->r[5] = img(m, SLOT9);
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], img(m, 0x060A077Au));
    c->r[5] = img(m, SLOT10);
    c->r[6] = 10;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], img(m, 0x060A0782u));
    goto e782;
e780:
    c->r[4] = c->r[14];
e782:
    c->r[5] = img(m, SLOT11);
    c->r[6] = 11;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], img(m, 0x060A078Au));
    goto e78A;
e788:
    c->r[4] = c->r[14];
e78A:
    c->pr = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}

// 060A0C18: R4 = the fighter, kept in R14. 060A0C1A and 060A0C1C are inside the pushes (R14 pushed);
// 060A0C20 reads the reaction byte at R14 + R0 (R0 as found); 060A0C2E calls ground control; 060A0C3C is
// the slot of bit 2's call (R4 = R14, then the test of R0 as found); 060A0C54 branches on T as found;
// 060A0C5C tests bit 1 on T as found (T set: bit 1 clear); 060A0C5E calls bit 1's routine; 060A0C62 and
// 060A0C64 test its result (R0 as found); 060A0C6C tests bit 3 in R0 as found; 060A0C76 sets T from R0;
// 060A0C78 is the shared end.
SH2_BODY(eng_060A0C18, vs::F_060A0C18, vs::F_060A0C1A, vs::F_060A0C1C, vs::F_060A0C20, vs::F_060A0C2E,
         vs::F_060A0C3C, vs::F_060A0C54, vs::F_060A0C5C, vs::F_060A0C5E, vs::F_060A0C62, vs::F_060A0C64,
         vs::F_060A0C6C, vs::F_060A0C76, vs::F_060A0C78)
void eng_060A0C18(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A0C1A) goto eC1A;
    if (entry == vs::F_060A0C1C) goto eC1C;
    if (entry == vs::F_060A0C20) goto eC20;
    if (entry == vs::F_060A0C2E) goto eC2E;
    if (entry == vs::F_060A0C3C) {
        c->r[4] = c->r[14];
        goto eC3E;
    }
    if (entry == vs::F_060A0C54) goto eC54;
    if (entry == vs::F_060A0C5C) goto eC5C;
    if (entry == vs::F_060A0C5E) goto eC5E;
    if (entry == vs::F_060A0C62) goto eC62;
    if (entry == vs::F_060A0C64) goto eC64;
    if (entry == vs::F_060A0C6C) goto eC6C;
    if (entry == vs::F_060A0C76) goto eC76;
    if (entry == vs::F_060A0C78) goto eC78;
    push(c, c->r[14]);
eC1A:
    c->r[14] = c->r[4];
eC1C:
    c->r[0] = act::REACTION;
    push(c, c->pr);
eC20:
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    if (c->r[0] != 0) goto eC78;
    c->r[0] = act::CHECKS;
    if (!(rd8(c->r[14] + c->r[0]) & 0x01u)) goto eC34;
eC2E:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060A0792), img(m, 0x060A0C34u));
eC34:
    c->r[0] = act::CHECKS;
    if (!(rd8(c->r[14] + c->r[0]) & 0x04u)) goto eC42;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060A0B08), img(m, 0x060A0C3Eu));
eC3E:
    c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    if (c->r[0] != 0) goto eC78;
eC42:
    c->r[0] = act::CHECKS;
    if (!(rd8(c->r[14] + c->r[0]) & 0x10u)) goto eC56;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060A0BBC), img(m, 0x060A0C4Eu));
    c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    c->t = c->r[0] == 0;
eC54:
    if (!c->t) goto eC78;
eC56:
    c->r[0] = act::CHECKS;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    c->t = (c->r[0] & 0x02u) == 0;
eC5C:
    if (c->t) goto eC66;
eC5E:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060A0978), img(m, vs::F_060A0C62));
eC62:
    c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
eC64:
    if (c->r[0] != 0) goto eC78;
eC66:
    c->r[0] = act::CHECKS;
    c->r[0] = rd8(c->r[14] + c->r[0]);
eC6C:
    if (!(c->r[0] & 0x08u)) goto eC78;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060A0A60), img(m, 0x060A0C74u));
    c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
eC76:
    c->t = c->r[0] == 0;
eC78:
    pop_saves(c, S_STEP);
    RTS(c);
}

// 060A0C7E: R4 = the fighter, kept in R14; R0 = the motion mode. 060A0C80 is the PR push (R14 pushed);
// 060A0C94 takes T of the compare with 28 and R0 as found; 060A0CA4 takes T of the compare with 32;
// 060A0CB6, the return point of mode 27's call, begins the re-run test, and so do 060A0CAE and 060A0CD4,
// the return points of the calls of modes 26 and 30 (each a branch to that test); 060A0CD8 makes mode 31's
// call; 060A0CDA and 060A0CE2, the slots of modes 31 and 32, set R4 = R14 and go to the re-run test without a
// call; 060A0CF8, the slot of the re-run call (R4 = R14, +274 cleared, return), is the leaf vs_060A0CF8.
SH2_BODY(eng_060A0C7E, vs::F_060A0C7E, vs::F_060A0C80, vs::F_060A0C94, vs::F_060A0CA4, vs::F_060A0CAE,
         vs::F_060A0CB6, vs::F_060A0CD4, vs::F_060A0CD8, vs::F_060A0CDA, vs::F_060A0CE2)
void eng_060A0C7E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A0C80) {
        push_saves(c, S_STEP, 1);
        goto eC82;
    }
    if (entry == vs::F_060A0C94) goto eC94;
    if (entry == vs::F_060A0CA4) goto eCA4;
    if (entry == vs::F_060A0CAE || entry == vs::F_060A0CB6 || entry == vs::F_060A0CD4) goto rerun;
    if (entry == vs::F_060A0CD8) goto mode31;
    if (entry == vs::F_060A0CDA || entry == vs::F_060A0CE2) {
        c->r[4] = c->r[14];
        goto rerun;
    }
    push_saves(c, S_STEP);
eC82:
    c->r[14] = c->r[4];
    c->r[0] = act::MOTION;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    if (c->r[0] == 26) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0609FDAC), img(m, vs::F_060A0CAE));
        goto rerun;
    }
    if (c->r[0] == 27) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0609FDD4), img(m, vs::F_060A0CB6));
        goto rerun;
    }
    c->t = c->r[0] == 28;
eC94:
    if (c->t) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060A0440), img(m, 0x060A0CC4u));
        goto rerun;
    }
    if (c->r[0] == 29) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0609FDF6), img(m, 0x060A0CCCu));
        goto rerun;
    }
    if (c->r[0] == 30) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060A0018), img(m, vs::F_060A0CD4));
        goto rerun;
    }
    if (c->r[0] == 31) goto mode31;
    c->t = c->r[0] == 32;
eCA4:
    if (c->t) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060A0394), img(m, 0x060A0CE4u));
        goto rerun;
    }
    c->r[3] = img(m, vs::F_0606A534);
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x060A0CECu));
    goto rerun;
mode31:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060A0234), img(m, 0x060A0CDCu));
rerun:
    c->r[0] = act::RERUN;
    if (rds8(c->r[14] + c->r[0]) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060A0C18), img(m, 0x060A0CFAu));
        c->r[3] = 0;
        c->r[0] = act::RERUN;
        wr8(c->r[14] + c->r[0], c->r[3]);
    }
    pop_saves(c, S_STEP);
    RTS(c);
}
