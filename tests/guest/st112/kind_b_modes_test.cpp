// Kind B's own motion modes: the advance (27), the shake (28), the debris (29), the dive (30) and the
// object launch (34), with their inner entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/module.h"
#include "guest/st112/st112.h"
#include "harness/guest_fixture.h"

namespace {

// Runs a single tick of each motion mode on a record at A and checks the fields it changes and the
// routines it calls. FRAME, FRAME_TIMER and FRAME_LEN steer what a tick does, and ANIM_END closes
// a mode by calling the standing routine or, in the debris and launch modes with a negative GAUGE,
// game::F_0606C4EC. Those two modes also fill a second record at T, handed out by the stubbed
// k0::F_06009478. Positions and speeds are 16.16 fixed point, so 0x40000 is a step of 4.
constexpr uint32_t A = 0x060C1004u, T = 0x060C4000u;
// In 16.16 these are 256, 128 and 96. They differ from one another, so a mixed-up axis shows in
// the result.
constexpr uint32_t X0 = 0x01000000u, H0 = 0x00800000u, Z0 = 0x00600000u;

// Holds the prepared record and the stubs that the modes share; a test then overrides only the
// fields its row is about. Build one for each run, since the calls and the moved fields stay
// behind.
struct mode_world {
    guest_fixture f{&st112_module};
    explicit mode_world(uint8_t frame, uint16_t tick = 0, uint8_t facing = 0) {
        f.fill(A, A + 440, 0);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, tick);
        f.put8(A + act::FACING, facing);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, H0);
        f.put32(A + act::DEPTH, Z0);
        // A scale of 0x100 stands for 1: an offset of 11 times 0x100, shifted left by 8, is 11 in
        // 16.16.
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        // The debris test looks for this value and the next two in the new record: BIT and
        // SAVED_SIDE come over as 3 and 4, DEPTH_BIAS as 6 + 1 = 7.
        f.put16(A + act::DEPTH_BIAS, 6);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 4);
        // 0xEE marks bytes of the new record that were not written, so a zero found there later
        // must have been stored.
        f.fill(T, T + 320, 0xEE);
        // Signed remainder of R1 by R0, with 0 for a zero divisor, which would be undefined in
        // C++. The result takes the sign of the dividend, so -1 by 2 gives -1.
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        // Absolute value of R4. The unsigned subtraction lets 0x80000000 wrap to itself without a
        // signed overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        for (uint32_t a : {game::F_0606AA00, game::F_0606C4EC, game::F_0606F06C, game::F_0606C5F0,
                           game::F_0607862C, k0::F_060094F4, game::F_0606CCFC, game::F_0606CD04,
                           game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(a);
    }
    // Leaves out three kernel helpers, so that a row lists only the calls that matter to it. They
    // stay in f.calls, so an index there need not match one in this list.
    std::vector<uint32_t> calls() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_0601B7A4 && r.addr != k0::F_0601BBBC && r.addr != k0::F_06012336)
                v.push_back(r.addr);
        return v;
    }
};

