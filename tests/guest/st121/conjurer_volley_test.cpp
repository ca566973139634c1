// The conjurer's volley: a projectile on the ticks 0, 4, ..., 28 of frame 4 (its place, its random
// height, its fields), the sound and the effect at the conjurer after it, a full table, the end.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st121/st121.h"
#include "runtime_stubs.h"

namespace {

// Checks F_0609F0DE, which launches a projectile from an actor and then spawns an effect at the
// actor's position. The rig's constructor prepares the records, installs the stubs and already
// runs the routine, so most tests only build a rig and read the results. Control passes from the
// end test to the frame and tick test, then to the allocator, the projectile's fields, the sound
// and the effect request. One test clears the log and enters the effect part directly.
constexpr uint32_t A = 0x060C1000u, O = 0x060C2000u, DESC = game::SPAWN_REQUEST;

struct rig {
    guest_fixture f{&st121_module};
    uint32_t object = O, handler = 0;
    rig(uint8_t frame, uint16_t tick, uint8_t facing = 1, uint32_t obj = O, uint8_t ended = 0) : object(obj) {
        f.fill(A, A + 440, 0);
        f.fill(O, O + 320, 0x11);
        f.fill(DESC, DESC + 56, 0x22);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0xFFF00000);
        f.put32(A + act::DEPTH, 0x00600000);
        // The three scales differ on purpose, so a result shows which one was used: SCALE_X for
        // the distance in front, SCALE_Y for the height, SCALE for the stored scale.
        f.put16(A + act::SCALE, 0x0120);
        f.put16(A + act::SCALE_X, 0x0110);
        f.put16(A + act::SCALE_Y, 0x0108);
        f.put16(A + act::COLOUR, 0x0045);
        f.put16(A + act::DEPTH_BIAS, 0x1F4);
        f.put8(A + act::FACING, facing);
        f.put8(A + 259, 0x59);
        f.put8(A + 261, 0x61);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, tick);
        f.put8(A + act::ANIM_END, ended);
        // A fixed draw makes the height predictable; 0x1234567B % 48 is 27.
        f.stub(k0::F_06012336, [](sh2_ctx &c) { c.r[0] = 0x1234567Bu; });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        // A signed remainder, unlike the one above: a tick of -4 must give 0 with its sign kept.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = c.r[4] == 320 ? 3 : 99; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            // These checks run only when the routine reaches the allocator, so a case that does
            // not fire skips them.
            EXPECT_EQ(c.r[4], 0xB0u);
            EXPECT_EQ(c.r[5], 0x210u);
            EXPECT_EQ(c.r[6], 3u);
            handler = c.r[7];
            c.r[0] = object;
        });
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, k0::F_060082B4, game::F_0606AA00, game::F_06077FFC})
            f.stub(a);
        f.c.r[4] = A;
        f.run(st121::F_0609F0DE);
    }
    std::vector<uint32_t> calls() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

TEST(St121ConjurerVolley, Projectile) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        rig r(4, 12, facing);
        EXPECT_EQ(r.handler, game::F_0607B5EA);
        EXPECT_EQ(gt_hex(st121_calls_to(r.f, game::F_0606CDB8).at(0).r[4]), gt_hex(O + 196)) << "prepared";
        // 0x110 << 13 is 0x220000, so X becomes 0x01220000 for facing 0 and 0x00DE0000 for facing
        // 1.
        const uint32_t d = 0x110u << 13;
        EXPECT_EQ(gt_hex(r.f.get32(O + act::X)), gt_hex(facing ? 0x01000000u - d : 0x01000000u + d));
        // The random part runs from 8 to 55 units above the actor before scaling. Here 27 + 8 =
        // 35, times 0x108 is 0x2418, shifted by 8 is 0x241800, and the height is 0xFFCBE800.
        EXPECT_EQ(gt_hex(r.f.get32(O + act::HEIGHT)),
                  gt_hex(0xFFF00000u - ((0x1234567Bu % 48 + 8) * 0x108u << 8)));
        EXPECT_EQ(gt_hex(r.f.get32(O + act::DEPTH)), "00600000");
        EXPECT_EQ(gt_hex(r.f.get32(O + act::VX)), "00040000");
        for (uint32_t off : {140u, 144u, 148u, 152u, 156u}) EXPECT_EQ(r.f.get32(O + off), 0u) << off;
        EXPECT_EQ(r.f.get8(O + 186), 1u);
        EXPECT_EQ(r.f.get8(O + act::ACTION), 7u);
        EXPECT_EQ(r.f.get8(O + act::MOTION), 4u);
        EXPECT_EQ(r.f.get16(O + act::COLOUR), 0x40u);
        EXPECT_EQ(r.f.get16(O + act::SCALE), 0x120u);
        // One more than the actor's 0x1F4, while the effect below keeps 0x1F4 unchanged.
        EXPECT_EQ(r.f.get16(O + act::DEPTH_BIAS), 0x1F5u);
        EXPECT_EQ(r.f.get16(O + 182), 48u);
        EXPECT_EQ(r.f.get8(O + act::FACING), facing);
        EXPECT_EQ(r.f.get8(O + 259), 0x59u);
        EXPECT_EQ(gt_hex(r.f.get32(O + 8)), gt_hex(A));
        EXPECT_EQ(gt_hex(st121_calls_to(r.f, game::F_0606F434).at(0).r[5]), gt_hex(O));
        EXPECT_EQ(st121_calls_to(r.f, k0::F_060082B4).at(0).r[4], 29u);
        // The effect at the conjurer, as a tail call after the sound.
        const auto e = st121_calls_to(r.f, game::F_06077FFC);
        ASSERT_EQ(e.size(), 1u);
        // The effect has to be the last call, since the jump to it ends the routine and nothing
        // can follow.
        EXPECT_EQ(r.calls().back(), game::F_06077FFC);
        EXPECT_EQ(gt_hex(e[0].pr), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(e[0].r[4]), gt_hex(DESC));
        EXPECT_EQ(gt_hex(r.f.get32(DESC + 4)), "01000000");
        EXPECT_EQ(gt_hex(r.f.get32(DESC + 8)), "FFF00000");
        EXPECT_EQ(gt_hex(r.f.get32(DESC + 12)), "00600000");
        for (uint32_t off : {16u, 20u, 24u, 28u, 32u, 36u}) EXPECT_EQ(r.f.get32(DESC + off), 0u) << off;
        EXPECT_EQ(r.f.get16(DESC + 42), 0x120u);
        EXPECT_EQ(r.f.get8(DESC + 52), 16u);
        EXPECT_EQ(r.f.get8(DESC + 54), 0u);
        // The actor's 0x45 in the low byte with 0x1800 above it.
        EXPECT_EQ(r.f.get16(DESC + 50), 0x1845u);
        EXPECT_EQ(r.f.get8(DESC + 55), facing);
        EXPECT_EQ(r.f.get16(DESC + 46), 0x1F4u);
    }
}

