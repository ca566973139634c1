// The stage script: the colour refresh by the frame counter's bit, the first frame's set-up, the seven
// actor steps while the scene byte is 1, and each state by a table of rows (its waits, counters,
// commands, messages, spawn, ramps and the last fill); then the inner entries with their registers.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st232/module.h"
#include "guest/st232/st232.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the stage script one frame at a time on a record at REC and checks the state byte at +11,
// the counter at +52, the command bytes from +12 and the service calls. A frame covers the colour
// refresh, the set-up while the byte at +10 is 0, the seven actor steps and the case of the
// current state. The script struct stubs the services and the actor step, and its constructor
// leaves refresh and set-up off, so a test turns on the part it needs. The last test enters the
// script midway with frame and registers prepared by hand.
constexpr uint32_t REC = 0x060C3000u;
constexpr uint32_t EFFECT = 0x060C4000u;  // the display-effect record
constexpr uint32_t PLAYER = 0x060C5000u;
// Where the cases of states 0 to 9 start; the constructor turns them into the 16-bit offsets the
// script's jump table holds.
constexpr uint32_t CASES[10] = {0x0609959C, 0x060995FC, 0x06099640, 0x0609966A, 0x060996A8,
                                0x060996F0, 0x0609970C, 0x0609973A, 0x06099778, 0x060997D0};
using services_t = std::vector<std::pair<uint32_t, uint32_t>>;

struct script {
    guest_fixture f{&st232_module};
    uint32_t head = 0, shown = 0;                      // the queue's head, the message up
    std::vector<std::pair<uint32_t, uint32_t>> steps;  // the actor steps as {R4, R6}
    script() {
        for (uint32_t a : {game::F_06063B00, game::F_060621BC, game::F_0606261A, game::F_060626F0,
                           game::F_06064B84, game::F_060620F6, game::F_06064BD6, game::F_06063760,
                           game::F_06063796, game::F_060635E0, game::F_06062452})
            f.stub(a);
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        // Reads the field at call time through the captured pointer, so a test sets it before
        // run() and the object must stay where it is.
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = head; });
        f.stub(game::F_06064C3E, [this](sh2_ctx &c) { c.r[0] = shown; });
        // The step is the event command routine, stubbed here so that the command bytes left after
        // a frame are the script's own writes.
        f.stub(st232::F_0609982A, [this](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(REC)) << "R5 = the record";
            steps.push_back({c.r[4], c.r[6]});
        });
        f.fill(REC, REC + 200, 0);
        f.fill(EFFECT, EFFECT + 16, 0);
        f.fill(k0::ZFX2_SHADOW, k0::ZFX2_SHADOW + 0x200, 0);
        for (int k = 0; k < 10; ++k)
            f.put16(st232::SCRIPT_CASES + 2 * k, (uint16_t)(CASES[k] - st232::SCRIPT_BASE));
        // Slots 10 to 14 differ from the fixed slots 0 and 7, so the steps list shows which
        // numbers came from this table.
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, 10 + k);
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        f.fill(PLAYER, PLAYER + 440, 0);
        f.put32(k0::STORY_ACTORS, PLAYER);
        // 1 marks the set-up as done, so a frame goes straight to the steps and the state.
        f.put8(REC + 10, 1);
        f.put8(k0::STORY_EVENT, 1);
        // This value stops the colour loads, which keeps them out of what services() returns.
        f.put8(k0::STORY_END, 0xFE);
    }
    void run() {
        steps.clear();
        f.c.r[4] = REC;
        f.run(st232::F_06099404);
    }
    // The service calls of the last run, as {address, R4}, the actor steps, the queue reads and the
    // division aside.
    // The first call of `addr` in the last run.
    call_rec first(uint32_t addr) const {
        // Gives the earliest match; with none it records a failure and returns an empty record, so
        // the test goes on and its comparisons still run.
        for (const call_rec &r : f.calls)
            if (r.addr == addr) return r;
        ADD_FAILURE() << "no call of " << gt_hex(addr);
        return {};
    }
    services_t services() const {
        services_t v;
        for (const call_rec &r : f.calls)
            if (r.addr != st232::F_0609982A && r.addr != game::F_06064C34 && r.addr != game::F_06064C3E &&
                r.addr != k0::F_0601B6A0)
                v.push_back({r.addr, r.r[4]});
        return v;
    }
};

