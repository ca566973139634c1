// Fighter kind D8FF8's action starters that TVS.BIN enters inside their code: 184/2, 217/27, the two
// steered flights 218/28 and 219/28, 220/2, the dash 221/30, the rebound jump 225/31 and the two gauge
// moves 222/32 (32 points) and 223/33 (64 points). Each is the fighter in R4 kept in R14, R14 and PR
// pushed, the action reset and the speed clear called through R3 (the gauge paid first where the move
// costs, nothing changed when it is refused), then the action, the motion mode and the move's fields,
// each through R0 = the offset and the value in R3 (R4 = 0 for the zero stores), and the common return.
// The starter is written as the run of its guest instructions, one step per instruction, so that an
// entry inside it (a continuation, a call's delay slot, the shared return) runs it on from there.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// Handed to img() when a starter loads a call target, so the tables can name routines by VS.BIN's
// addresses.
const sh2_reloc *const M = &tvs_reloc;

// One guest instruction of a starter.
enum op_kind : uint8_t {
    // A step stands for one two-byte guest instruction, so each table has to keep the guest's
    // exact order and count. One step added or dropped would shift the later entry addresses onto
    // the wrong steps.
    O_PUSH14,    // R14 pushed
    O_PUSHPR,    // PR pushed
    // Stands after O_PUSH14 in the tables, otherwise the caller's R14 would be lost. Where it
    // fills the first call's delay slot, R4 still reaches the called routine with the fighter.
    O_TAKE,      // R14 = R4
    // Repeated for the later calls, since a called routine is free to change R4 while R14 is kept.
    O_R4_14,     // R4 = R14
    // The target register is fixed at R3; r is not read for this step.
    O_FN,        // R3 = the routine v (VS.BIN's address, mapped)
    // v is the whole 32-bit value, so negative speeds are written out in full: 0xFFF60000 is -10.0
    // in 16.16.
    O_IMM,       // R[r] = v
    O_JSR,       // call R3; the next step is its delay slot; back at the step after it
    // The stores take both the offset and the value from registers, so an entry that lands on a
    // store uses R0 and the value register as the caller left them.
    O_STB,       // byte [R14 + R0] = R[r]
    O_STW,       // word [R14 + R0] = R[r]
    O_STL,       // long [R14 + R0] = R[r]
    // Only 225/31 uses it, to clear +212 while the fighter is still in R4 alone.
    O_STL4,      // long [R4 + R0] = R[r] (before R14 is taken)
    O_LDL,       // R[r] = long [R14 + R0]
    O_EXTU,      // R0 = low byte of R0
    O_TST,       // T = (R0 == 0)
    O_BF,        // T clear: on at the common return (PR popped first)
    O_LDSPR,     // PR popped
    O_RTS,       // back to PR; the next step (R14 popped) is its delay slot
    O_POP14,     // R14 popped
    // Run in sequence it acts just like O_POP14. The separate kind marks the one slot that has an
    // entry of its own, which run() must tell apart.
    O_POP14_ON,  // R14 popped in the return's slot; entered on its own, it runs on into 06099482
};
struct op {
    // k is an op_kind; r is the register number for O_IMM, the load and the stores, and is ignored
    // by the other steps.
    uint8_t k, r;
    // Read by O_FN (a routine address) and O_IMM (a value) only.
    uint32_t v;
};

// The four routines stand 0x3D8 higher in TVS.BIN than the VS.BIN addresses named here: 0606D6E8 +
// 0x3D8 = 0606DAC0.
constexpr uint32_t C_RESET = vs::F_0606D6E8;   // 0606DAC0: the action reset
constexpr uint32_t C_SPEEDS = vs::F_0606D70A;  // 0606DAE2: the speed clear
// Has to be called ahead of C_SPEEDS, while there are still speeds to keep.
constexpr uint32_t C_CARRY = vs::F_0606D726;   // 0606DAFE: the momentum kept in +212
// Called before anything in the fighter is reset, so that a refusal can leave by the common return
// with only the frame to undo.
constexpr uint32_t C_GAUGE = vs::F_0606E520;   // 0606E8F8: pay R5 gauge points; R0 low byte 1 = refused

