// Fighter kind C's air-attack chooser (check flag 0x08) and its two command-move choosers (check flags
// 0x04 and 0x10) with TVS.BIN's points inside them. R4 = the fighter, kept in R14; each pushes R14,
// R13, R12 and PR, starts at most one move through a starter called with R4 = the fighter, clears the
// done flag of the sequence it used after the starter and returns R0 = 1; else R0 = 0.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SA = vs::SAVES_0606FE9C;  // R14, R13, R12, PR

// A chooser's end: R0 = r0, its local words dropped, R12 to R14 and PR popped.
void end(sh2_ctx *c, uint32_t locals, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += locals;
    pop_saves(c, SA);
    RTS(c);
}
int32_t flag(sh2_ctx *c, uint32_t at) {
    return rds8(c->r[14] + at);
}

// The air attacks (R13 = 1, R12 = 0). Entries: 0609404C (the action read: R0 = 86, R5 = the held
// word), 0609408C (the held 0x02 test: R5 = held, R13 = 1), 060940CC (the delay slot of the 0x20 case's
// last return, R0 = 1, then the buttons with down released: R6 = pressed & 1, R7 = pressed & 4).
void air(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x0609404Cu: goto action;
    case 0x0609408Cu: goto guard;
    case 0x060940CCu: c->r[0] = 1; goto upright;
    default: break;
    }
    push_saves(c, SA);
    c->r[14] = c->r[4];
    c->r[13] = 1;
    c->r[12] = 0;
    c->r[5] = rd16(c->r[14] + act::HELD);
    c->r[0] = act::ACTION;
action:
    c->r[0] = rd8(c->r[14] + c->r[0]);
    if (c->r[0] != 23) {
        if (flag(c, 298) == 1) {
            wr8(c->r[14] + act::FACING, c->r[12]);
            c->r[4] = c->r[14];
            GCALL(c, tvs::F_06092C90, 0x0609405Eu);
            wr8(c->r[14] + 298, c->r[12]);
            return end(c, 0, c->r[13]);
        }
        if (flag(c, 302) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, tvs::F_06092C90, 0x06094078u);
            wr8(c->r[14] + 302, c->r[12]);
            return end(c, 0, c->r[13]);
        }
    }
guard:
    if (c->r[5] & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_0606C3A8, 0x06094096u);
        return end(c, 0, c->r[13]);
    }
    c->r[2] = rd16(c->r[14] + act::PRESSED);
    c->r[6] = c->r[2] & 0x0001u;
    c->r[7] = c->r[2] & 0x0004u;
    if (c->r[5] & 0x20u) {
        if (c->r[6]) {
            c->r[4] = c->r[14];
            GCALL(c, tvs::F_0606C5D0, 0x060940B8u);
            return end(c, 0, 1);
        }
        if (c->r[7]) {
            c->r[4] = c->r[14];
            GCALL(c, tvs::F_0606C5AE, 0x060940CAu);
            return end(c, 0, 1);
        }
        return end(c, 0, 0);
    }
upright:
    if (c->r[6]) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_0606C5D0, 0x060940DAu);
        return end(c, 0, 1);
    }
    if (c->r[7]) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_0606C58C, 0x060940EAu);
        return end(c, 0, 1);
    }
    end(c, 0, 0);
}

// The command moves (R12 = 1, R13 = 0; three local words: the changed word at +0, the direction bits
// at +4). Entries: 0609410C (slot 1: R0 = 294, R4 = the direction bits), 0609414C (slot 11: R0 = its
// done flag), 0609418C (the flags of slots 15 and 8 read: R0 = slot 14's, R4 = the changed word),
// 060941CC (slot 15 with button 0x0001: T = its flag is 1, R5 / R6 / R7 = the flags of slots 15, 8 and
// 14). Every return of 1 ends in the common end at 0609420C.
void command(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x0609410Cu: goto slot1;
    case 0x0609414Cu: goto slot11;
    case 0x0609418Cu: goto flags;
    case 0x060941CCu: goto slot15;
    default: break;
    }
    push_saves(c, SA);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[12] = 1;
    c->r[13] = 0;
    c->r[4] = rds8(c->r[14] + act::HELD + 1) & 0xF0u;
    c->r[0] = 294;
