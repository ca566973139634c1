// The first own kind's burst motions: the pair of effects on the first frame of step 1 (their place by
// each routine's factors, their actions 17 and 5), the end by the animation (standing, action 18) before
// any burst, the third routine's flight, jump and landing, and the entries inside the routines with the
// registers they find.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/st272/st272.h"
#include "runtime.h"

namespace {

// Runs the burst and flight routines on one actor record at A and checks the effects they ask for
// and the movement they leave behind. The routines fill a shared request block at REQ and call a
// spawner; the stubs copy the block at that moment, because the next spawn reuses it. Full runs
// pass the actor in R4, while runs from inside a routine need a frame pushed first and then the
// registers that the skipped code would have set. Bytes still holding the 0xEE fill show which
// request fields were not written.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t REQ = game::SPAWN_REQUEST;

// One spawner call: its address, the place, action and depth bias read from the request, and the
// return address. The default comparison lets whole lists be checked at once, so order and number
// of calls count too.
struct spawn {
    uint32_t addr, x, h;
    uint8_t action;
    uint16_t bias;
    uint32_t pr;
    bool operator==(const spawn &) const = default;
};
// GoogleTest finds this by argument-dependent lookup and prints a failed comparison as readable
// fields instead of raw bytes.
void PrintTo(const spawn &s, std::ostream *os) {
    *os << gt_hex(s.addr) << " x " << gt_hex(s.x) << " h " << gt_hex(s.h) << " act " << (int)s.action
        << " bias " << s.bias << " pr " << gt_hex(s.pr);
}

// One actor and one empty request, with the outside routines stubbed. The spawn stubs hold a
// pointer to this object, so a rig must stay where it was built; a copy would still record into
// the first one.
struct rig {
    guest_fixture f{&st272_module};
    std::vector<spawn> spawns;
    rig(uint8_t facing, uint8_t step, uint16_t timer, uint8_t ended) {
        f.fill(A, A + 440, 0);
        // The fill differs from the zeros the routines write, so a cleared field and an untouched
        // one can be told apart.
        f.fill(REQ, REQ + 56, 0xEE);
        f.put8(A + act::FACING, facing);
        f.put8(A + act::FRAME, step);
        f.put16(A + act::FRAME_TIMER, timer);
        f.put8(A + act::ANIM_END, ended);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::FLOOR, 0x00900000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::SCALE, 0x100);
        // The first effect is expected with bias 8, one less than this 9, and the second with 9
        // itself.
        f.put16(A + act::DEPTH_BIAS, 9);
        // The address is captured by value because the loop variable is gone by the time the stub
        // runs.
        for (uint32_t a : {game::F_06077FFC, game::F_060780CA})
            f.stub(a, [this, a](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], REQ);
                spawns.push_back({a, f.get32(REQ + 4), f.get32(REQ + 8), (uint8_t)f.get8(REQ + 52),
                                  (uint16_t)f.get16(REQ + 46), c.pr});
            });
        // These setters do nothing here beyond being recorded, so the actor's fields keep what the
        // routine itself wrote.
        for (uint32_t a : {game::F_0606AA00, game::F_0606AA36, game::F_0606ABD6, game::F_0606ACC0}) f.stub(a);
    }
    // The two effects share one place and differ in spawner, action and bias; the return addresses
    // tell which call site made each.
    std::vector<spawn> pair(uint32_t x, uint32_t h, uint32_t first_pr, uint32_t second_pr) const {
        return {{game::F_06077FFC, x, h, 17, 8, first_pr}, {game::F_060780CA, x, h, 5, 9, second_pr}};
    }
};

