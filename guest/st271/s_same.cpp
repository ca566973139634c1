// The kinds' set-ups, motion modes, shared tails and leaves that are other modules' code at this stage's
// addresses (position-free: they reach no address of this image).
#include "runtime/sh2_unit.h"

// The kinds' set-ups: the parameter block and the scale.
SH2_SAME(0x0609973C, st011_0609ACF4)  // kind 358C
SH2_SAME(0x0609A904, st012_06099FD0)  // kind 3F4C
SH2_SAME(0x0609BF48, st021_060A220C)  // kind 37CC
SH2_SAME(0x0609DEC8, st013_0609C14C)  // kind 3BCC
SH2_SAME(0x0609FBD4, st031_0609959C)  // kind 3C0C
SH2_SAME(0x060A1FFC, st043_0609A960)  // kind 3CCC, by the type

// Kind 3F4C's motion mode 26, the leap (it saves nothing and ends by tail jumps into GAME.BIN), and its
// landing tail (R0 = 282, R3 = the landing count).
SH2_SAME(0x0609AB3A, st012_0609A206)
SH2_SAME(0x0609AC00, st012_0609A2CC)

// Kind 358C's motion modes 26, 27 and 29 (X moved on chosen animation frames, then standing or action
// 18 at the animation's end) and its ends.
SH2_SAME(0x06099770, st241_06099EC8)  // a setter's speed stores, PR and R14 popped
SH2_SAME(0x06099988, st011_0609AF40)
SH2_SAME(0x060999FC, st021_0609F184)
SH2_SAME(0x06099866, st211_0609C058)  // a setter's position store, +272 and +212 cleared, PR and R14 popped
SH2_SAME(0x06099A32, st011_0609AFEA)  // kind 358C's mode 28
SH2_SAME(0x06099A48, st011_0609B000)  //   from frame 4 on (R0 = 272, R1 = 1, R5 = 0)
SH2_SAME(0x06099A94, st011_0609B04C)
SH2_SAME(0x06099AF4, st011_0609B0AC)    // kind 358C's movement decision
SH2_SAME(0x06099B48, st011_0609B100)    //   its guard tail (R14 = held & 0x20, pushed)
SH2_SAME(0x06099AF0, vs_0609A572)       // R14 popped, on to the routine at R3
SH2_SAME(0x06099BCA, st031_0609BB5A)    // R14 popped, on to action 19
SH2_SAME(0x06099EC4, m_0krnl_06016810)  // R0 = 0, return

// Kind 3F4C's ends and its standard ground movement.
SH2_SAME(0x0609AC66, vs_060A1724)       // the byte R2 at R14 + R0, PR and R14 popped
SH2_SAME(0x0609AD60, st152_0609DD10)    // the long rush from its frame test (R1 = 15, R4 = the frame)
SH2_SAME(0x0609B0E4, vs_060A3678)       // R11 to R14 popped, on to the routine at R3
SH2_SAME(0x0609B152, st012_0609A81E)    // the standard ground movement from the held pad word
SH2_SAME(0x0609B4C0, vs_060A5098)       // R0 = 1, the local dropped, PR popped
SH2_SAME(0x0609B526, vs_060A509E)       // R0 = 0, the local dropped, PR popped
SH2_SAME(0x0609B6DC, m_0krnl_06016810)  // R0 = 0, return
SH2_SAME(0x0609B8FE, vs_06092A9C)       // R14 popped, return

// Kind 37CC's ends and its reaction step (the pending reaction to GAME.BIN's handler).
SH2_SAME(0x0609D8EE, m_0krnl_06016810)  // R0 = 0, return
SH2_SAME(0x0609D974, m_0krnl_06016810)  // R0 = 0, return
SH2_SAME(0x0609DAAE, st021_0609E954)

// Kind 3BCC's ends and its standard ground movement.
SH2_SAME(0x0609EF50, demo_0606285C)     // R12 to R14 popped, return
SH2_SAME(0x0609EF7A, st012_0609A81E)    // the standard ground movement from the held pad word
SH2_SAME(0x0609F224, st161_0609BBBA)    // R0 = 0, the local dropped, PR, R12-R14 popped
SH2_SAME(0x0609F282, vs_060A5098)       // R0 = 1, the local dropped, PR popped
SH2_SAME(0x0609F328, st121_0609AD60)    // R0 = 0, PR, R13 and R14 popped
SH2_SAME(0x0609F334, m_0krnl_06016810)  // R0 = 0, return
SH2_SAME(0x0609F392, vs_06092A9C)       // R14 popped, return

// Fighter A's and fighter B's ends.
SH2_SAME(0x060A1570, st232_0609B866)    // a check's result 1: R0 = 1, the local dropped, PR, R12-R14 popped
SH2_SAME(0x060A15B2, m_0krnl_06016810)  // R0 = 0, return
SH2_SAME(0x060A15B6, vs_060C7E82)       // the changed pad bit 0x1000 tested, R0 = 0
SH2_SAME(0x060A15C4, m_0krnl_06016810)  // R0 = 0, return
SH2_SAME(0x060A193E, vs_0609A572)       // R14 popped, on to the routine at R3
SH2_SAME(0x060A1974, vs_0609A4E8)       // R13 and R14 popped, return
SH2_SAME(0x060A19E6, st012_0609B552)    // the halfword R3 at R14 + R0, 8 bytes dropped, PR, R8-R14 popped
SH2_SAME(0x060A2798, vs_06092A9C)       // R14 popped, return
SH2_SAME(0x060A2B88, vs_0609A4E8)       // R13 and R14 popped, return
