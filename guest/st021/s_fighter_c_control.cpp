// Fighter kind C's computer control: the stage kinds' control task (steering toward its chosen target,
// then its decision and the guard reaction), joined at its inner points too, and the decision, which
// from the distances to the nearest opponent and random draws writes simulated pad words or completed
// command bytes for the fighter's own flag checks.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/common/stage_kind_control.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Only KC_TOP builds the frame: it pushes the saves, keeps the record in R14 and puts 48 in R4.
// The inner entries arrive with that frame on the stack and R14 loaded, so pushing again would
// unbalance the stack.
void task(sh2_ctx *c, int from) {
    static const kind_control_points P{0x060A1D56u, 0x060A1DA0u, 0x060A1DAAu,      0x060A1DB4u,
                                       0x060A1DBEu, 0x060A1DCAu, st021::F_060A1DF8};
    if (from == KC_TOP) {
        push_saves(c, st021::SAVES_060A1CEE);
        c->r[14] = c->r[4];
        c->r[4] = 48;
    }
    kind_control_task(c, st021::SAVES_060A1CEE, P, from);
}

}  // namespace

// 060A1CEE: the control task of record R4.
SH2_ENTRY void st021_060A1CEE(sh2_ctx *c) {
    task(c, KC_TOP);
}
SH2_ENTRY void st021_060A1D16(sh2_ctx *c) {
    task(c, KC_STATE);
}
SH2_ENTRY void st021_060A1D4C(sh2_ctx *c) {
    task(c, KC_WAITING);
}
SH2_ENTRY void st021_060A1DA4(sh2_ctx *c) {
    task(c, KC_REPICKED);
}
SH2_ENTRY void st021_060A1DBE(sh2_ctx *c) {
    task(c, KC_NEAREST);
}

namespace {

const sh2_saves &S = st021::SAVES_060A1DF8;

// Each value is the guest address of an entry and must also stand in the SH2_INNER list of the
// decision. An inner entry skips the code before it, so the registers and stack words set there
// must already hold their values.
enum from : uint32_t {
    // 060A1DF8: the decision of record R4 against its nearest opponent.
    TOP = 0x060A1DF8u,
    ROLL = 0x060A1E08u,
    DEPTH = 0x060A1E3Au,
    SPECIAL = 0x060A1E7Au,
    PAD = 0x060A1F70u,
    WORD = 0x060A1F88u,
    TURN = 0x060A21DEu,
};

constexpr uint32_t SLOT_BASE = 288;  // the completed byte of command slot k is at +288 + 4k + 2
// Distances are 16.16 fixed point: 48 is 48 * 0x10000 = 0x300000.
constexpr int32_t F48 = 0x300000, F64 = 0x400000, F80 = 0x500000, F96 = 0x600000, F112 = 0x700000,
                  F128 = 0x800000, F160 = 0xA00000, F320 = 0x1400000;

// The slot of a command toward the facing: `slot` when facing 0, the next one otherwise.
uint32_t facing_slot(uint32_t a, uint32_t slot) {
    return kind_done_of(rd8(a + act::FACING) != 0 ? slot + 1 : slot);
}

}  // namespace

// The decision from its entries. R14 = A, R13 = O, R11 = dx, R12 = 1, R9 = 4, R8 = the absolute-value
// routine, R10 = the turn routine; [SP] = dz, then toward; [SP+4] = dy.
SH2_INNER(st021_decision, 0x060A1DF8u, 0x060A1E08u, 0x060A1E3Au, 0x060A1E7Au, 0x060A1F70u, 0x060A1F88u,
          0x060A21DEu)
