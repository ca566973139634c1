// The generated table of a module with alias rows and a held body, and the body under the module's map.
#include <gtest/gtest.h>

#include <iterator>

#include "guest/m_0krnl/module.h"
#include "harness/guest_contract.h"
#include "runtime/sh2_unit.h"
#include "tests/guest/sample/module/tsam.h"

// Checks the tables generated for the sample module and its variant, then runs their routines. The
// table tests compare function rows and binding rows with expected lists kept in the tests, and
// feed hand-made binding lists to the fault finder. The run tests load registers and RAM in a
// guest fixture, enter a routine by its guest address, and read the outcome from the final context
// and the recorded calls. Tables and binding lists carry an end row, which the scans here depend
// on.
extern const sh2_module tsam_module;
extern const sh2_func_entry tsam_funcs[];
extern const int tsam_func_count;
void tsam_0606EF08(sh2_ctx *);
void tsam_0606EF12(sh2_ctx *);
void tsam_06060000(sh2_ctx *);
void tsam_06060100(sh2_ctx *);
void tsam_06060102(sh2_ctx *);
extern const sh2_reloc tsam_reloc;
extern const sh2_module tsamv_module;
extern const sh2_func_entry tsamv_funcs[];
extern const int tsamv_func_count;
extern const sh2_binding tsamv_bindings[];
void tsamv_06060000(sh2_ctx *);
void tsamv_06060200(sh2_ctx *);
extern const sh2_binding tsam_bindings[];
void eng_06070000(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

// Scans in table order and gives nullptr for an address without a row. The end row has both fields
// zero, so a row with just one of them zero does not stop the scan.
sh2_fn fn_at(const sh2_func_entry *t, uint32_t addr) {
    for (; t->addr || t->fn; ++t)
        if (t->addr == addr) return t->fn;
    return nullptr;
}

TEST(GeneratedTable, RowsAscendWithAliasesAndBindings) {
    struct {
        uint32_t addr;
        sh2_fn fn;
    } want[] = {{0x06060000, tsam_06060000},
                {0x06060100, tsam_06060100},
                {0x06060102, tsam_06060102},
                {0x0606EF08, tsam_0606EF08},
                {0x0606EF12, tsam_0606EF12},
                {0x06098000, fn_at(m_0krnl_funcs, 0x06009764)}};  // the kernel's sine routine
    // Without this check a kernel table lacking the row would make the expected pointer null, and
    // a null function in the module's own row would then compare equal.
    ASSERT_NE(want[5].fn, nullptr) << "the sine routine's row in the kernel table";
    ASSERT_EQ(tsam_func_count, (int)std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(gt_hex(want[i].addr));
        EXPECT_EQ(gt_hex(tsam_funcs[i].addr), gt_hex(want[i].addr)) << "rows ascend by address";
        EXPECT_EQ(tsam_funcs[i].zero, 0u);
        EXPECT_EQ(tsam_funcs[i].fn, want[i].fn);
    }
    // The count leaves the end row out, so the index just past the counted rows must hold it.
    EXPECT_EQ(tsam_funcs[std::size(want)].addr, 0u) << "the end row";
    EXPECT_EQ(tsam_funcs[std::size(want)].fn, nullptr) << "the end row";
}

// The map is matched by pointer, so another map object with equal ranges does not count. The list
// ends at a null body, not at a zero address, because rows for absent entries carry address 0.
const sh2_binding *binding_at(const sh2_binding *l, uint32_t addr, const sh2_reloc *map, uint32_t entry) {
    for (; l->body; ++l)
        if (l->addr == addr && l->map == map && l->entry == entry) return l;
    return nullptr;
}

// Both rows come from one body moved down by 0x10F8: 0x06070000 becomes 0x0606EF08, and the return
// point 0x0607000A becomes 0x0606EF12.
TEST(GeneratedBindings, OneRowPerEntryOfTheHeldBody) {
    struct {
        const char *name;
        uint32_t addr, entry;
        const sh2_reloc *map;
    } want[] = {{"tsam_0606EF08", 0x0606EF08, tsam::F_06070000, &tsam_reloc},
                {"tsam_0606EF12", 0x0606EF12, tsam::F_0607000A, &tsam_reloc}};
    // The row count rules out extra rows, and the lookups below rule out missing ones; neither
    // check is enough alone.
    int rows = 0;
    for (const sh2_binding *b = tsam_bindings; b->body; ++b) ++rows;
    EXPECT_EQ(rows, (int)std::size(want));
    for (auto &t : want) {
        SCOPED_TRACE(t.name);
        const sh2_binding *b = binding_at(tsam_bindings, t.addr, t.map, t.entry);
        ASSERT_NE(b, nullptr);
        EXPECT_STREQ(b->name, t.name);
        EXPECT_EQ(b->body, (sh2_body)eng_06070000);
        EXPECT_STREQ(b->body_name, "eng_06070000");
    }
}

TEST(GeneratedBindings, EveryBindingLandsAndEveryMapCoversItsBody) {
    std::vector<std::string> faults = binding_faults({tsam_bindings});
    for (const std::string &f : faults) ADD_FAILURE() << f;
}

// Lists that break one rule each, and the fault named.
const sh2_reloc::range shift_img[] = {{0x06060000, 0x060D6500, -0x10F8}};
// With no ranges map_a leaves addresses as they are, while map_b moves 0x06070000 to 0x0606EF08.
// The lists below depend on that difference.
const sh2_reloc map_a = {nullptr, 0, nullptr, 0}, map_b = {shift_img, 1, nullptr, 0};
void other_body(sh2_ctx *, const sh2_reloc *, uint32_t) {}

TEST(GeneratedBindings, FaultsNameTheBindingAndTheRule) {
    const sh2_binding good_a[] = {
        {0x06070000, 0x06070000, "a_06070000", eng_06070000, "eng_06070000", &map_a, "map_a"},
        {0x0607000A, 0x0607000A, "a_0607000A", eng_06070000, "eng_06070000", &map_a, "map_a"},
        {}};
    // The bound address is the shifted one, but map_a shifts nothing, so the entry lands at
    // 06070000 instead.
    const sh2_binding wrong_map[] = {
        {0x0606EF08, 0x06070000, "b_0606EF08", eng_06070000, "eng_06070000", &map_a, "map_a"}, {}};
    // The head is bound correctly under map_b, but good_a also binds entry 0607000A of the same
    // body, and map_b has no row for that.
    const sh2_binding missing[] = {
        {0x0606EF08, 0x06070000, "b_0606EF08", eng_06070000, "eng_06070000", &map_b, "map_b"}, {}};
    // Address 0 marks an entry that is knowingly not bound under this map, with the reason in the
    // name field. That satisfies the rule which the list above breaks.
    const sh2_binding absent[] = {
        {0x0606EF08, 0x06070000, "b_0606EF08", eng_06070000, "eng_06070000", &map_b, "map_b"},
        {0, 0x0607000A, "never entered there", eng_06070000, "eng_06070000", &map_b, "map_b"},
        {}};
    // This row is right by itself, since 0x0607000A - 0x10F8 = 0x0606EF12. It conflicts only when
    // the list that calls the entry absent is given along with it.
    const sh2_binding bound_b[] = {
        {0x0606EF12, 0x0607000A, "b_0606EF12", eng_06070000, "eng_06070000", &map_b, "map_b"}, {}};
    // The second body binds one entry only; the two entries of eng_06070000 must not be demanded
    // of it.
    const sh2_binding other[] = {
        {0x0606EF08, 0x06070000, "b_0606EF08", other_body, "other_body", &map_b, "map_b"}, {}};
    struct {
        const char *name;
        std::vector<const sh2_binding *> lists;
        const char *fault;  // nullptr: none
    } cases[] = {
        {"two maps, every entry bound", {good_a, absent}, nullptr},
        {"bound address off its map",
         {good_a, wrong_map},
         "b_0606EF08: eng_06070000 from 06070000 under map_a lands at 06070000, not at 0606EF08"},
        {"an entry the second map lacks",
         {good_a, missing},
         "eng_06070000 entry 0607000A (bound under map_a): map_b binds the body but not this entry"},
        {"another body's entries do not count", {good_a, other}, nullptr},
        {"absent and bound under one map",
         {good_a, absent, bound_b},
         "eng_06070000 entry 0607000A under map_b: listed as absent but bound by"},
    };
    for (auto &t : cases) {
        SCOPED_TRACE(t.name);
        std::vector<std::string> faults = binding_faults(t.lists);
        if (!t.fault) {
            for (const std::string &f : faults) ADD_FAILURE() << f;
            continue;
        }
        // The assertion must be fatal because the next line reads the first element. Exactly one
        // fault also shows that a broken rule does not set off a second report.
        ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "" : faults[0]);
        // A substring match suffices, so the last case leaves open which binding is named after
        // "bound by".
        EXPECT_NE(faults[0].find(t.fault), std::string::npos) << faults[0];
    }
}

