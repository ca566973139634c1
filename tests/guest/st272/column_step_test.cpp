// The column fighter's behaviour step: the burst and its satellites, the ground particle's tests and
// placement, the motion mode's routine through the mode table, and the checks on request.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "guest/st272/st272.h"
#include "runtime.h"

namespace {

// A is the fighter's block; Q is the request record that both the burst and the ground particle
// are read back from.
constexpr uint32_t A = 0x060C1000u, Q = game::SPAWN_REQUEST;

// One fighter with the step's callees stubbed. As set up, mode 0 leads to the common motion
// routine and the height keeps the ground particle out, so a test turns on just the part it is
// about.
struct step_rig {
    guest_fixture f{&st272_module};
    std::deque<uint32_t> runs;  // what the allocations return, in order (0 when empty)
    explicit step_rig(uint8_t mode = 0) {
        st272_runtime(f);
        // The sine and cosine stubs carry the angle in their result, so an expected value also
        // proves which angle was passed: 0x180 gives 0x1180 and 0xEE80, the latter -0x1180 as a
        // signed halfword.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = 0x1000 + c.r[4]; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0xF000 - c.r[4]; });  // negative
        // Remainder with the divisor in R0 and the dividend in R1. A zero divisor gives 0 instead
        // of a division by zero on the host.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        // The allocation for a satellite: its arguments are fixed, and the results come from the
        // front of the queue. An empty queue gives 0, which means no room, so tests that expect no
        // object need not fill it.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0xB0u);
            EXPECT_EQ(c.r[5], 0x210u);
            EXPECT_EQ(c.r[6], 3u);
            EXPECT_EQ(c.r[7], st272::F_0609EF4C);
            c.r[0] = runs.empty() ? 0 : runs.front();
            if (!runs.empty()) runs.pop_front();
        });
        // These callees return with R0 to R5 overwritten, so code that counts on a value surviving
        // the call in one of them gives a wrong result here.
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, st272::F_0609DB42, game::F_06077FFC, game::F_0606943C,
                           st272::F_0609C9A8, st272::F_0609A874, st272::F_0609AC1E})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = c.r[1] = c.r[2] = c.r[3] = c.r[4] = c.r[5] = 0xDEAD; });
        f.fill(A, A + 440, 0);
        f.put8(A + act::MOTION, mode);
        f.put32(A + act::HEIGHT, 0xFF000000u);  // far above the floor: no particle
    }
    void run() {
        f.c.r[4] = A;
        f.run(st272::F_0609CA12);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
};

