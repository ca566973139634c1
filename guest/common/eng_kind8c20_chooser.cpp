// Fighter kind 8C20: its move-input check (the standard recognisers, then nine of its own slots) and
// its command chooser: the chain over the group mask +273 (0x01 the movement chooser, 0x04 group A,
// 0x10 group B, 0x02 group C, 0x08 group D) and the four groups. A group that takes a command calls its
// starter with R4 = the fighter, clears the slot's done flag and returns R0 = 1 (even when the starter
// refused for want of gauge); else R0 = 0. Pad words: +418 held, +420 newly pressed, +422 the third.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S2 = vs::SAVES_06085142;  // R14, PR
const sh2_saves &SA = vs::SAVES_0606FE9C;  // R14, R13, R12, PR (group A)

struct slot_table {
    uint32_t table, slot;
};
const slot_table SLOTS[] = {
    {vs::KIND3_COMMANDS_8, 8},   {vs::KIND3_COMMANDS_11, 9},  {vs::KIND4_COMMANDS_8, 10},
    {vs::KIND4_COMMANDS_9, 11},  {vs::COMMANDS_12, 12},       {vs::COMMANDS_13, 13},
    {vs::KIND4_COMMANDS_18, 14}, {vs::KIND4_COMMANDS_19, 15}, {vs::KIND3_COMMANDS_8, 16}};

bool done(sh2_ctx *c, uint32_t flag) {
    c->r[0] = flag;
    return rds8(c->r[14] + c->r[0]) == 1;
}
void clear(sh2_ctx *c, uint32_t flag) {
    c->r[0] = flag;
    wr8(c->r[14] + c->r[0], 0);
}
void end2(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, S2);
    RTS(c);
}

}  // namespace

// 06097AD4: the move-input check; R13 = the recogniser.
SH2_BODY(eng_06097AD4, vs::F_06097AD4)
void eng_06097AD4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_0606DF66;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = img(m, vs::F_06069058);
    GCALL(c, img(m, vs::F_0606DF66), img(m, 0x06097AE2u));
    for (uint32_t i = 0; i < 9; ++i) {
        c->r[4] = c->r[14];
        c->r[5] = img(m, SLOTS[i].table);
        c->r[6] = SLOTS[i].slot;
        GCALL(c, c->r[13], img(m, 0x06097AEAu) + 8u * i);
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609820C and its continuations: the chooser chain. 06098210: R14 pushed and the fighter; 06098228:
// the frame built, R0 = 273; 06098230: group A's return (R0 its result); 06098238: groups B, C and D;
// 06098258: group C's return (R0 its result), then group D.
SH2_BODY(eng_0609820C, vs::F_0609820C, vs::F_06098210, vs::F_06098228, vs::F_06098230, vs::F_06098238,
         vs::F_06098258)
void eng_0609820C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06098228) goto group_a;
    if (entry == vs::F_06098230) goto after_a;
    if (entry == vs::F_06098238) goto group_b;
    if (entry == vs::F_06098258) goto after_c;
    if (entry == vs::F_0609820C) {
        push(c, c->r[14]);
        c->r[14] = c->r[4];
    }
    push_saves(c, S2, 1);
    c->r[0] = 275;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    if (c->r[0] != 0) return end2(c, c->r[0]);
    c->r[0] = 273;
    if (rd8(c->r[14] + c->r[0]) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06097B32), img(m, 0x06098226u));
        c->r[0] = 273;
    }
group_a:
    if (rd8(c->r[14] + c->r[0]) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06097F30), img(m, vs::F_06098230));
    after_a:
        c->r[4] = c->r[14];
        if (c->r[0] != 0) return end2(c, c->r[0]);
    }
group_b:
    c->r[0] = 273;
    if (rd8(c->r[14] + c->r[0]) & 0x10u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0609810C), img(m, 0x06098244u));
        if (c->r[0] != 0) return end2(c, c->r[0]);
    }
    c->r[0] = 273;
    if (rd8(c->r[14] + c->r[0]) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06097CE8), img(m, vs::F_06098258));
    after_c:
        if (c->r[0] != 0) return end2(c, c->r[0]);
    }
    c->r[0] = 273;
    if (rd8(c->r[14] + c->r[0]) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06097E84), img(m, 0x06098268u));
    }
    end2(c, c->r[0]);
}

namespace {

// Group A's end (R0 the result): PR, then (06098104) R12 and R13, then (06098108) R14.
void end_a(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, SA);
    RTS(c);
}
// A slot of group A or B taken through the starter in R12: the facing (0 or 1), the call, the flag.
struct lane {
    uint32_t flag;
    uint8_t facing;
};

