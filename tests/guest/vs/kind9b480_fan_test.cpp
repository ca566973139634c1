// VS.BIN's fighter kind 9B480: the shot fan. Sparks on the even ticks of frame 1; on frame 2 a shot
// at a random angle every sixth tick and, on the first tick, two fans of three shots; each shot with a
// sound and a burst; standing at the animation's end.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "kind9b480_cases.h"

namespace {

using namespace k9b480;

constexpr uint32_t FAN = 0x0609C24C;
constexpr uint32_t Q = vs::SPAWN_REQUEST;

using request = std::array<uint8_t, 56>;

struct rig {
    guest_fixture f{&vs_module};
    std::vector<request> sparks, bursts;  // the request at each spawner call
    std::vector<uint32_t> objects;        // the runs the allocator handed out
    std::vector<bool> full;               // allocation k finds no room
    std::vector<uint32_t> angles;         // the sine's angles

    request snap() {
        request r{};
        for (uint32_t i = 0; i < 56; ++i) r[i] = (uint8_t)f.get8(Q + i);
        return r;
    }
    rig() {
        for (uint32_t a : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0,
                           vs::F_0607052C, vs::F_0606BAF8, k0::F_060082B4})
            f.stub(a);
        f.stub(vs::F_060791C2, [this](sh2_ctx &) { sparks.push_back(snap()); });
        // The spawners leave the request alone; this one scribbles over the fields every burst writes,
        // so that each burst shows its own writes.
        f.stub(vs::F_060790F4, [this](sh2_ctx &) {
            bursts.push_back(snap());
            for (uint32_t at = 4; at < 40; at += 4) f.put32(Q + at, 0x5A5A5A5A);
            f.put16(Q + 42, 0x5A5A);
            f.put16(Q + 46, 0x5A5A);
            f.put16(Q + 50, 0x5A5A);
            f.put16(Q + 52, 0x5A5A);
            f.put16(Q + 54, 0x5A5A);
        });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [this](sh2_ctx &x) {
            size_t k = objects.size();
            x.r[0] = k < full.size() && full[k] ? 0 : O + 0x200u * (uint32_t)k;
            objects.push_back(x.r[0]);
        });
        // Synthetic sine and cosine, both signed: sine(a) = a - 500, cosine(a) = 701 - a.
        // Both leave R4 changed, as a called routine may.
        f.stub(k0::F_06009764, [this](sh2_ctx &x) {
            angles.push_back(x.r[4]);
            x.r[0] = x.r[4] - 500u;
            x.r[4] = 0xDEAD;
        });
        f.stub(k0::F_06009772, [](sh2_ctx &x) {
            x.r[0] = 701u - x.r[4];
            x.r[4] = 0xDEAD;
        });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &x) { x.r[0] = (uint32_t)((int32_t)x.r[1] % (int32_t)x.r[0]); });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &x) { x.r[0] = (uint32_t)((int32_t)x.r[1] / (int32_t)x.r[0]); });
    }
    // At x 100.0, y 200.0, depth 48.0; x scale 1.0, y scale 1.5, scale 0.75.
    void fighter(uint8_t frame, int16_t tick, uint8_t facing = 0) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)tick);
        f.put8(A + act::FACING, facing);
        f.put32(A + act::X, 0x00640000);
        f.put32(A + act::HEIGHT, 0x00C80000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::SCALE, 0x00C0);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0180);
        f.put16(A + act::DEPTH_BIAS, 10);
        f.put8(A + act::BIT, 5);
        f.put8(A + act::SAVED_SIDE, 7);
        f.put8(A + 268, 3);
        f.c.r[4] = A;
    }
    void run() {
        f.random_script({0x12345});
        f.run(FAN);
    }
};

uint32_t l32(const request &r, int at) {
    return (uint32_t)r[at] << 24 | (uint32_t)r[at + 1] << 16 | (uint32_t)r[at + 2] << 8 | r[at + 3];
}
uint32_t w16(const request &r, int at) {
    return (uint32_t)r[at] << 8 | r[at + 1];
}

