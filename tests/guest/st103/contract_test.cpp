// The descriptor of ST103.BIN and the register contract of every entry of its function table, aliases
// and held bodies' entries included, and its bindings. Each area keeps its rows in a file of its own
// (contract_rows_<area>.inc, one row per table entry) and their set-ups beside them
// (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/bv_modules.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st011/st011.h"
#include "guest/st032/st032.h"
#include "guest/st043/st043.h"
#include "guest/st071/st071.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_event.inc"
#include "contract_setup_script.inc"
#include "contract_setup_scene.inc"
#include "contract_setup_type_a.inc"
#include "contract_setup_type_b.inc"
#include "contract_setup_type_c.inc"
#include "contract_setup_kinds.inc"

// These files are included as plain text, so each must hold nothing but initialisers for the
// vector. The set-ups come in above this point, inside the same unnamed namespace, so that the
// rows can name what they define.
const std::vector<sh2_contract> st103_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_event.inc"
#include "contract_rows_event_chain.inc"
#include "contract_rows_scene.inc"
#include "contract_rows_script.inc"
#include "contract_rows_type_a.inc"
#include "contract_rows_type_a_control.inc"
#include "contract_rows_type_b.inc"
#include "contract_rows_type_b_setters.inc"
#include "contract_rows_type_b_modes.inc"
#include "contract_rows_type_b_launch.inc"
#include "contract_rows_type_b_flight.inc"
#include "contract_rows_type_b_control.inc"
#include "contract_rows_type_c.inc"
#include "contract_rows_kinds.inc"
};

// Base and size pin the end of the image: 84832 is 0x14B60, so it runs from 0x06098000 up to, but
// not including, 0x060ACB60, which IMAGE_END has to equal.
TEST(St103Contract, Descriptor) {
    EXPECT_STREQ(st103_module.name, "ST103.BIN");
    EXPECT_EQ(gt_hex(st103_module.addr), gt_hex(0x06098000));
    EXPECT_EQ(st103_module.size, 84832u);
    EXPECT_EQ(gt_hex(st103::IMAGE_END), gt_hex(st103_module.addr + st103_module.size));
    EXPECT_EQ(st103_module.hash, 0u) << "taken from the disc-facts table or the checked disc by the wiring";
    EXPECT_EQ(st103_module.table, st103_funcs);
    int listed = 0;
    // The list ends at a null pointer. Entries are compared by address, so a missing registration
    // counts 0 and a repeated one 2, and both fail the check for 1.
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st103_module;
    EXPECT_EQ(listed, 1) << "registered once for activation by content hash";
}

TEST(St103Contract, EveryTableEntry) {
    contract_check(&st103_module, st103_rows.data(), st103_rows.size(), st103_func_count);
}

TEST(St103Contract, Bindings) {
    std::vector<const sh2_binding *> all;
    // Gathers the whole null-terminated list, not just the bindings of ST103.BIN, so a fault in
    // another module's bindings fails here too.
    for (const sh2_binding *const *b = bv_module_bindings; *b; ++b) all.push_back(*b);
    const std::vector<std::string> faults = binding_faults(all);
    EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults[0]);
}

}  // namespace
