// The stage's events: the extras' level roll, the event director's phases, banner, wave and opening
// script with their spawn loops, and the command step of one scripted actor.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "actor_rig.h"
#include "guest/st03vs/st03vs.h"

namespace {

// Runs three stage routines by address, the level roll, the event director and the command step,
// on fresh guests, and compares registers, memory and recorded calls with tables of cases. The
// director's tests replace the command step by a stub, and the command tests run the real one, so
// the two are checked apart. They meet in the event record: script state at +11, command bytes
// from +12, banner state at +26, countdown at +52, centre at +56, per-slot parameters from +80 and
// banner timer at +136. A case seeds these, runs a frame or a step and reads them back.
constexpr uint32_t ER = 0x060C4000u;  // the event record
// The two actor records lie 0x200 bytes apart; command_rig clears 440 bytes at P1, which ends
// short of P2.
constexpr uint32_t P1 = 0x060C1000u, P2 = 0x060C1200u;
constexpr uint32_t EVENT = k0::STORY_EVENT;
constexpr uint32_t CAM = game::CAMERA;

// The level roll: the bound handed to the random remainder and the level from its result.
TEST(St03vsEvents, LevelRoll) {
    // The status and level bytes go in, remainder is what the stubbed random call answers, bound
    // is the R4 that call must receive and level is the final result.
    struct row {
        const char *name;
        uint8_t st1, st2, lv1, lv2;
        uint32_t remainder;  // game_06063504's result
        uint32_t bound, level;
        bool reads_p1;
    };
    // A status with its top bit set leaves that player out of the bound. With both in, the bound
    // is 10 + 7 = 17, and the answer -5 gives 40 + 5 = 45. With nobody in, the bound is 0 and 40
    // is still added: 0x12345678 becomes 0x123456A0. 0x80000000 has no positive counterpart in 32
    // bits, so it ends as 0x80000028.
    const row rows[] = {
        {"both players", 0x00, 0x01, 10, 7, 0xFFFFFFFBu, 17, 45, true},
        {"only player 1", 0x03, 0x80, 10, 7, 9, 10, 49, true},
        {"only player 2", 0xFF, 0x7F, 10, 7, 0, 7, 40, false},
        {"two players of level 1", 0, 0, 1, 1, 0xFFFFFFFFu, 2, 41, true},
        {"none: the raw random value", 0x80, 0x80, 10, 7, 0x12345678u, 0, 0x123456A0u, false},
        {"none, 0x80000000 stays negative", 0x80, 0x80, 10, 7, 0x80000000u, 0, 0x80000028u, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st03vs_module);
        st03vs_runtime(f);
        f.stub(game::F_06063504, [&](sh2_ctx &c) { c.r[0] = w.remainder; });
        f.put8(k0::STORY_PARTY + 1, w.st1);
        f.put8(k0::STORY_PARTY + 2, w.st2);
        // Slot 1's pointer is zero in the rows where player 1 is out, while P1 still holds a
        // level. Slot 2's pointer stays set even when player 2 is out, so a bound without that
        // level shows that the status decides, not the pointer.
        f.put32(k0::STORY_ACTORS + 4, w.reads_p1 ? P1 : 0);
        f.put32(k0::STORY_ACTORS + 8, P2);
        f.put8(P1 + act::LEVEL, w.lv1);
        f.put8(P2 + act::LEVEL, w.lv2);
        f.may_change = 1u << 4;
        f.run(0x060994B0);
        ASSERT_EQ(calls_to(f, game::F_06063504).size(), 1u);
        EXPECT_EQ(calls_to(f, game::F_06063504)[0].r[4], w.bound);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(w.level));
        // The level is left in R4 as well as in R0, and both are part of what the routine hands
        // back.
        EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(w.level));
    }
    // From player 1's level on (R6 = the actor, R0 = the offset, R14 already 0).
    guest_fixture f(&st03vs_module);
    st03vs_runtime(f);
    f.stub_ret(game::F_06063504, 3);
    f.put8(k0::STORY_PARTY + 2, 0x80);
    f.put8(P1 + act::LEVEL, 20);
    // Entering midway skips the routine's own saves, so the test lays them on the stack itself. PR
    // goes on last because it is taken off first; the two markers then show up in the next address
    // and in R14.
    f.push_arg(0xA5A50001u);  // R14
    f.push_arg(0xA5A50000u);  // PR
    f.c.r[6] = P1, f.c.r[0] = act::LEVEL, f.c.r[4] = k0::STORY_PARTY, f.c.r[5] = k0::STORY_ACTORS,
    f.c.r[14] = 0;
    f.run_raw(0x060994C4);
    // R14 holds the sum so far, 0 here, and player 2 is out, so the bound is player 1's 20 alone
    // and the level is 40 + 3 = 43.
    EXPECT_EQ(calls_to(f, game::F_06063504).at(0).r[4], 20u);
    EXPECT_EQ(f.c.r[0], 43u);
    EXPECT_EQ(gt_hex(f.c.next), "A5A50000");
    EXPECT_EQ(gt_hex(f.c.r[14]), "A5A50001");
}

