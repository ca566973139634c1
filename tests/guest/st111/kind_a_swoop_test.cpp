// The first stage kind's swoop: the end test first, the companion and a failed allocation, the flight with
// its trails every third tick (a negative timer gives none), the landing's snap, sound and six sparks;
// then the two spark entries inside.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st111/module.h"
#include "guest/st111/st111.h"
#include "harness/guest_fixture.h"

namespace {

// Drives the guest routine at 0609AD58 on a prepared record at A and compares the calls it makes
// and the fields it leaves with fixed expected values. The world struct builds the memory,
// replaces the called guest routines by stubs and sets R4; a case then changes single fields and
// runs the routine. The trail and spark stubs copy positions out of the shared request at each
// call, while the fixture's call list gives order and registers. The last case enters the routine
// part-way, so it must supply the registers and stack words the skipped instructions would have
// left.
constexpr uint32_t A = 0x060C1000u, O = 0x060C1400u, REQ = game::SPAWN_REQUEST;
constexpr uint32_t COUNT = k0::F_060094F4, ALLOC = k0::F_06009478, REM = k0::F_0601B7A4,
                   SOUND = k0::F_060082B4, TRAIL = game::F_060780CA, SPARK = game::F_060787A4,
                   STATS = game::F_0606F434, STAND = game::F_0606AA00;
constexpr uint32_t C1 = game::F_0606CCFC, C2 = game::F_0606CD04, C3 = game::F_0606CD3A, C4 = game::F_0606CD5C,
                   C5 = game::F_0606CDB8;

using spot = std::pair<uint32_t, uint32_t>;  // the request's X and height at a spawn

// The spawn stubs capture this, so a world has to stay where it was built: a copy or move would
// leave them filling the old object's lists. Changes made by a case must come after the
// constructor, which refills both records.
struct world {
    guest_fixture f{&st111_module};
    std::vector<spot> trails, sparks;
    world(uint8_t frame, uint16_t timer, uint8_t facing, uint32_t object) {
        f.fill(A, A + 440, 0);
        f.fill(O, O + 320, 0);
        // 0x11 marks bytes that nothing has written, so a long still reading 11111111 after the
        // run was left alone. Zero would not do here, since the routine stores a real zero at +54.
        f.fill(REQ, REQ + 56, 0x11);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, timer);
        f.put8(A + act::FACING, facing);
        // Heights grow downward: the start at 0x00100000 is above this floor, and the positive
        // speed 0x00040000 brings the record closer to it.
        f.put32(A + act::FLOOR, 0x00200000);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00100000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put32(A + act::VX, 0x00020000);
        f.put32(A + act::VHEIGHT, 0x00040000);
        f.put16(A + act::SCALE, 0x110);
        f.put16(A + act::SCALE_X, 2);
        f.put16(A + act::SCALE_Y, 3);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put8(A + act::BIT, 5);
        f.put8(A + act::SAVED_SIDE, 6);
        // A value no stub returns, so a run that makes no companion can be seen to leave the field
        // as it was.
        f.put32(A + act::STATUS_OBJ, 0xABCD0000u);
        // The 3 has to reappear as R6 of the allocation, which ties the two calls together.
        f.stub_ret(COUNT, 3);
        f.stub_ret(ALLOC, object);
        // The remainder must be signed, with R1 as dividend and R0 as divisor. -3 % 3 is 0 and
        // gives trails, -1 % 3 is -1 and gives none; taken as unsigned, 0xFFFFFFFF % 3 would be 0
        // and timer -1 would count as a trail tick.
        f.stub(REM, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        // The position is copied during the call because the next spawn reuses the same request;
        // after the run only the last one could still be read.
        f.stub(TRAIL, [this](sh2_ctx &) { trails.emplace_back(f.get32(REQ + 4), f.get32(REQ + 8)); });
        f.stub(SPARK, [this](sh2_ctx &) { sparks.emplace_back(f.get32(REQ + 4), f.get32(REQ + 8)); });
        for (uint32_t a : {C1, C2, C3, C4, C5, STATS, SOUND, STAND}) f.stub(a);
        f.c.r[4] = A;
    }
    // Keeps call order but drops the spawns, compared by position instead, and the remainder
    // helper, whose arguments the flight case checks.
    std::vector<uint32_t> addrs() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr != TRAIL && r.addr != SPARK && r.addr != REM) v.push_back(r.addr);
        return v;
    }
};

