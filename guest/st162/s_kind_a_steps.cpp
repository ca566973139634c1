// Kind A's per-frame steps (the command recognisers are ST092.BIN's kind A's, held from guest/common):
// the reaction step (action 192 from the guarded dash actions, its own reaction 184, GAME.BIN's
// dispatch otherwise), the input step (the movement, special-move, ground- and air-attack decisions by
// the check flags) and the motion step (its four motion modes, GAME.BIN's common step otherwise, and
// the input step again when the re-run flag asks for it).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st162/st162.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// Kind A's motion modes 26 and 27 are other stages' code: the leap (the landing dust, standing at the
// end) and the slide (its speed from frame 3, its braking from frame 11, action 18 at the end).
SH2_SAME(0x06099ED8, st081_0609CAAC)
SH2_SAME(0x06099FF0, st013_0609AE6C)

namespace {

constexpr uint32_t OWN_REACTION = 184;

enum input_entry : uint32_t {
    E_INPUT = 0x0609ACD4u,
    E_INPUT_GROUND = 0x0609AD0Cu,
};
enum motion_entry : uint32_t {
    E_MOTION = 0x0609AD2Eu,
    E_MOTION_RERUN = 0x0609AD60u,
};

}  // namespace

// 0609ACD4: the input step of actor R4: nothing with a reaction pending; else the decisions by the
// check flags, a started special move ending the step. 0609AD0C: the ground attacks (T = their flag
// clear), then the air attacks.
SH2_INNER(st162_kind_a_input, 0x0609ACD4u, 0x0609AD0Cu)
void st162_kind_a_input(sh2_ctx *c, uint32_t e) {
    if (e == E_INPUT_GROUND) goto ground;
    push_saves(c, st162::SAVES_0609ACD4);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto exit;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st162::F_0609A7A2, 0x0609ACEEu, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st162::F_0609AB72, 0x0609ACFCu, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto exit;
    }
    c->t = (rd8(c->r[14] + act::CHECKS) & 0x02u) == 0;
ground:
    if (!c->t) {
        GCALL_ARGS(c, st162::F_0609A952, 0x0609AD12u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto exit;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st162::F_0609AAC8, 0x0609AD22u, c->r[14]);
exit:
    pop_saves(c, st162::SAVES_0609ACD4);
    RTS(c);
}

// 0609AD2E: the motion step of actor R4. 0609AD60: the delay slot of mode 28's call (R4 = R14), then
// the re-run test.
SH2_INNER(st162_kind_a_motion, 0x0609AD2Eu, 0x0609AD60u)
void st162_kind_a_motion(sh2_ctx *c, uint32_t e) {
    if (e == E_MOTION_RERUN) {
        c->r[4] = c->r[14];
        goto rerun;
    }
    push_saves(c, st162::SAVES_0609ACD4);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL_ARGS(c, st162::F_06099ED8, 0x0609AD44u, c->r[14]); break;
    case 27: GCALL_ARGS(c, st162::F_06099FF0, 0x0609AD4Cu, c->r[14]); break;
    case 28: GCALL_ARGS(c, st162::F_0609A054, 0x0609AD62u, c->r[14]); break;
    case 29: GCALL_ARGS(c, st162::F_0609A2DC, 0x0609AD54u, c->r[14]); break;
    default: GCALL_ARGS(c, game::F_0606943C, 0x0609AD5Cu, c->r[14]); break;
    }
rerun:
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st162::F_0609ACD4, 0x0609AD70u, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st162::SAVES_0609ACD4);
    RTS(c);
}

// 0609AD98: the reaction step of actor R4: action 192 from actions 96 to 98 braking with the second
// button; then its own reaction 184 or GAME.BIN's dispatch, by a jump.
SH2_ENTRY void st162_0609AD98(sh2_ctx *c) {
    push_saves(c, st162::SAVES_0609ACD4);
    c->r[14] = c->r[4];
    {
        const uint32_t a = rd8(c->r[14] + act::ACTION);
        if (a >= 96 && a <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
            (rd16(c->r[14] + act::PRESSED) & 4u))
            GCALL_ARGS(c, game::F_0606B144, 0x0609ADB8u, c->r[14]);
    }
    c->r[4] = c->r[14];
    c->r[2] = rd8(c->r[14] + act::REACTION) == OWN_REACTION ? st162::F_06099C92 : game::F_06069540;
    pop_saves(c, st162::SAVES_0609ACD4);
    GJUMP(c, c->r[2]);
}
