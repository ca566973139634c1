// Listed entries of TVS.BIN's fighter routines that lie inside a piece of a held routine (a run of field
// stores, a read of the frame, a test) with no call, draw or store of another value before them in it:
// each runs its piece from the piece's own entry again. Entered with the working registers of the
// routine and every other register garbage, each must do exactly what that entry does with the
// registers it is given: the same calls with the same arguments and return points, the same stores, the
// same registers at the end. Then the stated tails and pushes, and the damage of a hit.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t F = GT_SCRATCH, O = GT_SCRATCH + 0x1000, P = GT_SCRATCH + 0x1800;
constexpr uint32_t REQ = tvs::EFFECT_REQUEST, LINE = tvs::LINE_REQUEST;
constexpr uint32_t POISON = 0xDEAD0000u;

// The compiler's run-time routines the pieces call: signed division and remainder, unsigned remainder,
// absolute value.
void runtime(guest_fixture &f) {
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
}

// Every callee the pieces reach stands in as a recorder; the allocator hands out O, the count is 3.
void world(guest_fixture &f) {
    for (uint32_t a :
         {0x0606BED0u,    0x0606BF06u,    0x0606C190u,   0x0609BBBAu, 0x0607053Cu,    0x06070904u,
          0x0606E1CCu,    0x0606E1D4u,    0x0606E20Au,   0x0606E22Cu, 0x0606E288u,    0x060794CCu,
          0x0607959Au,    0x06070E92u,    0x06071270u,   0x060703CEu, 0x0606DAC0u,    0x0606DAE2u,
          0x0606445Cu,    0x06064492u,    0x060614D2u,   0x0606E8F8u, k0::F_060082B4, k0::F_06009764,
          k0::F_06009772, k0::F_06005D28, k0::F_060093FA})
        f.stub(a);
    runtime(f);
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, O);
    f.random_script({0x1230, 0x4567, 0x89AB, 0xCDEF, 0x0F0F, 0x7777, 0x2222, 0x5555});
    // The fighter: position, sizes, facing 1, the attribute bytes; its partner and the object after it.
    f.put32(F + 124, 0x00640000);
    f.put32(F + 128, 0x00C80000);
    f.put32(F + 132, 0x00300000);
    f.put32(F + 120, 0x00D00000);
    f.put32(F + 136, 0x00020000);
    f.put32(F + 140, 0xFFFF0000);
    f.put32(F + 144, 0x00100000);
    f.put32(F + 148, 1);
    f.put32(F + 156, 0x00800040);
    f.put16(F + 160, 0x0123);
    f.put16(F + 164, 0x0140);
    f.put16(F + 166, 0x0180);
    f.put16(F + 168, 0x0120);
    f.put16(F + 174, 10);
    f.put16(F + 180, 0x0040);
    f.put8(F + 187, 1);
    f.put16(F + 244, 100);
    f.put16(F + 246, 20);
    for (uint32_t k = 259; k <= 271; ++k) f.put8(F + k, k & 7);
    f.put8(F + 114, 0xFD);
    f.put16(F + 418, 0x0004);
    f.put32(F + 432, P);
    f.put32(F + 12, O);
    f.fill(O, O + 0x200, 0x11);
    f.put16(O + 2, 0);
    f.fill(REQ, REQ + 56, 0x22);
    f.fill(LINE, LINE + 28, 0x33);
}

// The routine's frame (the first `n` of its saves, as markers), then `locals` bytes of cleared locals.
void frame(guest_fixture &f, int n, uint32_t locals) {
    for (int k = 0; k < n; ++k) f.push_arg(0xF0000000u + (uint32_t)k);
    for (uint32_t k = 0; k < locals; k += 4) f.push_arg(0);
}

struct outcome {
    std::vector<call_rec> calls;
    std::vector<ram_change> ram;
    sh2_ctx end;
    uint32_t next = 0;
};

struct rerun {
    const char *name;
    uint32_t entry, from;  // the listed entry and the entry of the piece it runs again
    int saves;             // the words of the routine's frame
    uint32_t locals;
    uint16_t kept;  // bit n: Rn (0..7) holds a working register of the routine there
    std::function<void(guest_fixture &)> state;
    std::function<void(sh2_ctx &)> given;  // what the piece's entry is entered with besides
    bool quiet = false;                    // the piece ends at once: nothing stored, nothing called
};

