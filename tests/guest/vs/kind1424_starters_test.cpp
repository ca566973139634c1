// VS.BIN's fighter kind of 060A1424 and object types 55 and 57: the set-ups and the action starters
// (the payment, the action reset and the speed clear, then the action, mode, stance and own fields), the
// depth-line change's lanes, the two starters that turn into others in action 225, and the momentum
// starters' jump to the facing from the pad.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t OLD = 0x11111111u, OLD_CARRY = 0x22222222u;
constexpr uint16_t OLD_TIMER = 0x3333;
constexpr uint32_t SPEEDS[6] = {act::VX, act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD};
constexpr uint32_t PAY = vs::F_0606E520, RESET = vs::F_0606D6E8, CLEAR = vs::F_0606D70A,
                   CARRY = vs::F_0606D726, FACE = vs::F_0606D766;

// A callee that spends R4 (the payment's random draw does), so each call's own R4 is checked.
void spend(sh2_ctx &c) {
    c.r[4] = 0x0600DEADu;
}

// A fighter with stale speeds, carried speed, timer word and stance, on its floor at 160.0 with the
// height elsewhere; the speed clear clears the six longs as the service does; the payment answers `paid`.
void stale(guest_fixture &f, bool paid = true) {
    f.fill(A, A + 440, 0x5C);
    for (uint32_t off : SPEEDS) f.put32(A + off, OLD);
    f.put32(A + act::CARRY, OLD_CARRY);
    f.put16(A + act::MODE_TIMER, OLD_TIMER);
    f.put32(A + act::FLOOR, 0x00A00000);
    f.put32(A + act::HEIGHT, 0x00500000);
    f.stub(RESET, spend);
    f.stub(CARRY, spend);
    f.stub(FACE);
    f.stub(CLEAR, [](sh2_ctx &c) {
        for (uint32_t off : SPEEDS) sh2_bus_wr32(c.r[4] + off, 0);
        spend(c);
    });
    f.stub(PAY, [paid](sh2_ctx &c) {
        c.r[0] = paid ? 0x100 : 1;  // only the low byte counts
        spend(c);
    });
}

struct field {
    uint16_t off;
    uint32_t value;
};
struct starter_row {
    const char *name;
    uint32_t entry;
    uint8_t cost;  // 0: free
    bool clears, momentum;
    uint8_t action, mode, stance;
    bool drops_carry, clears_timer, floor;
    std::vector<field> longs;  // the longs the starter writes (the speeds not listed end 0 or stay)
};

// clang-format off
const starter_row KIND1424[] = {
    {"23/19", 0x060A1432, 0, true, false, 23, 19, 0, true, false, false, {{136, 0x60000}}},
    {"24/19", 0x060A1464, 0, true, false, 24, 19, 0, true, false, false, {{136, 0xFFFA0000u}}},
    {"184/27", 0x060A1496, 0, true, false, 184, 27, 0, true, false, true, {}},
    {"192/28", 0x060A14CA, 0, true, false, 192, 28, 0, true, false, false, {}},
    {"52/30", 0x060A14F6, 0, true, false, 52, 30, 0, true, false, false, {}},
    {"64/29", 0x060A1522, 0, true, false, 64, 29, 0, true, false, false, {}},
    {"160/31", 0x060A1616, 16, false, false, 160, 31, 0, false, false, false, {}},
    {"161/32", 0x060A1646, 16, false, false, 161, 32, 0, false, false, false, {}},
    {"162/33", 0x060A169C, 4, false, false, 162, 33, 0, false, false, false, {}},
    {"163/34", 0x060A16CC, 8, false, false, 163, 34, 0, false, false, false, {}},
    {"168/35", 0x060A16FC, 16, false, false, 168, 35, 0, false, false, false, {}},
    {"169/36", 0x060A172C, 16, false, false, 169, 36, 0, false, false, false, {}},
    {"224/39", 0x060A175C, 16, true, false, 224, 39, 0, true, false, false, {}},
    {"225/40", 0x060A1796, 4, true, false, 225, 40, 0, true, false, false, {}},
    {"176/37", 0x060A17EC, 16, false, false, 176, 37, 0, false, false, false, {}},
    {"178/38", 0x060A1830, 4, false, false, 178, 38, 0, false, false, false, {}},
    {"53/41", 0x060A1874, 0, true, false, 53, 41, 0, true, false, false, {}},
    {"216/42", 0x060A18A0, 0, true, false, 216, 42, 0, false, false, false, {}},
    {"219/43", 0x060A18C8, 0, true, false, 219, 43, 0, false, false, false, {}},
    {"220/44", 0x060A1908, 32, true, false, 220, 44, 0, false, false, false, {}},
    {"221/45", 0x060A193E, 32, true, false, 221, 45, 0, false, false, false, {}},
    {"221/46", 0x060A1974, 32, true, false, 221, 46, 0, false, false, false, {}},
    {"226/47", 0x060A19AA, 64, true, false, 226, 47, 0, false, false, false, {{156, 0x300000}}},
};
const starter_row KIND55[] = {
    {"23/26", 0x060A5F08, 0, true, false, 23, 26, 0, true, false, false, {{148, 0x6000}}},
    {"220/27", 0x060A5F3A, 0, true, false, 220, 27, 0, true, false, false, {{136, 0x80000}}},
    {"24/26", 0x060A5F6C, 0, true, false, 24, 26, 0, true, false, false, {{148, 0xFFFFA000u}}},
    {"184/2", 0x060A5F9E, 0, true, false, 184, 2, 0, true, false, true, {}},
    {"160/28", 0x060A5FD2, 0, true, true, 160, 28, 0, false, true, false, {}},
    {"161/29", 0x060A603C, 0, true, true, 161, 29, 0, false, false, false, {}},
    {"162/30", 0x060A606E, 0, true, true, 162, 30, 0, false, false, false, {}},
    {"168/31", 0x060A60A0, 0, true, true, 168, 31, 1, false, false, false, {}},
    {"169/32", 0x060A60D2, 0, true, true, 169, 32, 1, false, false, false, {}},
    {"170/33", 0x060A6104, 0, true, true, 170, 33, 1, false, false, false, {}},
    {"178/34", 0x060A6136, 0, false, false, 178, 34, 0, false, false, false, {}},
    {"216/35", 0x060A6178, 0, true, false, 216, 35, 0, true, true, false, {{136, 0x80000}, {148, 0xFFFFC000u}}},
    {"217/36", 0x060A61B4, 0, true, false, 217, 36, 0, true, false, false, {}},
    {"218/37", 0x060A61E0, 0, true, false, 218, 37, 0, false, true, false,
     {{136, 0x20000}, {140, 0xFFF80000u}, {152, 0x4000}}},
    {"219/38", 0x060A621E, 0, true, false, 219, 38, 0, false, false, false,
     {{136, 0xC0000}, {140, 0xFFFD0000u}, {152, 0x3000}}},
};
// clang-format on

