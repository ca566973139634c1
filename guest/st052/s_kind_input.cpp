// The input side of the stage's own kind: the command recogniser update (GAME.BIN's standard ones and
// two of the kind's own), and the checks that turn completed commands and newly pressed buttons into
// actions: the command-move check, the button check and the airborne button check. Each check reports
// in R0 whether it set an action.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st052/kind_records.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// R0 = 0.
SH2_SAME(0x0609BF14, m_0krnl_06016810)

namespace {

constexpr uint32_t DONE_2 = 298, DONE_3 = 302, DONE_4 = 306, DONE_8 = 322, DONE_9 = 326;  // completed flags

// The button check's return with R0.
void button_leave(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    pop_saves(c, st052::SAVES_0609BCD8);
    RTS(c);
}

}  // namespace

// Button 4 with one horizontal direction: action 161 and its box.
// 0609BDB4: action 161 and its box.
// 0609BDEA: the box of the descriptor R5 through R3, then R0 = 1.
SH2_INNER(st052_button_box, 0x0609BDB4u, 0x0609BDEAu)
void st052_button_box(sh2_ctx *c, uint32_t entry) {
    const bool filled = entry == 0x0609BDEAu;
    if (!filled) {
        GCALL_ARGS(c, game::F_0606AF3E, 0x0609BDBAu, c->r[14]);
        const uint32_t d = game::BOX_REQUEST;
        st052_box_161(d);
        c->r[3] = game::F_0606E0E0;
        c->r[5] = game::BOX_REQUEST;
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609BDEEu);
    button_leave(c, 1);
}

namespace {

// The button check past its prologue: R4 = the action, R6 = 0x00F0, R7 = the held word.
void button_rest(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    if (c->r[4] != 23) {
        if (rd8(a + DONE_2) == 1) {
            wr8(a + act::FACING, 0);
            GCALL_ARGS(c, st052::F_0609B7E6, 0x0609BD0Cu, c->r[14]);
            wr8(c->r[14] + DONE_2, c->r[13]);
            button_leave(c, 1);
            return;
        }
        if (rd8(a + DONE_3) == 1) {
            wr8(a + act::FACING, 1);
            GCALL_ARGS(c, st052::F_0609B7E6, 0x0609BD24u, c->r[14]);
            wr8(c->r[14] + DONE_3, c->r[13]);
            button_leave(c, 1);
            return;
        }
        if (c->r[4] == 24) goto buttons;
    }
    if (rd8(a + DONE_4) == 1) {
        GCALL_ARGS(c, st052::F_0609B81C, 0x0609BD3Eu, c->r[14]);
        wr8(c->r[14] + DONE_4, c->r[13]);
        button_leave(c, 1);
        return;
    }
buttons:
    c->r[12] = c->r[7] & c->r[6];
    c->r[5] = rd16(a + act::PRESSED);
    if (c->r[12] == 0) {
        if (c->r[5] & 1) {
            GCALL_ARGS(c, game::F_0606AF70, 0x0609BD64u, c->r[14]);
            button_leave(c, 1);
            return;
        }
        if (c->r[5] & 4) {
            GCALL_ARGS(c, game::F_0606AF0C, 0x0609BD92u, c->r[14]);
            button_leave(c, 1);
            return;
        }
    } else if (c->r[12] == 0x80 || c->r[12] == 0x40) {
        if (c->r[5] & 1) {
            GCALL_ARGS(c, game::F_0606AFA2, 0x0609BDACu, c->r[14]);
            button_leave(c, 1);
            return;
        }
        if (c->r[5] & 4) {
            st052_button_box(c, 0x0609BDB4u);
            return;
        }
    } else if (c->r[12] == 0x20) {
        if (c->r[5] & 1) {
            GCALL_ARGS(c, game::F_0606B058, 0x0609BE02u, c->r[14]);
            button_leave(c, 1);
            return;
        }
        if (c->r[5] & 4) {
            GCALL_ARGS(c, st052::F_0609B8BC, 0x0609BE0Eu, c->r[14]);
            button_leave(c, 1);
            return;
        }
    }
    if ((c->r[7] & 0x20u) == 0) {
        button_leave(c, 0);
        return;
    }
    if (rd16(c->r[14] + act::PRESSED) & 1) {
        GCALL_ARGS(c, st052::F_0609B92C, 0x0609BE20u, c->r[14]);
        button_leave(c, 1);
        return;
    }
    if (rd16(c->r[14] + act::PRESSED) & 4) {
        GCALL_ARGS(c, st052::F_0609B964, 0x0609BE2Cu, c->r[14]);
        button_leave(c, 1);
        return;
    }
    button_leave(c, 0);
}

}  // namespace