// 184/2: the height onto the ground before the stance byte
const op K_06099236[] = {
    {O_PUSH14, 0, 0},    {O_PUSHPR, 0, 0}, {O_FN, 3, C_RESET}, {O_JSR, 0, 0},    {O_TAKE, 0, 0},
    {O_FN, 3, C_SPEEDS}, {O_JSR, 0, 0},    {O_R4_14, 0, 0},    {O_IMM, 0, 86u},  {O_IMM, 3, 184u},
    {O_STB, 3, 0},       {O_IMM, 0, 263u}, {O_IMM, 3, 2u},     {O_STB, 3, 0},    {O_IMM, 0, 120u},
    {O_LDL, 3, 0},       {O_IMM, 0, 128u}, {O_STL, 3, 0},      {O_IMM, 0, 272u}, {O_IMM, 4, 0u},
    {O_STB, 4, 0},       {O_IMM, 0, 212u}, {O_STL, 4, 0},      {O_LDSPR, 0, 0},  {O_RTS, 0, 0},
    {O_POP14, 0, 0},
};
// 217/27: the high hop, the momentum kept
const op K_06099336[] = {
    {O_PUSH14, 0, 0},    {O_PUSHPR, 0, 0},        {O_FN, 3, C_CARRY},      {O_JSR, 0, 0},
    {O_TAKE, 0, 0},      {O_FN, 3, C_RESET},      {O_JSR, 0, 0},           {O_R4_14, 0, 0},
    {O_FN, 3, C_SPEEDS}, {O_JSR, 0, 0},           {O_R4_14, 0, 0},         {O_IMM, 0, 86u},
    {O_IMM, 3, 217u},    {O_STB, 3, 0},           {O_IMM, 0, 263u},        {O_IMM, 3, 27u},
    {O_STB, 3, 0},       {O_IMM, 0, 272u},        {O_IMM, 4, 0u},          {O_STB, 4, 0},
    {O_IMM, 0, 180u},    {O_STW, 4, 0},           {O_IMM, 0, 136u},        {O_IMM, 3, 0x80000u},
    {O_STL, 3, 0},       {O_IMM, 0, 148u},        {O_IMM, 3, 0xFFFFC000u}, {O_STL, 3, 0},
    {O_IMM, 0, 140u},    {O_IMM, 3, 0xFFF60000u}, {O_STL, 3, 0},           {O_IMM, 0, 152u},
    {O_IMM, 3, 0x3800u}, {O_STL, 3, 0},           {O_LDSPR, 0, 0},         {O_RTS, 0, 0},
    {O_POP14, 0, 0},
};
// 218/28: the short steered flight
const op K_06099380[] = {
    {O_PUSH14, 0, 0},    {O_PUSHPR, 0, 0}, {O_FN, 3, C_RESET}, {O_JSR, 0, 0},        {O_TAKE, 0, 0},
    {O_FN, 3, C_SPEEDS}, {O_JSR, 0, 0},    {O_R4_14, 0, 0},    {O_IMM, 0, 86u},      {O_IMM, 3, 218u},
    {O_STB, 3, 0},       {O_IMM, 0, 263u}, {O_IMM, 3, 28u},    {O_STB, 3, 0},        {O_IMM, 0, 272u},
    {O_IMM, 4, 0u},      {O_STB, 4, 0},    {O_IMM, 0, 136u},   {O_IMM, 3, 0x80000u}, {O_STL, 3, 0},
    {O_IMM, 0, 156u},    {O_IMM, 3, 10u},  {O_STL, 3, 0},      {O_IMM, 0, 212u},     {O_STL, 4, 0},
    {O_LDSPR, 0, 0},     {O_RTS, 0, 0},    {O_POP14, 0, 0},
};
// 219/28: the long steered flight
const op K_060993B8[] = {
    {O_PUSH14, 0, 0},    {O_PUSHPR, 0, 0}, {O_FN, 3, C_RESET}, {O_JSR, 0, 0},        {O_TAKE, 0, 0},
    {O_FN, 3, C_SPEEDS}, {O_JSR, 0, 0},    {O_R4_14, 0, 0},    {O_IMM, 0, 86u},      {O_IMM, 3, 219u},
    {O_STB, 3, 0},       {O_IMM, 0, 263u}, {O_IMM, 3, 28u},    {O_STB, 3, 0},        {O_IMM, 0, 272u},
    {O_IMM, 4, 0u},      {O_STB, 4, 0},    {O_IMM, 0, 136u},   {O_IMM, 3, 0x80000u}, {O_STL, 3, 0},
    {O_IMM, 0, 156u},    {O_IMM, 3, 18u},  {O_STL, 3, 0},      {O_IMM, 0, 212u},     {O_STL, 4, 0},
    {O_LDSPR, 0, 0},     {O_RTS, 0, 0},    {O_POP14, 0, 0},
};
// 220/2
const op K_060993F0[] = {
    {O_PUSH14, 0, 0},    {O_PUSHPR, 0, 0}, {O_FN, 3, C_RESET}, {O_JSR, 0, 0},   {O_TAKE, 0, 0},
    {O_FN, 3, C_SPEEDS}, {O_JSR, 0, 0},    {O_R4_14, 0, 0},    {O_IMM, 0, 86u}, {O_IMM, 3, 220u},
    {O_STB, 3, 0},       {O_IMM, 0, 263u}, {O_IMM, 3, 2u},     {O_STB, 3, 0},   {O_IMM, 0, 272u},
    {O_IMM, 4, 0u},      {O_STB, 4, 0},    {O_IMM, 0, 212u},   {O_STL, 4, 0},   {O_LDSPR, 0, 0},
    {O_RTS, 0, 0},       {O_POP14, 0, 0},
};
// 221/30: the dash with copies
const op K_0609944C[] = {
    {O_PUSH14, 0, 0},    {O_PUSHPR, 0, 0},   {O_FN, 3, C_RESET}, {O_JSR, 0, 0},        {O_TAKE, 0, 0},
    {O_FN, 3, C_SPEEDS}, {O_JSR, 0, 0},      {O_R4_14, 0, 0},    {O_IMM, 0, 86u},      {O_IMM, 3, 221u},
    {O_STB, 3, 0},       {O_IMM, 0, 263u},   {O_IMM, 3, 30u},    {O_STB, 3, 0},        {O_IMM, 0, 272u},
    {O_IMM, 4, 0u},      {O_STB, 4, 0},      {O_IMM, 0, 136u},   {O_IMM, 3, 0x80000u}, {O_STL, 3, 0},
    {O_IMM, 0, 212u},    {O_STL, 4, 0},      {O_IMM, 0, 180u},   {O_STW, 4, 0},        {O_LDSPR, 0, 0},
    {O_RTS, 0, 0},       {O_POP14_ON, 0, 0},
};
// 225/31: the rebound jump, +212 cleared first
const op K_06099482[] = {
    {O_IMM, 0, 212u},        {O_IMM, 2, 0u},   {O_STL4, 2, 0},       {O_PUSH14, 0, 0},    {O_PUSHPR, 0, 0},
    {O_FN, 3, C_RESET},      {O_TAKE, 0, 0},   {O_JSR, 0, 0},        {O_R4_14, 0, 0},     {O_FN, 3, C_SPEEDS},
    {O_JSR, 0, 0},           {O_R4_14, 0, 0},  {O_IMM, 0, 86u},      {O_IMM, 3, 225u},    {O_STB, 3, 0},
    {O_IMM, 0, 263u},        {O_IMM, 3, 31u},  {O_STB, 3, 0},        {O_IMM, 0, 272u},    {O_IMM, 4, 0u},
    {O_STB, 4, 0},           {O_IMM, 0, 136u}, {O_IMM, 3, 0x10000u}, {O_STL, 3, 0},       {O_IMM, 0, 140u},
    {O_IMM, 3, 0xFFFA0000u}, {O_STL, 3, 0},    {O_IMM, 0, 152u},     {O_IMM, 3, 0x4000u}, {O_STL, 3, 0},
    {O_LDSPR, 0, 0},         {O_RTS, 0, 0},    {O_POP14, 0, 0},
};
// 222/32 for 32 points
const op K_060994C4[] = {
    {O_PUSH14, 0, 0}, {O_PUSHPR, 0, 0}, {O_TAKE, 0, 0},      {O_FN, 3, C_GAUGE}, {O_JSR, 0, 0},
    {O_IMM, 5, 32u},  {O_EXTU, 0, 0},   {O_TST, 0, 0},       {O_BF, 0, 0},       {O_FN, 3, C_RESET},
    {O_JSR, 0, 0},    {O_R4_14, 0, 0},  {O_FN, 3, C_SPEEDS}, {O_JSR, 0, 0},      {O_R4_14, 0, 0},
    {O_IMM, 0, 86u},  {O_IMM, 3, 222u}, {O_STB, 3, 0},       {O_IMM, 0, 263u},   {O_IMM, 3, 32u},
    {O_STB, 3, 0},    {O_IMM, 0, 272u}, {O_IMM, 4, 0u},      {O_STB, 4, 0},      {O_IMM, 0, 212u},
    {O_STL, 4, 0},    {O_LDSPR, 0, 0},  {O_RTS, 0, 0},       {O_POP14, 0, 0},
};
// 223/33 for 64 points, the charge 144.0 before the stance byte
const op K_060994FE[] = {
    {O_PUSH14, 0, 0}, {O_PUSHPR, 0, 0}, {O_TAKE, 0, 0},        {O_FN, 3, C_GAUGE}, {O_JSR, 0, 0},
    {O_IMM, 5, 64u},  {O_EXTU, 0, 0},   {O_TST, 0, 0},         {O_BF, 0, 0},       {O_FN, 3, C_RESET},
    {O_JSR, 0, 0},    {O_R4_14, 0, 0},  {O_FN, 3, C_SPEEDS},   {O_JSR, 0, 0},      {O_R4_14, 0, 0},
    {O_IMM, 0, 86u},  {O_IMM, 3, 223u}, {O_STB, 3, 0},         {O_IMM, 0, 263u},   {O_IMM, 3, 33u},
    {O_STB, 3, 0},    {O_IMM, 0, 156u}, {O_IMM, 3, 0x900000u}, {O_STL, 3, 0},      {O_IMM, 0, 272u},
    {O_IMM, 4, 0u},   {O_STB, 4, 0},    {O_IMM, 0, 212u},      {O_STL, 4, 0},      {O_LDSPR, 0, 0},
    {O_RTS, 0, 0},    {O_POP14, 0, 0},
};

