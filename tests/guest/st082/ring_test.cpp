// The special kind's charged ring attack: the end test, the charge step, the phase exit, the spark
// ring and its extra sparks, the children of frame 3, and entries inside the routine.
#include <gtest/gtest.h>

#include <algorithm>

#include "guest/st082/st082.h"
#include "st082_rig.h"

namespace {

// The routine's normal entry, and the default address of rig::run(). The entry tests further down
// start at later addresses of the same routine instead.
constexpr uint32_t RING = 0x060A1294;
constexpr uint32_t A = 0x060C6000u;     // the actor
constexpr uint32_t KIDS = 0x060C8000u;  // children, 0x200 apart
// Three different start coordinates, so that a value stored in the wrong field cannot match its
// expectation by chance.
constexpr uint32_t X0 = 0x01000000u, H0 = 0x00800000u, D0 = 0x00100000u;
// One request block in guest memory that the routine fills again for each spawn. Whatever one
// spawn leaves in it is still there for the next, and several tests below rely on that.
constexpr uint32_t D = game::SPAWN_REQUEST;
// Six spokes in steps of 170. The table stubs take angles modulo 0x400, so the last gap, from 850
// back to 1024, is 174 and not 170.
const std::vector<uint32_t> ANGLES = {0, 170, 340, 510, 680, 850};

// Synthetic sine and cosine (distinct per angle, signed, not multiples of 256 once scaled).
int16_t t_sin(uint32_t a) {
    // Gives -1201 at angle 0, -691 at 170, -181 at 340 and 1349 at 850, so the six spokes cover
    // both signs. The mask keeps the largest result at 3 * 1023 - 1201 = 1868, well inside 16
    // bits.
    return (int16_t)(3 * (int32_t)(a & 0x3FF) - 1201);
}
int16_t t_cos(uint32_t a) {
    // Gives 901 at angle 0, 221 at 340 and -119 at 510. It differs from t_sin at every spoke, so
    // swapping the two look-ups changes the expected positions.
    return (int16_t)(901 - 2 * (int32_t)(a & 0x3FF));
}
// Reads the guest's big-endian long from a copied request. There is no range check: off + 3 must
// lie inside the 56 bytes copied.
uint32_t be32(const std::vector<uint8_t> &b, uint32_t off) {
    return (uint32_t)b[off] << 24 | (uint32_t)b[off + 1] << 16 | (uint32_t)b[off + 2] << 8 | b[off + 3];
}
// Returns the halfword zero-extended, so a negative scale compares as its 16-bit pattern, for
// example 0xFFD0.
uint32_t be16(const std::vector<uint8_t> &b, uint32_t off) {
    return (uint32_t)b[off] << 8 | b[off + 1];
}

// One recorded spawn call. The request is held as a copy because the routine writes the next spawn
// into the same guest block.
struct spawn {
    uint32_t fn;
    std::vector<uint8_t> desc;  // the spawn request at the call
};

// The random values in the order they are drawn: extra spark k takes entry 2k for its X and entry
// 2k + 1 for its height. Only the low 22 bits count, less 0x200000, so 0x00200000 gives no offset,
// 0 gives the lowest (-0x200000) and 0xFFFFFFFF the highest (+0x1FFFFF).
const uint32_t RND[12] = {0x12345678, 0xFFFFFFFF, 0x00200000, 0x001FFFFF, 0,          0x7FFFFFFF,
                          0x00300000, 0x00100000, 0x11111111, 0x22222222, 0x33333333, 0x44444444};

// A guest with one actor and recording stubs around the routine. A test builds it, changes actor
// fields, calls anim() and then run(), and reads the records. The stubs capture this, so a rig
// must stay where it was constructed and must not be copied or moved.
struct rig {
    guest_fixture f{&st082_module};
    std::vector<uint32_t> sounds;
    std::vector<spawn> spawns;
    std::vector<uint32_t> kids;  // what the allocator hands out, in order (0 = no room)
    // Moves on at each allocation, including one that hands out a 0, so a 0 in the middle of kids
    // makes just that one call fail.
    size_t next_kid = 0;
    // The non-zero blocks handed out, in order. Its size is the number of children made through
    // the allocator.
    std::vector<uint32_t> allocated;

    rig() {
        // Actor fields that are not set below read as zero. A test that needs a button, points or
        // a stat has to write it before run().
        f.fill(A, A + 440, 0);
        // Eight child blocks start as 0xEE, so a zero found in one later was written during the
        // run and was not there beforehand.
        f.fill(KIDS, KIDS + 0x200 * 8, 0xEE);
        f.fill(D, D + 56, 0xA5);                           // what the request's last user left
        f.fill(GT_STACK_TOP - 0x100, GT_STACK_TOP, 0xCC);  // stale locals below the caller's stack
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, H0);
        f.put32(A + act::DEPTH, D0);
        // This scale is the divisor of the sparks' scale and also sets the height base of the
        // extra sparks. The ring's own size comes from SCALE_X and SCALE_Y below.
        f.put16(A + act::SCALE, 0x100);
        // 0x181 (385) and 0xC3 (195) do not divide evenly by 256 after the table products, so the
        // rounding of each quotient shows in the positions.
        f.put16(A + act::SCALE_X, 0x0181);
        f.put16(A + act::SCALE_Y, 0x00C3);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put8(A + act::FACING, 1);
        f.put8(A + act::BIT, 2);
        f.put8(A + act::SAVED_SIDE, 9);
        // The charge. With the scale 0x100 it gives a spark scale of 0x300000 / 0x100 / 256 =
        // 0x30, the value expected in most tests.
        f.put32(A + act::MOTION_WORD, 0x00300000);
        st082_runtime(f);
        // (the table look-ups leave R4 spent)
        f.stub(k0::F_06009764, [](sh2_ctx &c) {
            // The 16-bit result is sign-extended to the whole register, as the routine multiplies
            // it as a signed value.
            c.r[0] = (uint32_t)(int32_t)t_sin(c.r[4]);
            // Overwrites the argument, so the routine has to load the angle again before it asks
            // for the cosine. The Children test checks that this value never arrives there.
            c.r[4] = 0xDEAD0000u;
        });
        f.stub(k0::F_06009772, [](sh2_ctx &c) {
            c.r[0] = (uint32_t)(int32_t)t_cos(c.r[4]);
            c.r[4] = 0xDEAD0000u;
        });
        // Magnitude of a signed value. The negation is done unsigned, so 0x80000000 comes back
        // unchanged instead of overflowing a signed type.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Rounds a byte size up to units of 128: 320 becomes (320 + 127) / 128 = 3, the size the
        // Children test expects in the allocator's R6.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        // Hands out the listed blocks one by one. After the end of the list each further call
        // returns 0, which the routine has to take as no room.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            c.r[0] = next_kid < kids.size() ? kids[next_kid++] : 0;
            if (c.r[0]) allocated.push_back(c.r[0]);
        });
        // Keeps the sound numbers in call order. The sparks' phase uses 46 and each finished child
        // 29.
        f.stub(k0::F_060082B4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        // Both spawn routines share one recorder, so the spawns list keeps the true order between
        // sparks and extra sparks.
        for (uint32_t fn : {game::F_06077FFC, game::F_060780CA})
            f.stub(fn, [this, fn](sh2_ctx &c) {
                // The 56 bytes are copied at the moment of the call. Read after the run, the block
                // would show only the last spawn.
                spawns.push_back({fn, f.get_bytes(D, 56)});
                c.r[0] = 0;
            });
        // These calls are recorded but given no action here. The child fields checked later must
        // therefore come from the routine's own stores, not from the clears or the stat copy.
        for (uint32_t fn : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                            game::F_0606CDB8, game::F_0606F434, game::F_0606D428, st082::F_0609EFD8})
            f.stub(fn);
        // Twelve values are enough for one full ring of extra sparks, two draws for each of six.
        // The draws() checks show how many were used.
        f.random_script({RND[0], RND[1], RND[2], RND[3], RND[4], RND[5], RND[6], RND[7], RND[8], RND[9],
                         RND[10], RND[11]});
    }
    // Call this before run(): it replaces the list but does not reset next_kid. The constructor
    // fills eight blocks, so n should not exceed 8; the tests use 6.
    void room(int n) {
        kids.clear();
        for (int k = 0; k < n; ++k) kids.push_back(KIDS + 0x200u * k);
    }
    // The timer is passed as raw 16 bits, and the routine treats it as signed: 0xFFFF is -1 and
    // 0xFFF8 is -8.
    void anim(uint8_t frame, uint16_t timer, uint8_t end = 0) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, timer);
        f.put8(A + act::ANIM_END, end);
    }
    // A normal call takes the actor in R4. Starts inside the routine go through inside::run(),
    // which leaves R4 as the test set it.
    void run(uint32_t addr = RING) {
        f.c.r[4] = A;
        f.run(addr);
    }
    // The addresses of all recorded calls in order, helpers such as the division included, so
    // comparing the whole list also proves that nothing else was called.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
    int count(uint32_t addr) const { return (int)calls_to(f, addr).size(); }
    // The routine asks for a sine once per spoke, so these arguments show which spokes ran and in
    // what order. They are the values at the call, before the stub overwrites R4.
    std::vector<uint32_t> angles() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : calls_to(f, k0::F_06009764)) v.push_back(c.r[4]);
        return v;
    }
};

