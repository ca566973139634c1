// Kind 37CC entered inside its held modes and control (ST021.BIN's fighter kind D, 0x62C4 lower): each entry
// works from the registers and frame it is given, runs none of the steps before it, and leaves through the
// routine's own exit with the caller's registers back.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "guest/st271/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u, B = 0x060C2000u, P = 0x060C3000u;
constexpr uint32_t Q = game::SPAWN_REQUEST, E = game::EFFECT_REQUEST;

// The caller's value of save code n, as pushed in the frame.
uint32_t saved(uint8_t n) {
    return 0x0600E000u + 4u * n;
}

// One run inside a frame: the saves pushed with the caller's values, then `locals` zero words; after the
// run the frame must be gone and every save back.
struct inside {
    guest_fixture f{&st271_module};
    sh2_saves s;
    uint32_t sp = 0;
    inside(const sh2_saves &saves, int locals) : s(saves) {
        f.fill(A, A + 448, 0);
        f.fill(B, B + 448, 0x55);
        f.fill(P, P + 32, 0);
        f.put32(A + act::PARAMS, P);
        sp = f.c.r[15];
        for (int k = 0; k < s.n; ++k) f.push_arg(saved(s.code[k]));
        for (int k = 0; k < locals; ++k) f.push_arg(0);
        for (int k = 8; k < 15; ++k) f.c.r[k] = 0xA5A50000u + k;
    }
    void stubs(std::initializer_list<uint32_t> addrs) {
        for (uint32_t a : addrs) f.stub(a);
    }
    // Runs the module's entry; it must come back to the caller's PR with the frame popped.
    void run(uint32_t entry) {
        const uint32_t next = f.run_raw(entry);
        EXPECT_EQ(gt_hex(next), gt_hex(saved(SH2_PR)));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        for (int k = 0; k < s.n; ++k) {
            if (s.code[k] < 15) {
                EXPECT_EQ(gt_hex(f.c.r[s.code[k]]), gt_hex(saved(s.code[k]))) << "R" << (int)s.code[k];
            }
        }
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
    std::vector<call_rec> calls_to(uint32_t a) const {
        std::vector<call_rec> v;
        for (const call_rec &c : f.calls)
            if (c.addr == a) v.push_back(c);
        return v;
    }
};

// The burst modes' random draws and reductions, the spawns recorded (X, height).
struct draws {
    std::vector<std::pair<uint32_t, uint32_t>> spawns;
    int n = 0;
    void stub(inside &r) {
        r.f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = 0x100u + (uint32_t)n++; });
        r.f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        r.f.stub(k0::F_0601BBE0, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] / c.r[0] : 0; });
        r.f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        r.f.stub(game::F_06077FFC, [this, &r](sh2_ctx &) {
            spawns.push_back({r.f.get32(Q + 4), r.f.get32(Q + 8)});
        });
        r.stubs({k0::F_060082B4, game::F_0606AA00, game::F_0606C528});
    }
};

// Mode 26 past its end test: the end flag is not looked at again; the shift of frame 1 tick 0 and no
// burst. Mode 27 at its hand-over: standing, R4 the actor, by a tail jump.
TEST(St271Kind37ccEntries, Mode26BodyAndMode27End) {
    inside r(st021::SAVES_060A24DC, 2);
    r.f.put8(A + act::ANIM_END, 1), r.f.put8(A + act::FRAME, 1), r.f.put16(A + act::FRAME_TIMER, 0);
    r.f.put32(A + act::X, 0x01000000), r.f.put32(A + act::VX, 0x00600000);
    r.stubs({game::F_0606AA00});
    r.f.c.r[13] = A;
    r.run(0x0609C24Cu);
    EXPECT_TRUE(r.f.calls.empty()) << "no hand-over from inside the body";
    EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "01600000");

    inside e(st021::SAVES_060A24DC, 2);
    e.stubs({game::F_0606AA00});
    e.f.c.r[4] = A;
    e.run(0x0609C3CCu);
    ASSERT_EQ(e.called(), std::vector<uint32_t>{game::F_0606AA00});
    EXPECT_EQ(gt_hex(e.f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(e.f.calls[0].pr), gt_hex(saved(SH2_PR))) << "a tail jump";
}