TEST(St272KindABursts, PairOnTheFirstFrameOfStepOne) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t facing, step;
        uint16_t timer;
        uint8_t ended;
        // The place follows from the rig's X 0x01000000 and height 0x00800000. In the standing run
        // the offset is 0x380000 in X, subtracted with facing 1 (0x00C80000) and added with facing
        // 0 (0x01380000), and the height is 0x440000 less, 0x003C0000.
        uint32_t x, h, first_pr, second_pr;  // x 0: no burst
        uint32_t end;                        // the end action's setter, 0 for none
    };
    // With a tail call the routine has already restored PR, so the spawner sees the outer caller's
    // value. The flight calls its second spawner normally, since its movement still follows.
    const uint32_t T = SH2_SENTINEL_PR;  // a tail call
    const row rows[] = {
        {"standing run, facing 1", 0x0609B0E6, 1, 1, 0, 0, 0x00C80000, 0x003C0000, 0x0609B1AE, T, 0},
        {"standing run, facing 0", 0x0609B0E6, 0, 1, 0, 0, 0x01380000, 0x003C0000, 0x0609B1AE, T, 0},
        {"standing run past the first tick", 0x0609B0E6, 1, 1, 1, 0, 0, 0, 0, 0, 0},
        {"standing run in step 2", 0x0609B0E6, 1, 2, 0, 0, 0, 0, 0, 0, 0},
        {"standing run ended: no burst", 0x0609B0E6, 1, 1, 0, 1, 0, 0, 0, 0, game::F_0606AA00},
        {"still run, facing 1", 0x0609B456, 1, 1, 0, 0, 0x00B80000, 0x00500000, 0x0609B522, T, 0},
        {"still run ended: action 18", 0x0609B456, 1, 1, 0, 1, 0, 0, 0, 0, game::F_0606AA36},
        {"flight, facing 1, no end test", 0x0609B558, 1, 1, 0, 1, 0x00D00000, 0x00440000, 0x0609B5F0,
         0x0609B604, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(w.facing, w.step, w.timer, w.ended);
        r.f.c.r[4] = A;
        r.f.run(w.entry);
        EXPECT_EQ(r.spawns, w.x ? r.pair(w.x, w.h, w.first_pr, w.second_pr) : std::vector<spawn>{});
        // Both setters are counted in each row, so calling the wrong one fails as well. The flight
        // row sets the end flag and expects neither.
        for (uint32_t a : {game::F_0606AA00, game::F_0606AA36})
            EXPECT_EQ(calls_to(r.f, a).size(), a == w.end ? 1u : 0u) << gt_hex(a);
        if (!w.x) {
            EXPECT_EQ(r.f.get8(REQ + 52), 0xEEu) << "the request untouched";
        } else {
            EXPECT_EQ(r.f.get16(REQ + 50), 0x1850u);
            EXPECT_EQ(gt_hex(r.f.get32(REQ + 12)), "00300000");
            // Six longs, +16 to +36, must be cleared by the routine itself; leftovers in the block
            // would otherwise reach the spawner.
            for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(gt_hex(r.f.get32(REQ + o)), "00000000");
            EXPECT_EQ(r.f.get8(REQ + 54), 0u);
            EXPECT_EQ(r.f.get8(REQ + 55), w.facing);
            EXPECT_EQ(gt_hex(r.f.get32(REQ + 0)), "EEEEEEEE") << "+0 is not written";
            EXPECT_EQ(r.f.get16(REQ + 44), 0xEEEEu) << "+44 is not written";
        }
    }
}

