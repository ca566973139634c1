// Movement and guard motion modes of the engine, run from GAME.BIN's table under its map.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t MODE3 = 0x06069884, MODE6 = 0x06069C92, MODE7 = 0x06069D9A, MODE19 = 0x060698EC,
                   MODE21 = 0x06069A6A;
constexpr uint32_t STAND = 0x0606AA00, STANCE = 0x0606AA36;

// Prepares an actor at A for one motion mode and calls the mode's routine directly. The action
// setters and spawners are stubbed, so which action was chosen shows in the call log rather than
// in the actor's action field.
struct mode {
    guest_fixture f{&game_module};
    mode() {
        for (uint32_t a : {0x0606ADC4u, 0x0606ADF2u, 0x0606AE20u, 0x0606AE4Eu, 0x0606AE7Cu, 0x0606AEAAu,
                           STAND, STANCE, 0x06078568u, 0x0607862Cu, 0x0606C66Eu})
            f.stub(a);
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        // X is 16 pixels and the speed 1 pixel in 16.16, so one step gives 0x00110000.
        f.put32(A + 124, 0x00100000);
        f.put32(A + 136, 0x00010000);
    }
    std::vector<uint32_t> run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        std::vector<uint32_t> v;
        // The remainder helper and 0x0606C66E are filtered out, so the expected lists name only
        // the other calls.
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_0601B7A4 && c.addr != 0x0606C66Eu) v.push_back(c.addr);
        return v;
    }
};
using calls = std::vector<uint32_t>;

TEST(MotionModes, GuardStances) {
    struct {
        const char *name;
        uint8_t action;
        // 0x0002 is the button, 0x0010 and 0x0020 the directions. The rows show their order:
        // 0x0010 is preferred to 0x0020, and losing the button moves 40, 42 and 44 on to 41, 43
        // and 45.
        uint16_t held;
        uint8_t anim_end;
        calls want;
    } rows[] = {{"40, both directions: 42 first", 40, 0x0032, 0, {0x0606AE20}},
                {"40, low: 44", 40, 0x0022, 0, {0x0606AE7C}},
                {"40 held alone stays", 40, 0x0002, 0, {}},
                {"42 with 0x10 stays", 42, 0x0012, 0, {}},
                {"42 released directions: 40", 42, 0x0002, 0, {0x0606ADC4}},
                {"44 with 0x10: 42", 44, 0x0012, 0, {0x0606AE20}},
                {"44 with 0x20 stays", 44, 0x0022, 0, {}},
                {"43 held again: 40", 43, 0x0002, 0, {0x0606ADC4}},
                {"button released in 42: 43", 42, 0, 0, {0x0606AE4E}},
                {"button released in 44: 45", 44, 0, 0, {0x0606AEAA}},
                {"button released in 40: 41", 40, 0, 0, {0x0606ADF2}},
                {"41 at its end: standing, no flags", 41, 0, 1, {STAND}}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        mode m;
        m.f.put8(A + 86, r.action);
        m.f.put16(A + 418, r.held);
        m.f.put8(A + 88, r.anim_end);
        EXPECT_EQ(m.run(MODE6), r.want);
        // The actor moves by its speed in each row, also where the action stays as it is.
        EXPECT_EQ(m.f.get32(A + 124), 0x00110000u);
        EXPECT_EQ(m.f.get8(A + 274), 0u);
    }
}

TEST(MotionModes, HoldSlideDashDrop) {
    {
        SCOPED_TRACE("mode 3 restarts the timer at the hold point");
        for (uint8_t hold : {0, 1}) {
            mode m;
            m.f.stub_ret(0x0606EFB8, hold);
            m.f.put16(A + 84, 9);
            m.run(MODE3);
            EXPECT_EQ(m.f.get16(A + 84), hold ? 0u : 9u);
        }
    }
    {
        SCOPED_TRACE("mode 7: +276 = 3 moves four frames, the fourth ends");
        mode m;
        m.f.put8(A + 276, 3);
        // Four frames of -0x4000 take the speed from 0x10000 through 0xC000, 0x8000 and 0x4000 to
        // 0. The count of 3 runs out after three frames, so the fourth is the one that stands up.
        m.f.put32(A + 148, 0xFFFFC000);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(m.run(MODE7).empty()) << i;
        EXPECT_EQ(m.run(MODE7), calls{STAND});
        EXPECT_EQ(m.f.get8(A + 274), 1u);
        EXPECT_EQ(m.f.get32(A + 136), 0u) << "decelerated to 0, not past it";
    }
    {
        SCOPED_TRACE("mode 19 spawns on frames 0, 4, 8 at timer 0");
        for (uint8_t frame : {0, 3, 4, 8}) {
            mode m;
            m.f.put8(A + 87, frame);
            auto got = m.run(MODE19);
            EXPECT_EQ(got.size(), frame % 4 == 0 ? 1u : 0u) << (int)frame;
        }
        mode m;
        // Frame 1 is no spawning frame, so the list holds the standing call alone.
        m.f.put8(A + 87, 1);
        m.f.put8(A + 86, 23);
        m.f.put16(A + 420, 0x0002);
        EXPECT_EQ(m.run(MODE19), calls{STAND});
    }
    {
        SCOPED_TRACE("mode 21 lands only on a waiting frame");
        mode m;
        // Height and floor are equal from the start, yet the first run does not land; the second
        // does, with 255 at +92 and 1 at +88.
        m.f.put32(A + 128, 0x00100000);
        m.f.put32(A + 120, 0x00100000);
        m.f.put8(A + 92, 3);
        EXPECT_TRUE(m.run(MODE21).empty());
        EXPECT_EQ(m.f.get8(A + 282), 0u) << "falls on below the floor";
        m.f.put8(A + 92, 255);
        m.f.put8(A + 88, 1);
        EXPECT_EQ(m.run(MODE21), (calls{0x0607862C, STAND}));
        EXPECT_EQ(m.f.get32(A + 128), 0x00100000u);
        EXPECT_EQ(m.f.get8(A + 282), 1u);
        EXPECT_EQ(m.f.get8(A + 87), 1u);
        mode done;
        done.f.put8(A + 282, 2);
        done.f.put8(A + 88, 1);
        EXPECT_TRUE(done.run(MODE21).empty());
        EXPECT_EQ(done.f.get32(A + 124), 0x00100000u) << "phase 2 does nothing at all";
    }
}

}  // namespace