// The end flag wins on every frame: standing in the same call, nothing spawned.
TEST(VsKind9B480Fan, EndFlagStands) {
    for (uint8_t frame : {1, 2, 5}) {
        SCOPED_TRACE(frame);
        rig r;
        r.fighter(frame, 0);
        r.f.put8(A + act::ANIM_END, 1);
        r.run();
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(r.f.calls[0].addr, vs::F_0606BAF8);
        EXPECT_EQ(r.f.calls[0].r[4], A);
        EXPECT_EQ(r.f.calls[0].pr, SH2_SENTINEL_PR);
        r.f.expect_ram_only({});
    }
}

// Which ticks make what: sparks on frame 1's even ticks, the random shot on frame 2's multiples of
// six, the two fans on frame 2's first tick; other frames nothing.
TEST(VsKind9B480Fan, TicksAndFrames) {
    struct row {
        const char *name;
        uint8_t frame;
        int16_t tick;
        int sparks, shots;
    };
    const row rows[] = {
        {"frame 1, tick 0", 1, 0, 3, 0},
        {"frame 1, tick 4", 1, 4, 3, 0},
        {"frame 1, tick 3", 1, 3, 0, 0},
        {"frame 1, tick -1: remainder -1", 1, -1, 0, 0},
        {"frame 2, tick 0: all seven", 2, 0, 0, 7},
        {"frame 2, tick 6: the random shot", 2, 6, 0, 1},
        {"frame 2, tick 12", 2, 12, 0, 1},
        {"frame 2, tick 5", 2, 5, 0, 0},
        {"frame 2, tick -6", 2, -6, 0, 1},
        {"frame 0", 0, 0, 0, 0},
        {"frame 3", 3, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.fighter(w.frame, w.tick);
        r.run();
        EXPECT_EQ((int)r.sparks.size(), w.sparks);
        EXPECT_EQ((int)r.objects.size(), w.shots);
        EXPECT_EQ(count(r.f, k0::F_060082B4), w.shots);
        EXPECT_EQ((int)r.bursts.size(), w.shots);
        EXPECT_EQ(count(r.f, vs::F_0606BAF8), 0);
    }
}

// The three sparks: their points by the facing, their common look, and the request's fields they leave
// as the previous request had them.
TEST(VsKind9B480Fan, Sparks) {
    struct row {
        const char *name;
        uint8_t facing;
        int16_t scale;
        uint32_t x[3];
        uint16_t look;
    };
    const row rows[] = {
        {"facing 0", 0, 0x00C0, {0x006C0000, 0x00960000, 0x003C0000}, 0x0060},
        {"facing 1", 1, 0x00C0, {0x005C0000, 0x00320000, 0x008C0000}, 0x0060},
        {"scale -3 halves toward zero", 0, -3, {0x006C0000, 0x00960000, 0x003C0000}, 0xFFFF},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.fill(Q, Q + 56, 0xEE);
        r.fighter(1, 2, w.facing);
        r.f.put16(A + act::SCALE, (uint16_t)w.scale);
        r.run();
        ASSERT_EQ(r.sparks.size(), 3u);
        const uint32_t y[3] = {0x00710000, 0x009E0000, 0x00A40000};
        const uint16_t colour[3] = {0x1840, 0x1860, 0x1860};
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            const request &q = r.sparks[k];
            EXPECT_EQ(l32(q, 4), w.x[k]);
            EXPECT_EQ(l32(q, 8), y[k]);
            EXPECT_EQ(l32(q, 12), 0x00300000u);
            EXPECT_EQ(w16(q, 42), w.look);
            EXPECT_EQ(w16(q, 46), 11u);
            EXPECT_EQ(w16(q, 50), colour[k]);
            EXPECT_EQ(q[52], 11);
            EXPECT_EQ(q[54], 0);
            EXPECT_EQ(q[55], w.facing);
            EXPECT_EQ(l32(q, 0), 0xEEEEEEEEu);
            for (int at = 16; at < 40; at += 4) EXPECT_EQ(l32(q, at), 0xEEEEEEEEu) << at;
            EXPECT_EQ(w16(q, 40), 0xEEEEu);
            EXPECT_EQ(w16(q, 48), 0xEEEEu);
        }
        EXPECT_EQ(r.f.calls.back().addr, vs::F_060791C2);
        EXPECT_EQ(r.f.calls.back().r[4], Q);
    }
}

