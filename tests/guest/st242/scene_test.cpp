// The stage's frame routine: the colour sets, the phases, the commands each scene hands out per frame,
// the closing scene's music fade and loads, the steps of the three scenes, and the entries inside the
// routine.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the guest routine at F_06099480 with its callees stubbed, then judges one frame by the
// guest memory it left and the calls it made. A scene_rig seeds memory and default stub answers; a
// test then changes a few bytes or answers, runs the routine once and reads the commands, timer
// and step out of the record at REC. The tests are tables of rows, and a fresh rig per row keeps
// one row's state out of the next. The normal way in is frame(), but the entry tests and the
// bad-offset case set registers by hand and use run_raw. A rig's seeding must come before the
// row's own settings, because those overwrite it.
constexpr uint32_t REC = 0x060C3C00u;  // the event record
// The actor blocks lie 0x400 bytes apart and the rig clears 440 bytes of each, so a write past one
// block's used part does not land in the next.
constexpr uint32_t OPP = 0x060C1000u, LEADER = 0x060C1400u, CHAR1 = 0x060C1800u, CHAR2 = 0x060C1C00u;
constexpr uint32_t NEWCOMER = 0x060C2000u, EFFECT = 0x060C2400u, PANEL = 0x060C2800u, TASK7 = 0x060C2C00u;
constexpr uint32_t CAM = game::CAMERA;
constexpr uint32_t SCENE = k0::STORY_EVENT;
// These are addresses of shadow copies in memory, so a test can seed a register's old value and
// see which bits the routine kept.
constexpr uint32_t REG_0EC = k0::ZFX2_SHADOW + 0x0EC, REG_100 = k0::ZFX2_SHADOW + 0x100;
constexpr uint32_t REG_110 = k0::ZFX2_SHADOW + 0x110;
// Entry k is the byte offset of step k's code from CLOSING_BASE, so step 4 goes to CLOSING_BASE +
// 258. Twelve entries serve steps 0 to 11; a larger step such as 12 or 255 must leave the table
// unread and do nothing.
constexpr int16_t CLOSING_STEPS[12] = {34, 72, 114, 226, 258, 382, 418, 492, 550, 698, 770, 854};

// Filters the fixture's call log by callee address and keeps the order of the calls, so index k in
// the result is the k-th call. The records are copies and carry the registers as they stood at the
// call.
std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

// The routine with every callee stubbed: the scene command answers `result` per slot (0 otherwise),
// the message queue's head `head`, the busy test `busy`, the scene test `suppress`, the no-wait reads
// `done`, the load start `files`.
struct scene_rig {
    guest_fixture f{&st242_module};
    // Keyed by slot number. The rows use 0 for a command still running, 1 for one that is done and
    // 0xFFFFFFFF for a slot with no actor.
    std::map<uint32_t, uint32_t> result;
    // The stubs read these through the captured this at the time of the call, so a test may change
    // them after construction. For the same reason a rig must not be copied or moved: the stubs
    // would still point at the old object.
    uint32_t head = 0, busy = 0, suppress = 0, done = 1, files = 2;
    std::vector<uint32_t> messages;
    scene_rig() {
        // Stands in for a left shift of R0 by R1. The test for 32 is needed because C++ leaves
        // such a shift of a 32-bit value undefined, while the masks built from it need a plain 0.
        f.stub(k0::F_0601B944, [](sh2_ctx &c) { c.r[0] = c.r[1] >= 32 ? 0 : c.r[0] << c.r[1]; });
        // No answer is expected from these callees. Each one spoils R3, so a value the routine
        // wrongly kept there across the call would turn into 0xDEAD0003 and show up in the checks.
        for (uint32_t a :
             {game::F_06063B00, game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_06062BC4,
              game::F_060625CC, game::F_06063760, game::F_06063796, game::F_060635E0, game::F_06062452,
              game::F_0606327A, k0::F_060086D4, k0::F_060089BA, k0::F_06008714, k0::F_06009362})
            f.stub(a, [](sh2_ctx &c) { c.r[3] = 0xDEAD0003u; });  // R3 is the callee's to change
        f.stub(st242::F_06099FD4, [this](sh2_ctx &c) {
            auto it = result.find(c.r[4]);
            c.r[0] = it == result.end() ? 0u : it->second;
        });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = head; });
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = busy; });
        f.stub(game::F_06062568, [this](sh2_ctx &c) { c.r[0] = suppress; });
        f.stub(game::F_06064B84, [this](sh2_ctx &c) { messages.push_back(c.r[4]); });
        // One answer serves all the files, so a row can have every read finished or none, but not
        // a mixture.
        f.stub(k0::F_060092C2, [this](sh2_ctx &c) { c.r[0] = done; });
        // The answer is the number of files started; the routine keeps it in the record at +9,
        // where the polling finds it.
        f.stub(game::F_06062F68, [this](sh2_ctx &c) { c.r[0] = files; });
        // The stub only returns the address. It does not enter the newcomer in the actor table, so
        // a row that needs slot 8 filled must do so itself.
        f.stub(game::F_060620F6, [](sh2_ctx &c) { c.r[0] = NEWCOMER; });
        f.stub(game::F_06061B94, [](sh2_ctx &c) { c.r[0] = PANEL; });
        // The clears come first because the pointers written below lie inside the cleared tables.
        f.fill(REC, REC + 256, 0);
        for (uint32_t a : {OPP, LEADER, CHAR1, CHAR2, NEWCOMER, EFFECT, PANEL, TASK7}) f.fill(a, a + 440, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.fill(k0::STORY_PANEL_TABLE, k0::STORY_PANEL_TABLE + 128, 0);
        // Slot n of the actor table is the word at +4n, so +28 is slot 7, the opponent. Slots 3 to
        // 6 and slot 8 stay 0, which means empty.
        f.put32(k0::STORY_ACTORS + 0, LEADER);
        f.put32(k0::STORY_ACTORS + 4, CHAR1);
        f.put32(k0::STORY_ACTORS + 8, CHAR2);
        f.put32(k0::STORY_ACTORS + 28, OPP);
        // The panel table is indexed by slot in the same way: 4 * 7 = 28 is the opponent's panel
        // task.
        f.put32(k0::STORY_PANEL_TABLE + 28, TASK7);
        // The halfword at +12 of this block is not 0 while a colour ramp runs. Cleared here, it
        // lets the steps that wait for a ramp go on at once.
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        for (uint32_t s = 0; s < 5; ++s) f.put32(game::FIXED_SLOTS + 4 * s, 1 + s);
        f.put32(k0::STORY_FRAMES, 1);
        f.put8(k0::STORY_END, 0);
        f.put8(SCENE, 0);
        // 0xFF stands for no player character, so by default nobody is taken out of the closing
        // scene's load mask.
        f.put8(k0::STORY_PARTY + 1, 0xFF);
        f.put8(k0::STORY_PARTY + 2, 0xFF);
        f.put8(k0::DIFFICULTY, 0);
        f.put8(REC + 10, 3);  // past the phases unless a test sets one
        // The routine takes its step offsets from guest memory, so the table has to be there
        // before a closing step runs; one test later damages an entry on purpose.
        for (int k = 0; k < 12; ++k) f.put16(st242::CLOSING_STEPS + 2 * k, (uint16_t)CLOSING_STEPS[k]);
    }
    // Sets only the two bytes that choose the step. The timer stays 0, and a row that needs a wait
    // must write it at +52.
    void scene(uint8_t s, uint8_t step) {
        f.put8(SCENE, s);
        f.put8(REC + 11, step);
    }
    // Runs one frame with the record in R4. The logs are emptied first, so the checks see this
    // frame alone.
    void frame() {
        f.calls.clear();
        messages.clear();
        f.c.r[4] = REC;
        f.run(st242::F_06099480);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
    // The commands are one byte per slot from +12. The matching parameters are words from +80, so
    // slot 7's is at +108 and slot 8's at +112.
    uint32_t cmd(int slot) const { return f.get8(REC + 12 + slot); }
    uint32_t timer() const { return f.get32(REC + 52); }
    uint32_t step() const { return f.get8(REC + 11); }
    // The CD-DA level of each call in order.
    std::vector<uint32_t> levels() const {
        std::vector<uint32_t> v;
        // The expected levels fit the fade counter before its decrement divided by 16: 112 gives 7
        // and 1 gives 0. EXPECT is used inside the loop because ASSERT cannot return from a
        // function that has a result.
        for (const call_rec &r : calls_to(f, k0::F_060086D4)) {
            EXPECT_EQ(r.r[4], r.r[5]) << "both channels";
            v.push_back(r.r[4]);
        }
        return v;
    }
};