// The steps that a delay slot or a plain step runs (no call, no branch).
void plain(sh2_ctx *c, const op &o) {
    // Changes guest registers, T and guest memory only. The position in the table belongs to
    // run().
    switch (o.k) {
    case O_PUSH14: push(c, c->r[14]); break;
    case O_PUSHPR: push(c, c->pr); break;
    case O_TAKE: c->r[14] = c->r[4]; break;
    case O_R4_14: c->r[4] = c->r[14]; break;
    // The address is mapped when the step runs, so an entry past this step calls whatever R3
    // already holds.
    case O_FN: c->r[3] = img(M, o.v); break;
    case O_IMM: c->r[o.r] = o.v; break;
    case O_STB: wr8(c->r[14] + c->r[0], c->r[o.r]); break;
    case O_STW: wr16(c->r[14] + c->r[0], c->r[o.r]); break;
    case O_STL: wr32(c->r[14] + c->r[0], c->r[o.r]); break;
    case O_STL4: wr32(c->r[4] + c->r[0], c->r[o.r]); break;
    case O_LDL: c->r[o.r] = rd32(c->r[14] + c->r[0]); break;
    // Only the low byte is the answer: 0x00000100 becomes 0 and counts as paid, 0x00000001 stays 1
    // and counts as refused.
    case O_EXTU: c->r[0] &= 0xFFu; break;
    case O_TST: c->t = c->r[0] == 0; break;
    case O_LDSPR: c->pr = pop(c); break;
    case O_POP14:
    case O_POP14_ON: c->r[14] = pop(c); break;
    // O_JSR, O_BF and O_RTS move the position in the table, so they do nothing here and are
    // handled in run().
    default: break;
    }
}