// 0609BB20: the recogniser update, R4 = the actor: GAME.BIN's standard ones, then slots 8 and 9.
SH2_ENTRY void st052_0609BB20(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609BB20);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609BB2Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606925C, 0x0609BB34u, c->r[14], game::ST061_B_SLOT8, 8u);
    c->r[4] = c->r[14];
    c->r[5] = game::ST061_B_SLOT9;
    c->r[6] = 9;
    pop_saves(c, st052::SAVES_0609BB20);
    GJUMP(c, game::F_0606925C);
}

// 0609BCD8: the button check, R4 = the actor.
SH2_ENTRY void st052_0609BCD8(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609BCD8);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[7] = rd16(c->r[14] + act::HELD);
    c->r[4] = rd8(c->r[14] + act::ACTION);
    c->r[6] = 0xF0;
    button_rest(c);
}
// 0609BCF2: the button check past its prologue.
SH2_ENTRY void st052_0609BCF2(sh2_ctx *c) {
    c->r[4] &= 0xFFu;
    button_rest(c);
}
// 0609BD24: the button check past action 23 from slot 3: the flag cleared, R0 = 1.
SH2_ENTRY void st052_0609BD24(sh2_ctx *c) {
    wr8(c->r[14] + DONE_3, c->r[13]);
    button_leave(c, 1);
}

// 0609BE5C: the airborne button check, R4 = the actor.
SH2_ENTRY void st052_0609BE5C(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609BE5C);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    c->r[5] = rd16(c->r[4] + act::PRESSED);
    c->r[0] = 0;
    if (rd16(c->r[15]) & 0x20u) {
        if (c->r[5] & 1) {
            GCALL(c, game::F_0606B122, 0x0609BE86u);
            c->r[0] = 1;
        } else if (c->r[5] & 4) {
            GCALL(c, game::F_0606B0DE, 0x0609BE98u);
            c->r[0] = 1;
        }
    } else {
        if (c->r[5] & 1) {
            GCALL(c, game::F_0606B100, 0x0609BEAAu);
            c->r[0] = 1;
        } else if (c->r[5] & 4) {
            GCALL(c, game::F_0606B0BC, 0x0609BEBCu);
            c->r[0] = 1;
        }
    }
    c->r[15] += 4;
    pop_saves(c, st052::SAVES_0609BE5C);
    RTS(c);
}

// 0609BECE: the command-move check, R4 = the actor: action 216 from slot 8 (facing +X) or 9 (-X).
SH2_ENTRY void st052_0609BECE(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609BECE);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[0] = 0;
    if (rd8(c->r[14] + DONE_8) == 1) {
        wr8(c->r[14] + act::FACING, 0);
        GCALL_ARGS(c, st052::F_0609B9A2, 0x0609BEE8u, c->r[14]);
        wr8(c->r[14] + DONE_8, c->r[13]);
        c->r[0] = 1;
    } else if (rd8(c->r[14] + DONE_9) == 1) {
        wr8(c->r[14] + act::FACING, 1);
        GCALL_ARGS(c, st052::F_0609B9A2, 0x0609BF02u, c->r[14]);
        wr8(c->r[14] + DONE_9, c->r[13]);
        c->r[0] = 1;
    }
    pop_saves(c, st052::SAVES_0609BECE);
    RTS(c);
}
