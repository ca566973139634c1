// The decision of ST021.BIN's fighter kinds A and B (and of the stages that hold kind A's control): from
// the distances to the nearest opponent, random draws and (kind A) the difficulty, simulated pad words for
// the actor's own checks. The return points are the caller's, mapped by `m`.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/common/stage_close_range.h"
#include "guest/common/stage_fighter_decide.h"
#include "runtime/sh2_unit.h"

// Passes ungated, on difficulty 2, or on difficulty 1 with a draw of 1 in 16 (the draw's return point `ret`).
#define GATE(c, ret, fail)                                                                                   \
    do {                                                                                                     \
        if (d.gated && rds8(k0::DIFFICULTY) != 2) {                                                          \
            if (rds8(k0::DIFFICULTY) != 1) goto fail;                                                        \
            GRANDOM((c), img(m, (ret)));                                                                     \
            if (((c)->r[0] & 0x0Fu) != 0) goto fail;                                                         \
        }                                                                                                    \
    } while (0)

// Picks a held and a pressed word from fixed distance bands, stores both in the actor and then
// calls the routine in R11 with the actor and the opponent. `from` resumes at an inner label. Such
// an entry skips the pushes, so the saved registers, the 8-byte frame and the registers set before
// that label must already be in place. When no band matches, both words stay as they were.
void stage_fighter_decide(sh2_ctx *c, const sh2_reloc *m, const fighter_decision &d, int from) {
    const sh2_saves &DS = *d.saves;
    uint32_t held = 0, pressed = 0;
    switch (from) {
    case FD_ROLL: goto roll;
    case FD_COMPARED: goto compared;
    case FD_TOWARD_4: goto toward_4;
    case FD_EVEN_64: goto even_64;
    case FD_PRESSED_1: goto pressed_1;
    case FD_PRESSED_4: goto pressed_4;
    case FD_AIR_STANDS: goto air_stands;
    default: break;
    }
    push_saves(c, DS);
    // Two local words: R15 + 4 holds the direction bit towards the opponent, R15 the same bit with
    // 0x20 added.
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[3] = game::F_0606EF58;
roll:
    c->r[8] = 1;
    c->r[9] = 4;
    c->r[11] = game::F_0606EEFE;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, d.ret[0]));
    // Only the low byte of the result counts; zero ends the decision with nothing written.
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    // Distances are 16.16 fixed point, so 0x00200000 is 32 units. R12 keeps the X distance and R10
    // the height distance for all later tests; the depth distance is tested once, against 16
    // units, and not kept.
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), img(m, d.ret[1]));
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), img(m, d.ret[2]));
    c->r[10] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), img(m, d.ret[3]));
    if ((int32_t)c->r[0] > 0x00100000) goto leave;
    // Equal X positions give 0x40.
    c->r[3] = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
compared:
    c->r[1] = c->r[3];
    wr32(c->r[15] + 4, c->r[1]);
    wr32(c->r[15], c->r[1] | 0x20u);
    if (!stage_close::stands(c->r[14]) || !stage_close::stands(c->r[13])) goto general;
    // Strictly between 128 and 160 units, one draw in 16 writes the held word alone and leaves,
    // skipping the pressed word and the turn call. Otherwise a fresh draw follows.
    if ((int32_t)c->r[12] > 0x00800000 && (int32_t)c->r[12] < 0x00A00000) {
        GRANDOM(c, img(m, d.ret[4]));
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) | 0x10u);
            goto leave;
        }
    }
    GRANDOM(c, img(m, d.ret[5]));
    // An odd draw uses ungated bands: below 32, 48, 64 and 80 units. At 50 units, for example, the
    // direction bit is held and 1 pressed.
    if (c->r[0] & 1u) {
        if ((int32_t)c->r[12] < 0x200000) {
            held = 0, pressed = c->r[8];
            goto then_turn;
        }
        if ((int32_t)c->r[12] < 0x300000) {
            held = 0, pressed = c->r[9];
            goto then_turn;
        }
        if ((int32_t)c->r[12] < 0x400000) {
            held = rd32(c->r[15] + 4), pressed = c->r[8];
            goto then_turn;
        }
        if ((int32_t)c->r[12] >= 0x500000) goto general;
        c->r[1] = rd32(c->r[15] + 4);
    toward_4:
        held = c->r[1], pressed = c->r[9];
        goto then_turn;
    }
    if ((int32_t)c->r[12] < 0x200000) {
        held = 0x20, pressed = c->r[8];
        goto then_turn;
    }
    // A failed gate falls to the next wider band, which the distance also meets, with its own
    // gate. At 40 units on difficulty 1 that is up to three draws; on a difficulty other than 1 or
    // 2 all three fail without a draw and `general` is reached.
    if ((int32_t)c->r[12] < 0x300000) {
        GATE(c, d.ret[6], even_64);
        held = rd32(c->r[15]), pressed = c->r[8];
        goto then_turn;
    }
