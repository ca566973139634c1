// The owner animation effect: the spawner's copies and its failure, the handler's states, the set-up from
// the owner's tables, the motion mirrored by the facing, the hold, the end of the animation, the release
// and the screen bounds; the inner entries of both routines with their frames in place.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_link.h"

namespace {

// Runs the effect's spawner and handler as guest code on an effect record at E, with its owner at
// OWNER and the spawn request at D, then checks guest memory and the call log. A rig builds a
// fresh record and owner for each case and answers the called routines with stubs, so a case
// changes a few fields, runs once and compares. The stubs' answers steer the code: the allocator's
// result decides whether there is a record to fill, the placement's result whether the handler
// draws. Cases that enter past a prologue push the saved words themselves.
constexpr uint32_t E = 0x060C1000u, OWNER = 0x060C2000u, D = game::SPAWN_REQUEST;
constexpr uint32_t SPAWN = st222::F_060A18BE, HANDLER = st222::F_060A16D4;

// The stubs capture this, so a rig has to stay where it was built. In return, changes to block, sx
// and sy after construction are seen by the next call.
struct effect_rig {
    guest_fixture f{&st222_module};
    uint32_t block = E;
    int16_t sx = 100, sy = 100;
    effect_rig() {
        using namespace game;
        for (uint32_t a : {F_0606CCFC, F_0606CD04, F_0606CD3A, F_0606CD5C, k0::F_06005C04, F_0606D6DE,
                           k0::F_0600F0A8, k0::F_060093FA, F_0606D66E})
            f.stub(a, nullptr);
        // The 2 answered here has to come back as R6 of the allocator call below, which ties the
        // spawner's two calls together.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 212u);
            c.r[0] = 2;
        });
        // R7 hands over the handler's entry. An answer of 0 means that no record was free, and the
        // spawner must pass that 0 on to its caller.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            EXPECT_EQ((std::vector<uint32_t>{c.r[4], c.r[5], c.r[6], c.r[7]}),
                      (std::vector<uint32_t>{176, 528, 2, st222::F_060A16D4}));
            c.r[0] = block;
        });
        // Signed division with the dividend in R1, the divisor and then the quotient in R0. It
        // runs on the host, so a case must not lead to a divisor of 0.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        // Writes a chosen screen position instead of projecting one, so the bounds cases do not
        // depend on the position in the world.
        f.stub(F_0606D2BC, [this](sh2_ctx &c) {
            EXPECT_EQ((std::vector<uint32_t>{c.r[4], c.r[5], c.r[6]}),
                      (std::vector<uint32_t>{E + 16, E + 120, E + 76}));
            f.put16(E + 28, (uint16_t)sx);
            f.put16(E + 30, (uint16_t)sy);
        });
        f.fill(E, E + 212, 0);
        f.fill(OWNER, OWNER + 120, 0);
        f.put8(k0::STORY_PAUSE, 0);
        // Three different pointers, so that the set-up's copies to the same offsets of the effect
        // cannot be swapped unnoticed.
        f.put32(OWNER + 56, 0x06011110u);
        f.put32(OWNER + 76, 0x06022220u);
        f.put32(OWNER + 100, 0x06033330u);
        f.put32(E + 8, OWNER);
        // The default is a running effect; cases of other states overwrite this halfword before
        // the run.
        f.put16(E + 2, 1);
        f.put16(E + 164, 0x100);
        f.put16(E + 170, 0x100);
        // Twice the 0x100 of +164 and +170, so its influence can be told apart: a frame in state 1
        // leaves 0x200 at +168, while the set-up resets this field to 0x100.
        f.put16(E + 172, 0x200);
        f.put32(E + 124, 0x100000), f.put32(E + 128, 0x200000), f.put32(E + 132, 0x300000);
        // Steps of -2.0, -1.0 and 0.5 in 16.16 for the positions at +124, +128 and +132. The first
        // one changes sign with the facing.
        f.put32(E + 136, 0xFFFE0000u), f.put32(E + 140, 0xFFFF0000u), f.put32(E + 144, 0x8000);
        f.put16(E + 176, 0x100);
        f.put16(E + 160, 0x1850);
    }
    void run(uint32_t entry = HANDLER) {
        f.c.r[4] = E;
        f.run(entry);
    }
    // Walks the log and not the list, so the result keeps the order and the repeats of the calls.
    // An address listed twice would be counted twice per call.
    std::vector<uint32_t> calls_of(std::vector<uint32_t> of) const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            for (uint32_t a : of)
                if (r.addr == a) v.push_back(a);
        return v;
    }
};

