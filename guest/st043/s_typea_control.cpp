// Type A under the computer's control: the control task (the pad words cleared every frame, the actor
// started once in play, a random target steered toward by GAME.BIN's control step, the type's own
// decisions and the guard reaction against the nearest opponent, the record freed once the actor is
// gone), and the decisions: far specials, ground and air rules by the distances to the opponent, each
// written as pad words or a completed command slot that the type's checks then start.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

namespace {

// ---- The control task: R14 the record, R13 its actor, R12 0; the frame R14, R13, R12, PR.

void task_exit(sh2_ctx *c) {
    pop_saves(c, st043::SAVES_0609DC8E);
    RTS(c);
}

// The running state from the retarget on.
void running(sh2_ctx *c) {
    if ((int32_t)rds16(c->r[14] + ctl::RETARGET) <= 0) {
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606ECF2, 0x0609DD1Cu);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GCALL(c, k0::F_06012336, 0x0609DD24u);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    } else {
        wr16(c->r[14] + ctl::RETARGET, rd16(c->r[14] + ctl::RETARGET) - 1u);
    }
    if (rd32(c->r[14] + ctl::TARGET) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C70E, 0x0609DD44u);
    }
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606EA28, 0x0609DD4Eu);
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) return task_exit(c);
    c->r[4] = c->r[14];
    GCALL(c, st043::F_0609DDA0, 0x0609DD5Eu);
    c->r[4] = c->r[14];
    pop_saves(c, st043::SAVES_0609DC8E);
    GJUMP(c, game::F_0606CBF8);
}

void task(sh2_ctx *c) {
    push_saves(c, st043::SAVES_0609DC8E);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[14] + ctl::STATE) < 48 &&
        (rd16(c->r[13] + act::STATE) >= 2 || rd16(c->r[13] + act::RUN) == 0)) {
        wr16(c->r[14] + ctl::STATE, 48);
    } else {
        if (rd8(k0::STORY_EVENT) != 0) return task_exit(c);
        wr16(c->r[13] + act::HELD, c->r[12]);
        wr16(c->r[13] + act::PRESSED, c->r[12]);
        wr16(c->r[13] + act::CHANGED, c->r[12]);
    }
    switch (rd16(c->r[14] + ctl::STATE)) {
    case 0:
        if (rd16(c->r[13] + act::STATE) == 0) return task_exit(c);
        wr16(c->r[14] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C5F0, 0x0609DCF6u);
        wr8(c->r[13] + act::ACTION, 16);
        wr8(c->r[13] + act::MOTION, 2);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr16(c->r[14] + ctl::STATE, 16);
        return task_exit(c);
    case 16: return running(c);
    case 48: wr16(c->r[14] + ctl::STATE, 49); [[fallthrough]];
    case 49:
        c->r[4] = c->r[14];
        pop_saves(c, st043::SAVES_0609DC8E);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return task_exit(c);
    }
}

// ---- The decisions: R8 0x800000, R9 4, R10 the facing call, R11 the opponent, R12 1, R13 dX, R14 the
// actor; the frame R14 to R8, PR and the locals dY (+0), dir (+4) and dir_down (+8).

constexpr uint32_t LOCALS = 12;
constexpr uint32_t DONE8 = act::COMMANDS + 4u * 8u + 2u;  // completed byte of slot 8; slot n at +4(n - 8)
constexpr uint32_t DONE14 = act::COMMANDS + 4u * 14u + 2u;

void decide_exit(sh2_ctx *c) {
    c->r[15] += LOCALS;
    pop_saves(c, st043::SAVES_0609DDA0);
    RTS(c);
}

// The facing call (R10) with the actor and the opponent, then the end.
void face(sh2_ctx *c, uint32_t ret) {
    c->r[4] = c->r[14];
    c->r[5] = c->r[11];
    GCALL(c, c->r[10], ret);
    decide_exit(c);
}
void press(sh2_ctx *c, uint32_t held, uint32_t pressed, uint32_t ret) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    face(c, ret);
}
void special_move(sh2_ctx *c, uint32_t t, uint32_t ret) {
    wr8(c->r[14] + DONE14, c->r[12]);
    wr16(c->r[14] + act::CHANGED, t);
    face(c, ret);
}
// Slot s (facing 0) or s + 1 (otherwise) completed, the third pad word t.
void pair(sh2_ctx *c, uint32_t s, uint32_t t) {
    const uint32_t slot = rd8(c->r[14] + act::FACING) == 0 ? s : s + 1u;
    wr8(c->r[14] + DONE8 + 4u * (slot - 8u), c->r[12]);
    wr16(c->r[14] + act::CHANGED, t);
    decide_exit(c);
}

