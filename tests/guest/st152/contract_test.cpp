// The register contract of every entry of ST152.BIN's function table, aliases included, and its
// bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per table
// entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "guest/st051/st051.h"
#include "guest/st071/st071.h"
#include "guest/st152/module.h"
#include "guest/st152/st152.h"
#include "guest/bv_modules.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_char_a.inc"
#include "contract_setup_char_b.inc"
#include "contract_setup_char_c.inc"
#include "contract_setup_char_d.inc"

const std::vector<sh2_contract> st152_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_stage.inc"
#include "contract_rows_char_a.inc"
#include "contract_rows_char_b.inc"
#include "contract_rows_char_c.inc"
#include "contract_rows_char_d.inc"
};

TEST(St152Contract, EveryTableEntry) {
    contract_check(&st152_module, st152_rows.data(), st152_rows.size(), st152_func_count);
}

// Every binding of the program's modules, the bodies this stage holds with other stages among them.
TEST(St152Contract, Bindings) {
    std::vector<const sh2_binding *> lists;
    for (const sh2_binding *const *l = bv_module_bindings; *l; ++l) lists.push_back(*l);
    const std::vector<std::string> faults = binding_faults(lists);
    EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults[0]);
}

// The descriptor: the file's name, load address and size, the hash left to the wiring, the table, and
// one registration for activation by content hash.
TEST(St152Contract, Descriptor) {
    EXPECT_STREQ(st152_module.name, "ST152.BIN");
    EXPECT_EQ(gt_hex(st152_module.addr), "06098000");
    EXPECT_EQ(st152_module.size, 31848u);
    EXPECT_EQ(gt_hex(st152::IMAGE_END), gt_hex(st152_module.addr + st152_module.size));
    EXPECT_EQ(st152_module.hash, 0u);
    EXPECT_EQ(st152_module.table, st152_funcs);
    int listed = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st152_module;
    EXPECT_EQ(listed, 1);
}

// ST182.BIN, the variant this folder declares: the same entry addresses, so the same contract rows over
// its table; its own name and size, registered once with its bindings.
TEST(St182Variant, ContractAndDescriptor) {
    contract_check(&st182_module, st152_rows.data(), st152_rows.size(), st182_func_count);
    EXPECT_EQ(st182_func_count, st152_func_count);
    EXPECT_STREQ(st182_module.name, "ST182.BIN");
    EXPECT_EQ(gt_hex(st182_module.addr), "06098000");
    EXPECT_EQ(st182_module.size, 32004u);
    EXPECT_EQ(gt_hex(st152::IMAGE_END + 0x9C), gt_hex(st182_module.addr + st182_module.size));
    EXPECT_EQ(st182_module.hash, 0u);
    EXPECT_EQ(st182_module.table, st182_funcs);
    int listed = 0, bound = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st182_module;
    for (const sh2_binding *const *b = bv_module_bindings; *b; ++b) bound += *b == st182_bindings;
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(bound, 1);
}

// ST221.BIN, ST182.BIN's code at the same addresses: the same contract rows over its table, its own name
// and ST182.BIN's size, registered once with its bindings.
TEST(St221Variant, ContractAndDescriptor) {
    contract_check(&st221_module, st152_rows.data(), st152_rows.size(), st221_func_count);
    EXPECT_EQ(st221_func_count, st182_func_count);
    EXPECT_STREQ(st221_module.name, "ST221.BIN");
    EXPECT_EQ(gt_hex(st221_module.addr), "06098000");
    EXPECT_EQ(st221_module.size, 32004u);
    EXPECT_EQ(st221_module.size, st182_module.size);
    EXPECT_EQ(st221_module.hash, 0u);
    EXPECT_EQ(st221_module.table, st221_funcs);
    int listed = 0, bound = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st221_module;
    for (const sh2_binding *const *b = bv_module_bindings; *b; ++b) bound += *b == st221_bindings;
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(bound, 1);
}

// Every row of ST221.BIN's table runs what ST182.BIN's row at the same address runs: the same addresses
// in the same order, and the same function wherever ST182.BIN's row is not one of its own two.
TEST(St221Variant, RowsAreSt182s) {
    ASSERT_EQ(st221_func_count, st182_func_count);
    for (int i = 0; i <= st221_func_count; ++i) {
        SCOPED_TRACE(gt_hex(st182_funcs[i].addr));
        EXPECT_EQ(st221_funcs[i].addr, st182_funcs[i].addr);
        const uint32_t a = st182_funcs[i].addr;
        if (a == 0x06098000u || a == 0x060994A8u) {
            EXPECT_NE(st221_funcs[i].fn, st182_funcs[i].fn) << "its own row under its own name";
            EXPECT_NE(st182_funcs[i].fn, st152_funcs[i].fn);
        } else {
            EXPECT_EQ(st221_funcs[i].fn, st182_funcs[i].fn);
        }
    }
}

}  // namespace
