// Fighter kind of 0609FAB8: the control routines that start its sequence and button moves. Each starts
// at most one move, clears the done flag of the sequence slot it used and returns R0 = 1 when it
// started one, else 0. Slot 8 climbs, slot 9 descends; slots 10 (facing 0) and 11 (facing 1) with a
// changed button 1 or 4 dash (222, 223); the common slots 2 and 3 (facing 0 / 1) charge forward (23)
// outside action 23, slot 4 springs back (24) outside action 24; then the newly pressed buttons with
// the held direction nibble pick 160, 162 or 163; the last routine starts 60 while button 2 is held,
// else 176, 177 or 178.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void vs_060A0A28(sh2_ctx *c);  // R0 = 1, PR and R12 to R14 popped (leaf.cpp)

namespace {

const sh2_saves &S4 = vs::SAVES_0606FE9C;   // R14, R13, R12, PR
const sh2_saves &S2 = vs::SAVES_06085142;   // R14, PR
const sh2_saves &SPR = vs::SAVES_0606E06C;  // PR

constexpr uint32_t DONE2 = act::COMMANDS + 4 * 2 + 2, DONE3 = act::COMMANDS + 4 * 3 + 2;
constexpr uint32_t DONE4 = act::COMMANDS + 4 * 4 + 2, DONE8 = act::COMMANDS + 4 * 8 + 2;
constexpr uint32_t DONE9 = act::COMMANDS + 4 * 9 + 2, DONE10 = act::COMMANDS + 4 * 10 + 2;
constexpr uint32_t DONE11 = act::COMMANDS + 4 * 11 + 2;

// The local long released and the saves popped.
void unframe4(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S4);
}

}  // namespace

// 060A0B08: R4 = the fighter, kept in R14; R13 = 0, R12 = 1; R4 = the changed word, R5 and R6 the done
// flags of slots 10 and 11; the local long takes the address of slot 11. 060A0B32 loads them with R0 =
// 422 and R7 = 288 as found; 060A0B50 and 060A0B66 test slot 10 and 11 for changed bit 1, 060A0B88 and
// the facing store 060A0BA0 (R0 as found) start the moves of bit 4; 060A0B78 is R0 = R12 before the
// end; 060A0BAE the result 0; 060A0BB0 the shared end. 060A0B2A: past slot 8's test (the climb's block,
// whose call returns at 060A0B24, lies before it), R12 = 1 and R13 = 0: the changed word's offset and the
// slots' base loaded, then as 060A0B32. 060A0B70: slot 11's call for bit 1 past its facing store (R12 =
// 1, R13 = 0); the call returns at 060A0B74, where the flag's clear runs on into 060A0B78.
SH2_BODY(eng_060A0B08, vs::F_060A0B08, vs::F_060A0B32, vs::F_060A0B50, vs::F_060A0B66, vs::F_060A0B78,
         vs::F_060A0B88, vs::F_060A0BA0, vs::F_060A0BAE, vs::F_060A0BB0, vs::F_060A0B2A, vs::F_060A0B70)
void eng_060A0B08(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A0B32) goto eB32;
    if (entry == vs::F_060A0B50) goto eB50;
    if (entry == vs::F_060A0B66) goto eB66;
    if (entry == vs::F_060A0B78) goto eB78;
    if (entry == vs::F_060A0B88) goto eB88;
    if (entry == vs::F_060A0BA0) goto eBA0;
    if (entry == vs::F_060A0BAE) goto eBAE;
    if (entry == vs::F_060A0BB0) goto eBB0;
    if (entry == vs::F_060A0B2A) goto eB2A;
    if (entry == vs::F_060A0B70) goto eB70;
    push_saves(c, S4);
    c->r[14] = c->r[4];
    c->r[0] = DONE8;
    c->r[15] -= 4;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = c->r[0] == 1;
    c->r[13] = 0;
    if (c->t) {  // slot 8: the climb
        c->r[2] = img(m, vs::F_0609FAF8);
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], img(m, 0x060A0B24u));
        wr8(c->r[14] + DONE8, c->r[13]);
        c->r[0] = 1;
        goto eBB0;
    }
