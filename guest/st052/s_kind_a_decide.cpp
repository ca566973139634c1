// Actor kind A's computer decisions against the nearest opponent: after the actor's success roll and
// within a depth band, by the distance, the heights above the floors and random draws, simulated pad
// words (most of them turned toward the opponent by GAME.BIN afterwards) or a completed command slot.
//
// Inside: R14 = the actor A, R13 = the opponent O, R12 = dx, R8 = dh, R9 = 4, R10 = GAME.BIN's turn
// toward O, R11 = 1, the frame's word L = the held direction toward O.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/s_kind_ab.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

enum from : uint32_t {
    // 0609D240: the decisions of control record R4; 0609D24C past the pushes of R14 to R9.
    D_TOP = 0x0609D240u,
    D_PUSHED = 0x0609D24Cu,
    // 0609D2FA: held 0x0050 (the jump away from an opponent ahead on the other side), then the exit.
    D_JUMP_AWAY = 0x0609D2FAu,
    // 0609D4C8: the far band's second draw (R0 = the random number, R3 = the absolute value, R4 = 15).
    D_FAR_DRAW = 0x0609D4C8u,
    // 0609D5C0: the actor above its opponent (R4 = O's height, T = dx at least 3.0).
    D_ABOVE = 0x0609D5C0u,
};

constexpr uint32_t TOWARD = KIND_AB_TOWARD, BY_FACING = KIND_AB_BY_FACING;

// The bands without a draw: odd answers close in, even answers from 3.0 to 5.0.
constexpr kind_ab_band ODD_NEAR[] = {{0x00380000, TOWARD, 4}, {0x00500000, 0, 1}, {0x00600000, TOWARD, 4}};
constexpr kind_ab_band EVEN_NEAR[] = {{0x00300000, 0, 4}, {0x00400000, 0x20, 1}, {0x00500000, 0x20, 4}};

bool before(uint32_t a, uint32_t o) {
    return (int32_t)rd32(a + act::X) < (int32_t)rd32(o + act::X);
}

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st052::SAVES_0609D240);
    RTS(c);
}

}  // namespace

SH2_INNER(st052_kind_a_decide, 0x0609D240u, 0x0609D24Cu, 0x0609D2FAu, 0x0609D4C8u, 0x0609D5C0u)
void st052_kind_a_decide(sh2_ctx *c, uint32_t at) {
    const sh2_saves &S = st052::SAVES_0609D240;
    uint32_t held = 0, pressed = 0, flag = 0, changed = 0;
    bool turn_after_flag = false;
    int32_t dx = 0;
    switch (at) {
    case D_JUMP_AWAY: goto jump_away;
    case D_FAR_DRAW: goto far_draw;
    case D_ABOVE: goto above;
    default: break;
    }
    push_saves(c, S, at == D_PUSHED ? 6 : 0);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609D25Cu, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609D26Cu);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609D27Au);
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609D288u);
    if ((int32_t)c->r[0] > 0x00100000) return leave(c);
    wr32(c->r[15], before(c->r[14], c->r[13]) ? 0x80u : 0x40u);
    c->r[9] = 4, c->r[10] = game::F_0606EEFE, c->r[11] = 1;
    if (!kind_ab_grounded(c->r[14]) || !kind_ab_grounded(c->r[13])) goto air;
    dx = (int32_t)c->r[12];
    if (dx > 0x00800000 && dx < 0x00A00000) {
        GRANDOM(c, 0x0609D2C6u);
        if ((c->r[0] & 0x0Fu) == 0) {
            if (before(c->r[14], c->r[13])) {
                wr16(c->r[14] + act::HELD, 0x0090);
                return leave(c);
            }
        jump_away:
            wr16(c->r[14] + act::HELD, 0x0050);
            return leave(c);
        }
    }
    GRANDOM(c, 0x0609D30Au);
    dx = (int32_t)c->r[12];
    if (c->r[0] & 1u) {
        if (const kind_ab_band *b = kind_ab_band_of(ODD_NEAR, dx)) {
            held = b->held, pressed = b->pressed;
            goto press;
        }
        if (dx < 0x00C00000) {
            GRANDOM(c, 0x0609D36Au);
            GABS(c, c->r[0] & 0x0Fu, 0x0609D372u);
            if (c->r[0] == 0) {
                flag = kind_ab_done_of(10);
                changed = before(c->r[14], c->r[13]) ? 2 : 4;
                turn_after_flag = true;
                goto set_flag;
            }
        }
        if ((int32_t)c->r[12] < 0x02000000 && (int32_t)rds16(c->r[14] + act::GAUGE) > 64) {
            GRANDOM(c, 0x0609D3B0u);
            GABS(c, c->r[0] & 0x07u, 0x0609D3B8u);
            if (c->r[0] == 0) {
                flag = BY_FACING | kind_ab_done_of(16), changed = 0x1000;
                goto set_flag;
            }
        }
        goto air;
    }
    if (dx < 0x00380000) {
        GRANDOM(c, 0x0609D3E6u);
        GABS(c, c->r[0] & 0x0Fu, 0x0609D3EEu);
        if (c->r[0] == 0) {
            flag = kind_ab_done_of(11), changed = 0;
            turn_after_flag = true;
            goto set_flag;
        }
    }
    dx = (int32_t)c->r[12];
    if (const kind_ab_band *b = kind_ab_band_of(EVEN_NEAR, dx)) {
        held = b->held, pressed = b->pressed;
        goto press;
    }
    if (dx < 0x00800000) {
        GRANDOM(c, 0x0609D46Cu);
        GABS(c, c->r[0] & 0x0Fu, 0x0609D474u);
        if (c->r[0] == 0) {
            flag = BY_FACING | kind_ab_done_of(14), changed = 1;
            goto set_flag;
        }
    }
    if ((int32_t)c->r[12] >= 0x01000000) goto air;
    GRANDOM(c, 0x0609D4C2u);
    c->r[3] = k0::F_0601BBBC;
    c->r[4] = 15;
