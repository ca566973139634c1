// The action starters of the fighter kind of tvs_060A5622 at TVS.BIN's addresses, on VS.BIN's kind 1424
// starters under the map: the payment, the action reset and the speed clear at their TVS addresses, then
// the action, mode, stance and own fields; a refused payment; the two starters that turn into others
// in action 225; the depth-plane step's targets; a resumed inner entry.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"
#include "runtime/sh2_mem.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t OLD = 0x11111111u, OLD_CARRY = 0x22222222u;
constexpr uint32_t SPEEDS[6] = {act::VX, act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD};
constexpr uint32_t PAY = 0x0606E8F8, RESET = 0x0606DAC0, CLEAR = 0x0606DAE2, DEPTH_STEP = 0x060A1948;

void spend(sh2_ctx &c) {
    c.r[4] = 0x0600DEADu;  // the callees may spend R4, so each call's own R4 is checked
}

// A fighter with stale speeds and momentum, on its ground level at 160.0 with the height elsewhere; the
// speed clear clears the six longs as the service does; the payment answers `paid`.
void stale(guest_fixture &f, bool paid = true) {
    f.fill(A, A + 440, 0x5C);
    for (uint32_t off : SPEEDS) f.put32(A + off, OLD);
    f.put32(A + act::CARRY, OLD_CARRY);
    f.put32(A + act::FLOOR, 0x00A00000);
    f.put32(A + act::HEIGHT, 0x00500000);
    f.stub(RESET, spend);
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
const starter_row STARTERS[] = {
    {"23/19", 0x060A180A, 0, true, false, 23, 19, 0, true, false, false, {{136, 0x60000}}},
    {"24/19", 0x060A183C, 0, true, false, 24, 19, 0, true, false, false, {{136, 0xFFFA0000u}}},
    {"184/27", 0x060A186E, 0, true, false, 184, 27, 0, true, false, true, {}},
    {"192/28", 0x060A18A2, 0, true, false, 192, 28, 0, true, false, false, {}},
    {"52/30", 0x060A18CE, 0, true, false, 52, 30, 0, true, false, false, {}},
    {"64/29", 0x060A18FA, 0, true, false, 64, 29, 0, true, false, false, {}},
    {"160/31", 0x060A19EE, 16, false, false, 160, 31, 0, false, false, false, {}},
    {"161/32", 0x060A1A1E, 16, false, false, 161, 32, 0, false, false, false, {}},
    {"162/33", 0x060A1A74, 4, false, false, 162, 33, 0, false, false, false, {}},
    {"163/34", 0x060A1AA4, 8, false, false, 163, 34, 0, false, false, false, {}},
    {"168/35", 0x060A1AD4, 16, false, false, 168, 35, 0, false, false, false, {}},
    {"169/36", 0x060A1B04, 16, false, false, 169, 36, 0, false, false, false, {}},
    {"224/39", 0x060A1B34, 16, true, false, 224, 39, 0, true, false, false, {}},
    {"225/40", 0x060A1B6E, 4, true, false, 225, 40, 0, true, false, false, {}},
    {"176/37", 0x060A1BC4, 16, false, false, 176, 37, 0, false, false, false, {}},
    {"178/38", 0x060A1C08, 4, false, false, 178, 38, 0, false, false, false, {}},
    {"53/41", 0x060A1C4C, 0, true, false, 53, 41, 0, true, false, false, {}},
    {"216/42", 0x060A1C78, 0, true, false, 216, 42, 0, false, false, false, {}},
    {"219/43", 0x060A1CA0, 0, true, false, 219, 43, 0, false, false, false, {}},
    {"220/44", 0x060A1CE0, 32, true, false, 220, 44, 0, false, false, false, {}},
    {"221/45", 0x060A1D16, 32, true, false, 221, 45, 0, false, false, false, {}},
    {"221/46", 0x060A1D4C, 32, true, false, 221, 46, 0, false, false, false, {}},
    {"226/47", 0x060A1D82, 64, true, false, 226, 47, 0, false, false, false, {{156, 0x300000}}},
};
// clang-format on

TEST(TvsKind5622Starters, FieldsAfterTheCalls) {
    for (const starter_row &r : STARTERS) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stale(f);
        f.put8(A + act::ACTION, 16);
        f.c.r[4] = A;
        f.run(r.entry);
        f.expect_ram_only({{A, A + 440}});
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
        EXPECT_EQ(f.get32(A + act::HEIGHT), r.floor ? 0x00A00000u : 0x00500000u);
        std::vector<uint32_t> want;
        if (r.cost) want.push_back(PAY);
        want.push_back(RESET);
        if (r.clears) want.push_back(CLEAR);
        ASSERT_EQ(f.calls.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(f.calls[i].addr, want[i]);
            EXPECT_EQ(f.calls[i].r[4], A);
            if (want[i] == PAY) {
                EXPECT_EQ(f.calls[i].r[5], r.cost);
            }
        }
    }
}