outcome run(const rerun &w, bool listed) {
    guest_fixture f(&tvs_module);
    world(f);
    frame(f, w.saves, w.locals);
    w.state(f);
    // The registers no step keeps hold garbage; the piece's entry gets what it is given on top.
    for (int r = 0; r < 8; ++r)
        if (!(w.kept & (1u << r))) f.c.r[r] = POISON + (uint32_t)r;
    f.c.t = 1;
    if (!listed && w.given) w.given(f.c);
    outcome o;
    o.next = f.run_raw(listed ? w.entry : w.from);
    o.calls = f.calls;
    o.ram = f.changes();
    o.end = f.c;
    return o;
}

void expect_same(const outcome &a, const outcome &b) {
    EXPECT_EQ(gt_hex(a.next), gt_hex(b.next));
    ASSERT_EQ(a.calls.size(), b.calls.size());
    for (size_t k = 0; k < a.calls.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(gt_hex(a.calls[k].addr), gt_hex(b.calls[k].addr));
        EXPECT_EQ(gt_hex(a.calls[k].pr), gt_hex(b.calls[k].pr));
        for (int r = 4; r <= 7; ++r) EXPECT_EQ(gt_hex(a.calls[k].r[r]), gt_hex(b.calls[k].r[r])) << "R" << r;
    }
    ASSERT_EQ(a.ram.size(), b.ram.size());
    for (size_t k = 0; k < a.ram.size(); ++k) {
        EXPECT_EQ(gt_hex(a.ram[k].addr), gt_hex(b.ram[k].addr));
        EXPECT_EQ(a.ram[k].after, b.ram[k].after) << gt_hex(a.ram[k].addr);
    }
    for (int r = 8; r <= 15; ++r) EXPECT_EQ(gt_hex(a.end.r[r]), gt_hex(b.end.r[r])) << "R" << r;
    EXPECT_EQ(gt_hex(a.end.macl), gt_hex(b.end.macl));
}

// The fighter's frame and tick.
std::function<void(guest_fixture &)> at(uint8_t frame_no, int16_t tick, std::function<void(sh2_ctx &)> regs) {
    return [=](guest_fixture &f) {
        f.put8(F + 87, frame_no);
        f.put16(F + 84, (uint16_t)tick);
        regs(f.c);
    };
}

// Working registers of the routines, as their held bodies keep them.
void orb(sh2_ctx &c) {  // mode 29: R14 the fighter, R11 = 256, R13 the request, R12 the line request
    c.r[14] = F, c.r[11] = 256, c.r[13] = REQ, c.r[12] = LINE;
}
void orb_hold(sh2_ctx &c) {  // its hold step: the object in R4
    orb(c);
    c.r[4] = O;
}
void pair(sh2_ctx &c) {  // mode 30: R13 the fighter, R14 the request, R12 = 0
    c.r[13] = F, c.r[14] = REQ, c.r[12] = 0;
}
void charge(sh2_ctx &c) {  // the gauge charge's particle
    c.r[14] = F, c.r[13] = REQ, c.r[9] = 0xFFA00000u, c.r[10] = k0::F_06012336, c.r[11] = 0xC00000u,
    c.r[12] = k0::F_0601BBBC;
}
void charge_late(sh2_ctx &c) {  // its request loaded in R4 (0609C1DC on)
    charge(c);
    c.r[4] = REQ;
}
void fan(sh2_ctx &c) {  // mode 28: R13 the fighter, R14 the request, R11 = 0, R8 = 528, R9 = 16, R12 the shot
    c.r[13] = F, c.r[14] = REQ, c.r[11] = 0, c.r[8] = 528, c.r[9] = 16, c.r[10] = 256, c.r[12] = O;
}
void beam(sh2_ctx &c) {  // mode 31: R14 the fighter, R13 object B, R11 = 0, R12 = 0x10
    c.r[14] = F, c.r[13] = O, c.r[11] = 0, c.r[12] = 0x10;
}
void place(sh2_ctx &c) {  // mode 32: R13 the fighter, R14 the object
    c.r[13] = F, c.r[14] = O;
}
void charged_shot(sh2_ctx &c) {  // mode 35: R14 the fighter, R13 the request or the line request, R12 = 0
    c.r[14] = F, c.r[12] = 0;
}
void lane(sh2_ctx &c) {  // mode 39: R13 the fighter, R14 the object, R12 = 0
    c.r[13] = F, c.r[14] = O, c.r[12] = 0;
}
void rays(sh2_ctx &c) {  // kind D8FF8's mode 32: R14 the fighter, R13 the child, R8..R12 the allocation's
    c.r[14] = F, c.r[13] = O, c.r[8] = 176, c.r[9] = k0::F_060094F4, c.r[10] = 320, c.r[11] = k0::F_06009478,
    c.r[12] = 528;
}
void decide(sh2_ctx &c) {  // kind D8FF8's attack decisions: R14 own, R12 the opponent, R13 = 1, R10 the turn
    c.r[14] = F, c.r[12] = P, c.r[13] = 1, c.r[10] = 0x060703CEu, c.r[9] = 0x800000, c.r[11] = 0x100000,
    c.r[8] = 0x100000;
}