TEST(St232Script, ColoursBySetThenSetUpThenTheActorSteps) {
    struct row {
        const char *name;
        uint8_t refresh;  // the refresh byte
        uint32_t frames;  // the frame counter
        services_t colours;
    };
    // clang-format off
    const row rows[] = {
        {"bit 0 set", 0, 7, {{game::F_06063B00, st232::PIECE_ON_1}, {game::F_06063B00, st232::PIECE_ON_2},
                             {game::F_06063B00, st232::PIECE_ON_3}}},
        {"bit 0 clear", 0, 6, {{game::F_06063B00, st232::PIECE_OFF_1}, {game::F_06063B00, st232::PIECE_OFF_2},
                               {game::F_06063B00, st232::PIECE_OFF_3}}},
        {"the refresh stopped", 1, 7, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        script s;
        s.f.put8(k0::STORY_END, w.refresh);
        s.f.put32(k0::STORY_FRAMES, w.frames);
        // 0 asks for the set-up, and state 10 has no case, so the calls seen come from the
        // colours, the set-up or the steps.
        s.f.put8(REC + 10, 0);
        s.f.put8(REC + 11, 10);
        // The set-up itself raises this to 1, which lets the seven steps run in the same frame.
        s.f.put8(k0::STORY_EVENT, 0);
        s.f.put16(game::CAMERA + 418, 0x012C);
        s.run();
        services_t want = w.colours;
        for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0}) want.push_back({a, REC});
        EXPECT_EQ(s.services(), want);
        const uint32_t entries[3] = {0xD0, 0x2CA, 0x3CA};
        for (size_t k = 0; k < w.colours.size(); ++k) {
            EXPECT_EQ(s.f.calls[k].r[5], entries[k]);
            EXPECT_EQ(s.f.calls[k].r[6], 4u) << "five colours";
        }
        EXPECT_EQ(s.f.get8(k0::STORY_EVENT), 1u);
        EXPECT_EQ(s.f.get8(REC + 10), 1u);
        EXPECT_EQ(gt_hex(s.f.get32(REC + 56)), "030C0000");
        EXPECT_EQ(gt_hex(s.f.get32(REC + 76)), "01400000");
        EXPECT_EQ(gt_hex(s.f.get32(game::CAMERA + cam::HEIGHT)), "FF600000");
        // The camera word 0x012C, 300, becomes the whole part of a 16.16 depth; the height above
        // is -160.0.
        EXPECT_EQ(gt_hex(s.f.get32(game::CAMERA + cam::DEPTH)), "012C0000");
        EXPECT_EQ(s.f.get32(REC + 52), 16u);
        // R6 is the role: the ends use fixed slots 0 and 7, the middle five read their slot from
        // the table.
        const std::vector<std::pair<uint32_t, uint32_t>> steps = {{0, 0},  {10, 1}, {11, 2}, {12, 3},
                                                                  {13, 4}, {14, 5}, {7, 255}};
        EXPECT_EQ(s.steps, steps);
    }
    // Not the first frame and the scene byte not 1: nothing past the colours.
    script s;
    // The set-up byte is 1 from the constructor, so nothing turns this 2 into 1 and the frame ends
    // early.
    s.f.put8(k0::STORY_EVENT, 2);
    s.run();
    EXPECT_TRUE(s.steps.empty());
    EXPECT_TRUE(s.services().empty());
}