// The request is filled with bytes that hold their own offset plus one, so a copied field names
// its source: 0x2B2C at +164 came from request offsets 42 and 43.
TEST(St222OwnerEffect, Spawn) {
    for (bool room : {true, false}) {
        SCOPED_TRACE(room ? "room" : "no room");
        effect_rig r;
        r.block = room ? E : 0;
        // 0xEE marks the record beforehand. On failure the mark must survive, and on success a
        // field that was not copied would still read EE.
        r.f.fill(E, E + 212, 0xEE);
        for (uint32_t k = 0; k < 56; ++k) r.f.put8(D + k, k + 1);
        r.f.c.r[4] = D;
        r.f.run(SPAWN);
        EXPECT_EQ(r.f.c.r[0], room ? E : 0u);
        if (!room) {
            EXPECT_EQ(r.f.get8(E + 160), 0xEEu);
            continue;
        }
        EXPECT_EQ(r.f.get16(E + 160), 0x3334u);
        EXPECT_EQ(gt_hex(r.f.get32(E + 124)), "05060708");
        EXPECT_EQ(gt_hex(r.f.get32(E + 128)), "090A0B0C");
        EXPECT_EQ(gt_hex(r.f.get32(E + 132)), "0D0E0F10");
        EXPECT_EQ(r.f.get16(E + 164), 0x2B2Cu);
        EXPECT_EQ(gt_hex(r.f.get32(E + 136)), "11121314");
        EXPECT_EQ(gt_hex(r.f.get32(E + 156)), "25262728");
        // The bytes come from request offsets 52, 54 and 55; 53 is skipped, so a block copy would
        // not give these values.
        EXPECT_EQ(r.f.get8(E + 86), 53u);
        EXPECT_EQ(r.f.get8(E + 196), 55u);
        EXPECT_EQ(r.f.get8(E + 187), 56u);
        EXPECT_EQ(r.f.get16(E + 176), 0x2D2Eu);
        EXPECT_EQ(r.f.get16(E + 174), 0x2F30u);
        // The request's first long is the owner. It goes to +8, where the rig also puts it for the
        // handler's set-up.
        EXPECT_EQ(gt_hex(r.f.get32(E + 8)), "01020304");
    }
}

