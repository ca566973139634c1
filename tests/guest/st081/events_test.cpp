// The frame hook: its phase step, the order of the three event scripts and their command steps, then
// each event's steps, the fades, and the entries inside the routine.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/st081/st081.h"
#include "st081_rig.h"

namespace {

// Offsets used throughout these tests: +10 the phase, +11 the step, +12 one command byte per slot,
// +52 the frame counter, +56 and +68 the camera's target and its centre, +76 the window's target
// half-width, +80 one word per slot, +156 the saved X. The word array runs into the saved X at
// slot 19 (80 + 4 * 19 = 156), so value() only makes sense up to slot 18, the highest slot whose
// value is tested here.
constexpr uint32_t REC = 0x060C3000u;    // the event record
constexpr uint32_t SLOT0 = 0x060C4000u;  // the actors of slots 0, 7 and 18, and the spawned one
constexpr uint32_t SLOT7 = 0x060C4200u;
constexpr uint32_t SLOT18 = 0x060C4400u;
constexpr uint32_t SPAWNED = 0x060C4600u;
constexpr uint32_t EFFECT = 0x060C4800u;  // the display-effect task
constexpr uint32_t TASK = 0x060C4A00u;    // the display task of step 11's actor
constexpr uint32_t CONT[] = {st081::F_0609996C, st081::F_06099AF0, st081::F_06099B48, st081::F_06099BCA};

// A guest with the hook's surroundings stubbed. The tests seed the record through at() and the
// fields below, run one frame(), then read back the record and the recorded calls. The stubs
// capture `this`, so a rig must stay where it was constructed: a copy would still answer from the
// original's fields.
struct hook_rig {
    guest_fixture f{&st081_module};
    std::map<uint32_t, uint32_t> result;  // the command step's result per slot (default 0)
    uint32_t busy = 0, queue = 0, running = 0, occupied = 0, player2 = 0;
    std::vector<call_rec> cont;  // the continuations reached

    hook_rig() {
        f.fill(REC, REC + 256, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        // One fill clears the page from 0x060C4000 to 0x060C4FFF, which holds the slot actors, the
        // spawned actor, the effect task and the display task. A new record placed outside that
        // page needs its own fill.
        f.fill(SLOT0, SLOT0 + 0x1000, 0);
        // The actor table has one pointer per slot, so slot 7 is at 4 * 7 = 28 and slot 18 at 4 *
        // 18 = 72. Slots left at 0 count as empty.
        f.put32(k0::STORY_ACTORS + 0, SLOT0);
        f.put32(k0::STORY_ACTORS + 28, SLOT7);
        f.put32(k0::STORY_ACTORS + 72, SLOT18);
        // Entry n gives the slot of character n + 1, so by default each character sits in the slot
        // of its own number. Tests that must tell slot from character overwrite an entry;
        // character 2's is at +4.
        for (uint32_t n = 0; n < 5; ++n) f.put32(game::FIXED_SLOTS + 4 * n, 1 + n);
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        f.put8(k0::STORY_EVENT, 0);
        f.put8(k0::STORY_WAVES, 0);
        f.put8(k0::DIFFICULTY, 0);
        f.put8(game::SPAWN + 1, 0x55);  // the spawn request's flags as another user left them
        // Byte offsets from MODE2_BASE, one halfword for each of steps 0 to 11. They are data in
        // the image that the hook reads to choose event 2's step, so without them no step of that
        // event would be found.
        const int16_t offs[] = {72, 106, 204, 412, 452, 482, 510, 588, 618, 650, 712, 762};
        for (int i = 0; i < 12; ++i)
            f.put16(st081::MODE2_STEPS + 2 * i, (uint16_t)offs[i]);  // event 2's steps
        // The command step answers by the slot in R4. Slots a test has not named give 0, which the
        // scripts read as not done; a result of 1 is what they wait for.
        f.stub(st081::F_06099E9C, [this](sh2_ctx &c) {
            auto it = result.find(c.r[4]);
            c.r[0] = it == result.end() ? 0 : it->second;
        });
        // These stubs read the rig's fields at the time of the call, so a test may set them after
        // construction and before frame().
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = busy; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue; });
        f.stub(game::F_06062568, [this](sh2_ctx &c) { c.r[0] = running; });
        f.stub(game::F_0606352A, [this](sh2_ctx &c) { c.r[0] = occupied; });
        f.stub(game::F_06062588, [this](sh2_ctx &c) { c.r[0] = player2; });
        // Each spawn returns the same actor, so a check on SPAWNED sees the combined writes of a
        // step's spawns and cannot tell which of them made a write.
        f.stub_ret(game::F_060620F6, SPAWNED);
        f.stub_ret(game::F_06061B94, TASK);
        for (uint32_t a : {game::F_06064B84, game::F_06064BAA, game::F_060621BC, game::F_0606261A,
                           game::F_060626F0, game::F_060625CC, game::F_0606C5F0, game::F_06062452,
                           k0::F_06008714, k0::F_060086D4, k0::F_060089BA})
            f.stub(a);
        // A continuation runs its ending elsewhere; here it only pops the hook's frame and returns.
        for (uint32_t a : CONT)
            f.stub(a, [this](sh2_ctx &c) {
                // The newest call record is the one for this continuation, and it holds the
                // registers at entry. It is copied before the registers are restored below,
                // because the tests check what the hook hands over in R0, R2, R3 and R4.
                cont.push_back(f.calls.back());
                // Undoes the hook's frame: 8 bytes of locals, then PR, then R8 to R14 in rising
                // order. R8 is at 4 * (8 - 7) = 4 and R14 at 28, so the eight words take 32 bytes.
                // Popping a different size would return to a wrong address with the caller's
                // registers lost.
                c.r[15] += 8;
                c.pr = f.get32(c.r[15]);
                for (int r = 8; r <= 14; ++r) c.r[r] = f.get32(c.r[15] + 4 * (r - 7));
                c.r[15] += 32;
                c.next = c.pr;
            });
    }
    void frame() {
        f.c.r[4] = REC;
        f.run(st081::F_060994B4);
    }
    // Event `mode` at step `step`, its phase past the phase step's tests.
    void at(uint8_t mode, uint8_t step) {
        // Phase 3 is used because the phase step leaves it alone whatever the wave byte or slot
        // 7's action say, as the PhaseStep rows show. The frame then runs just the chosen script
        // at the chosen step.
        f.put8(k0::STORY_EVENT, mode);
        f.put8(REC + 10, 3);
        f.put8(REC + 11, step);
    }
    uint8_t cmd(uint32_t slot) { return f.get8(REC + 12 + slot); }
    uint32_t value(uint32_t slot) { return f.get32(REC + 80 + 4 * slot); }
    uint32_t field(uint32_t off) { return f.get32(REC + off); }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
    // The command step's calls as {slot, speaker}.
    std::vector<std::pair<uint32_t, uint32_t>> steps() const {
        // Collects R4 and R6 in call order, so comparing the result checks the order as well as
        // the set. On the way it checks that each call got the event record in R5.
        std::vector<std::pair<uint32_t, uint32_t>> v;
        for (const call_rec &c : calls_to(f, st081::F_06099E9C)) {
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(REC));
            v.push_back({c.r[4], c.r[6]});
        }
        return v;
    }
};

