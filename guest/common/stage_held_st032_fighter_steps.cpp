// ST032.BIN's first character's recogniser update, speed-keeping step, check and motion steps, written once
// against its addresses for the stages that hold them (ST153.BIN 0x1974 lower): GAME.BIN's standard
// recognisers and the character's seven slots; the input checks the check byte selects, in the order 0x01,
// 0x04, 0x02, 0x08 (a check that started an action stops the ones after it); and the motion by the
// character's own modes 26 to 29 or the common step, with the checks run again when asked.
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "runtime/sh2_unit.h"

namespace {

// The character's own recogniser slots and their command tables (GAME.BIN data), in update order, with
// the return points of their calls.
struct slot_table {
    uint32_t slot, table, ret;
};
constexpr slot_table OWN_SLOTS[] = {{8, 0x06092C50u, 0x0609CBAEu},  {10, 0x06092CECu, 0x0609CBB8u},
                                    {11, 0x06092CFEu, 0x0609CBC2u}, {12, 0x06092D52u, 0x0609CBCCu},
                                    {13, 0x06092D82u, 0x0609CBD6u}, {14, 0x06092E96u, 0x0609CBE0u},
                                    {15, 0x06092EAEu, 0x0609CBE6u}};

}  // namespace

// 0609CB94: the recogniser update, R4 = the actor.
SH2_BODY(stg_0609CB94, stg32a::F_0609CB94)
void stg_0609CB94(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, stg32a::SAVES_0609CB94);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, stg::F_0606CE6E, img(m, 0x0609CB9Eu), c->r[14]);
    for (const slot_table &t : OWN_SLOTS)
        GCALL_ARGS(c, stg::F_0606925C, img(m, t.ret), c->r[14], t.table, t.slot);
    pop_saves(c, stg32a::SAVES_0609CB94);
    RTS(c);
}

// 0609CF08: the speed-keeping step (the ground attacks and the guard), R4 = the actor, the held word
// kept in a local: the guard while 0x0002 is held, else button A's attack, else button B's by 0x0020
// held; R0 = 1 when one started. 0609CF34: the button tests past the guard's (R0 = the held word, R5 =
// the pressed word, R6 = 4, R7 = the pressed word's A bit).
SH2_BODY(stg_0609CF08, stg32a::F_0609CF08, stg32a::F_0609CF34)
void stg_0609CF08(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == stg32a::F_0609CF34) goto buttons;
    push_saves(c, stg32a::SAVES_0609CF08);
    c->r[15] -= 4;
    wr32(c->r[15], rd16(c->r[4] + act::HELD));
    if (rd32(c->r[15]) & 0x0002u) {
        GCALL(c, stg::F_0606AED8, img(m, 0x0609CF1Au));
        goto started;
    }
    c->r[0] = rd32(c->r[15]);
    c->r[5] = rd16(c->r[4] + act::PRESSED);
    c->r[6] = 4;
    c->r[7] = c->r[5] & 0x0001u;
buttons:
    if (c->r[7] != 0) {
        GCALL(c, stg::F_0606B100, img(m, 0x0609CF2Au));
    } else if (c->r[5] & c->r[6]) {
        if (c->r[0] & 0x0020u)
            GCALL(c, stg::F_0606B0DE, img(m, 0x0609CF40u));
        else
            GCALL(c, stg::F_0606B0BC, img(m, 0x0609CF4Au));
    } else {
        c->r[0] = 0;
        goto leave;
    }
started:
    c->r[0] = 1;
leave:
    c->r[15] += 4;
    pop_saves(c, stg32a::SAVES_0609CF08);
    RTS(c);
}

// 0609D114: the check step, R4 = the actor. 0609D126: past its reaction test (R14 = the actor, R0 = the
// check byte). 0609D156: past the attack step's call (T = it started nothing).
SH2_BODY(stg_0609D114, stg32a::F_0609D114, stg32a::F_0609D126, stg32a::F_0609D156)
void stg_0609D114(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == stg32a::F_0609D126) goto checks;
    if (entry == stg32a::F_0609D156) goto after_attack;
    push_saves(c, stg32a::SAVES_0609D114);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::REACTION) != 0) goto leave;
    c->r[0] = rd8(c->r[14] + act::CHECKS);
checks:
    if (c->r[0] & 0x01u) GCALL_ARGS(c, img(m, stg32a::F_0609CBE2), img(m, 0x0609D12Cu), c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, img(m, stg32a::F_0609CFB2), img(m, 0x0609D13Au), c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, img(m, stg32a::F_0609CD92), img(m, 0x0609D14Cu), c->r[14]);
        c->t = (c->r[0] & 0xFFu) == 0;
    after_attack:
        if (!c->t) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u)
        GCALL_ARGS(c, img(m, stg32a::F_0609CF08), img(m, 0x0609D160u), c->r[14]);
leave:
    pop_saves(c, stg32a::SAVES_0609D114);
    RTS(c);
}

// 0609D16E: the motion step, R4 = the actor. 0609D182: past the tests of modes 26 and 27 (R14 = the
// actor, R0 = the mode).
SH2_BODY(stg_0609D16E, stg32a::F_0609D16E, stg32a::F_0609D182)
void stg_0609D16E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == stg32a::F_0609D182) goto other_modes;
    push_saves(c, stg32a::SAVES_0609D114);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
    if (c->r[0] == 26) {
        GCALL_ARGS(c, img(m, stg32a::F_0609C318), img(m, 0x0609D19Au), c->r[14]);
        goto rerun;
    }
    if (c->r[0] == 27) {
        GCALL_ARGS(c, img(m, stg32a::F_0609C430), img(m, 0x0609D1A2u), c->r[14]);
        goto rerun;
    }
other_modes:
    if (c->r[0] == 28)
        GCALL_ARGS(c, img(m, stg32a::F_0609C494), img(m, 0x0609D1AAu), c->r[14]);
    else if (c->r[0] == 29)
        GCALL_ARGS(c, img(m, stg32a::F_0609C71C), img(m, 0x0609D1B2u), c->r[14]);
    else
        GCALL_ARGS(c, stg::F_0606943C, img(m, 0x0609D1BAu), c->r[14]);
rerun:
    if (rds8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, img(m, stg32a::F_0609D114), img(m, 0x0609D1C8u), c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, stg32a::SAVES_0609D114);
    RTS(c);
}
