// The kinds of 060B49D4 (its second half) and 060B6018 at TVS.BIN's addresses: the input dispatchers
// (reaction byte, the check-flag order with the byte read afresh, the stop after a started move, the idle
// moves of 060B6018), the action runners with the re-run, the reaction steps and the command routine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, P = GT_SCRATCH + 0x400;
constexpr uint32_t EVENT = 0x0601DD73;

std::vector<uint32_t> called(const guest_fixture &f, const std::vector<uint32_t> &of) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls)
        for (uint32_t a : of)
            if (c.addr == a) out.push_back(a);
    return out;
}

// The two kinds' dispatchers and their choosers: ground movement (0x01), sequence (0x04), ground attack
// (0x02), air attack (0x08).
struct kind {
    const char *name;
    uint32_t dispatcher, runner, reaction, ground, seq, attack, air;
    uint32_t modes[4];  // modes 26 to 29
    uint32_t on_184;    // the starter of reaction 184
};
const kind KINDS[] = {
    {"060B49D4",
     0x060B57B0,
     0x060B581E,
     0x060B587C,
     0x060B5222,
     0x060B5600,
     0x060B53E2,
     0x060B557A,
     {0x060B4C0A, 0x060B4D18, 0x060B4DFC, 0x060B4EE4},
     0x060B4A46},
    {"060B6018",
     0x060B67C0,
     0x060B688C,
     0x060B68EA,
     0x060B63D0,
     0x060B675A,
     0x060B655C,
     0x060B66E8,
     {0x060B6264, 0x060B62D8, 0x060B630E, 0x060B6370},
     0x060B6120},
};

// The dispatcher: each chooser a stub that returns `r0` (the ground-movement chooser's result is never
// looked at) and may change +273 for the next test.
TEST(TvsKindsB49d4Frame, DispatcherOrder) {
    struct row {
        const char *name;
        uint8_t reaction, checks;
        uint32_t r0;             // every chooser's R0
        uint8_t checks_then;     // +273 after the first chooser that runs (0xFF: unchanged)
        std::vector<int> order;  // 0 ground, 1 sequence, 2 attack, 3 air
    };
    const row rows[] = {
        {"reaction pending: nothing", 1, 0x0F, 0, 0xFF, {}},
        {"all four in order", 0, 0x0F, 0, 0xFF, {0, 1, 2, 3}},
        {"ground movement's result ignored", 0, 0x03, 0x01, 0xFF, {0, 2}},
        {"a started sequence move stops", 0, 0x0F, 0x01, 0xFF, {0, 1}},
        {"only the low byte counts", 0, 0x0E, 0x100, 0xFF, {1, 2, 3}},
        {"bit 0x10 selects nothing", 0, 0x10, 0, 0xFF, {}},
        {"the byte read afresh", 0, 0x01, 0, 0x0A, {0, 2, 3}},
        {"air after a refused attack", 0, 0x0A, 0, 0xFF, {2, 3}},
    };
    for (const kind &k : KINDS)
        for (const row &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            guest_fixture f(&tvs_module);
            const uint32_t ch[4] = {k.ground, k.seq, k.attack, k.air};
            bool first = true;
            for (uint32_t a : ch)
                f.stub(a, [&, a](sh2_ctx &c) {
                    EXPECT_EQ(c.r[4], A);
                    c.r[0] = a == k.ground ? 0x01u : r.r0;
                    if (first && r.checks_then != 0xFF) f.put8(A + 273, r.checks_then);
                    first = false;
                });
            f.put8(A + 275, r.reaction);
            f.put8(A + 273, r.checks);
            f.put8(A + 86, 16);
            f.c.r[4] = A;
            f.run(k.dispatcher);
            std::vector<uint32_t> want;
            for (int i : r.order) want.push_back(ch[i]);
            EXPECT_EQ(called(f, {ch[0], ch[1], ch[2], ch[3]}), want);
        }
}