// A director rig: the event record, the camera, the GAME.BIN calls stubbed (their answers settable),
// the command step answered per slot, and the banner's drawn records captured.
struct director_rig {
    // The stubs capture this rig's address, so a rig must stay where it was built and not be
    // copied or moved.
    guest_fixture f{&st03vs_module};
    // Looked up at the time of the call, so a test can fill it in after construction; an address
    // without an entry answers 0.
    std::map<uint32_t, uint32_t> answer;  // R0 of the stubbed GAME.BIN calls
    std::map<uint32_t, uint32_t> result;  // command step result per slot (default: the byte)
    struct drawn {
        uint16_t pattern, w, h;
    };
    std::vector<drawn> draws;
    std::vector<uint32_t> stepped;  // slots the command step ran for
    // Spawned actors are placed from here, 0x200 apart: slot 8 at 0x060D0000, slot 9 at
    // 0x060D0200.
    uint32_t next_actor = 0x060D0000u;
    director_rig() {
        st03vs_runtime(f);
        for (uint32_t a : {game::F_06062568, game::F_0606352A, game::F_060621BC, game::F_0606261A,
                           game::F_060626F0, game::F_060624B0, game::F_06064C34, game::F_06064C3E,
                           game::F_06064BD6, game::F_060625CC, k0::F_060082B4, game::F_06063504})
            f.stub(a, [this, a](sh2_ctx &c) { c.r[0] = answer.count(a) ? answer[a] : 0; });
        // Clears the 60-byte draw record and sets both scales to 0x100, the values a banner state
        // without a case of its own is drawn with.
        f.stub(k0::F_06005C82, [this](sh2_ctx &c) {
            f.fill(c.r[4], c.r[4] + 60, 0);
            f.put16(c.r[4] + 16, 0x100);
            f.put16(c.r[4] + 18, 0x100);
        });
        // The fields are copied during the call because the record lies in the director's stack
        // frame and does not outlast the frame's run.
        f.stub(k0::F_0600FC9C, [this](sh2_ctx &c) {
            draws.push_back({(uint16_t)f.get16(c.r[4] + 8), (uint16_t)f.get16(c.r[4] + 16),
                             (uint16_t)f.get16(c.r[4] + 18)});
        });
        // Without a set result the step answers the slot's command byte, sign-extended, which
        // reads as a command still in progress unless that byte is 1 or -1.
        f.stub(st03vs::F_06099CF6, [this](sh2_ctx &c) {
            stepped.push_back(c.r[4]);
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(ER));
            c.r[0] = result.count(c.r[4]) ? result[c.r[4]] : (uint32_t)(int8_t)f.get8(ER + 12 + c.r[4]);
        });
        // Wider than a byte on purpose: the spawn record must receive 0x34, the low byte alone.
        f.stub(st03vs::F_060994B0, [](sh2_ctx &c) { c.r[0] = 0x1234; });
        f.stub(game::F_060620F6, [this](sh2_ctx &c) { c.r[0] = next_actor + 0x200 * (c.r[5] - 8); });
        // Finds the task from the actor's address, so slot 9's actor 0x060D0200 gets task
        // 0x060D4100. Its word at +128 starts as 7, which lets a test see the spawn loop clear bit
        // 1 and leave 5.
        f.stub(game::F_06061B94, [this](sh2_ctx &c) {
            const uint32_t task = 0x060D4000u + 0x100 * ((c.r[4] - next_actor) / 0x200);
            f.put16(task + 128, 0x0007);
            c.r[0] = task;
        });
        // The default is a director already set up (+10 is 1) and in state 8, where the wave
        // script does nothing, with limits of 160.0 and 110.0, player 1 in and player 2 out. Tests
        // then change just what their case needs.
        f.fill(ER, ER + 240, 0);
        f.put8(ER + 10, 1);
        f.put8(ER + 11, 8);
        f.put32(CAM + 400, 0x00A00000);
        f.put32(CAM + 404, 0x006E0000);
        f.put32(game::DISPLAY_EFFECT_PTR, 0x060C5000);
        f.put8(k0::STORY_PARTY + 1, 3);
        f.put8(k0::STORY_PARTY + 2, 0x80);
    }
    // Both lists are emptied first, so they describe the latest frame and not the rig's whole
    // life.
    void frame() {
        draws.clear();
        stepped.clear();
        f.c.r[4] = ER;
        f.run(0x060994F0);
    }
    uint32_t cmd(uint32_t slot) const { return f.get8(ER + 12 + slot); }
};

TEST(St03vsEvents, FirstFrameStartsTheOpening) {
    director_rig r;
    // With +10 at zero the director does its set-up, and in the same frame goes on to start the
    // opening and run its state 0.
    r.f.put8(ER + 10, 0);
    r.f.put8(ER + 11, 0);
    r.f.put32(CAM + 400, 0x00A00001);
    r.f.put32(CAM + 404, 0xFF6E0000);  // an odd negative sum rounds toward zero
    r.f.put32(ER + 76, 9);
    r.frame();
    EXPECT_EQ(r.f.get8(EVENT), 1u);
    EXPECT_EQ(r.f.get8(ER + 10), 1u);
    // The limits are added in 32 bits before the halving: 0x00A00001 + 0xFF6E0000 wraps to
    // 0x000E0001, and half of that, with the remainder dropped, is 0x00070000.
    EXPECT_EQ(gt_hex(r.f.get32(ER + 56)), gt_hex((uint32_t)((int32_t)(0x00A00001 + 0xFF6E0000u) / 2)));
    EXPECT_EQ(r.f.get32(ER + 76), 0u);
    // Other calls are filtered out, so the test fixes the order of these three set-up calls among
    // themselves and leaves the rest free.
    std::vector<uint32_t> order;
    for (const call_rec &c : r.f.calls)
        if (c.addr == game::F_060621BC || c.addr == game::F_0606261A || c.addr == game::F_060626F0) {
            order.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(ER));
        }
    EXPECT_EQ(order, (std::vector<uint32_t>{game::F_060621BC, game::F_0606261A, game::F_060626F0}));
    // The players' slots are stepped before the extras', and empty slots are stepped too.
    EXPECT_EQ(r.stepped, (std::vector<uint32_t>{1, 2, 8, 9, 10}));
    EXPECT_EQ(r.cmd(1), 5u);
    EXPECT_EQ(r.cmd(2), 5u);
    // The opening's count is set to 64 in this frame but not yet counted down; state 1 does that
    // from the next frame on.
    EXPECT_EQ(r.f.get32(ER + 52), 64u);
    EXPECT_EQ(r.f.get8(ER + 11), 1u);
}

