// Entries of the character kinds of 060C4444..060CF53C that hold the code of a routine elsewhere at their
// own address.
#include "guest/vs/module.h"
#include "runtime/sh2_unit.h"

// Kind 060C4444's copies of shared code: its movement check is the common one at another address, and
// a leaf of it returns R0 = 0.
SH2_SAME(0x060C57E6, vs_0608132E)       // the movement check from the held pad word
SH2_SAME(0x060C5C6C, m_0krnl_06016810)  // R0 = 0, return

// Kind 060C64A0's leaves that are the same code as landed ones: two R0 = 0 returns (the kernel's) and
// the pad test of the changed bit 0x1000 that leaves T and R0 = 0.
SH2_SAME(0x060C7E7E, m_0krnl_06016810)
SH2_SAME(0x060C7E82, vs_060C7E82)
SH2_SAME(0x060C7E90, m_0krnl_06016810)

// Kinds 060C88C8 and 060C9CF0 hold byte copies of two shared routines inside their code: the standing
// checks of bit 0 (06085EC6) and the leaf that returns R0 = 0, which no translated code calls.
SH2_SAME(0x060C915E, vs_06085EC6)
SH2_SAME(0x060C9648, m_0krnl_06016810)
SH2_SAME(0x060CA586, vs_06085EC6)
SH2_SAME(0x060CAA70, m_0krnl_06016810)

// Character kind 060CB118: the entries of its block that hold the code of a routine elsewhere. Two only
// return R0 = 0, the reaction step is the two-instruction jump to the shared reaction dispatch, and the
// shrink of the second scale axis is the common leaf.
SH2_SAME(0x060CB55E, vs_060CB55E)
SH2_SAME(0x060CC1C2, m_0krnl_06016810)
SH2_SAME(0x060CC2A0, m_0krnl_06016810)
SH2_SAME(0x060CC2A4, vs_060A0D10)

// Kinds 060CC7E4 and 060CD080 hold byte copies of shared routines inside their code: kind 060CC7E4's
// ground-move check (060AC690) and the end of its slot-1/slot-11 check (060A0BFA); kind 060CD080's two
// leaves that return R0 = 0 and its reaction step (the jump to the shared dispatch, 060A0D10). The
// walker kinds' move-input checks are kind 060CC7E4's (the jump to the common sequences).
SH2_SAME(0x060CC890, vs_060AC690)
SH2_SAME(0x060CCC4E, vs_060A0BFA)
SH2_SAME(0x060CD342, m_0krnl_06016810)
SH2_SAME(0x060CD346, m_0krnl_06016810)
SH2_SAME(0x060CD34A, vs_060A0D10)
SH2_SAME(0x060CED94, vs_060CC88A)
SH2_SAME(0x060CF58A, vs_060CC88A)
SH2_SAME(0x060CFCDC, vs_060CC88A)
SH2_SAME(0x060D0496, vs_060CC88A)
SH2_SAME(0x060D0BD0, vs_060CC88A)

// The only routine of reaction block 1010 is an empty one.
SH2_SAME(0x060D1600, m_0krnl_0600440E)

// Entries of the walker kinds 060CED54 and 060CF474 that hold nothing but R0 = 0 and a return.
SH2_SAME(0x060CEF58, m_0krnl_06016810)
SH2_SAME(0x060CF778, demo_060627D6)
