// TVS.BIN's fighter B (kind bytes 55 and 57) at its own addresses, on VS.BIN's routines under the map:
// the decelerating glide with its trail objects and the three-stage dash, and the glide step they end
// in (the move along the facing, the acceleration and the stop of a speed below 1.0).
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t REQ = 0x060E2324u;
constexpr uint32_t X = 0x00640000, Y = 0x00A00000, Z = 0x00140000;

// The kernel's remainder and absolute value as the routines use them, and the callees logged.
void stub_callees(guest_fixture &f, bool spawner = true) {
    f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
    if (spawner)
        f.stub(0x0607979Cu, [](sh2_ctx &c) {
            c.r[0] = 0;
            c.r[4] = 0x0600DEADu;
        });
    f.stub(0x0606BED0u);
}

void put_fighter(guest_fixture &f, uint8_t frame, int16_t timer, uint8_t facing) {
    f.put32(A + act::X, X);
    f.put32(A + act::HEIGHT, Y);
    f.put32(A + act::DEPTH, Z);
    f.put16(A + act::SCALE, 0x140);
    f.put16(A + act::COLOUR, 0x0123);
    f.put16(A + act::DEPTH_BIAS, 7);
    f.put8(A + act::ACTION, 216);
    f.put8(A + act::FACING, facing);
    f.put8(A + act::FRAME, frame);
    f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
    f.fill(REQ, REQ + 56, 0xEE);
}

size_t count(const guest_fixture &f, uint32_t addr) {
    size_t n = 0;
    for (const call_rec &c : f.calls) n += c.addr == addr;
    return n;
}

// The slide step of both routines: x by the speed before the acceleration along the facing, y by the
// y speed, then the x speed plus the acceleration; a new speed of 0 <= v < 1.0 is cleared with the
// acceleration (the mask 0xFFFF0000 before the absolute value), a negative one never.
TEST(TvsFighterBDash, SlideStepAndStop) {
    struct Case {
        const char *name;
        uint8_t facing;
        uint32_t vx, ax, vy;
        uint32_t vx_after, ax_after;
    } cases[] = {
        {"0x0000FFFF is cleared", 0, 0x0000FFFF, 0, 0x8000, 0, 0},
        {"0x00010000 is kept", 0, 0x00010000, 0, 0, 0x00010000, 0},
        {"0xFFFF8000 is kept", 1, 0xFFFF8000, 0, 0, 0xFFFF8000, 0},
        {"0 is cleared with the acceleration", 1, 0x00018000, 0xFFFE8000, 0, 0, 0},
        {"falls below 1.0 and is cleared", 0, 0x00014000, 0xFFFF8000, 0xFFFF0000, 0, 0},
        {"facing 1, speed 3.0 kept", 1, 0x00030000, 0x00002000, 0x00010000, 0x00032000, 0x2000},
        {"below zero is kept", 0, 0x00004000, 0xFFFF8000, 0, 0xFFFFC000, 0xFFFF8000},
    };
    const uint32_t entries[] = {0x060A78E8u, 0x060A7A1Cu};
    for (uint32_t entry : entries)
        for (const Case &k : cases) {
            SCOPED_TRACE(k.name);
            SCOPED_TRACE(entry == 0x060A78E8u ? "after-image slide" : "dash");
            guest_fixture f(&tvs_module);
            stub_callees(f);
            put_fighter(f, 11, 3, k.facing);  // past every frame rule of both routines
            f.put32(A + act::VX, k.vx);
            f.put32(A + act::AX, k.ax);
            f.put32(A + act::VHEIGHT, k.vy);
            f.c.r[4] = A;
            EXPECT_EQ(f.run(entry), SH2_SENTINEL_PR);
            EXPECT_EQ(f.get32(A + act::X), k.facing ? X - k.vx : X + k.vx);
            EXPECT_EQ(f.get32(A + act::HEIGHT), Y + k.vy);
            EXPECT_EQ(f.get32(A + act::VX), k.vx_after);
            EXPECT_EQ(f.get32(A + act::AX), k.ax_after);
            EXPECT_EQ(count(f, 0x0606BED0u), 0u);
            ASSERT_EQ(count(f, k0::F_0601BBBC), 1u);
            EXPECT_EQ(f.calls.back().r[4], (k.vx + k.ax) & 0xFFFF0000u);
        }
}