TEST(St03vsEvents, PhaseOneStartsAWaveOnlyWhenIdle) {
    // running is the answer of F_06062568 and extras that of F_0606352A; a wave needs both to be
    // zero.
    struct row {
        const char *name;
        uint32_t running, extras;
        bool starts;
    };
    const row rows[] = {{"idle", 0, 0, true},
                        {"an event runs", 1, 0, false},
                        {"both players out", 0xFFFFFFFDu, 0, false},
                        {"an extra left in slot 9", 0, 1, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        director_rig r;
        r.answer[game::F_06062568] = w.running;
        r.answer[game::F_0606352A] = w.extras;
        // 0x33 is a marker: it must survive a frame that starts nothing and turn into 0xFF when a
        // wave starts.
        r.f.put8(ER + 23, 0x33);
        r.frame();
        EXPECT_EQ(r.f.get8(EVENT), w.starts ? 2u : 0u);
        EXPECT_EQ(r.f.get8(ER + 23), w.starts ? 0xFFu : 0x33u);
        // The extras are looked up only after the first answer was zero. The both-players-out row
        // answers -3, so a negative value stops the director just as a positive one does.
        EXPECT_EQ(calls_to(r.f, game::F_0606352A).size(), w.running ? 0u : 1u);
        if (!w.running) {
            // The search covers slots 8 to 10, the ones the wave fills with extras.
            EXPECT_EQ(calls_to(r.f, game::F_0606352A)[0].r[4], 8u);
            EXPECT_EQ(calls_to(r.f, game::F_0606352A)[0].r[5], 10u);
        }
        EXPECT_EQ(r.stepped.size(), 0u + (w.starts ? 5 : 0)) << "the wave's first frame steps the actors";
    }
}

// The banner: one frame of each state from a timer, what is drawn and where it goes next.
TEST(St03vsEvents, BannerStates) {
    // state and timer are set before the frame; pattern, w and h are what is drawn; next and after
    // are the state and timer it leaves.
    struct row {
        const char *name;
        int8_t state;
        uint32_t timer;
        uint16_t pattern, w, h;
        int8_t next;
        uint32_t after;
        bool sound;
    };
    // clang-format off
    const row rows[] = {
        {"1 opens", 1, 0, 183, 384, 8, 1, 8, false},
        {"1 open at 384", 1, 376, 183, 384, 384, 2, 384, false},
        {"2 stays", 2, 384, 183, 384, 384, 2, 384, false},
        {"3 opens", 3, 100, 184, 384, 108, 3, 108, false},
        {"3 open", 3, 380, 184, 384, 388, 4, 388, false},
        {"4 stays", 4, 0, 184, 384, 384, 4, 0, false},
        {"5 opens by 6", 5, 0, 181, 384, 6, 5, 6, false},
        {"5 open", 5, 378, 181, 384, 384, 7, 384, false},
        {"6 shrinks by 12", 6, 24, 181, 384, 12, 6, 12, false},
        {"6 ends on 0", 6, 12, 181, 384, 0, 8, 0, false},
        {"6 past 0 goes on", 6, 6, 181, 384, 0xFFFA, 6, 0xFFFFFFFAu, false},
        {"7 holds", 7, 384, 181, 384, 384, 7, 368, false},
        {"7 ends with the sound", 7, 16, 181, 384, 384, 8, 0, true},
        {"8 widens by 24", 8, 0, 182, 24, 384, 8, 24, false},
        {"8 wide", 8, 360, 182, 384, 384, 9, 384, false},
        {"9 holds", 9, 384, 182, 384, 384, 9, 368, false},
        {"9 ends", 9, 16, 182, 384, 384, 0, 0, false},
        {"10: pattern 0 at the initial scales", 10, 5, 0, 0x100, 0x100, 10, 5, false},
        {"negative: likewise", -1, 5, 0, 0x100, 0x100, -1, 5, false},
    };
    // clang-format on
    for (const row &w : rows) {
        // The timer moves first and the new value is drawn. Opening ends at 384 or beyond, so 380
        // + 8 draws 388 and still moves on. State 6 ends on exactly 0: 12 - 12 stops, but 6 - 12 =
        // -6 is drawn as 0xFFFA and goes on. States 7 and 9 draw a steady 384 while their timer
        // falls by 16, and state 8 grows in width where the earlier ones change height.
        SCOPED_TRACE(w.name);
        director_rig r;
        // A non-zero answer keeps the director from starting a wave, so the banner alone is at
        // work in this frame.
        r.answer[game::F_06062568] = 1;
        r.f.put8(ER + 26, (uint8_t)w.state);
        r.f.put32(ER + 136, w.timer);
        r.frame();
        // Must stop the test on failure, since the lines below index the first drawn record.
        ASSERT_EQ(r.draws.size(), 1u);
        EXPECT_EQ(r.draws[0].pattern, w.pattern);
        EXPECT_EQ(r.draws[0].w, w.w);
        EXPECT_EQ(r.draws[0].h, w.h);
        EXPECT_EQ((int8_t)r.f.get8(ER + 26), w.next);
        EXPECT_EQ(gt_hex(r.f.get32(ER + 136)), gt_hex(w.after));
        const auto sounds = calls_to(r.f, k0::F_060082B4);
        ASSERT_EQ(sounds.size(), w.sound ? 1u : 0u);
        if (w.sound) {
            EXPECT_EQ(sounds[0].r[4], 176u);
        }
    }
    // The record's fixed fields, and a banner started in state 5 ends 128 frames later.
    director_rig r;
    r.answer[game::F_06062568] = 1;
    r.f.put32(game::DIR_87, 0x06123450);
    // This stub replaces the rig's, because the fixed fields have to be checked while the record
    // is still on the stack. It pushes an empty entry so that draws still tells whether anything
    // was drawn.
    r.f.stub(k0::F_0600FC9C, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], c.r[15] + 16) << "the record in the director's frame";
        EXPECT_EQ(gt_hex(r.f.get32(c.r[4] + 40)), "06123450");
        EXPECT_EQ(gt_hex(r.f.get32(c.r[4] + 36)), "00068000");
        EXPECT_EQ(r.f.get16(c.r[4] + 12), 160u);
        EXPECT_EQ(r.f.get16(c.r[4] + 14), 112u);
        EXPECT_EQ(r.f.get16(c.r[4] + 28), 0x1FFu);
        r.draws.push_back({});
    });
    r.f.put8(ER + 26, 5);
    // The limit of 200 keeps a banner that fails to end from looping forever.
    int frames = 0;
    while (r.f.get8(ER + 26) != 0 && frames < 200) r.frame(), ++frames;
    // State 5 takes 384 / 6 = 64 frames, state 7 takes 384 / 16 = 24, state 8 takes 384 / 24 = 16
    // and state 9 again 24, together 128.
    EXPECT_EQ(frames, 128);
    r.frame();
    EXPECT_TRUE(r.draws.empty()) << "state 0 draws nothing";
}

