// The close-range input choice with command slots for the computer control task R4 (the programmed
// fighter's): after a success roll and within 16.0 of depth, from the distances, who stands on the floor,
// the points, the facing and draws, the actor's held and pressed pad words (then turned toward the
// opponent) or a completed command slot with its changed word.
//
// Frame: R14 to R8 and PR pushed (each push an entry that runs on into the next), then the direction word
// (0x0080 toward larger X, 0x0040 toward smaller). From the decision on R14 = the actor, R13 = the
// opponent, R12 = the X distance, R8 = the height distance, R4 = the depth distance, R9 = 4, R11 = 1,
// R10 = the turn routine. The routine's return points are chosen inside it.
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
uint32_t by_facing(sh2_ctx *c, uint32_t first) {
    return rds8(c->r[14] + act::FACING) == 0 ? first : first + 1;
}
bool toward_larger_x(sh2_ctx *c) {
    return sx(rd32(c->r[14] + act::X)) < sx(rd32(c->r[13] + act::X));
}

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st183::SAVES_0609F1B4);
    RTS(c);
}

enum where { HEAD, DECISION, BLOCK_P, BLOCK_L, Q1_PRESS };

}  // namespace

// 0609F1B4 .. 0609F1C0: the pushes of R14 .. R8, each entry pushing from its own register on; 0609F1C2
// pushes PR and runs the choice. Branch targets with the frame and the registers above: 0609F224 the
// decision (R0 = 120), 0609F282 block P, 0609F328 block L, 0609F392 the press of 4 (held 0) of the
// first rule.
static void slot_choice(sh2_ctx *c, int pushed, where from) {
    uint32_t held = 0, pressed = 0, slot = 0, changed = 0;
    bool turn = false;
    switch (from) {
    case DECISION: goto decision;
    case BLOCK_P: goto block_p;
    case BLOCK_L: goto block_l;
    case Q1_PRESS: goto q1_press;
    default: break;
    }
    push_saves(c, st183::SAVES_0609F1B4, pushed);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x0609F1D0u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return leave(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609F1E6u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609F1F2u);
    c->r[8] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609F1FEu);
    c->r[4] = c->r[0];
    if (sx(c->r[4]) > 0x100000) return leave(c);
    c->r[9] = 4;
    wr32(c->r[15], toward_larger_x(c) ? 0x80u : 0x40u);
    c->r[0] = act::FLOOR;
decision:
    c->r[10] = game::F_0606EEFE;
    c->r[11] = 1;
    if (rd32(c->r[14] + act::HEIGHT) != rd32(c->r[14] + c->r[0]) || !on_floor(c->r[13])) goto tail;
    if (sx(c->r[12]) > 0x800000 && sx(c->r[12]) < 0xA00000) {
        GRANDOM(c, 0x0609F23Cu);
        if ((c->r[0] & 15u) == 0) {
            wr16(c->r[14] + act::HELD, toward_larger_x(c) ? 0x90u : 0x50u);
            return leave(c);
        }
    }
    GRANDOM(c, 0x0609F250u);
    if ((c->r[0] & 1u) != 0) goto block_p;
    // Block Q.
    if (sx(c->r[12]) < 0x380000) {
        GRANDOM_MASK_ABS(c, 15u, 0x0609F264u, (0x0609F264u) + 8u);
        if (c->r[0] == 0) {
            slot = 11, changed = 0, turn = true;
            goto slot_out;
        }
        if (sx(c->r[12]) < 0x300000) goto q1_press;
    }
    if (sx(c->r[12]) < 0x400000) {
        held = 0x20, pressed = 1;
        goto press;
    }
    if (sx(c->r[12]) < 0x500000) {
        held = 0x20, pressed = 4;
        goto press;
    }
    if (sx(c->r[12]) < 0x800000) {
        GRANDOM_MASK_ABS(c, 15u, 0x0609F2C0u, (0x0609F2C0u) + 8u);
        if (c->r[0] == 0) {
            slot = by_facing(c, 14), changed = 1;
            goto slot_out;
        }
    } else if (sx(c->r[12]) >= 0x1000000) {
        goto tail;
    }
    GRANDOM_MASK_ABS(c, 15u, 0x0609F3A6u, (0x0609F3A6u) + 8u);
    if (c->r[0] == 0) {
        slot = by_facing(c, 14), changed = 4;
        goto slot_out;
    }
    if (sx(c->r[12]) < 0xC00000) {
        held = rd32(c->r[15]), pressed = 1;
        goto press;
    }
    goto tail;
