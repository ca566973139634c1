// TVS.BIN's timed match flow: the demonstration's end codes, the new match, the clock and time over,
// the points and the revival, the pause by any player, the banner, the overtime opening and the
// results. Its callees are recorders: the slot command step answers from a table, the pads from
// per-player words, the banner's draw call copies the record it is given.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "harness/guest_fixture.h"

namespace {

// The areas do not overlap: six fighters of 0x200 bytes end at +0x1000, six display tasks of 0x100
// end at +0x1A00, and the effect record starts at +0x1C00. Keep those gaps when a test needs a
// larger offset.
constexpr uint32_t REC = GT_SCRATCH;               // the match record
constexpr uint32_t FIGHTERS = GT_SCRATCH + 0x400;  // fighter i at +0x200 i
constexpr uint32_t PANELS = GT_SCRATCH + 0x1400;   // display task i at +0x100 i
constexpr uint32_t EFFECT = GT_SCRATCH + 0x1C00;   // the display-effect record
// PHASE selects the block that runs after the clock: 0 the fight, 1 the opening, 2 the results, 3
// the overtime opening. The step inside a phase is the byte at REC + 11.
constexpr uint32_t PHASE = k0::STORY_EVENT, PAUSE = k0::STORY_PAUSE, END = k0::STORY_END;
constexpr uint32_t COUNTER = k0::FRAME_COUNT;

uint32_t fighter(int i) {
    return FIGHTERS + 0x200 * i;
}

struct banner_draw {
    uint32_t pattern, sx, sy;
};

// Holds the guest and the recorders for one test. The stubs capture this, so a rig must stay where
// it was built and must not be copied or moved. The table tests build a new one for each row, so
// answers and recordings start over.
struct flow_rig {
    guest_fixture f{&tvs_module};
    std::array<uint32_t, 6> results{1, 1, 1, 1, 1, 1};  // the slot step's answers by slot
    std::array<uint32_t, 13> pressed{};                 // newly pressed buttons by player, 12 = all
    uint32_t held = 0, message = 0;
    std::vector<banner_draw> draws;
    std::vector<std::array<uint32_t, 2>> levels;

