// Character D's frame: its reaction step, its command recognisers (GAME.BIN's standard slots, then its
// own slots 8 to 13), its check sequence (movement, command moves, attacks, air attacks) and its motion
// dispatch with the screen shakes of its two heavy attacks.
#include "guest/common/records.h"
#include "guest/common/stage_kind_a_reaction.h"
#include "guest/game/game.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// GAME.BIN's command tables of the character's own recogniser slots 8 to 13, in slot order.
constexpr uint32_t TABLES[] = {0x06092CECu, 0x06092CFEu, 0x06092E96u, 0x06092EAEu, 0x06092EEAu, 0x06092F02u};

enum recogniser_entry : uint32_t {
    R_START = 0x0609D5B4u,
    R_OWN = 0x0609D5C0u,
};
enum check_entry : uint32_t {
    K_START = 0x0609DAE8u,
    K_BODY = 0x0609DAF0u,
};

}  // namespace

// 0609DC1C: the reaction step of actor R4: in actions 96 to 98 with the X acceleration below zero a newly
// pressed 0x0004 starts action 192; then reaction 184 is the character's own, every other one GAME.BIN's,
// by a jump.
SH2_ENTRY void st231_0609DC1C(sh2_ctx *c) {
    push_saves(c, st231::SAVES_0609962A);
    c->r[14] = c->r[4];
    stage_kind_a_reaction(c, st231::SAVES_0609962A, 0x0609DC50u, st231::F_0609CDD2, false);
}

// 0609D5B4: the command recognisers of actor R4 (R14, R13 and PR pushed, R14 = the actor): GAME.BIN's
// standard slots, then slots 8 to 13 on their tables (R13 = the recogniser).
// 0609D5C0: past the standard slots' call.
SH2_INNER(st231_char_d_recognisers, 0x0609D5B4u, 0x0609D5C0u)
void st231_char_d_recognisers(sh2_ctx *c, uint32_t e) {
    if (e != R_OWN) {
        push_saves(c, st231::SAVES_0609A4A2);
        c->r[14] = c->r[4];
        GCALL(c, game::F_0606CE6E, 0x0609D5C0u);
    }
    c->r[13] = game::F_0606925C;
    for (uint32_t k = 0; k < 6; ++k) GCALL_ARGS(c, c->r[13], 0x0609D5CAu + 8 * k, c->r[14], TABLES[k], 8 + k);
    pop_saves(c, st231::SAVES_0609A4A2);
    RTS(c);
}

// 0609DAE8: the check sequence of actor R4 (R14 and PR pushed, R14 = the actor, R0 = the reaction's
// offset): nothing while a reaction is pending, else the movement check (bit 0x01 of the check flags),
// the command moves (0x04) and the attacks (0x02), each of these two ending the sequence when it started
// an action, and the air attacks (0x08).
// 0609DAF0: the body, R0 = 275.
SH2_INNER(st231_char_d_checks, 0x0609DAE8u, 0x0609DAF0u)
void st231_char_d_checks(sh2_ctx *c, uint32_t e) {
    if (e != K_BODY) {
        push_saves(c, st231::SAVES_0609A664);
        c->r[14] = c->r[4];
        c->r[0] = act::REACTION;
    }
    if (rd8(c->r[14] + c->r[0]) != 0) goto leave;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609D5FA, 0x0609DB04u);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609D9B0, 0x0609DB12u);
        if (c->r[0] & 0xFFu) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609D7A8, 0x0609DB24u);
        if (c->r[0] & 0xFFu) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609D91A, 0x0609DB36u);
    }
leave:
    pop_saves(c, st231::SAVES_0609A664);
    RTS(c);
}

// 0609DB4C: the motion dispatch of actor R4 (R14 and PR pushed): a screen shake (8, 16 frames) on the
// first tick of frame 4 timer 3 of action 161 and of frame 3 timer 7 of action 168, the motion step of
// its mode (26 to 30 its own, others GAME.BIN's), then the checks again once when the re-run flag is 1.
SH2_ENTRY void st231_0609DB4C(sh2_ctx *c) {
    push_saves(c, st231::SAVES_0609A664);
    c->r[14] = c->r[4];
    for (uint32_t k = 0; k < 2; ++k) {
        const uint32_t action = k == 0 ? 161 : 168, frame = k == 0 ? 4 : 3, timer = k == 0 ? 3 : 7;
        if (rd8(c->r[14] + act::ACTION) == action && rd8(c->r[14] + act::FRAME) == frame &&
            rds16(c->r[14] + act::FRAME_TIMER) == timer)
            GCALL_ARGS(c, game::F_0606F06C, 0x0609DB72u + 0x22u * k, game::SHAKE, 8u, 16u);
    }
    {
        const uint32_t mode = rd8(c->r[14] + act::MOTION);
        const uint32_t to = mode == 26   ? st231::F_0609CFEA
                            : mode == 27 ? st231::F_0609D0CC
                            : mode == 28 ? st231::F_0609D1E8
                            : mode == 29 ? st231::F_0609D31A
                            : mode == 30 ? st231::F_0609D430
                                         : game::F_0606943C;
        c->r[4] = c->r[14];
        GCALL(c, to, 0x0609DBF6u);
    }
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st231::F_0609DAE8, 0x0609DC04u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st231::SAVES_0609A664);
    RTS(c);
}
