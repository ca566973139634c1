// Character D's action 221 past its speed clear: the stores alone. Its action starters, command
// recognisers, motion modes 27 to 29 and flag-0x08 decision are another stage's special fighter, held
// (reloc_char_d.inc, bodies_char_d.inc); its motion mode 26 is another stage's plain code.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "runtime/sh2_unit.h"

// 0609DAEA: motion mode 26, the leap; 0609DAF0 past its landing-count test (R2 = the count, T = R2 is 0).
SH2_SAME(0x0609DAEA, st012_0609A206)
SH2_SAME(0x0609DAF0, st012_0609A20C)

// 0609DAD0: action 221 entered at the speed clear's delay slot (R14 = the actor, the frame pushed): R4 =
// the actor, then the stores, motion mode 29, stance 0, the carried speed kept; R14 and PR popped.
SH2_ENTRY void st152_0609DAD0(sh2_ctx *c) {
    c->r[4] = c->r[14];
    wr8(c->r[14] + act::ACTION, 221);
    wr8(c->r[14] + act::MOTION, 29);
    wr8(c->r[14] + act::CROUCH, 0);
    pop_saves(c, STAGE_SETTER_SAVES);
    RTS(c);
}
