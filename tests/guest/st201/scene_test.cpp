// The per-frame routine: the first frame's set-up, the seven actor steps while the script holds the
// actors, and each phase of the script by a table of rows (the counter's step, the waits for the ramp,
// the queue, the message and actor 7, the commands, messages, spawn, ramps and the last fill); then the
// inner entries with the registers they take.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st201/module.h"
#include "guest/st201/st201.h"
#include "harness/guest_fixture.h"

namespace {

// Guest address of the scene's record: the set-up flag is at +10, the phase at +11, the actors'
// command bytes from +12 and the counter at +52.
constexpr uint32_t REC = 0x060C3000u;
constexpr uint32_t EFFECT = 0x060C4000u;  // the display-effect record
constexpr uint32_t ACTOR7 = 0x060C5000u;
// One entry for each of the phases 0 to 13, written to the phase table by the fixture. Phase 14,
// where the script ends, has none.
constexpr int16_t OFFSETS[14] = {98, 170, 214, 298, 332, 430, 474, 500, 570, 598, 638, 686, 746, 780};

// A fixture prepared for a later frame, with the set-up done and the script running, so a test
// changes only what its case needs.
struct scene {
    guest_fixture f{&st201_module};
    // The stubs read these when they are called, so a test may set them after construction. The
    // lambdas hold this scene's address, so a copy would still be served from the original's
    // fields.
    uint32_t head = 0, shown = 0, step7 = 0;           // the queue's head, the message up, actor 7's command
    std::vector<std::pair<uint32_t, uint32_t>> steps;  // the actor steps as {R4, R6}
    scene() {
        for (uint32_t a :
             {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_06064B84, game::F_060620F6,
              game::F_06064BD6, game::F_06063760, game::F_06063796, game::F_060635E0, game::F_06062452})
            f.stub(a);
        // Stands in for the signed division helper: dividend in R1, divisor in R0, quotient in R0,
        // cut toward zero. The ratio fade depends on that rounding.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = head; });
        f.stub(game::F_06064C3E, [this](sh2_ctx &c) { c.r[0] = shown; });
        // Records each actor step and gives its result. R6 = 255 marks actor 7's step, the only
        // one whose result a test can choose; the others return 0.
        f.stub(st201::F_06099840, [this](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(REC)) << "R5 = the record";
            steps.push_back({c.r[4], c.r[6]});
            c.r[0] = c.r[6] == 255 ? step7 : 0;
        });
        f.fill(REC, REC + 200, 0);
        f.fill(k0::ZFX2_SHADOW, k0::ZFX2_SHADOW + 0x200, 0);
        for (int k = 0; k < 14; ++k) f.put16(st201::PHASES + 2 * k, (uint16_t)OFFSETS[k]);
        // The slots hold 10 to 14, so they can be recognised as R4 of the second to sixth actor
        // steps.
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, 10 + k);
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        f.put32(k0::STORY_ACTORS + 4 * 7, ACTOR7);
        // Marks the set-up as done. The first-frame test puts this back to 0.
        f.put8(REC + 10, 1);
        f.put8(k0::STORY_EVENT, 1);
    }
    void run() {
        steps.clear();
        f.c.r[4] = REC;
        f.run(st201::F_06099400);
    }
    // The service calls of the last run, as {address, R4}, the actor steps and the queue reads aside.
    std::vector<std::pair<uint32_t, uint32_t>> services() const {
        std::vector<std::pair<uint32_t, uint32_t>> v;
        // Keeps call order and leaves out the division helper too, so a row lists only the calls
        // that act on the scene.
        for (const call_rec &r : f.calls)
            if (r.addr != st201::F_06099840 && r.addr != game::F_06064C34 && r.addr != game::F_06064C3E &&
                r.addr != k0::F_0601B6A0)
                v.push_back({r.addr, r.r[4]});
        return v;
    }
};