eB2A:
    c->r[0] = act::CHANGED;
    c->r[12] = 1;
    c->r[7] = act::COMMANDS;
eB32:
    c->r[4] = rd16(c->r[14] + c->r[0]);
    c->r[3] = act::COMMANDS;
    c->r[7] = c->r[14] + c->r[7] + 40;
    c->r[5] = (uint32_t)rds8(c->r[7] + 2);
    c->r[3] = c->r[14] + c->r[3] + 44;
    wr32(c->r[15], c->r[3]);
    c->r[6] = (uint32_t)rds8(c->r[3] + 2);
    c->r[3] = c->r[4];
    c->t = (c->r[4] & c->r[12]) == 0;
    if (c->t) goto bit4;
eB50:
    c->r[0] = c->r[5];
    if (c->r[5] == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0609FC80), img(m, 0x060A0B5Eu));
        wr8(c->r[14] + DONE10, c->r[13]);
        c->r[0] = 1;
        goto eBB0;
    }
eB66:
    c->r[0] = c->r[6];
    if (c->r[6] == 1) {
        wr8(c->r[14] + act::FACING, c->r[12]);
    eB70:
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0609FC80), img(m, 0x060A0B74u));
        wr8(c->r[14] + DONE11, c->r[13]);
    eB78:
        c->r[0] = c->r[12];
        goto eBB0;
    }
bit4:
    c->r[3] = 4;
    if (c->r[4] & c->r[3]) {
        c->r[0] = c->r[5];
        if (c->r[5] == 1) {
        eB88:
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0609FCB6), img(m, 0x060A0B94u));
            wr8(c->r[14] + DONE10, c->r[13]);
            c->r[0] = 1;
            goto eBB0;
        }
        c->r[0] = c->r[6];
        if (c->r[6] == 1) {
            c->r[0] = act::FACING;
        eBA0:
            wr8(c->r[14] + c->r[0], c->r[12]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0609FCB6), img(m, 0x060A0BA8u));
            wr8(c->r[14] + DONE11, c->r[13]);
            c->r[0] = c->r[12];
            goto eBB0;
        }
    }
eBAE:
    c->r[0] = 0;
eBB0:
    unframe4(c);
    RTS(c);
}

// 060A0BBC: R4 = the fighter, kept in R14. 060A0BCC calls R2 as found (the climb). The result 0 and
// the end, 060A0BFA, is the shared leaf's code (an alias row of the module).
SH2_BODY(eng_060A0BBC, vs::F_060A0BBC, vs::F_060A0BCC)
void eng_060A0BBC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A0BCC) goto eBCC;
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    c->r[0] = DONE8;
    push(c, c->pr);
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    if (c->r[0] == 1) {
        c->r[2] = img(m, vs::F_0609FAF8);
    eBCC:
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], img(m, 0x060A0BD0u));
        c->r[3] = 0;
        c->r[0] = DONE8;
        wr8(c->r[14] + c->r[0], c->r[3]);
        c->r[0] = 1;
        pop_saves(c, S2);
        RTS(c);
    }
    c->r[0] = DONE9;
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    if (c->r[0] == 1) {
        c->r[2] = img(m, vs::F_0609FB2A);
        c->r[4] = c->r[14];
        GCALL(c, c->r[2], img(m, 0x060A0BEAu));
        c->r[3] = 0;
        c->r[0] = DONE9;
        wr8(c->r[14] + c->r[0], c->r[3]);
        c->r[0] = 1;
        pop_saves(c, S2);
        RTS(c);
    }
    c->r[0] = 0;
    pop_saves(c, S2);
    RTS(c);
}

// 060A0978: R4 = the fighter, kept in R14; R13 = 1, R12 = 0 until the pressed buttons (then the
// nibble); R7 = the held nibble; R4 the action, then the pressed word. Inner entries take the
// registers as found: 060A0988 reads the held word at R0; 060A0994 tests the action in R0; 060A099C
// reads slot 2's flag at R0; 060A09B2, 060A09B4 and 060A09B8 slot 3's (T at 060A09B8); 060A09D6
// starts slot 4's move on T; 060A0A02 the pressed buttons with R6 = 4; 060A0A12 branches on T; 060A0A28
// is the return point of the press-4 call (R0 = 1, the end); 060A0A38 the moves of nibble 0x40, 0x80.
SH2_BODY(eng_060A0978, vs::F_060A0978, vs::F_060A0988, vs::F_060A0994, vs::F_060A099C, vs::F_060A09B2,
         vs::F_060A09B4, vs::F_060A09B8, vs::F_060A09D6, vs::F_060A0A02, vs::F_060A0A12, vs::F_060A0A38)
