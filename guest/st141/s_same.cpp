// Routines of this stage that are other modules' code reaching no address of this image. The roamer
// kinds': the set-ups, the recogniser updates, the empty routines that return 0, the two leaps of motion
// mode 26 (the second kind's also at its X store), the first kind's button check end and the fifth kind's
// control state 1 past its start (the kinds' other routines are ST071.BIN's walkers held through the map);
// twin fighter B's walks and two register-restoring tails (at the end).
#include "runtime/sh2_unit.h"

// The set-ups: the kind's parameter block and the scale 1.0.
SH2_SAME(0x0609EA28, st071_0609FCD4)
SH2_SAME(0x0609F148, st071_060A03F4)
SH2_SAME(0x0609F970, st071_060A0C1C)
SH2_SAME(0x060A0090, st071_060A133C)
SH2_SAME(0x060A0864, st071_060A1B10)
// The recogniser updates: a tail call of GAME.BIN's command recogniser.
SH2_SAME(0x0609EA68, st031_0609BA6A)
SH2_SAME(0x0609F25E, st031_0609BA6A)
SH2_SAME(0x0609F9B0, st031_0609BA6A)
SH2_SAME(0x060A016A, st031_0609BA6A)
SH2_SAME(0x060A08A4, st031_0609BA6A)
// R0 = 0 and return; called by nothing.
SH2_SAME(0x0609EC2C, m_0krnl_06016810)
SH2_SAME(0x0609F44C, m_0krnl_06016810)
SH2_SAME(0x0609FB74, m_0krnl_06016810)
SH2_SAME(0x060A033E, m_0krnl_06016810)
SH2_SAME(0x060A0A68, m_0krnl_06016810)
// Motion mode 26, the leap: the second kind's, and the fourth's, which waits out animation frame 0.
SH2_SAME(0x0609F210, st071_060A04BC)
SH2_SAME(0x060A0114, st071_060A13C0)
SH2_SAME(0x0609F224, st071_060A04D0)  // the second kind's leap at its X store (R0 = 124, R5 = the new X)
// The first kind's button check after a run request: R0 = 1, then PR, R13 and R14 popped.
SH2_SAME(0x0609EBF0, st122_060A6178)
// The fifth kind's control state 1 once its actor stands: the walk flag, the side by the camera's X.
SH2_SAME(0x060A0C7E, st071_060A180A)

// Twin fighter A's set-up and motion modes 26 to 29 (its mode 28 past the speed store's head), the same
// code as other stages' routines reaching no address of this image, and its empty check.
SH2_SAME(0x06099F8C, st011_0609ACF4)    // the set-up: parameters 0609358C, scale 1.0
SH2_SAME(0x0609A1D8, st011_0609AF40)    // motion mode 26
SH2_SAME(0x0609A24C, st021_0609F184)    // motion mode 27
SH2_SAME(0x0609A282, st021_0609F1BA)    // motion mode 28
SH2_SAME(0x0609A2E4, st011_0609B04C)    // motion mode 29
SH2_SAME(0x0609A714, m_0krnl_06016810)  // R0 = 0

// The end of the second control handler's marker set-up (R13 = the marker, R3 = its height above the
// actor, R12 = 0): the same code as another stage's notice end.
SH2_SAME(0x0609AC00, st091_0609C624)

// Twin fighter B's set-up and the shared tails its choosers end in: the pops of R12 to R14 and the
// return, the pop of R14 and the jump through R2, a completed command's use (byte R14 + R0 = R13,
// R0 = 1, R14, R13 and PR popped).
SH2_SAME(0x0609B138, demo_0606285C)
SH2_SAME(0x0609B154, st051_06099CCC)  // the set-up: parameters 0609394C, scale 1.0
SH2_SAME(0x0609B63A, vs_0608562A)
SH2_SAME(0x0609B7B2, demo_0606285C)
SH2_SAME(0x0609B866, st062_0609B9A4)
SH2_SAME(0x0609B884, st121_0609AD60)  // the special check's exit: R0 = 0, PR, R13 and R14 popped

// The strike fighter's set-up (parameters 06093F4C, scale 1.0) and movement input check, the same code as
// another stage's fighter kind's.
SH2_SAME(0x0609C184, st012_06099FD0)
SH2_SAME(0x0609C9D2, st012_0609A81E)

// The dash fighter's set-up (parameters 06093E4C, scale 1.0) and movement check: the same code as another
// stage's fighter kind's set-up and movement chooser.
SH2_SAME(0x0609D7C8, st071_0609CD68)
SH2_SAME(0x0609E07C, st071_0609D61C)
SH2_SAME(0x0609E0E8, st071_0609D688)  // its turn at facing 0

// Twin fighter B's motion modes 26 to 28: the plain walks of other stages' fighters (X along the facing
// on the named frames, standing or GAME.BIN's action 18 at the animation's end).
SH2_SAME(0x0609B354, st011_0609AF40)
SH2_SAME(0x0609B392, st021_0609F184)
SH2_SAME(0x0609B3FC, st021_0609F1BA)
// The attack decision's return: its 8 bytes of locals dropped, PR and R8 to R14 popped, return.
SH2_SAME(0x0609D24C, st021_060A265E)
// The longword at R14 + R0 = R4, then PR and R14 popped, return.
SH2_SAME(0x0609D8A0, vs_0609B4B8)
