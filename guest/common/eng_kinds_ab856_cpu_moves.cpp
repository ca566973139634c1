// The computer players' move routines of types 8AA0 and AD404 (one tree at two addresses), AE278, and
// AF978, B299C and B45FC (one tree with three variants). Each takes the controller task in R4 and, after
// the chance test, from the distances to the nearest opponent, the ground tests, the heights, the gauge
// and random draws, writes at most one input into the fighter's pad words: a press (held +418 and new
// +420, then the turn toward the opponent, 0606FFF6), a hop toward it (+418 alone), or a completed
// button sequence (the slot's done flag and the changed word +422), which the type's own checks then act
// on as for a player.
//
// Inside: R14 = the fighter A (task +8), R13 = the opponent O (+16), R12 = dx, R8 = dy, R9 = 4, R10 =
// the turn routine, R11 = 1; the words at R15: the direction toward O (0x80 when A.x < O.x, else 0x40)
// and, for the three-type tree, that with the crouch bit 0x20.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_pad.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_060ACFC8;  // R14 .. R8, PR

constexpr uint32_t TOWARD = 0x10000u, TOWARD2 = 0x20000u;  // held words: the frame's direction words
constexpr uint32_t BY_FACING = 0x10000u;                   // a slot: this one for facing 0, the next else
constexpr uint32_t TURN = 0x20000u;                        // a slot whose mark is followed by the turn

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
int32_t gauge(sh2_ctx *c) {
    return (int32_t)rds16(c->r[14] + act::GAUGE);
}

void leave(sh2_ctx *c, uint32_t words) {
    c->r[15] += 4 * words;
    pop_saves(c, S);
    RTS(c);
}

// The frame's first steps: the saves, `words` stack words, the registers, the chance test, dx, dy and
// dz (R0). False when the routine has ended (a callee ended elsewhere, or the chance test failed).
// ret: the return points of the chance test and the three distances.
bool frame_start(sh2_ctx *c, const sh2_reloc *m, uint32_t words, const uint32_t (&ret)[4]) {
    push_saves(c, S);
    c->r[15] -= 4 * words;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[9] = 4;
    c->r[10] = img(m, vs::F_0606FFF6);
    c->r[11] = 1;
    c->r[4] = c->r[14];
    GCALL_BOOL(c, img(m, vs::F_06070050), ret[0]);
    if ((c->r[0] & 0xFFu) == 0) {
        leave(c, words);
        return false;
    }
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X);
    GCALL_BOOL(c, k0::F_0601BBBC, ret[1]);
    c->r[12] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT);
    GCALL_BOOL(c, k0::F_0601BBBC, ret[2]);
    c->r[8] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH);
    GCALL_BOOL(c, k0::F_0601BBBC, ret[3]);
    return true;
}

// The direction toward O into the frame's first word (and with the crouch bit into its second).
void directions(sh2_ctx *c, uint32_t words) {
    const uint32_t t = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15], t);
    if (words > 1) wr32(c->r[15] + 4, t | 0x20u);
}
uint32_t held_value(sh2_ctx *c, uint32_t held) {
    return held == TOWARD ? rd32(c->r[15]) : held == TOWARD2 ? rd32(c->r[15] + 4) : held;
}
// A mark: the slot (by facing) done flag = 1 (R11), the changed word. True when the turn follows.
bool mark(sh2_ctx *c, uint32_t slot, uint32_t changed) {
    uint32_t s = slot & 0xFFu;
    if ((slot & BY_FACING) && rds8(c->r[14] + act::FACING) != 0) s += 1;
    wr8(c->r[14] + done_of(s), c->r[11]);
    wr16(c->r[14] + act::CHANGED, changed);
    return (slot & TURN) != 0;
}

