// Fighter kind 8C60: its move-input check (the standard recognisers, then ten slots of its own) and its
// command groups C and D. A group that takes a command calls its starter with R4 = the fighter, clears the
// done flag it used and returns R0 = 1 (whatever the starter did); else R0 = 0. Pad words: +418 held,
// +420 newly pressed. Every routine is one body entered at the label of each of its entries, with the
// registers and frame it has there.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SM = vs::SAVES_0606DF66;  // R14, R13, PR (the move-input check)
const sh2_saves &SC = vs::SAVES_06067AF8;  // R14, R13, R12, R11, PR (group C)
const sh2_saves &SD = vs::SAVES_0606E06C;  // PR (group D)

// The matcher's call for one slot: R4 = the fighter, R13 the matcher.
void match(sh2_ctx *c) {
    c->r[4] = c->r[14];
}

}  // namespace

// 0609A488: the move-input check. R14 = the fighter, R13 = the sequence matcher; each entry goes on with
// the table (R5) and slot (R6) that the routine holds there. Its last piece (0609A4E8: R13 and R14
// popped) is the shared leaf of that name.
SH2_BODY(eng_0609A488, vs::F_0609A488, vs::F_0609A48C, vs::F_0609A4A0, vs::F_0609A4A2, vs::F_0609A4A4,
         vs::F_0609A4B8, vs::F_0609A4BC, vs::F_0609A4CA, vs::F_0609A4D4)
void eng_0609A488(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609A4A0) goto e4A0;
    if (entry == vs::F_0609A4A2) goto e4A2;
    if (entry == vs::F_0609A4A4) goto e4A4;
    if (entry == vs::F_0609A4B8) goto e4B8;
    if (entry == vs::F_0609A4BC) goto e4BC;
    if (entry == vs::F_0609A4CA) goto e4CA;
    if (entry == vs::F_0609A4D4) goto e4D4;
    push_saves(c, SM, entry == vs::F_0609A48C ? 2 : 0);
    c->r[14] = c->r[4];
    GCALL(c, img(m, vs::F_0606DF66), img(m, 0x0609A494u));
    c->r[13] = img(m, vs::F_06069058);
    match(c);
    c->r[5] = img(m, vs::KIND3_COMMANDS_8);
    c->r[6] = 8;
    GCALL(c, c->r[13], img(m, 0x0609A49Eu));
    c->r[6] = 9;
e4A0:
    c->r[5] = img(m, vs::COMMANDS_8);
e4A2:
    match(c);
    GCALL(c, c->r[13], img(m, 0x0609A4A6u));
e4A4:
    match(c);
    c->r[5] = img(m, vs::KIND6_COMMANDS_14);
    c->r[6] = 10;
    GCALL(c, c->r[13], img(m, 0x0609A4AEu));
    match(c);
    c->r[5] = img(m, vs::KIND6_COMMANDS_15);
    c->r[6] = 11;
    GCALL(c, c->r[13], img(m, 0x0609A4B6u));
    c->r[6] = 12;
e4B8:
    match(c);
    c->r[5] = img(m, vs::KIND8C60_COMMANDS_12);
    GCALL(c, c->r[13], img(m, 0x0609A4BEu));
e4BC:
    match(c);
    c->r[5] = img(m, vs::KIND8C60_COMMANDS_13);
    c->r[6] = 13;
    GCALL(c, c->r[13], img(m, 0x0609A4C6u));
    c->r[5] = img(m, vs::COMMANDS_12);
    c->r[6] = 14;
e4CA:
    match(c);
    GCALL(c, c->r[13], img(m, 0x0609A4CEu));
    match(c);
    c->r[5] = img(m, vs::COMMANDS_13);
    c->r[6] = 15;
    GCALL(c, c->r[13], img(m, 0x0609A4D6u));
e4D4:
    match(c);
    c->r[5] = img(m, vs::KIND8C60_COMMANDS_20);
    c->r[6] = 20;
    GCALL(c, c->r[13], img(m, 0x0609A4DEu));
    match(c);
    c->r[5] = img(m, vs::KIND8C60_COMMANDS_21);
    c->r[6] = 21;
    GCALL(c, c->r[13], img(m, 0x0609A4E6u));
    c->pr = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}

namespace {

// Group C's exit v: R0 = v, the local dropped, PR and R11, then the shared epilogue (R12, R13, R14).
void exit_c(sh2_ctx *c, uint32_t v) {
    c->r[0] = v;
    c->r[15] += 4;
    pop_saves(c, SC);
    RTS(c);
}

// The lunge's hit box in the one-box request (R4 = the request, R5 = 8, R0 = 184 on the way in).
enum lunge_step { L_79E, L_7A8, L_7AA, L_7B4, L_7BE, L_7C0, L_7C4, L_7C8 };

}  // namespace