TEST(TvsPieceReruns, RunTheirPieceAgain) {
    const auto none = std::function<void(sh2_ctx &)>();
    const rerun rows[] = {
        // Mode 29 (the energy orb): the spark's point, the size's division set-up, the hold test and the
        // held object's state test.
        {"orb: the spark's point", 0x0609CE60, 0x0609CE5C, 6, 0, 0, at(3, 5, orb), none},
        {"orb: the size's set-up (CE68)", 0x0609CE68, 0x0609CE66, 6, 0, 0, at(4, 2, orb), none},
        {"orb: the size's set-up (CE6C)", 0x0609CE6C, 0x0609CE66, 6, 0, 0, at(3, 20, orb), none},
        {"orb: the size's set-up (CE72)", 0x0609CE72, 0x0609CE66, 6, 0, 0, at(4, 0, orb), none},
        {"orb: the hold test", 0x0609D020, 0x0609D018, 6, 0, 0, at(4, 3, orb), none},
        {"orb: the state test (D02C)", 0x0609D02C, 0x0609D028, 6, 0, 1u << 4, at(4, 3, orb_hold), none},
        {"orb: the state test, object let go", 0x0609D038, 0x0609D028, 6, 0, 1u << 4,
         [](guest_fixture &f) {
             at(4, 3, orb_hold)(f);
             f.put16(O + 2, 2);
         },
         none},
        {"orb: the state test (D042)", 0x0609D042, 0x0609D028, 6, 0, 1u << 4, at(4, 0, orb_hold), none},
        // Mode 30 (the twin flash): the second effect's fields, the frame read again.
        {"pair: the second effect", 0x0609D16E, 0x0609D16C, 5, 0, 0, at(2, 0, pair), none},
        {"pair: the frame read again", 0x0609D18C, 0x0609D180, 5, 0, 0, at(5, 0, pair), none},
        // The gauge charge: the particle's last stores before the pops.
        {"charge: +54", 0x0609C59C, 0x0609C59A, 9, 0, 0, at(3, 0, charge), none},
        {"charge: the owner (C5AE)", 0x0609C5AE, 0x0609C5AC, 9, 0, 0, at(3, 0, charge), none},
        {"charge: the owner (C5B2)", 0x0609C5B2, 0x0609C5AC, 9, 0, 0, at(3, 0, charge), none},
        {"charge: the spawner (C5BC)", 0x0609C5BC, 0x0609C5BA, 9, 0, 1u << 4, at(3, 0, charge_late), none},
        {"charge: the spawner (C5BE)", 0x0609C5BE, 0x0609C5BA, 9, 0, 1u << 4, at(3, 0, charge_late), none},
        {"charge: before the pops", 0x0609C5C4, 0x0609C5C2, 9, 0, 1u << 4, at(3, 0, charge_late), none},
        // Mode 28 (the projectile fan): the frame read again, the random shot's burst, the opening test.
        {"fan: the frame read again", 0x0609C770, 0x0609C768, 9, 16, 0, at(2, 6, fan), none},
        {"fan: the burst's scale", 0x0609C906, 0x0609C904, 9, 16, 0, at(2, 6, fan), none},
        {"fan: the burst's look", 0x0609C912, 0x0609C910, 9, 16, 0, at(2, 6, fan), none},
        {"fan: the opening test (C920)", 0x0609C920, 0x0609C91A, 9, 16, 0, at(2, 0, fan), none},
        {"fan: the opening test (C924)", 0x0609C924, 0x0609C91A, 9, 16, 0, at(2, 6, fan), none, true},
        {"fan: the opening test (C934)", 0x0609C934, 0x0609C91A, 9, 16, 0, at(2, 0, fan), none},
        {"fan: the opening test (C938)", 0x0609C938, 0x0609C91A, 9, 16, 0, at(2, 6, fan), none, true},
        // Mode 31 (the sweeping beam): object B's constants and zeros.
        {"beam: B's first fields", 0x0609D4A2, 0x0609D49E, 6, 0, 0, at(2, 0, beam), none},
        {"beam: B's counter and colour", 0x0609D4AA, 0x0609D4A8, 6, 0, 0, at(2, 0, beam), none},
        {"beam: B's zeros", 0x0609D4BC, 0x0609D4BA, 6, 0, 0, at(2, 1, beam), none},
        // Mode 32 (the shaking flash): the object's x.
        {"place: the x (D686)", 0x0609D686, 0x0609D676, 4, 0, 0, at(4, 0, place), none},
        {"place: the x (D688)", 0x0609D688, 0x0609D676, 4, 0, 0, at(4, 0, place), none},
        // Mode 35 (the charged shot): line 2's start y, the first end test, the small effect's facing.
        {"charged shot: line 2", 0x0609DC08, 0x0609DBFE, 5, 4,
         0,
         at(0, 3,
            [](sh2_ctx &c) {
                charged_shot(c);
                c.r[13] = LINE;
            }),
         none},
        {"charged shot: the end test", 0x0609DC3C, 0x0609DC32, 5, 4, 0, at(0, 3, charged_shot), none},
        {"charged shot: the small effect (DCFE)", 0x0609DCFE, 0x0609DCEA, 5, 4, 0,
         at(1, 3,
            [](sh2_ctx &c) {
                charged_shot(c);
                c.r[13] = REQ;
            }),
         none},
        {"charged shot: the small effect (DD04)", 0x0609DD04, 0x0609DCEA, 5, 4, 0,
         at(2, 0,
            [](sh2_ctx &c) {
                charged_shot(c);
                c.r[13] = REQ;
            }),
         none},
        // Mode 39 (the double spawn): the second object's lifetime, kind and look, and its x's factor.
        {"lane: the lifetime", 0x0609E58C, 0x0609E542, 4, 0, 0, at(21, 0, lane), none},
        {"lane: the kind and look", 0x0609E598, 0x0609E592, 4, 0, 0, at(21, 0, lane), none},
        {"lane: the factor", 0x0609E5B4, 0x0609E5AC, 4, 0, 0, at(21, 0, lane), none},
        {"lane: the factor's shifts", 0x0609E5B8, 0x0609E5AC, 4, 0, 0, at(21, 0, lane), none},
        // Kind D8FF8's mode 32 (three spawned objects): ray A's facing and last fields, ray C's last
        // fields, each run with the registers its piece's entry is given.
        {"rays: A's facing", 0x06099D00, 0x06099CE6, 9, 4, 0, at(1, 0, rays),
         [](sh2_ctx &c) {
             c.r[0] = 187;
             c.r[1] = 1;
         }},
        {"rays: A's last fields", 0x06099D14, 0x06099D02, 9, 4, 0, at(1, 0, rays),
         [](sh2_ctx &c) {
             c.r[0] = 180;
             c.r[2] = 0;
             c.r[3] = 16;
             c.r[5] = O;
         }},
        {"rays: C's last fields (9E7E)", 0x06099E7E, 0x06099E70, 9, 4, 0, at(4, 0, rays),
         [](sh2_ctx &c) {
             c.r[0] = 187;
             c.r[2] = 256;
             c.r[4] = F;
             c.r[5] = O;
         }},
        {"rays: C's last fields (9E86)", 0x06099E86, 0x06099E70, 9, 4, 0, at(4, 0, rays),
         [](sh2_ctx &c) {
             c.r[0] = 187;
             c.r[2] = 256;
             c.r[4] = F;
             c.r[5] = O;
         }},
        // Kind D8FF8's attack decisions: the slot 14/15 mark of the wide test, and the turn and end.
        {"decisions: the slot 14/15 mark", 0x0609B6FE, 0x0609B6F8, 8, 4, 0, at(0, 0, decide),
         [](sh2_ctx &c) { c.r[0] = 187; }},
        {"decisions: the turn and end", 0x0609B7B4, 0x0609B5CC, 8, 4, 0, at(0, 0, decide), none},
        // Kind A5622's tether: the frame 2 test, against the tick test it runs into.
        {"tether: the frame 2 test", 0x060A27E4, 0x060A27EA, 4, 0, 0,
         at(2, 0, [](sh2_ctx &c) { c.r[14] = F; }),
         [](sh2_ctx &c) {
             c.r[0] = 84;
             c.r[2] = 0;
         }},
    };
    for (const rerun &w : rows) {
        SCOPED_TRACE(w.name);
        const outcome listed = run(w, true), from = run(w, false);
        EXPECT_EQ(from.calls.empty() && from.ram.empty(), w.quiet);
        expect_same(listed, from);
    }
}

