// The fighter kind's eleven action setters: the common setter form (the carried speed first and the
// facing from the pad last in the full form); the action-222 setter pays 64 points first and changes
// nothing when they do not suffice.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_unit.h"

namespace {

// {entry, carry first, carry cleared first, action, mode, stance, vx, vh, ax, ah, stores, face}.
constexpr stage_setter S_0836{0x060A0836u, false, false,          23,   19, 0, 0x00040000u, 0,
                              0,           0,     S_VX | S_CARRY, false};
constexpr stage_setter S_0868{0x060A0868u, false, false, 24, 19, 0, 0xFFFE0000u, 0, 0, 0, S_VX, false};
constexpr stage_setter S_0896{0x060A0896u, false, false, 184, 2, 0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};
constexpr stage_setter S_08CA{0x060A08CAu, true, false, 168, 26, 0, 0x00040000u, 0, 0, 0, S_VX, true};
constexpr stage_setter S_0902{0x060A0902u, true, false, 217, 27, 0, 0, 0, 0, 0, 0, true};
constexpr stage_setter S_0934{0x060A0934u, true, false, 216, 28, 0, 0, 0, 0, 0, 0, true};
constexpr stage_setter S_0994{0x060A0994u, true, false, 219, 29, 0, 0x00080000u, 0, 0, 0, S_VX, true};
constexpr stage_setter S_09CC{0x060A09CCu, true, false, 218, 29, 0, 0x00080000u, 0, 0, 0, S_VX, true};
constexpr stage_setter S_0A04{0x060A0A04u, true, false, 221, 29, 0, 0x00080000u, 0, 0, 0, S_VX, true};
constexpr stage_setter S_0A3C{0x060A0A3Cu, true, false, 220, 29, 0, 0x00080000u, 0, 0, 0, S_VX, true};

}  // namespace

SH2_ENTRY void st281_060A0836(sh2_ctx *c) {
    stage_set(c, S_0836, false);
}
SH2_ENTRY void st281_060A0868(sh2_ctx *c) {
    stage_set(c, S_0868, false);
}
SH2_ENTRY void st281_060A0896(sh2_ctx *c) {
    stage_set(c, S_0896, false);
}
SH2_ENTRY void st281_060A08CA(sh2_ctx *c) {
    stage_set(c, S_08CA, false);
}
SH2_ENTRY void st281_060A0902(sh2_ctx *c) {
    stage_set(c, S_0902, false);
}
SH2_ENTRY void st281_060A0934(sh2_ctx *c) {
    stage_set(c, S_0934, false);
}
SH2_ENTRY void st281_060A0994(sh2_ctx *c) {
    stage_set(c, S_0994, false);
}
SH2_ENTRY void st281_060A09CC(sh2_ctx *c) {
    stage_set(c, S_09CC, false);
}
SH2_ENTRY void st281_060A0A04(sh2_ctx *c) {
    stage_set(c, S_0A04, false);
}
SH2_ENTRY void st281_060A0A3C(sh2_ctx *c) {
    stage_set(c, S_0A3C, false);
}

// 060A0A74: action 222 in mode 30 for 64 points (R0's low byte 0 when spent), then the short form.
SH2_ENTRY void st281_060A0A74(sh2_ctx *c) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    c->r[5] = 64;
    GCALL(c, game::F_0606D428, 0x060A0A7Eu);
    if ((c->r[0] & 0xFFu) == 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x060A0A88u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x060A0A90u);
        wr8(c->r[14] + act::ACTION, 222);
        wr8(c->r[14] + act::MOTION, 30);
        wr8(c->r[14] + act::CROUCH, 0);
        wr32(c->r[14] + act::CARRY, 0);
    }
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}