// The last height cases of a tree: the fighter higher up than the opponent (held 0x20), then both
// airborne with the fighter lower down (nothing held), each pressing 1 within the first bounds and 4
// within the second; `lim` = {dx, dy} x 2 for the first case, then x 2 for the second. True with the pad
// words when one applies.
bool height_press(sh2_ctx *c, const int32_t (&lim)[8], uint32_t *held, uint32_t *pressed) {
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[8];
    const int32_t ya = (int32_t)rd32(c->r[14] + act::HEIGHT), yo = (int32_t)rd32(c->r[13] + act::HEIGHT);
    const int32_t *l;
    if (ya < yo)
        *held = 0x20, l = lim;
    else if (airborne(c->r[14]) && airborne(c->r[13]) && yo < ya)
        *held = 0, l = lim + 4;
    else
        return false;
    if (dx < l[0] && dy < l[1])
        *pressed = 1;
    else if (dx < l[2] && dy < l[3])
        *pressed = 4;
    else
        return false;
    return true;
}

// ---- Types 8AA0 and AD404

// The tree's labels (offsets from the head): the store of toward = 0x80 (R9 = 4 set there), the
// opponent's floor test, and the shared end of the slot-14/15 mark with 4 (R0 = the done flag's offset).
constexpr uint32_t AT_TOWARD_80 = 0x60u, AT_OPPONENT_FLOOR = 0x80u, AT_SLOT_15_END = 0x2A0u;