// One frame in a state: what it waits for, what it writes, where it goes.
TEST(St232Script, States) {
    struct row {
        const char *name;
        uint8_t state;
        int32_t count;  // +52 before
        int16_t ramp;   // the display effect's ramp count
        uint32_t head, shown;
        int32_t player_x;  // 16.16
        uint8_t answer;    // the next-stage byte
        uint8_t next;      // the state after
        int32_t count_after;
        services_t services;
        std::vector<std::pair<uint32_t, uint8_t>> commands;  // {slot, command} written
        // In state 1 this is the anchor less the player's X: 780 - 600 = 180.0, or 0x00B40000. At
        // 380.0 and at the stop, 128.0, it stays 0.
        uint32_t half;                                       // +76 after
    };
    const uint32_t M = game::F_06064B84;
    // clang-format off
    const row rows[] = {
        {"0 waits for the ramp", 0, 1, 5, 0, 0, 0, 0, 0, 1, {}, {}, 0},
        {"0 counts down", 0, 2, 0, 0, 0, 0, 0, 0, 1, {}, {}, 0},
        {"0 spawns and places", 0, 1, 0, 0, 0, 0, 0, 1, 0, {{game::F_060620F6, 0x34}}, {{7, 5}, {2, 5}, {1, 5}, {0, 5}}, 0},
        {"1 far: nothing", 1, 9, 0, 0, 0, 0x01900000, 0, 1, 9, {}, {}, 0},
        {"1 at 180.0: the window follows", 1, 9, 0, 0, 0, 0x02580000, 0, 1, 9, {}, {}, 0x00B40000},
        {"1 at 128.0: the stop", 1, 9, 0, 0, 0, 0x028C0000, 0, 2, 64, {}, {{2, 4}, {1, 4}, {0, 4}}, 0},
        {"2 counts with the bursts", 2, 2, 0, 0, 0, 0, 0, 2, 1, {}, {{7, 6}}, 0},
        {"2 ends", 2, 1, 0, 0, 0, 0, 0, 3, 256, {}, {{7, 6}, {2, 3}, {1, 3}}, 0},
        {"3 ends", 3, 1, 0, 0, 0, 0, 0, 4, 128, {}, {{7, 7}}, 0},
        {"4 counts", 4, 2, 0, 0, 0, 0, 0, 4, 1, {}, {}, 0},
        {"4 queues message 1", 4, 1, 0, 0, 0, 0, 0, 5, 0, {{M, 1}}, {}, 0},
        {"5 waits for the queue", 5, 0, 0, 3, 0, 0, 0, 5, 0, {}, {}, 0},
        {"5 the current message", 5, 0, 0, 0, 0, 0, 0, 6, 0, {{game::F_06064BD6, 0x12}}, {}, 0},
        {"6 waits for the message", 6, 0, 0, 0, 1, 0, 0x39, 6, 0, {}, {}, 0},
        {"6 answer 0x39: message 2", 6, 0, 0, 0, 0, 0, 0x39, 7, 0, {{M, 2}}, {}, 0},
        {"6 answer 0x3B: message 3", 6, 0, 0, 0, 0, 0, 0x3B, 7, 0, {{M, 3}}, {}, 0},
        {"6 another answer: none", 6, 0, 0, 0, 0, 0, 0x3A, 7, 0, {}, {}, 0},
        {"7 waits for the queue", 7, 0, 0, 1, 0, 0, 0, 7, 0, {}, {}, 0},
        {"7 the ramps and the flag", 7, 0, 0, 0, 0, 0, 0, 8, 0,
         {{game::F_06063760, 110}, {game::F_06063796, 0}, {game::F_060635E0, 0}, {game::F_06062452, 0x30000}}, {}, 0},
        {"8 waits for the ramp", 8, 0, 1, 0, 0, 0, 0, 8, 0, {}, {}, 0},
        {"8 the second ramp", 8, 0, 0, 0, 0, 0, 0, 9, 0, {{game::F_06063760, 230}, {game::F_06063796, 0}}, {}, 0},
        {"9 waits for the ramp", 9, 0, 1, 0, 0, 0, 0, 9, 0, {}, {}, 0},
        {"9 the end", 9, 0, 0, 0, 0, 0, 0, 10, 0, {}, {{2, 8}, {1, 8}}, 0},
        {"10 does nothing", 10, 7, 0, 0, 0, 0, 0, 10, 7, {}, {}, 0},
        {"255 does nothing", 255, 7, 0, 0, 0, 0, 0, 255, 7, {}, {}, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        script s;
        s.f.put8(REC + 11, w.state);
        s.f.put32(REC + 52, (uint32_t)w.count);
        s.f.put32(REC + 56, 0x030C0000);
        s.f.put16(EFFECT + 12, (uint16_t)w.ramp);
        s.f.put32(PLAYER + act::X, (uint32_t)w.player_x);
        s.f.put8(k0::STORY_NEXT, w.answer);
        // State 4 sets bit 8 and state 0 clears it, so each starts from the opposite value and the
        // change shows.
        s.f.put16(k0::ZFX2_SHADOW + 0xEC, w.state == 4 ? 0x0055 : 0x0155);
        // The high byte 0x12 must survive: state 0 replaces the low byte alone and leaves 0x121F.
        s.f.put16(k0::ZFX2_SHADOW + 0x100, 0x1234);
        // Marks all 24 command bytes with a value the rows never use, so a byte that differs was
        // written in this frame.
        s.f.fill(REC + 12, REC + 36, 0xEE);
        s.f.put16(k0::COLOURS + 2 * 2047, 0x1111);
        s.f.put16(k0::COLOURS + 2 * 2048, 0x2222);
        s.head = w.head, s.shown = w.shown;
        s.run();
        EXPECT_EQ(s.f.get8(REC + 11), w.next);
        EXPECT_EQ((int32_t)s.f.get32(REC + 52), w.count_after);
        EXPECT_EQ(s.services(), w.services);
        std::vector<std::pair<uint32_t, uint8_t>> cmds;
        for (uint32_t k = 0; k < 24; ++k)
            if (s.f.get8(REC + 12 + k) != 0xEE) cmds.push_back({k, (uint8_t)s.f.get8(REC + 12 + k)});
        auto want = w.commands;
        // The bytes are read back in slot order, while the rows list them in another, so the
        // wanted list is sorted too.
        std::sort(want.begin(), want.end());
        EXPECT_EQ(cmds, want);
        EXPECT_EQ(gt_hex(s.f.get32(REC + 76)), gt_hex(w.half));
        const uint32_t st = w.state;
        if (st == 0 && w.next == 1) {
            EXPECT_EQ(s.f.get8(game::SPAWN + 6), 1u);
            EXPECT_EQ(gt_hex(s.first(game::F_060620F6).r[6]), "030C0000");
            EXPECT_EQ(s.first(game::F_060620F6).r[5], 7u);
            EXPECT_EQ(s.f.get16(k0::ZFX2_SHADOW + 0xEC), 0x0055u) << "bit 8 cleared";
            EXPECT_EQ(s.f.get16(k0::ZFX2_SHADOW + 0x100), 0x121Fu);
        }
        if ((st == 1 && w.next == 2) || (st == 2 && w.next == 3)) {
            // 80 + 4 * 7 = 108: slot 7's argument word, which command 6 counts down; 256 is loaded
            // on leaving states 1 and 2.
            EXPECT_EQ(s.f.get32(REC + 108), 256u);
        }
        if (st == 4 && w.next == 5) {
            EXPECT_EQ(s.f.get16(k0::ZFX2_SHADOW + 0xEC), 0x0155u);
        }
        if (st == 7 && w.next == 8) {
            EXPECT_EQ(s.f.get16(k0::ZFX2_SHADOW + 0x110), 0x0063u);
            EXPECT_EQ(s.first(game::F_06063796).r[5], 60u) << "the ramp over 60 frames";
        }
        if (st == 9 && w.next == 10) {
            EXPECT_EQ(s.f.get16(k0::COLOURS), 0x5210u);
            EXPECT_EQ(s.f.get16(k0::COLOURS + 2 * 2047), 0x5210u);
            EXPECT_EQ(s.f.get16(k0::COLOURS + 2 * 2048), 0x2222u) << "2048 entries, no more";
            EXPECT_EQ(s.f.get8(k0::STORY_END), 0xFEu);
        }
    }
}

// State 3: the ratio register untouched while the counter is 128 or more, then its low byte the
// counter over 4; the state's test entry takes T.
TEST(St232Script, RatioFade) {
    for (int32_t count : {256, 128, 127, 4, 3}) {
        SCOPED_TRACE(count);
        script s;
        s.f.put8(REC + 11, 3);
        s.f.put32(REC + 52, (uint32_t)count);
        s.f.put16(k0::ZFX2_SHADOW + 0x100, 0x12FF);
        s.run();
        // 127 / 4 = 31 gives 0x121F and 4 gives 0x1201; below 4 the quotient is 0 and the low byte
        // ends at 0x00.
        EXPECT_EQ(s.f.get16(k0::ZFX2_SHADOW + 0x100),
                  count >= 128 ? 0x12FFu : 0x1200u + (uint32_t)(count / 4));
        EXPECT_EQ((int32_t)s.f.get32(REC + 52), count - 1);
    }
    // A missing player keeps state 1 waiting.
    script s;
    s.f.put8(REC + 11, 1);
    s.f.put32(k0::STORY_ACTORS, 0);
    // A marker that shows the window value is not written when there is no player to measure from.
    s.f.put32(REC + 76, 0x01230000);
    s.run();
    EXPECT_EQ(s.f.get8(REC + 11), 1u);
    EXPECT_EQ(gt_hex(s.f.get32(REC + 76)), "01230000");
}

}  // namespace

