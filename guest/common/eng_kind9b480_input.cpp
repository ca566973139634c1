// Fighter kind 9B480's move-input check: the five standard recognisers, then its own slots 8 to 16 in
// order (slot 16 steps slot 8's table, so the two complete together; slots 14 and 15 feed no move of
// the kind). Each slot's call loads the table (R5) and the slot (R6) and sets R4 = the fighter in the
// call's delay slot; R13 holds the sequence matcher.
#include "guest/common/eng.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SM = vs::SAVES_0606DF66;  // R14, R13, PR

}  // namespace

// 0609E818. 0609E820 is the call of the standard recognisers through R3 (R14 = R4 in its delay slot),
// 0609E824 its return point (R13 = the matcher); 0609E828, 0609E830, 0609E858 and 0609E868 the slot
// loads of slots 8, 9, 14 and 16 with R5 as found; 0609E846, 0609E856 and 0609E866 the whole calls of
// slots 12, 14 and 16; 0609E864 slot 15's delay slot (R4 = R14, then slot 16); 0609E872 the return with
// R14 popped in its delay slot. Each slot's call is eight bytes (R5, R6, the call through R13, R4 = R14
// in its delay slot), so two more delay slots stand at fixed places: 0609E822, the standard call's
// (R14 = R4, then on at its return point 0609E824 without the call), and 0609E82C, slot 8's (R4 = R14,
// then on at 0609E82E, slot 9's table, without slot 8's call).
SH2_BODY(eng_0609E818, vs::F_0609E818, vs::F_0609E820, vs::F_0609E822, vs::F_0609E824, vs::F_0609E828,
         vs::F_0609E82C, vs::F_0609E830, vs::F_0609E846, vs::F_0609E856, vs::F_0609E858, vs::F_0609E864,
         vs::F_0609E866, vs::F_0609E868, vs::F_0609E872)
void eng_0609E818(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609E820) goto e820;
    if (entry == vs::F_0609E822) goto e822;
    if (entry == vs::F_0609E824) goto e824;
    if (entry == vs::F_0609E828) goto e828;
    if (entry == vs::F_0609E82C) goto e82C;
    if (entry == vs::F_0609E830) goto e830;
    if (entry == vs::F_0609E846) goto e846;
    if (entry == vs::F_0609E856) goto e856;
    if (entry == vs::F_0609E858) goto e858;
    if (entry == vs::F_0609E864) goto e864;
    if (entry == vs::F_0609E866) goto e866;
    if (entry == vs::F_0609E868) goto e868;
    if (entry == vs::F_0609E872) goto e872;
    push_saves(c, SM);
    c->r[3] = img(m, vs::F_0606DF66);
e820:
    c->r[14] = c->r[4];
    GCALL(c, c->r[3], img(m, 0x0609E824u));
    goto e824;
e822:  // the standard call's delay slot, its call not made
    c->r[14] = c->r[4];
e824:
    c->r[13] = img(m, vs::F_06069058);
    c->r[5] = img(m, vs::KIND3_COMMANDS_8);
e828:
    c->r[6] = 8;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], img(m, 0x0609E82Eu));
    goto e82E;
e82C:  // slot 8's delay slot, its call not made
    c->r[4] = c->r[14];
e82E:
    c->r[5] = img(m, vs::KIND3_COMMANDS_11);
e830:
    c->r[6] = 9;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], img(m, 0x0609E836u));
    c->r[5] = img(m, vs::KIND4_COMMANDS_8);
    c->r[6] = 10;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], img(m, 0x0609E83Eu));
    c->r[5] = img(m, vs::KIND4_COMMANDS_9);
    c->r[6] = 11;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], img(m, 0x0609E846u));
e846:
    c->r[5] = img(m, vs::COMMANDS_12);
    c->r[6] = 12;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], img(m, 0x0609E84Eu));
    c->r[5] = img(m, vs::COMMANDS_13);
    c->r[6] = 13;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], img(m, 0x0609E856u));
e856:
    c->r[5] = img(m, vs::KIND4_COMMANDS_18);
e858:
    c->r[6] = 14;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], img(m, 0x0609E85Eu));
    c->r[5] = img(m, vs::KIND4_COMMANDS_19);
    c->r[6] = 15;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], img(m, 0x0609E866u));
    goto e866;
e864:  // slot 15's delay slot, its call not made
    c->r[4] = c->r[14];
e866:
    c->r[5] = img(m, vs::KIND3_COMMANDS_8);
e868:
    c->r[6] = 16;
    c->r[4] = c->r[14];
    GCALL(c, c->r[13], img(m, 0x0609E86Eu));
    c->pr = pop(c);
    c->r[13] = pop(c);
e872:
    c->r[14] = pop(c);
    RTS(c);
}