// One frame per row, covering the start conditions of the three events: phase 0 starts event 1
// unconditionally, phase 1 waits for the wave byte, phase 2 for slot 7's action. A start moves the
// phase on by one and sets the event byte; rows that must not start leave both as they were.
TEST(St081Hook, PhaseStep) {
    struct row {
        const char *name;
        uint8_t phase, mode;
        uint32_t running;
        uint8_t waves;
        uint32_t occupied;
        uint8_t action;  // slot 7's action
        bool slot7;
        uint8_t phase_after, mode_after;
    };
    // The wave byte is compared as a signed value: 2 and 5 start event 2, while 0xFF is -1 and
    // does not. The action 114 rows show that slot 7's action counts in phase 2 but not in phase
    // 1.
    const row rows[] = {
        {"phase 0 starts event 1", 0, 0, 0, 0, 0, 0, true, 1, 1},
        {"phase 0 whatever runs", 0, 2, 1, 0, 0, 0, true, 1, 1},
        {"phase 1: event 2", 1, 0, 0, 2, 0, 0, true, 2, 2},
        {"phase 1: wave byte 5", 1, 0, 0, 5, 0, 0, true, 2, 2},
        {"phase 1: an event runs", 1, 0, 1, 2, 0, 0, true, 1, 0},
        {"phase 1: wave byte 1", 1, 0, 0, 1, 0, 0, true, 1, 0},
        {"phase 1: wave byte 0xFF is below 2", 1, 0, 0, 0xFF, 0, 0, true, 1, 0},
        {"phase 1: slots 8 to 31 occupied", 1, 0, 0, 2, 1, 0, true, 1, 0},
        {"phase 1: action 114 does nothing", 1, 0, 0, 0, 0, 114, true, 1, 0},
        {"phase 2: action 114 starts event 3", 2, 0, 0, 0, 0, 114, true, 3, 3},
        {"phase 2: action 113", 2, 0, 0, 0, 0, 113, true, 2, 0},
        {"phase 2: an event runs", 2, 0, 1, 0, 0, 114, true, 2, 0},
        {"phase 2: slot 7 empty", 2, 0, 0, 0, 0, 114, false, 2, 0},
        {"phase 3 stays", 3, 0, 0, 2, 0, 114, true, 3, 0},
        {"phase 0x80 stays", 0x80, 0, 0, 2, 0, 114, true, 0x80, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig r;
        r.f.put8(REC + 10, w.phase);
        r.f.put8(k0::STORY_EVENT, w.mode);
        r.running = w.running, r.occupied = w.occupied;
        r.f.put8(k0::STORY_WAVES, w.waves);
        // A nonzero half-width, so that phase 0's clearing of it can be seen; the fill in the
        // constructor would otherwise make that check pass by itself.
        r.f.put32(REC + 76, 0x99);
        r.f.put8(SLOT7 + act::ACTION, w.action);
        if (!w.slot7) r.f.put32(k0::STORY_ACTORS + 28, 0);
        // The script of an event started in this frame also runs in this frame. A step number
        // beyond its last keeps its steps from writing the counter and the camera target, which
        // are checked below as the phase step's own results.
        r.f.put8(REC + 11, 0x20);  // past every script's last step
        r.frame();
        EXPECT_EQ(r.f.get8(REC + 10), w.phase_after);
        // mode_after counts only in rows where the phase changes. In the others the event byte
        // must still hold what the row put there.
        const uint8_t mode = w.phase != w.phase_after ? w.mode_after : w.mode;
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), mode);
        const bool started = w.phase != w.phase_after;
        // Both routines run exactly once per start and not at all otherwise, each with the record
        // in R4, whichever event is started.
        EXPECT_EQ(r.count(game::F_060621BC), started ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606261A), started ? 1u : 0u);
        if (started) {
            EXPECT_EQ(gt_hex(calls_to(r.f, game::F_060621BC)[0].r[4]), gt_hex(REC));
            EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606261A)[0].r[4]), gt_hex(REC));
        }
        if (w.phase == 0) {
            EXPECT_EQ(gt_hex(r.field(56)), "05000000");
            EXPECT_EQ(r.field(76), 0u) << "the window's target half-width";
            EXPECT_EQ(r.count(game::F_060626F0), 1u);
            // Phase 0 does not even ask whether an event is running, which is why the row with
            // event 2 already set still starts event 1.
            EXPECT_EQ(r.count(game::F_06062568), 0u);
        }
        if (w.phase_after == 3 && w.phase == 2) {
            // Starting event 3 also puts slot 7's actor into action 101, motion 1, and loads the
            // counter with 112, the value from which event 3's step 0 fades the music.
            EXPECT_EQ(r.f.get8(SLOT7 + act::ACTION), 101u);
            EXPECT_EQ(r.f.get8(SLOT7 + act::MOTION), 1u);
            EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606C5F0).at(0).r[4]), gt_hex(SLOT7));
            EXPECT_EQ(r.field(52), 112u);
        }
        // The occupancy question is asked only once no event runs and the signed wave byte is at
        // least 2. It covers slots 8 to 31, so the characters' slots and slot 7 do not hold event
        // 2 back.
        if (w.phase == 1 && !w.running && (int8_t)w.waves >= 2) {
            const auto n = calls_to(r.f, game::F_0606352A);
            ASSERT_EQ(n.size(), 1u);
            EXPECT_EQ(n[0].r[4], 8u);
            EXPECT_EQ(n[0].r[5], 31u);
        }
    }
}

