// A fighter kind's charged move (motion mode 33) as the stages that hold it run it at their own
// addresses: the end by the points, the charge at frame 2 (sound,
// particles on even ticks, spending, the end by a button or negative points), the glows of frames 2 and
// 3, the ring of sixteen objects at frame 4 with its gaps and the four copies' return points, and the
// entries inside the ring.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "guest/common/records.h"
#include "guest/common/stage_fighter_charge.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace fighter_charge {

inline std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

inline constexpr uint32_t A = 0x060C1000u, REQ = game::SPAWN_REQUEST;
constexpr uint32_t X = 0x01000000u, H = 0x00800000u, Z = 0x00200000u;

struct charge_rig {
    guest_fixture f;
    std::vector<uint32_t> objects;  // what the allocator hands out, in order (0 = no room)
    std::vector<uint32_t> glows;    // the description record's +4, +8 and +42 at each glow
    std::vector<uint32_t> particles;
    explicit charge_rig(const sh2_module *m) : f(m) {
        for (uint32_t s :
             {game::F_0606AA00, game::F_0606C4EC, game::F_0606D428, game::F_0606CCFC, game::F_0606CD04,
              game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4})
            f.stub(s);
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4]; });       // "sine" = the angle
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = c.r[4] + 1u; });  // "cosine" = the angle + 1
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            c.r[0] = objects.empty() ? 0u : objects.front();
            if (!objects.empty()) objects.erase(objects.begin());
        });
        f.stub(game::F_060780CA, [this](sh2_ctx &) {
            glows.insert(glows.end(), {f.get32(REQ + 4), f.get32(REQ + 8), f.get16(REQ + 42)});
        });
        f.stub(game::F_06077FFC, [this](sh2_ctx &) {
            particles.insert(particles.end(), {f.get32(REQ + 4), f.get32(REQ + 8), f.get32(REQ + 12),
                                               f.get32(REQ + 28), f.get32(REQ + 32)});
        });
        f.random_script({0x00C00005u, 7, 0x00BFFFFFu, 5, 6, 7});
        f.fill(A, A + 440, 0);
        f.put32(A + act::X, X);
        f.put32(A + act::HEIGHT, H);
        f.put32(A + act::DEPTH, Z);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x200);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.put8(A + act::STATS + 2, 3);
        f.put32(A + act::MOTION_WORD, 0x00030000);
        f.put16(A + act::GAUGE, 10);
        f.put8(A + act::FRAME, 2);
        f.c.r[4] = A;
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
};

inline void charge_end_and_charge(const sh2_module *m, uint32_t at) {
    for (int16_t points : {0, -1}) {
        charge_rig r(m);
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put16(A + act::GAUGE, (uint16_t)points);
        r.f.run(at);
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(points < 0 ? game::F_0606C4EC : game::F_0606AA00));
        EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), 0x00030000u);
    }
    struct row {
        const char *name;
        uint16_t timer, pressed;
        int16_t points;
        bool sound, particle, ends;
    };
    const row rows[] = {
        {"first tick", 0, 0, 10, true, true, false},
        {"button on the second tick waits", 1, 0x1000, 10, false, false, false},
        {"button on the third tick ends", 2, 0x0004, 10, false, true, true},
        {"other buttons do not end", 4, 0x0002, 10, false, true, false},
        {"a reset timer draws no particle", 0xFFFF, 0x0001, 10, false, false, false},
        {"no points left goes on", 3, 0, 0, false, false, false},
        {"negative points end after the tick's work", 0, 0, -1, true, true, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        charge_rig r(m);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + act::GAUGE, (uint16_t)w.points);
        r.f.run(at);
        EXPECT_EQ(r.count(k0::F_060082B4), w.sound ? 1u : 0u);
        if (w.sound) {
            EXPECT_EQ(calls_to(r.f, k0::F_060082B4)[0].r[4], 46u);
        }
        ASSERT_EQ(r.particles.size(), w.particle ? 5u : 0u);
        ASSERT_EQ(r.count(game::F_0606D428), 1u);
        EXPECT_EQ(calls_to(r.f, game::F_0606D428)[0].r[5], 1u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), gt_hex(0x00030000u + 4 * 0x2000u));
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.ends ? 3u : 2u);
        if (w.ends) {
            EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
        }
        // The glow of the frame the call ends in: frame 3's offsets once the charge ended.
        ASSERT_EQ(r.glows.size(), 3u);
        EXPECT_EQ(gt_hex(r.glows[0]), gt_hex(w.ends ? X + 0x200000u : X + 0x80000u));
        EXPECT_EQ(gt_hex(r.glows[1]), gt_hex(w.ends ? H - 0x480000u : H - 0xB00000u));
        EXPECT_EQ(r.glows[2], 0x300u / 0x100u);
        EXPECT_EQ(r.f.get16(REQ + 46), 8u);
        EXPECT_EQ(r.f.get8(REQ + 52), 11u);
        if (w.particle) {
            // Offsets 5 - 96.0, 7 - 96.0 (the draws taken modulo 192.0), and the point ahead: the centre
            // takes its height from the scale word, the point from the vertical scale.
            EXPECT_EQ(gt_hex(r.particles[0]), gt_hex(X + 0x80000u + 5u - 0x600000u));
            EXPECT_EQ(gt_hex(r.particles[1]), gt_hex(H - 0x580000u + 7u - 0x600000u));
            EXPECT_EQ(gt_hex(r.particles[2]), gt_hex(Z + 0xBFFFFFu - 0x600000u));
            EXPECT_EQ(gt_hex(r.particles[3]), gt_hex(X + 0x80000u));
            EXPECT_EQ(gt_hex(r.particles[4]), gt_hex(H - 0xB00000u));
            EXPECT_EQ(gt_hex(r.f.get32(REQ + 0)), gt_hex(A));
            EXPECT_EQ(r.f.get8(REQ + 54), 0u);  // the glow's, written after the particle's 19
        }
    }
    // Facing 1 puts the glow on the side of smaller X; frames 4 (a later tick) and 5 do nothing.
    charge_rig r(m);
    r.f.put8(A + act::FACING, 1);
    r.f.put8(A + act::FRAME, 3);
    r.f.run(at);
    ASSERT_EQ(r.glows.size(), 3u);
    EXPECT_EQ(gt_hex(r.glows[0]), gt_hex(X - 0x200000u));
    EXPECT_EQ(r.count(game::F_0606D428), 0u);
    for (auto [frame, timer] : {std::pair{4, 1}, {5, 0}}) {
        charge_rig q(m);
        q.f.put8(A + act::FRAME, (uint8_t)frame);
        q.f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        q.f.run(at);
        EXPECT_TRUE(q.f.calls.empty());
    }
}

