// The computer's action choice for the fighter kind against its nearest opponent: after GAME.BIN's
// success roll, by the distances (dx, dy, dz), the two fighters' heights against their floors, the
// gauge and one-in-16 draws, a simulated pad word or a button-sequence slot's done flag, most rules then
// turning the actor toward the opponent. One guest routine with many entries: one body, entered at a
// label.
//
// Registers: R14 = the actor, R13 = the opponent, R11 = dx, R9 = dy, R8 = 128.0, R12 = 1, R10 = GAME.BIN's
// turn toward the opponent; the word at R15 the direction toward it (0x80 or 0x40).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st291/st291.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609BFF4: R14 popped, return.
SH2_SAME(0x0609BFF4, vs_06092A9C)

namespace {

// Done flags of the button-sequence slots written here.
constexpr uint32_t DONE_4 = 306, DONE_8 = 322, DONE_10 = 330, DONE_11 = 334, DONE_12 = 338, DONE_14 = 346,
                   DONE_15 = 350, DONE_18 = 362, DONE_19 = 366;

enum entry_point : uint32_t {
    E_HEAD = 0x0609BAD0u,
    E_PUSHED = 0x0609BADCu,    // R9 to R14 pushed
    E_LINES = 0x0609BB1Cu,     // R4 = dz
    E_CHANGED = 0x0609BB5Au,   // R3 = the changed word
    E_N2 = 0x0609BBBAu,        // R0 = rule N2's random number
    E_SAME = 0x0609BBE6u,      // the same depth line, R0 = 124
    E_G1 = 0x0609BC2Cu,        // R0 = rule G1's random number
    E_CHAIN_A = 0x0609BC5Cu,   // R3 = the first band's limit
    E_PRESS_1 = 0x0609BCC0u,   // R0 = 418, the held word written
    E_A_DRAW_A = 0x0609BCF2u,  // R0 = draw a's result
    E_A_DRAW_B = 0x0609BD24u,  // T = draw b succeeded
    E_CHAIN_B = 0x0609BDB4u,
    E_B_RULE_C = 0x0609BDEAu,
};

bool lt(uint32_t a, uint32_t b) {
    return (int32_t)a < (int32_t)b;
}
uint32_t pair(const sh2_ctx *c, uint32_t facing0, uint32_t facing1) {
    return rd8(c->r[14] + act::FACING) == 0 ? facing0 : facing1;
}
void flag(const sh2_ctx *c, uint32_t off) {
    wr8(c->r[14] + off, c->r[12]);
}
void pad(const sh2_ctx *c, uint32_t off, uint32_t v) {
    wr16(c->r[14] + off, v);
}
bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool above_floor(uint32_t a) {
    return lt(rd32(a + act::HEIGHT), rd32(a + act::FLOOR));
}
// The epilogue: the word dropped, PR and R8 to R13 popped, R14 popped by the shared end.
void plain_end(sh2_ctx *c) {
    c->r[15] += 4;
    c->pr = pop(c);
    for (int r = 8; r <= 13; ++r) c->r[r] = pop(c);
    vs_06092A9C(c);
}

}  // namespace

// 0609BAD0: R4 = the control record. The entries inside it: entry_point.
SH2_INNER(st291_cpu_choice, st291::F_0609BAD0, 0x0609BADCu, 0x0609BB1Cu, 0x0609BB5Au, 0x0609BBBAu,
          0x0609BBE6u, 0x0609BC2Cu, 0x0609BC5Cu, 0x0609BCC0u, 0x0609BCF2u, 0x0609BD24u, 0x0609BDB4u,
          0x0609BDEAu)
void st291_cpu_choice(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0, o = 0, dx = 0, dy = 0;
    switch ((entry_point)e) {
    case E_PUSHED: push_saves(c, st291::SAVES_0609BAD0, 6); goto frame;
    case E_LINES: goto lines;
    case E_CHANGED: goto changed;
    case E_N2: goto n2_drawn;
    case E_SAME: goto same;
    case E_G1: goto g1_drawn;
    case E_CHAIN_A: goto chain_a;
    case E_PRESS_1: goto press_1;
    case E_A_DRAW_A: goto a_drawn;
    case E_A_DRAW_B: goto b_drawn;
    case E_CHAIN_B: goto chain_b;
    case E_B_RULE_C: goto b_rule_c;
    default: break;
    }
    push_saves(c, st291::SAVES_0609BAD0);
frame:
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609BAECu, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return plain_end(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609BB02u);
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609BB0Eu);
    c->r[9] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609BB1Au);
    c->r[4] = c->r[0];