// A refused payment changes nothing, not even the animation: only the payment was called.
TEST(TvsKind5622Starters, RefusedPaymentWritesNothing) {
    for (const starter_row &r : STARTERS) {
        if (!r.cost) continue;
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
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

// In action 225, 176/37 and 178/38 pay and go on into 224/39 and 225/40, which pay again; when the
// second payment is refused the first stays spent and no new action starts.
TEST(TvsKind5622Starters, Action225AsksTwice) {
    struct row {
        const char *name;
        uint32_t entry, next;
        uint8_t cost, action, mode;
    } rows[] = {
        {"176/37", 0x060A1BC4, 0x060A1B34, 16, 224, 39},
        {"178/38", 0x060A1C08, 0x060A1B6E, 4, 225, 40},
    };
    for (const row &r : rows)
        for (bool second_paid : {true, false}) {
            SCOPED_TRACE(r.name);
            SCOPED_TRACE(second_paid);
            guest_fixture f(&tvs_module);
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
            EXPECT_EQ(f.calls[1].r[5], r.cost);
            EXPECT_EQ(f.calls[1].pr, r.next + 12u);
            EXPECT_EQ(f.calls.size(), second_paid ? 4u : 2u);
            EXPECT_EQ(f.get8(A + act::ACTION), second_paid ? r.action : 225u);
            EXPECT_EQ(f.get8(A + act::MOTION), second_paid ? r.mode : 40u);
        }
}

// The depth-plane step: the target plane +156 by the depth and the held bits 0x8020 (one plane toward
// smaller z with them, toward larger z without, wrapping); a depth off the planes keeps the cleared 0.
TEST(TvsKind5622Starters, DepthPlanes) {
    struct row {
        uint32_t depth;
        uint16_t held;
        uint32_t target;
    } rows[] = {
        {0xC00000, 0x8000, 0x600000}, {0xC00000, 0, 0},      {0x600000, 0x0020, 0},
        {0x600000, 0x0800, 0xC00000}, {0, 0x8000, 0xC00000}, {0, 0x2000, 0x600000},
        {0x300000, 0x8000, 0},        {0x30FFFF, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.depth);
        SCOPED_TRACE(r.held);
        guest_fixture f(&tvs_module);
        stale(f);
        f.put32(A + act::DEPTH, r.depth);
        f.put16(A + act::HELD, r.held);
        f.c.r[4] = A;
        f.run(DEPTH_STEP);
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(r.target));
        EXPECT_EQ(f.get8(A + act::ACTION), 50u);
        EXPECT_EQ(f.get8(A + act::MOTION), 26u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
    }
}

// A listed entry between the starters' points resumes the step that holds it: 060A1D9A (the gauge
// special of action 226, past its payment: R14 and PR pushed, R14 the fighter) runs the reset and the
// writes from there.
TEST(TvsKind5622Starters, ResumedInnerEntry) {
    expect_interpreted({0x060A1D9A});
}

}  // namespace
