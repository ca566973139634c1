// The register contract of every entry of ST301.BIN's function table, and its bindings. Each area keeps
// its rows in a file of its own (contract_rows_<area>.inc, one row per table entry).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/module.h"
#include "guest/st301/st301.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

constexpr sh2_saves eng_saves_06082E24{14, 13, 12, 11};  // the four words the removal's last jump pops

#include "contract_setup_actor.inc"
#include "contract_setup_setters.inc"
#include "contract_setup_choice.inc"
#include "contract_setup_motion.inc"
#include "contract_setup_scene.inc"
#include "contract_setup_input.inc"
#include "contract_setup_effect.inc"
#include "contract_setup_moves.inc"
#include "contract_setup_part.inc"
#include "contract_setup_part_modes.inc"
#include "contract_setup_control.inc"
#include "contract_setup_control_input.inc"
#include "contract_setup_type_change.inc"
#include "contract_setup_anchored.inc"

const std::vector<sh2_contract> st301_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_entry.inc"
#include "contract_rows_setters.inc"
#include "contract_rows_choice.inc"
#include "contract_rows_motion.inc"
#include "contract_rows_scene.inc"
#include "contract_rows_input.inc"
#include "contract_rows_effect.inc"
#include "contract_rows_moves.inc"
#include "contract_rows_part.inc"
#include "contract_rows_part_modes.inc"
#include "contract_rows_control.inc"
#include "contract_rows_control_input.inc"
#include "contract_rows_type_change.inc"
#include "contract_rows_anchored.inc"
};

TEST(St301Contract, EveryTableEntry) {
    contract_check(&st301_module, st301_rows.data(), st301_rows.size(), st301_func_count);
}

TEST(St301Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st301_bindings}).empty());
}

}  // namespace
