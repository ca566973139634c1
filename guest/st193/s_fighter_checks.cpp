// The fighters' ground and air checks, R4 = the actor: the leaping fighter's and the caster's dash,
// the flying fighter's run, their hop backs and ground attacks, and the three air checks (the same
// steps); at most one action started from the recogniser's completed slots 2, 3 and 4 and the held and
// newly pressed pad words; R0 = 1 when one started, else 0. The return points of the calls are chosen
// inside each routine. The ground and air checks keep their halfword in a word below the saves, which
// keeps the stack on the longword boundary the callees' pushes need.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st193/st193.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DONE_2 = act::COMMANDS + 4 * 2 + 2, DONE_3 = act::COMMANDS + 4 * 3 + 2,
                   DONE_4 = act::COMMANDS + 4 * 4 + 2;

// Action 161's attack box request (the caster's), fields +4 .. +22 in the order written.
struct box_field {
    uint8_t at, width;
    uint16_t v;
};
constexpr box_field BOX_161[] = {{4, 1, 184}, {5, 1, 28},      {6, 2, 8},   {8, 2, 0xFFD0},
                                 {10, 2, 0},  {12, 2, 32},     {14, 2, 16}, {16, 2, 8},
                                 {18, 2, 2},  {20, 2, 0xFFC0}, {22, 2, 0}};

// The dashes from slots 2 (facing 0) and 3 (facing 1), not while dashing (23), then the hop back from
// slot 4, not while hopping back (24): R14 = the actor, R13 = 0, R11 = 1; the calls return at ret, ret +
// 0x16 and ret + 0x2E. `started` when one was called; false when the routine ended in a callee.
bool slot_moves(sh2_ctx *c, uint32_t dash, uint32_t hop, uint32_t ret, bool &started) {
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    uint32_t to = 0, slot = 0;
    if (action != 23 && rd8(c->r[14] + DONE_2) == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        to = dash, slot = DONE_2;
    } else if (action != 23 && rd8(c->r[14] + DONE_3) == 1) {
        wr8(c->r[14] + act::FACING, c->r[11]);
        to = dash, slot = DONE_3, ret += 0x16u;
    } else if (action != 24 && rd8(c->r[14] + DONE_4) == 1) {
        to = hop, slot = DONE_4, ret += 0x2Eu;
    } else {
        return true;
    }
    c->r[4] = c->r[14];
    GCALL_BOOL(c, to, ret);
    wr8(c->r[14] + slot, c->r[13]);
    started = true;
    return true;
}

}  // namespace

// 0609AEDA: the leaping fighter's ground check (frame R14, R13, R12, R11, PR and a word holding the held
// direction D; R14 = the actor, R13 = 0, R11 = 1). 0609AFD8: the end of action 161's branch, its box
// request's last eight halfwords taken from R0 = -48, R13 = 0, R11 = 32 and R5 = 8, then R3 called with
// the actor and the request (R4 = the request). 0609B03E: the exit with R0 = 0 (the frame and its word).
SH2_INNER(st193_leaper_ground_check, 0x0609AEDAu, 0x0609AFD8u, 0x0609B03Eu)
void st193_leaper_ground_check(sh2_ctx *c, uint32_t e) {
    uint32_t to = 0, d = 0, h = 0, p = 0;
    bool moved = false;
    if (e == 0x0609AFD8u) goto box_end;
    if (e == 0x0609B03Eu) goto nothing;
    push_saves(c, st193::SAVES_0609DA0E);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    h = (uint32_t)rds16(c->r[14] + act::HELD);
    wr16(c->r[15], h & 0xF0u);
    if (!slot_moves(c, st193::F_0609A166, st193::F_0609A198, 0x0609AF08u, moved)) return;
    if (moved) goto started;
    d = rd16(c->r[15]);
    p = (uint32_t)rds16(c->r[14] + act::PRESSED);
    if (d == 0) {
        to = (p & 0x01u) ? game::F_0606AF70 : (p & 0x04u) ? game::F_0606AF0C : 0;
    } else if (d == 0x80u || d == 0x40u) {
        if (p & 0x01u) {
            to = game::F_0606AFA2;
        } else if (p & 0x04u) {
            c->r[4] = c->r[14];
            GCALL(c, st193::F_0609A1D2, 0x0609AFBEu);
            c->r[4] = game::BOX_REQUEST;
            wr8(c->r[4] + 4, 184);
            wr8(c->r[4] + 5, 26);
            c->r[5] = 8;
            wr16(c->r[4] + 6, c->r[5]);
            c->r[0] = 0xFFFFFFD0u;
            c->r[11] = 32;
            c->r[3] = game::F_0606E0E0;
            goto box_end;
        }
    } else if (d == 0x20u) {
        to = (p & 0x01u) ? game::F_0606B058 : (p & 0x04u) ? game::F_0606AFD4 : 0;
    }
    if (to == 0 && (h & 0x20u)) to = (p & 0x01u) ? game::F_0606B058 : (p & 0x04u) ? game::F_0606AFD4 : 0;
    if (to == 0) goto nothing;
    c->r[4] = c->r[14];
    GCALL(c, to, 0x0609B034u);
    goto started;
box_end:
    wr16(c->r[4] + 8, c->r[0]);
    wr16(c->r[4] + 10, c->r[13]);
    wr16(c->r[4] + 12, c->r[11]);
    wr16(c->r[4] + 14, c->r[5]);
    wr16(c->r[4] + 16, c->r[5]);
    wr16(c->r[4] + 18, c->r[11]);
    wr16(c->r[4] + 20, c->r[13]);
    wr16(c->r[4] + 22, c->r[13]);
    c->r[5] = c->r[4];
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609AFF8u);
started:
    c->r[0] = 1;
    goto leave;
