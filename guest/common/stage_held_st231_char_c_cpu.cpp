// ST231.BIN's character C's computer control, which stages hold at a shift (ST231.BIN's addresses;
// ST261.BIN holds it 0xA4 lower for its third fighter): a control record's handler that starts the actor on
// foot or in flight, hunts a random target with GAME.BIN's approach step on foot and flies in flight, and the
// two tactics against the nearest opponent that write the pad words or complete the character's command
// flags: on foot by the floors and the distance bands, in flight by steering, then the specials and the
// buttons.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_cpu_hunt.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t NEAREST = 16, TIMER = 24;  // control record fields
constexpr uint32_t SLOT2 = 298, SLOT3 = 302, SLOT8 = 322, SLOT10 = 330, SLOT11 = 334;
constexpr uint32_t START_HEIGHT = 0xFF800000u;  // -128.0, the height of a start in flight

bool lt(uint32_t v, uint32_t limit) {
    return (int32_t)v < (int32_t)limit;
}
bool gt(uint32_t v, uint32_t limit) {
    return (int32_t)v > (int32_t)limit;
}
int32_t s32(uint32_t a) {
    return (int32_t)rd32(a);
}

}  // namespace

// 0609C656 (canonical): the control record's handler (R4; R14 = the record, R13 = the actor, R12 = 0,
// R11 = 48 for the end test, then 16): the end test, the event hold, the pad words cleared, then the
// state: 0 starts on foot, 1 in flight at -128.0, 16 hunts and fights on foot, 17 fights in flight, 48
// and 49 free the record. 0609C6C8: state 0's start with those registers, the frame pushed.
SH2_BODY(stg_0609C656, st231::F_0609C656, st231::F_0609C6C8)
void stg_0609C656(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st231::F_0609C6C8) goto start0;
    push_saves(c, st231::SAVES_0609C656);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + 8);
    c->r[12] = 0;
    c->r[11] = 48;
    if (rd16(c->r[14] + tsk::STATE) < c->r[11] &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + tsk::STATE, c->r[11]);
        goto dispatch;
    }
    if (rd8(k0::STORY_EVENT) != 0) goto leave;
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
dispatch:
    c->r[11] = 16;
    switch (rd16(c->r[14] + tsk::STATE)) {
    case 0:
    start0:
        if (rd16(c->r[13] + act::STATE) == 0) goto leave;
        wr16(c->r[14] + TIMER, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C5F0, img(m, 0x0609C6B4u));
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + tsk::STATE, 16);
        goto leave;
    case 1:
        if (rd16(c->r[13] + act::STATE) == 0) goto leave;
        wr16(c->r[14] + TIMER, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C5F0, img(m, 0x0609C6E2u));
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C612, img(m, 0x0609C6EAu));
        wr8(c->r[13] + act::ACTION, 52);
        wr8(c->r[13] + act::MOTION, 28);
        wr8(c->r[13] + act::CROUCH, c->r[12]);
        wr32(c->r[13] + act::CARRY, c->r[12]);
        wr32(c->r[13] + act::HEIGHT, START_HEIGHT);
        wr16(c->r[14] + tsk::STATE, 17);
        goto leave;
    case 16: {
        if (!stage_cpu_retarget(c, {img(m, 0x0609C73Eu), img(m, 0x0609C746u), img(m, 0x0609C758u)})) return;
        if (!stage_cpu_nearest(c, img(m, 0x0609C762u))) return;
        if (c->r[0] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, st231::F_0609C824), img(m, 0x0609C770u));
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606CBF8, img(m, 0x0609C778u));
        }
        const uint32_t action = rd8(c->r[13] + act::ACTION);
        if (action >= 52 && action <= 55) wr16(c->r[14] + tsk::STATE, 17);
        goto leave;
    }
    case 17: {
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606EA28, img(m, 0x0609C79Eu));
        wr32(c->r[14] + NEAREST, c->r[0]);
        if (c->r[0] != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, st231::F_0609CB22), img(m, 0x0609C7ACu));
        }
        const uint32_t action = rd8(c->r[13] + act::ACTION);
        if (action < 40 || (action >= 96 && action <= 159)) wr16(c->r[14] + tsk::STATE, 16);
        goto leave;
    }
    case 48: wr16(c->r[14] + tsk::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, st231::SAVES_0609C656);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
leave:
    pop_saves(c, st231::SAVES_0609C656);
    RTS(c);
}