// The tether's frame 2 test entered on another frame goes to the hold step: no allocation.
TEST(TvsPieceReruns, TetherFrameTestOnAnotherFrame) {
    guest_fixture f(&tvs_module);
    world(f);
    frame(f, 4, 0);
    f.put8(F + 87, 3);
    f.c.r[14] = F;
    f.c.r[0] = POISON;
    f.run_raw(0x060A27E4);
    for (const call_rec &r : f.calls) EXPECT_NE(gt_hex(r.addr), gt_hex(k0::F_06009478));
}

// Kind D8FF8's mode 26: the first line pair from inside its stores (its roll came out 0): the points
// from the fighter, the spread 4, the colour from the next draw, the line drawn twice.
TEST(TvsPieceReruns, ChangeOverLinePairFromInsideItsStores) {
    guest_fixture f(&tvs_module);
    world(f);
    frame(f, 7, 0);
    f.put8(F + 87, 1);
    f.c.r[9] = 0x06070E92;
    f.c.r[10] = k0::F_06012336;
    f.c.r[11] = k0::F_0601BBBC;
    f.c.r[12] = 0;
    f.c.r[13] = LINE;
    f.c.r[14] = F;
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = 5; });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
    for (int r = 0; r < 8; ++r) f.c.r[r] = POISON + (uint32_t)r;
    f.run_raw(0x060996A0);
    EXPECT_EQ(gt_hex(f.get32(LINE + 0)), gt_hex(0x00640000u));
    EXPECT_EQ(gt_hex(f.get32(LINE + 4)), gt_hex(0x00C80000u - 0x120u * 0x6000u));
    EXPECT_EQ(gt_hex(f.get32(LINE + 8)), gt_hex(0x00300000u));
    EXPECT_EQ(gt_hex(f.get32(LINE + 12)), gt_hex(0x00640000u));
    EXPECT_EQ(gt_hex(f.get32(LINE + 16)), gt_hex(0x00C80000u));
    EXPECT_EQ(gt_hex(f.get32(LINE + 20)), gt_hex(0x00300000u));
    EXPECT_EQ(f.get16(LINE + 26), 4u);
    EXPECT_EQ(f.get16(LINE + 24), 86u) << "81 + |5|";
    int drawn = 0;
    for (const call_rec &r : f.calls)
        if (r.addr == 0x06070E92) {
            ++drawn;
            EXPECT_EQ(r.r[4], LINE);
        }
    EXPECT_GE(drawn, 2);
}