constexpr uint32_t OBJ = 0x060C4000u;  // object n at OBJ + 0x140 n

inline void charge_ring(const sh2_module *m, uint32_t at) {
    charge_rig r(m);
    r.f.put8(A + act::FRAME, 4);
    r.f.put8(A + act::BIT, 5);
    r.f.put8(A + act::SAVED_SIDE, 6);
    for (uint32_t n = 0; n < 16; ++n) r.objects.push_back(n == 2 ? 0u : OBJ + 0x140 * n);
    r.f.fill(OBJ, OBJ + 0x140 * 16, 0xEE);
    r.f.run(at);
    ASSERT_EQ(calls_to(r.f, k0::F_060082B4).size(), 1u);
    EXPECT_EQ(calls_to(r.f, k0::F_060082B4)[0].r[4], 24u);
    ASSERT_EQ(r.count(k0::F_06009764), 16u);
    ASSERT_EQ(r.count(game::F_0606F434), 15u);  // the object at angle 128 found no room
    for (uint32_t n = 0; n < 16; ++n) {
        SCOPED_TRACE(n);
        const uint32_t o = OBJ + 0x140 * n, angle = 64 * n;
        EXPECT_EQ(calls_to(r.f, k0::F_06009764)[n].r[4], angle);
        if (n == 2) {
            EXPECT_EQ(r.f.get32(o + act::X), 0xEEEEEEEEu);
            continue;
        }
        // k = 2 x 3 = 6; X: 28.0 ahead plus k x sine; depth: Z less k x (cosine x 2).
        EXPECT_EQ(gt_hex(r.f.get32(o + act::X)), gt_hex(X + 0x1C0000u + 6 * angle));
        EXPECT_EQ(gt_hex(r.f.get32(o + act::HEIGHT)), gt_hex(H));
        EXPECT_EQ(gt_hex(r.f.get32(o + act::DEPTH)), gt_hex(Z - 6 * 2 * (angle + 1)));
        for (uint32_t off : {act::VX, act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
            EXPECT_EQ(r.f.get32(o + off), 0u) << off;
        EXPECT_EQ(r.f.get8(o + act::KIND), 0u);
        EXPECT_EQ(r.f.get8(o + act::ACTION), 72u);
        EXPECT_EQ(r.f.get8(o + act::MOTION), 6u);
        EXPECT_EQ(r.f.get16(o + act::COLOUR), 0x1840u);
        EXPECT_EQ(r.f.get16(o + act::DEPTH_BIAS), 9u);
        EXPECT_EQ(r.f.get16(o + act::SCALE), 3u);
        EXPECT_EQ(r.f.get8(o + act::BIT), 5u);
        EXPECT_EQ(r.f.get8(o + act::SAVED_SIDE), 6u);
    }
    // Each copy's return points: the sine calls and the third clear's.
    const uint32_t sine_ret[4] = {at + 0x350u, at + 0x4D2u, at + 0x660u, at + 0x7EEu};
    for (uint32_t n = 0; n < 16; ++n)
        EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_06009764)[n].pr), gt_hex(sine_ret[n % 4]));
    EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606CD3A)[1].pr), gt_hex(at + 0x512u));
    EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606CD3A)[1].r[4]), gt_hex(OBJ + 0x140 + act::BOXES));
    // The radius wraps at 16 bits: an integer part of 0x7FFF gives q = 0xFFFE, k = -2.
    charge_rig w(m);
    w.f.put8(A + act::FRAME, 4);
    w.f.put32(A + act::MOTION_WORD, 0x7FFF0000);
    w.objects = {OBJ};
    w.f.run(at);
    EXPECT_EQ(gt_hex(w.f.get32(OBJ + act::DEPTH)), gt_hex(Z + 2 * 2));
    EXPECT_EQ(w.f.get16(OBJ + act::SCALE), 0x7FFFu);
}

