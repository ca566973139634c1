// The register contract of every entry of DEMO.BIN's function table built so far.
#include <gtest/gtest.h>

#include <iterator>

#include "guest/demo/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_contract.h"

namespace {

// The state table as the disc has it: offsets from 0x06060176 of states 0..9.
void state_table(guest_fixture &f) {
    const uint16_t offs[10] = {30, 54, 74, 120, 140, 220, 236, 368, 374, 398};
    for (uint32_t k = 0; k < 10; ++k) f.put16(demo::STATE_TABLE + 2 * k, offs[k]);
}
// The loop: the button combination at the first loop head ends it in the next pass.
void combo(guest_fixture &f) {
    state_table(f);
    f.stub_ret(k0::F_06007FF4, 1);
}
// A state entry: the routine's locals below the frame, the combination at the next loop head.
void state_entry(guest_fixture &f) {
    combo(f);
    f.c.r[15] -= demo::MAIN_LOCALS;
}

// The library started, a player in slot 0 (its record at scratch).
void player(guest_fixture &f) {
    for (uint32_t i = 0; i < 32; ++i) f.put32(demo::SLOT_BITS + 4 * i, 1u << i);
    f.put32(demo::LIB_MAGIC, demo::LIB_STARTED);
    f.put32(demo::SLOT_MASK, 1);
    f.put32(demo::SLOT_TABLE, GT_SCRATCH);
    f.c.r[4] = demo::SLOT_TABLE;
    f.c.r[6] = GT_SCRATCH + 0x400;
    f.put32(GT_SCRATCH + 0x404, 0x60000);
}
void handle(guest_fixture &f) {
    f.put32(demo::SLOT_TABLE, GT_SCRATCH);
    f.c.r[4] = demo::SLOT_TABLE;
    f.c.r[0] = 0;
}

const sh2_contract demo_rows[] = {
    {.addr = 0x06060000, .saves = demo::SAVES_06060000, .setup = combo, .any_miss = true},
    {.addr = 0x06060004, .shape = C_CHAIN, .saves = demo::SAVES_06060000, .pre = 2, .setup = combo, .any_miss = true},
    {.addr = 0x06060194, .shape = C_MID, .saves = demo::SAVES_06060000, .pre = 8, .setup = state_entry, .any_miss = true},
    {.addr = 0x060601C0, .shape = C_MID, .saves = demo::SAVES_06060000, .pre = 8, .setup = state_entry, .any_miss = true},
    {.addr = 0x060601EE, .shape = C_MID, .saves = demo::SAVES_06060000, .pre = 8, .setup = state_entry, .any_miss = true},
    {.addr = 0x06060202, .shape = C_MID, .saves = demo::SAVES_06060000, .pre = 8, .setup = state_entry, .any_miss = true},
    {.addr = 0x06060252, .shape = C_MID, .saves = demo::SAVES_06060000, .pre = 8, .setup = state_entry, .any_miss = true},
    {.addr = 0x06061186, .shape = C_TAIL, .setup = handle, .any_miss = true},
    {.addr = 0x06061204, .shape = C_TAIL, .setup = handle, .any_miss = true},
    {.addr = 0x06061234, .shape = C_TAIL, .setup = handle, .any_miss = true},
    {.addr = 0x06061600, .saves = demo::SAVES_06061600},
    {.addr = 0x06061670},
    {.addr = 0x06061676},
    {.addr = 0x06061680},
    {.addr = 0x060616AC, .saves = demo::SAVES_060616AC, .setup = handle},
    {.addr = 0x060616DA, .saves = demo::SAVES_060616DA, .any_miss = true},
    {.addr = 0x060617C0, .saves = demo::SAVES_060617C0, .setup = player},
    {.addr = 0x06061802, .saves = demo::SAVES_06061802, .setup = player, .any_miss = true},
    {.addr = 0x06061878, .saves = demo::SAVES_06061878, .setup = player, .any_miss = true},
    {.addr = 0x06061A3A, .saves = demo::SAVES_06061A3A, .setup = player, .any_miss = true},
    {.addr = 0x06061CB4, .setup = handle},
    {.addr = 0x06061CBA, .setup = handle},
    {.addr = 0x06061CC0, .setup = handle},
    {.addr = 0x06061CC6, .setup = handle},
    {.addr = 0x06061CC8, .setup = handle},
};

TEST(DemoContract, EveryTableEntry) {
    contract_check(&demo_module, demo_rows, std::size(demo_rows), demo_func_count);
}

}  // namespace