// The wave, one state per frame: what it waits for and what it does.
TEST(St03vsEvents, WaveStates) {
    // answers feeds the stubbed GAME.BIN calls and results the command step per slot; codes lists
    // the command bytes to check afterwards, and an empty map checks none.
    struct row {
        const char *name;
        uint8_t state;
        uint32_t countdown;
        std::map<uint32_t, uint32_t> answers;
        std::map<uint32_t, uint32_t> results;
        uint8_t next;
        uint32_t countdown_after;
        std::map<uint32_t, uint8_t> codes;  // command bytes after
    };
    // Zero from each of these lets the script go on, so a row names one just to hold it back or to
    // try an odd value.
    const uint32_t BUSY = game::F_060624B0, QUEUE = game::F_06064C34, CURRENT = game::F_06064C3E;
    // clang-format off
    const std::vector<row> rows = {
        {"0 waits while busy", 0, 0, {{BUSY, 1}}, {}, 0, 0, {}},
        {"0 saves and opens the limits", 0, 0, {}, {}, 1, 48, {{1, 7}, {2, 7}}},
        {"1 waits while busy", 1, 5, {{BUSY, 1}}, {}, 1, 5, {}},
        {"1 counts", 1, 5, {}, {}, 1, 4, {}},
        {"1 ends its count", 1, 1, {}, {}, 2, 64, {{1, 8}, {2, 8}}},
        {"2 waits for the queue", 2, 1, {{QUEUE, 0x8003}}, {}, 2, 1, {}},
        {"2 only the low half of the queue word", 2, 1, {{QUEUE, 0x10000}}, {}, 3, 0, {{1, 4}, {2, 4}}},
        {"3 waits for the message", 3, 0, {{CURRENT, 2}}, {}, 3, 0, {}},
        {"4 waits for the extras", 4, 0, {}, {{8, 1}, {9, 6}, {10, 0xFFFFFFFFu}}, 4, 0, {}},
        {"4 waits while busy", 4, 0, {{BUSY, 1}}, {{8, 1}, {9, 1}, {10, 1}}, 4, 0, {}},
        {"4 done, empty slots count", 4, 0, {}, {{8, 1}, {9, 0xFFFFFFFFu}, {10, 0xFFFFFFFFu}}, 5, 0, {{1, 9}, {2, 9}, {8, 9}, {9, 9}, {10, 9}}},
        {"5 starts the banner", 5, 0, {}, {}, 6, 0, {}},
        {"7 waits for the queue", 7, 3, {{QUEUE, 1}}, {}, 7, 3, {}},
        {"7 counts", 7, 3, {}, {}, 7, 2, {}},
        {"8 does nothing", 8, 3, {}, {}, 8, 3, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        // A waiting row must leave both state and countdown as they were. State 1 counts 1 down to
        // 0 and reloads 64 for state 2, which counts in turn. The queue word is tested on its low
        // 16 bits: 0x8003 waits, 0x10000 does not. State 4 goes on when slots 8 to 10 all report 1
        // or -1; a single 6 keeps it waiting.
        SCOPED_TRACE(w.name);
        director_rig r;
        r.answer = w.answers;
        // Set after the map is assigned, because the assignment replaces everything in it.
        r.answer[game::F_06062568] = 2;
        r.result = w.results;
        r.f.put8(EVENT, 2);
        r.f.put8(ER + 11, w.state);
        r.f.put32(ER + 52, w.countdown);
        // A marker, so that state 5 setting the timer to 0 can be seen.
        r.f.put32(ER + 136, 77);
        r.f.put32(CAM + 400, 0x00A00000);
        r.f.put32(CAM + 404, 0x006E0000);
        r.frame();
        // The actors are stepped in every state listed, the waiting ones and state 8 included.
        EXPECT_EQ(r.stepped, (std::vector<uint32_t>{1, 2, 8, 9, 10}));
        EXPECT_EQ(r.f.get8(ER + 11), w.next);
        EXPECT_EQ(r.f.get32(ER + 52), w.countdown_after);
        for (const auto &[slot, code] : w.codes) EXPECT_EQ(r.cmd(slot), code) << "slot " << slot;
        // The old limits go to +128 and +132 before the camera's are opened to 0 and 0x70000000.
        // State 6 puts them back from there, so nothing between may overwrite those two words.
        if (w.state == 0 && w.next == 1) {
            EXPECT_EQ(gt_hex(r.f.get32(ER + 128)), "00A00000");
            EXPECT_EQ(gt_hex(r.f.get32(ER + 132)), "006E0000");
            EXPECT_EQ(r.f.get32(CAM + 400), 0u);
            EXPECT_EQ(gt_hex(r.f.get32(CAM + 404)), "70000000");
        }
        if (w.state == 2 && w.next == 3) {
            const auto m = calls_to(r.f, game::F_06064BD6);
            ASSERT_EQ(m.size(), 1u);
            EXPECT_EQ(m[0].r[4], 2u);
            EXPECT_EQ(m[0].r[5], 28u);
        }
        // The banner starts in state 5 with a zero timer and sound 175; state 7 of the banner
        // later plays 176.
        if (w.state == 5) {
            EXPECT_EQ(r.f.get8(ER + 26), 5u);
            EXPECT_EQ(r.f.get32(ER + 136), 0u);
            EXPECT_EQ(calls_to(r.f, k0::F_060082B4).at(0).r[4], 175u);
        }
    }
    // 6: nothing while the banner runs; then the end of the wave.
    for (uint8_t banner : {3, 0}) {
        // The saved limits differ from the rig's camera limits, so the two outcomes can be told
        // apart: with the banner in state 3 the camera keeps its own, and with it at 0 the saved
        // ones return, the event ends and F_060625CC is called once.
        director_rig r;
        r.answer[game::F_06062568] = 2;
        r.f.put8(EVENT, 2);
        r.f.put8(ER + 11, 6);
        r.f.put8(ER + 26, banner);
        r.f.put32(ER + 128, 0x00100000);
        r.f.put32(ER + 132, 0x00900000);
        r.frame();
        EXPECT_EQ(r.f.get8(ER + 11), banner ? 6u : 8u);
        EXPECT_EQ(r.f.get8(EVENT), banner ? 2u : 0u);
        EXPECT_EQ(gt_hex(r.f.get32(CAM + 400)), banner ? "00A00000" : "00100000");
        EXPECT_EQ(gt_hex(r.f.get32(CAM + 404)), banner ? "006E0000" : "00900000");
        EXPECT_EQ(calls_to(r.f, game::F_060625CC).size(), banner ? 0u : 1u);
    }
    // 7's count ends the stage.
    director_rig e;
    // The event stays 2 and the script rests in state 8, so later frames do not end the stage a
    // second time.
    e.answer[game::F_06062568] = 2;
    e.f.put8(EVENT, 2);
    e.f.put8(ER + 11, 7);
    e.f.put32(ER + 52, 1);
    e.frame();
    EXPECT_EQ(e.f.get8(k0::STORY_NEXT), 6u);
    EXPECT_EQ(e.f.get8(k0::STORY_END), 0xFFu);
    EXPECT_EQ(e.f.get8(ER + 11), 8u);
    EXPECT_EQ(e.f.get8(EVENT), 2u);
}

// Wave state 3: the closing branch, or one to three extras from beyond the saved right limit.
TEST(St03vsEvents, WaveExtras) {
    // The closing branch.
    director_rig z;
    // STORY_NEXT at 1 sends state 3 to the closing count of 64 instead of a new wave: both players
    // get command 11 and nothing is spawned.
    z.answer[game::F_06062568] = 2;
    z.f.put8(EVENT, 2);
    z.f.put8(ER + 11, 3);
    z.f.put8(k0::STORY_NEXT, 1);
    z.frame();
    EXPECT_EQ(z.f.get8(ER + 11), 7u);
    EXPECT_EQ(z.f.get32(ER + 52), 64u);
    EXPECT_EQ(z.cmd(1), 11u);
    EXPECT_EQ(z.cmd(2), 11u);
    EXPECT_TRUE(calls_to(z.f, game::F_060620F6).empty());
    // The roll is taken below 3 and one is added, so 0 and 2 test the smallest and the largest
    // wave, one extra and three.
    for (uint32_t n : {0u, 2u}) {
        SCOPED_TRACE(n);
        director_rig r;
        r.answer[game::F_06062568] = 2;
        r.f.put8(EVENT, 2);
        r.f.put8(ER + 11, 3);
        r.f.put32(ER + 128, 0x01000000);
        r.f.put32(ER + 132, 0x03000000);
        // Both tables encode their index, so a kind and a word taken from different entries would
        // not match: entry 3 gives kind 63 with word 0x103.
        for (uint32_t j = 0; j < 5; ++j) {
            r.f.put32(st03vs::EXTRA_KINDS + 4 * j, 60 + j);
            r.f.put16(st03vs::EXTRA_WORDS + 2 * j, 0x100 + j);
        }
        // The count's roll (-n: its absolute value counts), then each pass's kind roll.
        std::vector<uint32_t> rolls = {0u - n, 0xFFFFFFFDu, 1, 4};
        // The rolls are used up in order, and at() throws if the routine asks for more than the
        // four listed. The kind rolls -3, 1 and 4 pick entries 3, 1 and 4, hence kinds 63, 61 and
        // 64.
        size_t at = 0;
        r.f.stub(game::F_06063504, [&](sh2_ctx &c) { c.r[0] = rolls.at(at++); });
        std::vector<uint8_t> flags, levels;
        std::vector<uint16_t> words;
        // The spawn record is read during the call because the loop fills the same one again on
        // its next pass.
        r.f.stub(game::F_060620F6, [&](sh2_ctx &c) {
            flags.push_back((uint8_t)r.f.get8(game::SPAWN + 1));
            levels.push_back((uint8_t)r.f.get8(game::SPAWN + 6));
            words.push_back((uint16_t)r.f.get16(game::SPAWN + 8));
            EXPECT_EQ(r.f.get8(game::SPAWN + 5), 16u);
            c.r[0] = r.next_actor + 0x200 * (c.r[5] - 8);
        });
        r.frame();
        const auto spawns = calls_to(r.f, game::F_060620F6);
        ASSERT_EQ(spawns.size(), n + 1);
        EXPECT_EQ(calls_to(r.f, game::F_06063504).at(0).r[4], 3u);
        const uint32_t kinds[] = {63, 61, 64};
        for (uint32_t k = 0; k <= n; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(calls_to(r.f, game::F_06063504).at(k + 1).r[4], 5u);
            EXPECT_EQ(spawns[k].r[4], kinds[k]);
            EXPECT_EQ(spawns[k].r[5], 8 + k);
            // The extras enter 256.0 beyond the saved right limit: 0x03000000 + 0x01000000.
            EXPECT_EQ(gt_hex(spawns[k].r[6]), "04000000");
            EXPECT_EQ(gt_hex(spawns[k].r[7]), "00600000");
            EXPECT_EQ(flags[k], 2u);
            EXPECT_EQ(levels[k], 0x34u);
            EXPECT_EQ(words[k], 0x100 + kinds[k] - 60);
            EXPECT_EQ(r.f.get16(0x060D4000u + 0x100 * k + 128), 0x0005u)
                << "the display task's bit 1 cleared";
            EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06061B94).at(k).r[4]), gt_hex(r.next_actor + 0x200 * k));
        }
        // The walk command goes to all five slots, even those left empty by a small wave; their
        // steps answer -1, which state 4 accepts.
        for (uint32_t s : {1u, 2u, 8u, 9u, 10u}) EXPECT_EQ(r.cmd(s), 6u) << s;
        // The new centre is the middle of the saved limits, (0x01000000 + 0x03000000) / 2, not of
        // the opened ones in the camera.
        EXPECT_EQ(gt_hex(r.f.get32(ER + 56)), "02000000");
        EXPECT_EQ(r.f.get8(ER + 11), 4u);
    }
}

