// The second fighter kind's input steps: the pad words (a player's, or the ones its computer control
// writes) and the completed command slots 2, 3 and 4 turned into actions. The ground-move step ends in a
// tail call of its starter; the other two return R0 = 1 when they started an action. The command-special
// step (slots 8 and 9) is ST032.BIN's third kind's, held 0x63C8 lower.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609BDB4, st032_060A217C)  // the guard case of the ground-move step

namespace {

constexpr uint32_t DONE_2 = 298, DONE_3 = 302, DONE_4 = 306;  // completed bytes

// The ground-move step from its posture and walk decisions on, R4 = the actor, R14 pushed: the first
// decision that applies ends in a tail call.
void ground_decisions(sh2_ctx *c) {
    const uint32_t a = c->r[4], h = rd16(a + act::HELD), action = rd8(a + act::ACTION);
    const uint32_t f = rd8(a + act::FACING), crouch = rd8(a + act::CROUCH), dir = h & 0x00F0u;
    uint32_t to = 0;
    for (uint32_t posture = 0; posture <= 1; posture++) {
        if (action == (posture == 0 ? 17u : 19u) || crouch != posture) continue;
        const uint32_t turn = posture == 0 ? game::F_0606AAAC : game::F_0606AAF4;
        if (f == 1 && (h & 0x0080u)) {
            wr8(a + act::FACING, 0);
            to = turn;
        } else if (f == 0 && (h & 0x0040u)) {
            wr8(a + act::FACING, 1);
            to = turn;
        }
        if (to != 0) goto leave;
    }
    if (action != 20 && crouch == 0 && (h & 0x0020u)) {
        to = game::F_0606AA5C;
    } else if (action != 21 && crouch == 1 && (h & 0x0020u) == 0) {
        to = game::F_0606AA84;
    } else if (action == 16 && crouch == 0 && ((f == 1 && dir == 0x0040u) || (f == 0 && dir == 0x0080u))) {
        to = game::F_0606AB1C;
    } else if (action == 22 && dir == 0) {
        to = game::F_0606AA00;
    }
leave:
    pop_saves(c, st091::SAVES_0609BD68);
    if (to != 0) GJUMP(c, to);
    RTS(c);
}

// The ground-move step, R4 = the actor: the plane change, the guard, the jump, then the decisions.
void ground(sh2_ctx *c) {
    push_saves(c, st091::SAVES_0609BD68);
    const uint32_t a = c->r[4], h = rd16(a + act::HELD);
    if (h & 0xA800u) {
        pop_saves(c, st091::SAVES_0609BD68);
        GJUMP(c, game::F_0606C25C);
    }
    if (h & 0x0002u) {
        c->t = (h & 0x0010u) == 0;
        c->r[14] = h & 0x0020u;
        return st032_060A217C(c);
    }
    if (rd8(a + act::ACTION) != 25 && (h & 0x0010u)) {
        pop_saves(c, st091::SAVES_0609BD68);
        GJUMP(c, game::F_0606AB4E);
    }
    ground_decisions(c);
}

// The button-attack step's return with R0 = R11 (1, an action started) or R13 (0).
void attack_leave(sh2_ctx *c, bool started) {
    c->r[0] = started ? c->r[11] : c->r[13];
    pop_saves(c, st091::SAVES_0609BEF4);
    RTS(c);
}

// A start of the button-attack step: the starter with R4 = the actor, the completed byte `done`
// cleared (0: none), R0 = 1.
void attack_start(sh2_ctx *c, uint32_t to, uint32_t ret, uint32_t done) {
    c->r[4] = c->r[14];
    GCALL(c, to, ret);
    if (done != 0) wr8(c->r[14] + done, c->r[13]);
    attack_leave(c, true);
}

// Action 161's hit box, the starter returned: the request record filled and handed on, R0 = 1.
void attack_box(sh2_ctx *c) {
    c->r[5] = game::BOX_REQUEST;
    stage_box_template(c->r[5], STAGE_BOX_161);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606E0E0, 0x0609C054u);
    attack_leave(c, true);
}

// The crouching attacks with down held and the common exit.
void attack_low(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    if ((rd16(a + act::HELD) & 0x0020u) == 0) return attack_leave(c, false);
    const uint32_t n = rd16(a + act::PRESSED);
    if (n & 0x0001u) return attack_start(c, st091::F_0609BB50, 0x0609C06Au, 0);
    if (n & 0x0004u) return attack_start(c, st091::F_0609BB88, 0x0609C078u, 0);
    attack_leave(c, false);
}

