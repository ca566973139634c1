// The computer control of the beam kind: the sub-task that clears the fighter's pad words each frame
// and, by its state, brings the fighter in, fights (target steering, the kind's attack choice, the
// guard reaction) or walks it off to the left; and the attack choice that presses the fighter's
// buttons against its nearest opponent by distance bands and random draws.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st042/st042.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Pops the frame and tail-calls `to` with R4 = the block.
void control_tail(sh2_ctx *c, uint32_t to) {
    c->r[4] = c->r[13];
    pop_saves(c, st042::SAVES_0609DC2C);
    GJUMP(c, to);
}

enum control_from : uint32_t {
    // 0609DC2C: the computer-control task of a beam fighter, R4 = its block.
    K_TOP = 0x0609DC2Cu,
    // 0609DD10: the fighting state after the random opponent is found: R0 = it, R13 = the block,
    // R14 = the fighter, the frame pushed.
    K_TARGET = 0x0609DD10u,
};

}  // namespace

// The handler. R13 = the block, R14 = the fighter, R12 = 0.
SH2_INNER(st042_control, 0x0609DC2Cu, 0x0609DD10u)
void st042_control(sh2_ctx *c, uint32_t e) {
    uint32_t s = 0;
    if (e == K_TARGET) goto target;
    push_saves(c, st042::SAVES_0609DC2C);
    c->r[13] = c->r[4];
    c->r[14] = rd32(c->r[13] + ctl::ACTOR);
    c->r[12] = 0;
    if (rd16(c->r[13] + ctl::STATE) < 48 &&
        (rd16(c->r[14] + act::STATE) >= 2 || rd16(c->r[14] + act::RUN) == 0))
        wr16(c->r[13] + ctl::STATE, 48);
    if (rds8(k0::STORY_EVENT) != 0) goto done;
    wr16(c->r[14] + act::HELD, c->r[12]);
    wr16(c->r[14] + act::PRESSED, c->r[12]);
    wr16(c->r[14] + act::CHANGED, c->r[12]);
    s = rd16(c->r[13] + ctl::STATE);
    switch (s) {
    case 0:
    case 1:
        if (rd16(c->r[14] + act::STATE) == 0) goto done;
        wr16(c->r[13] + ctl::RETARGET, c->r[12]);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609DC86u);
        wr8(c->r[14] + act::ACTION, 16);
        wr8(c->r[14] + act::MOTION, 2);
        wr32(c->r[14] + act::VX, c->r[12]);
        wr32(c->r[14] + act::VHEIGHT, c->r[12]);
        wr16(c->r[13] + ctl::STATE, rd16(c->r[13] + ctl::STATE) == 0 ? 16 : 17);
        goto done;
    case 16: goto fight;
    case 17: goto leave;
    case 48: wr16(c->r[13] + ctl::STATE, 49); return control_tail(c, k0::F_060093FA);
    case 49: return control_tail(c, k0::F_060093FA);
    default: goto done;
    }

fight:
    if ((int32_t)rds16(c->r[13] + ctl::RETARGET) <= 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606ECF2, 0x0609DD10u);
    target:
        wr32(c->r[13] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x0609DD18u);
        wr16(c->r[13] + ctl::RETARGET, c->r[0] & 0x4FFu);
    } else {
        wr16(c->r[13] + ctl::RETARGET, rd16(c->r[13] + ctl::RETARGET) - 1);
    }
    if (rd32(c->r[13] + ctl::TARGET) != 0) {
        c->r[4] = c->r[13];
        GCALL(c, game::F_0606C70E, 0x0609DD32u);
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EA28, 0x0609DD3Au);
    wr32(c->r[13] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] == 0) goto done;
    c->r[4] = c->r[13];
    GCALL(c, st042::F_0609DDFC, 0x0609DD46u);
    return control_tail(c, game::F_0606CBF8);

leave:
    if (rd8(c->r[14] + act::ACTION) == 107) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609DD62u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609DD68u);
        wr8(c->r[14] + act::ACTION, 101);
        wr8(c->r[14] + act::MOTION, 1);
    }
    if (rd8(c->r[14] + act::ACTION) == 101) wr8(c->r[14] + act::MOTION, 1);
    if (rd8(c->r[14] + act::ACTION) == 16) wr16(c->r[14] + act::FRAME_TIMER, c->r[12]);
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)(rd32(game::CAMERA + cam::EDGE_L) + 0xFF800000u)) {
        wr16(c->r[13] + ctl::STATE, 48);
        wr16(c->r[14] + act::STATE, 2);
    }
done:
    pop_saves(c, st042::SAVES_0609DC2C);
    RTS(c);
}

namespace {

// The choice's locals on the guest stack, above R15.
constexpr uint32_t L_DH = 0, L_TOWARD = 4, L_TOWARD_DOWN = 8;

enum choice_from : uint32_t {
    // 0609DDFC: the beam kind's attack choice, R4 = the control block (its fighter and nearest opponent).
    C_TOP = 0x0609DDFCu,
    // 0609DEA8: the jump roll's test, R0 = the random number, then the rest of the both-grounded choice.
    C_JUMP_ROLL = 0x0609DEA8u,
    // 0609DF96: the issue: R1 = the held word, R2 = the pressed word, then the facing correction.
    C_ISSUE = 0x0609DF96u,
    // 0609DFD6: the height test of the anti-air press, then the later height cases.
    C_AIR_DH = 0x0609DFD6u,
};

void choice_end(sh2_ctx *c) {
    c->r[15] += 12;
    pop_saves(c, st042::SAVES_0609DDFC);
    RTS(c);
}

bool grounded(uint32_t a) {
    return rd32(a + act::HEIGHT) == rd32(a + act::FLOOR);
}
bool airborne(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR);
}

}  // namespace

