// The call protocol between native code, overrides, modules and the interpreter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/sh2.h"
#include "runtime/sh2_unit.h"

namespace {

std::vector<std::string> g_log;

void put16(uint32_t a, std::initializer_list<uint16_t> words) {
    for (uint16_t w : words) {
        sh2_hi_wr16(a, w);
        a += 2;
    }
}

class Call : public ::testing::Test {
protected:
    void SetUp() override {
        sh2_test_reset();
        g_log.clear();
        sh2_trace_overlay = sh2_trace_resume = 0;
        c = {};
        c.r[15] = 0x06080000;
    }
    void TearDown() override { sh2_test_reset(); }
    sh2_ctx c;
};

// Native routines for the chains below.
void native_add10(sh2_ctx *c) {
    g_log.push_back("add10");
    c->r[0] += 10;
    RTS(c);
}
// Calls 0x06001000 (interpreted) expecting to come back at 0x06002106.
void native_outer(sh2_ctx *c) {
    g_log.push_back("outer");
    push(c, c->pr);
    c->r[0] += 1000;
    GCALL(c, 0x06001000, 0x06002106);
    g_log.push_back("outer back");
    c->r[0] += 2000;
    c->pr = pop(c);
    RTS(c);
}

TEST_F(Call, NativeInterpretedNativeChain) {
    // 0x06001000: sts.l pr,@-r15 ; bsr 0x06002000 ; nop ; add #1,r0 ; lds.l @r15+,pr ; rts ; nop
    put16(0x06001000, {0x4F22, 0xB7FD, 0x0009, 0x7001, 0x4F26, 0x000B, 0x0009});
    sh2_ftab_h[sh2_slot_index(0x06002000)] = native_add10;
    sh2_ftab_h[sh2_slot_index(0x06002100)] = native_outer;
    c.r[0] = 5;
    sh2_run_guest(&c, 0x06002100);
    EXPECT_EQ(c.r[0], 5u + 1000 + 10 + 1 + 2000);
    EXPECT_EQ(c.next, SH2_SENTINEL_PR);
    EXPECT_EQ(c.pr, 0u) << "PR is restored after the host call";
    EXPECT_EQ(c.r[15], 0x06080000u);
    EXPECT_EQ(g_log, (std::vector<std::string>{"outer", "add10", "outer back"}));
}

// A callee that returns elsewhere: NEXT != the caller's return address.
void native_leaves_elsewhere(sh2_ctx *c) {
    g_log.push_back("callee");
    c->next = 0x06003000;
}
void native_resume_point(sh2_ctx *c) {
    g_log.push_back("resumed");
    c->r[1] = 77;
    RTS(c);
}
void native_caller(sh2_ctx *c) {
    g_log.push_back("caller");
    push(c, c->pr);
    GCALL(c, 0x06002200, 0x06002306);
    g_log.push_back("caller continued natively");  // must not happen
    c->pr = pop(c);
    RTS(c);
}

TEST_F(Call, CalleeReturningElsewhereContinuesThroughResume) {
    sh2_ftab_h[sh2_slot_index(0x06002200)] = native_leaves_elsewhere;
    sh2_ftab_h[sh2_slot_index(0x06002300)] = native_caller;
    sh2_ftab_h[sh2_slot_index(0x06003000)] = native_resume_point;
    put16(0x06002306, {0x4F26, 0x000B, 0x0009});  // the caller's own tail: lds.l @r15+,pr ; rts ; nop
    sh2_trace_resume = 1;
    testing::internal::CaptureStderr();
    sh2_run_guest(&c, 0x06002300);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(g_log, (std::vector<std::string>{"caller", "callee", "resumed"}));
    EXPECT_EQ(c.r[1], 77u);
    EXPECT_EQ(c.next, SH2_SENTINEL_PR);
    EXPECT_EQ(c.r[15], 0x06080000u);
    EXPECT_NE(err.find("[sh2 resume] cpu0 at 06003000 (pr 06002306 r15 0607FFFC)\n"), std::string::npos)
        << err;
    EXPECT_NE(err.find("[sh2 resume] cpu0 at 06002306 (pr 06002306 r15 0607FFFC)\n"
                       "[sh2 resume]   06002306  4F26  lds.l @r15+,pr\n"),
              std::string::npos)
        << err;
}

TEST_F(Call, ResumeTraceListsFirst64DistinctAddresses) {
    put16(0x06004000, {0x000B, 0x0009});  // rts ; nop
    sh2_trace_resume = 1;
    testing::internal::CaptureStderr();
    for (int round = 0; round < 2; ++round)
        for (uint32_t i = 0; i < 80; ++i) {
            c.pr = SH2_SENTINEL_PR;
            sh2_resume(&c, i == 0 ? 0x06004000 : 0xFFFF0000u + i);
        }
    std::string err = testing::internal::GetCapturedStderr();
    size_t lines = 0;
    for (size_t p = 0; (p = err.find("[sh2 resume] cpu", p)) != std::string::npos; ++p) ++lines;
    EXPECT_EQ(lines, 64u);
    EXPECT_NE(err.find("[sh2 resume]   06004000  000B  rts\n"), std::string::npos)
        << "the instruction resumed at";
}

TEST_F(Call, HostAddressesReturnAtOnce) {
    sh2_call_slow(&c, 0xFFFFFFF4u);
    EXPECT_EQ(c.next, 0xFFFFFFF4u);
    sh2_resume(&c, SH2_SENTINEL_PR);
    EXPECT_EQ(c.next, SH2_SENTINEL_PR);
}

TEST_F(Call, BranchOutByNextOrByTailCallLeavesTheSameState) {
    // Two ways to leave a routine through a branch to 0x06005000: NEXT = target, or a tail call.
    static auto target = [](sh2_ctx *c) {
        c->r[2] += 3;
        wr32(0x06006000, c->r[2]);
        RTS(c);
    };
    static auto by_next = [](sh2_ctx *c) {
        c->r[2] = 1;
        c->next = 0x06005000;
    };
    static auto by_tail = [](sh2_ctx *c) {
        c->r[2] = 1;
        GJUMP(c, 0x06005000);
    };
    static auto caller_next = [](sh2_ctx *c) {
        push(c, c->pr);
        GCALL(c, 0x06005100, 0x06005206);
        c->r[3] = 9;
        c->pr = pop(c);
        RTS(c);
    };
    static auto caller_tail = [](sh2_ctx *c) {
        push(c, c->pr);
        GCALL(c, 0x06005110, 0x06005306);
        c->r[3] = 9;
        c->pr = pop(c);
        RTS(c);
    };
    sh2_ftab_h[sh2_slot_index(0x06005000)] = target;
    sh2_ftab_h[sh2_slot_index(0x06005100)] = by_next;
    sh2_ftab_h[sh2_slot_index(0x06005110)] = by_tail;
    sh2_ftab_h[sh2_slot_index(0x06005200)] = caller_next;
    sh2_ftab_h[sh2_slot_index(0x06005300)] = caller_tail;
    // The callers' guest code after each call, for the resume path: mov #9,r3 ; lds.l @r15+,pr ; rts ; nop
    put16(0x06005206, {0xE309, 0x4F26, 0x000B, 0x0009});
    put16(0x06005306, {0xE309, 0x4F26, 0x000B, 0x0009});

    sh2_ctx a = c, b = c;
    sh2_run_guest(&a, 0x06005200);
    uint32_t out_a = sh2_hi_rd32(0x06006000), saved_a = sh2_hi_rd32(0x0607FFFC);
    sh2_hi_wr32(0x06006000, 0);
    sh2_run_guest(&b, 0x06005300);
    EXPECT_EQ(memcmp(&a, &b, sizeof a), 0);
    EXPECT_EQ(out_a, 4u);
    EXPECT_EQ(sh2_hi_rd32(0x06006000), 4u);
    EXPECT_EQ(saved_a, SH2_SENTINEL_PR);
    EXPECT_EQ(sh2_hi_rd32(0x0607FFFC), SH2_SENTINEL_PR);
    EXPECT_EQ(a.r[3], 9u);
    EXPECT_EQ(a.r[15], 0x06080000u);
}

// The call steps read each argument once, before the call: a return point or loop head taken from a
// register that the callee changes still names the place the call was made for.
int g_reads_target, g_reads_ret, g_reads_head;
void clobbers_r8_r9(sh2_ctx *c) {
    c->r[8] = 0x06007300;
    c->r[9] = 0x06007400;
    RTS(c);
}
// The helper form: false to its routine unless the callee came back.
bool helper_calls_through_registers(sh2_ctx *c) {
    c->r[8] = 0x06007000;
    c->r[9] = 0x06007306;
    GCALL_BOOL(c, (++g_reads_target, c->r[8]), (++g_reads_ret, c->r[9]));
    return true;
}
void calls_through_registers(sh2_ctx *c) {
    push(c, c->pr);
    c->r[8] = 0x06007000;
    c->r[9] = 0x06007106;
    GCALL(c, (++g_reads_target, c->r[8]), (++g_reads_ret, c->r[9]));
    g_log.push_back("call back");
    if (!helper_calls_through_registers(c)) return;
    g_log.push_back("helper back");
    c->r[8] = 0x06007000;
    c->r[9] = 0x06007206;
    c->pr = c->r[9];
    GHANDLER(c, (++g_reads_target, c->r[8]), (++g_reads_head, c->r[9]));
    g_log.push_back("handler back");
    c->pr = pop(c);
    c->r[8] = 0x06007000;
    GJUMP(c, (++g_reads_target, c->r[8]));
}

TEST_F(Call, CallStepsReadTheirArgumentsOnceBeforeTheCall) {
    g_reads_target = g_reads_ret = g_reads_head = 0;
    sh2_ftab_h[sh2_slot_index(0x06007000)] = clobbers_r8_r9;
    sh2_ftab_h[sh2_slot_index(0x06007100)] = calls_through_registers;
    // Where the caller goes on in guest code after a step that did not come back: pop PR and return.
    put16(0x06007106, {0x4F26, 0x000B, 0x0009});
    put16(0x06007206, {0x4F26, 0x000B, 0x0009});
    put16(0x06007306, {0x4F26, 0x000B, 0x0009});
    sh2_run_guest(&c, 0x06007100);
    EXPECT_EQ(g_log, (std::vector<std::string>{"call back", "helper back", "handler back"}));
    EXPECT_EQ(g_reads_target, 4);
    EXPECT_EQ(g_reads_ret, 2);
    EXPECT_EQ(g_reads_head, 1);
    EXPECT_EQ(c.next, SH2_SENTINEL_PR);
    EXPECT_EQ(c.r[15], 0x06080000u);
}

// --- Modules and overlays ------------------------------------------------------------------------

void mod_a_entry(sh2_ctx *c) {
    g_log.push_back("A");
    c->r[0] = 0xA;
    RTS(c);
}
void mod_b_entry(sh2_ctx *c) {
    g_log.push_back("B");
    c->r[0] = 0xB;
    RTS(c);
}
const sh2_func_entry table_a[] = {{0x06098000, 0, mod_a_entry}, {0, 0, nullptr}};
const sh2_func_entry table_b[] = {
    {0x06098000, 0, mod_b_entry}, {0x060A0000, 0, mod_b_entry}, {0, 0, nullptr}};

void late_entry(sh2_ctx *c) {
    c->r[0] = 0x1A;
    RTS(c);
}
const sh2_func_entry table_late[] = {{0x06040000, 0, late_entry}, {0, 0, nullptr}};

// Guest code for the two candidate images at 0x06098000: mov #n,r0 ; rts ; nop
void write_image(uint8_t n) {
    put16(0x06098000, {(uint16_t)(0xE000 | n), 0x000B, 0x0009});
}
uint64_t image_hash(uint32_t size) {
    return sh2_fnv1a64(sh2_wramh + 0x98000, size);
}

struct Modules : Call {
    sh2_module a{"ST011.BIN", 0x06098000, 0x100, 0, table_a};
    sh2_module b{"TVS.BIN", 0x06090000, 0x20000, 0, table_b};
    void SetUp() override {
        Call::SetUp();
        write_image(0x11);
        a.hash = image_hash(0x100);
        write_image(0x22);
        b.hash = sh2_fnv1a64(sh2_wramh + 0x90000, 0x20000);
        memset(sh2_wramh + 0x90000, 0, 0x20000);
        const sh2_module *list[] = {&a, &b, nullptr};
        sh2_overlay_register(list);
    }
    uint32_t call(uint32_t target) {
        c.pr = SH2_SENTINEL_PR;
        c.r[0] = 0;
        sh2_call(&c, target);
        return c.r[0];
    }
};

TEST_F(Modules, LoadActivatesOnlyTheMatchingModule) {
    write_image(0x11);
    sh2_trace_overlay = 1;
    testing::internal::CaptureStderr();
    sh2_overlay_loaded("ST011.BIN;1", 0x06098000, 0x100);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(sh2_overlay_is_active(&a));
    EXPECT_FALSE(sh2_overlay_is_active(&b));
    EXPECT_EQ(call(0x06098000), 0xAu);
    EXPECT_EQ(call(0x26098000), 0xAu) << "cache-through target takes the same slot";
    EXPECT_NE(err.find("[sh2 overlay] load ST011.BIN 06098000-06098100\n"), std::string::npos) << err;
    EXPECT_EQ(err.find("hash mismatch"), std::string::npos) << "TVS.BIN was not the file loaded";
    EXPECT_EQ(sh2_overlay_find(0x26098010), &a) << "find prefers the active module";
    EXPECT_EQ(sh2_overlay_find(0x06091000), &b);
    EXPECT_EQ(sh2_overlay_find(0x06050000), nullptr);

    // Loading the other image over it deactivates A and activates B, clearing A's slots.
    memset(sh2_wramh + 0x90000, 0, 0x20000);
    write_image(0x22);
    testing::internal::CaptureStderr();
    sh2_overlay_loaded("TVS.BIN", 0x06090000, 0x20000);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(sh2_overlay_is_active(&a));
    EXPECT_TRUE(sh2_overlay_is_active(&b));
    EXPECT_EQ(call(0x060A0000), 0xBu);
    // A fresh ST011 image that does not match: B goes, A stays inactive, the code is interpreted.
    write_image(0x33);
    testing::internal::CaptureStderr();
    sh2_overlay_loaded("ST011.BIN", 0x06098000, 0x100);
    err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(sh2_overlay_is_active(&a));
    EXPECT_FALSE(sh2_overlay_is_active(&b));
    EXPECT_EQ(sh2_slot_fn(0x060A0000), nullptr) << "deactivation clears rows outside the written range too";
    EXPECT_EQ(call(0x06098000), 0x33u);
    EXPECT_NE(err.find("[sh2 overlay] ST011.BIN: hash mismatch\n"), std::string::npos) << err;
    EXPECT_EQ(err.find("TVS.BIN: hash mismatch"), std::string::npos) << err;
}

TEST_F(Modules, LazyMatchHashesOncePerEpoch) {
    write_image(0x11);
    sh2_trace_overlay = 1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(call(0x06098000), 0xAu);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[sh2 overlay] lazy match at 06098000\n"), std::string::npos) << err;
    EXPECT_TRUE(sh2_overlay_is_active(&a));
    sh2_trace_overlay = 0;

    // A mismatching image: one hash per module per epoch, however often it is called.
    sh2_test_reset();
    const sh2_module *list[] = {&a, &b, nullptr};
    sh2_overlay_register(list);
    write_image(0x44);
    uint64_t before = sh2_hash_count;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(call(0x06098000), 0x44u);
    EXPECT_EQ(sh2_hash_count - before, 2u) << "A and B tried once each";
    // After a load that hashed both, the lazy path does not hash them again in that epoch.
    sh2_overlay_loaded("ST011.BIN", 0x06098000, 0x100);
    before = sh2_hash_count;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(call(0x06098000), 0x44u);
    EXPECT_EQ(sh2_hash_count, before);
    // The next load epoch gives one more try, and a matching image activates.
    write_image(0x11);
    sh2_overlay_loaded("MISC.BIN", 0x06000000, 4);
    EXPECT_EQ(call(0x06098000), 0xAu);
}

TEST_F(Modules, LazyMatchFindsModulesThatBecomeCandidates) {
    // Misses in pages no candidate covers are remembered; a registration, a new load epoch or a
    // deactivation each make the page worth a look again.
    write_image(0x11);
    put16(0x06040000, {0x000B, 0x0009});  // rts ; nop, outside both modules
    EXPECT_EQ(call(0x06040000), 0u);
    EXPECT_EQ(call(0x06098000), 0xAu) << "lazy match in another page";
    sh2_module late{"LATE.BIN", 0x06040000, 0x10, sh2_fnv1a64(sh2_wramh + 0x40000, 0x10), table_late};
    const sh2_module *list[] = {&late, nullptr};
    sh2_overlay_register(list);
    EXPECT_EQ(call(0x06040000), 0x1Au) << "registered after the page was found empty";

    // One try per epoch: a mismatching image in a page, then the matching one after a load.
    sh2_overlay_loaded("LATE.BIN", 0x06040000, 0x10);
    EXPECT_TRUE(sh2_overlay_is_active(&late));
    put16(0x06040000, {0x0009, 0x000B, 0x0009});  // different bytes: a load deactivates it
    sh2_overlay_loaded("OTHER.BIN", 0x06040000, 6);
    EXPECT_FALSE(sh2_overlay_is_active(&late));
    uint64_t before = sh2_hash_count;
    EXPECT_EQ(call(0x06040000), 0u);
    EXPECT_EQ(call(0x06040000), 0u);
    EXPECT_EQ(sh2_hash_count, before) << "hashed by the load in this epoch already";
    put16(0x06040000, {0x000B, 0x0009, 0x0000});
    sh2_overlay_loaded("MISC.BIN", 0x06000000, 4);  // a new epoch
    EXPECT_EQ(call(0x06040000), 0x1Au);
}

void override_fn(sh2_ctx *c) {
    g_log.push_back("override");
    c->r[0] = 0x0F;
    RTS(c);
}
void module_override_fn(sh2_ctx *c) {
    g_log.push_back("module override");
    c->r[0] = 0x1F;
    RTS(c);
}

TEST_F(Modules, OverridesWinAndSurviveInstallsAndActivations) {
    sh2_override(0x06098000, override_fn);
    write_image(0x11);
    sh2_overlay_loaded("ST011.BIN", 0x06098000, 0x100);
    ASSERT_TRUE(sh2_overlay_is_active(&a));
    EXPECT_EQ(call(0x06098000), 0x0Fu);
    const sh2_func_entry resident[] = {
        {0x06098000, 0, mod_b_entry}, {0x06004000, 0, mod_b_entry}, {0, 0, nullptr}};
    const sh2_func_entry *const tables[] = {resident, nullptr};
    sh2_install_tables(tables);
    EXPECT_EQ(call(0x06098000), 0x0Fu) << "a later table install does not beat the override";
    EXPECT_EQ(call(0x06004000), 0xBu);

    // A module override applies only while its module is active, and beats the global one.
    sh2_override_module("ST011.BIN", 0x06098000, module_override_fn);
    EXPECT_EQ(call(0x06098000), 0x1Fu) << "written at once when the module is already active";
    sh2_override_module("TVS.BIN", 0x060A0000, module_override_fn);
    EXPECT_EQ(sh2_slot_fn(0x060A0000), nullptr) << "TVS.BIN is not active";
    memset(sh2_wramh + 0x90000, 0, 0x20000);
    write_image(0x22);
    sh2_overlay_loaded("TVS.BIN", 0x06090000, 0x20000);
    EXPECT_EQ(call(0x060A0000), 0x1Fu);
    EXPECT_EQ(call(0x06098000), 0x0Fu) << "ST011 gone: the global override is back";
}

TEST_F(Modules, OverrideTablesAndReplacement) {
    const sh2_override_entry globals[] = {{0x06001000, mod_a_entry}, {0x00201000, mod_b_entry}, {0, nullptr}};
    sh2_override_table(globals);
    EXPECT_EQ(sh2_slot_fn(0x06001000), mod_a_entry);
    EXPECT_EQ(sh2_slot_fn(0x20201000), mod_b_entry);
    sh2_override(0x26001000, override_fn);  // same slot through the mirror: replaces
    EXPECT_EQ(sh2_slot_fn(0x06001000), override_fn);
    const sh2_module_override mods[] = {{"ST011.BIN", 0x06098010, override_fn}, {nullptr, 0, nullptr}};
    sh2_override_module_table(mods);
    EXPECT_EQ(sh2_slot_fn(0x06098010), nullptr);
}

using ModulesDeathTest = Modules;

void register_too_many() {
    static sh2_module m{"X.BIN", 0x06060000, 4, 0, nullptr};
    static const sh2_module *list[] = {&m, nullptr};
    for (int i = 0; i < SH2_MAX_MODULES; ++i) sh2_overlay_register(list);
}
void override_too_many() {
    for (uint32_t i = 0; i <= (uint32_t)SH2_MAX_MODULE_OVERRIDES; ++i)
        sh2_override_module("GAME.BIN", 0x06060000 + 2 * i, override_fn);
}
void fatal_with_dump() {
    sh2_ctx c{};
    c.r[3] = 0x12345678;
    c.t = 1;
    c.i = 15;
    sh2_fatal(&c, "test fault %d\n", 7);
}

TEST_F(ModulesDeathTest, RegistryAndOverrideLimits) {
    EXPECT_DEATH(register_too_many(), "\\[sh2\\] too many modules \\(1024\\)");
    EXPECT_DEATH(override_too_many(), "\\[sh2\\] too many module overrides");
    EXPECT_DEATH(sh2_override(0x25C00000, override_fn), "\\[sh2\\] override outside work RAM 25C00000");
    EXPECT_DEATH(fatal_with_dump(),
                 "\\[sh2\\] test fault 7\n\\[sh2\\] r0 00000000 r1 00000000 r2 00000000 r3 12345678\n"
                 "(.|\n)*\\[sh2\\] sr 0F1 gbr");
}

}  // namespace
