// The scripted jump of an actor onto a point of another depth line (motion mode 18), held by VS.BIN and
// TVS.BIN at the same address: its speeds and the number of frames of the arc, from the distance when
// no number is given. The actor in R14, the target X, depth and the frames kept in R12, R11 and R13,
// the X speed in a stack word between the two divisions. R0 = the frames - 1.
#include "guest/common/eng.h"
#include "guest/common/eng_jump.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 060620EA (canonical): jump of actor R4 to X R5 on depth R6 in R7 frames (0: 16 + |dx| / 8.0, 16 more
// across depth lines, up to 47 or 63; from 32.0 on the distance's own count, 128 at most). 060620F6 is
// its second step (R14 to R11 pushed, R14 = the actor, R3 = the action reset) and 060621BC its end
// (R13 = the frames, the stack word below the saves).
SH2_BODY(eng_060620EA, vs::F_060620EA, vs::F_060620F6, vs::F_060621BC)
void eng_060620EA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // the selector is compared unmapped
    if (entry == vs::F_060621BC) goto done;
    if (entry == vs::F_060620EA) {
        for (uint32_t r = 14; r >= 11; --r) push(c, c->r[r]);
        c->r[14] = c->r[4];
        c->r[3] = img(m, vs::F_0606D6E8);
    }
    // 060620F6: R14 to R11 pushed.
    push_saves(c, vs::SAVES_060620EA, 4);
    c->r[12] = c->r[5];
    c->r[11] = c->r[6];
    c->r[13] = c->r[7];
    c->r[15] -= 4;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x06062100u));
    wr8(c->r[14] + act::MOTION, 18);
    wr32(c->r[14] + act::MOTION_WORD, c->r[11]);
    c->r[12] -= rd32(c->r[14] + act::X);
    if ((int32_t)c->r[12] < 0) {
        c->r[12] = 0u - c->r[12];
        wr8(c->r[14] + act::FACING, 1);
    } else {
        wr8(c->r[14] + act::FACING, 0);
    }
    c->r[11] -= rd32(c->r[14] + act::DEPTH);
    if (c->r[13] == 0) {
        c->r[13] = shar(c->r[12], 19);
        if ((int32_t)c->r[13] <= 31) {
            c->r[13] += 16;
            if (c->r[11] != 0) c->r[13] += 16;
        } else if (c->r[13] >= 129) {
            c->r[13] = 128;
        }
    }
    GCALL_ARGS(c, img(m, vs::F_060D2126), img(m, 0x06062152u), c->r[12], c->r[13]);
    wr32(c->r[15], c->r[0]);
    GCALL_ARGS(c, img(m, vs::F_060D2126), img(m, 0x0606215Cu), c->r[11], c->r[13]);
    eng_jump_arc(c->r[14], c->r[13], rd32(c->r[15]), c->r[0]);
done:
    c->r[0] = c->r[13] - 1;
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_060620EA);
    RTS(c);
}
