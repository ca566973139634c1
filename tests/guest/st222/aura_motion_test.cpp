// The aura fighter's motion step: the burst of action 3 (the owner effect, and four children for type
// 57), the rising aura near the floor, the motion modes through the overlay's table and the re-run of
// the checks; the inner entries with the frame and the held registers in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

// CH starts past the actor's 440 bytes at A, so child blocks can be filled and checked without
// touching the actor. D is the spawn request that both the burst effect and the aura are read back
// from.
constexpr uint32_t A = 0x060C1000u, CH = 0x060C2000u, D = game::SPAWN_REQUEST;
constexpr uint32_t COMMON = game::F_0606943C, EFFECT = st222::F_060A18BE, ALLOC = k0::F_06009478,
                   AURA = game::F_06077FFC, CHECKS = st222::F_060A0724;

// The kernel's services as the guest has them; sine(a) = 0x100 + a, cosine(a) = -(0x40 + a); the
// allocations hand out the results of `blocks` in turn.
void services(guest_fixture &f, std::vector<uint32_t> blocks = {}) {
    // The divisor arrives in R0 and the dividend in R1, and the quotient goes back in R0. A zero
    // divisor gives 0, since the same division on the host would be undefined. The signed form
    // truncates toward zero, as the expected values in the tests do.
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = 0x100u + c.r[4]; });
    f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0u - (0x40u + c.r[4]); });
    // The 3 returned here is what the allocation stub below expects in R6, which ties the two
    // calls together.
    f.stub_ret(k0::F_060094F4, 3);
    // The stub outlives this function and its call operator is const, so the list is held through
    // a shared pointer that the lambda can both keep alive and shorten.
    auto left = std::make_shared<std::vector<uint32_t>>(blocks);
    f.stub(ALLOC, [left](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], 176u);
        EXPECT_EQ(c.r[5], 528u);
        EXPECT_EQ(c.r[6], 3u);
        EXPECT_EQ(c.r[7], st222::F_060A2CC8);
        // Zero stands for a failed allocation. An exhausted list keeps returning it, and a 0
        // placed inside the list makes just that one allocation fail while later ones succeed.
        c.r[0] = left->empty() ? 0 : left->front();
        if (!left->empty()) left->erase(left->begin());
    });
    // These callees do nothing, but their calls are still recorded in f.calls with registers and
    // return address, which is what the tests examine.
    for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                       game::F_0606CDB8, COMMON, EFFECT, AURA, CHECKS, 0x0609E5F0u})
        f.stub(a, nullptr);
}

// An actor high above its floor (no aura), in action `action`, motion mode 0.
void actor(guest_fixture &f, uint8_t action) {
    // Fields not set below read as zero, which includes the frame, its timer, the motion mode and
    // the re-run flag. Tests must therefore change fields after calling this function, not before.
    f.fill(A, A + 440, 0);
    // The 0xEE pattern marks the request, so a test can tell a field written as zero from one that
    // was left alone.
    f.fill(D, D + 56, 0xEE);
    // Heights grow downwards: a smaller value is higher up. Here the gap to the floor is
    // 0x00800000 - 0x00100000 = 0x00700000, or 112.0 in 16.16, beyond the 64.0 within which the
    // aura appears.
    f.put32(A + act::FLOOR, 0x00800000u);
    f.put32(A + act::HEIGHT, 0x00100000u);
    f.put32(A + act::X, 0x00500000u);
    f.put32(A + act::DEPTH, 0x00300000u);
    f.put8(A + act::ACTION, action);
    f.put16(A + act::COLOUR, 0xFFF8u);
    f.put16(A + act::SCALE, 0x180);
    f.put16(A + act::SCALE_X, 0x120);
    f.put16(A + act::SCALE_Y, 0xC0);
    f.put16(A + act::DEPTH_BIAS, 0x33);
    f.put8(A + act::FACING, 1);
    // Slot, bit and side get three different values, so a child that received them in swapped
    // places would fail its checks.
    f.put8(A + act::SLOT, 5);
    f.put8(A + act::BIT, 6);
    f.put8(A + act::SAVED_SIDE, 7);
    f.put8(A + act::LEVEL, 0xFE);
    f.c.r[4] = A;
}