// The opening script's states 1 to 7.
TEST(St03vsEvents, OpeningStates) {
    // banner is the banner's state before the frame and event_after the event byte after it, which
    // drops to 0 in the row that ends the opening.
    struct row {
        const char *name;
        uint8_t state;
        uint32_t countdown;
        uint16_t ramp;  // the display effect's first ramp
        std::map<uint32_t, uint32_t> answers;
        std::map<uint32_t, uint32_t> results;
        uint8_t banner;
        uint8_t next;
        uint32_t countdown_after;
        uint8_t event_after;
    };
    const uint32_t QUEUE = game::F_06064C34, CURRENT = game::F_06064C3E;
    // clang-format off
    const std::vector<row> rows = {
        {"1 waits for the ramp", 1, 5, 3, {}, {}, 0, 1, 5, 1},
        {"1 counts", 1, 5, 0, {}, {}, 0, 1, 4, 1},
        {"1 ends with message 1", 1, 1, 0, {}, {}, 0, 2, 0, 1},
        {"2 waits for the message", 2, 0, 0, {{CURRENT, 1}}, {}, 0, 2, 0, 1},
        {"3 waits for the extras", 3, 0, 0, {}, {{8, 6}}, 0, 3, 0, 1},
        {"3 done", 3, 0, 0, {}, {{8, 1}, {9, 0xFFFFFFFFu}, {10, 0xFFFFFFFFu}}, 0, 4, 0, 1},
        {"4 starts the banner", 4, 0, 0, {}, {}, 0, 5, 0, 1},
        {"5 waits for the banner", 5, 0, 0, {{game::F_06062568, 1}}, {}, 4, 5, 0, 1},
        {"5 ends the opening", 5, 0, 0, {{game::F_06062568, 1}}, {}, 0, 7, 0, 0},
        {"6 waits for the queue", 6, 2, 0, {{QUEUE, 1}}, {}, 0, 6, 2, 1},
        {"6 counts", 6, 2, 0, {}, {}, 0, 6, 1, 1},
        {"7 does nothing", 7, 2, 0, {}, {}, 0, 7, 2, 1},
    };
    // clang-format on
    for (const row &w : rows) {
        // In state 1 a ramp other than 0 holds the count at 5. State 5 waits for the banner to
        // reach 0 and then goes to 7, passing over 6, which belongs to the closing branch.
        SCOPED_TRACE(w.name);
        director_rig r;
        r.answer = w.answers;
        // Filled in only where the row gives no answer of its own. The director asks this in event
        // 1 as well, and the rows that set it use the same 1.
        if (!r.answer.count(game::F_06062568)) r.answer[game::F_06062568] = 1;
        r.result = w.results;
        r.f.put8(EVENT, 1);
        r.f.put8(ER + 11, w.state);
        r.f.put8(ER + 26, w.banner);
        r.f.put32(ER + 136, 99);
        r.f.put32(ER + 52, w.countdown);
        r.f.put16(0x060C5000 + 12, w.ramp);
        r.frame();
        EXPECT_EQ(r.stepped, (std::vector<uint32_t>{1, 2, 8, 9, 10}));
        EXPECT_EQ(r.f.get8(ER + 11), w.next);
        EXPECT_EQ(r.f.get32(ER + 52), w.countdown_after);
        EXPECT_EQ(r.f.get8(EVENT), w.event_after);
        if (w.state == 1 && w.next == 2) {
            const auto m = calls_to(r.f, game::F_06064BD6);
            ASSERT_EQ(m.size(), 1u);
            EXPECT_EQ(m[0].r[4], 1u);
            EXPECT_EQ(m[0].r[5], 28u);
        }
        if (w.state == 3 && w.next == 4) {
            for (uint32_t s : {1u, 2u, 8u, 9u, 10u}) EXPECT_EQ(r.cmd(s), 9u) << s;
        }
        // The players get their command in the same frame that starts the banner, whose timer is
        // reset from the marker 99.
        if (w.state == 4) {
            EXPECT_EQ(r.cmd(1), 3u);
            EXPECT_EQ(r.cmd(2), 3u);
            EXPECT_EQ(r.f.get8(ER + 26), 5u);
            EXPECT_EQ(r.f.get32(ER + 136), 0u);
            EXPECT_EQ(calls_to(r.f, k0::F_060082B4).at(0).r[4], 175u);
        }
        if (w.state == 5 && w.next == 7) {
            EXPECT_EQ(calls_to(r.f, game::F_060625CC).size(), 1u);
        }
    }
    // State 2: the closing branch, or the extras from beyond the view's right edge (one here).
    director_rig z;
    // The opening's counterpart of the wave's closing branch: command 10 instead of 11, and state
    // 6 as the state that counts down the 64.
    z.answer[game::F_06062568] = 1;
    z.f.put8(EVENT, 1);
    z.f.put8(ER + 11, 2);
    z.f.put8(k0::STORY_NEXT, 0x80);
    z.frame();
    EXPECT_EQ(z.f.get8(ER + 11), 6u);
    EXPECT_EQ(z.f.get32(ER + 52), 64u);
    EXPECT_EQ(z.cmd(1), 10u);
    EXPECT_EQ(z.cmd(2), 10u);
    director_rig s;
    s.answer[game::F_06062568] = 1;
    s.f.put8(EVENT, 1);
    s.f.put8(ER + 11, 2);
    // The spawn position comes from the view here and not from the saved limits: 0x00500000 +
    // 0x01000000 = 0x01500000. The random stub answers 0, so one extra of the first table kind,
    // 70, appears.
    s.f.put32(CAM + 412, 0x00500000);
    s.f.put32(st03vs::EXTRA_KINDS, 70);
    uint32_t level = 0;
    s.f.stub(game::F_060620F6, [&](sh2_ctx &c) {
        level = s.f.get8(game::SPAWN + 6);
        c.r[0] = s.next_actor;
    });
    s.frame();
    EXPECT_EQ(level, 0x34u) << "the rolled level's low byte";
    const auto spawns = calls_to(s.f, game::F_060620F6);
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0].r[4], 70u);
    EXPECT_EQ(spawns[0].r[5], 8u);
    EXPECT_EQ(gt_hex(spawns[0].r[6]), "01500000");
    EXPECT_EQ(s.f.get8(ER + 11), 3u);
    for (uint32_t slot : {8u, 9u, 10u}) EXPECT_EQ(s.cmd(slot), 6u) << slot;
    // Unlike the wave, the opening sends just the extras walking; the players keep the command
    // they had.
    EXPECT_EQ(s.cmd(1), 0u);
    // Closing: the count ends the stage.
    director_rig e;
    // The opening's closing count ends the stage as the wave's does, and state 7 then does nothing
    // more.
    e.answer[game::F_06062568] = 1;
    e.f.put8(EVENT, 1);
    e.f.put8(ER + 11, 6);
    e.f.put32(ER + 52, 1);
    e.frame();
    EXPECT_EQ(e.f.get8(k0::STORY_NEXT), 6u);
    EXPECT_EQ(e.f.get8(k0::STORY_END), 0xFFu);
    EXPECT_EQ(e.f.get8(ER + 11), 7u);
}