// The burst needs frame 3 with its timer at 0. Type 57 then tries four allocations, and a failed
// one costs that satellite alone: with room for two, all four are still tried.
TEST(St272ColumnStep, BurstAndSatellites) {
    struct row {
        const char *name;
        uint8_t action, frame;
        uint16_t timer;
        uint8_t type;
        std::vector<uint32_t> runs;
        size_t bursts, satellites;
    } rows[] = {
        {"a later tick", 3, 3, 1, 57, {0x060D0000}, 0, 0},
        {"another frame", 3, 2, 0, 57, {0x060D0000}, 0, 0},
        {"type 56: the object only", 3, 3, 0, 56, {0x060D0000}, 1, 0},
        {"type 57: four satellites", 3, 3, 0, 57, {0x060D0000, 0x060D0200, 0x060D0400, 0x060D0600}, 1, 4},
        {"room for two", 3, 3, 0, 57, {0x060D0000, 0x060D0200, 0, 0}, 1, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        step_rig r;
        r.runs.assign(w.runs.begin(), w.runs.end());
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put8(A + act::KIND, w.type);
        r.f.put32(A + act::X, 0x01000000);
        r.f.put32(A + act::DEPTH, 0x00300000);
        // The three scales differ on purpose of the checks: 1.5 overall, 1.0 across and 2.0 in
        // height, so a mix-up of the axes changes the expected positions.
        r.f.put16(A + act::SCALE, 0x0180);
        r.f.put16(A + act::SCALE_X, 0x0100);
        r.f.put16(A + act::SCALE_Y, 0x0200);
        r.f.put16(A + act::COLOUR, 0x0120);
        r.f.put16(A + act::DEPTH_BIAS, 0x0007);
        r.f.put8(A + act::FACING, 1);
        r.f.put8(A + act::LEVEL, 0xFF);
        r.f.put8(A + act::SLOT, 9);
        r.run();
        EXPECT_EQ(r.count(st272::F_0609DB42), w.bursts);
        EXPECT_EQ(r.count(game::F_0606CDB8), w.satellites);
        EXPECT_EQ(r.count(k0::F_06009478), w.bursts && w.type == 57 ? 4u : 0u) << "every satellite tried";
        EXPECT_EQ(r.count(game::F_0606943C), 1u) << "the motion step all the same";
        // The request names the fighter as its source and takes over the scale 0x0180, colour
        // 0x0120, level 0xFF and facing 1 set above.
        if (w.bursts) {
            EXPECT_EQ(gt_hex(r.f.get32(Q + 0)), gt_hex(A));
            EXPECT_EQ(gt_hex(r.f.get32(Q + 16)), "FFFE0000");
            EXPECT_EQ(gt_hex(r.f.get32(Q + 20)), "FFFF0000");
            EXPECT_EQ(r.f.get16(Q + 42), 0x0180u);
            EXPECT_EQ(r.f.get16(Q + 50), 0x0120u);
            EXPECT_EQ(r.f.get8(Q + 52), 0xFFu);
            EXPECT_EQ(r.f.get8(Q + 55), 1u);
        }
        // The rows that go on both hand out 0x060D0200 as their second allocation, so the address
        // below is valid for each of them.
        if (w.satellites < 2) continue;
        // Satellite 2, angle 0x180: sine 0x1180, cosine 0xEE80 (negative).
        const uint32_t s = 0x060D0200;
        // The cast to int16_t matters: 0xEE80 has to become -0x1180, or the height and the
        // vertical speed below would move the wrong way.
        const int32_t sn = 0x1180, cs = (int16_t)0xEE80;
        EXPECT_EQ(gt_hex(r.f.get32(s + 8)), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.get32(s + act::PARAMS)), "06093D8C");
        EXPECT_EQ(r.f.get8(s + act::ACTION), 0xFDu);
        // 0x10 above the fighter's own 0x0120.
        EXPECT_EQ(r.f.get16(s + act::COLOUR), 0x0130u);
        // 0x1180 times the scale 1.0 is 0x1180, and six bits up that is 0x46000, so the satellite
        // stands at X 0x01046000.
        EXPECT_EQ(gt_hex(r.f.get32(s + act::X)), gt_hex(0x01000000u + (uint32_t)((sn * 0x100 / 256) << 6)));
        // Two terms: 0x200 << 14 is 128.0 up, giving 0xFE800000. The cosine at scale 2.0 is
        // -0x2300, times 64 is -0x8C000, and subtracting it gives 0xFE88C000. The multiplication
        // keeps the negative product out of a left shift.
        EXPECT_EQ(gt_hex(r.f.get32(s + act::HEIGHT)),
                  gt_hex(0xFF000000u - (0x200u << 14) - (uint32_t)((cs * 0x200 / 256) * 64)));
        EXPECT_EQ(gt_hex(r.f.get32(s + act::DEPTH)), "00300000");
        // Both speeds come to 0x8C00: the sine is 0x1180 and the negated cosine is 0x1180 too,
        // each times 8. Unlike the position, they do not take the scale.
        EXPECT_EQ(gt_hex(r.f.get32(s + act::VX)), gt_hex((uint32_t)sn << 3));
        EXPECT_EQ(gt_hex(r.f.get32(s + act::VHEIGHT)), gt_hex(0u - ((uint32_t)cs << 3)));
        EXPECT_EQ(gt_hex(r.f.get32(s + 152)), "00002000");
        EXPECT_EQ(r.f.get16(s + act::SCALE), 0x0180u);
        EXPECT_EQ(r.f.get16(s + act::DEPTH_BIAS), 7u);
        EXPECT_EQ(r.f.get8(s + act::SLOT), 9u);
        EXPECT_EQ(r.f.get8(s + act::LEVEL), 0x40u) << "level 255 / 4 + 1";
    }
}

