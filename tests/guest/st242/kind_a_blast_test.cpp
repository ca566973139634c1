// Kind A's blast attack (motion mode 32): the blasts and the aura by frame, their places and sizes, the
// end by the points; and the entries inside the routine.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u, O1 = 0x060C1400u, O2 = 0x060C1800u;

// Returns copies in call order, so index 0 is the earliest call to the address; the tests use that
// to tell the blast's allocation from the aura's. An empty result means the routine was not
// called.
std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

// The allocator hands out `objects` in turn (0: a failed allocation).
struct blast_rig {
    guest_fixture f{&st242_module};
    std::vector<uint32_t> objects;
    size_t given = 0;
    blast_rig() {
        // These stubs record their calls and change nothing, so what the objects hold afterwards
        // comes from the routine itself or from the fill.
        for (uint32_t s :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, k0::F_060082B4, game::F_0606C4EC, game::F_0606AA00})
            f.stub(s);
        // Rounds a byte size up to units of 128: 176 gives (176 + 127) / 128 = 2, where plain
        // division would give 1.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        // A 0 inside the list uses up its turn, so {0, O2} fails the first request and serves the
        // second. Past the end of the list the answer is 0 again. The lambda holds this, so a rig
        // must stay where it was built.
        f.stub(k0::F_06009478,
               [this](sh2_ctx &c) { c.r[0] = given < objects.size() ? objects[given++] : 0; });
        for (uint32_t a : {A, O1, O2}) f.fill(a, a + 440, 0);
        // 100.0, 200.0 and 16.0 in 16.16: three different values, so a place taken from the wrong
        // field shows.
        f.put32(A + act::X, 0x00640000);
        f.put32(A + act::HEIGHT, 0x00C80000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 9);
        // The stat byte that sets the size bonus: 3 x 16 = 0x30 on top of the 0x0100 scale.
        f.put8(A + act::STATS + 2, 3);
        f.put8(A + act::BIT, 5);
        f.put8(A + act::SAVED_SIDE, 6);
    }
    // The spawns belong to tick 0 of frames 1 and 4, which is why the timer defaults to 0.
    void run(uint8_t frame, uint16_t timer = 0) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, timer);
        f.c.r[4] = A;
        f.run(st242::F_0609AF82);
    }
};

TEST(St242KindABlast, ObjectsByFrame) {
    struct row {
        const char *name;
        uint8_t frame, facing;
        uint16_t timer;
        std::vector<uint32_t> objects;
        // A blast that gets its object makes one sound and one stats call; the aura makes the
        // stats call but no sound. So frame 1 counts 2, 1, 2 and drops to 2, 0, 1 when the blast's
        // allocation fails.
        size_t allocs, sounds, stats;
        // From the actor's 100.0, frame 1 goes 8.0 against the facing: 92.0 (0x5C) for facing 0,
        // 108.0 (0x6C) for facing 1. Frame 4 goes 32.0 forward: 132.0 (0x84) or 68.0 (0x44).
        const char *x;  // the blast's X (nullptr: none)
    };
    const row rows[] = {
        {"frame 1, facing 0: the first blast 8.0 behind, the aura", 1, 0, 0, {O1, O2}, 2, 1, 2, "005C0000"},
        {"frame 1, facing 1", 1, 1, 0, {O1, O2}, 2, 1, 2, "006C0000"},
        {"frame 1 without a first blast: the aura still", 1, 0, 0, {0, O2}, 2, 0, 1, nullptr},
        {"frame 1, a later tick: nothing", 1, 0, 1, {O1, O2}, 0, 0, 0, nullptr},
        {"frame 4, facing 0: the second blast 32.0 ahead", 4, 0, 0, {O1}, 1, 0, 1, "00840000"},
        {"frame 4, facing 1", 4, 1, 0, {O1}, 1, 0, 1, "00440000"},
        {"frame 4 without an object", 4, 0, 0, {0}, 1, 0, 0, nullptr},
        {"frame 2: nothing", 2, 0, 0, {O1}, 0, 0, 0, nullptr},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        blast_rig h;
        h.objects = w.objects;
        h.f.put8(A + act::FACING, w.facing);
        h.run(w.frame, w.timer);
        const auto allocs = calls_to(h.f, k0::F_06009478);
        // Stops the row on a wrong count, because allocs[0] and allocs[1] are indexed below.
        ASSERT_EQ(allocs.size(), w.allocs);
        EXPECT_EQ(calls_to(h.f, k0::F_060082B4).size(), w.sounds);
        EXPECT_EQ(calls_to(h.f, game::F_0606F434).size(), w.stats);
        for (const call_rec &r : allocs) {
            EXPECT_EQ(r.r[4], 176u);
            EXPECT_EQ(r.r[5], 528u);
        }
        if (w.x) {
            EXPECT_EQ(gt_hex(allocs[0].r[7]), gt_hex(game::F_0607D306));
            EXPECT_EQ(gt_hex(h.f.get32(O1 + obj::X)), w.x);
            EXPECT_EQ(h.f.get16(O1 + obj::SCALE), 0x0130u) << "the scale and 3 x 16";
            EXPECT_EQ(h.f.get16(O1 + obj::COLOUR), 0x1850u);
            EXPECT_EQ(h.f.get16(O1 + obj::DEPTH_BIAS), 10u);
            EXPECT_EQ(h.f.get32(O1 + 8), A) << "the owner";
            EXPECT_EQ(h.f.get8(O1 + act::BIT), 5u);
            EXPECT_EQ(h.f.get8(O1 + act::SAVED_SIDE), 6u);
            const bool second = w.frame == 4;
            // Offsets from the actor's 200.0: 200 - 76 = 124.0 (0x7C) for the second blast, 200 -
            // 106 = 94.0 (0x5E) for the first.
            EXPECT_EQ(gt_hex(h.f.get32(O1 + obj::HEIGHT)), second ? "007C0000" : "005E0000");
            EXPECT_EQ(h.f.get16(O1 + obj::COUNTER), second ? 32u : 16u);
            EXPECT_EQ(h.f.get16(O1 + 176), second ? 256u : 0u);
        }
        // This also covers the row whose first allocation fails, because the aura does not depend
        // on the blast; O2 is the second object listed in each row that gets here.
        if (w.frame == 1 && w.timer == 0) {
            EXPECT_EQ(gt_hex(allocs[1].r[7]), gt_hex(game::F_0607CBDA));
            EXPECT_EQ(h.f.get32(A + act::STATUS_OBJ), O2) << "the aura's link";
            EXPECT_EQ(h.f.get32(O2 + 8), A);
            EXPECT_EQ(h.f.get16(O2 + obj::FRAME_TIMER), 54u);
            EXPECT_EQ(h.f.get16(O2 + obj::DEPTH_BIAS), 9u);
            // The aura takes the actor's scale without the blast's bonus.
            EXPECT_EQ(h.f.get16(O2 + obj::SCALE), 0x0100u);
        }
        if (w.sounds) {
            EXPECT_EQ(calls_to(h.f, k0::F_060082B4)[0].r[4], 32u);
        }
    }
}