struct bind_case {
    uint32_t entry, callee, ret, var, r1;
};
// Traced from the body's canonical addresses: callee 0x06070100 - 0x10F8 = 0x0606F008, variable
// 0x060E1D58 - 0x8000 = 0x060D9D58, and the R1 address 0x06070020 - 0x10F8 = 0x0606EF28.
const bind_case bind_cases[] = {
    {0x0606EF08, 0x0606F008, 0x0606EF12, 0x060D9D58, 0x0606EF28},  // image - 0x10F8, variables - 0x8000
};

TEST(RelocatedBody, TheBindingUsesItsModulesAddresses) {
    for (const bind_case &t : bind_cases) {
        SCOPED_TRACE(gt_hex(t.entry));
        guest_fixture f(&tsam_module);
        f.put32(t.var, 0x12345678);
        f.stub(t.callee);
        f.run(t.entry);
        ASSERT_EQ(f.calls.size(), 1u) << gt_hex(t.entry);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(t.callee));
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(t.ret)) << "the return address is the module's own";
        // R0 is taken from the call record because the body loads it before the call; the record
        // shows what the callee was handed.
        EXPECT_EQ(f.calls[0].r[0], 0x12345678u) << "the module's variable";
        // The body sets R1 after its call, so this value also proves that it went on from the
        // return point.
        EXPECT_EQ(gt_hex(f.c.r[1]), gt_hex(t.r1));
        f.expect_ram_only({});
    }
}

