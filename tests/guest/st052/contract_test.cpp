// The register contract of every entry of ST052.BIN's function table, aliases included, and
// its bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per
// table entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/module.h"
#include "guest/st052/st052.h"
#include "harness/guest_contract.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_control.inc"
#include "contract_setup_effect_object.inc"
#include "contract_setup_kind.inc"
#include "contract_setup_kind_ab.inc"
#include "contract_setup_kind_c.inc"
#include "contract_setup_kind_d.inc"
#include "contract_setup_kind_d_control.inc"
#include "contract_setup_kind_d_modes.inc"
#include "contract_setup_kind_e.inc"
#include "contract_setup_scene.inc"
#include "contract_setup_slots.inc"

const std::vector<sh2_contract> st052_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_control.inc"
#include "contract_rows_effect_object.inc"
#include "contract_rows_kind.inc"
#include "contract_rows_kind_ab.inc"
#include "contract_rows_kind_c.inc"
#include "contract_rows_kind_d.inc"
#include "contract_rows_kind_d_control.inc"
#include "contract_rows_kind_d_modes.inc"
#include "contract_rows_kind_e.inc"
#include "contract_rows_scene.inc"
#include "contract_rows_slots.inc"
};

TEST(St052Contract, EveryTableEntry) {
    contract_check(&st052_module, st052_rows.data(), st052_rows.size(), st052_func_count);
}

TEST(St052Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st052_bindings}).empty());
}

}  // namespace