void eng_060A0978(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A0988) goto e988;
    if (entry == vs::F_060A0994) goto e994;
    if (entry == vs::F_060A099C) goto e99C;
    if (entry == vs::F_060A09B2) goto e9B2;
    if (entry == vs::F_060A09B4) goto e9B4;
    if (entry == vs::F_060A09B8) goto e9B8;
    if (entry == vs::F_060A09D6) goto e9D6;
    if (entry == vs::F_060A0A02) goto eA02;
    if (entry == vs::F_060A0A12) goto eA12;
    if (entry == vs::F_060A0A38) goto eA38;
    push(c, c->r[14]);
    push(c, c->r[13]);
    c->r[14] = c->r[4];
    c->r[0] = act::HELD;
    push(c, c->r[12]);
    c->r[13] = 1;
    push(c, c->pr);
    c->r[12] = 0;
e988:
    c->r[7] = (uint32_t)rds16(c->r[14] + c->r[0]) & 0xF0u;
    c->r[0] = act::ACTION;
    c->r[4] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->r[0] = c->r[4] & 0xFFu;
e994:
    c->t = c->r[0] == 23;
    c->r[4] = c->r[0];
    if (c->t) {
        c->r[0] = (uint32_t)rds8(c->r[14] + DONE4);
        c->t = c->r[0] == 1;
        goto e9D6;
    }
    c->r[0] = DONE2;
e99C:
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    if (c->r[0] == 1) {  // slot 2: the charge with facing 0
        wr8(c->r[14] + act::FACING, c->r[12]);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0609FAC6), img(m, 0x060A09AAu));
        wr8(c->r[14] + DONE2, c->r[12]);
        c->r[0] = 1;
        goto end;
    }
e9B2:
    c->r[0] = DONE3;
e9B4:
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
    c->t = c->r[0] == 1;
e9B8:
    if (c->t) {  // slot 3: the charge with facing 1
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0609FAC6), img(m, 0x060A09C6u));
        wr8(c->r[14] + DONE3, c->r[12]);
        c->r[0] = c->r[13];
        goto end;
    }
    if (c->r[4] == 24) goto pressed;
    c->r[0] = (uint32_t)rds8(c->r[14] + DONE4);
    c->t = c->r[0] == 1;
e9D6:
    if (c->t) {  // slot 4: the spring back
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0609FB88), img(m, 0x060A09E0u));
        wr8(c->r[14] + DONE4, c->r[12]);
        c->r[0] = 1;
        goto end;
    }
pressed:
    c->r[0] = act::PRESSED;
    c->r[6] = 4;
    c->r[4] = (uint32_t)rds16(c->r[14] + c->r[0]);
eA02:
    c->r[12] = c->r[7] & 0xFFFFu;
    c->r[4] &= 0xFFFFu;
    c->r[5] = c->r[13] & c->r[4];
    c->r[6] &= c->r[4];
    if (c->r[12] != 0) {
        c->r[2] = 0x80;
        if (c->r[12] != c->r[2] && c->r[12] != 0x40) {
            c->r[0] = 0;
            goto end;
        }
        goto eA38;
    }
    c->t = c->r[5] == 0;
eA12:
    if (!c->t) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606C068), img(m, 0x060A0A1Cu));
        c->r[0] = 1;
        goto end;
    }
    if (c->r[6] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606C004), img(m, vs::F_060A0A28));
        return vs_060A0A28(c);
    }
    c->r[2] = 0x80;
    c->r[0] = 0;
    goto end;
eA38:
    if (c->r[5] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606C09A), img(m, 0x060A0A44u));
        c->r[0] = 1;
    } else if (c->r[6] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606C004), img(m, 0x060A0A52u));
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
end:
    pop_saves(c, S4);
    RTS(c);
}

