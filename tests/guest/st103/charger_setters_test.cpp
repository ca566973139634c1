// The charge-attack kind's action setters: the calls and fields of each, the spenders that change
// nothing without the points, and the depth-line change's choice of line.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the guest routines that start a new action on an actor record, with the helpers they call
// replaced by stubs, and compares the call trace and the record afterwards. setter_rig prepares
// the record and the stubs; its run() puts the actor in R4, executes one entry and hands back
// pairs of callee and return address. The tests then read the fields back from guest RAM. A rig
// holds one call log and one RAM image, so a fresh rig is built for each routine run.
constexpr uint32_t A = 0x060C1000u;  // the actor record
using calls = std::vector<std::pair<uint32_t, uint32_t>>;

struct setter_rig {
    guest_fixture f{&st103_module};
    // points_result becomes R0 of the spending stub; the default 0 is the answer that lets a
    // setter go on.
    explicit setter_rig(uint32_t points_result = 0) {
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612})
            f.stub(a, [this](sh2_ctx &c) {
                f.put8(A + act::ACTION, 0xEE);  // the reset's own writes come before the setter's
                // A setter that makes a second call has to load the actor into R4 again, or run()
                // reports 0xDEAD at that call.
                c.r[4] = 0xDEAD;
            });
        f.stub(game::F_0606D428, [points_result](sh2_ctx &c) { c.r[0] = points_result; });
        // 0x5A matches no value the tables expect a setter to store, so a field still holding it
        // was not written.
        f.fill(A, A + 440, 0x5A);
    }
    calls run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        calls got;
        for (const call_rec &c : f.calls) {
            // The return address pins the call site as well as the callee: on SH-2, PR is the
            // address of the call plus 4, so 0x060A5B60 belongs to a call at 0x060A5B5C.
            got.push_back({c.addr, c.pr});
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << "R4 = the actor";
        }
        return got;
    }
};

TEST(St103ChargerSetters, ActionModeAndFields) {
    const uint32_t R = game::F_0606C5F0, C = game::F_0606C612, S = game::F_0606D428;
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, mode;
        calls want;
        uint32_t field, value;  // one more longword (0: none)
        uint32_t cost;          // R5 of the spending call
    };
    // clang-format off
    const row rows[] = {
        {"the dash", 0x060A5B56, 23, 26, {{R, 0x060A5B60}, {C, 0x060A5B66}}, act::VX, 0x00600000, 0},
        {"the dash back", 0x060A5B84, 24, 26, {{R, 0x060A5B8E}, {C, 0x060A5B94}}, act::VX, 0xFFA00000, 0},
        {"the charge", 0x060A5C84, 216, 28, {{R, 0x060A5C8E}, {C, 0x060A5C94}}, 0, 0, 0},
        {"release 29: no clearing", 0x060A5CAC, 160, 29, {{R, 0x060A5CB6}}, 0, 0, 0},
        {"release 30: no clearing", 0x060A5CCE, 160, 30, {{R, 0x060A5CD8}}, 0, 0, 0},
        {"the strike", 0x060A5CF0, 168, 31, {{R, 0x060A5CFA}, {C, 0x060A5D00}}, 0, 0, 0},
        {"16 points", 0x060A5D18, 218, 32, {{S, 0x060A5D24}, {R, 0x060A5D30}, {C, 0x060A5D36}}, 0, 0, 16},
        {"variant 0", 0x060A5D4E, 217, 33, {{S, 0x060A5D5A}, {R, 0x060A5D66}, {C, 0x060A5D6C}}, act::AX, 0, 32},
        {"variant 1", 0x060A5D88, 217, 33, {{S, 0x060A5D94}, {R, 0x060A5DA0}, {C, 0x060A5DA6}}, act::AX, 1, 32},
        {"variant 2", 0x060A5DDC, 217, 33, {{S, 0x060A5DE8}, {R, 0x060A5DF4}, {C, 0x060A5DFA}}, act::AX, 2, 32},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        setter_rig r;
        EXPECT_EQ(r.run(w.entry), w.want);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        // The test is on the offset, not on the value, so variant 0 is compared too: its longword
        // must change from 0x5A5A5A5A to a real zero.
        if (w.field) {
            EXPECT_EQ(gt_hex(r.f.get32(A + w.field)), gt_hex(w.value));
        }
        if (w.cost) {
            // The points are spent before the reset touches the record, so the cost is found in
            // the first logged call.
            EXPECT_EQ(r.f.calls.at(0).r[5], w.cost);
        }
        // ACTION covers both the stub's 0xEE and the setter's final value.
        std::vector<ram_range> written = {{A + act::ACTION, A + act::ACTION + 1},
                                          {A + act::MOTION, A + act::MOTION + 1},
                                          {A + act::CROUCH, A + act::CROUCH + 1}};
        if (w.field) written.push_back({A + w.field, A + w.field + 4});
        r.f.expect_ram_only(written);
    }
}

