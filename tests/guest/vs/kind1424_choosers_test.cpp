// VS.BIN's fighter kind of 060A1424: the basic-move, command, special-button and sequence choosers. The
// starters they pick are stubbed and recorded (the facing written before the call is checked at the
// call); the gauge rows run the real gauge-paid starter against a payment stub with the module's rule.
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
constexpr uint32_t done(int slot) {
    return A + act::COMMANDS + 4u * (uint32_t)slot + 2u;
}

const uint32_t STARTERS[] = {vs::F_060A1570, vs::F_0606BF18, vs::F_0606BF74, vs::F_0606BEBC, vs::F_0606BC46,
                             vs::F_0606BBA4, vs::F_0606BBEC, vs::F_0606BB54, vs::F_0606BB7C, vs::F_0606BC14,
                             vs::F_0606BAF8, vs::F_060A1432, vs::F_060A1464, vs::F_060A169C, vs::F_060A1616,
                             vs::F_060A16CC, vs::F_060A1646, vs::F_060A16FC, vs::F_060A172C, vs::F_060A14F6,
                             vs::F_060A1830, vs::F_060A17EC, vs::F_0606D656, vs::F_060A18A0, vs::F_060A18C8,
                             vs::F_060A1974, vs::F_060A193E, vs::F_060A1908, vs::F_0606F1D8};

// Every starter stubbed; the facing each saw recorded.
struct rig {
    guest_fixture f{&vs_module};
    std::vector<uint8_t> facings;
    rig() {
        for (uint32_t s : STARTERS)
            f.stub(s, [this](sh2_ctx &c) {
                facings.push_back(f.get8(A + act::FACING));
                c.r[4] = 0x0600DEADu;  // the starter spends R4, so each call's own R4 is checked
            });
    }
    std::vector<uint32_t> started() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

// The basic-move chooser's rules in order (each a jump with R14 popped, so one starter at most).
TEST(VsKind1424Choosers, BasicMove) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, stance, facing;
        uint32_t want;  // 0: nothing
        uint8_t facing_after;
    } rows[] = {
        {"depth bit and 0x02: the depth change wins", 0x0802, 16, 0, 0, vs::F_060A1570, 0},
        {"0x8000", 0x8000, 16, 0, 0, vs::F_060A1570, 0},
        {"0x0012 in action 25: guard 42", 0x0012, 25, 0, 0, vs::F_0606BF18, 0},
        {"0x0022: guard 44", 0x0022, 16, 0, 0, vs::F_0606BF74, 0},
        {"0x0002: guard 40", 0x0002, 16, 0, 0, vs::F_0606BEBC, 0},
        {"jump", 0x0010, 16, 0, 0, vs::F_0606BC46, 0},
        {"no jump in action 25", 0x0010, 25, 0, 0, 0, 0},
        {"walking with 0x10 jumps", 0x0010, 22, 0, 0, vs::F_0606BC46, 0},
        {"standing turn to 1", 0x0040, 16, 0, 0, vs::F_0606BBA4, 1},
        {"standing turn to 0", 0x0080, 16, 0, 1, vs::F_0606BBA4, 0},
        {"no standing turn in action 17", 0x0040, 17, 0, 0, 0, 0},
        {"facing 2 matches no side", 0x0040, 16, 0, 2, 0, 2},
        {"low turn to 1", 0x0060, 16, 1, 0, vs::F_0606BBEC, 1},
        {"low turn to 0", 0x00A0, 16, 1, 1, vs::F_0606BBEC, 0},
        {"no low turn in action 19", 0x0060, 19, 1, 0, 0, 0},
        {"go low before the walk", 0x00A0, 16, 0, 0, vs::F_0606BB54, 0},
        {"rise", 0x0000, 16, 1, 0, vs::F_0606BB7C, 0},
        {"no rise in action 21", 0x0000, 21, 1, 0, 0, 0},
        {"walk from standing", 0x0080, 16, 0, 0, vs::F_0606BC14, 0},
        {"walk from action 1", 0x0040, 1, 0, 1, vs::F_0606BC14, 1},
        {"stop walking", 0x0000, 22, 0, 0, vs::F_0606BAF8, 0},
        {"walking on", 0x0080, 22, 0, 0, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.put16(A + act::HELD, r.held);
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::CROUCH, r.stance);
        g.f.put8(A + act::FACING, r.facing);
        g.f.c.r[4] = A;
        g.f.run(vs::F_060A4CBC);
        if (r.want == 0) {
            EXPECT_TRUE(g.f.calls.empty());
        } else {
            ASSERT_EQ(g.started(), std::vector<uint32_t>{r.want});
            EXPECT_EQ(g.f.calls[0].r[4], A);
            EXPECT_EQ(g.f.calls[0].r[14], GT_CANARY + 14);
        }
        EXPECT_EQ(g.f.get8(A + act::FACING), r.facing_after);
    }
}