// The stated points that are no piece run again: the change-over's ramp call from its argument loads,
// the gauge charge's pushes and its pops into the spawner, and the attack decisions' turn.
TEST(TvsPieceReruns, StatedTailsAndPushes) {
    {
        SCOPED_TRACE("06099594: the ramp back, R4 taken from R6 = 0");
        guest_fixture f(&tvs_module);
        world(f);
        frame(f, 7, 0);
        f.put8(F + 88, 1);
        f.c.r[14] = F;
        f.c.r[12] = 0;
        f.c.r[6] = 0;
        f.run_raw(0x06099594);
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(tvs::F_06064492));
        EXPECT_EQ(f.calls[0].r[4], 0u);
        EXPECT_EQ(f.calls[0].r[5], 120u);
        EXPECT_EQ(gt_hex(f.calls[0].r[6]), gt_hex(0x0601DE34u));
        EXPECT_EQ(gt_hex(f.calls[0].r[7]), gt_hex(0x0601DE3Au));
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(0x0609959Cu)) << "on at the child task's step";
        bool retyped = f.get8(F + 186) == 72 && f.get8(P + 186) == 73;
        EXPECT_TRUE(retyped) << "the change-over runs on";
    }
    for (int pushed : {1, 3}) {
        SCOPED_TRACE(pushed == 1 ? "0609C432: R14 pushed" : "0609C436: R14 to R12 pushed");
        // The same stance from the head and from inside the pushes: the same frame words, the same end.
        auto go = [&](uint32_t entry, int n) {
            guest_fixture f(&tvs_module);
            world(f);
            f.put8(F + 87, 3);
            f.put16(F + 84, 0);
            f.c.r[4] = F;
            const uint32_t saves[] = {14, 13, 12};
            for (int k = 0; k < n; ++k) f.push_arg(f.c.r[saves[k]]);
            f.run_raw(entry);
            outcome o;
            o.calls = f.calls;
            o.end = f.c;
            for (const ram_change &ch : f.changes())
                if (ch.addr < GT_STACK_TOP - 64 || ch.addr >= GT_STACK_TOP) o.ram.push_back(ch);
            return o;
        };
        const outcome head = go(0x0609C430, 0), inside = go(pushed == 1 ? 0x0609C432 : 0x0609C436, pushed);
        expect_same(inside, head);
        EXPECT_EQ(gt_hex(inside.end.r[15]), gt_hex(GT_STACK_TOP));
    }
    {
        SCOPED_TRACE("0609C5D2: the whole frame popped, then the spawner with R4 as found");
        guest_fixture f(&tvs_module);
        world(f);
        for (uint32_t w : {0x0A0000E0u, 0x0A0000D0u, 0x0A0000C0u, 0x0A0000B0u, 0x0A0000A0u, 0x0A000090u,
                           0x0A000080u, 0x0A0000F0u, 0x4D4D4D4Du})
            f.push_arg(w);
        f.c.r[4] = REQ;
        f.c.r[8] = 0x08080808;
        f.c.r[9] = 0x09090909;
        f.run_raw(0x0609C5D2);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(0x060794CCu));
        EXPECT_EQ(f.calls[0].r[4], REQ);
        EXPECT_EQ(gt_hex(f.calls[0].r[8]), gt_hex(0x0A000080u));
        EXPECT_EQ(gt_hex(f.calls[0].r[9]), gt_hex(0x0A000090u));
        EXPECT_EQ(gt_hex(f.calls[0].r[10]), gt_hex(0x0A0000A0u));
        EXPECT_EQ(gt_hex(f.calls[0].r[14]), gt_hex(0x0A0000E0u));
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(0x0A0000F0u));
        EXPECT_EQ(gt_hex(f.c.macl), gt_hex(0x4D4D4D4Du));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
    {
        SCOPED_TRACE("0609B7B4: the turn toward the opponent, then the epilogue");
        guest_fixture f(&tvs_module);
        world(f);
        frame(f, 8, 4);
        decide(f.c);
        f.run_raw(0x0609B7B4);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(0x060703CEu));
        EXPECT_EQ(f.calls[0].r[4], F);
        EXPECT_EQ(f.calls[0].r[5], P);
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(0x0609B7BAu));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(0xF0000000u)) << "the frame popped";
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