void check_started(guest_fixture &f, const starter_row &r) {
    EXPECT_EQ(f.get8(A + act::ACTION), r.action);
    EXPECT_EQ(f.get8(A + act::MOTION), r.mode);
    EXPECT_EQ(f.get8(A + act::CROUCH), r.stance);
    for (uint32_t off : SPEEDS) {
        SCOPED_TRACE(off);
        uint32_t want = r.clears ? 0 : OLD;
        for (const field &w : r.longs)
            if (w.off == off) want = w.value;
        EXPECT_EQ(f.get32(A + off), want);
    }
    EXPECT_EQ(f.get32(A + act::CARRY), r.drops_carry ? 0u : OLD_CARRY);
    EXPECT_EQ(f.get16(A + act::MODE_TIMER), r.clears_timer ? 0u : OLD_TIMER);
    EXPECT_EQ(f.get32(A + act::HEIGHT), r.floor ? 0x00A00000u : 0x00500000u);
    // The calls: the payment, the carried speed, the reset, the speed clear, the facing jump, each with R4
    // = the object; the jump with the frame popped.
    std::vector<uint32_t> want;
    if (r.cost) want.push_back(PAY);
    if (r.momentum) want.push_back(CARRY);
    want.push_back(RESET);
    if (r.clears) want.push_back(CLEAR);
    if (r.momentum) want.push_back(FACE);
    ASSERT_EQ(f.calls.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.calls[i].addr, want[i]);
        EXPECT_EQ(f.calls[i].r[4], A);
        if (want[i] == PAY) {
            EXPECT_EQ(f.calls[i].r[5], r.cost);
        }
    }
    if (r.momentum) {
        EXPECT_EQ(f.calls.back().r[14], GT_CANARY + 14);
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
    }
}

TEST(VsKind1424Starters, FieldsAfterTheCalls) {
    for (bool types55 : {false, true})
        for (const starter_row &r :
             types55 ? std::vector<starter_row>(std::begin(KIND55), std::end(KIND55))
                     : std::vector<starter_row>(std::begin(KIND1424), std::end(KIND1424))) {
            SCOPED_TRACE(r.name);
            guest_fixture f(&vs_module);
            stale(f);
            f.put8(A + act::ACTION, 16);
            f.put8(A + act::KIND, types55 ? 55 : 0);
            f.c.r[4] = A;
            f.run(r.entry);
            f.expect_ram_only({{A, A + 440}});
            check_started(f, r);
        }
}

