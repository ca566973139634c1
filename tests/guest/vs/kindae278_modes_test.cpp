// VS.BIN's fighter type AE278, motion modes 26 to 29: the jump attacks' flight and landing, the slide,
// the double throw and the charged throw (glow, lines, gauge drain, release, projectile and recoil).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// OBJ lies well past the fighter's fields, so filling 320 bytes there does not disturb the
// fighter.
constexpr uint32_t A = GT_SCRATCH, OBJ = GT_SCRATCH + 0x800;
constexpr uint32_t REQ = vs::SPAWN_REQUEST, LINE = vs::LINE_REQUEST;
// Short names for the callees, so that call lists and return points read as a sequence. COUNT is
// called before ALLOC when a record is wanted.
const uint32_t STAND = vs::F_0606BAF8, LOW = vs::F_0606BB2E, DUST = vs::F_06079724, TIRED = vs::F_0606D5E4,
               COUNT = k0::F_060094F4, ALLOC = k0::F_06009478, SOUND = k0::F_060082B4, GLOW = vs::F_060791C2,
               JAG = vs::F_06070ABA, SPEND = vs::F_0606E520, COPY = vs::F_0607052C;
// In 16.16 these are 256.0, 160.0, 96.0 and 176.0. The floor has the larger number, so heights
// grow downwards and a negative vertical speed rises.
constexpr uint32_t X0 = 0x01000000, Y0 = 0x00A00000, Z0 = 0x00600000, FLOOR0 = 0x00B00000;

// With only left at 0 it returns every call in order; otherwise just the calls to that address,
// which the tests use for counting.
std::vector<uint32_t> addrs(const guest_fixture &f, uint32_t only = 0) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (only == 0 || c.addr == only) v.push_back(c.addr);
    return v;
}
// Also loads R4 with the fighter, so a test can run an entry straight after it. Fields written
// here, such as SCALE and HEIGHT, have to be changed after the call, not before.
void put_fighter(guest_fixture &f, uint8_t frame, int16_t timer, uint8_t facing = 0) {
    f.put32(A + act::X, X0);
    f.put32(A + act::HEIGHT, Y0);
    f.put32(A + act::DEPTH, Z0);
    f.put32(A + act::FLOOR, FLOOR0);
    f.put8(A + act::FRAME, frame);
    f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
    f.put8(A + act::FACING, facing);
    f.put16(A + act::SCALE, 0x100);
    f.put16(A + act::DEPTH_BIAS, 40);
    f.c.r[4] = A;
}
// The object address is what the allocator returns on every request; 0 means that no record is
// free. The division stub takes the dividend in R1 and the divisor in R0 and does not test for
// zero, so a test must keep the divisor non-zero.
void stub_objects(guest_fixture &f, uint32_t object) {
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub_ret(COUNT, 3);
    f.stub_ret(ALLOC, object);
    for (uint32_t a : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0, COPY,
                       SOUND, GLOW, JAG, SPEND})
        f.stub(a);
}

// ---- Mode 26

struct flight {
    // One tick of the flight. The speeds and accelerations are 16.16, and dx is the expected
    // movement for facing 0; the test negates it for facing 1.
    const char *name;
    uint8_t frame, phase, len;
    int32_t vx, vy, ax, ay;
    uint32_t y;
    int32_t vx_after, dx, ay_after;
    bool landed;
};

