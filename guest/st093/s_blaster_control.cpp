// The blaster fighter's computer control: a stage sub-task that clears its actor's pad words every
// frame and writes simulated input into them (GAME.BIN's input step toward a random opponent, the
// fighter's own attack choice against the nearest one, GAME.BIN's guard reaction), waiting for its actor
// to run and freeing itself once the actor is gone. Special moves are asked for by completing the
// move's command slot at once, with the selecting button in the third pad word.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st093/st093.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t WAITING = 0, FIGHTING = 16, ENDING = 48, FREEING = 49;
constexpr uint32_t RETARGET_MASK = 0x04FF;  // a mask: 0 to 255 or 1024 to 1279 frames

enum entry_point : uint32_t {
    E_TASK = 0x0609E2BCu,
    E_RETARGET = 0x0609E36Eu,
    E_ENDING = 0x0609E3AEu,
};

// The completed byte of command slot n.
constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

}  // namespace

// 0609E2BC: the task, R4 = its record. R14 = the record, R13 = the actor, R12 = 0; R14, R13, R12 and PR
// pushed. 0609E36E: the fighting state's target draw (R2 = the random-opponent search). 0609E3AE: the
// ending state's next state (R0 = 49) and the free.
SH2_INNER(st093_blaster_control, 0x0609E2BCu, 0x0609E36Eu, 0x0609E3AEu)
void st093_blaster_control(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st093::SAVES_0609E2BC;
    switch (e) {
    case E_RETARGET: goto retarget;
    case E_ENDING: goto ending;
    default: break;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < ENDING &&
        ((int32_t)rds16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, ENDING);
        goto dispatch;
    }
    if (rd8(k0::STORY_EVENT) != 0) goto done;
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
dispatch:
    switch (rd16(c->r[14] + ctl::STATE)) {
    case WAITING:
        if (rd16(c->r[13] + act::STATE) == 0) goto done;
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609E332u, c->r[13]);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, FIGHTING);
        goto done;
    case FIGHTING:
        if ((int32_t)rds16(c->r[14] + ctl::RETARGET) > 0) {
            wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
            goto chase;
        }
        c->r[2] = game::F_0606ECF2;
        goto retarget;
    case ENDING: c->r[0] = FREEING; goto ending;
    case FREEING: goto free_task;
    default: goto done;
    }

retarget:
    c->r[4] = c->r[13];
    GCALL(c, c->r[2], 0x0609E374u);
    wr32(c->r[14] + ctl::TARGET, c->r[0]);
    GRANDOM(c, 0x0609E37Cu);
    wr16(c->r[14] + ctl::RETARGET, c->r[0] & RETARGET_MASK);
chase:
    if (rd32(c->r[14] + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, 0x0609E38Cu, c->r[14]);
    GCALL_ARGS(c, game::F_0606EA28, 0x0609E396u, c->r[13]);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    GCALL_ARGS(c, st093::F_0609E3C8, 0x0609E3A2u, c->r[14]);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606CBF8);

ending:
    wr16(c->r[14] + ctl::STATE, c->r[0]);
free_task:
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, k0::F_060093FA);
done:
    pop_saves(c, S);
    RTS(c);
}

