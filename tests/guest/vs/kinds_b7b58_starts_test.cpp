// VS.BIN's character types 82E0, 84A0, 89E0, 8360, 8760, 8460, 8CE0 and 8BE0: the action starts (their
// calls and return points, the fields they write, the end at the facing from the pad), type 8CE0's
// starts as type 8460's under the second map, the gauge payments, the momentum and facing they rely on,
// and type 8360's choice of depth line.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
const uint32_t RESET = vs::F_0606D6E8, CLEAR = vs::F_0606D70A, KEEP = vs::F_0606D726, FACE = vs::F_0606D766,
               SPEND = vs::F_0606E520;
constexpr uint32_t SHIFT_8CE0 = 0x2454;  // type 8CE0's starts: type 8460's placed again this much higher

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// A callee that spends the scratch registers and R4, so each call's own R4 is checked.
void spend(sh2_ctx &c) {
    for (int r = 0; r <= 5; ++r) c.r[r] = 0x0600DE00u + (uint32_t)r;
}

// The kernel's absolute value, which the momentum capture calls.
void stub_abs(guest_fixture &f) {
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
}

struct field {
    uint32_t off, width, value;
};

struct start_row {
    const char *name;
    std::vector<uint32_t> entries;  // the same start of each type
    std::vector<uint32_t> calls;    // in order, each with R4 = the actor; FACE last is the end's jump
    std::vector<field> fields;      // every byte written
    uint32_t cost = 0;              // SPEND's R5
};

constexpr uint32_t Y0 = 0x00A00000, FLOOR0 = 0x00B00000;
constexpr uint32_t ACT = act::ACTION, MOT = act::MOTION, CR = act::CROUCH, VX = act::VX, VY = act::VHEIGHT,
                   AX = act::AX, AY = act::AHEIGHT, AZ = act::MOTION_WORD, CARRY = act::CARRY,
                   H = act::HEIGHT;

std::vector<field> am(uint32_t action, uint32_t mode, uint32_t b272, std::vector<field> more = {}) {
    std::vector<field> v{{ACT, 1, action}, {MOT, 1, mode}, {CR, 1, b272}};
    v.insert(v.end(), more.begin(), more.end());
    return v;
}

// The 8460 starts; each also runs at its 8CE0 entry (+ 0x2454).
std::vector<start_row> rows_8460() {
    const std::vector<uint32_t> RC{RESET, CLEAR}, KRC{KEEP, RESET, CLEAR}, KRCF{KEEP, RESET, CLEAR, FACE},
        GRC{SPEND, RESET, CLEAR};
    return {
        {"8460 23/19", {vs::F_060BE686}, RC, am(23, 19, 0, {{VX, 4, 0x40000}, {CARRY, 4, 0}})},
        {"8460 24/21",
         {vs::F_060BE6B8},
         RC,
         am(24, 21, 0, {{VX, 4, 0xFFFC0000}, {VY, 4, 0xFFFC8000}, {AY, 4, 0x4000}})},
        {"8460 161/21",
         {vs::F_060BE6F2},
         KRCF,
         am(161, 21, 0, {{VX, 4, 0x30000}, {VY, 4, 0xFFFE0000}, {AY, 4, 0x1400}, {act::AIR_JUMPS, 1, 0}})},
        {"8460 169/20", {vs::F_060BE73A}, KRCF, am(169, 20, 0, {{VX, 4, 0x60000}})},
        {"8460 184/2", {vs::F_060BE772}, RC, am(184, 2, 0, {{H, 4, FLOOR0}, {CARRY, 4, 0}})},
        {"8460 186/26",
         {vs::F_060BE7E8},
         RC,
         am(186, 26, 0, {{H, 4, FLOOR0}, {VX, 4, 0xA0000}, {CARRY, 4, 0}})},
        {"8460 216/27",
         {vs::F_060BE822},
         KRC,
         am(216, 27, 0, {{VX, 4, 0x40000}, {VY, 4, 0xFFFB0000}, {AX, 4, 0xFFFFC000}, {AY, 4, 0x4000}})},
        {"8460 217/27",
         {vs::F_060BE868},
         KRC,
         am(217, 27, 0, {{VX, 4, 0x80000}, {VY, 4, 0xFFF80000}, {AX, 4, 0xFFFFC000}, {AY, 4, 0x3800}})},
        {"8460 218/28",
         {vs::F_060BE8AE},
         RC,
         am(218, 28, 0,
            {{VX, 4, 0x40000},
             {VY, 4, 0xFFFC0000},
             {AX, 4, 0xFFFFF000},
             {AY, 4, 0x4000},
             {act::MODE_TIMER, 2, 0},
             {CARRY, 4, 0}})},
        {"8460 226/29", {vs::F_060BE8F6}, KRC, am(226, 29, 0, {{VX, 4, 0xE0000}})},
        {"8460 227/30", {vs::F_060BE96C}, KRC, am(227, 30, 0, {{VX, 4, 0xA0000}})},
        {"8460 222/31",
         {vs::F_060BE9A0},
         RC,
         am(222, 31, 0, {{VX, 4, 0x60000}, {VY, 4, 0xFFFD0000}, {AY, 4, 0x3000}})},
        {"8460 223/31",
         {vs::F_060BE9DA},
         RC,
         am(223, 31, 0, {{VX, 4, 0xC0000}, {VY, 4, 0xFFFD0000}, {AY, 4, 0x3000}})},
        {"8460 224/32", {vs::F_060BEA14}, GRC, am(224, 32, 0, {{AZ, 4, 0x800000}}), 256},
        {"8460 225/33", {vs::F_060BEA50}, GRC, am(225, 33, 0, {{AZ, 4, 0x400000}}), 256},
    };
}

