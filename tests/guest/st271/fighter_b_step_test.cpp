// Fighter B's per-frame step: the motion table's dispatch (the values the code knows, the fall-backs, the
// continuation elsewhere, the entries inside it) with the re-run request, the throw and the four
// satellites, and the rising effect's conditions and placement.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

constexpr uint32_t B = 0x060C3000u;
// The table holds one signed halfword per mode from 5 to 41, so mode 5 reads TABLE, mode 20 reads
// TABLE + 30 and mode 41 reads TABLE + 72.
constexpr uint32_t TABLE = 0x060A5154u;
constexpr uint32_t REQ = game::SPAWN_REQUEST;
constexpr uint32_t SAT[4] = {0x060D0000u, 0x060D0200u, 0x060D0400u, 0x060D0600u};

// Sine and cosine by angle: eight distinct values, the diagonals' signs.
uint32_t sine_of(uint32_t a) {
    // A turn is 1024 angles, and the sign flips at half a turn. The angle is added to the size so
    // that a wrong angle changes the result: 128 gives 0xBD0 and 640 gives -0xBD0.
    return a < 512 ? 0x00000B50u + a : 0xFFFFF4B0u - (a & 0x1FFu);
}
uint32_t cosine_of(uint32_t a) {
    // Positive in the first and last quarters, negative between them: 128 gives 0xBD0, 384 gives
    // -0xBD0.
    return (a < 256 || a >= 768) ? 0x00000B50u + (a & 0xFFu) : 0xFFFFF4B0u - (a & 0xFFu);
}

// A fighter B actor far above its floor over a non-zero background, R4 = the actor; the kernel's
// arithmetic and the callees stubbed.
struct step_rig {
    guest_fixture f{&st271_module};
    step_rig() {
        st271_runtime(f);
        // The divisor comes in R0 and the dividend in R1, with the remainder returned in R0. A
        // zero divisor answers 0 here, which keeps the host from dividing by zero.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = sine_of(c.r[4]); });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = cosine_of(c.r[4]); });
        // These stubs change nothing, so whatever differs in the actor or the request after a run
        // was written by the step itself.
        for (uint32_t a : {game::F_0606943C, st271::F_060A4918, st271::F_060A5AB2, game::F_06077FFC,
                           game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, st271::F_060A27E4, st271::F_060A3158, st271::F_060A3DD8})
            f.stub(a);
        f.fill(B, B + 448, 0x5A);
        // The request gets a different pattern from the actor, so 0xA5 read back from it means a
        // field the step did not write.
        f.fill(REQ, REQ + 56, 0xA5);
        f.put8(B + act::ACTION, 20);
        f.put8(B + act::MOTION, 0);
        f.put8(B + act::RERUN, 0);
        f.put32(B + act::FLOOR, 0x00800000);
        // Heights grow downwards: 0x00200000 lies 0x00600000, or 96.0, above the floor. That is
        // beyond the 64.0 limit of the rising effect, and a tick count of 1 is no multiple of 4,
        // so the effect stays out of tests that do not ask for it.
        f.put32(B + act::HEIGHT, 0x00200000);
        f.put16(B + act::TICKS, 1);
        f.c.r[4] = B;
    }
    // Leaves out the five arithmetic and trigonometry helpers, so the expected lists name only the
    // calls that matter to the step's flow. The full record stays in f.calls.
    std::vector<uint32_t> addrs() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_0601B6A0 && r.addr != k0::F_0601B7A4 && r.addr != k0::F_0601B86C &&
                r.addr != k0::F_06009764 && r.addr != k0::F_06009772)
                v.push_back(r.addr);
        return v;
    }
};

