// The travelling hit box (its box, re-arm, trail and lifetime) and the delayed beam spawner (the
// beam on the frame its count is 1, its end with the beam).
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Drives two actor routines frame by frame on the same actor O. Each run() is one frame, and the
// state at O + 2 decides what it does: 0 sets up and goes straight on to a first frame, 1 works, 2
// is ending, 3 frees the actor. The hit box fills the shared records at BOX and REQ and passes
// them on, so the stubs copy those records at call time. The spawner counts down, creates a beam
// and then follows the beam's state until it ends.
constexpr uint32_t O = 0x060C1000, BEAM = 0x060C2000, REQ = 0x060978D0, BOX = 0x06097928;
constexpr uint32_t HIT_BOX = 0x0607BC38, SPAWNER = 0x0607BEC6;
constexpr uint32_t LIST1 = 0x0606E4F8, LIST2 = 0x0606E338, DEBRIS = 0x060787A4, STATS = 0x0606F434;

// Reads a guest register as signed, so that the division stubs truncate toward zero.
int32_t s(uint32_t v) {
    return (int32_t)v;
}

// Owns the fixture and everything the stubs record. The constructor gives O distinct values, so
// that a field copied into a request or a beam can be recognised there.
struct carrier {
    guest_fixture f{&game_module};
    std::vector<uint32_t> order;  // lists, debris and sounds in call order
    std::vector<std::vector<uint8_t>> boxes, requests;
    // Set to false to make the allocation stub return 0, as when no actor can be had.
    bool room = true;
    std::vector<uint32_t> setups;
    carrier() {
        f.fill(O, O + 320, 0);
        // These three fields start non-zero because set-up has to overwrite them.
        f.put8(O + 116, 0x11);
        f.put8(O + 284, 0x11);
        f.put32(O + 120, 0x11111111);
        f.put32(O + 132, 0x00300000);
        // Both records are marked with 0xEE, so a field the routine never writes can be told from
        // one written as 0.
        f.fill(REQ, REQ + 56, 0xEE);
        f.fill(BOX, BOX + 18, 0xEE);
        f.fill(BEAM, BEAM + 320, 0xEE);
        // Position 256.0 with a speed of 1.0 in 16.16 form; the facing byte at +187 gives the
        // direction.
        f.put32(O + 124, 0x01000000);
        f.put32(O + 136, 0x10000);
        f.put16(O + 164, 0x100);
        f.put16(O + 170, 0x100);
        f.put16(O + 172, 0x80);
        f.put16(O + 160, 0x0456);
        f.put16(O + 174, 3);
        f.put8(O + 187, 1);
        f.put8(O + 259, 0x21);
        f.put8(O + 261, 0x31);
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)(s(c.r[1]) / s(c.r[0])) : 0; });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)(s(c.r[1]) % s(c.r[0])) : 0; });
        // Sounds share the log with the routine addresses. Adding 0x1000 keeps their numbers apart
        // from those addresses, so sound 23 is logged as 0x1017.
        f.stub(k0::F_060082B4, [this](sh2_ctx &c) { order.push_back(0x1000 + c.r[4]); });
        for (uint32_t l : {LIST1, LIST2})
            f.stub(l, [this, l](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], O);
                EXPECT_EQ(c.r[5], BOX);
                order.push_back(l);
                // The copy has to be made inside the call, since both lists are given the same
                // record.
                boxes.push_back(f.get_bytes(BOX, 18));
            });
        f.stub(DEBRIS, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            order.push_back(DEBRIS);
            requests.push_back(f.get_bytes(REQ, 56));
        });
        f.stub(k0::F_060093FA);
        f.stub(k0::F_060094F4, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 320u);
            c.r[0] = 3;
        });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0xB0u);
            EXPECT_EQ(c.r[5], 0x210u);
            EXPECT_EQ(c.r[7], 0x0607E040u);
            c.r[0] = room ? BEAM : 0;
            // BEAM was filled with 0xEE, so without this its state would read as 0xEEEE and not as
            // newly created.
            if (room) f.put16(BEAM + 2, 0);  // a fresh run's state
        });
        for (uint32_t a : {0x0606CCFCu, 0x0606CD04u, 0x0606CD3Au, 0x0606CD5Cu, 0x0606CDB8u})
            f.stub(a, [this](sh2_ctx &c) { setups.push_back(c.r[4]); });
        // The stats routine takes the creator in R4 and the new beam in R5.
        f.stub(STATS, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], O);
            EXPECT_EQ(c.r[5], BEAM);
        });
    }
    void run(uint32_t entry) {
        f.c.r[4] = O;
        f.run(entry);
    }
};

