// Fighter kind 9B480: its basic-move chooser (bit 0x01 of the group mask +273). The held pad picks, in
// this order, the depth-line change, the three guards, the jump, the turns standing and low, into and out
// of the low stance, the walk and the stop. The first case that applies pops R14 and jumps to its starter
// with R4 = the fighter and PR as found, so the starter returns to the check runner; else it returns.
// R5 = the held word, R14 = the action, R6 = the facing, R3 = the stance byte +272.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_06085EC6;  // R14

// R14 popped, on to the starter `to`.
void start(sh2_ctx *c, uint32_t to) {
    c->r[14] = pop(c);
    c->r[3] = to;
    GJUMP(c, c->r[3]);
}

}  // namespace

// 0609E876 (R4 the fighter). The inner entries find R14 pushed and R4 the fighter, and reload the held
// word, the action, the facing and the stance their test reads: 0609E89A the guard, 0609E89E guard with
// up, 0609E8B0 guard with down, 0609E8B8 and 0609E8BE the starts of 44 and 40, 0609E8CC the jump,
// 0609E8EC its start, 0609E8F0 the turn, 0609E954 the low turn, 0609E968 its facing-0 case, 0609E974
// that case's flip and start, 0609E978 its facing-1 case, 0609E992 going low, 0609E99A its start,
// 0609E9A8 rising, 0609E9B6 its start, 0609E9C2 the walk, 0609E9C8 its direction test, 0609E9EE the
// stop, 0609E9F8 its start, 0609E9FE the return; 0609EA08 pops R14 and jumps to R3 as found.
SH2_BODY(eng_0609E876, vs::F_0609E876, vs::F_0609E89A, vs::F_0609E89E, vs::F_0609E8B0, vs::F_0609E8B8,
         vs::F_0609E8BE, vs::F_0609E8CC, vs::F_0609E8EC, vs::F_0609E8F0, vs::F_0609E954, vs::F_0609E968,
         vs::F_0609E974, vs::F_0609E978, vs::F_0609E992, vs::F_0609E99A, vs::F_0609E9A8, vs::F_0609E9B6,
         vs::F_0609E9C2, vs::F_0609E9C8, vs::F_0609E9EE, vs::F_0609E9F8, vs::F_0609E9FE, vs::F_0609EA08)
void eng_0609E876(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609E89A) goto e89A;
    if (entry == vs::F_0609E89E) goto e89E;
    if (entry == vs::F_0609E8B0) goto e8B0;
    if (entry == vs::F_0609E8B8) {
        return start(c, img(m, vs::F_0606BF74));
    }
    if (entry == vs::F_0609E8BE) {
        return start(c, img(m, vs::F_0606BEBC));
    }
    if (entry == vs::F_0609E8CC) goto e8CC;
    if (entry == vs::F_0609E8EC) {
        return start(c, img(m, vs::F_0606BC46));
    }
    if (entry == vs::F_0609E8F0) goto e8F0;
    if (entry == vs::F_0609E954) goto e954;
    if (entry == vs::F_0609E968) goto e968;
    if (entry == vs::F_0609E974) goto e974;
    if (entry == vs::F_0609E978) goto e978;
    if (entry == vs::F_0609E992) goto e992;
    if (entry == vs::F_0609E99A) {
        return start(c, img(m, vs::F_0606BB54));
    }
    if (entry == vs::F_0609E9A8) goto e9A8;
    if (entry == vs::F_0609E9B6) {
        return start(c, img(m, vs::F_0606BB7C));
    }
    if (entry == vs::F_0609E9C2) goto e9C2;
    if (entry == vs::F_0609E9C8) goto e9C8;
    if (entry == vs::F_0609E9EE) goto e9EE;
    if (entry == vs::F_0609E9F8) {
        return start(c, img(m, vs::F_0606BAF8));
    }
    if (entry == vs::F_0609E9FE) goto e9FE;
    if (entry == vs::F_0609EA08) {
        return start(c, c->r[3]);
    }
    push_saves(c, S);
    c->r[5] = rd16(c->r[4] + act::HELD);
    if (c->r[5] & 0xA800u) return start(c, img(m, vs::F_0606D354));