// The mode byte picks the script, tested 3, 2, 1; each script steps its actors first.
TEST(St081Hook, ScriptsAndTheirCommandSteps) {
    using steps = std::vector<std::pair<uint32_t, uint32_t>>;
    // The pairs are {slot, speaker}. Each script starts with these six; the actors stepped after
    // them get speaker 0xFF. Event 3 makes 7 calls, event 2 makes 10 and event 1 makes 14.
    const steps chars = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    steps m3 = chars, m2 = chars, m1 = chars;
    m3.push_back({7, 0xFF});
    // Event 2's order is 7, 18, 13, 14, not rising. It is part of what is checked, since the pairs
    // are compared in sequence.
    for (uint32_t s : {7u, 18u, 13u, 14u}) m2.push_back({s, 0xFF});
    for (uint32_t s = 8; s <= 15; ++s) m1.push_back({s, 0xFF});
    struct row {
        const char *name;
        uint8_t mode;
        steps want;
    };
    const row rows[] = {{"event 3", 3, m3}, {"event 2", 2, m2},          {"event 1", 1, m1},
                        {"none", 0, {}},    {"mode 4 runs none", 4, {}}, {"mode 0xFF runs none", 0xFF, {}}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig r;
        r.at(w.mode, 0x20);
        r.f.put32(game::FIXED_SLOTS + 4, 9);  // character 2 in slot 9
        r.frame();
        // The row is const, so the expectation is patched in a copy. Only the pair {2, 2} changes,
        // to {9, 2}: the slot comes from the table while the speaker stays the character's number.
        // Under event 1, slot 9 is then stepped twice, once as character 2 and once with speaker
        // 0xFF.
        steps want = w.want;
        for (auto &[slot, who] : want)
            if (slot == 2 && who == 2) slot = 9;
        EXPECT_EQ(r.steps(), want);
    }
}

// The first frame starts event 1 and runs its step 0 in the same frame: the eight spawns.
TEST(St081Hook, FirstFrameSpawnsTheOpening) {
    hook_rig r;
    // The cleared record is already at phase 0, step 0, so nothing needs seeding. The phase step
    // sets the event byte first and the script test follows in the same call, which is what lets
    // step 0 run at once.
    r.frame();
    const auto spawns = calls_to(r.f, game::F_060620F6);
    ASSERT_EQ(spawns.size(), 8u);
    for (uint32_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // Slots 8 to 12 get kind 15 and slots 13 to 15 kind 20. R6 is the X position and R7 the Z
        // position, both 0 for the opening's actors.
        EXPECT_EQ(spawns[i].r[4], i < 5 ? 15u : 20u);
        EXPECT_EQ(spawns[i].r[5], 8 + i);
        EXPECT_EQ(spawns[i].r[6], 0u);
        EXPECT_EQ(spawns[i].r[7], 0u);
    }
    for (uint32_t s = 8; s <= 15; ++s) EXPECT_EQ(r.cmd(s), 5u);
    // The request block is shared by the spawns, so these checks see what it holds after the
    // eighth one. The flags byte was seeded with 0x55, hence a 0 here proves that the step clears
    // what an earlier user left.
    EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u);
    EXPECT_EQ(r.f.get8(game::SPAWN + 6), 20u);
    EXPECT_EQ(r.f.get16(game::SPAWN + 8), 0x0109u);
    EXPECT_EQ(r.f.get8(REC + 11), 1u);
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
}

// Event 1's steps, one frame each.
TEST(St081Hook, OpeningSteps) {
    struct row {
        const char *name;
        uint8_t step;
        int32_t timer;
        int16_t ramp;
        uint32_t busy;
        int32_t target, centre;
        uint8_t next;
    };
    const row rows[] = {
        {"1: the ramp still runs", 1, 0, 3, 0, 0, 0, 1},
        {"1: the ramp has run out", 1, 0, 0, 0, 0, 0, 2},
        {"2: counting", 2, 2, 0, 0, 0, 0, 2},
        {"2: the count's last frame", 2, 1, 0, 0, 0, 0, 3},
        {"3: the count's last frame", 3, 1, 0, 0, 0x05000000, 0, 4},
        {"4: the camera on its way", 4, 0, 0, 0, 0x100, 0x101, 4},
        {"4: arrived", 4, 0, 0, 0, 0x100, 0x100, 5},
        {"5: busy", 5, 0, 0, 1, 0, 0, 5},
        {"5: idle", 5, 0, 0, 0, 0, 0, 6},
        {"6: counting", 6, 5, 0, 0, 0, 0, 6},
        {"6: the end", 6, 1, 0, 0, 0, 0, 7},
        {"7 does nothing", 7, 1, 0, 0, 0, 0, 7},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig r;
        r.at(1, w.step);
        r.f.put32(REC + 52, (uint32_t)w.timer);
        // The ramp is a halfword in the effect task, which the hook finds through
        // DISPLAY_EFFECT_PTR. Step 1 holds while it is nonzero.
        r.f.put16(EFFECT + 12, (uint16_t)w.ramp);
        r.busy = w.busy;
        r.f.put32(REC + 56, (uint32_t)w.target);
        r.f.put32(REC + 68, (uint32_t)w.centre);
        r.frame();
        EXPECT_EQ(r.f.get8(REC + 11), w.next);
        const bool moved = w.next != w.step;
        if (w.step == 2 || w.step == 3 || w.step == 6) {
            // Steps 2, 3 and 6 count down once per frame and move on when the count reaches 0.
            // Step 2 then reloads it for step 3, so a counter of 1 reads 128 afterwards; in steps
            // 3 and 6 it reads 0.
            EXPECT_EQ((int32_t)r.field(52), moved && w.step == 2 ? 128 : w.timer - 1);
        }
        if (!moved) continue;
        switch (w.step) {
        case 1:
            for (uint32_t s = 8; s <= 12; ++s) EXPECT_EQ(r.cmd(s), 8u);
            EXPECT_EQ(r.field(52), 128u);
            break;
        case 2: {
            // One word per slot from slot 8 on: slot 10, for instance, gets v[2] = 48. The word
            // goes with the command given in the same step, 9 for slots 8 to 12 and 11 for slots
            // 13 to 15.
            const uint32_t v[] = {64, 40, 48, 72, 56, 1, 64, 24};
            for (uint32_t s = 8; s <= 15; ++s) {
                EXPECT_EQ(r.value(s), v[s - 8]) << s;
                EXPECT_EQ(r.cmd(s), s <= 12 ? 9u : 11u) << s;
            }
            break;
        }
        case 3:
            for (uint32_t s = 0; s <= 2; ++s) EXPECT_EQ(r.cmd(s), 5u);
            // Step 3 sets the camera's new target and step 4 waits until the centre equals it. A
            // centre off by one, 0x101 against 0x100, still holds step 4.
            EXPECT_EQ(gt_hex(r.field(56)), "02C00000");
            break;
        case 4:
            for (uint32_t s = 0; s <= 2; ++s) EXPECT_EQ(r.cmd(s), 6u);
            break;
        case 5:
            for (uint32_t s = 8; s <= 12; ++s) EXPECT_EQ(r.cmd(s), 9u);
            EXPECT_EQ(r.field(52), 40u);
            break;
        case 6:
            EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
            // 0xFF is below 2 in the signed test of phase 1, so event 2 cannot start right after
            // the opening; the wave byte has to change first.
            EXPECT_EQ(r.f.get8(k0::STORY_WAVES), 0xFFu);
            EXPECT_EQ(gt_hex(calls_to(r.f, game::F_060625CC).at(0).r[4]), gt_hex(REC));
            break;
        }
    }
}