TEST(VsKindAE278Modes, JumpAttackFlight) {
    // While the vertical speed is negative, from frame 2 on, AX is added first and the new speed
    // moves the fighter: 0x40000 - 0x4000 = 0x3C000 is both speed and step. From 0x2000 this gives
    // one step back of 0x2000, and a speed already below 0 becomes 0. Once the vertical speed is 0
    // or more, X stands still and AHEIGHT falls by 0x1000 a tick. The landing needs a frame length
    // of 255: the row with length 5 is at the floor and does not land.
    const flight rows[] = {
        {"wind-up frame 1: still", 1, 0, 0, 0x40000, -0x50000, -0x4000, 0x4000, Y0, 0x40000, 0, 0x4000,
         false},
        {"rising", 2, 0, 0, 0x40000, -0x50000, -0x4000, 0x4000, Y0, 0x3C000, 0x3C000, 0x4000, false},
        {"rising at 0.125 goes back", 2, 0, 0, 0x2000, -0x50000, -0x4000, 0x4000, Y0, -0x2000, -0x2000,
         0x4000, false},
        {"rising at -0.125 stops", 3, 0, 0, -0x2000, -0x50000, -0x4000, 0x4000, Y0, 0, 0, 0x4000, false},
        {"top of the arc falls", 2, 0, 0, 0x40000, 0, -0x4000, 0x4000, Y0, 0x40000, 0, 0x3000, false},
        {"floor without a held frame", 2, 0, 5, 0x10000, 0x10000, -0x4000, 0x4000, FLOOR0, 0x10000, 0, 0x3000,
         false},
        {"landing", 5, 0, 255, 0x10000, 0x10000, -0x4000, 0x4000, FLOOR0 - 0x8000, 0x10000, 0, 0x3000, true},
        {"after the landing: waits", 6, 1, 255, 0x10000, 0x10000, -0x4000, 0x4000, FLOOR0, 0x10000, 0, 0x4000,
         false},
    };
    for (int facing : {0, 1})
        for (const flight &r : rows) {
            SCOPED_TRACE(std::string(r.name) + (facing ? ", facing 1" : ""));
            guest_fixture f(&vs_module);
            f.stub(DUST);
            f.stub(STAND);
            put_fighter(f, r.frame, 3, (uint8_t)facing);
            // Replaces the height set by put_fighter. The landing row starts 0.5 above the floor
            // and falls at 1.0, so it would pass the floor within the tick; the expected height of
            // exactly FLOOR0 shows that it is held there.
            f.put32(A + act::HEIGHT, r.y);
            f.put8(A + act::PHASE, r.phase);
            f.put8(A + act::FRAME_LEN, r.len);
            f.put32(A + act::VX, (uint32_t)r.vx);
            f.put32(A + act::VHEIGHT, (uint32_t)r.vy);
            f.put32(A + act::AX, (uint32_t)r.ax);
            f.put32(A + act::AHEIGHT, (uint32_t)r.ay);
            f.run(vs::F_060AE580);
            EXPECT_EQ((int32_t)f.get32(A + act::VX), r.vx_after);
            // The negation is done on unsigned values, so a negative dx wraps to the right
            // address-sized result. VX itself is not mirrored: its expected value is the same for
            // both facings.
            EXPECT_EQ(f.get32(A + act::X), X0 + (facing ? -(uint32_t)r.dx : (uint32_t)r.dx));
            EXPECT_EQ((int32_t)f.get32(A + act::AHEIGHT), r.ay_after);
            EXPECT_EQ(addrs(f), r.landed ? std::vector<uint32_t>{DUST} : std::vector<uint32_t>{});
            if (r.landed) {
                EXPECT_EQ(f.get32(A + act::HEIGHT), FLOOR0);
                // The landing moves on to the next frame, restarts its timer and sets PHASE to 1.
                // That phase keeps later ticks from landing again, as the last row shows.
                EXPECT_EQ(f.get8(A + act::FRAME), r.frame + 1u);
                EXPECT_EQ(f.get16(A + act::FRAME_TIMER), 0u);
                EXPECT_EQ(f.get8(A + act::PHASE), 1u);
                // The dust request takes its height from the floor, and its scale, depth bias and
                // facing from the fighter. Being the last act of the tick, it is reached by a
                // jump, hence the sentinel return address.
                EXPECT_EQ(f.calls[0].r[4], REQ);
                EXPECT_EQ(f.get32(REQ + 4), X0);
                EXPECT_EQ(f.get32(REQ + 8), FLOOR0);
                EXPECT_EQ(f.get16(REQ + 42), 0x100u);
                EXPECT_EQ(f.get8(REQ + 55), (uint32_t)facing);
                EXPECT_EQ(f.get16(REQ + 46), 40u);
                EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
            }
        }
}