TEST(St111KindASwoop, EndAndCompanion) {
    struct row {
        const char *name;
        uint8_t end, frame;
        uint16_t timer;
        uint32_t object;
        std::vector<uint32_t> calls;
    };
    // clang-format off
    const row rows[] = {
        {"the end flag first: standing, nothing made", 1, 0, 0, O, {STAND}},
        {"frame 0, timer 0: the companion", 0, 0, 0, O, {COUNT, ALLOC, C1, C2, C3, C4, C5, STATS}},
        {"no record free: nothing set", 0, 0, 0, 0, {COUNT, ALLOC}},
        {"frame 0, timer 1: nothing", 0, 0, 1, O, {}},
        {"frame 1: nothing", 0, 1, 0, O, {}},
        {"frame 3: nothing", 0, 3, 0, O, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Facing is 1 here so that the companion's copy at +187 differs from the zero fill.
        world s(w.frame, w.timer, 1, w.object);
        s.f.put8(A + act::ANIM_END, w.end);
        s.f.run(0x0609AD58);
        EXPECT_EQ(s.addrs(), w.calls);
        EXPECT_EQ(gt_hex(s.f.get32(A + act::X)), "01000000") << "no flight outside frame 2";
        // Only the successful row expects eight calls; the failed allocation expects two and the
        // remaining rows one or none, so the length serves as the flag.
        const bool made = w.calls.size() == 8;
        EXPECT_EQ(gt_hex(s.f.get32(A + act::STATUS_OBJ)), gt_hex(made ? O : 0xABCD0000u));
        std::vector<spot> args, want;  // each call's address and R4
        // Unlike addrs(), this takes in each recorded call, so a stray spawn or remainder call
        // would also break the comparison.
        for (const call_rec &r : s.f.calls) args.emplace_back(r.addr, r.r[4]);
        const spot all[] = {{COUNT, 320},  {ALLOC, 0xB0}, {C1, O},       {C2, O + 76},
                            {C3, O + 100}, {C4, O + 120}, {C5, O + 196}, {STATS, A}};
        if (w.end == 1) want = {{STAND, A}};
        // The expected calls are a prefix of the full sequence: the failed allocation, with two
        // calls, takes just COUNT and ALLOC. The end row is excluded because its single call is
        // not the sequence's first.
        for (size_t k = 0; w.end == 0 && k < w.calls.size(); ++k) want.push_back(all[k]);
        EXPECT_EQ(args, want);
        for (const call_rec &r : s.f.calls) {
            if (r.addr == ALLOC) {
                EXPECT_EQ(gt_hex(r.r[5]), "00000210");
                EXPECT_EQ(r.r[6], 3u);
                EXPECT_EQ(gt_hex(r.r[7]), gt_hex(game::F_0607C83A));
            }
            if (r.addr == STATS) {
                EXPECT_EQ(gt_hex(r.r[5]), gt_hex(O));
            }
        }
        if (made) {
            // The new record points back to A at +8; the 5, 6, 0x110, 1 and 7 below are the values
            // world put into A, each distinct so that swapped fields would show.
            EXPECT_EQ(gt_hex(s.f.get32(O + 8)), gt_hex(A));
            EXPECT_EQ(s.f.get16(O + 84), 88u);
            EXPECT_EQ(s.f.get8(O + 259), 5u);
            EXPECT_EQ(s.f.get8(O + 261), 6u);
            EXPECT_EQ(s.f.get16(O + 164), 0x110u);
            EXPECT_EQ(s.f.get8(O + 187), 1u);
            EXPECT_EQ(s.f.get16(O + 174), 7u);
        } else {
            EXPECT_EQ(s.f.get32(O + 8), 0u);
        }
    }
}

TEST(St111KindASwoop, FlightTrailsAndLanding) {
    // Facing 0: d = -2, h = 3; the move gives X 0x01020000.
    const uint32_t X0 = 0x01020000u, X1 = 0x00FE0000u;  // facing 0, facing 1
    struct row {
        const char *name;
        uint16_t timer;
        uint8_t facing;
        // The height before the move. Landing is judged after adding 0x40000: 0x001C0000 reaches
        // 0x00200000 exactly and already lands, while 0x001E0000 overshoots to 0x00220000 and is
        // set back to 0x00200000.
        uint32_t height;
        bool landed;
        std::vector<spot> trails, sparks;
    };
    const uint32_t H = 0x00140000u;  // 0x00100000 + the speed
    const std::vector<spot> none;
    // clang-format off
    const row rows[] = {
        {"timer 3, in the air: four trails", 3, 0, 0x00100000, false,
         {{X0 + 0x9000, H}, {X0 + 0x3000, H - 0xC000}, {X0, H - 0xC000}, {X0 - 0x1000, H - 0x7800}}, none},
        {"facing 1 mirrors them", 0, 1, 0x00100000, false,
         {{X1 - 0x9000, H}, {X1 - 0x3000, H - 0xC000}, {X1, H - 0xC000}, {X1 + 0x1000, H - 0x7800}}, none},
        {"timer 4: no trail", 4, 0, 0x00100000, false, none, none},
        {"timer -1: no trail", 0xFFFF, 0, 0x00100000, false, none, none},
        {"timer -3: trails", 0xFFFD, 0, 0x00100000, false,
         {{X0 + 0x9000, H}, {X0 + 0x3000, H - 0xC000}, {X0, H - 0xC000}, {X0 - 0x1000, H - 0x7800}}, none},
        {"exactly at the floor: trails before the snap, six sparks", 6, 0, 0x001C0000, true,
         {{X0 + 0x9000, 0x00200000}, {X0 + 0x3000, 0x00200000 - 0xC000}, {X0, 0x00200000 - 0xC000},
          {X0 - 0x1000, 0x00200000 - 0x7800}},
         {{X0 + 0x1000, 0x00200000}, {X0 + 0x1000, 0x00200000}, {X0 + 0x1000, 0x00200000},
          {X0 + 0x8000, 0x00200000}, {X0 + 0x8000, 0x00200000}, {X0 + 0x8000, 0x00200000}}},
        {"past the floor, facing 1: snapped", 1, 1, 0x001E0000, true, none,
         {{X1 - 0x1000, 0x00200000}, {X1 - 0x1000, 0x00200000}, {X1 - 0x1000, 0x00200000},
          {X1 - 0x8000, 0x00200000}, {X1 - 0x8000, 0x00200000}, {X1 - 0x8000, 0x00200000}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        world s(2, w.timer, w.facing, O);
        s.f.put32(A + act::HEIGHT, w.height);
        s.f.run(0x0609AD58);
        // Vector equality checks number and order as well as position, so reordering the spawns in
        // the routine fails even if the same spots are used.
        EXPECT_EQ(s.trails, w.trails);
        EXPECT_EQ(s.sparks, w.sparks);
        EXPECT_EQ(gt_hex(s.f.get32(A + act::X)), gt_hex(w.facing == 0 ? X0 : X1));
        EXPECT_EQ(gt_hex(s.f.get32(A + act::HEIGHT)), gt_hex(w.landed ? 0x00200000u : w.height + 0x40000));
        EXPECT_EQ(s.f.get8(A + act::FRAME), w.landed ? 3u : 2u);
        // The flight itself leaves the timer alone; only the landing zeroes it, together with the
        // step to frame 3.
        EXPECT_EQ(s.f.get16(A + act::FRAME_TIMER), w.landed ? 0u : w.timer);
        EXPECT_EQ(s.addrs(), w.landed ? std::vector<uint32_t>{SOUND} : std::vector<uint32_t>{});
        for (const call_rec &r : s.f.calls) {
            if (r.addr == TRAIL || r.addr == SPARK) {
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(REQ));
            }
            if (r.addr == SOUND) {
                EXPECT_EQ(r.r[4], 23u);
            }
            if (r.addr == REM) {
                // The 16-bit timer must arrive sign-extended: 0xFFFF becomes FFFFFFFF. The call
                // list holds the registers as they were on entry, so R0 still reads 3 although the
                // stub replaces it with the remainder.
                EXPECT_EQ(gt_hex(r.r[1]), gt_hex((uint32_t)(int32_t)(int16_t)w.timer));
                EXPECT_EQ(r.r[0], 3u);
            }
        }
        const uint32_t q = REQ;
        // The request is read after the run and shows its last user. With neither a trail nor a
        // landing it still holds the fill, so these values are not expected.
        if (!w.trails.empty() || w.landed) {
            EXPECT_EQ(gt_hex(s.f.get32(q + 12)), "00300000");
            EXPECT_EQ(s.f.get16(q + 42), 0x220u);
            // In the row that has both trails and a landing, the sparks' 66 replaces the trails'
            // 8.
            EXPECT_EQ(s.f.get8(q + 52), w.landed ? 66u : 8u);
            EXPECT_EQ(s.f.get8(q + 54), 0u);
            EXPECT_EQ(s.f.get16(q + 50), 0x1840u);
            EXPECT_EQ(s.f.get8(q + 55), w.facing);
            EXPECT_EQ(s.f.get16(q + 46), w.landed ? 7u : 8u);
        }
        EXPECT_EQ(gt_hex(s.f.get32(q + 16)), w.landed ? "0000C000" : "11111111")
            << "a trail keeps the speeds";
        EXPECT_EQ(gt_hex(s.f.get32(q + 24)), w.landed ? "0000C000" : "11111111");
        // Neither kind of spawn writes the long at +28, the one at +0 or the word at +48, so the
        // fill survives in each row.
        EXPECT_EQ(gt_hex(s.f.get32(q + 28)), "11111111");
        EXPECT_EQ(gt_hex(s.f.get32(q + 0)), "11111111");
        EXPECT_EQ(s.f.get16(q + 48), 0x1111u);
    }
}

// 0609AFD8 writes +54 from R12 at R0 on and spawns all six; 0609B03E spawns the other five through R11.
TEST(St111KindASwoop, SparkEntries) {
    for (const uint32_t entry : {0x0609AFD8u, 0x0609B03Eu}) {
        SCOPED_TRACE(gt_hex(entry));
        // Matches what a landing leaves: frame 3, timer 0, and the height set to the floor below.
        // X has had no move added, so sparks are measured from 0x01000000.
        world s(3, 0, 0, O);
        s.f.put32(A + act::HEIGHT, 0x00200000);
        s.f.put8(REQ + 52, 66);
        // Six words stand in for the registers saved on entry. Popping them moves R15 up by 24
        // bytes to top; the first one pushed comes off last and lands in R14.
        for (uint32_t k = 0; k < 6; ++k) s.f.push_arg(0xA5A50000u + k);
        const uint32_t top = s.f.c.r[15] + 24;
        // The first entry stores R12 at R13 + R0, which is a zero at REQ + 54. The second starts
        // beyond that store, so the byte keeps its 0x11.
        s.f.c.r[14] = A, s.f.c.r[13] = REQ, s.f.c.r[12] = 0, s.f.c.r[0] = 54, s.f.c.r[11] = SPARK;
        s.f.run_raw(entry);
        EXPECT_EQ(gt_hex(s.f.c.r[15]), gt_hex(top));
        EXPECT_EQ(gt_hex(s.f.c.r[14]), "A5A50000");
        EXPECT_EQ(gt_hex(s.f.c.r[11]), "A5A50003");
        EXPECT_EQ(s.sparks.size(), entry == 0x0609AFD8u ? 6u : 5u);
        EXPECT_EQ(s.f.get8(REQ + 54), entry == 0x0609AFD8u ? 0u : 0x11u);
        EXPECT_EQ(s.f.get8(REQ + 52), 66u) << "written before this entry";
        EXPECT_EQ(gt_hex(s.sparks.back().first), "01008000");
        if (entry == 0x0609AFD8u) {
            EXPECT_EQ(gt_hex(s.sparks[0].first), "01001000");
            EXPECT_EQ(gt_hex(s.f.calls[0].pr), "0609B03E") << "the first spark returns to the second entry";
        }
    }
}

}  // namespace