// The fades of events 2 and 3: the level from the counter before the count, the pause in the frame in
// which the count reaches 0, then the idle test in that frame.
TEST(St081Hook, MusicFades) {
    struct row {
        const char *name;
        uint8_t mode, step;
        int32_t timer;
        uint32_t busy;
        int level;  // -1: none set
        bool paused, tested;
        uint8_t next;
    };
    // The level is the counter divided by 16, rounded down, taken before the decrement: 112 gives
    // 7, 111 gives 6, 16 gives 1 and 1 gives 0. A counter at 0 or below, such as -5, sets no level
    // and does not count, so the idle test can wait for many frames without repeating the pause.
    const row rows[] = {
        {"event 3 at 112: level 7", 3, 0, 112, 0, 7, false, false, 0},
        {"event 3 at 111: level 6", 3, 0, 111, 0, 6, false, false, 0},
        {"event 3 at 16: level 1", 3, 0, 16, 0, 1, false, false, 0},
        {"event 3 at 1: level 0, the pause, the test", 3, 0, 1, 0, 0, true, true, 1},
        {"event 3 at 1, busy: paused, waits", 3, 0, 1, 1, 0, true, true, 0},
        {"event 3 at 0: only the test", 3, 0, 0, 1, -1, false, true, 0},
        {"event 2 at 112: level 7", 2, 1, 112, 0, 7, false, false, 1},
        {"event 2 at 1: the pause, then the rest", 2, 1, 1, 0, 0, true, true, 1},
        {"event 2 at -5: only the test", 2, 1, -5, 1, -1, false, true, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig r;
        r.at(w.mode, w.step);
        r.f.put32(REC + 52, (uint32_t)w.timer);
        r.busy = w.busy;
        r.frame();
        const auto lv = calls_to(r.f, k0::F_060086D4);
        ASSERT_EQ(lv.size(), w.level < 0 ? 0u : 1u);
        if (w.level >= 0) {
            EXPECT_EQ(lv[0].r[4], (uint32_t)w.level);
            EXPECT_EQ(lv[0].r[5], (uint32_t)w.level);
            // When event 3's step 0 ends, the counter is reloaded with 8 for step 1. In the other
            // rows that set a level it is simply one less, including event 2 at 1, which is left
            // at 0.
            EXPECT_EQ((int32_t)r.field(52), w.mode == 3 && w.next == 1 ? 8 : w.timer - 1);
        } else {
            EXPECT_EQ((int32_t)r.field(52), w.timer) << "no count once it is out";
        }
        EXPECT_EQ(r.count(k0::F_060089BA), w.paused ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_060624B0), w.tested ? 1u : 0u);
        if (w.mode == 2) {
            // Event 2's step 1 ends in a continuation that is stubbed here, so its rows expect the
            // step byte to stay 1 even when the step is over; reaching the continuation is the
            // sign that it ended.
            EXPECT_EQ(r.cont.size(), w.tested && !w.busy ? 1u : 0u) << "busy: no step end";
        }
        if (w.mode == 2 && w.tested && !w.busy) {
            ASSERT_EQ(r.cont.size(), 1u);
            EXPECT_EQ(gt_hex(r.cont[0].addr), gt_hex(st081::F_0609996C));
            // What the continuation relies on: 12 in R0 and the address of the command bytes in
            // R4. The two words at 0x0609788C and 0x06097890, the camera limits, are already
            // written by then.
            EXPECT_EQ(r.cont[0].r[0], 12u);
            EXPECT_EQ(gt_hex(r.cont[0].r[4]), gt_hex(REC + 12));
            EXPECT_EQ(gt_hex(r.f.get32(0x0609788C)), "00800000");
            EXPECT_EQ(gt_hex(r.f.get32(0x06097890)), "40000000");
        }
        EXPECT_EQ(r.f.get8(REC + 11), w.next);
    }
}

