// The fighter kind's sliding modes 26 and 29: the trails by the call count and the speed, the decay on a
// frame's first tick from frame 2 on, the move along the facing, the ends of the animation, mode 29's
// idle frame 0 and its jump to frame 2 on a contact, and mode 26's entry at the trail's spawn call.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/module.h"
#include "guest/st281/st281.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

struct slide_rig {
    guest_fixture f{&st281_module};
    slide_rig() {
        f.fill(A, A + 440, 0);
        // Stands in for the kernel's signed remainder, R1 by R0 with the result in R0. A zero
        // divisor gives 0 here, so the host never divides by zero.
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        // The signed quotient with the same registers. It truncates, which is why two thirds of
        // 0x40000 is expected as 0x2AAAA.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        for (uint32_t a : {game::F_06078568, game::F_0606AA36, game::F_0606AA00}) f.stub(a);
        // The place, scale and depth bias all differ from one another, so a field copied to the
        // wrong offset of the trail's request would show.
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00200000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::SCALE, 0x0123);
        f.put16(A + act::DEPTH_BIAS, 0x0045);
    }
    // Counts by address, since the list of calls can also hold the division helpers and the action
    // setters.
    int trails() const {
        int n = 0;
        for (const call_rec &k : f.calls) n += k.addr == game::F_06078568;
        return n;
    }
    void run(uint32_t entry, uint8_t frame, int16_t tick) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)tick);
        f.c.r[4] = A;
        f.run(entry);
    }
};

TEST(St281FighterSlides, ByCall) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing, contacts, end;
        int16_t tick;
        // The count is the actor's long word at +148. It is tested before it is raised, so a count
        // of 0 stands for the first call and gives a trail.
        uint32_t count, vx;
        int trails;
        uint32_t vx_after, x_after, count_after;
        uint8_t frame_after;
        uint32_t tail;  // 0: none
    };
    const uint32_t M26 = st281::F_060A0AAE, M29 = st281::F_060A0DDE, X = 0x01000000;
    // In the decay row the speed falls from 0x40000 to 0x2AAAA and X advances by 0x2AAAA, so the
    // decay comes before the move. In the contact row the tick is 3, yet 0x90000 becomes 0x60000
    // in the same call that sets frame 2: the jump brings the decay with it. A speed of exactly
    // 0x20000 gives no trail even on count 0, so the speed has to be above that.
    const row rows[] = {
        {"26: the first call trails and moves", M26, 1, 0, 0, 0, 3, 0, 0x40000, 1, 0x40000, X + 0x40000, 1, 1,
         0},
        {"26: call 5 no trail", M26, 1, 0, 0, 0, 3, 5, 0x40000, 0, 0x40000, X + 0x40000, 6, 1, 0},
        {"26: call 6 trails", M26, 1, 0, 0, 0, 3, 6, 0x40000, 1, 0x40000, X + 0x40000, 7, 1, 0},
        {"26: speed 2.0 exactly: no trail", M26, 1, 0, 0, 0, 3, 0, 0x20000, 0, 0x20000, X + 0x20000, 1, 1, 0},
        {"26: frame 2 tick 0 decays to two thirds", M26, 2, 0, 0, 0, 0, 1, 0x40000, 0, 0x2AAAA, X + 0x2AAAA,
         2, 2, 0},
        {"26: frame 1 tick 0 keeps the speed", M26, 1, 0, 0, 0, 0, 1, 0x40000, 0, 0x40000, X + 0x40000, 2, 1,
         0},
        {"26: facing 1 moves toward -X", M26, 1, 1, 0, 0, 3, 1, 0x40000, 0, 0x40000, X - 0x40000, 2, 1, 0},
        {"26: the end: action 18", M26, 1, 0, 0, 1, 3, 0, 0x40000, 0, 0x40000, X, 0, 1, game::F_0606AA36},
        {"29: frame 0 does nothing", M29, 0, 0, 0, 0, 3, 0, 0x80000, 0, 0x80000, X, 0, 0, 0},
        {"29: frame 1 trails every fourth", M29, 1, 0, 0, 0, 3, 4, 0x80000, 1, 0x80000, X + 0x80000, 5, 1, 0},
        {"29: call 2 no trail", M29, 1, 0, 0, 0, 3, 2, 0x80000, 0, 0x80000, X + 0x80000, 3, 1, 0},
        {"29: a contact on frame 1 jumps to 2 and decays", M29, 1, 0, 0x08, 0, 3, 1, 0x90000, 0, 0x60000,
         X + 0x60000, 2, 2, 0},
        {"29: the end: action 16", M29, 2, 0, 0, 1, 0, 0, 0x80000, 0, 0x80000, X, 0, 2, game::F_0606AA00},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A fresh rig for each row, because a call changes the speed, X and the count in place.
        slide_rig r;
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::CONTACTS, w.contacts);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put32(A + 148, w.count);
        r.f.put32(A + act::VX, w.vx);
        r.run(w.entry, w.frame, w.tick);
        EXPECT_EQ(r.trails(), w.trails);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(r.f.get32(A + 148), w.count_after);
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.frame_after);
        if (w.tail) {
            // The end of the animation is handled before the rest: the setter is the one call
            // made, and the speed, X and count stay as they were.
            ASSERT_EQ(r.f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.tail));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(r.f.entry.pr));
        }
    }
}