// Each frame while the stage's end byte is 0: five colours to each of three entries from set A (bit 0
// of the frame counter set) or set B.
TEST(St242Scenes, ColourSets) {
    struct row {
        const char *name;
        uint32_t frames;
        uint8_t end;
        std::vector<uint32_t> sources;
    };
    // The counters 0x0B and 0x0A differ only in bit 0, and their other set bits show that nothing
    // else picks the set. In the last row the counter is odd, so set A would load if the end byte
    // did not stop it.
    const row rows[] = {
        {"set A", 0x0000000Bu, 0, {st242::COLOURS_A1, st242::COLOURS_A2, st242::COLOURS_A3}},
        {"set B", 0x0000000Au, 0, {st242::COLOURS_B1, st242::COLOURS_B2, st242::COLOURS_B3}},
        {"after the stage's end byte", 1, 0xFE, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        scene_rig h;
        // The rig leaves the scene at 0 and the phase at 3, so the colour loads are the only work
        // the frame has.
        h.f.put32(k0::STORY_FRAMES, w.frames);
        h.f.put8(k0::STORY_END, w.end);
        h.frame();
        const auto loads = calls_to(h.f, game::F_06063B00);
        // The loop below indexes the row's sources by the number of loads, so a wrong count has to
        // stop the test here.
        ASSERT_EQ(loads.size(), w.sources.size());
        // Both sets go to the same three entries; only the source addresses change from frame to
        // frame.
        const uint32_t entries[3] = {0xD0, 0x2CA, 0x3CA};
        for (size_t i = 0; i < loads.size(); ++i) {
            EXPECT_EQ(gt_hex(loads[i].r[4]), gt_hex(w.sources[i]));
            // R6 is the count less one, so 4 moves five colours.
            EXPECT_EQ(gt_hex(loads[i].r[5]), gt_hex(entries[i]));
            EXPECT_EQ(loads[i].r[6], 4u) << "five colours";
        }
    }
}

// The phases: each scene's start sets the scene byte, resets the record's tables and gathers the flagged
// actors; the scene's first step runs in the same frame.
TEST(St242Scenes, PhasesStartTheScenes) {
    struct row {
        const char *name;
        uint8_t phase;
        // Both are signed, and the row with a maximum of -9 depends on it.
        int16_t points, maximum;
        bool opponent;
        uint32_t suppress;
        uint8_t scene, phase_after;
        int16_t points_after;
    };
    // Phase 1 starts the middle scene once the points are at or below maximum / 8, rounded toward
    // zero. 100 / 8 gives 12, so 12 starts it and 13 does not. -9 / 8 gives -1, so -1 starts it
    // and 0 does not; a plain right shift would give -2 and fail the first of these. The opening
    // row answers 1 to the scene test and still starts, because phase 0 does not wait for it.
    const row rows[] = {
        {"phase 0: the opening", 0, 0, 0, true, 1, 1, 1, 0},
        {"phase 1: an eighth left", 1, 12, 100, true, 0, 2, 2, 12},
        {"phase 1: above an eighth", 1, 13, 100, true, 0, 0, 1, 13},
        {"phase 1: a negative maximum, toward zero", 1, -1, -9, true, 0, 2, 2, -1},
        {"phase 1: above a negative eighth", 1, 0, -9, true, 0, 0, 1, 0},
        {"phase 1 while a scene is active", 1, 0, 100, true, 1, 0, 1, 0},
        {"phase 2: the opponent gone", 2, 0, 0, false, 0, 3, 2, 0},
        {"phase 2: the opponent still there", 2, 0, 0, true, 0, 0, 2, 0},
        {"phase 2 while a scene is active", 2, 0, 0, false, 1, 0, 2, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        scene_rig h;
        h.suppress = w.suppress;
        h.f.put8(REC + 10, w.phase);
        h.f.put16(OPP + act::POINTS, (uint16_t)w.points);
        h.f.put16(OPP + act::POINTS_MAX, (uint16_t)w.maximum);
        // Phase 2 looks for an empty slot 7, not at the points. The opponent's block itself stays
        // in place, so the points can still be read below.
        if (!w.opponent) h.f.put32(k0::STORY_ACTORS + 28, 0);
        // A whole number whose value must reappear in the high half of the camera's depth, as
        // 0x01230000.
        h.f.put16(game::CAMERA_418, 0x0123);
        h.frame();
        EXPECT_EQ(h.f.get8(SCENE), w.scene);
        EXPECT_EQ(h.f.get8(REC + 10), w.phase_after);
        // The phases only read the points. The cast makes a stored 0xFFFF compare as -1.
        EXPECT_EQ((int16_t)h.f.get16(OPP + act::POINTS), w.points_after);
        const bool started = w.scene != 0;
        // The reset and the gathering go together: both happen once when a scene starts, and
        // neither happens while the phase is waiting.
        EXPECT_EQ(h.count(game::F_060621BC), started ? 1u : 0u);
        EXPECT_EQ(h.count(game::F_0606261A), started ? 1u : 0u);
        if (started) {
            EXPECT_EQ(calls_to(h.f, game::F_060621BC)[0].r[4], REC);
            EXPECT_EQ(calls_to(h.f, game::F_0606261A)[0].r[4], REC);
        }
        switch (w.scene) {
        case 1:  // the window set, the camera placed, the opening's first countdown counted once
            // With the fraction in the low half, the window's centre is 0x30C = 780 and its reach
            // 0x140 = 320. The opening's step 1 later measures the leader against this centre.
            EXPECT_EQ(gt_hex(h.f.get32(REC + 56)), "030C0000");
            EXPECT_EQ(gt_hex(h.f.get32(REC + 76)), "01400000");
            EXPECT_EQ(calls_to(h.f, game::F_060626F0).size(), 1u);
            EXPECT_EQ(gt_hex(h.f.get32(CAM + cam::HEIGHT)), "FF600000");
            EXPECT_EQ(gt_hex(h.f.get32(CAM + cam::DEPTH)), "01230000");
            // The start sets 16 and step 0 takes one off in the same frame.
            EXPECT_EQ(h.timer(), 15u);
            break;
        case 2:  // the middle scene's fade from 112
            EXPECT_EQ(h.levels(), std::vector<uint32_t>{7});
            // The middle scene counts its fade in the timer at +52, so 112 has become 111 by the
            // end of the starting frame.
            EXPECT_EQ(h.timer(), 111u);
            break;
        case 3:  // the closing scene's fade from 112
            EXPECT_EQ(h.levels(), std::vector<uint32_t>{7});
            // The closing scene counts its fade at +9 instead, which leaves the timer free for its
            // steps while the music is still going down.
            EXPECT_EQ(h.f.get8(REC + 9), 111u);
            break;
        default: EXPECT_EQ(h.count(game::F_060626F0), 0u); break;
        }
    }
}

// Each scene first hands slot 0, the five fixed characters' slots and its extra actor one frame of
// their commands.
TEST(St242Scenes, CommandPassPerScene) {
    // The extra actor is the newcomer in slot 8 for the closing scene and the opponent in slot 7
    // for the other two.
    const struct {
        const char *name;
        uint8_t scene;
        uint32_t extra;
    } rows[] = {{"closing", 3, 8}, {"middle", 2, 7}, {"opening", 1, 7}};
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        scene_rig h;
        // Slots 10 to 14 differ from the roles 1 to 5, so the checks can tell a slot read from the
        // table from a plain loop index.
        for (uint32_t s = 0; s < 5; ++s) h.f.put32(game::FIXED_SLOTS + 4 * s, 10 + s);
        // Step 20 is past the last step of every scene, so the frame makes the command pass and
        // nothing more.
        h.scene(w.scene, 20);
        h.f.put8(REC + 8, 2);  // no load step
        h.frame();
        const auto pass = calls_to(h.f, st242::F_06099FD4);
        ASSERT_EQ(pass.size(), 7u);
        const uint32_t slots[7] = {0, 10, 11, 12, 13, 14, w.extra};
        // The role in R6 is the character's position in the fixed list, not its slot. The extra
        // actor has no place in that list and gets 255.
        const uint32_t roles[7] = {0, 1, 2, 3, 4, 5, 255};
        for (int k = 0; k < 7; ++k) {
            EXPECT_EQ(pass[k].r[4], slots[k]);
            EXPECT_EQ(pass[k].r[5], REC);
            EXPECT_EQ(pass[k].r[6], roles[k]);
        }
    }
}

// The closing scene's load state: the fade from +9, then the load of every character but the players',
// the poll of the files, their close and the registration.
TEST(St242Scenes, ClosingFadeAndLoads) {
    struct row {
        const char *name;
        // The files value is written to +9, which has two uses: in state 0 it is the fade counter
        // and in state 1 the number of files to poll. The same byte therefore goes from 1 to 2 in
        // the row where the fade ends and the loads start.
        uint8_t state, files;
        uint8_t party1, party2;
        uint32_t done;
        std::vector<uint32_t> levels;
        uint32_t mask;  // 0: no load started
        size_t polls, closes;
        uint8_t state_after, files_after;
    };
    // Character n owns bit 4n - 1 of the mask, which starts as 0x00088888. Players 1 and 2 take
    // out 0x8 and 0x80 and leave 0x00088800; player 5 takes out 0x80000 and leaves 0x00008888.
    // Status 8 would mean bit 31, which is not in the mask, so nothing changes. The counter 0xF0
    // is read as -16, so the fade counts as over and the loads start without a level being set.
    const row rows[] = {
        {"the fade", 0, 112, 0xFF, 0xFF, 1, {7}, 0, 0, 0, 0, 111},
        {"the fade's last frame", 0, 1, 0xFF, 0xFF, 1, {0}, 0x00088888u, 0, 0, 1, 2},
        {"players 1 and 2", 0, 0, 1, 2, 1, {}, 0x00088800u, 0, 0, 1, 2},
        {"a status byte of 0 removes nothing", 0, 0, 0, 0xFF, 1, {}, 0x00088888u, 0, 0, 1, 2},
        {"a status byte of 8 removes nothing", 0, 0, 8, 3, 1, {}, 0x00088088u, 0, 0, 1, 2},
        {"a negative counter starts the loads", 0, 0xF0, 0xFF, 5, 1, {}, 0x00008888u, 0, 0, 1, 2},
        {"loading, all done", 1, 2, 0xFF, 0xFF, 1, {}, 0, 2, 2, 0xFF, 2},
        {"loading, one still reading", 1, 2, 0xFF, 0xFF, 0, {}, 0, 2, 0, 1, 2},
        {"loading no file", 1, 0, 0xFF, 0xFF, 0, {}, 0, 0, 0, 0xFF, 0},
        {"registered", 0xFF, 2, 0xFF, 0xFF, 1, {}, 0, 0, 0, 0xFF, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        scene_rig h;
        h.done = w.done;
        // Step 12 has no code in the closing scene, so whatever changes comes from the load state.
        h.scene(3, 12);
        h.f.put8(REC + 8, w.state);
        h.f.put8(REC + 9, w.files);
        // An old mask with a value of its own. The registration must pass it on unchanged, while a
        // row that starts a load must replace it.
        h.f.put32(REC + 44, 0x00080008u);
        // Two file handles for the two files. They lie 0x1000 apart so that the k-th poll and
        // close can be matched to the k-th handle.
        h.f.put32(REC + 176, 0x0600A000u);
        h.f.put32(REC + 180, 0x0600B000u);
        h.f.put8(k0::STORY_PARTY + 1, w.party1);
        h.f.put8(k0::STORY_PARTY + 2, w.party2);
        h.frame();
        EXPECT_EQ(h.levels(), w.levels);
        // The pause belongs to the frame in which the counter goes from 1 to 0. Rows that begin
        // with the counter at 0 or below start the loads without pausing again.
        EXPECT_EQ(h.count(k0::F_060089BA), w.levels == std::vector<uint32_t>{0} ? 1u : 0u) << "paused";
        const auto loads = calls_to(h.f, game::F_06062F68);
        ASSERT_EQ(loads.size(), w.mask ? 1u : 0u);
        if (w.mask) {
            EXPECT_EQ(loads[0].r[4], REC);
            EXPECT_EQ(gt_hex(loads[0].r[5]), gt_hex(st242::CHAR_DATA));
            EXPECT_EQ(gt_hex(loads[0].r[6]), gt_hex(w.mask));
            // The mask is kept in the record because the registration needs it in a later frame,
            // when the reads have finished.
            EXPECT_EQ(gt_hex(h.f.get32(REC + 44)), gt_hex(w.mask));
        }
        const auto polls = calls_to(h.f, k0::F_060092C2);
        // With a read unfinished both files are still polled, but none is closed and the state
        // stays 1. With no files there is nothing to wait for, so the registration follows in the
        // same frame even though the reads would answer 0.
        ASSERT_EQ(polls.size(), w.polls);
        for (size_t k = 0; k < polls.size(); ++k) {
            EXPECT_EQ(gt_hex(polls[k].r[4]), gt_hex(0x0600A000u + 0x1000u * k));
            EXPECT_EQ(polls[k].r[5], 0u);
        }
        const auto closes = calls_to(h.f, k0::F_06009362);
        ASSERT_EQ(closes.size(), w.closes);
        for (size_t k = 0; k < closes.size(); ++k)
            EXPECT_EQ(gt_hex(closes[k].r[4]), gt_hex(0x0600A000u + 0x1000u * k));
        // The registration belongs to the move from state 1 to 0xFF. A row that is already at 0xFF
        // must not register again.
        const bool registered = w.state == 1 && w.state_after == 0xFF;
        const auto regs = calls_to(h.f, game::F_0606327A);
        ASSERT_EQ(regs.size(), registered ? 1u : 0u);
        if (registered) {
            EXPECT_EQ(regs[0].r[4], REC);
            EXPECT_EQ(gt_hex(regs[0].r[5]), "00080008");
        }
        EXPECT_EQ(h.f.get8(REC + 8), w.state_after);
        EXPECT_EQ(h.f.get8(REC + 9), w.files_after);
    }
}

// One case of a scene's steps: the scene byte and step, what the frame finds, the step after and what
// the step did.
struct step_row {
    const char *name;
    uint8_t scene, step;
    // A plain function pointer, so the lambdas in the tables must not capture anything. A null
    // pointer means that nothing is set or checked beyond the step.
    void (*set)(scene_rig &);
    uint8_t step_after;
    void (*check)(scene_rig &);
};
// Runs each row on its own rig and compares the step after the frame, even when the row has no
// check. A row does not continue from the one before it: the step it starts in is written
// directly.
void run_steps(const step_row *rows, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const step_row &w = rows[i];
        SCOPED_TRACE(w.name);
        scene_rig h;
        h.scene(w.scene, w.step);
        h.f.put8(REC + 8, 2);  // the closing scene's load state past its checks
        // The row's settings come after the defaults so that they can replace them, as the loading
        // rows of step 5 do with the byte at +8.
        if (w.set) w.set(h);
        h.frame();
        EXPECT_EQ(h.step(), w.step_after);
        if (w.check) w.check(h);
    }
}
void no_message(scene_rig &h) {
    EXPECT_TRUE(h.messages.empty());
}

TEST(St242Scenes, ClosingSteps) {
    // Most waits are tested from a timer of 1, which ends the wait in this very frame. Where the
    // row expects the step to hold, an unchanged 1 proves that the countdown was not touched.
    const step_row rows[] = {
        {"0: someone busy", 3, 0, [](scene_rig &h) { h.busy = 1; }, 0, nullptr},
        {"0: all idle", 3, 0, [](scene_rig &h) { h.f.put32(REC + 76, 5); }, 1,
         [](scene_rig &h) {
             // Slots 0, 1 and 2 are the leader and the two characters; they get their command only
             // once nobody is busy.
             for (int s : {0, 1, 2}) EXPECT_EQ(h.cmd(s), 7u);
             EXPECT_EQ(h.f.get32(REC + 76), 0u);
             EXPECT_EQ(h.timer(), 96u);
         }},
        {"1: counting", 3, 1, [](scene_rig &h) { h.f.put32(REC + 52, 5); }, 1,
         [](scene_rig &h) {
             EXPECT_EQ(h.timer(), 4u);
             no_message(h);
         }},
        {"1: busy, not counted", 3, 1,
         [](scene_rig &h) {
             // With the timer at 1 the step would end if the busy test did not come before the
             // countdown.
             h.busy = 1;
             h.f.put32(REC + 52, 1);
         },
         1, [](scene_rig &h) { EXPECT_EQ(h.timer(), 1u); }},
        {"1: the wait ends", 3, 1, [](scene_rig &h) { h.f.put32(REC + 52, 1); }, 2,
         [](scene_rig &h) {
             EXPECT_EQ(h.messages, std::vector<uint32_t>{2});
             EXPECT_EQ(h.timer(), 32u);
         }},
        {"2: a message queued", 3, 2,
         [](scene_rig &h) {
             // Any head other than 0 means that a message is still queued, and the step may not
             // count down until it has gone.
             h.head = 0x8001;
             h.f.put32(REC + 52, 1);
         },
         2, [](scene_rig &h) { EXPECT_EQ(h.timer(), 1u); }},
        {"2: the newcomer spawned", 3, 2,
         [](scene_rig &h) {
             h.f.put32(REC + 52, 1);
             // The newcomer is expected 0x02000000 beyond this edge: 0x01000000 + 0x02000000 =
             // 0x03000000, the position checked in R6.
             h.f.put32(CAM + cam::EDGE_R, 0x01000000);
             // The spawn fields start at 9 so that a 0 or 1 found afterwards was really written by
             // the step.
             h.f.put8(game::SPAWN + 1, 9), h.f.put8(game::SPAWN + 6, 9), h.f.put16(game::SPAWN + 8, 9);
             // All bits set in the first register show that only bit 8 is cleared, giving 0xFEFF.
             // In the second the low byte becomes 31 and the high byte 0x12 stays.
             h.f.put16(REG_0EC, 0xFFFF), h.f.put16(REG_100, 0x1234);
         },
         3,
         [](scene_rig &h) {
             EXPECT_EQ(h.f.get8(game::SPAWN + 1), 0u);
             EXPECT_EQ(h.f.get8(game::SPAWN + 6), 1u);
             EXPECT_EQ(h.f.get16(game::SPAWN + 8), 0u);
             const auto spawn = calls_to(h.f, game::F_060620F6);
             // ASSERT leaves only this lambda. That is enough to keep the lines below from
             // indexing an empty list, and the next row still runs.
             ASSERT_EQ(spawn.size(), 1u);
             EXPECT_EQ(spawn[0].r[4], 51u);
             EXPECT_EQ(spawn[0].r[5], 8u);
             EXPECT_EQ(gt_hex(spawn[0].r[6]), "03000000");
             EXPECT_EQ(spawn[0].r[7], 0u);
             EXPECT_EQ(h.cmd(8), 6u);
             EXPECT_EQ(h.cmd(2), 4u);
             EXPECT_EQ(h.cmd(1), 4u);
             EXPECT_EQ(gt_hex(h.f.get16(REG_0EC)), "0000FEFF");
             EXPECT_EQ(gt_hex(h.f.get16(REG_100)), "0000121F");
             EXPECT_EQ(h.timer(), 48u);
         }},
        {"3: the bursts", 3, 3, [](scene_rig &h) { h.f.put32(REC + 52, 1); }, 4,
         [](scene_rig &h) {
             EXPECT_EQ(h.cmd(8), 10u);
             EXPECT_EQ(h.timer(), 256u);
             // The word at 80 + 4 * 8 is the parameter that goes with slot 8's command.
             EXPECT_EQ(h.f.get32(REC + 112), 256u);
         }},
        {"4: above 127 the register stays", 3, 4,
         [](scene_rig &h) {
             // The timer is tested before it is counted: 128 is still above 127, so the register
             // is left alone although the timer ends the frame at 127.
             h.f.put32(REC + 52, 128);
             h.f.put16(REG_100, 0x12FF);
         },
         4,
         [](scene_rig &h) {
             EXPECT_EQ(gt_hex(h.f.get16(REG_100)), "000012FF");
             EXPECT_EQ(h.timer(), 127u);
         }},
        {"4: at 127 the register is 31", 3, 4,
         [](scene_rig &h) {
             // From 127 down the low byte fits a quarter of the timer: 127 / 4 = 31 = 0x1F. At 1
             // it is 0, so the value has run out when the step ends.
             h.f.put32(REC + 52, 127);
             h.f.put16(REG_100, 0x12FF);
         },
         4, [](scene_rig &h) { EXPECT_EQ(gt_hex(h.f.get16(REG_100)), "0000121F"); }},
        {"4: the wait ends at 0", 3, 4,
         [](scene_rig &h) {
             h.f.put32(REC + 52, 1);
             h.f.put16(REG_100, 0x12FF);
         },
         5,
         [](scene_rig &h) {
             EXPECT_EQ(gt_hex(h.f.get16(REG_100)), "00001200");
             EXPECT_EQ(h.cmd(8), 11u);
             for (int s = 1; s <= 5; ++s) EXPECT_EQ(h.cmd(s), 7u);
         }},
        {"5: the data still loading", 3, 5,
         [](scene_rig &h) {
             h.done = 0;
             // One file that is still being read keeps the load state at 1. The step may not bring
             // the characters back until that state is 0xFF.
             h.f.put8(REC + 8, 1), h.f.put8(REC + 9, 1);
         },
         5, [](scene_rig &h) { EXPECT_EQ(h.count(game::F_06062BC4), 0u); }},
        {"5: the missing characters back", 3, 5,
         [](scene_rig &h) {
             h.f.put8(REC + 8, 0xFF);
             // The return position mirrors the newcomer's on the other side: 0x03000000 -
             // 0x02000000 = 0x01000000.
             h.f.put32(CAM + cam::EDGE_L, 0x03000000);
         },
         6,
         [](scene_rig &h) {
             EXPECT_EQ(h.f.get8(game::SPAWN + 6), 1u);
             const auto back = calls_to(h.f, game::F_06062BC4);
             ASSERT_EQ(back.size(), 1u);
             EXPECT_EQ(gt_hex(back[0].r[4]), "01000000");
             EXPECT_EQ(gt_hex(back[0].r[5]), "00600000");
             EXPECT_EQ(h.timer(), 64u);
         }},
        {"6: a sum of 0 gives message 3", 3, 6,
         [](scene_rig &h) {
             h.f.put32(REC + 52, 1);
             // The scores are signed halfwords. -5 is stored as 0xFFFB, so 5 + (-5) is 0 and
             // counts as not negative; read without the sign the sum would be 65536.
             h.f.put16(CHAR1 + act::SCORE, 5), h.f.put16(CHAR2 + act::SCORE, (uint16_t)-5);
         },
         7, [](scene_rig &h) { EXPECT_EQ(h.messages, std::vector<uint32_t>{3}); }},
        {"6: a negative sum gives message 5", 3, 6,
         [](scene_rig &h) {
             h.f.put32(REC + 52, 1);
             // 5 + (-6) is -1, the smallest step below the limit, and already changes the message.
             h.f.put16(CHAR1 + act::SCORE, 5), h.f.put16(CHAR2 + act::SCORE, (uint16_t)-6);
         },
         7, [](scene_rig &h) { EXPECT_EQ(h.messages, std::vector<uint32_t>{5}); }},
        {"6: an empty slot 2 adds 0", 3, 6,
         [](scene_rig &h) {
             h.f.put32(REC + 52, 1);
             h.f.put16(CHAR1 + act::SCORE, (uint16_t)-1);
             // The score stays in the block after slot 2 is emptied below. If the routine still
             // used it, the sum would be 99 and give message 3.
             h.f.put16(CHAR2 + act::SCORE, 100);
             h.f.put32(k0::STORY_ACTORS + 8, 0);
         },
         7, [](scene_rig &h) { EXPECT_EQ(h.messages, std::vector<uint32_t>{5}); }},
        {"7: the walk off and track 14", 3, 7, [](scene_rig &h) { h.f.put32(REC + 80, 9); }, 8,
         [](scene_rig &h) {
             // This is slot 0's command parameter, cleared from 9 before the command goes out.
             EXPECT_EQ(h.f.get32(REC + 80), 0u);
             EXPECT_EQ(h.cmd(0), 13u);
             for (int s = 1; s <= 5; ++s) EXPECT_EQ(h.cmd(s), 14u);
             const auto track = calls_to(h.f, k0::F_06008714);
             ASSERT_EQ(track.size(), 1u);
             EXPECT_EQ(track[0].r[4], 14u);
             EXPECT_EQ(track[0].r[5], 15u);
             EXPECT_EQ(h.timer(), 64u);
         }},
        {"8: slot 0 still there", 3, 8, [](scene_rig &h) { h.f.put32(REC + 52, 1); }, 8,
         [](scene_rig &h) { EXPECT_EQ(h.timer(), 1u) << "not counted"; }},
        {"8: slot 0 gone: the party faces the newcomer", 3, 8,
         [](scene_rig &h) {
             h.result[0] = 0xFFFFFFFFu;
             h.f.put32(REC + 52, 1);
             // Slot 8 must be filled by hand here, because this row starts at step 8 and no spawn
             // has run in this rig.
             h.f.put32(k0::STORY_ACTORS + 32, NEWCOMER);
             h.f.put32(NEWCOMER + act::X, 0x01230000);
         },
         9,
         [](scene_rig &h) {
             for (int s = 1; s <= 5; ++s) {
                 // Every party slot gets the newcomer's X as its parameter, and command 2 goes
                 // with it.
                 EXPECT_EQ(gt_hex(h.f.get32(REC + 80 + 4 * s)), "01230000");
                 EXPECT_EQ(h.cmd(s), 2u);
             }
             // The same score rule as in step 6 chooses between messages 4 and 6. Both scores are
             // 0 here, so the sum is not negative.
             EXPECT_EQ(h.messages, std::vector<uint32_t>{4});
             EXPECT_EQ(h.timer(), 64u);
         }},
        {"8: slot 8 empty keeps the parameters", 3, 8,
         [](scene_rig &h) {
             h.result[0] = 0xFFFFFFFFu;
             h.f.put32(REC + 52, 1);
             // With slot 8 empty there is no X to copy, so the old parameter must survive, yet the
             // commands are still handed out.
             h.f.put32(REC + 84, 77);
             h.f.put16(CHAR1 + act::SCORE, (uint16_t)-1);
         },
         9,
         [](scene_rig &h) {
             EXPECT_EQ(h.f.get32(REC + 84), 77u);
             EXPECT_EQ(h.cmd(1), 2u);
             EXPECT_EQ(h.messages, std::vector<uint32_t>{6});
         }},
        {"9: the first ramp", 3, 9, [](scene_rig &h) { h.f.put32(REC + 52, 1); }, 10,
         [](scene_rig &h) {
             EXPECT_EQ(gt_hex(h.f.get16(REG_110)), "00000063");
             const auto ramp = calls_to(h.f, game::F_06063760);
             ASSERT_EQ(ramp.size(), 1u);
             EXPECT_EQ(ramp[0].r[4], 110u);
             EXPECT_EQ(ramp[0].r[5], 110u);
             EXPECT_EQ(ramp[0].r[6], 130u);
             const auto to = calls_to(h.f, game::F_06063796);
             ASSERT_EQ(to.size(), 1u);
             EXPECT_EQ(to[0].r[4], 0u);
             EXPECT_EQ(to[0].r[5], 60u);
             EXPECT_EQ(gt_hex(to[0].r[6]), gt_hex(k0::COLOUR_OFFSET_A));
             EXPECT_EQ(gt_hex(to[0].r[7]), gt_hex(k0::COLOUR_OFFSET_TARGET));
             const auto second = calls_to(h.f, game::F_060635E0);
             ASSERT_EQ(second.size(), 1u);
             EXPECT_EQ(second[0].r[4], 0u);
             EXPECT_EQ(gt_hex(second[0].r[5]), gt_hex(k0::COLOUR_OFFSET_BASE));
             EXPECT_EQ(gt_hex(second[0].r[6]), gt_hex(k0::COLOUR_OFFSET_BASE));
             const auto flag = calls_to(h.f, game::F_06062452);
             ASSERT_EQ(flag.size(), 1u);
             EXPECT_EQ(gt_hex(flag[0].r[4]), "00030000");
         }},
        {"10: the ramp still running", 3, 10, [](scene_rig &h) { h.f.put16(EFFECT + 12, 3); }, 10, nullptr},
        {"10: the second ramp", 3, 10, nullptr, 11,
         [](scene_rig &h) {
             // This row needs no settings, since the rig leaves the ramp's halfword at 0 and the
             // step takes that as finished.
             const auto ramp = calls_to(h.f, game::F_06063760);
             ASSERT_EQ(ramp.size(), 1u);
             EXPECT_EQ(ramp[0].r[4], 255u);
             EXPECT_EQ(ramp[0].r[5], 255u);
             EXPECT_EQ(ramp[0].r[6], 230u);
             const auto to = calls_to(h.f, game::F_06063796);
             ASSERT_EQ(to.size(), 1u);
             // The second ramp passes 15 where the first passed 60.
             EXPECT_EQ(to[0].r[5], 15u);
         }},
        {"11: the ramp still running", 3, 11, [](scene_rig &h) { h.f.put16(EFFECT + 12, 3); }, 11,
         [](scene_rig &h) { EXPECT_EQ(h.f.get8(k0::STORY_END), 0u); }},
        {"11: the end at difficulty 1", 3, 11, [](scene_rig &h) { h.f.put8(k0::DIFFICULTY, 1); }, 12,
         [](scene_rig &h) {
             EXPECT_EQ(h.cmd(1), 12u);
             EXPECT_EQ(h.cmd(2), 12u);
             // The first and the last of 2048 halfwords are checked, which pins both ends of the
             // filled range.
             EXPECT_EQ(gt_hex(h.f.get16(k0::COLOURS)), "00005210");
             EXPECT_EQ(gt_hex(h.f.get16(k0::COLOURS + 2 * 2047)), "00005210");
             // The bytes at +52 and +53 depend on the difficulty: they are set at 1 and left alone
             // at 0. The byte at +65 is set in both cases.
             EXPECT_EQ(h.f.get8(k0::AVAILABLE + 52), 1u);
             EXPECT_EQ(h.f.get8(k0::AVAILABLE + 53), 1u);
             EXPECT_EQ(h.f.get8(k0::AVAILABLE + 65), 1u);
             EXPECT_EQ(h.f.get8(k0::STORY_END), 0xFEu);
         }},
        {"11: the end at difficulty 0", 3, 11,
         [](scene_rig &h) { h.f.put8(k0::AVAILABLE + 52, 0), h.f.put8(k0::AVAILABLE + 53, 0); }, 12,
         [](scene_rig &h) {
             EXPECT_EQ(h.f.get8(k0::AVAILABLE + 52), 0u);
             EXPECT_EQ(h.f.get8(k0::AVAILABLE + 53), 0u);
             EXPECT_EQ(h.f.get8(k0::AVAILABLE + 65), 1u);
             EXPECT_EQ(h.f.get8(k0::STORY_END), 0xFEu);
         }},
        {"12: nothing", 3, 12, [](scene_rig &h) { h.f.put32(REC + 52, 1); }, 12,
         [](scene_rig &h) { EXPECT_EQ(h.timer(), 1u); }},
        {"255: nothing", 3, 255, [](scene_rig &h) { h.f.put32(REC + 52, 1); }, 255,
         [](scene_rig &h) { EXPECT_EQ(h.timer(), 1u); }},
    };
    run_steps(rows, sizeof rows / sizeof rows[0]);
    // A step offset outside the list goes on in the interpreter.
    scene_rig u;
    u.scene(3, 4);
    u.f.put8(REC + 8, 2);
    // Step 4's entry is the halfword at 2 * 4 = 8. The offset 100 belongs to no step, so the jump
    // goes to an address that the fixture must be told to accept as a miss.
    u.f.put16(st242::CLOSING_STEPS + 8, 100);
    u.f.allow_miss(st242::CLOSING_BASE + 100);
    u.f.c.r[4] = REC;
    u.f.run_raw(st242::F_06099480);
    ASSERT_EQ(u.f.misses.size(), 1u);
    EXPECT_EQ(gt_hex(u.f.misses[0]), gt_hex(st242::CLOSING_BASE + 100));
}

TEST(St242Scenes, MiddleSteps) {
    // The middle scene moves on by the opponent: several steps wait until the command pass answers
    // 1 for slot 7 or until its action is 16, the value the rows call standing.
    const step_row rows[] = {
        {"0: the fade", 2, 0, [](scene_rig &h) { h.f.put32(REC + 52, 112); }, 0,
         [](scene_rig &h) {
             EXPECT_EQ(h.levels(), std::vector<uint32_t>{7});
             EXPECT_EQ(h.timer(), 111u);
             EXPECT_EQ(h.count(game::F_060624B0), 0u) << "the idle test waits for the fade";
         }},
        {"0: the fade ends, all in place", 2, 0,
         [](scene_rig &h) {
             h.f.put32(REC + 52, 1);
             // Step 0 needs three things at once: the fade over, nobody busy and the opponent's
             // action at 16. The rows that hold the step each take away one of them.
             h.f.put8(OPP + act::ACTION, 16);
             h.f.put32(REC + 76, 9);
         },
         1,
         [](scene_rig &h) {
             EXPECT_EQ(h.levels(), std::vector<uint32_t>{0});
             EXPECT_EQ(h.count(k0::F_060089BA), 1u);
             for (int s : {0, 1, 2, 7}) EXPECT_EQ(h.cmd(s), 7u);
             EXPECT_EQ(h.f.get32(REC + 76), 0u);
             EXPECT_EQ(h.timer(), 48u);
         }},
        {"0: after the fade, the opponent not standing", 2, 0,
         [](scene_rig &h) { h.f.put8(OPP + act::ACTION, 1); }, 0,
         [](scene_rig &h) {
             // A timer that is already 0 means the fade is over. While the step waits for the
             // opponent it must neither set a level nor pause the music again.
             EXPECT_TRUE(h.levels().empty());
             EXPECT_EQ(h.count(k0::F_060089BA), 0u);
         }},
        {"0: the opponent's slot empty", 2, 0, [](scene_rig &h) { h.f.put32(k0::STORY_ACTORS + 28, 0); }, 0,
         nullptr},
        {"0: someone busy", 2, 0,
         [](scene_rig &h) {
             h.busy = 1;
             // The opponent is made ready so that the busy test alone can be what holds the step.
             h.f.put8(OPP + act::ACTION, 16);
         },
         0, nullptr},
        {"1: the opponent's command running", 2, 1,
         [](scene_rig &h) {
             h.result[7] = 0;
             h.f.put32(REC + 52, 1);
         },
         1, [](scene_rig &h) { EXPECT_EQ(h.timer(), 1u); }},
        {"1: the opponent done", 2, 1,
         [](scene_rig &h) {
             // The answer 1 for slot 7 lets the countdown run, and the timer of 1 then ends the
             // step in the same frame.
             h.result[7] = 1;
             h.f.put32(REC + 52, 1);
         },
         2,
         [](scene_rig &h) {
             EXPECT_EQ(h.cmd(7), 4u);
             EXPECT_EQ(h.messages, std::vector<uint32_t>{7});
         }},
        {"2: the opponent's slot empty", 2, 2, [](scene_rig &h) { h.result[7] = 0xFFFFFFFFu; }, 2, nullptr},
        {"2: no message, the opponent done", 2, 2,
         [](scene_rig &h) {
             h.result[7] = 1;
             h.f.put32(REC + 108, 5);
         },
         3,
         [](scene_rig &h) {
             // 80 + 4 * 7 = 108 is slot 7's parameter, cleared from 5 before command 9 is given.
             EXPECT_EQ(h.f.get32(REC + 108), 0u);
             EXPECT_EQ(h.cmd(7), 9u);
         }},
        {"3: the ramp still running", 2, 3,
         [](scene_rig &h) {
             h.result[7] = 1;
             h.f.put16(EFFECT + 12, 2);
         },
         3, nullptr},
        {"3: track 13", 2, 3,
         [](scene_rig &h) {
             h.result[7] = 1;
             // The low byte is filled so that the result 0x00FC shows exactly the two lowest bits
             // being cleared.
             h.f.put16(TASK7 + 128, 0x00FF);
         },
         4,
         [](scene_rig &h) {
             const auto track = calls_to(h.f, k0::F_06008714);
             ASSERT_EQ(track.size(), 1u);
             EXPECT_EQ(track[0].r[4], 13u);
             EXPECT_EQ(h.cmd(7), 3u);
             EXPECT_EQ(gt_hex(h.f.get16(TASK7 + 128)), "000000FC");
             EXPECT_EQ(h.timer(), 48u);
         }},
        {"4: the end", 2, 4,
         [](scene_rig &h) {
             h.f.put8(OPP + act::ACTION, 16);
             h.f.put32(REC + 52, 1);
         },
         5,
         [](scene_rig &h) {
             // The scene ends through this call and by setting the scene byte to 0. The step still
             // goes to 5, but with no scene active it is not used.
             EXPECT_EQ(h.count(game::F_060625CC), 1u);
             EXPECT_EQ(h.f.get8(SCENE), 0u);
         }},
        {"4: the opponent not standing", 2, 4, [](scene_rig &h) { h.f.put32(REC + 52, 1); }, 4,
         [](scene_rig &h) { EXPECT_EQ(h.f.get8(SCENE), 2u); }},
    };
    run_steps(rows, sizeof rows / sizeof rows[0]);
}

TEST(St242Scenes, OpeningSteps) {
    // The opening brings the opponent in, waits for the leader to reach the middle, runs the
    // effect and a message, fades the music and hands over to play. Its steps depend on the ramp,
    // the message queue and the opponent's action as well as on the timer.
    const step_row rows[] = {
        {"0: the ramp still running", 1, 0,
         [](scene_rig &h) {
             h.f.put16(EFFECT + 12, 1);
             h.f.put32(REC + 52, 16);
         },
         0, [](scene_rig &h) { EXPECT_EQ(h.timer(), 16u) << "not counted"; }},
        {"0: the opponent spawned", 1, 0,
         [](scene_rig &h) {
             h.f.put32(REC + 52, 1);
             // The first register holds bit 8 alone, so clearing that bit leaves 0. Step 4 sets it
             // again.
             h.f.put16(REG_0EC, 0x0100), h.f.put16(REG_100, 0x3400);
         },
         1,
         [](scene_rig &h) {
             EXPECT_EQ(h.f.get8(game::SPAWN + 1), 0u);
             EXPECT_EQ(h.f.get8(game::SPAWN + 6), 80u);
             EXPECT_EQ(h.f.get16(game::SPAWN + 8), 43u);
             const auto spawn = calls_to(h.f, game::F_060620F6);
             ASSERT_EQ(spawn.size(), 1u);
             EXPECT_EQ(spawn[0].r[4], 52u);
             EXPECT_EQ(spawn[0].r[5], 7u);
             // This is the window's centre, although the record's own centre at +56 is 0 in this
             // row, so the position does not come from there.
             EXPECT_EQ(gt_hex(spawn[0].r[6]), "030C0000");
             EXPECT_EQ(spawn[0].r[7], 0u);
             for (int s : {0, 1, 2, 7}) EXPECT_EQ(h.cmd(s), 6u);
             EXPECT_EQ(h.f.get16(REG_0EC), 0u);
             EXPECT_EQ(gt_hex(h.f.get16(REG_100)), "0000341F");
         }},
        {"1: far from the centre", 1, 1,
         [](scene_rig &h) {
             h.f.put32(REC + 56, 0x030C0000);
             h.f.put32(REC + 76, 0x01400000);
             // The distance to the centre is 0x01400001, one unit more than the reach of
             // 0x01400000, so the reach must not change.
             h.f.put32(LEADER + act::X, 0x030C0000 - 0x01400001);
         },
         1, [](scene_rig &h) { EXPECT_EQ(gt_hex(h.f.get32(REC + 76)), "01400000"); }},
        {"1: closing in", 1, 1,
         [](scene_rig &h) {
             h.f.put32(REC + 56, 0x030C0000);
             // The distance, 0x00800001, becomes the new reach. The field was 0 before, so the
             // routine stores the distance itself and not the smaller of the two values.
             h.f.put32(LEADER + act::X, 0x030C0000 - 0x00800001);
         },
         1, [](scene_rig &h) { EXPECT_EQ(gt_hex(h.f.get32(REC + 76)), "00800001"); }},
        {"1: past the centre", 1, 1,
         [](scene_rig &h) {
             h.f.put32(REC + 56, 0x030C0000);
             // The leader is one whole unit beyond the centre, which makes the distance negative;
             // the step must take this as arrived.
             h.f.put32(LEADER + act::X, 0x030D0000);
         },
         2,
         [](scene_rig &h) {
             EXPECT_EQ(h.f.get32(REC + 76), 0u);
             for (int s : {0, 1, 2}) EXPECT_EQ(h.cmd(s), 5u);
             EXPECT_EQ(h.f.get32(REC + 108), 256u);
             EXPECT_EQ(h.timer(), 64u);
         }},
        {"1: slot 0 empty", 1, 1,
         [](scene_rig &h) {
             h.f.put32(REC + 56, 0x030C0000);
             // Without a leader there is no position to measure, so the step holds and must not
             // read through the null pointer.
             h.f.put32(k0::STORY_ACTORS, 0);
         },
         1, nullptr},
        {"2: the bursts go on", 1, 2, [](scene_rig &h) { h.f.put32(REC + 52, 5); }, 2,
         [](scene_rig &h) {
             // Command 10 is given in every frame of the wait, including its last one, as the next
             // row shows.
             EXPECT_EQ(h.cmd(7), 10u);
             EXPECT_EQ(h.timer(), 4u);
         }},
        {"2: the wait ends", 1, 2, [](scene_rig &h) { h.f.put32(REC + 52, 1); }, 3,
         [](scene_rig &h) {
             EXPECT_EQ(h.cmd(7), 10u);
             EXPECT_EQ(h.cmd(1), 3u);
             EXPECT_EQ(h.cmd(2), 3u);
             EXPECT_EQ(h.timer(), 256u);
             EXPECT_EQ(h.f.get32(REC + 108), 256u);
         }},
        {"3: at 127 the register is 31", 1, 3,
         [](scene_rig &h) {
             h.f.put32(REC + 52, 127);
             // The low byte starts at 0 here, so the 0x1F found afterwards was written by the
             // step, by the same quarter rule as in the closing scene.
             h.f.put16(REG_100, 0x5500);
         },
         3,
         [](scene_rig &h) {
             EXPECT_EQ(gt_hex(h.f.get16(REG_100)), "0000551F");
             EXPECT_EQ(h.timer(), 126u);
         }},
        {"3: the wait ends", 1, 3, [](scene_rig &h) { h.f.put32(REC + 52, 1); }, 4,
         [](scene_rig &h) {
             EXPECT_EQ(h.cmd(7), 11u);
             EXPECT_EQ(h.timer(), 128u);
         }},
        {"4: message 1", 1, 4, [](scene_rig &h) { h.f.put32(REC + 52, 1); }, 5,
         [](scene_rig &h) {
             // Bit 8, which step 0 cleared, is set again as the message goes out.
             EXPECT_EQ(gt_hex(h.f.get16(REG_0EC)), "00000100");
             EXPECT_EQ(h.messages, std::vector<uint32_t>{1});
             EXPECT_EQ(h.timer(), 112u);
         }},
        {"5: a message queued", 1, 5,
         [](scene_rig &h) {
             // While a message is queued the fade must not begin: no level is set and the timer
             // keeps its full 112.
             h.head = 0x8001;
             h.f.put32(REC + 52, 112);
         },
         5,
         [](scene_rig &h) {
             EXPECT_TRUE(h.levels().empty());
             EXPECT_EQ(h.timer(), 112u);
         }},
        {"5: the fade", 1, 5, [](scene_rig &h) { h.f.put32(REC + 52, 112); }, 5,
         [](scene_rig &h) {
             EXPECT_EQ(h.levels(), std::vector<uint32_t>{7});
             EXPECT_EQ(h.timer(), 111u);
         }},
        {"5: the fade ends", 1, 5, [](scene_rig &h) { h.f.put32(REC + 52, 1); }, 6,
         [](scene_rig &h) {
             // The pause comes with the frame that takes the timer to 0, and the timer is then
             // loaded again for the next step.
             EXPECT_EQ(h.count(k0::F_060089BA), 1u);
             EXPECT_EQ(h.cmd(7), 3u);
             EXPECT_EQ(h.timer(), 16u);
         }},
        {"6: the opponent not standing", 1, 6, [](scene_rig &h) { h.f.put32(REC + 52, 1); }, 6,
         [](scene_rig &h) { EXPECT_EQ(h.timer(), 1u); }},
        {"6: standing, the wait counts", 1, 6,
         [](scene_rig &h) {
             h.f.put32(REC + 52, 5);
             // Action 16 alone does not end the scene; it only lets the countdown run.
             h.f.put8(OPP + act::ACTION, 16);
         },
         6,
         [](scene_rig &h) {
             EXPECT_EQ(h.timer(), 4u);
             EXPECT_EQ(h.f.get8(SCENE), 1u);
         }},
        {"6: play begins", 1, 6,
         [](scene_rig &h) {
             h.f.put32(REC + 52, 1);
             h.f.put8(OPP + act::ACTION, 16);
             h.f.put8(OPP + act::LIMITS, 0xC0);
             // Both low bits are set so that the result 1 shows that bit 1 is cleared and bit 0
             // kept.
             h.f.put16(PANEL + 128, 0x0003);
             // The limits are set 0x01400000 to each side of this X: 0x300 - 0x140 = 0x1C0 on the
             // left and 0x300 + 0x140 = 0x440 on the right.
             h.f.put32(CAM + cam::X, 0x03000000);
         },
         7,
         [](scene_rig &h) {
             EXPECT_EQ(h.f.get8(SCENE), 0u);
             EXPECT_EQ(h.count(game::F_060625CC), 1u);
             EXPECT_EQ(h.f.get8(OPP + act::CAMERA_MARK), 1u);
             EXPECT_EQ(h.f.get8(OPP + act::LIMITS), 0u);
             const auto task = calls_to(h.f, game::F_06061B94);
             ASSERT_EQ(task.size(), 1u);
             // The task is made for the opponent, and the flags checked next are those of the
             // block this call returned.
             EXPECT_EQ(task[0].r[4], OPP);
             EXPECT_EQ(h.f.get16(PANEL + 128), 1u);
             EXPECT_EQ(gt_hex(h.f.get32(CAM + cam::LIMIT_L)), "01C00000");
             EXPECT_EQ(gt_hex(h.f.get32(CAM + cam::LIMIT_R)), "04400000");
             const auto track = calls_to(h.f, k0::F_06008714);
             ASSERT_EQ(track.size(), 1u);
             EXPECT_EQ(track[0].r[4], 21u);
         }},
        {"7: nothing", 1, 7, [](scene_rig &h) { h.f.put32(REC + 52, 1); }, 7,
         [](scene_rig &h) { EXPECT_EQ(h.timer(), 1u); }},
    };
    run_steps(rows, sizeof rows / sizeof rows[0]);
}

// Entries inside the routine with the registers each finds, run to the routine's return.
TEST(St242Scenes, EntriesInsideTheRoutine) {
    struct row {
        const char *name;
        uint32_t entry;
        // The eight words are R8 to R14 and PR. An entry with fewer lies inside the pushes, so the
        // routine saves the rest itself.
        int pushed;  // the frame's words already pushed (8 with the locals)
        void (*set)(scene_rig &);
        void (*check)(scene_rig &);
    };
    const row rows[] = {
        {"06099482: R14 pushed", 0x06099482, 1, [](scene_rig &h) { h.f.put32(k0::STORY_FRAMES, 0); },
         [](scene_rig &h) {
             EXPECT_EQ(gt_hex(calls_to(h.f, game::F_06063B00)[0].r[4]), gt_hex(st242::COLOURS_B1));
         }},
        {"0609948E: the end byte in R2", 0x0609948E, 5,
         [](scene_rig &h) {
             // With the end byte at 1 no colours load. R13 is the 1 that phase 0 writes as the
             // next phase, so it has to hold that value on entry.
             h.f.c.r[2] = k0::STORY_END, h.f.c.r[13] = 1;
             h.f.put8(k0::STORY_END, 1);
             h.f.put8(REC + 10, 0);
         },
         [](scene_rig &h) {
             EXPECT_EQ(h.count(game::F_06063B00), 0u);
             EXPECT_EQ(h.f.get8(REC + 10), 1u) << "R13 the phase";
         }},
        {"060994C4: set A's third load", 0x060994C4, 8,
         [](scene_rig &h) {
             // R4 and R5 are already loaded at this point but R6 is not, so the check for 4 below
             // shows that the code after the entry sets it.
             h.f.c.r[4] = st242::COLOURS_A3, h.f.c.r[5] = 0x3CA, h.f.c.r[12] = game::F_06063B00;
         },
         [](scene_rig &h) {
             const auto loads = calls_to(h.f, game::F_06063B00);
             ASSERT_EQ(loads.size(), 1u);
             EXPECT_EQ(gt_hex(loads[0].r[4]), gt_hex(st242::COLOURS_A3));
             EXPECT_EQ(loads[0].r[6], 4u);
         }},
        {"060994FE: the opening's gathering", 0x060994FE, 8,
         [](scene_rig &h) {
             h.f.put8(SCENE, 1);
             // These two replace the general values set for a full frame, because the routine
             // holds the two callees' addresses in them here. The first call is already behind
             // this entry, so only the second may be seen.
             h.f.c.r[11] = game::F_0606261A, h.f.c.r[12] = game::F_060621BC;
         },
         [](scene_rig &h) {
             EXPECT_EQ(h.count(game::F_060621BC), 0u);
             EXPECT_EQ(h.count(game::F_0606261A), 1u);
             EXPECT_EQ(h.f.get8(REC + 10), 1u);
             EXPECT_EQ(h.timer(), 15u);
         }},
        {"06099670: the loads from R3", 0x06099670, 8,
         [](scene_rig &h) {
             h.scene(3, 12);
             // Player 2 takes 0x80 out of 0x00088888, which leaves 0x00088808.
             h.f.put8(k0::STORY_PARTY + 1, 2);
             h.f.c.r[3] = 0xFFFFFFFFu;
         },
         [](scene_rig &h) {
             EXPECT_EQ(gt_hex(h.f.get32(REC + 44)), "00088808");
             EXPECT_EQ(h.f.get8(REC + 8), 1u);
         }},
        {"06099770: the registration with R5", 0x06099770, 8,
         [](scene_rig &h) {
             h.scene(3, 12);
             h.f.put8(REC + 8, 1);
             // The mask at +44 is 0 in this row, so the 0x808 that is registered can only have
             // come from R5.
             h.f.c.r[5] = 0x00000808u;
         },
         [](scene_rig &h) {
             const auto regs = calls_to(h.f, game::F_0606327A);
             ASSERT_EQ(regs.size(), 1u);
             EXPECT_EQ(regs[0].r[4], REC);
             EXPECT_EQ(regs[0].r[5], 0x808u);
             EXPECT_EQ(h.f.get8(REC + 8), 0xFFu);
         }},
        {"060997F2: on to the middle scene", 0x060997F2, 8,
         [](scene_rig &h) {
             h.scene(2, 2);
             h.result[7] = 1;
         },
         [](scene_rig &h) {
             EXPECT_EQ(h.count(st242::F_06099FD4), 7u);
             EXPECT_EQ(h.step(), 3u);
         }},
        {"06099866: the register's top from R3", 0x06099866, 8,
         [](scene_rig &h) {
             h.scene(3, 2);
             h.f.put16(REG_100, 0x7777);
             // R0 is the register's offset and R3 its high byte. Memory holds 0x7777, so a result
             // of 0x121F shows that the high byte came from R3.
             h.f.c.r[0] = 0x100, h.f.c.r[3] = 0x1200;
         },
         [](scene_rig &h) {
             EXPECT_EQ(gt_hex(h.f.get16(REG_100)), "0000121F");
             EXPECT_EQ(h.timer(), 48u);
             EXPECT_EQ(h.step(), 3u);
         }},
        {"0609996C: T set gives message 3", 0x0609996C, 8,
         [](scene_rig &h) {
             h.scene(3, 6);
             // The comparison of the scores is already done at this entry. Both score fields are 0
             // in either row, so T alone decides the message.
             h.f.c.t = 1;
         },
         [](scene_rig &h) {
             EXPECT_EQ(h.messages, std::vector<uint32_t>{3});
             EXPECT_EQ(h.step(), 7u);
         }},
        {"0609996C: T clear gives message 5", 0x0609996C, 8,
         [](scene_rig &h) {
             h.scene(3, 6);
             h.f.c.t = 0;
         },
         [](scene_rig &h) { EXPECT_EQ(h.messages, std::vector<uint32_t>{5}); }},
        {"06099AF0: T clear waits", 0x06099AF0, 8,
         [](scene_rig &h) {
             h.scene(3, 11);
             // T is the result of the ramp test. The ramp's halfword is 0 in both rows, so a step
             // that holds here is held by T and not by memory.
             h.f.c.t = 0;
         },
         [](scene_rig &h) {
             EXPECT_EQ(h.step(), 11u);
             EXPECT_EQ(h.f.get8(k0::STORY_END), 0u);
         }},
        {"06099AF0: T set paints", 0x06099AF0, 8,
         [](scene_rig &h) {
             h.scene(3, 11);
             h.f.c.t = 1;
         },
         [](scene_rig &h) {
             EXPECT_EQ(h.step(), 12u);
             EXPECT_EQ(h.f.get16(k0::COLOURS + 100), 0x5210u);
         }},
        {"06099B48: the last stores from R0-R3", 0x06099B48, 8,
         [](scene_rig &h) {
             h.scene(3, 11);
             // The values and addresses of the last stores are all in registers by now. Only the
             // low byte of R3 is stored, which is the 0xFE found in the end byte.
             h.f.c.r[0] = 12, h.f.c.r[1] = k0::STORY_END, h.f.c.r[2] = k0::AVAILABLE + 65;
             h.f.c.r[3] = 0xFFFFFFFEu;
         },
         [](scene_rig &h) {
             EXPECT_EQ(h.step(), 12u);
             EXPECT_EQ(h.f.get8(k0::AVAILABLE + 65), 1u);
             EXPECT_EQ(h.f.get8(k0::STORY_END), 0xFEu);
             EXPECT_EQ(h.cmd(1), 0u) << "the commands are before it";
         }},
        {"06099EC8: the opening's countdown", 0x06099EC8, 8,
         [](scene_rig &h) {
             h.scene(1, 3);
             h.f.put32(REC + 52, 1);
         },
         [](scene_rig &h) {
             EXPECT_EQ(h.cmd(7), 11u);
             EXPECT_EQ(h.timer(), 128u);
             EXPECT_EQ(h.step(), 4u);
             EXPECT_EQ(h.count(st242::F_06099FD4), 0u) << "past the pass";
         }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        scene_rig h;
        // The frame as the routine pushed it: the saves' words, then the locals when PR is in.
        for (int k = 0; k < w.pushed; ++k) h.f.push_arg(0xA5A50000u + k);
        if (w.pushed == 8) {
            // Three words of locals lie below the saves. They are cleared so that an entry does
            // not depend on what was on the stack.
            h.f.c.r[15] -= 12;
            for (int k = 0; k < 3; ++k) h.f.put32(h.f.c.r[15] + 4 * k, 0);
        }
        const uint32_t sp = h.f.c.r[15];
        h.f.c.r[4] = REC;
        // From here on the routine expects its long-lived addresses and the constants 0 and 1 in
        // R8 to R14. The row's settings run afterwards and may replace them.
        if (w.pushed == 8) {
            h.f.c.r[14] = REC, h.f.c.r[8] = SCENE, h.f.c.r[9] = CAM, h.f.c.r[10] = k0::STORY_ACTORS;
            h.f.c.r[11] = k0::ZFX2_SHADOW, h.f.c.r[12] = 0, h.f.c.r[13] = 1;
        }
        w.set(h);
        h.f.run_raw(w.entry);
        // With a full frame the return goes through the saved word. With a shorter one PR is still
        // live, so the routine saves it and returns to the fixture's sentinel.
        EXPECT_EQ(gt_hex(h.f.c.next), w.pushed == 8 ? "A5A50007" : gt_hex(SH2_SENTINEL_PR))
            << "returns through the frame's PR";
        // A full frame gives back 8 * 4 + 12 = 44 bytes. Otherwise only the words pushed here
        // count, since the routine balances its own pushes.
        EXPECT_EQ(gt_hex(h.f.c.r[15]), gt_hex(sp + (w.pushed == 8 ? 44 : 4 * w.pushed)));
        w.check(h);
    }
}

}  // namespace