// Where spoke k's spark lies, for the actor's +166 = w and +168 = h.
uint32_t spark_x(uint32_t a, int32_t w) {
    // The quotient is cut towards zero before the factor 384 is applied, so the order of the steps
    // matters. For angle 0 and w = 0x181: -1201 * 385 = -462385, divided by 256 gives -1806, times
    // 384 gives -693504. Rounding down would give -1807 and miss by 384.
    return X0 + (uint32_t)(((t_sin(a) * w) / 256) * 384);
}
uint32_t spark_h(uint32_t a, int32_t h) {
    // The ring's centre lies h * 0x3000 below H0 in value, and the cosine term is then subtracted
    // as well. For angle 0 and h = 0xC3: 8388608 - 2396160 - 686 * 384 = 5729024. The subtraction
    // is unsigned, so negative terms wrap and add correctly.
    return H0 - (uint32_t)(h * 0x3000) - (uint32_t)(((t_cos(a) * h) / 256) * 384);
}

// The end flag wins over everything else, even on frame 2 at timer 0, which would otherwise play
// the sound and spawn both kinds of spark.
TEST(St082Ring, EndFlagLeavesForTheStance) {
    rig r;
    r.anim(2, 0, 1);
    r.run();
    // The division for the charge step has already run when the flag is tested, which is why it
    // comes before the exit here. Its result is dropped, as the unchanged charge below shows.
    EXPECT_EQ(r.called(), (std::vector<uint32_t>{k0::F_0601B6A0, st082::F_0609EFD8}));
    // The exit is a jump and not a call: its target has to see the registers, stack and return
    // address just as the routine's caller left them.
    const call_rec &jump = r.f.calls.back();
    EXPECT_EQ(gt_hex(jump.r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(jump.r[15]), gt_hex(GT_STACK_TOP));  // the caller's stack, the frame gone
    EXPECT_EQ(gt_hex(jump.pr), gt_hex(SH2_SENTINEL_PR));  // the caller's return
    // R8 to R14 belong to the caller, so the routine must have restored them from its frame before
    // it jumps.
    for (int n = 8; n <= 14; ++n) EXPECT_EQ(gt_hex(jump.r[n]), gt_hex(GT_CANARY + n)) << n;
    EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), 0x00300000u);
    EXPECT_TRUE(r.sounds.empty());
}

// The step is (stat + 1) * 0x40000 / 64, that is 0x1000 for each point above a base of one. Stat 3
// gives 0x100000 / 64 = 0x4000, so the charge becomes 0x304000. Stat 255 shows the byte is read
// unsigned: taken as -1 it would add nothing.
TEST(St082Ring, ChargeStep) {
    for (uint32_t stat : {0u, 3u, 255u}) {
        SCOPED_TRACE(stat);
        rig r;
        r.f.put8(A + act::STATS + 2, stat);
        // Timer 3 on frame 2 runs the ring without a sound, extra sparks or the phase exit, so
        // only the charge step matters.
        r.anim(2, 3);
        r.run();
        // The ring divides through the same helper later on. The first call is the charge step,
        // with the dividend in R1 and the divisor in R0.
        const call_rec &div = calls_to(r.f, k0::F_0601B6A0).at(0);
        EXPECT_EQ(gt_hex(div.r[1]), gt_hex((stat + 1) * 0x40000));
        EXPECT_EQ(div.r[0], 64u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), gt_hex(0x00300000u + (stat + 1) * 0x1000));
        // The actor pays exactly once per call whatever the stat, with 1 in R5.
        const std::vector<call_rec> pay = calls_to(r.f, game::F_0606D428);
        ASSERT_EQ(pay.size(), 1u);
        EXPECT_EQ(gt_hex(pay[0].r[4]), gt_hex(A));
        EXPECT_EQ(pay[0].r[5], 1u);
    }
}

// Two ways lead from frame 2 to frame 3. One needs a button of the mask 0x1005 and a signed timer
// above 1; the other needs only negative points, at any timer. The row 0xEFFA holds all the bits
// outside the mask, and 0xFFFF as a timer counts as -1, so neither leaves.
TEST(St082Ring, PhaseExit) {
    struct row {
        const char *name;
        uint16_t timer, pressed, points;
        bool moved;
    };
    // clang-format off
    const row rows[] = {
        {"button at timer 0", 0, 0x1005, 0, false},
        {"button at timer 1", 1, 0x0001, 0, false},
        {"button 0x0004 at timer 2", 2, 0x0004, 0, true},
        {"button 0x1000 at timer 9", 9, 0x1000, 0, true},
        {"button 0x0001 at timer 0x7FFF", 0x7FFF, 0x0001, 0, true},
        {"other buttons at timer 2", 2, 0xEFFA, 0, false},
        {"button at a negative timer", 0xFFFF, 0x1005, 0, false},
        {"points -1", 5, 0, 0xFFFF, true},
        {"points -1 at timer 0", 0, 0, 0xFFFF, true},
        {"points 0", 5, 0, 0, false},
        {"points 0x7FFF", 5, 0, 0x7FFF, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        // There is room for six children, so an empty allocation list below means that none was
        // asked for, not that the table was full.
        r.room(6);
        r.anim(2, w.timer);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + act::GAUGE, w.points);
        r.run();
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.moved ? 3u : 2u);
        // Frame 3 starts at timer -1. The children need frame 3 at timer 0, so they cannot appear
        // in the call that makes the change.
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), w.moved ? 0xFFFFu : w.timer);
        EXPECT_EQ(r.count(game::F_060780CA), 6);  // the ring came first
        EXPECT_EQ(r.count(game::F_0606D428), 1);
        EXPECT_TRUE(r.allocated.empty());  // no children in the same call
    }
}

