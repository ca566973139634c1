// Character 3's spawning modes 27 and 28 (the bursts and their shakes) and 30 (the held object).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st151/module.h"
#include "guest/st151/st151.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the three modes that create objects and checks both the calls they make and the fields they
// fill in. The rig offers one block of memory as the object that the allocator stub hands out,
// prefilled with 0xEE so that an untouched field differs from a zeroed one. Modes 27 and 28 create
// a burst on one particular tick and shake the screen; mode 30 creates an object, links it to the
// actor and repositions it on later ticks until the link is dropped.
constexpr uint32_t A = 0x060C1000u, OB = 0x060C4000u, X0 = 0x01000000u, H0 = 0x00800000u, Z0 = 0x00300000u;
// The five initialising calls made on a new object, in call order; they are skipped when the
// allocation fails.
constexpr uint32_t CLEARS[] = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                               game::F_0606CDB8};

struct spawn_rig {
    guest_fixture f{&st151_module};
    uint32_t object = OB;
    spawn_rig() {
        f.fill(A, A + 440, 0);
        f.fill(OB, OB + 320, 0xEE);
        for (uint32_t a : CLEARS) f.stub(a);
        for (uint32_t a : {game::F_0606F06C, game::F_0606AA36, game::F_0606AA00, game::F_0606F434}) f.stub(a);
        f.stub_ret(k0::F_060094F4, 3);
        // Reads the member when the call happens, so a row can set the object to 0 after the rig
        // is built to imitate a full pool. The stub holds a pointer to this rig, so the rig must
        // not be copied or moved.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = object; });
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, H0);
        f.put32(A + act::DEPTH, Z0);
        f.put16(A + act::SCALE, 0x0180);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 0x0030);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