// The entries inside the ring that module m has (offsets past the start), each in the last pass (counter
// 15) on the object OBJ, and no more room; CHARGE_GLOW the glow's entry.
inline void charge_entries(const sh2_module *m, uint32_t at, std::initializer_list<uint32_t> from) {
    auto has = [&](uint32_t e) { return std::find(from.begin(), from.end(), e) != from.end(); };
    struct row {
        uint32_t entry;
        void (*regs)(sh2_ctx &);
        uint32_t x, depth;  // the object's X and depth after the entry
        size_t clears;      // calls of the third clear
    };
    const row rows[] = {
        {CHARGE_RADIUS,
         [](sh2_ctx &c) {
             c.r[1] = 0xFFFFu;
             c.r[3] = k0::F_0601B6A0;
         },
         X + 0x1C0000u - 2 * 128, Z + 2 * 2 * 129, 0},
        {CHARGE_DEPTH,
         [](sh2_ctx &c) {
             c.r[0] = 0x10;
             c.r[2] = A + act::DEPTH;
         },
         0xEEEEEEEEu, Z - 0x10, 0},
        {CHARGE_CLEAR3,
         [](sh2_ctx &c) {
             c.r[3] = game::F_0606CD3A;
             c.r[4] = OBJ;
         },
         X + 0x1C0000u + 6 * 129, Z - 6 * 2 * 128, 1},  // copy 2: the slots swapped
        {CHARGE_PLACE,
         [](sh2_ctx &c) {
             c.r[0] = 187;
             c.r[2] = 1;
             c.r[3] = 0x1C00;
             c.r[4] = 0x10003u;
         },
         X - 0x1C0000u + 3 * 128, Z - 3 * 2 * 129, 0},
        {CHARGE_STATS,
         [](sh2_ctx &c) {
             c.r[3] = game::F_0606F434;
             c.r[5] = OBJ;
         },
         0xEEEEEEEEu, 0xEEEEEEEEu, 0},
        {CHARGE_LAST_SPEED, [](sh2_ctx &c) { c.r[0] = act::AX; }, 0xEEEEEEEEu, 0xEEEEEEEEu, 0},
        {CHARGE_FACING,
         [](sh2_ctx &c) {
             c.r[0] = 187;
             c.r[1] = A + act::MOTION_WORD;
         },
         0xEEEEEEEEu, 0xEEEEEEEEu, 0},
        // Copy 1 from its place (the facing read here), past its +259; copy 2 past its first block.
        {CHARGE_FIRST_PLACE,
         [](sh2_ctx &c) {
             c.r[3] = 0x1C00;
             c.r[4] = 0x10003u;
         },
         X + 0x1C0000u + 3 * 128, Z - 3 * 2 * 129, 0},
        {CHARGE_FIRST_SIDE,
         [](sh2_ctx &c) {
             c.r[0] = 259;
             c.r[5] = OBJ;
         },
         0xEEEEEEEEu, 0xEEEEEEEEu, 0},
        {CHARGE_SECOND_BLOCKS, [](sh2_ctx &c) { c.r[4] = OBJ; }, X + 0x1C0000u + 6 * 129, Z - 6 * 2 * 128, 1},
        // Copy 4: the colour word on (q = 3.0 x 512 / 256); the radius factor from R1 (-2); R0 = 256 taken
        // as the X quotient with the centre in R3; the depth term from R0 = the cosine 0x10; the speeds.
        {CHARGE_LAST_COLOUR,
         [](sh2_ctx &c) {
             c.r[0] = 263;
             c.r[3] = 6;
         },
         X + 0x1C0000u + 6 * 128, Z - 6 * 2 * 129, 0},
        {CHARGE_LAST_RADIUS,
         [](sh2_ctx &c) {
             c.r[1] = 0xFFFFFFFFu;
             c.r[3] = k0::F_0601B6A0;
         },
         X + 0x1C0000u - 2 * 128, Z + 2 * 2 * 129, 0},
        {CHARGE_LAST_X,
         [](sh2_ctx &c) {
             c.r[3] = 0x00A00000u;
             c.r[4] = 0x10003u;
         },
         0x00A00000u + 3 * 256, Z - 3 * 2 * 129, 0},
        {CHARGE_LAST_DEPTH,
         [](sh2_ctx &c) {
             c.r[0] = 0xFFFF0010u;
             c.r[1] = act::SCALE_Y;
             c.r[4] = 0x10003u;
         },
         0xEEEEEEEEu, Z - 3 * 32, 0},
        {CHARGE_LAST_SPEEDS, [](sh2_ctx &c) { c.r[1] = A + act::MOTION_WORD; }, 0xEEEEEEEEu, 0xEEEEEEEEu, 0},
    };
    for (const row &w : rows) {
        if (!has(w.entry)) continue;
        SCOPED_TRACE(w.entry);
        charge_rig r(m);
        r.f.fill(OBJ, OBJ + 0x140, 0xEE);
        for (int k = 0; k < 9; ++k) r.f.push_arg(0x0A000000u + k);
        for (uint32_t v : {0u, 0u, 15u << 16, 128u << 16}) r.f.push_arg(v);  // +12, +8, counter, angle
        r.f.c.r[14] = A;
        r.f.c.r[8] = 72;
        r.f.c.r[9] = 528;
        r.f.c.r[10] = 0x1840;
        r.f.c.r[11] = OBJ;
        r.f.c.r[12] = 0;
        r.f.c.r[13] = 256;
        r.f.put16(r.f.c.r[15] + 8, 128);  // the sine and cosine of the angle
        r.f.put16(r.f.c.r[15] + 12, 129);
        w.regs(r.f.c);
        r.f.run_raw(at + w.entry);
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::DEPTH)), gt_hex(w.depth));
        EXPECT_EQ(r.count(game::F_0606CD3A), w.clears);
        const bool past_speeds =
            w.entry == CHARGE_STATS || w.entry == CHARGE_FACING || w.entry == CHARGE_FIRST_SIDE;
        EXPECT_EQ(r.f.get32(OBJ + act::AX), past_speeds ? 0xEEEEEEEEu : 0u);
        if (w.entry == CHARGE_LAST_SPEEDS) {
            EXPECT_EQ(r.f.get32(OBJ + act::VX), 0u);
            EXPECT_EQ(r.f.get32(OBJ + obj::VDEPTH), 0xEEEEEEEEu) << "cleared before the entry";
        }
        if (w.entry == CHARGE_LAST_COLOUR) {
            EXPECT_EQ(r.f.get16(OBJ + obj::COLOUR), 0x1840u);
        }
        ASSERT_GE(r.count(game::F_0606F434), 1u);
        EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606F434)[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606F434)[0].r[5]), gt_hex(OBJ));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A000000");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        if (w.entry == CHARGE_FACING) {
            EXPECT_EQ(r.f.get8(OBJ + obj::FACING), 0u);
            EXPECT_EQ(r.f.get16(OBJ + act::DEPTH_BIAS), 9u);
            EXPECT_EQ(r.f.get16(OBJ + act::SCALE), 3u) << "the charge 3.0 at scale 1.0";
            EXPECT_EQ(r.count(k0::F_06009764), 2u) << "copies 3 and 4 before the counter's test";
        }
    }
    if (!has(CHARGE_GLOW)) return;
    // The glow's entry with R0 = 2 keeps the offsets already in the record.
    charge_rig g(m);
    for (int k = 0; k < 13; ++k) g.f.push_arg(0);
    g.f.put32(REQ + 4, 0x1234);
    g.f.c.r[14] = A;
    g.f.c.r[10] = 0x1840;
    g.f.c.r[11] = REQ;
    g.f.c.r[12] = 0;
    g.f.c.r[13] = 256;
    g.f.c.r[0] = 2;
    g.f.run_raw(at + CHARGE_GLOW);
    ASSERT_EQ(g.glows.size(), 3u);
    EXPECT_EQ(g.glows[0], 0x1234u);
    EXPECT_EQ(g.f.get32(REQ + 12), Z);
}

}  // namespace fighter_charge