// Modes 26, 27 and 28 each hand over to another routine when the animation ends. Mode 27 goes to
// LOW, the other two to STAND. The hand-over is a jump: R4 still holds the fighter, and the return
// address and stack are those of the test.
TEST(VsKindAE278Modes, Ends) {
    struct end {
        uint32_t entry, to;
    } rows[] = {{vs::F_060AE580, STAND}, {vs::F_060AE698, LOW}, {vs::F_060AE6FC, STAND}};
    for (const end &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        guest_fixture f(&vs_module);
        f.stub(r.to);
        put_fighter(f, 0, 3);
        f.put8(A + act::ANIM_END, 1);
        f.run(r.entry);
        EXPECT_EQ(addrs(f), std::vector<uint32_t>{r.to});
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
        EXPECT_EQ(f.calls[0].r[15], GT_STACK_TOP);
    }
}

// ---- Mode 27

TEST(VsKindAE278Modes, Slide) {
    // The slide moves by the current speed and brakes afterwards, the reverse of the jump's order.
    // On frame 11 a speed of 0xC0000 moves the full 0xC0000 and leaves 0xBC000. A speed of 0x2000
    // still moves 0x2000, and the -0x2000 that braking would give is replaced by 0. Frame 2 does
    // not move yet, and frames 3 and 10 move without braking.
    struct row {
        uint8_t frame;
        int32_t vx, moved, after;
    } rows[] = {{2, 0xC0000, 0, 0xC0000},        {3, 0xC0000, 0xC0000, 0xC0000},
                {10, 0xC0000, 0xC0000, 0xC0000}, {11, 0xC0000, 0xC0000, 0xBC000},
                {11, 0x2000, 0x2000, 0},         {12, 0, 0, 0}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.frame);
        guest_fixture f(&vs_module);
        put_fighter(f, r.frame, 3, 1);
        f.put32(A + act::VX, (uint32_t)r.vx);
        f.put32(A + act::AX, 0xFFFFC000u);
        f.run(vs::F_060AE698);
        // The fighter faces 1 here, so a positive speed lowers X.
        EXPECT_EQ(f.get32(A + act::X), X0 - (uint32_t)r.moved);
        EXPECT_EQ((int32_t)f.get32(A + act::VX), r.after);
    }
}

// ---- Mode 28

