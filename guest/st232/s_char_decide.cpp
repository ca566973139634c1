// The stage character's computer attack decision against the nearest opponent: after the success roll
// and by the depth, the floors, the distances, the gauge points and a chain of draws, presses with a
// turn toward the opponent, or completed command flags with their changed button.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st232/st232.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves FRAME{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then a word: the direction D
// Offset in the control record of the nearest opponent's address, which becomes R12.
constexpr uint32_t NEAREST = 16;

// The values are guest addresses and must agree with the list given to SH2_INNER, since the switch
// below matches on them.
enum decide_entry : uint32_t {
    E_START = 0x0609BB70u,
    E_PUSH_13 = 0x0609BB72u,
    E_PUSH_12 = 0x0609BB74u,
    E_PUSH_11 = 0x0609BB76u,
    E_PUSH_10 = 0x0609BB78u,
    E_PUSH_9 = 0x0609BB7Au,
    E_PUSH_8 = 0x0609BB7Cu,
    E_PUSH_PR = 0x0609BB7Eu,
    E_ROLL_TEST = 0x0609BB8Au,
    E_DEPTH = 0x0609BBBAu,
    E_DRAW_A_ABS = 0x0609BBE6u,
    E_OPP_FLOOR = 0x0609BC2Cu,
    E_JUMP_STORE = 0x0609BC5Cu,
    E_BAND_64 = 0x0609BCC0u,
    E_PRESS_1 = 0x0609BCF2u,
    E_CHANGED_1 = 0x0609BD24u,
    E_DRAW_F = 0x0609BDB4u,
    E_DRAW_G = 0x0609BDEAu,
    E_DRAW_L = 0x0609BFF4u,
};

// The compares are signed because positions and heights are signed 16.16 values held in unsigned
// words.
bool lt(uint32_t v, uint32_t bound) {
    return (int32_t)v < (int32_t)bound;
}
bool gt(uint32_t v, uint32_t bound) {
    return (int32_t)v > (int32_t)bound;
}
bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
// A smaller height is higher up, so above the floor means less than it.
bool above_floor(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
int32_t gauge(uint32_t a) {
    return (int32_t)rds16(a + act::GAUGE);
}

}  // namespace

// 0609BB70 to 0609BB7E: the push chain (R14, R13, R12, R11, R10, R9, R8, then PR and the word); R14 = the
// actor, R12 = the opponent of control record R4, then the roll.
// 0609BB8A: the roll's delay slot (R4 = R14), then its result's test.
// 0609BBBA: the far-depth test, R0 = dz (R11 = dx, R8 = dy, R13 = 1).
// 0609BBE6: draw A's mask and absolute value (R0 = the draw, R3 = the absolute value, R4 = 15).
// 0609BC2C: the opponent's floor test (R0 = 120, R3 = its floor level).
// 0609BC5C: the jump's store, R3 at R14 + R0.
// 0609BCC0: the 64.0 band, T = dx at least 0x400000.
// 0609BCF2: the press of button 1 after the held word (R0 = 418).
// 0609BD24: the changed word = R13.
// 0609BDB4, 0609BDEA: draws F and G.
// 0609BFF4: draw L's test, T = a hit.
SH2_INNER(st232_char_decide, 0x0609BB70u, 0x0609BB72u, 0x0609BB74u, 0x0609BB76u, 0x0609BB78u, 0x0609BB7Au,
          0x0609BB7Cu, 0x0609BB7Eu, 0x0609BB8Au, 0x0609BBBAu, 0x0609BBE6u, 0x0609BC2Cu, 0x0609BC5Cu,
          0x0609BCC0u, 0x0609BCF2u, 0x0609BD24u, 0x0609BDB4u, 0x0609BDEAu, 0x0609BFF4u)
