// Kind E's charged release (motion mode 29): the lead object and the debris, the missile task and its
// fields, the way out without room, and the end.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st052/st052.h"

namespace {

// Runs the guest routines of motion modes 29 and 30 on a hand-built actor, then checks the memory
// they leave and the guest routines they call. The rig lays out the actor at A and a task block at
// T and replaces the called routines with stubs; run then sets frame, tick and end flag and enters
// the chosen mode. In frame 1, tick 0 gives a burst of seven objects and tick 16 gives the
// missile, while a set end flag comes before either. Each case builds its own rig, because
// recorded calls, objects and random draws add up inside it.
constexpr uint32_t A = 0x060C1000u, T = 0x060C2000u;
constexpr uint32_t X = 0x01000000u, Y = 0x00800000u, Z = 0x00300000u;

struct release_rig {
    guest_fixture f{&st052_module};
    std::vector<std::vector<uint8_t>> objects;
    release_rig(uint32_t task = T) {
        f.fill(A, A + 440, 0);
        // The task block starts as 0xEE bytes, so a field that reads zero afterwards must have
        // been written as zero and was not simply left alone.
        f.fill(T, T + 320, 0xEE);
        f.put32(A + act::X, X);
        f.put32(A + act::HEIGHT, Y);
        f.put32(A + act::DEPTH, Z);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put8(A + act::FACING, 0);
        f.put32(A + act::AX, 64);
        f.put8(A + act::BIT, 0x21);
        f.put8(A + act::SAVED_SIDE, 0x43);
        // Takes the divisor in R0 and the dividend in R1 and returns the remainder in R0; a zero
        // divisor gives 0, so the host never divides by zero.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // Copies the 56 bytes at R4 during each call, so every request is kept even if the routine
        // fills the same block again for the next one. The lambda holds this rig's address, so the
        // rig must stay where it was built.
        f.stub(game::F_06077FFC, [this](sh2_ctx &c) { objects.push_back(f.get_bytes(c.r[4], 56)); });
        for (uint32_t s :
             {k0::F_060082B4, game::F_0606AA00, k0::F_060094F4, game::F_0606CCFC, game::F_0606CD04,
              game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(s);
        // The allocator stub returns this address as the new task; passing 0 to the rig plays the
        // case where no task can be had.
        f.stub_ret(k0::F_06009478, task);
        // Twelve values in pairs, one pair for each of the six debris objects that follow the lead
        // object.
        f.random_script({400, 0x1FF, 400, 0x1FF, 400, 0x1FF, 400, 0x1FF, 400, 0x1FF, 400, 0x1FF});
    }
    static uint32_t be32(const std::vector<uint8_t> &b, uint32_t o) {
        // The casts come before the shifts because a uint8_t promotes to a signed int, and a byte
        // of 0x80 or more shifted by 24 would reach its sign bit.
        return (uint32_t)b[o] << 24 | (uint32_t)b[o + 1] << 16 | (uint32_t)b[o + 2] << 8 | b[o + 3];
    }
    void run(uint8_t frame, uint16_t tick, uint8_t end = 0, uint32_t mode = st052::F_060A2DFA) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, tick);
        f.put8(A + act::ANIM_END, end);
        f.c.r[4] = A;
        f.run(mode);
    }
};

TEST(St052KindERelease, LeadAndDebris) {
    release_rig r;
    r.run(1, 0);
    // One lead object and six pieces of debris. The assertion stops the test here if the count is
    // wrong, because the lines below index the vector.
    ASSERT_EQ(r.objects.size(), 7u);
    EXPECT_EQ(r.f.draws(), 12);
    const std::vector<uint8_t> &lead = r.objects[0], &bit = r.objects[1];
    EXPECT_EQ(gt_hex(release_rig::be32(lead, 4)), gt_hex(X + 0x003E0000u));  // facing 0: ahead is +X
    // Positions are 16.16 fixed point, so the lead object stands 62 units ahead in X and has 70
    // subtracted from its height: 128 - 70 = 58.
    EXPECT_EQ(gt_hex(release_rig::be32(lead, 8)), gt_hex(Y - 0x00460000u));
    EXPECT_EQ(lead[52], 17u);
    EXPECT_EQ(lead[54], 0u);
    // The lead object gets 6 and the debris 8, one below and one above the actor's depth bias of
    // 7.
    EXPECT_EQ((uint32_t)(lead[46] << 8 | lead[47]), 6u);
    EXPECT_EQ(bit[52], 22u);
    EXPECT_EQ(bit[54], 1u);
    EXPECT_EQ((uint32_t)(bit[46] << 8 | bit[47]), 8u);
    // The first draw, 400, leaves 16 after division by 384; less 192 that is -176, and times 0x100
    // it is -0xB000, stored as 0xFFFF5000.
    EXPECT_EQ(gt_hex(release_rig::be32(bit, 16)), gt_hex((uint32_t)((400 % 384) - 192) * 0x100u));
    // The second draw, 0x1FF, counts as 0xFF, and the negated product is 0xFFFF0100. Drawing the
    // pair in the other order would change both fields.
    EXPECT_EQ(gt_hex(release_rig::be32(bit, 20)), gt_hex(0u - 0xFFu * 0x100u));
    EXPECT_EQ(gt_hex(release_rig::be32(bit, 32)), gt_hex(0x1000u));
    const auto sounds = calls_to(r.f, k0::F_060082B4);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].r[4], 40u);
    // A return address inside the routine shows an ordinary call, after which the routine goes on;
    // the missile's sound is reached by a jump instead.
    EXPECT_EQ(gt_hex(sounds[0].pr), gt_hex(0x060A2FBAu));
    EXPECT_TRUE(calls_to(r.f, k0::F_06009478).empty());
}