// The after-images: on frames 0..2, when the counter +180 is a multiple of 3 (signed), one through the
// large-object spawner, returning to the counter; the counter goes up by one on every call.
TEST(TvsFighterBDash, AfterImages) {
    struct Case {
        const char *name;
        uint8_t frame;
        int16_t counter;
        bool made;
    } cases[] = {
        {"counter 0 frame 0", 0, 0, true},
        {"counter 1", 0, 1, false},
        {"counter 2", 1, 2, false},
        {"counter 3 frame 2", 2, 3, true},
        {"counter -3", 1, -3, true},
        {"counter -1", 1, -1, false},
        {"frame 3", 3, 0, false},
        {"counter 0x7FFF", 2, 0x7FFF, false},
        {"counter 0x7FFE", 2, 0x7FFE, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        stub_callees(f, false);
        std::vector<uint8_t> seen;
        f.stub(0x0607979Cu, [&f, &seen](sh2_ctx &c) {
            seen = f.get_bytes(REQ, 56);
            c.r[4] = 0x0600DEADu;
        });
        put_fighter(f, k.frame, 0, 1);
        f.put16(A + act::MODE_TIMER, (uint16_t)k.counter);
        f.c.r[4] = A;
        f.run(0x060A78E8u);
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), (uint16_t)(k.counter + 1));
        ASSERT_EQ(count(f, 0x0607979Cu), k.made ? 1u : 0u);
        if (!k.made) {
            EXPECT_EQ(f.get32(REQ), 0xEEEEEEEEu);
            continue;
        }
        const call_rec *call = nullptr;
        for (const call_rec &c : f.calls)
            if (c.addr == 0x0607979Cu) call = &c;
        EXPECT_EQ(call->r[4], REQ);
        EXPECT_EQ(call->pr, 0x060A79A0u);
        auto l32 = [&seen](int o) {
            return (uint32_t)seen[o] << 24 | (uint32_t)seen[o + 1] << 16 | (uint32_t)seen[o + 2] << 8 |
                   seen[o + 3];
        };
        auto l16 = [&seen](int o) { return (uint32_t)seen[o] << 8 | seen[o + 1]; };
        EXPECT_EQ(l32(0), A);
        EXPECT_EQ(l32(4), X);
        EXPECT_EQ(l32(8), Y);
        EXPECT_EQ(l32(12), Z);
        for (int o = 16; o <= 36; o += 4) EXPECT_EQ(l32(o), 0u) << o;
        EXPECT_EQ(l16(40), 0xEEEEu);
        EXPECT_EQ(l16(42), 0x140u);
        EXPECT_EQ(l16(44), 0xEEEEu);
        EXPECT_EQ(l16(46), 6u);
        EXPECT_EQ(l16(48), 8u);
        EXPECT_EQ(l16(50), 0x1923u);
        EXPECT_EQ(seen[52], 216u);
        EXPECT_EQ(seen[53], k.frame);
        EXPECT_EQ(seen[54], 59u);
        EXPECT_EQ(seen[55], 1u);
    }
}

// The animation's end: the after-image slide stands the fighter up before anything else (no move, no
// counter), the dash after its slide step (it moves in its last call).
TEST(TvsFighterBDash, AnimationEnd) {
    struct Case {
        const char *name;
        uint32_t entry;
        bool moved;
    } cases[] = {
        {"after-image slide", 0x060A78E8u, false},
        {"dash", 0x060A7A1Cu, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        stub_callees(f);
        put_fighter(f, 0, 0, 0);
        f.put8(A + act::ANIM_END, 1);
        f.put32(A + act::VX, 0x30000);
        f.c.r[4] = A;
        f.run(k.entry);
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(f.calls.back().addr, 0x0606BED0u);
        EXPECT_EQ(f.calls.back().r[4], A);
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        EXPECT_EQ(f.get32(A + act::X), k.moved ? X + 0x40000 : X);
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), 0u);
        EXPECT_EQ(count(f, 0x0607979Cu), 0u);
        if (!k.moved) {
            EXPECT_EQ(f.calls.size(), 1u);
        }
    }
}

