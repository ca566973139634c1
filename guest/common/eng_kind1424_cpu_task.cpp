// Kind 1424 (the type set up by 060A1424) played by the computer: the controller task (a kernel task,
// R14 = its record, R13 = the fighter, R12 = 0, R11 = 16). A fighter that is gone (task state 2 or
// more, or its run freed) sends a record below 48 to 48 at once, without the hold test and with the
// pad words left as they are; otherwise the hold byte returns and the pad words are cleared. Then by
// the state: 0 waits for the fighter and stands it, 16 roams, chooses an attack and runs the guard
// reaction (and goes to 17 in action 216), 17 steers while the action is 40..95 or 160 and above, 48
// and 49 free the record; any other state only had the pad words cleared.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_060A5466;  // R14, R13, R12, R11, PR

// The shared exit after PR: R11, R12, R13 and R14 (in the return's delay slot).
void leave_regs(sh2_ctx *c) {
    c->r[11] = pop(c);
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}
void leave(sh2_ctx *c) {
    c->pr = pop(c);
    leave_regs(c);
}

}  // namespace

// 060A5466 and its inner entries: 54B8 the hold test; 54E6 the test for state 49 (R0 = the state);
// 5504 the stand's mode (R3 = 2); 5534 the target test; 553A the roaming step; 5592 state 17's search;
// 559A its store (R0 = the opponent); 55BC back to state 16 (R0 = 16); 55D8 the exit after PR. Further
// points: 5482 the fighter's test (R0 its task state); 54C8 the last two pad words and the switch; 54F0
// state 0's test (R0 the fighter's state); 552E the new timer (R0 the draw); 5560 the action R3 against
// R2 = 216; 55A8 the action R4 against R3 = 96 (at least 40); 55B2 the test T = action above 159.
SH2_BODY(eng_060A5466, vs::F_060A5466, vs::F_060A5482, vs::F_060A54B8, vs::F_060A54C8, vs::F_060A54E6,
         vs::F_060A54F0, vs::F_060A5504, vs::F_060A552E, vs::F_060A5534, vs::F_060A553A, vs::F_060A5560,
         vs::F_060A5592, vs::F_060A559A, vs::F_060A55A8, vs::F_060A55B2, vs::F_060A55BC, vs::F_060A55D8)
void eng_060A5466(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060A5482)
        goto e5482;
    else if (entry == vs::F_060A54C8)
        goto e54c8;
    else if (entry == vs::F_060A54F0)
        goto e54f0;
    else if (entry == vs::F_060A552E)
        goto e552e;
    else if (entry == vs::F_060A5560)
        goto e5560;
    else if (entry == vs::F_060A55A8)
        goto e55a8;
    else if (entry == vs::F_060A55B2)
        goto e55b2;
    else if (entry == vs::F_060A54B8)
        goto hold;
    else if (entry == vs::F_060A54E6)
        goto e54e6;
    else if (entry == vs::F_060A5504)
        goto e5504;
    else if (entry == vs::F_060A5534)
        goto e5534;
    else if (entry == vs::F_060A553A)
        goto e553a;
    else if (entry == vs::F_060A5592)
        goto e5592;
    else if (entry == vs::F_060A559A)
        goto e559a;
    else if (entry == vs::F_060A55BC)
        goto e55bc;
    else if (entry == vs::F_060A55D8)
        return leave_regs(c);
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    c->r[12] = 0;
    // The liveness test: a record below 48 whose fighter is gone goes to 48 and straight to the switch.
    if (rd16(c->r[14] + ctl::STATE) < 48) {
        c->r[0] = rd16(c->r[13] + act::STATE);
    e5482:
        if ((c->r[0] & 0xFFFFu) >= 2 || rd16(c->r[13] + act::RUN) == 0) {
            wr16(c->r[14] + ctl::STATE, 48);
            goto state_switch;
        }
    }
hold:
    if (rd8(k0::STORY_EVENT) != 0) return leave(c);
    wr16(c->r[13] + act::HELD, c->r[12]);
e54c8:
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
state_switch:
    c->r[11] = 16;
    c->r[0] = rd16(c->r[14] + ctl::STATE);
    if (c->r[0] == 0) goto wait;
    if (c->r[0] == c->r[11]) goto fight;
    if (c->r[0] == 17) goto e5592;
    if (c->r[0] == 48) goto end48;
e54e6:
    if (c->r[0] == 49) goto free_record;
    return leave(c);

    // State 0: wait for the fighter, then stand it (action 16, mode 2, no x or height speed).
wait:
    c->r[0] = rd16(c->r[13] + act::STATE);
e54f0:
    if (c->r[0] == 0) return leave(c);
    wr16(c->r[14] + ctl::RETARGET, c->r[12]);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x060A54FEu));
    wr8(c->r[13] + act::ACTION, c->r[11]);
    c->r[3] = 2;
e5504:
    wr8(c->r[13] + act::MOTION, c->r[3]);
    wr32(c->r[13] + act::VX, c->r[12]);
    wr32(c->r[13] + act::VHEIGHT, c->r[12]);
    wr16(c->r[14] + ctl::STATE, c->r[11]);
    return leave(c);

    // State 16: the target countdown (a new random target and a draw & 0x4FF when it runs out), the
    // roaming step, the nearest opponent, the attack chooser and the guard reaction.
fight:
    c->r[0] = rds16(c->r[14] + ctl::RETARGET);
    if ((int32_t)c->r[0] > 0) {
        wr16(c->r[14] + ctl::RETARGET, c->r[0] - 1u);
        goto e5534;
    }
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606FDEA), img(m, 0x060A5528u));
    wr32(c->r[14] + ctl::TARGET, c->r[0]);
    GRANDOM(c, img(m, vs::F_060A552E));
e552e:
    wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
e5534:
    if (rd32(c->r[14] + ctl::TARGET) == 0) goto nearest;
e553a:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D806), img(m, 0x060A5540u));
nearest:
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606FB20), img(m, 0x060A5546u));
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060A55E2), img(m, 0x060A5552u));
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606DCF0), img(m, 0x060A5558u));
    }
    c->r[3] = rd8(c->r[13] + act::ACTION);
    c->r[2] = 216;
e5560:
    if (c->r[3] == c->r[2]) wr16(c->r[14] + ctl::STATE, 17);
    return leave(c);

    // State 17: the nearest opponent and the steering; back to 16 in actions 0..39 and 96..159.
e5592:
    c->r[2] = img(m, vs::F_0606FB20);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606FB20), img(m, 0x060A5596u));
    c->t = c->r[0] == 0;
e559a:
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (!c->t) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060A5A08), img(m, 0x060A55A2u));
    }
    c->r[4] = rd8(c->r[13] + act::ACTION);
    if (c->r[4] > 39) {
        c->r[3] = 96;
    e55a8:
        if (c->r[4] < c->r[3]) return leave(c);
        c->t = c->r[4] > 159;
    e55b2:
        if (c->t) return leave(c);
    }
    c->r[0] = 16;
e55bc:
    wr16(c->r[14] + ctl::STATE, c->r[0]);
    return leave(c);

    // States 48 and 49: the record frees itself (48 passes through 49).
end48:
    wr16(c->r[14] + ctl::STATE, 49);
free_record:
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, k0::F_060093FA);
}
