// The computer control's main routine: its start states, the engagement step, the watch and its
// alert, the retreat and the end of the task (the cases every holder of the routine runs), then the
// routine's inner entries.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st052/module.h"
#include "stage/st052_control_cases.h"

namespace {

const stage_held_at H{&st052_module, 0};

TEST(St052Control, StartStatesAndTheEnd) {
    st052_control_cases::StartStatesAndTheEnd(H);
}
TEST(St052Control, EngagementStep) {
    st052_control_cases::EngagementStep(H);
}
TEST(St052Control, WatchAlertAndRetreat) {
    st052_control_cases::WatchAlertAndRetreat(H);
}
TEST(St052Control, GoneActorPadsKept) {
    st052_control_cases::GoneActorPadsKept(H);
}

// The routine's inner entries, inside its frame (R13 = the record, R14 = the actor, R12 = 0, R11 = 1,
// R9 = 48, R8 = the motion clear, R10 = the nearest-opponent search): the watch, state 19 past its
// vitality test (T) and the retreat's start.
TEST(St052Control, InnerEntries) {
    using st052_control_cases::A;
    using st052_control_cases::CTL;
    constexpr uint32_t RET = 0xA5A50001u;
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t state;
        bool t;
        int32_t x;
        uint16_t state_after;
        uint8_t action_after;
    };
    const row rows[] = {
        {"the watch: beyond the left edge by more than 256.0, gone", 0x0609C24C, 18, false, -1, 48, 64},
        {"past the vitality test, T clear: the retreat", 0x0609C3CC, 19, false, 0x02000000, 32, 64},
        {"the retreat's start: running away", 0x0609C430, 32, false, 0x02000000, 32, 65},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        st052_control_cases::control_rig r(H, w.state);
        r.opponent = 0;
        r.f.put8(A + act::ACTION, 64);
        r.f.put32(A + act::X, (uint32_t)w.x);
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u, RET}) r.f.push_arg(v);
        r.f.c.r[13] = CTL, r.f.c.r[14] = A, r.f.c.r[12] = 0, r.f.c.r[11] = 1, r.f.c.r[9] = 48;
        r.f.c.r[8] = game::F_0606C612, r.f.c.r[10] = game::F_0606EA28, r.f.c.t = w.t;
        r.f.calls.clear();
        r.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(r.f.c.next), gt_hex(RET));
        EXPECT_EQ(r.state(), w.state_after);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action_after);
    }
}

}  // namespace
