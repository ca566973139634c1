// The spell-casting kind's cast routines under GAME.BIN's map: the aura, the rise and the steered fall,
// the fan and the stream, the heals and the summon, and the sky summons. The kernel's arithmetic runs
// as stubs with its own semantics; spawners, setters and the block set-ups are recorders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// Each test builds a fresh fixture, writes the actor's fields into a zeroed block at A, runs one
// cast routine by its entry address, then checks three kinds of evidence: the actor block, the
// effect request block at REQ, and the calls recorded on the way. T1 and T2 are the blocks the
// allocator stub hands out for spawned objects. They are prefilled with 0xEE, so a byte the
// routine leaves alone stays recognisable. Expected positions are recomputed in the tests from the
// same sine and cosine the stubs return, so the order of multiplication and truncating division
// must match the routine's.
constexpr uint32_t A = GT_SCRATCH, T1 = GT_SCRATCH + 0x400, T2 = GT_SCRATCH + 0x600;
// REQ is one shared 56-byte block that gets overwritten for each effect, so after a run it holds
// only the last request. ACTORS is a table of 32 pointers in which zero marks an empty entry.
constexpr uint32_t REQ = 0x060978D0, CAMERA_X = 0x06097880, ACTORS = 0x0601DE48;
constexpr uint32_t AURA = 0x0608E902, RISE = 0x0608EB94, FALL = 0x0608ED54, FAN = 0x0608EE24,
                   STREAM = 0x0608F858, HEAL = 0x0608F11C, SUMMON = 0x0608F37A, GROUP = 0x0608F5B4,
                   SKY40 = 0x0608FA24, SKY41 = 0x0608FBFC, SKY42 = 0x0608FDD0;
constexpr uint32_t STAND = 0x0606AA00, EXHAUSTED = 0x0606C4EC, LANDING = 0x0606ACC0, RESET = 0x0606C5F0,
                   SPEEDS = 0x0606C612, EFFECT = 0x06077FFC, STATS = 0x0606F434, RESPONSE = 0x0606FFA0;
// The stubs for these come in two sorts: sound is a recorder, while the rest supply a value the
// routine goes on to use. Apart from the sound, acts() leaves them out.
constexpr uint32_t SOUND = 0x060082B4, COUNT = 0x060094F4, ALLOC = 0x06009478, RANDOM = 0x06012336,
                   SINE = 0x06009764, COSINE = 0x06009772, DIV = 0x0601B6A0, REM = 0x0601B7A4,
                   REMU = 0x0601B86C, ABS = 0x0601BBBC;
// Values expected in r7 at the allocator call; they tell apart which kind of object a cast spawns.
constexpr uint32_t H_AURA = 0x06077D06, H_SHOT = 0x0607B5EA, H_SUMMON = 0x0607C074, H_SKY = 0x06091452;
// The first and last entries are also the bounds that acts() filters on, so a block set-up added
// outside that range would start to appear in every expected call list.
const uint32_t CLEARS[] = {0x0606CCFC, 0x0606CD04, 0x0606CD3A, 0x0606CD5C, 0x0606CDB8};

// Not a real sine: it is linear, from -3000 at angle 0 to 4161 at 1023, so a wrong angle gives a
// wrong number where a true sine could repeat itself. The mask wraps angles at 1024 to a turn.
int32_t sine(uint32_t a) {
    return (int32_t)((a & 1023) * 7) - 3000;
}  // distinct per angle, both signs
// A quarter turn ahead of the sine, with the wrap done there: cosine(768) is sine(1024), which is
// -3000.
int32_t cosine(uint32_t a) {
    return sine(a + 256);
}

