// The computer attack choices of fighter kinds P and Q: from the distances between the controlled
// fighter and its nearest opponent, whether each stands on its floor, and random draws, an attack input
// written over the fighter's pad words (a held word and a newly pressed button), then GAME.BIN's turn
// toward the opponent; or, for two standing fighters 8.0 to 10.0 apart, now and then a jump toward the
// opponent. Kind P lets the difficulty gate its three middle bands of an even draw.
//
// Registers: R14 = the fighter, R13 = the opponent, R12 = |dX|, R10 = |dY|, R8 = 1, R9 = 4, R11 = the
// turn routine (the absolute value while the distances are taken); the frame R14 to R8, PR, then the
// words toward-and-down (+0) and toward (+4) the opponent.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st05vs::SAVES_0609A8F0;
constexpr uint32_t LOCALS = 8;

struct kind {
    bool gated;  // kind P: the difficulty gates the bands 2.0 to 5.0 of an even draw
    uint32_t ret_roll, ret_abs, ret_jump, ret_parity, ret_far_parity, ret_turn;
    uint32_t ret_gate[3];
};
const kind P{true,        0x0609A90Au, 0x0609A91Cu, 0x0609A996u,
             0x0609A9B4u, 0x0609A9B4u, 0x0609ABF4u, {0x0609A9F0u, 0x0609AA1Au, 0x0609AA44u}};
const kind Q{false, 0x0609CFDEu, 0x0609CFF0u, 0x0609D09Au, 0x0609D03Au, 0x0609D0B2u, 0x0609D1B4u, {}};

void done(sh2_ctx *c) {
    c->r[15] += LOCALS;
    pop_saves(c, S);
    RTS(c);
}

// The attack input: the held word and the newly pressed button, then the turn toward the opponent.
void fire(sh2_ctx *c, uint32_t held, uint32_t pressed, uint32_t ret) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[11], ret, c->r[14], c->r[13]);
    done(c);
}

// Kind P's 0609AC00: the last case of both fighters above their floors, (0, 0x04).
void p_last(sh2_ctx *c) {
    fire(c, 0, c->r[9], 0x0609AC0Cu);
}

// From the floors on, the fighter higher than the opponent (kind Q: 0609D1E8), then both above their
// floors with the fighter lower (kind Q: 0609D24C past the floor tests).
enum class from { higher, lower_bands };

void heights(sh2_ctx *c, const kind &k, from at) {
    const uint32_t a = c->r[14], o = c->r[13];
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[10];
    if (at == from::lower_bands) goto lower;
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(o + act::HEIGHT)) {
        if (dx < 0x00300000 && dy < 0x00500000) return fire(c, 0x0020, c->r[8], k.ret_turn);
        if (dx < 0x00600000 && dy < 0x00600000) return fire(c, 0x0020, c->r[9], k.ret_turn);
        return done(c);
    }
    if (!stage_in_air(a) || !stage_in_air(o) ||
        (int32_t)rd32(a + act::HEIGHT) <= (int32_t)rd32(o + act::HEIGHT))
        return done(c);
lower:
    if (dx < 0x00300000 && dy < 0x00500000) return fire(c, 0, c->r[8], k.ret_turn);
    if (dx < 0x00600000 && dy < 0x00600000) {
        if (k.gated) return p_last(c);
        return fire(c, 0, c->r[9], k.ret_turn);
    }
    done(c);
}

// Step 6 from its first case: a standing fighter below an opponent above its floor.
void floors(sh2_ctx *c, const kind &k) {
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[10];
    if (stage_on_floor(c->r[14]) && stage_in_air(c->r[13])) {
        if (dx < 0x00200000 && dy < 0x00600000) return fire(c, rd32(c->r[15]), c->r[8], k.ret_turn);
        if (dx < 0x00400000 && dy < 0x00800000) return fire(c, 0, c->r[9], k.ret_turn);
        if (dx < 0x00600000 && dy > 0x00600000) return fire(c, 0x0020, c->r[9], k.ret_turn);
    }
    heights(c, k, from::higher);
}