bool on_floor(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool in_air(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}
void air_rules_from(sh2_ctx *c, bool at_72);

// Rule 7 on: the air rules.
void air_rules(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[11];
    if (in_air(a) && rd8(a + act::ACTION) == 221) {
        wr16(a + act::HELD,
             (int32_t)rd32(o + act::HEIGHT) < (int32_t)rd32(a + act::HEIGHT) ? 0x0010u : 0x0020u);
        return decide_exit(c);
    }
    if (on_floor(a) && in_air(o) && (int32_t)c->r[13] < (int32_t)c->r[8]) {
        c->t = (int32_t)rd32(c->r[15]) > 0x600000;
        return air_rules_from(c, true);
    }
    air_rules_from(c, false);
}

// From rule 7.2's height test (T = dY above 96.0) when `at_72`, else from rule 7.3.
void air_rules_from(sh2_ctx *c, bool at_72) {
    const uint32_t a = c->r[14], o = c->r[11];
    if (at_72 && c->t) return pair(c, 8, 0x0001);
    const int32_t dx = (int32_t)c->r[13], dy = (int32_t)rd32(c->r[15]), r8 = (int32_t)c->r[8];
    const int32_t ha = (int32_t)rd32(a + act::HEIGHT), ho = (int32_t)rd32(o + act::HEIGHT);
    if (ha < ho) {
        if (dx < 0x500000 && dy < 0x500000) return press(c, 0x0020, 0x0001, 0x0609E13Au);
        if (dx < r8 && dy < r8) return press(c, 0x0020, 0x0004, 0x0609E15Au);
        const bool falling = (int32_t)rd32(a + act::VHEIGHT) > 0;
        if (dx <= 0xBFFFFF && falling) return pair(c, 12, 0x0001);
        if (dx > 0x1000000 && falling) return pair(c, 12, 0x0004);
    }
    if (in_air(a) && in_air(o) && ho < ha) {
        if (dx < 0x500000 && dy < 0x500000) return press(c, 0, 0x0001, 0x0609E1CEu);
        if (dx < r8 && dy < r8) return press(c, 0, 0x0004, 0x0609E1EEu);
    }
    decide_exit(c);
}

// Rule 6.2.3 from its test (T = dX above 0xBFFFFF).
void ground_far(sh2_ctx *c) {
    if (!c->t) return pair(c, 10, 0x0001);
    if ((int32_t)c->r[13] < 0x2000000) return pair(c, 10, 0x0004);
    air_rules(c);
}

// Rule 6 on: the ground rules when both are on the floor.
void ground_rules(sh2_ctx *c) {
    if (!on_floor(c->r[14]) || !on_floor(c->r[11])) return air_rules(c);
    if ((int32_t)c->r[13] > 0x800000 && (int32_t)c->r[13] < 0xA00000) {
        GRANDOM(c, 0x0609DF4Cu);
        if ((c->r[0] & 0xFu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15] + 4) + 0x0010u);
            return decide_exit(c);
        }
    }
    GRANDOM(c, 0x0609DF6Cu);
    const int32_t dx = (int32_t)c->r[13];
    if (c->r[0] & 1u) {
        if (dx < 0x400000) {
            c->r[1] = rd32(c->r[15] + 4);
            return press(c, c->r[1], c->r[9], 0x0609DFA0u);
        }
        if (dx < 0x500000) return press(c, 0, 0x0001, 0x0609DFC6u);
        if (dx >= 0x800000) {
            c->t = dx > 0xBFFFFF;
            return ground_far(c);
        }
        return press(c, rd32(c->r[15] + 4), 0x0001, 0x0609E01Eu);
    }
    if (dx < 0x500000) return press(c, 0x0020, 0x0001, 0x0609E042u);
    if (dx <= 0xBFFFFF) return press(c, rd32(c->r[15] + 8), 0x0004, 0x0609E062u);
    if (dx < 0x1000000) return pair(c, 8, 0x0004);
    if (dx < 0x2000000) return press(c, 0x0020, 0x0004, 0x0609E0A2u);
    air_rules(c);
}

