// The charge-attack kind's commands: the sequence check (GAME.BIN's standard recognisers and the kind's
// slots 8 and 9), the sequence command step (check bit 2: a completed slot-8 or slot-9 sequence into a
// point-spending special) and the button command step (check bit 1: a completed dash sequence or a
// button into an action). The steps return R0 = 1 when they took a command.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st103/st103.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// The sequence command step from its slot-8 test on.
enum seq_entry : uint32_t {
    // 060A74F2: the sequence command step, R4 = the actor; R0 = 1 when it took a command.
    Q_START = 0x060A74F2u,
    // 060A7510: slot 8 completed, R4 = the held direction, T = (none held): its special, else slot 9.
    Q_SLOT8 = 0x060A7510u,
    // 060A7516: the slot-8 special's delay slot (R4 = the actor) without its call: slot 8 cleared, R0 = 1.
    Q_SLOT8_SLOT = 0x060A7516u,
};

}  // namespace

SH2_INNER(st103_sequences, 0x060A74F2u, 0x060A7510u, 0x060A7516u)
void st103_sequences(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case Q_START: break;
    case Q_SLOT8: goto slot8;
    case Q_SLOT8_SLOT: goto slot8_slot;
    }
    push_saves(c, st103::SAVES_060A74F2);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[4] = rd16(c->r[14] + act::HELD) & 0xF0u;
    c->t = c->r[4] == 0;
    if (rd8(c->r[14] + done_of(8)) != 1) goto slot9;

    // Entered with R4 = the held direction and T = (none held).
slot8:
    if (!c->t) goto slot9;
    c->r[4] = c->r[14];
    GCALL(c, st103::F_060A5D18, 0x060A7518u);
    goto slot8_done;
slot8_slot:
    c->r[4] = c->r[14];
slot8_done:
    wr8(c->r[14] + done_of(8), c->r[13]);
    c->r[0] = 1;
    goto leave;

slot9:
    c->r[0] = 0;
    if (rd8(c->r[14] + done_of(9)) == 1) {
        const uint32_t w = rd16(c->r[14] + act::CHANGED);
        c->r[4] = c->r[14];
        if (w & 0x04u) {
            GCALL(c, st103::F_060A5DDC, 0x060A753Au);
        } else if (w & 0x01u) {
            GCALL(c, st103::F_060A5D88, 0x060A754Eu);
        } else if (w & 0x02u) {
            GCALL(c, st103::F_060A5D4E, 0x060A7562u);
        } else {
            goto leave;
        }
        wr8(c->r[14] + done_of(9), c->r[13]);
        c->r[0] = 1;
    }
leave:
    pop_saves(c, st103::SAVES_060A74F2);
    RTS(c);
}

namespace {

// The button command step; its locals: the held direction at R15 + 0, the held word at R15 + 4.
enum button_entry : uint32_t {
    // 060A7366: the button command step, R4 = the actor; R0 = 1 when it took a command.
    B_START = 0x060A7366u,
    // 060A73A4: the step's return with R0 = 1 (its locals and frame pushed).
    B_TAKEN = 0x060A73A4u,
    // 060A740C: the button rules, R5 = the new buttons, R7 = 4, R11 = the held direction, R14 = the actor.
    B_RULES = 0x060A740Cu,
};

}  // namespace

SH2_INNER(st103_buttons, 0x060A7366u, 0x060A73A4u, 0x060A740Cu)
void st103_buttons(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case B_START: break;
    case B_TAKEN: goto taken;
    case B_RULES: goto rules;
    }
    push_saves(c, st103::SAVES_060A7366);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    wr16(c->r[15] + 4, rds16(c->r[14] + act::HELD));
    c->r[11] = rds16(c->r[14] + act::HELD) & 0xF0u;
    wr16(c->r[15] + 0, c->r[11]);
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] != 23) {
        if (rd8(c->r[14] + done_of(2)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, st103::F_060A5B56, 0x060A73A0u);
            wr8(c->r[14] + done_of(2), c->r[13]);
            goto taken;
        }
        if (rd8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[12]);
            c->r[4] = c->r[14];
            GCALL(c, st103::F_060A5B56, 0x060A73DAu);
            wr8(c->r[14] + done_of(3), c->r[13]);
            goto taken;
        }
        if (c->r[4] == 24) goto rules_regs;
    }
    if (rd8(c->r[14] + done_of(4)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st103::F_060A5B84, 0x060A73F6u);
        wr8(c->r[14] + done_of(4), c->r[13]);
        goto taken;
    }
rules_regs:
    c->r[4] = rd8(c->r[14] + act::ACTION);
    c->r[5] = rd16(c->r[14] + act::PRESSED);
    c->r[7] = 4;
    c->t = c->r[11] == 0;

    // Entered with R5 = the new buttons, R7 = 4, R11 = the held direction: the first rule that matches.
rules : {
    const uint32_t d = c->r[11], n = c->r[5], h = rd16(c->r[15] + 4);
    c->r[4] = c->r[14];
    if (d == 0 && (n & 0x01u)) {
        GCALL(c, game::F_0606AF70, 0x060A7424u);
        goto taken;
    }
    if (d == 0 && (h & 0x04u)) {
        GCALL(c, st103::F_060A5C84, 0x060A7432u);
        wr32(c->r[14] + act::AHEIGHT, c->r[13]);
        goto taken;
    }
    if ((d == 0x80 || d == 0x40) && (n & 0x01u)) {
        GCALL(c, game::F_0606AF70, 0x060A7450u);
        goto taken;
    }
    if ((d == 0x80 || d == 0x40) && (h & 0x04u)) {
        GCALL(c, st103::F_060A5C84, 0x060A745Eu);
        wr32(c->r[14] + act::AHEIGHT, c->r[12]);
        goto taken;
    }
    if (d == 0x20 && (n & 0x01u)) {
        GCALL(c, game::F_0606B058, 0x060A747Au);
        goto taken;
    }
    if (d == 0x20 && (n & c->r[7])) {
        GCALL(c, st103::F_060A5CF0, 0x060A7488u);
        wr32(c->r[14] + act::AX, c->r[13]);
        goto taken;
    }
    if ((h & 0x20u) == 0) goto none;
    if (n & 0x01u) {
        GCALL(c, game::F_0606B058, 0x060A74C8u);
        goto taken;
    }
    if (n & c->r[7]) {
        GCALL(c, st103::F_060A5CF0, 0x060A74D6u);
        wr32(c->r[14] + act::AX, c->r[12]);
        goto taken;
    }
}
none:
    c->r[0] = 0;
    goto leave;
taken:
    c->r[0] = 1;
leave:
    c->r[15] += 8;
    pop_saves(c, st103::SAVES_060A7366);
    RTS(c);
}

// 060A71F0: the sequence check: GAME.BIN's standard recognisers, then slots 8 and 9 (the last by a tail
// jump after the pops).
SH2_ENTRY void st103_060A71F0(sh2_ctx *c) {
    push_saves(c, st103::SAVES_060A71F0);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x060A71FAu);
    GCALL_ARGS(c, game::F_0606925C, 0x060A7204u, c->r[14], game::SLOT8, 8u);
    c->r[4] = c->r[14];
    c->r[5] = game::KIND_A_SLOT8;
    c->r[6] = 9;
    pop_saves(c, st103::SAVES_060A71F0);
    GJUMP(c, game::F_0606925C);
}
