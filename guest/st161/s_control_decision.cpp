// The three-behaviour control's attack decision, R4 = the control record: one frame of simulated input
// for its actor A against the nearest opponent N after a success roll, within 16.0 in depth. A glide
// (223, 224) is steered up or down toward N; otherwise by where the two stand and their distances: a
// press (held and newly pressed words, then GAME.BIN's turn toward N), a jump over (held only), or a
// command (a completed slot flag and its button in the changed word).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st161/st161.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
inline bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
inline bool above_floor(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
// The slot of a pair that the facing picks: the first facing 0, the second otherwise.
inline uint32_t by_facing(uint32_t a, uint32_t first) {
    return rd8(a + act::FACING) == 0 ? first : first + 1;
}

}  // namespace

// Frame: R14 down to R8 and PR, then one word, the direction toward N (0x40 when A's X is not below
// N's, else 0x80). R14 = A, R13 = N, R10 = 4, R9 = GAME.BIN's turn test; R12 = dx and R11 = dh (the
// absolute distances) are this routine's choice. 0609BFF4 is the jump over N (R2 = A's X, R3 = N's X):
// held 0x90 when A is left of N, else 0x50. 0609C058 is the press of R1 (held) and R10 (newly pressed),
// then the turn. The calls' return points are chosen in the routine.
SH2_INNER(st161_control_decision, 0x0609BEFEu, 0x0609BFF4u, 0x0609C058u)
void st161_control_decision(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st161::SAVES_0609BEFE;
    uint32_t slot = 0;
    if (entry == 0x0609BFF4u) goto jump_over;
    if (entry == 0x0609C058u) goto press_r10;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[10] = 4;
    c->r[9] = game::F_0606EEFE;
    GCALL_ARGS(c, game::F_0606EF58, 0x0609BF16u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609BF28u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609BF38u);
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609BF48u);
    if ((int32_t)c->r[0] > 0x100000) goto leave;
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X) ? 0x40u : 0x80u);
    {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        if (action == 223 || action == 224) {
            // Steering a glide: up while below N, else down.
            const bool lower = (int32_t)rd32(c->r[14] + act::HEIGHT) > (int32_t)rd32(c->r[13] + act::HEIGHT);
            wr16(c->r[14] + act::HELD, lower ? 0x10u : 0x20u);
            goto leave;
        }
    }
    if (!on_floor(c->r[14])) goto higher;
    if (!on_floor(c->r[13])) goto n_above;
    if ((int32_t)c->r[12] > 0x800000 && (int32_t)c->r[12] < 0xA00000) {
        GRANDOM(c, 0x0609BFA6u);
        if ((c->r[0] & 0x0Fu) == 0) {
            c->r[2] = rd32(c->r[14] + act::X);
            c->r[3] = rd32(c->r[13] + act::X);
            goto jump_over;
        }
    }
    GRANDOM(c, 0x0609BFBCu);
    if (c->r[0] & 1u) {
        if ((int32_t)c->r[12] < 0x200000) goto press_dir;
        if ((int32_t)c->r[12] < 0x300000) {
            c->r[1] = 0, c->r[2] = 1;
            goto press;
        }
        if ((int32_t)c->r[12] < 0x400000) {
            c->r[1] = rd32(c->r[15]), c->r[2] = 1;
            goto press;
        }
        if ((int32_t)c->r[12] < 0x600000) goto press_dir;
        if ((int32_t)c->r[12] < 0xC00000) {
            GRANDOM(c, 0x0609C014u);
            if ((c->r[0] & 0x0Fu) == 0) {
                slot = by_facing(c->r[14], 12);
                c->r[2] = 4;
                goto command;
            }
        }
        goto n_above;
    }
    if ((int32_t)c->r[12] < 0x300000) {
        c->r[1] = 0x20, c->r[2] = 1;
        goto press;
    }
    if ((int32_t)c->r[12] < 0x400000) {
        c->r[1] = 0, c->r[2] = 4;
        goto press;
    }
    if ((int32_t)c->r[12] < 0x600000) {
        c->r[1] = 0x20, c->r[2] = 4;
        goto press;
    }
n_above:
    if (above_floor(c->r[13])) {
        if ((int32_t)c->r[12] < 0x400000 && (int32_t)c->r[11] < 0x600000) {
            GRANDOM(c, 0x0609C0A8u);
            if (c->r[0] & 1u) {
                slot = by_facing(c->r[14], 10);
                c->r[2] = 1;
            } else {
                slot = 8;
                c->r[2] = rd8(c->r[14] + act::FACING) == 0 ? 2 : 4;
            }
            goto command;
        }
        if ((int32_t)c->r[12] < 0x600000 && (int32_t)c->r[11] > 0x600000) {
            slot = by_facing(c->r[14], 10);
            c->r[2] = 4;
            goto command;
        }
    }
higher:
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        if ((int32_t)c->r[12] < 0x200000) {
            c->r[1] = 0x20, c->r[2] = 4;
            goto press;
        }
        if ((int32_t)c->r[12] < 0x600000 && (int32_t)c->r[11] < 0x600000) {
            c->r[1] = 0, c->r[2] = 4;
            goto press;
        }
    }
    if (above_floor(c->r[14]) && above_floor(c->r[13]) &&
        (int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::HEIGHT)) {
        if ((int32_t)c->r[12] < 0x400000 && (int32_t)c->r[11] < 0x500000) {
            slot = by_facing(c->r[14], 12);
            c->r[2] = 1;
            goto command;
        }
        if ((int32_t)c->r[12] < 0x800000 && (int32_t)c->r[11] < 0x600000) {
            slot = by_facing(c->r[14], 12);
            c->r[2] = 4;
            goto command;
        }
    }
    goto leave;
jump_over:
    wr16(c->r[14] + act::HELD, (int32_t)c->r[2] < (int32_t)c->r[3] ? 0x90u : 0x50u);
    goto leave;
press_dir:
    c->r[1] = rd32(c->r[15]);
press_r10:
    wr16(c->r[14] + act::HELD, c->r[1]);
    wr16(c->r[14] + act::PRESSED, c->r[10]);
    GCALL_ARGS(c, c->r[9], 0x0609C064u, c->r[14], c->r[13]);
    goto leave;
press:
    wr16(c->r[14] + act::HELD, c->r[1]);
    wr16(c->r[14] + act::PRESSED, c->r[2]);
    GCALL_ARGS(c, c->r[9], 0x0609C0F2u, c->r[14], c->r[13]);
    goto leave;
command:
    wr8(c->r[14] + done_of(slot), 1);
    wr16(c->r[14] + act::CHANGED, c->r[2]);
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