void st232_char_decide(sh2_ctx *c, uint32_t e) {
    // The locals stand before the switch because a jump may not pass an initialisation. An inner
    // entry finds them zero, so code after a label reloads dx and dy from R11 and R8 before
    // testing them.
    uint32_t held = 0, pressed = 0, changed = 0, slot_0 = 0, slot_1 = 0, dx = 0, dy = 0;
    switch (e) {
    case E_PUSH_13: goto push_13;
    case E_PUSH_12: goto push_12;
    case E_PUSH_11: goto push_11;
    case E_PUSH_10: goto push_10;
    case E_PUSH_9: goto push_9;
    case E_PUSH_8: goto push_8;
    case E_PUSH_PR: goto push_pr;
    case E_ROLL_TEST: c->r[4] = c->r[14]; goto roll_test;
    case E_DEPTH: goto depth;
    case E_DRAW_A_ABS: goto draw_a_abs;
    case E_OPP_FLOOR: goto opp_floor;
    case E_JUMP_STORE: goto jump_store;
    case E_BAND_64: goto band_64;
    case E_PRESS_1: goto press_1;
    case E_CHANGED_1: goto changed_1;
    case E_DRAW_F: goto draw_f;
    case E_DRAW_G: goto draw_g;
    case E_DRAW_L: goto draw_l_test;
    default: break;
    }
    // Each entry of the chain expects the earlier registers to be on the stack already, because
    // leave pops all eight whichever way the code came in.
    push(c, c->r[14]);
push_13:
    push(c, c->r[13]);
push_12:
    push(c, c->r[12]);
push_11:
    push(c, c->r[11]);
push_10:
    push(c, c->r[10]);
push_9:
    push(c, c->r[9]);
push_8:
    push(c, c->r[8]);
push_pr:
    push(c, c->pr);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + 8);
    c->r[12] = rd32(c->r[4] + NEAREST);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609BB8Cu);
roll_test:
    // Only the low byte of the result counts. Zero ends the decision with the pad words as the
    // caller left them.
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[12] + act::X), 0x0609BB9Au);
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[12] + act::HEIGHT), 0x0609BBA6u);
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[12] + act::DEPTH), 0x0609BBB2u);
    // From here R11 = dx, R8 = dy and R0 = dz. R13 = 1 serves both as the value of a completed
    // flag and as the word for button 1.
    c->r[13] = 1;
depth:
    // More than 16.0 apart in depth, the one choice left is slot 8's paid move: dx under 256.0,
    // gauge above 128, and a draw that hits one time in 16.
    if (gt(c->r[0], 0x00100000u)) {
        if (!(lt(c->r[11], 0x01000000u) && gauge(c->r[14]) > 128)) goto leave;
        GRANDOM(c, 0x0609BBE2u);
        c->r[3] = k0::F_0601BBBC;
        c->r[4] = 15;
    draw_a_abs:
        c->r[4] &= c->r[0];
        GCALL(c, c->r[3], 0x0609BBEAu);
        if (c->r[0] != 0) goto leave;
        wr8(c->r[14] + 322, c->r[13]);
        // The command checks take flag 322 with 0x1000 as slot 8's paid move; with 1 or 4 the same
        // flag starts other moves.
        wr16(c->r[14] + act::CHANGED, 0x1000u);
        goto leave;
    }
    // D is 0x80 when the actor has the smaller X and 0x40 otherwise, equal X included. It stays in
    // the stack word for the presses that hold a direction.
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[12] + act::X) ? 0x80u : 0x40u);
    // R9 = 128.0 bounds the tests after air, and R10 is the turn routine. Both are set before the
    // floor tests because each later path may need them.
    c->r[9] = 0x00800000u;
    c->r[10] = game::F_0606EEFE;
    if (!on_floor(c->r[14])) goto air;
    c->r[0] = act::FLOOR;
    c->r[3] = rd32(c->r[12] + c->r[0]);
