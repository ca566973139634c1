// The stage scripts' helpers: the level of a new opponent and the actor command routine.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"

namespace {

// Runs two guest routines against seeded guest RAM, with stubs in place of the routines they call,
// and checks registers, RAM and the recorded calls. For the command routine a rig plants an actor
// pointer, a command byte and a parameter word for one slot, then runs one frame; the byte left in
// RAM is what the next frame continues from. Tests lasting several frames therefore start a
// command once and then rerun the routine without seeding it again. Two tests enter a routine
// part-way, so they first build the stack frame that its exit will pop.
constexpr uint32_t ER = 0x060C4000u;  // the system task record
constexpr uint32_t P1 = 0x060C1000u, P2 = 0x060C1200u;

// The absolute value routine (R0 = |R4|, T = R4 > 0).
void abs_runtime(guest_fixture &f) {
    // Both results are computed from R4 before it could change. Zero gives T = 0 and R0 = 0, and
    // the unsigned subtraction keeps 0x80000000 defined, leaving it as it is.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) {
        c.t = (int32_t)c.r[4] > 0;
        c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4];
    });
}

// The level roll: the bound handed to the random remainder and the level from its result.
TEST(St12vsCommands, LevelDraw) {
    struct row {
        const char *name;
        // A status byte with its top bit set leaves that player's level out of the bound: 0x80 and
        // 0xFF are left out, while 0x00, 0x03 and 0x7F count.
        uint8_t st1, st2, lv1, lv2;
        uint32_t remainder;  // game_06063504's result
        uint32_t bound, level;
    };
    // The level is |remainder| + 40, and the bound is the sum of the counted levels. With both
    // players the bound is 10 + 7 = 17, and a remainder of 0xFFFFFFFB is -5, so the level is 5 +
    // 40 = 45. With nobody counted the bound is 0 and the result still passes through the same
    // steps: 0xFFFFFF00 becomes 0x100, then 0x128.
    const row rows[] = {
        {"both players", 0x00, 0x01, 10, 7, 0xFFFFFFFBu, 17, 45},
        {"only player 1", 0x03, 0x80, 10, 7, 9, 10, 49},
        {"only player 2", 0xFF, 0x7F, 10, 7, 0, 7, 40},
        {"levels read unsigned", 0x00, 0x00, 200, 100, 299, 300, 339},
        {"none: the raw random value", 0x80, 0x80, 10, 7, 0x12345678u, 0, 0x123456A0u},
        {"none, a negative raw value made absolute", 0x80, 0x80, 10, 7, 0xFFFFFF00u, 0, 0x128u},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st12vs_module);
        abs_runtime(f);
        f.stub(game::F_06063504, [&](sh2_ctx &c) { c.r[0] = w.remainder; });
        f.put8(k0::STORY_PARTY + 1, w.st1);
        f.put8(k0::STORY_PARTY + 2, w.st2);
        f.put32(k0::STORY_ACTORS + 4, P1);
        f.put32(k0::STORY_ACTORS + 8, P2);
        f.put8(P1 + act::LEVEL, w.lv1);
        f.put8(P2 + act::LEVEL, w.lv2);
        f.run(st12vs::F_060994C8);
        ASSERT_EQ(st12vs_calls_to(f, game::F_06063504).size(), 1u);
        EXPECT_EQ(st12vs_calls_to(f, game::F_06063504)[0].r[4], w.bound);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(w.level));
        EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(w.level)) << "R4 = R0";
        f.expect_ram_only({});
    }
    // Past the absolute value: R0 + 40, the frame popped.
    guest_fixture f(&st12vs_module);
    // The exit pops in reverse order, so PR has to be pushed last. The distinct values show which
    // word reached which register.
    f.push_arg(0xA5A50001u);  // R14
    f.push_arg(0xA5A50000u);  // PR
    f.c.r[0] = 7;
    f.run_raw(0x060994FE);
    EXPECT_EQ(f.c.r[0], 47u);
    EXPECT_EQ(gt_hex(f.c.next), "A5A50000");
    EXPECT_EQ(gt_hex(f.c.r[14]), "A5A50001");
}