std::vector<start_row> rows_other() {
    const std::vector<uint32_t> RC{RESET, CLEAR}, R{RESET}, KRC{KEEP, RESET, CLEAR},
        KRCF{KEEP, RESET, CLEAR, FACE}, GRC{SPEND, RESET, CLEAR};
    return {
        {"82E0/84A0 23/20",
         {vs::F_060B7E46, vs::F_060B8B9E},
         RC,
         am(23, 20, 0, {{VX, 4, 0x40000}, {VY, 4, 0}, {CARRY, 4, 0}})},
        {"24/21 at -3.0",
         {vs::F_060B7E7C, vs::F_060B8BD4, vs::F_060B97CC, vs::F_060C2E74},
         RC,
         am(24, 21, 0, {{VX, 4, 0xFFFC0000}, {VY, 4, 0xFFFD0000}, {AY, 4, 0x4000}})},
        {"82E0/84A0 32/26",
         {vs::F_060B7EB6, vs::F_060B8C0E},
         RC,
         am(32, 26, 0, {{VX, 4, 0x28000}, {CARRY, 4, 0}})},
        {"184/2 onto the floor",
         {vs::F_060B7EE8, vs::F_060BC97A, vs::F_060C2EAE},
         RC,
         am(184, 2, 0, {{H, 4, FLOOR0}, {CARRY, 4, 0}})},
        {"82E0/84A0 168/27", {vs::F_060B7F1C, vs::F_060B8C40}, KRCF, am(168, 27, 1, {{VX, 4, 0x38000}})},
        {"82E0/84A0 171/27", {vs::F_060B7F8C, vs::F_060B8C78}, KRCF, am(171, 27, 1, {{VX, 4, 0x30000}})},
        {"82E0/84A0 169/28",
         {vs::F_060B7FC4, vs::F_060B8CEC},
         KRCF,
         am(169, 28, 0, {{VX, 4, 0x40000}, {AX, 4, 0xFFFFC000}})},
        {"82E0/84A0 216/29",
         {vs::F_060B8002, vs::F_060B8D2A},
         RC,
         am(216, 29, 0, {{CARRY, 4, 0}, {VX, 4, 0x80000}})},
        {"89E0/8BE0 23/19 at 5.0",
         {vs::F_060B979A, vs::F_060C2E42},
         RC,
         am(23, 19, 0, {{VX, 4, 0x50000}, {CARRY, 4, 0}})},
        {"89E0 168/26", {vs::F_060B9806}, KRCF, am(168, 26, 1)},
        {"89E0 216/27", {vs::F_060B986C}, RC, am(216, 27, 0, {{VX, 4, 0x80000}, {CARRY, 4, 0}})},
        {"89E0 217/27", {vs::F_060B989E}, RC, am(217, 27, 0, {{VX, 4, 0x80000}, {CARRY, 4, 0}})},
        {"89E0 220/28", {vs::F_060B9908}, GRC, am(220, 28, 0, {{CARRY, 4, 0}}), 0x0123},
        {"89E0 219/29", {vs::F_060B9954}, GRC, am(219, 29, 0, {{CARRY, 4, 0}, {act::MODE_TIMER, 2, 0}}), 64},
        {"8360 23/26", {vs::F_060BA9FA}, RC, am(23, 26, 0, {{VX, 4, 0x600000}})},
        {"8360 24/26", {vs::F_060BAA28}, RC, am(24, 26, 0, {{VX, 4, 0xFFA00000}})},
        {"8360 216/28", {vs::F_060BAB28}, RC, am(216, 28, 0)},
        {"8360 160/29 speeds kept", {vs::F_060BAB50}, R, am(160, 29, 0)},
        {"8360 160/30 speeds kept", {vs::F_060BAB72}, R, am(160, 30, 0)},
        {"8360 168/31", {vs::F_060BAB94}, RC, am(168, 31, 0)},
        {"8360 218/32", {vs::F_060BABBC}, GRC, am(218, 32, 0), 16},
        {"8360 217/33 variant 0", {vs::F_060BABF2}, GRC, am(217, 33, 0, {{AX, 4, 0}}), 32},
        {"8360 217/33 variant 1", {vs::F_060BAC2C}, GRC, am(217, 33, 0, {{AX, 4, 1}}), 32},
        {"8360 217/33 variant 2", {vs::F_060BAC80}, GRC, am(217, 33, 0, {{AX, 4, 2}}), 32},
        {"8760 161/26", {vs::F_060BC9AE}, KRCF, am(161, 26, 0)},
        {"8760 176/27 speeds kept", {vs::F_060BC9E0}, R, am(176, 27, 0)},
        {"8760 216/28", {vs::F_060BCA02}, GRC, am(216, 28, 1, {{AZ, 4, 0x800000}, {CARRY, 4, 0}}), 64},
        {"8BE0 161/27", {vs::F_060C2EE2}, KRCF, am(161, 27, 0)},
        {"8BE0 163/26", {vs::F_060C2F14}, KRCF, am(163, 26, 0, {{VX, 4, 0x30000}})},
        {"8BE0 216/2", {vs::F_060C2F4C}, KRC, am(216, 2, 0)},
        {"8BE0 217/2", {vs::F_060C2FB4}, KRC, am(217, 2, 0)},
        {"8BE0 218/28", {vs::F_060C2FE2}, RC, am(218, 28, 0, {{CARRY, 4, 0}})},
        {"8BE0 219/29", {vs::F_060C300E}, GRC, am(219, 29, 0, {{act::MODE_TIMER, 2, 0}, {CARRY, 4, 0}}), 32},
        {"8BE0 220/30 (4.0, 4.0)",
         {vs::F_060C304C},
         RC,
         am(220, 30, 0, {{VX, 4, 0x40000}, {VY, 4, 0x40000}, {CARRY, 4, 0}})},
        {"8BE0 220/30 (6.0, 3.0)",
         {vs::F_060C3082},
         RC,
         am(220, 30, 0, {{VX, 4, 0x60000}, {VY, 4, 0x30000}, {CARRY, 4, 0}})},
        {"8BE0 222/34", {vs::F_060C30BA}, GRC, am(222, 34, 0, {{CARRY, 4, 0}}), 64},
    };
}

