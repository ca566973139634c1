// The register contract of every entry of OPTION.BIN's function table built so far.
#include <gtest/gtest.h>

#include <iterator>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/module.h"
#include "harness/guest_contract.h"

namespace {

#include "contract_setup.inc"
#include "contract_sound_rows_setup.inc"

const sh2_contract option_rows[] = {
#include "contract_rows.inc"
#include "contract_sound_rows.inc"
};

TEST(OptionContract, EveryTableEntry) {
    contract_check(&option_module, option_rows, std::size(option_rows), option_func_count);
}

}  // namespace
