// Fighter kind 9B480: its basic-move chooser (bit 0x01 of the group mask +273). The held pad picks, in
// this order, the depth-line change, the three guards, the jump, the turns standing and low, into and out
// of the low stance, the walk and the stop. The first case that applies pops R14 and jumps to its starter
// with R4 = the fighter and PR as found, so the starter returns to the check runner; else it returns.
// R5 = the held word, R14 = the action, R6 = the facing, R3 = the stance byte +272.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = eng::SAVES_06085EC6;  // R14

// R14 popped, on to the starter `to`.
void start(sh2_ctx *c, uint32_t to) {
    c->r[14] = pop(c);
    c->r[3] = to;
    GJUMP(c, c->r[3]);
}

}  // namespace

SH2_BODY(eng_0609E876, eng::F_0609E876)
void eng_0609E876(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[5] = rd16(c->r[4] + act::HELD);
    if (c->r[5] & 0xA800u) return start(c, img(m, eng::F_0606D354));
    if (c->r[5] & 0x0002u) {
        if (c->r[5] & 0x0010u) return start(c, img(m, eng::F_0606BF18));
        if (c->r[5] & 0x0020u) return start(c, img(m, eng::F_0606BF74));
        return start(c, img(m, eng::F_0606BEBC));
    }
    c->r[14] = rd8(c->r[4] + act::ACTION);
    if (c->r[14] != 25 && (c->r[5] & 0x0010u)) return start(c, img(m, eng::F_0606BC46));
    c->r[6] = rd8(c->r[4] + act::FACING);
    c->r[3] = rd8(c->r[4] + act::CROUCH);
    // the turns: standing unless already in 17, low unless already in 19
    if ((c->r[14] != 17 && c->r[3] == 0) || (c->r[14] != 19 && c->r[3] == 1)) {
        const uint32_t to = c->r[3] == 0 ? img(m, eng::F_0606BBA4) : img(m, eng::F_0606BBEC);
        if (c->r[6] == 0 && (c->r[5] & 0x0040u)) {
            wr8(c->r[4] + act::FACING, 1);
            return start(c, to);
        }
        if (c->r[6] == 1 && (c->r[5] & 0x0080u)) {
            wr8(c->r[4] + act::FACING, 0);
            return start(c, to);
        }
    }
    if (c->r[14] != 20 && c->r[3] == 0 && (c->r[5] & 0x0020u)) return start(c, img(m, eng::F_0606BB54));
    if (c->r[14] != 21 && c->r[3] == 1 && !(c->r[5] & 0x0020u)) return start(c, img(m, eng::F_0606BB7C));
    c->r[2] = c->r[5] & 0x00F0u;
    if ((c->r[14] == 16 || c->r[14] == 1) && c->r[3] == 0 &&
        ((c->r[6] == 0 && c->r[2] == 0x0080u) || (c->r[6] == 1 && c->r[2] == 0x0040u)))
        return start(c, img(m, eng::F_0606BC14));
    if (c->r[14] == 22 && c->r[2] == 0) return start(c, img(m, eng::F_0606BAF8));
    c->r[14] = pop(c);
    RTS(c);
}
