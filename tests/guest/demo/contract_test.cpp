// The register contract of every entry of DEMO.BIN's function table built so far.
#include <gtest/gtest.h>

#include <iterator>

#include "guest/common/eng.h"
#include "guest/demo/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_contract.h"

namespace {

// The state table as the disc has it: offsets from 0x06060176 of states 0..9.
void state_table(guest_fixture &f) {
    // Each offset added to the base gives a code address: 30 leads to 0x06060194, 74 to
    // 0x060601C0, 120 to 0x060601EE, 140 to 0x06060202 and 220 to 0x06060252. Those five are the
    // state entries with rows of their own below.
    const uint16_t offs[10] = {30, 54, 74, 120, 140, 220, 236, 368, 374, 398};
    for (uint32_t k = 0; k < 10; ++k) f.put16(demo::STATE_TABLE + 2 * k, offs[k]);
}
// The loop: the button combination at the first loop head ends it in the next pass.
void combo(guest_fixture &f) {
    // The loop dispatches through this table, so it has to be in place before the run.
    state_table(f);
    // Without this fixed answer the main loop would have nothing to end it, and the row would not
    // return.
    f.stub_ret(k0::F_06007FF4, 1);
}
// A state entry: the routine's locals below the frame, the combination at the next loop head.
void state_entry(guest_fixture &f) {
    // Takes over the table and the stubbed combination, since a state entered directly still runs
    // on into the loop.
    combo(f);
    // The state rows enter past the prologue, so the space it would have reserved for locals is
    // taken here. The eight saved registers are declared apart from this, by .pre = 8.
    f.c.r[15] -= demo::MAIN_LOCALS;
}

// The library started, a player in slot 0 (its record at scratch).
void player(guest_fixture &f) {
    // One word for each of the 32 slots, with bit i for slot i. The shift is unsigned so that slot
    // 31 gives 0x80000000 without overflow.
    for (uint32_t i = 0; i < 32; ++i) f.put32(demo::SLOT_BITS + 4 * i, 1u << i);
    // Marks the library as started, for the routines that look at this word before they serve a
    // player.
    f.put32(demo::LIB_MAGIC, demo::LIB_STARTED);
    // Bit 0 alone is set: slot 0 is taken, which agrees with the record stored in the table on the
    // next line.
    f.put32(demo::SLOT_MASK, 1);
    f.put32(demo::SLOT_TABLE, GT_SCRATCH);
    // R4 gets the address of the slot word, while the word itself holds the record's address.
    f.c.r[4] = demo::SLOT_TABLE;
    // R6 points to a block 0x400 into scratch, clear of the record's fields used here; its second
    // word is filled in below.
    f.c.r[6] = GT_SCRATCH + 0x400;
    f.put32(GT_SCRATCH + 0x404, 0x60000);
}
// The least a handle routine needs: a record in slot 0 and the handle in R4. It sets neither the
// library's start word nor the slot mask; rows that need those use player. Most of the setups
// below build on it.
void handle(guest_fixture &f) {
    f.put32(demo::SLOT_TABLE, GT_SCRATCH);
    f.c.r[4] = demo::SLOT_TABLE;
    // R0 gets a known value too, for entries that use it before loading it.
    f.c.r[0] = 0;
}

// A file-source player: the handle in slot 0, its record at scratch with a file handle.
void file_player(guest_fixture &f) {
    // Starts from handle and fills the record fields that the file source reads: the file handle
    // at 376 and two different nonzero numbers at 380 and 404.
    handle(f);
    f.put32(GT_SCRATCH + 376, 0x777);
    f.put32(GT_SCRATCH + 404, 10);
    f.put32(GT_SCRATCH + 380, 20);
}
// A parameter block with every field set.
void params(guest_fixture &f) {
    // Six consecutive words, each nonzero and different from the others, so no field counts as
    // absent and no two can be mistaken for each other.
    for (uint32_t k = 0; k < 6; ++k) f.put32(GT_SCRATCH + 0x600 + 4 * k, 0x06068000 + k);
    f.c.r[4] = GT_SCRATCH + 0x600;
    // The same value that file_player stores as the file handle at record offset 376.
    f.c.r[5] = 0x777;
}
// A continuation with the handle (R0, R14) of a file player.
void new_handle(guest_fixture &f) {
    // For entries just after a call that returned the new handle: R0 still holds it as the result
    // and R14 as the saved copy, while R13 keeps the file handle that came in through R5.
    file_player(f);
    f.c.r[0] = demo::SLOT_TABLE;
    f.c.r[14] = demo::SLOT_TABLE;
    f.c.r[13] = 0x777;
}
// For entries past the point where the routine has moved its argument from R4 to R14. R4 keeps the
// handle as well, because file_player sets it.
void handle_in_r14(guest_fixture &f) {
    file_player(f);
    f.c.r[14] = demo::SLOT_TABLE;
}
// The ring's records: R5..R7 at scratch results, R12 = C, R14 = the handle, a chunk past the end.
void ring(guest_fixture &f) {
    // Gives the record a ring from 0x06068000 to 0x06070000, which is 0x8000 bytes. The ring
    // fields belong to C, which starts 56 bytes into the record, hence the sums 56 + 100 and 56 +
    // 104.
    handle(f);
    // Three separate result words, four bytes apart, so a store through one pointer cannot
    // overwrite another's result.
    f.c.r[5] = GT_SCRATCH + 0x700;
    f.c.r[6] = GT_SCRATCH + 0x704;
    f.c.r[7] = GT_SCRATCH + 0x708;
    f.put32(GT_SCRATCH + 56 + 104, 0x06070000);
    f.put32(GT_SCRATCH + 56 + 100, 0x06068000);
    // An operation is called through this record field, so it must hold a real entry address; left
    // at 0, the call would go to address 0.
    f.put32(GT_SCRATCH + 424, 0x06060936);  // the blocking read (a neutral stub)
}
// A continuation of the commit or the release: R12 = C, R14 = the handle.
void ring_mid(guest_fixture &f) {
    // Adds the registers that the skipped prologue would have loaded: C in R12 and the handle in
    // R14. Its rows declare four saves already made.
    ring(f);
    f.c.r[12] = GT_SCRATCH + 56;
    f.c.r[14] = demo::SLOT_TABLE;
}
// The pre-read's chain past 06061108: R14 = the handle.
void preread_chain(guest_fixture &f) {
    // The first two entries of this chain take ring alone, with the handle in R4; the later ones
    // need it in R14 already.
    ring(f);
    f.c.r[14] = demo::SLOT_TABLE;
}
void chunk_past_end(guest_fixture &f) {
    ring(f);
    // The chunk starts 4 bytes before the ring's end at 0x06070000 and is 10 bytes long, so it
    // runs 6 bytes over. That takes the path which ends in the jump to F_060645BC.
    f.c.r[5] = 0x06070000 - 4;
    f.c.r[6] = 10;
}
// For the entry at 0x060620F6, two saves into the routine at 0x060620EE, where R2 has to hold its
// constant already.
void parse_chain(guest_fixture &f) {
    handle(f);
    f.c.r[2] = 8;
}
// The serve routine's second entry: its locals below the frame, R13 = the handle, R4 = state 1.
void serve_state(guest_fixture &f) {
    // Enters the routine past its eight saves and its three words of locals, so the stack pointer
    // has to drop by those 12 bytes for the epilogue to find the saves.
    handle(f);
    f.c.r[15] -= 12;
    // Chooses the state directly, in place of the code before this entry that would have worked it
    // out.
    f.c.r[4] = 1;
    // T is an input as well: it keeps its value until an instruction sets it, so it is fixed here
    // to make the path the same on each run.
    f.c.t = 0;
}
// The audio stage's fragments: the locals below the frame, R13 = the handle, R14 = C, R11 = a header.
void audio_mid(guest_fixture &f) {
    // The fragments start behind eight saves and six words of locals. They address the record
    // through R12 and its C part through R14, so the two must stay 56 bytes apart.
    handle(f);
    f.c.r[15] -= 24;
    f.c.r[13] = demo::SLOT_TABLE;
    f.c.r[14] = GT_SCRATCH + 56;
    f.c.r[12] = GT_SCRATCH;
    f.c.r[11] = GT_SCRATCH + 0x800;
}
// The playback start's fragments: the mask word below the frame, R13 = the handle, R14 = C.
void start_mid(guest_fixture &f) {
    handle(f);
    // The stack pointer moves first; the word is then cleared at its new position, where the
    // fragment reads the saved mask. Cleared before the move, it would be the wrong word.
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], 0);
    f.c.r[13] = demo::SLOT_TABLE;
    f.c.r[14] = GT_SCRATCH + 56;
}
// The entry at 0x0606352A lies ten bytes into the routine at 0x06063520, so it finds these two
// addresses in registers instead of loading them itself.
void timer_regs(guest_fixture &f) {
    f.c.r[4] = demo::TIMER_HIGH;
    f.c.r[5] = demo::TIMER_LAST;
}
// The display step: its shared epilogue live, R4 = C at scratch; the fragments with R14 = C.
void display(guest_fixture &f) {
    // The step leaves through this shared epilogue, so it must run as real code: a neutral stub
    // would not restore the saved registers, and the check on them would fail.
    contract_live(demo::F_0606285C);
    f.c.r[4] = GT_SCRATCH + 56;
}
// R14 takes the copy of C that the skipped prologue would have made from R4.
void display_mid(guest_fixture &f) {
    display(f);
    f.c.r[14] = GT_SCRATCH + 56;
}
// The video stage's remainder path: the locals below the frame, R1 = a difference, R8 = an entry.
void video_mid(guest_fixture &f) {
    // Entered behind eight saves and five words of locals. R12 is the record, R14 its C part and
    // R13 the handle, as in audio_mid, but the fragment also needs a difference in R1 and an entry
    // in R8.
    handle(f);
    f.c.r[15] -= 20;
    f.c.r[1] = 0x100;
    f.c.r[8] = GT_SCRATCH + 0x800;
    f.c.r[11] = GT_SCRATCH + 0x700;
    f.c.r[12] = GT_SCRATCH;
    f.c.r[13] = demo::SLOT_TABLE;
    f.c.r[14] = GT_SCRATCH + 56;
    // A nonzero size that is larger than the difference of 0x100 in R1.
    f.put32(GT_SCRATCH + 56 + 112, 0x1000);
}
// Twelve words of frame under the single save that its row declares; the routine's epilogue adds
// these 48 bytes back.
void record_frame(guest_fixture &f) {
    f.c.r[15] -= 48;
}
// The BIOS services at a table entry (a neutral stub).
void bios(guest_fixture &f) {
    // These kernel words hold pointers to the services, and the code calls through them. Both get
    // the address of a small leaf of this module, so the call lands on a known entry.
    f.put32(k0::BIOS_SET_ORIX, 0x06061670);
    f.put32(k0::BIOS_CHG_MASK, 0x06061670);
}
// A player whose source operations are table entries (neutral stubs).
void ops(guest_fixture &f) {
    // Fills the operation fields of the record at 416 to 428. Each address is an entry with its
    // own row below, so the indirect calls and tail jumps go to known places; the row for
    // 0x06060C0C, for example, must end in a jump to 0x06060796, the operation at 416.
    handle(f);
    f.put32(GT_SCRATCH + 416, 0x06060796);
    f.put32(GT_SCRATCH + 420, 0x060607B4);
    f.put32(GT_SCRATCH + 424, 0x06060936);
    f.put32(GT_SCRATCH + 428, 0x06060738);
    f.c.r[5] = 4;
    f.c.r[6] = 0x280;
}
// For entries in the middle of the chain at 0x060610AA, which have already moved the handle to R14
// before they call an operation.
void ops_in_r14(guest_fixture &f) {
    ops(f);
    f.c.r[14] = demo::SLOT_TABLE;
}
// The time query's fragments: the 12-byte frame below the saves, R14 = the handle.
void time_mid(guest_fixture &f) {
    // The fragments follow two saves and a frame of three words. R0 is cleared because they start
    // where a result is expected in it.
    handle(f);
    f.c.r[15] -= 12;
    f.c.r[14] = demo::SLOT_TABLE;
    f.c.r[0] = 0;
}
// The stream switch: R12 = 32 past its push; the slot search at its last slot; the error tail's code.
void switch_32(guest_fixture &f) {
    // Two entries of the save sequence lie after the load of the slot count. Entered there, R12
    // must already be 32 or the search would run to a wrong limit.
    f.c.r[12] = 32;
}
// Slot 31 is the last one when the limit in R12 is 32, so the search ends after this pass and the
// row covers the way out of the loop.
void switch_slot(guest_fixture &f) {
    f.c.r[12] = 32;
    f.c.r[13] = 1;
    f.c.r[14] = 31;
    f.c.r[0] = 0;
}
// The error tail hands its code on in R4, so the entry is given one here; the row then expects the
// jump to F_06061600 with six saves undone.
void switch_error(guest_fixture &f) {
    f.c.r[4] = 0x605;
}
// A level of 9 is outside the accepted range, so the row takes the routine's rejecting path.
void level_out_of_range(guest_fixture &f) {
    handle(f);
    f.c.r[5] = 9;
}
// Two handles of one player (its header at scratch + 0x800); the comparison fragments with R13 = Sa,
// R14 = Sb; the readiness fragments with their two words below R15 and R5..R7 = S, C, H.
void same_player(guest_fixture &f) {
    // R4 and R5 hold the same handle, so both sides of the comparison reach one record and one
    // header and must compare as equal.
    handle(f);
    f.c.r[5] = demo::SLOT_TABLE;
    // The comparison follows this pointer, so it has to lead to memory in scratch, away from the
    // record itself.
    f.put32(GT_SCRATCH + demo::HEADER_PTR, GT_SCRATCH + 0x800);
}
// The fragments start after both handles have been resolved, so they take the two record addresses
// in R13 and R14 in place of the handles.
void compare_mid(guest_fixture &f) {
    same_player(f);
    f.c.r[13] = f.c.r[14] = GT_SCRATCH;
}
// These entries are reached with their frame already on the stack, and each one has to release it
// before returning. Without the drop, the return would leave the stack pointer too high.
void ready_mid(guest_fixture &f) {
    f.c.r[15] -= demo::READY_FRAME;
    f.c.r[4] = demo::SLOT_TABLE;
    // The record, its C part 56 bytes in and the header stay in R5 to R7 across the fragments; the
    // handle stays in R4.
    f.c.r[5] = GT_SCRATCH;
    f.c.r[6] = GT_SCRATCH + 56;
    f.c.r[7] = GT_SCRATCH + 0x800;
}
// A player with its header at scratch + 0x800, chunk 0 asked for.
void chunk0(guest_fixture &f) {
    // Chunk 0 is the lowest index, and the header pointer is set because the chunk is looked up
    // through the header.
    handle(f);
    f.c.r[5] = 0;
    f.put32(GT_SCRATCH + demo::HEADER_PTR, GT_SCRATCH + 0x800);
}
// A finished frame: the handler flushes it.
void frame_done(guest_fixture &f) {
    // Sets bit 1 alone, the flag that sends the handler down its flushing path and so to the
    // kernel calls its row allows.
    f.put8(k0::FRAME_FLAGS, 2);
}
// The pause's rotation: R12 = S, R13 = C, R14 = the handle, R11 = a header, a ring size.
void pause_mid(guest_fixture &f) {
    // Joins the routine after seven saves, with its working registers loaded: the record in R12, C
    // in R13, the handle in R14 and a header in R11.
    handle(f);
    f.c.r[14] = demo::SLOT_TABLE;
    f.c.r[12] = GT_SCRATCH;
    f.c.r[13] = GT_SCRATCH + 56;
    f.c.r[11] = GT_SCRATCH + 0x800;
    // The ring size is used as a divisor, so it must not be 0; the row allows the kernel's
    // remainder routine for this reason.
    f.put32(GT_SCRATCH + 56 + 128, 0x1000);
    // R0, R3 and R4 are live at this entry, so each gets a different small value to make the run
    // repeatable.
    f.c.r[0] = 38;
    f.c.r[3] = 10;
    f.c.r[4] = 20;
}

