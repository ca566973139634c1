// The linked child's homing strikes, modes 2 and 3: mode 0 without an opponent, the approach radii, the
// strike's effect objects, the larger object at count 32 (carried and let go in mode 2, left on the floor
// in mode 3), the parent's point a frame and the ends; the inner entries with the frame in place.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the strike routines of modes 2 and 3 and the rush of mode 4 on a child, its parent and an
// opponent laid out in guest memory, and compares the records and the order of calls with tables.
// A strike_rig holds the guest, the stubs and default records; a row's setup then changes what the
// opponent lookup or the object allocation returns, or moves the records. The byte at +282 selects
// the phase and the word at +180 counts its frames, so striking can drop a case straight into a
// chosen frame. The inner-entry tests build the stack frame by hand and use run_raw.
constexpr uint32_t C = 0x060C1000u, P = 0x060C2000u, O = 0x060C3000u, PARAMS = 0x060C4000u, B = 0x060C5000u;
constexpr uint32_t M2 = st222::F_060A221A, M3 = st222::F_060A2598, DESC = game::SPAWN_REQUEST;

struct strike_rig {
    guest_fixture f{&st222_module};
    // Read by the stubs at call time, not when they are installed, so a row may set opponent or
    // block to 0 after construction. handler receives the R7 of the last allocation.
    uint32_t opponent = O, block = B, handler = 0;
    strike_rig() {
        using namespace game;
        f.stub(F_0606EA28, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], C);
            c.r[0] = opponent;
        });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_060115A6, [](sh2_ctx &c) { c.r[0] = c.r[4] + c.r[5]; });
        // The divisor is in R0 and the dividend in R1, both signed, and the result replaces R0;
        // the quotient stub below works the same way.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            // The 3 is what the stub above returned, so this also checks that its result is passed
            // on in R6.
            EXPECT_EQ((std::vector<uint32_t>{c.r[4], c.r[5], c.r[6]}), (std::vector<uint32_t>{176, 528, 3}));
            handler = c.r[7];
            c.r[0] = block;
        });
        for (uint32_t a : {st222::F_060A19AA, F_060780CA, F_0606CCFC, F_0606CD04, F_0606CD3A, F_0606CD5C,
                           F_0606CDB8, F_0606F434, F_0606E4F8, F_0606E338})
            f.stub(a, nullptr);
        f.fill(C, C + 320, 0);
        f.fill(P, P + 440, 0);
        f.fill(O, O + 440, 0);
        // A nonzero fill makes a field that the routine forgets to write differ from the expected
        // zeros and copies.
        f.fill(B, B + 320, 0xEE);
        f.put32(C + 8, P);
        f.put8(C + 187, 1);
        f.put16(C + 164, 0x101);
        f.put16(C + 174, 7);
        f.put8(C + 259, 3);
        f.put8(C + 261, 4);
        // Kept apart from the child's own height 0x200000, so the larger object's +128 tells which
        // of the two it was placed at.
        f.put32(C + 120, 0x00900000);
        f.put32(C + 124, 0x100000), f.put32(C + 128, 0x200000), f.put32(C + 132, 0);
        for (uint32_t o : {148u, 152u, 156u}) f.put32(C + o, 0x2000);
        f.put32(O + 124, 0x300000), f.put32(O + 128, 0x800000), f.put32(O + 132, 0x100000);
        f.put32(O + 208, PARAMS);
        f.put32(PARAMS + 28, 0x400000);
        f.put16(P + 246, 10);
    }
    // Puts the child in sub-state 1 at a given count without running the approach or the earlier
    // frames.
    void striking(int16_t count) {
        f.put8(C + 282, 1);
        f.put16(C + 180, (uint16_t)count);
    }
    void run(uint32_t entry) {
        f.c.r[4] = C;
        f.run(entry);
    }
    std::vector<uint32_t> calls_of(std::vector<uint32_t> of) const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            for (uint32_t a : of)
                if (r.addr == a) v.push_back(a);
        return v;
    }
};