// Mode 27 at its burst test: the frame number comes from R4, not the record, and the depth step before it
// does not run.
TEST(St271Kind37ccEntries, Mode27BurstTestFromR4) {
    const struct {
        const char *name;
        uint32_t r4;
        uint8_t frame;
        uint16_t timer;
        size_t spawns;
    } rows[] = {
        {"R4 = 0, timer 0, the record on frame 1: a burst", 0, 1, 0, 6},
        {"R4 = 2, the record on frame 1 tick 16: nothing", 2, 1, 16, 0},
        {"R4 = 1, tick 16: a burst", 1, 0, 16, 6},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        inside r(st021::SAVES_060A24DC, 2);
        draws d;
        d.stub(r);
        r.f.put8(A + act::FRAME, w.frame), r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put32(A + act::DEPTH, 0x00100000), r.f.put32(A + act::MOTION_WORD, 0x00440000);
        r.f.c.r[13] = A, r.f.c.r[4] = w.r4;
        r.run(0x0609C430u);
        EXPECT_EQ(d.spawns.size(), w.spawns);
        EXPECT_EQ(r.calls_to(k0::F_060082B4).size(), w.spawns ? 1u : 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::DEPTH)), "00100000") << "the depth step lies before the entry";
    }
}

// Mode 16's low burst at an object's height remainder: the remainder of R1 by R0 as given, that object
// and the ones the counter leaves, the sound, then the second burst's frame test.
TEST(St271Kind37ccEntries, Mode16LowBurstAtTheRemainder) {
    inside r(st021::SAVES_060A24DC, 3);
    draws d;
    d.stub(r);
    r.f.put32(A + act::X, 0x01000000), r.f.put32(A + act::HEIGHT, 0x00500000);
    r.f.put32(P + 24, 0x00300000), r.f.put32(P + 28, 0x00100000);
    r.f.put8(A + act::FRAME, 0);
    r.f.put32(r.f.c.r[15], 2);         // two objects left
    r.f.put32(r.f.c.r[15] + 8, 0x40);  // this object's X draw
    r.f.c.r[1] = 0x1234, r.f.c.r[0] = 0x1000;
    r.f.c.r[8] = 0xFFFF0000u, r.f.c.r[9] = 0x1880, r.f.c.r[10] = k0::F_06012336, r.f.c.r[11] = k0::F_0601BBBC;
    r.f.c.r[12] = 0, r.f.c.r[13] = A, r.f.c.r[14] = Q;
    r.run(0x0609C624u);
    ASSERT_FALSE(r.f.calls.empty());
    EXPECT_EQ(r.f.calls[0].addr, k0::F_0601B86C) << "the remainder first";
    EXPECT_EQ(r.f.calls[0].r[1], 0x1234u);
    EXPECT_EQ(r.f.calls[0].r[0], 0x1000u);
    ASSERT_EQ(d.spawns.size(), 2u);
    EXPECT_EQ(gt_hex(d.spawns[0].first), gt_hex(0x01000000u + 0x40 - 0x00300000));
    EXPECT_EQ(gt_hex(d.spawns[0].second), gt_hex(0x00500000u - 0x234));
    EXPECT_EQ(d.n, 1 + 3) << "the spare draw of this object, then the next object's three";
    const auto sounds = r.calls_to(k0::F_060082B4);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].r[4], 51u);
}

// Mode 28's vertical pair: from R11, R2 and R10 and the size in R3 through the routine in R9 on the
// request in R12, twice; the charge grows by 2; no object is spawned.
TEST(St271Kind37ccEntries, Mode28VerticalPair) {
    inside r(st021::SAVES_060A2AC2, 1);
    std::vector<std::vector<uint32_t>> lines;
    r.f.stub(game::F_0606F9C2, [&](sh2_ctx &c) {
        std::vector<uint32_t> v;
        for (uint32_t off = 0; off < 24; off += 4) v.push_back(r.f.get32(c.r[4] + off));
        v.push_back(r.f.get16(c.r[4] + 24));
        v.push_back(r.f.get16(c.r[4] + 26));
        v.push_back(c.r[4]);
        lines.push_back(v);
        c.r[4] = 0;  // the line routine leaves R4 changed
    });
    r.f.put32(A + act::DEPTH, 0x00070000), r.f.put32(A + act::MOTION_WORD, 10);
    r.f.c.r[0] = 42, r.f.c.r[3] = 3, r.f.c.r[2] = r.f.c.r[10] = 0x00500000, r.f.c.r[11] = 0x00800000;
    r.f.c.r[9] = game::F_0606F9C2, r.f.c.r[12] = E, r.f.c.r[13] = Q, r.f.c.r[14] = A;
    r.run(0x0609C9FEu);
    ASSERT_EQ(r.called(), (std::vector<uint32_t>{game::F_0606F9C2, game::F_0606F9C2}));
    const std::vector<uint32_t> a = {
        0x00800000, 0x00500000 - 0x3000, 0x00070000, 0x00800000, 0x00500000 + 0x3000, 0x00070000, 0x18A2, 4,
        E};
    EXPECT_EQ(lines[0], a);
    EXPECT_EQ(lines[1][6], 0x18A4u);
    EXPECT_EQ(lines[1][8], E) << "the request again for the second line";
    EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), 12u);
}