// Event 2's other steps, one frame each, through the module's step table.
TEST(St081Hook, SecondEventSteps) {
    struct row {
        const char *name;
        uint8_t step;
        int32_t timer, target, centre, saved;
        uint32_t busy, queue, r7, r18;
        int32_t x0;  // slot 0's X
        uint8_t next;
        uint32_t cont;  // the continuation reached (0: none)
    };
    // Rows with a continuation keep their step number, because the stub returns to the hook's
    // caller. The queue rows show that only the low 16 bits of the result count: 0x13 holds the
    // step, while 0x00130000 and 0xFFFF0000 pass as empty. The slot results must be exactly 1, so
    // 2 and 0xFFFFFFFF both mean not done.
    const row rows[] = {
        {"0: busy", 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},
        {"0: idle", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
        {"2: fallen back", 2, 0, 0x01000000, 0, 0x03000000, 0, 0, 0, 0, 0x00700000, 2, 0},
        {"2: follows, short of the saved X", 2, 0, 0x01000000, 0, 0x03000000, 0, 0, 0, 0, 0x02000000, 2, 0},
        {"2: reaches the saved X", 2, 0, 0x01000000, 0, 0x03000000, 0, 0, 0, 0, 0x02800000, 3, 0},
        {"3: counting", 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0},
        {"3: the count's last frame", 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0},
        {"4: arrived", 4, 0, 5, 5, 0, 0, 0, 0, 0, 0, 5, 0},
        {"4: on its way", 4, 0, 5, 6, 0, 0, 0, 0, 0, 0, 4, 0},
        {"5: idle", 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0},
        {"5: busy", 5, 0, 0, 0, 0, 1, 0, 0, 0, 0, 5, 0},
        {"7: on its way", 7, 0, 9, 8, 0, 0, 0, 0, 0, 0, 7, 0},
        {"10: on its way", 10, 0, 0x777, 0x776, 0, 0, 0, 0, 0, 0, 10, 0},
        {"11: a message queued", 11, 0, 0, 0, 0, 0, 1, 0, 0, 0, 11, 0},
        {"6: a message queued", 6, 0, 0, 0, 0, 0, 0x13, 0, 0, 0, 6, 0},
        {"6: the queue's high half only: empty", 6, 0, 0, 0, 0, 0, 0x00130000, 0, 0, 0, 6, st081::F_06099AF0},
        {"6: queue empty", 6, 0, 0, 0, 0, 0, 0xFFFF0000, 0, 0, 0, 6, st081::F_06099AF0},
        {"7: arrived", 7, 0, 9, 9, 0, 0, 0, 0, 0, 0, 8, 0},
        {"8: slot 7 not done", 8, 0, 0x123, 0, 0, 0, 0, 2, 0, 0, 8, 0},
        {"8: slot 7 done", 8, 0, 0x123, 0, 0, 0, 0, 1, 0, 0, 9, 0},
        {"9: slot 18 not done", 9, 64, 0, 0, 0, 0, 0, 0, 0xFFFFFFFF, 0, 9, 0},
        {"9: slot 18 done", 9, 64, 0, 0, 0, 0, 0, 0, 1, 0, 9, st081::F_06099B48},
        {"10: arrived", 10, 0, 0x777, 0x777, 0, 0, 0, 0, 0, 0, 11, 0},
        {"11: queue empty", 11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 11, st081::F_06099BCA},
        {"12 runs nothing", 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12, 0},
        {"0x80 runs nothing", 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig r;
        r.at(2, w.step);
        r.f.put32(REC + 52, (uint32_t)w.timer);
        r.f.put32(REC + 56, (uint32_t)w.target);
        r.f.put32(REC + 68, (uint32_t)w.centre);
        // The saved X ends step 2: the step is over once the camera target reaches it. Step 8
        // stores the current target in the same word.
        r.f.put32(REC + 156, (uint32_t)w.saved);
        r.f.put32(SLOT0 + act::X, (uint32_t)w.x0);
        // Slot 18's actor gives step 6 its spawn position: 0x04000000 + 0x00200000 = 0x04200000
        // for the new actor of slot 7.
        r.f.put32(SLOT18 + act::X, 0x04000000);
        r.f.put8(REC + 12 + 7, 0x33);
        r.f.put32(0x06097894, 0x01234000);
        r.busy = w.busy, r.queue = w.queue;
        r.result[7] = w.r7, r.result[18] = w.r18;
        r.frame();
        EXPECT_EQ(r.f.get8(REC + 11), w.next);
        ASSERT_EQ(r.cont.size(), w.cont ? 1u : 0u);
        if (w.cont) {
            EXPECT_EQ(gt_hex(r.cont[0].addr), gt_hex(w.cont));
        }
        switch (w.step) {
        case 0:
            if (w.next == 1) {
                for (uint32_t s = 0; s <= 2; ++s) EXPECT_EQ(r.cmd(s), 6u);
                // Loads the fade of step 1, which therefore begins at level 112 / 16 = 7.
                EXPECT_EQ(r.field(52), 112u);
            }
            break;
        case 2: {
            // The target is slot 0's X plus 0x00800000, unless that would move it back. X
            // 0x00700000 gives 0x00F00000, below 0x01000000, so the target stays. X 0x02000000
            // gives 0x02800000, which is taken but is short of the saved 0x03000000. X 0x02800000
            // gives exactly 0x03000000 and ends the step.
            const int32_t v = w.x0 + 0x00800000;
            EXPECT_EQ((int32_t)r.field(56), v < w.target ? w.target : v) << "the target only moves forward";
            const auto sp = calls_to(r.f, game::F_060620F6);
            if (w.next != 3) {
                EXPECT_TRUE(sp.empty());
                break;
            }
            EXPECT_EQ(calls_to(r.f, game::F_06064BAA).at(0).r[4], 0u);
            ASSERT_EQ(sp.size(), 3u);
            const uint32_t kinds[] = {10, 20, 20}, slots[] = {18, 13, 14};
            // Positions are relative to the new target, not to slot 0: with the target at
            // 0x03000000, slot 18's actor starts at 0x04800000 and the other two at 0x04000000.
            // Those two share their X and differ in Z.
            const uint32_t xs[] = {(uint32_t)v + 0x01800000, (uint32_t)v + 0x01000000,
                                   (uint32_t)v + 0x01000000};
            const uint32_t zs[] = {0, 0, 0x00300000};
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(sp[i].r[4], kinds[i]);
                EXPECT_EQ(sp[i].r[5], slots[i]);
                EXPECT_EQ(gt_hex(sp[i].r[6]), gt_hex(xs[i]));
                EXPECT_EQ(sp[i].r[7], zs[i]);
            }
            EXPECT_EQ(r.f.get8(SPAWNED + 116), 0xFFu);
            EXPECT_EQ(r.f.get8(SPAWNED + act::FACING), 1u);
            EXPECT_EQ(r.value(13), 16u);
            EXPECT_EQ(r.value(14), 20u);
            EXPECT_EQ(r.cmd(13), 17u);
            EXPECT_EQ(r.cmd(14), 17u);
            for (uint32_t s = 0; s <= 2; ++s) EXPECT_EQ(r.cmd(s), 1u);
            EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u);
            EXPECT_EQ(r.f.get8(game::SPAWN + 6), 1u);
            EXPECT_EQ(r.f.get16(game::SPAWN + 8), 0u);
            EXPECT_EQ(r.field(52), 64u);
            break;
        }
        case 3:
            if (w.next == 4) {
                const auto pl = calls_to(r.f, k0::F_06008714);
                ASSERT_EQ(pl.size(), 1u);
                EXPECT_EQ(pl[0].r[4], 5u);
                EXPECT_EQ(pl[0].r[5], 15u);
                EXPECT_EQ(gt_hex(r.field(56)), "03C00000");
            }
            break;
        case 6:
            if (w.cont) {
                const auto sp = calls_to(r.f, game::F_060620F6);
                ASSERT_EQ(sp.size(), 1u);
                EXPECT_EQ(sp[0].r[4], 24u);
                EXPECT_EQ(sp[0].r[5], 7u);
                EXPECT_EQ(gt_hex(sp[0].r[6]), "04200000");
                // The spawn's return address is the continuation's own entry, so the spawn's R0
                // reaches the continuation untouched. Code added between the two would have to
                // preserve R0.
                EXPECT_EQ(gt_hex(sp[0].pr), "06099AF0");
                EXPECT_EQ(gt_hex(r.cont[0].r[0]), gt_hex(SPAWNED)) << "R0 = the new actor";
                EXPECT_EQ(r.cmd(18), 3u);
                EXPECT_EQ(gt_hex(r.field(60)), "00010000");
                EXPECT_EQ(r.f.get8(game::SPAWN + 6), 30u);
                EXPECT_EQ(r.f.get16(game::SPAWN + 8), 0x16u);
            }
            break;
        case 4:
            // The waiting rows matter too: a command byte must stay 0 until the camera has
            // arrived, or the party would move early.
            for (uint32_t sl = 0; sl <= 2; ++sl) EXPECT_EQ(r.cmd(sl), w.next == 5 ? 6u : 0u) << sl;
            break;
        case 5:
            EXPECT_EQ(r.cmd(0), 0u);
            for (uint32_t sl = 1; sl <= 2; ++sl) EXPECT_EQ(r.cmd(sl), w.next == 6 ? 13u : 0u) << sl;
            break;
        case 7:
            if (w.next == 8) {
                EXPECT_EQ(calls_to(r.f, game::F_06064B84).at(0).r[4], 13u);
                EXPECT_EQ(r.cmd(7), 18u);
            }
            break;
        case 8:
            if (w.next == 9) {
                EXPECT_EQ(r.cmd(7), 21u);
                EXPECT_EQ(r.cmd(18), 22u);
                // The camera target of this moment is kept in the saved X, and the counter is
                // loaded for step 9, which counts only when slot 18's actor is done.
                EXPECT_EQ(r.field(156), 0x123u);
                EXPECT_EQ(r.field(52), 64u);
            }
            break;
        case 9:
            if (w.cont) {
                // The counter was seeded with 64. The continuation receives the decremented value
                // in R3, so it is the register and not the record that is checked here.
                EXPECT_EQ(r.cont[0].r[3], 63u) << "R3 = the counter less one";
            }
            break;
        case 10:
            if (w.next != 11) break;
            EXPECT_EQ(r.value(18), 8u);
            EXPECT_EQ(r.cmd(18), 28u);
            // Slot 7's word receives the camera target itself, 0x777 in this row, together with
            // command 2. The word has to be in place when the command step next reads the slot.
            EXPECT_EQ(r.value(7), 0x777u);
            EXPECT_EQ(r.cmd(7), 2u);
            EXPECT_EQ(r.cmd(1), 14u);
            EXPECT_EQ(r.cmd(2), 14u);
            break;
        case 11:
            if (!w.cont) {
                EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 2u);
                break;
            }
            // The event is closed before the jump: the event byte is already 0 when the
            // continuation is reached, and R0, R2 and R3 carry what it continues with. While a
            // message is queued the byte stays 2.
            EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
            EXPECT_EQ(gt_hex(r.cont[0].r[0]), "0609788C");
            EXPECT_EQ(gt_hex(r.cont[0].r[3]), "FE000000");
            EXPECT_EQ(gt_hex(r.cont[0].r[2]), "01234000") << "the left screen edge";
            EXPECT_EQ(r.count(game::F_060625CC), 1u);
            break;
        }
    }
}

