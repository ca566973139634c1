// VS.BIN's fighter type B299C: motion modes 39, 40, 26, 27 and 29, 30 (the dive with its companion,
// sparks and debris) and 33 (the projectile fan).
#include <memory>

#include "guest/vs/vs.h"
#include "kindad404_b299c_rig.h"

namespace {

using namespace p22c;

// Heights grow downwards in 16.16 fixed point: Y0 is 160 and FLOOR0 is 176, so the fighter starts
// 16 above the floor and a negative VHEIGHT rises.
constexpr uint32_t X0 = 0x00640000, Y0 = 0x00A00000, Z0 = 0x00140000, FLOOR0 = 0x00B00000;

// A common starting state, to be called before a test sets its own HEIGHT, speeds or ANIM_END. The
// scale of 0x100, the depth bias of 7 and the colour 0x0040 are there to be found again in the
// requests that modes 26 and 27 build.
void put_fighter(guest_fixture &f, uint8_t frame, int16_t timer, uint8_t facing = 0) {
    f.put32(A + act::X, X0);
    f.put32(A + act::HEIGHT, Y0);
    f.put32(A + act::DEPTH, Z0);
    f.put32(A + act::FLOOR, FLOOR0);
    f.put16(A + act::SCALE, 0x100);
    f.put16(A + act::SCALE_X, 0x100);
    f.put16(A + act::SCALE_Y, 0x100);
    f.put16(A + act::DEPTH_BIAS, 7);
    f.put16(A + act::COLOUR, 0x0040);
    f.put8(A + act::FRAME, frame);
    f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
    f.put8(A + act::FACING, facing);
}

// ---- Modes 39 and 40

TEST(VsKindB299C, Mode39) {
    // The count is lowered first and then tested as signed: 2 becomes 1 and goes on, 1 becomes 0
    // and ends, 0 becomes -1 and ends too. A non-zero MODE_TIMER drops the second call but not
    // STAND.
    struct Case {
        const char *name;
        int32_t count;
        uint16_t timer180;
        std::vector<uint32_t> calls;
    } cases[] = {
        {"counting", 2, 0, {}},
        {"0 as the starter leaves it: stand, the gauge move", 0, 0, {STAND, vs::F_060B2CC4}},
        {"1: stand, the gauge move", 1, 0, {STAND, vs::F_060B2CC4}},
        {"+180 set: stand only", 1, 5, {STAND}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        f.stub(STAND, spend);
        f.stub(vs::F_060B2CC4);
        f.put32(A + act::MOTION_WORD, (uint32_t)k.count);
        f.put16(A + act::MODE_TIMER, k.timer180);
        f.c.r[4] = A;
        f.run(vs::F_060B2CFA);
        EXPECT_EQ(addrs(f), k.calls);
        for (const call_rec &c : f.calls) {
            EXPECT_EQ(c.r[4], A);
        }
        if (k.calls.size() == 2) {
            EXPECT_EQ(f.calls[1].pr, SH2_SENTINEL_PR);  // a jump with the frame popped
        }
        // The lowered count is stored in each case, the ending ones included, so a count of 0 is
        // left as 0xFFFFFFFF.
        EXPECT_EQ((int32_t)f.get32(A + act::MOTION_WORD), k.count - 1);
    }
}

TEST(VsKindB299C, Mode40) {
    // The end of the animation wins: the first row also has frame 0 and 0x04 pressed, yet only
    // STAND is reached. Otherwise the follow-up needs both frame 0 and bit 0x04.
    struct Case {
        const char *name;
        uint8_t end, frame;
        uint16_t pressed;
        uint32_t to;
    } cases[] = {
        {"end", 1, 0, 4, STAND},
        {"frame 0 with 0x04", 0, 0, 4, vs::F_060B2A4A},
        {"frame 1 with 0x04", 0, 1, 4, 0},
        {"frame 0 with 0x01", 0, 0, 1, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        f.stub(STAND);
        f.stub(vs::F_060B2A4A);
        f.put8(A + act::ANIM_END, k.end);
        f.put8(A + act::FRAME, k.frame);
        f.put16(A + act::PRESSED, k.pressed);
        f.c.r[4] = A;
        f.run(vs::F_060B2D44);
        EXPECT_EQ(addrs(f), k.to ? std::vector<uint32_t>{k.to} : std::vector<uint32_t>{});
        if (k.to) {
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
            EXPECT_EQ(f.calls[0].r[4], A);
        }
        // The mode stores nothing itself, whether it jumps away or returns.
        f.expect_ram_only({});
    }
}

// ---- Mode 26

TEST(VsKindB299C, Mode26) {
    // A len of 255 marks a held frame, the only kind on which the landing is taken. With phase
    // already 1 the motion is skipped and only the end test is left.
    struct Case {
        const char *name;
        uint8_t frame, phase, len, end, facing;
        int32_t y, vx, vy, ay;
        // Expected state after one tick. When rising, the brake is applied before the move:
        // 0x20000 - 0x1000 = 0x1F000, and X shifts by that 0x1F000, to the other side for facing
        // 1. A speed of 0 is not braked, or it would turn negative. VHEIGHT gains AHEIGHT:
        // -0x60000 + 0x4000 = -0x5C000. The falling rows leave X alone and replace AHEIGHT with
        // 0x3000.
        int32_t x_after, vx_after, vy_after, ay_after;
        bool lands;
        // At most one exit per tick: the landing row has ANIM_END set as well, yet STAND is not
        // called until a later tick.
        uint32_t last;  // the jump, 0: a return
    } cases[] = {
        {"wind-up frame 6", 6, 0, 255, 0, 0, 0xA00000, 0x20000, -0x60000, 0x4000, (int32_t)X0, 0x20000,
         -0x60000, 0x4000, false, 0},
        {"rising, braked", 7, 0, 8, 0, 0, 0xA00000, 0x20000, -0x60000, 0x4000, (int32_t)X0 + 0x20000 - 0x1000,
         0x1F000, -0x5C000, 0x4000, false, 0},
        {"rising, facing 1", 7, 0, 8, 0, 1, 0xA00000, 0x20000, -0x60000, 0x4000, (int32_t)X0 - 0x1F000,
         0x1F000, -0x5C000, 0x4000, false, 0},
        {"rising with x speed 0 keeps x", 7, 0, 8, 0, 0, 0xA00000, 0, -0x60000, 0x4000, (int32_t)X0, 0,
         -0x5C000, 0x4000, false, 0},
        {"falling: gravity 0.1875", 9, 0, 8, 0, 0, 0xA00000, 0x20000, 0, 0x4000, (int32_t)X0, 0x20000, 0x3000,
         0x3000, false, 0},
        {"below the floor on a timed frame", 9, 0, 8, 1, 0, 0xB00000, 0, 0x10000, 0x4000, (int32_t)X0, 0,
         0x13000, 0x3000, false, STAND},
        {"landing on a held frame", 9, 0, 255, 1, 0, 0xAFF000, 0, 0x10000, 0x4000, (int32_t)X0, 0, 0x13000,
         0x3000, true, vs::F_06079724},
        {"landed: the end test only", 9, 1, 255, 1, 0, 0xB00000, 0x20000, 0x10000, 0x4000, (int32_t)X0,
         0x20000, 0x10000, 0x4000, false, STAND},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        f.stub(STAND);
        f.stub(vs::F_06079724);
        put_fighter(f, k.frame, 3, k.facing);
        f.put8(A + act::PHASE, k.phase);
        f.put8(A + act::FRAME_LEN, k.len);
        f.put8(A + act::ANIM_END, k.end);
        f.put32(A + act::HEIGHT, (uint32_t)k.y);
        f.put32(A + act::VX, (uint32_t)k.vx);
        // The brake, -0x1000 or -0.0625 per tick, is the same in all rows.
        f.put32(A + act::AX, 0xFFFFF000u);
        f.put32(A + act::VHEIGHT, (uint32_t)k.vy);
        f.put32(A + act::AHEIGHT, (uint32_t)k.ay);
        f.c.r[4] = A;
        f.run(vs::F_060B2D90);
        EXPECT_EQ(addrs(f), k.last ? std::vector<uint32_t>{k.last} : std::vector<uint32_t>{});
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex((uint32_t)k.x_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex((uint32_t)k.vx_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex((uint32_t)k.vy_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex((uint32_t)k.ay_after));
        if (k.lands) {
            // From 0xAFF000 a fall of 0x10000 or more passes the floor at 0xB00000, so the height
            // is set back to the floor exactly. The frame steps from 9 to 10 with its timer at 0,
            // and phase 1 keeps later ticks from landing again.
            EXPECT_EQ(f.get32(A + act::HEIGHT), FLOOR0);
            EXPECT_EQ(f.get8(A + act::FRAME), k.frame + 1u);
            EXPECT_EQ(f.get16(A + act::FRAME_TIMER), 0u);
            EXPECT_EQ(f.get8(A + act::PHASE), 1u);
            EXPECT_EQ(f.calls[0].r[4], REQ);
            // The request carries the corrected height, so it has to be filled after the fighter
            // is put on the floor.
            EXPECT_EQ(f.get32(REQ + 8), FLOOR0);
            EXPECT_EQ(f.get16(REQ + 42), 0x100u);
            EXPECT_EQ(f.get16(REQ + 46), 7u);
        }
    }
}

// ---- Mode 27

TEST(VsKindB299C, Mode27Window) {
    // The action picks the window: 218 is live from frame 3 to 8, 219 still at 20 but not at 21,
    // and 217 not at all. The box goes out on each live tick, the trail only when the frame timer
    // is 0.
    struct Case {
        const char *name;
        uint8_t action, frame;
        int16_t timer;
        uint8_t facing;
        bool live, trail;
    } cases[] = {
        {"218 frame 2: wind-up", 218, 2, 0, 0, false, false},
        {"218 frame 3, first tick", 218, 3, 0, 0, true, true},
        {"218 frame 8, later tick", 218, 8, 4, 0, true, false},
        {"218 frame 9: still", 218, 9, 0, 0, false, false},
        {"219 frame 20, facing 1", 219, 20, 0, 1, true, true},
        {"219 frame 21: still", 219, 21, 0, 0, false, false},
        {"other action", 217, 5, 0, 0, false, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        // Copies of what the callees were given. A vector left empty means that its callee was not
        // reached, which is what the size checks below rely on.
        std::vector<uint8_t> box, req;
        f.stub(vs::F_0606F1D8, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A);
            EXPECT_EQ(c.r[5], BOX);
            box = f.get_bytes(BOX, 24);
            spend(c);
        });
        f.stub(vs::F_060793C4, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            req = f.get_bytes(REQ, 56);
        });
        // With 0x77 everywhere, the zeros expected at +16 to +39 must have been stored, and the
        // halfword at +40 shows that it was skipped.
        f.fill(REQ, REQ + 56, 0x77);
        put_fighter(f, k.frame, k.timer, k.facing);
        f.put8(A + act::ACTION, k.action);
        f.put32(A + act::VX, 0x50000);
        f.put32(A + act::HEIGHT, Y0);
        f.c.r[4] = A;
        f.run(vs::F_060B2E7A);
        EXPECT_EQ(box.size(), k.live ? 24u : 0u);
        EXPECT_EQ(req.size(), k.trail ? 56u : 0u);
        // The fighter moves by VX, 5.0, only while live; facing 1 turns the step into a
        // subtraction. The height stays as it was.
        EXPECT_EQ(f.get32(A + act::X), k.live ? (k.facing ? X0 - 0x50000 : X0 + 0x50000) : X0);
        EXPECT_EQ(f.get32(A + act::HEIGHT), Y0);
        if (k.live) {
            EXPECT_EQ(box[4], 220u);
            EXPECT_EQ(box[5], 26u);
            // Nine signed halfwords, high byte first, filling the box from +6 to its last byte at
            // +23. 0xFFF0 is -16.
            const uint16_t want[9] = {16, 0xFFF0, 0, 16, 16, 8, 32, 0, 0};
            for (int i = 0; i < 9; ++i) {
                EXPECT_EQ((uint32_t)(box[6 + 2 * i] << 8 | box[7 + 2 * i]), want[i]) << i;
            }
        }
        if (k.trail) {
            const snap s{req};
            EXPECT_EQ(s.l(0), A);
            // Compared with X after the run, so the trail starts from the position the fighter has
            // already moved to.
            EXPECT_EQ(s.l(4), f.get32(A + act::X));
            EXPECT_EQ(s.l(8), Y0);
            EXPECT_EQ(s.l(12), Z0);
            for (uint32_t o = 16; o <= 36; o += 4) {
                EXPECT_EQ(s.l(o), 0u) << o;
            }
            EXPECT_EQ(s.w(40), 0x7777u);  // not written
            EXPECT_EQ(s.w(42), 0x100u);
            // One less than the depth bias of 7 set by put_fighter; the landing request of mode 26
            // passes the 7 unchanged.
            EXPECT_EQ(s.w(46), 6u);
            EXPECT_EQ(s.w(48), 8u);
            EXPECT_EQ(s.w(50), 0x1840u);
            EXPECT_EQ(s.b[52], k.action);
            EXPECT_EQ(s.b[53], k.frame);
            EXPECT_EQ(s.b[54], 59u);
            EXPECT_EQ(s.b[55], k.facing);
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        }
    }
}

// Frame 5 of action 218 lies inside the live window, but the end test comes first: STAND is the
// only call, with no box and no trail.
TEST(VsKindB299C, Mode27End) {
    guest_fixture f(&vs_module);
    f.stub(STAND);
    put_fighter(f, 5, 0);
    f.put8(A + act::ACTION, 218);
    f.put8(A + act::ANIM_END, 1);
    f.c.r[4] = A;
    f.run(vs::F_060B2E7A);
    EXPECT_EQ(addrs(f), std::vector<uint32_t>{STAND});
    f.expect_ram_only({});
}

// ---- Mode 29

TEST(VsKindB299C, Mode29) {
    // On frame 1 the contact is tested before the dive moves. The bounce row starts at 0xAFF000,
    // where a step of 0x60000 would land, and still bounces. Unlike mode 26, a landing here goes
    // on to the end test in the same tick, hence two calls in one row.
    struct Case {
        const char *name;
        uint8_t frame, contact, end;
        uint32_t y;
        std::vector<uint32_t> calls;
        bool bounce, lands;
    } cases[] = {
        {"frame 0 waits", 0, 0, 0, Y0, {}, false, false},
        {"frame 1 dives", 1, 0, 0, Y0, {}, false, false},
        {"contact on the landing run bounces", 1, 4, 1, 0xAFF000, {RESET}, true, false},
        {"landing, then the end test", 1, 0, 1, 0xAFF000, {vs::F_06079724, STAND}, false, true},
        {"at the floor already: lands at once", 1, 0, 0, FLOOR0 + 0x10000, {vs::F_06079724}, false, true},
        {"frame 2: the end test", 2, 0, 1, Y0, {STAND}, false, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        f.stub(RESET, spend);
        f.stub(STAND);
        f.stub(vs::F_06079724);
        put_fighter(f, k.frame, 2);
        f.put8(A + act::CONTACTS, k.contact);
        f.put8(A + act::ANIM_END, k.end);
        // CROUCH and AIR_JUMPS start at 1 so that the zeros expected after a bounce have to be
        // written.
        f.put8(A + act::CROUCH, 1);
        f.put8(A + act::AIR_JUMPS, 1);
        f.put32(A + act::HEIGHT, k.y);
        f.put32(A + act::VX, 0x30000);
        f.put32(A + act::VHEIGHT, 0x60000);
        f.c.r[4] = A;
        f.run(vs::F_060B2FCC);
        EXPECT_EQ(addrs(f), k.calls);
        if (k.bounce) {
            EXPECT_EQ(f.get8(A + act::ACTION), 224u);
            EXPECT_EQ(f.get8(A + act::MOTION), 5u);
            EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
            EXPECT_EQ(f.get8(A + act::AIR_JUMPS), 0u);
            // The bounce sets its own speeds in place of the dive's: 2.5 along X, -4.0 upwards and
            // a gravity of 0.25. X and HEIGHT keep their values for this tick.
            EXPECT_EQ(f.get32(A + act::VX), 0x28000u);
            EXPECT_EQ(f.get32(A + act::VHEIGHT), 0xFFFC0000u);
            EXPECT_EQ(f.get32(A + act::AHEIGHT), 0x4000u);
            EXPECT_EQ(f.get32(A + act::X), X0);
            EXPECT_EQ(f.get32(A + act::HEIGHT), k.y);
        } else if (k.frame == 1) {
            EXPECT_EQ(f.get32(A + act::X), X0 + 0x30000);
            // A plain dive goes from 0xA00000 to 0xA60000. From 0xAFF000 the sum would be
            // 0xB5F000, past the floor, so FLOOR0 is stored instead; a start already below the
            // floor is lifted back to it as well.
            EXPECT_EQ(f.get32(A + act::HEIGHT), k.lands ? FLOOR0 : k.y + 0x60000);
            EXPECT_EQ(f.get8(A + act::FRAME), k.lands ? 2u : 1u);
            if (k.lands) {
                EXPECT_EQ(f.get16(A + act::FRAME_TIMER), 0u);
                EXPECT_EQ(f.calls[0].r[4], REQ);
                EXPECT_EQ(f.get32(REQ + 8), FLOOR0);
            }
        } else {
            // Frames 0 and 2 do not move the fighter, even though VX is 0x30000.
            EXPECT_EQ(f.get32(A + act::X), X0);
        }
    }
}

}  // namespace