// Mode 29's projectile past its first clear (R13 the block): the other four clears, its fields, the
// hand-over and the sound, with no allocation and no first clear again.
TEST(St271Kind37ccEntries, Mode29ProjectilePastItsFirstClear) {
    inside r(st021::SAVES_060A302C, 1);
    r.stubs({game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434,
             k0::F_060082B4});
    r.f.put32(A + act::X, 0x01000000), r.f.put32(A + act::AX, 0x50), r.f.put16(A + act::SCALE_X, 0x100);
    r.f.put8(A + act::FACING, 0), r.f.put32(A + act::DEPTH, 0x00220000);
    r.f.c.r[4] = r.f.c.r[13] = B, r.f.c.r[14] = A;
    r.run(0x0609CCB0u);
    EXPECT_EQ(r.called(), (std::vector<uint32_t>{game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                                 game::F_0606CDB8, game::F_0606F434, k0::F_060082B4}));
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(B + 76));
    EXPECT_EQ(gt_hex(r.f.get32(B + act::X)), gt_hex(0x01000000u + (0x50u * 0x100u << 8)));
    EXPECT_EQ(r.f.get32(B + act::HEIGHT), 0u);
    EXPECT_EQ(r.f.get16(B + act::COLOUR), 0x1850u);
    EXPECT_EQ(r.f.get16(B + act::MODE_TIMER), 64u);
    EXPECT_EQ(gt_hex(r.f.get32(B + 8)), gt_hex(A));
    EXPECT_EQ(r.f.calls.back().r[4], 0x20u);
}

// Mode 30's debris from its description bytes: six pieces from R8 to R10, the sound, then the shot's
// tick test (here tick 0: none); the flash before it is not made again.
TEST(St271Kind37ccEntries, Mode30DebrisOnly) {
    inside r(st021::SAVES_060A302C, 1);
    int n = 0;
    r.f.stub(k0::F_06012336, [&](sh2_ctx &c) { c.r[0] = (uint32_t)(n++ * 100); });
    r.f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    r.stubs({game::F_06077FFC, k0::F_060082B4, k0::F_060094F4, k0::F_06009478});
    r.f.fill(Q, Q + 56, 0xAB);
    r.f.put16(A + act::SCALE, 0x100), r.f.put16(A + act::DEPTH_BIAS, 0x10);
    r.f.put8(A + act::FRAME, 1), r.f.put16(A + act::FRAME_TIMER, 0);
    r.f.c.r[0] = 52, r.f.c.r[2] = 1, r.f.c.r[3] = 22, r.f.c.r[8] = game::F_06077FFC, r.f.c.r[9] = 0xFF;
    r.f.c.r[10] = 384, r.f.c.r[13] = Q, r.f.c.r[14] = A;
    r.run(0x0609CE74u);
    EXPECT_EQ(r.calls_to(game::F_06077FFC).size(), 6u);
    EXPECT_EQ(n, 12);
    const auto sounds = r.calls_to(k0::F_060082B4);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].r[4], 0x28u);
    EXPECT_TRUE(r.calls_to(k0::F_06009478).empty()) << "no shot on tick 0";
    EXPECT_EQ(r.f.get8(Q + 52), 22u);
    EXPECT_EQ(r.f.get8(Q + 54), 1u);
    EXPECT_EQ(r.f.get16(Q + 46), 0x11u);
    EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), "ABABABAB") << "the flash's position is not written again";
    // The last piece: r = 1000 % 384 = 232 -> +16 = (232 - 192) * 256; 1100 & 0xFF = 0x4C -> +20.
    EXPECT_EQ(gt_hex(r.f.get32(Q + 16)), gt_hex(40u * 0x100u));
    EXPECT_EQ(gt_hex(r.f.get32(Q + 20)), gt_hex(0u - 0x4Cu * 0x100u));
    EXPECT_EQ(r.f.get32(Q + 32), 0x1000u);
}

