// The special actor kind's shot-firing motion cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spec_rig.h"

namespace {

// Runs five firing routines on a simulated actor and checks the shots they create: fields, service
// calls, handler, sound and end action. Each case gets a fresh guest_fixture; sp_rig places the
// actor and queues the children, the routine runs, and the test then reads the logged calls and
// the child's bytes. Children start filled with 0x5A, so that pattern in an expectation means the
// routine left the field alone. The firing tick is timer 0 of frame 1 for case 8 and of frame 2
// for the others. Inner entries start part-way through a routine, so the test must first supply
// the registers and stack frame.
constexpr uint32_t AA00 = game::F_0606AA00, AA36 = game::F_0606AA36, SOUND = k0::F_060082B4;
constexpr uint32_t COPY = game::F_0606F434, SPAWN = game::F_06077FFC, SR = game::SPAWN_REQUEST;

// One field of a shot: offset, width in bytes, value.
struct field {
    uint32_t off;
    // Must be 1, 2 or 4: get reads four bytes for any width other than 1 or 2.
    int size;
    uint32_t value;
};
uint32_t get(const guest_fixture &f, uint32_t a, int size) {
    return size == 1 ? f.get8(a) : size == 2 ? f.get16(a) : f.get32(a);
}
// Checks just the offsets listed, so an empty list checks nothing; rows use that for a child they
// don't expect. The failing offset is appended to the message because the values alone would not
// tell which field differed.
void expect_fields(const guest_fixture &f, uint32_t p, const std::vector<field> &want) {
    for (const field &w : want) EXPECT_EQ(gt_hex(get(f, p + w.off, w.size)), gt_hex(w.value)) << "+" << w.off;
}
// The same fields with the head and the X as the shot held them (an entry after the X's store).
std::vector<field> with_x(std::vector<field> v) {
    // The replacement follows the field's width, because get returns a one-byte field as 0x5A but
    // a four-byte one as 0x5A5A5A5A.
    for (field &w : v)
        if (w.off == 182 || w.off == 186 || w.off == 263 || w.off == 108 || w.off == 160 || w.off == 124)
            w.value = w.size == 1 ? 0x5Au : w.size == 2 ? 0x5A5Au : 0x5A5A5A5Au;
    return v;
}
// Takes its list by value, so each row extends its own copy of the calls.
std::vector<uint32_t> with(std::vector<uint32_t> v, std::initializer_list<uint32_t> more) {
    v.insert(v.end(), more);
    return v;
}

// Case 2's or case 3's shot at X `x` with X speed `vx` (the actor facing 0 unless `facing`).
std::vector<field> orb(uint32_t x, uint32_t vx, uint8_t facing = 0) {
    // Positions and speeds are 16.16 fixed point. 32.0 ahead of SP_X is 0x01000000 + 0x00200000 =
    // 0x01200000 when facing 0, and 0x00E00000 when facing 1; the caller works this out and passes
    // it as `x`. The height is 48.0 less than the actor's. The last two entries expect the fill:
    // this shot receives neither the actor's address at +8 nor the actor's 0x21 at +259, unlike
    // case 8's.
    return {{182, 2, 32},
            {186, 1, 0},
            {263, 1, 28},
            {108, 1, 4},
            {160, 2, 0x1850},
            {124, 4, x},
            {128, 4, SP_H - 0x00300000},
            {132, 4, SP_D},
            {136, 4, vx},
            {140, 4, 0},
            {144, 4, 0},
            {148, 4, 0},
            {152, 4, 0},
            {156, 4, 32},
            {187, 1, facing},
            {164, 2, 0x0100},
            {8, 4, 0x5A5A5A5A},
            {259, 1, 0x5A}};
}

// Compares the whole call list in order, then the bytes of both children, then the set of memory
// that changed, so an extra call or a stray store outside the permitted ranges fails even when
// every listed field is right.
TEST(St082SpecShots, ShotFields) {
    struct row {
        const char *name;
        uint32_t addr;
        uint8_t facing, frame;
        std::vector<uint32_t> calls;
        std::vector<field> c1, c2;
    };
    // Facing does not turn every speed round. In case 3 the first shot keeps +4.0 (0x00040000) and
    // the second -4.0 (0xFFFC0000) for both facings, and only their X positions swap. Case 8 does
    // mirror both: facing 1 gives 0x01000000 - 0x00240000 = 0x00DC0000 with -4.0, facing 0 gives
    // 0x01240000 with +4.0. Case 11 facing 1 starts 80.0 back at 0x00B00000, yet its speed is
    // still +4.0.
    const std::vector<row> rows = {
        {"case 2, facing 0: 32.0 ahead", 0x0609F1C6, 0, 2, sp_child_calls(), orb(0x01200000, 0), {}},
        {"case 2, facing 1: 32.0 ahead", 0x0609F1C6, 1, 2, sp_child_calls(), orb(0x00E00000, 0, 1), {}},
        {"case 3: the pair", 0x0609F2FC, 0, 2,
         with(sp_child_calls(), {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04,
                                 game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8}),
         orb(0x01200000, 0x00040000), orb(0x00E00000, 0xFFFC0000)},
        {"case 3, facing 1", 0x0609F2FC, 1, 2,
         with(sp_child_calls(), {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04,
                                 game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8}),
         orb(0x00E00000, 0x00040000, 1), orb(0x01200000, 0xFFFC0000, 1)},
        {"case 8, facing 1",
         0x0609F942,
         1,
         1,
         with(sp_child_calls(), {COPY, SOUND, SPAWN}),
         {{186, 1, 1},      {86, 1, 7},           {263, 1, 5},
          {160, 2, 64},     {124, 4, 0x00DC0000}, {128, 4, SP_H - 0x00320000},
          {132, 4, SP_D},   {136, 4, 0xFFFC0000}, {140, 4, 0},
          {144, 4, 0},      {148, 4, 0x8000},     {152, 4, 0x8000},
          {156, 4, 0x8000}, {187, 1, 1},          {174, 2, 41},
          {164, 2, 0x0100}, {182, 2, 64},         {259, 1, 0x21},
          {261, 1, 0x43},   {8, 4, SP_A}},
         {}},
        {"case 8, facing 0: +4.0",
         0x0609F942,
         0,
         1,
         with(sp_child_calls(), {COPY, SOUND, SPAWN}),
         {{124, 4, 0x01240000}, {136, 4, 0x00040000}, {187, 1, 0}},
         {}},
        {"case 10: 80.0 ahead at the actor's height",
         0x0609FC6A,
         0,
         2,
         with(sp_child_calls(), {COPY, SOUND}),
         {{182, 2, 257},    {180, 2, 64},         {186, 1, 0},    {263, 1, 21},   {108, 1, 2},
          {160, 2, 0x1850}, {124, 4, 0x01500000}, {128, 4, SP_H}, {132, 4, SP_D}, {136, 4, 0},
          {140, 4, 0},      {144, 4, 0},          {148, 4, 0},    {152, 4, 0},    {156, 4, 8},
          {187, 1, 0},      {164, 2, 0x0100},     {259, 1, 0x21}, {261, 1, 0x43}, {8, 4, 0x5A5A5A5A}},
         {}},
        {"case 11, facing 1",
         0x0609FDC2,
         1,
         2,
         sp_child_calls(),
         {{186, 1, 0},       {86, 1, 71},    {263, 1, 6},          {160, 2, 0x1840}, {124, 4, 0x00B00000},
          {128, 4, SP_H},    {132, 4, SP_D}, {136, 4, 0x00040000}, {92, 1, 6},       {182, 2, 256},
          {164, 2, 0x00C0},  {140, 4, 0},    {144, 4, 0},          {148, 4, 0},      {152, 4, 0},
          {156, 4, 0},       {187, 1, 1},    {174, 2, 40},         {259, 1, 0x21},   {261, 1, 0x43},
          {8, 4, 0x5A5A5A5A}},
         {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        sp_rig(f, w.facing, w.frame, 0);
        // Gives the spawn request a known pattern, so a routine that should not touch it can be
        // caught by the memory check below.
        f.fill(SR, SR + 60, 0x5A);
        f.run(w.addr);
        EXPECT_EQ(sp_names(f.calls), sp_names(w.calls));
        expect_fields(f, SP_C1, w.c1);
        expect_fields(f, SP_C2, w.c2);
        // The record count is asked for 320 bytes. The rig's stub answers 3, and the allocation
        // must receive that answer in R6, which shows that the routine passes the result on.
        for (const call_rec &c : calls_to(f, k0::F_060094F4)) EXPECT_EQ(c.r[4], 320u);
        for (const call_rec &c : calls_to(f, k0::F_06009478)) {
            EXPECT_EQ(c.r[4], 0xB0u);
            EXPECT_EQ(c.r[5], 0x210u);
            EXPECT_EQ(c.r[6], 3u);
        }
        // The copy goes from the actor in R4 to the new child in R5; swapping them would overwrite
        // the actor.
        for (const call_rec &c : calls_to(f, COPY)) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(SP_A));
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(SP_C1));
        }
        std::vector<ram_range> ram = {{SP_C1, SP_C1 + 320}, {SP_C2, SP_C2 + 320}};
        // The request may change only in a row that actually calls the spawn service, which is
        // case 8; in the other rows any store there fails the test.
        if (!calls_to(f, SPAWN).empty()) ram.push_back({SR, SR + 56});
        f.expect_ram_only(ram);
    }
}