// Returns the return addresses of the calls to one routine, in call order. The size gives the
// number of calls, and the values tell which call site made each of them.
std::vector<uint32_t> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<uint32_t> prs;
    for (const call_rec &k : f.calls)
        if (k.addr == addr) prs.push_back(k.pr);
    return prs;
}

// The burst needs frame 3 with its timer at 0. The effect then goes out for both types tried,
// while the four allocations are made for type 57 and not for 56. The motion step follows in all
// rows, burst or not.
TEST(St222AuraMotion, Burst) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        uint8_t type;
        // Results handed out by the allocation stub in order. A 0 fails that one request, and an
        // empty list fails them all.
        std::vector<uint32_t> blocks;
        size_t effects, allocs;
        std::vector<uint32_t> children;  // the blocks set up
    } rows[] = {
        {"timer 1: nothing", 3, 1, 57, {CH}, 0, 0, {}},
        {"frame 2: nothing", 2, 0, 57, {CH}, 0, 0, {}},
        {"type 56: the effect only", 3, 0, 56, {CH}, 1, 0, {}},
        {"type 57: four children",
         3,
         0,
         57,
         {CH, CH + 0x200, CH + 0x400, CH + 0x600},
         1,
         4,
         {CH, CH + 0x200, CH + 0x400, CH + 0x600}},
        {"the second allocation fails: the others still set up",
         3,
         0,
         57,
         {CH, 0, CH + 0x400, CH + 0x600},
         1,
         4,
         {CH, CH + 0x400, CH + 0x600}},
        {"no room at all", 3, 0, 57, {}, 1, 4, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st222_module);
        // Covers the four possible blocks of 0x200 bytes each, so a child that was not set up
        // still shows 0xAA.
        f.fill(CH, CH + 0x800, 0xAA);
        services(f, w.blocks);
        actor(f, 3);
        f.put8(A + act::FRAME, w.frame);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.put8(A + act::KIND, w.type);
        f.run(st222::F_060A078E);
        // This must stop the test on a mismatch, because the checks below index f.calls[0] and
        // take it to be the effect call.
        ASSERT_EQ(calls_to(f, EFFECT).size(), w.effects);
        EXPECT_EQ(calls_to(f, ALLOC).size(), w.allocs);
        EXPECT_EQ(calls_to(f, COMMON), std::vector<uint32_t>{0x060A1064u}) << "the motion after all";
        if (w.allocs) {
            // Each child has a call site of its own, so the four return addresses differ. All four
            // are reached even when an earlier allocation returned 0, since a failure skips that
            // child and not the rest.
            EXPECT_EQ(calls_to(f, ALLOC),
                      (std::vector<uint32_t>{0x060A0850u, 0x060A09D6u, 0x060A0B46u, 0x060A0CB8u}));
        }
        if (w.effects) {
            EXPECT_EQ(gt_hex(f.calls[0].pr), "060A082E");
            EXPECT_EQ(f.calls[0].r[4], D);
            EXPECT_EQ(f.get32(D + 0), A);
            // Position is copied from the actor unchanged: X, height and depth, in that order. The
            // two values after it are -2.0 and -1.0 in 16.16.
            EXPECT_EQ(f.get32(D + 4), 0x00500000u);
            EXPECT_EQ(f.get32(D + 8), 0x00100000u);
            EXPECT_EQ(f.get32(D + 12), 0x00300000u);
            EXPECT_EQ(f.get32(D + 16), 0xFFFE0000u);
            EXPECT_EQ(f.get32(D + 20), 0xFFFF0000u);
            for (uint32_t off : {24u, 28u, 32u, 36u}) EXPECT_EQ(f.get32(D + off), 0u) << off;
            EXPECT_EQ(f.get16(D + 40), 0xEEEEu) << "not written";
            EXPECT_EQ(f.get16(D + 42), 0x180u);
            EXPECT_EQ(f.get16(D + 44), 0u);
            EXPECT_EQ(f.get16(D + 46), 0x33u);
            EXPECT_EQ(f.get16(D + 50), 0xFFF8u);
            EXPECT_EQ(f.get8(D + 52), 0xFFu);
            EXPECT_EQ(f.get8(D + 54), 0xEEu) << "not written";
            EXPECT_EQ(f.get8(D + 55), 1u);
        }
        const uint16_t angles[4] = {0x080, 0x180, 0x280, 0x380};
        for (int k = 0; k < 4; ++k) {
            // Block k belongs to child k even after a failed allocation, because the row puts a 0
            // in the list at the failed place. With {CH, 0, CH + 0x400, CH + 0x600} the third
            // child still gets CH + 0x400 and keeps its own angle and action.
            const uint32_t b = CH + 0x200u * (uint32_t)k;
            const bool set = std::find(w.children.begin(), w.children.end(), b) != w.children.end();
            if (!set) {
                // Offset 8 takes the parent's address in a finished child, so the fill pattern
                // there proves that the block was left alone.
                EXPECT_EQ(f.get32(b + 8), 0xAAAAAAAAu) << k;
                continue;
            }
            SCOPED_TRACE(k);
            const int32_t sn = 0x100 + angles[k], cs = -(0x40 + angles[k]);
            // The parameter records lie 64 bytes apart and the actions run from 0xFC to 0xFF, so
            // the fourth child has record 0x06093E0C and action 0xFF.
            EXPECT_EQ(f.get32(b + act::PARAMS), 0x06093D4Cu + 64u * (uint32_t)k);
            EXPECT_EQ(f.get8(b + act::ACTION), 0xFCu + (uint32_t)k);
            EXPECT_EQ(f.get8(b + act::MOTION), 0u);
            EXPECT_EQ(f.get16(b + act::COLOUR), 0x0008u);
            // For the first child sine is 0x180 = 384: 384 * 288 / 256 = 432, times 64 is 0x6C00,
            // so X becomes 0x00506C00.
            EXPECT_EQ(f.get32(b + act::X), 0x00500000u + (uint32_t)((sn * 0x120) / 256 * 64));
            // The child starts 0xC0 * 16384 = 0x00300000 above the actor, or 48.0, before the
            // cosine part. For the first child that part is -192 * 192 / 256 * 64 = -0x2400.
            // Subtracting both wraps below zero and gives 0xFFE02400.
            EXPECT_EQ(f.get32(b + act::HEIGHT),
                      0x00100000u - 0xC0u * 16384u - (uint32_t)((cs * 0xC0) / 256 * 64));
            EXPECT_EQ(f.get32(b + act::DEPTH), 0x00300000u);
            // Velocity uses the unscaled sine and cosine, so SCALE_X and SCALE_Y shape the
            // starting positions but not the speed. The first child gets 0xC00 across and 0x600 in
            // height, the cosine being negated as in the position.
            EXPECT_EQ(f.get32(b + act::VX), (uint32_t)(sn * 8));
            EXPECT_EQ(f.get32(b + act::VHEIGHT), (uint32_t)(-cs * 8));
            EXPECT_EQ(f.get32(b + act::VDEPTH), 0u);
            for (uint32_t off : {act::AX, act::AHEIGHT, act::MOTION_WORD})
                EXPECT_EQ(f.get32(b + off), 0x2000u);
            EXPECT_EQ(f.get8(b + act::FACING), 0u);
            EXPECT_EQ(f.get16(b + act::DEPTH_BIAS), 0x33u);
            EXPECT_EQ(f.get16(b + act::SCALE), 0x180u);
            EXPECT_EQ(f.get8(b + act::SLOT), 5u);
            EXPECT_EQ(f.get8(b + act::BIT), 6u);
            EXPECT_EQ(f.get8(b + act::SAVED_SIDE), 7u);
            // The level is quartered and raised by one: 0xFE >> 2 is 63, plus 1 is 64, or 0x40.
            EXPECT_EQ(f.get8(b + act::LEVEL), 0x40u);
            EXPECT_EQ(f.get32(b + 8), A);
        }
    }
}

