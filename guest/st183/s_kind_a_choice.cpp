// Fighter kind A's close-range input choice for the computer control task R4: after a success roll, from
// the distances, who stands on the floor, the points, the facing and draws, the actor's held and pressed
// pad words (then turned toward the opponent) or a completed command slot with its changed word.
//
// Frame: R14 to R8 and PR pushed (each push an entry that runs on into the next), then the direction word
// (0x0080 toward larger X, 0x0040 toward smaller). R14 = the actor, R12 = the opponent, R11 = the X
// distance, R8 = the height distance, R13 = 1; from the direction on R9 = 128.0, R10 = the turn routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_unit.h"

namespace {

int32_t sx(uint32_t v) {
    return (int32_t)v;
}
bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool above_floor(uint32_t a) {
    return sx(rd32(a + act::HEIGHT)) < sx(rd32(a + act::FLOOR));
}
bool points_above(sh2_ctx *c, int32_t n) {
    return (int32_t)rds16(c->r[14] + act::GAUGE) > n;
}
// The first slot of a facing pair for facing 0, the second otherwise.
uint32_t by_facing(sh2_ctx *c, uint32_t first) {
    return rds8(c->r[14] + act::FACING) == 0 ? first : first + 1;
}

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st183::SAVES_0609E194);
    RTS(c);
}

// The return points of one 1-in-N draw: the random number and its masked absolute value.
struct draw_rets {
    uint32_t random, abs;
};
constexpr draw_rets Z{0x0609E206u, 0x0609E20Eu}, O5{0x0609E32Au, 0x0609E332u}, O7{0x0609E36Eu, 0x0609E376u},
    O9{0x0609E3DEu, 0x0609E3E6u}, E1{0x0609E414u, 0x0609E41Cu}, E3{0x0609E46Eu, 0x0609E476u},
    E4{0x0609E4DAu, 0x0609E4E2u}, E5{0x0609E50Au, 0x0609E512u}, A1{0x0609E552u, 0x0609E55Au},
    B3{0x0609E60Eu, 0x0609E616u}, B4{0x0609E640u, 0x0609E648u}, C3{0x0609E6F0u, 0x0609E6F8u},
    C4{0x0609E722u, 0x0609E72Au};

// A 1-in-(mask + 1) draw: R0 = |random & mask|, 0 on a hit.
#define DRAW(c, mask, rets)                                                                                  \
    do {                                                                                                     \
        GRANDOM((c), (rets).random);                                                                         \
        GABS((c), (c)->r[0] & (mask), (rets).abs);                                                           \
    } while (0)

}  // namespace