// 060B6018's idle moves: in actions 22 and 23 with the event byte 0, a draw & 0x1FF of 0 takes a second
// draw % 3 to one of three starters and no chooser runs; 060B49D4 draws nothing.
TEST(TvsKindsB49d4Frame, IdleMoves) {
    struct row {
        const char *name;
        uint8_t action, event;
        uint32_t d1, d2;   // the draws
        uint32_t starter;  // 0: the choosers run
        int draws_made;
    };
    const row rows[] = {
        {"walk, choice 0", 22, 0, 0x400, 3, 0x060B6096, 2},
        {"dash, choice 1", 23, 0, 0x200, 7, 0x060B60C8, 2},
        {"walk, choice 2", 22, 0, 0, 5, 0x060B60F4, 2},
        {"draw missed", 22, 0, 0x1FF, 0, 0, 1},
        {"event byte set", 22, 1, 0, 0, 0, 0},
        {"standing", 16, 0, 0, 0, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        tvs_stub_arith(f);
        const uint32_t st[3] = {0x060B6096, 0x060B60C8, 0x060B60F4};
        for (uint32_t a : st) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        f.stub_ret(0x060B63D0, 0);
        f.random_script({r.d1, r.d2});
        f.put8(EVENT, r.event);
        f.put8(A + 86, r.action);
        f.put8(A + 273, 0x01);
        f.c.r[4] = A;
        f.run(0x060B67C0);
        EXPECT_EQ(f.draws(), r.draws_made);
        EXPECT_EQ(called(f, {st[0], st[1], st[2]}),
                  r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(called(f, {0x060B63D0}).size(), r.starter ? 0u : 1u);
    }
    guest_fixture f(&tvs_module);
    f.random_script({});
    f.stub_ret(0x060B5222, 0);
    f.put8(A + 86, 22);
    f.put8(A + 273, 0x01);
    f.c.r[4] = A;
    f.run(0x060B57B0);
    EXPECT_EQ(f.draws(), 0);
}

// The runners: the kind's handler of modes 26 to 29, the common motion step otherwise; the re-run flag 1
// runs the dispatcher once more and is cleared, any other value stays.
TEST(TvsKindsB49d4Frame, Runner) {
    constexpr uint32_t STEP = 0x0606A90C;
    for (const kind &k : KINDS)
        for (uint8_t mode : {25, 26, 27, 28, 29, 30})
            for (uint8_t rerun : {0, 1, 2}) {
                SCOPED_TRACE(std::string(k.name) + " mode " + std::to_string(mode) + " rerun " +
                             std::to_string(rerun));
                guest_fixture f(&tvs_module);
                std::vector<uint32_t> all = {STEP,       k.dispatcher, k.modes[0],
                                             k.modes[1], k.modes[2],   k.modes[3]};
                for (uint32_t a : all) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
                f.put8(A + 263, mode);
                f.put8(A + 274, rerun);
                f.c.r[4] = A;
                f.run(k.runner);
                std::vector<uint32_t> want = {mode >= 26 && mode <= 29 ? k.modes[mode - 26] : STEP};
                if (rerun == 1) want.push_back(k.dispatcher);
                EXPECT_EQ(called(f, all), want);
                EXPECT_EQ(f.get8(A + 274), rerun == 1 ? 0u : rerun);
            }
}

// The reaction steps: action 192 first in actions 96 to 98 with a negative x acceleration and 0x0004
// newly pressed; reaction 184 to the kind's starter, any other to the common dispatch. 060B6018 first
// lowers the word +254 of the actor at +204 by 4 while a reaction is pending in actions 64 to 66.
TEST(TvsKindsB49d4Frame, ReactionStep) {
    constexpr uint32_t A192 = 0x0606C614, COMMON = 0x0606AA10;
    struct row {
        const char *name;
        uint8_t action, reaction;
        int32_t ax;
        uint16_t pressed;
        uint32_t partner;
        bool recovery, own, lowered;
    };
    const row rows[] = {
        {"184 to the kind's starter", 16, 184, 0, 0, 0, false, true, false},
        {"another code to the dispatch", 16, 3, 0, 0, 0, false, false, false},
        {"action 97: 192 first", 97, 0, -1, 4, 0, true, false, false},
        {"action 99: no 192", 99, 0, -1, 4, 0, false, false, false},
        {"acceleration 0: no 192", 96, 0, 0, 4, 0, false, false, false},
        {"no 0x0004: no 192", 98, 0, -1, 0xFFFB, 0, false, false, false},
        {"action 65 in a reaction, a partner", 65, 3, 0, 0, P, false, false, true},
        {"action 66 with 184, a partner", 66, 184, 0, 0, P, false, true, true},
        {"action 64, no partner", 64, 3, 0, 0, 0, false, false, false},
        {"action 67, a partner", 67, 3, 0, 0, P, false, false, false},
        {"no reaction, a partner", 64, 0, 0, 0, P, false, false, false},
    };
    for (const kind &k : KINDS)
        for (const row &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            guest_fixture f(&tvs_module);
            for (uint32_t a : {A192, COMMON, k.on_184}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
            f.put8(A + 86, r.action);
            f.put8(A + 275, r.reaction);
            f.put32(A + 148, (uint32_t)r.ax);
            f.put16(A + 420, r.pressed);
            f.put32(A + 204, r.partner);
            f.put16(P + 254, 10);
            f.c.r[4] = A;
            f.run(k.reaction);
            std::vector<uint32_t> want;
            if (r.recovery) want.push_back(A192);
            want.push_back(r.own ? k.on_184 : COMMON);
            EXPECT_EQ(called(f, {A192, COMMON, k.on_184}), want);
            const bool lowers = r.lowered && k.on_184 == 0x060B6120;
            EXPECT_EQ(f.get16(P + 254), lowers ? 6u : 10u);
        }
}

// 060B6018's command routine: the common sequences, then slots 8 and 9 through the matcher on the kind's
// two step tables, the last a tail call.
TEST(TvsKindsB49d4Frame, CommandRoutine) {
    guest_fixture f(&tvs_module);
    f.stub(0x0606E33E, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
    std::vector<std::pair<uint32_t, uint32_t>> steps;
    f.stub(0x06069430, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], A);
        steps.push_back({c.r[5], c.r[6]});
    });
    f.c.r[4] = A;
    f.run(0x060B63AE);
    ASSERT_EQ(f.calls.size(), 3u);
    EXPECT_EQ(f.calls[0].addr, 0x0606E33Eu);
    EXPECT_EQ(steps, (std::vector<std::pair<uint32_t, uint32_t>>{{0x060D7D8A, 8}, {0x060D7DAE, 9}}));
}

}  // namespace