// Modes 32 and 33 inside their set-up: mode 32 from its +263 store (R0, R2), mode 33 from its +120 clear;
// neither allocates nor clears what came before.
TEST(St271Kind37ccEntries, ShotSetUpsPartWay) {
    inside r(st021::SAVES_060A34D2, 0);
    r.f.stub_ret(k0::F_06012336, 40);
    r.f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    r.stubs({game::F_0606F434, k0::F_060082B4, game::F_06077FFC});
    r.f.put16(A + act::SCALE_Y, 0x100);
    r.f.c.r[0] = 263, r.f.c.r[2] = 4, r.f.c.r[13] = A, r.f.c.r[14] = B;
    r.run(0x0609D2FAu);
    EXPECT_EQ(r.called(), (std::vector<uint32_t>{k0::F_06012336, k0::F_0601B86C, game::F_0606F434,
                                                 k0::F_060082B4, game::F_06077FFC}));
    EXPECT_EQ(r.f.get8(B + act::MOTION), 4u);
    EXPECT_EQ(r.f.get8(B + act::KIND), 0x55u) << "written before the entry";
    EXPECT_EQ(r.f.get16(B + act::COLOUR), 0x40u);
    EXPECT_EQ(gt_hex(r.f.get32(B + act::HEIGHT)), gt_hex(0u - (48u * 0x100u << 8)));
    EXPECT_EQ(r.f.calls[3].r[4], 29u);

    inside p(st021::SAVES_060A371C, 0);
    p.stubs({game::F_0606CD5C, game::F_0606CDB8, k0::F_060082B4});
    p.f.put32(A + act::AX, 1), p.f.put32(A + act::X, 0x01000000);
    p.f.c.r[13] = A, p.f.c.r[14] = B;
    p.run(0x0609D4C8u);
    EXPECT_EQ(p.called(), (std::vector<uint32_t>{game::F_0606CD5C, game::F_0606CDB8, k0::F_060082B4}));
    EXPECT_EQ(gt_hex(p.f.calls[0].r[4]), gt_hex(B + 120));
    EXPECT_EQ(p.f.get8(B + act::KIND), 0u);
    EXPECT_EQ(p.f.get8(B + act::ACTION), 70u);
    EXPECT_EQ(p.f.get8(B + act::MOTION), 20u);
    EXPECT_EQ(gt_hex(p.f.get32(B + act::X)), gt_hex(0x01000000u + 0x00A00000u));
    EXPECT_EQ(p.f.calls.back().r[4], 31u);
}

// The control task at its end test (the state from R0 against R4) and past it (the event byte from R1);
// the decision's exit.
TEST(St271Kind37ccEntries, ControlTaskAndDecisionExit) {
    constexpr uint32_t R = 0x060C4000u;
    const struct {
        const char *name;
        uint32_t entry, r0, r1;
        bool ends, cleared;
    } rows[] = {
        {"end test, R0 = 0 and the actor gone: ends", 0x0609DAD0u, 0, 0, true, false},
        {"end test, R0 = 48: no end, pads cleared", 0x0609DAD0u, 48, 0, false, true},
        {"past it, R1 = 0: pads cleared", 0x0609DAF0u, 0, 0, false, true},
        {"past it, R1 = 1: nothing", 0x0609DAF0u, 0, 1, false, false},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        inside r(st021::SAVES_060A3D82, 0);
        r.stubs({k0::F_060093FA});
        r.f.fill(R, R + 32, 0);
        r.f.put32(R + 8, A);
        r.f.put16(A + act::HELD, 0x80), r.f.put16(A + act::PRESSED, 1), r.f.put16(A + act::CHANGED, 2);
        r.f.c.r[14] = R, r.f.c.r[13] = A, r.f.c.r[0] = w.r0, r.f.c.r[4] = 48, r.f.c.r[1] = w.r1;
        r.f.c.r[12] = 0;
        r.run(w.entry);
        EXPECT_EQ(r.called(), w.ends ? std::vector<uint32_t>{k0::F_060093FA} : std::vector<uint32_t>{});
        EXPECT_EQ(r.f.get16(R + 2), w.ends ? 49u : 0u);
        EXPECT_EQ(r.f.get16(A + act::HELD), w.cleared ? 0u : 0x80u);
    }

    inside d(st021::SAVES_060A3E82, 2);
    d.run(0x0609DEA8u);
    EXPECT_TRUE(d.f.calls.empty());
}

}  // namespace