opp_floor:
    if (rd32(c->r[12] + act::HEIGHT) != c->r[3]) goto air;
    // Both on their floors.
    if (gt(c->r[11], 0x00800000u) && lt(c->r[11], 0x00A00000u)) {
        GRANDOM(c, 0x0609BC48u);
        if ((c->r[0] & 0x0Fu) == 0) {
            c->r[0] = act::HELD;
            c->r[3] = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[12] + act::X) ? 0x0090u : 0x0050u;
        jump_store:
            wr16(c->r[14] + c->r[0], c->r[3]);
            goto leave;
        }
    }
    GRANDOM(c, 0x0609BC9Eu);
    dx = c->r[11];
    // The low bit of one draw splits the ground choices: set takes presses with D or no direction,
    // clear takes the presses with down held.
    if ((c->r[0] & 1) == c->r[13]) {
        // Bands by dx: under 56.0 D with 4, under 64.0 button 1 alone, under 80.0 4 alone, under
        // 96.0 D with button 1. In the ground attacks these are actions 161, 162, 160 and 163.
        if (lt(dx, 0x00380000u)) {
            held = rd32(c->r[15]), pressed = 4;
            goto press;
        }
        // T carries the result of the 64.0 test across the label, where an inner entry brings its
        // own.
        c->t = !lt(dx, 0x00400000u);
    band_64:
        if (!c->t) {
            held = 0, pressed = 1;
            goto press;
        }
        dx = c->r[11];
        if (lt(dx, 0x00500000u)) {
            held = 0, pressed = 4;
            goto press;
        }
        if (lt(dx, 0x00600000u)) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]));
            c->r[0] = act::HELD;
        press_1:
            // The pressed word lies 2 bytes after the held word, so R0 moves on from HELD to
            // PRESSED.
            c->r[0] += 2;
            wr16(c->r[14] + c->r[0], c->r[13]);
            goto turn;
        }
        if (lt(dx, 0x00C00000u)) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609BD06u, 0x0609BD0Eu);
            if (c->r[0] == 0) {
                // Slot 14 goes with facing 0 and slot 15 with facing 1, the facings their rules
                // write, so the actor keeps the way it faces.
                wr8(c->r[14] + (rd8(c->r[14] + act::FACING) == 0 ? 346u : 350u), c->r[13]);
            changed_1:
                wr16(c->r[14] + act::CHANGED, c->r[13]);
                goto leave;
            }
        }
        // A missed draw falls through to here: at dx = 100.0 the actor then presses D with 4,
        // while at 150.0 it goes on to the next draw.
        dx = c->r[11];
        if (lt(dx, 0x00800000u)) {
            held = rd32(c->r[15]), pressed = 4;
            goto press;
        }
        if (lt(dx, 0x01000000u)) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609BD4Au, 0x0609BD52u);
            if (c->r[0] == 0) {
                slot_0 = 346, slot_1 = 350, changed = 4;
                goto command;
            }
        }
        if (!(lt(c->r[11], 0x02000000u) && gauge(c->r[14]) > 64)) goto air;
    draw_f:
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609BDBAu, 0x0609BDC2u);
        if (c->r[0] == 0) {
            slot_0 = 354, slot_1 = 358, changed = 0x1000u;
            goto command;
        }
        // With both on floors of equal height, no test from air on holds, so nothing is pressed.
        goto air;
    }
    if (lt(dx, 0x00400000u)) {
    draw_g:
        // Three mask bits make this hit one time in 8, twice as often as the 0x0F draws. A miss
        // still presses: down with button 1 under 56.0, with 4 from there on.
        GRANDOM_MASK_ABS(c, 0x07u, 0x0609BDF0u, 0x0609BDF8u);
        if (c->r[0] == 0) {
            slot_0 = 370, slot_1 = 374, changed = 4;
            goto command;
        }
        held = 0x20u, pressed = lt(c->r[11], 0x00380000u) ? 1 : 4;
        goto press;
    }
    if (lt(dx, 0x00500000u)) {
        held = 0x20u, pressed = 4;
        goto press;
    }
    if (lt(dx, 0x00800000u)) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609BE4Au, 0x0609BE52u);
        if (c->r[0] == 0) {
            // The slot follows the positions, not the facing: slot 10 writes facing 0, which moves
            // toward larger X, so it is taken when the opponent has the larger X.
            wr8(c->r[14] +
                    ((int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[12] + act::X) ? 330u : 334u),
                c->r[13]);
            // Slots 10 and 11 are checked before the buttons, so the flag alone is enough and no
            // changed button is needed.
            wr16(c->r[14] + act::CHANGED, 0);
            goto leave;
        }
    }
    // From 80.0 on, a gauge above 64 allows two separate draws, slot 8 under 384.0 and then slot 9
    // under 512.0. At 300.0 a miss on the first still leaves the second.
    if (lt(c->r[11], 0x01800000u) && gauge(c->r[14]) > 64) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609BEB6u, 0x0609BEBEu);
        if (c->r[0] == 0) {
            wr8(c->r[14] + 322, c->r[13]);
            wr16(c->r[14] + act::CHANGED, 0x1000u);
            goto turn;
        }
    }
    if (lt(c->r[11], 0x02000000u) && gauge(c->r[14]) > 64) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609BEE6u, 0x0609BEEEu);
        if (c->r[0] == 0) {
            wr8(c->r[14] + 326, c->r[13]);
            wr16(c->r[14] + act::CHANGED, 0x1000u);
            goto turn;
        }
    }
