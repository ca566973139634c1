// The close-range move choice of the stage's second control task: from the distances to the nearest
// opponent, the heights of the two, random draws and the points, simulated pad words or a completed
// command slot for the actor's own checks, most often followed by GAME.BIN's facing check.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st062/st062.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t POINTS = 246;         // s16 the actor's points
constexpr uint32_t TOWARD = 0xFFFFu;     // the held word: the frame's toward word
// It shares a word with the byte offset, so offsets must stay below 0x8000, and the bit has to be
// cleared before the offset is added to the actor's address.
constexpr uint32_t BY_FACING = 0x8000u;  // a flag offset: this one for facing 0, the next slot's else

// Slots are 4 bytes apart and the mark is byte 2 of each, so slot 8's mark lies 34 bytes past
// act::COMMANDS.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
// Heights shrink upwards, so in the air means less than the floor value.
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
// Signed compare of 16.16 distances: 0x380000 is 56.
bool below(uint32_t v, uint32_t bound) {
    return (int32_t)v < (int32_t)bound;
}

}  // namespace

// The choice from its entries: the start, the common end (0609AFD8), the middle-distance roll (0609B03E)
// and the slot-8 store (0609B138: R4 = A + 320, R0 = 1). R14 = A, R13 = O, R12 = dx, R8 = dy, R9 = 4,
// R10 = the facing check, R11 = 1, the toward word in the frame's local.
SH2_INNER(st062_choice, st062::F_0609ADF0, st062::F_0609B03E, st062::F_0609B138)
void st062_choice(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st062::SAVES_0609ADF0;
    uint32_t held = 0, pressed = 0, flag = 0, changed = 0;
    bool turn_after_flag = false;
    // The inner entries skip the saves, so the caller must already have built this frame and its
    // registers; leave drops both.
    switch (entry) {
    case st062::F_0609AFD8: goto turn;
    case st062::F_0609B03E: goto middle_roll;
    case st062::F_0609B138:
        wr8(c->r[4] + 2, c->r[0]);
        wr16(c->r[14] + act::CHANGED, 1);
        goto leave;
    default: break;
    }
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    c->r[11] = 1;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609AE0Eu);
    // Leaving here writes nothing, so the pad words stay as the caller set them.
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609AE20u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609AE2Cu);
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609AE38u);
    // A depth gap of exactly 16 still passes.
    if ((int32_t)c->r[0] > 0x100000) goto leave;
    // 0x80 when the opponent is at the greater X; equal X gives 0x40.
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u);
    if (!grounded(c->r[14]) || !grounded(c->r[13])) goto step4;
    // Only strictly between 128 and 160, one draw in 16: the toward word plus 0x10, such as 0x90,
    // with no facing check.
    if ((int32_t)c->r[12] > 0x800000 && below(c->r[12], 0xA00000)) {
        GRANDOM(c, 0x0609AE7Cu);
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]) + 0x10u);
            goto leave;
        }
    }
    // An odd draw takes the first ladder of distances, an even one the second. The bounds rise, so
    // each test covers only what the earlier ones left.
    GRANDOM(c, 0x0609AE94u);
    if (c->r[0] & 1u) {
        if (below(c->r[12], 0x380000)) {
            held = TOWARD, pressed = 4;
            goto press;
        }
        if (below(c->r[12], 0x500000)) {
            held = 0, pressed = 1;
            goto press;
        }
        if (below(c->r[12], 0x600000)) {
            held = TOWARD, pressed = 4;
            goto press;
        }
        // A failed draw falls through: at distance 150 the points test below still gets its one
        // chance in 8.
        if (below(c->r[12], 0xC00000)) {
            GRANDOM(c, 0x0609AF0Au);
            if ((c->r[0] & 0x0Fu) == 0) {
                flag = done_of(10);
                changed = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 2 : 4;
                turn_after_flag = true;
                goto set_flag;
            }
        }
        if (below(c->r[12], 0x2000000) && rds16(c->r[14] + POINTS) > 64) {
            GRANDOM(c, 0x0609AF46u);
            if ((c->r[0] & 0x07u) == 0) {
                flag = BY_FACING | done_of(16), changed = 0x1000;
                goto set_flag;
            }
        }
        goto step4;
    }
    // Below 56 a draw in 16 completes slot 11; otherwise the pad choices split at 48, 64 and 80.
    if (below(c->r[12], 0x380000)) {
        GRANDOM(c, 0x0609AF7Eu);
        if ((c->r[0] & 0x0Fu) == 0) {
            flag = done_of(11), changed = 0;
            turn_after_flag = true;
            goto set_flag;
        }
    }
    if (below(c->r[12], 0x300000)) {
        held = 0, pressed = 4;
        goto press;
    }
    if (below(c->r[12], 0x400000)) {
        held = 0x20, pressed = 1;
        goto press;
    }
    if (below(c->r[12], 0x500000)) {
        held = 0x20, pressed = 4;
        goto press;
    }
    if (!below(c->r[12], 0x800000)) goto far_roll;
