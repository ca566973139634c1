// The first character kind's two exits inside its air button check and an unreached leaf; its ground
// input is a plain body and its command recognisers and button checks held bodies that ST252.BIN shares
// (guest/common/stage_st013.cpp, stage_held_st013_char_checks.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609BB42: R0 = 0 (no routine of the kind reaches it).
SH2_SAME(0x0609BB42, m_0krnl_06016810)

// The ground input is shared with ST252.BIN (guest/common/stage_st013.cpp).

SH2_SAME(0x0609B61E, st013_0609B61E)
SH2_SAME(0x0609B63A, st013_0609B63A)
SH2_SAME(0x0609B704, st013_0609B704)
SH2_SAME(0x0609B744, st013_0609B744)
SH2_SAME(0x0609B782, st013_0609B782)

SH2_ENTRY void st013_0609B998(sh2_ctx *c) {
    c->r[0] = 1;
    RTS(c);
}
SH2_ENTRY void st013_0609B9DC(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st013::SAVES_0609B944);
    c->r[0] = 1;
    RTS(c);
}
