// ST013.BIN's first character kind's ground button check, written once against ST013.BIN's addresses for
// the stages that hold the kind (ST252.BIN's fighter kind A, 0x338 lower): its dash and hop commands, then
// GAME.BIN's ground attacks by the newly pressed button and the held direction, and the kind's action 161
// with its attack box.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

}  // namespace

// 0609B7CE: the ground button check of actor R4 from its entries: R14 = the actor, R13 = 0, R11 = 1, the
// held direction nibble in the local word under the frame R14 to R11, PR. The slots 2 and 3 (not in
// action 23) and 4 (not in action 24) serve the kind's dash and hop, then the newly pressed buttons by
// the direction: R0 = 1 when an action started. The entries past the prologue carry the registers the
// guest has there; each ends through the routine's exit. Besides those of ST013.BIN's own list,
// 0609B7F8 the slot 2 and 3 tests (R0 = 298, R4 = the action, R6 = the held word); 0609B82A the slot 4
// test (T = it is skipped); 0609B85E and 0609B88A the delay slots of the calls of GAME.BIN's actions 162
// and 163, then the exit with R0 = 1; 0609B8F8 the rule for the bit 0x20 (T = 0x0001 not pressed, R4 =
// the 0x0004 bit, R5 = the 0x0001 bit, R6 = the held word, R11 = 0x20).
SH2_BODY(stg_0609B7CE, st013::F_0609B7CE, st013::F_0609B7E2, st013::F_0609B7F8, st013::F_0609B80E,
         st013::F_0609B82A, st013::F_0609B854, st013::F_0609B858, st013::F_0609B85E, st013::F_0609B866,
         st013::F_0609B884, st013::F_0609B88A, st013::F_0609B8B6, st013::F_0609B8CA, st013::F_0609B8E8,
         st013::F_0609B8F8, st013::F_0609B8FE, st013::F_0609B91A, st013::F_0609B92A)
void stg_0609B7CE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st013::SAVES_0609B7CE;
    uint32_t slot = 0, starter = 0, ret = 0;
    if (entry == st013::F_0609B7E2) goto reserve;
    if (entry == st013::F_0609B7F8) goto slot2;
    if (entry == st013::F_0609B80E) goto rule3;
    if (entry == st013::F_0609B82A) goto slot4;
    if (entry == st013::F_0609B854) {
        c->r[4] &= c->r[7], c->t = c->r[5] == 0;
        goto d0;
    }
    if (entry == st013::F_0609B858) goto d0;
    if (entry == st013::F_0609B85E || entry == st013::F_0609B88A) goto delay_slot;
    if (entry == st013::F_0609B866) goto d0_n4;
    if (entry == st013::F_0609B884) goto horizontal;
    if (entry == st013::F_0609B8B6) goto box;
    if (entry == st013::F_0609B8CA) goto box_words;
    if (entry == st013::F_0609B8E8) goto box_call;
    if (entry == st013::F_0609B8F8) goto stance_held;
    if (entry == st013::F_0609B8FE) goto started;
    if (entry == st013::F_0609B91A) goto stance_dir;
    if (entry == st013::F_0609B92A) goto stance_n4;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = act::HELD;
    c->r[3] = 0xF0;
    c->r[11] = 1;
    c->r[13] = 0;
reserve:
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[14] + c->r[0]) & c->r[3]);
    c->r[0] = rd8(c->r[14] + act::ACTION);
    c->r[4] = c->r[0];
    c->r[6] = rd16(c->r[14] + act::HELD);
    if (c->r[4] == 23) {
        c->t = 0;
        goto slot4;
    }
    c->r[0] = done_of(2);
slot2:
    if (rds8(c->r[14] + c->r[0]) == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        slot = 2, starter = img(m, st013::F_0609AA5A), ret = img(m, 0x0609B808u);
        goto serve;
    }
rule3:
    if (rds8(c->r[14] + done_of(3)) == 1) {
        wr8(c->r[14] + act::FACING, c->r[11]);
        slot = 3, starter = img(m, st013::F_0609AA5A), ret = img(m, 0x0609B81Cu);
        goto serve;
    }
    c->t = c->r[4] == 24;
slot4:
    if (!c->t && rds8(c->r[14] + done_of(4)) == 1) {
        slot = 4, starter = img(m, st013::F_0609AA8C), ret = img(m, 0x0609B836u);
        goto serve;
    }
    c->r[12] = rd16(c->r[15]);
    c->r[7] = rd16(c->r[14] + act::PRESSED);
    c->r[4] = c->r[7] & 0x0004u;
    c->r[5] = c->r[7] & 0x0001u;
    c->t = c->r[5] == 0;
    if (c->r[12] == 0x80 || c->r[12] == 0x40) {
        c->r[6] = rd16(c->r[14] + act::HELD);
        c->r[11] = 0x20;
        goto horizontal;
    }
    if (c->r[12] != 0) {
        c->r[6] = rd16(c->r[14] + act::HELD);
        c->r[11] = 0x20;
        goto stance_held;
    }
d0:
    if (!c->t) {
        starter = game::F_0606AF70, ret = img(m, 0x0609B862u);
        goto call;
    }
    c->t = c->r[4] == 0;
d0_n4:
    if (!c->t) {
        starter = game::F_0606AF0C, ret = img(m, 0x0609B870u);
        goto call;
    }
    goto none;
horizontal:
    if (!c->t) {
        starter = game::F_0606AFA2, ret = img(m, 0x0609B88Eu);
        goto call;
    }
    if (c->r[4] == 0) goto none;
    GCALL_ARGS(c, img(m, st013::F_0609AAC6), img(m, st013::F_0609B8B6), c->r[14]);
box:
    c->r[5] = 8;
    c->r[3] = game::F_0606E0E0;
    c->r[4] = game::BOX_REQUEST;
    wr8(c->r[4] + 4, 0xB8);
    wr8(c->r[4] + 5, 26);
    wr16(c->r[4] + 6, c->r[5]);
box_words:
    wr16(c->r[4] + 8, 0xFFD0u);
    wr16(c->r[4] + 10, c->r[13]);
    wr16(c->r[4] + 12, c->r[11]);
    wr16(c->r[4] + 14, c->r[5]);
    wr16(c->r[4] + 16, c->r[5]);
    c->r[5] = c->r[4];
    wr16(c->r[4] + 18, c->r[11]);
    wr16(c->r[4] + 20, c->r[13]);
    wr16(c->r[4] + 22, c->r[13]);
box_call:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609B8F0u));
    goto started;
stance_held:
    if ((c->r[6] & c->r[11]) == 0) goto none;
stance_dir:
    if (!c->t) {
        starter = game::F_0606B058, ret = img(m, 0x0609B924u);
        goto call;
    }
stance_n4:
    if (c->r[4] == 0) goto none;
    starter = game::F_0606AFD4, ret = img(m, 0x0609B932u);
call:
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    goto started;
serve:
    c->r[4] = c->r[14];
    GCALL(c, starter, ret);
    wr8(c->r[14] + done_of(slot), c->r[13]);
delay_slot:
started:
    c->r[4] = c->r[14];
    c->r[0] = 1;
    goto leave;
none:
    c->r[0] = 0;
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