// 0609C824 (canonical): the tactic on foot of control record R4 against its nearest opponent, after a success
// roll and within 16.0 in depth (R14 = the actor, R13 = the opponent, R12 = dx, R11 = dy, R10 = 1; the toward
// bit and the toward-down bits in two stack words): the duel on the floor by the distance bands and the
// draws, then the anti-air, the attacks from above and from below. 0609CAA2: the turn toward the
// opponent after the pad words are written (R14 = the actor, R13 = the opponent, the frame and its two
// words in place), then the return.
SH2_BODY(stg_0609C824, st231::F_0609C824, st231::F_0609CAA2)
void stg_0609C824(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t held = 0, pressed = 0, button = 0, dx = 0, dy = 0;
    bool s_floor = false, o_floor = false;
    if (entry == st231::F_0609CAA2) goto turn;
    push_saves(c, st231::SAVES_0609C824);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + 8);
    c->r[13] = rd32(c->r[4] + NEAREST);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, img(m, 0x0609C838u));
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    c->r[10] = 1;
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), img(m, 0x0609C84Cu));
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), img(m, 0x0609C858u));
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), img(m, 0x0609C864u));
    if (gt(c->r[0], 0x00100000u)) goto leave;
    wr32(c->r[15], s32(c->r[14] + act::X) < s32(c->r[13] + act::X) ? 0x0080u : 0x0040u);
    wr32(c->r[15] + 4, rd32(c->r[15]) + 0x0020u);
    s_floor = rd32(c->r[14] + act::HEIGHT) == rd32(c->r[14] + act::FLOOR);
    o_floor = rd32(c->r[13] + act::HEIGHT) == rd32(c->r[13] + act::FLOOR);
    dx = c->r[12];
    if (s_floor && o_floor) {
        if (gt(dx, 0x00C00000u) && lt(dx, 0x01000000u)) {
            GRANDOM_MASK_ABS(c, 0x0Fu, img(m, 0x0609C8AAu), img(m, 0x0609C8B2u));
            if (c->r[0] == 0) {
                wr16(c->r[14] + act::HELD, rd32(c->r[15]) + 0x0010u);
                goto leave;
            }
        }
        if (gt(c->r[12], 0x00800000u)) {
            GRANDOM_MASK_ABS(c, 0x0Fu, img(m, 0x0609C8D2u), img(m, 0x0609C8DAu));
            if (c->r[0] == 0) {
                wr8(c->r[14] + SLOT8, c->r[10]);
                goto leave;
            }
        }
        GRANDOM(c, img(m, 0x0609C8EAu));
        dx = c->r[12];
        if (c->r[0] & 1) {
            if (lt(dx, 0x00400000u)) {
                held = 0, pressed = 0x0001u;
                goto attack;
            }
            if (lt(dx, 0x00600000u)) {
                held = rd32(c->r[15]), pressed = 0x0004u;
                goto attack;
            }
            if (!lt(dx, 0x01800000u)) goto anti_air;
            button = 0x0004u;
            GRANDOM_MASK_ABS(c, 0x0Fu, img(m, 0x0609C93Eu), img(m, 0x0609C946u));
        } else {
            if (lt(dx, 0x00400000u)) {
                held = rd32(c->r[15]), pressed = 0x0001u;
                goto attack;
            }
            if (!lt(dx, 0x01000000u)) goto anti_air;
            button = 0x0001u;
            GRANDOM_MASK_ABS(c, 0x0Fu, img(m, 0x0609C99Au), img(m, 0x0609C9A2u));
        }
        if (c->r[0] == 0) {
            wr8(c->r[14] + (rd8(c->r[14] + act::FACING) == 0 ? SLOT10 : SLOT11), c->r[10]);
            wr16(c->r[14] + act::CHANGED, button);
            goto leave;
        }
    }
anti_air:
    dx = c->r[12], dy = c->r[11];
    if (rd32(c->r[14] + act::HEIGHT) == rd32(c->r[14] + act::FLOOR) &&
        s32(c->r[13] + act::HEIGHT) < s32(c->r[13] + act::FLOOR)) {
        if (lt(dx, 0x00200000u) && lt(dy, 0x00600000u)) {
            held = rd32(c->r[15] + 4), pressed = 0x0001u;
            goto attack;
        }
        if (lt(dx, 0x00400000u) && lt(dy, 0x00800000u)) {
            held = 0, pressed = 0x0004u;
            goto attack;
        }
        if (lt(dx, 0x00600000u) && gt(dy, 0x00600000u)) {
            held = 0x0020u, pressed = 0x0004u;
            goto attack;
        }
    }
    if (s32(c->r[14] + act::HEIGHT) < s32(c->r[13] + act::HEIGHT)) {
        if (lt(dx, 0x00300000u) && lt(dy, 0x00500000u)) {
            held = 0x0020u, pressed = 0x0001u;
            goto attack;
        }
        if (lt(dx, 0x00600000u) && lt(dy, 0x00600000u)) {
            held = 0x0020u, pressed = 0x0004u;
            goto attack;
        }
    }
    if (s32(c->r[14] + act::HEIGHT) < s32(c->r[14] + act::FLOOR) &&
        s32(c->r[13] + act::HEIGHT) < s32(c->r[13] + act::FLOOR) &&
        s32(c->r[14] + act::HEIGHT) > s32(c->r[13] + act::HEIGHT)) {
        if (lt(dx, 0x00300000u) && lt(dy, 0x00500000u)) {
            held = 0, pressed = 0x0001u;
            goto attack;
        }
        if (lt(dx, 0x00600000u) && lt(dy, 0x00600000u)) {
            held = 0, pressed = 0x0004u;
            goto attack;
        }
    }
    goto leave;
