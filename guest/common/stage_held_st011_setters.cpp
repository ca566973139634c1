// The starters of the own actions of ST011.BIN's stage character, written once against ST011.BIN's
// addresses for the stages that hold the character at a shift: the action fields reset and the motion
// longs cleared (the moves that face by the held direction carry the X speed first and end in GAME.BIN's
// facing service), then the action, the motion mode, the stance flag and the action's speeds.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st011/st011.h"
#include "runtime/sh2_unit.h"

void st011_0609AD60(sh2_ctx *c);

namespace {

const sh2_saves &S = st011::SAVES_0609AD02;  // R14, PR: every starter

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The moves that face by the held direction.
struct facing_starter {
    uint32_t entry;
    uint8_t action, motion, stance;
    uint32_t speed;
    uint32_t ax;  // 0: not written
};
constexpr facing_starter START_0609AE5C{st011::F_0609AE5C, 168, 27, 1, 0x38000u, 0};
constexpr facing_starter START_0609AE94{st011::F_0609AE94, 171, 27, 1, 0x30000u, 0};
constexpr facing_starter START_0609AECC{st011::F_0609AECC, 169, 28, 0, 0x40000u, 0xFFFFC000u};

void facing_move(sh2_ctx *c, const sh2_reloc *m, const facing_starter &k) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, img(m, k.entry + 0x08u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, img(m, k.entry + 0x10u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, k.entry + 0x18u));
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.motion);
    wr8(a + act::CROUCH, k.stance);
    wr32(a + act::VX, k.speed);
    if (k.ax) wr32(a + act::AX, k.ax);
    c->r[4] = a;
    pop_saves(c, S);
    GJUMP(c, game::F_0606C66E);
}

// The idle actions and reaction 184: the action, the motion mode, (for reaction 184 the height on the
// floor,) the stance flag 0, the X speed where one is given, and the carried speed 0. The idle action 11
// calls its reset through R3.
struct idle_action {
    uint32_t entry;
    uint8_t action, motion;
    bool on_floor, sets_speed;
    uint32_t speed;
};
constexpr idle_action IDLE_0609AD72{st011::F_0609AD72, 32, 26, false, true, 0x28000u};
constexpr idle_action IDLE_0609ADA4{st011::F_0609ADA4, 11, 2, false, false, 0};
constexpr idle_action IDLE_0609ADD0{st011::F_0609ADD0, 64, 2, false, false, 0};
constexpr idle_action IDLE_0609ADFC{st011::F_0609ADFC, 184, 2, true, false, 0};

void idle(sh2_ctx *c, const sh2_reloc *m, const idle_action &k, bool through_r3) {
    if (!through_r3) {
        push_saves(c, S);
        c->r[14] = c->r[4];
        GCALL(c, game::F_0606C5F0, img(m, k.entry + 0x0Au));
    } else {
        c->r[14] = c->r[4];
        GCALL(c, c->r[3], img(m, k.entry + 0x0Au));
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, k.entry + 0x12u));
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, k.action);
    wr8(a + act::MOTION, k.motion);
    if (k.on_floor) {
        // The floor line through R0 = 120, R3 = the floor and R4 = 0: the height, the stance, the carry.
        c->r[0] = act::FLOOR;
        c->r[3] = rd32(a + c->r[0]);
        c->r[4] = 0;
        wr32(a + c->r[0] + 8u, c->r[3]);
        wr8(a + act::CROUCH, c->r[4]);
        wr32(a + act::CARRY, c->r[4]);
        return leave(c);
    }
    wr8(a + act::CROUCH, 0);
    if (k.sets_speed) wr32(a + act::VX, k.speed);
    wr32(a + act::CARRY, 0);
    leave(c);
}

}  // namespace

// 0609AD02: action 23, the dash (mode 19, 4.0 along the facing the caller set; the speeds through R0 =
// 136, R3 = 4.0, R4 = 0); 0609AD0C its rest after the reset of the action fields (R14 the actor).
SH2_BODY(stg_0609AD02, st011::F_0609AD02, st011::F_0609AD0C)
void stg_0609AD02(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st011::F_0609AD02) {
        push_saves(c, S);
        c->r[14] = c->r[4];
        GCALL(c, game::F_0606C5F0, img(m, 0x0609AD0Cu));
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609AD14u));
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 23);
    wr8(a + act::MOTION, 19);
    wr8(a + act::CROUCH, 0);
    c->r[0] = act::VX;
    c->r[3] = 0x40000u;
    c->r[4] = 0;
    wr32(a + c->r[0], c->r[3]);
    wr32(a + c->r[0] + 4u, c->r[4]);
    wr32(a + act::CARRY, c->r[4]);
    leave(c);
}

// 0609AD38: action 24, the leap back (mode 21, -4.0 along the facing); the vertical longs follow in the
// shared tail (R0 = 136).
SH2_BODY(stg_0609AD38, st011::F_0609AD38)
void stg_0609AD38(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609AD42u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609AD4Au));
    wr8(c->r[14] + act::ACTION, 24);
    wr8(c->r[14] + act::MOTION, 21);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[0] = act::VX;
    wr32(c->r[14] + c->r[0], 0xFFFC0000u);
    st011_0609AD60(c);
}

SH2_BODY(stg_0609AD72, st011::F_0609AD72)
void stg_0609AD72(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    idle(c, m, IDLE_0609AD72, false);
}
// 0609ADAA: the idle action 11 past its pushes, the reset in R3.
SH2_BODY(stg_0609ADA4, st011::F_0609ADA4, st011::F_0609ADAA)
void stg_0609ADA4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st011::F_0609ADA4) {
        push_saves(c, S);
        c->r[3] = game::F_0606C5F0;
    }
    idle(c, m, IDLE_0609ADA4, true);
}
SH2_BODY(stg_0609ADD0, st011::F_0609ADD0)
void stg_0609ADD0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    idle(c, m, IDLE_0609ADD0, false);
}
SH2_BODY(stg_0609ADFC, st011::F_0609ADFC)
void stg_0609ADFC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    idle(c, m, IDLE_0609ADFC, false);
}
SH2_BODY(stg_0609AE5C, st011::F_0609AE5C)
void stg_0609AE5C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    facing_move(c, m, START_0609AE5C);
}
SH2_BODY(stg_0609AE94, st011::F_0609AE94)
void stg_0609AE94(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    facing_move(c, m, START_0609AE94);
}
SH2_BODY(stg_0609AECC, st011::F_0609AECC)
void stg_0609AECC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    facing_move(c, m, START_0609AECC);
}

// 0609AF0A: action 216, the slot-8/slot-9 move (mode 29, 8.0 along the facing the caller set), the carried
// speed cleared first; 0609AF24 its second half from the action byte (R0 = 86, R14 the actor).
SH2_BODY(stg_0609AF0A, st011::F_0609AF0A, st011::F_0609AF24)
void stg_0609AF0A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st011::F_0609AF0A) {
        push_saves(c, S);
        c->r[14] = c->r[4];
        wr32(c->r[14] + act::CARRY, 0);
        GCALL(c, game::F_0606C5F0, img(m, 0x0609AF18u));
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, img(m, 0x0609AF20u));
        c->r[0] = act::ACTION;
    }
    wr8(c->r[14] + c->r[0], 216);
    wr8(c->r[14] + act::MOTION, 29);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x80000u);
    leave(c);
}
