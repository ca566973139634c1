// Kind A's input-check dispatcher, motion step and reaction step, written once against ST051.BIN's
// addresses for the stage that holds them at a shift (ST05VS.BIN, 0x264 lower).
#include "guest/common/records.h"
#include "guest/common/stage_kind_a_reaction.h"
#include "guest/game/game.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

// 0609E0E6 (canonical): the input checks of actor R4 unless a reaction is pending, R14 = the actor. The
// flag byte +273 is read afresh before each test: bit 0 the movement check (its result not looked at),
// bit 2 the command-move check, bit 4 the glide-command check, bit 1 the attack check, each of these
// three ending the run when the low byte of R0 is non-zero, then bit 3 the extra attack check. 0609E0E8
// follows the push of R14 (R4 = the actor); 0609E10C is the command-move check's return (R0 = its
// result, the frame pushed, R14 = the actor). With the frame pushed and R14 = the actor, 0609E0F6 is
// the first flag test (R0 = 273, the flag byte's offset) and 0609E13C the extra check's call (T set:
// flag 0x08 clear, no call).
SH2_BODY(stg_0609E0E6, st051::F_0609E0E6, st051::F_0609E0E8, st051::F_0609E0F6, st051::F_0609E10C,
         st051::F_0609E13C)
void stg_0609E0E6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st051::SAVES_0609E0E6;
    if (entry == st051::F_0609E10C) goto command_done;
    if (entry == st051::F_0609E0F6) goto flags;
    if (entry == st051::F_0609E13C) goto extra_call;
    push_saves(c, S, entry == st051::F_0609E0E8 ? 1 : 0);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto leave;
flags:
    if (rd8(c->r[14] + act::CHECKS) & 0x01u)
        GCALL_ARGS(c, img(m, st051::F_0609DB6C), img(m, 0x0609E0FCu), c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, img(m, st051::F_0609DEA0), img(m, st051::F_0609E10C), c->r[14]);
    command_done:
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x10u) {
        GCALL_ARGS(c, img(m, st051::F_0609E03C), img(m, 0x0609E11Eu), c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, img(m, st051::F_0609DCB4), img(m, 0x0609E132u), c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    c->t = (rd8(c->r[14] + act::CHECKS) & 0x08u) == 0;
extra_call:
    if (!c->t) GCALL_ARGS(c, img(m, st051::F_0609DE4A), img(m, 0x0609E144u), c->r[14]);
leave:
    pop_saves(c, S);
    RTS(c);
}

// 0609E14C (canonical): the motion step of actor R4 (R14). In the float (178) at its animation step 1 the
// display scales pulse (GAME.BIN's pulse of the block at +120, amplitude 16, step 64), otherwise both are
// 1.0; then the motion routine of the mode (the kind's 26 to 28, GAME.BIN's for the others), and the
// input checks once more when the re-run flag is exactly 1, which is then cleared. Entered inside with
// R14 = the actor and the frame pushed: 0609E16C at the pulse's call (R2 = the pulse, R6 = 64), 0609E19E
// at the re-run test.
SH2_BODY(stg_0609E14C, st051::F_0609E14C, st051::F_0609E16C, st051::F_0609E19E)
void stg_0609E14C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st051::SAVES_0609E14C;
    if (entry == st051::F_0609E16C) goto pulse;
    if (entry == st051::F_0609E19E) goto rerun;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ACTION) == 178 && rd8(c->r[14] + act::FRAME) == 1) {
    pulse:
        // The pulse's arguments go in around its call, after the callee and the step.
        GCALL_ARGS(c, game::F_0606EFDA, img(m, 0x0609E174u), c->r[14] + act::POS, 16u, 64u);
    } else {
        wr16(c->r[14] + act::STRETCH_X, 0x0100);
        wr16(c->r[14] + act::STRETCH_Y, 0x0100);
    }
    {
        const uint32_t mode = rd8(c->r[14] + act::MOTION);
        c->r[3] = mode == 26   ? img(m, st051::F_0609D900)
                  : mode == 27 ? img(m, st051::F_0609D980)
                  : mode == 28 ? img(m, st051::F_0609DA34)
                               : game::F_0606943C;
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, st051::F_0609E19E));
rerun:
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, img(m, st051::F_0609E0E6), img(m, 0x0609E1B2u), c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609E1DE (canonical): the reaction step of actor R4 (R14): button 0x04 cuts a knock-back short with
// action 192, then the pending reaction (184 the kind's own setter, the others GAME.BIN's). 0609E1FA is
// the acceleration test, entered with the frame pushed and R14 = the actor in actions 96 to 98; 0609E202
// the button test, entered the same way with R0 = the pressed word.
SH2_BODY(stg_0609E1DE, st051::F_0609E1DE, st051::F_0609E1FA, st051::F_0609E202)
void stg_0609E1DE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st051::SAVES_0609E1DE;
    if (entry == st051::F_0609E1DE) {
        push_saves(c, S);
        c->r[14] = c->r[4];
    }
    stage_kind_a_reaction(c, S, img(m, 0x0609E20Au), img(m, st051::F_0609D574), entry == st051::F_0609E1FA,
                          entry == st051::F_0609E202);
}