// 0609A6AA: group C. R14 = the fighter, R13 = 0, R11 = 1, R6 = the held word (sign-extended); the local
// word at R15 + 0 = dir (held & 0xF0). In the pad moves R12 = dir, R4 = b4 and R5 = b1 (new & 0x0004,
// new & 0x0001) once masked.
SH2_BODY(eng_0609A6AA, vs::F_0609A6AA, vs::F_0609A6B4, vs::F_0609A6C6, vs::F_0609A6D4, vs::F_0609A6D6,
         vs::F_0609A6D8, vs::F_0609A6DC, vs::F_0609A6EA, vs::F_0609A6EE, vs::F_0609A72E, vs::F_0609A734,
         vs::F_0609A738, vs::F_0609A73C, vs::F_0609A746, vs::F_0609A748, vs::F_0609A754, vs::F_0609A756,
         vs::F_0609A75C, vs::F_0609A75E, vs::F_0609A770, vs::F_0609A77A, vs::F_0609A79E, vs::F_0609A7A8,
         vs::F_0609A7AA, vs::F_0609A7B4, vs::F_0609A7BE, vs::F_0609A7C0, vs::F_0609A7C4, vs::F_0609A7C8,
         vs::F_0609A7D0, vs::F_0609A7D6, vs::F_0609A7DA, vs::F_0609A7DC, vs::F_0609A7E0, vs::F_0609A7E4,
         vs::F_0609A82C, vs::F_0609A83A)
void eng_0609A6AA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t step = L_79E;
    if (entry == vs::F_0609A79E) goto lunge_box;
    if (entry == vs::F_0609A7A8) step = L_7A8;
    if (entry == vs::F_0609A7AA) step = L_7AA;
    if (entry == vs::F_0609A7B4) step = L_7B4;
    if (entry == vs::F_0609A7BE) step = L_7BE;
    if (entry == vs::F_0609A7C0) step = L_7C0;
    if (entry == vs::F_0609A7C4) step = L_7C4;
    if (entry == vs::F_0609A7C8) step = L_7C8;
    if (step != L_79E) goto lunge_box;
    if (entry == vs::F_0609A6B4) goto e6B4;
    if (entry == vs::F_0609A6C6) goto e6C6;
    if (entry == vs::F_0609A6D4) goto e6D4;
    if (entry == vs::F_0609A6D6) goto e6D6;
    if (entry == vs::F_0609A6D8) goto e6D8;
    if (entry == vs::F_0609A6DC) goto e6DC;
    if (entry == vs::F_0609A6EA) goto e6EA;
    if (entry == vs::F_0609A6EE) goto e6EE;
    if (entry == vs::F_0609A72E) goto e72E;
    if (entry == vs::F_0609A734) goto e734;
    if (entry == vs::F_0609A738) goto e738;
    if (entry == vs::F_0609A73C) return exit_c(c, 1);
    if (entry == vs::F_0609A746) goto e746;
    if (entry == vs::F_0609A748) goto e748;
    if (entry == vs::F_0609A754) goto e754;
    if (entry == vs::F_0609A756) goto e756;
    if (entry == vs::F_0609A75C) goto e75C;
    if (entry == vs::F_0609A75E) {
        c->r[4] = c->r[14];
        return exit_c(c, 1);
    }
    if (entry == vs::F_0609A770) goto e770;
    if (entry == vs::F_0609A77A) goto e77A;
    if (entry == vs::F_0609A7D0) goto e7D0;
    if (entry == vs::F_0609A7D6) goto e7D6;
    if (entry == vs::F_0609A7DA) goto e7DA;
    if (entry == vs::F_0609A7DC) goto e7DC;
    if (entry == vs::F_0609A7E0) {
        c->r[4] = c->r[14];
        return exit_c(c, 1);
    }
    if (entry == vs::F_0609A7E4) goto e7E4;
    if (entry == vs::F_0609A82C) goto e82C;
    if (entry == vs::F_0609A83A) goto e83A;
    push_saves(c, vs::SAVES_0609C27E);  // R14, R13
    c->r[14] = c->r[4];
    c->r[0] = 418;
    c->r[13] = 0;
e6B4:
    push_saves(c, SC, 2);
    c->r[6] = rds16(c->r[14] + c->r[0]);
    c->r[3] = c->r[6] & 0xF0u;
    c->r[11] = 1;
    c->r[15] -= 4;
    c->r[0] = 86;
e6C6:  // the dashes: slots 2 and 3 unless in action 23, slot 4 unless in action 24
    wr16(c->r[15], c->r[3]);
    c->r[4] = rd8(c->r[14] + c->r[0]);
    if (c->r[4] == 23) {
        c->r[0] = rds8(c->r[14] + 306);
        goto e72E;
    }
    c->r[0] = 298;
