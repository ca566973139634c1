// The per-frame steps of kinds A and B: kind A's check step (its input routines by the check flags)
// and motion step, both kinds' reaction steps and kind B's per-frame motion step. Each saves R14 and PR
// and keeps the actor in R14.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// The motion step's common end: the check routine once more when the re-run flag is exactly 1, then
// the flag cleared; the frame popped and the return.
void rerun_and_return(sh2_ctx *c, uint32_t check, uint32_t ret, const sh2_saves &saves) {
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, check, ret);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, saves);
    RTS(c);
}

// The reaction steps' end: R4 = the actor, the frame popped, a jump to the kind's starter of reaction
// 184 or to GAME.BIN's reaction dispatcher.
void reaction_tail(sh2_ctx *c, uint32_t starter, const sh2_saves &saves) {
    const uint32_t to = rd8(c->r[14] + act::REACTION) == 184 ? starter : game::F_06069540;
    c->r[4] = c->r[14];
    pop_saves(c, saves);
    GJUMP(c, to);
}

// An action of 96 to 98 with a negative X acceleration: the newly pressed button 0x0004 starts action
// 192.
bool takes_button(uint32_t a) {
    const uint32_t action = rd8(a + act::ACTION);
    return action >= 96 && action <= 98 && (int32_t)rd32(a + act::AX) < 0;
}

}  // namespace

// 0609BB00: kind A's check step, R4 = the actor: nothing while a reaction is pending; else by the check
// flags the basic input (bit 0), the command input (bit 2), the button input (bit 1) and the
// velocity-keeping button input (bit 3), the later ones only while the earlier left R0's low byte 0.
// 0609BB1C: past the basic input, R0 = the offset of the check flags.
SH2_INNER(st222_kind_a_check, 0x0609BB00u, 0x0609BB1Cu)
void st222_kind_a_check(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609BB1Cu) goto flags;
    push_saves(c, st222::SAVES_0609BB00);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st222::F_0609B5CE, 0x0609BB16u);
    }
    c->r[0] = act::CHECKS;
flags:
    if (rd8(c->r[14] + c->r[0]) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st222::F_0609B99E, 0x0609BB2Au);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st222::F_0609B77E, 0x0609BB3Eu);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st222::F_0609B8F4, 0x0609BB50u);
    }
done:
    pop_saves(c, st222::SAVES_0609BB00);
    RTS(c);
}

// 0609BB5A: kind A's motion step, R4 = the actor: its own modes 26 to 29, GAME.BIN's motion step for
// every other, then the re-run.
// 0609BB8A: mode 28's call.
SH2_INNER(st222_kind_a_motion, 0x0609BB5Au, 0x0609BB8Au)
void st222_kind_a_motion(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609BB8Au) goto mode28;
    push_saves(c, st222::SAVES_0609BB5A);
    c->r[14] = c->r[4];
    c->r[4] = c->r[14];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL(c, st222::F_0609AD04, 0x0609BB92u); break;
    case 27: GCALL(c, st222::F_0609AE1C, 0x0609BB92u); break;
    case 28: goto mode28;
    case 29: GCALL(c, st222::F_0609B108, 0x0609BB92u); break;
    default: GCALL(c, game::F_0606943C, 0x0609BB92u); break;
    }
    rerun_and_return(c, st222::F_0609BB00, 0x0609BBA0u, st222::SAVES_0609BB5A);
    return;
mode28:
    c->r[4] = c->r[14];
    GCALL(c, st222::F_0609AE80, 0x0609BB92u);
    rerun_and_return(c, st222::F_0609BB00, 0x0609BBA0u, st222::SAVES_0609BB5A);
}

// 0609BBC4: kind A's reaction step, R4 = the actor: action 192 on the newly pressed button 0x0004 out of
// actions 96 to 98 with a negative X acceleration, then the pending reaction (its own starter for 184).
// 0609BBE6: the button test, R0 = the offset of the newly pressed word.
SH2_INNER(st222_kind_a_reaction, 0x0609BBC4u, 0x0609BBE6u)
void st222_kind_a_reaction(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609BBE6u) goto button;
    push_saves(c, st222::SAVES_0609BBC4);
    c->r[14] = c->r[4];
    if (!takes_button(c->r[14])) goto tail;
    c->r[0] = act::PRESSED;
button:
    if (rd16(c->r[14] + c->r[0]) & 0x0004u) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x0609BBF0u);
    }
tail:
    reaction_tail(c, st222::F_0609AABE, st222::SAVES_0609BBC4);
}

// 0609D5E4: kind B's per-frame motion step, R4 = the actor: its own modes 17, 26, 27 and 28, GAME.BIN's
// motion step for every other, then the re-run of the check routine.
SH2_ENTRY void st222_0609D5E4(sh2_ctx *c) {
    push_saves(c, st222::SAVES_0609D5E4);
    c->r[14] = c->r[4];
    c->r[4] = c->r[14];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 17: GCALL(c, st222::F_0609C1D4, 0x0609D624u); break;
    case 26: GCALL(c, st222::F_0609C4F0, 0x0609D624u); break;
    case 27: GCALL(c, st222::F_0609CA7E, 0x0609D624u); break;
    case 28: GCALL(c, st222::F_0609CB88, 0x0609D624u); break;
    default: GCALL(c, game::F_0606943C, 0x0609D624u); break;
    }
    rerun_and_return(c, st222::F_0609D56C, 0x0609D632u, st222::SAVES_0609D5E4);
}

// 0609D646: kind B's reaction step, R4 = the actor: its halfwords +252 and +250 kept at 9999, action
// 192 as kind A's, then the pending reaction (its own starter for 184).
SH2_ENTRY void st222_0609D646(sh2_ctx *c) {
    push_saves(c, st222::SAVES_0609D646);
    c->r[14] = c->r[4];
    wr16(c->r[14] + act::STUN_MAX, 9999);
    wr16(c->r[14] + act::STUN, 9999);
    if (takes_button(c->r[14]) && (rd16(c->r[14] + act::PRESSED) & 0x0004u)) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x0609D676u);
    }
    reaction_tail(c, st222::F_0609C10A, st222::SAVES_0609D646);
}
