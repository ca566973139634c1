// The attack, air attack and command checks of the stage's character kinds A and B: the pending step
// and hop requests, then the ground attacks by the held directions and the pressed buttons; in the air
// the air attacks; kind B's completed rush commands. Each returns R0 with a non-zero low byte when it
// started an action.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609B4C0 holds the kernel's R0 = 1.
SH2_SAME(0x0609B4C0, m_0krnl_06016652)

namespace {

constexpr uint32_t STEP_R = 298, STEP_L = 302, HOP = 306;  // request bytes, 1 = pending
constexpr uint32_t RUSH_R = 322, RUSH_L = 326;             // completed flags of command slots 8 and 9
constexpr uint32_t HELD = 418, PRESSED = 420;              // pad words
constexpr uint32_t B1 = 1, B4 = 4;                         // buttons of the pressed word

// The requests of the attack checks: R0 = the result when one was served (the step or hop setter
// called), else false. `step` and `hop` are the kind's setters.
#define SERVE_REQUESTS(c, step, hop, result_of, base, saves, frame)                                          \
    do {                                                                                                     \
        const uint32_t a_ = rd8((c)->r[14] + act::ACTION);                                                   \
        uint32_t req_ = HOP;                                                                                 \
        if (a_ != 23) {                                                                                      \
            if (rd8((c)->r[14] + STEP_R) == 1) {                                                             \
                req_ = STEP_R;                                                                               \
                wr8((c)->r[14] + act::FACING, 0);                                                            \
            } else if (rd8((c)->r[14] + STEP_L) == 1) {                                                      \
                req_ = STEP_L;                                                                               \
                wr8((c)->r[14] + act::FACING, 1);                                                            \
            } else if (a_ == 24) {                                                                           \
                break;                                                                                       \
            }                                                                                                \
        }                                                                                                    \
        if (req_ == HOP && rd8((c)->r[14] + HOP) != 1) break;                                                \
        GCALL_ARGS(c, req_ == HOP ? (hop) : (step), (base) + (req_ == HOP ? 0x50u : 0x30u), (c)->r[14]);     \
        wr8((c)->r[14] + req_, 0);                                                                           \
        (c)->r[0] = result_of(req_);                                                                         \
        (c)->r[15] += (frame);                                                                               \
        pop_saves(c, saves);                                                                                 \
        RTS(c);                                                                                              \
    } while (0)

uint32_t request_offset(uint32_t r) {
    return r;
}
uint32_t one(uint32_t) {
    return 1;
}

enum a_entry : uint32_t {
    // 0609A7A0: kind A's attack check, R4 = the actor.
    A_START = 0x0609A7A0u,
    // 0609A860: kind A's attack check from its left-direction test (T = 1: not held; R6, R7 the buttons).
    A_LEFT = 0x0609A860u,
};

}  // namespace

SH2_INNER(st061_kind_a_attack, 0x0609A7A0u, 0x0609A860u)
void st061_kind_a_attack(sh2_ctx *c, uint32_t e) {
    if (e == A_LEFT) goto left;
    push_saves(c, st061::SAVES_0609A7A0);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    SERVE_REQUESTS(c, st061::F_0609A8E8, st061::F_0609A918, request_offset, 0x0609A7A0u,
                   st061::SAVES_0609A7A0, 4);
    wr16(c->r[15], rd16(c->r[14] + HELD) & 0xF0u);
    c->r[6] = rd16(c->r[14] + PRESSED) & B1;
    c->r[7] = rd16(c->r[14] + PRESSED) & B4;
    c->r[0] = rd16(c->r[15]);
    if (c->r[0] == 0 || c->r[0] == 0x20) {
        if (c->r[6]) {
            GCALL_ARGS(c, game::F_0606AF70, 0x0609A836u, c->r[14]);
            goto started;
        }
        if (c->r[7]) {
            GCALL_ARGS(c, game::F_0606AF0C, 0x0609A842u, c->r[14]);
            goto started;
        }
    }
    if (rd16(c->r[15]) & 0x80) goto leap;
    c->t = (rd16(c->r[15]) & 0x40) == 0;
left:
    if (c->t) goto none;
leap:
    if (c->r[6]) {
        GCALL_ARGS(c, st061::F_0609A94C, 0x0609A86Eu, c->r[14]);
        goto started;
    }
    if (c->r[7]) {
        GCALL_ARGS(c, st061::F_0609A98A, 0x0609A87Au, c->r[14]);
        goto started;
    }
none:
    c->r[0] = 0;
    goto leave;
started:
    c->r[0] = 1;
leave:
    c->r[15] += 4;
    pop_saves(c, st061::SAVES_0609A7A0);
    RTS(c);
}