// 0609CE74: satellite 3 past its height (R2 = the height, R4 = the cosine, R1 = 0x88, R11 = the
// satellite, the sine in the stack word at +4): its last fields, then satellite 4's allocation (none
// free), the particle test and the motion step, the frame popped.
TEST(St272ColumnStep, ThirdSatellitePastItsHeight) {
    constexpr uint32_t SAT = 0x060D0400u, OWN_PR = 0x06004440u;
    step_rig r;
    // The satellite starts as 0xAA bytes, so the fields expected to be zero below must really be
    // written.
    r.f.fill(SAT, SAT + 320, 0xAA);
    r.f.put32(A + act::DEPTH, 0x00300000);
    r.f.put16(A + act::SCALE, 0x0180);
    r.f.put16(A + act::DEPTH_BIAS, 7);
    r.f.put8(A + act::LEVEL, 8);
    // The frame is built by hand because the run starts inside the routine: seven saved registers,
    // the return address and three local words, 11 words or 44 bytes. The first word pushed is the
    // one that comes back in R14.
    for (uint32_t i = 0; i < 7; ++i) r.f.push_arg(0x0600E000u - 4 * i);
    r.f.push_arg(OWN_PR);
    r.f.push_arg(0);
    // Guest memory is big-endian, so the halfword at +4 reads 0x1280, the sine of angle 0x280 by
    // the rig's stub. The cosine in R4 below is its match, 0xED80 sign-extended to 32 bits.
    r.f.push_arg(0x12800000);  // the sine, a halfword at +4
    r.f.push_arg(0x02800000);  // the angle's word
    const uint32_t sp = r.f.c.r[15] + 44;
    r.f.c.r[14] = A, r.f.c.r[11] = SAT, r.f.c.r[2] = 0x00123456, r.f.c.r[4] = 0xFFFFED80u,
    r.f.c.r[1] = act::VX;
    r.f.c.r[8] = k0::F_06009764, r.f.c.r[9] = k0::F_06009772, r.f.c.r[10] = 0x100, r.f.c.r[12] = 0;
    r.f.c.r[13] = Q;
    // The result has to be the return address pushed above, which shows that the routine took it
    // back from the frame; the stack pointer must then stand 44 bytes higher.
    EXPECT_EQ(gt_hex(r.f.run_raw(0x0609CE74u)), gt_hex(OWN_PR));
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(r.f.c.r[14]), "0600E000");
    EXPECT_EQ(gt_hex(r.f.get32(SAT + act::HEIGHT)), "00123456");
    EXPECT_EQ(gt_hex(r.f.get32(SAT + act::DEPTH)), "00300000");
    EXPECT_EQ(gt_hex(r.f.get32(SAT + act::VX)), gt_hex(0x1280u << 3));
    EXPECT_EQ(gt_hex(r.f.get32(SAT + act::VHEIGHT)), gt_hex(0x1280u << 3)) << "-(cosine -0x1280) x 8";
    EXPECT_EQ(gt_hex(r.f.get32(SAT + act::VDEPTH)), "00000000");
    EXPECT_EQ(gt_hex(r.f.get32(SAT + 152)), "00002000");
    EXPECT_EQ(r.f.get16(SAT + act::SCALE), 0x0180u);
    EXPECT_EQ(r.f.get8(SAT + act::LEVEL), 3u) << "level 8 / 4 + 1";
    EXPECT_EQ(gt_hex(r.f.get32(SAT + 8)), gt_hex(A));
    // The rig's queue is empty, so this allocation returns 0 and the fourth satellite gets no
    // fields.
    EXPECT_EQ(r.count(k0::F_06009478), 1u) << "satellite 4 tried";
    EXPECT_EQ(r.count(game::F_0606CCFC), 0u);
    EXPECT_EQ(r.count(game::F_0606943C), 1u);
}

