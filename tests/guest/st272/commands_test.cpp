// The scripted scene's actor commands: one frame of each command for one slot, what it calls, the
// command and counter it leaves and the result; the start placements; the charge's effect object; an
// empty slot and commands without a handler.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/st272/st272.h"
#include "runtime.h"

namespace {

// REC is the scene's record, ACTOR the actor in the tested slot, and ACTOR0 a second one for
// command 15, which needs an actor in slot 0.
constexpr uint32_t REC = 0x060C4000u, ACTOR = 0x060C1000u, ACTOR0 = 0x060C3000u;
constexpr uint32_t BASE = 0x04000000u;  // the scene's base X: 1024.0

constexpr uint32_t RESET = game::F_0606C5F0, STOP = game::F_060627F0, TURN = game::F_06062810,
                   WALK = game::F_06062970, JUMP = game::F_06062876, QUEUE = game::F_06064B84,
                   HEAD = game::F_06064C34, ANIM = game::F_0606EFB8, MARK = game::F_0606285C,
                   SOUND = k0::F_060082B4, EFFECT = game::F_060787A4;

// Sets up one slot for a single frame: its command byte at REC + 12 + slot, its counter at REC +
// 80 + 4 * slot and its actor in the table of pointers. The results of the polled callees are
// fields, so a row can change them before the run.
struct cmd_rig {
    guest_fixture f{&st272_module};
    // The defaults are an empty queue, a walk still under way and an animation not yet at its end.
    // A row sets walk to 0 for an arrival.
    uint32_t queue = 0, walk = 1, anim = 0;
    explicit cmd_rig(uint32_t slot, int8_t command, uint32_t act = 0, uint32_t cnt = 0) {
        f.stub(HEAD, [this](sh2_ctx &c) { c.r[0] = queue; });
        f.stub(WALK, [this](sh2_ctx &c) { c.r[0] = walk; });
        f.stub(ANIM, [this](sh2_ctx &c) { c.r[0] = anim; });
        // R0 to R7 come back overwritten, so a handler has to keep the slot, the record and the
        // actor elsewhere across a call.
        for (uint32_t a : {RESET, STOP, TURN, JUMP, MARK, SOUND, EFFECT})
            f.stub(a, [](sh2_ctx &c) {
                c.r[0] = c.r[1] = c.r[2] = c.r[3] = c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD;
            });
        // A queued line leaves the queue looking busy. Command 8 still queues up to three lines
        // because it asks for the head once, before the first of them.
        f.stub(QUEUE, [this](sh2_ctx &c) { queue = c.r[0] = c.r[4] | 0x8000; });
        f.fill(REC, REC + 240, 0);
        f.fill(ACTOR, ACTOR + 440, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 96, 0);
        f.put32(REC + 56, BASE);
        f.put8(REC + 12 + slot, (uint8_t)command);
        f.put32(REC + 80 + 4 * slot, cnt);
        f.put32(k0::STORY_ACTORS + 4 * slot, ACTOR);
        // The parameter does not hide the namespace here: a name in front of :: is looked up among
        // namespaces and types, so act::ACTION and act can stand side by side.
        f.put8(ACTOR + act::ACTION, act);
        // Entry i belongs to command i + 2, so the 14 offsets serve commands 2 to 15. They count
        // from COMMAND_BASE, not from the table.
        const int16_t handlers[] = {50, 72, 122, 358, 478, 526, 596, 672, 802, 902, 1186, 1264, 1332, 1406};
        for (int i = 0; i < 14; ++i) f.put16(st272::COMMAND_CASES + 2 * i, (uint16_t)handlers[i]);
        // The constructor's parameter hides the member of the same name, so this-> is needed; the
        // member is what run, cmd and cnt use later.
        this->slot = slot;
    }
    uint32_t slot;
    // R4 is the slot, R5 the record and R6 the parameter. The default 255 is the value with which
    // command 8 leaves out its middle line.
    uint32_t run(uint32_t param = 255) {
        f.c.r[4] = slot;
        f.c.r[5] = REC;
        f.c.r[6] = param;
        f.run(st272::F_06099A3C);
        return f.c.r[0];
    }
    uint32_t cmd() const { return f.get8(REC + 12 + slot); }
    uint32_t cnt() const { return f.get32(REC + 80 + 4 * slot); }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

TEST(St272Commands, EmptySlotAndCommandsWithoutHandler) {
    cmd_rig r(3, 2, 16);
    // Slot 3's pointer is the word 12 bytes into the table. With it zero, the result is -1 before
    // the command is looked at, although command 2 would turn a standing actor.
    r.f.put32(k0::STORY_ACTORS + 12, 0);
    EXPECT_EQ(r.run(), 0xFFFFFFFFu) << "no actor in the slot";
    EXPECT_TRUE(r.f.calls.empty());
    // Both neighbours of the range 2 to 15 and negative bytes. The command comes back
    // sign-extended, -128 as 0xFFFFFF80, and the counter stays at 5.
    for (int8_t c : {0, 1, 16, 17, -1, -128}) {
        cmd_rig q(3, c, 16, 5);
        EXPECT_EQ(q.run(), (uint32_t)(int32_t)c) << (int)c;
        EXPECT_TRUE(q.f.calls.empty());
        EXPECT_EQ(q.cnt(), 5u);
    }
    // A handler offset the routine does not know goes to its address.
    cmd_rig u(3, 2, 16);
    // The first entry belongs to command 2, the one set in this rig. The run is raw because
    // control leaves for the stubbed address, COMMAND_BASE + 2000.
    u.f.put16(st272::COMMAND_CASES, 2000);
    u.f.stub(st272::COMMAND_BASE + 2000);
    u.f.c.r[4] = 3;
    u.f.c.r[5] = REC;
    u.f.run_raw(st272::F_06099A3C);
    EXPECT_EQ(calls_to(u.f, st272::COMMAND_BASE + 2000).size(), 1u);
}

TEST(St272Commands, OneFrameOfEachCommand) {
    // set changes the rig after its setup and before the run; check looks at what the common
    // comparisons do not cover. The command and counter expected afterwards are given in full,
    // also where they stay the same.
    struct row {
        const char *name;
        uint32_t slot;
        int8_t command;
        uint32_t act, cnt, param;
        std::function<void(cmd_rig &)> set;
        uint32_t cmd_after, cnt_after;
        std::vector<uint32_t> calls;
        std::function<void(cmd_rig &)> check;
    };
    const auto none = [](cmd_rig &) {};
    // Builds a check for the actor's final action. The number is captured by value because the
    // returned lambda is used long after this call has ended.
    const auto action = [](uint32_t a) {
        return [a](cmd_rig &r) { EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), a); };
    };
    const std::vector<row> rows = {
        {"2: not standing", 1, 2, 1, 0x100, 0, none, 2, 0x100, {}, none},
        {"2: the turn",
         1,
         2,
         16,
         0x100,
         0,
         none,
         1,
         0x100,
         {TURN},
         [](cmd_rig &r) { EXPECT_EQ(calls_to(r.f, TURN)[0].r[5], 0x100u); }},
        {"3: not in action 1", 9, 3, 4, 0, 0, none, 1, 0, {}, action(4)},
        {"3: action 3 in mode 2",
         9,
         3,
         1,
         0,
         0,
         [](cmd_rig &r) { r.f.put8(ACTOR + 285, 7); },
         1,
         0,
         {RESET},
         [](cmd_rig &r) {
             // The 7 written at 285 beforehand must be gone, so starting the action includes
             // clearing that byte.
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 3u);
             EXPECT_EQ(r.f.get8(ACTOR + 285), 0u);
             EXPECT_EQ(r.f.get8(ACTOR + 263), 2u);
         }},
        {"4: slot 14 only ends", 14, 4, 0, 0, 0, none, 1, 0, {}, none},
        {"5: walking",
         0,
         5,
         0,
         0,
         0,
         none,
         5,
         0,
         {WALK},
         [](cmd_rig &r) {
             // Slot 0 walks to 160.0 short of the scene's base: 0x04000000 - 0x00A00000.
             EXPECT_EQ(gt_hex(calls_to(r.f, WALK)[0].r[5]), "03600000");
             EXPECT_EQ(calls_to(r.f, WALK)[0].r[6], 0u);
         }},
        {"5: slot 2 arrives",
         2,
         5,
         0,
         0,
         0,
         [](cmd_rig &r) { r.walk = 0; },
         2,
         BASE,
         {WALK},
         [](cmd_rig &r) {
             // Slot 2's target is 96.0 short of the base at depth 96.0. On arrival the counter
             // takes the base X, which command 2 then uses as the point to turn to.
             EXPECT_EQ(gt_hex(calls_to(r.f, WALK)[0].r[5]), "03A00000");
             EXPECT_EQ(gt_hex(calls_to(r.f, WALK)[0].r[6]), "00600000");
         }},
        {"5: slot 9 arrives",
         9,
         5,
         0,
         0,
         0,
         [](cmd_rig &r) { r.walk = 0; },
         6,
         BASE,
         {WALK},
         [](cmd_rig &r) { EXPECT_EQ(gt_hex(calls_to(r.f, WALK)[0].r[5]), "04200000"); }},
        {"5: another slot's depth is its counter's address",
         4,
         5,
         0,
         0,
         0,
         none,
         5,
         0,
         {WALK},
         [](cmd_rig &r) {
             // Slot 4 gets the same X as slot 2 but no depth of its own, so R6 still holds the
             // address REC + 96.
             EXPECT_EQ(gt_hex(calls_to(r.f, WALK)[0].r[5]), "03A00000");
             EXPECT_EQ(calls_to(r.f, WALK)[0].r[6], REC + 80 + 16);
         }},
        {"6: the turn, 32 frames", 9, 6, 16, 0x200, 0, none, 7, 32, {TURN}, none},
        {"6: not standing", 9, 6, 3, 0x200, 0, none, 6, 0x200, {}, none},
        {"7: counting", 9, 7, 1, 5, 0, none, 7, 4, {}, action(1)},
        {"7: the count out: action 4", 9, 7, 1, 1, 0, none, 7, 0, {RESET}, action(4)},
        {"7: action 4 running", 9, 7, 4, 0, 0, none, 7, 0, {ANIM}, action(4)},
        {"7: action 4's end",
         9,
         7,
         4,
         0,
         0,
         [](cmd_rig &r) { r.anim = 0x101; },
         1,
         0,
         {ANIM, RESET},
         action(1)},
        {"8: lines 7, 10, 13",
         1,
         8,
         0,
         0,
         3,
         none,
         1,
         0,
         {HEAD, QUEUE, QUEUE, QUEUE},
         [](cmd_rig &r) {
             std::vector<uint32_t> q;
             for (const call_rec &c : calls_to(r.f, QUEUE)) q.push_back(c.r[4]);
             EXPECT_EQ(q, (std::vector<uint32_t>{7, 10, 13}));
         }},
        {"8: parameter 255: lines 7 and 13", 1, 8, 0, 0, 255, none, 1, 0, {HEAD, QUEUE, QUEUE}, none},
        {"8: the queue busy", 1, 8, 0, 0, 1, [](cmd_rig &r) { r.queue = 0xFFFF8007u; }, 1, 0, {HEAD}, none},
        {"13: lines 1 and 6",
         2,
         13,
         0,
         0,
         5,
         [](cmd_rig &r) { r.queue = 0xFFFF0000u; },
         1,
         0,
         {HEAD, QUEUE, QUEUE},
         [](cmd_rig &r) { EXPECT_EQ(calls_to(r.f, QUEUE)[1].r[4], 6u); }},
        {"13: parameter 0: line 1", 2, 13, 0, 0, 0, none, 1, 0, {HEAD, QUEUE}, none},
        {"9: the delay", 12, 9, 0, 80, 0, none, 9, 79, {}, none},
        {"9: slot 13 jumps",
         13,
         9,
         0,
         0,
         0,
         none,
         2,
         BASE,
         {JUMP},
         [](cmd_rig &r) {
             // The landing point is 96.0 short of the base at depth 192.0, with 48 in R7. The
             // command then becomes 2 with the base X in the counter, so a turn follows the jump.
             const call_rec c = calls_to(r.f, JUMP)[0];
             EXPECT_EQ(gt_hex(c.r[5]), "03A00000");
             EXPECT_EQ(gt_hex(c.r[6]), "00C00000");
             EXPECT_EQ(c.r[7], 48u);
         }},
        {"9: slot 10 jumps",
         10,
         9,
         0,
         0,
         0,
         none,
         2,
         BASE,
         {JUMP},
         [](cmd_rig &r) { EXPECT_EQ(gt_hex(calls_to(r.f, JUMP)[0].r[5]), "04A00000"); }},
        {"9: slot 9 does not jump", 9, 9, 0, 0, 0, none, 2, BASE, {}, none},
        {"10: standing with the pad held",
         7,
         10,
         1,
         3,
         0,
         none,
         10,
         4,
         {RESET},
         [](cmd_rig &r) {
             // The standing action is set first and the pad word written in the same frame. The
             // next row shows that in action 5 neither happens, while the counter still advances.
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 16u);
             EXPECT_EQ(r.f.get16(ACTOR + 418), 0x0090u);
         }},
        {"10: another action holds nothing",
         7,
         10,
         5,
         3,
         0,
         none,
         10,
         4,
         {},
         [](cmd_rig &r) { EXPECT_EQ(r.f.get16(ACTOR + 418), 0u); }},
        {"10: the 48th frame",
         7,
         10,
         16,
         47,
         0,
         [](cmd_rig &r) { r.f.put8(ACTOR + 263, 9); },
         11,
         32,
         {STOP},
         [](cmd_rig &r) { EXPECT_EQ(r.f.get8(ACTOR + 263), 0u); }},
        {"11: the delay", 7, 11, 16, 32, 0, none, 11, 31, {}, none},
        {"11: the charge starts, no effect yet",
         7,
         11,
         16,
         1,
         0,
         [](cmd_rig &r) { r.f.put8(ACTOR + act::FACING, 1); },
         11,
         1,
         {RESET, STOP},
         [](cmd_rig &r) {
             // The charge goes toward larger X at 4.0 a frame, so the facing is forced from 1 to
             // 0. The counter stays at 1 in this starting frame.
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 220u);
             EXPECT_EQ(r.f.get8(ACTOR + act::FACING), 0u);
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VX)), "00040000");
         }},
        {"11: an even frame of the charge", 7, 11, 220, 4, 0, none, 11, 5, {}, none},
        {"11: past the right edge",
         7,
         11,
         220,
         4,
         0,
         [](cmd_rig &r) {
             // The limit is 192.0 beyond the camera's right edge: 0x01000000 + 0x00C00000. An X
             // equal to it already ends the charge with command 16; the next row is one unit less
             // and stays in 11.
             r.f.put32(game::CAMERA + cam::EDGE_R, 0x01000000);
             r.f.put32(ACTOR + act::X, 0x01C00000);
         },
         16,
         5,
         {},
         [](cmd_rig &r) { EXPECT_EQ(r.f.get16(ACTOR + 2), 2u); }},
        {"11: just short of it",
         7,
         11,
         220,
         4,
         0,
         [](cmd_rig &r) {
             r.f.put32(game::CAMERA + cam::EDGE_R, 0x01000000);
             r.f.put32(ACTOR + act::X, 0x01BFFFFF);
         },
         11,
         5,
         {},
         none},
        {"12: counting", 9, 12, 16, 5, 0, none, 12, 6, {}, none},
        {"12: the 128th frame standing",
         9,
         12,
         16,
         127,
         0,
         none,
         12,
         128,
         {MARK},
         [](cmd_rig &r) {
             // The press at 422 is made in this one frame as the count goes from 127 to 128. If
             // the actor is no longer standing, command 2 follows, with the camera's right edge as
             // the point to turn to.
             EXPECT_EQ(calls_to(r.f, MARK)[0].r[5], 10u);
             EXPECT_EQ(r.f.get16(ACTOR + 422), 1u);
         }},
        {"12: moving: the turn to the right edge",
         9,
         12,
         3,
         200,
         0,
         [](cmd_rig &r) { r.f.put32(game::CAMERA + cam::EDGE_R, 0x00777777); },
         2,
         0x00777777,
         {MARK},
         none},
        {"14: already running", 0, 14, 23, 5, 0, none, 14, 5, {}, none},
        {"14: the delay", 0, 14, 16, 5, 0, none, 14, 4, {}, none},
        {"14: the run",
         0,
         14,
         16,
         0,
         0,
         none,
         14,
         0,
         {RESET, STOP},
         [](cmd_rig &r) {
             // Like the charge, the run starts at 4.0 toward larger X, but by action 23. Once that
             // action is running, the command does nothing more.
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 23u);
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VX)), "00040000");
         }},
        {"15: the turn to slot 0's actor, action 1",
         9,
         15,
         16,
         0,
         0,
         [](cmd_rig &r) {
             // The target's X is read through the first pointer of the table, so slot 0 needs an
             // actor of its own here; the tested one is in slot 9.
             r.f.put32(k0::STORY_ACTORS, ACTOR0);
             r.f.put32(ACTOR0 + act::X, 0x00ABCDEF);
         },
         1,
         0,
         {TURN, RESET},
         [](cmd_rig &r) {
             EXPECT_EQ(gt_hex(calls_to(r.f, TURN)[0].r[5]), "00ABCDEF");
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 1u);
         }},
        {"15: already in action 1",
         9,
         15,
         1,
         0,
         0,
         [](cmd_rig &r) { r.f.put32(k0::STORY_ACTORS, ACTOR0); },
         15,
         0,
         {TURN},
         none},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cmd_rig r(w.slot, w.command, w.act, w.cnt);
        w.set(r);
        // The routine returns the command it leaves in the record, so the result and the stored
        // byte are held to the same value.
        EXPECT_EQ(r.run(w.param), w.cmd_after);
        EXPECT_EQ(r.cmd(), w.cmd_after);
        EXPECT_EQ(gt_hex(r.cnt()), gt_hex(w.cnt_after));
        EXPECT_EQ(r.called(), w.calls);
        // Except for the two queue routines, the callees in these rows take the actor in R4. A row
        // for an odd frame of the charge would fail here, since the sound and the effect take
        // other arguments; it has its own test.
        for (const call_rec &c : r.f.calls)
            if (c.addr != HEAD && c.addr != QUEUE) {
                EXPECT_EQ(c.r[4], ACTOR) << gt_hex(c.addr);
            }
        w.check(r);
    }
}