// Two fighters on their floors, the parity draw in R0: the close bands.
void close_bands(sh2_ctx *c, const kind &k) {
    const int32_t dx = (int32_t)c->r[12];
    const uint32_t tw = rd32(c->r[15] + 4), td = rd32(c->r[15]);
    if (c->r[0] & 1u) {
        if (dx < 0x00200000) return fire(c, 0, c->r[8], k.ret_turn);
        if (dx < 0x00300000) return fire(c, 0, c->r[9], k.ret_turn);
        if (dx < 0x00400000) return fire(c, tw, c->r[8], k.ret_turn);
        if (dx < 0x00500000) return fire(c, tw, c->r[9], k.ret_turn);
        return floors(c, k);
    }
    if (dx < 0x00200000) return fire(c, 0x0020, c->r[8], k.ret_turn);
    if (!k.gated) {
        if (dx < 0x00300000) return fire(c, td, c->r[8], k.ret_turn);
        if (dx < 0x00400000) return fire(c, 0x0020, c->r[9], k.ret_turn);
        if (dx < 0x00500000) return fire(c, td, c->r[9], k.ret_turn);
        return floors(c, k);
    }
    // Kind P: from the band of dX on, a band taken at difficulty 2, or at difficulty 1 when a fresh
    // draw has its low 4 bits clear; a band not taken passes on to the next.
    static const int32_t LIMIT[3] = {0x00300000, 0x00400000, 0x00500000};
    for (int band = 0; band < 3; ++band) {
        if ((int32_t)c->r[12] >= LIMIT[band]) continue;
        const uint32_t difficulty = rd8(k0::DIFFICULTY);
        bool take = difficulty == 2;
        if (difficulty == 1) {
            GRANDOM(c, k.ret_gate[band]);
            take = (c->r[0] & 0x0Fu) == 0;
        }
        if (!take) continue;
        const uint32_t t = rd32(c->r[15]);
        if (band == 0) return fire(c, t, c->r[8], k.ret_turn);
        if (band == 1) return fire(c, 0x0020, c->r[9], k.ret_turn);
        return fire(c, t, c->r[9], k.ret_turn);
    }
    floors(c, k);
}

// Two fighters on their floors beyond 8.0 (kind Q: 0609D088): the jump toward the opponent one time in
// 16 below 10.0 (the held word only, no turn), then the parity draw.
void far(sh2_ctx *c, const kind &k) {
    if ((int32_t)c->r[12] < 0x00A00000) {
        GRANDOM(c, k.ret_jump);
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) | 0x0010u);
            return done(c);
        }
    }
    GRANDOM(c, k.ret_far_parity);
    close_bands(c, k);
}

void choose(sh2_ctx *c, const kind &k) {
    push_saves(c, S);
    c->r[15] -= LOCALS;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, k.ret_roll, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return done(c);
    c->r[11] = k0::F_0601BBBC;
    GCALL_ARGS(c, c->r[11], k.ret_abs, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, c->r[11], k.ret_abs + 0x0Eu, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    c->r[10] = c->r[0];
    GCALL_ARGS(c, c->r[11], k.ret_abs + 0x1Cu, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    if ((int32_t)c->r[0] > 0x00100000) return done(c);
    {
        const uint32_t toward =
            (int32_t)rd32(c->r[14] + act::X) >= (int32_t)rd32(c->r[13] + act::X) ? 0x0040u : 0x0080u;
        wr32(c->r[15] + 4, toward);
        wr32(c->r[15], toward + 0x0020u);
    }
    c->r[8] = 1;
    c->r[9] = 4;
    c->r[11] = game::F_0606EEFE;
    if (!stage_on_floor(c->r[14]) || !stage_on_floor(c->r[13])) return floors(c, k);
    if ((int32_t)c->r[12] > 0x00800000) return far(c, k);
    GRANDOM(c, k.ret_parity);
    close_bands(c, k);
}

}  // namespace

// 0609A8F0: kind P's attack choice of control task R4 against its nearest opponent (+16).
SH2_ENTRY void st05vs_0609A8F0(sh2_ctx *c) {
    choose(c, P);
}
// 0609AC00: its last outcome, (0, 0x04) and the turn (the registers and the frame as above).
SH2_ENTRY void st05vs_0609AC00(sh2_ctx *c) {
    p_last(c);
}

// 0609CFC4: kind Q's attack choice of control task R4.
SH2_ENTRY void st05vs_0609CFC4(sh2_ctx *c) {
    choose(c, Q);
}
// 0609D088: two fighters on their floors beyond 8.0: the jump roll, the parity draw and on.
SH2_ENTRY void st05vs_0609D088(sh2_ctx *c) {
    far(c, Q);
}
// 0609D1E8: the fighter higher up than the opponent, then the floor tests of both above their floors.
SH2_ENTRY void st05vs_0609D1E8(sh2_ctx *c) {
    heights(c, Q, from::higher);
}
// 0609D24C: both above their floors with the fighter lower down: the bands of dX and dY.
SH2_ENTRY void st05vs_0609D24C(sh2_ctx *c) {
    heights(c, Q, from::lower_bands);
}