// Each rejected row misses one condition. Heights grow downward in 16.16, so 0xFFC00000 is exactly
// 64.0 above floor 0 and fails, while one unit lower passes. Action 200 would be -56 as a signed
// byte, so its row also holds the action comparison to unsigned.
TEST(St272ColumnStep, GroundParticle) {
    struct row {
        const char *name;
        uint32_t height;
        uint8_t action;
        int16_t points, ticks;
        bool particle;
    } rows[] = {
        {"near the floor", 0xFFC00001u, 16, 0, 8, true},
        {"exactly 64.0 up", 0xFFC00000u, 16, 0, 8, false},
        {"tick 5", 0, 16, 0, 5, false},
        {"tick -4", 0, 200, 0, -4, true},
        {"points -1", 0, 16, -1, 8, false},
        {"action 15", 0, 15, 0, 8, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        step_rig r;
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.put32(A + act::FLOOR, 0);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put16(A + act::POINTS, (uint16_t)w.points);
        r.f.put16(A + act::TICKS, (uint16_t)w.ticks);
        r.f.put32(A + act::X, 0x01000000);
        r.f.put32(A + act::DEPTH, 0x00200000);
        r.f.put16(A + act::SCALE, 0x0100);
        // The first value has bit 11 and higher bits set, so an angle of 5 also proves that those
        // bits are masked off. The second is divided by 80 unsigned.
        r.f.random_script({0xFFFFF805u, 0x12345678u});  // angle 5; distance 0x12345678 % 80 = 56
        r.run();
        EXPECT_EQ(r.count(game::F_06077FFC), w.particle ? 1u : 0u);
        if (!w.particle) continue;
        // Worked through: q is 16384 / 56 = 292, and 4101 / 292 truncates to 14. At scale 1.0 that
        // is 14.0, so X becomes 0x010E0000. The cosine gives -14, which is subtracted, so the
        // depth becomes 0x002E0000.
        const int32_t q = 0x4000 / 56, sn = 0x1005, cs = (int16_t)0xEFFB;
        EXPECT_EQ(gt_hex(r.f.get32(Q + 4)), gt_hex(0x01000000u + (uint32_t)((0x100 * (sn / q)) << 8)));
        EXPECT_EQ(gt_hex(r.f.get32(Q + 8)), gt_hex(w.height));
        EXPECT_EQ(gt_hex(r.f.get32(Q + 12)), gt_hex(0x00200000u - (uint32_t)((0x100 * (cs / q)) << 8)));
        EXPECT_EQ(gt_hex(r.f.get32(Q + 32)), "FFFFF000");
        EXPECT_EQ(r.f.get16(Q + 40), 0x40u);
        EXPECT_EQ(r.f.get16(Q + 42), 0x100u);
        EXPECT_EQ(r.f.get16(Q + 50), 0x1850u);
        EXPECT_EQ(r.f.get8(Q + 52), 75u);
        EXPECT_EQ(r.f.get8(Q + 54), 2u);
    }
}

// Modes 5 to 41 look up a halfword offset in the table; 4 and 42, on either side of it, go to the
// common motion routine whatever the entry. A rerun flag of 1 runs the checks and is cleared,
// while 2 does neither.
TEST(St272ColumnStep, MotionByModeTableAndChecksOnRequest) {
    struct row {
        uint8_t mode;
        int16_t v;  // the mode's table entry
        uint8_t rerun;
        uint32_t called;
        uint8_t rerun_after;
        bool checks;
    } rows[] = {
        {4, 0x7C, 0, game::F_0606943C, 0, false},
        {42, 0x7C, 1, game::F_0606943C, 0, true},
        {5, 0x7C, 2, st272::F_0609A874, 2, false},
        {41, 0x9A, 0, st272::F_0609AC1E, 0, false},
        {20, 0x126, 1, st272::F_0609BE68, 0, true},
        {20, 0x130, 0, game::F_0606943C, 0, false},
        {20, 0x80, 0, st272::MOTION_CASES - 0x32 + 0x80, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << (int)w.mode << " entry " << w.v);
        step_rig r(w.mode);
        r.f.stub(st272::F_0609BE68);
        // The table starts at mode 5, so mode 20 uses the halfword 30 bytes in. Modes 4 and 42
        // have no entry and must not write one.
        if (w.mode >= 5 && w.mode <= 41) r.f.put16(st272::MOTION_CASES + 2 * (w.mode - 5), (uint16_t)w.v);
        r.f.put8(A + act::RERUN, w.rerun);
        // 0x80 is an offset the step has no routine for, so control goes to the address itself,
        // MOTION_CASES - 0x32 + 0x80. That target is stubbed and the run is raw, as the step's own
        // ending is not reached.
        const bool jumps = w.v == 0x80;
        if (jumps) r.f.stub(w.called);
        r.f.c.r[4] = A;
        jumps ? (void)r.f.run_raw(st272::F_0609CA12) : r.run();
        EXPECT_EQ(r.count(w.called), 1u);
        // The total proves that nothing else ran: no allocation, no burst and no particle, just
        // the motion routine and, on request, the checks.
        EXPECT_EQ(r.f.calls.size(), w.checks ? 2u : 1u);
        if (jumps) continue;
        EXPECT_EQ(calls_to(r.f, w.called)[0].r[4], A);
        EXPECT_EQ(r.count(st272::F_0609C9A8), w.checks ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun_after);
    }
    // The stub of 0609AC1E entered by itself: its routine, then the checks on request.
    step_rig r;
    r.f.put8(A + act::RERUN, 1);
    r.f.c.r[14] = A;
    r.f.c.r[12] = 0;
    // The same 44-byte frame as in the satellite test: R14 down to R8, the return address, then
    // 0x77 as one local word and 8 bytes more for the other two.
    for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u, 0x06000100u, 0x77u}) r.f.push_arg(v);
    r.f.c.r[15] -= 8;
    r.f.run_raw(0x0609D24Cu);
    EXPECT_EQ(r.count(st272::F_0609AC1E), 1u);
    EXPECT_EQ(r.count(st272::F_0609C9A8), 1u);
    EXPECT_EQ(r.f.get8(A + act::RERUN), 0u);
    // The return address and R14 have to come from the frame, which shows that the stub unwinds it
    // fully after the checks.
    EXPECT_EQ(r.f.c.pr, 0x06000100u);
    EXPECT_EQ(r.f.c.r[14], 14u);
}

}  // namespace

