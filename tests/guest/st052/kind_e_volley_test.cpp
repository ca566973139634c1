// Kind E's volley (motion mode 32): which ticks launch, the missile's fields, the object at its place,
// and the end.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st052/st052.h"

namespace {

// Runs the guest routine of motion mode 32 once per rig and checks on which ticks it launches and
// what a launch writes. One launch allocates a missile task, fills it, asks for a sound and
// finally hands over a spawn request for an object at the missile's own position. The rig does the
// whole run in its constructor, so a test only reads the recorded calls and guest memory
// afterwards.
constexpr uint32_t A = 0x060C1000u, T = 0x060C2000u;
constexpr uint32_t X = 0x01000000u, Y = 0x00800000u, Z = 0x00300000u;

struct volley_rig {
    guest_fixture f{&st052_module};
    volley_rig(uint8_t frame, uint16_t tick, uint8_t end = 0) {
        f.fill(A, A + 440, 0);
        f.fill(T, T + 320, 0xEE);
        f.put32(A + act::X, X);
        f.put32(A + act::HEIGHT, Y);
        f.put32(A + act::DEPTH, Z);
        f.put8(A + act::FACING, 0);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_X, 0x0100);
        // The vertical scale is 2.0 while the others are 1.0, so using the wrong one for the
        // height would show in the result.
        f.put16(A + act::SCALE_Y, 0x0200);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put8(A + act::BIT, 0x21);
        f.put8(A + act::SAVED_SIDE, 0x43);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, tick);
        f.put8(A + act::ANIM_END, end);
        st052_runtime(f);
        // The remainder routine: divisor in R0, dividend in R1, result in R0, and 0 for a zero
        // divisor.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        for (uint32_t s :
             {k0::F_060094F4, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
              game::F_0606CDB8, game::F_0606F434, k0::F_060082B4, game::F_06077FFC, game::F_0606AA00})
            f.stub(s);
        f.stub_ret(k0::F_06009478, T);
        // The random value that spreads the launch height; the remainder 4 turns up again in the
        // expected height below.
        f.random_script({100});  // 100 mod 48 = 4
        f.c.r[4] = A;
        // Everything above must be in place before this call, because the constructor performs the
        // run itself.
        f.run(st052::F_060A3576);
    }
};

TEST(St052KindEVolley, WhichTicksLaunch) {
    struct row {
        const char *name;
        uint8_t frame, end;
        uint16_t tick;
        bool launches, stands;
    };
    // Ticks 0 and 28 launch while 2 and 32 do not, which checks both the spacing inside the frame
    // and its upper limit; tick 8 is covered by the test below. The end row uses frame 4 and tick
    // 0, so only the end flag can hold its launch back.
    const row rows[] = {
        {"frame 4, tick 0", 4, 0, 0, true, false},  {"frame 4, tick 28", 4, 0, 28, true, false},
        {"frame 4, tick 2", 4, 0, 2, false, false}, {"frame 4, tick 32", 4, 0, 32, false, false},
        {"frame 3, tick 0", 3, 0, 0, false, false}, {"the end first", 4, 1, 0, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        volley_rig r(w.frame, w.tick, w.end);
        EXPECT_EQ(calls_to(r.f, k0::F_06009478).size(), w.launches ? 1u : 0u);
        // The missile and its object come as a pair: no row expects one without the other.
        EXPECT_EQ(calls_to(r.f, game::F_06077FFC).size(), w.launches ? 1u : 0u);
        EXPECT_EQ(calls_to(r.f, game::F_0606AA00).size(), w.stands ? 1u : 0u);
    }
}

TEST(St052KindEVolley, TheMissileAndItsObject) {
    volley_rig r(4, 8);
    const auto alloc = calls_to(r.f, k0::F_06009478);
    ASSERT_EQ(alloc.size(), 1u);
    EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(game::F_0607B5EA));
    guest_fixture &f = r.f;
    EXPECT_EQ(f.get8(T + act::KIND), 1u);
    EXPECT_EQ(f.get8(T + act::ACTION), 7u);
    EXPECT_EQ(f.get8(T + act::MOTION), 4u);
    EXPECT_EQ(f.get16(T + act::COLOUR), 64u);
    EXPECT_EQ(gt_hex(f.get32(T + act::X)), gt_hex(X + 0x00200000u));  // facing 0: ahead is +X
    // The random 4 plus a fixed 8 is 12, and at the vertical scale of 2.0 that makes 24 units; 128
    // - 24 leaves 104, or 0x00680000.
    EXPECT_EQ(gt_hex(f.get32(T + act::HEIGHT)), gt_hex(Y - ((4u + 8u) * 0x200u << 8)));
    EXPECT_EQ(gt_hex(f.get32(T + act::DEPTH)), gt_hex(Z));
    EXPECT_EQ(gt_hex(f.get32(T + act::VX)), gt_hex(0x00040000u));
    for (uint32_t o : {act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD}) {
        // The block was filled with 0xEE, so these zeros had to be written one by one by the
        // launch.
        EXPECT_EQ(f.get32(T + o), 0u) << o;
    }
    EXPECT_EQ(f.get16(T + act::DEPTH_BIAS), 8u);
    EXPECT_EQ(f.get16(T + act::SCALE), 0x0100u);
    EXPECT_EQ(f.get16(T + 182), 48u);
    EXPECT_EQ(f.get8(T + act::BIT), 0x21u);
    EXPECT_EQ(f.get8(T + act::SAVED_SIDE), 0x43u);
    // The missile keeps the address of the actor that launched it, which the throw of mode 31 does
    // not store.
    EXPECT_EQ(gt_hex(f.get32(T + 8)), gt_hex(A));
    const auto sounds = calls_to(f, k0::F_060082B4);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].r[4], 29u);
    const uint32_t Q = game::SPAWN_REQUEST;
    // The request can be read from guest memory after the run because there is only one per
    // launch. Its position is compared with the missile's fields, so the two must agree whatever
    // the random height was.
    EXPECT_EQ(gt_hex(f.get32(Q + 4)), gt_hex(f.get32(T + act::X)));
    EXPECT_EQ(gt_hex(f.get32(Q + 8)), gt_hex(f.get32(T + act::HEIGHT)));
    EXPECT_EQ(f.get16(Q + 50), 0x1840u);
    EXPECT_EQ(f.get8(Q + 52), 16u);
    EXPECT_EQ(f.get16(Q + 46), 8u);
    const auto spawn = calls_to(f, game::F_06077FFC);
    ASSERT_EQ(spawn.size(), 1u);
    EXPECT_EQ(gt_hex(spawn[0].r[4]), gt_hex(Q));
    // The spawn is the last step and is reached by a jump, so the request block has to be complete
    // by then.
    EXPECT_EQ(spawn[0].pr, SH2_SENTINEL_PR);
}

}  // namespace
