// The row-37 kind: its reaction step (the kind's own), then the cases of its held bodies (starters,
// recognisers, reaction checks, motion step, checks, special moves, volleys and summoning) at the model's
// addresses.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/st041/st041.h"
#include "stage/kind37_cases.h"

namespace {

// Tests the kind's reaction step with its own table, then runs the shared row-37 cases on this
// stage's module. The table sets reaction, action, acceleration and pressed buttons and compares
// the ordered list of calls. The remaining tests only pass K to functions of the shared header, so
// what they check is changed there and not here.
constexpr uint32_t A = 0x060C1000u;
// Every shared case below receives this one description, so a change to it affects them all.
const stage_held_at K{&st041_module, 0};

struct kind37_rig {
    guest_fixture f{&st041_module};
    explicit kind37_rig(const std::vector<uint32_t> &stubs) {
        // R0 is left alone by these stubs; R4 to R6 are wrecked so that a second call must load
        // its arguments again.
        for (uint32_t s : stubs) f.stub(s, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = 0xDEAD; });
        f.fill(A, A + 440, 0);
    }
    void run(uint32_t entry) {
        f.calls.clear();
        f.c.r[4] = A;
        f.run(entry);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

TEST(St041Kind37, ReactionStep) {
    struct row {
        const char *name;
        uint8_t reaction, action;
        int32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    };
    // Reaction 184 goes to the kind's own starter and skips the common reactions. In the other
    // rows the common routine comes last, and the extra call before it needs the action, a nonzero
    // acceleration and the button together: action 98 with -1 and 0x04 passes, action 95 or
    // acceleration 0 does not.
    const row rows[] = {
        {"184: the kind's own starter", 184, 16, 0, 0, {st041::F_0609A882}},
        {"0: the common reactions", 0, 16, 0, 0, {game::F_06069540}},
        {"backing off in 98 with 0x04", 5, 98, -1, 0x04, {game::F_0606B144, game::F_06069540}},
        {"action 95: no", 0, 95, -1, 0x04, {game::F_06069540}},
        {"acceleration 0: no", 0, 96, 0, 0x04, {game::F_06069540}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind37_rig r({st041::F_0609A882, game::F_06069540, game::F_0606B144});
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::AX, (uint32_t)w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(st041::F_0609B6B8);
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
        // Only the last call is a jump that keeps the test's return address; control has to come
        // back from the extra call before it.
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        EXPECT_EQ(r.f.get8(A + act::REACTION), w.reaction) << "not changed here";
    }
}

TEST(St041Kind37, Starters) {
    stage_kind37_cases::starters(K);
}
TEST(St041Kind37, Recognisers) {
    stage_kind37_cases::recognisers(K);
}
TEST(St041Kind37, FlagChecksInOrder) {
    stage_kind37_cases::reaction_checks(K);
}
TEST(St041Kind37, MotionDispatcher) {
    stage_kind37_cases::motion_step(K);
}
TEST(St041Kind37Checks, Movement) {
    stage_kind37_cases::movement(K);
}
TEST(St041Kind37Checks, AttacksAndTheAreaOf161) {
    stage_kind37_cases::ground_attacks(K);
}
TEST(St041Kind37Checks, VelocityKeepingAttacks) {
    stage_kind37_cases::air_attacks(K);
}
TEST(St041Kind37Specials, SlotsByChangedBits) {
    stage_kind37_cases::special_moves(K);
}
TEST(St041Kind37Modes, CarriedForwardWithDust) {
    stage_kind37_cases::volleys(K);
}
TEST(St041Kind37Throw, AnimationEnd) {
    stage_kind37_cases::summoning_end(K);
}
TEST(St041Kind37Throw, ObjectsOfFramesTwoAndFive) {
    stage_kind37_cases::summoning_children(K);
}
TEST(St041Kind37Throw, RegistersWhileItRuns) {
    stage_kind37_cases::summoning_registers(K);
}

}  // namespace
