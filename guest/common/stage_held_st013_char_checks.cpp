// ST013.BIN's first character kind's command recognisers, its air button check and its command check,
// written once against ST013.BIN's addresses for the stages that hold the kind (ST252.BIN's fighter kind
// A, 0x338 lower): GAME.BIN's standard recognisers and the kind's seven tables each frame; action 60 on
// the held guard bit in the air, else 178, 177 or 176 on a newly pressed button; and the kind's special
// moves from their completed command slots and the changed pad word.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_unit.h"

namespace {

// The completed byte of command slot n.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// The kind's own sequences after GAME.BIN's standard ones: table (GAME.BIN data) and slot.
struct table_slot {
    uint32_t table, slot;
};
constexpr table_slot SEQUENCES[] = {{0x06092C50u, 8},  {0x06092CECu, 10}, {0x06092CFEu, 11},
                                    {0x06092D52u, 12}, {0x06092D82u, 13}, {0x06092E96u, 14},
                                    {0x06092EAEu, 15}};

}  // namespace

// 0609B5D0: the command recognisers of actor R4; 0609B604: at the last two sequences (R13 = the
// advancing routine, R14 = the actor, the frame pushed).
SH2_BODY(stg_0609B5D0, st013::F_0609B5D0, st013::F_0609B604)
void stg_0609B5D0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st013::SAVES_0609B5D0;
    uint32_t first = 5;
    if (entry != st013::F_0609B604) {
        push_saves(c, S);
        c->r[14] = c->r[4];
        GCALL(c, game::F_0606CE6E, img(m, 0x0609B5DAu));
        c->r[13] = game::F_0606925C;
        first = 0;
    }
    for (uint32_t i = first; i < 7; ++i)
        GCALL_ARGS(c, c->r[13], img(m, 0x0609B5E4u) + 8u * i, c->r[14], SEQUENCES[i].table,
                   SEQUENCES[i].slot);
    pop_saves(c, S);
    RTS(c);
}

