// The actor control tasks: one set of cases over the five members, with each member's credit.
#include <gtest/gtest.h>

#include <vector>

#include "fighter_rig.h"

namespace {

constexpr uint32_t A = FT, O = FT_O, R = FT_TASK, CAM = game::CAMERA;
// These are kept apart from the fighter and its opponent, so a credit to the table's actors cannot
// be mistaken for a credit to the one that hurt the fighter.
constexpr uint32_t E1 = 0x060C2000u, E2 = 0x060C2400u;  // the actors of table entries 1 and 2
constexpr uint32_t ECF2 = game::F_0606ECF2, C70E = game::F_0606C70E, EA28 = game::F_0606EA28,
                   ROLL = game::F_0606EF58, FREE = k0::F_060093FA;

// The credit is what state 34 adds to the hitter's score when the actor gets away; it is the only
// expected value that differs between members. Every other case must hold for all five entries
// alike.
struct member {
    const char *name;
    uint32_t entry;
    int credit;
};
const member MEMBERS[] = {{"actor task", 0x060A16F2, 1},
                          {"second task", 0x060A1E12, 2},
                          {"walker task 1", 0x0609FFD6, 4},
                          {"walker task 2", 0x060A07FE, 8},
                          {"walker task 3", 0x060A0F1E, 6}};

struct task_rig : fighter_rig {
    uint32_t target = O, opponent = O, roll = 1;
    // The defaults describe a living, unhurt actor: RUN non-zero, STATE 1 and POINTS equal to
    // POINTS_MAX. The pads start non-zero so that clearing them shows, and the scores 10, 20 and
    // 30 differ so that a credit can be traced to its owner. The opponent starts 512.0 away, out
    // of reach of both the press and the flight tests.
    task_rig(uint16_t state, uint16_t actor_state = 1) {
        f.fill(R, R + 128, 0);
        f.put16(R + ctl::STATE, state);
        f.put32(R + ctl::ACTOR, A);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, actor_state);
        f.put16(A + act::HELD, 0x1111);
        f.put16(A + act::PRESSED, 0x2222);
        f.put16(A + act::CHANGED, 0x3333);
        f.put8(A + 298, 0);
        f.put8(A + 302, 0);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::DEPTH, 0);
        f.put16(A + act::POINTS, 10);
        f.put16(A + act::POINTS_MAX, 10);
        f.put32(A + act::HITTER, 0);
        f.put32(O + act::X, 0x03000000);
        f.put32(O + act::DEPTH, 0);
        f.fill(CAM, CAM + 420, 0);
        f.put32(CAM + cam::X, 0x01000000);
        f.put32(CAM + cam::EDGE_L, 0x00800000);
        f.put32(CAM + cam::EDGE_R, 0x02000000);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.put32(k0::STORY_ACTORS + 4, E1);
        f.put32(k0::STORY_ACTORS + 8, E2);
        f.put16(E1 + act::SCORE, 10);
        f.put16(E2 + act::SCORE, 20);
        f.put16(O + act::SCORE, 30);
        // These stubs read the rig's fields when they are called, so a test can change the target,
        // opponent or roll after building the rig. They hold its address, so the rig must stay
        // where it was built.
        f.stub(ECF2, [this](sh2_ctx &c) { c.r[0] = target; });
        f.stub(EA28, [this](sh2_ctx &c) { c.r[0] = opponent; });
        f.stub(ROLL, [this](sh2_ctx &c) { c.r[0] = roll; });
        stubs({C70E, FREE});
    }
    uint16_t state() const { return (uint16_t)f.get16(R + ctl::STATE); }
    bool pads_clear() const {
        return f.get16(A + act::HELD) == 0 && f.get16(A + act::PRESSED) == 0 &&
               f.get16(A + act::CHANGED) == 0;
    }
};

// The frame's first tests: an event leaves everything; a gone actor ends the task in the same frame,
// events or not, without clearing the pads; states 48 and 49 free the record; an unknown state only
// clears the pads.
TEST(St071Tasks, GoneEventAndEnd) {
    // An actor counts as gone with STATE 2 or with RUN 0. That test comes before the event test,
    // which is why "gone in an event" still frees the record while "48 in an event" is left at 48
    // for a later frame. State 49 frees again and stays 49.
    struct {
        const char *name;
        uint16_t state, actor_state, run;
        uint8_t event;
        uint16_t after;
        bool freed, cleared;
    } rows[] = {
        {"event", 16, 1, 4, 1, 16, false, false},
        {"gone in an event", 17, 2, 4, 1, 49, true, false},
        {"freed actor", 34, 1, 0, 0, 49, true, false},
        {"48", 48, 1, 4, 0, 49, true, true},
        {"49", 49, 1, 4, 0, 49, true, true},
        {"48 in an event", 48, 1, 4, 1, 48, false, false},
        {"unknown state", 20, 1, 4, 0, 20, false, true},
    };
    for (const member &m : MEMBERS)
        for (auto &r : rows) {
            SCOPED_TRACE(testing::Message() << m.name << ": " << r.name);
            task_rig g(r.state, r.actor_state);
            g.f.put16(A + act::RUN, r.run);
            g.f.put8(k0::STORY_EVENT, r.event);
            g.run(m.entry, R);
            EXPECT_EQ(g.state(), r.after);
            auto frees = calls_to(g.f, FREE);
            // Fatal on a mismatch, because the next check reads the first entry of this list.
            ASSERT_EQ(frees.size(), r.freed ? 1u : 0u);
            if (r.freed) {
                EXPECT_EQ(gt_hex(frees[0].r[4]), gt_hex(R));
            }
            EXPECT_EQ(g.pads_clear(), r.cleared);
        }
}

