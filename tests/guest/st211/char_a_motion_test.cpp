// The first stage character's motion step and modes: the two shakes, the dispatch by motion mode and
// the deferred control step; the dash and rushes (exits, trail effects, slowing, the move by facing);
// the two shots' object and shakes; the charge's child and its follow-up.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st211/module.h"
#include "guest/st211/st211.h"
#include "harness/guest_fixture.h"

namespace {

// A is the acting character's record. OBJ is what the stubbed allocation hands back, so it must
// stay clear of A's 440 bytes.
constexpr uint32_t A = 0x060C1000u, OBJ = 0x060C2000u;

// Zeroing comes first, so a flag or scale that a test does not set is off. ShotsInside depends on
// this: with no X scale its object starts exactly at the actor.
void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
}

// The compiler's run-time division and remainder, signed.
void arithmetic(guest_fixture &f) {
    // The dividend is in R1, the divisor and then the result in R0. Host division truncates toward
    // zero, as the slowing rows need: 0x80000 / 3 gives 0x2AAAA.
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
    f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
}

// The calls made, the run-time arithmetic aside.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    // The filter works on a copy. f.calls still holds the arithmetic, so checks that use
    // f.calls.back() need the jump or trail to be the last call made.
    std::vector<uint32_t> got;
    for (const call_rec &c : f.calls)
        if (c.addr != k0::F_0601B6A0 && c.addr != k0::F_0601B7A4) got.push_back(c.addr);
    return got;
}

TEST(St211CharAMotion, StepShakesModesAndDeferredControl) {
    const uint32_t SHAKE = game::F_0606F06C, ANY = game::F_0606943C, CONTROL = st211::F_0609B984;
    // Action, frame and timer must match together for a shake: 161 at frame 4, timer 3, and 168 at
    // frame 3, timer 7. The shake does not replace the motion mode's handler but goes before it.
    struct row {
        const char *name;
        uint8_t action, frame;
        uint16_t timer;
        // Modes 26 to 30 have handlers of the stage's own; 25 and 31 pin both edges of that range
        // and fall to the general step. The re-run value must be exactly 1 to bring the control
        // step after the motion and be cleared; 2 does neither.
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
        uint8_t rerun_after;
    };
    // clang-format off
    const row rows[] = {
        {"action 161's shake", 161, 4, 3, 2, 0, {SHAKE, ANY}, 0},
        {"action 168's shake", 168, 3, 7, 2, 0, {SHAKE, ANY}, 0},
        {"161 at another tick", 161, 4, 2, 2, 0, {ANY}, 0},
        {"168 at 161's moment", 168, 4, 3, 2, 0, {ANY}, 0},
        {"mode 25: GAME.BIN's step", 16, 0, 0, 25, 0, {ANY}, 0},
        {"mode 26", 16, 0, 0, 26, 0, {st211::F_0609AE86}, 0},
        {"mode 27", 16, 0, 0, 27, 0, {st211::F_0609AF68}, 0},
        {"mode 28", 16, 0, 0, 28, 0, {st211::F_0609B084}, 0},
        {"mode 29", 16, 0, 0, 29, 0, {st211::F_0609B1B6}, 0},
        {"mode 30", 16, 0, 0, 30, 0, {st211::F_0609B2CC}, 0},
        {"mode 31: GAME.BIN's step", 16, 0, 0, 31, 0, {ANY}, 0},
        {"deferred control, cleared", 16, 0, 0, 2, 1, {ANY, CONTROL}, 0},
        {"another re-run value stays", 16, 0, 0, 2, 2, {ANY}, 2},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        actor(f);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FRAME, w.frame);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.put8(A + act::MOTION, w.mode);
        f.put8(A + act::RERUN, w.rerun);
        for (uint32_t a : w.calls) f.stub(a);
        f.run(st211::F_0609B9E8);
        EXPECT_EQ(addrs(f), w.calls);
        for (const call_rec &c : f.calls) {
            if (c.addr == SHAKE) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(game::SHAKE));
                EXPECT_EQ(c.r[5], 8u);
                EXPECT_EQ(c.r[6], 16u);
            } else {
                // The shake takes R4 for its own argument, so the step has to put the record back
                // in R4 before the mode's handler and have it there again for the control step.
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
        }
        EXPECT_EQ(f.get8(A + act::RERUN), w.rerun_after);
    }
}

