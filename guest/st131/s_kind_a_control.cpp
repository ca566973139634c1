// The computer-control task of kinds A and B (its start, the random target and the nearest opponent,
// GAME.BIN's input step, the kind's own, the guard reaction, its end) and kind A's input step, a table
// of pad words and command completions by the distances to the nearest opponent. One guest routine with
// several entries for the input step: one body, entered at a label.
//
// Registers through kind A's input step: R14 = the actor, R13 = the opponent, R12 = |dx|, R8 = |dy|,
// R9 = 4, R10 = GAME.BIN's turn toward the opponent, R11 = 1; the direction word in the stack word
// below the saves.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st131/st131.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT8 = 322, SLOT10 = 330, SLOT14 = 346, SLOT15 = 350;
constexpr uint32_t U48 = 0x00300000u, U64 = 0x00400000u, U80 = 0x00500000u, U96 = 0x00600000u,
                   U128 = 0x00800000u, U160 = 0x00A00000u, U256 = 0x01000000u, U512 = 0x02000000u;

// The completed byte of slot 15 when the actor faces -X, else slot 14's.
uint32_t slot_by_facing(uint32_t a) {
    return a + (rd8(a + act::FACING) != 0 ? SLOT15 : SLOT14);
}
uint32_t absdiff(uint32_t a, uint32_t b) {
    const int32_t d = (int32_t)(a - b);
    return d < 0 ? 0u - (uint32_t)d : (uint32_t)d;
}

enum entry_point : uint32_t {
    E_START = 0x0609B38Cu,
    E_HOP = 0x0609B48Eu,
    E_RARE_TEST = 0x0609B4C0u,
    E_CLOSE_PRESS = 0x0609B4F2u,
    E_FAR_ODD = 0x0609B526u,
    E_FAR_TEST = 0x0609B5C0u,
    E_FAR_EVEN = 0x0609B604u,
    E_HEIGHT = 0x0609B6A8u,
    E_AIR_CLOSE = 0x0609B704u,
    E_TURN = 0x0609B744u,
};

}  // namespace

