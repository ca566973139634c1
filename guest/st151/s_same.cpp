// Routines of this stage that are other modules' code, entered through the model's body.
#include "runtime/sh2_unit.h"

// 060994D0: set-up of a kind: parameter block 06093F4C, scale 1.0.
SH2_SAME(0x060994D0, st012_06099FD0)
// 0609AB14: set-up of a kind: parameter block 0609358C, scale 1.0.
SH2_SAME(0x0609AB14, st011_0609ACF4)
// 0609B03E: pops R14 and jumps to the routine at R2 with the caller's PR.
SH2_SAME(0x0609B03E, vs_0608562A)
// 06099EC8: character 1's movement check's end (R14 = the action, R5 = the held word, R4 = the actor,
// the caller's R14 pushed).
SH2_SAME(0x06099EC8, st151_06099EC8)
// 0609A2A8: R0 = 0 and the return (the kernel's leaf; no routine calls it).
SH2_SAME(0x0609A2A8, m_0krnl_06016810)
// 0609B29C and 0609CA5C: R0 = 0 and the return, the kernel's leaf again. The first closes the block that
// the second character shares with ST032.BIN's third kind (its 060A2500, after the command-special step
// 0609B256 and before the check routine 0609B2BC, 0x46 and 0x20 bytes on in both); the second lies in
// the last four bytes of the third character's special selection 0609C928, as ST231.BIN's 0609DAE4 does
// in its command-move check (0x134 bytes in, same steps and length), and before the check routine
// 0609CA60, as ST211.BIN's 0609B980 lies before that routine's copy.
SH2_SAME(0x0609B29C, m_0krnl_06016810)
SH2_SAME(0x0609CA5C, m_0krnl_06016810)
// 0609AD60 and 0609AE6C: the second character's motion modes 26 and 29, the first stage's forward steps
// of frames 4 to 7 and 1 to 2, then standing at the animation's end.
SH2_SAME(0x0609AD60, st011_0609AF40)
SH2_SAME(0x0609AE6C, st011_0609B04C)
// 0609ADD4 and 0609AE0A: its modes 27 and 28, the second stage's X step of frame 1 (the crouch at the end)
// and its sliding stance.
SH2_SAME(0x0609ADD4, st021_0609F184)
SH2_SAME(0x0609AE0A, st021_0609F1BA)
// 0609B480: R14 popped, then GAME.BIN's reaction step through R3.
SH2_SAME(0x0609B480, st041_0609B704)
// 0609B866: R4 = R13 (the control record), R8 to R14 popped, GAME.BIN's guard step through R2.
SH2_SAME(0x0609B866, st051_0609B80E)
// 0609B998: R10 to R14 popped, the return.
SH2_SAME(0x0609B998, tvs_0609C618)
// 0609BCC0: R12 to R14 popped, the return.
SH2_SAME(0x0609BCC0, demo_0606285C)
