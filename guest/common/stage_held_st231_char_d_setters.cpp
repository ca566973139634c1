// ST231.BIN's character D's action setters, written once against ST231.BIN's addresses for the stages
// that hold them at a shift (ST281.BIN's fighter kind, 0x3AC4 higher; ST151.BIN's character 3, 0x1088
// lower; ST211.BIN's first stage character, 0x2164 lower): the runs 23 and 24, its own reaction 184 on
// the floor, the lunge 168, the rises 216 and 217, the dashes 218 to 221 and the paid move 222. Each
// pushes R14 and PR, carries the X speed first where it turns, resets the action fields and the speeds,
// writes its fields, and returns or takes the facing from the held word by a tail call.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_unit.h"

namespace {

// {entry, carry first, carry cleared first, action, mode, stance, vx, vh, ax, ah, stores, faces}; the
// entries are filled in per module.
constexpr stage_setter SET_23{0, false, false, 23, 19, 0, 0x00040000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter SET_24{0, false, false, 24, 19, 0, 0, 0, 0, 0, 0, false};  // its speed: run_24
constexpr stage_setter SET_168{0, true, false, 168, 26, 0, 0x00040000u, 0, 0, 0, S_VX, true};
constexpr stage_setter SET_217{0, true, false, 217, 27, 0, 0, 0, 0, 0, 0, true};
constexpr stage_setter SET_219{0, true, false, 219, 29, 0, 0x00080000u, 0, 0, 0, S_VX, true};
constexpr stage_setter SET_218{0, true, false, 218, 29, 0, 0x00080000u, 0, 0, 0, S_VX, true};
constexpr stage_setter SET_221{0, true, false, 221, 29, 0, 0x00080000u, 0, 0, 0, S_VX, true};
constexpr stage_setter SET_220{0, true, false, 220, 29, 0, 0x00080000u, 0, 0, 0, S_VX, true};

void set(sh2_ctx *c, const stage_setter &k, uint32_t at) {
    stage_setter s = k;
    s.entry = at;
    stage_set(c, s, false);
}

// The runs 23 and 24 entered in the delay slot of their first call (R14 and PR pushed, R4 = the actor):
// R14 = R4, the call skipped, the speeds' reset and the rest.
void set_from_slot(sh2_ctx *c, const stage_setter &k, uint32_t at) {
    stage_setter s = k;
    s.entry = at;
    c->r[14] = c->r[4];
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, at + 0x12u);
    stage_set(c, s, true);
}

// 0609CDCA: the run 24's end: the longword R2 at the actor R14 + R0, then PR and R14 popped.
void store_and_return(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0], c->r[2]);
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}

// 0609CDA4: the run 24: mode 19, then -2.0 in the X speed through the common store (R0 = its offset,
// R2 = the speed); `slot`: from the delay slot of its first call.
void run_24(sh2_ctx *c, const sh2_reloc *m, bool slot) {
    const uint32_t at = img(m, st231::F_0609CDA4);
    if (!slot) {
        push_saves(c, STAGE_SETTER_SAVES);
        c->r[14] = c->r[4];
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, at + 0x0Au);
    } else {
        c->r[14] = c->r[4];
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, at + 0x12u);
    c->r[4] = c->r[14];
    wr8(c->r[14] + act::ACTION, 24);
    wr8(c->r[14] + act::MOTION, 19);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[0] = act::VX;
    c->r[2] = 0xFFFE0000u;
    store_and_return(c);
}

// 0609CDD2: the own reaction 184: mode 2, on its floor, +212 cleared; `pushed`: past the pushes.
void reaction_184(sh2_ctx *c, const sh2_reloc *m, bool pushed) {
    if (!pushed) push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609CDDCu));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609CDE4u));
    wr8(c->r[14] + act::ACTION, 184);
    wr8(c->r[14] + act::MOTION, 2);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}