// Runs `entry` with every callee stubbed (the payment accepted); returns the calls' return points.
std::vector<uint32_t> run_start(uint32_t entry, const start_row &r) {
    guest_fixture f(&vs_module);
    for (uint32_t a : {RESET, CLEAR, KEEP}) f.stub(a, spend);
    f.stub(SPEND, [](sh2_ctx &c) {
        spend(c);
        c.r[0] = 0x100;  // only the low byte counts: paid
    });
    f.stub(FACE);
    f.fill(A, A + 0x200, 0x5A);
    f.put32(A + H, Y0);
    f.put32(A + act::FLOOR, FLOOR0);
    f.put16(A + act::POINTS_MAX, 0x1234);  // 89E0's 220 pays 0x1234 / 16
    f.c.r[4] = A;
    f.run(entry);
    EXPECT_EQ(addrs(f), r.calls);
    std::vector<uint32_t> rets;
    uint32_t last = entry;
    for (const call_rec &c : f.calls) {
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
        if (c.addr == SPEND) {
            EXPECT_EQ(c.r[5], r.cost);
        }
        if (c.addr == FACE) {
            // The jump with the frame popped: the facing returns to the start's caller.
            EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
            EXPECT_EQ(c.r[15], GT_STACK_TOP);
            continue;
        }
        // Each call returns into the start past the previous one's return point.
        EXPECT_GT(c.pr, last) << gt_hex(c.addr);
        EXPECT_LT(c.pr, entry + 0x80u) << gt_hex(c.addr);
        last = c.pr;
        rets.push_back(c.pr);
    }
    std::vector<ram_range> ok;
    for (const field &w : r.fields) {
        const uint32_t got = w.width == 1   ? f.get8(A + w.off)
                             : w.width == 2 ? f.get16(A + w.off)
                                            : f.get32(A + w.off);
        EXPECT_EQ(gt_hex(got), gt_hex(w.value)) << "+" << w.off;
        ok.push_back({A + w.off, A + w.off + w.width});
    }
    f.expect_ram_only(ok);
    return rets;
}