// The basic-move chooser's inner entries with R14 pushed and the registers they take: 060A4D22 picks
// the guard by R6 and R7, 060A4D84 turns to facing 0, 060A4DA6 turns low on T clear, 060A4E1C walks on
// T (action 16) by R6 and the held word R5.
TEST(VsKind1424Choosers, BasicMoveInnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r5, r6, r7, r14;
        bool t;
        uint32_t want;
        uint8_t facing_after;
    } rows[] = {
        {"guard 42 by R6", vs::F_060A4D22, 0, 0x10, 0x20, 0, false, vs::F_0606BF18, 5},
        {"guard 44 by R7", vs::F_060A4D22, 0, 0, 0x20, 0, false, vs::F_0606BF74, 5},
        {"guard 40", vs::F_060A4D22, 0, 0, 0, 0, false, vs::F_0606BEBC, 5},
        {"standing turn to 0", vs::F_060A4D84, 0, 1, 0, 16, false, vs::F_0606BBA4, 0},
        {"low turn on T clear", vs::F_060A4DA6, 0x40, 0, 0, 16, false, vs::F_0606BBEC, 1},
        {"walk on T", vs::F_060A4E1C, 0x80, 0, 0, 7, true, vs::F_0606BC14, 5},
        {"no walk without T", vs::F_060A4E1C, 0x80, 0, 0, 7, false, 0, 5},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.put8(A + act::FACING, 5);
        g.f.put8(A + act::CROUCH, r.entry == vs::F_060A4DA6 ? 1 : 0);
        g.f.push_arg(0x06075678u);  // the caller's R14
        g.f.c.r[4] = A;
        g.f.c.r[0] = 0;
        g.f.c.r[5] = r.r5;
        g.f.c.r[6] = r.r6;
        g.f.c.r[7] = r.r7;
        g.f.c.r[14] = r.r14;
        g.f.c.t = r.t;
        g.f.run_raw(r.entry);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        if (r.want) {
            ASSERT_EQ(g.started(), std::vector<uint32_t>{r.want});
            EXPECT_EQ(g.f.calls[0].r[14], 0x06075678u);
        } else {
            EXPECT_TRUE(g.f.calls.empty());
        }
        EXPECT_EQ(g.f.get8(A + act::FACING), r.facing_after);
    }
}

