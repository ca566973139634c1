// ST231.BIN's character D's command recognisers (GAME.BIN's standard slots, then its own slots 8 to 13)
// and its check sequence (movement, command moves, attacks, air attacks), written once against ST231.BIN's
// addresses for the stages that hold them at a shift (ST281.BIN's fighter kind, 0x3AC4 higher).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_unit.h"

namespace {

// GAME.BIN's command tables of the character's own recogniser slots 8 to 13, in slot order.
constexpr uint32_t TABLES[] = {0x06092CECu, 0x06092CFEu, 0x06092E96u, 0x06092EAEu, 0x06092EEAu, 0x06092F02u};

}  // namespace

// 0609D5B4 (canonical): the command recognisers of actor R4 (R14, R13 and PR pushed, R14 = the actor):
// GAME.BIN's standard slots, then slots 8 to 13 on their tables (R13 = the recogniser). 0609D5C0: past the
// standard slots' call.
SH2_BODY(stg_0609D5B4, st231::F_0609D5B4, st231::F_0609D5C0)
void stg_0609D5B4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry != st231::F_0609D5C0) {  // the selector is compared unmapped
        push_saves(c, st231::SAVES_0609D5B4);
        c->r[14] = c->r[4];
        GCALL(c, game::F_0606CE6E, img(m, 0x0609D5C0u));
    }
    c->r[13] = game::F_0606925C;
    for (uint32_t k = 0; k < 6; ++k)
        GCALL_ARGS(c, c->r[13], img(m, 0x0609D5CAu) + 8 * k, c->r[14], TABLES[k], 8 + k);
    pop_saves(c, st231::SAVES_0609D5B4);
    RTS(c);
}

// 0609DAE8 (canonical): the check sequence of actor R4 (R14 and PR pushed, R14 = the actor, R0 = the
// reaction's offset): nothing while a reaction is pending, else the movement check (bit 0x01 of the check
// flags), the command moves (0x04) and the attacks (0x02), each of these two ending the sequence when it
// started an action, and the air attacks (0x08). 0609DAF0: the body, R0 = 275.
SH2_BODY(stg_0609DAE8, st231::F_0609DAE8, st231::F_0609DAF0)
void stg_0609DAE8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry != st231::F_0609DAF0) {  // the selector is compared unmapped
        push_saves(c, st231::SAVES_0609DAE8);
        c->r[14] = c->r[4];
        c->r[0] = act::REACTION;
    }
    if (rd8(c->r[14] + c->r[0]) != 0) goto leave;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st231::F_0609D5FA), img(m, 0x0609DB04u));
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st231::F_0609D9B0), img(m, 0x0609DB12u));
        if (c->r[0] & 0xFFu) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st231::F_0609D7A8), img(m, 0x0609DB24u));
        if (c->r[0] & 0xFFu) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st231::F_0609D91A), img(m, 0x0609DB36u));
    }
leave:
    pop_saves(c, st231::SAVES_0609DAE8);
    RTS(c);
}
