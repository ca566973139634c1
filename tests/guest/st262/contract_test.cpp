// The register contract of every entry of ST262.BIN's function table, aliases included, its bindings
// and its descriptor. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row
// per table entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/bv_modules.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st262/module.h"
#include "guest/st262/st262.h"
#include "harness/guest_contract.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_scenes.inc"
#include "contract_setup_kind.inc"

constexpr sh2_saves SETTER_SAVES{14, SH2_PR};

const std::vector<sh2_contract> st262_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_scenes.inc"
#include "contract_rows_setters.inc"
#include "contract_rows_kind.inc"
};

TEST(St262Contract, EveryTableEntry) {
    contract_check(&st262_module, st262_rows.data(), st262_rows.size(), st262_func_count);
}

TEST(St262Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st262_bindings}).empty());
    int listed = 0;
    for (const sh2_binding *const *b = bv_module_bindings; *b; ++b) listed += *b == st262_bindings;
    EXPECT_EQ(listed, 1);
}

TEST(St262Contract, Descriptor) {
    EXPECT_EQ(std::string(st262_module.name), "ST262.BIN");
    EXPECT_EQ(gt_hex(st262_module.addr), "06098000");
    EXPECT_EQ(st262_module.size, 20708u);
    EXPECT_EQ(st262::IMAGE_END - st262::IMAGE, 20708u);
    EXPECT_EQ(st262_module.hash, 0u) << "taken from the disc-facts table or the checked disc by the wiring";
    EXPECT_EQ(st262_module.table, st262_funcs);
    int listed = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st262_module;
    EXPECT_EQ(listed, 1) << "registered once with the overlays";
}

}  // namespace