// A refused payment changes nothing: only the payment was called.
TEST(VsKind1424Starters, RefusedPaymentWritesNothing) {
    for (const starter_row &r : KIND1424) {
        if (!r.cost) continue;
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        stale(f, false);
        f.put8(A + act::ACTION, 225);
        f.c.r[4] = A;
        f.run(r.entry);
        f.expect_ram_only({});
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, PAY);
        EXPECT_EQ(f.calls[0].r[5], r.cost);
    }
}

// In action 225 (read zero-extended) 176/37 and 178/38 pay and go on into 224/39 and 225/40, which pay
// again; their second refusal keeps the first payment and the action.
TEST(VsKind1424Starters, Action225TurnsIntoTheFollowUp) {
    struct row {
        const char *name;
        uint32_t entry, next;
        uint8_t cost, next_cost, action, mode;
    } rows[] = {
        {"176/37", 0x060A17EC, 0x060A175C, 16, 16, 224, 39},
        {"178/38", 0x060A1830, 0x060A1796, 4, 4, 225, 40},
    };
    for (const row &r : rows)
        for (bool second_paid : {true, false}) {
            SCOPED_TRACE(r.name);
            SCOPED_TRACE(second_paid);
            guest_fixture f(&vs_module);
            stale(f);
            int pays = 0;
            f.stub(PAY, [&](sh2_ctx &c) {
                c.r[0] = (pays++ == 0 || second_paid) ? 0 : 1;
                spend(c);
            });
            f.put8(A + act::ACTION, 225);
            f.put8(A + act::MOTION, 40);
            f.c.r[4] = A;
            f.run(r.entry);
            ASSERT_GE(f.calls.size(), 2u);
            EXPECT_EQ(f.calls[0].r[5], r.cost);
            EXPECT_EQ(f.calls[1].addr, PAY);
            EXPECT_EQ(f.calls[1].r[5], r.next_cost);
            EXPECT_EQ(f.calls[1].pr, r.next + 12u);
            EXPECT_EQ(f.get8(A + act::ACTION), second_paid ? r.action : 225u);
            EXPECT_EQ(f.get8(A + act::MOTION), second_paid ? r.mode : 40u);
            EXPECT_EQ(f.get32(A + act::CARRY), second_paid ? 0u : OLD_CARRY);
        }
}

// The depth-line change: the target lane +156 by the depth and the held bits 0x8020 (either bit alone
// counts); any other depth keeps the cleared 0; action 50 and mode 26 always.
TEST(VsKind1424Starters, DepthLineLanes) {
    struct row {
        uint32_t depth;
        uint16_t held;
        uint32_t target;
    } rows[] = {
        {0xC00000, 0x8000, 0x600000}, {0xC00000, 0, 0},      {0x600000, 0x0020, 0},
        {0x600000, 0x0800, 0xC00000}, {0, 0x8020, 0xC00000}, {0, 0x2000, 0x600000},
        {0x300000, 0x8000, 0},        {0x300000, 0, 0},      {0xFFFFFFFFu, 0x20, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.depth);
        SCOPED_TRACE(r.held);
        guest_fixture f(&vs_module);
        stale(f);
        f.put32(A + act::DEPTH, r.depth);
        f.put16(A + act::HELD, r.held);
        f.c.r[4] = A;
        f.run(vs::F_060A1570);
        EXPECT_EQ(f.get32(A + act::MOTION_WORD), r.target);
        EXPECT_EQ(f.get8(A + act::ACTION), 50u);
        EXPECT_EQ(f.get8(A + act::MOTION), 26u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(f.get32(A + act::CARRY), OLD_CARRY);
    }
}

// The set-ups: kind 1424's record and scale; types 55 and 57 their own records, any other type nothing.
TEST(VsKind1424Starters, SetUps) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t type;
        uint32_t params;  // 0: nothing written
    } rows[] = {
        {"kind 1424", vs::F_060A1424, 0, vs::KIND1424_PARAMS},
        {"type 55", vs::F_060A5ED8, 55, vs::KIND55_PARAMS},
        {"type 57", vs::F_060A5ED8, 57, vs::KIND57_PARAMS},
        {"type 56", vs::F_060A5ED8, 56, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.fill(A, A + 440, 0x5C);
        f.put8(A + act::KIND, r.type);
        f.c.r[4] = A;
        f.run(r.entry);
        if (!r.params) {
            f.expect_ram_only({});
            continue;
        }
        f.expect_ram_only({{A + act::PARAMS, A + act::PARAMS + 4}, {A + act::SCALE, A + act::SCALE + 2}});
        EXPECT_EQ(f.get32(A + act::PARAMS), r.params);
        EXPECT_EQ(f.get16(A + act::SCALE), 0x0100u);
    }
}

