// Fighter B's satellites at TVS.BIN's addresses: the motion-mode setters, the knock-back reactions, the
// hover of mode 0 and the attacks of modes 1 and 2.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060A9B86(sh2_ctx *, const sh2_reloc *, uint32_t);

// The satellites' motion-mode setters: VS.BIN's companion mode switches 0x3D8 lower, held in bodies.inc.
// TVS.BIN's listed entries between the bodies' points have no row: they run interpreted.

// The satellites' knock-back reactions: VS.BIN's companion hit reactions 0x3D8 lower, held in bodies.inc.
// TVS.BIN's listed entries between the bodies' points have no row: they run interpreted.

// The satellites' hover of motion mode 0: VS.BIN's companion hover mode 0x3D8 lower, held in bodies.inc (its
// head). TVS.BIN's listed entries between the body's points have no row: they run interpreted.

// The satellites' rotating spawn attack of motion mode 1: VS.BIN's companion volley mode 0x3D8 lower, held in
// bodies.inc (its head). TVS.BIN's listed entries between the body's points have no row: they run
// interpreted.

// The satellites' companion attack of motion mode 2: VS.BIN's companion strike mode 0x3D8 lower, held in
// bodies.inc (its head and the trail request from +52). TVS.BIN's listed entries between the bodies' points
// have no row: they run interpreted.

// 060AAA36: the shared epilogue of the satellites' attack modes: R11 to R14 popped (pushed in the order
// R14 down to R11), return.
SH2_SAME(0x060AAA36, option_0606285C)
