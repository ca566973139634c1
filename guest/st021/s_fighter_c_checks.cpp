// The third fighter kind's special-command check (its recogniser slots 8 to 13 with a button of the
// changed pad word) and its air-button check.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// The end of a special command: the slot's completed byte cleared (R13 = 0), R0 = 1, frame popped.
void fc_taken(sh2_ctx *c, uint32_t slot) {
    wr8(c->r[14] + done_of(slot), c->r[13]);
    c->r[0] = c->r[12];
    pop_saves(c, st021::SAVES_060A1A30);
    RTS(c);
}

// Calls the setter with R4 = the actor, after the facing when `facing` >= 0; then ends the command.
void fc_special(sh2_ctx *c, uint32_t slot, int facing, uint32_t setter, uint32_t ret) {
    if (facing >= 0) wr8(c->r[14] + act::FACING, (uint32_t)facing);
    c->r[4] = c->r[14];
    GCALL(c, setter, ret);
    fc_taken(c, slot);
}

}  // namespace

// From slot 9 on (R4 = c & 0x04, R5 = c & 0x01); `from` 10 and 11 enter at that slot's 0x04 test.
SH2_INNER(st021_fc_slots, 0x060A1A74u, 0x060A1AA4u, 0x060A1AD4u)
void st021_fc_slots(sh2_ctx *c, uint32_t from) {
    if (from == 0x060A1AA4u) goto slot10_4;
    if (from == 0x060A1AD4u) goto slot11_4;
    if (rds8(c->r[14] + done_of(9)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st021::F_060A1030, 0x060A1A80u);
        fc_taken(c, 9);
        return;
    }
    if (rds8(c->r[14] + done_of(10)) == 1) {
        if (c->r[5]) {
            fc_special(c, 10, 0, st021::F_060A0F88, 0x060A1A9Cu);
            return;
        }
    slot10_4:
        if (c->r[4]) {
            fc_special(c, 10, 0, st021::F_060A0F50, 0x060A1AB2u);
            return;
        }
    }
    if (rds8(c->r[14] + done_of(11)) == 1) {
        if (c->r[5]) {
            fc_special(c, 11, 1, st021::F_060A0F88, 0x060A1ACCu);
            return;
        }
    slot11_4:
        if (c->r[4]) {
            fc_special(c, 11, 1, st021::F_060A0F50, 0x060A1AE2u);
            return;
        }
    }
    if (rds8(c->r[14] + done_of(12)) == 1) {
        if (c->r[5]) {
            fc_special(c, 12, 0, st021::F_060A0FF8, 0x060A1B12u);
            return;
        }
        if (c->r[4]) {
            fc_special(c, 12, 0, st021::F_060A0FC0, 0x060A1AFCu);
            return;
        }
    }
    if (rds8(c->r[14] + done_of(13)) == 1) {
        if (c->r[5]) {
            fc_special(c, 13, 1, st021::F_060A0FF8, 0x060A1B42u);
            return;
        }
        if (c->r[4]) {
            fc_special(c, 13, 1, st021::F_060A0FC0, 0x060A1B2Cu);
            return;
        }
    }
    c->r[0] = c->r[13];
    pop_saves(c, st021::SAVES_060A1A30);
    RTS(c);
}

namespace {

// Slot 8's button 0x04 (R4 = c & 0x04), then the slots from 9 on.
void fc_slot8_4(sh2_ctx *c) {
    if (c->r[4]) {
        fc_special(c, 8, -1, st021::F_060A0EBE, 0x060A1A6Cu);
        return;
    }
    st021_fc_slots(c, 0x060A1A74u);
}

}  // namespace

// 060A1A30: the special commands of actor R4: the first completed slot of 8 to 13 whose button is in
// the changed word starts the slot's move and is cleared (slot 9 needs no button); R0 = 1 then, else 0.
SH2_ENTRY void st021_060A1A30(sh2_ctx *c) {
    push_saves(c, st021::SAVES_060A1A30);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    const uint32_t changed = (uint32_t)rds16(c->r[14] + act::CHANGED);
    c->r[4] = changed & 0x04u;
    c->r[5] = changed & 0x01u;
    if (rds8(c->r[14] + done_of(8)) == 1) {
        if (c->r[5]) {
            fc_special(c, 8, -1, st021::F_060A0EF0, 0x060A1A5Au);
            return;
        }
        fc_slot8_4(c);
        return;
    }
    st021_fc_slots(c, 0x060A1A74u);
}

// 060A1A62, 060A1A74, 060A1AA4, 060A1AD4: the check from inside, frame built (R14 = the actor, R12 = 1,
// R13 = 0, R4 = c & 0x04, R5 = c & 0x01).
SH2_ENTRY void st021_060A1A62(sh2_ctx *c) {
    fc_slot8_4(c);
}

// 060A1B04, 060A1B34: slot 12 or 13 with button 0x01: facing 0 or 1, action 220.
SH2_ENTRY void st021_060A1B04(sh2_ctx *c) {
    fc_special(c, 12, 0, st021::F_060A0FF8, 0x060A1B12u);
}
SH2_ENTRY void st021_060A1B34(sh2_ctx *c) {
    fc_special(c, 13, 1, st021::F_060A0FF8, 0x060A1B42u);
}

namespace {

// The air buttons from the pressed word (R0 = 420, R6 = 4, R7 = 1; the held word in the local).
void fc_air(sh2_ctx *c) {
    const uint32_t pressed = (uint32_t)rds16(c->r[4] + c->r[0]);
    const uint32_t held = rd32(c->r[15]);
    uint32_t setter = 0, ret = 0;
    if (held & 0x20u) {
        if (pressed & c->r[7])
            setter = game::F_0606B122, ret = 0x060A19E6u;
        else if (pressed & c->r[6])
            setter = game::F_0606B0BC, ret = 0x060A19E6u;
    } else {
        if (pressed & c->r[7])
            setter = game::F_0606B100, ret = 0x060A1A1Eu;
        else if (pressed & c->r[6])
            setter = game::F_0606B0BC, ret = 0x060A1A1Eu;
    }
    if (setter) {
        GCALL(c, setter, ret);
        c->r[15] += 4;
        pop_saves(c, st021::SAVES_060A199A);
        c->r[0] = 1;
        RTS(c);
    }
    c->r[15] += 4;
    pop_saves(c, st021::SAVES_060A199A);
    c->r[0] = 0;
    RTS(c);
}

}  // namespace

// 060A199A: the air buttons of actor R4: with 0x20 held, 0x01 gives action 179 and 0x04 action 176;
// otherwise 0x01 gives 178 and 0x04 176. R0 = 1 when an action started.
SH2_ENTRY void st021_060A199A(sh2_ctx *c) {
    push_saves(c, st021::SAVES_060A199A);
    push(c, (uint32_t)rds16(c->r[4] + act::HELD));
    c->r[6] = 4;
    c->r[7] = 1;
    c->r[0] = act::PRESSED;
    fc_air(c);
}

// 060A19AA: the air buttons, frame and local built.
SH2_ENTRY void st021_060A19AA(sh2_ctx *c) {
    fc_air(c);
}

// 060A19E6, 060A1A1E: the check's end after a setter: the local dropped, PR popped, R0 = 1.
SH2_ENTRY void st021_060A19E6(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st021::SAVES_060A199A);
    c->r[0] = 1;
    RTS(c);
}
SH2_SAME(0x060A1A1E, st021_060A19E6)
