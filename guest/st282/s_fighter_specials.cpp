// The fighting kind's special commands: a completed sequence together with a changed button starts one
// of the kind's own actions (the two hops, the two slides, the throw at two speeds either way, the
// charged shot either way), the flag used cleared; R0 = 1 when a sequence was used, else 0.
//
// Registers: R14 = the actor, R13 = 0, R12 = 1, R4 = the changed word's 0x0001 bit, R5 its 0x0004 bit,
// R6 the changed word, R7 slot 14's flag, R11 slot 15's flag. Frame: R14, R13, R12, R11 and PR pushed,
// then a scratch word (the guest keeps the tested slot record's address there for its own use only;
// nothing here reads it, so it is left as it is).
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st282/st282.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DONE_1 = 294, DONE_8 = 322, DONE_10 = 330, DONE_14 = 346, DONE_15 = 350;
constexpr uint32_t CHANGED = 422;  // u16 the changed pad word

enum entry_point : uint32_t {
    E_HEAD = 0x0609B3E2u,
    E_THROW_14 = 0x0609B480u,
    E_SLOT_15 = 0x0609B4C0u,
    E_CHARGE = 0x0609B4F2u,
    E_NONE = 0x0609B526u,
};

}  // namespace

// 0609B3E2: R4 = the actor. 0609B480: slot 14's slow throw past the facing's store. 0609B4C0: from
// slot 15's test (R3 = the actor + 288). 0609B4F2: from the charged shot's test. 0609B526: R0 = 0, the
// scratch word dropped, the frame popped, return.
SH2_INNER(st282_fighter_specials, 0x0609B3E2u, 0x0609B480u, 0x0609B4C0u, 0x0609B4F2u, 0x0609B526u)
void st282_fighter_specials(sh2_ctx *c, uint32_t e) {
    uint32_t setter = 0, flag = 0;
    switch (e) {
    case E_HEAD: break;
    case E_THROW_14: goto throw_14;
    case E_SLOT_15: goto slot_15;
    case E_CHARGE: goto charge;
    case E_NONE: goto none;
    }
    push_saves(c, st282::SAVES_0609B3E2);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd8(c->r[14] + DONE_1) == 1) {
        GCALL_ARGS(c, game::F_0606C55E, 0x0609B3FAu, c->r[14]);
        wr8(c->r[14] + DONE_1, c->r[13]);
        c->r[0] = 1;
        goto done;
    }
    c->r[12] = 1;
    c->r[6] = rd16(c->r[14] + CHANGED);
    c->r[4] = c->r[6] & 0x0001u;
    c->r[5] = c->r[6] & 0x0004u;
    for (uint32_t k : {DONE_8, DONE_10}) {
        if (rd8(c->r[14] + k) != 1 || (c->r[4] == 0 && c->r[5] == 0)) continue;
        if (k == DONE_8)
            setter = c->r[4] ? st282::F_0609A536 : st282::F_0609A5C8;
        else
            setter = c->r[4] ? st282::F_0609A612 : st282::F_0609A646;
        GCALL_ARGS(c, setter, k == DONE_8 ? 0x0609B42Cu : 0x0609B454u, c->r[14]);
        wr8(c->r[14] + k, c->r[13]);
        c->r[0] = c->r[12];
        goto done;
    }
    c->r[7] = rd8(c->r[14] + DONE_14);
    if (c->r[7] == 1 && (c->r[4] != 0 || c->r[5] != 0)) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        if (c->r[4] == 0) {
            GCALL_ARGS(c, st282::F_0609A6A8, 0x0609B4A6u, c->r[14]);
            wr8(c->r[14] + DONE_14, c->r[13]);
            c->r[0] = c->r[12];
            goto done;
        }
    throw_14:
        GCALL_ARGS(c, st282::F_0609A67A, 0x0609B488u, c->r[14]);
        wr8(c->r[14] + DONE_14, c->r[13]);
        c->r[0] = c->r[12];
        goto done;
    }
    c->r[3] = c->r[14] + 288;
slot_15:
    c->r[11] = rd8(c->r[14] + DONE_15);
    if (c->r[11] == 1 && (c->r[4] != 0 || c->r[5] != 0)) {
        wr8(c->r[14] + act::FACING, c->r[12]);
        setter = c->r[4] ? st282::F_0609A67A : st282::F_0609A6A8;
        GCALL_ARGS(c, setter, 0x0609B4E6u, c->r[14]);
        wr8(c->r[14] + DONE_15, c->r[13]);
        c->r[0] = c->r[12];
        goto done;
    }
charge:
    if (c->r[6] & 0x1000u) {
        if (c->r[7] == 1)
            flag = DONE_14;
        else if (c->r[11] == 1)
            flag = DONE_15;
        if (flag != 0) {
            wr8(c->r[14] + act::FACING, flag == DONE_14 ? c->r[13] : c->r[12]);
            GCALL_ARGS(c, st282::F_0609A70C, flag == DONE_14 ? 0x0609B508u : 0x0609B51Cu, c->r[14]);
            wr8(c->r[14] + flag, c->r[13]);
            c->r[0] = c->r[12];
            goto done;
        }
    }
none:
    c->r[0] = 0;
done:
    c->r[15] += 4;
    pop_saves(c, st282::SAVES_0609B3E2);
    RTS(c);
}
