// The register contract of every entry of ST281.BIN's function table, and its bindings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/bv_modules.h"
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/st031.h"
#include "guest/st041/st041.h"
#include "guest/st071/st071.h"
#include "guest/st231/st231.h"
#include "guest/st281/module.h"
#include "guest/st281/st281.h"
#include "guest/vs/vs.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

#include "contract_setup.inc"

const std::vector<sh2_contract> st281_rows = {
#include "contract_rows.inc"
};

TEST(St281Contract, EveryTableEntry) {
    contract_check(&st281_module, st281_rows.data(), st281_rows.size(), st281_func_count);
}

// Every module's bindings together: the held bodies' entries land where each map puts them, and each map
// binds every entry another module binds or lists it absent.
TEST(St281Contract, Bindings) {
    std::vector<const sh2_binding *> all;
    for (const sh2_binding *const *b = bv_module_bindings; *b; ++b) all.push_back(*b);
    const std::vector<std::string> faults = binding_faults(all);
    EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults[0]);
}

}  // namespace