// The command routine: a rig with the actor of one slot and the offset table's ten handlers in code order.
struct command_rig {
    guest_fixture f{&st12vs_module};
    uint32_t approach = 0;  // game_06062970's result
    // Entry k belongs to command k + 2, so the ten offsets cover commands 2 to 11; the walk,
    // command 6, is entry 4.
    static constexpr uint16_t OFFSETS[] = {0x1C, 0x30, 0x54, 0x64, 0xA8, 0x152, 0x1F8, 0x230, 0x24C, 0x262};
    command_rig() {
        abs_runtime(f);
        for (int k = 0; k < 10; ++k) f.put16(st12vs::COMMAND_CASES + 2 * k, OFFSETS[k]);
        for (uint32_t a : {game::F_06062810, game::F_0606C5F0, game::F_06064C34, game::F_06064B84})
            f.stub(a, [](sh2_ctx &c) {
                c.r[0] = 0;
                // Overwriting these registers makes a handler fail its test if it still relies on
                // them after the call.
                c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD0000u;  // a callee's scratch registers
            });
        // The result is read at call time through this rig, so a test can change approach between
        // two frames of one command.
        f.stub(game::F_06062970, [this](sh2_ctx &c) { c.r[0] = approach; });
        f.fill(ER, ER + 240, 0);
        f.fill(P1, P1 + 440, 0);
        // The centre X in 16.16 fixed point: 256.0. The places expected by the walking and start
        // position tests are offsets from it.
        f.put32(ER + 56, 0x01000000);
    }
    // Whatever the slot, the actor is the one at P1. A second step with another slot therefore
    // finds the position and action that the first one left.
    uint32_t step(uint32_t slot, uint8_t code, uint32_t param = 0) {
        f.put32(k0::STORY_ACTORS + 4 * slot, P1);
        f.put8(ER + 12 + slot, code);
        f.put32(ER + 80 + 4 * slot, param);
        return again(slot);
    }
    // Leaves the command byte and parameter alone, so the command carries on from the state the
    // last frame stored. The slot and record registers are loaded afresh because the previous run
    // may have changed them.
    uint32_t again(uint32_t slot) {
        f.c.r[4] = slot;
        f.c.r[5] = ER;
        f.c.r[6] = 0x77;
        f.run(st12vs::F_06099D12);
        return f.c.r[0];
    }
};

TEST(St12vsCommands, EmptySlotAndIdleCodes) {
    {
        command_rig r;
        r.f.put8(ER + 12 + 3, 5);
        // The slot's actor pointer is never set here, which is why step() can't be used: it would
        // fill the pointer in.
        r.f.c.r[4] = 3, r.f.c.r[5] = ER;
        r.f.run(st12vs::F_06099D12);
        EXPECT_EQ(gt_hex(r.f.c.r[0]), "FFFFFFFF");
        EXPECT_EQ(r.f.get8(ER + 15), 5u) << "the command byte is left";
        EXPECT_TRUE(r.f.calls.empty());
    }
    // Codes outside 2 to 11 have no table entry and come back sign-extended from the byte: 0x7F
    // stays 0x7F, and 0xFE becomes 0xFFFFFFFE.
    for (uint8_t code : {0, 1, 12, 0x7F, 0xFE}) {
        SCOPED_TRACE(code);
        command_rig r;
        r.f.put8(P1 + act::ACTION, 16);
        EXPECT_EQ(gt_hex(r.step(1, code)), gt_hex((uint32_t)(int32_t)(int8_t)code));
        EXPECT_TRUE(r.f.calls.empty());
        r.f.expect_ram_only({});
    }
    // An offset the table gives that no known handler has: the jump to base + offset.
    command_rig r;
    // Entry 4 serves command 6, and 0x0200 is none of the rig's ten offsets, so the target has to
    // come from the table in RAM.
    r.f.put16(st12vs::COMMAND_CASES + 2 * 4, 0x0200);
    r.f.stub(st12vs::COMMAND_BASE + 0x200);
    r.f.put32(k0::STORY_ACTORS + 4, P1);
    r.f.put8(ER + 13, 6);
    r.f.c.r[4] = 1, r.f.c.r[5] = ER;
    r.f.run_raw(st12vs::F_06099D12);
    ASSERT_EQ(r.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(st12vs::COMMAND_BASE + 0x200));
    // A handler is entered with the actor in R14 and the slot in R12.
    EXPECT_EQ(gt_hex(r.f.calls[0].r[14]), gt_hex(P1));
    EXPECT_EQ(r.f.calls[0].r[12], 1u);
}

