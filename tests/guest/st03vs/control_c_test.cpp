// Control task C: its states, the scene stop, the retarget timer and the calls of a working frame;
// and its close-range choice: the pad words it writes from the distances, who stands, who is higher up
// and its random draws, and the turn toward the opponent.
#include <gtest/gtest.h>

#include "stage/control_cases.h"
#include "types_b_rig.h"

namespace {

using stage_control_cases::A;
using stage_control_cases::O;
using stage_control_cases::R;

// Runs a guest SH-2 control task on seeded records and checks the memory, registers and calls it
// leaves. K bundles the module with the task's entry and that of its decision, and the first three
// tests pass it to the case bodies in stage/control_cases.h. The later tests build a rig, write
// the actor and record fields, then start at an entry or in the middle of a routine. A start in
// the middle skips the code that saves registers, so those tests push the saved frame themselves
// before the run.
const stage_control K{&st03vs_module, st03vs::F_0609BA5E, st03vs::F_0609BB72};

TEST(St03vsControlC, StartStep) {
    stage_control_cases::stage_control_StartStep(K);
}
TEST(St03vsControlC, LeavingAndOtherStates) {
    stage_control_cases::stage_control_LeavingAndOtherStates(K);
}
TEST(St03vsControlC, WorkingFrames) {
    stage_control_cases::stage_control_WorkingFrames(K);
}

// Task C's own rules: the state word read unsigned, R0 left at 16 by the start step, and the entry at
// the actor's run-length test (its frame R14, R13, R12, PR pushed; R14 = the record, R13 = the actor).
TEST(St03vsControlC, StateWordAndInnerEntry) {
    // Read as signed, 0xFFFF would be -1 and compare below the leaving states; read as unsigned it
    // is 65535, so the task moves to state 49.
    stage_control_cases::task_rig u(K);
    u.f.put16(A + act::STATE, 0xFFFF);
    u.task(0);
    EXPECT_EQ(u.f.get16(R + ctl::STATE), 49u) << "0xFFFF is a leaving actor";
    stage_control_cases::task_rig s(K);
    s.task(0);
    EXPECT_EQ(gt_hex(s.f.c.r[0]), gt_hex(16));
    for (uint16_t run : {0, 4}) {
        SCOPED_TRACE(run);
        stage_control_cases::task_rig r(K);
        r.f.put16(A + act::RUN, run);
        r.f.put16(R + ctl::STATE, 17);
        const sh2_ctx before = r.f.c;
        // These pushes do the work of the skipped entry code. They take the caller's values from
        // the snapshot, and R14 and R13 are overwritten only afterwards, so the checks below show
        // that the task's own pops restored them.
        for (uint32_t v : {before.r[14], before.r[13], before.r[12], before.pr}) r.f.push_arg(v);
        r.f.c.r[14] = R, r.f.c.r[13] = A;
        r.f.run_raw(st03vs::F_0609BA80);
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(before.r[15])) << "the frame popped";
        EXPECT_EQ(gt_hex(r.f.c.r[14]), gt_hex(before.r[14]));
        EXPECT_EQ(gt_hex(r.f.c.r[12]), gt_hex(before.r[12]));
        // Run length 0 means the actor is gone: one free call, state 49, pad words left alone.
        // With 4 the task carries on, clears the pads and stays in state 17.
        EXPECT_EQ(tb::calls_to(r.f, k0::F_060093FA).size(), run == 0 ? 1u : 0u);
        EXPECT_EQ(r.f.get16(R + ctl::STATE), run == 0 ? 49u : 17u);
        EXPECT_EQ(r.pads_cleared(), run != 0);
    }
}

// The close-range choice.
constexpr uint32_t NO_WRITE = 0xFFFFFFFFu;
// The seeds match no pad value that a row expects to be written, so an untouched word can be told
// from a written one. NO_WRITE does not fit in 16 bits and cannot collide with a real pad word.
constexpr uint16_t KEEP_HELD = 0x7770, KEEP_PRESSED = 0x0777;