slot1:
    wr32(c->r[15] + 4, c->r[4]);
    if (flag(c, c->r[0]) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_0606DA2E, 0x0609411Au);
        wr8(c->r[14] + 294, c->r[13]);
        return end(c, 12, 1);
    }
    c->r[0] = (uint32_t)flag(c, 334);
slot11:
    if (c->r[0] == 1) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_06092E78, 0x06094158u);
        wr8(c->r[14] + 334, c->r[13]);
        return end(c, 12, 1);
    }
    if (flag(c, 338) == 1 && rd32(c->r[15] + 4) == 0) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_06092F1E, 0x06094176u);
        wr8(c->r[14] + 338, c->r[13]);
        return end(c, 12, 1);
    }
    c->r[4] = rd16(c->r[14] + act::CHANGED);
    c->r[0] = (uint32_t)flag(c, 346);
flags:
    wr32(c->r[15], c->r[4]);
    c->r[7] = c->r[0];
    c->r[5] = (uint32_t)flag(c, 350);
    c->r[6] = (uint32_t)flag(c, 322);
    // Bit 0x1000 of the changed word is tested here; both ways go on alike.
    if (!(c->r[4] & 0x0001u)) goto button4;
    if (c->r[7] == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_06092E08, 0x060941BAu);
        wr8(c->r[14] + 346, c->r[13]);
        return end(c, 12, 1);
    }
    c->t = c->r[5] == 1;
slot15:
    if (c->t) {
        wr8(c->r[14] + act::FACING, c->r[12]);
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_06092E08, 0x060941DAu);
        wr8(c->r[14] + 350, c->r[13]);
        return end(c, 12, 1);
    }
    if (c->r[6] == 1) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_06092D80, 0x060941F2u);
        wr8(c->r[14] + 322, c->r[13]);
        return end(c, 12, 1);
    }
button4:
    if (!(rd32(c->r[15]) & 0x0004u)) return end(c, 12, 0);
    if (flag(c, 330) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_06092F50, 0x0609422Cu);
        wr8(c->r[14] + 330, c->r[13]);
        return end(c, 12, 1);
    }
    if (c->r[7] == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_06092E40, 0x06094244u);
        wr8(c->r[14] + 346, c->r[13]);
        return end(c, 12, 1);
    }
    if (c->r[5] == 1) {
        wr8(c->r[14] + act::FACING, c->r[12]);
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_06092E40, 0x0609425Cu);
        wr8(c->r[14] + 350, c->r[13]);
        return end(c, 12, 1);
    }
    if (c->r[6] == 1) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_06092DC4, 0x06094272u);
        wr8(c->r[14] + 322, c->r[13]);
        return end(c, 12, 1);
    }
    end(c, 12, 0);
}

// The reduced command moves (R12 = 1, R13 = 0, the direction bits in the one local word; R5 = the
// changed word, R6 / R4 = the flags of slots 14 and 15 from the button tests on). Entries: 0609430C
// (the delay slot of the slot 14 call of button 0x0001, R4 = R14, then its flag cleared), 0609432C (the
// delay slot of the slot 15 case's return, R0 = R12, then button 0x0004), 0609432E (button 0x0004:
// R3 = 4), 06094330 (its test), 06094332 (its branch: T = the bit clear), 06094334 (its slot tests),
// 0609433C (the slot 10 case), 06094340 (the delay slot of its call, R4 = R14, then its flag cleared
// from R0 = 330 at 06094344).
void reduced(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x0609432Cu: c->r[0] = c->r[12]; goto button4;
    case 0x0609432Eu: goto button4;
    case 0x06094330u: goto test4;
    case 0x06094332u: goto branch4;
    case 0x06094334u: goto slots4;
    case 0x0609433Cu: goto slot10;
    case 0x06094340u: c->r[4] = c->r[14]; goto clear10;
    case 0x06094344u: goto store10;
    default: break;
    }
    push_saves(c, SA);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[12] = 1;
    c->r[13] = 0;
    wr32(c->r[15], rds8(c->r[14] + act::HELD + 1) & 0xF0u);
    if (flag(c, 334) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_06092E78, 0x060942AEu);
        wr8(c->r[14] + 334, c->r[13]);
        return end(c, 4, c->r[12]);
    }
    if (flag(c, 338) == 1 && rd32(c->r[15]) == 0) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_06092F1E, 0x060942CCu);
        wr8(c->r[14] + 338, c->r[13]);
        return end(c, 4, c->r[12]);
    }
    c->r[5] = rd16(c->r[14] + act::CHANGED);
    c->r[6] = (uint32_t)flag(c, 346);
    c->r[4] = (uint32_t)flag(c, 350);
    if (c->r[5] & 0x0001u) {
        if (c->r[6] == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, tvs::F_06092E08, 0x0609430Eu);
            wr8(c->r[14] + 346, c->r[13]);
            return end(c, 4, c->r[12]);
        }
        if (c->r[4] == 1) {
            wr8(c->r[14] + act::FACING, c->r[12]);
            c->r[4] = c->r[14];
            GCALL(c, tvs::F_06092E08, 0x06094326u);
            wr8(c->r[14] + 350, c->r[13]);
            return end(c, 4, c->r[12]);
        }
    }
