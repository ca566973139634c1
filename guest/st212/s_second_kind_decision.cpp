// The second kind's move decision for its computer control (the control task is held through the
// module's map): after the success roll, and only with the nearest opponent within 16.0 in depth, a move
// from the distances and random draws, written for the actor's own checks: pad words (then the turn
// toward the opponent) or a completed command slot with a changed pad word (no turn). On the ground the
// far band's rare jump toward the opponent, the charged shot's release, the charged shot, then the odd
// or the even table by a draw; in the air, or past the tables, the choosers' shared height rules
// (guest/common/stage_chooser_rules.h).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_chooser_rules.h"
#include "guest/common/stage_kind_control.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st212/st212.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t TOWARD = 0xFFFFu;  // the held word: the frame's direction word

// The slot of the charged shot and the double shot that keeps the actor's facing: 14 facing 0, else 15.
uint32_t facing_slot(uint32_t a) {
    return rds8(a + act::FACING) != 0 ? 15 : 14;
}

// The odd table's rows below 128.0 by the X distance: the pad words.
struct odd_row {
    int32_t below;
    uint32_t held, pressed;
};
constexpr odd_row ODD[] = {
    {0x300000, TOWARD, 4}, {0x400000, 0, 1}, {0x500000, 0, 4}, {0x600000, TOWARD, 1}, {0x800000, TOWARD, 4}};

}  // namespace

// From its start or from 0609DAF0 (the double shot's draw through the absolute value, R0 = its value).
// R14 = A, R13 = O, R12 = DX, R8 = DY, R9 = 4, R10 = the turn routine, R11 = 1, the direction word in the
// frame's longword.
// 0609D8EC: the decision, R4 = the control record.
// 0609DAF0: the double shot's draw past its absolute value (R0), the frame and registers as inside.
SH2_INNER(st212_decide, 0x0609D8ECu, 0x0609DAF0u)
void st212_decide(sh2_ctx *c, uint32_t entry) {
    const bool at_double = entry == 0x0609DAF0u;
    const sh2_saves &S = st212::SAVES_0609D8EC;
    uint32_t held = 0, pressed = 0, slot = 0, changed = 0;
    if (at_double) goto double_drawn;
    if (!kind_choice_start(c, S, 0, {0x0609D8FEu, 0x0609D910u, 0x0609D91Eu, 0x0609D92Cu})) return;
    if (!kind_grounded(c->r[14]) || !kind_grounded(c->r[13])) goto air;
    if ((int32_t)c->r[12] > 0x800000 && (int32_t)c->r[12] < 0xA00000) {
        GRANDOM(c, 0x0609D95Cu);
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD,
                 (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x90u : 0x50u);
            goto leave;
        }
    }
    if (rd8(c->r[14] + act::ACTION) == 221) {
        if ((int32_t)c->r[12] < 0x800000) wr16(c->r[14] + act::PRESSED, 0x1000);
        goto leave;
    }
    GRANDOM_MASK_ABS(c, 0x3Fu, 0x0609D99Au, 0x0609D9A2u);
    if (c->r[0] == 0) {
        slot = facing_slot(c->r[14]), changed = 0x1000;
        goto flag;
    }
    GRANDOM(c, 0x0609D9D0u);
    if (c->r[0] & 1u) {
        for (const odd_row &r : ODD)
            if ((int32_t)c->r[12] < r.below) {
                held = r.held, pressed = r.pressed;
                goto pad;
            }
        if ((int32_t)c->r[12] >= 0x2000000) goto air;
        if ((int32_t)c->r[12] < 0x1000000) {
            GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609DAE8u, st212::F_0609DAF0);
        double_drawn:
            if (c->r[0] == 0) {
                slot = facing_slot(c->r[14]), changed = 1;
                goto flag;
            }
        }
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609DB18u, 0x0609DB20u);
        if (c->r[0] == 0) {
            slot = facing_slot(c->r[14]), changed = 4;
            goto flag;
        }
        goto air;
    }
    if ((int32_t)c->r[12] < 0x300000) {
        held = 0x20, pressed = 1;
        goto pad;
    }
    if ((int32_t)c->r[12] < 0x500000) {
        held = 0x20, pressed = 4;
        goto pad;
    }
    if ((int32_t)c->r[12] < 0x800000) {
        slot = 10, changed = 1;
        goto flag;
    }
    if ((int32_t)c->r[12] < 0x1000000) {
        GRANDOM_MASK_ABS(c, 0x0Fu, 0x0609DB8Eu, 0x0609DB96u);
        if (c->r[0] == 0) {
            slot = 10, changed = 4;
            goto flag;
        }
    }
air : {
    stage_air_pick pick{};
    switch (stage_chooser_air_rules(c->r[14], c->r[13], (int32_t)c->r[12], (int32_t)c->r[8], &pick)) {
    case STAGE_AIR_PAD: held = pick.held, pressed = pick.pressed; goto pad;
    case STAGE_AIR_SLOT: slot = pick.slot, changed = pick.changed; goto flag;
    case STAGE_AIR_NONE: break;
    }
}
    goto leave;
pad:
    wr16(c->r[14] + act::HELD, held == TOWARD ? rd32(c->r[15]) : held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, c->r[10], 0x0609DCA4u, c->r[14], c->r[13]);
    goto leave;
flag:
    wr8(c->r[14] + kind_done_of(slot), c->r[11]);
    wr16(c->r[14] + act::CHANGED, changed);
leave:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