// A burst fires on the first tick of its frame, frame 4 for mode 27 and frame 3 for mode 28; a
// tick later nothing happens. The ended animation is tested first: its rows also sit on the right
// frame at timer 0 yet create nothing. The shake does not depend on getting an object.
TEST(St151Char3Spawns, Bursts) {
    struct {
        const char *name;
        uint32_t entry;
        uint8_t end, frame, facing;
        uint16_t timer;
        bool room;
        std::vector<uint32_t> calls;
        // A strength of 0 means no shake is expected, and a grow of 0 means no object to inspect;
        // the full-pool row has a shake without an object.
        uint32_t strength, grow;
    } rows[] = {
        {"27: the end", st151::F_0609C044, 1, 4, 0, 0, true, {game::F_0606AA36}, 0, 0},
        {"27: frame 4 later", st151::F_0609C044, 0, 4, 0, 1, true, {}, 0, 0},
        {"27: frame 4's first tick",
         st151::F_0609C044,
         0,
         4,
         0,
         0,
         true,
         {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
          game::F_0606CD5C, game::F_0606CDB8, game::F_0606F06C},
         16,
         64},
        {"27: no room, still the shake",
         st151::F_0609C044,
         0,
         4,
         0,
         0,
         false,
         {k0::F_060094F4, k0::F_06009478, game::F_0606F06C},
         16,
         0},
        {"28: the end stands", st151::F_0609C160, 1, 3, 0, 0, true, {game::F_0606AA00}, 0, 0},
        {"28: frame 3's first tick, facing 1",
         st151::F_0609C160,
         0,
         3,
         1,
         0,
         true,
         {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
          game::F_0606CD5C, game::F_0606CDB8, game::F_0606F06C},
         8,
         32},
        {"28: frame 4", st151::F_0609C160, 0, 4, 0, 0, true, {}, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        spawn_rig g;
        if (!r.room) g.object = 0;
        g.f.put8(A + act::ANIM_END, r.end);
        g.f.put8(A + act::FRAME, r.frame);
        g.f.put8(A + act::FACING, r.facing);
        g.f.put16(A + act::FRAME_TIMER, r.timer);
        g.f.c.r[4] = A;
        g.f.run(r.entry);
        EXPECT_EQ(g.called(), r.calls);
        if (r.strength) {
            // The shake is the last call, after the object has been set up, so it is found at the
            // back of the list.
            const call_rec &s = g.f.calls.back();
            EXPECT_EQ(s.r[4], game::SHAKE);
            EXPECT_EQ(s.r[5], r.strength);
            EXPECT_EQ(s.r[6], 64u);
            // The second call is the allocation; its arguments are checked even in the row where
            // it fails.
            EXPECT_EQ(g.f.calls[1].r[4], 176u);
            EXPECT_EQ(g.f.calls[1].r[5], 528u);
            EXPECT_EQ(gt_hex(g.f.calls[1].r[7]), gt_hex(game::F_0607C074));
        }
        if (r.grow) {
            EXPECT_EQ(g.f.get32(OB + 156), r.grow);
            EXPECT_EQ(g.f.get16(OB + 182), 32u);
            EXPECT_EQ(g.f.get8(OB + act::MOTION), 27u);
            EXPECT_EQ(g.f.get8(OB + 108), 1u);
            EXPECT_EQ(g.f.get16(OB + obj::COLOUR), 0x1870u);
            // The burst appears 16.0 in front of the actor, so facing 1 subtracts where facing 0
            // adds.
            EXPECT_EQ(gt_hex(g.f.get32(OB + obj::X)), gt_hex(r.facing ? X0 - 0x100000 : X0 + 0x100000));
            EXPECT_EQ(g.f.get32(OB + obj::HEIGHT), H0);
            EXPECT_EQ(g.f.get32(OB + obj::DEPTH), Z0);
            // Five words from 136 to 152 must be zero. The 0xEE fill makes a forgotten one read
            // 0xEEEEEEEE.
            for (uint32_t off = 136; off <= 152; off += 4) EXPECT_EQ(g.f.get32(OB + off), 0u) << off;
            EXPECT_EQ(g.f.get8(OB + obj::FACING), r.facing);
            EXPECT_EQ(g.f.get16(OB + obj::SCALE), 0x0180u);
        }
    }
}

// Frame 2 does the work: timer 0 creates the object and links it, and later ticks move it with the
// actor. At timer 8 the angle has dropped by 2, from 0x0180 to 0x017E, while at timer 5 it is
// unchanged. When the object's state is 2, it is placed once more and then the actor's link is
// cleared.
TEST(St151Char3Spawns, HeldObject) {
    struct {
        const char *name;
        uint8_t frame, facing;
        uint16_t timer, held_state;
        bool room, linked;
        uint32_t link_after;
        uint16_t angle_after;
    } rows[] = {
        {"frame 2's first tick spawns and places it", 2, 0, 0, 1, true, false, OB, 0x0180},
        {"no room: the link 0", 2, 0, 0, 1, false, false, 0, 0xEEEE},
        {"later ticks carry it", 2, 1, 5, 1, true, true, OB, 0x0180},
        {"past tick 7 it turns", 2, 0, 8, 1, true, true, OB, 0x017E},
        {"state 2 drops the link after a last placing", 2, 0, 5, 2, true, true, 0, 0x0180},
        {"frame 3 leaves it", 3, 0, 0, 1, true, true, OB, 0x0180},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        spawn_rig g;
        if (!r.room) g.object = 0;
        g.f.put8(A + act::FRAME, r.frame);
        g.f.put8(A + act::FACING, r.facing);
        g.f.put16(A + act::FRAME_TIMER, r.timer);
        if (r.linked) {
            // Sets up the link by hand for rows that begin after the creating tick. The angle is
            // set too, because the fill would otherwise leave 0xEEEE as its starting value.
            g.f.put32(A + 12, OB);
            g.f.put16(OB + 176, 0x0180);
        }
        // The allocator stub does not initialise the object, so its state is written here, even
        // for the row that creates it.
        g.f.put16(OB + 2, r.held_state);
        g.f.c.r[4] = A;
        g.f.run(st151::F_0609C3A8);
        EXPECT_EQ(gt_hex(g.f.get32(A + 12)), gt_hex(r.link_after));
        // With no object there is no angle to compare, so that row's 0xEEEE goes unused.
        if (r.room) {
            EXPECT_EQ(g.f.get16(OB + 176), r.angle_after);
        }
        const bool placed = r.room && r.frame == 2;
        if (placed) {
            EXPECT_EQ(gt_hex(g.f.get32(OB + obj::X)), gt_hex(r.facing ? X0 - 0x80000 : X0 + 0x80000));
            // Heights grow downward, so subtracting 0x500000 puts the object 80.0 above the
            // actor's height; across, it sits 8.0 toward the facing side.
            EXPECT_EQ(gt_hex(g.f.get32(OB + obj::HEIGHT)), gt_hex(H0 - 0x500000));
            EXPECT_EQ(g.f.get32(OB + obj::DEPTH), Z0);
        } else if (r.room) {
            // Still the fill pattern, which shows that frame 3 did not move the linked object.
            EXPECT_EQ(g.f.get32(OB + obj::X), 0xEEEEEEEEu);
        }
        if (!r.linked && r.room) {
            // The new object's scale is half the actor's 0x0180, and its depth bias is 4 less than
            // the actor's 0x0030.
            EXPECT_EQ(g.f.get16(OB + obj::SCALE), 0x00C0u);
            EXPECT_EQ(g.f.get16(OB + act::MODE_TIMER), 64u);
            EXPECT_EQ(g.f.get16(OB + act::DEPTH_BIAS), 0x002Cu);
            EXPECT_EQ(g.f.get32(OB + obj::PARENT), A);
            EXPECT_EQ(gt_hex(g.f.calls[1].r[7]), gt_hex(game::F_0607E040));
        }
    }
}

}  // namespace