// Phase 14 is set so that the script adds no calls of its own to those of the set-up.
TEST(St201Scene, FirstFrameSetUpThenTheActorSteps) {
    for (uint8_t hold : {1, 0, 2}) {
        SCOPED_TRACE(hold);
        scene s;
        s.f.put8(REC + 10, 0);
        s.f.put8(REC + 11, 14);
        s.f.put8(k0::STORY_EVENT, hold);
        s.f.put16(game::CAMERA + 418, 0x0123);
        s.run();
        // The set-up sets the flag itself, so the actor steps run on the first frame whatever it was.
        EXPECT_EQ(s.f.get8(k0::STORY_EVENT), 1u);
        EXPECT_EQ(s.f.get8(REC + 10), 1u);
        // In 16.16 these are 496.0 at +56, 320.0 at +76 and a camera height of -160.0. The depth
        // takes its whole part from the half-word at camera + 418, so 0x0123 becomes 0x01230000.
        EXPECT_EQ(gt_hex(s.f.get32(REC + 56)), "01F00000");
        EXPECT_EQ(gt_hex(s.f.get32(REC + 76)), "01400000");
        EXPECT_EQ(gt_hex(s.f.get32(game::CAMERA + cam::HEIGHT)), "FF600000");
        EXPECT_EQ(gt_hex(s.f.get32(game::CAMERA + cam::DEPTH)), "01230000");
        // The count that phase 0 then runs down.
        EXPECT_EQ(s.f.get32(REC + 52), 16u);
        const std::vector<std::pair<uint32_t, uint32_t>> set_up = {
            {game::F_060621BC, REC}, {game::F_0606261A, REC}, {game::F_060626F0, REC}};
        EXPECT_EQ(s.services(), set_up);
        // The order of one frame: actor 0 with index 0, the five fixed slots with indices 1 to 5,
        // then actor 7 with 255.
        const std::vector<std::pair<uint32_t, uint32_t>> steps = {{0, 0},  {10, 1}, {11, 2}, {12, 3},
                                                                  {13, 4}, {14, 5}, {7, 255}};
        EXPECT_EQ(s.steps, steps);
    }
    // Later frames: nothing at all while the flag is not exactly 1; with it the steps, and phase 14 or
    // 255 runs nothing more.
    for (uint8_t hold : {0, 2, 1}) {
        for (uint8_t phase : {14, 255}) {
            SCOPED_TRACE(testing::Message() << "flag " << (int)hold << " phase " << (int)phase);
            scene s;
            s.f.put8(k0::STORY_EVENT, hold);
            s.f.put8(REC + 11, phase);
            s.run();
            EXPECT_EQ(s.steps.size(), hold == 1 ? 7u : 0u);
            EXPECT_TRUE(s.services().empty());
            EXPECT_EQ(s.f.get8(REC + 11), phase);
        }
    }
}