TEST(St12vsCommands, OneFrameHandlers) {
    // The result is also the new command byte. A turn that has to wait returns 2, so the same
    // command is tried again next frame, while 1 ends it.
    struct row {
        const char *name;
        uint32_t slot;
        uint8_t code, action;
        uint32_t param;
        uint32_t result;
        uint8_t action_after, mode_after;
        std::vector<uint32_t> calls;
    };
    // clang-format off
    const row rows[] = {
        {"turn while standing", 1, 2, 16, 0x00800000, 1, 16, 9, {game::F_06062810}},
        {"turn waits for the stand", 1, 2, 22, 0x00800000, 2, 22, 9, {}},
        {"stance from action 1", 2, 3, 1, 0, 1, 3, 2, {game::F_0606C5F0}},
        {"stance from another action: finished only", 2, 3, 16, 0, 1, 16, 9, {}},
        {"stand", 8, 4, 88, 0, 1, 16, 9, {game::F_0606C5F0}},
        {"start position of slot 8: action 1 only", 8, 5, 16, 0, 1, 1, 9, {game::F_0606C5F0}},
        {"pose without a line", 9, 8, 16, 2, 1, 88, 1, {game::F_0606C5F0}},
        {"pose of the first arrival and its line", 1, 8, 16, 1, 1, 88, 1, {game::F_0606C5F0, game::F_06064B84}},
        {"restore", 10, 9, 16, 0, 1, 16, 9, {}},
        {"line 4c - 1", 1, 10, 16, 0, 1, 16, 9, {game::F_06064C34, game::F_06064B84}},
        {"line 4c", 2, 11, 16, 0, 1, 16, 9, {game::F_06064C34, game::F_06064B84}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        command_rig r;
        r.f.put8(P1 + act::ACTION, w.action);
        // A marker value: rows with mode_after 9 show that the motion byte still holds it
        // afterwards.
        r.f.put8(P1 + act::MOTION, 9);
        r.f.put32(P1 + act::X, 0x00300000);
        r.f.put32(P1 + act::DEPTH, 0x00400000);
        r.f.put8(P1 + act::FACING, 1);
        r.f.put16(P1 + act::POINTS, 20);
        r.f.put16(P1 + act::POINTS_MAX, 500);
        r.f.put16(P1 + act::GAUGE, 0xFFF0);
        r.f.put16(P1 + act::GAUGE_MAX, 600);
        r.f.put8(P1 + act::LIMITS, 0x0F);
        r.f.put8(k0::STORY_PARTY + 1, 3);
        r.f.put8(k0::STORY_PARTY + 2, 5);
        r.f.put32(k0::STORY_FRAMES, 0x101);
        EXPECT_EQ(r.step(w.slot, w.code, w.param), w.result);
        EXPECT_EQ(r.f.get8(ER + 12 + w.slot), w.result);
        EXPECT_EQ(r.f.get8(P1 + act::ACTION), w.action_after);
        EXPECT_EQ(r.f.get8(P1 + act::MOTION), w.mode_after);
        // Compared as a whole list, so a missing, extra or reordered call fails the row.
        std::vector<uint32_t> got;
        for (const call_rec &c : r.f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, w.calls);
        for (const call_rec &c : r.f.calls) {
            if (c.addr == game::F_06064B84) {
                // The party byte of the slot picks the line: slot 1 holds 3 and slot 2 holds 5.
                // Command 8 for slot 1 gives 4 * 3 - 3 + 1 = 10, command 10 gives 11, and command
                // 11 for slot 2 gives 20.
                const uint32_t ch = w.slot == 1 ? 3 : 5;
                EXPECT_EQ(c.r[4], w.code == 8 ? 4 * ch - 3 + 1 : w.code == 10 ? 4 * ch - 1 : 4 * ch);
            }
            if (c.addr == game::F_06062810) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(P1));
                EXPECT_EQ(gt_hex(c.r[5]), "00800000");
            }
            if (c.addr == game::F_0606C5F0) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(P1));
            }
        }
        // Slot 8 takes only the action from this command. Its seeded X and facing must survive,
        // unlike those of slots 1 and 2 further down.
        if (w.code == 5) {
            EXPECT_EQ(gt_hex(r.f.get32(P1 + act::X)), "00300000");
            EXPECT_EQ(r.f.get8(P1 + act::FACING), 1u);
        }
        // Only command 9 copies the maxima into the current values, clears the limits and sets the
        // camera mark. The other rows check that these fields keep what was seeded.
        const bool restored = w.code == 9;
        EXPECT_EQ(r.f.get16(P1 + act::POINTS), restored ? 500u : 20u);
        EXPECT_EQ(r.f.get16(P1 + act::GAUGE), restored ? 600u : 0xFFF0u);
        EXPECT_EQ(r.f.get8(P1 + act::LIMITS), restored ? 0u : 0x0Fu);
        EXPECT_EQ(r.f.get8(P1 + act::CAMERA_MARK), restored ? 1u : 0u);
    }
    // Start position: both players 64.0 left of the centre (depths 0 and 192.0), facing larger X.
    for (const auto &[slot, depth] : {std::pair{1u, "00000000"}, std::pair{2u, "00C00000"}}) {
        SCOPED_TRACE(slot);
        command_rig r;
        r.f.put8(P1 + act::FACING, 1);
        EXPECT_EQ(r.step(slot, 5), 1u);
        EXPECT_EQ(r.f.get8(P1 + act::ACTION), 1u);
        EXPECT_EQ(gt_hex(r.f.get32(P1 + act::X)), "00C00000");
        EXPECT_EQ(gt_hex(r.f.get32(P1 + act::DEPTH)), depth);
        EXPECT_EQ(r.f.get8(P1 + act::FACING), 0u);
    }
    // A line with a message queued: the command ends all the same, nothing queued.
    for (uint8_t code : {10, 11}) {
        command_rig q;
        // A non-zero low half means the queue is busy. The command still returns 1, so the line is
        // dropped and not retried.
        q.f.stub_ret(game::F_06064C34, 0x0004);
        EXPECT_EQ(q.step(1, code), 1u);
        EXPECT_TRUE(st12vs_calls_to(q.f, game::F_06064B84).empty());
    }
    // Only the low half of the queue word counts.
    command_rig h;
    h.f.stub_ret(game::F_06064C34, 0x00050000);
    EXPECT_EQ(h.step(1, 10), 1u);
    EXPECT_EQ(st12vs_calls_to(h.f, game::F_06064B84).size(), 1u);
}