// Command 4: each start placement moves the actor at once and ends the command.
TEST(St272Commands, StartPlacements) {
    // off is the placement's offset in the code, counted from PLACEMENT_BASE; the other columns
    // are the actor's fields afterwards. mark is the byte at 116.
    struct row {
        int16_t off;
        uint32_t x, z, facing, action, mark;
    } rows[] = {
        {36, 0x02800000, 0x00600000, 0, 9, 0},     {44, 0x02800000, 0, 0, 9, 0},
        {54, 0x02800000, 0x00600000, 0, 9, 0},     {62, 0x04200000, 0, 1, 1, 0},
        {78, 0x04600000, 0x00600000, 1, 1, 0},     {100, 0x05800000, 0x00600000, 1, 9, 104},
        {126, 0x04A00000, 0x00600000, 1, 9, 0xFF}, {164, 0x01800000, 0, 0, 9, 0},
        {174, 0x01800000, 0x00600000, 0, 9, 0},    {184, 0x01800000, 0x00C00000, 0, 9, 0},
        {194, 0x11111111, 0x22222222, 0, 9, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.off);
        cmd_rig r(5, 4, 9);
        // The table has a halfword for each slot, so slot 5 reads the one 10 bytes in. Rewriting
        // that entry sends the same slot through all the placements.
        r.f.put16(st272::PLACEMENT_CASES + 10, (uint16_t)w.off);
        // Values no placement uses, so a field left alone shows. Offset 194 leaves both X and
        // depth as they were, but still ends the command.
        r.f.put32(ACTOR + act::X, 0x11111111);
        r.f.put32(ACTOR + act::DEPTH, 0x22222222);
        r.f.put16(ACTOR + 242, 0x3333);
        EXPECT_EQ(r.run(), 1u);
        EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::DEPTH)), gt_hex(w.z));
        EXPECT_EQ(r.f.get8(ACTOR + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(ACTOR + 116), w.mark);
        EXPECT_EQ(r.f.get8(ACTOR + 261), w.off == 126 ? 24u : 0u);
        EXPECT_EQ(r.f.get8(ACTOR + 262), w.off == 126 ? 24u : 0u);
        // Offset 126 also clears this halfword and sets the two bytes before it to 24; the other
        // placements leave 0x3333 in place.
        EXPECT_EQ(r.f.get16(ACTOR + 242), w.off == 126 ? 0u : 0x3333u);
        EXPECT_TRUE(r.f.calls.empty());
    }
    cmd_rig u(5, 4, 9);
    // 70 lies between two known offsets, 62 and 78, so it must not be taken for either; control
    // goes to the raw address.
    u.f.put16(st272::PLACEMENT_CASES + 10, 70);
    u.f.stub(st272::PLACEMENT_BASE + 70);
    u.f.c.r[4] = 5;
    u.f.c.r[5] = REC;
    u.f.run_raw(st272::F_06099A3C);
    EXPECT_EQ(calls_to(u.f, st272::PLACEMENT_BASE + 70).size(), 1u)
        << "an unknown placement goes to its address";
}

