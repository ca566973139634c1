// The register contract of every entry of KESP_CHK.BIN's function table.
#include <gtest/gtest.h>

#include <iterator>

#include "guest/kesp_chk/module.h"
#include "harness/guest_contract.h"

namespace {

const sh2_contract kesp_chk_rows[] = {
#include "contract_rows.inc"
};

TEST(KespChkContract, EveryTableEntry) {
    contract_check(&kesp_chk_module, kesp_chk_rows, std::size(kesp_chk_rows), kesp_chk_func_count);
}

}  // namespace
