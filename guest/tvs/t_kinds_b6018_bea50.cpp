// The fighter kinds of 060B6018 to 060BEA50: the entries TVS.BIN holds outside their shared bodies or in
// a form of its own.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void eng_060A0D06(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);

// The kind of 060B6018 played by the computer: its control task is VS.BIN's type B5C40 controller in the
// copy whose entrance takes the distance across first and the depth distance only when the opponent is
// within 160.0 across; the shared routine runs with TVS.BIN's map. The entries between the move choosers
// and the input dispatchers of the kinds of 060B49D4 to 060BEA50 only return R0 = 0.
void eng_b5c40_control_in_turn(sh2_ctx *, const sh2_reloc *);

SH2_SAME(0x060B57AC, m_0krnl_06016810)
SH2_SAME(0x060B67A0, m_0krnl_06016810)
SH2_SAME(0x060B791C, m_0krnl_06016810)
SH2_SAME(0x060B891E, m_0krnl_06016810)
SH2_SAME(0x060B95C8, m_0krnl_06016810)
SH2_SAME(0x060BA832, m_0krnl_06016810)
SH2_SAME(0x060BC76A, m_0krnl_06016810)
SH2_SAME(0x060BC7F0, m_0krnl_06016810)
SH2_SAME(0x060BE1B0, m_0krnl_06016810)

// 060B698A: R4 = the control record; the states 0, 1, 16 to 19, 32, 48 and 49 of the fighter it drives.
SH2_ENTRY void tvs_060B698A(sh2_ctx *c) {
    eng_b5c40_control_in_turn(c, &tvs_reloc);
}

// Entries of fighter kinds 060B71E0 and 060B8210 that hold the code of another entry at their own
// address: their motion modes 26, 27 and 29 are kind 060B6018's handlers (leaves whose only addresses
// are the common starters they jump to, loaded from their own constants), 060B8210's mode 28 is
// 060B71E0's, and 060B8210's ground-movement chooser is the engine's basic movement without the guard
// rule (06081706).
SH2_SAME(0x060B73E0, tvs_060B6264)
SH2_SAME(0x060B741E, tvs_060B62D8)
SH2_SAME(0x060B74EA, tvs_060B6370)
SH2_SAME(0x060B8410, tvs_060B6264)
SH2_SAME(0x060B844E, tvs_060B62D8)
SH2_SAME(0x060B84B8, tvs_060B7488)
SH2_SAME(0x060B851A, tvs_060B6370)
SH2_SAME(0x060B857A, tvs_06081706)

// Entries of the kinds of 060B8F68 and 060B9B64 that hold, at their own addresses, the code of another
// kind's routine: the four motion-mode handlers of kind 8F68 are the leaves of kinds 6018 and 71E0 (the
// step in x on their frames, then standing or crouching: tail jumps only, loaded from their own
// constants), and the ground-movement chooser of kind 9B64 is the guard form of the basic movement,
// which runs the shared body under TVS.BIN's map.
void eng_060AC690(sh2_ctx *, const sh2_reloc *, uint32_t);

SH2_SAME(0x060B9138, tvs_060B6264)  // mode 26 (action 32): the step on frames 4 to 7, standing
SH2_SAME(0x060B9176, tvs_060B62D8)  // mode 27 (actions 168, 171): the step on frame 1, crouching
SH2_SAME(0x060B91AC, tvs_060B7488)  // mode 28 (action 169): stance, the brake from frame 4, crouching
SH2_SAME(0x060B9240, tvs_060B6370)  // mode 29 (action 216): the step on frames 1 and 2, standing

// 060BA418: kind 9B64's ground-movement chooser: the depth-line change, the guard (42 with up, 44 with
// down, else 40), the jump, the turns, crouch, stand-up, walk and stop.
SH2_ENTRY void tvs_060BA418(sh2_ctx *c) {
    eng_060AC690(c, &tvs_reloc, vs::F_060AC690);
}