// 0609E3C8: the attack choice, R4 = the control record. R14 = the fighter, R13 = its nearest opponent,
// R12 = |dX|, R11 = |dH|, R10 = |dZ|; R14 to R8 and PR pushed, then one word: the direction toward the
// opponent (0x0080 toward larger X, else 0x0040). The first rule that writes input ends it; a pad press
// is followed by GAME.BIN's turn toward the opponent.
SH2_ENTRY void st093_0609E3C8(sh2_ctx *c) {
    const sh2_saves &S = st093::SAVES_0609E3C8;
    uint32_t held = 0, pressed = 0;
    int32_t dx = 0, dy = 0;
    bool odd = false;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609E3DAu, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) goto done;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609E3ECu);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609E3FAu);
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609E408u);
    c->r[10] = c->r[0];
    if ((int32_t)c->r[10] > 0x00100000) goto done;
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x0080u : 0x0040u);
    dx = (int32_t)c->r[12];
    dy = (int32_t)c->r[11];

    if (rd32(c->r[14] + act::HEIGHT) != rd32(c->r[14] + act::FLOOR) ||
        rd32(c->r[13] + act::HEIGHT) != rd32(c->r[13] + act::FLOOR))
        goto air;
    // Both on their floors: a jump toward the opponent once in 16 between 8.0 and 10.0.
    if (dx > 0x00800000 && dx < 0x00A00000) {
        GRANDOM(c, 0x0609E444u);
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]) | 0x0010u);
            goto done;
        }
    }
    // Charging the blast: released within 8.0.
    if (rd8(c->r[14] + act::ACTION) == 221) {
        if (dx < 0x00800000) wr16(c->r[14] + act::PRESSED, 0x1000);
        goto done;
    }
    // Once in 64: the charged blast toward the facing.
    GRANDOM(c, 0x0609E47Cu);
    if ((c->r[0] & 0x3Fu) == 0) {
        wr8(c->r[14] + done_of(rd8(c->r[14] + act::FACING) == 0 ? 14 : 15), 1);
        wr16(c->r[14] + act::CHANGED, 0x1000);
        goto done;
    }
    GRANDOM(c, 0x0609E4A2u);
    odd = (c->r[0] & 1u) != 0;
    if (odd) {
        if (dx < 0x00300000) {
            held = rd32(c->r[15]), pressed = 4;
            goto press;
        }
        if (dx < 0x00400000) {
            held = 0, pressed = 1;
            goto press;
        }
        if (dx < 0x00500000) {
            held = 0, pressed = 4;
            goto press;
        }
        if (dx < 0x00600000) {
            held = rd32(c->r[15]), pressed = 1;
            goto press;
        }
        if (dx < 0x00800000) {
            held = rd32(c->r[15]), pressed = 4;
            goto press;
        }
        // The shots of the facing: 3.0 (button 1) once in 16 below 16.0, 6.0 (button 4) below 32.0.
        if (dx < 0x01000000) {
            GRANDOM(c, 0x0609E53Au);
            if ((c->r[0] & 0x0Fu) == 0) {
                pressed = 1;
                goto shots;
            }
        }
        if (dx < 0x02000000) {
            GRANDOM(c, 0x0609E55Eu);
            if ((c->r[0] & 0x0Fu) == 0) {
                pressed = 4;
                goto shots;
            }
        }
        goto air;
    }
    if (dx < 0x00300000) {
        held = 0x0020, pressed = 1;
        goto press;
    }
    if (dx < 0x00500000) {
        held = 0x0020, pressed = 4;
        goto press;
    }
    // The rush: within 8.0 at once, below 16.0 once in 16.
    if (dx < 0x00800000) {
        wr8(c->r[14] + done_of(10), 1);
        wr16(c->r[14] + act::CHANGED, 1);
        goto done;
    }
    if (dx < 0x01000000) {
        GRANDOM(c, 0x0609E5CAu);
        if ((c->r[0] & 0x0Fu) == 0) {
            wr8(c->r[14] + done_of(10), 1);
            wr16(c->r[14] + act::CHANGED, 4);
            goto done;
        }
    }

    // The heights: the hop attacks at an opponent above its floor, the low attacks from above, the
    // plain attacks at an opponent higher up in the air.
air:
    if (rd32(c->r[14] + act::HEIGHT) == rd32(c->r[14] + act::FLOOR) &&
        (int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::FLOOR)) {
        if (dx < 0x00600000) {
            if (dy < 0x00600000) {
                pressed = 1;
                goto hop;
            }
            if (dy < 0x00800000) {
                pressed = 4;
                goto hop;
            }
        } else if (dx < 0x00800000 && dy < 0x00800000) {
            pressed = 4;
            goto hop;
        }
    }
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT)) {
        if (dx < 0x00400000) {
            if (dy < 0x00500000) {
                held = 0x0020, pressed = 1;
                goto press;
            }
            if (dy < 0x00600000) {
                held = 0x0020, pressed = 4;
                goto press;
            }
        } else if (dx < 0x00800000 && dy < 0x00600000) {
            held = 0x0020, pressed = 4;
            goto press;
        }
    }
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::FLOOR) &&
        (int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::FLOOR) &&
        (int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::HEIGHT)) {
        if (dx < 0x00400000) {
            if (dy < 0x00500000) {
                held = 0, pressed = 1;
                goto press;
            }
            if (dy < 0x00600000) {
                held = 0, pressed = 4;
                goto press;
            }
        } else if (dx < 0x00600000 && dy < 0x00600000) {
            held = 0, pressed = 4;
            goto press;
        }
    }
    goto done;

hop:
    wr8(c->r[14] + done_of(8), 1);
    wr16(c->r[14] + act::CHANGED, pressed);
    goto done;
shots:
    wr8(c->r[14] + done_of(rd8(c->r[14] + act::FACING) == 0 ? 14 : 15), 1);
    wr16(c->r[14] + act::CHANGED, pressed);
    goto done;
press:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, game::F_0606EEFE, 0x0609E6B0u, c->r[14], c->r[13]);
done:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
