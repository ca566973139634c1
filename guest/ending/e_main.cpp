// The ending module's entry: the variant that the game chose is recorded in the slot flags of the save
// block and played, then the save block's ending flags are set and, unless the variant ended with the
// reset combination, the epilogue follows. R0 = 0, or -1 after the reset combination.
#include "guest/ending/ending.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 06060000: the module is entered at 06060004 directly; its first entry only returns.
SH2_ENTRY void ending_06060000(sh2_ctx *c) {
    RTS(c);
}

// 06060004: R14 = the slot flags, R13 = 1, R12 = the variant's result while the flags are set.
SH2_ENTRY void ending_06060004(sh2_ctx *c) {
    push_saves(c, ending::SAVES_06060004);
    c->r[14] = k0::SEEN;
    c->r[13] = 1;
    c->r[0] = 0;
    switch (rds8(k0::ENDING)) {
    case 0:
        wr8(c->r[14] + 0, c->r[13]);
        GCALL(c, ending::F_06061840, 0x0606002Au);
        break;
    case 1:
        wr8(c->r[14] + 1, c->r[13]);
        GCALL(c, ending::F_06061D3C, 0x06060036u);
        break;
    case 2:
    case 3:
        c->r[4] = rds8(k0::ENDING) == 3 ? 1 : 0;
        wr8(c->r[14] + 2, c->r[13]);
        wr8(c->r[14] + 3, c->r[13]);
        GCALL(c, ending::F_060624EC, 0x06060052u);
        break;
    case 4:
        wr8(c->r[14] + 4, c->r[13]);
        GCALL(c, ending::F_06062A84, 0x0606005Eu);
        break;
    case 5:
    case 6:
        c->r[4] = rds8(k0::ENDING) == 6 ? 1 : 0;
        wr8(c->r[14] + 5, c->r[13]);
        wr8(c->r[14] + 6, c->r[13]);
        GCALL(c, ending::F_06062F98, 0x0606007Au);
        break;
    }
    c->r[12] = c->r[0];
    // All seven slots count as set when none of them is 0; the test stops at the first 0.
    c->r[2] = 1;
    for (c->r[3] = 0; c->r[3] < 7; ++c->r[3])
        if (rd8(c->r[14] + c->r[3]) == 0) {
            c->r[2] = 0;
            break;
        }
    c->r[1] = rd8(k0::DIFFICULTY);
    if (c->r[2] != 0 && c->r[1] != 0) wr8(k0::AVAILABLE, c->r[13]);
    if (c->r[1] != 0) wr8(k0::HARD_FLAG, c->r[13]);
    wr8(k0::OPT_UNLOCK, c->r[13]);
    c->r[0] = c->r[12];
    if ((c->r[0] & 0xFFFFu) != 0xFFFFu) {
        c->r[4] = c->r[12];
        GCALL(c, ending::F_060610B4, 0x060600DAu);
    }
    pop_saves(c, ending::SAVES_06060004);
    RTS(c);
}
