// Fighter kind D's computer control: the control task (start, per-frame steering and decision, end)
// and the decision, which from the distances to the nearest opponent and random draws writes simulated
// pad words or completed command bytes for the fighter's own flag checks.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/kind_control.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

// 060A3D82: the control task of record R4 (the stage kinds' task, steering with game_0606C8B4 and
// ending in its decision).
SH2_ENTRY void st021_060A3D82(sh2_ctx *c) {
    static const kind_control_points P{0x060A3DD6u,       0x060A3E08u,      0x060A3E12u,
                                       0x060A3E2Au,       0x060A3E34u,      0,
                                       st021::F_060A3E82, game::F_0606C8B4, true};
    push_saves(c, st021::SAVES_060A3D82);
    c->r[14] = c->r[4];
    c->r[4] = 48;
    kind_control_task(c, st021::SAVES_060A3D82, P);
}

namespace {

const sh2_saves &DS = st021::SAVES_060A3E82;
constexpr uint32_t KEEP = 0xFFFFFFFFu;

void decide_leave(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, DS);
    RTS(c);
}

// Writes the pad words (KEEP: not written), then the turn toward O, and leaves.
void decide_turn(sh2_ctx *c, uint32_t held, uint32_t pressed, uint32_t changed) {
    if (held != KEEP) wr16(c->r[14] + act::HELD, (uint16_t)held);
    if (pressed != KEEP) wr16(c->r[14] + act::PRESSED, (uint16_t)pressed);
    if (changed != KEEP) wr16(c->r[14] + act::CHANGED, (uint16_t)changed);
    GCALL_ARGS(c, c->r[11], 0x060A3F9Cu, c->r[14], c->r[13]);
    decide_leave(c);
}

// From 060A3F08: R14 = A, R13 = O, R12 = dx, R9 = dy, [SP] = down-toward, [SP+4] = toward.
void decide_general(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[13];
    const int32_t dx = (int32_t)c->r[12], dy = (int32_t)c->r[9];
    const int32_t ah = (int32_t)rd32(a + act::HEIGHT), oh = (int32_t)rd32(o + act::HEIGHT);
    if (kind_grounded(a) && kind_airborne(o)) {
        if (dx < 0x200000) {
            if (dy < 0x600000) return decide_turn(c, rd32(c->r[15]), 1, KEEP);
            if (dy < 0x800000) return decide_turn(c, 0, 4, KEEP);
        } else if (dx < 0x400000) {
            if (dy < 0x800000) return decide_turn(c, 0, 4, KEEP);
        }
        if (dx < 0x600000 && dy > 0x600000) return decide_turn(c, 0x20, 4, KEEP);
    }
    if (ah < oh) {
        if (dx < 0x300000 && dy < 0x500000) return decide_turn(c, 0x20, 1, KEEP);
        if (dx < 0x600000 && dy < 0x600000) return decide_turn(c, 0x20, 4, KEEP);
    }
    if (kind_airborne(a) && kind_airborne(o) && ah > oh) {
        if (dx < 0x300000 && dy < 0x500000) return decide_turn(c, 0, 1, KEEP);
        if (dx < 0x600000 && dy < 0x600000) return decide_turn(c, 0, 4, KEEP);
    }
    decide_leave(c);
}

}  // namespace

// 060A3E82: the decision of record R4 against its nearest opponent.
SH2_ENTRY void st021_060A3E82(sh2_ctx *c) {
    push_saves(c, DS);
    c->r[15] -= 8;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    GCALL_ARGS(c, game::F_0606EF58, 0x060A3E94u, c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return decide_leave(c);
    const uint32_t a = c->r[14], o = c->r[13];
    GABS(c, rd32(a + act::X) - rd32(o + act::X), 0x060A3EA2u);
    c->r[12] = c->r[0];
    GABS(c, rd32(a + act::HEIGHT) - rd32(o + act::HEIGHT), 0x060A3EB0u);
    c->r[9] = c->r[0];
    GABS(c, rd32(a + act::DEPTH) - rd32(o + act::DEPTH), 0x060A3EBEu);
    if ((int32_t)c->r[0] > 0x100000) return decide_leave(c);
    const uint32_t toward = (int32_t)rd32(a + act::X) < (int32_t)rd32(o + act::X) ? 0x80u : 0x40u;
    wr32(c->r[15], toward | 0x20u);
    wr32(c->r[15] + 4, toward);
    c->r[8] = 0x00600000;
    c->r[10] = 1;
    c->r[11] = game::F_0606EEFE;
    const int32_t dx = (int32_t)c->r[12];
    if (kind_grounded(a) && kind_grounded(o)) {
        if (dx > 0x800000 && dx < 0xA00000) {
            GRANDOM(c, 0x060A3EE2u);
            if ((c->r[0] & 0x0Fu) == 0) {
                wr16(a + act::HELD, toward == 0x80u ? 0x90 : 0x50);
                return decide_leave(c);
            }
        }
        GRANDOM(c, 0x060A3EF6u);
        if (c->r[0] & 1u) {
            if (dx < 0x400000) return decide_turn(c, 0, 1, KEEP);
            if (dx < 0x600000) return decide_turn(c, 4, KEEP, KEEP);
            if (dx < 0x800000) return decide_turn(c, toward | 4u, KEEP, KEEP);
            if (dx < 0xC00000) {
                wr8(a + kind_done_of(8), 1);
                return decide_turn(c, 0, KEEP, KEEP);
            }
            if (dx > 0x1200000 && dx < 0x1600000) {
                wr8(a + kind_done_of(9), 1);
                return decide_turn(c, KEEP, KEEP, 2);
            }
        } else {
            if (dx < 0x400000) return decide_turn(c, toward | 0x20u, 1, KEEP);
            if (dx < 0x600000) return decide_turn(c, toward | 0x20u, 4, KEEP);
            if (dx < 0xC00000) {
                wr8(a + kind_done_of(9), 1);
                return decide_turn(c, KEEP, KEEP, 1);
            }
        }
    }
    decide_general(c);
}
SH2_ENTRY void st021_060A3F08(sh2_ctx *c) {
    decide_general(c);
}
