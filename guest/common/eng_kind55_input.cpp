// Object types 55 and 57 (the kind-55/57 fighter): the move-input check and the command step. The check
// steps the five standard button sequences and the fighter's own slots 8 to 14 once per frame; the
// command step runs the command groups that the check flags +273 enable (none while a reaction is
// pending), reading the flags again before each test.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SM = vs::SAVES_060A4C6E;  // R14, R13, PR
const sh2_saves &S = vs::SAVES_060A51E8;   // R14, PR

}  // namespace

// 060A803C: R14 the fighter, R13 the matcher; each slot's call loads R5 (the table) and R6 (the slot)
// and sets R4 = R14 in its delay slot. 060A8070 is slot 12's delay slot (R4 = R14, the call not made),
// then slots 13 and 14 and the return, with R13 and the frame as found.
SH2_BODY(eng_060A803C, vs::F_060A803C, vs::F_060A8070)
void eng_060A803C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A8070) {
        c->r[4] = c->r[14];
        goto e072;
    }
    push_saves(c, SM);
    c->r[3] = img(m, vs::F_0606DF66);
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, 0x060A8048u));
    c->r[13] = img(m, vs::F_06069058);
    c->r[5] = img(m, vs::KIND4_COMMANDS_8);
    c->r[6] = 8;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], img(m, 0x060A8052u));
    c->r[5] = img(m, vs::KIND4_COMMANDS_9);
    c->r[6] = 9;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], img(m, 0x060A805Au));
    c->r[5] = img(m, vs::KIND55_COMMANDS_10);
    c->r[6] = 10;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], img(m, 0x060A8062u));
    c->r[5] = img(m, vs::KIND55_COMMANDS_11);
    c->r[6] = 11;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], img(m, 0x060A806Au));
    c->r[5] = img(m, vs::KIND6_COMMANDS_16);
    c->r[6] = 12;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], img(m, 0x060A8072u));
e072:
    c->r[5] = img(m, vs::KIND6_COMMANDS_17);
    c->r[6] = 13;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], img(m, 0x060A807Au));
    c->r[5] = img(m, vs::COMMANDS_8);
    c->r[6] = 14;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], img(m, 0x060A8082u));
    pop_saves(c, SM);
    RTS(c);
}

// 060A87F4: the groups in the order movement (bit 0, its result not looked at), sequence (bit 2), short
// sequence (bit 4), dash and attack (bit 1), velocity-keeping (bit 3); a group that started a move
// (low byte of R0 non-zero) ends the step. 060A8826 is the branch on bit 4 with T as found (set: the
// bit is clear) and R14 and the frame as pushed; 060A8818, the sequence group's call slot alone (R4 =
// R14), goes on with that group's result in R0 as found; 060A8832 is the dash and attack group's test.
SH2_BODY(eng_060A87F4, vs::F_060A87F4, vs::F_060A8826, vs::F_060A8818, vs::F_060A8832)
void eng_060A87F4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A8826) goto e826;
    if (entry == vs::F_060A8818) {
        c->r[4] = c->r[14];
        goto e81A;
    }
    if (entry == vs::F_060A8832) goto e832;
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    c->r[0] = act::REACTION;
    push(c, c->pr);
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = c->r[0] == 0;
    if (!c->t) goto out;
    c->r[0] = act::CHECKS;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = (c->r[0] & 0x01u) == 0;
    if (!c->t) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060A808A), img(m, 0x060A880Eu));
    }
    c->r[0] = act::CHECKS;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = (c->r[0] & 0x04u) == 0;
    if (!c->t) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060A84A2), img(m, 0x060A881Au));
    e81A:
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
        c->t = c->r[0] == 0;
        if (!c->t) goto out;
    }
    c->r[0] = act::CHECKS;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = (c->r[0] & 0x10u) == 0;
e826:
    if (!c->t) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060A873C), img(m, 0x060A882Cu));
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
        c->t = c->r[0] == 0;
        if (!c->t) goto out;
    }
e832:
    c->r[0] = act::CHECKS;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = (c->r[0] & 0x02u) == 0;
    if (!c->t) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060A823C), img(m, 0x060A883Eu));
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
        c->t = c->r[0] == 0;
        if (!c->t) goto out;
    }
    c->r[0] = act::CHECKS;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = (c->r[0] & 0x08u) == 0;
    if (c->t) goto out;
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060A83C2), img(m, 0x060A8850u));
    c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    c->t = c->r[0] == 0;
out:
    pop_saves(c, S);
    RTS(c);
}
