// The ground-attack check of ST051.BIN's fighter kind of parameter block 0609394C, written once against
// ST051.BIN's addresses for the stages that hold the kind at a shift (ST082.BIN's second fighter kind,
// 0xA234 higher).
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DIR_1 = 0x0040u, DIR_0 = 0x0080u, DIRS = 0x00F0u, DOWN = 0x0020u;

// The completed flag of command-recogniser slot `slot`.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

void leave(sh2_ctx *c, const sh2_saves &s) {
    pop_saves(c, s);
    RTS(c);
}

}  // namespace

// 0609A1CC (canonical): the ground-attack check of actor R4 (R13 = 0, R11 = 1). Outside action 23 a
// completed slot 2 or 3 starts the run (facing 0 or 1); outside action 24 a completed slot 4 starts the
// back jump; the slot's flag is consumed. Then the newly pressed 0x0001 (before 0x0004) by the directions
// held: none, exactly one side, exactly down, or any other group that holds down.
SH2_BODY(stg_0609A1CC, st051::F_0609A1CC)
void stg_0609A1CC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = st051::SAVES_0609A1CC;
    uint32_t setter = 0;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[12] = rd8(c->r[14] + act::ACTION);
    if (c->r[12] != 23) {
        if (rd8(c->r[14] + done_of(2)) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            c->r[4] = c->r[14];
            GCALL(c, img(m, st051::F_06099CDA), img(m, 0x0609A1F0u));
            wr8(c->r[14] + done_of(2), c->r[13]);
            goto yes;
        }
        if (rd8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            c->r[4] = c->r[14];
            GCALL(c, img(m, st051::F_06099CDA), img(m, 0x0609A208u));
            wr8(c->r[14] + done_of(3), c->r[13]);
            goto yes;
        }
        if (c->r[12] == 24) goto buttons;
    }
    if (rd8(c->r[14] + done_of(4)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st051::F_06099D10), img(m, 0x0609A224u));
        wr8(c->r[14] + done_of(4), c->r[13]);
        goto yes;
    }
buttons : {
    const uint32_t h = (uint32_t)(int32_t)(int16_t)rd16(c->r[14] + act::HELD);
    const uint32_t d = h & DIRS;
    const uint32_t p = rd16(c->r[14] + act::PRESSED);
    uint32_t one = 0, four = 0;
    if (d == 0) {
        one = game::F_0606AF70;
        four = game::F_0606AF0C;
    } else if (d == DIR_0 || d == DIR_1) {
        one = game::F_0606AFA2;
        four = game::F_0606AF3E;
    } else if (d == DOWN) {
        one = game::F_0606B058;
        four = img(m, st051::F_06099DB0);
    }
    if (p & 0x0001u)
        setter = one;
    else if (p & 0x0004u)
        setter = four;
    if (setter == 0 && (h & DOWN) != 0) {
        // No row applied: a group that holds down takes the kind's crouching attacks.
        if (p & 0x0001u)
            setter = img(m, st051::F_06099E20);
        else if (p & 0x0004u)
            setter = img(m, st051::F_06099E58);
    }
}
    if (setter == 0) goto no;
    c->r[4] = c->r[14];
    if (setter != game::F_0606AF3E) {
        GCALL(c, setter, img(m, 0x0609A30Cu));
        goto yes;
    }
    GCALL(c, game::F_0606AF3E, img(m, 0x0609A314u));
    stage_box_template(game::BOX_REQUEST, STAGE_BOX_161);
    c->r[4] = c->r[14];
    c->r[5] = game::BOX_REQUEST;
    GCALL(c, game::F_0606E0E0, img(m, 0x0609A33Cu));
yes:
    c->r[0] = c->r[11];
    leave(c, S);
    return;
no:
    c->r[0] = c->r[13];
    leave(c, S);
}
