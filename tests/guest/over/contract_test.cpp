// The register contract of every entry of OVER.BIN's function table.
#include <gtest/gtest.h>

#include <iterator>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/over/module.h"
#include "harness/guest_contract.h"

namespace {

// The frame loop: the button combination at the first loop head ends it after one frame.
void combo(guest_fixture &f) {
    f.stub_ret(k0::F_06007FF4, 1);
}
// The state machine in state 12 (nothing to do) and the tasks before their set-up.
void done(guest_fixture &f) {
    f.put16(over::STATE, 12);
}

const sh2_contract over_rows[] = {
    {.addr = 0x06060000,
     .saves = over::SAVES_06060000,
     .setup = combo,
     .allow = {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_0600A048, k0::F_06007128, k0::F_06006314,
               k0::F_060043DC, k0::F_06006276, k0::F_0600D730, k0::F_060071D4, k0::F_0600413A}},
    {.addr = 0x06060004,
     .shape = C_CHAIN,
     .saves = over::SAVES_06060000,
     .pre = 1,
     .setup = combo,
     .allow = {k0::F_06004270, k0::F_060060E8, k0::F_0600938C, k0::F_0600A048, k0::F_06007128, k0::F_06006314,
               k0::F_060043DC, k0::F_06006276, k0::F_0600D730, k0::F_060071D4, k0::F_06008A0C,
               k0::F_0600413A}},
    {.addr = 0x06060120, .saves = over::SAVES_06060120, .setup = done},
    {.addr = 0x0606034E, .saves = over::SAVES_0606034E, .allow = {k0::F_0600A19A, k0::F_0600A1EE}},
    {.addr = 0x060604B8, .saves = over::SAVES_060604B8, .allow = {k0::F_0600A19A}},
};

TEST(OverContract, EveryTableEntry) {
    contract_check(&over_module, over_rows, std::size(over_rows), over_func_count);
}

}  // namespace