TEST(VsKindAE278Modes, DoubleThrow) {
    // The offsets grow with the scale: throw A is 0x3000 ahead and 0x3800 above per scale unit, so
    // 48.0 and 56.0 at 0x100, and throw B is 0x4000 ahead. The size is one and a half times the
    // scale. At scale -3 that is -4.5, and 0xFFFC, or -4, shows rounding towards zero where a
    // plain shift would give -5.
    struct row {
        const char *name;
        uint8_t frame;
        int16_t timer;
        uint16_t scale;
        uint8_t facing;
        uint32_t object;
        int32_t ahead, above;  // of the fighter, 16.16
        uint16_t heading, size;
    } rows[] = {
        {"A", 4, 0, 0x100, 0, OBJ, 0x300000, 0x380000, 0x80, 0x180},
        {"A at scale 0.5", 4, 0, 0x80, 0, OBJ, 0x180000, 0x1C0000, 0x80, 0xC0},
        {"A facing 1", 4, 0, 0x100, 1, OBJ, 0x300000, 0x380000, 0x80, 0x180},
        {"B", 6, 0, 0x100, 0, OBJ, 0x400000, 0x380000, 0x380, 0x180},
        {"B at scale -3: truncated", 6, 0, 0xFFFD, 0, OBJ, -0xC000, -0xA800, 0x380, 0xFFFC},
        {"frame 4 later tick", 4, 1, 0x100, 0, OBJ, 0, 0, 0, 0},
        {"frame 5", 5, 0, 0x100, 0, OBJ, 0, 0, 0, 0},
        {"no records", 4, 0, 0x100, 0, 0, 0, 0, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        stub_objects(f, r.object);
        put_fighter(f, r.frame, r.timer, r.facing);
        f.put16(A + act::SCALE, r.scale);
        f.put32(A + act::VX, 0x30000);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 2);
        // Covers the whole new record, so each field expected to be 0 must have been written by
        // the throw.
        f.fill(OBJ, OBJ + 320, 0x5A);
        f.run(vs::F_060AE6FC);
        // A heading of 0 in a row means that no throw is expected, as both real headings are
        // non-zero. The row without records is tried but not thrown: the allocator is asked, yet
        // no sound follows.
        const bool thrown = r.heading != 0;
        const bool tried = r.timer == 0 && (r.frame == 4 || r.frame == 6);
        EXPECT_EQ(addrs(f, ALLOC).size(), tried ? 1u : 0u);
        EXPECT_EQ(addrs(f, SOUND).size(), thrown ? 1u : 0u);
        if (tried) {
            // The count query comes first and the allocation second, so the arguments of these two
            // are found at fixed indexes.
            const call_rec &a = f.calls[1];
            EXPECT_EQ(a.r[4], 176u);
            EXPECT_EQ(a.r[5], 528u);
            EXPECT_EQ(a.r[6], 3u);
            EXPECT_EQ(a.r[7], vs::F_0607C6E2);
            EXPECT_EQ(f.calls[0].r[4], 320u);
        }
        if (!thrown) continue;
        EXPECT_EQ(f.calls.back().r[4], 34u);
        // Each throw's calls return at its own call sites.
        std::vector<uint32_t> prs;
        // Both throws make the same nine calls: count, allocation, five set-up services, COPY and
        // the sound. They come from separate stretches of code, so the return points show which of
        // the two ran.
        for (const call_rec &c : f.calls) prs.push_back(c.pr);
        const std::vector<uint32_t> want_a{0x060AE728, 0x060AE734, 0x060AE740, 0x060AE748, 0x060AE750,
                                           0x060AE758, 0x060AE760, 0x060AE80E, 0x060AE814};
        const std::vector<uint32_t> want_b{0x060AE836, 0x060AE842, 0x060AE852, 0x060AE85A, 0x060AE862,
                                           0x060AE86A, 0x060AE8B0, 0x060AE95A, 0x060AE960};
        EXPECT_EQ(prs, r.frame == 4 ? want_a : want_b);
        EXPECT_EQ(f.get8(OBJ + obj::KIND), 1u);
        EXPECT_EQ(f.get8(OBJ + obj::ANIMATION), 10u);
        EXPECT_EQ(f.get8(OBJ + obj::STEP), 35u);
        EXPECT_EQ(f.get16(OBJ + obj::COLOUR), 0x1880u);
        // The offset ahead is mirrored by the facing. The speed copied from the fighter is not: VX
        // stays 0x30000 for both.
        EXPECT_EQ(gt_hex(f.get32(OBJ + obj::X)),
                  gt_hex(r.facing ? X0 - (uint32_t)r.ahead : X0 + (uint32_t)r.ahead));
        EXPECT_EQ(gt_hex(f.get32(OBJ + obj::HEIGHT)), gt_hex(Y0 - (uint32_t)r.above));
        EXPECT_EQ(f.get32(OBJ + obj::DEPTH), Z0);
        EXPECT_EQ(f.get32(OBJ + obj::VX), 0x30000u);
        for (uint32_t off : {obj::VHEIGHT, obj::VDEPTH, obj::AX, obj::AHEIGHT, obj::ADEPTH})
            EXPECT_EQ(f.get32(OBJ + off), 0u);
        EXPECT_EQ(f.get8(OBJ + obj::FACING), r.facing);
        EXPECT_EQ(f.get16(OBJ + obj::HEADING), r.heading);
        EXPECT_EQ(f.get16(OBJ + obj::DEPTH_BIAS), 40u);
        EXPECT_EQ(gt_hex(f.get16(OBJ + obj::SCALE)), gt_hex(r.size));
        EXPECT_EQ(f.get16(OBJ + obj::LIFE), 64u);
        EXPECT_EQ(f.get8(OBJ + obj::BIT), 3u);
        EXPECT_EQ(f.get8(OBJ + obj::SAVED_SIDE), 2u);
        EXPECT_EQ(f.get32(OBJ + obj::PARENT), A);
        // The fighter is the first argument and the new object the second; swapping them would
        // copy in the wrong direction.
        for (const call_rec &c : f.calls)
            if (c.addr == COPY) {
                EXPECT_EQ(c.r[4], A);
                EXPECT_EQ(c.r[5], OBJ);
            }
    }
}