// Image and variable addresses go through separate range lists, and an address that no range holds
// comes back unchanged.
TEST(RelocatedBody, MapsPassOtherAddressesUnchanged) {
    EXPECT_EQ(img(&tsam_reloc, 0x06009764), 0x06009764u) << "kernel addresses";
    EXPECT_EQ(bss(&tsam_reloc, 0x06070000), 0x06070000u) << "image addresses are not variables";
    EXPECT_EQ(img(&tsam_reloc, 0x060701FE), 0x0606F106u) << "last byte pair of the range";
    EXPECT_EQ(img(&tsam_reloc, 0x06070200), 0x06070200u) << "the range is half-open";
}

// A body's view of its map tries the range that holds it first: every address maps as through the
// search, at both ends of each range, in the home range and outside it.
TEST(RelocatedBody, TheHomeRangeGivesTheSearchsAddress) {
    // The three ranges are disjoint and have different deltas, so picking the wrong range gives a
    // visibly different address.
    static const sh2_reloc::range r[] = {{0x06061000, 0x06062000, +0x78C},
                                         {0x0606A000, 0x06090000, -0x10F8},
                                         {0x060D1F88, 0x060D2000, -0x40420}};
    const sh2_reloc map = {r, 3, nullptr, 0};
    for (const sh2_reloc::range &home : r) {
        // Only the copy gets a home range. The original keeps a zeroed, empty one and serves as
        // the reference for the plain search.
        sh2_reloc view = map;
        view.home = home;
        SCOPED_TRACE(gt_hex(home.lo));
        for (const sh2_reloc::range &x : r)
            for (uint32_t a : {x.lo - 2, x.lo, x.lo + 2, x.hi - 2, x.hi, 0x06009764u, 0u, 0xFFFFFFFEu}) {
                EXPECT_EQ(gt_hex(img(&view, a)), gt_hex(img(&map, a))) << gt_hex(a);
            }
        // Comparing the two lookups would miss an error they share, so the sum is also checked
        // directly. The cast lets a negative delta wrap: 0x0606A000 - 0x10F8 = 0x06068F08.
        EXPECT_EQ(gt_hex(img(&view, home.lo)), gt_hex(home.lo + (uint32_t)home.delta));
    }
}

TEST(PushChain, EnteringAtTheSecondStepMatchesTheHead) {
    // The caller of 0x06060102 pushes R14 itself; afterwards context and RAM equal a call of the head.
    sh2_ctx head{}, step{};
    // Twelve bytes below the stack top hold the chain's three saved longs: R14, R13 and PR.
    std::vector<uint8_t> head_stack, step_stack;
    for (int second = 0; second < 2; ++second) {
        guest_fixture f(&tsam_module);
        f.c.r[4] = 40;
        f.c.r[5] = 2;
        // This push puts R14 where the head would have saved it. The shared body then skips its
        // first save but still pops all three.
        if (second) f.push_arg(f.c.r[14]);
        f.entry = f.c;
        uint32_t next = f.run_raw(second ? 0x06060102 : 0x06060100);
        EXPECT_EQ(next, SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[0], 82u) << "R4 + R5 from the callee, plus R4 kept in R13";
        (second ? step : head) = f.c;
        (second ? step_stack : head_stack) = f.get_bytes(GT_STACK_TOP - 12, 12);
    }
    // The loop includes R15, so a save left on the stack or popped twice would show here.
    for (int r = 0; r < 16; ++r) EXPECT_EQ(head.r[r], step.r[r]) << "R" << r;
    EXPECT_EQ(head_stack, step_stack);
}