lines:
    c->r[8] = 0x00800000u;
    c->r[12] = 1;
    if (!lt(0x00100000u, c->r[4])) {
        c->r[0] = act::X;
        goto same;
    }

    // Different depth lines: the two specials by the gauge, never a turn.
    if (lt(c->r[11], c->r[8]) && (int32_t)rds16(c->r[14] + act::GAUGE) > 16) {
        GRANDOM_MASK_ABS(c, 15, 0x0609BB3Au, 0x0609BB42u);
        if (c->r[0] == 0) {
            flag(c, pair(c, DONE_14, DONE_15));
            c->r[3] = 0x1000;
        changed:
            pad(c, act::CHANGED, c->r[3]);
            return plain_end(c);
        }
    }
    if (!lt(c->r[11], 0x01000000u) || (int32_t)rds16(c->r[14] + act::GAUGE) <= 128) return plain_end(c);
    GRANDOM(c, 0x0609BBBAu);
n2_drawn:
    GABS(c, c->r[0] & 15, 0x0609BBC2u);
    if (c->r[0] == 0) {
        flag(c, pair(c, DONE_18, DONE_19));
        pad(c, act::CHANGED, 0x1000);
    }
    return plain_end(c);

same:
    // The same depth line: the direction toward the opponent kept; both on their floors: the ground
    // rules, else the height rules.
    wr32(c->r[15], lt(rd32(c->r[14] + c->r[0]), rd32(c->r[13] + c->r[0])) ? 0x80u : 0x40u);
    c->r[10] = game::F_0606EEFE;
    if (!on_floor(c->r[14]) || !on_floor(c->r[13])) goto heights;
    dx = c->r[11];
    if (lt(c->r[8], dx) && lt(dx, 0x00A00000u)) {
        GRANDOM(c, 0x0609BC2Cu);
    g1_drawn:
        if ((c->r[0] & 15) == 0) {
            pad(c, act::HELD, 0x10u | (lt(rd32(c->r[14] + act::X), rd32(c->r[13] + act::X)) ? 0x80u : 0x40u));
            return plain_end(c);
        }
    }
    GRANDOM(c, 0x0609BC52u);
    if (c->r[0] & 1) {
        c->r[3] = 0x00380000u;
        goto chain_a;
    }
    if (lt(c->r[11], 0x00300000u)) {
        GRANDOM_MASK_ABS(c, 15, 0x0609BD9Cu, 0x0609BDA4u);
        if (c->r[0] == 0) {
            flag(c, DONE_12);
            pad(c, act::CHANGED, 1);
            goto turn;
        }
    }
    goto chain_b;

chain_a:
    // Chain A by the bands of dx, then three draws by growing bounds.
    dx = c->r[11];
    if (lt(dx, c->r[3])) {
        pad(c, act::HELD, rd32(c->r[15]));
        pad(c, act::PRESSED, 4);
        goto turn;
    }
    if (lt(dx, 0x00400000u)) {
        pad(c, act::HELD, 0);
        pad(c, act::PRESSED, 1);
        goto turn;
    }
    if (lt(dx, 0x00500000u)) {
        pad(c, act::HELD, rd32(c->r[15]));
        c->r[0] = act::HELD;
    press_1:
        c->r[0] += 2;
        wr16(c->r[14] + c->r[0], c->r[12]);
        goto turn;
    }
    if (lt(dx, 0x00600000u)) {
        pad(c, act::HELD, 0);
        pad(c, act::PRESSED, 4);
        goto turn;
    }
    if (lt(dx, 0x00C00000u)) {
        GRANDOM_MASK_ABS(c, 15, 0x0609BCEAu, 0x0609BCF2u);
    a_drawn:
        if (c->r[0] == 0) {
            flag(c, pair(c, DONE_14, DONE_15));
            pad(c, act::CHANGED, 1);
            return plain_end(c);
        }
    }
    if (lt(c->r[11], 0x01000000u)) {
        GRANDOM_MASK_ABS(c, 15, 0x0609BD1Au, 0x0609BD22u);
        c->t = c->r[0] == 0;
    b_drawn:
        if (c->t) {
            flag(c, pair(c, DONE_14, DONE_15));
            pad(c, act::CHANGED, 4);
            return plain_end(c);
        }
    }
    if (lt(c->r[11], 0x02000000u)) {
        GRANDOM_MASK_ABS(c, 15, 0x0609BD4Cu, 0x0609BD54u);
        if (c->r[0] == 0) {
            pad(c, act::HELD, rd32(c->r[15]));
            pad(c, act::PRESSED, 4);
            goto turn;
        }
    }
    goto heights;