// The handler each shot is created under, the sound and the end action of each case.
TEST(St082SpecShots, HandlerSoundAndEnd) {
    struct row {
        const char *name;
        uint32_t addr;
        uint8_t frame;
        // A `sound` of 0 means that no sound call is expected; otherwise it is the number passed
        // in R4. `end` is the routine called once the animation has ended.
        uint32_t handler, sound, end;
    };
    const row rows[] = {
        {"case 2", 0x0609F1C6, 2, game::F_0607C074, 0, AA00},
        {"case 3", 0x0609F2FC, 2, game::F_0607C074, 0, AA00},
        {"case 8", 0x0609F942, 1, game::F_0607B5EA, 29, AA00},
        {"case 10", 0x0609FC6A, 2, game::F_0607C074, 31, AA36},
        {"case 11", 0x0609FDC2, 2, game::F_0607BA42, 0, AA36},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        {
            guest_fixture f(&st082_module);
            sp_rig(f, 0, w.frame, 0);
            f.run(w.addr);
            for (const call_rec &c : calls_to(f, k0::F_06009478))
                EXPECT_EQ(gt_hex(c.r[7]), gt_hex(w.handler));
            const auto s = calls_to(f, SOUND);
            // An ASSERT, not an EXPECT, because the next step indexes the first sound call and
            // must not run on an empty list.
            ASSERT_EQ(s.size(), w.sound ? 1u : 0u);
            if (w.sound) {
                EXPECT_EQ(s[0].r[4], w.sound);
            }
            if (w.addr == 0x0609F942) {
                EXPECT_EQ(gt_hex(calls_to(f, SPAWN)[0].r[4]), gt_hex(SR));
            }
        }
        {  // the end comes first, even on the firing tick
            guest_fixture f(&st082_module);
            sp_rig(f, 0, w.frame, 0);
            // The frame and timer still match the firing tick here, so a routine that tested them
            // before the end flag would create a shot and lengthen the call list.
            f.put8(SP_A + act::ANIM_END, 1);
            f.run(w.addr);
            EXPECT_EQ(sp_names(f.calls), sp_names(std::vector<uint32_t>{w.end}));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(SP_A));
        }
        // Two near misses: the right frame one tick late, and the next frame at timer 0. For case
        // 2 these are (2, 1) and (3, 0), traced as 2001 and 3000, so both frame and timer have to
        // match.
        for (auto [frame, timer] : {std::pair<uint8_t, uint16_t>{w.frame, 1}, {uint8_t(w.frame + 1), 0}}) {
            SCOPED_TRACE(frame * 1000 + timer);  // off the firing tick nothing
            guest_fixture f(&st082_module);
            sp_rig(f, 0, frame, timer);
            f.run(w.addr);
            EXPECT_TRUE(f.calls.empty());
            f.expect_ram_only({});
        }
        {  // no free records: nothing after the allocation
            guest_fixture f(&st082_module);
            sp_rig(f, 0, w.frame, 0, {});
            f.run(w.addr);
            std::vector<uint32_t> want = {k0::F_060094F4, k0::F_06009478};
            // Case 3 makes two independent attempts, so a failed first allocation is followed by a
            // second count and allocation.
            if (w.addr == 0x0609F2FC) want = with(want, {k0::F_060094F4, k0::F_06009478});
            EXPECT_EQ(sp_names(f.calls), sp_names(want));
            // With no child to fill, nothing may be written at all: a store through the null
            // result would show up here.
            f.expect_ram_only({});
        }
    }
}

