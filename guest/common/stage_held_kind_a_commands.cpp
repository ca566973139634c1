// ST021.BIN's kind A's command recognisers and special move check, written once against ST021.BIN's
// addresses for the stages that hold the kind at a shift (ST081.BIN's fighter B, 0x1AC lower, holds both;
// ST112.BIN's charge fighter, 0x1EAC higher, the check: its recognisers' calls return 2 bytes later).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

namespace {

// The completed flag of command-recogniser slot `slot`.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

}  // namespace

// 0609D4D4 (canonical): the command recognisers of actor R4: GAME.BIN's standard slots, then seven of the
// kind's through R13 = GAME.BIN's slot step.
SH2_BODY(stg_0609D4D4, st021::F_0609D4D4)
void stg_0609D4D4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st021::SAVES_0609D4D4);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, img(m, 0x0609D4DEu));
    c->r[13] = game::F_0606925C;
    GCALL_ARGS(c, c->r[13], img(m, 0x0609D4E8u), c->r[14], game::CMD_A_SLOT8, 8);
    GCALL_ARGS(c, c->r[13], img(m, 0x0609D4F2u), c->r[14], game::KIND_A_SLOT8, 10);
    GCALL_ARGS(c, c->r[13], img(m, 0x0609D4FCu), c->r[14], game::CMD_A_SLOT11, 11);
    GCALL_ARGS(c, c->r[13], img(m, 0x0609D506u), c->r[14], game::CMD_A_SLOT12, 12);
    GCALL_ARGS(c, c->r[13], img(m, 0x0609D510u), c->r[14], game::CMD_A_SLOT13, 13);
    GCALL_ARGS(c, c->r[13], img(m, 0x0609D51Au), c->r[14], game::KIND_A_SLOT12, 14);
    GCALL_ARGS(c, c->r[13], img(m, 0x0609D51Eu), c->r[14], game::KIND_A_SLOT13, 15);
    pop_saves(c, st021::SAVES_0609D4D4);
    RTS(c);
}

// 0609D8F2 (canonical): the special move check of actor R4: slot 1 without a button, then slots 8, 10, 14
// and 15 on a changed attack button, then slots 14 and 15 on a changed 0x1000. The facing is set before
// the setter of slots 14 and 15 runs. R0 = 1 when a completed sequence was acted on, else 0.
SH2_BODY(stg_0609D8F2, st021::F_0609D8F2)
void stg_0609D8F2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = st021::SAVES_0609D8F2;
    struct row {
        uint32_t slot;
        uint32_t on_1, on_4;
        int facing;  // -1: not written
    };
    const row ROWS[4] = {{8, img(m, st021::F_0609CA46), img(m, st021::F_0609CAD8), -1},
                         {10, img(m, st021::F_0609CB22), img(m, st021::F_0609CB56), -1},
                         {14, img(m, st021::F_0609CB8A), img(m, st021::F_0609CBB8), 0},
                         {15, img(m, st021::F_0609CB8A), img(m, st021::F_0609CBB8), 1}};
    uint32_t slot = 0, setter = 0;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    if (rd8(c->r[14] + done_of(1)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C55E, img(m, 0x0609D90Cu));
        wr8(c->r[14] + done_of(1), c->r[13]);
        goto yes;
    }
    wr16(c->r[15], rd16(c->r[14] + act::CHANGED));
    for (const row &r : ROWS) {
        if (rd8(c->r[14] + done_of(r.slot)) != 1) continue;
        const uint32_t changed = rd16(c->r[15]);
        if (changed & 0x0001u)
            setter = r.on_1;
        else if (changed & 0x0004u)
            setter = r.on_4;
        else
            continue;
        if (r.facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)r.facing);
        slot = r.slot;
        goto call;
    }
    if ((rd16(c->r[15]) & 0x1000u) == 0) goto no;
    if (rd8(c->r[14] + done_of(14)) == 1) {
        wr8(c->r[14] + act::FACING, 0);
        slot = 14;
    } else if (rd8(c->r[14] + done_of(15)) == 1) {
        wr8(c->r[14] + act::FACING, 1);
        slot = 15;
    } else {
        goto no;
    }
    setter = img(m, st021::F_0609CC1C);
call:
    c->r[4] = c->r[14];
    c->r[11] = done_of(slot);  // the slot's completed flag, kept over the call
    GCALL(c, setter, img(m, 0x0609DA2Au));
    wr8(c->r[14] + c->r[11], c->r[13]);
yes:
    c->r[0] = c->r[12];
    goto leave;
no:
    c->r[0] = c->r[13];
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