// 0609CE70: the rise 216: the X speed carried, mode 28, then the facing; `pushed`: the saves already on
// the stack (1: R14, past the first push; 2: both).
void rise_216(sh2_ctx *c, const sh2_reloc *m, int pushed) {
    if (pushed < 2) push_saves(c, STAGE_SETTER_SAVES, pushed);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C62E, img(m, 0x0609CE7Au));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C5F0, img(m, 0x0609CE82u));
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, img(m, 0x0609CE8Au));
    c->r[4] = c->r[14];
    wr8(c->r[14] + act::ACTION, 216);
    wr8(c->r[14] + act::MOTION, 28);
    wr8(c->r[14] + act::CROUCH, 0);
    pop_saves(c, STAGE_SETTER_SAVES);
    GJUMP(c, game::F_0606C66E);
}

// 0609CFB0: the move 222 for 64 points: nothing when they cannot be spent, else mode 30 and +212 cleared.
void paid_222(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, STAGE_SETTER_SAVES);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606D428, img(m, 0x0609CFBCu), c->r[14], 64u);
    if ((c->r[0] & 0xFFu) == 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, img(m, 0x0609CFC6u));
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, img(m, 0x0609CFCEu));
        wr8(c->r[14] + act::ACTION, 222);
        wr8(c->r[14] + act::MOTION, 30);
        wr8(c->r[14] + act::CROUCH, 0);
        wr32(c->r[14] + act::CARRY, 0);
    }
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}

}  // namespace

// 0609CD72 (canonical) .. 0609CFB0: the setters, R4 = the actor. 0609CD7A and 0609CDAC enter the runs
// in the delay slot of their first call; 0609CDCA is the run 24's end (R0, R2, R14 and the frame as it
// leaves them); 0609CDD6 and 0609CE74 enter the reaction 184 and the rise 216 past their pushes of R14 and
// PR, 0609CE72 the rise past its push of R14; 0609CE04 is the reaction's last step, the pop of R14, which
// runs on into the lunge 168.
SH2_BODY(stg_0609CD72, st231::F_0609CD72, st231::F_0609CD7A, st231::F_0609CDA4, st231::F_0609CDAC,
         st231::F_0609CDCA, st231::F_0609CDD2, st231::F_0609CDD6, st231::F_0609CE04, st231::F_0609CE06,
         st231::F_0609CE3E, st231::F_0609CE70, st231::F_0609CE72, st231::F_0609CE74, st231::F_0609CED0,
         st231::F_0609CF08, st231::F_0609CF40, st231::F_0609CF78, st231::F_0609CFB0)
void stg_0609CD72(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // the selector is compared unmapped
    if (entry == st231::F_0609CD7A) return set_from_slot(c, SET_23, img(m, st231::F_0609CD72));
    if (entry == st231::F_0609CDA4) return run_24(c, m, false);
    if (entry == st231::F_0609CDAC) return run_24(c, m, true);
    if (entry == st231::F_0609CDCA) return store_and_return(c);
    if (entry == st231::F_0609CDD2) return reaction_184(c, m, false);
    if (entry == st231::F_0609CDD6) return reaction_184(c, m, true);
    if (entry == st231::F_0609CE04) {
        c->r[14] = pop(c);
        return set(c, SET_168, img(m, st231::F_0609CE06));
    }
    if (entry == st231::F_0609CE06) return set(c, SET_168, img(m, st231::F_0609CE06));
    if (entry == st231::F_0609CE3E) return set(c, SET_217, img(m, st231::F_0609CE3E));
    if (entry == st231::F_0609CE70) return rise_216(c, m, 0);
    if (entry == st231::F_0609CE72) return rise_216(c, m, 1);
    if (entry == st231::F_0609CE74) return rise_216(c, m, 2);
    if (entry == st231::F_0609CED0) return set(c, SET_219, img(m, st231::F_0609CED0));
    if (entry == st231::F_0609CF08) return set(c, SET_218, img(m, st231::F_0609CF08));
    if (entry == st231::F_0609CF40) return set(c, SET_221, img(m, st231::F_0609CF40));
    if (entry == st231::F_0609CF78) return set(c, SET_220, img(m, st231::F_0609CF78));
    if (entry == st231::F_0609CFB0) return paid_222(c, m);
    set(c, SET_23, img(m, st231::F_0609CD72));
}