namespace {

// The inner entries, entered with the script's frame (and its scratch word) and the registers they take.
TEST(St232Script, InnerEntries) {
    // The fifth word pushed is the PR and the zero above it is the scratch word, so a balanced
    // exit drops one word and returns to 0xA5A50004.
    const auto enter = [](script &s, uint32_t entry) {
        for (uint32_t k = 0; k < 5; ++k) s.f.push_arg(0xA5A50000u + k);
        s.f.push_arg(0);
        s.f.c.r[14] = REC, s.f.c.r[12] = 1;
        s.f.run_raw(entry);
        EXPECT_EQ(gt_hex(s.f.c.next), "A5A50004") << "returns through the frame's PR (pushed last)";
    };
    {
        // The second colour load of the clear set, then the third.
        script s;
        // R5 holds the colour index and R13 the load routine, both set up earlier in the script
        // than this entry.
        s.f.c.r[5] = 0x2CA, s.f.c.r[13] = game::F_06063B00;
        s.f.put8(REC + 11, 10);
        enter(s, 0x0609944C);
        const services_t want = {{game::F_06063B00, st232::PIECE_OFF_2},
                                 {game::F_06063B00, st232::PIECE_OFF_3}};
        EXPECT_EQ(s.services(), want);
        EXPECT_EQ(s.steps.size(), 7u);
    }
    {
        // The fifth actor step from R3's slot word, then the last two.
        script s;
        s.f.put8(REC + 11, 10);
        // R3 points at the fourth table word, which holds 13, and R6 is that step's role.
        s.f.c.r[3] = game::FIXED_SLOTS + 12, s.f.c.r[5] = REC, s.f.c.r[6] = 4;
        enter(s, 0x060994FE);
        const std::vector<std::pair<uint32_t, uint32_t>> steps = {{13, 4}, {14, 5}, {7, 255}};
        EXPECT_EQ(s.steps, steps);
    }
    for (uint32_t t : {1u, 0u}) {
        // State 3 past its test: T set leaves the ratio register alone.
        SCOPED_TRACE(t);
        script s;
        // 1 counts down to 0 at once, so both passes leave for state 4; with T clear the ratio is
        // 1 / 4 = 0 and the register reads 0x1200.
        s.f.put32(REC + 52, 1);
        s.f.put16(k0::ZFX2_SHADOW + 0x100, 0x12FF);
        s.f.c.r[4] = 128, s.f.c.r[6] = 0x100, s.f.c.r[7] = 4, s.f.c.r[13] = k0::ZFX2_SHADOW, s.f.c.t = t;
        enter(s, 0x06099670);
        EXPECT_EQ(s.f.get16(k0::ZFX2_SHADOW + 0x100), t ? 0x12FFu : 0x1200u);
        // The state byte was 0 on entry, so the script stores the number 4 and does not add 1 to
        // it.
        EXPECT_EQ(s.f.get8(REC + 11), 4u);
        EXPECT_EQ(s.f.get32(REC + 52), 128u);
    }
    {
        // State 7's story flag through R2.
        script s;
        // An address that differs from the usual service, to show that the call goes through R2.
        const uint32_t FLAG = 0x06071250;
        s.f.stub(FLAG);
        s.f.c.r[2] = FLAG, s.f.c.r[4] = 0x30000;
        enter(s, 0x06099770);
        EXPECT_EQ(s.first(FLAG).r[4], 0x30000u);
        // The entry is the call itself: its address plus 4 is the return address.
        EXPECT_EQ(gt_hex(s.first(FLAG).pr), "06099774");
        EXPECT_EQ(s.f.get8(REC + 11), 8u);
    }
    {
        // State 9's fill of R6 entries at R3 with R7, then the refresh's end.
        script s;
        const uint32_t T = 0x060C6000;
        s.f.fill(T, T + 40, 0);
        // Sixteen 16-bit entries end at byte 32, so T + 30 is the last one written and T + 32 must
        // stay 0.
        s.f.c.r[4] = s.f.c.r[3] = T, s.f.c.r[2] = s.f.c.r[5] = 1, s.f.c.r[6] = 16, s.f.c.r[7] = 0x5210;
        // The constructor left 0xFE here; 0 makes the script's own write visible.
        s.f.put8(k0::STORY_END, 0);
        enter(s, 0x060997F2);
        EXPECT_EQ(s.f.get16(T + 30), 0x5210u);
        EXPECT_EQ(s.f.get16(T + 32), 0u);
        EXPECT_EQ(s.f.get8(k0::STORY_END), 0xFEu);
        EXPECT_EQ(s.f.get8(REC + 11), 10u);
    }
}

}  // namespace