TEST(VsKindsB7B58Starts, Fields) {
    for (const start_row &r : rows_other())
        for (uint32_t entry : r.entries) {
            SCOPED_TRACE(testing::Message() << r.name << " at " << gt_hex(entry));
            run_start(entry, r);
        }
}

// Type 8CE0's starts are type 8460's bodies under the second map: the same calls and stores, every
// return point 0x2454 higher.
TEST(VsKindsB7B58Starts, Type8ce0UnderSecondMap) {
    for (const start_row &r : rows_8460()) {
        const uint32_t e = r.entries[0];
        SCOPED_TRACE(testing::Message() << r.name << " at " << gt_hex(e));
        const std::vector<uint32_t> base = run_start(e, r);
        const std::vector<uint32_t> moved = run_start(e + SHIFT_8CE0, r);
        ASSERT_EQ(moved.size(), base.size());
        for (size_t i = 0; i < base.size(); ++i) EXPECT_EQ(gt_hex(moved[i]), gt_hex(base[i] + SHIFT_8CE0));
    }
}

// The payment, against the engine's own spend: the start is paid whenever the gauge exceeds half the
// cost (so a gauge of 20 pays 32 and leaves -12); a refusal returns R0 = 1 with the actor untouched.
TEST(VsKindsB7B58Starts, GaugeHalfCost) {
    struct gcase {
        const char *name;
        uint32_t entry;
        int16_t gauge, left;  // left: the gauge after; equal to gauge when refused
        uint8_t action;
    };
    const gcase rows[] = {
        {"32: 20 pays", vs::F_060BABF2, 20, -12, 217},
        {"32: 17 pays", vs::F_060BAC2C, 17, -15, 217},
        {"32: 16 refused", vs::F_060BAC80, 16, 16, 0},
        {"256: 129 pays", vs::F_060BEA14, 129, -127, 224},
        {"256: 128 refused", vs::F_060BEA50, 128, 128, 0},
        {"8CE0 256: 129 pays", vs::F_060BEA50 + SHIFT_8CE0, 129, -127, 225},
        {"8CE0 256: 128 refused", vs::F_060BEA14 + SHIFT_8CE0, 128, 128, 0},
        {"64: 33 pays", vs::F_060C30BA, 33, -31, 222},
        {"64: 32 refused", vs::F_060BCA02, 32, 32, 0},
        {"16: 9 pays", vs::F_060BABBC, 9, -7, 218},
        {"16: 8 refused", vs::F_060BABBC, 8, 8, 0},
    };
    for (const gcase &k : rows) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        f.allow_any_miss();
        f.stub(vs::F_0606E5E0);
        f.put16(A + act::GAUGE, (uint16_t)k.gauge);
        f.put32(A + VX, 0x00012345u);
        f.put8(A + act::FRAME, 3);
        f.c.r[4] = A;
        f.run(k.entry);
        EXPECT_EQ((int16_t)f.get16(A + act::GAUGE), k.left);
        EXPECT_EQ(f.get8(A + ACT), k.action);
        if (k.action == 0) {
            EXPECT_EQ(f.c.r[0] & 0xFFu, 1u);
            EXPECT_EQ(f.get32(A + VX), 0x00012345u);  // no clear
            EXPECT_EQ(f.get8(A + act::FRAME), 3u);    // no restart
            f.expect_ram_only({});
        } else {
            EXPECT_EQ(f.get32(A + VX), 0u);
            EXPECT_EQ(f.get8(A + act::FRAME), 0u);
        }
    }
}

