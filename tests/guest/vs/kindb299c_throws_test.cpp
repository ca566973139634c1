// VS.BIN's fighter type B299C: motion mode 30 (the companion, the dive's sparks and the landing's debris)
// and motion mode 33 (the projectile fan, its sounds and launch effects, the end by the gauge).
#include <memory>

#include "guest/vs/vs.h"
#include "kindad404_b299c_rig.h"

namespace {

using namespace p22c;

// Height grows towards the floor. One step of 0x80000 from Y0 gives 0x00A80000, still short of
// FLOOR0, so a dive from Y0 does not land. The landing cases start nearer: 0x00AF0000 plus the
// step is 0x00B70000, past the floor.
constexpr uint32_t X0 = 0x00640000, Y0 = 0x00A00000, Z0 = 0x00140000, FLOOR0 = 0x00B00000;

// Sets up the fields that the modes read or copy into new objects. The two axis scales differ,
// 0x100 and 0x80, so a swapped axis changes the result. Callers that need another height or scale
// must write it after this call.
void put_fighter(guest_fixture &f, uint8_t frame, int16_t timer, uint8_t facing) {
    f.put32(A + act::X, X0);
    f.put32(A + act::HEIGHT, Y0);
    f.put32(A + act::DEPTH, Z0);
    f.put32(A + act::FLOOR, FLOOR0);
    f.put16(A + act::SCALE, 0x100);
    f.put16(A + act::SCALE_X, 0x100);
    f.put16(A + act::SCALE_Y, 0x80);
    f.put16(A + act::DEPTH_BIAS, 7);
    f.put8(A + act::FRAME, frame);
    // The signed timer is stored as its low 16 bits: -3 becomes 0xFFFD.
    f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
    f.put8(A + act::FACING, facing);
    f.put8(A + act::BIT, 9);
    f.put8(A + act::SAVED_SIDE, 2);
}

// ---- Mode 30

TEST(VsKindB299C, Mode30Companion) {
    // The same tick with and without a free record: 0 from the allocator stands for no room.
    for (uint32_t o : {OBJ, 0u}) {
        SCOPED_TRACE(o ? "made" : "no room");
        guest_fixture f(&vs_module);
        kernel_math(f);
        allocator(f, {o});
        f.stub(vs::F_0607052C);
        // A recognisable old pointer. It must survive when no record is free and be replaced by
        // OBJ when one is.
        f.put32(A + act::STATUS_OBJ, 0x06012345u);
        put_fighter(f, 0, 0, 1);
        f.c.r[4] = A;
        f.run(vs::F_060B30A8);
        // Both outcomes make these first two calls, and the guard keeps the indexing below within
        // the list.
        ASSERT_GE(f.calls.size(), 2u);
        EXPECT_EQ(f.calls[0].r[4], 320u);
        EXPECT_EQ(f.calls[1].r[7], vs::F_0607D932);
        // Without a record the routine stops after the second call, before it writes the new
        // object or the fighter's pointer to it.
        if (!o) {
            EXPECT_EQ(f.calls.size(), 2u);
            EXPECT_EQ(f.get32(A + act::STATUS_OBJ), 0x06012345u);
            continue;
        }
        EXPECT_EQ(f.calls.size(), 8u);
        EXPECT_EQ(f.calls[6].r[4], OBJ + 196);
        EXPECT_EQ(f.calls[7].addr, vs::F_0607052C);
        EXPECT_EQ(f.calls[7].r[4], A);
        EXPECT_EQ(f.calls[7].r[5], OBJ);
        EXPECT_EQ(f.get32(OBJ + obj::PARENT), A);
        EXPECT_EQ(f.get16(OBJ + obj::FRAME_TIMER), 88u);
        // From here the values are those that put_fighter gave the fighter. F_0607052C is an empty
        // stub, so the copies cannot come from it.
        EXPECT_EQ(f.get8(OBJ + obj::BIT), 9u);
        EXPECT_EQ(f.get8(OBJ + obj::SAVED_SIDE), 2u);
        EXPECT_EQ(f.get16(OBJ + obj::SCALE), 0x100u);
        EXPECT_EQ(f.get8(OBJ + obj::FACING), 1u);
        EXPECT_EQ(f.get16(OBJ + obj::DEPTH_BIAS), 7u);
        EXPECT_EQ(f.get32(A + act::STATUS_OBJ), OBJ);
    }
}

// The dive on frame 2: sparks when the timer's signed remainder by 3 is 0 (before the landing, at the
// height before it), the landing with sound 23 and six debris pieces.
TEST(VsKindB299C, Mode30Dive) {
    struct Case {
        const char *name;
        // The remainder is taken with the sign, so -3 gives 0 just as 3 and 6 do. 4 gives 1, which
        // is why that case lands without sparks.
        int16_t timer;
        uint8_t facing;
        uint32_t y;
        bool sparks, lands;
    } cases[] = {
        {"tick 1: the dive only", 1, 0, Y0, false, false},
        {"tick 3: sparks", 3, 0, Y0, true, false},
        {"tick -3: sparks", -3, 0, Y0, true, false},
        {"tick 6 landing: sparks, then the landing", 6, 0, FLOOR0 - 0x10000, true, true},
        {"tick 4 landing, facing 1", 4, 1, FLOOR0, false, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        kernel_math(f);
        std::vector<snap> sparks, debris;
        f.stub(vs::F_060791C2, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            // Each request is built in the same buffer at REQ, so it has to be copied during the
            // call. After the run just the last one would be left.
            sparks.push_back({f.get_bytes(REQ, 56)});
            spend(c);
        });
        f.stub(vs::F_0607989C, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            debris.push_back({f.get_bytes(REQ, 56)});
            spend(c);
        });
        f.stub(SOUND);
        // Marks the bytes the routine does not write. The sparks leave offset 16 at 0x77777777,
        // while the debris sets it to 0xC000.
        f.fill(REQ, REQ + 56, 0x77);
        put_fighter(f, 2, k.timer, k.facing);
        f.put32(A + act::HEIGHT, k.y);
        f.put32(A + act::VX, 0x80000);
        f.put32(A + act::VHEIGHT, 0x80000);
        f.c.r[4] = A;
        f.run(vs::F_060B30A8);
        // The sign that mirrors offsets: facing 0 gives -1 and facing 1 gives 1. It is multiplied
        // by SCALE_X, and h is SCALE_Y.
        const int32_t sx = k.facing ? 1 : -1, sxw = sx * 0x100, h = 0x80;
        // The fighter moves before anything is spawned, so sparks and debris are placed from x1.
        // Facing 0 goes from 0x00640000 to 0x006C0000, facing 1 to 0x005C0000.
        const uint32_t x1 = k.facing ? X0 - 0x80000 : X0 + 0x80000, y1 = k.y + 0x80000;
        EXPECT_EQ(f.get32(A + act::X), x1);
        ASSERT_EQ(sparks.size(), k.sparks ? 4u : 0u);
        // The products can be negative, and the unsigned casts let them wrap to the right 32-bit
        // sum. For facing 0 the first spark is at 0x006C0000 + 0x480000 = 0x00B40000.
        const uint32_t sx_want[4] = {x1 - (uint32_t)(sxw * 0x4800), x1 - (uint32_t)(sxw * 0x1800), x1,
                                     x1 + (uint32_t)(sxw * 0x800)};
        // Based on the height before it is held to the floor. In the tick 6 case y1 is 0x00B70000,
        // so the first spark is there and the second is 0x200000 less, at 0x00970000.
        const uint32_t sy_want[4] = {y1, y1 - (uint32_t)(h * 0x4000), y1 - (uint32_t)(h * 0x4000),
                                     y1 - (uint32_t)(h * 0x2800)};
        for (size_t i = 0; i < sparks.size(); ++i) {
            SCOPED_TRACE(i);
            const snap &s = sparks[i];
            EXPECT_EQ(gt_hex(s.l(4)), gt_hex(sx_want[i]));
            EXPECT_EQ(gt_hex(s.l(8)), gt_hex(sy_want[i]));
            EXPECT_EQ(s.l(12), Z0);
            EXPECT_EQ(s.l(16), 0x77777777u);  // the previous user's
            EXPECT_EQ(s.w(42), 0x200u);
            EXPECT_EQ(s.w(46), 8u);
            EXPECT_EQ(s.w(50), 0x1840u);
            EXPECT_EQ(s.b[52], 8u);
            EXPECT_EQ(s.b[54], 0u);
            EXPECT_EQ(s.b[55], k.facing);
        }
        const std::vector<call_rec> sounds = calls_to(f, SOUND);
        ASSERT_EQ(debris.size(), k.lands ? 6u : 0u);
        EXPECT_EQ(sounds.size(), k.lands ? 1u : 0u);
        // Without a landing the full step is kept and frame 2 goes on.
        if (!k.lands) {
            EXPECT_EQ(f.get32(A + act::HEIGHT), y1);
            EXPECT_EQ(f.get8(A + act::FRAME), 2u);
            continue;
        }
        EXPECT_EQ(sounds[0].r[4], 23u);
        // The landing replaces the overshot height with the floor's, moves to frame 3 and restarts
        // the timer.
        EXPECT_EQ(f.get32(A + act::HEIGHT), FLOOR0);
        EXPECT_EQ(f.get8(A + act::FRAME), 3u);
        EXPECT_EQ(f.get16(A + act::FRAME_TIMER), 0u);
        for (size_t i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            const snap &s = debris[i];
            // Two groups of three, at two distances from x1. For facing 0 these are x1 + 0x80000
            // and x1 + 0x400000, all at floor height.
            EXPECT_EQ(gt_hex(s.l(4)), gt_hex(x1 - (uint32_t)(sxw * (i < 3 ? 0x800 : 0x4000))));
            EXPECT_EQ(s.l(8), FLOOR0);
            EXPECT_EQ(s.l(12), Z0);
            EXPECT_EQ(s.l(16), 0xC000u);
            EXPECT_EQ(s.l(20), 0xC000u);
            EXPECT_EQ(s.l(24), 0xC000u);
            EXPECT_EQ(s.w(42), 0x200u);
            EXPECT_EQ(s.w(46), 7u);
            EXPECT_EQ(s.w(50), 0x1840u);
            EXPECT_EQ(s.b[52], 66u);
            EXPECT_EQ(s.b[54], 0u);
            EXPECT_EQ(s.b[55], k.facing);
        }
    }
}