// The command chooser: the dash slots, the button rules by the direction, the charge; R0 = 1 after any
// starter, the done flag cleared after it.
TEST(VsKind1424Choosers, Command) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint8_t action;
        int slot;  // a done slot (0: none)
        int16_t gauge, gauge_max;
        std::vector<uint32_t> want;
        uint32_t r0;
        int facing;  // the facing at the call (-1: untouched)
    } rows[] = {
        {"slot 2 dashes, facing 0", 0, 0, 16, 2, 0, 0, {vs::F_060A1432}, 1, 0},
        {"slot 3 dashes, facing 1", 0, 0, 16, 3, 0, 0, {vs::F_060A1432}, 1, 1},
        {"slot 2 waits in action 23", 0, 0, 23, 2, 0, 0, {}, 0, -1},
        {"slot 4 back in action 23", 0, 0, 23, 4, 0, 0, {vs::F_060A1464}, 1, -1},
        {"slot 4 waits in action 24", 0, 0, 24, 4, 0, 0, {}, 0, -1},
        {"no direction, 0x01", 0, 0x01, 16, 0, 0, 0, {vs::F_060A169C}, 1, -1},
        {"no direction, 0x05", 0, 0x05, 16, 0, 0, 0, {vs::F_060A169C}, 1, -1},
        {"no direction, 0x04", 0, 0x04, 16, 0, 0, 0, {vs::F_060A1616}, 1, -1},
        {"side, 0x01", 0x80, 0x01, 16, 0, 0, 0, {vs::F_060A16CC}, 1, -1},
        {"other side, 0x04 with the box", 0x40, 0x04, 16, 0, 0, 0, {vs::F_060A1646, vs::F_0606F1D8}, 1, -1},
        {"0x20 alone, 0x01", 0x20, 0x01, 16, 0, 0, 0, {vs::F_060A169C}, 1, -1},
        {"0x20 alone, 0x04", 0x20, 0x04, 16, 0, 0, 0, {vs::F_060A16FC}, 1, -1},
        {"0x20 with a side, 0x01", 0xA0, 0x01, 16, 0, 0, 0, {vs::F_060A16CC}, 1, -1},
        {"0x20 with a side, 0x04", 0x60, 0x04, 16, 0, 0, 0, {vs::F_060A172C}, 1, -1},
        {"0x50 fits no rule: the charge", 0x54, 0x01, 16, 0, 10, 64, {vs::F_060A14F6}, 1, -1},
        {"0x50 without 0x04 held", 0x50, 0x01, 16, 0, 10, 64, {}, 0, -1},
        {"both sides: the charge", 0xC4, 0x04, 16, 0, 10, 64, {vs::F_060A14F6}, 1, -1},
        {"gauge full: no charge", 0x04, 0, 16, 0, 64, 64, {}, 0, -1},
        {"gauge above full", 0x04, 0, 16, 0, 65, 64, {}, 0, -1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.put16(A + act::HELD, r.held);
        g.f.put16(A + act::PRESSED, r.pressed);
        g.f.put8(A + act::ACTION, r.action);
        g.f.put8(A + act::FACING, 7);
        g.f.put16(A + act::GAUGE, (uint16_t)r.gauge);
        g.f.put16(A + act::GAUGE_MAX, (uint16_t)r.gauge_max);
        if (r.slot) g.f.put8(done(r.slot), 1);
        g.f.put32(vs::BOX_REQUEST, 0x11223344u);
        g.f.c.r[4] = A;
        g.f.run(vs::F_060A4E6A);
        EXPECT_EQ(g.started(), r.want);
        EXPECT_EQ(g.f.c.r[0], r.r0);
        for (const call_rec &c : g.f.calls) EXPECT_EQ(c.r[4], A);
        if (r.slot) {
            EXPECT_EQ(g.f.get8(done(r.slot)), r.want.empty() ? 1u : 0u);
        }
        if (r.facing >= 0) {
            EXPECT_EQ(g.facings.at(0), (uint8_t)r.facing);
        } else {
            EXPECT_EQ(g.f.get8(A + act::FACING), 7u);
        }
    }
}

// The box request after 161/32: its fields, bytes +0..+3 kept; the box call gets R5 = the request.
TEST(VsKind1424Choosers, CommandBoxRequest) {
    rig g;
    g.f.put16(A + act::HELD, 0x80);
    g.f.put16(A + act::PRESSED, 0x04);
    g.f.put32(vs::BOX_REQUEST, 0x11223344u);
    for (uint32_t i = 4; i < 24; ++i) g.f.put8(vs::BOX_REQUEST + i, 0xEE);  // every field written shows
    g.f.c.r[4] = A;
    g.f.run(vs::F_060A4E6A);
    ASSERT_EQ(g.f.calls.size(), 2u);
    EXPECT_EQ(g.f.calls[1].r[5], vs::BOX_REQUEST);
    const uint32_t b = vs::BOX_REQUEST;
    EXPECT_EQ(g.f.get32(b), 0x11223344u);
    EXPECT_EQ(g.f.get8(b + 4), 0xB8u);
    EXPECT_EQ(g.f.get8(b + 5), 26u);
    const int16_t words[] = {8, -60, 0, 32, 4, 8, 32, 0, 0};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ((int16_t)g.f.get16(b + 6 + 2 * i), words[i]);
    }
}

// The gauge-paid starter behind the chooser pays by the module's rule (more than half the cost): 10 pays
// 16 and ends at -6, 8 refuses and nothing starts; the chooser returns 1 either way.
TEST(VsKind1424Choosers, CommandPaysThroughTheStarter) {
    struct row {
        int16_t gauge, after;
        bool started;
    } rows[] = {{10, -6, true}, {9, -7, true}, {8, 8, false}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.gauge);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606D6E8);
        f.stub(vs::F_0606E520, [&f](sh2_ctx &c) {
            const int32_t cost = (int32_t)c.r[5], gauge = (int16_t)f.get16(c.r[4] + act::GAUGE);
            if (gauge > cost / 2) {
                f.put16(c.r[4] + act::GAUGE, (uint16_t)(gauge - cost));
                c.r[0] = 0;
            } else {
                c.r[0] = 1;
            }
        });
        f.put8(A + act::ACTION, 16);
        f.put8(A + act::MOTION, 1);
        f.put16(A + act::PRESSED, 0x04);
        f.put16(A + act::GAUGE, (uint16_t)r.gauge);
        f.c.r[4] = A;
        f.run(vs::F_060A4E6A);
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_EQ((int16_t)f.get16(A + act::GAUGE), r.after);
        EXPECT_EQ(f.get8(A + act::ACTION), r.started ? 160u : 16u);
        EXPECT_EQ(f.get8(A + act::MOTION), r.started ? 31u : 1u);
    }
}

