// Character kind E's action setters.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "b_rig.h"

namespace {

constexpr uint32_t A = B_ACTOR;
constexpr uint32_t C5F0 = game::F_0606C5F0, C612 = game::F_0606C612, C62E = game::F_0606C62E,
                   C66E = game::F_0606C66E, D428 = game::F_0606D428;

// GAME.BIN's services as they treat the fields: the restart zeroes the frame, the clear zeroes +136 to
// +156, the carry stores a marker in +212, the gauge spends R5 when it holds more than half of it.
void setter_stubs(b_rig &g) {
    g.f.stub(C5F0, [&g](sh2_ctx &) {
        g.f.put8(A + 87, 0);
        g.f.put16(A + 84, 0xFFFF);
    });
    g.f.stub(C612, [&g](sh2_ctx &) {
        // Covers the six longs +136 to +156. A setter has to store its speeds after this call, or
        // they would be zeroed: action 23 ends with 0x50000 at +136 because it writes last.
        for (uint32_t o = 136; o <= 156; o += 4) g.f.put32(A + o, 0);
    });
    g.f.stub(C62E, [&g](sh2_ctx &) { g.f.put32(A + 212, 0x00012345); });
    g.f.stub(C66E);
    // R0 is 0 when the cost was taken and 1 when it was refused. The gauge may go below zero: 17
    // points at a cost of 32 pass, since 17 > 16, and leave -15, stored as 0xFFF1. With 16 points
    // nothing changes.
    g.f.stub(D428, [&g](sh2_ctx &x) {
        const int32_t p = (int16_t)g.f.get16(A + 246);
        if (p > (int32_t)x.r[5] / 2) {
            g.f.put16(A + 246, (uint32_t)(p - (int32_t)x.r[5]));
            x.r[0] = 0;
        } else {
            x.r[0] = 1;
        }
    });
}

TEST(St061KindE, ActionSetters) {
    constexpr uint32_t KEEP = 0xEEEEEEEE, FLOOR = 0x00500000;
    struct {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint8_t action, mode;
        // Only the offsets listed in a row are compared; the height at +128 is checked separately
        // when a row leaves it out.
        std::map<uint32_t, uint32_t> longs;  // +136..+156, +212 and +128 after the setter
        // Action 219 alone resets +180. Its mode 29 counts there to time its spawns, so a
        // left-over value would shift the first one.
        uint16_t mode_timer;
    } rows[] = {
        {"23 at 5.0", 0x060A071E, {C5F0, C612}, 23, 19, {{136, 0x50000}, {140, 0}, {212, 0}}, 0xEEEE},
        {"24 keeps the carry",
         0x060A0750,
         {C5F0, C612},
         24,
         21,
         {{136, 0xFFFC0000}, {140, 0xFFFD0000}, {144, 0}, {148, 0}, {152, 0x4000}, {156, 0}, {212, KEEP}},
         0xEEEE},
        {"184 onto the floor", 0x060A078A, {C5F0, C612}, 184, 2, {{128, FLOOR}, {136, 0}, {212, 0}}, 0xEEEE},
        {"161 carries and faces",
         0x060A07BE,
         {C62E, C5F0, C612, C66E},
         161,
         27,
         {{136, 0}, {212, 0x12345}},
         0xEEEE},
        {"163 carries and faces",
         0x060A07F0,
         {C62E, C5F0, C612, C66E},
         163,
         26,
         {{136, 0x30000}, {212, 0x12345}},
         0xEEEE},
        {"216", 0x060A0828, {C62E, C5F0, C612}, 216, 2, {{136, 0}, {212, 0x12345}}, 0xEEEE},
        {"217", 0x060A0890, {C62E, C5F0, C612}, 217, 2, {{136, 0}, {212, 0x12345}}, 0xEEEE},
        {"218", 0x060A08BE, {C5F0, C612}, 218, 28, {{136, 0}, {212, 0}}, 0xEEEE},
        {"219 spends 32", 0x060A08EA, {D428, C5F0, C612}, 219, 29, {{136, 0}, {212, 0}}, 0},
        {"220 short", 0x060A0928, {C5F0, C612}, 220, 30, {{136, 0x40000}, {140, 0x40000}, {212, 0}}, 0xEEEE},
        {"220 long", 0x060A095E, {C5F0, C612}, 220, 30, {{136, 0x60000}, {140, 0x30000}, {212, 0}}, 0xEEEE},
        {"222 spends 64", 0x060A0996, {D428, C5F0, C612}, 222, 34, {{136, 0}, {212, 0}}, 0xEEEE},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        b_rig g;
        setter_stubs(g);
        g.f.put32(A + 120, FLOOR);
        g.f.put32(A + 128, 0x00200000);
        // 200 is far above half of either cost, so both gauge setters start in this table.
        g.f.put16(A + 246, 200);
        g.run(r.entry);
        EXPECT_EQ(g.called(), r.calls);
        for (auto &k : g.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        EXPECT_EQ(g.f.get8(A + 86), r.action);
        EXPECT_EQ(g.f.get8(A + 263), r.mode);
        EXPECT_EQ(g.f.get8(A + 272), 0u);
        for (auto &[off, v] : r.longs) EXPECT_EQ(gt_hex(g.f.get32(A + off)), gt_hex(v)) << "+" << off;
        EXPECT_EQ(g.f.get16(A + 180), r.mode_timer);
        // Action 184 is the one that moves the actor to the floor; for the others the height must
        // be as seeded.
        if (r.longs.count(128) == 0) {
            EXPECT_EQ(gt_hex(g.f.get32(A + 128)), gt_hex(0x00200000));
        }
        EXPECT_EQ(g.f.get8(A + 187), 0xEEu) << "the facing is GAME.BIN's to set";
        if (r.calls.back() == C66E) {
            EXPECT_EQ(gt_hex(g.f.calls.back().r[4]), gt_hex(A));
        }
    }
}

// The gauge setters do nothing without more than half their cost; at one point more they start.
TEST(St061KindE, GaugeSettersNeedMoreThanHalf) {
    // Half of 32 is 16 and half of 64 is 32. The pairs sit on that limit and one above it, which
    // fixes the comparison as greater than, not greater or equal.
    struct {
        const char *name;
        uint32_t entry, points;
        bool starts;
    } rows[] = {
        {"219 at 16", 0x060A08EA, 16, false},
        {"219 at 17", 0x060A08EA, 17, true},
        {"222 at 32", 0x060A0996, 32, false},
        {"222 at 33", 0x060A0996, 33, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        b_rig g;
        setter_stubs(g);
        g.f.put16(A + 246, r.points);
        g.run(r.entry);
        if (r.starts) {
            EXPECT_EQ(g.called(), (std::vector<uint32_t>{D428, C5F0, C612}));
            EXPECT_NE(g.f.get8(A + 86), 0xEEu);
        } else {
            EXPECT_EQ(g.called(), std::vector<uint32_t>{D428});
            // A refusal must come before the first store, so no RAM may change.
            g.f.expect_ram_only({});
        }
    }
}

// 060A075C: the second half of the hop back, the clear through R2.
TEST(St061KindE, HopBackSecondHalf) {
    b_rig g;
    setter_stubs(g);
    g.f.c.r[14] = A;
    // The first half would have loaded the callee's address into R2, so the test supplies it. The
    // restart C5F0 belongs to that first half and is missing from the expected calls.
    g.f.c.r[2] = C612;
    g.f.push_arg(0x11111111);
    g.f.push_arg(g.f.c.pr);
    g.f.c.pr = 0;
    g.f.run_raw(0x060A075C);
    EXPECT_EQ(g.called(), std::vector<uint32_t>{C612});
    EXPECT_EQ(g.f.get8(A + 86), 24u);
    EXPECT_EQ(gt_hex(g.f.get32(A + 152)), gt_hex(0x4000));
    EXPECT_EQ(gt_hex(g.f.c.r[14]), gt_hex(0x11111111));
    // Control came back through the pushed return address, so the two stack entries were popped in
    // the right order.
    EXPECT_EQ(gt_hex(g.f.c.next), gt_hex(SH2_SENTINEL_PR));
}

}  // namespace
