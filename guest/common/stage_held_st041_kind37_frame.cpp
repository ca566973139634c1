// ST041.BIN's row-37 fighter kind's frame, written once against ST041.BIN's addresses for the stages that
// hold the kind at a shift (ST281.BIN's summoner, 0x134C higher): the action starters, the command
// recognisers, the reaction checks by the check flags and the motion step.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st041/st041.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st041::SAVES_0609A81E;

// The starters: the carried speed first for the leaps, the action fields reset and the speeds cleared,
// then the action, the motion mode, (for 184 the height on the floor,) the posture 0, the speeds given
// and the carried speed where it is cleared.
struct setter {
    uint32_t entry;
    uint8_t action, motion;
    bool carry, on_floor, clears_carry;
    uint32_t vx, vh, ax, ah;  // 0: left as the clear made it
};
const setter SET_23{st041::F_0609A81E, 23, 19, false, false, true, 0x00040000u, 0, 0, 0};
const setter SET_24{st041::F_0609A850, 24, 19, false, false, true, 0xFFFE0000u, 0, 0, 0};
const setter SET_184{st041::F_0609A882, 184, 2, false, true, true, 0, 0, 0, 0};
const setter SET_216{st041::F_0609A8B6, 216,         26,          true,       false, false,
                     0x00050000u,       0xFFFB0000u, 0xFFFFC000u, 0x00004000u};
const setter SET_217{st041::F_0609A8FC, 217,         26,          true,       false, false,
                     0x00080000u,       0xFFF80000u, 0xFFFFC000u, 0x00003800u};
const setter SET_218{st041::F_0609A980, 218, 27, false, false, true, 0x00040000u, 0, 0, 0};
const setter SET_219{st041::F_0609A9B2, 219, 28, false, false, true, 0x00040000u, 0, 0, 0};
const setter SET_220{st041::F_0609A9E4, 220, 2, false, false, true, 0, 0, 0, 0};

enum setter_from { F_HEAD, F_STORES, F_MODE, F_SPEEDS };

// From F_STORES on R14 = the actor with R14 and PR pushed: F_MODE has the action stored, F_SPEEDS the
// action, the mode and the posture too.
void set_action(sh2_ctx *c, const sh2_reloc *m, const setter &k, setter_from from) {
    if (from == F_MODE) goto mode;
    if (from == F_SPEEDS) goto speeds;
    if (from == F_STORES) goto stores;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (k.carry) {
        GCALL(c, game::F_0606C62E, img(m, k.entry + 0x08u));
        c->r[4] = c->r[14];
    }
    GCALL(c, game::F_0606C5F0, img(m, k.entry + 0x0Au));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, k.entry + 0x12u));
stores:
    wr8(c->r[14] + act::ACTION, k.action);
mode:
    wr8(c->r[14] + act::MOTION, k.motion);
    if (k.on_floor) wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr8(c->r[14] + act::CROUCH, 0);
speeds : {
    const uint32_t a = c->r[14];
    if (k.vx) wr32(a + act::VX, k.vx);
    if (k.vh) wr32(a + act::VHEIGHT, k.vh);
    if (k.ax) wr32(a + act::AX, k.ax);
    if (k.ah) wr32(a + act::AHEIGHT, k.ah);
    if (k.clears_carry) wr32(a + act::CARRY, 0);
}
    pop_saves(c, S);
    RTS(c);
}

// 0609AA10: action 221 when its 64 points can be spent (mode 29); else nothing, R0 = the refusal.
// 0609AA30: past the two calls (R14 = the actor, the frame pushed).
void set_221(sh2_ctx *c, const sh2_reloc *m, bool past_calls) {
    if (past_calls) goto stores;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    GCALL(c, game::F_0606D428, img(m, 0x0609AA1Cu));
    c->r[0] &= 0xFFu;
    if (c->r[0] != 0) goto done;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609AA28u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609AA30u));
stores:
    wr8(c->r[14] + act::ACTION, 221);
    wr8(c->r[14] + act::MOTION, 29);
    wr8(c->r[14] + act::CROUCH, 0);
done:
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609A81E (canonical): the kind's starters, one head each: 23 (the dash), 24 (the back-step; 0609A860
// past its resets), 184 (0609A89A past its action store), 216 (0609A8E0 at its speeds), 217 (0609A910
// past its three calls, R4 = R14 there), 218, 219, 220, 221 (0609AA30 past its two calls). R14 = the
// actor and R14 and PR pushed at every inner entry.
SH2_BODY(stg_0609A81E, st041::F_0609A81E, st041::F_0609A850, st041::F_0609A860, st041::F_0609A882,
         st041::F_0609A89A, st041::F_0609A8B6, st041::F_0609A8E0, st041::F_0609A8FC, st041::F_0609A910,
         st041::F_0609A980, st041::F_0609A9B2, st041::F_0609A9E4, st041::F_0609AA10, st041::F_0609AA30)