// ---- Mode 29

struct charge {
    // One tick of the charged throw. The charge is kept in the fighter's MOTION_WORD, and vx_after
    // is the speed stored for the recoil on frame 1, or the speed left after the recoil's step on
    // frame 2.
    const char *name;
    uint8_t frame;
    int16_t timer;
    uint32_t charge;
    uint16_t pressed;
    int32_t vx;
    uint8_t facing;
    uint32_t charge_after;
    int32_t vx_after;
    uint8_t frame_after;
    int16_t timer_after;
};

TEST(VsKindAE278Modes, ChargeAndRecoil) {
    // Frame 1 adds 4 to the charge and stores a backward speed from the new total: 68 gives -2.0
    // and 96 gives -3.0. A release needs a press and a timer of at least 2, going by the rows for
    // timers 1 and 2. Frame 2 moves by the old speed and then adds 0x4000. A speed of exactly 0
    // ends the recoil, so -0x4000 goes to frame 3 while 0xC000 grows to 0x10000 and carries on.
    const charge rows[] = {
        {"first charge: 68, -2.0", 1, 0, 64, 0, 0, 0, 68, -0x20000, 1, 0},
        {"96: -3.0", 1, 5, 92, 0, 0, 0, 96, -0x30000, 1, 5},
        {"press at timer 1 holds", 1, 1, 64, 0x1000, 0, 0, 68, -0x20000, 1, 1},
        {"press at timer 2 releases", 1, 2, 64, 0x0004, 0, 0, 68, -0x20000, 2, -1},
        {"button 2 does not release", 1, 2, 64, 0x0002, 0, 0, 68, -0x20000, 1, 2},
        {"recoil", 2, 3, 96, 0, -0x30000, 0, 96, -0x2C000, 2, 3},
        {"recoil facing 1", 2, 3, 96, 0, -0x30000, 1, 96, -0x2C000, 2, 3},
        {"recoil dies", 2, 3, 96, 0, -0x4000, 0, 96, 0, 3, -1},
        {"recoil from 0.75 goes on", 2, 3, 96, 0, 0xC000, 0, 96, 0x10000, 2, 3},
        {"frame 3: nothing", 3, 3, 96, 0x1005, -0x4000, 0, 96, -0x4000, 3, 3},
    };
    for (const charge &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        stub_objects(f, 0);
        f.stub_ret(k0::F_06009764, 0x1000);
        f.stub_ret(k0::F_06009772, 0x0800);
        // One value is enough, since a charging tick draws a single random number, for the angle
        // of the ring piece.
        f.random_script({0x0400 + 5});
        put_fighter(f, r.frame, r.timer, r.facing);
        f.put32(A + act::MOTION_WORD, r.charge);
        f.put16(A + act::PRESSED, r.pressed);
        f.put32(A + act::VX, (uint32_t)r.vx);
        f.run(vs::F_060AE984);
        EXPECT_EQ(f.get32(A + act::MOTION_WORD), r.charge_after);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex((uint32_t)r.vx_after));
        EXPECT_EQ(f.get8(A + act::FRAME), r.frame_after);
        // Leaving a frame sets its successor's timer to -1, one short of the 0 that counts as a
        // first tick in ChargedProjectile. The value is read back as signed for this reason.
        EXPECT_EQ((int16_t)f.get16(A + act::FRAME_TIMER), r.timer_after);
        // Frame 1 stores a speed but does not move the fighter. On frame 2 the movement is the
        // speed from before the tick, so the row that ends the recoil still moves by its last
        // 0x4000.
        const uint32_t moved = r.frame == 2 ? (uint32_t)r.vx : 0;
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(r.facing ? X0 - moved : X0 + moved));
        // The gauge routine runs once per charging tick, also on the tick that releases the throw,
        // and not during the recoil.
        EXPECT_EQ(addrs(f, SPEND).size(), r.frame == 1 ? 1u : 0u);
    }
}