// 060A0A60: R4 = the fighter (kept there); the local halfword at R15 holds the held word. Inner entries
// take the registers as found: 060A0A68 stores R3 as the local; 060A0A6C tests button 2 in R0; 060A0A7A,
// 060A0AA2, 060A0AB4 and 060A0AD8 are returns with R0 = 1 (PR popped); 060A0AA0 pops PR and returns
// with R0 = 1; 060A0A8E masks R6 with R5 and tests R7; 060A0A98 calls action 178's starter through R3;
// 060A0AC8, a return's slot, sets R0 = 1 and runs on into the press-4 test of the released case;
// 060A0AD2, the press-4 call's slot, releases the local and returns with R0 = 1; 060A0AE0 pops PR and
// returns with R0 as found (the shared leaf's code, an alias row of the module).
SH2_BODY(eng_060A0A60, vs::F_060A0A60, vs::F_060A0A68, vs::F_060A0A6C, vs::F_060A0A7A, vs::F_060A0A8E,
         vs::F_060A0A98, vs::F_060A0AA0, vs::F_060A0AA2, vs::F_060A0AB4, vs::F_060A0AC8, vs::F_060A0AD2,
         vs::F_060A0AD8)
void eng_060A0A60(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A0A68) goto eA68;
    if (entry == vs::F_060A0A6C) goto eA6C;
    if (entry == vs::F_060A0A7A || entry == vs::F_060A0AA2 || entry == vs::F_060A0AB4 ||
        entry == vs::F_060A0AD8)
        goto ret1;
    if (entry == vs::F_060A0A8E) goto eA8E;
    if (entry == vs::F_060A0A98) goto eA98;
    if (entry == vs::F_060A0AA0) goto pop_ret1;
    if (entry == vs::F_060A0AC8) {
        c->r[0] = 1;
        goto press4;
    }
    if (entry == vs::F_060A0AD2) goto unframe_ret1;
    push_saves(c, SPR);
    c->r[15] -= 4;
    c->r[0] = act::HELD;
    c->r[3] = (uint32_t)rds16(c->r[4] + c->r[0]);
eA68:
    wr16(c->r[15], c->r[3]);
    c->r[0] = c->r[3] & 0xFFFFu;
eA6C:
    if (c->r[0] & 0x02u) {  // button 2 held: action 60
        c->r[2] = img(m, vs::F_0606BFD0);
        GCALL(c, c->r[2], img(m, 0x060A0A76u));
        goto unframe_ret1;
    }
    c->r[0] = act::PRESSED;
    c->r[6] = 4;
    c->r[7] = 1;
    c->r[5] = rd16(c->r[4] + c->r[0]);
    c->r[0] = rd16(c->r[15]);
    c->r[7] &= c->r[5];
eA8E:
    c->r[6] &= c->r[5];
    c->t = c->r[7] == 0;
    if (c->r[0] & 0x20u) {
        if (c->r[7] != 0) {
            c->r[3] = img(m, vs::F_0606C1F8);
        eA98:
            GCALL(c, c->r[3], img(m, 0x060A0A9Cu));
            goto unframe_ret1;
        }
        if (c->r[6] != 0) {
            GCALL(c, img(m, vs::F_0606C1D6), img(m, 0x060A0AAEu));
            goto unframe_ret1;
        }
        c->r[0] = 0;
        c->r[15] += 4;
        goto eAE0;
    }
    if (c->r[7] != 0) {
        GCALL(c, img(m, vs::F_0606C1F8), img(m, 0x060A0AC2u));
        goto unframe_ret1;
    }
press4:
    if (c->r[6] != 0) {
        GCALL(c, img(m, vs::F_0606C1B4), img(m, 0x060A0AD4u));
        goto unframe_ret1;
    }
    c->r[0] = 0;
    c->r[15] += 4;
    goto eAE0;
unframe_ret1:
    c->r[15] += 4;
pop_ret1:
    c->pr = pop(c);
ret1:
    c->r[0] = 1;
    RTS(c);
eAE0:
    c->pr = pop(c);
    RTS(c);
}