// Inner entries that take registers as found: the value written comes from the register.
TEST(VsKind1424Starters, InnerEntriesUseTheirRegisters) {
    struct row {
        const char *name;
        uint32_t entry;
        int pre;
        uint32_t r0, r2, r3, r4;
        uint16_t off;
        int width;
        uint32_t want;
    } rows[] = {
        {"23/19 mode from R2", 0x060A144C, 2, 0, 77, 0, 0, act::MOTION, 1, 77},
        {"24/19 speed from R3", 0x060A148A, 2, 136, 0, 0x12345678u, 0, act::VX, 4, 0x12345678u},
        {"184/27 action from R3", 0x060A14AC, 2, 86, 27, 99, 0, act::ACTION, 1, 99},
        {"160/31 action from R2", 0x060A1634, 2, 86, 55, 31, 0, act::ACTION, 1, 55},
        {"162/33 mode from R3", 0x060A16C0, 2, 263, 0, 66, 0, act::MOTION, 1, 66},
        {"169/36 stance from R2", 0x060A1754, 2, 272, 9, 0, 0, act::CROUCH, 1, 9},
        {"226/47 stance from R2", 0x060A19DE, 2, 272, 4, 0, 0, act::CROUCH, 1, 4},
        {"depth change target from R6", 0x060A15AC, 2, 156, 0, 0, 0, act::MOTION_WORD, 4, 0},
        {"depth change target from R7", 0x060A15C8, 2, 0, 0, 0, 0, act::MOTION_WORD, 4, 0},
        {"216/35 speed from R3", 0x060A61A4, 2, 136, 0xFFFFC000u, 0x70000, 0, act::VX, 4, 0x70000},
        {"219/38 action from R3", 0x060A6234, 2, 86, 38, 219, 0, act::ACTION, 1, 219},
        {"23/26 action from R3", 0x060A5F1C, 2, 86, 0, 42, 0, act::ACTION, 1, 42},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        stale(f);
        const uint32_t caller_r14 = f.c.r[14];
        f.push_arg(caller_r14);
        f.push_arg(0x06071234u);  // the caller's PR
        f.c.r[14] = A;
        f.c.r[0] = r.r0;
        f.c.r[2] = r.r2;
        f.c.r[3] = r.r3;
        f.c.r[4] = r.r4;
        f.c.r[6] = 0xABCD0000u;
        f.c.r[7] = 0x00C00000u;
        EXPECT_EQ(f.run_raw(r.entry), 0x06071234u);
        EXPECT_EQ(f.c.r[14], caller_r14);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        const uint32_t want = r.entry == 0x060A15AC   ? 0xABCD0000u
                              : r.entry == 0x060A15C8 ? 0x00C00000u
                                                      : r.want;
        const uint32_t got = r.width == 1 ? f.get8(A + r.off) : f.get32(A + r.off);
        EXPECT_EQ(got, want);
    }
}

// The return slots entered alone: with R14 alone on the stack they pop it and go on into the starter
// that follows in address order (a jump, the caller's PR kept), or return (226/47's last one, 219/38's).
TEST(VsKind1424Starters, ReturnSlotEntries) {
    struct row {
        const char *name;
        uint32_t entry, next;  // next 0: a return
    } rows[] = {
        {"192/28 into 52/30", vs::F_060A14F4, vs::F_060A14F6},
        {"50/26 into 160/31", vs::F_060A1614, vs::F_060A1616},
        {"221/45 into 221/46", vs::F_060A1972, vs::F_060A1974},
        {"226/47's return", vs::F_060A19E2, 0},
        {"219/38's return", vs::F_060A6254, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        if (r.next) f.stub(r.next);
        f.push_arg(0x06075678u);  // the caller's R14
        f.c.r[14] = A;
        f.c.pr = 0x06071234u;
        EXPECT_EQ(f.run_raw(r.entry), 0x06071234u);
        EXPECT_EQ(f.c.r[14], 0x06075678u);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        if (r.next) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(f.calls[0].addr, r.next);
            EXPECT_EQ(f.calls[0].r[14], 0x06075678u);
            EXPECT_EQ(f.calls[0].pr, 0x06071234u);
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        f.expect_ram_only({});
    }
}

// The momentum starter's last step entered alone: R4 = R14, R14 popped, the jump through R3 as found.
TEST(VsKind1424Starters, MomentumJumpThroughR3) {
    guest_fixture f(&vs_module);
    constexpr uint32_t TO = 0x06071000u;
    f.stub(TO);
    f.push_arg(0x06075678u);  // the caller's R14
    f.c.r[14] = A;
    f.c.r[3] = TO;
    f.c.r[4] = 0;
    f.run_raw(vs::F_060A6002);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].addr, TO);
    EXPECT_EQ(f.calls[0].r[4], A);
    EXPECT_EQ(f.calls[0].r[14], 0x06075678u);
    EXPECT_EQ(f.calls[0].r[15], GT_STACK_TOP);
}

}  // namespace
