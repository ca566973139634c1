// Kind C's action setters: each restarts the actor's action (the carrying ones first keep the X speed
// in +212) and gives the action byte, the motion mode, a check flag of 0 and the first speeds; some end
// by taking the facing from the held pad. Two first spend gauge points and start nothing without them.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr stage_setter E5CA{0x060A05CAu, false, false,          23,   19, 0, 0x00050000u, 0,
                            0,           0,     S_VX | S_CARRY, false};
constexpr stage_setter E5FC{
    0x060A05FCu,        false, false, 24, 21, 0, 0xFFFC0000u, 0xFFFD0000u, 0, 0x00004000u,
    S_VX | S_VH | S_AH, false};
constexpr stage_setter E636{0x060A0636u, false, false, 184, 2, 0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};
constexpr stage_setter E66A{0x060A066Au, true, false, 161, 27, 0, 0, 0, 0, 0, 0, true};
constexpr stage_setter E69C{0x060A069Cu, true, false, 163, 26, 0, 0x00030000u, 0, 0, 0, S_VX, true};
constexpr stage_setter E6D4{0x060A06D4u, true, false, 216, 2, 0, 0, 0, 0, 0, 0, false};
constexpr stage_setter E76A{0x060A076Au, false, false, 218, 28, 0, 0, 0, 0, 0, S_CARRY, false};
constexpr stage_setter E7D4{0x060A07D4u,           false, false, 220, 30, 0, 0x00040000u, 0x00040000u, 0, 0,
                            S_VX | S_VH | S_CARRY, false};
constexpr stage_setter E80A{0x060A080Au,           false, false, 220, 30, 0, 0x00060000u, 0x00030000u, 0, 0,
                            S_VX | S_VH | S_CARRY, false};

// The gauge setters: `cost` points spent, or nothing changes; then the action, the mode and the fields.
void gauge_move(sh2_ctx *c, uint32_t at, uint32_t cost, uint8_t action, uint8_t mode, bool clear_180) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    c->r[5] = cost;
    GCALL(c, game::F_0606D428, at + 0x0Au);
    if ((c->r[0] & 0xFFu) != 0) goto exit;
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, at + 0x14u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, at + 0x1Cu);
    wr8(c->r[14] + act::ACTION, action);
    wr8(c->r[14] + act::MOTION, mode);
    wr8(c->r[14] + act::CROUCH, 0);
    if (clear_180) wr16(c->r[14] + 180, 0);
    wr32(c->r[14] + act::CARRY, 0);
exit:
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}

}  // namespace

SH2_ENTRY void st091_060A05CA(sh2_ctx *c) {
    stage_set(c, E5CA, false);
}
SH2_ENTRY void st091_060A05FC(sh2_ctx *c) {
    stage_set(c, E5FC, false);
}
SH2_ENTRY void st091_060A0636(sh2_ctx *c) {
    stage_set(c, E636, false);
}
SH2_ENTRY void st091_060A066A(sh2_ctx *c) {
    stage_set(c, E66A, false);
}
SH2_ENTRY void st091_060A069C(sh2_ctx *c) {
    stage_set(c, E69C, false);
}
SH2_ENTRY void st091_060A06D4(sh2_ctx *c) {
    stage_set(c, E6D4, false);
}

// 060A073C: action 217 with the carried speed; its end 060A075C (R3 = the mode, R2 = the check flag,
// the frame of R14 and PR pushed) also closes other setters.
SH2_INNER(st091_kind_c_217, 0x060A073Cu, 0x060A075Cu)
void st091_kind_c_217(sh2_ctx *c, uint32_t e) {
    if (e == 0x060A075Cu) goto tail;
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, 0x060A0746u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, 0x060A074Eu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x060A0756u);
    wr8(c->r[14] + act::ACTION, 217);
    c->r[3] = 2;
    c->r[2] = 0;
tail:
    wr8(c->r[14] + act::MOTION, c->r[3]);
    wr8(c->r[14] + act::CROUCH, c->r[2]);
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}

SH2_ENTRY void st091_060A076A(sh2_ctx *c) {
    stage_set(c, E76A, false);
}
// 060A0796: action 219 in mode 29 for 32 gauge points (halfword +180 cleared).
SH2_ENTRY void st091_060A0796(sh2_ctx *c) {
    gauge_move(c, 0x060A0796u, 32, 219, 29, true);
}
SH2_ENTRY void st091_060A07D4(sh2_ctx *c) {
    stage_set(c, E7D4, false);
}
SH2_ENTRY void st091_060A080A(sh2_ctx *c) {
    stage_set(c, E80A, false);
}
// 060A0842: action 222 in mode 34 for 64 gauge points.
SH2_ENTRY void st091_060A0842(sh2_ctx *c) {
    gauge_move(c, 0x060A0842u, 64, 222, 34, false);
}