TEST(St272KindABursts, FlightJumpAndLanding) {
    struct row {
        const char *name;
        // The velocity takes the old acceleration before the height moves. Falling: 0x10000 +
        // 0x1000 = 0x11000, so 0x00800000 becomes 0x00811000, and the new 0x4000 only counts from
        // the next frame.
        uint32_t vh, ah;
        uint16_t pressed;
        // A press of 0x10 calls the jump setter only while this count is not 0.
        uint8_t jumps, action;
        // In the landing rows the sum 0x00800000 + 0x00200000 = 0x00A00000 passes the floor, so
        // the height is set back to the floor's 0x00900000.
        uint32_t height, new_ah;
        std::vector<uint32_t> calls;
        uint8_t rerun, checks;
    };
    const row rows[] = {
        {"rising: no fall acceleration", 0xFFFE0000, 0x1000, 0, 0, 16, 0x007E1000, 0x1000, {}, 0, 0},
        {"falling: the fall acceleration", 0x00010000, 0x1000, 0, 0, 16, 0x00811000, 0x4000, {}, 0, 0},
        {"the jump asked without a jump left", 0x00010000, 0x1000, 0x10, 0, 16, 0x00811000, 0x4000, {}, 0, 0},
        {"the jump, then the landing test",
         0x00010000,
         0x1000,
         0x10,
         2,
         16,
         0x00811000,
         0x4000,
         {game::F_0606ABD6},
         0,
         0},
        {"landing in action 60: standing, checks again",
         0x00200000,
         0,
         0,
         0,
         60,
         0x00900000,
         0x4000,
         {game::F_0606AA00},
         1,
         7},
        {"landing in action 117", 0x00200000, 0, 0, 0, 117, 0x00900000, 0x4000, {game::F_0606AA00}, 1, 7},
        {"landing in another action: the plain landing",
         0x00200000,
         0,
         0,
         0,
         16,
         0x00900000,
         0x4000,
         {game::F_0606ACC0},
         0,
         0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Step 0 and timer 5 keep the burst out, leaving only the movement to check.
        rig r(1, 0, 5, 0);
        r.f.put32(A + act::VX, 0x00020000);
        r.f.put32(A + act::VHEIGHT, w.vh);
        r.f.put32(A + act::AHEIGHT, w.ah);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put8(A + act::AIR_JUMPS, w.jumps);
        r.f.put8(A + act::ACTION, w.action);
        r.f.c.r[4] = A;
        r.f.run(0x0609B558);
        EXPECT_TRUE(r.spawns.empty());
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "00FE0000") << "moved against X by the facing";
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.new_ah));
        // The list of called addresses is compared whole, so an extra call or a changed order
        // fails the row.
        std::vector<uint32_t> got;
        for (const call_rec &c : r.f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, w.calls);
        // The jump and the standing setter must each come from their own call site, told by the
        // return address.
        if (!got.empty() && got[0] != game::F_0606ACC0) {
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), got[0] == game::F_0606ABD6 ? "0609B676" : "0609B69E");
        }
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.checks);
    }
}