// 89E0's 220 pays word +244 / 16 rounded toward zero: 0 to 15 (and down to -15) cost nothing, so any
// gauge above 0 starts it and keeps its value.
TEST(VsKindsB7B58Starts, Cost244) {
    const struct {
        int16_t w244;
        uint32_t cost;
    } costs[] = {{0, 0},
                 {15, 0},
                 {16, 1},
                 {-15, 0},
                 {-16, 0xFFFFFFFFu},
                 {-17, 0xFFFFFFFFu},
                 {-32, 0xFFFFFFFEu},
                 {0x7FFF, 0x7FF},
                 {(int16_t)0x8000, 0xFFFFF800u}};
    for (const auto &k : costs) {
        SCOPED_TRACE(k.w244);
        guest_fixture f(&vs_module);
        f.stub_ret(SPEND, 1);
        f.put16(A + act::POINTS_MAX, (uint16_t)k.w244);
        f.c.r[4] = A;
        f.run(vs::F_060B9908);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(k.cost));
    }
    for (int16_t w244 : {0, 7, 15}) {
        for (int16_t gauge : {0, 1, 5}) {
            SCOPED_TRACE(testing::Message() << "+244 " << w244 << " gauge " << gauge);
            guest_fixture f(&vs_module);
            f.allow_any_miss();
            f.stub(vs::F_0606E5E0);
            f.put16(A + act::POINTS_MAX, (uint16_t)w244);
            f.put16(A + act::GAUGE, (uint16_t)gauge);
            f.c.r[4] = A;
            f.run(vs::F_060B9908);
            EXPECT_EQ((int16_t)f.get16(A + act::GAUGE), gauge);
            EXPECT_EQ(f.get8(A + ACT), gauge > 0 ? 220u : 0u);
        }
    }
}

// The momentum start keeps +212 when |+212| >= 1.0 or |x speed| > 16.0; otherwise +212 takes the x
// speed in world direction. The clear that follows leaves +212. Run against the engine's routines.
TEST(VsKindsB7B58Starts, Momentum) {
    const struct {
        const char *name;
        uint32_t carry, vx;
        uint8_t facing;
        uint32_t want;
    } rows[] = {
        {"small carry takes the speed", 0xFFFF, 0x30000, 0, 0x30000},
        {"facing 1 negates", 0, 0x30000, 1, 0xFFFD0000},
        {"-0xFFFF takes it", 0xFFFF0001u, 0x100000, 0, 0x100000},
        {"speed -16.0 taken", 0, 0xFFF00000u, 0, 0xFFF00000u},
        {"+212 of 1.0 kept", 0x10000, 0x30000, 0, 0x10000},
        {"+212 of -1.0 kept", 0xFFFF0000u, 0x30000, 0, 0xFFFF0000u},
        {"speed beyond 16.0 keeps", 0x100, 0x100001, 0, 0x100},
        {"speed beyond -16.0 keeps", 0x100, 0xFFEFFFFFu, 1, 0x100},
    };
    for (uint32_t entry : {vs::F_060B7F1C, vs::F_060BE822, vs::F_060BE822 + SHIFT_8CE0, vs::F_060C2F4C})
        for (const auto &k : rows) {
            SCOPED_TRACE(testing::Message() << k.name << " at " << gt_hex(entry));
            guest_fixture f(&vs_module);
            f.stub(FACE);
            stub_abs(f);
            f.put32(A + CARRY, k.carry);
            f.put32(A + VX, k.vx);
            f.put8(A + act::FACING, k.facing);
            f.c.r[4] = A;
            f.run(entry);
            EXPECT_EQ(gt_hex(f.get32(A + CARRY)), gt_hex(k.want));
        }
}