// Case 8's flash: the request takes the shot's place, scale, colour | 0x1800, facing and depth bias;
// the fields the routine does not name keep what the request held.
TEST(St082SpecShots, FlashRequest) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        guest_fixture f(&st082_module);
        sp_rig(f, facing, 1, 0);
        f.fill(SR, SR + 60, 0x5A);
        f.run(0x0609F942);
        // The X is compared with what the shot itself received, so it holds for both facings:
        // 0x01240000 for 0 and 0x00DC0000 for 1. The colour word is the shot's 0x0040 with 0x1800
        // set, giving 0x1840. Offsets 0, 40, 44 and 48 still show the 0x5A fill.
        expect_fields(f, SR,
                      {{0, 4, 0x5A5A5A5A},
                       {4, 4, f.get32(SP_C1 + act::X)},
                       {8, 4, SP_H - 0x00320000},
                       {12, 4, SP_D},
                       {16, 4, 0},
                       {20, 4, 0},
                       {24, 4, 0},
                       {28, 4, 0},
                       {32, 4, 0},
                       {36, 4, 0},
                       {40, 2, 0x5A5A},
                       {42, 2, 0x0100},
                       {44, 2, 0x5A5A},
                       {46, 2, 41},
                       {48, 2, 0x5A5A},
                       {50, 2, 0x1840},
                       {52, 1, 16},
                       {54, 1, 0},
                       {55, 1, facing}});
    }
}

