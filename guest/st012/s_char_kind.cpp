// The area's stage character, a kind of its own: its motion step and input checks (run in each step of
// the actor routine's step loop), its reaction step (run every frame before the steps), its motion modes
// 26 to 29, the three idle actions drawn at random and the action of reaction code 184.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st012/st012.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st012_0609B704(sh2_ctx *c);  // an idle setter's end (guest/common/stage_st012.cpp)

namespace {

constexpr uint32_t OTHER_STAT = 254;    // s16 of the actor +204 points to, lowered by the reaction step
constexpr uint32_t CHECKS_AGAIN = 274;  // s8: 1 = run the input checks once more after the motion step

// The end test of the motion modes: the animation has ended (the signed end byte is 1): the starter.
void end_test(sh2_ctx *c, uint32_t starter) {
    if (rds8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, starter);
    RTS(c);
}

// X along the facing by the X speed, the facing's other values moving back.
void x_back(uint32_t a) {
    wr32(a + act::X, rd32(a + act::X) - rd32(a + act::VX));
}

}  // namespace

// Motion mode 26 from its entries: X moves on the animation frames 4 to 7 (R5 = the frame, R3 = 3 from
// 0609B866; R6 = X, R5 = the speed, R0 = 124 at 0609B884, the step toward facing 0); standing once the
// animation ends.
SH2_INNER(st012_mode_26, 0x0609B860u, 0x0609B866u, 0x0609B884u)
void st012_mode_26(sh2_ctx *c, uint32_t entry) {
    const uint32_t a = c->r[4];
    if (entry == st012::F_0609B884) goto forward;
    if (entry != st012::F_0609B866) {
        c->r[5] = rd8(a + act::FRAME);
        c->r[3] = 3;
    }
    if ((int32_t)c->r[5] <= (int32_t)c->r[3] || c->r[5] >= 8) goto end;
    if (rd8(a + act::FACING) != 0) {
        x_back(a);
        goto end;
    }
    c->r[6] = rd32(a + act::X);
    c->r[5] = rd32(a + act::VX);
    c->r[0] = act::X;
forward:
    wr32(a + c->r[0], c->r[6] + c->r[5]);
end:
    end_test(c, game::F_0606AA00);
}

// Motion mode 27: X moves on animation frame 1 only (R5 = X, R6 = the speed, R0 = 187 at 0609B8E8); at
// 0609B8FE action 18 when T (the animation ended), else back.
SH2_INNER(st012_mode_27, 0x0609B8D4u, 0x0609B8E8u, 0x0609B8FEu)
void st012_mode_27(sh2_ctx *c, uint32_t entry) {
    const uint32_t a = c->r[4];
    if (entry == st012::F_0609B8FE) goto tail;
    if (entry != st012::F_0609B8E8) {
        if (rd8(a + act::FRAME) != 1) goto test;
        c->r[5] = rd32(a + act::X);
        c->r[6] = rd32(a + act::VX);
        c->r[0] = act::FACING;
    }
    wr32(a + act::X, rd8(a + c->r[0]) == 0 ? c->r[5] + c->r[6] : c->r[5] - c->r[6]);
test:
    c->t = rds8(a + act::ANIM_END) == 1;
tail:
    if (c->t) GJUMP(c, game::F_0606AA36);
    RTS(c);
}

