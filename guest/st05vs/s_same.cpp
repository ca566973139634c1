// Entries of the overlay that run another routine's code: the kinds' shared motion modes, setters,
// set-ups and exits, held by other modules (or the kernel) with the same instructions. None of them
// depends on its own address.
#include "runtime/sh2_unit.h"

// Kinds P and Q: motion modes 26 to 29 (X moved on chosen animation frames, the braked low slide).
SH2_SAME(0x0609A204, st011_0609AF40)
SH2_SAME(0x0609A242, st021_0609F184)
SH2_SAME(0x0609A278, st021_0609F1BA)
SH2_SAME(0x0609A30C, st011_0609B04C)
SH2_SAME(0x0609C474, st011_0609AF40)
SH2_SAME(0x0609C4B2, st021_0609F184)
SH2_SAME(0x0609C51C, st021_0609F1BA)
SH2_SAME(0x0609C57E, st011_0609B04C)

// R0 = 0, return.
SH2_SAME(0x0609A694, m_0krnl_06016810)
SH2_SAME(0x0609BA08, m_0krnl_06016810)
SH2_SAME(0x0609C9B0, m_0krnl_06016810)

// Returns at once.
SH2_SAME(0x0609B858, m_0krnl_0600440E)
SH2_SAME(0x0609D718, m_0krnl_0600440E)

// The special fighter: its set-up (parameter block 06093F4C, scale 1.0), a starter's +212 store and
// exit, its mode 26 leap, the pad-steered flight's exit, a pop of R14 into the routine in R3, a pop of
// R14, the epilogue R0 = 1 with R4 = R14, a button check's exit R0 = R12 and a pad-word exit.
SH2_SAME(0x0609AC30, st012_06099FD0)
SH2_SAME(0x0609AC66, vs_060A148C)
SH2_SAME(0x0609AE66, st012_0609A206)
SH2_SAME(0x0609B138, vs_0609DF8E)
SH2_SAME(0x0609B48E, vs_0609A572)
SH2_SAME(0x0609B63A, vs_06092A9C)
SH2_SAME(0x0609B7B2, vs_0609EB54)
SH2_SAME(0x0609B9DC, st041_0609B552)
SH2_SAME(0x0609BDB4, st011_0609BC5C)

// Kind Q: its set-up (parameter block 0609394C, scale 1.0) and its pad-movement check.
SH2_SAME(0x0609C274, st051_06099CCC)
SH2_SAME(0x0609C5DE, st051_0609A036)

// Kind A: its set-up (parameter block 06093C4C, scale 1.0) and its motion mode 28, the flight.
SH2_SAME(0x0609D2A4, st03vs_0609BDA4)
SH2_SAME(0x0609D7D0, st03vs_0609C2D0)

// Kind B: an action starter's inner entry, the basic movement check and the shared epilogue R0 = 1.
SH2_SAME(0x0609E818, vs_0609B90E)
SH2_SAME(0x0609F01A, st012_0609A81E)
SH2_SAME(0x0609F282, vs_0609EAF2)