// The attack choice. R14 = the fighter S, R13 = its nearest opponent O, R12 = dX, R11 = dZ; dH,
// toward and toward-down in the stack locals. Issue: R1 = the held word, R2 = the pressed word.
SH2_INNER(st042_choice, 0x0609DDFCu, 0x0609DEA8u, 0x0609DF96u, 0x0609DFD6u)
void st042_choice(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case C_TOP: break;
    case C_JUMP_ROLL: goto jump_roll;
    case C_ISSUE: goto issue;
    case C_AIR_DH: goto air_dh;
    }
    push_saves(c, st042::SAVES_0609DDFC);
    c->r[15] -= 12;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606EF58, 0x0609DE12u);
    if ((c->r[0] & 0xFFu) == 0) return choice_end(c);
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x0609DE20u);
    c->r[12] = c->r[0];
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x0609DE2Cu);
    wr32(c->r[15] + L_DH, c->r[0]);
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x0609DE38u);
    c->r[11] = c->r[0];
    if ((int32_t)c->r[11] > 0x00100000) return choice_end(c);
    if ((int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X)) {
        wr32(c->r[15] + L_TOWARD, 0x0080u);
        wr32(c->r[15] + L_TOWARD_DOWN, 0x00A0u);
    } else {
        wr32(c->r[15] + L_TOWARD, 0x0040u);
        wr32(c->r[15] + L_TOWARD_DOWN, 0x0060u);
    }
    if (!grounded(c->r[14]) || !grounded(c->r[13])) goto step5;
    if ((int32_t)c->r[12] > 0x00800000 && (int32_t)c->r[12] < 0x00A00000) {
        GRANDOM(c, 0x0609DEA8u);
    jump_roll:
        if ((c->r[0] & 15u) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15] + L_TOWARD) | 0x0010u);
            return choice_end(c);
        }
    }
    GRANDOM(c, 0x0609DEB4u);
    if (c->r[0] & 1u) {
        if ((int32_t)c->r[12] < 0x00280000) {
            c->r[1] = rd32(c->r[15] + L_TOWARD), c->r[2] = 0x0004;
            goto issue;
        }
        if ((int32_t)c->r[12] < 0x00600000) {
            c->r[1] = 0, c->r[2] = 0x0001;
            goto issue;
        }
        if ((int32_t)c->r[12] < 0x02000000 && (int32_t)rds16(c->r[14] + act::GAUGE) > 64) {
            GRANDOM(c, 0x0609DEF4u);
            if ((c->r[0] & 15u) == 0) {
                wr8(c->r[14] + (rd8(c->r[14] + act::FACING) != 0 ? 358u : 354u), 1);
                wr16(c->r[14] + act::CHANGED, 0x1000u);
                return choice_end(c);
            }
        }
    } else {
        if ((int32_t)c->r[12] < 0x00280000) {
            c->r[1] = 0, c->r[2] = 0x0004;
            goto issue;
        }
        if ((int32_t)c->r[12] < 0x00400000) {
            c->r[1] = rd32(c->r[15] + L_TOWARD_DOWN), c->r[2] = 0x0001;
            goto issue;
        }
        if ((int32_t)c->r[12] < 0x00C00000) {
            c->r[1] = rd32(c->r[15] + L_TOWARD), c->r[2] = 0x0004;
            goto issue;
        }
    }
step5:
    if (grounded(c->r[14]) && airborne(c->r[13])) {
        if ((int32_t)c->r[12] < 0x00600000 && (int32_t)rd32(c->r[15] + L_DH) < 0x00600000) {
            c->r[1] = 0, c->r[2] = 0x0001;
            goto issue;
        }
        if ((int32_t)c->r[12] < 0x00C00000) {
        air_dh:
            if ((int32_t)rd32(c->r[15] + L_DH) < 0x00800000) {
                c->r[1] = 0, c->r[2] = 0x0004;
                goto issue;
            }
        }
    }
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[13] + act::HEIGHT) &&
        (int32_t)c->r[12] < 0x00600000 && (int32_t)rd32(c->r[15] + L_DH) < 0x00600000) {
        c->r[1] = 0, c->r[2] = 0x0001;
        goto issue;
    }
    if (airborne(c->r[14]) && airborne(c->r[13]) &&
        (int32_t)rd32(c->r[13] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::HEIGHT)) {
        if ((int32_t)c->r[12] < 0x00600000 && (int32_t)rd32(c->r[15] + L_DH) < 0x00600000) {
            c->r[1] = 0, c->r[2] = 0x0001;
            goto issue;
        }
        if ((int32_t)c->r[12] < 0x00C00000 && (int32_t)rd32(c->r[15] + L_DH) < 0x00800000) {
            c->r[1] = 0, c->r[2] = 0x0004;
            goto issue;
        }
    }
    return choice_end(c);

issue:
    wr16(c->r[14] + act::HELD, c->r[1]);
    wr16(c->r[14] + act::PRESSED, c->r[2]);
    GCALL_ARGS(c, game::F_0606EEFE, 0x0609DFA2u, c->r[14], c->r[13]);
    choice_end(c);
}