TEST(AliasRow, RunsTheModelUnderThisModulesTable) {
    guest_fixture f(&tsam_module);
    // The sixth word of the table is set, matching index 5 in R4. Its top bit is on, so the result
    // 0xFFFF8001 also shows the sign extension.
    f.put16(k0::SINE + 2 * 5, 0x8001);
    f.c.r[4] = 5;
    f.run(0x06098000);
    EXPECT_EQ(f.c.r[0], 0xFFFF8001u);
}

// The variant's table: the model's rows (its held body's entries and its alias among them), the
// variant's routine in place of the model's at 06060000 and its own entry added; its bindings are the
// model's; and a routine of the model run under the variant's table calls the variant's callee.
TEST(Variant, TheModelsTableWithItsOwnRows) {
    struct {
        uint32_t addr;
        sh2_fn fn;
    } want[] = {{0x06060000, tsamv_06060000},
                {0x06060100, tsam_06060100},
                {0x06060102, tsam_06060102},
                {0x06060200, tsamv_06060200},
                {0x0606EF08, tsam_0606EF08},
                {0x0606EF12, tsam_0606EF12},
                {0x06098000, fn_at(m_0krnl_funcs, 0x06009764)}};
    ASSERT_EQ(tsamv_func_count, (int)std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(gt_hex(want[i].addr));
        EXPECT_EQ(gt_hex(tsamv_funcs[i].addr), gt_hex(want[i].addr));
        EXPECT_EQ(tsamv_funcs[i].fn, want[i].fn);
    }
    EXPECT_EQ(tsamv_funcs[std::size(want)].fn, nullptr) << "the end row";
    EXPECT_EQ(fn_at(tsam_funcs, 0x06060000), tsam_06060000) << "the model keeps its own";
    EXPECT_EQ(fn_at(tsam_funcs, 0x06060200), nullptr);
    EXPECT_STREQ(tsamv_module.name, "TSAMV.BIN");
    EXPECT_NE(tsamv_module.hash, tsam_module.hash);
    // After the loop n is the index of the model's end row, and the variant's list must end at
    // that same index.
    size_t n = 0;
    for (; tsam_bindings[n].body; ++n) {
        EXPECT_EQ(tsamv_bindings[n].addr, tsam_bindings[n].addr);
        // The variant's rows point at the model's own map object, not at a copy with equal
        // contents.
        EXPECT_EQ(tsamv_bindings[n].map, &tsam_reloc);
    }
    EXPECT_GT(n, 0u);
    EXPECT_EQ(tsamv_bindings[n].body, nullptr) << "the same list, ended the same way";
    EXPECT_TRUE(binding_faults({tsamv_bindings}).empty());

    // Both tables hold the same function at 06060100; only the callee found at 06060000 differs.
    // The model gives 40 + 2 + 40 = 82, the variant 40 - 2 + 40 = 78.
    for (const sh2_module *mod : {&tsam_module, &tsamv_module}) {
        SCOPED_TRACE(mod->name);
        guest_fixture f(mod);
        f.c.r[4] = 40;
        f.c.r[5] = 2;
        f.run(0x06060100);
        EXPECT_EQ(f.c.r[0], mod == &tsam_module ? 82u : 78u) << "R4 + R5 or R4 - R5 from the callee, plus R4";
    }
}

void frame_for_return_point(guest_fixture &f) {
    (void)f;
}

// A pre of 1 says that one register of the saves list is already on the stack: R14 for 06060102,
// PR for the return point 0606EF12. The allowed callee 0x0606F008 is the shared body's call target
// after the shift by 0x10F8.
TEST(SampleContract, EveryTableEntry) {
    static const sh2_contract rows[] = {
        {.addr = 0x06060000},
        {.addr = 0x06060100, .saves = tsam::SAVES_06060100},
        {.addr = 0x06060102, .shape = C_CHAIN, .saves = tsam::SAVES_06060100, .pre = 1},
        {.addr = 0x0606EF08, .saves = tsam::SAVES_06070000, .allow = {0x0606F008}},
        {.addr = 0x0606EF12,
         .shape = C_MID,
         .saves = tsam::SAVES_06070000,
         .pre = 1,
         .setup = frame_for_return_point},
        {.addr = 0x06098000},
    };
    contract_check(&tsam_module, rows, std::size(rows), 6);
}

}  // namespace