// The entries inside the routines, each with the frame of four words and the registers it finds.
TEST(St272KindABursts, EntriesInsideTheRoutines) {
    struct row {
        const char *name;
        uint32_t entry;
        // Sets what the code before the entry would have left in the registers. It runs after the
        // frame is pushed.
        std::function<void(sh2_ctx &)> regs;
        // 0xEEEEEEEE marks entries that lie after the place was stored: the request then still
        // holds the fill, and the spawn goes out with it.
        uint32_t x, h;  // the burst's place, 0: no burst
        // The entry at 0609B526 lies past the first spawn, so its only spawn is the second effect,
        // with the action taken from R2.
        uint8_t first;  // the first effect's action (0: no first spawn)
        uint8_t second;
    };
    // clang-format off
    const row rows[] = {
        {"0609B138: the standing run's burst (R0 the facing's offset)", 0x0609B138,
         [](sh2_ctx &c) { c.r[13] = A, c.r[14] = REQ, c.r[4] = 0, c.r[0] = act::FACING; }, 0x00C80000, 0x003C0000, 17, 5},
        {"0609B48E: the step test at R0", 0x0609B48E,
         [](sh2_ctx &c) { c.r[13] = A, c.r[0] = act::FRAME; }, 0x00B80000, 0x00500000, 17, 5},
        {"0609B48E: R0 at a byte that is not 1", 0x0609B48E,
         [](sh2_ctx &c) { c.r[13] = A, c.r[0] = act::FACING + 1; }, 0, 0, 0, 0},
        {"0609B4C0: X and the sign x scale from R1 and R3", 0x0609B4C0,
         [](sh2_ctx &c) { c.r[13] = A, c.r[14] = REQ, c.r[1] = 0x02000000, c.r[3] = 0x00100000, c.r[0] = 124; },
         0x01E00000, 0x00500000, 17, 5},
        {"0609B4F2: the first effect's action from R2", 0x0609B4F2,
         [](sh2_ctx &c) { c.r[13] = A, c.r[14] = REQ, c.r[0] = act::SCALE, c.r[2] = 33, c.r[4] = 0; }, 0xEEEEEEEE, 0xEEEEEEEE, 33, 5},
        {"0609B526: the second effect's action from R2 at R0", 0x0609B526,
         [](sh2_ctx &c) { c.r[13] = A, c.r[14] = REQ, c.r[0] = 52, c.r[2] = 7; }, 0xEEEEEEEE, 0xEEEEEEEE, 0, 7},
        {"0609B5C0: the flight's first effect from R1", 0x0609B5C0,
         [](sh2_ctx &c) { c.r[14] = A, c.r[13] = REQ, c.r[0] = act::SCALE, c.r[1] = 17, c.r[4] = 0; }, 0xEEEEEEEE, 0xEEEEEEEE, 17, 5},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(1, 1, 0, 0);
        // The words stand for R14, R13, PR and MACL in push order, 16 bytes in all. Word k is
        // 0xA5A50000 + k, so the return goes to 0xA5A50002.
        constexpr sh2_saves S{14, 13, SH2_PR, SH2_MACL};
        for (int k = 0; k < S.n; ++k) r.f.push_arg(0xA5A50000u + k);
        const uint32_t sp = r.f.c.r[15];
        w.regs(r.f.c);
        r.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 16)) << "the frame popped";
        std::vector<uint8_t> acts;
        for (const spawn &s : r.spawns) acts.push_back(s.action);
        std::vector<uint8_t> want;
        if (w.first) want.push_back(w.first);
        if (w.second) want.push_back(w.second);
        EXPECT_EQ(acts, want);
        // Only the first recorded spawn is compared for its place; the list of actions has already
        // fixed how many there were.
        if (!r.spawns.empty()) {
            EXPECT_EQ(gt_hex(r.spawns[0].x), gt_hex(w.x));
            EXPECT_EQ(gt_hex(r.spawns[0].h), gt_hex(w.h));
        }
    }
    // 0609B0E4 pops R14 before the standing run's own frame; 0609B63A takes the acceleration at R0;
    // 0609B6A8 stores R3's low byte at R0 and returns.
    rig p(1, 1, 0, 1);
    // One extra word under the routine's own frame: the entry pops it into R14, and the frame then
    // saves and restores it.
    p.f.push_arg(0x12345678);
    p.f.c.r[4] = A;
    p.f.run_raw(0x0609B0E4);
    // Must stop the test on failure, because the next line reads the first recorded call.
    ASSERT_EQ(calls_to(p.f, game::F_0606AA00).size(), 1u);
    EXPECT_EQ(gt_hex(p.f.calls[0].r[14]), "12345678") << "the popped word restored at the tail call";

    rig v(1, 0, 5, 0);
    constexpr sh2_saves S{14, 13, SH2_PR, SH2_MACL};
    for (int k = 0; k < S.n; ++k) v.f.push_arg(0xA5A50000u + k);
    // The acceleration is read at A + R0, here a spare offset. The vertical speed starts at 0, so
    // it ends as exactly this 0x00030000.
    v.f.put32(A + 0x100, 0x00030000);
    v.f.c.r[14] = A, v.f.c.r[0] = 0x100;
    v.f.run_raw(0x0609B63A);
    EXPECT_EQ(gt_hex(v.f.get32(A + act::VHEIGHT)), "00030000");
    EXPECT_EQ(gt_hex(v.f.get32(A + act::X)), "01000000") << "past the horizontal move";

    rig b(1, 0, 5, 0);
    for (int k = 0; k < S.n; ++k) b.f.push_arg(0xA5A50000u + k);
    // R3 is wider than a byte on purpose: of 0x1234 only 0x34 may be stored.
    b.f.c.r[14] = A, b.f.c.r[0] = 0x120, b.f.c.r[3] = 0x1234;
    b.f.run_raw(0x0609B6A8);
    EXPECT_EQ(b.f.get8(A + 0x120), 0x34u);
    EXPECT_EQ(gt_hex(b.f.c.next), "A5A50002");
}