TEST(St211CharAMotion, StepInnerEntries) {
    // 0609BA12: the shake call with R2, R4 and R6 as the step sets them, then the modes; 0609BA80:
    // past mode 30's handler, the deferred control step only.
    for (bool shake : {true, false}) {
        SCOPED_TRACE(shake ? "0609BA12" : "0609BA80");
        guest_fixture f{&st211_module};
        actor(f);
        // Mode 30 is set in both passes, so its handler's absence at the second entry comes from
        // the entry point and not from the mode.
        f.put8(A + act::MOTION, 30);
        f.put8(A + act::RERUN, 1);
        for (uint32_t a : {game::F_0606F06C, st211::F_0609B2CC, st211::F_0609B984}) f.stub(a);
        f.push_arg(0x0600E000u);
        f.push_arg(0x06001230u);
        // R5 is not given, yet the shake must receive 8 in it, so the first entry loads it itself.
        // The action is left at 0 too: the test that decides on a shake lies before this entry.
        f.c.r[14] = A, f.c.r[2] = game::F_0606F06C, f.c.r[4] = game::SHAKE, f.c.r[6] = 16;
        EXPECT_EQ(gt_hex(f.run_raw(shake ? 0x0609BA12 : 0x0609BA80)), "06001230");
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        std::vector<uint32_t> want = {st211::F_0609B984};
        if (shake) want = {game::F_0606F06C, st211::F_0609B2CC, st211::F_0609B984};
        EXPECT_EQ(addrs(f), want);
        if (shake) {
            EXPECT_EQ(f.calls[0].r[5], 8u);
            // This return address is the second entry point, so the handler's plain return carries
            // on with the deferred control step.
            EXPECT_EQ(gt_hex(f.calls[1].pr), "0609BA80") << "mode 30 returns where the guest's does";
        }
    }
}

TEST(St211CharAMotion, DashAndRushes) {
    // A trail needs a speed above 0x20000, which is 2.0 in 16.16 fixed point, and a fitting
    // counter: 0 and 12 give one in the dash and 3 does not; 8 gives one in the rush and 6 does
    // not.
    struct row {
        const char *name;
        uint32_t at;
        uint8_t end, frame;
        uint16_t timer;
        // Kept in the actor's AX field. The trail is decided on the value before the increase: 8
        // leaves a trail and reads 9 afterwards.
        uint32_t counter, vx;
        uint8_t facing, contacts;
        // The animation's end is tested first, so these rows neither move, count nor leave a
        // trail.
        uint32_t jump;  // the exit at the animation's end, 0 for none
        bool trail, moved;
        // Slowing happens on tick 0 of frame 2 and divides by 3 before it doubles: 0x40000 gives
        // 0x15555, then 0x2AAAA. Doubling first would turn 0x80000 into 0x55555 instead of
        // 0x55554.
        uint32_t vx_after;
        uint8_t frame_after;
    };
    const uint32_t DASH = st211::F_0609AE86, RUSH = st211::F_0609B1B6;
    // clang-format off
    const row rows[] = {
        {"dash's end: action 18", DASH, 1, 2, 0, 0, 0x40000, 0, 0, game::F_0606AA36, false, false, 0x40000, 2},
        {"rush's end: standing", RUSH, 1, 2, 0, 0, 0x80000, 0, 0, game::F_0606AA00, false, false, 0x80000, 2},
        {"dash's first frame: a trail", DASH, 0, 0, 0, 0, 0x40000, 0, 0, 0, true, true, 0x40000, 0},
        {"exactly 2.0: no trail", DASH, 0, 0, 0, 6, 0x20000, 0, 0, 0, false, true, 0x20000, 0},
        {"counter 3: no trail", DASH, 0, 0, 0, 3, 0x40000, 0, 0, 0, false, true, 0x40000, 0},
        {"counter 12: a trail", DASH, 0, 1, 1, 12, 0x30000, 1, 0, 0, true, true, 0x30000, 1},
        {"slowing by a third", DASH, 0, 2, 0, 1, 0x40000, 0, 0, 0, false, true, 0x2AAAA, 2},
        {"no slowing in a later tick", DASH, 0, 2, 1, 1, 0x40000, 1, 0, 0, false, true, 0x40000, 2},
        {"rush's frame 0: nothing", RUSH, 0, 0, 0, 0, 0x80000, 0, 0, 0, false, false, 0x80000, 0},
        {"rush's skip to frame 2 slows at once", RUSH, 0, 1, 5, 1, 0x80000, 0, 0x08, 0, false, true, 0x55554, 2},
        {"rush's frame 1 without the flag", RUSH, 0, 1, 5, 1, 0x80000, 1, 0x04, 0, false, true, 0x80000, 1},
        {"rush's trail every 4th", RUSH, 0, 1, 0, 8, 0x80000, 0, 0, 0, true, true, 0x80000, 1},
        {"rush's counter 6: none", RUSH, 0, 1, 0, 6, 0x80000, 0, 0, 0, false, true, 0x80000, 1},
    };
    // clang-format on
    constexpr uint32_t X0 = 0x00500000u, S = game::SPAWN_REQUEST;
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        actor(f);
        f.put8(A + act::ANIM_END, w.end);
        f.put8(A + act::FRAME, w.frame);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.put32(A + act::AX, w.counter);
        f.put32(A + act::VX, w.vx);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::CONTACTS, w.contacts);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, 0x00780000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0x0120);
        f.put16(A + act::DEPTH_BIAS, 0x0034);
        f.fill(S, S + 64, 0x5A);
        arithmetic(f);
        f.stub(game::F_06078568);
        if (w.jump) f.stub(w.jump);
        f.run(w.at);
        std::vector<uint32_t> want;
        if (w.jump) want.push_back(w.jump);
        if (w.trail) want.push_back(game::F_06078568);
        EXPECT_EQ(addrs(f), want);
        if (w.jump) {
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a jump, the frame popped";
        }
        if (w.trail) {
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(S));
            // The trail takes the position before the move: in the first trail row the request
            // holds 0x00500000 while the actor ends at 0x00540000.
            EXPECT_EQ(gt_hex(f.get32(S + 4)), gt_hex(X0));
            EXPECT_EQ(gt_hex(f.get32(S + 8)), "00780000");
            EXPECT_EQ(gt_hex(f.get32(S + 12)), "00100000");
            EXPECT_EQ(f.get16(S + 42), 0x0120u);
            EXPECT_EQ(f.get8(S + 55), w.facing);
            EXPECT_EQ(f.get16(S + 46), 0x0034u);
        } else {
            EXPECT_EQ(f.get32(S + 4), 0x5A5A5A5Au);
        }
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(f.get8(A + act::FRAME), w.frame_after);
        EXPECT_EQ(f.get32(A + act::AX), w.moved ? w.counter + 1 : w.counter);
        // The move uses the speed after slowing, so 0x40000 carries the actor to 0x0052AAAA and
        // not to 0x00540000.
        const uint32_t x = !w.moved ? X0 : w.facing ? X0 - w.vx_after : X0 + w.vx_after;
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(x));
        if (w.frame_after != w.frame) {
            // Contact bit 0x08 skips the rush from frame 1 to frame 2 with the timer at 5. Slowing
            // asks for tick 0, so without this reset the same pass would not slow.
            EXPECT_EQ(f.get16(A + act::FRAME_TIMER), 0u);
        }
    }
}

