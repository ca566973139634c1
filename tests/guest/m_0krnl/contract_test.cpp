// The register contract of every entry of the kernel's function table.
#include <gtest/gtest.h>

#include <iterator>

#include "guest/m_0krnl/module.h"
#include "harness/guest_contract.h"

namespace {

// A count of 4 in R6 keeps the run short. Without it R6 would keep whatever value the harness
// starts it with.
void small_count(guest_fixture &f) {
    f.c.r[6] = 4;
}
void chain_head(guest_fixture &f) {
    f.put16(GT_SCRATCH + 30, 5);
}  // a chain to release
// The first table entry points at the stream's end routine, which has a row of its own below, so
// the decoder stops at its first code.
void lz_stream_end(guest_fixture &f) {
    f.put32(k0::LZ_STREAM_TABLE, k0::F_0600AC10);  // code 0 ends the stream
    contract_live(k0::F_0600AC10);
    f.c.r[5] = GT_SCRATCH;
}
// With the write pointer at the start of the batch list, no entry is waiting.
void lz_batch_empty(guest_fixture &f) {
    f.put32(k0::LZ_BATCH_WP, k0::LZ_BATCH);
}
// The row using this enters in the middle of the routine, so R8 and R6, which the skipped part
// would have set, are given here on top of the stream set-up.
void lz_loop(guest_fixture &f) {
    lz_stream_end(f);
    f.c.r[8] = k0::LZ_STREAM_TABLE;
    f.c.r[6] = GT_SCRATCH;
}
void lz_last_batch_entry(guest_fixture &f) {
    f.c.r[4] = 1;
}
// The address stored here must match the one in the allow list of the row for 0x06005AF0. Change
// both together.
void bios_vector_service(guest_fixture &f) {
    f.put32(k0::BIOS_SET_SH2_INT, 0x06000800u);
}
void off_axis(guest_fixture &f) {
    f.c.r[4] = 3;
    f.c.r[5] = 0xFFFFFFFBu;  // (3, -5): goes through the division
}
// This builds by hand the state the command shadow reset leaves: heads of 0xFFFF for empty, both
// write pointers at their starts, and the limit at slot 767. It also sets the list B pointer,
// which the walker appends through.
void walker_lists(guest_fixture &f) {
    for (uint32_t p = 0; p < k0::PRIO_COUNT; ++p) f.put16(k0::PRIO_TABLE + 4 * p, 0xFFFF);
    f.put32(k0::CMD_WP, k0::CMD_SHADOW);
    f.put32(k0::CMD_LIMIT, k0::CMD_SHADOW + 767 * 32);
    f.put32(k0::LINK_WP, k0::LINKS);
    f.put32(k0::LIST_B_WP, k0::LIST_B);
}

#include "contract_core2_setup.inc"
#include "contract_lib_setup.inc"

// Bit n stands for register Rn, so the mask is 0x3000. It has to stand before the rows that use
// it.
constexpr uint16_t R12_R13 = 1u << 12 | 1u << 13;

#include "contract_text_setup.inc"
#include "contract_cdaccess_setup.inc"

// Fields a row does not name keep their defaults. Rows that enter a routine midway are C_MID and
// reuse the saves mask of the routine they belong to: 0x0600AC10, 0x0600AC54 and 0x0600AC7C all
// use that of 0x0600ABCC. The included files add their rows inside this same array.
const sh2_contract kernel_rows[] = {
    {.addr = 0x06005AF0, .saves = k0::SAVES_06005AF0, .setup = bios_vector_service, .allow = {0x06000800}},
    {.addr = 0x06005B54},
    {.addr = 0x06005BE0},
    {.addr = 0x06005C04},
    {.addr = 0x06005C82, .saves = k0::SAVES_06005C82},
    {.addr = 0x06005C9A, .saves = k0::SAVES_06005C82},
    {.addr = 0x06005CB2, .saves = k0::SAVES_06005C82},
    {.addr = 0x06005CCA, .shape = C_TAIL, .tail_to = k0::F_0600FC9C},  // kind 0: the kind-0 draw
    {.addr = 0x06005D28, .saves = k0::SAVES_06005D28, .setup = chain_head},
    {.addr = 0x0600600E},
    {.addr = 0x0600938C},
    {.addr = 0x060093FA},
    {.addr = 0x06009478, .saves = k0::SAVES_06009478},
    {.addr = 0x060094F4, .saves = k0::SAVES_060094F4},
    {.addr = 0x06009540},
    {.addr = 0x06009570},
    {.addr = 0x06009586},
    {.addr = 0x06009724},
    {.addr = 0x06009732},
    {.addr = 0x06009740},
    {.addr = 0x06009764},
    {.addr = 0x06009772},
    {.addr = 0x06009784, .saves = k0::SAVES_06009784, .setup = off_axis},
    {.addr = 0x060098F4, .setup = small_count},
    {.addr = 0x06009908, .setup = small_count},
    {.addr = 0x06009930, .setup = small_count},
    {.addr = 0x06009976},
    {.addr = 0x060099FA, .setup = small_count},
    {.addr = 0x0600A74C, .saves = k0::SAVES_0600A74C, .setup = walker_lists},
    {.addr = 0x0600A7BC},
    {.addr = 0x0600ABCC, .saves = k0::SAVES_0600ABCC, .setup = lz_stream_end},
    {.addr = 0x0600AC10, .shape = C_MID, .saves = k0::SAVES_0600ABCC, .pre = 7},
    {.addr = 0x0600AC20, .saves = k0::SAVES_0600ABCC, .setup = lz_batch_empty},
    {.addr = 0x0600AC54, .shape = C_MID, .saves = k0::SAVES_0600ABCC, .pre = 7, .setup = lz_loop},
    {.addr = 0x0600AC7C, .shape = C_MID, .saves = k0::SAVES_0600ABCC, .pre = 7, .setup = lz_last_batch_entry},
    {.addr = 0x0600AC92, .may_change = R12_R13},  // sets the reference distance
#include "contract_core2.inc"
#include "contract_text.inc"
#include "contract_lib.inc"
#include "contract_cdaccess.inc"
};

// The module's function count goes in next to the number of rows, so the check can hold the two
// against each other.
TEST(KernelContract, EveryTableEntry) {
    contract_check(&m_0krnl_module, kernel_rows, std::size(kernel_rows), m_0krnl_func_count);
}

}  // namespace
