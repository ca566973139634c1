// Fighter kind A's motion mode 28, the charge: its end by the button or the animation with the release
// of the variant, and a charging sub-step's objects, trails and growth.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"

namespace {

// Runs the charge routine on a made-up actor and records what it asks for: objects through one
// request block, trails through another, and the release routines as stubbed calls. The rig starts
// with the button held and the animation running, which is the charging case, and each test
// changes only what it needs. Expected positions are computed from the actor's place, facing,
// scale and charge. The stubs copy a request when it is made, because its block is filled again
// for the next one.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t REQ = game::SPAWN_REQUEST, FX = game::EFFECT_REQUEST;

struct charge_rig {
    guest_fixture f{&st12vs_module};
    struct object {
        uint32_t x, y, depth;
        int16_t size;
        uint16_t bias;
        uint8_t action;
    };
    struct trail {
        uint32_t x0, y0, x1, y1;
        uint16_t kind;
    };
    std::vector<object> spawned;
    std::vector<trail> trails;
    charge_rig() {
        st12vs_runtime(f);
        // The low ten bits of 0x12345500 are 0x100, a quarter of the 0x400 steps in a circle.
        f.stub(k0::F_06012336, [](sh2_ctx &c) { c.r[0] = 0x12345500u; });  // angle 0x100 (a quarter)
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Both circle stubs answer 0 for other angles, so a wrongly masked draw would leave the
        // spark at the centre and fail the position checks.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4] == 0x100 ? 0x1000u : 0; });
        // This is -0x400: nonzero and opposite in sign to the other stub, so the spark moves on
        // both axes and a wrong sign shows.
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = c.r[4] == 0x100 ? 0xFFFFFC00u : 0; });
        f.stub(game::F_060780CA, [this](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(REQ));
            spawned.push_back({f.get32(REQ + 4), f.get32(REQ + 8), f.get32(REQ + 12),
                               (int16_t)f.get16(REQ + 42), (uint16_t)f.get16(REQ + 46),
                               (uint8_t)f.get8(REQ + 52)});
            EXPECT_EQ(f.get16(REQ + 50), 0x18A0u);
            EXPECT_EQ(f.get8(REQ + 55), f.get8(A + act::FACING));
            c.r[0] = 0;  // a failed spawn changes nothing
        });
        f.stub(game::F_0606F9C2, [this](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(FX));
            EXPECT_EQ(f.get16(FX + 26), 4u);
            trails.push_back({f.get32(FX + 0), f.get32(FX + 4), f.get32(FX + 12), f.get32(FX + 16),
                              (uint16_t)f.get16(FX + 24)});
        });
        // The releases are only recorded, so nothing they might do to the actor mixes with the
        // checks.
        for (uint32_t a : {st12vs::F_0609C9A8, st12vs::F_0609C9CA}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00600000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::DEPTH_BIAS, 0x20);
        f.put16(A + act::HELD, 0x0004);
    }
    void run() {
        f.c.r[4] = A;
        f.run(st12vs::F_0609D0FA);
    }
};

// The end: the release charge and the release of variant 0 or 1, by a tail call; other variants keep
// charging.
TEST(St12vsKindACharge, EndAndRelease) {
    struct row {
        const char *name;
        uint8_t end;
        uint16_t held;
        uint32_t variant, release;
        size_t objects;
    };
    const row rows[] = {
        {"the button up, variant 0", 0, 0, 0, st12vs::F_0609C9A8, 0},
        {"the animation's end, variant 1", 1, 4, 1, st12vs::F_0609C9CA, 0},
        {"the button up, variant 2: still charging", 0, 0, 2, 0, 2},
        {"held and running: charging", 0, 4, 0, 0, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        charge_rig r;
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put16(A + act::HELD, w.held);
        r.f.put32(A + 152, w.variant);
        r.f.put32(A + act::MOTION_WORD, 6);
        r.f.put32(A + 148, 9);
        r.run();
        // Variant 2 counts as ended too: its word at +148 becomes 0x46, yet no release is called
        // and the sub-step goes on charging.
        const bool ended = w.end == 1 || w.held == 0;
        EXPECT_EQ(r.f.get32(A + 148), ended ? 0x46u : 9u);
        EXPECT_EQ(r.spawned.size(), w.objects);
        // The charge grows by 2 only on a sub-step that spawns; a release leaves it at 6.
        EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), w.objects ? 8u : 6u);
        if (w.release) {
            // The release must be the sole call, so no object or trail is requested on the way
            // out.
            ASSERT_EQ(r.f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.release));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        }
    }
    // Off frame 0 nothing is spawned and the charge stays.
    charge_rig o;
    o.f.put8(A + act::FRAME, 1);
    o.run();
    EXPECT_TRUE(o.f.calls.empty());
    EXPECT_EQ(o.f.get32(A + act::MOTION_WORD), 0u);
}