// States 0 and 1: waiting, then the actor standing (action 16, mode 1) and fighting (0) or walking off
// (1: away from the camera's X, 18 at the camera's X).
TEST(St071Tasks, Start) {
    // The choice of side is exact to the smallest step: 0x00FFFFFF is 1/65536 below the camera's X
    // and gives 17, while equality gives 18. The walking cases show 17 leaving past the right edge
    // and 18 past the left.
    struct {
        const char *name;
        uint16_t state, actor_state;
        int32_t x;
        uint16_t after;
    } rows[] = {
        {"0 waits", 0, 0, 0x01000000, 0},          {"0 fights", 0, 1, 0x01000000, 16},
        {"1 waits", 1, 0, 0x01000000, 1},          {"1 left of the camera", 1, 1, 0x00FFFFFF, 17},
        {"1 at the camera", 1, 1, 0x01000000, 18},
    };
    for (const member &m : MEMBERS)
        for (auto &r : rows) {
            SCOPED_TRACE(testing::Message() << m.name << ": " << r.name);
            task_rig g(r.state, r.actor_state);
            g.f.put32(A + act::X, (uint32_t)r.x);
            g.f.put8(A + 280, 0);
            // State 16 reads this field as its timer, so a start has to clear it; the 7 makes that
            // visible. A cleared timer means that the first fighting frame picks a target at once.
            g.f.put16(R + ctl::RETARGET, 7);
            g.run(m.entry, R);
            EXPECT_EQ(g.state(), r.after);
            EXPECT_TRUE(g.pads_clear());
            const bool started = r.after != r.state;
            EXPECT_EQ(g.called().size(), started ? 2u : 0u);
            if (started) {
                EXPECT_EQ(g.f.get8(A + act::ACTION), 16u);
                EXPECT_EQ(g.f.get8(A + act::MOTION), 1u);
                EXPECT_EQ(g.f.get8(A + 280), r.state == 1 ? 1u : 0u);
                EXPECT_EQ(g.f.get16(R + ctl::RETARGET), 0u);
            }
        }
}

// State 16: the re-target timer, the control step with a target, and the press when the opponent is
// within 64.0 in X and 16.0 in depth and the roll's low byte is 1.
TEST(St071Tasks, Fighting) {
    // Both limits are exclusive: exactly 64.0 in X or 16.0 in depth is out of reach, and then the
    // roll is not even asked for. A roll of 0x201 counts because its low byte is 1. At timer 0 or
    // below a new target is picked and the timer is drawn; the results fit a mask of 0x4FF, as
    // 0x12347FF gives 1279 and 0x300 gives 0.
    struct {
        const char *name;
        int16_t timer;
        uint32_t target, opponent, roll, random;
        int32_t ox, oz;
        uint16_t timer_after, pressed;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"counting, pressed 1", 2, O, O, 1, 0x3, 0x01200000, 0x0FFFFF, 1, 1, {C70E, EA28, ROLL}},
        {"pressed 4", 1, O, O, 0x201, 0x2, 0x00E00000, -0x0FFFFF, 0, 4, {C70E, EA28, ROLL}},
        {"roll 2", 1, O, O, 2, 0, 0x01000000, 0, 0, 0, {C70E, EA28, ROLL}},
        {"too far", 1, O, O, 1, 0, 0x01400000, 0, 0, 0, {C70E, EA28}},
        {"too deep", 1, O, O, 1, 0, 0x01000000, 0x100000, 0, 0, {C70E, EA28}},
        {"re-target", 0, 0, O, 2, 0x12347FF, 0x03000000, 0, 1279, 0, {ECF2, EA28}},
        {"no opponent", -1, O, 0, 2, 0x300, 0x03000000, 0, 0, 0, {ECF2, C70E, EA28}},
    };
    for (const member &m : MEMBERS)
        for (auto &r : rows) {
            SCOPED_TRACE(testing::Message() << m.name << ": " << r.name);
            task_rig g(16);
            g.target = r.target;
            g.opponent = r.opponent;
            g.roll = r.roll;
            // When the timer has run out, the stored target is a marker that must be replaced. In
            // the "re-target" row the search finds nothing, and the missing control step shows
            // that the old value was not used.
            g.f.put32(R + ctl::TARGET, r.timer > 0 ? r.target : 0x77);
            g.f.put16(R + ctl::RETARGET, (uint16_t)r.timer);
            g.f.put32(O + act::X, (uint32_t)r.ox);
            g.f.put32(O + act::DEPTH, (uint32_t)r.oz);
            // The same value is scripted twice, so the result does not depend on which draw of the
            // frame uses it.
            g.f.random_script({r.random, r.random});
            g.run(m.entry, R);
            EXPECT_EQ(bc_names(g.called()), bc_names(r.calls));
            EXPECT_EQ(g.f.get16(R + ctl::RETARGET), r.timer_after);
            EXPECT_EQ(g.f.get32(R + ctl::OPPONENT), r.opponent);
            EXPECT_EQ(g.f.get16(A + act::PRESSED), r.pressed);
            EXPECT_EQ(g.state(), 16u);
        }
}