// The tree from `base`, the copy's head (060ACFC8 or 060ADE3C: the same code 0xE74 apart), entered at
// `entry` (the head or one of its labels, with the frame and the registers of the head's first steps).
void move_8aa0(sh2_ctx *c, const sh2_reloc *m, uint32_t base, uint32_t entry) {
    uint32_t held = 0, pressed = 0, slot = 0, changed = 0;
    if (entry == base + AT_TOWARD_80) {
        c->r[9] = 4;
        wr32(c->r[15], 0x80);
        goto both_grounded;
    }
    if (entry == base + AT_OPPONENT_FLOOR) goto opponent_floor;
    if (entry == base + AT_SLOT_15_END) goto slot_15_end;
    if (!frame_start(
            c, m, 1,
            {img(m, base + 0x20u), img(m, base + 0x30u), img(m, base + 0x3Eu), img(m, base + 0x4Cu)}))
        return;
    if ((int32_t)c->r[0] > 0x100000) return leave(c, 1);
    directions(c, 1);
both_grounded:
    if (!grounded(c->r[14])) goto t2;
opponent_floor:
    if (!grounded(c->r[13])) goto t2;
    if (PAD_DX_R12 > 0x800000 && PAD_DX_R12 < 0xA00000) {
        GRANDOM_MASK_ABS(c, 0x0Fu, img(m, base + 0x98u), img(m, base + 0xA0u));
        if (c->r[0] == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]) | 0x10u);
            return leave(c, 1);
        }
    }
    GRANDOM(c, img(m, base + 0xB0u));
    if (c->r[0] & 1u) {
        if (PAD_DX_R12 < 0x380000) {
            held = TOWARD, pressed = 4;
            goto press;
        }
        if (PAD_DX_R12 < 0x500000) {
            held = 0, pressed = 1;
            goto press;
        }
        if (PAD_DX_R12 < 0x600000) {
            held = TOWARD, pressed = 4;
            goto press;
        }
        if (PAD_DX_R12 < 0xC00000) {
            GRANDOM_MASK_ABS(c, 0x0Fu, img(m, base + 0x156u), img(m, base + 0x15Eu));
            if (c->r[0] == 0) {
                slot = TURN | 10;
                changed = (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 2 : 4;
                goto marked;
            }
        }
        if (PAD_DX_R12 < 0x2000000 && gauge(c) > 64) {
            GRANDOM_MASK_ABS(c, 0x07u, img(m, base + 0x196u), img(m, base + 0x19Eu));
            if (c->r[0] == 0) {
                slot = BY_FACING | 16, changed = 0x1000;
                goto marked;
            }
        }
        goto t2;
    }
    if (PAD_DX_R12 < 0x380000) {
        GRANDOM_MASK_ABS(c, 0x0Fu, img(m, base + 0x1CEu), img(m, base + 0x1D6u));
        if (c->r[0] == 0) {
            slot = TURN | 11, changed = 0;
            goto marked;
        }
        if (PAD_DX_R12 < 0x300000) {
            held = 0, pressed = 4;
            goto press;
        }
    }
    if (PAD_DX_R12 < 0x400000) {
        held = 0x20, pressed = 1;
        goto press;
    }
    if (PAD_DX_R12 < 0x500000) {
        held = 0x20, pressed = 4;
        goto press;
    }
    if (PAD_DX_R12 < 0x800000) {
        GRANDOM_MASK_ABS(c, 0x0Fu, img(m, base + 0x236u), img(m, base + 0x23Eu));
        if (c->r[0] == 0) {
            slot = BY_FACING | 14, changed = 1;
            goto marked;
        }
    }
    if (PAD_DX_R12 < 0x1000000) {
        GRANDOM_MASK_ABS(c, 0x0Fu, img(m, base + 0x26Au), img(m, base + 0x272u));
        if (c->r[0] == 0) {
            c->r[0] = done_of(rds8(c->r[14] + act::FACING) == 0 ? 14 : 15);
        slot_15_end:
            wr8(c->r[14] + c->r[0], c->r[11]);
            wr16(c->r[14] + act::CHANGED, c->r[9]);
            return leave(c, 1);
        }
        if (PAD_DX_R12 < 0xC00000) {
            held = TOWARD, pressed = 1;
            goto press;
        }
    }
t2:
    if (grounded(c->r[14]) && airborne(c->r[13])) {
        if (PAD_DX_R12 < 0x200000) {
            GRANDOM_MASK_ABS(c, 0x0Fu, img(m, base + 0x2BEu), img(m, base + 0x2C6u));
            if (c->r[0] == 0) {
                slot = TURN | 10, changed = 1;
                goto marked;
            }
        }
        if (PAD_DX_R12 < 0x400000 && PAD_DY_R8 < 0x600000) {
            slot = BY_FACING | 8, changed = 1;
            goto marked;
        }
        if (PAD_DX_R12 < 0x800000 && PAD_DY_R8 < 0x800000) {
            slot = BY_FACING | 8, changed = 4;
            goto marked;
        }
    }
    if (height_press(c, {0x300000, 0x500000, 0x500000, 0x600000, 0x400000, 0x600000, 0x700000, 0x600000},
                     &held, &pressed))
        goto press;
    return leave(c, 1);
press:
    wr16(c->r[14] + act::HELD, held_value(c, held));
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[10], img(m, base + 0x400u), c->r[14], c->r[13]);
    return leave(c, 1);
marked:
    if (mark(c, slot, changed)) GCALL_ARGS(c, c->r[10], img(m, base + 0x42Eu), c->r[14], c->r[13]);
    leave(c, 1);
}

constexpr uint32_t HEAD_8AA0 = vs::F_060ACFC8, HEAD_AD404 = vs::F_060ADE3C;

}  // namespace

namespace eng {
constexpr uint32_t F_060AD028 = 0x060AD028u;  // type 8AA0 move routine: the store of toward = 0x80
constexpr uint32_t F_060AD048 = 0x060AD048u;  // type 8AA0 move routine: the opponent's floor test
constexpr uint32_t F_060AD268 = 0x060AD268u;  // type 8AA0 move routine: the end of the slot-14/15 mark with 4
}  // namespace eng
static_assert(eng::F_060AD028 == HEAD_8AA0 + AT_TOWARD_80 &&
              eng::F_060AD048 == HEAD_8AA0 + AT_OPPONENT_FLOOR &&
              eng::F_060AD268 == HEAD_8AA0 + AT_SLOT_15_END);