// Case 3 tries the second shot when the first found no records.
TEST(St082SpecShots, PairSecondAfterFailedFirst) {
    guest_fixture f(&st082_module);
    // The leading 0 makes the first allocation fail while the second one succeeds.
    sp_rig(f, 0, 2, 0, {0, SP_C2});
    f.run(0x0609F2FC);
    // The surviving shot keeps the second shot's place and speed, 32.0 behind and -4.0; it does
    // not take over the first one's role.
    expect_fields(f, SP_C2, orb(0x00E00000, 0xFFFC0000));
    // One call to the first block service proves that the failed attempt skipped its set-up.
    EXPECT_EQ(calls_to(f, game::F_0606CCFC).size(), 1u);
}

// Case 11's scale is 3 x (scale / 4), truncated toward zero; its X offset uses the scale word.
TEST(St082SpecShots, ThreeQuarterScale) {
    struct row {
        uint16_t scale, scale_x;
        uint16_t want;
        uint32_t x;
    };
    // The division comes first and truncates: 7 / 4 = 1, times 3 is 3, whereas 7 x 3 / 4 would
    // give 5. For 0xFFFB, which is -5, -5 / 4 = -1 and the result is -3 = 0xFFFD; an arithmetic
    // shift would give -2 and then -6. In the first row SCALE_X is 0x0180, yet X moves by 0x5000 x
    // 0x0100 = 0x00500000, so SCALE is the multiplier. Negative scales wrap modulo 2^32 and so
    // move X backwards.
    const row rows[] = {{0x0100, 0x0180, 0x00C0, 0x01500000},
                        {0xFFFE, 0x0100, 0, 0x01000000 + 0x5000u * 0xFFFFFFFEu},
                        {0xFFFB, 0x0100, 0xFFFD, 0x01000000 + 0x5000u * 0xFFFFFFFBu},
                        {0x0007, 0x0100, 3, 0x01000000 + 0x5000u * 7}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.scale);
        guest_fixture f(&st082_module);
        sp_rig(f, 0, 2, 0);
        f.put16(SP_A + act::SCALE, w.scale);
        f.put16(SP_A + act::SCALE_X, w.scale_x);
        f.run(0x0609FDC2);
        EXPECT_EQ(gt_hex(f.get16(SP_C1 + act::SCALE)), gt_hex(w.want));
        EXPECT_EQ(gt_hex(f.get32(SP_C1 + act::X)), gt_hex(w.x));
    }
}