TEST(St271FighterBStep, MotionDispatch) {
    struct row {
        const char *name;
        uint32_t mode;
        int16_t value;  // at the mode's table entry
        uint32_t rerun;
        uint32_t routine, ret;  // 0: no motion call
        // Set where F_060A4918 must run again after the motion. Only a request of 1 causes that
        // and is cleared to 0; a request of 2 causes no second check and keeps its value. The
        // check is due even when the mode makes no motion call.
        bool checks_again;
        uint32_t rerun_after;
    };
    const row rows[] = {
        {"mode 4: GAME.BIN's step", 4, 124, 0, game::F_0606943C, 0x060A5258, false, 0},
        {"mode 42: GAME.BIN's step", 42, 124, 0, game::F_0606943C, 0x060A5258, false, 0},
        {"mode 5: the first entry", 5, 124, 0, st271::F_060A27E4, 0x060A51A4, false, 0},
        {"mode 41: the last entry", 41, 194, 0, st271::F_060A3158, 0x060A51EA, false, 0},
        {"value 294 through R3", 20, 294, 0, st271::F_060A3DD8, 0x060A524E, false, 0},
        {"value 304: GAME.BIN's step", 20, 304, 0, game::F_0606943C, 0x060A5258, false, 0},
        {"value 198: no motion call", 20, 198, 1, 0, 0, true, 0},
        {"re-run request 1", 5, 124, 1, st271::F_060A27E4, 0x060A51A4, true, 0},
        {"re-run request 2 stays", 5, 124, 2, st271::F_060A27E4, 0x060A51A4, false, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        step_rig g;
        g.f.put8(B + act::MOTION, w.mode);
        g.f.put8(B + act::RERUN, w.rerun);
        // Modes 4 and 42 have no entry, so writing one for them would land outside the table. They
        // must reach GAME.BIN's step without reading it.
        if (w.mode >= 5 && w.mode <= 41) g.f.put16(TABLE + 2 * (w.mode - 5), (uint16_t)w.value);
        g.f.run(st271::F_060A4982);
        std::vector<uint32_t> want;
        if (w.routine) want.push_back(w.routine);
        if (w.checks_again) want.push_back(st271::F_060A4918);
        ASSERT_EQ(g.addrs(), want);
        for (const call_rec &r : g.f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(B));
        if (w.routine) {
            // The recorded PR is the return address, so it identifies the call site as well as the
            // routine. Modes outside the table and value 304 must share the site that returns to
            // 0x060A5258.
            EXPECT_EQ(gt_hex(g.f.calls[0].pr), gt_hex(w.ret));
        }
        EXPECT_EQ(g.f.get8(B + act::RERUN), w.rerun_after);
    }
    // A value the code does not know continues at the table base plus the value, the frame in place.
    step_rig g;
    g.f.put8(B + act::MOTION, 6);
    g.f.put16(TABLE + 2, 100);
    // Value 100 leads here, so values count from 0x060A5122, 50 bytes below TABLE; 198 from the
    // same base gives 0x060A51E8, the entry without a motion call. The step jumps here with its
    // frame still on the stack, so the stub ends the run itself.
    g.f.stub(0x060A5186u, [](sh2_ctx &c) { c.next = SH2_SENTINEL_PR; });
    const uint32_t sp = g.f.c.r[15];
    g.f.run_raw(st271::F_060A4982);
    ASSERT_EQ(g.addrs(), std::vector<uint32_t>{0x060A5186u});
    EXPECT_EQ(gt_hex(g.f.calls[0].r[15]), gt_hex(sp - 4 * 9 - 8)) << "the frame and the locals stay";
    EXPECT_EQ(gt_hex(g.f.calls[0].r[14]), gt_hex(B));
}

// The entries inside the step, each under the frame and the registers the start set up.
TEST(St271FighterBStep, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        // T stands for the result of the remainder test just before 0x060A5046. The height and
        // tick conditions lie earlier, so the effect appears here although the rig's actor fails
        // both.
        bool t;
        uint32_t r3;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"060A5046, remainder not 0", 0x060A5046, false, 0, {game::F_0606943C}},
        {"060A5046, remainder 0: the effect",
         0x060A5046,
         true,
         0,
         {k0::F_06012336, k0::F_06012336, game::F_06077FFC, game::F_0606943C}},
        {"060A51E8: no motion call", 0x060A51E8, false, 0, {}},
        {"060A524A: the routine in R3", 0x060A524A, false, st271::F_060A3158, {st271::F_060A3158}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        step_rig g;
        g.f.random_script({5, 7});
        const sh2_saves &S = st271::SAVES_060A4982;
        // Each saved register gets its own number, in push order: R14 is 0x1000, R8 is 0x1006 and
        // PR is 0x1007. A pop in the wrong order therefore shows in the checks at the end.
        for (int k = 0; k < S.n; ++k) g.f.push_arg(0x1000u + k);
        // Room for the step's two words of locals, which sit below the saved registers.
        g.f.c.r[15] -= 8;
        const uint32_t sp = g.f.c.r[15] + 8 + 4 * S.n;
        // The skipped start keeps these values in registers for the whole step: the sine and
        // cosine routines, the constants 256 and 0, the request and the actor. Without them an
        // inner entry would call or store through garbage.
        g.f.c.r[8] = k0::F_06009764;
        g.f.c.r[9] = k0::F_06009772;
        g.f.c.r[10] = 256;
        g.f.c.r[12] = 0;
        g.f.c.r[13] = REQ;
        g.f.c.r[14] = B;
        g.f.c.r[3] = w.r3;
        g.f.c.r[4] = 0x0BADBAD0u;
        g.f.c.t = w.t;
        g.f.run_raw(w.entry);
        std::vector<uint32_t> got;
        // The random draws are dropped from both lists and counted through draws() instead, so
        // their place among the other calls is not checked.
        for (uint32_t a : g.addrs())
            if (a != k0::F_06012336) got.push_back(a);
        std::vector<uint32_t> want;
        for (uint32_t a : w.calls)
            if (a != k0::F_06012336) want.push_back(a);
        EXPECT_EQ(got, want);
        EXPECT_EQ(g.f.draws(), w.t ? 2 : 0);
        EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(g.f.c.r[14]), "00001000");
        EXPECT_EQ(gt_hex(g.f.c.r[8]), "00001006");
        EXPECT_EQ(gt_hex(g.f.c.next), gt_hex(0x00001007u)) << "PR from the frame";
        if (w.entry == 0x060A51E8) {
            // This entry makes no call whose record could show R4, so the reload of the actor is
            // checked in the final registers.
            EXPECT_EQ(gt_hex(g.f.c.r[4]), gt_hex(B));
        }
    }
}