TEST(VsKindB299C, Mode30OtherFramesAndEnd) {
    // With the end flag set, frame 2 and timer 0 would otherwise be a spark tick, yet the one call
    // allowed is STAND. VX is not zero, so any movement would show as a write to memory, and none
    // is allowed in either run.
    for (uint8_t end : {0, 1}) {
        SCOPED_TRACE((int)end);
        guest_fixture f(&vs_module);
        f.stub(STAND);
        put_fighter(f, end ? 2 : 1, 0, 0);
        f.put8(A + act::ANIM_END, end);
        f.put32(A + act::VX, 0x80000);
        f.c.r[4] = A;
        f.run(vs::F_060B30A8);
        EXPECT_EQ(addrs(f), end ? std::vector<uint32_t>{STAND} : std::vector<uint32_t>{});
        f.expect_ram_only({});
    }
}

// ---- Mode 33

struct fan_case {
    // A fan's input and the angles it must ask for, in order. Their number is also the number of
    // projectiles, sounds and effects.
    const char *name;
    uint8_t level;  // +268
    uint8_t facing;
    std::vector<uint32_t> angles;
};

// The count is level / 8 + 1, held at 7: 15 gives two, 48 gives seven, and so does 255. The angles
// are 64 apart and centred on 256, so two start at 224 and seven at 64. Facing 1 mirrors each as
// 1024 - a: 224 becomes 800.
TEST(VsKindB299C, Mode33Fans) {
    const fan_case cases[] = {
        {"+268 0: one", 0, 0, {256}},
        {"+268 7: one", 7, 0, {256}},
        {"+268 8: two", 8, 0, {224, 288}},
        {"+268 15: two", 15, 0, {224, 288}},
        {"+268 48: seven", 48, 0, {64, 128, 192, 256, 320, 384, 448}},
        {"+268 55: seven", 55, 0, {64, 128, 192, 256, 320, 384, 448}},
        {"+268 56: seven", 56, 0, {64, 128, 192, 256, 320, 384, 448}},
        {"+268 255: seven", 255, 0, {64, 128, 192, 256, 320, 384, 448}},
        {"facing 1, one: 1024 - a", 1, 1, {768}},
        {"facing 1, two", 8, 1, {800, 736}},
    };
    for (const fan_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        kernel_math(f);
        std::vector<uint32_t> objs;
        // One record for each expected projectile, far enough apart that their fields do not
        // overlap.
        for (size_t i = 0; i < k.angles.size(); ++i) objs.push_back(OBJ + 0x200 * (uint32_t)i);
        allocator(f, objs);
        f.stub(vs::F_0607052C, spend);
        f.stub(SOUND, spend);
        std::vector<snap> effects;
        f.stub(vs::F_060790F4, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            effects.push_back({f.get_bytes(REQ, 56)});
            spend(c);
        });
        put_fighter(f, 2, 0, k.facing);
        f.put8(A + 268, k.level);
        // Now differs from SCALE, which stays 0x100. Positions must use this one, while the
        // projectile's own SCALE must still be 0x100.
        f.put16(A + act::SCALE_X, 0x200);
        f.c.r[4] = A;
        f.run(vs::F_060B33EC);
        std::vector<uint32_t> angles;
        for (const call_rec &c : calls_to(f, k0::F_06009764)) angles.push_back(c.r[4]);
        EXPECT_EQ(angles, k.angles);
        ASSERT_EQ(effects.size(), k.angles.size());
        EXPECT_EQ(calls_to(f, SOUND).size(), k.angles.size());
        const int32_t sx = k.facing ? 1 : -1;
        // Grows with the level itself and is not held when the count is: levels 48 and 56 both
        // fire seven, with 0xA000 and 0xB000.
        const uint32_t acc = 0x4000u + 512u * k.level;
        for (size_t i = 0; i < k.angles.size(); ++i) {
            SCOPED_TRACE(i);
            const uint32_t o = objs[i], a = k.angles[i];
            const int32_t s = sine(a), c = cosine(a);
            // A fixed offset from the fighter plus a step along the angle. Facing 0 starts from
            // 0x00640000 + 0x900000 = 0x00F40000. The division by 256 comes before the
            // multiplication by 64, and its truncation must match the routine's.
            const uint32_t x = X0 - (uint32_t)(sx * 0x200) * 0x4800u + (uint32_t)((s * 0x200) / 256) * 64u;
            const uint32_t y = Y0 - 0x80u * 0x3800u - (uint32_t)((0x80 * c) / 256) * 64u;
            EXPECT_EQ(f.get8(o + obj::KIND), 1u);
            EXPECT_EQ(f.get8(o + obj::ANIMATION), 7u);
            EXPECT_EQ(f.get8(o + act::MOTION), 5u);
            EXPECT_EQ(f.get16(o + obj::COLOUR), 64u);
            EXPECT_EQ(gt_hex(f.get32(o + obj::X)), gt_hex(x));
            EXPECT_EQ(gt_hex(f.get32(o + obj::HEIGHT)), gt_hex(y));
            EXPECT_EQ(f.get32(o + obj::DEPTH), Z0);
            // No facing sign is applied to the speed, because the mirrored angle already holds the
            // direction.
            EXPECT_EQ(gt_hex(f.get32(o + obj::VX)), gt_hex((uint32_t)(s * 16)));
            EXPECT_EQ(gt_hex(f.get32(o + obj::VHEIGHT)), gt_hex((uint32_t)(-16 * c)));
            EXPECT_EQ(f.get32(o + obj::VDEPTH), 0u);
            EXPECT_EQ(gt_hex(f.get32(o + obj::AX)), gt_hex(acc));
            EXPECT_EQ(gt_hex(f.get32(o + obj::AHEIGHT)), gt_hex(acc));
            EXPECT_EQ(gt_hex(f.get32(o + obj::ADEPTH)), gt_hex(acc));
            EXPECT_EQ(f.get8(o + obj::FACING), k.facing);
            EXPECT_EQ(f.get16(o + obj::DEPTH_BIAS), 8u);
            EXPECT_EQ(f.get16(o + obj::SCALE), 0x100u);
            EXPECT_EQ(f.get16(o + obj::LIFE), 128u);
            EXPECT_EQ(f.get8(o + obj::BIT), 9u);
            EXPECT_EQ(f.get8(o + obj::SAVED_SIDE), 2u);
            EXPECT_EQ(f.get32(o + obj::PARENT), A);
            const snap &e = effects[i];
            EXPECT_EQ(e.l(4), x);
            EXPECT_EQ(e.l(8), y);
            EXPECT_EQ(e.l(12), Z0);
            // Six longwords that the effect request must clear.
            for (uint32_t off = 16; off <= 36; off += 4) {
                EXPECT_EQ(e.l(off), 0u) << off;
            }
            EXPECT_EQ(e.w(42), 0x100u);
            EXPECT_EQ(e.w(46), 8u);
            EXPECT_EQ(e.w(50), 0x1840u);
            EXPECT_EQ(e.b[52], 16u);
            EXPECT_EQ(e.b[54], 0u);
            EXPECT_EQ(e.b[55], k.facing);
        }
        for (const call_rec &c : calls_to(f, SOUND)) {
            EXPECT_EQ(c.r[4], 29u);
        }
    }
}

