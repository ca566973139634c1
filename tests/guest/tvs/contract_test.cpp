// The register contract of every entry of TVS.BIN's function table, aliases and bound rows included,
// and its bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row
// per table entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/bv_modules.h"
#include "guest/common/eng.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "harness/guest_contract.h"
#include "runtime/sh2_unit.h"
#include "vs_layout.h"

namespace {

// VS.BIN's contract set-ups of the routines TVS.BIN shares, every address of the image and the
// variables at TVS.BIN's.
uint32_t at(uint32_t v) {
    return tvs_from_vs(v);
}
#include "contract_setup_vs_states.inc"
#include "contract_setup_entry.inc"
#include "contract_setup_engine.inc"
#include "contract_setup_flow.inc"
#include "contract_setup_match.inc"
#include "contract_setup_object.inc"
#include "contract_setup_kinds_ab.inc"
#include "contract_setup_kinds_8438.inc"
#include "contract_setup_kinds_8778.inc"
#include "contract_setup_kind_d9038.inc"
#include "contract_setup_kind_d9038_modes.inc"
#include "contract_setup_kind_d8ff8.inc"
#include "contract_setup_kind_d8ff8_modes.inc"
#include "contract_setup_kind_d8df8.inc"
#include "contract_setup_kind_a1056.inc"
#include "contract_setup_kind_a5622.inc"
#include "contract_setup_fighter_b.inc"
#include "contract_setup_kinds_ab744_b49d4.inc"
#include "contract_setup_kinds_b6018_bea50.inc"
#include "contract_setup_kinds_c0ea4_c6878.inc"
#include "contract_setup_kind_c8ca0.inc"
#include "contract_setup_kinds_ca0c8.inc"
#include "contract_setup_bg_perspective.inc"
#include "contract_setup_walkers.inc"
#include "contract_setup_thrower.inc"
#include "contract_setup_kinds_d8538.inc"
#include "contract_setup_warping.inc"
#include "contract_setup_kinds_d1696.inc"
#include "contract_setup_props.inc"
#include "contract_setup_shared.inc"
#include "contract_setup_kind_c.inc"
#include "contract_setup_kind_d.inc"
#include "contract_setup_kind_a.inc"
#include "contract_setup_kind_b.inc"

const std::vector<sh2_contract> tvs_rows = {
#include "contract_rows_entry.inc"
#include "contract_rows_engine.inc"
#include "contract_rows_flow.inc"
#include "contract_rows_match.inc"
#include "contract_rows_object.inc"
#include "contract_rows_kinds_ab.inc"
#include "contract_rows_kinds_8438.inc"
#include "contract_rows_kinds_8778.inc"
#include "contract_rows_kind_d9038.inc"
#include "contract_rows_kind_d9038_modes.inc"
#include "contract_rows_kind_d8ff8.inc"
#include "contract_rows_kind_d8ff8_modes.inc"
#include "contract_rows_kind_d8df8.inc"
#include "contract_rows_kind_a1056.inc"
#include "contract_rows_kind_a5622.inc"
#include "contract_rows_fighter_b.inc"
#include "contract_rows_kinds_ab744_b49d4.inc"
#include "contract_rows_kinds_b6018_bea50.inc"
#include "contract_rows_kinds_c0ea4_c6878.inc"
#include "contract_rows_kind_c8ca0.inc"
#include "contract_rows_kinds_ca0c8.inc"
#include "contract_rows_bg_perspective.inc"
#include "contract_rows_walkers.inc"
#include "contract_rows_thrower.inc"
#include "contract_rows_kinds_d8538.inc"
#include "contract_rows_warping.inc"
#include "contract_rows_kinds_d1696.inc"
#include "contract_rows_props.inc"
#include "contract_rows_services.inc"
#include "contract_rows_shared.inc"
#include "contract_rows_kind_c.inc"
#include "contract_rows_kind_d.inc"
#include "contract_rows_kind_a.inc"
#include "contract_rows_kind_b.inc"
};

TEST(TvsContract, EveryTableEntry) {
    contract_check(&tvs_module, tvs_rows.data(), tvs_rows.size(), tvs_func_count);
}

TEST(TvsContract, Bindings) {
    EXPECT_TRUE(binding_faults({tvs_bindings}).empty());
}

// A body TVS.BIN holds binds, in every module that holds it, every entry some module binds, or lists
// it as absent.
TEST(TvsContract, BindingsOfEveryModule) {
    std::vector<const sh2_binding *> lists;
    for (const sh2_binding *const *b = bv_module_bindings; *b; ++b) lists.push_back(*b);
    for (const std::string &fault : binding_faults(lists)) ADD_FAILURE() << fault;
}

}  // namespace