// 0609B944: the air button check of actor R4 (PR pushed, the held word in a local): action 60 on the
// held guard bit, else 178 on a newly pressed 0x0001, 177 (0x20 held) or 176 on 0x0004; R0 = 1 when one
// started. 0609B94C: the local stored from R3. 0609B972: the button tests (R0 = the held word, R4 = the
// actor, R5 = the newly pressed word, R6 = 4, R7 = its bit 0x0001). The return points of the calls are
// chosen inside the routine.
SH2_BODY(stg_0609B944, st013::F_0609B944, st013::F_0609B94C, st013::F_0609B972)
void stg_0609B944(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st013::SAVES_0609B944;
    uint32_t fn = 0, ret = 0;
    if (entry == st013::F_0609B972) goto buttons;
    if (entry != st013::F_0609B94C) {
        push_saves(c, S);
        c->r[15] -= 4;
        c->r[0] = act::HELD;
        c->r[3] = rds16(c->r[4] + c->r[0]);
    }
    wr16(c->r[15], c->r[3]);
    if ((rd16(c->r[15]) & 0x0002u) != 0) {
        fn = game::F_0606AED8, ret = img(m, 0x0609B964u);
        goto start;
    }
    c->r[0] = rd16(c->r[15]);
    c->r[5] = rd16(c->r[4] + act::PRESSED);
    c->r[6] = 4;
    c->r[7] = c->r[5] & 0x0001u;
buttons:
    if (c->r[7] != 0)
        fn = game::F_0606B100, ret = img(m, 0x0609B976u);
    else if ((c->r[5] & c->r[6]) != 0 && (c->r[0] & 0x0020u) != 0)
        fn = game::F_0606B0DE, ret = img(m, 0x0609B990u);
    else if ((c->r[5] & c->r[6]) != 0)
        fn = game::F_0606B0BC, ret = img(m, 0x0609B9D4u);
start:
    c->r[0] = 0;
    if (fn != 0) {
        GCALL(c, fn, ret);
        c->r[0] = 1;
    }
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// 0609B9EE: the command check of actor R4 (the frame R14 to R11, PR and a local): R14 = the actor, R13
// = 0, R12 = 1; a completed slot is served when its button is in the changed word (slot 1 needs none):
// the setter called, the slot's completed byte cleared, R0 = 1; else R0 = 0. Inside, R4 = the changed
// bit 0x0001, R5 its bit 0x0004, R6 the changed word: 0609BA12 past slot 1; 0609BA3C slot 8's 0x0004 test,
// then slot 10; 0609BA7C the slots 14 and 15 and the 0x1000 tests (R3 = the actor + 344); 0609BA80 slot
// 14's tests (T = it is completed); 0609BABA slot 14 with 0x0004 (R0 = 187); 0609BADC slot 15 with
// 0x0001; 0609BAEA slot 15 without 0x0001 (R7 = slot 14's completed byte, R11 = slot 15's); 0609BB1A
// slot 15 with 0x1000; 0609BB1C the last test (R11 = slot 15's completed byte). The return points of the
// calls are chosen inside the routine.
SH2_BODY(stg_0609B9EE, st013::F_0609B9EE, st013::F_0609BA12, st013::F_0609BA3C, st013::F_0609BA7C,
         st013::F_0609BA80, st013::F_0609BABA, st013::F_0609BADC, st013::F_0609BAEA, st013::F_0609BB1A,
         st013::F_0609BB1C)
void stg_0609B9EE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st013::SAVES_0609B9EE;
    uint32_t slot = 0, starter = 0, ret = 0;
    int facing = -1;
    if (entry == st013::F_0609BA12) goto after_slot1;
    if (entry == st013::F_0609BA3C) goto slot8_b4;
    if (entry == st013::F_0609BA7C) goto far_slots;
    if (entry == st013::F_0609BA80) goto slot14;
    if (entry == st013::F_0609BABA) goto slot14_b4;
    if (entry == st013::F_0609BADC) goto slot15_b1;
    if (entry == st013::F_0609BAEA) goto slot15_b4;
    if (entry == st013::F_0609BB1A) goto slot15_charge;
    if (entry == st013::F_0609BB1C) goto last;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    if (rds8(c->r[14] + done_of(1)) == 1) {
        slot = 1, starter = game::F_0606C55E, ret = img(m, 0x0609BA0Au);
        goto serve;
    }
after_slot1:
    c->r[12] = 1;
    c->r[6] = rd16(c->r[14] + act::CHANGED);
    c->r[4] = c->r[6] & 0x0001u;
    c->r[5] = c->r[6] & 0x0004u;
    if (rds8(c->r[14] + done_of(8)) == 1) {
        if (c->r[4] != 0) {
            slot = 8, starter = img(m, st013::F_0609AB42), ret = img(m, 0x0609BA2Cu);
            goto serve;
        }
    slot8_b4:
        if (c->r[5] != 0) {
            slot = 8, starter = img(m, st013::F_0609ABD4), ret = img(m, 0x0609BA4Cu);
            goto serve;
        }
    }
    if (rds8(c->r[14] + done_of(10)) == 1) {
        if (c->r[4] != 0) {
            slot = 10, starter = img(m, st013::F_0609AC1E), ret = img(m, 0x0609BA56u);
            goto serve;
        }
        if (c->r[5] != 0) {
            slot = 10, starter = img(m, st013::F_0609AC52), ret = img(m, 0x0609BA66u);
            goto serve;
        }
    }
    c->r[3] = c->r[14] + 344;
far_slots:
    wr32(c->r[15], c->r[3]);
    c->r[0] = rds8(c->r[14] + done_of(14));
    c->t = c->r[0] == 1;
slot14:
    if (c->t) {
        if (c->r[4] != 0) {
            slot = 14, facing = 0, starter = img(m, st013::F_0609AC86), ret = img(m, 0x0609BA8Cu);
            goto serve;
        }
        if (c->r[5] != 0) {
            c->r[0] = act::FACING;
            goto slot14_b4;
        }
    }
    wr32(c->r[15], c->r[14] + 348);
    c->r[7] = rds8(c->r[14] + done_of(14));
    c->r[11] = rds8(c->r[14] + done_of(15));
    if (c->r[11] == 1) {
        if (c->r[4] != 0) goto slot15_b1;
        goto slot15_b4;
    }
    goto charge;
slot14_b4:
    wr8(c->r[14] + c->r[0], 0);
    slot = 14, starter = img(m, st013::F_0609ACB4), ret = img(m, 0x0609BAC8u);
    goto serve;
slot15_b1:
    slot = 15, facing = 1, starter = img(m, st013::F_0609AC86), ret = img(m, 0x0609BAE8u);
    goto serve;
slot15_b4:
    if (c->r[5] != 0) {
        slot = 15, facing = 1, starter = img(m, st013::F_0609ACB4), ret = img(m, 0x0609BAF8u);
        goto serve;
    }
charge:
    if ((c->r[6] & 0x1000u) == 0) goto none;
    if (c->r[7] == 1) {
        slot = 14, facing = 0, starter = img(m, st013::F_0609AD18), ret = img(m, 0x0609BB10u);
        goto serve;
    }
last:
    if (c->r[11] == 1) {
    slot15_charge:
        slot = 15, facing = 1, starter = img(m, st013::F_0609AD18), ret = img(m, 0x0609BB28u);
        goto serve;
    }
none:
    c->r[0] = 0;
    goto leave;
serve:
    if (facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)facing);
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    wr8(c->r[14] + done_of(slot), c->r[13]);
    c->r[0] = c->r[12];
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