// Fewer free records than projectiles: a projectile without a run is skipped with its sound and effect,
// the next angle is still tried, and the loop runs n times.
TEST(VsKindB299C, Mode33FewerRecords) {
    guest_fixture f(&vs_module);
    kernel_math(f);
    // The second request gets nothing and the list holds three entries for four requests, so two
    // projectiles exist at the end.
    allocator(f, {OBJ, 0, OBJ + 0x400});
    f.stub(vs::F_0607052C);
    f.stub(SOUND);
    f.stub(vs::F_060790F4);
    put_fighter(f, 2, 0, 0);
    f.put8(A + 268, 24);  // k = 3: four projectiles at 160, 224, 288, 352
    f.c.r[4] = A;
    f.run(vs::F_060B33EC);
    EXPECT_EQ(calls_to(f, k0::F_06009478).size(), 4u);
    EXPECT_EQ(calls_to(f, SOUND).size(), 2u);
    EXPECT_EQ(calls_to(f, vs::F_060790F4).size(), 2u);
    std::vector<uint32_t> copies;
    for (const call_rec &c : calls_to(f, vs::F_0607052C)) copies.push_back(c.r[5]);
    EXPECT_EQ(copies, (std::vector<uint32_t>{OBJ, OBJ + 0x400}));
    EXPECT_EQ(gt_hex(f.get32(OBJ + obj::VX)), gt_hex((uint32_t)(sine(160) * 16)));
    // The second record made has the third angle, 288. A failed allocation uses up its angle and
    // does not shift the later ones.
    EXPECT_EQ(gt_hex(f.get32(OBJ + 0x400 + obj::VX)), gt_hex((uint32_t)(sine(288) * 16)));
}

