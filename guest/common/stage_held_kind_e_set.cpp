// Kind E's action setters, written once against ST031.BIN's addresses for the stages that hold them at
// a shift (ST052.BIN, 0x68EC higher). Each setter saves R14 and PR, resets the action fields, clears the
// speeds where its row says, then writes the action, the motion mode and the fields of that action.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_unit.h"

namespace {

// A plain setter's stores: action, motion mode, then the stance and the carried speed.
struct setter {
    uint32_t entry;
    uint8_t action, motion;
    uint32_t vx;  // +136 (0: not stored)
};
constexpr setter S_95AA{0x060995AAu, 23, 19, 0x00080000u};
constexpr setter S_95DC{0x060995DCu, 24, 19, 0xFFF80000u};
constexpr setter S_960E{0x0609960Eu, 192, 28, 0};
constexpr setter S_963A{0x0609963Au, 52, 37, 0};
constexpr const setter *SETTERS[] = {&S_95AA, &S_95DC, &S_960E, &S_963A};

void done(sh2_ctx *c) {
    pop_saves(c, st031::SAVES_060995AA);
    RTS(c);
}

// From the clearing of the speeds on, R14 = the actor.
void cleared(sh2_ctx *c, const sh2_reloc *m, const setter &k) {
    GCALL_ARGS(c, game::F_0606C612, img(m, k.entry + 0x12u), c->r[14]);
    wr8(c->r[14] + act::ACTION, k.action);
    wr8(c->r[14] + act::MOTION, k.motion);
    wr8(c->r[14] + act::CROUCH, 0);
    if (k.vx != 0) wr32(c->r[14] + act::VX, k.vx);
    wr32(c->r[14] + act::CARRY, 0);
    done(c);
}

// The push of R14 and PR and the reset, return point entry + 10; false when the reset returned
// elsewhere (the routine ends there).
bool reset(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    push_saves(c, st031::SAVES_060995AA);
    c->r[14] = c->r[4];
    c->r[4] = c->r[14];
    GCALL_BOOL(c, game::F_0606C5F0, img(m, entry + 0x0Au));
    return true;
}

// Action 162's stores, R14 = the actor: the point d ahead as the X target, the floor level as the
// height target and the depth 192.0 further as the depth target; the other speeds stay.
void aim_162(sh2_ctx *c, uint32_t d) {
    wr8(c->r[14] + act::ACTION, 162);
    wr8(c->r[14] + act::MOTION, 32);
    c->r[0] = act::X;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    c->r[3] = rd8(c->r[14] + act::FACING) == 0 ? c->r[3] + d : c->r[3] - d;
    wr32(c->r[14] + act::VX, c->r[3]);
    wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::FLOOR));
    wr32(c->r[14] + act::VDEPTH, rd32(c->r[14] + act::DEPTH) + 0x00C00000u);
    wr8(c->r[14] + act::CROUCH, 0);
    done(c);
}

// Action 176's last stores: the low byte of R4 at R14 + R0 (the stance), R4 at R14 + R0 - 60 (the
// carried speed).
void tail_176(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[4]);
    c->r[0] -= 60;
    wr32(c->r[14] + c->r[0], c->r[4]);
    done(c);
}

// Action 217's stores from the reset on, once the points are paid.
void tail_217(sh2_ctx *c, const sh2_reloc *m) {
    GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x06099870u), c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, img(m, 0x06099878u), c->r[14]);
    wr8(c->r[14] + act::ACTION, 217);
    wr8(c->r[14] + act::MOTION, 40);
    wr32(c->r[14] + act::MOTION_WORD, 0x00800000u);
    wr8(c->r[14] + act::CROUCH, 0);
    done(c);
}

// Action 170's stores past the reset.
void tail_170(sh2_ctx *c) {
    wr8(c->r[14] + act::ACTION, 170);
    wr8(c->r[14] + act::MOTION, 34);
    wr8(c->r[14] + act::CROUCH, 0);
    done(c);
}

}  // namespace

// 060995AA (canonical): the setters. 060995E4 and 06099616 are the delay slots of the reset's call in
// the setters of actions 24 and 192 (R14 = R4, the reset skipped; the entrant pushed R14 and PR).
// 060997A8's pop is the shared one at 060997F2, reached by a branch inside the routine.
SH2_BODY(stg_060995AA, st031::F_060995AA, st031::F_060995DC, st031::F_060995E4, st031::F_0609960E,
         st031::F_06099616, st031::F_0609963A, st031::F_06099666, st031::F_06099670, st031::F_06099688,
         st031::F_06099708, st031::F_06099758, st031::F_06099770, st031::F_060997A8, st031::F_060997F2,
         st031::F_060997F8, st031::F_06099818, st031::F_06099854, st031::F_06099866)
void stg_060995AA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    for (const setter *k : SETTERS) {
        if (entry == k->entry) {
            if (reset(c, m, entry)) cleared(c, m, *k);
            return;
        }
    }
    if (entry == st031::F_060995E4 || entry == st031::F_06099616) {
        c->r[14] = c->r[4];
        cleared(c, m, entry == st031::F_060995E4 ? S_95DC : S_960E);
    } else if (entry == st031::F_06099666) {
        if (!reset(c, m, entry)) return;
        tail_170(c);
    } else if (entry == st031::F_06099670) {
        tail_170(c);
    } else if (entry == st031::F_06099688) {
        if (!reset(c, m, entry)) return;
        aim_162(c, 0x00800000u);
    } else if (entry == st031::F_06099708) {
        if (!reset(c, m, entry)) return;
        aim_162(c, 0x01000000u);
    } else if (entry == st031::F_06099758) {
        if (!reset(c, m, entry)) return;
        aim_162(c, 0x00A00000u);
    } else if (entry == st031::F_06099770) {
        aim_162(c, 0x00A00000u);
    } else if (entry == st031::F_060997A8) {
        if (!reset(c, m, entry)) return;
        aim_162(c, 0x01800000u);
    } else if (entry == st031::F_060997F2) {
        done(c);
    } else if (entry == st031::F_060997F8) {
        if (!reset(c, m, entry)) return;
        GCALL_ARGS(c, game::F_0606C612, img(m, 0x0609980Au), c->r[14]);
        wr8(c->r[14] + act::ACTION, 176);
        wr8(c->r[14] + act::MOTION, 35);
        c->r[0] = act::CROUCH;
        c->r[4] = 0;
        tail_176(c);
    } else if (entry == st031::F_06099818) {
        tail_176(c);
    } else if (entry == st031::F_06099854) {
        push_saves(c, st031::SAVES_060995AA);
        c->r[14] = c->r[4];
        GCALL_ARGS(c, game::F_0606D428, img(m, 0x06099860u), c->r[14], 64u);
        c->r[0] &= 0xFFu;
        if (c->r[0] == 0) {
            tail_217(c, m);
            return;
        }
        done(c);
    } else {
        tail_217(c, m);
    }
}