// Signed 16.16 values. A smaller height is higher up, and an actor stands when its height equals
// its own floor, so two standing actors may still differ in height. dz is the opponent's depth
// minus mine.
struct scene {
    int32_t me_x, me_h, me_floor, opp_x, opp_h, opp_floor, dz;
};

// The zero fills must come before the field writes, or they would wipe them. The turn is a stub,
// so it is recorded without changing the actor, and `roll` is what the skill roll returns.
struct choice_rig {
    guest_fixture f{&st03vs_module};
    choice_rig(const scene &s, uint8_t me_facing, uint32_t roll) {
        tb::runtime(f);
        f.stub(game::F_0606EEFE);
        f.stub_ret(game::F_0606EF58, roll);
        f.fill(R, R + 128, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put32(R + ctl::OPPONENT, O);
        f.put32(A + act::X, (uint32_t)s.me_x);
        f.put32(A + act::HEIGHT, (uint32_t)s.me_h);
        f.put32(A + act::FLOOR, (uint32_t)s.me_floor);
        f.put32(A + act::DEPTH, 0x00400000u);
        f.put32(O + act::X, (uint32_t)s.opp_x);
        f.put32(O + act::HEIGHT, (uint32_t)s.opp_h);
        f.put32(O + act::FLOOR, (uint32_t)s.opp_floor);
        // The unsigned sum wraps, so a negative dz works too: -16.0 gives 0x00400000 + 0xFFF00000
        // = 0x00300000.
        f.put32(O + act::DEPTH, 0x00400000u + (uint32_t)s.dz);
        f.put8(A + act::FACING, me_facing);
        f.put16(A + act::HELD, KEEP_HELD);
        f.put16(A + act::PRESSED, KEEP_PRESSED);
        f.put16(A + act::CHANGED, 0x1234);
    }
};

constexpr int32_t M = 0x00010000;  // 1.0
constexpr int32_t FLOOR = 0x00C00000;

// With both standing on one floor, a draw's parity picks held 0 or 0x20 and the X distance picks
// pressed 1 below 0x30 or 4 below 0x60. Strictly between 0x80 and 0xA0 an extra draw comes first:
// 0x30 has its low four bits clear and hits, 0x31 misses and a parity draw follows. When someone
// is off the floor, heights decide and nothing is drawn.
TEST(St03vsControlC, CloseRangeChoice) {
    struct row {
        const char *name;
        scene s;
        // The length of the list is also the expected number of draws, so an empty list claims
        // that the choice ended or branched before drawing.
        std::initializer_list<uint32_t> draws;
        uint32_t held, pressed;  // NO_WRITE: left as the chase step wrote it
        bool faces;
    };
    // Both standing on one floor unless said otherwise; me at X 0.
    const int32_t F = FLOOR;
    // clang-format off
    const row rows[] = {
        {"odd draw, close: 0/1", {0, F, F, 0x2F * M, F, F, 0}, {1}, 0, 1, true},
        {"odd draw, mid: 0/4", {0, F, F, 0x30 * M, F, F, 0}, {1}, 0, 4, true},
        {"odd draw, far: nothing (same floor)", {0, F, F, 0x60 * M, F, F, 0}, {1}, NO_WRITE, NO_WRITE, false},
        {"even draw, close: 0x20/1", {0, F, F, -0x10 * M, F, F, 0}, {2}, 0x20, 1, true},
        {"even draw, mid: 0x20/4", {0, F, F, 0x5F * M, F, F, 0}, {2}, 0x20, 4, true},
        {"dz 16.0 still proceeds", {0, F, F, 0x10 * M, F, F, 0x10 * M}, {1}, 0, 1, true},
        {"dz above 16.0: nothing", {0, F, F, 0x10 * M, F, F, 0x10 * M + 1}, {}, NO_WRITE, NO_WRITE, false},
        {"dz counts both ways", {0, F, F, 0x10 * M, F, F, -0x10 * M - 1}, {}, NO_WRITE, NO_WRITE, false},
        {"1 in 16, opp at greater X: 0x90", {0, F, F, 0x81 * M, F, F, 0}, {0x30}, 0x90, NO_WRITE, false},
        {"1 in 16, opp at smaller X: 0x50", {0, F, F, -0x81 * M, F, F, 0}, {0x10}, 0x50, NO_WRITE, false},
        {"1 in 16 missed: second draw, far", {0, F, F, 0x90 * M, F, F, 0}, {0x31, 1}, NO_WRITE, NO_WRITE, false},
        {"dx 128.0 exactly: one draw", {0, F, F, 0x80 * M, F, F, 0}, {0}, NO_WRITE, NO_WRITE, false},
        {"dx 160.0 exactly: one draw", {0, F, F, 0xA0 * M, F, F, 0}, {0}, NO_WRITE, NO_WRITE, false},
        {"me stands, opp in the air, close: 0/4", {0, F, F, 0x2F * M, F - 0x5F * M, F, 0}, {}, 0, 4, true},
        {"me stands, opp in the air, mid: 0/1", {0, F, F, 0x5F * M, F - 0x10 * M, F, 0}, {}, 0, 1, true},
        {"opp in the air, too high: me lower, nothing", {0, F, F, 0x10 * M, F - 0x60 * M, F, 0}, {}, NO_WRITE, NO_WRITE, false},
        {"both stand, me on a higher floor, far: nothing", {0, F - 0x10 * M, F - 0x10 * M, 0x60 * M, F, F, 0}, {1}, NO_WRITE, NO_WRITE, false},
        {"me higher, close: 0/1", {0, F - 0x4F * M, F, 0x2F * M, F, F, 0}, {}, 0, 1, true},
        {"me higher, 0x30..0x40: 0/4", {0, F - 0x4F * M, F, 0x3F * M, F, F, 0}, {}, 0, 4, true},
        {"me higher, dx 0x38 dy 0x50: 0x20/4", {0, F - 0x50 * M, F, 0x38 * M, F, F, 0}, {}, 0x20, 4, true},
        {"me higher, far: nothing", {0, F - 0x10 * M, F, 0x60 * M, F, F, 0}, {}, NO_WRITE, NO_WRITE, false},
        {"both in the air, me lower: 0x20/4", {0, F - 0x10 * M, F, 0x20 * M, F - 0x20 * M, F, 0}, {}, 0x20, 4, true},
        {"both in the air, same height: nothing", {0, F - 0x10 * M, F, 0x20 * M, F - 0x10 * M, F, 0}, {}, NO_WRITE, NO_WRITE, false},
        {"me in the air below a standing opp: nothing", {0, F + 0x10 * M, F + 0x20 * M, 0x20 * M, F, F, 0}, {}, NO_WRITE, NO_WRITE, false},
    };
    // clang-format on
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        // 0x101 has a low byte of 1, which passes the skill roll in each row.
        choice_rig r(x.s, 0, 0x101);
        r.f.random_script(x.draws);
        r.f.c.r[4] = R;
        r.f.run(st03vs::F_0609BB72);
        EXPECT_EQ(r.f.draws(), (int)x.draws.size());
        EXPECT_EQ(r.f.get16(A + act::HELD), x.held == NO_WRITE ? KEEP_HELD : x.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), x.pressed == NO_WRITE ? KEEP_PRESSED : x.pressed);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), 0x1234u) << "the changed word is never written";
        auto face = tb::calls_to(r.f, game::F_0606EEFE);
        ASSERT_EQ(face.size(), x.faces ? 1u : 0u);
        if (x.faces) {
            EXPECT_EQ(gt_hex(face[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(face[0].r[5]), gt_hex(O));
            // A jump in tail position would leave the runner's sentinel in PR.
            EXPECT_NE(face[0].pr, SH2_SENTINEL_PR) << "the turn is an ordinary call";
        }
        r.f.expect_ram_only({{A + act::HELD, A + act::PRESSED + 2}});
    }
}