// 0609E194 .. 0609E1A0: the pushes of R14 .. R8, each entry pushing from its own register on; 0609E1A2
// pushes PR and runs the choice. 0609E36E: after the 128.0-256.0 draw of the parity-set ground choice,
// R0 = the random number, the frame and the registers above.
static void kind_a_choice(sh2_ctx *c, int pushed, bool after_draw) {
    uint32_t held = 0, pressed = 0, slot = 0, changed = 0;  // the outcome
    bool turn = false;
    if (after_draw) goto o7_drawn;
    push_saves(c, st183::SAVES_0609E194, pushed);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[12] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609E1B0u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[12] + act::X), 0x0609E1C6u);
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[12] + act::HEIGHT), 0x0609E1D2u);
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[12] + act::DEPTH), 0x0609E1DEu);
    c->r[13] = 1;
    if (sx(c->r[0]) > 0x100000) {
        if (sx(c->r[11]) < 0x1000000 && points_above(c, 128)) {
            DRAW(c, 15u, Z);
            if (c->r[0] == 0) {
                slot = 8, changed = 0x1000;
                goto slot_out;
            }
        }
        return leave(c);
    }
    c->r[9] = 0x800000;
    c->r[10] = game::F_0606EEFE;
    wr32(c->r[15], sx(rd32(c->r[14] + act::X)) < sx(rd32(c->r[12] + act::X)) ? 0x80u : 0x40u);
    if (!on_floor(c->r[14]) || !on_floor(c->r[12])) goto tail;
    if (sx(c->r[11]) > 0x800000 && sx(c->r[11]) < 0xA00000) {
        GRANDOM(c, 0x0609E26Cu);
        if ((c->r[0] & 15u) == 0) {
            wr16(c->r[14] + act::HELD,
                 sx(rd32(c->r[14] + act::X)) < sx(rd32(c->r[12] + act::X)) ? 0x90u : 0x50u);
            return leave(c);
        }
    }
    GRANDOM(c, 0x0609E2C2u);
    if ((c->r[0] & 1u) == 0) goto block_e;
    // Block O.
    if (sx(c->r[11]) < 0x380000) {
        held = rd32(c->r[15]), pressed = 4;
        goto press;
    }
    if (sx(c->r[11]) < 0x400000) {
        held = 0, pressed = 1;
        goto press;
    }
    if (sx(c->r[11]) < 0x500000) {
        held = 0, pressed = 4;
        goto press;
    }
    if (sx(c->r[11]) < 0x600000) {
        held = rd32(c->r[15]), pressed = 1;
        goto press;
    }
    if (sx(c->r[11]) < 0xC00000) {
        DRAW(c, 15u, O5);
        if (c->r[0] == 0) {
            slot = by_facing(c, 14), changed = 1;
            goto slot_out;
        }
    }
    if (sx(c->r[11]) < 0x800000) {
        held = rd32(c->r[15]), pressed = 4;
        goto press;
    }
    if (sx(c->r[11]) < 0x1000000) {
        GRANDOM(c, O7.random);
    o7_drawn:
        GABS(c, c->r[0] & 15u, O7.abs);
        if (c->r[0] == 0) {
            slot = by_facing(c, 14), changed = 4;
            goto slot_out;
        }
    }
    if (sx(c->r[11]) >= 0x2000000) goto tail;
    if (points_above(c, 64)) {
        DRAW(c, 15u, O9);
        if (c->r[0] == 0) {
            slot = by_facing(c, 16), changed = 0x1000;
            goto slot_out;
        }
    }
    goto tail;
block_e:
    if (sx(c->r[11]) < 0x400000) {
        DRAW(c, 7u, E1);
        if (c->r[0] == 0) {
            slot = by_facing(c, 20), changed = 4;
            goto slot_out;
        }
        if (sx(c->r[11]) < 0x380000) {
            held = 0x20, pressed = 1;
            goto press;
        }
    }
    if (sx(c->r[11]) < 0x500000) {
        held = 0x20, pressed = 4;
        goto press;
    }
    if (sx(c->r[11]) < 0x800000) {
        DRAW(c, 15u, E3);
        if (c->r[0] == 0) {
            slot = sx(rd32(c->r[14] + act::X)) < sx(rd32(c->r[12] + act::X)) ? 10 : 11, changed = 0;
            goto slot_out;
        }
    }
    if (sx(c->r[11]) < 0x1800000 && points_above(c, 64)) {
        DRAW(c, 15u, E4);
        if (c->r[0] == 0) {
            slot = 8, changed = 0x1000, turn = true;
            goto slot_out;
        }
    }
    if (sx(c->r[11]) < 0x2000000 && points_above(c, 64)) {
        DRAW(c, 15u, E5);
        if (c->r[0] == 0) {
            slot = 9, changed = 0x1000, turn = true;
            goto slot_out;
        }
    }