// Rule 5's far specials, each band with a draw of its own.
void far_specials(sh2_ctx *c) {
    struct band {
        int32_t above, below;  // above: -1 for none
        uint32_t t, ret, ret_face;
    };
    static constexpr band BANDS[] = {
        {-1, 0x800000, 0x1000, 0x0609DE66u, 0x0609DE7Cu},
        {0x300000, 0x500000, 0x0002, 0x0609DE92u, 0x0609DEBEu},
        {0xB00000, 0xD00000, 0x0001, 0x0609DED8u, 0x0609DEEEu},
        {0x1300000, 0x1500000, 0x0004, 0x0609DF08u, 0x0609DF1Eu},
    };
    for (const band &b : BANDS) {
        const int32_t dx = (int32_t)c->r[13];
        if (!(dx > b.above && dx < b.below)) continue;
        GRANDOM(c, b.ret);
        if ((c->r[0] & 0xFu) != 0) continue;
        c->r[3] = b.t;
        return special_move(c, c->r[3], b.ret_face);
    }
    ground_rules(c);
}

void decide(sh2_ctx *c) {
    push_saves(c, st043::SAVES_0609DDA0);
    c->r[15] -= LOCALS;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[11] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609DDBAu);
    if ((c->r[0] & 0xFFu) == 0) return decide_exit(c);
    c->r[4] = rd32(c->r[14] + act::X) - rd32(c->r[11] + act::X);
    GCALL(c, k0::F_0601BBBC, 0x0609DDCAu);
    c->r[13] = c->r[0];
    c->r[4] = rd32(c->r[14] + act::HEIGHT) - rd32(c->r[11] + act::HEIGHT);
    GCALL(c, k0::F_0601BBBC, 0x0609DDD8u);
    wr32(c->r[15], c->r[0]);
    c->r[4] = rd32(c->r[14] + act::DEPTH) - rd32(c->r[11] + act::DEPTH);
    GCALL(c, k0::F_0601BBBC, 0x0609DDE6u);
    const int32_t dz = (int32_t)c->r[0];
    if (dz > 0x100000) return decide_exit(c);
    const uint32_t dir =
        (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[11] + act::X) ? 0x0080u : 0x0040u;
    wr32(c->r[15] + 4, dir);
    wr32(c->r[15] + 8, dir + 0x0020u);
    c->r[8] = 0x800000;
    c->r[9] = 0x0004;
    c->r[10] = game::F_0606EEFE;
    c->r[12] = 1;
    if (dz < 0x100000 && on_floor(c->r[14])) return far_specials(c);
    ground_rules(c);
}

}  // namespace

// 0609DC8E: the control task of a computer-played type A actor, R4 = its record.
SH2_ENTRY void st043_0609DC8E(sh2_ctx *c) {
    task(c);
}
// 0609DD10: the running state with R0 stored as the state first (R12 = 0, R13 = the actor, R14 = the
// record, the frame).
SH2_ENTRY void st043_0609DD10(sh2_ctx *c) {
    wr16(c->r[14] + ctl::STATE, c->r[0]);
    running(c);
}

// 0609DDA0: the decisions of the control record R4's actor against its nearest opponent, taken when
// the success roll succeeds and the depths are within 16.0.
SH2_ENTRY void st043_0609DDA0(sh2_ctx *c) {
    decide(c);
}
// 0609DEA8: the special of the third pad word R3 (the frame and the held registers).
SH2_ENTRY void st043_0609DEA8(sh2_ctx *c) {
    special_move(c, c->r[3], 0x0609DEBEu);
}
// 0609DF96: the press of the held word R1 and the new button R9 (the frame and the held registers).
SH2_ENTRY void st043_0609DF96(sh2_ctx *c) {
    press(c, c->r[1], c->r[9], 0x0609DFA0u);
}
// 0609DFD6: the far ground rule from its test (T = dX above 0xBFFFFF), then the air rules. The slot
// addresses the guest holds in R4 and R5 there are not needed: the slots are reached from R14.
SH2_ENTRY void st043_0609DFD6(sh2_ctx *c) {
    ground_far(c);
}
// 0609E0E8: the air rule of an opponent in the air from its height test (T = dY above 96.0), then on.
SH2_ENTRY void st043_0609E0E8(sh2_ctx *c) {
    air_rules_from(c, true);
}