// 060ACFC8: type 8AA0's move routine; 060AD028, 060AD048 and 060AD268 are the tree's labels.
SH2_BODY(eng_060ACFC8, vs::F_060ACFC8, eng::F_060AD028, eng::F_060AD048, eng::F_060AD268)
void eng_060ACFC8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    move_8aa0(c, m, HEAD_8AA0, entry);
}

// 060ADE3C: type AD404's move routine, the same code as 060ACFC8 at 0xE74 further.
SH2_BODY(eng_060ADE3C, vs::F_060ADE3C)
void eng_060ADE3C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    move_8aa0(c, m, HEAD_AD404, HEAD_AD404);
}

namespace {

// ---- Type AE278

constexpr uint32_t HEAD_AE278 = vs::F_060AF5A0;

void move_ae278(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t base = HEAD_AE278;
    uint32_t held = 0, pressed = 0, slot = 0, changed = 0;
    if (!frame_start(
            c, m, 1,
            {img(m, base + 0x1Au), img(m, base + 0x2Au), img(m, base + 0x38u), img(m, base + 0x46u)}))
        return;
    if ((int32_t)c->r[0] > 0x100000) return leave(c, 1);
    directions(c, 1);
    if (!grounded(c->r[14]) || !grounded(c->r[13])) goto t2;
    if (PAD_DX_R12 > 0x800000 && PAD_DX_R12 < 0xA00000) {
        GRANDOM_AND(c, 0x0Fu, img(m, (base + 0x76u)));
        if (c->r[0] == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]) | 0x10u);
            return leave(c, 1);
        }
    }
    if (rd8(c->r[14] + act::ACTION) == 221) {
        if (PAD_DX_R12 < 0x800000) wr16(c->r[14] + act::PRESSED, 0x1000);
        return leave(c, 1);
    }
    GRANDOM_AND(c, 0x3Fu, img(m, (base + 0xB2u)));
    if (c->r[0] == 0) {
        slot = BY_FACING | 14, changed = 0x1000;
        goto marked;
    }
    GRANDOM(c, img(m, base + 0xE4u));
    if (c->r[0] & 1u) {
        struct band {
            int32_t below;
            uint32_t held, pressed;
        };
        static const band ODD[] = {
            {0x300000, TOWARD, 4}, {0x400000, 0, 1},      {0x500000, 0, 4},
            {0x600000, TOWARD, 1}, {0x800000, TOWARD, 4},
        };
        for (const band &b : ODD)
            if (PAD_DX_R12 < b.below) {
                held = b.held, pressed = b.pressed;
                goto press;
            }
        if (PAD_DX_R12 < 0x1000000) {
            GRANDOM_AND(c, 0x0Fu, img(m, (base + 0x204u)));
            if (c->r[0] == 0) {
                slot = BY_FACING | 14, changed = 1;
                goto marked;
            }
        } else if (PAD_DX_R12 >= 0x2000000) {
            goto t2;
        }
        GRANDOM_MASK_ABS(c, 0x0Fu, img(m, base + 0x22Cu), img(m, base + 0x234u));
        if (c->r[0] == 0) {
            slot = BY_FACING | 14, changed = 4;
            goto marked;
        }
        goto t2;
    }
    if (PAD_DX_R12 < 0x300000) {
        held = 0x20, pressed = 1;
        goto press;
    }
    if (PAD_DX_R12 < 0x500000) {
        held = 0x20, pressed = 4;
        goto press;
    }
    if (PAD_DX_R12 < 0x800000) {
        slot = 10, changed = 1;
        goto marked;
    }
    if (PAD_DX_R12 < 0x1000000) {
        GRANDOM_AND(c, 0x0Fu, img(m, (base + 0x2D6u)));
        if (c->r[0] == 0) {
            slot = 10, changed = 4;
            goto marked;
        }
    }