TEST(St211CharAMotion, Shots) {
    // A shot is made on a single tick: timer 0 of frame 4 for the one, of frame 3 for the near
    // one. The end rows use that same frame and tick, which shows that the end flag wins over the
    // firing.
    struct row {
        const char *name;
        uint32_t at;
        uint8_t end, frame;
        uint16_t timer;
        uint8_t facing;
        uint32_t object;  // the allocation's result
        uint32_t jump;    // the exit, 0: a plain return
        uint32_t strength, speed;
    };
    const uint32_t SHOT = st211::F_0609AF68, NEAR = st211::F_0609B084, SHAKE = game::F_0606F06C;
    // clang-format off
    const row rows[] = {
        {"shot's end", SHOT, 1, 4, 0, 0, OBJ, game::F_0606AA36, 0, 0},
        {"near shot's end", NEAR, 1, 3, 0, 0, OBJ, game::F_0606AA00, 0, 0},
        {"shot: frame 4, facing 0", SHOT, 0, 4, 0, 0, OBJ, SHAKE, 16, 64},
        {"shot: frame 4, facing 1", SHOT, 0, 4, 0, 1, OBJ, SHAKE, 16, 64},
        {"near shot: frame 3", NEAR, 0, 3, 0, 1, OBJ, SHAKE, 8, 32},
        {"shot: no record, still the shake", SHOT, 0, 4, 0, 0, 0, SHAKE, 16, 0},
        {"near shot: no record, its shake", NEAR, 0, 3, 0, 0, 0, SHAKE, 8, 0},
        {"shot at frame 3: nothing", SHOT, 0, 3, 0, 0, OBJ, 0, 0, 0},
        {"near shot at a later tick: nothing", NEAR, 0, 3, 1, 0, OBJ, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        actor(f);
        f.put8(A + act::ANIM_END, w.end);
        f.put8(A + act::FRAME, w.frame);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.put8(A + act::FACING, w.facing);
        f.put32(A + act::X, 0x00500000);
        f.put32(A + act::HEIGHT, 0x00700000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0x0120);
        f.put16(A + act::SCALE_X, 0x0003);
        // The clearing calls are stubs that write nothing, so any value other than 0xA5 found in
        // the record later was stored by the shot itself.
        f.fill(OBJ, OBJ + 320, 0xA5);
        // The 3 returned here has to arrive in R6 of the allocation, which ties the two calls
        // together.
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 176u);
            EXPECT_EQ(c.r[5], 528u);
            EXPECT_EQ(c.r[6], 3u);
            EXPECT_EQ(gt_hex(c.r[7]), gt_hex(game::F_0607C074));
            c.r[0] = w.object;
        });
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, SHAKE, game::F_0606AA36, game::F_0606AA00})
            f.stub(a);
        f.run(w.at);
        if (w.jump == 0) {
            EXPECT_TRUE(f.calls.empty());
            continue;
        }
        const call_rec &last = f.calls.back();
        EXPECT_EQ(gt_hex(last.addr), gt_hex(w.jump));
        EXPECT_EQ(gt_hex(last.pr), gt_hex(SH2_SENTINEL_PR)) << "a jump, the frame popped";
        if (w.jump != SHAKE) {
            // The exit is the one call, so no record is allocated although the stub would have
            // given one.
            EXPECT_EQ(f.calls.size(), 1u);
            continue;
        }
        EXPECT_EQ(gt_hex(last.r[4]), gt_hex(game::SHAKE));
        EXPECT_EQ(last.r[5], w.strength);
        EXPECT_EQ(last.r[6], 64u);
        if (w.object == 0) {
            EXPECT_EQ(f.calls.size(), 3u) << "the count, the allocation, the shake";
            // With a result of 0 the clears and stores have to be skipped; the filler shows that
            // the record was not touched.
            EXPECT_EQ(f.get8(OBJ), 0xA5u);
            continue;
        }
        const std::vector<uint32_t> clears = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                                              game::F_0606CD5C, game::F_0606CDB8};
        const uint32_t offs[] = {0, 76, 100, 120, 196};
        // Calls 0 and 1 are the count and the allocation, so the clears are calls 2 to 6, each at
        // its own offset in the new record.
        for (size_t k = 0; k < clears.size(); ++k) {
            EXPECT_EQ(gt_hex(f.calls[2 + k].addr), gt_hex(clears[k]));
            EXPECT_EQ(gt_hex(f.calls[2 + k].r[4]), gt_hex(OBJ + offs[k]));
        }
        EXPECT_EQ(f.get16(OBJ + 182), 32u);
        EXPECT_EQ(f.get8(OBJ + 186), 0u);
        EXPECT_EQ(f.get8(OBJ + 263), 27u);
        EXPECT_EQ(f.get8(OBJ + 108), 1u);
        EXPECT_EQ(f.get16(OBJ + 160), 0x1870u);
        // 3 << 12 in front of the actor: ahead for facing 0, behind (smaller X) for facing 1.
        EXPECT_EQ(gt_hex(f.get32(OBJ + 124)), w.facing ? "004FD000" : "00503000");
        EXPECT_EQ(gt_hex(f.get32(OBJ + 128)), "00700000");
        EXPECT_EQ(gt_hex(f.get32(OBJ + 132)), "00100000");
        // The bound is inclusive: five long words, up to the speed at 156.
        for (uint32_t o = 136; o <= 152; o += 4) EXPECT_EQ(f.get32(OBJ + o), 0u) << o;
        EXPECT_EQ(f.get32(OBJ + 156), w.speed);
        EXPECT_EQ(f.get8(OBJ + 187), w.facing);
        EXPECT_EQ(f.get16(OBJ + 164), 0x0120u);
    }
}

