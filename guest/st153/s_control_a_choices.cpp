// Control task A's two move choices. The attack choice: after the success roll and within 16.0 in depth,
// ground rules for two actors on their floors (a jump toward a far opponent, the rush command, presses
// by distance and the dash commands by draws), else the air rules (an anti-air press, presses from above
// and from below in the air). The keep-away choice: held bits that keep the opponent 96.0 to 192.0 away
// in X and 96.0 to 128.0 in height and close the depth, then after the success roll the dash commands by
// draws or a press by distance; with the gauge below a quarter only a crouch.
//
// Attack choice registers: R14 = the actor, R13 = the opponent, R12 = |dX|, R9 = |dY|, R8 = 1, R10 = 4,
// R11 = the turn routine (the absolute value while the distances are taken); the frame R14 to R8, PR,
// then the words toward (+0) and toward-and-down (+4). Keep-away: the same but R10 = |dZ|, no words.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st153/st153.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LOCALS = 8;
// The completed flags of command slots 2, 3, 8, 10 and 11.
constexpr uint32_t SLOT2 = 298, SLOT3 = 302, SLOT8 = 322, SLOT10 = 330, SLOT11 = 334;

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
bool below(uint32_t v, int32_t bound) {
    return (int32_t)v < bound;
}

void attack_done(sh2_ctx *c) {
    c->r[15] += LOCALS;
    pop_saves(c, st153::SAVES_0609DA8C);
    RTS(c);
}
void attack_press(sh2_ctx *c, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[11], 0x0609DD66u, c->r[14], c->r[13]);
    attack_done(c);
}

// The air rules: the anti-air press, then above, then below in the air.
void air_rules(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[13];
    const uint32_t dx = c->r[12], dy = c->r[9];
    if (on_floor(a) && airborne(o)) {
        if (below(dx, 0x00200000) && below(dy, 0x00600000))
            return attack_press(c, rd32(c->r[15] + 4), c->r[8]);
        if (dx < 0x00400000u && below(dy, 0x00800000)) return attack_press(c, 0, c->r[10]);
        if (below(dx, 0x00600000) && (int32_t)dy > 0x00600000) return attack_press(c, 0x20, c->r[10]);
    }
    const int32_t ah = (int32_t)rd32(a + act::HEIGHT), oh = (int32_t)rd32(o + act::HEIGHT);
    if (ah < oh) {
        if (below(dx, 0x00300000) && below(dy, 0x00500000)) return attack_press(c, 0x20, c->r[8]);
        if (below(dx, 0x00600000) && below(dy, 0x00600000)) return attack_press(c, 0x20, c->r[10]);
    }
    if (airborne(a) && airborne(o) && ah > oh) {
        if (below(dx, 0x00300000) && below(dy, 0x00500000)) return attack_press(c, 0, c->r[8]);
        if (below(dx, 0x00600000) && below(dy, 0x00600000)) return attack_press(c, 0, c->r[10]);
    }
    attack_done(c);
}

// A dash command: slot 11's flag when the actor faces smaller X, slot 10's otherwise, and the button.
void dash_command(sh2_ctx *c, uint32_t changed) {
    wr8(c->r[14] + (rds8(c->r[14] + act::FACING) != 0 ? SLOT11 : SLOT10), c->r[8]);
    wr16(c->r[14] + act::CHANGED, changed);
    attack_done(c);
}

enum attack_entry : uint32_t {
    // 0609DA8C: task A's attack choice, R4 = the control record (the actor at +8, its opponent at +16).
    AT_HEAD = 0x0609DA8Cu,
    // 0609DAD0: the choice at its depth distance (R3 = the opponent's depth, R0 = 132, R11 = the absolute
    // value, R12 = dX, R9 = dY, the frame and the two words in place).
    AT_DEPTH = 0x0609DAD0u,
    // 0609DAF0: the choice past the direction toward the opponent (in the first word).
    AT_TOWARD = 0x0609DAF0u,
};

}  // namespace