TEST(St12vsCommands, WalkHome) {
    // Each slot's place around the centre C = 0x01000000, each leg at most 640.0 from the X at entry.
    struct walk {
        const char *name;
        uint32_t slot, x;
        uint32_t tx, td;
        uint32_t approach;
        uint8_t code;
    };
    // Places are relative to C: slots 1 and 2 at -64.0, 8 and 10 at +64.0, 9 at +128.0. A leg is
    // cut only beyond 640.0: from -320.0 to 320.0 is exactly that and goes in one. From -1024.0
    // the target becomes -1024.0 + 640.0 = -384.0, which is 0xFE800000.
    const walk walks[] = {
        {"slot 1", 1, 0x00F00000, 0x00C00000, 0, 1, 6},
        {"slot 2 arrives", 2, 0x00F00000, 0x00C00000, 0x00C00000, 0, 2},
        {"slot 8", 8, 0x00F00000, 0x01400000, 0, 1, 6},
        {"slot 9", 9, 0x00F00000, 0x01800000, 0x00600000, 2, 6},
        {"slot 10", 10, 0x00F00000, 0x01400000, 0x00C00000, 3, 6},
        {"exactly 640.0 away: not clipped", 8, 0xFEC00000, 0x01400000, 0, 1, 6},
        {"a place 1000.0 to the left: one leg of 640.0", 1, 0x04C00000, 0x02400000, 0, 1, 6},
        {"a place far to the right", 8, 0xFC000000, 0xFE800000, 0, 1, 6},
    };
    for (const walk &w : walks) {
        SCOPED_TRACE(w.name);
        command_rig r;
        r.approach = w.approach;
        r.f.put32(P1 + act::X, w.x);
        EXPECT_EQ(r.step(w.slot, 6, 0x55), w.code);
        const auto a = st12vs_calls_to(r.f, game::F_06062970);
        ASSERT_EQ(a.size(), 1u);
        EXPECT_EQ(gt_hex(a[0].r[4]), gt_hex(P1));
        EXPECT_EQ(gt_hex(a[0].r[5]), gt_hex(w.tx));
        EXPECT_EQ(gt_hex(a[0].r[6]), gt_hex(w.td));
        // While walking, the parameter is left alone. On arrival it becomes the centre, because
        // command 2, which follows, passes its parameter to the turn routine as the X to face.
        EXPECT_EQ(gt_hex(r.f.get32(ER + 80 + 4 * w.slot)), w.approach ? "00000055" : "01000000");
    }
    // A distant actor comes in legs: each frame's target is 640.0 from where it stands.
    command_rig r;
    r.approach = 3;
    uint32_t x = 0x06000000;
    // This stub puts the actor on the target at once, so each frame measures its leg from a new X:
    // 1536.0, 896.0, 256.0, then the place at 192.0. The non-zero approach keeps the command at 6,
    // which again() depends on.
    r.f.stub(game::F_06062970, [&](sh2_ctx &c) {
        c.r[0] = r.approach;
        x = c.r[5];
        r.f.put32(P1 + act::X, x);
    });
    r.f.put32(P1 + act::X, x);
    r.step(1, 6);
    EXPECT_EQ(gt_hex(x), "03800000");
    r.again(1);
    EXPECT_EQ(gt_hex(x), "01000000");
    r.again(1);
    EXPECT_EQ(gt_hex(x), "00C00000") << "within reach: the place itself";
}