// Command 11 on an odd frame: sound 22 and the effect object at the actor's front, by facing and scale.
TEST(St272Commands, ChargeEffectObject) {
    // x and height are the effect's position for an actor at X 256.0 and height 0. The scale takes
    // part with its sign: -0x80 is -0.5, so 8.0 ahead becomes 4.0 behind and 52.0 up becomes 26.0
    // down.
    struct row {
        uint8_t facing;
        int16_t scale;
        uint32_t x, height;
    } rows[] = {
        {0, 0x100, 0x01080000, 0xFFCC0000},  // 8.0 ahead toward larger X, 52.0 up
        {1, 0x100, 0x00F80000, 0xFFCC0000},
        {0, -0x80, 0x00FC0000, 0x001A0000},
    };
    for (const row &w : rows) {
        // Action 220 is the charge already running, and a counter of 3 makes this an odd frame; an
        // even one passes without sound or effect.
        cmd_rig r(7, 11, 220, 3);
        r.f.put8(ACTOR + act::FACING, w.facing);
        r.f.put16(ACTOR + act::SCALE, (uint16_t)w.scale);
        r.f.put32(ACTOR + act::X, 0x01000000);
        r.f.put32(ACTOR + act::HEIGHT, 0);
        r.f.put32(ACTOR + act::DEPTH, 0x00300000);
        r.f.put16(ACTOR + 174, 0);
        // The edge is far to the right so that the charge does not end in this frame. With the
        // 192.0 margin added it is 0x7FC00000, still positive as a signed number.
        r.f.put32(game::CAMERA + cam::EDGE_R, 0x7F000000);
        EXPECT_EQ(r.run(), 11u);
        EXPECT_EQ(r.called(), (std::vector<uint32_t>{SOUND, EFFECT}));
        EXPECT_EQ(calls_to(r.f, SOUND)[0].r[4], 22u);
        EXPECT_EQ(calls_to(r.f, EFFECT)[0].r[4], game::SPAWN_REQUEST);
        const uint32_t q = game::SPAWN_REQUEST;
        EXPECT_EQ(gt_hex(r.f.get32(q + 4)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(q + 8)), gt_hex(w.height));
        EXPECT_EQ(gt_hex(r.f.get32(q + 12)), "00300000");
        for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(gt_hex(r.f.get32(q + o)), "00010000");
        // The request takes the scale over with its sign: -0x80 is stored as 0xFF80.
        EXPECT_EQ(r.f.get16(q + 42), (uint16_t)w.scale);
        EXPECT_EQ(r.f.get16(q + 46), 0xFFFFu);
        EXPECT_EQ(r.f.get16(q + 50), 0x1840u);
        EXPECT_EQ(r.f.get8(q + 52), 66u);
        EXPECT_EQ(r.f.get8(q + 54), 0u);
        EXPECT_EQ(r.f.get8(q + 55), w.facing);
        // The counter goes from 3 to 4, so the next frame is an even one without the effect.
        EXPECT_EQ(r.cnt(), 4u);
    }
}

}  // namespace