// The command step: a rig with the actor of one slot and the command table's ten bodies in code order.
struct command_rig {
    guest_fixture f{&st03vs_module};
    // Read at the time of the call, so a test can change it between steps; 0 means the actor has
    // arrived.
    uint32_t approach = 0;  // game_06062970's result
    // Entry k serves command code k + 2, so the order must not change. The routine jumps through
    // this table, and an empty one would lead it nowhere useful.
    static constexpr uint16_t OFFSETS[] = {0x1C, 0x30, 0x54, 0x64, 0xA8, 0x152, 0x1F8, 0x230, 0x24C, 0x262};
    command_rig() {
        st03vs_runtime(f);
        for (int k = 0; k < 10; ++k) f.put16(st03vs::COMMAND_CASES + 2 * k, OFFSETS[k]);
        for (uint32_t a : {game::F_06062810, game::F_0606C5F0, game::F_06064C34, game::F_06064B84})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = 0; });
        f.stub(game::F_06062970, [this](sh2_ctx &c) { c.r[0] = approach; });
        f.fill(ER, ER + 240, 0);
        f.fill(P1, P1 + 440, 0);
        f.put32(ER + 56, 0x01000000);
    }
    // Whatever the slot, the actor is the record at P1, so its action and position carry over from
    // one step to the next. The command byte and the parameter are written anew, so a test that
    // continues a command has to run the routine directly. The result is 1 when done, -1 for an
    // empty slot, or the code that is in force.
    uint32_t step(uint32_t slot, uint8_t code, uint32_t param = 0) {
        f.put32(k0::STORY_ACTORS + 4 * slot, P1);
        f.put8(ER + 12 + slot, code);
        f.put32(ER + 80 + 4 * slot, param);
        f.c.r[4] = slot;
        f.c.r[5] = ER;
        f.run(0x06099CF6);
        return f.c.r[0];
    }
};