TEST(St052KindERelease, TheMissile) {
    release_rig r;
    r.run(1, 16);
    EXPECT_TRUE(r.objects.empty());
    const auto alloc = calls_to(r.f, k0::F_06009478);
    ASSERT_EQ(alloc.size(), 1u);
    EXPECT_EQ(alloc[0].r[4], 176u);
    EXPECT_EQ(alloc[0].r[5], 528u);
    EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(game::F_0607D306));
    EXPECT_EQ(r.f.get16(T + act::COLOUR), 0x1850u);
    EXPECT_EQ(gt_hex(r.f.get32(T + act::X)), gt_hex(X + 0x00400000u));  // power 64 at scale 1.0: 64.0 ahead
    // The actor's own height is Y, so this zero is a value the routine writes and not a copy.
    EXPECT_EQ(r.f.get32(T + act::HEIGHT), 0u);
    EXPECT_EQ(gt_hex(r.f.get32(T + act::DEPTH)), gt_hex(Z));
    EXPECT_EQ(r.f.get8(T + act::FACING), 0u);
    // One more than the actor's bias of 7.
    EXPECT_EQ(r.f.get16(T + act::DEPTH_BIAS), 8u);
    EXPECT_EQ(r.f.get16(T + act::SCALE), 0x0100u);
    EXPECT_EQ(r.f.get16(T + act::MODE_TIMER), 64u);
    EXPECT_EQ(r.f.get16(T + 176), 0u);
    EXPECT_EQ(r.f.get8(T + act::BIT), 0x21u);
    EXPECT_EQ(r.f.get8(T + act::SAVED_SIDE), 0x43u);
    EXPECT_EQ(gt_hex(r.f.get32(T + 8)), gt_hex(A));
    const auto stats = calls_to(r.f, game::F_0606F434);
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(gt_hex(stats[0].r[5]), gt_hex(T));
    const auto sounds = calls_to(r.f, k0::F_060082B4);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].r[4], 32u);
    // The return address is still the one the run started with, so the sound is the routine's last
    // act, reached by a jump after the missile's fields are filled in.
    EXPECT_EQ(sounds[0].pr, SH2_SENTINEL_PR);
}