// Frame 2 spawns six sparks at every timer, adds the extra sparks when the timer is a multiple of
// 8 (0 and -8 included), and plays sound 46 at timers 0 and 1. Frame 3 acts only at timer 0. Frame
// 0x82 shows that the whole byte is compared, not its low bits.
TEST(St082Ring, PhasesByFrame) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        int sparks, extras, children;
        std::vector<uint32_t> sounds;
    };
    // clang-format off
    const row rows[] = {
        {"frame 2, timer 0: sound, sparks and extras", 2, 0, 6, 6, 0, {46}},
        {"frame 2, timer 1: sparks, then the sound", 2, 1, 6, 0, 0, {46}},
        {"frame 2, timer 7", 2, 7, 6, 0, 0, {}},
        {"frame 2, timer 8", 2, 8, 6, 6, 0, {}},
        {"frame 2, timer 16", 2, 16, 6, 6, 0, {}},
        {"frame 2, timer -1", 2, 0xFFFF, 6, 0, 0, {}},
        {"frame 2, timer -8", 2, 0xFFF8, 6, 6, 0, {}},
        {"frame 3, timer 0: the children", 3, 0, 0, 0, 6, {29, 29, 29, 29, 29, 29}},
        {"frame 3, timer 1", 3, 1, 0, 0, 0, {}},
        {"frame 3, timer -1", 3, 0xFFFF, 0, 0, 0, {}},
        {"frame 1", 1, 0, 0, 0, 0, {}},
        {"frame 4", 4, 0, 0, 0, 0, {}},
        {"frame 0x82", 0x82, 0, 0, 0, 0, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.room(6);
        r.anim(w.frame, w.timer);
        r.run();
        EXPECT_EQ(r.count(game::F_060780CA), w.sparks);
        EXPECT_EQ(r.count(game::F_06077FFC), w.extras);
        EXPECT_EQ((int)r.allocated.size(), w.children);
        EXPECT_EQ(r.sounds, w.sounds);
        // Rows without sparks are left out here; the angles used for the children are checked in
        // their own test.
        if (w.sparks) {
            EXPECT_EQ(r.angles(), ANGLES);
        }
        // Charging and paying belong to frame 2 alone, and no other frame changes its own number
        // here.
        if (w.frame != 2) {
            EXPECT_EQ(r.count(game::F_0606D428), 0);
            EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), 0x00300000u);
            EXPECT_EQ(r.f.get8(A + act::FRAME), w.frame);
        }
        if (w.frame == 2 && !w.sounds.empty()) {
            // timer 0: the sound before the first spark; timer 1: after the last
            const std::vector<uint32_t> c = r.called();
            // Positions in the full call list. find() gives the list's length when the address is
            // missing, but the rows that get here have both sparks and a sound.
            const size_t s = std::find(c.begin(), c.end(), k0::F_060082B4) - c.begin();
            const size_t first = std::find(c.begin(), c.end(), game::F_060780CA) - c.begin();
            const size_t pay = std::find(c.begin(), c.end(), game::F_0606D428) - c.begin();
            EXPECT_EQ(s < first, w.timer == 0);
            // At either timer the sound comes before the payment, so even the late one at timer 1
            // belongs between the last spark and the payment.
            EXPECT_LT(s, pay);
        }
    }
}

// The sparks on their ring and the extra sparks around the actor, alternating.
TEST(St082Ring, SparkAndExtraRequests) {
    rig r;
    // Timer 0 is a multiple of 8, so each spoke makes two spawns. Even entries of the list are
    // sparks and odd ones the extra spark of the same spoke.
    r.anim(2, 0);
    r.run();
    ASSERT_EQ(r.spawns.size(), 12u);
    // The rig's SCALE_X and SCALE_Y, repeated here as signed numbers for the position helpers.
    const int32_t w = 0x181, h = 0xC3;
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const spawn &sp = r.spawns[2 * k], &ex = r.spawns[2 * k + 1];
        const uint32_t a = 170u * k, rx = spark_x(a, w), ry = spark_h(a, h);
        EXPECT_EQ(sp.fn, game::F_060780CA);
        EXPECT_EQ(gt_hex(be32(sp.desc, 4)), gt_hex(rx));
        EXPECT_EQ(gt_hex(be32(sp.desc, 8)), gt_hex(ry));
        EXPECT_EQ(gt_hex(be32(sp.desc, 12)), gt_hex(D0));
        EXPECT_EQ(be16(sp.desc, 42), 0x30u);  // 0x300000 / 0x100 / 256
        // The two kinds share one request, so the fields in which they differ (+42, +46, +52 and
        // +54) have to be written again for every spawn. One store left out would let the other
        // kind's value through.
        EXPECT_EQ(sp.desc[52], 11);
        EXPECT_EQ(sp.desc[54], 0);
        EXPECT_EQ(be16(sp.desc, 50), 0x1840u);
        EXPECT_EQ(sp.desc[55], 1);
        EXPECT_EQ(be16(sp.desc, 46), 6u);
        EXPECT_EQ(ex.fn, game::F_06077FFC);
        // Only the extra spark writes the actor into +0. A plain spark carries whatever is already
        // there.
        EXPECT_EQ(gt_hex(be32(ex.desc, 0)), gt_hex(A));
        // The offset lies between -0x200000 and +0x1FFFFF around the actor. For k = 0, 0x12345678
        // masked is 0x345678, so X is 0x01000000 + 0x145678 = 0x01145678.
        EXPECT_EQ(gt_hex(be32(ex.desc, 4)), gt_hex(X0 + (RND[2 * k] & 0x3FFFFF) - 0x200000));
        // The height base uses the actor's SCALE of 0x100, not SCALE_Y as the ring does:
        // 0x00800000 - 0x300000 = 0x00500000. For k = 0 the masked draw is 0x3FFFFF, which gives
        // 0x006FFFFF.
        EXPECT_EQ(gt_hex(be32(ex.desc, 8)),
                  gt_hex(H0 - 0x100u * 0x3000 + (RND[2 * k + 1] & 0x3FFFFF) - 0x200000));
        EXPECT_EQ(gt_hex(be32(ex.desc, 12)), gt_hex(D0));
        for (uint32_t off : {16u, 20u, 24u}) EXPECT_EQ(be32(ex.desc, off), 0u) << off;
        // From +28 on the extra spark holds the ring position of the spark spawned just before it,
        // next to its own scattered position from +4 on.
        EXPECT_EQ(gt_hex(be32(ex.desc, 28)), gt_hex(rx));
        EXPECT_EQ(gt_hex(be32(ex.desc, 32)), gt_hex(ry));
        EXPECT_EQ(gt_hex(be32(ex.desc, 36)), gt_hex(D0));
        EXPECT_EQ(be16(ex.desc, 42), 64u);
        EXPECT_EQ(ex.desc[52], 17);
        EXPECT_EQ(ex.desc[54], 19);
        EXPECT_EQ(be16(ex.desc, 50), 0x1840u);
        EXPECT_EQ(ex.desc[55], 1);
        EXPECT_EQ(be16(ex.desc, 46), 7u);
        EXPECT_EQ(be16(ex.desc, 40), 0xA5A5u);  // never written
        EXPECT_EQ(be16(ex.desc, 48), 0xA5A5u);
        if (k > 0) {  // a spark carries the extra spark's fields before it
            EXPECT_EQ(gt_hex(be32(sp.desc, 0)), gt_hex(A));
            EXPECT_EQ(be32(sp.desc, 16), 0u);
            EXPECT_EQ(gt_hex(be32(sp.desc, 28)), gt_hex(be32(r.spawns[2 * k - 1].desc, 28)));
        }
    }
    // Two draws for each extra spark and none for a plain spark.
    EXPECT_EQ(r.f.draws(), 12);
    for (uint32_t fn : {game::F_060780CA, game::F_06077FFC})
        for (const call_rec &c : calls_to(r.f, fn)) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(D));
    // The test for extra sparks passes the timer in R1 and the divisor 8 in R0.
    for (const call_rec &c : calls_to(r.f, k0::F_0601B7A4)) {
        EXPECT_EQ(c.r[1], 0u);
        EXPECT_EQ(c.r[0], 8u);
    }
}

