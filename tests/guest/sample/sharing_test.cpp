// The generated table of a module with alias rows and relocated bodies, and the bodies under each map.
#include <gtest/gtest.h>

#include <iterator>

#include "guest/m_0krnl/module.h"
#include "harness/guest_contract.h"
#include "runtime/sh2_unit.h"

extern const sh2_module tsam_module;
extern const sh2_func_entry tsam_funcs[];
extern const int tsam_func_count;
void tsam_06070000(sh2_ctx *);
void tsam_0606EF08(sh2_ctx *);
void tsam_0607000A(sh2_ctx *);
void tsam_06060000(sh2_ctx *);
void tsam_06060100(sh2_ctx *);
void tsam_06060102(sh2_ctx *);
extern const sh2_reloc tsam_shifted_reloc;

namespace {

TEST(GeneratedTable, RowsAscendWithAliasesAndBindings) {
    struct {
        uint32_t addr;
        sh2_fn fn;
    } want[] = {{0x06060000, tsam_06060000},
                {0x06060100, tsam_06060100},
                {0x06060102, tsam_06060102},
                {0x0606EF08, tsam_0606EF08},
                {0x06070000, tsam_06070000},
                {0x0607000A, tsam_0607000A},
                {0x06098000, m_0krnl_funcs[20].fn}};
    ASSERT_EQ(m_0krnl_funcs[20].addr, 0x06009764u) << "the sine routine's row in the kernel table";
    ASSERT_EQ(tsam_func_count, 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(tsam_funcs[i].addr, want[i].addr) << i;
        EXPECT_EQ(tsam_funcs[i].zero, 0u) << i;
        EXPECT_EQ(tsam_funcs[i].fn, want[i].fn) << i;
    }
    EXPECT_EQ(tsam_funcs[7].addr, 0u);
    EXPECT_EQ(tsam_funcs[7].fn, nullptr);
}

struct bind_case {
    uint32_t entry, callee, ret, var, r1;
};
const bind_case bind_cases[] = {
    {0x06070000, 0x06070100, 0x0607000A, 0x060E1D58, 0x06070020},  // canonical addresses
    {0x0606EF08, 0x0606F008, 0x0606EF12, 0x060976FC, 0x0606EF28},  // image - 0x10F8, variables - 0x4A65C
};

TEST(RelocatedBody, EachBindingUsesItsModulesAddresses) {
    for (const bind_case &t : bind_cases) {
        guest_fixture f(&tsam_module);
        f.put32(t.var, 0x12345678);
        f.stub(t.callee);
        f.run(t.entry);
        ASSERT_EQ(f.calls.size(), 1u) << gt_hex(t.entry);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(t.callee));
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(t.ret)) << "the return address is the module's own";
        EXPECT_EQ(f.calls[0].r[0], 0x12345678u) << "the module's variable";
        EXPECT_EQ(gt_hex(f.c.r[1]), gt_hex(t.r1));
        f.expect_ram_only({});
    }
}

TEST(RelocatedBody, MapsPassOtherAddressesUnchanged) {
    EXPECT_EQ(img(&tsam_shifted_reloc, 0x06009764), 0x06009764u) << "kernel addresses";
    EXPECT_EQ(bss(&tsam_shifted_reloc, 0x06070000), 0x06070000u) << "image addresses are not variables";
    EXPECT_EQ(img(&tsam_shifted_reloc, 0x060D64FE), 0x060D5406u) << "last byte pair of the range";
    EXPECT_EQ(img(&tsam_shifted_reloc, 0x060D6500), 0x060D6500u) << "the range is half-open";
}

TEST(PushChain, EnteringAtTheSecondStepMatchesTheHead) {
    // The caller of 0x06060102 pushes R14 itself; afterwards context and RAM equal a call of the head.
    sh2_ctx head{}, step{};
    std::vector<uint8_t> head_stack, step_stack;
    for (int second = 0; second < 2; ++second) {
        guest_fixture f(&tsam_module);
        f.c.r[4] = 40;
        f.c.r[5] = 2;
        if (second) f.push_arg(f.c.r[14]);
        f.entry = f.c;
        uint32_t next = f.run_raw(second ? 0x06060102 : 0x06060100);
        EXPECT_EQ(next, SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[0], 82u) << "R4 + R5 from the callee, plus R4 kept in R13";
        (second ? step : head) = f.c;
        (second ? step_stack : head_stack) = f.get_bytes(GT_STACK_TOP - 12, 12);
    }
    for (int r = 0; r < 16; ++r) EXPECT_EQ(head.r[r], step.r[r]) << "R" << r;
    EXPECT_EQ(head_stack, step_stack);
}

TEST(AliasRow, RunsTheModelUnderThisModulesTable) {
    guest_fixture f(&tsam_module);
    f.put16(k0::SINE + 2 * 5, 0x8001);
    f.c.r[4] = 5;
    f.run(0x06098000);
    EXPECT_EQ(f.c.r[0], 0xFFFF8001u);
}

void frame_for_return_point(guest_fixture &f) { (void)f; }

TEST(SampleContract, EveryTableEntry) {
    static const sh2_contract rows[] = {
        {.addr = 0x06060000},
        {.addr = 0x06060100, .saves = {14, 13, C_PR}, .n = 3},
        {.addr = 0x06060102, .shape = C_CHAIN, .saves = {14, 13, C_PR}, .n = 3, .pre = 1},
        {.addr = 0x0606EF08, .saves = {C_PR}, .n = 1, .allow = {0x0606F008}},
        {.addr = 0x06070000, .saves = {C_PR}, .n = 1, .allow = {0x06070100}},
        {.addr = 0x0607000A, .shape = C_MID, .saves = {C_PR}, .n = 1, .pre = 1, .setup = frame_for_return_point},
        {.addr = 0x06098000},
    };
    contract_check(&tsam_module, rows, std::size(rows), 7);
}

}  // namespace