SH2_INNER(st153_attack, 0x0609DA8Cu, 0x0609DAD0u, 0x0609DAF0u)
void st153_attack(sh2_ctx *c, uint32_t e) {
    if (e == AT_DEPTH) goto depth;
    if (e == AT_TOWARD) goto toward;
    push_saves(c, st153::SAVES_0609DA8C);
    c->r[15] -= LOCALS;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609DAA4u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return attack_done(c);
    c->r[11] = k0::F_0601BBBC;
    GCALL_ARGS(c, c->r[11], 0x0609DAB6u, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, c->r[11], 0x0609DAC4u, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    c->r[9] = c->r[0];
    c->r[3] = rd32(c->r[13] + act::DEPTH);
    c->r[0] = act::DEPTH;
depth:
    GCALL_ARGS(c, c->r[11], 0x0609DADAu, rd32(c->r[14] + c->r[0]) - c->r[3]);
    if ((int32_t)c->r[0] > 0x00100000) return attack_done(c);
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u);
toward:
    wr32(c->r[15] + 4, rd32(c->r[15]) | 0x20u);
    c->r[8] = 1;
    c->r[10] = 4;
    c->r[11] = game::F_0606EEFE;
    if (!on_floor(c->r[14]) || !on_floor(c->r[13])) return air_rules(c);
    if ((int32_t)c->r[12] > 0x00C00000 && c->r[12] < 0x01000000u) {
        GRANDOM(c, 0x0609DB22u);
        if ((c->r[0] & 0xFu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]) | 0x10u);
            return attack_done(c);
        }
    }
    if ((int32_t)c->r[12] > 0x00800000) {
        GRANDOM(c, 0x0609DB44u);
        if ((c->r[0] & 0xFu) == 0) {
            wr8(c->r[14] + SLOT8, c->r[8]);
            return attack_done(c);
        }
    }
    GRANDOM(c, 0x0609DB5Cu);
    if ((c->r[0] & 1u) != 0) {
        if (below(c->r[12], 0x00400000)) return attack_press(c, 0, c->r[8]);
        if (below(c->r[12], 0x00600000)) return attack_press(c, rd32(c->r[15]), c->r[10]);
        if (c->r[12] < 0x01800000u) {
            GRANDOM(c, 0x0609DB9Au);
            if ((c->r[0] & 0xFu) == 0) return dash_command(c, c->r[10]);
        }
    } else {
        if (below(c->r[12], 0x00400000)) return attack_press(c, rd32(c->r[15]), c->r[8]);
        if (c->r[12] < 0x01000000u) {
            GRANDOM(c, 0x0609DBDAu);
            if ((c->r[0] & 0xFu) == 0) return dash_command(c, c->r[8]);
        }
    }
    air_rules(c);
}

namespace {

void keep_done(sh2_ctx *c) {
    pop_saves(c, st153::SAVES_0609DD8A);
    RTS(c);
}
void keep_press(sh2_ctx *c, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, 0);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, game::F_0606EEFE, 0x0609DF8Eu, c->r[14], c->r[13]);
    keep_done(c);
}
void keep_flag(sh2_ctx *c, uint32_t changed) {
    wr8(c->r[14] + (rds8(c->r[14] + act::FACING) != 0 ? SLOT3 : SLOT2), 1);
    wr16(c->r[14] + act::CHANGED, changed);
    keep_done(c);
}
void or_held(sh2_ctx *c, uint32_t bits) {
    wr16(c->r[14] + act::HELD, rd16(c->r[14] + act::HELD) | bits);
}

}  // namespace

// 0609DD8A: task A's keep-away choice, R4 = the control record.
SH2_ENTRY void st153_0609DD8A(sh2_ctx *c) {
    push_saves(c, st153::SAVES_0609DD8A);
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[1] = rds16(c->r[14] + act::GAUGE_MAX);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B6A0, 0x0609DDA6u);
    if ((int32_t)rds16(c->r[14] + act::GAUGE) < (int32_t)c->r[0]) {
        wr16(c->r[14] + act::HELD, 0x20);
        return keep_done(c);
    }
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609DDC4u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609DDD2u);
    c->r[9] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609DDE0u);
    c->r[10] = c->r[0];
    {
        const uint32_t a = c->r[14], o = c->r[13];
        const bool right_of = (int32_t)rd32(a + act::X) > (int32_t)rd32(o + act::X);
        const bool lower = (int32_t)rd32(a + act::HEIGHT) > (int32_t)rd32(o + act::HEIGHT);
        if (below(c->r[12], 0x00600000)) or_held(c, right_of ? 0x80 : 0x40);
        if ((int32_t)c->r[12] > 0x00C00000) or_held(c, right_of ? 0x40 : 0x80);
        if (below(c->r[9], 0x00600000)) or_held(c, lower ? 0x20 : 0x10);
        if ((int32_t)c->r[9] > 0x00800000) or_held(c, lower ? 0x10 : 0x20);
        if ((int32_t)c->r[10] > 0x00100000)
            or_held(c, (int32_t)rd32(a + act::DEPTH) > (int32_t)rd32(o + act::DEPTH) ? 0x8000 : 0x0800);
    }
    GCALL_ARGS(c, game::F_0606EF58, 0x0609DEB0u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return keep_done(c);
    if (!below(c->r[10], 0x00100000)) return keep_done(c);
    if (below(c->r[12], 0x00800000) && below(c->r[9], 0x01000000)) {
        GRANDOM(c, 0x0609DED8u);
        if ((c->r[0] & 0xFu) == 0) return keep_flag(c, 1);
    }
    if (below(c->r[12], 0x01800000) && below(c->r[9], 0x00800000)) {
        GRANDOM(c, 0x0609DF0Au);
        if ((c->r[0] & 0xFu) == 0) return keep_flag(c, 4);
    }
    if (below(c->r[12], 0x00600000)) return keep_press(c, 4);
    if (below(c->r[12], 0x01000000) && below(c->r[9], 0x00C00000)) return keep_press(c, 1);
    keep_done(c);
}