chain_b:
    // Chain B: slot 11 by a draw, the up presses, slot 10 by a draw.
    if (lt(c->r[11], c->r[8])) {
        GRANDOM_MASK_ABS(c, 15, 0x0609BDBEu, 0x0609BDC6u);
        if (c->r[0] == 0) {
            flag(c, DONE_11);
            pad(c, act::CHANGED, 0);
            goto turn;
        }
    }
    if (lt(c->r[11], 0x00400000u)) {
        pad(c, act::HELD, 0x20);
        pad(c, act::PRESSED, 1);
        goto turn;
    }
b_rule_c:
    if (lt(c->r[11], 0x00600000u)) {
        pad(c, act::HELD, 0x20);
        pad(c, act::PRESSED, 4);
        goto turn;
    }
    if (lt(c->r[11], 0x00C00000u)) {
        GRANDOM_MASK_ABS(c, 15, 0x0609BE0Eu, 0x0609BE16u);
        if (c->r[0] == 0) {
            flag(c, DONE_10);
            pad(c, act::CHANGED, 4);
            goto turn;
        }
    }

heights:
    // The height rules: the opponent in the air over a standing actor; the actor the higher; both in
    // the air with the opponent the higher.
    a = c->r[14], o = c->r[13], dx = c->r[11], dy = c->r[9];
    if (on_floor(a) && above_floor(o)) {
        if (lt(dx, 0x00400000u) && lt(dy, 0x00600000u)) {
            flag(c, DONE_8);
            pad(c, act::CHANGED, 1);
            goto turn;
        }
        if (lt(dx, 0x00800000u) && lt(dy, 0x00800000u)) {
            flag(c, DONE_10);
            pad(c, act::CHANGED, 4);
            goto turn;
        }
    }
    if (lt(rd32(a + act::HEIGHT), rd32(o + act::HEIGHT))) {
        if (lt(dx, 0x00300000u) && lt(dy, 0x00500000u)) {
            GRANDOM_MASK_ABS(c, 15, 0x0609BEAEu, 0x0609BEB6u);
            if (c->r[0] == 0) {
                flag(c, DONE_12);
                pad(c, act::HELD, 0);
                return plain_end(c);
            }
            pad(c, act::HELD, 0x20);
            pad(c, act::PRESSED, 1);
            goto turn;
        }
        if (lt(dx, 0x00600000u) && lt(dy, 0x00600000u)) {
            pad(c, act::HELD, 0x20);
            pad(c, act::PRESSED, 4);
            goto turn;
        }
        if (lt(dx, 0x00800000u) && lt(dy, 0x00800000u)) {
            GRANDOM_MASK_ABS(c, 15, 0x0609BF08u, 0x0609BF10u);
            if (c->r[0] == 0) {
                flag(c, DONE_4);
                pad(c, act::CHANGED, 1);
                return plain_end(c);
            }
        }
        if (lt(0x00800000u, c->r[11]) && lt(0x00800000u, c->r[9])) {
            GRANDOM_MASK_ABS(c, 15, 0x0609BF2Cu, 0x0609BF34u);
            if (c->r[0] == 0) {
                flag(c, DONE_4);
                pad(c, act::CHANGED, 4);
                return plain_end(c);
            }
        }
    }
    if (above_floor(a) && above_floor(o) && lt(rd32(o + act::HEIGHT), rd32(a + act::HEIGHT))) {
        if (lt(c->r[11], 0x00300000u) && lt(c->r[9], 0x00500000u)) {
            GRANDOM_MASK_ABS(c, 15, 0x0609BF96u, 0x0609BF9Eu);
            if (c->r[0] == 0) {
                flag(c, DONE_12);
                pad(c, act::HELD, 0);
                return plain_end(c);
            }
            pad(c, act::HELD, 0);
            pad(c, act::PRESSED, 1);
            goto turn;
        }
        if (lt(c->r[11], 0x00600000u) && lt(c->r[9], 0x00600000u)) {
            pad(c, act::HELD, 0);
            pad(c, act::PRESSED, 4);
            goto turn;
        }
    }
    return plain_end(c);

turn:
    GCALL_ARGS(c, c->r[10], 0x0609BFE4u, c->r[14], c->r[13]);
    plain_end(c);
}
