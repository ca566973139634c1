// The flying and the stationary kinds: the free flight, the flight start and the attack, the flying
// kind's reaction table, and the stationary kind's turn, buttons and return home.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "own_rig.h"

namespace {

// These tests call the routines of the two kinds directly on the actor, without a control record.
// The pad words a control would write are set by hand: 418 (held) steers the flight and the turn,
// 420 (pressed) starts attacks. The flight start puts the actor in motion mode 26, the flight step
// then moves it each frame, and the attack takes it back to mode 2.
constexpr uint32_t A = OWN_ACTOR;
constexpr int32_t U = 0x10000;

struct flight_row {
    const char *name;
    uint16_t held;
    int32_t vx, vy, vz;
    uint8_t facing;
    int32_t vx_after, vy_after, vz_after;
    uint8_t facing_after;
};

// A held direction adds 0.25 to the speed until it reaches 4.0 either way; an axis without one
// moves by 0.25 toward rest. After that decay a positive result of up to 0.5 is cut to 0, but a
// negative one is kept, so 0.75 stops at once while -0.75 becomes -0.5. The cut follows the decay:
// -0.1 first becomes 0.15 and only then 0. With both X bits held, the two pushes cancel out and
// the facing write of 0x0080 is the one that remains.
TEST(St031OwnFlyer, FlightSpeeds) {
    const flight_row rows[] = {
        {"both X bits at 0: down and back, facing 0", 0x00C0, 0, 0, 0, 1, 0, 0, 0, 0},
        {"3.75 pushed to 4.0", 0x0080, 0x3C000, 0, 0, 1, 0x40000, 0, 0, 0},
        {"at 4.0: no push, no facing write", 0x0080, 0x40000, 0, 0, 1, 0x40000, 0, 0, 1},
        {"-4.0 stays", 0x0040, -0x40000, 0, 0, 0, -0x40000, 0, 0, 0},
        {"0.75 decays to 0.5, cut to 0", 0, 0xC000, 0, 0, 0, 0, 0, 0, 0},
        {"-0.75 decays to -0.5", 0, -0xC000, 0, 0, 0, -0x8000, 0, 0, 0},
        {"-0.1 gives 0.15, cut", 0, -0x199A, 0, 0, 0, 0, 0, 0, 0},
        {"-0.3 gives -0.05, kept", 0, -0x4CCD, 0, 0, 0, -0xCCD, 0, 0, 0},
        {"2.0 decays by 0.25", 0, 0x20000, 0x20000, 0x20000, 0, 0x1C000, 0x1C000, 0x1C000, 0},
        {"up and toward larger depth", 0x0810, 0, 0, 0, 0, 0, -0x4000, 0x4000, 0},
        {"down and toward smaller depth", 0x8020, 0, 0, 0, 0, 0, 0x4000, -0x4000, 0},
        {"a held axis does not decay", 0x0800, 0x8000, 0, 0x40000, 0, 0, 0, 0x40000, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        own_rig g(0);
        // The lowest possible floor, so that the floor limit cannot touch the speeds under test.
        g.f.put32(A + 120, 0x7FFFFFFF);
        g.f.put16(A + 418, r.held);
        g.f.put32(A + 136, (uint32_t)r.vx);
        g.f.put32(A + 140, (uint32_t)r.vy);
        g.f.put32(A + 144, (uint32_t)r.vz);
        g.f.put8(A + 187, r.facing);
        // The flight counter is 5, not a multiple of 128, so no sound is asked for and the sound
        // routine needs no stub.
        g.f.put16(A + 180, 5);
        // The remainder routine takes the divisor in R0 and the dividend in R1 and returns in R0,
        // unlike the usual argument registers.
        g.f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        g.run(0x0609CC78);
        EXPECT_EQ(gt_hex(g.f.get32(A + 136)), gt_hex((uint32_t)r.vx_after));
        EXPECT_EQ(gt_hex(g.f.get32(A + 140)), gt_hex((uint32_t)r.vy_after));
        EXPECT_EQ(gt_hex(g.f.get32(A + 144)), gt_hex((uint32_t)r.vz_after));
        EXPECT_EQ(g.f.get8(A + 187), r.facing_after);
        // X starts at 0, so it ends equal to the speed after the push or decay. This proves the
        // order: the speed is updated first, then added, so 3.75 with 0x0080 held moves the actor
        // by 4.0.
        EXPECT_EQ(gt_hex(g.f.get32(A + 124)), gt_hex((uint32_t)r.vx_after));  // world X, not mirrored
        EXPECT_EQ(g.f.get16(A + 180), 6u);
    }
}

// Positions are limited after the move, to the floor in height and to 1024.0 either way in depth.
// The sound is chosen by the counter before it goes up: 0 sounds and becomes 1, while 127 is
// silent although it becomes 128. The counter is signed, and -128 and -32768 still leave remainder
// 0.
TEST(St031OwnFlyer, FlightLimitsAndSound) {
    struct {
        const char *name;
        int32_t y, floor, z, vy, vz;
        int16_t counter;
        int32_t y_after, z_after;
        bool sound;
    } rows[] = {
        {"past the floor: on the floor, speed kept", 0x500000 - U, 0x500000, 0, 2 * U, 0, 1, 0x500000, 0,
         false},
        {"above the floor", 0x100000, 0x500000, 0, -U, 0, 1, 0, 0, false},
        {"depth beyond 1024.0", 0, 0x500000, 0x4000000, 0, 4 * U, 1, 0, 0x4000000, false},
        {"depth below -1024.0", 0, 0x500000, -0x4000000, 0, -4 * U, 1, 0, -0x4000000, false},
        {"counter 0: a sound", 0, 0x500000, 0, 0, 0, 0, 0, 0, true},
        {"counter -128: a sound", 0, 0x500000, 0, 0, 0, -128, 0, 0, true},
        {"counter 128: a sound", 0, 0x500000, 0, 0, 0, 128, 0, 0, true},
        {"counter -32768: a sound", 0, 0x500000, 0, 0, 0, -32768, 0, 0, true},
        {"counter 127: none", 0, 0x500000, 0, 0, 0, 127, 0, 0, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        own_rig g(0);
        // Holds the depth bit that matches the sign of the speed, so that 4.0 stays 4.0 instead of
        // decaying and the step really pushes past the limit. With no depth speed nothing is held.
        g.f.put16(A + 418, 0x8810 & (r.vz > 0 ? 0x0800 : r.vz < 0 ? 0x8000 : 0));
        g.f.put32(A + 120, (uint32_t)r.floor);
        g.f.put32(A + 128, (uint32_t)r.y);
        g.f.put32(A + 132, (uint32_t)r.z);
        g.f.put32(A + 140, (uint32_t)r.vy);
        g.f.put32(A + 144, (uint32_t)r.vz);
        g.f.put16(A + 180, (uint16_t)r.counter);
        g.f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        g.f.stub(k0::F_060082B4);
        g.run(0x0609CC78);
        if (r.vy == 2 * U) {
            EXPECT_EQ(gt_hex(g.f.get32(A + 128)), gt_hex((uint32_t)r.y_after));
            // The speed decays from 2.0 to 1.75 before the move. Starting 1.0 above the floor, the
            // actor would end 0.75 below it and is set on the floor, but keeps its 1.75.
            EXPECT_EQ(gt_hex(g.f.get32(A + 140)),
                      gt_hex((uint32_t)(2 * U - 0x4000)));  // decayed, not stopped
        }
        EXPECT_EQ(gt_hex(g.f.get32(A + 132)), gt_hex((uint32_t)r.z_after));
        bool sound = false;
        for (auto &k : g.f.calls)
            if (k.addr == k0::F_060082B4) {
                sound = true;
                EXPECT_EQ(k.r[4], 47u);
            }
        EXPECT_EQ(sound, r.sound);
        // The sum is cut to 16 bits because the counter is a signed halfword: -128 becomes -127,
        // read back as 0xFF81.
        EXPECT_EQ(g.f.get16(A + 180), (uint32_t)(r.counter + 1) & 0xFFFFu);
    }
}

// A start while already in mode 26 must do nothing, since it would reset the speeds and the
// counter of a flight in progress. The hold byte blocks it in the same way.
TEST(St031OwnFlyer, FlightStartAndAttack) {
    struct {
        const char *name;
        uint8_t mode, hold;
        bool starts;
    } rows[] = {
        {"from mode 2", 2, 0, true}, {"already flying", 26, 0, false}, {"during an event", 9, 1, false}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        own_rig g;
        g.f.put8(A + 263, r.mode);
        g.f.put8(0x0601DD73, r.hold);
        g.f.stub(game::F_0606C5F0);
        g.run(0x0609CA80);
        EXPECT_EQ(g.called(), r.starts ? std::vector<uint32_t>{game::F_0606C5F0} : std::vector<uint32_t>{});
        if (r.starts) {
            EXPECT_EQ(g.f.get8(A + 86), 16u);
            EXPECT_EQ(g.f.get8(A + 263), 26u);
            EXPECT_EQ(g.f.get8(A + 272), 0u);
            for (uint32_t off : {136u, 140u, 152u}) {
                EXPECT_EQ(g.f.get32(A + off), 0u) << off;
            }
            // From 0, the first flight step finds a multiple of 128 and plays the sound right
            // away.
            EXPECT_EQ(g.f.get16(A + 180), 0u);
            // The range from 136 ends before 144, so the depth speed is carried over into the
            // flight.
            g.f.expect_ram_only({{A + 86, A + 87},
                                 {A + 136, A + 144},
                                 {A + 152, A + 156},
                                 {A + 180, A + 182},
                                 {A + 263, A + 264},
                                 {A + 272, A + 273}});
        } else {
            g.f.expect_ram_only({});
        }
    }
    // The attack: action 160 in mode 2, then the facing by a tail jump; the check asks for 0x0004.
    for (uint16_t pressed : {0x0004, 0x0001}) {
        SCOPED_TRACE(pressed);
        own_rig g;
        g.f.put16(A + 420, pressed);
        g.stubs({game::F_0606C5F0, game::F_0606C66E});
        g.run(0x0609CA9A);
        // This result is what the check runner looks at: 1 tells it that an action has started and
        // that it should stop.
        EXPECT_EQ(g.f.c.r[0], pressed == 4 ? 1u : 0u);
        if (pressed == 4) {
            EXPECT_EQ(g.called(), (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C66E}));
            EXPECT_EQ(g.f.get8(A + 86), 160u);
            EXPECT_EQ(g.f.get8(A + 263), 2u);
            EXPECT_EQ(g.f.get32(A + 136), 0u);
            EXPECT_EQ(g.f.get32(A + 140), 0u);
            // The fill pattern is still there: the attack stops X and height but not the depth
            // speed.
            EXPECT_EQ(gt_hex(g.f.get32(A + 144)), gt_hex(0xEEEEEEEE));
        } else {
            EXPECT_TRUE(g.called().empty());
        }
    }
}

// Several reactions share one routine, and 254 and 255 join the groups of 12 and 13. Reactions 24
// and 25 also depend on the points at 242: at 0 both go to the same routine, below 0 they split
// into the routines of 12 and 13. A value without an entry calls nothing.
TEST(St031OwnFlyer, ReactionTable) {
    struct {
        uint8_t reaction;
        int16_t points;
        uint32_t to;  // 0: none
    } rows[] = {
        {2, 0, game::F_0606B5B4},
        {8, 0, game::F_0606B5B4},
        {7, 0, game::F_0606B69C},
        {9, 0, game::F_0606B69C},
        {10, 0, game::F_0606B786},
        {11, 0, game::F_0606B7E8},
        {12, 0, game::F_0606B826},
        {22, 0, game::F_0606B826},
        {254, 0, game::F_0606B826},
        {13, 0, game::F_0606B908},
        {23, 0, game::F_0606B908},
        {255, 0, game::F_0606B908},
        {14, 0, game::F_0606BCC8},
        {15, 0, game::F_0606BD60},
        {16, 0, game::F_0606BE0A},
        {17, 0, game::F_0606BE0A},
        {18, 0, game::F_0606BE90},
        {19, 0, game::F_0606BE90},
        {20, 0, game::F_0606B9F0},
        {21, 0, game::F_0606BA8C},
        {24, 0, game::F_0606BC82},
        {24, -1, game::F_0606B826},
        {25, 0, game::F_0606BC82},
        {25, -1, game::F_0606B908},
        {0, 0, 0},
        {1, 0, 0},
        {26, 0, 0},
        {253, 0, 0},
    };
    const uint32_t all[] = {game::F_0606B5B4, game::F_0606B69C, game::F_0606B786, game::F_0606B7E8,
                            game::F_0606B826, game::F_0606B908, game::F_0606B9F0, game::F_0606BA8C,
                            game::F_0606BC82, game::F_0606BCC8, game::F_0606BD60, game::F_0606BE0A,
                            game::F_0606BE90};
    for (auto &r : rows) {
        SCOPED_TRACE(std::to_string(r.reaction) + " points " + std::to_string(r.points));
        own_rig g;
        g.f.put8(A + 275, r.reaction);
        g.f.put16(A + 242, (uint16_t)r.points);
        // All the targets are stubbed for each row, so a wrong choice shows up in the list of
        // calls.
        for (uint32_t s : all) g.f.stub(s);
        g.run(0x0609CAE0);
        EXPECT_EQ(g.called(), r.to ? std::vector<uint32_t>{r.to} : std::vector<uint32_t>{});
        g.expect_r4();
        // Both words are set to 9999 on every path, even for reactions without a routine.
        EXPECT_EQ(g.f.get16(A + 250), 9999u);
        EXPECT_EQ(g.f.get16(A + 252), 9999u);
        g.f.expect_ram_only({{A + 250, A + 254}});
    }
}

// Turning needs action 16, no low stance and facing 0 or 1. The rows with both directions held
// prove that one call turns once: if the second direction were tested against the new facing, the
// actor would turn back and the setter would appear twice.
TEST(St031OwnStationary, TurnButtonsAndHome) {
    struct {
        const char *name;
        uint8_t action, low, facing;
        uint16_t held;
        uint32_t setter;
        uint8_t facing_after;
    } turns[] = {
        {"facing 0, both held: turns", 16, 0, 0, 0x00C0, game::F_0606AAAC, 1},
        {"facing 1, both held: turns back", 16, 0, 1, 0x00C0, game::F_0606AAAC, 0},
        {"turning: nothing", 17, 0, 0, 0x0040, 0, 0},
        {"low stance: nothing", 16, 1, 0, 0x0040, 0, 0},
        {"facing 2: nothing", 16, 0, 2, 0x00C0, 0, 2},
    };
    for (auto &r : turns) {
        SCOPED_TRACE(r.name);
        own_rig g;
        g.f.put8(A + 86, r.action);
        g.f.put8(A + 272, r.low);
        g.f.put8(A + 187, r.facing);
        g.f.put16(A + 418, r.held);
        // The stub leaves the facing alone, so the change checked below is made by the turn
        // routine itself.
        g.f.stub(game::F_0606AAAC);
        g.run(0x0609D104);
        EXPECT_EQ(g.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(g.f.get8(A + 187), r.facing_after);
    }
    // With 0x0005 both buttons are down and 0x0001 wins, so only one attack starts. 0x0002 selects
    // nothing and returns 0, which lets the check runner carry on.
    for (uint16_t pressed : {0x0005, 0x0004, 0x0002}) {
        SCOPED_TRACE(pressed);
        own_rig g;
        g.f.put16(A + 420, pressed);
        g.stubs({game::F_0606AF70, game::F_0606AF0C});
        g.run(0x0609D152);
        const uint32_t want = pressed & 1 ? game::F_0606AF70 : pressed & 4 ? game::F_0606AF0C : 0;
        EXPECT_EQ(g.called(), want ? std::vector<uint32_t>{want} : std::vector<uint32_t>{});
        EXPECT_EQ(g.f.c.r[0], want ? 1u : 0u);
    }
    // The sign of the points decides: 0 still goes home, -1 stays where it was hit. The shared
    // reaction step follows in both cases.
    for (int16_t points : {0, -1}) {
        SCOPED_TRACE(points);
        own_rig g;
        g.f.put16(A + 242, (uint16_t)points);
        // The home X and height, which the set-up of this kind stores at 216 and 224.
        g.f.put32(A + 216, 0x01000000);
        g.f.put32(A + 224, 0x00500000);
        g.f.put32(A + 124, 0x01100000);
        g.f.put32(A + 128, 0x00400000);
        g.f.stub(game::F_06069540);
        g.run(0x0609D1B8);
        EXPECT_EQ(g.called(), std::vector<uint32_t>{game::F_06069540});
        g.expect_r4();
        EXPECT_EQ(gt_hex(g.f.calls[0].pr), gt_hex(g.f.entry.pr));
        EXPECT_EQ(gt_hex(g.f.get32(A + 124)), gt_hex(points >= 0 ? 0x01000000 : 0x01100000));
        EXPECT_EQ(gt_hex(g.f.get32(A + 128)), gt_hex(points >= 0 ? 0x00500000 : 0x00400000));
        EXPECT_EQ(g.f.get16(A + 250), 9999u);
        EXPECT_EQ(g.f.get16(A + 252), 9999u);
        // No home depth is used; the depth stays as it was.
        EXPECT_EQ(gt_hex(g.f.get32(A + 132)), gt_hex(0xEEEEEEEE));
    }
}

}  // namespace