e89A:
    c->r[5] = rd16(c->r[4] + act::HELD);
    if (!(c->r[5] & 0x0002u)) goto e8CC;
e89E:
    c->r[5] = rd16(c->r[4] + act::HELD);
    if (c->r[5] & 0x0010u) return start(c, img(m, vs::F_0606BF18));
e8B0:
    c->r[5] = rd16(c->r[4] + act::HELD);
    if (c->r[5] & 0x0020u) return start(c, img(m, vs::F_0606BF74));
    return start(c, img(m, vs::F_0606BEBC));
e8CC:
    c->r[5] = rd16(c->r[4] + act::HELD);
    c->r[14] = rd8(c->r[4] + act::ACTION);
    if (c->r[14] != 25 && (c->r[5] & 0x0010u)) return start(c, img(m, vs::F_0606BC46));
e8F0:
    c->r[5] = rd16(c->r[4] + act::HELD);
    c->r[14] = rd8(c->r[4] + act::ACTION);
    c->r[6] = rd8(c->r[4] + act::FACING);
    c->r[3] = rd8(c->r[4] + act::CROUCH);
    if (c->r[14] != 17 && c->r[3] == 0) {
        if (c->r[6] == 0 && (c->r[5] & 0x0040u)) {
            wr8(c->r[4] + act::FACING, 1);
            return start(c, img(m, vs::F_0606BBA4));
        }
        if (c->r[6] == 1 && (c->r[5] & 0x0080u)) {
            wr8(c->r[4] + act::FACING, 0);
            return start(c, img(m, vs::F_0606BBA4));
        }
    }
e954:
    c->r[14] = rd8(c->r[4] + act::ACTION);
    c->r[3] = rd8(c->r[4] + act::CROUCH);
    if (c->r[14] == 19 || c->r[3] != 1) goto e992;
e968:
    c->r[5] = rd16(c->r[4] + act::HELD);
    c->r[6] = rd8(c->r[4] + act::FACING);
    if (c->r[6] != 0 || !(c->r[5] & 0x0040u)) goto e978;
e974:
    wr8(c->r[4] + act::FACING, 1);
    return start(c, img(m, vs::F_0606BBEC));
e978:
    c->r[5] = rd16(c->r[4] + act::HELD);
    c->r[6] = rd8(c->r[4] + act::FACING);
    if (c->r[6] == 1 && (c->r[5] & 0x0080u)) {
        wr8(c->r[4] + act::FACING, 0);
        return start(c, img(m, vs::F_0606BBEC));
    }
e992:
    c->r[5] = rd16(c->r[4] + act::HELD);
    c->r[14] = rd8(c->r[4] + act::ACTION);
    c->r[3] = rd8(c->r[4] + act::CROUCH);
    if (c->r[14] != 20 && c->r[3] == 0 && (c->r[5] & 0x0020u)) return start(c, img(m, vs::F_0606BB54));
e9A8:
    c->r[5] = rd16(c->r[4] + act::HELD);
    c->r[14] = rd8(c->r[4] + act::ACTION);
    c->r[3] = rd8(c->r[4] + act::CROUCH);
    if (c->r[14] != 21 && c->r[3] == 1 && !(c->r[5] & 0x0020u)) return start(c, img(m, vs::F_0606BB7C));
e9C2:
    c->r[14] = rd8(c->r[4] + act::ACTION);
    c->r[3] = rd8(c->r[4] + act::CROUCH);
    if ((c->r[14] != 16 && c->r[14] != 1) || c->r[3] != 0) goto e9EE;
e9C8:
    c->r[2] = rd16(c->r[4] + act::HELD) & 0x00F0u;
    c->r[6] = rd8(c->r[4] + act::FACING);
    if ((c->r[6] == 0 && c->r[2] == 0x0080u) || (c->r[6] == 1 && c->r[2] == 0x0040u))
        return start(c, img(m, vs::F_0606BC14));
e9EE:
    c->r[2] = rd16(c->r[4] + act::HELD) & 0x00F0u;
    c->r[14] = rd8(c->r[4] + act::ACTION);
    if (c->r[14] == 22 && c->r[2] == 0) return start(c, img(m, vs::F_0606BAF8));
e9FE:
    c->r[14] = pop(c);
    RTS(c);
}