TEST(St103ChargerSetters, TooFewPointsChangeNothing) {
    for (const uint32_t entry : {0x060A5D18u, 0x060A5D4Eu, 0x060A5D88u, 0x060A5DDCu}) {
        SCOPED_TRACE(gt_hex(entry));
        setter_rig r(0xFFFFFF01u);  // only the low byte counts
        const calls got = r.run(entry);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(gt_hex(got[0].first), gt_hex(game::F_0606D428));
        r.f.expect_ram_only({});
    }
    // The low byte 0 is enough, whatever the rest of R0.
    setter_rig r(0xFFFFFF00u);
    r.run(0x060A5D18);
    EXPECT_EQ(r.f.get8(A + act::ACTION), 218u);
    // Variant 2 entered past its spending call with R0 = the result and the frame pushed.
    for (const auto &[r0, set] : {std::pair{0u, true}, std::pair{2u, false}}) {
        SCOPED_TRACE(r0);
        setter_rig s;
        // The frame is built by hand in the order R14, PR; the exit pops these two longwords, so
        // SP must end 8 higher.
        s.f.push_arg(0xA5A50014u);  // the caller's R14
        s.f.push_arg(0xA5A50001u);  // PR
        const uint32_t sp = s.f.c.r[15];
        s.f.c.r[14] = A, s.f.c.r[0] = r0;
        // This entry is the return address of variant 2's spending call in the table above, so
        // execution resumes where the result in R0 is judged.
        s.f.run_raw(0x060A5DE8);
        EXPECT_EQ(gt_hex(s.f.c.next), "A5A50001");
        EXPECT_EQ(gt_hex(s.f.c.r[15]), gt_hex(sp + 8));
        EXPECT_EQ(gt_hex(s.f.c.r[14]), "A5A50014");
        EXPECT_EQ(s.f.get8(A + act::ACTION), set ? 217u : 0x5Au);
        EXPECT_EQ(gt_hex(s.f.get32(A + act::AX)), set ? "00000002" : "5A5A5A5A");
    }
}

TEST(St103ChargerSetters, DepthLineChange) {
    struct row {
        const char *name;
        uint32_t depth;
        uint16_t held;
        uint32_t line;
    };
    // The lines form a ring of 0, 96.0 and 192.0 in 16.16 fixed point. Holding 0x8000 or 0x0020
    // steps backward, anything else forward: 0x7FDF has all bits but those two set and still goes
    // from 192.0 on to 0.
    const row rows[] = {
        {"line 0 on to 96.0", 0, 0x0010, 0x00600000},
        {"line 0 back to 192.0", 0, 0x8000, 0x00C00000},
        {"96.0 on to 192.0", 0x00600000, 0, 0x00C00000},
        {"96.0 back to 0", 0x00600000, 0x0020, 0},
        {"192.0 on to 0", 0x00C00000, 0x7FDF, 0},
        {"192.0 back to 96.0", 0x00C00000, 0x8020, 0x00600000},
        {"between the lines: +156 not written", 0x00300000, 0x8000, 0x5A5A5A5A},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        setter_rig r;
        r.f.put32(A + act::DEPTH, w.depth);
        r.f.put16(A + act::HELD, w.held);
        EXPECT_EQ(r.run(0x060A5BB2), (calls{{game::F_0606C5F0, 0x060A5BBC}, {game::F_0606C612, 0x060A5BC2}}));
        // Action and mode change even at depth 48.0, which is on none of the lines; only the
        // target longword is then left as it was.
        EXPECT_EQ(r.f.get8(A + act::ACTION), 50u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 27u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), gt_hex(w.line));
    }
}

}  // namespace
