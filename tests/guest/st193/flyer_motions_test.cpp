// The flying fighter's flight (steering, decay, limits, landing, flight action and buttons), its rise
// and its dive.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st193/module.h"
#include "guest/st193/st193.h"
#include "harness/guest_fixture.h"

namespace {

// Runs single frames of the flying fighter's guest routines on an actor record built at A, then
// compares memory and the recorded calls with a table row. Positions and speeds are 16.16 fixed
// point, and height grows downward, so a climb has a negative speed. A new fixture is made for
// each row, so no state passes between rows. The routines that the code hands over to are stubbed,
// so a row checks which one was reached and with what registers, not what it goes on to do.
constexpr uint32_t A = 0x060C1000u;
// In 16.16 terms FLOOR is 256.0, H 128.0, D 16.0 and X 512.0. H is well clear of the floor and the
// ceiling, so a row must pick another height to reach either limit.
constexpr uint32_t FLOOR = 0x1000000u, H = 0x800000u, D = 0x100000u, X = 0x2000000u;
// Command slots are four bytes apart and the completed flag is byte 2 of a slot, so these are
// COMMANDS + 10 and COMMANDS + 14.
constexpr uint32_t S2 = act::COMMANDS + 4 * 2 + 2, S3 = act::COMMANDS + 4 * 3 + 2;

// One pass changes the speeds in steps of 0.25, adds them to the position, applies the limits,
// tests the floor, and then sets the action number and reads the buttons. The floor row shows that
// order: the height passes FLOOR, the landing is the single call, and the action keeps its 99
// although slot 2 is completed and 0x01 has changed.
TEST(St193FlyerMotions, Flight) {
    struct row {
        const char *name;
        // Goes to STORY_EVENT. With 1 the pad word is replaced before steering: the row holds
        // 0x10, yet 0x20 ends up in HELD and the vertical speed grows from 3.75 to 4.0.
        uint8_t forced;
        uint16_t held, pressed, changed;
        // The horizontal speed is signed along X and not relative to the facing. Steering stops at
        // 4.0 either way: at -4.0 key 0x40 changes nothing, and with both keys only 0x80 acts,
        // giving -3.75. On release 1.0 drops to 0.75, which falls in the band that becomes 0.
        uint32_t vx, vh, vd, h, d;
        bool s2, s3;
        uint32_t vx_after, vh_after, vd_after, h_after, d_after;
        int facing;      // -1: untouched (7)
        // The choice uses the speed after steering: 0x1C000 grows to 2.0 and gives 53, while 1.0
        // gives 52. As 0 means untouched, a row cannot expect action 0.
        uint8_t action;  // 0: untouched
        uint32_t call;   // 0: none
        bool tail;
    };
    // clang-format off
    const row rows[] = {
        {"both keys mid speed: down then up, facing 0", 0, 0xC0, 0, 0, 0x10000, 0, 0, H, D, false, false,
         0x10000, 0, 0, H, D, 0, 52, 0, false},
        {"both keys at -4.0: only up", 0, 0xC0, 0, 0, 0xFFFC0000, 0, 0, H, D, false, false,
         0xFFFC4000, 0, 0, H, D, 0, 53, 0, false},
        {"toward 1 at -4.0: no change, facing kept", 0, 0x40, 0, 0, 0xFFFC0000, 0, 0, H, D, false, false,
         0xFFFC0000, 0, 0, H, D, -1, 53, 0, false},
        {"released: 1.0 decays into the band, 0", 0, 0, 0, 0, 0x10000, 0x30000, 0xFFFF8000, H, D, false, false,
         0, 0x2C000, 0xFFFFC000, H + 0x2C000, D - 0x4000, -1, 52, 0, false},
        {"the forced pad word: down", 1, 0x10, 0, 0, 0x8000, 0x3C000, 0, H, D, false, false,
         0, 0x40000, 0, H + 0x40000, D, -1, 52, 0, false},
        {"the ceiling pins the height", 0, 0x10, 0, 0, 0, 0xFFFE0000, 0, 0xFE810000, D, false, false,
         0, 0xFFFDC000, 0, 0xFE800000, D, -1, 52, 0, false},
        {"depth above 1024.0 clamped", 0, 0x0800, 0, 0, 0, 0, 0x20000, H, 0x3FF0000, false, false,
         0, 0, 0x24000, H, 0x4000000, -1, 54, 0, false},
        {"depth below -256.0 clamped", 0, 0x8000, 0, 0, 0, 0, 0xFFFE0000, H, 0xFF010000, false, false,
         0, 0, 0xFFFDC000, H, 0xFF000000, -1, 55, 0, false},
        {"the floor: the landing before the buttons", 0, 0x20, 0x01, 0x01, 0, 0x8000, 0, FLOOR - 0x1000, D, true, false,
         0, 0xC000, 0, FLOOR + 0xB000, D, -1, 0, game::F_0606ACC0, true},
        {"toward 0 at 4.0: no change, facing kept", 0, 0x80, 0, 0, 0x40000, 0, 0, H, D, false, false,
         0x40000, 0, 0, H, D, -1, 53, 0, false},
        {"fast: 53", 0, 0x80, 0, 0, 0x1C000, 0, 0, H, D, false, false,
         0x20000, 0, 0, H, D, 0, 53, 0, false},
        {"slots 2 and 3 with changed 0x01: slot 2, facing 0", 0, 0, 0x04, 0x01, 0, 0, 0, H, D, true, true,
         0, 0, 0, H, D, 0, 52, st193::F_0609EA18, false},
        {"slot 3 with changed 0x04: the second dive, facing 1", 0, 0, 0, 0x04, 0, 0, 0, H, D, false, true,
         0, 0, 0, H, D, 1, 52, st193::F_0609EA60, false},
        {"changed 0x01 without a slot, pressed 0x01: the single shot", 0, 0, 0x01, 0x01, 0, 0, 0, H, D, false, false,
         0, 0, 0, H, D, -1, 52, st193::F_0609E94C, true},
        {"pressed 0x04: the spray", 0, 0, 0x04, 0, 0, 0, 0, H, D, false, false,
         0, 0, 0, H, D, -1, 52, st193::F_0609E97C, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st193_module);
        f.fill(A, A + 440, 0);
        f.put8(k0::STORY_EVENT, w.forced);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.put16(A + act::CHANGED, w.changed);
        f.put32(A + act::X, X);
        f.put32(A + act::HEIGHT, w.h);
        f.put32(A + act::DEPTH, w.d);
        f.put32(A + act::FLOOR, FLOOR);
        f.put32(A + act::VX, w.vx);
        f.put32(A + act::VHEIGHT, w.vh);
        f.put32(A + act::VDEPTH, w.vd);
        f.put8(A + act::FACING, 7);
        f.put8(A + act::ACTION, 99);
        f.put8(A + S2, w.s2);
        f.put8(A + S3, w.s3);
        // Stands in for the kernel's absolute value. The unsigned subtraction keeps 0x80000000
        // defined, where negating it as a signed int would overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        for (uint32_t s :
             {game::F_0606ACC0, st193::F_0609EA18, st193::F_0609EA60, st193::F_0609E94C, st193::F_0609E97C})
            f.stub(s);
        f.c.r[4] = A;
        f.run(0x0609F16Cu);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VDEPTH)), gt_hex(w.vd_after));
        // The move uses the speed after steering or decay, so adding the old vx here would fail in
        // the rows that change it.
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(X + w.vx_after));
        // In the ceiling row 0xFE810000 less 2.25 would be 0xFE7EC000, so 0xFE800000 (-384.0) is
        // stored. Only the position is pinned; the speed keeps its -2.25.
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.h_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::DEPTH)), gt_hex(w.d_after));
        EXPECT_EQ(f.get8(A + act::FACING), w.facing < 0 ? 7u : (uint32_t)w.facing);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action ? w.action : 99u);
        if (w.forced) {
            EXPECT_EQ(f.get16(A + act::HELD), 0x20u);
        }
        std::vector<uint32_t> calls;
        // The absolute value helper is left out because how often it runs is a detail of the
        // steering, not an outcome of the row.
        for (auto &k : f.calls)
            if (k.addr != k0::F_0601BBBC) calls.push_back(k.addr);
        EXPECT_EQ(calls, w.call ? std::vector<uint32_t>{w.call} : std::vector<uint32_t>{});
        if (!w.call) continue;
        const call_rec &k = f.calls.back();
        EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        // The sentinel is the return address the run started with. Finding it in PR means the
        // routine had already restored its own caller's address, so the target returns straight
        // there. The dives are not held to this.
        if (w.tail) {
            EXPECT_EQ(gt_hex(k.pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
            continue;
        }
        EXPECT_EQ(f.get8(A + S2), 0u) << "the dive's slot cleared";
        // Slot 2 is tested first and only the winner is consumed: with both completed, slot 3
        // keeps its 1 for a later frame.
        EXPECT_EQ(f.get8(A + S3), w.s2 && w.s3 ? 1u : 0u) << "slot 3 kept when slot 2 won";
    }
}