// 0609F282: inside the volley effect's fill past the sound (R13 = the actor, R12 = 0, R4 = the request,
// R2 = 16, the frame pushed): the whole request from its first field, then its spawn by a jump.
TEST(St121ConjurerVolley, EffectFillEntry) {
    rig r(3, 0, 1);  // frame 3: the routine fires nothing
    // Drops whatever the constructor's run logged, so the list below belongs to this entry alone.
    r.f.calls.clear();
    r.f.fill(DESC, DESC + 56, 0x22);
    for (uint32_t v : {14u, 13u, 12u, 0x10u}) r.f.push_arg(0x06001200u + v);
    // R12 supplies the zeros and R2 the 16 that ends up at +52 of the request; both would have
    // been loaded before this point.
    r.f.c.r[13] = A, r.f.c.r[12] = 0, r.f.c.r[4] = DESC, r.f.c.r[2] = 16;
    r.f.run_raw(0x0609F282u);
    ASSERT_EQ(r.calls(), std::vector<uint32_t>{game::F_06077FFC});
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(DESC));
    EXPECT_EQ(gt_hex(r.f.calls[0].pr), "06001210") << "a tail call to the caller";
    EXPECT_EQ(gt_hex(r.f.get32(DESC + 4)), "01000000");
    EXPECT_EQ(gt_hex(r.f.get32(DESC + 12)), "00600000");
    for (uint32_t off : {16u, 20u, 24u, 28u, 32u, 36u}) EXPECT_EQ(r.f.get32(DESC + off), 0u) << off;
    EXPECT_EQ(r.f.get8(DESC + 52), 16u);
    EXPECT_EQ(r.f.get16(DESC + 50), 0x1845u);
    EXPECT_EQ(r.f.get16(DESC + 46), 0x1F4u);
    EXPECT_EQ(gt_hex(r.f.c.r[14]), "0600120E");
}

// The projectile's stat copy and the sound 29 return past the projectile's entry 0609F224.
TEST(St121ConjurerVolley, ReturnsPastTheProjectilesEntry) {
    rig r(4, 0, 1);
    // PR at a call is its return address. A value above 0x0609F224 places the call in the code
    // after that entry, so a run started there would still reach it.
    EXPECT_GT(st121_calls_to(r.f, game::F_0606F434).at(0).pr, 0x0609F224u);
    EXPECT_GT(st121_calls_to(r.f, k0::F_060082B4).at(0).pr, 0x0609F224u);
}

TEST(St121ConjurerVolley, TicksTableAndEnd) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t tick;
        // Firing needs frame 4, a tick divisible by 4 and a tick below 32. Tick 30 fails on the
        // remainder, 30 % 4 = 2, and tick 32 on the range. 0xFFFC fires because the tick is read
        // as signed: taken as 65532 it would be out of range.
        bool fires;
    } rows[] = {
        {"tick 0", 4, 0, true},       {"tick 28", 4, 28, true}, {"tick 30", 4, 30, false},
        {"tick 32", 4, 32, false},    {"tick 2", 4, 2, false},  {"frame 3 tick 0", 3, 0, false},
        {"tick -4", 4, 0xFFFC, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(w.frame, w.tick);
        EXPECT_EQ(r.handler != 0, w.fires);
        EXPECT_EQ(st121_calls_to(r.f, game::F_06077FFC).size(), w.fires ? 1u : 0u);
    }
    {
        SCOPED_TRACE("table full: no sound, no effect");
        rig r(4, 8, 1, 0);
        // The random draw is missing from this list, so the height is drawn only once an object
        // has been obtained.
        EXPECT_EQ(r.calls(), (std::vector<uint32_t>{k0::F_0601B7A4, k0::F_060094F4, k0::F_06009478}));
    }
    {
        SCOPED_TRACE("ended: standing");
        rig r(4, 0, 1, O, 1);
        // Frame 4 tick 0 would fire. Not even the tick's remainder is taken, so the end test comes
        // before it.
        EXPECT_EQ(r.calls(), std::vector<uint32_t>{game::F_0606AA00});
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
    }
}

}  // namespace