// The glow of the first charging sub-step at scale 1.0: r = 64, P 60.0 in front and 44.0 above, the
// ring piece at P + r x (sine / 512, -cosine / 512) x 256, the cross of half-length 4.0 drawn twice.
TEST(VsKindAE278Modes, ChargeGlow) {
    // The charge starts at 64 and the pieces below have size 64, although this tick also raises
    // the charge to 68. The glow is therefore drawn from the charge as it was before the step.
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        guest_fixture f(&vs_module);
        stub_objects(f, 0);
        std::vector<std::vector<uint32_t>> pieces, lines;
        // Each request is read during the call because the pieces are built one after another. The
        // values are kept in the order position, size, colour, depth bias, then the bytes at 52,
        // 54 and 55.
        f.stub(GLOW, [&](sh2_ctx &c) {
            std::vector<uint32_t> v;
            for (uint32_t off : {4u, 8u, 12u}) v.push_back(f.get32(c.r[4] + off));
            for (uint32_t off : {42u, 50u, 46u}) v.push_back(f.get16(c.r[4] + off));
            for (uint32_t off : {52u, 54u, 55u}) v.push_back(f.get8(c.r[4] + off));
            pieces.push_back(v);
        });
        f.stub(JAG, [&](sh2_ctx &c) {
            std::vector<uint32_t> v;
            for (uint32_t off = 0; off < 24; off += 4) v.push_back(f.get32(c.r[4] + off));
            v.push_back(f.get16(c.r[4] + 24));
            v.push_back(f.get16(c.r[4] + 26));
            lines.push_back(v);
        });
        uint32_t angle = 0;
        // Keeps the angle handed to the sine, so the masking of the random number can be checked
        // after the run.
        f.stub(k0::F_06009764, [&](sh2_ctx &c) {
            angle = c.r[4];
            c.r[0] = 0x1000;
        });
        f.stub_ret(k0::F_06009772, (uint32_t)-0x0A00);
        // The low ten bits of 0xFC05 are 5. Taken as a signed 16-bit number it would be -1019, and
        // its absolute value would give the angle 1019, so the expected 5 also shows that the draw
        // is not sign-extended.
        f.random_script({0xFC05});
        put_fighter(f, 1, 0, facing);
        f.put32(A + act::MOTION_WORD, 64);
        f.put16(A + act::GAUGE, 100);
        f.run(vs::F_060AE984);
        EXPECT_EQ(angle, 0x005u);
        const uint32_t px = facing ? X0 - 0x3C0000 : X0 + 0x3C0000, py = Y0 - 0x2C0000;
        ASSERT_EQ(pieces.size(), 2u);
        // The centre piece lies one step below the fighter's depth bias of 40, at 39, and the ring
        // piece after it has 40 itself.
        EXPECT_EQ(pieces[0], (std::vector<uint32_t>{px, py, Z0, 64, 0x1850, 39, 11, 0, facing}));
        // sine 0x1000 / 512 = 8, cosine -0xA00 / 512 = -5
        EXPECT_EQ(pieces[1], (std::vector<uint32_t>{px + 64 * 8 * 256, py + 64 * 5 * 256, Z0, 64, 0x1850, 40,
                                                    9, 0, facing}));
        ASSERT_EQ(lines.size(), 4u);
        const uint32_t d = 0x40000;
        // Both strokes are drawn in colour 0x1852 and then 0x1854 between the same points. The
        // horizontal one runs from the larger X to the smaller for either facing.
        EXPECT_EQ(lines[0], (std::vector<uint32_t>{px + d, py, Z0, px - d, py, Z0, 0x1852, 4}));
        EXPECT_EQ(lines[1], (std::vector<uint32_t>{px + d, py, Z0, px - d, py, Z0, 0x1854, 4}));
        EXPECT_EQ(lines[2], (std::vector<uint32_t>{px, py - d, Z0, px, py + d, Z0, 0x1852, 4}));
        EXPECT_EQ(lines[3], (std::vector<uint32_t>{px, py - d, Z0, px, py + d, Z0, 0x1854, 4}));
        for (const call_rec &c : f.calls)
            if (c.addr == SPEND) {
                EXPECT_EQ(c.r[4], A);
                EXPECT_EQ(c.r[5], 1u);
            }
        // Every call returns at its own site; the size is divided once per piece, the sine comes back
        // from the stack long for its quotient.
        const uint32_t DIV = k0::F_0601B6A0, RND = k0::F_06012336, ABS = k0::F_0601BBBC, SIN = k0::F_06009764,
                       COS = k0::F_06009772;
        std::vector<std::pair<uint32_t, uint32_t>> sites;
        std::vector<std::pair<uint32_t, uint32_t>> quotients;
        for (const call_rec &c : f.calls) {
            sites.push_back({c.addr, c.pr});
            // At entry to the division R1 holds the dividend and R0 the divisor. The first two
            // pairs are the size of each piece, 0x4000 / 0x100 = 64; the other two are the sine
            // and the cosine over 0x200.
            if (c.addr == DIV) quotients.push_back({c.r[1], c.r[0]});
        }
        // The order matters as well as the sites: the centre piece is requested before the angle
        // is drawn, the cross follows the ring piece, and the gauge routine comes last.
        EXPECT_EQ(sites, (std::vector<std::pair<uint32_t, uint32_t>>{{DIV, 0x060AEA5C},
                                                                     {GLOW, 0x060AEA8A},
                                                                     {RND, 0x060AEA90},
                                                                     {ABS, 0x060AEA98},
                                                                     {SIN, 0x060AEAA0},
                                                                     {COS, 0x060AEAA8},
                                                                     {DIV, 0x060AEABC},
                                                                     {DIV, 0x060AEACC},
                                                                     {DIV, 0x060AEAE6},
                                                                     {GLOW, 0x060AEB26},
                                                                     {JAG, 0x060AEB64},
                                                                     {JAG, 0x060AEB6E},
                                                                     {JAG, 0x060AEBE8},
                                                                     {JAG, 0x060AEBF2},
                                                                     {SPEND, 0x060AEBFA}}));
        EXPECT_EQ(
            quotients,
            (std::vector<std::pair<uint32_t, uint32_t>>{
                {64 * 0x100, 0x100}, {64 * 0x100, 0x100}, {0x1000, 0x200}, {(uint32_t)-0x0A00, 0x200}}));
    }
}