TEST(St12vsCommands, Gather) {
    // The first standing actor fixes the centre at its X and opens message-sprite sequence 3.
    command_rig r;
    // Non-zero seeds make the later clearing of these two words visible.
    r.f.put32(ER + 136, 9);
    r.f.put32(ER + 76, 9);
    r.f.put8(P1 + act::ACTION, 22);
    r.f.put32(P1 + act::X, 0x00700000);
    // The parameter doubles as the actor's arrival number. Zero means not yet numbered, and an
    // actor that isn't standing gets no number, so the count at +48 stays 0 and the command stays
    // 7.
    EXPECT_EQ(r.step(1, 7), 7u) << "not standing: nothing";
    EXPECT_EQ(r.f.get32(ER + 48), 0u);
    EXPECT_TRUE(r.f.calls.empty());
    r.f.put8(P1 + act::ACTION, 16);
    r.approach = 1;
    EXPECT_EQ(r.step(1, 7), 7u);
    EXPECT_EQ(r.f.get32(ER + 48), 1u);
    EXPECT_EQ(r.f.get32(ER + 84), 1u);
    // The centre planted by the rig is replaced by this actor's own X, and later arrivals take
    // their places from the new value.
    EXPECT_EQ(gt_hex(r.f.get32(ER + 56)), "00700000");
    EXPECT_EQ(r.f.get32(ER + 76), 0u);
    EXPECT_EQ(r.f.get32(ER + 136), 0u);
    EXPECT_EQ(r.f.get8(ER + 26), 3u);
    auto a = st12vs_calls_to(r.f, game::F_06062970);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(gt_hex(a[0].r[5]), "00700000");
    EXPECT_EQ(gt_hex(a[0].r[6]), "00000000");
    // It arrives: finished, without a turn; its parameter stays 1.
    r.approach = 0;
    EXPECT_EQ(r.again(1), 1u);
    EXPECT_EQ(r.f.get32(ER + 84), 1u);
    // The second, no longer standing once numbered: it keeps walking to (C - 64.0, 16.0); on arrival
    // the parameter is the centre and the command 2.
    r.f.put8(ER + 26, 0);
    r.approach = 1;
    // step() writes parameter 0, so slot 2 counts as unnumbered and takes the next number from the
    // count.
    EXPECT_EQ(r.step(2, 7), 7u);
    EXPECT_EQ(r.f.get32(ER + 48), 2u);
    EXPECT_EQ(r.f.get32(ER + 88), 2u);
    EXPECT_EQ(r.f.get8(ER + 26), 0u) << "only the first opens the sprite";
    r.f.put8(P1 + act::ACTION, 22);
    r.approach = 0;
    EXPECT_EQ(r.again(2), 2u) << "a numbered actor skips the standing test";
    EXPECT_EQ(gt_hex(r.f.get32(ER + 88)), "00700000");
    a = st12vs_calls_to(r.f, game::F_06062970);
    EXPECT_EQ(gt_hex(a.back().r[5]), "00300000");
    EXPECT_EQ(gt_hex(a.back().r[6]), "00100000");
    // A third: (C, 96.0).
    r.approach = 2;
    // Passing 3 makes the actor already numbered, so its action 22 doesn't hold it back. The place
    // follows from the number, not from slot 8.
    EXPECT_EQ(r.step(8, 7, 3), 7u);
    EXPECT_EQ(gt_hex(st12vs_calls_to(r.f, game::F_06062970).back().r[5]), "00700000");
    EXPECT_EQ(gt_hex(st12vs_calls_to(r.f, game::F_06062970).back().r[6]), "00600000");
}

