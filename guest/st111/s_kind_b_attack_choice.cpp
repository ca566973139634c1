// The second stage kind's computer attack choice (R4 = the control record, its actor A and nearest
// opponent O set): GAME.BIN's success roll, then, close enough in depth, one simulated attack input from
// the distances, who stands on its floor or is higher, the difficulty and random draws, through GAME.BIN's
// turn toward the opponent.
//
// Frame: R14 to R8 and PR pushed, then two locals: [R15] = the direction toward O plus 0x20, [R15 + 4]
// = the direction (0x80 toward larger X, else 0x40). R14 = A, R13 = O, R12 = dx, R10 = dy, R8 = 1,
// R9 = 4, R11 = the turn routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st111/st111.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st111::SAVES_0609D13C;
constexpr uint32_t LOCALS = 8;
constexpr int32_t F16 = 0x100000, F32 = 0x200000, F48 = 0x300000, F64 = 0x400000, F80 = 0x500000,
                  F96 = 0x600000, F128 = 0x800000, F160 = 0xA00000;

int32_t sx(uint32_t v) {
    return (int32_t)v;
}
bool standing(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return sx(rd32(a + act::HEIGHT)) < sx(rd32(a + act::FLOOR));
}
int32_t level() {
    const uint32_t d = rd8(k0::DIFFICULTY);
    return d <= 2 ? (int32_t)d : 0;
}

enum entry_point : uint32_t {
    E_CHOICE = 0x0609D13Cu,
    E_GROUND = 0x0609D1E8u,
    E_ODD_FROM_32 = 0x0609D24Cu,
    E_EVEN_48_DRAW = 0x0609D2FAu,
};

}  // namespace

// 0609D13C: the attack choice, R4 = the control record.
// 0609D1E8: the rules for an actor on its floor, the frame's registers and locals set.
// 0609D24C: the odd draw's rules from dx = 32.0 on, T = (dx >= 48.0).
// 0609D2FA: the difficulty-1 draw of the even draw's 48.0 to 64.0 band, R1 = the random routine.
SH2_INNER(st111_kind_b_attack_choice, 0x0609D13Cu, 0x0609D1E8u, 0x0609D24Cu, 0x0609D2FAu)
void st111_kind_b_attack_choice(sh2_ctx *c, uint32_t e) {
    uint32_t held = 0, pressed = 0;
    switch (e) {
    case E_CHOICE: break;
    case E_GROUND: goto ground;
    case E_ODD_FROM_32: goto odd_from_32;
    case E_EVEN_48_DRAW: goto even_48_draw;
    }
    push_saves(c, S);
    c->r[15] -= LOCALS;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[8] = 1;
    c->r[9] = 4;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609D152u);
    if ((c->r[0] & 0xFFu) == 0) goto end;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609D160u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609D16Eu);
    c->r[10] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609D17Cu);
    if (sx(c->r[0]) > F16) goto end;
    c->r[3] = sx(rd32(c->r[14] + act::X)) < sx(rd32(c->r[13] + act::X)) ? 0x80u : 0x40u;
    wr32(c->r[15] + 4, c->r[3]);
    wr32(c->r[15], c->r[3] | 0x20u);
    c->r[11] = game::F_0606EEFE;
    if (!standing(c->r[14])) goto vertical;
ground:
    if (!standing(c->r[13])) goto vertical;
    if (sx(c->r[12]) > F128 && sx(c->r[12]) < F160) {
        GRANDOM(c, 0x0609D204u);
        if ((c->r[0] & 15u) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) | 0x10u);
            goto end;
        }
    }
    GRANDOM(c, 0x0609D21Cu);
    if (c->r[0] & c->r[8]) {
        if (sx(c->r[12]) < F32) {
            held = 0, pressed = c->r[8];
            goto press;
        }
        c->t = sx(c->r[12]) >= F48;
    odd_from_32:
        if (!c->t) {
            held = 0, pressed = c->r[9];
            goto press;
        }
        if (sx(c->r[12]) < F64) {
            held = rd32(c->r[15] + 4), pressed = c->r[8];
            goto press;
        }
        if (sx(c->r[12]) < F80) {
            held = rd32(c->r[15] + 4), pressed = c->r[9];
            goto press;
        }
        goto vertical;
    }
    if (sx(c->r[12]) < F32) {
        held = 0x20, pressed = c->r[8];
        goto press;
    }
    if (sx(c->r[12]) < F48) {
        if (level() == 2) {
            held = rd32(c->r[15]), pressed = c->r[8];
            goto press;
        }
        if (level() == 0) goto vertical;
        GRANDOM(c, 0x0609D2B2u);
        if ((c->r[0] & 15u) == 0) {
            held = rd32(c->r[15]), pressed = c->r[8];
            goto press;
        }
        goto even_48;
    }
    if (sx(c->r[12]) < F64) {
    even_48:
        if (level() == 2) {
            held = 0x20, pressed = c->r[9];
            goto press;
        }
        if (level() == 0) goto vertical;
        c->r[1] = k0::F_06012336;
    even_48_draw:
        GCALL(c, c->r[1], 0x0609D2FCu);
        if ((c->r[0] & 15u) == 0) {
            held = 0x20, pressed = c->r[9];
            goto press;
        }
        goto even_64;
    }
    if (sx(c->r[12]) < F80) {
    even_64:
        if (level() == 2) {
            held = rd32(c->r[15]), pressed = c->r[9];
            goto press;
        }
        if (level() == 0) goto vertical;
        GRANDOM(c, 0x0609D33Au);
        if ((c->r[0] & 15u) == 0) {
            held = rd32(c->r[15]), pressed = c->r[9];
            goto press;
        }
    }

vertical : {
    const int32_t dx = sx(c->r[12]), dy = sx(c->r[10]);
    const int32_t ah = sx(rd32(c->r[14] + act::HEIGHT)), oh = sx(rd32(c->r[13] + act::HEIGHT));
    if (standing(c->r[14]) && airborne(c->r[13])) {
        if (dx < F32 && dy < F96) {
            held = rd32(c->r[15]), pressed = c->r[8];
            goto press;
        }
        if (dx < F64 && dy < F128) {
            held = 0, pressed = c->r[9];
            goto press;
        }
        if (dx < F96 && dy > F96) {
            held = 0x20, pressed = c->r[9];
            goto press;
        }
    }
    if (ah < oh) {
        if (dx < F48 && dy < F80) {
            held = 0x20, pressed = c->r[8];
            goto press;
        }
        if (dx < F96 && dy < F96) {
            held = 0x20, pressed = c->r[9];
            goto press;
        }
        goto end;
    }
    if (airborne(c->r[14]) && airborne(c->r[13]) && ah > oh) {
        if (dx < F48 && dy < F80) {
            held = 0, pressed = c->r[8];
            goto press;
        }
        if (dx < F96 && dy < F96) {
            held = 0, pressed = c->r[9];
            goto press;
        }
    }
    goto end;
}

press:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, c->r[11], 0x0609D3C6u);
end:
    c->r[15] += LOCALS;
    pop_saves(c, S);
    RTS(c);
}