// The trail's request: the actor's place, scale, display word and facing; R4 = the request at the call.
TEST(St281FighterSlides, TrailRequest) {
    slide_rig r;
    r.f.put8(A + act::FACING, 1);
    // With the count at 0 from the cleared record and a speed above 0x20000, this call is one that
    // leaves a trail.
    r.f.put32(A + act::VX, 0x40000);
    r.run(st281::F_060A0AAE, 1, 3);
    const uint32_t q = game::SPAWN_REQUEST;
    // The request holds the place before the move. Facing 1 at speed 0x40000 takes the actor to
    // 0x00FC0000, but the trail stays at 0x01000000.
    EXPECT_EQ(gt_hex(r.f.get32(q + 4)), gt_hex(0x01000000u));
    EXPECT_EQ(gt_hex(r.f.get32(q + 8)), gt_hex(0x00200000u));
    EXPECT_EQ(gt_hex(r.f.get32(q + 12)), gt_hex(0x00300000u));
    EXPECT_EQ(r.f.get16(q + 42), 0x0123u);
    EXPECT_EQ(r.f.get16(q + 46), 0x0045u);
    EXPECT_EQ(r.f.get8(q + 55), 1u);
    // Without this flag the check of R4 inside the loop would pass unnoticed if no spawn call were
    // made.
    bool seen = false;
    for (const call_rec &k : r.f.calls) {
        if (k.addr == game::F_06078568) {
            seen = true;
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(q));
        }
    }
    EXPECT_TRUE(seen);
}

// 060A0B34: the spawn call with R4 as given, then the count, decay and move; the frame popped.
TEST(St281FighterSlides, FromTheTrailCall) {
    slide_rig r;
    r.f.put32(A + act::VX, 0x30000);
    r.f.put32(A + 148, 7);
    r.f.put8(A + act::FRAME, 3);
    r.f.put16(A + act::FRAME_TIMER, 0);
    // A copy of R14 to compare with after the return, since R14 is set to the actor before the
    // entry.
    const uint32_t canary14 = r.f.c.r[14];
    // The frame the routine would have built for itself: R14 first, then PR on top. The sentinel
    // in the PR slot is what the run must come back to, and both words must be gone afterwards,
    // hence sp + 8.
    r.f.push_arg(canary14);
    r.f.push_arg(SH2_SENTINEL_PR);
    const uint32_t sp = r.f.c.r[15];
    // R4 is deliberately not the request's address, which proves that this entry passes on
    // whatever it is given.
    r.f.c.r[14] = A, r.f.c.r[4] = 0x060C7000u;
    EXPECT_EQ(gt_hex(r.f.run_raw(0x060A0B34u)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(r.f.c.r[15], sp + 8);
    EXPECT_EQ(r.f.c.r[14], canary14);
    // At least one rather than exactly one, because the decay's division may be recorded after the
    // spawn call.
    ASSERT_GE(r.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(game::F_06078568));
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(0x060C7000u));
    EXPECT_EQ(r.f.get32(A + 148), 8u);
    // Frame 3 on tick 0 decays: 0x30000 becomes 0x20000, and X then moves by the new speed to
    // 0x01020000.
    EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(0x20000u));
    EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(0x01020000u));
}

}  // namespace
