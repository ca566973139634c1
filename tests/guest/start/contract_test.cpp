// The register contract of every entry of START.BIN's function table.
#include <gtest/gtest.h>

#include <iterator>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/start/module.h"
#include "harness/guest_contract.h"

namespace {

constexpr uint32_t P1 = GT_SCRATCH + 0x100, P2 = GT_SCRATCH + 0x180;

// The frame loop ends after the frame in which the reset combination is pressed.
void reset_pressed(guest_fixture &f) {
    contract_live(0x06060004);
    f.stub_ret(k0::F_06007FF4, 1);
}
// The closing fade of the screen's step, then the results.
void closing(guest_fixture &f) {
    f.stub_ret(k0::F_06009B70, GT_SCRATCH);
    f.put8(GT_SCRATCH + 8, 1);
    f.put16(start::STATE, 5);
    f.put32(start::PLAYER_TASKS, P1);
    f.put32(start::PLAYER_TASKS + 4, P2);
    f.put16(P1 + 10, 2);
}
// A player choosing, the other joined on the next position: RIGHT moves past it.
void choosing(guest_fixture &f) {
    f.put32(start::PLAYER_TASKS, P1);
    f.put32(start::PLAYER_TASKS + 4, P2);
    f.put16(P1 + 2, 4);
    f.put16(P1 + 10, 1);
    f.put16(P2 + 8, 1);
    f.put16(P2 + 10, 1);
    f.put16(P2 + 12, 1);
    f.put8(k0::FREE_SELECT, 1);
    f.put16(start::INPUT_ON, 1);
    f.stub(k0::F_06007EAC, [&f](sh2_ctx &c) { f.put16(f.get32(c.r[15]) + 4, 0x0080); });
    f.c.r[4] = P1;
}
// Inside the player task's cursor step: R14 = the record, R0 = the index, R4 = the step.
void in_taken_check(guest_fixture &f) {
    choosing(f);
    f.c.r[14] = P1;
    f.c.r[0] = 0;
    f.c.r[4] = 1;
    f.put16(P1 + 12, 1);
}
void portraits(guest_fixture &) {
    contract_live(0x06060A58);
}
void caption_record(guest_fixture &f) {
    f.c.r[4] = GT_SCRATCH;
}
// A panel whose player is choosing: every drawing call.
void panel_choosing(guest_fixture &f) {
    f.put32(start::PLAYER_TASKS, P1);
    f.put16(P1 + 10, 1);
    f.c.r[4] = GT_SCRATCH;
}
// Inside a panel of a player not joined: R14 = the record, R3 = 4 n, R1 = 40, R13 = the prompt.
void in_prompt(guest_fixture &f) {
    f.c.r[15] -= 8;
    f.c.r[14] = GT_SCRATCH;
    f.c.r[3] = 40;
    f.c.r[1] = 40;
    f.c.r[13] = start::JOIN_PROMPT;
}

// The stage selection with the free selection on, left through the reset combination.
void stage_reset(guest_fixture &f) {
    f.put8(k0::FREE_SELECT, 1);
    f.stub_ret(k0::F_06007FF4, 1);
}
void stage_results(guest_fixture &f) {
    f.c.r[4] = k0::MATCH_ID;
    f.c.r[12] = 0xFFFFFFFFu;
    f.c.t = 1;
}
void stage_last_store(guest_fixture &f) {
    f.c.r[4] = k0::CHAR_RECORDS;
    f.c.r[0] = 0;
}
// The input state with RIGHT and LEFT newly pressed.
void stage_input(guest_fixture &f) {
    f.put16(start::STAGE_STATE, 4);
    f.stub(k0::F_06007EAC, [&f](sh2_ctx &c) { f.put16(f.get32(c.r[15]) + 4, 0x00C0); });
}
void stage_forward(guest_fixture &f) {
    f.put16(start::STAGE_PAD + 4, 0x0080);
    f.c.r[14] = start::STAGE_STATE;
    f.c.r[13] = start::STAGE_VALUE;
    f.c.r[12] = 0;
}
void in_caption(guest_fixture &f) {
    f.c.r[15] -= 8;
    f.c.r[14] = GT_SCRATCH;
}
void in_number(guest_fixture &f) {
    f.c.r[14] = GT_SCRATCH;
}
void in_number_buffer(guest_fixture &f) {
    f.c.r[15] -= 16;
    f.c.r[14] = GT_SCRATCH;
}

const sh2_contract start_rows[] = {
#include "contract_rows.inc"
};

TEST(StartContract, EveryTableEntry) {
    contract_check(&start_module, start_rows, std::size(start_rows), start_func_count);
}

}  // namespace