// 0609A886: kind A's air attack check, R4 = the actor.
SH2_ENTRY void st061_0609A886(sh2_ctx *c) {
    push_saves(c, st061::SAVES_0609A886);
    c->r[5] = rd16(c->r[4] + PRESSED);
    if (c->r[5] & B1) {
        GCALL(c, game::F_0606B100, 0x0609A896u);
    } else if (c->r[5] & B4) {
        GCALL(c, game::F_0606B0BC, 0x0609A8A2u);
    } else {
        c->r[0] = 0;
        pop_saves(c, st061::SAVES_0609A886);
        RTS(c);
    }
    c->r[0] = 1;
    pop_saves(c, st061::SAVES_0609A886);
    RTS(c);
}

// 0609B2D0: kind B's attack check, R4 = the actor.
SH2_ENTRY void st061_0609B2D0(sh2_ctx *c) {
    push_saves(c, st061::SAVES_0609B2D0);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    SERVE_REQUESTS(c, st061::F_0609AD9A, st061::F_0609ADD0, one, 0x0609B2D0u, st061::SAVES_0609B2D0, 0);
    c->r[12] = rd16(c->r[14] + HELD) & 0xF0u;
    c->r[11] = rd16(c->r[14] + PRESSED);
    if (c->r[12] == 0) {
        if (c->r[11] & B1) {
            GCALL_ARGS(c, game::F_0606AF70, 0x0609B36Cu, c->r[14]);
        } else if (c->r[11] & B4) {
            GCALL_ARGS(c, game::F_0606AF0C, 0x0609B378u, c->r[14]);
        } else {
            goto none;
        }
    } else if (c->r[12] == 0x80 || c->r[12] == 0x40) {
        if (c->r[11] & B1) {
            GCALL_ARGS(c, game::F_0606AFA2, 0x0609B392u, c->r[14]);
        } else if (c->r[11] & B4) {
            GCALL_ARGS(c, game::F_0606AF3E, 0x0609B39Eu, c->r[14]);
            c->r[5] = game::BOX_REQUEST;
            wr8(c->r[5] + 4, 0xB8);
            wr8(c->r[5] + 5, 0x1A);
            const int16_t box[] = {8, -30, 0, 32, 4, 8, 0, 0, 0};
            for (uint32_t i = 0; i < 9; ++i) wr16(c->r[5] + 6 + 2 * i, (uint16_t)box[i]);
            GCALL_ARGS(c, game::F_0606E0E0, 0x0609B3E2u, c->r[14], c->r[5]);
        } else {
            goto none;
        }
    } else if (c->r[12] == 0x20) {
        if (c->r[11] & B1) {
            GCALL_ARGS(c, game::F_0606B058, 0x0609B3FAu, c->r[14]);
        } else if (c->r[11] & B4) {
            GCALL_ARGS(c, st061::F_0609AEF4, 0x0609B406u, c->r[14]);
        } else {
            goto none;
        }
    } else if (rd16(c->r[14] + HELD) & 0x20) {
        if (c->r[11] & B1) {
            GCALL_ARGS(c, st061::F_0609AF2C, 0x0609B420u, c->r[14]);
        } else if (c->r[11] & B4) {
            GCALL_ARGS(c, st061::F_0609AF64, 0x0609B42Cu, c->r[14]);
        } else {
            goto none;
        }
    } else {
        goto none;
    }
    c->r[0] = 1;
    pop_saves(c, st061::SAVES_0609B2D0);
    RTS(c);
none:
    c->r[0] = 0;
    pop_saves(c, st061::SAVES_0609B2D0);
    RTS(c);
}