#include "contract_cinepak_setup.inc"

// One row for each entry address. saves names the registers the routine pushes, and pre tells how
// many of them are already on the stack at that entry. Consecutive pushes are two bytes apart, so
// 0x060613F4 to 0x06061402 are eight entries with pre from 0 to 7. C_CHAIN rows enter among the
// pushes, C_MID rows in the body, which is why their setups lower R15 and load registers; C_TAIL
// rows leave by a jump, to tail_to where it is given. allow lists the kernel routines a row may
// call. A new entry with live registers needs a setup that supplies them.
const sh2_contract demo_rows[] = {
    {.addr = 0x06060000,
     .saves = demo::SAVES_06060000,
     .setup = combo,
     .allow = {k0::F_060060E8, k0::F_0600938C, k0::F_06006314, k0::F_060043DC, k0::F_0600920C, k0::F_06006276,
               k0::F_0600D730, k0::F_060071D4, k0::F_06009362, k0::F_0600413A}},
    {.addr = 0x06060004,
     .shape = C_CHAIN,
     .saves = demo::SAVES_06060000,
     .pre = 2,
     .setup = combo,
     .allow = {k0::F_060060E8, k0::F_0600938C, k0::F_06006314, k0::F_060043DC, k0::F_0600920C, k0::F_06006276,
               k0::F_0600D730, k0::F_060071D4, k0::F_06009362, k0::F_0600413A}},
    {.addr = 0x06060194,
     .shape = C_MID,
     .saves = demo::SAVES_06060000,
     .pre = 8,
     .setup = state_entry,
     .allow = {k0::F_060094F4, k0::F_06009478, k0::F_060071E4, k0::F_0600D730, k0::F_060071D4, k0::F_060043DC,
               k0::F_06006276, k0::F_06009362, k0::F_0600413A}},
    {.addr = 0x060601C0,
     .shape = C_MID,
     .saves = demo::SAVES_06060000,
     .pre = 8,
     .setup = state_entry,
     .allow = {k0::F_0600D730, k0::F_060071D4, k0::F_060043DC, k0::F_06006276, k0::F_06009362,
               k0::F_0600413A}},
    {.addr = 0x060601EE,
     .shape = C_MID,
     .saves = demo::SAVES_06060000,
     .pre = 8,
     .setup = state_entry,
     .allow = {k0::F_060071E4, k0::F_0600626A, k0::F_06007F2C, k0::F_0600D730, k0::F_060071D4, k0::F_060043DC,
               k0::F_06006276, k0::F_06009362, k0::F_0600413A}},
    {.addr = 0x06060202,
     .shape = C_MID,
     .saves = demo::SAVES_06060000,
     .pre = 8,
     .setup = state_entry,
     .allow = {k0::F_06007F2C, k0::F_0600D730, k0::F_060071D4, k0::F_060043DC, k0::F_06006276, k0::F_06009362,
               k0::F_0600413A}},
    {.addr = 0x06060252,
     .shape = C_MID,
     .saves = demo::SAVES_06060000,
     .pre = 8,
     .setup = state_entry,
     .allow = {k0::F_060071E4, k0::F_060086D4, k0::F_0600D730, k0::F_060071D4, k0::F_060043DC, k0::F_06006276,
               k0::F_06009362, k0::F_0600413A}},
    {.addr = 0x06060354, .saves = demo::SAVES_06060354, .allow = {k0::F_06005CB2}},
    {.addr = 0x060603F4, .saves = demo::SAVES_060603F4, .allow = {k0::F_06013F82}},
    {.addr = 0x0606040C, .saves = demo::SAVES_0606040C},
    {.addr = 0x0606041E,
     .saves = demo::SAVES_0606041E,
     .setup = bios,
     .allow = {k0::F_06004130, k0::F_060072B6, k0::F_06005AF0, k0::F_06009540, k0::F_06009724,
               k0::F_06005EFC}},
    {.addr = 0x0606046E, .saves = demo::SAVES_0606046E, .setup = bios},
    {.addr = 0x06060498,
     .saves = demo::SAVES_06060498,
     .setup = frame_done,
     .allow = {k0::F_06005F30, k0::F_0600731A, k0::F_060095D8, k0::F_06012E7A, k0::F_06013F82}},
    {.addr = 0x0606054C, .saves = demo::SAVES_0606054C, .setup = params},
    {.addr = 0x06060606,
     .shape = C_MID,
     .saves = demo::SAVES_0606054C,
     .pre = 3,
     .setup = new_handle,
     .allow = {k0::F_060128E4, k0::F_06012FFE, k0::F_06012F44}},
    {.addr = 0x06060678, .saves = demo::SAVES_06060678, .setup = file_player},
    {.addr = 0x060606DE, .saves = demo::SAVES_060606DE, .setup = params},
    {.addr = 0x060606F4, .shape = C_MID, .saves = demo::SAVES_060606DE, .pre = 1, .setup = record_frame},
    {.addr = 0x06060738,
     .shape = C_TAIL,
     .tail_to = k0::F_06012FFE,
     .setup = file_player,
     .allow = {k0::F_06012FFE}},
    {.addr = 0x0606075C, .saves = demo::SAVES_0606075C, .setup = file_player, .allow = {k0::F_06012C86}},
    {.addr = 0x06060796, .shape = C_TAIL, .tail_to = demo::F_06061CC8, .setup = handle},
    {.addr = 0x060607B4, .saves = demo::SAVES_060607B4, .setup = file_player},  // calls, then a tail jump
    {.addr = 0x060607DE, .saves = demo::SAVES_060607DE, .setup = file_player},
    {.addr = 0x06060936, .saves = demo::SAVES_06060936, .setup = file_player},
    {.addr = 0x060609DE,
     .shape = C_TAIL,
     .tail_to = k0::F_06012F44,
     .setup = file_player,
     .allow = {k0::F_06012F44}},
    {.addr = 0x060609EE,
     .shape = C_TAIL,
     .tail_to = k0::F_06012F44,
     .setup = file_player,
     .allow = {k0::F_06012F44}},
    {.addr = 0x06060A40, .saves = demo::SAVES_06060A40},
    {.addr = 0x06060A58, .saves = demo::SAVES_06060A5A, .setup = params},
    {.addr = 0x06060A5A, .saves = demo::SAVES_06060A5A, .setup = params},
    {.addr = 0x06060A5C, .shape = C_CHAIN, .saves = demo::SAVES_06060A5A, .pre = 1, .setup = params},
    {.addr = 0x06060B1C, .shape = C_MID, .saves = demo::SAVES_06060A5A, .pre = 3, .setup = new_handle},
    {.addr = 0x06060B3C, .saves = demo::SAVES_06060B3C, .setup = file_player},
    {.addr = 0x06060B7A, .shape = C_MID, .saves = demo::SAVES_06060B3C, .pre = 2, .setup = handle_in_r14},
    {.addr = 0x06060A54, .shape = C_TAIL, .tail_to = demo::F_060617C0},
    {.addr = 0x06060B96, .saves = demo::SAVES_06060B96, .setup = ops},
    {.addr = 0x06060BEA, .shape = C_TAIL, .tail_to = demo::F_06061802},
    {.addr = 0x06060C0C, .shape = C_TAIL, .tail_to = 0x06060796, .setup = ops},
    {.addr = 0x06060C28, .shape = C_TAIL, .tail_to = demo::F_06061E2C, .setup = handle},
    {.addr = 0x06060C3A, .shape = C_TAIL, .tail_to = demo::F_0606204C, .setup = handle},
    {.addr = 0x06060C4E,
     .shape = C_TAIL,
     .saves = demo::SAVES_06060C3A,
     .pre = 1,
     .tail_to = demo::F_0606204C,
     .setup = handle},
    {.addr = 0x06060C6C, .saves = demo::SAVES_06060C6C, .setup = handle},
    {.addr = 0x06060C70, .shape = C_CHAIN, .saves = demo::SAVES_06060C6C, .pre = 1, .setup = handle_in_r14},
    {.addr = 0x06060C8A, .shape = C_MID, .saves = demo::SAVES_06060C6C, .pre = 2, .setup = time_mid},
    {.addr = 0x06060CB4, .shape = C_MID, .saves = demo::SAVES_06060C6C, .pre = 2, .setup = time_mid},
    {.addr = 0x06060CBE, .shape = C_MID, .saves = demo::SAVES_06060C6C, .pre = 2, .setup = time_mid},
    {.addr = 0x06060CE6, .shape = C_MID, .saves = demo::SAVES_06060C6C, .pre = 2, .setup = time_mid},
    {.addr = 0x06060CF0, .shape = C_TAIL, .tail_to = demo::F_06060D04},
    {.addr = 0x06060CFE, .shape = C_TAIL, .tail_to = demo::F_06060D04},
    {.addr = 0x06060D04, .saves = demo::SAVES_06060D04, .setup = level_out_of_range},
    {.addr = 0x06060D3C, .shape = C_TAIL, .tail_to = demo::F_060624D8, .setup = handle},
    {.addr = 0x06060D54, .shape = C_TAIL, .tail_to = demo::F_060624F4, .setup = handle},
    {.addr = 0x06060D82, .saves = demo::SAVES_06060D82},  // calls, then a tail jump
    {.addr = 0x06060D84,
     .shape = C_CHAIN,
     .saves = demo::SAVES_06060D82,
     .pre = 1},  // calls, then a tail jump
    {.addr = 0x06060D86,
     .shape = C_CHAIN,
     .saves = demo::SAVES_06060D82,
     .pre = 2},  // calls, then a tail jump
    {.addr = 0x06060D88,
     .shape = C_CHAIN,
     .saves = demo::SAVES_06060D82,
     .pre = 3},  // calls, then a tail jump
    {.addr = 0x06060D8C,
     .shape = C_CHAIN,
     .saves = demo::SAVES_06060D82,
     .pre = 4,
     .setup = switch_32},  // calls, then a tail jump
    {.addr = 0x06060D8E,
     .shape = C_CHAIN,
     .saves = demo::SAVES_06060D82,
     .pre = 5,
     .setup = switch_32},  // calls, then a tail jump
    {.addr = 0x06060DA8,
     .shape = C_MID,
     .saves = demo::SAVES_06060D82,
     .pre = 6,
     .setup = switch_slot},  // calls, then a tail jump
    {.addr = 0x06060DFE,
     .shape = C_TAIL,
     .saves = demo::SAVES_06060D82,
     .pre = 6,
     .tail_to = demo::F_06061600,
     .setup = switch_error},
    {.addr = 0x06060E3A, .saves = demo::SAVES_06060E3A, .setup = ops},
    {.addr = 0x06060E5C,
     .shape = C_TAIL,
     .saves = demo::SAVES_06060E3A,
     .pre = 1,
     .tail_to = demo::F_06061600},
    {.addr = 0x06060E78, .shape = C_TAIL, .tail_to = 0x06060738, .setup = ops},
    {.addr = 0x06060EB0, .saves = demo::SAVES_06060EB0, .setup = handle},
    {.addr = 0x06060EB4, .shape = C_CHAIN, .saves = demo::SAVES_06060EB0, .pre = 1, .setup = handle},
    {.addr = 0x06060EB6, .shape = C_CHAIN, .saves = demo::SAVES_06060EB0, .pre = 2, .setup = handle},
    {.addr = 0x06060EFA, .saves = demo::SAVES_06060EFA, .setup = handle},
    {.addr = 0x06060F30,
     .shape = C_TAIL,
     .saves = demo::SAVES_06060F30,
     .tail_to = demo::F_06061CC0,
     .setup = handle},
    {.addr = 0x06060F44,
     .shape = C_TAIL,
     .saves = demo::SAVES_06060F30,
     .pre = 1,
     .tail_to = demo::F_06061CC0,
     .setup = handle},
    {.addr = 0x06060F50, .saves = demo::SAVES_06060F50, .setup = handle},
    {.addr = 0x06060FB0, .saves = demo::SAVES_06060FB0, .setup = handle},
    {.addr = 0x06060FDE, .saves = demo::SAVES_06060FDE, .setup = handle},
    {.addr = 0x06061030, .shape = C_TAIL, .tail_to = demo::F_06061670},
    {.addr = 0x06061036, .shape = C_TAIL, .tail_to = demo::F_06061676},
    {.addr = 0x06061042, .saves = demo::SAVES_06061042, .setup = ops},
    {.addr = 0x06061084, .shape = C_TAIL, .tail_to = demo::F_06061B34, .setup = handle},
    {.addr = 0x060610AA, .shape = C_TAIL, .saves = demo::SAVES_060610AA, .tail_to = 0x06060936, .setup = ops},
    {.addr = 0x060610AC,
     .shape = C_TAIL,
     .saves = demo::SAVES_060610AA,
     .pre = 1,
     .tail_to = 0x06060936,
     .setup = ops_in_r14},
    {.addr = 0x060610C4,
     .shape = C_TAIL,
     .saves = demo::SAVES_060610AA,
     .pre = 2,
     .tail_to = 0x06060936,
     .setup = ops_in_r14},
    {.addr = 0x060610D8,
     .shape = C_TAIL,
     .saves = demo::SAVES_060610AA,
     .pre = 2,
     .tail_to = 0x06060936,
     .setup = ops_in_r14},
    {.addr = 0x060610FE},  // the memory source's operations: leaves
    {.addr = 0x06061102},
    {.addr = 0x06061106, .saves = demo::SAVES_06061106, .setup = ring},
    {.addr = 0x06061108, .shape = C_CHAIN, .saves = demo::SAVES_06061106, .pre = 1, .setup = ring},
    {.addr = 0x0606110C, .shape = C_CHAIN, .saves = demo::SAVES_06061106, .pre = 2, .setup = preread_chain},
    {.addr = 0x0606110E, .shape = C_CHAIN, .saves = demo::SAVES_06061106, .pre = 3, .setup = preread_chain},
    {.addr = 0x06061110, .shape = C_CHAIN, .saves = demo::SAVES_06061106, .pre = 4, .setup = preread_chain},
    {.addr = 0x06061186, .shape = C_TAIL, .setup = handle},
    {.addr = 0x06061204, .shape = C_TAIL, .setup = handle, .any_miss = true},
    {.addr = 0x06061220},
    {.addr = 0x06061234, .shape = C_TAIL, .setup = handle},
    {.addr = 0x06061250, .saves = demo::SAVES_06061250, .setup = chunk0, .allow = {k0::F_0601B86C}},
    {.addr = 0x060613F4, .saves = demo::SAVES_060613F4, .setup = chunk0, .allow = {k0::F_0601B86C}},
    {.addr = 0x060613F6,
     .shape = C_CHAIN,
     .saves = demo::SAVES_060613F4,
     .pre = 1,
     .setup = chunk0,
     .allow = {k0::F_0601B86C}},
    {.addr = 0x060613F8,
     .shape = C_CHAIN,
     .saves = demo::SAVES_060613F4,
     .pre = 2,
     .setup = chunk0,
     .allow = {k0::F_0601B86C}},
    {.addr = 0x060613FA,
     .shape = C_CHAIN,
     .saves = demo::SAVES_060613F4,
     .pre = 3,
     .setup = chunk0,
     .allow = {k0::F_0601B86C}},
    {.addr = 0x060613FC,
     .shape = C_CHAIN,
     .saves = demo::SAVES_060613F4,
     .pre = 4,
     .setup = chunk0,
     .allow = {k0::F_0601B86C}},
    {.addr = 0x060613FE,
     .shape = C_CHAIN,
     .saves = demo::SAVES_060613F4,
     .pre = 5,
     .setup = chunk0,
     .allow = {k0::F_0601B86C}},
    {.addr = 0x06061400,
     .shape = C_CHAIN,
     .saves = demo::SAVES_060613F4,
     .pre = 6,
     .setup = chunk0,
     .allow = {k0::F_0601B86C}},
    {.addr = 0x06061402,
     .shape = C_CHAIN,
     .saves = demo::SAVES_060613F4,
     .pre = 7,
     .setup = chunk0,
     .allow = {k0::F_0601B86C}},
    {.addr = 0x06061600, .saves = demo::SAVES_06061600},
    {.addr = 0x06061670},
    {.addr = 0x06061676},
    {.addr = 0x06061680},
    {.addr = 0x060616AC, .saves = demo::SAVES_060616AC, .setup = handle},
    {.addr = 0x060616DA, .saves = demo::SAVES_060616DA, .allow = {k0::F_0601C054}},
    {.addr = 0x060617C0, .saves = demo::SAVES_060617C0, .setup = player},
    {.addr = 0x06061802, .saves = demo::SAVES_06061802, .setup = player},
    {.addr = 0x06061878, .saves = demo::SAVES_06061878, .setup = player, .allow = {k0::F_0601BC88}},
    {.addr = 0x06061A3A, .saves = demo::SAVES_06061A3A, .setup = player},
    {.addr = 0x06061AC0, .setup = ring},
    {.addr = 0x06061B34, .saves = demo::SAVES_06061B34, .setup = ring},
    {.addr = 0x06061B58, .shape = C_MID, .saves = demo::SAVES_06061B34, .pre = 4, .setup = ring_mid},
    {.addr = 0x06061B94, .shape = C_MID, .saves = demo::SAVES_06061B34, .pre = 4, .setup = ring_mid},
    {.addr = 0x06061BC8, .shape = C_TAIL, .tail_to = demo::F_060645BC, .setup = chunk_past_end},
    {.addr = 0x06061C10, .saves = demo::SAVES_06061C10, .setup = ring},
    {.addr = 0x06061C5E, .shape = C_MID, .saves = demo::SAVES_06061C10, .pre = 4, .setup = ring_mid},
    {.addr = 0x06061C82, .shape = C_TAIL, .tail_to = demo::F_06061C10, .setup = ring},
    {.addr = 0x06061CB4, .setup = handle},
    {.addr = 0x06061CBA, .setup = handle},
    {.addr = 0x06061CC0, .setup = handle},
    {.addr = 0x06061CC6, .setup = handle},
    {.addr = 0x06061CC8, .setup = handle},
    {.addr = 0x06061CD4, .saves = demo::SAVES_06061CD4, .setup = handle},
    {.addr = 0x06061DF0, .saves = demo::SAVES_06061DF0, .setup = handle},
    {.addr = 0x06061E2C, .saves = demo::SAVES_06061E2C, .setup = handle},
    {.addr = 0x06061E52, .saves = demo::SAVES_06061E52, .setup = handle},
    {.addr = 0x06061EA6,
     .shape = C_MID,
     .saves = demo::SAVES_06061E52,
     .pre = 7,
     .setup = pause_mid,
     .allow = {k0::F_0601B86C}},
    {.addr = 0x06061F6E, .saves = demo::SAVES_06061F6E, .setup = handle},
    {.addr = 0x0606204C, .saves = demo::SAVES_0606204C, .setup = handle},
    {.addr = 0x060620D0, .shape = C_MID, .saves = demo::SAVES_0606204C, .pre = 1},
    {.addr = 0x060620EE, .saves = demo::SAVES_060620EE, .setup = handle},
    {.addr = 0x060620F6, .shape = C_CHAIN, .saves = demo::SAVES_060620EE, .pre = 2, .setup = parse_chain},
    {.addr = 0x06062390, .saves = demo::SAVES_06062390, .setup = handle},
    {.addr = 0x06062428, .shape = C_MID, .saves = demo::SAVES_06062390, .pre = 3, .setup = start_mid},
    {.addr = 0x06062452, .shape = C_MID, .saves = demo::SAVES_06062390, .pre = 3, .setup = start_mid},
    {.addr = 0x06062480, .shape = C_MID, .saves = demo::SAVES_06062390, .pre = 3, .setup = start_mid},
    {.addr = 0x0606249C, .setup = handle},
    {.addr = 0x060624D0, .setup = handle},
    {.addr = 0x060624D8, .setup = handle},
    {.addr = 0x060624F4, .setup = handle},
    {.addr = 0x06062514, .setup = handle},
    {.addr = 0x0606251E, .setup = handle},
    {.addr = 0x06062528, .setup = handle},
    {.addr = 0x06062532, .setup = handle},
    {.addr = 0x0606253A, .saves = demo::SAVES_0606253A, .setup = same_player},
    {.addr = 0x06062568, .shape = C_MID, .saves = demo::SAVES_0606253A, .pre = 3, .setup = compare_mid},
    {.addr = 0x06062588, .shape = C_MID, .saves = demo::SAVES_0606253A, .pre = 3, .setup = compare_mid},
    {.addr = 0x060625A4, .shape = C_MID, .saves = demo::SAVES_0606253A, .pre = 3, .setup = compare_mid},
    {.addr = 0x060625CC, .shape = C_MID, .saves = demo::SAVES_0606253A, .pre = 3, .setup = compare_mid},
    {.addr = 0x060625E4, .saves = demo::SAVES_060625E4, .setup = same_player},
    {.addr = 0x06062682},
    {.addr = 0x06062688},
    {.addr = 0x06062698},
    {.addr = 0x060626A8, .setup = ready_mid},
    {.addr = 0x060626C8, .setup = ready_mid},
    {.addr = 0x060626DC, .setup = ready_mid},
    {.addr = 0x060626EC, .setup = ready_mid},
    {.addr = 0x060626F0, .setup = ready_mid},
    {.addr = 0x06062770, .setup = ready_mid},
    {.addr = 0x06062776, .saves = demo::SAVES_06062776},
    {.addr = 0x06062794},
    {.addr = 0x060627B8, .setup = handle},
    {.addr = 0x060627D0},
    {.addr = 0x060627D6},
    {.addr = 0x060627E8, .saves = demo::SAVES_060627E8, .setup = display},
    {.addr = 0x060627F0, .shape = C_CHAIN, .saves = demo::SAVES_060627E8, .pre = 2, .setup = display_mid},
    {.addr = 0x06062810, .shape = C_MID, .saves = demo::SAVES_060627E8, .pre = 3, .setup = display_mid},
    {.addr = 0x0606285C, .shape = C_MID, .saves = demo::SAVES_060627E8, .pre = 3},
    {.addr = 0x0606287C, .saves = demo::SAVES_0606287C, .setup = handle},
    {.addr = 0x060628C6, .saves = demo::SAVES_060628C6, .setup = handle, .allow = {k0::F_0601B86C}},
    {.addr = 0x06062970, .shape = C_MID, .saves = demo::SAVES_060628C6, .pre = 8, .setup = audio_mid},
    {.addr = 0x06062AE8,
     .shape = C_MID,
     .saves = demo::SAVES_060628C6,
     .pre = 8,
     .setup = audio_mid,
     .allow = {k0::F_06012350}},
    {.addr = 0x06062BC4, .shape = C_MID, .saves = demo::SAVES_060628C6, .pre = 8, .setup = audio_mid},
    {.addr = 0x06062CFE, .saves = demo::SAVES_06062CFE, .setup = handle},
    {.addr = 0x06062E48, .setup = handle},
    {.addr = 0x06062ECE, .saves = demo::SAVES_06062ECE, .setup = handle, .allow = {k0::F_0601B86C}},
    {.addr = 0x06062F68,
     .shape = C_MID,
     .saves = demo::SAVES_06062ECE,
     .pre = 8,
     .setup = video_mid,
     .allow = {k0::F_0601B86C}},
    {.addr = 0x06063210, .saves = demo::SAVES_06063210, .setup = handle},
    {.addr = 0x0606327A, .shape = C_MID, .saves = demo::SAVES_06063210, .pre = 8, .setup = serve_state},
    {.addr = 0x06063504},
    {.addr = 0x06063520, .shape = C_TAIL, .tail_to = demo::F_06063572},
    {.addr = 0x0606352A, .shape = C_TAIL, .tail_to = demo::F_06063572, .setup = timer_regs},
#include "contract_cinepak.inc"
};

TEST(DemoContract, EveryTableEntry) {
    // std::size also counts the rows that come from the included file, so they need no count of
    // their own. The module's function count goes along with it, to hold the rows against the
    // table the test is named for.
    contract_check(&demo_module, demo_rows, std::size(demo_rows), demo_func_count);
}

}  // namespace