TEST(HitBox, FrameByFrame) {
    // entered means that the frame got as far as the box, armed that the mask at +228 was
    // refilled. Set-up resets the frame count, so the first row arms although it starts with 9:
    // its count becomes 0, which is even.
    struct row {
        const char *name;
        uint16_t state, life, count;
        uint8_t pause;
        uint16_t state_out, life_out;
        bool entered, armed;
    } rows[] = {
        {"set-up and a first frame", 0, 30, 9, 0, 1, 29, true, true},
        {"even count: re-armed", 1, 30, 4, 0, 1, 29, true, true},
        {"odd count", 1, 30, 5, 0, 1, 29, true, false},
        {"lifetime 0: ends without a box", 1, 0, 4, 0, 2, 0xFFFF, false, false},
        {"held: only the scales", 1, 30, 4, 1, 1, 30, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        carrier t;
        t.f.put16(O + 2, r.state);
        t.f.put16(O + 182, r.life);
        t.f.put16(O + 84, r.count);
        // This byte holds the action. While it is set, neither the lifetime nor the position
        // changes.
        t.f.put8(0x0601DD6D, r.pause);
        t.run(HIT_BOX);
        EXPECT_EQ(t.f.get16(O + 2), r.state_out);
        // The lifetime is lowered before it is tested: 0 becomes 0xFFFF and ends the actor, so 30
        // gives thirty frames with a box.
        EXPECT_EQ(t.f.get16(O + 182), r.life_out);
        // Checked in all rows, as the two scales are renewed even on a held or ending frame.
        EXPECT_EQ(t.f.get16(O + 166), 0x100u);
        EXPECT_EQ(t.f.get16(O + 168), 0x80u);
        // A full mask lets the box hit the same targets again. Refilling it on even counts only
        // allows a hit every second frame.
        EXPECT_EQ(t.f.get32(O + 228), r.armed ? 0xFFFFFFFFu : 0u);
        if (!r.entered) {
            EXPECT_TRUE(t.order.empty());
            EXPECT_EQ(t.f.get32(O + 124), 0x01000000u);
            continue;
        }
        EXPECT_EQ(t.order, (std::vector<uint32_t>{LIST1, LIST2, DEBRIS, 0x1000 + 23}));
        // Facing 1 moves the actor toward smaller x.
        EXPECT_EQ(t.f.get32(O + 124), 0x01000000u - 0x10000);
        const std::vector<uint8_t> &b = t.boxes[0];
        EXPECT_EQ(b[4], 0u);
        // Offsets -16, -16, 0 followed by sizes of 16; 0xFFF0 is -16 as a signed halfword.
        const uint32_t want[] = {0xFFF0, 0xFFF0, 0, 16, 16, 16};
        for (uint32_t k = 0; k < 6; ++k)
            EXPECT_EQ((uint32_t)b[6 + 2 * k] << 8 | b[7 + 2 * k], want[k]) << "box word " << 6 + 2 * k;
        EXPECT_EQ(t.f.get8(O + 109), 20u);
        EXPECT_EQ(t.f.get8(O + 114), 8u);
        EXPECT_EQ(t.f.get16(O + 104), 4u);
        EXPECT_EQ(t.f.get16(O + 106), 2u);
        const std::vector<uint8_t> &q = t.requests[0];
        // Joins four copied bytes in the guest's big-endian order.
        auto q32 = [&](uint32_t o) {
            return (uint32_t)q[o] << 24 | q[o + 1] << 16 | q[o + 2] << 8 | q[o + 3];
        };
        for (uint32_t off : {16u, 20u, 24u}) EXPECT_EQ(q32(off), 0x20000u);
        EXPECT_EQ((uint32_t)q[42] << 8 | q[43], 0x100u);
        EXPECT_EQ(q[52], 66u);
        EXPECT_EQ((uint32_t)q[50] << 8 | q[51], 0x1856u);
        EXPECT_EQ(q[55], 1u);
        EXPECT_EQ(q32(12), 0x00300000u);
        EXPECT_EQ((uint32_t)q[46] << 8 | q[47], 3u);
        // The mark is still there, so the routine does not write this byte of the request.
        EXPECT_EQ(q[28], 0xEEu);
        // The count goes up after it has been used for re-arming, so a first frame leaves 1.
        EXPECT_EQ(t.f.get16(O + 84), r.state == 0 ? 1u : r.count + 1u);
        if (r.state == 0) {
            EXPECT_EQ(t.f.get32(O + 208), 0x0609428Cu);
            EXPECT_EQ(t.f.get8(O + 116), 0xFFu);
            EXPECT_EQ(t.f.get8(O + 284), 0u);
            EXPECT_EQ(t.f.get32(O + 120), 0u);
        }
    }
}

TEST(HitBox, Freed) {
    carrier t;
    t.f.put16(O + 2, 3);
    t.run(HIT_BOX);
    // State 3 does nothing but free the actor; a second call would mean that a frame still ran.
    ASSERT_EQ(t.f.calls.size(), 1u);
    EXPECT_EQ(t.f.calls[0].addr, k0::F_060093FA);
    EXPECT_EQ(t.f.calls[0].r[4], O);
}

TEST(BeamSpawner, CountBeamAndEnd) {
    {
        SCOPED_TRACE("count 1 at creation: the beam on the first run");
        carrier t;
        // Set-up and the countdown share the first run, so a count of 1 creates the beam at once.
        t.f.put16(O + 180, 1);
        t.f.put16(O + 164, 0x120);
        t.run(SPAWNER);
        EXPECT_EQ(t.f.get16(O + 2), 1u);
        // The link runs both ways: O + 12 holds the beam and BEAM + 8 holds its creator.
        EXPECT_EQ(t.f.get32(O + 12), BEAM);
        EXPECT_EQ(t.f.get16(O + 180), 0u);
        // Position, facing, scale and side are taken over from O, while +176 and +180 get fixed
        // start values.
        EXPECT_EQ(t.f.get32(BEAM + 124), 0x01000000u);
        EXPECT_EQ(t.f.get16(BEAM + 160), 0x0456u);
        EXPECT_EQ(t.f.get8(BEAM + 187), 1u);
        EXPECT_EQ(t.f.get16(BEAM + 174), 3u);
        EXPECT_EQ(t.f.get16(BEAM + 164), 0x120u);
        EXPECT_EQ(t.f.get16(BEAM + 180), 64u);
        EXPECT_EQ(t.f.get16(BEAM + 176), 512u);
        EXPECT_EQ(t.f.get8(BEAM + 259), 0x21u);
        EXPECT_EQ(t.f.get8(BEAM + 261), 0x31u);
        EXPECT_EQ(t.f.get32(BEAM + 8), O);
        // Five set-up calls, each on its own part of the beam; their order is checked too.
        EXPECT_EQ(t.setups, (std::vector<uint32_t>{BEAM, BEAM + 76, BEAM + 100, BEAM + 120, BEAM + 196}));
        EXPECT_EQ(t.f.get8(O + 284), 0u);
        EXPECT_EQ(t.f.get32(O + 120), 0u);
        // Watching: the beam running, then ending.
        t.f.put16(BEAM + 2, 1);
        // A beam in state 1 keeps the spawner waiting. Once the beam reaches state 2, the spawner
        // steps through 2 and 3, one state a run, and is freed on the run after that.
        t.run(SPAWNER);
        EXPECT_EQ(t.f.get16(O + 2), 1u);
        t.f.put16(BEAM + 2, 2);
        t.run(SPAWNER);
        EXPECT_EQ(t.f.get16(O + 2), 2u);
        t.run(SPAWNER);
        EXPECT_EQ(t.f.get16(O + 2), 3u);
        // Empties the log so that the size check below counts the last run alone.
        t.f.calls.clear();
        t.run(SPAWNER);
        ASSERT_EQ(t.f.calls.size(), 1u);
        EXPECT_EQ(t.f.calls[0].addr, k0::F_060093FA);
    }
    {
        SCOPED_TRACE("count 3: two waiting frames");
        carrier t;
        t.f.put16(O + 180, 3);
        t.run(SPAWNER);
        // The first two runs take the count from 3 to 1; the third finds 1 and creates the beam.
        t.run(SPAWNER);
        EXPECT_EQ(t.f.get32(O + 12), 0u);
        t.run(SPAWNER);
        EXPECT_EQ(t.f.get32(O + 12), BEAM);
    }
    {
        SCOPED_TRACE("count 0: never a beam, never an end");
        carrier t;
        // A count of 0 is left at 0. If it were lowered it would wrap to 0xFFFF and a beam would
        // come much later.
        for (int i = 0; i < 5; ++i) t.run(SPAWNER);
        EXPECT_EQ(t.f.get16(O + 2), 1u);
        EXPECT_EQ(t.f.get32(O + 12), 0u);
        EXPECT_EQ(t.f.get16(O + 180), 0u);
    }
    {
        SCOPED_TRACE("no free run: no beam, it stays");
        carrier t;
        t.room = false;
        t.f.put16(O + 180, 1);
        // The spawner stays in state 1 with no link, so a failed creation does not count as a beam
        // that has ended.
        for (int i = 0; i < 3; ++i) t.run(SPAWNER);
        EXPECT_EQ(t.f.get16(O + 2), 1u);
        EXPECT_EQ(t.f.get32(O + 12), 0u);
        // The mark proves that nothing was copied into the beam when the allocation returned 0.
        EXPECT_EQ(t.f.get16(BEAM + 180), 0xEEEEu);
    }
    {
        SCOPED_TRACE("held: no count");
        carrier t;
        // Starts past set-up, so only the hold can keep the count at 5.
        t.f.put16(O + 2, 1);
        t.f.put16(O + 180, 5);
        t.f.put8(0x0601DD6D, 1);
        t.run(SPAWNER);
        EXPECT_EQ(t.f.get16(O + 180), 5u);
    }
}

}  // namespace