// The fan needs the first tick of frame 2; the end of the animation stands the fighter, or with the gauge
// below 0 sends it to the exhausted state.
TEST(VsKindB299C, Mode33TickAndEnd) {
    // Rows differ in one condition at a time: the right frame on a later tick, the right tick on
    // another frame, and the end with the gauge on both sides of 0. Gauge 0 still stands.
    struct Case {
        const char *name;
        uint8_t frame, end;
        int16_t timer, gauge;
        uint32_t to;
    } cases[] = {
        {"frame 2, later tick", 2, 0, 1, 0, 0}, {"frame 1, first tick", 1, 0, 0, 0, 0},
        {"end, gauge 0", 3, 1, 4, 0, STAND},    {"end, gauge -1", 3, 1, 4, -1, vs::F_0606D5E4},
        {"end, gauge 5", 3, 1, 4, 5, STAND},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        f.stub(STAND);
        f.stub(vs::F_0606D5E4);
        put_fighter(f, k.frame, k.timer, 0);
        f.put8(A + act::ANIM_END, k.end);
        f.put16(A + act::GAUGE, (uint16_t)k.gauge);
        f.c.r[4] = A;
        f.run(vs::F_060B33EC);
        EXPECT_EQ(addrs(f), k.to ? std::vector<uint32_t>{k.to} : std::vector<uint32_t>{});
        if (k.to) {
            EXPECT_EQ(f.calls[0].r[4], A);
            // PR still holds the outermost return address, so the routine has undone its own frame
            // and jumped to the callee, which returns straight to the caller.
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
        }
        f.expect_ram_only({});
    }
}

}  // namespace