void stg_0609A81E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // The selector is compared unmapped.
    if (entry == st041::F_0609A850) {
        return set_action(c, m, SET_24, F_HEAD);
    }
    if (entry == st041::F_0609A860) {
        return set_action(c, m, SET_24, F_STORES);
    }
    if (entry == st041::F_0609A882) {
        return set_action(c, m, SET_184, F_HEAD);
    }
    if (entry == st041::F_0609A89A) {
        return set_action(c, m, SET_184, F_MODE);
    }
    if (entry == st041::F_0609A8B6) {
        return set_action(c, m, SET_216, F_HEAD);
    }
    if (entry == st041::F_0609A8E0) {
        return set_action(c, m, SET_216, F_SPEEDS);
    }
    if (entry == st041::F_0609A8FC) {
        return set_action(c, m, SET_217, F_HEAD);
    }
    if (entry == st041::F_0609A910) {
        c->r[4] = c->r[14];
        return set_action(c, m, SET_217, F_STORES);
    }
    if (entry == st041::F_0609A980) {
        return set_action(c, m, SET_218, F_HEAD);
    }
    if (entry == st041::F_0609A9B2) {
        return set_action(c, m, SET_219, F_HEAD);
    }
    if (entry == st041::F_0609A9E4) {
        return set_action(c, m, SET_220, F_HEAD);
    }
    if (entry == st041::F_0609AA10) {
        return set_221(c, m, false);
    }
    if (entry == st041::F_0609AA30) {
        return set_221(c, m, true);
    }
    set_action(c, m, SET_23, F_HEAD);
}

namespace {
// The kind's command recognisers past the standard ones: the command tables (GAME.BIN data) by slot.
struct table_slot {
    uint32_t table, slot;
};
constexpr table_slot RECOGNISERS[] = {{0x06092CBCu, 8},  {0x06092CD4u, 9},  {0x06092CECu, 10},
                                      {0x06092E96u, 12}, {0x06092EAEu, 13}, {0x06092D3Au, 14},
                                      {0x06092D2Eu, 15}};
constexpr uint32_t AFTER_SLOT12 = 4;  // the index of slot 13, where 0609B03E goes on
}  // namespace

// 0609B010 (canonical): the command recognisers: GAME.BIN's standard slots, then the kind's seven.
// 0609B03E: past slot 12's call (R13 = the recogniser, R14 = the actor, the frame pushed).
SH2_BODY(stg_0609B010, st041::F_0609B010, st041::F_0609B03E)
void stg_0609B010(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t from = AFTER_SLOT12;
    if (entry != st041::F_0609B03E) {
        from = 0;
        push_saves(c, st041::SAVES_0609B010);
        c->r[14] = c->r[4];
        c->r[13] = game::F_0606925C;
        GCALL(c, game::F_0606CE6E, img(m, 0x0609B01Cu));
    }
    for (uint32_t i = from; i < 7; ++i) {
        const table_slot &t = RECOGNISERS[i];
        GCALL_ARGS(c, c->r[13], img(m, 0x0609B026u) + 6u * i + (i >= AFTER_SLOT12 ? 0x06u : 0u), c->r[14],
                   t.table, t.slot);
    }
    pop_saves(c, st041::SAVES_0609B010);
    RTS(c);
}

// 0609B5EC (canonical): the reaction checks: nothing while a reaction is pending, else the checks of
// bits 0x01, 0x04, 0x02, 0x08 of the check flags in that order (read afresh for each), the second and
// third ending the run when they start a move. 0609B604: after the bit-0x01 test (R14 = the actor, the
// frame pushed); 0609B63A: the bit-0x08 test on T (T = the bit is clear).
SH2_BODY(stg_0609B5EC, st041::F_0609B5EC, st041::F_0609B604, st041::F_0609B63A)
void stg_0609B5EC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st041::F_0609B604) goto bit2;  // the selector is compared unmapped
    if (entry == st041::F_0609B63A) goto bit3;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st041::F_0609B05E), img(m, 0x0609B602u));
    }
bit2:
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st041::F_0609B43C), img(m, 0x0609B612u));
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st041::F_0609B21E), img(m, 0x0609B626u));
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    c->t = (rd8(c->r[14] + act::CHECKS) & 0x08u) == 0;
bit3:
    if (!c->t) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st041::F_0609B3B6), img(m, 0x0609B642u));
    }
done:
    pop_saves(c, S);
    RTS(c);
}

// 0609B65A (canonical): the motion step: the kind's modes 26 to 29, GAME.BIN's common step for the
// others; then the reaction checks once more when the re-run flag is exactly 1. 0609B6A8: the re-run
// test (R14 = the actor, the frame pushed).
SH2_BODY(stg_0609B65A, st041::F_0609B65A, st041::F_0609B6A8)
void stg_0609B65A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry != st041::F_0609B6A8) {  // the selector is compared unmapped
        push_saves(c, S);
        c->r[14] = c->r[4];
        switch (rd8(c->r[14] + act::MOTION)) {
        case 26: GCALL(c, img(m, st041::F_0609AA46), img(m, 0x0609B67Au)); break;
        case 27: GCALL(c, img(m, st041::F_0609AB54), img(m, 0x0609B682u)); break;
        case 28: GCALL(c, img(m, st041::F_0609AC38), img(m, 0x0609B68Au)); break;
        case 29: GCALL(c, img(m, st041::F_0609AD20), img(m, 0x0609B692u)); break;
        default: GCALL(c, game::F_0606943C, img(m, 0x0609B69Au)); break;
        }
    }
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st041::F_0609B5EC), img(m, 0x0609B6AEu));
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}
