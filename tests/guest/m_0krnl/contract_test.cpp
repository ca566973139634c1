// The register contract of every entry of the kernel's function table.
#include <gtest/gtest.h>

#include <iterator>

#include "guest/m_0krnl/module.h"
#include "harness/guest_contract.h"

namespace {

void small_count(guest_fixture &f) { f.c.r[6] = 4; }
void chain_head(guest_fixture &f) { f.put16(GT_SCRATCH + 30, 5); }  // a chain to release
void lz_stream_end(guest_fixture &f) {
    f.put32(k0::LZ_STREAM_TABLE, k0::LZ_STREAM_END);  // code 0 ends the stream
    contract_live(k0::LZ_STREAM_END);
    f.c.r[5] = GT_SCRATCH;
}
void lz_batch_empty(guest_fixture &f) { f.put32(k0::LZ_BATCH_WP, k0::LZ_BATCH); }
void lz_loop(guest_fixture &f) {
    lz_stream_end(f);
    f.c.r[8] = k0::LZ_STREAM_TABLE;
    f.c.r[6] = GT_SCRATCH;
}
void lz_last_batch_entry(guest_fixture &f) { f.c.r[4] = 1; }
void bios_vector_service(guest_fixture &f) { f.put32(k0::BIOS_SET_SH2_INT, 0x06000800u); }
void off_axis(guest_fixture &f) {
    f.c.r[4] = 3;
    f.c.r[5] = 0xFFFFFFFBu;  // (3, -5): goes through the division
}
void walker_lists(guest_fixture &f) {
    for (uint32_t p = 0; p < k0::PRIO_COUNT; ++p) f.put16(k0::PRIO_TABLE + 4 * p, 0xFFFF);
    f.put32(k0::CMD_WP, k0::CMD_SHADOW);
    f.put32(k0::CMD_LIMIT, k0::CMD_SHADOW + 767 * 32);
    f.put32(k0::LINK_WP, k0::LINKS);
    f.put32(k0::LIST_B_WP, k0::LIST_B);
}

constexpr uint16_t R12_R13 = 1u << 12 | 1u << 13;

// clang-format off
const sh2_contract kernel_rows[] = {
    // addr       shape   saves                         n  pre may_change tail_to  setup
    {0x06005AF0, C_RET,  {C_PR},                       1, 0, 0, 0, bios_vector_service, {0x06000800}},
    {0x06005B54, C_RET,  {},                           0},
    {0x06005BE0, C_RET,  {},                           0},
    {0x06005C04, C_RET,  {},                           0},
    {0x06005C82, C_RET,  {C_PR},                       1},
    {0x06005C9A, C_RET,  {C_PR},                       1},
    {0x06005CB2, C_RET,  {C_PR},                       1},
    {0x06005CCA, C_TAIL, {},                           0, 0, 0, k0::DRAW_KIND0, nullptr,
     {k0::DRAW_KIND0, k0::DRAW_KIND1, k0::DRAW_KIND2, k0::DRAW_KIND3}},
    {0x06005D28, C_RET,  {C_PR, 4},                    2, 0, 0, 0, chain_head, {k0::SLOT_RELEASE}},
    {0x0600600E, C_RET,  {},                           0},
    {0x0600938C, C_RET,  {},                           0},
    {0x060093FA, C_RET,  {},                           0},
    {0x06009478, C_RET,  {14, 12, 11, 10, 9},          5},
    {0x060094F4, C_RET,  {C_PR},                       1, 0, 0, 0, nullptr, {k0::RT_SMOD}},
    {0x06009540, C_RET,  {},                           0},
    {0x06009570, C_RET,  {},                           0},
    {0x06009586, C_RET,  {},                           0},
    {0x06009724, C_RET,  {},                           0},
    {0x06009732, C_RET,  {},                           0},
    {0x06009740, C_RET,  {},                           0},
    {0x06009764, C_RET,  {},                           0},
    {0x06009772, C_RET,  {},                           0},
    {0x06009784, C_RET,  {14, 13, 12, C_PR},           4, 0, 0, 0, off_axis, {k0::RT_SDIV}},
    {0x060098F4, C_RET,  {},                           0, 0, 0, 0, small_count},
    {0x06009908, C_RET,  {},                           0, 0, 0, 0, small_count},
    {0x06009930, C_RET,  {},                           0, 0, 0, 0, small_count},
    {0x06009976, C_RET,  {},                           0},
    {0x060099FA, C_RET,  {},                           0, 0, 0, 0, small_count},
    {0x0600A74C, C_RET,  {14, C_PR},                   2, 0, 0, 0, walker_lists},
    {0x0600A7BC, C_RET,  {},                           0},
    {0x0600ABCC, C_RET,  {8, 9, 10, 11, 12, 13, C_PR}, 7, 0, 0, 0, lz_stream_end},
    {0x0600AC10, C_MID,  {8, 9, 10, 11, 12, 13, C_PR}, 7, 7},
    {0x0600AC20, C_RET,  {8, 9, 10, 11, 12, 13, C_PR}, 7, 0, 0, 0, lz_batch_empty},
    {0x0600AC54, C_MID,  {8, 9, 10, 11, 12, 13, C_PR}, 7, 7, 0, 0, lz_loop},
    {0x0600AC7C, C_MID,  {8, 9, 10, 11, 12, 13, C_PR}, 7, 7, 0, 0, lz_last_batch_entry},
    {0x0600AC92, C_RET,  {},                           0, 0, R12_R13},  // sets the reference distance
};
// clang-format on

TEST(KernelContract, EveryTableEntry) {
    contract_check(&m_0krnl_module, kernel_rows, std::size(kernel_rows), m_0krnl_func_count);
}

}  // namespace
