// Fighter kind D9038 played by the computer: the controller task's handler (a kernel task, R14 = its
// record, R13 = the fighter, R12 = 0, R11 = 16). It is VS.BIN's kind 9B480 controller 0x3D8 higher but
// for its end test: a record below 48 whose fighter is gone (task state 2 or more, or its run freed)
// goes to 48 and straight on to the dispatch, so it frees itself in that frame whatever the kernel's
// hold byte says, and writes nothing more into the fighter's record. Otherwise the hold byte skips the
// frame, the pad words are cleared, and by the state: 0 waits for the fighter and stands it, 16 picks a
// random opponent when the countdown runs out, runs the shared computer input, the close-combat step
// and the guard input against the nearest opponent (and goes to 17 in action 56), 17 runs the
// keep-range step (back to 16 below action 40 or in 96..159), 48 and 49 free the record.
// Listed entries that lie between the routine's steps resume it at the start of the step that holds
// them, with the frame and registers that step expects; 0609F73C, 0609F748, 0609F764 and 0609F770 are
// the return points of the calls before them. The pops at its ends are shared leaves: 0609F7AA pops R13
// and R14 and returns, 0609F79C pops R12, R13 and R14 and jumps to R3.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = tvs::SAVES_0609F65A;  // R14, R13, R12, R11, PR

enum step {
    HEAD,           // 0609F65A
    PUSH_R13,       // 0609F65C: R14 pushed
    PUSH_REST,      // 0609F65E: R14 and R13 pushed
    FRAMED,         // the frame built, R4 the record
    END_TEST,       // 0609F672: R4 = 48, the fighter's tests
    RESET,          // 0609F6C2: T set waits, else the standing reset
    COUNTDOWN,      // 0609F714: R0 the countdown, stored less 1
    CLOSE,          // the close-combat step's call, R0 the nearest opponent
    AFTER_NEAREST,  // 0609F73C: R0 the nearest opponent
    AFTER_CLOSE,    // 0609F748: the guard input
    STATE17,        // the nearest opponent of state 17
    AFTER_NEAR17,   // 0609F764: R0 the nearest opponent
    KEEP,           // the keep-range step's call
    AFTER_KEEP,     // 0609F770: the action test of state 17
    FREE,           // R4 = R14, the frame popped, on to the kernel's free
};

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

void control(sh2_ctx *c, step at) {
    switch (at) {
    case HEAD: break;
    case PUSH_R13: push_saves(c, S, 1); goto framed;
    case PUSH_REST: push_saves(c, S, 2); goto framed;
    case FRAMED: goto framed;
    case END_TEST: goto end_test;
    case RESET: goto reset;
    case COUNTDOWN: goto countdown;
    case CLOSE: goto close;
    case AFTER_NEAREST: goto after_nearest;
    case AFTER_CLOSE: goto after_close;
    case STATE17: goto state17;
    case AFTER_NEAR17: goto after_near17;
    case KEEP: goto keep;
    case AFTER_KEEP: goto after_keep;
    case FREE: goto free_record;
    }
    push_saves(c, S);
framed:
    c->r[14] = c->r[4];
    c->r[4] = 48;
    c->r[0] = rd16(c->r[14] + ctl::STATE);
    c->t = c->r[0] >= c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    if (c->t) goto hold;
end_test:
    c->r[3] = 2;
    c->r[12] = 0;
    c->r[11] = 16;
    if (rd16(c->r[13] + act::STATE) >= c->r[3] || rd16(c->r[13] + act::RUN) == 0) {
        // The fighter's record may be freed already: no hold test, no pad words.
        wr16(c->r[14] + ctl::STATE, c->r[4]);
        c->r[0] = rd16(c->r[14] + ctl::STATE);
        goto dispatch;
    }
hold:
    c->r[12] = 0;
    c->r[11] = 16;
    if (rds8(k0::STORY_EVENT) != 0) return leave(c);
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
    c->r[0] = rd16(c->r[14] + ctl::STATE);
dispatch:
    if (c->r[0] == 0) {
        c->r[0] = (uint32_t)(int32_t)rds16(c->r[13] + act::STATE);
        c->t = c->r[0] == 0;
        goto reset;
    }
    if (c->r[0] == c->r[11]) {
        c->r[0] = (uint32_t)(int32_t)rds16(c->r[14] + ctl::RETARGET);
        if ((int32_t)c->r[0] > 0) goto countdown;
        c->r[4] = c->r[13];
        GCALL(c, tvs::F_060701C2, 0x0609F720u);
        wr32(c->r[14] + ctl::TARGET, c->r[0]);
        GRANDOM(c, 0x0609F728u);
        wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
        goto roam;
    }
    if (c->r[0] == 17) goto state17;
    if (c->r[0] == 48) goto end48;
    if (c->r[0] == 49) goto free_record;
    return leave(c);
reset:
    if (c->t) return leave(c);
    wr16(c->r[14] + ctl::RETARGET, c->r[12]);
    c->r[4] = c->r[13];
    GCALL(c, tvs::F_0606DAC0, 0x0609F6CEu);
    wr8(c->r[13] + act::ACTION, c->r[11]);
    c->r[3] = 2;
    wr8(c->r[13] + act::MOTION, c->r[3]);
    c->r[0] = 136;
    wr32(c->r[13] + act::VX, c->r[12]);
    c->r[0] = 140;
    wr32(c->r[13] + act::VHEIGHT, c->r[12]);
    wr16(c->r[14] + ctl::STATE, c->r[11]);
    return leave(c);
countdown:
    wr16(c->r[14] + ctl::RETARGET, c->r[0] - 1u);
roam:
    if (rd32(c->r[14] + ctl::TARGET) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_0606DBDE, 0x0609F736u);
    }
    c->r[4] = c->r[13];
    GCALL(c, tvs::F_0606FEF8, 0x0609F73Cu);