// 06067ED0, the damage of a hit in the hit code: the held formula of VS.BIN 0x3D8 lower, ending in
// TVS.BIN's resistance form 060713B2 with the attack element (sign-extended), the target and the damage.
TEST(TvsPieceReruns, DamageOfAHit) {
    guest_fixture f(&tvs_module);
    runtime(f);
    uint32_t element = 0, target = 0, damage = 0;
    f.stub(0x060713B2, [&](sh2_ctx &c) {
        element = c.r[4];
        target = c.r[5];
        damage = c.r[6];
        c.r[0] = 77;
    });
    f.random_script({12345, 6789});
    f.put32(F + 208, GT_SCRATCH + 0x800);
    f.put16(F + 104, 40);
    f.put8(F + 271, 1);
    f.put8(O + 271, 1);
    f.put8(F + 114, 0xFD);
    f.c.r[4] = F;
    f.c.r[5] = O;
    EXPECT_EQ(f.run(0x06067ED0), SH2_SENTINEL_PR);
    EXPECT_EQ(f.c.r[0], 77u);
    EXPECT_EQ(gt_hex(element), gt_hex(0xFFFFFFFDu));
    EXPECT_EQ(target, O);
    EXPECT_EQ(damage, 41u) << "power 40, factor 1.0, stats 0: 40 * 256 / 256 + 1";
    EXPECT_EQ(f.draws(), 2);
}

}  // namespace