// States 17 and 18: the walk direction held; beyond the edge by more than 128.0 the actor is removed
// and the actors of table entries 1 and 2 credited; hurt, the task flees. States 32 and 33: the run
// requests, leaving without credit.
TEST(St071Tasks, Walking) {
    // The edges are 128.0 and 512.0, so the limits are 0 and 0x02800000, and only values beyond
    // them count as off. X is signed: -1 is just off the left. States 32 and 33 have 9 points of
    // 10 and still keep their state, so being hurt matters only in 17 and 18.
    struct {
        const char *name;
        uint16_t state;
        int32_t x;
        int16_t points;
        bool entry2;
        uint16_t after, held;
        uint8_t plus, minus;
        bool removed, credited;
    } rows[] = {
        {"17 walking", 17, 0x02800000, 10, true, 17, 0x80, 0, 0, false, false},
        {"17 off the right", 17, 0x02800001, 10, true, 48, 0x80, 0, 0, true, true},
        {"17 off, no entry 2", 17, 0x02800001, 10, false, 48, 0x80, 0, 0, true, true},
        {"17 hurt", 17, 0x01000000, 9, true, 34, 0x80, 0, 0, false, false},
        {"18 walking", 18, 0x00000000, 10, true, 18, 0x40, 0, 0, false, false},
        {"18 off the left", 18, -1, 10, true, 48, 0x40, 0, 0, true, true},
        {"18 hurt", 18, 0x01000000, -1, true, 34, 0x40, 0, 0, false, false},
        {"32 running", 32, 0x02800000, 9, true, 32, 0, 1, 0, false, false},
        {"32 off", 32, 0x02800001, 9, true, 48, 0, 1, 0, true, false},
        {"33 running", 33, 0x00000000, 9, true, 33, 0, 0, 1, false, false},
        {"33 off", 33, -1, 9, true, 48, 0, 0, 1, true, false},
    };
    for (const member &m : MEMBERS)
        for (auto &r : rows) {
            SCOPED_TRACE(testing::Message() << m.name << ": " << r.name);
            task_rig g(r.state);
            g.f.put32(A + act::X, (uint32_t)r.x);
            g.f.put16(A + act::POINTS, (uint16_t)r.points);
            // With table entry 2 empty, entry 1 must still get its point and nothing may be added
            // for the empty one.
            if (!r.entry2) g.f.put32(k0::STORY_ACTORS + 8, 0);
            g.run(m.entry, R);
            EXPECT_EQ(g.state(), r.after);
            EXPECT_EQ(g.f.get16(A + act::HELD), r.held);
            EXPECT_EQ(g.f.get8(A + 298), r.plus);
            EXPECT_EQ(g.f.get8(A + 302), r.minus);
            EXPECT_EQ(g.f.get16(A + act::STATE), r.removed ? 2u : 1u);
            EXPECT_EQ(g.f.get16(E1 + act::SCORE), r.credited ? 11u : 10u);
            EXPECT_EQ(g.f.get16(E2 + act::SCORE), r.credited && r.entry2 ? 21u : 20u);
            // Removal and release take separate frames: this one marks the actor with STATE 2 and
            // moves the task to 48, and the record is freed on a later run.
            EXPECT_TRUE(calls_to(g.f, FREE).empty());
        }
}