// The shots' inner entries: past the first clearing call, the depth on (R0 = 132), the near shot's
// frame test made (T) and its stores from +182 on with the registers the entry takes.
TEST(St211CharAMotion, ShotsInside) {
    // An entry in the middle skips code that loads registers, so the row supplies them: R0 is the
    // offset of the first store (132 or 182), R3 the 27 that ends up at +263, and R5 the 32 for
    // +182.
    struct row {
        const char *name;
        uint32_t at;
        bool t;
        uint32_t r0, r3, r4, r5;
        std::vector<uint32_t> calls;
        uint32_t strength;
    };
    const uint32_t SHAKE = game::F_0606F06C;
    // clang-format off
    const row rows[] = {
        {"shot past the first clear", 0x0609AFD8, false, 0, 0, 0, 0,
         {game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, SHAKE}, 16},
        {"shot's depth on", 0x0609B03E, false, 132, 0, 0, 0, {SHAKE}, 16},
        {"near shot's frame test failed", 0x0609B0E4, false, 0, 0, 0, 0, {}, 0},
        {"near shot's frame test passed", 0x0609B0E4, true, 0, 0, 0, 0,
         {k0::F_060094F4, k0::F_06009478, SHAKE}, 8},
        {"near shot's stores", 0x0609B138, false, 182, 27, 0, 32, {SHAKE}, 8},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        actor(f);
        f.put8(A + act::FACING, 1);
        f.put32(A + act::X, 0x00500000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0x0120);
        f.fill(OBJ, OBJ + 320, 0xA5);
        for (uint32_t a : w.calls) f.stub(a);
        // A result of 0 takes the row that passes the frame test from the allocation straight to
        // the shake.
        f.stub_ret(k0::F_06009478, 0);
        // Popped in reverse: MACL, the return address, R13, then R14. The checks after the run
        // look for these four values.
        for (uint32_t a : {0x060C3000u, 0x0600E00Du, 0x06001230u, 0x0600E0ACu}) f.push_arg(a);
        f.c.r[13] = A, f.c.r[14] = OBJ, f.c.t = w.t;
        f.c.r[0] = w.r0, f.c.r[3] = w.r3, f.c.r[4] = w.r4, f.c.r[5] = w.r5;
        const uint32_t next = f.run_raw(w.at);
        EXPECT_EQ(addrs(f), w.calls);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(f.c.r[14]), "060C3000");
        EXPECT_EQ(gt_hex(f.c.r[13]), "0600E00D");
        EXPECT_EQ(gt_hex(f.c.macl), "0600E0AC");
        if (w.calls.empty()) {
            EXPECT_EQ(gt_hex(next), "06001230");
            continue;
        }
        EXPECT_EQ(f.calls.back().r[5], w.strength);
        EXPECT_EQ(gt_hex(f.calls.back().pr), "06001230");
        // This entry got no record from the allocation, so OBJ has no stores to check.
        if (w.at == 0x0609B0E4u) continue;
        EXPECT_EQ(gt_hex(f.get32(OBJ + 132)), "00100000");
        // The strength tells the shots apart: 8 belongs to the near one with speed 32, 16 to the
        // other with speed 64.
        EXPECT_EQ(f.get32(OBJ + 156), w.strength == 8 ? 32u : 64u);
        EXPECT_EQ(f.get8(OBJ + 187), 1u);
        EXPECT_EQ(f.get16(OBJ + 164), 0x0120u);
        if (w.at != 0x0609B03Eu) {
            EXPECT_EQ(f.get16(OBJ + 182), 32u);
            EXPECT_EQ(f.get8(OBJ + 263), 27u);
            EXPECT_EQ(gt_hex(f.get32(OBJ + 124)), "00500000") << "no X scale: at the actor";
        } else {
            EXPECT_EQ(f.get16(OBJ + 182), 0xA5A5u) << "set before the depth";
        }
    }
}