// Runs the starter k (at guest address base) from the instruction at entry on.
template <size_t N> void run(sh2_ctx *c, const op (&k)[N], uint32_t base, uint32_t entry) {
    // Two bytes per step: entry 060993AC in the starter at 06099380 gives 0x2C / 2 = 22, the store
    // to +156. The entry must be an even distance from base and inside the table, as the index is
    // not checked.
    size_t i = (entry - base) / 2;
    // The slot's effect is still wanted, but the call counts as already made. Entry 060993C0 is
    // step 4: R14 = R4, then on at step 5 with no action reset.
    if (i > 0 && k[i - 1].k == O_JSR) {  // a call's delay slot: on past the call without making it
        plain(c, k[i]);
        // Entered here, no return is pending, so after the pop control falls through to the next
        // guest address. A closing slot that is plain O_POP14 has no such path, so a new entry on
        // one would need this kind.
        i += 1;
    } else if (k[i].k == O_POP14_ON) {  // the return's slot entered on its own
        plain(c, k[i]);
        // 06099482 directly follows the dash's last step: 0609944C + 27 steps * 2. It takes its
        // fighter from R4, which is passed on as found.
        GJUMP(c, tvs::F_06099482);
        return;
    }
    // Reached with i on the entry's own step, or one past it after a call's delay slot.
    for (; i < N; ++i) {
        const op &o = k[i];
        if (o.k == O_JSR) {
            // The slot runs before the call, as on the SH-2, so the called routine sees the R4, R5
            // or R14 it sets.
            plain(c, k[i + 1]);
            // The return address is that of the step after the slot. For the call at step 3 of
            // 06099380 it is 06099380 + 2 * 5 = 0609938A.
            GCALL(c, c->r[3], base + 2 * (uint32_t)(i + 2));
            // Skips the slot that has just run; the loop's own increment then reaches the step
            // after it.
            i += 1;
        } else if (o.k == O_BF) {
            // T set means the gauge was paid, and the starter goes on. Otherwise the scan stops
            // one step short of O_LDSPR and the loop's increment lands on it: in 060994C4 from
            // step 8 to 25, then 26. PR and R14 are popped and no move field is written.
            if (c->t) continue;
            while (k[i + 1].k != O_LDSPR) ++i;
        } else if (o.k == O_RTS) {
            // R14 comes off the stack before control leaves, which balances the push at the start.
            // PR was popped by the step before.
            plain(c, k[i + 1]);
            RTS(c);
            return;
        } else {
            plain(c, o);
        }
    }
}

}  // namespace