TEST(St03vsEvents, CommandStepBodies) {
    // An empty slot and the codes outside 2 to 11.
    {
        // Slot 3 has no actor pointer, so the step answers -1 and leaves the command byte at 5.
        command_rig r;
        r.f.put8(ER + 12 + 3, 5);
        r.f.c.r[4] = 3, r.f.c.r[5] = ER;
        r.f.run(0x06099CF6);
        EXPECT_EQ(gt_hex(r.f.c.r[0]), "FFFFFFFF");
        EXPECT_EQ(r.f.get8(ER + 15), 5u);
    }
    // These codes have no table entry: they come back sign-extended, 0xFE as 0xFFFFFFFE, and the
    // actor is not touched.
    for (uint8_t code : {0, 1, 12, 0xFE}) {
        command_rig r;
        r.f.put8(P1 + act::ACTION, 16);
        EXPECT_EQ(r.step(1, code), (uint32_t)(int8_t)code);
        EXPECT_TRUE(r.f.calls.empty());
    }
    // action and action_after bracket the actor's action byte; calls must match in full and in
    // order, so an extra call fails the row too.
    struct row {
        const char *name;
        uint32_t slot;
        uint8_t code, action;
        uint32_t param;
        uint32_t result;
        uint8_t action_after;
        std::vector<uint32_t> calls;
    };
    // clang-format off
    const row rows[] = {
        {"turn while standing", 1, 2, 16, 0x00800000, 1, 16, {game::F_06062810}},
        {"turn waits for the stand", 1, 2, 22, 0x00800000, 2, 22, {}},
        {"get ready from action 1", 2, 3, 1, 0, 1, 3, {game::F_0606C5F0}},
        {"get ready from another action: done only", 2, 3, 16, 0, 1, 16, {}},
        {"stand", 8, 4, 88, 0, 1, 16, {game::F_0606C5F0}},
        {"place slot 8 keeps its position", 8, 5, 16, 0, 1, 1, {game::F_0606C5F0}},
        {"pose without speaking", 9, 8, 16, 0, 1, 88, {game::F_0606C5F0}},
        {"pose and speak", 1, 8, 16, 1, 1, 88, {game::F_0606C5F0, game::F_06064B84}},
        {"refill", 10, 9, 16, 0, 1, 16, {}},
        {"speak line 3", 1, 10, 16, 0, 1, 16, {game::F_06064C34, game::F_06064B84}},
        {"speak line 4", 2, 11, 16, 0, 1, 16, {game::F_06064C34, game::F_06064B84}},
    };
    // clang-format on
    for (const row &w : rows) {
        // Action 16 is the standing one: a turn begun in 22 makes no call and answers its own code
        // 2 to be tried again. Getting ready changes the action only from 1, yet reports done from
        // 16 as well.
        SCOPED_TRACE(w.name);
        command_rig r;
        r.f.put8(P1 + act::ACTION, w.action);
        r.f.put32(P1 + act::X, 0x00300000);
        r.f.put32(P1 + act::DEPTH, 0x00400000);
        r.f.put8(P1 + act::FACING, 1);
        // The maxima, the limit bits and the facing are set to values a command would visibly
        // change, so the rows for codes 5 and 9 can tell kept from rewritten.
        r.f.put16(P1 + act::POINTS_MAX, 500);
        r.f.put16(P1 + act::GAUGE_MAX, 600);
        r.f.put8(P1 + act::LIMITS, 0x0F);
        r.f.put8(k0::STORY_PARTY + 1, 3);
        r.f.put8(k0::STORY_PARTY + 2, 5);
        r.f.put32(k0::STORY_FRAMES, 0x101);
        EXPECT_EQ(r.step(w.slot, w.code, w.param), w.result);
        EXPECT_EQ(r.f.get8(P1 + act::ACTION), w.action_after);
        std::vector<uint32_t> got;
        for (const call_rec &c : r.f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, w.calls);
        for (const call_rec &c : r.f.calls)
            if (c.addr == game::F_06064B84) {
                const uint32_t ch = w.slot == 1 ? 3 : 5;
                EXPECT_EQ(c.r[4], w.code == 8 ? 4 * ch - 3 + 1 : w.code == 10 ? 4 * ch - 1 : 4 * ch);
            } else if (c.addr == game::F_06062810) {
                EXPECT_EQ(gt_hex(c.r[5]), "00800000");
            }
        if (w.code == 3 && w.action == 1) {
            EXPECT_EQ(r.f.get8(P1 + act::MOTION), 2u);
        }
        // An extra is placed where it already stands; only the players are moved, as the next
        // block shows.
        if (w.code == 5) {
            EXPECT_EQ(gt_hex(r.f.get32(P1 + act::X)), "00300000");
            EXPECT_EQ(r.f.get8(P1 + act::FACING), 1u);
        }
        if (w.code == 9) {
            EXPECT_EQ(r.f.get16(P1 + act::POINTS), 500u);
            EXPECT_EQ(r.f.get16(P1 + act::GAUGE), 600u);
            EXPECT_EQ(r.f.get8(P1 + act::LIMITS), 0u);
            EXPECT_EQ(r.f.get8(P1 + act::CAMERA_MARK), 1u);
        }
    }
    // Place: the players left of the centre, facing right.
    for (const auto &[slot, depth] : {std::pair{1u, "00000000"}, std::pair{2u, "00C00000"}}) {
        // Both players go to 64.0 left of the centre, 0x01000000 - 0x00400000, and are told apart
        // by depth: 0 for slot 1 and 192.0 for slot 2.
        command_rig r;
        r.f.put8(P1 + act::FACING, 1);
        EXPECT_EQ(r.step(slot, 5), 1u);
        EXPECT_EQ(gt_hex(r.f.get32(P1 + act::X)), "00C00000");
        EXPECT_EQ(gt_hex(r.f.get32(P1 + act::DEPTH)), depth);
        EXPECT_EQ(r.f.get8(P1 + act::FACING), 0u);
    }
    // Speaking with a message queued: done, no line.
    command_rig q;
    // The command gives up its line instead of waiting for the queue, so a script cannot hang on
    // it.
    q.f.stub_ret(game::F_06064C34, 0x0004);
    EXPECT_EQ(q.step(1, 10), 1u);
    EXPECT_TRUE(calls_to(q.f, game::F_06064B84).empty());
}