TEST(St222OwnerEffect, Frames) {
    using namespace game;
    const uint32_t INIT = k0::F_06005C04, TIMER = F_0606D66E, LOAD = F_0606D6DE, PLACE = F_0606D2BC,
                   DRAW = k0::F_0600F0A8, FREE = k0::F_060093FA;
    struct row {
        const char *name;
        uint16_t state;
        std::function<void(effect_rig &)> setup;
        // The exact sequence of watched calls. While held, TIMER is missing but LOAD, PLACE and
        // DRAW stay. When TIMER sets byte +88, the state goes to 3 and the rest of the frame is
        // skipped.
        std::vector<uint32_t> calls;
        uint16_t state_after;
    };
    // The rig stubs further game routines. They are left out here, so a row fixes the order of
    // these six and says nothing about the others.
    const std::vector<uint32_t> watched = {INIT, TIMER, LOAD, PLACE, DRAW, FREE};
    // clang-format off
    const row rows[] = {
        {"state 0 held: waits", 0, [](effect_rig &r) { r.f.put8(k0::STORY_PAUSE, 1); }, {}, 0},
        {"state 0: set up and the frame", 0, nullptr, {INIT, TIMER, LOAD, PLACE, DRAW}, 1},
        {"state 1: the frame", 1, nullptr, {TIMER, LOAD, PLACE, DRAW}, 1},
        {"state 1 held: placed and drawn, not moved", 1, [](effect_rig &r) { r.f.put8(k0::STORY_PAUSE, 1); }, {LOAD, PLACE, DRAW}, 1},
        {"the animation's end: state 3, not drawn", 1,
         [](effect_rig &r) { r.f.stub(game::F_0606D66E, [&r](sh2_ctx &) { r.f.put8(E + 88, 1); }); }, {TIMER}, 3},
        {"state 2: to 3", 2, nullptr, {}, 3},
        {"state 3: pattern 0 drawn, then freed", 3, [](effect_rig &r) { r.f.put16(E + 24, 9); }, {DRAW, FREE}, 3},
        {"state 7: nothing", 7, nullptr, {}, 7},
        {"off screen across", 1, [](effect_rig &r) { r.sx = 384; }, {TIMER, LOAD, PLACE}, 1},
        {"off screen left", 1, [](effect_rig &r) { r.sx = -64; }, {TIMER, LOAD, PLACE}, 1},
        {"off screen above", 1, [](effect_rig &r) { r.sy = -64; }, {TIMER, LOAD, PLACE}, 1},
        {"off screen below", 1, [](effect_rig &r) { r.sy = 480; }, {TIMER, LOAD, PLACE}, 1},
        {"on screen at the corners", 1, [](effect_rig &r) { r.sx = 383, r.sy = 479; }, {TIMER, LOAD, PLACE, DRAW}, 1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        effect_rig r;
        r.f.put16(E + 2, w.state);
        // Comes after the state is stored, so a row can replace a stub or a field; null keeps the
        // rig's defaults.
        if (w.setup) w.setup(r);
        r.run();
        EXPECT_EQ(r.calls_of(watched), w.calls);
        EXPECT_EQ(r.f.get16(E + 2), w.state_after);
        for (const call_rec &k : r.f.calls) {
            if (k.addr == DRAW || k.addr == FREE || k.addr == INIT) {
                // INIT and DRAW get the object that starts 16 bytes into the record, but FREE
                // needs the record's own address, the one the allocator gave out.
                EXPECT_EQ(k.r[4], k.addr == FREE ? E : E + 16);
            }
        }
        if (w.state == 3) {
            // The row put 9 here, so a 0 shows that the frame itself cleared the pattern.
            EXPECT_EQ(r.f.get16(E + 24), 0u);
        }
    }
}

// The set-up's fields, the frame's motion and look by the facing, the widened bounds.
TEST(St222OwnerEffect, SetUpMotionAndLook) {
    effect_rig r;
    // With the pause clear, the set-up goes on into a normal frame within the same call.
    r.f.put16(E + 2, 0);
    r.f.put8(E + 88, 0);
    r.run();
    EXPECT_EQ(r.f.get16(E + 18), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(E + 56)), "06011110");
    EXPECT_EQ(gt_hex(r.f.get32(E + 76)), "06022220");
    EXPECT_EQ(gt_hex(r.f.get32(E + 100)), "06033330");
    EXPECT_EQ(r.f.get16(E + 84), 0xFFFFu);
    EXPECT_EQ(r.f.get8(E + 92), 8u);
    EXPECT_EQ(r.f.get16(E + 172), 0x100u) << "the size factors reset";
    EXPECT_EQ(r.f.get16(E + 166), 0x100u);

    struct row {
        uint8_t facing;
        uint32_t x;
        // Mirrored values: 5 becomes 0xFFFB, which is -5 in 16 bits. The 3 at +93 gives flip bits
        // 0x30, and facing 1 comes out without bit 0x10.
        uint16_t frame_x, flip, angle;
    } rows[] = {{0, 0x0E0000, 5, 0x30, 0x100}, {1, 0x120000, 0xFFFB, 0x20, 0x300}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.facing);
        effect_rig q;
        q.f.put8(E + 187, w.facing);
        // The loader is stubbed, so this 5 stays until the handler mirrors it.
        q.f.put16(E + 80, 5);
        q.f.put8(E + 93, 3);
        q.f.put8(E + 91, 0x42);
        q.run();
        // From 0x100000 with a step of -0x20000, facing 0 adds and gives 0x0E0000, facing 1
        // subtracts and gives 0x120000. The other two axes ignore the facing.
        EXPECT_EQ(gt_hex(q.f.get32(E + 124)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(q.f.get32(E + 128)), "001F0000");
        EXPECT_EQ(gt_hex(q.f.get32(E + 132)), "00308000");
        EXPECT_EQ(q.f.get16(E + 80), w.frame_x);
        EXPECT_EQ(q.f.get16(E + 36), w.flip);
        EXPECT_EQ(q.f.get16(E + 38), w.angle);
        EXPECT_EQ(q.f.get16(E + 24), 0x42u);
        EXPECT_EQ(q.f.get16(E + 50), 0x1850u);
        EXPECT_EQ(q.f.get16(E + 168), 0x200u);
    }

    // A widening of 40 moves the limits from -64 to -104 and from 384 to 424. The limits
    // themselves are outside: 423 is drawn, 424 is not. The upper limit moves by the same 40.
    struct bound_row {
        int16_t x, y;
        bool drawn;
    } bounds[] = {{-104, 100, false}, {-103, 100, true},  {423, 100, true},
                  {424, 100, false},  {100, -104, false}, {100, -103, true}};
    for (const bound_row &w : bounds) {
        SCOPED_TRACE(testing::Message() << w.x << " " << w.y);
        effect_rig q;
        sh2_wide_x = 40;
        q.sx = w.x, q.sy = w.y;
        q.run();
        // A global that outlives the rig, so it is put back as soon as the frame has run, before
        // the next case can see it.
        sh2_wide_x = 0;
        EXPECT_EQ(q.calls_of({k0::F_0600F0A8}).size(), w.drawn ? 1u : 0u);
    }
}

