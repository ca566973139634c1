// The register contract of every entry of VSTART.BIN's function table, aliases included.
#include <gtest/gtest.h>

#include <iterator>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/module.h"
#include "harness/guest_contract.h"

namespace {

#include "contract_setup.inc"
#include "contract_setup_records.inc"
#include "contract_setup_screens2.inc"

// Checks a whole module from one table: the rows, joined from three include files, go to
// contract_check with their number and the module's function count, and a second test requires
// binding_faults to find nothing in the module's bindings.
const sh2_contract vstart_rows[] = {
#include "contract_rows.inc"
#include "contract_rows_records.inc"
#include "contract_rows_screens2.inc"
};

TEST(VstartContract, EveryTableEntry) {
    contract_check(&vstart_module, vstart_rows, std::size(vstart_rows), vstart_func_count);
}

TEST(VstartContract, BindingsOfEveryModule) {
    EXPECT_TRUE(binding_faults({vstart_bindings}).empty());
}

}  // namespace
