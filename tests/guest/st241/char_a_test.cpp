// The first character kind's own setters (184, 23, 24 and the speeds each keeps), its reaction step
// (action 192 only while drifting back, then the pending reaction) and its motion step's re-run.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st241/module.h"
#include "guest/st241/st241.h"
#include "harness/guest_fixture.h"

namespace {

// Runs single routines of the module against a hand-filled actor record at A, then checks the
// fields they leave and the game routines they call. Each case builds a fresh char_run, which
// stubs the callees and seeds the record; the case then overrides the fields it depends on, calls
// run with a routine's address and compares the record or the call list. The routines get the
// actor through R4, which the constructor loads, so every field must be in place before run.
constexpr uint32_t A = 0x060C1000u;

struct char_run {
    guest_fixture f{&st241_module};
    char_run() {
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606B144, game::F_06069540, game::F_0606943C, st241::F_06099A26})
            f.stub(a);
        // The one callee here with an effect: it zeroes the longwords at +136 to +156. A setter
        // that calls it loses the seeds below, which is how row 184 comes to read zero speeds.
        f.stub(game::F_0606C612, [this](sh2_ctx &c) {
            for (uint32_t o = 136; o <= 156; o += 4) f.put32(c.r[4] + o, 0);
        });
        f.fill(A, A + 440, 0);
        // Must follow the blanket fill. Each longword gets a value tied to its offset, so a kept
        // field differs from a cleared one and from its neighbours.
        for (uint32_t o = 136; o <= 156; o += 4) f.put32(A + o, 0x1111 * o);
        f.put32(A + act::CARRY, 0x7777);
        f.put32(A + act::FLOOR, 0x00C00000);
        f.put32(A + act::HEIGHT, 0x00400000);
        f.c.r[4] = A;
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

TEST(St241CharA, Setters) {
    // A kept AX is expected as its seed: 0x1111 * 148 = 0x9DDD4, the value put at +148. Speeds are
    // 16.16 fixed point, so 0x00040000 is 4.0 and 0xFFFD0000 is -3.0.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, motion, stance;
        uint32_t vx, vheight, ax, carry, height;
    };
    // clang-format off
    const row rows[] = {
        {"184: on the floor, all cleared", 0x060999F2, 184, 2, 0, 0, 0, 0, 0, 0x00C00000},
        {"23: 4.0 ahead, the carry cleared, the rest kept", 0x06099EA8, 23, 20, 0, 0x00040000, 0, 0x1111 * 148, 0, 0x00400000},
        {"24: 3.0 back, the carry kept", 0x06099F0C, 24, 19, 1, 0xFFFD0000, 0, 0x1111 * 148, 0x7777, 0x00400000},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        char_run t;
        // 9 matches none of the expected stances, so a setter that left the byte alone would fail.
        t.f.put8(A + act::CROUCH, 9);
        t.f.run(w.entry);
        EXPECT_EQ(t.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(t.f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(t.f.get8(A + act::CROUCH), w.stance);
        EXPECT_EQ(gt_hex(t.f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::VHEIGHT)), gt_hex(w.vheight));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ(t.called().front(), game::F_0606C5F0) << "the action fields reset first";
    }
}

TEST(St241CharA, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action;
        int32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        std::vector<uint32_t> calls;
    };
    // clang-format off
    const row rows[] = {
        {"drifting back with 0x0004: action 192", 97, -1, 4, 0, {game::F_0606B144, game::F_06069540}},
        {"no drift: nothing started", 96, 0, 4, 0, {game::F_06069540}},
        {"action 99: nothing started", 99, -1, 4, 0, {game::F_06069540}},
        {"another button", 98, -1, 1, 0, {game::F_06069540}},
        {"reaction 184: the own setter", 16, 0, 0, 184, {game::F_0606C5F0, game::F_0606C612}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        char_run t;
        t.f.put8(A + act::ACTION, w.action);
        // -1 is stored as 0xFFFFFFFF, the smallest backward value, so the sign alone has to start
        // the action.
        t.f.put32(A + act::AX, (uint32_t)w.ax);
        t.f.put16(A + act::PRESSED, w.pressed);
        t.f.put8(A + act::REACTION, w.reaction);
        t.f.run(st241::F_06099E56);
        EXPECT_EQ(t.called(), w.calls);
    }
}

TEST(St241CharA, MotionStepReRun) {
    // With the flag set, the second routine follows the first. The flag must read 0 afterwards, or
    // the next step would run it again.
    for (uint8_t rerun : {0, 1}) {
        SCOPED_TRACE(rerun);
        char_run t;
        t.f.put8(A + act::RERUN, rerun);
        t.f.run(st241::F_06099A68);
        const std::vector<uint32_t> want = rerun ? std::vector<uint32_t>{game::F_0606943C, st241::F_06099A26}
                                                 : std::vector<uint32_t>{game::F_0606943C};
        EXPECT_EQ(t.called(), want);
        EXPECT_EQ(t.f.get8(A + act::RERUN), 0u);
    }
}

}  // namespace