// Each case has to supply what the skipped instructions would have left: the saved words on the
// stack, the record in R14 and the registers read next.
TEST(St222OwnerEffect, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        std::function<void(effect_rig &)> regs;
        std::function<void(effect_rig &)> check;
    };
    const row rows[] = {
        {"060A16FC: the release", 0x060A16FCu, nullptr,
         [](effect_rig &r) { EXPECT_EQ(r.calls_of({k0::F_060093FA}).size(), 1u); }},
        {"060A172C: the set-up from the box table", 0x060A172Cu, nullptr,
         [](effect_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(E + 100)), "06033330");
             EXPECT_EQ(r.f.get16(E + 2), 1u);
         }},
        {"060A175C: the floor word, state 1", 0x060A175Cu,
         [](effect_rig &r) { r.f.put32(E + 120, 7), r.f.put16(E + 2, 0); },
         [](effect_rig &r) {
             EXPECT_EQ(r.f.get32(E + 120), 0u);
             EXPECT_EQ(r.f.get16(E + 2), 1u);
         }},
        {"060A1796: the hold test through R2", 0x060A1796u,
         [](effect_rig &r) { r.f.c.r[2] = k0::STORY_PAUSE; },
         [](effect_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(E + 124)), "000E0000"); }},
        {"060A17EC: the height from R2 + R3", 0x060A17ECu,
         [](effect_rig &r) { r.f.c.r[0] = 128, r.f.c.r[2] = 0x50000, r.f.c.r[3] = 0x1000; },
         [](effect_rig &r) {
             // 0x50000 + 0x1000 gives the height, and the R0 of 128 matches that field's offset.
             // The depth step still follows: 0x300000 + 0x8000.
             EXPECT_EQ(gt_hex(r.f.get32(E + 128)), "00051000");
             EXPECT_EQ(gt_hex(r.f.get32(E + 132)), "00308000");
         }},
        {"060A17FC: the frame's load", 0x060A17FCu, nullptr,
         [](effect_rig &r) { EXPECT_EQ(r.calls_of({game::F_0606D66E}).size(), 0u); }},
        {"060A180A: the mirror on T", 0x060A180Au, [](effect_rig &r) { r.f.c.t = 1, r.f.put16(E + 80, 5); },
         [](effect_rig &r) { EXPECT_EQ(r.f.get16(E + 80), 0xFFFBu); }},
        {"060A1830: the flip bits from R4", 0x060A1830u, [](effect_rig &r) { r.f.c.r[4] = 0x10; },
         [](effect_rig &r) { EXPECT_EQ(r.f.get16(E + 36), 0x10u); }},
        {"060A183C: the placement", 0x060A183Cu, nullptr,
         [](effect_rig &r) { EXPECT_EQ(r.calls_of({k0::F_0600F0A8}).size(), 1u); }},
        {"060A186E: above the bound in R4", 0x060A186Eu,
         [](effect_rig &r) { r.f.c.r[4] = 100, r.f.put16(E + 30, 100); },
         [](effect_rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"060A18A0: the delay slot, then the free", 0x060A18A0u, [](effect_rig &r) { r.f.c.r[4] = E; },
         [](effect_rig &r) {
             EXPECT_EQ(r.calls_of({k0::F_0600F0A8, k0::F_060093FA}), std::vector<uint32_t>{k0::F_060093FA});
             EXPECT_EQ(r.f.calls.back().r[4], E);
         }},
        {"060A18A2: the free", 0x060A18A2u, nullptr,
         [](effect_rig &r) { EXPECT_EQ(r.calls_of({k0::F_060093FA}).size(), 1u); }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        effect_rig r;
        // Taken before the pushes. Ending at the same value shows that the epilogue removed
        // exactly the five words.
        const uint32_t top = r.f.c.r[15];
        // The last word pushed comes off first, so 0x06001234, second from the top, is the one
        // that has to land in PR.
        for (uint32_t v : {0x0E0Eu, 0x0D0Du, 0x0C0Cu, 0x06001234u, 0x4D41u}) r.f.push_arg(v);
        r.f.c.r[14] = E, r.f.c.r[13] = 0, r.f.c.r[12] = 0x100;
        if (w.regs) w.regs(r);
        // Cleared so that the 0x06001234 found afterwards must have come from the stack.
        r.f.c.pr = 0;
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.f.c.r[15], top);
        EXPECT_EQ(gt_hex(r.f.c.pr), "06001234");
        w.check(r);
    }

    struct spawn_row {
        const char *name;
        uint32_t entry;
        std::function<void(effect_rig &)> regs;
        // What +124 and +128 hold at the end. An entry past a copy leaves the 0xEE mark: from
        // 060A193E on x is not written, from 060A1948 on neither is.
        uint32_t x, height;
    } spawns[] = {
        {"060A18C8: the count's call through R3", 0x060A18C8u,
         [](effect_rig &r) { r.f.c.r[3] = k0::F_060094F4; }, 0x05060708, 0x090A0B0C},
        {"060A18CE: past the count (R0)", 0x060A18CEu, [](effect_rig &r) { r.f.c.r[0] = 2; }, 0x05060708,
         0x090A0B0C},
        {"060A193E: the height from R3", 0x060A193Eu, [](effect_rig &r) { r.f.c.r[3] = 0x777; }, 0xEEEEEEEE,
         0x777},
        {"060A1948: from the scale on", 0x060A1948u, nullptr, 0xEEEEEEEE, 0xEEEEEEEE},
        {"060A1974: from the bytes on", 0x060A1974u, nullptr, 0xEEEEEEEE, 0xEEEEEEEE},
    };
    for (const spawn_row &w : spawns) {
        SCOPED_TRACE(w.name);
        effect_rig r;
        r.f.fill(E, E + 212, 0xEE);
        for (uint32_t k = 0; k < 56; ++k) r.f.put8(D + k, k + 1);
        const uint32_t top = r.f.c.r[15];
        // The spawner saves three words against the handler's five, with the return address on
        // top.
        for (uint32_t v : {0x0E0Eu, 0x0D0Du, 0x06001234u}) r.f.push_arg(v);
        // Request in R13, new record in R14. The two earliest entries still call the allocator
        // stub, which answers the same E.
        r.f.c.r[13] = D, r.f.c.r[14] = E;
        if (w.regs) w.regs(r);
        r.f.c.pr = 0;
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.f.c.r[15], top);
        EXPECT_EQ(gt_hex(r.f.c.pr), "06001234");
        EXPECT_EQ(r.f.c.r[0], E);
        EXPECT_EQ(gt_hex(r.f.get32(E + 124)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(E + 128)), gt_hex(w.height));
        // Holds even for the last entry, so the owner is stored after 060A1974.
        EXPECT_EQ(gt_hex(r.f.get32(E + 8)), "01020304");
    }
}

}  // namespace