// One aura is requested when the four conditions hold together: the actor is less than 64.0 above
// the floor, its action is 16 or higher, its points are not negative, and its ticks are a multiple
// of 4. The rows sit on both sides of each limit.
TEST(St222AuraMotion, Aura) {
    struct row {
        const char *name;
        // With the floor at 0x00800000, height 0x00400001 leaves a gap of 0x003FFFFF and emits,
        // while 0x00400000 leaves exactly 64.0 and does not. A height below the floor gives a
        // negative gap, which also passes.
        uint32_t height;
        uint8_t action;
        // Both are signed 16-bit values. Points 0xFFFF is -1 and blocks the aura, while ticks
        // 0xFFFC is -4 and still counts as a multiple of 4.
        uint16_t points, ticks;
        uint32_t distance;  // the second random number
        bool emits;
        int32_t dx, dz;
    } rows[] = {
        {"just below 64.0 above", 0x00400001u, 16, 0, 0, 263, true, 0x18000, 0x18000},
        {"exactly 64.0 above: none", 0x00400000u, 16, 0, 0, 263, false, 0, 0},
        {"below the floor", 0x00900000u, 255, 0x7FFF, 8, 263, true, 0x18000, 0x18000},
        {"action 15: none", 0x00800000u, 15, 0, 0, 263, false, 0, 0},
        {"negative points: none", 0x00800000u, 16, 0xFFFF, 0, 263, false, 0, 0},
        {"ticks -4", 0x00800000u, 16, 0, 0xFFFC, 263, true, 0x18000, 0x18000},
        {"ticks 2: none", 0x00800000u, 16, 0, 2, 263, false, 0, 0},
        {"ticks 3: none", 0x00800000u, 16, 0, 3, 263, false, 0, 0},
        {"distance 0: at the actor", 0x00800000u, 16, 0, 4, 160, true, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st222_module);
        services(f);
        actor(f, w.action);
        f.put32(A + act::HEIGHT, w.height);
        f.put16(A + act::POINTS, w.points);
        f.put16(A + act::TICKS, w.ticks);
        // The first number picks the angle, 0xFFFF being reduced to 0x3FF, and the second picks
        // the distance. A second number of 160 gives no offset at all, so the aura then starts at
        // the actor.
        f.random_script({0xFFFFu, w.distance});
        f.run(st222::F_060A078E);
        const std::vector<uint32_t> prs = calls_to(f, AURA);
        ASSERT_EQ(prs.size(), w.emits ? 1u : 0u);
        // The motion step runs once whether or not an aura was emitted.
        EXPECT_EQ(calls_to(f, COMMON).size(), 1u);
        if (!w.emits) continue;
        EXPECT_EQ(gt_hex(prs[0]), "060A0F10");
        // angle 0x3FF: sine 0x4FF, cosine -0x43F; 0x4000 / 23 = 712.
        EXPECT_EQ(f.get32(D + 4), 0x00500000u + (uint32_t)w.dx);
        EXPECT_EQ(f.get32(D + 8), w.height);
        EXPECT_EQ(f.get32(D + 12), 0x00300000u + (uint32_t)w.dz);
        for (uint32_t off : {16u, 20u, 24u, 28u, 36u}) EXPECT_EQ(f.get32(D + off), 0u) << off;
        EXPECT_EQ(f.get32(D + 32), 0xFFFFF000u);
        EXPECT_EQ(f.get16(D + 40), 0x40u);
        EXPECT_EQ(f.get16(D + 42), 256u);
        // The aura leaves +44 and +48 unwritten, so the fill from actor() remains. The burst does
        // write +44, so the two requests do not fill the same set of fields.
        EXPECT_EQ(f.get16(D + 44), 0xEEEEu);
        EXPECT_EQ(f.get16(D + 46), 0u);
        EXPECT_EQ(f.get16(D + 48), 0xEEEEu);
        EXPECT_EQ(f.get16(D + 50), 0x1850u);
        EXPECT_EQ(f.get8(D + 52), 0x4Bu);
        EXPECT_EQ(f.get8(D + 54), 2u);
        EXPECT_EQ(f.get8(D + 55), 1u);
    }
}