// The jump with paired spawns: on frame 0 every fourth tick the common fields, and in actions 27 to 29 a
// sound and two objects placed by the action; then the same flight and landing as the flight above.
TEST(St272KindABursts, JumpPairsByAction) {
    struct obj {
        // Place and horizontal speed, read from +4, +8 and +16 of the request during the call.
        uint32_t x, h, vx;
        bool operator==(const obj &) const = default;
    };
    struct row {
        const char *name;
        uint8_t action, frame;
        // Ticks 0, 4 and 8 spawn and 2 does not; 0xFFFF is -1 as a signed word and must not spawn
        // either.
        uint16_t timer;
        std::vector<obj> objs;
        // Action 30 writes these fields yet spawns nothing, so they are filled in before the
        // action is looked at.
        bool common;  // the common fields written
    };
    // Facing 1, H = 0x80, V = 0x100 (s x H = 0x80).
    const row rows[] = {
        {"action 27",
         27,
         0,
         0,
         {{0x01040000, 0x00400000, 0xFFFF0000}, {0x00FC0000, 0x00400000, 0x00010000}},
         true},
        {"action 28",
         28,
         0,
         4,
         {{0x01040000, 0x003C0000, 0xFFFE0000}, {0x00FC0000, 0x003C0000, 0xFFFF0000}},
         true},
        {"action 29: the second at X",
         29,
         0,
         8,
         {{0x01080000, 0x003C0000, 0}, {0x01000000, 0x003C0000, 0x00008000}},
         true},
        {"another action: the common fields only", 30, 0, 0, {}, true},
        {"tick 2: nothing", 27, 0, 2, {}, false},
        {"tick -1 after a reset: nothing", 27, 0, 0xFFFF, {}, false},
        {"frame 1: nothing", 27, 1, 0, {}, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(1, w.frame, w.timer, 0);
        st272_runtime(r.f);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put16(A + act::SCALE_X, 0x80);
        r.f.put16(A + act::SCALE_Y, 0x100);
        r.f.put32(A + act::FLOOR, 0x01000000);
        r.f.stub(k0::F_060082B4, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], 54u); });
        std::vector<obj> got;
        // Takes the place of the rig's stub at this address: here both objects go through the same
        // spawner, and their horizontal speed has to be seen as well.
        r.f.stub(game::F_06077FFC, [&](sh2_ctx &) {
            got.push_back({r.f.get32(REQ + 4), r.f.get32(REQ + 8), r.f.get32(REQ + 16)});
            EXPECT_EQ(gt_hex(r.f.get32(REQ + 20)), "00020000");
        });
        r.f.c.r[4] = A;
        r.f.run(0x0609A874);
        EXPECT_EQ(got.size(), w.objs.size());
        // Bounded by both sizes, so a wrong number of objects fails above without reading past
        // either list.
        for (size_t n = 0; n < got.size() && n < w.objs.size(); ++n) {
            EXPECT_EQ(gt_hex(got[n].x), gt_hex(w.objs[n].x)) << n;
            EXPECT_EQ(gt_hex(got[n].h), gt_hex(w.objs[n].h)) << n;
            EXPECT_EQ(gt_hex(got[n].vx), gt_hex(w.objs[n].vx)) << n;
        }
        // One sound for the pair, not one per object, and none when only the common fields are
        // written.
        EXPECT_EQ(calls_to(r.f, k0::F_060082B4).size(), w.objs.empty() ? 0u : 1u);
        EXPECT_EQ(r.f.get8(REQ + 52), w.common ? 66u : 0xEEu);
        EXPECT_EQ(r.f.get8(REQ + 54), w.common ? 1u : 0xEEu);
        EXPECT_EQ(gt_hex(r.f.get32(REQ + 0)), "EEEEEEEE") << "+0 is not written";
    }
    // Landing in action 60: standing, the checks again; the frame of eight words popped.
    rig l(1, 3, 5, 0);
    l.f.put8(A + act::ACTION, 60);
    l.f.put32(A + act::VHEIGHT, 0x00200000);
    l.f.c.r[4] = A;
    l.f.run(0x0609A874);
    ASSERT_EQ(calls_to(l.f, game::F_0606AA00).size(), 1u);
    // A return address inside the routine shows a plain call, not a tail jump.
    EXPECT_EQ(gt_hex(calls_to(l.f, game::F_0606AA00)[0].pr), "0609AB18");
    EXPECT_EQ(l.f.get8(A + act::CHECKS), 7u);
    EXPECT_EQ(gt_hex(l.f.get32(A + act::HEIGHT)), "00900000");
}

}  // namespace