// Motion mode 28: the stance flag 0 up to frame 3, then 1, and past frame 3 the X speed runs on by the X
// acceleration while positive (else 0); X moves every frame. Entries: 0609B91A (T = frame > 3, R5 = 0),
// 0609B92A (the speed plus the acceleration), 0609B94C (toward facing 0: X = R5 + R2, R5 = X, R2 = the
// speed).
SH2_INNER(st012_mode_28, st012::F_0609B90A, st012::F_0609B91A, st012::F_0609B92A, st012::F_0609B94C)
void st012_mode_28(sh2_ctx *c, uint32_t entry) {
    const uint32_t a = c->r[4];
    switch (entry) {
    case st012::F_0609B91A: goto tested;
    case st012::F_0609B92A: goto accelerate;
    case st012::F_0609B94C: goto forward;
    default: break;
    }
    wr8(a + act::CROUCH, 0);
    c->t = (int32_t)rd8(a + act::FRAME) > 3;
    c->r[5] = 0;
tested:
    if (c->t) {
        wr8(a + act::CROUCH, 1);
        if ((int32_t)rd32(a + act::VX) > 0) goto accelerate;
        wr32(a + act::VX, c->r[5]);
    }
    goto step;
accelerate:
    wr32(a + act::VX, rd32(a + act::VX) + rd32(a + act::AX));
step:
    if (rd8(a + act::FACING) != 0) {
        x_back(a);
        goto end;
    }
    c->r[5] = rd32(a + act::X);
    c->r[2] = rd32(a + act::VX);
forward:
    wr32(a + act::X, c->r[5] + c->r[2]);
end:
    end_test(c, game::F_0606AA36);
}

// 0609B96C: motion mode 29: X moves on the animation frames 1 and 2; 0609B998: standing once the
// animation ends.
SH2_ENTRY void st012_0609B96C(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    const uint32_t frame = rd8(a + act::FRAME);
    if (frame == 1 || frame == 2) {
        const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
    }
    GJUMP(c, st012::F_0609B998);
}
SH2_SAME(0x0609B998, st012_0609B998)  // the code other stages hold

// 0609B898, 0609B9A4: lone returns.
SH2_ENTRY void st012_0609B898(sh2_ctx *c) {
    RTS(c);
}
SH2_SAME(0x0609B9A4, st012_0609B898)

// The idle actions and reaction 184: the action fields reset and the motion longs cleared, then the
// action, the motion mode, the stance flag 0, the X speed where one is given and the carried speed 0.
// Their tails: 0609B6A8 (R0 = 86, R2 = the mode, R3 = the action), 0609B704 (R0 = 86, R3 = the
// action), 0609B744 (R4 = 0: the stance flag and the carried speed).
SH2_INNER(st012_idle, 0x0609B692u, 0x0609B6A8u, 0x0609B6C4u, 0x0609B6F0u, 0x0609B71Cu, 0x0609B744u)
void st012_idle(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st012::SAVES_0609B692;
    switch (entry) {
    case st012::F_0609B6A8: goto tail_32;
    case st012::F_0609B744: goto tail_184;
    default: break;
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, entry + 0x0Au);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, entry + 0x12u);
    c->r[0] = act::ACTION;
    switch (entry) {
    case st012::F_0609B692: c->r[2] = 26, c->r[3] = 32; goto tail_32;
    case st012::F_0609B6F0: c->r[3] = 64; goto tail_64;
    case st012::F_0609B6C4:
        wr8(c->r[14] + act::ACTION, 11);
        wr8(c->r[14] + act::MOTION, 2);
        wr8(c->r[14] + act::CROUCH, 0);
        wr32(c->r[14] + act::CARRY, 0);
        goto done;
    case st012::F_0609B71C:
    default:
        wr8(c->r[14] + act::ACTION, 184);
        wr8(c->r[14] + act::MOTION, 2);
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        c->r[4] = 0;
        goto tail_184;
    }
tail_32:
    wr8(c->r[14] + c->r[0], c->r[3]);
    wr8(c->r[14] + act::MOTION, c->r[2]);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x28000u);
    wr32(c->r[14] + act::CARRY, 0);
    goto done;
tail_64:
    st012_0609B704(c);
    return;
tail_184:
    wr8(c->r[14] + act::CROUCH, c->r[4]);
    wr32(c->r[14] + act::CARRY, 0);
done:
    pop_saves(c, S);
    RTS(c);
}

SH2_SAME(0x0609B704, st012_0609B704)  // the code other stages hold