t2:
    if (grounded(c->r[14]) && airborne(c->r[13])) {
        if (PAD_DX_R12 < 0x600000 && PAD_DY_R8 < 0x600000) {
            slot = 8, changed = 1;
            goto marked;
        }
        if (PAD_DX_R12 < 0x800000 && PAD_DY_R8 < 0x800000) {
            slot = 8, changed = 4;
            goto marked;
        }
    }
    if (height_press(c, {0x400000, 0x500000, 0x800000, 0x600000, 0x400000, 0x500000, 0x600000, 0x600000},
                     &held, &pressed))
        goto press;
    return leave(c, 1);
press:
    wr16(c->r[14] + act::HELD, held_value(c, held));
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[10], img(m, base + 0x3CAu), c->r[14], c->r[13]);
    return leave(c, 1);
marked:
    mark(c, slot, changed);
    leave(c, 1);
}

}  // namespace

// 060AF5A0: type AE278's move routine.
SH2_BODY(eng_060AF5A0, vs::F_060AF5A0)
void eng_060AF5A0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    move_ae278(c, m);
}

namespace {

// ---- Types AF978, B299C and B45FC

// A member of the tree: its head, whether it answers action 52 with a new 2 (AF978, B299C), whether its
// marks of slot 8 are slot 8 alone with the turn (AF978) or by facing, and the return points (offsets
// from the head) of its calls in the order of the tree.
struct tree3 {
    uint32_t head;
    bool action52, turn8;
    uint16_t ret[21];
};
enum : int {
    R_CHANCE,
    R_DX,
    R_DY,
    R_DZ,
    R_O1,
    R_O2,
    R_HOP,
    R_PARITY,
    R_A6,
    R_A7,
    R_B4,
    R_B5,
    R_B6,
    R_B7,
    R_T2,
    R_T3,
    R_T3A,
    R_T3B,
    R_T4,
    R_PRESS,
    R_MARK,
    R_COUNT
};
static_assert(R_COUNT == 21);

void move_tree3(sh2_ctx *c, const sh2_reloc *m, const tree3 &t) {
    const auto at = [&](int i) { return t.head + t.ret[i]; };
    const uint32_t slot8 = t.turn8 ? (TURN | 8) : (BY_FACING | 8);
    uint32_t held = 0, pressed = 0, slot = 0, changed = 0;
    if (!frame_start(c, m, 2, {img(m, at(R_CHANCE)), img(m, at(R_DX)), img(m, at(R_DY)), img(m, at(R_DZ))}))
        return;
    if (t.action52 && rd8(c->r[14] + act::ACTION) == 52) wr16(c->r[14] + act::PRESSED, 2);
    if ((int32_t)c->r[0] > 0x100000) {
        if (PAD_DX_R12 < 0x800000 && gauge(c) > 16) {
            GRANDOM_MASK_ABS(c, 0x0Fu, img(m, at(R_O1)), img(m, at(R_O1) + 8u));
            if (c->r[0] == 0) {
                slot = BY_FACING | 14, changed = 0x1000;
                goto marked;
            }
        }
        if (PAD_DX_R12 < 0x1000000 && gauge(c) > 128) {
            GRANDOM_MASK_ABS(c, 0x0Fu, img(m, at(R_O2)), img(m, at(R_O2) + 8u));
            if (c->r[0] == 0) {
                slot = BY_FACING | 18, changed = 0x1000;
                goto marked;
            }
        }
        return leave(c, 2);
    }
    directions(c, 2);
    if (!grounded(c->r[14]) || !grounded(c->r[13])) goto t2;
    if (PAD_DX_R12 > 0x800000 && PAD_DX_R12 < 0xA00000) {
        GRANDOM_AND(c, 0x0Fu, img(m, (at(R_HOP))));
        if (c->r[0] == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]) | 0x10u);
            return leave(c, 2);
        }
    }
    GRANDOM(c, img(m, at(R_PARITY)));
    if (c->r[0] & 1u) {
        struct band {
            int32_t below;
            uint32_t held, pressed;
        };
        static const band ODD[] = {
            {0x380000, TOWARD, 4}, {0x400000, 0, 1}, {0x500000, TOWARD, 1},
            {0x600000, TOWARD, 4}, {0x800000, 0, 4},
        };
        for (const band &b : ODD)
            if (PAD_DX_R12 < b.below) {
                held = b.held, pressed = b.pressed;
                goto press;
            }
        if (PAD_DX_R12 < 0x1800000) {
            GRANDOM_MASK_ABS(c, 0x0Fu, img(m, at(R_A6)), img(m, at(R_A6) + 8u));
            if (c->r[0] == 0) {
                slot = BY_FACING | 14, changed = 4;
                goto marked;
            }
        }
        if (PAD_DX_R12 < 0x2000000 && gauge(c) > 64) {
            GRANDOM_MASK_ABS(c, 0x0Fu, img(m, at(R_A7)), img(m, at(R_A7) + 8u));
            if (c->r[0] == 0) {
                slot = BY_FACING | 16, changed = 0x1000;
                goto marked;
            }
        }
        goto t2;
    }
    if (PAD_DX_R12 < 0x380000) {
        slot = BY_FACING | 20, changed = 4;
        goto marked;
    }
    if (PAD_DX_R12 < 0x400000) {
        held = 0x20, pressed = 1;
        goto press;
    }
    if (PAD_DX_R12 < 0x600000) {
        held = 0x20, pressed = 4;
        goto press;
    }
    if (PAD_DX_R12 < 0x800000) {
        GRANDOM_MASK_ABS(c, 0x0Fu, img(m, at(R_B4)), img(m, at(R_B4) + 8u));
        if (c->r[0] == 0) {
            slot = TURN | 10, changed = 1;
            goto marked;
        }
        held = TOWARD2, pressed = 4;
        goto press;
    }
    if (PAD_DX_R12 < 0x1000000) {
        GRANDOM_MASK_ABS(c, 0x0Fu, img(m, at(R_B5)), img(m, at(R_B5) + 8u));
        if (c->r[0] == 0) {
            slot = BY_FACING | 14, changed = 1;
            goto marked;
        }
    }
    if (PAD_DX_R12 < 0x1800000 && gauge(c) > 64) {
        GRANDOM_MASK_ABS(c, 0x0Fu, img(m, at(R_B6)), img(m, at(R_B6) + 8u));
        if (c->r[0] == 0) {
            slot = slot8, changed = 0x1000;
            goto marked;
        }
    }
    if (PAD_DX_R12 < 0x2000000 && gauge(c) > 64) {
        GRANDOM_MASK_ABS(c, 0x0Fu, img(m, at(R_B7)), img(m, at(R_B7) + 8u));
        if (c->r[0] == 0) {
            slot = TURN | 10, changed = 0x1000;
            goto marked;
        }
    }