e6D4:
    c->r[0] = rds8(c->r[14] + c->r[0]);
e6D6:
    c->t = c->r[0] == 1;
e6D8:
    if (!c->t) {
        c->r[0] = 302;
        goto e6EE;
    }
    c->r[0] = act::FACING;
e6DC:
    wr8(c->r[14] + c->r[0], c->r[13]);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06098DF2), img(m, 0x0609A6E4u));
    wr8(c->r[14] + 298, c->r[13]);
    return exit_c(c, 1);
e6EA:
    c->r[0] = 302;
e6EE:
    if (rd8(c->r[14] + c->r[0]) == 1) {
        wr8(c->r[14] + act::FACING, c->r[11]);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06098DF2), img(m, 0x0609A6FEu));
        wr8(c->r[14] + 302, c->r[13]);
        return exit_c(c, 1);
    }
    if (c->r[4] == 24) {
        c->r[12] = rds16(c->r[15]);
        c->r[4] = 4;
        c->r[0] = act::PRESSED;
        goto e746;
    }
    c->r[0] = rds8(c->r[14] + 306);
e72E:
    if (c->r[0] != 1) {
        c->r[12] = rds16(c->r[15]);
        c->r[4] = 4;
        c->r[0] = act::PRESSED;
        goto e746;
    }
    c->r[2] = img(m, vs::F_06098E24);
e734:
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], img(m, 0x0609A738u));
e738:
    wr8(c->r[14] + 306, c->r[13]);
    return exit_c(c, 1);
e746:  // the pad moves by dir
    c->r[12] &= 0xFFFFu;
e748:
    c->r[7] = rd16(c->r[14] + c->r[0]);
    c->r[4] &= c->r[7];
    c->r[5] = c->r[11] & c->r[7];
    if (c->r[12] == 0) goto e756;
    if (c->r[12] != 0x80) {
        c->r[0] = c->r[12];
        goto e77A;
    }
horizontal:  // dir 0x80 or 0x40: b1 163, b4 161 and its hit box
    if (c->r[5] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606C09A), img(m, 0x0609A788u));
        return exit_c(c, 1);
    }
    if (c->r[4] == 0) {
        c->r[0] = 128;
        c->t = 0;
        goto e7D6;
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06098E92), img(m, 0x0609A796u));
    c->r[5] = 8;
    c->r[3] = img(m, vs::F_0606F1D8);
    c->r[4] = bss(m, vs::BOX_REQUEST);
    c->r[0] = 184;
    step = L_79E;
lunge_box:
    switch (step) {
    case L_79E:
        wr8(c->r[4] + 4, c->r[0]);
        wr8(c->r[4] + 5, 28);
        wr16(c->r[4] + 6, c->r[5]);
        [[fallthrough]];
    case L_7A8: c->r[0] = 0xFFFFFFD0u; [[fallthrough]];
    case L_7AA:
        wr16(c->r[4] + 8, c->r[0]);
        wr16(c->r[4] + 10, c->r[13]);
        wr16(c->r[4] + 12, 32);
        [[fallthrough]];
    case L_7B4:
        wr16(c->r[4] + 14, 16);
        wr16(c->r[4] + 16, c->r[5]);
        c->r[5] = c->r[4];
        [[fallthrough]];
    case L_7BE: c->r[0] = 2; [[fallthrough]];
    case L_7C0:
        wr16(c->r[4] + 18, c->r[0]);
        c->r[0] = 0xFFFFFFC0u;
        [[fallthrough]];
    case L_7C4:
        wr16(c->r[4] + 20, c->r[0]);
        c->r[0] = c->r[13];
        [[fallthrough]];
    default: wr16(c->r[4] + 22, c->r[0]);
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609A7CEu));
    return exit_c(c, 1);
e754:
    c->r[4] &= c->r[7];
e756:  // dir 0: b1 162, b4 160
    if (c->r[5] != 0) {
        c->r[3] = img(m, vs::F_0606C068);
        goto e75C;
    }
    if (c->r[4] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606C004), img(m, 0x0609A76Eu));
        return exit_c(c, 1);
    }
    if (c->r[12] == 128) {
        c->r[0] = 128;
        c->t = 0;
        goto e7D6;
    }
    c->r[0] = c->r[12];
    c->r[2] = 128;
    goto e77A;
e75C:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609A760u));
    return exit_c(c, 1);
e770:
    c->r[0] = 1;
    c->r[2] = 128;
    goto horizontal;
e77A:
    if (c->r[0] == 64 && (c->r[5] != 0 || c->r[4] != 0)) goto horizontal;
