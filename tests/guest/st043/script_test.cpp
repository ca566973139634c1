// The event-script step: one frame of a slot's command, by the command table, and its result.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "guest/st043/st043.h"
#include "st043_rig.h"

namespace {

constexpr uint32_t EV = 0x060C3000u;
constexpr uint32_t ACT = 0x060C4000u;    // the slot's actor
constexpr uint32_t OTHER = 0x060C5000u;  // actors of slots 6, 7 and 8
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;

// The command table: commands 2 to 24 in the order of their cases.
const uint16_t CASES[] = {50,  90,  154,  172,  192,  214,  328,  452,  556,  602,  640, 670,
                          716, 848, 1034, 1200, 1234, 1292, 1340, 1534, 1620, 1694, 1698};

struct step_rig {
    guest_fixture f{&st043_module};
    uint32_t queue = 0, walk = 0, jump = 20;
    step_rig() {
        f.fill(EV, EV + 240, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.fill(ACT, ACT + 440, 0);
        f.fill(OTHER, OTHER + 440, 0);
        for (uint32_t k = 0; k < 23; ++k) f.put16(st043::COMMANDS + 2 * k, CASES[k]);
        for (uint32_t s : {6u, 7u, 8u}) f.put32(k0::STORY_ACTORS + 4 * s, OTHER);
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue; });
        f.stub(game::F_06062970, [this](sh2_ctx &c) { c.r[0] = walk; });
        f.stub(game::F_06062876, [this](sh2_ctx &c) { c.r[0] = jump; });
        for (uint32_t a :
             {game::F_0606C5F0, game::F_060627F0, game::F_06062810, game::F_0606285C, game::F_06064B84,
              game::F_06064BAA, game::F_06061B94, game::F_060787A4, game::F_0606AD8C, k0::F_060082B4})
            f.stub(a);
    }
    // Slot s holds the actor, with command n and argument a; R0 after the step.
    uint32_t run(uint32_t s, uint32_t sel, uint32_t n, uint32_t a) {
        f.put32(k0::STORY_ACTORS + 4 * s, ACT);
        f.put8(EV + 12 + s, n);
        f.put32(EV + 80 + 4 * s, a);
        f.c.r[4] = s;
        f.c.r[5] = EV;
        f.c.r[6] = sel;
        f.run(st043::F_0609A1DC);
        return f.c.r[0];
    }
    std::vector<uint32_t> callees() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

TEST(St043Script, EmptySlotsAndCommandsOutsideTheTable) {
    step_rig r;
    r.f.put8(EV + 12 + 4, 5);
    r.f.c.r[4] = 4;
    r.f.c.r[5] = EV;
    r.f.c.r[6] = 1;
    r.f.run(st043::F_0609A1DC);
    EXPECT_EQ(gt_hex(r.f.c.r[0]), "FFFFFFFF");
    EXPECT_EQ(r.f.get8(EV + 12 + 4), 5u);
    r.f.expect_ram_only({});
    for (uint32_t n : {0u, 1u, 25u, 0x80u, 0xFFu}) {
        SCOPED_TRACE(n);
        step_rig q;
        EXPECT_EQ(q.run(2, 1, n, 7), (uint32_t)(int32_t)(int8_t)n);
        EXPECT_TRUE(q.f.calls.empty());
        EXPECT_EQ(q.f.get8(EV + 14), n);
        EXPECT_EQ(q.f.get32(EV + 88), 7u);
    }
}

// One step of each command: what it needs, what it writes, the command and argument it leaves.
TEST(St043Script, CommandCases) {
    struct row {
        std::string name;
        uint32_t slot, sel, cmd, arg;
        std::function<void(step_rig &)> setup;
        uint32_t cmd_after, arg_after;
        std::vector<uint32_t> callees;
        std::function<void(step_rig &)> check;
    };
    const uint32_t C5F0 = game::F_0606C5F0, STOP = game::F_060627F0, FACE = game::F_06062810,
                   JUMP = game::F_06062876, WALK = game::F_06062970, MSG = game::F_06064B84,
                   Q = game::F_06064C34;
    auto action = [](uint8_t a) { return [a](step_rig &r) { r.f.put8(ACT + act::ACTION, a); }; };
    auto nothing = [](step_rig &) {};
    const std::vector<row> rows = {
        {"2: up from action 1",
         0,
         0,
         2,
         0,
         action(1),
         1,
         0,
         {C5F0, STOP},
         [](step_rig &r) {
             EXPECT_EQ(r.f.get8(ACT + act::MOTION), 2u);
             EXPECT_EQ(r.f.get8(ACT + act::ACTION), 3u);
         }},
        {"2: waits in another action", 0, 0, 2, 0, action(16), 2, 0, {}, nothing},
        {"3: into action 4",
         0,
         0,
         3,
         0,
         action(9),
         3,
         0,
         {STOP, C5F0},
         [](step_rig &r) { EXPECT_EQ(r.f.get8(ACT + act::ACTION), 4u); }},
        {"3: last frame nearly done",
         0,
         0,
         3,
         0,
         [](step_rig &r) {
             r.f.put8(ACT + act::ACTION, 4);
             r.f.put16(ACT + act::FRAME_TIMER, 6);
             r.f.put8(ACT + act::FRAME_LEN, 8);
             r.f.put8(ACT + act::LAST_FRAME, 1);
         },
         4,
         0,
         {},
         nothing},
        {"3: not the last frame: waits whatever the timer",
         0,
         0,
         3,
         0,
         [](step_rig &r) {
             r.f.put8(ACT + act::ACTION, 4);
             r.f.put16(ACT + act::FRAME_TIMER, 60);
             r.f.put8(ACT + act::FRAME_LEN, 8);
         },
         3,
         0,
         {},
         nothing},
        {"3: one step short",
         0,
         0,
         3,
         0,
         [](step_rig &r) {
             r.f.put8(ACT + act::ACTION, 4);
             r.f.put16(ACT + act::FRAME_TIMER, 5);
             r.f.put8(ACT + act::FRAME_LEN, 8);
             r.f.put8(ACT + act::LAST_FRAME, 1);
         },
         3,
         0,
         {},
         nothing},
        {"4: standing",
         0,
         0,
         4,
         0,
         nothing,
         1,
         0,
         {C5F0, STOP},
         [](step_rig &r) { EXPECT_EQ(r.f.get8(ACT + act::ACTION), 1u); }},
        {"5: faces the argument once standing",
         0,
         0,
         5,
         0x500000,
         action(16),
         1,
         0x500000,
         {FACE},
         [](step_rig &r) { EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), "00500000"); }},
        {"5: not standing", 0, 0, 5, 0x500000, action(17), 5, 0x500000, {}, nothing},
        {"6: no argument: only the slot-4 command",
         0,
         0,
         6,
         0,
         nothing,
         1,
         0,
         {game::F_0606285C},
         [](step_rig &r) { EXPECT_EQ(r.f.calls[0].r[5], 4u); }},
        {"6: facing the argument first",
         0,
         0,
         6,
         0x00300000,
         nothing,
         1,
         0x00300000,
         {FACE, game::F_0606285C},
         [](step_rig &r) { EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), "00300000"); }},
        {"7: slot 10 placed; selector 3 moves actor 6 too",
         10,
         3,
         7,
         0,
         nothing,
         1,
         0,
         {},
         [](step_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(ACT + act::X)), "01D00000");
             EXPECT_EQ(gt_hex(r.f.get32(OTHER + act::X)), "01D00000");
         }},
        {"7: slot 2 with selector 2: only its actor",
         2,
         2,
         7,
         0,
         nothing,
         1,
         0,
         {},
         [](step_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(ACT + act::X)), "01400000");
             EXPECT_EQ(r.f.get32(OTHER + act::X), 0u);
         }},
        {"8: counting down", 1, 1, 8, 2, nothing, 8, 1, {}, nothing},
        {"8: the jump of slot 1, message 2",
         1,
         1,
         8,
         1,
         [](step_rig &r) {
             r.f.put32(game::CAMERA + cam::X, 0x01000000);
             r.f.put32(ACT + act::DEPTH, 0x600000);
         },
         1,
         0,
         {JUMP, MSG},
         [](step_rig &r) {
             EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), "00E00000");
             EXPECT_EQ(gt_hex(r.f.calls[0].r[6]), "00600000");
             EXPECT_EQ(r.f.calls[0].r[7], 0u);
             EXPECT_EQ(r.f.calls[1].r[4], 2u);
         }},
        {"8: selector 255 queues nothing", 5, 255, 8, 1, nothing, 1, 0, {JUMP}, nothing},
        {"9: running off, not yet past",
         0,
         0,
         9,
         0,
         nothing,
         9,
         0,
         {C5F0},
         [](step_rig &r) {
             EXPECT_EQ(r.f.get8(ACT + act::ACTION), 65u);
             EXPECT_EQ(gt_hex(r.f.get32(ACT + act::VX)), "00030000");
             EXPECT_EQ(r.f.get8(ACT + act::MOTION), 1u);
         }},
        {"9: 96.0 past the right edge",
         0,
         0,
         9,
         0,
         [](step_rig &r) {
             r.f.put8(ACT + act::ACTION, 65);
             r.f.put32(ACT + act::X, 0x00600000);
         },
         1,
         0,
         {STOP},
         [](step_rig &r) { EXPECT_EQ(r.f.get32(ACT + act::X), 0u); }},
        {"10: dropped in with reaction 14",
         0,
         0,
         10,
         0x1234,
         nothing,
         1,
         0x1234,
         {},
         [](step_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(ACT + act::X)), "00800000");
             EXPECT_EQ(r.f.get16(ACT + act::POINTS), 0xFFFFu);
             EXPECT_EQ(r.f.get8(ACT + act::REACTION), 14u);
             EXPECT_EQ(r.f.get8(ACT + act::STRENGTH), 0x34u);
         }},
        {"11: gone past the right edge",
         0,
         0,
         11,
         0,
         [](step_rig &r) { r.f.put32(ACT + act::X, 0x00600000); },
         25,
         0,
         {},
         [](step_rig &r) { EXPECT_EQ(r.f.get16(ACT + act::STATE), 2u); }},
        {"11: not yet",
         0,
         0,
         11,
         0,
         [](step_rig &r) { r.f.put32(ACT + act::X, 0x005FFFFF); },
         11,
         0,
         {},
         nothing},
        {"12: the button once standing",
         0,
         0,
         12,
         0,
         action(16),
         13,
         0,
         {},
         [](step_rig &r) { EXPECT_EQ(gt_hex(r.f.get16(ACT + act::HELD)), "00001000"); }},
        {"13: falling again",
         0,
         0,
         13,
         0,
         [](step_rig &r) { r.f.put32(ACT + act::VHEIGHT, 1); },
         14,
         32,
         {STOP},
         nothing},
        {"13: still rising",
         0,
         0,
         13,
         0,
         [](step_rig &r) { r.f.put32(ACT + act::VHEIGHT, 0); },
         13,
         0,
         {},
         nothing},
        {"14: the leap before slot 8's actor",
         0,
         0,
         14,
         1,
         [](step_rig &r) {
             r.f.put32(OTHER + act::X, 0x01000000);
             r.f.put32(ACT + act::AHEIGHT, 5);
         },
         15,
         20,
         {JUMP, C5F0},
         [](step_rig &r) {
             EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), "00C00000");
             EXPECT_EQ(r.f.get8(ACT + act::ACTION), 220u);
             EXPECT_EQ(r.f.get32(ACT + act::AHEIGHT), 0u);
         }},
        {"16: beside the boss, slot 2, arrived",
         2,
         0,
         16,
         0,
         [](step_rig &r) {
             r.f.put32(OTHER + act::X, 0x01000000);
             r.f.put32(game::CAMERA + cam::LIMIT_R, 0x03000000);
         },
         5,
         0x03000000,
         {WALK},
         [](step_rig &r) {
             EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), "00A00000");
             EXPECT_EQ(gt_hex(r.f.calls[0].r[6]), "00600000");
         }},
        {"16: beside the boss, still walking",
         0,
         0,
         16,
         4,
         [](step_rig &r) { r.walk = 1; },
         16,
         4,
         {WALK},
         [](step_rig &r) { EXPECT_EQ(gt_hex(r.f.calls[0].r[6]), "00000000"); }},
        {"17: waiting out the argument", 0, 0, 17, 3, nothing, 17, 2, {}, nothing},
        {"17: walking back every frame",
         0,
         0,
         17,
         0,
         [](step_rig &r) { r.f.put32(ACT + act::X, 0x03000000); },
         17,
         0,
         {WALK},
         [](step_rig &r) { EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), "01000000"); }},
        {"18: the jump off, its frames less 8", 0, 0, 18, 0, nothing, 24, 12, {JUMP}, nothing},
        {"19: fall in at the argument's X",
         0,
         0,
         19,
         0x00700000,
         [](step_rig &r) {
             r.f.put32(EV + 56, 0x00900000);
             r.f.put32(ACT + act::DEPTH, 0x00C00000);
         },
         1,
         0x00700000,
         {FACE, STOP, game::F_06061B94},
         [](step_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(ACT + act::X)), "00700000");
             EXPECT_EQ(gt_hex(r.f.get32(ACT + act::HEIGHT)), "FE000000");
             EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), "00900000");
             EXPECT_EQ(gt_hex(r.f.get32(ACT + act::MOTION_WORD)), "00C00000");
         }},
        {"21: to the mark, slot 3",
         3,
         0,
         21,
         0,
         [](step_rig &r) { r.f.put32(EV + 56, 0x01000000); },
         5,
         0x01000000,
         {WALK},
         [](step_rig &r) {
             EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), "01400000");
             EXPECT_EQ(gt_hex(r.f.calls[0].r[6]), "00C00000");
         }},
        {"22: the greeting of selector 4",
         0,
         4,
         22,
         0,
         nothing,
         1,
         0,
         {Q, MSG},
         [](step_rig &r) { EXPECT_EQ(r.f.calls[1].r[4], 19u); }},
        {"22: the slot out of play",
         0,
         4,
         22,
         0,
         [](step_rig &r) { r.f.put8(k0::STORY_PARTY, 0x80); },
         1,
         0,
         {},
         nothing},
        {"22: selector 0", 0, 0, 22, 0, nothing, 1, 0, {Q}, nothing},
        {"23", 0, 0, 23, 9, nothing, 1, 9, {}, nothing},
        {"24: counting down", 0, 0, 24, 2, nothing, 24, 1, {}, nothing},
        {"24: the actor ends itself",
         0,
         0,
         24,
         1,
         nothing,
         25,
         0,
         {},
         [](step_rig &r) { EXPECT_EQ(r.f.get16(ACT + act::STATE), 2u); }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        step_rig r;
        r.f.put8(k0::STORY_PARTY + w.slot, 0);
        w.setup(r);
        const uint32_t got = r.run(w.slot, w.sel, w.cmd, w.arg);
        EXPECT_EQ(got, w.cmd_after) << "the result is the command after the step";
        EXPECT_EQ(r.f.get8(EV + 12 + w.slot), w.cmd_after);
        EXPECT_EQ(gt_hex(r.f.get32(EV + 80 + 4 * w.slot)), gt_hex(w.arg_after));
        EXPECT_EQ(r.callees(), w.callees);
        for (const call_rec &c : r.f.calls)
            if (c.addr != MSG && c.addr != Q) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(ACT)) << gt_hex(c.addr);
            }
        w.check(r);
    }
}