TEST(St03vsEvents, CommandStepWalkAndLineUp) {
    // Walk: each slot's post around the centre C = 0x01000000, at most 640.0 ahead per frame.
    struct walk {
        // x is where the actor starts, tx and td the target handed to F_06062970, approach its
        // answer and code the step's result.
        const char *name;
        uint32_t slot, x;
        uint32_t tx, td;
        uint32_t approach;
        uint8_t code;
    };
    const walk walks[] = {
        {"slot 1", 1, 0x00F00000, 0x00C00000, 0, 1, 6},
        {"slot 2 arrives", 2, 0x00F00000, 0x00C00000, 0x00C00000, 0, 2},
        {"slot 8", 8, 0x00F00000, 0x01400000, 0, 1, 6},
        {"slot 9", 9, 0x00F00000, 0x01800000, 0x00600000, 2, 6},
        {"slot 10", 10, 0x00F00000, 0x01400000, 0x00C00000, 3, 6},
        {"a post 1000.0 to the left", 1, 0x04C00000, 0x02400000, 0, 1, 6},
        {"a post far to the right", 8, 0xFC000000, 0xFE800000, 0, 1, 6},
    };
    for (const walk &w : walks) {
        // Slots 1 and 2 stand 64.0 left of the centre, 8 and 10 as far to the right, 9 at 128.0.
        // From x = 1216.0 slot 1's post at 192.0 is too far, so the target is 1216.0 - 640.0 =
        // 576.0, or 0x02400000; from -1024.0 it is -384.0, or 0xFE800000.
        SCOPED_TRACE(w.name);
        command_rig r;
        r.approach = w.approach;
        r.f.put32(P1 + act::X, w.x);
        EXPECT_EQ(r.step(w.slot, 6, 0x55), w.code);
        const auto a = calls_to(r.f, game::F_06062970);
        ASSERT_EQ(a.size(), 1u);
        EXPECT_EQ(gt_hex(a[0].r[4]), gt_hex(P1));
        EXPECT_EQ(gt_hex(a[0].r[5]), gt_hex(w.tx));
        EXPECT_EQ(gt_hex(a[0].r[6]), gt_hex(w.td));
        // On arrival the step answers 2, the turn command, and swaps the parameter for the centre,
        // which is the point to turn to. Until then the parameter must stay untouched.
        EXPECT_EQ(gt_hex(r.f.get32(ER + 80 + 4 * w.slot)), w.approach ? "00000055" : "01000000");
    }
    // Line up: the first standing actor fixes the centre and opens the banner; later ones line behind.
    command_rig r;
    // The nines are markers for the two words that the first arrival has to clear.
    r.f.put32(ER + 136, 9);
    r.f.put32(ER + 76, 9);
    r.f.put8(P1 + act::ACTION, 22);
    r.f.put32(P1 + act::X, 0x00700000);
    EXPECT_EQ(r.step(1, 7), 7u) << "not standing: no number";
    EXPECT_EQ(r.f.get32(ER + 48), 0u);
    EXPECT_TRUE(r.f.calls.empty());
    r.f.put8(P1 + act::ACTION, 16);
    r.approach = 1;
    EXPECT_EQ(r.step(1, 7), 7u);
    EXPECT_EQ(r.f.get32(ER + 48), 1u);
    // The count at +48 gives out the numbers, and the slot's own parameter, here +80 + 4 * 1 =
    // +84, keeps the one it got, so the next step does not draw another.
    EXPECT_EQ(r.f.get32(ER + 84), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(ER + 56)), "00700000");
    EXPECT_EQ(r.f.get32(ER + 76), 0u);
    EXPECT_EQ(r.f.get32(ER + 136), 0u);
    EXPECT_EQ(r.f.get8(ER + 26), 3u);
    auto a = calls_to(r.f, game::F_06062970);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(gt_hex(a[0].r[5]), "00700000");
    EXPECT_EQ(gt_hex(a[0].r[6]), "00000000");
    // Number 1 arrives: done.
    r.approach = 0;
    // Run directly and not through step(), which would reset the parameter to 0 and make the actor
    // count as a new arrival.
    r.f.calls.clear();
    r.f.c.r[4] = 1, r.f.c.r[5] = ER;
    r.f.run(0x06099CF6);
    EXPECT_EQ(r.f.c.r[0], 1u);
    EXPECT_EQ(r.f.get32(ER + 84), 1u);
    // The second arrival, walking still: its number at once, then (C - 64.0, 16.0); arriving gives code 2.
    r.f.put8(ER + 26, 0);
    EXPECT_EQ(r.step(2, 7), 2u);
    EXPECT_EQ(r.f.get32(ER + 48), 2u);
    EXPECT_EQ(gt_hex(r.f.get32(ER + 88)), "00700000") << "P = the centre";
    EXPECT_EQ(r.f.get8(ER + 26), 0u) << "only the first opens the banner";
    a = calls_to(r.f, game::F_06062970);
    // The second place is behind the first: 0x00700000 - 0x00400000 = 0x00300000. Having arrived,
    // this slot has its number replaced by the centre, ready for the turn.
    EXPECT_EQ(gt_hex(a.back().r[5]), "00300000");
    EXPECT_EQ(gt_hex(a.back().r[6]), "00100000");
    // A third: (C, 96.0).
    r.approach = 2;
    // The parameter 3 is given in advance, so the actor already holds its number and goes straight
    // to the third place.
    EXPECT_EQ(r.step(8, 7, 3), 7u);
    EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06062970).back().r[6]), "00600000");
}

}  // namespace