// Kind 060BADC4's two entries that TVS.BIN holds outside the kind's shared bodies: the epilogue its
// variant-0 gauge start leaves through (R14 popped, back to PR), the same code as VS.BIN's, and its
// reaction step, the same code as TVS.BIN's reaction step at 060A10DE (VS.BIN's 060A0D06, run here
// under TVS.BIN's map): the reaction byte +275 (unsigned) into R0, then on at once in the common
// reaction dispatch with R4 kept.

// 060BB000: R14 popped, back to PR (PR already restored).
SH2_SAME(0x060BB000, vs_06092A9C)

// The fighter kind of 060BCD44 (VS.BIN's type 8760 shifted by 0x3D8): the entries that differ from
// VS.BIN's copy or run another routine's code. Its bit-1 chooser is VS.BIN's routine entering a box of
// its own (the third word of each of the two size triples -32 where VS.BIN has 8 and 0); its bit-0
// chooser is the code of the movement check 060B5222 (VS.BIN's 060B4E4A) at another address; its mode 17 is
// VS.BIN's with the spark's height draw taken through the absolute value in place of its offset draw. The
// entry 060BE1B0 only returns R0 = 0.
void eng_8760_pad_moves(sh2_ctx *, const sh2_reloc *, const int16_t (&)[9]);
void eng_8760_mode17(sh2_ctx *, const sh2_reloc *, bool);

namespace {

// The box of the forward press's 161: offsets +6/+8/+10, then the two triples +12..+16 and +18..+22.
constexpr int16_t BOX_060BDF92[9] = {8, -32, 0, 32, 8, -32, 32, 0, -32};

}  // namespace

// 060BCE1C: motion mode 17 of fighter R4, the exit with its bolts, sparks and successor object.
SH2_ENTRY void tvs_060BCE1C(sh2_ctx *c) {
    eng_8760_mode17(c, &tvs_reloc, true);
}

// 060BDDF6: the bit-0 chooser of fighter R4, the movement check's code (walk, jump, crouch, turns, the
// depth line, the guard moves).
SH2_SAME(0x060BDDF6, tvs_060B5222)

// 060BDF92: the bit-1 chooser of fighter R4 (R0 = 1 when it started a move).
SH2_ENTRY void tvs_060BDF92(sh2_ctx *c) {
    eng_8760_pad_moves(c, &tvs_reloc, BOX_060BDF92);
}

// The kind of tvs_060BEA50 (VS.BIN's type 8460): motion modes 26, 27 and 29, the shared shapes of
// guest/common/eng_kind8460_modes.cpp in the form of TVS.BIN's copies. Mode 26 steps forward on frame 3 as on
// frames 0 and 1 (VS.BIN's steps back there); modes 27 and 29 compare the frame as a signed byte.
void eng_8460_lunge(sh2_ctx *, const sh2_reloc *, bool);
void eng_8460_hop(sh2_ctx *, const sh2_reloc *, bool);
void eng_8460_dash(sh2_ctx *, const sh2_reloc *, bool);

// 060BEEA0: mode 26 of fighter R4, the lunge: forward on frames 0, 1 and 3; standing at the end.
SH2_ENTRY void tvs_060BEEA0(sh2_ctx *c) {
    eng_8460_lunge(c, &tvs_reloc, true);
}
// 060BEF0C: mode 27 of fighter R4, the hop, from frame 3 (signed) until its landing.
SH2_ENTRY void tvs_060BEF0C(sh2_ctx *c) {
    eng_8460_hop(c, &tvs_reloc, true);
}
// 060BF1B2: mode 29 of fighter R4, a dash forward while the frame (signed) is below 3.
SH2_ENTRY void tvs_060BF1B2(sh2_ctx *c) {
    eng_8460_dash(c, &tvs_reloc, true);
}

// 060BC92A: R4 = the actor; the reaction byte into R0, then the reaction dispatch 0606AA10 (a jump).
SH2_ENTRY void tvs_060BC92A(sh2_ctx *c) {
    eng_060A0D06(c, &tvs_reloc, vs::F_060A0D06);
}