// The inner entries, each with its frame pushed, R13 the actor and R14 the shot.
TEST(St082SpecShots, InnerEntries) {
    struct row {
        const char *name;
        uint32_t addr;
        // Words on the stack at this entry: six inside case 3, four inside the other routines. The
        // wrong number would leave R15 off after the return.
        int words;
        uint8_t frame;
        std::vector<uint32_t> calls;
        std::vector<field> c1, c2;
    };
    // Each row shows where its entry joins the routine: stores made before that point keep the
    // fill, later ones carry real values. The entry at 0609F328 still allocates, so its first shot
    // lands in SP_C2 and the second attempt finds the list empty. The one at 0609F392 completes
    // SP_C1 from R14 and then allocates SP_C2 for the second shot.
    const std::vector<row> rows = {
        {"0609F224 blocks from the third",
         0x0609F224,
         4,
         2,
         {game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8},
         orb(0x01200000, 0),
         {}},
        {"0609F282 from the height", 0x0609F282, 4, 2, {}, with_x(orb(0x01200000, 0)), {}},
        {"0609F328 the frame test",
         0x0609F328,
         6,
         2,
         with(sp_child_calls(), {k0::F_060094F4, k0::F_06009478}),
         {},
         orb(0x01200000, 0x00040000)},
        {"0609F392 the first shot from its height",
         0x0609F392,
         6,
         2,
         {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
          game::F_0606CD5C, game::F_0606CDB8},
         with_x(orb(0x01200000, 0x00040000)),
         orb(0x00E00000, 0xFFFC0000)},
        {"0609FE90 from the X",
         0x0609FE90,
         4,
         2,
         {},
         {{124, 4, 0x01500000}, {164, 2, 0x00C0}, {261, 1, 0x43}},
         {}},
        {"0609FED0 from the scale",
         0x0609FED0,
         4,
         2,
         {},
         {{124, 4, 0x5A5A5A5A}, {164, 2, 0x00C0}, {174, 2, 40}},
         {}},
        {"0609FF02 the facing and marks",
         0x0609FF02,
         4,
         2,
         {},
         {{164, 2, 0x5A5A}, {187, 1, 0}, {174, 2, 40}, {259, 1, 0x21}, {261, 1, 0x43}},
         {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        // Only SP_C2 is queued, because SP_C1 is handed over in R14 as a shot already allocated.
        sp_rig(f, 0, w.frame, 0, {SP_C2});
        f.c.r[13] = SP_A;
        f.c.r[14] = SP_C1;
        // The saved PR lies one word above R15 in these frames; sp_run_inner checks that the entry
        // returns through it.
        sp_run_inner(f, w.addr, w.words, 1);
        EXPECT_EQ(sp_names(f.calls), sp_names(w.calls));
        expect_fields(f, SP_C1, w.c1);
        expect_fields(f, SP_C2, w.c2);
    }
}

}  // namespace