// Group A's buttons 0x0002, 0x0001 and 0x0004: slots 10 and 11 by the lane starter, then (0x0001 and
// 0x0004) slots 12 and 13 by the dash starter; the slots' done flags and facings.
const struct {
    uint16_t button;
    uint32_t lane, dash;
    uint16_t ret;
} A_BUTTONS[3] = {{0x0002, vs::F_06094BA8, 0, 0x7A},
                  {0x0001, vs::F_06094BD8, vs::F_06094C3C, 0xB2},
                  {0x0004, vs::F_06094C0A, vs::F_06094C6E, 0x102}};
const lane A_LANES[4] = {{330, 0}, {334, 1}, {338, 0}, {342, 1}};

}  // namespace

// 06097F30 (06098104: its epilogue from R12 and R13 on): group A. R13 = the third pad word (then the
// done flag of the slot taken), R12 = the starter called.
SH2_BODY(eng_06097F30, vs::F_06097F30, vs::F_06098104)
void eng_06097F30(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06098104) {
        c->r[12] = pop(c);
        c->r[13] = pop(c);
        c->r[14] = pop(c);
        RTS(c);
        return;
    }
    push_saves(c, SA);
    c->r[14] = c->r[4];
    c->r[13] = rd16(c->r[14] + act::CHANGED);
    if (done(c, 322) && (c->r[13] & 0x0004u)) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06094B62), img(m, 0x06097F52u));
        clear(c, 322);
        return end_a(c, 1);
    }
    if (done(c, 326)) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06094CA0), img(m, 0x06097F66u));
        clear(c, 326);
        return end_a(c, 1);
    }
    for (c->r[1] = 0; c->r[1] < 3; ++c->r[1]) {
        if (!(c->r[13] & A_BUTTONS[c->r[1]].button)) continue;
        for (c->r[2] = 0; c->r[2] < (A_BUTTONS[c->r[1]].dash ? 4u : 2u); ++c->r[2]) {
            if (!done(c, A_LANES[c->r[2]].flag)) continue;
            c->r[12] = img(m, c->r[2] < 2 ? A_BUTTONS[c->r[1]].lane : A_BUTTONS[c->r[1]].dash);
            c->r[3] = A_LANES[c->r[2]].facing;
            wr8(c->r[14] + act::FACING, c->r[3]);
            c->r[4] = c->r[14];
            c->r[13] = A_LANES[c->r[2]].flag;
            GCALL(c, c->r[12], img(m, vs::F_06097F30) + A_BUTTONS[c->r[1]].ret + 0x10u * c->r[2]);
            clear(c, c->r[13]);
            return end_a(c, 1);
        }
    }
    end_a(c, 0);
}

// 0609810C .. 060981E0: group B, one routine entered at each of its steps. The frame is R14 and PR
// (06098110 is entered with R14 pushed); R7 = the third pad word up to the 0x0004 branch, where it holds
// the offset of slot 13's done flag (060981B0: R0 = R7); 060981AC and 060981D8 clear the done flag at
// R0 and give R0 = 1; 060981E0 is the end with R0 the result.
SH2_BODY(eng_0609810C, vs::F_0609810C, vs::F_06098110, vs::F_06098134, vs::F_06098138, vs::F_06098140,
         vs::F_06098144, vs::F_06098158, vs::F_0609815C, vs::F_06098170, vs::F_06098174, vs::F_0609817C,
         vs::F_06098184, vs::F_0609818C, vs::F_06098194, vs::F_06098198, vs::F_0609819C, vs::F_060981A0,
         vs::F_060981A8, vs::F_060981AC, vs::F_060981B0, vs::F_060981B4, vs::F_060981B8, vs::F_060981BC,
         vs::F_060981C0, vs::F_060981CC, vs::F_060981D0, vs::F_060981D8, vs::F_060981E0)