attack:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
turn:
    GCALL_ARGS(c, game::F_0606EEFE, img(m, 0x0609CB0Cu), c->r[14], c->r[13]);
leave:
    c->r[15] += 8;
    pop_saves(c, st231::SAVES_0609C824);
    RTS(c);
}

// 0609CB22 (canonical): the tactic in flight of control record R4 against its nearest opponent (R14 = the
// actor, R13 = the opponent, R12 = dx, R11 = dy, R10 = 1): down alone below a quarter of the gauge; else the
// steering ORed into the held word, then after a success roll within 16.0 in depth the specials by a
// draw each and the buttons, which end in the turn toward the opponent by a jump.
SH2_BODY(stg_0609CB22, st231::F_0609CB22)
void stg_0609CB22(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    uint32_t dx = 0, dy = 0, dz = 0, pressed = 0;
    push_saves(c, st231::SAVES_0609C824);
    c->r[14] = rd32(c->r[4] + 8);
    c->r[13] = rd32(c->r[4] + NEAREST);
    c->r[10] = 1;
    GDIVIDE(c, (uint32_t)rds16(c->r[14] + act::GAUGE_MAX), 4u, img(m, 0x0609CB3Eu));
    if ((int32_t)rds16(c->r[14] + act::GAUGE) < (int32_t)c->r[0]) {
        wr16(c->r[14] + act::HELD, 0x0020u);
        goto leave;
    }
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), img(m, 0x0609CB5Cu));
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), img(m, 0x0609CB68u));
    c->r[11] = c->r[0];
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), img(m, 0x0609CB74u));
    c->r[9] = c->r[0];
    dx = c->r[12], dy = c->r[11], dz = c->r[9];
    {
        const uint32_t s = c->r[14], o = c->r[13], pad = s + act::HELD;
        if (lt(dx, 0x00600000u))
            wr16(pad, rd16(pad) | (s32(s + act::X) > s32(o + act::X) ? 0x0080u : 0x0040u));
        if (gt(dx, 0x00C00000u))
            wr16(pad, rd16(pad) | (s32(s + act::X) <= s32(o + act::X) ? 0x0080u : 0x0040u));
        if (lt(dy, 0x00600000u))
            wr16(pad, rd16(pad) | (s32(s + act::HEIGHT) > s32(o + act::HEIGHT) ? 0x0020u : 0x0010u));
        if (gt(dy, 0x00800000u))
            wr16(pad, rd16(pad) | (s32(s + act::HEIGHT) <= s32(o + act::HEIGHT) ? 0x0020u : 0x0010u));
        if (gt(dz, 0x00100000u))
            wr16(pad, rd16(pad) | (s32(s + act::DEPTH) > s32(o + act::DEPTH) ? 0x8000u : 0x0800u));
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, img(m, 0x0609CC46u));
    if ((c->r[0] & 0xFFu) == 0) goto leave;
    if (!lt(c->r[9], 0x00100000u)) goto leave;
    if (lt(c->r[12], 0x00800000u) && lt(c->r[11], 0x01000000u)) {
        GRANDOM_MASK_ABS(c, 0x0Fu, img(m, 0x0609CC66u), img(m, 0x0609CC6Eu));
        if (c->r[0] == 0) {
            pressed = 0x0001u;
            goto special;
        }
    }
    if (lt(c->r[12], 0x01800000u) && lt(c->r[11], 0x00800000u)) {
        GRANDOM_MASK_ABS(c, 0x0Fu, img(m, 0x0609CCA6u), img(m, 0x0609CCAEu));
        if (c->r[0] == 0) {
            pressed = 0x0004u;
            goto special;
        }
    }
    if (lt(c->r[12], 0x00600000u)) {
        pressed = 0x0004u;
    } else if (!lt(c->r[12], 0x01000000u) || !lt(c->r[11], 0x00C00000u)) {
        goto leave;
    } else {
        pressed = 0x0001u;
    }
    wr16(c->r[14] + act::HELD, 0);
    wr16(c->r[14] + act::PRESSED, pressed);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    pop_saves(c, st231::SAVES_0609C824);
    GJUMP(c, game::F_0606EEFE);
special:
    wr8(c->r[14] + (rd8(c->r[14] + act::FACING) == 0 ? SLOT2 : SLOT3), c->r[10]);
    wr16(c->r[14] + act::CHANGED, pressed);
leave:
    pop_saves(c, st231::SAVES_0609C824);
    RTS(c);
}
