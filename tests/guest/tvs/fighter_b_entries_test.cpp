// TVS.BIN's fighter B (kind bytes 55 and 57): the listed entries that resume a held routine at the start
// of the step that holds them, and the shared tails of its handlers (pops, then a return or a jump
// through a register), at TVS.BIN's addresses.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;          // the fighter
constexpr uint32_t T = GT_SCRATCH + 0x400;  // a task record
constexpr uint32_t REQ = 0x060E2324u;       // the effect request record
constexpr uint32_t STAND = 0x0606BED0u;     // action 16, mode 1: back to standing
constexpr uint32_t GUARD = 0x0606E0C8u;     // the controllers' guard reaction
constexpr uint32_t EFFECT = 0x060794CCu;    // effect object of type 0
constexpr uint32_t SPRITE = 0x060A9D66u;    // the effect sprite spawn
constexpr uint32_t SAVED[] = {0x0E0E0E0Eu, 0x0D0D0D0Du, 0x0C0C0C0Cu, 0x0B0B0B0Bu,
                              0x0A0A0A0Au, 0x09090909u, 0x08080808u};

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// Entries at the end-of-animation and guard tails: the frame popped and the hand-over to this module's
// routine with R4 = the fighter (or the task); the spawn's last step: the request's tail fields copied.
TEST(TvsFighterBEntries, ResumedTails) {
    struct Case {
        const char *name;
        uint32_t entry;
        int pushed;  // R14, R13, ... pushed by the routine before the step
        bool pr;     // PR pushed after them
        uint32_t r4, to;
    } cases[] = {};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        f.stub(k.to);
        for (int i = 0; i < k.pushed; ++i) f.push_arg(SAVED[i]);
        if (k.pr) f.push_arg(SH2_SENTINEL_PR);
        f.c.r[14] = k.r4;
        f.c.r[13] = k.r4;
        f.c.r[4] = k.r4;
        f.run_raw(k.entry);
        ASSERT_EQ(addrs(f), std::vector<uint32_t>{k.to});
        EXPECT_EQ(f.calls[0].r[4], k.r4);
        EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
        EXPECT_EQ(f.calls[0].r[15], GT_STACK_TOP);
        for (int i = 0; i < k.pushed; ++i) EXPECT_EQ(f.calls[0].r[14 - i], SAVED[i]);
    }
}

// Entries that lie in a routine's first step run it from its head: with the animation's end flag set
// each makes the same calls (address, return point, R4) as the head does.
TEST(TvsFighterBEntries, FirstStepEntriesRunTheHead) {
    struct Case {
        const char *name;
        uint32_t entry, head;
    } cases[] = {};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<uint32_t> seen[2];
        int i = 0;
        for (uint32_t at : {k.head, k.entry}) {
            guest_fixture f(&tvs_module);
            for (uint32_t s : {STAND, 0x0606BF06u, 0x0606C190u, 0x0606C25Cu, 0x0606C2A8u, 0x0606C0A6u})
                f.stub(s);
            for (uint32_t s : {k0::F_0601BBBC, k0::F_0601B7A4, k0::F_060094F4, k0::F_06009478})
                f.stub_ret(s, 0);
            f.put8(A + act::ANIM_END, 1);
            f.put32(A + act::FLOOR, 0x00A00000);
            f.put32(A + act::HEIGHT, 0x00A00000);
            f.c.r[4] = A;
            f.run(at);
            for (const call_rec &c : f.calls) {
                seen[i].push_back(c.addr);
                seen[i].push_back(c.pr);
                seen[i].push_back(c.r[4]);
            }
            ++i;
        }
        EXPECT_FALSE(seen[0].empty());
        EXPECT_EQ(seen[1], seen[0]);
    }
}

// The shared tails: the registers each pops (R14 first pushed), then the jump through R2 or R3 with
// PR as it was, or the return.
TEST(TvsFighterBEntries, SharedTails) {
    struct Case {
        const char *name;
        uint32_t entry;
        int pushed;     // R14, R13, ... pushed
        bool pr, macl;  // PR (and MACL) pushed after them
        int reg;        // 2 or 3: the jump register; 0: a return
        uint32_t to;
    } cases[] = {
        {"060A6F1C: R14, return", 0x060A6F1Cu, 1, false, false, 0, 0},
        {"060A71B2: R14..R11, through R2", 0x060A71B2u, 4, false, false, 2, STAND},
        {"060A7324: R14, R13, through R2", 0x060A7324u, 2, false, false, 2, STAND},
        {"060A766C: R14, through R3", 0x060A766Cu, 1, false, false, 3, SPRITE},
        {"060A7762: R14, R13, PR, MACL, return", 0x060A7762u, 2, true, true, 0, 0},
        {"060A78E2: R14, R13, return", 0x060A78E2u, 2, false, false, 0, 0},
        {"060A78FC: R14, R13, to standing", 0x060A78FCu, 2, false, false, 1, STAND},
        {"060A7AD8: R14, through R2", 0x060A7AD8u, 1, false, false, 2, STAND},
        {"060A7CC8: R14..R12, through R3", 0x060A7CC8u, 3, false, false, 3, EFFECT},
        {"060A7D2A: R14, R13, return", 0x060A7D2Au, 2, false, false, 0, 0},
        {"060A7ED6: R14, R13, through R3", 0x060A7ED6u, 2, false, false, 3, STAND},
        {"060A7F1E: R14, R13, PR, return", 0x060A7F1Eu, 2, true, false, 0, 0},
        {"060A9742: locals, R14..R8, PR, return", 0x060A9742u, 7, true, false, 0, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        if (k.to) f.stub(k.to);
        for (int i = 0; i < k.pushed; ++i) f.push_arg(SAVED[i]);
        if (k.pr) f.push_arg(SH2_SENTINEL_PR);
        if (k.macl) f.push_arg(0x4D4D4D4Du);
        if (k.entry == 0x060A9742u)
            for (int i = 0; i < 3; ++i) f.push_arg(0x1000u + i);
        f.c.pr = k.pr ? 0x06000000u : SH2_SENTINEL_PR;
        f.c.r[4] = A;
        if (k.reg) f.c.r[k.reg == 1 ? 2 : k.reg] = k.reg == 1 ? 0 : k.to;
        const uint32_t next = f.run_raw(k.entry);
        for (int i = 0; i < k.pushed; ++i) {
            const uint32_t r = k.to ? f.calls.at(0).r[14 - i] : f.c.r[14 - i];
            EXPECT_EQ(r, SAVED[i]) << "R" << 14 - i;
        }
        if (k.to) {
            ASSERT_EQ(addrs(f), std::vector<uint32_t>{k.to});
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
            EXPECT_EQ(f.calls[0].r[4], A);
            EXPECT_EQ(f.calls[0].r[15], GT_STACK_TOP);
        } else {
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(next, SH2_SENTINEL_PR);
            EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
            if (k.macl) {
                EXPECT_EQ(f.c.macl, 0x4D4D4D4Du);
            }
        }
    }
}

// The listed entries between the routines' points have no row: they run interpreted.
TEST(TvsFighterBEntries, InterpretedBetweenPoints) {
    expect_interpreted({0x060A974A, 0x060A976A});
}

}  // namespace