after_nearest:
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
close:
    if (c->r[0] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_0609F7B0, 0x0609F748u);
    after_close:
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_0606E0C8, 0x0609F74Eu);
    }
    if (rd8(c->r[13] + act::ACTION) != 56) return leave(c);
    c->r[0] = 17;
    wr16(c->r[14] + ctl::STATE, c->r[0]);
    return leave(c);
state17:
    c->r[4] = c->r[13];
    GCALL(c, tvs::F_0606FEF8, 0x0609F764u);
after_near17:
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
keep:
    if (c->r[0] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, tvs::F_0609FC96, 0x0609F770u);
    }
after_keep:
    c->r[0] = rd8(c->r[13] + act::ACTION);
    if (!(c->r[0] < 40 || (c->r[0] >= 96 && c->r[0] < 160))) return leave(c);
    wr16(c->r[14] + ctl::STATE, c->r[11]);
    return leave(c);
end48:
    wr16(c->r[14] + ctl::STATE, rd16(c->r[14] + ctl::STATE) + 1u);
free_record:
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, k0::F_060093FA);
}

}  // namespace

SH2_ENTRY void tvs_0609F65A(sh2_ctx *c) {
    control(c, HEAD);
}
SH2_ENTRY void tvs_0609F65C(sh2_ctx *c) {
    control(c, PUSH_R13);
}
SH2_ENTRY void tvs_0609F65E(sh2_ctx *c) {
    control(c, PUSH_REST);
}
SH2_ENTRY void tvs_0609F668(sh2_ctx *c) {
    control(c, FRAMED);
}
SH2_ENTRY void tvs_0609F66C(sh2_ctx *c) {
    control(c, FRAMED);
}
SH2_ENTRY void tvs_0609F670(sh2_ctx *c) {
    control(c, FRAMED);
}
SH2_ENTRY void tvs_0609F678(sh2_ctx *c) {
    control(c, END_TEST);
}
SH2_ENTRY void tvs_0609F67A(sh2_ctx *c) {
    control(c, END_TEST);
}
SH2_ENTRY void tvs_0609F6A4(sh2_ctx *c) {
    control(c, END_TEST);
}
SH2_ENTRY void tvs_0609F6C2(sh2_ctx *c) {
    control(c, RESET);
}
SH2_ENTRY void tvs_0609F6CA(sh2_ctx *c) {
    control(c, RESET);
}
SH2_ENTRY void tvs_0609F6CC(sh2_ctx *c) {
    control(c, RESET);
}
SH2_ENTRY void tvs_0609F716(sh2_ctx *c) {
    control(c, COUNTDOWN);
}
SH2_ENTRY void tvs_0609F726(sh2_ctx *c) {
    control(c, COUNTDOWN);
}
SH2_ENTRY void tvs_0609F738(sh2_ctx *c) {
    control(c, COUNTDOWN);
}
SH2_ENTRY void tvs_0609F73C(sh2_ctx *c) {
    control(c, AFTER_NEAREST);
}
SH2_ENTRY void tvs_0609F744(sh2_ctx *c) {
    control(c, CLOSE);
}
SH2_ENTRY void tvs_0609F746(sh2_ctx *c) {
    control(c, CLOSE);
}
SH2_ENTRY void tvs_0609F748(sh2_ctx *c) {
    control(c, AFTER_CLOSE);
}
SH2_ENTRY void tvs_0609F75E(sh2_ctx *c) {
    control(c, STATE17);
}
SH2_ENTRY void tvs_0609F760(sh2_ctx *c) {
    control(c, STATE17);
}
SH2_ENTRY void tvs_0609F764(sh2_ctx *c) {
    control(c, AFTER_NEAR17);
}
SH2_ENTRY void tvs_0609F766(sh2_ctx *c) {
    control(c, KEEP);
}
SH2_ENTRY void tvs_0609F770(sh2_ctx *c) {
    control(c, AFTER_KEEP);
}
SH2_ENTRY void tvs_0609F77E(sh2_ctx *c) {
    control(c, AFTER_KEEP);
}
SH2_ENTRY void tvs_0609F796(sh2_ctx *c) {
    control(c, FREE);
}
SH2_SAME(0x0609F79C, vs_06099AD2)
SH2_SAME(0x0609F7AA, vs_0609A4E8)
