// The warping kind's computer player (VS.BIN's kind 060CD814 code, 0x3D8 higher): its attack logic is
// VS.BIN's routine but for one test. TVS.BIN takes the teleport and hop choice against an opponent in the
// air while the object itself is off its ground (both in the air); VS.BIN takes it while the object
// stands. The controller task that jumps here is the shared body.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_cd814_attack(sh2_ctx *, const sh2_reloc *, bool);

// 060CEAF2: the attack logic of controller R4 against its nearest opponent (+16): pad words and the
// done flags of slots 8 and 10 to 13 from the distances and random draws.
SH2_ENTRY void tvs_060CEAF2(sh2_ctx *c) {
    eng_cd814_attack(c, &tvs_reloc, true);
}
