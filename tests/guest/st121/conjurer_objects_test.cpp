// The conjurer's ground wave and conjured object: the object on frame 2's first tick (its place in
// front by facing and variant, its speed, scale and fields), nothing when the table is full, the ends.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st121/st121.h"
#include "runtime_stubs.h"

namespace {

// Checks two guest routines that each create one object in front of an actor, F_0609EF58 and
// F_0609F328. The rig stubs the allocator, so a test decides whether it yields the object record O
// or 0 for a full table, and the stub notes the handler it was given. After a run the tests
// compare the object's fields with the actor's and read the call log. Two further tests enter the
// routines part-way, with the registers and pushed frame that the skipped code would have left.
constexpr uint32_t A = 0x060C1000u, O = 0x060C2000u;

struct rig {
    guest_fixture f{&st121_module};
    uint32_t object = O, handler = 0;
    rig(uint8_t facing, uint32_t variant, uint16_t scale = 0x100) {
        f.fill(A, A + 440, 0);
        // Bytes of 0x11 mark what the routine leaves alone: an untouched longword reads
        // 0x11111111. The preparing calls are stubbed and write nothing, so other values come from
        // the routine itself.
        f.fill(O, O + 320, 0x11);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0xFFF00000);
        f.put32(A + act::DEPTH, 0x00600000);
        f.put16(A + act::SCALE, scale);
        f.put16(A + act::DEPTH_BIAS, 0x1F4);
        f.put8(A + act::FACING, facing);
        f.put8(A + 259, 0x59);
        f.put8(A + 261, 0x61);
        f.put32(A + 148, variant);
        f.put8(A + act::FRAME, 2);
        // Only a request for 320 bytes, the length of the object record, yields 3. The allocator
        // stub expects that 3 in R6, so a wrong size shows up there as 99.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = c.r[4] == 320 ? 3 : 99; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), "000000B0");
            EXPECT_EQ(gt_hex(c.r[5]), "00000210");
            EXPECT_EQ(c.r[6], 3u);
            // Stays 0 if the allocator is never reached, which later tests use as proof that
            // nothing was allocated.
            handler = c.r[7];
            c.r[0] = object;
        });
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, k0::F_060082B4, game::F_0606AA00, game::F_0606AA36})
            f.stub(a);
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    void expect_common() const {
        EXPECT_EQ(gt_hex(st121_calls_to(f, game::F_0606CD5C).at(0).r[4]), gt_hex(O + 120));
        EXPECT_EQ(gt_hex(f.get32(O + act::HEIGHT)), "FFF00000");
        EXPECT_EQ(gt_hex(f.get32(O + act::DEPTH)), "00600000");
        // These offsets held 0x11 bytes before the run, so zeros here are real stores.
        for (uint32_t off : {140u, 144u, 148u, 152u, 156u}) EXPECT_EQ(f.get32(O + off), 0u) << off;
        EXPECT_EQ(f.get8(O + act::FACING), f.get8(A + act::FACING));
        EXPECT_EQ(f.get16(O + act::DEPTH_BIAS), 0x1F4u);
        EXPECT_EQ(f.get8(O + 259), 0x59u);
        EXPECT_EQ(f.get8(O + 261), 0x61u);
        EXPECT_EQ(f.get8(O + 186), 0u);
        // The untouched fill shows that the field was not written; the volley's projectile, by
        // contrast, stores the actor's address there.
        EXPECT_EQ(gt_hex(f.get32(O + 8)), "11111111") << "no owner";
        EXPECT_TRUE(st121_calls_to(f, game::F_0606F434).empty()) << "no stats";
    }
};