    flow_rig() {
        for (uint32_t a : {tvs::F_060638C4, tvs::F_06061A30, tvs::F_06061E8E, tvs::F_06061F64,
                           tvs::F_06061E40, tvs::F_060636E0, tvs::F_0606393A, tvs::F_0606D62E,
                           tvs::F_060658A6, k0::F_06005C82, k0::F_060082B4, k0::F_060089BA, k0::F_06008714})
            f.stub(a);
        // The array's at() throws on an index outside 0 to 5, so a call with a bad slot number
        // fails the test instead of reading stray memory. The pad stub below does the same for
        // players above 12.
        f.stub(tvs::F_06063138, [this](sh2_ctx &c) { c.r[0] = results.at(c.r[4]); });
        f.stub(k0::F_06007E34, [this](sh2_ctx &c) { c.r[0] = pressed.at(c.r[4]); });
        f.stub(k0::F_06007DF8, [this](sh2_ctx &c) { c.r[0] = held; });
        f.stub(tvs::F_06065930, [this](sh2_ctx &c) { c.r[0] = message; });
        f.stub(k0::F_060086D4, [this](sh2_ctx &c) { levels.push_back({c.r[4], c.r[5]}); });
        // The fields are read during the call, so the recording keeps the values drawn even if the
        // record is rewritten later in the frame.
        f.stub(k0::F_0600FC9C, [this](sh2_ctx &c) {
            draws.push_back({f.get16(c.r[4] + 8), f.get16(c.r[4] + 16), f.get16(c.r[4] + 18)});
        });
        // 0xFF marks a slot as out of play. Tests bring slots in one by one with fight().
        for (int i = 0; i < 6; ++i) f.put8(k0::MATCH_ID + i, 0xFF);
        f.put32(tvs::DISPLAY_EFFECT, EFFECT);
        // With 3 here and 0x7F in the phase, a frame runs neither set-up, clock nor phase block,
        // so a test switches on just the part it examines.
        f.put8(REC + 10, 3);  // no match state by default: neither set-up nor clock
        f.put8(PHASE, 0x7F);  // no phase block
        f.put16(k0::OPT_TIME_LIMIT, 2);
    }
    // Fighter i in play in slot i, with its display task.
    void fight(int i, uint32_t side, uint32_t action = 16, uint32_t pad = 0xFF) {
        // The slot counts as in play once its id is no longer 0xFF; the pointers alone do not make
        // it so. The default action 16 is a standing fighter, which the results wait for, and the
        // default pad 0xFF is a computer player.
        f.put8(k0::MATCH_ID + i, 1);
        f.put32(k0::STORY_ACTORS + 4 * i, fighter(i));
        f.put32(k0::STORY_PANEL_TABLE + 4 * i, PANELS + 0x100 * i);
        f.put8(fighter(i) + act::SLOT, i);
        f.put8(fighter(i) + act::SIDE, side);
        f.put8(fighter(i) + act::ACTION, action);
        f.put8(fighter(i) + act::PAD, pad);
    }
    // Runs one frame of the match flow with the record in r4. Recordings are emptied first, so
    // count(), draws and levels describe the last frame only, while guest memory carries over from
    // frame to frame.
    void run() {
        f.calls.clear();
        draws.clear();
        levels.clear();
        f.c.r[4] = REC;
        f.run(tvs::F_06062528);
    }
    size_t count(uint32_t a) const {
        size_t n = 0;
        for (const call_rec &r : f.calls) n += r.addr == a;
        return n;
    }
    // Points are signed: a fighter who is hit goes below zero.
    int32_t points(int i) const { return static_cast<int32_t>(f.get32(tvs::POINTS + 4 * i)); }
    // Reads the command byte of each of the six slots, at REC + 12 to REC + 17. The flow gives all
    // six the same command, in play or not, which is why tests compare with six().
    std::vector<uint32_t> commands() const {
        std::vector<uint32_t> v;
        for (int i = 0; i < 6; ++i) v.push_back(f.get8(REC + 12 + i));
        return v;
    }
};

std::vector<uint32_t> six(uint32_t v) {
    return std::vector<uint32_t>(6, v);
}

TEST(TvsMatchFlow, DemonstrationEndCodes) {
    struct row {
        const char *name;
        uint8_t mode, end_before;
        uint32_t pressed, held;
        uint8_t setting;
        uint32_t frames, end;
    };
    // A button press writes 0xFE and the idle end then writes 0xFF over it in the same frame, so
    // both together give 0xFF. An end code present before the frame is kept, however: the last row
    // has 5000 idle frames and still reads 0xFE.
    const row rows[] = {
        {"a player's mode", 7, 0, 0x0008, 0, 1, 5000, 0},
        {"the button", 8, 0, 0x0008, 1, 1, 5000, 0xFE},
        {"idle before 1800", 8, 0, 0, 0, 1, 1799, 0},
        {"idle at 1800", 8, 0, 0, 0, 1, 1800, 0xFF},
        {"a button held keeps it going", 8, 0, 0, 0x0004, 1, 5000, 0},
        {"the idle end off", 8, 0, 0, 0, 0, 5000, 0},
        {"the button while idle: the idle end is second", 8, 0, 0x0008, 0, 1, 1800, 0xFF},
        {"an end already requested", 9, 0xFE, 0, 0, 1, 5000, 0xFE},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flow_rig k;
        k.f.put8(k0::GAME_TYPE, r.mode);
        k.f.put8(END, r.end_before);
        k.f.put8(k0::OPT_IDLE_END, r.setting);
        k.f.put32(k0::STORY_FRAMES, r.frames);
        // Entry 12 answers for all players at once, which is what the demonstration asks for.
        k.pressed[12] = r.pressed;
        k.held = r.held;
        k.run();
        EXPECT_EQ(k.f.get8(END), r.end);
        EXPECT_EQ(k.count(tvs::F_060638C4), r.mode >= 8 ? 1u : 0u) << "the emblem in every demo frame";
        EXPECT_EQ(k.count(tvs::F_0606393A), 1u);
        EXPECT_EQ(k.count(tvs::F_060636E0), 1u);
    }
}

TEST(TvsMatchFlow, NewMatchSetsTheClockAndOpens) {
    flow_rig k;
    k.f.put8(REC + 10, 0);
    k.f.put8(PHASE, 0);
    // The limits are -3 and 0. Their sum -3 halves to -1 when rounded toward zero, where an
    // arithmetic shift would give -2, so this pair tells the two apart.
    k.f.put32(tvs::LIMIT_L, 0xFFFFFFFDu);
    k.f.put32(tvs::LIMIT_R, 0);
    k.f.put16(k0::OPT_TIME_LIMIT, 3);
    k.fight(0, 0);
    k.fight(3, 1);
    // The letter is a signed byte widened to 16 bits for the display task: 0xFE becomes 0xFFFE,
    // while 5 stays 5.
    k.f.put8(k0::MATCH_LETTER + 0, 0xFE);
    k.f.put8(k0::MATCH_LETTER + 3, 5);
    // Stale points, so that the zeros checked below can only come from the set-up.
    for (int i = 0; i < 6; ++i) k.f.put32(tvs::POINTS + 4 * i, 77);
    k.run();
    EXPECT_EQ(k.f.get8(PHASE), 1u);
    EXPECT_EQ(k.f.get8(REC + 10), 1u);
    EXPECT_EQ(gt_hex(k.f.get32(REC + 56)), gt_hex(0xFFFFFFFFu)) << "the odd negative sum halves toward zero";
    EXPECT_EQ(k.f.get32(REC + 76), 0u);
    // The option is in minutes and the clock in ticks, 3600 to the minute, so 3 gives 10800.
    EXPECT_EQ(k.f.get32(tvs::TIME_LEFT), 3u * 3600);
    EXPECT_EQ(k.f.get16(PANELS + 130), 0xFFFEu);
    EXPECT_EQ(k.f.get16(PANELS + 0x300 + 130), 5u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(k.points(i), 0);
    EXPECT_EQ(k.count(tvs::F_06061A30), 1u);
    EXPECT_EQ(k.count(tvs::F_06061F64), 1u);
    // The opening's first step in the same frame.
    EXPECT_EQ(k.commands(), six(6));
    EXPECT_EQ(k.f.get8(REC + 11), 1u);
}

TEST(TvsMatchFlow, ClockRunsOutIntoTimeOver) {
    struct row {
        const char *name;
        uint32_t left, ref, counter;
        uint8_t phase, pause;
        uint32_t left_after;
        bool over;
    };
    // The time left falls by the counter minus the reference: 100 - (60 - 50) = 90. It stops at 0,
    // so 5 - 100 gives 0 and not a huge unsigned value. During a pause the reference still moves
    // to the counter; otherwise the paused ticks would all be taken off when play resumes.
    const row rows[] = {
        {"ten ticks of 100", 100, 50, 60, 0, 0, 90, false},
        {"exactly to 0", 100, 0, 100, 0, 0, 0, true},
        {"past 0", 5, 0, 100, 0, 0, 0, true},
        {"paused: the reference follows, the time stays", 100, 50, 60, 0, 0x04, 100, false},
        {"the opening does not count", 100, 50, 60, 1, 0, 100, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flow_rig k;
        k.f.put8(REC + 10, 1);
        k.f.put8(PHASE, r.phase);
        k.f.put8(PAUSE, r.pause);
        // Time over moves to phase 2 within this frame. With a standing fighter the results could
        // be computed at once and change the values checked below.
        k.fight(0, 0, 101);  // not standing: the results wait
        k.f.put32(tvs::TIME_LEFT, r.left);
        k.f.put32(tvs::TIME_REF, r.ref);
        k.f.put32(COUNTER, r.counter);
        k.run();
        EXPECT_EQ(k.f.get32(tvs::TIME_LEFT), r.left_after);
        // Outside the fight the clock leaves the reference alone as well, so phase 1 keeps the old
        // value.
        EXPECT_EQ(k.f.get32(tvs::TIME_REF), r.phase == 0 ? r.counter : r.ref);
        EXPECT_EQ(k.f.get8(PHASE), r.over ? 2u : r.phase);
        EXPECT_EQ(k.f.get8(REC + 10), r.over ? 2u : 1u);
        EXPECT_EQ(k.f.get8(REC + 18), r.over ? 0xFFu : 0u);
        EXPECT_EQ(k.count(tvs::F_06061E8E), r.over ? 1u : 0u);
    }
}

TEST(TvsMatchFlow, PointsAndRevival) {
    struct row {
        const char *name;
        uint8_t phase;
        int16_t seen, vitality;
        uint8_t reaction, action;
        int16_t limit;
        int32_t p0, p1;
        uint32_t seen_after;
    };
    // The loss is the last seen vitality minus the present one, with a negative vitality taken as
    // 0: 100 - 70 moves 30 points, and 10 - 0 moves 10. A knock-out adds its bonus on top, 10 +
    // 100 = 110. Both limits tested fit 50 points a minute, held at 60 minutes. In phase 2 the
    // loss is no longer counted, so the victim stays at 0, but the bonus is still paid.
    const row rows[] = {
        {"a hit in a reaction moves the points", 0, 100, 70, 1, 16, 2, -30, 30, 70},
        {"damage outside a reaction credits nobody", 0, 100, 70, 0, 16, 2, -30, 0, 70},
        {"healing earns nothing", 0, 50, 80, 1, 16, 2, 0, 0, 80},
        {"the first frame records the vitality", 0, 0, 90, 1, 16, 2, 0, 0, 90},
        {"below zero counts as zero", 0, 10, -5, 1, 16, 2, -10, 10, 0},
        {"a knock-out at 2 minutes pays 100", 0, 10, -5, 1, 114, 2, -10, 110, 200},
        {"a knock-out above 60 minutes pays 3000", 0, 10, -5, 1, 114, 61, -10, 3010, 200},
        {"a knock-out after time over pays, no table", 2, 10, -5, 1, 114, 2, 0, 100, 10},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flow_rig k;
        k.f.put8(PHASE, r.phase);
        k.f.put16(k0::OPT_TIME_LIMIT, r.limit);
        k.fight(0, 0, r.action);
        k.fight(1, 1);
        k.f.put16(fighter(0) + act::POINTS, r.vitality);
        k.f.put16(fighter(0) + act::POINTS_MAX, 200);
        k.f.put16(fighter(0) + act::GAUGE_MAX, 40);
        k.f.put16(fighter(0) + act::STUN_MAX, 9);
        k.f.put32(fighter(0) + act::HITTER, fighter(1));
        k.f.put8(fighter(0) + act::REACTION, r.reaction);
        // The word at REC + 80 + 4 * slot holds the vitality last seen during the fight. After a
        // knock-out it must become the refilled 200; if it stayed at 0, the next hit would look
        // like healing and earn nothing.
        k.f.put32(REC + 80, r.seen);
        // The hitter's vitality equals its last seen value, so its points can change only through
        // the hit on fighter 0.
        k.f.put16(fighter(1) + act::POINTS, 50);
        k.f.put32(REC + 84, 50);
        k.run();
        EXPECT_EQ(k.points(0), r.p0);
        EXPECT_EQ(k.points(1), r.p1);
        EXPECT_EQ(k.f.get32(REC + 80), r.seen_after);
        EXPECT_EQ(k.f.get32(PANELS + 164), static_cast<uint32_t>(r.p0)) << "the display shows the points";
        EXPECT_EQ(k.f.get32(PANELS + 0x100 + 164), static_cast<uint32_t>(r.p1));
        const bool out = r.action == 114;
        EXPECT_EQ(k.count(tvs::F_0606D62E), out ? 1u : 0u);
        if (out) {
            // Revival refills the three gauges from their maxima, which differ here so that a
            // mix-up between them would show.
            EXPECT_EQ(k.f.get16(fighter(0) + act::POINTS), 200u);
            EXPECT_EQ(k.f.get16(fighter(0) + act::GAUGE), 40u);
            EXPECT_EQ(k.f.get16(fighter(0) + act::STUN), 9u);
        }
    }
}

TEST(TvsMatchFlow, OpeningSkipsThePoints) {
    flow_rig k;
    k.f.put8(PHASE, 1);
    k.fight(0, 0);
    k.f.put16(fighter(0) + act::POINTS, 10);
    // A fall from 100 to 10 would move 90 points in a fight. The last seen value must also stay
    // 100, which shows the whole step was skipped and not just the sum.
    k.f.put32(REC + 80, 100);
    k.run();
    EXPECT_EQ(k.points(0), 0);
    EXPECT_EQ(k.f.get32(REC + 80), 100u);
}

TEST(TvsMatchFlow, PauseByAnyPlayer) {
    flow_rig k;
    k.f.put8(PHASE, 0);
    k.fight(0, 0, 16, 0);
    k.fight(1, 1, 16, 0xFF);  // computer-played: cannot pause
    k.fight(2, 1, 16, 2);
    struct step {
        int slot;
        uint8_t bits;
        std::vector<std::array<uint32_t, 2>> levels;
    };
    // Each player owns one bit, 1 << pad, and a press toggles it. The levels change only when the
    // first bit appears (4) and when the last one goes (7). When player 0 resumes at 0x04, player
    // 2 still holds the pause, so no level is sent.
    const step steps[] = {
        {0, 0x01, {{4, 4}}}, {2, 0x05, {}}, {1, 0x05, {}}, {0, 0x04, {}}, {2, 0x00, {{7, 7}}},
    };
    for (const step &s : steps) {
        SCOPED_TRACE(s.slot);
        // Only the current step's player presses; a press left from the step before would toggle
        // that player's bit again.
        k.pressed = {};
        k.pressed[s.slot] = 0x0008;
        k.run();
        EXPECT_EQ(k.f.get8(PAUSE), s.bits);
        EXPECT_EQ(k.levels, s.levels);
    }
}

TEST(TvsMatchFlow, Banner) {
    struct row {
        const char *name;
        uint8_t state;
        uint32_t counter;
        banner_draw draw;
        uint8_t state_after;
        uint32_t counter_after, sounds;
    };
    // The scale grows with the frame counter up to 384: in state 1 by 8 a frame, 6 * 8 = 48 and 48
    // * 8 = 384, and in state 5 by 6, 63 * 6 = 378. The frame that leaves a state still draws that
    // state's pattern. States 2 and 4 have no end of their own and stay until other code changes
    // the state.
    const row rows[] = {
        {"state 1 unfolds", 1, 6, {183, 384, 48}, 1, 6, 0},
        {"state 1 at 48", 1, 48, {183, 384, 384}, 2, 48, 0},
        {"state 2 stays", 2, 999, {183, 384, 384}, 2, 999, 0},
        {"state 3", 3, 10, {184, 384, 80}, 3, 10, 0},
        {"state 4 stays", 4, 999, {184, 384, 384}, 4, 999, 0},
        {"state 5 at 63", 5, 63, {181, 384, 378}, 5, 63, 0},
        {"state 5 at 64", 5, 64, {181, 384, 384}, 7, 0, 0},
        {"state 6 folds to 0", 6, 32, {181, 384, 0}, 8, 32, 0},
        {"state 7 at 24 with its sound", 7, 24, {181, 384, 384}, 8, 0, 1},
        {"state 8 widens", 8, 2, {182, 48, 384}, 8, 2, 0},
        {"state 9 at 24 is drawn once more", 9, 24, {182, 384, 384}, 0, 24, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flow_rig k;
        k.f.put8(REC + 21, r.state);
        k.f.put32(COUNTER, r.counter);
        k.run();
        // ASSERT stops the test here, since indexing an empty list below would be undefined.
        ASSERT_EQ(k.draws.size(), 1u);
        EXPECT_EQ(k.draws[0].pattern, r.draw.pattern);
        EXPECT_EQ(k.draws[0].sx, r.draw.sx);
        EXPECT_EQ(k.draws[0].sy, r.draw.sy);
        EXPECT_EQ(k.f.get8(REC + 21), r.state_after);
        EXPECT_EQ(k.f.get32(COUNTER), r.counter_after);
        EXPECT_EQ(k.count(k0::F_060082B4), r.sounds);
    }
    // State 0 means no banner, so nothing is drawn.
    flow_rig none;
    none.run();
    EXPECT_TRUE(none.draws.empty());
}

TEST(TvsMatchFlow, OpeningWaitsForTheRampAndTheBanner) {
    flow_rig k;
    k.f.put8(PHASE, 1);
    k.f.put8(REC + 11, 1);
    // A non-zero word at +12 of the effect record means the display ramp is still running, and the
    // opening waits for it to reach 0.
    k.f.put16(EFFECT + 12, 3);
    // No slot is ready, which proves that this step, unlike the overtime countdown, does not wait
    // for the slots.
    k.results = {0, 0, 0, 0, 0, 0};
    k.run();
    EXPECT_EQ(k.f.get8(REC + 11), 1u) << "the ramp runs";
    k.f.put16(EFFECT + 12, 0);
    k.f.put32(COUNTER, 40);
    k.run();
    EXPECT_EQ(k.f.get8(REC + 11), 2u) << "whatever the slots report";
    EXPECT_EQ(k.commands(), six(4));
    EXPECT_EQ(k.f.get8(REC + 21), 5u);
    EXPECT_EQ(k.count(k0::F_060082B4), 1u);
    // A marker value: it must become 0 when the fight begins, or the clock would count from a
    // stale reference.
    k.f.put32(tvs::TIME_REF, 77);
    k.run();
    EXPECT_EQ(k.f.get8(REC + 11), 2u) << "the banner still shows";
    EXPECT_EQ(k.count(tvs::F_06061E40), 0u);
    // Sets the banner state to 0 by hand, in place of running it through to its end.
    k.f.put8(REC + 21, 0);
    k.f.put8(PAUSE, 0);
    k.pressed[0] = 0x0008;
    k.fight(0, 0, 16, 0);
    k.run();
    EXPECT_EQ(k.f.get8(PHASE), 0u);
    EXPECT_EQ(k.f.get8(REC + 11), 3u);
    EXPECT_EQ(k.f.get32(tvs::TIME_REF), 0u);
    EXPECT_EQ(k.count(tvs::F_06061E40), 1u);
    EXPECT_EQ(k.f.get8(PAUSE), 1u) << "the pause block runs in the frame the fight begins";
}

TEST(TvsMatchFlow, OvertimeOpening) {
    flow_rig k;
    k.f.put8(PHASE, 3);
    // The view's target is the middle of the limits, (0x100000 + 0x300000) / 2 = 0x200000. It is
    // kept at REC + 56, and the present view position at REC + 68 must equal it.
    k.f.put32(tvs::LIMIT_L, 0x100000);
    k.f.put32(tvs::LIMIT_R, 0x300000);
    k.run();
    EXPECT_EQ(k.commands(), six(10));
    EXPECT_EQ(k.f.get8(REC + 21), 1u);
    EXPECT_EQ(k.f.get32(REC + 56), 0x200000u);
    EXPECT_EQ(k.f.get32(REC + 52), 64u);
    // The countdown runs only in frames with the view centred and every slot ready.
    k.f.put32(REC + 68, 0x200000);
    // Both 1 and -1 count as ready; the 7 in slot 5 is what holds the countdown. The next frame
    // repairs the slots but puts the view one unit off, so each condition is shown to block alone.
    k.results = {1, 0xFFFFFFFFu, 1, 1, 1, 7};
    k.run();
    EXPECT_EQ(k.f.get32(REC + 52), 64u);
    k.results = {1, 0xFFFFFFFFu, 1, 1, 1, 1};
    k.f.put32(REC + 68, 0x1FFFFF);
    k.run();
    EXPECT_EQ(k.f.get32(REC + 52), 64u);
    k.f.put32(REC + 68, 0x200000);
    // 64 - 63 leaves 1 with the step unchanged. The next frame reaches 0 and starts the fight
    // banner.
    for (int n = 0; n < 63; ++n) k.run();
    EXPECT_EQ(k.f.get32(REC + 52), 1u);
    EXPECT_EQ(k.f.get8(REC + 11), 1u);
    k.run();
    EXPECT_EQ(k.commands(), six(11));
    // 1800 ticks is half a minute, set whatever the time limit option says.
    EXPECT_EQ(k.f.get32(tvs::TIME_LEFT), 1800u);
    EXPECT_EQ(k.f.get8(REC + 21), 5u) << "the fight banner replaces caption 183";
    EXPECT_EQ(k.f.get8(REC + 11), 2u);
    // Points left from the tied match must be cleared when overtime begins, or they would decide
    // it.
    for (int i = 0; i < 6; ++i) k.f.put32(tvs::POINTS + 4 * i, 9);
    k.f.put32(tvs::TIME_REF, 77);
    k.f.put8(REC + 21, 0);
    k.run();
    EXPECT_EQ(k.f.get32(tvs::TIME_REF), 0u);
    EXPECT_EQ(k.f.get8(PHASE), 0u);
    EXPECT_EQ(k.f.get8(REC + 10), 1u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(k.points(i), 0);
}

TEST(TvsMatchFlow, ResultsDecideOrOvertime) {
    struct row {
        const char *name;
        std::vector<int> sides;  // by slot: -1 not in play
        std::vector<int32_t> points;
        bool overtime;
        std::vector<uint32_t> places;
        uint32_t winners;
        int ghost = -1;  // >= 0: slot 3 out of play still holds a fighter of this side
    };
    // Points are summed by side, and overtime follows only from a tie for the best total. Winners
    // take places from 0 and all others from 6. With 10, 10, 20 the best side changes places with
    // the first, leaving 20, 10, 10 in the order of slots 2, 1, 0, so slot 1 gets 6 and slot 0
    // gets 7.
    const row rows[] = {
        {"points of an empty slot out of play count for no side",
         {1, 0, 1, -1, -1, -1},
         {10, 5, 7, 0, 50, 0},
         false,
         {0, 6, 1, 0, 0, 0},
         2},
        {"a fighter in a slot out of play counts for no side",
         {0, 1, 0, -1, -1, -1},
         {10, 5, 7, 50, 0, 0},
         false,
         {0, 6, 1, 0, 0, 0},
         2,
         1},
        {"A (0, 2) 17 over B (1) 5",
         {0, 1, 0, -1, -1, -1},
         {10, 5, 7, 0, 0, 0},
         false,
         {0, 6, 1, 0, 0, 0},
         2},
        {"totals 10, 20, 20: overtime", {0, 1, 2, -1, -1, -1}, {10, 20, 20, 0, 0, 0}, true, {}, 0},
        {"totals 10, 10, 20: no overtime",
         {0, 1, 2, -1, -1, -1},
         {10, 10, 20, 0, 0, 0},
         false,
         {7, 6, 0, 0, 0, 0},
         1},
        {"equal lower totals after an unmoved best keep their order",
         {0, 1, 2, -1, -1, -1},
         {9, 5, 5, 0, 0, 0},
         false,
         {0, 6, 7, 0, 0, 0},
         1},
        {"one side of six", {3, 3, 3, 3, 3, 3}, {1, 2, 3, 4, 5, 6}, false, {0, 1, 2, 3, 4, 5}, 99},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        flow_rig k;
        k.f.put8(PHASE, 2);
        // A marker: with one side only, nobody is beaten and the winner count is not written, so
        // 99 remains in the last row.
        k.f.put32(REC + 48, 99);
        k.f.put32(tvs::LIMIT_L, 0x100000);
        k.f.put32(tvs::LIMIT_R, 0x900000);
        for (int i = 0; i < 6; ++i) {
            if (r.sides[i] >= 0) k.fight(i, r.sides[i]);
            k.f.put32(tvs::POINTS + 4 * i, r.points[i]);
        }
        // The slot keeps its fighter pointer and side while its id says out of play. If its 50
        // points counted, side 1 would win by 55 to 17.
        if (r.ghost >= 0) {
            k.fight(3, r.ghost);
            k.f.put8(k0::MATCH_ID + 3, 0xFF);
        }
        k.run();
        if (r.overtime) {
            EXPECT_EQ(k.f.get8(PHASE), 3u);
            EXPECT_EQ(k.f.get32(tvs::LIMIT_L), 0x100000u) << "the limits restored";
            EXPECT_EQ(k.f.get32(tvs::LIMIT_R), 0x900000u);
            EXPECT_EQ(k.count(tvs::F_06061A30), 1u);
            // A tie writes no places and no result command, so the checks below do not apply.
            continue;
        }
        EXPECT_EQ(k.f.get8(PHASE), 2u);
        EXPECT_EQ(k.f.get32(tvs::LIMIT_L), 0u) << "the stage opened";
        EXPECT_EQ(k.f.get32(tvs::LIMIT_R), 0x70000000u);
        // The left limit is saved before the stage is opened, which is what lets a tie restore it.
        EXPECT_EQ(k.f.get32(REC + 108), 0x100000u);
        std::vector<uint32_t> places;
        // These six words held the last seen vitality during the fight; the results reuse them for
        // the places, so neither meaning holds in the other phase.
        for (int i = 0; i < 6; ++i) places.push_back(k.f.get32(REC + 80 + 4 * i));
        EXPECT_EQ(places, r.places);
        EXPECT_EQ(k.f.get32(REC + 48), r.winners);
        EXPECT_EQ(k.commands(), six(8));
        EXPECT_EQ(k.f.get32(REC + 52), 112u);
    }
}

TEST(TvsMatchFlow, ResultsWaitForStandingFighters) {
    flow_rig k;
    k.f.put8(PHASE, 2);
    k.fight(0, 0);
    k.fight(4, 1, 101);
    // Gives side 0 the lead. With 0 to 0 the second frame would go to overtime and never reach
    // step 1.
    k.f.put32(tvs::POINTS, 5);
    k.run();
    EXPECT_EQ(k.f.get8(REC + 11), 0u);
    EXPECT_EQ(k.f.get32(tvs::LIMIT_R), 0u) << "nothing computed";
    k.f.put8(fighter(4) + act::ACTION, 16);
    k.run();
    EXPECT_EQ(k.f.get8(REC + 11), 1u);
}

TEST(TvsMatchFlow, ResultMusicAndTheEnd) {
    flow_rig k;
    k.f.put8(PHASE, 2);
    k.f.put8(REC + 11, 1);
    k.f.put32(REC + 52, 112);
    k.results = {1, 1, 0, 1, 1, 1};
    k.run();
    EXPECT_EQ(k.f.get32(REC + 52), 112u) << "a slot not ready";
    k.results = {1, 1, 1, 1, 1, 1};
    std::vector<uint32_t> seen;
    // The countdown falls by 1 a frame while the music level goes from 7 to 0, in line with 112 =
    // 7 * 16. The at(0) throws if a frame sets no level, so the loop also checks that each frame
    // sends one.
    for (int n = 0; n < 112; ++n) {
        k.run();
        seen.push_back(k.levels.at(0)[0]);
    }
    EXPECT_EQ(seen.front(), 7u);
    EXPECT_EQ(seen.back(), 0u);
    EXPECT_EQ(k.count(k0::F_060089BA), 1u) << "paused at the last fade step";
    // The result banner state has no end of its own, so this step has to clear it.
    k.f.put8(REC + 21, 3);
    k.run();
    EXPECT_EQ(k.f.get8(REC + 21), 0u);
    EXPECT_EQ(k.count(k0::F_06008714), 1u);
    EXPECT_EQ(k.commands(), six(9));
    EXPECT_EQ(k.f.get32(REC + 52), 768u);
    // A non-zero answer means a message is still in progress. The end needs both the result time
    // used up and this answer at 0, so the match does not end in the frame that makes the request.
    k.message = 3;
    k.run();
    EXPECT_EQ(k.f.get8(END), 0u);
    EXPECT_EQ(k.count(tvs::F_060658A6), 0u);
    // Shortens the 768-frame wait to its last frame.
    k.f.put32(REC + 52, 1);
    k.run();
    EXPECT_EQ(k.count(tvs::F_060658A6), 1u) << "the empty request at the end of the result time";
    EXPECT_EQ(k.f.get8(END), 0u);
    k.message = 0;
    k.run();
    EXPECT_EQ(k.f.get8(END), 0xFFu);
    EXPECT_EQ(k.f.get8(REC + 11), 3u);
}

}  // namespace