// The throw on the first tick of frame 2: the projectile sized by the final charge, sound 29.
TEST(VsKindAE278Modes, ChargedProjectile) {
    // The second pass has no free record. The throw is then dropped without a sound, but the rest
    // of the tick must still run.
    for (uint32_t object : {OBJ, 0u}) {
        SCOPED_TRACE(object);
        guest_fixture f(&vs_module);
        stub_objects(f, object);
        put_fighter(f, 2, 0, 1);
        f.put32(A + act::MOTION_WORD, 96);
        // Half scale, to show that the distances are scaled too: the 60.0 ahead and 44.0 above of
        // the glow become 30.0 and 22.0 below.
        f.put16(A + act::SCALE, 0x80);
        f.put32(A + act::VX, (uint32_t)-0x30000);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 2);
        f.fill(OBJ, OBJ + 320, 0x5A);
        f.run(vs::F_060AE984);
        EXPECT_EQ(addrs(f, SOUND).size(), object ? 1u : 0u);
        // The speed is -3.0 and the facing 1, so subtracting it moves X up by 3.0.
        EXPECT_EQ(f.get32(A + act::X), X0 + 0x30000);  // the recoil runs either way
        if (!object) continue;
        EXPECT_EQ(f.calls.back().r[4], 29u);
        // The new record's set-up: the record, its animation, boxes, position and display parts, each
        // call returning at its own site.
        std::vector<std::pair<uint32_t, uint32_t>> setup, sites;
        // Two lists from one pass: sites holds every call with its return point, and setup only
        // the five set-up services with the address each one was given inside the new record.
        for (const call_rec &c : f.calls) {
            sites.push_back({c.addr, c.pr});
            for (uint32_t a :
                 {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0})
                if (c.addr == a) setup.push_back({c.r[4], c.pr});
        }
        EXPECT_EQ(setup, (std::vector<std::pair<uint32_t, uint32_t>>{{OBJ, 0x060AEC8Eu},
                                                                     {OBJ + 76, 0x060AEC96u},
                                                                     {OBJ + 100, 0x060AEC9Eu},
                                                                     {OBJ + 120, 0x060AECA6u},
                                                                     {OBJ + 196, 0x060AECAEu}}));
        EXPECT_EQ(sites.front(), std::make_pair(COUNT, 0x060AEC76u));
        EXPECT_EQ(sites[1], std::make_pair(ALLOC, 0x060AEC82u));
        // The end of the tick's call list is compared from the back, so the calls in the middle do
        // not matter here. The size is divided before the attributes are copied, and the sound
        // comes last.
        EXPECT_EQ(std::vector(sites.end() - 3, sites.end()),
                  (std::vector<std::pair<uint32_t, uint32_t>>{
                      {k0::F_0601B6A0, 0x060AED36u}, {COPY, 0x060AED5Au}, {SOUND, 0x060AED60u}}));
        EXPECT_EQ(f.get8(OBJ + obj::KIND), 1u);
        EXPECT_EQ(f.get8(OBJ + obj::ANIMATION), 15u);
        EXPECT_EQ(f.get8(OBJ + obj::STEP), 43u);
        EXPECT_EQ(f.get16(OBJ + obj::COLOUR), 0x1850u);
        EXPECT_EQ(f.get32(OBJ + obj::X), X0 - 0x1E0000);
        EXPECT_EQ(f.get32(OBJ + obj::HEIGHT), Y0 - 0x160000);
        // The projectile starts at rest with an acceleration of 0x1000, unlike those of the double
        // throw, which take over the fighter's speed and have no acceleration.
        EXPECT_EQ(f.get32(OBJ + obj::AX), 0x1000u);
        for (uint32_t off : {obj::VX, obj::VHEIGHT, obj::VDEPTH, obj::AHEIGHT, obj::ADEPTH})
            EXPECT_EQ(f.get32(OBJ + off), 0u);
        // The fighter's depth bias of 40 plus 1.
        EXPECT_EQ(f.get16(OBJ + obj::DEPTH_BIAS), 41u);
        EXPECT_EQ(f.get16(OBJ + obj::SCALE), 48u);  // 96 x 0x80 / 256
        EXPECT_EQ(f.get16(OBJ + obj::LIFE), 128u);
        EXPECT_EQ(f.get8(OBJ + obj::FACING), 1u);
        EXPECT_EQ(f.get32(OBJ + obj::PARENT), A);
    }
}

// The end of the animation: a gauge below 0 is exhausted, 0 stands.
TEST(VsKindAE278Modes, ChargeEnd) {
    // The gauge is a signed word. -1 is stored as 0xFFFF, which an unsigned comparison would take
    // for a large gauge and send to STAND.
    for (int16_t g : {0, -1, 5}) {
        SCOPED_TRACE(g);
        guest_fixture f(&vs_module);
        f.stub(STAND);
        f.stub(TIRED);
        put_fighter(f, 3, 0);
        f.put8(A + act::ANIM_END, 1);
        f.put16(A + act::GAUGE, (uint16_t)g);
        f.run(vs::F_060AE984);
        // One call and no more: on this path the mode leaves by a jump to the chosen routine, with
        // the fighter still in R4.
        EXPECT_EQ(addrs(f), std::vector<uint32_t>{g < 0 ? TIRED : STAND});
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
    }
}

}  // namespace