void eng_0609810C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06098134) goto e134;
    if (entry == vs::F_06098138) goto e138;
    if (entry == vs::F_06098140) goto e140;
    if (entry == vs::F_06098144) goto e144;
    if (entry == vs::F_06098158) goto e158;
    if (entry == vs::F_0609815C) goto e15C;
    if (entry == vs::F_06098170) goto e170;
    if (entry == vs::F_06098174) goto e174;
    if (entry == vs::F_0609817C) goto e17C;
    if (entry == vs::F_06098184) goto e184;
    if (entry == vs::F_0609818C) goto e18C;
    if (entry == vs::F_06098194) goto e194;
    if (entry == vs::F_06098198) goto e198;
    if (entry == vs::F_0609819C) goto e19C;
    if (entry == vs::F_060981A0) goto e1A0;
    if (entry == vs::F_060981A8) goto e1A8;
    if (entry == vs::F_060981AC) goto e1AC;
    if (entry == vs::F_060981B0) goto e1B0;
    if (entry == vs::F_060981B4) goto e1B4;
    if (entry == vs::F_060981B8) goto e1B8;
    if (entry == vs::F_060981BC) goto e1BC;
    if (entry == vs::F_060981C0) goto e1C0;
    if (entry == vs::F_060981CC) goto e1CC;
    if (entry == vs::F_060981D0) goto e1D0;
    if (entry == vs::F_060981D8) goto e1D8;
    if (entry == vs::F_060981E0) goto e1E0;
    if (entry == vs::F_0609810C) {
        push(c, c->r[14]);
        c->r[14] = c->r[4];
    }
    push_saves(c, S2, 1);
    c->r[0] = 422;
    c->r[7] = rd16(c->r[14] + c->r[0]);
e134:  // button 0x0001: slots 12 and 13 by the dash at 8.0, slot 16 by the leap
    if (!(c->r[7] & 0x0001u)) goto e184;
e138:
    if (!done(c, 338)) goto e158;
e140:
    wr8(c->r[14] + act::FACING, 0);
e144:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06094C3C), img(m, 0x0609814Au));
    c->r[0] = 338;
    goto e1AC;
e158:
    if (!done(c, 342)) goto e170;
e15C:
    wr8(c->r[14] + act::FACING, 1);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06094C3C), img(m, 0x06098164u));
    c->r[0] = 342;
    goto e1AC;
e170:
    if (!done(c, 354)) goto e184;
e174:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06094CFC), img(m, 0x0609817Au));
e17C:
    c->r[0] = 354;
    goto e1AC;
e184:  // button 0x0004: the same slots by the dash at 16.0 and the other leap
    if (!(c->r[7] & 0x0004u)) {
        c->r[0] = 0;
        goto e1E0;
    }
e18C:
    if (!done(c, 338)) {
        c->r[7] = 342;
        goto e1B0;
    }
e194:
    wr8(c->r[14] + act::FACING, 0);
e198:
    c->r[4] = c->r[14];
e19C:
    GCALL(c, img(m, vs::F_06094C6E), img(m, vs::F_060981A0));
e1A0:
e1A8:
    c->r[4] = c->r[14];
    c->r[0] = 338;
e1AC:
    wr8(c->r[14] + c->r[0], 0);
    c->r[0] = 1;
    goto e1E0;
e1B0:
    c->r[0] = c->r[7];
    if (rds8(c->r[14] + c->r[0]) != 1) goto e1CC;
e1B4:
    wr8(c->r[14] + act::FACING, 1);
e1B8:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06094C6E), img(m, vs::F_060981BC));
e1BC:
e1C0:
    c->r[4] = c->r[14];
    c->r[0] = 342;
    wr8(c->r[14] + c->r[0], 0);
    c->r[0] = 1;
    goto e1E0;
e1CC:
    if (!done(c, 354)) {
        c->r[0] = 0;
        goto e1E0;
    }
e1D0:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06094D34), img(m, 0x060981D6u));
    c->r[0] = 354;
e1D8:
    wr8(c->r[14] + c->r[0], 0);
    c->r[0] = 1;
e1E0:
    pop_saves(c, S2);
    RTS(c);
}

namespace {

// The hit box that the lunge 161 raises in front (the one-box request).
void lunge_box(sh2_ctx *c, const sh2_reloc *m) {
    c->r[5] = bss(m, vs::BOX_REQUEST);
    wr8(c->r[5] + 4, 184);
    wr8(c->r[5] + 5, 26);
    wr16(c->r[5] + 6, 0);
    wr16(c->r[5] + 8, 0xFFE0u);
    wr16(c->r[5] + 10, 0);
    wr16(c->r[5] + 12, 48);
    wr16(c->r[5] + 14, 32);
    wr16(c->r[5] + 16, 16);
    wr16(c->r[5] + 18, 32);
    wr16(c->r[5] + 20, 0);
    wr16(c->r[5] + 22, 0);
    c->r[4] = c->r[14];
}

}  // namespace

