// Character A's computer control: a control record's handler that follows a random opponent with
// GAME.BIN's approach step, looks up the nearest opponent every frame, picks attacks from the distances
// to it after a success roll, and lets GAME.BIN's guard reaction have the last word.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t TARGET = 12, NEAREST = 16, TIMER = 24;  // control record fields

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
bool lt(uint32_t v, uint32_t limit) {
    return (int32_t)v < (int32_t)limit;
}

enum control_entry : uint32_t {
    C_START = 0x06099B72u,
    C_TAKE_OVER = 0x06099BCAu,
};

}  // namespace

// 06099B72: the control record's handler (R4): R14 = the record, R13 = the actor, R12 = 0. The end test
// of its actor, the pad words cleared outside events, then by state: 0 waits for the actor and takes it
// over (standing, mode 2, still), 16 runs the control, 48 and 49 free the record.
// 06099BCA: the take-over of state 0, then the exit.
SH2_INNER(st231_char_a_control, 0x06099B72u, 0x06099BCAu)
void st231_char_a_control(sh2_ctx *c, uint32_t e) {
    if (e == C_TAKE_OVER) goto take_over;
    push_saves(c, st231::SAVES_06099B72);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + 8);
    c->r[12] = 0;
    if (rd16(c->r[14] + tsk::STATE) < 48 &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + tsk::STATE, 48);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) goto leave;
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + tsk::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) goto leave;
    take_over:
        wr16(c->r[14] + TIMER, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C5F0, 0x06099BE4u);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + tsk::STATE, 16);
        goto leave;
    case 16: break;
    case 48: wr16(c->r[14] + tsk::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, st231::SAVES_06099B72);
        GJUMP(c, k0::F_060093FA);
    default: goto leave;
    }

    // Fighting: a new random target when the timer has run out, the approach, the nearest opponent.
    if ((int16_t)rd16(c->r[14] + TIMER) > 0) {
        wr16(c->r[14] + TIMER, rd16(c->r[14] + TIMER) - 1);
    } else {
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606ECF2, 0x06099C22u);
        wr32(c->r[14] + TARGET, c->r[0]);
        GRANDOM(c, 0x06099C2Au);
        wr16(c->r[14] + TIMER, c->r[0] & 0x4FFu);
    }
    if (rd32(c->r[14] + TARGET) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C70E, 0x06099C3Cu);
    }
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606EA28, 0x06099C46u);
    wr32(c->r[14] + NEAREST, c->r[0]);
    if (c->r[0] == 0) goto leave;
    c->r[4] = c->r[14];
    GCALL(c, st231::F_06099C86, 0x06099C54u);
    c->r[4] = c->r[14];
    pop_saves(c, st231::SAVES_06099B72);
    GJUMP(c, game::F_0606CBF8);
leave:
    pop_saves(c, st231::SAVES_06099B72);
    RTS(c);
}

// 06099C86: the attack decision of control record R4 against its nearest opponent (+16), after a
// success roll: on the floor a jump in from 128.0 to 160.0 now and then, close and middle presses
// (crouching on even draws); the presses at an airborne opponent, from above and from below; a press
// then faces the opponent. R14 = the actor, R13 = the opponent, R11 = the absolute value routine,
// R12, R10 and R9 = the X, height and depth distances.
SH2_ENTRY void st231_06099C86(sh2_ctx *c) {
    uint32_t held = 0, pressed = 0;
    push_saves(c, st231::SAVES_06099C86);
    c->r[14] = rd32(c->r[4] + 8);
    c->r[13] = rd32(c->r[4] + NEAREST);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x06099C96u);
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    c->r[11] = k0::F_0601BBBC;
    GCALL_ARGS(c, c->r[11], 0x06099CB8u, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, c->r[11], 0x06099CC4u, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    c->r[10] = c->r[0];
    GCALL_ARGS(c, c->r[11], 0x06099CD0u, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    c->r[9] = c->r[0];
    if ((int32_t)c->r[9] > 0x00100000) goto leave;
    if (on_floor(c->r[14]) && on_floor(c->r[13])) {
        if ((int32_t)c->r[12] > 0x00800000 && c->r[12] < 0x00A00000u) {
            GRANDOM(c, 0x06099D00u);
            if ((c->r[0] & 0x0Fu) == 0) {
                const bool right = (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X);
                wr16(c->r[14] + act::HELD, right ? 0x0050u : 0x0090u);
                goto leave;
            }
        }
        GRANDOM(c, 0x06099D24u);
        if (lt(c->r[12], 0x00300000u)) {
            held = (c->r[0] & 1) ? 0 : 0x0020u, pressed = 0x0001u;
            goto press;
        }
        if (lt(c->r[12], 0x00600000u)) {
            held = (c->r[0] & 1) ? 0 : 0x0020u, pressed = 0x0004u;
            goto press;
        }
    }
    {
        const uint32_t a = c->r[14], o = c->r[13], dx = c->r[12], dy = c->r[10];
        if (on_floor(a) && in_air(o)) {
            if (lt(dx, 0x00300000u) && lt(dy, 0x00600000u)) {
                held = 0, pressed = 0x0004u;
                goto press;
            }
            if (lt(dx, 0x00600000u) && lt(dy, 0x00600000u)) {
                held = 0, pressed = 0x0001u;
                goto press;
            }
        }
        if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(o + act::HEIGHT)) {
            if (lt(dx, 0x00300000u) && lt(dy, 0x00500000u)) {
                held = 0, pressed = 0x0001u;
                goto press;
            }
            if (dx < 0x00400000u && lt(dy, 0x00500000u)) {
                held = 0, pressed = 0x0004u;
                goto press;
            }
            if (lt(dx, 0x00600000u) && lt(dy, 0x00600000u)) {
                held = 0x0020u, pressed = 0x0004u;
                goto press;
            }
        }
        if (in_air(a) && in_air(o) && (int32_t)rd32(a + act::HEIGHT) > (int32_t)rd32(o + act::HEIGHT) &&
            lt(dx, 0x00600000u) && lt(dy, 0x00600000u)) {
            held = 0x0020u, pressed = 0x0004u;
            goto press;
        }
        goto leave;
    }
press:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, game::F_0606EEFE, 0x06099E9Cu, c->r[14], c->r[13]);
leave:
    pop_saves(c, st231::SAVES_06099C86);
    RTS(c);
}