TEST(St222LinkedChildStrike, Frames) {
    using namespace game;
    // The count is compared before it advances: the larger object appears in the frame that starts
    // at 32 and leaves 33. In the ending frame, 97 in mode 2 and 65 in mode 3, the count stays as
    // it was but the parent's point is still spent.
    const uint32_t END = st222::F_060A19AA, FX = F_060780CA, NEW = k0::F_06009478, STATS = F_0606F434;
    struct row {
        const char *name;
        uint32_t entry;
        std::function<void(strike_rig &)> setup;
        std::vector<uint32_t> calls;  // of END, FX, NEW, STATS
        uint8_t sub_state;
        int16_t count, parent_points;
        bool moved;
    };
    // clang-format off
    const row rows[] = {
        {"mode 2, no opponent: mode 0, no move", M2, [](strike_rig &r) { r.opponent = 0; }, {END}, 0, 0, 10, false},
        {"mode 2 within 64.0: the strike next frame", M2, [](strike_rig &r) { r.f.put32(O + 124, 0x4FFFFF); }, {}, 1, 0, 10, true},
        {"mode 2 at 64.0 across: approaching on", M2, [](strike_rig &r) { r.f.put32(O + 124, 0x510000); }, {}, 0, 0, 10, true},
        {"mode 2, count 0: an effect, a point", M2, [](strike_rig &r) { r.striking(0); }, {FX}, 1, 1, 9, true},
        {"mode 2, count 33: no effect", M2, [](strike_rig &r) { r.striking(33); }, {}, 1, 34, 9, true},
        {"mode 2, count 32: the carried object", M2, [](strike_rig &r) { r.striking(32); }, {FX, NEW, STATS}, 1, 33, 9, true},
        {"mode 2, count 32 without records: none kept", M2, [](strike_rig &r) { r.striking(32), r.block = 0; }, {FX, NEW}, 1, 33, 9, true},
        {"mode 2, the parent without points", M2, [](strike_rig &r) { r.striking(2), r.f.put16(P + 246, 0); }, {FX}, 1, 3, 0, true},
        {"mode 2, count 97: the last point, mode 0", M2, [](strike_rig &r) { r.striking(97); }, {END}, 1, 97, 9, true},
        {"mode 2, sub-state 2: homing only", M2, [](strike_rig &r) { r.f.put8(C + 282, 2); }, {}, 2, 0, 10, true},
        {"mode 3, no opponent: mode 0", M3, [](strike_rig &r) { r.opponent = 0; }, {END}, 0, 0, 10, false},
        {"mode 3 within 16.0: the strike next frame", M3,
         [](strike_rig &r) { r.f.put32(O + 124, 0x1FFFFF), r.f.put32(O + 132, 0xFFFF1); }, {}, 1, 0, 10, true},
        {"mode 3 at 16.0 across: approaching on", M3, [](strike_rig &r) { r.f.put32(O + 124, 0x210000), r.f.put32(O + 132, 0); }, {}, 0, 0, 10, true},
        {"mode 3, count 0: an effect, standing still", M3, [](strike_rig &r) { r.striking(0); }, {FX}, 1, 1, 9, false},
        {"mode 3, count 32: the object on the floor", M3, [](strike_rig &r) { r.striking(32); }, {FX, NEW, STATS}, 1, 33, 9, false},
        {"mode 3, count 65: mode 0", M3, [](strike_rig &r) { r.striking(65); }, {END}, 1, 65, 9, false},
        {"mode 3, sub-state 2: nothing", M3, [](strike_rig &r) { r.f.put8(C + 282, 2); }, {}, 2, 0, 10, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        strike_rig r;
        // One frame of movement turns 0x100000 into 0x110000, which is what moved tests. The
        // radius rows fit that new position: 0x510000 - 0x110000 is exactly 0x400000 and does not
        // count as within, and in mode 3 0x210000 leaves exactly 0x100000.
        r.f.put32(C + 136, 0x10000);
        // Runs after the defaults so that it can override them. The mode 3 radius row also has to
        // lower the opponent's depth, because the rig's 0x100000 is itself at the limit and would
        // keep the child approaching.
        if (w.setup) w.setup(r);
        r.run(w.entry);
        EXPECT_EQ(r.calls_of({END, FX, NEW, STATS}), w.calls);
        // The reset to mode 0 is stubbed, so after an ending the sub-state is still the one the
        // strike left.
        EXPECT_EQ(r.f.get8(C + 282), w.sub_state);
        EXPECT_EQ((int16_t)r.f.get16(C + 180), w.count);
        // Starts from 10 and drops by one in a striking frame, but stays at 0 when already empty,
        // and an empty gauge does not end the strike.
        EXPECT_EQ((int16_t)r.f.get16(P + 246), w.parent_points);
        EXPECT_EQ(r.f.get32(C + 124), w.moved ? 0x110000u : 0x100000u);
        // Cleared on every path in the table, including the one that finds no opponent.
        EXPECT_EQ(r.f.get8(C + 187), 0u);
        // In these rows the reset is the last call made, and it must receive the child in R4.
        if (!w.calls.empty() && w.calls[0] == END) {
            EXPECT_EQ(r.f.calls.back().r[4], C);
        }
    }
}

// The aim and the objects: the effect's description, the larger objects' fields in each mode, the carry
// and its release once the object is ending.
TEST(St222LinkedChildStrike, AimAndObjects) {
    strike_rig r;
    r.run(M2);
    // dx 2.0, dh 6.0, dz 1.0, d = 9.0 with the stand-in length: the aim's height 8.0 - (1.125 + 2.0) - 6.0
    // = -1.125, above the child: the height speed lowered
    EXPECT_EQ(gt_hex(r.f.get32(C + 140)), "FFFFE000");
    // The child's X 0x100000 is short of the opponent's 0x300000, so the speed rises from 0 by the
    // acceleration 0x2000.
    EXPECT_EQ(gt_hex(r.f.get32(C + 136)), "00002000");

    for (bool carried : {true, false}) {
        SCOPED_TRACE(carried ? "mode 2" : "mode 3");
        strike_rig q;
        q.striking(32);
        q.run(carried ? M2 : M3);
        // This word of the shared request differs by mode, while the new object's own word at +160
        // is 0x1850 in both.
        EXPECT_EQ(q.f.get16(DESC + 50), carried ? 0x1850u : 0x1870u);
        EXPECT_EQ(q.f.get16(DESC + 42), 0x80u);
        EXPECT_EQ(q.f.get16(DESC + 46), 8u);
        EXPECT_EQ(q.f.get8(DESC + 52), 11u);
        EXPECT_EQ(q.handler, carried ? game::F_0607E040 : game::F_0607D306);
        EXPECT_EQ(q.f.get16(B + 160), 0x1850u);
        // The carried object starts at the child's height, the other one at the floor value from
        // the child's +120.
        EXPECT_EQ(gt_hex(q.f.get32(B + 128)), carried ? "00200000" : "00900000");
        EXPECT_EQ(q.f.get16(B + 174), carried ? 3u : 8u);
        EXPECT_EQ(q.f.get16(B + 164), 0x101u);
        EXPECT_EQ(q.f.get16(B + 180), carried ? 64u : 32u);
        EXPECT_EQ(q.f.get16(B + 176), carried ? 512u : 0u);
        EXPECT_EQ(q.f.get8(B + 259), 3u);
        EXPECT_EQ(gt_hex(q.f.get32(B + 8)), gt_hex(C));
        // Only the carried object is remembered by the child, since later frames need the link to
        // move it; the object left on the floor gets its link back to the child and nothing more.
        EXPECT_EQ(q.f.get32(C + 12), carried ? B : 0u);
    }

    for (uint16_t state : {1, 2}) {
        SCOPED_TRACE(state);
        strike_rig q;
        // Past 32, so no new object is made and the one placed in +12 by hand is the only one
        // involved.
        q.striking(40);
        q.f.put32(C + 12, B);
        q.f.put16(B + 2, state);
        q.run(M2);
        // A state of 2 or more in the object's word at +2 drops the link, so the child does not go
        // on writing to an object that is ending.
        EXPECT_EQ(q.f.get32(C + 12), state >= 2 ? 0u : B);
        // The release comes after the position is copied. The record was filled with 0xEE, so the
        // child's X here proves the copy took place.
        EXPECT_EQ(gt_hex(q.f.get32(B + 124)), "00100000") << "carried in this frame either way";
    }
}

TEST(St222LinkedChildStrike, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        std::function<void(strike_rig &)> regs;
        std::function<void(strike_rig &)> check;
    };
    const row rows[] = {
        {"060A2360: the depth speed from R4", 0x060A2360u,
         [](strike_rig &r) { r.f.c.r[0] = 144, r.f.c.r[4] = 0x1F000, r.f.c.r[7] = 0x100000; },
         [](strike_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(C + 144)), "00021000"); }},
        {"060A23C0: the depth range from R4 and R2", 0x060A23C0u,
         [](strike_rig &r) { r.f.c.r[4] = 0x100000, r.f.c.r[2] = 0x4C0000; },
         [](strike_rig &r) { EXPECT_EQ(r.f.get8(C + 282), 1u); }},
        {"060A2506: the point and the count", 0x060A2506u, nullptr,
         [](strike_rig &r) {
             EXPECT_EQ(r.f.get16(P + 246), 9u);
             EXPECT_EQ(r.f.get16(C + 180), 1u);
         }},
        {"060A25B6: R13 = 0, mode 0", 0x060A25B6u, [](strike_rig &r) { r.f.c.r[13] = 0; },
         [](strike_rig &r) { EXPECT_EQ(r.calls_of({st222::F_060A19AA}).size(), 1u); }},
        {"060A265E: the move and the steering", 0x060A265Eu,
         [](strike_rig &r) { r.f.c.r[7] = 0x100000, r.f.put32(C + 136, 0x10000); },
         [](strike_rig &r) {
             // The move uses the old speed 0x10000 and only then is it raised by 0x2000, the same
             // order as in a whole run.
             EXPECT_EQ(gt_hex(r.f.get32(C + 124)), "00110000");
             EXPECT_EQ(gt_hex(r.f.get32(C + 136)), "00012000");
         }},
        {"060A2798: from byte +54", 0x060A2798u,
         [](strike_rig &r) { r.f.c.r[4] = DESC, r.f.c.r[0] = 54, r.f.put8(DESC + 54, 9); },
         [](strike_rig &r) {
             // Seeded with 9, so the zero shows that the entry clears the byte at R4 + R0 before
             // filling in the rest.
             EXPECT_EQ(r.f.get8(DESC + 54), 0u);
             EXPECT_EQ(r.f.get16(DESC + 46), 8u);
             EXPECT_EQ(r.f.get16(DESC + 50), 0x1870u);
             EXPECT_EQ(r.calls_of({game::F_060780CA}).size(), 1u);
         }},
        {"060A27B0: the word from R3", 0x060A27B0u,
         [](strike_rig &r) { r.f.c.r[0] = 50, r.f.c.r[3] = 0x1234; },
         [](strike_rig &r) {
             // 0x1234 replaces the usual 0x1870, which shows that the word is stored from R3 and
             // not loaded again.
             EXPECT_EQ(r.f.get16(DESC + 50), 0x1234u);
             EXPECT_EQ(r.f.get16(C + 180), 1u);
         }},
        {"060A28DE: the exit", 0x060A28DEu, nullptr, [](strike_rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        strike_rig r;
        const uint32_t top = r.f.c.r[15];
        for (uint32_t v : {0x0E0Eu, 0x0D0Du, 0x0C0Cu, 0x0B0Bu, 0x0A0Au, 0x06001234u}) r.f.push_arg(v);
        // The exit entry lies past the release of the three locals; pushing them there would make
        // it pop locals as saved registers.
        if (w.entry != 0x060A28DEu) {
            for (uint32_t v : {0u, 0xFFF00000u, 0x300000u}) r.f.push_arg(v);  // |dx|, the aim's height, O's X
        }
        // Modes 2 and 3 keep the child in R14, the opponent in R13 and the absolute-value routine
        // in R12. The row's regs come later and may replace these, as the 060A25B6 row does with
        // R13.
        r.f.c.r[14] = C, r.f.c.r[13] = O, r.f.c.r[12] = k0::F_0601BBBC, r.f.c.r[11] = 0;
        r.f.c.r[5] = 0x20000, r.f.c.r[6] = 0xFFFE0000u;
        if (w.regs) w.regs(r);
        r.f.c.pr = 0;
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.f.c.r[15], top);
        EXPECT_EQ(gt_hex(r.f.c.pr), "06001234");
        EXPECT_EQ(r.f.c.r[14], 0x0E0Eu);
        w.check(r);
    }
}