// A charging sub-step: the charge object, the spark on the circle, the four trails, by facing and scale.
TEST(St12vsKindACharge, ObjectsAndTrails) {
    struct row {
        uint8_t facing;
        uint16_t scale;
        uint32_t charge;
    };
    const row rows[] = {{0, 0x100, 0x200}, {1, 0x100, 0x200}, {1, 0x180, 0x100}};
    for (const row &w : rows) {
        SCOPED_TRACE(testing::Message() << +w.facing << " " << w.scale);
        charge_rig r;
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::SCALE, w.scale);
        r.f.put32(A + act::MOTION_WORD, w.charge);
        r.run();
        // Maps facing 0 and 1 to -1 and +1.
        const int32_t dir = 2 * w.facing - 1;
        // The point lies 38.0 from the actor at scale 0x100. Facing 1 gives 0x00DA0000 and facing
        // 0 gives 0x01260000; at scale 0x180 the distance grows to 57.0.
        const uint32_t px = 0x01000000u - (uint32_t)((int32_t)w.scale * dir * 0x2600);
        const uint32_t ph = 0x00800000u - w.scale * 0x2800u;
        // Scale 0x100 stands for 1.0, so charge 0x200 stays 0x200, while charge 0x100 at scale
        // 0x180 becomes 0x180.
        const int32_t size = (int32_t)(w.charge * w.scale) / 256;
        ASSERT_EQ(r.spawned.size(), 2u);
        EXPECT_EQ(r.spawned[0].action, 11u);
        EXPECT_EQ(gt_hex(r.spawned[0].x), gt_hex(px)) << (w.facing ? "to the left" : "to the right");
        EXPECT_EQ(gt_hex(r.spawned[0].y), gt_hex(ph));
        EXPECT_EQ(r.spawned[0].size, size);
        // One less than the actor's own bias of 0x20, which the spark below keeps unchanged.
        EXPECT_EQ(r.spawned[0].bias, 0x1Fu);
        EXPECT_EQ(r.spawned[1].action, 9u);
        // With size 0x200 this is 0x200 * 8 * 256 = 0x00100000, or 16.0 to the side. The height
        // takes the other factor, -2, and so ends 4.0 lower on the screen.
        EXPECT_EQ(gt_hex(r.spawned[1].x), gt_hex(px + (uint32_t)(size * (0x1000 / 512) * 256)));
        EXPECT_EQ(gt_hex(r.spawned[1].y), gt_hex(ph - (uint32_t)(size * (-0x400 / 512) * 256)));
        EXPECT_EQ(r.spawned[1].bias, 0x20u);
        EXPECT_EQ(gt_hex(r.spawned[1].depth), "00600000");
        // Half a trail's length: size 0x200 gives 0x00200000, 32.0 to each side of the point.
        const uint32_t d = (uint32_t)size * 0x1000u;
        ASSERT_EQ(r.trails.size(), 4u);
        EXPECT_EQ(r.trails[0].kind, 0x18A2u);
        EXPECT_EQ(r.trails[1].kind, 0x18A4u);
        EXPECT_EQ(r.trails[2].kind, 0x18A2u);
        EXPECT_EQ(r.trails[3].kind, 0x18A4u);
        // The first pair of trails runs level through the point and the second pair upright, each
        // pair once in either kind.
        for (int k : {0, 1}) {
            EXPECT_EQ(gt_hex(r.trails[k].x0), gt_hex(px + d));
            EXPECT_EQ(gt_hex(r.trails[k].x1), gt_hex(px - d));
            EXPECT_EQ(gt_hex(r.trails[k].y0), gt_hex(ph));
            EXPECT_EQ(gt_hex(r.trails[k + 2].x0), gt_hex(px));
            EXPECT_EQ(gt_hex(r.trails[k + 2].y0), gt_hex(ph - d));
            EXPECT_EQ(gt_hex(r.trails[k + 2].y1), gt_hex(ph + d));
        }
        // The size above comes from the charge before this step, so the growth must follow the
        // spawns.
        EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), w.charge + 2);
        EXPECT_EQ(st12vs_calls_to(r.f, k0::F_06009764).at(0).r[4], 0x100u) << "the angle: the low ten bits";
    }
}

// The inner entries, each with the routine's frame: the charge object's rest, the spark, the trails.
TEST(St12vsKindACharge, InnerEntries) {
    struct row {
        uint32_t entry;
        size_t objects, trails;
    };
    // The further in the entry lies, the less is left: the last one starts after both objects and
    // the level pair of trails.
    const row rows[] = {{0x0609D1E8, 2, 4}, {0x0609D24C, 1, 4}, {0x0609D2FA, 0, 2}};
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        charge_rig r;
        // Pushed in the order the routine saves them: R14 to R9, then the return address and MACL,
        // which are checked at the end.
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 0x10u, 0x20u}) r.f.push_arg(0xA5A50000u + v);
        // The guest is big-endian, so a halfword read at the stack pointer gives 0x1000.
        r.f.push_arg(0x10000000u);  // the sine's halfword
        r.f.put32(A + act::MOTION_WORD, 0x100);
        r.f.c.r[14] = A, r.f.c.r[13] = REQ, r.f.c.r[12] = 256, r.f.c.r[11] = 0x00400000,
        r.f.c.r[10] = 0x00500000;
        if (w.entry == 0x0609D1E8) r.f.c.r[0] = 52, r.f.c.r[3] = 11;
        if (w.entry == 0x0609D24C)
            r.f.c.r[3] = k0::F_0601B6A0, r.f.c.r[4] = 0x200, r.f.c.r[1] = 0x1000, r.f.c.r[5] = 0xFFFFFC00u;
        if (w.entry == 0x0609D2FA)
            r.f.c.r[9] = game::F_0606F9C2, r.f.c.r[12] = FX, r.f.c.r[0] = 42, r.f.c.r[2] = 0x00500000,
            r.f.c.r[3] = 3;
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.spawned.size(), w.objects);
        EXPECT_EQ(r.trails.size(), w.trails);
        if (w.entry == 0x0609D1E8) {
            EXPECT_EQ(r.spawned[0].action, 11u);
        }
        if (w.entry == 0x0609D2FA) {
            // Here R3 holds the size and R2 the height: 0x00500000 - 3 * 0x1000 = 0x004FD000.
            EXPECT_EQ(gt_hex(r.trails[0].y0), gt_hex(0x00500000u - 3 * 0x1000u));
        }
        // The charge still grows from each entry, so the growth lies after the last trail.
        EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), 0x102u);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50010");
        EXPECT_EQ(gt_hex(r.f.c.macl), "A5A50020");
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A5000E");
    }
}

}  // namespace