button4:
    c->r[3] = 4;
test4:
    c->t = (c->r[5] & c->r[3]) == 0;
branch4:
    if (c->t) return end(c, 4, 0);
slots4:
    c->r[0] = (uint32_t)flag(c, 330);
    if (c->r[0] == 1) {
    slot10:
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_06092F50, 0x06094342u);
    clear10:
        c->r[0] = 330;
    store10:
        wr8(c->r[14] + c->r[0], c->r[13]);
        return end(c, 4, c->r[12]);
    }
    if (c->r[6] == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_06092E40, 0x0609435Au);
        wr8(c->r[14] + 346, c->r[13]);
        return end(c, 4, c->r[12]);
    }
    if (c->r[4] == 1) {
        wr8(c->r[14] + act::FACING, c->r[12]);
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_06092E40, 0x06094372u);
        wr8(c->r[14] + 350, c->r[13]);
        return end(c, 4, c->r[12]);
    }
    end(c, 4, 0);
}

}  // namespace

SH2_ENTRY void tvs_0609403C(sh2_ctx *c) {
    air(c, 0x0609403Cu);
}
SH2_ENTRY void tvs_0609404C(sh2_ctx *c) {
    air(c, 0x0609404Cu);
}
SH2_ENTRY void tvs_0609408C(sh2_ctx *c) {
    air(c, 0x0609408Cu);
}
SH2_ENTRY void tvs_060940CC(sh2_ctx *c) {
    air(c, 0x060940CCu);
}

SH2_ENTRY void tvs_060940F6(sh2_ctx *c) {
    command(c, 0x060940F6u);
}
SH2_ENTRY void tvs_0609410C(sh2_ctx *c) {
    command(c, 0x0609410Cu);
}
SH2_ENTRY void tvs_0609414C(sh2_ctx *c) {
    command(c, 0x0609414Cu);
}
SH2_ENTRY void tvs_0609418C(sh2_ctx *c) {
    command(c, 0x0609418Cu);
}
SH2_ENTRY void tvs_060941CC(sh2_ctx *c) {
    command(c, 0x060941CCu);
}

SH2_ENTRY void tvs_06094292(sh2_ctx *c) {
    reduced(c, 0x06094292u);
}
SH2_SAME(0x0609430C, tvs_0609430C)  // the code other stages hold (guest/common/leaf.cpp)
SH2_ENTRY void tvs_0609432C(sh2_ctx *c) {
    reduced(c, 0x0609432Cu);
}
SH2_ENTRY void tvs_0609432E(sh2_ctx *c) {
    reduced(c, 0x0609432Eu);
}
SH2_ENTRY void tvs_06094330(sh2_ctx *c) {
    reduced(c, 0x06094330u);
}
SH2_ENTRY void tvs_06094332(sh2_ctx *c) {
    reduced(c, 0x06094332u);
}
SH2_ENTRY void tvs_06094334(sh2_ctx *c) {
    reduced(c, 0x06094334u);
}
SH2_ENTRY void tvs_0609433C(sh2_ctx *c) {
    reduced(c, 0x0609433Cu);
}
SH2_ENTRY void tvs_06094340(sh2_ctx *c) {
    reduced(c, 0x06094340u);
}
SH2_ENTRY void tvs_06094344(sh2_ctx *c) {
    reduced(c, 0x06094344u);
}
