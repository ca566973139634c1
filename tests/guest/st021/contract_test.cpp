// The register contract of every entry of ST021.BIN's function table, aliases included, and
// its bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per
// table entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "guest/common/records.h"
#include "guest/st021/module.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "event_rig.h"
#include "harness/guest_contract.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_event.inc"
#include "contract_setup_fighter_a_control.inc"
#include "contract_setup_fighter_ab.inc"
#include "contract_setup_fighter_b_control.inc"
#include "contract_setup_fighter_c.inc"
#include "contract_setup_fighter_c_bits.inc"
#include "contract_setup_fighter_c_control.inc"
#include "contract_setup_fighter_c_modes.inc"
#include "contract_setup_fighter_d.inc"
#include "contract_setup_fighter_d_modes.inc"
#include "contract_setup_fighter_d_placed.inc"
#include "contract_setup_kind_a.inc"
#include "contract_setup_kind_a_checks.inc"
#include "contract_setup_kind_a_step.inc"
#include "contract_setup_kind_b.inc"
#include "contract_setup_kind_c.inc"
#include "contract_setup_phases.inc"
#include "contract_setup_slots.inc"

// Gathers one contract row per function-table entry and has a shared checker run them against the
// module. The set-up fragments are included first, in the same unnamed namespace, because a row
// can only name what is already declared. Each row fragment is pasted inside this braced list, so
// it may hold nothing but initialisers and must end with a comma if another fragment follows.
const std::vector<sh2_contract> st021_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_event.inc"
#include "contract_rows_fighter_a_control.inc"
#include "contract_rows_fighter_ab.inc"
#include "contract_rows_fighter_b_control.inc"
#include "contract_rows_fighter_c.inc"
#include "contract_rows_fighter_c_bits.inc"
#include "contract_rows_fighter_c_control.inc"
#include "contract_rows_fighter_c_modes.inc"
#include "contract_rows_fighter_d.inc"
#include "contract_rows_fighter_d_modes.inc"
#include "contract_rows_fighter_d_placed.inc"
#include "contract_rows_kind_a.inc"
#include "contract_rows_kind_a_checks.inc"
#include "contract_rows_kind_a_step.inc"
#include "contract_rows_kind_b.inc"
#include "contract_rows_kind_c.inc"
#include "contract_rows_phases.inc"
#include "contract_rows_slots.inc"
};

TEST(St021Contract, EveryTableEntry) {
    // Passes the module's own entry count beside the number of rows, so the checker has both
    // figures when the table grows and a row is still to be added.
    contract_check(&st021_module, st021_rows.data(), st021_rows.size(), st021_func_count);
}

TEST(St021Contract, Bindings) {
    // An empty result means no faults. A failure reports only that the list was not empty, so
    // inspect the returned list to find the binding.
    EXPECT_TRUE(binding_faults({st021_bindings}).empty());
}

}  // namespace
