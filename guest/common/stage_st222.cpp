// Routines of the 22nd area's second overlay that other stage overlays hold with the same code, each
// under its model's name; every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 060A1874: an effect object's last screen test (R14 = the object; MACL, PR, R12, R13 and R14 pushed in
// that order): below screen Y 480 the frame popped and the draw record drawn by a tail jump, else the
// frame popped and the return.
void st222_060A1874(sh2_ctx *c) {
    static constexpr sh2_saves FRAME{14, 13, 12, SH2_PR, SH2_MACL};
    const bool drawn = (int32_t)rds16(c->r[14] + obj::SCREEN_Y) < 480;
    c->r[4] = c->r[14] + obj::DRAW;
    pop_saves(c, FRAME);
    if (drawn) GJUMP(c, k0::F_0600F0A8);
    RTS(c);
}
