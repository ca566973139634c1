// The register contract of every entry of ST271.BIN's function table and its bindings, and the
// descriptor.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st271/module.h"
#include "guest/st271/st271.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t CT_SAT = 0x060C1000u;

// A satellite above its floor, R4 = the satellite.
void satellite(guest_fixture &f) {
    f.fill(CT_SAT, CT_SAT + 320, 0);
    f.put32(CT_SAT + act::FLOOR, 0x01000000);
    f.c.r[4] = CT_SAT;
}

const std::vector<sh2_contract> st271_rows = {
    {.addr = 0x060A6E40,
     .saves = st271::SAVES_060A6E40,
     .setup = satellite,
     .allow = {k0::F_0601BBBC, st271::F_060A5B9E}},
    {.addr = 0x060A6E42,
     .shape = C_MID,
     .saves = st271::SAVES_060A6E40,
     .pre = 1,
     .setup = satellite,
     .allow = {k0::F_0601BBBC, st271::F_060A5B9E}},
};

TEST(St271Contract, EveryTableEntry) {
    contract_check(&st271_module, st271_rows.data(), st271_rows.size(), st271_func_count);
}

TEST(St271Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st271_bindings}).empty());
}

// The descriptor: the file's name, load address and size.
TEST(St271Contract, Descriptor) {
    EXPECT_STREQ(st271_module.name, "ST271.BIN");
    EXPECT_EQ(gt_hex(st271_module.addr), "06098000");
    EXPECT_EQ(st271_module.size, 65788u);
    EXPECT_EQ(st271_module.table, st271_funcs);
}

}  // namespace