// A tick without extra sparks: the sparks take the request's other fields as its last user left them.
TEST(St082Ring, SparksKeepTheRequestsOtherFields) {
    rig r;
    // 5 is not a multiple of 8, so no extra spark touches the request and the 0xA5 fill remains
    // wherever a plain spark does not write.
    r.anim(2, 5);
    r.run();
    ASSERT_EQ(r.spawns.size(), 6u);
    for (const spawn &sp : r.spawns) {
        EXPECT_EQ(be32(sp.desc, 0), 0xA5A5A5A5u);
        // +16 to +39 are fields that only an extra spark sets, so they keep the fill through all
        // six spawns.
        for (uint32_t off = 16; off < 40; off += 4) EXPECT_EQ(be32(sp.desc, off), 0xA5A5A5A5u) << off;
        EXPECT_EQ(be16(sp.desc, 40), 0xA5A5u);
        EXPECT_EQ(be16(sp.desc, 48), 0xA5A5u);
    }
    EXPECT_EQ(r.f.draws(), 0);
}

// The ring's size and the spark scale: the offsets +166 / +168, the charge over +164 over 256.
TEST(St082Ring, RingGeometryAndScale) {
    // The scale is charge / scale / 256, cut to 16 bits. Charge 0xFFFF gives 255 and then 0. It
    // also shows that the charge is read before this call's step is added, since 0x10FFF would
    // give 1. The negative charge gives -0x30, stored as 0xFFD0.
    struct row {
        const char *name;
        uint16_t w, h, scale;
        uint32_t charge;
        uint32_t spark_scale;
    };
    // clang-format off
    const row rows[] = {
        {"no offsets: all at the actor", 0, 0, 0x100, 0x00300000, 0x30},
        {"negative offsets", 0xFF80, 0xFF3D, 0x100, 0x00300000, 0x30},
        {"small offsets round towards zero", 1, 1, 0x100, 0x00300000, 0x30},
        {"charge below 256 x scale", 0x100, 0x100, 0x100, 0xFFFF, 0},
        {"scale 0: the division gives 0", 0x100, 0x100, 0, 0x00300000, 0},
        {"negative charge", 0x100, 0x100, 0x100, 0xFFD00000u, 0xFFD0},
        {"scale 0x80", 0x100, 0x100, 0x80, 0x00300000, 0x60},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put16(A + act::SCALE_X, w.w);
        r.f.put16(A + act::SCALE_Y, w.h);
        r.f.put16(A + act::SCALE, w.scale);
        r.f.put32(A + act::MOTION_WORD, w.charge);
        r.anim(2, 3);
        r.run();
        ASSERT_EQ(r.spawns.size(), 6u);
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE(k);
            const uint32_t a = 170u * k;
            // The offsets are signed halfwords: 0xFF80 is -128 and mirrors the ring. Without the
            // cast it would count as 65408.
            EXPECT_EQ(gt_hex(be32(r.spawns[k].desc, 4)), gt_hex(spark_x(a, (int16_t)w.w)));
            EXPECT_EQ(gt_hex(be32(r.spawns[k].desc, 8)), gt_hex(spark_h(a, (int16_t)w.h)));
            EXPECT_EQ(be16(r.spawns[k].desc, 42), w.spark_scale);
            // With both offsets zero each product vanishes. This states the expected position
            // outright, without the helper formulas.
            if (w.w == 0 && w.h == 0) {
                EXPECT_EQ(be32(r.spawns[k].desc, 4), X0);
                EXPECT_EQ(be32(r.spawns[k].desc, 8), H0);
            }
        }
    }
}

// The six children; a failed allocation leaves its place on the ring empty.
TEST(St082Ring, Children) {
    // A failed allocation skips only its own child. The loop still goes through all six spokes, so
    // the children after the gap keep their proper angles instead of moving up.
    struct row {
        const char *name;
        std::vector<uint32_t> kids;
        std::vector<uint32_t> angles;  // of the children made, in order
    };
    const uint32_t K = KIDS;
    // clang-format off
    const row rows[] = {
        {"room for six", {K, K + 0x200, K + 0x400, K + 0x600, K + 0x800, K + 0xA00}, ANGLES},
        {"full after the fourth", {K, K + 0x200, K + 0x400, K + 0x600}, {0, 170, 340, 510}},
        {"full table", {}, {}},
        {"the third fails", {K, K + 0x200, 0, K + 0x600, K + 0x800, K + 0xA00}, {0, 170, 510, 680, 850}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.kids = w.kids;
        r.anim(3, 0);
        r.run();
        // Six attempts in every row, even with a full table: a failure does not end the loop.
        EXPECT_EQ(r.count(k0::F_06009478), 6);
        // Every spoke asks for its sine, whether or not it gets a child.
        EXPECT_EQ(r.angles(), ANGLES);
        for (const call_rec &c : calls_to(r.f, k0::F_06009772)) EXPECT_NE(c.r[4], 0xDEAD0000u);
        // The sound belongs to a finished child, so a failed allocation stays silent.
        EXPECT_EQ(r.sounds, std::vector<uint32_t>(w.angles.size(), 29));
        ASSERT_EQ(r.allocated.size(), w.angles.size());
        // Each child has five parts prepared by separate routines, each given the child's address
        // plus a fixed offset. The +0 call gets the block itself.
        const std::vector<std::pair<uint32_t, uint32_t>> blocks = {{game::F_0606CCFC, 0},
                                                                   {game::F_0606CD04, 76},
                                                                   {game::F_0606CD3A, 100},
                                                                   {game::F_0606CD5C, 120},
                                                                   {game::F_0606CDB8, 196}};
        for (const auto &[fn, off] : blocks) {
            std::vector<uint32_t> got, want;
            for (const call_rec &c : calls_to(r.f, fn)) got.push_back(c.r[4]);
            for (uint32_t o : r.allocated) want.push_back(o + off);
            EXPECT_EQ(got, want) << off;
        }
        std::vector<uint32_t> copied;
        // The stat copy takes the actor in R4 and the child in R5, once for each child made and in
        // the order of allocation.
        for (const call_rec &c : calls_to(r.f, game::F_0606F434)) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            copied.push_back(c.r[5]);
        }
        EXPECT_EQ(copied, r.allocated);
        for (size_t n = 0; n < w.angles.size(); ++n) {
            SCOPED_TRACE(n);
            const uint32_t o = r.allocated[n], a = w.angles[n];
            // A child lies where the spark of the same spoke would, by the same formulas and
            // rounding.
            EXPECT_EQ(gt_hex(r.f.get32(o + 124)), gt_hex(spark_x(a, 0x181)));
            EXPECT_EQ(gt_hex(r.f.get32(o + 128)), gt_hex(spark_h(a, 0xC3)));
            EXPECT_EQ(gt_hex(r.f.get32(o + 132)), gt_hex(D0));
            // These longs held 0xEE before the run, and the clearing calls are stubs without
            // action, so the routine has to store the zeros itself.
            for (uint32_t off = 136; off <= 156; off += 4) EXPECT_EQ(r.f.get32(o + off), 0u) << off;
            EXPECT_EQ(r.f.get8(o + 86), 11u);
            EXPECT_EQ(r.f.get8(o + 186), 1u);
            EXPECT_EQ(r.f.get8(o + 263), 7u);
            EXPECT_EQ(r.f.get16(o + 160), 64u);
            // The same scale as a spark's: 0x300000 / 0x100 / 256 = 0x30.
            EXPECT_EQ(r.f.get16(o + 164), 0x30u);
            EXPECT_EQ(r.f.get16(o + 174), 8u);
            EXPECT_EQ(r.f.get16(o + 182), 64u);
            EXPECT_EQ(r.f.get8(o + 187), 0u);
            EXPECT_EQ(r.f.get8(o + 259), 2u);
            // 9 is the value the rig put into the actor's SAVED_SIDE; the child takes it over.
            EXPECT_EQ(r.f.get8(o + 261), 9u);
            // The child's link back to the actor that made it.
            EXPECT_EQ(gt_hex(r.f.get32(o + 8)), gt_hex(A));
        }
        // The arguments are the same at each attempt. The 3 in R6 is the 320-byte size after
        // rounding up to units of 128.
        for (const call_rec &c : calls_to(r.f, k0::F_06009478)) {
            EXPECT_EQ(c.r[4], 0xB0u);
            EXPECT_EQ(c.r[5], 0x210u);
            EXPECT_EQ(c.r[6], 3u);
            EXPECT_EQ(gt_hex(c.r[7]), gt_hex(game::F_0607B5EA));
        }
        for (const call_rec &c : calls_to(r.f, k0::F_060094F4)) EXPECT_EQ(c.r[4], 320u);
        EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), 0x00300000u);  // read, not changed
    }
}