TEST(St03vsControlC, ChoiceSkillRollAndEntries) {
    const scene close{0, FLOOR, FLOOR, 0x10 * M, FLOOR, FLOOR, 0};
    // Only the roll's low byte counts.
    for (uint32_t roll : {0u, 0x100u, 0xFF00u}) {
        // These three rolls have a zero low byte. No absolute-value call follows, so the choice
        // gives up before it measures a distance.
        SCOPED_TRACE(roll);
        choice_rig r(close, 0, roll);
        r.f.c.r[4] = R;
        r.f.run(st03vs::F_0609BB72);
        EXPECT_EQ(r.f.get16(A + act::HELD), KEEP_HELD);
        EXPECT_TRUE(tb::calls_to(r.f, k0::F_0601BBBC).empty());
    }
    choice_rig ok(close, 0, 0x101);
    ok.f.random_script({1});
    ok.f.c.r[4] = R;
    ok.f.run(st03vs::F_0609BB72);
    auto roll = tb::calls_to(ok.f, game::F_0606EF58);
    ASSERT_EQ(roll.size(), 1u);
    EXPECT_EQ(gt_hex(roll[0].r[4]), gt_hex(A));
    auto abs = tb::calls_to(ok.f, k0::F_0601BBBC);
    ASSERT_EQ(abs.size(), 3u);
    EXPECT_EQ(gt_hex(abs[0].r[4]), gt_hex(0u - 0x10 * M)) << "X of me minus X of opp first";
    // The third call returns to the address used below as the depth-test entry, which is why that
    // row passes the depth distance in R0: 0x00100000 is 16.0, the largest that still proceeds.
    EXPECT_EQ(gt_hex(abs[2].pr), gt_hex(st03vs::F_0609BBBA)) << "the depth test follows the third distance";
    EXPECT_EQ(ok.f.get16(A + act::PRESSED), 1u);

    // Inner entries with their registers: R14 = me, R13 = opp, R12 = dx, R11 = dy.
    struct entry_row {
        const char *name;
        uint32_t entry, r0, dx, dy;
        uint16_t held, pressed;
    };
    // Distances come from the registers here, not from the scene: "odd draw" passes dx 0x40 and
    // gets 0/4 although the opponent is placed at 0x10. "even draw, close" starts after the held
    // word's write, so only the pressed word changes.
    const entry_row entries[] = {
        {"the roll's test, R0 = 1", st03vs::F_0609BB8A, 1, 0, 0, 0, 1},
        {"the depth test", st03vs::F_0609BBBA, 0x00100000u, 0x10 * M, 0, 0, 1},
        {"me stands", st03vs::F_0609BBE6, 0, 0x10 * M, 0, 0, 1},
        {"odd draw", st03vs::F_0609BC2C, 0, 0x40 * M, 0, 0, 4},
        {"even draw, close", st03vs::F_0609BC8E, 0, 0, 0, KEEP_HELD, 1},
        {"opp in the air", st03vs::F_0609BCC0, 0, 0x10 * M, 0x10 * M, KEEP_HELD, KEEP_PRESSED},
        {"heights", st03vs::F_0609BCF2, 0, 0x10 * M, 0, KEEP_HELD, KEEP_PRESSED},
        {"set 0/4", st03vs::F_0609BD24, 0, 0, 0, 0, 4},
        {"set 0x20/4", st03vs::F_0609BD7C, 0, 0, 0, 0x20, 4},
    };
    for (const entry_row &e : entries) {
        SCOPED_TRACE(e.name);
        choice_rig r(close, 0, 0);
        r.f.random_script({1});
        r.f.c.r[14] = A, r.f.c.r[13] = O, r.f.c.r[12] = e.dx, r.f.c.r[11] = e.dy, r.f.c.r[0] = e.r0;
        // Each saved slot gets its own marker, R14 down to R8 and then PR, so a pop that is
        // missing or out of order shows up as a wrong number.
        for (uint32_t v : {0x0Eu, 0x0Du, 0x0Cu, 0x0Bu, 0x0Au, 0x09u, 0x08u, 0x10u}) r.f.push_arg(v);
        r.f.run_raw(e.entry);
        EXPECT_EQ(r.f.get16(A + act::HELD), e.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), e.pressed);
        EXPECT_EQ(gt_hex(r.f.c.r[14]), gt_hex(0x0E)) << "the frame popped";
        EXPECT_EQ(gt_hex(r.f.c.r[8]), gt_hex(0x08));
        EXPECT_EQ(gt_hex(r.f.c.pr), gt_hex(0x10));
    }
}

}  // namespace