far_draw:
    c->r[4] &= c->r[0];
    GCALL(c, c->r[3], 0x0609D4CEu);
    if (c->r[0] == 0) {
        flag = BY_FACING | kind_ab_done_of(14), changed = 4;
        goto set_flag;
    }
    if ((int32_t)c->r[12] < 0x00C00000) {
        held = TOWARD, pressed = 1;
        goto press;
    }
air:
    dx = (int32_t)c->r[12];
    if (kind_ab_grounded(c->r[14]) && kind_ab_airborne(c->r[13])) {
        if (dx < 0x00200000) {
            GRANDOM(c, 0x0609D51Au);
            GABS(c, c->r[0] & 0x0Fu, 0x0609D522u);
            if (c->r[0] == 0) {
                flag = kind_ab_done_of(10), changed = 1;
                turn_after_flag = true;
                goto set_flag;
            }
        }
        dx = (int32_t)c->r[12];
        if (dx < 0x00400000 && (int32_t)c->r[8] < 0x00600000) {
            flag = BY_FACING | kind_ab_done_of(8), changed = 1;
            goto set_flag;
        }
        if (dx < 0x00800000 && (int32_t)c->r[8] < 0x00800000) {
            flag = BY_FACING | kind_ab_done_of(8), changed = 4;
            goto set_flag;
        }
    }
    {
        const int32_t ha = (int32_t)rd32(c->r[14] + act::HEIGHT), ho = (int32_t)rd32(c->r[13] + act::HEIGHT);
        if (ha < ho) {
            c->r[4] = (uint32_t)ho;
            c->t = (int32_t)c->r[12] >= 0x00300000;
            goto above;
        }
        if (!kind_ab_airborne(c->r[14]) || !kind_ab_airborne(c->r[13]) || ha <= ho) return leave(c);
        dx = (int32_t)c->r[12];
        const int32_t dh = (int32_t)c->r[8];
        if (dx < 0x00400000) {
            if (dh >= 0x00600000) return leave(c);
            held = 0, pressed = 1;
            goto press;
        }
        if (dx < 0x00700000 && dh < 0x00600000) {
            held = 0, pressed = 4;
            goto press;
        }
        return leave(c);
    }
above:
    if (!c->t && (int32_t)c->r[8] < 0x00500000) {
        held = 0x20, pressed = 1;
        goto press;
    }
    if ((int32_t)c->r[12] < 0x00500000 && (int32_t)c->r[8] < 0x00600000) {
        held = 0x20, pressed = 4;
        goto press;
    }
    return leave(c);
press:
    wr16(c->r[14] + act::HELD, held == TOWARD ? rd32(c->r[15]) : held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[10], 0x0609D59Cu, c->r[14], c->r[13]);
    return leave(c);
set_flag:
    kind_ab_complete(c->r[14], flag, changed, c->r[11]);
    if (turn_after_flag) GCALL_ARGS(c, c->r[10], 0x0609D5B4u, c->r[14], c->r[13]);
    leave(c);
}