// 06097CE8: group C: the dashes (slots 2 and 3 unless in action 23, slot 4 unless in action 24), the
// gauge moves by the held directions and new buttons, the low stance's two, the charge on a held 0x0004
// while the gauge is short. R13 = the held word, R12 = the new word.
SH2_BODY(eng_06097CE8, vs::F_06097CE8)
void eng_06097CE8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, SA);
    c->r[14] = c->r[4];
    c->r[13] = rd16(c->r[14] + act::HELD);
    c->r[12] = rd16(c->r[14] + act::PRESSED);
    c->r[1] = rd8(c->r[14] + act::ACTION);
    if (c->r[1] != 23) {
        for (c->r[2] = 0; c->r[2] < 2; ++c->r[2]) {
            if (!done(c, 298 + 4 * c->r[2])) continue;
            wr8(c->r[14] + act::FACING, c->r[2]);
            c->r[4] = c->r[14];
            c->r[13] = 298 + 4 * c->r[2];
            GCALL(c, img(m, vs::F_060947CA), img(m, 0x06097D10u) + 0x10u * c->r[2]);
            clear(c, c->r[13]);
            return end_a(c, 1);
        }
    }
    if (c->r[1] != 24 && done(c, 306)) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060947FC), img(m, 0x06097D3Cu));
        clear(c, 306);
        return end_a(c, 1);
    }
    {
        c->r[3] = c->r[13] & 0xF0u;
        uint32_t on1 = 0, on4 = 0, ret = 0;
        if (c->r[3] == 0x80 || c->r[3] == 0x40)
            on1 = img(m, vs::F_0609498E), on4 = img(m, vs::F_06094900), ret = 0x78u;
        else if (c->r[3] == 0x20)
            on1 = img(m, vs::F_06094944), on4 = img(m, vs::F_060949FC), ret = 0xA8u;
        else if (c->r[3] == 0)
            on1 = img(m, vs::F_06094944), on4 = img(m, vs::F_0609488E), ret = 0xC8u;
        if (on1 != 0 && (c->r[12] & 0x0001u)) {
            c->r[4] = c->r[14];
            GCALL(c, on1, img(m, vs::F_06097CE8) + ret);
            return end_a(c, 1);
        }
        if (on4 == img(m, vs::F_06094900) && (c->r[12] & 0x0004u)) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_06094900), img(m, vs::F_06097CE8) + ret + 0x0Cu);
            lunge_box(c, m);
            GCALL(c, img(m, vs::F_0606F1D8), img(m, 0x06097DA4u));
            return end_a(c, 1);
        }
        if (on1 != 0 && (c->r[12] & 0x0004u)) {
            c->r[4] = c->r[14];
            GCALL(c, on4, img(m, vs::F_06097CE8) + ret + 0x0Cu);
            return end_a(c, 1);
        }
    }
    if (c->r[13] & 0x20u) {
        if (c->r[12] & 0x0001u) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0609498E), img(m, 0x06097E1Eu));
            return end_a(c, 1);
        }
        if (c->r[12] & 0x0004u) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_060949FC), img(m, 0x06097E2Eu));
            return end_a(c, 1);
        }
    }
    if ((int32_t)rds16(c->r[14] + act::GAUGE) < (int32_t)rds16(c->r[14] + act::GAUGE_MAX) &&
        (c->r[13] & 0x0004u)) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06094862), img(m, 0x06097E50u));
        return end_a(c, 1);
    }
    end_a(c, 0);
}

// 06097E84: group D: the guard on a held 0x0002; in the low stance 179 on 0x0001 or 177 on 0x0004,
// standing 178 on 0x0001 or 176 on 0x0004.
SH2_BODY(eng_06097E84, vs::F_06097E84)
void eng_06097E84(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S2);
    c->r[14] = c->r[4];
    c->r[2] = rd16(c->r[14] + act::HELD);
    c->r[3] = rd16(c->r[14] + act::PRESSED);
    uint32_t target = 0, ret = 0;
    if (c->r[2] & 0x0002u) {
        target = img(m, vs::F_0606BFD0), ret = 0x16u;
    } else if (c->r[2] & 0x20u) {
        if (c->r[3] & 1u)
            target = img(m, vs::F_0606C21A), ret = 0x36u;
        else if (c->r[3] & 4u)
            target = img(m, vs::F_06094AD6), ret = 0x46u;
    } else {
        if (c->r[3] & 1u)
            target = img(m, vs::F_06094B06), ret = 0x66u;
        else if (c->r[3] & 4u)
            target = img(m, vs::F_0606C1B4), ret = 0x76u;
    }
    if (target == 0) return end2(c, 0);
    c->r[4] = c->r[14];
    GCALL(c, target, img(m, vs::F_06097E84) + ret);
    end2(c, 1);
}
