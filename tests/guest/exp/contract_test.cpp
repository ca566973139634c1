// The register contract of every entry of EXP.BIN's function table.
#include <gtest/gtest.h>

#include <iterator>

#include "guest/exp/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_contract.h"

namespace {

// The entry stub runs on into the live main loop; the experience screen (a neutral stub) gives 0.
void main_live(guest_fixture &) {
    contract_live(xp::F_06060004);
}
// The frame loops: the button combination at the first loop head ends them after one frame.
void combo(guest_fixture &f) {
    f.stub_ret(k0::F_06007FF4, 1);
}
// State 11 through the module's offset table (read from the image at every dispatch).
void exp_done(guest_fixture &f) {
    // Only the entry for state 11 is written, at +22 in a table of 16-bit offsets. Its value must
    // agree with the last entry of put_state_table, since the dispatch jumps by whatever it finds
    // there.
    f.put16(xp::STATE, 11);
    f.put16(xp::STATE_TABLE + 2 * 11, 0x0702);
}
void running(guest_fixture &f) {
    // Word +2 of the scratch record is set to 1 for the row at 0x060609A8, which is expected to
    // leave by a tail jump to F_06005CCA.
    f.put16(GT_SCRATCH + 2, 1);
}
// The menu state's end with the frame and its local word, a pad having joined (T = 0).
void menu_joined(guest_fixture &f) {
    // The stack pointer has to drop before the store, so that the zero lands in the routine's own
    // local word and not in the caller's part of the stack.
    f.c.r[15] -= 4;
    f.put16(f.c.r[15], 0);
    f.c.t = 0;
}
void record_at_scratch(guest_fixture &f) {
    // Three rows enter past the point where their routine has put the record pointer in r14, so it
    // is supplied here; r4 alone would not reach the code after that point.
    f.c.r[14] = GT_SCRATCH;
}
void portrait_tail(guest_fixture &f) {
    // This routine keeps its record in r13, not in r14 as the other mid-routine entries do, and
    // its entry point also expects a live value in r0.
    f.c.r[13] = GT_SCRATCH;
    f.c.r[0] = 1;
}
void name_after_pos(guest_fixture &f) {
    // Both registers are already loaded at this entry: r14 with the record and r2 with the address
    // of SLOT.
    f.c.r[14] = GT_SCRATCH;
    f.c.r[2] = xp::SLOT;
}
void phase_zero(guest_fixture &f) {
    // The entry lies ten bytes, or five instructions, into the routine at 0x06060B70, after r0 has
    // been loaded, so the value 0 must be given in the register and not in RAM.
    f.c.r[14] = GT_SCRATCH;
    f.c.r[0] = 0;
}
void count_record(guest_fixture &f) {
    // The full routine at 0x06060D80 fetches its character record through the RECORD pointer, so
    // the pointer in RAM must be valid. The later entry at 0x06060DA8 takes the same record
    // directly in r4, which count_tail supplies.
    f.put32(xp::RECORD, k0::CHARS);
}
void count_tail(guest_fixture &f) {
    f.c.r[4] = k0::CHARS;
    f.c.r[1] = 24;
}
void points_frame(guest_fixture &f) {
    // Shared by the entries at 0x06060DFE and 0x06060E5C, which lie in the same routine and find
    // the same three registers live.
    f.c.r[14] = GT_SCRATCH;
    f.c.r[13] = 1;
    f.c.r[0] = 0;
}
void points_last(guest_fixture &f) {
    // By this last part of the routine r13 no longer holds the 1 that points_frame gives it but
    // the address of F_0600A076, the one kernel routine the row allows. The record is wanted in r4
    // as well as r14.
    f.c.r[4] = GT_SCRATCH;
    f.c.r[14] = GT_SCRATCH;
    f.c.r[13] = k0::F_0600A076;
}
void confirming(guest_fixture &f) {
    f.put16(xp::PAGE_PHASE, 2);
}
void join_done(guest_fixture &f) {
    // State 8 lets the row for 0x060615F8 run without any kernel call, which is why that row has
    // no allow list.
    f.put16(xp::JOIN_STATE, 8);
}
void fade_in_kept(guest_fixture &f) {
    // The entry at 0x06061778 is in the middle of the state 1 code, so the state word and the two
    // registers have to agree: r2 holds the address of JOIN_FADE_IN, r0 a pointer into scratch
    // memory.
    f.put16(xp::JOIN_STATE, 1);
    f.c.r[0] = GT_SCRATCH;
    f.c.r[2] = xp::JOIN_FADE_IN;
}
void cursor_idle(guest_fixture &f) {
    // Word +2 of the record at 6 takes the cursor routine along a path with no kernel calls,
    // matching a row without an allow list.
    f.put16(GT_SCRATCH + 2, 6);
}
void choice_tail(guest_fixture &f) {
    f.c.r[14] = GT_SCRATCH;
    // T is the SH-2's condition bit. An entry that follows a compare depends on it as much as on
    // any register, so this set-up and the two after it fix it explicitly: 1 here and in
    // normalised, 0 in stepped.
    f.c.t = 1;
    f.c.r[5] = 2;
}
void normalised(guest_fixture &f) {
    f.c.r[14] = GT_SCRATCH;
    f.c.t = 1;
}
void stepped(guest_fixture &f) {
    f.c.r[14] = GT_SCRATCH;
    f.c.t = 0;
    f.c.r[4] = 1;
}
void panel_after_test(guest_fixture &f) {
    // The panel routine keeps eight bytes of locals below its saved registers. Both entries into
    // its middle must lower r15 by that amount, or its epilogue would restore registers from the
    // wrong addresses.
    f.c.r[15] -= 8;
    f.c.r[14] = GT_SCRATCH;
    f.c.r[0] = 2;
}
void panel_tail(guest_fixture &f) {
    f.c.r[15] -= 8;
    f.c.r[14] = GT_SCRATCH;
    f.c.r[4] = GT_SCRATCH;
}

// One row per entry, in rising address order. A row for an address inside a routine names the
// saves set of the routine around it, and rows in the same routine carry the same pre: 4 for those
// within 0x06061A56, 5 within 0x06061CA6. A tail row lists its tail_to target in allow as well.
// Designated initialisers must follow the struct's member order, so a new row keeps addr, shape,
// saves, pre, tail_to, setup, allow, leaving out what it does not need.
const sh2_contract exp_rows[] = {
    {.addr = 0x06060000, .saves = xp::SAVES_06060000, .setup = main_live},
    {.addr = 0x06060004, .shape = C_CHAIN, .saves = xp::SAVES_06060000, .pre = 1},
    {.addr = 0x06060040,
     .saves = xp::SAVES_06060040,
     .setup = combo,
     .allow = {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_06005BE0, k0::F_0600A048, k0::F_06006314,
               k0::F_060043DC, k0::F_06006276, k0::F_0600D730, k0::F_060071D4, k0::F_0600413A}},
    {.addr = 0x0606016C, .saves = xp::SAVES_0606016C, .setup = exp_done},
    {.addr = 0x060606F4,
     .shape = C_MID,
     .saves = xp::SAVES_0606016C,
     .pre = 8,
     .setup = menu_joined,
     .allow = {k0::F_060084E4}},
    {.addr = 0x060608BC, .saves = xp::SAVES_060608BC, .allow = {k0::F_06007F68, k0::F_06007DBA}},
    {.addr = 0x06060918, .saves = xp::SAVES_06060918, .allow = {k0::F_06005D4C}},
    {.addr = 0x060609A8,
     .shape = C_TAIL,
     .saves = xp::SAVES_060609A8,
     .tail_to = k0::F_06005CCA,
     .setup = running,
     .allow = {k0::F_06005CCA}},
    {.addr = 0x060609EE,
     .shape = C_TAIL,
     .saves = xp::SAVES_060609A8,
     .pre = 3,
     .tail_to = k0::F_06005CCA,
     .setup = portrait_tail,
     .allow = {k0::F_06005CCA}},
    {.addr = 0x06060A06,
     .shape = C_TAIL,
     .saves = xp::SAVES_06060A06,
     .tail_to = k0::F_0600A076,
     .allow = {k0::F_0600A076}},
    {.addr = 0x06060A56,
     .shape = C_TAIL,
     .saves = xp::SAVES_06060A56,
     .tail_to = k0::F_0600A076,
     .allow = {k0::F_0600A076}},
    {.addr = 0x06060A58,
     .shape = C_TAIL,
     .saves = xp::SAVES_06060A56,
     .pre = 1,
     .tail_to = k0::F_0600A076,
     .allow = {k0::F_0600A076}},
    {.addr = 0x06060A78,
     .shape = C_TAIL,
     .saves = xp::SAVES_06060A56,
     .pre = 1,
     .tail_to = k0::F_0600A076,
     .setup = name_after_pos,
     .allow = {k0::F_0600A076}},
    {.addr = 0x06060AD0, .saves = xp::SAVES_06060AD0, .allow = {k0::F_0600A1EE, k0::F_0600A076}},
    {.addr = 0x06060B1C,
     .shape = C_MID,
     .saves = xp::SAVES_06060AD0,
     .pre = 2,
     .setup = record_at_scratch,
     .allow = {k0::F_0600A1EE, k0::F_0600A076}},
    {.addr = 0x06060B70, .saves = xp::SAVES_06060AD0, .allow = {k0::F_0600A1EE, k0::F_0600A076}},
    {.addr = 0x06060B7A,
     .shape = C_MID,
     .saves = xp::SAVES_06060AD0,
     .pre = 2,
     .setup = phase_zero,
     .allow = {k0::F_0600A1EE, k0::F_0600A076}},
    {.addr = 0x06060C28, .saves = xp::SAVES_06060AD0, .allow = {k0::F_0600A1EE, k0::F_0600A076}},
    {.addr = 0x06060CC8, .saves = xp::SAVES_06060AD0, .allow = {k0::F_0600A1EE, k0::F_0600A076}},
    {.addr = 0x06060CFE,
     .shape = C_MID,
     .saves = xp::SAVES_06060AD0,
     .pre = 2,
     .setup = record_at_scratch,
     .allow = {k0::F_0600A1EE, k0::F_0600A076}},
    {.addr = 0x06060D80, .setup = count_record},
    {.addr = 0x06060DA8, .setup = count_tail},
    {.addr = 0x06060DC6, .saves = xp::SAVES_06060DC6, .allow = {k0::F_0600A1EE, k0::F_0600A076}},
    {.addr = 0x06060DFE,
     .shape = C_MID,
     .saves = xp::SAVES_06060DC6,
     .pre = 3,
     .setup = points_frame,
     .allow = {k0::F_0600A1EE, k0::F_0600A076}},
    {.addr = 0x06060E5C,
     .shape = C_MID,
     .saves = xp::SAVES_06060DC6,
     .pre = 3,
     .setup = points_frame,
     .allow = {k0::F_0600A1EE, k0::F_0600A076}},
    {.addr = 0x06060EA2,
     .shape = C_MID,
     .saves = xp::SAVES_06060DC6,
     .pre = 3,
     .setup = points_last,
     .allow = {k0::F_0600A076}},
    {.addr = 0x06060EAE,
     .saves = xp::SAVES_06060EAE,
     .setup = confirming,
     .allow = {k0::F_06005E26, k0::F_0600A076}},
    {.addr = 0x06060FD6,
     .saves = xp::SAVES_06060FD6,
     .allow = {k0::F_060080C4, k0::F_06005E26, k0::F_0600A1EE, k0::F_0600A076}},
    {.addr = 0x0606129E, .saves = xp::SAVES_0606129E, .allow = {k0::F_0600AA64, k0::F_0600AB18}},
    {.addr = 0x06061424},
    {.addr = 0x060614F0,
     .saves = xp::SAVES_060614F0,
     .setup = combo,
     .allow = {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_0600A048, k0::F_06007128, k0::F_06006314,
               k0::F_060043DC, k0::F_06006276, k0::F_0600D730, k0::F_060071D4, k0::F_0600413A}},
    {.addr = 0x060615F8, .saves = xp::SAVES_060615F8, .setup = join_done},
    {.addr = 0x06061778, .shape = C_MID, .saves = xp::SAVES_060615F8, .pre = 9, .setup = fade_in_kept},
    {.addr = 0x06061990,
     .saves = xp::SAVES_06061990,
     .allow = {k0::F_0600A19A, k0::F_06005E26, k0::F_06005DC6, k0::F_06005D4C, k0::F_0600A076}},
    {.addr = 0x06061A56, .saves = xp::SAVES_06061A56, .setup = cursor_idle},
    {.addr = 0x06061B2C, .shape = C_MID, .saves = xp::SAVES_06061A56, .pre = 4, .setup = choice_tail},
    {.addr = 0x06061B58, .shape = C_MID, .saves = xp::SAVES_06061A56, .pre = 4, .setup = record_at_scratch},
    {.addr = 0x06061B94,
     .shape = C_MID,
     .saves = xp::SAVES_06061A56,
     .pre = 4,
     .setup = normalised,
     .allow = {k0::F_060080C4, k0::F_060080D8}},
    {.addr = 0x06061C5E, .shape = C_MID, .saves = xp::SAVES_06061A56, .pre = 4, .setup = stepped},
    {.addr = 0x06061CA6,
     .saves = xp::SAVES_06061CA6,
     .allow = {k0::F_0600A19A, k0::F_06005CB2, k0::F_0600A076}},
    {.addr = 0x06061CC6, .shape = C_MID, .saves = xp::SAVES_06061CA6, .pre = 5, .setup = panel_after_test},
    {.addr = 0x06061EA6,
     .shape = C_MID,
     .saves = xp::SAVES_06061CA6,
     .pre = 5,
     .setup = panel_tail,
     .allow = {k0::F_0600A076, k0::F_06005CCA}},
    {.addr = 0x06061F64, .saves = xp::SAVES_06061F64, .allow = {k0::F_06009124}},
};

// The number of rows goes in beside the module's own count of functions, so a routine added to the
// function table needs a row above.
TEST(ExpContract, EveryTableEntry) {
    contract_check(&exp_module, exp_rows, std::size(exp_rows), exp_func_count);
}

}  // namespace
