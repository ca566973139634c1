// The register contract of every entry of ST292.BIN's function table, and its bindings. Each area keeps
// its rows in a file of its own (contract_rows_<area>.inc, one row per table entry).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st292/module.h"
#include "guest/st292/st292.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

constexpr sh2_saves eng_saves_060A3678{14, 13, 12, 11};  // the four words 060994FE pops
constexpr sh2_saves eng_saves_0609C27E{14, 13};          // the two words 0609956C and 0609B854 pop
constexpr sh2_saves ct_saves_r12_r14{14, 13, 12};        // the three words 0609B866 pops

#include "contract_setup_actor.inc"
#include "contract_setup_scene.inc"
#include "contract_setup_fighter.inc"

const std::vector<sh2_contract> st292_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_shared.inc"
#include "contract_rows_scene.inc"
#include "contract_rows_fighter.inc"
};

TEST(St292Contract, EveryTableEntry) {
    contract_check(&st292_module, st292_rows.data(), st292_rows.size(), st292_func_count);
}

TEST(St292Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st292_bindings}).empty());
}

}  // namespace