// State 34: the side flag turns when an opponent is within 160.0 ahead in the running direction and
// 16.0 in depth; the run request by the flag; off either edge the actor is removed and the one that
// hurt it credited by the member's amount.
TEST(St071Tasks, Fleeing) {
    // The flag is 0 for running right and 1 for left, and a turn takes effect at once. In the
    // first row the opponent is 144.0 ahead, so the flag becomes 1 and the left request is made in
    // the same frame. At exactly 160.0 there is no turn. The rows that leave have no opponent
    // found, so the flag cannot change and hide which edge was crossed.
    struct {
        const char *name;
        uint16_t flag;
        int32_t x, ox, oz;
        bool found, hitter;
        uint16_t flag_after;
        uint8_t plus, minus;
        bool leaves;
    } rows[] = {
        {"right, opponent ahead", 0, 0x01000000, 0x01900000, 0x0FFFFF, true, true, 1, 0, 1, false},
        {"right, opponent 160 ahead", 0, 0x01000000, 0x01A00000, 0, true, true, 0, 1, 0, false},
        {"right, opponent behind", 0, 0x01000000, 0x00F00000, 0, true, true, 0, 1, 0, false},
        {"right, opponent too deep", 0, 0x01000000, 0x01400000, 0x100000, true, true, 0, 1, 0, false},
        {"left, opponent ahead", 1, 0x01000000, 0x00700000, 0, true, true, 0, 1, 0, false},
        {"left, opponent behind", 1, 0x01000000, 0x01100000, 0, true, true, 1, 0, 1, false},
        {"no opponent", 1, 0x01000000, 0, 0, false, true, 1, 0, 1, false},
        {"off the right", 0, 0x02800001, 0x03000000, 0, false, true, 0, 1, 0, true},
        {"off the left", 1, -1, 0x03000000, 0, false, true, 1, 0, 1, true},
        {"off, nobody to credit", 0, 0x02800001, 0x03000000, 0, false, false, 0, 1, 0, true},
        {"at the right edge + 128", 0, 0x02800000, 0x03000000, 0, false, true, 0, 1, 0, false},
    };
    for (const member &m : MEMBERS)
        for (auto &r : rows) {
            SCOPED_TRACE(testing::Message() << m.name << ": " << r.name);
            task_rig g(34);
            g.opponent = r.found ? O : 0;
            // State 34 keeps its side flag in the field that state 16 uses as the re-target timer,
            // so the meaning of this value depends on the task's state.
            g.f.put16(R + ctl::RETARGET, r.flag);
            g.f.put32(A + act::X, (uint32_t)r.x);
            g.f.put32(O + act::X, (uint32_t)r.ox);
            g.f.put32(O + act::DEPTH, (uint32_t)r.oz);
            g.f.put32(A + act::HITTER, r.hitter ? O : 0);
            g.run(m.entry, R);
            EXPECT_EQ(g.f.get32(R + ctl::OPPONENT), r.found ? O : 0u);
            EXPECT_EQ(g.f.get16(R + ctl::RETARGET), r.flag_after);
            EXPECT_EQ(g.f.get8(A + 298), r.plus);
            EXPECT_EQ(g.f.get8(A + 302), r.minus);
            EXPECT_EQ(g.state(), r.leaves ? 48u : 34u);
            EXPECT_EQ(g.f.get16(A + act::STATE), r.leaves ? 2u : 1u);
            // Only the hitter is paid: for the second task, 30 becomes 32. With no hitter the
            // actor still leaves and the score stays 30.
            EXPECT_EQ((int)g.f.get16(O + act::SCORE), r.leaves && r.hitter ? 30 + m.credit : 30);
            EXPECT_EQ(g.f.get16(E1 + act::SCORE), 10u);
        }
}

// Walker task 3's entry at its attack press stores both presses, the second (4) last, and returns
// through the task's frame.
TEST(St071Tasks, PressPair) {
    task_rig g(16);
    sh2_ctx &c = g.f.c;
    // Nine longs make the 36 bytes. The code is entered past its own prologue, so the frame its
    // epilogue will pop has to be laid out here in the same order.
    c.r[15] -= 36;  // the frame: the local, PR, R8 to R14
    g.f.put32(c.r[15] + 4, c.pr);
    for (uint32_t i = 0; i < 7; ++i) g.f.put32(c.r[15] + 8 + 4 * i, c.r[8 + i]);
    // These are copied before being overwritten with the values the code expects in mid-run.
    // Getting the old ones back at the end shows that the epilogue restored them from the frame.
    const uint32_t r12 = c.r[12], r13 = c.r[13], r14 = c.r[14];
    c.r[13] = R;
    c.r[14] = A;
    c.r[0] = 420;
    c.r[12] = 1;
    const uint32_t sp = c.r[15] + 36, pr = c.pr;
    EXPECT_EQ(g.f.run_raw(0x060A10DE), pr);
    EXPECT_EQ(c.r[15], sp);
    EXPECT_EQ(g.f.get16(A + act::PRESSED), 4u);
    EXPECT_EQ(c.r[12], r12);
    EXPECT_EQ(c.r[13], r13);
    EXPECT_EQ(c.r[14], r14);
}

}  // namespace