// A charge of zero does not prevent the children: all six are made with scale 0, and with no
// offsets they all lie exactly at the actor.
TEST(St082Ring, ChildrenOfNoCharge) {
    rig r;
    r.room(6);
    r.f.put32(A + act::MOTION_WORD, 0);
    r.f.put16(A + act::SCALE_X, 0);
    r.f.put16(A + act::SCALE_Y, 0);
    r.anim(3, 0);
    r.run();
    ASSERT_EQ(r.allocated.size(), 6u);
    for (uint32_t o : r.allocated) {
        EXPECT_EQ(r.f.get16(o + 164), 0u);
        EXPECT_EQ(r.f.get32(o + 124), X0);
        EXPECT_EQ(r.f.get32(o + 128), H0);
        EXPECT_EQ(r.f.get32(o + 132), D0);
    }
}

// ---- Entries inside the routine, in its frame (the nine saves and 20 bytes of locals) ----

struct inside {
    // Starts the routine in the middle by building by hand the frame and registers it would have
    // there. The count is the spoke about to run or in progress, from 0 to 5, and 6 means the ring
    // is done. A test then sets R0 to R5 and calls run() with the inner address.
    rig r;
    inside(uint16_t count, uint16_t angle, uint8_t frame = 2, uint16_t timer = 3) {
        // Nine numbered values stand in for the saved registers. The first push, 0x100, goes back
        // to R14, 0x106 to R8 and 0x107 to PR; run() checks these three.
        for (uint32_t v = 0; v < 9; ++v) r.f.push_arg(0x100 + v);
        r.f.c.r[15] -= 20;
        for (uint32_t k = 0; k < 20; k += 4) r.f.put32(r.f.c.r[15] + k, 0);
        // The frame's locals: the angle at +0 and again at +8, the counter at +4 and the sine at
        // +12. Halfword writes go to the start of each four-byte slot, as the guest is big-endian.
        r.f.put16(r.f.c.r[15] + 0, angle);
        r.f.put16(r.f.c.r[15] + 4, count);
        r.f.put16(r.f.c.r[15] + 8, angle);
        r.f.put16(r.f.c.r[15] + 12, (uint16_t)t_sin(angle));
        // The charge step, worked out at the start of the routine and added only at the ring's
        // end. 0x1000 is the step for stat 0, so a run through the ring end leaves the charge at
        // 0x00301000.
        r.f.put32(r.f.c.r[15] + 16, 0x1000);
        // Registers the routine keeps loaded across the ring, among them the angle step 170 in R9,
        // the actor in R13 and the request in R14. The code after an inner address reads them
        // without loading them again.
        r.f.c.r[8] = 11;
        r.f.c.r[9] = 170;
        r.f.c.r[10] = 64;
        r.f.c.r[11] = 256;
        r.f.c.r[12] = 0;
        r.f.c.r[13] = A;
        r.f.c.r[14] = D;
        // Cleared so that a correct return address can come only from the saved copy in the frame.
        r.f.c.pr = 0;
        r.anim(frame, timer);
    }
    // Unlike rig::run(), this sets no argument. The checks show that the routine took its frame
    // down completely, so an entry that pops too much or too little fails here whatever else it
    // did.
    void run(uint32_t addr) {
        r.f.run_raw(addr);
        EXPECT_EQ(gt_hex(r.f.c.pr), gt_hex(0x107u));  // the frame's PR
        EXPECT_EQ(gt_hex(r.f.c.r[14]), gt_hex(0x100u));
        EXPECT_EQ(gt_hex(r.f.c.r[8]), gt_hex(0x106u));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
};

// Entries of the spark ring: each continues its copy with the registers it takes and then runs the
// rest of the ring as the routine does (the counter and angle as found; the timer 3: no extras).
TEST(St082Ring, RingEntries) {
    const int32_t w = 0x181, h = 0xC3;
    const uint32_t base = H0 - (uint32_t)(h * 0x3000);
    struct row {
        const char *name;
        uint32_t addr;
        uint16_t count, angle;
        uint32_t r0, r1, r2, r3, r4, r5;
        uint32_t x, hgt, scale;        // the first spark's X, height and scale
        std::vector<uint32_t> angles;  // of the sine calls
        int sparks;
    };
    // Quotients for angle 170: -691 * 385 / 256 = -1039 and 561 * 195 / 256 = 427. Rows that enter
    // in the middle of the multiplication by 384 pass a partial product, such as 48 * q1x ahead of
    // a factor of 8, and must still reach the position of spoke 170.
    const uint32_t q1x = (uint32_t)((t_sin(170) * w) / 256), q1h = (uint32_t)((t_cos(170) * h) / 256);
    const uint32_t cos340 = (uint32_t)(int32_t)t_cos(340);
    const uint32_t DIV = k0::F_0601B6A0;
    // clang-format off
    const row rows[] = {
        {"060A1496 copy 2 from R3", 0x060A1496, 1, 0, 0, 0, 0, 0, 0, 0, spark_x(170, w), spark_h(170, h), 0x30, {170, 340, 510, 680, 850}, 5},
        {"060A14F6 copy 2's X", 0x060A14F6, 1, 170, 0, 0, DIV, 0, cos340, 0, spark_x(170, w), spark_h(340, h), 0x30, {340, 510, 680, 850}, 5},
        {"060A1522 copy 2's height", 0x060A1522, 1, 170, 168, 0, 0, (uint32_t)h, (uint32_t)(int32_t)t_cos(170), (uint32_t)h, 0xA5A5A5A5u, spark_h(170, h), 0x30, {340, 510, 680, 850}, 5},
        {"060A1570 copy 2's scale", 0x060A1570, 1, 170, 0x1234, 0, 0, 0, 0, 0, 0xA5A5A5A5u, 0xA5A5A5A5u, 0x1234, {340, 510, 680, 850}, 5},
        {"060A1646 copy 3 from R3", 0x060A1646, 2, 340, 0, 0, 0, 340, 0, 0, spark_x(340, w), spark_h(340, h), 0x30, {340, 510, 680, 850}, 4},
        {"060A169C copy 3's cosine slot", 0x060A169C, 2, 340, cos340, 0, 0, 0, 0, 0, spark_x(340, w), spark_h(340, h), 0x30, {510, 680, 850}, 4},
        {"060A16CC copy 3's height", 0x060A16CC, 2, 340, 168, 0, 0, 0, cos340, (uint32_t)h, 0xA5A5A5A5u, spark_h(340, h), 0x30, {510, 680, 850}, 4},
        {"060A16FC copy 3's height store", 0x060A16FC, 2, 340, 192 * q1h, 156, base, q1h, 0, 0, 0xA5A5A5A5u, spark_h(170, h), 0x30, {510, 680, 850}, 4},
        {"060A172C copy 3's last fields", 0x060A172C, 2, 340, 54, 0, 0, 0x1840, 0, 0, 0xA5A5A5A5u, 0xA5A5A5A5u, 0xA5A5, {510, 680, 850}, 4},
        {"060A17EC copy 4", 0x060A17EC, 3, 340, 0, 0, 0, 0, 0, 0, spark_x(510, w), spark_h(510, h), 0x30, {510, 680, 850}, 3},
        {"060A17FC copy 4's sine through R3", 0x060A17FC, 3, 510, 0, 0, 0, k0::F_06009764, 510, 0, spark_x(510, w), spark_h(510, h), 0x30, {510, 680, 850}, 3},
        {"060A180A copy 4's cosine slot", 0x060A180A, 3, 510, (uint32_t)(int32_t)t_cos(510), 0, 0, 0, 0, 0, spark_x(510, w), spark_h(510, h), 0x30, {680, 850}, 3},
        {"060A186E copy 4's X x 8", 0x060A186E, 3, 510, 48 * q1x, 0, 0, X0, (uint32_t)(int32_t)t_cos(510), 0, spark_x(170, w), spark_h(510, h), 0x30, {680, 850}, 3},
        {"060A1874 copy 4's X store", 0x060A1874, 3, 510, 0, 0, 0, 0x12345678, (uint32_t)(int32_t)t_cos(510), 0, 0x12345678, spark_h(510, h), 0x30, {680, 850}, 3},
        {"060A18A0 copy 4's 2q", 0x060A18A0, 3, 510, q1h, 156, base, q1h, 0, 0, 0xA5A5A5A5u, spark_h(170, h), 0x30, {680, 850}, 3},
        {"060A18A2 copy 4's height store", 0x060A18A2, 3, 510, 2 * q1h, 156, base, q1h, 0, 0, 0xA5A5A5A5u, spark_h(170, h), 0x30, {680, 850}, 3},
        {"060A18C8 copy 4's scale slot", 0x060A18C8, 3, 510, 0x30, 0, 0, 0, 0, 0, 0xA5A5A5A5u, 0xA5A5A5A5u, 256, {680, 850}, 3},
        {"060A18CE copy 4's scale store", 0x060A18CE, 3, 510, 0x77, 42, 0, 0x1840, 0, 0, 0xA5A5A5A5u, 0xA5A5A5A5u, 0x77, {680, 850}, 3},
        {"060A18FA copy 4's extra-spark test", 0x060A18FA, 3, 510, 0, 0, 0, k0::F_0601B7A4, 0, 0, spark_x(680, w), spark_h(680, h), 0x30, {680, 850}, 2},
        {"060A19AA the remainder", 0x060A19AA, 4, 680, 0, 0, 0, 0, 0, 0, spark_x(680, w), spark_h(680, h), 0x30, {680, 850}, 2},
        {"060A19AA at counter 6: the ring end", 0x060A19AA, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}, 0},
        {"060A1A1E the remainder's X", 0x060A1A1E, 5, 850, q1x, 0, 0, X0, (uint32_t)(int32_t)t_cos(850), 0, spark_x(170, w), spark_h(850, h), 0x30, {}, 1},
        {"060A1A30 the remainder's height", 0x060A1A30, 5, 850, 0, 0, 0, 0, (uint32_t)(int32_t)t_cos(170), 0, 0xA5A5A5A5u, spark_h(170, h), 0x30, {}, 1},
        {"060A1A62 the remainder's height store", 0x060A1A62, 5, 850, 48 * q1h, 156, base, 0, 0, 0, 0xA5A5A5A5u, spark_h(170, h), 0x30, {}, 1},
        {"060A1A74 the remainder's scale", 0x060A1A74, 5, 850, 164, A + 156, 0, 0, 0, 0, 0xA5A5A5A5u, 0xA5A5A5A5u, 0x30, {}, 1},
        {"060A1AA4 the remainder's spark", 0x060A1AA4, 5, 850, 174, 0, 0, 0x1840, D, 0, 0xA5A5A5A5u, 0xA5A5A5A5u, 0xA5A5, {}, 1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // The timer stays at the default 3, so no extra sparks mix into the spawns list. Fields
        // that an entry skips keep the 0xA5 fill, which is what the rows expect for them.
        inside in(w.count, w.angle);
        in.r.f.c.r[0] = w.r0;
        in.r.f.c.r[1] = w.r1;
        in.r.f.c.r[2] = w.r2;
        in.r.f.c.r[3] = w.r3;
        in.r.f.c.r[4] = w.r4;
        in.r.f.c.r[5] = w.r5;
        in.run(w.addr);
        EXPECT_EQ(in.r.angles(), w.angles);
        ASSERT_EQ((int)in.r.spawns.size(), w.sparks);
        EXPECT_EQ(in.r.count(game::F_0606D428), 1);  // every entry ends in the ring end
        // The step comes from the local at +16, not from a new division, as these entries lie past
        // the point where it is computed.
        EXPECT_EQ(gt_hex(in.r.f.get32(A + act::MOTION_WORD)), gt_hex(0x00301000u));
        // The row at counter 6 goes straight to the ring's end and has no first spark to inspect.
        if (w.sparks == 0) continue;
        const spawn &first = in.r.spawns[0];
        EXPECT_EQ(gt_hex(be32(first.desc, 4)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(be32(first.desc, 8)), gt_hex(w.hgt));
        EXPECT_EQ(be16(first.desc, 42), w.scale);
        EXPECT_EQ(be16(first.desc, 46), 6u);
        if (w.addr != 0x060A1AA4) {  // else left to the entry before
            EXPECT_EQ(be16(first.desc, 50), 0x1840u);
        }
        if (w.addr != 0x060A1AA4) {  // else left to the entry before
            EXPECT_EQ(first.desc[55], 1);
        }
        // every spark after the first is the whole spoke of its angle
        for (size_t n = 1; n < in.r.spawns.size(); ++n) {
            // Counted from the end, because an entry past the sine call records one angle fewer
            // than it has sparks. With five sparks and four angles, spark 1 takes index 4 - (5 -
            // 1) = 0, angle 340; with five of each it takes index 1.
            const uint32_t a = w.angles[w.angles.size() - (in.r.spawns.size() - n)];
            EXPECT_EQ(gt_hex(be32(in.r.spawns[n].desc, 4)), gt_hex(spark_x(a, 0x181))) << n;
            EXPECT_EQ(gt_hex(be32(in.r.spawns[n].desc, 8)), gt_hex(spark_h(a, 0xC3))) << n;
        }
    }
}

// Entries of the extra spark: each finishes the extra spark from the registers it takes.
TEST(St082Ring, ExtraSparkEntries) {
    // The height base of the extra sparks: 0x00800000 - 0x100 * 0x3000 = 0x00500000.
    const uint32_t s = 0x100, hb = H0 - s * 0x3000;
    struct row {
        const char *name;
        uint32_t addr;
        uint16_t count;
        uint32_t r0, r1, r2, r3, r4;
        bool pushed;                 // the height base on the stack
        uint32_t x, hgt, kind;       // the extra spark's X, height and byte +52
        int draws;                   // random values drawn
        std::vector<uint32_t> then;  // the sine calls after it
    };
    // The first two draws, masked to 0x345678 and 0x3FFFFF. An entry that starts after the X draw
    // uses the first value for its height, so those rows have dx in the height column.
    const uint32_t dx = RND[0] & 0x3FFFFF, dh = RND[1] & 0x3FFFFF;
    // clang-format off
    const row rows[] = {
        {"060A1424 copy 1 from its X", 0x060A1424, 0, 0x00ABCDEF, 0, 0, 0, 0, false, 0x00ABCDEF, hb + dx - 0x200000, 17, 1, {170, 340, 510, 680, 850}},
        {"060A1432 copy 1 from its height base", 0x060A1432, 0, 128, 0, 0, 3 * s, 0, false, 0xA5A5A5A5u, hb + dx - 0x200000, 17, 1, {170, 340, 510, 680, 850}},
        {"060A1464 copy 1 from D+20", 0x060A1464, 0, 42, 19, 0, 17, 0, false, 0xA5A5A5A5u, 0xA5A5A5A5u, 17, 0, {170, 340, 510, 680, 850}},
        {"060A1616 copy 2 from D+52", 0x060A1616, 1, 0, 19, 0, 0x22, 0, false, 0xA5A5A5A5u, 0xA5A5A5A5u, 0x22, 0, {340, 510, 680, 850}},
        {"060A175C copy 3 after D+28", 0x060A175C, 2, 0, 0, 0, 0, 0, false, X0 + dx - 0x200000, hb + dh - 0x200000, 17, 2, {510, 680, 850}},
        {"060A1796 copy 3 pushing the base", 0x060A1796, 2, 0, 0x00500000, 0, k0::F_06012336, 0, false, 0xA5A5A5A5u, 0x00500000 + dx - 0x200000, 17, 1, {510, 680, 850}},
        {"060A1908 copy 4 from D+28 = R2", 0x060A1908, 3, 0, 0, 0x01020304, 0, 0, false, X0 + dx - 0x200000, hb + dh - 0x200000, 17, 2, {680, 850}},
        {"060A193E copy 4 from its height base", 0x060A193E, 3, 128, 0, 0, s * 0x3000, 0, false, 0xA5A5A5A5u, hb + dx - 0x200000, 17, 1, {680, 850}},
        {"060A1948 copy 4 after the random value", 0x060A1948, 3, 0x00400005, 0, 0, 0, 0, true, 0xA5A5A5A5u, 0x00600000 + 5 - 0x200000, 17, 0, {680, 850}},
        {"060A1974 copy 4 from D+54", 0x060A1974, 3, 0, 19, 0, 0, 0, false, 0xA5A5A5A5u, 0xA5A5A5A5u, 0xA5, 0, {680, 850}},
        {"060A1AD4 the remainder's X offset", 0x060A1AD4, 5, 0xFFC00007, 0, k0::F_0601BBBC, 0, 0x3FFFFF, false, X0 + 7 - 0x200000, hb + dx - 0x200000, 17, 1, {}},
        {"060A1B04 the remainder's height offset", 0x060A1B04, 5, 0xFFC00009, 0, 0, 0, 0x3FFFFF, true, 0xA5A5A5A5u, 0x00600000 + 9 - 0x200000, 17, 0, {}},
        {"060A1B34 the remainder from D+50", 0x060A1B34, 5, 0, 0, 0, 0x1840, D, false, 0xA5A5A5A5u, 0xA5A5A5A5u, 0xA5, 0, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // The angle matches the counter, as it would in the middle of the ring, so the spokes
        // after the extra spark follow at the right angles.
        inside in(w.count, (uint16_t)(170 * w.count));
        // These entries lie between the push of the height base and its pop, so the value must be
        // on the stack. It also has to be popped again for the stack check in run() to hold.
        if (w.pushed) in.r.f.push_arg(0x00600000);
        in.r.f.c.r[0] = w.r0;
        in.r.f.c.r[1] = w.r1;
        in.r.f.c.r[2] = w.r2;
        in.r.f.c.r[3] = w.r3;
        in.r.f.c.r[4] = w.r4;
        in.run(w.addr);
        ASSERT_GE(in.r.spawns.size(), 1u);
        // The entry starts inside an extra spark, so that is the first spawn; the plain sparks of
        // the remaining spokes follow it.
        const spawn &ex = in.r.spawns[0];
        EXPECT_EQ(ex.fn, game::F_06077FFC);
        EXPECT_EQ(gt_hex(be32(ex.desc, 0)), gt_hex(A));
        EXPECT_EQ(gt_hex(be32(ex.desc, 4)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(be32(ex.desc, 8)), gt_hex(w.hgt));
        // 17 when the entry still loads the usual value, 0x22 when it stores what the row put in
        // R3, and the fill 0xA5 when it starts after the store.
        EXPECT_EQ(ex.desc[52], w.kind);
        EXPECT_EQ(be16(ex.desc, 50), 0x1840u);
        EXPECT_EQ(be16(ex.desc, 46), 7u);
        EXPECT_EQ(ex.desc[55], 1);
        // This entry stores R2 at +28, so the field holds the value passed in and not a ring
        // position.
        if (w.addr == 0x060A1908) {
            EXPECT_EQ(gt_hex(be32(ex.desc, 28)), gt_hex(0x01020304u));
        }
        EXPECT_EQ(in.r.f.draws(), w.draws);
        if (w.draws > 0 || w.pushed) {  // entries before the depth store
            EXPECT_EQ(gt_hex(be32(ex.desc, 12)), gt_hex(D0));
        }
        EXPECT_EQ(in.r.angles(), w.then);
        EXPECT_EQ(in.r.count(game::F_06077FFC), 1);  // timer 3: no other extra spark
        EXPECT_EQ(in.r.count(game::F_0606D428), 1);
    }
}

// The ring end's entries and the gate: 060A1BC4 tests the exit and the frame-3 gate, 060A1C08 returns.
TEST(St082Ring, EndEntries) {
    // The exit test applies to frame 2 only: on frame 3 a pressed button changes nothing and the
    // children are still made. The row for 060A1C08 has the frame and timer that would make
    // children, so their absence shows that it only returns.
    struct row {
        const char *name;
        uint32_t addr;
        uint8_t frame;
        uint16_t timer, pressed;
        uint8_t frame_after;
        int children;
    };
    // clang-format off
    const row rows[] = {
        {"1BC4: button after the second tick", 0x060A1BC4, 2, 5, 0x0001, 3, 0},
        {"1BC4: frame 2 stays", 0x060A1BC4, 2, 5, 0, 2, 0},
        {"1BC4: frame 3 at timer 0 makes the children", 0x060A1BC4, 3, 0, 0, 3, 6},
        {"1BC4: frame 3 at timer 0, a button does not count", 0x060A1BC4, 3, 0, 0x1005, 3, 6},
        {"1C08: only the return", 0x060A1C08, 3, 0, 0, 3, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        inside in(6, 850, w.frame, w.timer);  // the gate starts the children from angle 0
        in.r.room(6);
        in.r.f.put16(A + act::PRESSED, w.pressed);
        in.run(w.addr);
        EXPECT_EQ(in.r.f.get8(A + act::FRAME), w.frame_after);
        EXPECT_EQ((int)in.r.allocated.size(), w.children);
        // The counter is already past the last spoke, so these entries spawn no spark.
        EXPECT_TRUE(in.r.spawns.empty());
        if (w.children) {
            EXPECT_EQ(in.r.angles(), ANGLES);
        }
    }
}

// Entries of the children: each finishes its child from the registers it takes, then the rest of
// the ring from the counter as found.
TEST(St082Ring, ChildEntries) {
    // Lies just past the eight blocks the rig fills, so it cannot coincide with a block from
    // room(). That tells the child being finished apart from those allocated later.
    const uint32_t C = KIDS + 0x1000;
    const int32_t w = 0x181, h = 0xC3;
    const uint32_t hb = H0 - (uint32_t)(h * 0x3000);
    // Quotients for angle 340: -181 * 385 / 256 = -272 and 221 * 195 / 256 = 168. The rows 1E3A
    // and 1E7A pass 3 * qx and 192 * qh, which the routine still has to bring up to the factor
    // 384.
    const uint32_t qx = (uint32_t)((t_sin(340) * w) / 256), qh = (uint32_t)((t_cos(340) * h) / 256);
    struct row {
        const char *name;
        uint32_t addr;
        uint32_t r0, r1, r2, r3, r4, r5;
        bool made;        // the child was finished (its stat copy and sound)
        uint32_t x, hgt;  // its X and height, 0 = not written
        uint16_t scale;
        std::vector<uint32_t> then;  // the sine calls after it
    };
    const uint32_t DIV = k0::F_0601B6A0;
    // clang-format off
    const row rows[] = {
        {"1C4C: the allocation slot, a child", 0x060A1C4C, C, 0, 0, 0, 0, 0, true, spark_x(340, w), spark_h(340, h), 0x30, {510, 680, 850}},
        {"1C4C: the allocation slot, none", 0x060A1C4C, 0, 0, 0, 0, 0, 0, false, 0, 0, 0, {510, 680, 850}},
        {"1C78: the +196 clear", 0x060A1C78, 0, 0, 0, 0, 196, 0, true, spark_x(340, w), spark_h(340, h), 0x30, {510, 680, 850}},
        {"1CA0: the X division", 0x060A1CA0, (uint32_t)(int32_t)t_sin(340), 0, DIV, X0, (uint32_t)w, 0, true, spark_x(340, w), spark_h(340, h), 0x30, {510, 680, 850}},
        {"1CE0: the height slot", 0x060A1CE0, 0, 0, hb, 0, 0, 0, true, 0, hb - 384 * 256, 0x30, {510, 680, 850}},
        {"1D16: the facing store", 0x060A1D16, 187, 0, 0, 0, 0, 0, true, 0, 0, 0x30, {510, 680, 850}},
        {"1D4C: the +261 copy", 0x060A1D4C, 261, 0, 0, game::F_0606F434, 0, C, true, 0, 0, 0, {510, 680, 850}},
        {"1D82: the second's allocation", 0x060A1D82, 3, 0, 0, 0, 0, 0, true, spark_x(340, w), spark_h(340, h), 0x30, {510, 680, 850}},
        {"1E08: the +196 clear's slot", 0x060A1E08, 0, 0, 0, 0, 196, 0, true, spark_x(340, w), spark_h(340, h), 0x30, {510, 680, 850}},
        {"1E3A: the X store", 0x060A1E3A, 3 * qx, 0, 0, X0, 0, 0, true, spark_x(340, w), spark_h(340, h), 0x30, {510, 680, 850}},
        {"1E7A: the height store", 0x060A1E7A, 192 * qh, 0, hb, 0, 0, 0, true, 0, spark_h(340, h), 0x30, {510, 680, 850}},
        {"1F88: the clears from +120", 0x060A1F88, 0, 0, 0, 0, C, 0, true, spark_x(340, w), spark_h(340, h), 0x30, {510, 680, 850}},
        {"217C: the fourth's height division", 0x060A217C, (uint32_t)(int32_t)t_cos(340), 0, hb, 0, (uint32_t)h, 0, true, 0, spark_h(340, h), 0x30, {510, 680, 850}},
        {"21DE: the fourth's scale store", 0x060A21DE, 0x4321, 164, 0, 0, 0, C, true, 0, 0, 0x4321, {510, 680, 850}},
        {"2252: the remainder's clears", 0x060A2252, 0, 0, 0, 0, 0, 0, true, spark_x(340, w), spark_h(340, h), 0x30, {510, 680, 850}},
        {"2360: the remainder from +174", 0x060A2360, 187, 0, 0, 0, 0, 0, true, 0, 0, 0x30, {510, 680, 850}},
    };
    // clang-format on
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // Counter 2 at angle 340 on frame 3, timer 0: the third child is in progress and 510, 680
        // and 850 are still to come.
        inside in(2, 340, 3, 0);
        // The rig's fills do not cover this block. Zeroed, the fields before the entry's start
        // have a known value.
        in.r.f.fill(C, C + 320, 0);
        in.r.f.put16(in.r.f.c.r[15] + 12, (uint16_t)t_sin(340));
        // While the children are made, the slot at +16 holds the cosine, replacing the charge step
        // the constructor put there. Frame 3 adds no charge, so the step is not needed.
        in.r.f.put16(in.r.f.c.r[15] + 16, (uint16_t)t_cos(340));
        in.r.room(6);
        // In this part R14 holds the child being built, not the spawn request as in the ring.
        in.r.f.c.r[14] = C;
        in.r.f.c.r[0] = r.r0;
        in.r.f.c.r[1] = r.r1;
        in.r.f.c.r[2] = r.r2;
        in.r.f.c.r[3] = r.r3;
        in.r.f.c.r[4] = r.r4;
        in.r.f.c.r[5] = r.r5;
        in.run(r.addr);
        EXPECT_EQ(in.r.angles(), r.then);
        const std::vector<call_rec> stats = calls_to(in.r.f, game::F_0606F434);
        // One stat copy for each later spoke, plus one for the entry's own child if it was made.
        ASSERT_EQ(stats.size(), r.then.size() + (r.made ? 1 : 0));
        EXPECT_EQ(in.r.sounds.size(), stats.size());
        if (r.addr == 0x060A1C4C && r.made) {  // the slot's R6 = R0, seen by the clears after it
            EXPECT_EQ(gt_hex(calls_to(in.r.f, game::F_0606CCFC).at(0).r[6]), gt_hex(C));
        }
        if (!r.made) continue;
        // Entry 1D82 comes before the allocation and so takes the first block of room(). The other
        // entries finish the block already in R14.
        const uint32_t child = r.addr == 0x060A1D82 ? KIDS : C;  // 1D82 allocates it
        EXPECT_EQ(gt_hex(stats[0].r[5]), gt_hex(child));
        EXPECT_EQ(gt_hex(stats[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(in.r.f.get32(child + 8)), gt_hex(A));
        // A zero in the row means that the entry starts after this field's store, so there is
        // nothing to compare.
        if (r.x) {
            EXPECT_EQ(gt_hex(in.r.f.get32(child + 124)), gt_hex(r.x));
        }
        if (r.hgt) {
            EXPECT_EQ(gt_hex(in.r.f.get32(child + 128)), gt_hex(r.hgt));
        }
        if (r.scale) {
            EXPECT_EQ(in.r.f.get16(child + 164), r.scale);
        }
        EXPECT_EQ(in.r.f.get8(child + 261), 9u);
        // the children after it are whole, at the angles that follow
        for (size_t n = 0; n < r.then.size(); ++n) {
            // Counted from the end, because entry 1D82 puts its own child at the front of the
            // list, while the other entries leave only the later children in it.
            const uint32_t o = in.r.allocated.at(in.r.allocated.size() - r.then.size() + n);
            EXPECT_EQ(gt_hex(in.r.f.get32(o + 124)), gt_hex(spark_x(r.then[n], w))) << n;
            EXPECT_EQ(gt_hex(in.r.f.get32(o + 128)), gt_hex(spark_h(r.then[n], h))) << n;
        }
    }
}

}  // namespace