even_64:
    if ((int32_t)c->r[12] < 0x400000) {
        GATE(c, d.ret[7], even_80);
        held = 0x20, pressed = c->r[9];
        goto then_turn;
    }
even_80:
    if ((int32_t)c->r[12] < 0x500000) {
        GATE(c, d.ret[8], general);
        held = rd32(c->r[15]), pressed = c->r[9];
        goto then_turn;
    }
general:
    if (stage_close::stands(c->r[14])) {
    air_stands:
        if (!stage_close::in_air(c->r[13])) goto higher;
        const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[10];
        // Below 32 units with a height distance of 128 or more, neither inner test matches and
        // control reaches the 96-unit test below, which holds 0x20 and presses 4.
        if (dx < 0x200000) {
            if (dy < 0x600000) {
                held = rd32(c->r[15]), pressed = c->r[8];
                goto then_turn;
            }
            if (dy < 0x800000) {
                held = 0, pressed = c->r[9];
                goto then_turn;
            }
        } else if (dx < 0x400000 && dy < 0x800000) {
            held = 0, pressed = c->r[9];
            goto then_turn;
        }
        if (dx < 0x600000 && dy > 0x600000) {
            held = 0x20, pressed = c->r[9];
            goto then_turn;
        }
    }
// The braces keep these initialised locals out of the scope of the later labels, which earlier
// gotos jump to. Equal heights match neither comparison, so nothing is written.
higher : {
    const uint32_t a = c->r[14], o = c->r[13];
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[10];
    const int32_t ah = (int32_t)rd32(a + act::HEIGHT), oh = (int32_t)rd32(o + act::HEIGHT);
    if (ah < oh) {
        if (dx < 0x300000 && dy < 0x500000) {
            held = 0x20, pressed = c->r[8];
            goto then_turn;
        }
        if (dx < 0x600000 && dy < 0x600000) {
            held = 0x20, pressed = c->r[9];
            goto then_turn;
        }
    }
    if (stage_close::in_air(a) && stage_close::in_air(o) && oh < ah) {
        if (dx < 0x300000 && dy < 0x500000) {
            held = 0, pressed = c->r[8];
            goto then_turn;
        }
        if (dx < 0x600000 && dy < 0x600000) {
            held = 0, pressed = c->r[9];
            goto then_turn;
        }
    }
    goto leave;
}
then_turn:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    goto turn;
pressed_1:
    // Resumed with R0 as the offset of the word to write; the held word is not touched here.
    wr16(c->r[14] + c->r[0], c->r[8]);
    goto turn;
pressed_4:
    // Here R0 is two below the offset written.
    wr16(c->r[14] + c->r[0] + 2, c->r[9]);
turn:
    GCALL_ARGS(c, c->r[11], img(m, d.ret[9]), c->r[14], c->r[13]);
leave:
    // Drops the two local words first, so that the pops find the saved registers.
    c->r[15] += 8;
    pop_saves(c, DS);
    RTS(c);
}

#undef GATE