TEST(St121ConjurerObjects, GroundWave) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t variant;
        uint16_t scale;
        // The expected X is the actor's, moved by scale << 13, added for facing 0 and subtracted
        // for facing 1. Scale 0x100 gives 0x200000, or 32.0, and so 0x01200000; 0x10F gives
        // 0x21E000 and so 0x00DE2000.
        uint32_t x, speed;
        uint8_t life;
        // The object's scale is the actor's divided by 4 toward zero, then times 3. 0x10F is 271,
        // which gives 67 and then 201 = 0xC9, where multiplying first would give 203. -7 gives -1
        // and then -3 = 0xFFFD, where an arithmetic shift would give -6.
        uint16_t w182, obj_scale;
    } rows[] = {
        {"slow, facing forward", 0, 0, 0x100, 0x01200000, 0x20000, 6, 32, 0xC0},
        {"fast, facing back, scale rounded toward zero", 1, 5, 0x10F, 0x01000000u - (0x10Fu << 13), 0x60000,
         3, 8, 0xC9},
        {"negative scale", 0, 0, 0xFFF9, 0x01000000u + (0xFFFFFFF9u << 13), 0x20000, 6, 32, 0xFFFD},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(w.facing, w.variant, w.scale);
        r.run(st121::F_0609EF58);
        EXPECT_EQ(r.handler, game::F_0607BA42);
        EXPECT_EQ(gt_hex(r.f.get32(O + act::X)), gt_hex(w.x));
        // The speed stays positive for either facing, so the direction is not in its sign.
        EXPECT_EQ(gt_hex(r.f.get32(O + act::VX)), gt_hex(w.speed));
        EXPECT_EQ(r.f.get8(O + 92), w.life);
        EXPECT_EQ(r.f.get16(O + 182), w.w182);
        EXPECT_EQ(gt_hex(r.f.get16(O + act::SCALE)), gt_hex(w.obj_scale));
        EXPECT_EQ(r.f.get8(O + act::ACTION), 66u);
        EXPECT_EQ(r.f.get8(O + act::MOTION), 6u);
        EXPECT_EQ(r.f.get16(O + act::COLOUR), 0x1840u);
        r.expect_common();
        EXPECT_TRUE(st121_calls_to(r.f, k0::F_060082B4).empty()) << "no sound";
        // PR is back to the caller's address although the routine made calls of its own.
        EXPECT_EQ(gt_hex(r.f.c.pr), gt_hex(SH2_SENTINEL_PR));
    }
}

TEST(St121ConjurerObjects, ConjuredObject) {
    struct row {
        const char *name;
        uint8_t facing;
        // The distance in front depends on the variant: 64.0 for 0, 160.0 for 1 and 320.0 for 2.
        // Facing back with variant 2 carries X below zero, to 0xFFC00000. Variant 3 stores no X at
        // all, so the fill remains.
        uint32_t variant, x;
    } rows[] = {
        {"variant 0 forward", 0, 0, 0x01400000},        {"variant 0 back", 1, 0, 0x00C00000},
        {"variant 1 forward", 0, 1, 0x01A00000},        {"variant 2 back", 1, 2, 0x01000000u - 0x01400000u},
        {"variant 3: X as prepared", 0, 3, 0x11111111},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(w.facing, w.variant);
        r.run(st121::F_0609F328);
        EXPECT_EQ(r.handler, game::F_0607C524);
        EXPECT_EQ(gt_hex(r.f.get32(O + act::X)), gt_hex(w.x));
        EXPECT_EQ(r.f.get32(O + act::VX), 0u);
        EXPECT_EQ(r.f.get8(O + 92), 2u);
        EXPECT_EQ(r.f.get16(O + act::SCALE), 0x100u);
        EXPECT_EQ(r.f.get8(O + act::ACTION), 70u);
        EXPECT_EQ(r.f.get8(O + act::MOTION), 20u);
        EXPECT_EQ(r.f.get16(O + act::COLOUR), 0x50u);
        r.expect_common();
        const auto s = st121_calls_to(r.f, k0::F_060082B4);
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].r[4], 31u);
        EXPECT_EQ(gt_hex(s[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
    }
}

// 0609F392: inside the conjured object's fields (R14 = the object, R13 = the actor, the frame pushed):
// every field from the first, then the sound 31 by a jump; nothing allocated.
TEST(St121ConjurerObjects, ConjuredObjectFieldsEntry) {
    rig r(0, 1);
    // Pushed as the routine does, R14, R13, then PR, so the last value, 0x06001210, is the address
    // it must return to.
    for (uint32_t v : {14u, 13u, 0x10u}) r.f.push_arg(0x06001200u + v);
    r.f.c.r[14] = O, r.f.c.r[13] = A;
    r.f.run_raw(0x0609F392u);
    EXPECT_EQ(r.handler, 0u);
    // Variant 1 with facing 0: 0x01000000 + 0x00A00000. The position is thus worked out after this
    // entry.
    EXPECT_EQ(gt_hex(r.f.get32(O + act::X)), "01A00000");
    EXPECT_EQ(r.f.get8(O + act::ACTION), 70u);
    EXPECT_EQ(r.f.get16(O + act::COLOUR), 0x50u);
    EXPECT_EQ(r.f.get16(O + act::SCALE), 0x100u);
    EXPECT_EQ(gt_hex(r.f.get32(O + act::HEIGHT)), "FFF00000");
    EXPECT_EQ(r.f.get8(O + 261), 0x61u);
    const auto s = st121_calls_to(r.f, k0::F_060082B4);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].r[4], 31u);
    EXPECT_EQ(gt_hex(s[0].pr), "06001210") << "a tail call to the caller";
    EXPECT_EQ(gt_hex(r.f.c.r[14]), "0600120E");
}