TEST(St271FighterBStep, ThrowAndSatellites) {
    struct row {
        const char *name;
        // The throw needs action 3 at frame 3 with the frame timer at 0. Type 57 then adds the
        // satellites.
        uint32_t action, frame, timer, type;
        std::vector<uint32_t> children;  // the allocations' answers, in order
        bool throws;
    };
    const row rows[] = {
        {"frame timer 1: nothing", 3, 3, 1, 57, {}, false},
        {"frame 2: nothing", 3, 2, 0, 57, {}, false},
        {"another type: the throw alone", 3, 3, 0, 56, {}, true},
        {"type 57: four satellites", 3, 3, 0, 57, {SAT[0], SAT[1], SAT[2], SAT[3]}, true},
        {"a failed allocation skips that one", 3, 3, 0, 57, {SAT[0], 0, SAT[2], SAT[3]}, true},
        {"no records at all", 3, 3, 0, 57, {0, 0, 0, 0}, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        step_rig g;
        g.f.put8(B + act::ACTION, w.action);
        g.f.put8(B + act::FRAME, w.frame);
        g.f.put16(B + act::FRAME_TIMER, w.timer);
        g.f.put8(B + act::KIND, w.type);
        g.f.put8(B + act::FACING, 1);
        g.f.put32(B + act::X, 0x01000000);
        g.f.put32(B + act::DEPTH, 0x00300000);
        g.f.put16(B + act::SCALE, 0x0100);
        g.f.put16(B + act::SCALE_X, 0x0080);
        // As a signed halfword this is -0x80, the opposite of SCALE_X, so mixing up the two scales
        // would flip a sign in the satellites' positions.
        g.f.put16(B + act::SCALE_Y, 0xFF80);
        g.f.put16(B + act::DEPTH_BIAS, 0x1234);
        g.f.put16(B + act::COLOUR, 0x0300);
        g.f.put8(B + act::SLOT, 7);
        g.f.put8(B + act::BIT, 8);
        g.f.put8(B + act::SAVED_SIDE, 9);
        g.f.put8(B + act::LEVEL, 0xFF);
        for (uint32_t s : SAT) g.f.fill(s, s + 320, 0x5A);
        g.f.stub_ret(k0::F_060094F4, 3);
        size_t next = 0;
        // Hands out the row's answers in order, then 0 for any further request. It captures next
        // and w by reference, which is sound because both outlive the run.
        g.f.stub(k0::F_06009478,
                 [&](sh2_ctx &c) { c.r[0] = next < w.children.size() ? w.children[next++] : 0; });
        g.f.run(st271::F_060A4982);
        const auto spawns = calls_to(g.f, st271::F_060A5AB2);
        ASSERT_EQ(spawns.size(), w.throws ? 1u : 0u);
        // A refused allocation must not end the loop: the row of four zeros still expects four
        // requests.
        EXPECT_EQ(calls_to(g.f, k0::F_06009478).size(), w.children.size());
        if (!w.throws) continue;
        EXPECT_EQ(gt_hex(spawns[0].r[4]), gt_hex(REQ));
        EXPECT_EQ(gt_hex(g.f.get32(REQ + 0)), gt_hex(B));
        // These are 16.16 values: -2.0 here and -1.0 in the next word.
        EXPECT_EQ(gt_hex(g.f.get32(REQ + 16)), "FFFE0000");
        EXPECT_EQ(gt_hex(g.f.get32(REQ + 20)), "FFFF0000");
        EXPECT_EQ(gt_hex(g.f.get32(REQ + 24)), "00000000");
        EXPECT_EQ(g.f.get16(REQ + 40), 0xA5A5u) << "not written";
        EXPECT_EQ(g.f.get16(REQ + 42), 0x0100u);
        EXPECT_EQ(g.f.get16(REQ + 46), 0x1234u);
        EXPECT_EQ(g.f.get16(REQ + 50), 0x0300u);
        EXPECT_EQ(g.f.get8(REQ + 52), 255u);
        EXPECT_EQ(g.f.get8(REQ + 53), 0xA5u) << "not written";
        EXPECT_EQ(g.f.get8(REQ + 55), 1u);
        for (const call_rec &r : calls_to(g.f, k0::F_06009478)) {
            EXPECT_EQ(r.r[4], 176u);
            EXPECT_EQ(r.r[5], 528u);
            EXPECT_EQ(r.r[6], 3u);
            EXPECT_EQ(gt_hex(r.r[7]), "060A6EBC");
        }
        for (size_t k = 0; k < w.children.size(); ++k) {
            const uint32_t s = w.children[k];
            if (!s) continue;
            SCOPED_TRACE(k);
            // k is the place in the loop, not a count of successes, so a refused record still uses
            // up its angle, parameters and action. In the row with one failure the next satellite
            // keeps k = 2 and angle 640. The four angles, 128, 384, 640 and 896, are the
            // diagonals.
            const uint32_t angle = 128 + 256 * (uint32_t)k;
            const int32_t sn = (int32_t)sine_of(angle), cs = (int32_t)cosine_of(angle);
            EXPECT_EQ(gt_hex(g.f.get32(s + act::PARAMS)), gt_hex(0x06093D4Cu + 0x40u * (uint32_t)k));
            EXPECT_EQ(g.f.get8(s + act::ACTION), 252u + k);
            EXPECT_EQ(g.f.get8(s + act::MOTION), 0u);
            EXPECT_EQ(g.f.get16(s + act::COLOUR), 0x0310u);
            // For k = 0 the sine is 0xBD0, or 3024: times 0x80 over 256 is 1512, times 64 is
            // 0x17A00, so X becomes 0x01017A00.
            EXPECT_EQ(gt_hex(g.f.get32(s + act::X)), gt_hex(0x01000000u + (uint32_t)(sn * 0x80 / 256 * 64)));
            EXPECT_EQ(gt_hex(g.f.get32(s + act::HEIGHT)),
                      gt_hex(0x00200000u + 0x80u * 0x4000u - (uint32_t)(cs * -0x80 / 256 * 64)));
            EXPECT_EQ(gt_hex(g.f.get32(s + act::DEPTH)), "00300000");
            // The speed points the same way as the offset. For k = 0 it is 3024 * 8 = 0x5E80
            // across and the negative of that in height.
            EXPECT_EQ(gt_hex(g.f.get32(s + act::VX)), gt_hex((uint32_t)sn * 8));
            EXPECT_EQ(gt_hex(g.f.get32(s + act::VHEIGHT)), gt_hex(0u - (uint32_t)cs * 8));
            EXPECT_EQ(g.f.get32(s + act::VDEPTH), 0u);
            EXPECT_EQ(gt_hex(g.f.get32(s + act::AX)), "00002000");
            EXPECT_EQ(gt_hex(g.f.get32(s + act::AHEIGHT)), "00002000");
            EXPECT_EQ(gt_hex(g.f.get32(s + act::MOTION_WORD)), "00002000");
            // The fighter faces 1 in this setup, so 0 shows that the satellite does not take over
            // its facing.
            EXPECT_EQ(g.f.get8(s + act::FACING), 0u);
            EXPECT_EQ(g.f.get16(s + act::DEPTH_BIAS), 0x1234u);
            EXPECT_EQ(g.f.get16(s + act::SCALE), 0x0100u);
            EXPECT_EQ(g.f.get8(s + act::SLOT), 7u);
            EXPECT_EQ(g.f.get8(s + act::BIT), 8u);
            EXPECT_EQ(g.f.get8(s + act::SAVED_SIDE), 9u);
            EXPECT_EQ(g.f.get8(s + act::LEVEL), 64u);
            EXPECT_EQ(gt_hex(g.f.get32(s + 8)), gt_hex(B));
        }
        // Each satellite's blocks are set up on it before its fields.
        for (const call_rec &r : calls_to(g.f, game::F_0606CDB8)) EXPECT_EQ((r.r[4] - 196) & 0x1FFu, 0u);
    }
}

TEST(St271FighterBStep, RisingEffect) {
    struct row {
        const char *name;
        // The first two rows fix the limit: with the floor at 0x00800000, a height of 0x00400000
        // is exactly 64.0 above it and fails, while one unit more passes.
        uint32_t height, action;
        uint16_t status, ticks;
        uint32_t a_draw, d_draw;
        bool emits;
    };
    const row rows[] = {
        {"64.0 above the floor: none", 0x00400000, 20, 0, 4, 0x10, 5, false},
        {"one unit nearer: emitted", 0x00400001, 20, 0, 4, 0x10, 5, true},
        {"action 15: none", 0x00700000, 15, 0, 4, 0x10, 5, false},
        {"status negative: none", 0x00700000, 20, 0x8000, 4, 0x10, 5, false},
        {"ticks -4: a multiple of 4", 0x00700000, 16, 0x7FFF, 0xFFFC, 0x410, 85, true},
        {"ticks -3: none", 0x00700000, 16, 0, 0xFFFD, 0x10, 5, false},
        {"a remainder of 0: placed at the fighter", 0x00700000, 20, 0, 8, 0x10, 160, true},
        {"a remainder of 79: a wide offset", 0x00700000, 20, 0, 8, 0x123, 79, true},
        {"the angle's low ten bits", 0x00700000, 20, 0, 8, 0xFFFFF2F0, 0xFFFFFFFF, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        step_rig g;
        g.f.random_script({w.a_draw, w.d_draw});
        g.f.put32(B + act::HEIGHT, w.height);
        g.f.put8(B + act::ACTION, w.action);
        g.f.put16(B + act::POINTS, w.status);
        g.f.put16(B + act::TICKS, w.ticks);
        g.f.put32(B + act::X, 0x01000000);
        g.f.put32(B + act::DEPTH, 0x00300000);
        g.f.put16(B + act::SCALE, 0x0180);
        g.f.put8(B + act::FACING, 1);
        g.f.run(st271::F_060A4982);
        const auto fx = calls_to(g.f, game::F_06077FFC);
        ASSERT_EQ(fx.size(), w.emits ? 1u : 0u);
        if (!w.emits) {
            // The byte still holds the fill, so a rejected effect has not begun to fill in the
            // request.
            EXPECT_EQ(g.f.get8(REQ + 52), 0xA5u);
            continue;
        }
        EXPECT_EQ(gt_hex(fx[0].r[4]), gt_hex(REQ));
        EXPECT_EQ(g.f.draws(), 2);
        const auto sine = calls_to(g.f, k0::F_06009764), cosine = calls_to(g.f, k0::F_06009772);
        ASSERT_EQ(sine.size(), 1u);
        ASSERT_EQ(cosine.size(), 1u);
        // The draw is cut to ten bits before use: 0x410 becomes 0x10 and 0xFFFFF2F0 becomes 0x2F0.
        EXPECT_EQ(gt_hex(sine[0].r[4]), gt_hex(w.a_draw & 0x3FF));
        EXPECT_EQ(gt_hex(cosine[0].r[4]), gt_hex(w.a_draw & 0x3FF));
        const auto motion = calls_to(g.f, game::F_0606943C);
        ASSERT_EQ(motion.size(), 1u);
        EXPECT_EQ(gt_hex(motion[0].r[4]), gt_hex(B)) << "the motion step on the actor after the effect";
        // The remainder is unsigned, so a draw of 0xFFFFFFFF gives 15 and not -1; 85 gives 5 and
        // 160 gives 0.
        const uint32_t a = w.a_draw & 0x3FF, d = w.d_draw % 80;
        // The offset comes from two truncating divisions. With d = 79, q is 207; angle 0x123 has
        // sine 3187 and cosine -2931, which give 15 and -14. With d = 5, q is 3276, larger than
        // the sine 2912, so the offset is 0 there too. A zero divisor counts as a zero result.
        const int32_t q = d ? 0x4000 / (int32_t)d : 0;
        const int32_t sq = q ? (int32_t)sine_of(a) / q : 0, cq = q ? (int32_t)cosine_of(a) / q : 0;
        // In the d = 79 row this adds 0x180 * 15 * 256 = 0x168000, or 22.5, so X is 0x01168000.
        // The depth subtracts its term, and -14 moves it up by 21.0 to 0x00450000.
        EXPECT_EQ(gt_hex(g.f.get32(REQ + 4)), gt_hex(0x01000000u + (uint32_t)(0x180 * sq) * 256));
        EXPECT_EQ(gt_hex(g.f.get32(REQ + 8)), gt_hex(w.height));
        EXPECT_EQ(gt_hex(g.f.get32(REQ + 12)), gt_hex(0x00300000u - (uint32_t)(0x180 * cq) * 256));
        EXPECT_EQ(gt_hex(g.f.get32(REQ + 0)), "A5A5A5A5") << "the owner is not written";
        for (uint32_t off : {16u, 20u, 24u, 28u, 36u}) EXPECT_EQ(g.f.get32(REQ + off), 0u) << off;
        EXPECT_EQ(gt_hex(g.f.get32(REQ + 32)), "FFFFF000");
        EXPECT_EQ(g.f.get16(REQ + 40), 64u);
        EXPECT_EQ(g.f.get16(REQ + 42), 256u);
        EXPECT_EQ(g.f.get16(REQ + 44), 0xA5A5u);
        EXPECT_EQ(g.f.get16(REQ + 46), 0u);
        EXPECT_EQ(g.f.get16(REQ + 50), 0x1850u);
        EXPECT_EQ(g.f.get8(REQ + 52), 75u);
        EXPECT_EQ(g.f.get8(REQ + 53), 0xA5u);
        EXPECT_EQ(g.f.get8(REQ + 54), 2u);
        EXPECT_EQ(g.f.get8(REQ + 55), 1u);
        // Plain numbers back up the formula for this case: with no distance the effect sits
        // exactly at the fighter's X and depth.
        if (d == 0) {
            EXPECT_EQ(gt_hex(g.f.get32(REQ + 4)), "01000000");
            EXPECT_EQ(gt_hex(g.f.get32(REQ + 12)), "00300000");
        }
    }
}

}  // namespace