// Frames 0 and 1 set the speed to 0x40000, frame 2 to half of that and frame 3 to 0, while frame 5
// uses the VX it finds. The speed is set before the move and so counts on the same tick. VX stays
// positive for facing 1 too; the sign is applied only when X is moved.
TEST(St112KindBModes, Advance) {
    struct row {
        const char *name;
        uint8_t frame, facing;
        uint32_t vx, vx_after, x_after;
        bool inside;
    } rows[] = {
        {"frame 0", 0, 0, 0, 0x40000, X0 + 0x40000, false},
        {"frame 1 facing 1", 1, 1, 0, 0x40000, X0 - 0x40000, false},
        {"frame 2", 2, 0, 0x40000, 0x20000, X0 + 0x20000, false},
        {"frame 3 stops", 3, 0, 0x40000, 0, X0, false},
        {"frame 5 keeps a speed left there", 5, 0, 0x30000, 0x30000, X0 + 0x30000, false},
        {"entered at the frame-2 speed", 2, 0, 0x10000, 0x20000, X0 + 0x20000, true},
        {"entered there on frame 0: the speed kept", 0, 0, 0x10000, 0x10000, X0 + 0x10000, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_world s{w.frame, 0, w.facing};
        s.f.put32(A + act::VX, w.vx);
        s.f.c.r[4] = A, s.f.c.r[5] = 0x40000;
        // The inner entry lies past the speed of frames 0 and 1, which is why frame 0 keeps its
        // 0x10000 there, but before the test for frame 2.
        s.f.run(w.inside ? 0x060A55C0u : st112::F_060A5596);
        EXPECT_EQ(gt_hex(s.f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(s.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_TRUE(s.calls().empty());
    }
    // Frame 0 would set a speed and move, so an unchanged X proves that the end of the animation
    // is tested first.
    mode_world s{0};
    s.f.put8(A + act::ANIM_END, 1);
    s.f.c.r[4] = A;
    s.f.run(st112::F_060A5596);
    EXPECT_EQ(s.calls(), std::vector<uint32_t>{game::F_0606AA00});
    EXPECT_EQ(s.f.get32(A + act::X), X0) << "the end stands without moving";
}

// The call is made only when frame 2 has its timer at 0, so the shake is not started again while
// the frame lasts. The row that has both this tick and ANIM_END shows that the end is tested
// first.
TEST(St112KindBModes, Shake) {
    struct row {
        const char *name;
        uint8_t frame, end;
        uint16_t tick;
        uint32_t entry, to;
    } rows[] = {
        {"frame 2's first tick", 2, 0, 0, st112::F_060A55FC, game::F_0606F06C},
        {"frame 2 later: none", 2, 0, 1, st112::F_060A55FC, 0},
        {"frame 1: none", 1, 0, 0, st112::F_060A55FC, 0},
        {"the end stands", 2, 1, 0, st112::F_060A55FC, game::F_0606AA00},
        {"entered at the tail call", 0, 0, 3, 0x060A5622u, game::F_0606F06C},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_world s{w.frame, w.tick};
        s.f.put8(A + act::ANIM_END, w.end);
        s.f.c.r[4] = A;
        // These registers are loaded before the inner entry. R5 is not among them, yet 8 is
        // expected in it, so that argument is set past the entry. Frame 0 and tick 3 show that the
        // earlier tests are skipped.
        if (w.entry == 0x060A5622u) s.f.c.r[3] = game::F_0606F06C, s.f.c.r[4] = game::SHAKE, s.f.c.r[6] = 64;
        s.f.run(w.entry);
        EXPECT_EQ(s.calls(), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        if (w.to == game::F_0606F06C) {
            EXPECT_EQ(gt_hex(s.f.calls[0].r[4]), gt_hex(game::SHAKE));
            EXPECT_EQ(s.f.calls[0].r[5], 8u);
            EXPECT_EQ(s.f.calls[0].r[6], 64u);
            EXPECT_EQ(gt_hex(s.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        }
    }
}

// A piece is thrown when MODE_TIMER is even and FRAME is below 16. If k0::F_06009478 returns 0 the
// throw is dropped without a random draw, but the timer still goes up, so the rhythm of later
// throws does not shift.
TEST(St112KindBModes, Debris) {
    struct row {
        const char *name;
        uint8_t frame, facing;
        int16_t tick;
        bool room;
        bool thrown;
    } rows[] = {
        {"tick 0 throws", 0, 0, 0, true, true},
        {"tick 1: none", 0, 0, 1, true, false},
        {"tick -1 counts as odd", 0, 0, -1, true, false},
        {"tick 2 facing 1 throws", 15, 1, 2, true, true},
        {"frame 16: none", 16, 0, 0, true, false},
        {"no room: none, still counted", 0, 0, 0, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_world s{w.frame, 0, w.facing};
        s.f.put16(A + act::MODE_TIMER, (uint16_t)w.tick);
        s.f.stub_ret(k0::F_06009478, w.room ? T : 0);
        // The draws lie above the ranges they are cut down to, so the reduction is tested too:
        // 0x25 is 32 + 5, 0x41 is 64 + 1, 0x80001 leaves 1 and 0x40002 leaves 2. Their order
        // matters, as each feeds a different field.
        if (w.thrown) s.f.random_script({0x25, 0x41, 0x80001, 0x40002});  // dx 5 - 16, dy 1 + 16, 1, 2
        s.f.c.r[4] = A;
        s.f.run(st112::F_060A562A);
        EXPECT_EQ((int16_t)s.f.get16(A + act::MODE_TIMER), (int16_t)(w.tick + 1));
        EXPECT_EQ(s.f.draws(), w.thrown ? 4 : 0);
        if (!w.thrown) continue;
        // With dx = -11 and facing 0 the sign is -1, so the shifted product is 0xB0000 and X
        // becomes 0x01000000 - 0xB0000 = 0x00F50000. Facing 1 mirrors the offset and gives
        // 0x010B0000.
        const uint32_t sign = w.facing ? 1u : 0xFFFFFFFFu, dx = (uint32_t)-11;
        EXPECT_EQ(gt_hex(s.f.get32(T + act::X)), gt_hex(X0 - ((sign * dx * 0x100u) << 8)));
        EXPECT_EQ(gt_hex(s.f.get32(T + act::HEIGHT)), gt_hex(H0 - 17 * 0x10000u));
        EXPECT_EQ(gt_hex(s.f.get32(T + act::DEPTH)), gt_hex(Z0));
        // The draw of 1 less 0x40000, the same for both facings. The draw of 2 is negated for
        // VHEIGHT, so the piece starts away from the floor, and the positive AHEIGHT pulls it
        // back.
        EXPECT_EQ(gt_hex(s.f.get32(T + act::VX)), gt_hex(1u - 0x40000u));
        EXPECT_EQ(gt_hex(s.f.get32(T + act::VHEIGHT)), gt_hex(0u - 2u));
        EXPECT_EQ(s.f.get32(T + act::AHEIGHT), 0x4000u);
        // The three words are OR-ed together, so a single stray bit in one of them fails the
        // check.
        EXPECT_EQ(s.f.get32(T + act::VDEPTH) | s.f.get32(T + act::AX) | s.f.get32(T + act::MOTION_WORD), 0u);
        EXPECT_EQ(s.f.get8(T + act::KIND), 0u);
        EXPECT_EQ(s.f.get8(T + act::ACTION), 75u);
        EXPECT_EQ(s.f.get8(T + act::MOTION), 51u);
        EXPECT_EQ(s.f.get16(T + act::COLOUR), 0x1850u);
        EXPECT_EQ(s.f.get8(T + act::FACING), w.facing);
        EXPECT_EQ(s.f.get16(T + act::DEPTH_BIAS), 7u);
        EXPECT_EQ(s.f.get16(T + act::SCALE), 0x200u);
        EXPECT_EQ(s.f.get16(T + 182), 64u);
        EXPECT_EQ(s.f.get8(T + act::BIT), 3u);
        EXPECT_EQ(s.f.get8(T + act::SAVED_SIDE), 4u);
        // The new record keeps the address of its thrower at +8.
        EXPECT_EQ(gt_hex(s.f.get32(T + 8)), gt_hex(A));
        const auto c = s.calls();
        ASSERT_FALSE(c.empty());
        EXPECT_EQ(gt_hex(c.back()), gt_hex(game::F_0606F434));
        EXPECT_EQ(gt_hex(s.f.calls.back().r[5]), gt_hex(T));
    }
    // Only a gauge below zero leads to game::F_0606C4EC; exactly 0 still stands.
    for (int16_t points : {-15, 0}) {
        SCOPED_TRACE(points);
        mode_world s{3};
        s.f.put8(A + act::ANIM_END, 1);
        s.f.put16(A + act::GAUGE, (uint16_t)points);
        s.f.put16(A + act::MODE_TIMER, 5);
        s.f.c.r[4] = A;
        s.f.run(st112::F_060A562A);
        EXPECT_EQ(s.calls(), std::vector<uint32_t>{points < 0 ? game::F_0606C4EC : game::F_0606AA00});
        EXPECT_EQ(gt_hex(s.f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(s.f.get16(A + act::MODE_TIMER), 5u) << "not counted at the end";
    }
    // 060A57C6: the stat copy through R3, the count and the exit (the frame and the local word pushed).
    mode_world s{0};
    const uint32_t top = s.f.c.r[15];
    // Pushed from R14 down to R10, each with its own number in the low byte, so that a register
    // restored from the wrong place is noticed. PR and two more words follow, and all eight must
    // be gone at the exit.
    for (uint32_t w : {14u, 13u, 12u, 11u, 10u}) s.f.push_arg(0x0A000000u + w);
    s.f.push_arg(0x06001230u);
    s.f.push_arg(0x77u);
    s.f.push_arg(0);
    // R4 is not set, yet the call must receive A in it, so the code past this entry takes it from
    // R13. R5 and R3 have to be ready beforehand.
    s.f.c.r[13] = A, s.f.c.r[5] = T, s.f.c.r[3] = game::F_0606F434;
    EXPECT_EQ(gt_hex(s.f.run_raw(0x060A57C6)), "06001230");
    EXPECT_EQ(s.calls(), std::vector<uint32_t>{game::F_0606F434});
    EXPECT_EQ(gt_hex(s.f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(s.f.get16(A + act::MODE_TIMER), 1u);
    EXPECT_EQ(gt_hex(s.f.c.r[15]), gt_hex(top));
    EXPECT_EQ(gt_hex(s.f.c.r[13]), "0A00000D");
}

// Frame 1 and a frame with FRAME_LEN 255 fly, while frame 0 and a later timed frame keep their
// place. Contacts come before flight, floor and end: the bounce row would also land and has
// ANIM_END set, yet X and HEIGHT do not move.
TEST(St112KindBModes, Dive) {
    struct row {
        const char *name;
        uint8_t frame, len, contacts, end;
        uint32_t height;
        std::vector<uint32_t> calls;
        uint8_t action, frame_after;
        uint32_t x_after, h_after;
    } rows[] = {
        {"frame 0 timed: hangs", 0, 4, 0, 0, H0, {}, 16, 0, X0, H0},
        {"frame 1 flies", 1, 4, 0, 0, H0, {}, 16, 1, X0 + 0x40000, H0 + 0x40000},
        {"a held frame flies", 3, 255, 0, 0, H0, {}, 16, 3, X0 + 0x40000, H0 + 0x40000},
        {"landing exactly on the floor",
         1,
         4,
         0,
         0,
         0x009C0000,
         {game::F_0607862C},
         16,
         2,
         X0 + 0x40000,
         0x00A00000},
        {"the bounce wins over the floor",
         1,
         4,
         2,
         1,
         0x009C0000,
         {game::F_0606C5F0},
         221,
         1,
         X0,
         0x009C0000},
        {"a timed later frame waits, then stands", 2, 4, 0, 1, H0, {game::F_0606AA00}, 16, 2, X0, H0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_world s{w.frame};
        s.f.put8(A + act::ACTION, 16);
        s.f.put8(A + act::FRAME_LEN, w.len);
        s.f.put8(A + act::CONTACTS, w.contacts);
        s.f.put8(A + act::ANIM_END, w.end);
        // AIR_JUMPS and CROUCH start out nonzero because the bounce must clear them, which would
        // go unseen in a zeroed record.
        s.f.put8(A + act::AIR_JUMPS, 2);
        s.f.put8(A + act::CROUCH, 1);
        s.f.put32(A + act::HEIGHT, w.height);
        // In the landing row HEIGHT 0x009C0000 plus VHEIGHT 0x40000 is exactly 0x00A00000, so
        // reaching the floor counts as landing without passing it.
        s.f.put32(A + act::FLOOR, 0x00A00000);
        s.f.put32(A + act::VX, 0x40000);
        s.f.put32(A + act::VHEIGHT, 0x40000);
        s.f.put16(A + act::FRAME_TIMER, 3);
        s.f.c.r[4] = A;
        s.f.run(st112::F_060A583C);
        EXPECT_EQ(s.calls(), w.calls);
        EXPECT_EQ(s.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(s.f.get8(A + act::FRAME), w.frame_after);
        EXPECT_EQ(gt_hex(s.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(s.f.get32(A + act::HEIGHT)), gt_hex(w.h_after));
        if (w.action == 221) {
            EXPECT_EQ(s.f.get8(A + act::MOTION), 5u);
            EXPECT_EQ(s.f.get8(A + act::CROUCH), 0u);
            EXPECT_EQ(s.f.get8(A + act::AIR_JUMPS), 0u);
            // These are -2 and -4 in 16.16: backward, and away from the floor. With AHEIGHT at
            // 0x4000 a tick, the rise is used up after 0x40000 / 0x4000 = 16 ticks.
            EXPECT_EQ(gt_hex(s.f.get32(A + act::VX)), "FFFE0000");
            EXPECT_EQ(gt_hex(s.f.get32(A + act::VHEIGHT)), "FFFC0000");
            EXPECT_EQ(s.f.get32(A + act::AHEIGHT), 0x4000u);
        }
        // Picks out the landing row. The timer started at 3, so 0 shows that frame 2 begins at its
        // first tick.
        if (w.frame_after == 2 && w.frame == 1) {
            EXPECT_EQ(s.f.get16(A + act::FRAME_TIMER), 0u);
            // The spawn request gets the height after the move, which is the floor, along with the
            // record's scale and depth bias.
            const uint32_t d = game::SPAWN_REQUEST;
            EXPECT_EQ(gt_hex(s.f.calls[0].r[4]), gt_hex(d));
            EXPECT_EQ(gt_hex(s.f.get32(d + 8)), "00A00000");
            EXPECT_EQ(s.f.get16(d + 42), 0x100u);
            EXPECT_EQ(s.f.get16(d + 46), 6u);
        }
    }
    // 060A583E: past the push of R14 (on the stack already).
    mode_world s{0, 0};
    // A timed frame 0 hangs and makes no call, so this run tests little more than the way out.
    s.f.put8(A + act::FRAME_LEN, 4);
    const uint32_t top = s.f.c.r[15];
    s.f.push_arg(0x0A00000Eu);
    s.f.c.r[4] = A;
    // The return address goes into PR itself and not onto the stack, where R14 is the only word at
    // this entry.
    s.f.c.pr = 0x06001230u;
    EXPECT_EQ(gt_hex(s.f.run_raw(0x060A583E)), "06001230");
    EXPECT_EQ(gt_hex(s.f.c.r[14]), "0A00000E");
    EXPECT_EQ(gt_hex(s.f.c.r[15]), gt_hex(top));
}

// The object leaves on the first tick of frame 3 and of frame 5; frame 4 and later ticks launch
// nothing, so one pass through a frame gives one object.
TEST(St112KindBModes, Launch) {
    struct row {
        const char *name;
        uint8_t frame, facing;
        uint16_t tick;
        int16_t scale;
        bool launched;
    } rows[] = {
        {"frame 3's first tick", 3, 0, 0, 0x100, true},    {"frame 5 facing 1", 5, 1, 0, 0x100, true},
        {"a scale of -3 halves to -1", 3, 0, 0, -3, true}, {"frame 3 later: none", 3, 0, 1, 0x100, false},
        {"frame 4: none", 4, 0, 0, 0x100, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_world s{w.frame, w.tick, w.facing};
        s.f.put16(A + act::SCALE, (uint16_t)w.scale);
        s.f.stub_ret(k0::F_06009478, T);
        s.f.c.r[4] = A;
        s.f.run(st112::F_060A5924);
        if (!w.launched) {
            EXPECT_TRUE(s.calls().empty());
            continue;
        }
        // Entry 1 of f.calls is the request for the new record, which carries this routine's
        // address in R7.
        EXPECT_EQ(gt_hex(s.f.calls[1].r[7]), gt_hex(game::F_0607C074));
        EXPECT_EQ(s.calls(),
                  (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04,
                                         game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8}));
        EXPECT_EQ(gt_hex(s.f.calls[6].r[4]), gt_hex(T + 196)) << "the blocks cleared";
        // The start point lies 36 ahead in the direction of the facing and 36 farther from the
        // floor. The row with SCALE -3 expects the same distances, so the offset does not follow
        // SCALE.
        EXPECT_EQ(gt_hex(s.f.get32(T + act::X)), gt_hex(w.facing ? X0 - 0x240000 : X0 + 0x240000));
        EXPECT_EQ(gt_hex(s.f.get32(T + act::HEIGHT)), gt_hex(H0 - 0x240000));
        EXPECT_EQ(gt_hex(s.f.get32(T + act::DEPTH)), gt_hex(Z0));
        // A speed of 16, positive for both facings, as VX is in the advance mode.
        EXPECT_EQ(s.f.get32(T + act::VX), 0x100000u);
        EXPECT_EQ(s.f.get32(T + act::VHEIGHT) | s.f.get32(T + act::VDEPTH) | s.f.get32(T + act::AX) |
                      s.f.get32(T + act::AHEIGHT),
                  0u);
        EXPECT_EQ(s.f.get32(T + act::MOTION_WORD), 0x20u);
        EXPECT_EQ(s.f.get16(T + 182), 16u);
        EXPECT_EQ(s.f.get8(T + act::KIND), 0u);
        EXPECT_EQ(s.f.get8(T + act::MOTION), 28u);
        EXPECT_EQ(s.f.get8(T + act::BOX_PAT), 4u);
        EXPECT_EQ(s.f.get16(T + act::COLOUR), 0x1870u);
        EXPECT_EQ(s.f.get8(T + act::FACING), w.facing);
        // The halving rounds toward zero: -3 / 2 is -1, where an arithmetic shift right would give
        // -2.
        EXPECT_EQ((int16_t)s.f.get16(T + act::SCALE), (int16_t)(w.scale / 2));
        EXPECT_EQ(s.f.get8(T + act::ACTION), 0xEEu) << "the action byte is not written";
    }
    // Frame 3 at tick 0 would launch, so a single call to game::F_0606C4EC shows that the end of
    // the animation is tested before the frame. The gauge 0xFFFF is read as -1.
    mode_world s{3};
    s.f.put8(A + act::ANIM_END, 1);
    s.f.put16(A + act::GAUGE, 0xFFFF);
    s.f.c.r[4] = A;
    s.f.run(st112::F_060A5924);
    EXPECT_EQ(s.calls(), std::vector<uint32_t>{game::F_0606C4EC});
}

}  // namespace