TEST(St121ConjurerObjects, FullTableOtherTicksAndEnds) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, ended;
        uint16_t tick;
        // What the allocator stub returns; 0 stands for a full table.
        uint32_t object;
        // The exact call order. With a full table the list stops at the allocator: no preparing
        // call and no sound may follow, since there is no object to work on.
        std::vector<uint32_t> calls;
    } rows[] = {
        {"wave, table full", st121::F_0609EF58, 2, 0, 0, 0, {k0::F_060094F4, k0::F_06009478}},
        {"object, table full: no sound", st121::F_0609F328, 2, 0, 0, 0, {k0::F_060094F4, k0::F_06009478}},
        {"wave, a later tick", st121::F_0609EF58, 2, 0, 1, O, {}},
        {"object, frame 1", st121::F_0609F328, 1, 0, 0, O, {}},
        {"wave ended: the crouch", st121::F_0609EF58, 2, 1, 0, O, {game::F_0606AA36}},
        {"object ended: standing", st121::F_0609F328, 2, 1, 0, O, {game::F_0606AA00}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(0, 0);
        r.object = w.object;
        r.f.put8(A + act::FRAME, w.frame);
        // The two ended rows keep frame 2 and tick 0, which would otherwise create an object, so
        // they also prove that the end test comes first.
        r.f.put8(A + act::ANIM_END, w.ended);
        r.f.put16(A + act::FRAME_TIMER, w.tick);
        r.run(w.entry);
        std::vector<uint32_t> got;
        for (auto &k : r.f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, w.calls);
        if (w.ended) {
            EXPECT_EQ(gt_hex(r.f.calls.at(0).r[4]), gt_hex(A));
        }
        // Holds in every row, because none of them may write to the object record, even when the
        // allocator could have supplied it.
        EXPECT_EQ(gt_hex(r.f.get32(O + act::X)), "11111111");
    }
}

// 0609EFBA: the wave's frame test from R0 (R13 the actor, the frame R14, R13, PR pushed): the frame in R0
// decides, not the actor's byte; the end test lies before the entry.
TEST(St121ConjurerObjects, GroundWaveFrameTest) {
    for (const uint32_t r0 : {2u, 1u}) {
        SCOPED_TRACE(r0);
        rig r(0, 0);
        // The actor's byte is set to the opposite of R0, so a routine that read the frame again
        // would fail both rounds.
        r.f.put8(A + act::FRAME, r0 == 2 ? 1 : 2);
        r.f.put8(A + act::ANIM_END, 1);
        const uint32_t sp = r.f.c.r[15];
        for (uint32_t v : {0xC0DE000Eu, 0xC0DE000Du, 0x0C0FFEE0u}) r.f.push_arg(v);
        // R4 is cleared to show that the actor is taken from R13 from here on.
        r.f.c.r[13] = A, r.f.c.r[0] = r0, r.f.c.r[4] = 0;
        const uint32_t next = r.f.run_raw(0x0609EFBA);
        EXPECT_EQ(gt_hex(next), "0C0FFEE0");
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "C0DE000E");
        EXPECT_EQ(gt_hex(r.f.c.r[13]), "C0DE000D");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
        EXPECT_TRUE(st121_calls_to(r.f, game::F_0606AA36).empty());
        // With 2 in R0 the wave is created although the animation has ended, because the end test
        // was skipped.
        EXPECT_EQ(r.handler, r0 == 2 ? game::F_0607BA42 : 0u);
        EXPECT_EQ(gt_hex(r.f.get32(O + act::X)), r0 == 2 ? "01200000" : "11111111");
    }
}

}  // namespace