e7D0:
    c->r[0] = c->r[12];
    c->t = c->r[12] == 32;
e7D6:  // the low stance's moves: b1 170, b4 168
    if (!c->t) {
        if (!(c->r[6] & 0x20u)) return exit_c(c, 0);
        if (c->r[5] != 0) {
            c->r[3] = img(m, vs::F_0606C150);
            goto e82C;
        }
        if (c->r[4] == 0) return exit_c(c, 0);
        c->r[3] = img(m, vs::F_0606C0CC);
        goto e83A;
    }
    c->t = c->r[5] == 0;
e7DA:
    if (c->t) {
        if (c->r[4] == 0) return exit_c(c, 0);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606C0CC), img(m, 0x0609A7F0u));
        return exit_c(c, 1);
    }
e7DC:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606C150), img(m, 0x0609A7E2u));
    return exit_c(c, 1);
e7E4:
    if (c->r[4] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606C0CC), img(m, 0x0609A7F0u));
        return exit_c(c, 1);
    }
    if (!(c->r[6] & 0x20u) || c->r[5] == 0) return exit_c(c, 0);
    c->r[3] = img(m, vs::F_0606C150);
e82C:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609A830u));
    return exit_c(c, 1);
e83A:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609A83Eu));
    exit_c(c, 1);
}

// 0609A852: group D. R4 = the fighter throughout; the local word at R15 + 0 = the held word. In the
// button tests R6 = b4 and R7 = b1 (new & 0x0004, new & 0x0001).
SH2_BODY(eng_0609A852, vs::F_0609A852, vs::F_0609A85E, vs::F_0609A874, vs::F_0609A87C, vs::F_0609A884,
         vs::F_0609A8A0, vs::F_0609A8AC, vs::F_0609A8AE, vs::F_0609A8B4, vs::F_0609A8C2)
void eng_0609A852(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609A85E) goto e85E;
    if (entry == vs::F_0609A874) goto e874;
    if (entry == vs::F_0609A87C) goto e87C;
    if (entry == vs::F_0609A884) goto e884;
    if (entry == vs::F_0609A8A0) goto e8A0;
    if (entry == vs::F_0609A8AC) goto e8AC;
    if (entry == vs::F_0609A8AE) goto e8AE;
    if (entry == vs::F_0609A8B4) goto e8B4;
    if (entry == vs::F_0609A8C2) goto e8C2;
    push_saves(c, SD);
    c->r[15] -= 4;
    c->r[0] = rds16(c->r[4] + act::HELD);
    wr16(c->r[15], c->r[0]);
e85E:
    if (c->r[0] & 0x0002u) {
        GCALL(c, img(m, vs::F_0606BFD0), img(m, 0x0609A868u));
        c->r[15] += 4;
        goto e86A;
    }
    c->r[0] = act::PRESSED;
    c->r[7] = 1;
e874:
    c->r[5] = rd16(c->r[4] + c->r[0]);
    c->r[0] = rds16(c->r[15]);
    c->r[6] = 4;
e87C:
    c->r[6] &= c->r[5];
    c->r[7] &= c->r[5];
    c->r[0] &= 0xFFFFu;
    if (!(c->r[0] & 0x20u)) {
        c->t = c->r[7] == 0;
        goto e8AC;
    }
    goto low;
e884:
    c->r[6] &= c->r[5];
low:  // in the low stance: b1 178, b4 177
    if (c->r[7] != 0) {
        GCALL(c, img(m, vs::F_0606C1F8), img(m, 0x0609A890u));
        goto e8A0;
    }
    if (c->r[6] == 0) {
        c->r[0] = 0;
        c->r[15] += 4;
        pop_saves(c, SD);
        RTS(c);
        return;
    }
    GCALL(c, img(m, vs::F_0606C1D6), img(m, 0x0609A8A2u));
e8A0:
    c->r[15] += 4;
    pop_saves(c, SD);
    c->r[0] = 1;
    RTS(c);
    return;
e8AC:  // standing: b1 178, b4 176
    if (c->t) {
        if (c->r[6] == 0) {
            c->r[15] += 4;
            pop_saves(c, SD);
            c->r[0] = 0;
            RTS(c);
            return;
        }
        c->r[3] = img(m, vs::F_0606C1B4);
        goto e8C2;
    }
e8AE:
    GCALL(c, img(m, vs::F_0606C1F8), img(m, 0x0609A8B4u));
e8B4:
    c->r[15] += 4;
e86A:
    c->r[0] = 1;
    pop_saves(c, SD);
    RTS(c);
    return;
e8C2:
    GCALL(c, c->r[3], img(m, 0x0609A8C6u));
    c->r[15] += 4;
    c->r[0] = 1;
    pop_saves(c, SD);
    RTS(c);
}
