// The charge fighter's command recognisers and two of its input checks: the ground moves (the dash and
// the back hop from completed sequences, then the attacks by the newly pressed buttons and the held
// directions) and the airborne attack. Its special moves are another stage's kind's check, held
// through the module's map (guest/common/stage_held_kind_a_commands.cpp).
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st112/st112.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;  // a recogniser slot's completed flag
}
// GAME.BIN's command tables of the kind's own slots 8 and 10 to 15 (slot 13 shares slot 6's).
struct recogniser {
    uint32_t table, slot, ret;
};
constexpr recogniser SLOTS[] = {{0x06092C50u, 8, 0x0609F396u},  {0x06092CECu, 10, 0x0609F39Eu},
                                {0x06092CFEu, 11, 0x0609F3A6u}, {0x06092D52u, 12, 0x0609F3AEu},
                                {0x06092D82u, 13, 0x0609F3B6u}, {0x06092E96u, 14, 0x0609F3BEu},
                                {0x06092EAEu, 15, 0x0609F3C6u}};
// The hit box of action 161: offset (8, -48, 0), sizes (32, 8, 8) and (32, 0, 0).
constexpr uint16_t BOX_161[9] = {8, 0xFFD0u, 0, 32, 8, 8, 32, 0, 0};
constexpr uint32_t DOWN = 0x0020u, DIR_1 = 0x0040u, DIR_0 = 0x0080u, DIRS = 0x00F0u;

}  // namespace

// 0609F380: the command recognisers of actor R4: GAME.BIN's standard slots, then the kind's seven
// through R13 = GAME.BIN's slot step. 0609F392: at the call of slot 8 (R14 = the actor, R13 = the slot
// step, R5 = the table, R6 = 8, the frame pushed), R4 = R14 in its slot.
SH2_INNER(st112_recognisers, 0x0609F380u, 0x0609F392u)
void st112_recognisers(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st112::SAVES_0609F380;
    size_t i = 0;
    if (e == 0x0609F392u) goto slot8;
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609F38Cu);
    c->r[13] = game::F_0606925C;
    c->r[5] = SLOTS[0].table;
    c->r[6] = SLOTS[0].slot;
slot8:
    for (;;) {
        c->r[4] = c->r[14];
        GCALL(c, c->r[13], SLOTS[i].ret);
        if (++i == sizeof SLOTS / sizeof SLOTS[0]) break;
        c->r[5] = SLOTS[i].table;
        c->r[6] = SLOTS[i].slot;
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609F57E: the ground moves of actor R4: the dash (slots 2 and 3, not while dashing), the back hop (slot
// 4, not during it), then the newly pressed buttons by the held directions. R0 = 1 when an action was
// started, else 0. 0609F5FC: the button choice (R14 = the actor, R11 = 1, R13 = 0, the frame and its word
// of held directions pushed).
SH2_INNER(st112_ground_moves, 0x0609F57Eu, 0x0609F5FCu)
void st112_ground_moves(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st112::SAVES_0609F57E;
    uint32_t setter = 0;
    if (e == 0x0609F5FCu) goto buttons;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[6] = rds16(c->r[14] + act::HELD);
    wr16(c->r[15], c->r[6] & DIRS);
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] == 23) {
        if (rd8(c->r[14] + done_of(4)) != 1) goto buttons;
        goto slot4;
    }
    if (rd8(c->r[14] + done_of(2)) == 1) {
        wr8(c->r[14] + act::FACING, 0);
        c->r[4] = c->r[14];
        GCALL(c, st112::F_0609E80A, 0x0609F5BAu);
        wr8(c->r[14] + done_of(2), c->r[13]);
        goto yes;
    }
    if (rd8(c->r[14] + done_of(3)) == 1) {
        wr8(c->r[14] + act::FACING, 1);
        c->r[4] = c->r[14];
        GCALL(c, st112::F_0609E80A, 0x0609F5D2u);
        wr8(c->r[14] + done_of(3), c->r[13]);
        goto yes;
    }
    if (c->r[4] == 24 || rd8(c->r[14] + done_of(4)) != 1) goto buttons;
slot4:
    c->r[4] = c->r[14];
    GCALL(c, st112::F_0609E83C, 0x0609F5EEu);
    wr8(c->r[14] + done_of(4), c->r[13]);
    goto yes;
buttons : {
    const uint32_t p = rd16(c->r[14] + act::PRESSED), d = rd16(c->r[15]);
    const bool a = (p & 0x0001u) != 0, b = (p & 0x0004u) != 0;
    if (!a && !b) goto no;
    if (d == 0)
        setter = a ? game::F_0606AF70 : game::F_0606AF0C;
    else if (d == DIR_0 || d == DIR_1)
        setter = a ? game::F_0606AFA2 : st112::F_0609E876;
    else if (d & DOWN)
        setter = a ? game::F_0606B058 : game::F_0606AFD4;
    else
        goto no;
}
    c->r[4] = c->r[14];
    if (setter == st112::F_0609E876) {
        GCALL(c, st112::F_0609E876, 0x0609F690u);
        stage_box_template(game::BOX_REQUEST, BOX_161);
        c->r[4] = c->r[14];
        c->r[5] = game::BOX_REQUEST;
        GCALL(c, game::F_0606E0E0, 0x0609F6D8u);
        goto yes;
    }
    GCALL(c, setter, 0x0609F682u);
yes:
    c->r[0] = c->r[11];
    goto leave;
no:
    c->r[0] = c->r[13];
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// 0609F6F4: the airborne attack of actor R4: the guard bit held is action 60, else a newly pressed 0x0001
// action 178 and 0x0004 action 177 (down held) or 176. R0 = 1 when one was started, else 0.
SH2_ENTRY void st112_0609F6F4(sh2_ctx *c) {
    const sh2_saves &S = st112::SAVES_0609F6F4;
    uint32_t setter = 0;
    push_saves(c, S);
    c->r[15] -= 4;
    wr32(c->r[15], rd16(c->r[4] + act::HELD));
    if (rd32(c->r[15]) & 0x0002u) {
        setter = game::F_0606AED8;
    } else {
        const uint32_t p = rd16(c->r[4] + act::PRESSED);
        const uint32_t on_4 = (rd32(c->r[15]) & DOWN) ? game::F_0606B0DE : game::F_0606B0BC;
        setter = (p & 0x0001u) ? game::F_0606B100 : (p & 0x0004u) ? on_4 : 0;
    }
    if (setter == 0) {
        c->r[0] = 0;
    } else {
        GCALL(c, setter, 0x0609F78Cu);
        c->r[0] = 1;
    }
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
