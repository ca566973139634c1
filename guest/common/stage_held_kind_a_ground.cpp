// ST021.BIN's kind A's ground attack check, written once against ST021.BIN's addresses for the stages that
// hold the kind at a shift (ST081.BIN's fighter B 0x1AC lower, ST122.BIN's kind A 0x14D4 higher, ST212.BIN's
// second kind 0x38C lower): the completed command slots 2 and 3
// (not in action 23) and 4 (not in action 24), then the newly pressed buttons 0x0001 and 0x0004 by the
// held directions sampled at the start; action 161's attack box after its setter. R0 = 1 when an action
// was started, else 0.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
// The box of action 161: offset (8, -48, 0), sizes (32, 8, 8) and (32, 0, 0).
constexpr uint16_t BOX_161[9] = {8, 0xFFD0u, 0, 32, 8, 8, 32, 0, 0};

constexpr uint32_t DOWN = 0x0020u, DIR_1 = 0x0040u, DIR_0 = 0x0080u, DIRS = 0x00F0u;

}  // namespace

// 0609D6D2 (canonical): the check of actor R4. R14 = the actor, R13 = 0, R11 = 1, the held directions in
// the frame's halfword. 0609D718: the branch on the slot-3 test (T = its flag is 1, R4 = the action).
// 0609D71C: slot 3's dash. 0609D76C: action 160 (no direction, button 0x0004), then R0 = 1.
SH2_BODY(stg_0609D6D2, st021::F_0609D6D2, st021::F_0609D718, st021::F_0609D71C, st021::F_0609D76C)
void stg_0609D6D2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st021::SAVES_0609D6D2;
    const uint32_t boxed = img(m, st021::F_0609C9CA);
    uint32_t setter = 0;
    if (entry == st021::F_0609D718) goto slot3;
    if (entry == st021::F_0609D71C) goto slot3_dash;
    if (entry == st021::F_0609D76C) goto action_160;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[6] = (uint32_t)(int32_t)rds16(c->r[14] + act::HELD);
    wr16(c->r[15], c->r[6] & DIRS);
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] == 23) {
        if (rd8(c->r[14] + done_of(4)) != 1) goto buttons;
        goto slot4;
    }
    if (rd8(c->r[14] + done_of(2)) == 1) {
        wr8(c->r[14] + act::FACING, 0);
        c->r[4] = c->r[14];
        GCALL(c, img(m, st021::F_0609C95E), img(m, 0x0609D70Eu));
        wr8(c->r[14] + done_of(2), c->r[13]);
        goto yes;
    }
    c->t = rd8(c->r[14] + done_of(3)) == 1;
slot3:
    if (c->t) {
    slot3_dash:
        wr8(c->r[14] + act::FACING, 1);
        c->r[4] = c->r[14];
        GCALL(c, img(m, st021::F_0609C95E), img(m, 0x0609D726u));
        wr8(c->r[14] + done_of(3), c->r[13]);
        goto yes;
    }
    if (c->r[4] == 24 || rd8(c->r[14] + done_of(4)) != 1) goto buttons;
slot4:
    c->r[4] = c->r[14];
    GCALL(c, img(m, st021::F_0609C990), img(m, 0x0609D742u));
    wr8(c->r[14] + done_of(4), c->r[13]);
    goto yes;
buttons : {
    const uint32_t p = rd16(c->r[14] + act::PRESSED), d = rd16(c->r[15]);
    const bool b1 = (p & 0x0001u) != 0, b4 = (p & 0x0004u) != 0;
    if (!b1 && !b4) goto no;
    if (d == 0) {
        if (!b1) goto action_160;
        setter = game::F_0606AF70;
    } else if (d == DIR_0 || d == DIR_1) {
        setter = b1 ? game::F_0606AFA2 : boxed;
    } else if (d & DOWN) {
        setter = b1 ? game::F_0606B058 : game::F_0606AFD4;
    } else {
        goto no;
    }
}
    c->r[4] = c->r[14];
    if (setter != boxed) {
        GCALL(c, setter, img(m, 0x0609D7D6u));
        goto yes;
    }
    GCALL(c, boxed, img(m, 0x0609D7E4u));
    stage_box_template(game::BOX_REQUEST, BOX_161);
    c->r[4] = c->r[14];
    c->r[5] = game::BOX_REQUEST;
    GCALL(c, game::F_0606E0E0, img(m, 0x0609D82Cu));
    goto yes;
action_160:
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606AF0C, img(m, 0x0609D774u));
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