block_p:
    if (sx(c->r[12]) < 0x380000) {
        held = rd32(c->r[15]), pressed = 4;
        goto press;
    }
    if (sx(c->r[12]) < 0x500000) {
        held = 0, pressed = 1;
        goto press;
    }
    if (sx(c->r[12]) < 0x600000) {
        held = rd32(c->r[15]), pressed = 4;
        goto press;
    }
    if (sx(c->r[12]) < 0xC00000) {
        GRANDOM_MASK_ABS(c, 15u, 0x0609F2F4u, (0x0609F2F4u) + 8u);
        if (c->r[0] == 0) {
            slot = 10, changed = toward_larger_x(c) ? 2 : 4, turn = true;
            goto slot_out;
        }
    }
    if (sx(c->r[12]) >= 0x2000000) goto tail;
block_l:
    if ((int32_t)rds16(c->r[14] + act::GAUGE) > 64) {
        GRANDOM_MASK_ABS(c, 7u, 0x0609F33Au, (0x0609F33Au) + 8u);
        if (c->r[0] == 0) {
            slot = by_facing(c, 16), changed = 0x1000;
            goto slot_out;
        }
    }
tail:
    if (on_floor(c->r[14]) && above_floor(c->r[13])) {
        if (sx(c->r[12]) < 0x200000) {
            GRANDOM_MASK_ABS(c, 15u, 0x0609F35Au, (0x0609F35Au) + 8u);
            if (c->r[0] == 0) {
                slot = 10, changed = 1, turn = true;
                goto slot_out;
            }
        }
        if (sx(c->r[12]) < 0x400000 && sx(c->r[8]) < 0x600000) {
            slot = by_facing(c, 8), changed = 1;
            goto slot_out;
        }
        if (sx(c->r[12]) < 0x800000 && sx(c->r[8]) < 0x800000) {
            slot = by_facing(c, 8), changed = 4;
            goto slot_out;
        }
    }
    if (sx(rd32(c->r[14] + act::HEIGHT)) < sx(rd32(c->r[13] + act::HEIGHT))) {
        if (sx(c->r[12]) < 0x300000 && sx(c->r[8]) < 0x500000) {
            held = 0x20, pressed = 1;
            goto press;
        }
        if (sx(c->r[12]) < 0x500000 && sx(c->r[8]) < 0x600000) {
            held = 0x20, pressed = 4;
            goto press;
        }
    }
    if (above_floor(c->r[14]) && above_floor(c->r[13]) &&
        sx(rd32(c->r[13] + act::HEIGHT)) < sx(rd32(c->r[14] + act::HEIGHT))) {
        if (sx(c->r[12]) < 0x400000 && sx(c->r[8]) < 0x600000) {
            held = 0, pressed = 1;
            goto press;
        }
        if (sx(c->r[12]) < 0x700000 && sx(c->r[8]) < 0x600000) {
            held = 0, pressed = 4;
            goto press;
        }
    }
    return leave(c);
slot_out:
    wr8(c->r[14] + act::COMMANDS + 4 * slot + 2, c->r[11]);
    wr16(c->r[14] + act::CHANGED, changed);
    if (!turn) return leave(c);
    goto turn;
q1_press:
    held = 0, pressed = 4;
press:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
turn:
    GCALL_ARGS(c, c->r[10], 0x0609F3C6u, c->r[14], c->r[13]);
    leave(c);
}

SH2_ENTRY void st183_0609F1B4(sh2_ctx *c) {
    slot_choice(c, 0, HEAD);
}
SH2_ENTRY void st183_0609F1B6(sh2_ctx *c) {
    slot_choice(c, 1, HEAD);
}
SH2_ENTRY void st183_0609F1B8(sh2_ctx *c) {
    slot_choice(c, 2, HEAD);
}
SH2_ENTRY void st183_0609F1BA(sh2_ctx *c) {
    slot_choice(c, 3, HEAD);
}
SH2_ENTRY void st183_0609F1BC(sh2_ctx *c) {
    slot_choice(c, 4, HEAD);
}
SH2_ENTRY void st183_0609F1BE(sh2_ctx *c) {
    slot_choice(c, 5, HEAD);
}
SH2_ENTRY void st183_0609F1C0(sh2_ctx *c) {
    slot_choice(c, 6, HEAD);
}
SH2_ENTRY void st183_0609F1C2(sh2_ctx *c) {
    slot_choice(c, 7, HEAD);
}
SH2_ENTRY void st183_0609F224(sh2_ctx *c) {
    slot_choice(c, 8, DECISION);
}
SH2_ENTRY void st183_0609F282(sh2_ctx *c) {
    slot_choice(c, 8, BLOCK_P);
}
SH2_ENTRY void st183_0609F328(sh2_ctx *c) {
    slot_choice(c, 8, BLOCK_L);
}
SH2_ENTRY void st183_0609F392(sh2_ctx *c) {
    slot_choice(c, 8, Q1_PRESS);
}