// At distance 100 there are two draws in 16, storing 1 and then 4 as the changed word, and if both
// fail toward with 1 is pressed. At 200 only the second draw is made, and its failure leads to
// step4.
middle_roll:
    GRANDOM(c, 0x0609B044u);
    if ((c->r[0] & 0x0Fu) == 0) {
        flag = BY_FACING | done_of(14), changed = 1;
        goto set_flag;
    }
far_roll:
    if (below(c->r[12], 0x1000000)) {
        GRANDOM(c, 0x0609B07Au);
        if ((c->r[0] & 0x0Fu) == 0) {
            flag = BY_FACING | done_of(14), changed = 4;
            goto set_flag;
        }
    }
    if (below(c->r[12], 0xC00000)) {
        held = TOWARD, pressed = 1;
        goto press;
    }
step4:
    if (grounded(c->r[14]) && airborne(c->r[13])) {
        if (below(c->r[12], 0x200000)) {
            GRANDOM(c, 0x0609B0CEu);
            if ((c->r[0] & 0x0Fu) == 0) {
                flag = done_of(10), changed = 1;
                turn_after_flag = true;
                goto set_flag;
            }
        }
        // No draw here: an airborne opponent this close always gets the answer.
        if (below(c->r[12], 0x400000) && below(c->r[8], 0x600000)) {
            flag = BY_FACING | done_of(8), changed = 1;
            goto set_flag;
        }
        if (below(c->r[12], 0x800000) && below(c->r[8], 0x800000)) {
            flag = BY_FACING | done_of(8), changed = 4;
            goto set_flag;
        }
    }
    {
        const int32_t ha = (int32_t)rd32(c->r[14] + act::HEIGHT), ho = (int32_t)rd32(c->r[13] + act::HEIGHT);
        const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[8];
        // The actor is the higher of the two; equal heights match neither branch.
        if (ha < ho) {
            if (dx < 0x300000 && dy < 0x500000) {
                held = 0x20, pressed = 1;
                goto press;
            }
            if (dx < 0x500000 && dy < 0x600000) {
                held = 0x20, pressed = 4;
                goto press;
            }
        } else if (airborne(c->r[14]) && airborne(c->r[13]) && ha > ho) {
            if (dx < 0x400000 && dy < 0x600000) {
                held = 0, pressed = 1;
                goto press;
            }
            if (dx < 0x700000 && dy < 0x600000) {
                held = 0, pressed = 4;
                goto press;
            }
        }
    }
    goto leave;
press:
    wr16(c->r[14] + act::HELD, held == TOWARD ? rd32(c->r[15]) : held);
    wr16(c->r[14] + act::PRESSED, pressed);
    goto turn;
set_flag:
    if (flag & BY_FACING) {
        flag &= ~BY_FACING;
        // Nonzero facing moves on one slot, so 14 becomes 15.
        if (rds8(c->r[14] + act::FACING) != 0) flag += 4;
    }
    wr8(c->r[14] + flag, c->r[11]);
    wr16(c->r[14] + act::CHANGED, changed);
    // Only the choices from slots 10 and 11 go on to the facing check.
    if (!turn_after_flag) goto leave;
turn:
    GCALL_ARGS(c, c->r[10], 0x0609AFE2u, c->r[14], c->r[13]);
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// Enters at the facing check, so R10, R13, R14 and the pushed frame must be in place.
SH2_ENTRY void st062_0609AFD8(sh2_ctx *c) {
    st062_choice(c, st062::F_0609AFD8);
}
SH2_SAME(0x0609B0E4, st062_0609AFD8)
