// Fighter B's satellites at TVS.BIN's addresses: the motion-mode setters, the knock-back reactions, the
// hover of mode 0 and the attacks of modes 1 and 2.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060A9B86(sh2_ctx *, const sh2_reloc *, uint32_t);

// The satellites' motion-mode setters: VS.BIN's companion mode switches 0x3D8 lower, held in bodies.inc.
// 060A9F58 is the mode-4 setter's step 3 from long +212 (R0 = 180, R2 the step, R3 the mode, R4 = 0, R14 the
// satellite, R14 and PR pushed); its stores from the mode on are the held setter's. TVS.BIN's listed entries
// between the bodies' points have no row: they run interpreted.

// The satellites' knock-back reactions: VS.BIN's companion hit reactions 0x3D8 lower, held in bodies.inc.
// TVS.BIN's listed entries between the bodies' points have no row: they run interpreted.

// The satellites' hover of motion mode 0: VS.BIN's companion hover mode 0x3D8 lower, held in bodies.inc (its
// head). R14 the satellite, R13 the owner, R12 the absolute value): 060AA14A and 060AA1C2 the hover point,
// movement, steering and chance (R0 = 208, R2 = 0, R4 the distance, the owner's x in the first long),
// 060AA252 the switch by action byte on T (the owner's gauge test). TVS.BIN's listed entries between the
// bodies' points have no row: they run interpreted.

// The satellites' rotating spawn attack of motion mode 1: VS.BIN's companion volley mode 0x3D8 lower, held in
// bodies.inc (its head). R14 the satellite, R13 the opponent, R12 the absolute value, R11 = 0): 060AA33E the
// second length (R3 the length routine, R4 / R5 its arguments), 060AA3EC to 060AA48E the z step and the
// steering (R0 = 144, R4 / R5 = -2.0 / 2.0, R7 the opponent's z), 060AA4EC the trail request from +42 (R2 the
// scale, R3 = 0, R4 the request), 060AA540 and 060AA58A the moving object's run of records (R0 the count, R4
// / R5 the range, R13 the angle), 060AA666 the store of its y speed (R0 the speed, R1 = 140, R4 = 0x100, R13
// the object). TVS.BIN's listed entries between the bodies' points have no row: they run interpreted.

// The satellites' companion attack of motion mode 2: VS.BIN's companion strike mode 0x3D8 lower, held in
// bodies.inc (its head and the trail request from +52). TVS.BIN's listed entries between the bodies' points
// have no row: they run interpreted.

// 060AAA36: the shared epilogue of the satellites' attack modes: R11 to R14 popped (pushed in the order
// R14 down to R11), return.
SH2_SAME(0x060AAA36, option_0606285C)
