// The beam kind (row 28 of the kind tables): its four action starters and its per-frame hooks (the
// reaction step, the command recognisers, the input step and the motion step).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st042/st042.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

enum input_from : uint32_t {
    // 0609DACC: input step, R4 = the actor; R0 = the pending reaction or the result of the input that
    // took the frame.
    IN_TOP = 0x0609DACCu,
    // 0609DAD0: the input step's body, its frame pushed.
    IN_BODY = 0x0609DAD0u,
    // 0609DAF0: the input step after the command input: R0 = its result, R14 = the actor.
    IN_AFTER_COMMAND = 0x0609DAF0u,
};

}  // namespace

// The input step: nothing while a reaction is pending (R0 = the reaction); else the movement,
// command, attack and second attack inputs the check flags select, the first of the last three that
// takes the input ending the step with its R0. The frame {R14, PR} is pushed from IN_BODY on.
SH2_INNER(st042_input, 0x0609DACCu, 0x0609DAD0u, 0x0609DAF0u)
void st042_input(sh2_ctx *c, uint32_t e) {
    if (e == IN_AFTER_COMMAND) goto after_command;
    if (e != IN_BODY) push_saves(c, st042::SAVES_STARTER);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st042::F_0609D70E, 0x0609DAE2u);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st042::F_0609DA72, 0x0609DAF0u);
    after_command:
        c->r[4] = c->r[14];
        if (c->r[0] != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st042::F_0609D8AA, 0x0609DB08u);
        if (c->r[0] != 0) goto done;
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st042::F_0609D9C6, 0x0609DB1Cu);
    }
done:
    pop_saves(c, st042::SAVES_STARTER);
    RTS(c);
}

// 0609D6EC: the command recognisers; 0609DB44: the motion step; 0609DBA6: the reaction step (held,
// bodies.inc).