void st021_decision(sh2_ctx *c, uint32_t from) {
    // Declared before the switch because a jump to a label may not cross an initialisation.
    uint32_t slot = 0, changed = 0;
    switch (from) {
    case ROLL: goto roll;
    case DEPTH: goto depth;
    case SPECIAL: goto special;
    case PAD: goto pad;
    case WORD: goto word;
    case TURN: goto turn;
    default: break;
    }
    push_saves(c, S);
roll:
    // Two stack words that live until leave, which drops them before popping the saves beneath.
    c->r[15] -= 8;
    c->r[8] = k0::F_0601BBBC;
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    c->r[12] = 1;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x060A1E16u, c->r[14]);
    // A zero low byte ends the decision with no pad word or command byte written.
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    GCALL_ARGS(c, c->r[8], 0x060A1E28u, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[11] = c->r[0];
    GCALL_ARGS(c, c->r[8], 0x060A1E36u, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    wr32(c->r[15] + 4, c->r[0]);
    c->r[0] = act::DEPTH;
depth:
    GCALL_ARGS(c, c->r[8], 0x060A1E44u, rd32(c->r[14] + c->r[0]) - rd32(c->r[13] + act::DEPTH));
    wr32(c->r[15], c->r[0]);
    // This draw comes before the depth limit, so slot 8 can be chosen at any depth. Both fighters
    // must be grounded and the low six random bits zero, one value in 64.
    if (!kind_grounded(c->r[14]) || !kind_grounded(c->r[13])) goto depth_test;
    GRANDOM(c, 0x060A1E5Cu);
    GCALL_ARGS(c, c->r[8], 0x060A1E66u, c->r[0] & 0x3Fu);
    if (c->r[0] != 0) goto depth_test;
    c->r[4] = c->r[14] + SLOT_BASE;
    c->r[3] = 0x01000000;
    c->t = (int32_t)c->r[11] >= (int32_t)c->r[3];
special:
    // Offset 34 is 4 * 8 + 2, the completed byte of slot 8. Below 256.0 the changed word gets
    // button 1, from 256.0 to below 512.0 button 4, and the slot check starts a different move for
    // each. From 512.0 on, the ordinary choice follows.
    if (!c->t) {
        wr8(c->r[4] + 34, c->r[12]);
        wr16(c->r[14] + act::CHANGED, c->r[12]);
        goto turn_o;
    }
    if ((int32_t)c->r[11] < (int32_t)(c->r[3] << 1)) {
        wr8(c->r[4] + 34, c->r[12]);
        wr16(c->r[14] + act::CHANGED, c->r[9]);
        goto turn_o;
    }
depth_test:
    // A depth gap of exactly 16.0 still passes. The word is then reused for the direction toward
    // the opponent, so dz is gone after the next line; equal X gives 0x40.
    if ((int32_t)rd32(c->r[15]) > 0x100000) goto leave;
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u);
    if (!kind_grounded(c->r[14]) || !kind_grounded(c->r[13])) goto general;
    GRANDOM(c, 0x060A1EB0u);
    // An odd draw takes this ladder, an even one the shorter one below. The bands are tested in
    // rising order, so each test relies on the earlier ones having failed: dx = 88.0 fails 80 and
    // passes 96, giving the toward direction held and button 4 pressed.
    if (c->r[0] & 1u) {
        const int32_t dx = (int32_t)c->r[11];
        if (dx < F48) {
            c->r[1] = rd32(c->r[15]);
            wr16(c->r[14] + act::HELD, c->r[1]);
            wr16(c->r[14] + act::PRESSED, c->r[9]);
            goto turn_o;
        }
        if (dx < F64) {
            c->r[1] = 0;
            goto pad;
        }
        if (dx < F80) {
            c->r[1] = rd32(c->r[15]);
            goto pad;
        }
        if (dx < F96) {
            c->r[1] = rd32(c->r[15]);
            wr16(c->r[14] + act::HELD, c->r[1]);
            wr16(c->r[14] + act::PRESSED, c->r[9]);
            goto turn_o;
        }
        slot = 10;
        if (dx < F128) {
            changed = 1;
            goto flag;
        }
        // Failed draws fall through to the wider bands. At dx = 150.0 there can be three draws of
        // one in 64: slot 10 with button 1, slot 10 with button 4, then slot 9.
        if (dx < F160) {
            GRANDOM(c, 0x060A1F2Au);
            if ((c->r[0] & 0x3Fu) == 0) {
                changed = 1;
                goto flag;
            }
        }
        if ((int32_t)c->r[11] < F320) {
            GRANDOM(c, 0x060A1F46u);
            if ((c->r[0] & 0x3Fu) == 0) {
                slot = 10, changed = 4;
                goto flag;
            }
        }
        GRANDOM(c, 0x060A1F62u);
        if ((c->r[0] & 0x3Fu) == 0) {
            // No changed word is written here because the command check starts slot 9 without
            // testing a button.
            wr8(c->r[14] + kind_done_of(9), c->r[12]);
            goto turn_o;
        }
        goto general;
    }
    if ((int32_t)c->r[11] < F48) {
        c->r[1] = 0x20;
        goto pad;
    }
    if ((int32_t)c->r[11] < F64) {
        wr16(c->r[14] + act::HELD, 0x20);
        wr16(c->r[14] + act::PRESSED, c->r[9]);
        goto turn_o;
    }
    slot = 12;
    if ((int32_t)c->r[11] < F160) {
        GRANDOM(c, 0x060A1FB2u);
        if ((c->r[0] & 0x3Fu) == 0) {
            slot = 12, changed = 1;
            goto flag;
        }
    }
    if ((int32_t)c->r[11] < F320) {
        GRANDOM(c, 0x060A1FCEu);
        if ((c->r[0] & 0x3Fu) == 0) {
            slot = 12, changed = 4;
            goto flag;
        }
    }
// Reached when a fighter is off the ground or when no band or draw above chose anything. A smaller
// height value is higher up, so ah < oh means the actor is above the opponent.
general : {
    const uint32_t a = c->r[14], o = c->r[13];
    const int32_t dx = (int32_t)c->r[11], dy = (int32_t)rd32(c->r[15] + 4);
    const int32_t ah = (int32_t)rd32(a + act::HEIGHT), oh = (int32_t)rd32(o + act::HEIGHT);
    if (kind_grounded(a) && kind_airborne(o) && dx < F48 && dy < F96) {
        wr16(a + act::HELD, 0);
        wr16(a + act::PRESSED, c->r[9]);
        goto turn_o;
    }
    if (ah < oh) {
        if (dx < F48 && dy < F96) {
            c->r[1] = 0;
            goto pad;
        }
        if (dx < F112 && dy < F128) {
            wr16(a + act::HELD, 0x20);
            wr16(a + act::PRESSED, c->r[9]);
            goto turn_o;
        }
    }
    // Both are airborne with the opponent higher. Equal heights match neither this case nor the
    // one before, and nothing is written.
    if (kind_airborne(a) && kind_airborne(o) && oh < ah && dx < F48 && dy < F80) {
        c->r[1] = 0x20;
        goto pad;
    }
    goto leave;
}
flag:
    // With facing 1, slot 10 becomes 11, and the command check writes facing 1 for that slot, so
    // the move keeps the current side. This path falls into leave without calling the turn
    // routine.
    wr8(c->r[14] + facing_slot(c->r[14], slot), c->r[12]);
    wr16(c->r[14] + act::CHANGED, changed);
leave:
    c->r[15] += 8;
    pop_saves(c, S);
    RTS(c);
pad:
    // R1 carries the held word, so each jump here must load it first; the pressed word is always
    // button 1.
    wr16(c->r[14] + act::HELD, c->r[1]);
    wr16(c->r[14] + act::PRESSED, c->r[12]);
    goto turn_o;
word:
    // Entered only through the switch, with R0 chosen by the caller; the paths above jump past it.
    wr16(c->r[14] + c->r[0] + 2, c->r[12]);
turn_o:
    // The call below sets only R4, so the opponent must be in R5 first; the TURN entry arrives
    // with it loaded.
    c->r[5] = c->r[13];
turn:
    GCALL_ARGS(c, c->r[10], 0x060A21E2u, c->r[14]);
    goto leave;
}