namespace {

// The thrown object's placement by variant and facing, from each entry.
TEST(St272ColumnStep, ThrownObjectPlacement) {
    constexpr uint32_t O = 0x060C3000u;
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t facing;
        bool t;
        uint32_t x;  // the object's X (0x11111111: left as it was)
    } rows[] = {
        {"variant 0, facing 1", 0x0609BD7Cu, 1, false, 0x00C00000u},
        {"variant 0, facing 0", 0x0609BD7Cu, 0, true, 0x01400000u},
        {"variant 2, facing 0", 0x0609BDB4u, 0, true, 0x02400000u},
        {"variant 1 (placed before)", 0x0609BDB4u, 1, false, 0x11111111u},
        {"the tail alone", 0x0609BDEAu, 1, true, 0x11111111u},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st272_module);
        f.stub(game::F_0606F434);
        f.fill(A, A + 440, 0);
        // With 0x77 in the object, a field the tail does not write reads 77777777, which separates
        // the tail's own work from the placement before it.
        f.fill(O, O + 320, 0x77);
        f.put32(O + act::X, 0x11111111u);
        f.put32(A + act::X, 0x01000000u);
        f.put32(A + act::HEIGHT, 0x00200000u);
        f.put32(A + act::DEPTH, 0x00300000u);
        f.put8(A + act::FACING, w.facing);
        // The object's depth bias is the fighter's plus 1. 0x7FFF is the edge case: the sum is
        // kept as the halfword 0x8000.
        f.put16(A + act::DEPTH_BIAS, 0x7FFF);
        f.put16(A + act::SCALE, 0x0123);
        f.put8(A + act::BIT, 5);
        f.put8(A + act::SAVED_SIDE, 6);
        // Pushed as R14, R13 and the return address, so they come back in the opposite order; the
        // checks at the end look for 14 and 0x06000100.
        for (uint32_t v : {14u, 13u, 0x06000100u}) f.push_arg(v);
        f.c.r[13] = A;
        f.c.r[14] = O;
        f.c.r[4] = 0;
        f.c.r[0] = 148;
        // 4.0 with its sign by facing: 1 gives 0x00040000, and 0 wraps in unsigned arithmetic to
        // 0xFFFC0000, which is -4.0.
        f.c.r[2] = (2u * w.facing - 1) * 0x00040000u;
        // T holds a comparison already made before the entry. In these rows it is set for facing 0
        // at the first entry and for variant 2 at the second.
        f.c.t = w.t;
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.get32(O + act::X)), gt_hex(w.x));
        const bool all = w.entry != 0x0609BDEAu;
        EXPECT_EQ(gt_hex(f.get32(O + act::HEIGHT)), all ? "00200000" : "77777777");
        EXPECT_EQ(gt_hex(f.get32(O + 156)), all ? "00000000" : "77777777");
        for (uint32_t o : {136u, 140u, 144u, 148u}) EXPECT_EQ(f.get32(O + o), 0u) << o;
        EXPECT_EQ(f.get16(O + act::DEPTH_BIAS), 0x8000u);
        EXPECT_EQ(f.get16(O + act::SCALE), 0x0123u);
        EXPECT_EQ(f.get8(O + act::FACING), w.facing);
        EXPECT_EQ(f.get8(O + act::BIT), 5u);
        EXPECT_EQ(f.get8(O + act::SAVED_SIDE), 6u);
        EXPECT_EQ(gt_hex(f.get32(O + 8)), gt_hex(A));
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.calls[0].r[5], O);
        EXPECT_EQ(f.c.r[14], 14u);
        EXPECT_EQ(f.c.pr, 0x06000100u);
    }
}

}  // namespace