// The air-attack step, R4 = the actor; R0 = 1 when it started an action.
void air(sh2_ctx *c) {
    push_saves(c, st091::SAVES_0609C080);
    c->r[14] = c->r[4];
    const uint32_t h = rd16(c->r[14] + act::HELD), n = rd16(c->r[14] + act::PRESSED);
    uint32_t to = 0, ret = 0;
    if (h & 0x0020u) {
        if (n & 0x0001u)
            to = game::F_0606B122, ret = 0x0609C0A2u;
        else if (n & 0x0004u)
            to = game::F_0606B0DE, ret = 0x0609C0B0u;
    } else if (n & 0x0001u) {
        to = game::F_0606B100, ret = 0x0609C0C4u;
    } else if (n & 0x0004u) {
        to = game::F_0606B0BC, ret = 0x0609C0D2u;
    }
    c->r[0] = 0;
    if (to != 0) {
        GCALL_ARGS(c, to, ret, c->r[14]);
        c->r[0] = 1;
    }
    pop_saves(c, st091::SAVES_0609C080);
    RTS(c);
}

}  // namespace

// 0609BD68: the ground-move step, R4 = the actor.
SH2_ENTRY void st091_0609BD68(sh2_ctx *c) {
    ground(c);
}
// 0609BDEA: its posture and walk decisions (R4 = the actor, R14 pushed).
SH2_ENTRY void st091_0609BDEA(sh2_ctx *c) {
    ground_decisions(c);
}
// 0609BEF4: the button-attack step, R4 = the actor; R0 = 1 when it started an action.
// The button-attack step, R4 = the actor: the command dashes, then the attacks by the held direction.
SH2_ENTRY void st091_0609BEF4(sh2_ctx *c) {
    push_saves(c, st091::SAVES_0609BEF4);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    const uint32_t a = c->r[14];
    const uint32_t action = rd8(a + act::ACTION);
    if (action != 23) {
        if (rds8(a + DONE_2) == 1) {
            wr8(a + act::FACING, c->r[13]);
            return attack_start(c, st091::F_0609B9BE, 0x0609BF28u, DONE_2);
        }
        if (rds8(a + DONE_3) == 1) {
            wr8(a + act::FACING, c->r[11]);
            return attack_start(c, st091::F_0609B9BE, 0x0609BF44u, DONE_3);
        }
    }
    if (action != 24 && rds8(a + DONE_4) == 1) return attack_start(c, st091::F_0609B9F4, 0x0609BF60u, DONE_4);
    const uint32_t d = rd16(a + act::HELD) & 0x00F0u, n = rd16(a + act::PRESSED);
    if (d == 0) {
        if (n & 0x0001u) return attack_start(c, game::F_0606AF70, 0x0609BF80u, 0);
        if (n & 0x0004u) return attack_start(c, game::F_0606AF0C, 0x0609BF8Eu, 0);
    } else if (d == 0x0080u || d == 0x0040u) {
        if (n & 0x0001u) return attack_start(c, game::F_0606AFA2, 0x0609BFA6u, 0);
        if (n & 0x0004u) {
            GCALL_ARGS(c, game::F_0606AF3E, 0x0609BFB4u, c->r[14]);
            return attack_box(c);
        }
    } else if (d == 0x0020u) {
        if (n & 0x0001u) return attack_start(c, game::F_0606B058, 0x0609BFC8u, 0);
        if (n & 0x0004u) return attack_start(c, st091::F_0609BB18, 0x0609BFD6u, 0);
    }
    attack_low(c);
}
// 0609BFF4: action 161's hit box (R14 = the actor, R11 = 1, R13 = 0, the frame pushed).
SH2_ENTRY void st091_0609BFF4(sh2_ctx *c) {
    attack_box(c);
}
// 0609C058: the crouching attacks and the common exit (R14 = the actor, R11 = 1, R13 = 0, the frame
// pushed).
SH2_ENTRY void st091_0609C058(sh2_ctx *c) {
    attack_low(c);
}
// 0609C080: the air-attack step, R4 = the actor; R0 = 1 when it started an action.
SH2_ENTRY void st091_0609C080(sh2_ctx *c) {
    air(c);
}