TEST(St211CharAMotion, ChargeChild) {
    // The child is made and linked on tick 0 of frame 2 and followed through the link on that tick
    // and the later ones of the frame. In frame 3 the link is kept but not followed, and the
    // animation's end sets it to 0.
    struct row {
        const char *name;
        uint8_t end, frame;
        // From tick 8 on, a pass takes 2 off the child's size, 300 to 298. The comparison has to
        // be signed: read as unsigned, -1 would be 65535 and the size would shrink.
        int16_t timer;
        uint32_t link;    // the link before the frame
        uint32_t object;  // the allocation's result
        // State 2 drops the link, yet in that same pass the child is still placed and shrunk; 0
        // and 1 keep the link.
        uint16_t child_state;
        bool made, followed;
        uint32_t link_after;
        uint16_t size_after;
    };
    // clang-format off
    const row rows[] = {
        {"the end: standing", 1, 2, 0, 0, OBJ, 0, false, false, 0, 0xA5A5},
        {"made and placed at once", 0, 2, 0, 0, OBJ, 0, true, true, OBJ, 384},
        {"no record: the link 0, no follow-up", 0, 2, 0, 0, 0, 0, false, false, 0, 0xA5A5},
        {"followed, tick 7: the size kept", 0, 2, 7, OBJ, OBJ, 0, false, true, OBJ, 300},
        {"followed, tick 8: the size shrinks", 0, 2, 8, OBJ, OBJ, 1, false, true, OBJ, 298},
        {"followed, tick -1 (signed): the size kept", 0, 2, -1, OBJ, OBJ, 0, false, true, OBJ, 300},
        {"the child ending: the link dropped, the child still placed", 0, 2, 8, OBJ, OBJ, 2, false, true, 0, 298},
        {"another frame: the link stays", 0, 3, 8, OBJ, OBJ, 0, false, false, OBJ, 300},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        actor(f);
        f.put8(A + act::ANIM_END, w.end);
        f.put8(A + act::FRAME, w.frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)w.timer);
        f.put32(A + obj::LINK, w.link);
        f.put8(A + act::FACING, 1);
        f.put32(A + act::X, 0x00500000);
        f.put32(A + act::HEIGHT, 0x00700000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0xFF81);  // -127: halved toward zero
        f.put16(A + act::SCALE_X, 0x0002);
        f.put16(A + act::SCALE_Y, 0x0003);
        f.put16(A + act::DEPTH_BIAS, 0x0010);
        f.put8(A + act::BIT, 5);
        f.put8(A + act::SAVED_SIDE, 1);
        f.fill(OBJ, OBJ + 320, 0xA5);
        // Goes after the fill, or the child's state would read as 0xA5A5.
        f.put16(OBJ + obj::STATE, w.child_state);
        // A size is given just to a child that exists already. In the other rows the filler shows
        // whether one was stored: 384 when the child is made, 0xA5A5 when it is not.
        if (w.link) f.put16(OBJ + 176, 300);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[7]), gt_hex(game::F_0607E040));
            c.r[0] = w.object;
        });
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, game::F_0606AA00})
            f.stub(a);
        f.run(st211::F_0609B2CC);
        EXPECT_EQ(gt_hex(f.get32(A + obj::LINK)), gt_hex(w.link_after));
        EXPECT_EQ(f.get16(OBJ + 176), w.size_after);
        if (w.end) {
            // The end flag wins over tick 0 of frame 2, so no child is made on the way out.
            EXPECT_EQ(addrs(f), std::vector<uint32_t>{game::F_0606AA00});
            continue;
        }
        if (w.made) {
            // The count, the allocation, five clears and a last call that takes both records.
            ASSERT_EQ(f.calls.size(), 8u);
            EXPECT_EQ(gt_hex(f.calls.back().addr), gt_hex(game::F_0606F434));
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls.back().r[5]), gt_hex(OBJ));
            EXPECT_EQ(f.get16(OBJ + 160), 0x1870u);
            EXPECT_EQ(f.get8(OBJ + 187), 1u);
            EXPECT_EQ(f.get16(OBJ + 174), 0x000Cu);
            // -127 / 2 truncates to -63, which is 0xFFC1; an arithmetic shift right would give
            // -64, 0xFFC0.
            EXPECT_EQ(f.get16(OBJ + 164), 0xFFC1u);
            EXPECT_EQ(f.get16(OBJ + 180), 64u);
            EXPECT_EQ(f.get8(OBJ + 259), 5u);
            EXPECT_EQ(f.get8(OBJ + 261), 1u);
            EXPECT_EQ(gt_hex(f.get32(OBJ + 8)), gt_hex(A));
        } else if (w.frame == 2 && w.timer == 0) {
            EXPECT_EQ(f.calls.size(), 2u) << "the count and the allocation only";
        } else {
            // Following goes through the link alone and needs no call, even when the child is
            // ending.
            EXPECT_TRUE(f.calls.empty());
        }
        // The place is worked out afresh from the actor's position, facing and scales in each
        // followed pass, including the one that makes the child, so the child moves along with the
        // actor.
        if (w.followed) {
            EXPECT_EQ(gt_hex(f.get32(OBJ + 124)), "004FF000");  // 2 << 11 toward smaller X
            EXPECT_EQ(gt_hex(f.get32(OBJ + 128)), "006F1000");  // 3 x 0x5000 above
            EXPECT_EQ(gt_hex(f.get32(OBJ + 132)), "00100000");
        } else {
            EXPECT_EQ(f.get32(OBJ + 124), 0xA5A5A5A5u);
        }
    }
}

}  // namespace