// The special-button chooser: 0x01 before 0x04, the held 0x20 only picks the return point.
TEST(VsKind1424Choosers, SpecialButton) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t want, ret;
    } rows[] = {
        {"0x05: 0x01 wins", 0, 0x05, vs::F_060A1830, 0x060A5086},
        {"0x04", 0, 0x04, vs::F_060A17EC, 0x060A5098},
        {"0x01 with 0x20 held", 0x20, 0x01, vs::F_060A1830, 0x060A5062},
        {"0x04 with 0x20 held", 0x20, 0x04, vs::F_060A17EC, 0x060A5074},
        {"0x04 held only", 0x04, 0, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.put16(A + act::HELD, r.held);
        g.f.put16(A + act::PRESSED, r.pressed);
        g.f.c.r[4] = A;
        g.f.run(vs::F_060A5038);
        EXPECT_EQ(g.f.c.r[0], r.want ? 1u : 0u);
        if (!r.want) {
            EXPECT_TRUE(g.f.calls.empty());
            continue;
        }
        ASSERT_EQ(g.started(), std::vector<uint32_t>{r.want});
        EXPECT_EQ(g.f.calls[0].r[4], A);
        EXPECT_EQ(g.f.calls[0].pr, r.ret);
    }
}

// The sequence chooser's order over the done flags and its extra conditions; the flag acted on is
// cleared, the others stay; the done flag 2 or 255 is not done.
TEST(VsKind1424Choosers, Sequence) {
    struct row {
        const char *name;
        std::vector<int> slots;
        uint8_t flag;
        uint16_t changed;
        uint32_t want;
        int facing;  // at the call (-1: untouched)
    } rows[] = {
        {"slot 1", {1, 8}, 1, 0x1004, vs::F_0606D656, -1},
        {"slot 8 with 0x04", {8, 9}, 1, 0x0004, vs::F_060A18A0, -1},
        {"slot 8 waits for 0x04", {8}, 1, 0x1000, 0, -1},
        {"slot 8 over 10", {8, 10}, 1, 0x1004, vs::F_060A18A0, -1},
        {"slot 9", {9, 12}, 1, 0x1000, vs::F_060A18C8, -1},
        {"slot 12 over 10", {12, 10}, 1, 0x1000, vs::F_060A1974, 0},
        {"slot 13", {13, 10}, 1, 0x1000, vs::F_060A1974, 1},
        {"slot 10 over 11", {10, 11}, 1, 0x1000, vs::F_060A193E, 0},
        {"slot 11", {11, 14}, 1, 0x1000, vs::F_060A193E, 1},
        {"slot 14", {14}, 1, 0x1000, vs::F_060A1908, -1},
        {"slots 10 to 14 wait for 0x1000", {12, 14}, 1, 0x0FFF, 0, -1},
        {"done flag 2", {1, 9, 12}, 2, 0x1004, 0, -1},
        {"done flag 255", {1, 9, 12}, 255, 0x1004, 0, -1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        for (int s : r.slots) g.f.put8(done(s), r.flag);
        g.f.put16(A + act::CHANGED, r.changed);
        g.f.put8(A + act::FACING, 7);
        g.f.c.r[4] = A;
        g.f.run(vs::F_060A50AA);
        EXPECT_EQ(g.f.c.r[0], r.want ? 1u : 0u);
        if (!r.want) {
            EXPECT_TRUE(g.f.calls.empty());
            for (int s : r.slots) EXPECT_EQ(g.f.get8(done(s)), r.flag);
            EXPECT_EQ(g.f.get8(A + act::FACING), 7u);
            continue;
        }
        ASSERT_EQ(g.started(), std::vector<uint32_t>{r.want});
        EXPECT_EQ(g.f.calls[0].r[4], A);
        EXPECT_EQ(g.f.get8(done(r.slots[0])), 0u);
        for (size_t i = 1; i < r.slots.size(); ++i) EXPECT_EQ(g.f.get8(done(r.slots[i])), 1u);
        EXPECT_EQ(g.facings.at(0), r.facing < 0 ? 7u : (uint8_t)r.facing);
    }
}

// The routine nothing calls: R0 = 0.
TEST(VsKind1424Choosers, ZeroRoutine) {
    guest_fixture f(&vs_module);
    f.run(vs::F_060A51BA);
    EXPECT_EQ(f.c.r[0], 0u);
}

}  // namespace