// Modes 5 to 41 go through a table of 16-bit offsets, and modes outside that range take the common
// step directly. After the motion, a re-run flag of exactly 1 is cleared and the checks are
// called.
TEST(St222AuraMotion, ModesAndRerun) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        uint32_t callee, pr;
        bool checks;
    } rows[] = {
        {"mode 4: the common step, no table", 4, 0, COMMON, 0x060A1064u, false},
        {"mode 42: the common step", 42, 0, COMMON, 0x060A1064u, false},
        {"mode 5: the first entry (124)", 5, 1, 0x0609E5F0u, 0x060A0FB0u, true},
        {"mode 41: the last entry (304)", 41, 2, COMMON, 0x060A1064u, false},
        {"mode 6: a value outside the blocks", 6, 1, 0x060A0F92u, SH2_SENTINEL_PR, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st222_module);
        services(f);
        f.stub(0x060A0F92u, nullptr);
        // Action 0 high above the floor triggers neither burst nor aura, so the first recorded
        // call is the one chosen by the motion mode.
        actor(f, 0);
        // An entry is an offset from 0x060A0F2E, at index mode - 5. Entry 100 leads to 0x060A0F92,
        // the address stubbed above. Mode 41 reads the entry at byte (41 - 5) * 2 = 72, whose 304
        // leads to 0x060A105E, just before the common call.
        f.put16(st222::AURA_MODES, 124);
        f.put16(st222::AURA_MODES + 2, 100);
        f.put16(st222::AURA_MODES + 72, 304);
        f.put8(A + act::MOTION, w.mode);
        f.put8(A + act::RERUN, w.rerun);
        f.run_raw(st222::F_060A078E);
        ASSERT_GE(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.callee));
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(w.pr));
        // A target outside the known blocks is left by a jump with the caller's return address
        // already restored, so the re-run stage is not reached and there is nothing more to check.
        if (w.pr == SH2_SENTINEL_PR) continue;
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(calls_to(f, CHECKS),
                  w.checks ? std::vector<uint32_t>{0x060A1070u} : std::vector<uint32_t>{});
        // A flag of 1 is consumed, while any other value, such as 2, stays as it was.
        EXPECT_EQ(f.get8(A + act::RERUN), w.rerun == 1 ? 0u : w.rerun);
    }
}