// A step-table offset the routine does not know runs the guest code at the base plus the offset.
TEST(St081Hook, UnknownStepOffsetEntersTheImage) {
    hook_rig r;
    r.at(2, 3);
    // Step 3's entry is at 2 * 3 = 6. The value 90 is not among the twelve offsets of the table,
    // so the routine has no case for it and must go on at MODE2_BASE + 90 in the image, which
    // shows up as a single miss.
    r.f.put16(st081::MODE2_STEPS + 6, 90);
    r.f.allow_miss(st081::MODE2_BASE + 90);
    r.f.c.r[4] = REC;
    r.f.run_raw(st081::F_060994B4);
    ASSERT_EQ(r.f.misses.size(), 1u);
    EXPECT_EQ(gt_hex(r.f.misses[0]), gt_hex(st081::MODE2_BASE + 90));
}

// Event 3's steps, one frame each.
TEST(St081Hook, ClosingSteps) {
    struct row {
        const char *name;
        uint8_t step;
        int32_t timer;
        uint32_t busy, queue, r7, r2;  // slot 7's and character 2's results
        uint32_t player2;
        uint8_t difficulty, next;
    };
    // The talk is steps 3 to 6. Without a player for character 2, step 2 jumps straight to 7. Both
    // ways arrive there with the counter at 48, loaded either by step 2 or by the end of step 6.
    const row rows[] = {
        {"1: busy does not count", 1, 5, 1, 0, 0, 0, 0, 0, 1},
        {"1: the count's last frame", 1, 1, 0, 0, 0, 0, 0, 0, 2},
        {"2: slot 7 not done", 2, 0, 0, 0, 2, 0, 0, 0, 2},
        {"2: no player plays character 2", 2, 0, 0, 0, 1, 0, 0, 0, 7},
        {"2: the talk", 2, 0, 0, 0, 1, 0, 2, 0, 3},
        {"3: queue empty", 3, 0, 0, 0, 0, 0, 0, 0, 4},
        {"3: a message queued", 3, 0, 0, 5, 0, 0, 0, 0, 3},
        {"4: character 2 done", 4, 0, 0, 0, 0, 1, 0, 0, 5},
        {"4: character 2 not done", 4, 0, 0, 0, 0, 0, 0, 0, 4},
        {"5: queue empty", 5, 0, 0, 0, 0, 0, 0, 0, 6},
        {"5: a message queued", 5, 0, 0, 1, 0, 0, 0, 0, 5},
        {"6: the count's last frame, difficulty 0", 6, 1, 0, 0, 0, 0, 0, 0, 7},
        {"6: difficulty 2", 6, 1, 0, 0, 0, 0, 0, 2, 7},
        {"7: a message queued does not count", 7, 1, 0, 1, 0, 0, 0, 1, 7},
        {"7: the end, difficulty 0", 7, 1, 0, 0, 0, 0, 0, 0, 8},
        {"7: the end, difficulty 1", 7, 1, 0, 0, 0, 0, 0, 1, 8},
        {"8 does nothing", 8, 1, 0, 0, 0, 0, 0, 1, 8},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig r;
        r.at(3, w.step);
        // Moving character 2 away from slot 2 separates two kinds of write. Steps 1 and 2 command
        // slots 1 and 2 as such, while steps 3 to 5 follow the character into slot 9, both for its
        // command and for its result.
        r.f.put32(game::FIXED_SLOTS + 4, 9);  // character 2 in slot 9
        r.f.put32(REC + 52, (uint32_t)w.timer);
        r.busy = w.busy, r.queue = w.queue, r.player2 = w.player2;
        r.result[7] = w.r7, r.result[9] = w.r2;
        r.f.put8(k0::DIFFICULTY, w.difficulty);
        // 0x55 is a value the script does not write to these bytes, so a byte left alone can be
        // told from one set to 1, and from one cleared.
        for (uint32_t a : {0x0601D7D9u, 0x0601D7EAu, 0x0601D80Eu}) r.f.put8(a, 0x55);
        r.f.put8(k0::STORY_END, 0);
        r.frame();
        EXPECT_EQ(r.f.get8(REC + 11), w.next);
        const bool moved = w.next != w.step;
        if (w.step == 1 || w.step == 6 || (w.step == 7 && !w.queue)) {
            // Step 1 counts only while idle: with busy set, 5 stays 5. Step 6 reloads 48 on its
            // last frame. Step 7 with a message queued is left out of this check by the condition
            // above.
            EXPECT_EQ((int32_t)r.field(52), moved && w.step == 6 ? 48 : w.timer - (w.busy ? 0 : 1));
        }
        if (!moved) {
            EXPECT_EQ(r.f.get8(0x0601D80E), 0x55u);
            continue;
        }
        switch (w.step) {
        case 1:
            EXPECT_EQ(r.value(7), 0u);
            EXPECT_EQ(r.cmd(7), 23u);
            EXPECT_EQ(r.cmd(1), 4u);
            EXPECT_EQ(r.cmd(2), 4u);
            break;
        case 2: {
            const auto pl = calls_to(r.f, k0::F_06008714);
            ASSERT_EQ(pl.size(), 1u);
            EXPECT_EQ(pl[0].r[4], 14u);
            EXPECT_EQ(calls_to(r.f, game::F_06062588).at(0).r[4], 2u);
            const auto msg = calls_to(r.f, game::F_06064B84);
            ASSERT_EQ(msg.size(), w.player2 ? 1u : 0u);
            if (w.player2) {
                EXPECT_EQ(msg[0].r[4], 19u);
            } else {
                EXPECT_EQ(r.cmd(1), 15u);
                EXPECT_EQ(r.cmd(2), 15u);
                EXPECT_EQ(r.field(52), 48u);
            }
            break;
        }
        case 3: EXPECT_EQ(r.cmd(9), 25u) << "character 2's slot"; break;
        case 4: EXPECT_EQ(calls_to(r.f, game::F_06064B84).at(0).r[4], 20u); break;
        case 5:
            EXPECT_EQ(r.cmd(7), 27u);
            EXPECT_EQ(r.cmd(9), 26u);
            EXPECT_EQ(r.field(52), 128u);
            break;
        case 6: {
            EXPECT_EQ(calls_to(r.f, game::F_06064B84).at(0).r[4], 21u);
            // The byte is a flag and not a copy of the difficulty: difficulty 2 also stores 1, and
            // difficulty 0 leaves the byte alone.
            EXPECT_EQ(r.f.get8(0x0601D7D9), w.difficulty ? 1u : 0x55u);
            const auto fl = calls_to(r.f, game::F_06062452);
            ASSERT_EQ(fl.size(), 2u);
            EXPECT_EQ(gt_hex(fl[0].r[4]), "00030001");
            EXPECT_EQ(gt_hex(fl[1].r[4]), "00030002");
            break;
        }
        case 7:
            EXPECT_EQ(r.f.get8(0x0601D7EA), w.difficulty ? 1u : 0x55u);
            // This byte and STORY_END are set at every difficulty; only the byte at 0x0601D7EA
            // depends on it. The event byte stays 3, so the script keeps running but step 8 has
            // nothing to do.
            EXPECT_EQ(r.f.get8(0x0601D80E), 1u);
            EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
            EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 3u) << "the mode stays";
            break;
        }
    }
    // Step 0's end: the camera limits and target at slot 7's actor, the party's command 7.
    hook_rig r;
    // The counter is 0 from the constructor's fill, so the fade is already out and the frame goes
    // straight to the idle test, which passes because busy is 0.
    r.at(3, 0);
    r.f.put32(SLOT7 + act::X, 0x02340000);
    r.f.put32(REC + 76, 9);
    r.frame();
    EXPECT_EQ(r.f.get32(0x0609788C), 0u);
    EXPECT_EQ(gt_hex(r.f.get32(0x06097890)), "70000000");
    EXPECT_EQ(gt_hex(r.field(56)), "02340000");
    EXPECT_EQ(r.field(76), 0u);
    for (uint32_t s = 0; s <= 2; ++s) EXPECT_EQ(r.cmd(s), 7u);
    EXPECT_EQ(r.field(52), 8u);
    EXPECT_EQ(r.f.get8(REC + 11), 1u);
}