// The stubs hold a pointer to this object through the allocator's lambda, so a fixture has to stay
// where it was built and must not be copied or moved.
struct fixture {
    guest_fixture f{&game_module};
    std::vector<uint32_t> tasks;  // what the allocator hands out, in turn (0: the table is full)
    size_t next_task = 0;
    explicit fixture(std::vector<uint32_t> t = {T1, T2}) : tasks(std::move(t)) {
        f.fill(A, A + 440, 0);
        // The fill spans both T1 and T2, which lie 0x200 apart. A field expected to be 0 in a
        // spawned object therefore proves that the routine wrote it.
        f.fill(T1, T1 + 0x400, 0xEE);
        for (uint32_t a : {STAND, EXHAUSTED, LANDING, RESET, SPEEDS, EFFECT, STATS, SOUND}) f.stub(a);
        for (uint32_t a : CLEARS) f.stub(a);
        // The default answer hands the amount in r6 back unchanged; GroupHeal replaces this stub
        // to vary the answer for each target.
        f.stub(RESPONSE, [](sh2_ctx &c) { c.r[0] = c.r[6]; });
        f.stub_ret(COUNT, 3);
        // Running past the end of the list gives 0 as well, so a test that spawns more than it
        // planned for sees a full table instead of reusing a block.
        f.stub(ALLOC, [this](sh2_ctx &c) { c.r[0] = next_task < tasks.size() ? tasks[next_task++] : 0; });
        f.stub(SINE, [](sh2_ctx &c) { c.r[0] = (uint32_t)sine(c.r[4]); });
        f.stub(COSINE, [](sh2_ctx &c) { c.r[0] = (uint32_t)cosine(c.r[4]); });
        // The divisor is in r0 and the dividend in r1, the reverse of the usual reading order.
        // Division truncates toward zero, and a zero divisor gives 0, which the aura's spark of
        // radius 0 relies on.
        f.stub(DIV, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(REM, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        f.stub(REMU, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // Negating as unsigned keeps the most negative value defined: 0x80000000 comes back as
        // itself.
        f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Positions are 16.16 fixed point, so the actor stands at X 256, Y -32 and Z 48, with
        // negative Y upward. The scale at +164 is 8.8, making 0x100 equal to 1.0. The 40 at +174
        // is the base for the 39 and 41 expected in spawned objects and effects.
        f.put32(A + 124, 0x01000000);
        f.put32(A + 128, 0xFFE00000);
        f.put32(A + 132, 0x00300000);
        f.put16(A + 164, 0x0100);
        f.put16(A + 174, 40);
        f.c.r[4] = A;
    }
    // The timer is signed and cast to its 16-bit pattern, so negative ticks can be tested for
    // their even and remainder checks.
    void frame(uint8_t step, int16_t timer) {
        f.put8(A + 87, step);
        f.put16(A + 84, (uint16_t)timer);
    }
    // The recorders called, without the kernel's arithmetic.
    std::vector<uint32_t> acts() const {
        std::vector<uint32_t> v;
        // What remains is sound, effect, stats, response and the action changes, in call order.
        // Tests compare this list whole, so an extra call or a swapped pair fails as surely as a
        // missing one.
        for (auto &k : f.calls)
            if (k.addr != SINE && k.addr != COSINE && k.addr != DIV && k.addr != REM && k.addr != REMU &&
                k.addr != ABS && k.addr != RANDOM && k.addr != COUNT && k.addr != ALLOC &&
                (k.addr < 0x0606CCFC || k.addr > 0x0606CDB8))
                v.push_back(k.addr);
        return v;
    }
    // Gives null when the address was not called, so a test that dereferences the result depends
    // on the call having happened. The pointer refers into the recorded calls and holds the
    // registers as they were at the call.
    const call_rec *first(uint32_t addr) const {
        for (auto &k : f.calls)
            if (k.addr == addr) return &k;
        return nullptr;
    }
    int count(uint32_t addr) const {
        int n = 0;
        for (auto &k : f.calls) n += k.addr == addr;
        return n;
    }
};

std::string hexes(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}

// A set byte at +88 ends the cast. The sign of the word at +246 then picks the follow-up: -1 leads
// to EXHAUSTED, and 0 still counts as enough for STAND.
TEST(SpellCasts, AnimationEndFirst) {
    const uint32_t casts[] = {STREAM, HEAL, SUMMON, GROUP, SKY40, SKY41, SKY42};
    for (uint32_t entry : casts)
        for (int16_t gauge : {-1, 0}) {
            SCOPED_TRACE(gt_hex(entry) + " gauge " + std::to_string(gauge));
            fixture x;
            x.frame(2, 0);  // a casting tick too: the end comes first
            x.f.put8(A + 88, 1);
            x.f.put16(A + 246, (uint16_t)gauge);
            x.f.run(entry);
            EXPECT_EQ(hexes(x.acts()), hexes({gauge < 0 ? EXHAUSTED : STAND}));
            EXPECT_EQ(x.f.calls.back().r[4], A);
            // The return register still holds the value the run began with, so the callee returns
            // straight to the routine's caller and nothing of the routine runs afterwards.
            EXPECT_EQ(x.f.calls.back().pr, SH2_SENTINEL_PR) << "a tail jump";
        }
    for (int16_t gauge : {-1, 0}) {  // the fan throws its volley first, then ends
        fixture x;
        x.frame(2, 0);
        x.f.put8(A + 88, 1);
        x.f.put16(A + 246, (uint16_t)gauge);
        x.f.run(FAN);
        EXPECT_EQ(hexes(x.acts()), hexes({STATS, SOUND, EFFECT, gauge < 0 ? EXHAUSTED : STAND}));
    }
    for (uint32_t entry : {AURA, RISE}) {
        SCOPED_TRACE(gt_hex(entry));
        fixture x;
        x.frame(4, 0);
        x.f.put8(A + 88, 1);
        // The gauge is negative here too, yet the aura is expected to go to STAND, so it does not
        // share the exhausted branch of the other casts.
        x.f.put16(A + 246, 0xFFFF);
        x.f.run(entry);
        if (entry == AURA) {
            EXPECT_EQ(hexes(x.acts()), hexes({STAND}));
        } else {  // the rise launches the steered fall
            EXPECT_EQ(hexes(x.acts()), hexes({RESET, SPEEDS}));
            EXPECT_EQ(x.f.get8(A + 86), 220u);
            EXPECT_EQ(x.f.get8(A + 263), 34u);
            // In 16.16 these are a forward speed of 2.0, a vertical speed of -4.0, which is
            // upward, and a downward pull of 0.125 per frame.
            EXPECT_EQ(x.f.get32(A + 136), 0x20000u);
            EXPECT_EQ(x.f.get32(A + 140), 0xFFFC0000u);
            EXPECT_EQ(x.f.get32(A + 152), 0x2000u);
            EXPECT_EQ(x.f.get32(A + 128), 0xFFE00000u) << "no climb on the launch";
        }
    }
}

// Each spark takes two draws: the low 10 bits give an angle and the low 6 bits a radius. The
// offset from the actor is then scaled by the word at +164.
TEST(SpellCasts, AuraSpark) {
    struct {
        const char *name;
        uint32_t angle_draw, radius_draw;
        uint16_t scale;
        uint8_t facing;
    } rows[] = {
        {"r = 0: at the actor", 0x123, 0x40, 0x100, 0},
        {"r = 1", 0x7FFFF, 0xC1, 0x100, 1},
        {"r = 63, scale 2.0", 0x2FF, 0x3F, 0x200, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        // Tick -2 shows that the even test also holds for negative timers.
        x.frame(2, -2);
        x.f.put16(A + 164, r.scale);
        x.f.put8(A + 187, r.facing);
        x.f.random_script({r.angle_draw, r.radius_draw});
        // The filler makes the zero checks below meaningful and shows that the halfword at +48 is
        // left as it was.
        x.f.fill(REQ, REQ + 56, 0xAB);
        x.f.run(AURA);
        ASSERT_EQ(hexes(x.acts()), hexes({EFFECT}));
        const uint32_t a = r.angle_draw & 0x3FF, rad = r.radius_draw & 0x3F;
        // The radius is applied by dividing by 0x4000 / rad, not by multiplying. For radius 63
        // that divisor is 260, so at angle 0x2FF the sine 2369 becomes 9 and the cosine 4161
        // becomes 16. With scale 0x200 the spark lands 0x120000 along X and 0x200000 back along Z.
        const int32_t q = rad ? (int16_t)(0x4000 / rad) : 0;
        const int32_t sq = q ? sine(a) / q : 0, cq = q ? cosine(a) / q : 0;
        EXPECT_EQ(gt_hex(x.f.get32(REQ + 4)), gt_hex(0x01000000u + (uint32_t)(r.scale * sq) * 256u));
        EXPECT_EQ(gt_hex(x.f.get32(REQ + 8)), gt_hex(0xFFE00000u));
        EXPECT_EQ(gt_hex(x.f.get32(REQ + 12)), gt_hex(0x00300000u - (uint32_t)(r.scale * cq) * 256u));
        EXPECT_EQ(x.f.get32(REQ + 32), 0xFFFFF000u);
        for (uint32_t o : {16u, 20u, 24u, 28u, 36u}) EXPECT_EQ(x.f.get32(REQ + o), 0u) << o;
        EXPECT_EQ(x.f.get16(REQ + 40), 64u);
        EXPECT_EQ(x.f.get16(REQ + 42), 0x100u);
        EXPECT_EQ(x.f.get16(REQ + 46), 0u);
        EXPECT_EQ(x.f.get16(REQ + 50), 0x1850u);
        EXPECT_EQ(x.f.get8(REQ + 52), 75u);
        EXPECT_EQ(x.f.get8(REQ + 54), 2u);
        EXPECT_EQ(x.f.get8(REQ + 55), r.facing);
        EXPECT_EQ(x.f.get16(REQ + 48), 0xABABu) << "not written";
    }
}

// In frame 4 several things run on their own periods: the rows show the contact word on ticks 2
// and 4, the sound on 4, the burst on 20, and the object on tick 0 but not on 20 or -20.
TEST(SpellCasts, AuraPulse) {
    struct {
        const char *name;
        uint8_t step;
        int16_t timer;
        std::vector<uint32_t> want;
        bool contact, object;
    } rows[] = {
        {"tick 0: all four in order", 4, 0, {SOUND, EFFECT}, true, true},
        {"tick 2: the contact word", 4, 2, {}, true, false},
        {"tick 4: sound", 4, 4, {SOUND}, true, false},
        {"tick 20: sound and burst", 4, 20, {SOUND, EFFECT}, true, false},
        {"tick -20: signed remainders", 4, -20, {SOUND, EFFECT}, true, false},
        {"tick 5: nothing", 4, 5, {}, false, false},
        {"odd tick of frame 2: nothing", 2, 3, {}, false, false},
        {"frame 3: nothing", 3, 0, {}, false, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.frame(r.step, r.timer);
        // A marker value: a contact tick replaces it with all ones, and other ticks must leave the
        // 5 in place.
        x.f.put32(A + 228, 5);
        // 0x8000 sits on the edge of the signed range. The spawned object's copy is one less and
        // must wrap to 0x7FFF, while the burst's request carries 0x8000 as it is.
        x.f.put16(A + 174, 0x8000);
        x.f.run(AURA);
        EXPECT_EQ(hexes(x.acts()), hexes(r.want));
        EXPECT_EQ(x.f.get32(A + 228), r.contact ? 0xFFFFFFFFu : 5u);
        EXPECT_EQ(x.next_task, r.object ? 1u : 0u);
        if (r.object) {
            EXPECT_EQ(gt_hex(x.first(ALLOC)->r[7]), gt_hex(H_AURA));
            EXPECT_EQ(x.first(COUNT)->r[4], 212u);
            EXPECT_EQ(x.f.get32(T1 + 124), 0x01000000u);
            EXPECT_EQ(x.f.get32(T1 + 128), 0xFFE00000u);
            EXPECT_EQ(x.f.get16(T1 + 160), 0x1850u);
            EXPECT_EQ(x.f.get16(T1 + 164), 0x400u);
            EXPECT_EQ(x.f.get8(T1 + 187), 0u);
            EXPECT_EQ(x.f.get16(T1 + 174), 0x7FFFu);
            EXPECT_EQ(x.f.get16(T1 + 180), 64u);
        }
        if (!r.want.empty() && r.want.back() == EFFECT) {
            EXPECT_EQ(x.f.calls.back().pr, SH2_SENTINEL_PR) << "the burst is a tail jump";
            EXPECT_EQ(x.f.get8(REQ + 52), 65u);
            EXPECT_EQ(x.f.get16(REQ + 42), 0x200u);
            EXPECT_EQ(x.f.get16(REQ + 46), 0x8000u);
            EXPECT_EQ(x.f.get32(REQ + 4), 0x01000000u);
        }
        if (x.first(SOUND)) {
            EXPECT_EQ(x.first(SOUND)->r[4], 33u);
        }
    }
}

// The rise climbs 0x60000, or 6 pixels, on every tick tested, but throws a spark only on the even
// ones. The angle at +180 moves on by 128 with each spark, so a full turn takes eight.
TEST(SpellCasts, RiseSpiral) {
    struct {
        const char *name;
        uint8_t facing;
        int16_t timer;
        uint16_t angle;
        bool spark;
    } rows[] = {
        {"facing 0", 0, 0, 128, true},
        {"facing 1 mirrors", 1, 2, 128, true},
        {"wraps", 0, 4, 896, true},
        {"odd tick: climbs only", 0, 1, 256, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.frame(1, r.timer);
        x.f.put8(A + 187, r.facing);
        x.f.put16(A + 180, r.angle);
        // The X radius differs from the Z scale of 0x100, so taking the wrong field for either
        // axis would show.
        x.f.put16(A + 166, 0x180);
        x.f.run(RISE);
        EXPECT_EQ(gt_hex(x.f.get32(A + 128)), gt_hex(0xFFE00000u - 0x60000u));
        EXPECT_EQ(hexes(x.acts()),
                  hexes(r.spark ? std::vector<uint32_t>{EFFECT, SOUND} : std::vector<uint32_t>{}));
        if (!r.spark) {
            EXPECT_EQ(x.f.get16(A + 180), r.angle);
            continue;
        }
        // Facing 1 reflects the angle, which turns 128 into 896. The stored angle itself is not
        // mirrored and still advances by 128.
        const uint32_t th = r.facing ? 1024u - r.angle : r.angle;
        EXPECT_EQ(x.first(SINE)->r[4], th);
        const int32_t s = sine(th), co = cosine(th);
        EXPECT_EQ(gt_hex(x.f.get32(REQ + 4)), gt_hex(0x01000000u + (uint32_t)((0x180 * s) / 256) * 16u));
        // The spark's height already includes this tick's climb, so the move has to come before
        // the request is filled; it then sits a further 64 pixels up.
        EXPECT_EQ(gt_hex(x.f.get32(REQ + 8)), gt_hex(0xFFE00000u - 0x60000u - 0x400000u));
        EXPECT_EQ(gt_hex(x.f.get32(REQ + 12)), gt_hex(0x00300000u - (uint32_t)((0x100 * co) / 256) * 16u));
        // The X speed takes the magnitude of the sine, so it is never negative here, while the Z
        // speed keeps the sign of the cosine. For angle 128 the sine is -2104 and the X speed
        // 16832.
        EXPECT_EQ(x.f.get32(REQ + 16), (uint32_t)(s < 0 ? -8 * s : 8 * s));
        EXPECT_EQ(x.f.get32(REQ + 24), (uint32_t)(-8 * co));
        EXPECT_EQ(x.f.get16(REQ + 50), 0x1890u);
        EXPECT_EQ(x.f.get16(REQ + 46), 41u);
        EXPECT_EQ(x.first(SOUND)->r[4], 40u);
        EXPECT_EQ(x.f.get16(A + 180), (r.angle + 128u) & 0x3FFu);
    }
}

// Bit 0x80 is forward for facing 0 and bit 0x40 for facing 1. Forward adds 0x8000 when the speed
// is below 4.0, and back subtracts 0x8000 when it is above -4.0. The limit is tested before the
// step, so 0x3FFFF still moves on to 0x47FFF.
TEST(SpellCasts, SteeredFall) {
    struct {
        const char *name;
        uint16_t held;
        uint8_t facing;
        int32_t speed, want;
        uint32_t height;
        bool lands;
    } rows[] = {
        {"nothing held", 0, 0, 0x10000, 0x10000, 0xFF000000, false},
        {"forward, facing 0", 0x80, 0, 0x10000, 0x18000, 0xFF000000, false},
        {"forward, facing 1", 0x40, 1, 0x10000, 0x18000, 0xFF000000, false},
        {"back, facing 1", 0x80, 1, 0x10000, 0x8000, 0xFF000000, false},
        {"both: unchanged", 0xC0, 0, 0x10000, 0x10000, 0xFF000000, false},
        {"both at -4.0: only forward", 0xC0, 1, -0x40000, -0x38000, 0xFF000000, false},
        {"forward at 4.0: nothing", 0x80, 0, 0x40000, 0x40000, 0xFF000000, false},
        {"forward just below 4.0 passes it", 0x80, 0, 0x3FFFF, 0x47FFF, 0xFF000000, false},
        {"back at 4.0 works", 0x40, 0, 0x40000, 0x38000, 0xFF000000, false},
        {"reaches the floor exactly: lands", 0, 0, 0x10000, 0x10000, 0xFFFF0000, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.f.put16(A + 418, r.held);
        x.f.put8(A + 187, r.facing);
        x.f.put32(A + 136, (uint32_t)r.speed);
        x.f.put32(A + 128, r.height);
        // Gravity is added before the height moves: 0x8000 plus 0x8000 gives 0x10000, and the fall
        // in this same tick is that full 0x10000.
        x.f.put32(A + 140, 0x8000);
        x.f.put32(A + 152, 0x8000);
        // The floor is at 0. In the last row the height 0xFFFF0000 plus 0x10000 wraps to exactly
        // 0, and touching the floor counts as landing.
        x.f.put32(A + 120, 0);
        x.f.run(FALL);
        EXPECT_EQ(gt_hex(x.f.get32(A + 136)), gt_hex((uint32_t)r.want));
        // The position moves by the speed after steering, not before, and the speed is measured
        // along the facing, so facing 1 subtracts it from X.
        EXPECT_EQ(gt_hex(x.f.get32(A + 124)),
                  gt_hex(r.facing ? 0x01000000u - (uint32_t)r.want : 0x01000000u + (uint32_t)r.want));
        EXPECT_EQ(x.f.get32(A + 140), 0x10000u);
        EXPECT_EQ(gt_hex(x.f.get32(A + 128)), gt_hex(r.height + 0x10000u));
        EXPECT_EQ(hexes(x.acts()), hexes(r.lands ? std::vector<uint32_t>{LANDING} : std::vector<uint32_t>{}));
    }
}

// The volley has stat / 8 + 1 shots, up to seven, spaced 64 apart and centred on 256. Stat 8 gives
// 224 and 288; stat 55 gives seven from 64 to 448. Facing 1 subtracts each angle from 1024, so 224
// becomes 800.
TEST(SpellCasts, FanVolley) {
    struct {
        const char *name;
        uint8_t stat, facing;
        int16_t timer;
        std::vector<uint32_t> tasks;
        std::vector<uint32_t> angles;  // the sine calls
        int shots;
    } rows[] = {
        {"stat 0: one along 256", 0, 0, 0, {T1}, {256}, 1},
        {"stat 8: two", 8, 0, 0, {T1, T2}, {224, 288}, 2},
        {"stat 55: seven", 55, 0, 0, {T1, T1, T1, T1, T1, T1, T1}, {64, 128, 192, 256, 320, 384, 448}, 7},
        {"stat 56: capped at seven",
         56,
         0,
         0,
         {T1, T1, T1, T1, T1, T1, T1},
         {64, 128, 192, 256, 320, 384, 448},
         7},
        {"facing 1 mirrors", 8, 1, 0, {T1, T2}, {800, 736}, 2},
        {"full table: each skipped", 16, 0, 0, {0, T1, 0}, {192, 256, 320}, 1},
        {"tick 1: nothing", 0, 0, 1, {T1}, {}, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        // Some rows hand out T1 again and again, so later shots overwrite earlier ones. That is
        // enough here because only angles and call counts are checked.
        fixture x(r.tasks);
        x.frame(2, r.timer);
        x.f.put8(A + 268, r.stat);
        x.f.put8(A + 187, r.facing);
        x.f.run(FAN);
        std::vector<uint32_t> angles;
        for (auto &k : x.f.calls)
            if (k.addr == SINE) angles.push_back(k.r[4]);
        // With a full table all three angles are still worked out, so a failed allocation skips
        // its own shot and the volley carries on.
        EXPECT_EQ(angles, r.angles);
        EXPECT_EQ(x.count(SOUND), r.shots);
        EXPECT_EQ(x.count(EFFECT), r.shots);
        EXPECT_EQ(x.count(STATS), r.shots);
    }
}

TEST(SpellCasts, FanProjectile) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        fixture x({T1});
        x.frame(2, 0);
        // Stat 4 is below 8, so a single shot is thrown, but it is large enough to show in the
        // three fields at +148 to +156: 0x4000 + 512 x 4 = 0x4800.
        x.f.put8(A + 268, 4);
        x.f.put8(A + 187, facing);
        x.f.put16(A + 166, 0x100);
        x.f.put16(A + 168, 0x80);
        x.f.put8(A + 241, 0x11);
        x.f.put8(A + 243, 0x22);
        x.f.put8(A + 259, 0x33);
        x.f.run(FAN);
        const uint32_t th = facing ? 768 : 256;
        // This turns the facing into -1 for 0 and +1 for 1. Since the start point subtracts it,
        // facing 0 places the shot 64 pixels toward larger X and facing 1 the same distance toward
        // smaller X.
        const int32_t s = sine(th), co = cosine(th), d = 2 * facing - 1;
        EXPECT_EQ(gt_hex(x.first(ALLOC)->r[7]), gt_hex(H_SHOT));
        EXPECT_EQ(x.first(COUNT)->r[4], 320u);
        EXPECT_EQ(x.f.get8(T1 + 186), 1u);
        EXPECT_EQ(x.f.get8(T1 + 86), 7u);
        EXPECT_EQ(x.f.get8(T1 + 263), 5u);
        EXPECT_EQ(x.f.get16(T1 + 160), 0x40u);
        EXPECT_EQ(gt_hex(x.f.get32(T1 + 124)),
                  gt_hex(0x01000000u - ((uint32_t)(0x100 * d) << 14) + (uint32_t)((0x100 * s) / 256) * 64u));
        // The shot starts 0x3400 times the Y scale higher, which is 26 pixels at 0x80, and is then
        // moved along its own angle by the cosine. X uses the scale at +166 and Y the one at +168.
        EXPECT_EQ(gt_hex(x.f.get32(T1 + 128)),
                  gt_hex(0xFFE00000u - 0x3400u * 0x80u - (uint32_t)((0x80 * co) / 256) * 64u));
        EXPECT_EQ(x.f.get32(T1 + 132), 0x00300000u);
        EXPECT_EQ(x.f.get32(T1 + 136), (uint32_t)(s * 16));
        EXPECT_EQ(x.f.get32(T1 + 140), (uint32_t)(-16 * co));
        EXPECT_EQ(x.f.get32(T1 + 144), 0u);
        for (uint32_t o : {148u, 152u, 156u}) EXPECT_EQ(x.f.get32(T1 + o), 0x4000u + 512u * 4) << o;
        EXPECT_EQ(x.f.get8(T1 + 187), facing);
        EXPECT_EQ(x.f.get16(T1 + 174), 41u);
        EXPECT_EQ(x.f.get16(T1 + 164), 0x100u);
        EXPECT_EQ(x.f.get16(T1 + 182), 128u);
        EXPECT_EQ(x.f.get8(T1 + 241), 0x11u);
        EXPECT_EQ(x.f.get8(T1 + 243), 0x22u);
        EXPECT_EQ(x.f.get8(T1 + 259), 0xEEu) << "not the stream's bytes";
        EXPECT_EQ(x.f.get32(T1 + 8), A);
        EXPECT_EQ(x.first(STATS)->r[5], T1);
        EXPECT_EQ(x.first(SOUND)->r[4], 29u);
        EXPECT_EQ(x.f.get16(REQ + 50), 0x1840u);
        EXPECT_EQ(x.f.get8(REQ + 52), 16u);
        EXPECT_EQ(x.f.get16(REQ + 46), 40u);
        // The muzzle effect reuses the projectile's start X, so the two appear together.
        EXPECT_EQ(x.f.get32(REQ + 4), x.f.get32(T1 + 124));
    }
}

// The stream emits one shot on even ticks of frame 2. A set byte at +294 stops it early: the cast
// moves to frame 3 with its timer at 0, the byte is cleared, and nothing is fired even on an even
// tick. In another frame the byte stays set.
TEST(SpellCasts, Stream) {
    struct {
        const char *name;
        uint8_t step, slot1, stat;
        int16_t timer;
        bool shot;
        uint8_t want_step;
        uint16_t scale;
    } rows[] = {
        {"even tick emits", 2, 0, 0, 4, true, 2, 0x200},
        {"stat 16: five times the scale", 2, 0, 16, 0, true, 2, 0x500},
        {"odd tick", 2, 0, 0, 3, false, 2, 0},
        {"slot 1 cuts frame 2", 2, 1, 0, 4, false, 3, 0},
        {"slot 1 on another frame stays", 1, 1, 0, 4, false, 1, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x({T1});
        x.frame(r.step, r.timer);
        x.f.put8(A + 294, r.slot1);
        x.f.put8(A + 268, r.stat);
        x.f.put8(A + 259, 0x33);
        x.f.put8(A + 261, 0x44);
        x.f.run(STREAM);
        EXPECT_EQ(x.f.get8(A + 87), r.want_step);
        EXPECT_EQ(x.f.get8(A + 294), r.slot1 && r.step != 2 ? 1u : 0u);
        if (r.slot1 && r.step == 2) {
            EXPECT_EQ(x.f.get16(A + 84), 0u);
        }
        EXPECT_EQ(hexes(x.acts()), hexes(r.shot ? std::vector<uint32_t>{STATS} : std::vector<uint32_t>{}));
        if (!r.shot) continue;
        EXPECT_EQ(x.f.calls.back().pr, SH2_SENTINEL_PR);
        EXPECT_EQ(x.f.calls.back().r[5], T1);
        EXPECT_EQ(x.f.get8(T1 + 86), 20u);
        EXPECT_EQ(x.f.get8(T1 + 263), 0u);
        EXPECT_EQ(x.f.get16(T1 + 160), 0x1870u);
        EXPECT_EQ(x.f.get16(T1 + 164), r.scale);
        EXPECT_EQ(x.f.get16(T1 + 174), 39u);
        EXPECT_EQ(x.f.get32(T1 + 156), 0u);
        EXPECT_EQ(x.f.get8(T1 + 259), 0x33u);
        EXPECT_EQ(x.f.get8(T1 + 261), 0x44u);
        EXPECT_EQ(x.f.get32(T1 + 8), A);
    }
}

// The gain is max x stat / 128, so 200 x 64 / 128 = 100 takes 50 to 150. The limit is applied even
// when nothing is gained, which is why 250 drops to 200 with stat 0.
TEST(SpellCasts, SelfHeal) {
    struct {
        const char *name;
        uint8_t stat;
        int16_t points, max;
        int16_t want;
    } rows[] = {
        {"stat 0: no change", 0, 50, 200, 50},
        {"heals 200 x 64 / 128", 64, 50, 200, 150},
        {"clamped at the maximum", 255, 50, 200, 200},
        {"above the maximum: cut", 0, 250, 200, 200},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.frame(2, 0);
        x.f.put8(A + 268, r.stat);
        x.f.put16(A + 242, (uint16_t)r.points);
        x.f.put16(A + 244, (uint16_t)r.max);
        x.f.put8(A + 187, 1);
        std::vector<uint32_t> spark_x;
        // The request block is reused for each effect, so the X speed has to be read at the moment
        // of the call; afterwards only the last one would remain.
        x.f.stub(EFFECT, [&](sh2_ctx &) { spark_x.push_back(x.f.get32(REQ + 16)); });
        // Six sparks take two draws each. The first draw, mod 384 less 192, is the X speed in
        // steps of 256: 400 becomes 16 - 192, and 575 becomes 191 - 192. The values sit on both
        // sides of the wrap and of zero.
        x.f.random_script({400, 0x1FF, 0, 0, 191, 0x80, 192, 1, 575, 2, 383, 3});
        x.f.run(HEAL);
        EXPECT_EQ((int16_t)x.f.get16(A + 242), r.want);
        EXPECT_EQ(x.count(EFFECT), 7);
        EXPECT_EQ(x.f.draws(), 12);
        EXPECT_EQ(x.first(SOUND)->r[4], 40u);
        // The leading 0 belongs to the flash, which comes before the six sparks and has no X
        // speed.
        const std::vector<uint32_t> want_x = {
            0, (uint32_t)(16 - 192) << 8,  (uint32_t)-192 << 8,       (uint32_t)-1 << 8,
            0, (uint32_t)(191 - 192) << 8, (uint32_t)(383 - 192) << 8};
        EXPECT_EQ(spark_x, want_x);
        EXPECT_EQ(x.f.get32(REQ + 20), (uint32_t) - (3 << 8));
        EXPECT_EQ(x.f.get32(REQ + 32), 0x1000u);
        EXPECT_EQ(x.f.get8(REQ + 52), 22u);
        EXPECT_EQ(x.f.get16(REQ + 46), 41u);
        // The flash's point stays: in front (facing 1: smaller X) and 98 pixels up.
        EXPECT_EQ(gt_hex(x.f.get32(REQ + 4)), gt_hex(0x01000000u - 0xE0000u));
        EXPECT_EQ(gt_hex(x.f.get32(REQ + 8)), gt_hex(0xFFE00000u - 0x620000u));
    }
}

// The three casts open with the same flash. Half scale is used to show that its offsets follow the
// word at +164: 0x80 x 0xE00 moves it 7 pixels forward and 0x80 x 0x6200 puts it 49 pixels up.
TEST(SpellCasts, CastFlash) {
    for (uint32_t entry : {HEAL, SUMMON, GROUP}) {
        SCOPED_TRACE(gt_hex(entry));
        fixture x({0});
        x.frame(2, 0);
        x.f.put16(A + 164, 0x80);
        // One value repeated, with enough draws for the 12 the self-heal takes; the sparks
        // themselves are not checked here.
        x.f.random_script({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        std::vector<uint32_t> seen;
        x.f.stub(EFFECT, [&](sh2_ctx &) {
            // Only the first request is kept, because later sparks overwrite the same block. The
            // halfword and byte fields are read at their own width so that their neighbours do not
            // leak into the comparison.
            if (seen.empty())
                for (uint32_t o : {4u, 8u, 12u, 16u, 36u, 42u, 46u, 50u, 52u, 55u})
                    seen.push_back(o == 42 || o == 46 || o == 50 ? x.f.get16(REQ + o)
                                   : o >= 52                     ? x.f.get8(REQ + o)
                                                                 : x.f.get32(REQ + o));
        });
        x.f.run(entry);
        const std::vector<uint32_t> want = {0x01000000u + 0x80u * 0xE00u,
                                            0xFFE00000u - 0x80u * 0x6200u,
                                            0x00300000u,
                                            0,
                                            0,
                                            0x80,
                                            39,
                                            0x18A0,
                                            17,
                                            0};
        EXPECT_EQ(seen, want);
    }
}

// The flash appears whether or not there is room for the summoned object; with a full table the
// cast then stops without calling STATS.
TEST(SpellCasts, Summon) {
    for (bool room : {true, false}) {
        SCOPED_TRACE(room);
        fixture x({room ? T1 : 0});
        x.frame(2, 0);
        x.f.put8(A + 268, 5);
        x.f.put8(A + 259, 0x33);
        x.f.put8(A + 261, 0x44);
        x.f.put8(A + 187, 1);
        x.f.run(SUMMON);
        EXPECT_EQ(hexes(x.acts()),
                  hexes(room ? std::vector<uint32_t>{EFFECT, STATS} : std::vector<uint32_t>{EFFECT}));
        EXPECT_EQ(gt_hex(x.first(ALLOC)->r[7]), gt_hex(H_SUMMON));
        if (!room) continue;
        EXPECT_EQ(x.f.calls.back().pr, SH2_SENTINEL_PR);
        EXPECT_EQ(x.f.get16(T1 + 182), 321u);
        EXPECT_EQ(x.f.get16(T1 + 180), 64u);
        EXPECT_EQ(x.f.get8(T1 + 186), 0u);
        EXPECT_EQ(x.f.get8(T1 + 263), 53u);
        EXPECT_EQ(x.f.get8(T1 + 108), 2u);
        EXPECT_EQ(x.f.get16(T1 + 160), 0x18A0u);
        EXPECT_EQ(x.f.get32(T1 + 128), 0xFFE00000u);
        EXPECT_EQ(x.f.get32(T1 + 152), 0u);
        // The division drops the remainder: 256 + 24 x 5 = 376, and 376 / 32 gives 11.
        EXPECT_EQ(x.f.get32(T1 + 156), (256u + 24u * 5) / 32);
        EXPECT_EQ(x.f.get8(T1 + 187), 1u);
        EXPECT_EQ(x.f.get8(T1 + 259), 0x33u);
        // The actor's 0x44 is not carried over, unlike the byte at +259. 0xFB is -5 as a signed
        // byte, matching the stat of 5 with its sign turned.
        EXPECT_EQ(x.f.get8(T1 + 261), 0xFBu);
        EXPECT_EQ(x.f.get32(T1 + 8), 0xEEEEEEEEu) << "no owner";
    }
}

TEST(SpellCasts, GroupHeal) {
    // The targets begin just past the area the fixture fills for T1 and T2, so the two cannot
    // overlap.
    constexpr uint32_t B = GT_SCRATCH + 0x800;  // targets, 0x140 apart
    // A target's new points are its old points plus the modifier's answer, held between 0 and its
    // maximum. For example -80 + 50 = -30 becomes 0, and 10 + 25 = 35 stands.
    struct target {
        const char *name;
        uint8_t side, action;
        int16_t points, max;
        int response;  // the modifier's answer: 0 half, 1 negated, 2 unchanged, 3 none
        int16_t want;
    } rows[] = {
        {"healed", 0, 16, 10, 200, 2, 60},
        {"clamped at the maximum", 1, 16, 190, 200, 2, 200},
        {"side 255: skipped", 255, 16, 10, 200, 2, 10},
        {"down in action 100: skipped", 0, 100, -5, 200, 2, -5},
        {"negative in action 60: to 0 or more", 0, 60, -80, 200, 2, 0},
        {"negated, held at 0", 0, 16, 30, 200, 1, 0},
        {"half", 0, 16, 10, 200, 0, 35},
        {"none: above the maximum cut", 0, 16, 250, 200, 3, 200},
    };
    fixture x;
    x.frame(2, 1);  // an odd tick: no sparkle
    x.f.put8(A + 268, 16);
    for (uint32_t i = 0; i < 32; ++i) x.f.put32(ACTORS + 4 * i, 0);
    uint32_t n = 0;
    for (auto &r : rows) {
        const uint32_t t = B + 0x140 * n;
        x.f.fill(t, t + 0x140, 0);
        x.f.put8(t + 262, r.side);
        x.f.put8(t + 86, r.action);
        x.f.put16(t + 242, (uint16_t)r.points);
        x.f.put16(t + 244, (uint16_t)r.max);
        x.f.put8(t + 299, (uint8_t)r.response);
        // The gaps check that an empty entry is stepped over and does not end the walk through the
        // table.
        x.f.put32(ACTORS + 4 * (2 * n + 1), t);  // every other entry empty
        ++n;
    }
    // The answer is looked up from a spare byte in the target block given in r5, which lets one
    // run cover every kind of response. The amount offered is in r6.
    x.f.stub(RESPONSE, [&x](sh2_ctx &c) {
        const int32_t v = (int32_t)c.r[6];
        const int k = x.f.get8(c.r[5] + 299);
        c.r[0] = (uint32_t)(k == 0 ? v / 2 : k == 1 ? -v : k == 2 ? v : 0);
    });
    x.frame(2, 0);
    // Tick 0 is even: the sparkle follows the heal.
    x.f.random_script({0x1FFFFFF, 0x12345678, 0xFFFFFFFF});
    x.f.put32(CAMERA_X, 0x00800000);
    x.f.fill(REQ, REQ + 56, 0xAB);
    x.f.run(GROUP);
    n = 0;
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ((int16_t)x.f.get16(B + 0x140 * n + 242), r.want);
        ++n;
    }
    for (auto &k : x.f.calls)
        if (k.addr == RESPONSE) {
            EXPECT_EQ(k.r[4], 11u);
            EXPECT_EQ(k.r[6], 50u);
        }
    // Eight targets less the two skipped ones: a skipped target must not even reach the modifier.
    EXPECT_EQ(x.count(RESPONSE), 6);
    EXPECT_EQ(gt_hex(x.f.get32(REQ + 4)), gt_hex(0x00800000u + 0x1FFFFFFu - 0x1000000u));
    EXPECT_EQ(gt_hex(x.f.get32(REQ + 8)), gt_hex(0u - (0x12345678u & 0x1FFFFFFu)));
    EXPECT_EQ(gt_hex(x.f.get32(REQ + 12)), gt_hex(0xFFFFFFu - 0x200000u));
    EXPECT_EQ(x.f.get32(REQ + 32), 0x1000u);
    for (uint32_t o : {16u, 20u, 24u, 28u, 36u}) EXPECT_EQ(x.f.get32(REQ + o), 0u) << o;
    EXPECT_EQ(x.f.get16(REQ + 42), 0x200u);
    EXPECT_EQ(x.f.get16(REQ + 46), 40u);
    EXPECT_EQ(x.f.calls.back().addr, SOUND);
    EXPECT_EQ(x.f.calls.back().r[4], 40u);
    EXPECT_EQ(x.f.calls.back().pr, SH2_SENTINEL_PR) << "the sound is the last act";
}

TEST(SpellCasts, GroupHealSparklesOnEvenTicks) {
    for (int16_t timer : {2, 3}) {
        SCOPED_TRACE(timer);
        fixture x;
        x.frame(2, timer);
        x.f.random_script({1, 2, 3});
        x.f.run(GROUP);
        EXPECT_EQ(hexes(x.acts()),
                  hexes(timer == 2 ? std::vector<uint32_t>{EFFECT, SOUND} : std::vector<uint32_t>{}));
    }
}

// Mode 40 fits a limit of 4 + stat / 2 and mode 41 one of 3 + stat / 4, so stat 255 gives 131 and
// 66. The count at +180 is compared before the spawn and rises even if the table is full, so a
// failed spawn still uses up one of the calls.
TEST(SpellCasts, SkyShowers) {
    struct {
        const char *name;
        uint32_t entry;
        uint8_t stat;
        int16_t called;
        std::vector<uint32_t> tasks;
        bool spawned;
        int16_t want_called;
    } rows[] = {
        {"mode 40 below its limit of 4", SKY40, 0, 3, {T1}, true, 4},
        {"mode 40 at its limit", SKY40, 0, 4, {T1}, false, 4},
        {"mode 40, stat 255: limit 131", SKY40, 255, 130, {T1}, true, 131},
        {"mode 41 at its limit of 3", SKY41, 0, 3, {T1}, false, 3},
        {"mode 41, stat 255: limit 66", SKY41, 255, 65, {T1}, true, 66},
        {"full table: still counted", SKY41, 0, 0, {0}, false, 1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x(r.tasks);
        x.frame(2, 2);
        x.f.put8(A + 268, r.stat);
        x.f.put16(A + 180, (uint16_t)r.called);
        x.f.put16(A + 162, 0x1200);
        x.f.put8(A + 187, 1);
        x.f.put32(CAMERA_X, 0x02000000);
        // The first draw is masked to 25 bits and centred on the camera, giving X up to 256 pixels
        // to either side. The second picks the lane by its remainder.
        x.f.random_script({0xFFFFFFFF, 5});
        x.f.run(r.entry);
        EXPECT_EQ((int16_t)x.f.get16(A + 180), r.want_called);
        EXPECT_EQ(x.count(STATS), r.spawned ? 1 : 0);
        if (!r.spawned) continue;
        const bool rain = r.entry == SKY40;
        EXPECT_EQ(gt_hex(x.first(ALLOC)->r[7]), gt_hex(H_SKY));
        EXPECT_EQ(x.f.get8(T1 + 86), rain ? 253u : 254u);
        EXPECT_EQ(x.f.get8(T1 + 263), rain ? 1u : 2u);
        EXPECT_EQ(x.f.get16(T1 + 160), 0x1220u);
        EXPECT_EQ(gt_hex(x.f.get32(T1 + 124)), gt_hex(0x02000000u + 0x1FFFFFFu - 0x1000000u));
        // Mode 40 starts its objects 512 pixels up and gives them a downward pull of 0.25 per
        // frame, while mode 41 starts at the actor's own height without one.
        EXPECT_EQ(gt_hex(x.f.get32(T1 + 128)), gt_hex(rain ? 0xFE000000u : 0xFFE00000u));
        EXPECT_EQ(gt_hex(x.f.get32(T1 + 132)), gt_hex(0xC00000u)) << "5 mod 3 = 2: the deepest lane";
        EXPECT_EQ(x.f.get32(T1 + 152), rain ? 0x4000u : 0u);
        EXPECT_EQ(x.f.get32(T1 + 148), 0u);
        EXPECT_EQ(x.f.get16(T1 + 164), 0x100u);
        EXPECT_EQ(x.f.get8(T1 + 187), 1u);
        EXPECT_EQ(x.f.get32(T1 + 8), A);
    }
}

TEST(SpellCasts, SkyShowerLanesAndTicks) {
    const uint32_t lanes[] = {0, 0x600000, 0xC00000};
    for (uint32_t draw = 0; draw < 3; ++draw) {
        SCOPED_TRACE(draw);
        fixture x({T1});
        x.frame(2, 0);
        // Adding 3 keeps the remainder but not the raw value, so a routine that used the draw
        // directly as the lane index would fail.
        x.f.random_script({0, draw + 3});
        x.f.run(SKY41);
        EXPECT_EQ(x.f.get32(T1 + 132), lanes[draw]);
    }
    fixture x({T1});
    // Tick -1 is odd although negative: no block is requested and the count must not move.
    x.frame(2, -1);
    x.f.run(SKY40);
    EXPECT_EQ(x.next_task, 0u) << "odd tick";
    EXPECT_EQ(x.f.get16(A + 180), 0u);
}

// The scale is multiplied by 256 + 88 x stat and divided by 256, so stat 255 gives the 22696 in
// the table. With scale -1 and stat 1 the result is -344 / 256, which truncates to -1; a plain
// right shift would give -2.
TEST(SpellCasts, SkyOne) {
    struct {
        const char *name;
        uint8_t facing, stat;
        uint16_t scale;
        int16_t timer;
        bool spawned;
        uint32_t x;
        uint16_t want_scale;
    } rows[] = {
        {"stat 0, facing 0", 0, 0, 0x100, 0, true, 0x01000000u + 0x400000u, 0x100},
        {"stat 255, facing 1", 1, 255, 0x100, 0, true, 0x01000000u - 0x400000u,
         (uint16_t)(0x100 * 22696 / 256)},
        {"negative scale truncates toward zero", 0, 1, 0xFFFF, 0, true, 0x01000000u - 0x4000u, 0xFFFF},
        {"tick 2: nothing", 0, 0, 0x100, 2, false, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x({T1});
        x.frame(2, r.timer);
        x.f.put8(A + 187, r.facing);
        x.f.put8(A + 268, r.stat);
        x.f.put16(A + 164, r.scale);
        x.f.put16(A + 162, 0x10);
        x.f.run(SKY42);
        EXPECT_EQ(hexes(x.acts()), hexes(r.spawned ? std::vector<uint32_t>{STATS} : std::vector<uint32_t>{}));
        if (!r.spawned) continue;
        EXPECT_EQ(x.f.calls.back().pr, SH2_SENTINEL_PR);
        EXPECT_EQ(x.f.get8(T1 + 86), 255u);
        EXPECT_EQ(x.f.get8(T1 + 263), 3u);
        EXPECT_EQ(x.f.get16(T1 + 160), 0x30u);
        // The offset is 64 pixels ahead at scale 1.0 and follows the actor's unmodified scale. A
        // scale of -1 therefore gives -0x4000, which moves the object behind the actor.
        EXPECT_EQ(gt_hex(x.f.get32(T1 + 124)), gt_hex(r.x));
        EXPECT_EQ(x.f.get32(T1 + 128), 0xFE000000u);
        EXPECT_EQ(x.f.get32(T1 + 132), 0x00300000u);
        EXPECT_EQ(x.f.get32(T1 + 152), 0x4000u);
        for (uint32_t o : {136u, 140u, 144u, 148u, 156u}) EXPECT_EQ(x.f.get32(T1 + o), 0u) << o;
        EXPECT_EQ(x.f.get16(T1 + 164), r.want_scale);
        EXPECT_EQ(x.f.get32(T1 + 8), A);
    }
}

}  // namespace