namespace {

// The computer-control task of both kinds, R4 = its record: the end once the actor has ended, nothing
// during an event, else the pad words cleared and the state's step; in state 16 the kind's input step
// `step`, its calls returning at `ret` and the calls after it (the kinds' tasks differ only there).
struct task_returns {
    uint32_t reset, target, random, game_step, nearest, step;
};
void control_task(sh2_ctx *c, uint32_t step, const task_returns &ret) {
    push_saves(c, st131::SAVES_0609B280);
    c->r[14] = c->r[4];
    const uint32_t t = c->r[14];
    c->r[13] = rd32(t + ctl::ACTOR);
    const uint32_t a = c->r[13];
    if (rd16(t + ctl::STATE) < 48 && (rd16(a + tsk::STATE) >= 2 || rd16(a + tsk::RUN) == 0)) {
        wr16(t + ctl::STATE, 48);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) goto done;
        wr16(a + act::HELD, 0);
        wr16(a + act::PRESSED, 0);
        wr16(a + act::CHANGED, 0);
    }
    switch (rd16(t + ctl::STATE)) {
    case 0:
        if (rd16(a + tsk::STATE) == 0) break;
        wr16(t + ctl::RETARGET, 0);
        GCALL_ARGS(c, game::F_0606C5F0, ret.reset, a);
        wr8(a + act::ACTION, 16);
        wr8(a + act::MOTION, 2);
        wr32(a + act::VX, 0);
        wr32(a + act::VHEIGHT, 0);
        wr16(t + ctl::STATE, 16);
        break;
    case 16:
        if ((int32_t)rds16(t + ctl::RETARGET) > 0) {
            wr16(t + ctl::RETARGET, rd16(t + ctl::RETARGET) - 1);
        } else {
            GCALL_ARGS(c, game::F_0606ECF2, ret.target, a);
            wr32(t + ctl::TARGET, c->r[0]);
            GCALL(c, k0::F_06012336, ret.random);
            wr16(t + ctl::RETARGET, c->r[0] & 0x4FFu);
        }
        if (rd32(t + ctl::TARGET) != 0) GCALL_ARGS(c, game::F_0606C70E, ret.game_step, t);
        GCALL_ARGS(c, game::F_0606EA28, ret.nearest, a);
        wr32(t + ctl::OPPONENT, c->r[0]);
        if (c->r[0] == 0) break;
        GCALL_ARGS(c, step, ret.step, t);
        c->r[4] = t;
        pop_saves(c, st131::SAVES_0609B280);
        GJUMP(c, game::F_0606CBF8);
    case 48: wr16(t + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = t;
        pop_saves(c, st131::SAVES_0609B280);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
done:
    pop_saves(c, st131::SAVES_0609B280);
    RTS(c);
}

}  // namespace

// 0609B280: kind A's task, its input step 0609B38C.
SH2_ENTRY void st131_0609B280(sh2_ctx *c) {
    control_task(c, st131::F_0609B38C,
                 {0x0609B2C2u, 0x0609B2F0u, 0x0609B2F8u, 0x0609B30Cu, 0x0609B314u, 0x0609B322u});
}

// 0609C65E: kind B's task, its input step 0609C788 (guest/st131/s_kind_b_control.cpp).
SH2_ENTRY void st131_0609C65E(sh2_ctx *c) {
    control_task(c, st131::F_0609C788,
                 {0x0609C6A0u, 0x0609C6CEu, 0x0609C6D6u, 0x0609C6EAu, 0x0609C6F2u, 0x0609C700u});
}

// 0609B38C: the input step, R4 = the task record: the success roll, the depth test, then the ground,
// anti-air, height and air-to-air tables.
// 0609B48E: the hop toward the opponent's side stored at R14 + R0 (0x50), then the return.
// 0609B4C0: the delay slot of the rare charge's draw test: R4 = R4 & R0, R0 tested as drawn.
// 0609B4F2: the close press of R1 (the direction word) with 0x04, then the turn.
// 0609B526, 0609B604: the far ground play of an odd, an even draw.
// 0609B5C0: the far projectile's second draw test on R0.
// 0609B6A8: the height play. 0609B704: the air-to-air play within 64.0, R1 = 80.0.
// 0609B744: the turn toward the opponent, then the return.
SH2_INNER(st131_cpu_step, 0x0609B38Cu, 0x0609B48Eu, 0x0609B4C0u, 0x0609B4F2u, 0x0609B526u, 0x0609B5C0u,
          0x0609B604u, 0x0609B6A8u, 0x0609B704u, 0x0609B744u)
void st131_cpu_step(sh2_ctx *c, uint32_t e) {
    uint32_t a = c->r[14], o = c->r[13];
    switch ((entry_point)e) {
    case E_START: break;
    case E_HOP: wr16(a + c->r[0], 0x50); goto done;
    case E_RARE_TEST: c->r[4] &= c->r[0]; goto rare_test;
    case E_CLOSE_PRESS: goto close_press;
    case E_FAR_ODD: goto far_odd;
    case E_FAR_TEST: goto far_test;
    case E_FAR_EVEN: goto far_even;
    case E_HEIGHT: goto height;
    case E_AIR_CLOSE: goto air_close;
    case E_TURN: goto turn;
    }
    push_saves(c, st131::SAVES_0609B38C);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    a = c->r[14], o = c->r[13];
    GCALL_ARGS(c, game::F_0606EF58, 0x0609B3A0u, a);
    if ((c->r[0] & 0xFFu) == 0) goto done;
    c->r[12] = absdiff(rd32(a + act::X), rd32(o + act::X));
    c->r[8] = absdiff(rd32(a + act::HEIGHT), rd32(o + act::HEIGHT));
    if (absdiff(rd32(a + act::DEPTH), rd32(o + act::DEPTH)) > 0x00100000u) goto done;
    wr32(c->r[15], (int32_t)rd32(a + act::X) < (int32_t)rd32(o + act::X) ? 0x80u : 0x40u);
    c->r[9] = 4;
    c->r[10] = game::F_0606EEFE;
    c->r[11] = 1;
    if (!(stage_on_floor(a) && stage_on_floor(o))) goto anti_air;

    // Ground play.
    if (c->r[12] > U128 && c->r[12] < U160) {
        GCALL(c, k0::F_06012336, 0x0609B3F6u);
        if ((c->r[0] & 0xFu) == 0) {
            wr16(a + act::HELD, rd32(c->r[15]) | 0x10u);
            goto done;
        }
    }
    if (rd8(a + act::ACTION) == 221) {
        if (c->r[12] >= U128) goto done;
        wr16(a + act::PRESSED, 0x1000);
        goto done;
    }
    GCALL(c, k0::F_06012336, 0x0609B4B8u);
    c->r[4] = 0x3F & c->r[0];
    GCALL(c, k0::F_0601BBBC, 0x0609B4C2u);
rare_test:
    if (c->r[0] == 0) {
        wr8(slot_by_facing(a), 1);
        wr16(a + act::CHANGED, 0x1000);
        goto done;
    }
    GCALL(c, k0::F_06012336, 0x0609B4D0u);
    if (c->r[0] & 1) {
        if (c->r[12] < U48) {
            c->r[1] = rd32(c->r[15]);
        close_press:
            wr16(a + act::HELD, c->r[1]);
            wr16(a + act::PRESSED, 4);
            goto turn;
        }
        if (c->r[12] < U64) {
            wr16(a + act::HELD, 0), wr16(a + act::PRESSED, 1);
            goto turn;
        }
        if (c->r[12] >= U80) goto far_odd;
        wr16(a + act::HELD, 0), wr16(a + act::PRESSED, 4);
        goto turn;
    }
    if (c->r[12] < U48) {
        wr16(a + act::HELD, 0x20), wr16(a + act::PRESSED, 1);
        goto turn;
    }
    if (c->r[12] >= U80) goto far_even;
    wr16(a + act::HELD, 0x20), wr16(a + act::PRESSED, 4);
    goto turn;

far_odd:
    if (c->r[12] < U96) {
        wr16(a + act::HELD, rd32(c->r[15])), wr16(a + act::PRESSED, 1);
        goto turn;
    }
    if (c->r[12] < U128) {
        wr16(a + act::HELD, rd32(c->r[15])), wr16(a + act::PRESSED, 4);
        goto turn;
    }
    if (c->r[12] < U256) {
        GCALL(c, k0::F_06012336, 0x0609B560u);
        GCALL_ARGS(c, k0::F_0601BBBC, 0x0609B56Au, c->r[0] & 0xFu);
        if (c->r[0] == 0) {
            wr8(slot_by_facing(a), 1);
            wr16(a + act::CHANGED, 1);
            goto done;
        }
    }
    if (c->r[12] >= U512) goto anti_air;
    GCALL(c, k0::F_06012336, 0x0609B5B0u);
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609B5BAu, c->r[0] & 0xFu);
far_test:
    if (c->r[0] == 0) {
        wr8(slot_by_facing(a), 1);
        wr16(a + act::CHANGED, 4);
        goto done;
    }
    goto anti_air;

far_even:
    if (c->r[12] < U128) {
        wr8(a + SLOT10, 1), wr16(a + act::CHANGED, 1);
        goto done;
    }
    if (c->r[12] < U256) {
        GCALL(c, k0::F_06012336, 0x0609B626u);
        GCALL_ARGS(c, k0::F_0601BBBC, 0x0609B630u, c->r[0] & 0xFu);
        if (c->r[0] == 0) {
            wr8(a + SLOT10, 1), wr16(a + act::CHANGED, 4);
            goto done;
        }
    }

anti_air:
    if (stage_on_floor(a) && stage_in_air(o)) {
        if (c->r[12] < U96 && c->r[8] < U96) {
            wr8(a + SLOT8, 1), wr16(a + act::CHANGED, 1);
            goto done;
        }
        if (c->r[12] < U128 && c->r[8] < U128) {
            wr8(a + SLOT8, 1), wr16(a + act::CHANGED, 4);
            goto done;
        }
    }

height:
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(o + act::HEIGHT)) {
        if (c->r[12] < U64 && c->r[8] < U80) {
            wr16(a + act::HELD, 0x20), wr16(a + act::PRESSED, 1);
            goto turn;
        }
        if (c->r[8] < U96 && c->r[12] < U128) {
            wr16(a + act::HELD, 0x20), wr16(a + act::PRESSED, 4);
            goto turn;
        }
    }

    // Air-to-air play.
    if (!(stage_in_air(a) && stage_in_air(o) &&
          (int32_t)rd32(o + act::HEIGHT) < (int32_t)rd32(a + act::HEIGHT)))
        goto done;
    if (c->r[12] < U64) {
        c->r[1] = U80;
    air_close:
        if (c->r[8] < c->r[1]) {
            wr16(a + act::HELD, 0), wr16(a + act::PRESSED, 1);
            goto turn;
        }
    }
    if (c->r[12] < U96 && c->r[8] < U96) {
        wr16(a + act::HELD, 0), wr16(a + act::PRESSED, 4);
        goto turn;
    }
    goto done;

turn:
    GCALL_ARGS(c, c->r[10], 0x0609B74Au, a, o);
done:
    c->r[15] += 4;
    pop_saves(c, st131::SAVES_0609B38C);
    RTS(c);
}
