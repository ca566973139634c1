// The register contract of every entry of KESP_CHK.BIN's function table.
#include <gtest/gtest.h>

#include <iterator>

#include "guest/kesp_chk/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_contract.h"

namespace {

// The screen's frame loop ends after the frame in which the reset combination is pressed.
void reset_pressed(guest_fixture &f) { f.stub_ret(k0::F_06007FF4, 1); }

const sh2_contract kesp_chk_rows[] = {
#include "contract_rows.inc"
};

TEST(KespChkContract, EveryTableEntry) {
    contract_check(&kesp_chk_module, kesp_chk_rows, std::size(kesp_chk_rows), kesp_chk_func_count);
}

}  // namespace