// Each row enters the routine part-way, so the test must first build the stack frame and the
// registers that the skipped code would have left. The run then has to reach the shared end and
// unwind that frame.
TEST(St222AuraMotion, InnerEntries) {
    struct row {
        const char *name;
        // R2, R3 and R4 are the values live at the entry. For 060A0D16, R2 is the division routine
        // about to be called and R4 is the cosine, 0xFFFFFC40 = -0x3C0. For 060A1056, R3 is the
        // routine to call.
        uint32_t entry, r2, r3, r4;
        std::vector<uint32_t> callees;
        int children;  // the children set up
    } rows[] = {
        {"060A0B34: the third child's allocation", 0x060A0B34u, 0, 0, 320, {ALLOC, ALLOC}, 2},
        {"060A0C18: the third child's +152 store", 0x060A0C18u, 0, 0, 0, {ALLOC}, 2},
        {"060A0D06: the fourth child's sine", 0x060A0D06u, 0, 0, 0x380, {}, 1},
        {"060A0D16: past the fourth child's cosine", 0x060A0D16u, k0::F_0601B6A0, 0, 0xFFFFFC40u, {}, 1},
        {"060A0FF0: value 194's block", 0x060A0FF0u, 0, 0, 0, {0x0609EF64u}, 0},
        {"060A1056: value 294's call", 0x060A1056u, 0, 0x0609FBE4u, 0, {0x0609FBE4u}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st222_module);
        // Two blocks are enough, because the earliest entry still has the third and fourth
        // allocations ahead of it.
        services(f, {CH, CH + 0x200});
        f.fill(CH - 0x200, CH + 0x400, 0xAA);
        f.stub(0x0609EF64u, nullptr);
        f.stub(0x0609FBE4u, nullptr);
        actor(f, 3);
        // With the flag set, the single call to the checks further down proves that each entry ran
        // through to the end of the step.
        f.put8(A + act::RERUN, 1);
        const uint32_t top = f.c.r[15];
        // Saved registers go on in the order of the routine's own pushes: R14 down to R8, then the
        // return address, then MACL. The unwinding pops them in reverse, so the order here must
        // match exactly.
        for (uint32_t v :
             {0x0E0Eu, 0x0D0Du, 0x0C0Cu, 0x0B0Bu, 0x0A0Au, 0x0909u, 0x0808u, 0x06001234u, 0x5A5Au})
            f.push_arg(v);
        // Eight bytes of locals lie under the saved registers. The first holds the fourth child's
        // angle, 0x380, and the second its sine, 0x100 + 0x380 = 0x480.
        f.c.r[15] -= 8;
        f.put16(f.c.r[15], 0x380);
        f.put16(f.c.r[15] + 4, 0x480);
        // These registers are held across the whole routine: the sine and cosine routines, the
        // divisor 256, a zero, the request and the actor. R11 is the child being set up, one block
        // before those the allocator hands out.
        f.c.r[8] = k0::F_06009764, f.c.r[9] = k0::F_06009772, f.c.r[10] = 256, f.c.r[12] = 0;
        f.c.r[13] = D, f.c.r[14] = A;
        f.c.r[11] = CH - 0x200;
        f.c.r[2] = w.r2, f.c.r[3] = w.r3, f.c.r[4] = w.r4;
        // PR is cleared so that the 0x06001234 seen after the run must have come from the frame.
        f.c.pr = 0;
        f.run_raw(w.entry);
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(gt_hex(f.c.pr), "06001234");
        EXPECT_EQ(f.c.macl, 0x5A5Au);
        EXPECT_EQ(f.c.r[14], 0x0E0Eu);
        EXPECT_EQ(f.c.r[8], 0x0808u);
        std::vector<uint32_t> callees;
        for (const call_rec &k : f.calls)
            if (k.addr == ALLOC || k.addr == 0x0609EF64u || k.addr == 0x0609FBE4u) callees.push_back(k.addr);
        EXPECT_EQ(callees, w.callees);
        EXPECT_EQ(calls_to(f, CHECKS), std::vector<uint32_t>{0x060A1070u});
        // All the entries lie past the effect call, so a call to it would mean that control had
        // gone back to the start of the burst.
        EXPECT_EQ(calls_to(f, EFFECT).size(), 0u);
        if (w.entry == 0x060A0D16u || w.entry == 0x060A0D06u) {
            // The fourth child is the block in R11; its sine comes from the local (0x480).
            const uint32_t b = CH - 0x200;
            // Both entries arrive at sine 0x480 and cosine -0x3C0, one by calling the stubs with
            // 0x380 and the other from values already in place. The child therefore ends at X
            // 0x00514400 and height 0xFFE0B400 either way.
            const int32_t sn = w.entry == 0x060A0D06u ? 0x100 + 0x380 : 0x480;
            const int32_t cs = w.entry == 0x060A0D06u ? -(0x40 + 0x380) : -0x3C0;
            EXPECT_EQ(f.get32(b + act::X), 0x00500000u + (uint32_t)((sn * 0x120) / 256 * 64));
            EXPECT_EQ(f.get32(b + act::HEIGHT),
                      0x00100000u - 0xC0u * 16384u - (uint32_t)((cs * 0xC0) / 256 * 64));
            EXPECT_EQ(f.get32(b + 8), A);
            EXPECT_EQ(f.get8(b + act::ACTION), 0xAAu) << "set before the entry";
        }
        if (w.entry == 0x060A0C18u) {
            // The third child is the block in R11: its fields from +152 on, then the fourth child.
            const uint32_t b = CH - 0x200;
            EXPECT_EQ(f.get32(b + 156), 0xAAAAAAAAu) << "set before the entry";
            EXPECT_EQ(f.get32(b + 152), 0x2000u);
            EXPECT_EQ(f.get32(b + 148), 0x2000u);
            EXPECT_EQ(f.get8(b + act::FACING), 0u);
            EXPECT_EQ(f.get8(b + act::LEVEL), (uint32_t)(f.get8(A + act::LEVEL) >> 2) + 1u);
            EXPECT_EQ(f.get32(b + 8), A);
            // The child in R11 needed no allocation, so the first block handed out goes to the
            // fourth child.
            EXPECT_EQ(f.get8(CH + act::ACTION), 0xFFu);
        }
        if (w.entry == 0x060A0B34u) {
            // Here the third child is still to be allocated and takes the first block, and the
            // fourth takes the second.
            EXPECT_EQ(f.get8(CH + act::ACTION), 0xFEu);
            EXPECT_EQ(f.get8(CH + 0x200 + act::ACTION), 0xFFu);
        }
    }
}

}  // namespace