// The rise moves only from frame 2 on, and its end flag hands over to the flight even on frame 1.
// The dive adds the accelerations to the speeds first, then moves, then tests the floor, then the
// climbing speed.
TEST(St193FlyerMotions, RiseAndDive) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, end, facing;
        // In the dive vx is relative to the facing: 0x20000 + 0x2000 = 0x22000 is added to X for
        // facing 0 and subtracted for facing 1, while the stored speed stays positive.
        uint32_t vx, vh, ax, ah, h;
        uint32_t x_after, h_after, vx_after, vh_after;
        // The climb limit is strict and uses the new speed: -3.75 becomes -4.0 and the dive goes
        // on, -4.0 becomes -4.25 and the flight takes over. Below the floor at -5.25 both tests
        // would pass, and the landing wins.
        uint32_t tail;  // 0: returns
    };
    const uint32_t R = 0x0609EAD8u, V = 0x0609F0C0u;
    // clang-format off
    const row rows[] = {
        {"rise, frame 1: the wind-up", R, 1, 0, 0, 0, 0xFFF80000, 0, 0, H, X, H, 0, 0xFFF80000, 0},
        {"rise, frame 2: climbs", R, 2, 0, 0, 0, 0xFFF80000, 0, 0, H, X, H - 0x80000, 0, 0xFFF80000, 0},
        {"rise, the end: the flight", R, 1, 1, 0, 0, 0xFFF80000, 0, 0, H, X, H, 0, 0xFFF80000, st193::F_0609E888},
        {"dive, facing 0: forward and down", V, 0, 0, 0, 0x20000, 0x60000, 0x2000, 0xFFFFC000, H,
         X + 0x22000, H + 0x5C000, 0x22000, 0x5C000, 0},
        {"dive, facing 1", V, 0, 0, 1, 0x20000, 0x60000, 0x2000, 0xFFFFC000, H,
         X - 0x22000, H + 0x5C000, 0x22000, 0x5C000, 0},
        {"dive below the floor: the landing first", V, 0, 0, 0, 0x20000, 0xFFFB0000, 0, 0xFFFFC000, FLOOR + 0x100000,
         X + 0x20000, FLOOR + 0x100000 - 0x54000, 0x20000, 0xFFFAC000, game::F_0606ACC0},
        {"dive climbing faster than 4.0: the flight", V, 0, 0, 0, 0x20000, 0xFFFC0000, 0, 0xFFFFC000, H,
         X + 0x20000, H - 0x44000, 0x20000, 0xFFFBC000, st193::F_0609E888},
        {"dive climbing at 4.0: goes on", V, 0, 0, 0, 0x20000, 0xFFFC4000, 0, 0xFFFFC000, H,
         X + 0x20000, H - 0x40000, 0x20000, 0xFFFC0000, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st193_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::ANIM_END, w.end);
        f.put8(A + act::FACING, w.facing);
        f.put32(A + act::X, X);
        f.put32(A + act::HEIGHT, w.h);
        f.put32(A + act::FLOOR, FLOOR);
        f.put32(A + act::VX, w.vx);
        f.put32(A + act::VHEIGHT, w.vh);
        f.put32(A + act::AX, w.ax);
        f.put32(A + act::AHEIGHT, w.ah);
        f.stub(game::F_0606ACC0);
        f.stub(st193::F_0609E888);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.h_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh_after));
        if (!w.tail) {
            EXPECT_TRUE(f.calls.empty());
            continue;
        }
        // An assertion that stops the test, since the lines below index the first call. It also
        // rules out a landing followed by a flight.
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, w.tail);
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
    }
}

}  // namespace