// Mode 4: the charge in place, then the rush with its attack fields, contact word and boxes.
TEST(St222LinkedChildStrike, Rush) {
    using namespace game;
    const uint32_t END = st222::F_060A19AA, FX = F_060780CA, BOX1 = F_0606E4F8, BOX2 = F_0606E338;
    const uint32_t R = st222::F_060A28EC;
    struct row {
        const char *name;
        std::function<void(strike_rig &)> setup;
        std::vector<uint32_t> calls;  // of END, FX, BOX1, BOX2
        uint8_t sub_state;
        int16_t count, parent_points;
        bool moved;
        uint32_t contact;
    };
    // K is a marker written to +228 beforehand: rows expecting K require the word to be left
    // alone, and ALL is expected only in the rush's first frame.
    const uint32_t K = 0x12345678u, ALL = 0xFFFFFFFFu;
    // clang-format off
    const row rows[] = {
        {"no opponent: mode 0", [](strike_rig &r) { r.opponent = 0; }, {END}, 0, 0, 10, false, K},
        {"charge, count 0: an effect, in place", nullptr, {FX}, 0, 1, 10, false, K},
        {"charge, count 64: on", [](strike_rig &r) { r.f.put16(C + 180, 64); }, {FX}, 0, 65, 10, false, K},
        {"charge, count 65: the rush from 0", [](strike_rig &r) { r.f.put16(C + 180, 65); }, {}, 1, 0, 10, false, K},
        {"rush, count 0: effect, contact, boxes, a point", [](strike_rig &r) { r.striking(0); }, {FX, BOX1, BOX2}, 1, 1, 9, true, ALL},
        {"rush, count 2: no contact word", [](strike_rig &r) { r.striking(2); }, {FX, BOX1, BOX2}, 1, 3, 9, true, K},
        {"rush, count 3: boxes only", [](strike_rig &r) { r.striking(3); }, {BOX1, BOX2}, 1, 4, 9, true, K},
        {"rush, the parent without points", [](strike_rig &r) { r.striking(3), r.f.put16(P + 246, 0); }, {BOX1, BOX2}, 1, 4, 0, true, K},
        {"rush, count 257: mode 0", [](strike_rig &r) { r.striking(257); }, {BOX1, BOX2, END}, 1, 257, 9, true, K},
        {"sub-state 2: idle", [](strike_rig &r) { r.f.put8(C + 282, 2); }, {}, 2, 0, 10, false, K},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        strike_rig r;
        r.f.put32(C + 136, 0x10000);
        r.f.put32(C + 228, K);
        // Replaces the rig's empty stub to check that the child and the shared box are handed over
        // in R4 and R5.
        r.f.stub(BOX1, [](sh2_ctx &c) {
            EXPECT_EQ((std::vector<uint32_t>{c.r[4], c.r[5]}), (std::vector<uint32_t>{C, SINGLE_BOX}));
        });
        r.f.stub(BOX2, [](sh2_ctx &c) {
            EXPECT_EQ((std::vector<uint32_t>{c.r[4], c.r[5]}), (std::vector<uint32_t>{C, SINGLE_BOX}));
        });
        // A nullptr in the table makes an empty std::function, and calling one would throw.
        if (w.setup) w.setup(r);
        r.run(R);
        EXPECT_EQ(r.calls_of({END, FX, BOX1, BOX2}), w.calls);
        EXPECT_EQ(r.f.get8(C + 282), w.sub_state);
        // Leaving the charge at 65 restarts the count at 0 for the rush. The rush's last frame,
        // 257, still hands over both boxes and spends a point before the reset, and leaves the
        // count at 257.
        EXPECT_EQ((int16_t)r.f.get16(C + 180), w.count);
        EXPECT_EQ((int16_t)r.f.get16(P + 246), w.parent_points);
        EXPECT_EQ(r.f.get32(C + 124), w.moved ? 0x110000u : 0x100000u);
        EXPECT_EQ(gt_hex(r.f.get32(C + 228)), gt_hex(w.contact));
        if (!r.calls_of({FX}).empty()) {
            EXPECT_EQ(r.f.get16(DESC + 50), 0x1890u);
        }
        if (!r.calls_of({BOX1}).empty()) {
            EXPECT_EQ(r.f.get_bytes(C + 104, 12),
                      (std::vector<uint8_t>{0, 8, 0, 4, 0, 12, 1, 8, 1, 16, 1, 0}));
            // The byte at +5 is read back into the expected list, so any value passes there while
            // the other thirteen are fixed.
            EXPECT_EQ(r.f.get_bytes(SINGLE_BOX + 4, 14),
                      (std::vector<uint8_t>{0, (uint8_t)r.f.get8(SINGLE_BOX + 5), 0, 0, 0, 0, 0, 0, 0, 8, 0,
                                            8, 0, 8}));
        }
    }

    // The rush's steering across at the bounds of 8.0.
    struct steer_row {
        const char *name;
        uint32_t vx, x, ox;
        uint32_t vx_after;
    } steers[] = {
        {"short of the opponent below 8.0: raised", 0x7FFFF, 0x100000, 0x900000, 0x87FFF},
        {"short of it at 8.0: kept", 0x80000, 0x100000, 0x900000, 0x80000},
        {"at it: lowered", 0, 0x300000, 0x300000, 0xFFFF8000u},
        {"past it at -8.0: kept", 0xFFF80000u, 0x380000, 0x300000, 0xFFF80000u},
    };
    for (const steer_row &w : steers) {
        SCOPED_TRACE(w.name);
        strike_rig r;
        r.striking(1);
        r.f.put32(C + 136, w.vx);
        // The move comes before the steering, so the start is set back by one step: 0x100000 -
        // 0x7FFFF = 0x80001, and the comparison then sees exactly x. A negative speed wraps
        // correctly in unsigned arithmetic.
        r.f.put32(C + 124, w.x - w.vx);
        r.f.put32(O + 124, w.ox);
        // The rush rows need 0x8000 in place of the rig's 0x2000; it is the value the mode 4 reset
        // stores.
        r.f.put32(C + 148, 0x8000);
        r.run(R);
        // As in the slower modes, the limit is tested before the step, so 0x7FFFF may end at
        // 0x87FFF while 0x80000 is kept.
        EXPECT_EQ(gt_hex(r.f.get32(C + 136)), gt_hex(w.vx_after));
    }
}