TEST(St052KindERelease, NoRoomOtherTicksAndTheEnd) {
    struct row {
        const char *name;
        uint32_t task;
        uint8_t frame, end;
        uint16_t tick;
        bool alloc, stands;
    };
    // The values stand in the order task, frame, end, tick, whereas run takes the tick before the
    // end flag. The last row uses frame 1 and tick 16, which would launch without the end flag, so
    // it proves which test comes first.
    const row rows[] = {
        {"no room: no missile, no sound", 0, 1, 0, 16, true, false},
        {"frame 1, tick 5: nothing", T, 1, 0, 5, false, false},
        {"frame 0: nothing", T, 0, 0, 0, false, false},
        {"the end first", T, 1, 1, 16, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        release_rig r(w.task);
        r.run(w.frame, w.tick, w.end);
        // Without room the allocator is still asked once; only what follows a non-zero answer is
        // skipped.
        EXPECT_EQ(calls_to(r.f, k0::F_06009478).size(), w.alloc ? 1u : 0u);
        EXPECT_TRUE(calls_to(r.f, k0::F_060082B4).empty());
        EXPECT_TRUE(calls_to(r.f, game::F_0606CCFC).empty());
        EXPECT_EQ(calls_to(r.f, game::F_0606AA00).size(), w.stands ? 1u : 0u);
    }
}

TEST(St052KindERelease, ModeThirty) {
    const uint32_t M30 = st052::F_060A30D0;
    {
        SCOPED_TRACE("the burst");
        release_rig r;
        // These writes replace what the constructor stored, so they must come before run.
        r.f.put8(A + act::FACING, 1);
        r.f.put32(A + act::X, 0x00800000u);
        r.run(1, 0, 0, M30);
        ASSERT_EQ(r.objects.size(), 7u);
        EXPECT_EQ(r.f.draws(), 12);
        // Facing 1 mirrors the offset: 128 - 62 = 66, which is 0x42 in the upper half.
        EXPECT_EQ(gt_hex(release_rig::be32(r.objects[0], 4)), gt_hex(0x00420000u));
        EXPECT_EQ((uint32_t)(r.objects[0][50] << 8 | r.objects[0][51]), 0x1840u);
        EXPECT_EQ(r.objects[6][52], 22u);
        const auto sounds = calls_to(r.f, k0::F_060082B4);
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0].r[4], 40u);
        EXPECT_TRUE(calls_to(r.f, k0::F_06009478).empty());
    }
    {
        SCOPED_TRACE("the missile");
        release_rig r;
        r.f.put8(A + act::FACING, 1);
        r.run(1, 16, 0, M30);
        const auto alloc = calls_to(r.f, k0::F_06009478);
        ASSERT_EQ(alloc.size(), 1u);
        EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(game::F_0607DBEE));
        EXPECT_EQ(gt_hex(r.f.get32(T + act::X)), gt_hex(X - 0x00400000u));
        // The speed stays positive although facing 1 places the missile on the -X side, so the
        // sign is not taken from the facing here.
        EXPECT_EQ(gt_hex(r.f.get32(T + act::VX)), gt_hex(0x00040000u));
        for (uint32_t o : {act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD}) {
            EXPECT_EQ(r.f.get32(T + o), 0u) << o;
        }
        EXPECT_EQ(r.f.get16(T + act::COLOUR), 0x1840u);
        EXPECT_EQ(r.f.get16(T + act::MODE_TIMER), 32u);
        EXPECT_EQ(gt_hex(r.f.get32(T + 8)), gt_hex(A));
        const auto sounds = calls_to(r.f, k0::F_060082B4);
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0].r[4], 32u);
        EXPECT_EQ(sounds[0].pr, SH2_SENTINEL_PR);
    }
    {
        SCOPED_TRACE("no room, tick 8, the end");
        release_rig none(0);
        none.run(1, 16, 0, M30);
        EXPECT_TRUE(calls_to(none.f, k0::F_060082B4).empty());
        release_rig tick(T);
        tick.run(1, 8, 0, M30);
        // Tick 8 lies between the burst and the missile, and no guest routine at all may be called
        // on it.
        EXPECT_TRUE(tick.f.calls.empty());
        release_rig end(T);
        // Frame 1, tick 0 would start the burst, so the empty object list shows that the end flag
        // is tested first here too.
        end.run(1, 0, 1, M30);
        EXPECT_TRUE(end.objects.empty());
        EXPECT_EQ(calls_to(end.f, game::F_0606AA00).size(), 1u);
    }
}

}  // namespace
