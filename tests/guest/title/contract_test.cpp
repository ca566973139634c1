// The register contract of every entry of TITLE.BIN's function table.
#include <gtest/gtest.h>

#include <iterator>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/title/module.h"
#include "harness/guest_contract.h"

namespace {

// The frame loop ends after the frame in which the reset combination is pressed.
void reset_pressed(guest_fixture &f) {
    contract_live(0x06060004);
    f.stub_ret(k0::F_06007FF4, 1);
}

// Callees hand back records and fade blocks the states can use.
void callees(guest_fixture &f) {
    f.stub_ret(k0::F_06009478, GT_SCRATCH + 0x100);
    f.stub_ret(k0::F_06009AE2, GT_SCRATCH);
    f.stub_ret(k0::F_06009B70, GT_SCRATCH);
    f.put32(title::PICTURE_TASK, GT_SCRATCH + 0x200);
}
// The closing fade: a state with a call.
void closing(guest_fixture &f) {
    callees(f);
    f.put16(title::STATE, 13);
}
// Inside the state machine: its locals under the saves and its registers.
void in_states(guest_fixture &f) {
    callees(f);
    f.c.r[15] -= 36;
    f.put16(f.c.r[15], 0);
    f.c.r[8] = title::PAD;
    f.c.r[9] = title::RESULT;
    f.c.r[10] = 1;
    f.c.r[11] = 0;
    f.c.r[12] = k0::TITLE_CURSOR;
    f.c.r[13] = title::TIMER;
    f.c.r[14] = title::STATE;
}

// A task handler's record in R4 (GT_SCRATCH, first run).
void task_record(guest_fixture &f) {
    f.c.r[4] = GT_SCRATCH;
}
// On a task's drawing path: R14 = the record, R4 = its object.
void in_task(guest_fixture &f) {
    f.c.r[14] = GT_SCRATCH;
    f.c.r[4] = GT_SCRATCH + 8;
}
// The last menu item with continues, the menu on: every path of the handler.
void last_item(guest_fixture &f) {
    f.put16(GT_SCRATCH + 8, 3);
    f.put16(title::MENU_ON, 1);
    f.put8(k0::CONTINUES_LEFT, 12);
}
void in_item(guest_fixture &f) {
    last_item(f);
    f.c.r[15] -= 52;
    f.c.r[14] = GT_SCRATCH;
    f.c.r[13] = 32;
}
// The box task past its first run, the menu on.
void box_record(guest_fixture &f) {
    f.c.r[4] = GT_SCRATCH;
    f.put16(GT_SCRATCH + 2, 1);
    f.put16(title::MENU_ON, 1);
}

const sh2_contract title_rows[] = {
#include "contract_rows.inc"
};

TEST(TitleContract, EveryTableEntry) {
    contract_check(&title_module, title_rows, std::size(title_rows), title_func_count);
}

}  // namespace