// The arrival (R9 = the value word, R3 = the centre, R2 = R13 = the record, R12 = the slot): the value
// is the centre, command byte 2 and R0 = 2, the frame popped.
TEST(St12vsCommands, ArrivalTail) {
    guest_fixture f(&st12vs_module);
    f.fill(ER, ER + 240, 0);
    // Push order of the saved registers. PR and the local word go on top of them, so the exit must
    // drop the local word first, then pop PR, then R8 up to R14.
    const uint32_t saves[] = {14, 13, 12, 11, 10, 9, 8};
    for (uint32_t r : saves) f.push_arg(0xA5A50000u + r);
    f.push_arg(0xA5A50010u);  // PR
    f.push_arg(0x12345678u);  // the local word
    // R9 has to agree with the slot in R12: the parameter of slot 9 lies at 80 + 4 * 9, that is 80
    // + 36.
    f.c.r[13] = ER, f.c.r[2] = ER, f.c.r[12] = 9, f.c.r[9] = ER + 80 + 36, f.c.r[3] = 0x01230000;
    f.run_raw(0x06099EC8);
    EXPECT_EQ(f.c.r[0], 2u);
    EXPECT_EQ(gt_hex(f.get32(ER + 80 + 36)), "01230000");
    EXPECT_EQ(f.get8(ER + 12 + 9), 2u);
    EXPECT_EQ(gt_hex(f.c.next), "A5A50010");
    for (uint32_t r : saves) EXPECT_EQ(gt_hex(f.c.r[r]), gt_hex(0xA5A50000u + r));
}

}  // namespace