nothing:
    c->r[0] = 0;
leave:
    c->r[15] += 4;
    pop_saves(c, st193::SAVES_0609DA0E);
    RTS(c);
}

// 0609DA0E: the ground check (frame R14, R13, R12, R11, PR and a word holding the held direction D).
// 0609DAF0: its end for D = 0x80 or 0x40 with 0x01 not newly pressed (R4 = pressed & 4, R5 = pressed & 1,
// R6 = the held word, R12 = D, R13 = 0, R14 = the actor).
SH2_INNER(st193_caster_ground_check, 0x0609DA0Eu, 0x0609DAF0u)
void st193_caster_ground_check(sh2_ctx *c, uint32_t e) {
    uint32_t to = 0, d = 0;
    bool moved = false;
    if (e == 0x0609DAF0u) goto sideways;
    push_saves(c, st193::SAVES_0609DA0E);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    wr16(c->r[15], rds16(c->r[14] + act::HELD) & 0xF0u);
    if (!slot_moves(c, st193::F_0609C156, st193::F_0609C188, 0x0609DA3Cu, moved)) return;
    if (moved) goto started;
    c->r[12] = rd16(c->r[15]);
    c->r[6] = (uint32_t)rds16(c->r[14] + act::HELD);
    d = (uint32_t)rds16(c->r[14] + act::PRESSED);
    c->r[5] = d & 0x01u;
    c->r[4] = d & 0x04u;
    if (c->r[12] == 0) {
        to = c->r[5] ? game::F_0606AF70 : c->r[4] ? game::F_0606AF0C : 0;
    } else if (c->r[12] == 0x80u || c->r[12] == 0x40u) {
        if (c->r[5]) {
            to = game::F_0606AFA2;
        } else {
            goto sideways;
        }
    } else if (c->r[12] == 0x20u || (c->r[6] & 0x20u)) {
        to = c->r[5] ? game::F_0606B058 : c->r[4] ? game::F_0606AFD4 : 0;
    }
    if (to == 0) goto nothing;
    c->r[4] = c->r[14];
    GCALL(c, to, 0x0609DAE8u);
    goto started;
sideways:
    if (c->r[4] == 0) goto nothing;
    c->r[4] = c->r[14];
    GCALL(c, st193::F_0609C1F6, 0x0609DAFCu);
    for (const box_field &b : BOX_161) {
        if (b.width == 1) {
            wr8(game::BOX_REQUEST + b.at, b.v);
        } else {
            wr16(game::BOX_REQUEST + b.at, b.v);
        }
    }
    c->r[4] = c->r[14];
    c->r[5] = game::BOX_REQUEST;
    GCALL(c, game::F_0606E0E0, 0x0609DB9Eu);
started:
    c->r[0] = 1;
    goto leave;
nothing:
    c->r[0] = 0;
leave:
    c->r[15] += 4;
    pop_saves(c, st193::SAVES_0609DA0E);
    RTS(c);
}