tail:
    if (on_floor(c->r[14]) && above_floor(c->r[12])) {
        if (sx(c->r[11]) < 0x200000 && points_above(c, 64)) {
            DRAW(c, 15u, A1);
            if (c->r[0] == 0) {
                slot = 9, changed = 0x1000, turn = true;
                goto slot_out;
            }
        }
        if (sx(c->r[11]) < 0x400000 && sx(c->r[8]) < 0x600000) {
            slot = 8, changed = 1, turn = true;
            goto slot_out;
        }
        if (sx(c->r[11]) < 0x800000 && sx(c->r[8]) < 0x800000) {
            slot = 8, changed = 4, turn = true;
            goto slot_out;
        }
    }
    if (sx(rd32(c->r[14] + act::HEIGHT)) < sx(rd32(c->r[12] + act::HEIGHT))) {
        if (sx(c->r[11]) < 0x300000 && sx(c->r[8]) < 0x500000) {
            held = 0x20, pressed = 1;
            goto press;
        }
        if (sx(c->r[11]) < 0x600000 && sx(c->r[8]) < 0x600000) {
            held = 0x20, pressed = 4;
            goto press;
        }
        if (sx(c->r[11]) < 0x800000 && sx(c->r[8]) < 0x800000) {
            DRAW(c, 15u, B3);
            if (c->r[0] == 0) {
                slot = by_facing(c, 14), changed = 1;
                goto slot_out;
            }
        } else if (sx(c->r[11]) > 0x800000 && sx(c->r[8]) > 0x800000) {
            DRAW(c, 15u, B4);
            if (c->r[0] == 0) {
                slot = by_facing(c, 14), changed = 4;
                goto slot_out;
            }
        }
    }
    if (above_floor(c->r[14]) && above_floor(c->r[12]) &&
        sx(rd32(c->r[12] + act::HEIGHT)) < sx(rd32(c->r[14] + act::HEIGHT))) {
        if (sx(c->r[11]) < 0x300000 && sx(c->r[8]) < 0x500000) {
            held = 0, pressed = 1;
            goto press;
        }
        if (sx(c->r[11]) < 0x600000 && sx(c->r[8]) < 0x600000) {
            held = 0, pressed = 4;
            goto press;
        }
        if (sx(c->r[11]) < 0x800000 && sx(c->r[8]) < 0x800000) {
            DRAW(c, 15u, C3);
            if (c->r[0] == 0) {
                slot = by_facing(c, 14), changed = 1;
                goto slot_out;
            }
        } else if (sx(c->r[11]) > 0x800000 && sx(c->r[8]) > 0x800000) {
            DRAW(c, 15u, C4);
            if (c->r[0] == 0) {
                slot = by_facing(c, 14), changed = 4;
                goto slot_out;
            }
        }
    }
    return leave(c);
slot_out:
    wr8(c->r[14] + act::COMMANDS + 4 * slot + 2, c->r[13]);
    wr16(c->r[14] + act::CHANGED, changed);
    if (!turn) return leave(c);
    goto turn;
press:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
turn:
    GCALL_ARGS(c, c->r[10], 0x0609E6DEu, c->r[14], c->r[12]);
    leave(c);
}

SH2_ENTRY void st183_0609E194(sh2_ctx *c) {
    kind_a_choice(c, 0, false);
}
SH2_ENTRY void st183_0609E196(sh2_ctx *c) {
    kind_a_choice(c, 1, false);
}
SH2_ENTRY void st183_0609E198(sh2_ctx *c) {
    kind_a_choice(c, 2, false);
}
SH2_ENTRY void st183_0609E19A(sh2_ctx *c) {
    kind_a_choice(c, 3, false);
}
SH2_ENTRY void st183_0609E19C(sh2_ctx *c) {
    kind_a_choice(c, 4, false);
}
SH2_ENTRY void st183_0609E19E(sh2_ctx *c) {
    kind_a_choice(c, 5, false);
}
SH2_ENTRY void st183_0609E1A0(sh2_ctx *c) {
    kind_a_choice(c, 6, false);
}
SH2_ENTRY void st183_0609E1A2(sh2_ctx *c) {
    kind_a_choice(c, 7, false);
}
SH2_ENTRY void st183_0609E36E(sh2_ctx *c) {
    kind_a_choice(c, 8, true);
}