// 0609BEE6: the reaction step: the other actor's stat lowered while a hit of actions 64-66 is pending,
// action 192 out of the actions 96-98 on a pressed bit 0x0004 while backing off, then the pending
// reaction: 184 is the kind's own, the rest GAME.BIN's dispatcher.
SH2_ENTRY void st012_0609BEE6(sh2_ctx *c) {
    const sh2_saves &S = st012::SAVES_0609BE88;
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rd8(a + act::REACTION) != 0) {
        const uint32_t action = rd8(a + act::ACTION);
        const uint32_t other = rd32(a + act::HITTER);
        if (action >= 64 && action <= 66 && other != 0)
            wr16(other + OTHER_STAT, rd16(other + OTHER_STAT) - 4u);
    }
    {
        const uint32_t action = rd8(a + act::ACTION);
        if (action >= 0x60 && action <= 0x62 && (int32_t)rd32(a + act::AX) < 0 &&
            (rd16(a + act::PRESSED) & 0x0004u) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606B144, 0x0609BF2Cu);
        }
    }
    c->r[4] = c->r[14];
    const uint32_t target = rd8(c->r[14] + act::REACTION) == 0xB8 ? st012::F_0609B71C : game::F_06069540;
    pop_saves(c, S);
    GJUMP(c, target);
}

// 0609BE88: the motion step: the kind's modes 26 to 29, GAME.BIN's motion step for the others; then the
// extra run of the input checks when one was asked for.
SH2_ENTRY void st012_0609BE88(sh2_ctx *c) {
    const sh2_saves &S = st012::SAVES_0609BE88;
    push_saves(c, S);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL(c, st012::F_0609B860, 0x0609BEA6u); break;
    case 27: GCALL(c, st012::F_0609B8D4, 0x0609BEAEu); break;
    case 28: GCALL(c, st012::F_0609B90A, 0x0609BEB6u); break;
    case 29: GCALL(c, st012::F_0609B96C, 0x0609BEBEu); break;
    default: GCALL(c, game::F_0606943C, 0x0609BEC6u); break;
    }
    if (rds8(c->r[14] + CHECKS_AGAIN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st012::F_0609BDBC, 0x0609BED6u);
        wr8(c->r[14] + CHECKS_AGAIN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// The input checks: the random idle draw of the actions 22 and 23 (0609BDEA: after the first draw, R0 =
// the value), then the flag steps in the order of the bits 0, 2, 1, 3.
SH2_INNER(st012_input_checks, st012::F_0609BDBC, st012::F_0609BDEA)
void st012_input_checks(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st012::SAVES_0609BDBC;
    if (entry == st012::F_0609BDEA) goto drawn;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    if (rd8(c->r[14] + act::ACTION) != 22 && rd8(c->r[14] + act::ACTION) != 23) goto flags;
    if (rd8(k0::STORY_EVENT) != 0) goto flags;
    GCALL(c, k0::F_06012336, 0x0609BDEAu);
drawn:
    if ((c->r[0] & 0x1FFu) != 0) goto flags;
    GCALL(c, k0::F_06012336, 0x0609BDF4u);
    c->r[1] = c->r[0];
    c->r[0] = 3;
    GCALL(c, k0::F_0601B86C, 0x0609BDFCu);
    c->r[13] = (uint32_t)(int32_t)(int16_t)c->r[0];
    c->r[4] = c->r[14];
    if (c->r[13] == 0) {
        GCALL(c, st012::F_0609B692, 0x0609BE0Cu);
    } else if (c->r[13] == 1) {
        GCALL(c, st012::F_0609B6C4, 0x0609BE16u);
    } else if (c->r[13] == 2) {
        pop_saves(c, S);
        GJUMP(c, st012::F_0609B6F0);
    }
    goto done;
flags:
    if ((rd8(c->r[14] + act::CHECKS) & 0x01u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st012::F_0609B9CC, 0x0609BE2Eu);
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x04u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st012::F_0609BD56, 0x0609BE3Eu);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x02u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st012::F_0609BB58, 0x0609BE52u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if ((rd8(c->r[14] + act::CHECKS) & 0x08u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st012::F_0609BCE4, 0x0609BE66u);
    }
done:
    pop_saves(c, S);
    RTS(c);
}
