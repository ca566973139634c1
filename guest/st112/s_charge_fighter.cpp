// The charge fighter's motion modes 26 and 27, the leap and the dash, which other stages run with the
// same code. Its action setters are another stage's kind's, held through the module's map
// (guest/common/stage_held_kind_a_setters.cpp); here the action 23 setter's entry past its calls.
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/st021/st021.h"
#include "guest/st112/st112.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609EB04, st081_0609CAAC)  // motion mode 26: the leap (guest/common/stage_st081_modes.cpp)
SH2_SAME(0x0609EC1C, st013_0609AE6C)  // motion mode 27: the dash (guest/common/stage_st013.cpp)

// 0609E818: the action 23 setter at the delay slot of its second reset call (R14 = the actor, its R14 and
// PR pushed): R4 = R14, neither reset made, the action's stores and the return.
SH2_ENTRY void st112_0609E818(sh2_ctx *c) {
    c->r[4] = c->r[14];
    stage_setter_fields(c->r[14], stage_leaper_starter(0, st112::F_0609E80A), 23, 0x00060000u);
    pop_saves(c, st021::SAVES_0609C95E);
    RTS(c);
}