// Entries inside the routine, each entered with the hook's frame and registers.
struct frame_rig : hook_rig {
    // The stack pointer before the pushes. A correct return must bring R15 back to it, which shows
    // that the routine popped as much as enter() pushed.
    uint32_t sp = 0;
    // Pushes the words of R14 down to R10 (0xB0B0000E to 0xB0B0000A), then for a full frame those of R9,
    // R8 and PR (0xB0B00001) and the two locals; the registers of the routine.
    void enter(uint32_t entry, bool full) {
        sp = f.c.r[15];
        // The hook's own push order, so R10 ends up lowest. Each word names its register in its
        // last digit, which makes a restore from the wrong place readable in a failure message.
        for (uint32_t w : {0xB0B0000Eu, 0xB0B0000Du, 0xB0B0000Cu, 0xB0B0000Bu, 0xB0B0000Au}) f.push_arg(w);
        // With the short frame, R9, R8 and PR are still to be saved by the code entered. With the
        // full one they are on the stack already, and R13 and R8 must hold the constants the
        // prologue would have loaded.
        if (full) {
            for (uint32_t w : {0xB0B00009u, 0xB0B00008u, 0xB0B00001u}) f.push_arg(w);
            f.c.r[15] -= 8;
            f.put32(f.c.r[15], 0), f.put32(f.c.r[15] + 4, 0);
            f.c.r[13] = 1, f.c.r[8] = k0::STORY_EVENT;
        }
        // R0, R1, R3, R9 and R10 are left as the test set them, so entry points that expect
        // something there need it assigned before enter() is called.
        f.c.r[14] = REC, f.c.r[12] = 0xFF, f.c.r[11] = 0;
        f.run_raw(entry);
    }
    void expect_returned(uint32_t pr = 0xB0B00001u) const {
        // Checks the return address and both ends of the restored range, R14 and R10. The default
        // address is the PR word pushed for a full frame; the short frame returns to the caller's
        // real PR, which has to be passed in.
        EXPECT_EQ(gt_hex(f.c.next), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "B0B0000E");
        EXPECT_EQ(gt_hex(f.c.r[10]), "B0B0000A");
    }
};