// The dash's speeds by frame: 4.0 up to frame 8 and 16.0 in frame 9 (the acceleration cleared, whatever
// they were); contact bit 0x08 in frame 9 jumps to frame 10 at tick 0 and brakes from 8.0 at -0.25 at
// once; frame 10's first tick brakes; later ticks keep the braking.
TEST(TvsFighterBDash, DashSpeedsByFrame) {
    struct Case {
        const char *name;
        uint8_t frame;
        int16_t timer;
        uint8_t contacts;
        uint32_t vx, ax;
        uint32_t moved, vx_after, ax_after;
        uint8_t frame_after;
        int16_t timer_after;
    } cases[] = {
        {"frame 0", 0, 0, 0, 0x123456, 0x1234, 0x40000, 0x40000, 0, 0, 0},
        {"frame 8", 8, 5, 0, 0, 0xFFFF0000, 0x40000, 0x40000, 0, 8, 5},
        {"frame 8, contact 0x08", 8, 0, 0x08, 0, 0, 0x40000, 0x40000, 0, 8, 0},
        {"frame 9", 9, 2, 0, 0x40000, 0x100, 0x100000, 0x100000, 0, 9, 2},
        {"frame 9, contacts 0xF7", 9, 2, 0xF7, 0x40000, 0, 0x100000, 0x100000, 0, 9, 2},
        {"frame 9, contact 0x08", 9, 2, 0x08, 0x40000, 0, 0x80000, 0x7C000, 0xFFFFC000, 10, 0},
        {"frame 10 tick 0", 10, 0, 0, 0x100000, 0, 0x80000, 0x7C000, 0xFFFFC000, 10, 0},
        {"frame 10 tick 1", 10, 1, 0, 0x50000, 0xFFFFC000, 0x50000, 0x4C000, 0xFFFFC000, 10, 1},
        {"frame 11 tick 0", 11, 0, 0x08, 0x50000, 0, 0x50000, 0x50000, 0, 11, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        stub_callees(f);
        put_fighter(f, k.frame, k.timer, 0);
        f.put8(A + act::CONTACTS, k.contacts);
        f.put32(A + act::VX, k.vx);
        f.put32(A + act::AX, k.ax);
        f.c.r[4] = A;
        f.run(0x060A7A1Cu);
        EXPECT_EQ(f.get32(A + act::X), X + k.moved);
        EXPECT_EQ(f.get32(A + act::VX), k.vx_after);
        EXPECT_EQ(f.get32(A + act::AX), k.ax_after);
        EXPECT_EQ(f.get8(A + act::FRAME), k.frame_after);
        EXPECT_EQ((int16_t)f.get16(A + act::FRAME_TIMER), k.timer_after);
        EXPECT_EQ(f.get8(A + act::CONTACTS), k.contacts);
    }
}

// The dash's listed points in its frame (R14, R13, PR) with R14 the fighter and R13 = 0: 060A7A2C from
// the steady stage, 060A7A3C from the fast stage's test (frames below 9 keep their speed), 060A7AC8
// only the end test (no motion).
TEST(TvsFighterBDash, DashListedEntries) {
    struct Case {
        const char *name;
        uint32_t entry;
        uint8_t frame, end;
        uint32_t moved, vx_after;
        bool stands;
    } cases[] = {
        {"060A7A2C frame 3", 0x060A7A2Cu, 3, 0, 0x40000, 0x40000, false},
        {"060A7A2C frame 9", 0x060A7A2Cu, 9, 1, 0x100000, 0x100000, true},
        {"060A7A3C frame 3", 0x060A7A3Cu, 3, 0, 0x20000, 0x20000, false},
        {"060A7A3C frame 9", 0x060A7A3Cu, 9, 0, 0x100000, 0x100000, false},
        {"060A7AC8 end", 0x060A7AC8u, 9, 1, 0, 0x20000, true},
        {"060A7AC8 no end", 0x060A7AC8u, 3, 0, 0, 0x20000, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        stub_callees(f);
        put_fighter(f, k.frame, 2, 0);
        f.put8(A + act::ANIM_END, k.end);
        f.put32(A + act::VX, 0x20000);
        for (uint32_t v : {0x0E0E0E0Eu, 0x0D0D0D0Du, SH2_SENTINEL_PR}) f.push_arg(v);
        f.c.r[14] = A;
        f.c.r[13] = 0;
        f.run_raw(k.entry);
        EXPECT_EQ(f.get32(A + act::X), X + k.moved);
        EXPECT_EQ(f.get32(A + act::VX), k.vx_after);
        EXPECT_EQ(count(f, 0x0606BED0u), k.stands ? 1u : 0u);
        if (k.stands) {
            EXPECT_EQ(f.calls.back().r[4], A);
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
            EXPECT_EQ(f.calls.back().r[15], GT_STACK_TOP);
        } else {
            EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        }
    }
}

// From the braking start at 8.0 the speed is 0.75 after the 29th slide step and is then cleared; the
// fighter moves 8.0 + 7.75 + ... + 1.0 on the way (facing 1: toward -x).
TEST(TvsFighterBDash, DashBrakesToAStop) {
    guest_fixture f(&tvs_module);
    stub_callees(f);
    put_fighter(f, 10, 0, 1);
    f.put32(A + act::VX, 0x100000);
    uint32_t travelled = 0;
    for (int step = 1; step <= 30; ++step) {
        SCOPED_TRACE(step);
        if (step > 1) f.put16(A + act::FRAME_TIMER, (uint16_t)(step - 1));
        travelled += step == 1 ? 0x80000 : f.get32(A + act::VX);
        f.c.r[4] = A;
        f.run(0x060A7A1Cu);
        const uint32_t want = step < 29 ? 0x80000 - 0x4000 * step : 0;
        ASSERT_EQ(f.get32(A + act::VX), want);
        ASSERT_EQ(f.get32(A + act::AX), step < 29 ? 0xFFFFC000u : 0u);
    }
    EXPECT_EQ(f.get32(A + act::X), X - travelled);
}

}  // namespace

namespace {

// The spawner call's slot alone: the owner stored, no after-image, then the counter and the step.
TEST(TvsFighterBDash, AfterImageSlotAlone) {
    guest_fixture f(&tvs_module);
    stub_callees(f);
    put_fighter(f, 0, 0, 0);
    f.put32(A + act::VX, 0x30000);
    const uint32_t top = f.c.r[15];
    f.push_arg(0x11111111u);
    f.push_arg(0x22222222u);
    f.push_arg(SH2_SENTINEL_PR);
    f.c.r[14] = A;
    f.c.r[13] = 0;
    f.c.r[4] = REQ;
    EXPECT_EQ(f.run_raw(0x060A799Eu), SH2_SENTINEL_PR);
    EXPECT_EQ(f.c.r[15], top);
    EXPECT_EQ(f.get32(REQ), A);
    EXPECT_EQ(f.get32(REQ + 4), 0xEEEEEEEEu);
    EXPECT_EQ(count(f, 0x0607979Cu), 0u);
    EXPECT_EQ(f.get16(A + act::MODE_TIMER), 1u);
    EXPECT_EQ(f.get32(A + act::X), X + 0x30000);
}

// The glide's other listed points in its frame (R14, R13, PR): the end's jump from PR's pop (standing
// with R4 = the fighter, nothing moved); the after-image from +48 (R2 = 8) or from the action's read
// (+48 left), each with the spawner's call, the counter and the step; the absolute value's slot alone
// (R4 AND R3, no call), the stop on R0 = 0 only.
TEST(TvsFighterBDash, AfterImageListedEntries) {
    const uint32_t top = GT_STACK_TOP;
    auto frame = [](guest_fixture &f) {
        f.push_arg(0x11111111u);
        f.push_arg(0x22222222u);
        f.push_arg(SH2_SENTINEL_PR);
        f.c.r[14] = A;
        f.c.r[13] = 0;
    };
    {
        SCOPED_TRACE("060A78F8");
        guest_fixture f(&tvs_module);
        stub_callees(f);
        put_fighter(f, 0, 0, 0);
        f.put32(A + act::VX, 0x30000);
        frame(f);
        f.c.r[4] = 0;
        f.run_raw(0x060A78F8u);
        ASSERT_EQ(count(f, 0x0606BED0u), 1u);
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(f.c.r[14], 0x11111111u);
        EXPECT_EQ(f.c.r[13], 0x22222222u);
        EXPECT_EQ(f.get32(A + act::X), X);
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), 0u);
    }
    for (uint32_t entry : {0x060A7964u, 0x060A796Cu}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&tvs_module);
        stub_callees(f);
        put_fighter(f, 1, 0, 0);
        f.put32(A + act::VX, 0x30000);
        frame(f);
        f.c.r[4] = REQ;
        f.c.r[2] = 8;
        f.c.r[3] = 0x140;
        f.c.r[0] = 48;
        EXPECT_EQ(f.run_raw(entry), SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(count(f, 0x0607979Cu), 1u);
        EXPECT_EQ(f.get16(REQ + 42), 0xEEEEu);
        EXPECT_EQ(f.get16(REQ + 48), entry == 0x060A7964u ? 8u : 0xEEEEu);
        EXPECT_EQ(f.get8(REQ + 52), 216u);
        EXPECT_EQ(f.get8(REQ + 53), 1u);
        EXPECT_EQ(f.get8(REQ + 54), 59u);
        EXPECT_EQ(f.get16(REQ + 50), 0x1923u);
        EXPECT_EQ(f.get16(REQ + 46), 6u);
        EXPECT_EQ(f.get32(REQ), A);
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), 1u);
        EXPECT_EQ(f.get32(A + act::X), X + 0x30000);
    }
    for (uint32_t r0 : {0u, 1u}) {
        SCOPED_TRACE(r0);
        guest_fixture f(&tvs_module);
        stub_callees(f);
        put_fighter(f, 0, 0, 0);
        f.put32(A + act::VX, 0x1234);
        f.put32(A + act::AX, 0x10);
        frame(f);
        f.c.r[4] = 0x00012345u;
        f.c.r[3] = 0xFFFF0000u;
        f.c.r[0] = r0;
        EXPECT_EQ(f.run_raw(0x060A79E6u), SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(f.c.r[4], 0x00010000u);
        EXPECT_EQ(count(f, k0::F_0601BBBC), 0u);
        EXPECT_EQ(f.get32(A + act::VX), r0 == 0 ? 0u : 0x1234u);
        EXPECT_EQ(f.get32(A + act::AX), r0 == 0 ? 0u : 0x10u);
        EXPECT_EQ(f.get32(A + act::X), X);
    }
}

}  // namespace