// Each row runs a single frame. Where a phase counts, the count steps first and the event comes
// when it reaches 0: phase 0 goes from 5 to 4 and stays, but from 1 it gives its commands and
// loads 16 for phase 1.
TEST(St201Scene, PhasesStepByTheirWaitsAndCounters) {
    using calls = std::vector<std::pair<uint32_t, uint32_t>>;
    struct row {
        const char *name;
        uint8_t phase;
        int32_t count;
        // Any non-zero value holds the phase, 0xFFFF as well as 1, so the test is not for a
        // positive number.
        uint16_t ramp = 0;
        // Only the low half of the queue's head decides whether the queue is empty: phase 4 goes
        // on with 0x10000 but waits with 0x10005.
        uint32_t head = 0, shown = 0, step7 = 0;
        uint8_t answer = 0, action7 = 0;
        uint8_t next;      // the phase after
        int32_t count_to;  // the counter after
        calls services;
        // Left null, the commands are not checked. A leading FF means actor 0's byte was left
        // alone, and in FF00000000000010 the eighth byte is actor 7's command 16.
        const char *commands = nullptr;  // bytes from +12 after (actor 0's set to FF before), as hex
    };
    const uint32_t Q = game::F_06064B84;
    // clang-format off
    const row rows[] = {
        {.name = "0 waits for the ramp", .phase = 0, .count = 1, .ramp = 3, .next = 0, .count_to = 1, .services = {}},
        {.name = "0 counts down", .phase = 0, .count = 5, .next = 0, .count_to = 4, .services = {}},
        {.name = "0 at 1: the framing commands", .phase = 0, .count = 1, .next = 1, .count_to = 16, .services = {}, .commands = "06060600"},
        {.name = "1 at 1: the bursts", .phase = 1, .count = 1, .next = 2, .count_to = 320, .services = {}, .commands = "07070700"},
        {.name = "2 above 128: the window only", .phase = 2, .count = 200, .next = 2, .count_to = 199, .services = {}},
        {.name = "2 at 1: the restore commands, then phase 4", .phase = 2, .count = 1, .next = 4, .count_to = 64, .services = {}, .commands = "09090900"},
        {.name = "3 counts down", .phase = 3, .count = 5, .next = 3, .count_to = 4, .services = {}},
        {.name = "3: message 1", .phase = 3, .count = 1, .next = 3, .count_to = 0, .services = {{Q, 1}}},
        {.name = "4 waits for an empty queue", .phase = 4, .count = 7, .head = 0x10000 | 5, .next = 4, .count_to = 7, .services = {}},
        {.name = "4: the actor of kind 10 in slot 7", .phase = 4, .count = 7, .head = 0x10000, .next = 5, .count_to = 64,
         .services = {{game::F_060620F6, 10}}, .commands = "FF0000000000000B"},
        {.name = "5 waits for actor 7's command 15", .phase = 5, .count = 1, .step7 = 14, .next = 5, .count_to = 1, .services = {}},
        {.name = "5: message 2", .phase = 5, .count = 1, .step7 = 15, .next = 6, .count_to = 0, .services = {{Q, 2}}},
        {.name = "6 waits for an empty queue", .phase = 6, .count = 9, .head = 0x10002, .next = 6, .count_to = 9, .services = {}},
        {.name = "6: message 15 as the current one", .phase = 6, .count = 9, .next = 7, .count_to = 9, .services = {{game::F_06064BD6, 15}}},
        {.name = "7 waits while the message is up", .phase = 7, .count = 9, .shown = 1, .next = 7, .count_to = 9, .services = {}},
        {.name = "7, answer 0x33: commands 8 to actors 2 and 1", .phase = 7, .count = 9, .answer = 0x33, .next = 11, .count_to = 9,
         .services = {}, .commands = "FF080800"},
        {.name = "7, answer 0x35: message 4", .phase = 7, .count = 9, .answer = 0x35, .next = 11, .count_to = 9, .services = {{Q, 4}}},
        {.name = "7, answer 0x37: message 5 and the branch", .phase = 7, .count = 9, .answer = 0x37, .next = 8, .count_to = 9, .services = {{Q, 5}}},
        {.name = "7, another answer: on to 11", .phase = 7, .count = 9, .answer = 0x36, .next = 11, .count_to = 9, .services = {}},
        {.name = "8 waits for an empty queue", .phase = 8, .count = 9, .head = 1, .next = 8, .count_to = 9, .services = {}},
        {.name = "8: actor 7's command 16", .phase = 8, .count = 9, .next = 9, .count_to = 64, .services = {}, .commands = "FF00000000000010"},
        {.name = "9 waits for actor 7's action 16", .phase = 9, .count = 1, .action7 = 15, .next = 9, .count_to = 1, .services = {}},
        {.name = "9: actor 7's command 4", .phase = 9, .count = 1, .action7 = 16, .next = 10, .count_to = 128, .services = {},
         .commands = "FF00000000000004"},
        {.name = "10 waits for actor 7's command to be done", .phase = 10, .count = 1, .step7 = 4, .next = 10, .count_to = 1, .services = {}},
        {.name = "10: messages 6 and 7", .phase = 10, .count = 1, .step7 = 1, .next = 11, .count_to = 0, .services = {{Q, 6}, {Q, 7}}},
        {.name = "11: the ramps over 60 frames and the flag", .phase = 11, .count = 9, .next = 12, .count_to = 9,
         .services = {{game::F_06063760, 110}, {game::F_06063796, 0}, {game::F_060635E0, 0}, {game::F_06062452, 0x30000}}},
        {.name = "12 waits for the ramp", .phase = 12, .count = 9, .ramp = 0xFFFF, .next = 12, .count_to = 9, .services = {}},
        {.name = "12: the ramp to white", .phase = 12, .count = 9, .next = 13, .count_to = 9, .services = {{game::F_06063760, 255}, {game::F_06063796, 0}}},
        {.name = "13 waits for the ramp", .phase = 13, .count = 9, .ramp = 1, .next = 13, .count_to = 9, .services = {}},
        {.name = "13: commands 10 to actors 2 and 1, the fill", .phase = 13, .count = 9, .next = 14, .count_to = 9, .services = {},
         .commands = "FF0A0A00"},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        scene s;
        s.head = w.head, s.shown = w.shown, s.step7 = w.step7;
        s.f.put8(REC + 11, w.phase);
        s.f.put32(REC + 52, (uint32_t)w.count);
        // The window starts at 80.0. A frame of phase 2 takes 1.0 off, giving 0x004F0000, and the
        // frame that ends the phase sets it to 0.
        s.f.put32(REC + 76, 0x00500000);
        // The script finds the ramp through the display-effect pointer that the constructor
        // stored, not at a fixed address.
        s.f.put16(EFFECT + 12, w.ramp);
        s.f.put8(k0::STORY_NEXT, w.answer);
        s.f.put8(ACTOR7 + act::ACTION, w.action7);
        s.f.put8(REC + 12, 0xFF);  // actor 0's command, which the last phase leaves
        // A right edge of 64.0, so the actor spawned 512.0 beyond it must appear at 576.0, which
        // is 0x02400000.
        s.f.put32(game::CAMERA + cam::EDGE_R, 0x00400000);
        // A pattern different from the fill colour, so that the first and last half-words of the
        // 0x1000 bytes prove the fill reached both ends.
        s.f.fill(k0::COLOURS, k0::COLOURS + 0x1000, 0x11);
        s.f.put16(k0::ZFX2_SHADOW + 0x100, 0x1234);
        // The layer bit is 0x0100. Phase 0 has to clear it, so it starts set there; the other
        // phases start with it clear, which lets phases 3 and 5 show that they set it.
        s.f.put16(k0::ZFX2_SHADOW + 0xEC, w.phase == 0 ? 0x1334 : 0x1234);
        s.run();
        EXPECT_EQ(s.f.get8(REC + 11), w.next);
        EXPECT_EQ((int32_t)s.f.get32(REC + 52), w.count_to);
        EXPECT_EQ(s.services(), w.services);
        if (w.commands) {
            std::string got;
            const size_t n = std::string(w.commands).size() / 2;
            // gt_hex gives eight digits, so the last two are the byte: 0x0B comes as 0000000B and
            // adds 0B.
            for (size_t i = 0; i < n; ++i) got += gt_hex(s.f.get8(REC + 12 + i)).substr(6);
            EXPECT_EQ(got, w.commands);
        }
        // What particular phases leave besides.
        switch (w.phase) {
        case 0:
            if (w.next == 1) {
                // The ratio replaces the low byte and the high byte 0x12 stays: 0x1234 becomes
                // 0x121F.
                EXPECT_EQ(gt_hex(s.f.get16(k0::ZFX2_SHADOW + 0x100)), "0000121F") << "ratio 31";
                EXPECT_EQ(gt_hex(s.f.get16(k0::ZFX2_SHADOW + 0xEC)), "00001234") << "the layer bit off";
            }
            break;
        case 3:
        case 5:
            // An empty service list means the phase is still waiting, and then the bit must still
            // be off.
            EXPECT_EQ(gt_hex(s.f.get16(k0::ZFX2_SHADOW + 0xEC)), w.services.empty() ? "00001234" : "00001334")
                << "the layer bit on with the message";
            break;
        case 1:
            // The three bursts get the same 320 that is loaded as the counter of phase 2.
            for (uint32_t k = 0; k < 3; ++k) EXPECT_EQ(s.f.get32(REC + 80 + 4 * k), 320u);
            break;
        case 2:
            EXPECT_EQ(gt_hex(s.f.get32(REC + 76)), w.next == 4 ? "00000000" : "004F0000") << "the window";
            break;
        case 4:
            if (w.next == 5) {
                // The spawn is the last call of the frame, since the script runs after the actor
                // steps. R5 is the slot, R6 the horizontal position.
                const call_rec &sp = s.f.calls.back();
                EXPECT_EQ(sp.r[5], 7u);
                EXPECT_EQ(gt_hex(sp.r[6]), "02400000") << "512.0 right of the right edge";
                EXPECT_EQ(sp.r[7], 0u);
                EXPECT_EQ(s.f.get8(game::SPAWN + 6), 50u);
            }
            break;
        case 13:
            if (w.next == 14) {
                EXPECT_EQ(s.f.get16(k0::COLOURS), 0x5210u);
                EXPECT_EQ(s.f.get16(k0::COLOURS + 0xFFE), 0x5210u);
                EXPECT_EQ(s.f.get8(k0::STORY_END), 0xFEu);
            }
            break;
        }
    }
}

// Phase 2's fade: the ratio from the counter before its step, a quarter toward zero; none at 128.
TEST(St201Scene, WindowShrinkAndRatioFade) {
    // With the high byte 0x12 kept, 127 / 4 gives 31 (0x1F), 4 / 4 gives 1, and 3 and 1 both give
    // 0. At 128 the word is left as it was, so the fade begins one frame later at 31.
    const std::pair<int32_t, const char *> rows[] = {
        {128, "00001234"}, {127, "0000121F"}, {4, "00001201"}, {3, "00001200"}, {1, "00001200"}};
    for (const auto &[count, ratio] : rows) {
        SCOPED_TRACE(count);
        scene s;
        s.f.put8(REC + 11, 2);
        s.f.put32(REC + 52, (uint32_t)count);
        s.f.put16(k0::ZFX2_SHADOW + 0x100, 0x1234);
        s.run();
        EXPECT_EQ(gt_hex(s.f.get16(k0::ZFX2_SHADOW + 0x100)), ratio);
    }
}

}  // namespace