// The volley: the camera target kept within 80.0 behind, a shot on odd arguments, then the fall.
TEST(St043Script, Volley) {
    struct row {
        const char *name;
        uint32_t arg;
        int32_t target;
        uint8_t facing;
        bool shot, fell;
        int32_t target_after;
    };
    const row rows[] = {
        {"arg 1: one shot, then the fall", 1, 0x00F00000, 0, true, true, 0x00F00000},
        {"arg 2: no shot", 2, 0x00F00000, 1, false, false, 0x00F00000},
        {"the target pulled up to X - 80.0", 3, 0x00100000, 1, true, false, 0x00B00000},
        {"exactly X - 80.0 stays", 2, 0x00B00000, 0, false, false, 0x00B00000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        step_rig r;
        r.f.put32(EV + 56, (uint32_t)w.target);
        r.f.put32(ACT + act::X, 0x01000000);
        r.f.put32(ACT + act::HEIGHT, 0x00800000);
        r.f.put32(ACT + act::DEPTH, 0x00300000);
        r.f.put16(ACT + act::SCALE, 0x100);
        r.f.put16(ACT + act::DEPTH_BIAS, 7);
        r.f.put8(ACT + act::FACING, w.facing);
        const uint32_t D = game::SPAWN_REQUEST;
        r.f.fill(D, D + 56, 0x99);
        const uint32_t got = r.run(0, 0, 15, w.arg);
        EXPECT_EQ(gt_hex(r.f.get32(EV + 56)), gt_hex(w.target_after));
        EXPECT_EQ(r.f.get32(EV + 80), w.arg - 1);
        EXPECT_EQ(got, w.fell ? 1u : 15u);
        const auto shots = calls_to(r.f, game::F_060787A4);
        ASSERT_EQ(shots.size(), w.shot ? 1u : 0u);
        EXPECT_EQ(calls_to(r.f, game::F_0606AD8C).size(), w.fell ? 1u : 0u);
        if (w.fell) {
            EXPECT_EQ(r.f.get8(ACT + act::FACING), 1u);
        }
        if (!w.shot) continue;
        EXPECT_EQ(calls_to(r.f, k0::F_060082B4).at(0).r[4], 22u);
        EXPECT_EQ(gt_hex(r.f.get32(D + 4)), w.facing ? "00F80000" : "01080000");
        EXPECT_EQ(gt_hex(r.f.get32(D + 8)), "004C0000");
        EXPECT_EQ(gt_hex(r.f.get32(D + 12)), "00300000");
        for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(gt_hex(r.f.get32(D + o)), "00010000");
        EXPECT_EQ(r.f.get16(D + 42), 0x100u);
        EXPECT_EQ(r.f.get16(D + 46), 6u);
        EXPECT_EQ(r.f.get16(D + 50), 0x1840u);
        EXPECT_EQ(r.f.get8(D + 52), 66u);
        EXPECT_EQ(r.f.get8(D + 54), 0u);
        EXPECT_EQ(r.f.get8(D + 55), w.facing);
        EXPECT_EQ(r.f.get32(D + 28), 0x99999999u) << "the accelerations as the last writer left them";
    }
}

// The dialogue: messages 12, 13 and the selector's, then 15 while the queue is not empty.
TEST(St043Script, Dialogue) {
    struct row {
        const char *name;
        uint32_t slot, sel;
        uint32_t queue_before, queue_after;
        uint8_t other_player;
        std::vector<uint32_t> messages;
        size_t replaced;
    };
    const row rows[] = {
        {"selector 2", 0, 2, 0, 1, 0, {12, 13, 14, 15}, 0},
        {"selector 5, the queue empty after", 0, 5, 0, 0, 0, {12, 13, 23}, 0},
        {"selector 1, slot 1, player 2 in play", 1, 1, 0, 0, 0, {12, 13}, 1},
        {"selector 1, slot 1, player 2 out", 1, 1, 0, 1, 0x80, {12, 13, 15}, 0},
        {"selector 1, slot 0", 0, 1, 0, 1, 0, {12, 13, 15}, 0},
        {"a message queued: nothing", 0, 2, 0x10001, 0, 0, {}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        step_rig r;
        int n = 0;
        r.f.stub(game::F_06064C34, [&](sh2_ctx &c) { c.r[0] = n++ == 0 ? w.queue_before : w.queue_after; });
        r.f.put8(k0::STORY_PARTY + 2, w.other_player);
        EXPECT_EQ(r.run(w.slot, w.sel, 20, 0), 1u);
        std::vector<uint32_t> got;
        for (const call_rec &c : calls_to(r.f, game::F_06064B84)) got.push_back(c.r[4]);
        EXPECT_EQ(got, w.messages);
        EXPECT_EQ(calls_to(r.f, game::F_06064BAA).size(), w.replaced);
    }
    // The last test entered on its own: T = the queue found empty.
    for (uint32_t t : {0u, 1u}) {
        SCOPED_TRACE(t);
        step_rig r;
        r.f.put8(EV + 12 + 7, 1);
        for (int k = 8; k >= 0; --k) r.f.push_arg(0xA5A50000u + k);
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[15] -= 12;
        r.f.c.r[10] = game::F_06064B84;
        r.f.c.r[12] = 7;
        r.f.c.r[13] = EV;
        r.f.c.t = t;
        r.f.run_raw(0x0609A860);
        EXPECT_EQ(calls_to(r.f, game::F_06064B84).size(), t ? 0u : 1u);
        EXPECT_EQ(r.f.c.r[0], 1u);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50001");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 36));
    }
}

// A table value without a case runs the guest code at the table's base plus the value.
TEST(St043Script, UnknownCaseEntersTheImage) {
    step_rig r;
    r.f.put16(st043::COMMANDS + 2 * 3, 600);
    r.f.allow_miss(st043::COMMAND_BASE + 600);
    r.f.put32(k0::STORY_ACTORS, ACT);
    r.f.put8(EV + 12, 5);
    r.f.c.r[4] = 0;
    r.f.c.r[5] = EV;
    r.f.c.r[6] = 0;
    r.f.run_raw(st043::F_0609A1DC);
    ASSERT_EQ(r.f.misses.size(), 1u);
    EXPECT_EQ(gt_hex(r.f.misses[0]), gt_hex(st043::COMMAND_BASE + 600));
}

}  // namespace