// The one starter here that reads a field back: the long at +120 is copied to +128 before the zero
// stores. R4 = 0 is loaded once and serves both +272 and +212.
SH2_ENTRY void tvs_06099236(sh2_ctx *c) {
    run(c, K_06099236, 0x06099236u, 0x06099236u);
}
// The momentum is saved first, since the reset and the speed clear follow. Unlike most of the
// other starters this one has no zero store to +212, which would wipe what was just kept.
SH2_ENTRY void tvs_06099336(sh2_ctx *c) {
    run(c, K_06099336, 0x06099336u, 0x06099336u);
}
// Step 27, a store: R0 = 148, R3 = 0xFFFFC000 (-0.25) and R14 must already be set, with PR and R14
// on the stack.
SH2_ENTRY void tvs_0609936C(sh2_ctx *c) {
    run(c, K_06099336, 0x06099336u, 0x0609936Cu);
}
SH2_ENTRY void tvs_06099370(sh2_ctx *c) {
    run(c, K_06099336, 0x06099336u, 0x06099370u);
}
// Step 33, the last store: needs R0 = 152 and its value in R3, then runs the common return.
SH2_ENTRY void tvs_06099378(sh2_ctx *c) {
    run(c, K_06099336, 0x06099336u, 0x06099378u);
}
SH2_ENTRY void tvs_06099380(sh2_ctx *c) {
    run(c, K_06099380, 0x06099380u, 0x06099380u);
}
// Step 14, where R0 is loaded afresh with 272. Only R14 and the two pushed longs are needed.
SH2_ENTRY void tvs_0609939C(sh2_ctx *c) {
    run(c, K_06099380, 0x06099380u, 0x0609939Cu);
}
// Step 16 stores R4 at +272 and later at +212, so R4 must be 0 on entry as well as R0 = 272.
SH2_ENTRY void tvs_060993A0(sh2_ctx *c) {
    run(c, K_06099380, 0x06099380u, 0x060993A0u);
}
SH2_ENTRY void tvs_060993A8(sh2_ctx *c) {
    run(c, K_06099380, 0x06099380u, 0x060993A8u);
}
SH2_ENTRY void tvs_060993AC(sh2_ctx *c) {
    run(c, K_06099380, 0x06099380u, 0x060993ACu);
}
// Same steps as 06099380 apart from the action byte (219 for 218) and the long at +156 (18 for
// 10).
SH2_ENTRY void tvs_060993B8(sh2_ctx *c) {
    run(c, K_060993B8, 0x060993B8u, 0x060993B8u);
}
// The first call's delay slot: R4 must hold the fighter, and the reset is not called from here.
SH2_ENTRY void tvs_060993C0(sh2_ctx *c) {
    run(c, K_060993B8, 0x060993B8u, 0x060993C0u);
}
// Step 6 is the call itself, so R3 must already hold the speed clear's address. R4 is filled from
// R14 in the slot.
SH2_ENTRY void tvs_060993C4(sh2_ctx *c) {
    run(c, K_060993B8, 0x060993B8u, 0x060993C4u);
}
SH2_ENTRY void tvs_060993CC(sh2_ctx *c) {
    run(c, K_060993B8, 0x060993B8u, 0x060993CCu);
}
SH2_ENTRY void tvs_060993D0(sh2_ctx *c) {
    run(c, K_060993B8, 0x060993B8u, 0x060993D0u);
}
SH2_ENTRY void tvs_060993D6(sh2_ctx *c) {
    run(c, K_060993B8, 0x060993B8u, 0x060993D6u);
}
SH2_ENTRY void tvs_060993D8(sh2_ctx *c) {
    run(c, K_060993B8, 0x060993B8u, 0x060993D8u);
}
SH2_ENTRY void tvs_060993DA(sh2_ctx *c) {
    run(c, K_060993B8, 0x060993B8u, 0x060993DAu);
}
SH2_ENTRY void tvs_060993DC(sh2_ctx *c) {
    run(c, K_060993B8, 0x060993B8u, 0x060993DCu);
}
SH2_ENTRY void tvs_060993E2(sh2_ctx *c) {
    run(c, K_060993B8, 0x060993B8u, 0x060993E2u);
}
SH2_ENTRY void tvs_060993E4(sh2_ctx *c) {
    run(c, K_060993B8, 0x060993B8u, 0x060993E4u);
}
// Step 26, the return: PR is already popped and only R14 is left on the stack.
SH2_ENTRY void tvs_060993EC(sh2_ctx *c) {
    run(c, K_060993B8, 0x060993B8u, 0x060993ECu);
}
SH2_ENTRY void tvs_060993F0(sh2_ctx *c) {
    run(c, K_060993F0, 0x060993F0u, 0x060993F0u);
}
// Step 2, with both pushes already made; R4 still has to hold the fighter, as R14 is taken in the
// coming slot.
SH2_ENTRY void tvs_060993F4(sh2_ctx *c) {
    run(c, K_060993F0, 0x060993F0u, 0x060993F4u);
}
SH2_ENTRY void tvs_060993FC(sh2_ctx *c) {
    run(c, K_060993F0, 0x060993F0u, 0x060993FCu);
}
SH2_ENTRY void tvs_06099400(sh2_ctx *c) {
    run(c, K_060993F0, 0x060993F0u, 0x06099400u);
}
SH2_ENTRY void tvs_06099404(sh2_ctx *c) {
    run(c, K_060993F0, 0x060993F0u, 0x06099404u);
}
SH2_ENTRY void tvs_06099406(sh2_ctx *c) {
    run(c, K_060993F0, 0x060993F0u, 0x06099406u);
}
SH2_ENTRY void tvs_06099408(sh2_ctx *c) {
    run(c, K_060993F0, 0x060993F0u, 0x06099408u);
}
SH2_ENTRY void tvs_0609940A(sh2_ctx *c) {
    run(c, K_060993F0, 0x060993F0u, 0x0609940Au);
}
SH2_ENTRY void tvs_0609940C(sh2_ctx *c) {
    run(c, K_060993F0, 0x060993F0u, 0x0609940Cu);
}
SH2_ENTRY void tvs_06099410(sh2_ctx *c) {
    run(c, K_060993F0, 0x060993F0u, 0x06099410u);
}
SH2_ENTRY void tvs_06099412(sh2_ctx *c) {
    run(c, K_060993F0, 0x060993F0u, 0x06099412u);
}
SH2_ENTRY void tvs_06099414(sh2_ctx *c) {
    run(c, K_060993F0, 0x060993F0u, 0x06099414u);
}
// Step 19, the common return alone: PR and R14 are popped and no field is touched.
SH2_ENTRY void tvs_06099416(sh2_ctx *c) {
    run(c, K_060993F0, 0x060993F0u, 0x06099416u);
}
SH2_ENTRY void tvs_06099418(sh2_ctx *c) {
    run(c, K_060993F0, 0x060993F0u, 0x06099418u);
}
// The closing slot of this starter is the one entered separately, at 06099480. A normal run from
// here returns and does not go on into 06099482.
SH2_ENTRY void tvs_0609944C(sh2_ctx *c) {
    run(c, K_0609944C, 0x0609944Cu, 0x0609944Cu);
}
// Step 1: R14 is already pushed, PR not yet. Entering here without that push would unbalance the
// two pops at the end.
SH2_ENTRY void tvs_0609944E(sh2_ctx *c) {
    run(c, K_0609944C, 0x0609944Cu, 0x0609944Eu);
}
SH2_ENTRY void tvs_06099450(sh2_ctx *c) {
    run(c, K_0609944C, 0x0609944Cu, 0x06099450u);
}
// Step 4, the reset's delay slot: takes the fighter into R14 and goes on at the speed clear's
// address load.
SH2_ENTRY void tvs_06099454(sh2_ctx *c) {
    run(c, K_0609944C, 0x0609944Cu, 0x06099454u);
}
SH2_ENTRY void tvs_06099456(sh2_ctx *c) {
    run(c, K_0609944C, 0x0609944Cu, 0x06099456u);
}
SH2_ENTRY void tvs_06099458(sh2_ctx *c) {
    run(c, K_0609944C, 0x0609944Cu, 0x06099458u);
}
SH2_ENTRY void tvs_0609945C(sh2_ctx *c) {
    run(c, K_0609944C, 0x0609944Cu, 0x0609945Cu);
}
SH2_ENTRY void tvs_0609945E(sh2_ctx *c) {
    run(c, K_0609944C, 0x0609944Cu, 0x0609945Eu);
}
SH2_ENTRY void tvs_06099460(sh2_ctx *c) {
    run(c, K_0609944C, 0x0609944Cu, 0x06099460u);
}
SH2_ENTRY void tvs_06099464(sh2_ctx *c) {
    run(c, K_0609944C, 0x0609944Cu, 0x06099464u);
}
SH2_ENTRY void tvs_06099466(sh2_ctx *c) {
    run(c, K_0609944C, 0x0609944Cu, 0x06099466u);
}
SH2_ENTRY void tvs_06099468(sh2_ctx *c) {
    run(c, K_0609944C, 0x0609944Cu, 0x06099468u);
}
SH2_ENTRY void tvs_0609946A(sh2_ctx *c) {
    run(c, K_0609944C, 0x0609944Cu, 0x0609946Au);
}
SH2_ENTRY void tvs_0609946C(sh2_ctx *c) {
    run(c, K_0609944C, 0x0609944Cu, 0x0609946Cu);
}
SH2_ENTRY void tvs_0609946E(sh2_ctx *c) {
    run(c, K_0609944C, 0x0609944Cu, 0x0609946Eu);
}
SH2_ENTRY void tvs_06099470(sh2_ctx *c) {
    run(c, K_0609944C, 0x0609944Cu, 0x06099470u);
}
SH2_ENTRY void tvs_06099472(sh2_ctx *c) {
    run(c, K_0609944C, 0x0609944Cu, 0x06099472u);
}
SH2_ENTRY void tvs_06099478(sh2_ctx *c) {
    run(c, K_0609944C, 0x0609944Cu, 0x06099478u);
}
SH2_ENTRY void tvs_0609947A(sh2_ctx *c) {
    run(c, K_0609944C, 0x0609944Cu, 0x0609947Au);
}
SH2_ENTRY void tvs_0609947E(sh2_ctx *c) {
    run(c, K_0609944C, 0x0609944Cu, 0x0609947Eu);
}
// Step 26, which run() handles apart: R14 is popped, then 225/31 starts from its first step with
// R4 as it stands.
SH2_ENTRY void tvs_06099480(sh2_ctx *c) {
    run(c, K_0609944C, 0x0609944Cu, 0x06099480u);
}
// The clear of +212 comes before the pushes, so it goes through R4. R14 is taken one step before
// the first call here, and that call's slot copies it back to R4.
SH2_ENTRY void tvs_06099482(sh2_ctx *c) {
    run(c, K_06099482, 0x06099482u, 0x06099482u);
}
SH2_ENTRY void tvs_06099484(sh2_ctx *c) {
    run(c, K_06099482, 0x06099482u, 0x06099484u);
}
// Step 2, the store through R4: needs R0 = 212, the value in R2 and the fighter in R4.
SH2_ENTRY void tvs_06099486(sh2_ctx *c) {
    run(c, K_06099482, 0x06099482u, 0x06099486u);
}
SH2_ENTRY void tvs_06099488(sh2_ctx *c) {
    run(c, K_06099482, 0x06099482u, 0x06099488u);
}
SH2_ENTRY void tvs_0609948A(sh2_ctx *c) {
    run(c, K_06099482, 0x06099482u, 0x0609948Au);
}
SH2_ENTRY void tvs_0609948C(sh2_ctx *c) {
    run(c, K_06099482, 0x06099482u, 0x0609948Cu);
}
SH2_ENTRY void tvs_0609948E(sh2_ctx *c) {
    run(c, K_06099482, 0x06099482u, 0x0609948Eu);
}
// Step 7 calls R3 as found. R14 must already be the fighter, because the slot loads R4 from it.
SH2_ENTRY void tvs_06099490(sh2_ctx *c) {
    run(c, K_06099482, 0x06099482u, 0x06099490u);
}
// Step 8, the reset's slot: R4 = R14, then on to the speed clear without the reset.
SH2_ENTRY void tvs_06099492(sh2_ctx *c) {
    run(c, K_06099482, 0x06099482u, 0x06099492u);
}
SH2_ENTRY void tvs_06099494(sh2_ctx *c) {
    run(c, K_06099482, 0x06099482u, 0x06099494u);
}
// Step 11, the speed clear's slot. Both calls count as done and only the field stores remain.
SH2_ENTRY void tvs_06099498(sh2_ctx *c) {
    run(c, K_06099482, 0x06099482u, 0x06099498u);
}
SH2_ENTRY void tvs_0609949C(sh2_ctx *c) {
    run(c, K_06099482, 0x06099482u, 0x0609949Cu);
}
SH2_ENTRY void tvs_0609949E(sh2_ctx *c) {
    run(c, K_06099482, 0x06099482u, 0x0609949Eu);
}
SH2_ENTRY void tvs_060994A0(sh2_ctx *c) {
    run(c, K_06099482, 0x06099482u, 0x060994A0u);
}
SH2_ENTRY void tvs_060994A2(sh2_ctx *c) {
    run(c, K_06099482, 0x06099482u, 0x060994A2u);
}
SH2_ENTRY void tvs_060994A4(sh2_ctx *c) {
    run(c, K_06099482, 0x06099482u, 0x060994A4u);
}
SH2_ENTRY void tvs_060994A8(sh2_ctx *c) {
    run(c, K_06099482, 0x06099482u, 0x060994A8u);
}
SH2_ENTRY void tvs_060994AA(sh2_ctx *c) {
    run(c, K_06099482, 0x06099482u, 0x060994AAu);
}
SH2_ENTRY void tvs_060994AC(sh2_ctx *c) {
    run(c, K_06099482, 0x06099482u, 0x060994ACu);
}
SH2_ENTRY void tvs_060994B0(sh2_ctx *c) {
    run(c, K_06099482, 0x06099482u, 0x060994B0u);
}
SH2_ENTRY void tvs_060994B2(sh2_ctx *c) {
    run(c, K_06099482, 0x06099482u, 0x060994B2u);
}
SH2_ENTRY void tvs_060994B4(sh2_ctx *c) {
    run(c, K_06099482, 0x06099482u, 0x060994B4u);
}
SH2_ENTRY void tvs_060994B8(sh2_ctx *c) {
    run(c, K_06099482, 0x06099482u, 0x060994B8u);
}
SH2_ENTRY void tvs_060994BA(sh2_ctx *c) {
    run(c, K_06099482, 0x06099482u, 0x060994BAu);
}
SH2_ENTRY void tvs_060994BC(sh2_ctx *c) {
    run(c, K_06099482, 0x06099482u, 0x060994BCu);
}
SH2_ENTRY void tvs_060994BE(sh2_ctx *c) {
    run(c, K_06099482, 0x06099482u, 0x060994BEu);
}
SH2_ENTRY void tvs_060994C0(sh2_ctx *c) {
    run(c, K_06099482, 0x06099482u, 0x060994C0u);
}
// R14 is taken before the gauge call, whose slot is needed for R5 = 32. Only when the call accepts
// are the reset and the speed clear run.
SH2_ENTRY void tvs_060994C4(sh2_ctx *c) {
    run(c, K_060994C4, 0x060994C4u, 0x060994C4u);
}
SH2_ENTRY void tvs_060994C6(sh2_ctx *c) {
    run(c, K_060994C4, 0x060994C4u, 0x060994C6u);
}
SH2_ENTRY void tvs_060994C8(sh2_ctx *c) {
    run(c, K_060994C4, 0x060994C4u, 0x060994C8u);
}
SH2_ENTRY void tvs_060994CA(sh2_ctx *c) {
    run(c, K_060994C4, 0x060994C4u, 0x060994CAu);
}
// Step 5, the gauge call's slot: sets R5 but pays nothing, then tests the R0 it was entered with
// as if it were the call's answer.
SH2_ENTRY void tvs_060994CE(sh2_ctx *c) {
    run(c, K_060994C4, 0x060994C4u, 0x060994CEu);
}
SH2_ENTRY void tvs_060994D0(sh2_ctx *c) {
    run(c, K_060994C4, 0x060994C4u, 0x060994D0u);
}
// Step 8 branches on T as found: clear goes straight to the common return, set goes on to the
// reset.
SH2_ENTRY void tvs_060994D4(sh2_ctx *c) {
    run(c, K_060994C4, 0x060994C4u, 0x060994D4u);
}
// Step 12, between the two calls: the payment and the reset count as done, the speed clear is
// still made.
SH2_ENTRY void tvs_060994DC(sh2_ctx *c) {
    run(c, K_060994C4, 0x060994C4u, 0x060994DCu);
}
SH2_ENTRY void tvs_060994E2(sh2_ctx *c) {
    run(c, K_060994C4, 0x060994C4u, 0x060994E2u);
}
SH2_ENTRY void tvs_060994E4(sh2_ctx *c) {
    run(c, K_060994C4, 0x060994C4u, 0x060994E4u);
}
SH2_ENTRY void tvs_060994E8(sh2_ctx *c) {
    run(c, K_060994C4, 0x060994C4u, 0x060994E8u);
}
SH2_ENTRY void tvs_060994F0(sh2_ctx *c) {
    run(c, K_060994C4, 0x060994C4u, 0x060994F0u);
}
SH2_ENTRY void tvs_060994F4(sh2_ctx *c) {
    run(c, K_060994C4, 0x060994C4u, 0x060994F4u);
}
SH2_ENTRY void tvs_060994F8(sh2_ctx *c) {
    run(c, K_060994C4, 0x060994C4u, 0x060994F8u);
}
SH2_ENTRY void tvs_060994FA(sh2_ctx *c) {
    run(c, K_060994C4, 0x060994C4u, 0x060994FAu);
}
// Same course as 060994C4 with R5 = 64. The long 0x900000 at +156 is 144 * 0x10000, and it goes in
// before +272 and +212 are cleared.
SH2_ENTRY void tvs_060994FE(sh2_ctx *c) {
    run(c, K_060994FE, 0x060994FEu, 0x060994FEu);
}
SH2_ENTRY void tvs_06099502(sh2_ctx *c) {
    run(c, K_060994FE, 0x060994FEu, 0x06099502u);
}
SH2_ENTRY void tvs_06099508(sh2_ctx *c) {
    run(c, K_060994FE, 0x060994FEu, 0x06099508u);
}
SH2_ENTRY void tvs_0609950A(sh2_ctx *c) {
    run(c, K_060994FE, 0x060994FEu, 0x0609950Au);
}
// Step 7 tests all of R0, so the low byte must already have been isolated.
SH2_ENTRY void tvs_0609950C(sh2_ctx *c) {
    run(c, K_060994FE, 0x060994FEu, 0x0609950Cu);
}
// Step 11, the reset's slot: the gauge is neither paid nor tested on this way in.
SH2_ENTRY void tvs_06099514(sh2_ctx *c) {
    run(c, K_060994FE, 0x060994FEu, 0x06099514u);
}
SH2_ENTRY void tvs_06099524(sh2_ctx *c) {
    run(c, K_060994FE, 0x060994FEu, 0x06099524u);
}
SH2_ENTRY void tvs_0609952A(sh2_ctx *c) {
    run(c, K_060994FE, 0x060994FEu, 0x0609952Au);
}
SH2_ENTRY void tvs_0609952C(sh2_ctx *c) {
    run(c, K_060994FE, 0x060994FEu, 0x0609952Cu);
}
// Step 27 sets R0 = 212 but not the value, so R4 must be 0 already for the clear.
SH2_ENTRY void tvs_06099534(sh2_ctx *c) {
    run(c, K_060994FE, 0x060994FEu, 0x06099534u);
}
// Step 29, the same place a refused payment reaches: PR, then R14, then back to the caller.
SH2_ENTRY void tvs_06099538(sh2_ctx *c) {
    run(c, K_060994FE, 0x060994FEu, 0x06099538u);
}