TEST(St222LinkedChildStrike, RushInnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        std::function<void(strike_rig &)> regs;
        std::function<void(strike_rig &)> check;
    };
    const row rows[] = {
        {"060A298E: the aim from R1, R3 and R4", 0x060A298Eu,
         [](strike_rig &r) {
             // Sub-state 1 selects the rush, as the entry otherwise finds the rig's 0 and the
             // charge.
             r.f.c.r[1] = 0x800000, r.f.c.r[3] = 0x200000, r.f.c.r[4] = 0x900000, r.f.put8(C + 282, 1);
         },
         [](strike_rig &r) {
             // 0x800000 - 0x200000 - 0x900000 / 8 = 0x4E0000, greater than the child's height
             // 0x200000, so the speed is raised by 0x2000.
             EXPECT_EQ(gt_hex(r.f.get32(C + 140)), "00002000") << "the aim at 4.875, past the child's 2.0";
         }},
        {"060A2B88: the contact word from R2", 0x060A2B88u,
         [](strike_rig &r) { r.f.c.r[0] = 228, r.f.c.r[2] = 0xFFFFFFFFu, r.f.c.r[3] = 12; },
         [](strike_rig &r) {
             // The store goes through R0 as the offset 228, and control then runs on into both box
             // calls.
             EXPECT_EQ(r.f.get32(C + 228), 0xFFFFFFFFu);
             EXPECT_EQ(r.calls_of({game::F_0606E4F8, game::F_0606E338}).size(), 2u);
         }},
        {"060A2BE2: the parent's point from R4", 0x060A2BE2u, [](strike_rig &r) { r.f.c.r[4] = P; },
         [](strike_rig &r) {
             EXPECT_EQ(r.f.get16(P + 246), 9u);
             EXPECT_EQ(r.f.get16(C + 180), 1u);
         }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        strike_rig r;
        for (uint32_t a : {game::F_0606E4F8, game::F_0606E338}) r.f.stub(a, nullptr);
        r.f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        const uint32_t top = r.f.c.r[15];
        for (uint32_t v : {0x0E0Eu, 0x0D0Du, 0x0C0Cu, 0x0B0Bu, 0x0A0Au, 0x06001234u, 0u, 0u, 0u})
            r.f.push_arg(v);
        // The rush allots its registers differently from modes 2 and 3: the opponent is in R12 and
        // the absolute-value routine in R10, so the frames of the two tests cannot be exchanged.
        r.f.c.r[14] = C, r.f.c.r[13] = 0, r.f.c.r[12] = O, r.f.c.r[11] = 8, r.f.c.r[10] = k0::F_0601BBBC;
        w.regs(r);
        r.f.c.pr = 0;
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.f.c.r[15], top);
        EXPECT_EQ(gt_hex(r.f.c.pr), "06001234");
        w.check(r);
    }
}

}  // namespace
