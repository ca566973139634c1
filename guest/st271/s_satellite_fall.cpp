// The satellite's free fall (its motion mode 5): the X speed, slowed by its acceleration until it is under
// 1.0, moves it first; gravity of 0.1875 once it no longer rises at 1.0 or faster; then the height by the
// new height speed; on the floor it is set down and the mode ends (motion mode 0).
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_unit.h"

namespace {

// The fall from its frame's second push (R14 pushed already), R4 = the satellite. A helper's last
// statement.
void fall(sh2_ctx *c) {
    push_saves(c, st271::SAVES_060A6E40, 1);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, k0::F_0601BBBC, 0x060A6E50u, rd32(c->r[14] + act::VX));
    if (c->r[0] < 0x00010000u) wr32(c->r[14] + act::AX, 0);
    wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
    if ((int32_t)rd32(c->r[14] + act::VHEIGHT) > (int32_t)0xFFFF0000u)
        wr32(c->r[14] + act::AHEIGHT, 0x00003000u);
    wr32(c->r[14] + act::VX, rd32(c->r[14] + act::VX) + rd32(c->r[14] + act::AX));
    wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + rd32(c->r[14] + act::AHEIGHT));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) {
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        c->r[4] = c->r[14];
        pop_saves(c, st271::SAVES_060A6E40);
        GJUMP(c, st271::F_060A5B9E);
    }
    pop_saves(c, st271::SAVES_060A6E40);
    RTS(c);
}

}  // namespace

// 060A6E40: R14 pushed, then on into 060A6E42. 060A6E42: the fall with R14 pushed by its caller.
SH2_ENTRY void st271_060A6E40(sh2_ctx *c) {
    push(c, c->r[14]);
    fall(c);
}
SH2_ENTRY void st271_060A6E42(sh2_ctx *c) {
    fall(c);
}