// The facing end: 0x80 turns to 0, 0x40 to 1, both give 1, neither keeps the facing.
TEST(VsKindsB7B58Starts, Facing) {
    const struct {
        uint16_t held;
        uint8_t before, after;
    } rows[] = {{0x80, 1, 0}, {0x40, 0, 1}, {0xC0, 0, 1}, {0xC0, 1, 1}, {0, 1, 1}, {0, 0, 0}, {0x20, 1, 1}};
    for (uint32_t entry :
         {vs::F_060B7F8C, vs::F_060B9806, vs::F_060BC9AE, vs::F_060BE6F2 + SHIFT_8CE0, vs::F_060C2F14})
        for (const auto &k : rows) {
            SCOPED_TRACE(testing::Message()
                         << gt_hex(entry) << " held " << gt_hex(k.held) << " facing " << (int)k.before);
            guest_fixture f(&vs_module);
            stub_abs(f);
            f.put16(A + act::HELD, k.held);
            f.put8(A + act::FACING, k.before);
            f.c.r[4] = A;
            f.run(entry);
            EXPECT_EQ(f.get8(A + act::FACING), k.after);
        }
}

// Type 8360's 50: the target depth line by the depth and the held bits 0x8000 / 0x20 (the next smaller
// line), the next greater otherwise; a depth off the three lines leaves +156 at 0 from the clear.
TEST(VsKindsB7B58Starts, DepthLine) {
    const struct {
        uint32_t depth;
        uint16_t held;
        uint32_t target;
    } rows[] = {
        {0xC00000, 0x8000, 0x600000},
        {0xC00000, 0x20, 0x600000},
        {0xC00000, 0, 0},
        {0xC00000, 0x2800, 0},
        {0x600000, 0x20, 0},
        {0x600000, 0, 0xC00000},
        {0, 0x8020, 0xC00000},
        {0, 0x40, 0x600000},
        {0x600001, 0x8000, 0},
        {0x600001, 0, 0},
        {0xFFFFFFFFu, 0, 0},
        {0xC00000u << 8, 0x20, 0},
    };
    for (const auto &k : rows) {
        SCOPED_TRACE(testing::Message() << "depth " << gt_hex(k.depth) << " held " << gt_hex(k.held));
        guest_fixture f(&vs_module);
        f.put32(A + act::DEPTH, k.depth);
        f.put16(A + act::HELD, k.held);
        f.put32(A + AZ, 0x12345678u);
        f.put32(A + VY, 0x00030000u);
        f.c.r[4] = A;
        f.run(vs::F_060BAA56);
        EXPECT_EQ(gt_hex(f.get32(A + AZ)), gt_hex(k.target));
        EXPECT_EQ(f.get32(A + VY), 0u);
        EXPECT_EQ(f.get8(A + ACT), 50u);
        EXPECT_EQ(f.get8(A + MOT), 27u);
    }
}

// The starts without the clear keep every speed and acceleration, a rising y speed among them.
TEST(VsKindsB7B58Starts, SpeedsKept) {
    for (uint32_t entry : {vs::F_060BAB50, vs::F_060BAB72, vs::F_060BC9E0}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&vs_module);
        for (uint32_t off = VX; off <= AZ; off += 4) f.put32(A + off, 0x00010000u * off);
        f.put32(A + VY, 0xFFFA0000u);
        f.put8(A + act::FRAME, 5);
        f.c.r[4] = A;
        f.run(entry);
        for (uint32_t off = VX; off <= AZ; off += 4)
            EXPECT_EQ(f.get32(A + off), off == VY ? 0xFFFA0000u : 0x00010000u * off) << "+" << off;
        EXPECT_EQ(f.get8(A + act::FRAME), 0u);  // restarted
    }
}

}  // namespace