// The first tick of frame 2: the random shot, then fan 1 and fan 2, with their angles (the fans
// mirrored by the facing, the random shot not) and each object's fields.
TEST(VsKind9B480Fan, ShotsAndFans) {
    struct shot {
        uint32_t x, y, vx, vy;
    };
    struct row {
        const char *name;
        uint8_t facing;
        std::vector<uint32_t> angles;
        shot fan1, fan2, fan2b;  // the first object of each fan, the second of fan 2
    };
    const row rows[] = {
        {"facing 0",
         0,
         {277, 160, 224, 288, 672, 736, 800},
         {0x0095AB00, 0x009D3540, 0xFFFFEAC0, 0xFFFFDE30},
         {0x003C2B00, 0x00A3F540, 0x00000AC0, 0xFFFFFE30},
         {0x003C3B00, 0x00A40D00, 0x00000EC0, 0x00000230}},
        {"facing 1",
         1,
         {277, 864, 800, 736, 352, 288, 224},
         {0x00325B00, 0x009E3D00, 0x000016C0, 0x00000A30},
         {0x008BDB00, 0x00A37D40, 0xFFFFF6C0, 0xFFFFEA30},
         {0x008BCB00, 0x00A36540, 0xFFFFF2C0, 0xFFFFE630}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.fighter(2, 0, w.facing);
        for (uint32_t k = 0; k < 7; ++k) r.f.fill(O + 0x200 * k, O + 0x200 * k + 320, 0xAB);
        r.run();
        EXPECT_EQ(r.angles, w.angles);
        ASSERT_EQ(r.objects.size(), 7u);
        for (const call_rec &c : r.f.calls) {
            if (c.addr == k0::F_06009478) {
                EXPECT_EQ(c.r[4], 176u);
                EXPECT_EQ(c.r[5], 528u);
                EXPECT_EQ(c.r[6], 3u);
                EXPECT_EQ(c.r[7], vs::F_0607C6E2);
            }
            if (c.addr == k0::F_060094F4) {
                EXPECT_EQ(c.r[4], 320u);
            }
            if (c.addr == vs::F_0607052C) {
                EXPECT_EQ(c.r[4], A);
            }
        }
        std::vector<uint32_t> setups;  // the five block set-ups' arguments, object by object
        for (const call_rec &c : r.f.calls)
            for (uint32_t a :
                 {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0})
                if (c.addr == a) setups.push_back(c.r[4]);
        ASSERT_EQ(setups.size(), 35u);
        for (uint32_t k = 0; k < 7; ++k) {
            const uint32_t o = O + 0x200 * k;
            EXPECT_EQ(std::vector<uint32_t>(setups.begin() + 5 * k, setups.begin() + 5 * k + 5),
                      (std::vector<uint32_t>{o, o + 76, o + 100, o + 120, o + 196}))
                << k;
        }
        // The random shot.
        const uint32_t s = O;
        EXPECT_EQ(r.f.get8(s + act::KIND), 1u);
        EXPECT_EQ(r.f.get8(s + act::ACTION), 7u);
        EXPECT_EQ(r.f.get8(s + act::MOTION), 4u);
        EXPECT_EQ(r.f.get16(s + obj::COLOUR), 64u);
        EXPECT_EQ(r.f.get32(s + act::X), w.facing ? 0x005C0000u : 0x006C0000u);
        EXPECT_EQ(r.f.get32(s + act::HEIGHT), 0x00710000u);
        EXPECT_EQ(r.f.get32(s + act::VX), 0xFFFFE420u);
        EXPECT_EQ(r.f.get32(s + act::VHEIGHT), 0xFFFFCB00u);
        for (uint32_t at : {act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
            EXPECT_EQ(r.f.get32(s + at), 0u);
        EXPECT_EQ(r.f.get16(s + obj::LIFE), 64u);
        // The fans' objects.
        const struct {
            uint32_t at;
            shot want;
        } fans[] = {{O + 0x200, w.fan1}, {O + 0x800, w.fan2}, {O + 0xA00, w.fan2b}};
        for (const auto &o : fans) {
            SCOPED_TRACE(o.at);
            EXPECT_EQ(r.f.get8(o.at + act::KIND), 1u);
            EXPECT_EQ(r.f.get8(o.at + act::ACTION), 7u);
            EXPECT_EQ(r.f.get8(o.at + act::MOTION), 5u);
            EXPECT_EQ(r.f.get16(o.at + obj::COLOUR), 96u);
            EXPECT_EQ(r.f.get32(o.at + act::X), o.want.x);
            EXPECT_EQ(r.f.get32(o.at + act::HEIGHT), o.want.y);
            EXPECT_EQ(r.f.get32(o.at + act::VX), o.want.vx);
            EXPECT_EQ(r.f.get32(o.at + act::VHEIGHT), o.want.vy);
            EXPECT_EQ(r.f.get32(o.at + act::VDEPTH), 0u);
            for (uint32_t at : {act::AX, act::AHEIGHT, act::MOTION_WORD})
                EXPECT_EQ(r.f.get32(o.at + at), 0x4600u);
            EXPECT_EQ(r.f.get16(o.at + obj::LIFE), 128u);
        }
        // What every shot takes from the fighter.
        for (uint32_t k = 0; k < 7; ++k) {
            const uint32_t o = O + 0x200 * k;
            SCOPED_TRACE(k);
            EXPECT_EQ(r.f.get32(o + act::DEPTH), 0x00300000u);
            EXPECT_EQ(r.f.get8(o + act::FACING), w.facing);
            EXPECT_EQ(r.f.get16(o + act::DEPTH_BIAS), 11u);
            EXPECT_EQ(r.f.get16(o + act::SCALE), 0x00C0u);
            EXPECT_EQ(r.f.get8(o + act::BIT), 5u);
            EXPECT_EQ(r.f.get8(o + act::SAVED_SIDE), 7u);
            EXPECT_EQ(r.f.get32(o + obj::PARENT), A);
            EXPECT_EQ(r.f.get8(o + act::STATUS_OBJ), 0xABu);  // not written
        }
        // Each object: its five set-ups, its attribute copy, then the sound and its burst.
        std::vector<uint32_t> order;
        for (const call_rec &c : r.f.calls)
            if (c.addr == vs::F_0606DDF4 || c.addr == vs::F_0607052C || c.addr == k0::F_060082B4 ||
                c.addr == vs::F_060790F4)
                order.push_back(c.addr == vs::F_0607052C ? c.r[5] : c.r[4]);
        ASSERT_EQ(order.size(), 28u);
        for (uint32_t k = 0; k < 7; ++k) {
            EXPECT_EQ(order[4 * k], O + 0x200 * k);
            EXPECT_EQ(order[4 * k + 1], O + 0x200 * k);
            EXPECT_EQ(order[4 * k + 2], 29u);
            EXPECT_EQ(order[4 * k + 3], Q);
        }
    }
}

// The bursts: at the new object's point, zero speeds, the object's look; 0x1840 for the random shot,
// 0x1860 for the fans.
TEST(VsKind9B480Fan, Bursts) {
    rig r;
    r.f.fill(Q, Q + 56, 0xEE);
    r.fighter(2, 0, 1);
    r.run();
    ASSERT_EQ(r.bursts.size(), 7u);
    for (uint32_t k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        const request &q = r.bursts[k];
        const uint32_t o = O + 0x200 * k;
        EXPECT_EQ(l32(q, 4), r.f.get32(o + act::X));
        EXPECT_EQ(l32(q, 8), r.f.get32(o + act::HEIGHT));
        EXPECT_EQ(l32(q, 12), 0x00300000u);
        for (int at = 16; at < 40; at += 4) EXPECT_EQ(l32(q, at), 0u) << at;
        EXPECT_EQ(w16(q, 42), 0x00C0u);
        EXPECT_EQ(w16(q, 46), 11u);
        EXPECT_EQ(w16(q, 50), k == 0 ? 0x1840u : 0x1860u);
        EXPECT_EQ(q[52], 16);
        EXPECT_EQ(q[54], 0);
        EXPECT_EQ(q[55], 1);
        EXPECT_EQ(l32(q, 0), 0xEEEEEEEEu);
        EXPECT_EQ(w16(q, 40), 0xEEEEu);
        EXPECT_EQ(w16(q, 48), 0xEEEEu);
    }
}

// A full table: the slot makes nothing (no set-up, sound or burst); the fan still steps its angle and
// never retries, the random shot is skipped for the tick.
TEST(VsKind9B480Fan, NoRoom) {
    struct row {
        const char *name;
        std::vector<bool> full;
        std::vector<uint32_t> made;  // indices of the allocations that found room
    };
    const row rows[] = {
        {"none", {true, true, true, true, true, true, true}, {}},
        {"the random shot and fan 1's first", {true, true}, {2, 3, 4, 5, 6}},
        {"fan 2's middle", {false, false, false, false, false, true}, {0, 1, 2, 3, 4, 6}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.full = w.full;
        r.fighter(2, 0);
        r.run();
        EXPECT_EQ(r.angles, (std::vector<uint32_t>{277, 160, 224, 288, 672, 736, 800}));
        EXPECT_EQ(r.objects.size(), 7u);
        EXPECT_EQ(count(r.f, vs::F_0606DDF4), (int)w.made.size());
        EXPECT_EQ(count(r.f, vs::F_0606DEB0), (int)w.made.size());
        EXPECT_EQ(count(r.f, k0::F_060082B4), (int)w.made.size());
        EXPECT_EQ(r.bursts.size(), w.made.size());
        std::vector<uint32_t> copied;
        for (const call_rec &c : r.f.calls)
            if (c.addr == vs::F_0607052C) copied.push_back((c.r[5] - O) / 0x200);
        EXPECT_EQ(copied, w.made);
    }
}

// Inner entries: the first call's delay slot (no call, the later sparks), fan 2 alone from its head
// and from its mirror, the end path's pops.
TEST(VsKind9B480Fan, InnerEntries) {
    const uint32_t saved[9] = {0x1414, 0x1313, 0x1212, 0x1111, 0x1010, 0x0909, 0x0808, 0x0600A000, 0x4D4D};
    auto frame = [&](rig &r, int words, bool locals) {
        for (int i = 0; i < words; ++i) r.f.push_arg(saved[i]);
        if (locals) r.f.c.r[15] -= 16;
        r.f.c.r[13] = A;
        r.f.c.r[14] = Q;
        r.f.c.r[8] = 528;
        r.f.c.r[9] = 16;
        r.f.c.r[10] = 256;
        r.f.c.r[11] = 0;
    };
    auto left = [&](rig &r) {
        EXPECT_EQ(r.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(r.f.c.r[14], 0x1414u);
        EXPECT_EQ(r.f.c.r[8], 0x0808u);
        EXPECT_EQ(r.f.c.macl, 0x4D4Du);
    };
    {
        SCOPED_TRACE("0609C314: spark 1's delay slot");
        rig r;
        r.fighter(1, 0);
        frame(r, 9, true);
        r.f.c.r[12] = vs::F_060791C2;
        r.f.run_raw(vs::F_0609C314);
        ASSERT_EQ(r.sparks.size(), 2u);
        EXPECT_EQ(w16(r.sparks[0], 50), 0x1860u);
        EXPECT_EQ(l32(r.sparks[0], 4), 0x00960000u);
        left(r);
    }
    for (uint32_t entry : {vs::F_0609C7D4, vs::F_0609C9E4}) {
        SCOPED_TRACE(entry == vs::F_0609C7D4 ? "0609C7D4: fan 2" : "0609C9E4: fan 2, mirrored");
        rig r;
        r.fighter(2, 0);
        frame(r, 9, true);
        r.f.put16(r.f.c.r[15] + 4, 672);
        r.f.put16(r.f.c.r[15] + 8, 0);
        r.f.c.r[12] = 672;
        r.f.run_raw(entry);
        EXPECT_EQ(r.angles, entry == vs::F_0609C7D4 ? (std::vector<uint32_t>{672, 736, 800})
                                                    : (std::vector<uint32_t>{352, 736, 800}));
        EXPECT_EQ(r.objects.size(), 3u);
        EXPECT_EQ(r.f.get32(O + act::X), entry == vs::F_0609C7D4 ? 0x003C2B00u : 0x003BDB00u);
        left(r);
    }
    // Fan 2's inner entries run fan 2's steps (its y offset, its return points) and end after it; the
    // object in R12 (R0 at the allocation's return), fan 2's first angle in the locals.
    struct inner {
        const char *name;
        uint32_t entry;
        bool places_y;
    };
    const inner inners[] = {
        {"0609C808: the allocation's return", vs::F_0609C808, true},
        {"0609C844: the fields", vs::F_0609C844, true},
        {"0609C890: the y", vs::F_0609C890, true},
        {"0609C8F0: the z speed", vs::F_0609C8F0, false},
        {"0609C9A6: the burst", vs::F_0609C9A6, false},
    };
    for (const inner &t : inners) {
        SCOPED_TRACE(t.name);
        rig r;
        r.fighter(2, 0);
        frame(r, 9, true);
        r.f.put16(r.f.c.r[15] + 0, 172);  // sine(672)
        r.f.put16(r.f.c.r[15] + 4, 672);
        r.f.put16(r.f.c.r[15] + 8, 0);
        r.f.put16(r.f.c.r[15] + 12, 29);  // cosine(672)
        r.f.c.r[12] = O + 0x1000;
        r.f.c.r[0] = O + 0x1000;
        r.f.run_raw(t.entry);
        EXPECT_EQ(r.angles, (std::vector<uint32_t>{736, 800}));
        EXPECT_EQ(r.objects.size(), 2u);
        if (t.places_y) {
            EXPECT_EQ(r.f.get32(O + 0x1000 + act::HEIGHT), 0x00A3F540u);
        }
        left(r);
    }
    struct tail {
        const char *name;
        uint32_t entry;
        int words;
        bool locals;
    };
    const tail tails[] = {
        {"0609C26E: the locals and all", vs::F_0609C26E, 9, true},
        {"0609C274: past PR", vs::F_0609C274, 7, false},
        {"0609C278: past R9", vs::F_0609C278, 5, false},
        {"0609C27C: past R11", vs::F_0609C27C, 3, false},
    };
    for (const tail &t : tails) {
        SCOPED_TRACE(t.name);
        rig r;
        frame(r, t.words, t.locals);
        r.f.c.r[2] = vs::F_0606BAF8;
        r.f.c.r[4] = 0x44;
        r.f.run_raw(t.entry);
        ASSERT_EQ(count(r.f, vs::F_0606BAF8), 1);
        EXPECT_EQ(r.f.calls[0].r[4], 0x44u);
        EXPECT_EQ(r.f.calls[0].r[15], GT_STACK_TOP);
        EXPECT_EQ(r.f.calls[0].r[14], 0x1414u);
    }
}

}  // namespace