TEST(St242KindABlast, TheEnd) {
    const struct {
        const char *name;
        int16_t points;
        uint32_t to;
    } rows[] = {{"points below zero: action 9", -12, game::F_0606C4EC},
                {"else standing", 0, game::F_0606AA00}};
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        blast_rig h;
        // Frame 1 at tick 0 would ask for both objects, so the single call expected below shows
        // that the animation's end is dealt with first and ends the run.
        h.f.put8(A + act::ANIM_END, 1);
        // Stored as a two's complement halfword, 0xFFF4 for -12; the routine has to read it as
        // signed, or it would pass for a large positive number.
        h.f.put16(A + act::GAUGE, (uint16_t)w.points);
        h.run(1);
        ASSERT_EQ(h.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(h.f.calls[0].addr), gt_hex(w.to));
        EXPECT_EQ(h.f.calls[0].r[4], A);
    }
}

// The entries with the frame in place: R14 = the actor, R8 = 176, R9 = the count, R10 = 320, R11 = the
// allocator, R12 = 528, the size bonus in the local word.
TEST(St242KindABlast, EntriesInside) {
    struct row {
        const char *name;
        uint32_t entry;
        size_t allocs, stats;
    };
    const row rows[] = {
        {"0609B03E: the first blast's rest, then the aura", 0x0609B03E, 1, 2},
        {"0609B0E4: the aura's allocation", 0x0609B0E4, 1, 1},
        {"0609B138: the aura's last stores", 0x0609B138, 0, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        blast_rig h;
        // One object is enough: the entries lie past the blast's allocation, and the one that
        // starts past the aura's finds O2 in R13.
        h.objects = {O2};
        h.f.put8(A + act::FRAME, 1);
        h.f.put16(A + act::FRAME_TIMER, 0);
        // Builds the stack the prologue would leave: seven saved words, the return address, MACL
        // and the local. The epilogue takes them off in reverse, so the pushes must keep this
        // order.
        for (int k = 0; k < 7; ++k) h.f.push_arg(0xA5A50000u + k);
        h.f.push_arg(0x06001230u);
        h.f.push_arg(0x00000777u);
        h.f.push_arg(0x00300000u);  // the bonus 0x30 in the local's halfword
        h.f.c.r[14] = A, h.f.c.r[13] = w.entry == 0x0609B138 ? O2 : O1;
        h.f.c.r[8] = 176, h.f.c.r[9] = k0::F_060094F4, h.f.c.r[10] = 320, h.f.c.r[11] = k0::F_06009478;
        h.f.c.r[12] = 528, h.f.c.r[6] = 3, h.f.c.r[5] = 528, h.f.c.r[7] = game::F_0607CBDA, h.f.c.r[0] = 174;
        EXPECT_EQ(gt_hex(h.f.run_raw(w.entry)), "06001230");
        EXPECT_EQ(gt_hex(h.f.c.macl), "00000777");
        EXPECT_EQ(gt_hex(h.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(calls_to(h.f, k0::F_06009478).size(), w.allocs);
        EXPECT_EQ(calls_to(h.f, game::F_0606F434).size(), w.stats);
        EXPECT_EQ(h.f.get32(A + act::STATUS_OBJ), O2);
        // The other two entries start in the aura's part, so the blast's size is still ahead in
        // this one alone.
        if (w.entry == 0x0609B03E) {
            EXPECT_EQ(h.f.get16(O1 + obj::SCALE), 0x0130u);
        }
    }
}

}  // namespace