air:
    dx = c->r[11], dy = c->r[8];
    // The actor stands and the opponent is in the air. Beyond the one paid draw under 32.0 nothing
    // is left to chance: an opponent within the bands below is met with slot 8.
    if (on_floor(c->r[14]) && above_floor(c->r[12])) {
        if (lt(dx, 0x00200000u) && gauge(c->r[14]) > 64) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609BF2Eu, 0x0609BF36u);
            if (c->r[0] == 0) {
                wr8(c->r[14] + 326, c->r[13]);
                wr16(c->r[14] + act::CHANGED, 0x1000u);
                goto turn;
            }
        }
        dx = c->r[11];
        if (lt(dx, 0x00400000u) && lt(dy, 0x00600000u)) {
            wr8(c->r[14] + 322, c->r[13]);
            // Button 1 answers within 64.0 across and 96.0 in height, and 4 answers within 128.0
            // both ways; the two pick different slot 8 moves.
            wr16(c->r[14] + act::CHANGED, 1);
            goto turn;
        }
        if (lt(dx, 0x00800000u) && lt(dy, 0x00800000u)) {
            wr8(c->r[14] + 322, c->r[13]);
            wr16(c->r[14] + act::CHANGED, 4);
            goto turn;
        }
    }
    // The actor is the higher one. Down is held with both presses, and in the air attacks it turns
    // button 2 from action 176 into 177; button 1 gives 178 either way.
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[12] + act::HEIGHT)) {
        if (lt(dx, 0x00300000u) && lt(dy, 0x00500000u)) {
            held = 0x20u, pressed = 1;
            goto press;
        }
        if (lt(dx, 0x00600000u) && lt(dy, 0x00600000u)) {
            held = 0x20u, pressed = 4;
            goto press;
        }
        if (lt(dx, c->r[9]) && lt(dy, c->r[9])) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609BFEAu, 0x0609BFF2u);
            // The draw's result goes through T so that the entry at the label can bring its own; a
            // miss ends the decision.
            c->t = c->r[0] == 0;
        draw_l_test:
            if (!c->t) goto leave;
            slot_0 = 346, slot_1 = 350, changed = 1;
            goto command;
        }
        // Both distances must pass 128.0. With dx = 150.0 and dy = 100.0 neither this test nor the
        // one before holds, and nothing is pressed.
        if (gt(c->r[11], c->r[9]) && gt(c->r[8], c->r[9])) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609C01Cu, 0x0609C024u);
            if (c->r[0] != 0) goto leave;
            slot_0 = 346, slot_1 = 350, changed = 4;
            goto command;
        }
        goto leave;
    }
    // Both are in the air with the actor lower. The bands are those of the branch above, but no
    // direction is held, so button 2 gives action 176.
    if (above_floor(c->r[14]) && above_floor(c->r[12]) &&
        (int32_t)rd32(c->r[14] + act::HEIGHT) > (int32_t)rd32(c->r[12] + act::HEIGHT)) {
        if (lt(dx, 0x00300000u) && lt(dy, 0x00500000u)) {
            held = 0, pressed = 1;
            goto press;
        }
        if (lt(dx, 0x00600000u) && lt(dy, 0x00600000u)) {
            held = 0, pressed = 4;
            goto press;
        }
        if (lt(dx, c->r[9]) && lt(dy, c->r[9])) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609C0CCu, 0x0609C0D4u);
            if (c->r[0] != 0) goto leave;
            slot_0 = 346, slot_1 = 350, changed = 1;
            goto command;
        }
        if (gt(c->r[11], c->r[9]) && gt(c->r[8], c->r[9])) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609C0FEu, 0x0609C106u);
            if (c->r[0] != 0) goto leave;
            slot_0 = 346, slot_1 = 350, changed = 4;
            goto command;
        }
    }
    goto leave;
command:
    // The flag is taken by the present facing, which the rules of slots 14, 15, 20 and 21 write
    // again, so this path needs no turn.
    wr8(c->r[14] + (rd8(c->r[14] + act::FACING) == 0 ? slot_0 : slot_1), c->r[13]);
    wr16(c->r[14] + act::CHANGED, changed);
    goto leave;
// A press falls through into the turn, so the actor faces the opponent before the attack is read.
// Slots 8 and 9 also come to turn, since their rules leave the facing unchanged.
press:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
turn:
    GCALL_ARGS(c, c->r[10], 0x0609BF9Au, c->r[14], c->r[12]);
leave:
    // The word with D is dropped first, because the saved registers lie above it on the stack.
    c->r[15] += 4;
    pop_saves(c, FRAME);
    RTS(c);
}