TEST(St081Hook, EntriesInsideTheRoutine) {
    {
        SCOPED_TRACE("060994C4: the rest of the prologue, then phase 0");
        frame_rig r;
        const uint32_t pr = r.f.c.pr;
        r.enter(0x060994C4u, false);
        r.expect_returned(pr);
        // The entered code saved these two itself, so they must come back as the caller's values
        // and not as pushed marker words.
        EXPECT_EQ(gt_hex(r.f.c.r[9]), gt_hex(r.f.entry.r[9]));
        EXPECT_EQ(gt_hex(r.f.c.r[8]), gt_hex(r.f.entry.r[8]));
        EXPECT_EQ(r.f.get8(REC + 10), 1u);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
        EXPECT_EQ(r.count(game::F_060620F6), 8u) << "event 1's step 0 in the same frame";
    }
    {
        SCOPED_TRACE("060994FE: phase 1 stored, then the scripts");
        frame_rig r;
        r.f.put8(k0::STORY_EVENT, 1);
        r.f.put8(REC + 11, 0x20);
        r.enter(0x060994FEu, true);
        r.expect_returned();
        EXPECT_EQ(r.f.get8(REC + 10), 1u);
        // Event 1's script steps 6 characters and 8 further slots, 14 in total. The phase was 0
        // before, so the 1 checked above comes from the entered code.
        EXPECT_EQ(r.steps().size(), 14u);
    }
    for (uint32_t action : {114u, 113u}) {
        SCOPED_TRACE(action);
        frame_rig r;
        r.f.put8(REC + 10, 2);
        // The action is passed in R0 while slot 7's record holds 0. That event 3 still starts for
        // 114 shows that the entry compares the register and does not read the record again.
        r.f.c.r[0] = action, r.f.c.r[10] = SLOT7, r.f.c.r[9] = game::F_0606261A;
        r.f.put8(REC + 11, 0x20);
        r.enter(0x0609956Cu, true);
        r.expect_returned();
        const bool go = action == 114;
        EXPECT_EQ(r.f.get8(REC + 10), go ? 3u : 2u);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), go ? 3u : 0u);
        EXPECT_EQ(r.f.get8(SLOT7 + act::ACTION), go ? 101u : 0u);
        EXPECT_EQ(r.count(game::F_0606C5F0), go ? 1u : 0u);
    }
    {
        SCOPED_TRACE("06099594: the phase in R0");
        frame_rig r;
        // Only the low byte is stored: 0x1102 leaves phase 2. The high bits are there to catch a
        // wider store or a comparison of the whole register.
        r.f.c.r[0] = 0x1102;
        r.enter(0x06099594u, true);
        r.expect_returned();
        EXPECT_EQ(r.f.get8(REC + 10), 2u);
        EXPECT_TRUE(r.f.calls.empty()) << "no event runs";
    }
    {
        SCOPED_TRACE("06099670: event 3's pause through R1, then its idle test");
        frame_rig r;
        r.f.put8(k0::STORY_EVENT, 3);
        r.f.c.r[1] = k0::F_060089BA;
        r.f.c.r[9] = game::SPAWN, r.f.c.r[10] = game::F_060620F6;
        r.enter(0x06099670u, true);
        EXPECT_EQ(gt_hex(r.f.c.next), "B0B00001");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(r.sp));
        ASSERT_EQ(r.f.calls.size(), 2u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(k0::F_060089BA));
        // The return point is the entry plus 4, behind the call and its delay slot. The idle test
        // comes second, and since busy is 0 the step moves on to 1.
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), "06099674");
        EXPECT_EQ(gt_hex(r.f.calls[1].addr), gt_hex(game::F_060624B0));
        EXPECT_EQ(r.f.get8(REC + 11), 1u);
    }
    {
        SCOPED_TRACE("06099866: event 2 from character 4's step");
        frame_rig r;
        r.f.put8(k0::STORY_EVENT, 2);
        // Step 12 runs nothing in event 2, so the recorded calls are the command steps alone.
        r.f.put8(REC + 11, 12);
        r.f.put32(game::FIXED_SLOTS + 12, 20);
        // R3 points at the table entry of character 4, index 3, and the slot 20 is read through
        // it. Characters 0 to 3 come before this entry and so are missing from the expected list,
        // which goes on with character 5 and event 2's four actors.
        r.f.c.r[3] = game::FIXED_SLOTS + 12;
        r.f.c.r[9] = game::SPAWN, r.f.c.r[10] = game::F_060620F6;
        r.enter(0x06099866u, true);
        EXPECT_EQ(gt_hex(r.f.c.next), "B0B00001");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(r.sp));
        const std::vector<std::pair<uint32_t, uint32_t>> want = {{20, 4},    {5, 5},     {7, 0xFF},
                                                                 {18, 0xFF}, {13, 0xFF}, {14, 0xFF}};
        EXPECT_EQ(r.steps(), want);
    }
}

}  // namespace