// The air check's steps (frame PR and a word holding the held pad word; R4 stays the actor): guard 60,
// else 178 from 0x01, else 177 (down held) or 176 from 0x04.
static void air_check(sh2_ctx *c, uint32_t ret) {
    push_saves(c, st193::SAVES_0609DBB6);
    c->r[15] -= 4;
    wr16(c->r[15], rds16(c->r[4] + act::HELD));
    const uint32_t held = (uint32_t)rds16(c->r[15]);
    const uint32_t pressed = (uint32_t)rds16(c->r[4] + act::PRESSED);
    uint32_t to = 0;
    if (held & 0x02u) {
        to = game::F_0606AED8;
    } else if (pressed & 0x01u) {
        to = game::F_0606B100;
    } else if (pressed & 0x04u) {
        to = (held & 0x20u) ? game::F_0606B0DE : game::F_0606B0BC;
    }
    c->r[0] = 0;
    if (to != 0) {
        GCALL(c, to, ret);
        c->r[0] = 1;
    }
    c->r[15] += 4;
    pop_saves(c, st193::SAVES_0609DBB6);
    RTS(c);
}

// 0609B050: the leaping fighter's air check. 0609B0E4: its end for action 176 (R3 = the setter, R4 = the
// actor): the call, then R0 = 1 and the frame released.
SH2_INNER(st193_leaper_air_check, 0x0609B050u, 0x0609B0E4u)
void st193_leaper_air_check(sh2_ctx *c, uint32_t e) {
    if (e != 0x0609B0E4u) {
        air_check(c, 0x0609B0E8u);
        return;
    }
    GCALL(c, c->r[3], 0x0609B0E8u);
    c->r[0] = 1;
    c->r[15] += 4;
    pop_saves(c, st193::SAVES_0609DBB6);
    RTS(c);
}

// 0609DBB6: the caster's air check.
SH2_ENTRY void st193_0609DBB6(sh2_ctx *c) {
    air_check(c, 0x0609DC2Au);
}

// 0609F6A4: the flying fighter's run, hop back and ground attack check (frame R14, R13, R12, PR): the run
// from slots 2 and 3 (not while running), the hop back from slot 4 (not while hopping back), then by the
// direction nibble taken at entry the ground attacks 163 or 160 (sideways) and 162 or 160 (none).
SH2_ENTRY void st193_0609F6A4(sh2_ctx *c) {
    push_saves(c, st193::SAVES_0609F6A4);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = rds16(c->r[14] + act::HELD) & 0xF0u;
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    uint32_t to = 0, slot = 0, ret = 0;
    int facing = -1;
    if (action != 23 && rd8(c->r[14] + DONE_2) == 1) {
        to = st193::F_0609E7F2, slot = DONE_2, facing = 0, ret = 0x0609F6CEu;
    } else if (action != 23 && rd8(c->r[14] + DONE_3) == 1) {
        to = st193::F_0609E7F2, slot = DONE_3, facing = 1, ret = 0x0609F6E8u;
    } else if (action != 24 && rd8(c->r[14] + DONE_4) == 1) {
        to = st193::F_0609E8B4, slot = DONE_4, ret = 0x0609F700u;
    } else {
        const uint32_t p = (uint32_t)rds16(c->r[14] + act::PRESSED);
        const uint32_t d = c->r[12];
        if (d == 0x40u || d == 0x80u || d == 0) {
            to = (p & 0x01u) ? (d ? game::F_0606AFA2 : game::F_0606AF70) : (p & 0x04u) ? game::F_0606AF0C : 0;
        }
        ret = 0x0609F76Cu;
    }
    c->r[0] = 0;
    if (to != 0) {
        if (facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)facing);
        c->r[4] = c->r[14];
        GCALL(c, to, ret);
        if (slot != 0) wr8(c->r[14] + slot, c->r[13]);
        c->r[0] = 1;
    }
    pop_saves(c, st193::SAVES_0609F6A4);
    RTS(c);
}

// 0609F78C: the flying fighter's air check.
SH2_ENTRY void st193_0609F78C(sh2_ctx *c) {
    air_check(c, 0x0609F81Eu);
}