namespace {

// The segment column: the end of the action, the 16 segments with their ends, the half-length by the
// timer, the object at tick 16; entered inside the third segment, the rest of the column.
TEST(St272ColumnStep, SegmentColumn) {
    constexpr uint32_t R = game::EFFECT_REQUEST, N = 0x060D0000u;
    struct row {
        const char *name;
        uint8_t end, frame;
        int16_t points, timer;
        uint32_t run;   // the allocation's result
        uint32_t tail;  // the tail jump (0: none)
        size_t segments;
        uint32_t half_after;
    } rows[] = {
        {"the end, points negative", 1, 1, -1, 0, N, game::F_0606C4EC, 0, 0x00100000},
        {"the end: standing", 1, 1, 0, 0, N, game::F_0606AA00, 0, 0x00100000},
        {"another frame", 0, 2, 0, 0, N, 0, 0, 0x00100000},
        {"tick 0: growing", 0, 1, 0, 0, N, 0, 16, 0x00120000},
        {"tick 8: kept", 0, 1, 0, 8, N, 0, 16, 0x00100000},
        {"tick 17: shrinking", 0, 1, 0, 17, N, 0, 16, 0x000F0000},
        {"tick 16: the object", 0, 1, 0, 16, N, game::F_0606F434, 16, 0x00100000},
        {"tick 16, no room", 0, 1, 0, 16, 0, 0, 16, 0x00100000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        step_rig r;
        r.runs = {w.run};
        std::vector<std::vector<uint32_t>> seg;
        // The same request record is refilled for each segment, so its fields have to be copied at
        // the call: two end points of X, height and depth, then the colour halfword.
        r.f.stub(game::F_0606FDA0, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], R);
            seg.push_back({r.f.get32(R), r.f.get32(R + 4), r.f.get32(R + 8), r.f.get32(R + 12),
                           r.f.get32(R + 16), r.f.get32(R + 20), r.f.get16(R + 24)});
        });
        // This takes the place of the rig's allocation stub, whose check of R7 expects the
        // satellites' routine and would fail for this object.
        r.f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[7], game::F_0607BEC6);
            c.r[0] = w.run;
        });
        for (uint32_t a : {game::F_0606C4EC, game::F_0606AA00, game::F_0606F434}) r.f.stub(a);
        r.f.fill(N, N + 320, 0x77);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put16(A + act::GAUGE, (uint16_t)w.points);
        r.f.put16(A + act::FRAME_TIMER, (uint16_t)w.timer);
        r.f.put32(A + act::X, 0x01000000);
        r.f.put32(A + act::HEIGHT, 0x00800000);
        r.f.put32(A + act::DEPTH, 0x00300000);
        r.f.put32(A + 152, 0x00100000);
        r.f.put16(A + act::SCALE_X, 0x100);
        r.f.put16(A + act::SCALE_Y, 0x100);
        r.f.put16(A + act::DEPTH_BIAS, 4);
        r.f.put8(A + act::FACING, 0);
        r.f.c.r[4] = A;
        r.f.run_raw(st272::F_0609BE68);
        EXPECT_EQ(seg.size(), w.segments);
        EXPECT_EQ(gt_hex(r.f.get32(A + 152)), gt_hex(w.half_after));
        // A row without a tail proves instead that the object's routine was not called, which
        // covers tick 16 with no room: the segments are drawn, but nothing is placed.
        EXPECT_EQ(r.count(w.tail ? w.tail : game::F_0606F434), w.tail ? 1u : 0u);
        EXPECT_EQ(r.f.c.r[14], r.f.entry.r[14]) << "R14 restored";
        if (w.segments) {
            // Facing 0, scales 1.0: 6.0 to smaller X, the first centre 86.0 up, 32.0 apart.
            for (uint32_t k : {0u, 15u}) {
                // The centres run from 0x002A0000 for k = 0 to 0xFE4A0000 for k = 15; the unsigned
                // subtraction wraps to the negative heights.
                const uint32_t c = 0x00800000u - 0x00560000u - k * 0x00200000u;
                // The ends lie 16.0 either side of the centre in all rows, so the segments use the
                // half-length from before the change: tick 0 leaves 18.0 in the field but still
                // draws 16.0.
                EXPECT_EQ(seg[k], (std::vector<uint32_t>{0x00FA0000u, c + 0x00100000u, 0x00300000u,
                                                         0x00FA0000u, c - 0x00100000u, 0x00300000u, 0x1854u}))
                    << "segment " << k;
            }
        }
        // The object stands 64.0 to larger X and 512.0 above the fighter: 0x00800000 - 0x02000000
        // is 0xFE800000. Its depth bias is again one more than the fighter's 4.
        if (w.tail == game::F_0606F434) {
            EXPECT_EQ(calls_to(r.f, game::F_0606F434)[0].r[5], N);
            EXPECT_EQ(gt_hex(r.f.get32(N + act::X)), "01400000");
            EXPECT_EQ(gt_hex(r.f.get32(N + act::HEIGHT)), "FE800000");
            EXPECT_EQ(r.f.get16(N + act::COLOUR), 0x1870u);
            EXPECT_EQ(r.f.get16(N + act::SCALE), 0x0200u);
            EXPECT_EQ(r.f.get16(N + act::MODE_TIMER), 0x00C0u);
            EXPECT_EQ(r.f.get16(N + act::DEPTH_BIAS), 5u);
            EXPECT_EQ(r.f.get32(N + 136), 0u);
            EXPECT_EQ(gt_hex(r.f.get32(N + 8)), gt_hex(A));
        }
    }
    // Inside the third segment (k = 2): the rest of it and segments 3 to 15.
    step_rig r;
    size_t n = 0;
    r.f.stub(game::F_0606FDA0, [&](sh2_ctx &) { ++n; });
    r.f.put8(A + act::FRAME, 1);
    r.f.put16(A + act::FRAME_TIMER, 9);
    r.f.put32(A + 152, 0x00100000);
    for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u, 0x06000100u, 0x77u}) r.f.push_arg(v);
    r.f.c.r[15] -= 4;
    // The upper halfword of this word is the segment index 2. R12 has to agree with it: 2 steps of
    // the 32.0 in R11 are 0x00400000.
    r.f.put32(r.f.c.r[15], 0x00020000u);
    r.f.c.r[14] = A;
    r.f.c.r[8] = game::F_0606FDA0;
    r.f.c.r[9] = 0x1854;
    r.f.c.r[10] = 0x5600;
    r.f.c.r[11] = 0x00200000u;
    r.f.c.r[12] = 0x00400000u;
    r.f.c.r[13] = R;
    r.f.c.r[0] = 152;
    r.f.c.r[5] = 0x00500000u;
    r.f.run_raw(0x0609BFF4u);
    // Segments 2 to 15 make 14 calls.
    EXPECT_EQ(n, 14u);
    // The vertical scale is 0 here, so the 86.0 to the first centre drops out. From the rig's
    // height of -256.0, 15 steps of 32.0 and the half-length of 16.0 give -752.0, or 0xFD100000.
    EXPECT_EQ(gt_hex(r.f.get32(R + 16)), gt_hex(0xFF000000u - 15 * 0x00200000u - 0x00100000u));
    EXPECT_EQ(r.f.c.pr, 0x06000100u);
}

}  // namespace