t2:
    if (grounded(c->r[14]) && airborne(c->r[13])) {
        if (PAD_DX_R12 < 0x200000 && gauge(c) > 64) {
            GRANDOM_MASK_ABS(c, 0x0Fu, img(m, at(R_T2)), img(m, at(R_T2) + 8u));
            if (c->r[0] == 0) {
                slot = TURN | 10, changed = 0x1000;
                goto marked;
            }
        }
        if (PAD_DX_R12 < 0x400000 && PAD_DY_R8 < 0x600000) {
            slot = slot8, changed = 1;
            goto marked;
        }
        if (PAD_DX_R12 < 0x800000 && PAD_DY_R8 < 0x800000) {
            slot = TURN | 10, changed = 4;
            goto marked;
        }
    }
    {
        const int32_t ya = (int32_t)rd32(c->r[14] + act::HEIGHT), yo = (int32_t)rd32(c->r[13] + act::HEIGHT);
        if (ya < yo) {
            if (PAD_DX_R12 < 0x300000 && PAD_DY_R8 < 0x500000) {
                GRANDOM_MASK_ABS(c, 0x0Fu, img(m, at(R_T3)), img(m, at(R_T3) + 8u));
                if (c->r[0] == 0) goto slot12;
                held = 0x20, pressed = 1;
                goto press;
            }
            if (PAD_DX_R12 < 0x600000 && PAD_DY_R8 < 0x600000) {
                held = 0x20, pressed = 4;
                goto press;
            }
            if (PAD_DX_R12 < 0x800000 && PAD_DY_R8 < 0x800000) {
                GRANDOM_MASK_ABS(c, 0x0Fu, img(m, at(R_T3A)), img(m, at(R_T3A) + 8u));
                if (c->r[0] == 0) {
                    slot = 4, changed = 1;
                    goto marked;
                }
            } else if (PAD_DX_R12 > 0x800000 && PAD_DY_R8 > 0x800000) {
                GRANDOM_MASK_ABS(c, 0x0Fu, img(m, at(R_T3B)), img(m, at(R_T3B) + 8u));
                if (c->r[0] == 0) {
                    slot = 4, changed = 4;
                    goto marked;
                }
            }
        } else if (airborne(c->r[14]) && airborne(c->r[13]) && yo < ya) {
            if (PAD_DX_R12 < 0x300000 && PAD_DY_R8 < 0x500000) {
                GRANDOM_MASK_ABS(c, 0x0Fu, img(m, at(R_T4)), img(m, at(R_T4) + 8u));
                if (c->r[0] == 0) goto slot12;
                held = 0, pressed = 1;
                goto press;
            }
            if (PAD_DX_R12 < 0x600000 && PAD_DY_R8 < 0x600000) {
                held = 0, pressed = 4;
                goto press;
            }
        }
    }
    return leave(c, 2);
