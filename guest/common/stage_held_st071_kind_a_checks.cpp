// The dash-and-attack check of ST071.BIN's kind A, written once against ST071.BIN's addresses for the
// stages that hold the kind at a shift (ST082.BIN's fighter kind, 0x2FE8 higher): outside action 23 a
// completed slot 2 or 3 starts the dash (facing 0 or 1); outside action 24 a completed slot 4 starts
// the back hop; the slot's flag is consumed. Then the newly pressed 0x0001 (before 0x0004) by the
// directions held: none, exactly one side (action 161 with its hit box), or any group that holds down.
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "guest/common/stage_control.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}
// The box of action 161: offset (8, -48, 0), sizes (32, 8, 8) and (32, 0, 0).
constexpr uint16_t BOX_161[9] = {8, 0xFFD0u, 0, 32, 8, 8, 32, 0, 0};

// Held pad bits.
constexpr uint32_t DOWN = 0x0020u;
constexpr uint32_t DIR_1 = 0x0040u;  // toward facing 1
constexpr uint32_t DIR_0 = 0x0080u;  // toward facing 0
constexpr uint32_t DIRS = 0x00F0u;

}  // namespace

// 0609B222 (canonical): the dash-and-attack check of actor R4 (R14 = the actor, R13 = 0, R11 = 1, the
// held directions in the frame's halfword); R0 = 1 when it started an action. 0609B386 is its exit
// with R0 = 0 (the local dropped, R11 to R14 and PR popped).
SH2_BODY(stg_0609B222, stg::F_0609B222, stg::F_0609B386)
void stg_0609B222(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t setter = 0;
    if (entry == stg::F_0609B386) {
        c->r[0] = 0;
        goto leave;
    }
    push_saves(c, stg::SAVES_0609B222);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[6] = rd16(c->r[14] + act::HELD);
    wr16(c->r[15], c->r[6] & DIRS);
    c->r[12] = rd8(c->r[14] + act::ACTION);
    if (c->r[12] != 23) {
        if (rds8(c->r[14] + done_of(2)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, stg::F_0609A4AE), img(m, 0x0609B25Eu));
            wr8(c->r[14] + done_of(2), c->r[13]);
            goto yes;
        }
        if (rds8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, stg::F_0609A4AE), img(m, 0x0609B276u));
            wr8(c->r[14] + done_of(3), c->r[13]);
            goto yes;
        }
        if (c->r[12] == 24) goto buttons;
    }
    if (rds8(c->r[14] + done_of(4)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, stg::F_0609A4E0), img(m, 0x0609B292u));
        wr8(c->r[14] + done_of(4), c->r[13]);
        goto yes;
    }
buttons : {
    const uint32_t p = rd16(c->r[14] + act::PRESSED), d = rd16(c->r[15]);
    const bool b1 = (p & 0x0001u) != 0, b4 = (p & 0x0004u) != 0;
    if (d == 0 && (b1 || b4)) {
        setter = b1 ? stg::F_0606AF70 : stg::F_0606AF0C;
    } else if ((d == DIR_0 || d == DIR_1) && (b1 || b4)) {
        setter = b1 ? stg::F_0606AFA2 : img(m, stg::F_0609A51A);
    } else if ((c->r[6] & DOWN) && (b1 || b4)) {
        setter = b1 ? stg::F_0606B058 : stg::F_0606AFD4;
    } else {
        c->r[0] = c->r[13];
        goto leave;
    }
}
    c->r[4] = c->r[14];
    if (setter != img(m, stg::F_0609A51A)) {
        GCALL(c, setter, img(m, 0x0609B326u));
        goto yes;
    }
    GCALL(c, setter, img(m, 0x0609B334u));
    stage_box_template(stg::BOX_REQUEST, BOX_161);
    c->r[4] = c->r[14];
    c->r[5] = stg::BOX_REQUEST;
    GCALL(c, stg::F_0606E0E0, img(m, 0x0609B37Cu));
yes:
    c->r[0] = c->r[11];
leave:
    c->r[15] += 4;
    pop_saves(c, stg::SAVES_0609B222);
    RTS(c);
}
