// Fighter kind D's input checks: the pending action 46 (check flag bit 2), the attack buttons with the
// recogniser of slot 4 (bit 1) and actions 177 and 178 (bit 3); R0 = 1 when one started an action.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_unit.h"

// 0609EF84: a completed slot 1 starts action 46 (and is cleared); else R0 = 0 through the tail 0609EFBA.
SH2_ENTRY void st183_0609EF84(sh2_ctx *c) {
    push_saves(c, st183::SAVES_0609B1F4);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::COMMANDS + 4 * 1 + 2) != 1) {
        c->r[0] = 0;
        GJUMP(c, st183::F_0609EFBA);
    }
    GCALL_ARGS(c, game::F_0606C55E, 0x0609EF98u, c->r[14]);
    wr8(c->r[14] + act::COMMANDS + 4 * 1 + 2, 0);
    c->r[0] = 1;
    pop_saves(c, st183::SAVES_0609B1F4);
    RTS(c);
}

namespace {

// The attack check's end with R0 = `r0`: the longword dropped, the saves popped.
void attack_end(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, st183::SAVES_0609EE26);
    RTS(c);
}

}  // namespace

// 0609EE26: the attack check of actor R4 (the held word in the local's upper halfword): the slot-4
// recogniser (not in action 24) the step back; then a newly pressed 0x0001 or 0x0004 by the held
// directions: action 162 with none or down, 163 with one horizontal direction or down with others,
// nothing otherwise.
SH2_ENTRY void st183_0609EE26(sh2_ctx *c) {
    push_saves(c, st183::SAVES_0609EE26);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr16(c->r[15], rd16(c->r[14] + act::HELD));
    c->r[13] = rd16(c->r[15]) & 0x00F0u;
    if (rd8(c->r[14] + act::ACTION) != 24 && rd8(c->r[14] + act::COMMANDS + 4 * 4 + 2) == 1) {
        GCALL_ARGS(c, st183::F_0609E7B6, 0x0609EE52u, c->r[14]);
        wr8(c->r[14] + act::COMMANDS + 4 * 4 + 2, 0);
        attack_end(c, 1);
        return;
    }
    c->r[12] = rd16(c->r[14] + act::PRESSED);
    if (!(c->r[12] & 0x0005u)) {
        attack_end(c, 0);
        return;
    }
    {
        const bool b1 = c->r[12] & 0x0001u;
        uint32_t fn = 0, ret = 0;
        if (c->r[13] == 0)
            fn = game::F_0606AF70, ret = b1 ? 0x0609EE7Au : 0x0609EE86u;
        else if (c->r[13] == 0x80 || c->r[13] == 0x40)
            fn = st183::F_0609E7E8, ret = b1 ? 0x0609EE9Eu : 0x0609EEAAu;
        else if (c->r[13] == 0x20)
            fn = game::F_0606AF70, ret = b1 ? 0x0609EEBCu : 0x0609EEE0u;
        else if (c->r[13] & 0x20)
            fn = st183::F_0609E7E8, ret = b1 ? 0x0609EEF4u : 0x0609EF00u;
        if (fn == 0) {
            attack_end(c, 0);
            return;
        }
        GCALL_ARGS(c, fn, ret, c->r[14]);
    }
    attack_end(c, 1);
}

// 0609EF12: newly pressed 0x0001 action 178, else 0x0004 action 177 (R4 the actor throughout; the held
// word in the local's upper halfword chooses between two equal exits).
SH2_ENTRY void st183_0609EF12(sh2_ctx *c) {
    push_saves(c, st183::SAVES_0609AFE8);
    c->r[15] -= 4;
    wr16(c->r[15], rd16(c->r[4] + act::HELD));
    const bool down = rd16(c->r[15]) & 0x0020u;
    if (rd16(c->r[4] + act::PRESSED) & 0x0001u) {
        GCALL(c, game::F_0606B100, down ? 0x0609EF3Cu : 0x0609EF60u);
    } else if (rd16(c->r[4] + act::PRESSED) & 0x0004u) {
        GCALL(c, game::F_0606B0DE, down ? 0x0609EF4Eu : 0x0609EF72u);
        if (down) {
            c->r[15] += 4;
            GJUMP(c, st183::F_0609EF50);
        }
    } else {
        c->r[0] = 0;
        c->r[15] += 4;
        pop_saves(c, st183::SAVES_0609AFE8);
        RTS(c);
        return;
    }
    c->r[0] = 1;
    c->r[15] += 4;
    pop_saves(c, st183::SAVES_0609AFE8);
    RTS(c);
}