slot12:
    wr8(c->r[14] + done_of(12), c->r[11]);
    wr16(c->r[14] + act::HELD, 0);
    return leave(c, 2);
press:
    wr16(c->r[14] + act::HELD, held_value(c, held));
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[10], img(m, at(R_PRESS)), c->r[14], c->r[13]);
    return leave(c, 2);
marked:
    if (mark(c, slot, changed)) GCALL_ARGS(c, c->r[10], img(m, at(R_MARK)), c->r[14], c->r[13]);
    leave(c, 2);
}

// B45FC's return points; the two members with the action-52 answer lie 12 bytes further from the depth
// gate on.
constexpr tree3 B45FC{vs::F_060B5620, false, false, {0x14,  0x24,  0x32,  0x40,  0x5A,  0x88,  0x15E,
                                                     0x17C, 0x210, 0x244, 0x2D6, 0x316, 0x350, 0x38A,
                                                     0x3DA, 0x47A, 0x4EA, 0x546, 0x5BA, 0x61C, 0x646}};
constexpr tree3 shifted(uint32_t head, bool turn8) {
    tree3 t{head, true, turn8, {}};
    for (int i = 0; i < R_COUNT; ++i) t.ret[i] = (uint16_t)(B45FC.ret[i] + (i > R_DZ ? 12 : 0));
    return t;
}
constexpr tree3 AF978 = shifted(vs::F_060B238C, true);
constexpr tree3 B299C = shifted(vs::F_060B3FC8, false);

}  // namespace

// 060B238C: type AF978's move routine (slot 8 alone, with the turn).
SH2_BODY(eng_060B238C, vs::F_060B238C)
void eng_060B238C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    move_tree3(c, m, AF978);
}

// 060B3FC8: type B299C's move routine.
SH2_BODY(eng_060B3FC8, vs::F_060B3FC8)
void eng_060B3FC8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    move_tree3(c, m, B299C);
}

// 060B5620: type B45FC's move routine (no answer to action 52).
SH2_BODY(eng_060B5620, vs::F_060B5620)
void eng_060B5620(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    move_tree3(c, m, B45FC);
}
