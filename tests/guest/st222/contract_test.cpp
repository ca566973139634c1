// The register contract of every entry of ST222.BIN's function table, and its bindings.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st011/st011.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_scene.inc"

const std::vector<sh2_contract> st222_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_scene.inc"
};

TEST(St222Contract, EveryTableEntry) {
    contract_check(&st222_module, st222_rows.data(), st222_rows.size(), st222_func_count);
}

// The descriptor: the file's name, its load address and its 65,836 bytes.
TEST(St222Contract, Descriptor) {
    EXPECT_STREQ(st222_module.name, "ST222.BIN");
    EXPECT_EQ(gt_hex(st222_module.addr), "06098000");
    EXPECT_EQ(st222_module.size, 65836u);
    EXPECT_EQ(st222_module.table, st222_funcs);
}

TEST(St222Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st222_bindings}).empty());
}

}  // namespace