namespace {

enum b_air_entry : uint32_t {
    // 0609B45C: kind B's air attack check, R4 = the actor.
    B_START = 0x0609B45Cu,
    // 0609B480: kind B's high air attack of button 1.
    B_HIGH_B1 = 0x0609B480u,
    // 0609B48E: kind B's high air attack of button 4 (R6 = its bit).
    B_HIGH_B4 = 0x0609B48Eu,
};

}  // namespace

// Kind B's air attacks: low ones while bit 0x20 is not held, high ones while it is.
SH2_INNER(st061_kind_b_air, 0x0609B45Cu, 0x0609B480u, 0x0609B48Eu)
void st061_kind_b_air(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case B_START: break;
    case B_HIGH_B1: goto high_b1;
    case B_HIGH_B4: goto high_b4;
    }
    push_saves(c, st061::SAVES_0609B45C);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + HELD));
    c->r[5] = rd16(c->r[4] + PRESSED);
    c->r[6] = c->r[5] & B4;
    if (rd16(c->r[15]) & 0x20) {
        if (c->r[5] & B1) goto high_b1;
        goto high_b4;
    }
    if (c->r[5] & B1) {
        GCALL(c, game::F_0606B100, 0x0609B476u);
        goto started;
    }
    if (c->r[6]) {
        GCALL(c, game::F_0606B0BC, 0x0609B4A6u);
        c->r[15] += 4;
        pop_saves(c, st061::SAVES_0609B45C);
        GJUMP(c, st061::F_0609B4C0);
    }
    goto none;
high_b1:
    GCALL(c, game::F_0606B122, 0x0609B486u);
    goto started;
high_b4:
    if (c->r[6] == 0) goto none;
    GCALL(c, game::F_0606B0DE, 0x0609B494u);
started:
    c->r[0] = 1;
    goto leave;
none:
    c->r[0] = 0;
leave:
    c->r[15] += 4;
    pop_saves(c, st061::SAVES_0609B45C);
    RTS(c);
}

// Kind B's command check: a completed rush command to the right (slot 8) or the left (slot 9).
// 0609B4CE: kind B's command check, R4 = the actor.
// 0609B4F2: its slot-9 test (R0 = the flag's offset, R13 = 0, R14 = the actor).
SH2_INNER(st061_kind_b_command, 0x0609B4CEu, 0x0609B4F2u)
void st061_kind_b_command(sh2_ctx *c, uint32_t entry) {
    const bool slot9 = entry == 0x0609B4F2u;
    if (slot9) goto left;
    push_saves(c, st061::SAVES_0609B4CE);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd8(c->r[14] + RUSH_R) == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        GCALL_ARGS(c, st061::F_0609AFA2, 0x0609B4E6u, c->r[14]);
        wr8(c->r[14] + RUSH_R, c->r[13]);
        goto started;
    }
    c->r[0] = RUSH_L;
left:
    if (rd8(c->r[14] + c->r[0]) != 1) {
        c->r[0] = 0;
        goto leave;
    }
    wr8(c->r[14] + act::FACING, 1);
    GCALL_ARGS(c, st061::F_0609AFA2, 0x0609B500u, c->r[14]);
    wr8(c->r[14] + RUSH_L, c->r[13]);
started:
    c->r[0] = 1;
leave:
    pop_saves(c, st061::SAVES_0609B4CE);
    RTS(c);
}

#undef SERVE_REQUESTS
